// Contact pressure of an isolated footing against hand computations: e = M/ΣN + |L/2 − (L − b)|,
// α = 1 + 6e/L up to e/L = 1/6 and 2/{3(1/2 − e/L)} beyond, σe = α·ΣN/A.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/isolated/footing_pressure.h"
#include "isolated_test_support.h"

using namespace mv::footing;
using mv::test::ExpectShown;

namespace {

// Lx = Ly = 250 cm (A = 6.25 m2), N1L = 500, N2 = 100, N3 = 150 kN (ΣN = 750 kN), fe 150 / 300.
ContactPressureInput Footing250() {
    ContactPressureInput in;
    in.Lx = in.Ly = 250;
    in.ax = in.ay = 50;
    in.cx = in.cy = 100;
    in.N1Long = 500;
    in.N2 = 100;
    in.N3 = 150;
    in.feLong = 150;
    in.feShort = 300;
    return in;
}

}  // namespace

TEST(IsolatedPressure, WorkedRowsInBothDirections) {
    // X: ax 50, cx 100, Mx 50 -> b = 1.00 + 0.25 = 1.25, e = 50/750 + |1.25 - 1.25| = 0.066667,
    //    e/L = 0.026667 <= 1/6, α = 1 + 6·0.066667/2.5 = 1.16, σe = 1.16·750/6.25 = 139.2.
    // Y: ay 50, cy 30, My 100 -> b = 0.30 + 0.25 = 0.55, e = 100/750 + |1.25 - 1.95| = 0.833333,
    //    e/L = 0.333333 > 1/6, α = 2/{3(0.5 - 0.333333)} = 4.0, σe = 4·120 = 480.0.
    ContactPressureInput in = Footing250();
    in.MxLong = 50;
    in.cy = 30;
    in.MyLong = 100;
    const ContactPressureResult r = ComputeContactPressure(in);
    ASSERT_TRUE(r.ok());
    ExpectShown(r.totalAxialLong, "750");
    ExpectShown(r.area, "6.25");
    const struct {
        Direction dir;
        double b;
        const char *e, *ratio, *alpha, *sigma;
    } rows[] = {
        {Direction::X, r.centreX, "0.066667", "0.026667", "1.16", "139.2"},
        {Direction::Y, r.centreY, "0.833333", "0.333333", "4.0", "480.0"},
    };
    ExpectShown(rows[0].b, "1.25");
    ExpectShown(rows[1].b, "0.55");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dir == Direction::X ? "X" : "Y");
        const EccentricPressure& p = r.at(row.dir, Term::Long);
        ExpectShown(p.e, row.e);
        ExpectShown(p.e / 2.5, row.ratio);
        ExpectShown(p.alpha, row.alpha);
        ExpectShown(p.sigma, row.sigma);
    }
}

TEST(IsolatedPressure, AlphaOnBothSidesOfOneSixth) {
    // A centred column on L = 3 m with ΣN = 600 kN (A = 9 m2): e = M/600.
    const struct {
        double M;
        const char *ratio, *alpha, *sigma;
    } cases[] = {
        {0, "0", "1", "66.6667"},              // e = 0: α = 1, σe = ΣN/A = 600/9
        {270, "0.15", "1.9", "126.6667"},      // e = 0.45: α = 1 + 6·0.15 = 1.9
        {300, "0.166667", "2", "133.3333"},    // e/L = 1/6: both formulas give 2
        {360, "0.2", "2.222222", "148.1481"},  // e = 0.6: α = 2/(3·0.3)
        {720, "0.4", "6.666667", "444.4444"},  // e = 1.2: α = 2/(3·0.1)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        ContactPressureInput in;
        in.Lx = in.Ly = 300;
        in.ax = in.ay = 60;
        in.cx = in.cy = 120;
        in.N1Long = 600;
        in.MxLong = c.M;
        in.feLong = 100;
        const ContactPressureResult r = ComputeContactPressure(in);
        ASSERT_TRUE(r.ok());
        ExpectShown(r.xLong.e / 3, c.ratio);
        ExpectShown(r.xLong.alpha, c.alpha);
        ExpectShown(r.xLong.sigma, c.sigma);
        // The Y direction carries no moment.
        ExpectShown(r.yLong.alpha, "1");
    }
    // The two formulas meet at the threshold.
    EXPECT_DOUBLE_EQ(PressureFactor(0.5, 3), 2);
    EXPECT_NEAR(PressureFactor(0.5 + 1e-12, 3), 2, 1e-9);
}

