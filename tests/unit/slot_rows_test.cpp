// Which lines of a data file make one row: a row broken by lone line ends is one row, its pieces joined;
// a line that begins a row of its own is never swallowed by a damaged line before it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/slot_rows.h"

namespace mv {
namespace {

struct SpanCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<bool> loneEnd;  // each line ended by a lone CR or LF
    std::vector<std::pair<size_t, size_t>> rows;
};

TEST(RowSpans, PiecesJoinAndRowsOfTheirOwnStayApart) {
    // Rows of four fields, the mark first.
    const std::vector<SpanCase> cases = {
        {"two whole rows", {"\"A1\",1,2,\"x\"", "\"A2\",1,2,\"y\""}, {false, false}, {{0, 0}, {1, 1}}},
        {"a row broken after a comma", {"\"A1\",1,", "2,\"x\""}, {true, false}, {{0, 1}}},
        {"a row broken inside a text", {"\"A1\",1,2,\"x", "y\""}, {true, false}, {{0, 1}}},
        {"a row broken twice", {"\"A1\",1", ",2", ",\"x\""}, {true, true, false}, {{0, 2}}},
        {"a row cut inside a text before a whole row", {"\"A1\",1,2,\"x", "\"A2\",1,2,\"y\""}, {true, false}, {{0, 0}, {1, 1}}},
        {"a row cut inside a text before a row broken inside its third field",
         {"\"A1\",1,2,\"x", "\"A2\",1,2", ",\"y\""}, {true, true, false}, {{0, 0}, {1, 2}}},
        {"a row cut inside its mark before a row broken after its second field",
         {"\"A", "\"A2\",1,", "2,\"y\""}, {true, true, false}, {{0, 0}, {1, 2}}},
        {"a quote alone before a row with a comma lost", {"\"", "\"A2\",1 2,\"y\""}, {true, false}, {{0, 0}, {1, 1}}},
        {"a quote alone before a whole row", {"\"", "\"A2\",1,2,\"y\""}, {true, false}, {{0, 0}, {1, 1}}},
        {"a row broken just after its mark", {"\"A1\"", ",1,2,\"x\""}, {true, false}, {{0, 1}}},
        {"a row broken just before and just after its second field", {"\"A1\"", ",\"S\"", ",2,\"x\""}, {true, true, false}, {{0, 2}}},
        {"a row broken after its first field, a whole line after it", {"\"A1\"", ",1,2,\"x\"", "\"A3\",1,2,\"z\""},
         {true, false, false}, {{0, 1}, {2, 2}}},
        {"a whole row before a line whose first field is empty", {"\"A1\",1,2,\"x\"", ",1,2,\"x\""}, {true, false}, {{0, 0}, {1, 1}}},
        {"a mark alone on a line ended by CR LF", {"\"A1\"", ",1,2,\"x\""}, {false, false}, {{0, 0}, {1, 1}}},
        {"a row broken inside its last number", {"\"A1\",1,2,3", "4"}, {true, false}, {{0, 1}}},
        {"a point after a lone CR at the end of a whole row", {"\"A1\",1,2,3.5", "."}, {true, false}, {{0, 0}, {1, 1}}},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<size_t, size_t>> got;
        for (const RowSpan& s : RowSpans(c.lines, c.loneEnd, 4)) got.push_back({s.first, s.last});
        EXPECT_EQ(got, c.rows);
    }
}

struct PlaceCase {
    const char* what;
    std::vector<std::string> lines;  // each ended by CR LF
    std::vector<std::string> captions;
    std::vector<std::string> placedCaptions;
    std::vector<int> rowOf;  // slot by slot: the line its row came from, or -1
};

// Rows line up with the slots by the rows read whole whose marks are captions: an empty line or a damaged
// row above a row whose mark does not read does not move it off the slot the index captions.
TEST(PlaceRows, ARowWhoseMarkDoesNotReadStaysInFrontOfItsSlot) {
    const std::string unread = "\"\x80" "A3\",1,2,\"x\"";
    const std::vector<PlaceCase> cases = {
        {"rows in their slots", {"\"A1\",1,2,\"x\"", "\"A2\",1,2,\"x\"", unread}, {"A1", "A2", "A3"}, {"A1", "A2", "A3"}, {0, 1, 2}},
        {"an empty line at the top", {"", "\"A1\",1,2,\"x\"", "\"A2\",1,2,\"x\"", unread}, {"A1", "A2", "A3"}, {"A1", "A2", "A3"}, {1, 2, 3}},
        {"an empty line between two elements", {"\"A1\",1,2,\"x\"", "", "\"A2\",1,2,\"x\"", unread}, {"A1", "A2", "A3"},
         {"A1", "A2", "A3"}, {0, 2, 3}},
        {"an empty line above a damaged element", {"\"A1\",1,2,\"x\"", "", "\"A2\",1,nan,\"x\"", unread}, {"A1", "A2", "A3"},
         {"A1", "A2", "A3"}, {0, 2, 3}},
        {"an empty line, the row below it in a slot the index leaves empty", {"", "\"A1\",1,2,\"x\"", unread, ",,,"},
         {"A1", "A2", ""}, {"A1", "A2", ""}, {1, 2, 3}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RowLine> lines;
        // The reader marks a line holding a byte no cp932 text holds as damaged.
        for (const std::string& l : c.lines) lines.push_back(RowLine{l, l.find('\x80') != std::string::npos, l, '\0'});
        const std::vector<ReadRow> rows = ReadRows(lines, RowShape{4, 1, {}});
        ASSERT_EQ(rows.size(), c.lines.size());
        const Placement placed = PlaceRows(rows, c.captions, std::vector<int>(c.captions.size(), 1), 1);
        EXPECT_EQ(placed.captions, c.placedCaptions);
        EXPECT_EQ(placed.rowOf, c.rowOf);
        for (size_t k = 0; k < c.placedCaptions.size(); ++k)
            if (!c.placedCaptions[k].empty()) EXPECT_EQ(placed.ticks[k], 1) << "slot " << k + 1;
    }
}

}  // namespace
}  // namespace mv
