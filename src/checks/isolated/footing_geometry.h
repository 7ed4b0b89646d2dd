// What the contact pressure and the footing slab share: where the column stands, the eccentricity of a
// resultant and the limits of both.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>

#include "checks/isolated/footing_fault.h"
#include "shared/judgement.h"
#include "shared/reinforcement.h"

namespace mv::footing {

inline constexpr double kOneSixth = 1.0 / 6.0;
// An eccentricity below this (m) is rounding left over from a centred load: it counts as none.
inline constexpr double kNegligibleEccentricity = 1e-9;

// b: footing edge to the column centre, m, from the column width and its offset in cm.
inline double ColumnCentre(double acm, double ccm) { return 0.01 * ccm + (0.01 * acm) / 2; }

// M/N plus the distance of the column centre from the footing centre, m; either sign.
inline double Eccentricity(double L, double b, double M, double N) {
    const double e = M / N + std::fabs(L / 2 - (L - b));
    return std::fabs(e) < kNegligibleEccentricity ? 0.0 : e;
}

// The resultant lies on or beyond the base edge: |e|/L ≥ 1/2, a ratio equal in the decimals typed included.
inline bool ResultantOffBase(double e, double L) { return MeetsRequired(std::fabs(e) / L, 0.5); }

// The values of an ordinary footing, against which an odd one is told from a sound one where a message
// names several boxes (cm, kN, kNm, mm).
inline constexpr double kOrdinarySide = 200;
inline constexpr double kOrdinaryColumn = 50;
inline constexpr double kOrdinaryOffset = 75;
inline constexpr double kOrdinaryDepth = 50;
inline constexpr double kOrdinaryAxialForce = 400;
inline constexpr double kOrdinaryMoment = 50;
inline constexpr double kOrdinaryDt = 80;

// The box a fault of several causes names, whichever way the value is off.
inline Suspect<FootingFault> Blame(double value, double ordinary, int sense, FaultKind kind, FootingInput input) {
    return {value, ordinary, sense, {kind, input}, {kind, input}};
}

// The column leaves its footing: a ≥ L, or c + a > L. The box named is the one furthest from an ordinary
// footing: the side where the footing is too small for any column, else the column's width or offset.
inline FootingFault ColumnFault(double Lcm, double acm, double ccm, FootingInput side, FootingInput width,
                                FootingInput offset) {
    constexpr FaultKind k = FaultKind::ColumnOutside;
    if (MeetsRequired(acm, Lcm))
        return Culprit<FootingFault>({Blame(Lcm, kOrdinarySide, -1, k, side), Blame(acm, kOrdinaryColumn, +1, k, width)});
    if (!WithinAllowable(ccm + acm, Lcm))
        return Culprit<FootingFault>({Blame(Lcm, kOrdinarySide, -1, k, side), Blame(acm, kOrdinaryColumn, +1, k, width),
                        Blame(ccm, kOrdinaryOffset, +1, k, offset)});
    return {};
}

// Loads that are added up (none negative, none beyond 10^9 on its own) may still add up beyond 10^9: the
// largest of them is named, the first of equals (the window's order), as on the other footing windows.
using Load = std::pair<double, FootingInput>;
inline Load LargestLoad(std::initializer_list<Load> loads) {
    const Load* largest = loads.begin();
    for (const Load& l : loads)
        if (std::fabs(l.first) > std::fabs(largest->first)) largest = &l;
    return *largest;
}
inline FootingFault LoadSumFault(double sum, std::initializer_list<Load> loads) {
    if (ResultUsable(sum)) return {};
    return {FaultKind::TooLarge, LargestLoad(loads).second};
}

// The resultant off the base (|e|/L ≥ 1/2) comes of the side, the column force of the term or its moment:
// the one furthest from an ordinary footing is named (a column force of 0 before a sound moment).
inline FootingFault EccentricityFault(double Lcm, FootingInput side, double N1, FootingInput axial, double M,
                                      FootingInput moment) {
    constexpr FaultKind k = FaultKind::EccentricityTooLarge;
    return Culprit<FootingFault>({Blame(Lcm, kOrdinarySide, -1, k, side), Blame(N1, kOrdinaryAxialForce, -1, k, axial),
                    Blame(std::fabs(M), kOrdinaryMoment, +1, k, moment)});
}

// No effective depth (d = D − dt/10 ≤ 0, or so little that nothing can be computed): the depth or the
// cover, whichever is further from an ordinary footing, by the rule every check lays it by; the message
// names both.
inline FootingFault DepthFault(double Dcm, double dtMm, FootingInput cover) {
    constexpr FaultKind k = FaultKind::NoEffectiveDepth;
    if (NoEffectiveDepthCause(Dcm, dtMm, {kOrdinaryDepth, kOrdinaryDt}) == DepthShortfall::Depth)
        return {k, FootingInput::D, cover};
    return {k, cover, FootingInput::D};
}

}  // namespace mv::footing
