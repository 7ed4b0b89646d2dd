// The shared variables of check b1: its stored elements and the values its windows and sheets share.
#pragma once

#include "shared/record_table.h"

namespace mv {

struct Vars_b1 {
    RecordTable RecordTable_b1{53, 6};
    int CurrentSlot_b1 = 0;
};

}  // namespace mv
