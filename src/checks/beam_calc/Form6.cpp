#include "checks/beam_calc/Form6.h"

#include "checks/beam_calc/Form5.h"
#include "checks/beam_calc/Form7.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_beam/vars_b3.h"
#include "checks/mat_contact/vars_b1.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/fields.h"

namespace mv {

namespace {

// The five values of a row, in the order MA, MB, M0, QA, QB, from and into the per-slot arrays.
beam::MemberForces ForcesAt(const TableArray<double>& ma, const TableArray<double>& mb, const TableArray<double>& m0,
                            const TableArray<double>& qa, const TableArray<double>& qb, int e) {
    return {ma[e], mb[e], m0[e], qa[e], qb[e]};
}
void StoreAt(TableArray<double>& ma, TableArray<double>& mb, TableArray<double>& m0, TableArray<double>& qa,
             TableArray<double>& qb, int e, const beam::MemberForces& f) {
    ma[e] = f.MA;
    mb[e] = f.MB;
    m0[e] = f.M0;
    qa[e] = f.QA;
    qb[e] = f.QB;
}

}  // namespace

Form6::Form6(App& app) : Form(app, "Form6", 9105, 6000, "") {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;
    const int green = Rgb(0, 128, 0);
    for (Control* c : {static_cast<Control*>(&Label1), static_cast<Control*>(&lbl_S), static_cast<Control*>(&Label2)})
        c->setForeColor(green);
    lbl_N1.Alignment = 2;
    for (Label* l : {&lbl_l, &lbl_H, &lbl_t}) l->Alignment = 2;
    for (auto values : {longValues(), shortValues()})
        for (Label* l : values) {
            l->Alignment = 1;
            l->BorderStyle = 1;
            l->setBackColor(kWhite);
        }
    for (TextBox* t : horizontalBoxes()) {
        t->imeMode = 1;
        t->Alignment = 1;
    }

    on("cmd1_Click", [this] { cmd1_Click(); });
    on("cmd2_Click", [this] { cmd2_Click(); });
    on("cmd3_Click", [this] { cmd3_Click(); });
    // The field chain: MA → MB → M0 → QA → QB → 短期の計算; every click and every key is an edit.
    const std::array<TextBox*, 5> boxes = horizontalBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        Control* next = i + 1 < boxes.size() ? static_cast<Control*>(boxes[i + 1]) : static_cast<Control*>(&cmd1);
        FieldOptions o;
        o.invalidate = [this] { InvalidateResults(); };
        o.next = [next] { MoveTo(*next); };
        o.everyKeyInvalidates = true;
        FieldBehaviour(*boxes[i], o);
    }
}

void Form6::SetMode(Mode mode) {
    const bool shortTerm = mode != Mode::NoShortTerm;
    Control* blocks[] = {&lbl_H, &lbl_t, &lbl_hMA11, &lbl_hMA12, &lbl_hMB11, &lbl_hM011, &lbl_hQA11, &lbl_hQA12, &lbl_hQB11,
                         &lbl_tMA11, &lbl_tMA12, &lbl_tMB11, &lbl_tM011, &lbl_tQA11, &lbl_tQA12, &lbl_tQB11};
    for (Control* c : blocks) c->setEnabled(shortTerm);
    for (Label* l : shortValues()) l->setEnabled(shortTerm);
    for (TextBox* t : horizontalBoxes()) {
        t->setEnabled(shortTerm);
        t->BorderStyle = mode == Mode::FromUnitLoads ? 0 : 1;
        t->changed();
    }
    cmd1.setEnabled(mode == Mode::Typed);
    if (mode == Mode::NoShortTerm) {
        for (TextBox* t : horizontalBoxes()) t->setText("");
        for (Label* l : shortValues()) l->setCaption("");
    }
}

void Form6::FocusFor(Mode mode) {
    if (mode == Mode::Typed)
        MoveTo(txt_hMA1);
    else
        cmd2.SetFocus();
}

void Form6::Form_Activate() {
    Keisan_Activate();
    Tyouki();
    if (app().form5().opt_s2.Value()) Suihei();
}

// ---- calculation ----

void Form6::Keisan_Activate() {
    Form5& f5 = app().form5();
    Vars_b3& b = app().state.vars<Vars_b3>();
    const int mode = f5.chk1.Value();
    if (mode != 0 && mode != 1) return;
    const beam::BeamInputs in = f5.Inputs();
    longTerm_ = beam::ComputeMemberForces(in.floorLoads(), beam::LoadSource::FloorLoads);
    if (longTerm_.ok()) b.LongParts_b3[1] = longTerm_.parts;
    // The horizontal block runs in the uniform-load mode whatever the horizontal method, and in the
    // shaped-load mode only for the unit loads.
    if (mode == 1 || f5.opt_s2.Value()) {
        horizontal_ = beam::ComputeMemberForces(in.horizontalLoads(), beam::LoadSource::HorizontalUnitLoads);
        if (horizontal_.ok()) b.HorizParts_b3[1] = horizontal_.parts;
    }
}

