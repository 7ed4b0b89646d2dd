// Binding and sync: each control of a shown window becomes its widget at its design place, and
// the widgets follow the control layer after every change.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/sheet_paint.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

namespace {

// The control layer counts characters (code points); Qt counts UTF-16 units.
int unitsOf(const QString& s, int chars) {
    // Each step counts one character and moves two units when a surrogate pair begins there. With
    // such a pair followed by "ab", 2 characters are 3 units. A count past the end stops at the
    // text's size; a negative one gives 0.
    int i = 0;
    for (int n = 0; n < chars && i < s.size(); ++n) i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    return i;
}

// Only the inner control's top left corner decides, with the outer right and bottom edges
// excluded, so a page larger than its viewport still counts as lying in it.
bool insideRect(const Control& outer, const Control& inner) {
    return inner.Left >= outer.Left && inner.Left < outer.Left + outer.Width && inner.Top >= outer.Top &&
           inner.Top < outer.Top + outer.Height;
}

Qt::Alignment horizontal(int alignment) {
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

QStringList itemsOf(const std::vector<std::string>& items) {
    QStringList out;
    out.reserve(static_cast<int>(items.size()));
    for (const auto& i : items) out << qs(i);
    return out;
}

}  // namespace

// Makes the client area, puts it in a child window or a dialog, creates the widgets and fills them
// by a first sync. formShown calls it only when viewOf finds no view. The returned reference stays
// good while views_ holds the view.
QtFrontEnd::FormView& QtFrontEnd::bind(Form& f) {
    auto view = std::make_unique<FormView>();
    FormView& v = *view;
    v.form = &f;
    auto* client = new QWidget;
    client->setObjectName(qs(f.name()));
    client->setFont(QtFont(f.FontName, f.FontSize));
    client->setFixedSize(px(f.Width), px(f.Height));
    client->setAutoFillBackground(true);
    v.client = client;
    if (f.mdiChild) {
        auto* sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
        sub->setObjectName(qs(f.name() + "Window"));
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWidget(client);
        sub->setSystemMenu(nullptr);
        sub->setWindowTitle(qs(f.Caption));
        area_->addSubWindow(sub);
        sub->setFixedSize(client->size());
        sub->hide();
        sub->move(px(f.Left), px(f.Top));
        v.sub = sub;
        v.window = sub;
    } else {
        auto* dlg = new FormDialog(main_);
        dlg->setObjectName(qs(f.name() + "Window"));
        dlg->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
        dlg->setWindowModality(Qt::ApplicationModal);
        dlg->setWindowTitle(qs(f.Caption));
        showKeyboardFocusIn(dlg);
        client->setParent(dlg);
        client->move(0, 0);
        dlg->setFixedSize(client->size());
        Form* form = &f;
        dlg->onClose = [this, form] { act([this, form] { app_->userCloseWindow(*form); }); };
        v.dialog = dlg;
        v.window = dlg;
    }

    // Frames at the bottom, then lines and shapes, then everything else in the window's order.
    auto pass = [&](auto wanted) {
        for (Control* c : f.controls())
            if (wanted(c->kind())) createWidget(v, *c);
    };
    pass([](ControlKind k) { return k == ControlKind::Frame; });
    pass([](ControlKind k) { return k == ControlKind::Line || k == ControlKind::Shape; });
    pass([](ControlKind k) {
        return k != ControlKind::Frame && k != ControlKind::Line && k != ControlKind::Shape && k != ControlKind::Menu;
    });
    FormView* raw = view.get();
    views_[&f] = std::move(view);
    for (auto& b : raw->controls) sync(*b);
    return *raw;
}

// Makes the widget for one control and records the pair in three places: v.controls owns the
// Bound, while byControl_ and byWidget_ only point to it. Captions, colours and place are left to
// sync.
void QtFrontEnd::createWidget(FormView& v, Control& c) {
    QWidget* parent = v.client;
    Control* container = nullptr;
    // A picture box lying in an earlier picture box is drawn inside it (the preview page in its viewport).
    if (c.kind() == ControlKind::PictureBox) {
        // The search does not stop at the first hit, so of several boxes around this one the last
        // created wins. Only boxes created earlier can be found: a viewport must come ahead of its
        // page in the form's controls.
        for (auto& b : v.controls)
            if (b->control->kind() == ControlKind::PictureBox && insideRect(*b->control, c)) {
                container = b->control;
                parent = b->widget;
            }
    }
    QWidget* w = nullptr;
    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto* e = new TextBoxWidget(parent);
        e->setDragEnabled(false);
        e->setAcceptDrops(false);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setFocusPolicy(Qt::StrongFocus);
        if (static_cast<TextBox&>(c).imeMode == 1) e->setInputMethodHints(Qt::ImhLatinOnly);
        w = e;
        break;
    }
    case ControlKind::Label: {
        auto* l = new LabelWidget(parent);
        l->setFocusPolicy(Qt::NoFocus);
        w = l;
        break;
    }
    case ControlKind::CommandButton: {
        auto* p = new ButtonWidget(parent);
        p->setAutoDefault(false);
        p->setDefault(false);
        p->setFocusPolicy(Qt::StrongFocus);
        w = p;
        break;
    }
    case ControlKind::OptionButton:
        w = new OptionWidget(parent);
        w->setFocusPolicy(Qt::StrongFocus);
        w->setStyle(markStyle_);
        break;
    case ControlKind::CheckBox:
        w = new CheckWidget(parent);
        w->setFocusPolicy(Qt::StrongFocus);
        w->setStyle(markStyle_);
        break;
    case ControlKind::ComboBox: {
        auto* cb = new QComboBox(parent);
        cb->setEditable(false);
        cb->setFocusPolicy(Qt::StrongFocus);
        w = cb;
        break;
    }
    case ControlKind::ListBox: {
        auto* lw = new ListWidget(parent);
        lw->setSelectionMode(QAbstractItemView::SingleSelection);
        lw->setUniformItemSizes(true);
        lw->setFocusPolicy(Qt::StrongFocus);
        w = lw;
        break;
    }
    case ControlKind::Frame:
        w = new QGroupBox(parent);
        w->setFocusPolicy(Qt::NoFocus);
        break;
    case ControlKind::Line:
    case ControlKind::Shape: {
        auto* s = new ShapeWidget(parent);
        s->isLine = c.kind() == ControlKind::Line;
        w = s;
        break;
    }
    case ControlKind::PictureBox:
        w = new PictureWidget(parent, &static_cast<PictureBox&>(c).surface(), dpi_);
        break;
    case ControlKind::ScrollBar: {
        auto* sb = new QScrollBar(static_cast<ScrollBar&>(c).vertical ? Qt::Vertical : Qt::Horizontal, parent);
        sb->setTracking(false);  // Change comes when the thumb is let go
        sb->setFocusPolicy(Qt::NoFocus);
        w = sb;
        break;
    }
    case ControlKind::Menu:
        return;
    }
    w->setObjectName(qs(c.name()));
    if (takesFocus(c.kind())) w->setAttribute(Qt::WA_MacShowFocusRect);
    auto bound = std::make_unique<Bound>();
    bound->control = &c;
    bound->widget = w;
    bound->view = &v;
    bound->container = container;
    // The Bound sits behind a unique_ptr, so its address holds when the vector grows; the two maps
    // and the connected lambdas rely on that.
    Bound* b = bound.get();
    v.controls.push_back(std::move(bound));
    byControl_[&c] = b;
    byWidget_[w] = b;
    connectWidget(*b);
}

