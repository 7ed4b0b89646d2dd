/*
 * Draws the beam calculation sheet onto a Surface: the label column and frame, up to two beam
 * columns beside each other, and the closing notes beneath. ReadingOf first says which stored
 * fields can be shown as they read; DrawBeamColumn then combines that with the record (the inputs)
 * and the StoredBeam (the results), printing "―" for whatever can't be given. NoteStressesOf picks
 * out the allowable stresses of a beam, and DrawClosingNotes merges them over the beams it is
 * handed. Nothing is kept between calls except the state of the Surface: its position, line width
 * and font size. The notes set no position of their own, so they have to be drawn after the beam
 * columns.
 */
#include "checks/mat_beam/beam_sheet.h"

#include <cmath>
#include <functional>

#include "output/sheet.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/judgement.h"
#include "shared/record_table.h"

namespace mv::beam {

namespace {

// Also the test value for unusable numbers: the comparisons with kDash below rely on SheetNumber
// and SheetDesignCount answering with this same text.
const char* const kDash = "―";

// The items go out in one Print, so a unit or a bar name follows its number however many digits
// that number has.
void PrintAt(Surface& s, double x, double y, const std::vector<std::string>& items) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(items);
}

bool OneOf(int v, std::initializer_list<int> set) {
    for (int x : set)
        if (v == x) return true;
    return false;
}

// One column of the sheet, dx right of the first beam column.
class Column {
public:
    // Coordinates are written as for the first beam column; dx_ is added here, once, to every x.
    // Code that calls PrintAt directly instead of text() has to add it itself.
    Column(Surface& s, double dx) : s_(s), dx_(dx) {}

    void line(double x1, double y1, double x2, double y2) { s_.Line(x1 + dx_, y1, x2 + dx_, y2); }
    void text(double x, double y, const std::vector<std::string>& items) { PrintAt(s_, x + dx_, y, items); }
    // A number by its pattern at the x its printed size gives; "―" for a value that is no usable number.
    void number(double below10, double y, double v, const char* pattern, std::optional<double> belowZero = std::nullopt) {
        // The text is made first and the position taken from it, so rounding counts: 9.996 with
        // "0.00" prints as "10.00" and is placed as 10, not as a number below 10.
        const std::string t = SheetNumber(v, pattern);
        if (t == kDash) {
            text(below10, y, {kDash});
            return;
        }
        // belowZero is shifted by dx_ just like below10; left unshifted, a negative value of the
        // second column would land in the first.
        const std::optional<double> neg = belowZero ? std::optional<double>(*belowZero + dx_) : std::nullopt;
        PrintAt(s_, DigitAlignment(below10 + dx_, Val(t), neg), y, {t});
    }
    // A computed cell: the number, or "―" where the beam could not be computed.
    void result(bool computed, double below10, double y, double v, const char* pattern,
                std::optional<double> belowZero = std::nullopt) {
        if (computed)
            number(below10, y, v, pattern, belowZero);
        else
            text(below10, y, {kDash});
    }
    // "n-D19": a count joined to its bar name, placed by the count; a calculated count is whole, a design
    // count prints with its decimals.
    void bars(double below10, double y, double count, const std::string& name) {
        const std::string t = SheetDesignCount(count);
        if (t == kDash) {
            text(below10, y, {kDash});
            return;
        }
        // Only the count decides the x; the name trails behind it. A count of 10 is placed as a
        // two-digit number whether the text is "10-D19" or "10-―".
        PrintAt(s_, DigitAlignment(below10 + dx_, Val(t)), y, {t, "-", name});
    }
    // Width and font size belong to the Surface, not to the column, so they stay in force for
    // whatever is drawn next, including the other column.
    void width(int w) { s_.DrawWidth = w; }
    void fontSize(double size) { s_.FontSize = size; }

private:
    Surface& s_;
    double dx_;
};

std::string Metres(double v) { return SheetNumber(v, "0.000"); }

// A load width in the uniform-load mode: the load's area over L divided by L.
std::optional<double> EquivalentWidth(LoadShape shape, double L, double a) {
    // Example for the triangle: L=4, a=2 gives an area of 4 and a width of 1. For the trapezoid:
    // L=6, a=2 has parallel sides 6 and 2, an area of 8 and a width of 8/6=1.333.
    double w;
    if (shape == LoadShape::Triangle)
        w = (L * a / 2) / L;
    else if (shape == LoadShape::Trapezoid)
        w = ((L + (L - 2 * a)) * a / 2) / L;
    else
        return std::nullopt;
    // L=0 divides by zero and ends as infinity or not-a-number; it leaves here as "no width",
    // which the callers print as "―".
    if (!std::isfinite(w) || !isUsable(w)) return std::nullopt;
    return w;
}

std::string WidthText(std::optional<double> w) { return w ? Metres(*w) : std::string(kDash); }

}  // namespace

