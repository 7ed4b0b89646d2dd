// The isolated-footing sheets: the recalculation of stored footings against hand computations, the
// footing tables' placement rules and positions, the right-hand table, the legend page and the pages of
// the print-all job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "checks/isolated/Form16.h"
#include "checks/isolated/footing_record.h"
#include "checks/isolated/results_d1.h"
#include "checks/isolated/vars_d1.h"
#include "checks/isolated_sheets/footing_legend.h"
#include "checks/isolated_sheets/footing_recalc.h"
#include "checks/isolated_sheets/footing_sheets.h"
#include "checks/isolated_sheets/footing_table.h"
#include "isolated_test_support.h"
#include "platform/surface.h"
#include "shared/app.h"

using namespace mv;
using mv::test::ExpectShown;

namespace {

// A footing as the window stores it: 250 × 200 cm, the column 50 × 40 cm off the centre in X
// (cx 60: b = 0.85 m) and centred in Y (cy 80: b = 1.0 m), D 60 cm, N1 300 / 400, N2 60, N3 40 kN,
// Mx 30 / 300, My 0 / −20 kNm, fe 150 / 300, Fc 24, SD295, D19 in X and D16 in Y with covers 70 / 75 mm,
// the short-term check on.
IsolatedFootingRecord FootingA() {
    IsolatedFootingRecord r;
    r.SectionNumber = "4";
    r.FootingMark = "F1";
    r.ShortTermOn = true;
    r.FootingLengthX = 250;
    r.FootingLengthY = 200;
    r.ColumnWidthX = 50;
    r.ColumnWidthY = 40;
    r.ColumnOffsetX = 60;
    r.ColumnOffsetY = 80;
    r.FootingDepth = 60;
    r.ColumnAxialLong = "300";
    r.ColumnAxialShort = 400;
    r.FloorLoad = 60;
    r.FootingWeight = 40;
    r.MomentXLong = 30;
    r.MomentXShort = 300;
    r.MomentYLong = 0;
    r.MomentYShort = -20;
    r.AllowBearingLong = 150;
    r.AllowBearingShort = 300;
    r.ConcreteStrength = 24;
    r.SteelGrade = 0;
    r.BarSizeX = 3;
    r.BarSizeY = 2;
    r.CoverX = 70;
    r.CoverY = 75;
    r.DesignBarCountX = 10;
    r.DesignBarCountY = 4;
    r.setMaterials(footing::MaterialsFor(0, 3, 70, 2, 75));
    return r;
}

RecordTable TableOf(const std::vector<std::pair<int, IsolatedFootingRecord>>& rows) {
    RecordTable t(57, 6);
    for (const auto& [slot, r] : rows) t.setRow(slot, ToRow(r));
    return t;
}

// ---- reading a drawn page ----

std::vector<const DrawOp*> TextsOf(const RecordingSurface& s, size_t page = 0) {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : s.pages.at(page))
        if (op.kind == DrawOp::Text) out.push_back(&op);
    return out;
}
// The text drawn at (x, y), or "(nothing)".
std::string At(const RecordingSurface& s, double x, double y, size_t page = 0) {
    for (const DrawOp* op : TextsOf(s, page))
        if (op->x == x && op->y == y) return op->text;
    return "(nothing)";
}
// Every text of a row, "x:text" in drawing order, from x (inclusive) on.
std::string Row(const RecordingSurface& s, double y, double fromX = 3000, size_t page = 0) {
    std::string out;
    for (const DrawOp* op : TextsOf(s, page))
        if (op->y == y && op->x >= fromX) out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(op->x)) + ":" + op->text;
    return out;
}

// A table of one footing whose per-slot values the test sets itself.
struct Drawn {
    IsolatedFootingRecord record = FootingA();
    Results_d1 results;
    double fsLong = 0.07, fsShort = 0.14;
    int slot = 3;
    Drawn() {
        results.PressureComputable_d1[3] = true;
        results.SlabComputable_d1[3] = true;
    }
    RecordingSurface draw(bool leftHand = true) const {
        RecordingSurface s;
        DrawFootingTable(s, FootingTableData{record, results, slot, fsLong, fsShort}, leftHand);
        return s;
    }
};

}  // namespace

// ---- placement rules ----

