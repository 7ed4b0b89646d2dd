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
#include "platform/cp932.h"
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
using test::crlfFile;
using test::crlfLines;
using test::fieldStart;


class DamagedRows : public ::testing::Test {
public:
    void SetUp() override {
        std::random_device rd;
        // Every save flushes its files to disk: in memory where the machine has it, the many cases run fast.
        std::error_code ec;
        const fs::path temp = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        base_ = temp / ("mv_damaged_rows_" + std::to_string(rd()) + std::to_string(rd()));
    }
    void TearDown() override { fs::remove_all(base_); }

    std::vector<std::string> fixtureLines(const Check& c) const { return crlfLines(bytesOf(kFixture / "DataFile" / c.file)); }

    // A copy of the fixture with the check's data file replaced by `bytes`.
    fs::path Project(const Check& c, const std::string& bytes) { return test::CopyWithDataFile(base_ / std::to_string(++runs_), c, bytes); }

    using Opened = test::OpenedProject;
    static std::unique_ptr<Opened> Open(const fs::path& dir, const Check& c) { return test::OpenProject(dir, c); }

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
// keeps its slot under the caption the index gives, ticked as the element stored there; a copy saved goes into
// the slot that holds nothing, and the row is written back as it was read.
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
                    EXPECT_EQ(p.chk_h(slot).Value(), 1);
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

// Where the field boundaries and the quoted texts of a line of the fixture stand: every place a row may be
// cut, each with what to call it.
std::vector<std::pair<size_t, std::string>> CutPlaces(const std::string& line) {
    std::vector<std::pair<size_t, std::string>> places;
    size_t start = 0;
    for (int field = 1;; ++field) {
        size_t end = line.find(',', start);
        if (end == std::string::npos) end = line.size();
        const std::string name = "field " + std::to_string(field);
        if (line[start] == '"') {
            // Inside its text: after its opening quote, and after its first character where it has one.
            places.push_back({start + 1, "just inside the quote of " + name});
            if (end - start > 2) {
                size_t at = start + 2;
                while (at < end - 1 && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;  // whole characters
                places.push_back({at, "inside the text of " + name});
            }
        }
        if (end >= line.size()) break;
        places.push_back({end, "before the comma after " + name});
        places.push_back({end + 1, "after the comma after " + name});
        start = end + 1;
    }
    return places;
}

// The index of the fixture with slot K of check C given CAPTION and FLAG.
void SetIndexSlot(const fs::path& dir, const Check& c, int k, const std::string& caption, int flag) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadCp932Lines(dir / "T", lines));
    size_t at = 8;
    for (const Check& d : Checks()) {
        if (&d == &c) break;
        at += 2 * static_cast<size_t>(d.slots);
    }
    lines.at(at + static_cast<size_t>(k - 1)) = caption;
    lines.at(at + static_cast<size_t>(c.slots + k - 1)) = flag ? " 1 " : " 0 ";
    std::string error;
    ASSERT_TRUE(WriteCp932LinesAtomic(dir / "T", lines, error)) << error;
}

