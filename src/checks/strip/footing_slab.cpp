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

using Suspect = mv::Suspect<FootingSlabFault>;

}  // namespace

bool PrintsAsNothing(double v) { return FaultOf(v, NumberRule{false, false, 2}) == NumberFault::Zero; }

FootingSlabResult ComputeFootingSlab(const FootingSlabInput& in) {
    using F = FootingSlabFault;
    if (in.averaging != 0 && in.averaging != 1) return Fault(F::NoMode);
    for (double v : {in.W2, in.A, in.a, in.D, in.Aw, in.phi, in.ft, in.Fc})
        if (!Usable(v)) return Fault(F::NotUsable);
    // dt is derived, not typed: the largest cover the box takes (10^9 mm) plus half a bar lies beyond
    // 10^9 and is still a cover to compute with. Where it leaves no effective depth it is named below.
    if (!std::isfinite(in.dtMm) || in.dtMm < 0) return Fault(F::NotUsable);
    if (in.averaging == 0 && !Usable(in.W1)) return Fault(F::NotUsable);

    FootingSlabResult r;
    const double load = in.averaging == 0 ? in.W1 + in.W2 : in.W2;
    const Suspect loads{load, 100, +1, F::LoadTooLarge, F::NoLoad};
    const Suspect area{in.A, 1, -1, F::AreaTooLarge, F::PressureTooLarge};
    const Suspect length{in.a, 50, +1, F::MomentTooLarge, F::ZeroLength};
    // 1. The ground pressure under the slab.
    if (PrintsAsNothing(in.A)) return Fault(F::ZeroArea);
    if (PrintsAsNothing(in.W2) && (in.averaging == 1 || PrintsAsNothing(in.W1))) return Fault(F::NoLoad);
    r.w = load / in.A;
    if (!ResultUsable(r.w)) return Fault(Culprit({area, loads}, true));
    if (r.w == 0) return Fault(Culprit({area, loads}, false));
    // 2. Moment and shear at the root of the cantilever.
    if (PrintsAsNothing(in.a * 1e-2)) return Fault(F::ZeroLength);
    r.L = in.a * 1e-2;
    r.M = r.L * r.L * r.w / 2;
    r.Q = r.L * r.w;
    if (!ResultUsable(r.M) || !ResultUsable(r.Q)) return Fault(Culprit({area, loads, length}, true));
    // 5. The allowable bond stress of the concrete.
    if (in.Fc == 0) return Fault(F::ZeroStrength);
    r.fa = BondAllowLongFor(in.Fc);
    // 6. Depths.
    r.d = EffectiveDepthCm(in.D, in.dtMm);
    if (!(r.d > 0))
        return Fault(NoEffectiveDepthCause(in.D, in.dtMm) == DepthShortfall::Depth ? F::NoEffectiveDepth : F::CoverTooDeep);
    r.j = LeverArmCm(r.d);
    if (in.ft == 0) return Fault(F::ZeroSteelStress);
    if (in.Aw == 0 || in.phi == 0) return Fault(F::ZeroBar);
    const Suspect depth{r.d, 25, -1, F::SlabTooThick, F::DepthTooSmall};
    // A depth too small for the steel or the bond is named by a message that names the thickness and the
    // cover: the one that leaves so little depth is to be corrected, as where none is left.
    auto laid = [&in](F f) {
        if (f == F::DepthTooSmall && NoEffectiveDepthCause(in.D, in.dtMm) == DepthShortfall::Cover) return F::CoverLeavesTooLittle;
        return f;
    };
    // 7 to 10. Bars for the moment and for the bond; only the bond depends on Fc.
    r.at = SteelAreaPerMetre(r.M, in.ft, r.j);
    r.nM = r.at / in.Aw;
    r.psi = 1000 * r.Q / (r.j * 100 * r.fa);
    r.nB = r.psi / in.phi;
    if (!ResultUsable(r.psi) || !ResultUsable(r.nB)) {
        const Suspect strength{in.Fc, 21, -1, F::ZeroStrength, F::ZeroStrength};
        return Fault(laid(Culprit({area, loads, strength, length, depth}, true)));
    }
    if (!ResultUsable(r.at) || !ResultUsable(r.nM)) return Fault(laid(Culprit({area, loads, length, depth}, true)));
    // 11, 12. The count that governs, and its spacing.
    r.n = NotLess(r.nM, r.nB) ? r.nM : r.nB;
    if (!(r.n > 0)) return Fault(laid(Culprit({area, loads, length, depth}, false)));
    r.s = BarSpacingMm(r.n);
    if (!ResultUsable(r.s)) return Fault(laid(Culprit({area, loads, length, depth}, false)));
    // A spacing shown as 0 mm places no bar: the count ran away, as for the steel or the bond above.
    if (SpacingCaption(r.s) == "0") {
        if (NotLess(r.nM, r.nB)) return Fault(laid(Culprit({area, loads, length, depth}, true)));
        const Suspect strength{in.Fc, 21, -1, F::ZeroStrength, F::ZeroStrength};
        return Fault(laid(Culprit({area, loads, strength, length, depth}, true)));
    }
    return r;
}

}  // namespace mv::strip
