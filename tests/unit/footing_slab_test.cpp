// The strip-footing slab: its calculation against hand computations, the faults that stop it, and the
// lines of its sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/strip/footing_slab.h"
#include "checks/strip/footing_slab_sheet.h"
#include "output/sheet.h"
#include "shared/reinforcement.h"

using namespace mv;
using namespace mv::strip;

namespace {

// D13 with a 50 mm cover (dt 56.5), SD295 (ft 19.5), Fc 21; W1 100, W2 50 on 1.5 m2; a 50 cm, D 30 cm.
FootingSlabInput Slab() {
    FootingSlabInput in;
    in.W1 = 100;
    in.W2 = 50;
    in.A = 1.5;
    in.averaging = 0;
    in.a = 50;
    in.D = 30;
    in.dtMm = 56.5;
    in.Aw = 1.267;
    in.phi = 4;
    in.ft = 19.5;
    in.Fc = 21;
    return in;
}

std::string Joined(const SheetLine& l) {
    std::string s;
    for (const std::string& i : l) s += i;
    return s;
}

std::vector<std::string> Joined(const std::vector<SheetLine>& lines) {
    std::vector<std::string> out;
    for (const SheetLine& l : lines) out.push_back(Joined(l));
    return out;
}

}  // namespace

// Each case worked by hand from the formulas: w = ΣW/A, M = wL²/2, Q = wL, d = D − dt/10, j = 7d/8,
// at = 100M/(j·ft), nM = at/Aw, ψ = 1000Q/(100·fa·j), nB = ψ/φ, s = 1000/max(nM, nB).
TEST(FootingSlab, WorkedSlabs) {
    struct Case {
        const char* name;
        FootingSlabInput in;
        double w, M, Q, fa, d, j, at, nM, psi, nB, s;
        const char* caption;
        bool bondGoverns;
    };
    FootingSlabInput moment = Slab();
    moment.a = 100;
    FootingSlabInput averaging = Slab();
    averaging.averaging = 1;
    FootingSlabInput sheet = Slab();
    sheet.W1 = 50, sheet.W2 = 30, sheet.A = 2, sheet.a = 60;
    // "D13,16" (area 1.6265, perimeter 4.5, half diameter 8) with a 40 mm cover, SD345, Fc 30 (fa = 0.9 + 0.8).
    FootingSlabInput mixed = Slab();
    mixed.W1 = 200, mixed.W2 = 120, mixed.A = 2.4, mixed.a = 80, mixed.D = 35;
    mixed.dtMm = 48, mixed.Aw = 1.6265, mixed.phi = 4.5, mixed.ft = 21.5, mixed.Fc = 30;
    const Case cases[] = {
        {"bond governs", Slab(), 100, 12.5, 50, 1.4, 24.35, 21.30625, 3.008627, 2.374607, 16.762352, 4.190588, 238.63, "238", true},
        {"moment governs", moment, 100, 50, 100, 1.4, 24.35, 21.30625, 12.034509, 9.498429, 33.524704, 8.381176, 105.280573, "105", false},
        {"averaging: W1 takes no part", averaging, 33.333333, 4.166667, 16.666667, 1.4, 24.35, 21.30625, 1.002876, 0.791536, 5.587451, 1.396863, 715.89, "715", true},
        {"the sheet's example", sheet, 40, 7.2, 24, 1.4, 24.35, 21.30625, 1.732969, 1.367774, 8.045929, 2.011482, 497.145833, "497", true},
        {"a mixed pair above Fc 22.5", mixed, 133.333333, 42.666667, 106.666667, 1.7, 30.2, 26.425, 7.509919, 4.617227, 23.744597, 5.276577, 189.516797, "189", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FootingSlabResult r = ComputeFootingSlab(c.in);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.w, c.w, 1e-6);
        EXPECT_NEAR(r.M, c.M, 1e-6);
        EXPECT_NEAR(r.Q, c.Q, 1e-6);
        EXPECT_NEAR(r.fa, c.fa, 1e-12);
        EXPECT_NEAR(r.d, c.d, 1e-9);
        EXPECT_NEAR(r.j, c.j, 1e-9);
        EXPECT_NEAR(r.at, c.at, 1e-6);
        EXPECT_NEAR(r.nM, c.nM, 1e-6);
        EXPECT_NEAR(r.psi, c.psi, 1e-6);
        EXPECT_NEAR(r.nB, c.nB, 1e-6);
        EXPECT_EQ(r.n, c.bondGoverns ? r.nB : r.nM);
        EXPECT_NEAR(r.s, c.s, 1e-5);
        EXPECT_EQ(SpacingCaption(r.s), c.caption);
    }
}

