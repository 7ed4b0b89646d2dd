#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <system_error>

#include "failing_calls.h"
#include "platform/files.h"
#include "platform/journal.h"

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

// A change keeps the file it replaced or removed until it commits: undone, the file is that file again,
// by a rename that a file-size limit smaller than the file cannot stop; committed, nothing of it stays
// behind, nor the journal. A file the change made where none stood goes when it is undone.
TEST_F(Files, AChangeIsUndoneByRenameUnderAFileSizeLimit) {
    const std::string old = "the rows as they stood before, longer than the limit\r\n";
    struct Case {
        const char* what;
        bool existed;
        std::function<bool(const path&, FileChange&, std::string&)> change;
    };
    const Case cases[] = {
        {"replaced", true, [](const path& p, FileChange& k, std::string& e) { return k.Write(p, "new", e); }},
        {"replaced twice", true, [](const path& p, FileChange& k, std::string& e) { return k.Write(p, "new", e) && k.Write(p, "newer", e); }},
        {"replaced, then removed", true, [](const path& p, FileChange& k, std::string& e) { return k.Write(p, "new", e) && k.Remove(p, e); }},
        {"removed", true, [](const path& p, FileChange& k, std::string& e) { return k.Remove(p, e); }},
        {"made", false, [](const path& p, FileChange& k, std::string& e) { return k.Write(p, "new", e); }},
    };
    const path file = dir_ / "テスト_Nuno_n2.text";
    for (const Case& c : cases) {
        for (bool undo : {true, false}) {
            fs::remove(file);
            if (c.existed) put(file, old);
            FileChange change(dir_);
            std::string error;
            FilesNotPutBack left;
            ASSERT_TRUE(change.Begin({file}, error, left)) << error;
            ASSERT_TRUE(c.change(file, change, error)) << c.what << ": " << error;
            if (undo) {
                rlimit saved{};
                getrlimit(RLIMIT_FSIZE, &saved);
                const auto previous = std::signal(SIGXFSZ, SIG_IGN);
                rlimit small = saved;
                small.rlim_cur = 8;
                setrlimit(RLIMIT_FSIZE, &small);
                const bool putBack = change.Undo(left);
                setrlimit(RLIMIT_FSIZE, &saved);
                std::signal(SIGXFSZ, previous);
                EXPECT_TRUE(putBack) << c.what << ": " << left.reason;
                if (c.existed)
                    EXPECT_EQ(get(file), old) << c.what;
                else
                    EXPECT_FALSE(fs::exists(file)) << c.what;
            } else {
                ASSERT_TRUE(change.Commit(error)) << error;
            }
            std::vector<std::string> expected;
            if (c.existed || !undo) expected.push_back(file.filename().string());
            if (!undo && std::string(c.what).find("removed") != std::string::npos) expected.clear();
            EXPECT_EQ(entries(), expected) << c.what << (undo ? ", undone" : ", committed");
        }
    }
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
        EXPECT_EQ(error, "ファイルに書けない文字が含まれています。");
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

// What another program or a damaged disk leaves in a file is read as far as it goes, marked damaged,
// and cleaned: every line can be written back, and what is written back reads the same and clean.
TEST_F(Files, DamagedLinesAreReadCleanedAndCanBeWrittenBack) {
    using L = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string bytes;
        L lines;
        bool clean;
        bool linesBroken;  // a line may have been lost, doubled, cut or joined to the next
    };
    const Case cases[] = {
        {"the program's own file", " 1 \r\n 0 \r\n\r\n", L{" 1 ", " 0 ", ""}, true, false},
        {"an empty file", "", L{}, true, false},
        {"a caption line ended by CR alone", " 1 \r\nS1\rX\r\n", L{" 1 ", "S1", "X"}, false, true},
        {"a caption line ended by LF alone", " 1 \r\nS1\nX\r\n", L{" 1 ", "S1", "X"}, false, true},
        {"a data row ended by LF alone", "\"S1\",12\n\"S2\",13\r\n", L{"\"S1\",12", "\"S2\",13"}, false, true},
        {"a lone CR in a text of a data file", "\"S1\rX\",12\r\n", L{"\"S1", "X\",12"}, false, true},
        {"a lone LF in a text of a data file", "\"S1\nX\",\"\"\r\n", L{"\"S1", "X\",\"\""}, false, true},
        {"a quote left open before lines ended by LF alone", "\"S1,12\n\"S2\",13\n", L{"\"S1,12", "\"S2\",13"}, false, false},
        {"a quote left open before lines ended by CR alone", "\"S1\",\"a\"b\",1\r\"S2\",13\r", L{"\"S1\",\"a\"b\",1", "\"S2\",13"}, false, false},
        {"lines ended by LF alone", " 1 \n 0 \n", L{" 1 ", " 0 "}, false, false},
        {"lines ended by CR alone", " 1 \r 0 \r", L{" 1 ", " 0 "}, false, false},
        {"CR alone, empty lines and a last line without its end", "S1\r\r\x8A\xEE\r 1 ", L{"S1", "", "基", " 1 "}, false, true},
        {"LF alone with a CR alone ending a caption", " 1 \nS1\rX\n", L{" 1 ", "S1", "X"}, false, true},
        {"a last line without its end", " 1 \r\n 0 ", L{" 1 ", " 0 "}, false, true},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF 1 \r\n 0 \r\n", L{" 1 ", " 0 "}, false, false},
        {"a byte-order mark before UTF-8 text", "\xEF\xBB\xBF" "基礎１\r\n😀\r\n", L{"基礎１", "？"}, false, false},
        {"a byte-order mark before cp932 text", "\xEF\xBB\xBF\x8A\xEE\r\n", L{"基"}, false, false},
        {"bytes that are not cp932", "ok\r\n\x81\r\n", L{"ok", "？"}, false, false},
        {"a NUL byte in a caption", std::string(" 1 \r\nS\0" "1\r\n", 10), L{" 1 ", "S1"}, false, false},
        {"a NUL byte in a text of a data file", std::string("\"S\0\",12\r\n", 9), L{"\"S\",12"}, false, false},
    };
    for (const Case& c : cases) {
        L lines{"stale"};
        LineDamage damage;
        damage.linesBroken = !c.linesBroken;
        EXPECT_EQ(DecodeCp932Lines(c.bytes, lines, &damage), c.clean) << c.what;
        EXPECT_EQ(damage.linesBroken, c.linesBroken) << c.what;
        EXPECT_EQ(damage.damaged.size(), lines.size()) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
        std::string error;
        ASSERT_TRUE(WriteCp932LinesAtomic(dir_ / "back", lines, error)) << c.what << ": " << error;
        L again;
        EXPECT_TRUE(ReadCp932Lines(dir_ / "back", again)) << c.what;
        EXPECT_EQ(again, lines) << c.what;
    }
}

