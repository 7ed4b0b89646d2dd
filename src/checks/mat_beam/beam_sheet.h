// The beam calculation sheet: two stored beams side by side on a page. The label column (x 2000 to 3750)
// with the row captions, the first beam column (3750 to 6750) and the second (6750 to 9750), drawn from a
// beam's record and its recalculation; and the closing notes with the allowable stresses of the beams on
// the page. Functions of the surface and the numbers only: they read no window and write nothing else.
#pragma once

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
// Everything of one beam column after the frame: header, support, load figure, position header, value
// rows and judgement marks, dx to the right of the first beam column (0 or kSecondColumnOffset).
// A beam that cannot be computed prints "―" in its computed cells and no verdict.
void DrawBeamColumn(Surface& s, double dx, const BeamRecord& r, const StoredBeam& b);

// The allowable stresses the closing notes state for one beam drawn.
struct NoteStresses {
    std::string mark;
    double ftLong = 0, ftShort = 0;    // main bars, kN/cm2, as the beam was calculated with (fields 60, 61)
    double faLong = 0, faShort = 0;    // bond, N/mm2, from its Fc
    double fsLong = 0, fsShort = 0;    // concrete shear, N/mm2, from its Fc
};
NoteStresses NoteStressesOf(const BeamRecord& r, const StoredBeam& b);

// The closing notes from the current print position down, for the beams drawn on the page: one line of
// each stress where they agree; where they differ, a line per beam headed with its mark. No beam drawn
// leaves the stresses as "―".
void DrawClosingNotes(Surface& s, const std::vector<NoteStresses>& beams);

}  // namespace beam
}  // namespace mv
