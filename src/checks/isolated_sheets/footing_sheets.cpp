/*
 * Picks the footing slots to print and tells where pages break.
 */
#include "checks/isolated_sheets/footing_sheets.h"

#include "output/sheet.h"

namespace mv {

bool StoredFootingSlot(const RecordTable& table, int slot) {
    return HoldsElement(table, slot, IsolatedFootingRecord::kMarkField);
}

int FootingSheetTitleSlot(const RecordTable& table) { return TitleSectionSlot(table, 6); }

bool FootingSheetPages::newPageBefore(int slot) {
    const int pair = (slot + 1) / 2;
    // pair_ is 0 until the first call: slots 2, 3, 4 give false, true, false.
    const bool next = pair_ != 0 && pair != pair_;
    pair_ = pair;
    return next;
}

}  // namespace mv
