// Rows of a data file damaged within themselves, in every check: a row broken in two by a lone CR or LF,
// a mark that does not read, a NUL behind a byte-order mark, a comma lost. Each stays one row in its own
// slot, is reported at every opening and written back as it was read until the user saves into its slot
// or deletes it; no piece of it shows as an element, and no save takes its slot as a free one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "every_check_fixture.h"
#include "checks/isolated/Form16.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_slab/Form4.h"
#include "checks/strip/Form10.h"
#include "checks/strip/Form11.h"
#include "platform/datafile.h"
#include "platform/files.h"
#include "shared/app.h"
#include "shared/slot_panel.h"
#include "shell/Form19.h"
#include "shell/Form2.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

using test::Check;
using test::Checks;
using test::kFixture;

// The slots of the fixture that hold elements, and the first that holds nothing.
constexpr size_t kElementLines[] = {0, 1, 3};
constexpr int kFreeSlot = 3;

using test::bytesOf;
using test::crlfLines;

std::string crlfFile(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// Where field `field` (1-based) of a line of the fixture begins; the fixture's texts hold no comma.
size_t fieldStart(const std::string& line, int field) {
    size_t at = 0;
    for (int f = 1; f < field; ++f) at = line.find(',', at) + 1;
    return at;
}

class DamagedRows : public ::testing::Test {
public:
    void SetUp() override {
        std::random_device rd;
        base_ = fs::temp_directory_path() / ("mv_damaged_rows_" + std::to_string(rd()) + std::to_string(rd()));
    }
    void TearDown() override { fs::remove_all(base_); }

    std::vector<std::string> fixtureLines(const Check& c) const { return crlfLines(bytesOf(kFixture / "DataFile" / c.file)); }

    // A copy of the fixture with the check's data file replaced by `bytes`.
    fs::path Project(const Check& c, const std::string& bytes) {
        const fs::path dir = base_ / std::to_string(++runs_);
        fs::create_directories(dir);
        fs::copy(kFixture, dir, fs::copy_options::recursive);
        std::string error;
        EXPECT_TRUE(WriteFileAtomic(dir / "DataFile" / c.file, bytes, error)) << error;
        return dir;
    }

    // The project opened as a user opens it, the check chosen; every message counted.
    struct Opened {
        HeadlessPlatform platform;
        std::map<std::string, int> reports;  // "ファイルの形式が正しくありません。" by file
        std::unique_ptr<App> app;
    };
    std::unique_ptr<Opened> Open(const fs::path& dir, const Check& c) {
        auto o = std::make_unique<Opened>();
        Opened* raw = o.get();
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
        app.userClick(app.form19().opt2);
        auto& list = app.form19().File1;
        int index = -1;
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.items()[static_cast<size_t>(i)] == "T") index = i;
        EXPECT_TRUE(app.userPick(list, index));
        EXPECT_TRUE(app.userClick(app.form19().cmd1));
        c.choose(app);
        return o;
    }

    static std::vector<std::string> Captions(App& app, const Check& c) {
        std::vector<std::string> out;
        SlotPanel& p = c.panel(app);
        for (int k = 1; k <= p.slots(); ++k) out.push_back(p.opt_h(k).Caption());
        return out;
    }

    // A copy of the element of slot `from` saved as a user saves one: it goes into the first slot that
    // holds nothing.
    static void SaveCopy(App& app, const Check& c, int from) {
        SlotPanel& p = c.panel(app);
        ASSERT_TRUE(app.userClick(p.opt_h(from)));
        ASSERT_TRUE(app.userClick(p.cmd_H));
    }

    fs::path base_;
    int runs_ = 0;
};

// The fixture with element line `line` of the check broken as `broken`: it is the one row of its slot, and
// each opening reports the file once. Its pieces never read as elements, and a copy saved of another
// element goes into the slot that held nothing, the broken row staying as read, its breaks included.
// A break inside a row's last field leaves a row that reads whole and a line that holds the rest of that
// field: in a damaged row, a number where the mark belongs names no element, so no caption is taken from it.
TEST_F(DamagedRows, APieceOfAFieldNamesNoElement) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        for (size_t line : kElementLines) {
            SCOPED_TRACE(std::string(c.tag) + " line " + std::to_string(line + 1));
            std::vector<std::string> damaged = lines;
            damaged[line].insert(damaged[line].size() - 1, 1, '\n');
            const fs::path dir = Project(c, crlfFile(damaged));
            auto o = Open(dir, c);
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            SlotPanel& p = c.panel(*o->app);
            for (int k = 1; k <= p.slots(); ++k) {
                const bool element = k == 1 || k == 2 || k == 4;
                EXPECT_EQ(p.opt_h(k).Caption().empty(), !element) << "slot " << k << ": " << p.opt_h(k).Caption();
                EXPECT_EQ(p.chk_h(k).Value(), element ? 1 : 0) << "slot " << k;
            }
        }
    }
}