// fa = Fc/15 up to 22.5, 0.9 + 2Fc/75 above: both 1.5 at 22.5; 24 gives 1.54.
TEST(FootingSlab, BondStressByConcreteStrength) {
    const struct {
        double Fc, fa, s;
    } cases[] = {{21, 1.4, 238.63}, {22.5, 1.5, 255.675}, {24, 1.54, 262.493}, {15, 1.0, 170.45}};
    for (const auto& c : cases) {
        FootingSlabInput in = Slab();
        in.Fc = c.Fc;
        const FootingSlabResult r = ComputeFootingSlab(in);
        ASSERT_TRUE(r.ok()) << c.Fc;
        EXPECT_NEAR(r.fa, c.fa, 1e-12) << c.Fc;
        EXPECT_NEAR(r.s, c.s, 1e-6) << c.Fc;
    }
}

// The shown spacing is rounded down, never to the nearest.
TEST(FootingSlab, ShownSpacingIsRoundedDown) {
    EXPECT_EQ(SpacingCaption(238.63), "238");
    EXPECT_EQ(SpacingCaption(238.99), "238");
    EXPECT_EQ(SpacingCaption(497.15), "497");
    EXPECT_EQ(SpacingCaption(143.7), "143");
}

// Every input that leaves a divisor at zero, or a result without meaning, stops the calculation with the
// quantity to correct; nothing infinite, negative or runaway comes out.
TEST(FootingSlab, FaultsStopTheCalculation) {
    using F = FootingSlabFault;
    const struct {
        const char* name;
        void (*change)(FootingSlabInput&);
        F fault;
    } cases[] = {
        {"area 0", [](FootingSlabInput& i) { i.A = 0; }, F::ZeroArea},
        {"no load", [](FootingSlabInput& i) { i.W1 = 0, i.W2 = 0; }, F::NoLoad},
        {"averaging without a building load", [](FootingSlabInput& i) { i.averaging = 1, i.W2 = 0; }, F::NoLoad},
        {"length 0", [](FootingSlabInput& i) { i.a = 0; }, F::ZeroLength},
        {"Fc 0", [](FootingSlabInput& i) { i.Fc = 0; }, F::ZeroStrength},
        {"d exactly 0", [](FootingSlabInput& i) { i.D = 5.65; }, F::NoEffectiveDepth},
        {"d below 0", [](FootingSlabInput& i) { i.D = 3; }, F::NoEffectiveDepth},
        // The cover, not the slab, is out of the ordinary: it is the one named.
        {"a cover of 10^9 mm under a slab of 30 cm", [](FootingSlabInput& i) { i.dtMm = 1e9 + 6.5; }, F::CoverTooDeep},
        {"a cover of 30 cm in a slab of 30 cm", [](FootingSlabInput& i) { i.dtMm = 306.5; }, F::CoverTooDeep},
        {"no grade", [](FootingSlabInput& i) { i.ft = 0; }, F::ZeroSteelStress},
        {"no bar", [](FootingSlabInput& i) { i.Aw = 0, i.phi = 0; }, F::ZeroBar},
        {"a stored mode other than 0 or 1", [](FootingSlabInput& i) { i.averaging = 2; }, F::NoMode},
        {"a negative area", [](FootingSlabInput& i) { i.A = -1.5; }, F::NotUsable},
        {"a negative load", [](FootingSlabInput& i) { i.W1 = -100; }, F::NotUsable},
        {"a runaway length", [](FootingSlabInput& i) { i.a = 1e300; }, F::NotUsable},
        {"an area so small it would print as 0.00", [](FootingSlabInput& i) { i.A = 1e-9; }, F::ZeroArea},
        {"an area of 0.004 m2 prints as 0.00", [](FootingSlabInput& i) { i.A = 0.004; }, F::ZeroArea},
        {"a length of 3 mm prints as 0.00 m", [](FootingSlabInput& i) { i.a = 0.3; }, F::ZeroLength},
        {"loads that would both print as 0.00", [](FootingSlabInput& i) { i.W1 = 0.004, i.W2 = 0.004; }, F::NoLoad},
        {"a building load that would print as 0.00", [](FootingSlabInput& i) { i.averaging = 1, i.W2 = 0.004; }, F::NoLoad},
        {"a length whose moment runs away", [](FootingSlabInput& i) { i.a = 1e9; }, F::MomentTooLarge},
        {"a depth so small the steel runs away", [](FootingSlabInput& i) { i.D = 5.65 + 1e-12; }, F::DepthTooSmall},
        // The same for a cover a hair short of an ordinary slab's thickness: the cover is named.
        {"a cover so deep the steel runs away", [](FootingSlabInput& i) { i.dtMm = 300 - 1e-8; }, F::CoverLeavesTooLittle},
        {"loads so small the spacing runs away", [](FootingSlabInput& i) { i.W1 = 1e-12, i.W2 = 0; }, F::NoLoad},
        // A runaway result names the input that drives it there, never one holding an ordinary value.
        {"an area so large the spacing runs away", [](FootingSlabInput& i) { i.A = 1e9; }, F::AreaTooLarge},
        {"a slab so thick the spacing runs away", [](FootingSlabInput& i) { i.D = 1e9; }, F::SlabTooThick},
        {"a length so short the spacing runs away", [](FootingSlabInput& i) { i.a = 1e-300; }, F::ZeroLength},
        {"an Fc so small the bond runs away", [](FootingSlabInput& i) { i.Fc = 1e-300; }, F::ZeroStrength},
        {"loads so large the pressure runs away", [](FootingSlabInput& i) { i.W1 = 1e9, i.W2 = 1e9; }, F::LoadTooLarge},
        {"a building load so large the moment runs away", [](FootingSlabInput& i) { i.averaging = 1, i.W2 = 1e9, i.a = 500; }, F::LoadTooLarge},
        // A spacing that would show as 0 mm is laid to the input that drives it there.
        {"a column load of 10^9: the spacing shows as 0", [](FootingSlabInput& i) { i.W1 = 1e9; }, F::LoadTooLarge},
        {"a floor load of 10^9: the spacing shows as 0", [](FootingSlabInput& i) { i.W2 = 1e9; }, F::LoadTooLarge},
        {"a building load of 10^9: the spacing shows as 0", [](FootingSlabInput& i) { i.averaging = 1, i.W2 = 1e9; }, F::LoadTooLarge},
        {"an Fc of 0.01: the bond's spacing shows as 0", [](FootingSlabInput& i) { i.Fc = 0.01; }, F::ZeroStrength},
        {"an area so large the pressure underflows", [](FootingSlabInput& i) { i.W1 = 1e-300, i.W2 = 0, i.A = 1e9; }, F::NoLoad},
    };
    for (const auto& c : cases) {
        FootingSlabInput in = Slab();
        c.change(in);
        EXPECT_EQ(ComputeFootingSlab(in).fault, c.fault) << c.name;
    }
    // In averaging mode the column loads take no part, whatever they hold.
    FootingSlabInput in = Slab();
    in.averaging = 1;
    in.W1 = -1e300;
    EXPECT_TRUE(ComputeFootingSlab(in).ok());
}

