// The main window's table routines as the design windows use them, and the formula sheet's layout.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "checks/beam_calc/Form5.h"
#include "checks/beam_calc/Form7.h"
#include "checks/isolated/Form16.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_slab/Form4.h"
#include "checks/strip/Form10.h"
#include "checks/strip/Form11.h"
#include "platform/files.h"
#include "shared/app.h"
#include "shell/Form19.h"
#include "shell/Form2.h"
#include "shell/Form9.h"
#include "shell/MDIForm1.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("mv_shell_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
        app_ = std::make_unique<App>(platform_, dir_);
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }
    App& app() { return *app_; }
    SharedState& s() { return app_->state; }

    HeadlessPlatform platform_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(Shell, BarAndStressRoutinesReadTheListsOfTheDesignatedWindow) {
    MDIForm1& m = app().mdiForm1();

    // Beam window: thick middle bar lowers the long-term stress of SD345.
    Form7& beam = app().form7();
    beam.cbo11.setListIndex(5);  // D25
    beam.cbo12.setListIndex(6);  // D29
    beam.cbo13.setListIndex(5);
    beam.cbo_S.setListIndex(1);  // SD345
    beam.cbo_St1.setListIndex(3);
    s().FoundationKind = 1;
    s().TargetObject.window = &beam;
    m.Tekkin_b2(50);
    m.Ouryokudo_b2();
    m.Tekkin_St();
    EXPECT_EQ(s().BeamBarNameMid[1], "D29");
    EXPECT_DOUBLE_EQ(s().BeamBarAreaMid[1], 6.42);
    EXPECT_DOUBLE_EQ(s().BeamBarDtMid[1], 64.5);
    EXPECT_DOUBLE_EQ(s().BeamBarDtLeft[1], 62.5);
    EXPECT_DOUBLE_EQ(s().SteelAllowLong[1], 19.5);
    EXPECT_DOUBLE_EQ(s().SteelAllowShort[1], 34.5);
    EXPECT_EQ(s().StirrupBarName[1], "D19");
    EXPECT_DOUBLE_EQ(s().StirrupBarArea[1], 2.87);
    EXPECT_EQ(s().BeamBarNameMid[0], "");  // only element FoundationKind is written

    // Slab window: four positions with their own covers.
    Form4& slab = app().form4();
    for (int p = 1; p <= 4; ++p) slab.cbo(p).setListIndex(p == 4 ? 4 : 3);
    slab.cbo_S.setListIndex(2);
    s().TargetObject.window = &slab;
    m.Tekkin_b1({40, 35, 40, 45});
    m.Ouryokudo_b1();
    EXPECT_EQ(s().SlabBarName1[1], "D13,16");
    EXPECT_DOUBLE_EQ(s().SlabBarArea1[1], 1.6265);
    EXPECT_DOUBLE_EQ(s().SlabBarDt1[1], 48);
    EXPECT_DOUBLE_EQ(s().SlabBarDt2[1], 43);
    EXPECT_EQ(s().SlabBarName4[1], "D16");
    EXPECT_DOUBLE_EQ(s().SlabBarDt4[1], 53);
    EXPECT_DOUBLE_EQ(s().SteelAllowLong[1], 21.5);
    EXPECT_DOUBLE_EQ(s().SteelAllowShort[1], 39);

    // Strip slab window at the strip kind.
    Form11& strip = app().form11();
    strip.cbo1.setListIndex(1);
    strip.cbo_S.setListIndex(2);
    s().FoundationKind = 2;
    s().TargetObject.window = &strip;
    m.Tekkin_n1(60);
    m.Ouryokudo_n1();
    EXPECT_EQ(s().StripBarName[2], "D10,13");
    EXPECT_DOUBLE_EQ(s().StripBarDt[2], 66.5);
    EXPECT_DOUBLE_EQ(s().SteelAllowLong[2], 21.5);

    // Isolated footing with the lists as the window opens them (D16 both ways, SD295), before any
    // project has been reopened: element 0.
    Form16& footing = app().form16();
    s().FoundationKind = 0;
    s().TargetObject.window = &footing;
    m.Tekkin_d1(60, 70);
    m.Ouryokudo_d1();
    EXPECT_EQ(s().FootingBarNameX[0], "D16");
    EXPECT_DOUBLE_EQ(s().FootingBarDtX[0], 68);
    EXPECT_DOUBLE_EQ(s().FootingBarDtY[0], 78);
    EXPECT_DOUBLE_EQ(s().SteelAllowLong[0], 19.5);
    EXPECT_DOUBLE_EQ(s().SteelAllowShort[0], 29.5);
}

