// The beam sheet's geometry: where a number stands by its size, the bar counts it prints, the frames of
// the two columns, the second column as the first moved right, the figure of unusual codes, and the
// closing notes of the beams on a page.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "checks/beam_calc/beam_stored.h"
#include "checks/mat_beam/beam_sheet.h"
#include "platform/surface.h"

namespace mv::beam {
namespace {

// A calculated beam: both ends fixed, 状態Ｄ, L 4 m, W1 6 kN/m2, D 60, B 30, D19 bars with 70 mm cover,
// two bars a position, D10 stirrups at 100 mm, SD295A and Fc 21 (MA = MB = 10, M0 = 6, QA = QB = 12).
BeamRecord Beam() {
    BeamRecord r;
    r.mark = "G1";
    r.support = BothFixed;
    r.loadState = StateD;
    r.B = 30;
    r.D = 60;
    r.L = 4;
    r.a1 = 2;
    r.W1 = 6;
    r.shortTermOff = true;
    r.cover = 70;
    r.barLeft = r.barMid = r.barRight = 3;
    r.countLeft = r.countMid = r.countRight = 2;
    r.stirrup = 0;
    r.stirrupCaption = "118.33";
    r.stirrupSpacing = 100;
    r.barNameLeft = r.barNameMid = r.barNameRight = "D19";
    r.barAreaLeft = r.barAreaMid = r.barAreaRight = 2.87;
    r.barPerimeterLeft = r.barPerimeterMid = r.barPerimeterRight = 6;
    r.barDtLeft = r.barDtMid = r.barDtRight = 79.5;
    r.stirrupName = "D10";
    r.stirrupArea = 0.71;
    r.steelAllowLong = 19.5;
    r.steelAllowShort = 29.5;
    r.shearBarAllowLong = 19.5;
    r.shearBarAllowShort = 29.5;
    r.Fc = 21;
    r.grade = 0;
    r.singleStirrups = true;
    return r;
}

RecordingSurface Drawn(const BeamRecord& r, double dx = 0) {
    RecordingSurface s;
    s.FontSize = 11;
    DrawBeamColumn(s, dx, r, RecalculateStoredBeam(r));
    return s;
}

std::vector<DrawOp> Texts(const RecordingSurface& s) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : s.pages.front())
        if (op.kind == DrawOp::Text) out.push_back(op);
    return out;
}

std::optional<DrawOp> TextAt(const RecordingSurface& s, double x, double y) {
    for (const DrawOp& op : Texts(s))
        if (op.x == x && op.y == y) return op;
    return std::nullopt;
}

bool Has(const RecordingSurface& s, const std::string& text) {
    for (const DrawOp& op : Texts(s))
        if (op.text == text) return true;
    return false;
}

TEST(BeamSheet, DigitAlignmentPutsEachNumberByItsSize) {
    struct Case {
        double v;
        bool centreMoment;
        double x;
    } cases[] = {
        {0, false, 4200},     {9.99, false, 4200},   {10, false, 4100},    {99.99, false, 4100},
        {100, false, 4000},   {1000, false, 4000},   {-150, false, 4200},  {-0.5, false, 4200},
        {-0.5, true, 3900},   {-150, true, 3900},    {5, true, 4200},      {250, true, 4000},
    };
    for (const Case& c : cases) {
        const std::optional<double> belowZero = c.centreMoment ? std::optional<double>(3900) : std::nullopt;
        EXPECT_EQ(DigitAlignment(4200, c.v, belowZero), c.x) << c.v << (c.centreMoment ? " centre" : "");
    }
}

TEST(BeamSheet, CalculatedBarsAreTheRequiredCountPlusOneRoundedDown) {
    const std::pair<double, double> cases[] = {{3.2, 4}, {3.0, 4}, {9.5, 10}, {0, 1}, {0.999, 1}, {11.01, 12}};
    for (auto [n, count] : cases) EXPECT_EQ(CalculatedBarCount(n), count) << n;
}

