// The formulas of the mat-foundation contact-pressure check.
#include "checks/mat_contact/contact_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/numbers.h"

using namespace mv;
using namespace mv::contact;

namespace {

// Each row drives both the long-term and the short-term formula from the same fe, t and tick. The
// expected values are text, so a row pins the rounding along with the arithmetic.
struct AllowableCase {
    double fe, t;
    bool effective;
    const char* longShown;   // as the window shows it
    const char* shortShown;
};

TEST(ContactPressure, AllowableBearingCapacity) {
    // The thickness is divided by 100 before the weight is taken: at t = 30 the deduction is 24 ×
    // 0.30 = 7.20, giving 50 − 7.20 = 42.80 long term and 2 × 50 − 7.20 = 92.80 short term. It is
    // not doubled with fe.
    const AllowableCase cases[] = {
        {50, 20, true, "45.20", "95.20"},   // the slab weight 24 × 0.20 comes off once in both terms
        {50, 20, false, "50.0", "100.0"},  // unticked: fe and 2·fe, "0.0#"
        {50.25, 0, false, "50.25", "100.5"},
        {50, 30, true, "42.80", "92.80"},
        {50, 0, true, "50.00", "100.00"},
    };
    for (const auto& c : cases) {
        // The reduced capacity keeps two decimals even when they are zeros ("50.00" at t = 0),
        // while the plain one drops a trailing second zero, so 50.25 stays "50.25" but its double
        // reads "100.5".
        const char* pattern = c.effective ? "0.00" : "0.0#";
        EXPECT_EQ(Format(LongTermAllowable(c.fe, c.t, c.effective), pattern), c.longShown) << c.fe << " " << c.t;
        EXPECT_EQ(Format(ShortTermAllowable(c.fe, c.t, c.effective), pattern), c.shortShown) << c.fe << " " << c.t;
    }
}

TEST(ContactPressure, JudgementAndGoverningHorizontalLoad) {
    EXPECT_EQ(Judge(50, 50), Verdict::Ok);  // equality passes
    // Equal in decimal, a hair apart in binary: 14.72 against 20 - 24 x 0.22.
    EXPECT_EQ(Judge(1472.0 / 100, LongTermAllowable(20, 22, true)), Verdict::Ok);
    // Bounds the tolerance from above: 14.721 against 14.72 is a real excess and must fail, so the
    // slack that absorbs binary noise has to stay below 0.001 here.
    EXPECT_EQ(Judge(1472.1 / 100, LongTermAllowable(20, 22, true)), Verdict::Ng);
    // Equal in the decimals typed, though the division lands a little above: still equality.
    EXPECT_EQ(Judge(153.3 / 7.3, 21), Verdict::Ok);
    // 24 × 0.13 = 3.12 leaves 16.88, the same decimal as 168.8 / 10, so this too counts as
    // equality.
    EXPECT_EQ(Judge(168.8 / 10, LongTermAllowable(20, 13, true)), Verdict::Ok);
    // The tightest limit on the slack in this test: one millionth above 21 is already a failure.
    EXPECT_EQ(Judge(21.000001, 21), Verdict::Ng);
    EXPECT_EQ(Judge(44, 42.8), Verdict::Ng);
    EXPECT_EQ(Judge(10, 42.8), Verdict::Ok);
    // A value that is not finite gives no verdict on either side of the comparison. The infinite
    // allowable in the next check matters because a plain 1 <= infinity would pass.
    EXPECT_EQ(Judge(std::nan(""), 1), Verdict::None);
    EXPECT_EQ(Judge(1, std::numeric_limits<double>::infinity()), Verdict::None);

    // A tie in decimals that binary arithmetic splits still takes Whe: Mte = 0.3 × 1 against
    // Mtw = 0.1 × 2 + 0.1 × 1 on the same plan.
    HorizontalLoadInputs tie;
    // A square plan makes the seismic and wind section moduli equal, so the two loads can differ
    // through their moments alone.
    tie.L1 = tie.L2 = 2;
    // With H1 = H2 = 0 and H3 = H4 = 1 the storey tops stand at 1 and 2, which are the lever arms
    // of the first and second storey loads.
    tie.heights = StoreyHeights{0, 0, 1, 1, 0};
    tie.seismic = StoreyLoads{0.3, 0, 0};
    tie.wind = StoreyLoads{0.1, 0.1, 0};
    tie.A = 80;
    const HorizontalLoadOutcome t = CalculateHorizontalLoads(tie);
    ASSERT_TRUE(t.ok());
    // Guards the test itself: if these inputs ever came out exactly equal, the two checks below
    // would pass without exercising the tolerance.
    EXPECT_LT(t.Whe, t.Whw);  // the hair
    EXPECT_TRUE(SeismicGoverns(t.Whe, t.Whw));
    // Wh takes the seismic value itself although the wind one is larger by the last bits, so the
    // load agrees with the side reported as governing.
    EXPECT_EQ(t.Wh, t.Whe);

    EXPECT_EQ(LargerHorizontalLoad(30, 42), 42);
    EXPECT_EQ(LargerHorizontalLoad(42, 30), 42);
    EXPECT_EQ(LargerHorizontalLoad(42, 42), 42);
}

// Sets only the long-term values and the column-force mode. The rest stays at its defaults, which
// the cases rely on: no short-term check, no effective capacity and no horizontal-load source
// until a case switches them on.
PressureInputs Slab(double fe, double A, double W1, double W2, double W3) {
    PressureInputs in;
    in.fe = fe;
    in.A = A;
    in.W1 = W1;
    in.W2 = W2;
    in.W3 = W3;
    in.mode = UpperLoadMode::ColumnForce;
    return in;
}

// wh and shortP are compared just where the short-term check is asked for, so their zeros in
// long-term rows are fillers. shortV is compared in each row and must be None there.
struct PressureCase {
    const char* name;
    PressureInputs in;
    double total, longP, wh, shortP;
    Verdict longV, shortV;
};

TEST(ContactPressure, LongAndShortTerm) {
    // In this mode W4 is itself the short-term addition: 350 + 100 over an area of 10 gives 45.
    auto column = [](PressureInputs in, double w4) {
        in.shortTerm = true;
        in.W4 = w4;
        return in;
    };
    // The computed value is marked available for typed rows too, but as 0. A calculation that took
    // it instead of the typed loads would give 350 / 10 = 35, not (350 + 42) / 10 = 39.2.
    auto building = [](PressureInputs in, HorizontalSource src, double whe, double whw, double computed) {
        in.shortTerm = true;
        in.mode = UpperLoadMode::BuildingWeight;
        in.source = src;
        in.Whe = whe;
        in.Whw = whw;
        in.computedAvailable = true;
        in.computedWh = computed;
        return in;
    };
    // Takes inputs already built, so it can wrap the result of the other helpers. In its row 44
    // and 94 would pass against the unreduced 50 and 100, so both failures prove that the
    // deduction reached each verdict.
    auto effective = [](PressureInputs in, double t) {
        in.effective = true;
        in.t = t;
        return in;
    };
    const PressureCase cases[] = {
        {"long term only", Slab(50, 10, 100, 200, 50), 350, 35, 0, 0, Verdict::Ok, Verdict::None},
        {"long term NG", Slab(30, 10, 100, 200, 50), 350, 35, 0, 0, Verdict::Ng, Verdict::None},
        {"equal to fe passes", Slab(50, 10, 100, 300, 100), 500, 50, 0, 0, Verdict::Ok, Verdict::None},
        {"equal to fe in decimals", Slab(21, 7.3, 0, 153.3, 0), 153.3, 21, 0, 0, Verdict::Ok, Verdict::None},
        // 306.6 / 7.3 lands a hair above 2·21 in binary.
        {"equal to 2·fe in decimals", column(Slab(21, 7.3, 0, 153.3, 0), 153.3), 153.3, 21, 153.3, 42, Verdict::Ok,
         Verdict::Ok},
        {"column force W4", column(Slab(50, 10, 100, 200, 50), 100), 350, 35, 100, 45, Verdict::Ok, Verdict::Ok},
        {"short term NG", column(Slab(20, 10, 100, 200, 50), 100), 350, 35, 100, 45, Verdict::Ng, Verdict::Ng},
        {"typed, wind governs", building(Slab(50, 10, 0, 300, 50), HorizontalSource::Typed, 30, 42, 0), 350, 35, 42, 39.2,
         Verdict::Ok, Verdict::Ok},
        {"typed tie takes Whe", building(Slab(50, 10, 0, 300, 50), HorizontalSource::Typed, 42, 42, 0), 350, 35, 42, 39.2,
         Verdict::Ok, Verdict::Ok},
        {"computed by the dialog", building(Slab(50, 80, 0, 2000, 400), HorizontalSource::Computed, 0, 0, 300), 2400, 30,
         300, 33.75, Verdict::Ok, Verdict::Ok},
        // fe' = 50 − 7.20 = 42.80 and 2·50 − 7.20 = 92.80
        {"effective capacity", effective(column(Slab(50, 10, 100, 300, 40), 500), 30), 440, 44, 500, 94, Verdict::Ng,
         Verdict::Ng},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressureOutcome out = CalculateContactPressure(c.in);
        ASSERT_TRUE(out.ok());
        EXPECT_TRUE(out.longDone);
        // The total is the long-term sum W1 + W2 + W3. The horizontal load is reported apart and
        // joins it only in the short-term pressure, so the total stays 350 when W4 is 100.
        EXPECT_DOUBLE_EQ(out.totalLoad, c.total);
        EXPECT_DOUBLE_EQ(out.longTermPressure, c.longP);
        EXPECT_EQ(out.longVerdict, c.longV);
        // The short-term part must run exactly when it is requested, neither skipped nor done
        // unasked.
        EXPECT_EQ(out.shortDone, c.in.shortTerm);
        if (c.in.shortTerm) {
            EXPECT_DOUBLE_EQ(out.horizontalLoad, c.wh);
            EXPECT_DOUBLE_EQ(out.shortTermPressure, c.shortP);
        }
        EXPECT_EQ(out.shortVerdict, c.shortV);
    }
}

// problem says why the calculation stopped and input which box is to blame. longDone tells whether
// the long-term result was finished first, as it is when just the short-term inputs are at fault.
struct RefusalCase {
    const char* name;
    PressureInputs in;
    Problem problem;
    PressureInput input;
    bool longDone;
};

TEST(ContactPressure, InputsThatCannotBeComputed) {
    const double huge = Val("1e400");  // what a box holding an overflowing number reads as
    // The inputs come in by value, so each case changes its own copy, and the generic parameter
    // accepts lambdas with or without captures.
    auto with = [](PressureInputs in, auto change) {
        change(in);
        return in;
    };
    // Inputs within bounds can still give a result beyond them: 9e8 / 0.01 = 9e10 is blamed on the
    // area, and 9e8 + 2e8 = 1.1e9 on the larger load. An area of 0.005 is not taken as zero but
    // drives the pressure to about 4e9. With fe = 6e8 the long term stands, and the short term
    // stops at 2 × fe = 1.2e9.
    const RefusalCase cases[] = {
        {"area 0", Slab(50, 0, 100, 200, 50), Problem::Zero, PressureInput::SlabArea, false},
        {"area overflowing", Slab(50, huge, 100, 200, 50), Problem::TooLarge, PressureInput::SlabArea, false},
        {"fe overflowing", Slab(huge, 10, 100, 200, 50), Problem::TooLarge, PressureInput::BearingCapacity, false},
        {"fe first, then the area", Slab(huge, 0, 100, 200, 50), Problem::TooLarge, PressureInput::BearingCapacity, false},
        {"W3 overflowing", Slab(50, 10, 100, 200, huge), Problem::TooLarge, PressureInput::LoadW3, false},
        {"pressure beyond any number", Slab(50, 0.01, 9e8, 0, 0), Problem::NoResult, PressureInput::SlabArea, false},
        // An area that prints as 0.00 divides nothing, as 0 does.
        {"area of 1e-200", Slab(50, 1e-200, 1000, 0, 0), Problem::Zero, PressureInput::SlabArea, false},
        {"area of 0.004", Slab(50, 0.004, 1000, 0, 0), Problem::Zero, PressureInput::SlabArea, false},
        {"thickness read only with the effective capacity",
         with(Slab(50, 10, 100, 200, 50), [&](PressureInputs& i) { i.effective = true, i.t = huge; }), Problem::TooLarge,
         PressureInput::SlabThickness, false},
        {"no horizontal-load source",
         with(Slab(50, 10, 0, 200, 50),
              [](PressureInputs& i) { i.shortTerm = true, i.mode = UpperLoadMode::BuildingWeight; }),
         Problem::NoSource, PressureInput::HorizontalLoad, true},
        {"dialog could not compute",
         with(Slab(50, 10, 0, 200, 50),
              [](PressureInputs& i) {
                  i.shortTerm = true, i.mode = UpperLoadMode::BuildingWeight, i.source = HorizontalSource::Computed;
                  // A source is chosen but has no value to give, which is reported as NoResult,
                  // distinct from the NoSource of the case above.
                  i.computedAvailable = false;
              }),
         Problem::NoResult, PressureInput::HorizontalLoad, true},
        // Values that make no slab.
        {"area negative", Slab(50, -80, 0, 2000, 400), Problem::Negative, PressureInput::SlabArea, false},
        {"fe negative", Slab(-50, 80, 0, 2000, 400), Problem::Negative, PressureInput::BearingCapacity, false},
        {"a load negative", Slab(50, 80, 0, -2000, 400), Problem::Negative, PressureInput::LoadW2, false},
        {"thickness negative with the effective capacity",
         with(Slab(50, 80, 0, 2000, 400), [](PressureInputs& i) { i.effective = true, i.t = -20; }), Problem::Negative,
         PressureInput::SlabThickness, false},
        {"W4 negative", with(Slab(50, 80, 100, 2000, 400), [](PressureInputs& i) { i.shortTerm = true, i.W4 = -500; }),
         Problem::Negative, PressureInput::LoadW4, true},
        // Beyond 10^9: typed, or a result of values within bounds.
        {"W2 of 300 digits", Slab(50, 80, 0, 1e299, 400), Problem::TooLarge, PressureInput::LoadW2, false},
        {"area of 1e-300", Slab(50, 1e-300, 0, 2000, 400), Problem::Zero, PressureInput::SlabArea, false},
        {"area so small σe runs away", Slab(50, 0.005, 0, 2e7, 400), Problem::NoResult, PressureInput::SlabArea, false},
        {"ΣW beyond: the largest load", Slab(50, 80, 9e8, 2e8, 0), Problem::TooLarge, PressureInput::LoadW1, false},
        {"2·fe beyond", with(Slab(6e8, 80, 100, 2000, 400), [](PressureInputs& i) { i.shortTerm = true, i.W4 = 500; }),
         Problem::TooLarge, PressureInput::BearingCapacity, true},
        {"no upper-load mode", with(Slab(50, 80, 100, 2000, 400), [](PressureInputs& i) {
             // Without a mode there is no telling which horizontal load applies, so the short-term
             // part stops while the long-term result is kept.
             i.shortTerm = true, i.mode = UpperLoadMode::None;
         }), Problem::NoMode, PressureInput::HorizontalLoad, true},
        {"typed Whw overflowing",
         with(Slab(50, 10, 0, 200, 50),
              [&](PressureInputs& i) {
                  i.shortTerm = true, i.mode = UpperLoadMode::BuildingWeight, i.source = HorizontalSource::Typed;
                  // Whe keeps its default, so the refusal must name the wind box, the one holding
                  // the bad value, rather than the horizontal load in general.
                  i.Whw = huge;
              }),
         Problem::TooLarge, PressureInput::WindLoad, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressureOutcome out = CalculateContactPressure(c.in);
        // Problem and input are checked together because several inputs may be wrong at once: with
        // fe overflowing and the area 0, fe must be the one named.
        EXPECT_EQ(out.problem, c.problem);
        EXPECT_EQ(out.input, c.input);
        EXPECT_EQ(out.longDone, c.longDone);
        EXPECT_FALSE(out.shortDone);
        // Holds for refused inputs as well: neither pressure may be left infinite or NaN, even
        // where dividing by the area would have made it so.
        EXPECT_TRUE(std::isfinite(out.longTermPressure) && std::isfinite(out.shortTermPressure));
    }
    // An unticked effective capacity never reads the thickness.
    PressureInputs in = Slab(50, 10, 100, 200, 50);
    // The counterpart of the thickness refusal above: the same value is harmless here because the
    // effective capacity is off.
    in.t = huge;
    EXPECT_TRUE(CalculateContactPressure(in).ok());
}

// A valid set of inputs returned fresh on each call. The refusal test spoils one copy per case, so
// a refusal there comes from the changed values alone.
HorizontalLoadInputs Worked() {
    // L1 = 10, L2 = 8, H1 = H2 = 0.5, H3 = 3, one storey, Pe1 = 100, Pw1 = 50, A = 80.
    HorizontalLoadInputs in;
    in.L1 = 10;
    in.L2 = 8;
    // The single storey's load acts at H1 + H2 + H3 = 4, which makes the moments 100 × 4 = 400 and
    // 50 × 4 = 200.
    in.heights = StoreyHeights{0.5, 0.5, 3, 0, 0};
    in.seismic = StoreyLoads{100, 0, 0};
    in.wind = StoreyLoads{50, 0, 0};
    in.A = 80;
    return in;
}

TEST(HorizontalLoads, WorkedExample) {
    HorizontalLoadOutcome out = CalculateHorizontalLoads(Worked());
    ASSERT_TRUE(out.ok());
    // Both moduli are 10 × 8 × 8 / 6 = 106.666…, equal here because L1 is the longer side. They
    // are compared as rounded text since the decimal does not end.
    EXPECT_EQ(Format(out.Ze, "0.000"), "106.667");
    EXPECT_EQ(Format(out.Zw, "0.000"), "106.667");
    EXPECT_DOUBLE_EQ(out.Mte, 400);
    EXPECT_DOUBLE_EQ(out.Mtw, 200);
    // The moment over the modulus, times the area: 400 / 106.667 × 80 = 300. Wind has half the
    // moment and so half the load, which leaves the seismic one governing.
    EXPECT_EQ(Format(out.Whe, "0.00"), "300.00");
    EXPECT_EQ(Format(out.Whw, "0.00"), "150.00");
    EXPECT_DOUBLE_EQ(out.Wh, out.Whe);
}

TEST(HorizontalLoads, SectionModuliAndStoreyPatterns) {
    // The seismic modulus is the smaller one whichever side is longer; the wind one follows L1, L2.
    EXPECT_DOUBLE_EQ(SeismicSectionModulus(8, 10), 10.0 * 8 * 8 / 6);
    // Swapping the sides must not change the seismic modulus, as the shorter one is the side
    // squared.
    EXPECT_DOUBLE_EQ(SeismicSectionModulus(10, 8), 10.0 * 8 * 8 / 6);
    // The wind modulus squares its second argument: 8 × 10 × 10 / 6 = 133.33, where the seismic
    // one for the same sides is 106.67. Swapping the arguments would change it.
    EXPECT_DOUBLE_EQ(WindSectionModulus(8, 10), 8.0 * 10 * 10 / 6);
    EXPECT_DOUBLE_EQ(SeismicSectionModulus(9, 9), WindSectionModulus(9, 9));

    const StoreyHeights h{0.5, 0.5, 3, 3, 3};  // tops of the storeys at 4, 7 and 10 m
    // Storey loads are listed from the bottom up. A named pattern needs them to fill the storeys
    // from the first without a gap; a gap or no load at all is Other, yet the moment is still the
    // plain sum of load times height.
    struct Case {
        StoreyLoads p;
        StoreyPattern pattern;
        double moment;
    } cases[] = {
        {{30, 20, 10}, StoreyPattern::ThreeStoreys, 10 * 10 + 20 * 7 + 30 * 4},
        {{30, 20, 0}, StoreyPattern::TwoStoreys, 20 * 7 + 30 * 4},
        {{30, 0, 0}, StoreyPattern::OneStorey, 30 * 4},
        // Unusual patterns still give the moment of the loads that are there, never an earlier value.
        {{0, 20, 0}, StoreyPattern::Other, 20 * 7},
        {{30, 0, 10}, StoreyPattern::Other, 10 * 10 + 30 * 4},
        {{0, 0, 0}, StoreyPattern::Other, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PatternOf(c.p), c.pattern);
        EXPECT_DOUBLE_EQ(OverturningMoment(c.p, h), c.moment);
    }
    // The heights above the top loaded storey change nothing.
    EXPECT_DOUBLE_EQ(OverturningMoment({30, 20, 0}, {0.5, 0.5, 3, 3, 99}), 20 * 7 + 30 * 4);
    // With one loaded storey, H4 and H5 both lie above it, so even 99 in each leaves 30 × 4 = 120.
    EXPECT_DOUBLE_EQ(OverturningMoment({30, 0, 0}, {0.5, 0.5, 3, 99, 99}), 30 * 4);
}

TEST(HorizontalLoads, RefusedInputs) {
    const double huge = Val("1e400");
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the overflowing value
        // is handed in as the second argument. Cases that do not need it leave it unnamed.
        void (*change)(HorizontalLoadInputs&, double);
        Problem problem;
        DialogInput input;
    } cases[] = {
        {"L1 = 0", [](HorizontalLoadInputs& i, double) { i.L1 = 0; }, Problem::Zero, DialogInput::SideL1},
        {"L2 = 0", [](HorizontalLoadInputs& i, double) { i.L2 = 0; }, Problem::Zero, DialogInput::SideL2},
        {"both 0: L1 first", [](HorizontalLoadInputs& i, double) { i.L1 = i.L2 = 0; }, Problem::Zero, DialogInput::SideL1},
        {"Pe2 overflowing", [](HorizontalLoadInputs& i, double h) { i.seismic.P2 = h; }, Problem::TooLarge, DialogInput::Pe2},
        {"area overflowing", [](HorizontalLoadInputs& i, double h) { i.A = h; }, Problem::TooLarge, DialogInput::SlabArea},
        // A side that prints as 0.000 is refused as 0 is.
        {"sides of 1e-200", [](HorizontalLoadInputs& i, double) { i.L1 = i.L2 = 1e-200; }, Problem::Zero, DialogInput::SideL1},
        {"L2 of 0.0004", [](HorizontalLoadInputs& i, double) { i.L2 = 0.0004; }, Problem::Zero, DialogInput::SideL2},
        {"L1 negative", [](HorizontalLoadInputs& i, double) { i.L1 = -10; }, Problem::Negative, DialogInput::SideL1},
        {"Pw3 negative", [](HorizontalLoadInputs& i, double) { i.wind.P3 = -5; }, Problem::Negative, DialogInput::Pw3},
        {"H6 overflowing, though no formula takes it", [](HorizontalLoadInputs& i, double h) { i.H6 = h; }, Problem::TooLarge,
         DialogInput::HeightH6},
        {"H1 of 300 digits", [](HorizontalLoadInputs& i, double) { i.heights.H1 = 9e299; }, Problem::TooLarge, DialogInput::HeightH1},
        {"the storeys before the storey loads", [](HorizontalLoadInputs& i, double) { i.heights.H2 = -1, i.seismic.P1 = -1; },
         Problem::Negative, DialogInput::HeightH2},
        {"heights summing beyond: the tallest", [](HorizontalLoadInputs& i, double) { i.heights.H2 = 6e8, i.heights.H3 = 7e8; },
         Problem::TooLarge, DialogInput::HeightH3},
        {"a moment beyond: the storey load", [](HorizontalLoadInputs& i, double) { i.seismic.P1 = 1e9; }, Problem::TooLarge,
         DialogInput::Pe1},
        {"a modulus beyond: the longer side", [](HorizontalLoadInputs& i, double) { i.L1 = 1e4, i.L2 = 1e3; }, Problem::TooLarge,
         DialogInput::SideL1},
        {"sides of a millimetre run Whe away", [](HorizontalLoadInputs& i, double) { i.L1 = i.L2 = 0.001; }, Problem::NoResult,
         DialogInput::SideL1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from valid inputs, so no case inherits the change made by the one before.
        HorizontalLoadInputs in = Worked();
        c.change(in, huge);
        HorizontalLoadOutcome out = CalculateHorizontalLoads(in);
        EXPECT_EQ(out.problem, c.problem);
        EXPECT_EQ(out.input, c.input);
        // A refused calculation leaves the governing load at 0, including where the moments could
        // be formed: sides of 0.001 would give Whe near 1.9e14, and none of it may reach the
        // result.
        EXPECT_EQ(out.Wh, 0);
    }
}

}  // namespace
