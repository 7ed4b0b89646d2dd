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

// Every file but the kept copies, by path relative to the folder.
std::map<std::string, std::string> withoutCopies(const fs::path& dir) {
    std::map<std::string, std::string> all = contentsOf(dir);
    std::erase_if(all, [](const auto& f) { return f.first.find(".kept-") != std::string::npos; });
    return all;
}

// The copy is made before the change touches the file, from the bytes as read: a change that fails and is
// undone leaves the file as read and the copy holding it, and its retry keeps no second copy; where even
// the undo failed, the retry undoes it first, and the copy still holds the bytes as read, not the failed
// attempt's.
TEST_F(KeptCopy, TheCopyHoldsTheBytesAsReadWhateverTheChangeMeets) {
    struct Case {
        const char* what;
        std::vector<test::Fault> faults;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {"the index cannot take its place", {{"rename", "/.mv-write-", "", 1, EIO}}, {"ファイルに書き込めません。\nT\n装置の入出力エラーです。"}},
        {"nor can the files kept aside go back",
         {{"rename", "/.mv-write-", "", 1, EIO}, {"rename", ".mv-change-", "", -1, EIO}},
         {"ファイルに書き込めません。\nT\n装置の入出力エラーです。", "ファイルを元に戻せません。\n{file}\n装置の入出力エラーです。"}},
    };
    for (const Check& c : Checks()) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.tag) + ": " + k.what);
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
            // The data file is written, the index (in the program's folder) cannot take its place.
            for (test::Fault f : k.faults) {
                if (f.fromHas == "/.mv-write-") f.fromHas = (dir / ".mv-write-").string();
                test::FailCalls(f);
            }
            Click(app, c.panel(app).cmd_E);
            test::FailNoMore();
            std::vector<std::string> said = k.said;
            for (std::string& m : said) {
                if (const size_t at = m.find("{file}"); at != std::string::npos) m.replace(at, 6, c.file);
            }
            EXPECT_EQ(messages, said);
            ASSERT_EQ(Copies(dir, c).size(), 1u);
            EXPECT_EQ(bytesOf(Copies(dir, c)[0]), asRead);
            if (said.size() == 1) {
                EXPECT_EQ(withoutCopies(dir), before);
            }
            messages.clear();
            Click(app, c.panel(app).cmd_E);
            EXPECT_EQ(messages, std::vector<std::string>{});
            ASSERT_EQ(Copies(dir, c).size(), 1u);
            EXPECT_EQ(bytesOf(Copies(dir, c)[0]), asRead);
            EXPECT_NE(bytesOf(dir / "DataFile" / c.file), asRead);
            for (const auto& [name, bytes] : contentsOf(dir)) EXPECT_NE(fs::path(name).filename().string()[0], '.') << name;
        }
    }
}

// The opened project with every message recorded and answered as a user would (Yes to the delete).
struct Session : test::RecordingSession {
    using RecordingSession::RecordingSession;
    // The project delete of the start screen.
    void DeleteProject() {
        ASSERT_TRUE(app->userClick(app->form19().opt3));
        auto& list = app->form19().File1;
        ASSERT_EQ(list.ListCount(), 1);
        ASSERT_TRUE(app->userPick(list, 0));
    }
};

