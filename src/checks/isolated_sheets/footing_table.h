// The footing table of the isolated-footing sheets: one stored footing as a ruled table of its values,
// two to a printed page. The left-hand table carries the row headings that serve both; the right-hand
// table is its value area moved 4000 twips to the right. Every position is an absolute twip on the
// surface: the tables do not move with what is printed above them.
//
// The table sets no font, colour or line width: "NG" stands in the table's own colour, with no beep.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checks/isolated/footing_record.h"
#include "checks/isolated/results_d1.h"

namespace mv {

class Surface;

// Where a number stands in a value cell of base x0 and class limits t1 < t2, from its unformatted
// value: x0 below t1, x0 − 100 from t1, x0 − 200 from t2 (so each power of ten more starts 100 twips
// further left; negative values take the first class). Nothing for a value in no class (not a number).
std::optional<double> MagnitudeShift(double x0, double t1, double t2, double v);

// What the two short-term columns of a row show, by the footing's stored short-term choice.
enum class ShortTermCells {
    Values,  // "する" was chosen: the short-term values, placed like any other
    Marked,  // "しない": the row's mark ("―", or nothing in the rows that have no mark)
    Empty,   // neither: nothing at all
};
ShortTermCells ShortTermCellsOf(const IsolatedFootingRecord& r);

// The calculated bar count of a sheet: the whole number not above n + 1.
double CalculatedBarCount(double n);

struct FootingTableLine {
    double x1, y1, x2, y2;
};
// The frame of a table in drawing order: the left-hand one (39 lines, with its heading column) or the
// right-hand one (36 lines over its value area only, none at x 7000).
std::vector<FootingTableLine> FootingTableFrame(bool leftHand);

// The 30 row headings of the left-hand table: text, x, y.
struct FootingRowHeading {
    const char* text;
    double x, y;
};
const std::vector<FootingRowHeading>& FootingRowHeadings();

// One stored footing as its table draws it: its record and its element of the sheets' per-slot
// results. fs is the concrete's allowable shear stress of the slot, kN/cm2.
struct FootingTableData {
    const IsolatedFootingRecord& record;
    const Results_d1& results;
    int slot = 1;
    double fsLong = 0, fsShort = 0;
    // A footing the program cannot vouch for: its stored row as it reads. Nothing is taken from its
    // results then.
    const std::vector<Value>* unvouchedRow = nullptr;
};

// Draws the whole table of one footing on the surface: frame, headings (left-hand only), the footing
// mark, the column headings, the contact-pressure rows and the footing-slab rows. A part of the footing
// that could not be computed prints "―" in its cells and no verdict. A footing that cannot be vouched for
// prints its mark and its stored inputs as they read ("―" for one that does not read, and for a bar of no
// list), "―" in every cell derived from them (the allowable stresses too) and no verdict, in the places of
// a sound footing's table.
void DrawFootingTable(Surface& s, const FootingTableData& f, bool leftHand);

}  // namespace mv
