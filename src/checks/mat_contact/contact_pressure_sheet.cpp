#include "checks/mat_contact/contact_pressure_sheet.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "checks/mat_contact/vars_b1.h"
#include "output/sheet.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/judgement.h"

namespace mv::contact {

namespace {

// The text sheet places its columns by half-width and ideographic spaces in a fixed-pitch font.
std::string sp(int n) { return Blanks(n); }
std::string is(int n) { return IdeographicBlanks(n); }

const std::string kMark = sp(13) + is(2) + "◇ ";
const std::string kLongHead = sp(19) + "( 長期 )";
const std::string kShortHead = sp(19) + "( 短期 )";
const std::string kLongCapacity = sp(12) + is(2) + sp(1) + is(1) + "長期許容地耐力度 fe=";
const std::string kShortCapacity = sp(12) + is(2) + sp(1) + is(1) + "短期許容地耐力度 fe=";
const std::string kThickness = sp(12) + is(5) + sp(3) + "基礎スラブ厚 t=";
const std::string kEffective = sp(12) + is(5) + sp(1) + is(1) + "有効地耐力 fe'=fe-24t=";
const std::string kAreaWithText = sp(12) + is(3) + sp(1) + is(1) + "基礎スラブ面積  A=";
const std::string kAreaPlain = sp(12) + is(2) + sp(5) + "基礎スラブ面積  A=";
const std::string kColumnW1 = sp(12) + is(2) + sp(9) + "長期柱軸力 W1=";
const std::string kFloorW2 = sp(12) + is(2) + sp(5) + is(2) + "１Ｆ床荷重 W2=";
const std::string kSelfW3 = sp(12) + is(2) + sp(7) + is(2) + "基礎自重 W3=";
const std::string kBuildingW1 = sp(12) + is(2) + sp(7) + is(2) + "建物荷重 W1=";
const std::string kSelfW2 = sp(12) + is(2) + sp(7) + is(2) + "基礎自重 W2=";
const std::string kSum = sp(12) + is(2) + sp(17) + is(1) + "∑W=";
const std::string kLongPressure = sp(12) + is(2) + sp(3) + "接地圧σe=∑W/A=";
const std::string kColumnW4 = sp(12) + is(2) + sp(3) + "水平荷重時柱軸力 W4=";
const std::string kShortPressure = sp(12) + is(2) + sp(3) + "接地圧σe=∑(W＋Wh)/A=(";
const std::string kHorizontalHead = is(9) + sp(1) + "水平荷重の算定";
const std::string kSeismicHead = is(10) + sp(1) + "地震荷重時";
const std::string kWindHead = is(10) + sp(1) + "風荷重時";
const std::string kIndent = sp(12) + is(2) + sp(3) + is(2);
const std::string kModulus = kIndent + "基礎と地盤が接する部分の断面形状による断面係数 Z=";
const std::string kSeismicMoment = kIndent + "Mte=∑(Pei･Hi)=";
const std::string kWindMoment = kIndent + "Mtw=∑(Pwi･Hi)=";
const std::string kSeismicNote = sp(12) + is(2) + sp(3) + is(6) + "Pei：各階の地震荷重　Hi：階の高さ";
const std::string kWindNote = sp(12) + is(2) + sp(3) + is(6) + "Pwi：各階の風荷重　Hi：階の高さ";
const std::string kSeismicLoad = kIndent + "Whe=(Mte/Z)･A=(";
const std::string kWindLoad = kIndent + "Whw=(Mtw/Z)･A=(";
const std::string kTypedSeismic = kIndent + "Whe=";
const std::string kTypedWind = kIndent + "Whw=";
const std::string kSeismicGoverns = sp(12) + is(2) + sp(5) + "Whe ＞ whwより Wh=";
const std::string kWindGoverns = sp(12) + is(2) + sp(5) + "Whw ＞ wheより Wh=";
// The Wh line where no load is known to govern: it names neither.
const std::string kUnknownGoverning = sp(12) + is(2) + sp(5) + "Wh=";
const std::string kNone = "―";

using Items = std::vector<std::string>;
// How a failing verdict line goes out: on a sheet in the NG colour with its beep, plainly when a slab is
// only being measured.
using NgLine = std::function<void(Surface&, const Items&)>;

// A stored value that reads as a number: a number, or a text that is one (a number stored in quotes).
// An empty field, a flag or a text of another field shifted into its place is no number.
bool ReadsAsNumber(const Value& v) {
    if (v.kind == Value::Kind::Number) return true;
    std::vector<Value> one;
    return v.kind == Value::Kind::Text && DecodeLine(v.text, 1, one) && one[0].kind == Value::Kind::Number;
}

// Row `slot` of the record table, read by field number.
struct Record {
    const RecordTable& t;
    int slot;
    // False for a slab the program cannot vouch for: nothing is derived from it, and a field of its row
    // that holds no value is unknown, printed "―", never 0.
    bool judged = true;
    double num(int f) const { return t.at(f, slot).toNumber(); }
    bool flag(int f) const { return t.at(f, slot).toBool(); }
    std::string text(int f) const { return t.at(f, slot).toText(); }
    // A stored input as the sheet prints it, in its unit (scale) and pattern.
    std::string input(int f, const char* pattern, double scale = 1) const {
        if (!judged && !ReadsAsNumber(t.at(f, slot))) return "―";
        return SheetNumber(num(f) * scale, pattern);
    }
};

PressureInputs InputsOf(const Record& r) {
    PressureInputs in;
    in.fe = r.num(5);
    in.t = r.num(9);
    in.effective = r.num(8) == 1;
    in.W1 = r.num(11);
    in.W2 = r.num(13);
    in.W3 = r.num(15);
    in.W4 = r.num(17);
    in.A = r.num(19);
    in.Whe = r.num(24);
    in.Whw = r.num(25);
    in.shortTerm = r.flag(3);
    in.mode = r.flag(6) ? UpperLoadMode::ColumnForce : r.flag(7) ? UpperLoadMode::BuildingWeight : UpperLoadMode::None;
    in.source = r.flag(20) ? HorizontalSource::Typed : r.flag(21) ? HorizontalSource::Computed : HorizontalSource::None;
    return in;
}

// "W1=" line and its twins: the working text and "=" only when there is a working text.
Items LoadLine(const std::string& head, const Record& r, int textField, int valueField) {
    return WorkedLine(head, r.text(textField), r.input(valueField, "0.00"), "kN");
}

// The verdict line: in black when it passes, in the NG colour with a beep when it fails, left out when
// there is nothing to judge; a slab that could not be computed shows "―" and no verdict, whatever its tick.
void VerdictLine(const NgLine& ngLine, Surface& s, Items items, bool done, double pressure, double allowable,
                 int effectiveField) {
    if (!done) {
        items.push_back(kNone);
        items.push_back("kN/m2");
        s.Print(items);
        return;
    }
    if (effectiveField != 0 && effectiveField != 1) return;
    const std::string fe = effectiveField == 1 ? "fe'=" : "fe=";
    switch (Judge(pressure, allowable)) {
    case Verdict::Ok:
        items.insert(items.end(), {Format(pressure, "0.00"), "kN/m2 ＜ " + fe, Format(allowable, "0.00"), "kN/m2 ∴O.K"});
        s.Print(items);
        break;
    case Verdict::Ng:
        items.insert(items.end(), {Format(pressure, "0.00"), "kN/m2 ＞ " + fe, Format(allowable, "0.00"), "kN/m2 ∴NG"});
        ngLine(s, items);
        break;
    case Verdict::None: break;
    }
}

// The moment line of the storey loads: the terms of the storeys that carry a load, highest first. Only the
// one-, two- and three-storey patterns of the typed loads can be spelt out term by term; any other pattern
// has no moment line (the horizontal-load line after it still gives the moment). A slab that is not judged
// may hold a load that does not read, which is unknown, never 0: its line states every storey up to the
// highest that holds anything, each load as it reads and "―" for one that does not.
void MomentLine(Surface& s, const std::string& head, const Record& r, int firstLoadField, const StoreyHeights& h, bool done,
                double moment) {
    // The heights up to each storey are sums of the stored heights: derived, like the moment.
    const std::string heights[3] = {SheetResult(r.judged, h.upTo1st(), "0.00#"), SheetResult(r.judged, h.upTo2nd(), "0.00#"),
                                    SheetResult(r.judged, h.upTo3rd(), "0.00#")};
    const StoreyLoads loads{r.num(firstLoadField), r.num(firstLoadField + 1), r.num(firstLoadField + 2)};
    int storeys = 0;
    bool unread = false;
    for (int i = 0; i < 3; ++i) {
        const bool reads = r.judged || ReadsAsNumber(r.t.at(firstLoadField + i, r.slot));
        unread = unread || !reads;
        if (!reads || r.num(firstLoadField + i) != 0) storeys = i + 1;
    }
    if (!unread) {
        switch (PatternOf(loads)) {
        case StoreyPattern::OneStorey: storeys = 1; break;
        case StoreyPattern::TwoStoreys: storeys = 2; break;
        case StoreyPattern::ThreeStoreys: storeys = 3; break;
        case StoreyPattern::Other: return;
        }
    }
    Items items{head};
    for (int i = storeys - 1; i >= 0; --i) {
        if (i != storeys - 1) items.push_back("＋");
        items.push_back(r.input(firstLoadField + i, "0.00"));
        items.push_back("×");
        items.push_back(heights[i]);
    }
    items.insert(items.end(), {"=", SheetResult(done, moment, "0.000"), "kNm"});
    s.Print(items);
}

void ModulusLine(Surface& s, const std::string& first, const std::string& second, bool done, double modulus) {
    s.Print(Items{kModulus, first, "×", second, "^2/6=", SheetResult(done, modulus, "0.000"), "m3"});
}

// How the horizontal load of a building-weight slab was found.
void HorizontalLoadBlock(Surface& s, const Vars_b1& v, const Record& r) {
    const int k = r.slot;
    s.Print(kHorizontalHead);
    if (r.flag(20)) {
        s.Print(kSeismicHead);
        s.Print(Items{kTypedSeismic, r.input(24, "0.00"), "kN"});
        s.Print(kWindHead);
        s.Print(Items{kTypedWind, r.input(25, "0.00"), "kN"});
    } else if (r.flag(21)) {
        const bool done = v.HorizontalComputed_b1[k];
        const double L1 = r.num(26), L2 = r.num(27);
        const std::string l1 = r.input(26, "0.00#"), l2 = r.input(27, "0.00#"), A = r.input(19, "0.00");
        StoreyHeights h{r.num(28), r.num(29), r.num(30), r.num(31), r.num(32)};

        s.Print(kSeismicHead);
        if (L1 >= L2)
            ModulusLine(s, l1, l2, done, v.SeismicSectionModulus_b1[k]);
        else if (L1 < L2)
            ModulusLine(s, l2, l1, done, v.SeismicSectionModulus_b1[k]);
        MomentLine(s, kSeismicMoment, r, 34, h, done, v.SeismicMoment_b1[k]);
        s.Print(kSeismicNote);
        s.Print(Items{kSeismicLoad, SheetResult(done, v.SeismicMoment_b1[k], "0.000"), "/", SheetResult(done, v.SeismicSectionModulus_b1[k], "0.000"),
                      ")×", A, "=", SheetResult(done, v.SeismicHorizontalLoad_b1[k], "0.00"), "kN"});

        s.Print(kWindHead);
        ModulusLine(s, l1, l2, done, v.WindSectionModulus_b1[k]);
        MomentLine(s, kWindMoment, r, 37, h, done, v.WindMoment_b1[k]);
        s.Print(kWindNote);
        s.Print(Items{kWindLoad, SheetResult(done, v.WindMoment_b1[k], "0.000"), "/", SheetResult(done, v.WindSectionModulus_b1[k], "0.000"), ")×",
                      A, "=", SheetResult(done, v.WindHorizontalLoad_b1[k], "0.00"), "kN"});
    }
    // The Wh line states the load the pressure below it adds: the recalculated Whe and Whw where the
    // dialog computed them, whatever the record's own two fields say. Which of the two governs is
    // itself a judgement: a slab that is not judged, or whose loads could not be computed, names no
    // load as governing.
    double whe = r.num(24), whw = r.num(25);
    if (!r.judged || (r.flag(21) && !r.flag(20))) {
        if (!r.judged || !v.HorizontalComputed_b1[k]) {
            s.Print(Items{kUnknownGoverning, kNone, "kN"});
            return;
        }
        whe = v.SeismicHorizontalLoad_b1[k];
        whw = v.WindHorizontalLoad_b1[k];
    }
    if (!std::isfinite(whe) || !std::isfinite(whw)) return;
    if (SeismicGoverns(whe, whw))
        s.Print(Items{kSeismicGoverns, SheetNumber(whe, "0.00"), "kN"});
    else
        s.Print(Items{kWindGoverns, SheetNumber(whw, "0.00"), "kN"});
}

}  // namespace

bool HoldsSlab(const Vars_b1& v, int slot) {
    return HoldsElement(v.RecordTable_b1, slot, kSlabMarkField);
}

HorizontalLoadOutcome RecalculateStoredHorizontalLoads(Vars_b1& v, int k) {
    if (k < 1 || k > 6) return HorizontalLoadOutcome{Problem::NoResult};
    Record r{v.RecordTable_b1, k};
    HorizontalLoadInputs in;
    in.L1 = r.num(26);
    in.L2 = r.num(27);
    in.heights = StoreyHeights{r.num(28), r.num(29), r.num(30), r.num(31), r.num(32)};
    in.H6 = r.num(33);
    in.seismic = StoreyLoads{r.num(34), r.num(35), r.num(36)};
    in.wind = StoreyLoads{r.num(37), r.num(38), r.num(39)};
    in.A = r.num(19);
    HorizontalLoadOutcome out = CalculateHorizontalLoads(in);

    v.SeismicForce1_b1[k] = in.seismic.P1;
    v.SeismicForce2_b1[k] = in.seismic.P2;
    v.SeismicForce3_b1[k] = in.seismic.P3;
    v.WindForce1_b1[k] = in.wind.P1;
    v.WindForce2_b1[k] = in.wind.P2;
    v.WindForce3_b1[k] = in.wind.P3;
    v.SeismicSectionModulus_b1[k] = out.Ze;
    v.WindSectionModulus_b1[k] = out.Zw;
    v.SeismicMoment_b1[k] = out.Mte;
    v.WindMoment_b1[k] = out.Mtw;
    v.SeismicHorizontalLoad_b1[k] = out.Whe;
    v.WindHorizontalLoad_b1[k] = out.Whw;
    v.HorizontalLoad_b1[k] = out.Wh;
    v.HorizontalComputed_b1[k] = out.ok();
    return out;
}

void RecalculateStoredSlabs(Vars_b1& v) {
    for (v.CurrentSlot_b1 = 1; v.CurrentSlot_b1 <= 6; ++v.CurrentSlot_b1) {
        const int k = v.CurrentSlot_b1;
        if (!HoldsSlab(v, k)) continue;
        if (v.NotJudged_b1[k]) {
            // Nothing is computed of a slab the program cannot vouch for: its sheet gives "―" for it all.
            v.TotalLoad_b1[k] = v.LongTermPressure_b1[k] = v.HorizontalLoad_b1[k] = v.ShortTermPressure_b1[k] = 0;
            v.LongTermComputed_b1[k] = v.ShortTermComputed_b1[k] = v.HorizontalComputed_b1[k] = false;
            continue;
        }
        PressureInputs in = InputsOf(Record{v.RecordTable_b1, k});
        if (in.shortTerm && in.mode == UpperLoadMode::BuildingWeight && in.source == HorizontalSource::Computed) {
            HorizontalLoadOutcome h = RecalculateStoredHorizontalLoads(v, k);
            in.computedAvailable = h.ok();
            in.computedWh = h.Wh;
        }
        PressureOutcome out = CalculateContactPressure(in);
        v.TotalLoad_b1[k] = out.longDone ? out.totalLoad : 0;
        v.LongTermPressure_b1[k] = out.longDone ? out.longTermPressure : 0;
        v.LongTermComputed_b1[k] = out.longDone;
        if (in.shortTerm) {
            v.HorizontalLoad_b1[k] = out.shortDone ? out.horizontalLoad : 0;
            v.ShortTermPressure_b1[k] = out.shortDone ? out.shortTermPressure : 0;
            v.ShortTermComputed_b1[k] = out.shortDone;
        }
    }
}

namespace {

// The sheet of slab k; `gapBefore` gives the two empty lines that part an even slot from the slab above it.
void DrawSlab(Surface& s, const Vars_b1& v, int k, bool gapBefore, const NgLine& ngLine) {
    if (k < 1 || k > 6) return;
    Record r{v.RecordTable_b1, k, !v.NotJudged_b1[k]};
    const double fe = r.num(5), t = r.num(9);
    const std::string A = r.input(19, "0.00"), tm = r.input(9, "0.00", 1e-2), feText = r.input(5, "0.0#");
    // Field 8 is the tick of the effective capacity: 0 or 1; anything else (a file edited by hand) judges nothing.
    const bool effectiveValid = r.num(8) == 0 || r.num(8) == 1;
    const int effective = effectiveValid ? static_cast<int>(r.num(8)) : -1;
    const bool longDone = v.LongTermComputed_b1[k];
    const bool shortDone = v.ShortTermComputed_b1[k];
    const std::string total = SheetResult(longDone, v.TotalLoad_b1[k], "0.00");
    const bool inputsUsable = r.judged && isUsable(fe) && isUsable(t);

    if (gapBefore) s.PrintLines(2);
    s.Print(Items{kMark, r.text(2)});
    s.Print();
    s.Print(kLongHead);
    s.Print(Items{kLongCapacity, feText, "kN/m2"});
    if (effective == 1) {
        s.Print(Items{kThickness, tm, "m"});
        s.Print(Items{kEffective, feText, "－24×", tm, "=",
                      SheetResult(inputsUsable, LongTermAllowable(fe, t, true), "0.00"), "kN/m2"});
    }
    s.Print();
    const std::string areaText = r.text(18);
    if (!areaText.empty())
        s.Print(Items{kAreaWithText, areaText, "=", A, "m2"});
    else
        s.Print(Items{kAreaPlain, A, "m2"});
    s.Print();
    if (r.flag(6)) {
        s.Print(LoadLine(kColumnW1, r, 10, 11));
        s.Print(LoadLine(kFloorW2, r, 12, 13));
        s.Print(LoadLine(kSelfW3, r, 14, 15));
        s.Print(Items{kSum, r.input(11, "0.00"), "＋", r.input(13, "0.00"), "＋", r.input(15, "0.00"), "=", total, "kN"});
    } else if (r.flag(7)) {
        s.Print(LoadLine(kBuildingW1, r, 12, 13));
        s.Print(LoadLine(kSelfW2, r, 14, 15));
        s.Print(Items{kSum, r.input(13, "0.00"), "＋", r.input(15, "0.00"), "=", total, "kN"});
    }
    if (r.flag(4)) s.Print();
    VerdictLine(ngLine, s, Items{kLongPressure, total, "/", A, "="}, longDone, v.LongTermPressure_b1[k],
                LongTermAllowable(fe, t, effective == 1), effective);

    if (!r.flag(3)) return;
    s.Print();
    s.Print(kShortHead);
    const std::string shortCapacity = SheetResult(r.judged && isUsable(fe), 2 * fe, "0.0#");
    s.Print(Items{kShortCapacity, shortCapacity, "kN/m2"});
    if (effective == 1) {
        s.Print(Items{kThickness, tm, "m"});
        s.Print(Items{kEffective, shortCapacity, "－24×", tm, "=",
                      SheetResult(inputsUsable, ShortTermAllowable(fe, t, true), "0.00"), "kN/m2"});
    }
    s.Print();
    if (r.flag(6))
        s.Print(LoadLine(kColumnW4, r, 16, 17));
    else if (r.flag(7))
        HorizontalLoadBlock(s, v, r);
    VerdictLine(ngLine, s,
                Items{kShortPressure, total, "＋", SheetResult(shortDone, v.HorizontalLoad_b1[k], "0.00"), ")/",
                      A, "="},
                shortDone, v.ShortTermPressure_b1[k], ShortTermAllowable(fe, t, effective == 1), effective);
}

NgLine InNgColour(App& app) {
    return [&app](Surface& to, const Items& items) { PrintNgLine(app, to, items); };
}

// Height of slab k's sheet in the surface's font, drawn on a scratch surface.
double SlabHeight(const Surface& s, const Vars_b1& v, int k, bool gapBefore) {
    RecordingSurface scratch;
    scratch.FontSize = s.FontSize;
    DrawSlab(scratch, v, k, gapBefore, [](Surface& to, const Items& items) { to.Print(items); });
    return scratch.CurrentY;
}

}  // namespace

void DrawSlabSheet(App& app, Surface& s, const Vars_b1& v, int k) {
    DrawSlab(s, v, k, k == 2 || k == 4 || k == 6, InNgColour(app));
}

void PrintStoredSlabs(App& app, Surface& s, Vars_b1& v) {
    const RecordTable& t = v.RecordTable_b1;
    for (v.CurrentSlot_b1 = 1; v.CurrentSlot_b1 <= 6; ++v.CurrentSlot_b1) {
        const int k = v.CurrentSlot_b1;
        if (!HoldsSlab(v, k)) continue;
        if (k == 3) {
            // Two long-term-only slabs leave room for the next two on the first page.
            if (t.at(4, 1).toBool() && t.at(4, 2).toBool()) {
                s.PrintLines(2);
            } else {
                s.NewPage();
                PageBreakMargin(s);
            }
        } else if (k == 5) {
            s.NewPage();
            PageBreakMargin(s);
        }
        // A slab that would run past the foot of the page starts the next one whole, like a slab after a
        // fixed break: after the page margin, without the gap that parts it from a slab above.
        bool gapBefore = k == 2 || k == 4 || k == 6;
        const double top = s.CurrentY;
        EnsureRoom(s, SlabHeight(s, v, k, gapBefore));
        if (s.CurrentY < top) gapBefore = false;
        DrawSlab(s, v, k, gapBefore, InNgColour(app));
    }
}

}  // namespace mv::contact
