// The element slots every design window carries: the slot options and saved marks, the six commands,
// the check's data file (one comma-separated line per slot) and its block of the project index file.
// The window supplies what differs (its record, its restore and recalculation, its save checks);
// the frame of save, change, delete and select lives here once.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "shared/record_table.h"
#include "shared/slot_rows.h"
#include "shared/state.h"

namespace mv {

class App;

struct SlotPanelSetup {
    int slots = 6;               // N
    std::string suffix;          // "_Beta_b1.text"
    std::string markName;        // the check's saved mark on the column: "chk_b1"
    std::string saveCaption;     // cmd_H
    std::string printCaption = "印　刷";
    int markField = 1;           // the record's field that holds the element's mark
};

// The lines of the file open as file number 1 (the project index or a data file), read one by one.
class LineFile {
public:
    LineFile() = default;
    // damaged: line by line, not read as it was written (LineDamage); none when not given. asRead: line
    // by line, its bytes as they stood in the file (LineDamage::raw). lineEnds: line by line, the CR or LF
    // that ended it alone, or 0 (LineDamage::lineEnds).
    explicit LineFile(std::vector<std::string> lines, std::vector<bool> damaged = {}, std::vector<std::string> asRead = {},
                      std::vector<char> lineEnds = {})
        : lines_(std::move(lines)), damaged_(std::move(damaged)), asRead_(std::move(asRead)), lineEnds_(std::move(lineEnds)) {}
    // Reads the next line; false (and "" given) past the end.
    bool LineInput(App& app, std::string& line);
    bool atEnd() const { return pos_ >= lines_.size(); }
    // The line read last came as it was written.
    bool lastReads() const { return pos_ == 0 || pos_ > damaged_.size() || !damaged_[pos_ - 1]; }
    // The lines not read yet, all at once (reaching the end of them is no short read).
    using Line = RowLine;
    std::vector<Line> Rest();
    // A line was wanted after the last one, or one read was damaged.
    bool shortRead() const { return pastEnd_ || damagedLines_ > 0; }
    bool readPastEnd() const { return pastEnd_; }  // a line was wanted after the last one
    void markDamaged() { ++damagedLines_; }
    int damagedLines() const { return damagedLines_; }  // marked damaged so far

private:
    std::vector<std::string> lines_;
    std::vector<bool> damaged_;
    std::vector<std::string> asRead_;
    std::vector<char> lineEnds_;
    size_t pos_ = 0;
    bool pastEnd_ = false;
    int damagedLines_ = 0;
};

class SlotPanel {
public:
    SlotPanel(Form& form, RecordTable& table, int& currentSlot, SlotPanelSetup setup);

    // The controls, named opt_h1.., chk_h1.. and cmd_H, cmd_I, cmd_C, cmd_E, cmd_P, cmd_P1 on the window.
    OptionButton& opt_h(int k) { return *opts_.at(k - 1); }
    CheckBox& chk_h(int k) { return *chks_.at(k - 1); }
    CommandButton cmd_H, cmd_I, cmd_C, cmd_E, cmd_P, cmd_P1;
    int slots() const { return setup_.slots; }
    const RecordTable& table() const { return table_; }
    const SlotPanelSetup& setup() const { return setup_; }

    // What the window supplies.
    std::function<bool()> saveChecks;        // the save's input checks; false stops the save (message shown)
    std::function<void()> refreshTables;     // material tables refreshed before storing, where the window has any
    std::function<std::string()> elementMark;  // the caption a saved slot takes
    std::function<std::vector<Value>()> storeRow;  // the window as a record (Kakunou step 2)
    std::function<void()> Hiraku;            // restore row CurrentSlot into the window
    std::function<void()> Syoukyo;           // clear the window
    std::function<void()> Hensuu;            // read the (cleared) window into the variables before a delete
    std::function<void()> recalcOnSelect;    // the select's recalculation
    enum class Recalc { AfterTickWhenTicked, BeforeTickAlways };
    Recalc recalcWhen = Recalc::AfterTickWhenTicked;
    std::function<void()> afterStore;        // window-specific step after storing (Form3 hides Form20)
    // A row read from the data file that the check cannot hold as it stands (a bar name of no list):
    // the file is reported as damaged.
    std::function<bool(const std::vector<Value>& row)> rowMalformed;
    // With a stored element restored into the window (Hiraku): true where the check command would refuse
    // one of its values as it stands (a zero it divides by, a negative size, a value beyond any element …),
    // quietly: no message, no focus move. A box left empty is no such value: it is judged as stored.
    std::function<bool()> refusesStoredValues;
    // Withdraws every caption derived from the inputs, as a refused check leaves them.
    std::function<void()> clearDerived;

