#include "qt/widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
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
