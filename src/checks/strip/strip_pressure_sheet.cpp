#include "checks/strip/strip_pressure_sheet.h"

#include <functional>
#include <string>
#include <vector>

#include "checks/strip/strip_pressure.h"
#include "checks/strip/vars_n.h"
#include "output/sheet.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "platform/surface.h"

namespace mv::strip {

namespace {

using Items = std::vector<std::string>;
// How a failing judgement line goes out: on a sheet in the NG colour with its beep, plainly when a footing
// is only being measured.
using NgLine = std::function<void(Surface&, const Items&)>;

std::string head(int blanks, int ideographic, int more, int moreIdeographic, const char* caption) {
    return Blanks(blanks) + IdeographicBlanks(ideographic) + Blanks(more) + IdeographicBlanks(moreIdeographic) + caption;
}

const std::string kMark = head(13, 2, 0, 0, "◇ ");
const std::string kCapacity = head(12, 5, 1, 0, "許容地耐力 fe=");
const std::string kEmbedment = head(12, 5, 3, 0, "基礎根入 Df=");
const std::string kEffective = head(12, 5, 1, 0, "有効地耐力fe'=fe-20Df=");
const std::string kArea = head(12, 3, 1, 0, "基礎スラブ面積  A=");
const std::string kColumnW1 = head(12, 2, 11, 0, "柱軸力 W1=");
const std::string kFloorW2 = head(12, 2, 5, 1, "１Ｆ床荷重 W2=");
const std::string kSelfW3 = head(12, 2, 7, 1, "基礎自重 W3=");
const std::string kBuildingW1 = head(12, 2, 7, 1, "建物荷重 W1=");
const std::string kSelfW2 = head(12, 2, 7, 1, "基礎自重 W2=");
const std::string kEffectiveColumnW1 = head(12, 2, 9, 1, "柱軸力 W1=");
const std::string kEffectiveFloorW2 = head(12, 2, 7, 1, "１床荷重 W2=");
const std::string kSum = head(12, 2, 17, 0, "∑W=");
const std::string kEffectiveSum = head(12, 2, 16, 0, "∑W=");
const std::string kPressure = head(12, 2, 3, 0, "接地圧σe=∑W/A=");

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
    // False for a footing the program cannot vouch for: nothing is derived from it, and a field of its
    // row that holds no value is unknown, printed "―", never 0.
    bool judged = true;
    double num(int f) const { return t.at(f, slot).toNumber(); }
    // A stored input as the sheet prints it, in its unit (scale) and pattern.
    std::string input(int f, const char* pattern, double scale = 1) const {
        if (!judged && !ReadsAsNumber(t.at(f, slot))) return "―";
        return SheetNumber(num(f) * scale, pattern);
    }
    std::string text(int f) const { return t.at(f, slot).toText(); }
    bool ticked(int f) const { return num(f) != 0; }
};

PressureInputs InputsOf(const Record& r) {
    PressureInputs in;
    in.fe = r.num(2);
    in.effective = r.ticked(4);
    in.Df = r.num(5);
    in.W1 = r.num(8);
    in.W2 = r.num(10);
    in.W3 = r.num(12);
    in.A = r.num(14);
    return in;
}

Items SumLine(const std::string& caption, const Record& r, std::initializer_list<int> loadFields, const std::string& total) {
    Items items{caption};
    bool first = true;
    for (int f : loadFields) {
        if (!first) items.push_back("＋");
        items.push_back(r.input(f, "0.00"));
        first = false;
    }
    items.insert(items.end(), {"=", total, "kN"});
    return items;
}

void DrawFooting(Surface& s, const Vars_n1& v, int k, const NgLine& ngLine) {
    if (k < 1 || k > 4) return;
    Record r{v.RecordTable_n1, k, !v.NotJudged_n1[k]};
    const bool building = r.ticked(3), effective = r.ticked(4);
    const double fe = r.num(2), Df = r.num(5);
    const bool done = v.Computed_n1[k];
    const std::string total = SheetResult(done, v.TotalLoad_n1[k], "0.00");
    const double allowable = AllowableBearing(fe, Df, effective);
    const bool allowableShown = r.judged && ResultUsable(fe) && ResultUsable(Df) && ResultUsable(allowable);

    s.Print();
    if (k >= 2) s.Print();
    s.Print(Items{kMark, r.text(6)});
    s.Print();
    s.Print(Items{kCapacity, r.input(2, "0.0#"), "kN/m2"});
    if (effective) {
        s.Print();
        s.Print(Items{kEmbedment, r.input(5, "0.00", 1e-2), "m"});
        s.Print(Items{kEffective, r.input(2, "0.0#"), "－20×", r.input(5, "0.00", 1e-2), "=",
                      SheetResult(allowableShown, allowable, "0.0#"), "kN/m2"});
    }
    s.Print();
    s.Print(WorkedLine(kArea, r.text(13), r.input(14, "0.00"), "m2"));
    s.Print();
    auto load = [&](const std::string& caption, int textField, int valueField) {
        s.Print(WorkedLine(caption, r.text(textField), r.input(valueField, "0.00"), "kN"));
    };
    if (!building && !effective) {
        load(kColumnW1, 7, 8);
        load(kFloorW2, 9, 10);
        load(kSelfW3, 11, 12);
        s.Print(SumLine(kSum, r, {8, 10, 12}, total));
    } else if (building && !effective) {
        load(kBuildingW1, 9, 10);
        load(kSelfW2, 11, 12);
        s.Print(SumLine(kSum, r, {10, 12}, total));
    } else if (!building && effective) {
        load(kEffectiveColumnW1, 7, 8);
        load(kEffectiveFloorW2, 9, 10);
        s.Print(SumLine(kEffectiveSum, r, {8, 10}, total));
    } else {
        load(kBuildingW1, 9, 10);
        s.Print(Items{kSum, total, "kN"});
    }
    s.Print();

    Items judgement{kPressure, total, "/", r.input(14, "0.00"), "=", SheetResult(done, v.ContactPressure_n1[k], "0.00")};
    if (!done || !allowableShown) {
        // Nothing to judge: the pressure line stands without a verdict.
        judgement.push_back("kN/m2");
        s.Print(judgement);
        return;
    }
    const std::string against = effective ? "fe'=" : "fe=";
    if (Passes(v.ContactPressure_n1[k], allowable)) {
        judgement.insert(judgement.end(), {"kN/m2 ＜ " + against, Format(allowable, "0.0#"), "kN/m2 ∴O.K"});
        s.Print(judgement);
    } else {
        judgement.insert(judgement.end(), {"kN/m2 ＞ " + against, Format(allowable, "0.0#"), "kN/m2 ∴NG"});
        ngLine(s, judgement);
    }
}

NgLine InNgColour(App& app) {
    return [&app](Surface& to, const Items& items) { PrintNgLine(app, to, items); };
}

// Height of footing k's sheet in the surface's font, drawn on a scratch surface.
double FootingHeight(const Surface& s, const Vars_n1& v, int k) {
    RecordingSurface scratch;
    scratch.FontSize = s.FontSize;
    DrawFooting(scratch, v, k, [](Surface& to, const Items& items) { to.Print(items); });
    return scratch.CurrentY;
}

}  // namespace

