#include "checks/isolated_sheets/footing_table.h"

#include <array>
#include <cmath>

#include "output/sheet.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/bar_tables.h"
#include "shared/judgement.h"

namespace mv {

using footing::Direction;

namespace {

constexpr const char* kDash = "―";
// The right-hand table is the left-hand table's value area moved this far.
constexpr double kRightShift = 4000;

// A value the table can show, by the rule SheetNumber prints by: a number, and not one of a size no
// footing has (a damaged record). A value it cannot show stands as "―" at the cell's mark.
bool Showable(double v) { return ResultUsable(v); }

// The size a printed number takes for its place: a minus sign takes the room of one more digit, so a
// negative moment or eccentricity stands a step further left and keeps inside its cell (-20.00 would
// otherwise cross the column's line).
double PrintedSize(double v) { return v < 0 ? -10 * v : v; }

// One value cell: the number, and whether the footing gave one (computed, or stored and usable).
struct Cell {
    double value = 0;
    bool known = false;
};
Cell Known(double v, bool computed = true) { return {v, computed && Showable(v)}; }

// The columns of the value area: X long, X short, Y long, Y short.
constexpr int kColumns = 4;
bool IsShortColumn(int c) { return c % 2 == 1; }
// Where "―" stands in a column: the short-term mark's place, also for a value the footing cannot give.
double DashX(int c) { return 3400 + 1000 * c; }
// Where "―" stands in a cell that spans both terms of a direction.
double MergedDashX(int direction) { return 3900 + 2000 * direction; }

// What a short-term cell shows when the footing has no short term.
enum class Mark { Dash, Nothing };

class TableWriter {
public:
    TableWriter(Surface& s, const FootingTableData& f, bool leftHand)
        : s_(s), dx_(leftHand ? 0 : kRightShift), shortTerm_(ShortTermCellsOf(f.record)) {}

    // Text at a left-hand table position (moved for the right-hand table).
    void at(double x, double y, const std::vector<std::string>& items) {
        s_.CurrentX = x + dx_;
        s_.CurrentY = y;
        s_.Print(items);
    }
    void dash(double x, double y) { at(x, y, {kDash}); }

    // Whether a column of a row shows its own value; otherwise the short-term rule has drawn the cell.
    bool showsValue(int c, double y, Mark mark) {
        if (!IsShortColumn(c)) return true;
        switch (shortTerm_) {
        case ShortTermCells::Values:
            return true;
        case ShortTermCells::Marked:
            if (mark == Mark::Dash) dash(DashX(c), y);
            return false;
        case ShortTermCells::Empty:
            return false;
        }
        return false;
    }

    // A row of four values. With limits, MagnitudeShift places each value by `classOf` (its own value
    // when none is given); without, every value stands at its x0.
    struct Limits {
        double t1, t2;
    };
    void row(double y, const std::array<Cell, kColumns>& v, const char* pattern, std::optional<Limits> limits,
             double x0First, Mark mark, const std::array<double, kColumns>* classOf = nullptr) {
        for (int c = 0; c < kColumns; ++c) {
            if (!showsValue(c, y, mark)) continue;
            const Cell& cell = v[static_cast<std::size_t>(c)];
            if (!cell.known) {
                dash(DashX(c), y);
                continue;
            }
            const double x0 = x0First + 1000 * c;
            const double by = PrintedSize(classOf ? (*classOf)[static_cast<std::size_t>(c)] : cell.value);
            const std::optional<double> x = limits ? MagnitudeShift(x0, limits->t1, limits->t2, by) : x0;
            if (x) at(*x, y, {SheetNumber(cell.value, pattern)});
        }
    }

    // A row with one cell per direction (X, then Y), shown whatever the short-term choice.
    void merged(double y, const std::array<Cell, 2>& v, const char* pattern, double t1, double t2, double x0X) {
        for (int d = 0; d < 2; ++d) {
            const Cell& cell = v[static_cast<std::size_t>(d)];
            if (!cell.known) {
                dash(MergedDashX(d), y);
                continue;
            }
            if (const std::optional<double> x = MagnitudeShift(x0X + 2000 * d, t1, t2, PrintedSize(cell.value)))
                at(*x, y, {SheetNumber(cell.value, pattern)});
        }
    }

