// The shared variables of check b3: its stored elements and the values its windows and sheets share.
// The beam windows calculate into element 1 of the per-slot arrays; the recalculation of a stored beam
// for its sheet returns its figures (checks/beam_calc/beam_stored.h) and writes none of these.
#pragma once

#include <string>

#include "checks/beam_calc/beam_forces.h"
#include "shared/bar_tables.h"
#include "shared/record_table.h"

namespace mv {

struct Vars_b3 {
    RecordTable RecordTable_b3{67, 6};
    int CurrentSlot_b3 = 0;

    // ---- the beam's inputs, as Form5.Hensuu reads them ----
    std::string BeamMark_b3;
    double BeamWidth_b3 = 0, BeamDepth_b3 = 0;  // B, D, cm
    double BeamLength_b3 = 0;                   // L, m
    double LoadWidth1_b3 = 0, LoadWidth2_b3 = 0;  // a1, a2, m
    double FloorLoad1_b3 = 0, FloorLoad2_b3 = 0;  // W1, W2, kN/m2
    double HorizontalUnitLoad1_b3 = 0, HorizontalUnitLoad2_b3 = 0;  // wh1, wh2, kN/m2
    double ColumnSpan_b3 = 0;                   // L', m

    // ---- member forces ----
    // The part values of the long-term and the horizontal block, one member per part array
    // (FixedEndMomentA1Long_b3 ... ShearBSumLong_b3 and their Horiz partners).
    TableArray<beam::MemberForceParts> LongParts_b3{}, HorizParts_b3{};
    TableArray<double> LongMA_b3{}, LongMB_b3{}, LongM0_b3{}, LongQA_b3{}, LongQB_b3{};
    TableArray<double> HorizUnitMA_b3{}, HorizUnitMB_b3{}, HorizUnitM0_b3{}, HorizUnitQA_b3{}, HorizUnitQB_b3{};
    // The horizontal forces as the member-force window's five boxes hold them.
    double HorizMA_b3 = 0, HorizMB_b3 = 0, HorizM0_b3 = 0, HorizQA_b3 = 0, HorizQB_b3 = 0;
    TableArray<double> ShortMA_b3{}, ShortMB_b3{}, ShortM0_b3{}, ShortQA_b3{}, ShortQB_b3{};
    // The horizontal forces a restored beam stored, where the unit loads give them and the boxes were
    // emptied because nothing derived from the beam may show: the boxes stand for these, not for a value
    // of the user's, until they show values again.
    bool HorizWithdrawn_b3 = false;
    beam::MemberForces WithdrawnHoriz_b3{};

    // ---- reinforcement ----
    double BarCover_b3 = 0;  // mm
    double DesignBarCountLeft_b3 = 0, DesignBarCountMid_b3 = 0, DesignBarCountRight_b3 = 0;
    double DesignStirrupSpacing_b3 = 0;  // mm
    TableArray<double> EffectiveDepthLeft_b3{}, EffectiveDepthMid_b3{}, EffectiveDepthRight_b3{};  // cm
    TableArray<double> LeverArmLeft_b3{}, LeverArmMid_b3{}, LeverArmRight_b3{};                    // cm
    TableArray<double> DesignMomentLeft_b3{}, DesignMomentMid_b3{}, DesignMomentRight_b3{};        // kNm
    TableArray<double> RequiredSteelAreaLeft_b3{}, RequiredSteelAreaMid_b3{}, RequiredSteelAreaRight_b3{};  // cm2
    TableArray<double> RequiredBarCountLeft_b3{}, RequiredBarCountMid_b3{}, RequiredBarCountRight_b3{};
    TableArray<double> ProvidedPerimeterA_b3{}, ProvidedPerimeterB_b3{};  // cm
    TableArray<double> DesignShearA_b3{}, DesignShearB_b3{};              // kN
    TableArray<double> RequiredPerimeterA_b3{}, RequiredPerimeterB_b3{};  // cm
    TableArray<double> ShearCapacityLongA_b3{}, ShearCapacityShortA_b3{}, ShearCapacityLongB_b3{}, ShearCapacityShortB_b3{};  // kN
    TableArray<double> RequiredStirrupSpacing_b3{};  // cm
};

}  // namespace mv