void Form6::Tyouki() {
    Form5& f5 = app().form5();
    Vars_b3& b = app().state.vars<Vars_b3>();
    const int mode = f5.chk1.Value();
    const int support = f5.cbo_Siji1.ListIndex();
    if (!(mode == 1 || (mode == 0 && support >= 0 && support <= 3))) return;
    const std::array<Label*, 5> labels = longValues();
    if (!longTerm_.ok()) {
        // A beam that cannot be computed shows no long-term values, and passes none on.
        StoreAt(b.LongMA_b3, b.LongMB_b3, b.LongM0_b3, b.LongQA_b3, b.LongQB_b3, 1, {});
        for (Label* l : labels) l->setCaption("");
        return;
    }
    StoreAt(b.LongMA_b3, b.LongMB_b3, b.LongM0_b3, b.LongQA_b3, b.LongQB_b3, 1, longTerm_.picked);
    const std::array<std::string, 5> captions = beam::MemberForceCaptions(f5.Inputs().floorLoads(), longTerm_.picked);
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->setCaption(captions[i]);
}

void Form6::Suihei() {
    Form5& f5 = app().form5();
    Vars_b3& b = app().state.vars<Vars_b3>();
    const int mode = f5.chk1.Value();
    const int support = f5.cbo_Siji1.ListIndex();
    if (mode == 1 || (mode == 0 && support >= 0 && support <= 3)) {
        const std::array<TextBox*, 5> boxes = horizontalBoxes();
        // Boxes emptied because the beam restored into them may not be judged stand for what it stored.
        const beam::MemberForces before = b.HorizWithdrawn_b3 ? b.WithdrawnHoriz_b3 : BoxForces();
        b.HorizWithdrawn_b3 = false;
        if (horizontal_.ok()) {
            StoreAt(b.HorizUnitMA_b3, b.HorizUnitMB_b3, b.HorizUnitM0_b3, b.HorizUnitQA_b3, b.HorizUnitQB_b3, 1, horizontal_.picked);
            const std::array<std::string, 5> captions =
                beam::MemberForceCaptions(f5.Inputs().horizontalLoads(), horizontal_.picked);
            for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(captions[i]);
        } else {
            for (TextBox* t : boxes) t->setText("");
        }
        // A value typed over a computed one is put back here. What the reinforcement window calculated
        // from the typed value no longer belongs to the beam: the same as an edit of the box.
        const beam::MemberForces after = BoxForces();
        if (before.MA != after.MA || before.MB != after.MB || before.M0 != after.M0 || before.QA != after.QA ||
            before.QB != after.QB) {
            Form8& list = app().form8();
            list.Syoukyo_3();
            list.Hyouji_3();
        }
    }
    Hensuu();
    Keisan();
}

void Form6::Hensuu() {
    Vars_b3& b = app().state.vars<Vars_b3>();
    b.HorizMA_b3 = Val(txt_hMA1.Text());
    b.HorizMB_b3 = Val(txt_hMB1.Text());
    b.HorizM0_b3 = Val(txt_hM01.Text());
    b.HorizQA_b3 = Val(txt_hQA1.Text());
    b.HorizQB_b3 = Val(txt_hQB1.Text());
}

beam::MemberForces Form6::LongTerm() const {
    const Vars_b3& b = app().state.vars<Vars_b3>();
    return ForcesAt(b.LongMA_b3, b.LongMB_b3, b.LongM0_b3, b.LongQA_b3, b.LongQB_b3, 1);
}

beam::MemberForces Form6::Horizontal() const {
    const Vars_b3& b = app().state.vars<Vars_b3>();
    return {b.HorizMA_b3, b.HorizMB_b3, b.HorizM0_b3, b.HorizQA_b3, b.HorizQB_b3};
}

void Form6::Keisan() {
    Form5& f5 = app().form5();
    if (f5.txt_N1.Text().empty()) return;
    Vars_b3& b = app().state.vars<Vars_b3>();
    const std::array<Label*, 5> labels = shortValues();
    // Without a short-term calculation the short term stays 0 and shows nothing.
    if (f5.opt_l.Value()) {
        StoreAt(b.ShortMA_b3, b.ShortMB_b3, b.ShortM0_b3, b.ShortQA_b3, b.ShortQB_b3, 1, {});
        for (Label* l : labels) l->setCaption("");
        return;
    }
    const beam::MemberForces s = beam::ShortTermForces(LongTerm(), Horizontal());
    StoreAt(b.ShortMA_b3, b.ShortMB_b3, b.ShortM0_b3, b.ShortQA_b3, b.ShortQB_b3, 1, s);
    // Horizontal forces the short-term command would refuse (a stored one too large, say) show no sum:
    // the captions stay empty, as after the refusal.
    if (!beam::CheckHorizontalForces(LongTerm(), Horizontal()).ok()) {
        for (Label* l : labels) l->setCaption("");
        return;
    }
    const std::array<std::string, 5> captions = beam::ShortTermCaptions(s);
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->setCaption(captions[i]);
}

