#include "checks/isolated/Form16.h"

#include <cmath>
#include <initializer_list>

#include "checks/isolated/footing_record.h"
#include "checks/isolated/results_d1.h"
#include "checks/isolated/vars_d1.h"
#include "output/sheet.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/stored_agreement.h"
#include "shared/stress_tables.h"
#include "shell/MDIForm1.h"

namespace mv {

using footing::Direction;
using footing::FootingInput;
using footing::Term;

namespace {

constexpr const char* kSuffix = "_Dokuritu_d1.text";

const char* TermCaption(Term t) { return t == Term::Long ? "(長期)" : "(短期)"; }

// A stored list position: an empty value is the first entry, anything but a whole number none.
int ListPosition(const Value& v) {
    if (v.isEmpty()) return 0;
    if (!StoredNumberReads(v)) return -1;
    const double x = v.toNumber();
    if (x != std::floor(x) || x < 0 || x > 100) return -1;
    return static_cast<int>(x);
}

// A restored number box: the number's plain text; nothing for a field never stored or one that does not
// read as a number, and, where the window says so, nothing for 0.
std::string BoxText(const Value& v, bool blankAtZero) {
    if (!StoredNumberReads(v)) return "";
    const double x = v.toNumber();
    if (blankAtZero && x == 0) return "";
    return NumberToText(x);
}

// The dimensions and loads both calculations read, as the window holds them.
template <class Input>
Input FootingInputFrom(const Vars_d1& v, bool shortTerm) {
    Input in;
    in.Lx = v.FootingLengthX_d1;
    in.Ly = v.FootingLengthY_d1;
    in.ax = v.ColumnWidthX_d1;
    in.ay = v.ColumnWidthY_d1;
    in.cx = v.ColumnOffsetX_d1;
    in.cy = v.ColumnOffsetY_d1;
    in.N1Long = Val(v.ColumnAxialLong_d1);
    in.N1Short = v.ColumnAxialShort_d1;
    in.N2 = v.FloorLoad_d1;
    in.MxLong = v.MomentXLong_d1;
    in.MxShort = v.MomentXShort_d1;
    in.MyLong = v.MomentYLong_d1;
    in.MyShort = v.MomentYShort_d1;
    in.shortTerm = shortTerm;
    return in;
}

}  // namespace

Form16::Form16(App& app)
    : Form(app, "Form16", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_d1>().RecordTable_d1, app.state.vars<Vars_d1>().CurrentSlot_d1,
            SlotPanelSetup{6, kSuffix, "chk_d1", "計算結果の保存", "印　刷", IsolatedFootingRecord::kMarkField}) {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;

    const int green = Rgb(0, 128, 0), navy = Rgb(0, 0, 128), face = Rgb(192, 255, 192);
    Label1.setForeColor(green);
    Label2.setForeColor(green);
    for (Label* l : {&Label19, &Label38, &Label60, &Label61}) l->setForeColor(navy);
    for (Label* l : {&Label22, &Label33}) l->FontSize = 8.25;
    // The leading captions of the dimension, axial-force, floor-load, footing-weight and moment rows
    // stand against their boxes.
    for (Label* l : {&Label5, &Label20, &Label23, &Label28, &Label31, &Label34}) l->Alignment = 1;
    for (Label* l : {&lbl3, &lbl5, &lbl7, &lbl13, &lbl15, &lbl17, &lbl_NNx, &lbl_NNy, &Label49, &Label50, &Label52,
                     &Label55, &Label56, &Label58})
        l->Alignment = 2;
    for (Label* l : {&lbl_NNx, &lbl_NNy}) {
        l->setBackColor(kWhite);
        l->BorderStyle = 1;
    }
    cmd1.setBackColor(face);
    cmd2.setBackColor(face);
    // Number boxes take no input method; the § number and the mark take full-width alphanumerics.
    for (TextBox* b : {&txt_Lx, &txt_Ly, &txt_ax, &txt_ay, &txt_cx, &txt_cy, &txt_D, &txt_N11, &txt_N12, &txt_N22, &txt_N32,
                       &txt_M1x, &txt_M2x, &txt_M1y, &txt_M2y, &txt_FE1, &txt_FE2, &txt_Fc, &txt_t1x, &txt_t1y, &txt_Nx, &txt_Ny})
        b->imeMode = 1;
    txt_S.imeMode = 3;
    txt_N.imeMode = 3;
    // The design state: "しない" chosen, though no handler has run (the short-term boxes stay open).
    opt2.assign(true);

    placeSketch();
    placeSlotPanel();
    registerFields();

    on("opt1_Click", [this] { opt1_Click(); });
    on("opt2_Click", [this] { opt2_Click(); });
    on("cmd1_Click", [this] { cmd1_Click(); });
    on("cmd2_Click", [this] { cmd2_Click(); });
    onKey("cmd2_KeyPress", [this](int& k) { cmd2_KeyPress(k); });
    on("cbo1x_Click", [this] { cbo1x_Click(); });
    on("cbo1y_Click", [this] { cbo1y_Click(); });
    onKey("cbo_S_KeyPress", [this](int& k) { cbo_S_KeyPress(k); });
    onKeyDown("cbo1x_KeyDown", [this](int& k, int s) { cbo1x_KeyDown(k, s); });
    onKeyDown("cbo1y_KeyDown", [this](int& k, int s) { cbo1y_KeyDown(k, s); });
    on("cmd_I_Click", [this] { cmd_I_Click(); });
    on("cmd_P_Click", [this] { cmd_P_Click(); });
    on("cmd_P1_Click", [this] { cmd_P1_Click(); });

    // What the slot panel needs of this window.
    slots.saveChecks = [this] { return SaveChecks(); };
    slots.elementMark = [this] { return txt_N.Text(); };
    slots.storeRow = [this] { return StoreRow(); };
    slots.Hiraku = [this] { Hiraku(); };
    slots.Syoukyo = [this] { Syoukyo(); };
    slots.Hensuu = [this] {
        Hensuu_1();
        Hensuu_2();
        Hensuu_3();
    };
    slots.recalcOnSelect = [this] { recalculate(); };
    slots.recalcWhen = SlotPanel::Recalc::AfterTickWhenTicked;
    // The results a save stores are recomputed from the boxes and lists as they stand: the contact
    // pressure rows, then the bar counts with their terms.
    slots.resultStages = {
        {[this] { return pressureAgain(); }, {24, 25, 26, 27, 28, 29, 30, 31, 32, 33}, "接地圧の検討をしてください。", &cmd1},
        {[this] { return slabAgain(); }, {40, 41, 44, 45}, "配筋の計算をしてください。", &cmd2},
    };
    // Numbers that read, list positions of the lists, bar names of the bars chosen.
    slots.rowMalformed = [](const std::vector<Value>& row) { return FootingRowMalformed(row); };
    // A stored footing the check would refuse is shown as stored, and nothing is derived from it.
    slots.refusesStoredValues = [this] { return refusesStoredValues(); };
    slots.clearDerived = [this] {
        clearPressureResults();
        clearSlabResults();
    };
}

Vars_d1& Form16::vars() const { return app().state.vars<Vars_d1>(); }
Results_d1& Form16::results() const { return app().state.vars<Results_d1>(); }

void Form16::Form_Load() {
    for (std::string_view g : SteelGradeListItems(GradeListKind::StripAndIsolated)) cbo_S.AddItem(std::string(g));
    for (const BarCatalogueEntry& e : BeamBarCatalogue()) {
        cbo1x.AddItem(std::string(e.listItem));
        cbo1y.AddItem(std::string(e.listItem));
    }
    // " SD295" and " D16" both ways; choosing the bars withdraws reinforcement results, as any choice does.
    cbo_S.setListIndex(0);
    cbo1x.setListIndex(2);
    cbo1y.setListIndex(2);
}

// ---- layout of the right-hand column ----

// A fixed sketch of the footing in plan and in section, with the names of its dimensions (no values).
void Form16::placeSketch() {
    auto line = [this](const std::string& n, int x1, int y1, int x2, int y2) {
        drawings_.push_back(std::make_unique<LineControl>(this, "Line_" + n, x1, y1, x2, y2));
    };
    auto box = [&](const std::string& n, int x1, int y1, int x2, int y2) {
        line(n + "T", x1, y1, x2, y1);
        line(n + "B", x1, y2, x2, y2);
        line(n + "L", x1, y1, x1, y2);
        line(n + "R", x2, y1, x2, y2);
    };
    auto text = [this](const std::string& n, int x, int y, const char* s) {
        drawings_.push_back(std::make_unique<Label>(this, "Label_" + n, x, y, 200, 195, s));
    };
    // Plan: the footing and the column.
    box("plan", 7260, 780, 8460, 1740);
    box("column", 7500, 1140, 7800, 1440);
    // cx and ax above, Lx below, Ly on the left, ay and cy on the right.
    line("dimTop", 7260, 660, 7800, 660);
    for (int x : {7260, 7500, 7800}) line("tickTop" + std::to_string(x), x, 600, x, 720);
    text("cx", 7290, 435, "cx");
    text("ax", 7560, 435, "ax");
    line("dimLx", 7260, 1860, 8460, 1860);
    for (int x : {7260, 8460}) line("tickLx" + std::to_string(x), x, 1800, x, 1920);
    text("Lx", 7770, 1920, "Lx");
    line("dimLy", 7140, 780, 7140, 1740);
    for (int y : {780, 1740}) line("tickLy" + std::to_string(y), 7080, y, 7200, y);
    text("Ly", 6930, 1170, "Ly");
    line("dimRight", 8580, 1140, 8580, 1740);
    for (int y : {1140, 1440, 1740}) line("tickRight" + std::to_string(y), 8520, y, 8640, y);
    text("ay", 8700, 1200, "ay");
    text("cy", 8700, 1500, "cy");
    // Section: the column on the slab, D beside it.
    box("section", 7260, 2640, 8460, 3000);
    line("columnL", 7500, 2280, 7500, 2640);
    line("columnR", 7800, 2280, 7800, 2640);
    line("dimD", 7140, 2640, 7140, 3000);
    for (int y : {2640, 3000}) line("tickD" + std::to_string(y), 7080, y, 7200, y);
    text("D", 6960, 2730, "D");
    // The directions.
    line("axisX", 8640, 2520, 8940, 2520);
    line("arrowX1", 8880, 2460, 8940, 2520);
    line("arrowX2", 8880, 2580, 8940, 2520);
    text("X", 8880, 2595, "X");
    line("axisY", 8640, 2520, 8640, 2220);
    line("arrowY1", 8580, 2280, 8640, 2220);
    line("arrowY2", 8700, 2280, 8640, 2220);
    text("Y", 8595, 2010, "Y");
}

void Form16::placeSlotPanel() {
    slots.placeCommands({{{6960, 3360, 2055, 375}, {6960, 3780, 675, 375}, {7650, 3780, 675, 375},
                          {8340, 3780, 675, 375}, {6960, 6180, 915, 375}, {7920, 6180, 1095, 375}}});
    for (int k = 1; k <= 6; ++k) {
        const int y = 300 * (k - 1);
        drawings_.push_back(std::make_unique<Label>(this, "Label_slot" + std::to_string(k), 6975, 4245 + y, 105, 195, std::to_string(k)));
        slots.placeSlot(k, {7110, 4230 + y, 210, 255}, {7350, 4215 + y, 1665, 285});
    }
}

// ---- the field chain ----

void Form16::enterFrom(int& key, Control& next, bool consume) {
    if (key != 13) return;
    if (consume) key = 0;
    MoveTo(next);
}

void Form16::registerFields() {
    const auto both = [this] {
        Hyouji_3();
        Hyouji_4();
    };
    const auto pressureOnly = [this] { Hyouji_3(); };
    const auto slabOnly = [this] { Hyouji_4(); };
    const auto unsavedOnly = [this] { slots.MarkUnsaved(); };
    auto field = [](TextBox& b, std::function<void()> invalidate, std::function<void()> next) {
        FieldBehaviour(b, FieldOptions{std::move(invalidate), std::move(next)});
    };
    auto firstEnabled = [](Control& first, Control& otherwise) -> Control& { return first.Enabled() ? first : otherwise; };

    field(txt_S, unsavedOnly, [this] { MoveTo(txt_N); });
    field(txt_N, unsavedOnly, [this] { MoveTo(txt_Lx); });
    field(txt_Lx, both, [this] { MoveTo(txt_Ly); });
    field(txt_Ly, both, [this] { MoveTo(txt_ax); });
    field(txt_ax, both, [this] { MoveTo(txt_ay); });
    field(txt_ay, both, [this] { MoveTo(txt_cx); });
    field(txt_cx, both, [this] { MoveTo(txt_cy); });
    field(txt_cy, both, [this] { MoveTo(txt_D); });
    field(txt_D, both, [this] { MoveTo(txt_N11); });
    field(txt_N11, both, [this, firstEnabled] { MoveTo(firstEnabled(txt_N12, txt_N21)); });
    field(txt_N12, both, [this] { MoveTo(txt_N21); });
    field(txt_N21, both, [this] { MoveTo(txt_N22); });
    field(txt_N22, both, [this] { MoveTo(txt_N31); });
    field(txt_N31, both, [this] { MoveTo(txt_N32); });
    field(txt_N32, both, [this] { MoveTo(txt_M1x); });
    field(txt_M1x, both, [this, firstEnabled] { MoveTo(firstEnabled(txt_M2x, txt_M1y)); });
    field(txt_M2x, both, [this] { MoveTo(txt_M1y); });
    field(txt_M1y, both, [this, firstEnabled] { MoveTo(firstEnabled(txt_M2y, txt_FE1)); });
    field(txt_M2y, both, [this] { MoveTo(txt_FE1); });
    field(txt_FE1, pressureOnly, nullptr);
    field(txt_FE2, pressureOnly, nullptr);
    field(txt_Fc, slabOnly, nullptr);
    field(txt_t1x, slabOnly, [this] { MoveTo(txt_t1y); });
    field(txt_t1y, slabOnly, [this] { MoveTo(cmd2); });
    field(txt_Nx, unsavedOnly, [this] { MoveTo(txt_Ny); });
    field(txt_Ny, unsavedOnly, nullptr);

    // Enter moving on to a command is left to the box; moving on to a box or a list is taken.
    onKey("txt_FE1_KeyPress", [this](int& k) {
        if (txt_FE2.Enabled())
            enterFrom(k, txt_FE2, true);
        else
            enterFrom(k, cmd1, false);
    });
    onKey("txt_FE2_KeyPress", [this](int& k) { enterFrom(k, cmd1, false); });
    onKey("txt_Fc_KeyPress", [this](int& k) { enterFrom(k, cbo_S, false); });
    // Any key in the last design count makes the footing ready to be saved.
    onKey("txt_Ny_KeyPress", [this](int& k) {
        slots.cmd_H.setEnabled(true);
        enterFrom(k, slots.cmd_H, true);
    });
}

void Form16::cmd2_KeyPress(int& key) {
    if (key != 13) return;
    key = 0;
    MoveTo(txt_Nx);
}

void Form16::cbo_S_KeyPress(int& key) {
    if (key != 13) return;
    key = 0;
    MoveTo(cbo1x);
}

void Form16::cbo1x_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == 13) MoveTo(cbo1y);
}