// A row cut anywhere (inside any quoted text, at any field boundary) or given a stray quote, then ended by a
// lone CR or LF, in a file of CR LF lines or of lines ended by that lone byte alike: the whole rows after it
// stay whole, each under its caption and ticked, and no write drops one of them: a copy saved, an element
// changed and saved again, and the delete of the damaged row, which is never refused and writes an empty row.
TEST_F(DamagedRows, AWholeRowIsNeverSwallowedByACutRowBeforeIt) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        const std::string& head = lines[0];
        std::vector<std::pair<std::string, std::string>> damages;  // what, the damaged row
        for (const auto& [at, where] : CutPlaces(head)) {
            // A cut just after the last comma leaves a row that reads whole: nothing tells it was cut. A quote
            // alone holds nothing: its slot is free.
            if (at == head.rfind(',') + 1 || at <= 1) continue;
            damages.push_back({"cut " + where, head.substr(0, at)});
        }
        // A quote typed into a text.
        const size_t text = head.find("\"P1\"") != std::string::npos ? head.find("\"P1\"") : head.find('"');
        damages.push_back({"a stray quote in a text", head.substr(0, text + 2) + '"' + head.substr(text + 2)});
        for (const auto& [what, damaged] : damages) {
            for (char lone : {'\n', '\r'}) {
                for (bool loneOnly : {false, true}) {
                    SCOPED_TRACE(std::string(c.tag) + ": " + what + ", then a lone " + (lone == '\n' ? "LF" : "CR") +
                                 (loneOnly ? ", every line ended so" : ", in a file of CR LF lines"));
                    std::string file = damaged + lone;
                    for (size_t l = 1; l < lines.size(); ++l) file += lines[l] + (loneOnly ? std::string(1, lone) : std::string("\r\n"));
                    const fs::path dir = Project(c, file);
                    {
                        auto o = Open(dir, c);
                        App& app = *o->app;
                        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                        SlotPanel& p = c.panel(app);
                        const std::vector<std::string> captions = Captions(app, c);
                        EXPECT_FALSE(captions[0].empty()) << "the damaged row lost its caption";
                        for (int k : {2, 4}) {
                            EXPECT_FALSE(captions[static_cast<size_t>(k - 1)].empty()) << "slot " << k;
                            EXPECT_EQ(p.chk_h(k).Value(), 1) << "slot " << k;
                            EXPECT_EQ(p.table().asRead(k), nullptr) << "slot " << k << " was swallowed";
                        }
                        EXPECT_EQ(captions[2], "");
                        EXPECT_FALSE(p.JudgedSlots()[1]) << "the damaged row is judged";
                        auto wholeRowsKept = [&](const char* after) {
                            const std::vector<std::string> written = crlfLines(bytesOf(dir / "DataFile" / c.file));
                            ASSERT_GE(written.size(), 4u) << after;
                            EXPECT_EQ(written[1], lines[1]) << after;
                            EXPECT_EQ(written[3], lines[3]) << after;
                        };
                        // A copy of slot 2 goes into slot 3.
                        SaveCopy(app, c, 2);
                        EXPECT_EQ(p.opt_h(3).Caption(), captions[1]);
                        wholeRowsKept("the copy");
                        if (HasFatalFailure()) return;
                        // Slot 4 changed and saved again.
                        ASSERT_TRUE(app.userClick(p.opt_h(4)));
                        ASSERT_TRUE(app.userClick(p.cmd_C));
                        ASSERT_TRUE(app.userClick(p.cmd_H));
                        EXPECT_EQ(p.opt_h(4).Caption(), captions[3]);
                        wholeRowsKept("the save of a changed element");
                        if (HasFatalFailure()) return;
                        // The damaged row deleted.
                        ASSERT_TRUE(app.userClick(p.opt_h(1)));
                        ASSERT_TRUE(app.userClick(p.cmd_E));
                        EXPECT_EQ(p.opt_h(1).Caption(), "");
                        wholeRowsKept("the delete");
                        if (HasFatalFailure()) return;
                        EXPECT_EQ(crlfLines(bytesOf(dir / "DataFile" / c.file))[0],
                                  std::string(static_cast<size_t>(std::count(lines[2].begin(), lines[2].end(), ',')), ','));
                    }
                    auto o = Open(dir, c);
                    EXPECT_TRUE(o->reports.empty());
                    const std::vector<std::string> captions = Captions(*o->app, c);
                    EXPECT_EQ(captions[0], "");
                    EXPECT_EQ(captions[2], captions[1]);
                    EXPECT_FALSE(captions[3].empty());
                }
            }
        }
    }
}

// A row broken after its last comma or inside its last field reads whole before the break: it is still one
// damaged row in its slot, never judged, and carried with its break; in the last slot too.
TEST_F(DamagedRows, ARowBrokenAfterItsLastCommaOrInsideItsLastFieldIsOneRow) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> fixture = fixtureLines(c);
        for (bool lastSlot : {false, true}) {
            std::vector<std::string> lines = fixture;
            size_t line = 1;
            if (lastSlot) {
                // The element of slot 2 moved to the last slot, its caption with it.
                line = lines.size() - 1;
                std::swap(lines[1], lines[line]);
            }
            const std::string& row = lines[line];
            const size_t lastComma = row.rfind(',');
            for (size_t at : {lastComma + 1, row.size() - 1}) {
                for (char lone : {'\n', '\r'}) {
                    SCOPED_TRACE(std::string(c.tag) + (lastSlot ? ", the last slot" : ", slot 2") +
                                 (at == lastComma + 1 ? ": a break after the last comma" : ": a break inside the last field") +
                                 (lone == '\n' ? ", LF" : ", CR"));
                    const std::string broken = row.substr(0, at) + lone + row.substr(at);
                    std::vector<std::string> damaged = lines;
                    damaged[line] = broken;
                    const fs::path dir = Project(c, crlfFile(damaged));
                    const int slot = static_cast<int>(line) + 1;
                    if (lastSlot) {
                        // The index gives each of the two rows swapped its caption.
                        for (size_t l : {size_t{1}, line}) {
                            std::vector<std::string> text;
                            std::vector<Value> values;
                            DecodeCp932Lines(lines[l] + "\r\n", text);
                            DecodeLine(text.at(0), c.fields, values);
                            const std::string mark = RowField(values, c.markField).toText();
                            SetIndexSlot(dir, c, static_cast<int>(l) + 1, mark, mark.empty() ? 0 : 1);
                        }
                    }
                    {
                        auto o = Open(dir, c);
                        App& app = *o->app;
                        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                        SlotPanel& p = c.panel(app);
                        ASSERT_NE(p.table().asRead(slot), nullptr);
                        EXPECT_EQ(*p.table().asRead(slot), broken);
                        EXPECT_FALSE(p.opt_h(slot).Caption().empty());
                        EXPECT_FALSE(p.JudgedSlots()[static_cast<size_t>(slot)]) << "the row broken is judged";
                        EXPECT_EQ(p.opt_h(kFreeSlot).Caption(), "");
                        int free = 0;
                        for (int k = p.slots(); k >= 1; --k)
                            if (p.opt_h(k).Caption().empty()) free = k;
                        SaveCopy(app, c, 1);
                        EXPECT_EQ(p.opt_h(free).Caption(), p.opt_h(1).Caption());
                    }
                    const std::string written = bytesOf(dir / "DataFile" / c.file);
                    EXPECT_NE(("\r\n" + written).find("\r\n" + broken + "\r\n"), std::string::npos) << written;
                }
            }
        }
    }
}

