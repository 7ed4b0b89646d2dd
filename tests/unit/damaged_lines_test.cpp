// A project file damaged line by line, as a crash, a sync tool or a hand edit leaves it (cut off, a line
// removed or doubled, a line ended by LF or CR alone): every element whose row was read whole stays under
// its own mark, and a save of another element neither writes over nor drops it.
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

using test::bytesOf;
using test::crlfLines;

enum class Damage { CutAfter, CutInside, Removed, Doubled, EndedByLf, EndedByCr };
const char* NameOf(Damage d) {
    switch (d) {
        case Damage::CutAfter: return "cut after line";
        case Damage::CutInside: return "cut inside line";
        case Damage::Removed: return "removed line";
        case Damage::Doubled: return "doubled line";
        case Damage::EndedByLf: return "LF alone ending line";
        case Damage::EndedByCr: return "CR alone ending line";
    }
    return "";
}

std::string Damaged(const std::vector<std::string>& lines, size_t line, Damage d) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (i == line) {
            switch (d) {
                case Damage::CutAfter: return out + l + "\r\n";
                case Damage::CutInside: return out + l.substr(0, l.size() / 2);
                case Damage::Removed: continue;
                case Damage::Doubled: out += l + "\r\n" + l + "\r\n"; continue;
                case Damage::EndedByLf: out += l + "\n"; continue;
                case Damage::EndedByCr: out += l + "\r"; continue;
            }
        }
        out += l + "\r\n";
    }
    return out;
}

// Whether line `i` of the file damaged at `line` was read whole.
bool ReadWhole(size_t i, size_t line, Damage d) {
    if (d == Damage::CutAfter) return i <= line;
    if (d == Damage::CutInside) return i < line;
    if (d == Damage::Removed) return i != line;
    return true;
}

struct Element {
    std::string mark;
    std::vector<Value> row;
};