TEST_F(Shell, BarRoutinesWriteNothingWithoutTheLists) {
    MDIForm1& m = app().mdiForm1();
    s().FoundationKind = 1;
    s().BeamBarNameLeft[1] = "D22";
    s().SteelAllowLong[1] = 99;
    for (Form* target : {static_cast<Form*>(nullptr), static_cast<Form*>(&app().form5())}) {
        s().TargetObject.window = target;
        m.Tekkin_b2(50);
        m.Ouryokudo_b2();
        EXPECT_EQ(s().BeamBarNameLeft[1], "D22");
        EXPECT_DOUBLE_EQ(s().SteelAllowLong[1], 99);
    }
    // A list with nothing chosen keeps its position's values too.
    Form7& beam = app().form7();
    beam.cbo11.setText("");
    beam.cbo12.setListIndex(0);
    s().TargetObject.window = &beam;
    m.Tekkin_b2(30);
    EXPECT_EQ(s().BeamBarNameLeft[1], "D22");
    EXPECT_EQ(s().BeamBarNameMid[1], "D10");
}

// Close and New discard windows, not the program-wide state: the kind of the last reopened project, the
// last title and the shared tables stay for the rest of the run. A cancelled Close discards nothing.
TEST_F(Shell, CloseAndNewKeepTheProgramWideState) {
    MDIForm1& m = app().mdiForm1();
    s().FoundationKind = 3;
    s().ProjectTitle = "甲";
    s().SteelAllowLong[3] = 21.5;
    app().form2();
    std::vector<std::string> asked;
    int answer = kCancel;
    platform_.onMessage = [&](const std::string& text, int style, const std::string& title) {
        asked.push_back(text + "|" + std::to_string(style) + "|" + title);
        return answer;
    };
    m.Men_FCls_Click();
    EXPECT_NE(app().loaded("Form2"), nullptr);
    answer = kOk;
    m.Men_FCls_Click();
    EXPECT_EQ(app().loaded("Form2"), nullptr);
    EXPECT_EQ(app().loaded("Form19"), nullptr);
    m.Men_FNew_Click();
    EXPECT_NE(app().loaded("Form19"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"閉じてもよろしいですか？|289|確認", "閉じてもよろしいですか？|289|確認"}));
    EXPECT_EQ(s().FoundationKind, 3);
    EXPECT_EQ(s().ProjectTitle, "甲");
    EXPECT_EQ(s().SteelAllowLong[3], 21.5);
}

// Every formula of the sheet is there as written, each fraction a numerator over a line over its
// denominator, and nothing runs across the rules into the next case.
TEST_F(Shell, FormulaSheetHoldsEveryFormulaInItsCase) {
    Form9& f = app().form9();
    // Each fraction in its case: row 1 both ends pinned, row 2 A pinned and B fixed, row 3 both fixed;
    // column 0 the triangular load, column 1 the trapezoidal.
    struct Fraction {
        const char* num;
        const char* den;
        int row, column;
    };
    const Fraction fractions[] = {
        {"ｗL^2", "12", 1, 0}, {"ｗL", "4", 1, 0}, {"ｗ(3L^2－4ａ^2)", "24", 1, 1}, {"ｗ(L－ａ)", "2", 1, 1},
        {"5ｗL^2", "64", 2, 0}, {"11√11ｗL^2", "768", 2, 0}, {"11ｗL", "64", 2, 0}, {"21ｗL", "64", 2, 0},
        {"ｗ(L^3－2a^2L＋a^3)", "8L", 2, 1}, {"ｗ(3L^3－4aL^2＋2a^2L－a^3)", "8L^2", 2, 1},
        {"ｗ(5L^3－4aL^2－2a^2L＋a^3)", "8L^2", 2, 1}, {"ｗ(3Hx^2－3aHx＋2a)", "6", 2, 1}, {"QB", "ｗ", 2, 1}, {"a", "2", 2, 1},
        {"5ｗL^2", "96", 3, 0}, {"ｗL", "4", 3, 0}, {"ｗL^2", "32", 3, 0},
        {"ｗ(L^3－2ａ^2L＋a^3)", "12L", 3, 1}, {"ｗ(L－ａ)", "2", 3, 1}, {"ｗ(L^3/2－ａ^3)", "12L", 3, 1},
    };
    const int rowTop[4] = {0, 480, 2160, 5340}, rowBottom[4] = {0, 2160, 5340, 7350};
    auto inCase = [&](const Control* c, int row, int column) {
        const bool left = c->Left < 5460;
        return c->Top >= rowTop[row] && c->Top < rowBottom[row] && left == (column == 0);
    };
    std::vector<const Control*> labels, lines;
    for (const Control* c : f.controls()) {
        if (c->kind() == ControlKind::Label) labels.push_back(c);
        if (c->kind() == ControlKind::Line) lines.push_back(c);
    }
    for (const Fraction& fr : fractions) {
        bool found = false;
        for (const Control* n : labels) {
            if (n->Caption() != fr.num || !inCase(n, fr.row, fr.column)) continue;
            for (const Control* d : labels) {
                if (d->Caption() != fr.den || d->Left != n->Left || d->Top <= n->Top) continue;
                for (const Control* l : lines)
                    if (l->Top == l->Height && l->Left == n->Left && l->Top > n->Top + n->Height - 30 && l->Top < d->Top) found = true;
            }
        }
        EXPECT_TRUE(found) << fr.num << " over " << fr.den << " in row " << fr.row << ", column " << fr.column;
    }
    // A fixed end is a thick bar: B in row 2, both ends in row 3, in both columns; the support letters
    // stand clear of it.
    int bars[4][2] = {};
    for (const Control* l : lines) {
        if (l->BorderWidth < 3 || l->Left != l->Width) continue;
        for (int row = 1; row <= 3; ++row)
            for (int column = 0; column < 2; ++column)
                if (inCase(l, row, column)) ++bars[row][column];
        for (const Control* c : labels) {
            const bool acrossX = c->Left < l->Left && c->Left + c->Width > l->Left;
            const bool acrossY = c->Top < l->Height && c->Top + c->Height > l->Top;
            EXPECT_FALSE(acrossX && acrossY) << c->Caption() << " lies across a fixed end";
        }
    }
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(bars[1][column], 0);
        EXPECT_EQ(bars[2][column], 1);
        EXPECT_EQ(bars[3][column], 2);
    }
    EXPECT_EQ(f.find("Label1")->Caption(), "☆　ＭおよびＱの算出計算式");
    EXPECT_EQ(f.find("Label1")->Left, 180);
    EXPECT_EQ(f.find("Label1")->Top, 180);
    // The whole sheet, the title included, is in the 9-point window font; the sheet covers the client area.
    EXPECT_EQ(f.find("Label1")->FontSize, 9);
    EXPECT_FALSE(f.find("Label1")->FontBold);
    EXPECT_EQ(f.FontName, "ＭＳ ゴシック");
    EXPECT_EQ(std::vector<int>({f.Width, f.Height, f.cmd1.Left, f.cmd1.Top, f.cmd1.Width, f.cmd1.Height}),
              std::vector<int>({10920, 7350, 9420, 60, 1410, 375}));
    for (const char* text : {"Mmax=", "QA=QB=", "MB=", "QA=", "QB=", "Mmax=QB・Hx－", "－MB", "MA=MB=", "最大M距離 Hx=", "＋", "Hx", "A", "B", "L", "ｗ", "ａ"}) {
        bool found = false;
        for (const Control* l : labels) found = found || l->Caption() == text;
        EXPECT_TRUE(found) << text;
    }
    for (const Control* l : labels) {
        if (l->Caption() == "☆　ＭおよびＱの算出計算式") continue;
        const int right = l->Left + l->Width;
        EXPECT_TRUE(right <= 5460 || l->Left >= 5460) << l->Caption() << " crosses the middle rule";
        EXPECT_LE(right, 10920) << l->Caption();
        const int bottom = l->Top + l->Height;
        for (int rule : {2160, 5340}) EXPECT_TRUE(bottom <= rule || l->Top >= rule) << l->Caption() << " crosses the rule at " << rule;
    }
}