void Form6::Gamen1() {
    Form7& f = app().form7();
    Control* rows[] = {&f.lbl_N1,     &f.lbl_N11,    &f.lbl_N12,     &f.lbl_N13,    &f.txt_T1,     &f.lbl_t1,      &f.cbo11,
                       &f.cbo12,      &f.cbo13,      &f.cmd_K1,      &f.lbl_r11,    &f.lbl_r12,    &f.lbl_r13,     &f.lbl_r111,
                       &f.lbl_r121,   &f.lbl_r131,   &f.txt_r11,     &f.txt_r12,    &f.txt_r13,    &f.lbl_r112,    &f.lbl_r122,
                       &f.lbl_r132,   &f.cmd_Qfaj1,  &f.lbl_Qfaj11,  &f.Line_Qfaj12, &f.lbl_Qfaj13, &f.cmd_fsBj1,  &f.lbl_fsBj11,
                       &f.Line_fsBj12, &f.lbl_fsBj13, &f.lbl_St1,     &f.cbo_St1,    &f.cmd_St1,    &f.lbl_Sr1,     &f.lbl_Sr12,
                       &f.lbl_Sr11,   &f.txt_Sr1,    &f.lbl_Sr13};
    for (Control* c : rows) c->setVisible(true);
}

void Form6::InvalidateResults() {
    app().state.vars<Vars_b3>().HorizWithdrawn_b3 = false;
    for (Label* l : shortValues()) l->setCaption("");
    Form8& list = app().form8();
    list.Syoukyo_3();
    list.Hyouji_3();
}

// ---- commands ----

beam::MemberForces Form6::BoxForces() {
    return {Val(txt_hMA1.Text()), Val(txt_hMB1.Text()), Val(txt_hM01.Text()), Val(txt_hQA1.Text()), Val(txt_hQB1.Text())};
}

std::function<void()> Form6::RefusalOf(const beam::MemberForces& horizontal) {
    // Forces of any sign, but none, and no short-term sum, beyond what a caption can hold.
    const beam::BeamFault fault = beam::CheckHorizontalForces(LongTerm(), horizontal);
    if (fault.ok()) return {};
    return [this, fault] {
        for (Label* l : shortValues()) l->setCaption("");
        ErrorBox(app(), fault.message());
        // The boxes are put right here, also where the reinforcement window covers this one.
        if (!Visible() || (app().loaded("Form7") && app().form7().Visible())) {
            if (Form* f = app().loaded("Form7")) f->Hide();
            Move(1815, 0);
            Show();
        }
        const std::array<TextBox*, 5> boxes = horizontalBoxes();
        const int i = static_cast<int>(fault.input) - static_cast<int>(beam::BeamInput::HorizMA);
        if (i >= 0 && i < 5) MoveTo(*boxes[static_cast<size_t>(i)]);
    };
}

bool Form6::RefuseHorizontal(const beam::MemberForces& horizontal) {
    const std::function<void()> refusal = RefusalOf(horizontal);
    if (refusal) refusal();
    return static_cast<bool>(refusal);
}

std::function<void()> Form6::HorizontalRefusal() {
    if (app().form5().opt_l.Value()) return {};
    return RefusalOf(BoxForces());
}

bool Form6::ShortTerm() {
    Hensuu();
    if (!beam::CheckHorizontalForces(LongTerm(), Horizontal()).ok()) return false;
    Keisan();
    return true;
}

void Form6::cmd1_Click() {
    if (!ShortTerm()) RefuseHorizontal(Horizontal());
}

void Form6::cmd2_Click() {
    App& a = app();
    Form5& f5 = a.form5();
    if (f5.opt_s1.Value() && lbl_tMA1.Caption().empty()) {
        ErrorBox(a, "短期の計算をしてください。");
        cmd1.SetFocus();
        return;
    }
    // The boxes computed from the unit loads stay open to typing and go on unchecked by 短期の計算: what
    // they hold is checked here, before the reinforcement calculation adds it to the long term.
    if (!f5.opt_l.Value() && RefuseHorizontal(BoxForces())) return;
    Vars_b3& b = a.state.vars<Vars_b3>();
    if (f5.opt_l.Value()) StoreAt(b.ShortMA_b3, b.ShortMB_b3, b.ShortM0_b3, b.ShortQA_b3, b.ShortQB_b3, 1, {});
    Form7& f7 = a.form7();
    f7.Move(1815, 0);
    f7.Show();
    SetUpForm7();
}

void Form6::SetUpForm7() {
    App& a = app();
    Form7& f7 = a.form7();
    f7.lbl_k.setCaption(a.state.ProjectTitle);
    f7.lbl_S.setCaption(a.state.vars<Vars_b1>().SectionNumber_b1);
    Gamen1();
    f7.lbl_N1.setCaption(a.state.vars<Vars_b3>().BeamMark_b3);
}

void Form6::cmd3_Click() {
    Hide();
    Form5& f5 = app().form5();
    f5.Move(1815, 0);
    f5.Show();
}

}  // namespace mv
