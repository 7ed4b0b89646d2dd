// The shared variables of the strip-footing checks n1 and n2.
#pragma once

#include <array>
#include <string>

#include "checks/strip/strip_pressure.h"
#include "shared/record_table.h"

namespace mv {

// One number per slot of the contact-pressure check; element 0 is never used, element K belongs to
// the footing of slot K on the sheet.
using SlotValues_n1 = std::array<double, 5>;
using SlotFlags_n1 = std::array<bool, 5>;

struct Vars_n1 {
    RecordTable RecordTable_n1{20, 4};
    int CurrentSlot_n1 = 0;
    std::string CheckDataFileName_n1;

    // Inputs of the contact-pressure window (Form10.Hensuu).
    std::string SectionNumber_n1;  // also shown by the strip-slab window
    double AllowableBearing_n1 = 0;  // fe, kN/m2
    double EmbedmentDepth_n1 = 0;    // Df, cm
    std::string FootingMark_n1;
    std::string FootingAreaText_n1;
    double FootingArea_n1 = 0;  // A, m2
    std::string LoadW1Text_n1, LoadW2Text_n1, LoadW3Text_n1;
    double LoadW1_n1 = 0, LoadW2_n1 = 0, LoadW3_n1 = 0;  // kN

    // What the window shows, kept apart from the sheet's per-slot results so that drawing a sheet never
    // changes the footing on the window.
    strip::PressureOutcome WindowResult_n1;

    // Per-slot results of the sheet's recalculation of the stored footings: ΣW (kN) and σe (kN/m2), and
    // whether the footing could be computed (one that cannot prints "―").
    SlotValues_n1 TotalLoad_n1{}, ContactPressure_n1{};
    SlotFlags_n1 Computed_n1{};
};

struct Vars_n2 {
    RecordTable RecordTable_n2{22, 6};
    int CurrentSlot_n2 = 0;
};

}  // namespace mv
