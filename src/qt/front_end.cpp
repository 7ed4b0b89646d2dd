#include "qt/front_end.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "qt/sheet_paint.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The control layer counts characters (code points); Qt counts UTF-16 units.
int unitsOf(const QString& s, int chars) {
    int i = 0;
    for (int n = 0; n < chars && i < s.size(); ++n) i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    return i;
}
int charsOf(const QString& s, int units) {
    int i = 0, n = 0;
    while (i < units && i < s.size()) {
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        ++n;
    }
    return n;
}

bool takesFocus(ControlKind k) {
    switch (k) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        return true;
    default:
        return false;
    }
}

// Option buttons of one group share one stop of the Tab order: the selected one, or the first when
// none is selected.
bool isTabStop(const Control& c) {
    if (!takesFocus(c.kind()) || !c.TabStop || !c.reachable()) return false;
    if (c.kind() != ControlKind::OptionButton) return true;
    const auto& o = static_cast<const OptionButton&>(c);
    if (o.Value()) return true;
    for (Control* x : c.form().controls()) {
        if (x->kind() != ControlKind::OptionButton || x->container() != c.container() || !x->reachable()) continue;
        if (static_cast<OptionButton*>(x)->Value()) return false;
    }
    for (Control* x : c.form().controls())
        if (x->kind() == ControlKind::OptionButton && x->container() == c.container() && x->reachable()) return x == &c;
    return false;
}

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

// The marks of check boxes and option buttons at the 13 pixels the windows were laid out for
// (a mark box of 195 twips stands right beside its option).
class MarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        // The caption begins right after the mark: the windows give an option just the width of
        // its mark and its caption.
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

// ---- lifetime ----

QtFrontEnd::QtFrontEnd() {
    if (QScreen* s = QGuiApplication::primaryScreen()) dpi_ = s->logicalDotsPerInchY();
    if (dpi_ <= 0) dpi_ = 96;
    // Menus and message boxes in the windows' own font.
    QApplication::setFont(QtFont("ＭＳ ゴシック", 9));
    QApplication::setQuitOnLastWindowClosed(false);

    markStyle_ = new MarkStyle;
    markStyle_->setParent(this);
    main_ = new MainWindow;
    main_->setObjectName("MDIForm1");
    main_->setWindowTitle("Morvane");
    area_ = new QMdiArea(main_);
    area_->setObjectName("MDIClient");
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main_->setCentralWidget(area_);
    main_->onClose = [this] { closeMain(); };
    qApp->installEventFilter(this);
}

QtFrontEnd::~QtFrontEnd() {
    detach();
    qApp->removeEventFilter(this);
    delete main_;
}

void QtFrontEnd::attach(App& app) {
    app_ = &app;
    app.setObserver(this);
}

void QtFrontEnd::detach() {
    for (auto& [form, loop] : modalLoops_) loop->quit();
    if (app_) app_->setObserver(nullptr);
    app_ = nullptr;
    for (auto& [form, v] : views_) {
        for (auto& b : v->controls) QObject::disconnect(b->widget, nullptr, this, nullptr);
        if (v->dialog) v->dialog->onClose = nullptr;
        delete v->window;
    }
    views_.clear();
    dead_.clear();
    byControl_.clear();
    byWidget_.clear();
    for (auto& [item, a] : actions_) QObject::disconnect(a, nullptr, this, nullptr);
    actions_.clear();
    if (main_) main_->menuBar()->clear();
    for (auto& o : menuObjects_) delete o.data();
    menuObjects_.clear();
    menuOwner_ = nullptr;
}

int QtFrontEnd::px(double twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }

QWidget* QtFrontEnd::formWidget(const std::string& name) const {
    for (auto& [f, v] : views_)
        if (f->name() == name) return v->client;
    return nullptr;
}

QWidget* QtFrontEnd::widgetOf(const Control& c) const {
    Bound* b = boundOfControl(&c);
    return b ? b->widget : nullptr;
}

QtFrontEnd::FormView* QtFrontEnd::viewOf(const Form& f) const {
    auto it = views_.find(&f);
    return it == views_.end() ? nullptr : it->second.get();
}

QtFrontEnd::Bound* QtFrontEnd::boundOf(const QObject* o) const {
    auto it = byWidget_.find(o);
    return it == byWidget_.end() ? nullptr : it->second;
}

QtFrontEnd::Bound* QtFrontEnd::boundOfControl(const Control* c) const {
    auto it = byControl_.find(c);
    return it == byControl_.end() ? nullptr : it->second;
}

// ---- actions ----

