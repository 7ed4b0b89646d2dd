// A data file read damaged is kept, byte for byte as read, by the first write that replaces or removes
// it, in every check: under a name of its own in DataFile that no list shows or reads, never written over
// or removed but by the project delete, which takes it with the project's other files or leaves all.
// And the put-backs of a save, a delete and a project delete that fail are said, naming their files.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "every_check_fixture.h"
#include "failing_calls.h"
#include "platform/files.h"
#include "shared/app.h"
#include "shared/slot_panel.h"
#include "shell/Form19.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

using test::bytesOf;
using test::Check;
using test::Checks;
using test::crlfLines;
using test::kFixture;

std::string crlfFile(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The fixture's data file of the check with its lines ended by LF alone and a comma lost in line `line`
// (0-based), after its mark: every write of the file changes it.
std::vector<std::string> damagedLines(const Check& c, size_t line) {
    std::vector<std::string> lines = crlfLines(bytesOf(kFixture / "DataFile" / c.file));
    size_t at = 0;
    for (int f = 1; f < c.markField + 3; ++f) at = lines[line].find(',', at) + 1;
    lines[line].erase(at - 1, 1);
    return lines;
}
std::string damagedFile(const Check& c, size_t line) {
    std::string out;
    for (const std::string& l : damagedLines(c, line)) out += l + "\n";
    return out;
}

// Every file under the folder with its bytes, by path relative to it.
std::map<std::string, std::string> contentsOf(const fs::path& dir) {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) all[fs::relative(e.path(), dir).string()] = bytesOf(e.path());
    return all;
}

class KeptCopy : public ::testing::Test {
public:
    void SetUp() override {
        std::random_device rd;
        std::error_code ec;
        const fs::path temp = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        base_ = temp / ("mv_kept_copy_" + std::to_string(rd()) + std::to_string(rd()));
    }
    void TearDown() override {
        test::FailNoMore();
        fs::remove_all(base_);
    }
    fs::path Project(const Check& c, const std::string& bytes) { return test::CopyWithDataFile(base_ / std::to_string(++runs_), c, bytes); }
    static std::vector<fs::path> Copies(const fs::path& dir, const Check& c) { return KeptCopiesOf(dir / "DataFile" / c.file); }

    fs::path base_;
    int runs_ = 0;
};

void Click(App& app, Control& control) { ASSERT_TRUE(app.userClick(control)) << control.name(); }

// A delete of the first slot that holds an element.
void DeleteFirst(App& app, const Check& c) {
    c.choose(app);
    SlotPanel& p = c.panel(app);
    for (int k = 1; k <= p.slots(); ++k)
        if (!p.opt_h(k).Caption().empty()) {
            Click(app, p.opt_h(k));
            Click(app, p.cmd_E);
            return;
        }
    ADD_FAILURE() << "no element left";
}

struct Write {
    const char* what;
    std::function<void(App&, const Check&)> run;
};
const std::vector<Write>& Writes() {
    static const std::vector<Write> writes = {
        {"a copy saved into the free slot",
         [](App& a, const Check& c) {
             Click(a, c.panel(a).opt_h(1));
             Click(a, c.panel(a).cmd_H);
         }},
        {"the damaged row deleted",
         [](App& a, const Check& c) {
             Click(a, c.panel(a).opt_h(2));
             Click(a, c.panel(a).cmd_E);
         }},
        {"another element deleted",
         [](App& a, const Check& c) {
             Click(a, c.panel(a).opt_h(4));
             Click(a, c.panel(a).cmd_E);
         }},
        {"a save of another check, which writes the damaged file back",
         [](App& a, const Check& c) {
             const Check& other = &c == &Checks().front() ? Checks().back() : Checks().front();
             other.choose(a);
             Click(a, other.panel(a).opt_h(1));
             Click(a, other.panel(a).cmd_H);
         }},
    };
    return writes;
}

