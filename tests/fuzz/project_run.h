// A project "T" written into a fresh program folder, reopened through the project screen and walked as
// a user would, with the oracles checked on every window, sheet and file on the way.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/oracles.h"
#include "harness/headless.h"
#include "platform/datafile.h"
#include "shared/slot_panel.h"

namespace mv::fuzz {

inline const std::string kTitle = "T";
inline const std::string kIndexName = kTitle;

// A check that keeps a data file: its mark on the column, the window holding its slots, how the check
// is chosen (a user's click on the column, or for the hidden groups its handler, as the scenarios do).
struct CheckWindow {
    int mark;             // index into the column's marks
    std::string tag;      // "b1" .. "d1"
    std::string form;     // the window with the slot panel
    std::string chooser;  // "Form2.opt_b1" clicked, or "Form2.opt_n1_Click" called
    bool clicked;
    std::string dataName;  // "DataFile/T_Beta_b1.text"
    int slots;
    int fields;     // of each row
    int markField;  // the field (1-based) of a row that holds the element's mark, its slot's caption
};
// The six checks b1, b2, b3, n1, n2, d1, in the order of their blocks in the index.
const std::vector<CheckWindow>& Checks();
// The file's name without its folder, as the reports name it.
std::string ShortName(const std::string& name);

// The project as the files carry it: the column's marks, the captions and flags of the slots of
// every marked check, and the rows of every marked check.
struct ProjectState {
    std::array<int, 8> marks{};
    std::map<std::string, std::vector<std::pair<std::string, int>>> slots;  // window -> (caption, flag)
    std::map<std::string, std::vector<std::vector<Value>>> rows;            // "b1" .. "d1" -> rows
    std::map<std::string, std::vector<bool>> carried;                       // "b1" .. "d1" -> rows carried as read
    // What the windows show: which rows are carried as read is no part of it.
    bool operator==(const ProjectState& o) const { return marks == o.marks && slots == o.slots && rows == o.rows; }
    // The rows of a check that name no element left out, those carried as read and those whose mark is empty:
    // which of them stands in which slot cannot be told again from a data file that no write changed, read
    // against the index a write left (the captions, the ticks and every element read whole still can).
    ProjectState withoutRowsNamingNoElement(const std::string& tag, int markField) const;
    // Without what the windows show of one check: its slots and its rows.
    ProjectState withoutCheck(const std::string& form, const std::string& tag) const;
    std::string difference(const ProjectState& other) const;
};

// An element row of a check's data file as the program decodes it: a line read as it was written
// (LineDamage: no byte replaced or dropped, no line break inside it, its line end there; not the line
// behind a byte-order mark) that decodes into exactly the check's fields with no fault of its own (no
// bar name of no list), and that holds a mark.
struct ElementRow {
    std::vector<Value> values;
    std::string mark;
    int line;  // 1-based
};
// MALFORMED is the check's own test of a row it cannot hold as it stands (a bar name of no list).
std::vector<ElementRow> ElementRowsReadWhole(const CheckWindow& c, std::string_view bytes,
                                             const std::function<bool(const std::vector<Value>&)>& malformed);

// A line of a file as the program's reader takes it (DecodeCp932Lines), beside the bytes it was written as.
struct FileLine {
    std::string bytes;  // between its line ends, as the reader finds them (a byte-order mark left out)
    std::string text;   // as the reader decodes it
    bool damaged;       // not read as it was written (LineDamage)
    std::string end = {};  // the line end after it: CR LF, a lone CR or LF, or none at the end of the file
};
std::vector<FileLine> FileLines(std::string_view bytes);
// Whether a line holds anything beyond empty fields: a field holding more than blanks and quotes, a
// number 0 or #FALSE# (what an emptied box is stored as), once the bytes no cp932 text holds (control
// bytes, 0x80, 0xA0, 0xFD to 0xFF, a lead byte without its trail) are left out.
bool HoldsAnything(const FileLine& line);
// The verdict a text states, or "": "∴O.K", "∴NG" or "とする" anywhere, or "O.K", "OK" or "NG" with no
// ASCII letter or digit either side.
std::string VerdictIn(std::string_view text);
// Whether a line of check C's data file reads whole: read as written, it decodes into exactly the check's
// fields with no fault that MALFORMED (the check's own test, where it can be reached) finds. VALUES takes
// what the line decodes into, whole or not.
bool ReadsWhole(const CheckWindow& c, const FileLine& line, const std::function<bool(const std::vector<Value>&)>& malformed,
                std::vector<Value>* values = nullptr);
// What a line read damaged may be written back as where it is carried as it was read: the bytes it was
// written as, or those without a line end that stood inside a quoted text (the reader drops it, and a
// written line holds none); or, where no NUL stood in it, the text the reader made of it (a byte no cp932
// file holds read as "？").
std::vector<std::string> CarriedForms(const FileLine& line);

class ProjectRun {
public:
    // The files of the program folder (name -> bytes) before the program starts.
    explicit ProjectRun(const std::map<std::string, std::string>& files);