// below10 is the x for a number with one digit before the point; MagnitudeAlign derives the x of
// larger ones from it. A negative value takes belowZero as it stands, whatever its size, and
// without a belowZero it is treated by MagnitudeAlign as well.
double DigitAlignment(double below10, double v, std::optional<double> belowZero) {
    if (belowZero && v < 0) return *belowZero;
    return MagnitudeAlign(below10, v);
}

// Rounds up to whole bars: n=3.2 gives 4. A whole n goes up too, so 3.0 also gives 4.
double CalculatedBarCount(double n) { return std::floor(n + 1); }

// Draws the frame of the first beam column together with the captions, so a page with a single
// beam needs only this. The line at x=6750 is also the left edge of the second column.
void DrawLabelColumn(Surface& s) {
    for (double y : {1500, 1800, 5800, 6100, 6700, 7300, 7900, 9100, 9400, 10000, 10900, 11800, 12400}) s.Line(2000, y, 6750, y);
    // These rules start at 2600 and leave the strip from 2000 open, so that 長期, 水平, 短期 and 断面 each
    // span the rows of their group.
    for (double y : {6400, 7000, 7600, 8200, 8500, 8800}) s.Line(2600, y, 6750, y);
    s.Line(2875, 9700, 6750, 9700);
    for (double x : {2000, 3750, 6750}) s.Line(x, 1500, x, 12400);
    s.Line(2600, 6100, 2600, 9100);
    s.Line(2875, 9400, 2875, 10000);
    s.Line(2875, 10900, 2875, 11800);
    // The lines between the three positions are broken from 7900 to 8500, where Ｂ and Ｄ hold one
    // value for the whole beam, and they end at 11800 because Pw and the stirrups are single
    // values too.
    for (double x : {4750, 5750}) {
        s.Line(x, 5800, x, 7900);
        s.Line(x, 8500, x, 11800);
    }
    const struct {
        const char* caption;
        double x, y;
    } captions[] = {
        {"荷重の状態", 2250, 3750}, {"長期", 2100, 6300},       {"水平", 2100, 6900},       {"短期", 2100, 7500},
        {"断面", 2100, 8400},       {"Ｍ(kNm/m)", 2700, 6150},  {"Ｑ(kN/m)", 2700, 6450},   {"Ｍ(kNm/m)", 2700, 6750},
        {"Ｑ(kN/m)", 2700, 7050},   {"Ｍ(kNm/m)", 2700, 7350},  {"Ｑ(kN/m)", 2700, 7650},   {" Ｂ(cm)", 2700, 7950},
        {" Ｄ(cm)", 2700, 8250},    {" ｄ(cm)", 2700, 8550},    {" ｊ(cm)", 2700, 8850},    {"at(c㎡/m)", 2450, 9150},
        {"配筋", 2250, 9600},       {"計算", 3100, 9450},       {"設計", 3100, 9750},       {"  φ(cm)", 2300, 10050},
        {"Q/faj(cm)", 2300, 10350}, {"  判 定", 2300, 10650},   {"fsBj", 2200, 11100},      {"(kN)", 2200, 11400},
        {"長期", 3100, 10950},      {"短期", 3100, 11250},      {"判定", 3100, 11550},      {"  Pw(％)", 2300, 11850},
        {"スタラップ", 2300, 12150},
    };
    for (const auto& c : captions) PrintAt(s, c.x, c.y, {c.caption});
}

