#include "checks/isolated_sheets/footing_sheets.h"

namespace mv {

namespace {
bool InSlots(int slot) { return slot >= 1 && slot <= 6; }
}  // namespace

bool StoredFootingSlot(const RecordTable& table, int slot) {
    return InSlots(slot) && !table.at(IsolatedFootingRecord::kMarkField, slot).toText().empty();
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