void Form16::cbo1y_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == 13) MoveTo(txt_t1x);
}

void Form16::cbo1x_Click() { Hyouji_4(); }
void Form16::cbo1y_Click() { Hyouji_4(); }

// ---- the short-term choice ----

std::vector<TextBox*> Form16::shortTermFields() { return {&txt_N12, &txt_M2x, &txt_M2y, &txt_FE2}; }
std::vector<Label*> Form16::shortTermCaptions() {
    return {&lbl_N13, &lbl_N14, &lbl_M13, &lbl_M14, &lbl_M23, &lbl_M24, &lbl_FE23, &lbl_FE24};
}

void Form16::opt1_Click() {
    for (TextBox* b : shortTermFields()) b->setEnabled(true);
    for (Label* l : shortTermCaptions()) l->setEnabled(true);
    Hyouji_3();
    Hyouji_4();
}

void Form16::opt2_Click() {
    for (TextBox* b : shortTermFields()) b->setText("");
    for (TextBox* b : shortTermFields()) b->setEnabled(false);
    for (Label* l : shortTermCaptions()) l->setEnabled(false);
    Hyouji_3();
    Hyouji_4();
}

// ---- reading the window ----

void Form16::Hensuu_1() {
    Vars_d1& v = vars();
    v.SectionNumber_d1 = txt_S.Text();
    v.FootingMark_d1 = txt_N.Text();
    v.FootingLengthX_d1 = Val(txt_Lx.Text());
    v.FootingLengthY_d1 = Val(txt_Ly.Text());
    v.ColumnWidthX_d1 = Val(txt_ax.Text());
    v.ColumnWidthY_d1 = Val(txt_ay.Text());
    v.ColumnOffsetX_d1 = Val(txt_cx.Text());
    v.ColumnOffsetY_d1 = Val(txt_cy.Text());
    v.FootingDepth_d1 = Val(txt_D.Text());
    v.ColumnAxialLong_d1 = NumberToText(Val(txt_N11.Text()));
    v.ColumnAxialShort_d1 = Val(txt_N12.Text());
    v.FloorLoadWorking_d1 = txt_N21.Text();
    v.FloorLoad_d1 = Val(txt_N22.Text());
    v.FootingWeightWorking_d1 = txt_N31.Text();
    v.FootingWeight_d1 = Val(txt_N32.Text());
    v.MomentXLong_d1 = Val(txt_M1x.Text());
    v.MomentXShort_d1 = Val(txt_M2x.Text());
    v.MomentYLong_d1 = Val(txt_M1y.Text());
    v.MomentYShort_d1 = Val(txt_M2y.Text());
    v.AllowBearingLong_d1 = Val(txt_FE1.Text());
    v.AllowBearingShort_d1 = Val(txt_FE2.Text());
}