// Turns what the user does with a widget into a call run through act, which also resyncs the
// widgets afterwards. The lambdas hold bare pointers to the Bound and the control, so unbind must
// cut the connections before either goes.
void QtFrontEnd::connectWidget(Bound& bound) {
    Bound* b = &bound;
    Control* c = b->control;
    switch (c->kind()) {
    case ControlKind::TextBox: {
        auto* e = static_cast<TextBoxWidget*>(b->widget);
        // This is a callback, not a connection: disconnect does not reach it, so unbind clears it
        // separately.
        e->onClick = [this, c] { act([this, c] { app_->userClick(*c); }); };
        // The first click of a double click has run Click already; the second adds DblClick.
        e->onDblClick = [this, c] {
            act([this, c] {
                if (c->reachable()) c->form().fire(c->name() + "_DblClick");
            });
        };
        // Both signals are needed: the cursor can move with nothing selected, and selecting all
        // with the cursor already at the end changes the selection without moving the cursor.
        connect(e, &QLineEdit::cursorPositionChanged, this, [this, b] { pullSelection(*b); });
        connect(e, &QLineEdit::selectionChanged, this, [this, b] { pullSelection(*b); });
        connect(e, &QLineEdit::textEdited, this, [this, b](const QString& t) { adoptText(*b, t); });
        break;
    }
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        // setChecked does not send clicked, so a mark set by sync runs no Click event. Qt has
        // already toggled a checkable widget when the signal arrives; the sync after the action
        // restores the control's value if they differ.
        connect(static_cast<QAbstractButton*>(b->widget), &QAbstractButton::clicked, this, [this, c] {
            if (!syncing_) act([this, c] { app_->userClick(*c); });
        });
        break;
    case ControlKind::ComboBox:
        connect(static_cast<QComboBox*>(b->widget), &QComboBox::activated, this, [this, c](int i) {
            if (!syncing_) act([this, c, i] { app_->userChoose(static_cast<ComboBox&>(*c), i); });
        });
        break;
    case ControlKind::ListBox: {
        auto* lw = static_cast<QListWidget*>(b->widget);
        // A pick by the keys comes as a move of the current row; one by the mouse with the press
        // (also on the entry already picked).
        connect(lw, &QListWidget::currentRowChanged, this, [this, c, lw](int row) {
            // During a mouse press the row change arrives ahead of itemPressed, and taking both
            // would pick twice. A row of -1 means that the list has no current entry.
            if (syncing_ || listPressed_ == lw || row < 0) return;
            act([this, c, row] { app_->userPick(static_cast<ListBox&>(*c), row); });
        });
        connect(lw, &QListWidget::itemPressed, this, [this, c, lw](QListWidgetItem* item) {
            listPressed_ = nullptr;
            // Read before act runs, since the sync after the action may clear the list and delete
            // the item.
            int row = lw->row(item);
            if (syncing_ || row < 0) return;
            act([this, c, row] { app_->userPick(static_cast<ListBox&>(*c), row); });
        });
        break;
    }
    case ControlKind::ScrollBar:
        connect(static_cast<QScrollBar*>(b->widget), &QScrollBar::valueChanged, this, [this, c](int value) {
            if (syncing_) return;
            act([this, c, value] { app_->userScroll(static_cast<ScrollBar&>(*c), value); });
        });
        break;
    default:
        break;
    }
}