// The project delete takes the kept copies with the project's other files, all or none: where one cannot
// go and those moved aside cannot go back either, it names each, and the next start puts them back.
TEST_F(KeptCopy, TheProjectDeleteTakesTheKeptCopiesOrLeavesAll) {
    const Check& c = Checks().front();
    const fs::path dir = Project(c, damagedFile(c, 1));
    {
        auto o = test::OpenProject(dir, c);
        DeleteFirst(*o->app, c);
    }
    ASSERT_EQ(Copies(dir, c).size(), 1u);
    const std::string copy = Copies(dir, c)[0].filename().string();
    const std::map<std::string, std::string> before = contentsOf(dir);
    struct Case {
        const char* what;
        std::vector<test::Fault> faults;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {"the index cannot go",
         {{"rename", "", "/T", -1, EIO}},
         {"削除しますか？", "ファイルを削除できません。\nT\n装置の入出力エラーです。"}},
        {"the index cannot go, nor the files moved before it go back",
         {{"rename", "", "/T", -1, EIO}, {"rename", ".mv-change-", "", -1, EIO}},
         {"削除しますか？", "ファイルを削除できません。\nT\n装置の入出力エラーです。",
          "ファイルを元に戻せません。\n" + std::string(c.file) + "\n" + copy + "\nT_Beta_b2.text\nT_Beta_b3.text\nT_Nuno_n1.text\n"
          "T_Nuno_n2.text\nT_Dokuritu_d1.text\n装置の入出力エラーです。"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        {
            Session s(dir);
            for (const test::Fault& f : k.faults) test::FailCalls(f);
            s.DeleteProject();
            test::FailNoMore();
            EXPECT_EQ(s.messages, k.said);
        }
        // The next start puts back what stands under a temporary name.
        Session next(dir);
        EXPECT_EQ(next.messages, std::vector<std::string>{});
        EXPECT_EQ(contentsOf(dir), before);
    }
    Session s(dir);
    s.DeleteProject();
    EXPECT_EQ(s.messages, std::vector<std::string>{"削除しますか？"});
    EXPECT_EQ(contentsOf(dir), (std::map<std::string, std::string>{}));
}

// A project index read damaged is kept as read, beside it, before its first replacement, and only then.
TEST_F(KeptCopy, AnIndexReadDamagedIsKeptAsReadAtItsFirstReplacement) {
    const Check& c = Checks().front();
    const fs::path dir = Project(c, test::bytesOf(test::kFixture / "DataFile" / c.file));
    const std::string damaged = test::bytesOf(dir / "T") + "\r\n";
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(dir / "T", damaged, error)) << error;
    auto o = test::OpenProject(dir, c);
    EXPECT_EQ(o->reports["T"], 1);
    ASSERT_EQ(KeptCopiesOf(dir / "T").size(), 0u);
    for (int save = 0; save < 2; ++save) {
        Click(*o->app, c.panel(*o->app).opt_h(1));
        Click(*o->app, c.panel(*o->app).cmd_H);
        const std::vector<fs::path> copies = KeptCopiesOf(dir / "T");
        ASSERT_EQ(copies.size(), 1u) << "save " << save;
        EXPECT_EQ(test::bytesOf(copies[0]), damaged);
        EXPECT_NE(test::bytesOf(dir / "T"), damaged);
    }
}

// A save where links fail keeps the data file by renaming it aside; where the new file cannot take its
// place and the old one cannot go back, both are said, the file named, and the next start puts it back.
TEST_F(KeptCopy, ASaveWhoseFileCannotGoBackSaysSoAndTheNextStartPutsItBack) {
    const Check& c = Checks().front();
    const fs::path dir = test::CopyWithDataFile(base_ / "project", c, bytesOf(kFixture / "DataFile" / c.file));
    const std::map<std::string, std::string> before = contentsOf(dir);
    {
        Session s(dir);
        ASSERT_TRUE(test::OpenT(*s.app));
        c.choose(*s.app);
        s.messages.clear();
        Click(*s.app, c.panel(*s.app).opt_h(1));
        test::FailCalls({"link", "", "", -1, EPERM});
        test::FailCalls({"rename", "-new", "", -1, EIO});
        test::FailCalls({"rename", ".mv-change-", "", -1, EIO});
        Click(*s.app, c.panel(*s.app).cmd_H);
        test::FailNoMore();
        EXPECT_EQ(s.messages, (std::vector<std::string>{"ファイルに書き込めません。\n" + std::string(c.file) + "\n装置の入出力エラーです。",
                                                        "ファイルを元に戻せません。\n" + std::string(c.file) + "\n装置の入出力エラーです。"}));
        EXPECT_FALSE(fs::exists(dir / "DataFile" / c.file));
        EXPECT_EQ(c.panel(*s.app).opt_h(3).Caption(), "");
    }
    Session next(dir);
    EXPECT_EQ(next.messages, std::vector<std::string>{});
    EXPECT_EQ(contentsOf(dir), before);
}

// The delete of a check's last element fails as a write does where its data file cannot be removed: it
// says why, and the index, the captions and the element stand as before.
TEST_F(KeptCopy, TheLastElementsDeleteFailsWhereItsFileCannotGo) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        const fs::path dir = test::CopyWithDataFile(base_ / c.tag, c, bytesOf(kFixture / "DataFile" / c.file));
        Session s(dir);
        ASSERT_TRUE(test::OpenT(*s.app));
        App& app = *s.app;
        c.choose(app);
        SlotPanel& p = c.panel(app);
        Click(app, p.opt_h(1));
        Click(app, p.cmd_E);
        Click(app, p.opt_h(2));
        Click(app, p.cmd_E);
        const std::map<std::string, std::string> before = contentsOf(dir);
        s.messages.clear();
        Click(app, p.opt_h(4));
        const std::string caption = p.opt_h(4).Caption();
        ASSERT_FALSE(caption.empty());
        {
            test::FailingCalls removal({"unlink", "", "/" + std::string(c.file), -1, EBUSY});
            Click(app, p.cmd_E);
        }
        EXPECT_EQ(s.messages, std::vector<std::string>{"ファイルに書き込めません。\n" + std::string(c.file) + "\nファイルが使用中です。"});
        EXPECT_EQ(contentsOf(dir), before);
        EXPECT_EQ(p.opt_h(4).Caption(), caption);
        EXPECT_EQ(p.chk_h(4).Value(), 1);
        EXPECT_TRUE(p.opt_h(4).Value());
        s.messages.clear();
        Click(app, p.cmd_E);
        EXPECT_EQ(s.messages, std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(dir / "DataFile" / c.file));
    }
}

}  // namespace
}  // namespace mv