TEST(IsolatedSheetTable, MagnitudeShiftTakesTheClassOfTheUnformattedValue) {
    struct Case {
        double x0, t1, t2, v;
        std::optional<double> x;
    } cases[] = {
        {3900, 10, 100, 9.9, 3900},   {3900, 10, 100, 10, 3800},  {3900, 10, 100, 100, 3700},
        {3900, 10, 100, 1000, 3700},  {3300, 100, 1000, 99.999, 3300}, {3400, 10, 100, -25, 3400},
        {3300, 1, 10, 0.5, 3300},     {3300, 1, 10, 1, 3200},     {3300, 1, 10, 12.3, 3100},
        {3300, 1, 10, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MagnitudeShift(c.x0, c.t1, c.t2, c.v), c.x) << c.v;
}

TEST(IsolatedSheetTable, CalculatedBarCountIsIntOfNPlusOne) {
    for (auto [n, c] : std::vector<std::pair<double, double>>{{3.2, 4}, {3.0, 4}, {8.5, 9}, {9.0, 10}, {0.2, 1}})
        EXPECT_EQ(CalculatedBarCount(n), c) << n;
}

TEST(IsolatedSheetTable, ShortTermCellsFollowTheStoredOptions) {
    IsolatedFootingRecord r;
    EXPECT_EQ(ShortTermCellsOf(r), ShortTermCells::Empty);
    r.ShortTermOff = true;
    EXPECT_EQ(ShortTermCellsOf(r), ShortTermCells::Marked);
    r.ShortTermOn = true;
    EXPECT_EQ(ShortTermCellsOf(r), ShortTermCells::Values);
}

// ---- the frame and the headings ----

TEST(IsolatedSheetTable, FramesOfBothTables) {
    const std::vector<FootingTableLine> left = FootingTableFrame(true);
    ASSERT_EQ(left.size(), 39u);
    auto same = [](const FootingTableLine& l, double x1, double y1, double x2, double y2) {
        return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
    };
    EXPECT_TRUE(same(left[0], 1700, 1900, 7000, 1900));
    EXPECT_TRUE(same(left[1], 3000, 2200, 7000, 2200));
    EXPECT_TRUE(same(left[3], 1700, 2800, 7000, 2800));
    EXPECT_TRUE(same(left[11], 1700, 5200, 7000, 5200));
    EXPECT_TRUE(same(left[12], 1700, 6100, 7000, 6100));
    EXPECT_TRUE(same(left[20], 1700, 9100, 7000, 9100));
    EXPECT_TRUE(same(left[25], 1700, 10900, 7000, 10900));
    EXPECT_TRUE(same(left[26], 2350, 11400, 7000, 11400));
    EXPECT_TRUE(same(left[27], 1700, 11900, 7000, 11900));
    EXPECT_TRUE(same(left[28], 1700, 1900, 1700, 11900));
    EXPECT_TRUE(same(left[29], 2350, 10900, 2350, 11900));
    EXPECT_TRUE(same(left[30], 3000, 1900, 3000, 11900));
    EXPECT_TRUE(same(left[31], 4000, 2500, 4000, 2800));
    EXPECT_TRUE(same(left[33], 4000, 7900, 4000, 11400));
    EXPECT_TRUE(same(left[34], 5000, 2200, 5000, 11900));
    EXPECT_TRUE(same(left[37], 6000, 7900, 6000, 11400));
    EXPECT_TRUE(same(left[38], 7000, 1900, 7000, 11900));

    const std::vector<FootingTableLine> right = FootingTableFrame(false);
    ASSERT_EQ(right.size(), 36u);
    EXPECT_TRUE(same(right[1], 7000, 2200, 11000, 2200));
    EXPECT_TRUE(same(right[26], 7000, 11400, 11000, 11400));
    EXPECT_TRUE(same(right[27], 7000, 11900, 11000, 11900));
    EXPECT_TRUE(same(right[28], 8000, 2500, 8000, 2800));
    EXPECT_TRUE(same(right[31], 9000, 2200, 9000, 11900));
    EXPECT_TRUE(same(right[35], 11000, 1900, 11000, 11900));
    for (const FootingTableLine& l : right) {
        EXPECT_GE(std::min(l.x1, l.x2), 7000);
        EXPECT_FALSE(l.x1 == 7000 && l.x2 == 7000) << "the right-hand table draws no line at x 7000";
    }
    // The 28 horizontal rules lie at the left-hand table's heights.
    for (size_t i = 0; i < 28; ++i) EXPECT_EQ(right[i].y1, left[i].y1);
}

TEST(IsolatedSheetTable, HeadingsStandOnTheLeftOnly) {
    Drawn d;
    const RecordingSurface left = d.draw(true);
    EXPECT_EQ(FootingRowHeadings().size(), 30u);
    EXPECT_EQ(At(left, 1950, 2850), " Ｌ(cm)");
    EXPECT_EQ(At(left, 1950, 4950), " 　α");
    // The compressed length is in metres (4.333 for 4.333 m), and its heading says so.
    EXPECT_EQ(At(left, 1950, 7050), "xn'(m)");
    EXPECT_EQ(At(left, 1800, 5850), "判定σe<fe");
    EXPECT_EQ(At(left, 1700, 8250), "τf(kN/c㎡)");
    EXPECT_EQ(At(left, 1825, 11300), "配筋");
    EXPECT_EQ(At(left, 2475, 11550), "設計");
    EXPECT_EQ(At(left, 4800, 1950), "F1");
    EXPECT_EQ(At(left, 3650, 2250), "Ｘ方向");
    EXPECT_EQ(At(left, 5650, 2250), "Ｙ方向");
    EXPECT_EQ(Row(left, 2550), "3250:長期 4250:短期 5250:長期 6250:短期");
    // Frame lines first, then the headings.
    EXPECT_EQ(left.pages[0][0].kind, DrawOp::Line);
    EXPECT_EQ(left.pages[0][39].kind, DrawOp::Text);

    const RecordingSurface right = d.draw(false);
    for (const DrawOp& op : right.pages[0]) {
        if (op.kind == DrawOp::Text) {
            EXPECT_GE(op.x, 7000) << op.text;
        } else {
            EXPECT_GE(std::min(op.x, op.x2), 7000);
        }
    }
    EXPECT_EQ(At(right, 8800, 1950), "F1");
    EXPECT_EQ(At(right, 7650, 2250), "Ｘ方向");
    EXPECT_EQ(At(right, 9650, 2250), "Ｙ方向");
    EXPECT_EQ(At(right, 1950, 2850), "(nothing)");
}

// ---- the contact-pressure rows ----

TEST(IsolatedSheetTable, DimensionRowsOneValuePerDirection) {
    struct Case {
        double Lx;
        const char* text;
        double x;
    } cases[] = {{9.9, "9.9", 3900}, {10, "10.0", 3800}, {100, "100.0", 3700}, {1000, "1000.0", 3700}};
    for (const Case& c : cases) {
        Drawn d;
        d.record.FootingLengthX = c.Lx;
        EXPECT_EQ(At(d.draw(), c.x, 2850), c.text) << c.Lx;
    }
    Drawn d;
    d.record.FootingLengthY = 150;
    d.results.ColumnCentreX_d1[3] = 0.85;
    d.results.ColumnCentreY_d1[3] = 1.0;
    d.record.ShortTermOn = false;  // one value per direction whatever the option
    d.record.ShortTermOff = true;
    const RecordingSurface s = d.draw();
    EXPECT_EQ(Row(s, 2850), "3700:250.0 5700:150.0");
    EXPECT_EQ(Row(s, 3150), "3800:50.0 5800:40.0");
    EXPECT_EQ(Row(s, 3450), "3800:85.0 5700:100.0");  // b in cm, classed by the product
    EXPECT_EQ(Row(s, 3750), "3800:60.0 5800:60.0");
    const RecordingSurface right = d.draw(false);
    EXPECT_EQ(Row(right, 2850, 7000), "7700:250.0 9700:150.0");
    d.record.FootingLengthX = 9.9;
    EXPECT_EQ(At(d.draw(false), 7900, 2850), "9.9");
}

TEST(IsolatedSheetTable, ContactPressureRowsAndVerdicts) {
    Drawn d;
    Results_d1& o = d.results;
    o.TotalAxialLong_d1[3] = 99.999;
    o.TotalAxialShort_d1[3] = 1500;
    o.EccentricityXLong_d1[3] = 0.5;
    o.EccentricityXShort_d1[3] = 1;
    o.EccentricityYLong_d1[3] = 12.3;
    o.EccentricityYShort_d1[3] = -0.04;
    o.AlphaXLong_d1[3] = 123.4;
    o.AlphaXShort_d1[3] = 1.12;
    o.AlphaYLong_d1[3] = 1;
    o.AlphaYShort_d1[3] = 6.666667;
    d.record.MomentXLong = -25;
    o.ContactPressureXLong_d1[3] = 150;          // equal to fe long: O.K
    o.ContactPressureXShort_d1[3] = 666.666667;  // above fe short 300: NG
    o.ContactPressureYLong_d1[3] = 150.01;       // above fe long: NG
    o.ContactPressureYShort_d1[3] = 112;         // compared with fe short, not fe long
    const RecordingSurface s = d.draw();
    EXPECT_EQ(Row(s, 4050), "3300:100.00 4100:1500.00 5300:100.00 6100:1500.00");
    // A minus sign takes a digit's room: -25.00 stands where 250.00 would, -20.00 inside its column.
    EXPECT_EQ(Row(s, 4350), "3200:-25.00 4200:300.00 5400:0.00 6200:-20.00");
    EXPECT_EQ(Row(s, 4650), "3300:0.500 4200:1.000 5100:12.300 6300:-0.040");
    EXPECT_EQ(Row(s, 4950), "3300:123.40 4300:1.12 5300:1.00 6300:6.67");
    EXPECT_EQ(Row(s, 5250), "3200:150.00 4200:666.67 5200:150.01 6200:112.00");
    EXPECT_EQ(Row(s, 5550), "3400:150 4400:300 5400:150 6400:300");
    EXPECT_EQ(Row(s, 5850), "3400:O.K 4300:NG 5300:NG 6400:O.K");
    // NG in the table's own colour.
    for (const DrawOp* op : TextsOf(s)) EXPECT_EQ(op->color, 0) << op->text;

    const RecordingSurface right = d.draw(false);
    EXPECT_EQ(Row(right, 5850, 7000), "7400:O.K 8300:NG 9300:NG 10400:O.K");
}

TEST(IsolatedSheetTable, ShortTermCellsOfAFootingWithoutShortTerm) {
    Drawn d;
    d.record.ShortTermOn = false;
    d.record.ShortTermOff = true;
    // Short-term values left by an earlier recalculation are never shown.
    d.results.ContactPressureXShort_d1[3] = 999;
    d.results.FaceShearStressXShort_d1[3] = 0.5;
    d.results.RequiredBarCountXShort_d1[3] = 2;
    const RecordingSurface s = d.draw();
    for (double y : {4050.0, 4350.0, 4650.0, 4950.0, 5550.0, 6150.0, 6450.0, 6750.0, 7050.0, 7950.0, 8550.0, 9150.0,
                     10050.0, 10350.0, 10650.0, 11050.0}) {
        EXPECT_EQ(At(s, 4400, y), "―") << y;
        EXPECT_EQ(At(s, 6400, y), "―") << y;
    }
    for (double y : {5250.0, 5850.0, 8250.0, 8850.0, 9450.0, 9750.0})
        for (const DrawOp* op : TextsOf(s)) {
            if (op->y == y) {
                EXPECT_TRUE(op->x < 4000 || (op->x >= 5000 && op->x < 6000)) << y << " " << op->text;
            }
        }
    // The rows with one cell per direction are complete.
    EXPECT_EQ(Row(s, 11550), "3650:10-D19 5750:4-D16");
    const RecordingSurface right = d.draw(false);
    EXPECT_EQ(At(right, 8400, 7950), "―");
    EXPECT_EQ(At(right, 10400, 10350), "―");

    // Neither option stored: nothing at all in the short-term columns.
    d.record.ShortTermOff = false;
    const RecordingSurface none = d.draw();
    for (const DrawOp* op : TextsOf(none)) {
        if (op->y > 2800) {
            EXPECT_TRUE(op->x < 4000 || (op->x >= 5000 && op->x < 6000)) << op->y << " " << op->text;
        }
    }
}

// ---- the footing-slab rows ----

TEST(IsolatedSheetTable, FootingSlabRows) {
    Drawn d;
    Results_d1& o = d.results;
    // N' = N1 + N2, placed by ΣN of its term: 60 + 30 with ΣN 105 stands at 3200.
    d.record.ColumnAxialLong = "60";
    d.record.FloorLoad = 30;
    d.record.ColumnAxialShort = 9;
    o.TotalAxialLong_d1[3] = 105;
    o.TotalAxialShort_d1[3] = 54;
    o.EccentricityPrimeXLong_d1[3] = 0.25;
    o.EccentricityPrimeXShort_d1[3] = 1.5;
    o.EccentricityPrimeYLong_d1[3] = 12;
    o.EccentricityPrimeYShort_d1[3] = 0;
    o.AlphaPrimeXLong_d1[3] = 1.25;
    o.AlphaPrimeXShort_d1[3] = 12.5;
    o.AlphaPrimeYLong_d1[3] = 1.25;
    o.AlphaPrimeYShort_d1[3] = 1;
    o.CompressionLengthXLong_d1[3] = 0;
    o.CompressionLengthXShort_d1[3] = 12.5;
    o.CompressionLengthYLong_d1[3] = 0.75;
    o.CompressionLengthYShort_d1[3] = 1.5;
    o.EffectiveDepthX_d1[3] = 9.5;
    o.EffectiveDepthY_d1[3] = 120;
    o.LeverArmX_d1[3] = 45.5;
    o.LeverArmY_d1[3] = 105;
    o.FaceShearXLong_d1[3] = 99.996;
    o.FaceShearXShort_d1[3] = 100;
    o.FaceShearYLong_d1[3] = 1500;
    o.FaceShearYShort_d1[3] = 5;
    o.FaceShearStressXLong_d1[3] = 0.05;
    o.FaceShearStressXShort_d1[3] = 0.14;    // equal to fs short: O.K
    o.FaceShearStressYLong_d1[3] = 0.0701;   // above fs long: NG
    o.FaceShearStressYShort_d1[3] = 0.07;    // judged against fs short
    o.PunchingShearXLong_d1[3] = 296.551;
    o.PunchingShearStressXLong_d1[3] = 0.0126;
    o.PunchingShearStressYShort_d1[3] = 0.15;  // above fs short: NG
    o.FaceMomentXLong_d1[3] = 133.837;
    o.RequiredSteelAreaXLong_d1[3] = 9.99;
    o.RequiredSteelAreaXShort_d1[3] = 10;
    o.RequiredSteelAreaYLong_d1[3] = 150;
    o.RequiredSteelAreaYShort_d1[3] = 6.04;
    o.RequiredBarCountXLong_d1[3] = 3.0;
    o.RequiredBarCountXShort_d1[3] = 9.0;
    o.RequiredBarCountYLong_d1[3] = 8.5;
    o.RequiredBarCountYShort_d1[3] = 3.04;
    d.record.DesignBarCountX = 9;
    d.record.DesignBarCountY = 8;
    const RecordingSurface s = d.draw();
    EXPECT_EQ(Row(s, 6150), "3200:90.00 4300:39.00 5200:90.00 6300:39.00");
    o.TotalAxialLong_d1[3] = 99.5;
    EXPECT_EQ(Row(d.draw(), 6150), "3300:90.00 4300:39.00 5300:90.00 6300:39.00");
    EXPECT_EQ(Row(s, 6450), "3300:0.250 4200:1.500 5100:12.000 6300:0.000");
    EXPECT_EQ(Row(s, 6750), "3300:1.25 4300:12.50 5300:1.25 6300:1.00");
    // xn': 0 is marked a step right; each column prints its own length.
    EXPECT_EQ(Row(s, 7050), "3400:― 4100:12.500 5300:0.750 6200:1.500");
    EXPECT_EQ(Row(s, 7350), "3700:9.500 5500:120.000");
    EXPECT_EQ(Row(s, 7650), "3600:45.500 5500:105.000");
    EXPECT_EQ(Row(s, 7950), "3300:100.00 4200:100.00 5100:1500.00 6300:5.00");
    EXPECT_EQ(Row(s, 8250), "3200:0.050 4200:0.140 5200:0.070 6200:0.070");
    EXPECT_EQ(Row(s, 8550), "3200:0.07 4200:0.14 5200:0.07 6200:0.14");
    EXPECT_EQ(Row(s, 8850), "3400:O.K 4400:O.K 5300:NG 6400:O.K");
    EXPECT_EQ(At(s, 3200, 9150), "296.55");
    EXPECT_EQ(At(s, 3200, 9450), "0.013");
    EXPECT_EQ(At(s, 6300, 9750), "NG");
    EXPECT_EQ(At(s, 3200, 10050), "133.84");
    EXPECT_EQ(Row(s, 10350), "3300:19.5 4300:29.5 5300:19.5 6300:29.5");
    EXPECT_EQ(Row(s, 10650), "3400:9.99 4300:10.00 5200:150.00 6400:6.04");
    // 計算 = Int(n + 1), one Print of three items; two digits a step left.
    EXPECT_EQ(Row(s, 11050), "3250:4-D19 4150:10-D19 5250:9-D16 6250:4-D16");
    for (const DrawOp* op : TextsOf(s)) {
        if (op->y == 11050 && op->x >= 3000) {
            EXPECT_EQ(op->items.size(), 3u);
        }
    }
    // 設計: the stored count, placed by Int(k + 1): 9 already a step left, 8 not.
    EXPECT_EQ(Row(s, 11550), "3650:9-D19 5750:8-D16");
    d.record.DesignBarCountX = 8;
    d.record.DesignBarCountY = 12;
    EXPECT_EQ(Row(d.draw(), 11550), "3750:8-D19 5650:12-D16");

    // The right-hand table: QF with one decimal a step right, ft with two a step left, all else moved 4000.
    o.TotalAxialLong_d1[3] = 105;
    const RecordingSurface r = d.draw(false);
    EXPECT_EQ(Row(r, 7950, 7000), "7400:100.0 8300:100.0 9200:1500.0 10400:5.0");
    EXPECT_EQ(Row(r, 10350, 7000), "7200:19.50 8200:29.50 9200:19.50 10200:29.50");
    EXPECT_EQ(Row(r, 6750, 7000), "7300:1.25 8300:12.50 9300:1.25 10300:1.00");
    EXPECT_EQ(Row(r, 7050, 7000), "7400:― 8100:12.500 9300:0.750 10200:1.500");
    EXPECT_EQ(Row(r, 8850, 7000), "7400:O.K 8400:O.K 9300:NG 10400:O.K");
    EXPECT_EQ(At(r, 10300, 9750), "NG");
    EXPECT_EQ(Row(r, 11050, 7000), "7250:4-D19 8150:10-D19 9250:9-D16 10250:4-D16");
    EXPECT_EQ(Row(r, 6150, 7000), "7200:90.00 8300:39.00 9200:90.00 10300:39.00");
}

TEST(IsolatedSheetTable, AFootingThatCannotBeComputedPrintsDashesAndNoVerdict) {
    Drawn d;
    // Values an earlier recalculation left must not be shown for a footing that no longer computes.
    d.results.ContactPressureXLong_d1[3] = 80;
    d.results.FaceShearStressXLong_d1[3] = 0.01;
    d.results.PressureComputable_d1[3] = false;
    d.results.SlabComputable_d1[3] = false;
    const RecordingSurface s = d.draw();
    for (const DrawOp* op : TextsOf(s)) {
        EXPECT_NE(op->text, "O.K");
        EXPECT_NE(op->text, "NG");
    }
    EXPECT_EQ(Row(s, 3450), "3900:― 5900:―");                 // b
    EXPECT_EQ(Row(s, 4050), "3400:― 4400:― 5400:― 6400:―");   // ΣN
    EXPECT_EQ(Row(s, 5250), "3400:― 4400:― 5400:― 6400:―");   // σe
    EXPECT_EQ(Row(s, 5850), "");                               // no verdict
    EXPECT_EQ(Row(s, 7350), "3900:― 5900:―");                 // d
    EXPECT_EQ(Row(s, 8850), "");
    EXPECT_EQ(Row(s, 11050), "3400:― 4400:― 5400:― 6400:―");  // 計算
    // What the record itself holds still stands: the dimensions, moments, fe, ft and the design.
    EXPECT_EQ(Row(s, 2850), "3700:250.0 5700:200.0");
    EXPECT_EQ(Row(s, 5550), "3400:150 4400:300 5400:150 6400:300");
    EXPECT_EQ(Row(s, 10350), "3300:19.5 4300:29.5 5300:19.5 6300:29.5");
    EXPECT_EQ(Row(s, 11550), "3650:10-D19 5750:4-D16");

    // A damaged record: a stored number no footing has is not printed either.
    d.record.FootingLengthX = 1e300;
    d.record.AllowBearingLong = std::numeric_limits<double>::infinity();
    const RecordingSurface damaged = d.draw();
    EXPECT_EQ(At(damaged, 3900, 2850), "―");
    EXPECT_EQ(At(damaged, 3400, 5550), "―");
    for (const DrawOp* op : TextsOf(damaged)) {
        EXPECT_EQ(op->text.find("inf"), std::string::npos);
        EXPECT_LT(op->text.size(), 20u) << op->text;
    }
}

// ---- the recalculation ----

TEST(IsolatedSheetRecalc, StoredFootingAgainstHandComputation) {
    // Hand computation of FootingA (A = 2.5 × 2.0 = 5 m2, ΣN = 400 / 500, N' = 360 / 460):
    // X: b = 0.6 + 0.25 = 0.85, |L/2 − (L − b)| = |1.25 − 1.65| = 0.4.
    //   long:  e = 30/400 + 0.4 = 0.475, e/L = 0.19 > 1/6, α = 2/(3·0.31) = 2.150538, σe = α·80 = 172.043011
    //          e' = 30/360 + 0.4 = 0.483333, α' = 2/(3·0.306667) = 2.173913, Xn' = 7.5·0.306667 = 2.3
    //          QF = (α'/2)(1 − (1/4)·2.0/2.3)(2.0/2.5)·360 = 244.990548, MF = (α'/8)(4/2.5)(1 − 2/(6·2.3))·360 = 133.837429
    //   short: e = 300/500 + 0.4 = 1.0, α = 2/(3·0.1) = 6.666667, σe = 666.666667
    //          e' = 300/460 + 0.4 = 1.052174, Xn' = 0.593478 < (L − a)/2 = 1: the whole zone in the cantilever,
    //          QF = (α'/2)(Xn'/L)·N' = 460, MF = QF·(1.0 − Xn'/3) = 369.0
    //   d = 60 − (70 + 9.5)/10 = 52.05, j = 45.54375; QP = 360·(5 − Ao)/5 with Ao = 0.881230 → 296.551434
    //   at = MF·100/(ft·j): 15.070032 (ft 19.5), 27.464745 (ft 29.5); n = at/2.87: 5.250882, 9.569597
    // Y: b = 0.8 + 0.2 = 1.0 = L/2.
    //   long:  e = 0, α = 1, σe = 80; e' = 0, Xn' = 0, QF = (1/2)(1.6/2.0)·360 = 144, MF = (1/8)(2.56/2)·360 = 57.6
    //   short: e = −20/500 = −0.04, α from |e| = 1.12, σe = 112; e' = −0.043478, α' = 1.130435, Xn' = 8.666667
    //   d = 60 − 8.3 = 51.7, j = 45.2375; the face shear over the section across Y, 250 cm wide: τF long = 144/(250·45.2375)
    // fs (Fc 24) = (0.49 + 0.24)·0.1 = 0.073, short 0.146.
    RecordTable t = TableOf({{2, FootingA()}});
    FootingSheets_d1 sheets;
    int current = 0;
    RecalculateStoredFootings(t, sheets, current);
    EXPECT_EQ(current, 7);
    const Results_d1& o = sheets.results;
    ASSERT_TRUE(o.PressureComputable_d1[2]);
    ASSERT_TRUE(o.SlabComputable_d1[2]);
    ExpectShown(o.TotalAxialLong_d1[2], "400");
    ExpectShown(o.TotalAxialShort_d1[2], "500");
    ExpectShown(o.FootingArea_d1[2], "5");
    ExpectShown(o.ColumnCentreX_d1[2], "0.85");
    ExpectShown(o.EccentricityXLong_d1[2], "0.475");
    ExpectShown(o.AlphaXLong_d1[2], "2.150538");
    ExpectShown(o.ContactPressureXLong_d1[2], "172.043011");
    ExpectShown(o.ContactPressureXShort_d1[2], "666.666667");
    ExpectShown(o.EccentricityYShort_d1[2], "-0.04");
    ExpectShown(o.AlphaYShort_d1[2], "1.12");
    ExpectShown(o.ContactPressureYShort_d1[2], "112");
    ExpectShown(o.ContactPressureYLong_d1[2], "80");
    ExpectShown(o.EccentricityPrimeXLong_d1[2], "0.483333");
    ExpectShown(o.AlphaPrimeXLong_d1[2], "2.173913");
    ExpectShown(o.CompressionLengthXLong_d1[2], "2.3");
    ExpectShown(o.FaceShearXLong_d1[2], "244.990548");
    ExpectShown(o.FaceMomentXLong_d1[2], "133.837429");
    ExpectShown(o.CompressionLengthXShort_d1[2], "0.593478");
    ExpectShown(o.FaceShearXShort_d1[2], "460.000000");
    ExpectShown(o.FaceMomentXShort_d1[2], "369.000000");
    ExpectShown(o.EffectiveDepthX_d1[2], "52.05");
    ExpectShown(o.LeverArmX_d1[2], "45.54375");
    ExpectShown(o.PunchingShearXLong_d1[2], "296.551434");
    ExpectShown(o.RequiredSteelAreaXLong_d1[2], "15.070032");
    ExpectShown(o.RequiredSteelAreaXShort_d1[2], "27.464745");
    ExpectShown(o.RequiredBarCountXLong_d1[2], "5.250882");
    ExpectShown(o.RequiredBarCountXShort_d1[2], "9.569597");
    ExpectShown(o.CompressionLengthYLong_d1[2], "0");
    ExpectShown(o.FaceShearYLong_d1[2], "144");
    ExpectShown(o.FaceMomentYLong_d1[2], "57.6");
    ExpectShown(o.FaceShearStressYLong_d1[2], "0.012733");
    ExpectShown(o.EccentricityPrimeYShort_d1[2], "-0.043478");
    ExpectShown(o.AlphaPrimeYShort_d1[2], "1.130435");
    ExpectShown(o.CompressionLengthYShort_d1[2], "8.666667");
    ExpectShown(o.EffectiveDepthY_d1[2], "51.7");
    ExpectShown(o.LeverArmY_d1[2], "45.2375");
    ExpectShown(sheets.concrete.ConcreteShearAllowLong[2], "0.073");
    ExpectShown(sheets.concrete.ConcreteShearAllowShort[2], "0.146");
    // dt beside the row, the row itself as stored.
    EXPECT_EQ(sheets.DtX_d1[2], 79.5);
    EXPECT_EQ(sheets.DtY_d1[2], 83);
    EXPECT_EQ(FromRow(t.row(2)), FootingA());
    // The other slots hold no footing and are not computable.
    for (int k : {1, 3, 4, 5, 6}) {
        EXPECT_FALSE(o.PressureComputable_d1[static_cast<size_t>(k)]) << k;
        EXPECT_FALSE(o.SlabComputable_d1[static_cast<size_t>(k)]) << k;
    }

    // On the sheet (FootingA in slot 2 as the right-hand table of its page).
    RecordingSurface s;
    DrawFootingTable(s, FootingTableData{FootingA(), o, 2, 0.073, 0.146}, false);
    EXPECT_EQ(Row(s, 5250, 7000), "7200:172.04 8200:666.67 9300:80.00 10200:112.00");
    EXPECT_EQ(Row(s, 5850, 7000), "7300:NG 8300:NG 9400:O.K 10400:O.K");
    EXPECT_EQ(Row(s, 4650, 7000), "7300:0.475 8300:1.000 9300:0.000 10300:-0.040");
    EXPECT_EQ(Row(s, 6150, 7000), "7200:360.00 8200:460.00 9200:360.00 10200:460.00");
    EXPECT_EQ(Row(s, 7050, 7000), "7200:2.300 8300:0.593 9400:― 10200:8.667");
    EXPECT_EQ(Row(s, 7650, 7000), "7600:45.544 9600:45.238");
    EXPECT_EQ(Row(s, 7950, 7000), "7300:245.0 8300:460.0 9300:144.0 10300:198.4");
    EXPECT_EQ(Row(s, 11050, 7000), "7250:6-D19 8150:10-D19 9250:4-D16 10250:4-D16");
    EXPECT_EQ(Row(s, 11550, 7000), "7650:10-D19 9750:4-D16");
}

TEST(IsolatedSheetRecalc, EachSlotFromItsOwnRecord) {
    // Slot 2 with D22 in X (position 4), cover 70, D 50: dt 81, d 41.9, j 36.6625, whatever another slot
    // or the window holds.
    IsolatedFootingRecord two = FootingA();
    two.BarSizeX = 4;
    two.CoverX = 70;
    two.FootingDepth = 50;
    two.setMaterials(footing::MaterialsFor(0, 4, 70, 2, 75));
    // Slot 3 stored with "しない": none of its short-term elements is written; ΣN short and fs short are.
    IsolatedFootingRecord three = FootingA();
    three.ShortTermOn = false;
    three.ShortTermOff = true;
    three.ConcreteStrength = 21;
    // Slot 5 damaged: Lx of 0 cannot be computed; slot 6 holds N1 long as the text 120.5.
    IsolatedFootingRecord five = FootingA();
    five.FootingLengthX = 0;
    IsolatedFootingRecord six = FootingA();
    six.ColumnAxialLong = "120.5";
    six.FloorLoad = 30;
    six.FootingWeight = 20;
    six.MomentXLong = 0;
    RecordTable t = TableOf({{1, FootingA()}, {2, two}, {3, three}, {5, five}, {6, six}});

    FootingSheets_d1 sheets;
    Results_d1& o = sheets.results;
    const double earlier = -777;
    for (FootingSlotArray* a : {&o.ContactPressureXShort_d1, &o.FaceShearXShort_d1, &o.RequiredBarCountYShort_d1,
                                &o.TotalAxialShort_d1, &o.ContactPressureXLong_d1})
        a->fill(earlier);
    sheets.concrete.ConcreteShearAllowShort.fill(earlier);
    int current = 0;
    RecalculateStoredFootings(t, sheets, current);

    EXPECT_EQ(sheets.DtX_d1[2], 81);
    ExpectShown(o.EffectiveDepthX_d1[2], "41.9");
    ExpectShown(o.LeverArmX_d1[2], "36.6625");
    EXPECT_EQ(t.row(2), ToRow(two)) << "the stored row keeps its own dt";

    EXPECT_EQ(o.ContactPressureXShort_d1[3], earlier);
    EXPECT_EQ(o.FaceShearXShort_d1[3], earlier);
    EXPECT_EQ(o.RequiredBarCountYShort_d1[3], earlier);
    ExpectShown(o.TotalAxialShort_d1[3], "500");
    ExpectShown(sheets.concrete.ConcreteShearAllowLong[3], "0.07");
    ExpectShown(sheets.concrete.ConcreteShearAllowShort[3], "0.14");
    ExpectShown(o.ContactPressureXShort_d1[1], "666.666667");

    EXPECT_FALSE(o.PressureComputable_d1[5]);
    EXPECT_FALSE(o.SlabComputable_d1[5]);
    EXPECT_EQ(o.ContactPressureXLong_d1[5], earlier);
    EXPECT_FALSE(o.PressureComputable_d1[4]);

    ExpectShown(o.TotalAxialLong_d1[6], "170.5");
    ExpectShown(o.EccentricityXLong_d1[6], "0.4");  // the column offset alone
}

// ---- the legend ----

TEST(IsolatedSheetLegend, ThirtySixLinesAsAlwaysPrinted) {
    const std::vector<std::string>& lines = FootingLegendLines();
    ASSERT_EQ(lines.size(), 36u);
    const std::string seven = "　　　　　　　", nine = "　　　　　　　　　";
    for (int i : {1, 2, 3, 4, 5, 10, 19, 26, 30, 33}) EXPECT_EQ(lines[static_cast<size_t>(i - 1)], "") << i;
    EXPECT_EQ(lines[5], seven + "Ｌ：基礎スラブ長さ");
    EXPECT_EQ(lines[14], nine + "e/L≦1/6の場合 α=1+6e/L   e/L＞1/6の場合 α=2/{3(1/2-e/L)}");
    EXPECT_EQ(lines[16], nine + " σe=α･Ｎ/Ａ　　A: 基礎スラブ底面積");
    EXPECT_EQ(lines[22], nine + " e/L≦1/6の場合 Xn'=(L/2)･(1+L/6e')   e/L＞1/6の場合 Xn'=3･{(L/2)-e'}");
    // The texts keep their slips: τ without F, an unclosed bracket.
    EXPECT_EQ(lines[27], seven + "τF：柱面位置のせん断力応力度　τ=ＱF/(L･j)");
    EXPECT_EQ(lines[33], seven + "ＭF：柱面位置の曲げモーメント　ＭF=[(α'/2)･(1-(1/4)･{(L-a)/Xn}･(L-a)/L]･ａ･N'");
    EXPECT_EQ(lines[35], seven + "ａt：主筋の必要断面積　ａt=ＭF/(ｆt･j)");
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || i == 14 || i == 16 || i == 22) continue;
        EXPECT_EQ(lines[i].rfind(seven, 0), 0u) << i + 1;
        EXPECT_NE(lines[i].rfind(seven + "　", 0), 0u) << i + 1;
    }

    RecordingSurface s;
    s.FontSize = 11;
    PrintFootingLegend(s);
    const std::vector<const DrawOp*> texts = TextsOf(s);
    ASSERT_EQ(texts.size(), 26u);
    EXPECT_EQ(texts[0]->text, lines[5]);
    EXPECT_EQ(texts[0]->y, 5 * LineHeight(11));  // the sixth line of the page
    EXPECT_EQ(texts[0]->x, 0);
    EXPECT_EQ(s.CurrentY, 36 * LineHeight(11));

    // On a page too short for it the legend goes on over the next page, every line kept.
    PageMetrics small;
    small.scaleHeight = 4000;
    RecordingSurface shortPage(small);
    shortPage.FontSize = 11;
    PrintFootingLegend(shortPage);
    ASSERT_EQ(shortPage.pages.size(), 2u);
    EXPECT_EQ(shortPage.textLines().size(), 26u);
    for (const auto& page : shortPage.pages)
        for (const DrawOp& op : page) EXPECT_LE(op.y + LineHeight(11), 4000) << op.text;
}

