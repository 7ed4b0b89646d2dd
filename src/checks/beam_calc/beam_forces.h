// The member forces of a foundation beam as functions of numbers: the long-term forces of the floor
// loads, the horizontal forces of the unit loads, and the short-term sums. The member-force window and
// the recalculation of a stored beam for its sheet both compute through ComputeMemberForces, so a beam
// shows the same figures on the window and on paper.
//
// Units: lengths in m, floor and unit loads in kN/m2, intensities in kN/m, moments in kNm, shears in kN.
// End moments are magnitudes (hogging at the support), M0 is the sagging span moment, shears are
// reaction magnitudes. The beam's own weight enters no member force.
#pragma once

#include <array>
#include <string>

#include "checks/beam_calc/beam_faults.h"

namespace mv::beam {

// End supports by list position of Form5.cbo_Siji1 (end A left, end B right).
enum EndSupport : int { BothPinned = 0, PinnedFixed = 1, FixedPinned = 2, BothFixed = 3 };
// Load states by list position of Form5.cbo_J1.
enum LoadStateIndex : int { StateA = 0, StateB = 1, StateC = 2, StateD = 3, StateE = 4 };

enum class LoadShape { None, Triangle, Trapezoid };
// The shape of load 1 (W1 over a1) and load 2 (W2 over a2) under a load state; None outside 0 .. 4 and
// for load 2 under 状態Ｄ and 状態Ｅ.
LoadShape ShapeOfLoad1(int loadState);
LoadShape ShapeOfLoad2(int loadState);

// One block's loads: the floor loads W1, W2 (long term) or the horizontal unit loads wh1, wh2.
struct BeamLoading {
    int support = -1;          // cbo_Siji1.ListIndex, 0 .. 3; not read in the uniform-load mode
    int loadState = -1;        // cbo_J1.ListIndex, 0 .. 4
    bool uniformMode = false;  // chk1 ticked: equivalent uniform loads over L'
    double L = 0;              // span, m
    double a1 = 0, a2 = 0;     // load widths, m
    double W1 = 0, W2 = 0;     // kN/m2 (or wh1, wh2)
    double Lp = 0;             // L', m; uniform-load mode only
};

// Which loads a BeamLoading carries: decides which boxes a fault names and whether a negative load is
// refused (a floor load is never negative). The horizontal unit loads are magnitudes too, but they are
// refused where the input window reads them (CheckBeamInputs): the uniform-load mode runs their block
// whatever the horizontal method, and a value in a box no command reads names no box.
enum class LoadSource { FloorLoads, HorizontalUnitLoads };

// The five design values: MA, MB, M0 in kNm, QA, QB in kN.
struct MemberForces {
    double MA = 0, MB = 0, M0 = 0, QA = 0, QB = 0;
};

// The part values, one member per shared array of the beam (FixedEndMomentA1Long_b3 ... ShearBSumLong_b3
// and their Horiz partners), load 1 and load 2 and their sums. A part that the chosen support and mode
// do not form is 0; nothing outside reads such a part.
struct MemberForceParts {
    double FixedEndMomentA1 = 0, FixedEndMomentA2 = 0;  // C at end A: both fixed, uniform-load mode
    double FixedEndMomentB1 = 0, FixedEndMomentB2 = 0;  // C at end B
    double FixedEndMomentASum = 0, FixedEndMomentBSum = 0;
    double ProppedMomentA1 = 0, ProppedMomentA2 = 0;    // fixed end A of 左端固定右端ピン
    double ProppedMomentB1 = 0, ProppedMomentB2 = 0;    // fixed end B of 左端ピン右端固定
    double ProppedMomentASum = 0, ProppedMomentBSum = 0;
    double ZeroShearPoint1 = 0, ZeroShearPoint2 = 0;    // m from the fixed end; trapezoid, one end fixed
    double SpanMoment1 = 0, SpanMoment2 = 0, SpanMomentSum = 0;
    double ShearA1 = 0, ShearA2 = 0, ShearASum = 0;
    double ShearB1 = 0, ShearB2 = 0, ShearBSum = 0;
};

struct MemberForceResult {
    BeamFault fault;
    MemberForceParts parts;
    // What Form6.Tyouki (long term) or Form6.Suihei (horizontal) picks: the end moments of the chosen
    // support (0 at a pinned end; the fixed-end sums in the uniform-load mode), M0, QA, QB.
    MemberForces picked;
    bool ok() const { return fault.ok(); }
};

// The closed forms of one block. Refuses, in this order: no support (shaped mode) or no load state;
// a typed value beyond 10^9; a span L of 0 or below; a negative load width; a negative floor load
// (FloorLoads only); in the uniform-load mode an L' of 0 or below; a trapezoid with a > L/2; a result
// beyond 10^9, as too large a value of the span (L, or L' in the uniform-load mode), a load width or a
// load, whichever is largest. A load of intensity 0 contributes 0 everywhere (no zero-shear point is
// formed for it).
MemberForceResult ComputeMemberForces(const BeamLoading& loading, LoadSource source = LoadSource::FloorLoads);

// What Form5.Hensuu reads, with the choices the calculation needs.
struct BeamInputs {
    int support = -1, loadState = -1;
    bool uniformMode = false;  // chk1
    bool unitLoads = false;    // short term on and opt_s2 (単位荷重を入力): wh1, wh2 are read
    double B = 0, D = 0;       // cm
    double L = 0, a1 = 0, a2 = 0, W1 = 0, W2 = 0, Lp = 0, wh1 = 0, wh2 = 0;

    BeamLoading floorLoads() const;       // W1, W2
    BeamLoading horizontalLoads() const;  // wh1, wh2 in their place
};

// Form5's "Ｃ,Ｍ,Ｑの計算 ＞", after its empty-box checks: every value the beam calculation will read,
// in the order of the window's chain (D, B, L, a1, a2, W1, W2, wh1, wh2, L'), then a ≤ L/2, then the
// member forces themselves (long term, horizontal in the unit-load mode, and there their short-term sum)
// must stay below 10^9.
// Only the boxes the load state and modes use are checked (a2 and W2 not under 状態Ｄ, 状態Ｅ; wh only
// with unit loads; L' only in the uniform-load mode). B and D are checked here, on their own window,
// because the reinforcement divides by B and derives d from D.
BeamFault CheckBeamInputs(const BeamInputs& in);

// Form6.Tyouki and Form6.Suihei: the row's captions MA, MB, M0, QA, QB. A pinned end's moment shows
// "0", every other value "0.00" (the uniform-load mode shows both end moments with two decimals).
std::array<std::string, 5> MemberForceCaptions(const BeamLoading& loading, const MemberForces& forces);

// Form6.Keisan: short term = long term + horizontal, each value with its sign.
MemberForces ShortTermForces(const MemberForces& longTerm, const MemberForces& horizontal);
// The five short-term captions, "0.00" each.
std::array<std::string, 5> ShortTermCaptions(const MemberForces& shortTerm);
// The typed horizontal forces of Form6 (direct mode) before "短期の計算": any sign, but no value and no
// short-term sum beyond 10^9 (the fault names the horizontal box: HorizMA .. HorizQB).
BeamFault CheckHorizontalForces(const MemberForces& longTerm, const MemberForces& horizontal);

}  // namespace mv::beam