// The index file byte for byte: cp932, CR LF after every line, flags as " 0 " and " 1 ", then the blocks
// of the marked checks in the order b1 b2 b3 n1 n2 d1 (captions first, flags after), the marks of the
// checks without a window kept without a block.
TEST_F(Shell, IndexFileBytes) {
    s().ProjectTitle = "テスト";
    Form2& col = app().form2();
    col.chk_b1.assign(1);
    col.chk_n1.assign(1);
    col.chk_d2.assign(1);
    Form3& f3 = app().form3();
    f3.slots.opt_h(1).setCaption("スラブ１");
    f3.slots.chk_h(1).assign(1);
    f3.slots.opt_h(2).setCaption("S2");  // changed since its save: caption kept, flag 0
    Form10& f10 = app().form10();
    f10.slots.opt_h(4).setCaption("布");
    f10.slots.chk_h(4).assign(1);
    ASSERT_TRUE(app().form19().FileSave());

    const std::string flags = " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";
    const std::string b1 = "\x83\x58\x83\x89\x83\x75\x82\x50\r\nS2\r\n\r\n\r\n\r\n\r\n"
                           " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    const std::string n1 = "\r\n\r\n\r\n\x95\x7a\r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";
    std::string bytes;
    ASSERT_TRUE(ReadFile(dir_ / fs::u8path("テスト"), bytes));
    EXPECT_EQ(bytes, flags + b1 + n1);
    EXPECT_EQ(s().ProjectIndexPath, (dir_ / fs::u8path("テスト")).string());
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// One program instance on a shared program folder, driven as a user would; the messages it shows are kept.
struct Instance {
    HeadlessPlatform platform;
    std::vector<std::string> messages;
    std::unique_ptr<App> app;
    explicit Instance(const fs::path& folder) {
        platform.onMessage = [this](const std::string& text, int, const std::string&) {
            messages.push_back(text);
            return kOk;
        };
        app = std::make_unique<App>(platform, folder);
        app->start();
    }
    Control& c(const char* form, const char* name) { return *app->formByName(form).find(name); }
    void click(const char* form, const char* name) { ASSERT_TRUE(app->userClick(c(form, name))) << form << "." << name; }
    void type(const char* form, const char* name, const std::string& text) {
        ASSERT_TRUE(app->userType(c(form, name), text)) << form << "." << name;
    }
    void open(const std::string& title) {
        click("Form19", "opt2");
        auto& list = static_cast<ListBox&>(c("Form19", "File1"));
        int index = -1;
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.items()[static_cast<size_t>(i)] == title) index = i;
        ASSERT_TRUE(app->userPick(list, index)) << title;
        click("Form19", "cmd1");
        click("Form2", "opt_b1");
    }
    void slab(const std::string& mark) {
        type("Form3", "txt_S", "1");
        type("Form3", "txt_N", mark);
        click("Form3", "opt_l");
        type("Form3", "txt_FE", "50");
        click("Form3", "opt_w2");
        type("Form3", "txt_A12", "80");
        type("Form3", "txt_W22", "2000");
        type("Form3", "txt_W32", "400");
        click("Form3", "cmd1");
    }
};

