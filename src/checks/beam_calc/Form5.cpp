#include "checks/beam_calc/Form5.h"

#include "shared/app.h"
#include "shared/fields.h"

namespace mv {

Form5::Form5(App& app) : Form(app, "Form5", 9105, 6000, "") {
    Label1.setForeColor(Rgb(0, 128, 0));
    lbl_S.setForeColor(Rgb(0, 128, 0));
    Label2.setForeColor(Rgb(0, 128, 0));
    txt_N1.imeMode = 3;
    FieldBehaviour(txt_N1, {nullptr, nullptr, false, true});
}

}  // namespace mv