// Works out the widget's rectangle in pixels within its parent and moves the widget only if that
// changed. Lines and shapes also get their drawing data here, in the widget's own coordinates.
void QtFrontEnd::syncGeometry(Bound& b) {
    Control& c = *b.control;
    QRect r;
    // The edges are rounded, not the width, so controls that touch in twips touch in pixels. At 96
    // dpi a control at 100 with width 100 runs from pixel 7 to 13, 6 wide, and its neighbour at
    // 200 starts at 13.
    auto rectOf = [this](double l, double t, double w, double h) {
        int x = px(l), y = px(t);
        return QRect(x, y, px(l + w) - x, px(t + h) - y);
    };
    if (c.kind() == ControlKind::Line) {
        auto& line = static_cast<LineControl&>(c);
        auto* s = static_cast<ShapeWidget*>(b.widget);
        int bw = std::max(1, c.BorderWidth);
        QPoint a(px(line.X1()), px(line.Y1())), z(px(line.X2()), px(line.Y2()));
        // The ends may come in either order, and the margin leaves room for the pen. A vertical
        // line from (10,20) to (10,50) with bw 1 gets a widget at (9,19), 3 wide and 33 high, in
        // which it runs from (1,1) to (1,31).
        r = QRect(QPoint(std::min(a.x(), z.x()), std::min(a.y(), z.y())), QPoint(std::max(a.x(), z.x()), std::max(a.y(), z.y())))
                .adjusted(-bw, -bw, bw, bw);
        QPointF from(a - r.topLeft()), to(z - r.topLeft());
        QColor col = QtColour(c.ForeColor());
        if (s->from != from || s->to != to || s->penWidth != bw || s->colour != col) {
            s->from = from;
            s->to = to;
            s->penWidth = bw;
            s->colour = col;
            s->update();
        }
    } else if (c.kind() == ControlKind::Shape) {
        auto* s = static_cast<ShapeWidget*>(b.widget);
        int bw = std::max(1, c.BorderWidth);
        // The border is centred on the shape's outline, as a line along it would be.
        QRect outline = rectOf(c.Left, c.Top, c.Width, c.Height);
        r = outline.adjusted(-bw, -bw, bw, bw);
        QRectF box(bw, bw, outline.width(), outline.height());
        QColor col = QtColour(c.ForeColor());
        if (s->box != box || s->penWidth != bw || s->colour != col) {
            s->box = box;
            s->penWidth = bw;
            s->colour = col;
            s->update();
        }
    } else if (b.container) {
        const PictureSurface* page = c.kind() == ControlKind::PictureBox ? &static_cast<PictureBox&>(c).surface() : nullptr;
        // A surface with a page size places the box by its own left and top, used as measured from
        // the container. Otherwise the design place counts, less the container's.
        if (page && page->pageWidth > 0 && page->pageHeight > 0)
            r = rectOf(page->left, page->top, page->pageWidth, page->pageHeight);
        else
            r = rectOf(c.Left - b.container->Left, c.Top - b.container->Top, c.Width, c.Height);
    } else {
        r = rectOf(c.Left, c.Top, c.Width, c.Height);
    }
    // Compared with the rectangle last set, not with the widget's: a widget moved from elsewhere
    // is not put back until its computed rectangle changes.
    if (r != b.geometry) {
        b.widget->setGeometry(r);
        b.geometry = r;
    }
}

