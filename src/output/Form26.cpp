/*
 * Lets the user choose which checks go into one print-all job. The boxes are matched to the marks
 * held on Form2 before the dialog is shown modal. Confirming collects the ticked parts, hides the
 * dialog and runs each part's Insatu inside a single PrintJob callback, with a page break between
 * parts.
 */
#include "output/Form26.h"

#include "output/sheet.h"
#include "shared/app.h"
#include "shared/fields.h"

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

CheckBox& Form26::box(const App::PrintAllPart& part) const { return static_cast<CheckBox&>(*find(part.box)); }

// A saved mark only enables its box and leaves the tick as it stands; a missing mark both disables
// and unticks it, so the run can't pick that check up.
void Form26::SetBoxesFromMarks() {
    Form& column = app().formByName("Form2");
    for (const App::PrintAllPart& part : App::printAllParts()) {
        bool saved = static_cast<const CheckBox&>(*column.find(part.box)).Value() == 1;
        box(part).setEnabled(saved);
        if (!saved) box(part).assign(0);
    }
}

void Form26::ShowFor() {
    SetBoxesFromMarks();
    Show(1);
}

void Form26::cmd1_Click() {
    std::vector<const App::PrintAllPart*> ticked;
    for (const App::PrintAllPart& part : App::printAllParts())
        if (box(part).Value() == 1) ticked.push_back(&part);
    if (ticked.empty()) {
        ErrorBox(app(), "印刷する項目を選択してください。");
        return;
    }
    Hide();

    App& a = app();
    // PrintJob calls the lambda before it returns, so capturing the local list by reference is
    // valid.
    PrintJob(a, [&a, &ticked](Surface&) {
        bool first = true;
        for (const App::PrintAllPart* part : ticked) {
            // A part leaves TargetObject wherever its recalculation put it.
            Surface& printer = PrinterTarget(a);
            if (!first) printer.NewPage();
            first = false;
            part->Insatu(a);
        }
    });
}

void Form26::cmd2_Click() { app().Unload(name()); }

void Form26::Form_QueryUnload(int& /*cancel*/, int /*mode*/) { app().Unload(name()); }

}  // namespace mv