    // A verdict row: each stress against its allowable value; equal is O.K. Nothing where either is
    // missing, and nothing in the short-term columns of a footing without a short term.
    void verdicts(double y, const std::array<Cell, kColumns>& stress, const std::array<Cell, kColumns>& allowable) {
        for (int c = 0; c < kColumns; ++c) {
            if (!showsValue(c, y, Mark::Nothing)) continue;
            const Cell& v = stress[static_cast<std::size_t>(c)];
            const Cell& a = allowable[static_cast<std::size_t>(c)];
            if (!v.known || !a.known) continue;
            if (WithinAllowable(v.value, a.value))
                at(3400 + 1000 * c, y, {"O.K"});
            else
                at(3300 + 1000 * c, y, {"NG"});
        }
    }

    // The compression zone: 0 (no eccentricity) is marked, a negative length shows nothing, the rest
    // stands by its class 1, 10.
    void compressionRow(double y, const std::array<Cell, kColumns>& v) {
        for (int c = 0; c < kColumns; ++c) {
            if (!showsValue(c, y, Mark::Dash)) continue;
            const Cell& cell = v[static_cast<std::size_t>(c)];
            const double x0 = 3300 + 1000 * c;
            if (!cell.known || cell.value == 0) {
                dash(x0 + 100, y);
                continue;
            }
            if (cell.value < 0) continue;
            if (const std::optional<double> x = MagnitudeShift(x0, 1, 10, cell.value))
                at(*x, y, {SheetNumber(cell.value, "0.000")});
        }
    }

    // 計算: the calculated count Int(n + 1), "-" and the bar of the direction.
    void calculatedBars(double y, const std::array<Cell, kColumns>& n, const std::string& barX, const std::string& barY) {
        for (int c = 0; c < kColumns; ++c) {
            if (!showsValue(c, y, Mark::Dash)) continue;
            const Cell& cell = n[static_cast<std::size_t>(c)];
            if (!cell.known) {
                dash(DashX(c), y);
                continue;
            }
            const double count = CalculatedBarCount(cell.value);
            const double x = count < 10 ? 3250 + 1000 * c : 3150 + 1000 * c;
            at(x, y, {SheetNumber(count, "0"), "-", c < 2 ? barX : barY});
        }
    }

