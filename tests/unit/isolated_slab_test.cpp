// The footing slab of an isolated footing against hand computations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/isolated/footing_slab.h"
#include "isolated_test_support.h"

using namespace mv::footing;
using mv::test::ExpectShown;

namespace {

// Lx = Ly = 200, ax = ay = 50, cx = cy = 75 (centred), D = 50 cm; N1 long 400, N2 100 kN; Fc 21;
// SD295 (ft 19.5 / 29.5); D16 both ways (1.99 cm2, half diameter 8 mm), covers 70 mm.
FootingSlabInput Example() {
    FootingSlabInput in;
    in.Lx = in.Ly = 200;
    in.ax = in.ay = 50;
    in.cx = in.cy = 75;
    in.D = 50;
    in.N1Long = 400;
    in.N2 = 100;
    in.Fc = 21;
    in.barX = in.barY = {70, 8, 1.99};
    in.ftLong = 19.5;
    in.ftShort = 29.5;
    return in;
}

// The quantities of one direction and term as the hand computation shows them ("" = not compared).
struct Shown {
    const char *e, *alpha, *Xn, *QF, *tauF, *QP, *tauP, *MF, *at, *n;
};

void ExpectTerm(const SlabTermResult& t, const Shown& s) {
    const std::pair<double, const char*> pairs[] = {
        {t.ePrime, s.e}, {t.alphaPrime, s.alpha}, {t.Xn, s.Xn}, {t.QF, s.QF}, {t.tauF, s.tauF},
        {t.QP, s.QP}, {t.tauP, s.tauP}, {t.MF, s.MF}, {t.at, s.at}, {t.n, s.n},
    };
    for (const auto& [value, shown] : pairs)
        if (*shown) ExpectShown(value, shown);
}

// No moment: d = 50 - 78/10 = 42.2, j = 36.925; bo = 2·1.0 + 3.14159·0.422 = 3.325751;
// Ao = 0.785398·0.178084 + 1.0·0.422 + 0.25 = 0.811867; QF = ½·(1.5/2)·500 = 187.5;
// τF = 187.5/(200·36.925) = 0.025389; QP = 500·(4 - 0.811867)/4 = 398.516659;
// τP = 398.516659/(1.5·332.5751·36.925) = 0.021634; MF = ⅛·2.25/2·500 = 70.3125;
// at = 7031.25/(19.5·36.925) = 9.765116; n = 9.765116/1.99 = 4.907094.
const Shown kNoMoment{"0", "1", "0", "187.5", "0.025389", "398.516659", "0.021634", "70.3125", "9.765116", "4.907094"};

}  // namespace

TEST(IsolatedSlab, WorkedFootingWithoutMoment) {
    const FootingSlabResult r = ComputeFootingSlab(Example());
    ASSERT_TRUE(r.ok());
    ExpectShown(r.fsLong, "0.07");
    ExpectShown(r.fsShort, "0.14");
    for (Direction d : {Direction::X, Direction::Y}) {
        SCOPED_TRACE(d == Direction::X ? "X" : "Y");
        const SlabDirectionResult& o = r.at(d);
        ExpectShown(o.dt, "78");
        ExpectShown(o.d, "42.2");
        ExpectShown(o.j, "36.925");
        ExpectShown(o.bo, "3.325751");
        ExpectShown(o.Ao, "0.811867");
        ExpectTerm(o.longTerm, kNoMoment);
        EXPECT_TRUE(o.longTerm.faceShearOk);  // 0.025389 <= 0.07
        EXPECT_TRUE(o.longTerm.punchingOk);   // 0.021634 <= 0.07
    }
}

