#include "checks/mat_beam/Form8.h"

#include <cmath>
#include <initializer_list>

#include "checks/beam_calc/Form5.h"
#include "checks/beam_calc/Form6.h"
#include "checks/beam_calc/Form7.h"
#include "checks/beam_calc/beam_rebar.h"
#include "checks/mat_beam/beam_sheet.h"
#include "checks/mat_beam/vars_b3.h"
#include "output/Form26.h"
#include "output/sheet.h"
#include "platform/datafile.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/app.h"
#include "shared/fields.h"
#include "shared/judgement.h"
#include "shell/MDIForm1.h"

namespace mv {

namespace {

constexpr const char* kNoData = "計算データがありません。";
constexpr const char* kSection = "              ３.基礎梁の検討";
constexpr const char* kCalculateFirst = "配筋の計算をしてください。";

// The element of the shared bar and stress tables the beam windows work at.
size_t TableElement(const App& app) {
    const int k = app.state.FoundationKind;
    return static_cast<size_t>(IsTableElement(k) ? k : 0);
}

// A stored number as a box shows it: nothing for a field never stored; a text where a number belongs goes
// back as it stands where it is a number as a whole, as a typed one would, and nothing where it is none:
// never the number the lenient reading makes of it (" 1 D22" is not 1E+22).
std::string BoxNumber(const Value& v) {
    if (v.kind == Value::Kind::Text) return NumberTextUnread(v) ? std::string() : v.text;
    return v.isEmpty() ? std::string() : NumberToText(v.toNumber());
}

}  // namespace

Form8::Form8(App& app)
    : Form(app, "Form8", 9105, 1350, ""),
      slots(*this, app.state.vars<Vars_b3>().RecordTable_b3, app.state.vars<Vars_b3>().CurrentSlot_b3,
            {6, "_Beta_b3.text", "chk_b3", "計算結果の保存", "印刷"}) {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;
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
    on("cmd_P1_Click", [this] { cmd_P1_Click(); });

    // A bar name of the file that names no bar of its list, or a number beyond any double, is reported
    // with the file.
    slots.rowMalformed = [](const std::vector<Value>& row) { return beam::BeamRowMalformed(row); };
    // A stored beam is judged by its stored values, each by itself: an empty box is judged as stored.
    slots.refusesStoredValues = [this] {
        return beam::StoredValuesRefused(vars().RecordTable_b3.row(vars().CurrentSlot_b3));
    };
    slots.clearDerived = [this] { ClearDerived(); };
    slots.saveChecks = [this] {
        // The stages name commands of the three beam windows as they are now: a window discarded since
        // the last save is made afresh, so they are never kept from one save to the next.
        slots.resultStages = ResultStages();
        return SaveChecks();
    };
    // The bar and stress values stored with the beam are those of its own choices on the reinforcement
    // window now, never what another check or a sheet left in the shared tables.
    slots.refreshTables = [this] {
        App& a = this->app();
        Form7& f7 = a.form7();
        a.state.TargetObject = TargetRef{&f7, nullptr};
        MDIForm1& m = a.mdiForm1();
        m.Tekkin_b2(Val(f7.txt_T1.Text()));
        m.Tekkin_St();
        m.Ouryokudo_b2();
    };
    // The slot's caption is the mark the beam was calculated under, and the record stores the same mark.
    slots.elementMark = [this] { return this->app().form7().lbl_N1.Caption(); };
    slots.storeRow = [this] { return beam::BeamRecordToRow(WindowRecord()); };
    slots.Syoukyo = [this] {
        Syoukyo_1();
        Syoukyo_2();
        Syoukyo_3();
    };
    slots.Hensuu = [this] {
        App& a = this->app();
        a.form5().Hensuu();
        a.form6().Hensuu();
        Form7& f7 = a.form7();
        f7.Hensuu1();
        f7.Hensuu2();
        f7.Hensuu3();
    };
}

Vars_b3& Form8::vars() const { return app().state.vars<Vars_b3>(); }

// ---- the beam record ----

beam::BeamRecord Form8::WindowRecord() {
    App& a = app();
    const Vars_b3& b = vars();
    const SharedState& s = a.state;
    Form5& f5 = a.form5();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();
    const size_t e = TableElement(a);
    beam::BeamRecord r;
    r.mark = f7.lbl_N1.Caption();
    r.support = f5.cbo_Siji1.ListIndex();
    r.loadState = f5.cbo_J1.ListIndex();
    r.B = b.BeamWidth_b3;
    r.D = b.BeamDepth_b3;
    r.L = b.BeamLength_b3;
    r.a1 = b.LoadWidth1_b3;
    r.a2 = b.LoadWidth2_b3;
    r.W1 = b.FloorLoad1_b3;
    r.W2 = b.FloorLoad2_b3;
    r.shortTermOn = f5.opt_ls.Value();
    r.shortTermOff = f5.opt_l.Value();
    r.directHorizontal = f5.opt_s1.Value();
    r.unitLoadHorizontal = f5.opt_s2.Value();
    r.wh1 = b.HorizontalUnitLoad1_b3;
    r.wh2 = b.HorizontalUnitLoad2_b3;
    r.uniformMode = f5.chk1.Value();
    r.Lp = b.ColumnSpan_b3;
    r.horizMA = b.HorizMA_b3;
    r.horizMB = b.HorizMB_b3;
    r.horizM0 = b.HorizM0_b3;
    r.horizQA = b.HorizQA_b3;
    r.horizQB = b.HorizQB_b3;
    r.shortMACaption = f6.lbl_tMA1.Caption();
    r.shortMBCaption = f6.lbl_tMB1.Caption();
    r.shortM0Caption = f6.lbl_tM01.Caption();
    r.shortQACaption = f6.lbl_tQA1.Caption();
    r.shortQBCaption = f6.lbl_tQB1.Caption();
    r.cover = b.BarCover_b3;
    r.barLeft = f7.cbo11.ListIndex();
    r.barMid = f7.cbo12.ListIndex();
    r.barRight = f7.cbo13.ListIndex();
    r.requiredLeftCaption = f7.lbl_r11.Caption();
    r.requiredMidCaption = f7.lbl_r12.Caption();
    r.requiredRightCaption = f7.lbl_r13.Caption();
    r.countLeft = b.DesignBarCountLeft_b3;
    r.countMid = b.DesignBarCountMid_b3;
    r.countRight = b.DesignBarCountRight_b3;
    r.bondACaption = f7.lbl_Qfaj11.Caption();
    r.bondBCaption = f7.lbl_Qfaj13.Caption();
    r.shearACaption = f7.lbl_fsBj11.Caption();
    r.shearBCaption = f7.lbl_fsBj13.Caption();
    r.stirrup = f7.cbo_St1.ListIndex();
    r.stirrupCaption = f7.lbl_Sr1.Caption();
    r.stirrupSpacing = b.DesignStirrupSpacing_b3;
    r.barNameLeft = s.BeamBarNameLeft[e];
    r.barAreaLeft = s.BeamBarAreaLeft[e];
    r.barPerimeterLeft = s.BeamBarPerimeterLeft[e];
    r.barDtLeft = s.BeamBarDtLeft[e];
    r.barNameMid = s.BeamBarNameMid[e];
    r.barAreaMid = s.BeamBarAreaMid[e];
    r.barPerimeterMid = s.BeamBarPerimeterMid[e];
    r.barDtMid = s.BeamBarDtMid[e];
    r.barNameRight = s.BeamBarNameRight[e];
    r.barAreaRight = s.BeamBarAreaRight[e];
    r.barPerimeterRight = s.BeamBarPerimeterRight[e];
    r.barDtRight = s.BeamBarDtRight[e];
    r.stirrupName = s.StirrupBarName[e];
    r.stirrupArea = s.StirrupBarArea[e];
    r.steelAllowLong = s.SteelAllowLong[e];
    r.steelAllowShort = s.SteelAllowShort[e];
    r.shearBarAllowLong = s.ShearBarAllowLong[e];
    r.shearBarAllowShort = s.ShearBarAllowShort[e];
    r.Fc = s.ConcreteStrength;
    r.grade = f7.cbo_S.ListIndex();
    r.singleStirrups = f7.opt1.Value();
    r.doubleStirrups = f7.opt2.Value();
    return r;
}

void Form8::Hiraku() {
    App& a = app();
    Vars_b3& b = vars();
    const int k = b.CurrentSlot_b3;
    if (k < 1 || k > 6) return;
    const std::vector<Value> row = b.RecordTable_b3.row(k);
    const beam::BeamRecord r = beam::BeamRecordFromRow(row);
    auto field = [&row](int f) -> const Value& { return row[static_cast<size_t>(f - 1)]; };
    b.HorizWithdrawn_b3 = false;
    Form5& f5 = a.form5();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();

    // The choices first: each runs its reaction, which empties what depends on it. The input window's
    // reactions empty the reinforcement window's lists, so these come before the reinforcement choices;
    // the short-term choice turns the horizontal-load options off, so it comes before them.
    // A row that came through damaged without a list's position chooses no entry: the file never held one.
    const bool damaged = b.RecordTable_b3.asRead(k) != nullptr;
    auto listed = [&](int field, int position) { return StoredListIndex(RowField(row, field), damaged) < 0 ? -1 : position; };
    f5.cbo_Siji1.setListIndex(listed(2, r.support));
    f5.cbo_J1.setListIndex(listed(3, r.loadState));
    f5.opt_ls.setValue(r.shortTermOn);
    f5.opt_l.setValue(r.shortTermOff);
    f5.opt_s1.setValue(r.directHorizontal);
    f5.opt_s2.setValue(r.unitLoadHorizontal);
    f5.chk1.setValue(r.uniformMode == 1 ? 1 : 0);
    // A list shows the bar the row names at its stored position, or no entry: never another bar, taken
    // from a position the name does not agree with, than the sheet prints.
    f7.cbo11.setListIndex(beam::ListedBeamBar(r.barLeft, r.barNameLeft));
    f7.cbo12.setListIndex(beam::ListedBeamBar(r.barMid, r.barNameMid));
    f7.cbo13.setListIndex(beam::ListedBeamBar(r.barRight, r.barNameRight));
    f7.cbo_St1.setListIndex(beam::ListedStirrup(r.stirrup, r.stirrupName));
    f7.cbo_S.setListIndex(listed(65, r.grade));
    f7.opt1.setValue(r.singleStirrups);
    f7.opt2.setValue(r.doubleStirrups);

    // The beam's values, and the bar and stress values it was calculated with.
    b.BeamMark_b3 = r.mark;
    b.BeamWidth_b3 = r.B;
    b.BeamDepth_b3 = r.D;
    b.BeamLength_b3 = r.L;
    b.LoadWidth1_b3 = r.a1;
    b.LoadWidth2_b3 = r.a2;
    b.FloorLoad1_b3 = r.W1;
    b.FloorLoad2_b3 = r.W2;
    b.HorizontalUnitLoad1_b3 = r.wh1;
    b.HorizontalUnitLoad2_b3 = r.wh2;
    b.ColumnSpan_b3 = r.Lp;
    b.HorizMA_b3 = r.horizMA;
    b.HorizMB_b3 = r.horizMB;
    b.HorizM0_b3 = r.horizM0;
    b.HorizQA_b3 = r.horizQA;
    b.HorizQB_b3 = r.horizQB;
    b.BarCover_b3 = r.cover;
    b.DesignBarCountLeft_b3 = r.countLeft;
    b.DesignBarCountMid_b3 = r.countMid;
    b.DesignBarCountRight_b3 = r.countRight;
    b.DesignStirrupSpacing_b3 = r.stirrupSpacing;
    // With neither arrangement chosen the window computes no spacing and shows the one it holds: for a
    // beam chosen from its slot that is the spacing stored with it, never one left by the beam before.
    if (!r.singleStirrups && !r.doubleStirrups)
        b.RequiredStirrupSpacing_b3[1] = r.stirrupCaption.empty() ? std::nan("") : Val(r.stirrupCaption) / 10;
    SharedState& s = a.state;
    const size_t e = TableElement(a);
    s.BeamBarNameLeft[e] = r.barNameLeft;
    s.BeamBarAreaLeft[e] = r.barAreaLeft;
    s.BeamBarPerimeterLeft[e] = r.barPerimeterLeft;
    s.BeamBarDtLeft[e] = r.barDtLeft;
    s.BeamBarNameMid[e] = r.barNameMid;
    s.BeamBarAreaMid[e] = r.barAreaMid;
    s.BeamBarPerimeterMid[e] = r.barPerimeterMid;
    s.BeamBarDtMid[e] = r.barDtMid;
    s.BeamBarNameRight[e] = r.barNameRight;
    s.BeamBarAreaRight[e] = r.barAreaRight;
    s.BeamBarPerimeterRight[e] = r.barPerimeterRight;
    s.BeamBarDtRight[e] = r.barDtRight;
    s.StirrupBarName[e] = r.stirrupName;
    s.StirrupBarArea[e] = r.stirrupArea;
    s.SteelAllowLong[e] = r.steelAllowLong;
    s.SteelAllowShort[e] = r.steelAllowShort;
    s.ShearBarAllowLong[e] = r.shearBarAllowLong;
    s.ShearBarAllowShort[e] = r.shearBarAllowShort;
    s.ConcreteStrength = r.Fc;

    // Then the boxes: a second load width, floor load or unit load of 0 shows as an empty box, and L'
    // comes back whatever the uniform-load box left enabled.
    f5.txt_N1.setText(r.mark);
    f5.txt_B1.setText(BoxNumber(field(4)));
    f5.txt_D1.setText(BoxNumber(field(5)));
    f5.txt_L1.setText(BoxNumber(field(6)));
    f5.txt_A11.setText(BoxNumber(field(7)));
    f5.txt_a21.setText(r.a2 == 0 ? std::string() : BoxNumber(field(8)));
    f5.txt_W11.setText(BoxNumber(field(9)));
    f5.txt_W21.setText(r.W2 == 0 ? std::string() : BoxNumber(field(10)));
    f5.txt_wh11.setText(BoxNumber(field(15)));
    f5.txt_wh21.setText(r.wh2 == 0 ? std::string() : BoxNumber(field(16)));
    f5.txt_L2.setText(BoxNumber(field(18)));
    const std::array<TextBox*, 5> horizontal = f6.horizontalBoxes();
    for (int i = 0; i < 5; ++i) horizontal[static_cast<size_t>(i)]->setText(BoxNumber(field(19 + i)));
    f7.txt_Fc.setText(BoxNumber(field(64)));
    f7.txt_T1.setText(BoxNumber(field(29)));
    f7.txt_r11.setText(BoxNumber(field(36)));
    f7.txt_r12.setText(BoxNumber(field(37)));
    f7.txt_r13.setText(BoxNumber(field(38)));
    f7.txt_Sr1.setText(BoxNumber(field(45)));

    // Last the results as they were shown; nothing restored after them can empty them.
    const std::array<Label*, 5> shortTerm = f6.shortValues();
    const std::string shortCaptions[5] = {r.shortMACaption, r.shortMBCaption, r.shortM0Caption, r.shortQACaption,
                                          r.shortQBCaption};
    for (size_t i = 0; i < 5; ++i) shortTerm[i]->setCaption(shortCaptions[i]);
    f7.lbl_r11.setCaption(r.requiredLeftCaption);
    f7.lbl_r12.setCaption(r.requiredMidCaption);
    f7.lbl_r13.setCaption(r.requiredRightCaption);
    f7.lbl_Qfaj11.setCaption(r.bondACaption);
    f7.lbl_Qfaj13.setCaption(r.bondBCaption);
    f7.lbl_fsBj11.setCaption(r.shearACaption);
    f7.lbl_fsBj13.setCaption(r.shearBCaption);
    f7.lbl_Sr1.setCaption(r.stirrupCaption);
}

// ---- the save's checks ----

void Form8::showForm7() {
    Form7& f7 = app().form7();
    if (f7.Visible()) return;
    f7.Move(1815, 0);
    f7.Show();
}

bool Form8::refuseOnForm7(const std::string& message, Control& focus) {
    ErrorBox(app(), message);
    // The check concerns the reinforcement window: it comes into view to be corrected.
    showForm7();
    FocusForCorrection(focus);
    return false;
}

bool Form8::SaveChecks() {
    App& a = app();
    Vars_b3& b = vars();
    Form5& f5 = a.form5();
    Form7& f7 = a.form7();
    f7.Hensuu2();
    f7.Hensuu3();
    if (!b.BeamMark_b3.empty()) f7.Keisan_St1();

    // The beam whose reinforcement was calculated, under the mark the input window shows; without it the
    // calculation starts again from the input window's command.
    const std::string mark = f7.lbl_N1.Caption();
    if (mark.empty()) {
        f5.RefuseHere(Refusal{kCalculateFirst, &f5.cmd1});
        return false;
    }
    if (f5.txt_N1.Text().empty()) {
        f5.RefuseHere(Refusal{"基礎梁の記号してください。", &f5.txt_N1});
        return false;
    }
    if (f5.txt_N1.Text() != mark) {
        f5.RefuseHere(Refusal{kCalculateFirst, &f5.cmd1});
        return false;
    }
    if (!StorableText(mark) || HoldsUnreadText(mark, vars().RecordTable_b3)) {
        f5.RefuseHere(Refusal{"基礎梁記号に使えない文字が含まれています。", &f5.txt_N1});
        return false;
    }
    // Nothing is stored that a command of the three windows would refuse as the boxes stand, whether or
    // not the value changes what they show: the command's own message and focus.
    if (const std::function<void()> refusal = CommandRefusal()) {
        refusal();
        return false;
    }
    if (!RefuseValueTooLarge()) return false;

    for (int p = 1; p <= 3; ++p)
        if (f7.cbo(p).ListIndex() < 0) return refuseOnForm7("鉄筋の種類を選択してください。", f7.cbo(p));
    if (f7.txt_T1.Text().empty()) return refuseOnForm7("鉄筋のかぶり厚を入力してください。", f7.txt_T1);
    for (int p = 1; p <= 3; ++p)
        if (f7.lbl_r(p).Caption().empty()) return refuseOnForm7("鉄筋の本数を計算をしてください。", f7.cmd_K1);
    for (int p = 1; p <= 3; ++p)
        if (f7.txt_r(p).Text().empty()) return refuseOnForm7("鉄筋の本数を入力してください。", f7.txt_r(p));
    // The typed counts at every position: a number of bars, and not below the count calculated, unrounded; one
    // that prints as 0 places no bar.
    const double design[3] = {b.DesignBarCountLeft_b3, b.DesignBarCountMid_b3, b.DesignBarCountRight_b3};
    const double required[3] = {b.RequiredBarCountLeft_b3[1], b.RequiredBarCountMid_b3[1], b.RequiredBarCountRight_b3[1]};
    for (int p = 1; p <= 3; ++p) {
        const beam::BeamInput input = p == 1 ? beam::BeamInput::BarCountLeft
                                      : p == 2 ? beam::BeamInput::BarCountMid
                                               : beam::BeamInput::BarCountRight;
        if (const NumberFault f = FaultOf(design[p - 1], NumberRule{}); f != NumberFault::None)
            return refuseOnForm7(FaultMessage(f, beam::BeamInputCaption(input)), f7.txt_r(p));
        if (!beam::CountMeetsRequired(design[p - 1], required[p - 1]))
            return refuseOnForm7(beam::BeamFault{beam::BeamProblem::TooFewBars, input}.message(), f7.txt_r(p));
    }
    if (f7.lbl_Qfaj11.Caption().empty() || f7.lbl_Qfaj13.Caption().empty())
        return refuseOnForm7("Q/fajの判定をしてください。", f7.cmd_Qfaj1);
    if (f7.lbl_fsBj11.Caption().empty() || f7.lbl_fsBj13.Caption().empty())
        return refuseOnForm7("fsBjの判定をしてください。", f7.cmd_fsBj1);
    if (f7.txt_Sr1.Text().empty()) return refuseOnForm7("鉄筋の間隔を入力してください。", f7.txt_Sr1);
    if (const beam::BeamFault f = beam::CheckDesignStirrupSpacing(b.DesignStirrupSpacing_b3); !f.ok())
        return refuseOnForm7(f.message(), f7.txt_Sr1);
    // The spacing typed is compared with one calculated for the beam as it stands: with the stirrup bar
    // emptied by an edit, what the window holds is the spacing of an earlier calculation.
    if (f7.cbo_St1.ListIndex() < 0) return refuseOnForm7("鉄筋の種類を選択してください。", f7.cbo_St1);
    // A beam whose stirrup spacing cannot be calculated has none to store: the input that prevents it is named.
    if (const std::function<void()> refusal = f7.StirrupSpacing()) {
        refusal();
        return false;
    }
    if (!beam::StirrupSpacingWithin(b.DesignStirrupSpacing_b3, b.RequiredStirrupSpacing_b3[1]))
        return refuseOnForm7("鉄筋の間隔を計算値よりも小さくしてください。", f7.txt_Sr1);
    return true;
}

// ---- the save's recalculation ----

std::function<void()> Form8::CommandRefusal() {
    App& a = app();
    Form5& f5 = a.form5();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();
    // The commands run on the windows as they stand, then every variable and window is put back: only
    // the first refusal remains, to be shown.
    ProgramSnapshot before(a);
    auto onForm5 = [&f5](std::function<void()> r) -> std::function<void()> {
        return [&f5, r] {
            f5.ComeIntoView();
            r();
        };
    };
    auto onForm7 = [this](std::function<void()> r) -> std::function<void()> {
        if (!r) return {};
        return [this, r] {
            showForm7();
            r();
        };
    };
    // Each stage's command refuses first; a command whose results on show are not the ones the windows
    // give (missing, or of other inputs) ends the run: the user is sent to it by the save's recalculation,
    // and what comes after it is judged once it has run.
    using Refusal = std::function<void()>;
    const std::vector<std::function<Refusal()>> refusals = {
        [&]() -> Refusal {
            if (Refusal r = f5.CommandRefusal()) return onForm5(r);
            f6.Keisan_Activate();
            f6.Tyouki();
            return f6.HorizontalRefusal();
        },
        [] { return Refusal{}; },
        [&] { return onForm7(f7.BarCounts()); },
        [&] { return onForm7(f7.BondJudgement()); },
        [&] { return onForm7(f7.ShearJudgement()); },
        // The stirrup command is run by the save's own checks, after the spacing typed.
    };
    const std::vector<SlotPanel::ResultStage> stages = ResultStages();
    const std::vector<Value> shown = beam::BeamRecordToRow(WindowRecord());
    Refusal refusal;
    for (size_t i = 0; i < refusals.size() && i < stages.size() && !refusal; ++i) {
        refusal = refusals[i]();
        if (refusal) break;
        if (!stages[i].recompute()) break;
        const std::vector<Value> again = beam::BeamRecordToRow(WindowRecord());
        bool same = true;
        for (int f : stages[i].fields) same = same && RowField(shown, f) == RowField(again, f);
        if (!same) break;
    }
    before.putBack();
    return refusal;
}

bool Form8::RefuseValueTooLarge() {
    App& a = app();
    Form5& f5 = a.form5();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();
    using beam::BeamInput;
    // Every number the record stores from a box, the boxes no command of the beam's modes reads included
    // (a stored value restores into its box as stored): none too large for a file the program reads back.
    const struct {
        TextBox* box;
        BeamInput input;
        Form* window;
    } boxes[] = {
        {&f5.txt_D1, BeamInput::Depth, &f5},           {&f5.txt_B1, BeamInput::Width, &f5},
        {&f5.txt_L1, BeamInput::Length, &f5},          {&f5.txt_A11, BeamInput::LoadWidth1, &f5},
        {&f5.txt_a21, BeamInput::LoadWidth2, &f5},     {&f5.txt_W11, BeamInput::FloorLoad1, &f5},
        {&f5.txt_W21, BeamInput::FloorLoad2, &f5},     {&f5.txt_wh11, BeamInput::HorizontalUnitLoad1, &f5},
        {&f5.txt_wh21, BeamInput::HorizontalUnitLoad2, &f5}, {&f5.txt_L2, BeamInput::ColumnSpan, &f5},
        {&f6.txt_hMA1, BeamInput::HorizMA, &f6},       {&f6.txt_hMB1, BeamInput::HorizMB, &f6},
        {&f6.txt_hM01, BeamInput::HorizM0, &f6},       {&f6.txt_hQA1, BeamInput::HorizQA, &f6},
        {&f6.txt_hQB1, BeamInput::HorizQB, &f6},       {&f7.txt_Fc, BeamInput::ConcreteStrength, &f7},
        {&f7.txt_T1, BeamInput::Cover, &f7},           {&f7.txt_r11, BeamInput::BarCountLeft, &f7},
        {&f7.txt_r12, BeamInput::BarCountMid, &f7},    {&f7.txt_r13, BeamInput::BarCountRight, &f7},
        {&f7.txt_Sr1, BeamInput::StirrupSpacing, &f7},
    };
    constexpr NumberRule kAnyNumber{.negativeAllowed = true, .zeroAllowed = true};
    for (const auto& b : boxes) {
        const NumberFault fault = FaultOf(Val(b.box->Text()), kAnyNumber);
        if (fault != NumberFault::TooLarge && fault != NumberFault::NotFinite) continue;
        ErrorBox(a, FaultMessage(fault, beam::BeamInputCaption(b.input)));
        reveal(*b.window);
        MoveTo(*b.box);
        return false;
    }
    return true;
}

void Form8::reveal(Form& window) {
    App& a = app();
    if (&window == &a.form5()) {
        a.form5().ComeIntoView();
    } else if (&window == &a.form6()) {
        if (Form* f = a.loaded("Form7")) f->Hide();
        a.form6().Move(1815, 0);
        a.form6().Show();
    } else {
        showForm7();
    }
}

std::vector<SlotPanel::ResultStage> Form8::ResultStages() {
    App& a = app();
    Form5& f5 = a.form5();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();
    // Each window is corrected where it lies under the others.
    auto reveal5 = [this, &f5] { reveal(f5); };
    auto reveal6 = [this, &f6] { reveal(f6); };
    auto reveal7 = [this, &f7] { reveal(f7); };
    auto fields = [](int first, int last) {
        std::vector<int> f;
        for (int k = first; k <= last; ++k) f.push_back(k);
        return f;
    };
    std::vector<SlotPanel::ResultStage> stages;
    // The member forces of the input window as it stands: the horizontal forces computed from the unit
    // loads and the short term. Inputs the calculation refuses are named by "Ｃ,Ｍ,Ｑの計算 ＞".
    stages.push_back({[&f5, &f6] {
                          f5.Hensuu();
                          if (f5.InputCheckChain() || f5.ValueChecks()) return false;
                          f6.Keisan_Activate();
                          f6.Tyouki();
                          if (f5.opt_s2.Value()) {
                              // A force typed over one computed from the unit loads is not the beam's.
                              auto boxes = [&f6] {
                                  std::array<double, 5> v{};
                                  for (size_t i = 0; i < v.size(); ++i) v[i] = Val(f6.horizontalBoxes()[i]->Text());
                                  return v;
                              };
                              const std::array<double, 5> typed = boxes();
                              f6.Suihei();
                              if (boxes() != typed) return false;
                          } else {
                              f6.Keisan();
                          }
                          return f5.opt_l.Value() || beam::CheckHorizontalForces(f6.LongTerm(), f6.Horizontal()).ok();
                      },
                      fields(19, 28), kCalculateFirst, &f5.cmd1, reveal5});
    // The short term of the horizontal forces as typed.
    stages.push_back({[&f5, &f6] { return !(f5.opt_ls.Value() && f5.opt_s1.Value()) || f6.ShortTerm(); },
                      fields(24, 28), "短期の計算をしてください。", &f6.cmd1, reveal6});
    // The required bar counts, to the last digit: the counts used were checked against them.
    stages.push_back({[this, &f7] {
                          const Vars_b3& b = vars();
                          auto required = [&b] {
                              return std::array<double, 3>{b.RequiredBarCountLeft_b3[1], b.RequiredBarCountMid_b3[1],
                                                           b.RequiredBarCountRight_b3[1]};
                          };
                          const std::array<double, 3> shown = required();
                          return !f7.BarCounts() && required() == shown;
                      },
                      fields(33, 35), "鉄筋の本数を計算をしてください。", &f7.cmd_K1, reveal7});
    stages.push_back({[&f7] { return !f7.BondJudgement(); }, fields(39, 40), "Q/fajの判定をしてください。", &f7.cmd_Qfaj1,
                      reveal7});
    stages.push_back({[&f7] { return !f7.ShearJudgement(); }, fields(41, 42), "fsBjの判定をしてください。", &f7.cmd_fsBj1,
                      reveal7});
    // The save computes the stirrup spacing itself; the spacing used must keep within the one the beam as
    // it stands gives.
    stages.push_back({[this, &f7] {
                          f7.Hensuu3();
                          f7.Keisan_St1();
                          const Vars_b3& b = vars();
                          return beam::StirrupSpacingWithin(b.DesignStirrupSpacing_b3, b.RequiredStirrupSpacing_b3[1]);
                      },
                      {}, "鉄筋の間隔を計算値よりも小さくしてください。", &f7.txt_Sr1, reveal7});
    return stages;
}

// ---- choosing a slot ----

void Form8::BeamRecalcChain() {
    App& a = app();
    Form5& f5 = a.form5();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();
    f5.Hensuu();
    f6.Keisan_Activate();
    f6.Tyouki();
    f6.Hensuu();
    f6.Keisan();
    f7.Hensuu1();
    f7.Hensuu2();
    f7.Hensuu3();
    f7.Futyaku();
    f7.Sendan();
    if (vars().BeamMark_b3.empty()) return;
    f7.Keisan_j1();
    f7.Keisan_K1();
    f7.Keisan_Qfaj1();
    f7.Keisan_fsBj1();
    f7.Keisan_St1();
}

void Form8::opt_h_Click(int k) {
    App& a = app();
    Vars_b3& b = vars();
    auto sheetCommands = [this](bool on) {
        for (CommandButton* c : {&slots.cmd_I, &slots.cmd_P, &slots.cmd_P1}) c->setEnabled(on);
    };
    if (!slots.opt_h(k).Caption().empty() && slots.ReadDataFile() && slots.holdsElement(k)) {
        b.CurrentSlot_b3 = k;
        // A slot is ticked only once the windows show what it stores: the beam comes back and is
        // recalculated first, also when the slot was open for change. The member-force window, which may
        // be in view or come into view from the reinforcement window, takes the beam on as the input
        // window's command would hand it over: the previous beam's mode, sketch and heading go.
        // A beam the program cannot vouch for shows its boxes as they read and nothing derived from them.
        Hiraku();
        if (Judged(k)) {
            BeamRecalcChain();
            a.form5().SetUpForm6();
            HideResultsOfRefusedValues(beam::BeamRecordFromRow(b.RecordTable_b3.row(k)));
        } else {
            a.form5().SetUpForm6();
            ClearDerived();
        }
        slots.chk_h(k).setValue(1);
        sheetCommands(true);
        if (b.DesignStirrupSpacing_b3 != 0) a.form6().SetUpForm7();
        return;
    }
    // A row carried as read whose mark does not read: its boxes come back as they read, nothing derived,
    // and no tick, for there is no element the slot could be said to hold.
    if (slots.table().asRead(k)) {
        b.CurrentSlot_b3 = k;
        slots.chk_h(k).assign(0);
        Hiraku();
        a.form5().SetUpForm6();
        ClearDerived();
        sheetCommands(false);
        return;
    }
    // An empty slot: the beam windows are cleared, the member-force and reinforcement windows go out of
    // view and the input window stays. Nothing shown, nothing ticked.
    slots.chk_h(k).assign(0);
    Syoukyo_1();
    Syoukyo_3();
    Syoukyo_4();
    if (Form* f = a.loaded("Form7")) f->Hide();
    if (Form* f = a.loaded("Form6")) f->Hide();
    sheetCommands(false);
}

void Form8::HideResultsOfRefusedValues(const beam::BeamRecord& r) {
    const beam::StoredResultsShown shown = beam::StoredResultsShownOf(r);
    App& a = app();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();
    auto empty = [](std::initializer_list<Label*> labels) {
        for (Label* l : labels) l->setCaption("");
    };
    if (!shown.memberForces) {
        for (Label* l : f6.longValues()) l->setCaption("");
        // With the unit loads the horizontal boxes hold results computed from them too.
        WithdrawHorizontalBoxes();
    }
    if (!shown.shortTerm)
        for (Label* l : f6.shortValues()) l->setCaption("");
    if (!shown.bars) empty({&f7.lbl_r11, &f7.lbl_r12, &f7.lbl_r13});
    if (!shown.bond) empty({&f7.lbl_Qfaj11, &f7.lbl_Qfaj13});
    if (!shown.shear) empty({&f7.lbl_fsBj11, &f7.lbl_fsBj13});
    if (!shown.stirrups) empty({&f7.lbl_Sr1});
}

void Form8::ClearDerived() {
    App& a = app();
    Form6& f6 = a.form6();
    Form7& f7 = a.form7();
    for (Label* l : f6.longValues()) l->setCaption("");
    for (Label* l : f6.shortValues()) l->setCaption("");
    WithdrawHorizontalBoxes();
    for (Label* l : {&f7.lbl_r11, &f7.lbl_r12, &f7.lbl_r13, &f7.lbl_Qfaj11, &f7.lbl_Qfaj13, &f7.lbl_fsBj11, &f7.lbl_fsBj13, &f7.lbl_Sr1})
        l->setCaption("");
}

void Form8::WithdrawHorizontalBoxes() {
    App& a = app();
    if (!a.form5().opt_s2.Value()) return;
    Form6& f6 = a.form6();
    Vars_b3& b = vars();
    const std::array<TextBox*, 5> boxes = f6.horizontalBoxes();
    if (!b.HorizWithdrawn_b3) {
        b.WithdrawnHoriz_b3 = {Val(boxes[0]->Text()), Val(boxes[1]->Text()), Val(boxes[2]->Text()), Val(boxes[3]->Text()),
                               Val(boxes[4]->Text())};
        b.HorizWithdrawn_b3 = true;
    }
    for (TextBox* t : boxes) t->setText("");
}

bool Form8::Judged(int slot) const {
    if (!HoldsBeam(slot)) return false;
    const RecordTable& table = vars().RecordTable_b3;
    return !table.asRead(slot) && !beam::StoredValuesRefused(table.row(slot));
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
    vars().HorizWithdrawn_b3 = false;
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

// ---- the sheets ----

void Form8::PrintTimeRecalc(int slot) {
    if (slot < 1 || slot > 6) return;
    const auto k = static_cast<size_t>(slot);
    const std::vector<Value> row = vars().RecordTable_b3.row(slot);
    sheetRecord_[k] = beam::BeamRecordFromRow(row);
    // A beam that is not judged is drawn from its record alone: nothing is computed from it.
    const bool judged = Judged(slot);
    sheetReading_[k] = beam::ReadingOf(row, judged);
    sheetBeam_[k] = judged ? beam::RecalculateStoredBeam(sheetRecord_[k]) : beam::StoredBeam{};
}

void Form8::InsatuHyouji_11() {
    Surface* s = app().state.TargetObject.surface;
    const int k = vars().CurrentSlot_b3;
    if (!s || k < 1 || k > 6) return;
    beam::DrawLabelColumn(*s);
    const auto i = static_cast<size_t>(k);
    beam::DrawBeamColumn(*s, 0, sheetRecord_[i], sheetBeam_[i], sheetReading_[i]);
}

void Form8::InsatuHyouji_12() {
    Surface* s = app().state.TargetObject.surface;
    const int k = vars().CurrentSlot_b3;
    if (!s || k < 1 || k > 6) return;
    beam::DrawSecondColumnFrame(*s);
    const auto i = static_cast<size_t>(k);
    beam::DrawBeamColumn(*s, beam::kSecondColumnOffset, sheetRecord_[i], sheetBeam_[i], sheetReading_[i]);
}

void Form8::InsatuHyouji_S(const std::vector<int>& drawnSlots) {
    Surface* s = app().state.TargetObject.surface;
    if (!s) return;
    // The notes come only from the beams judged: one that is not gives no allowable stress.
    std::vector<beam::NoteStresses> beams;
    for (int k : drawnSlots)
        if (k >= 1 && k <= 6 && sheetReading_[static_cast<size_t>(k)].judged)
            beams.push_back(beam::NoteStressesOf(sheetRecord_[static_cast<size_t>(k)], sheetBeam_[static_cast<size_t>(k)]));
    beam::DrawClosingNotes(*s, beams);
}

bool Form8::HoldsBeam(int slot) const {
    return slots.holdsElement(slot);
}

int Form8::selectedBeam() const {
    const int k = slots.selected();
    return HoldsBeam(k) ? k : 0;
}

void Form8::Insatu() {
    Surface* target = app().state.TargetObject.surface;
    if (!target) return;
    SheetTopMargin(*target);
    SheetSectionLine(*target, kSection);
    for (int k = 1; k <= 6; ++k) PrintTimeRecalc(k);
    Surface& p = PrinterTarget(app());
    Vars_b3& b = vars();
    // Slots pair 1–2, 3–4, 5–6 on a page, odd slot left, even slot right. The first pair printed shares
    // the page of the section line; every later pair starts a page of its own, and each page ends with
    // the notes of the beams drawn on it.
    int pagePair = 0;
    std::vector<int> onPage;
    for (b.CurrentSlot_b3 = 1; b.CurrentSlot_b3 <= 6; ++b.CurrentSlot_b3) {
        const int k = b.CurrentSlot_b3;
        if (!HoldsBeam(k)) continue;
        const int pair = (k + 1) / 2;
        if (pagePair != 0 && pair != pagePair) {
            InsatuHyouji_S(onPage);
            onPage.clear();
            p.NewPage();
            PageBreakMargin(p);
        }
        pagePair = pair;
        if (k % 2 == 1) {
            InsatuHyouji_11();
        } else {
            // An even slot without its odd partner still stands right, beside the row captions.
            if (onPage.empty()) beam::DrawLabelColumn(p);
            InsatuHyouji_12();
        }
        onPage.push_back(k);
    }
    InsatuHyouji_S(onPage);
}

void Form8::cmd_I_Click() {
    App& a = app();
    if (!PreviewHasElement(slots, !a.form7().txt_Sr1.Text().empty())) {
        ErrorBox(a, kNoData);
        return;
    }
    const int k = selectedBeam();
    if (!k) {
        ErrorBox(a, kNoData);
        return;
    }
    PrintTimeRecalc(k);
    Surface& s = OpenPreviewPage(a);
    SheetTopMargin(s);
    SheetSectionLine(s, kSection);
    vars().CurrentSlot_b3 = k;
    InsatuHyouji_11();
    InsatuHyouji_S({k});
}

void Form8::cmd_P_Click() {
    App& a = app();
    // Nothing to print: no mat check has a saved element.
    Form& column = a.formByName("Form2");
    bool any = false;
    for (const App::PrintAllPart& part : App::printAllParts())
        any = any || static_cast<const CheckBox&>(*column.find(part.box)).Value() == 1;
    if (!any) {
        ErrorBox(a, kNoData);
        return;
    }
    a.form26().ShowFor();
}

void Form8::cmd_P1_Click() {
    const int k = selectedBeam();
    if (!k) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this, k](Surface& printer) {
        SheetTopMargin(printer);
        // The shown beam recalculated whole from its record, its long-term forces included.
        PrintTimeRecalc(k);
        PrinterTarget(app());
        vars().CurrentSlot_b3 = k;
        InsatuHyouji_11();
    });
}

}  // namespace mv
