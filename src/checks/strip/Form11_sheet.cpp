// The strip-footing slab's sheets: the recalculation of every stored slab, the sheet of one slab, the
// formula legend, the preview, the shown-page print and the print of every stored slab.
#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/strip/Form11.h"
#include "checks/strip/footing_slab_sheet.h"
#include "checks/strip/vars_n.h"
#include "output/sheet.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"

namespace mv {

namespace {

const char* const kNoData = "計算データがありません。";

bool Stored(const RecordTable& t, int slot) { return HoldsElement(t, slot, 1); }  // field 1: the footing's mark

// A stored value that reads as no number: a field left empty or lost, or a text that is no number whole.
bool Unread(const Value& v) { return v.isEmpty() || NumberTextUnread(v); }

// A stored slab as the formulas take it: everything from its record (its bar, its dt, its ft, its Fc),
// nothing from the shared tables, which hold whatever the last calculation of any window left there.
strip::FootingSlabInput StoredInput(const RecordTable& t, int i) {
    strip::FootingSlabInput in;
    in.W1 = t.at(3, i).toNumber();
    in.W2 = t.at(5, i).toNumber();
    in.A = t.at(7, i).toNumber();
    in.averaging = WholeNumberOf(t.at(8, i));
    in.a = t.at(9, i).toNumber();
    in.D = t.at(10, i).toNumber();
    in.Aw = t.at(16, i).toNumber();
    in.phi = t.at(17, i).toNumber();
    in.dtMm = t.at(18, i).toNumber();
    in.Fc = t.at(19, i).toNumber();
    in.ft = t.at(21, i).toNumber();
    return in;
}

void PrintLines(Surface& s, const std::vector<strip::SheetLine>& lines) {
    // A sheet is kept whole on its page: on the printer one that would run past the printable area
    // starts a new page.
    EnsureRoom(s, LinesHeight(s, static_cast<int>(lines.size())));
    for (const strip::SheetLine& l : lines) s.Print(l);
}

}  // namespace

// ---- the recalculation for sheets ----

void Form11::InsatuHyouji() {
    Vars_n2& b = v();
    SharedState& s = app().state;
    const RecordTable& t = b.RecordTable_n2;
    // Asking restores each slab into the window for a moment; the window's own calculation stays.
    const std::optional<double> shown = shownSpacing_;
    const std::vector<bool> judged = slots.JudgedSlots();
    shownSpacing_ = shown;
    std::copy(judged.begin(), judged.end(), b.SheetJudged_n2.begin());
    for (b.CurrentSlot_n2 = 1; b.CurrentSlot_n2 <= 6; ++b.CurrentSlot_n2) {
        const int k = b.CurrentSlot_n2;
        if (!Stored(t, k)) continue;
        const auto e = static_cast<size_t>(k);
        // A slab the program cannot vouch for is not calculated at all: nothing of it is judged.
        if (!b.SheetJudged_n2[e]) {
            b.SheetComputable_n2[e] = false;
            continue;
        }
        const strip::FootingSlabResult r = strip::ComputeFootingSlab(StoredInput(t, k));
        b.SheetComputable_n2[e] = r.ok();
        // A slab that cannot be computed leaves its elements alone: its sheet prints "―" instead.
        if (!r.ok()) continue;
        b.SlabPressure_n2[e] = r.w;
        b.SlabMoment_n2[e] = r.M;
        b.SlabShear_n2[e] = r.Q;
        b.EffectiveDepth_n2[e] = r.d;
        b.LeverArm_n2[e] = r.j;
        b.RequiredSteelArea_n2[e] = r.at;
        b.RequiredBarCountMoment_n2[e] = r.nM;
        b.RequiredPerimeter_n2[e] = r.psi;
        b.RequiredBarCountBond_n2[e] = r.nB;
        b.RequiredBarCount_n2[e] = r.n;
        b.RequiredBarSpacing_n2[e] = r.s;
        FillStripBondAllow(s, k, t.at(19, k).toNumber());
    }
}

// ---- one slab's sheet ----

void Form11::InsatuHyouji_1() {
    Surface* target = app().state.TargetObject.surface;
    Vars_n2& b = v();
    const int k = b.CurrentSlot_n2;
    if (!target || k < 1 || k > 6) return;
    const RecordTable& t = b.RecordTable_n2;
    const auto e = static_cast<size_t>(k);
    // A slab that cannot be judged prints its inputs as they read, "―" (a value no number) where one does
    // not read, and nothing derived from them: not even the allowable stress of its grade.
    const bool judged = b.SheetJudged_n2[e];
    constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
    auto input = [&](int field) { return !judged && Unread(t.at(field, k)) ? kNoValue : t.at(field, k).toNumber(); };
    strip::FootingSlabSheetRecord rec;
    rec.mark = t.at(1, k).toText();
    rec.W1 = input(3);
    rec.W2 = input(5);
    rec.A = input(7);
    rec.averaging = WholeNumberOf(t.at(8, k));
    rec.a = input(9);
    rec.D = input(10);
    rec.r1 = input(14);
    rec.barName = SheetBarName(SlabBarCatalogue(), t.at(15, k).toText());
    rec.ft = judged ? t.at(21, k).toNumber() : kNoValue;
    strip::FootingSlabResult r;
    r.w = b.SlabPressure_n2[e];
    r.L = rec.a * 0.01;
    r.M = b.SlabMoment_n2[e];
    r.Q = b.SlabShear_n2[e];
    r.fa = app().state.BondAllowLong[e];
    r.d = b.EffectiveDepth_n2[e];
    r.j = b.LeverArm_n2[e];
    r.at = b.RequiredSteelArea_n2[e];
    r.psi = b.RequiredPerimeter_n2[e];
    r.s = b.RequiredBarSpacing_n2[e];
    PrintLines(*target, strip::FootingSlabSheetLines(rec, b.SheetComputable_n2[e] ? &r : nullptr));
}

// ---- the formula legend ----

void Form11::InsatuHyouji_S() {
    Surface* target = app().state.TargetObject.surface;
    if (!target) return;
    // The allowable stress stated is the one the sheet above was calculated with: the stored ft of the slab
    // the legend belongs to, which is one that is judged. Where no slab on the sheet is judged there is
    // none to state: neither the shared table (whatever a window left there) nor a slab that cannot be
    // vouched for speaks for the sheet.
    const Vars_n2& b = v();
    const int k = legendSlot_;
    double ft = std::numeric_limits<double>::quiet_NaN();
    if (k >= 1 && k <= 6 && Stored(b.RecordTable_n2, k) && b.SheetJudged_n2[static_cast<size_t>(k)])
        ft = b.RecordTable_n2.at(21, k).toNumber();
    PrintLines(*target, strip::FootingSlabLegendLines(ft));
}

// ---- every stored slab ----

void Form11::Insatu() {
    Surface* target = app().state.TargetObject.surface;
    if (!target) return;
    SheetTopMargin(*target);
    SheetSectionLine(*target, strip::kPrintAllHeading);
    InsatuHyouji();
    PrinterTarget(app());
    Vars_n2& b = v();
    legendSlot_ = 0;
    for (b.CurrentSlot_n2 = 1; b.CurrentSlot_n2 <= 6; ++b.CurrentSlot_n2) {
        const int k = b.CurrentSlot_n2;
        if (!Stored(b.RecordTable_n2, k)) continue;
        InsatuHyouji_1();
        if (!legendSlot_ && b.SheetComputable_n2[static_cast<size_t>(k)]) legendSlot_ = k;
    }
    // Where none could be computed, the legend belongs to the first slab that is judged.
    for (int k = 1; k <= 6 && !legendSlot_; ++k)
        if (Stored(b.RecordTable_n2, k) && b.SheetJudged_n2[static_cast<size_t>(k)]) legendSlot_ = k;
    InsatuHyouji_S();
    legendSlot_ = 0;
}

// ---- the sheet commands ----

void Form11::cmd_I_Click() {
    if (!PreviewHasElement(slots, !lbl_r1.Caption().empty())) {
        ErrorBox(app(), kNoData);
        return;
    }
    const int k = slots.selected();
    if (!k || !Stored(v().RecordTable_n2, k)) {
        ErrorBox(app(), kNoData);
        return;
    }
    InsatuHyouji();
    v().CurrentSlot_n2 = k;
    Surface& s = OpenPreviewPage(app());
    SheetTopMargin(s);
    SheetSectionLine(s, strip::kPreviewHeading);
    InsatuHyouji_1();
    legendSlot_ = k;
    InsatuHyouji_S();
    legendSlot_ = 0;
}

void Form11::cmd_P1_Click() {
    const int k = slots.selected();
    if (!k || !Stored(v().RecordTable_n2, k)) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this, k](Surface& printer) {
        SheetTopMargin(printer);
        InsatuHyouji();
        PrinterTarget(app());
        v().CurrentSlot_n2 = k;
        InsatuHyouji_1();
    });
}

// Every stored slab of this check, after the print dialog.
void Form11::cmd_P_Click() {
    bool any = false;
    for (int k = 1; k <= 6; ++k) any = any || Stored(v().RecordTable_n2, k);
    if (!any) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this](Surface&) { Insatu(); });
}

}  // namespace mv