class DamagedLines : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        base_ = fs::temp_directory_path() / ("mv_damaged_lines_" + std::to_string(rd()) + std::to_string(rd()));
        index_ = crlfLines(bytesOf(kFixture / "T"));
        for (const Check& c : Checks()) data_[c.tag] = crlfLines(bytesOf(kFixture / "DataFile" / c.file));
    }
    void TearDown() override { fs::remove_all(base_); }

    // The elements of a check whose rows the damage leaves whole (a damage of another file leaves them all).
    std::vector<Element> WholeElements(const Check& c, const std::string& damagedFile, size_t line, Damage d) const {
        std::vector<Element> out;
        const auto& lines = data_.at(c.tag);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (damagedFile == c.file && !ReadWhole(i, line, d)) continue;
            Element e;
            std::vector<std::string> text;
            EXPECT_TRUE(DecodeCp932Lines(lines[i] + "\r\n", text)) << c.tag;
            EXPECT_TRUE(DecodeLine(text.at(0), c.fields, e.row)) << c.tag;
            e.mark = RowField(e.row, c.markField).toText();
            if (!e.mark.empty()) out.push_back(std::move(e));
        }
        return out;
    }

    // Runs one damage: the project opened, every element read whole found under its own mark, a copy of
    // one element saved, and the project opened again from what the save left.
    void Run(const std::string& damagedFile, const std::string& bytes, size_t line, Damage d, const Check& saved) {
        const std::string what = damagedFile + ", " + NameOf(d) + " " + std::to_string(line + 1);
        SCOPED_TRACE(what);
        const fs::path dir = base_ / std::to_string(++runs_);
        fs::create_directories(dir);
        fs::copy(kFixture, dir, fs::copy_options::recursive);
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(damagedFile == "T" ? dir / "T" : dir / "DataFile" / damagedFile, bytes, error));

        std::map<std::string, int> reports;
        HeadlessPlatform platform;
        platform.onMessage = [&reports](const std::string& text, int, const std::string&) {
            const std::string head = "ファイルの形式が正しくありません。\n";
            if (text.rfind(head, 0) == 0)
                ++reports[text.substr(head.size())];
            else
                ADD_FAILURE() << "message: " << text;
            return kOk;
        };
        {
            App app(platform, dir);
            app.start();
            Open(app);
            EXPECT_EQ(reports, (std::map<std::string, int>{{damagedFile, 1}}));
            for (const Check& c : Checks()) ExpectShown(app, c, WholeElements(c, damagedFile, line, d));

            // A copy of the first element of the check read whole goes into a free slot.
            const std::vector<Element> elements = WholeElements(saved, damagedFile, line, d);
            ASSERT_FALSE(elements.empty());
            saved.choose(app);
            SlotPanel& p = saved.panel(app);
            int from = 0;
            for (int k = 1; k <= p.slots() && !from; ++k)
                if (p.opt_h(k).Caption() == elements.front().mark) from = k;
            ASSERT_NE(from, 0);
            app.userClick(p.opt_h(from));
            int copies = 0;
            for (int k = 1; k <= p.slots(); ++k) copies += p.opt_h(k).Caption() == elements.front().mark;
            ASSERT_TRUE(app.userClick(p.cmd_H));
            int after = 0;
            for (int k = 1; k <= p.slots(); ++k) after += p.opt_h(k).Caption() == elements.front().mark;
            EXPECT_EQ(after, copies + 1) << "the copy of " << elements.front().mark << " was not saved";
        }
        // What the save wrote is whole but for the damaged rows it carried as they were read: opened again,
        // nothing is reported but the damaged file, and every element read whole at first is still there
        // under its own mark.
        reports.clear();
        App app(platform, dir);
        app.start();
        Open(app);
        for (const auto& [file, count] : reports) EXPECT_EQ(file, damagedFile);
        for (const Check& c : Checks()) ExpectShown(app, c, WholeElements(c, damagedFile, line, d));
    }

    static void Open(App& app) { ASSERT_TRUE(test::OpenT(app)); }

    // Each element stands in a slot of its own, captioned with its mark, its row as read.
    static void ExpectShown(App& app, const Check& c, const std::vector<Element>& elements) {
        SlotPanel& p = c.panel(app);
        std::vector<bool> taken(static_cast<size_t>(p.slots()) + 1, false);
        for (const Element& e : elements) {
            int at = 0;
            for (int k = 1; k <= p.slots() && !at; ++k)
                if (!taken[k] && p.opt_h(k).Caption() == e.mark && p.table().row(k) == e.row) at = k;
            EXPECT_NE(at, 0) << c.tag << ": " << e.mark << " is not shown under its mark";
            taken[at] = true;
        }
    }

    fs::path base_;
    int runs_ = 0;
    std::vector<std::string> index_;
    std::map<std::string, std::vector<std::string>> data_;
};

constexpr Damage kDamages[] = {Damage::CutAfter, Damage::CutInside, Damage::Removed,
                               Damage::Doubled, Damage::EndedByLf, Damage::EndedByCr};

TEST_F(DamagedLines, ADamagedIndexNeverCostsAnElement) {
    for (size_t line = 0; line < index_.size(); ++line) {
        // The copy is saved in the check whose block the line belongs to (the flags: the first check); the
        // blocks follow the eight flags, a caption and a flag line a slot.
        const Check* saved = &Checks().front();
        size_t blockStart = 8;
        for (const Check& c : Checks()) {
            if (line >= blockStart) saved = &c;
            blockStart += 2 * static_cast<size_t>(c.slots);
        }
        for (Damage d : kDamages) {
            if (d == Damage::CutAfter && line + 1 == index_.size()) continue;  // the file as it was
            if (d == Damage::CutInside && index_[line].empty()) continue;     // the same as cut after the line before
            Run("T", Damaged(index_, line, d), line, d, *saved);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(DamagedLines, ADamagedDataFileNeverCostsAnElementReadWhole) {
    for (const Check& c : Checks()) {
        const auto& lines = data_.at(c.tag);
        for (size_t line = 0; line < lines.size(); ++line) {
            for (Damage d : kDamages) {
                if (d == Damage::CutAfter && line + 1 == lines.size()) continue;
                // Cut inside an element row, a part of it may still carry the mark: it is not read whole,
                // and where it stands is not asked.
                const bool anyWhole = !WholeElements(c, c.file, line, d).empty();
                const Check& other = &c == &Checks().front() ? Checks()[1] : Checks().front();
                Run(c.file, Damaged(lines, line, d), line, d, anyWhole ? c : other);
                if (HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
}  // namespace mv