// The same frame moved 3000 to the right: 3750 becomes 6750 and 4750 becomes 7750. A dx of 3000 in
// DrawBeamColumn therefore fits it. Its left edge is not drawn here but comes from
// DrawLabelColumn, and the rows must be kept equal in both functions.
void DrawSecondColumnFrame(Surface& s) {
    for (double y : {1500, 1800, 5800, 6100, 6400, 6700, 7000, 7300, 7600, 7900, 8200, 8500, 8800, 9100, 9400, 9700, 10000,
                     10900, 11800, 12400})
        s.Line(6750, y, 9750, y);
    for (double x : {7750, 8750}) {
        s.Line(x, 5800, x, 7900);
        s.Line(x, 8500, x, 11800);
    }
    s.Line(9750, 1500, 9750, 12400);
}

BeamReading ReadingOf(const std::vector<Value>& row, bool judged) {
    BeamReading reading;
    reading.judged = judged;
    // A judged beam needs no field marks, since its row is already known to have come whole with
    // acceptable values.
    if (judged) return reading;
    // Fields are numbered from 1 and unread is indexed by the same number, so the literal field
    // numbers in DrawBeamColumn must match the record's layout.
    for (int f = 1; f <= kBeamRecordFields; ++f) {
        const Value& v = RowField(row, f);
        // An empty field counts as unread whatever its kind; a text that isn't a number only does
        // so in a field meant for one. A mark or a bar name is therefore never refused for its
        // wording.
        reading.unread[static_cast<size_t>(f)] = v.isEmpty() || (HoldsNumber(f) && NumberTextUnread(v));
    }
    return reading;
}