// Which lines were not read as written: a row with a byte lost or replaced is told from the rows beside
// it, which a line ended by LF or CR alone leaves whole.
TEST_F(Files, EachDamagedLineIsToldApart) {
    using D = std::vector<bool>;
    const std::pair<std::string, D> cases[] = {
        {"a\r\nb\r\n", D{false, false}},
        {"a\r\n\x81\r\nc\r\n", D{false, true, false}},
        {std::string("a\0\r\nb\r\n", 6), D{true, false}},
        {"\"S\r1\",2\r\nb\r\n", D{false, false, false}},
        {"a\nb\r\nc\rd\r\n", D{false, false, false, false}},
        {"a\r\nbc", D{false, true}},
    };
    for (const auto& [bytes, damaged] : cases) {
        std::vector<std::string> lines;
        LineDamage damage;
        DecodeCp932Lines(bytes, lines, &damage);
        EXPECT_EQ(damage.damaged, damaged) << bytes;
    }
}

// Which lone CR or LF ended each line, so that a row broken in two by one can be written back with it;
// one inside a text too (the reader of rows tells whether the lines are pieces of one row); CR LF and the
// end of the file end no line that way.
TEST_F(Files, TheLoneLineEndOfEachLineIsTold) {
    const std::pair<std::string, std::vector<char>> cases[] = {
        {"a\r\nb\r\n", {0, 0}},
        {"a,\nb\r\nc\rd\r\n", {'\n', 0, '\r', 0}},
        {"\"S\n1\",2\r\nb", {'\n', 0, 0}},
        {"a\nb\n", {'\n', '\n'}},
        {"\xEF\xBB\xBF" "a\rb\r\n", {'\r', 0}},
    };
    for (const auto& [bytes, ends] : cases) {
        std::vector<std::string> lines;
        LineDamage damage;
        DecodeCp932Lines(bytes, lines, &damage);
        EXPECT_EQ(damage.lineEnds, ends) << bytes;
        EXPECT_EQ(damage.raw.size(), lines.size()) << bytes;
    }
}

