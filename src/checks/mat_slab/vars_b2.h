// The shared variables of check b2 (mat-foundation slab): its stored elements, the slab on the window
// and the per-slot results its sheets print.
#pragma once

#include <array>
#include <string>

#include "shared/record_table.h"

namespace mv {

// A per-slot result: element 1 is the slab on the window, element K the stored slab K recalculated
// for a sheet; element 0 is never used.
using SlabSlotArray = std::array<double, 7>;

struct Vars_b2 {
    RecordTable RecordTable_b2{58, 6};
    int CurrentSlot_b2 = 0;
    std::string CheckDataFileName_b2;

    // The slab on the window, as Form4.Hensuu1 / Hensuu2 last read it.
    std::string SlabMark_b2;
    double BuildingLoad_b2 = 0;    // WL, kN
    double HorizontalLoad_b2 = 0;  // WS, kN
    double SideLx_b2 = 0;          // cm
    double SideLy_b2 = 0;          // cm
    double SlabThickness_b2 = 0;   // cm
    double BarCover1_b2 = 0, BarCover2_b2 = 0, BarCover3_b2 = 0, BarCover4_b2 = 0;              // mm
    double ChosenSpacing1_b2 = 0, ChosenSpacing2_b2 = 0, ChosenSpacing3_b2 = 0, ChosenSpacing4_b2 = 0;  // mm

    // Loads, kN/m2.
    SlabSlotArray UnitLoad_b2{}, HorizontalUnitLoad_b2{}, ShortTermUnitLoad_b2{};
    SlabSlotArray ShortDirLoad_b2{}, ShortDirShortTermLoad_b2{};
    // Moments of positions 1 .. 4, kNm/m.
    SlabSlotArray LongTermMoment1_b2{}, LongTermMoment2_b2{}, LongTermMoment3_b2{}, LongTermMoment4_b2{};
    SlabSlotArray ShortTermMoment1_b2{}, ShortTermMoment2_b2{}, ShortTermMoment3_b2{}, ShortTermMoment4_b2{};
    SlabSlotArray DesignMoment1_b2{}, DesignMoment2_b2{}, DesignMoment3_b2{}, DesignMoment4_b2{};
    // Reinforcement of positions 1 .. 4.
    SlabSlotArray EffectiveDepth1_b2{}, EffectiveDepth2_b2{}, EffectiveDepth3_b2{}, EffectiveDepth4_b2{};      // cm
    SlabSlotArray LeverArm1_b2{}, LeverArm2_b2{}, LeverArm3_b2{}, LeverArm4_b2{};                              // cm
    SlabSlotArray RequiredSteelArea1_b2{}, RequiredSteelArea2_b2{}, RequiredSteelArea3_b2{}, RequiredSteelArea4_b2{};  // cm2/m
    SlabSlotArray RequiredBarCount1_b2{}, RequiredBarCount2_b2{}, RequiredBarCount3_b2{}, RequiredBarCount4_b2{};      // bars/m
    SlabSlotArray ComputedSpacing1_b2{}, ComputedSpacing2_b2{}, ComputedSpacing3_b2{}, ComputedSpacing4_b2{};          // mm

    // Whether the recalculation for sheets could compute stored slab K (element K); a slab that cannot
    // be computed prints "―" in its result cells.
    std::array<bool, 7> SheetComputable_b2{};
    // Whether stored slab K may be judged at all (its row came whole and its check takes every value it
    // holds); one that may not prints its mark and inputs as they read, and nothing taken from them.
    std::array<bool, 7> SheetJudged_b2{};

    // The sheet: the vertical offset of the row of tables being drawn (0 or 5000 twips) and the
    // support conditions whose formula blocks the notes print.
    double SlabTableTop = 0;
    int SupportCaseUsed1_b2 = 0, SupportCaseUsed2_b2 = 0, SupportCaseUsed3_b2 = 0, SupportCaseUsed4_b2 = 0,
        SupportCaseUsed5_b2 = 0, SupportCaseUsed6_b2 = 0, SupportCaseUsed7_b2 = 0, SupportCaseUsed8_b2 = 0,
        SupportCaseUsed9_b2 = 0, SupportCaseUsed10_b2 = 0;

    // Position p (1 .. 4) of the numbered families, for loops.
    double& BarCover(int p) { return *pick4(p, &BarCover1_b2, &BarCover2_b2, &BarCover3_b2, &BarCover4_b2); }
    double& ChosenSpacing(int p) { return *pick4(p, &ChosenSpacing1_b2, &ChosenSpacing2_b2, &ChosenSpacing3_b2, &ChosenSpacing4_b2); }
    SlabSlotArray& LongTermMoment(int p) { return *pick4(p, &LongTermMoment1_b2, &LongTermMoment2_b2, &LongTermMoment3_b2, &LongTermMoment4_b2); }
    SlabSlotArray& ShortTermMoment(int p) { return *pick4(p, &ShortTermMoment1_b2, &ShortTermMoment2_b2, &ShortTermMoment3_b2, &ShortTermMoment4_b2); }
    SlabSlotArray& DesignMoment(int p) { return *pick4(p, &DesignMoment1_b2, &DesignMoment2_b2, &DesignMoment3_b2, &DesignMoment4_b2); }
    SlabSlotArray& EffectiveDepth(int p) { return *pick4(p, &EffectiveDepth1_b2, &EffectiveDepth2_b2, &EffectiveDepth3_b2, &EffectiveDepth4_b2); }
    SlabSlotArray& LeverArm(int p) { return *pick4(p, &LeverArm1_b2, &LeverArm2_b2, &LeverArm3_b2, &LeverArm4_b2); }
    SlabSlotArray& RequiredSteelArea(int p) { return *pick4(p, &RequiredSteelArea1_b2, &RequiredSteelArea2_b2, &RequiredSteelArea3_b2, &RequiredSteelArea4_b2); }
    SlabSlotArray& RequiredBarCount(int p) { return *pick4(p, &RequiredBarCount1_b2, &RequiredBarCount2_b2, &RequiredBarCount3_b2, &RequiredBarCount4_b2); }
    SlabSlotArray& ComputedSpacing(int p) { return *pick4(p, &ComputedSpacing1_b2, &ComputedSpacing2_b2, &ComputedSpacing3_b2, &ComputedSpacing4_b2); }
    int& SupportCaseUsed(int k) {
        int* all[10] = {&SupportCaseUsed1_b2, &SupportCaseUsed2_b2, &SupportCaseUsed3_b2, &SupportCaseUsed4_b2,
                        &SupportCaseUsed5_b2, &SupportCaseUsed6_b2, &SupportCaseUsed7_b2, &SupportCaseUsed8_b2,
                        &SupportCaseUsed9_b2, &SupportCaseUsed10_b2};
        return *all[(k >= 1 && k <= 10 ? k : 1) - 1];
    }

private:
    template <class T> static T* pick4(int p, T* a, T* b, T* c, T* d) {
        switch (p) {
        case 2: return b;
        case 3: return c;
        case 4: return d;
        default: return a;
        }
    }
};

}  // namespace mv
