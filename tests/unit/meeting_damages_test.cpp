// Where several damages meet, in every check: no piece takes a caption of its own, a row broken twice is one
// row, a mark that does not read keeps its caption whatever shifts the lines, a write of one check leaves every
// other check's data file as it stands, a last row that may have been cut stays in doubt, and a damaged index
// takes its captions from the data files, hides no copy read whole and reports only itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "every_check_fixture.h"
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

using test::bytesOf;
using test::Check;
using test::Checks;
using test::crlfFile;
using test::crlfLines;
using test::fieldStart;
using test::kFixture;

// A damage done to a row of the fixture, named for what it does.
struct RowDamage {
    const char* what;
    std::string (*make)(const Check&, const std::string&);
};


std::vector<std::string> fixtureLines(const Check& c) { return crlfLines(bytesOf(kFixture / "DataFile" / c.file)); }

// The mark a line of a data file carries.
std::string markOf(const Check& c, const std::string& line) {
    std::vector<std::string> text;
    std::vector<Value> values;
    DecodeCp932Lines(line + "\r\n", text);
    DecodeLine(text.at(0), c.fields, values);
    return RowField(values, c.markField).toText();
}

// The captions the fixture's index gives the check, slot by slot.
std::vector<std::string> fixtureCaptions(const Check& c) {
    std::vector<std::string> out;
    const std::vector<std::string> lines = fixtureLines(c);
    for (int k = 1; k <= c.slots; ++k) out.push_back(k == 3 ? "" : markOf(c, lines.at(static_cast<size_t>(k - 1))));
    return out;
}

// The line of the index that holds slot K's caption of check C (0-based); its flag stands `slots` lines on.
size_t indexLine(const Check& c, int k) {
    size_t at = 8;
    for (const Check& d : Checks()) {
        if (&d == &c) break;
        at += 2 * static_cast<size_t>(d.slots);
    }
    return at + static_cast<size_t>(k - 1);
}