template <class F> void QtFrontEnd::act(F&& f) {
    if (!app_ || ended_ || app_->ended()) return;
    ++actDepth_;
    try {
        app_->event([&] { f(); });
    } catch (const std::exception& e) {
        std::cerr << "morvane: " << e.what() << std::endl;
        QMessageBox::critical(main_, "Morvane", QString::fromStdString(e.what()));
    }
    --actDepth_;
    if (app_ && !ended_) afterAction();
    if (actDepth_ == 0) dead_.clear();
    if (actDepth_ == 0 && focusOrphaned_) {
        focusOrphaned_ = false;
        if (app_ && !ended_ && !app_->ended()) refocusTopWindow();
    }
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

void QtFrontEnd::afterAction() {
    if (!app_) return;
    syncAll();
    syncActive();
    syncFocus();
}

void QtFrontEnd::closeMain() {
    act([this] {
        Form* mdi = app_->loaded("MDIForm1");
        bool closes = mdi ? app_->userCloseWindow(*mdi) : true;
        if (closes && !app_->ended()) app_->End();
    });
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
        Bound* b = boundOf(o);
        return b ? handleKey(*b, static_cast<QKeyEvent*>(e)) : false;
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

// ---- binding ----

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

void QtFrontEnd::createWidget(FormView& v, Control& c) {
    QWidget* parent = v.client;
    Control* container = nullptr;
    // A picture box lying in an earlier picture box is drawn inside it (the preview page in its viewport).
    if (c.kind() == ControlKind::PictureBox) {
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
        auto* lw = new QListWidget(parent);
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
    auto bound = std::make_unique<Bound>();
    bound->control = &c;
    bound->widget = w;
    bound->view = &v;
    bound->container = container;
    Bound* b = bound.get();
    v.controls.push_back(std::move(bound));
    byControl_[&c] = b;
    byWidget_[w] = b;
    connectWidget(*b);
}

void QtFrontEnd::connectWidget(Bound& bound) {
    Bound* b = &bound;
    Control* c = b->control;
    switch (c->kind()) {
    case ControlKind::TextBox: {
        auto* e = static_cast<TextBoxWidget*>(b->widget);
        e->onClick = [this, c] { act([this, c] { app_->userClick(*c); }); };
        // The first click of a double click has run Click already; the second adds DblClick.
        e->onDblClick = [this, c] {
            act([this, c] {
                if (c->reachable()) c->form().fire(c->name() + "_DblClick");
            });
        };
        connect(e, &QLineEdit::cursorPositionChanged, this, [this, b] { pullSelection(*b); });
        connect(e, &QLineEdit::selectionChanged, this, [this, b] { pullSelection(*b); });
        connect(e, &QLineEdit::textEdited, this, [this, b](const QString& t) { adoptText(*b, t); });
        break;
    }
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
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
            if (syncing_ || listPressed_ == lw || row < 0) return;
            act([this, c, row] { app_->userPick(static_cast<ListBox&>(*c), row); });
        });
        connect(lw, &QListWidget::itemPressed, this, [this, c, lw](QListWidgetItem* item) {
            listPressed_ = nullptr;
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

void QtFrontEnd::syncGeometry(Bound& b) {
    Control& c = *b.control;
    QRect r;
    auto rectOf = [this](double l, double t, double w, double h) {
        int x = px(l), y = px(t);
        return QRect(x, y, px(l + w) - x, px(t + h) - y);
    };
    if (c.kind() == ControlKind::Line) {
        auto& line = static_cast<LineControl&>(c);
        auto* s = static_cast<ShapeWidget*>(b.widget);
        int bw = std::max(1, c.BorderWidth);
        QPoint a(px(line.X1()), px(line.Y1())), z(px(line.X2()), px(line.Y2()));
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
        if (page && page->pageWidth > 0 && page->pageHeight > 0)
            r = rectOf(page->left, page->top, page->pageWidth, page->pageHeight);
        else
            r = rectOf(c.Left - b.container->Left, c.Top - b.container->Top, c.Width, c.Height);
    } else {
        r = rectOf(c.Left, c.Top, c.Width, c.Height);
    }
    if (r != b.geometry) {
        b.widget->setGeometry(r);
        b.geometry = r;
    }
}

void QtFrontEnd::sync(Bound& b) {
    Control& c = *b.control;
    QWidget* w = b.widget;
    ++syncing_;
    QSignalBlocker block(w);
    syncGeometry(b);
    if (w->isHidden() == c.Visible()) w->setVisible(c.Visible());
    if (w->testAttribute(Qt::WA_Disabled) == c.Enabled()) w->setEnabled(c.Enabled());
    if (b.fontName != c.FontName || b.fontSize != c.FontSize || b.bold != c.FontBold) {
        w->setFont(QtFont(c.FontName, c.FontSize, c.FontBold));
        b.fontName = c.FontName;
        b.fontSize = c.FontSize;
        b.bold = c.FontBold;
    }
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
        if (e->text() != t) e->setText(t);
        if (b.align != c.Alignment) {
            e->setAlignment(horizontal(c.Alignment) | Qt::AlignVCenter);
            b.align = c.Alignment;
        }
        if (b.border != c.BorderStyle) {
            e->setFrame(c.BorderStyle != 0);
            b.border = c.BorderStyle;
        }
        if (pulling_ != &c) {
            // The box keeps its selection for when the focus comes back, but only the box being worked
            // in shows one: a highlight elsewhere would suggest that typing goes there.
            int s = unitsOf(t, tb.SelStart()), end = unitsOf(t, tb.SelStart() + tb.SelLength());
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
        if (v->sub) {
            QPoint at(px(f->Left), px(f->Top));
            if (v->sub->pos() != at) v->sub->move(at);
            if (v->sub->isHidden() == f->Visible()) v->sub->setVisible(f->Visible());
        }
    }
}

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
    if (w->hasFocus() && w->window()->focusWidget() == w) return;
    ++syncing_;
    w->setFocus(Qt::OtherFocusReason);
    --syncing_;
}

// ---- menus ----

Form* QtFrontEnd::menuOwner() const {
    if (!app_) return nullptr;
    Form* a = app_->activeForm();
    if (a && a->mdiChild && a->Visible())
        for (Control* c : a->controls())
            if (c->kind() == ControlKind::Menu) return a;
    return app_->loaded("MDIForm1");
}

void QtFrontEnd::syncMenus() {
    Form* owner = menuOwner();
    if (owner != menuOwner_) rebuildMenus(owner);
}

void QtFrontEnd::rebuildMenus(Form* owner) {
    QMenuBar* bar = main_->menuBar();
    for (auto& [item, a] : actions_) QObject::disconnect(a, nullptr, this, nullptr);
    actions_.clear();
    bar->clear();
    // A menu command may be running the change: the old menus go once it has returned.
    for (auto& o : menuObjects_)
        if (o) o->deleteLater();
    menuObjects_.clear();
    menuOwner_ = owner;
    if (!owner) return;

    auto children = [owner](const std::string& parent) {
        std::vector<MenuItem*> out;
        for (Control* c : owner->controls())
            if (c->kind() == ControlKind::Menu && static_cast<MenuItem*>(c)->parentMenu() == parent) out.push_back(static_cast<MenuItem*>(c));
        return out;
    };
    std::function<void(QWidget*, MenuItem&)> add = [&](QWidget* where, MenuItem& m) {
        QAction* a = nullptr;
        auto subItems = children(m.name());
        if (m.Caption() == "-") {
            a = new QAction(bar);
            a->setSeparator(true);
            where->addAction(a);
            menuObjects_.emplace_back(a);
        } else if (!subItems.empty()) {
            auto* menu = new QMenu(qs(m.Caption()), where);
            menuObjects_.emplace_back(menu);
            if (auto* mb = qobject_cast<QMenuBar*>(where))
                mb->addMenu(menu);
            else
                static_cast<QMenu*>(where)->addMenu(menu);
            a = menu->menuAction();
            for (MenuItem* s : subItems) add(menu, *s);
        } else {
            a = new QAction(qs(m.Caption()), bar);
            menuObjects_.emplace_back(a);
            MenuItem* item = &m;
            connect(a, &QAction::triggered, this, [this, item] { act([this, item] { app_->userMenu(*item); }); });
            where->addAction(a);
        }
        a->setObjectName(qs(m.name()));
        actions_[&m] = a;
        updateAction(m);
    };
    for (MenuItem* m : children("")) add(bar, *m);
}

void QtFrontEnd::updateAction(MenuItem& m) {
    auto it = actions_.find(&m);
    if (it == actions_.end()) return;
    QAction* a = it->second;
    if (!a->isSeparator() && a->text() != qs(m.Caption())) a->setText(qs(m.Caption()));
    a->setEnabled(m.Enabled());
    a->setVisible(m.Visible());
}

// ---- UiObserver ----

void QtFrontEnd::showMain(Form& mdi) {
    main_->setWindowTitle(qs(mdi.Caption.empty() ? std::string("Morvane") : mdi.Caption));
    rebuildMenus(menuOwner());
    // The client area has the window's design size; the window stands in the middle of the screen.
    QSize client(px(mdi.Width), px(mdi.Height));
    main_->resize(client.width(), client.height() + main_->menuBar()->sizeHint().height());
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

void QtFrontEnd::controlChanged(Control& c) {
    if (c.kind() == ControlKind::Menu) {
        if (&c.form() == menuOwner_) updateAction(static_cast<MenuItem&>(c));
        return;
    }
    if (Bound* b = boundOfControl(&c)) sync(*b);
}

void QtFrontEnd::focusChanged(Control* c) {
    if (!c || !app_) return;
    lastFocused_[&c->form()] = c;
    Bound* b = boundOfControl(c);
    if (!b) return;
    syncActive();
    ++syncing_;
    b->widget->setFocus(Qt::OtherFocusReason);
    --syncing_;
}

void QtFrontEnd::pictureChanged(PictureBox& p) {
    Bound* b = boundOfControl(&p);
    if (!b) return;
    syncGeometry(*b);
    static_cast<PictureWidget*>(b->widget)->invalidate();
}

// ---- Platform ----

int QtFrontEnd::MsgBox(const std::string& text, int style, const std::string& title) {
    if (ended_) return kCancel;
    if (app_) afterAction();
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = main_;
    QMessageBox box(parent);
    box.setWindowTitle(qs(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(qs(text));
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (style & 7) {
    case 1: buttons = {{QMessageBox::Ok, kOk}, {QMessageBox::Cancel, kCancel}}; break;
    case 3: buttons = {{QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}, {QMessageBox::Cancel, kCancel}}; break;
    case 4: buttons = {{QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}}; break;
    case 5: buttons = {{QMessageBox::Retry, kOk}, {QMessageBox::Cancel, kCancel}}; break;
    default: buttons = {{QMessageBox::Ok, kOk}}; break;
    }
    for (auto& [b, answer] : buttons) box.addButton(b);
    size_t def = std::min<size_t>((style >> 8) & 3, buttons.size() - 1);
    box.setDefaultButton(buttons[def].first);
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.exec();
    QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (auto& [b, answer] : buttons)
        if (b == clicked) return answer;
    // Closed without a button: the box's way out.
    for (auto& [b, answer] : buttons)
        if (answer == kCancel || answer == kNo) return answer;
    return buttons.front().second;
}

void QtFrontEnd::Beep() { QApplication::beep(); }

QPrinter& QtFrontEnd::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

PrintDialogResult QtFrontEnd::ShowPrintDialog(std::string& error) {
    if (app_) afterAction();
    QPrinter& p = printer();
    if (!p.isValid()) {
        error = "使用できるプリンタがありません。";
        return PrintDialogResult::Failed;
    }
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = main_;
    QPrintDialog dlg(&p, parent);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dlg.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return dlg.exec() == QDialog::Accepted ? PrintDialogResult::Ok : PrintDialogResult::Cancelled;
}

std::unique_ptr<Surface> QtFrontEnd::StartPrintJob(std::string& error) {
    auto job = std::make_unique<QtPrinterSurface>(printer());
    if (!job->ok()) {
        error = job->error();
        return nullptr;
    }
    return job;
}

PageMetrics QtFrontEnd::PrinterMetrics() { return MetricsOf(printer()); }

void QtFrontEnd::RunModal(Form& form) {
    if (ended_ || !app_ || !form.Visible()) return;
    // A dialog opens with the focus on the first of its controls that the keys can reach, so that
    // Space, Enter and Tab work in it at once rather than after a click.
    if (Control* c = app_->focused(); !c || &c->form() != &form)
        for (Control* x : form.controls())
            if (isTabStop(*x)) {
                app_->userFocus(*x);
                break;
            }
    afterAction();
    QEventLoop loop;
    modalLoops_.emplace_back(&form, &loop);
    loop.exec(QEventLoop::DialogExec);
    for (auto it = modalLoops_.begin(); it != modalLoops_.end(); ++it)
        if (it->second == &loop) {
            modalLoops_.erase(it);
            break;
        }
}

void QtFrontEnd::quitModal(const Form& f) {
    for (auto& [form, loop] : modalLoops_)
        if (form == &f) loop->quit();
}

void QtFrontEnd::Quit() {
    ended_ = true;
    for (auto& [form, loop] : modalLoops_) loop->quit();
    for (auto& [f, v] : views_)
        if (v->window) v->window->hide();
    main_->hide();
    // Leaves the program's event loop; with none running (a test drives the program) there is nothing to leave.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace mv
