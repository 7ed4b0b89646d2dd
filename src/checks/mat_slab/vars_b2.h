// The shared variables of check b2: its stored elements and the values its windows and sheets share.
#pragma once

#include "shared/record_table.h"

namespace mv {

struct Vars_b2 {
    RecordTable RecordTable_b2{58, 6};
    int CurrentSlot_b2 = 0;
};

}  // namespace mv
