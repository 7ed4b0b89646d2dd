// The reinforcement window of check b3. What stands here are the lists the bar and stress tables read.
#pragma once

#include "platform/controls.h"

namespace mv {

class Form7 : public Form {
public:
    explicit Form7(App& app);

    ComboBox cbo_S{this, "cbo_S", 2280, 720, 1215, 300};
    ComboBox cbo11{this, "cbo11", 2280, 1800, 975, 300};
    ComboBox cbo12{this, "cbo12", 4440, 1800, 975, 300};
    ComboBox cbo13{this, "cbo13", 6600, 1800, 975, 300};
    ComboBox cbo_St1{this, "cbo_St1", 2280, 4200, 975, 300};
    // The design stirrup spacing: empty until a beam has been calculated here.
    TextBox txt_Sr1{this, "txt_Sr1", 6600, 4200, 975, 285};
};

}  // namespace mv
