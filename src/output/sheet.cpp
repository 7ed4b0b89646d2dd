/*
 * Builds the text pieces shared by the calculation sheets and steers where they are drawn, on the
 * preview page or in a print job. PrintJob runs the whole print sequence: dialog, job start, font,
 * the caller's drawing, then the end or abort of the job. App owns the running job while
 * TargetObject only borrows a pointer to it, so the two are set and cleared together.
 */
#include "output/sheet.h"

#include <stdexcept>

#include "output/Form24.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/app.h"
#include "shared/fields.h"
#include "shared/judgement.h"
#include "shared/slot_panel.h"

namespace mv {

namespace {

// The failure message, with the reason on its own line when there is one.
std::string PrintFailed(const std::string& reason) {
    return reason.empty() ? "印刷できませんでした。" : "印刷できませんでした。\n" + reason;
}

// Resets the target only if it still points at this job; a preview page set as target meanwhile is
// kept. It must run before the job is destroyed, or TargetObject would dangle.
void ClearTarget(App& app, const Surface* job) {
    if (app.state.TargetObject.surface == job) app.state.TargetObject.surface = nullptr;
}

}  // namespace

std::string Blanks(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string IdeographicBlanks(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u3000";
    return s;
}

std::vector<std::string> WorkedLine(const std::string& caption, const std::string& working, const std::string& value,
                                    const std::string& unit) {
    std::vector<std::string> items{caption};
    if (!working.empty()) {
        items.push_back(working);
        items.push_back("=");
    }
    items.push_back(value);
    items.push_back(unit);
    return items;
}

// Moves the start position left as the integer part gains digits: with base 3000, 9.5 stays at
// 3000, 45 gives 2900, and 100 or more gives 2800.
double MagnitudeAlign(double base, double v) {
    if (v < 10) return base;
    if (v < 100) return base - 100;
    return base - 200;
}

void SheetTopMargin(Surface& s) { s.PrintLines(5); }

void PageBreakMargin(Surface& s) { s.PrintLines(4); }

void SheetTitleLine(Surface& s, const std::string& sectionNumber, const std::string& kind) {
    s.Print("            §" + sectionNumber + ".基礎の設計" + kind);
    s.Print();
}

void SheetSectionLine(Surface& s, const std::string& heading) {
    s.Print(heading);
    s.Print();
}

std::string SheetNumber(double value, const char* pattern) { return ResultUsable(value) ? Format(value, pattern) : "―"; }

// Returns the first slot whose row is not flagged asRead and has text in field 1, or 0 when there
// is none.
int TitleSectionSlot(const RecordTable& table, int slots) {
    for (int k = 1; k <= slots; ++k)
        if (!table.asRead(k) && !table.at(1, k).toText().empty()) return k;
    return 0;
}

std::string SheetDesignCount(double count) { return SheetNumber(count, "0.##"); }

std::string SheetResult(bool computed, double value, const char* pattern) {
    return computed ? SheetNumber(value, pattern) : "―";
}

bool PreviewHasElement(SlotPanel& panel, bool windowShowsResult) {
    if (windowShowsResult) return true;
    const int k = panel.selected();
    // Slot 0 means no selection and is ruled out before it can index the slot's controls.
    return k != 0 && !panel.opt_h(k).Caption().empty() && panel.chk_h(k).Value() == 1;
}

void PrintNgLine(App& app, Surface& s, const std::vector<std::string>& items) {
    s.ForeColor = NgColour;
    s.Print(items);
    app.platform().Beep();
    // The colour goes back to black, not to whatever it was before the call.
    s.ForeColor = kBlack;
}

Surface& OpenPreviewPage(App& app) {
    Form24& f = app.form24();
    PictureSurface& page = f.page();
    app.state.TargetObject = TargetRef{nullptr, &page};
    f.Move(0, 0);
    f.Show();
    page.Cls();
    f.Men_Nex.setEnabled(false);
    return page;
}

bool PrintDialogStep(App& app) {
    // A job left behind by a run that never finished must not be sent with the next one.
    if (app.printer()) AbortPrintJob(app);
    std::string error;
    switch (app.platform().ShowPrintDialog(error)) {
    case PrintDialogResult::Cancelled:
        return false;
    case PrintDialogResult::Failed:
        ErrorBox(app, PrintFailed(error));
        return false;
    case PrintDialogResult::Ok:
        break;
    }
    std::unique_ptr<Surface> job = app.platform().StartPrintJob(error);
    if (!job) {
        ErrorBox(app, PrintFailed(error));
        return false;
    }
    app.setPrinter(std::move(job));
    app.state.TargetObject = TargetRef{nullptr, app.printer()};
    return true;
}

void SheetFont(App& app) {
    Surface* p = app.printer();
    if (!p) return;
    p->FontSize = 11;
    p->FontName = "ＭＳ 明朝";
}

Surface& PrinterTarget(App& app) {
    Surface* p = app.printer();
    if (!p) throw std::logic_error("no print job in progress");
    app.state.TargetObject = TargetRef{nullptr, p};
    return *p;
}

// Returns false without a message when no job is held. Taking the job out of App first means a
// failed EndDoc leaves nothing behind for the next run.
bool EndPrintJob(App& app) {
    std::unique_ptr<Surface> job = app.takePrinter();
    if (!job) return false;
    ClearTarget(app, job.get());
    std::string error;
    if (job->EndDoc(error)) return true;
    job->Abort();
    ErrorBox(app, PrintFailed(error));
    return false;
}

void AbortPrintJob(App& app) {
    std::unique_ptr<Surface> job = app.takePrinter();
    if (!job) return;
    ClearTarget(app, job.get());
    job->Abort();
}

// A standard exception from draw aborts the job, is reported and gives false; anything else aborts
// the job and travels on to the caller.
bool PrintJob(App& app, const std::function<void(Surface& printer)>& draw) {
    if (!PrintDialogStep(app)) return false;
    SheetFont(app);
    try {
        draw(PrinterTarget(app));
    } catch (const std::exception& e) {
        AbortPrintJob(app);
        ErrorBox(app, PrintFailed(e.what()));
        return false;
    } catch (...) {
        AbortPrintJob(app);
        throw;
    }
    return EndPrintJob(app);
}

double LinesHeight(const Surface& s, int lines) { return lines * LineHeight(s.FontSize); }

void EnsureRoom(Surface& s, double twipsNeeded) {
    if (dynamic_cast<PictureSurface*>(&s)) return;
    if (s.CurrentY + twipsNeeded <= s.metrics().scaleHeight) return;
    // Within the first five lines a new page would gain almost nothing, so a block taller than a
    // page is drawn here. The four lines of PageBreakMargin stay under this limit, which keeps a
    // fresh page from being broken again at once.
    if (s.CurrentY <= LinesHeight(s, 5)) return;
    s.NewPage();
    PageBreakMargin(s);
}

}  // namespace mv