void Form16::Hensuu_2() {
    Vars_d1& v = vars();
    v.ConcreteStrength_d1 = Val(txt_Fc.Text());
    v.CoverX_d1 = Val(txt_t1x.Text());
    v.CoverY_d1 = Val(txt_t1y.Text());
}

void Form16::Hensuu_3() {
    Vars_d1& v = vars();
    v.DesignBarCountX_d1 = Val(txt_Nx.Text());
    v.DesignBarCountY_d1 = Val(txt_Ny.Text());
}

// ---- calculating ----

Control& Form16::fieldOf(FootingInput input) {
    switch (input) {
    case FootingInput::Lx: return txt_Lx;
    case FootingInput::Ly: return txt_Ly;
    case FootingInput::ax: return txt_ax;
    case FootingInput::ay: return txt_ay;
    case FootingInput::cx: return txt_cx;
    case FootingInput::cy: return txt_cy;
    case FootingInput::D: return txt_D;
    case FootingInput::N1Long: return txt_N11;
    case FootingInput::N1Short: return txt_N12;
    case FootingInput::N2: return txt_N22;
    case FootingInput::N3: return txt_N32;
    case FootingInput::MxLong: return txt_M1x;
    case FootingInput::MxShort: return txt_M2x;
    case FootingInput::MyLong: return txt_M1y;
    case FootingInput::MyShort: return txt_M2y;
    case FootingInput::feLong: return txt_FE1;
    case FootingInput::feShort: return txt_FE2;
    case FootingInput::Fc: return txt_Fc;
    case FootingInput::CoverX: return txt_t1x;
    case FootingInput::CoverY: return txt_t1y;
    case FootingInput::DesignCountX: return txt_Nx;
    case FootingInput::DesignCountY: return txt_Ny;
    case FootingInput::Grade: return cbo_S;
    case FootingInput::BarX: return cbo1x;
    case FootingInput::BarY: return cbo1y;
    case FootingInput::None: break;
    }
    return txt_Lx;
}

