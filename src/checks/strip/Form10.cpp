#include "checks/strip/Form10.h"

#include "checks/strip/strip_pressure.h"
#include "checks/strip/strip_pressure_sheet.h"
#include "checks/strip/vars_n.h"
#include "output/sheet.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/fields.h"

namespace mv {

using namespace strip;

namespace {

constexpr const char* kSuffix = "_Nuno_n1.text";
constexpr const char* kNoData = "計算データがありません。";
constexpr const char* kTitleKind = "（布基礎）";
// The record's fields that hold numbers: fe, the two modes, Df, the three loads and the area.
const std::vector<int> kNumberFields = {2, 3, 4, 5, 8, 10, 12, 14};


// The footing as the window's variables hold it, in the modes its boxes show.
PressureInputs InputsOfWindow(const Vars_n1& v, bool building, bool effective) {
    PressureInputs in;
    in.fe = v.AllowableBearing_n1;
    in.Df = v.EmbedmentDepth_n1;
    in.A = v.FootingArea_n1;
    in.W1 = v.LoadW1_n1;
    in.W2 = v.LoadW2_n1;
    in.W3 = v.LoadW3_n1;
    in.effective = effective;
    in.buildingLoad = building;
    return in;
}

}  // namespace

Form10::Form10(App& app)
    : Form(app, "Form10", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_n1>().RecordTable_n1, app.state.vars<Vars_n1>().CurrentSlot_n1, SlotPanelSetup{4, kSuffix, "chk_n1", "接地圧の検討の保存", "印　刷", strip::kFootingMarkField}) {
    slots.placeCommands({{{2520, 5700, 2055, 375}, {4560, 5700, 675, 375}, {5220, 5700, 675, 375},
                          {5880, 5700, 675, 375}, {6960, 6360, 915, 375}, {7860, 6360, 1095, 375}}});
    for (int k = 1; k <= 4; ++k) {
        const int x = k <= 2 ? 2520 : 4620, y = (k - 1) % 2 * 300;
        slots.placeSlot(k, {x + 120, 6180 + y, 195, 255}, {x + 360, 6120 + y, 1575, 315});
    }
    // Tab takes the commands above the slots, the slots, the two print commands below them, and the saved
    // marks last, from slot 4 back to slot 1.
    setTabOrder({&slots.cmd_H, &slots.cmd_I, &slots.cmd_C, &slots.cmd_E, &slots.opt_h(1), &slots.opt_h(2),
                 &slots.opt_h(3), &slots.opt_h(4), &slots.cmd_P, &slots.cmd_P1, &slots.chk_h(4), &slots.chk_h(3),
                 &slots.chk_h(2), &slots.chk_h(1)});
    for (Label* l : {&Label1, &Label2}) l->setForeColor(Rgb(0, 128, 0));
    Label20.setForeColor(Rgb(0, 0, 128));
    Label7.setForeColor(Rgb(0, 0, 128));
    for (Label* l : {&lbl1, &lbl3, &lbl5, &lbl8}) l->Alignment = 1;
    // The row captions end in "＝" right before their boxes.
    for (Label* l : {&lbl_A11, &lbl_W11, &lbl_W15, &lbl_W21, &lbl_W25, &lbl_W31}) l->Alignment = 1;
    Label3.Alignment = 2;
    Label4.Alignment = 2;
    // Number and formula boxes take no input method; the § number and the mark take full-width alphanumerics.
    for (TextBox* b : {&txt_FE, &txt_DF, &txt_A11, &txt_A12, &txt_W11, &txt_W12, &txt_W21, &txt_W22, &txt_W31, &txt_W32})
        b->imeMode = 1;
    txt_S.imeMode = 3;
    txt_N.imeMode = 3;
    showDfRow(false);
    registerFields();

    on("cmd1_Click", [this] { cmd1_Click(); });
    onKey("cmd1_KeyPress", [this](int& k) { cmd1_KeyPress(k); });
    on("chk1_Click", [this] { chk1_Click(); });
    on("chk2_Click", [this] { chk2_Click(); });
    on("cmd_I_Click", [this] { cmd_I_Click(); });
    on("cmd_P1_Click", [this] { cmd_P1_Click(); });
    on("cmd_P_Click", [this] { cmd_P_Click(); });

    // What the slot panel needs of this window.
    slots.saveChecks = [this] {
        // Whatever the check command would refuse, the save refuses with its words and focus, whether or
        // not the value changes the result on show: no record holds what its own check refuses (the mark
        // among them, which becomes the slot's caption).
        if (auto r = refusalOfCheck()) {
            Refuse(this->app(), *r);
            return false;
        }
        if (lbl5.Caption().empty()) {
            ErrorBox(this->app(), "「接地圧の検討」をしてください。");
            FocusForCorrection(cmd1);
            return false;
        }
        if (auto r = storableNumbers()) {
            Refuse(this->app(), *r);
            return false;
        }
        if (auto r = storableTexts()) {
            Refuse(this->app(), *r);
            return false;
        }
        return true;
    };
    // Typing over a box leaves the result on show: the save recalculates the footing from the window as
    // it stands and stores it only where that gives the result shown.
    slots.resultStages = {SlotPanel::ResultStage{[this] { return Recalculate(); }, {15, 16, 17, 18, 19, 20},
                                                 "「接地圧の検討」をしてください。", &cmd1}};
    // The caption is the mark as the box holds it now, and the record stores the same mark.
    slots.elementMark = [this] { return txt_N.Text(); };
    slots.storeRow = [this] {
        Vars_n1& v = vars();
        v.CheckDataFileName_n1 = this->app().state.ProjectTitle + kSuffix;
        v.FootingMark_n1 = txt_N.Text();
        auto n = [](double x) { return Value::Num(x); };
        auto t = [](const std::string& s) { return Value::Text(s); };
        return std::vector<Value>{
            t(v.SectionNumber_n1), n(v.AllowableBearing_n1), n(chk1.Value()), n(chk2.Value()), n(v.EmbedmentDepth_n1),
            t(v.FootingMark_n1), t(v.LoadW1Text_n1), n(v.LoadW1_n1), t(v.LoadW2Text_n1), n(v.LoadW2_n1),
            t(v.LoadW3Text_n1), n(v.LoadW3_n1), t(v.FootingAreaText_n1), n(v.FootingArea_n1),
            t(lbl1.Caption()), t(lbl3.Caption()), t(lbl5.Caption()), t(lbl7.Caption()), t(lbl8.Caption()), t(lbl10.Caption()),
        };
    };
    slots.Hiraku = [this] { Hiraku(); };
    slots.Syoukyo = [this] { Syoukyo(); };
    slots.Hensuu = [this] { Hensuu(); };
    slots.recalcOnSelect = [this] {
        if (!Recalculate()) clearResults();  // a stored footing that cannot be computed shows no result
    };
    // A number stored as a text reads as that number; a text that is no number as a whole was written by
    // no program, quoted or not.
    slots.rowMalformed = [](const std::vector<Value>& row) { return HoldsUnreadNumber(row, kNumberFields); };
    slots.refusesStoredValues = [this] { return refusesValuesAsStored(); };
    slots.clearDerived = [this] { clearResults(); };
}

Vars_n1& Form10::vars() const { return app().state.vars<Vars_n1>(); }

// ---- the field chain ----

void Form10::registerFields() {
    auto invalidate = [this] { Hyouji_3(); };
    auto chain = [&](TextBox& box, std::function<void()> next) { FieldBehaviour(box, FieldOptions{invalidate, std::move(next)}); };
    chain(txt_S, [this] { MoveTo(txt_FE); });
    chain(txt_FE, [this] { MoveTo(txt_N); });
    chain(txt_DF, [this] { MoveTo(txt_N); });
    chain(txt_N, [this] { MoveTo(txt_A11); });
    chain(txt_A11, [this] { MoveTo(txt_A12); });
    chain(txt_A12, [this] { MoveTo(chk1.Value() == 1 ? static_cast<Control&>(txt_W21) : txt_W11); });
    chain(txt_W11, [this] { MoveTo(txt_W12); });
    chain(txt_W12, [this] { MoveTo(txt_W21); });
    chain(txt_W21, [this] { MoveTo(txt_W22); });
    chain(txt_W22, [this] { MoveTo(chk2.Value() == 1 ? static_cast<Control&>(cmd1) : txt_W31); });
    chain(txt_W31, [this] { MoveTo(txt_W32); });
    chain(txt_W32, [this] { MoveTo(cmd1); });
}

// Any key on the check command hands the focus on to the save (which stays where it is while disabled).
void Form10::cmd1_KeyPress(int& /*key*/) { slots.cmd_H.SetFocus(); }

// ---- reading, calculating, showing ----

void Form10::Hensuu() {
    Vars_n1& v = vars();
    v.SectionNumber_n1 = txt_S.Text();
    v.AllowableBearing_n1 = Val(txt_FE.Text());
    v.EmbedmentDepth_n1 = Val(txt_DF.Text());
    v.FootingMark_n1 = txt_N.Text();
    v.FootingAreaText_n1 = txt_A11.Text();
    v.FootingArea_n1 = Val(txt_A12.Text());
    v.LoadW1Text_n1 = txt_W11.Text();
    v.LoadW1_n1 = Val(txt_W12.Text());
    v.LoadW2Text_n1 = txt_W21.Text();
    v.LoadW2_n1 = Val(txt_W22.Text());
    v.LoadW3Text_n1 = txt_W31.Text();
    v.LoadW3_n1 = Val(txt_W32.Text());
}

std::optional<Refusal> Form10::Keisan() {
    Vars_n1& v = vars();
    const PressureOutcome out = CalculateStripPressure(InputsOfWindow(v, chk1.Value() == 1, chk2.Value() == 1));
    if (!out.ok()) {
        TextBox* field = &txt_A12;
        switch (out.input) {
        case PressureInput::BearingCapacity: field = &txt_FE; break;
        case PressureInput::EmbedmentDepth: field = &txt_DF; break;
        case PressureInput::FootingArea: field = &txt_A12; break;
        case PressureInput::LoadW1: field = &txt_W12; break;
        case PressureInput::LoadW2: field = &txt_W22; break;
        case PressureInput::LoadW3: field = &txt_W32; break;
        case PressureInput::None: break;
        }
        // A pressure out of range comes from an area too small for the loads.
        if (out.fault == NumberFault::NotFinite) return Refusal{captionOf(*field) + "の値を見直してください。", field};
        return Refusal{FaultMessage(out.fault, captionOf(*field)), field};
    }
    v.WindowResult_n1 = out;
    return std::nullopt;
}

std::array<Label*, 11> Form10::resultRow() { return {&lbl0, &lbl1, &lbl2, &lbl3, &lbl4, &lbl5, &lbl6, &lbl7, &lbl8, &lbl9, &lbl10}; }

void Form10::GamenHyouji() {
    const Vars_n1& v = vars();
    const PressureOutcome& r = v.WindowResult_n1;
    lbl1.setCaption(Format(r.totalLoad, "0.00"));
    lbl3.setCaption(Format(v.FootingArea_n1, "0.00"));
    lbl5.setCaption(Format(r.pressure, "0.00"));
    lbl8.setCaption(chk2.Value() == 1 ? Format(r.allowable, "0.00") : Format(r.allowable, "0.0#"));
    const std::pair<Label*, const char*> fixed[] = {{&lbl2, "/"}, {&lbl4, "＝"}, {&lbl6, "kN/m2"}, {&lbl9, "kN/m2"}};
    for (auto [label, text] : fixed) {
        label->setCaption(text);
        label->setVisible(true);
    }
    for (Label* l : resultRow()) l->setForeColor(r.passes ? kBlack : NgColour);
    lbl7.setCaption(r.passes ? "＜" : "＞");
    lbl10.setCaption(r.passes ? "∴O.K" : "∴NG");
}

// ---- the check command ----

std::optional<Refusal> Form10::inputCheckChain() {
    auto empty = [](const TextBox& b) { return b.Text().empty(); };
    const bool building = chk1.Value() == 1, effective = chk2.Value() == 1;
    if (empty(txt_S)) return Refusal{"§番号を入力してください。", &txt_S};
    if (empty(txt_N)) return Refusal{"基礎スラブの記号を入力してください。", &txt_N};
    if (empty(txt_FE)) return Refusal{"長期許容地耐力度を入力してください。", &txt_FE};
    if (effective && empty(txt_DF)) return Refusal{"根入れ深さを入力してください。", &txt_DF};
    if (empty(txt_A12)) return Refusal{"基礎スラブの面積の合計を入力してください。", &txt_A12};

    const Refusal column{"柱軸力の合計を入力してください。", &txt_W12};
    const Refusal floor{"１Ｆ床荷重の合計を入力してください。", &txt_W22};
    const Refusal buildingLoad{"建物荷重の合計を入力してください。", &txt_W22};
    const Refusal self{"基礎自重の合計を入力してください。", &txt_W32};
    std::vector<const Refusal*> loads;
    if (!building) loads = {&column, &floor};
    else loads = {&buildingLoad};
    if (!effective) loads.push_back(&self);
    for (const Refusal* r : loads)
        if (empty(static_cast<TextBox&>(*r->field))) return *r;
    return std::nullopt;
}

bool Form10::Recalculate() {
    Hensuu();
    if (Keisan()) return false;
    GamenHyouji();
    return true;
}

std::optional<Refusal> Form10::runCheck(bool* computing) {
    Hensuu();
    if (auto r = inputCheckChain()) return r;
    if (computing) *computing = true;
    return Keisan();
}

// The check command by values, on a stored footing restored into the window. A box left empty is the
// "please enter" of the check, not a value: the area (which the check divides by) counts as 1 m2 there,
// which refuses nothing of its own and hides no refusal of another box, and loads that add up to 0 only
// because one of them was left empty are still to be entered.
bool Form10::refusesValuesAsStored() {
    // A stored mode is 0 or 1; any other (a file edited by hand) is no choice the window can show.
    const Vars_n1& stored = vars();
    for (int f : {3, 4}) {
        const Value& mode = stored.RecordTable_n1.at(f, stored.CurrentSlot_n1);
        if (!mode.isEmpty() && WholeNumberOf(mode) != 0 && WholeNumberOf(mode) != 1) return true;
    }
    // A box the mode on show does not read is still stored, and the save refuses a value beyond any footing
    // in it.
    if (storableNumbers()) return true;
    const bool building = chk1.Value() == 1, effective = chk2.Value() == 1;
    std::vector<TextBox*> loads = building ? std::vector<TextBox*>{&txt_W22} : std::vector<TextBox*>{&txt_W12, &txt_W22};
    if (!effective) loads.push_back(&txt_W32);
    bool loadLeftEmpty = false;
    for (TextBox* box : loads) loadLeftEmpty = loadLeftEmpty || box->Text().empty();
    if (txt_A12.Text().empty()) txt_A12.setText("1");
    Hensuu();
    const PressureOutcome out = CalculateStripPressure(InputsOfWindow(vars(), building, effective));
    if (out.ok()) return false;
    // Each load passes its own check (a 0 among them too): a 0 named on a load is their sum.
    const bool sumIsZero = out.fault == NumberFault::Zero && (out.input == PressureInput::LoadW1 || out.input == PressureInput::LoadW2);
    return !(sumIsZero && loadLeftEmpty);
}

std::optional<Refusal> Form10::refusalOfCheck() {
    std::optional<Refusal> r;
    PutBackAfter(app(), [&] { r = runCheck(); });
    return r;
}

void Form10::cmd1_Click() {
    bool computing = false;
    if (auto r = runCheck(&computing)) {
        // A box left empty leaves the result on show; a value that cannot be computed with withdraws it.
        if (computing) Hyouji_3();
        Refuse(app(), *r);
        return;
    }
    GamenHyouji();
    slots.cmd_H.setEnabled(true);
    slots.cmd_H.SetFocus();
}

// ---- captions the messages name ----

std::string Form10::captionOf(const Control& c) const {
    if (&c == &txt_S) return "§番号";
    if (&c == &txt_N) return "基礎スラブの記号";
    if (&c == &txt_FE) return "長期許容地耐力度";
    if (&c == &txt_DF) return "根入れ深さ";
    if (&c == &txt_A11) return WithoutEquals(lbl_A11.Caption()) + "の計算式";
    if (&c == &txt_A12) return "基礎スラブの面積の合計";
    if (&c == &txt_W11) return WithoutEquals(lbl_W11.Caption()) + "の計算式";
    if (&c == &txt_W12) return "柱軸力の合計";
    if (&c == &txt_W21) return WithoutEquals(lbl_W21.Caption()) + "の計算式";
    if (&c == &txt_W22) return chk1.Value() == 1 ? "建物荷重の合計" : "１Ｆ床荷重の合計";
    if (&c == &txt_W31) return WithoutEquals(lbl_W31.Caption()) + "の計算式";
    if (&c == &txt_W32) return "基礎自重の合計";
    return c.name();
}

// A box the check reads in no mode of the footing on show (a row restored from a damaged file can leave
// one filled) is still stored: no number beyond any footing goes into the data file.
std::optional<Refusal> Form10::storableNumbers() {
    for (TextBox* box : {&txt_FE, &txt_DF, &txt_A12, &txt_W12, &txt_W22, &txt_W32}) {
        const NumberFault f = FaultOf(Val(box->Text()), NumberRule{true, true});
        if (f == NumberFault::TooLarge || f == NumberFault::NotFinite) return Refusal{FaultMessage(f, captionOf(*box)), box};
    }
    return std::nullopt;
}

// The texts a save writes, as the boxes hold them (the save reads the window again before it stores):
// each must fit the data file's line (no double quote, no line break, cp932).
std::optional<Refusal> Form10::storableTexts() {
    for (TextBox* box : {&txt_S, &txt_N, &txt_W11, &txt_W21, &txt_W31, &txt_A11})
        if (!StorableText(box->Text()) || HoldsUnreadText(box->Text(), vars().RecordTable_n1)) return Refusal{captionOf(*box) + "に使えない文字が含まれています。", box};
    return std::nullopt;
}

// ---- window state ----

void Form10::clearResults() {
    for (Label* l : resultRow()) {
        if (l != &lbl0) l->setCaption("");
        l->setForeColor(kBlack);
    }
    vars().WindowResult_n1 = PressureOutcome{};
}

void Form10::Hyouji_3() {
    clearResults();
    slots.MarkUnsaved();
}

void Form10::showW1Row(bool shown) {
    for (Control* c : std::initializer_list<Control*>{&txt_W11, &txt_W12, &lbl_W11, &lbl_W12, &lbl_W13, &lbl_W14, &lbl_W15})
        c->setVisible(shown);
}

void Form10::showW3Row(bool shown) {
    for (Control* c : std::initializer_list<Control*>{&txt_W31, &txt_W32, &lbl_W31, &lbl_W32, &lbl_W33}) c->setVisible(shown);
}

void Form10::showDfRow(bool shown) {
    for (Control* c : std::initializer_list<Control*>{&txt_DF, &lbl_DF1, &lbl_DF2, &lbl_DF3}) c->setVisible(shown);
}

// ---- the two modes ----

void Form10::chk1_Click() {
    if (chk1.Value() == 1) {
        txt_W11.setText("");
        txt_W12.setText("");
        vars().LoadW1_n1 = 0;
        showW1Row(false);
        lbl_W21.setCaption("建物荷重 W1＝");
        lbl_W24.setCaption("検討する基礎スラブにかかる建物の鉛直荷重");
        lbl_W31.setCaption("基礎自重 W2＝");
    } else {
        showW1Row(true);
        lbl_W21.setCaption("1F床荷重 W2＝");
        lbl_W31.setCaption("基礎自重 W3＝");
        lbl_W14.setCaption("検討する基礎スラブにかかる柱の軸力を加算");
        lbl_W24.setCaption("固定荷重＋積載荷重");
    }
    Hyouji_3();
}

void Form10::chk2_Click() {
    if (chk2.Value() == 1) {
        txt_W31.setText("");
        txt_W32.setText("");
        vars().LoadW3_n1 = 0;
        showW3Row(false);
        showDfRow(true);
        MoveTo(txt_DF);
    } else {
        showW3Row(true);
        txt_DF.setText("");
        showDfRow(false);
    }
    Hyouji_3();
}

// ---- storage ----

void Form10::Hiraku() {
    Vars_n1& v = vars();
    const int k = v.CurrentSlot_n1;
    if (k < 1 || k > 4) return;
    const RecordTable& t = v.RecordTable_n1;
    auto text = [&](int f) { return t.at(f, k).toText(); };
    auto num = [&](int f) { return t.at(f, k).toNumber(); };

    v.SectionNumber_n1 = text(1);
    v.AllowableBearing_n1 = num(2);
    // The modes first: each runs its reaction before the texts and results come back.
    chk1.setValue(num(3) != 0 ? 1 : 0);
    chk2.setValue(num(4) != 0 ? 1 : 0);
    v.EmbedmentDepth_n1 = num(5);
    v.FootingMark_n1 = text(6);
    v.LoadW1Text_n1 = text(7);
    v.LoadW1_n1 = num(8);
    v.LoadW2Text_n1 = text(9);
    v.LoadW2_n1 = num(10);
    v.LoadW3Text_n1 = text(11);
    v.LoadW3_n1 = num(12);
    v.FootingAreaText_n1 = text(13);
    v.FootingArea_n1 = num(14);
    Label* results[] = {&lbl1, &lbl3, &lbl5, &lbl7, &lbl8, &lbl10};
    for (int i = 0; i < 6; ++i) results[i]->setCaption(text(15 + i));

    // The number boxes take their fields as stored; nothing derived is shown of a value the check refuses
    // (the select's recalculation withdraws the result).
    auto box = [&](int f) { return StoredBoxText(t.at(f, k)); };
    txt_S.setText(v.SectionNumber_n1);
    txt_FE.setText(box(2));
    txt_DF.setText(box(5));
    txt_N.setText(v.FootingMark_n1);
    txt_W11.setText(v.LoadW1Text_n1);
    txt_W12.setText(box(8));
    txt_W21.setText(v.LoadW2Text_n1);
    txt_W22.setText(box(10));
    txt_W31.setText(v.LoadW3Text_n1);
    txt_W32.setText(box(12));
    txt_A11.setText(v.FootingAreaText_n1);
    txt_A12.setText(box(14));
}

void Form10::Syoukyo() {
    txt_S.setText("");
    txt_FE.setText("");
    chk1.setValue(0);
    chk2.setValue(0);
    for (TextBox* b : {&txt_DF, &txt_N, &txt_W11, &txt_W12, &txt_W21, &txt_W22, &txt_W31, &txt_W32, &txt_A11, &txt_A12})
        b->setText("");
    for (Label* l : {&lbl1, &lbl3, &lbl5, &lbl7, &lbl8, &lbl10}) l->setCaption("");
}

// ---- the sheet ----

int Form10::selectedStoredFooting() const {
    const int k = slots.selected();
    return HoldsFooting(vars(), k) ? k : 0;
}

void Form10::InsatuHyouji_1() {
    const std::vector<bool> judged = slots.JudgedSlots();
    Vars_n1& v = vars();
    for (int k = 1; k <= 4; ++k) v.NotJudged_n1[static_cast<size_t>(k)] = !judged[static_cast<size_t>(k)];
    RecalculateStoredFootings(v);
}

void Form10::InsatuHyouji_2() {
    Surface* s = app().state.TargetObject.surface;
    if (!s) return;
    DrawFootingSheet(app(), *s, vars(), vars().CurrentSlot_n1);
}

void Form10::Insatu() {
    Surface* s = app().state.TargetObject.surface;
    if (!s) return;
    Vars_n1& v = vars();
    SheetTopMargin(*s);
    const int titleSlot = TitleSectionSlot(v.RecordTable_n1, 4);
    const std::string section = titleSlot ? v.RecordTable_n1.at(1, titleSlot).toText() : std::string();
    SheetTitleLine(*s, section, kTitleKind);
    SheetSectionLine(*s, "              １.基礎スラブの設計");
    s->Print("               (１)接地圧の検討");
    InsatuHyouji_1();
    PrintStoredFootings(app(), *s, v);
}

void Form10::cmd_I_Click() {
    if (!PreviewHasElement(slots, !lbl5.Caption().empty())) {
        ErrorBox(app(), kNoData);
        return;
    }
    const int k = selectedStoredFooting();
    if (!k) {
        ErrorBox(app(), kNoData);
        return;
    }
    Vars_n1& v = vars();
    InsatuHyouji_1();
    v.CurrentSlot_n1 = k;
    Surface& s = OpenPreviewPage(app());
    SheetTopMargin(s);
    SheetTitleLine(s, v.RecordTable_n1.at(1, k).toText(), kTitleKind);
    SheetSectionLine(s, "              １.基礎スラブの検討");
    SheetSectionLine(s, "               (１)接地圧の検討");
    InsatuHyouji_2();
}

void Form10::cmd_P1_Click() {
    const int k = selectedStoredFooting();
    if (!k) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this, k](Surface& printer) {
        SheetTopMargin(printer);
        InsatuHyouji_1();
        Vars_n1& v = vars();
        v.CurrentSlot_n1 = k;
        InsatuHyouji_2();
    });
}

// 印　刷: every stored footing of the check, after the print dialog.
void Form10::cmd_P_Click() {
    bool any = false;
    for (int k = 1; k <= 4; ++k) any = any || HoldsFooting(vars(), k);
    if (!any) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this](Surface&) { Insatu(); });
}

}  // namespace mv