class MeetingDamages : public ::testing::Test {
public:
    void SetUp() override {
        std::random_device rd;
        std::error_code ec;
        const fs::path temp = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        base_ = temp / ("mv_meeting_damages_" + std::to_string(rd()) + std::to_string(rd()));
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path Project(const Check& c, const std::string& bytes) { return test::CopyWithDataFile(base_ / std::to_string(++runs_), c, bytes); }
    fs::path Project(const Check& c, const std::vector<std::string>& lines) { return Project(c, crlfFile(lines)); }

    static std::vector<std::string> Captions(App& app, const Check& c) {
        std::vector<std::string> out;
        SlotPanel& p = c.panel(app);
        for (int k = 1; k <= p.slots(); ++k) out.push_back(p.opt_h(k).Caption());
        return out;
    }
    static std::vector<int> Ticks(App& app, const Check& c) {
        std::vector<int> out;
        SlotPanel& p = c.panel(app);
        for (int k = 1; k <= p.slots(); ++k) out.push_back(p.chk_h(k).Value());
        return out;
    }
    static std::vector<int> FixtureTicks(const Check& c) {
        std::vector<int> out;
        for (int k = 1; k <= c.slots; ++k) out.push_back(k == 1 || k == 2 || k == 4 ? 1 : 0);
        return out;
    }
    static void Click(App& app, Control& control) { ASSERT_TRUE(app.userClick(control)) << control.name(); }

    fs::path base_;
    int runs_ = 0;
};

// A row of slot 2 split right after its mark by a lone LF, damaged besides: its pieces are one damaged row in
// slot 2 under the caption the index gives; no other slot shows a caption the index does not give, and the
// save of a copy writes none into the index.
TEST_F(MeetingDamages, APieceNeverTakesACaptionOfItsOwn) {
    const std::vector<RowDamage> damages = {
        {"split after its mark, a comma lost after it",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1), comma = fieldStart(row, c.markField + 3) - 1;
             return row.substr(0, at) + '\n' + row.substr(at, comma - at) + row.substr(comma + 1);
         }},
        {"split after its mark, a field added after it",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1);
             return row.substr(0, at) + '\n' + "0," + row.substr(at);
         }},
        {"split after its mark, an empty line between the pieces",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1);
             return row.substr(0, at) + "\n\r\n" + row.substr(at);
         }},
        {"split after its mark, an empty line between the pieces, a comma lost",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1), comma = fieldStart(row, c.markField + 3) - 1;
             return row.substr(0, at) + "\n\r\n" + row.substr(at, comma - at) + row.substr(comma + 1);
         }},
        {"split just after the quote of its mark, a comma lost after it",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1) - 1, comma = fieldStart(row, c.markField + 3) - 1;
             return row.substr(0, at) + '\n' + row.substr(at, comma - at) + row.substr(comma + 1);
         }},
        {"split just after the quote of its mark, a field added after it",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1) - 1;
             return row.substr(0, at) + '\n' + ",0" + row.substr(at);
         }},
        {"split just after the quote of its mark, cut short",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1) - 1;
             return row.substr(0, at) + '\n' + row.substr(at, fieldStart(row, c.markField + 4) - at);
         }},
        {"split just after the quote of its mark, an empty line between the pieces",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1) - 1;
             return row.substr(0, at) + "\n\r\n" + row.substr(at);
         }},
        {"split after its mark, cut short",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField + 1);
             return row.substr(0, at) + '\n' + row.substr(at, fieldStart(row, c.markField + 4) - at);
         }},
    };
    for (const Check& c : Checks()) {
        for (const RowDamage& d : damages) {
            SCOPED_TRACE(std::string(c.tag) + ": " + d.what);
            std::vector<std::string> lines = fixtureLines(c);
            lines[1] = d.make(c, lines[1]);
            const fs::path dir = Project(c, lines);
            auto o = test::OpenProject(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            EXPECT_EQ(Captions(app, c), fixtureCaptions(c));
            EXPECT_EQ(Ticks(app, c), FixtureTicks(c));
            if (c.slots <= 4) continue;  // the piece holds the only slot left: no copy can go
            Click(app, c.panel(app).opt_h(1));
            Click(app, c.panel(app).cmd_H);
            std::vector<std::string> index;
            ASSERT_TRUE(ReadCp932Lines(dir / "T", index));
            // Each slot keeps the caption the index gave it, but for one it left empty, which took the copy (the
            // slot the piece stands in is not free).
            const std::vector<std::string> given = fixtureCaptions(c);
            int copies = 0;
            for (int k = 1; k <= c.slots; ++k) {
                const std::string& now = index.at(indexLine(c, k));
                if (now == given[static_cast<size_t>(k - 1)]) continue;
                EXPECT_TRUE(given[static_cast<size_t>(k - 1)].empty() && now == given[0]) << "slot " << k << ": " << now;
                ++copies;
            }
            EXPECT_EQ(copies, 1);
        }
    }
}