bool HoldsFooting(const Vars_n1& v, int slot) {
    return HoldsElement(v.RecordTable_n1, slot, kFootingMarkField);
}

void RecalculateStoredFootings(Vars_n1& v) {
    for (v.CurrentSlot_n1 = 1; v.CurrentSlot_n1 <= 4; ++v.CurrentSlot_n1) {
        const int k = v.CurrentSlot_n1;
        if (!HoldsFooting(v, k)) continue;
        if (v.NotJudged_n1[k]) {
            // Nothing is computed of a footing the program cannot vouch for: its sheet gives "―" for it all.
            v.TotalLoad_n1[k] = v.ContactPressure_n1[k] = 0;
            v.Computed_n1[k] = false;
            continue;
        }
        const PressureOutcome out = CalculateStripPressure(InputsOf(Record{v.RecordTable_n1, k}));
        v.TotalLoad_n1[k] = out.ok() ? out.totalLoad : 0;
        v.ContactPressure_n1[k] = out.ok() ? out.pressure : 0;
        v.Computed_n1[k] = out.ok();
    }
}

void DrawFootingSheet(App& app, Surface& s, const Vars_n1& v, int slot) { DrawFooting(s, v, slot, InNgColour(app)); }

void PrintStoredFootings(App& app, Surface& s, Vars_n1& v) {
    for (v.CurrentSlot_n1 = 1; v.CurrentSlot_n1 <= 4; ++v.CurrentSlot_n1) {
        const int k = v.CurrentSlot_n1;
        if (!HoldsFooting(v, k)) continue;
        EnsureRoom(s, FootingHeight(s, v, k));
        DrawFooting(s, v, k, InNgColour(app));
    }
}

}  // namespace mv::strip