// The sheet's example: W1 50, W2 30, A 2, a 60, D 30, dt 56.5, ft 19.5, Fc 21, D13, r1 150.
TEST(FootingSlabSheet, TheFourteenLinesOfOneSlab) {
    FootingSlabInput in = Slab();
    in.W1 = 50, in.W2 = 30, in.A = 2, in.a = 60;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    FootingSlabSheetRecord rec{"FS1", 50, 30, 2, 0, 60, 30, 150, "D13", 19.5};
    const std::string indent = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 ";
    const std::vector<std::string> want = {
        "",
        "             \u3000\u3000◇ FS1",
        "",
        indent + "W={(50.00＋30.00)/2.00}×1.0=40.00kN/m",
        indent + "M=W\uFF65L^2/2=(40.00×0.60^2)/2=7.2000kNm",
        indent + "Q=W\uFF65L=40.00×0.60=24.00kN",
        "",
        indent + "D=30.00cm    d=24.35cm    j=21.31cm",
        "",
        indent + "at=M/(ft\uFF65j)=720.00/(19.50×21.31)=1.73cm2",
        indent + "\u03C6=Q/(fa\uFF65j)=24.00/(0.14×21.31)=8.05cm",
        "",
        "                   配筋 D13-497@  -----> ∴ D13-150@  とする",
        "                  ───────────────────────",
    };
    EXPECT_EQ(Joined(FootingSlabSheetLines(rec, &r)), want);
    EXPECT_EQ(std::string(kPreviewHeading), "              (２) 配筋の検討");
    EXPECT_EQ(std::string(kPrintAllHeading), "               (２)配筋の検討");
}

