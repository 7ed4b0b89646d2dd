// The strip-footing slab formulas as functions of numbers: a strip one metre wide, a cantilever of
// length ａ under a uniform ground pressure, reinforced for the moment and for the bond at its root.
// The window's calculation and the recalculation for sheets both go through ComputeFootingSlab, so the
// two can never drift apart.
#pragma once

namespace mv::strip {

// One footing slab as the formulas take it.
struct FootingSlabInput {
    double W1 = 0, W2 = 0;  // kN: the column loads and the first-floor load (in averaging mode W2 is
                            // the building's whole load and W1 takes no part)
    double A = 0;           // m2, the footing slab's area
    int averaging = 0;      // 0: (W1 + W2)/A; 1: W2/A; anything else forms no pressure
    double a = 0;           // cm, the cantilever's length
    double D = 0;           // cm, the slab's thickness
    double dtMm = 0;        // cover plus half the bar diameter
    double Aw = 0;          // cm2, one bar
    double phi = 0;         // cm, the perimeter of one bar
    double ft = 0;          // kN/cm2, long-term allowable tensile stress of the bars
    double Fc = 0;          // N/mm2
};

// The loads, the area and the length (in m) print with two decimals: what would print as 0.00 is 0.
bool PrintsAsNothing(double v);

// Why a slab cannot be computed. The window turns it into a message naming the box to correct; a sheet
// prints "―" in its result cells. A result that runs away (beyond 10^9, or a spacing from a count that
// is all but 0) is laid to the one input that drives it there: see ComputeFootingSlab.
enum class FootingSlabFault {
    None,
    NoMode,            // an averaging mode other than 0 or 1 (a stored record edited by hand)
    NotUsable,         // an input that is negative, not finite or beyond any sensible magnitude
    ZeroArea,          // A = 0
    NoLoad,            // the loads give no pressure, or so little that the spacing runs away
    LoadTooLarge,      // loads so large that a result runs away
    PressureTooLarge,  // an area so small that w, or a result after it, runs away
    AreaTooLarge,      // an area so large that the spacing runs away
    ZeroLength,        // ａ = 0, or so short that the spacing runs away
    MomentTooLarge,    // ａ so long that M, Q or the steel runs away
    ZeroStrength,      // Fc = 0, or so small that the perimeter the bond needs runs away
    NoEffectiveDepth,  // d = D − dt/10 is 0 or less, the slab too thin for an ordinary cover
    CoverTooDeep,      // d = D − dt/10 is 0 or less, the cover too deep for an ordinary slab
    DepthTooSmall,     // d so small that the steel area or the perimeter runs away, the slab too thin
    CoverLeavesTooLittle,  // the same, the cover too deep for an ordinary slab
    SlabTooThick,      // D so large that the spacing runs away
    ZeroSteelStress,   // ft = 0
    ZeroBar,           // Aw = 0 or φ = 0
};

struct FootingSlabResult {
    FootingSlabFault fault = FootingSlabFault::None;
    double w = 0;    // kN/m2
    double L = 0;    // m
    double M = 0;    // kNm per m
    double Q = 0;    // kN per m
    double fa = 0;   // N/mm2, the allowable bond stress of Fc (BondAllowLongFor)
    double d = 0;    // cm
    double j = 0;    // cm
    double at = 0;   // cm2 per m
    double nM = 0;   // bars per m for the moment
    double psi = 0;  // cm per m, the perimeter the bond needs
    double nB = 0;   // bars per m for the bond
    double n = 0;    // the governing count
    double s = 0;    // mm, unrounded
    bool ok() const { return fault == FootingSlabFault::None; }
};

// The whole calculation. A slab that cannot be computed yields its fault; nothing else of the result is
// to be used then. No result of a computed slab is negative, non-finite or beyond 10^9.
// Every result is a product of powers of the load, the area, the length ａ, the effective depth and Fc,
// so a result out of range has no single cause in the arithmetic. The fault names the input furthest
// from an ordinary footing slab (100 kN on 1 m2, ａ 50 cm, d 25 cm, Fc 21), in orders of magnitude and
// in the sense that drives the result where it went: an area of 1e9 m2 rather than loads of 150 kN.
// An effective depth of 0 or less is laid the same way to the thickness or to the cover (D 30 cm, dt 50 mm).
FootingSlabResult ComputeFootingSlab(const FootingSlabInput& in);

}  // namespace mv::strip