// A row broken just before and just after its mark is one damaged row, shown once, under its caption; its
// delete takes the whole of it, so that the next opening finds nothing to report.
TEST_F(MeetingDamages, ARowBrokenBeforeAndAfterItsMarkIsOneRow) {
    for (const Check& c : Checks()) {
        if (c.markField == 1) continue;  // nothing stands before the mark
        SCOPED_TRACE(c.tag);
        std::vector<std::string> lines = fixtureLines(c);
        const std::string row = lines[1];
        const size_t before = fieldStart(row, c.markField) - 1, after = fieldStart(row, c.markField + 1) - 1;
        lines[1] = row.substr(0, before) + '\n' + row.substr(before, after - before) + '\n' + row.substr(after);
        const fs::path dir = Project(c, lines);
        {
            auto o = test::OpenProject(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            EXPECT_EQ(Captions(app, c), fixtureCaptions(c));
            EXPECT_EQ(Ticks(app, c), FixtureTicks(c));
            Click(app, c.panel(app).opt_h(2));
            Click(app, c.panel(app).cmd_E);
            EXPECT_EQ(c.panel(app).opt_h(2).Caption(), "");
        }
        auto o = test::OpenProject(dir, c);
        EXPECT_EQ(o->reports, (std::map<std::string, int>{}));
        std::vector<std::string> expected = fixtureCaptions(c);
        expected[1] = "";
        EXPECT_EQ(Captions(*o->app, c), expected);
    }
}

// A row whose mark does not read keeps the caption the index gives its slot whatever shifts the lines around
// it: ticked, and a copy saved goes into the slot that holds nothing, never into its slot.
TEST_F(MeetingDamages, AMarkThatDoesNotReadKeepsItsCaptionWhenLinesShift) {
    struct Shift {
        const char* what;
        bool duplicate;     // slot 4 is a copy of slot 2, under the same caption
        bool unquoted;      // the mark unquoted (else a byte no text holds inside its quotes)
        bool emptyAbove;    // an empty line at the top of the file (else just below the row)
    };
    const std::vector<Shift> shifts = {
        {"among duplicate captions, an empty line above", true, false, true},
        {"an unquoted mark, an empty line below", false, true, false},
        {"among duplicate captions, an unquoted mark, an empty line above", true, true, true},
    };
    for (const Check& c : Checks()) {
        for (const Shift& s : shifts) {
            SCOPED_TRACE(std::string(c.tag) + ": " + s.what);
            std::vector<std::string> lines = fixtureLines(c);
            std::vector<std::string> captions = fixtureCaptions(c);
            if (s.duplicate) {
                lines[3] = lines[1];
                captions[3] = captions[1];
            }
            std::string& row = lines[3];
            const size_t at = fieldStart(row, c.markField);
            if (s.unquoted) {
                const size_t end = row.find(',', at);
                row = row.substr(0, at) + row.substr(at + 1, end - at - 2) + row.substr(end);
            } else {
                row.insert(at + 1, 1, '\x80');
            }
            // Taken before the empty line goes in, which moves the row `row` names.
            const std::string damagedRow = row;
            if (s.emptyAbove)
                lines.insert(lines.begin(), "");
            else
                lines.insert(lines.begin() + 4, "");
            const fs::path dir = Project(c, lines);
            std::vector<std::string> index;
            ASSERT_TRUE(ReadCp932Lines(dir / "T", index));
            index.at(indexLine(c, 4)) = captions[3];
            std::string error;
            ASSERT_TRUE(WriteCp932LinesAtomic(dir / "T", index, error)) << error;
            auto o = test::OpenProject(dir, c);
            App& app = *o->app;
            SlotPanel& p = c.panel(app);
            EXPECT_EQ(Captions(app, c), captions);
            EXPECT_EQ(Ticks(app, c), FixtureTicks(c));
            Click(app, p.opt_h(1));
            Click(app, p.cmd_H);
            std::vector<std::string> expected = captions;
            expected[2] = captions[0];
            EXPECT_EQ(Captions(app, c), expected);
            EXPECT_NE(("\r\n" + bytesOf(dir / "DataFile" / c.file)).find("\r\n" + damagedRow + "\r\n"), std::string::npos);
        }
    }
}

// A save or a delete in one check writes that check's data file and the index, nothing else: another
// check's damaged data file stays byte for byte, no copy is kept of it, and the index carries its captions as
// they were placed, so that the next opening places them again the same.
TEST_F(MeetingDamages, AWriteOfOneCheckLeavesAnotherChecksDataFile) {
    struct Damage {
        const char* what;
        std::vector<std::string> (*make)(const Check&, std::vector<std::string>);
    };
    const std::vector<Damage> damages = {
        {"a comma lost after the mark",
         [](const Check& c, std::vector<std::string> lines) {
             lines[1].erase(fieldStart(lines[1], c.markField + 2) - 1, 1);
             return lines;
         }},
        {"the first two rows swapped",
         [](const Check&, std::vector<std::string> lines) {
             std::swap(lines[0], lines[1]);
             return lines;
         }},
        {"a row split after its mark, its piece above the row before it",
         [](const Check& c, std::vector<std::string> lines) {
             const size_t at = fieldStart(lines[3], c.markField + 1);
             const std::string head = lines[3].substr(0, at), tail = lines[3].substr(at);
             lines[3] = head + '\n' + tail;
             lines.insert(lines.begin() + 1, "");
             return lines;
         }},
    };
    for (const Check& c : Checks()) {
        const Check& other = &c == &Checks().front() ? Checks().back() : Checks().front();
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(c.tag) + ": " + d.what);
            const std::string asRead = crlfFile(d.make(c, fixtureLines(c)));
            const fs::path dir = Project(c, asRead);
            std::vector<std::string> shown;
            std::vector<int> ticks;
            {
                auto o = test::OpenProject(dir, c);
                App& app = *o->app;
                shown = Captions(app, c);
                ticks = Ticks(app, c);
                other.choose(app);
                Click(app, other.panel(app).opt_h(1));
                Click(app, other.panel(app).cmd_H);
                Click(app, other.panel(app).opt_h(2));
                Click(app, other.panel(app).cmd_E);
                EXPECT_EQ(bytesOf(dir / "DataFile" / c.file), asRead);
                EXPECT_TRUE(KeptCopiesOf(dir / "DataFile" / c.file).empty());
            }
            auto o = test::OpenProject(dir, c);
            EXPECT_EQ(Captions(*o->app, c), shown);
            EXPECT_EQ(Ticks(*o->app, c), ticks);
            EXPECT_EQ(bytesOf(dir / "DataFile" / c.file), asRead);
        }
    }
}

