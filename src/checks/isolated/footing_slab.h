// The footing slab of an isolated footing in both directions: numbers in, numbers out.
//
// For each direction and term: the eccentricity e' of N' = N1 + N2 (the slab's own weight left out), the
// edge factor α', the compressed length Xn', the shear QF and its stress τF at the column face, the
// punching shear QP and its stress τP, the moment MF at the column face, the required steel area at and
// bar count n; per direction the effective depth d, the lever arm j, the punching perimeter bo and area
// Ao. fs (the concrete's allowable shear stress) follows from Fc. The window (Form16.Sendan, Keisan_2)
// and the recalculation of stored footings for the sheets compute through ComputeFootingSlab, the latter
// from the stored record alone: everything here is a plain number, no table or window is read.
//
// Units: lengths cm (× 0.01 to m at each use), forces kN, moments kNm, stresses kN/cm2, Fc N/mm2,
// covers and dt mm.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "checks/isolated/footing_fault.h"
#include "checks/isolated/footing_pressure.h"

namespace mv::footing {

// The bars of one direction.
struct FootingBarInput {
    double coverMm = 0;         // the typed cover
    double halfDiameterMm = 0;  // half the nominal diameter of the bar size (dt = cover + this)
    double areaCm2 = 0;         // one bar; 0 means no bar size chosen
};

struct FootingSlabInput {
    double Lx = 0, Ly = 0, ax = 0, ay = 0, cx = 0, cy = 0;  // cm
    double D = 0;                                           // slab depth, cm
    double N1Long = 0, N1Short = 0, N2 = 0;                 // kN
    double MxLong = 0, MxShort = 0, MyLong = 0, MyShort = 0;  // kNm, either sense
    double Fc = 0;                                          // N/mm2
    FootingBarInput barX, barY;
    double ftLong = 0, ftShort = 0;  // allowable tensile stress of the bars, kN/cm2; 0: no grade chosen
    bool shortTerm = false;
};

// One direction, one term.
struct SlabTermResult {
    double Nprime = 0;      // N' = N1 + N2, kN
    double ePrime = 0;      // m, M/N' + |L/2 − (L − b)|; either sign, |e'| < 1e-9 m stored as 0
    double alphaPrime = 0;  // from |e'|
    double Xn = 0;          // compressed length, m; 0 when the whole base is evenly pressed (e' = 0)
    bool zoneInCantilever = false;  // the compressed zone ends before the column face (QF, MF of that case)
    double QF = 0;          // kN
    double tauF = 0;        // kN/cm2, QF over the footing width across the section times j
    double QP = 0;          // kN
    double tauP = 0;        // kN/cm2, QP / (1.5·bo·j)
    double MF = 0;          // kNm
    double at = 0;          // cm2
    double n = 0;           // bars, unrounded
    bool faceShearOk = false;  // τF within fs of the term
    bool punchingOk = false;   // τP within fs of the term
};

struct SlabDirectionResult {
    double dt = 0;  // mm, cover + half the diameter
    double d = 0;   // cm, D − dt/10
    double j = 0;   // cm, 7/8·d
    double bo = 0;  // m
    double Ao = 0;  // m2
    SlabTermResult longTerm, shortTerm;  // the short term only with the short-term check
    const SlabTermResult& at(Term t) const { return t == Term::Long ? longTerm : shortTerm; }
};

struct FootingSlabResult {
    FootingFault fault;  // the first input that stops the calculation; nothing below is to be used then
    bool ok() const { return !fault; }

    bool shortTerm = false;
    double fsLong = 0, fsShort = 0;  // kN/cm2 (short term twice the long term)
    SlabDirectionResult x, y;
    const SlabDirectionResult& at(Direction d) const { return d == Direction::X ? x : y; }
};

// The whole footing-slab calculation of one footing. Refuses, in the window's order of the boxes:
// a value beyond 1e9; a negative length, width, offset, D, N1, N2, Fc or cover; Lx, Ly or Fc of 0; no bar
// size (area 0) or no grade (ft 0); a column outside its footing; N' ≤ 0; d ≤ 0, or a d that prints as
// 0.000; |e'|/L ≥ 1/2; a result beyond 1e9, named by what drives it there: N' beyond 1e9, else a punching
// area beyond the footing's (the depth, or a side all but 0) or a cantilever out of all proportion (the
// direction's length).
// The short-term values are read only with the short-term check.
FootingSlabResult ComputeFootingSlab(const FootingSlabInput& in);
// The typed values the footing-slab check reads first, in the window's order, each with the rule it must
// meet (the covers, read after the lists, are not among them).
std::vector<TypedValue> SlabValues(const FootingSlabInput& in);

// The first value of a stored footing that its two checks would refuse if it were typed as it is stored
// (a negative size, a side or capacity that prints as 0, a value or a result beyond 10^9, a column outside
// its footing, no axial force, a resultant off the base, no effective depth …); no fault where the footing
// may be judged. `empty` tells which boxes came back empty (a value never stored, a stored 0 that
// restores as an empty box, a list with no entry chosen): emptiness is judged as stored, so a fault that
// names an empty box is none, and an empty box hides no refusal of another. Each value is judged on its
// own first; then the checks that take several values, where an empty allowable bearing capacity or Fc
// takes one that passes (they enter nothing but the comparisons). Without a side, or without a bar or a
// grade, the checks that need it decide nothing: the footing then gives no result they could judge.
FootingFault StoredValueFault(const ContactPressureInput& pressure, const FootingSlabInput& slab,
                              const std::function<bool(FootingInput)>& empty);

// The required bar count the window shows and compares: the larger of the two terms (a tie, and every
// footing without the short-term check, takes the long term).
struct GoverningCount {
    Term term = Term::Long;
    double n = 0;
};
GoverningCount GoverningBarCount(const SlabDirectionResult& r, bool shortTermCheck);
// A design bar count suffices when it is not below the unrounded required count; one that prints as 0
// counts as 0, which suffices only where the footing needs no bar.
bool DesignCountSuffices(double design, double required);
// A typed design bar count the save refuses (negative or beyond 1e9); no fault when it is usable.
FootingFault DesignCountFault(Direction d, double count);

// The bar of a list position of cbo1x / cbo1y (the footing catalogue, D10 … D41) with a cover;
// a position outside the catalogue gives no bar (area 0).
FootingBarInput BarInputFor(int listIndex, double coverMm);

// The bar and allowable-stress values of a footing's own choices, as the record keeps them (fields 46
// to 57): looked up in the shared catalogues, the long-term ft lowered for D29 and thicker bars.
struct FootingMaterials {
    std::string barNameX, barNameY;
    double barAreaX = 0, barAreaY = 0;            // cm2
    double barPerimeterX = 0, barPerimeterY = 0;  // cm
    double barDtX = 0, barDtY = 0;                // mm
    double steelAllowLong = 0, steelAllowShort = 0;        // kN/cm2
    double shearBarAllowLong = 0, shearBarAllowShort = 0;  // kN/cm2
};
FootingMaterials MaterialsFor(int gradeIndex, int barIndexX, double coverXMm, int barIndexY,
                              double coverYMm);

}  // namespace mv::footing