std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    ReadCp932Lines(file, lines);
    return lines;
}

// Two instances with one project open: what the other saved since this one last read or wrote a file is
// never written over; opened again, the project goes on from what is on disk.
TEST_F(Shell, TwoInstancesNeverWriteOverEachOthersSaves) {
    fs::create_directories(dir_ / "DataFile");
    Instance a(dir_), b(dir_);
    const fs::path index = dir_ / "T", data = dir_ / "DataFile" / "T_Beta_b1.text";
    // A starts the project and saves S1.
    a.type("Form19", "txt_Kenmei", "T");
    a.click("Form19", "cmd1");
    a.click("Form2", "opt_b1");
    a.slab("S1");
    a.click("Form3", "cmd_H");
    // B opens it and saves S2, which goes into slot 2.
    b.open("T");
    b.type("Form3", "txt_N", "S2");
    b.click("Form3", "cmd1");
    b.click("Form3", "cmd_H");
    ASSERT_EQ(linesOf(index).at(9), "S2");
    std::string indexBytes, dataBytes;
    ASSERT_TRUE(ReadFile(index, indexBytes));
    ASSERT_TRUE(ReadFile(data, dataBytes));
    // A saves a copy of S1: slot 2 is empty for A, not on disk. Refused, nothing written.
    a.click("Form3", "cmd_H");
    EXPECT_EQ(a.messages, std::vector<std::string>{"ファイルが他で変更されています。件名を開き直してください。\nT_Beta_b1.text"});
    std::string after;
    EXPECT_TRUE(ReadFile(index, after));
    EXPECT_EQ(after, indexBytes);
    EXPECT_TRUE(ReadFile(data, after));
    EXPECT_EQ(after, dataBytes);
    EXPECT_EQ(a.c("Form3", "chk_h2").property("Value"), "0");
    // A opens the project again and saves the copy into slot 3; B, which has not read that, is refused.
    a.messages.clear();
    a.click("Form2", "cmd1");
    a.open("T");
    a.click("Form3", "cmd_H");
    EXPECT_TRUE(a.messages.empty());
    const std::vector<std::string> lines = linesOf(index);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[8], "S1");
    EXPECT_EQ(lines[9], "S2");
    EXPECT_EQ(lines[10], "S1");
    b.click("Form3", "cmd_E");
    EXPECT_EQ(b.messages, std::vector<std::string>{"ファイルが他で変更されています。件名を開き直してください。\nT_Beta_b1.text"});
    EXPECT_EQ(linesOf(index), lines);
}


// Sets or clears the file's immutable attribute, which even the superuser cannot remove it past; false
// where the file system or the user cannot.
bool setImmutable(const fs::path& file, bool on) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// The files of the folder and its subfolders, with what each holds.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::string bytes;
        ReadFile(e.path(), bytes);
        files[fs::relative(e.path(), folder).string()] = bytes;
    }
    return files;
}

void emptyFolder(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(folder)) entries.push_back(e.path());
    for (const fs::path& p : entries) fs::remove_all(p);
}