// A file that lacks only the line end after its last row, whose last field is a number: that row may have
// been cut. A save into an earlier slot writes it back as read, still the file's last line without its line
// end, and the next opening reports it again.
TEST_F(MeetingDamages, ALastRowThatMayBeCutStaysInDoubtThroughAnEarlierWrite) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        std::vector<std::string> lines = fixtureLines(c);
        std::string& last = lines.back();
        last = lines[1];
        // Its last field a number, whatever the fixture's row ends with.
        last = last.substr(0, last.rfind(',') + 1) + "7";
        std::string bytes = crlfFile(lines);
        bytes.resize(bytes.size() - 2);
        const fs::path dir = Project(c, bytes);
        std::vector<std::string> index;
        ASSERT_TRUE(ReadCp932Lines(dir / "T", index));
        index.at(indexLine(c, c.slots)) = markOf(c, lines[1]);
        index.at(indexLine(c, c.slots) + static_cast<size_t>(c.slots)) = " 1 ";
        std::string error;
        ASSERT_TRUE(WriteCp932LinesAtomic(dir / "T", index, error)) << error;
        {
            auto o = test::OpenProject(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            Click(app, c.panel(app).opt_h(1));
            Click(app, c.panel(app).cmd_H);
            const std::string written = bytesOf(dir / "DataFile" / c.file);
            ASSERT_GE(written.size(), last.size());
            EXPECT_EQ(written.substr(written.size() - last.size()), last);
            EXPECT_EQ(written.substr(written.size() - last.size() - 2, 2), "\r\n");
        }
        auto o = test::OpenProject(dir, c);
        EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
    }
}

// A check flagged saved whose data file is missing: said once, its slots empty, and its flag cleared, so that
// no later save writes it back.
TEST_F(MeetingDamages, ACheckWhoseDataFileIsMissingLosesItsFlag) {
    for (const Check& c : Checks()) {
        SCOPED_TRACE(c.tag);
        const fs::path dir = base_ / std::to_string(++runs_);
        fs::create_directories(dir);
        fs::copy(kFixture, dir, fs::copy_options::recursive);
        fs::remove(dir / "DataFile" / c.file);
        HeadlessPlatform platform;
        std::vector<std::string> messages;
        platform.onMessage = [&](const std::string& text, int, const std::string&) {
            messages.push_back(text);
            return kOk;
        };
        App app(platform, dir);
        app.start();
        ASSERT_TRUE(test::OpenT(app));
        EXPECT_EQ(messages, std::vector<std::string>{std::string("ファイルが見つかりません。\n") + c.file});
        const Check& other = &c == &Checks().front() ? Checks().back() : Checks().front();
        other.choose(app);
        Click(app, other.panel(app).opt_h(1));
        Click(app, other.panel(app).cmd_H);
        std::vector<std::string> index;
        ASSERT_TRUE(ReadCp932Lines(dir / "T", index));
        // The flag of the check's column stands among the first eight lines, and its block is gone.
        int flagged = 0;
        for (size_t i = 0; i < 8; ++i) flagged += index.at(i) == " 1 " ? 1 : 0;
        EXPECT_EQ(flagged, 5);
        EXPECT_FALSE(fs::exists(dir / "DataFile" / c.file));
    }
}