// A row past the last slot, pushed there by an empty line earlier in the file, is kept by every write while
// slots are free: a row whose mark does not read, and a row broken by a lone LF.
TEST_F(DamagedRows, ARowPushedPastTheLastSlotIsNeverDropped) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> fixture = fixtureLines(c);
        // An element of its own, whose mark no caption gives.
        std::string row = fixture[1];
        const size_t markAt = fieldStart(row, c.markField);
        row = row.substr(0, markAt) + "\"X9\"" + row.substr(row.find(',', markAt));
        std::string unreadable = row;
        unreadable.insert(fieldStart(unreadable, c.markField), 1, '\x80');
        const size_t brk = fieldStart(row, c.markField + 1);
        const std::string broken = row.substr(0, brk) + '\n' + row.substr(brk);
        for (const std::string& damaged : {unreadable, broken}) {
            SCOPED_TRACE(std::string(c.tag) + (&damaged == &unreadable ? ": a mark that does not read" : ": a row broken"));
            std::vector<std::string> lines = fixture;
            lines[1] = lines[2];  // slot 2 emptied
            lines.back() = damaged;
            lines.insert(lines.begin() + 2, "");
            const fs::path dir = Project(c, crlfFile(lines));
            SetIndexSlot(dir, c, 2, "", 0);
            {
                auto o = Open(dir, c);
                App& app = *o->app;
                EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                SaveCopy(app, c, 1);
                EXPECT_NE(bytesOf(dir / "DataFile" / c.file).find(damaged + "\r\n"), std::string::npos) << "after the copy";
                SlotPanel& p = c.panel(app);
                ASSERT_TRUE(app.userClick(p.opt_h(1)));
                ASSERT_TRUE(app.userClick(p.cmd_E));
                EXPECT_NE(bytesOf(dir / "DataFile" / c.file).find(damaged + "\r\n"), std::string::npos) << "after the delete";
            }
            auto o = Open(dir, c);
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
        }
    }
}

// A file that ends inside its last row, the row whole but for its line end, that row standing in a slot the
// index captions otherwise: the file is reported, and a save (which ends the row's line) writes a project that
// reads back as it was shown: the same captions and ticks in every slot. An element of a mark no caption gives
// takes a slot as one read whole does; a row with an empty mark is a free slot.
TEST_F(DamagedRows, ALastRowWithoutItsLineEndReadsBackAsItWasShown) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> fixture = fixtureLines(c);
        const std::string& row = fixture[1];
        const size_t markAt = fieldStart(row, c.markField);
        auto withMark = [&](const std::string& mark) { return row.substr(0, markAt) + mark + row.substr(row.find(',', markAt)); };
        for (const std::string& last : {withMark("\"X9\""), withMark("\"\"")}) {
            SCOPED_TRACE(std::string(c.tag) + ": " + last.substr(0, 40));
            std::vector<std::string> lines = fixture;
            lines.back() = last;
            std::string bytes = crlfFile(lines);
            bytes.resize(bytes.size() - 2);
            const fs::path dir = Project(c, bytes);
            SetIndexSlot(dir, c, c.slots, "S9", 1);
            auto shown = [&](App& app) {
                std::vector<std::string> out;
                SlotPanel& p = c.panel(app);
                for (int k = 1; k <= p.slots(); ++k) out.push_back(p.opt_h(k).Caption() + "," + std::to_string(p.chk_h(k).Value()));
                return out;
            };
            std::vector<std::string> saved;
            {
                auto o = Open(dir, c);
                App& app = *o->app;
                EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                SaveCopy(app, c, 1);
                saved = shown(app);
            }
            auto o = Open(dir, c);
            EXPECT_EQ(shown(*o->app), saved);
        }
    }
}