// A footing is either checked with or without its short term; with neither chosen it is no footing yet.
std::optional<Refusal> Form16::shortTermChosen() {
    if (opt1.Value() || opt2.Value()) return std::nullopt;
    return Refusal{"短期の計算の有無を選択してください。", &opt1};
}

footing::ContactPressureInput Form16::pressureInput() const {
    const Vars_d1& v = vars();
    auto in = FootingInputFrom<footing::ContactPressureInput>(v, opt1.Value());
    in.N3 = v.FootingWeight_d1;
    in.feLong = v.AllowBearingLong_d1;
    in.feShort = v.AllowBearingShort_d1;
    return in;
}

// The bars and the grade are the window's own choices, looked up afresh (never what another check or a
// sheet left in the shared tables); the covers are the window's.
footing::FootingSlabInput Form16::slabInput() const {
    const Vars_d1& v = vars();
    const footing::FootingMaterials mat =
        footing::MaterialsFor(cbo_S.ListIndex(), cbo1x.ListIndex(), v.CoverX_d1, cbo1y.ListIndex(), v.CoverY_d1);
    auto in = FootingInputFrom<footing::FootingSlabInput>(v, opt1.Value());
    in.D = v.FootingDepth_d1;
    in.Fc = v.ConcreteStrength_d1;
    in.barX = footing::BarInputFor(cbo1x.ListIndex(), v.CoverX_d1);
    in.barY = footing::BarInputFor(cbo1y.ListIndex(), v.CoverY_d1);
    in.ftLong = mat.steelAllowLong;
    in.ftShort = mat.steelAllowShort;
    return in;
}

std::optional<Refusal> Form16::Keisan_1() {
    if (auto r = shortTermChosen()) return r;
    const footing::ContactPressureResult r = footing::ComputeContactPressure(pressureInput());
    StoreContactPressure(results(), 1, r);
    if (!r.ok()) return Refusal{footing::FaultMessage(r.fault), &fieldOf(r.fault.input)};
    vars().WindowPressure_d1 = r;
    return std::nullopt;
}

void Form16::Sendan() { FillFootingConcreteShearAllow(app().state, 1, vars().ConcreteStrength_d1); }

std::optional<Refusal> Form16::Keisan_2() {
    if (auto r = shortTermChosen()) return r;
    Vars_d1& v = vars();
    // The shell's tables read this window's lists, with the window's covers.
    app().state.TargetObject = TargetRef{this, nullptr};
    v.CurrentSlot_d1 = 1;
    MDIForm1& m = app().mdiForm1();
    m.Tekkin_d1(v.CoverX_d1, v.CoverY_d1);
    m.Ouryokudo_d1();
    const footing::FootingSlabResult r = footing::ComputeFootingSlab(slabInput());
    StoreFootingSlab(results(), app().state, 1, r);
    if (!r.ok()) return Refusal{footing::FaultMessage(r.fault), &fieldOf(r.fault.input)};
    v.WindowSlab_d1 = r;
    return std::nullopt;
}

// ---- showing ----

std::vector<Label*> Form16::pressureRow(bool y) {
    if (y) return {&lbl11, &lbl12, &lbl13, &lbl14, &lbl15, &lbl16, &lbl17, &lbl18, &lbl19, &lbl20};
    return {&lbl1, &lbl2, &lbl3, &lbl4, &lbl5, &lbl6, &lbl7, &lbl8, &lbl9, &lbl10};
}

