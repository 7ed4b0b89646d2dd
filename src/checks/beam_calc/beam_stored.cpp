#include "checks/beam_calc/beam_stored.h"

#include <cmath>
#include <initializer_list>

#include "platform/numbers.h"
#include "shared/judgement.h"
#include "shared/record_table.h"
#include "shared/stored_agreement.h"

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

namespace {

// What the input window's command reads of a stored beam.
BeamInputs StoredBeamInputs(const BeamRecord& r, bool uniform) {
    BeamInputs in;
    in.support = r.support;
    in.loadState = r.loadState;
    in.uniformMode = uniform;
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
    return in;
}

}  // namespace

StoredResultsShown StoredResultsShownOf(const BeamRecord& r) {
    StoredResultsShown shown;
    if (!r.holdsBeam()) return shown;
    // Each check in the order of the windows' commands; the first refusal is the one named.
    auto passes = [&shown](const BeamFault& f) {
        if (shown.fault.ok()) shown.fault = f;
        return f.ok();
    };

    // The input window's command: every value the member forces read, and the forces themselves.
    const BeamInputs in = StoredBeamInputs(r, r.uniformMode == 1);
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

bool StoredValuesRefused(const std::vector<Value>& row) {
    const BeamRecord r = BeamRecordFromRow(row);
    if (!r.holdsBeam()) return false;
    auto stored = [&row](int field) { return !RowField(row, field).isEmpty(); };
    auto allStored = [&stored](std::initializer_list<int> fields) {
        for (int f : fields)
            if (!stored(f)) return false;
        return true;
    };

    // The choices: a list position that names no entry, or a bar the row does not name; no short-term
    // choice, or no way of giving the horizontal load with it.
    const bool support = r.support >= BothPinned && r.support <= BothFixed;
    const bool loadState = r.loadState >= StateA && r.loadState <= StateE;
    const bool uniformMode = r.uniformMode == 0 || r.uniformMode == 1;
    if ((stored(2) && !support) || (stored(3) && !loadState) || (stored(17) && !uniformMode)) return true;
    if (allStored({11, 12}) && !r.shortTermOn && !r.shortTermOff) return true;
    if (r.shortTermOn && !r.shortTermOff && allStored({13, 14}) && !r.directHorizontal && !r.unitLoadHorizontal) return true;
    const std::array<int, 3> positions{r.barLeft, r.barMid, r.barRight};
    const std::array<std::string, 3> names{r.barNameLeft, r.barNameMid, r.barNameRight};
    const std::array<int, 3> positionField{30, 31, 32}, nameField{46, 50, 54};
    bool barsListed = true;
    for (size_t p = 0; p < 3; ++p) {
        if (ListedBeamBar(positions[p], names[p]) >= 0) continue;
        barsListed = false;
        if (stored(positionField[p]) || stored(nameField[p])) return true;
    }
    if ((stored(43) || stored(58)) && ListedStirrup(r.stirrup, r.stirrupName) < 0) return true;
    const bool grade = r.grade >= 0 && r.grade <= 2;
    if (stored(65) && !grade) return true;

    // The bar and stress values stored beside the choices fill no box: the window computes from its lists,
    // the sheet from these. One the sheet reads that is missing, or other than the choices give, would have
    // the two judge different beams, so neither judges it.
    auto agrees = [&stored](int field, double storedValue, double given) { return stored(field) && StoredNumberAgrees(storedValue, given); };
    const std::array<double, 3> areas{r.barAreaLeft, r.barAreaMid, r.barAreaRight};
    const std::array<int, 3> areaField{47, 51, 55};
    std::vector<double> perimeters;
    for (size_t p = 0; p < 3; ++p) {
        if (ListedBeamBar(positions[p], names[p]) < 0) continue;
        const BeamBar bar = BeamBarFor(positions[p], r.cover);
        perimeters.push_back(bar.perimeter);
        if (!agrees(areaField[p], areas[p], bar.area)) return true;
    }
    // The bond is checked at the ends alone.
    if (ListedBeamBar(r.barLeft, r.barNameLeft) >= 0 &&
        !agrees(48, r.barPerimeterLeft, BeamBarFor(r.barLeft, r.cover).perimeter))
        return true;
    if (ListedBeamBar(r.barRight, r.barNameRight) >= 0 &&
        !agrees(56, r.barPerimeterRight, BeamBarFor(r.barRight, r.cover).perimeter))
        return true;
    if (grade && barsListed) {
        const SteelStresses steel = SteelStressesFor(r.grade, perimeters);
        if (!agrees(60, r.steelAllowLong, steel.SteelAllowLong) || !agrees(61, r.steelAllowShort, steel.SteelAllowShort))
            return true;
    }

    // Each number by itself, by the rule of the command that reads it; one that no command reads is still
    // refused by the save where it is too large.
    constexpr NumberRule kDimension{.negativeAllowed = false, .zeroAllowed = true};
    constexpr NumberRule kAnyNumber{.negativeAllowed = true, .zeroAllowed = true};
    const bool load2 = ShapeOfLoad2(r.loadState) != LoadShape::None;
    const bool uniform = r.uniformMode == 1;
    const bool unitLoads = r.shortTermOn && r.unitLoadHorizontal;
    const struct {
        int field;
        double value;
        NumberRule rule;
    } numbers[] = {
        {4, r.B, kSectionRule},
        {5, r.D, kSectionRule},
        {6, r.L, kSpanRule},
        {7, r.a1, kDimension},
        {8, r.a2, load2 ? kDimension : kAnyNumber},
        {9, r.W1, kDimension},
        {10, r.W2, load2 ? kDimension : kAnyNumber},
        {15, r.wh1, unitLoads ? kDimension : kAnyNumber},
        {16, r.wh2, unitLoads && load2 ? kDimension : kAnyNumber},
        {18, r.Lp, uniform ? kSpanRule : kAnyNumber},
        {19, r.horizMA, kAnyNumber},
        {20, r.horizMB, kAnyNumber},
        {21, r.horizM0, kAnyNumber},
        {22, r.horizQA, kAnyNumber},
        {23, r.horizQB, kAnyNumber},
        {29, r.cover, kDimension},
        {36, r.countLeft, kDimension},
        {37, r.countMid, kDimension},
        {38, r.countRight, kDimension},
        {45, r.stirrupSpacing, kPrintedWholeRule},
    };
    for (const auto& n : numbers)
        if (stored(n.field) && FaultOf(n.value, n.rule) != NumberFault::None) return true;
    if (stored(64) && !ConcreteStrengthFault(r.Fc).ok()) return true;

    // The stirrup spacing used against the one the save calculates for the beam: from the stirrup bar, the
    // arrangement and the width; with neither arrangement chosen the window calculates none and keeps the
    // one shown as stored (field 44), which the save holds the spacing used to all the same.
    if (stored(45) && stored(66) && stored(67)) {
        const StirrupArrangement arrangement = r.singleStirrups   ? StirrupArrangement::Single
                                               : r.doubleStirrups ? StirrupArrangement::Double
                                                                  : StirrupArrangement::None;
        if (arrangement == StirrupArrangement::None) {
            const double shown = r.stirrupCaption.empty() ? std::nan("") : Val(r.stirrupCaption) / 10;
            if (!StirrupSpacingWithin(r.stirrupSpacing, shown)) return true;
        } else if (stored(4) && ListedStirrup(r.stirrup, r.stirrupName) >= 0) {
            const StirrupResult required = ComputeStirrupSpacing(StirrupBarFor(r.stirrup).area, arrangement, r.B);
            if (!required.ok() || !StirrupSpacingWithin(r.stirrupSpacing, required.spacingCm)) return true;
        }
    }

    // What the values give together, where each of them was stored: the input window's command (a rise
    // beyond half the span, member forces beyond 10^9) ...
    if (!support || !loadState || !uniformMode || !stored(6) || (uniform && !stored(18))) return false;
    BeamInputs in = StoredBeamInputs(r, uniform);
    // The section was judged above; the member forces do not read it.
    in.B = 1;
    in.D = 1;
    if (!CheckBeamInputs(in).ok()) return true;
    const MemberForces longTerm = ComputeMemberForces(in.floorLoads(), LoadSource::FloorLoads).picked;
    // ... the short term with the horizontal forces as stored, which the window adds unless the short
    // term is switched off ...
    MemberForces shortTerm;
    if (!r.shortTermOff) {
        const MemberForces horizontal{r.horizMA, r.horizMB, r.horizM0, r.horizQA, r.horizQB};
        if (!CheckHorizontalForces(longTerm, horizontal).ok()) return true;
        shortTerm = ShortTermForces(longTerm, horizontal);
    }
    // ... the bars on the section as the reinforcement window builds it from the lists ...
    if (!barsListed || !grade || !allStored({4, 5, 29})) return false;
    const SectionInput section = WindowSection(r.B, r.D, positions, r.cover, r.grade, longTerm, shortTerm);
    const BarsResult bars = ComputeBars(section);
    if (!bars.ok()) return true;
    // ... the counts used against the counts they give, each by itself: an empty count places no bar, as
    // 0 does, though both restore as an empty box ...
    const std::array<double, 3> counts{r.countLeft, r.countMid, r.countRight};
    for (size_t p = 0; p < 3; ++p)
        if (!CountMeetsRequired(counts[p], bars.pos[p].n)) return true;
    // ... and the two judgements on them.
    if (!stored(64)) return false;
    if (!ComputeShear(ShearOf(r, bars, longTerm, shortTerm)).ok()) return true;
    if (!allStored({36, 37, 38})) return false;
    return !ComputeBond(BondOf(r, bars, longTerm, shortTerm, section.bars[kLeft].perimeter, section.bars[kRight].perimeter)).ok();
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
