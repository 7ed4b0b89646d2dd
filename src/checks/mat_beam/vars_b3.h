// The shared variables of check b3: its stored elements and the values its windows and sheets share.
#pragma once

#include "shared/record_table.h"

namespace mv {

struct Vars_b3 {
    RecordTable RecordTable_b3{67, 6};
    int CurrentSlot_b3 = 0;
};

}  // namespace mv
