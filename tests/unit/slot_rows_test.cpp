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

}  // namespace
}  // namespace mv
