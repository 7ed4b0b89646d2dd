// The rules that place the rows of a data file in the slots, each with a table of its own. Rows are written
// short: "A" a row read whole under the mark A, "A'" another row read whole under A, "A~" a row cut short
// under A, "?" a row whose mark does not read, "#" a number where the mark belongs, "-" an empty line, "0" a
// row of empty fields, "_" a row read whole whose mark is an empty text (what a delete wrote); a code ending
// in "$" is that row with a number for its last field, the file's last line, lacking its line end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/slot_rows.h"

namespace mv {
namespace {

std::string RowText(const std::string& code) {
    if (code.size() > 1 && code.back() == '$') {
        const std::string text = RowText(code.substr(0, code.size() - 1));
        return text.substr(0, text.rfind(',') + 1) + "3";
    }
    if (code == "-") return "";
    if (code == "0") return ",,,";
    if (code == "_") return "\"\",1,2,\"x\"";
    if (code == "?") return "\"\x80?\",1,2,\"x\"";
    if (code == "#") return "12,1,2,\"x\"";
    if (code.size() > 1 && code.back() == '~') return "\"" + code.substr(0, code.size() - 1) + "\",1,2";
    if (code.size() > 1 && code.back() == '\'') return "\"" + code.substr(0, code.size() - 1) + "\",1,3,\"x\"";
    return "\"" + code + "\",1,2,\"x\"";
}

struct Case {
    const char* what;
    std::vector<std::string> rows;      // coded as above, one line each, ended by CR LF
    std::vector<std::string> captions;  // as the index gives them
    std::string ticks;                  // as the index gives them, "1" or "0" a slot
    std::vector<std::string> placedCaptions;
    std::string placedTicks;
    std::vector<int> rowOf;  // slot by slot: the line its row came from, or -1
    bool indexWhole = true;
    int inPlace = -1;  // 1 where the file reads as every write leaves it, 0 where not; -1 either
};

Placement Place(const Case& c) {
    std::vector<RowLine> lines;
    for (const std::string& code : c.rows) {
        const std::string text = RowText(code);
        // The reader marks a line holding a byte no cp932 text holds as damaged, and a last line lacking its end.
        lines.push_back(RowLine{text, text.find('\x80') != std::string::npos || code.back() == '$', text, '\0'});
    }
    std::vector<int> ticks;
    for (char t : c.ticks) ticks.push_back(t == '1' ? 1 : 0);
    return PlaceRows(ReadRows(lines, RowShape{4, 1, {}}), c.captions, ticks, 1, c.indexWhole);
}

void Expect(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Placement placed = Place(c);
        std::string ticks;
        for (int t : placed.ticks) ticks += t ? '1' : '0';
        EXPECT_EQ(placed.captions, c.placedCaptions);
        EXPECT_EQ(ticks, c.placedTicks);
        EXPECT_EQ(placed.rowOf, c.rowOf);
        if (c.inPlace >= 0) EXPECT_EQ(placed.inPlace, c.inPlace == 1);
    }
}

// As every save and delete leaves them: a row for each slot, each naming no element or its
// slot's caption's.
TEST(PlacementRules, RowsThatStandInTheirSlotsStay) {
    Expect({
        {"stand: in their slots", {"A", "0", "B"}, {"A", "", "B"}, "101", {"A", "", "B"}, "101", {0, 1, 2}, true, 1},
        {"stand: two rows swapped", {"B", "A"}, {"A", "B"}, "11", {"A", "B"}, "11", {1, 0}, true, 0},
        {"stand: a file that ends before its last slots", {"A~", "A", "0"}, {"A", "A", "", ""}, "1100", {"A", "A", "", ""}, "1100",
         {0, 1, 2, -1}, true, 0},
    });
}

// Each caption takes the first row read whole of its mark; a repeat of a placed row is the line doubled,
// unless it stands under a caption no row carries; one left over takes a free slot, or one whose row yields.
TEST(PlacementRules, RowsReadWholeGoByTheirMarks) {
    Expect({
        {"whole: copies keep a row each", {"A", "A", "B"}, {"B", "A", "A"}, "111", {"B", "A", "A"}, "111", {2, 0, 1}},
        {"whole: a row doubled goes", {"A", "A", "B"}, {"A", "B", ""}, "110", {"A", "B", ""}, "110", {0, 2, -1}},
        {"whole: a row inserted takes the free slot", {"A", "C", "B", "0"}, {"A", "B", "", ""}, "1100", {"A", "B", "C", ""}, "1110", {0, 2, 1, -1}},
        {"whole: a caption no row carries is emptied, its slot free", {"A", "C", "0"}, {"A", "B", ""}, "110", {"A", "C", ""}, "110", {0, 1, 2}},
        {"whole: a copy stands under a caption no row carries", {"A", "A", "0"}, {"A", "X", ""}, "110", {"A", "A", ""}, "110", {0, 1, 2}},
        {"whole: where slots run short, a row whose mark does not read yields", {"A", "?", "C"}, {"A", "B", ""}, "110", {"A", "B", "C"}, "111", {0, 1, 2}},
        {"whole: where no slot is free, a row that names no element yields", {"A", "?", "C"}, {"A", "B"}, "11", {"A", "C"}, "11", {0, 2}},
        {"whole: where none is free, a slot waiting for a damaged row", {"A", "C", "B~"}, {"A", "B", ""}, "110", {"A", "C", ""}, "110", {0, 1, 2}},
        {"whole: a row left over takes the free slot it stands in", {"X~", "0", "0", "B", "0"}, {"S", "T", "U", "V", "W"}, "11111",
         {"S", "", "", "B", ""}, "10010", {0, 1, 2, 3, 4}},
    });
}

// A damaged row's mark names its element only as a caption the index gives, left over once the rows
// read whole have theirs.
TEST(PlacementRules, ADamagedRowsMarkCountsOnlyAsACaption) {
    Expect({
        {"damaged: under its own caption", {"A", "A~", "A"}, {"A", "A", ""}, "110", {"A", "A", "A"}, "111", {0, 1, 2}},
        {"damaged: under a caption no whole row carries", {"A", "C~", "0"}, {"A", "B", ""}, "110", {"A", "B", ""}, "110", {0, 1, 2}},
        {"damaged: a mark of another caption under a caption no whole row carries", {"A", "B~", "0"}, {"A", "C", "B"}, "111", {"A", "C", ""}, "110", {0, 1, 2}},
        {"damaged: its mark a caption left over, the slot it stands in taken", {"B~", "A", "0"}, {"A", "", "B"}, "101", {"A", "", "B"}, "101", {1, 2, 0}},
        {"damaged: under no caption in a file slot for slot", {"A", "B~", "0"}, {"A", "", ""}, "100", {"A", "", ""}, "100", {0, 1, 2}},
        {"damaged: its mark a caption left over", {"B~", "-", "A", "0"}, {"A", "B", ""}, "110", {"A", "B", ""}, "110", {2, 0, -1}},
        {"damaged: a caption taken by a row read whole", {"A", "B~", "B", "-"}, {"A", "B", ""}, "110", {"A", "B", "B"}, "111", {0, 1, 2}},
        {"damaged: left over takes a free slot", {"A", "A", "A~", "-"}, {"A", "A", "A"}, "111", {"A", "A", "A"}, "111", {0, 1, 2}},
        {"damaged: the very line of a row carried under another caption goes", {"F~", "F~", "F", "0", "0"}, {"S", "F", "", "", ""}, "11000",
         {"S", "F", "", "", ""}, "11000", {0, 2, 3, 4, -1}},
    });
}

// Rows under one caption stand in the order of their lines, so that the file, placed again against the index
// this placement leads to, puts each row back under the same slot.
TEST(PlacementRules, RowsUnderOneCaptionKeepTheirLinesOrder) {
    Expect({
        {"a damaged row before the element of its mark", {"A~", "A", "0", "0"}, {"A", "B", "C", "D"}, "1111", {"A", "A", "", ""}, "1100",
         {0, 1, 3, -1}},
        {"placed again against the index it led to", {"A~", "A", "0", "0"}, {"A", "A", "", ""}, "1100", {"A", "A", "", ""}, "1100",
         {0, 1, 2, 3}},
        {"copies read whole after a damaged one", {"B", "A'", "A~", "A"}, {"A", "B", "A", "A"}, "1111", {"A", "B", "A", "A"}, "1111",
         {1, 0, 2, 3}},
    });
}

// A last row lacking its line end after a number may have been cut: it goes to a slot as a row read whole
// does, but its mark counts only as a damaged row's, and it holds no row around it in place.
TEST(PlacementRules, ALastRowThatMayBeCutNamesItsElementAsADamagedRowDoes) {
    Expect({
        {"open end: under its own caption", {"A", "B$"}, {"A", "B"}, "11", {"A", "B"}, "11", {0, 1}},
        {"open end: its mark no caption of the index", {"A", "0", "C$"}, {"A", "B", "X"}, "111", {"A", "", "X"}, "101", {0, 1, 2}},
        {"open end: its mark a caption taken by a row read whole", {"?", "B", "?", "B'$"}, {"X", "B", "", "Y"}, "1101",
         {"X", "B", "", "Y"}, "1101", {0, 1, 2, 3}},
        {"open end: an empty mark names nothing", {"A", "_$"}, {"A", "B"}, "11", {"A", ""}, "10", {0, 1}},
    });
}

// A row that holds something but names no element keeps the slot it stands in front of, under that
// slot's caption, whatever empty line shifts it.
TEST(PlacementRules, ARowThatNamesNoElementKeepsWhereItStands) {
    Expect({
        {"unread: a line lost above keeps it under its slot's caption", {"?", "0", "A", "0", "C~"}, {"X", "A", "", "", "Y", ""}, "110010",
         {"X", "A", "", "", "Y", ""}, "110010", {0, 2, 3, -1, 4, -1}},
        {"unread: a line doubled further down does not shift the rows after the first",
         {"?", "A", "C~", "D~", "A", "#"}, {"X", "A", "Y", "Z"}, "1111", {"X", "A", "Y", "Z"}, "1111", {0, 1, 2, 3}},
        {"unread: keeps the slot where it stands", {"A", "?", "B"}, {"A", "X", "B"}, "111", {"A", "X", "B"}, "111", {0, 1, 2}},
        {"unread: an empty line above", {"-", "A", "?", "B"}, {"A", "X", "B"}, "111", {"A", "X", "B"}, "111", {1, 2, 3}},
        {"unread: an empty line below", {"A", "?", "-", "B"}, {"A", "X", "", "B"}, "1101", {"A", "X", "", "B"}, "1101", {0, 1, 2, 3}},
        {"unread: past the last slot takes a free slot", {"A", "-", "B", "?"}, {"A", "", "B"}, "101", {"A", "", "B"}, "101", {0, 3, 2}},
        {"unread: a number where the mark belongs", {"A", "#", "B"}, {"A", "X", "B"}, "111", {"A", "X", "B"}, "111", {0, 1, 2}},
        {"unread: keeps the slot of its line where it lines up with none", {"A~", "B~", "A"}, {"A", "C", "D"}, "111",
         {"A", "C", "A"}, "111", {0, 1, 2}},
        {"unread: placed again against the index it led to", {"A~", "B~", "A"}, {"A", "C", "A"}, "111",
         {"A", "C", "A"}, "111", {0, 1, 2}},
        {"unread: left over, takes the free slot before a damaged copy of an element shown", {"A~", "-", "A", "?", "B"}, {"A", "B", ""}, "110",
         {"A", "B", ""}, "110", {2, 4, 3}},
        {"unread: the very line of a row carried in another slot goes, even in front of a free slot", {"X~", "X~", "0"}, {"A", "B"}, "11",
         {"A", ""}, "10", {0, -1}},
    });
}

// A caption over a row that holds nothing reads as empty; such a row stays on its line where that
// slot is free.
TEST(PlacementRules, ARowHoldingNothingLeavesItsSlotFree) {
    Expect({
        {"nothing: a caption over an empty row", {"A", "0", "B"}, {"A", "X", "B"}, "111", {"A", "", "B"}, "101", {0, 1, 2}},
        {"nothing: a deleted row", {"A", "_", "B"}, {"A", "X", "B"}, "111", {"A", "", "B"}, "101", {0, 1, 2}},
        {"nothing: stays on its line", {"B", "A", "_"}, {"A", "B", ""}, "110", {"A", "B", ""}, "110", {1, 0, -1}},
    });
}

// A slot is ticked as the index says where the caption is the one it gave, ticked where the
// placement gave it.
TEST(PlacementRules, TicksAreTheIndexsWhereItGaveTheCaption) {
    Expect({
        {"tick: as the index gives it", {"A", "B"}, {"A", "B"}, "10", {"A", "B"}, "10", {0, 1}},
        {"tick: a row inserted is saved", {"A", "C", "B"}, {"A", "B", ""}, "000", {"A", "B", "C"}, "001", {0, 2, 1}},
    });
}

// Where the index is damaged, rows stay where their lines stand, captions come from them, and a
// damaged row's mark counts only as a readable caption of the index or where its slot's line gives none.
TEST(PlacementRules, ADamagedIndexLeavesRowsWhereTheirLinesStand) {
    Expect({
        {"damaged index: rows where their lines stand", {"B", "A", "A"}, {"A", "", ""}, "111", {"B", "A", "A"}, "111", {0, 1, 2}, false},
        {"damaged index: a damaged row under its slot's line", {"A", "C~", "0"}, {"A", "B", ""}, "111", {"A", "B", ""}, "110", {0, 1, 2}, false},
        {"damaged index: a damaged row where its line gives none", {"A", "C~", "0"}, {"A", "", ""}, "111", {"A", "C", ""}, "110", {0, 1, 2}, false},
        {"damaged index: a mark the index gives", {"A", "B~", "0"}, {"A", "X", "B"}, "111", {"A", "B", ""}, "110", {0, 1, -1}, false},
        {"damaged index: an empty line gives way", {"A", "-", "A", "B"}, {"", "", ""}, "111", {"A", "A", "B"}, "111", {0, 2, 3}, false},
        {"damaged index: a mark that does not read, no line", {"A", "?"}, {"A", ""}, "11", {"A", "\x80?"}, "11", {0, 1}, false},
        {"damaged index: a whole row before a damaged one", {"A~", "B", "C"}, {"", ""}, "11", {"C", "B"}, "11", {2, 1}, false},
    });
}

}  // namespace
}  // namespace mv

