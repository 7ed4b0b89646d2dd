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
    // The stored footings the program cannot vouch for (a row that came damaged, a value the check
    // refuses), set by the window before each recalculation: printed as they read, never computed or judged.
    SlotFlags_n1 NotJudged_n1{};
};

// A per-slot result of the strip-footing slab: element 1 is the slab on the window, element K the
// stored slab K recalculated for a sheet; element 0 is never used.
using StripSlotArray = std::array<double, 7>;

struct Vars_n2 {
    RecordTable RecordTable_n2{22, 6};
    int CurrentSlot_n2 = 0;
    std::string CheckDataFileName_n2;

    // The slab on the window, as Form11.Hensuu1 and Hensuu2 last read it.
    std::string FootingMark_n2;
    std::string FootingAreaText_n2;
    double FootingArea_n2 = 0;  // m2
    std::string LoadW1Text_n2;
    double LoadW1_n2 = 0;  // kN
    std::string LoadW2Text_n2;
    double LoadW2_n2 = 0;              // kN
    double SlabLength_n2 = 0;          // cm
    double SlabThickness_n2 = 0;       // cm
    double BarCover_n2 = 0;            // mm
    double DesignBarSpacing_n2 = 0;    // mm

    // Results.
    StripSlotArray SlabPressure_n2{};             // w, kN/m2
    StripSlotArray SlabMoment_n2{};               // M, kNm per m
    StripSlotArray SlabShear_n2{};                // Q, kN per m
    StripSlotArray EffectiveDepth_n2{};           // d, cm
    StripSlotArray LeverArm_n2{};                 // j, cm
    StripSlotArray RequiredSteelArea_n2{};        // at, cm2 per m
    StripSlotArray RequiredBarCountMoment_n2{};   // bars per m
    StripSlotArray RequiredPerimeter_n2{};        // ψ, cm per m
    StripSlotArray RequiredBarCountBond_n2{};     // bars per m
    StripSlotArray RequiredBarCount_n2{};         // bars per m
    StripSlotArray RequiredBarSpacing_n2{};       // s, mm, unrounded
    // Whether the recalculation for sheets could compute stored slab K; one that cannot prints "―".
    std::array<bool, 7> SheetComputable_n2{};
    // Whether stored slab K may be judged at all (its row came whole and its check takes every value it
    // holds); one that may not prints its mark and inputs as they read, and nothing taken from them.
    std::array<bool, 7> SheetJudged_n2{};
};

}  // namespace mv