// Makes a project of the three data files and the index, in a DataFile folder of its own.
void makeProject(const fs::path& dir) {
    fs::create_directories(dir / "DataFile");
    std::string error;
    ASSERT_TRUE(WriteCp932LinesAtomic(dir / fs::u8path("テスト"), {" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}, error));
    for (const char* suffix : {"_Beta_b1.text", "_Nuno_n2.text", "_Dokuritu_d1.text"})
        ASSERT_TRUE(WriteFileAtomic(dir / "DataFile" / fs::u8path(std::string("テスト") + suffix), std::string(suffix) + "\r\n", error));
}

// A project delete that a file stops where no write bit tells it beforehand (a file the system keeps,
// which binds the superuser too) removes nothing, wherever that file stands in the order: every file moved
// aside stands again, nothing of the move is left behind, and the reason is the system's, not "read-only".
// Deleted again once the file may go, the project goes whole.
TEST_F(Shell, AProjectDeleteStoppedByAFileTheSystemKeepsRemovesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"DataFile/テスト_Beta_b1.text", "テスト_Beta_b1.text"},
        {"DataFile/テスト_Nuno_n2.text", "テスト_Nuno_n2.text"},
        {"テスト", "テスト"},
    };
    for (const auto& [file, name] : cases) {
        emptyFolder(dir_);
        makeProject(dir_);
        const std::map<std::string, std::string> before = contentsOf(dir_);
        ASSERT_EQ(before.size(), 4u);
        const fs::path stuck = dir_ / fs::u8path(file);
        if (!setImmutable(stuck, true)) GTEST_SKIP() << "the file system here keeps no immutable files";
        struct Release {
            fs::path file;
            ~Release() { setImmutable(file, false); }
        } release{stuck};

        Instance a(dir_);
        a.platform.onMessage = [&a](const std::string& text, int, const std::string&) {
            a.messages.push_back(text);
            return text == "削除しますか？" ? kYes : kOk;
        };
        a.click("Form19", "opt3");
        auto& list = static_cast<ListBox&>(a.c("Form19", "File1"));
        ASSERT_EQ(list.ListCount(), 1);
        ASSERT_TRUE(a.app->userPick(list, 0));
        EXPECT_EQ(a.messages, (std::vector<std::string>{"削除しますか？", std::string("ファイルを削除できません。\n") + name +
                                                                              "\n操作が許可されていません。"}))
            << file;
        EXPECT_EQ(contentsOf(dir_), before) << file;
        EXPECT_EQ(list.ListCount(), 1) << file;

        a.messages.clear();
        setImmutable(stuck, false);
        ASSERT_TRUE(a.app->userPick(list, 0));
        EXPECT_EQ(a.messages, std::vector<std::string>{"削除しますか？"}) << file;
        EXPECT_TRUE(contentsOf(dir_).empty()) << file;
        EXPECT_EQ(list.ListCount(), 0) << file;
    }
}

// In a folder that keeps each user's files from the others (the sticky bit), a user may not remove a file
// of another user even where its write bits let everyone write it: the delete removes nothing and says why.
TEST_F(Shell, AProjectDeleteStoppedInAFolderThatKeepsOtherUsersFilesRemovesNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to take another user's part";
    makeProject(dir_);
    const uid_t other = 65534;
    // The program folder and every file but one belong to the other user; the DataFile folder, open to
    // everyone but sticky, and its strip-slab file belong to the superuser.
    for (const auto& e : fs::recursive_directory_iterator(dir_)) ASSERT_EQ(::chown(e.path().c_str(), other, other), 0);
    ASSERT_EQ(::chown(dir_.c_str(), other, other), 0);
    const fs::path rootsFile = dir_ / "DataFile" / fs::u8path("テスト_Nuno_n2.text");
    ASSERT_EQ(::chown(rootsFile.c_str(), 0, 0), 0);
    fs::permissions(rootsFile, fs::perms(0666));
    ASSERT_EQ(::chown((dir_ / "DataFile").c_str(), 0, 0), 0);
    fs::permissions(dir_ / "DataFile", fs::perms(01777));
    const std::map<std::string, std::string> before = contentsOf(dir_);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(other) != 0 || ::setuid(other) != 0) ::_exit(100);
        int faults = 0;
        Instance a(dir_);
        a.platform.onMessage = [&a](const std::string& text, int, const std::string&) {
            a.messages.push_back(text);
            return text == "削除しますか？" ? kYes : kOk;
        };
        auto& list = static_cast<ListBox&>(a.c("Form19", "File1"));
        if (!a.app->userClick(a.c("Form19", "opt3")) || list.ListCount() != 1 || !a.app->userPick(list, 0)) ::_exit(101);
        if (a.messages != std::vector<std::string>{"削除しますか？", "ファイルを削除できません。\nテスト_Nuno_n2.text\n操作が許可されていません。"})
            faults |= 1;
        if (list.ListCount() != 1) faults |= 2;
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contentsOf(dir_), before);
}

