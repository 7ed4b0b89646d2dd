#include "checks/strip/Form11.h"

#include "shared/app.h"
#include "checks/strip/vars_n.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/stress_tables.h"

namespace mv {

Form11::Form11(App& app)
    : Form(app, "Form11", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_n2>().RecordTable_n2, app.state.vars<Vars_n2>().CurrentSlot_n2, {6, "_Nuno_n2.text", "chk_n2", "基礎スラブ計算結果の保存"}) {
    slots.placeCommands({{{6960, 3720, 1095, 735}, {8040, 3720, 315, 735}, {8340, 3720, 315, 735},
                          {8640, 3720, 315, 735}, {6960, 6360, 915, 375}, {7860, 6360, 1095, 375}}});
    for (int k = 1; k <= 6; ++k) {
        const int y = 300 * (k - 1);
        slotNumbers_.push_back(std::make_unique<Label>(this, "Label" + std::to_string(30 + k), 6960, 4560 + y, 75, 195, std::to_string(k)));
        slots.placeSlot(k, {7080, 4560 + y, 195, 255}, {7320, 4500 + y, 1635, 315});
    }
    for (Label* l : {&Label1, &Label2, &lbl_S}) l->setForeColor(Rgb(0, 128, 0));
    Label20.setForeColor(Rgb(0, 0, 128));
    Label14.setForeColor(Rgb(0, 0, 128));

    for (std::string_view g : SteelGradeListItems(GradeListKind::StripAndIsolated)) cbo_S.AddItem(std::string(g));
    for (const BarCatalogueEntry& e : SlabBarCatalogue()) cbo1.AddItem(std::string(e.listItem));

    on("cmd_I_Click", [this] { cmd_I_Click(); });
    slots.storeRow = [] { return std::vector<Value>{}; };
    // A selected footing is recalculated while it is still ticked after the restore, before the re-tick.
    slots.recalcWhen = SlotPanel::Recalc::BeforeTickWhenTicked;
    slots.recalcOnSelect = [this] {
        Hensuu1();
        Hensuu2();
        Keisan();
    };
    // The spacing is typed after the calculation; until the check calculates there is nothing to save.
    slots.saveChecks = [this] {
        if (!lbl_r1.Caption().empty()) return true;
        ErrorBox(this->app(), "鉄筋間隔を入力してください。");
        return false;
    };
}

void Form11::cmd_I_Click() {
    if (lbl_r1.Caption().empty()) {
        ErrorBox(app(), "計算データがありません。");
        return;
    }
    // The footing-slab sheet comes with the strip-footing check, as does the calculation that fills lbl_r1.
}

void Form11::Hensuu1() {}
void Form11::Hensuu2() {}
void Form11::Keisan() {}

}  // namespace mv
