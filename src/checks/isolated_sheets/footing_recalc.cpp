/*
 * Reads each slot's stored row into a record, computes contact pressure and slab from it, and
 * stores both under the slot's index in the sheets' results.
 */
#include "checks/isolated_sheets/footing_recalc.h"

#include "checks/isolated/footing_pressure.h"
#include "checks/isolated/footing_slab.h"

namespace mv {

IsolatedFootingRecord StoredFooting(const RecordTable& table, int slot) { return FromRow(table.row(slot)); }

void RecalculateStoredFootings(const RecordTable& table, FootingSheets_d1& sheets, int& currentSlot) {
    for (currentSlot = 1; currentSlot <= 6; ++currentSlot) {
        const int s = currentSlot;
        if (sheets.Unvouched_d1[static_cast<std::size_t>(s)]) {
            // Both flags must be cleared here, since the skipped store calls can no longer replace
            // those of an earlier run.
            sheets.results.PressureComputable_d1[static_cast<std::size_t>(s)] = false;
            sheets.results.SlabComputable_d1[static_cast<std::size_t>(s)] = false;
            continue;
        }
        const IsolatedFootingRecord r = StoredFooting(table, s);
        StoreContactPressure(sheets.results, s, footing::ComputeContactPressure(PressureInputOf(r)));
        // Computed from the record alone, whatever the contact pressure gave.
        const footing::FootingSlabResult slab = footing::ComputeFootingSlab(SlabInputOf(r));
        StoreFootingSlab(sheets.results, sheets.concrete, s, slab);
        // A failed slab leaves the slot's earlier dt values standing.
        if (slab.ok()) {
            sheets.DtX_d1[static_cast<std::size_t>(s)] = slab.x.dt;
            sheets.DtY_d1[static_cast<std::size_t>(s)] = slab.y.dt;
        }
    }
}

}  // namespace mv