void Form16::GamenHyouji_1() {
    Vars_d1& v = vars();
    const footing::ContactPressureResult& r = v.WindowPressure_d1;
    if (!r.ok()) return;
    for (bool y : {false, true}) {
        const footing::GoverningPressure& g = r.governing(y ? Direction::Y : Direction::X);
        const std::vector<Label*> row = pressureRow(y);
        row[2]->setCaption(Format(g.sigma, "0.00"));
        row[6]->setCaption(Format(g.fe, "0.0#"));
        row[9]->setCaption(TermCaption(g.term));
        for (Label* l : row) l->setForeColor(g.ok ? kBlack : NgColour);
        row[4]->setCaption(g.ok ? "＜" : "＞");
        row[8]->setCaption(g.ok ? "∴O.K" : "∴NG");
    }
    v.WindowPressureShown_d1 = true;
}

void Form16::GamenHyouji_2() {
    Vars_d1& v = vars();
    const footing::FootingSlabResult& r = v.WindowSlab_d1;
    if (!r.ok()) return;
    const footing::GoverningCount x = footing::GoverningBarCount(r.x, r.shortTerm);
    const footing::GoverningCount y = footing::GoverningBarCount(r.y, r.shortTerm);
    lbl_NNx.setCaption(Format(x.n, "0.0"));
    lbl21.setCaption(TermCaption(x.term));
    lbl_NNy.setCaption(Format(y.n, "0.0"));
    lbl22.setCaption(TermCaption(y.term));
    // The save compares the design counts with these, not with the rounded captions.
    v.CalculatedBarCountX_d1[1] = x.n;
    v.CalculatedBarCountY_d1[1] = y.n;
    v.WindowSlabShown_d1 = true;
}

// ---- window state ----

void Form16::Hyouji_1() { slots.Hyouji_1(); }
void Form16::Hyouji_2() { slots.Hyouji_2(); }

void Form16::clearPressureResults() {
    for (bool y : {false, true}) {
        const std::vector<Label*> row = pressureRow(y);
        for (int i : {2, 4, 6, 8, 9}) row[i]->setCaption("");
        for (Label* l : row) l->setForeColor(kBlack);
    }
    vars().WindowPressureShown_d1 = false;
}

void Form16::clearSlabResults() {
    for (Label* l : {&lbl_NNx, &lbl_NNy, &lbl21, &lbl22}) l->setCaption("");
    Vars_d1& v = vars();
    v.WindowSlabShown_d1 = false;
    v.CalculatedBarCountX_d1[1] = 0;
    v.CalculatedBarCountY_d1[1] = 0;
}

void Form16::Hyouji_3() {
    clearPressureResults();
    slots.MarkUnsaved();
}

void Form16::Hyouji_4() {
    txt_Nx.setText("");
    txt_Ny.setText("");
    clearSlabResults();
    slots.MarkUnsaved();
}

// ---- the two commands ----

void Form16::refuse(const Refusal& r) {
    ErrorBox(app(), r.message);
    if (r.field) FocusForCorrection(*r.field);
}

std::optional<Refusal> Form16::pressureChecks() {
    auto empty = [](const TextBox& b) { return b.Text().empty(); };
    auto missing = [&](TextBox& b, const char* message) -> std::optional<Refusal> {
        if (empty(b) && b.Enabled()) return Refusal{message, &b};
        return std::nullopt;
    };
    if (empty(txt_S)) return Refusal{"§番号を入力してください。", &txt_S};
    if (empty(txt_N)) return Refusal{"基礎の記号を入力してください。", &txt_N};
    if (auto r = shortTermChosen()) return r;
    for (TextBox* b : {&txt_Lx, &txt_Ly, &txt_ax, &txt_ay, &txt_cx, &txt_cy, &txt_D})
        if (empty(*b)) return Refusal{"寸法を入力してください。", b};
    if (empty(txt_N11)) return Refusal{"柱の長期軸力を入力してください。", &txt_N11};
    if (auto r = missing(txt_N12, "柱の短期軸力を入力してください。")) return r;
    if (empty(txt_N22)) return Refusal{"１Ｆ床荷重の合計を入力してください。", &txt_N22};
    if (empty(txt_N32)) return Refusal{"基礎自重の合計を入力してください。", &txt_N32};
    if (empty(txt_M1x)) return Refusal{"長期曲げモーメントを入力してください。", &txt_M1x};
    if (auto r = missing(txt_M2x, "短期曲げモーメントを入力してください。")) return r;
    if (empty(txt_FE1)) return Refusal{"長期許容地耐力度を入力してください。", &txt_FE1};
    if (auto r = missing(txt_FE2, "短期許容地耐力度を入力してください。")) return r;
    return std::nullopt;
}

void Form16::cmd1_Click() {
    Hensuu_1();
    if (auto r = pressureChecks()) {
        refuse(*r);
        return;
    }
    if (auto r = Keisan_1()) {
        // A footing that cannot be computed shows no result at all; the value refused comes back
        // selected whole (the missing choice only takes the focus).
        Hyouji_3();
        Refuse(app(), *r);
        return;
    }
    GamenHyouji_1();
    slots.cmd_H.setEnabled(true);
    // The column marks the check as soon as a footing is calculated, before anything is saved.
    slots.Hyouji_2();
}

std::optional<Refusal> Form16::slabChecks() {
    if (txt_Fc.Text().empty()) return Refusal{"コンクリートの設計基準強度を入力してください。", &txt_Fc};
    // A list with no entry chosen counts as empty.
    if (cbo_S.ListIndex() < 0) return Refusal{"鉄筋の種類を選択してください。", &cbo_S};
    if (cbo1x.ListIndex() < 0) return Refusal{"鉄筋の径を選択してください。", &cbo1x};
    if (cbo1y.ListIndex() < 0) return Refusal{"鉄筋の径を選択してください。", &cbo1y};
    if (txt_t1x.Text().empty()) return Refusal{"鉄筋のかぶり厚を入力してください。", &txt_t1x};
    if (txt_t1y.Text().empty()) return Refusal{"鉄筋のかぶり厚を入力してください。", &txt_t1y};
    return shortTermChosen();
}

