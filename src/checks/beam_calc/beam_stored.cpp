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

StoredReinforcement StoredBeamReinforcement(const BeamRecord& r, const MemberForces& longTerm,
                                            const MemberForces& shortTerm) {
    StoredReinforcement out;
    out.bondAllowLong = BondAllowLongFor(r.Fc);
    out.bondAllowShort = BondAllowShortFor(r.Fc);
    out.concreteShearAllowLong = BeamConcreteShearAllowLongFor(r.Fc);
    out.concreteShearAllowShort = BeamConcreteShearAllowShortFor(r.Fc);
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

    BondInput bond;
    bond.Fc = r.Fc;
    bond.jLeft = bars.pos[kLeft].j;
    bond.jRight = bars.pos[kRight].j;
    bond.longTerm = longTerm;
    bond.shortTerm = shortTerm;
    bond.perimeterLeft = r.barPerimeterLeft;
    bond.perimeterRight = r.barPerimeterRight;
    bond.countLeft = r.countLeft;
    bond.countRight = r.countRight;
    out.bond = ComputeBond(bond);
    if (!out.bond.ok()) {
        out.fault = out.bond.fault;
        return out;
    }

    ShearInput shear;
    shear.Fc = r.Fc;
    shear.B = r.B;
    shear.jLeft = bars.pos[kLeft].j;
    shear.jRight = bars.pos[kRight].j;
    shear.longTerm = longTerm;
    shear.shortTerm = shortTerm;
    out.shear = ComputeShear(shear);
    if (!out.shear.ok()) out.fault = out.shear.fault;
    return out;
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
