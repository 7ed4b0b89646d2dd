// What every calculation sheet shares: the margins, title and section lines, the verdict colour,
// and the steps that open and close a print job or the preview page.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mv {

class App;
class RecordTable;
class SlotPanel;
class Surface;

constexpr int NgColour = 13;

// Text sheets place their columns by half-width blanks and ideographic blanks (U+3000) in a fixed-pitch
// font: n of each.
std::string Blanks(int n);
std::string IdeographicBlanks(int n);
// A line of a worked value: its caption, then the working text and "=" when there is one, then the value
// (already in its pattern) and its unit.
std::vector<std::string> WorkedLine(const std::string& caption, const std::string& working, const std::string& value,
                                    const std::string& unit);

// The x of a number of a table sheet, right-aligned by its size so that the digits of a column line up:
// base for v < 10, base − 100 below 100, base − 200 from 100 on. v is the number as printed.
double MagnitudeAlign(double base, double v);

// Five empty lines before anything else of a sheet.
void SheetTopMargin(Surface& s);
// Four empty lines after a new page inside a print-all run.
void PageBreakMargin(Surface& s);
// "            §" + section number + ".基礎の設計" + kind ("（べた基礎）" / "（独立基礎）"), then one empty line.
void SheetTitleLine(Surface& s, const std::string& sectionNumber, const std::string& kind);
// The slot (1..slots) whose § number (field 1) heads a print-all: the first whose row came through whole
// and holds one; 0 where none does. A row that came through damaged (a cut row, the tail of another) may
// hold anything in its first field, so no title takes its § from it.
int TitleSectionSlot(const RecordTable& table, int slots);
// The heading as given (it carries its own leading spaces), then one empty line.
void SheetSectionLine(Surface& s, const std::string& heading);
// A number on a sheet by its pattern; "―" for a value that no calculation could take or produce (not
// finite, or beyond 10^9), so a sheet never shows a runaway number.
std::string SheetNumber(double value, const char* pattern);
// A design bar count on a sheet: the count its verdicts take, with the decimals it has, two at most and
// trailing zeros dropped ("3.4", "3.33"); a whole count as "0" prints it. "―" as SheetNumber gives it.
std::string SheetDesignCount(double count);
// A value the recalculation of a stored element derives: its number by its pattern, or "―" where the
// element could not be computed.
std::string SheetResult(bool computed, double value, const char* pattern);
// A failing verdict line: drawn in NgColour, then the beep, then black again.
void PrintNgLine(App& app, Surface& s, const std::vector<std::string>& items);

// Whether 表示 has the chosen slot's stored element to draw: the window shows a result of its own, or it
// shows that element as stored (its slot chosen and ticked). An element whose record no calculation can
// take (a damaged file) never gives the window a result, yet it is drawn like any other, "―" standing
// for what it cannot give, as the shown-page print and the print-all draw it.
bool PreviewHasElement(SlotPanel& panel, bool windowShowsResult);

// The preview page: loads Form24 when needed, places it at (0, 0), shows it, clears the page, disables
// Men_Nex, points TargetObject at the page and returns it.
Surface& OpenPreviewPage(App& app);

// The printer dialog. On OK a job is started (app.printer(), TargetObject) and true is returned.
// A cancel returns false silently; any other failure says "印刷できませんでした。" with the reason.
bool PrintDialogStep(App& app);
// The printer's font: 11 points, "ＭＳ 明朝".
void SheetFont(App& app);
// Points TargetObject at the printer of the job in progress and returns it.
Surface& PrinterTarget(App& app);
// Sends the job; a failure aborts it and says so. The job is finished either way.
bool EndPrintJob(App& app);
// Drops a job that could not be completed, sending nothing.
void AbortPrintJob(App& app);

// The whole frame of a print command: PrintDialogStep, SheetFont, TargetObject at the printer, the
// drawing, EndPrintJob. A cancel ends it silently; a failure while drawing aborts the job and says so.
// True when the job was sent. The drawing may point TargetObject elsewhere (a recalculation does);
// it calls PrinterTarget again before it draws on.
bool PrintJob(App& app, const std::function<void(Surface& printer)>& draw);

// Height of n lines in the surface's current font, twips.
double LinesHeight(const Surface& s, int lines);
// Before a block that needs this much height: when it would run past the printable area, continue
// on a new page after PageBreakMargin. A page holding no more than its top margin is kept (a new
// page would give no more room), and the preview is always one page, so there it does nothing.
void EnsureRoom(Surface& s, double twipsNeeded);

}  // namespace mv
