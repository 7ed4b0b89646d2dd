#include "checks/isolated_sheets/footing_sheets.h"

namespace mv {

bool StoredFootingSlot(const RecordTable& table, int slot) {
    return HoldsElement(table, slot, IsolatedFootingRecord::kMarkField);
}

int FootingSheetTitleSlot(const RecordTable& table) {
    for (int k = 1; k <= 6; ++k)
        if (!table.at(1, k).toText().empty()) return k;
    return 0;
}

bool FootingSheetPages::newPageBefore(int slot) {
    const int pair = (slot + 1) / 2;
    const bool next = pair_ != 0 && pair != pair_;
    pair_ = pair;
    return next;
}

}  // namespace mv