// Works down the page in the order of the rows. Inputs print whenever their field could be read,
// results only where the calculation went through, so a beam that can't be calculated still gets a
// full column, with "―" in the open cells.
void DrawBeamColumn(Surface& s, double dx, const BeamRecord& r, const StoredBeam& b, const BeamReading& reading) {
    Column c(s, dx);
    // A mode other than 0 or 1 matches none of the tests below: load diagram, arrows, length and
    // line loads are then left out, while the support and the W values still print.
    const int support = r.support, state = r.loadState, uniform = r.uniformMode;
    const bool judged = reading.judged;
    // Two separate conditions: the forces can be good while the reinforcement is not. The moment
    // and shear rows then show numbers and the rows from ｄ downwards show "―".
    const bool forcesOk = judged && b.forces.ok(), rebarOk = judged && b.ok();
    // An input as it reads: "―" where its field read nothing.
    auto input = [&reading](int field, const std::string& text) {
        return reading.unread[static_cast<size_t>(field)] ? std::string(kDash) : text;
    };
    // A value derived from the inputs: only of a judged beam.
    auto derived = [judged](const std::string& text) { return judged ? text : std::string(kDash); };

    // Header and support.
    c.text(5000, 1550, {r.mark});
    if (support == BothPinned) c.text(4850, 1900, {"両端ピン"});
    if (support == PinnedFixed) c.text(4300, 1900, {"左端ピン右端固定"});
    if (support == FixedPinned) c.text(4300, 1900, {"左端固定右端ピン"});
    if (support == BothFixed) c.text(4850, 1900, {"両端固定"});

    // The beam, its pins and its fixed ends.
    c.width(2);
    // The picture has a fixed size, 1000 units for any span; only the texts beside it carry the
    // real dimensions.
    c.line(4250, 3800, 5250, 3800);
    c.width(1);
    // PinnedFixed means pinned at the left and fixed at the right. The left end is thus pinned for
    // BothPinned and PinnedFixed, the right end for BothPinned and FixedPinned; the fixed ends and
    // the position header further down use the same pairs.
    if (OneOf(support, {BothPinned, PinnedFixed})) {
        c.line(4250, 3800, 4175, 3950);
        c.line(4250, 3800, 4325, 3950);
        c.line(4175, 3950, 4325, 3950);
    }
    if (OneOf(support, {BothPinned, FixedPinned})) {
        c.line(5250, 3800, 5175, 3950);
        c.line(5250, 3800, 5325, 3950);
        c.line(5175, 3950, 5325, 3950);
    }
    c.width(2);
    if (OneOf(support, {FixedPinned, BothFixed})) c.line(4250, 3700, 4250, 3900);
    if (OneOf(support, {PinnedFixed, BothFixed})) c.line(5250, 3700, 5250, 3900);
    c.width(1);

    // The load diagram: load 1 above the beam line, load 2 below.
    const LoadShape upper = ShapeOfLoad1(state), lower = ShapeOfLoad2(state);
    // y grows downwards, so load 1 lies at values below 3800 and load 2 at values above it. The
    // triangle rises 500 units and the trapezoid 250, and the arrows further down reuse these
    // heights.
    if (uniform == 0) {
        if (upper == LoadShape::Triangle) {
            c.line(4250, 3800, 4750, 3300);
            c.line(4750, 3300, 5250, 3800);
            c.line(5350, 3800, 5650, 3800);
            c.line(5350, 3300, 5650, 3300);
            c.line(5650, 3800, 5650, 3300);
            c.text(5700, 3300, {"a1="});
            c.text(5700, 3550, {input(7, Metres(r.a1)), "m"});
        } else if (upper == LoadShape::Trapezoid) {
            c.line(4250, 3800, 4500, 3550);
            c.line(5250, 3800, 5000, 3550);
            c.line(4500, 3550, 5000, 3550);
            c.line(5350, 3800, 5650, 3800);
            c.line(5350, 3550, 5650, 3550);
            c.line(5650, 3800, 5650, 3550);
            // The two marks and the line between them span the sloping part of the trapezoid, 5000
            // to 5250, which is the length labelled a1.
            c.line(5250, 3450, 5250, 3150);
            c.line(5000, 3450, 5000, 3150);
            c.line(5000, 3150, 5250, 3150);
            c.text(5700, 3300, {"a1="});
            c.text(5700, 3550, {input(7, Metres(r.a1)), "m"});
            c.text(5000, 2900, {"a1"});
        }
        if (lower == LoadShape::Trapezoid) {
            c.line(4250, 3800, 4500, 4050);
            c.line(5000, 4050, 5250, 3800);
            c.line(4500, 4050, 5000, 4050);
            c.line(5350, 4050, 5650, 4050);
            c.line(5650, 3800, 5650, 4050);
            c.line(5250, 4150, 5250, 4450);
            c.line(5000, 4150, 5000, 4450);
            c.line(5000, 4450, 5250, 4450);
            c.text(5700, 3800, {"a2="});
            c.text(5700, 4050, {input(8, Metres(r.a2)), "m"});
            c.text(5000, 4200, {"a2"});
        } else if (lower == LoadShape::Triangle) {
            c.line(4250, 3800, 4750, 4300);
            c.line(4750, 4300, 5250, 3800);
            c.line(5350, 4300, 5650, 4300);
            c.line(5650, 3800, 5650, 4300);
            c.text(5700, 3800, {"a2="});
            c.text(5700, 4050, {input(8, Metres(r.a2)), "m"});
        }
    } else if (uniform == 1) {
        // Both loads become rectangles here, whatever their shape was, and the widths beside them
        // are the equivalent ones. These are computed from L and a, so they go through derived()
        // rather than input().
        c.line(4250, 3800, 4250, 3550);
        c.line(5250, 3800, 5250, 3550);
        c.line(4250, 3550, 5250, 3550);
        c.line(5350, 3800, 5650, 3800);
        c.line(5350, 3550, 5650, 3550);
        c.line(5650, 3800, 5650, 3550);
        c.text(5700, 3300, {"a1="});
        if (upper != LoadShape::None) c.text(5700, 3550, {derived(WidthText(EquivalentWidth(upper, r.L, r.a1))), "m"});
        if (lower != LoadShape::None) {
            c.line(4250, 3800, 4250, 4050);
            c.line(5250, 4050, 5250, 3800);
            c.line(4250, 4050, 5250, 4050);
            c.line(5350, 4050, 5650, 4050);
            c.line(5650, 3800, 5650, 4050);
            c.text(5700, 3800, {"a2="});
            c.text(5700, 4050, {derived(WidthText(EquivalentWidth(lower, r.L, r.a2))), "m"});
        }
    }

    // The length line.
    c.line(4250, 4400, 4250, 4700);
    c.line(5250, 4400, 5250, 4700);
    c.line(4250, 4700, 5250, 4700);
    // The two modes show different stored lengths: L is field 6, L' is field 18.
    if (uniform == 0) {
        c.text(4400, 4450, {"L="});
        c.text(4400, 4750, {input(6, Metres(r.L)), "m"});
    } else if (uniform == 1) {
        c.text(4400, 4450, {"L'="});
        c.text(4400, 4750, {input(18, Metres(r.Lp)), "m"});
    }

    // The long-term loads.
    if (OneOf(state, {StateA, StateB, StateC})) {
        c.text(3800, 2200, {"長期荷重 W1=", input(9, SheetNumber(r.W1, "0.000")), "kN/m2"});
        c.text(3800, 2500, {"         W2=", input(10, SheetNumber(r.W2, "0.000")), "kN/m2"});
    } else if (OneOf(state, {StateD, StateE})) {
        c.text(3800, 2300, {"長期荷重 W1=", input(9, SheetNumber(r.W1, "0.000")), "kN/m2"});
    }

    // The note is set smaller and the size then goes to a fixed 11, not to the size found before.
    // Without that second call the rest of the sheet would print in 9.
    if (uniform == 1) {
        c.fontSize(9);
        c.text(4000, 2800, {"中央部は両端ピン､"});
        c.text(4000, 3050, {"両端部は両端固定として計算"});
        c.fontSize(11);
    }

    // The load arrows: a shaft with a head at each end, and its label.
    auto arrow = [&c](double tip, double head1, double head2, const char* label, double lx, double ly) {
        c.line(4750, 3800, 4750, tip);
        c.line(4750, 3800, 4700, head1);
        c.line(4750, 3800, 4800, head1);
        c.line(4750, tip, 4700, head2);
        c.line(4750, tip, 4800, head2);
        c.text(lx, ly, {label});
    };
    // Tall arrows reach the peak of a triangle, short ones the flat edge of a trapezoid or of the
    // rectangle in the uniform mode.
    const bool shapedUpperTall = uniform == 0 && upper == LoadShape::Triangle;
    const bool shortUpper = (uniform == 0 && upper == LoadShape::Trapezoid) || uniform == 1;
    const bool tallLower = uniform == 0 && lower == LoadShape::Triangle;
    const bool shortLower = (uniform == 0 && lower == LoadShape::Trapezoid) || (uniform == 1 && lower != LoadShape::None);
    if (shapedUpperTall) arrow(3300, 3700, 3400, "w1", 4750, 3450);
    if (shortUpper) arrow(3550, 3700, 3650, "w1", 4800, 3550);
    if (tallLower) arrow(4300, 3900, 4200, "w2", 4750, 3925);
    if (shortLower) arrow(4050, 3900, 3950, "w2", 4800, 3825);

    // The line loads: W times the width (the equivalent width in the uniform-load mode).
    std::optional<double> w1Width, w2Width;
    if (uniform == 0) {
        w1Width = r.a1;
        w2Width = r.a2;
    } else if (uniform == 1) {
        w1Width = EquivalentWidth(upper, r.L, r.a1);
        w2Width = EquivalentWidth(lower, r.L, r.a2);
    }
    // Multiplies the unrounded width. With W=50, L=6 and a=2 on a trapezoid, the width prints as
    // 1.333 but the load as 66.667, not 66.650. In the shaped mode the same input gives
    // 50×2=100.000.
    auto lineLoad = [judged](double W, std::optional<double> width) {
        return judged && width ? SheetNumber(W * *width, "0.000") : std::string(kDash);
    };
    if (uniform == 0 || uniform == 1) {
        if (OneOf(state, {StateA, StateB, StateC})) {
            c.text(3800, 5100, {"w1=W1×a1=", lineLoad(r.W1, w1Width), "kN/m"});
            c.text(3800, 5400, {"w2=W2×a2=", lineLoad(r.W2, w2Width), "kN/m"});
        } else if (OneOf(state, {StateD, StateE})) {
            c.text(3800, 5200, {"w1=W1×a1=", lineLoad(r.W1, w1Width), "kN/m"});
        }
    }

    // The position header: a pinned end is an outer end, a fixed one an inner end.
    if (OneOf(support, {BothPinned, PinnedFixed})) c.text(4000, 5850, {"外端"});
    if (OneOf(support, {FixedPinned, BothFixed})) c.text(4000, 5850, {"内端"});
    c.text(5000, 5850, {"中央"});
    if (OneOf(support, {BothPinned, FixedPinned})) c.text(6000, 5850, {"外端"});
    if (OneOf(support, {PinnedFixed, BothFixed})) c.text(6000, 5850, {"内端"});

    // The member forces: long term, horizontal (as stored), short term.
    const MemberForces& L = b.forces.longTerm;
    const MemberForces& S = b.forces.shortTerm;
    // Cells of a row each printed or not: MA, M0, MB, or QA, QB.
    auto momentRow = [&c](std::array<bool, 3> computed, double y, double A, double M0, double B) {
        c.result(computed[0], 4200, y, A, "0.00");
        // Only the middle moment has a separate x for negative values, 300 units further left,
        // which leaves room for the sign.
        c.result(computed[1], 5200, y, M0, "0.00", 4900);
        c.result(computed[2], 6200, y, B, "0.00");
    };
    auto shearRow = [&c](std::array<bool, 2> computed, double y, double A, double B) {
        c.result(computed[0], 4200, y, A, "0.00");
        // Shear is given at the two ends only, so the middle cell is always "―".
        c.text(5100, y, {kDash});
        c.result(computed[1], 6200, y, B, "0.00");
    };
    momentRow({forcesOk, forcesOk, forcesOk}, 6150, L.MA, L.M0, L.MB);
    shearRow({forcesOk, forcesOk}, 6450, L.QA, L.QB);
    // The horizontal forces as stored: typed, they are inputs; computed from the unit loads, derived.
    auto horizontal = [&](int field) { return judged || (!r.unitLoadHorizontal && !reading.unread[static_cast<size_t>(field)]); };
    // The row runs MA, M0, MB, but the record stores MA, MB, M0 as fields 19, 20, 21; hence the
    // order 19, 21, 20.
    momentRow({horizontal(19), horizontal(21), horizontal(20)}, 6750, r.horizMA, r.horizM0, r.horizMB);
    shearRow({horizontal(22), horizontal(23)}, 7050, r.horizQA, r.horizQB);
    momentRow({forcesOk, forcesOk, forcesOk}, 7350, S.MA, S.M0, S.MB);
    shearRow({forcesOk, forcesOk}, 7650, S.QA, S.QB);

    // The section, the steel and the bars.
    auto inputNumber = [&](int field, double below10, double y, double v, const char* pattern) {
        if (reading.unread[static_cast<size_t>(field)])
            c.text(below10, y, {kDash});
        else
            c.number(below10, y, v, pattern);
    };
    inputNumber(4, 5200, 7950, r.B, "0.0");
    inputNumber(5, 5200, 8250, r.D, "0.0");
    const StoredReinforcement& rb = b.rebar;
    const double x3[3] = {4100, 5100, 6100};
    // Positions 0, 1, 2 are left, middle and right, in line with names and design below.
    for (int p = 0; p < 3; ++p) {
        c.result(rebarOk, x3[p], 8550, rb.pos[p].d, "0.000");
        c.result(rebarOk, x3[p], 8850, rb.pos[p].j, "0.000");
        c.result(rebarOk, x3[p], 9150, rb.pos[p].at, "0.000");
    }
    const double xBars[3] = {4000, 5000, 6000};
    // A stored name prints where it is the bar of the stored list position, as the window's list shows it;
    // one that names no bar of the list, or another bar, prints as "―".
    auto barName = [](int position, const std::string& name) {
        return ListedBeamBar(position, name) >= 0 ? name : std::string(kDash);
    };
    const std::string names[3] = {barName(r.barLeft, r.barNameLeft), barName(r.barMid, r.barNameMid),
                                  barName(r.barRight, r.barNameRight)};
    const double design[3] = {r.countLeft, r.countMid, r.countRight};
    for (int p = 0; p < 3; ++p) {
        if (rebarOk)
            c.bars(xBars[p], 9450, CalculatedBarCount(rb.pos[p].n), names[p]);
        else
            c.text(xBars[p], 9450, {kDash});
    }
    for (int p = 0; p < 3; ++p) {
        // Fields 36 to 38 hold the chosen counts for left, middle and right. They are inputs, so
        // they print even where the calculated row above shows "―".
        if (reading.unread[static_cast<size_t>(36 + p)])
            c.text(xBars[p], 9750, {kDash});
        else
            c.bars(xBars[p], 9750, design[p], names[p]);
    }

    // The judgement marks, in black, each in its row: only for a beam that could be computed.
    auto marks = [&c, rebarOk](double y, bool okA, bool okB) {
        // Without results the ok flags mean nothing, and printing them would put NG on a beam that
        // was never checked. The cells stay blank.
        if (!rebarOk) return;
        // "O.K" starts 50 units further left than "NG" because it is the longer text, which keeps
        // both about centred.
        if (okA)
            c.text(4050, y, {"O.K"});
        else
            c.text(4100, y, {"NG"});
        if (okB)
            c.text(6050, y, {"O.K"});
        else
            c.text(6100, y, {"NG"});
    };

    // Bond.
    c.result(rebarOk, 4100, 10050, rb.bond.A.provided, "0.00");
    c.result(rebarOk, 6100, 10050, rb.bond.B.provided, "0.00");
    c.result(rebarOk, 4100, 10350, rb.bond.A.required, "0.00");
    c.text(5100, 10350, {kDash});
    c.result(rebarOk, 6100, 10350, rb.bond.B.required, "0.00");
    marks(10650, rb.bond.A.ok, rb.bond.B.ok);

    // Shear: the short-term capacities only for a beam with the short-term calculation.
    c.result(rebarOk, 4100, 10950, rb.shear.A.capacityLong, "0.00");
    c.result(rebarOk, 6100, 10950, rb.shear.B.capacityLong, "0.00");
    // The long-term capacities print in either case; without the short-term calculation this row
    // shows "―" even if the results hold numbers.
    if (r.shortTermOn) {
        c.result(rebarOk, 4100, 11250, rb.shear.A.capacityShort, "0.00");
        c.result(rebarOk, 6100, 11250, rb.shear.B.capacityShort, "0.00");
    } else {
        c.text(4100, 11250, {kDash});
        c.text(6100, 11250, {kDash});
    }
    c.text(5100, 11250, {kDash});
    marks(11550, rb.shear.A.ok, rb.shear.B.ok);

    // Stirrups: the design spacing as stored. This row is the last printed; the closing notes follow it.
    c.text(5050, 11850, {"0.2"});
    // The rule is tested before formatting because the pattern "0" has no decimals: a spacing that
    // isn't a whole number would otherwise print as a different one.
    const std::string spacing =
        FaultOf(r.stirrupSpacing, kPrintedWholeRule) == NumberFault::None ? SheetNumber(r.stirrupSpacing, "0") : std::string(kDash);
    const std::string stirrup = ListedStirrup(r.stirrup, r.stirrupName) >= 0 ? r.stirrupName : std::string(kDash);
    // Single wins if both flags are set; with neither, the stirrup cell stays blank.
    if (r.singleStirrups)
        c.text(4200, 12150, {stirrup, "-", spacing, "@ (シングル)"});
    else if (r.doubleStirrups)
        c.text(4300, 12150, {stirrup, "-", spacing, "@ (ダブル)"});
}

