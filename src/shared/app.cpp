/*
 * Creates windows on demand, tracks the focused control and the active window, and turns a user's
 * action into the handlers it sets off. A user action opens a Busy guard, tests whether the target
 * can be used, moves the focus where that applies, then fires handlers by name, such as the
 * control's name plus "_Click", on its window. Those handlers may unload windows, so Unload only
 * parks a window in graveyard_, and collect frees it once depth_ is back at zero. The last part
 * answers platform requests from replaceable callbacks, without a screen.
 */
#include "shared/app.h"

#include <stdexcept>

#include "platform/files.h"

namespace mv {

namespace {
// Handlers run inside a guard; discarded windows are freed only when the outermost one returns,
// so no handler ever runs on a window that has been freed under it.
class Busy {
public:
    explicit Busy(App& a, int& depth) : app_(a), depth_(depth) { ++depth_; }
    // Guards nest: userDblClick holds one while userClick takes its own, so depth_ goes 1, 2, 1, 0
    // and only the last step collects.
    ~Busy() {
        if (--depth_ == 0) app_.collect();
    }

private:
    App& app_;
    int& depth_;
};

// A letter gives the code of its capital: "a" is 97 - 97 + 65 = 65, the same as "A".
int keyCodeOf(const std::string& ch) {
    if (ch.size() == 1) {
        unsigned char c = static_cast<unsigned char>(ch[0]);
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        return c;
    }
    return 229;  // a character composed by the input method
}

// Decodes one UTF-8 character: bytes E3 81 82 give 0x3000 | 0x40 | 0x02 = 0x3042. An empty string,
// or one too short for its lead byte, gives 0.
int codePoint(const std::string& ch) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(ch.data());
    if (ch.empty()) return 0;
    if (p[0] < 0x80) return p[0];
    if ((p[0] & 0xE0) == 0xC0 && ch.size() >= 2) return ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    if ((p[0] & 0xF0) == 0xE0 && ch.size() >= 3) return ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    if (ch.size() >= 4) return ((p[0] & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    return 0;
}

// The reverse of codePoint, with the byte count chosen by range: 0xE9 is below 0x800 and becomes
// C3 A9.
std::string utf8Of(int cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Bytes of the form 10xxxxxx stay with the byte before them, so a multi-byte character comes out
// as one piece.
std::vector<std::string> splitChars(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}
}  // namespace

// currentFolder copies the member, not the argument, which has been moved from by then; this
// relies on programFolder being declared first in the class.
App::App(Platform& platform, std::filesystem::path folder, std::filesystem::path file)
    : programFolder(std::move(folder)), programFile(std::move(file)), currentFolder(programFolder), platform_(&platform) {}

App::~App() {
    // Dropped before the windows go, so a call to ui() during their destruction reaches
    // nullObserver_.
    observer_ = nullptr;
    focused_ = nullptr;
    active_ = nullptr;
    forms_.clear();
    graveyard_.clear();
}

bool App::knows(const std::string& name) const { return factories().count(name) != 0; }

Form& App::formByName(const std::string& name) {
    auto it = forms_.find(name);
    if (it != forms_.end()) return *it->second;
    auto f = factories().find(name);
    if (f == factories().end()) throw std::runtime_error("no window " + name);
    auto form = f->second(*this);
    Form& ref = *form;
    // Stored before Form_Load runs, so a handler that asks for this window by name gets this one
    // instead of creating another.
    forms_[name] = std::move(form);
    ref.Form_Load();
    return ref;
}

Form* App::loaded(const std::string& name) const {
    auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : it->second.get();
}

std::vector<Form*> App::loadedForms() const {
    std::vector<Form*> out;
    for (auto& [n, f] : forms_) out.push_back(f.get());
    return out;
}

void App::Unload(const std::string& name) {
    auto it = forms_.find(name);
    if (it == forms_.end()) return;
    std::unique_ptr<Form> f = std::move(it->second);
    // Out of the map before Form_Unload, so a nested Unload of the same name finds nothing and
    // returns.
    forms_.erase(it);
    f->Form_Unload();
    // Cleared after the handler, which may itself have moved the focus or activated a window.
    if (focused_ && &focused_->form() == f.get()) focused_ = nullptr;
    if (active_ == f.get()) active_ = nullptr;
    f->visible_ = false;
    f->modal_ = false;
    ui().formDestroyed(*f);
    graveyard_.push_back(std::move(f));
}

void App::collect() {
    if (depth_ > 0) return;
    graveyard_.clear();
}

// Passing null clears the focus without firing LostFocus. A control that is unreachable or of a
// kind that takes no focus leaves the focus where it was.
void App::setFocus(Control* c) {
    if (c == nullptr) {
        focused_ = nullptr;
        ui().focusChanged(nullptr);
        return;
    }
    if (!c->reachable()) return;
    if (c->kind() == ControlKind::Label || c->kind() == ControlKind::Line || c->kind() == ControlKind::Shape ||
        c->kind() == ControlKind::Frame || c->kind() == ControlKind::Menu)
        return;
    if (focused_ == c) return;
    Control* old = focused_;
    // Set before LostFocus fires, so that handler can send the focus elsewhere. If it unloads the
    // new control's window, Unload sets focused_ to null and the test below stops here too.
    focused_ = c;
    if (old) old->form().fire(old->name() + "_LostFocus");
    if (focused_ != c) return;  // the LostFocus handler moved it
    if (&c->form() != active_) activate(c->form());
    ui().focusChanged(c);
    c->form().fire(c->name() + "_GotFocus");
}

void App::activate(Form& f) {
    if (!f.mdiChild && !f.fixedDialog && f.name() == "MDIForm1") return;
    // Together with setting active_ before Form_Activate, this ends a nested call for the same
    // window at once.
    if (active_ == &f) return;
    active_ = &f;
    f.Form_Activate();
}

// Drops the pointers without firing LostFocus, unlike a move through setFocus.
void App::formHidden(Form& f) {
    if (focused_ && &focused_->form() == &f) focused_ = nullptr;
    if (active_ == &f) active_ = nullptr;
}

void App::End() {
    ended_ = true;
    platform_->Quit();
}

void App::start() {
    Busy b(*this, depth_);
    // A file-size limit fails the write that reaches it, with its reason; the window's work goes on.
    FailWritesPastTheSizeLimit();
    mdiForm1();
}

// ---- user actions ----

bool App::userClick(Control& c) {
    Busy b(*this, depth_);
    if (!c.reachable()) return false;
    switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
        setFocus(&c);
        c.form().fire(c.name() + "_Click");
        break;
    // The option and check box cases change the value and fire no _Click from here. A check box
    // goes from 1 to 0 and from any other value to 1; a locked one still takes the focus.
    case ControlKind::OptionButton:
        setFocus(&c);
        static_cast<OptionButton&>(c).setValue(true);
        break;
    case ControlKind::CheckBox: {
        auto& k = static_cast<CheckBox&>(c);
        setFocus(&c);
        if (!k.userLocked) k.setValue(k.Value() == 1 ? 0 : 1);
        break;
    }
    default:
        c.form().fire(c.name() + "_Click");
        break;
    }
    return true;
}

bool App::userDblClick(Control& c) {
    Busy b(*this, depth_);
    // The outer guard keeps a window alive even if its _Click handler unloads it, so the control
    // can still be used for _DblClick.
    if (!userClick(c)) return false;
    c.form().fire(c.name() + "_DblClick");
    return true;
}

bool App::userFocus(Control& c) {
    Busy b(*this, depth_);
    if (!c.reachable()) return false;
    setFocus(&c);
    // False if the control takes no focus or a handler moved the focus on.
    return focused_ == &c;
}

bool App::userKeyPress(Control& c, int key) {
    Busy b(*this, depth_);
    if (!userFocus(c)) return false;
    int code = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    c.form().fireKeyDown(c.name() + "_KeyDown", code, 0);
    // A KeyDown handler that moves the focus ends the key here; the result is still true because
    // the key was delivered.
    if (focused_ != &c) return true;
    c.form().fireKey(c.name() + "_KeyPress", key);
    // key is tested again after the handler: 0 means swallowed, and a changed value is what gets
    // typed.
    if (key == 0) return true;
    if (c.kind() == ControlKind::TextBox) {
        auto& t = static_cast<TextBox&>(c);
        if (key == 8)
            t.backspace();
        else if (key >= 32)
            t.typeChar(utf8Of(key));
    } else if (c.kind() == ControlKind::CommandButton && (key == 13 || key == 32)) {
        c.form().fire(c.name() + "_Click");
    }
    return true;
}

bool App::userType(Control& c, const std::string& text) {
    Busy b(*this, depth_);
    if (!userFocus(c)) return false;
    for (const std::string& ch : splitChars(text)) {
        // Tested before each character and again after KeyDown, so the rest of the text is dropped
        // once the focus leaves. Characters already typed stay.
        if (focused_ != &c) break;
        int code = keyCodeOf(ch);
        c.form().fireKeyDown(c.name() + "_KeyDown", code, 0);
        if (focused_ != &c) break;
        int key = codePoint(ch);
        c.form().fireKey(c.name() + "_KeyPress", key);
        if (key == 0 || c.kind() != ControlKind::TextBox) continue;
        auto& t = static_cast<TextBox&>(c);
        // An unchanged key types the original bytes; one changed from 97 to 65 types "A". Codes
        // below 32 other than 8 insert nothing.
        if (key == 8)
            t.backspace();
        else if (key >= 32)
            t.typeChar(key == codePoint(ch) ? ch : utf8Of(key));
    }
    return true;
}

bool App::userPick(ListBox& list, int index) {
    Busy b(*this, depth_);
    // The range is tested before the focus moves, so a bad index fires no handler.
    if (!list.reachable() || index < 0 || index >= list.ListCount()) return false;
    setFocus(&list);
    list.setListIndex(index);
    return true;
}

bool App::userChoose(ComboBox& combo, int index) {
    Busy b(*this, depth_);
    if (!combo.reachable() || index < 0 || index >= combo.ListCount()) return false;
    setFocus(&combo);
    combo.setListIndex(index);
    return true;
}

bool App::userMenu(MenuItem& m) {
    Busy b(*this, depth_);
    if (!m.Enabled() || !m.Visible()) return false;
    // Only the direct parent is looked at, and only for being enabled; a parent name that finds no
    // control does not block the item.
    if (!m.parentMenu().empty()) {
        Control* parent = m.form().find(m.parentMenu());
        if (parent && !parent->Enabled()) return false;
    }
    m.form().fire(m.name() + "_Click");
    return true;
}

bool App::userCloseWindow(Form& f) {
    Busy b(*this, depth_);
    int cancel = 0;
    f.Form_QueryUnload(cancel, 0);
    if (cancel) return false;
    // Form_QueryUnload may already have unloaded this window, or a new one may hold its name, so
    // the pointer is compared before unloading by name. MDIForm1 stays loaded here although the
    // result is true.
    if (f.name() != "MDIForm1" && loaded(f.name()) == &f) Unload(f.name());
    return true;
}

bool App::userScroll(ScrollBar& bar, int value) {
    Busy b(*this, depth_);
    if (!bar.reachable()) return false;
    bar.setValue(value);
    return true;
}

bool App::userActivate(Form& f) {
    Busy b(*this, depth_);
    // The last test turns away a window that was discarded but not yet freed.
    if (!f.mdiChild || !f.Visible() || loaded(f.name()) != &f) return false;
    activate(f);
    return true;
}

// ---- headless services ----

int HeadlessPlatform::MsgBox(const std::string& text, int style, const std::string& title) {
    // With no callback set, a message box throws, so an unplanned one stops the run instead of
    // getting a made-up answer.
    if (!onMessage) throw std::runtime_error("unexpected message box: " + text);
    return onMessage(text, style, title);
}

void HeadlessPlatform::Beep() {
    ++beeps;
    if (onBeep) onBeep();
}

PrintDialogResult HeadlessPlatform::ShowPrintDialog(std::string& error) {
    if (!onPrintDialog) throw std::runtime_error("unexpected print dialog");
    return onPrintDialog(error);
}

std::unique_ptr<Surface> HeadlessPlatform::StartPrintJob(std::string& error) {
    // Unlike the dialogs, a print job needs no callback: by default it goes to a recording surface
    // and error stays untouched.
    if (makeJob) return makeJob();
    (void)error;
    return std::make_unique<RecordingSurface>(metrics);
}

void HeadlessPlatform::RunModal(Form& form) {
    if (!onModal) throw std::runtime_error("unexpected modal window " + form.name());
    onModal(form);
}

void HeadlessPlatform::Quit() {
    // Set before the callback, which can therefore already read it.
    quit = true;
    if (onQuit) onQuit();
}

}  // namespace mv
