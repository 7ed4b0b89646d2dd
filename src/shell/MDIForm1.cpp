#include "shell/MDIForm1.h"

#include "platform/files.h"
#include "platform/journal.h"
#include "shared/slot_panel.h"
#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/stress_tables.h"
#include "shell/Form19.h"
#include "shell/Form22.h"
#include "shell/Form9.h"

namespace mv {

MDIForm1::MDIForm1(App& app) : Form(app, "MDIForm1", 10980, 7710, "Morvane") {
    mdiChild = false;
    on("Men_FNew_Click", [this] { Men_FNew_Click(); });
    on("Men_FCls_Click", [this] { Men_FCls_Click(); });
    on("Men_FEnd_Click", [this] { Men_FEnd_Click(); });
    on("Men_S_Click", [this] { Men_S_Click(); });
    on("Men_FVer_Click", [this] { Men_FVer_Click(); });
}

void MDIForm1::Form_Load() {
    // A change the program did not live to finish is undone from its journal; what one that stood kept
    // aside goes. Where a file cannot be put back, the user hears which.
    for (const FilesNotPutBack& left : RecoverChanges(app().programFolder, {app().programFolder, app().dataFolder()}))
        ShowPutBackError(app(), left);
    // A write the program did not live to finish left its temporary file behind.
    RemoveLeftoverTemporaries(app().programFolder);
    RemoveLeftoverTemporaries(app().dataFolder());
    Show();
    Form19& f = app().form19();
    f.Move(0, 0);
    f.Show();
    f.opt1.setValue(true);
}

void MDIForm1::Form_QueryUnload(int& cancel, int /*mode*/) {
    if (ConfirmBox(app(), "終了してもよろしいですか?", 4, "Teskolu") == kNo) {
        cancel = 1;
        return;
    }
    app().End();
}

void MDIForm1::Men_FEnd_Click() {
    if (ConfirmBox(app(), "終了してもよろしいですか？", 260, "確認") == kNo) return;
    app().End();
}

void MDIForm1::UnloadAllChildren() {
    app().state.resetProjectData();
    std::vector<std::string> names;
    for (Form* f : app().loadedForms())
        if (f != this) names.push_back(f->name());
    for (const std::string& n : names) app().Unload(n);
}

void MDIForm1::Men_FCls_Click() {
    if (ConfirmBox(app(), "閉じてもよろしいですか？", 289, "確認") == kCancel) return;
    UnloadAllChildren();
}

void MDIForm1::Men_FNew_Click() { FileNew(); }

void MDIForm1::FileNew() {
    UnloadAllChildren();
    Form19& f = app().form19();
    f.Move(0, 0);
    f.Show();
    f.txt_Kenmei.BorderStyle = 1;
    f.txt_Kenmei.changed();
    f.txt_Kenmei.SetFocus();
}

void MDIForm1::Men_S_Click() {
    Men_F.setEnabled(false);
    Men_S.setEnabled(false);
    Form9& f = app().form9();
    f.Move(0, 0);
    f.Show();
}

void MDIForm1::Men_FVer_Click() { app().form22().Show(1); }

// ---- bar and allowable-stress tables ----

int MDIForm1::element() const { return app().state.FoundationKind; }

// The list is read by its name on whatever window TargetObject designates; a window without it,
// or no window at all, counts as nothing chosen.
int MDIForm1::targetListIndex(const std::string& list) const {
    Form* w = app().state.TargetObject.window;
    if (!w) return -1;
    Control* c = w->find(list);
    if (!c || c->kind() != ControlKind::ComboBox) return -1;
    return static_cast<ComboBox*>(c)->ListIndex();
}

void MDIForm1::Tekkin_b1(const std::array<double, 4>& coversMm) {
    FillSlabBars(app().state, element(),
                 {targetListIndex("cbo1"), targetListIndex("cbo2"), targetListIndex("cbo3"), targetListIndex("cbo4")}, coversMm);
}

void MDIForm1::Tekkin_b2(double coverMm) {
    FillBeamBars(app().state, element(), {targetListIndex("cbo11"), targetListIndex("cbo12"), targetListIndex("cbo13")}, coverMm);
}

void MDIForm1::Tekkin_n1(double coverMm) { FillStripBar(app().state, element(), targetListIndex("cbo1"), coverMm); }

void MDIForm1::Tekkin_d1(double coverXMm, double coverYMm) {
    FillFootingBars(app().state, element(), targetListIndex("cbo1x"), coverXMm, targetListIndex("cbo1y"), coverYMm);
}

void MDIForm1::Tekkin_St() { FillStirrupBar(app().state, element(), targetListIndex("cbo_St1")); }

void MDIForm1::Ouryokudo_b1() { FillSlabStresses(app().state, app().state, element(), targetListIndex("cbo_S")); }
void MDIForm1::Ouryokudo_b2() { FillBeamStresses(app().state, app().state, element(), targetListIndex("cbo_S")); }
void MDIForm1::Ouryokudo_n1() { FillStripStresses(app().state, app().state, element(), targetListIndex("cbo_S")); }
void MDIForm1::Ouryokudo_d1() { FillFootingStresses(app().state, app().state, element(), targetListIndex("cbo_S")); }

}  // namespace mv