// ---- which footings are drawn, and where ----

TEST(IsolatedSheetPages, PairsOfSlotsANewPagePerPair) {
    struct Case {
        std::vector<int> printed;
        std::vector<int> newPageBefore;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6}, {3, 5}}, {{1, 2, 3}, {3}}, {{2}, {}},  {{4}, {}},
        {{2, 4}, {4}},                {{1, 6}, {6}},    {{3, 4}, {}}, {{1, 3, 5}, {3, 5}},
    };
    for (const Case& c : cases) {
        FootingSheetPages pages;
        std::vector<int> breaks;
        for (int k : c.printed)
            if (pages.newPageBefore(k)) breaks.push_back(k);
        EXPECT_EQ(breaks, c.newPageBefore);
    }

    IsolatedFootingRecord none;
    IsolatedFootingRecord marked;
    marked.FootingMark = "F9";
    IsolatedFootingRecord titled = FootingA();
    titled.SectionNumber = "";
    IsolatedFootingRecord unmarked = FootingA();
    unmarked.FootingMark = "";
    RecordTable t = TableOf({{1, titled}, {2, marked}, {3, none}, {4, FootingA()}, {5, unmarked}});
    EXPECT_TRUE(StoredFootingSlot(t, 1));
    EXPECT_TRUE(StoredFootingSlot(t, 2));  // no designed count, and drawn by every sheet all the same
    EXPECT_FALSE(StoredFootingSlot(t, 3));
    EXPECT_FALSE(StoredFootingSlot(t, 5));  // a row without a mark holds no footing, whatever it counts
    EXPECT_FALSE(StoredFootingSlot(t, 0));
    EXPECT_FALSE(StoredFootingSlot(t, 7));
    EXPECT_EQ(FootingSheetTitleSlot(t), 4);
    EXPECT_EQ(FootingSheetTitleSlot(TableOf({})), 0);
}

