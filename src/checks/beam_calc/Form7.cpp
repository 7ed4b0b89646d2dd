/*
 * Takes the beam from member forces to reinforcement in four commands: required bar counts, the
 * bond verdict, the shear verdict and the stirrup spacing. Each command calls a function that
 * returns either nothing or a refusal to be shown, and a Keisan routine stores the results in
 * element 1 of the Vars_b3 tables and writes the captions. The order matters: the counts leave the
 * lever arms that both judgements read, and a judgement refuses to run while a count caption is
 * empty. Every edit goes through Invalidate, which empties the captions that depend on it and so
 * forces the earlier step to be repeated.
 */
#include "checks/beam_calc/Form7.h"

#include <algorithm>
#include <initializer_list>

#include "checks/beam_calc/Form5.h"
#include "checks/beam_calc/Form6.h"
#include "checks/beam_calc/beam_rebar.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_beam/vars_b3.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/stress_tables.h"
#include "shell/MDIForm1.h"

namespace mv {

namespace {

// The element at which the bar-table and allowable-stress routines write for the window.
size_t TableElement(const App& app) {
    // A kind that IsTableElement rejects falls back to element 0. Hensuu2 and Bond both take the
    // bar perimeters at this index, whereas the beam's own results sit at element 1, so the two
    // indices must not be mixed.
    const int k = app.state.FoundationKind;
    return static_cast<size_t>(IsTableElement(k) ? k : 0);
}

// Picks from the set by a position counted from 1 and clamped to its ends: of three controls, 0
// gives the first and 7 the third. The set must not be empty, since the clamp would then have its
// upper bound below its lower one. The reference is to the control itself, so it outlives the
// temporary list.
template <class C>
C& Nth(std::initializer_list<C*> set, int k) {
    return **(set.begin() + std::clamp(k, 1, static_cast<int>(set.size())) - 1);
}

// A failed input check, to be shown: the message, then the focus on the field to correct.
std::function<void()> InputRefusal(App& app, const char* message, Control& focus) {
    // Nothing is shown until the returned function is called. It holds the message pointer and a
    // reference to the control, so both must live until then; the callers pass string literals and
    // members of the window.
    return [&app, message, &focus] { RefuseInput(app, message, focus); };
}

}  // namespace

Form7::Form7(App& app) : Form(app, "Form7", 9105, 6000, "") {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;
    const int green = Rgb(0, 128, 0);
    for (Control* c : {static_cast<Control*>(&Label1), static_cast<Control*>(&lbl_S), static_cast<Control*>(&Label2)})
        c->setForeColor(green);
    for (Label* l : {&lbl_N1, &lbl_N11, &lbl_N12, &lbl_N13}) l->Alignment = 2;
    // These labels are the ones the calculations write to, so they are framed on white like
    // fields.
    for (Label* l : {&lbl_r11, &lbl_r12, &lbl_r13, &lbl_Qfaj11, &lbl_Qfaj13, &lbl_fsBj11, &lbl_fsBj13, &lbl_Sr1}) {
        l->Alignment = 2;
        l->BorderStyle = 1;
        l->setBackColor(kWhite);
    }
    for (TextBox* t : {&txt_Fc, &txt_T1, &txt_r11, &txt_r12, &txt_r13, &txt_Sr1}) t->imeMode = 1;

    // The lists are filled once, now (a beam restored into a window never shown keeps its grade, bars
    // and stirrup), and the stirrups start single; the handlers come after these defaults.
    cbo_List1();
    opt1.setValue(true);

    on("cmd_K1_Click", [this] { cmd_K1_Click(); });
    on("cmd_Qfaj1_Click", [this] { cmd_Qfaj1_Click(); });
    on("cmd_fsBj1_Click", [this] { cmd_fsBj1_Click(); });
    onKey("cmd_fsBj1_KeyPress", [this](int& k) { cmd_fsBj1_KeyPress(k); });
    on("cmd_St1_Click", [this] { cmd_St1_Click(); });
    onKey("cmd_St1_KeyPress", [this](int& k) { cmd_St1_KeyPress(k); });
    on("cmd1_Click", [this] { cmd1_Click(); });
    on("cmd_2_Click", [this] { cmd_2_Click(); });
    on("cbo_S_GotFocus", [this] { cbo_S_GotFocus(); });
    // The arrangement enters the spacing calculation, so changing it empties both the required
    // spacing and the design spacing typed from it.
    on("opt1_Click", [this] { Invalidate(Results::Stirrups); });
    on("opt2_Click", [this] { Invalidate(Results::Stirrups); });

    // The lists: a new choice empties what depends on it; Enter moves on, and every key is an edit.
    struct ListField {
        ComboBox* list;
        Results empties;
        Control* next;
    };
    for (const ListField& l : {ListField{&cbo11, Results::LeftEnd, &cbo12}, ListField{&cbo12, Results::Centre, &cbo13},
                               ListField{&cbo13, Results::RightEnd, &txt_T1}, ListField{&cbo_St1, Results::Stirrups, &cmd_St1}}) {
        // The values are copied out of the entry because the handlers run long after this loop,
        // when the temporary list that the entry belongs to is gone. The control pointers stay
        // good, as they point to members of the window.
        const Results set = l.empties;
        Control* next = l.next;
        on(l.list->name() + "_Click", [this, set] { Invalidate(set); });
        onKey(l.list->name() + "_KeyPress", [this, set, next](int& key) {
            // Enter is swallowed and moves the focus, but it does not return early: the Invalidate
            // below runs for it too, so passing through a list with Enter also empties the results
            // that depend on it.
            if (key == 13) {
                key = 0;
                MoveTo(*next);
            }
            Invalidate(set);
        });
    }

    // The boxes: a click selects the text and empties what depends on the box; so does every key.
    struct BoxField {
        TextBox* box;
        Results empties;
        Control* next;
    };
    // The end counts empty only the judgements at their own end. The centre count empties nothing,
    // because Bond takes only the left and right counts, but its edits still reach Hyouji_3
    // through Invalidate.
    for (const BoxField& b : {BoxField{&txt_Fc, Results::WholeBeam, &cbo_S}, BoxField{&txt_T1, Results::WholeBeam, &cmd_K1},
                              BoxField{&txt_r11, Results::LeftJudgements, &txt_r12}, BoxField{&txt_r12, Results::None, &txt_r13},
                              BoxField{&txt_r13, Results::RightJudgements, &cmd_Qfaj1}}) {
        const Results set = b.empties;
        Control* next = b.next;
        FieldOptions o;
        o.invalidate = [this, set] { Invalidate(set); };
        o.next = [next] { MoveTo(*next); };
        o.everyKeyInvalidates = true;
        FieldBehaviour(*b.box, o);
    }
    // The design stirrup spacing: any key makes the beam list's save available, Enter goes there.
    FieldBehaviour(txt_Sr1, FieldOptions{[this] { Invalidate(Results::None); }, nullptr, false, true});
    onKey("txt_Sr1_KeyPress", [this](int& key) {
        // The save button is enabled before Enter hands it the focus. Unlike in the list handlers,
        // no caption is emptied here, as no result in this window is calculated from the design
        // spacing.
        Form8& list = this->app().form8();
        list.slots.cmd_H.setEnabled(true);
        if (key == 13) {
            key = 0;
            list.slots.cmd_H.SetFocus();
        }
        list.Hyouji_3();
    });
}

// Positions run 1 left, 2 centre, 3 right in these three accessors, while bars_.pos and the
// caption array count from 0, hence the p - 1 where the two meet.
ComboBox& Form7::cbo(int p) { return Nth({&cbo11, &cbo12, &cbo13}, p); }
Label& Form7::lbl_r(int p) { return Nth({&lbl_r11, &lbl_r12, &lbl_r13}, p); }
TextBox& Form7::txt_r(int p) { return Nth({&txt_r11, &txt_r12, &txt_r13}, p); }

void Form7::cbo_List1() {
    // A list is refilled only when its length differs from what is expected, so calling this on
    // every activation keeps the choices made. The 3 has to equal the number of grades supplied;
    // otherwise each activation would refill the list and put the grade back to entry 0.
    if (cbo_S.ListCount() != 3) {
        cbo_S.Clear();
        for (std::string_view g : SteelGradeListItems(GradeListKind::SlabAndBeam)) cbo_S.AddItem(std::string(g));
        cbo_S.setListIndex(0);
    }
    const auto bars = BeamBarCatalogue();
    // No default is chosen for the bars or the stirrup, so their index can be negative; BarCounts
    // and StirrupSpacing refuse that case before calculating.
    for (ComboBox* c : {&cbo11, &cbo12, &cbo13}) {
        if (c->ListCount() == static_cast<int>(bars.size())) continue;
        c->Clear();
        for (const BarCatalogueEntry& e : bars) c->AddItem(std::string(e.listItem));
    }
    const auto stirrups = StirrupBarCatalogue();
    if (cbo_St1.ListCount() != static_cast<int>(stirrups.size())) {
        cbo_St1.Clear();
        for (const StirrupCatalogueEntry& e : stirrups) cbo_St1.AddItem(std::string(e.listItem));
    }
}

// The lists were filled when the window was made; the grade chosen stays chosen.
void Form7::Form_Activate() { cbo_List1(); }

// Only what is displayed is emptied; the numbers in Vars_b3 stay. The empty captions are therefore
// the sign that a result is out of date, and BondJudgement and ShearJudgement test them instead of
// the stored values.
void Form7::Invalidate(Results set) {
    auto empty = [](std::initializer_list<Control*> controls) {
        for (Control* c : controls) c->setCaption("");
    };
    switch (set) {
    // The stirrup spacing is left alone here because it is worked out from the stirrup bar, the
    // arrangement and the beam width, none of which is edited through the fields that use this
    // set.
    case Results::WholeBeam:
        empty({&lbl_r11, &lbl_r12, &lbl_r13, &txt_r11, &txt_r12, &txt_r13, &lbl_Qfaj11, &lbl_Qfaj13, &lbl_fsBj11, &lbl_fsBj13});
        break;
    case Results::LeftEnd: empty({&lbl_r11, &txt_r11, &lbl_Qfaj11, &lbl_fsBj11}); break;
    case Results::Centre: empty({&lbl_r12, &txt_r12}); break;
    case Results::RightEnd: empty({&lbl_r13, &txt_r13, &lbl_Qfaj13, &lbl_fsBj13}); break;
    case Results::LeftJudgements: empty({&lbl_Qfaj11, &lbl_fsBj11}); break;
    case Results::RightJudgements: empty({&lbl_Qfaj13, &lbl_fsBj13}); break;
    case Results::Stirrups: empty({&lbl_Sr1, &txt_Sr1}); break;
    case Results::None: break;
    }
    // Runs for every set, None included, so the beam list hears of each edit even when no caption
    // depends on it.
    app().form8().Hyouji_3();
}

void Form7::cbo_S_GotFocus() {
    // The same ten controls as Results::WholeBeam. They are emptied as soon as the grade list gets
    // the focus, before any choice is made, so merely tabbing into it means calculating the counts
    // again.
    for (Control* c : std::initializer_list<Control*>{&lbl_r11, &lbl_r12, &lbl_r13, &txt_r11, &txt_r12, &txt_r13, &lbl_Qfaj11,
                                                       &lbl_Qfaj13, &lbl_fsBj11, &lbl_fsBj13})
        c->setCaption("");
    app().form8().Hyouji_3();
}

// ---- the inputs ----

void Form7::Hensuu1() { app().state.vars<Vars_b3>().BarCover_b3 = Val(txt_T1.Text()); }

void Form7::Hensuu2() {
    // Both judgements call this before their checks for empty boxes, so a refused judgement still
    // leaves the present box values stored. The provided perimeter is the perimeter of one bar
    // times the count: 4 bars of perimeter 6 give 24. Fc is stored here as well, and Futyaku,
    // Sendan, Bond and Shear all read it from the state.
    SharedState& s = app().state;
    Vars_b3& b = s.vars<Vars_b3>();
    const size_t k = TableElement(app());
    b.DesignBarCountLeft_b3 = Val(txt_r11.Text());
    b.DesignBarCountMid_b3 = Val(txt_r12.Text());
    b.DesignBarCountRight_b3 = Val(txt_r13.Text());
    b.ProvidedPerimeterA_b3[1] = s.BeamBarPerimeterLeft[k] * b.DesignBarCountLeft_b3;
    b.ProvidedPerimeterB_b3[1] = s.BeamBarPerimeterRight[k] * b.DesignBarCountRight_b3;
    s.ConcreteStrength = Val(txt_Fc.Text());
}

void Form7::Hensuu3() { app().state.vars<Vars_b3>().DesignStirrupSpacing_b3 = Val(txt_Sr1.Text()); }

// ---- calculation routines ----

namespace {

// The values are matched by position, in the order MA, MB, M0, QA, QB, so this list and the one in
// LongAt must follow the member order of MemberForces.
beam::MemberForces ShortAt(const Vars_b3& b, int e) {
    return {b.ShortMA_b3[e], b.ShortMB_b3[e], b.ShortM0_b3[e], b.ShortQA_b3[e], b.ShortQB_b3[e]};
}
beam::MemberForces LongAt(const Vars_b3& b, int e) {
    return {b.LongMA_b3[e], b.LongMB_b3[e], b.LongM0_b3[e], b.LongQA_b3[e], b.LongQB_b3[e]};
}

}  // namespace

beam::BarsResult Form7::Bars() {
    // Works from the stored cover and forces but from the list choices as they are on screen. It
    // stores nothing itself, so Hensuu1 and the force calculation of Form6 must have run before
    // it.
    const Vars_b3& b = app().state.vars<Vars_b3>();
    const beam::SectionInput in = beam::WindowSection(b.BeamWidth_b3, b.BeamDepth_b3,
                                                      {cbo11.ListIndex(), cbo12.ListIndex(), cbo13.ListIndex()},
                                                      b.BarCover_b3, cbo_S.ListIndex(), LongAt(b, 1), ShortAt(b, 1));
    return beam::ComputeBars(in);
}

void Form7::Keisan_j1() {
    Hensuu1();
    App& a = app();
    // The shared routines of MDIForm1 work for the window named as target, so it is set before
    // they are called.
    a.state.TargetObject = TargetRef{this, nullptr};
    MDIForm1& m = a.mdiForm1();
    m.Tekkin_b2(a.state.vars<Vars_b3>().BarCover_b3);
    m.Ouryokudo_b2();
    bars_ = Bars();
    // On a fault the depths and lever arms of the previous calculation remain stored. The fault
    // itself stays in bars_, where BarCounts looks for it, since this routine returns nothing.
    if (!bars_.ok()) return;
    Vars_b3& b = a.state.vars<Vars_b3>();
    b.EffectiveDepthLeft_b3[1] = bars_.pos[beam::kLeft].d;
    b.EffectiveDepthMid_b3[1] = bars_.pos[beam::kMid].d;
    b.EffectiveDepthRight_b3[1] = bars_.pos[beam::kRight].d;
    b.LeverArmLeft_b3[1] = bars_.pos[beam::kLeft].j;
    b.LeverArmMid_b3[1] = bars_.pos[beam::kMid].j;
    b.LeverArmRight_b3[1] = bars_.pos[beam::kRight].j;
}

void Form7::Keisan_K1() {
    // The member forces as they stand now, on the section Keisan_j1 just set up.
    bars_ = Bars();
    // Blank counts make both judgements refuse, so a failed calculation cannot be followed by a
    // verdict on older numbers.
    if (!bars_.ok()) {
        for (int p = 1; p <= 3; ++p) lbl_r(p).setCaption("");
        return;
    }
    Vars_b3& b = app().state.vars<Vars_b3>();
    // The three pointer tables list left, mid, right, the same order in which the loop below takes
    // bars_.pos; changing one order alone would store results under the wrong end.
    TableArray<double>* moment[3] = {&b.DesignMomentLeft_b3, &b.DesignMomentMid_b3, &b.DesignMomentRight_b3};
    TableArray<double>* area[3] = {&b.RequiredSteelAreaLeft_b3, &b.RequiredSteelAreaMid_b3, &b.RequiredSteelAreaRight_b3};
    TableArray<double>* count[3] = {&b.RequiredBarCountLeft_b3, &b.RequiredBarCountMid_b3, &b.RequiredBarCountRight_b3};
    for (int p = 0; p < 3; ++p) {
        (*moment[p])[1] = bars_.pos[p].designMoment;
        (*area[p])[1] = bars_.pos[p].at;
        (*count[p])[1] = bars_.pos[p].n;
    }
    const std::array<std::string, 3> captions = beam::RequiredCountCaptions(bars_);
    for (int p = 1; p <= 3; ++p) lbl_r(p).setCaption(captions[static_cast<size_t>(p - 1)]);
}

// Fills element 1 of the allowable bond stresses for the Fc in the state, so Hensuu2 has to come
// first. Bond is given Fc directly and does not take its input from this table.
void Form7::Futyaku() { FillBondAllow(app().state, 1, app().state.ConcreteStrength); }

void Form7::Sendan() { FillBeamConcreteShearAllow(app().state, 1, app().state.ConcreteStrength); }

void Form7::ShowVerdict(Label& label, bool ok) {
    // The colour is set with every verdict because the label may still carry that of an earlier,
    // opposite one.
    label.setForeColor(ok ? kBlack : kLightMagenta);
    label.setCaption(beam::VerdictCaption(ok));
}

beam::BondResult Form7::Bond() {
    SharedState& s = app().state;
    const Vars_b3& b = s.vars<Vars_b3>();
    // Bar perimeters come from the table element of the foundation kind, while lever arms and
    // forces come from element 1. The lever arms are those last stored by Keisan_j1.
    const size_t k = TableElement(app());
    beam::BondInput in;
    in.Fc = s.ConcreteStrength;
    in.jLeft = b.LeverArmLeft_b3[1];
    in.jRight = b.LeverArmRight_b3[1];
    in.longTerm = LongAt(b, 1);
    in.shortTerm = ShortAt(b, 1);
    in.perimeterLeft = s.BeamBarPerimeterLeft[k];
    in.perimeterRight = s.BeamBarPerimeterRight[k];
    in.countLeft = b.DesignBarCountLeft_b3;
    in.countRight = b.DesignBarCountRight_b3;
    return beam::ComputeBond(in);
}

void Form7::Keisan_Qfaj1() {
    // Calculates again instead of taking the result BondJudgement has just checked. On a fault it
    // blanks both verdicts and leaves the stored values untouched.
    const beam::BondResult r = Bond();
    if (!r.ok()) {
        lbl_Qfaj11.setCaption("");
        lbl_Qfaj13.setCaption("");
        return;
    }
    Vars_b3& b = app().state.vars<Vars_b3>();
    b.DesignShearA_b3[1] = r.A.designShear;
    b.DesignShearB_b3[1] = r.B.designShear;
    b.RequiredPerimeterA_b3[1] = r.A.required;
    b.RequiredPerimeterB_b3[1] = r.B.required;
    ShowVerdict(lbl_Qfaj11, r.A.ok);
    ShowVerdict(lbl_Qfaj13, r.B.ok);
}

beam::ShearResult Form7::Shear() {
    SharedState& s = app().state;
    // No bar count goes into the shear; what it needs from the earlier step is the pair of lever
    // arms, along with the beam width, Fc and the forces.
    const Vars_b3& b = s.vars<Vars_b3>();
    beam::ShearInput in;
    in.Fc = s.ConcreteStrength;
    in.B = b.BeamWidth_b3;
    in.jLeft = b.LeverArmLeft_b3[1];
    in.jRight = b.LeverArmRight_b3[1];
    in.longTerm = LongAt(b, 1);
    in.shortTerm = ShortAt(b, 1);
    return beam::ComputeShear(in);
}

void Form7::Keisan_fsBj1() {
    const beam::ShearResult r = Shear();
    if (!r.ok()) {
        lbl_fsBj11.setCaption("");
        lbl_fsBj13.setCaption("");
        return;
    }
    Vars_b3& b = app().state.vars<Vars_b3>();
    b.ShearCapacityLongA_b3[1] = r.A.capacityLong;
    b.ShearCapacityShortA_b3[1] = r.A.capacityShort;
    b.ShearCapacityLongB_b3[1] = r.B.capacityLong;
    b.ShearCapacityShortB_b3[1] = r.B.capacityShort;
    ShowVerdict(lbl_fsBj11, r.A.ok);
    ShowVerdict(lbl_fsBj13, r.B.ok);
}

beam::StirrupResult Form7::Keisan_St1() {
    App& a = app();
    a.state.TargetObject = TargetRef{this, nullptr};
    a.mdiForm1().Tekkin_St();
    // The first option is tested first, and None is passed on when neither is set, which the code
    // below treats as a case of its own.
    const beam::StirrupArrangement arrangement = opt1.Value()   ? beam::StirrupArrangement::Single
                                                 : opt2.Value() ? beam::StirrupArrangement::Double
                                                                : beam::StirrupArrangement::None;
    const beam::StirrupResult r =
        beam::ComputeStirrupSpacing(StirrupBarFor(cbo_St1.ListIndex()).area, arrangement, a.state.vars<Vars_b3>().BeamWidth_b3);
    // A fault blanks the caption but leaves the last spacing in the table, and the result is
    // returned so that StirrupSpacing can show the reason.
    if (!r.ok()) {
        lbl_Sr1.setCaption("");
        return r;
    }
    TableArray<double>& spacing = a.state.vars<Vars_b3>().RequiredStirrupSpacing_b3;
    if (r.computed) spacing[1] = r.spacingCm;
    // With neither arrangement chosen the spacing stays as it was and is shown again.
    lbl_Sr1.setCaption(ResultUsable(spacing[1]) ? beam::StirrupSpacingCaption(spacing[1]) : std::string());
    return r;
}

// ---- refusals ----

Control* Form7::FieldOf(beam::BeamInput input) {
    using beam::BeamInput;
    // A null result means that the input has no field in this window; Refuse relies on that to
    // send the correction to Form5.
    switch (input) {
    case BeamInput::ConcreteStrength: return &txt_Fc;
    case BeamInput::Grade: return &cbo_S;
    case BeamInput::BarLeft: return &cbo11;
    case BeamInput::BarMid: return &cbo12;
    case BeamInput::BarRight: return &cbo13;
    case BeamInput::Cover: return &txt_T1;
    case BeamInput::BarCountLeft: return &txt_r11;
    case BeamInput::BarCountMid: return &txt_r12;
    case BeamInput::BarCountRight: return &txt_r13;
    case BeamInput::Stirrup: return &cbo_St1;
    case BeamInput::StirrupSpacing: return &txt_Sr1;
    default: return nullptr;
    }
}

void Form7::Refuse(const beam::BeamFault& fault) {
    // An input of the input window (B, D, a load) is corrected there.
    if (Control* here = FieldOf(fault.input)) {
        ErrorBox(app(), fault.message());
        if (fault.problem == beam::BeamProblem::TooFewBars)
            FocusForCorrection(*here);
        else
            MoveTo(*here);
        return;
    }
    // Form5 looks up its own field for the same input, and the refusal is shown there.
    Form5& f5 = app().form5();
    f5.RefuseHere(Refusal{fault.message(), f5.FieldOf(fault.input)});
}

// ---- commands ----

std::function<void()> Form7::BarCounts() {
    // An empty function returned means success; otherwise the caller invokes it to show the
    // refusal. Choices and cover are checked first, so the forces are not recalculated for an
    // incomplete entry.
    App& a = app();
    // Lists with no entry chosen count as empty.
    for (int p = 1; p <= 3; ++p)
        if (cbo(p).ListIndex() < 0) return InputRefusal(a, "鉄筋の種類を選択してください。", cbo(p));
    if (txt_T1.Text().empty()) return InputRefusal(a, "鉄筋のかぶり厚を入力してください。", txt_T1);
    if (cbo_S.ListIndex() < 0) return InputRefusal(a, "使用する鉄筋の種類を選択してください。", cbo_S);

    // The member forces again, from the two windows as they stand.
    Form5& f5 = a.form5();
    // The order is fixed: the inputs are read and checked, both force blocks calculated, the long
    // term picked, the horizontal boxes checked against it, then read and added. A long-term MA of
    // 120 with a horizontal MA of 45 thus gives a short-term MA of 165. Suihei is not called, so
    // the horizontal boxes are used as they stand and not overwritten.
    f5.Hensuu();
    // The refusal is copied into the function because the optional ends with this statement,
    // before the caller invokes it.
    if (auto r = f5.ValueChecks()) return [&f5, r = *r] { f5.RefuseHere(r); };
    Form6& f6 = a.form6();
    f6.Keisan_Activate();
    f6.Tyouki();
    // The horizontal forces enter the short term as they stand: ones the member-force window refuses are
    // named there, never taken for a fault of the section.
    if (std::function<void()> r = f6.HorizontalRefusal()) return r;
    f6.Hensuu();
    f6.Keisan();
    // The cover is stored and checked on its own before Keisan_j1 hands it to the bar tables.
    Hensuu1();
    if (const beam::BeamFault f = beam::CheckCover(a.state.vars<Vars_b3>().BarCover_b3); !f.ok())
        return [this, f] { Refuse(f); };
    Keisan_j1();
    if (!bars_.ok()) {
        for (int p = 1; p <= 3; ++p) lbl_r(p).setCaption("");
        return [this, f = bars_.fault] { Refuse(f); };
    }
    Keisan_K1();
    return {};
}

void Form7::cmd_K1_Click() {
    // After a refusal the function ends here, so the focus stays on the field the refusal chose.
    if (const std::function<void()> refusal = BarCounts()) return refusal();
    MoveTo(txt_r11);
}

std::function<void()> Form7::BondJudgement() {
    App& a = app();
    Hensuu2();
    if (txt_Fc.Text().empty()) return InputRefusal(a, "コンクリートの設計基準強度を入力してください。", txt_Fc);
    // Only counts calculated for the beam as it stands are judged.
    for (int p = 1; p <= 3; ++p)
        if (lbl_r(p).Caption().empty()) return InputRefusal(a, "鉄筋の本数を計算してください。", cmd_K1);
    for (int p = 1; p <= 3; ++p)
        if (txt_r(p).Text().empty()) return InputRefusal(a, "鉄筋の本数を入力してください。", txt_r(p));
    // The required counts may be read from the table because the caption check above has shown
    // that they belong to the present beam.
    const Vars_b3& b = a.state.vars<Vars_b3>();
    const beam::BeamFault f = beam::CheckBondInputs(
        a.state.ConcreteStrength, {b.DesignBarCountLeft_b3, b.DesignBarCountMid_b3, b.DesignBarCountRight_b3},
        {b.RequiredBarCountLeft_b3[1], b.RequiredBarCountMid_b3[1], b.RequiredBarCountRight_b3[1]});
    if (!f.ok()) return [this, f] { Refuse(f); };
    Futyaku();
    // Bond is tried here first because Keisan_Qfaj1 returns nothing: on a fault it could only
    // blank the verdicts, without giving a reason.
    if (const beam::BondResult r = Bond(); !r.ok()) {
        lbl_Qfaj11.setCaption("");
        lbl_Qfaj13.setCaption("");
        return [this, fault = r.fault] { Refuse(fault); };
    }
    Keisan_Qfaj1();
    return {};
}

void Form7::cmd_Qfaj1_Click() {
    if (const std::function<void()> refusal = BondJudgement()) return refusal();
    cmd_fsBj1.SetFocus();
}

std::function<void()> Form7::ShearJudgement() {
    App& a = app();
    Hensuu2();
    // The shear is judged on the beam as it stands: its Fc and the counts calculated for it.
    if (txt_Fc.Text().empty()) return InputRefusal(a, "コンクリートの設計基準強度を入力してください。", txt_Fc);
    // The counts do not enter the shear, but a filled caption shows that Keisan_j1 has stored
    // lever arms for the beam as it stands.
    for (int p = 1; p <= 3; ++p)
        if (lbl_r(p).Caption().empty()) return InputRefusal(a, "鉄筋の本数を計算してください。", cmd_K1);
    for (int p = 1; p <= 3; ++p)
        if (txt_r(p).Text().empty()) return InputRefusal(a, "鉄筋の本数を入力してください。", txt_r(p));
    Vars_b3& b = a.state.vars<Vars_b3>();
    // With this option set, the short-term end shears are zeroed before Shear reads them through
    // ShortAt, so values left from an earlier calculation cannot affect the verdict. The
    // short-term moments are not touched.
    if (a.form5().opt_l.Value()) {
        b.ShortQA_b3[1] = 0;
        b.ShortQB_b3[1] = 0;
    }
    Sendan();
    if (const beam::ShearResult r = Shear(); !r.ok()) {
        lbl_fsBj11.setCaption("");
        lbl_fsBj13.setCaption("");
        return [this, fault = r.fault] { Refuse(fault); };
    }
    Keisan_fsBj1();
    return {};
}

void Form7::cmd_fsBj1_Click() {
    if (const std::function<void()> refusal = ShearJudgement()) refusal();
}

void Form7::cmd_fsBj1_KeyPress(int& key) {
    // The click handler leaves the focus where it is, so Enter is what carries the user on to the
    // stirrup list; the key is zeroed so that it is not processed further.
    if (key != 13) return;
    key = 0;
    cbo_St1.SetFocus();
}

std::function<void()> Form7::StirrupSpacing() {
    if (cbo_St1.ListIndex() < 0) return InputRefusal(app(), "鉄筋の種類を選択してください。", cbo_St1);
    if (const beam::StirrupResult r = Keisan_St1(); !r.ok()) return [this, fault = r.fault] { Refuse(fault); };
    return {};
}

void Form7::cmd_St1_Click() {
    if (const std::function<void()> refusal = StirrupSpacing()) refusal();
}

void Form7::cmd_St1_KeyPress(int& key) {
    if (key != 13) return;
    key = 0;
    MoveTo(txt_Sr1);
}

void Form7::cmd1_Click() {
    Hide();
    // Form6 is looked up among the loaded windows, so nothing is done for it when it has not been
    // loaded.
    if (Form* f = app().loaded("Form6")) f->Hide();
    Form5& f5 = app().form5();
    f5.Move(1815, 0);
    f5.Show();
}

void Form7::cmd_2_Click() {
    Hide();
    Form6& f6 = app().form6();
    f6.Move(1815, 0);
    f6.Show();
    // Form6 recalculates when it becomes active, so the short-term captions are emptied after
    // Show; emptied earlier, they could be filled again.
    if (app().form5().opt_l.Value())
        for (Label* l : f6.shortValues()) l->setCaption("");
}

}  // namespace mv
