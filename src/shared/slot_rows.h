// The rows of a check's data file: read (lines to rows, the pieces of a row broken by a lone line end
// joined), placed (rows to slots, by the marks they carry and the captions the index gives) and carried
// (what goes back to the file as it was read). Plain functions of the lines and the captions, so that the
// slot panel, which owns the windows' controls and the record table, only applies what they decide.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/datafile.h"

namespace mv {

// A line of a file as read.
struct RowLine {
    std::string text;
    bool damaged = false;
    std::string asRead;  // its bytes as they stood in the file (the text encoded, where not known)
    char lineEnd = 0;    // the CR or LF that ended it alone, or 0
};

// A row of a data file as read: whole when nothing of it was lost or replaced on the way.
struct ReadRow {
    std::vector<Value> values;
    std::string text;    // the line (or the pieces joined) as decoded
    bool whole = true;
    std::string asRead;  // the line as it stood in the file (a row broken in two: both, the break between)
    bool broken = false;   // joined from pieces broken by a lone line end
    bool content = false;  // holds anything beyond empty fields
    bool markUnread = false;  // its mark field holds something that does not read as a mark, or does not count
    std::string markAsRead;   // then: that field as it reads
    // Damaged only in that the file ends inside it without its line end: written back, its line ended,
    // it reads whole, so it goes to a slot as a row read whole does.
    bool wholeOnceEnded = false;

    // Goes to a slot as a row read whole does.
    bool placedWhole() const { return whole || wholeOnceEnded; }
    // Goes back to the file as it was read: a damaged row that holds anything. One that holds nothing has
    // nothing to keep, and what came of it would read no better.
    bool carried() const { return !whole && content; }
};

struct RowShape {
    int fields = 0;     // the fields of a row
    int markField = 1;  // the field that carries the element's mark
    // A row the check cannot hold as it stands (a bar name of no list).
    std::function<bool(const std::vector<Value>&)> malformed;
};

// The lines (0-based, first to last) that make one row: more than one where a row was broken by lone
// line ends. texts: each line as decoded; loneEnd: each line ended by a lone CR or LF.
struct RowSpan {
    size_t first = 0, last = 0;
};
std::vector<RowSpan> RowSpans(const std::vector<std::string>& texts, const std::vector<bool>& loneEnd, int fields);

// The rows of a file's lines.
std::vector<ReadRow> ReadRows(const std::vector<RowLine>& lines, const RowShape& shape);

// The mark a row carries ("" for none).
std::string MarkOf(const std::vector<Value>& row, int markField);

// The slots as the index gives them (caption and saved tick each, slot K at K-1), and what the placement
// makes of them.
struct Placement {
    std::vector<std::string> captions;
    std::vector<int> ticks;
    std::vector<ReadRow> rows;  // the rows as placed: a mark that does not count is cleared
    std::vector<int> rowOf;     // slot K-1: the index of its row in `rows`, or -1
    bool inPlace = false;       // the rows stood in their slots, each under the caption and tick the index gave

    const ReadRow* row(int k) const { return rowOf[static_cast<size_t>(k - 1)] < 0 ? nullptr : &rows[static_cast<size_t>(rowOf[static_cast<size_t>(k - 1)])]; }
    // What slot K's record takes: the row's values where it is read whole or carried, else an empty row;
    // a carried row whose mark does not read takes the slot's caption.
    std::vector<Value> record(int k, int markField) const;
};

// captions, ticks: as the index gives them. indexWhole false: the index is damaged, and the captions are
// those of its lines that read ("" for one that does not), against which a damaged row's mark counts.
Placement PlaceRows(const std::vector<ReadRow>& rows, std::vector<std::string> captions, std::vector<int> ticks, int markField,
                    bool indexWhole = true);

}  // namespace mv