TEST(IsolatedPressure, ColumnAtTheFootingEdge) {
    // cx = 0, ax = 40, L = 2 m, ΣN = 300: b = 0.2, e = |1 - 1.8| = 0.8, e/L = 0.4,
    // α = 2/(3·0.1) = 6.6667, σe = 6.6667·300/4 = 500.0.
    ContactPressureInput in;
    in.Lx = in.Ly = 200;
    in.ax = 40;
    in.ay = 40;
    in.cx = 0;
    in.cy = 80;
    in.N1Long = 300;
    in.feLong = 600;
    const ContactPressureResult r = ComputeContactPressure(in);
    ASSERT_TRUE(r.ok());
    ExpectShown(r.centreX, "0.2");
    ExpectShown(r.xLong.e, "0.8");
    ExpectShown(r.xLong.alpha, "6.6667");
    ExpectShown(r.xLong.sigma, "500.0");
    EXPECT_TRUE(r.x.ok);
    // Centred in Y: e = 0, α = 1, σe = 75.
    EXPECT_EQ(r.yLong.e, 0);
    ExpectShown(r.yLong.sigma, "75");
}

TEST(IsolatedPressure, EitherSenseOfEccentricity) {
    // A negative moment on a centred column: |e| = 50/750 governs α just as +50 does.
    ContactPressureInput in = Footing250();
    in.MxLong = -50;
    ContactPressureResult r = ComputeContactPressure(in);
    ASSERT_TRUE(r.ok());
    ExpectShown(r.xLong.e, "-0.066667");
    ExpectShown(r.xLong.alpha, "1.16");
    ExpectShown(r.xLong.sigma, "139.2");

    // A moment that brings the resultant back to the footing centre: M = -ΣN·|L/2 - (L - b)|.
    // cx 30 -> b = 0.55, offset 0.7 m, M = -750·0.7 = -525 -> e = 0 (rounding below 1e-9 m counts as 0), α = 1.
    in = Footing250();
    in.cx = 30;
    in.MxLong = -525;
    r = ComputeContactPressure(in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.xLong.e, 0);
    EXPECT_EQ(r.xLong.alpha, 1);
    ExpectShown(r.xLong.sigma, "120");

    // A larger negative moment carries the resultant to the other side: e = -0.3, |e|/L = 0.12, α = 1.72.
    in.MxLong = -750;
    r = ComputeContactPressure(in);
    ASSERT_TRUE(r.ok());
    ExpectShown(r.xLong.e, "-0.3");
    ExpectShown(r.xLong.alpha, "1.72");
}

TEST(IsolatedPressure, ShortTermAndTheGoverningTerm) {
    // Short term: N1S = 800 -> ΣN = 1050; Mx short 210 -> e = 0.2, α = 1 + 6·0.2/2.5 = 1.48,
    // σe = 1.48·1050/6.25 = 248.64. Long term as the first worked row: 139.2.
    ContactPressureInput in = Footing250();
    in.shortTerm = true;
    in.N1Short = 800;
    in.MxLong = 50;
    in.MxShort = 210;
    in.feShort = 200;
    ContactPressureResult r = ComputeContactPressure(in);
    ASSERT_TRUE(r.ok());
    ExpectShown(r.totalAxialShort, "1050");
    ExpectShown(r.xShort.alpha, "1.48");
    ExpectShown(r.xShort.sigma, "248.64");
    // 139.2/150 = 0.928 < 248.64/200 = 1.2432: the short term governs and fails.
    EXPECT_EQ(r.x.term, Term::Short);
    ExpectShown(r.x.sigma, "248.64");
    EXPECT_EQ(r.x.fe, 200);
    EXPECT_FALSE(r.x.ok);
    // Y: long 120/150 = 0.8 against short 168/200 = 0.84: short, passes.
    EXPECT_EQ(r.y.term, Term::Short);
    ExpectShown(r.y.sigma, "168");
    EXPECT_TRUE(r.y.ok);

    // Without the short-term check the long term governs, and ΣN short is still computed.
    in.shortTerm = false;
    r = ComputeContactPressure(in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.x.term, Term::Long);
    ExpectShown(r.x.sigma, "139.2");
    EXPECT_TRUE(r.x.ok);
    ExpectShown(r.totalAxialShort, "1050");
}

TEST(IsolatedPressure, GoverningTermTable) {
    const struct {
        double sL, feL, sS, feS;
        bool shortCheck;
        Term term;
        bool ok;
    } cases[] = {
        {139.2, 150, 250, 200, true, Term::Short, false},   // 0.928 < 1.25
        {180, 150, 200, 300, true, Term::Long, false},      // 1.2 >= 0.667
        {139.2, 150, 185.6, 200, true, Term::Long, true},   // 0.928 = 0.928: a tie keeps the long term
        {150, 150, 100, 300, true, Term::Long, true},       // σe equal to fe passes
        {14.72, 20 - 24 * 0.22, 1, 300, true, Term::Long, true},  // equal in the decimals typed
        {139.2, 150, 999, 1, false, Term::Long, true},      // no short-term check: the long term
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sL);
        const GoverningPressure g = GoverningTerm({0, 0, c.sL}, c.feL, {0, 0, c.sS}, c.feS, c.shortCheck);
        EXPECT_EQ(g.term, c.term);
        EXPECT_EQ(g.ok, c.ok);
        EXPECT_EQ(g.sigma, c.term == Term::Long ? c.sL : c.sS);
        EXPECT_EQ(g.fe, c.term == Term::Long ? c.feL : c.feS);
    }
}

