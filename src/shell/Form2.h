#pragma once

#include "platform/controls.h"

namespace mv {

class Form2 : public Form {
public:
    explicit Form2(App& app);
    CheckBox chk_b1{this, "chk_b1", 120, 1770, 195, 255};
    CheckBox chk_b2{this, "chk_b2", 120, 2070, 195, 255};
    CheckBox chk_b3{this, "chk_b3", 120, 2370, 195, 255};
    CheckBox chk_n1{this, "chk_n1", 120, 3270, 195, 255};
    CheckBox chk_n2{this, "chk_n2", 120, 3570, 195, 255};
    CheckBox chk_n3{this, "chk_n3", 120, 3870, 195, 255};
    CheckBox chk_d1{this, "chk_d1", 120, 4860, 195, 255};
    CheckBox chk_d2{this, "chk_d2", 120, 5250, 195, 255};
};

}  // namespace mv