TEST(BeamSheet, TheFramesOfTheTwoColumns) {
    RecordingSurface first;
    DrawLabelColumn(first);
    int lines = 0, texts = 0;
    for (const DrawOp& op : first.pages.front()) {
        if (op.kind == DrawOp::Line) {
            ++lines;
            EXPECT_GE(std::min(op.x, op.x2), 2000);
            EXPECT_LE(std::max(op.x, op.x2), 6750);
            EXPECT_GE(std::min(op.y, op.y2), 1500);
            EXPECT_LE(std::max(op.y, op.y2), 12400);
        } else {
            ++texts;
        }
    }
    EXPECT_EQ(lines, 30);
    EXPECT_EQ(texts, 29);
    EXPECT_EQ(TextAt(first, 2250, 3750)->text, "荷重の状態");
    EXPECT_EQ(TextAt(first, 2450, 9150)->text, "at(c㎡/m)");
    EXPECT_EQ(TextAt(first, 2300, 12150)->text, "スタラップ");

    RecordingSurface second;
    DrawSecondColumnFrame(second);
    int horizontal = 0;
    for (const DrawOp& op : second.pages.front()) {
        ASSERT_EQ(op.kind, DrawOp::Line);
        if (op.y == op.y2) {
            ++horizontal;
            EXPECT_EQ(op.x, 6750);
            EXPECT_EQ(op.x2, 9750);
        } else {
            // Nothing at the first column's right border: the second column has none of its own there.
            EXPECT_GT(op.x, 6750);
        }
    }
    EXPECT_EQ(horizontal, 20);
    EXPECT_EQ(second.pages.front().size(), 25u);
}

// The second column is the first one 3000 twips to the right: every text and line, the positions chosen
// by the size of a number included; every y unchanged.
TEST(BeamSheet, TheSecondColumnIsTheFirstMovedRight) {
    BeamRecord r = Beam();
    r.shortTermOn = true;
    r.shortTermOff = false;
    r.horizMA = 150;
    r.horizM0 = -20;
    r.support = PinnedFixed;
    r.loadState = StateA;
    r.a2 = 2;
    r.W2 = 5;
    const RecordingSurface left = Drawn(r), right = Drawn(r, kSecondColumnOffset);
    const auto& a = left.pages.front();
    const auto& b = right.pages.front();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 80u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
        EXPECT_EQ(a[i].text, b[i].text) << i;
        EXPECT_EQ(a[i].x + kSecondColumnOffset, b[i].x) << a[i].text;
        EXPECT_EQ(a[i].y, b[i].y) << a[i].text;
        if (a[i].kind == DrawOp::Line) {
            EXPECT_EQ(a[i].x2 + kSecondColumnOffset, b[i].x2);
            EXPECT_EQ(a[i].y2, b[i].y2);
            EXPECT_EQ(a[i].width, b[i].width);
        }
    }
    // The header, and the x of numbers by their size, in both columns.
    EXPECT_EQ(TextAt(left, 5000, 1550)->text, "G1");
    EXPECT_EQ(TextAt(right, 8000, 1550)->text, "G1");
    EXPECT_EQ(TextAt(left, 4000, 6750)->text, "150.00");
    EXPECT_EQ(TextAt(right, 7000, 6750)->text, "150.00");
    EXPECT_EQ(TextAt(left, 4900, 6750)->text, "-20.00");
    EXPECT_EQ(TextAt(right, 7900, 6750)->text, "-20.00");
}

TEST(BeamSheet, TheRowsOfACalculatedBeam) {
    const RecordingSurface s = Drawn(Beam());
    const struct {
        double x, y;
        const char* text;
    } cells[] = {
        {4850, 1900, "両端固定"},   {3800, 2300, "長期荷重 W1=6.000kN/m2"}, {5700, 3550, "2.000m"},
        {4400, 4750, "4.000m"},     {3800, 5200, "w1=W1×a1=12.000kN/m"},    {4000, 5850, "内端"},
        {6000, 5850, "内端"},       {4100, 6150, "10.00"},                  {5200, 6150, "6.00"},
        {6100, 6450, "12.00"},      {5100, 6450, "―"},                      {4200, 7350, "0.00"},
        {5100, 7950, "30.0"},       {5100, 8250, "60.0"},                   {4000, 8550, "52.050"},
        {5100, 9150, "0.676"},      {4000, 9450, "1-D19"},                  {6000, 9750, "2-D19"},
        {4000, 10050, "12.00"},     {4100, 10350, "1.88"},                  {4050, 10650, "O.K"},
        {4000, 10950, "95.64"},     {4100, 11250, "―"},                     {5100, 11250, "―"},
        {6100, 11250, "―"},         {6050, 11550, "O.K"},                   {5050, 11850, "0.2"},
        {4200, 12150, "D10-100@ (シングル)"},
    };
    for (const auto& c : cells) {
        const std::optional<DrawOp> op = TextAt(s, c.x, c.y);
        ASSERT_TRUE(op) << c.text << " at " << c.x << " " << c.y << "\n" << s.dump();
        EXPECT_EQ(op->text, c.text);
        EXPECT_EQ(op->color, 0);
    }
    // The stirrup row is the last printed: the notes start one line below it.
    EXPECT_EQ(s.CurrentY, 12150 + LineHeight(11));
    EXPECT_FALSE(Has(s, "中央部は両端ピン､"));
}

