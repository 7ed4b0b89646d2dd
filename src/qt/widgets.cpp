#include "qt/widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "platform/surface.h"
#include "qt/sheet_paint.h"

namespace mv {

// ---- TextBoxWidget ----

void TextBoxWidget::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    pressed_ = e->button() == Qt::LeftButton;
}

void TextBoxWidget::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    bool wasPressed = pressed_;
    pressed_ = false;
    // The release that ends a double click is no second Click.
    if (afterDouble_) {
        afterDouble_ = false;
        return;
    }
    if (wasPressed && rect().contains(e->position().toPoint()) && onClick) onClick();
}

void TextBoxWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    afterDouble_ = true;
    if (onDblClick) onDblClick();
}

// ---- LabelWidget ----

void LabelWidget::setText(const QString& t) {
    if (text_ == t) return;
    text_ = t;
    update();
}

void LabelWidget::setAlignment(Qt::Alignment a) {
    if (align_ == a) return;
    align_ = a;
    update();
}

void LabelWidget::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (text_.isEmpty()) return;
    QString shown = text_;
    shown.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QChar('\n'), QChar::LineSeparator);
    QRectF area = contentsRect();
    QTextLayout layout(shown, font(), this);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(align_);
    layout.setTextOption(option);
    const double em = font().pointSizeF() > 0 ? font().pointSizeF() * logicalDpiY() / 72.0 : QFontMetricsF(font()).height();
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += em;
    }
    layout.endLayout();
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.setClipRect(contentsRect());
    layout.draw(&p, area.topLeft());
}

// ---- ShapeWidget ----

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(colour);
    pen.setWidth(std::max(1, penWidth));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (isLine)
        p.drawLine(from, to);
    else
        p.drawRect(box);
}

// ---- PictureWidget ----

PictureWidget::PictureWidget(QWidget* parent, PictureSurface* surface, double dpi) : QWidget(parent), surface_(surface), dpi_(dpi) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::invalidate() {
    dirty_ = true;
    update();
}

void PictureWidget::setBackground(const QColor& c) {
    if (background_ == c) return;
    background_ = c;
    invalidate();
}

QImage PictureWidget::image() {
    if (dirty_ || image_.size() != size()) {
        if (surface_)
            image_ = RenderPicturePage(*surface_, width(), height(), dpi_, background_);
        else {
            image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
            image_.fill(background_);
        }
        dirty_ = false;
    }
    return image_;
}

void PictureWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    QImage img = image();
    p.drawImage(e->rect(), img, e->rect());
}

// ---- windows ----

void FormDialog::closeEvent(QCloseEvent* e) {
    // The control layer decides; when it discards the window the binder deletes this dialog.
    e->ignore();
    if (onClose) onClose();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (onClose) onClose();
}

}  // namespace mv
