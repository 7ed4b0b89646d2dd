// The few widget subclasses the binder needs: widgets that leave every change of state to the
// control layer and only report what the user did. Each has its own meta-object, so that finding
// widgets by their class (findChildren, qobject_cast) finds only those of that class.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace mv {

class PictureSurface;

// A text box. Typing goes through the control layer (the binder filters the keys); the widget shows
// the text and reports the mouse's Click and DblClick.
class TextBoxWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBoxWidget(QWidget* parent);
    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
    bool afterDouble_ = false;
};

// A label: its caption wrapped within its width, one line per em of its font as on the windows the
// captions were laid out for, aligned left, right or centred, from the top.
class LabelWidget : public QFrame {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget* parent) : QFrame(parent) {}
    const QString& text() const { return text_; }
    void setText(const QString& t);
    Qt::Alignment alignment() const { return align_; }
    void setAlignment(Qt::Alignment a);
    // The caption as it is broken into lines within the label's width; no line begins with a mark
    // that closes a phrase.
    QStringList lines() const;
    // Whether every line of the caption stands inside the label.
    bool captionFits() const;
    // The font the caption is drawn in: the label's own, or a little smaller where that one does not
    // let the caption stand inside the label.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString shownText() const;
    QStringList linesIn(const QFont& f) const;
    double lineHeight(const QFont& f) const;
    bool fitsIn(const QFont& f) const;
    QString text_;
    Qt::Alignment align_ = Qt::AlignLeft;
};

// A list. With the focus and no entry picked it shows the style's focus rectangle where the keys
// would begin (the first entry, or the first line of an empty list); a picked entry shows it itself.
class ListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A command button. A caption wider than the button is broken into centred lines, as the windows
// were laid out for, instead of being cut off at both ends.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}
    // The caption as it is shown: one line, or the lines it is broken into.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// An option button whose value only the control layer sets (it also clears the others of its group).
class OptionWidget : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
    // The whole area of the control takes the click, not only the mark and its caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A check box whose value only the control layer sets. A caption wider than the box is broken into
// lines beside the mark, as the windows' long check-box captions are.
class CheckWidget : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckWidget(QWidget* parent) : QCheckBox(parent) {}
    // The caption as it is shown: one line, or the lines it is broken into.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A line or a rectangle of a window, drawn in its own small area; transparent for the mouse.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent);
    bool isLine = true;
    QPointF from, to;  // a line, in the widget's coordinates
    QRectF box;        // a rectangle, in the widget's coordinates
    int penWidth = 1;
    QColor colour = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A picture box: shows what was drawn on its surface. The page is rendered once per change.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    PictureWidget(QWidget* parent, PictureSurface* surface, double dpi);
    // The control is gone: paint nothing of it any more.
    void detach() { surface_ = nullptr; }
    void invalidate();
    void setBackground(const QColor& c);
    // The rendered page (for tests and for a look at what the user sees).
    QImage image();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PictureSurface* surface_;
    double dpi_;
    QColor background_ = Qt::white;
    QImage image_;
    bool dirty_ = true;
};

// A separate window (the version box, the print selection): its close box and Esc go to the control layer.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget* parent) : QDialog(parent) {}
    std::function<void()> onClose;

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;
};

// The main window: its close box asks the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow() = default;
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace mv