    // The results a save stores must be the ones its inputs give. Each stage recomputes one command's
    // results from the window as it stands (the boxes, lists and options; quietly: no message, no focus
    // move) and names the record's fields that hold them (1-based); the stages run in order.
    struct ResultStage {
        std::function<bool()> recompute;  // false: the inputs as they stand give no result
        std::vector<int> fields;
        std::string message;              // the window's own "do the check" message
        Control* command = nullptr;       // where the focus goes with it
        std::function<void()> reveal = {};  // brings the command's window into view where another may cover it
    };
    std::vector<ResultStage> resultStages;
    // True when the first `stages` stages (all by default) give again what the window shows; the window
    // then holds the recomputed state (the inputs as they stand). Otherwise the window and the variables
    // are put back as they were, the stage's message is shown with the focus on its command, and false.
    bool ResultsBelongToInputs(size_t stages = static_cast<size_t>(-1));

    // Selected slot (1..N) or 0.
    int selected() const;
    std::string dataFileName() const;  // ProjectTitle + suffix
    bool holdsElement(int k) const;    // slot K's row carries an element's mark
    // Whether slot K's stored element may be judged: its row came whole and its check takes every value it
    // holds. One that may not is restored and printed as it reads, but no result, verdict or note is taken
    // from it. A slot without an element vouches for nothing and is never asked.
    bool Vouches(int k);
    // Slot by slot (1..N; index 0 unused), whether it holds an element that may be judged: what the sheets
    // ask before they recalculate the stored elements.
    std::vector<bool> JudgedSlots();
    // Slot K's row holds nothing at all: no element, and no row carried as read whose mark does not read.
    // Only such a slot is free for a save or for a row placed by its mark.
    // `cleared`: what clearedRow() gives.
    bool holdsNothing(int k, const std::vector<Value>& cleared) const;
    // The row the cleared windows would store.
    std::vector<Value> clearedRow();

    // The check's saved mark on the column.
    CheckBox& mark() const;
    void Hyouji_2();  // mark := 1
    // After a delete: withdraw the mark and remove the file when no slot is saved; false (and said) where
    // the file cannot be removed.
    bool Hyouji_1();
    void MarkUnsaved();  // disables the sheet commands and unticks the selected captioned slot
    void enableAll(bool on);  // the six commands together
    // Where a window puts its panel (twips: left, top, width, height): the six commands in the order
    // save, show, change, delete, print, shown-page print, which also take the faces they wear on every
    // window; and slot K's saved mark and option.
    struct Place {
        int left, top, width, height;
    };
    void placeCommands(const std::array<Place, 6>& commands);
    void placeSlot(int k, Place mark, Place option);

    // Stores the window into row CurrentSlot (an empty row where not fromWindow) and rewrites the whole data
    // file; false when it could not be written (the message is shown and the table row is put back).
    bool Kakunou(bool fromWindow = true);
    // Reads the data file of the open project into the table; false when there is none.
    // A damaged file is read as far as it goes and reported once.
    bool ReadDataFile();
    // At the opening of the project: when the index marks slots of the check as saved but its data file
    // is not there, says so (once per opening) and empties the slots, which hold nothing to show.
    void ReadAsEmptyWhenMissing();
    // The rows of the open LineFile (file number 1) into the table. Each row carries its element's mark:
    // where the rows do not stand in the slots the captions give them, each is placed by its mark, and
    // the file is marked damaged.
    void Yomitori(LineFile& file);
    // Where the project index cannot be trusted to say which slots hold elements: the check's data file
    // (of project `title`) says it, each slot taking the element its row holds under that row's mark,
    // saved. True when the file holds an element.
    bool TakeSlotsFromDataFile(const std::string& title);

    // The check's block of the project index file.
    void Opn(LineFile& file);
    void Sav(std::vector<std::string>& out) const;

    // The commands.
    void Save();    // cmd_H
    void Change();  // cmd_C
    void Delete();  // cmd_E
    void Select(int k);  // opt_hK_Click
    // Selects the first saved slot (or slot 1), enabling or disabling the six commands; focus on it when asked.
    void FirstSavedSlotStep(bool focus);

