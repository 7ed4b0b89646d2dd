#include "checks/strip/strip_pressure.h"

#include <cmath>

namespace mv::strip {

double EffectiveAllowable(double fe, double DfCm) { return fe - 20 * DfCm * 1e-2; }

double AllowableBearing(double fe, double DfCm, bool effective) { return effective ? EffectiveAllowable(fe, DfCm) : fe; }

bool Passes(double pressure, double allowable) { return WithinAllowable(pressure, allowable); }

PressureOutcome CalculateStripPressure(const PressureInputs& in) {
    PressureOutcome out;
    auto fail = [&out](NumberFault f, PressureInput i) {
        out.fault = f;
        out.input = i;
        return out;
    };
    // A negative capacity, depth or load makes no footing, as on the mat windows; A is divided by, and an
    // area or a sum of loads that prints as 0.00 is refused as 0 is.
    const NumberRule dimension{false, true}, divisor{false, false, 2};
    const struct {
        double value;
        NumberRule rule;
        PressureInput input;
    } checks[] = {
        {in.fe, dimension, PressureInput::BearingCapacity},
        {in.effective ? in.Df : 0, dimension, PressureInput::EmbedmentDepth},
        {in.A, divisor, PressureInput::FootingArea},
        {in.W1, dimension, PressureInput::LoadW1},
        {in.W2, dimension, PressureInput::LoadW2},
        {in.W3, dimension, PressureInput::LoadW3},
    };
    for (const auto& c : checks)
        if (NumberFault f = FaultOf(c.value, c.rule); f != NumberFault::None) return fail(f, c.input);

    const double total = (in.W1 + in.W2) + in.W3;
    if (!ResultUsable(total)) {
        // The largest of the loads is the one to look at.
        PressureInput largest = PressureInput::LoadW1;
        if (std::fabs(in.W2) > std::fabs(in.W1)) largest = PressureInput::LoadW2;
        if (std::fabs(in.W3) > std::fmax(std::fabs(in.W1), std::fabs(in.W2))) largest = PressureInput::LoadW3;
        return fail(NumberFault::TooLarge, largest);
    }
    if (FaultOf(total, divisor) == NumberFault::Zero)
        return fail(NumberFault::Zero, in.buildingLoad ? PressureInput::LoadW2 : PressureInput::LoadW1);
    const double pressure = total / in.A;
    // A tiny area drives the pressure out of range: the area is what to correct.
    if (!ResultUsable(pressure)) return fail(NumberFault::NotFinite, PressureInput::FootingArea);
    const double allowable = AllowableBearing(in.fe, in.Df, in.effective);
    if (!ResultUsable(allowable)) return fail(NumberFault::TooLarge, PressureInput::EmbedmentDepth);

    out.totalLoad = total;
    out.pressure = pressure;
    out.allowable = allowable;
    out.passes = Passes(pressure, allowable);
    return out;
}

}  // namespace mv::strip