// A damaged row's mark counts only where it is one of the index's captions: a number or an unquoted text
// where the mark belongs, a field added or lost before it, a mark emptied or replaced by damage. The row stays
// in its slot under the caption the index gives, a stored element: ticked, chosen and printed under that
// caption, never judged; a copy never goes into its slot, and its delete is never refused.
TEST_F(DamagedRows, ADamagedRowsMarkCountsOnlyAsACaption) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        std::string row;
        ASSERT_TRUE(Cp932ToUtf8(lines[1], row));
        const size_t markAt = fieldStart(row, c.markField);
        const size_t markEnd = row.find(',', markAt);
        const std::string mark = row.substr(markAt + 1, markEnd - markAt - 2);
        auto withMark = [&](const std::string& field) { return row.substr(0, markAt) + field + row.substr(markEnd); };
        // A comma lost a few fields after the mark: the row is damaged whatever its mark.
        auto commaLost = [&](std::string r) {
            r.erase(fieldStart(r, c.markField + 3) - 1, 1);
            return r;
        };
        std::vector<std::pair<std::string, std::string>> damages = {
            {"a number where the mark belongs", withMark("12")},
            {"an unquoted mark", withMark(mark)},
            {"a field added before the mark", row.substr(0, markAt) + "1,000," + row.substr(markAt)},
            {"a mark emptied, a comma lost", commaLost(withMark("\"\""))},
            {"a mark no caption gives, a comma lost", commaLost(withMark("\"\xE6\x9F\xB1" "2\xE6\x9C\xAC\""))},
            {"a mark cut, a comma lost", commaLost(withMark("\"" + mark.substr(0, 1) + "\""))},
        };
        if (c.markField > 1) damages.push_back({"a field lost before the mark", row.substr(fieldStart(row, 2))});
        for (const auto& [what, damagedUtf8] : damages) {
            SCOPED_TRACE(std::string(c.tag) + ": " + what);
            std::string damaged;
            ASSERT_TRUE(EncodeCp932Line(damagedUtf8, damaged));
            std::vector<std::string> all = lines;
            all[1] = damaged;
            const fs::path dir = Project(c, crlfFile(all));
            {
                auto o = Open(dir, c);
                App& app = *o->app;
                EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                SlotPanel& p = c.panel(app);
                EXPECT_FALSE(p.opt_h(1).Caption().empty());
                EXPECT_FALSE(p.opt_h(4).Caption().empty());
                EXPECT_EQ(p.opt_h(2).Caption(), mark);
                EXPECT_EQ(p.opt_h(3).Caption(), "");
                EXPECT_EQ(p.chk_h(2).Value(), 1);
                EXPECT_EQ(p.table().at(c.markField, 2).toText(), mark);
                EXPECT_FALSE(p.JudgedSlots()[2]);
                ASSERT_TRUE(app.userClick(p.opt_h(2)));
                EXPECT_EQ(p.chk_h(2).Value(), 1);
                EXPECT_TRUE(p.cmd_I.Enabled());
                SaveCopy(app, c, 1);
                EXPECT_EQ(p.opt_h(2).Caption(), mark);
                EXPECT_EQ(p.opt_h(3).Caption(), p.opt_h(1).Caption());
                EXPECT_EQ(crlfLines(bytesOf(dir / "DataFile" / c.file)).at(1), damaged);
                ASSERT_TRUE(app.userClick(p.opt_h(2)));
                ASSERT_TRUE(app.userClick(p.cmd_E));
                EXPECT_EQ(p.opt_h(2).Caption(), "");
            }
            EXPECT_EQ(crlfLines(bytesOf(dir / "DataFile" / c.file)).at(1),
                      std::string(static_cast<size_t>(std::count(lines[2].begin(), lines[2].end(), ',')), ','));
        }
    }
}

