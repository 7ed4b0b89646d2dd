#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "checks/mat_slab/slab_calc.h"
#include "checks/mat_slab/slab_sheet.h"
#include "shared/judgement.h"

using namespace mv;
using namespace mv::slab;

namespace {

// D13 with a 70 mm cover at every position, SD295A.
SlabInput Slab(int condition, double WL, double WS, bool shortTerm, double Lx, double Ly, double t) {
    SlabInput in;
    in.WL = WL;
    in.WS = WS;
    in.condition = condition;
    in.shortTerm = shortTerm;
    in.Lx = Lx;
    in.Ly = Ly;
    in.t = t;
    for (auto& b : in.bars) b = PositionBar{true, 70 + 6.5, 1.267};
    in.ftLong = 19.5;
    in.ftShort = 29.5;
    return in;
}

std::vector<std::string> Captions(const SlabResult& r) {
    std::vector<std::string> out;
    for (const auto& p : r.pos) out.push_back(p.reinforced ? SpacingCaption(p.s) : "");
    return out;
}

}  // namespace

TEST(SlabCalc, WorkedExampleLongTermGoverns) {
    const SlabResult r = ComputeSlab(Slab(1, 1000, 300, true, 400, 500, 30));
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.w, 50, 1e-9);
    EXPECT_NEAR(r.wx, 35.471, 5e-4);
    const double ml[] = {47.295, 31.530, 33.333, 22.222}, ms[] = {61.483, 40.989, 43.333, 28.889};
    const double at[] = {12.402, 8.268, 8.741, 5.827};
    for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(r.ML[p], ml[p], 5e-4) << p;
        EXPECT_NEAR(r.MS[p], ms[p], 5e-4) << p;
        EXPECT_EQ(r.MD[p], r.ML[p]) << p;
        EXPECT_EQ(r.pos[p].ft, 19.5) << p;
        EXPECT_NEAR(r.pos[p].d, 22.35, 1e-9);
        EXPECT_NEAR(r.pos[p].j, 19.55625, 1e-9);
        EXPECT_NEAR(r.pos[p].at, at[p], 5e-4) << p;
    }
    EXPECT_EQ(Captions(r), (std::vector<std::string>{"102", "153", "144", "217"}));
}

TEST(SlabCalc, WorkedExampleShortTermGoverns) {
    const SlabResult r = ComputeSlab(Slab(1, 1000, 1500, true, 400, 500, 30));
    ASSERT_TRUE(r.ok());
    const double ms[] = {118.237, 78.825, 83.333, 55.556};
    for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(r.MS[p], ms[p], 5e-4) << p;
        EXPECT_EQ(r.MD[p], r.MS[p]) << p;
        EXPECT_EQ(r.pos[p].ft, 29.5) << p;
    }
    EXPECT_EQ(Captions(r), (std::vector<std::string>{"61", "92", "87", "131"}));
}

TEST(SlabCalc, CantileverUsesTheWholeLoadAtOnePosition) {
    const SlabResult r = ComputeSlab(Slab(10, 200, 0, false, 150, 500, 30));
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.w, 26.667, 5e-4);
    EXPECT_NEAR(r.ML[0], 30, 1e-9);
    EXPECT_EQ(Captions(r), (std::vector<std::string>{"161", "", "", ""}));
}

TEST(SlabCalc, DesignMomentRule) {
    struct Case {
        double ml, ms, design;
    } cases[] = {
        {10, 15, 10},    // 1.5·ML equal to MS: the long term
        {10, 15.01, 15.01},
        {10, 10, 10},    // WS = 0 with the short term: MS = ML
        {10, 0, 10},     // no short term
    };
    for (const Case& c : cases) EXPECT_EQ(DesignMoment(c.ml, c.ms), c.design) << c.ml << " " << c.ms;

    // WS = WL/2 makes MS equal to 1.5·ML at every position, whatever rounding the two went through:
    // the long term and its ft, under every support condition.
    for (int condition = 1; condition <= kConditions; ++condition) {
        for (const auto& [WL, Lx, Ly] : {std::tuple{1101.0, 311.0, 431.0}, std::tuple{3805.1, 717.0, 911.0},
                                         std::tuple{1720.0, 449.0, 892.0}}) {
            const SlabResult t = ComputeSlab(Slab(condition, WL, WL / 2, true, Lx, Ly, 30));
            ASSERT_TRUE(t.ok());
            for (int p = 0; p < 4; ++p) {
                EXPECT_EQ(t.MD[p], t.ML[p]) << "opt" << condition << " WL " << WL << " position " << p + 1;
                if (t.pos[p].reinforced) EXPECT_EQ(t.pos[p].ft, 19.5) << "opt" << condition << " WL " << WL;
            }
        }
    }

    // Without the short term the short-term moments are 0 and the long-term ft is used.
    const SlabResult r = ComputeSlab(Slab(1, 1000, 1500, false, 400, 500, 30));
    ASSERT_TRUE(r.ok());
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(r.MS[p], 0);
        EXPECT_EQ(r.pos[p].ft, 19.5);
    }
    EXPECT_EQ(Captions(r), (std::vector<std::string>{"102", "153", "144", "217"}));
}

