// The shared variables of check d1: its stored footings, the inputs of the footing on the window and what
// the window's own calculation found. The per-slot results the sheets share are in results_d1.h.
#pragma once

#include <array>
#include <string>

#include "checks/isolated/footing_pressure.h"
#include "checks/isolated/footing_slab.h"
#include "shared/record_table.h"

namespace mv {

struct Vars_d1 {
    RecordTable RecordTable_d1{57, 6};
    int CurrentSlot_d1 = 0;
    std::string CheckDataFileName_d1;

    // The footing on the window, as Form16.Hensuu_1 .. Hensuu_3 last read it.
    std::string SectionNumber_d1;
    std::string FootingMark_d1;
    double FootingLengthX_d1 = 0, FootingLengthY_d1 = 0;  // Lx, Ly, cm
    double ColumnWidthX_d1 = 0, ColumnWidthY_d1 = 0;      // ax, ay, cm
    double ColumnOffsetX_d1 = 0, ColumnOffsetY_d1 = 0;    // cx, cy, cm
    double FootingDepth_d1 = 0;                           // D, cm
    std::string ColumnAxialLong_d1;                       // N1 long term, kN, the text of the number
    double ColumnAxialShort_d1 = 0;                       // N1 short term, kN
    std::string FloorLoadWorking_d1;                      // how N2 was obtained
    double FloorLoad_d1 = 0;                              // N2, kN
    std::string FootingWeightWorking_d1;                  // how N3 was obtained
    double FootingWeight_d1 = 0;                          // N3, kN
    double MomentXLong_d1 = 0, MomentXShort_d1 = 0;       // kNm
    double MomentYLong_d1 = 0, MomentYShort_d1 = 0;       // kNm
    double AllowBearingLong_d1 = 0, AllowBearingShort_d1 = 0;  // fe, kN/m2
    double ConcreteStrength_d1 = 0;                       // Fc, N/mm2
    double CoverX_d1 = 0, CoverY_d1 = 0;                  // mm
    double DesignBarCountX_d1 = 0, DesignBarCountY_d1 = 0;

    // The required bar counts the save compares the design counts with (element 1): the window's own
    // calculation, unrounded.
    std::array<double, 7> CalculatedBarCountX_d1{}, CalculatedBarCountY_d1{};

    // What the window shows, kept apart from the per-slot results, which a sheet's recalculation
    // overwrites: the window never shows or compares another footing's values.
    footing::ContactPressureResult WindowPressure_d1;
    footing::FootingSlabResult WindowSlab_d1;
    bool WindowPressureShown_d1 = false;  // the contact-pressure rows show WindowPressure_d1
    bool WindowSlabShown_d1 = false;      // the bar counts show WindowSlab_d1
};

}  // namespace mv
