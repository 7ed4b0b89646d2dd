#include "checks/strip/footing_slab.h"

#include <algorithm>
#include <cmath>

#include "shared/judgement.h"
#include "shared/reinforcement.h"
#include "shared/stress_tables.h"

namespace mv::strip {

namespace {

FootingSlabResult Fault(FootingSlabFault f) {
    FootingSlabResult r;
    r.fault = f;
    return r;
}

bool Usable(double v) { return ResultUsable(v) && v >= 0; }

}  // namespace

FootingSlabResult ComputeFootingSlab(const FootingSlabInput& in) {
    using F = FootingSlabFault;
    if (in.averaging != 0 && in.averaging != 1) return Fault(F::NoMode);
    for (double v : {in.W2, in.A, in.a, in.D, in.dtMm, in.Aw, in.phi, in.ft, in.Fc})
        if (!Usable(v)) return Fault(F::NotUsable);
    if (in.averaging == 0 && !Usable(in.W1)) return Fault(F::NotUsable);

    FootingSlabResult r;
    // 1. The ground pressure under the slab.
    if (in.A == 0) return Fault(F::ZeroArea);
    r.w = (in.averaging == 0 ? in.W1 + in.W2 : in.W2) / in.A;
    if (!ResultUsable(r.w)) return Fault(F::PressureTooLarge);
    if (r.w == 0) return Fault(F::NoLoad);
    // 2. Moment and shear at the root of the cantilever.
    if (in.a == 0) return Fault(F::ZeroLength);
    r.L = in.a * 1e-2;
    r.M = r.L * r.L * r.w / 2;
    r.Q = r.L * r.w;
    if (!ResultUsable(r.M) || !ResultUsable(r.Q)) return Fault(F::MomentTooLarge);
    // 5. The allowable bond stress of the concrete.
    if (in.Fc == 0) return Fault(F::ZeroStrength);
    r.fa = BondAllowLongFor(in.Fc);
    // 6. Depths.
    r.d = EffectiveDepthCm(in.D, in.dtMm);
    if (!(r.d > 0)) return Fault(F::NoEffectiveDepth);
    r.j = LeverArmCm(r.d);
    if (in.ft == 0) return Fault(F::ZeroSteelStress);
    if (in.Aw == 0 || in.phi == 0) return Fault(F::ZeroBar);
    // 7 to 10. Bars for the moment and for the bond.
    r.at = SteelAreaPerMetre(r.M, in.ft, r.j);
    r.nM = r.at / in.Aw;
    r.psi = 1000 * r.Q / (r.j * 100 * r.fa);
    r.nB = r.psi / in.phi;
    for (double v : {r.at, r.nM, r.psi, r.nB})
        if (!ResultUsable(v)) return Fault(F::DepthTooSmall);
    // 11, 12. The count that governs, and its spacing.
    r.n = NotLess(r.nM, r.nB) ? r.nM : r.nB;
    if (!(r.n > 0)) return Fault(F::NoLoad);
    r.s = BarSpacingMm(r.n);
    if (!ResultUsable(r.s)) return Fault(F::NoLoad);
    return r;
}

}  // namespace mv::strip
