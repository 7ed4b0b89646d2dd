// Which stored footings the isolated-footing sheets draw, and on which page.
#pragma once

#include "shared/record_table.h"

namespace mv {

// The print-all job prints a slot whose designed X bar count (field 42) is not 0; never-filled and
// deleted rows hold none.
bool PrintedFooting(const RecordTable& table, int slot);
// The preview and the shown-page print draw a slot (1 .. 6) that holds a stored footing: a mark, or a
// designed X bar count.
bool StoredFootingSlot(const RecordTable& table, int slot);
// The slot whose § number heads the print-all job: the first with one (field 1 not empty), else 0.
int FootingSheetTitleSlot(const RecordTable& table);

// The pages of the print-all job: slots pair 1-2, 3-4, 5-6, and every pair printed after the first
// starts a page of its own (the first stands under the title).
class FootingSheetPages {
public:
    // Asked for each printed slot in ascending order: whether a new page comes before it.
    bool newPageBefore(int slot);

private:
    int pair_ = 0;
};

}  // namespace mv
