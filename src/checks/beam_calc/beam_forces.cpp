#include "checks/beam_calc/beam_forces.h"

#include <cmath>

#include "platform/numbers.h"
#include "shared/judgement.h"

namespace mv::beam {

namespace {

// What one load gives on the chosen model.
struct LoadShare {
    double CA = 0, CB = 0;          // fixed-end moments (both fixed; uniform-load mode)
    double propA = 0, propB = 0;    // moment at the fixed end of a one-end-fixed beam
    double x = 0;                   // zero-shear point from the fixed end (trapezoid, one end fixed)
    double M0 = 0, QA = 0, QB = 0;
};

// Closed forms of one triangular load of peak w on the span L.
LoadShare Triangle(int support, double w, double L) {
    LoadShare s;
    switch (support) {
    case BothPinned:
        s.M0 = w * L * L / 12;
        s.QA = s.QB = w * L / 4;
        break;
    case PinnedFixed:
        s.propB = 5 * w * L * L / 64;
        s.QA = (11.0 / 64) * w * L;
        s.QB = (21.0 / 64) * w * L;
        s.M0 = (std::sqrt(11.0) * 11 / 768) * w * L * L;
        break;
    case FixedPinned:
        s.propA = 5 * w * L * L / 64;
        s.QA = (21.0 / 64) * w * L;
        s.QB = (11.0 / 64) * w * L;
        s.M0 = (std::sqrt(11.0) * 11 / 768) * w * L * L;
        break;
    case BothFixed:
        s.CA = s.CB = 5 * w * L * L / 96;
        s.M0 = w * L * L / 32;
        s.QA = s.QB = w * L / 4;
        break;
    default: break;
    }
    return s;
}

// The span moment of a trapezoid on a one-end-fixed beam: the moment where the shear vanishes, x from
// the fixed end. While the fixed end's shear is used up inside the level part of the load, x and the
// moment there follow from the fixed end. A rise longer than about 0.41·L moves that point into the
// rising part at the pinned end (the level-part form would give a span moment a little too small); it is
// then found from the pinned end, where the moment has no end term: u = √(2a·Q/w) from the pinned end.
void ZeroShearSpanMoment(LoadShare& s, double w, double a, double L, double fixedEndMoment, double fixedEndShear,
                         double pinnedEndShear) {
    if (w == 0) return;  // no load: no point of zero shear, nothing in the span
    s.x = fixedEndShear / w + a / 2;
    if (s.x <= L - a || a <= 0) {
        s.M0 = -fixedEndMoment + fixedEndShear * s.x - (w / 6) * (3 * s.x * s.x - 3 * a * s.x + a * a);
        return;
    }
    const double u = std::sqrt(2 * a * pinnedEndShear / w);
    s.x = L - u;
    s.M0 = pinnedEndShear * u - w * u * u * u / (6 * a);
}

// Closed forms of one trapezoidal load of height w rising over a at each end, on the span L.
LoadShare Trapezoid(int support, double w, double a, double L) {
    LoadShare s;
    const double L2 = L * L, L3 = L2 * L, a2 = a * a, a3 = a2 * a;
    switch (support) {
    case BothPinned:
        s.M0 = w * (3 * L2 - 4 * a2) / 24;
        s.QA = s.QB = w * (L - a) / 2;
        break;
    case PinnedFixed:
        s.propB = w * (L3 - 2 * a2 * L + a3) / (8 * L);
        s.QA = w * (3 * L3 - 4 * a * L2 + 2 * a2 * L - a3) / (8 * L2);
        s.QB = w * (5 * L3 - 4 * a * L2 - 2 * a2 * L + a3) / (8 * L2);
        ZeroShearSpanMoment(s, w, a, L, s.propB, s.QB, s.QA);
        break;
    case FixedPinned:
        s.propA = w * (L3 - 2 * a2 * L + a3) / (8 * L);
        s.QA = w * (5 * L3 - 4 * a * L2 - 2 * a2 * L + a3) / (8 * L2);
        s.QB = w * (3 * L3 - 4 * a * L2 + 2 * a2 * L - a3) / (8 * L2);
        ZeroShearSpanMoment(s, w, a, L, s.propA, s.QA, s.QB);
        break;
    case BothFixed:
        s.CA = s.CB = w * (L3 - 2 * a2 * L + a3) / (12 * L);
        s.M0 = w * (L3 / 2 - a3) / (12 * L);
        s.QA = s.QB = w * (L - a) / 2;
        break;
    default: break;
    }
    return s;
}

// The uniform-load mode: the load's total spread evenly over L, then a beam of span L' fixed at both
// ends for the end moments and pinned for the span moment.
LoadShare Uniform(LoadShape shape, double W, double a, double L, double Lp) {
    LoadShare s;
    double area = 0;
    if (shape == LoadShape::Triangle) area = L * a / 2;
    if (shape == LoadShape::Trapezoid) area = (L + (L - 2 * a)) * a / 2;
    const double w = W * area / L;
    s.CA = s.CB = w * Lp * Lp / 12;
    s.M0 = w * Lp * Lp / 8;
    s.QA = s.QB = w * Lp / 2;
    return s;
}

LoadShare ShareOf(const BeamLoading& in, LoadShape shape, double W, double a) {
    if (shape == LoadShape::None) return {};
    if (in.uniformMode) return Uniform(shape, W, a, in.L, in.Lp);
    const double w = W * a;
    return shape == LoadShape::Triangle ? Triangle(in.support, w, in.L) : Trapezoid(in.support, w, a, in.L);
}

bool ShareUsable(const LoadShare& s) {
    for (double v : {s.CA, s.CB, s.propA, s.propB, s.x, s.M0, s.QA, s.QB})
        if (!ResultUsable(v)) return false;
    return true;
}

BeamFault Fault(BeamProblem p, BeamInput i) { return BeamFault{p, i}; }

constexpr NumberRule kDimension{false, true};   // a width of 0 is no load
constexpr NumberRule kSignedLoad{true, true};

struct LoadBoxes {
    BeamInput load1, load2;
};
LoadBoxes BoxesOf(LoadSource source) {
    if (source == LoadSource::HorizontalUnitLoads)
        return {BeamInput::HorizontalUnitLoad1, BeamInput::HorizontalUnitLoad2};
    return {BeamInput::FloorLoad1, BeamInput::FloorLoad2};
}

bool ValidSupport(int s) { return s >= BothPinned && s <= BothFixed; }
bool ValidLoadState(int s) { return s >= StateA && s <= StateE; }

// a > L/2 for a trapezoid: load 1 first.
BeamFault HalfSpanFault(const BeamLoading& in) {
    if (ShapeOfLoad1(in.loadState) == LoadShape::Trapezoid && !WithinAllowable(in.a1, in.L / 2))
        return Fault(BeamProblem::LongerThanHalfSpan, BeamInput::LoadWidth1);
    if (ShapeOfLoad2(in.loadState) == LoadShape::Trapezoid && !WithinAllowable(in.a2, in.L / 2))
        return Fault(BeamProblem::LongerThanHalfSpan, BeamInput::LoadWidth2);
    return {};
}

}  // namespace

LoadShape ShapeOfLoad1(int loadState) {
    switch (loadState) {
    case StateA:
    case StateB:
    case StateD: return LoadShape::Triangle;
    case StateC:
    case StateE: return LoadShape::Trapezoid;
    default: return LoadShape::None;
    }
}

LoadShape ShapeOfLoad2(int loadState) {
    switch (loadState) {
    case StateA: return LoadShape::Triangle;
    case StateB:
    case StateC: return LoadShape::Trapezoid;
    default: return LoadShape::None;
    }
}

MemberForceResult ComputeMemberForces(const BeamLoading& in, LoadSource source) {
    MemberForceResult r;
    const LoadBoxes boxes = BoxesOf(source);
    if (!in.uniformMode && !ValidSupport(in.support)) {
        r.fault = Fault(BeamProblem::NoChoice, BeamInput::Support);
        return r;
    }
    if (!ValidLoadState(in.loadState)) {
        r.fault = Fault(BeamProblem::NoChoice, BeamInput::LoadState);
        return r;
    }
    const bool load2 = ShapeOfLoad2(in.loadState) != LoadShape::None;
    const NumberRule loadRule = source == LoadSource::FloorLoads ? kDimension : kSignedLoad;
    r.fault = FirstValueFault({
        {true, in.L, kSpanRule, BeamInput::Length},
        {true, in.a1, kDimension, BeamInput::LoadWidth1},
        {load2, in.a2, kDimension, BeamInput::LoadWidth2},
        {true, in.W1, loadRule, boxes.load1},
        {load2, in.W2, loadRule, boxes.load2},
        {in.uniformMode, in.Lp, kSpanRule, BeamInput::ColumnSpan},
    });
    if (!r.fault.ok()) return r;
    r.fault = HalfSpanFault(in);
    if (!r.fault.ok()) return r;

    const LoadShare s1 = ShareOf(in, ShapeOfLoad1(in.loadState), in.W1, in.a1);
    const LoadShare s2 = ShareOf(in, ShapeOfLoad2(in.loadState), in.W2, in.a2);
    // Every force is a product of the load, its width and powers of the span that carries it: L, or L'
    // in the uniform-load mode, where L only spreads the load. A force that runs away names the largest.
    const Factor span = in.uniformMode ? Factor{in.Lp, BeamInput::ColumnSpan} : Factor{in.L, BeamInput::Length};
    if (!ShareUsable(s1)) {
        r.fault = RunawayProductFault({span, {in.a1, BeamInput::LoadWidth1}, {in.W1, boxes.load1}});
        return r;
    }
    if (!ShareUsable(s2)) {
        r.fault = RunawayProductFault({span, {in.a2, BeamInput::LoadWidth2}, {in.W2, boxes.load2}});
        return r;
    }

    MemberForceParts& p = r.parts;
    const bool fixedModel = in.uniformMode || in.support == BothFixed;
    const bool proppedModel = !in.uniformMode && (in.support == PinnedFixed || in.support == FixedPinned);
    if (fixedModel) {
        p.FixedEndMomentA1 = s1.CA;
        p.FixedEndMomentA2 = s2.CA;
        p.FixedEndMomentB1 = s1.CB;
        p.FixedEndMomentB2 = s2.CB;
        p.FixedEndMomentASum = s1.CA + s2.CA;
        p.FixedEndMomentBSum = s1.CB + s2.CB;
    }
    if (proppedModel) {
        p.ProppedMomentA1 = s1.propA;
        p.ProppedMomentA2 = s2.propA;
        p.ProppedMomentB1 = s1.propB;
        p.ProppedMomentB2 = s2.propB;
        p.ProppedMomentASum = s1.propA + s2.propA;
        p.ProppedMomentBSum = s1.propB + s2.propB;
        p.ZeroShearPoint1 = s1.x;
        p.ZeroShearPoint2 = s2.x;
    }
    p.SpanMoment1 = s1.M0;
    p.SpanMoment2 = s2.M0;
    p.SpanMomentSum = s1.M0 + s2.M0;
    p.ShearA1 = s1.QA;
    p.ShearA2 = s2.QA;
    p.ShearASum = s1.QA + s2.QA;
    p.ShearB1 = s1.QB;
    p.ShearB2 = s2.QB;
    p.ShearBSum = s1.QB + s2.QB;

    MemberForces& f = r.picked;
    if (fixedModel) {
        f.MA = p.FixedEndMomentASum;
        f.MB = p.FixedEndMomentBSum;
    } else if (proppedModel) {
        f.MA = p.ProppedMomentASum;
        f.MB = p.ProppedMomentBSum;
    }
    f.M0 = p.SpanMomentSum;
    f.QA = p.ShearASum;
    f.QB = p.ShearBSum;
    for (double v : {f.MA, f.MB, f.M0, f.QA, f.QB})
        if (!ResultUsable(v)) {
            r.fault = RunawayProductFault({span, {in.a1, BeamInput::LoadWidth1}, {in.a2, BeamInput::LoadWidth2},
                                           {in.W1, boxes.load1}, {in.W2, boxes.load2}});
            return r;
        }
    return r;
}

BeamLoading BeamInputs::floorLoads() const {
    return BeamLoading{support, loadState, uniformMode, L, a1, a2, W1, W2, Lp};
}

BeamLoading BeamInputs::horizontalLoads() const {
    return BeamLoading{support, loadState, uniformMode, L, a1, a2, wh1, wh2, Lp};
}

BeamFault CheckBeamInputs(const BeamInputs& in) {
    if (!ValidSupport(in.support)) return Fault(BeamProblem::NoChoice, BeamInput::Support);
    if (!ValidLoadState(in.loadState)) return Fault(BeamProblem::NoChoice, BeamInput::LoadState);
    const bool load2 = ShapeOfLoad2(in.loadState) != LoadShape::None;
    const BeamFault typed = FirstValueFault({
        {true, in.D, kSectionRule, BeamInput::Depth},
        {true, in.B, kSectionRule, BeamInput::Width},
        {true, in.L, kSpanRule, BeamInput::Length},
        {true, in.a1, kDimension, BeamInput::LoadWidth1},
        {load2, in.a2, kDimension, BeamInput::LoadWidth2},
        {true, in.W1, kDimension, BeamInput::FloorLoad1},
        {load2, in.W2, kDimension, BeamInput::FloorLoad2},
        // The unit loads are magnitudes, as the floor loads are: the short term adds their forces to the
        // long term, and a negative one would take the short term below it.
        {in.unitLoads, in.wh1, kDimension, BeamInput::HorizontalUnitLoad1},
        {in.unitLoads && load2, in.wh2, kDimension, BeamInput::HorizontalUnitLoad2},
        {in.uniformMode, in.Lp, kSpanRule, BeamInput::ColumnSpan},
    });
    if (!typed.ok()) return typed;
    const BeamFault half = HalfSpanFault(in.floorLoads());
    if (!half.ok()) return half;
    const MemberForceResult longTerm = ComputeMemberForces(in.floorLoads(), LoadSource::FloorLoads);
    if (!longTerm.ok()) return longTerm.fault;
    if (in.unitLoads || in.uniformMode) {
        // The uniform-load mode computes the horizontal block whatever the horizontal method; with the
        // unit loads unused they are 0 and cannot fail.
        const MemberForceResult horizontal =
            ComputeMemberForces(in.horizontalLoads(), LoadSource::HorizontalUnitLoads);
        if (!horizontal.ok()) return horizontal.fault;
        // With the unit loads the short term is their sum with the long term, shown without a check of
        // its own: it too must stay a number a caption can hold.
        if (in.unitLoads) {
            const MemberForces s = ShortTermForces(longTerm.picked, horizontal.picked);
            for (double v : {s.MA, s.MB, s.M0, s.QA, s.QB})
                if (!ResultUsable(v)) return Fault(BeamProblem::NoResult, BeamInput::HorizontalUnitLoad1);
        }
    }
    return {};
}

std::array<std::string, 5> MemberForceCaptions(const BeamLoading& loading, const MemberForces& f) {
    const char* maPattern = "0.00";
    const char* mbPattern = "0.00";
    if (!loading.uniformMode) {
        if (loading.support == BothPinned || loading.support == PinnedFixed) maPattern = "0";
        if (loading.support == BothPinned || loading.support == FixedPinned) mbPattern = "0";
    }
    return {Format(f.MA, maPattern), Format(f.MB, mbPattern), Format(f.M0, "0.00"), Format(f.QA, "0.00"),
            Format(f.QB, "0.00")};
}

MemberForces ShortTermForces(const MemberForces& l, const MemberForces& h) {
    return MemberForces{l.MA + h.MA, l.MB + h.MB, l.M0 + h.M0, l.QA + h.QA, l.QB + h.QB};
}

std::array<std::string, 5> ShortTermCaptions(const MemberForces& s) {
    return {Format(s.MA, "0.00"), Format(s.MB, "0.00"), Format(s.M0, "0.00"), Format(s.QA, "0.00"),
            Format(s.QB, "0.00")};
}

BeamFault CheckHorizontalForces(const MemberForces& longTerm, const MemberForces& horizontal) {
    const MemberForces sum = ShortTermForces(longTerm, horizontal);
    const struct {
        double typed, total;
        BeamInput input;
    } rows[] = {
        {horizontal.MA, sum.MA, BeamInput::HorizMA}, {horizontal.MB, sum.MB, BeamInput::HorizMB},
        {horizontal.M0, sum.M0, BeamInput::HorizM0}, {horizontal.QA, sum.QA, BeamInput::HorizQA},
        {horizontal.QB, sum.QB, BeamInput::HorizQB},
    };
    for (const auto& r : rows) {
        const BeamFault f = ValueFault(r.typed, kSignedLoad, r.input);
        if (!f.ok()) return f;
        if (!ResultUsable(r.total)) return Fault(BeamProblem::TooLarge, r.input);
    }
    return {};
}

}  // namespace mv::beam