void Form16::cmd2_Click() {
    Hensuu_2();
    if (auto r = slabChecks()) {
        refuse(*r);
        return;
    }
    // The bars are found for the footing whose contact pressure is on show, and only while the boxes
    // still give that pressure.
    if (!slots.ResultsBelongToInputs(1)) return;
    Sendan();
    if (auto r = Keisan_2()) {
        Hyouji_4();
        Refuse(app(), *r);
        return;
    }
    GamenHyouji_2();
}

// The select's recalculation of a restored footing: a stored footing that cannot be computed shows no
// result rather than one it does not have.
void Form16::recalculate() {
    Hensuu_1();
    Hensuu_2();
    Hensuu_3();
    const bool pressure = !Keisan_1();
    Sendan();
    const bool slab = !Keisan_2();
    if (pressure)
        GamenHyouji_1();
    else
        clearPressureResults();
    if (slab)
        GamenHyouji_2();
    else
        clearSlabResults();
}

// The two commands again, from the window as it stands and without a word: false where the footing
// gives no result.
bool Form16::pressureAgain() {
    Hensuu_1();
    if (Keisan_1()) return false;
    GamenHyouji_1();
    return true;
}

bool Form16::slabAgain() {
    Hensuu_2();
    if (slabChecks()) return false;
    Sendan();
    if (Keisan_2()) return false;
    GamenHyouji_2();
    return true;
}

// Whether the footing restored into the window holds a value its commands would refuse as typed, by its
// values: a box left empty is judged as stored and hides no refusal of another; no message, no focus.
bool Form16::refusesStoredValues() {
    Hensuu_1();
    Hensuu_2();
    Hensuu_3();
    // Neither short-term option: no footing the check can take.
    if (shortTermChosen()) return true;
    auto empty = [this](FootingInput input) {
        if (input == FootingInput::None) return false;
        Control& c = fieldOf(input);
        for (ComboBox* list : {&cbo_S, &cbo1x, &cbo1y})
            if (&c == list) return list->ListIndex() < 0;
        return static_cast<TextBox&>(c).Text().empty();
    };
    if (footing::StoredValueFault(pressureInput(), slabInput(), empty)) return true;
    const Vars_d1& v = vars();
    // The sheet computes with the bar areas and the allowable stresses stored beside the choices, the
    // window with those its lists give: where one is empty or another, the two would judge different
    // footings. (A list with no entry chosen leaves the footing no result to judge in the first place.)
    if (!empty(FootingInput::Grade) && !empty(FootingInput::BarX) && !empty(FootingInput::BarY)) {
        const RecordTable& t = v.RecordTable_d1;
        const int k = v.CurrentSlot_d1;
        const footing::FootingMaterials m =
            footing::MaterialsFor(cbo_S.ListIndex(), cbo1x.ListIndex(), v.CoverX_d1, cbo1y.ListIndex(), v.CoverY_d1);
        for (const auto& [field, value] : {std::pair{48, m.barAreaX}, std::pair{49, m.barAreaY}, std::pair{54, m.steelAllowLong},
                                           std::pair{55, m.steelAllowShort}})
            if (!StoredNumberAgrees(t.at(field, k), value)) return true;
    }
    for (Direction d : {Direction::X, Direction::Y}) {
        const FootingInput box = d == Direction::X ? FootingInput::DesignCountX : FootingInput::DesignCountY;
        const double count = d == Direction::X ? v.DesignBarCountX_d1 : v.DesignBarCountY_d1;
        if (!empty(box) && footing::DesignCountFault(d, count)) return true;
    }
    // A design count below the count the footing needs (unrounded, as the save compares them; one that
    // prints as 0 counts as 0, sound only where the footing needs no bar, and so does an empty count: a
    // stored 0 restores as an empty box). Where the footing gives no count, a count that prints as 0 is no
    // count of bars.
    const footing::FootingSlabResult r = footing::ComputeFootingSlab(slabInput());
    for (Direction d : {Direction::X, Direction::Y}) {
        const FootingInput box = d == Direction::X ? FootingInput::DesignCountX : FootingInput::DesignCountY;
        const double count = d == Direction::X ? v.DesignBarCountX_d1 : v.DesignBarCountY_d1;
        if (!r.ok()) {
            if (!empty(box) && FaultOf(count, kDesignCountRule) != NumberFault::None) return true;
            continue;
        }
        const footing::GoverningCount need = footing::GoverningBarCount(r.at(d), r.shortTerm);
        if (!footing::DesignCountSuffices(count, need.n)) return true;
    }
    return false;
}

// ---- storage ----