// The steel stresses are inputs from the record, while bond and concrete shear come from the
// calculation. For a beam without results the latter may be unusable, which Stress prints as "―".
NoteStresses NoteStressesOf(const BeamRecord& r, const StoredBeam& b) {
    NoteStresses n;
    n.mark = r.mark;
    n.ftLong = r.steelAllowLong;
    n.ftShort = r.steelAllowShort;
    n.faLong = b.rebar.bondAllowLong;
    n.faShort = b.rebar.bondAllowShort;
    n.fsLong = b.rebar.concreteShearAllowLong;
    n.fsShort = b.rebar.concreteShearAllowShort;
    return n;
}

namespace {

// Zero and negative values count as missing too, since an allowable stress has to be positive.
std::string Stress(double v, const char* pattern) { return ResultUsable(v) && v > 0 ? Format(v, pattern) : std::string(kDash); }

// The printed values of one stress line, for each beam.
using StressTexts = std::vector<std::string>;

// One line where every beam prints the same values, else one line per beam headed with its mark.
void StressLines(Surface& s, const std::vector<NoteStresses>& beams, const std::string& head,
                 const std::function<StressTexts(const NoteStresses*)>& values,
                 const std::function<std::vector<std::string>(const StressTexts&)>& items) {
    const std::string indent(13, ' ');
    bool same = true;
    // Compares printed texts, not numbers, so beams whose values differ only beyond the printed
    // decimals share one line. The first beam is compared with itself, which means a single beam
    // always gives one unmarked line.
    for (const NoteStresses& b : beams) same = same && values(&b) == values(&beams.front());
    // With no beams front() must not be called; null is passed instead and the line prints with
    // "―".
    if (beams.empty() || same) {
        std::vector<std::string> line{indent + head};
        for (const std::string& i : items(values(beams.empty() ? nullptr : &beams.front()))) line.push_back(i);
        s.Print(line);
        return;
    }
    for (const NoteStresses& b : beams) {
        std::vector<std::string> line{indent + b.mark + "：" + head};
        for (const std::string& i : items(values(&b))) line.push_back(i);
        s.Print(line);
    }
}

}  // namespace

