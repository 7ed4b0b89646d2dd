// The calculation sheet of the strip-footing contact-pressure check: the print-time recalculation of the
// stored footings from their records, the text sheet of one footing, and the stored footings of a
// print-all run one after another. They read the check's shared variables only, never a window.
#pragma once

namespace mv {

class App;
class Surface;
struct Vars_n1;

namespace strip {

// The field of a footing's record that carries its mark, the caption of its slot.
constexpr int kFootingMarkField = 6;
// A slot holds a footing when its row carries the footing's mark, as its caption does. Every sheet
// draws it, also one no calculation can take.
bool HoldsFooting(const Vars_n1& v, int slot);

// Every held footing from its record into element K of TotalLoad_n1 and ContactPressure_n1 (K = its slot);
// a slot that holds none keeps its elements. CurrentSlot_n1 is 5 afterwards.
void RecalculateStoredFootings(Vars_n1& v);

// The sheet of the footing in `slot`, one printed line after another; a failing judgement line is drawn
// in the NG colour with a beep. A footing that could not be computed shows "―" and no verdict.
void DrawFootingSheet(App& app, Surface& s, const Vars_n1& v, int slot);

// Every footing the slots hold, for a print-all run, slot by slot, after the headings and the
// recalculation; a footing that would run past the foot of the page starts the next page. CurrentSlot_n1
// is 5 afterwards.
void PrintStoredFootings(App& app, Surface& s, Vars_n1& v);

}  // namespace strip
}  // namespace mv
