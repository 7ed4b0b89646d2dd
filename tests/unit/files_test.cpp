#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>

#include "platform/files.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("mv_files_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void put(const path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    std::string get(const path& p) {
        std::string b;
        EXPECT_TRUE(ReadFile(p, b)) << p;
        return b;
    }
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    path dir_;
};

TEST_F(Files, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(dir_ / "テスト", "first", error)) << error;
    ASSERT_TRUE(WriteFileAtomic(dir_ / "テスト", "second\r\n", error)) << error;
    EXPECT_EQ(get(dir_ / "テスト"), "second\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"テスト"});
}

TEST_F(Files, FailedWriteKeepsTheOldFile) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(dir_ / "DataFile" / "x_Beta_b1.text", "data", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(dir_ / "DataFile"));

    // A disk that fills up in the middle of the write.
    put(dir_ / "p", "old");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    error.clear();
    const bool written = WriteFileAtomic(dir_ / "p", "more than four bytes", error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(get(dir_ / "p"), "old");

    // The rename fails over a folder: the temporary file must not be left behind.
    fs::create_directories(dir_ / "busy" / "inside");
    EXPECT_FALSE(WriteFileAtomic(dir_ / "busy", "new", error));
    EXPECT_EQ(entries(), (std::vector<std::string>{"busy", "p"}));
}

TEST(Lines, SplitAndJoin) {
    using L = std::vector<std::string>;
    const std::pair<const char*, L> cases[] = {
        {"", L{}},
        {"\r\n", L{""}},
        {" 1 \r\n 0 \r\n", L{" 1 ", " 0 "}},
        {"a\r\n\r\nb", L{"a", "", "b"}},
        {"a\nb\n", L{"a", "b"}},
        {"a\rb\r\n", L{"a\rb"}},
    };
    for (const auto& [bytes, lines] : cases) EXPECT_EQ(SplitCrLfLines(bytes), lines) << bytes;
    EXPECT_EQ(JoinCrLf({" 1 ", "", "S1"}), " 1 \r\n\r\nS1\r\n");
    EXPECT_EQ(JoinCrLf({}), "");
}

TEST_F(Files, Cp932LinesOnDisk) {
    std::string error;
    const std::vector<std::string> lines = {" 1 ", "§1～", "", "ﾌｧｲﾙ"};
    ASSERT_TRUE(WriteCp932LinesAtomic(dir_ / "p", lines, error)) << error;
    EXPECT_EQ(get(dir_ / "p"), " 1 \r\n\x81\x98" "1\x81\x60\r\n\r\n\xCC\xA7\xB2\xD9\r\n");
    std::vector<std::string> back;
    ASSERT_TRUE(ReadCp932Lines(dir_ / "p", back));
    EXPECT_EQ(back, lines);

    for (const std::vector<std::string>& bad : {std::vector<std::string>{"ok", "😀"}, {"a\r\nb"}, {"¥"}}) {
        error.clear();
        EXPECT_FALSE(WriteCp932LinesAtomic(dir_ / "p", bad, error));
        EXPECT_EQ(error, "cannot encode");
        EXPECT_EQ(get(dir_ / "p"), " 1 \r\n\x81\x98" "1\x81\x60\r\n\r\n\xCC\xA7\xB2\xD9\r\n");
    }
}

TEST_F(Files, Cp932ReadReportsMissingAndDamagedFiles) {
    std::vector<std::string> lines{"stale"};
    EXPECT_FALSE(ReadCp932Lines(dir_ / "none", lines));
    EXPECT_TRUE(lines.empty());
    put(dir_ / "bad", "ok\r\n\x81\r\nlast\xFF\x81 \x8A");
    EXPECT_FALSE(ReadCp932Lines(dir_ / "bad", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"ok", "？", "last？？ ？"}));
    // What was read can be written back.
    std::string error;
    EXPECT_TRUE(WriteCp932LinesAtomic(dir_ / "bad", lines, error)) << error;
}

TEST_F(Files, ProjectListShowsOnlyFilesWithoutExtension) {
    for (const char* name : {"テスト", "abc", "Beta", "ABD", "a.txt", ".hidden", "morvane", "\xFF\xFE"})
        put(dir_ / name, "x");
    fs::create_directories(dir_ / "DataFile");
    fs::create_directories(dir_ / "folder");
    fs::create_symlink(dir_ / "Beta", dir_ / "linked");  // a link to a regular file is listed
    const std::vector<std::string> expected = {"abc", "ABD", "Beta", "linked", "テスト"};
    EXPECT_EQ(ListProjectFiles(dir_, dir_ / "." / "morvane"), expected);
    EXPECT_EQ(ListProjectFiles(dir_ / "missing", dir_ / "morvane"), std::vector<std::string>{});
}

TEST(Titles, SafeTitles) {
    const std::pair<const char*, bool> cases[] = {
        {"テスト", true},      {"A棟 基礎", true},    {"Ｓ－１（２）", true},   {"a/b", false},
        {"a\\b", false},       {"a:b", false},        {"a*b", false},          {"a?b", false},
        {"a\"b", false},       {"a<b", false},        {"a>b", false},          {"a|b", false},
        {"a.b", false},        {"..", false},         {"", false},             {"   ", false},
        {"　", false},         {"a\tb", false},       {"a\x7F", false},        {"\xC2\x85", false},
        {"¥", false},          {"😀", false},         {"\xFF", false},
    };
    for (const auto& [title, safe] : cases) EXPECT_EQ(IsSafeTitle(title), safe) << title;
}

TEST_F(Files, ExistsAndRemove) {
    std::string error;
    put(dir_ / "f", "x");
    fs::create_directories(dir_ / "d");
    EXPECT_TRUE(FileExists(dir_ / "f"));
    EXPECT_FALSE(FileExists(dir_ / "d"));
    EXPECT_FALSE(FileExists(dir_ / "none"));
    EXPECT_TRUE(RemoveFile(dir_ / "f", error)) << error;
    EXPECT_FALSE(FileExists(dir_ / "f"));
    EXPECT_TRUE(RemoveFile(dir_ / "f", error));
    EXPECT_FALSE(RemoveFile(dir_ / "d", error));
    EXPECT_TRUE(fs::is_directory(dir_ / "d"));
}

}  // namespace
}  // namespace mv
