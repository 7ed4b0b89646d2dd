#include "checks/mat_beam/Form8.h"

#include "checks/beam_calc/Form7.h"
#include "output/Form26.h"
#include "platform/files.h"
#include "shared/app.h"
#include "checks/mat_beam/vars_b3.h"
#include "shared/fields.h"

namespace mv {

Form8::Form8(App& app)
    : Form(app, "Form8", 9105, 1350, ""),
      slots(*this, app.state.vars<Vars_b3>().RecordTable_b3, app.state.vars<Vars_b3>().CurrentSlot_b3, {6, "_Beta_b3.text", "chk_b3", "計算結果の保存", "印刷"}) {
    slots.placeCommands({{{60, 60, 1095, 615}, {1140, 60, 435, 615}, {1560, 60, 435, 615},
                          {1980, 60, 435, 615}, {2400, 60, 795, 615}, {3180, 60, 795, 615}}});
    for (int k = 1; k <= 6; ++k) {
        const int col = (k - 1) / 2, row = (k - 1) % 2;
        slots.placeSlot(k, {4140 + 1680 * col, 120 + 300 * row, 195, 255}, {4380 + 1680 * col, 60 + 300 * row, 1275, 315});
    }
    Label20.setForeColor(Rgb(0, 0, 128));
    Label14.setForeColor(Rgb(0, 0, 128));

    for (int k = 1; k <= 6; ++k) on("opt_h" + std::to_string(k) + "_Click", [this, k] { opt_h_Click(k); });
    on("cmd_I_Click", [this] { cmd_I_Click(); });
    on("cmd_P_Click", [this] { cmd_P_Click(); });

    // Until the beam windows carry their fields, a deleted slot stores an empty beam.
    slots.storeRow = [] { return std::vector<Value>{}; };
    // The beam is calculated on the reinforcement window; until a beam has been calculated there is
    // nothing to save.
    slots.saveChecks = [this] {
        ErrorBox(this->app(), "配筋の計算をしてください。");
        return false;
    };
}

void Form8::cmd_I_Click() {
    if (app().form7().txt_Sr1.Text().empty()) {
        ErrorBox(app(), "計算データがありません。");
        return;
    }
    // The beam sheets come with the beam list's own work, as does the calculation that fills txt_Sr1.
}

void Form8::cmd_P_Click() { app().form26().ShowFor(); }

void Form8::opt_h_Click(int k) {
    App& a = app();
    auto sheetCommands = [this](bool on) {
        for (CommandButton* b : {&slots.cmd_I, &slots.cmd_P, &slots.cmd_P1}) b->setEnabled(on);
    };
    if (FileExists(a.inCurrent(slots.dataFileName())) && !slots.opt_h(k).Caption().empty()) {
        slots.ReadDataFile();
        a.state.vars<Vars_b3>().CurrentSlot_b3 = k;
        // Restoring the beam into the beam windows and recalculating it there arrive with those windows.
        slots.chk_h(k).setValue(1);
        sheetCommands(true);
        return;
    }
    // Clearing the beam windows arrives with them; the member-force and reinforcement windows go out of
    // view, the input window stays.
    if (Form* f = a.loaded("Form7")) f->Hide();
    if (Form* f = a.loaded("Form6")) f->Hide();
    sheetCommands(false);
}

}  // namespace mv
