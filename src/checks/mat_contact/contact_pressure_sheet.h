// The calculation sheet of the contact-pressure check: the print-time recalculation of the stored slabs
// from their records, the text sheet of one slab, and the slabs of a print-all run two to a page.
// They read the check's shared variables only, never a window.
#pragma once

#include "checks/mat_contact/contact_pressure.h"

namespace mv {

class App;
class Surface;
struct Vars_b1;

namespace contact {

// The field of a slab's record that carries its mark, the caption of its slot.
constexpr int kSlabMarkField = 2;
// A slot holds a slab when its row carries the slab's mark, as its caption does. Every sheet draws it,
// also one no calculation can take.
bool HoldsSlab(const Vars_b1& v, int slot);

// The horizontal loads of the stored slab in `slot` from its record, into element `slot` of the dialog's
// per-slot results.
HorizontalLoadOutcome RecalculateStoredHorizontalLoads(Vars_b1& v, int slot);

// Every slab the slots hold from its record into element K of the per-slot results (K = its slot).
// CurrentSlot_b1 is 7 afterwards.
void RecalculateStoredSlabs(Vars_b1& v);

// The sheet of the slab in `slot`, one printed line after another; a failing verdict line is drawn in
// the NG colour with a beep.
void DrawSlabSheet(App& app, Surface& s, const Vars_b1& v, int slot);

// Every slab the slots hold, for a print-all run, two to a page, after the headings and the
// recalculation; a slab that would run past the foot of the page starts the next page. CurrentSlot_b1
// is 7 afterwards.
void PrintStoredSlabs(App& app, Surface& s, Vars_b1& v);

}  // namespace contact
}  // namespace mv