    // Starts the program (or goes back to the project screen) and opens "T" as 既計算建物の再計算 and
    // 計　算; the reports of damaged files are counted from here.
    void open();
    // The state right now.
    ProjectState state();
    // Writes the index as the saves of every check do; false (reported) when it could not.
    bool saveIndex();
    // Opens each check, saves a copy of its first saved element and deletes the copy, then selects
    // each of its slots: shows the sheet of each stored element, prints the shown page, saves the
    // element again (変更, then 保存) and runs the print-all.
    void walkChecks();
    // Chooses the check as a user would (or through its handler); false when it could not be chosen.
    bool choose(const CheckWindow& c);
    // 表示 on the check's selected slot: the windows and the preview page inspected, the preview closed.
    void preview(const CheckWindow& c, const std::string& what);
    // 変更, then 保存 on the check's selected slot; an element that was stored is remembered for
    // recheckSaved().
    void saveSelected(const CheckWindow& c);
    // 保存 on the check's first saved element without 変更, which stores a copy of it in the first
    // unsaved slot: that slot, or 0 when nothing was stored.
    int saveCopy(const CheckWindow& c);
    // 削除 on slot K of the check.
    void deleteSlot(const CheckWindow& c, int k);
    // Every element this run saved, chosen again after the project was reopened: its recalculation
    // accepts it without a word, it shows what was stored, and its own save takes it again unchanged.
    void recheckSaved();
    SlotPanel& panel(const CheckWindow& c);
    const RecordTable& table(const CheckWindow& c);
    // Whether this run stored an element of check TAG in SLOT.
    // The check's data file holds what the run gave it: no write touched it.
    bool asGiven(const CheckWindow& c);
    bool stored(const std::string& tag, int slot) const {
        auto it = saved_.find(tag);
        return it != saved_.end() && it->second.count(slot) != 0;
    }

    // After the project was saved and opened again: the index the program wrote is not reported, and a
    // data file is reported only where it carries a row read damaged from the file the run began with.
    void requireOwnFilesUnreported();
    // No slot of a check whose window is loaded stands ticked without a caption or over a row that holds
    // no element.
    void requireNoTickOverNothing(const std::string& after);

    // Where the check's selected slot holds a row read damaged: no result caption of its windows holds
    // anything.
    void requireNothingJudged(const CheckWindow& c, const std::string& after);
    // A sheet of the check's selected slot alone (its preview or shown page): where that slot holds a row
    // read damaged, no text of it states a verdict that its own inputs do not hold.
    void requireNoVerdictOnSheet(const CheckWindow& c, const RecordingSurface& s, const std::string& what);
    // No slot of a check whose window is loaded holds, under a caption, a piece of a split row of its data
    // file as the run gave it.
    void requireNoCaptionFromAPiece(const std::string& after);

    // How the slots stand against the index the project was opened with and the copies its data files
    // held whole: no caption from the mark of a row read damaged where the index gives the slot one, every
    // copy of an element in a slot under a caption, and every caption the index gives over a row that
    // holds anything still there, ticked.
    void requirePlacementKept(const std::string& after);

    // Every window, the preview page and the project's files, for "inf", "nan" and runaway numbers.
    void inspectWindows(const std::string& after);
    void inspectSurface(const RecordingSurface& s, const std::string& what);
    void inspectFiles();

    // A user's click on FORM.CONTROL; false when a user could not click it (hidden or disabled).
    bool click(const std::string& ref);

