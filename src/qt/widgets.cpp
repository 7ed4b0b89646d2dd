#include "qt/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QFontMetricsF>
#include <cmath>
#include <vector>

#include "platform/surface.h"
#include "qt/sheet_paint.h"

namespace mv {

// ---- TextBoxWidget ----

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) {}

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

namespace {

// Marks that close a phrase never begin a line in Japanese text: the character before them goes down
// with them.
bool ClosesAPhrase(QChar c) {
    static const QString marks = QStringLiteral("、。，．・：；？！）］｝」』】〕〉》ー々,.)]}");
    return marks.contains(c);
}

// A caption is broken into lines as the windows it was laid out for break them: at a blank between
// words, or between any two characters where one is not ASCII (Japanese text breaks anywhere but
// before a closing mark); a word wider than the whole line is broken where it runs out.
QStringList WrapCaption(const QString& text, const QFontMetricsF& fm, double width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        std::vector<int> starts;  // where each token of the line being filled begins
        double used = 0;
        int i = 0;
        const int n = static_cast<int>(paragraph.size());
        auto nextToken = [&](int at) {
            // An ASCII word, one blank, or one other character (with its low surrogate).
            int j = at;
            const QChar c = paragraph.at(j);
            if (c.unicode() < 0x80 && c != QChar(' ')) {
                while (j < n && paragraph.at(j).unicode() < 0x80 && paragraph.at(j) != QChar(' ')) ++j;
            } else {
                ++j;
                if (c.isHighSurrogate() && j < n) ++j;
            }
            return j;
        };
        auto lineUpTo = [&](int end) { return starts.empty() ? QString() : paragraph.mid(starts.front(), end - starts.front()); };
        while (i < n) {
            const int j = nextToken(i);
            const double w = fm.horizontalAdvance(paragraph.mid(i, j - i));
            if (used + w <= width + 0.01 || starts.empty()) {
                if (starts.empty() && w > width + 0.01 && j - i > 1) {
                    // A word longer than the line: as much of it as fits, the rest on the next lines.
                    int k = 1;
                    while (k < j - i && fm.horizontalAdvance(paragraph.mid(i, k + 1)) <= width + 0.01) ++k;
                    lines << paragraph.mid(i, k);
                    i += k;
                    continue;
                }
                starts.push_back(i);
                used += w;
                i = j;
                continue;
            }
            // A closing mark never begins a line: the characters before it go down with it, back to
            // one that is no closing mark itself (a blank stays, and so does the line's first token).
            while (ClosesAPhrase(paragraph.at(i)) && starts.size() > 1 && paragraph.at(starts.back()) != QChar(' ')) {
                i = starts.back();
                starts.pop_back();
            }
            QString line = lineUpTo(i);
            // The line is full: blanks at its end are dropped, and none starts the next one.
            while (line.endsWith(QChar(' '))) line.chop(1);
            lines << line;
            starts.clear();
            used = 0;
            while (i < n && paragraph.at(i) == QChar(' ')) ++i;
        }
        lines << lineUpTo(n);
    }
    return lines;
}

}  // namespace

QString LabelWidget::shownText() const {
    QString shown = text_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

QStringList LabelWidget::linesIn(const QFont& f) const {
    if (text_.isEmpty()) return {};
    return WrapCaption(shownText(), QFontMetricsF(f, this), contentsRect().width());
}

// One line per em of the font, as on the windows the captions were laid out for.
double LabelWidget::lineHeight(const QFont& f) const {
    return f.pointSizeF() > 0 ? f.pointSizeF() * logicalDpiY() / 72.0 : QFontMetricsF(f, this).height();
}

bool LabelWidget::fitsIn(const QFont& f) const {
    const QStringList l = linesIn(f);
    const QFontMetricsF fm(f, this);
    // Across, what counts is the ink: a digit in a label narrower than its advance is whole, and a
    // pixel of its edge past the box is the rounding of the glyph, not a cut caption.
    for (const QString& line : l)
        if (!line.isEmpty() && fm.tightBoundingRect(line).right() > contentsRect().width() + 1) return false;
    // The last line needs its glyphs, not a whole em: the ideographs end a little above the em's foot.
    return l.isEmpty() || (l.size() - 1) * lineHeight(f) + fm.ascent() <= contentsRect().height() + 0.5;
}

QFont LabelWidget::shownFont() const {
    QFont f = font();
    const double design = f.pointSizeF();
    if (text_.isEmpty() || design <= 0 || fitsIn(f)) return f;
    // A caption wider than the original font made it (the Japanese fonts here are wider), or one that
    // would have to begin a line with a closing mark, stands in a slightly smaller font instead, in
    // quarter points down to three fifths of its own size.
    for (double size = design - 0.25; size >= design * 0.6; size -= 0.25) {
        f.setPointSizeF(size);
        if (fitsIn(f)) return f;
    }
    return f;
}

QStringList LabelWidget::lines() const { return linesIn(shownFont()); }

bool LabelWidget::captionFits() const { return fitsIn(shownFont()); }

void LabelWidget::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (text_.isEmpty()) return;
    const QRectF area = contentsRect();
    const QFont f = shownFont();
    const QFontMetricsF fm(f, this);
    const double em = lineHeight(f);
    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.setClipRect(contentsRect());
    double y = area.top();
    for (const QString& line : linesIn(f)) {
        const double w = fm.horizontalAdvance(line);
        double x = area.left();
        if (align_ & Qt::AlignRight)
            x = area.left() + area.width() - w;
        else if (align_ & Qt::AlignHCenter)
            x = area.left() + (area.width() - w) / 2;
        p.drawText(QPointF(x, y + fm.ascent()), line);
        y += em;
    }
}