// ---- the sheets change nothing of the window and nothing shared ----

namespace {

class IsolatedSheetsApp : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("mv_isolated_sheets_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "DataFile");
        app_ = std::make_unique<App>(platform_, dir_);
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    HeadlessPlatform platform_;
    std::filesystem::path dir_;
    std::unique_ptr<App> app_;
};

}  // namespace

TEST_F(IsolatedSheetsApp, RecalculationReadsOnlyTheRecordsAndTouchesNothingShared) {
    App& app = *app_;
    Form16& f = app.form16();
    Vars_d1& v = app.state.vars<Vars_d1>();
    v.RecordTable_d1.setRow(1, ToRow(FootingA()));
    IsolatedFootingRecord other = FootingA();
    other.SteelGrade = 1;
    other.BarSizeX = 6;
    other.setMaterials(footing::MaterialsFor(1, 6, 70, 2, 75));
    v.RecordTable_d1.setRow(4, ToRow(other));

    // What the window, another check and the window's own calculation left in the shared places.
    f.cbo1x.setListIndex(10);
    f.cbo_S.setListIndex(2);
    SharedState& s = app.state;
    s.FoundationKind = 3;
    s.FootingBarAreaX.fill(99);
    s.FootingBarDtX.fill(9);
    s.SteelAllowLong.fill(1);
    s.ConcreteShearAllowLong.fill(0.5);  // the beam check's N/mm2
    Results_d1& window = s.vars<Results_d1>();
    window.ContactPressureXLong_d1[1] = 12.5;
    window.RequiredBarCountXLong_d1[1] = 3.3;
    TargetRef target = s.TargetObject;
    const std::vector<Value> rowsBefore[2] = {v.RecordTable_d1.row(1), v.RecordTable_d1.row(4)};

    f.InsatuHyouji();

    EXPECT_EQ(v.CurrentSlot_d1, 7);
    const FootingSheets_d1& sheets = s.vars<FootingSheets_d1>();
    ExpectShown(sheets.results.ContactPressureXLong_d1[1], "172.043011");
    ExpectShown(sheets.results.RequiredBarCountXLong_d1[1], "5.250882");
    // Slot 4: D29 in X (dt 70 + 14.5, d 51.55, j 45.10625), its own stored area 6.42 and SD345's ft
    // lowered to 19.5 for the thick bar: at = 13383.7429 / (19.5 · 45.10625) = 15.216202, n = 2.370125.
    EXPECT_EQ(sheets.DtX_d1[4], 84.5);
    ExpectShown(sheets.results.RequiredSteelAreaXLong_d1[4], "15.216202");
    ExpectShown(sheets.results.RequiredBarCountXLong_d1[4], "2.370125");
    for (int e = 0; e < 7; ++e) {
        EXPECT_EQ(s.FootingBarAreaX[static_cast<size_t>(e)], 99);
        EXPECT_EQ(s.FootingBarDtX[static_cast<size_t>(e)], 9);
        EXPECT_EQ(s.SteelAllowLong[static_cast<size_t>(e)], 1);
        EXPECT_EQ(s.ConcreteShearAllowLong[static_cast<size_t>(e)], 0.5);
    }
    EXPECT_EQ(window.ContactPressureXLong_d1[1], 12.5);
    EXPECT_EQ(window.RequiredBarCountXLong_d1[1], 3.3);
    EXPECT_EQ(s.TargetObject.window, target.window);
    EXPECT_EQ(s.TargetObject.surface, target.surface);
    EXPECT_EQ(v.RecordTable_d1.row(1), rowsBefore[0]);
    EXPECT_EQ(v.RecordTable_d1.row(4), rowsBefore[1]);
    EXPECT_EQ(f.cbo1x.ListIndex(), 10);
}