    App& app() const;

private:
    // What a save or a delete changes before its files are written, so that a write that fails leaves
    // the slot, the column's mark, the row and the data file as they were.
    struct Undo {
        int slot = 0;
        std::string caption;
        int flag = 0;
        std::vector<Value> row;
        int mark = 0;
        std::optional<SharedState::PlacedFile> placed;  // how the file's rows stood in the table
        std::optional<std::string> asRead;  // the line the slot's row was read from, where it came damaged
        // The data file and the index as this instance knew them (by path; none where it had not met one):
        // a change undone leaves them so.
        std::map<std::string, std::optional<SharedState::KnownFile>> known;
    };
    bool filesReplaceable() const;
    // The check's data file stood but could not be read when this instance last met it.
    bool dataFileUnread() const;
    std::string markOf(const std::vector<Value>& row) const;
    // A data file of the open project as lines; clean as ReadKnownLines gives it.
    LineFile dataLines(const std::filesystem::path& file, bool& clean) const;
    // The rows of the lines not read yet; a row not read whole marks the file damaged. Lines that are the
    // pieces of one row broken by a lone CR or LF are that one row, damaged.
    std::vector<ReadRow> readRows(LineFile& file) const;
    // True where the rows stand in their slots. captions: those the index gives, or, where indexWhole is
    // false, those of its lines that read.
    bool PlaceRows(const std::vector<ReadRow>& rows, std::vector<std::string> captions, bool indexWhole);
    // The table into the check's data file, whole; false with the reason when it cannot be written.
    bool writeTable(std::string& err);
    Undo remember(int k) const;
    void restore(const Undo& undo);
    // After a failed save or delete: slot K chosen again and the window's own select run on it, without
    // reading the file that just failed; its saved mark as it stood before.
    void chooseAgain(int k, int flag);

    Form& form_;
    RecordTable& table_;
    int& current_;
    SlotPanelSetup setup_;
    std::vector<std::unique_ptr<OptionButton>> opts_;
    std::vector<std::unique_ptr<CheckBox>> chks_;
    // A failed save or delete is putting the window back from the rows this instance holds: the file
    // that just failed is not read again.
    bool puttingBack_ = false;
    bool checkingSave_ = false;  // the save's checks run: what a refusal's focus clears is no change of the user's
    // During a save or delete: the change of the data file and the index, whole or not at all.
    std::optional<FileChange> change_;
    // The data file and the index of the check, as the change names them.
    std::vector<std::filesystem::path> changedFiles() const;
    // The data file as read damaged, where no write of this instance has replaced it since: what its first
    // replacement or removal keeps for good.
    std::optional<std::string> bytesToKeep() const;
    // Before a save or delete touches anything: the data file read damaged is kept as read, and the change
    // begins. False where it cannot (said).
    bool beginChange();
    // A save or delete stands whole: its change commits. False where it cannot (said): it is then undone.
    bool settle();
    // The check's block as the project index gave it (Opn): what the index keeps of the slots while the
    // data file cannot be read.
    struct IndexBlock {
        std::vector<std::string> captions;
        std::vector<int> flags;
        std::vector<bool> captionReads;  // the caption's line came as it was written
    };
    std::optional<IndexBlock> indexGave_;
};

// Shown when a file cannot be written, read or has the wrong form.
void ShowWriteError(App& app, const std::string& fileName, const std::string& reason);
// Files a failed change could not put back in their places, each named; the system's reason where given.
void ShowPutBackError(App& app, const std::vector<std::string>& fileNames, const std::string& reason = {});
// Files a change could not put back, by path: named, with the reason.
void ShowPutBackError(App& app, const FilesNotPutBack& left);
// Undoes again what earlier changes of the program left undone; where one naming any of `files` still
// stands, it says which files could not be put back and why, and the answer is false: no change of them.
bool EarlierChangesUndone(App& app, const std::vector<std::filesystem::path>& files);
void ShowFormatError(App& app, const std::string& fileName);
// A data file that the index says holds saved elements is not there; reported once per opening, like
// a damaged one.
void ShowMissingError(App& app, const std::string& fileName);
// A file of the open project stands but cannot be read (this user may not read it, or the system fails
// the read): reported once per opening with the system's reason, never as damaged.
void ShowReadError(App& app, const std::string& fileName, const std::string& reason);

// What this instance knows of a file of the open project: it takes the file as it is on disk now (just
// after this instance wrote or removed it).
void KnowFile(App& app, const std::filesystem::path& file);
// True when a file this instance knows of the open project stands otherwise on disk now.
bool KnownFilesChanged(App& app);
// Reads a file of the open project as lines (DecodeCp932Lines) and knows it as read; false when it could
// not be read or is not clean.
// damage as DecodeCp932Lines gives it.
bool ReadKnownLines(App& app, const std::filesystem::path& file, std::vector<std::string>& lines, LineDamage* damage = nullptr);
// The file as this instance last met it, where it stood then but could not be read; null otherwise.
const SharedState::KnownFile* KnownUnreadable(App& app, const std::filesystem::path& file);
// True when the file is still as this instance last read or wrote it (or it has not met the file in
// this opening of the project). Otherwise another instance has changed it: the message names the file
// and the answer is false.
bool FileAsKnown(App& app, const std::filesystem::path& file, const std::string& fileName);
// True when a file this instance read or wrote has been changed or removed on disk since (by another
// instance): said once for each change found, naming the file, and remembered, so that nothing of the
// project is written until it is opened again.
bool ChangedElsewhere(App& app, const std::filesystem::path& file, const std::string& fileName);

}  // namespace mv