void ExpectOneRowInItsSlot(DamagedRows& t, const Check& c, const std::vector<std::string>& lines, size_t line,
                           const std::string& broken);

// A row broken by a lone CR or LF between two of its fields, before its mark or after it, just after a
// comma or just before one.
TEST_F(DamagedRows, ARowBrokenByALoneLineEndStaysOneRowInItsSlot) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        for (size_t line : kElementLines) {
            // Between field `after` and the next: just before the mark where it has fields before it, and
            // a few fields after it.
            std::vector<int> afters{c.markField + 2};
            if (c.markField > 1) afters.push_back(c.markField - 1);
            for (int after : afters) {
                for (char lone : {'\n', '\r'}) {
                    for (bool beforeComma : {false, true}) {
                        // Before the first comma, what follows the break is a whole row on its own (its
                        // first field empty): that is no row broken in two.
                        if (after == 1 && beforeComma) continue;
                        const std::string& row = lines[line];
                        const size_t at = fieldStart(row, after + 1) - (beforeComma ? 1 : 0);
                        SCOPED_TRACE(std::string(c.tag) + " line " + std::to_string(line + 1) + ", " + (lone == '\n' ? "LF" : "CR") +
                                     " after field " + std::to_string(after) + (beforeComma ? " before its comma" : " after its comma"));
                        ExpectOneRowInItsSlot(*this, c, lines, line, row.substr(0, at) + lone + row.substr(at));
                        if (HasFatalFailure()) return;
                    }
                }
            }
        }
    }
}

// A row broken twice, by a lone LF and a lone CR, is still one row.
TEST_F(DamagedRows, ARowBrokenTwiceStaysOneRowInItsSlot) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        for (size_t line : kElementLines) {
            SCOPED_TRACE(std::string(c.tag) + " line " + std::to_string(line + 1));
            const std::string& row = lines[line];
            const size_t first = fieldStart(row, c.markField + 1), second = fieldStart(row, c.markField + 4);
            const std::string broken =
                row.substr(0, first) + '\n' + row.substr(first, second - first) + '\r' + row.substr(second);
            ExpectOneRowInItsSlot(*this, c, lines, line, broken);
            if (HasFatalFailure()) return;
        }
    }
}

void ExpectOneRowInItsSlot(DamagedRows& t, const Check& c, const std::vector<std::string>& lines, size_t line,
                           const std::string& broken) {
    std::vector<std::string> damaged = lines;
    damaged[line] = broken;
    const fs::path dir = t.Project(c, crlfFile(damaged));
    std::vector<std::string> captions;
    {
        auto o = t.Open(dir, c);
        App& app = *o->app;
        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
        captions = DamagedRows::Captions(app, c);
        SlotPanel& p = c.panel(app);
        const int slot = static_cast<int>(line) + 1;
        EXPECT_EQ(captions[static_cast<size_t>(kFreeSlot - 1)], "") << "a piece shows as an element";
        EXPECT_EQ(p.chk_h(kFreeSlot).Value(), 0);
        for (size_t l : kElementLines) {
            std::vector<std::string> text;
            std::vector<Value> values;
            DecodeCp932Lines(lines[l] + "\r\n", text);
            DecodeLine(text.at(0), p.table().fields(), values);
            EXPECT_EQ(captions[l], RowField(values, c.markField).toText()) << "slot " << l + 1;
        }
        ASSERT_NE(p.table().asRead(slot), nullptr);
        EXPECT_EQ(*p.table().asRead(slot), broken);
        const int from = line == 0 ? 2 : 1;
        DamagedRows::SaveCopy(app, c, from);
        captions = DamagedRows::Captions(app, c);
        EXPECT_EQ(captions[static_cast<size_t>(kFreeSlot - 1)], p.opt_h(from).Caption());
        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
    }
    const std::string written = bytesOf(dir / "DataFile" / c.file);
    EXPECT_NE(("\r\n" + written).find("\r\n" + broken + "\r\n"), std::string::npos) << written;
    auto o = t.Open(dir, c);
    EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
    EXPECT_EQ(DamagedRows::Captions(*o->app, c), captions);
}

