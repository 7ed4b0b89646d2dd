// The shared variables of the strip-footing checks n1 and n2.
#pragma once

#include <string>

#include "shared/record_table.h"

namespace mv {

struct Vars_n1 {
    RecordTable RecordTable_n1{20, 4};
    int CurrentSlot_n1 = 0;
    std::string SectionNumber_n1;  // shown by the strip-slab window
};

struct Vars_n2 {
    RecordTable RecordTable_n2{22, 6};
    int CurrentSlot_n2 = 0;
};

}  // namespace mv
