// What the contact pressure and the footing slab share: where the column stands, the eccentricity of a
// resultant and the limits of both.
#pragma once

#include <cmath>

#include "checks/isolated/footing_fault.h"
#include "shared/judgement.h"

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

// The column leaves its footing: a ≥ L names the width, c + a > L the offset.
inline FootingFault ColumnFault(double Lcm, double acm, double ccm, FootingInput width, FootingInput offset) {
    if (MeetsRequired(acm, Lcm)) return {FaultKind::ColumnOutside, width};
    if (!WithinAllowable(ccm + acm, Lcm)) return {FaultKind::ColumnOutside, offset};
    return {};
}

}  // namespace mv::footing