// Brings one widget in line with its control and does not write to the control. Differences are
// judged against the widget itself or, for place, font, colours, alignment and border, against the
// values kept in the Bound.
void QtFrontEnd::sync(Bound& b) {
    Control& c = *b.control;
    QWidget* w = b.widget;
    // The blocker silences this widget's signals; the counter tells handlers that the change is
    // not the user's. Nothing may return before the decrement at the end, or user actions would
    // stay ignored.
    ++syncing_;
    QSignalBlocker block(w);
    syncGeometry(b);
    // isHidden tells whether the widget itself was hidden; isVisible would also be false while its
    // window is not shown. Equal values here mean a mismatch.
    if (w->isHidden() == c.Visible()) w->setVisible(c.Visible());
    if (w->testAttribute(Qt::WA_Disabled) == c.Enabled()) w->setEnabled(c.Enabled());
    if (b.fontName != c.FontName || b.fontSize != c.FontSize || b.bold != c.FontBold) {
        w->setFont(QtFont(c.FontName, c.FontSize, c.FontBold));
        b.fontName = c.FontName;
        b.fontSize = c.FontSize;
        b.bold = c.FontBold;
    }
    // Bound starts its colours at -2 because -1 already means no background of its own, so a
    // control with -1 still gets its palette at the first sync.
    if (b.fore != c.ForeColor() || b.back != c.BackColor()) {
        b.fore = c.ForeColor();
        b.back = c.BackColor();
        QPalette pal;
        auto set = [&pal](QPalette::ColorRole role, const QColor& col) {
            pal.setColor(QPalette::Active, role, col);
            pal.setColor(QPalette::Inactive, role, col);
        };
        QColor fore = QtColour(b.fore), back = QtColour(b.back);
        bool hasBack = b.back != -1;
        switch (c.kind()) {
        case ControlKind::TextBox:
            set(QPalette::Text, fore);
            if (hasBack) set(QPalette::Base, back);
            // A box that cannot be used keeps its background; only its text is greyed.
            pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Base));
            break;
        case ControlKind::ListBox:
            set(QPalette::Text, fore);
            if (hasBack) set(QPalette::Base, back);
            break;
        case ControlKind::CommandButton:
            set(QPalette::ButtonText, fore);
            if (hasBack) {
                set(QPalette::Button, back);
                // A coloured face stays coloured when the command is not available; its caption is greyed.
                pal.setColor(QPalette::Disabled, QPalette::Button, back);
            }
            break;
        case ControlKind::ComboBox:
            set(QPalette::Text, fore);
            set(QPalette::ButtonText, fore);
            if (hasBack) {
                set(QPalette::Button, back);
                set(QPalette::Base, back);
            }
            break;
        case ControlKind::PictureBox:
            static_cast<PictureWidget*>(w)->setBackground(hasBack ? back : QApplication::palette().color(QPalette::Window));
            break;
        default:
            set(QPalette::WindowText, fore);
            set(QPalette::ButtonText, fore);
            if (hasBack) set(QPalette::Window, back);
            // Without a colour of its own the control lets its parent show through. Lines and
            // shapes are not filled, because their widget is larger than the drawing and would
            // cover what lies around it.
            w->setAutoFillBackground(hasBack && c.kind() != ControlKind::Line && c.kind() != ControlKind::Shape);
            break;
        }
        w->setPalette(pal);
    }

    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto& tb = static_cast<TextBox&>(c);
        auto* e = static_cast<QLineEdit*>(w);
        QString t = qs(tb.Text());
        // setText puts the cursor at the end and drops the selection, so it must not run for an
        // unchanged text.
        if (e->text() != t) e->setText(t);
        if (b.align != c.Alignment) {
            e->setAlignment(horizontal(c.Alignment) | Qt::AlignVCenter);
            b.align = c.Alignment;
        }
        if (b.border != c.BorderStyle) {
            e->setFrame(c.BorderStyle != 0);
            b.border = c.BorderStyle;
        }
        // While the selection is being read from the widget, the widget is ahead of the control;
        // writing the control's values back would undo what is being read.
        if (pulling_ != &c) {
            // The box keeps its selection for when the focus comes back, but only the box being worked
            // in shows one: a highlight elsewhere would suggest that typing goes there.
            int s = unitsOf(t, tb.SelStart()), end = unitsOf(t, tb.SelStart() + tb.SelLength());
            // Each end was converted separately, as surrogate pairs take two units: with a pair
            // followed by "ab", SelStart 1 and SelLength 1 give 2 and 3. Without the focus the end
            // falls back to the start, which leaves a bare cursor.
            if (app_ && app_->focused() != &c) end = s;
            int curS = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            int curLen = e->hasSelectedText() ? static_cast<int>(e->selectedText().size()) : 0;
            if (curS != s || curLen != end - s) {
                if (end > s)
                    e->setSelection(s, end - s);
                else {
                    e->deselect();
                    e->setCursorPosition(s);
                }
            }
        }
        break;
    }
    case ControlKind::Label: {
        auto* l = static_cast<LabelWidget*>(w);
        l->setText(qs(c.Caption()));
        if (b.align != c.Alignment) {
            l->setAlignment(horizontal(c.Alignment) | Qt::AlignTop);
            b.align = c.Alignment;
        }
        if (b.border != c.BorderStyle) {
            l->setFrameStyle(c.BorderStyle != 0 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
            b.border = c.BorderStyle;
        }
        break;
    }
    case ControlKind::CommandButton: {
        auto* p = static_cast<QAbstractButton*>(w);
        QString t = qs(c.Caption());
        if (p->text() != t) p->setText(t);
        break;
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        auto* p = static_cast<QAbstractButton*>(w);
        QString t = qs(c.Caption());
        if (p->text() != t) p->setText(t);
        bool on = c.kind() == ControlKind::OptionButton ? static_cast<OptionButton&>(c).Value() : static_cast<CheckBox&>(c).Value() != 0;
        p->setCheckable(true);
        if (p->isChecked() != on) p->setChecked(on);
        break;
    }
    case ControlKind::ComboBox: {
        auto& cb = static_cast<ComboBox&>(c);
        auto* q = static_cast<QComboBox*>(w);
        QStringList items = itemsOf(cb.items());
        bool same = q->count() == items.size();
        for (int i = 0; same && i < q->count(); ++i) same = q->itemText(i) == items[i];
        if (!same) {
            q->clear();
            q->addItems(items);
        }
        // Comes after the entries: filling an empty box makes Qt choose entry 0 by itself, and
        // this restores the control's index, -1 for none.
        if (q->currentIndex() != cb.ListIndex()) q->setCurrentIndex(cb.ListIndex());
        break;
    }
    case ControlKind::ListBox: {
        auto& lb = static_cast<ListBox&>(c);
        auto* q = static_cast<QListWidget*>(w);
        QStringList items = itemsOf(lb.items());
        bool same = q->count() == items.size();
        for (int i = 0; same && i < q->count(); ++i) same = q->item(i)->text() == items[i];
        if (!same) {
            q->clear();
            q->addItems(items);
        }
        if (q->currentRow() != lb.ListIndex()) {
            if (lb.ListIndex() < 0) {
                q->setCurrentRow(-1);
                q->clearSelection();
            } else {
                q->setCurrentRow(lb.ListIndex());
            }
        }
        break;
    }
    case ControlKind::Frame: {
        auto* g = static_cast<QGroupBox*>(w);
        QString t = qs(c.Caption());
        if (g->title() != t) g->setTitle(t);
        break;
    }
    case ControlKind::ScrollBar: {
        auto& sb = static_cast<ScrollBar&>(c);
        auto* q = static_cast<QScrollBar*>(w);
        // Min may be the larger one, but Qt wants a rising range. Min 100 and Max 0 become 0 to
        // 100 with the appearance inverted, so 100 still lies at the left or top end.
        int lo = std::min(sb.Min, sb.Max), hi = std::max(sb.Min, sb.Max);
        if (q->minimum() != lo || q->maximum() != hi) q->setRange(lo, hi);
        q->setInvertedAppearance(sb.Min > sb.Max);
        // Qt's scroll bars invert their controls by default, so that the wheel turned towards the user
        // moves to higher values (down the page); only a bar whose values run backwards turns that round.
        q->setInvertedControls(sb.Min <= sb.Max);
        if (q->singleStep() != sb.SmallChange) q->setSingleStep(sb.SmallChange);
        if (q->pageStep() != sb.LargeChange) q->setPageStep(sb.LargeChange);
        if (q->value() != sb.Value()) q->setValue(sb.Value());
        break;
    }
    default:
        break;
    }
    --syncing_;
}

