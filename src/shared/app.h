// One program instance: the shared project state, the windows (each created on first use and
// discarded on Unload) and the platform services. Which windows there are, and how each is made,
// the program itself says (src/program/windows.cpp): this floor knows them by name only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/surface.h"
#include "shared/state.h"

namespace mv {

class FileChange;

// Every window of the program, one a line: its class and the accessor that reaches it (app.form3()).
// A new window is added here and in src/program/windows.cpp (its header), nowhere else.
#define MV_WINDOWS(W)      \
    W(MDIForm1, mdiForm1) \
    W(Form2, form2)       \
    W(Form3, form3)       \
    W(Form4, form4)       \
    W(Form5, form5)       \
    W(Form6, form6)       \
    W(Form7, form7)       \
    W(Form8, form8)       \
    W(Form9, form9)       \
    W(Form10, form10)     \
    W(Form11, form11)     \
    W(Form16, form16)     \
    W(Form19, form19)     \
    W(Form20, form20)     \
    W(Form22, form22)     \
    W(Form24, form24)     \
    W(Form26, form26)

#define MV_DECLARE_WINDOW_CLASS(T, accessor) class T;
MV_WINDOWS(MV_DECLARE_WINDOW_CLASS)
#undef MV_DECLARE_WINDOW_CLASS

class App {
public:
    App(Platform& platform, std::filesystem::path programFolder, std::filesystem::path programFile = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Platform& platform() { return *platform_; }
    UiObserver& ui() { return observer_ ? *observer_ : nullObserver_; }
    void setObserver(UiObserver* o) { observer_ = o; }

    // The windows; each reference creates the window hidden in its design state.
#define MV_DECLARE_WINDOW_ACCESSOR(T, accessor) T& accessor();
    MV_WINDOWS(MV_DECLARE_WINDOW_ACCESSOR)
#undef MV_DECLARE_WINDOW_ACCESSOR

    // One check's part of the print selection's print-all run: the box that picks it (named as the
    // check's saved mark on the check-selection column) and its print-all routine (its Insatu).
    struct PrintAllPart {
        std::string box;
        std::function<void(App&)> Insatu;
    };
    // Every check's part, in print order (src/program/windows.cpp lists them).
    static const std::vector<PrintAllPart>& printAllParts();
    // Writes the project index (the project screen's FileSave); false when it could not be written.
    bool FileSave();

    Form& formByName(const std::string& name);  // creates it
    Form* loaded(const std::string& name) const;  // null when not loaded
    bool knows(const std::string& name) const;
    std::vector<Form*> loadedForms() const;
    // Discards a window; the next reference creates it afresh. Unloading one that is not loaded does nothing.
    void Unload(const std::string& name);
    // Frees discarded windows; called between events, never inside a handler.
    void collect();

    // Focus and the active child window.
    Control* focused() const { return focused_; }
    void setFocus(Control* c);
    Form* activeForm() const { return active_; }
    void activate(Form& f);
    void formHidden(Form& f);

    // The program's folder (the executable's) and the "current folder" the windows resolve names in.
    std::filesystem::path programFolder;
    std::filesystem::path programFile;
    std::filesystem::path currentFolder;
    std::filesystem::path dataFolder() const { return programFolder / "DataFile"; }
    std::filesystem::path inCurrent(const std::string& name) const { return currentFolder / std::filesystem::u8path(name); }

    SharedState state;
    // The save or delete under way, whose files are written through it (the index too); null between them.
    FileChange* fileChange = nullptr;

    // The printer of the job in progress (after the print dialog), or null.
    Surface* printer() { return printer_.get(); }
    void setPrinter(std::unique_ptr<Surface> p) { printer_ = std::move(p); }
    std::unique_ptr<Surface> takePrinter() { return std::move(printer_); }

    // The program has ended (Exit, the close box): no further event runs.
    bool ended() const { return ended_; }
    void End();

    // A user's action on a control: goes through the same handlers for the GUI and the tests.
    // Each returns false when a user could not do it (a hidden or disabled control).
    bool userClick(Control& c);
    bool userDblClick(Control& c);
    bool userKeyPress(Control& c, int key);  // KeyDown, KeyPress, then the character goes in unless swallowed
    bool userType(Control& c, const std::string& utf8);
    bool userFocus(Control& c);              // as Tab would: GotFocus, no Click
    bool userPick(ListBox& list, int index);
    bool userChoose(ComboBox& combo, int index);
    bool userMenu(MenuItem& m);
    bool userCloseWindow(Form& f);  // the close box; false when the window stays
    bool userScroll(ScrollBar& bar, int value);  // the thumb let go, an arrow or the track: Change when it moved
    bool userActivate(Form& f);     // a click on a shown child window makes it the active one

    // The start of the program.
    void start();
    // Runs a piece of work as one event (windows discarded in it are freed when it ends).
    template <class F> void event(F&& f) {
        ++depth_;
        try {
            f();
        } catch (...) {
            --depth_;
            throw;
        }
        if (--depth_ == 0) collect();
    }

private:
    using Factory = std::function<std::unique_ptr<Form>(App&)>;
    static const std::map<std::string, Factory>& factories();  // src/program/windows.cpp
    template <class T> T& get(const char* name) { return static_cast<T&>(formByName(name)); }

    Platform* platform_;
    UiObserver* observer_ = nullptr;
    UiObserver nullObserver_;
    std::map<std::string, std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    Control* focused_ = nullptr;
    Form* active_ = nullptr;
    std::unique_ptr<Surface> printer_;
    bool ended_ = false;
    int depth_ = 0;
};

}  // namespace mv
