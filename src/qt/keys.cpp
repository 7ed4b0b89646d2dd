// Keys and focus: the keys, the mouse and the input method reach the control layer as user actions;
// Tab and the arrows move the focus the way the windows expect.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

namespace {

// The control layer counts characters (code points); Qt counts UTF-16 units.
int charsOf(const QString& s, int units) {
    int i = 0, n = 0;
    while (i < units && i < s.size()) {
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        ++n;
    }
    return n;
}

// The first scroll bar of a window that a user can reach, running across or down.
ScrollBar* barOf(Form& f, bool vertical) {
    for (Control* c : f.controls())
        if (c->kind() == ControlKind::ScrollBar && static_cast<ScrollBar*>(c)->vertical == vertical && c->reachable())
            return static_cast<ScrollBar*>(c);
    return nullptr;
}

}  // namespace

// A window that holds no control with the focus, such as the preview with its page, takes the keys
// itself: they scroll it. Everything goes through its scroll bars, so the window hears of each move
// as of a user's scroll.
Form* QtFrontEnd::formOfClient(const QObject* o) const {
    for (auto& [f, v] : views_)
        if (v->client == o) return v->form;
    return nullptr;
}

bool QtFrontEnd::scrollByKey(Form& f, QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    bool vertical = true, forward = true, page = false;
    switch (e->key()) {
    case Qt::Key_Up: forward = false; break;
    case Qt::Key_Down: break;
    case Qt::Key_PageUp: forward = false, page = true; break;
    case Qt::Key_PageDown: page = true; break;
    case Qt::Key_Left: vertical = false, forward = false; break;
    case Qt::Key_Right: vertical = false; break;
    default: return false;
    }
    ScrollBar* bar = barOf(f, vertical);
    if (!bar) return false;
    // Towards Max is down the page (or right); a bar whose values run backwards turns that round.
    const int lo = std::min(bar->Min, bar->Max), hi = std::max(bar->Min, bar->Max);
    const int step = (page ? bar->LargeChange : bar->SmallChange) * (forward ? 1 : -1) * (bar->Min <= bar->Max ? 1 : -1);
    const int value = std::clamp(bar->Value() + step, lo, hi);
    if (value != bar->Value()) act([this, bar, value] { app_->userScroll(*bar, value); });
    return true;
}

// The wheel over a picture of a window with scroll bars turns its bar, as over the bar itself: down
// (or, turned sideways, across).
bool QtFrontEnd::scrollByWheel(Form& f, QWheelEvent* e) {
    const QPoint d = e->angleDelta();
    ScrollBar* bar = barOf(f, std::abs(d.x()) <= std::abs(d.y()));
    Bound* b = bar ? boundOfControl(bar) : nullptr;
    if (!b) return false;
    QCoreApplication::sendEvent(b->widget, e);
    return true;
}

// A child window that held the keyboard focus has gone without handing it on: the window now in front
// takes it back, on the control it last had (or its first one), entered as by any other way in.
void QtFrontEnd::refocusTopWindow() {
    if (app_->focused()) return;
    const auto windows = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!(*it)->isVisible()) continue;
        FormView* v = nullptr;
        for (auto& [f, view] : views_)
            if (view->sub == *it) v = view.get();
        if (!v) continue;
        Control* target = nullptr;
        if (auto last = lastFocused_.find(v->form); last != lastFocused_.end() && isTabStop(*last->second)) target = last->second;
        for (Control* x : v->form->controls())
            if (!target && isTabStop(*x)) target = x;
        Form* form = v->form;
        act([this, form, target] {
            app_->userActivate(*form);
            if (target) app_->userFocus(*target);
        });
        return;
    }
}