// A row read whole whose mark is an empty text holds no element, whatever else it holds: what a delete wrote
// (the cleared windows, with what a dialog or a calculation left in them), or an element's row with its mark
// emptied. Its slot is free, and the file is not reported for it.
TEST_F(DamagedRows, ARowWithAnEmptyMarkIsAFreeSlot) {
    for (const Check& c : Checks()) {
        const std::vector<std::string> lines = fixtureLines(c);
        // The cleared windows as the check's delete stored them, right after a calculation of slot 1.
        std::string cleared;
        {
            const fs::path dir = Project(c, crlfFile(lines));
            auto o = Open(dir, c);
            SlotPanel& p = c.panel(*o->app);
            ASSERT_TRUE(o->app->userClick(p.opt_h(1)));
            ASSERT_TRUE(EncodeCp932Line(EncodeLine(p.clearedRow()), cleared));
        }
        const std::string& row = lines[1];
        const size_t markAt = fieldStart(row, c.markField);
        const std::string emptied = row.substr(0, markAt) + "\"\"" + row.substr(row.find(',', markAt));
        for (const std::string& deleted : {cleared, emptied}) {
            SCOPED_TRACE(std::string(c.tag) + (&deleted == &cleared ? ": the cleared windows " : ": a row with its mark emptied ") + deleted);
            std::vector<std::string> all = lines;
            all[1] = deleted;
            const fs::path dir = Project(c, crlfFile(all));
            SetIndexSlot(dir, c, 2, "", 0);
            {
                auto o = Open(dir, c);
                App& app = *o->app;
                EXPECT_TRUE(o->reports.empty());
                SaveCopy(app, c, 1);
                SlotPanel& p = c.panel(app);
                EXPECT_EQ(p.opt_h(2).Caption(), p.opt_h(1).Caption()) << "the copy went elsewhere";
                EXPECT_EQ(p.opt_h(3).Caption(), "");
            }
            auto o = Open(dir, c);
            EXPECT_TRUE(o->reports.empty());
        }
    }
}

// A UTF-8 file (behind a byte-order mark) with a character no cp932 file can hold in a row: the row stays
// damaged until the user mends it. A save of another element carries it with that character, never as "？",
// and the next opening reports it again and judges it nowhere.
TEST_F(DamagedRows, ACharacterNoCp932FileHoldsKeepsItsRowDamaged) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        std::string file = "\xEF\xBB\xBF";
        std::string row;
        const std::vector<std::string> lines = fixtureLines(c);
        for (size_t l = 0; l < lines.size(); ++l) {
            std::string utf8;
            ASSERT_TRUE(Cp932ToUtf8(lines[l], utf8));
            if (l == 1) {
                utf8.insert(fieldStart(utf8, c.markField) + 2, emoji);
                row = utf8;
            }
            file += utf8 + "\r\n";
        }
        const fs::path dir = Project(c, file);
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            EXPECT_FALSE(c.panel(app).JudgedSlots()[2]);
            SaveCopy(app, c, 1);
        }
        const std::string written = crlfLines(bytesOf(dir / "DataFile" / c.file)).at(1);
        EXPECT_NE(written.find("\xFF" + emoji), std::string::npos) << written;
        EXPECT_EQ(written.find("\x81\x48"), std::string::npos) << written;
        auto o = Open(dir, c);
        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
        EXPECT_FALSE(c.panel(*o->app).JudgedSlots()[2]);
        EXPECT_FALSE(c.panel(*o->app).opt_h(2).Caption().empty());
    }
}


// Damages side by side. Each case of the fixture's check data file is built from the fixture's lines; the slots
// named "X<k>" hold copies of the element of slot 2 under that mark, captioned so by the index.
struct SideBySide {
    DamagedRows& t;
    const Check& c;
    std::vector<std::string> lines;  // the fixture's lines, with the elements added

    SideBySide(DamagedRows& test, const Check& check, std::vector<std::string> fixture) : t(test), c(check), lines(std::move(fixture)) {}