void QtFrontEnd::syncAll() {
    for (auto& [f, v] : views_) {
        for (auto& b : v->controls) sync(*b);
        // Size and place may have been set as plain fields, without a notice.
        QSize size(px(f->Width), px(f->Height));
        if (v->client->size() != size) {
            v->client->setFixedSize(size);
            v->window->setFixedSize(size);
        }
        // Child windows only: a dialog is placed when it is shown or its form reports a move, so
        // one the user has dragged is not pulled back after each action.
        if (v->sub) {
            QPoint at(px(f->Left), px(f->Top));
            if (v->sub->pos() != at) v->sub->move(at);
            if (v->sub->isHidden() == f->Visible()) v->sub->setVisible(f->Visible());
        }
    }
}

// Brings the program's active child window to the front in Qt. A dialog, a hidden window or a form
// without a view is passed over, but the menus are still checked, since the menu bar depends on
// the active window.
void QtFrontEnd::syncActive() {
    if (!app_) return;
    Form* a = app_->activeForm();
    if (FormView* v = a ? viewOf(*a) : nullptr; v && v->sub && !v->sub->isHidden() && area_->activeSubWindow() != v->sub) {
        ++syncing_;
        area_->setActiveSubWindow(v->sub);
        --syncing_;
    }
    syncMenus();
}

