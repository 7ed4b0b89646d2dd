// The calculation sheet of the strip-footing contact-pressure check: the print-time recalculation of the
// stored footings from their records, the text sheet of one footing, and the stored footings of a
// print-all run one after another. They read the check's shared variables only, never a window.
#pragma once

namespace mv {

class App;
class Surface;
struct Vars_n1;

namespace strip {

// A slot holds a footing for the sheet when its § number (field 1) is not empty.
bool HoldsFooting(const Vars_n1& v, int slot);
// A held footing with an area (field 14) that is neither 0 nor empty: the shown-page print and the
// print-all draw only these.
bool PrintableFooting(const Vars_n1& v, int slot);

// Every held footing from its record into element K of TotalLoad_n1 and ContactPressure_n1 (K = its slot);
// a slot without a § number keeps its elements. CurrentSlot_n1 is 5 afterwards.
void RecalculateStoredFootings(Vars_n1& v);

// The sheet of the footing in `slot`, one printed line after another; a failing judgement line is drawn
// in the NG colour with a beep. A footing that could not be computed shows "―" and no verdict.
void DrawFootingSheet(App& app, Surface& s, const Vars_n1& v, int slot);

// The printable footings of a print-all run, slot by slot, after the headings and the recalculation; a
// footing that would run past the foot of the page starts the next page. CurrentSlot_n1 is 5 afterwards.
void PrintStoredFootings(App& app, Surface& s, Vars_n1& v);

}  // namespace strip
}  // namespace mv