// A copy save that fails, wherever it fails (the rename of the data file, or of the index over a file
// the system keeps), puts the window back as it stood: the slot the copy came from is chosen again, its
// element shows under its caption and tick, the slot the copy was to take stays empty, the files stay.
TEST_F(Shell, ACopySaveThatFailsChoosesItsSlotAgain) {
    for (const char* file : {"DataFile/T_Beta_b1.text", "T"}) {
        emptyFolder(dir_);
        fs::create_directories(dir_ / "DataFile");
        Instance a(dir_);
        a.type("Form19", "txt_Kenmei", "T");
        a.click("Form19", "cmd1");
        a.click("Form2", "opt_b1");
        a.slab("S1");
        a.click("Form3", "cmd_H");
        ASSERT_TRUE(a.messages.empty()) << a.messages.front();
        const std::map<std::string, std::string> before = contentsOf(dir_);
        const fs::path stuck = dir_ / file;
        if (!setImmutable(stuck, true)) GTEST_SKIP() << "the file system here keeps no immutable files";
        struct Release {
            fs::path file;
            ~Release() { setImmutable(file, false); }
        } release{stuck};
        Form3& f = a.app->form3();

        a.click("Form3", "cmd_H");
        EXPECT_EQ(a.messages, std::vector<std::string>{"ファイルに書き込めません。\n" + stuck.filename().string() +
                                                       "\n操作が許可されていません。"})
            << file;
        EXPECT_TRUE(f.slots.opt_h(1).Value()) << file;
        EXPECT_FALSE(f.slots.opt_h(2).Value()) << file;
        EXPECT_EQ(f.slots.opt_h(1).Caption(), "S1") << file;
        EXPECT_EQ(f.slots.chk_h(1).Value(), 1) << file;
        EXPECT_EQ(f.slots.opt_h(2).Caption(), "") << file;
        EXPECT_EQ(f.slots.chk_h(2).Value(), 0) << file;
        EXPECT_EQ(a.c("Form3", "txt_N").property("Text"), "S1") << file;
        EXPECT_EQ(a.c("Form3", "lbl5").property("Caption"), "30.00") << file;
        EXPECT_EQ(contentsOf(dir_), before) << file;

        // Once the file may be written, the copy goes into slot 2 and is chosen there.
        setImmutable(stuck, false);
        a.messages.clear();
        a.click("Form3", "cmd_H");
        EXPECT_TRUE(a.messages.empty()) << file;
        EXPECT_TRUE(f.slots.opt_h(2).Value()) << file;
        EXPECT_EQ(linesOf(dir_ / "T").at(9), "S1") << file;
    }
}


// Runs `body` in a child process, where it may take a file-size limit, a signal's handling or another
// user without touching this process; what it returns is what went wrong there. A child ended by a
// signal (the file-size limit's, say) is said so.
std::string inChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(fds[0]);
        std::string faults;
        try {
            faults = body();
        } catch (const std::exception& e) {
            faults = std::string("exception: ") + e.what();
        }
        for (size_t done = 0; done < faults.size();) {
            const ssize_t w = ::write(fds[1], faults.data() + done, faults.size() - done);
            if (w <= 0) break;
            done += static_cast<size_t>(w);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) said += "ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
    return said;
}

// What a child found wrong, a line each.
struct Faults {
    std::string text;
    void expect(bool ok, const std::string& what) {
        if (!ok) text += what + "\n";
    }
    void expectEq(const std::string& have, const std::string& want, const std::string& what) {
        if (have != want) text += what + ": " + have + " (not " + want + ")\n";
    }
};

std::string joined(const std::vector<std::string>& messages) {
    std::string all;
    for (const std::string& m : messages) all += "[" + m + "]";
    return all;
}

void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void liftFileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A contact-pressure row of the data file, under its mark.
std::string contactRow(const std::string& mark) {
    return "\"1\",\"" + mark +
           "\",#FALSE#,#TRUE#,50,#FALSE#,#TRUE#,0,0,\"\",0,\"\",2000,\"\",400,\"\",0,\"\",80,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
           "\"\",\"\",\"2400.00\",\"80.00\",\"30.00\",\"＜\",\"50.0\",\"∴O.K\",\"\",\"\",\"\",\"\",\"\",\"\"";
}

// A strip-slab row of the data file, under its mark, the name of its first load as given.
std::string stripSlabRow(const std::string& mark, const std::string& load) {
    return "\"" + mark + "\",\"" + load + "\",100,\"床\",50,\"1.0×1.5\",1.5,0,50,30,2,50,\"238\",238.63,\"D13\",1.267,4,56.5,21,0,19.5,19.5";
}

// Project T: six contact-pressure slabs under long marks, which make its index longer than the strip-slab
// file that a delete of FS2 leaves; and two strip slabs, FS2 with a long load name, which makes that file
// longer still before the delete.
void makeLongIndexProject(const fs::path& dir) {
    fs::create_directories(dir / "DataFile");
    std::vector<std::string> index = {" 1 ", " 0 ", " 0 ", " 0 ", " 1 ", " 0 ", " 0 ", " 0 "};
    std::vector<std::string> contact, strip;
    const std::string longMark = "接地圧の検討をするスラブの記号としては長すぎるほど長い名前";
    for (int k = 1; k <= 6; ++k) {
        index.push_back(longMark + std::to_string(k));
        contact.push_back(contactRow(longMark + std::to_string(k)));
    }
    for (int k = 1; k <= 6; ++k) index.push_back(" 1 ");
    for (const char* caption : {"FS1", "FS2", "", "", "", ""}) index.push_back(caption);
    for (const char* flag : {" 1 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "}) index.push_back(flag);
    strip.push_back(stripSlabRow("FS1", "柱2本"));
    strip.push_back(stripSlabRow("FS2", "二階の床と屋根と外壁と間仕切りと設備と積載の荷重をまとめた柱の荷重"));
    for (int k = 3; k <= 6; ++k) strip.push_back(",,,,,,,,,,,,,,,,,,,,,");
    std::string error;
    ASSERT_TRUE(WriteCp932LinesAtomic(dir / "T", index, error)) << error;
    ASSERT_TRUE(WriteCp932LinesAtomic(dir / "DataFile" / "T_Beta_b1.text", contact, error)) << error;
    ASSERT_TRUE(WriteCp932LinesAtomic(dir / "DataFile" / "T_Nuno_n2.text", strip, error)) << error;
}

