// The project "T" of every check, as the program wrote it, for the tests of damaged files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checks/isolated/Form16.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_slab/Form4.h"
#include "checks/strip/Form10.h"
#include "checks/strip/Form11.h"
#include "platform/files.h"
#include "shared/app.h"
#include "shared/slot_panel.h"
#include "shell/Form19.h"
#include "shell/Form2.h"

namespace mv::test {

// The project "T" as the program wrote it: every check holds elements in slots 1, 2 and 4 (slot 3 empty);
// the strip slabs' first two are copies of one element.
inline const std::filesystem::path kFixture = std::filesystem::path(MORVANE_TEST_FIXTURES) / "every_check";

struct Check {
    const char* tag;
    const char* file;  // in DataFile/
    int fields;
    int markField;
    int slots;
    std::function<SlotPanel&(App&)> panel;
    std::function<void(App&)> choose;  // as a user (or, for the hidden groups, the column's handler)
};

inline const std::vector<Check>& Checks() {
    static const std::vector<Check> checks = {
        {"b1", "T_Beta_b1.text", 53, 2, 6, [](App& a) -> SlotPanel& { return a.form3().slots; },
         [](App& a) { a.userClick(a.form2().opt_b1); }},
        {"b2", "T_Beta_b2.text", 58, 1, 6, [](App& a) -> SlotPanel& { return a.form4().slots; },
         [](App& a) { a.userClick(a.form2().opt_b2); }},
        {"b3", "T_Beta_b3.text", 67, 1, 6, [](App& a) -> SlotPanel& { return a.form8().slots; },
         [](App& a) { a.userClick(a.form2().opt_b3); }},
        {"n1", "T_Nuno_n1.text", 20, 6, 4, [](App& a) -> SlotPanel& { return a.form10().slots; },
         [](App& a) { a.event([&a] { a.form2().opt_n1_Click(); }); }},
        {"n2", "T_Nuno_n2.text", 22, 1, 6, [](App& a) -> SlotPanel& { return a.form11().slots; },
         [](App& a) { a.event([&a] { a.form2().opt_n2_Click(); }); }},
        {"d1", "T_Dokuritu_d1.text", 57, 2, 6, [](App& a) -> SlotPanel& { return a.form16().slots; },
         [](App& a) { a.event([&a] { a.form2().opt_d1_Click(); }); }},
    };
    return checks;
}

// The project "T" opened from the project screen as a user opens it; false where a step fails.
inline bool OpenT(App& app) {
    app.userClick(app.form19().opt2);
    auto& list = app.form19().File1;
    int index = -1;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.items()[static_cast<size_t>(i)] == "T") index = i;
    return app.userPick(list, index) && app.userClick(app.form19().cmd1);
}

// A copy of the fixture in `dir` with the check's data file replaced by `bytes`.
inline std::filesystem::path CopyWithDataFile(const std::filesystem::path& dir, const Check& c, const std::string& bytes) {
    std::filesystem::create_directories(dir);
    std::filesystem::copy(kFixture, dir, std::filesystem::copy_options::recursive);
    std::string error;
    EXPECT_TRUE(WriteFileAtomic(dir / "DataFile" / c.file, bytes, error)) << error;
    return dir;
}

// A copy of the fixture opened as a user opens it, the check chosen: every report of a damaged file
// counted by file, any other message a failure of the test.
struct OpenedProject {
    HeadlessPlatform platform;
    std::map<std::string, int> reports;  // "ファイルの形式が正しくありません。" by file
    std::unique_ptr<App> app;
};
inline std::unique_ptr<OpenedProject> OpenProject(const std::filesystem::path& dir, const Check& c) {
    auto o = std::make_unique<OpenedProject>();
    OpenedProject* raw = o.get();
    o->platform.onMessage = [raw](const std::string& text, int, const std::string&) {
        const std::string head = "ファイルの形式が正しくありません。\n";
        if (text.rfind(head, 0) == 0)
            ++raw->reports[text.substr(head.size())];
        else
            ADD_FAILURE() << "message: " << text;
        return kOk;
    };
    o->app = std::make_unique<App>(o->platform, dir);
    App& app = *o->app;
    app.start();
    EXPECT_TRUE(OpenT(app));
    c.choose(app);
    return o;
}

}  // namespace mv::test