// Every text line starts at the left margin and is moved in by 13 spaces. A stress line that
// splits takes one row per beam and pushes all later notes down.
void DrawClosingNotes(Surface& s, const std::vector<NoteStresses>& beams) {
    const std::string indent(13, ' ');
    s.Print();
    s.Print();
    StressLines(
        s, beams, "鉄筋の許容応力度 長期ft = ",
        [](const NoteStresses* b) {
            return b ? StressTexts{Stress(b->ftLong, "0.0"), Stress(b->ftShort, "0.0")} : StressTexts{kDash, kDash};
        },
        [](const StressTexts& v) { return std::vector<std::string>{v[0], "kN/c㎡\u3000短期ft = ", v[1], "kN/c㎡"}; });
    s.Print();
    s.Print(indent + "基礎梁１m幅の鉄筋の必要断面積 ａt=M/ft･j(c㎡/m)  j=(7/8)･d(cm)");
    s.Print();
    s.Print(indent + "必要鉄筋本数 n=ａt/Aw(本)  Aw:使用鉄筋の断面積(c㎡)");
    s.Print();
    // The bond and the concrete shear follow from Fc: one comparison decides both lines.
    auto concrete = [](const NoteStresses* b) {
        return b ? StressTexts{Stress(b->faLong * 0.1, "0.00"), Stress(b->faShort * 0.1, "0.00"), Stress(b->fsLong * 0.1, "0.00"),
                               Stress(b->fsShort * 0.1, "0.00#")}
                 : StressTexts{kDash, kDash, kDash, kDash};
    };
    StressLines(s, beams, "Q/fa･j < φ  鉄筋のｺﾝｸﾘｰﾄに対する許容付着応力度 長期ｆa=", concrete,
                [](const StressTexts& v) { return std::vector<std::string>{v[0], "kN/c㎡ 短期ｆa=", v[1], "kN/c㎡"}; });
    s.Print();
    // Takes entries 2 and 3 of the shared list, the concrete shear; the bond line above took 0 and
    // 1.
    StressLines(s, beams, "fs･B･j > Q   ｺﾝｸﾘｰﾄの許容せん断応力度 長期ｆs=", concrete,
                [](const StressTexts& v) { return std::vector<std::string>{v[2], "kN/c㎡ 短期ｆs=", v[3], "kN/c㎡"}; });
    s.Print();
    s.Print(indent + "スタラップ間隔 Aw/(B･Pw) (mm)  B:梁の幅(mm)\u3000Pw=0.2%");
}

}  // namespace mv::beam