TEST(BeamSheet, TheUniformLoadFigure) {
    BeamRecord r = Beam();
    r.support = BothPinned;
    r.loadState = StateC;
    r.uniformMode = 1;
    r.L = 6;
    r.a1 = 1.5;
    r.a2 = 1.5;
    r.W2 = 6;
    r.Lp = 6;
    const RecordingSurface s = Drawn(r);
    EXPECT_EQ(TextAt(s, 5700, 3550)->text, "1.125m");
    EXPECT_EQ(TextAt(s, 5700, 4050)->text, "1.125m");
    EXPECT_EQ(TextAt(s, 4400, 4450)->text, "L'=");
    EXPECT_EQ(TextAt(s, 4400, 4750)->text, "6.000m");
    EXPECT_EQ(TextAt(s, 3800, 5100)->text, "w1=W1×a1=6.750kN/m");
    EXPECT_EQ(TextAt(s, 4800, 3550)->text, "w1");
    EXPECT_EQ(TextAt(s, 4800, 3825)->text, "w2");
    EXPECT_EQ(TextAt(s, 4000, 2800)->fontSize, 9);
    EXPECT_EQ(TextAt(s, 4000, 3050)->fontSize, 9);
    EXPECT_EQ(TextAt(s, 4000, 5850)->fontSize, 11);
    EXPECT_EQ(s.FontSize, 11);
    // L 0 with the uniform-load mode: the equivalent widths are "―", never "inf" or "nan".
    r.L = 0;
    const RecordingSurface zero = Drawn(r);
    EXPECT_EQ(TextAt(zero, 5700, 3550)->text, "―m");
    EXPECT_EQ(TextAt(zero, 3800, 5100)->text, "w1=W1×a1=―kN/m");
    for (const DrawOp& op : Texts(zero)) {
        EXPECT_EQ(op.text.find("inf"), std::string::npos) << op.text;
        EXPECT_EQ(op.text.find("nan"), std::string::npos) << op.text;
    }
}

TEST(BeamSheet, CodesOutsideTheirListsDrawNothingOfTheirOwn) {
    BeamRecord r = Beam();
    r.support = 7;
    const RecordingSurface noSupport = Drawn(r);
    for (const char* t : {"両端ピン", "両端固定", "左端ピン右端固定", "左端固定右端ピン", "外端", "内端"})
        EXPECT_FALSE(Has(noSupport, t)) << t;
    EXPECT_TRUE(Has(noSupport, "中央"));
    int wide = 0;
    for (const DrawOp& op : noSupport.pages.front())
        if (op.kind == DrawOp::Line && op.width == 2) ++wide;
    EXPECT_EQ(wide, 1);  // the beam line alone, no fixed ends

    r = Beam();
    r.loadState = 9;
    const RecordingSurface noState = Drawn(r);
    for (const char* t : {"a1=", "w1", "長期荷重 W1=6.000kN/m2"}) EXPECT_FALSE(Has(noState, t)) << t;
    r.uniformMode = 1;
    const RecordingSurface uniformNoState = Drawn(r);
    EXPECT_TRUE(Has(uniformNoState, "a1="));
    EXPECT_FALSE(TextAt(uniformNoState, 5700, 3550));
    EXPECT_EQ(TextAt(uniformNoState, 4800, 3550)->text, "w1");
}

// A beam that cannot be computed prints "―" in every computed cell and no verdict.
TEST(BeamSheet, ABeamThatCannotBeComputed) {
    BeamRecord r = Beam();
    r.D = 5;
    const RecordingSurface s = Drawn(r);
    EXPECT_EQ(TextAt(s, 4100, 6150)->text, "10.00");
    for (auto [x, y] : {std::pair{4100.0, 8550.0}, {5100, 8850}, {6100, 9150}, {4000, 9450}, {4100, 10050}, {6100, 10950}})
        EXPECT_EQ(TextAt(s, x, y)->text, "―") << x << " " << y;
    EXPECT_EQ(TextAt(s, 4000, 9750)->text, "2-D19");
    EXPECT_FALSE(Has(s, "O.K"));
    EXPECT_FALSE(Has(s, "NG"));
}

// A stored bar name that names no bar of its list prints as "―" beside its counts.
TEST(BeamSheet, ABarNameOfNoBarOfItsListPrintsAsADash) {
    BeamRecord r = Beam();
    r.barNameLeft = "1E+300";
    r.barNameRight = "";
    r.stirrupName = "D41";
    const RecordingSurface s = Drawn(r);
    EXPECT_EQ(TextAt(s, 4000, 9450)->text, "1-―");
    EXPECT_EQ(TextAt(s, 4000, 9750)->text, "2-―");
    EXPECT_EQ(TextAt(s, 5000, 9750)->text, "2-D19");
    EXPECT_EQ(TextAt(s, 6000, 9750)->text, "2-―");
    EXPECT_EQ(TextAt(s, 4200, 12150)->text, "―-100@ (シングル)");
    EXPECT_FALSE(Has(s, "2-1E+300"));
}