// A row whose mark does not read (a byte no cp932 text holds just before its quote, or inside its quotes)
// keeps its slot under the caption the index gives, unticked; a copy saved goes into the slot that holds
// nothing, and the row is written back as it was read.
TEST_F(DamagedRows, ARowWhoseMarkDoesNotReadKeepsItsSlot) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        for (size_t line : kElementLines) {
            for (size_t into : {size_t{0}, size_t{2}}) {  // before the quote, after the mark's first character
                SCOPED_TRACE(std::string(c.tag) + " line " + std::to_string(line + 1) + (into ? ", inside the quotes" : ", before the quote"));
                std::string damaged = lines[line];
                damaged.insert(fieldStart(damaged, c.markField) + into, 1, '\x80');
                std::vector<std::string> all = lines;
                all[line] = damaged;
                const fs::path dir = Project(c, crlfFile(all));
                const int slot = static_cast<int>(line) + 1;
                std::vector<std::string> captions;
                {
                    auto o = Open(dir, c);
                    App& app = *o->app;
                    EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                    SlotPanel& p = c.panel(app);
                    captions = Captions(app, c);
                    EXPECT_FALSE(captions[line].empty()) << "the caption the index gives is kept";
                    EXPECT_EQ(p.chk_h(slot).Value(), 0);
                    const int from = line == 0 ? 2 : 1;
                    SaveCopy(app, c, from);
                    EXPECT_EQ(p.opt_h(kFreeSlot).Caption(), p.opt_h(from).Caption());
                    EXPECT_EQ(p.opt_h(slot).Caption(), captions[line]);
                    captions = Captions(app, c);
                }
                EXPECT_EQ(crlfLines(bytesOf(dir / "DataFile" / c.file)).at(line), damaged);
                auto o = Open(dir, c);
                EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                EXPECT_EQ(Captions(*o->app, c), captions);
            }
        }
    }
}

// A delete writes an empty row in its slot, whatever the row held: a row that came damaged (a comma
// lost after its mark) leaves nothing that the next opening would report.
TEST_F(DamagedRows, DeletingADamagedRowWritesAnEmptyRow) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        std::vector<std::string> all = lines;
        const size_t comma = fieldStart(all[1], c.markField + 3) - 1;
        all[1].erase(comma, 1);
        SCOPED_TRACE(c.tag);
        const fs::path dir = Project(c, crlfFile(all));
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            SlotPanel& p = c.panel(app);
            ASSERT_TRUE(app.userClick(p.opt_h(2)));
            ASSERT_TRUE(app.userClick(p.cmd_E));
            EXPECT_EQ(p.opt_h(2).Caption(), "");
        }
        const std::vector<std::string> written = crlfLines(bytesOf(dir / "DataFile" / c.file));
        ASSERT_EQ(written.size(), lines.size());
        EXPECT_EQ(written[1], std::string(static_cast<size_t>(std::count(lines[2].begin(), lines[2].end(), ',')), ','));
        auto o = Open(dir, c);
        EXPECT_TRUE(o->reports.empty()) << o->reports.begin()->first;
    }
}

// A file behind a UTF-8 byte-order mark with a NUL in a row: the row is carried as read, its NUL kept,
// by a save of another element, and the file is reported at every opening until it is mended.
TEST_F(DamagedRows, ANulBehindAByteOrderMarkIsCarriedAsRead) {
    for (const Check& c : Checks()) {
        std::vector<std::string> lines = fixtureLines(c);
        lines[1].insert(fieldStart(lines[1], c.markField + 1) - 1, 1, '\0');
        SCOPED_TRACE(c.tag);
        const fs::path dir = Project(c, "\xEF\xBB\xBF" + crlfFile(lines));
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            SaveCopy(app, c, 4);
            EXPECT_EQ(c.panel(app).opt_h(kFreeSlot).Caption(), c.panel(app).opt_h(4).Caption());
        }
        EXPECT_EQ(crlfLines(bytesOf(dir / "DataFile" / c.file)).at(1), lines[1]);
        auto o = Open(dir, c);
        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
    }
}

}  // namespace
}  // namespace mv
