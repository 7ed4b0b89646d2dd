// The reinforcement of a foundation beam as functions of numbers: effective depths, lever arms and the
// required main bars at the left end, the centre and the right end; the bond check and the concrete
// shear capacity at the two ends; the required stirrup spacing. The reinforcement window and the
// recalculation of a stored beam both compute through these, so the window and the sheet agree.
//
// Units: B, D, d, j in cm; cover and dt in mm; bar areas in cm2, perimeters in cm; ft in kN/cm2;
// Fc, fa and fs in N/mm2; moments in kNm, shears in kN; the stirrup spacing in cm (the window shows mm).
// Positions are indexed 0 left end (end A), 1 centre, 2 right end (end B).
#pragma once

#include <array>
#include <optional>

#include "checks/beam_calc/beam_faults.h"
#include "checks/beam_calc/beam_forces.h"
#include "shared/bar_tables.h"

namespace mv::beam {

inline constexpr int kLeft = 0, kMid = 1, kRight = 2;

// ---- main bars (Form7 "計算": Keisan_j1, Keisan_K1) ----

struct SectionInput {
    double B = 0, D = 0;              // cm
    std::array<BeamBar, 3> bars{};    // left, centre, right: area, perimeter, dt (cover + half diameter)
    double ftLong = 0, ftShort = 0;   // allowable tensile stress of the main bars, kN/cm2
    MemberForces longTerm, shortTerm;
};

// The section as the window has it: the bars of the three list positions with the typed cover, and
// ft of the grade with the thick-bar rule over those bars (as MDIForm1.Tekkin_b2 and Ouryokudo_b2 fill
// the shared tables). A list position outside the catalogue leaves that bar unchosen; no grade leaves
// both ft at 0 (ComputeBars refuses either).
SectionInput WindowSection(double B, double D, const std::array<int, 3>& barListIndex, double coverMm,
                           int gradeListIndex, const MemberForces& longTerm, const MemberForces& shortTerm);

struct PositionResult {
    double d = 0;                 // effective depth D − dt/10, cm
    double j = 0;                 // lever arm 7/8·d, cm
    bool longTermGoverns = true;  // 1.5·long ≥ short (absolute values at the centre), ties included
    double designMoment = 0;      // kNm (the centre's as a magnitude)
    double ft = 0;                // the ft used, kN/cm2
    double at = 0;                // required steel area 100·M/(j·ft), cm2
    double n = 0;                 // required bar count at / area of one bar, unrounded
};

struct BarsResult {
    BeamFault fault;
    std::array<PositionResult, 3> pos{};
    bool ok() const { return fault.ok(); }
};

// Refuses, in this order: an unchosen bar (BarLeft ..); an area of one bar of 0 (BarLeft ..); no ft
// (Grade); D − dt/10 ≤ 0, or a d or j that prints as 0.000, at any position (NoEffectiveDepth), then a
// required steel area or count beyond 10^9 (NoResult), each on the depth or the cover as
// NoEffectiveDepthCause decides.
BarsResult ComputeBars(const SectionInput& in);

// The captions of lbl_r11, lbl_r12, lbl_r13: n formatted "0.00".
std::array<std::string, 3> RequiredCountCaptions(const BarsResult& bars);

// The cover as typed on Form7 before "計算": negative or beyond 10^9 refused (Cover).
BeamFault CheckCover(double coverMm);

// ---- bond (Form7 bond "判定": Futyaku, Keisan_Qfaj1) ----

struct BondInput {
    double Fc = 0;                      // N/mm2
    double jLeft = 0, jRight = 0;       // lever arms of the ends, cm
    MemberForces longTerm, shortTerm;
    double perimeterLeft = 0, perimeterRight = 0;  // perimeter of one bar at the ends, cm
    double countLeft = 0, countRight = 0;          // bars used at the ends
};

struct BondEnd {
    bool longTermGoverns = true;  // 2·long ≥ short, ties included
    double designShear = 0;       // kN
    double fa = 0;                // the fa used, N/mm2
    double required = 0;          // required perimeter ψ = 1000·Q/(j·100·fa), cm
    double provided = 0;          // perimeter of one bar × bars used, cm
    bool ok = false;              // provided ≥ required (MeetsRequired)
};

struct BondResult {
    BeamFault fault;
    double faLong = 0, faShort = 0;  // allowable bond stress, N/mm2
    BondEnd A, B;                    // end A (left), end B (right)
    bool ok() const { return fault.ok(); }
};

// Fc as the bond and shear commands take it: 0 or below, beyond 10^9, or so small that the allowable
// stresses it gives would print as 0 (Fc below 1.5 N/mm2) is refused (ConcreteStrength).
BeamFault ConcreteStrengthFault(double Fc);

// Refuses: Fc as ConcreteStrengthFault does; a lever arm of 0 or below (Cover, NoEffectiveDepth); a
// result beyond 10^9 (NoResult, ConcreteStrength).
BondResult ComputeBond(const BondInput& in);

// A design count against the required count of its position, unrounded, as every check compares a count:
// one that prints as 0 places no bar, and passes only where none is required.
bool CountMeetsRequired(double designCount, double requiredCount);

// The bond command's checks on what was typed, after its empty-box checks: Fc (0, negative, too large),
// then each design count (negative, too large), then each design count against the required count of
// its position, unrounded, as CountMeetsRequired has it (TooFewBars: "鉄筋の間隔を計算値よりも大きくしてください。"), left, centre,
// right. A count equal to the required one passes.
BeamFault CheckBondInputs(double Fc, const std::array<double, 3>& designCount,
                          const std::array<double, 3>& requiredCount);

// ---- concrete shear (Form7 shear "判定": Sendan, Keisan_fsBj1) ----

struct ShearInput {
    double Fc = 0;                 // N/mm2
    double B = 0;                  // cm
    double jLeft = 0, jRight = 0;  // cm
    MemberForces longTerm, shortTerm;
};

struct ShearEnd {
    double capacityLong = 0, capacityShort = 0;  // fs·B·j, kN
    bool ok = false;  // QL within the long-term capacity and QS within the short-term one
};

struct ShearResult {
    BeamFault fault;
    double fsLong = 0, fsShort = 0;  // allowable shear stress of concrete, N/mm2
    ShearEnd A, B;
    bool ok() const { return fault.ok(); }
};

// Refuses: Fc as ConcreteStrengthFault does; B of 0 or below, or printing as 0.0 cm (Width); a lever arm of
// 0 or below (Cover, NoEffectiveDepth); a capacity beyond 10^9, naming the depth D, the width B or Fc,
// whichever drives it (TooLarge).
ShearResult ComputeShear(const ShearInput& in);

// The verdict captions "O.K" / "NG"; the window draws NG in NgColour.
inline const char* VerdictCaption(bool ok) { return ok ? "O.K" : "NG"; }

// ---- stirrups (Form7 stirrup "計算": Keisan_St1) ----

enum class StirrupArrangement { None, Single, Double };  // opt1 シングル, opt2 ダブル

struct StirrupResult {
    BeamFault fault;
    bool computed = false;  // false with neither single nor double chosen: the shown value stays
    double spacingCm = 0;   // (legs × area of one stirrup bar) / (0.002 · B)
    bool ok() const { return fault.ok(); }
};

// Refuses: no stirrup bar (area 0: Stirrup); B of 0 or below, or printing as 0.0 cm (Width).
StirrupResult ComputeStirrupSpacing(double stirrupAreaCm2, StirrupArrangement arrangement, double B);
// The caption of lbl_Sr1: the spacing in mm (10 × cm), "0.00".
std::string StirrupSpacingCaption(double spacingCm);

// The typed stirrup spacing (mm): negative, 0 or beyond 10^9 refused (StirrupSpacing).
BeamFault CheckDesignStirrupSpacing(double designMm);
// The design spacing (mm) passes when it is not above the required spacing (cm), unrounded, and that one
// is shown (not beyond 10^9).
bool StirrupSpacingWithin(double designMm, double requiredCm);

}  // namespace mv::beam
