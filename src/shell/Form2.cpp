#include "shell/Form2.h"

#include <functional>
#include <stdexcept>

#include "checks/beam_calc/Form5.h"
#include "checks/isolated/Form16.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_contact/vars_b1.h"
#include "checks/mat_slab/Form4.h"
#include "checks/strip/Form10.h"
#include "checks/strip/Form11.h"
#include "checks/strip/vars_n.h"
#include "shared/app.h"
#include "shared/slot_panel.h"
#include "shell/Form19.h"

namespace mv {

const std::array<const char*, 9> kDesignWindows = {"Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form10", "Form11", "Form16"};

void HideDesignWindows(App& app) {
    for (const char* n : kDesignWindows)
        if (Form* f = app.loaded(n)) f->Hide();
}

Control& ControlOf(Form& form, const std::string& name) {
    Control* c = form.find(name);
    if (!c) throw std::logic_error("no control " + form.name() + "." + name);
    return *c;
}

namespace {
void hideHorizontalLoadDialog(App& app) {
    if (Form* f = app.loaded("Form20")) f->Hide();
}
void place(Form& f, int top = 0) {
    f.Move(1815, top);
    f.Show();
}
// The check being chosen is the column's selected check, also when the choice comes from code rather
// than a click (the hidden groups are only reached that way): 計　算 after "＜ 起動画面" shows its
// window again by that selection. Selected without running the choice a second time.
void choose(OptionButton& option) { option.assign(true); }
}  // namespace

Form2::Form2(App& app) : Form(app, "Form2", 1815, 7350, "") {
    Label4.Alignment = 2;
    Label5.Alignment = 2;
    Label6.Alignment = 2;
    Label2.FontSize = 11.25;
    for (Control* c : std::initializer_list<Control*>{&Frame1, &Label2, &Shape2, &Line3, &Label5, &opt_n1, &opt_n2, &opt_n3, &chk_n1, &chk_n2,
                                                      &chk_n3, &Shape3, &Line4, &Label6, &opt_d1, &opt_d2, &chk_d1, &chk_d2})
        c->setVisible(false);
    // The marks show what is saved; only the program sets them.
    for (int i = 0; i < 8; ++i) mark(i).userLocked = true;

    on("opt_b1_Click", [this] { opt_b1_Click(); });
    on("opt_b2_Click", [this] { opt_b2_Click(); });
    on("opt_b3_Click", [this] { opt_b3_Click(); });
    on("opt_n1_Click", [this] { opt_n1_Click(); });
    on("opt_n2_Click", [this] { opt_n2_Click(); });
    on("opt_d1_Click", [this] { opt_d1_Click(); });
    on("cmd1_Click", [this] { cmd1_Click(); });
}

CheckBox& Form2::mark(int i) {
    CheckBox* m[8] = {&chk_b1, &chk_b2, &chk_b3, &chk_n1, &chk_n2, &chk_n3, &chk_d1, &chk_d2};
    return *m[i];
}

std::array<OptionButton*, 8> Form2::options() { return {&opt_b1, &opt_b2, &opt_b3, &opt_n1, &opt_n2, &opt_n3, &opt_d1, &opt_d2}; }

// ---- choosing a check ----

void Form2::opt_b1_Click() {
    App& a = app();
    HideDesignWindows(a);
    hideHorizontalLoadDialog(a);
    Form3& f = a.form3();
    place(f);
    f.slots.FirstSavedSlotStep(true);
    if (a.state.FoundationKind == 1) Beta_b1();
    ControlOf(f, "lbl_k").setCaption(a.state.ProjectTitle);
    ControlOf(f, "txt_S").SetFocus();
}

void Form2::opt_b2_Click() {
    App& a = app();
    HideDesignWindows(a);
    Form4& f = a.form4();
    place(f);
    f.slots.FirstSavedSlotStep(true);
    if (a.state.FoundationKind == 1) Beta_b2();
    ControlOf(f, "lbl_k").setCaption(a.state.ProjectTitle);
    ControlOf(f, "lbl_S").setCaption(a.state.vars<Vars_b1>().SectionNumber_b1);
    ControlOf(f, "txt_N").SetFocus();
}

void Form2::opt_b3_Click() {
    App& a = app();
    // The beam windows stand loaded before the list selects a slot: loading the input window runs its
    // results chain, which would unmark the slot just selected.
    a.form5();
    Form8& list = a.form8();
    // A beam slot that holds a mark counts as saved whenever the check is chosen, where its row holds the
    // element (a row whose mark does not read holds none that could be shown).
    if (!list.slots.opt_h(5).Caption().empty() && list.slots.holdsElement(5)) list.slots.chk_h(5).setValue(1);
    list.slots.FirstSavedSlotStep(false);
    if (a.state.FoundationKind == 1) Beta_b3();
    HideDesignWindows(a);
    Form5& input = a.form5();
    place(input);
    place(list, 6000);
    input.lbl_k.setCaption(a.state.ProjectTitle);
    input.lbl_S.setCaption(a.state.vars<Vars_b1>().SectionNumber_b1);
    input.txt_N1.SetFocus();
}

void Form2::opt_n1_Click() {
    App& a = app();
    choose(opt_n1);
    HideDesignWindows(a);
    Form10& f = a.form10();
    place(f);
    f.slots.FirstSavedSlotStep(true);
    if (a.state.FoundationKind == 2) Nuno_n1();
    f.lbl_k.setCaption(a.state.ProjectTitle);
}

void Form2::opt_n2_Click() {
    App& a = app();
    choose(opt_n2);
    HideDesignWindows(a);
    Form11& f = a.form11();
    place(f);
    f.slots.FirstSavedSlotStep(true);
    if (a.state.FoundationKind == 2) Nuno_n2();
    f.lbl_k.setCaption(a.state.ProjectTitle);
    f.lbl_S.setCaption(a.state.vars<Vars_n1>().SectionNumber_n1);
}

void Form2::opt_d1_Click() {
    App& a = app();
    choose(opt_d1);
    HideDesignWindows(a);
    Form16& f = a.form16();
    place(f);
    f.slots.FirstSavedSlotStep(true);
    if (a.state.FoundationKind == 3) Dokuritu_d1();
    f.lbl_k.setCaption(a.state.ProjectTitle);
}

// ---- back to the project screen ----

void Form2::cmd1_Click() {
    App& a = app();
    Hide();
    HideDesignWindows(a);
    hideHorizontalLoadDialog(a);
    Form19& p = a.form19();
    p.Move(0, 0);
    p.Show();
    a.currentFolder = a.programFolder;
}

// ---- loaders ----

namespace {

// Every loader: read the check's data file (nothing more when there is none), set the check's mark,
// and recalculate the element its window shows, which it does when the result label holds a caption.
template <class Window>
void LoadCheck(Window& f, const char* resultLabel, const std::function<void()>& recalculate) {
    if (!f.slots.ReadDataFile()) return;
    f.Hyouji_2();
    if (resultLabel && !ControlOf(f, resultLabel).Caption().empty()) recalculate();
}

}  // namespace

void Form2::Beta_b1() {
    Form3& f = app().form3();
    LoadCheck(f, "lbl5", [&f] {
        f.Hensuu();
        f.Keisan();
    });
}

void Form2::Beta_b2() {
    Form4& f = app().form4();
    LoadCheck(f, "lbl_r1", [&f] {
        f.Hensuu1();
        f.Hensuu2();
        f.Keisan();
    });
}

// The beam list never recalculates here.
void Form2::Beta_b3() { LoadCheck(app().form8(), nullptr, {}); }

void Form2::Nuno_n1() {
    Form10& f = app().form10();
    LoadCheck(f, "lbl5", [&f] {
        f.Hensuu();
        f.Keisan();
    });
}

void Form2::Nuno_n2() {
    Form11& f = app().form11();
    LoadCheck(f, "lbl_r1", [&f] {
        f.Hensuu1();
        f.Hensuu2();
        f.Keisan();
    });
}

void Form2::Dokuritu_d1() {
    Form16& f = app().form16();
    LoadCheck(f, "lbl5", [&f] {
        f.Hensuu_1();
        f.Hensuu_2();
        f.Hensuu_3();
        f.Keisan_1();
        f.Keisan_2();
    });
}

}  // namespace mv