TEST_F(KeptCopy, TheFirstWriteOverADamagedFileKeepsItAsRead) {
    for (const Check& c : Checks()) {
        const std::string asRead = damagedFile(c, 1);
        for (const Write& w : Writes()) {
            SCOPED_TRACE(std::string(c.tag) + ": " + w.what);
            const fs::path dir = Project(c, asRead);
            std::vector<fs::path> copies;
            {
                auto o = test::OpenProject(dir, c);
                EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                w.run(*o->app, c);
                ASSERT_NE(bytesOf(dir / "DataFile" / c.file), asRead) << "the file was not written";
                copies = Copies(dir, c);
                // The file is this instance's own since: its later writes keep nothing more.
                DeleteFirst(*o->app, c);
            }
            EXPECT_EQ(Copies(dir, c), copies);
            ASSERT_EQ(copies.size(), 1u);
            const fs::path kept = copies[0];
            EXPECT_EQ(bytesOf(kept), asRead);
            EXPECT_EQ(kept.parent_path(), dir / "DataFile");
            EXPECT_EQ(kept.filename().string().rfind(std::string(c.file) + ".kept-", 0), 0u) << kept;
            // Silent, and nothing else of the program's is left beside it.
            std::map<std::string, std::string> files = contentsOf(dir);
            for (const auto& [name, bytes] : files) EXPECT_FALSE(IsOwnTemporaryName(fs::path(name).filename().string())) << name;

            // The project list does not show it, and the opening reads the data file alone, reported only
            // where the damaged row still stands in it. A later write leaves it as it is.
            const bool rowStands = bytesOf(dir / "DataFile" / c.file).find(damagedLines(c, 1)[1] + "\r\n") != std::string::npos;
            {
                auto o = test::OpenProject(dir, c);
                App& app = *o->app;
                EXPECT_EQ(o->reports, rowStands ? (std::map<std::string, int>{{c.file, 1}}) : (std::map<std::string, int>{}));
                app.userClick(app.form19().opt2);
                EXPECT_EQ(app.form19().File1.items(), std::vector<std::string>{"T"});
                DeleteFirst(app, c);
            }
            EXPECT_EQ(bytesOf(kept), asRead);
            // Read damaged again by this opening (the row carried as read), the file is kept again as this
            // opening read it.
            EXPECT_EQ(Copies(dir, c).size(), rowStands ? 2u : 1u);

            // Damaged again: the next write keeps a copy of its own, the first staying as it was.
            const std::string again = damagedFile(c, 3);
            std::string error;
            ASSERT_TRUE(WriteFileAtomic(dir / "DataFile" / c.file, again, error)) << error;
            const size_t before = Copies(dir, c).size();
            {
                auto o = test::OpenProject(dir, c);
                DeleteFirst(*o->app, c);
            }
            copies = Copies(dir, c);
            ASSERT_EQ(copies.size(), before + 1);
            EXPECT_EQ(bytesOf(kept), asRead);
            size_t holdAgain = 0;
            for (const fs::path& p : copies) holdAgain += bytesOf(p) == again ? 1 : 0;
            EXPECT_EQ(holdAgain, 1u);
        }
    }
}

// A write that fails and is put back leaves the file as read: no copy is made, and the retry makes it.
TEST_F(KeptCopy, AWritePutBackNeedsNoCopy) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        const std::string asRead = damagedFile(c, 1);
        const fs::path dir = Project(c, asRead);
        auto o = test::OpenProject(dir, c);
        App& app = *o->app;
        std::vector<std::string> messages;
        o->platform.onMessage = [&](const std::string& text, int, const std::string&) {
            messages.push_back(text);
            return kOk;
        };
        Click(app, c.panel(app).opt_h(4));
        const std::map<std::string, std::string> before = contentsOf(dir);
        {
            // The data file is written, the index cannot take its place: the data file is put back.
            test::FailingCalls index(test::Fault{"rename", (dir / ".mv-write-").string(), "", 1, EIO});
            Click(app, c.panel(app).cmd_E);
        }
        EXPECT_EQ(messages, std::vector<std::string>{"ファイルに書き込めません。\nT\n装置の入出力エラーです。"});
        EXPECT_EQ(contentsOf(dir), before);
        EXPECT_TRUE(Copies(dir, c).empty());
        messages.clear();
        Click(app, c.panel(app).cmd_E);
        EXPECT_EQ(messages, std::vector<std::string>{});
        ASSERT_EQ(Copies(dir, c).size(), 1u);
        EXPECT_EQ(bytesOf(Copies(dir, c)[0]), asRead);
    }
}

}  // namespace
}  // namespace mv
