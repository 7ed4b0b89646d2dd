#include "output/Form26.h"

#include "checks/mat_beam/Form8.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_slab/Form4.h"
#include "output/sheet.h"
#include "shared/app.h"
#include "shared/fields.h"
#include "shell/Form2.h"

namespace mv {

Form26::Form26(App& app) : Form(app, "Form26", 2895, 6105, "Teskolu") {
    mdiChild = false;
    fixedDialog = true;
    FontName = "ＭＳ ゴシック";
    FontSize = 9;
    Label2.FontSize = 9.75;
    lbl_b.FontSize = 11.25;

    on("cmd1_Click", [this] { cmd1_Click(); });
    on("cmd2_Click", [this] { cmd2_Click(); });
    // The mat windows' 印刷 all come here; tests reach it by this name too.
    on("ShowFor", [this] { ShowFor(); });
}

void Form26::SetBoxesFromMarks() {
    Form2& column = app().form2();
    const std::pair<CheckBox*, const CheckBox*> boxes[] = {
        {&chk_b1, &column.chk_b1}, {&chk_b2, &column.chk_b2}, {&chk_b3, &column.chk_b3}};
    for (auto [box, mark] : boxes) {
        bool saved = mark->Value() == 1;
        box->setEnabled(saved);
        if (!saved) box->assign(0);
    }
}

void Form26::ShowFor() {
    SetBoxesFromMarks();
    Show(1);
}

void Form26::cmd1_Click() {
    if (chk_b1.Value() == 0 && chk_b2.Value() == 0 && chk_b3.Value() == 0) {
        ErrorBox(app(), "印刷する項目を選択してください。");
        return;
    }
    Hide();

    const bool b1 = chk_b1.Value() == 1, b2 = chk_b2.Value() == 1, b3 = chk_b3.Value() == 1;
    App& a = app();
    PrintJob(a, [&a, b1, b2, b3](Surface&) {
        bool first = true;
        auto part = [&](bool ticked, auto&& insatu) {
            if (!ticked) return;
            // A part leaves TargetObject wherever its recalculation put it.
            Surface& printer = PrinterTarget(a);
            if (!first) printer.NewPage();
            first = false;
            insatu();
        };
        part(b1, [&a] { a.form3().Insatu(); });
        part(b2, [&a] { a.form4().Insatu(); });
        part(b3, [&a] { a.form8().Insatu(); });
    });
}

void Form26::cmd2_Click() { app().Unload(name()); }

void Form26::Form_QueryUnload(int& /*cancel*/, int /*mode*/) { app().Unload(name()); }

}  // namespace mv
