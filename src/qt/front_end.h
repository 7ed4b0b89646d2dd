// The Qt front end: a generic binder that shows the control layer's windows as widgets, and the
// platform services (message boxes, beep, print dialog and printer, modal loops, the end of the program).
//
// Every window is bound when it is first shown: the main window is a QMainWindow with a QMdiArea and
// the menu bar; a child window is a frameless QMdiSubWindow at its Left/Top; a separate window is an
// application-modal QDialog. Each control becomes the matching widget at its design place (twips to
// pixels by the screen's logical DPI). The control layer owns all state: code changes reach the widgets
// through the UiObserver, and every user action goes through an App user* function (or, where the
// control layer has none, through the control's own setter) as one event. Widgets never change a
// control's state by themselves; after each action the binder brings widgets, the active window and
// the focus in line with the control layer again.
//
// The class is written in parts: front_end.cpp (lifetime and lookups), binder.cpp (binding and sync),
// keys.cpp (keys and focus), menus.cpp (menus), services.cpp (platform services); front_end_parts.h
// holds what they share.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"

class QEventLoop;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QPrinter;
class QWidget;
class QKeyEvent;
class QWheelEvent;
class QStyle;

namespace mv {

class App;
class MainWindow;
class FormDialog;

class QtFrontEnd : public QObject, public UiObserver, public Platform {
    Q_OBJECT
public:
    QtFrontEnd();
    ~QtFrontEnd() override;

    // Observes the program; call before app.start().
    void attach(App& app);
    // Deletes every widget and stops observing; call before the App goes.
    void detach();

    MainWindow* mainWindow() const { return main_; }
    // The client area of a shown window (objectName = the window's name), or null.
    QWidget* formWidget(const std::string& formName) const;
    // The widget of a control (objectName = the control's name), or null when its window is not shown yet.
    QWidget* widgetOf(const Control& c) const;
    // The printer the print dialog edits and the print jobs use (A4 unless the user chose otherwise).
    QPrinter& printer();
    double dpi() const { return dpi_; }
    // Brings the widgets, the active window, the menus and the focus in line with the control layer.
    void afterAction();
    int px(double twips) const;

    // UiObserver
    void formShown(Form& f) override;
    void formHidden(Form& f) override;
    void formMoved(Form& f) override;
    void formDestroyed(Form& f) override;
    void controlChanged(Control& c) override;
    void focusChanged(Control* c) override;
    void pictureChanged(PictureBox& p) override;

    // Platform
    int MsgBox(const std::string& text, int style, const std::string& title) override;
    void Beep() override;
    PrintDialogResult ShowPrintDialog(std::string& error) override;
    std::unique_ptr<Surface> StartPrintJob(std::string& error) override;
    PageMetrics PrinterMetrics() override;
    void RunModal(Form& form) override;
    void Quit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FormView;
    // One control and its widget, with what was last put on the widget (so a resync changes only what differs).
    struct Bound {
        Control* control = nullptr;
        QWidget* widget = nullptr;
        FormView* view = nullptr;
        Control* container = nullptr;  // a picture box the control lies in
        int fore = -2, back = -2, align = -1, border = -1;
        std::string fontName;
        double fontSize = -1;
        bool bold = false;
        QRect geometry;
    };
    struct FormView {
        Form* form = nullptr;
        QWidget* window = nullptr;  // QMdiSubWindow or FormDialog
        QWidget* client = nullptr;  // the client area holding the controls
        QMdiSubWindow* sub = nullptr;
        FormDialog* dialog = nullptr;
        std::vector<std::unique_ptr<Bound>> controls;
    };

    FormView* viewOf(const Form& f) const;
    FormView& bind(Form& f);
    void createWidget(FormView& v, Control& c);
    void connectWidget(Bound& b);
    void sync(Bound& b);
    void syncGeometry(Bound& b);
    void syncAll();
    void syncActive();
    void syncFocus();
    void syncMenus();
    void rebuildMenus(Form* owner);
    void updateAction(MenuItem& m);
    Form* menuOwner() const;
    void showMain(Form& mdi);
    void placeDialog(FormView& v);
    void unbind(FormView& v);
    void quitModal(const Form& f);

    // Runs one user action as an event of the program, then brings the widgets in line.
    template <class F> void act(F&& f);
    bool handleKey(Bound& b, QKeyEvent* e);
    void pullSelection(Bound& b);
    void adoptText(Bound& b, const QString& text);
    void closeMain();
    void tabFrom(Control& c, bool forward);
    void optionStep(Control& c, bool forward);
    void refocusTopWindow();
    void activateByMouse(QObject* watched);
    Form* formOfClient(const QObject* o) const;
    bool scrollByKey(Form& f, QKeyEvent* e);
    bool scrollByWheel(Form& f, QWheelEvent* e);
    Bound* boundOf(const QObject* o) const;
    Bound* boundOfControl(const Control* c) const;

    App* app_ = nullptr;
    MainWindow* main_ = nullptr;
    QMdiArea* area_ = nullptr;
    QStyle* markStyle_ = nullptr;
    double dpi_ = 96;
    std::map<const Form*, std::unique_ptr<FormView>> views_;
    std::unordered_map<const Control*, Bound*> byControl_;
    std::unordered_map<const QObject*, Bound*> byWidget_;
    // The menu bar shows the menus of the active child window when it has any, else the main window's.
    Form* menuOwner_ = nullptr;
    std::vector<QPointer<QObject>> menuObjects_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    std::vector<std::pair<const Form*, QEventLoop*>> modalLoops_;
    std::unique_ptr<QPrinter> printer_;
    // The PDF file the print dialog last left on the printer, and the project it was for: the dialog
    // proposes no file of another project.
    QString pdfFile_;
    std::string pdfProject_;
    std::vector<std::unique_ptr<FormView>> dead_;  // views of discarded windows, freed after the action
    int actDepth_ = 0;
    bool focusOrphaned_ = false;  // a child window holding the keyboard focus went away
    std::map<const Form*, Control*> lastFocused_;  // per window, the control that last had the focus
    int syncing_ = 0;       // the binder itself is moving widgets: no user action
    const Control* pulling_ = nullptr;  // a text box whose selection is being read from its widget
    bool imeReentry_ = false;
    QWidget* listPressed_ = nullptr;  // a list under the mouse button: its pick comes with the press
    bool ended_ = false;
};

}  // namespace mv