// Moves Qt's focus to the control the program holds as focused. With no such control, or one whose
// widget is not visible, the active window's client area takes the focus unless it is already
// inside that window, so keys do not go to a covered one.
void QtFrontEnd::syncFocus() {
    if (!app_) return;
    Control* c = app_->focused();
    Form* active = app_->activeForm();
    FormView* activeView = active ? viewOf(*active) : nullptr;
    // A window shown over the one holding the focus becomes the active one; Qt must not bring the
    // covered window back to the front for the sake of its focused box.
    if (c && activeView && &c->form() != active) c = nullptr;
    Bound* b = c ? boundOfControl(c) : nullptr;
    if (!b || !b->widget->isVisible()) {
        if (activeView && activeView->client->isVisible() && !activeView->client->isAncestorOf(QApplication::focusWidget())) {
            ++syncing_;
            activeView->client->setFocus(Qt::OtherFocusReason);
            --syncing_;
        }
        return;
    }
    QWidget* w = b->widget;
    showKeyboardFocusIn(w->window());
    if (w->hasFocus() && w->window()->focusWidget() == w) return;
    ++syncing_;
    w->setFocus(Qt::OtherFocusReason);
    --syncing_;
}

// Sizes, centres and shows the main window. The menus are built first because the height of the
// menu bar goes into the size.
void QtFrontEnd::showMain(Form& mdi) {
    main_->setWindowTitle(qs(mdi.Caption.empty() ? std::string("Morvane") : mdi.Caption));
    rebuildMenus(menuOwner());
    // The client area has the window's design size; the window stands in the middle of the screen.
    QSize client(px(mdi.Width), px(mdi.Height));
    main_->resize(client.width(), client.height() + main_->menuBar()->sizeHint().height());
    // Lays out at once, so that area_ has its real size when measured. The window then changes by
    // the difference: an area of 800 by 597 where 800 by 600 is wanted adds 3 to the height.
    if (main_->layout()) main_->layout()->activate();
    QSize diff = client - area_->size();
    if (!diff.isNull()) main_->resize(main_->size() + diff);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), main_->size());
        r.moveCenter(s->availableGeometry().center());
        main_->move(r.topLeft());
    }
    main_->show();
    main_->raise();
    main_->activateWindow();
}

