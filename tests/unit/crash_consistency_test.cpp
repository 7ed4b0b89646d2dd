// Every change of the project's files stands whole or not at all, whatever stops it: each write path runs
// in a child process that ends at its Nth file call before the call takes effect, or whose Nth and next
// calls fail, for every N the path makes; then the program starts once more, and the folder holds byte for
// byte what it held before the change or what the change leaves, with no hidden file left. A kept copy of
// a file as read may stand either way, holding the bytes as read.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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
#include "shell/Form19.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

Files contentsOf(const fs::path& dir) {
    Files all;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) all[fs::relative(e.path(), dir).string()] = test::bytesOf(e.path());
    return all;
}

// The rows of the fixture's contact-pressure file with a comma lost in its second row: read damaged.
std::string damagedContactFile() {
    std::vector<std::string> lines = test::crlfLines(test::bytesOf(test::kFixture / "DataFile" / "T_Beta_b1.text"));
    lines[1].erase(lines[1].find(',', lines[1].find("P2")), 1);
    return test::crlfFile(lines);
}

struct Session : test::RecordingSession {
    using RecordingSession::RecordingSession;
    void click(Control& c) { ASSERT_TRUE(app->userClick(c)) << c.name(); }
};

struct Path {
    const char* what;
    std::string damaged;                    // the contact-pressure file as it stands, where not the fixture's
    std::function<void(Session&)> prepare;  // before the change: nothing written that the change relies on
    std::function<void(Session&)> change;
};

const test::Check& contact() { return test::Checks().front(); }
SlotPanel& panel(Session& s) { return contact().panel(*s.app); }
void openT(Session& s) {
    ASSERT_TRUE(test::OpenT(*s.app));
    contact().choose(*s.app);
}

const std::vector<Path>& Paths() {
    static const std::vector<Path> paths = {
        {"a copy saved into the empty slot", {},
         [](Session& s) {
             openT(s);
             s.click(panel(s).opt_h(1));
         },
         [](Session& s) { s.click(panel(s).cmd_H); }},
        {"a save over a slot", {},
         [](Session& s) {
             openT(s);
             s.click(panel(s).opt_h(2));
             s.click(panel(s).cmd_C);
             ASSERT_TRUE(s.app->userType(*s.app->formByName("Form3").find("txt_N"), "P9"));
         },
         [](Session& s) { s.click(panel(s).cmd_H); }},
        {"a delete", {},
         [](Session& s) {
             openT(s);
             s.click(panel(s).opt_h(1));
         },
         [](Session& s) { s.click(panel(s).cmd_E); }},
        {"a check's last delete, its data file removed", {},
         [](Session& s) {
             openT(s);
             for (int k : {1, 2}) {
                 s.click(panel(s).opt_h(k));
                 s.click(panel(s).cmd_E);
             }
             s.click(panel(s).opt_h(4));
         },
         [](Session& s) { s.click(panel(s).cmd_E); }},
        {"a new project's first save: its index and its check's data file made", {},
         [](Session& s) {
             App& a = *s.app;
             ASSERT_TRUE(a.userType(*a.formByName("Form19").find("txt_Kenmei"), "N"));
             s.click(*a.formByName("Form19").find("cmd1"));
             a.event([&a] { a.form2().opt_d1_Click(); });
             auto type = [&a](const char* box, const char* text) { ASSERT_TRUE(a.userType(*a.formByName("Form16").find(box), text)) << box; };
             s.click(*a.formByName("Form16").find("opt2"));
             const std::pair<const char*, const char*> footing[] = {
                 {"txt_S", "1"},    {"txt_N", "F1"},    {"txt_Lx", "200"}, {"txt_Ly", "200"}, {"txt_ax", "50"},
                 {"txt_ay", "50"},  {"txt_cx", "75"},   {"txt_cy", "75"},  {"txt_D", "50"},   {"txt_N11", "400"},
                 {"txt_N22", "100"}, {"txt_N32", "50"}, {"txt_M1x", "0"},  {"txt_FE1", "150"},
             };
             for (auto [box, text] : footing) type(box, text);
             s.click(*a.formByName("Form16").find("cmd1"));
             type("txt_Fc", "21");
             type("txt_t1x", "70");
             type("txt_t1y", "70");
             s.click(*a.formByName("Form16").find("cmd2"));
             type("txt_Nx", "5");
             type("txt_Ny", "5");
         },
         [](Session& s) { s.click(*s.app->formByName("Form16").find("cmd_H")); }},
        {"the project delete", {},
         [](Session& s) { s.click(s.app->form19().opt3); },
         [](Session& s) { ASSERT_TRUE(s.app->userPick(s.app->form19().File1, 0)); }},
        {"a damaged file's first rewrite, with its kept copy", damagedContactFile(),
         [](Session& s) {
             openT(s);
             s.click(panel(s).opt_h(4));
         },
         [](Session& s) { s.click(panel(s).cmd_E); }},
    };
    return paths;
}