// ---- ListWidget ----

void ListWidget::paintEvent(QPaintEvent* e) {
    QListWidget::paintEvent(e);
    if (!hasFocus() || currentIndex().isValid()) return;
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.backgroundColor = palette().color(QPalette::Base);
    o.rect = count() > 0 ? visualItemRect(item(0)) : QRect(0, 0, viewport()->width(), fontMetrics().height() + 2);
    QPainter p(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
}

void ListWidget::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    viewport()->update();
}

void ListWidget::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    viewport()->update();
}

// ---- ButtonWidget ----

namespace {
QRect ButtonContents(const QPushButton& b, const QStyleOptionButton& opt) {
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
}
}  // namespace

QStringList ButtonWidget::lines() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QFontMetricsF fm(font(), this);
    const QRect contents = ButtonContents(*this, opt);
    if (fm.horizontalAdvance(text()) <= contents.width() + 0.5) return {text()};
    return WrapCaption(text(), fm, contents.width());
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QStringList shown = lines();
    if (shown.size() <= 1) {
        p.drawControl(QStyle::CE_PushButton, opt);
        return;
    }
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect contents = ButtonContents(*this, opt);
    const double em = font().pointSizeF() > 0 ? font().pointSizeF() * logicalDpiY() / 72.0 : QFontMetricsF(font(), this).height();
    double y = contents.top() + (contents.height() - shown.size() * em) / 2;
    p.setClipRect(contents);
    for (const QString& line : shown) {
        const QRect row(contents.left(), static_cast<int>(std::lround(y)), contents.width(), static_cast<int>(std::ceil(em)));
        style()->drawItemText(&p, row, Qt::AlignHCenter | Qt::AlignVCenter, palette(), isEnabled(), line, QPalette::ButtonText);
        y += em;
    }
}

// ---- CheckWidget ----

namespace {
QRect CheckContents(const QCheckBox& b, const QStyleOptionButton& opt) {
    return b.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &b);
}
}  // namespace

QStringList CheckWidget::lines() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QFontMetricsF fm(font(), this);
    const QRect contents = CheckContents(*this, opt);
    if (fm.horizontalAdvance(text()) <= contents.width() + 0.5) return {text()};
    return WrapCaption(text(), fm, contents.width());
}

void CheckWidget::paintEvent(QPaintEvent* e) {
    const QStringList shown = lines();
    if (shown.size() <= 1) {
        QCheckBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect contents = CheckContents(*this, opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_CheckBox, opt);
    const QFontMetricsF fm(font(), this);
    const double em = font().pointSizeF() > 0 ? font().pointSizeF() * logicalDpiY() / 72.0 : fm.height();
    double y = contents.top() + (contents.height() - shown.size() * em) / 2;
    p.setClipRect(contents);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const QString& line : shown) {
        p.drawText(QPointF(contents.left(), y + fm.ascent()), line);
        y += em;
    }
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
    // Rendered in the screen's own pixels, so that a page stays sharp on a high-resolution screen.
    const double ratio = std::max(1.0, devicePixelRatioF());
    const QSize pixels(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(height() * ratio))));
    if (dirty_ || image_.size() != pixels) {
        if (surface_)
            image_ = RenderPicturePage(*surface_, pixels.width(), pixels.height(), dpi_ * ratio, background_);
        else {
            image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image_.fill(background_);
        }
        image_.setDevicePixelRatio(ratio);
        dirty_ = false;
    }
    return image_;
}

void PictureWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage img = image();
    const double ratio = img.devicePixelRatio();
    const QRect r = e->rect();
    p.drawImage(QRectF(r), img, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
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
