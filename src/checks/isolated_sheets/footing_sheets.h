// Which stored footings the isolated-footing sheets draw, and on which page.
#pragma once

#include "checks/isolated/footing_record.h"
#include "shared/record_table.h"

namespace mv {

// A slot (1 .. 6) holds a stored footing when its row carries the footing's mark, as its caption does.
// The preview, the shown-page print and the print-all job draw every such slot, also a footing no
// calculation can take (a damaged record); never-filled and deleted rows carry no mark.
bool StoredFootingSlot(const RecordTable& table, int slot);
// The slot whose § number heads the print-all job: the first whose row came whole with one, else 0.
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