TEST(IsolatedSlab, MomentsOnBothSidesOfOneSixth) {
    const struct {
        double Mx;
        Shown x;
    } cases[] = {
        // e' = 50/500 = 0.1, e'/L = 0.05: α' = 1 + 0.6/2 = 1.3, Xn' = 1·(1 + 2/0.6) = 4.333333;
        // QF = 0.65·(1 - 0.375/4.333333)·0.75·500 = 222.65625; MF = 0.1625·1.125·(1 - 0.25/4.333333)·500
        // = 86.132812; at = 8613.2812/720.0375 = 11.962268; n = 6.01119.
        {50, {"0.1", "1.3", "4.333333", "222.65625", "", "", "", "86.132812", "11.962268", "6.01119"}},
        // e' = 0.4, e'/L = 0.2 > 1/6: α' = 2/(3·0.3) = 2.222222, Xn' = 6·0.3 = 1.8;
        // QF = 1.111111·(1 - 0.375/1.8)·375 = 329.861111; MF = 0.277778·1.125·(1 - 0.25/1.8)·500 = 134.548611;
        // n = 13454.8611/720.0375/1.99 = 9.390118.
        {200, {"0.4", "2.222222", "1.8", "329.861111", "", "", "", "134.548611", "", "9.390118"}},
        // A negative moment of the same size: |e'| governs.
        {-200, {"-0.4", "2.222222", "1.8", "329.861111", "", "", "", "134.548611", "", "9.390118"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mx);
        FootingSlabInput in = Example();
        in.MxLong = c.Mx;
        const FootingSlabResult r = ComputeFootingSlab(in);
        ASSERT_TRUE(r.ok());
        ExpectTerm(r.x.longTerm, c.x);
        // Punching does not depend on the moment; Y keeps the values without moment.
        ExpectShown(r.x.longTerm.QP, "398.516659");
        ExpectTerm(r.y.longTerm, kNoMoment);
    }
}

TEST(IsolatedSlab, ColumnOffTheCentreGivesAnEccentricityWithoutMoment) {
    // cx = 50: b = 0.5 + 0.25 = 0.75, e' = |1 - 1.25| = 0.25, α' = 1 + 1.5/2 = 1.75.
    FootingSlabInput in = Example();
    in.cx = 50;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    ExpectShown(r.x.longTerm.ePrime, "0.25");
    ExpectShown(r.x.longTerm.alphaPrime, "1.75");
}

TEST(IsolatedSlab, CompressedZoneShorterThanTheCantilever) {
    // Mx = 400: e' = 0.8, e'/L = 0.4, α' = 2/(3·0.1) = 6.666667, Xn' = 6·0.1 = 0.6 < (2 - 0.5)/2 = 0.75.
    // The whole pressure triangle lies under the cantilever: QF = (α'/2)·(Xn'/L)·N' = 3.333333·0.3·500 = 500
    // (all of N'), MF = 500·(0.75 - 0.6/3) = 275. (The face-pressure formulas would give 468.75 and 273.44.)
    FootingSlabInput in = Example();
    in.MxLong = 400;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    const SlabTermResult& t = r.x.longTerm;
    EXPECT_TRUE(t.zoneInCantilever);
    ExpectTerm(t, {"0.8", "6.666667", "0.6", "500", "", "", "", "275", "", ""});
    // at = 27500/(19.5·36.925) = 38.192455, n = 38.192455/1.99 = 19.192189.
    ExpectShown(t.at, "38.192455");
    ExpectShown(t.n, "19.192189");
    EXPECT_FALSE(r.y.longTerm.zoneInCantilever);

    // Where the zone just reaches the column face (Xn' = 0.75, e'/L = 0.375, Mx = 375) both ways agree:
    // α' = 2/(3·0.125) = 5.333333, QF = 2.666667·0.375·500 = 500, MF = 500·(0.75 - 0.25) = 250.
    in.MxLong = 375;
    const FootingSlabResult edge = ComputeFootingSlab(in);
    ASSERT_TRUE(edge.ok());
    ExpectShown(edge.x.longTerm.Xn, "0.75");
    ExpectShown(edge.x.longTerm.QF, "500");
    ExpectShown(edge.x.longTerm.MF, "250");
}

TEST(IsolatedSlab, ShortTermAndTheGoverningCount) {
    // Short term: N1 short 600 -> N' = 700, Mx short 100 -> e' = 0.142857, α' = 1 + 6·0.142857/2 = 1.428571,
    // Xn' = 1·(1 + 2/0.857143) = 3.333333; QF = 0.714286·(1 - 0.375/3.333333)·0.75·700 = 332.8125;
    // τF = 332.8125/(200·36.925) = 0.045066; QP = 700·3.188133/4 = 557.923323; τP = 0.030288;
    // MF = 0.178571·1.125·(1 - 0.25/3.333333)·700 = 130.078125; at = 13007.8125/(29.5·36.925) = 11.941579;
    // n = 6.000793. fs short = 0.14: both shear stresses pass.
    FootingSlabInput in = Example();
    in.shortTerm = true;
    in.N1Short = 600;
    in.MxShort = 100;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    ExpectTerm(r.x.shortTerm, {"0.142857", "1.428571", "3.333333", "332.8125", "0.045066", "557.923323", "0.030288",
                               "130.078125", "11.941579", "6.000793"});
    EXPECT_TRUE(r.x.shortTerm.faceShearOk);
    EXPECT_TRUE(r.x.shortTerm.punchingOk);
    ExpectTerm(r.x.longTerm, kNoMoment);
    // X: 4.907094 long against 6.000793 short: the short term governs.
    GoverningCount g = GoverningBarCount(r.x, true);
    EXPECT_EQ(g.term, Term::Short);
    ExpectShown(g.n, "6.000793");
    // Without the short-term check only the long-term count counts, whatever the short term holds.
    g = GoverningBarCount(r.x, false);
    EXPECT_EQ(g.term, Term::Long);
    ExpectShown(g.n, "4.907094");

    // Equal counts keep the long term.
    SlabDirectionResult tie;
    tie.longTerm.n = 4.9;
    tie.shortTerm.n = 4.9;
    EXPECT_EQ(GoverningBarCount(tie, true).term, Term::Long);
}

TEST(IsolatedSlab, ShearOverTheWidthAcrossTheSection) {
    // Lx = 300, Ly = 200, the column centred (cx = 125): N' = 500, j = 36.925.
    // X: QF = ½·(2.5/3)·500 = 208.333333 over the width Ly: τF = 208.333333/(200·36.925) = 0.028210.
    // Y: QF = ½·(1.5/2)·500 = 187.5 over the width Lx: τF = 187.5/(300·36.925) = 0.016926.
    FootingSlabInput in = Example();
    in.Lx = 300;
    in.cx = 125;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    ExpectShown(r.x.longTerm.QF, "208.333333");
    ExpectShown(r.x.longTerm.tauF, "0.028210");
    ExpectShown(r.y.longTerm.QF, "187.5");
    ExpectShown(r.y.longTerm.tauF, "0.016926");
}

TEST(IsolatedSlab, ConcreteShearAllowanceByFc) {
    const struct {
        double Fc;
        const char *fsLong, *fsShort;
    } cases[] = {
        {18, "0.06", "0.12"},    // 18/30·0.1
        {21, "0.07", "0.14"},    // both formulas meet at 21
        {24, "0.073", "0.146"},  // (0.49 + 0.24)·0.1
        {30, "0.079", "0.158"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fc);
        FootingSlabInput in = Example();
        in.Fc = c.Fc;
        const FootingSlabResult r = ComputeFootingSlab(in);
        ASSERT_TRUE(r.ok());
        ExpectShown(r.fsLong, c.fsLong);
        ExpectShown(r.fsShort, c.fsShort);
    }
    // A small Fc fails the shear: Fc 3 gives fs 0.01 < τF 0.025389.
    FootingSlabInput in = Example();
    in.Fc = 3;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.x.longTerm.faceShearOk);
    EXPECT_FALSE(r.x.longTerm.punchingOk);
}

