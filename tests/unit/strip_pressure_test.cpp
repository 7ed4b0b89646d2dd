// The strip-footing contact-pressure check: its formulas and the sheet of a stored footing, against
// values worked out by hand.
#include "checks/strip/strip_pressure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "checks/strip/strip_pressure_sheet.h"
#include "checks/strip/vars_n.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/app.h"

using namespace mv;
using namespace mv::strip;

namespace {

PressureInputs Footing(double fe, double A, double W1, double W2, double W3, bool effective = false, double Df = 0) {
    PressureInputs in;
    in.fe = fe;
    in.A = A;
    in.W1 = W1;
    in.W2 = W2;
    in.W3 = W3;
    in.effective = effective;
    in.Df = Df;
    return in;
}

struct WorkedCase {
    const char* name;
    PressureInputs in;
    const char* total;      // ΣW, "0.00"
    const char* pressure;   // σe, "0.00"
    const char* allowable;  // as the window shows it: fe "0.0#", fe' "0.00"
    bool passes;
};

TEST(StripPressure, WorkedValues) {
    const WorkedCase cases[] = {
        // 100 + 30 + 20 = 150 kN over 3 m2 is 50 kN/m2, equal to fe: O.K.
        {"equal to fe", Footing(50, 3, 100, 30, 20), "150.00", "50.00", "50.0", true},
        {"just above fe", Footing(49.99, 3, 100, 30, 20), "150.00", "50.00", "49.99", false},
        // fe' = 50 - 20 x 0.50 = 40 kN/m2; 150 / 3 = 50 > 40.
        {"effective bearing", Footing(50, 3, 100, 30, 0, true, 50), "130.00", "43.33", "40.00", false},
        {"effective, equal", Footing(50, 3, 100, 20, 0, true, 50), "120.00", "40.00", "40.00", true},
        {"fe with two decimals", Footing(50.25, 2.5, 0, 100, 20.5), "120.50", "48.20", "50.25", true},
        // 45.5 / 4 = 11.375 shows 11.38; fe' = 30 - 20 x 1.00 = 10.
        {"rounding of σe", Footing(30, 4, 40, 5.5, 0, true, 100), "45.50", "11.38", "10.00", false},
        // fe' may fall below zero.
        {"negative fe'", Footing(10, 1, 1, 0, 0, true, 100), "1.00", "1.00", "-10.00", false},
        // Df counts only in the effective-bearing mode.
        {"Df outside its mode", Footing(50, 3, 100, 30, 20, false, 50), "150.00", "50.00", "50.0", true},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PressureOutcome out = CalculateStripPressure(c.in);
        ASSERT_TRUE(out.ok());
        EXPECT_EQ(Format(out.totalLoad, "0.00"), c.total);
        EXPECT_EQ(Format(out.pressure, "0.00"), c.pressure);
        EXPECT_EQ(Format(out.allowable, c.in.effective ? "0.00" : "0.0#"), c.allowable);
        EXPECT_EQ(out.passes, c.passes);
    }
}

TEST(StripPressure, EqualInDecimalsIsOk) {
    // (0.1 + 0.2) / 1 is a hair above 0.3 in binary.
    EXPECT_TRUE(CalculateStripPressure(Footing(0.3, 1, 0.1, 0.2, 0)).passes);
    // 153.3 / 7.3 lands a little above 21.
    EXPECT_TRUE(CalculateStripPressure(Footing(21, 7.3, 153.3, 0, 0)).passes);
    // fe' = 20.2 - 20 x 0.01 = 20, against 60 / 3 = 20.
    EXPECT_TRUE(CalculateStripPressure(Footing(20.2, 3, 60, 0, 0, true, 1)).passes);
    EXPECT_FALSE(CalculateStripPressure(Footing(21, 1, 21.000001, 0, 0)).passes);
    EXPECT_DOUBLE_EQ(EffectiveAllowable(50, 50), 40);
    EXPECT_DOUBLE_EQ(AllowableBearing(50, 50, false), 50);
}

struct RefusalCase {
    const char* name;
    PressureInputs in;
    NumberFault fault;
    PressureInput input;
};

TEST(StripPressure, InputsThatMakeNoFootingAreRefused) {
    const RefusalCase cases[] = {
        {"zero area", Footing(50, 0, 100, 30, 20), NumberFault::Zero, PressureInput::FootingArea},
        {"negative area", Footing(50, -3, 100, 30, 20), NumberFault::Negative, PressureInput::FootingArea},
        {"negative Df", Footing(50, 3, 100, 30, 0, true, -10), NumberFault::Negative, PressureInput::EmbedmentDepth},
        {"huge fe", Footing(2e9, 3, 100, 30, 20), NumberFault::TooLarge, PressureInput::BearingCapacity},
        {"huge Df", Footing(50, 3, 100, 30, 0, true, 1.5e9), NumberFault::TooLarge, PressureInput::EmbedmentDepth},
        {"huge area", Footing(50, 1e10, 100, 30, 20), NumberFault::TooLarge, PressureInput::FootingArea},
        {"huge W2", Footing(50, 3, 100, 2e9, 20), NumberFault::TooLarge, PressureInput::LoadW2},
        // Each load within bounds, the sum not: the largest load is named.
        {"sum too large", Footing(50, 3, 4e8, 3e8, 5e8), NumberFault::TooLarge, PressureInput::LoadW3},
        {"sum too large, W1", Footing(50, 3, 9e8, 3e8, 5e8), NumberFault::TooLarge, PressureInput::LoadW1},
        // 2·10^7 kN on 0.01 m2 gives 2·10^9 kN/m2: the area is what to correct.
        {"tiny area", Footing(50, 0.01, 2e7, 0, 0), NumberFault::NotFinite, PressureInput::FootingArea},
        // An area or a sum of loads that prints as 0.00 is refused as 0 is.
        {"area of 1e-8", Footing(50, 1e-8, 100, 0, 0), NumberFault::Zero, PressureInput::FootingArea},
        {"area of 1e-300", Footing(50, 1e-300, 100, 30, 20), NumberFault::Zero, PressureInput::FootingArea},
        {"loads of 1e-300", Footing(50, 3, 1e-300, 0, 0), NumberFault::Zero, PressureInput::LoadW1},
        // A negative capacity or load makes no footing.
        {"negative fe", Footing(-5, 1, 1, 0, 0), NumberFault::Negative, PressureInput::BearingCapacity},
        {"negative W1", Footing(50, 3, -100, 30, 20), NumberFault::Negative, PressureInput::LoadW1},
        {"negative W3", Footing(50, 3, 100, 30, -20), NumberFault::Negative, PressureInput::LoadW3},
        // Loads that add up to nothing press nothing: refused as 0, naming the column load.
        {"no load", Footing(50, 3, 0, 0, 0), NumberFault::Zero, PressureInput::LoadW1},
        {"no load, effective bearing", Footing(50, 3, 0, 0, 0, true, 50), NumberFault::Zero, PressureInput::LoadW1},

    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PressureOutcome out = CalculateStripPressure(c.in);
        EXPECT_FALSE(out.ok());
        EXPECT_EQ(out.fault, c.fault);
        EXPECT_EQ(out.input, c.input);
    }
    // In the building-load mode the building load is named.
    PressureInputs building = Footing(50, 3, 0, 0, 0);
    building.buildingLoad = true;
    EXPECT_EQ(CalculateStripPressure(building).input, PressureInput::LoadW2);
    // A negative Df outside the effective-bearing mode is not read.
    EXPECT_TRUE(CalculateStripPressure(Footing(50, 3, 100, 30, 20, false, -10)).ok());
}

// ---- the sheet ----

namespace fs = std::filesystem;

class StripSheet : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("mv_strip_sheet_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "DataFile");
        app_ = std::make_unique<App>(platform_, dir_, dir_ / "morvane");
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    // A stored footing: § number, fe, the two modes, Df, mark, the three loads with their texts, the area.
    void store(int slot, double fe, int building, int effective, double Df, const char* mark, const char* w1Text, double w1,
               const char* w2Text, double w2, const char* w3Text, double w3, const char* areaText, double A) {
        auto t = [](const char* s) { return Value::Text(s); };
        auto n = [](double x) { return Value::Num(x); };
        v().RecordTable_n1.setRow(slot, {t("1"), n(fe), n(building), n(effective), n(Df), t(mark), t(w1Text), n(w1), t(w2Text), n(w2),
                                         t(w3Text), n(w3), t(areaText), n(A), t(""), t(""), t(""), t(""), t(""), t("")});
    }
    Vars_n1& v() { return app_->state.vars<Vars_n1>(); }

    // The sheet's lines, empty ones included: line i of the page stands at i line heights from the top.
    std::vector<std::string> sheetOf(int slot, RecordingSurface& s) {
        DrawFootingSheet(*app_, s, v(), slot);
        const double h = LineHeight(s.FontSize);
        std::vector<std::string> lines(static_cast<size_t>(s.CurrentY / h + 0.5));
        for (const DrawOp& op : s.pages[0])
            if (op.kind == DrawOp::Text) lines.at(static_cast<size_t>(op.y / h + 0.5)) = op.text;
        return lines;
    }

    fs::path dir_;
    HeadlessPlatform platform_;
    std::unique_ptr<App> app_;
};

TEST_F(StripSheet, EachModeAsWorkedByHand) {
    // Slot 1, column forces: 100 + 30 + 20 = 150 kN, 150 / 3.00 = 50.00 = fe.
    store(1, 50, 0, 0, 0, "F1", "柱2本", 100, "", 30, "", 20, "1.0×3.0", 3);
    // Slot 2, both modes: 120 / 3 = 40 = fe' = 50 - 20 x 0.50.
    store(2, 50, 1, 1, 50, "F2", "", 0, "延床", 120, "", 0, "", 3);
    // Slot 3, effective bearing: (40 + 5.5) / 4 = 11.375 > fe' = 30 - 20 x 1.00 = 10.
    store(3, 30, 0, 1, 100, "F3", "", 40, "", 5.5, "", 0, "", 4);
    // Slot 4, building weight: (100 + 20.5) / 2.5 = 48.2 < 50.25.
    store(4, 50.25, 1, 0, 0, "F4", "", 0, "", 100, "自重", 20.5, "", 2.5);
    RecalculateStoredFootings(v());
    EXPECT_EQ(v().CurrentSlot_n1, 5);
    EXPECT_DOUBLE_EQ(v().TotalLoad_n1[1], 150);
    EXPECT_DOUBLE_EQ(v().ContactPressure_n1[3], 11.375);

    const std::vector<std::vector<std::string>> expected = {
        {"",
         "             \u3000\u3000◇ F1",
         "",
         "            \u3000\u3000\u3000\u3000\u3000 許容地耐力 fe=50.0kN/m2",
         "",
         "            \u3000\u3000\u3000 基礎スラブ面積  A=1.0×3.0=3.00m2",
         "",
         "            \u3000\u3000           柱軸力 W1=柱2本=100.00kN",
         "            \u3000\u3000     \u3000１Ｆ床荷重 W2=30.00kN",
         "            \u3000\u3000       \u3000基礎自重 W3=20.00kN",
         "            \u3000\u3000                 ∑W=100.00＋30.00＋20.00=150.00kN",
         "",
         "            \u3000\u3000   接地圧σe=∑W/A=150.00/3.00=50.00kN/m2 ＜ fe=50.0kN/m2 ∴O.K"},
        {"", "",
         "             \u3000\u3000◇ F2",
         "",
         "            \u3000\u3000\u3000\u3000\u3000 許容地耐力 fe=50.0kN/m2",
         "",
         "            \u3000\u3000\u3000\u3000\u3000   基礎根入 Df=0.50m",
         "            \u3000\u3000\u3000\u3000\u3000 有効地耐力fe'=fe-20Df=50.0－20×0.50=40.0kN/m2",
         "",
         "            \u3000\u3000\u3000 基礎スラブ面積  A=3.00m2",
         "",
         "            \u3000\u3000       \u3000建物荷重 W1=延床=120.00kN",
         "            \u3000\u3000                 ∑W=120.00kN",
         "",
         "            \u3000\u3000   接地圧σe=∑W/A=120.00/3.00=40.00kN/m2 ＜ fe'=40.0kN/m2 ∴O.K"},
        {"", "",
         "             \u3000\u3000◇ F3",
         "",
         "            \u3000\u3000\u3000\u3000\u3000 許容地耐力 fe=30.0kN/m2",
         "",
         "            \u3000\u3000\u3000\u3000\u3000   基礎根入 Df=1.00m",
         "            \u3000\u3000\u3000\u3000\u3000 有効地耐力fe'=fe-20Df=30.0－20×1.00=10.0kN/m2",
         "",
         "            \u3000\u3000\u3000 基礎スラブ面積  A=4.00m2",
         "",
         "            \u3000\u3000         \u3000柱軸力 W1=40.00kN",
         "            \u3000\u3000       \u3000１床荷重 W2=5.50kN",
         "            \u3000\u3000                ∑W=40.00＋5.50=45.50kN",
         "",
         "            \u3000\u3000   接地圧σe=∑W/A=45.50/4.00=11.38kN/m2 ＞ fe'=10.0kN/m2 ∴NG"},
        {"", "",
         "             \u3000\u3000◇ F4",
         "",
         "            \u3000\u3000\u3000\u3000\u3000 許容地耐力 fe=50.25kN/m2",
         "",
         "            \u3000\u3000\u3000 基礎スラブ面積  A=2.50m2",
         "",
         "            \u3000\u3000       \u3000建物荷重 W1=100.00kN",
         "            \u3000\u3000       \u3000基礎自重 W2=自重=20.50kN",
         "            \u3000\u3000                 ∑W=100.00＋20.50=120.50kN",
         "",
         "            \u3000\u3000   接地圧σe=∑W/A=120.50/2.50=48.20kN/m2 ＜ fe=50.25kN/m2 ∴O.K"},
    };
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        RecordingSurface s;
        const int beepsBefore = platform_.beeps;
        EXPECT_EQ(sheetOf(k, s), expected[k - 1]);
        // Only the failing judgement line is in colour 13, with one beep; what follows is black again.
        int coloured = 0;
        for (const DrawOp& op : s.pages[0])
            if (op.color == 13) {
                ++coloured;
                EXPECT_NE(op.text.find("∴NG"), std::string::npos);
            }
        EXPECT_EQ(coloured, k == 3 ? 1 : 0);
        EXPECT_EQ(platform_.beeps - beepsBefore, k == 3 ? 1 : 0);
        EXPECT_EQ(s.ForeColor, 0);
    }
}