TEST(SlabCalc, MomentsOfTheTenSupportConditions) {
    // w = 12, wx = 6, L = 2 m: a cell is load·4/divisor; 0 where the condition gives no moment.
    const double w = 12, wx = 6, L = 2;
    struct Case {
        int condition;
        double m[4];
    } cases[] = {
        {1, {wx * 4 / 12, wx * 4 / 18, w * 4 / 24, w * 4 / 36}},
        {2, {wx * 4 / 9, wx * 4 / 18, w * 4 / 14, w * 4 / 36}},
        {3, {wx * 4 / 9, wx * 4 / 18, w * 4 / 14, w * 4 / 36}},
        {4, {wx * 4 / 8, wx * 4 / 18, w * 4 / 12, w * 4 / 36}},
        {5, {0, wx * 4 / 8, w * 4 / 24, w * 4 / 36}},
        {6, {wx * 4 / 12, wx * 4 / 18, 0, w * 4 / 27}},
        {7, {0, wx * 4 / 8, w * 4 / 12, w * 4 / 27}},
        {8, {wx * 4 / 8, wx * 4 / 8, 0, w * 4 / 27}},
        {9, {0, wx * 4 / 8, 0, w * 4 / 27}},
        {10, {w * 4 / 2, 0, 0, 0}},
        {0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto m = SupportMoments(c.condition, w, wx, L);
        for (int p = 0; p < 4; ++p) {
            EXPECT_DOUBLE_EQ(m[p], c.m[p]) << "opt" << c.condition << " position " << p + 1;
            EXPECT_EQ(LoadsPosition(c.condition, p + 1), c.m[p] != 0) << "opt" << c.condition << " position " << p + 1;
        }
    }
}

TEST(SlabCalc, LoadsAndShares) {
    EXPECT_DOUBLE_EQ(UnitLoad(1000, 400, 500), 50);
    EXPECT_NEAR(ShortDirectionLoad(50, 400, 500), 50 * 625.0 / (256 + 625), 1e-12);
    // A square slab shares the load equally.
    EXPECT_DOUBLE_EQ(ShortDirectionLoad(10, 300, 300), 5);
}

TEST(SlabCalc, TheTypedLongSideCountsUnderOpt5) {
    const SlabResult a = ComputeSlab(Slab(5, 1000, 0, false, 400, 500, 30));
    const SlabResult b = ComputeSlab(Slab(5, 1000, 0, false, 400, 800, 30));
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NEAR(a.w, 50, 1e-9);
    EXPECT_NEAR(b.w, 31.25, 1e-9);
    EXPECT_FALSE(a.pos[0].reinforced);  // position 1 carries no moment
}

TEST(SlabCalc, SpacingCaptionRoundsDown) {
    EXPECT_EQ(SpacingCaption(149.97), "149");
    EXPECT_EQ(SpacingCaption(185.7), "185");
    EXPECT_EQ(SpacingCaption(200), "200");
    EXPECT_EQ(SpacingCaption(1200.4), "1200");
    EXPECT_EQ(SpacingCaption(150 - 3e-14), "150");  // 150 on paper, a hair below in binary
    EXPECT_EQ(SpacingCaption(149.9999), "149");
}

TEST(SlabCalc, ADesignSpacingEqualToTheCalculatedOneInDecimalsPasses) {
    // The cantilever's spacing 10·Aw·ft·j·2·Ly / (WL·Lx) is 219.03 mm exactly for these decimals, but
    // the arithmetic lands a hair below it: 219.03 typed must not count as a spacing above it.
    SlabInput in = Slab(10, 235.3, 0, false, 150, 800, 30);
    const SlabResult r = ComputeSlab(in);
    ASSERT_TRUE(r.ok());
    const double typed = 219.03;
    EXPECT_LT(r.pos[0].s, typed);  // the hair that a bare comparison would refuse
    EXPECT_TRUE(WithinAllowable(typed, r.pos[0].s));
    EXPECT_FALSE(WithinAllowable(219.04, r.pos[0].s));
    EXPECT_EQ(SpacingCaption(r.pos[0].s), "219");
}

TEST(SlabCalc, SlabsThatCannotBeComputedAreRefused) {
    auto with = [](auto change) {
        SlabInput in = Slab(1, 1000, 300, true, 400, 500, 30);
        for (auto& b : in.bars) b.coverMm = 70;
        change(in);
        return ComputeSlab(in);
    };
    const double huge = 1e308;
    struct Case {
        const char* what;
        SlabResult r;
        SlabFault fault;
        SlabField field;
        int position;
    } cases[] = {
        {"no condition", with([](SlabInput& i) { i.condition = 0; }), SlabFault::NoCondition, SlabField::None, 0},
        {"Lx 0", with([](SlabInput& i) { i.Lx = 0; }), SlabFault::Zero, SlabField::ShortSide, 0},
        {"Lx and Ly 0", with([](SlabInput& i) { i.Lx = 0, i.Ly = 0; }), SlabFault::Zero, SlabField::ShortSide, 0},
        {"Ly 0", with([](SlabInput& i) { i.Ly = 0; }), SlabFault::Zero, SlabField::LongSide, 0},
        {"t 0", with([](SlabInput& i) { i.t = 0; }), SlabFault::Zero, SlabField::Thickness, 0},
        // Inputs that make no slab, whatever the arithmetic would give with them.
        {"Lx negative", with([](SlabInput& i) { i.Lx = -50; }), SlabFault::Negative, SlabField::ShortSide, 0},
        {"Ly negative", with([](SlabInput& i) { i.Ly = -500; }), SlabFault::Negative, SlabField::LongSide, 0},
        {"t negative", with([](SlabInput& i) { i.t = -30; }), SlabFault::Negative, SlabField::Thickness, 0},
        {"WL negative", with([](SlabInput& i) { i.WL = -1000; }), SlabFault::Negative, SlabField::BuildingLoad, 0},
        {"WS negative", with([](SlabInput& i) { i.WS = -300; }), SlabFault::Negative, SlabField::HorizontalLoad, 0},
        {"cover negative", with([](SlabInput& i) { i.bars[2].coverMm = -70; }), SlabFault::Negative, SlabField::Cover, 3},
        // Beyond 10^9 in magnitude: typed, or a result the typed values give.
        {"WL &H7FFFFFFF", with([](SlabInput& i) { i.WL = 2147483647; }), SlabFault::TooLarge, SlabField::BuildingLoad, 0},
        {"huge load", with([&](SlabInput& i) { i.WL = huge; }), SlabFault::TooLarge, SlabField::BuildingLoad, 0},
        {"huge negative side", with([&](SlabInput& i) { i.Lx = -huge; }), SlabFault::TooLarge, SlabField::ShortSide, 0},
        {"huge cover", with([](SlabInput& i) { i.bars[1].coverMm = 1e10; }), SlabFault::TooLarge, SlabField::Cover, 2},
        {"a side below 1 cm runs w away", with([](SlabInput& i) { i.WL = 1e9, i.Lx = 0.01; }), SlabFault::NoResult, SlabField::ShortSide, 0},
        // What the sheet would print as 0.00 is 0.
        {"Lx 1e-300", with([](SlabInput& i) { i.Lx = 1e-300; }), SlabFault::Zero, SlabField::ShortSide, 0},
        {"Lx 0.004", with([](SlabInput& i) { i.Lx = 0.004; }), SlabFault::Zero, SlabField::ShortSide, 0},
        {"Ly 1e-300", with([](SlabInput& i) { i.Ly = 1e-300; }), SlabFault::Zero, SlabField::LongSide, 0},
        {"t 1e-300", with([](SlabInput& i) { i.t = 1e-300; }), SlabFault::Zero, SlabField::Thickness, 0},
        {"a load beyond the slab", with([](SlabInput& i) { i.WL = 1e9, i.Lx = 40, i.Ly = 50; }), SlabFault::TooLarge, SlabField::BuildingLoad, 0},
        {"w + wS beyond", with([](SlabInput& i) { i.WL = 1e9, i.WS = 1e9, i.Lx = 100, i.Ly = 150; }), SlabFault::TooLarge, SlabField::BuildingLoad, 0},
        // The formulas span the slab along Lx: a long side below it is named, whatever else would run away.
        {"short side far longer than the long side", with([](SlabInput& i) { i.WL = 1e9, i.Lx = 1e9, i.Ly = 1; }),
         SlabFault::LongSideShorter, SlabField::LongSide, 0},
        {"Lx 1e9 beside Ly 500", with([](SlabInput& i) { i.Lx = 1e9; }), SlabFault::LongSideShorter, SlabField::LongSide, 0},
        {"Ly 1 (\"1,5\" read leniently)", with([](SlabInput& i) { i.Ly = 1; }), SlabFault::LongSideShorter, SlabField::LongSide, 0},
        {"Ly 12 beside Lx 400", with([](SlabInput& i) { i.Ly = 12; }), SlabFault::LongSideShorter, SlabField::LongSide, 0},
        {"Ly below Lx under the cantilever", with([](SlabInput& i) { i.condition = 10, i.Lx = 500, i.Ly = 400; }),
         SlabFault::LongSideShorter, SlabField::LongSide, 0},
        // Moments that would all print as 0.000 are no moments.
        {"a load so small every moment prints as 0", with([](SlabInput& i) { i.WL = 1e-9, i.shortTerm = false; }), SlabFault::NoMoment,
         SlabField::BuildingLoad, 0},
        {"load 1e-300", with([](SlabInput& i) { i.WL = 1e-300, i.shortTerm = false; }), SlabFault::NoMoment, SlabField::BuildingLoad, 0},
        {"loads 1e-300", with([](SlabInput& i) { i.WL = 1e-300, i.WS = 1e-300; }), SlabFault::NoMoment, SlabField::BuildingLoad, 0},
        // Spacings that would show as 0 mm: the load that governs is named.
        {"load 1e9", with([](SlabInput& i) { i.WL = 1e9; }), SlabFault::TooLarge, SlabField::BuildingLoad, 1},
        {"horizontal load 1e9", with([](SlabInput& i) { i.WS = 1e9; }), SlabFault::TooLarge, SlabField::HorizontalLoad, 1},
        {"load 1e9 on the cantilever", with([](SlabInput& i) { i.WL = 1e9, i.shortTerm = false, i.condition = 10; }),
         SlabFault::TooLarge, SlabField::BuildingLoad, 1},
        // A slab thicker than its span runs the spacing away with its lever arm, not with the load.
        {"t 1e9", with([](SlabInput& i) { i.t = 1e9; }), SlabFault::TooLarge, SlabField::Thickness, 1},
        {"t 1e9, long term only", with([](SlabInput& i) { i.t = 1e9, i.shortTerm = false; }), SlabFault::TooLarge, SlabField::Thickness, 1},
        {"t 1e9 under opt9", with([](SlabInput& i) { i.t = 1e9, i.condition = 9; }), SlabFault::TooLarge, SlabField::Thickness, 2},
        // No effective depth: the thickness or the position's cover, whichever is further from an ordinary slab.
        {"d 0", with([](SlabInput& i) { i.t = 7.65; }), SlabFault::NoEffectiveDepth, SlabField::Thickness, 1},
        {"a slab 2 cm thick under a cover of 100 mm", with([](SlabInput& i) { i.t = 2, i.bars[0].dtMm = 106.5; }),
         SlabFault::NoEffectiveDepth, SlabField::Thickness, 1},
        {"a cover of 400 mm in a slab of 30 cm", with([](SlabInput& i) { i.bars[2].dtMm = 400; }), SlabFault::NoEffectiveDepth,
         SlabField::Cover, 3},
        // So little effective depth that the spacing runs away: the same one, never the sound other.
        {"a cover of 293 mm in a slab of 30 cm", with([](SlabInput& i) { i.bars[0].coverMm = 293, i.bars[0].dtMm = 299.5; }),
         SlabFault::NoResult, SlabField::Cover, 1},
        {"a cover of 293 mm at the long direction's end", with([](SlabInput& i) { i.bars[2].coverMm = 293, i.bars[2].dtMm = 299.5; }),
         SlabFault::NoResult, SlabField::Cover, 3},
        {"a slab 7.66 cm thick under a cover of 70 mm", with([](SlabInput& i) { i.t = 7.66; }), SlabFault::NoResult,
         SlabField::Thickness, 1},
        {"bar area 0", with([](SlabInput& i) { i.bars[1].areaCm2 = 0; }), SlabFault::ZeroBarArea, SlabField::None, 2},
        {"no bar", with([](SlabInput& i) { i.bars[3].chosen = false; }), SlabFault::NoBar, SlabField::None, 4},
        {"ft 0", with([](SlabInput& i) { i.ftLong = 0; }), SlabFault::ZeroSteelStress, SlabField::None, 1},
        {"no load", with([](SlabInput& i) { i.WL = 0, i.shortTerm = false; }), SlabFault::NoMoment, SlabField::BuildingLoad, 0},
        {"no load, no horizontal load", with([](SlabInput& i) { i.WL = 0, i.WS = 0; }), SlabFault::NoMoment, SlabField::BuildingLoad, 0},
        // A side so long (or so short) that a printed w, wx, moment or at would read 0.000: the side, not
        // the sound load; the first of equals where both sides are as far off.
        {"Ly 1e8: w prints as 0", with([](SlabInput& i) { i.Ly = 1e8; }), SlabFault::TooLarge, SlabField::LongSide, 0},
        {"Ly 1e8, long term only", with([](SlabInput& i) { i.Ly = 1e8, i.shortTerm = false; }), SlabFault::TooLarge,
         SlabField::LongSide, 0},
        {"Ly 1e8 under the cantilever", with([](SlabInput& i) { i.Ly = 1e8, i.condition = 10; }), SlabFault::TooLarge,
         SlabField::LongSide, 0},
        {"both sides 1e9: w prints as 0 beside sound moments", with([](SlabInput& i) { i.Lx = 1e9, i.Ly = 1e9; }),
         SlabFault::TooLarge, SlabField::ShortSide, 0},
        {"Ly 1e7: only an at prints as 0", with([](SlabInput& i) { i.Ly = 1e7; }), SlabFault::TooLarge, SlabField::LongSide, 0},
        {"Lx 0.01: moments next to nothing", with([](SlabInput& i) { i.Lx = 0.01; }), SlabFault::NoResult, SlabField::ShortSide, 0},
        {"the horizontal load alone over Ly 1e8", with([](SlabInput& i) { i.WL = 0, i.Ly = 1e8; }), SlabFault::TooLarge,
         SlabField::LongSide, 0},
        // A load that small is the load's own, however long the side.
        {"a load next to nothing over Ly 1e4", with([](SlabInput& i) { i.WL = 1e-6, i.WS = 0, i.Ly = 1e4; }), SlabFault::NoMoment,
         SlabField::BuildingLoad, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.fault, c.fault) << c.what;
        EXPECT_EQ(c.r.field, c.field) << c.what;
        EXPECT_EQ(c.r.faultPosition, c.position) << c.what;
        EXPECT_FALSE(c.r.ok()) << c.what;
    }
    // Large loads that still leave a bar every few millimetres give a slab whose every figure can be shown.
    const SlabResult big = with([](SlabInput& i) { i.WL = 1e4, i.WS = 1e4, i.Lx = 1e3, i.Ly = 1e3; });
    ASSERT_TRUE(big.ok());
    for (int p = 0; p < 4; ++p) {
        EXPECT_LE(std::fabs(big.pos[p].s), 1e9);
        EXPECT_NE(SpacingCaption(big.pos[p].s), "0");
    }
    // A square slab is a slab, and so is a long one whose every figure still prints.
    EXPECT_TRUE(with([](SlabInput& i) { i.Ly = 400; }).ok());
    EXPECT_TRUE(with([](SlabInput& i) { i.Ly = 1e5; }).ok());
    // A horizontal load alone still gives short-term moments to reinforce.
    EXPECT_TRUE(with([](SlabInput& i) { i.WL = 0; }).ok());
    // The short-term ft only matters where the short term governs.
    EXPECT_TRUE(with([](SlabInput& i) { i.ftShort = 0; }).ok());
    EXPECT_EQ(with([](SlabInput& i) { i.ftShort = 0, i.WS = 1500; }).fault, SlabFault::ZeroSteelStress);
    // A position without moment needs no bar; the short-term load is not read without the short term.
    SlabInput cantilever = Slab(10, 200, 0, false, 150, 500, 30);
    cantilever.bars[1].chosen = cantilever.bars[2].chosen = false;
    cantilever.bars[3].areaCm2 = 0;
    cantilever.WS = -1e308;
    EXPECT_TRUE(ComputeSlab(cantilever).ok());
}

TEST(SlabSheet, MagnitudeAlign) {
    struct Case {
        double v, x;
    } cases[] = {{123.456, 4700}, {45.6, 4800}, {5, 4900}, {9.9995, 4900}, {10, 4800}, {99.999, 4800}, {100, 4700}, {-250, 4900}};
    for (const Case& c : cases) EXPECT_EQ(MagnitudeAlign(4900, c.v), c.x) << c.v;
}

TEST(SlabSheet, BarCellLines) {
    // One bar size below 1000: one line.
    BarCellText a = BarCell(3200, 0, 1, false, "D13", 2, "102");
    ASSERT_EQ(a.lines, 1);
    EXPECT_EQ(a.x[0], 3250);
    EXPECT_EQ(a.y[0], 5550);
    EXPECT_EQ(a.items[0], (std::vector<std::string>{"D13", "-", "102", "@"}));
    // A pair of sizes: two lines, the spacing 250 twips to the right.
    BarCellText b = BarCell(3200, 5000, 2, true, "D13,16", 3, "200");
    ASSERT_EQ(b.lines, 2);
    EXPECT_EQ(b.x[0], 4250);
    EXPECT_EQ(b.y[0], 10950);
    EXPECT_EQ(b.x[1], 4500);
    EXPECT_EQ(b.y[1], 11150);
    EXPECT_EQ(b.items[0], (std::vector<std::string>{"D13,16"}));
    EXPECT_EQ(b.items[1], (std::vector<std::string>{"-", "200", "@"}));
    // A spacing of 1000 or more takes two lines whatever the bar.
    BarCellText c = BarCell(7200, 0, 3, false, "D13", 2, "1200");
    ASSERT_EQ(c.lines, 2);
    EXPECT_EQ(c.x[0], 9250);
    EXPECT_EQ(c.y[0], 5450);
    EXPECT_EQ(c.x[1], 9500);
    EXPECT_EQ(c.y[1], 5650);
    EXPECT_EQ(BarCell(7200, 0, 3, false, "", -1, "1200").lines, 2);
    // No bar choice below 1000: nothing.
    EXPECT_EQ(BarCell(3200, 0, 4, true, "", -1, "200").lines, 0);
}

TEST(SlabSheet, FrameLines) {
    using Line = std::tuple<double, double, double, double>;
    auto sorted = [](const std::vector<TableLine>& lines) {
        std::vector<Line> out;
        for (const TableLine& l : lines) out.emplace_back(l.x1, l.y1, l.x2, l.y2);
        std::sort(out.begin(), out.end());
        return out;
    };
    const double ys[] = {1500, 1800, 2100, 2400, 2700, 3000, 3300, 3600, 3900, 4200, 4500, 4800, 5100, 5400, 5900, 6400};
    // Left table: the caption area reaches out to x 1400, 2000 or 2300 on some rules.
    const double from[] = {1400, 3200, 3200, 1400, 1400, 2000, 2000, 1400, 2000, 2000, 1400, 1400, 1400, 1400, 2300, 1400};
    std::vector<TableLine> left, right;
    for (int i = 0; i < 16; ++i) {
        left.push_back({from[i], ys[i], 7200, ys[i]});
        right.push_back({7200, ys[i], 11200, ys[i]});
    }
    for (const TableLine& v : std::initializer_list<TableLine>{
             {1400, 1500, 1400, 6400}, {2000, 2700, 2000, 4500}, {2300, 5400, 2300, 6400}, {3200, 1500, 3200, 6400},
             {7200, 1500, 7200, 6400}})
        left.push_back(v);
    right.push_back({11200, 1500, 11200, 6400});
    for (int c = 1; c <= 3; ++c) {
        for (auto [table, x0] : {std::pair{&left, 3200.0}, std::pair{&right, 7200.0}}) {
            const double x = x0 + 1000 * c;
            if (c == 2)
                table->push_back({x, 1800, x, 2700});
            else
                table->push_back({x, 2100, x, 2400});
            table->push_back({x, 3300, x, 3600});
            table->push_back({x, 4200, x, 4500});
            table->push_back({x, 4800, x, 6400});
        }
    }
    ASSERT_EQ(left.size(), 33u);
    ASSERT_EQ(right.size(), 29u);
    EXPECT_EQ(sorted(SlabTableFrame(3200, true)), sorted(left));
    // The right-hand table has no caption area and no line at x 7200: the left table's border stands there.
    EXPECT_EQ(sorted(SlabTableFrame(7200, false)), sorted(right));
}