TEST(IsolatedPressure, Faults) {
    auto base = [] {
        ContactPressureInput in;
        in.Lx = in.Ly = 200;
        in.ax = in.ay = 50;
        in.cx = in.cy = 75;
        in.N1Long = 300;
        in.feLong = 150;
        return in;
    };
    using F = FootingInput;
    using K = FaultKind;
    const struct {
        const char* what;
        void (*edit)(ContactPressureInput&);
        FootingFault fault;
    } cases[] = {
        {"Lx 0", [](ContactPressureInput& in) { in.Lx = 0; }, {K::Zero, F::Lx}},
        {"Ly negative", [](ContactPressureInput& in) { in.Ly = -200; }, {K::Negative, F::Ly}},
        {"ax beyond 1e9", [](ContactPressureInput& in) { in.ax = 2e9; }, {K::TooLarge, F::ax}},
        {"cy negative", [](ContactPressureInput& in) { in.cy = -1; }, {K::Negative, F::cy}},
        {"N1 long beyond 1e9", [](ContactPressureInput& in) { in.N1Long = -2e9; }, {K::TooLarge, F::N1Long}},
        {"N2 negative", [](ContactPressureInput& in) { in.N2 = -1; }, {K::Negative, F::N2}},
        {"N3 negative", [](ContactPressureInput& in) { in.N3 = -1; }, {K::Negative, F::N3}},
        {"My long not finite", [](ContactPressureInput& in) { in.MyLong = INFINITY; }, {K::TooLarge, F::MyLong}},
        {"fe long 0", [](ContactPressureInput& in) { in.feLong = 0; }, {K::Zero, F::feLong}},
        {"fe short 0, short term on", [](ContactPressureInput& in) { in.shortTerm = true; in.N1Short = 300; }, {K::Zero, F::feShort}},
        {"fe short 0, short term off", [](ContactPressureInput& in) {}, {}},
        {"Mx short huge, short term off", [](ContactPressureInput& in) { in.MxShort = 1e12; }, {}},
        {"Mx short huge, short term on", [](ContactPressureInput& in) { in.shortTerm = true; in.N1Short = 300; in.feShort = 300; in.MxShort = 1e12; }, {K::TooLarge, F::MxShort}},
        {"column as wide as the footing", [](ContactPressureInput& in) { in.ax = 200; in.cx = 0; }, {K::ColumnOutside, F::ax}},
        {"column beyond the far edge", [](ContactPressureInput& in) { in.cx = 151; }, {K::ColumnOutside, F::cx}},
        {"column flush with the far edge", [](ContactPressureInput& in) { in.cx = 150.3; in.ax = 49.7; }, {}},
        {"column beyond the far edge in Y", [](ContactPressureInput& in) { in.cy = 160; }, {K::ColumnOutside, F::cy}},
        // A negative load makes no footing; a column in tension is no load this footing takes.
        {"N1 long negative", [](ContactPressureInput& in) { in.N1Long = -250; in.N2 = 100; in.N3 = 150; }, {K::Negative, F::N1Long}},
        {"N1 short negative", [](ContactPressureInput& in) { in.shortTerm = true; in.N1Short = -10; in.feShort = 300; }, {K::Negative, F::N1Short}},
        {"N1 short negative, short term off", [](ContactPressureInput& in) { in.N1Short = -10; }, {}},
        {"ΣN long 0", [](ContactPressureInput& in) { in.N1Long = 0; }, {K::NoAxialForce, F::N1Long}},
        {"ΣN short 0", [](ContactPressureInput& in) { in.shortTerm = true; in.feShort = 300; }, {K::NoAxialForce, F::N1Short}},
        // Centred, ΣN = 300, L = 2: e = M/300, and e/L reaches 1/2 at M = 300.
        {"e/L = 1/2", [](ContactPressureInput& in) { in.MxLong = 300; }, {K::EccentricityTooLarge, F::MxLong}},
        {"e/L = -1/2", [](ContactPressureInput& in) { in.MxLong = -300; }, {K::EccentricityTooLarge, F::MxLong}},
        {"e/L beyond 1/2", [](ContactPressureInput& in) { in.MyLong = 301; }, {K::EccentricityTooLarge, F::MyLong}},
        {"e/L just below 1/2", [](ContactPressureInput& in) { in.MxLong = 299.1; }, {}},
        {"e/L = 1/2 in the short term", [](ContactPressureInput& in) { in.shortTerm = true; in.N1Short = 300; in.feShort = 300; in.MyShort = 300; }, {K::EccentricityTooLarge, F::MyShort}},
        {"a pressure beyond 1e9", [](ContactPressureInput& in) { in.Lx = in.Ly = 1; in.ax = in.ay = 0.5; in.cx = in.cy = 0.25; in.N1Long = 1e9; }, {K::TooLarge, F::N1Long}},
        // A value that would print as 0 (a side to 0.1 cm, fe to 0.01 kN/m2) is refused as 0 is.
        {"Lx 1e-300", [](ContactPressureInput& in) { in.Lx = 1e-300; }, {K::Zero, F::Lx}},
        {"Ly 0.04", [](ContactPressureInput& in) { in.Ly = 0.04; }, {K::Zero, F::Ly}},
        {"fe long 1e-300", [](ContactPressureInput& in) { in.feLong = 1e-300; }, {K::Zero, F::feLong}},
        {"fe short 0.004", [](ContactPressureInput& in) { in.shortTerm = true; in.N1Short = 300; in.feShort = 0.004; }, {K::Zero, F::feShort}},
        {"fe long 0.01", [](ContactPressureInput& in) { in.feLong = 0.01; }, {}},
        // Loads within 10^9 each that add up beyond it: the largest is named.
        {"ΣN long beyond 1e9", [](ContactPressureInput& in) { in.N1Long = 1e9; in.N2 = 100; in.N3 = 50; }, {K::TooLarge, F::N1Long}},
        {"ΣN long beyond 1e9, N2 largest", [](ContactPressureInput& in) { in.N2 = 1e9; in.N3 = 50; }, {K::TooLarge, F::N2}},
        {"ΣN short beyond 1e9", [](ContactPressureInput& in) { in.shortTerm = true; in.feShort = 300; in.N2 = 100; in.N1Short = 1e9; }, {K::TooLarge, F::N1Short}},
        {"ΣN short beyond 1e9, short term off", [](ContactPressureInput& in) { in.N1Short = 1e9; in.N2 = 100; }, {}},
        // Where the message names no box, the one off an ordinary footing takes the focus.
        {"a footing narrower than its column", [](ContactPressureInput& in) { in.Lx = 10; in.cx = 0; }, {K::ColumnOutside, F::Lx}},
        {"a short-term column force of 0 under a moment", [](ContactPressureInput& in) { in.shortTerm = true; in.feShort = 300; in.N2 = 100; in.MxShort = 100; }, {K::EccentricityTooLarge, F::N1Short}},
        // A resultant a hair inside the edge (e/L = 1/2 − 10^-8) drives α, and the pressure with it, past
        // 10^9 under sound sides and loads: the eccentricity is to blame, never a side or a load.
        {"a resultant just inside the edge, pressure beyond 1e9", [](ContactPressureInput& in) { in.MxLong = 300 * (1 - 2e-8); }, {K::EccentricityTooLarge, F::MxLong}},
        {"a resultant just inside the edge of a 100 cm footing", [](ContactPressureInput& in) { in.Lx = 100; in.ax = 50; in.cx = 25; in.MxLong = 150 * (1 - 2e-8); }, {K::EccentricityTooLarge, F::MxLong}},
        {"a resultant just inside the edge in the short term", [](ContactPressureInput& in) { in.shortTerm = true; in.N1Short = 300; in.feShort = 300; in.MyShort = 300 * (1 - 2e-8); }, {K::EccentricityTooLarge, F::MyShort}},
        {"a pressure beyond 1e9 on a footing all but 0 in size", [](ContactPressureInput& in) { in.Lx = in.Ly = 0.1; in.ax = in.ay = 0.05; in.cx = in.cy = 0.025; in.N1Long = 2000; }, {K::Zero, F::Lx}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContactPressureInput in = base();
        c.edit(in);
        const ContactPressureResult r = ComputeContactPressure(in);
        EXPECT_EQ(r.fault.kind, c.fault.kind);
        EXPECT_EQ(r.fault.input, c.fault.input);
        if (r.ok()) {
            for (double v : {r.xLong.sigma, r.yLong.sigma, r.xLong.alpha, r.yLong.alpha})
                EXPECT_TRUE(std::isfinite(v) && std::fabs(v) <= 1e9);
        }
    }
    // e/L = 0.4985 (M = 299.1) is just inside: α = 2/(3·0.0015) = 444.44.
    ContactPressureInput in = base();
    in.MxLong = 299.1;
    ExpectShown(ComputeContactPressure(in).xLong.alpha, "444.44");
}