TEST_F(StripSheet, AFootingThatCannotBeComputedShowsDashesAndNoVerdict) {
    // A hand-edited row with an area of 0, one without § number and one without a mark.
    store(1, 50, 0, 0, 0, "F1", "", 100, "", 30, "", 20, "", 0);
    v().RecordTable_n1.setRow(2, {Value::Text(""), Value::Num(50), Value::Num(0), Value::Num(0), Value::Num(0), Value::Text("X"),
                                  Value::Text(""), Value::Num(1), Value::Text(""), Value::Num(1), Value::Text(""), Value::Num(1),
                                  Value::Text(""), Value::Num(1)});
    store(3, 50, 0, 0, 0, "", "", 100, "", 30, "", 20, "", 1);
    v().TotalLoad_n1[3] = 7;  // left from before: a slot that holds no footing keeps its elements
    RecalculateStoredFootings(v());
    EXPECT_FALSE(v().Computed_n1[1]);
    // The slot holds the footing its caption names, § number or not.
    EXPECT_TRUE(v().Computed_n1[2]);
    EXPECT_DOUBLE_EQ(v().TotalLoad_n1[2], 3);
    EXPECT_DOUBLE_EQ(v().TotalLoad_n1[3], 7);
    EXPECT_TRUE(HoldsFooting(v(), 1));
    EXPECT_TRUE(HoldsFooting(v(), 2));
    EXPECT_FALSE(HoldsFooting(v(), 3));

    RecordingSurface s;
    const std::vector<std::string> lines = sheetOf(1, s);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 3], "            \u3000\u3000                 ∑W=100.00＋30.00＋20.00=―kN");
    EXPECT_EQ(lines.back(), "            \u3000\u3000   接地圧σe=∑W/A=―/0.00=―kN/m2");
    EXPECT_EQ(platform_.beeps, 0);
}