// A line's bytes as read keep its NUL in a file behind a UTF-8 byte-order mark too, whether what follows
// the mark reads as UTF-8 or as cp932: a row carried as read keeps its damage.
TEST_F(Files, TheBytesAsReadKeepANulBehindAByteOrderMark) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\xEF\xBB\xBF\"R1\",\"\0\",1\r\n", 15), std::string("\"R1\",\"\0\",1", 10)},
        {std::string("\xEF\xBB\xBF\xE5\x9F\xBA\0\xE7\xA4\x8E\r\n", 12), std::string("\x8A\xEE\0\x91\x62", 5)},
        {std::string("\xEF\xBB\xBF\x8A\xEE\0\r\n", 8), std::string("\x8A\xEE\0", 3)},
    };
    for (const auto& [bytes, raw] : cases) {
        std::vector<std::string> lines;
        LineDamage damage;
        EXPECT_FALSE(DecodeCp932Lines(bytes, lines, &damage));
        ASSERT_EQ(damage.raw.size(), 1u);
        EXPECT_EQ(damage.raw[0], raw);
        EXPECT_TRUE(damage.damaged[0]);
    }
}

// A read-only index or data file is neither replaced nor removed, whoever runs the program (the
// superuser may write any file, so only the permission bits can tell); a writable one keeps its bits.
TEST_F(Files, ReadOnlyFilesStayAsTheyAre) {
    auto mode = [](const path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    };
    std::string error;
    put(dir_ / "ro", "old");
    fs::permissions(dir_ / "ro", fs::perms(0444));
    EXPECT_FALSE(CanReplace(dir_ / "ro", error));
    EXPECT_EQ(error, "書き込みが許可されていません（読み取り専用）。");
    error.clear();
    EXPECT_FALSE(WriteFileAtomic(dir_ / "ro", "new", error));
    EXPECT_EQ(error, "書き込みが許可されていません（読み取り専用）。");
    error.clear();
    EXPECT_FALSE(RemoveFile(dir_ / "ro", error));
    EXPECT_EQ(error, "書き込みが許可されていません（読み取り専用）。");
    EXPECT_EQ(get(dir_ / "ro"), "old");
    EXPECT_EQ(mode(dir_ / "ro"), 0444u);

    for (unsigned bits : {0600u, 0664u, 0200u}) {
        put(dir_ / "rw", "old");
        fs::permissions(dir_ / "rw", fs::perms(bits));
        EXPECT_TRUE(CanReplace(dir_ / "rw", error)) << bits;
        EXPECT_TRUE(WriteFileAtomic(dir_ / "rw", "new", error)) << bits << error;
        EXPECT_EQ(mode(dir_ / "rw"), bits);
        fs::permissions(dir_ / "rw", fs::perms(0644));
        EXPECT_EQ(get(dir_ / "rw"), "new");
        EXPECT_TRUE(RemoveFile(dir_ / "rw", error)) << error;
    }
    EXPECT_TRUE(CanReplace(dir_ / "none", error));
    EXPECT_EQ(entries(), std::vector<std::string>{"ro"});
}