// Left and Top both at 0 count as no place given, and the dialog is centred on the primary screen.
// One value is enough to place it: Left 0 and Top 150 put it at (0,10) at 96 dpi.
void QtFrontEnd::placeDialog(FormView& v) {
    Form& f = *v.form;
    if (f.Left != 0 || f.Top != 0) {
        v.dialog->move(px(f.Left), px(f.Top));
        return;
    }
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), v.dialog->size());
        r.moveCenter(s->availableGeometry().center());
        v.dialog->move(r.topLeft());
    }
}

// Makes a window's widgets at its first show and reuses them later. The sync before showing picks
// up plain fields, such as fonts, that were set while the window was hidden.
void QtFrontEnd::formShown(Form& f) {
    if (!app_) return;
    if (f.name() == "MDIForm1") {
        showMain(f);
        return;
    }
    FormView* v = viewOf(f);
    if (!v) v = &bind(f);
    for (auto& b : v->controls) sync(*b);
    if (v->sub) {
        v->sub->move(px(f.Left), px(f.Top));
        v->sub->show();
        v->sub->raise();
    } else {
        v->dialog->setWindowTitle(qs(f.Caption));
        placeDialog(*v);
        v->dialog->show();
        v->dialog->raise();
        v->dialog->activateWindow();
    }
}

