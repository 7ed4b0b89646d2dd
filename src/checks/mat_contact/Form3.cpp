#include "checks/mat_contact/Form3.h"

#include "checks/mat_contact/Form20.h"
#include "checks/mat_contact/contact_pressure.h"
#include "checks/mat_contact/contact_pressure_sheet.h"
#include "checks/mat_contact/vars_b1.h"
#include "output/Form26.h"
#include "output/sheet.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/fields.h"

namespace mv {

using namespace contact;

namespace {

constexpr const char* kSuffix = "_Beta_b1.text";
constexpr const char* kNoData = "計算データがありません。";
// The record's fields that hold the captions of the two result rows.
const std::vector<int> kResultFields = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
// The record's fields that hold numbers: the capacity, the tick of the effective capacity, the thickness,
// the four loads, the area, Whe and Whw, and the dialog's fourteen values.
const std::vector<int> kNumberFields = {5, 8, 9, 11, 13, 15, 17, 19, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                        33, 34, 35, 36, 37, 38, 39};


}  // namespace

Form3::Form3(App& app)
    : Form(app, "Form3", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_b1>().RecordTable_b1, app.state.vars<Vars_b1>().CurrentSlot_b1,
            SlotPanelSetup{6, kSuffix, "chk_b1", "計算結果の保存", "印　刷", contact::kSlabMarkField}) {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;
    showThicknessRow(false);
    for (Label* l : {&lbl1, &lbl3, &lbl5, &lbl8, &lbl21, &lbl23, &lbl25, &lbl28}) l->Alignment = 1;
    // The row captions end in "＝" right before their boxes.
    for (Label* l : {&lbl_A1, &lbl_W11, &lbl_W15, &lbl_W21, &lbl_W31, &lbl_W41}) l->Alignment = 1;
    // Number boxes take no input method; the mark and the § number take full-width alphanumerics.
    for (TextBox* b : {&txt_FE, &txt_T, &txt_A11, &txt_A12, &txt_W11, &txt_W12, &txt_W21, &txt_W22, &txt_W31, &txt_W32,
                       &txt_W41, &txt_W42})
        b->imeMode = 1;
    txt_S.imeMode = 3;
    txt_N.imeMode = 3;
    // The source marks only show which of the two buttons beside them was pressed; Tab passes them by.
    opt1.TabStop = false;
    opt2.TabStop = false;
    placeSlotPanel();
    registerFields();

    on("cmd1_Click", [this] { cmd1_Click(); });
    onKey("cmd1_KeyPress", [this](int& k) { cmd1_KeyPress(k); });
    on("cmd_h1_Click", [this] { cmd_h1_Click(); });
    on("cmd_h2_Click", [this] { cmd_h2_Click(); });
    on("opt_ls_Click", [this] { opt_ls_Click(); });
    on("opt_l_Click", [this] { opt_l_Click(); });
    on("opt_w1_Click", [this] { opt_w1_Click(); });
    on("opt_w2_Click", [this] { opt_w2_Click(); });
    on("chk1_Click", [this] { chk1_Click(); });
    for (Control* c : std::initializer_list<Control*>{&opt_ls, &opt_l, &opt_w1, &opt_w2, &chk1})
        onKey(c->name() + "_KeyPress", [this, c](int& k) { optionKeyPress(*c, k); });
    on("cmd_I_Click", [this] { cmd_I_Click(); });
    on("cmd_P1_Click", [this] { cmd_P1_Click(); });
    on("cmd_P_Click", [this] { cmd_P_Click(); });

    // What the slot panel needs of this window.
    slots.saveChecks = [this] {
        // Whatever the check command would refuse, the save refuses with its words and focus, whether or
        // not the value changes the result on show: no record holds what its own check refuses.
        if (auto r = refusalOfCheck()) {
            refuse(r->refusal, r->valueToReplace);
            return false;
        }
        if (lbl5.Caption().empty() && lbl25.Caption().empty()) {
            ErrorBox(this->app(), "「接地圧の検討」をしてください。");
            FocusForCorrection(cmd1);
            return false;
        }
        if (auto r = storableNumbers()) {
            refuse(*r, true);
            return false;
        }
        if (auto r = storableTexts()) {
            refuse(*r);
            return false;
        }
        // The dialog's values go into the record whichever source the slab uses. Where they take no
        // part in the pressure and hold a value the dialog refused, the boxes as they stand are taken
        // instead, so that a value put right there is what is stored.
        Form20& d = this->app().form20();
        if (d.StorableValues() && !(opt_ls.Value() && opt_w2.Value() && opt2.Value())) {
            const double checkedArea = vars().SlabArea_b1;  // the area stays the one the check used
            d.Hensuu();
            vars().SlabArea_b1 = checkedArea;
        }
        if (auto r = d.StorableValues()) {
            refuse(*r, true);
            return false;
        }
        return true;
    };
    // Typing over a box leaves the result on show, and a choice or the dialog can change without
    // clearing it: the save recalculates the slab from the window as it stands and stores it only where
    // that gives the result shown.
    slots.resultStages = {SlotPanel::ResultStage{[this] { return Recalculate(); }, kResultFields,
                                                 "「接地圧の検討」をしてください。", &cmd1}};
    slots.elementMark = [this] { return txt_N.Text(); };
    slots.storeRow = [this] {
        Vars_b1& v = vars();
        Form20& d = this->app().form20();
        v.CheckDataFileName_b1 = this->app().state.ProjectTitle + kSuffix;
        auto n = [](double x) { return Value::Num(x); };
        auto t = [](const std::string& s) { return Value::Text(s); };
        auto b = [](bool x) { return Value::Bool(x); };
        return std::vector<Value>{
            t(v.SectionNumber_b1), t(v.SlabMark_b1), b(opt_ls.Value()), b(opt_l.Value()), n(v.BearingCapacity_b1),
            b(opt_w1.Value()), b(opt_w2.Value()), n(chk1.Value()), n(v.SlabThickness_b1),
            t(v.LoadW1Text_b1), n(v.LoadW1_b1), t(v.LoadW2Text_b1), n(v.LoadW2_b1), t(v.LoadW3Text_b1), n(v.LoadW3_b1),
            t(v.LoadW4Text_b1), n(v.LoadW4_b1), t(v.AreaText_b1), n(v.SlabArea_b1),
            b(opt1.Value()), b(opt2.Value()), b(false), b(false),  // a button is pressed only during its own click
            n(v.SeismicLoadEntry_b1), n(v.WindLoadEntry_b1),
            n(v.SideL1_b1), n(v.SideL2_b1), n(v.HeightH1_b1), n(v.HeightH2_b1), n(v.HeightH3_b1), n(v.HeightH4_b1),
            n(v.HeightH5_b1), n(v.HeightH6_b1), n(v.SeismicForceInput1_b1), n(v.SeismicForceInput2_b1),
            n(v.SeismicForceInput3_b1), n(v.WindForceInput1_b1), n(v.WindForceInput2_b1), n(v.WindForceInput3_b1),
            t(d.lbl_e2.Caption()), t(d.lbl_w2.Caption()),
            t(lbl1.Caption()), t(lbl3.Caption()), t(lbl5.Caption()), t(lbl7.Caption()), t(lbl8.Caption()), t(lbl10.Caption()),
            t(lbl21.Caption()), t(lbl23.Caption()), t(lbl25.Caption()), t(lbl27.Caption()), t(lbl28.Caption()), t(lbl30.Caption()),
        };
    };
    slots.Hiraku = [this] { Hiraku(); };
    slots.Syoukyo = [this] { Syoukyo(); };
    // A deleted slab leaves nothing of itself in its row, the dialog's values included.
    slots.Hensuu = [this] {
        Hensuu();
        this->app().form20().Hensuu();
    };
    slots.recalcOnSelect = [this] {
        if (!Recalculate()) clearResults();  // a stored slab that cannot be computed shows no result
    };
    slots.afterStore = [this] {
        if (Form* d = this->app().loaded("Form20")) d->Hide();
    };
    // A number stored as a text reads as that number; a text that is no number as a whole was written by
    // no program, quoted or not.
    slots.rowMalformed = [](const std::vector<Value>& row) { return HoldsUnreadNumber(row, kNumberFields); };
    slots.refusesStoredValues = [this] { return refusesValuesAsStored(); };
    slots.clearDerived = [this] {
        clearResults();
        Form20& d = this->app().form20();
        d.lbl_e2.setCaption("");
        d.lbl_w2.setCaption("");
    };
}

Vars_b1& Form3::vars() const { return app().state.vars<Vars_b1>(); }

void Form3::placeSlotPanel() {
    for (int k = 1; k <= 6; ++k) slots.placeSlot(k, {120 + (k - 1) * 1500, 6600, 200, 220}, {340 + (k - 1) * 1500, 6570, 1200, 270});
    // The commands stand in one row, 120 twips apart.
    const int widths[6] = {1800, 1200, 1200, 1200, 1200, 1500};
    std::array<SlotPanel::Place, 6> commands{};
    for (int i = 0, left = 120; i < 6; left += widths[i] + 120, ++i) commands[i] = {left, 6930, widths[i], 360};
    slots.placeCommands(commands);
}

// ---- the field chain ----

void Form3::registerFields() {
    auto invalidate = [this] { Hyouji_3(); };
    auto chain = [&](TextBox& box, std::function<void()> next) { FieldBehaviour(box, FieldOptions{invalidate, std::move(next)}); };
    chain(txt_S, [this] { MoveTo(txt_N); });
    chain(txt_N, [this] { MoveTo(opt_ls); });
    chain(txt_FE, [this] { MoveTo(opt_w1); });
    chain(txt_T, [this] { MoveTo(txt_A11); });
    chain(txt_A11, [this] { MoveTo(txt_A12); });
    chain(txt_A12, [this] { MoveTo(txt_W11.Visible() ? static_cast<Control&>(txt_W11) : txt_W21); });
    chain(txt_W11, [this] { MoveTo(txt_W12); });
    chain(txt_W12, [this] { MoveTo(txt_W21); });
    chain(txt_W21, [this] { MoveTo(txt_W22); });
    chain(txt_W22, [this] { MoveTo(txt_W31); });
    chain(txt_W31, [this] { MoveTo(txt_W32); });
    chain(txt_W32, [this] {
        if (txt_W41.Enabled())
            MoveTo(txt_W41);
        else if (cmd_h2.Enabled())
            MoveTo(cmd_h2);
        else
            MoveTo(cmd1);
    });
    chain(txt_W41, [this] { MoveTo(txt_W42); });
    chain(txt_W42, [this] { MoveTo(cmd1); });
    chain(txt_e, [this] { MoveTo(txt_w); });
    chain(txt_w, [this] { MoveTo(cmd1); });
}

void Form3::optionKeyPress(Control& option, int& key) {
    if (key != 13) return;
    key = 0;
    if (&option == &opt_ls || &option == &opt_l)
        MoveTo(txt_FE);
    else if (&option == &opt_w1 || &option == &opt_w2)
        MoveTo(chk1);
    else
        MoveTo(txt_A11);
}

void Form3::cmd1_KeyPress(int& /*key*/) { slots.cmd_H.SetFocus(); }

// ---- reading, calculating, showing ----

void Form3::Hensuu() {
    Vars_b1& v = vars();
    v.SectionNumber_b1 = txt_S.Text();
    v.BearingCapacity_b1 = Val(txt_FE.Text());
    v.SlabThickness_b1 = Val(txt_T.Text());
    v.SlabMark_b1 = txt_N.Text();
    v.AreaText_b1 = txt_A11.Text();
    v.SlabArea_b1 = Val(txt_A12.Text());
    v.LoadW1Text_b1 = txt_W11.Text();
    v.LoadW1_b1 = Val(txt_W12.Text());
    v.LoadW2Text_b1 = txt_W21.Text();
    v.LoadW2_b1 = Val(txt_W22.Text());
    v.LoadW3Text_b1 = txt_W31.Text();
    v.LoadW3_b1 = Val(txt_W32.Text());
    v.LoadW4Text_b1 = txt_W41.Text();
    v.LoadW4_b1 = Val(txt_W42.Text());
    v.SeismicLoadEntry_b1 = Val(txt_e.Text());
    v.WindLoadEntry_b1 = Val(txt_w.Text());
}

std::optional<Refusal> Form3::Keisan() {
    Vars_b1& v = vars();
    PressureInputs in;
    in.fe = v.BearingCapacity_b1;
    in.t = v.SlabThickness_b1;
    in.A = v.SlabArea_b1;
    in.W1 = v.LoadW1_b1;
    in.W2 = v.LoadW2_b1;
    in.W3 = v.LoadW3_b1;
    in.W4 = v.LoadW4_b1;
    in.Whe = v.SeismicLoadEntry_b1;
    in.Whw = v.WindLoadEntry_b1;
    in.effective = chk1.Value() == 1;
    in.shortTerm = opt_ls.Value();
    in.mode = opt_w1.Value() ? UpperLoadMode::ColumnForce : opt_w2.Value() ? UpperLoadMode::BuildingWeight : UpperLoadMode::None;
    in.source = opt1.Value() ? HorizontalSource::Typed : opt2.Value() ? HorizontalSource::Computed : HorizontalSource::None;

    std::optional<Refusal> dialogRefusal;
    if (in.shortTerm && in.mode == UpperLoadMode::BuildingWeight && in.source == HorizontalSource::Computed) {
        // The dialog's boxes are read and computed again each time, shown or not.
        Form20& d = app().form20();
        d.Hensuu();
        dialogRefusal = d.Keisan();
        in.computedAvailable = !dialogRefusal;
        in.computedWh = v.DialogResult_b1.Wh;
    }

    PressureOutcome out = CalculateContactPressure(in);
    if (!out.ok()) {
        // The dialog's own refusal names the box of the dialog that causes it.
        if (out.input == PressureInput::HorizontalLoad && dialogRefusal) return dialogRefusal;
        Control* field = nullptr;
        switch (out.input) {
        case PressureInput::BearingCapacity: field = &txt_FE; break;
        case PressureInput::SlabThickness: field = &txt_T; break;
        case PressureInput::SlabArea: field = &txt_A12; break;
        case PressureInput::LoadW1: field = &txt_W12; break;
        case PressureInput::LoadW2: field = &txt_W22; break;
        case PressureInput::LoadW3: field = &txt_W32; break;
        case PressureInput::LoadW4: field = &txt_W42; break;
        case PressureInput::SeismicLoad: field = &txt_e; break;
        case PressureInput::WindLoad: field = &txt_w; break;
        case PressureInput::HorizontalLoad:
            if (out.problem == Problem::NoMode) return Refusal{ProblemMessage(out.problem, ""), &opt_w1};
            if (out.problem == Problem::NoSource) return Refusal{ProblemMessage(out.problem, ""), &cmd_h2};
            // The dialog refuses whatever it cannot compute, so this is only a guard.
            return Refusal{ProblemMessage(Problem::NoResult, captionOf(txt_e)), &txt_e};
        case PressureInput::None: break;
        }
        if (!field) return Refusal{ProblemMessage(Problem::NoResult, captionOf(txt_A12)), &txt_A12};
        return Refusal{ProblemMessage(out.problem, captionOf(*field)), field};
    }
    if (in.shortTerm && in.mode == UpperLoadMode::BuildingWeight && in.source == HorizontalSource::Computed) {
        // The Whe and Whw the pressure was computed with are the ones the window shows and a save stores,
        // so the boxes, the record and the sheet's Wh line can never disagree with the pressure.
        // They go in as the dialog's OK hands them over, and are read back as a save reads the boxes.
        txt_e.setText(Format(v.DialogResult_b1.Whe, "0.00"));
        txt_w.setText(Format(v.DialogResult_b1.Whw, "0.00"));
        v.SeismicLoadEntry_b1 = Val(txt_e.Text());
        v.WindLoadEntry_b1 = Val(txt_w.Text());
    }
    // Without the short-term check the short-term results stay as they were.
    if (!in.shortTerm) {
        out.horizontalLoad = v.WindowResult_b1.horizontalLoad;
        out.shortTermPressure = v.WindowResult_b1.shortTermPressure;
        out.shortAllowable = v.WindowResult_b1.shortAllowable;
        out.shortVerdict = v.WindowResult_b1.shortVerdict;
        out.shortDone = v.WindowResult_b1.shortDone;
    }
    v.WindowResult_b1 = out;
    return std::nullopt;
}

std::array<Label*, 11> Form3::longRow() { return {&lbl0, &lbl1, &lbl2, &lbl3, &lbl4, &lbl5, &lbl6, &lbl7, &lbl8, &lbl9, &lbl10}; }
std::array<Label*, 11> Form3::shortRow() {
    return {&lbl20, &lbl21, &lbl22, &lbl23, &lbl24, &lbl25, &lbl26, &lbl27, &lbl28, &lbl29, &lbl30};
}

void Form3::GamenHyouji() {
    const Vars_b1& v = vars();
    const PressureOutcome& r = v.WindowResult_b1;
    const bool effective = chk1.Value() == 1;
    auto allowable = [effective](double q) { return effective ? Format(q, "0.00") : Format(q, "0.0#"); };
    auto verdict = [](std::array<Label*, 11> row, Verdict j) {
        if (j == Verdict::None) return;
        const bool ok = j == Verdict::Ok;
        for (Label* l : row) l->setForeColor(ok ? kBlack : NgColour);
        row[7]->setCaption(ok ? "＜" : "＞");
        row[10]->setCaption(ok ? "∴O.K" : "∴NG");
    };

    lbl1.setCaption(Format(r.totalLoad, "0.00"));
    lbl3.setCaption(Format(v.SlabArea_b1, "0.00"));
    lbl5.setCaption(Format(r.longTermPressure, "0.00"));
    lbl8.setCaption(allowable(r.longAllowable));
    if (opt_ls.Value()) {
        lbl21.setCaption(Format(r.totalLoad + r.horizontalLoad, "0.00"));
        lbl23.setCaption(Format(v.SlabArea_b1, "0.00"));
        lbl25.setCaption(Format(r.shortTermPressure, "0.00"));
        lbl28.setCaption(allowable(r.shortAllowable));
    }
    verdict(longRow(), r.longVerdict);
    if (opt_ls.Value()) verdict(shortRow(), r.shortVerdict);
}

// ---- the check command ----

std::optional<Refusal> Form3::inputCheckChain() {
    auto empty = [](const TextBox& b) { return b.Text().empty(); };
    const bool effective = chk1.Value() == 1;
    if (empty(txt_S)) return Refusal{"§番号を入力してください。", &txt_S};
    if (empty(txt_N)) return Refusal{"基礎スラブの記号を入力してください。", &txt_N};
    if (!opt_ls.Value() && !opt_l.Value()) return Refusal{"短期の計算の有無を選択してください。", &opt_ls};
    if (empty(txt_FE)) return Refusal{"長期許容地耐力度を入力してください。", &txt_FE};
    if (!opt_w1.Value() && !opt_w2.Value()) return Refusal{"上部荷重の計算方法を選択してください。", &opt_w1};
    if (effective && empty(txt_T)) return Refusal{"根入れ深さを入力してください。", &txt_T};
    if (empty(txt_A12)) return Refusal{"基礎スラブの面積の合計を入力してください。", &txt_A12};

    const Refusal column{"柱軸力の合計を入力してください。", &txt_W12};
    const Refusal floor{"１Ｆ床荷重の合計を入力してください。", &txt_W22};
    const Refusal building{"建物荷重の合計を入力してください。", &txt_W22};
    const Refusal self{"基礎自重の合計を入力してください。", &txt_W32};
    std::vector<const Refusal*> loads;
    if (!effective)
        loads = opt_w1.Value() ? std::vector{&column, &floor, &self} : std::vector{&building, &self};
    else
        loads = opt_w2.Value() ? std::vector{&building} : std::vector{&column, &floor};
    for (const Refusal* r : loads)
        if (empty(static_cast<TextBox&>(*r->field))) return *r;

    if (opt_ls.Value()) {
        if (opt_w1.Value()) {
            if (empty(txt_W42)) return Refusal{"柱軸力の合計を入力してください。", &txt_W42};
        } else if (opt_w2.Value()) {
            if (!opt1.Value() && !opt2.Value()) return Refusal{"水平荷重の入力方法を選択してください。", &cmd_h2};
            if (empty(txt_e)) return Refusal{"地震荷重を入力してください。", &txt_e};
            if (empty(txt_w)) return Refusal{"風荷重を入力してください。", &txt_w};
        }
    }
    return std::nullopt;
}

void Form3::refuse(const Refusal& r, bool valueToReplace) {
    ErrorBox(app(), r.message);
    if (!r.field) return;
    // A field of the horizontal-load dialog is corrected there.
    if (&r.field->form() != this && !r.field->form().Visible()) {
        r.field->form().Move(1815, 0);
        r.field->form().Show();
    }
    // A value that cannot be computed with is selected whole, so that the correction typed replaces it.
    if (valueToReplace)
        MoveTo(*r.field);
    else
        FocusForCorrection(*r.field);
}

bool Form3::Recalculate() {
    Hensuu();
    if (Keisan()) return false;
    GamenHyouji();
    return true;
}

std::optional<Form3::CheckRefusal> Form3::runCheck() {
    Hensuu();
    if (auto r = inputCheckChain()) return CheckRefusal{*r, false};
    if (auto r = Keisan()) return CheckRefusal{*r, true};
    return std::nullopt;
}

// The check command by values, on a stored slab restored into the window: its choices, then every
// value it computes with. A box left empty is the "please enter" of the check, not a value: the area
// (which the check divides by) and the dialog's two sides count as 1 m2 and 1 m there, which refuses
// nothing of theirs and hides no refusal of another box.
bool Form3::refusesValuesAsStored() {
    if (!opt_ls.Value() && !opt_l.Value()) return true;
    // The effective-capacity tick is a check box's 0 or 1: the window would tick any other number and
    // judge it, while its sheet, which cannot tell which capacity was meant, judges nothing.
    {
        const Vars_b1& v = vars();
        const int tick = WholeNumberOf(v.RecordTable_b1.at(8, v.CurrentSlot_b1));
        if (tick != 0 && tick != 1) return true;
    }
    if (!opt_w1.Value() && !opt_w2.Value()) return true;
    if (opt_ls.Value() && opt_w2.Value() && !opt1.Value() && !opt2.Value()) return true;
    Form20& d = app().form20();
    for (TextBox* box : {&txt_A12, &d.txt_L1, &d.txt_L2})
        if (box->Text().empty()) box->setText("1");
    Hensuu();
    if (Keisan()) return true;
    // What the save refuses beyond the check: a number beyond any slab in a box this mode does not read,
    // and a value the dialog's boxes hold that it refuses. The boxes hold the slab's own values only in
    // the computed mode (elsewhere the save stores what the dialog shows then, not the row's values).
    if (storableNumbers()) return true;
    if (!opt2.Value()) return false;
    d.Hensuu();
    return d.StorableValues().has_value();
}

std::vector<bool> Form3::judgedSlots() {
    // A trial restores each slab into the window; a dialog it had to load for that was not there before.
    const bool dialogLoaded = app().loaded("Form20") != nullptr;
    const std::vector<bool> judged = slots.JudgedSlots();
    if (!dialogLoaded) app().Unload("Form20");
    return judged;
}

std::optional<Form3::CheckRefusal> Form3::refusalOfCheck() {
    std::optional<CheckRefusal> r;
    PutBackAfter(app(), [&] { r = runCheck(); });
    return r;
}

void Form3::cmd1_Click() {
    if (auto r = runCheck()) {
        // A box left empty leaves the result on show (the save checks again before it stores anything);
        // a value that cannot be computed with withdraws it.
        if (r->valueToReplace) Hyouji_3();
        refuse(r->refusal, r->valueToReplace);
        return;
    }
    GamenHyouji();
    slots.cmd_H.setEnabled(true);
    slots.cmd_H.SetFocus();
}

// ---- captions the messages name ----

std::string Form3::captionOf(const Control& c) const {
    if (&c == &txt_S) return "§番号";
    if (&c == &txt_N) return "基礎スラブの記号";
    if (&c == &txt_FE) return "長期許容地耐力度";
    if (&c == &txt_T) return "基礎スラブの厚さ";
    if (&c == &txt_A11) return WithoutEquals(lbl_A1.Caption()) + "の計算式";
    if (&c == &txt_A12) return "基礎スラブの面積の合計";
    if (&c == &txt_W11) return WithoutEquals(lbl_W11.Caption()) + "の計算式";
    if (&c == &txt_W12) return "柱軸力の合計";
    if (&c == &txt_W21) return WithoutEquals(lbl_W21.Caption()) + "の計算式";
    if (&c == &txt_W22) return opt_w2.Value() ? "建物荷重の合計" : "１Ｆ床荷重の合計";
    if (&c == &txt_W31) return WithoutEquals(lbl_W31.Caption()) + "の計算式";
    if (&c == &txt_W32) return "基礎自重の合計";
    if (&c == &txt_W41) return WithoutEquals(lbl_W41.Caption()) + "の計算式";
    if (&c == &txt_W42) return "水平荷重時柱軸力の合計";
    if (&c == &txt_e) return "地震荷重";
    if (&c == &txt_w) return "風荷重";
    return c.name();
}

// A box the check reads in no mode of the slab on show (a row restored from a damaged file can leave one
// filled) is still stored: no number beyond any slab goes into the data file.
std::optional<Refusal> Form3::storableNumbers() {
    for (TextBox* box : {&txt_FE, &txt_T, &txt_A12, &txt_W12, &txt_W22, &txt_W32, &txt_W42, &txt_e, &txt_w}) {
        const NumberFault f = FaultOf(Val(box->Text()), NumberRule{true, true});
        if (f == NumberFault::TooLarge || f == NumberFault::NotFinite) return Refusal{FaultMessage(f, captionOf(*box)), box};
    }
    return std::nullopt;
}

// The save stores the texts as the boxes hold them (it reads the window again before it stores).
std::optional<Refusal> Form3::storableTexts() {
    for (TextBox* box : {&txt_S, &txt_N, &txt_W11, &txt_W21, &txt_W31, &txt_W41, &txt_A11})
        if (!StorableText(box->Text()) || HoldsUnreadText(box->Text(), vars().RecordTable_b1)) return Refusal{captionOf(*box) + "に使えない文字が含まれています。", box};
    return std::nullopt;
}

// ---- window state ----

void Form3::clearResults() {
    for (Label* l : {&lbl1, &lbl3, &lbl5, &lbl7, &lbl8, &lbl10}) l->setCaption("");
    for (Label* l : longRow()) l->setForeColor(kBlack);
    for (Label* l : {&lbl21, &lbl23, &lbl25, &lbl27, &lbl28, &lbl30}) l->setCaption("");
    for (Label* l : shortRow()) l->setForeColor(kBlack);
    vars().WindowResult_b1.longTermPressure = 0;
    vars().WindowResult_b1.shortTermPressure = 0;
}

void Form3::Hyouji_3() {
    clearResults();
    slots.MarkUnsaved();
}

void Form3::Hyouji_1() { slots.Hyouji_1(); }
void Form3::Hyouji_2() { slots.Hyouji_2(); }

std::vector<Control*> Form3::horizontalLoadControls() {
    return {&opt1, &opt2, &cmd_h1, &cmd_h2, &lbl_e1, &lbl_e2, &lbl_w1, &lbl_w2, &txt_e, &txt_w};
}

void Form3::showW1Row(bool shown) {
    for (Control* c : std::initializer_list<Control*>{&txt_W11, &txt_W12, &lbl_W11, &lbl_W12, &lbl_W13, &lbl_W14, &lbl_W15})
        c->setVisible(shown);
}

void Form3::enableW4Row(bool enabled) {
    for (Control* c : std::initializer_list<Control*>{&txt_W41, &txt_W42, &lbl_W41, &lbl_W42, &lbl_W43}) c->setEnabled(enabled);
}

void Form3::enableHorizontalLoadControls(bool enabled) {
    for (Control* c : horizontalLoadControls()) c->setEnabled(enabled);
}

// In the short term, column forces take the horizontal load as the W4 row; the horizontal-load source
// is closed and emptied (the marks keep their selection).
void Form3::shortTermByColumnForces() {
    enableW4Row(true);
    txt_e.setText("");
    txt_w.setText("");
    enableHorizontalLoadControls(false);
}

// The building weight takes it from the horizontal-load source instead; the W4 row is emptied and closed.
void Form3::shortTermByBuildingWeight() {
    txt_W41.setText("");
    txt_W42.setText("");
    enableW4Row(false);
    enableHorizontalLoadControls(true);
}

void Form3::enableResultRow(std::array<Label*, 11> row, Label& head, bool enabled) {
    head.setEnabled(enabled);
    for (Label* l : row) l->setEnabled(enabled);
}

void Form3::showThicknessRow(bool shown) {
    for (Control* c : std::initializer_list<Control*>{&txt_T, &lbl_DF1, &lbl_DF2, &lbl_DF3}) c->setVisible(shown);
}

// ---- the mode logic ----

void Form3::opt_w1_Click() {
    if (opt_w1.Value()) {
        showW1Row(true);
        lbl_W21.setCaption("1F床荷重 W2＝");
        lbl_W31.setCaption(chk1.Value() == 0 ? "基礎自重 W3＝" : "基礎自重(ＧＬより上)W3＝");
        lbl_W14.setCaption("検討する基礎スラブにかかる柱の軸力を加算");
        lbl_W24.setCaption("１Ｆ固定荷重＋１Ｆ積載荷重");
        if (opt_ls.Value()) {
            shortTermByColumnForces();
        }
    }
    Hyouji_3();
}

void Form3::opt_w2_Click() {
    if (opt_w2.Value()) {
        txt_W11.setText("");
        txt_W12.setText("");
        vars().LoadW1_b1 = 0;
        showW1Row(false);
        lbl_W21.setCaption("建物荷重 W1＝");
        lbl_W24.setCaption("床面積1㎡当りのならし荷重×基礎スラブ面積");
        lbl_W31.setCaption(chk1.Value() == 0 ? "基礎自重 W2＝" : "基礎自重(ＧＬより上)W2＝");
        if (opt_ls.Value()) {
            shortTermByBuildingWeight();
        }
    }
    Hyouji_3();
}

void Form3::chk1_Click() {
    const bool ticked = chk1.Value() == 1;
    if (opt_w1.Value())
        lbl_W31.setCaption(ticked ? "基礎自重(ＧＬより上)W3＝" : "基礎自重 W3＝");
    else if (opt_w2.Value())
        lbl_W31.setCaption(ticked ? "基礎自重(ＧＬより上)W2＝" : "基礎自重 W2＝");
    txt_W31.setText("");
    txt_W32.setText("");
    vars().LoadW3_b1 = 0;
    if (ticked) {
        showThicknessRow(true);
        MoveTo(txt_T);
    } else {
        txt_T.setText("");
        showThicknessRow(false);
        MoveTo(txt_A11);
    }
    Hyouji_3();
}

void Form3::opt_ls_Click() {
    lbl_H.setEnabled(true);
    if (opt_w1.Value()) {
        showW1Row(true);
        lbl_W21.setCaption("1F床荷重 W2＝");
        lbl_W31.setCaption("基礎自重 W3＝");
        lbl_W14.setCaption("検討する基礎スラブにかかる柱の軸力を加算");
        lbl_W24.setCaption("固定荷重＋積載荷重");
        shortTermByColumnForces();
    } else if (opt_w2.Value()) {
        txt_W11.setText("");
        txt_W12.setText("");
        vars().LoadW1_b1 = 0;
        showW1Row(false);
        lbl_W21.setCaption("建物荷重 W1＝");
        lbl_W24.setCaption("検討する基礎スラブにかかる建物の鉛直荷重");
        lbl_W31.setCaption("基礎自重 W2＝");
        shortTermByBuildingWeight();
    }
    enableResultRow(longRow(), lbl_L, true);
    enableResultRow(shortRow(), lbl_S, true);
    Hyouji_3();
    MoveTo(txt_FE);
}

void Form3::opt_l_Click() {
    lbl_H.setEnabled(false);
    txt_W41.setText("");
    txt_W42.setText("");
    vars().LoadW4_b1 = 0;
    enableW4Row(false);
    opt1.setValue(false);
    opt2.setValue(false);
    txt_e.setText("");
    txt_w.setText("");
    enableHorizontalLoadControls(false);
    enableResultRow(longRow(), lbl_L, true);
    for (Label* l : {&lbl21, &lbl23, &lbl25, &lbl27, &lbl28, &lbl30}) l->setCaption("");
    enableResultRow(shortRow(), lbl_S, false);
    Hyouji_3();
    MoveTo(txt_FE);
}

void Form3::cmd_h1_Click() {
    opt1.setValue(true);
    txt_e.setText("");
    txt_w.setText("");
    MoveTo(txt_e);
    Hyouji_3();
}

void Form3::cmd_h2_Click() {
    opt2.setValue(true);
    txt_e.setText("");
    txt_w.setText("");
    Form20& d = app().form20();
    d.Move(1815, 0);
    d.Show();
    d.txt_L1.SetFocus();
    Hyouji_3();
}

// ---- storage ----

bool Form3::Kakunou() { return slots.Kakunou(); }

void Form3::Yomitori(LineFile& file1) { slots.Yomitori(file1); }

bool Form3::LoadDataFile() {
    vars().CheckDataFileName_b1 = app().state.ProjectTitle + kSuffix;
    return slots.ReadDataFile();
}

void Form3::Opn_Beta_b1(LineFile& file1) { slots.Opn(file1); }

void Form3::Sav_Beta_b1(std::vector<std::string>& lines) { slots.Sav(lines); }

void Form3::Hiraku() {
    Vars_b1& v = vars();
    const int k = v.CurrentSlot_b1;
    if (k < 1 || k > 6) return;
    const RecordTable& t = v.RecordTable_b1;
    auto text = [&](int f) { return t.at(f, k).toText(); };
    auto num = [&](int f) { return t.at(f, k).toNumber(); };
    auto flag = [&](int f) { return t.at(f, k).toBool(); };
    Form20& d = app().form20();

    // The fields in record order: each choice runs its reaction before the texts and results come back.
    v.SectionNumber_b1 = text(1);
    v.SlabMark_b1 = text(2);
    opt_ls.setValue(flag(3));
    opt_l.setValue(flag(4));
    v.BearingCapacity_b1 = num(5);
    opt_w1.setValue(flag(6));
    opt_w2.setValue(flag(7));
    chk1.setValue(num(8) != 0 ? 1 : 0);
    v.SlabThickness_b1 = num(9);
    v.LoadW1Text_b1 = text(10);
    v.LoadW1_b1 = num(11);
    v.LoadW2Text_b1 = text(12);
    v.LoadW2_b1 = num(13);
    v.LoadW3Text_b1 = text(14);
    v.LoadW3_b1 = num(15);
    v.LoadW4Text_b1 = text(16);
    v.LoadW4_b1 = num(17);
    v.AreaText_b1 = text(18);
    v.SlabArea_b1 = num(19);
    opt1.setValue(flag(20));
    opt2.setValue(flag(21));
    // Fields 22 and 23, the pressed states of the two buttons, are false in every stored row.
    v.SeismicLoadEntry_b1 = num(24);
    v.WindLoadEntry_b1 = num(25);
    v.SideL1_b1 = num(26);
    v.SideL2_b1 = num(27);
    v.HeightH1_b1 = num(28);
    v.HeightH2_b1 = num(29);
    v.HeightH3_b1 = num(30);
    v.HeightH4_b1 = num(31);
    v.HeightH5_b1 = num(32);
    v.HeightH6_b1 = num(33);
    v.SeismicForceInput1_b1 = num(34);
    v.SeismicForceInput2_b1 = num(35);
    v.SeismicForceInput3_b1 = num(36);
    v.WindForceInput1_b1 = num(37);
    v.WindForceInput2_b1 = num(38);
    v.WindForceInput3_b1 = num(39);
    d.lbl_e2.setCaption(text(40));
    d.lbl_w2.setCaption(text(41));
    Label* results[] = {&lbl1, &lbl3, &lbl5, &lbl7, &lbl8, &lbl10, &lbl21, &lbl23, &lbl25, &lbl27, &lbl28, &lbl30};
    for (int i = 0; i < 12; ++i) results[i]->setCaption(text(42 + i));

    // The number boxes take their fields as stored; nothing derived is shown of a value the check refuses
    // (the select's recalculation withdraws the results).
    auto box = [&](int f) { return StoredBoxText(t.at(f, k)); };
    txt_S.setText(v.SectionNumber_b1);
    txt_FE.setText(box(5));
    txt_T.setText(box(9));
    txt_N.setText(v.SlabMark_b1);
    txt_W11.setText(v.LoadW1Text_b1);
    txt_W12.setText(box(11));
    txt_W21.setText(v.LoadW2Text_b1);
    txt_W22.setText(box(13));
    txt_W31.setText(v.LoadW3Text_b1);
    txt_W32.setText(box(15));
    txt_W41.setText(v.LoadW4Text_b1);
    txt_W42.setText(box(17));
    txt_A11.setText(v.AreaText_b1);
    txt_A12.setText(box(19));
    txt_e.setText(box(24));
    txt_w.setText(box(25));

    if (opt2.Value()) {
        const int fields[] = {26, 27, 28, 29, 30, 31, 32, 33, 36, 35, 34, 39, 38, 37};
        auto boxes = d.boxes();
        // A field of a damaged row that does not read leaves its box empty: its value is unknown.
        const bool damaged = t.asRead(k) != nullptr;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Value& stored = t.at(fields[i], k);
            if (damaged && (stored.isEmpty() || NumberTextUnread(stored)))
                boxes[i]->setText("");
            else
                boxes[i]->setText(stored.kind == Value::Kind::Text ? stored.text : NumberToText(stored.toNumber()));
        }
    }
    d.Hide();
}

