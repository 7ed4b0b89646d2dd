#include "checks/beam_calc/beam_rebar.h"

#include <cmath>
#include <vector>

#include "platform/numbers.h"
#include "shared/judgement.h"
#include "shared/reinforcement.h"
#include "shared/stress_tables.h"

namespace mv::beam {

namespace {

BeamFault Fault(BeamProblem p, BeamInput i) { return BeamFault{p, i}; }

// The box of the two a message about too little effective depth names that is to be corrected.
BeamInput DepthOrCover(double depthCm, double dtMm) {
    return NoEffectiveDepthCause(depthCm, dtMm) == DepthShortfall::Depth ? BeamInput::Depth : BeamInput::Cover;
}

constexpr NumberRule kDivisor{false, false};
// d and j as the sheet prints them.
constexpr NumberRule kLeverPrinted{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 3};
constexpr NumberRule kAmount{false, true};

constexpr BeamInput kBarInput[3] = {BeamInput::BarLeft, BeamInput::BarMid, BeamInput::BarRight};
constexpr BeamInput kCountInput[3] = {BeamInput::BarCountLeft, BeamInput::BarCountMid, BeamInput::BarCountRight};

bool AllUsable(std::initializer_list<double> values) {
    for (double v : values)
        if (!ResultUsable(v)) return false;
    return true;
}

// The governing moment of one position: the long term unless 1.5 × the long term is below the short
// term (a tie keeps the long term).
void Govern(PositionResult& p, double longTerm, double shortTerm, double ftLong, double ftShort) {
    p.longTermGoverns = NotLess(1.5 * longTerm, shortTerm);
    p.designMoment = p.longTermGoverns ? longTerm : shortTerm;
    p.ft = p.longTermGoverns ? ftLong : ftShort;
}

// The bond of one end: the long-term shear unless 2 × it is below the short-term one.
BondEnd BondAt(double longQ, double shortQ, double j, double faLong, double faShort, double perimeter,
               double count) {
    BondEnd e;
    e.longTermGoverns = NotLess(2 * longQ, shortQ);
    e.designShear = e.longTermGoverns ? longQ : shortQ;
    e.fa = e.longTermGoverns ? faLong : faShort;
    // kN to N, N/mm2 to N/cm2: the perimeter in cm.
    e.required = 1000 * e.designShear / (j * 100 * e.fa);
    e.provided = perimeter * count;
    e.ok = MeetsRequired(e.provided, e.required);
    return e;
}

ShearEnd ShearAt(double longQ, double shortQ, double j, double B, double fsLong, double fsShort) {
    ShearEnd e;
    // N/mm2 to kN/cm2: the capacity in kN.
    e.capacityLong = j * B * 0.1 * fsLong;
    e.capacityShort = j * B * 0.1 * fsShort;
    e.ok = WithinAllowable(longQ, e.capacityLong) && WithinAllowable(shortQ, e.capacityShort);
    return e;
}

}  // namespace

SectionInput WindowSection(double B, double D, const std::array<int, 3>& barListIndex, double coverMm,
                           int gradeListIndex, const MemberForces& longTerm, const MemberForces& shortTerm) {
    SectionInput in;
    in.B = B;
    in.D = D;
    std::vector<double> perimeters;
    for (int p = 0; p < 3; ++p) {
        in.bars[p] = BeamBarFor(barListIndex[p], coverMm);
        if (in.bars[p].valid) perimeters.push_back(in.bars[p].perimeter);
    }
    const SteelStresses steel = SteelStressesFor(gradeListIndex, perimeters);
    if (steel.valid) {
        in.ftLong = steel.SteelAllowLong;
        in.ftShort = steel.SteelAllowShort;
    }
    in.longTerm = longTerm;
    in.shortTerm = shortTerm;
    return in;
}

BarsResult ComputeBars(const SectionInput& in) {
    BarsResult r;
    for (int p = 0; p < 3; ++p) {
        if (!in.bars[p].valid) {
            r.fault = Fault(BeamProblem::NoChoice, kBarInput[p]);
            return r;
        }
        if (!(in.bars[p].area > 0) || !ResultUsable(in.bars[p].area)) {
            r.fault = Fault(BeamProblem::Zero, kBarInput[p]);
            return r;
        }
    }
    if (!(in.ftLong > 0) || !(in.ftShort > 0) || !AllUsable({in.ftLong, in.ftShort})) {
        r.fault = Fault(BeamProblem::NoChoice, BeamInput::Grade);
        return r;
    }
    r.fault = ValueFault(in.D, kSectionRule, BeamInput::Depth);
    if (!r.fault.ok()) return r;
    const MemberForces& L = in.longTerm;
    const MemberForces& S = in.shortTerm;
    if (!AllUsable({L.MA, L.MB, L.M0, S.MA, S.MB, S.M0})) {
        r.fault = Fault(BeamProblem::NoResult, BeamInput::Cover);
        return r;
    }
    for (int p = 0; p < 3; ++p) {
        PositionResult& pos = r.pos[p];
        pos.d = EffectiveDepthCm(in.D, in.bars[p].dt);
        if (!ResultUsable(in.bars[p].dt)) {
            r.fault = Fault(BeamProblem::NoEffectiveDepth, BeamInput::Cover);
            return r;
        }
        pos.j = (7.0 / 8) * pos.d;
        // The message names the depth and the cover; the one that leaves no depth is to be corrected. The
        // sheet prints d and j to 0.001 cm: a section whose d or j would print as 0 has no depth to design
        // with either, and is refused alike rather than computed into millions of bars.
        if (!(pos.d > 0) || FaultOf(pos.d, kLeverPrinted) != NumberFault::None ||
            FaultOf(pos.j, kLeverPrinted) != NumberFault::None) {
            r.fault = Fault(BeamProblem::NoEffectiveDepth, DepthOrCover(in.D, in.bars[p].dt));
            return r;
        }
    }
    Govern(r.pos[kLeft], L.MA, S.MA, in.ftLong, in.ftShort);
    Govern(r.pos[kRight], L.MB, S.MB, in.ftLong, in.ftShort);
    // The centre compares and designs with magnitudes; the ends keep their signs.
    Govern(r.pos[kMid], std::fabs(L.M0), std::fabs(S.M0), in.ftLong, in.ftShort);
    for (int p = 0; p < 3; ++p) {
        PositionResult& pos = r.pos[p];
        pos.at = 100 * pos.designMoment / (pos.j * pos.ft);  // kNm to kNcm
        pos.n = pos.at / in.bars[p].area;
        // With the moments in range, it is a lever arm too small for them that runs the steel away; the
        // message names the depth and the cover, and the one that leaves so little depth is to be corrected.
        if (!AllUsable({pos.at, pos.n})) {
            r.fault = Fault(BeamProblem::NoResult, DepthOrCover(in.D, in.bars[p].dt));
            return r;
        }
    }
    return r;
}

std::array<std::string, 3> RequiredCountCaptions(const BarsResult& bars) {
    return {Format(bars.pos[kLeft].n, "0.00"), Format(bars.pos[kMid].n, "0.00"),
            Format(bars.pos[kRight].n, "0.00")};
}

BeamFault CheckCover(double coverMm) { return ValueFault(coverMm, kAmount, BeamInput::Cover); }

BeamFault ConcreteStrengthFault(double Fc) {
    const BeamFault f = ValueFault(Fc, kDivisor, BeamInput::ConcreteStrength);
    if (!f.ok()) return f;
    // Fc is printed nowhere, but the allowable stresses it gives are, to 0.01 kN/cm2; the concrete's shear
    // stress is the smallest of them. An Fc that would have it print as 0 judges nothing.
    constexpr NumberRule kStressPrinted{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 2};
    if (FaultOf(BeamConcreteShearAllowLongFor(Fc) * 0.1, kStressPrinted) == NumberFault::Zero)
        return Fault(BeamProblem::Zero, BeamInput::ConcreteStrength);
    return {};
}

BondResult ComputeBond(const BondInput& in) {
    BondResult r;
    r.fault = ConcreteStrengthFault(in.Fc);
    if (!r.fault.ok()) return r;
    if (!(in.jLeft > 0) || !(in.jRight > 0) || !AllUsable({in.jLeft, in.jRight})) {
        r.fault = Fault(BeamProblem::NoEffectiveDepth, BeamInput::Cover);
        return r;
    }
    r.faLong = BondAllowLongFor(in.Fc);
    r.faShort = BondAllowShortFor(in.Fc);
    const MemberForces& L = in.longTerm;
    const MemberForces& S = in.shortTerm;
    r.A = BondAt(L.QA, S.QA, in.jLeft, r.faLong, r.faShort, in.perimeterLeft, in.countLeft);
    r.B = BondAt(L.QB, S.QB, in.jRight, r.faLong, r.faShort, in.perimeterRight, in.countRight);
    if (!AllUsable({r.A.required, r.B.required})) {
        r.fault = Fault(BeamProblem::NoResult, BeamInput::ConcreteStrength);
        return r;
    }
    if (!ResultUsable(r.A.provided)) r.fault = Fault(BeamProblem::NoResult, BeamInput::BarCountLeft);
    else if (!ResultUsable(r.B.provided)) r.fault = Fault(BeamProblem::NoResult, BeamInput::BarCountRight);
    return r;
}

bool CountMeetsRequired(double designCount, double requiredCount) {
    return DesignCountMeetsRequired(designCount, requiredCount);
}

BeamFault CheckBondInputs(double Fc, const std::array<double, 3>& designCount,
                          const std::array<double, 3>& requiredCount) {
    BeamFault f = ConcreteStrengthFault(Fc);
    if (!f.ok()) return f;
    for (int p = 0; p < 3; ++p) {
        f = ValueFault(designCount[p], kAmount, kCountInput[p]);
        if (!f.ok()) return f;
    }
    for (int p = 0; p < 3; ++p)
        if (!CountMeetsRequired(designCount[p], requiredCount[p])) return Fault(BeamProblem::TooFewBars, kCountInput[p]);
    return {};
}

ShearResult ComputeShear(const ShearInput& in) {
    ShearResult r;
    r.fault = ConcreteStrengthFault(in.Fc);
    if (!r.fault.ok()) return r;
    r.fault = ValueFault(in.B, kSectionRule, BeamInput::Width);
    if (!r.fault.ok()) return r;
    if (!(in.jLeft > 0) || !(in.jRight > 0) || !AllUsable({in.jLeft, in.jRight})) {
        r.fault = Fault(BeamProblem::NoEffectiveDepth, BeamInput::Cover);
        return r;
    }
    r.fsLong = BeamConcreteShearAllowLongFor(in.Fc);
    r.fsShort = BeamConcreteShearAllowShortFor(in.Fc);
    const MemberForces& L = in.longTerm;
    const MemberForces& S = in.shortTerm;
    r.A = ShearAt(L.QA, S.QA, in.jLeft, in.B, r.fsLong, r.fsShort);
    r.B = ShearAt(L.QB, S.QB, in.jRight, in.B, r.fsLong, r.fsShort);
    // fs·B·j runs away only through one of its factors: the lever arm (from the depth D), the width or
    // the stress (from Fc). The largest names the box.
    if (!AllUsable({r.A.capacityLong, r.A.capacityShort, r.B.capacityLong, r.B.capacityShort}))
        r.fault = RunawayProductFault({{std::fmax(in.jLeft, in.jRight), BeamInput::Depth},
                                       {in.B, BeamInput::Width},
                                       {std::fmax(r.fsLong, r.fsShort), BeamInput::ConcreteStrength}});
    return r;
}

StirrupResult ComputeStirrupSpacing(double stirrupAreaCm2, StirrupArrangement arrangement, double B) {
    StirrupResult r;
    if (arrangement == StirrupArrangement::None) return r;
    if (!(stirrupAreaCm2 > 0) || !ResultUsable(stirrupAreaCm2)) {
        r.fault = Fault(BeamProblem::NoChoice, BeamInput::Stirrup);
        return r;
    }
    r.fault = ValueFault(B, kSectionRule, BeamInput::Width);
    if (!r.fault.ok()) return r;
    // 0.002: the stirrup ratio pw of 0.2 %.
    const double legs = arrangement == StirrupArrangement::Double ? 2 : 1;
    r.spacingCm = legs * stirrupAreaCm2 / (0.002 * B);
    // The bar's area is a catalogue value: only a width all but 0 can drive the spacing away, and such a
    // width counts as none.
    if (!ResultUsable(10 * r.spacingCm)) {
        r.fault = Fault(BeamProblem::Zero, BeamInput::Width);
        return r;
    }
    r.computed = true;
    return r;
}

std::string StirrupSpacingCaption(double spacingCm) { return Format(10 * spacingCm, "0.00"); }

BeamFault CheckDesignStirrupSpacing(double designMm) {
    // Printed in whole millimetres: a spacing that would print as 0 places no stirrup either.
    return ValueFault(designMm, kPrintedWholeRule, BeamInput::StirrupSpacing);
}

// A required spacing too large to show is no calculated value (a stale one restored from a damaged row,
// kept by neither arrangement chosen): no spacing passes against it, as none passes against an empty one
// once the element is read back.
bool StirrupSpacingWithin(double designMm, double requiredCm) {
    return ResultUsable(requiredCm) && WithinAllowable(designMm, 10 * requiredCm);
}

}  // namespace mv::beam