TEST(IsolatedSlab, BarsAndSteelOfTheFootingsOwnChoices) {
    const struct {
        int grade, barX, barY;
        const char *nameX, *nameY;
        double areaX, dtX, ftLong, ftShort;
    } cases[] = {
        {0, 2, 2, "D16", "D16", 1.99, 78, 19.5, 29.5},   // SD295
        {2, 5, 5, "D25", "D25", 5.07, 82.5, 21.5, 39},   // SD390 with D25 both ways
        {1, 6, 5, "D29", "D25", 6.42, 84.5, 19.5, 34.5}, // SD345, a D29 in X lowers ft long
        {2, 5, 6, "D25", "D29", 5.07, 82.5, 19.5, 39},   // ... and a D29 in Y as well
        {0, 10, 10, "D41", "D41", 13.4, 90.5, 19.5, 29.5}, // SD295 is at 19.5 anyway
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nameX) + c.nameY);
        const FootingMaterials m = MaterialsFor(c.grade, c.barX, 70, c.barY, 70);
        EXPECT_EQ(m.barNameX, c.nameX);
        EXPECT_EQ(m.barNameY, c.nameY);
        EXPECT_DOUBLE_EQ(m.barAreaX, c.areaX);
        EXPECT_DOUBLE_EQ(m.barDtX, c.dtX);
        EXPECT_DOUBLE_EQ(m.steelAllowLong, c.ftLong);
        EXPECT_DOUBLE_EQ(m.steelAllowShort, c.ftShort);
        EXPECT_DOUBLE_EQ(m.shearBarAllowLong, 19.5);
    }
    const FootingBarInput bar = BarInputFor(4, 70);  // D22
    EXPECT_DOUBLE_EQ(bar.halfDiameterMm, 11);
    EXPECT_DOUBLE_EQ(bar.areaCm2, 3.87);
    EXPECT_EQ(BarInputFor(-1, 70).areaCm2, 0);
    EXPECT_EQ(BarInputFor(11, 70).areaCm2, 0);
}

