#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/beam_calc/beam_rebar.h"
#include "platform/numbers.h"

namespace mv::beam {
namespace {

// List positions of the bar catalogue, as the window's lists hold them.
constexpr int D10 = 0, D13 = 1, D16 = 2, D19 = 3, D22 = 4, D25 = 5, D29 = 6;
constexpr int SD295A = 0, SD345 = 1, SD390 = 2;

TEST(BeamBars, WindowSectionTakesTheCatalogueAndTheGradeWithItsThickBarRule) {
    const MemberForces none;
    SectionInput s = WindowSection(30, 60, {D25, D29, D25}, 50, SD345, none, none);
    EXPECT_DOUBLE_EQ(s.ftLong, 19.5);  // a D29 lowers SD345's long-term value
    EXPECT_DOUBLE_EQ(s.ftShort, 34.5);
    EXPECT_DOUBLE_EQ(s.bars[kMid].area, 6.42);
    EXPECT_DOUBLE_EQ(s.bars[kMid].perimeter, 9);
    EXPECT_DOUBLE_EQ(s.bars[kMid].dt, 64.5);
    s = WindowSection(30, 60, {D25, D25, D25}, 50, SD390, none, none);
    EXPECT_DOUBLE_EQ(s.ftLong, 21.5);
    EXPECT_DOUBLE_EQ(s.ftShort, 39);
    s = WindowSection(30, 60, {10, 10, 10}, 40, SD295A, none, none);
    EXPECT_DOUBLE_EQ(s.ftLong, 19.5);
    EXPECT_DOUBLE_EQ(s.ftShort, 29.5);
    s = WindowSection(30, 60, {D13, -1, D13}, 40, -1, none, none);
    EXPECT_FALSE(s.bars[kMid].valid);
    EXPECT_EQ(s.ftLong, 0);
}

// One beam worked by hand: B 30, D 60, cover 50, D19 everywhere (dt 59.5 mm), SD295A.
TEST(BeamBars, WorkedBeam) {
    const MemberForces longTerm{40, 60, -35, 0, 0}, shortTerm{70, 85, 20, 0, 0};
    const BarsResult r = ComputeBars(WindowSection(30, 60, {D19, D19, D19}, 50, SD295A, longTerm, shortTerm));
    ASSERT_TRUE(r.ok());
    const double d = 60 - 5.95, j = d * 7 / 8;
    for (const PositionResult& p : r.pos) {
        EXPECT_DOUBLE_EQ(p.d, d);
        EXPECT_DOUBLE_EQ(p.j, j);
    }
    // Left: 1.5 × 40 = 60 < 70, the short term with 29.5.
    EXPECT_FALSE(r.pos[kLeft].longTermGoverns);
    EXPECT_DOUBLE_EQ(r.pos[kLeft].designMoment, 70);
    EXPECT_NEAR(r.pos[kLeft].at, 7000 / (j * 29.5), 1e-12);
    // Right: 1.5 × 60 = 90 ≥ 85, the long term with 19.5.
    EXPECT_TRUE(r.pos[kRight].longTermGoverns);
    EXPECT_NEAR(r.pos[kRight].at, 6000 / (j * 19.5), 1e-12);
    // Centre: |1.5 × −35| = 52.5 ≥ 20, the long term as a magnitude.
    EXPECT_TRUE(r.pos[kMid].longTermGoverns);
    EXPECT_DOUBLE_EQ(r.pos[kMid].designMoment, 35);
    EXPECT_NEAR(r.pos[kMid].n, 3500 / (j * 19.5) / 2.87, 1e-12);
    const auto shown = RequiredCountCaptions(r);
    EXPECT_EQ(shown[kLeft], Format(7000 / (j * 29.5) / 2.87, "0.00"));
    EXPECT_EQ(shown[kLeft], "1.75");
    EXPECT_EQ(shown[kMid], "1.32");
    EXPECT_EQ(shown[kRight], "2.27");
}

// A tie of 1.5 × the long-term moment with the short-term one takes the long term, also where binary
// arithmetic puts 1.5 × 0.7 a hair below 1.05.
TEST(BeamBars, TieOfTheTermsKeepsTheLongTerm) {
    const struct {
        double longM, shortM;
        bool longGoverns;
    } cases[] = {{10, 15, true}, {0.7, 1.05, true}, {10, 15.0001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longM);
        const MemberForces l{c.longM, c.longM, c.longM, 0, 0}, s{c.shortM, c.shortM, c.shortM, 0, 0};
        const BarsResult r = ComputeBars(WindowSection(30, 60, {D16, D16, D16}, 40, SD345, l, s));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.pos[kLeft].longTermGoverns, c.longGoverns);
        EXPECT_EQ(r.pos[kRight].longTermGoverns, c.longGoverns);
        EXPECT_DOUBLE_EQ(r.pos[kLeft].ft, c.longGoverns ? 21.5 : 34.5);
    }
    // The centre compares magnitudes: a negative centre moment gives a positive steel area. The ends keep
    // their signs: 1.5 × −10 is below 12.
    const BarsResult r = ComputeBars(WindowSection(30, 60, {D16, D16, D16}, 40, SD345, {-10, 0, -8, 0, 0}, {12, 0, -20, 0, 0}));
    EXPECT_FALSE(r.pos[kMid].longTermGoverns);
    EXPECT_DOUBLE_EQ(r.pos[kMid].designMoment, 20);
    EXPECT_GT(r.pos[kMid].at, 0);
    EXPECT_FALSE(r.pos[kLeft].longTermGoverns);
    EXPECT_DOUBLE_EQ(r.pos[kLeft].designMoment, 12);
    const BarsResult magnitudes = ComputeBars(WindowSection(30, 60, {D16, D16, D16}, 40, SD345, {0, 0, -10, 0, 0}, {0, 0, 12, 0, 0}));
    EXPECT_TRUE(magnitudes.pos[kMid].longTermGoverns);
    EXPECT_DOUBLE_EQ(magnitudes.pos[kMid].designMoment, 10);
}

TEST(BeamBars, Refusals) {
    const MemberForces f{40, 40, 40, 0, 0};
    const struct {
        const char* what;
        SectionInput in;
        BeamProblem problem;
        BeamInput input;
        const char* message;
    } cases[] = {
        {"no centre bar", WindowSection(30, 60, {D13, -1, D13}, 40, SD295A, f, f), BeamProblem::NoChoice, BeamInput::BarMid, "鉄筋の種類を選択してください。"},
        {"no grade", WindowSection(30, 60, {D13, D13, D13}, 40, -1, f, f), BeamProblem::NoChoice, BeamInput::Grade, "使用する鉄筋の種類を選択してください。"},
        // No effective depth: the depth or the cover, whichever is further from an ordinary section.
        {"a beam 5 cm deep under an ordinary cover", WindowSection(30, 5, {D13, D13, D13}, 45, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Depth, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"d exactly 0", WindowSection(30, 5.65, {D19, D19, D13}, 47, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Depth, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"a beam 1 cm deep under a 70 mm cover", WindowSection(30, 1, {D13, D13, D13}, 70, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Depth, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"a cover of 600 mm in a beam 60 cm deep", WindowSection(30, 60, {D19, D19, D19}, 600, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Cover, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"a cover of 300 mm in a beam 30 cm deep", WindowSection(30, 30, {D13, D13, D13}, 300, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Cover, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"zero depth", WindowSection(30, 0, {D13, D13, D13}, 40, SD295A, f, f), BeamProblem::Zero, BeamInput::Depth, "梁のせいＤに0以外の値を入力してください。"},
        // An effective depth or lever arm that the sheet would print as 0.000 cm is none: refused as d ≤ 0 is,
        // on the box that is off, never computed into a count of millions.
        {"d printing as 0 under a cover of 590.4999 mm in a beam 60 cm deep", WindowSection(30, 60, {D19, D19, D19}, 590.4999, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Cover, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"d printing as 0 in a beam 4.0001 cm deep under a 35 mm cover", WindowSection(30, 4.0001, {D10, D10, D10}, 35, SD295A, {1e9, 0, 0, 0, 0}, {}), BeamProblem::NoEffectiveDepth, BeamInput::Depth, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"d printing as 0 at the centre only", WindowSection(30, 60, {D13, D19, D13}, 590.49999999, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Cover, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"d printing as 0.001 but j as 0.000", WindowSection(30, 60, {D19, D19, D19}, 590.4944, SD295A, f, f), BeamProblem::NoEffectiveDepth, BeamInput::Cover, "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        // A count that runs away names the depth and the cover: the focus goes to the one that is off, by the
        // same rule.
        {"a count running away in a beam 4.01 cm deep under a 35 mm cover", WindowSection(30, 4.01, {D10, D10, D10}, 35, SD295A, {1e9, 0, 0, 0, 0}, {}), BeamProblem::NoResult, BeamInput::Depth, "計算結果の値が大きすぎます。梁のせい又は鉄筋のかぶり厚を見直してください。"},
        {"a count running away in a beam 60 cm deep under a cover of 590.4 mm", WindowSection(30, 60, {D19, D19, D19}, 590.4, SD295A, {1e8, 0, 0, 0, 0}, {}), BeamProblem::NoResult, BeamInput::Cover, "計算結果の値が大きすぎます。梁のせい又は鉄筋のかぶり厚を見直してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BarsResult r = ComputeBars(c.in);
        EXPECT_EQ(r.fault.problem, c.problem);
        EXPECT_EQ(r.fault.input, c.input);
        EXPECT_EQ(r.fault.message(), c.message);
    }
    SectionInput zeroArea = WindowSection(30, 60, {D13, D13, D13}, 40, SD295A, f, f);
    zeroArea.bars[kRight].area = 0;
    EXPECT_EQ(ComputeBars(zeroArea).fault.input, BeamInput::BarRight);
    EXPECT_EQ(CheckCover(-5).message(), "鉄筋かぶり厚に負の値は入力できません。");
    EXPECT_EQ(CheckCover(5e9).problem, BeamProblem::TooLarge);
    EXPECT_TRUE(CheckCover(0).ok());
}

// A design count passes against the count required, unrounded; one that prints as 0 to two decimals is none.
TEST(BeamBars, DesignCountAgainstTheRequiredCount) {
    const struct {
        double design, required;
        bool passes;
    } cases[] = {
        {2, 1.9, true},     {1.587, 1.5871, false}, {1.5871, 1.5871, true}, {0, 0.39, false}, {0.4, 0.39, true},
        {0.3, 0.24, true},  {0.6, 0.39, true},      {0, 0, true},            {0.4, 0, true},   {1, 0.4, true},
        {0.004, 0.003, false}, {0.004, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.design << " against " << c.required);
        EXPECT_EQ(CountMeetsRequired(c.design, c.required), c.passes);
        EXPECT_EQ(CheckBondInputs(21, {c.design, 5, 5}, {c.required, 1, 1}).ok(), c.passes);
        EXPECT_EQ(CheckBondInputs(21, {5, 5, c.design}, {1, 1, c.required}).ok(), c.passes);
    }
}

TEST(BeamBond, AllowableStressesFromFc) {
    const struct {
        double Fc, faLong, faShort;
    } cases[] = {{22.5, 1.5, 3.0}, {30, 1.7, 3.4}, {18, 1.2, 2.4}, {24, 0.9 + 0.64, 2 * 1.54}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fc);
        const BondResult r = ComputeBond({c.Fc, 40, 40, {}, {}, 4, 4, 3, 3});
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.faLong, c.faLong, 1e-12);
        EXPECT_NEAR(r.faShort, c.faShort, 1e-12);
    }
}

TEST(BeamBond, RequiredAgainstProvidedPerimeter) {
    // ψ = 1000·Q/(j·100·fa): Q 36 kN, j 20 cm, fa 1.5 (Fc 22.5) need 12 cm: three D13 (4 cm) exactly.
    BondInput in{22.5, 20, 20, {0, 0, 0, 36, 36}, {0, 0, 0, 0, 0}, 4, 4, 3, 2.99};
    BondResult r = ComputeBond(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.A.required, 12, 1e-12);
    EXPECT_DOUBLE_EQ(r.A.provided, 12);
    EXPECT_TRUE(r.A.ok);
    EXPECT_FALSE(r.B.ok);
    EXPECT_STREQ(VerdictCaption(r.A.ok), "O.K");
    EXPECT_STREQ(VerdictCaption(r.B.ok), "NG");
    // 2 × the long-term shear equal to the short-term one keeps the long term; above it, the short term
    // with twice the bond stress.
    in.shortTerm = {0, 0, 0, 72, 72.5};
    r = ComputeBond(in);
    EXPECT_TRUE(r.A.longTermGoverns);
    EXPECT_DOUBLE_EQ(r.A.designShear, 36);
    EXPECT_FALSE(r.B.longTermGoverns);
    EXPECT_DOUBLE_EQ(r.B.designShear, 72.5);
    EXPECT_DOUBLE_EQ(r.B.fa, 3.0);
    EXPECT_NEAR(r.B.required, 1000 * 72.5 / (20 * 100 * 3.0), 1e-12);
}

TEST(BeamBond, CommandChecks) {
    const std::array<double, 3> required{2.5, 3.0000001, 1.2};
    const struct {
        const char* what;
        double Fc;
        std::array<double, 3> design;
        BeamProblem problem;
        BeamInput input;
        const char* message;
    } cases[] = {
        {"zero Fc", 0, {3, 4, 2}, BeamProblem::Zero, BeamInput::ConcreteStrength, "コンクリートの設計基準強度に0以外の値を入力してください。"},
        // An Fc whose allowable stresses would print as 0.00 kN/cm2 judges nothing: refused as 0 is.
        {"Fc of 1e-300", 1e-300, {3, 4, 2}, BeamProblem::Zero, BeamInput::ConcreteStrength, "コンクリートの設計基準強度に0以外の値を入力してください。"},
        {"Fc of 1", 1, {3, 4, 2}, BeamProblem::Zero, BeamInput::ConcreteStrength, "コンクリートの設計基準強度に0以外の値を入力してください。"},
        {"negative Fc", -21, {3, 4, 2}, BeamProblem::Negative, BeamInput::ConcreteStrength, "コンクリートの設計基準強度に負の値は入力できません。"},
        {"huge Fc", 2e9, {3, 4, 2}, BeamProblem::TooLarge, BeamInput::ConcreteStrength, "コンクリートの設計基準強度の値が大きすぎます。"},
        {"negative centre count", 21, {3, -4, 2}, BeamProblem::Negative, BeamInput::BarCountMid, "中央の設計本数に負の値は入力できません。"},
        {"huge right count", 21, {3, 4, 3e9}, BeamProblem::TooLarge, BeamInput::BarCountRight, "右端の設計本数の値が大きすぎます。"},
        {"left below", 21, {2, 4, 2}, BeamProblem::TooFewBars, BeamInput::BarCountLeft, "鉄筋の間隔を計算値よりも大きくしてください。"},
        // 3.0000001 shows as "3.00", but three bars are still fewer than required.
        {"centre below its unrounded count", 21, {3, 3, 2}, BeamProblem::TooFewBars, BeamInput::BarCountMid, "鉄筋の間隔を計算値よりも大きくしてください。"},
        {"right below", 21, {3, 4, 1}, BeamProblem::TooFewBars, BeamInput::BarCountRight, "鉄筋の間隔を計算値よりも大きくしてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BeamFault f = CheckBondInputs(c.Fc, c.design, required);
        EXPECT_EQ(f.problem, c.problem);
        EXPECT_EQ(f.input, c.input);
        EXPECT_EQ(f.message(), c.message);
    }
    // Equal counts pass, also where the required count is a decimal product.
    EXPECT_TRUE(CheckBondInputs(21, {2.5, 3.0000001, 1.2}, required).ok());
    EXPECT_TRUE(CheckBondInputs(2, {2.5, 3.0000001, 1.2}, required).ok());
    EXPECT_TRUE(CheckBondInputs(21, {3.3, 3.3, 3.3}, {1.1 * 3, 1.1 * 3, 1.1 * 3}).ok());
}

TEST(BeamBond, Refusals) {
    EXPECT_EQ(ComputeBond({0, 40, 40, {}, {}, 4, 4, 3, 3}).fault.input, BeamInput::ConcreteStrength);
    EXPECT_EQ(ComputeBond({21, 0, 40, {}, {}, 4, 4, 3, 3}).fault.problem, BeamProblem::NoEffectiveDepth);
    EXPECT_EQ(ComputeBond({1e-300, 40, 40, {}, {}, 4, 4, 3, 3}).fault.problem, BeamProblem::Zero);
    const BondResult runaway = ComputeBond({21, 1e-6, 1e-6, {0, 0, 0, 1e6, 1e6}, {}, 4, 4, 3, 3});
    EXPECT_EQ(runaway.fault.problem, BeamProblem::NoResult);
    EXPECT_EQ(runaway.fault.message(),
              "計算結果の値が大きすぎます。コンクリートの設計基準強度又は鉄筋のかぶり厚を見直してください。");
}

TEST(BeamShear, CapacitiesAndVerdicts) {
    const struct {
        double Fc, fsLong, fsShort;
    } stresses[] = {{21, 0.7, 1.05}, {24, 0.73, 1.095}, {18, 0.6, 0.9}};
    for (const auto& c : stresses) {
        const ShearResult r = ComputeShear({c.Fc, 30, 40, 40, {}, {}});
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.fsLong, c.fsLong, 1e-12);
        EXPECT_NEAR(r.fsShort, c.fsShort, 1e-12);
    }
    // fs·B·j with Fc 21: 0.7 N/mm2 × 30 cm × 40 cm × 0.1 = 84 kN long, 126 kN short.
    ShearResult r = ComputeShear({21, 30, 40, 50, {0, 0, 0, 84, 84}, {0, 0, 0, 126, 160}});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.A.capacityLong, 84, 1e-12);
    EXPECT_NEAR(r.A.capacityShort, 126, 1e-12);
    EXPECT_NEAR(r.B.capacityLong, 105, 1e-12);
    EXPECT_TRUE(r.A.ok);   // equal to both capacities
    EXPECT_FALSE(r.B.ok);  // the short term above its capacity, the long term within
    r = ComputeShear({21, 30, 40, 40, {0, 0, 0, 84.01, 0}, {}});
    EXPECT_FALSE(r.A.ok);
    EXPECT_TRUE(r.B.ok);
    // Without the short-term check the short-term shears are 0 and only the long term can fail.
    r = ComputeShear({21, 30, 40, 40, {0, 0, 0, 80, 80}, {}});
    EXPECT_TRUE(r.A.ok && r.B.ok);
    EXPECT_EQ(ComputeShear({21, 0, 40, 40, {}, {}}).fault.message(), "梁の巾Ｂに0以外の値を入力してください。");
    // A width or an Fc that would print as 0 judges no capacity of 0: refused as 0 is.
    EXPECT_EQ(ComputeShear({21, 1e-300, 40, 40, {}, {}}).fault.message(), "梁の巾Ｂに0以外の値を入力してください。");
    EXPECT_EQ(ComputeShear({1e-300, 30, 40, 40, {}, {}}).fault.message(), "コンクリートの設計基準強度に0以外の値を入力してください。");
    EXPECT_EQ(ComputeStirrupSpacing(0.71, StirrupArrangement::Single, 1e-300).fault.message(), "梁の巾Ｂに0以外の値を入力してください。");
    EXPECT_EQ(ComputeShear({0, 30, 40, 40, {}, {}}).fault.input, BeamInput::ConcreteStrength);
    EXPECT_EQ(ComputeShear({21, 30, -1, 40, {}, {}}).fault.problem, BeamProblem::NoEffectiveDepth);
}

TEST(BeamShear, ARunawayCapacityNamesTheBoxThatDrivesIt) {
    // fs·B·j beyond 10^9 kN: the depth (through j), the width or Fc, never a box holding a sound value.
    const struct {
        const char* what;
        double Fc, B, j;
        BeamInput input;
        const char* message;
    } cases[] = {
        {"depth 10^9", 21, 30, 0.875 * (1e9 - 8.5), BeamInput::Depth, "梁のせいＤの値が大きすぎます。"},
        {"Fc 10^9", 1e9, 30, 45.5, BeamInput::ConcreteStrength, "コンクリートの設計基準強度の値が大きすぎます。"},
        {"width 10^9", 21, 1e9, 45.5, BeamInput::Width, "梁の巾Ｂの値が大きすぎます。"},
        {"depth and width large, the depth larger", 21, 1e5, 8.75e5, BeamInput::Depth, "梁のせいＤの値が大きすぎます。"},
        {"depth and width large, the width larger", 21, 1e6, 8.75e4, BeamInput::Width, "梁の巾Ｂの値が大きすぎます。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShearResult r = ComputeShear({c.Fc, c.B, c.j, c.j, {}, {}});
        EXPECT_EQ(r.fault.problem, BeamProblem::TooLarge);
        EXPECT_EQ(r.fault.input, c.input);
        EXPECT_EQ(r.fault.message(), c.message);
    }
    // Sound values beside one another stay sound.
    EXPECT_TRUE(ComputeShear({21, 30, 45.5, 45.5, {}, {}}).ok());
}

TEST(BeamStirrups, SpacingInCmShownInMm) {
    // pw 0.2 %: 0.71 / (0.002 × 30) = 11.8333 cm, shown 118.33 mm; double stirrups twice that.
    StirrupResult r = ComputeStirrupSpacing(0.71, StirrupArrangement::Single, 30);
    ASSERT_TRUE(r.ok() && r.computed);
    EXPECT_NEAR(r.spacingCm, 0.71 / 0.06, 1e-12);
    EXPECT_EQ(StirrupSpacingCaption(r.spacingCm), "118.33");
    r = ComputeStirrupSpacing(1.27, StirrupArrangement::Double, 40);
    EXPECT_EQ(StirrupSpacingCaption(r.spacingCm), "317.50");
    r = ComputeStirrupSpacing(1.27, StirrupArrangement::None, 40);
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(ComputeStirrupSpacing(0.71, StirrupArrangement::Single, 0).fault.input, BeamInput::Width);
    // A width so small that the spacing runs away is no width: the message says so, not "too large".
    EXPECT_EQ(ComputeStirrupSpacing(0.71, StirrupArrangement::Single, 1e-300).fault.message(), "梁の巾Ｂに0以外の値を入力してください。");
    EXPECT_EQ(ComputeStirrupSpacing(0.71, StirrupArrangement::Single, -30).fault.problem, BeamProblem::Negative);
    EXPECT_EQ(ComputeStirrupSpacing(0, StirrupArrangement::Double, 30).fault.message(), "鉄筋の種類を選択してください。");
}

TEST(BeamStirrups, DesignSpacing) {
    // Against the required spacing in cm: equal passes; a required spacing not shown passes nothing.
    const struct {
        double designMm, requiredCm;
        bool within;
    } cases[] = {{118.33, 11.833, true}, {118.34, 11.833, false}, {200, 3.62869e100, false},
                 {200, std::nan(""), false}, {200, 2e9, false}, {200, 1e9, true}};
    for (const auto& c : cases)
        EXPECT_EQ(StirrupSpacingWithin(c.designMm, c.requiredCm), c.within) << c.designMm << " against " << c.requiredCm;
    EXPECT_TRUE(CheckDesignStirrupSpacing(100).ok());
    EXPECT_EQ(CheckDesignStirrupSpacing(0).message(), "スタラップの設計間隔に0以外の値を入力してください。");
    EXPECT_EQ(CheckDesignStirrupSpacing(-100).message(), "スタラップの設計間隔に負の値は入力できません。");
    EXPECT_EQ(CheckDesignStirrupSpacing(2e9).problem, BeamProblem::TooLarge);
    // The design spacing may not exceed the unrounded required one.
    EXPECT_TRUE(StirrupSpacingWithin(118.33, 0.71 / 0.06));
    EXPECT_FALSE(StirrupSpacingWithin(118.34, 0.71 / 0.06));
    EXPECT_TRUE(StirrupSpacingWithin(317.5, 1.27 * 2 / 0.08));
}

}  // namespace
}  // namespace mv::beam
