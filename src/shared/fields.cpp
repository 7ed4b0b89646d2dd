/*
 * Gives text boxes their shared event handlers, turns stored values into box text, reports errors
 * and moves the focus. The handlers are registered on the box's form under the box's name plus an
 * event suffix, and reach the window through the functions in the options. A snapshot holds the
 * variables, the loaded windows and the focus while a trial runs; putting them back takes an
 * explicit call, since the destructor restores nothing.
 */
#include "shared/fields.h"

#include "platform/cp932.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/record_table.h"

namespace mv {

namespace {
// Characters, not bytes: selections count characters.
int CharCount(const std::string& s) {
    int n = 0;
    // In UTF-8 a continuation byte has the form 10xxxxxx, so counting the other bytes counts
    // characters: "幅12" is five bytes but gives 3.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void ErrorBox(App& app, const std::string& message) { app.platform().MsgBox(message, 256, "エラーメッセージ"); }

int ConfirmBox(App& app, const std::string& message, int style, const std::string& title) {
    return app.platform().MsgBox(message, style, title);
}

void FieldBehaviour(TextBox& box, FieldOptions o) {
    Form& f = box.form();
    // The handlers run after this call has returned, so they hold the box by pointer: it must
    // exist for as long as they can fire.
    TextBox* b = &box;
    const std::string& n = box.name();
    f.on(n + "_GotFocus", [b] { b->selectAll(); });
    f.on(n + "_Click", [b, o] {
        if (o.selectOnClick) b->selectAll();
        if (o.invalidate) o.invalidate();
    });
    f.on(n + "_DblClick", [b] {
        b->setSelStart(10);
        b->setSelLength(CharCount(b->Text()));
    });
    f.onKey(n + "_KeyPress", [o](int& key) {
        if (key == 13) {
            key = 0;
            // Results are invalidated before the move, so the next field is entered with them
            // already cleared.
            if (o.everyKeyInvalidates && o.invalidate) o.invalidate();
            if (o.next) o.next();
            return;
        }
        if (o.everyKeyInvalidates && o.invalidate) o.invalidate();
    });
}

std::string BoxText(double x) { return x == 0 ? std::string() : NumberToText(x); }

std::string WithoutEquals(std::string caption) {
    const std::string eq = "＝";
    // The sign takes several bytes in UTF-8, so it is compared and cut as a whole: "幅 ＝" becomes
    // "幅". Blanks at the end go even where no sign stands.
    if (caption.size() >= eq.size() && caption.compare(caption.size() - eq.size(), eq.size(), eq) == 0)
        caption.erase(caption.size() - eq.size());
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    return caption;
}

void MoveTo(Control& target) {
    target.SetFocus();
    // The focus may not have landed on the target, so it is checked before the text is selected.
    if (target.kind() == ControlKind::TextBox && target.hasFocus()) static_cast<TextBox&>(target).selectAll();
}

void FocusForCorrection(Control& target) {
    target.SetFocus();
    if (target.kind() == ControlKind::TextBox) static_cast<TextBox&>(target).setSelStart(0);
}

bool RefuseInput(App& app, const std::string& message, Control& target) {
    ErrorBox(app, message);
    FocusForCorrection(target);
    return false;
}

std::string StoredBoxText(const Value& stored) {
    // The text "400" comes back unchanged, while "12abc", a blank text and the number 0 all give
    // an empty box.
    if (NumberTextUnread(stored) || (stored.kind == Value::Kind::Text && IsBlankText(stored.text))) return "";
    return stored.kind == Value::Kind::Text ? stored.text : BoxText(stored.toNumber());
}

struct ProgramSnapshot::Held {
    SharedState state;
    // The forms are held by plain pointer, so those loaded at the snapshot must still exist when
    // it is put back.
    std::vector<std::pair<Form*, Form::ShownState>> windows;
    Control* focus = nullptr;
};

ProgramSnapshot::ProgramSnapshot(App& app) : app_(app), held_(std::make_unique<Held>()) {
    held_->state = app.state.deepCopy();
    for (Form* f : app.loadedForms()) held_->windows.emplace_back(f, f->captureState());
    held_->focus = app.focused();
}

// Defined here, where Held is a complete type, as unique_ptr needs in order to delete it.
ProgramSnapshot::~ProgramSnapshot() = default;

void ProgramSnapshot::putBack() {
    app_.state.restoreFrom(held_->state);
    for (auto& [f, shown] : held_->windows) f->restoreState(shown);
    // The focus comes last, after the windows are restored, and is left alone if it has not moved.
    if (app_.focused() != held_->focus) app_.setFocus(held_->focus);
}

void PutBackAfter(App& app, const std::function<void()>& trial) {
    ProgramSnapshot before(app);
    trial();
    before.putBack();
}

bool HoldsUnreadText(const std::string& text, const RecordTable& table) {
    if (text.find("？") == std::string::npos) return false;
    for (int k = 1; k <= table.slots(); ++k) {
        const std::string* line = table.asRead(k);
        if (!line) continue;
        // The row's items as the file held them: an item whose bytes are no cp932 text read as "？".
        const std::vector<std::string_view> items = SplitFields(*line);
        for (size_t i = 0; i < items.size(); ++i) {
            std::string decoded;
            // An item that decodes and can be encoded again was read faithfully, so a "？" in it is
            // genuine.
            if (Cp932ToUtf8(items[i], decoded) && Cp932CanHold(decoded)) continue;
            // Items count from 0 and fields from 1, so items[2] is compared with field 3.
            if (table.at(static_cast<int>(i) + 1, k).toText() == text) return true;
        }
    }
    return false;
}

}  // namespace mv