TEST_F(StripSheet, PrintAllPutsAFootingThatWouldRunPastThePageOnTheNext) {
    for (int k = 1; k <= 4; ++k) store(k, 50, 0, 0, 0, "F", "", 100, "", 30, "", 20, "", 3);
    store(3, 50, 0, 0, 0, "F", "", 100, "", 30, "", 20, "", 0);  // no area: printed all the same, with "―"
    RecalculateStoredFootings(v());
    PageMetrics small;
    small.scaleHeight = 7500;  // 34 lines of 11 points: the top margin and two footings of 13 and 14 lines
    RecordingSurface s(small);
    s.FontSize = 11;
    s.PrintLines(5);
    PrintStoredFootings(*app_, s, v());
    EXPECT_EQ(v().CurrentSlot_n1, 5);
    std::vector<std::string> marks;
    for (size_t p = 0; p < s.pages.size(); ++p)
        for (const DrawOp& op : s.pages[p])
            if (op.text.find("◇") != std::string::npos) marks.push_back(std::to_string(p) + op.text.substr(op.text.size() - 1));
    // Slots 1 and 2 on the first page, slots 3 and 4 whole on the second.
    EXPECT_EQ(marks, (std::vector<std::string>{"0F", "0F", "1F", "1F"}));
    for (const auto& page : s.pages)
        for (const DrawOp& op : page) EXPECT_LE(op.y + LineHeight(11), small.scaleHeight + 1);
}

}  // namespace
