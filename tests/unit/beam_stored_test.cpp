#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "checks/beam_calc/beam_stored.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "shared/bar_tables.h"
#include "shared/stress_tables.h"

namespace mv::beam {
namespace {

// A beam as the user types it on the three windows.
struct TypedBeam {
    const char* what;
    BeamInputs in;
    bool shortTerm;
    bool unitLoads;                              // else the horizontal forces are typed
    std::array<const char*, 5> typedHorizontal;  // direct mode: the five boxes
    std::array<int, 3> bars;
    double cover;
    int grade;
    double Fc;
    std::array<double, 3> counts;
    int stirrup;
    StirrupArrangement arrangement;
    double designSpacing;
};

// What the windows compute, through the same functions they call, and the values they hand on.
struct WindowRun {
    MemberForces longTerm, horizontal, shortTerm;
    BarsResult bars;
    BondResult bond;
    ShearResult shear;
    StirrupResult stirrups;
};

WindowRun RunWindows(const TypedBeam& t) {
    WindowRun w;
    const MemberForceResult l = ComputeMemberForces(t.in.floorLoads(), LoadSource::FloorLoads);
    EXPECT_TRUE(l.ok());
    w.longTerm = l.picked;
    if (t.shortTerm) {
        // The horizontal boxes are read back as they show (Form6.Hensuu).
        std::array<std::string, 5> boxes;
        if (t.unitLoads) {
            const MemberForceResult h = ComputeMemberForces(t.in.horizontalLoads(), LoadSource::HorizontalUnitLoads);
            EXPECT_TRUE(h.ok());
            boxes = MemberForceCaptions(t.in.horizontalLoads(), h.picked);
        } else {
            for (int i = 0; i < 5; ++i) boxes[i] = t.typedHorizontal[i];
        }
        w.horizontal = {Val(boxes[0]), Val(boxes[1]), Val(boxes[2]), Val(boxes[3]), Val(boxes[4])};
        EXPECT_TRUE(CheckHorizontalForces(w.longTerm, w.horizontal).ok());
        w.shortTerm = ShortTermForces(w.longTerm, w.horizontal);
    }
    w.bars = ComputeBars(WindowSection(t.in.B, t.in.D, t.bars, t.cover, t.grade, w.longTerm, w.shortTerm));
    EXPECT_TRUE(w.bars.ok());
    const BeamBar left = BeamBarFor(t.bars[kLeft], t.cover), right = BeamBarFor(t.bars[kRight], t.cover);
    w.bond = ComputeBond({t.Fc, w.bars.pos[kLeft].j, w.bars.pos[kRight].j, w.longTerm, w.shortTerm, left.perimeter,
                          right.perimeter, t.counts[kLeft], t.counts[kRight]});
    w.shear = ComputeShear({t.Fc, t.in.B, w.bars.pos[kLeft].j, w.bars.pos[kRight].j, w.longTerm, w.shortTerm});
    w.stirrups = ComputeStirrupSpacing(StirrupBarFor(t.stirrup).area, t.arrangement, t.in.B);
    return w;
}

// The record the save writes for that beam: the inputs, the horizontal forces as read back, and the bar
// and stress tables as the main window's routines fill them for the window's choices.
BeamRecord Saved(const TypedBeam& t, const WindowRun& w) {
    BarTables bars;
    StressTables stresses;
    const int k = 1;
    FillBeamBars(bars, k, t.bars, t.cover);
    FillStirrupBar(bars, k, t.stirrup);
    FillBeamStresses(stresses, bars, k, t.grade);
    BeamRecord r;
    r.mark = t.what;
    r.support = t.in.support;
    r.loadState = t.in.loadState;
    r.B = t.in.B;
    r.D = t.in.D;
    r.L = t.in.L;
    r.a1 = t.in.a1;
    r.a2 = t.in.a2;
    r.W1 = t.in.W1;
    r.W2 = t.in.W2;
    r.shortTermOn = t.shortTerm;
    r.shortTermOff = !t.shortTerm;
    r.directHorizontal = t.shortTerm && !t.unitLoads;
    r.unitLoadHorizontal = t.shortTerm && t.unitLoads;
    r.wh1 = t.in.wh1;
    r.wh2 = t.in.wh2;
    r.uniformMode = t.in.uniformMode ? 1 : 0;
    r.Lp = t.in.Lp;
    r.horizMA = w.horizontal.MA;
    r.horizMB = w.horizontal.MB;
    r.horizM0 = w.horizontal.M0;
    r.horizQA = w.horizontal.QA;
    r.horizQB = w.horizontal.QB;
    r.cover = t.cover;
    r.barLeft = t.bars[0];
    r.barMid = t.bars[1];
    r.barRight = t.bars[2];
    r.countLeft = t.counts[0];
    r.countMid = t.counts[1];
    r.countRight = t.counts[2];
    r.stirrup = t.stirrup;
    r.stirrupSpacing = t.designSpacing;
    r.barNameLeft = bars.BeamBarNameLeft[k];
    r.barAreaLeft = bars.BeamBarAreaLeft[k];
    r.barPerimeterLeft = bars.BeamBarPerimeterLeft[k];
    r.barDtLeft = bars.BeamBarDtLeft[k];
    r.barNameMid = bars.BeamBarNameMid[k];
    r.barAreaMid = bars.BeamBarAreaMid[k];
    r.barPerimeterMid = bars.BeamBarPerimeterMid[k];
    r.barDtMid = bars.BeamBarDtMid[k];
    r.barNameRight = bars.BeamBarNameRight[k];
    r.barAreaRight = bars.BeamBarAreaRight[k];
    r.barPerimeterRight = bars.BeamBarPerimeterRight[k];
    r.barDtRight = bars.BeamBarDtRight[k];
    r.stirrupName = bars.StirrupBarName[k];
    r.stirrupArea = bars.StirrupBarArea[k];
    r.steelAllowLong = stresses.SteelAllowLong[k];
    r.steelAllowShort = stresses.SteelAllowShort[k];
    r.shearBarAllowLong = stresses.ShearBarAllowLong[k];
    r.shearBarAllowShort = stresses.ShearBarAllowShort[k];
    r.Fc = t.Fc;
    r.grade = t.grade;
    r.singleStirrups = t.arrangement == StirrupArrangement::Single;
    r.doubleStirrups = t.arrangement == StirrupArrangement::Double;
    return r;
}

BeamInputs Inputs(int support, int state, bool uniform, double B, double D, double L, double a1, double a2, double W1,
                  double W2, double Lp, double wh1, double wh2) {
    BeamInputs in;
    in.support = support;
    in.loadState = state;
    in.uniformMode = uniform;
    in.B = B;
    in.D = D;
    in.L = L;
    in.a1 = a1;
    in.a2 = a2;
    in.W1 = W1;
    in.W2 = W2;
    in.Lp = Lp;
    in.wh1 = wh1;
    in.wh2 = wh2;
    in.unitLoads = wh1 != 0 || wh2 != 0;
    return in;
}

const std::vector<TypedBeam>& Beams() {
    static const std::vector<TypedBeam> beams = {
        {"FG1", Inputs(BothFixed, StateC, false, 40, 90, 7.2, 1.8, 1.2, 12.5, 9.8, 0, 0, 0), true, false,
         {"35.5", "-20", "4.25", "18", "-7.5"}, {5, 6, 5}, 50, 1, 24, {4, 3, 4}, 1, StirrupArrangement::Single, 150},
        {"FG2", Inputs(PinnedFixed, StateE, false, 35, 75, 6.0, 2.9, 0, 15, 0, 0, 4.2, 0), true, true,
         {}, {4, 4, 4}, 45, 2, 21, {3, 2, 5}, 0, StirrupArrangement::Double, 150},
        {"FG3", Inputs(BothPinned, StateA, false, 30, 60, 5.4, 2.7, 2.7, 10, 10, 0, 0, 0), false, false,
         {}, {3, 3, 3}, 40, 0, 18, {2, 3, 2}, 0, StirrupArrangement::Single, 100},
        {"FG4", Inputs(FixedPinned, StateB, true, 45, 100, 8.1, 4.05, 2.5, 11.2, 7.7, 7.5, 3.3, 2.2), true, true,
         {}, {7, 8, 7}, 60, 2, 30, {5, 4, 5}, 3, StirrupArrangement::Double, 250},
        {"FG5", Inputs(FixedPinned, StateC, false, 30, 70, 6.0, 2.8, 2.5, 9.5, 8.0, 0, 0, 0), true, false,
         {"", "", "", "", ""}, {2, 2, 2}, 40, 0, 22.5, {3, 2, 1}, 2, StirrupArrangement::None, 0},
    };
    return beams;
}

// The sheet's values of a stored beam are the window's values of the same beam.
TEST(StoredBeam, GivesTheWindowValuesOfTheSameBeam) {
    for (const TypedBeam& t : Beams()) {
        SCOPED_TRACE(t.what);
        const WindowRun w = RunWindows(t);
        // Through the data file, as a sheet after reopening the project reads it.
        std::vector<Value> row;
        ASSERT_TRUE(DecodeLine(EncodeLine(BeamRecordToRow(Saved(t, w))), kBeamRecordFields, row));
        const StoredBeam s = RecalculateStoredBeam(BeamRecordFromRow(row));
        ASSERT_TRUE(s.ok()) << s.forces.fault.message() << s.rebar.fault.message();

        const MemberForces* pairs[2][2] = {{&s.forces.longTerm, &w.longTerm}, {&s.forces.shortTerm, &w.shortTerm}};
        for (auto& p : pairs) {
            EXPECT_EQ(p[0]->MA, p[1]->MA);
            EXPECT_EQ(p[0]->MB, p[1]->MB);
            EXPECT_EQ(p[0]->M0, p[1]->M0);
            EXPECT_EQ(p[0]->QA, p[1]->QA);
            EXPECT_EQ(p[0]->QB, p[1]->QB);
        }
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const PositionResult &a = s.rebar.pos[k], &b = w.bars.pos[k];
            EXPECT_EQ(a.d, b.d);
            EXPECT_EQ(a.j, b.j);
            EXPECT_EQ(a.longTermGoverns, b.longTermGoverns);
            EXPECT_EQ(a.designMoment, b.designMoment);
            EXPECT_EQ(a.ft, b.ft);
            EXPECT_EQ(a.at, b.at);
            EXPECT_EQ(a.n, b.n);
        }
        EXPECT_EQ(s.rebar.bond.faLong, w.bond.faLong);
        for (auto [a, b] : {std::pair{&s.rebar.bond.A, &w.bond.A}, std::pair{&s.rebar.bond.B, &w.bond.B}}) {
            EXPECT_EQ(a->designShear, b->designShear);
            EXPECT_EQ(a->required, b->required);
            EXPECT_EQ(a->provided, b->provided);
            EXPECT_EQ(a->ok, b->ok);
        }
        for (auto [a, b] : {std::pair{&s.rebar.shear.A, &w.shear.A}, std::pair{&s.rebar.shear.B, &w.shear.B}}) {
            EXPECT_EQ(a->capacityLong, b->capacityLong);
            EXPECT_EQ(a->capacityShort, b->capacityShort);
            EXPECT_EQ(a->ok, b->ok);
        }
        EXPECT_EQ(s.rebar.bondAllowShort, w.bond.faShort);
        EXPECT_EQ(s.rebar.concreteShearAllowLong, w.shear.fsLong);
        EXPECT_EQ(s.rebar.concreteShearAllowShort, w.shear.fsShort);
        // The sheet prints the typed stirrup spacing, never a recomputed one.
        EXPECT_EQ(s.rebar.designStirrupSpacing, t.designSpacing);
    }
}

BeamRecord AStoredBeam() {
    const TypedBeam& t = Beams()[0];
    return Saved(t, RunWindows(t));
}

TEST(StoredBeam, EmptySlotGetsOnlyTheConcreteStresses) {
    StoredBeam s = RecalculateStoredBeam(BeamRecord{});
    EXPECT_TRUE(s.ok());
    EXPECT_FALSE(s.rebar.beam);
    EXPECT_EQ(s.forces.longTerm.M0, 0);
    EXPECT_EQ(s.forces.shortTerm.QB, 0);
    EXPECT_EQ(s.rebar.bondAllowLong, 0);
    EXPECT_EQ(s.rebar.concreteShearAllowShort, 0);
    EXPECT_FALSE(s.rebar.bars[kLeft].valid);
    BeamRecord r;
    r.Fc = 25;
    r.L = 6;  // a row a delete left behind: no mark, values of the cleared windows
    s = RecalculateStoredBeam(r);
    EXPECT_NEAR(s.rebar.bondAllowLong, 0.9 + 2.0 / 75 * 25, 1e-12);
    EXPECT_NEAR(s.rebar.concreteShearAllowLong, 0.49 + 0.25, 1e-12);
    EXPECT_EQ(s.rebar.pos[kMid].n, 0);
}

TEST(StoredBeam, ReadsTheStoredFieldsTheSheetNeeds) {
    const BeamRecord base = AStoredBeam();
    const StoredBeam ref = RecalculateStoredBeam(base);
    ASSERT_TRUE(ref.ok());

    // Fc of the record, whatever else: 22.5 takes Fc/15, above it 0.9 + 2/75·Fc.
    BeamRecord r = base;
    r.Fc = 22.5;
    EXPECT_NEAR(RecalculateStoredBeam(r).rebar.bondAllowLong, 1.5, 1e-12);

    // The count uses the stored area of one bar even where the list position gives another.
    r = base;
    r.barAreaLeft = 2 * base.barAreaLeft;
    StoredBeam s = RecalculateStoredBeam(r);
    EXPECT_DOUBLE_EQ(s.rebar.pos[kLeft].n, ref.rebar.pos[kLeft].n / 2);
    EXPECT_DOUBLE_EQ(s.rebar.bars[kLeft].area, 5.07);  // the table entry the sheet names stays

    // ft in the steel area is the stored one; the grade's own stresses are returned beside it.
    r = base;
    r.steelAllowLong = 2 * base.steelAllowLong;
    r.steelAllowShort = 2 * base.steelAllowShort;
    s = RecalculateStoredBeam(r);
    EXPECT_DOUBLE_EQ(s.rebar.pos[kMid].at, ref.rebar.pos[kMid].at / 2);
    EXPECT_DOUBLE_EQ(s.rebar.steel.SteelAllowLong, 19.5);  // SD345 with a D29 at the centre only
    EXPECT_DOUBLE_EQ(s.rebar.steel.SteelAllowShort, 34.5);

    // d comes from the bar choice and the cover; a dt left in the record plays no part.
    r = base;
    r.barDtLeft = 999;
    EXPECT_EQ(RecalculateStoredBeam(r).rebar.pos[kLeft].d, ref.rebar.pos[kLeft].d);
    EXPECT_DOUBLE_EQ(ref.rebar.bars[kLeft].dt, 50 + 12.5);
    EXPECT_DOUBLE_EQ(ref.rebar.pos[kLeft].d, 90 - 6.25);

    // The provided perimeters: stored perimeter × stored count.
    EXPECT_DOUBLE_EQ(ref.rebar.bond.A.provided, 8 * 4);
    EXPECT_DOUBLE_EQ(ref.rebar.bond.B.provided, 8 * 4);

    // The stored horizontal forces, not the unit loads, make the short term.
    r = base;
    r.wh1 = 100;
    r.horizMA += 10;
    s = RecalculateStoredBeam(r);
    EXPECT_DOUBLE_EQ(s.forces.shortTerm.MA, ref.forces.shortTerm.MA + 10);
    EXPECT_EQ(s.forces.shortTerm.QB, ref.forces.shortTerm.QB);

    // Empty horizontal fields: the short term equals the long term.
    r = base;
    r.horizMA = r.horizMB = r.horizM0 = r.horizQA = r.horizQB = 0;
    s = RecalculateStoredBeam(r);
    EXPECT_EQ(s.forces.shortTerm.MA, s.forces.longTerm.MA);
    EXPECT_EQ(s.forces.shortTerm.QB, s.forces.longTerm.QB);

    // Stored without the short term: its short-term forces are 0 and the long term governs.
    r = base;
    r.shortTermOn = false;
    s = RecalculateStoredBeam(r);
    EXPECT_EQ(s.forces.shortTerm.MA, 0);
    EXPECT_EQ(s.forces.shortTerm.QA, 0);
    for (const PositionResult& p : s.rebar.pos) EXPECT_TRUE(p.longTermGoverns);
    EXPECT_TRUE(s.rebar.bond.A.longTermGoverns);

    // The uniform-load mode takes the record's own load state and L'.
    r = base;
    r.uniformMode = 1;
    r.Lp = 6;
    s = RecalculateStoredBeam(r);
    const MemberForceResult expected = ComputeMemberForces({-1, StateC, true, 7.2, 1.8, 1.2, 12.5, 9.8, 6});
    EXPECT_EQ(s.forces.longTerm.MA, expected.picked.MA);
    EXPECT_EQ(s.forces.longTerm.M0, expected.picked.M0);
}

TEST(StoredBeam, ABeamThatCannotBeComputedSaysWhy) {
    const BeamRecord base = AStoredBeam();
    const struct {
        const char* what;
        void (*change)(BeamRecord&);
        BeamProblem problem;
        BeamInput input;
    } cases[] = {
        {"support outside the list", [](BeamRecord& r) { r.support = 5; }, BeamProblem::NoChoice, BeamInput::Support},
        {"load state outside the list", [](BeamRecord& r) { r.loadState = -1; }, BeamProblem::NoChoice, BeamInput::LoadState},
        {"uniform-load value other than 0, 1", [](BeamRecord& r) { r.uniformMode = 2; }, BeamProblem::NoChoice, BeamInput::UniformMode},
        {"zero span", [](BeamRecord& r) { r.L = 0; }, BeamProblem::Zero, BeamInput::Length},
        {"trapezoid over L/2", [](BeamRecord& r) { r.a2 = 4; }, BeamProblem::LongerThanHalfSpan, BeamInput::LoadWidth2},
        {"runaway horizontal", [](BeamRecord& r) { r.horizQA = 1e9; }, BeamProblem::TooLarge, BeamInput::HorizQA},
        {"bar outside the list", [](BeamRecord& r) { r.barRight = 11; }, BeamProblem::NoChoice, BeamInput::BarRight},
        {"no area stored", [](BeamRecord& r) { r.barAreaMid = 0; }, BeamProblem::Zero, BeamInput::BarMid},
        {"no ft stored", [](BeamRecord& r) { r.steelAllowShort = 0; }, BeamProblem::NoChoice, BeamInput::Grade},
        {"cover through the beam", [](BeamRecord& r) { r.cover = 900; }, BeamProblem::NoEffectiveDepth, BeamInput::Cover},
        {"negative cover", [](BeamRecord& r) { r.cover = -5; }, BeamProblem::Negative, BeamInput::Cover},
        {"zero Fc", [](BeamRecord& r) { r.Fc = 0; }, BeamProblem::Zero, BeamInput::ConcreteStrength},
        {"zero width", [](BeamRecord& r) { r.B = 0; }, BeamProblem::Zero, BeamInput::Width},
        // Values that would print as 0 are refused as 0 is: the sheet prints "―" for what they would give.
        {"span of 1e-300", [](BeamRecord& r) { r.L = 1e-300; }, BeamProblem::Zero, BeamInput::Length},
        {"width of 1e-300", [](BeamRecord& r) { r.B = 1e-300; }, BeamProblem::Zero, BeamInput::Width},
        {"Fc of 1e-300", [](BeamRecord& r) { r.Fc = 1e-300; }, BeamProblem::Zero, BeamInput::ConcreteStrength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeamRecord r = base;
        c.change(r);
        const StoredBeam s = RecalculateStoredBeam(r);
        EXPECT_FALSE(s.ok());
        const BeamFault& f = s.forces.ok() ? s.rebar.fault : s.forces.fault;
        EXPECT_EQ(f.problem, c.problem);
        EXPECT_EQ(f.input, c.input);
        EXPECT_TRUE(s.rebar.beam);
        // The concrete stresses of the slot are still there for the sheet's notes.
        // An Fc refused gives none: the notes print "―" for them.
        if (ConcreteStrengthFault(r.Fc).ok()) {
            EXPECT_GT(s.rebar.bondAllowLong, 0);
        } else {
            EXPECT_EQ(s.rebar.bondAllowLong, 0);
            EXPECT_EQ(s.rebar.concreteShearAllowLong, 0);
        }
    }
}

// A beam chosen again on the list: every stored value comes back into its box, but a result computed from
// a value that a typed one would be refused for is not shown. The letters are the results still shown:
// F member forces, S short term, R required counts, Q bond, V shear, T stirrup spacing.
TEST(StoredBeam, AStoredValueTheWindowsWouldRefuseShowsNothingComputedFromIt) {
    const BeamRecord base = AStoredBeam();
    const auto letters = [](const StoredResultsShown& s) {
        std::string out;
        for (auto [on, letter] : {std::pair{s.memberForces, 'F'}, {s.shortTerm, 'S'}, {s.bars, 'R'}, {s.bond, 'Q'},
                                  {s.shear, 'V'}, {s.stirrups, 'T'}})
            if (on) out += letter;
        return out;
    };
    const StoredResultsShown sound = StoredResultsShownOf(base);
    EXPECT_TRUE(sound.fault.ok()) << sound.fault.message();
    EXPECT_EQ(letters(sound), "FSRQVT");
    EXPECT_EQ(letters(StoredResultsShownOf(BeamRecord{})), "");  // an empty slot has nothing to show

    const struct {
        const char* what;
        void (*change)(BeamRecord&);
        BeamInput input;
        const char* shown;
    } cases[] = {
        {"width, field 4", [](BeamRecord& r) { r.B = 1e308; }, BeamInput::Width, ""},
        {"depth, field 5", [](BeamRecord& r) { r.D = 1e308; }, BeamInput::Depth, "T"},
        {"length, field 6", [](BeamRecord& r) { r.L = -7.2; }, BeamInput::Length, "T"},
        {"a1, field 7", [](BeamRecord& r) { r.a1 = 1e10; }, BeamInput::LoadWidth1, "T"},
        {"a2, field 8", [](BeamRecord& r) { r.a2 = -1; }, BeamInput::LoadWidth2, "T"},
        {"W1, field 9", [](BeamRecord& r) { r.W1 = 1e308; }, BeamInput::FloorLoad1, "T"},
        {"W2, field 10", [](BeamRecord& r) { r.W2 = -9.8; }, BeamInput::FloorLoad2, "T"},
        {"wh1 with the unit loads, field 15",
         [](BeamRecord& r) {
             r.directHorizontal = false;
             r.unitLoadHorizontal = true;
             r.wh1 = 1e308;
         },
         BeamInput::HorizontalUnitLoad1, "T"},
        {"wh2 where no unit load is read, field 16", [](BeamRecord& r) { r.wh2 = 1e308; }, BeamInput::None, "FSRQVT"},
        {"uniform-load value, field 17", [](BeamRecord& r) { r.uniformMode = 2; }, BeamInput::UniformMode, "T"},
        {"L' in the uniform-load mode, field 18",
         [](BeamRecord& r) {
             r.uniformMode = 1;
             r.Lp = 1e308;
         },
         BeamInput::ColumnSpan, "T"},
        {"horizontal M0, field 21", [](BeamRecord& r) { r.horizM0 = 1e308; }, BeamInput::HorizM0, "FT"},
        {"horizontal QB, field 23", [](BeamRecord& r) { r.horizQB = -2e9; }, BeamInput::HorizQB, "FT"},
        {"horizontal M0 of a beam without the short term",
         [](BeamRecord& r) {
             r.shortTermOn = false;
             r.shortTermOff = true;
             r.horizM0 = 1e308;
         },
         BeamInput::None, "FSRQVT"},
        // Fields shifted: neither short-term choice, and a horizontal force too large. The window adds the
        // forces to the long term all the same, so no short term comes of them.
        {"horizontal MB with neither short-term choice",
         [](BeamRecord& r) {
             r.shortTermOn = false;
             r.shortTermOff = false;
             r.horizMB = 1e308;
         },
         BeamInput::HorizMB, "FT"},
        {"cover, field 29", [](BeamRecord& r) { r.cover = -5; }, BeamInput::Cover, "FST"},
        {"cover through the beam", [](BeamRecord& r) { r.cover = 1e308; }, BeamInput::Cover, "FST"},
        {"left bar, field 30", [](BeamRecord& r) { r.barLeft = 11; }, BeamInput::BarLeft, "FST"},
        {"left count, field 36", [](BeamRecord& r) { r.countLeft = -2; }, BeamInput::BarCountLeft, "FSRVT"},
        {"centre count, field 37", [](BeamRecord& r) { r.countMid = 1e308; }, BeamInput::BarCountMid, "FSRVT"},
        {"stirrup bar, field 43", [](BeamRecord& r) { r.stirrup = 4; }, BeamInput::Stirrup, "FSRQV"},
        {"design stirrup spacing, field 45", [](BeamRecord& r) { r.stirrupSpacing = 1e308; }, BeamInput::StirrupSpacing, "FSRQVT"},
        {"Fc, field 64", [](BeamRecord& r) { r.Fc = 1e308; }, BeamInput::ConcreteStrength, "FSRT"},
        {"Fc of 0", [](BeamRecord& r) { r.Fc = 0; }, BeamInput::ConcreteStrength, "FSRT"},
        {"Fc of 1e-300", [](BeamRecord& r) { r.Fc = 1e-300; }, BeamInput::ConcreteStrength, "FSRT"},
        {"width of 1e-300", [](BeamRecord& r) { r.B = 1e-300; }, BeamInput::Width, ""},
        {"length of 1e-300", [](BeamRecord& r) { r.L = 1e-300; }, BeamInput::Length, "T"},
        {"grade, field 65", [](BeamRecord& r) { r.grade = 3; }, BeamInput::Grade, "FST"},
        // The stored bar and stress values are computed again from the lists before anything is shown.
        {"stored area of a bar, field 47", [](BeamRecord& r) { r.barAreaLeft = 1e308; }, BeamInput::None, "FSRQVT"},
        {"stored ft, field 60", [](BeamRecord& r) { r.steelAllowLong = -1; }, BeamInput::None, "FSRQVT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeamRecord r = base;
        c.change(r);
        const StoredResultsShown s = StoredResultsShownOf(r);
        EXPECT_EQ(s.fault.input, c.input) << s.fault.message();
        EXPECT_EQ(s.fault.ok(), c.input == BeamInput::None);
        EXPECT_EQ(letters(s), c.shown);
    }
}

// A stored beam holding a value its commands or its save would refuse if it were typed is never judged.
// Each value is judged by itself, in the row as stored: a box left empty is no such value and hides none.
TEST(StoredBeam, AValueTheCommandsRefuseIsFoundByValueWhateverIsLeftEmpty) {
    const std::vector<Value> base = BeamRecordToRow(AStoredBeam());
    ASSERT_FALSE(StoredValuesRefused(base));
    EXPECT_FALSE(StoredValuesRefused(BeamRecordToRow(BeamRecord{})));  // an empty slot holds nothing to refuse

    const Value N = Value();  // a field left empty
    auto num = [](double v) { return Value::Num(v); };
    // A depth, or a cover, that leaves 0.00004 cm of effective depth under the deepest bar: it prints as 0.
    const BeamRecord rec = AStoredBeam();
    const double dtMax = std::max({BeamBarFor(rec.barLeft, rec.cover).dt, BeamBarFor(rec.barMid, rec.cover).dt,
                                   BeamBarFor(rec.barRight, rec.cover).dt});
    const double depthLeavingNoD = dtMax / 10 + 0.00004;
    const double coverLeavingNoD = rec.cover + (10 * rec.D - dtMax) - 0.0004;
    const struct {
        const char* what;
        std::vector<std::pair<int, Value>> fields;
        bool refused;
    } cases[] = {
        {"width of 0", {{4, num(0)}}, true},
        {"width printing as 0.0", {{4, num(1e-300)}}, true},
        {"negative depth", {{5, num(-60)}}, true},
        {"depth under the cover: no effective depth", {{5, num(5)}}, true},
        {"a depth leaving an effective depth that prints as 0", {{5, num(depthLeavingNoD)}}, true},
        {"a cover leaving an effective depth that prints as 0", {{29, num(coverLeavingNoD)}}, true},
        {"negative span", {{6, num(-1)}}, true},
        {"span printing as 0", {{6, num(1e-300)}}, true},
        {"span beyond 10^9", {{6, num(1e10)}}, true},
        {"a trapezoid rising over more than half the span", {{7, num(4)}}, true},
        {"negative a2 where a2 is read", {{8, num(-1)}}, true},
        {"negative a2 where the load state reads none", {{3, num(StateE)}, {8, num(-1)}}, false},
        {"negative W1", {{9, num(-1)}}, true},
        {"member forces beyond 10^9 of values each below it", {{6, num(1e9)}, {9, num(1e9)}}, true},
        {"a unit load no command reads, beyond 10^9", {{16, num(1e308)}}, true},
        {"uniform-load value other than 0 and 1", {{17, num(2)}}, true},
        {"L' of 0 in the uniform-load mode", {{17, num(1)}, {18, num(0)}}, true},
        {"L' of 0 outside it", {{18, num(0)}}, false},
        {"horizontal M0 beyond 10^9", {{21, num(1e308)}}, true},
        {"horizontal QB beyond 10^9", {{23, num(-2e9)}}, true},
        {"negative cover", {{29, num(-5)}}, true},
        {"left bar outside its list", {{30, num(11)}}, true},
        {"left bar at the position of another bar than its name", {{30, num(3)}}, true},
        {"negative count", {{36, num(-2)}}, true},
        {"fewer bars than required", {{37, num(0)}}, true},
        {"stirrup outside its list", {{43, num(4)}}, true},
        {"stirrup spacing of 0", {{45, num(0)}}, true},
        // The spacing used against the one the stirrup bar, the arrangement and the width give (D13 single
        // over 40 cm: 158.75 mm; double: 317.5 mm), or with neither arrangement the one shown as stored.
        {"stirrup spacing above the one required", {{45, num(500)}}, true},
        {"stirrup spacing just above the one required", {{45, num(158.8)}}, true},
        {"stirrup spacing equal to the one required", {{45, num(158.75)}}, false},
        {"stirrup spacing within the double arrangement's", {{45, num(300)}, {66, Value::Bool(false)}, {67, Value::Bool(true)}}, false},
        {"stirrup spacing above the double arrangement's", {{45, num(400)}, {66, Value::Bool(false)}, {67, Value::Bool(true)}}, true},
        {"neither arrangement: spacing above the one shown", {{44, Value::Text("120.00")}, {45, num(150)}, {66, Value::Bool(false)}, {67, Value::Bool(false)}}, true},
        {"neither arrangement: spacing within the one shown", {{44, Value::Text("160.00")}, {45, num(150)}, {66, Value::Bool(false)}, {67, Value::Bool(false)}}, false},
        {"neither arrangement and no spacing shown", {{44, Value::Text("")}, {45, num(150)}, {66, Value::Bool(false)}, {67, Value::Bool(false)}}, true},
        {"stirrup spacing left empty above nothing", {{45, N}, {44, Value::Text("")}}, false},
        {"negative stirrup spacing", {{45, num(-100)}}, true},
        {"stirrup spacing printing as 0", {{45, num(0.4)}}, true},
        {"stirrup whose name is another bar than its position", {{43, num(0)}}, true},
        // The unit loads are magnitudes where the command reads them.
        {"negative wh1 with the unit loads", {{13, Value::Bool(false)}, {14, Value::Bool(true)}, {15, num(-1)}}, true},
        {"negative wh2 with the unit loads in a state with a second load", {{13, Value::Bool(false)}, {14, Value::Bool(true)}, {16, num(-1)}}, true},
        {"wh1 of 0 with the unit loads", {{13, Value::Bool(false)}, {14, Value::Bool(true)}, {15, num(0)}, {16, num(1)}}, false},
        {"negative wh2 with the unit loads in a state with no second load", {{3, num(StateE)}, {13, Value::Bool(false)}, {14, Value::Bool(true)}, {16, num(-1)}}, false},
        {"negative wh1 where the horizontal forces are typed", {{15, num(-1)}}, false},
        {"Fc of 0", {{64, num(0)}}, true},
        {"Fc printing its stresses as 0", {{64, num(1e-300)}}, true},
        {"grade outside its list", {{65, num(3)}}, true},
        {"no end support", {{2, num(-1)}}, true},
        {"load state outside its list", {{3, num(5)}}, true},
        {"neither short-term choice", {{11, Value::Bool(false)}, {12, Value::Bool(false)}}, true},
        {"short term without a way of giving the horizontal load", {{13, Value::Bool(false)}, {14, Value::Bool(false)}}, true},
        // The bar and stress values stored beside the lists fill no box, but the sheet computes with them: one
        // that is empty or other than the lists give for the stored choices is judged nowhere.
        {"stored area of a bar beyond 10^9", {{47, num(1e308)}}, true},
        {"stored area of the left bar left empty", {{47, N}}, true},
        {"stored area of the centre bar left empty", {{51, N}}, true},
        {"stored area of the right bar left empty", {{55, N}}, true},
        {"stored area of the left bar other than its list's", {{47, num(2 * rec.barAreaLeft)}}, true},
        {"stored area of the centre bar other than its list's", {{51, num(rec.barAreaMid + 0.01)}}, true},
        {"stored area of the right bar other than its list's", {{55, num(rec.barAreaRight / 2)}}, true},
        {"stored perimeter of the left bar left empty", {{48, N}}, true},
        {"stored perimeter of the right bar other than its list's", {{56, num(rec.barPerimeterRight + 1)}}, true},
        {"stored long-term ft left empty", {{60, N}}, true},
        {"stored short-term ft left empty", {{61, N}}, true},
        {"stored long-term ft other than its grade's", {{60, num(rec.steelAllowLong * 2)}}, true},
        {"stored short-term ft other than its grade's", {{61, num(rec.steelAllowShort - 1)}}, true},
        // What no sheet reads plays no part: d comes from the lists and the cover, the centre's bond is not checked.
        {"stored dt other than the cover gives", {{49, num(999)}}, false},
        {"stored centre perimeter left empty", {{52, N}}, false},
        // An empty box beside a refused value hides it not.
        {"W1 left empty and Fc 0", {{9, N}, {64, num(0)}}, true},
        {"span left empty and a negative cover", {{6, N}, {29, num(-5)}}, true},
        {"Fc left empty and fewer bars than required", {{64, N}, {36, num(0)}}, true},
        {"counts left empty and Fc 0", {{36, N}, {37, N}, {38, N}, {64, num(0)}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Value> row = base;
        for (const auto& [field, value] : c.fields) row[static_cast<size_t>(field - 1)] = value;
        EXPECT_EQ(StoredValuesRefused(row), c.refused);
    }
    // Every box left empty, one at a time or all at once, is judged as stored; but a count left empty
    // places no bar where bars are asked for, as 0 does.
    for (int f : {36, 37, 38}) {
        SCOPED_TRACE(f);
        std::vector<Value> row = base;
        row[static_cast<size_t>(f - 1)] = N;
        EXPECT_TRUE(StoredValuesRefused(row));
    }
    const int boxes[] = {4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19, 20, 21, 22, 23, 29, 45, 64};
    std::vector<Value> allEmpty = base;
    for (int f : boxes) {
        SCOPED_TRACE(f);
        std::vector<Value> row = base;
        row[static_cast<size_t>(f - 1)] = N;
        allEmpty[static_cast<size_t>(f - 1)] = N;
        EXPECT_FALSE(StoredValuesRefused(row));
    }
    EXPECT_FALSE(StoredValuesRefused(allEmpty));
}

// A design count is judged against the count calculated for its position, unrounded: any count below it is
// refused, 0 and an empty count included however small the calculated count; 0 where the calculation asks for
// no bar is sound.
TEST(StoredBeam, ADesignCountBelowTheUnroundedCalculatedCountIsNeverJudged) {
    // The beam with whole bars enough at every position but the one of the case.
    auto stored = [](const TypedBeam& t, int position, double count) {
        const WindowRun w = RunWindows(t);
        BeamRecord r = Saved(t, w);
        double* counts[3] = {&r.countLeft, &r.countMid, &r.countRight};
        for (int p = 0; p < 3; ++p) *counts[p] = std::ceil(w.bars.pos[p].n);
        *counts[position] = count;
        return BeamRecordToRow(r);
    };
    const TypedBeam& fixed = Beams()[0];   // moments at every position
    const TypedBeam& pinned = Beams()[2];  // both ends pinned, no short term: no moment at the ends
    // A light beam: fewer than half a bar asked for at every position.
    const TypedBeam light{"G1", Inputs(BothFixed, StateD, false, 30, 60, 4, 2, 0, 6, 0, 0, 0, 0), false, false, {},
                          {3, 3, 3}, 70, 0, 21, {2, 2, 2}, 0, StirrupArrangement::Single, 100};
    const WindowRun fixedRun = RunWindows(fixed), pinnedRun = RunWindows(pinned), lightRun = RunWindows(light);
    ASSERT_NEAR(lightRun.bars.pos[kLeft].n, 0.39, 0.005);
    ASSERT_NEAR(lightRun.bars.pos[kMid].n, 0.24, 0.005);
    ASSERT_GT(fixedRun.bars.pos[kLeft].n, 0);
    ASSERT_EQ(pinnedRun.bars.pos[kLeft].n, 0);
    ASSERT_EQ(pinnedRun.bars.pos[kRight].n, 0);
    ASSERT_FALSE(StoredValuesRefused(stored(pinned, kMid, std::ceil(pinnedRun.bars.pos[kMid].n))));
    ASSERT_FALSE(StoredValuesRefused(stored(fixed, kMid, std::ceil(fixedRun.bars.pos[kMid].n))));
    const struct {
        const char* what;
        const TypedBeam& beam;
        int position;
        double count;
        bool refused;
    } cases[] = {
        {"0 where bars are asked for", fixed, kLeft, 0, true},
        {"0 where fewer than half a bar is asked for", fixed, kMid, 0, true},
        {"a hair below the count asked for", fixed, kRight, fixedRun.bars.pos[kRight].n * (1 - 1e-6), true},
        {"the count asked for, unrounded", fixed, kLeft, fixedRun.bars.pos[kLeft].n, false},
        {"0 where fewer than half a bar is asked for", light, kLeft, 0, true},
        // The sheet prints the count with two decimals at most: one that prints as 0 places none.
        {"0.4 above the 0.39 asked for", light, kLeft, 0.4, false},
        {"0.3 above the 0.24 asked for", light, kMid, 0.3, false},
        {"a count printing as 0 where 0.39 are asked for", light, kLeft, 0.004, true},
        {"0.6 above the 0.39 asked for", light, kRight, 0.6, false},
        {"0 where no bar is asked for", pinned, kLeft, 0, false},
        {"a count printing as 0 where no bar is asked for", pinned, kRight, 0.004, false},
        {"0.4 where no bar is asked for", pinned, kRight, 0.4, false},
        {"0 at the other pinned end", pinned, kRight, 0, false},
        {"0 at the centre of the pinned beam", pinned, kMid, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoredValuesRefused(stored(c.beam, c.position, c.count)), c.refused);
    }
}

// The whole recalculation of six beams, many times over: far below a millisecond each.
TEST(StoredBeam, RecalculationIsFast) {
    std::vector<BeamRecord> records;
    for (const TypedBeam& t : Beams()) records.push_back(Saved(t, RunWindows(t)));
    const int rounds = 2000;
    double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        for (const BeamRecord& r : records) sink += RecalculateStoredBeam(r).rebar.pos[kMid].n;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(sink, 0);
    EXPECT_LT(ms / (rounds * records.size()), 0.05) << ms << " ms in all";
}

}  // namespace
}  // namespace mv::beam