    // Messages shown since the last open().
    const std::vector<std::string>& messages() const { return messages_; }
    // The reports of a damaged or missing file (named without its folder) since the last open().
    int formatReports(const std::string& fileName) const;
    bool writeFailed() const { return writeFailed_; }
    test::HeadlessProgram& program() { return program_; }
    const Echoes& echoes() const { return echoes_; }

private:
    // The element rows a check's data file holds whole before a save or a delete, which every save and
    // delete must leave in it: all but the row of the one slot it may replace, where the user changed
    // the element and saved it, or deleted it.
    struct RowsBefore {
        std::vector<ElementRow> rows;
        std::vector<std::string> captions;  // of the slots, as the window shows them
        std::vector<std::vector<Value>> held;  // the rows the slots hold, as the program placed them
        bool replaces = false;
        std::vector<Value> replaced;  // the row the program held in that slot
        int room = 0;                 // slots for the rows read whole, the slot replaced not counted
    };
    RowsBefore rowsBefore(const CheckWindow& c, int replacedSlot);
    // 保存 on the check's window, held to the rows of its data file; REPLACEDSLOT is the slot changed by
    // 変更 just before, which the save goes into (0 for none). False when it could not be clicked.
    bool clickSave(const CheckWindow& c, int replacedSlot, const std::string& action);
    void requireRowsKept(const CheckWindow& c, const RowsBefore& before, const std::string& action);
    // Every data file and the slots that hold its rows, before a write, which must carry each row read
    // damaged that a slot still holds, byte for byte.
    struct DataFileBefore {
        bool present = false;
        std::string bytes;
        bool panel = false;  // the check's window is loaded: its slots can be told
        std::vector<std::string> captions;
        std::vector<std::vector<Value>> held;
        std::vector<std::optional<std::string>> asRead;  // the line each slot's row was read from, where damaged
    };
    std::vector<DataFileBefore> dataFilesBefore();
    // Every line holding anything beyond empty fields that a data file held before a write, and that no
    // element row read whole stands for, is still in it after: but for the row of the slot CHANGED's
    // REPLACEDSLOT the user saved into or deleted, a repeat of a row placed, a damaged row left out of
    // slots that every one hold a row, and a row without a mark in no slot below the last slot.
    void requireContentKept(const std::vector<DataFileBefore>& before, const CheckWindow* changed, int replacedSlot,
                            const std::string& action);
    // 印刷 on check C's window, the print-all of the checks it prints with, held to this: no verdict is
    // drawn while the element it belongs to (the check's current slot as its sheet is drawn) holds a row
    // read damaged. False when it could not be clicked.
    bool requireNoVerdictInPrintAll(const CheckWindow& c);
    // The texts the check's windows show for the element just chosen, kept by slot.
    void noteShownInputs(const CheckWindow& c);
    // The pieces of the split rows of check C's file as the run gave it: the forms each may be carried as,
    // and the rows of those that hold a mark as the reader takes them.
    struct Pieces {
        std::set<std::string> forms;
        std::vector<std::vector<Value>> rows;
    };
    const Pieces& givenPieces(const CheckWindow& c);
    // Whether a verdict on a sheet of slot K of check C may be what its inputs hold: the texts its windows
    // showed when it was chosen, its mark and its first field.
    bool echoedVerdict(const CheckWindow& c, int k, const std::string& verdict);
    // CHANGED is the check whose slot REPLACEDSLOT the action saved into or deleted (none: null).
    void requireCarriedAsRead(const std::vector<DataFileBefore>& before, const CheckWindow* changed, int replacedSlot,
                              const std::string& action);
    // The check's test of a row it cannot hold, where its window is loaded.
    std::function<bool(const std::vector<Value>&)> malformedTest(const CheckWindow& c);

    // The files of the project (the index and every data file) before a write: present or not, and bytes.
    struct FilesBefore {
        std::map<std::string, std::optional<std::string>> bytes;  // by name; none where the file is not there
        std::map<std::string, size_t> keptCopies;                  // data file -> its kept copies
    };
    FilesBefore filesBefore();
    // After a write: what the write changed held to the oracles of writes. CHANGED is the check whose
    // window wrote (none: the project's save), REPLACEDSLOT the slot it saved into or deleted (0: none).
    void requireWriteKept(const FilesBefore& before, const std::vector<DataFileBefore>& rows, const CheckWindow* changed,
                          int replacedSlot, const std::string& action);
    // The user saves into slot K of check C, or deletes it: what it held is the user's to change.
    void release(const CheckWindow& c, int k);

    // What the index gives the slots as the project is opened, line for line.
    struct IndexGives {
        bool whole = false;                // every line read as written, flags and blocks where they belong
        std::set<std::string> lines;       // every line that read as written
        std::map<std::string, std::vector<std::optional<std::string>>> captions;  // tag -> slot's caption, where its line reads
        std::map<std::string, std::vector<int>> ticks;  // tag -> slot's saved flag: 1, 0, or -1 where its line does not read
    };
    IndexGives indexGives_;
    // Copies of one element (rows read whole, alike) in a data file as the project was opened, and how many
    // of them must stand: per check, computed once its window is loaded.
    struct Copies {
        std::vector<Value> values;
        int needed = 0;
    };
    std::map<std::string, std::vector<Copies>> copies_;
    std::map<std::string, std::string> openedWith_;  // data file -> its bytes as the project was opened
    std::map<std::string, std::set<int>> released_;  // tag -> the slots the user saved into or deleted since
    int openings_ = 0;
    std::vector<Copies>& copiesOf(const CheckWindow& c);
    // Before the project is opened: what the index gives, and the data files as they stand.
    void noteOpening();
    // At an opening after the first: a data file whose last row lacks its line end after a number is
    // reported.
    void requireOpenLastRowsReported();

    int onMessage(const std::string& text, int style);
    void onModal(Form& f);
    void checkReports(const std::string& when);

    test::HeadlessProgram program_;
    RemovedAtFinding tidy_;
    std::map<std::string, std::string> given_;  // the files the run began with
    Echoes echoes_;
    std::vector<std::string> messages_;
    bool writeFailed_ = false;
    std::string action_;
    bool givenQuestionMark_ = false;  // a file the run began with holds a "？"
    std::map<std::string, std::map<int, std::vector<Value>>> saved_;  // tag -> slot -> the stored row
    std::map<std::string, std::map<int, std::string>> savedFrom_;      // how the slot stood when it was chosen
    std::map<std::string, std::map<int, std::string>> shownInputs_;    // tag -> slot -> the boxes' texts when chosen
    std::map<std::string, Pieces> givenPieces_;                        // tag -> the pieces of its file as given
};

// The program folder for fuzzing: memory when the machine has it, since every save flushes to disk.
std::string FuzzTempBase();

}  // namespace mv::fuzz