void putBack(const fs::path& dir, const Files& files) {
    fs::remove_all(dir);
    fs::create_directories(dir / "DataFile");
    for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
}

// The folder without its kept copies, each of which must hold the bytes as read.
Files withoutCopies(const Files& files, const std::string& asRead) {
    Files rest;
    for (const auto& [name, bytes] : files) {
        if (name.find(".kept-") == std::string::npos)
            rest[name] = bytes;
        else
            EXPECT_EQ(bytes, asRead) << name;
    }
    return rest;
}

// Runs the change in a child process, counting its file calls as asked; its exit status.
int inChild(Session& s, const Path& p, test::AtCall what, int at, const fs::path& countFile) {
    const pid_t child = ::fork();
    if (child == 0) {
        test::CountCalls(what, at);
        p.change(s);
        std::string each;
        const int n = test::CountNoMore(&each);
        std::ofstream(countFile) << n << "\n" << each << "\n";
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CrashConsistency, EveryChangeStandsWholeOrNotAtAllOnceTheProgramStartsAgain) {
    std::random_device rd;
    std::error_code ec;
    const fs::path temp = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path base = temp / ("mv_crash_" + std::to_string(rd()) + std::to_string(rd()));
    const fs::path dir = base / "program";
    const fs::path countFile = base / "count";
    int cases = 0;
    for (const Path& p : Paths()) {
        SCOPED_TRACE(p.what);
        fs::remove_all(base);
        fs::create_directories(base);
        const std::string asRead = p.damaged.empty() ? test::bytesOf(test::kFixture / "DataFile" / "T_Beta_b1.text") : p.damaged;
        test::CopyWithDataFile(dir, contact(), asRead);
        Session s(dir);
        p.prepare(s);
        ASSERT_FALSE(HasFatalFailure());
        const Files before = contentsOf(dir);
        const Files wholeBefore = withoutCopies(before, asRead);
        // The change as it goes through, its calls counted.
        ASSERT_EQ(inChild(s, p, test::AtCall::Count, 0, countFile), 0);
        int calls = 0;
        std::string each;
        {
            std::ifstream in(countFile);
            in >> calls;
            in.ignore();
            std::getline(in, each);
        }
        const Files after = withoutCopies(contentsOf(dir), asRead);
        ASSERT_NE(after, wholeBefore);
        ASSERT_GT(calls, 0);
        std::printf("[ calls    ] %s: %d (%s)\n", p.what, calls, each.c_str());
        for (test::AtCall what : {test::AtCall::EndProcess, test::AtCall::FailTwo}) {
            for (int n = 1; n <= calls; ++n) {
                SCOPED_TRACE((what == test::AtCall::EndProcess ? "ended at call " : "failing from call ") + std::to_string(n));
                putBack(dir, before);
                const int status = inChild(s, p, what, n, countFile);
                EXPECT_EQ(status, what == test::AtCall::EndProcess ? test::kEndedAtCall : 0);
                ++cases;
                // The program starts once more.
                Session again(dir);
                EXPECT_EQ(again.messages, std::vector<std::string>{});
                const Files now = contentsOf(dir);
                for (const auto& [name, bytes] : now) EXPECT_NE(fs::path(name).filename().string()[0], '.') << name;
                const Files whole = withoutCopies(now, asRead);
                EXPECT_TRUE(whole == wholeBefore || whole == after) << "neither before nor after the change";
            }
        }
    }
    std::printf("[ cases    ] %zu paths, %d cases, every one whole or not at all where nothing above failed\n", Paths().size(), cases);
    fs::remove_all(base);
}

}  // namespace
}  // namespace mv
