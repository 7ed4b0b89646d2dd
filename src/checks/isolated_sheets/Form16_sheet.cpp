// The isolated footing's calculation sheets: the recalculation of every stored footing, its table in the
// left- or right-hand position, the legend page, and the three sheet commands of Form16.
#include "checks/isolated/Form16.h"

#include <array>
#include <vector>

#include "checks/isolated/vars_d1.h"
#include "checks/isolated_sheets/footing_legend.h"
#include "checks/isolated_sheets/footing_recalc.h"
#include "checks/isolated_sheets/footing_table.h"
#include "checks/isolated_sheets/footing_sheets.h"
#include "output/sheet.h"
#include "platform/surface.h"
#include "shared/app.h"
#include "shared/fields.h"

namespace mv {

namespace {

const char* const kNoData = "計算データがありません。";
const char* const kTitleKind = "（独立基礎）";
const char* const kPreviewSection = "              １.基礎の検討";
const char* const kPrintSection = "              １.基礎の設計";

}  // namespace

// ---- the recalculation and the drawing routines ----

void Form16::InsatuHyouji() {
    Vars_d1& v = vars();
    // Asked before anything is recalculated: the question restores each footing into the window and puts
    // everything back as it was, the sheets' results included.
    const std::vector<bool> judged = slots.JudgedSlots();
    std::array<bool, 7> unvouched{};
    for (int k = 1; k <= 6; ++k)
        unvouched[static_cast<std::size_t>(k)] = StoredFootingSlot(v.RecordTable_d1, k) && !judged[static_cast<std::size_t>(k)];
    FootingSheets_d1& sheets = app().state.vars<FootingSheets_d1>();
    sheets.Unvouched_d1 = unvouched;
    RecalculateStoredFootings(v.RecordTable_d1, sheets, v.CurrentSlot_d1);
}

namespace {

void DrawSlot(App& app, const Vars_d1& v, bool leftHand) {
    Surface* s = app.state.TargetObject.surface;
    const int k = v.CurrentSlot_d1;
    if (!s || k < 1 || k > 6) return;
    const FootingSheets_d1& sheets = app.state.vars<FootingSheets_d1>();
    const std::vector<Value> row = v.RecordTable_d1.row(k);
    const IsolatedFootingRecord record = FromRow(row);
    const auto e = static_cast<std::size_t>(k);
    FootingTableData data{record, sheets.results, k, sheets.concrete.ConcreteShearAllowLong[e],
                          sheets.concrete.ConcreteShearAllowShort[e]};
    if (sheets.Unvouched_d1[e]) data.unvouchedRow = &row;
    DrawFootingTable(*s, data, leftHand);
}

}  // namespace

void Form16::InsatuHyouji_1() { DrawSlot(app(), vars(), true); }

void Form16::InsatuHyouji_2() { DrawSlot(app(), vars(), false); }

void Form16::InsatuHyouji_3() {
    if (Surface* s = app().state.TargetObject.surface) PrintFootingLegend(*s);
}

// ---- the print-all part ----

void Form16::Insatu() {
    Surface* target = app().state.TargetObject.surface;
    if (!target) return;
    SheetTopMargin(*target);
    InsatuHyouji();
    Surface& p = PrinterTarget(app());
    Vars_d1& v = vars();
    const RecordTable& t = v.RecordTable_d1;
    // The title's § is that of the first slot that has one; without any the number stays empty.
    v.CurrentSlot_d1 = FootingSheetTitleSlot(t);
    SheetTitleLine(p, v.CurrentSlot_d1 ? t.at(1, v.CurrentSlot_d1).toText() : std::string(), kTitleKind);
    p.Print(kPrintSection);
    // Slots pair 1-2, 3-4, 5-6, odd on the left and even on the right; each pair printed after the first
    // begins a page of its own, so no table is ever drawn over another page's.
    FootingSheetPages pages;
    for (v.CurrentSlot_d1 = 1; v.CurrentSlot_d1 <= 6; ++v.CurrentSlot_d1) {
        const int k = v.CurrentSlot_d1;
        if (!StoredFootingSlot(t, k)) continue;
        if (pages.newPageBefore(k)) p.NewPage();
        if (k % 2 == 1)
            InsatuHyouji_1();
        else
            InsatuHyouji_2();
    }
    p.NewPage();
    InsatuHyouji_3();
}

// ---- the sheet commands ----

void Form16::cmd_I_Click() {
    if (!PreviewHasElement(slots, !lbl5.Caption().empty())) {
        ErrorBox(app(), kNoData);
        return;
    }
    const int k = slots.selected();
    Vars_d1& v = vars();
    if (!StoredFootingSlot(v.RecordTable_d1, k)) {
        ErrorBox(app(), kNoData);
        return;
    }
    InsatuHyouji();
    v.CurrentSlot_d1 = k;
    Surface& s = OpenPreviewPage(app());
    SheetTopMargin(s);
    SheetTitleLine(s, v.RecordTable_d1.at(1, k).toText(), kTitleKind);
    SheetSectionLine(s, kPreviewSection);
    // The selected footing always stands on the left, also in an even slot.
    InsatuHyouji_1();
}

void Form16::cmd_P_Click() {
    bool any = false;
    for (int k = 1; k <= 6; ++k) any = any || StoredFootingSlot(vars().RecordTable_d1, k);
    if (!any) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this](Surface&) { Insatu(); });
}

void Form16::cmd_P1_Click() {
    const int k = slots.selected();
    if (!StoredFootingSlot(vars().RecordTable_d1, k)) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this, k](Surface& printer) {
        SheetTopMargin(printer);
        InsatuHyouji();
        PrinterTarget(app());
        vars().CurrentSlot_d1 = k;
        InsatuHyouji_1();
    });
}

}  // namespace mv