bool Form16::SaveChecks() {
    Hensuu_1();
    Hensuu_2();
    Hensuu_3();
    Vars_d1& v = vars();
    auto fail = [this](const std::string& message, Control& focus) { return RefuseInput(app(), message, focus); };
    // Only results of the window's own calculation count; captions restored without one do not.
    if (lbl20.Caption().empty() || !v.WindowPressureShown_d1) return fail("接地圧の検討をしてください。", cmd1);
    if (lbl_NNy.Caption().empty() || lbl_NNx.Caption().empty() || !v.WindowSlabShown_d1)
        return fail("配筋の計算をしてください。", cmd2);
    if (txt_Nx.Text().empty()) return fail("鉄筋の本数を入力してください。", txt_Nx);
    if (txt_Ny.Text().empty()) return fail("鉄筋の本数を入力してください。", txt_Ny);
    auto refuseFault = [this](const footing::FootingFault& f) {
        Refuse(app(), Refusal{footing::FaultMessage(f), &fieldOf(f.input)});
        return false;
    };
    for (Direction d : {Direction::X, Direction::Y}) {
        const double count = d == Direction::X ? v.DesignBarCountX_d1 : v.DesignBarCountY_d1;
        if (const footing::FootingFault f = footing::DesignCountFault(d, count)) return refuseFault(f);
    }
    // What is stored must pass both commands again: a box emptied or typed over since the calculation
    // (reached by Tab or Enter, or set without keys, which withdraws nothing) is refused as the command
    // refuses it, with its message and focus, whether or not it changes the results on show.
    auto refuseBox = [this](const Refusal& r) {
        refuse(r);
        return false;
    };
    if (auto r = pressureChecks()) return refuseBox(*r);
    if (const footing::FootingFault f = footing::ComputeContactPressure(pressureInput()).fault) return refuseFault(f);
    if (auto r = slabChecks()) return refuseBox(*r);
    if (const footing::FootingFault f = footing::ComputeFootingSlab(slabInput()).fault) return refuseFault(f);
    // And it must give the results shown; the design counts are then compared with its own bar counts.
    if (!slots.ResultsBelongToInputs()) return false;
    if (!footing::DesignCountSuffices(v.DesignBarCountX_d1, v.CalculatedBarCountX_d1[1]))
        return fail("鉄筋の本数を計算値よりも大きくしてください。", txt_Nx);
    if (!footing::DesignCountSuffices(v.DesignBarCountY_d1, v.CalculatedBarCountY_d1[1]))
        return fail("鉄筋の本数を計算値よりも大きくしてください。", txt_Ny);
    const std::pair<TextBox*, const char*> texts[] = {
        {&txt_S, "§番号"}, {&txt_N, "基礎の記号"}, {&txt_N21, "１Ｆ床荷重"}, {&txt_N31, "基礎自重"}};
    for (auto [box, caption] : texts)
        if (!StorableText(box->Text()) || HoldsUnreadText(box->Text(), v.RecordTable_d1)) return fail(std::string(caption) + "に使えない文字が含まれています。", *box);
    return true;
}

std::vector<Value> Form16::StoreRow() {
    const Vars_d1& v = vars();
    IsolatedFootingRecord r;
    r.SectionNumber = v.SectionNumber_d1;
    r.FootingMark = v.FootingMark_d1;
    r.ShortTermOn = opt1.Value();
    r.ShortTermOff = opt2.Value();
    r.FootingLengthX = v.FootingLengthX_d1;
    r.FootingLengthY = v.FootingLengthY_d1;
    r.ColumnWidthX = v.ColumnWidthX_d1;
    r.ColumnWidthY = v.ColumnWidthY_d1;
    r.ColumnOffsetX = v.ColumnOffsetX_d1;
    r.ColumnOffsetY = v.ColumnOffsetY_d1;
    r.FootingDepth = v.FootingDepth_d1;
    r.ColumnAxialLong = v.ColumnAxialLong_d1;
    r.ColumnAxialShort = v.ColumnAxialShort_d1;
    r.FloorLoadWorking = v.FloorLoadWorking_d1;
    r.FloorLoad = v.FloorLoad_d1;
    r.FootingWeightWorking = v.FootingWeightWorking_d1;
    r.FootingWeight = v.FootingWeight_d1;
    r.MomentXLong = v.MomentXLong_d1;
    r.MomentXShort = v.MomentXShort_d1;
    r.MomentYLong = v.MomentYLong_d1;
    r.MomentYShort = v.MomentYShort_d1;
    r.AllowBearingLong = v.AllowBearingLong_d1;
    r.AllowBearingShort = v.AllowBearingShort_d1;
    r.PressureX = lbl3.Caption();
    r.RelationX = lbl5.Caption();
    r.BearingX = lbl7.Caption();
    r.VerdictX = lbl9.Caption();
    r.TermX = lbl10.Caption();
    r.PressureY = lbl13.Caption();
    r.RelationY = lbl15.Caption();
    r.BearingY = lbl17.Caption();
    r.VerdictY = lbl19.Caption();
    r.TermY = lbl20.Caption();
    r.ConcreteStrength = v.ConcreteStrength_d1;
    r.SteelGrade = cbo_S.ListIndex();
    r.BarSizeX = cbo1x.ListIndex();
    r.BarSizeY = cbo1y.ListIndex();
    r.CoverX = v.CoverX_d1;
    r.CoverY = v.CoverY_d1;
    r.CalculatedCountX = lbl_NNx.Caption();
    r.CalculatedCountY = lbl_NNy.Caption();
    r.DesignBarCountX = v.DesignBarCountX_d1;
    r.DesignBarCountY = v.DesignBarCountY_d1;
    r.CountTermX = lbl21.Caption();
    r.CountTermY = lbl22.Caption();
    // The bars and stresses of the footing's own choices, whatever another check or a sheet left in
    // the shared tables.
    r.setMaterials(footing::MaterialsFor(r.SteelGrade, r.BarSizeX, r.CoverX, r.BarSizeY, r.CoverY));
    vars().CheckDataFileName_d1 = app().state.ProjectTitle + kSuffix;
    return ToRow(r);
}

bool Form16::Kakunou() { return slots.Kakunou(); }

void Form16::Yomitori(LineFile& file1) { slots.Yomitori(file1); }

void Form16::Opn_Dokuritu_d1(LineFile& file1) { slots.Opn(file1); }

void Form16::Sav_Dokuritu_d1(std::vector<std::string>& lines) { slots.Sav(lines); }