// The index damaged, the data files sound: only the index is reported, and the captions come from the
// data files, each element read whole, copies of one element each under its caption. A change and a save of
// one copy keeps the other.
TEST_F(MeetingDamages, ADamagedIndexReportsOnlyItselfAndHidesNoCopy) {
    struct Damage {
        const char* what;
        void (*make)(const Check&, std::vector<std::string>& index);
        bool told = true;  // the index reads as damaged (a caption cut short reads as another caption)
    };
    const std::vector<Damage> damages = {
        {"a byte no text holds in the copy's caption",
         [](const Check& c, std::vector<std::string>& index) { index.at(indexLine(c, 2)) += "\x80"; }},
        {"the copy's caption cut", [](const Check& c, std::vector<std::string>& index) { index.at(indexLine(c, 2)).pop_back(); }, false},
        {"an empty line after the last block", [](const Check&, std::vector<std::string>& index) { index.push_back(""); }},
        {"a line lost", [](const Check& c, std::vector<std::string>& index) { index.erase(index.begin() + static_cast<long>(indexLine(c, c.slots))); }},
    };
    for (const Check& c : Checks()) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(c.tag) + ": " + d.what);
            std::vector<std::string> lines = fixtureLines(c);
            lines[1] = lines[0];  // slot 2 a copy of slot 1
            const fs::path dir = Project(c, lines);
            // The index as bytes, line by line: its captions are plain ASCII.
            std::vector<std::string> index = crlfLines(bytesOf(dir / "T"));
            index.at(indexLine(c, 2)) = markOf(c, lines[0]);
            d.make(c, index);
            std::string error;
            ASSERT_TRUE(WriteFileAtomic(dir / "T", crlfFile(index), error)) << error;
            const std::string mark = markOf(c, lines[0]);
            {
                auto o = test::OpenProject(dir, c);
                App& app = *o->app;
                EXPECT_EQ(o->reports, d.told ? (std::map<std::string, int>{{"T", 1}}) : (std::map<std::string, int>{{c.file, 1}}));
                std::vector<std::string> expected = fixtureCaptions(c);
                expected[1] = mark;
                EXPECT_EQ(Captions(app, c), expected);
                EXPECT_EQ(Ticks(app, c), FixtureTicks(c));
                SlotPanel& p = c.panel(app);
                Click(app, p.opt_h(1));
                Click(app, p.cmd_C);
                Click(app, p.cmd_H);
            }
            const std::vector<std::string> written = crlfLines(bytesOf(dir / "DataFile" / c.file));
            EXPECT_EQ(written.at(1), lines[0]) << "the copy went";
        }
    }
}

// A cut or shifted mark in a damaged row never becomes a caption where the index's own line for its slot
// reads, however else the index is damaged: the row stays under that line's caption.
TEST_F(MeetingDamages, ACutOrShiftedMarkNeverBecomesACaptionOfADamagedIndex) {
    const std::vector<RowDamage> damages = {
        {"cut inside its mark",
         [](const Check& c, const std::string& row) { return row.substr(0, fieldStart(row, c.markField) + 2); }},
        {"a field added before its mark",
         [](const Check& c, const std::string& row) {
             const size_t at = fieldStart(row, c.markField);
             return row.substr(0, at) + "\"1\"," + row.substr(at);
         }},
    };
    for (const Check& c : Checks()) {
        for (const RowDamage& d : damages) {
            SCOPED_TRACE(std::string(c.tag) + ": " + d.what);
            std::vector<std::string> lines = fixtureLines(c);
            lines[1] = d.make(c, lines[1]);
            const fs::path dir = Project(c, lines);
            std::string index = bytesOf(dir / "T");
            std::string error;
            ASSERT_TRUE(WriteFileAtomic(dir / "T", index + "\r\n", error)) << error;
            auto o = test::OpenProject(dir, c);
            App& app = *o->app;
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{"T", 1}, {c.file, 1}}));
            EXPECT_EQ(Captions(app, c), fixtureCaptions(c));
            EXPECT_EQ(Ticks(app, c), FixtureTicks(c));
        }
    }
}

}  // namespace
}  // namespace mv