// A delete whose data file is written but whose index meets the file-size limit (the limit's signal
// ignored, as a limit set from outside with it ignored leaves it): the data file it replaced takes its
// place again by a rename, which the limit cannot stop, so both files stand as before and the element
// shows again. Once the limit is lifted, the same delete goes through.
TEST_F(Shell, ADeleteWhoseIndexMeetsTheFileSizeLimitPutsTheDataFileBack) {
    makeLongIndexProject(dir_);
    const std::map<std::string, std::string> before = contentsOf(dir_);
    const size_t limit = 320;
    ASSERT_GT(before.at("T").size(), limit);
    ASSERT_GT(before.at("DataFile/T_Nuno_n2.text").size(), limit);
    const std::string faults = inChild([&] {
        Faults f;
        std::signal(SIGXFSZ, SIG_IGN);
        Instance a(dir_);
        a.click("Form19", "opt2");
        auto& list = static_cast<ListBox&>(a.c("Form19", "File1"));
        a.app->userPick(list, 0);
        a.click("Form19", "cmd1");
        a.app->event([&] { a.app->formByName("Form2").call("opt_n2_Click"); });
        a.click("Form11", "opt_h2");
        f.expectEq(joined(a.messages), "", "opening");
        a.messages.clear();
        limitFileSize(limit);
        a.click("Form11", "cmd_E");
        f.expectEq(joined(a.messages), "[ファイルに書き込めません。\nT\nファイルが大きすぎます。]", "the delete");
        f.expect(contentsOf(dir_) == before, "the files changed");
        f.expectEq(a.c("Form11", "opt_h2").property("Value"), "true", "slot 2 chosen");
        f.expectEq(a.c("Form11", "opt_h2").property("Caption"), "FS2", "slot 2's caption");
        f.expectEq(a.c("Form11", "chk_h2").property("Value"), "1", "slot 2's mark");
        f.expectEq(a.c("Form11", "txt_N").property("Text"), "FS2", "the window's mark");
        f.expectEq(a.c("Form11", "lbl_r1").property("Caption"), "238", "the window's spacing");
        liftFileSizeLimit();
        a.messages.clear();
        a.click("Form11", "cmd_E");
        f.expectEq(joined(a.messages), "", "the delete again");
        f.expectEq(a.c("Form11", "opt_h2").property("Caption"), "", "slot 2's caption after the delete");
        const std::vector<std::string> index = linesOf(dir_ / "T");
        f.expect(index.size() == 32 && index[21] == "" && index[27] == " 0 ", "the index after the delete");
        const std::vector<std::string> data = linesOf(dir_ / "DataFile" / "T_Nuno_n2.text");
        f.expect(data.size() == 6 && data[0] == stripSlabRow("FS1", "柱2本") && data[1] == ",,,,,,,,,,,,,,,,,,,,,", "the data file after the delete");
        return f.text;
    });
    EXPECT_EQ(faults, "");
}

// A save under a file-size limit whose signal nobody ignored (a limit set by the shell, ulimit -f): the
// write fails with its reason and the program goes on, the slot as it was; with the limit lifted the same
// save goes through.
TEST_F(Shell, ASaveUnderAFileSizeLimitFailsWithItsReasonAndTheProgramGoesOn) {
    fs::create_directories(dir_ / "DataFile");
    const std::string faults = inChild([&] {
        Faults f;
        std::signal(SIGXFSZ, SIG_DFL);
        Instance a(dir_);
        a.type("Form19", "txt_Kenmei", "T");
        a.click("Form19", "cmd1");
        a.click("Form2", "opt_b1");
        a.slab("S1");
        limitFileSize(100);
        a.click("Form3", "cmd_H");
        f.expectEq(joined(a.messages), "[ファイルに書き込めません。\nT_Beta_b1.text\nファイルが大きすぎます。]", "the save");
        f.expectEq(a.c("Form3", "opt_h1").property("Caption"), "", "slot 1's caption");
        f.expectEq(a.c("Form3", "chk_h1").property("Value"), "0", "slot 1's mark");
        f.expect(!FileExists(dir_ / "T") && !FileExists(dir_ / "DataFile" / "T_Beta_b1.text"), "a file was written");
        f.expectEq(a.c("Form3", "lbl5").property("Caption"), "30.00", "the window's result");
        liftFileSizeLimit();
        a.messages.clear();
        a.click("Form3", "cmd_H");
        f.expectEq(joined(a.messages), "", "the save again");
        f.expectEq(a.c("Form3", "opt_h1").property("Caption"), "S1", "slot 1's caption after the save");
        f.expect(linesOf(dir_ / "T").size() == 20, "the index after the save");
        return f.text;
    });
    EXPECT_EQ(faults, "");
}