void Form16::Hiraku() {
    Vars_d1& v = vars();
    const int k = v.CurrentSlot_d1;
    if (k < 1 || k > 6) return;
    v.CheckDataFileName_d1 = app().state.ProjectTitle + kSuffix;
    const RecordTable& t = v.RecordTable_d1;
    auto cell = [&](int f) -> const Value& { return t.at(f, k); };
    auto text = [&](int f) { return cell(f).toText(); };
    // A number that does not read is unknown: its box stays empty, as one never stored.
    auto num = [&](int f) { return StoredNumberReads(cell(f)) ? cell(f).toNumber() : 0.0; };

    // The choices first: their handlers withdraw results, which the steps after them put back.
    v.SectionNumber_d1 = text(1);
    v.FootingMark_d1 = text(2);
    opt1.setValue(cell(3).toBool());
    opt2.setValue(cell(4).toBool());
    v.FootingLengthX_d1 = num(5);
    v.FootingLengthY_d1 = num(6);
    v.ColumnWidthX_d1 = num(7);
    v.ColumnWidthY_d1 = num(8);
    v.ColumnOffsetX_d1 = num(9);
    v.ColumnOffsetY_d1 = num(10);
    v.FootingDepth_d1 = num(11);
    v.ColumnAxialLong_d1 = StoredNumberReads(cell(12)) ? text(12) : std::string();
    v.ColumnAxialShort_d1 = num(13);
    v.FloorLoadWorking_d1 = text(14);
    v.FloorLoad_d1 = num(15);
    v.FootingWeightWorking_d1 = text(16);
    v.FootingWeight_d1 = num(17);
    v.MomentXLong_d1 = num(18);
    v.MomentXShort_d1 = num(19);
    v.MomentYLong_d1 = num(20);
    v.MomentYShort_d1 = num(21);
    v.AllowBearingLong_d1 = num(22);
    v.AllowBearingShort_d1 = num(23);
    Label* shown[] = {&lbl3, &lbl5, &lbl7, &lbl9, &lbl10, &lbl13, &lbl15, &lbl17, &lbl19, &lbl20};
    for (int i = 0; i < 10; ++i) shown[i]->setCaption(text(24 + i));
    v.ConcreteStrength_d1 = num(34);
    // A row that came through damaged without a list's position chooses no entry: the file never held one.
    const bool damaged = t.asRead(k) != nullptr;
    auto lost = [&](int f) { return StoredListIndex(cell(f), damaged) < 0; };
    cbo_S.setListIndex(lost(35) ? -1 : ListPosition(cell(35)));
    // A bar of no list, or named otherwise than its position, leaves its list with no entry chosen.
    const std::vector<Value> row = t.row(k);
    cbo1x.setListIndex(lost(36) ? -1 : StoredBarPosition(row, Direction::X));
    cbo1y.setListIndex(lost(37) ? -1 : StoredBarPosition(row, Direction::Y));
    v.CoverX_d1 = num(38);
    v.CoverY_d1 = num(39);
    lbl_NNx.setCaption(text(40));
    lbl_NNy.setCaption(text(41));
    v.DesignBarCountX_d1 = num(42);
    v.DesignBarCountY_d1 = num(43);
    lbl21.setCaption(text(44));
    lbl22.setCaption(text(45));

    SharedState& s = app().state;
    const int e = s.FoundationKind;
    if (IsTableElement(e)) {
        s.FootingBarNameX[e] = text(46);
        s.FootingBarNameY[e] = text(47);
        s.FootingBarAreaX[e] = num(48);
        s.FootingBarAreaY[e] = num(49);
        s.FootingBarPerimeterX[e] = num(50);
        s.FootingBarPerimeterY[e] = num(51);
        s.FootingBarDtX[e] = num(52);
        s.FootingBarDtY[e] = num(53);
        s.SteelAllowLong[e] = num(54);
        s.SteelAllowShort[e] = num(55);
        s.ShearBarAllowLong[e] = num(56);
        s.ShearBarAllowShort[e] = num(57);
    }

    // The boxes, in the window's order; texts as stored, numbers as their plain text.
    txt_S.setText(v.SectionNumber_d1);
    txt_N.setText(v.FootingMark_d1);
    const std::pair<TextBox*, int> numbers[] = {{&txt_Lx, 5}, {&txt_Ly, 6}, {&txt_ax, 7}, {&txt_ay, 8}, {&txt_cx, 9},
                                                {&txt_cy, 10}, {&txt_D, 11}};
    for (auto [box, f] : numbers) box->setText(BoxText(cell(f), true));
    txt_N11.setText(v.ColumnAxialLong_d1);
    txt_N12.setText(BoxText(cell(13), true));
    txt_N21.setText(v.FloorLoadWorking_d1);
    txt_N22.setText(BoxText(cell(15), true));
    txt_N31.setText(v.FootingWeightWorking_d1);
    txt_N32.setText(BoxText(cell(17), true));
    // A moment of 0 is shown: it was typed.
    txt_M1x.setText(BoxText(cell(18), false));
    txt_M2x.setText(BoxText(cell(19), false));
    txt_M1y.setText(BoxText(cell(20), false));
    txt_M2y.setText(BoxText(cell(21), false));
    txt_FE1.setText(BoxText(cell(22), true));
    txt_FE2.setText(BoxText(cell(23), true));
    txt_Fc.setText(BoxText(cell(34), true));
    txt_t1x.setText(BoxText(cell(38), true));
    txt_t1y.setText(BoxText(cell(39), true));
    txt_Nx.setText(BoxText(cell(42), true));
    txt_Ny.setText(BoxText(cell(43), true));
}

void Form16::Syoukyo() {
    txt_S.setText("");
    txt_N.setText("");
    opt1.setValue(false);
    opt2.setValue(false);
    for (TextBox* b : {&txt_Lx, &txt_Ly, &txt_ax, &txt_ay, &txt_cx, &txt_cy, &txt_D, &txt_N11, &txt_N12, &txt_N21, &txt_N22,
                       &txt_N31, &txt_N32, &txt_M1x, &txt_M2x, &txt_M1y, &txt_M2y, &txt_FE1, &txt_FE2})
        b->setText("");
    for (Label* l : {&lbl3, &lbl5, &lbl7, &lbl9, &lbl10, &lbl13, &lbl15, &lbl17, &lbl19, &lbl20}) l->setCaption("");
    vars().WindowPressureShown_d1 = false;
    for (TextBox* b : {&txt_Fc, &txt_t1x, &txt_t1y, &txt_Nx, &txt_Ny}) b->setText("");
    lbl21.setCaption("");
    lbl22.setCaption("");
    cbo_S.setListIndex(0);
    cbo1x.setListIndex(2);
    cbo1y.setListIndex(2);
}

}  // namespace mv
