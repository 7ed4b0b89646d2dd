#include "checks/mat_beam/Form8.h"

#include "checks/beam_calc/Form5.h"
#include "checks/beam_calc/Form6.h"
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
    // An empty slot: the beam windows are cleared, the member-force and reinforcement windows go out of
    // view and the input window stays.
    Syoukyo_1();
    Syoukyo_3();
    Syoukyo_4();
    if (Form* f = a.loaded("Form7")) f->Hide();
    if (Form* f = a.loaded("Form6")) f->Hide();
    sheetCommands(false);
}

// ---- clearing of the beam windows ----

void Form8::Syoukyo_1() {
    Form5& f = app().form5();
    f.txt_N1.setText("");
    // Options turned off and texts emptied raise no reaction.
    f.opt_l.setValue(false);
    f.opt_ls.setValue(false);
    f.opt_s1.setValue(false);
    f.opt_s1.setEnabled(true);
    f.opt_s2.setValue(false);
    f.opt_s2.setEnabled(true);
    f.cbo_Siji1.setText("");
    f.cbo_J1.setText("");
    for (TextBox* t : {&f.txt_B1, &f.txt_D1, &f.txt_L1, &f.txt_A11}) t->setText("");
    f.txt_a21.setText("");
    for (Control* c : {static_cast<Control*>(&f.txt_a21), static_cast<Control*>(&f.lbl_a211), static_cast<Control*>(&f.lbl_a212)})
        c->setEnabled(true);
    f.txt_W11.setText("");
    f.txt_W21.setText("");
    for (Control* c : {static_cast<Control*>(&f.txt_W21), static_cast<Control*>(&f.lbl_w211), static_cast<Control*>(&f.lbl_w212)})
        c->setEnabled(true);
    // Unticking a ticked box runs its reaction, which empties and disables the span row and the results.
    f.chk1.setValue(0);
    f.txt_L2.setText("");
    for (Control* c : {static_cast<Control*>(&f.txt_L2), static_cast<Control*>(&f.lbl_L21), static_cast<Control*>(&f.lbl_L22)})
        c->setEnabled(false);
    for (Control* c : {static_cast<Control*>(&f.lbl_H), static_cast<Control*>(&f.lbl_h1), static_cast<Control*>(&f.lbl_h2)})
        c->setEnabled(true);
    // txt_wh11 keeps its enabled state: only the short-term choice governs it.
    f.txt_wh11.setText("");
    f.txt_wh21.setText("");
    for (Control* c : {static_cast<Control*>(&f.txt_wh21), static_cast<Control*>(&f.lbl_wh111), static_cast<Control*>(&f.lbl_wh112),
                       static_cast<Control*>(&f.lbl_wh211), static_cast<Control*>(&f.lbl_wh212)})
        c->setEnabled(true);
    for (Control* c : {&f.Line5, &f.Line6, &f.Line13, &f.Line14, &f.Line15, &f.Line16, &f.Line17, &f.Line18})
        c->setVisible(false);
}

void Form8::Syoukyo_2() {
    Form6& f = app().form6();
    f.lbl_N1.setCaption("");
    for (Label* l : f.longValues()) l->setCaption("");
    for (TextBox* t : f.horizontalBoxes()) t->setText("");
    for (Label* l : f.shortValues()) l->setCaption("");
}

void Form8::Syoukyo_3() {
    Form7& f = app().form7();
    f.lbl_N1.setCaption("");
    f.txt_T1.setText("");
    for (int p = 1; p <= 3; ++p) f.cbo(p).setText("");
    for (int p = 1; p <= 3; ++p) f.lbl_r(p).setCaption("");
    for (int p = 1; p <= 3; ++p) f.txt_r(p).setText("");
    for (Label* l : {&f.lbl_Qfaj11, &f.lbl_Qfaj13, &f.lbl_fsBj11, &f.lbl_fsBj13}) l->setCaption("");
    f.cbo_St1.setText("");
    f.lbl_Sr1.setCaption("");
    f.txt_Sr1.setText("");
}

void Form8::Syoukyo_4() {
    Form7& f = app().form7();
    f.txt_T1.setText("");
    for (int p = 1; p <= 3; ++p) f.cbo(p).setText("");
}

}  // namespace mv
