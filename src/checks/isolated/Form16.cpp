#include "checks/isolated/Form16.h"

#include "shared/app.h"
#include "checks/isolated/vars_d1.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/stress_tables.h"

namespace mv {

Form16::Form16(App& app)
    : Form(app, "Form16", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_d1>().RecordTable_d1, app.state.vars<Vars_d1>().CurrentSlot_d1, {6, "_Dokuritu_d1.text", "chk_d1", "計算結果の保存"}) {
    // The slot panel stands in the right-hand column, under the footing sketch.
    slots.placeCommands({{{6960, 3360, 2055, 375}, {6960, 3780, 675, 375}, {7650, 3780, 675, 375},
                          {8340, 3780, 675, 375}, {6960, 6180, 915, 375}, {7920, 6180, 1095, 375}}});
    for (int k = 1; k <= 6; ++k) {
        const int y = 300 * (k - 1);
        slotNumbers_.push_back(std::make_unique<Label>(this, "Label" + std::to_string(40 + k), 6960, 4260 + y, 75, 195, std::to_string(k)));
        slots.placeSlot(k, {7080, 4260 + y, 195, 255}, {7320, 4200 + y, 1635, 315});
    }
    Label1.setForeColor(Rgb(0, 128, 0));
    Label2.setForeColor(Rgb(0, 128, 0));
    Label20.setForeColor(Rgb(0, 0, 128));
    Label21.setForeColor(Rgb(0, 0, 128));

    // The lists are filled when the window loads: " D16" both ways and " SD295".
    for (std::string_view g : SteelGradeListItems(GradeListKind::StripAndIsolated)) cbo_S.AddItem(std::string(g));
    for (const BarCatalogueEntry& e : BeamBarCatalogue()) {
        cbo1x.AddItem(std::string(e.listItem));
        cbo1y.AddItem(std::string(e.listItem));
    }
    cbo_S.setText(cbo_S.items()[0]);
    cbo1x.setText(cbo1x.items()[2]);
    cbo1y.setText(cbo1y.items()[2]);

    on("cmd_I_Click", [this] { cmd_I_Click(); });
    slots.storeRow = [] { return std::vector<Value>{}; };
    slots.saveChecks = [this] {
        if (!lbl20.Caption().empty()) return true;
        ErrorBox(this->app(), "接地圧の検討をしてください。");
        return false;
    };
}

void Form16::cmd_I_Click() {
    if (lbl5.Caption().empty()) {
        ErrorBox(app(), "計算データがありません。");
        return;
    }
    // The footing tables come with the isolated-footing sheets, as does the calculation that fills lbl5.
}

void Form16::Hensuu_1() {}
void Form16::Hensuu_2() {}
void Form16::Hensuu_3() {}
void Form16::Keisan_1() {}
void Form16::Keisan_2() {}

}  // namespace mv
