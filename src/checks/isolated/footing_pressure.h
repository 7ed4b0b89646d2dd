// Ground contact pressure under an isolated footing with an eccentric load: numbers in, numbers out.
//
// The axial force acts at the column centre; its distance from the footing centre, plus the moment over
// the axial force, is the eccentricity e of a direction. The edge pressure is α times the mean pressure,
// α = 1 + 6e/L while e/L ≤ 1/6 (the whole base pressed), α = 2 / {3(1/2 − e/L)} beyond (part of the base
// lifts). Each direction is treated on its own, long term and, when the short-term check is made, short
// term. The window (Form16.Keisan_1, GamenHyouji_1) and the recalculation of stored footings for the
// sheets both compute through ComputeContactPressure, so a footing gives the same figures wherever it
// is shown.
//
// Lengths are typed in cm and turned into m by multiplying with 0.01 at each use.
#pragma once

#include <vector>

#include "checks/isolated/footing_fault.h"

namespace mv::footing {

struct ContactPressureInput {
    double Lx = 0, Ly = 0;              // footing plan, cm
    double ax = 0, ay = 0;              // column widths, cm
    double cx = 0, cy = 0;              // footing edge to the near column face, cm
    double N1Long = 0, N1Short = 0;     // column axial force, kN
    double N2 = 0, N3 = 0;              // first-floor load and footing weight, kN
    double MxLong = 0, MxShort = 0;     // kNm, either sense
    double MyLong = 0, MyShort = 0;
    double feLong = 0, feShort = 0;     // allowable bearing capacity, kN/m2
    bool shortTerm = false;             // opt1 "する": the short-term values are read and computed
};

// One direction and term.
struct EccentricPressure {
    double e = 0;      // m, M/ΣN + |L/2 − (L − b)|; either sign, |e| < 1e-9 m stored as 0
    double alpha = 0;  // from |e|
    double sigma = 0;  // σe = α·ΣN/A, kN/m2
};

// The term whose pressure is nearer its allowable value (σ/fe compared; a tie takes the long term;
// without the short-term check always the long term), and its verdict.
struct GoverningPressure {
    Term term = Term::Long;
    double sigma = 0;  // σe of that term, kN/m2
    double fe = 0;     // fe of that term, kN/m2
    bool ok = false;   // σe within fe (equal passes)
};

struct ContactPressureResult {
    FootingFault fault;  // the first input that stops the calculation; nothing below is to be used then
    bool ok() const { return !fault; }

    bool shortTerm = false;
    double totalAxialLong = 0;   // ΣN = (N1L + N2) + N3, kN
    double totalAxialShort = 0;  // (N1S + N2) + N3, kN, computed also without the short-term check
    double area = 0;             // A, m2
    double centreX = 0, centreY = 0;  // b: footing edge to the column centre, m
    EccentricPressure xLong, xShort, yLong, yShort;  // the short-term ones only with shortTerm
    GoverningPressure x, y;

    const EccentricPressure& at(Direction d, Term t) const;
    const GoverningPressure& governing(Direction d) const;
};

// The whole contact-pressure check of one footing. Refuses, in the window's order of the boxes:
// a value beyond 1e9; a negative length, width, offset, N1, N2, N3 or fe; Lx, Ly or fe of 0 (the short-term
// values only with the short-term check); a column outside its footing; ΣN ≤ 0; |e|/L ≥ 1/2;
// a pressure beyond 1e9 (named by the axial force of its term).
ContactPressureResult ComputeContactPressure(const ContactPressureInput& in);
// The typed values the contact-pressure check reads, in the window's order, each with the rule it must
// meet (the short-term ones marked unused without the short-term check).
std::vector<TypedValue> PressureValues(const ContactPressureInput& in);

// α of an eccentricity magnitude |e| on a length L (m), for 0 ≤ |e|/L < 1/2.
double PressureFactor(double eAbs, double L);
// The direction procedure for L, a, c in cm, M in kNm, ΣN in kN and A in m2; the caller has refused
// what ComputeContactPressure refuses.
EccentricPressure PressureInDirection(double Lcm, double acm, double ccm, double M, double sumN, double A);
// The governing term of one direction (fe > 0 where it is read).
GoverningPressure GoverningTerm(const EccentricPressure& longTerm, double feLong,
                                const EccentricPressure& shortTerm, double feShort, bool shortTermCheck);

}  // namespace mv::footing
