// The lines of the strip-footing slab sheet as functions of the stored values and the recalculated
// results: one slab's fourteen lines and the formula legend. Text lines only; the positions are made by
// leading spaces, so the sheet needs the fixed-pitch font.
#pragma once

#include <string>
#include <vector>

#include "checks/strip/footing_slab.h"

namespace mv::strip {

// The headings above the slabs: the preview's, and the print-all's (one space less before the words,
// one more in front).
extern const char* const kPreviewHeading;
extern const char* const kPrintAllHeading;

// What the sheet prints of a stored slab besides the recalculated values.
struct FootingSlabSheetRecord {
    std::string mark;     // field 1
    double W1 = 0;        // field 3, kN
    double W2 = 0;        // field 5, kN
    double A = 0;         // field 7, m2
    int averaging = 0;    // field 8
    double a = 0;         // field 9, cm
    double D = 0;         // field 10, cm
    double r1 = 0;        // field 14, mm
    std::string barName;  // field 15
    double ft = 0;        // field 21, kN/cm2
};

// The items of one printed line, printed one after the other.
using SheetLine = std::vector<std::string>;

// One slab's sheet: fourteen lines; where the averaging mode is neither 0 nor 1 the W line holds no formula.
// Without a result (a slab that cannot be computed) every recalculated value prints "―".
std::vector<SheetLine> FootingSlabSheetLines(const FootingSlabSheetRecord& record, const FootingSlabResult* result);

// The formula legend, nine lines; ft (kN/cm2) is the allowable stress it states, "―" when it is not usable.
std::vector<SheetLine> FootingSlabLegendLines(double ft);

}  // namespace mv::strip