void QtFrontEnd::tabFrom(Control& c, bool forward) {
    const auto& cs = c.form().controls();
    int n = static_cast<int>(cs.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (cs[i] == &c) at = i;
    if (at < 0) return;
    for (int step = 1; step <= n; ++step) {
        Control* x = cs[((at + (forward ? step : -step)) % n + n) % n];
        if (x == &c || !isTabStop(*x)) continue;
        act([this, x] { app_->userFocus(*x); });
        return;
    }
}

// An arrow key in a group of option buttons moves to the next one of the group (round at the ends)
// and selects it, as a click would: with one Tab stop per group, the keys are the only way to reach
// the others.
void QtFrontEnd::optionStep(Control& c, bool forward) {
    std::vector<Control*> group;
    for (Control* x : c.form().controls())
        if (x->kind() == ControlKind::OptionButton && x->container() == c.container() &&
            (x == &c || (x->reachable() && x->TabStop)))
            group.push_back(x);
    const int n = static_cast<int>(group.size());
    const int at = static_cast<int>(std::find(group.begin(), group.end(), &c) - group.begin());
    if (n < 2 || at == n) return;
    Control* next = group[((at + (forward ? 1 : -1)) % n + n) % n];
    act([this, next] { app_->userClick(*next); });
}

void QtFrontEnd::activateByMouse(QObject* watched) {
    if (!app_ || syncing_) return;
    auto* w = qobject_cast<QWidget*>(watched);
    for (; w; w = w->parentWidget()) {
        for (auto& [f, v] : views_) {
            if (v->client != w) continue;
            Form* form = v->form;
            if (v->sub && form->Visible() && app_->activeForm() != form) act([this, form] { app_->userActivate(*form); });
            return;
        }
    }
}

void QtFrontEnd::pullSelection(Bound& b) {
    auto* e = static_cast<QLineEdit*>(b.widget);
    // Only the box being worked in: one losing the focus drops its selection, which the control keeps.
    if (syncing_ || e->window()->focusWidget() != e) return;
    auto& tb = static_cast<TextBox&>(*b.control);
    QString t = e->text();
    if (t.toStdString() != tb.Text()) return;
    int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    int end = e->hasSelectedText() ? start + static_cast<int>(e->selectedText().size()) : start;
    int s = charsOf(t, start), len = charsOf(t, end) - s;
    if (tb.SelStart() == s && tb.SelLength() == len) return;
    pulling_ = &tb;
    tb.setSelStart(s);
    tb.setSelLength(len);
    pulling_ = nullptr;
}

// An edit that reached the widget some other way than through the keys (should none be left):
// the text is kept, as code would set it.
void QtFrontEnd::adoptText(Bound& b, const QString& text) {
    if (syncing_) return;
    auto& tb = static_cast<TextBox&>(*b.control);
    if (text.toStdString() == tb.Text()) return;
    pulling_ = &tb;
    tb.setText(text.toStdString());
    pulling_ = nullptr;
    pullSelection(b);
}

bool QtFrontEnd::handleKey(Bound& b, QKeyEvent* e) {
    Control* c = b.control;
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && plain;

    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && plain && (mods & Qt::ShiftModifier))) {
        tabFrom(*c, false);
        return true;
    }
    if (key == Qt::Key_Tab && plain) {
        tabFrom(*c, true);
        return true;
    }
    const QString text = e->text();
    const bool printable = plain && !text.isEmpty() && text.at(0).isPrint();
    auto press = [this, c](int code) { act([this, c, code] { app_->userKeyPress(*c, code); }); };
    auto type = [this, c, text] {
        std::string s = text.toStdString();
        act([this, c, s] { app_->userType(*c, s); });
    };

    switch (c->kind()) {
    case ControlKind::TextBox: {
        auto& tb = static_cast<TextBox&>(*c);
        if (enter) return press(13), true;
        if (key == Qt::Key_Escape) return press(27), true;
        if (key == Qt::Key_Backspace && plain) return press(8), true;
        if (e->matches(QKeySequence::Paste)) {
            QString clip = QGuiApplication::clipboard()->text();
            clip.remove('\r');
            int nl = static_cast<int>(clip.indexOf('\n'));
            if (nl >= 0) clip.truncate(nl);
            std::string s = clip.toStdString();
            if (!s.empty()) act([this, c, s] { app_->userType(*c, s); });
            return true;
        }
        if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Delete) || (key == Qt::Key_Delete && plain)) {
            bool cut = e->matches(QKeySequence::Cut);
            if (cut) {
                auto* w = static_cast<QLineEdit*>(b.widget);
                if (!w->hasSelectedText()) return true;
                QGuiApplication::clipboard()->setText(w->selectedText());
            }
            act([this, &tb, cut] {
                if (!app_->userFocus(tb)) return;
                if (tb.SelLength() == 0 &&
                    (cut || tb.SelStart() >= static_cast<int>(QString::fromStdString(tb.Text()).toUcs4().size())))
                    return;
                // Taking text out is an edit like typing: the window hears of it as a key first
                // (Ctrl+X as its control character), so that results of the old text are dropped.
                int key = cut ? 24 : 127;
                tb.form().fireKey(tb.name() + "_KeyPress", key);
                if (key == 0 || app_->focused() != &tb) return;
                if (tb.SelLength() == 0) tb.setSelLength(1);
                tb.typeChar("");
            });
            return true;
        }
        // Edits the control layer does not know stay out of the box.
        if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) || e->matches(QKeySequence::DeleteEndOfWord) ||
            e->matches(QKeySequence::DeleteStartOfWord) || e->matches(QKeySequence::DeleteEndOfLine) ||
            e->matches(QKeySequence::DeleteCompleteLine) || key == Qt::Key_Backspace || key == Qt::Key_Delete ||
            key == Qt::Key_Insert)
            return true;
        if (printable) return type(), true;
        return false;  // caret moves, selection, copy: the widget's own, read back into the control
    }
    case ControlKind::ComboBox:
        if (enter) return press(13), true;
        if (key == Qt::Key_Escape) return press(27), true;
        if (printable && key != Qt::Key_Space) return type(), true;
        return false;  // arrows and the drop-down: a choice comes back as activated
    case ControlKind::ListBox:
        if (enter) return press(13), true;
        if (key == Qt::Key_Escape) return press(27), true;
        if (printable) return type(), true;
        return false;  // arrows move the pick
    case ControlKind::CommandButton:
        if (enter) return press(13), true;
        if (key == Qt::Key_Space && plain) return press(32), true;
        if (key == Qt::Key_Escape) return press(27), true;
        if (printable) return type(), true;
        return plain;
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        if (c->kind() == ControlKind::OptionButton && plain && !(mods & Qt::ShiftModifier) &&
            (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
            optionStep(*c, key == Qt::Key_Down || key == Qt::Key_Right);
            return true;
        }
        if (key == Qt::Key_Space && plain) {
            act([this, c] { app_->userClick(*c); });
            return true;
        }
        if (enter) return press(13), true;
        if (key == Qt::Key_Escape) return press(27), true;
        if (printable) return type(), true;
        return plain;
    default:
        return false;
    }
}

