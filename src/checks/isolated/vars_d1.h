// The shared variables of check d1: its stored elements and the values its windows and sheets share.
#pragma once

#include "shared/record_table.h"

namespace mv {

struct Vars_d1 {
    RecordTable RecordTable_d1{57, 6};
    int CurrentSlot_d1 = 0;
};

}  // namespace mv