void Form3::Syoukyo() {
    for (TextBox* b : {&txt_S, &txt_FE, &txt_T, &txt_N, &txt_W11, &txt_W12, &txt_W21, &txt_W22, &txt_W31, &txt_W32, &txt_W41,
                       &txt_W42, &txt_A11, &txt_A12, &txt_e, &txt_w})
        b->setText("");
    for (OptionButton* o : {&opt_ls, &opt_l, &opt_w1, &opt_w2, &opt1, &opt2}) o->setValue(false);
    chk1.setValue(0);
    for (Label* l : {&lbl1, &lbl3, &lbl5, &lbl7, &lbl8, &lbl10, &lbl21, &lbl23, &lbl25, &lbl27, &lbl28, &lbl30}) l->setCaption("");
    lbl_H.setEnabled(true);
    enableHorizontalLoadControls(true);
    enableResultRow(longRow(), lbl_L, true);
    enableResultRow(shortRow(), lbl_S, true);
    Form20& d = app().form20();
    for (TextBox* b : d.boxes()) b->setText("");
    d.lbl_e2.setCaption("");
    d.lbl_w2.setCaption("");
}

// ---- the sheet ----

int Form3::selectedStoredSlab() const {
    int k = slots.selected();
    return HoldsSlab(vars(), k) ? k : 0;
}