    // 設計: the designed count as stored and the bar of its direction; its place comes from Int(k + 1).
    void designedBars(double y, const std::array<Cell, 2>& counts, const std::array<std::string, 2>& bars) {
        for (int d = 0; d < 2; ++d) {
            const Cell& count = counts[static_cast<std::size_t>(d)];
            if (!count.known) {
                dash(MergedDashX(d), y);
                continue;
            }
            const double k = count.value;
            const double x = (CalculatedBarCount(k) < 10 ? 3750 : 3650) + 2000 * d;
            at(x, y, {SheetDesignCount(k), "-", bars[static_cast<std::size_t>(d)]});
        }
    }

private:
    Surface& s_;
    double dx_;
    ShortTermCells shortTerm_;
};

}  // namespace

std::optional<double> MagnitudeShift(double x0, double t1, double t2, double v) {
    if (v < t1) return x0;
    if (v >= t1 && v < t2) return x0 - 100;
    if (v >= t2) return x0 - 200;
    return std::nullopt;
}

ShortTermCells ShortTermCellsOf(const IsolatedFootingRecord& r) {
    if (r.ShortTermOn) return ShortTermCells::Values;
    if (r.ShortTermOff) return ShortTermCells::Marked;
    return ShortTermCells::Empty;
}

double CalculatedBarCount(double n) { return std::floor(n + 1); }

std::vector<FootingTableLine> FootingTableFrame(bool leftHand) {
    std::vector<FootingTableLine> lines;
    const double from = leftHand ? 1700 : 7000, right = leftHand ? 7000 : 11000;
    const double shift = leftHand ? 0 : kRightShift;
    // The horizontal rules. On the left the top band's rules start at the value area, the 設計 rule at the
    // 配筋 cell; on the right every rule spans the value area only.
    lines.push_back({from, 1900, right, 1900});
    lines.push_back({leftHand ? 3000 : from, 2200, right, 2200});
    lines.push_back({leftHand ? 3000 : from, 2500, right, 2500});
    for (double y : {2800.0, 3100.0, 3400.0, 3700.0, 4000.0, 4300.0, 4600.0, 4900.0, 5200.0, 6100.0, 6400.0, 6700.0,
                     7000.0, 7300.0, 7600.0, 7900.0, 8200.0, 9100.0, 9400.0, 10000.0, 10300.0, 10600.0, 10900.0})
        lines.push_back({from, y, right, y});
    lines.push_back({leftHand ? 2350 : from, 11400, right, 11400});
    lines.push_back({from, 11900, right, 11900});
    // The verticals: the heading column's on the left only, then the value area's.
    if (leftHand) {
        lines.push_back({1700, 1900, 1700, 11900});
        lines.push_back({2350, 10900, 2350, 11900});
        lines.push_back({3000, 1900, 3000, 11900});
    }
    const FootingTableLine values[] = {
        {4000, 2500, 4000, 2800}, {4000, 4000, 4000, 7300}, {4000, 7900, 4000, 11400}, {5000, 2200, 5000, 11900},
        {6000, 2500, 6000, 2800}, {6000, 4000, 6000, 7300}, {6000, 7900, 6000, 11400}, {7000, 1900, 7000, 11900},
    };
    for (const FootingTableLine& l : values) lines.push_back({l.x1 + shift, l.y1, l.x2 + shift, l.y2});
    return lines;
}

const std::vector<FootingRowHeading>& FootingRowHeadings() {
    static const std::vector<FootingRowHeading> headings = {
        {" Ｌ(cm)", 1950, 2850},     {" ａ(cm)", 1950, 3150},    {" ｂ(cm)", 1950, 3450},    {" Ｄ(cm)", 1950, 3750},
        {" Ｎ(kN)", 1950, 4050},     {" Ｍ(kNm)", 1950, 4350},   {" ｅ(m)", 1950, 4650},     {" 　α", 1950, 4950},
        {"σe(kN/㎡)", 1800, 5250},   {" fe(kN/㎡)", 1800, 5550}, {"判定σe<fe", 1800, 5850},  {"Ｎ'(kN)", 1950, 6150},
        {"ｅ'(m)", 1950, 6450},      {"   α'", 1950, 6750},      {"xn'(m)", 1950, 7050},    {" ｄ(cm)", 1950, 7350},
        {" ｊ(cm)", 1950, 7650},     {"ＱF(kN)", 1950, 7950},    {"τf(kN/c㎡)", 1700, 8250}, {"fs(kN/c㎡)", 1850, 8550},
        {"判定τf<fs", 1800, 8850},   {"ＱP(kN)", 1950, 9150},    {"τp(kN/c㎡)", 1700, 9450}, {"判定τp<fs", 1800, 9750},
        {"ＭF(kNm)", 1950, 10050},   {"ft(kN/c㎡)", 1850, 10350}, {"ａt(c㎡)", 1950, 10650},  {"配筋", 1825, 11300},
        {"計算", 2475, 11050},       {"設計", 2475, 11550},
    };
    return headings;
}

void DrawFootingTable(Surface& s, const FootingTableData& f, bool leftHand) {
    const IsolatedFootingRecord& r = f.record;
    const Results_d1& o = f.results;
    const auto k = static_cast<std::size_t>(f.slot >= 1 && f.slot <= 6 ? f.slot : 0);
    // A footing the program cannot vouch for is judged nowhere: nothing computed is taken from it.
    const bool judged = f.unvouchedRow == nullptr;
    const bool pressure = judged && k != 0 && o.PressureComputable_d1[k];
    const bool slab = judged && k != 0 && o.SlabComputable_d1[k];
    // A stored input as it reads: of a footing not vouched for, a field that does not read is unknown.
    auto input = [&f, judged](int field, double v) {
        return Known(v, judged || StoredNumberReads(RowField(*f.unvouchedRow, field)));
    };
    TableWriter w(s, f, leftHand);

    for (const FootingTableLine& l : FootingTableFrame(leftHand)) s.Line(l.x1, l.y1, l.x2, l.y2);
    if (leftHand)
        for (const FootingRowHeading& h : FootingRowHeadings()) w.at(h.x, h.y, {h.text});
    w.at(4800, 1950, {r.FootingMark});
    w.at(3650, 2250, {"Ｘ方向"});
    w.at(5650, 2250, {"Ｙ方向"});
    w.at(3250, 2550, {"長期"});
    w.at(4250, 2550, {"短期"});
    w.at(5250, 2550, {"長期"});
    w.at(6250, 2550, {"短期"});

    // Four values in column order from the per-slot arrays: X long, X short, Y long, Y short.
    auto four = [k](const FootingSlotArray& xl, const FootingSlotArray& xs, const FootingSlotArray& yl,
                    const FootingSlotArray& ys, bool computed) {
        return std::array<Cell, kColumns>{Known(xl[k], computed), Known(xs[k], computed), Known(yl[k], computed),
                                          Known(ys[k], computed)};
    };
    auto longShort = [](double lng, double shrt, bool computed = true) {
        return std::array<Cell, kColumns>{Known(lng, computed), Known(shrt, computed), Known(lng, computed),
                                          Known(shrt, computed)};
    };
    using L = TableWriter::Limits;

    // ---- the contact-pressure rows ----
    w.merged(2850, {input(5, r.FootingLengthX), input(6, r.FootingLengthY)}, "0.0", 10, 100, 3900);
    w.merged(3150, {input(7, r.ColumnWidthX), input(8, r.ColumnWidthY)}, "0.0", 10, 100, 3900);
    w.merged(3450, {Known(o.ColumnCentreX_d1[k] * 100, pressure), Known(o.ColumnCentreY_d1[k] * 100, pressure)}, "0.0",
             10, 100, 3900);
    w.merged(3750, {input(11, r.FootingDepth), input(11, r.FootingDepth)}, "0.0", 10, 100, 3900);
    const auto sigma = four(o.ContactPressureXLong_d1, o.ContactPressureXShort_d1, o.ContactPressureYLong_d1,
                            o.ContactPressureYShort_d1, pressure);
    const std::array<Cell, kColumns> fe{input(22, r.AllowBearingLong), input(23, r.AllowBearingShort),
                                        input(22, r.AllowBearingLong), input(23, r.AllowBearingShort)};
    w.row(4050, longShort(o.TotalAxialLong_d1[k], o.TotalAxialShort_d1[k], pressure), "0.00", L{100, 1000}, 3300, Mark::Dash);
    w.row(4350, {input(18, r.MomentXLong), input(19, r.MomentXShort), input(20, r.MomentYLong), input(21, r.MomentYShort)},
          "0.00", L{10, 100}, 3400, Mark::Dash);
    w.row(4650, four(o.EccentricityXLong_d1, o.EccentricityXShort_d1, o.EccentricityYLong_d1, o.EccentricityYShort_d1, pressure),
          "0.000", L{1, 10}, 3300, Mark::Dash);
    w.row(4950, four(o.AlphaXLong_d1, o.AlphaXShort_d1, o.AlphaYLong_d1, o.AlphaYShort_d1, pressure), "0.00", std::nullopt,
          3300, Mark::Dash);
    w.row(5250, sigma, "0.00", L{100, 1000}, 3300, Mark::Nothing);
    w.row(5550, fe, "0", L{100, 1000}, 3500, Mark::Dash);
    w.verdicts(5850, sigma, fe);

    // ---- the footing-slab rows ----
    // N' = N1 + N2 of the term, placed by ΣN of the same term (the record's own when the contact pressure
    // could not be computed).
    const double n1 = NumberFromText(r.ColumnAxialLong);
    const double sumLong = pressure ? o.TotalAxialLong_d1[k] : (n1 + r.FloorLoad) + r.FootingWeight;
    const double sumShort = pressure ? o.TotalAxialShort_d1[k] : (r.ColumnAxialShort + r.FloorLoad) + r.FootingWeight;
    const std::array<double, kColumns> nClass{sumLong, sumShort, sumLong, sumShort};
    w.row(6150, longShort(n1 + r.FloorLoad, r.ColumnAxialShort + r.FloorLoad, slab), "0.00", L{100, 1000}, 3300, Mark::Dash,
          &nClass);
    w.row(6450,
          four(o.EccentricityPrimeXLong_d1, o.EccentricityPrimeXShort_d1, o.EccentricityPrimeYLong_d1,
               o.EccentricityPrimeYShort_d1, slab),
          "0.000", L{1, 10}, 3300, Mark::Dash);
    w.row(6750, four(o.AlphaPrimeXLong_d1, o.AlphaPrimeXShort_d1, o.AlphaPrimeYLong_d1, o.AlphaPrimeYShort_d1, slab), "0.00",
          std::nullopt, 3300, Mark::Dash);
    w.compressionRow(7050, four(o.CompressionLengthXLong_d1, o.CompressionLengthXShort_d1, o.CompressionLengthYLong_d1,
                                o.CompressionLengthYShort_d1, slab));
    w.merged(7350, {Known(o.EffectiveDepthX_d1[k], slab), Known(o.EffectiveDepthY_d1[k], slab)}, "0.000", 10, 100, 3700);
    w.merged(7650, {Known(o.LeverArmX_d1[k], slab), Known(o.LeverArmY_d1[k], slab)}, "0.000", 10, 100, 3700);
    // The right-hand table shows QF with one decimal and ft with two, each a step further right or left.
    w.row(7950, four(o.FaceShearXLong_d1, o.FaceShearXShort_d1, o.FaceShearYLong_d1, o.FaceShearYShort_d1, slab),
          leftHand ? "0.00" : "0.0", L{100, 1000}, leftHand ? 3300 : 3400, Mark::Dash);
    const auto fs = longShort(f.fsLong, f.fsShort, slab);
    const auto tauF = four(o.FaceShearStressXLong_d1, o.FaceShearStressXShort_d1, o.FaceShearStressYLong_d1,
                           o.FaceShearStressYShort_d1, slab);
    w.row(8250, tauF, "0.000", std::nullopt, 3200, Mark::Nothing);
    w.row(8550, fs, "0.00", std::nullopt, 3200, Mark::Dash);
    w.verdicts(8850, tauF, fs);
    w.row(9150, four(o.PunchingShearXLong_d1, o.PunchingShearXShort_d1, o.PunchingShearYLong_d1, o.PunchingShearYShort_d1, slab),
          "0.00", L{100, 1000}, 3300, Mark::Dash);
    const auto tauP = four(o.PunchingShearStressXLong_d1, o.PunchingShearStressXShort_d1, o.PunchingShearStressYLong_d1,
                           o.PunchingShearStressYShort_d1, slab);
    w.row(9450, tauP, "0.000", std::nullopt, 3200, Mark::Nothing);
    w.verdicts(9750, tauP, fs);
    w.row(10050, four(o.FaceMomentXLong_d1, o.FaceMomentXShort_d1, o.FaceMomentYLong_d1, o.FaceMomentYShort_d1, slab), "0.00",
          L{100, 1000}, 3300, Mark::Dash);
    // ft is the allowable stress of the stored grade: an allowable value, taken only from a footing judged.
    w.row(10350, longShort(r.SteelAllowLong, r.SteelAllowShort, judged), leftHand ? "0.0" : "0.00", std::nullopt,
          leftHand ? 3300 : 3200, Mark::Dash);
    w.row(10650,
          four(o.RequiredSteelAreaXLong_d1, o.RequiredSteelAreaXShort_d1, o.RequiredSteelAreaYLong_d1,
               o.RequiredSteelAreaYShort_d1, slab),
          "0.00", L{10, 100}, 3400, Mark::Dash);
    w.calculatedBars(11050,
                     four(o.RequiredBarCountXLong_d1, o.RequiredBarCountXShort_d1, o.RequiredBarCountYLong_d1,
                          o.RequiredBarCountYShort_d1, slab),
                     SheetBarName(BeamBarCatalogue(), r.FootingBarNameX), SheetBarName(BeamBarCatalogue(), r.FootingBarNameY));
    // The bar a footing not vouched for names is the one its window shows: "―" where that is none.
    std::array<std::string, 2> designBars{SheetBarName(BeamBarCatalogue(), r.FootingBarNameX),
                                          SheetBarName(BeamBarCatalogue(), r.FootingBarNameY)};
    if (!judged) {
        const auto catalogue = BeamBarCatalogue();
        for (Direction d : {Direction::X, Direction::Y}) {
            const int position = StoredBarPosition(*f.unvouchedRow, d);
            designBars[d == Direction::X ? 0 : 1] =
                position >= 0 ? std::string(catalogue[static_cast<std::size_t>(position)].name) : std::string(kDash);
        }
    }
    w.designedBars(11550, {input(42, r.DesignBarCountX), input(43, r.DesignBarCountY)}, designBars);
}

}  // namespace mv
