#include "checks/beam_calc/beam_stored.h"

#include "shared/judgement.h"

namespace mv::beam {

BeamLoading StoredLoading(const BeamRecord& r) {
    return BeamLoading{r.support, r.loadState, r.uniformMode == 1, r.L, r.a1, r.a2, r.W1, r.W2, r.Lp};
}

StoredForces StoredMemberForces(const BeamRecord& r) {
    StoredForces out;
    // An empty slot has no beam to compute: its forces are 0.
    if (!r.holdsBeam()) return out;
    if (r.uniformMode != 0 && r.uniformMode != 1) {
        out.fault = BeamFault{BeamProblem::NoChoice, BeamInput::UniformMode};
        return out;
    }
    const MemberForceResult m = ComputeMemberForces(StoredLoading(r), LoadSource::FloorLoads);
    if (!m.ok()) {
        out.fault = m.fault;
        return out;
    }
    out.parts = m.parts;
    out.longTerm = m.picked;
    // A beam stored without the short-term calculation keeps its short-term forces at 0.
    if (r.shortTermOn) {
        const MemberForces horizontal{r.horizMA, r.horizMB, r.horizM0, r.horizQA, r.horizQB};
        out.fault = CheckHorizontalForces(out.longTerm, horizontal);
        if (out.fault.ok()) out.shortTerm = ShortTermForces(out.longTerm, horizontal);
    }
    return out;
}

namespace {

// The bond and shear checks of a stored beam read its bars on the section as computed, with the member
// forces given; the perimeters differ between the sheet (as stored) and the window (from the lists).
BondInput BondOf(const BeamRecord& r, const BarsResult& bars, const MemberForces& longTerm,
                 const MemberForces& shortTerm, double perimeterLeft, double perimeterRight) {
    BondInput bond;
    bond.Fc = r.Fc;
    bond.jLeft = bars.pos[kLeft].j;
    bond.jRight = bars.pos[kRight].j;
    bond.longTerm = longTerm;
    bond.shortTerm = shortTerm;
    bond.perimeterLeft = perimeterLeft;
    bond.perimeterRight = perimeterRight;
    bond.countLeft = r.countLeft;
    bond.countRight = r.countRight;
    return bond;
}

ShearInput ShearOf(const BeamRecord& r, const BarsResult& bars, const MemberForces& longTerm,
                   const MemberForces& shortTerm) {
    ShearInput shear;
    shear.Fc = r.Fc;
    shear.B = r.B;
    shear.jLeft = bars.pos[kLeft].j;
    shear.jRight = bars.pos[kRight].j;
    shear.longTerm = longTerm;
    shear.shortTerm = shortTerm;
    return shear;
}

}  // namespace

StoredReinforcement StoredBeamReinforcement(const BeamRecord& r, const MemberForces& longTerm,
                                            const MemberForces& shortTerm) {
    StoredReinforcement out;
    // An Fc the window would refuse gives no allowable stress: the notes print "―" for them.
    if (ConcreteStrengthFault(r.Fc).ok()) {
        out.bondAllowLong = BondAllowLongFor(r.Fc);
        out.bondAllowShort = BondAllowShortFor(r.Fc);
        out.concreteShearAllowLong = BeamConcreteShearAllowLongFor(r.Fc);
        out.concreteShearAllowShort = BeamConcreteShearAllowShortFor(r.Fc);
    }
    out.beam = r.holdsBeam();
    if (!out.beam) return out;
    out.designStirrupSpacing = r.stirrupSpacing;

    out.fault = CheckCover(r.cover);
    if (!out.fault.ok()) return out;
    const std::array<int, 3> listIndex{r.barLeft, r.barMid, r.barRight};
    const std::array<double, 3> storedArea{r.barAreaLeft, r.barAreaMid, r.barAreaRight};
    std::vector<double> perimeters;
    SectionInput section;
    section.B = r.B;
    section.D = r.D;
    for (int p = 0; p < 3; ++p) {
        out.bars[p] = BeamBarFor(listIndex[p], r.cover);
        if (out.bars[p].valid) perimeters.push_back(out.bars[p].perimeter);
        // d follows from the dt of the stored bar choice and cover; the count from the area that was
        // stored with the beam.
        section.bars[p] = out.bars[p];
        section.bars[p].area = storedArea[p];
    }
    out.steel = SteelStressesFor(r.grade, perimeters);
    section.ftLong = r.steelAllowLong;
    section.ftShort = r.steelAllowShort;
    section.longTerm = longTerm;
    section.shortTerm = shortTerm;

    const BarsResult bars = ComputeBars(section);
    if (!bars.ok()) {
        out.fault = bars.fault;
        return out;
    }
    out.pos = bars.pos;

    out.bond = ComputeBond(BondOf(r, bars, longTerm, shortTerm, r.barPerimeterLeft, r.barPerimeterRight));
    if (!out.bond.ok()) {
        out.fault = out.bond.fault;
        return out;
    }

    out.shear = ComputeShear(ShearOf(r, bars, longTerm, shortTerm));
    if (!out.shear.ok()) out.fault = out.shear.fault;
    return out;
}

StoredResultsShown StoredResultsShownOf(const BeamRecord& r) {
    StoredResultsShown shown;
    if (!r.holdsBeam()) return shown;
    // Each check in the order of the windows' commands; the first refusal is the one named.
    auto passes = [&shown](const BeamFault& f) {
        if (shown.fault.ok()) shown.fault = f;
        return f.ok();
    };

    // The input window's command: every value the member forces read, and the forces themselves.
    BeamInputs in;
    in.support = r.support;
    in.loadState = r.loadState;
    in.uniformMode = r.uniformMode == 1;
    in.unitLoads = r.shortTermOn && r.unitLoadHorizontal;
    in.B = r.B;
    in.D = r.D;
    in.L = r.L;
    in.a1 = r.a1;
    in.a2 = r.a2;
    in.W1 = r.W1;
    in.W2 = r.W2;
    in.Lp = r.Lp;
    in.wh1 = r.wh1;
    in.wh2 = r.wh2;
    const BeamFault inputs = r.uniformMode == 0 || r.uniformMode == 1
                                 ? CheckBeamInputs(in)
                                 : BeamFault{BeamProblem::NoChoice, BeamInput::UniformMode};
    shown.memberForces = passes(inputs);

    // The member-force window's short term: the horizontal forces as stored, with the long term.
    MemberForces longTerm, shortTerm;
    if (shown.memberForces) {
        longTerm = ComputeMemberForces(in.floorLoads(), LoadSource::FloorLoads).picked;
        // The window adds the horizontal forces to the long term unless the short term is switched off,
        // also where neither choice stands in the record.
        const MemberForces horizontal{r.horizMA, r.horizMB, r.horizM0, r.horizQA, r.horizQB};
        shown.shortTerm = r.shortTermOff || passes(CheckHorizontalForces(longTerm, horizontal));
        if (shown.shortTerm && !r.shortTermOff) shortTerm = ShortTermForces(longTerm, horizontal);
    }

    // The reinforcement window: the bars on the section as the window builds it from the lists.
    const SectionInput section = WindowSection(r.B, r.D, {r.barLeft, r.barMid, r.barRight}, r.cover, r.grade,
                                               longTerm, shortTerm);
    BarsResult bars;
    if (shown.shortTerm && passes(CheckCover(r.cover))) {
        bars = ComputeBars(section);
        shown.bars = passes(bars.fault);
    }
    if (shown.bars) {
        const bool fc = passes(ConcreteStrengthFault(r.Fc));
        // The bond command reads every count; the shear command none.
        const bool counts = passes(FirstValueFault({{true, r.countLeft, NumberRule{}, BeamInput::BarCountLeft},
                                                    {true, r.countMid, NumberRule{}, BeamInput::BarCountMid},
                                                    {true, r.countRight, NumberRule{}, BeamInput::BarCountRight}}));
        if (fc && counts) {
            shown.bond = passes(ComputeBond(BondOf(r, bars, longTerm, shortTerm, section.bars[kLeft].perimeter,
                                                   section.bars[kRight].perimeter)).fault);
        }
        if (fc) {
            shown.shear = passes(ComputeShear(ShearOf(r, bars, longTerm, shortTerm)).fault);
        }
    }

    // The stirrups: the bar, the arrangement and the width alone.
    const StirrupArrangement arrangement = r.singleStirrups   ? StirrupArrangement::Single
                                           : r.doubleStirrups ? StirrupArrangement::Double
                                                              : StirrupArrangement::None;
    shown.stirrups = passes(ComputeStirrupSpacing(StirrupBarFor(r.stirrup).area, arrangement, r.B).fault);
    // The design spacing is compared only by the save: nothing shown comes from it.
    passes(CheckDesignStirrupSpacing(r.stirrupSpacing));
    return shown;
}

StoredBeam RecalculateStoredBeam(const BeamRecord& r) {
    StoredBeam b;
    b.forces = StoredMemberForces(r);
    if (!b.forces.ok()) {
        // The concrete stresses belong to every slot, a beam that cannot be computed included.
        BeamRecord concreteOnly;
        concreteOnly.Fc = r.Fc;
        b.rebar = StoredBeamReinforcement(concreteOnly, {}, {});
        b.rebar.beam = true;
        return b;
    }
    b.rebar = StoredBeamReinforcement(r, b.forces.longTerm, b.forces.shortTerm);
    return b;
}

}  // namespace mv::beam