// Project T of two contact-pressure slabs, S1 and S2.
void makeContactProject(const fs::path& dir) {
    fs::create_directories(dir / "DataFile");
    std::vector<std::string> index = {" 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "S1", "S2", "", "", "", "",
                                      " 1 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "};
    std::vector<std::string> rows = {contactRow("S1"), contactRow("S2")};
    for (int k = 3; k <= 6; ++k) rows.push_back(",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,");
    std::string error;
    ASSERT_TRUE(WriteCp932LinesAtomic(dir / "T", index, error)) << error;
    ASSERT_TRUE(WriteCp932LinesAtomic(dir / "DataFile" / "T_Beta_b1.text", rows, error)) << error;
}

// A DataFile folder another user keeps shut (no search, no reading for this one): the project delete
// stops before anything goes, naming the folder; the opening reads its files as unreadable, not missing,
// keeps their captions, and refuses their saves. The files stay as they were.
TEST_F(Shell, ADataFileFolderThisUserCannotSearchKeepsTheProjectAsItIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to take another user's part";
    const uid_t other = 65534;
    struct Case {
        const char* what;
        std::function<void(Instance&, Faults&)> run;
    };
    const Case cases[] = {
        {"the project delete",
         [](Instance& a, Faults& f) {
             auto& list = static_cast<ListBox&>(a.c("Form19", "File1"));
             a.click("Form19", "opt3");
             a.app->userPick(list, 0);
             f.expectEq(joined(a.messages), "[削除しますか？][ファイルを削除できません。\nDataFile\nアクセスが許可されていません。]", "the delete");
             f.expect(list.ListCount() == 1, "the project left the list");
         }},
        {"the opening",
         [](Instance& a, Faults& f) {
             auto& list = static_cast<ListBox&>(a.c("Form19", "File1"));
             a.click("Form19", "opt2");
             a.app->userPick(list, 0);
             a.click("Form19", "cmd1");
             f.expectEq(joined(a.messages), "[ファイルを読み込めません。\nT_Beta_b1.text\n読み取りが許可されていません。]", "the opening");
             a.messages.clear();
             a.click("Form2", "opt_b1");
             f.expectEq(a.c("Form3", "opt_h1").property("Caption"), "S1", "slot 1's caption");
             f.expectEq(a.c("Form3", "opt_h2").property("Caption"), "S2", "slot 2's caption");
             a.slab("S3");
             a.click("Form3", "cmd_H");
             f.expectEq(joined(a.messages), "[ファイルを読み込めません。\nT_Beta_b1.text\n読み取りが許可されていません。]", "the save");
         }},
    };
    for (const Case& c : cases) {
        emptyFolder(dir_);
        makeContactProject(dir_);
        for (const auto& e : fs::recursive_directory_iterator(dir_)) ASSERT_EQ(::chown(e.path().c_str(), other, other), 0);
        ASSERT_EQ(::chown(dir_.c_str(), other, other), 0);
        ASSERT_EQ(::chown((dir_ / "DataFile").c_str(), 0, 0), 0);
        fs::permissions(dir_ / "DataFile", fs::perms(0700));
        const std::map<std::string, std::string> before = contentsOf(dir_);
        const std::string faults = inChild([&] {
            Faults f;
            if (::setgid(other) != 0 || ::setuid(other) != 0) return std::string("cannot become the other user");
            Instance a(dir_);
            a.platform.onMessage = [&a](const std::string& text, int, const std::string&) {
                a.messages.push_back(text);
                return text == "削除しますか？" ? kYes : kOk;
            };
            c.run(a, f);
            return f.text;
        });
        EXPECT_EQ(faults, "") << c.what;
        EXPECT_EQ(contentsOf(dir_), before) << c.what;
    }
}

// In a folder that keeps each user's files from the others, a save that would replace another user's
// data file (its write bits open to all) is refused with the system's reason, not as read-only, and
// leaves nothing behind.
TEST_F(Shell, ASaveOverAnotherUsersFileInAStickyFolderGivesTheSystemsReason) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to take another user's part";
    makeContactProject(dir_);
    const uid_t other = 65534;
    ASSERT_EQ(::chown(dir_.c_str(), other, other), 0);
    ASSERT_EQ(::chown((dir_ / "T").c_str(), other, other), 0);
    fs::permissions(dir_ / "DataFile" / "T_Beta_b1.text", fs::perms(0666));
    fs::permissions(dir_ / "DataFile", fs::perms(01777));
    const std::map<std::string, std::string> before = contentsOf(dir_);
    const std::string faults = inChild([&] {
        Faults f;
        if (::setgid(other) != 0 || ::setuid(other) != 0) return std::string("cannot become the other user");
        Instance a(dir_);
        a.open("T");
        a.click("Form3", "cmd_H");
        f.expectEq(joined(a.messages), "[ファイルに書き込めません。\nT_Beta_b1.text\n操作が許可されていません。]", "the save");
        f.expectEq(a.c("Form3", "opt_h3").property("Caption"), "", "slot 3's caption");
        return f.text;
    });
    EXPECT_EQ(faults, "");
    EXPECT_EQ(contentsOf(dir_), before);
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(dir_ / "DataFile")) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace mv
