// The conventions of every window in which the user types: how a box behaves when entered, clicked,
// double-clicked and left with Enter; the error and confirmation boxes; the focus after a failed check.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/datafile.h"

namespace mv {

class App;
class RecordTable;

// The error box: OK only, no icon, title "エラーメッセージ".
void ErrorBox(App& app, const std::string& message);
// The confirmations; the answer (kOk, kCancel, kYes, kNo).
int ConfirmBox(App& app, const std::string& message, int style, const std::string& title);

struct FieldOptions {
    std::function<void()> invalidate;  // what a click (and, where the window says so, every key) runs
    std::function<void()> next;        // the field chain's move on Enter; none: Enter is swallowed only
    bool everyKeyInvalidates = false;  // windows in which typing clears the results at once
    bool selectOnClick = true;
};

// GotFocus selects all; Click selects all then invalidates; DblClick selects from the eleventh character;
// Enter is swallowed and moves on.
void FieldBehaviour(TextBox& box, FieldOptions options);

// A number box shows the plain text of its number, and nothing for 0.
std::string BoxText(double x);
// A stored number as its box shows it (BoxText); a text where a number belongs goes back as it stands
// where it is a number as a whole, as a typed one would, and leaves the box empty where it is none:
// never the number the lenient reading makes of its start.
std::string StoredBoxText(const Value& stored);
// A text box restored from a field of a damaged row that held a byte no cp932 text holds shows that byte
// as "？". While a box still holds such a text as it was restored (from any slot's row), the file cannot
// hold what it stands for: a save would write "？" for a byte nobody typed. Typed over, it is the user's.
bool HoldsUnreadText(const std::string& text, const RecordTable& table);
// A row caption without the "＝" that ends it, nor the blank before that: the row as a message names it.
std::string WithoutEquals(std::string caption);

// A move of the field chain: focus, and the whole text selected when it is a text box.
void MoveTo(Control& target);
// After a failed input check: focus on the field with the caret at its start (option buttons and lists
// get the focus only).
void FocusForCorrection(Control& target);
// A failed input check: the message in an error box, then the focus on the field to correct. False, so
// a check can return it.
bool RefuseInput(App& app, const std::string& message, Control& target);

// Every variable, every loaded window and the focus as they stand, to be put back after a trial run of
// the commands (a check tried quietly before a save, say).
class ProgramSnapshot {
public:
    explicit ProgramSnapshot(App& app);
    ~ProgramSnapshot();
    ProgramSnapshot(const ProgramSnapshot&) = delete;
    ProgramSnapshot& operator=(const ProgramSnapshot&) = delete;
    void putBack();

private:
    struct Held;
    App& app_;
    std::unique_ptr<Held> held_;
};

// Runs a trial and then puts everything back as it was before it: only what the trial returns remains of it.
void PutBackAfter(App& app, const std::function<void()>& trial);

}  // namespace mv
