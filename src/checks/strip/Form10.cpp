#include "checks/strip/Form10.h"

#include "shared/app.h"
#include "checks/strip/vars_n.h"
#include "shared/fields.h"

namespace mv {

Form10::Form10(App& app)
    : Form(app, "Form10", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_n1>().RecordTable_n1, app.state.vars<Vars_n1>().CurrentSlot_n1, {4, "_Nuno_n1.text", "chk_n1", "接地圧の検討の保存"}) {
    slots.placeCommands({{{2520, 5700, 2055, 375}, {4560, 5700, 675, 375}, {5220, 5700, 675, 375},
                          {5880, 5700, 675, 375}, {6960, 6360, 915, 375}, {7860, 6360, 1095, 375}}});
    for (int k = 1; k <= 4; ++k) {
        const int x = k <= 2 ? 2520 : 4620, y = (k - 1) % 2 * 300;
        slots.placeSlot(k, {x + 120, 6180 + y, 195, 255}, {x + 360, 6120 + y, 1575, 315});
    }
    for (Label* l : {&Label1, &Label2}) l->setForeColor(Rgb(0, 128, 0));
    lbl_S.setForeColor(Rgb(0, 128, 0));
    Label20.setForeColor(Rgb(0, 0, 128));
    Label7.setForeColor(Rgb(0, 0, 128));

    on("cmd_I_Click", [this] { cmd_I_Click(); });
    slots.storeRow = [] { return std::vector<Value>{}; };
    slots.saveChecks = [this] {
        if (!lbl5.Caption().empty()) return true;
        ErrorBox(this->app(), "「接地圧の検討」をしてください。");
        return false;
    };
}

void Form10::cmd_I_Click() {
    if (lbl5.Caption().empty()) {
        ErrorBox(app(), "計算データがありません。");
        return;
    }
    // The strip sheet comes with the strip-footing check, as does the calculation that fills lbl5.
}

void Form10::Hensuu() {}
void Form10::Keisan() {}

}  // namespace mv