// The averaging mode prints the short W line without W1; a mode other than 0 or 1 keeps the line with
// no formula, so the sheet keeps its layout; fa is
// printed in kN/cm2 (Fc 24: 1.54 N/mm2, 0.15).
TEST(FootingSlabSheet, TheWLineAndFaByMode) {
    FootingSlabInput in = Slab();
    in.averaging = 1;
    in.Fc = 24;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    FootingSlabSheetRecord rec{"F2", 100, 50, 1.5, 1, 50, 30, 700, "D13", 19.5};
    const auto lines = Joined(FootingSlabSheetLines(rec, &r));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[3], "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 W=(50.00/1.50)×1.0=33.33kN/m");
    EXPECT_NE(lines[10].find("/(0.15×21.31)="), std::string::npos) << lines[10];
    EXPECT_EQ(lines[12], "                   配筋 D13-787@  -----> ∴ D13-700@  とする");

    rec.averaging = 2;
    const auto noMode = Joined(FootingSlabSheetLines(rec, nullptr));
    ASSERT_EQ(noMode.size(), 14u);
    EXPECT_EQ(noMode[3], "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 W=―kN/m");
}

// The sheet's spacing before the arrow is the one the window shows. W1 100, W2 40 on 1 m2, ａ 60, D 30,
// Fc 18 (fa 1.2), D16 (1.986 cm2, φ 5) with a 60 mm cover (dt 68), SD295: w 140, M 25.2, Q 84,
// d 23.2, j 20.3, at 6.3660, nM 3.2054, ψ 34.4828, nB 6.8966 governs, s = 1000/nB = 145 mm exactly,
// which lands a hair below 145 in binary.
TEST(FootingSlabSheet, TheSpacingIsTheOneTheWindowShows) {
    FootingSlabInput in = Slab();
    in.W1 = 100, in.W2 = 40, in.A = 1, in.a = 60, in.D = 30, in.Fc = 18;
    in.dtMm = 68, in.Aw = 1.986, in.phi = 5;
    const FootingSlabResult r = ComputeFootingSlab(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.s, 145, 1e-9);
    EXPECT_EQ(SpacingCaption(r.s), "145");
    FootingSlabSheetRecord rec{"F4", 100, 40, 1, 0, 60, 30, 145, "D16", 19.5};
    EXPECT_EQ(Joined(FootingSlabSheetLines(rec, &r))[12], "                   配筋 D16-145@  -----> ∴ D16-145@  とする");
    // A stored design spacing that would print as 0 places no bar: nothing is concluded from it.
    for (double stored : {1e-300, 0.4, 0.0}) {
        rec.r1 = stored;
        EXPECT_EQ(Joined(FootingSlabSheetLines(rec, &r))[12], "                   配筋 D16-―@") << stored;
    }
}

// A stored slab that cannot be computed prints "―" in every recalculated cell, and its stored values as
// they are unless they are runaway numbers.
TEST(FootingSlabSheet, ASlabThatCannotBeComputedPrintsDashes) {
    FootingSlabSheetRecord rec{"F3", 100, 50, 0, 0, 50, 30, 1e300, "D13", 19.5};
    const auto lines = Joined(FootingSlabSheetLines(rec, nullptr));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[3], "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 W={(100.00＋50.00)/0.00}×1.0=―kN/m");
    EXPECT_EQ(lines[4], "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 M=W\uFF65L^2/2=(―×0.50^2)/2=―kNm");
    EXPECT_EQ(lines[7], "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 D=30.00cm    d=―cm    j=―cm");
    // No spacing was computed, so nothing is concluded from it.
    EXPECT_EQ(lines[12], "                   配筋 D13-―@");
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
}

TEST(FootingSlabSheet, TheLegend) {
    const auto lines = Joined(FootingSlabLegendLines(21.5));
    const std::vector<std::string> want = {
        "",
        "",
        "                  ｗ=(固定荷重(基礎自重を除く)＋積載荷重)/基礎スラブ面積(kN/㎡)",
        "",
        "                 固定端部 M=ｗ\uFF65L^2/2",
        "",
        "                 鉄筋の長期許容応力度ft = 21.5kN/c㎡",
        "                 基礎スラブ１m幅の鉄筋の必要断面積 ａt=M/ft\uFF65j(c㎡/m)  j=(7/8)\uFF65d(cm)",
        "                 必要鉄筋間隔 ｓ={100/(ａt/Aw)}\uFF6510(mm)  Aw:使用鉄筋の断面積(c㎡)",
    };
    EXPECT_EQ(lines, want);
    EXPECT_EQ(Joined(FootingSlabLegendLines(NAN))[6], "                 鉄筋の長期許容応力度ft = ―kN/c㎡");
}

TEST(SheetNumber, RunawayValuesPrintADash) {
    EXPECT_EQ(SheetNumber(2.675, "0.00"), "2.68");
    EXPECT_EQ(SheetNumber(1e9, "0"), "1000000000");
    EXPECT_EQ(SheetNumber(1.0000001e9, "0"), "―");
    EXPECT_EQ(SheetNumber(INFINITY, "0.00"), "―");
    EXPECT_EQ(SheetNumber(NAN, "0.00"), "―");
}
