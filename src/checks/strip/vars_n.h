// The shared variables of the strip-footing checks n1 and n2.
#pragma once

#include "shared/record_table.h"

namespace mv {

struct Vars_n1 {
    RecordTable RecordTable_n1{20, 4};
    int CurrentSlot_n1 = 0;
};

struct Vars_n2 {
    RecordTable RecordTable_n2{22, 6};
    int CurrentSlot_n2 = 0;
};

}  // namespace mv