TEST(IsolatedSlab, DesignCounts) {
    const struct {
        const char* what;
        double design, required;
        bool suffices;
    } cases[] = {
        // The required 4.907094 shows as 4.9; the design count is compared with the unrounded value.
        {"4.9 below 4.907094", 4.9, 4.907094, false},
        {"5 above 4.907094", 5, 4.907094, true},
        {"3.2 equal to 3.2", 3.2, 3.2, true},
        {"3 below 3.2", 3, 3.2, false},
        // A count prints with two decimals: one that prints as 0 places no bar, whatever it exceeds.
        {"0 below 0.245", 0, 0.245, false},
        {"0.4 beside 0.245", 0.4, 0.245, true},
        {"0.3 beside 0.3", 0.3, 0.3, true},
        {"0.004 printing as 0 beside 0.003", 0.004, 0.003, false},
        // Where the footing needs no bar, none is sound.
        {"0 where none is needed", 0, 0, true},
        {"0.004 printing as 0 where none is needed", 0.004, 0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(DesignCountSuffices(c.design, c.required), c.suffices) << c.what;
    EXPECT_EQ(DesignCountFault(Direction::X, -1), (FootingFault{FaultKind::Negative, FootingInput::DesignCountX}));
    EXPECT_EQ(DesignCountFault(Direction::Y, 2e9), (FootingFault{FaultKind::TooLarge, FootingInput::DesignCountY}));
    EXPECT_FALSE(DesignCountFault(Direction::Y, 0));
    EXPECT_EQ(FaultMessage(DesignCountFault(Direction::X, -1)), "鉄筋の本数（Ｘ方向）に負の値は入力できません。");
}

TEST(IsolatedSlab, NegligibleEccentricitiesCountAsNone) {
    FootingSlabInput in = Example();
    in.MxLong = 1e-12;  // e' = 2e-15 m
    FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.x.longTerm.ePrime, 0);
    ExpectTerm(r.x.longTerm, kNoMoment);

    // On a 100 m footing an eccentricity of 2e-9 m would press a length of some 10^11 m: the base is evenly
    // pressed, and QF = ½·(99.5/100)·500 = 248.75 as without moment.
    in = Example();
    in.Lx = 10000;
    in.cx = 4975;
    in.MxLong = 1e-6;
    r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.x.longTerm.Xn, 0);
    ExpectShown(r.x.longTerm.QF, "248.75");
}

