// The shared variables of check b1: its stored elements and the values its windows and sheets share.
#pragma once

#include <array>
#include <string>

#include "checks/mat_contact/contact_pressure.h"
#include "shared/record_table.h"

namespace mv {

// One number per slot; element 0 is never used, element K belongs to the slab of slot K on the sheet.
using SlotValues_b1 = std::array<double, 7>;
using SlotFlags_b1 = std::array<bool, 7>;

struct Vars_b1 {
    RecordTable RecordTable_b1{53, 6};
    int CurrentSlot_b1 = 0;
    std::string CheckDataFileName_b1;

    // Inputs of the contact-pressure window (Form3.Hensuu).
    std::string SectionNumber_b1;
    std::string SlabMark_b1;
    double BearingCapacity_b1 = 0;  // fe, kN/m2
    double SlabThickness_b1 = 0;    // t, cm
    std::string LoadW1Text_b1, LoadW2Text_b1, LoadW3Text_b1, LoadW4Text_b1;
    double LoadW1_b1 = 0, LoadW2_b1 = 0, LoadW3_b1 = 0, LoadW4_b1 = 0;  // kN
    std::string AreaText_b1;
    double SlabArea_b1 = 0;  // A, m2
    double SeismicLoadEntry_b1 = 0, WindLoadEntry_b1 = 0;  // Whe, Whw as on the window, kN

    // Inputs of the horizontal-load dialog (Form20.Hensuu).
    double SideL1_b1 = 0, SideL2_b1 = 0;  // m
    double HeightH1_b1 = 0, HeightH2_b1 = 0, HeightH3_b1 = 0, HeightH4_b1 = 0, HeightH5_b1 = 0, HeightH6_b1 = 0;  // m
    double SeismicForceInput1_b1 = 0, SeismicForceInput2_b1 = 0, SeismicForceInput3_b1 = 0;  // kN
    double WindForceInput1_b1 = 0, WindForceInput2_b1 = 0, WindForceInput3_b1 = 0;           // kN

    // What the window and the dialog show, kept apart from the sheet's per-slot results so that drawing
    // a sheet never changes the slab on the window.
    contact::PressureOutcome WindowResult_b1;
    contact::HorizontalLoadOutcome DialogResult_b1;

    // Per-slot results of the sheet's recalculation of the stored slabs.
    SlotValues_b1 TotalLoad_b1{}, LongTermPressure_b1{}, HorizontalLoad_b1{}, ShortTermPressure_b1{};
    SlotValues_b1 SeismicForce1_b1{}, SeismicForce2_b1{}, SeismicForce3_b1{};
    SlotValues_b1 WindForce1_b1{}, WindForce2_b1{}, WindForce3_b1{};
    SlotValues_b1 SeismicSectionModulus_b1{}, WindSectionModulus_b1{};
    SlotValues_b1 SeismicMoment_b1{}, WindMoment_b1{};
    SlotValues_b1 SeismicHorizontalLoad_b1{}, WindHorizontalLoad_b1{};
    // Which of them could be computed: a slab that cannot be computed prints "―" instead.
    SlotFlags_b1 LongTermComputed_b1{}, ShortTermComputed_b1{}, HorizontalComputed_b1{};
    // The stored slabs the program cannot vouch for (a row that came damaged, a value the check refuses),
    // set by the window before each recalculation: printed as they read, never computed or judged.
    SlotFlags_b1 NotJudged_b1{};
};

}  // namespace mv
