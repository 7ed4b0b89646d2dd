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

namespace mv::fuzz {

inline const std::string kTitle = "T";
inline const std::string kIndexName = kTitle;
inline const std::string kB1Name = "DataFile/T_Beta_b1.text";
inline const std::string kB2Name = "DataFile/T_Beta_b2.text";

// The project as the files carry it: the column's marks, the captions and flags of the slots of
// every marked check, and the rows of the mat checks.
struct ProjectState {
    std::array<int, 8> marks{};
    std::map<std::string, std::vector<std::pair<std::string, int>>> slots;  // window -> (caption, flag)
    std::map<std::string, std::vector<std::vector<Value>>> rows;            // "b1", "b2" -> rows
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
    // Opens each mat check and selects each of its slots: shows the sheet of each stored slab, prints
    // the shown page, saves the slab again (変更, then 保存) and runs the print-all.
    void walkMatChecks();

    // Every window, the preview page and the project's files, for "inf", "nan" and runaway numbers.
    void inspectWindows(const std::string& after);
    void inspectSurface(const RecordingSurface& s, const std::string& what);
    void inspectFiles();

    // A user's click on FORM.CONTROL; false when a user could not click it (hidden or disabled).
    bool click(const std::string& ref);

    // Messages shown since the last open().
    const std::vector<std::string>& messages() const { return messages_; }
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
};

// The program folder for fuzzing: memory when the machine has it, since every save flushes to disk.
std::string FuzzTempBase();

}  // namespace mv::fuzz