// A folder's write bits count as its files' do: no file in a read-only folder is written, made or
// removed, whoever runs the program (the superuser may write into any folder, so only the bits can
// tell). A missing folder is made in the nearest one there is, whose bits then count.
TEST_F(Files, ReadOnlyFoldersKeepTheirFiles) {
    const std::string denied = "書き込みが許可されていません（読み取り専用）。";
    struct Case {
        unsigned folderBits;
        bool fileThere;
        bool writable;
    };
    const Case cases[] = {
        {0555, true, false}, {0555, false, false}, {0444, true, false}, {0500, true, false}, {0100, false, false},
        {0755, true, true},  {0755, false, true},  {0700, true, true},  {0300, true, true},
    };
    for (const Case& c : cases) {
        const std::string what = "folder " + std::to_string(c.folderBits) + (c.fileThere ? ", file there" : ", no file");
        const path folder = dir_ / "folder", file = folder / "f";
        fs::create_directories(folder);
        if (c.fileThere) put(file, "old");
        fs::permissions(folder, fs::perms(c.folderBits));
        std::string error;
        EXPECT_EQ(CanReplace(file, error), c.writable) << what;
        EXPECT_EQ(error, c.writable ? "" : denied) << what;
        error.clear();
        EXPECT_EQ(WriteFileAtomic(file, "new", error), c.writable) << what << error;
        if (!c.writable) {
            EXPECT_EQ(error, denied) << what;
        }
        error.clear();
        // A file that is not there needs no removing.
        EXPECT_EQ(RemoveFile(file, error), c.writable || !c.fileThere) << what;
        if (c.fileThere && !c.writable) {
            EXPECT_EQ(error, denied) << what;
        }
        fs::permissions(folder, fs::perms(0755));
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, c.fileThere && !c.writable ? std::vector<std::string>{"f"} : std::vector<std::string>{}) << what;
        if (c.fileThere && !c.writable) {
            EXPECT_EQ(get(file), "old") << what;
        }
        fs::remove_all(folder);
    }

    // The data folder not made yet, in a read-only program folder.
    fs::create_directories(dir_ / "program");
    fs::permissions(dir_ / "program", fs::perms(0555));
    std::string error;
    EXPECT_FALSE(CanReplace(dir_ / "program" / "DataFile" / "x_Beta_b1.text", error));
    EXPECT_EQ(error, denied);
    EXPECT_FALSE(WriteFileAtomic(dir_ / "program" / "DataFile" / "x_Beta_b1.text", "data", error));
    fs::permissions(dir_ / "program", fs::perms(0755));
    EXPECT_TRUE(fs::is_empty(dir_ / "program"));
}

// A user who may not write into the folder may not replace or remove its files either, even files that
// anyone may write. Run as another user when the tests run as the superuser.
TEST_F(Files, AFolderThisUserMayNotWriteKeepsItsFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to take another user's part";
    fs::permissions(dir_, fs::perms(0755));
    const path folder = dir_ / "shared";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms(0755));  // the superuser's, written by no one else
    put(folder / "f", "old");
    fs::permissions(folder / "f", fs::perms(0666));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int faults = 0;
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        std::string error;
        if (CanReplace(folder / "f", error)) faults |= 1;
        if (CanReplace(folder / "new", error)) faults |= 2;
        if (WriteFileAtomic(folder / "f", "new", error)) faults |= 4;
        if (RemoveFile(folder / "f", error)) faults |= 8;
        if (error != "書き込みが許可されていません（読み取り専用）。") faults |= 16;
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(get(folder / "f"), "old");
}