    std::string mark(size_t line) const {
        std::vector<std::string> text;
        std::vector<Value> values;
        DecodeCp932Lines(lines.at(line) + "\r\n", text);
        DecodeLine(text.at(0), c.fields, values);
        return RowField(values, c.markField).toText();
    }
    static std::string withMark(const std::string& row, int markField, const std::string& field) {
        const size_t at = fieldStart(row, markField);
        return row.substr(0, at) + field + row.substr(row.find(',', at));
    }
    // Slot K holds a copy of slot 2's element under the mark "X<k>".
    void element(int k) { lines.at(static_cast<size_t>(k - 1)) = withMark(lines[1], c.markField, "\"X" + std::to_string(k) + "\""); }
    // The line of slot K with a byte no cp932 text holds just inside the quote of its mark.
    std::string unreadMark(size_t line) const {
        std::string row = lines.at(line);
        row.insert(fieldStart(row, c.markField) + 1, 1, '\x80');
        return row;
    }
    // The first field after the mark that holds a plain number, "nan" in its place.
    std::string nanInNumber(size_t line) const {
        const std::string& row = lines.at(line);
        for (int f = c.markField + 1;; ++f) {
            const size_t at = fieldStart(row, f);
            const size_t end = std::min(row.find(',', at), row.size());
            const std::string field = row.substr(at, end - at);
            if (!field.empty() && field.find_first_not_of("0123456789") == std::string::npos && field != "0")
                return row.substr(0, at) + "nan" + row.substr(end);
        }
    }
    // The index of the copy gives each slot the mark of its line in `lines`, saved where it has one.
    void indexAsLines(const fs::path& dir) const {
        for (size_t l = 0; l < lines.size(); ++l) {
            const std::string m = mark(l);
            SetIndexSlot(dir, c, static_cast<int>(l) + 1, m, m.empty() ? 0 : 1);
        }
    }
    // Every element line that reads whole in the file as damaged still stands, byte for byte.
    void wholeRowsKept(const fs::path& dir, const std::vector<std::string>& whole, const char* after) const {
        const std::string written = "\r\n" + bytesOf(dir / "DataFile" / c.file);
        for (const std::string& row : whole)
            EXPECT_NE(written.find("\r\n" + row + "\r\n"), std::string::npos) << after << ": " << row.substr(0, 30) << " went";
    }
    std::vector<std::string> shown(App& app) const {
        std::vector<std::string> out;
        SlotPanel& p = c.panel(app);
        for (int k = 1; k <= p.slots(); ++k) out.push_back(p.opt_h(k).Caption() + "," + std::to_string(p.chk_h(k).Value()));
        return out;
    }
};

// An empty line at the top of the file, then a row whose mark does not read, in a slot the index captions: the
// row stays under that caption, ticked, chosen with its commands, deletable; a copy never goes into its slot.
TEST_F(DamagedRows, AMarkThatDoesNotReadStaysUnderItsCaptionBelowAnEmptyLine) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        SideBySide s(*this, c, fixtureLines(c));
        const int slot = 4;
        const std::string caption = s.mark(3);
        std::vector<std::string> damaged = s.lines;
        damaged[3] = s.unreadMark(3);
        damaged.insert(damaged.begin(), "");
        const fs::path dir = Project(c, crlfFile(damaged));
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            SlotPanel& p = c.panel(app);
            EXPECT_EQ(p.opt_h(slot).Caption(), caption);
            EXPECT_EQ(p.chk_h(slot).Value(), 1);
            ASSERT_NE(p.table().asRead(slot), nullptr);
            EXPECT_EQ(*p.table().asRead(slot), damaged[4]);
            ASSERT_TRUE(app.userClick(p.opt_h(slot)));
            EXPECT_EQ(p.chk_h(slot).Value(), 1);
            EXPECT_TRUE(p.cmd_P1.Enabled());
            SaveCopy(app, c, 1);
            EXPECT_EQ(p.opt_h(kFreeSlot).Caption(), s.mark(0));
            EXPECT_EQ(p.opt_h(slot).Caption(), caption);
            s.wholeRowsKept(dir, {s.lines[0], s.lines[1], damaged[4]}, "the copy");
        }
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            SlotPanel& p = c.panel(app);
            EXPECT_EQ(p.opt_h(slot).Caption(), caption);
            ASSERT_TRUE(app.userClick(p.opt_h(slot)));
            ASSERT_TRUE(app.userClick(p.cmd_E));
            EXPECT_EQ(p.opt_h(slot).Caption(), "");
            s.wholeRowsKept(dir, {s.lines[0], s.lines[1]}, "the delete");
            EXPECT_EQ(bytesOf(dir / "DataFile" / c.file).find(damaged[4]), std::string::npos) << "the delete left its row";
        }
    }
}

