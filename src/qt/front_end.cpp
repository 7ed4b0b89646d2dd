/*
 * Sets up the main window with its area for child windows, ties it to a program and takes both
 * down again. The constructor makes the lasting widgets, attach registers the object as the
 * program's observer, and detach undoes that and deletes the bound windows. The lookups lead from
 * a form, control or widget to its record through maps shared with the binding code, and give null
 * when there is none. After an action, afterAction brings the widgets back in line with the
 * program.
 */
#include "qt/front_end.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPrinter>
#include <QProxyStyle>
#include <QScreen>
#include <cmath>

#include "qt/front_end_parts.h"
#include "qt/sheet_paint.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

namespace {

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

QtFrontEnd::QtFrontEnd() {
    // Settled before any widget is made, because px() scales by it.
    if (QScreen* s = QGuiApplication::primaryScreen()) dpi_ = s->logicalDotsPerInchY();
    if (dpi_ <= 0) dpi_ = 96;
    // Menus and message boxes in the windows' own font.
    QApplication::setFont(QtFont("ＭＳ ゴシック", 9));
    // Hiding the last window must not end the program; closeMain does that through End.
    QApplication::setQuitOnLastWindowClosed(false);
    UseJapaneseInQtDialogs();

    markStyle_ = new MarkStyle;
    markStyle_->setParent(this);
    main_ = new MainWindow;
    main_->setObjectName("MDIForm1");
    main_->setWindowTitle("Morvane");
    showKeyboardFocusIn(main_);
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

// The observer goes first, so that nothing is reported to widgets being deleted. The destructor
// calls this too and then finds the maps empty if it has already run.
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
    // The QPointer is null if Qt has already deleted the object, and deleting null does nothing.
    for (auto& o : menuObjects_) delete o.data();
    menuObjects_.clear();
    menuOwner_ = nullptr;
}

// An inch has 1440 twips, so at 96 dpi a pixel is 15 twips and 195 twips give 13 pixels.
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

// The order matters: syncFocus needs its widget visible and its window active.
void QtFrontEnd::afterAction() {
    if (!app_) return;
    syncAll();
    syncActive();
    syncFocus();
}

void QtFrontEnd::closeMain() {
    act([this] {
        Form* mdi = app_->loaded("MDIForm1");
        // Without a loaded main form nothing can refuse the close. The form's own closing may
        // already have ended the program, hence the test of ended().
        bool closes = mdi ? app_->userCloseWindow(*mdi) : true;
        if (closes && !app_->ended()) app_->End();
    });
}

}  // namespace mv