bool QtFrontEnd::eventFilter(QObject* o, QEvent* e) {
    if (!app_ || ended_) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        activateByMouse(o);
        if (Bound* list = boundOf(o->parent()); list && list->control->kind() == ControlKind::ListBox &&
                                                 static_cast<QListWidget*>(list->widget)->viewport() == o)
            listPressed_ = list->widget;
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (listPressed_ && o == static_cast<QListWidget*>(listPressed_)->viewport()) listPressed_ = nullptr;
        Bound* b = boundOf(o);
        auto* me = static_cast<QMouseEvent*>(e);
        if (b && me->button() == Qt::LeftButton && b->widget->rect().contains(me->position().toPoint())) {
            ControlKind k = b->control->kind();
            if (k == ControlKind::Label || k == ControlKind::Frame || k == ControlKind::PictureBox) {
                Control* c = b->control;
                act([this, c] { app_->userClick(*c); });
            }
        }
        return false;
    }
    case QEvent::KeyPress: {
        if (Bound* b = boundOf(o)) return handleKey(*b, static_cast<QKeyEvent*>(e));
        Form* f = formOfClient(o);
        return f && !syncing_ ? scrollByKey(*f, static_cast<QKeyEvent*>(e)) : false;
    }
    case QEvent::FocusIn: {
        // A window brought to the front by the mouse hands the focus back to the control that last
        // had it there; that control is entered as by any other way in (a box selects its text), so
        // what is shown and what typing does agree.
        Bound* b = boundOf(o);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (b && !syncing_ && actDepth_ == 0 && (reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason) &&
            app_->focused() != b->control) {
            Control* c = b->control;
            act([this, c] { app_->userFocus(*c); });
        }
        return false;
    }
    case QEvent::InputMethod: {
        Bound* b = boundOf(o);
        if (!b || b->control->kind() != ControlKind::TextBox || imeReentry_) return false;
        auto* ime = static_cast<QInputMethodEvent*>(e);
        if (ime->commitString().isEmpty()) return false;
        // The composition stays the widget's; the committed text is typed through the control layer.
        std::string commit = ime->commitString().toStdString();
        QInputMethodEvent rest(ime->preeditString(), ime->attributes());
        imeReentry_ = true;
        QCoreApplication::sendEvent(o, &rest);
        imeReentry_ = false;
        Control* c = b->control;
        act([this, c, commit] { app_->userType(*c, commit); });
        return true;
    }
    case QEvent::Wheel: {
        Bound* b = boundOf(o);
        if (b && b->control->kind() == ControlKind::PictureBox) return scrollByWheel(b->control->form(), static_cast<QWheelEvent*>(e));
        return b && b->control->kind() == ControlKind::ComboBox;  // a list changes only by a deliberate choice
    }
    case QEvent::Close: {
        for (auto& [f, v] : views_) {
            if (v->sub != o) continue;
            e->ignore();
            Form* form = v->form;
            act([this, form] { app_->userCloseWindow(*form); });
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

}  // namespace mv