void Form3::InsatuHyouji_1() {
    const std::vector<bool> judged = judgedSlots();
    Vars_b1& v = vars();
    for (int k = 1; k <= 6; ++k) v.NotJudged_b1[static_cast<size_t>(k)] = !judged[static_cast<size_t>(k)];
    RecalculateStoredSlabs(v);
}

void Form3::InsatuHyouji_2() {
    Surface* s = app().state.TargetObject.surface;
    if (!s) return;
    DrawSlabSheet(app(), *s, vars(), vars().CurrentSlot_b1);
}

void Form3::Insatu() {
    Surface* s = app().state.TargetObject.surface;
    if (!s) return;
    Vars_b1& v = vars();
    SheetTopMargin(*s);
    std::string section;
    if (const int k = TitleSectionSlot(v.RecordTable_b1, 6)) {
        v.CurrentSlot_b1 = k;
        section = v.RecordTable_b1.at(1, k).toText();
    }
    SheetTitleLine(*s, section, "（べた基礎）");
    SheetSectionLine(*s, "              １.接地圧の設計");
    InsatuHyouji_1();
    if (Form* d = app().loaded("Form20")) d->Hide();
    PrintStoredSlabs(app(), *s, v);
}

void Form3::cmd_I_Click() {
    if (!PreviewHasElement(slots, !lbl5.Caption().empty() || !lbl25.Caption().empty())) {
        ErrorBox(app(), kNoData);
        return;
    }
    const int k = selectedStoredSlab();
    if (!k) {
        ErrorBox(app(), kNoData);
        return;
    }
    Vars_b1& v = vars();
    InsatuHyouji_1();
    v.CurrentSlot_b1 = k;
    Surface& s = OpenPreviewPage(app());
    SheetTopMargin(s);
    SheetTitleLine(s, v.RecordTable_b1.at(1, k).toText(), "（べた基礎）");
    SheetSectionLine(s, "              １.接地圧の検討");
    InsatuHyouji_2();
}

void Form3::cmd_P1_Click() {
    const int k = selectedStoredSlab();
    if (!k) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this, k](Surface& printer) {
        SheetTopMargin(printer);
        InsatuHyouji_1();
        Vars_b1& v = vars();
        v.CurrentSlot_b1 = k;
        InsatuHyouji_2();
    });
}

void Form3::cmd_P_Click() { app().form26().ShowFor(); }

}  // namespace mv
