// The recalculation of every stored isolated footing for the sheets: each slot's record alone, computed
// through the same formulas as the window, into the element of that slot.
//
// The results are the sheets' own: the window keeps what it shows apart, and the shared bar, stress and
// concrete tables are neither read nor written, so a preview or a print changes nothing the window shows,
// compares or saves, nor what another check left in the shared tables. dt is kept beside the rows, never
// written into them: only storage writes stored rows.
#pragma once

#include <array>

#include "checks/isolated/footing_record.h"
#include "checks/isolated/results_d1.h"
#include "shared/record_table.h"
#include "shared/stress_tables.h"

namespace mv {

struct FootingSheets_d1 {
    Results_d1 results;    // element K: the footing stored in slot K
    StressTables concrete; // ConcreteShearAllowLong / Short at element K, kN/cm2
    std::array<double, 7> DtX_d1{}, DtY_d1{};  // mm, the cover plus half the diameter of the stored bar
    // Element K: the footing of slot K cannot be vouched for (its row came damaged, or its check refuses
    // a value it holds): its table shows its mark and inputs as they read and nothing derived from them.
    std::array<bool, 7> Unvouched_d1{};
};

// Slots 1 to 6 in turn, the loop counter being the check's current slot (7 on return). A slot that
// cannot be computed (never filled, deleted, damaged) keeps its earlier values and loses its computable
// flags, so its table prints "―" instead of them; so does a slot marked unvouched, which is not computed.
void RecalculateStoredFootings(const RecordTable& table, FootingSheets_d1& sheets, int& currentSlot);

// The stored footing of a slot (1 .. 6), read from its row.
IsolatedFootingRecord StoredFooting(const RecordTable& table, int slot);

}  // namespace mv
