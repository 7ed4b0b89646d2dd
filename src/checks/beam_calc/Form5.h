// The beam input window of check b3 (above the beam list). What stands here is what the column fills:
// the heading with the section number and title, and the beam symbol that takes the focus.
#pragma once

#include "platform/controls.h"

namespace mv {

class Form5 : public Form {
public:
    explicit Form5(App& app);

    Label Label1{this, "Label1", 120, 120, 195, 195, "§"};
    Label lbl_S{this, "lbl_S", 330, 120, 615, 195};
    Label Label2{this, "Label2", 960, 120, 2175, 195, "基礎の設計（べた基礎）"};
    Label lbl_k{this, "lbl_k", 3300, 120, 4500, 195};
    Label Label3{this, "Label3", 120, 420, 1995, 195, "３．基礎梁の検討"};
    Label Label4{this, "Label4", 120, 780, 1095, 195, "基礎梁記号"};
    TextBox txt_N1{this, "txt_N1", 1320, 720, 1215, 285};
};

}  // namespace mv