TEST(IsolatedSlab, Faults) {
    using F = FootingInput;
    using K = FaultKind;
    const struct {
        const char* what;
        void (*edit)(FootingSlabInput&);
        FootingFault fault;
    } cases[] = {
        {"Lx 0", [](FootingSlabInput& in) { in.Lx = 0; }, {K::Zero, F::Lx}},
        {"ax negative", [](FootingSlabInput& in) { in.ax = -50; }, {K::Negative, F::ax}},
        {"D negative", [](FootingSlabInput& in) { in.D = -50; }, {K::Negative, F::D}},
        {"D beyond 1e9", [](FootingSlabInput& in) { in.D = 1.5e9; }, {K::TooLarge, F::D}},
        {"N2 negative", [](FootingSlabInput& in) { in.N2 = -1; }, {K::Negative, F::N2}},
        {"Mx short huge, short term off", [](FootingSlabInput& in) { in.MxShort = 1e15; }, {}},
        {"N1 short huge, short term on", [](FootingSlabInput& in) { in.shortTerm = true; in.N1Short = 1e15; }, {K::TooLarge, F::N1Short}},
        {"Fc 0", [](FootingSlabInput& in) { in.Fc = 0; }, {K::Zero, F::Fc}},
        {"Fc negative", [](FootingSlabInput& in) { in.Fc = -21; }, {K::Negative, F::Fc}},
        {"no grade", [](FootingSlabInput& in) { in.ftLong = 0; }, {K::NoGrade, F::Grade}},
        {"no short-term ft", [](FootingSlabInput& in) { in.shortTerm = true; in.N1Short = 400; in.ftShort = 0; }, {K::NoGrade, F::Grade}},
        {"no bar X", [](FootingSlabInput& in) { in.barX = BarInputFor(-1, 70); }, {K::NoBar, F::BarX}},
        {"no bar Y", [](FootingSlabInput& in) { in.barY.areaCm2 = 0; }, {K::NoBar, F::BarY}},
        {"cover X negative", [](FootingSlabInput& in) { in.barX.coverMm = -1; }, {K::Negative, F::CoverX}},
        {"cover Y beyond 1e9", [](FootingSlabInput& in) { in.barY.coverMm = 2e9; }, {K::TooLarge, F::CoverY}},
        {"column wider than the footing", [](FootingSlabInput& in) { in.ay = 250; in.cy = 0; }, {K::ColumnOutside, F::ay}},
        {"column beyond the far edge", [](FootingSlabInput& in) { in.cx = 160; }, {K::ColumnOutside, F::cx}},
        {"N1 long negative", [](FootingSlabInput& in) { in.N1Long = -100; }, {K::Negative, F::N1Long}},
        {"N1 short negative", [](FootingSlabInput& in) { in.shortTerm = true; in.N1Short = -150; }, {K::Negative, F::N1Short}},
        {"N' = 0", [](FootingSlabInput& in) { in.N1Long = 0; in.N2 = 0; }, {K::NoAxialForce, F::N1Long}},
        {"N' short 0", [](FootingSlabInput& in) { in.shortTerm = true; in.N2 = 0; }, {K::NoAxialForce, F::N1Short}},
        // d = D - dt/10 with dt 78 mm: D 7.8 gives d = 0.
        {"d = 0", [](FootingSlabInput& in) { in.D = 7.8; }, {K::NoEffectiveDepth, F::D, F::CoverX}},
        {"D 0", [](FootingSlabInput& in) { in.D = 0; }, {K::NoEffectiveDepth, F::D, F::CoverX}},
        {"d Y below 0", [](FootingSlabInput& in) { in.barY.coverMm = 500; }, {K::NoEffectiveDepth, F::CoverY, F::D}},
        {"cover X 1e9", [](FootingSlabInput& in) { in.barX.coverMm = 1e9; }, {K::NoEffectiveDepth, F::CoverX, F::D}},
        {"D 5", [](FootingSlabInput& in) { in.D = 5; }, {K::NoEffectiveDepth, F::D, F::CoverX}},
        // A depth that prints as 0.000 is none: d 0.00001 cm, left by the depth or by the cover.
        {"D 7.80001: d prints as 0", [](FootingSlabInput& in) { in.D = 7.80001; }, {K::NoEffectiveDepth, F::D, F::CoverX}},
        {"cover Y 491.9999 in D 50: d prints as 0", [](FootingSlabInput& in) { in.barY.coverMm = 491.9999; },
         {K::NoEffectiveDepth, F::CoverY, F::D}},
        {"D 7.801: d prints as 0.001 and is computed", [](FootingSlabInput& in) { in.D = 7.801; }, {}},
        // Values that would print as 0: a side to 0.1 cm; Fc by its fs, to 0.01 kN/cm2.
        {"Ly 1e-300", [](FootingSlabInput& in) { in.Ly = 1e-300; }, {K::Zero, F::Ly}},
        {"Fc 1e-300", [](FootingSlabInput& in) { in.Fc = 1e-300; }, {K::Zero, F::Fc}},
        {"Fc 1", [](FootingSlabInput& in) { in.Fc = 1; }, {K::Zero, F::Fc}},
        {"Fc 2", [](FootingSlabInput& in) { in.Fc = 2; }, {}},
        {"N' beyond 1e9", [](FootingSlabInput& in) { in.N2 = 1e9; }, {K::TooLarge, F::N2}},
        {"a footing narrower than its column", [](FootingSlabInput& in) { in.Ly = 10; in.cy = 0; }, {K::ColumnOutside, F::Ly}},
        {"a short-term column force of 0 under a moment", [](FootingSlabInput& in) { in.shortTerm = true; in.MyShort = 100; }, {K::EccentricityTooLarge, F::N1Short}},
        // N' = 500 on L = 2 m, centred: e'/L reaches 1/2 at M = 500.
        {"e'/L = 1/2", [](FootingSlabInput& in) { in.MxLong = 500; }, {K::EccentricityTooLarge, F::MxLong}},
        {"e'/L = -1/2", [](FootingSlabInput& in) { in.MyLong = -500; }, {K::EccentricityTooLarge, F::MyLong}},
        {"e'/L = 1/2 in the short term", [](FootingSlabInput& in) { in.shortTerm = true; in.N1Short = 400; in.MxShort = 600; }, {K::EccentricityTooLarge, F::MxShort}},
        // Punching shear 0.8·1.8e9 beyond 1e9.
        {"a shear beyond 1e9", [](FootingSlabInput& in) { in.N1Long = 9e8; in.N2 = 9e8; }, {K::TooLarge, F::N1Long}},
        // A runaway with loads in range names the proportion that drives it, never the loads.
        {"D so deep the punching area exceeds the footing's", [](FootingSlabInput& in) { in.D = 1e9; }, {K::TooLarge, F::D}},
        {"D 1e6", [](FootingSlabInput& in) { in.D = 1e6; }, {K::TooLarge, F::D}},
        {"Lx so long the face moment runs away", [](FootingSlabInput& in) { in.Lx = 1e9; }, {K::TooLarge, F::Lx}},
        {"Ly so long the face moment runs away", [](FootingSlabInput& in) { in.Ly = 1e9; }, {K::TooLarge, F::Ly}},
        {"Lx 1e9 with a moment", [](FootingSlabInput& in) { in.Lx = 1e9; in.MxLong = 50; }, {K::TooLarge, F::Lx}},
        {"a footing too small for its punching area", [](FootingSlabInput& in) { in.Lx = in.Ly = 1e-3; in.ax = in.ay = 5e-4; in.cx = in.cy = 2.5e-4; }, {K::Zero, F::Lx}},
        {"a depth that leaves no lever arm", [](FootingSlabInput& in) { in.D = 7.8 + 1e-13; }, {K::NoEffectiveDepth, F::D, F::CoverX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FootingSlabInput in = Example();
        c.edit(in);
        const FootingSlabResult r = ComputeFootingSlab(in);
        EXPECT_EQ(r.fault, c.fault);
    }
}

TEST(IsolatedSlab, FaultMessagesNameTheBoxes) {
    using F = FootingInput;
    using K = FaultKind;
    const struct {
        FootingFault fault;
        const char* message;
    } cases[] = {
        {{K::Zero, F::Lx}, "寸法Lxに0以外の値を入力してください。"},
        {{K::Negative, F::cy}, "寸法cyに負の値は入力できません。"},
        {{K::TooLarge, F::N1Long}, "柱の長期軸力の値が大きすぎます。"},
        {{K::Zero, F::feShort}, "短期許容地耐力度に0以外の値を入力してください。"},
        {{K::Zero, F::Fc}, "コンクリートの設計基準強度に0以外の値を入力してください。"},
        {{K::Negative, F::CoverY}, "鉄筋のかぶり厚（Ｙ方向）に負の値は入力できません。"},
        {{K::ColumnOutside, F::cx}, "柱が基礎からはみ出しています。寸法を見直してください。"},
        {{K::NoAxialForce, F::N1Short}, "柱軸力を見直してください。"},
        {{K::EccentricityTooLarge, F::MyShort}, "荷重の偏心が大きすぎます（e/L≧1/2）。寸法または荷重を見直してください。"},
        {{K::NoEffectiveDepth, F::D, F::CoverX}, "有効せいが0以下になります。寸法D又は鉄筋のかぶり厚（Ｘ方向）を見直してください。"},
        {{K::NoEffectiveDepth, F::CoverY, F::D}, "有効せいが0以下になります。寸法D又は鉄筋のかぶり厚（Ｙ方向）を見直してください。"},
        {{K::NoBar, F::BarY}, "鉄筋の径を選択してください。"},
        {{K::NoGrade, F::Grade}, "鉄筋の種類を選択してください。"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FaultMessage(c.fault), c.message);
}