// A row split after its first field by a lone LF, above a row in the last slot whose mark does not read: the
// last slot keeps its caption and row, and a copy goes into the slot that holds nothing.
TEST_F(DamagedRows, AMarkThatDoesNotReadStaysUnderItsCaptionBelowASplitRow) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        SideBySide s(*this, c, fixtureLines(c));
        const int last = c.slots;
        s.element(last);
        std::vector<std::string> damaged = s.lines;
        const std::string split = s.lines[0].substr(0, s.lines[0].find(',')) + "\n" + s.lines[0].substr(s.lines[0].find(','));
        damaged[0] = split;
        damaged[static_cast<size_t>(last - 1)] = s.unreadMark(static_cast<size_t>(last - 1));
        const fs::path dir = Project(c, crlfFile(damaged));
        s.indexAsLines(dir);
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            SlotPanel& p = c.panel(app);
            EXPECT_EQ(p.opt_h(1).Caption(), s.mark(0));
            EXPECT_EQ(p.opt_h(last).Caption(), "X" + std::to_string(last));
            EXPECT_EQ(p.chk_h(last).Value(), 1);
            SaveCopy(app, c, 2);
            EXPECT_EQ(p.opt_h(last).Caption(), "X" + std::to_string(last));
            std::vector<std::string> kept = {s.lines[1], split, damaged[static_cast<size_t>(last - 1)]};
            if (last != 4) kept.push_back(s.lines[3]);
            s.wholeRowsKept(dir, kept, "the copy");
        }
        auto o = Open(dir, c);
        EXPECT_EQ(c.panel(*o->app).opt_h(last).Caption(), "X" + std::to_string(last));
    }
}

// Every slot saved; an empty line before the third slot from the end, "nan" in a number of the next and a byte
// no text holds in the mark of the last: each stays under its caption, and a delete of either takes its own row
// alone.
TEST_F(DamagedRows, ADeleteTakesOnlyItsOwnSlotBelowAnEmptyLine) {
    for (const Check& c : Checks()) {
        for (int target : {c.slots - 1, c.slots}) {
            SCOPED_TRACE(std::string(c.tag) + ", the delete of slot " + std::to_string(target));
            SideBySide s(*this, c, fixtureLines(c));
            for (int k = 1; k <= c.slots; ++k)
                if (s.mark(static_cast<size_t>(k - 1)).empty()) s.element(k);
            const size_t a = static_cast<size_t>(c.slots - 3), b = a + 1, z = a + 2;
            std::vector<std::string> damaged = s.lines;
            damaged[b] = s.nanInNumber(b);
            damaged[z] = s.unreadMark(z);
            damaged.insert(damaged.begin() + static_cast<long>(a), "");
            const fs::path dir = Project(c, crlfFile(damaged));
            s.indexAsLines(dir);
            std::vector<std::string> whole(s.lines.begin(), s.lines.begin() + static_cast<long>(b));
            {
                auto o = Open(dir, c);
                App& app = *o->app;
                EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
                SlotPanel& p = c.panel(app);
                for (size_t l = 0; l < s.lines.size(); ++l) {
                    EXPECT_EQ(p.opt_h(static_cast<int>(l) + 1).Caption(), s.mark(l)) << "slot " << l + 1;
                    EXPECT_EQ(p.chk_h(static_cast<int>(l) + 1).Value(), 1) << "slot " << l + 1;
                }
                ASSERT_TRUE(app.userClick(p.opt_h(target)));
                ASSERT_TRUE(app.userClick(p.cmd_E));
                EXPECT_EQ(p.opt_h(target).Caption(), "");
            }
            const std::string& other = target == c.slots ? damaged[b + 1] : damaged[z + 1];
            std::vector<std::string> kept = whole;
            kept.push_back(other);
            s.wholeRowsKept(dir, kept, "the delete");
            auto o = Open(dir, c);
            SlotPanel& p = c.panel(*o->app);
            const int otherSlot = target == c.slots ? c.slots - 1 : c.slots;
            EXPECT_EQ(p.opt_h(otherSlot).Caption(), s.mark(static_cast<size_t>(otherSlot - 1)));
            EXPECT_EQ(p.opt_h(target).Caption(), "");
            ASSERT_NE(p.table().asRead(otherSlot), nullptr);
            EXPECT_EQ(*p.table().asRead(otherSlot), other);
        }
    }
}

// The first row cut inside its mark and ended by a lone LF, the second split inside its third field by a lone
// CR: the delete of the first takes no piece of the second, which stays under its caption as read.
TEST_F(DamagedRows, ADeleteTakesNoPieceOfTheNextRow) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        SideBySide s(*this, c, fixtureLines(c));
        std::vector<std::string> damaged = s.lines;
        const size_t markAt = fieldStart(s.lines[0], c.markField);
        damaged[0] = s.lines[0].substr(0, markAt + 2) + "\n";
        const size_t third = fieldStart(s.lines[1], 3) + 1;
        const std::string split = s.lines[1].substr(0, third) + "\r" + s.lines[1].substr(third);
        damaged[1] = split;
        std::string file = damaged[0];
        for (size_t l = 1; l < damaged.size(); ++l) file += damaged[l] + "\r\n";
        const fs::path dir = Project(c, file);
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            SlotPanel& p = c.panel(app);
            EXPECT_EQ(p.opt_h(2).Caption(), s.mark(1));
            ASSERT_NE(p.table().asRead(2), nullptr);
            EXPECT_EQ(*p.table().asRead(2), split);
            ASSERT_TRUE(app.userClick(p.opt_h(1)));
            ASSERT_TRUE(app.userClick(p.cmd_E));
            EXPECT_EQ(p.opt_h(2).Caption(), s.mark(1));
        }
        s.wholeRowsKept(dir, {split, s.lines[3]}, "the delete");
        auto o = Open(dir, c);
        EXPECT_EQ(c.panel(*o->app).opt_h(2).Caption(), s.mark(1));
    }
}