// Runs `check` as another user where the tests run as the superuser, who reads and writes past
// permission bits; its answer is the number of faults found.
int asAnotherUser(const std::function<int()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(check());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A file that stands but that this user may not read fails with the system's reason: never read as
// empty, nor taken for a file that is not there.
TEST_F(Files, AFileThisUserMayNotReadFailsWithItsReason) {
    fs::permissions(dir_, fs::perms(0755));
    put(dir_ / "closed", "kept");
    fs::permissions(dir_ / "closed", fs::perms(0200));
    put(dir_ / "open", "read");
    fs::permissions(dir_ / "open", fs::perms(0644));
    fs::create_directories(dir_ / "folder");
    const int faults = asAnotherUser([this] {
        int f = 0;
        std::string bytes = "x", error = "x";
        if (ReadFile(dir_ / "closed", bytes, &error) || !bytes.empty()) f |= 1;
        if (error != "読み取りが許可されていません。") f |= 2;
        if (!ReadFile(dir_ / "open", bytes, &error) || bytes != "read" || !error.empty()) f |= 4;
        // Nothing there, or no file there: no reason to give, the file is missing.
        for (const char* name : {"missing", "folder"}) {
            error = "x";
            if (ReadFile(dir_ / name, bytes, &error) || !error.empty()) f |= 8;
        }
        return f;
    });
    EXPECT_EQ(faults, 0);
}

TEST(Temporaries, OwnNames) {
    const std::pair<const char*, bool> cases[] = {
        {".mv-write-123-0", true}, {".mv-write-1-42", true},  {".mv-write-123", false},  {".mv-write--1", false},
        {".mv-write-1-", false},   {".mv-write-a-1", false},  {".mv-write-1-2-3", false}, {"mv-write-1-2", false},
        {".mv-write-1-2x", false}, {"テスト", false},          {".hidden", false},
        {".mv-write-1-2-new", true}, {".mv-write-1-2-newer", false}, {".mv-write-1-2-of", true},
        {".mv-write-1-2-of-T_Beta_b1.text", true}, {".mv-write-1-2-of-テスト", true}, {".mv-write-1-2-of-", false},
        {".mv-write-1-2-off", false}, {".mv-write-1-2-of-..", false},
        // a kept copy is never taken for one
        {"T_Beta_b1.text.kept-20261217-082209", false},
    };
    for (const auto& [name, own] : cases) EXPECT_EQ(IsOwnTemporaryName(name), own) << name;
}

// A write killed in the middle (here by the file-size limit) leaves its temporary file; the next start
// removes it, and only it: a running program's temporary file and files of other names stay.
TEST_F(Files, LeftoverTemporaryFilesOfAKilledWriteAreRemoved) {
    put(dir_ / "p", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit small{4, 4};
        setrlimit(RLIMIT_FSIZE, &small);
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        std::string error;
        WriteFileAtomic(dir_ / "p", "more than four bytes", error);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const std::vector<std::string> after = entries();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(IsOwnTemporaryName(after[0]));
    EXPECT_EQ(after[0].rfind(".mv-write-" + std::to_string(child) + "-", 0), 0u) << after[0];

    const std::string running = ".mv-write-" + std::to_string(::getppid()) + "-0-new";
    const std::string mine = ".mv-write-" + std::to_string(::getpid()) + "-7-new";
    for (const std::string& n : {running, mine, std::string(".mv-write-notes")}) put(dir_ / n, "x");
    fs::create_directories(dir_ / ".mv-write-1-1");
    RemoveLeftoverTemporaries(dir_);
    std::vector<std::string> kept = {".mv-write-1-1", ".mv-write-notes", running, "p"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(get(dir_ / "p"), "old");
}

TEST(KeptCopies, Names) {
    std::tm when {};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 17;
    when.tm_hour = 8;
    when.tm_min = 2;
    when.tm_sec = 9;
    when.tm_isdst = -1;
    const std::time_t t = std::mktime(&when);
    EXPECT_EQ(KeptCopyName("T_Beta_b1.text", t), "T_Beta_b1.text.kept-20261217-080209");
    EXPECT_EQ(KeptCopyName("T_Beta_b1.text", t, 2), "T_Beta_b1.text.kept-20261217-080209-2");
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"T_Beta_b1.text.kept-20261217-080209", "T_Beta_b1.text", true},
        {"T_Beta_b1.text.kept-20261217-080209-12", "T_Beta_b1.text", true},
        {"T_Beta_b1.text.kept-20261217-080209-", "T_Beta_b1.text", false},
        {"T_Beta_b1.text.kept-20261217", "T_Beta_b1.text", false},
        {"T_Beta_b1.text.kept-20261217-080209x", "T_Beta_b1.text", false},
        {"T_Beta_b1.text", "T_Beta_b1.text", false},
        // another project's data file, or another check's
        {"TT_Beta_b1.text.kept-20261217-080209", "T_Beta_b1.text", false},
        {"T_Beta_b1.text.kept-20261217-080209", "T_Beta_b2.text", false},
    };
    for (const auto& [name, of, kept] : cases) EXPECT_EQ(IsKeptCopyOf(name, of), kept) << name << " of " << of;
    // No list of the program shows one, and no data file is read under its name.
    EXPECT_FALSE(IsOwnTemporaryName(KeptCopyName("T_Beta_b1.text", t)));
}

// A copy kept as read: under a name of its own, never over another, never twice the same bytes; by the
// link kept aside where there is one, by a link to the file where it still holds them, written where
// links fail.
TEST_F(Files, ACopyIsKeptAsReadAndNeverOverwritten) {
    struct Case {
        const char* what;
        bool aside;      // a link kept aside holds the bytes
        bool fileHolds;  // the file itself still holds them
        bool linksFail;
    };
    const Case cases[] = {
        {"the link kept aside", true, false, false},
        {"a link to the file", false, true, false},
        {"written where links fail", false, true, true},
        {"written where the file holds them no more", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const path file = dir_ / "T_Beta_b1.text";
        put(file, c.fileHolds ? "as read" : "written since");
        const path aside = dir_ / ".mv-write-1-1-of-T_Beta_b1.text";
        if (c.aside) put(aside, "as read");
        std::string error;
        {
            test::FailingCalls links(test::Fault{"link", "", "", c.linksFail ? -1 : 0, EPERM});
            ASSERT_TRUE(KeepCopyAsRead(file, "as read", c.aside ? aside : path(), error)) << error;
        }
        std::vector<path> copies = KeptCopiesOf(file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(get(copies[0]), "as read");
        EXPECT_TRUE(IsKeptCopyOf(copies[0].filename().string(), "T_Beta_b1.text")) << copies[0];
        EXPECT_EQ(get(file), c.fileHolds ? "as read" : "written since");
        EXPECT_EQ(fs::exists(aside), c.aside);
        // The same bytes again: no second copy. Other bytes: one of their own beside it, the first untouched.
        ASSERT_TRUE(KeepCopyAsRead(file, "as read", {}, error)) << error;
        EXPECT_EQ(KeptCopiesOf(file).size(), 1u);
        // Damaged again by a tool that replaces the file, as the program's own writes do.
        ASSERT_TRUE(WriteFileAtomic(file, "damaged again", error)) << error;
        ASSERT_TRUE(KeepCopyAsRead(file, "damaged again", {}, error)) << error;
        copies = KeptCopiesOf(file);
        ASSERT_EQ(copies.size(), 2u);
        std::vector<std::string> held = {get(copies[0]), get(copies[1])};
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, (std::vector<std::string>{"as read", "damaged again"}));
    }
}

// Files kept aside that cannot take their place again, in a change that removes several and in a write
// whose links fail: each one not put back is told with the reason, the journal stays, the next change of
// them is refused while they stand aside, and the next start puts them back.
TEST_F(Files, AFileThatCannotBePutBackIsToldAndGoesBackAtTheNextStart) {
    const std::vector<path> files = {dir_ / "T_Beta_b1.text", dir_ / "T_Beta_b2.text", dir_ / "T"};
    put(files[0], "b1");
    put(files[1], "b2");
    put(files[2], "index");
    std::string error;
    FilesNotPutBack left;
    {
        FileChange change(dir_);
        ASSERT_TRUE(change.Begin(files, error, left)) << error;
        ASSERT_TRUE(change.Remove(files[0], error)) << error;
        ASSERT_TRUE(change.Remove(files[1], error)) << error;
        test::FailingCalls index(test::Fault{"rename", "", "/T", 1, EIO});
        EXPECT_FALSE(change.Remove(files[2], error));
        EXPECT_EQ(error, "装置の入出力エラーです。");
        test::FailingCalls back(test::Fault{"rename", ".mv-change-", "", -1, EIO});  // nothing goes back
        EXPECT_FALSE(change.Undo(left));
    }
    EXPECT_EQ(left.files, (std::vector<path>{files[0], files[1]}));
    EXPECT_EQ(left.reason, "装置の入出力エラーです。");
    EXPECT_FALSE(fs::exists(files[0]));
    // The journal stands, and the change after it puts them back first where it can; while it cannot, it
    // is refused, naming them.
    {
        FileChange next(dir_);
        test::FailingCalls back(test::Fault{"rename", ".mv-change-", "", -1, EIO});
        EXPECT_FALSE(next.Begin({files[1]}, error, left));
        EXPECT_EQ(error, "");
        EXPECT_EQ(left.files, (std::vector<path>{files[0], files[1]}));
    }
    EXPECT_TRUE(RecoverChanges(dir_, {dir_}).empty());
    EXPECT_EQ(entries(), (std::vector<std::string>{"T", "T_Beta_b1.text", "T_Beta_b2.text"}));
    EXPECT_EQ(get(files[0]), "b1");
    EXPECT_EQ(get(files[1]), "b2");

    // A write where links fail keeps the file by renaming it aside; the new file cannot take its place,
    // nor the old one go back.
    {
        FileChange change(dir_);
        ASSERT_TRUE(change.Begin({files[0]}, error, left)) << error;
        test::FailingCalls links(test::Fault{"link", "", "", -1, EPERM});
        test::FailingCalls write(test::Fault{"rename", "-new", "", -1, EIO});
        test::FailCalls(test::Fault{"rename", ".mv-change-", "", -1, EIO});
        EXPECT_FALSE(change.Write(files[0], "new b1", error));
        EXPECT_EQ(error, "装置の入出力エラーです。");
        EXPECT_FALSE(change.Undo(left));
        EXPECT_EQ(left.files, std::vector<path>{files[0]});
        EXPECT_EQ(left.reason, "装置の入出力エラーです。");
    }
    EXPECT_FALSE(fs::exists(files[0]));
    EXPECT_TRUE(RecoverChanges(dir_, {dir_}).empty());
    EXPECT_EQ(entries(), (std::vector<std::string>{"T", "T_Beta_b1.text", "T_Beta_b2.text"}));
    EXPECT_EQ(get(files[0]), "b1");
}

// The start undoes the changes of processes that have ended, and removes a journal cut short and what
// changes that committed left kept aside; a running process's change is left alone.
TEST_F(Files, TheStartUndoesEndedChangesOnly) {
    put(dir_ / "T", "index");
    const std::string running = std::to_string(::getppid());
    // An ended change (the process number no process has): T was kept aside, T_new made.
    const std::string ended = ".mv-change-2147483647-3";
    put(dir_ / ended, "morvane change 1\n1 T\n0 T_new\nend\n");
    fs::rename(dir_ / "T", dir_ / (ended + "-1"));
    put(dir_ / "T_new", "made");
    // A journal cut short, a committed change's kept file, a running process's change.
    put(dir_ / ".mv-change-2147483647-4", "morvane change 1\n1 T\n");
    put(dir_ / ".mv-change-2147483647-5-1", "old");
    put(dir_ / (".mv-change-" + running + "-1"), "morvane change 1\n1 R\nend\n");
    put(dir_ / (".mv-change-" + running + "-1-1"), "running");
    EXPECT_TRUE(RecoverChanges(dir_, {dir_}).empty());
    EXPECT_EQ(entries(), (std::vector<std::string>{".mv-change-" + running + "-1", ".mv-change-" + running + "-1-1", "T"}));
    EXPECT_EQ(get(dir_ / "T"), "index");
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
    {
        // std::filesystem::remove reaches the C library's remove, which the seam stands in front of.
        test::FailingCalls busy(test::Fault{"unlink", "", "/f", 1, EBUSY});
        EXPECT_FALSE(RemoveFile(dir_ / "f", error));
        EXPECT_EQ(error, "ファイルが使用中です。");
    }
    EXPECT_TRUE(RemoveFile(dir_ / "f", error)) << error;
    EXPECT_FALSE(FileExists(dir_ / "f"));
    EXPECT_TRUE(RemoveFile(dir_ / "f", error));
    EXPECT_FALSE(RemoveFile(dir_ / "d", error));
    EXPECT_TRUE(fs::is_directory(dir_ / "d"));
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// The reasons a user reads: in the program's words, "読み取り専用" only where the write bits or a read-only
// file system refuse; a code without words keeps the system's own text.
TEST(Reasons, InTheProgramsWordsAndReadOnlyOnlyWhereItIs) {
    const std::pair<int, const char*> cases[] = {
        {EXDEV, "別の装置へは移動できません。"},
        {EACCES, "アクセスが許可されていません。"},
        {EPERM, "操作が許可されていません。"},
        {EROFS, "読み取り専用の場所です。"},
        {EBUSY, "ファイルが使用中です。"},
        {EIO, "装置の入出力エラーです。"},
    };
    for (const auto& [err, words] : cases) EXPECT_EQ(SystemReason(err), words) << err;
    EXPECT_EQ(SystemReason(ECHILD), std::generic_category().message(ECHILD));
    for (int err = 1; err < 134; ++err) {
        if (err == EROFS) continue;
        EXPECT_EQ(SystemReason(err).find("読み取り専用"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace mv