void QtFrontEnd::formHidden(Form& f) {
    quitModal(f);
    if (f.name() == "MDIForm1") {
        main_->hide();
        return;
    }
    if (FormView* v = viewOf(f)) {
        // Hidden with the keyboard focus, as the project screen is by its start button: the window
        // now in front takes the keys, as it does when such a window is discarded.
        if (v->sub && v->sub->isAncestorOf(main_->focusWidget())) focusOrphaned_ = true;
        // Comes only after the test above, as hiding makes Qt move the focus away and the test
        // would miss it.
        v->window->hide();
    }
    syncMenus();
}

void QtFrontEnd::formMoved(Form& f) {
    FormView* v = viewOf(f);
    if (!v) return;
    if (v->sub)
        v->sub->move(px(f.Left), px(f.Top));
    else
        placeDialog(*v);
}

// Cuts the ties between a view and a form that is going away, while the widgets live on until the
// event loop deletes them. The map entries go first, while the control pointer that serves as
// their key is still set.
void QtFrontEnd::unbind(FormView& v) {
    for (auto& b : v.controls) {
        byControl_.erase(b->control);
        byWidget_.erase(b->widget);
        QObject::disconnect(b->widget, nullptr, this, nullptr);
        if (auto* e = dynamic_cast<TextBoxWidget*>(b->widget)) {
            e->onClick = nullptr;
            e->onDblClick = nullptr;
        }
        if (auto* p = dynamic_cast<PictureWidget*>(b->widget)) p->detach();
        if (listPressed_ == b->widget) listPressed_ = nullptr;
        b->control = nullptr;
    }
    if (v.dialog) v.dialog->onClose = nullptr;
    if (v.sub && v.sub->isAncestorOf(main_->focusWidget())) focusOrphaned_ = true;
    v.window->hide();
    // The window may be the one whose event is running: it goes when the event has returned.
    v.window->deleteLater();
}

// The view is moved to dead_ instead of being freed, because a handler still running may be using
// one of its Bounds. unbind has to run before that move, while the map entry still owns the view.
void QtFrontEnd::formDestroyed(Form& f) {
    quitModal(f);
    lastFocused_.erase(&f);
    auto it = views_.find(&f);
    if (it != views_.end()) {
        unbind(*it->second);
        dead_.push_back(std::move(it->second));
        views_.erase(it);
    }
    if (menuOwner_ == &f) rebuildMenus(menuOwner());
}

// Menu items have no Bound, and only those of the window that owns the menu bar are on show. A
// control without a widget is passed over, as bind reads its state when the window is first shown.
void QtFrontEnd::controlChanged(Control& c) {
    if (c.kind() == ControlKind::Menu) {
        if (&c.form() == menuOwner_) updateAction(static_cast<MenuItem&>(c));
        return;
    }
    if (Bound* b = boundOfControl(&c)) sync(*b);
}

// The control is remembered for its window even when it has no widget yet. The window is made
// active before the focus is set, as activating it afterwards could move the focus again.
void QtFrontEnd::focusChanged(Control* c) {
    if (!c || !app_) return;
    lastFocused_[&c->form()] = c;
    Bound* b = boundOfControl(c);
    if (!b) return;
    syncActive();
    showKeyboardFocusIn(b->widget->window());
    ++syncing_;
    b->widget->setFocus(Qt::OtherFocusReason);
    --syncing_;
}

// The page's size and place live in the surface and may have changed with the picture, so the
// geometry is redone; the rest of the control is not synced.
void QtFrontEnd::pictureChanged(PictureBox& p) {
    Bound* b = boundOfControl(&p);
    if (!b) return;
    syncGeometry(*b);
    static_cast<PictureWidget*>(b->widget)->invalidate();
}

}  // namespace mv