// A row split right after its mark, above an element with a comma lost: neither piece takes the damaged
// element's slot, both stay under their captions, never judged, and the delete of the first keeps the second.
TEST_F(DamagedRows, APieceNeverTakesTheSlotOfTheDamagedRowAfterIt) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        SideBySide s(*this, c, fixtureLines(c));
        const int a = c.slots - 2, b = c.slots - 1;
        s.element(a);
        s.element(b);
        std::vector<std::string> damaged = s.lines;
        const std::string& rowA = s.lines[static_cast<size_t>(a - 1)];
        const size_t afterMark = fieldStart(rowA, c.markField + 1) - 1;
        const std::string split = rowA.substr(0, afterMark) + "\n" + rowA.substr(afterMark);
        std::string lost = s.lines[static_cast<size_t>(b - 1)];
        lost.erase(fieldStart(lost, c.markField + 3) - 1, 1);
        damaged[static_cast<size_t>(a - 1)] = split;
        damaged[static_cast<size_t>(b - 1)] = lost;
        const fs::path dir = Project(c, crlfFile(damaged));
        s.indexAsLines(dir);
        {
            auto o = Open(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            SlotPanel& p = c.panel(app);
            for (int k : {a, b}) {
                EXPECT_EQ(p.opt_h(k).Caption(), "X" + std::to_string(k)) << "slot " << k;
                EXPECT_EQ(p.chk_h(k).Value(), 1) << "slot " << k;
                EXPECT_FALSE(p.JudgedSlots()[static_cast<size_t>(k)]) << "slot " << k;
            }
            ASSERT_NE(p.table().asRead(a), nullptr);
            EXPECT_EQ(*p.table().asRead(a), split);
            ASSERT_NE(p.table().asRead(b), nullptr);
            EXPECT_EQ(*p.table().asRead(b), lost);
            ASSERT_TRUE(app.userClick(p.opt_h(a)));
            ASSERT_TRUE(app.userClick(p.cmd_E));
        }
        std::vector<std::string> kept = {lost};
        for (int k = 1; k <= c.slots; ++k)
            if (k != a && k != b && !s.mark(static_cast<size_t>(k - 1)).empty()) kept.push_back(s.lines[static_cast<size_t>(k - 1)]);
        s.wholeRowsKept(dir, kept, "the delete");
        auto o = Open(dir, c);
        EXPECT_EQ(c.panel(*o->app).opt_h(b).Caption(), "X" + std::to_string(b));
    }
}

// A file that lacks only the line end after its last row, that row an element: where its last field is a
// quoted text that closes, nothing of it can have been cut and it is judged as read; where it is a number, a cut
// cannot be told apart and it stays damaged, carried as read. The file is reported for its framing either way.
TEST_F(DamagedRows, ALastRowWithoutItsLineEndIsJudgedWhereItEndsInAClosedText) {
    for (const Check& c : Checks()) {
        SideBySide s(*this, c, fixtureLines(c));
        const int last = c.slots;
        s.element(last);
        const std::string& row = s.lines.back();
        const bool closed = row.back() == '"';
        SCOPED_TRACE(std::string(c.tag) + (closed ? ": its last field a text" : ": its last field a number"));
        std::string bytes = crlfFile(s.lines);
        bytes.resize(bytes.size() - 2);
        const fs::path dir = Project(c, bytes);
        s.indexAsLines(dir);
        auto o = Open(dir, c);
        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
        SlotPanel& p = c.panel(*o->app);
        EXPECT_EQ(p.opt_h(last).Caption(), "X" + std::to_string(last));
        EXPECT_EQ(p.JudgedSlots()[static_cast<size_t>(last)], closed);
        EXPECT_EQ(p.table().asRead(last) == nullptr, closed);
    }
}

}  // namespace
}  // namespace mv
