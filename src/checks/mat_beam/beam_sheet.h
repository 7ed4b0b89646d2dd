// The beam calculation sheet: two stored beams side by side on a page. The label column (x 2000 to 3750)
// with the row captions, the first beam column (3750 to 6750) and the second (6750 to 9750), drawn from a
// beam's record and its recalculation; and the closing notes with the allowable stresses of the beams on
// the page. Functions of the surface and the numbers only: they read no window and write nothing else.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "checks/beam_calc/beam_record.h"
#include "checks/beam_calc/beam_stored.h"

namespace mv {

class Surface;

namespace beam {

// How far the second beam column stands right of the first.
inline constexpr double kSecondColumnOffset = 3000;

// The x of a number cell of the beam sheet: the digits of a column line up. below10 is the cell column's
// x for values below 10; 100 twips further left from 10, 200 from 100. The centre moment cells put a
// negative value at their own x (belowZero); elsewhere a negative value stands as one below 10.
// v is the number as printed.
double DigitAlignment(double below10, double v, std::optional<double> belowZero = std::nullopt);

// The number of bars the calculated-bars row prints for a required count n: n + 1 rounded down
// (3.2 gives 4, 3.0 gives 4).
double CalculatedBarCount(double n);

// The frame of the label column and the first beam column, and the 29 row captions.
void DrawLabelColumn(Surface& s);
// The frame of the second beam column (it draws nothing at x 6750 and nothing left of it).
void DrawSecondColumnFrame(Surface& s);
// What the sheet knows of a stored beam beside its record: whether it may be judged at all (its row came
// whole and holds no value its commands refuse) and, for one that may not, which fields read nothing.
struct BeamReading {
    bool judged = true;
    std::array<bool, kBeamRecordFields + 1> unread{};  // by field number; never set for a judged beam
};
BeamReading ReadingOf(const std::vector<Value>& row, bool judged);

// Everything of one beam column after the frame: header, support, load figure, position header, value
// rows and judgement marks, dx to the right of the first beam column (0 or kSecondColumnOffset).
// A beam that cannot be computed prints "―" in its computed cells and no verdict. One that is not judged
// prints its mark and its inputs as they read ("―" for a field that read nothing), "―" in every cell
// derived from them, and no verdict, in the places of a judged one.
void DrawBeamColumn(Surface& s, double dx, const BeamRecord& r, const StoredBeam& b, const BeamReading& reading = {});

// The allowable stresses the closing notes state for one beam drawn.
struct NoteStresses {
    std::string mark;
    double ftLong = 0, ftShort = 0;    // main bars, kN/cm2, as the beam was calculated with (fields 60, 61)
    double faLong = 0, faShort = 0;    // bond, N/mm2, from its Fc
    double fsLong = 0, fsShort = 0;    // concrete shear, N/mm2, from its Fc
};
NoteStresses NoteStressesOf(const BeamRecord& r, const StoredBeam& b);

// The closing notes from the current print position down, for the judged beams drawn on the page: one
// line of each stress where they agree; where they differ, a line per beam headed with its mark. No such
// beam leaves the stresses as "―": a beam that is not judged gives no note.
void DrawClosingNotes(Surface& s, const std::vector<NoteStresses>& beams);

}  // namespace beam
}  // namespace mv