// The notes' stresses: fa and fs from N/mm2 to kN/cm2, the short fs with a third decimal when it is not 0.
TEST(BeamSheet, TheClosingNotes) {
    struct Case {
        double ftLong, ftShort, faLong, faShort, fsLong, fsShort;
        const char* ft;
        const char* fa;
        const char* fs;
    } cases[] = {
        {21.5, 34.5, 1.2, 2.4, 0.6, 0.9, "長期ft = 21.5kN/c㎡\u3000短期ft = 34.5kN/c㎡", "長期ｆa=0.12kN/c㎡ 短期ｆa=0.24kN/c㎡",
         "長期ｆs=0.06kN/c㎡ 短期ｆs=0.09kN/c㎡"},
        {19.5, 39, 1.2, 2.4, 0.76, 1.14, "長期ft = 19.5kN/c㎡\u3000短期ft = 39.0kN/c㎡", "長期ｆa=0.12kN/c㎡ 短期ｆa=0.24kN/c㎡",
         "長期ｆs=0.08kN/c㎡ 短期ｆs=0.114kN/c㎡"},
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        s.FontSize = 11;
        DrawClosingNotes(s, {NoteStresses{"G1", c.ftLong, c.ftShort, c.faLong, c.faShort, c.fsLong, c.fsShort}});
        const std::vector<std::string> lines = s.textLines();
        ASSERT_EQ(lines.size(), 6u) << s.dump();
        EXPECT_EQ(lines[0], std::string("             鉄筋の許容応力度 ") + c.ft);
        EXPECT_EQ(lines[1], "             基礎梁１m幅の鉄筋の必要断面積 ａt=M/ft･j(c㎡/m)  j=(7/8)･d(cm)");
        EXPECT_EQ(lines[2], "             必要鉄筋本数 n=ａt/Aw(本)  Aw:使用鉄筋の断面積(c㎡)");
        EXPECT_EQ(lines[3], std::string("             Q/fa･j < φ  鉄筋のｺﾝｸﾘｰﾄに対する許容付着応力度 ") + c.fa);
        EXPECT_EQ(lines[4], std::string("             fs･B･j > Q   ｺﾝｸﾘｰﾄの許容せん断応力度 ") + c.fs);
        EXPECT_EQ(lines[5], "             スタラップ間隔 Aw/(B･Pw) (mm)  B:梁の幅(mm)\u3000Pw=0.2%");
        // Thirteen lines, the empty ones included, each one line of the font below the last.
        EXPECT_EQ(s.CurrentY, 13 * LineHeight(11));
    }
}

TEST(BeamSheet, NotesOfTwoBeamsThatDifferHaveALineEachHeadedWithTheMark) {
    const NoteStresses g1{"G1", 19.5, 29.5, 1.4, 2.8, 0.7, 1.05};
    const NoteStresses g2{"G2", 21.5, 34.5, 1.4, 2.8, 0.7, 1.05};
    RecordingSurface differ;
    DrawClosingNotes(differ, {g1, g2});
    const std::vector<std::string> lines = differ.textLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "             G1：鉄筋の許容応力度 長期ft = 19.5kN/c㎡\u3000短期ft = 29.5kN/c㎡");
    EXPECT_EQ(lines[1], "             G2：鉄筋の許容応力度 長期ft = 21.5kN/c㎡\u3000短期ft = 34.5kN/c㎡");
    // Their Fc is the same: one bond line and one shear line, without a mark.
    EXPECT_EQ(lines[4], "             Q/fa･j < φ  鉄筋のｺﾝｸﾘｰﾄに対する許容付着応力度 長期ｆa=0.14kN/c㎡ 短期ｆa=0.28kN/c㎡");

    RecordingSurface same;
    DrawClosingNotes(same, {g1, NoteStresses{"G3", 19.5, 29.5, 1.4, 2.8, 0.7, 1.05}});
    EXPECT_EQ(same.textLines().size(), 6u);
    EXPECT_EQ(same.textLines()[0], "             鉄筋の許容応力度 長期ft = 19.5kN/c㎡\u3000短期ft = 29.5kN/c㎡");

    // No beam drawn: no stress of any beam, "―" in their place.
    RecordingSurface none;
    DrawClosingNotes(none, {});
    EXPECT_EQ(none.textLines()[0], "             鉄筋の許容応力度 長期ft = ―kN/c㎡\u3000短期ft = ―kN/c㎡");
}

}  // namespace
}  // namespace mv::beam
