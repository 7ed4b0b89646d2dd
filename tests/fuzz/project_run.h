// A project "T" written into a fresh program folder, reopened through the project screen and walked as
// a user would, with the oracles checked on every window, sheet and file on the way.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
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
    int fields;  // of each row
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
    bool operator==(const ProjectState&) const = default;
    std::string difference(const ProjectState& other) const;
};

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
    // Opens each check and selects each of its slots: shows the sheet of each stored element, prints
    // the shown page, saves the element again (変更, then 保存) and runs the print-all.
    void walkChecks();
    // Chooses the check as a user would (or through its handler); false when it could not be chosen.
    bool choose(const CheckWindow& c);
    // 表示 on the check's selected slot: the windows and the preview page inspected, the preview closed.
    void preview(const CheckWindow& c, const std::string& what);
    // 変更, then 保存 on the check's selected slot; an element that was stored is remembered for
    // recheckSaved().
    void saveSelected(const CheckWindow& c);
    // Every element this run saved, chosen again after the project was reopened: its recalculation
    // accepts it without a word, it shows what was stored, and its own save takes it again unchanged.
    void recheckSaved();
    SlotPanel& panel(const CheckWindow& c);
    // Whether this run stored an element of check TAG in SLOT.
    bool stored(const std::string& tag, int slot) const {
        auto it = saved_.find(tag);
        return it != saved_.end() && it->second.count(slot) != 0;
    }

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
    int onMessage(const std::string& text, int style);
    void onModal(Form& f);
    void checkReports(const std::string& when);

    test::HeadlessProgram program_;
    RemovedAtFinding tidy_;
    Echoes echoes_;
    std::vector<std::string> messages_;
    bool writeFailed_ = false;
    std::string action_;
    std::map<std::string, std::map<int, std::vector<Value>>> saved_;  // tag -> slot -> the stored row
    std::map<std::string, std::map<int, std::string>> savedFrom_;      // how the slot stood when it was chosen
};

// The program folder for fuzzing: memory when the machine has it, since every save flushes to disk.
std::string FuzzTempBase();

}  // namespace mv::fuzz
