#include "checks/strip/Form11.h"

#include <cmath>

#include "checks/strip/vars_n.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/judgement.h"
#include "shared/reinforcement.h"
#include "shared/stored_agreement.h"
#include "shared/stress_tables.h"
#include "shell/MDIForm1.h"

namespace mv {

using strip::FootingSlabFault;

namespace {

constexpr const char* kSuffix = "_Nuno_n2.text";

// The element of the shared bar and stress tables the window's routines write.
size_t FoundationElement(const App& app) {
    const int k = app.state.FoundationKind;
    return static_cast<size_t>(IsTableElement(k) ? k : 0);
}

// The fields of a stored slab that hold texts (the mark, the three formula texts, the spacing as shown,
// the bar name); every other field holds a number.
bool TextField(int field) { return field == 1 || field == 2 || field == 4 || field == 6 || field == 13 || field == 15; }

// A stored list position that names an entry of a list of `count` entries, or nothing chosen (-1, or a
// field left empty).
bool StoredListPositionFits(const Value& v, int count) {
    if (v.isEmpty()) return true;
    if (NumberTextUnread(v)) return false;
    const double x = v.toNumber();
    return x == std::floor(x) && x >= -1 && x < count;
}

// A numeric box shows a stored value as it reads, and nothing where it does not.
std::string BoxText(const Value& v) { return NumberTextUnread(v) ? std::string() : v.toText(); }

}  // namespace

Form11::Form11(App& app)
    : Form(app, "Form11", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_n2>().RecordTable_n2, app.state.vars<Vars_n2>().CurrentSlot_n2,
            SlotPanelSetup{6, kSuffix, "chk_n2", "基礎スラブ計算結果の保存"}) {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;

    const int green = Rgb(0, 128, 0), navy = Rgb(0, 0, 128);
    for (Label* l : {&Label1, &lbl_S, &Label2}) l->setForeColor(green);
    Label20.setForeColor(navy);
    Label14.setForeColor(navy);
    // The row captions end right before their boxes.
    for (Label* l : {&Label6, &lbl_A11, &lbl_W11, &lbl_W21, &Label7, &Label10, &Label12, &Label15, &Label17, &Label18})
        l->Alignment = 1;
    Label11.Alignment = Label4.Alignment = 2;
    lbl_r1.Alignment = 2;
    lbl_r1.BorderStyle = 1;
    lbl_r1.setBackColor(kWhite);
    cmd_K.setBackColor(Rgb(192, 255, 192));
    txt_N.imeMode = 3;
    for (TextBox* t : {&txt_A11, &txt_A12, &txt_W11, &txt_W12, &txt_W21, &txt_W22, &txt_Fc, &txt_Lx, &txt_D, &txt_T1, &txt_r1})
        t->imeMode = 1;

    // The slot panel in the right-hand column, under the sketch.
    slots.placeCommands({{{6960, 3720, 1095, 735}, {8040, 3720, 315, 735}, {8340, 3720, 315, 735},
                          {8640, 3720, 315, 735}, {6960, 6360, 915, 375}, {7860, 6360, 1095, 375}}});
    for (int k = 1; k <= 6; ++k) {
        const int y = 300 * (k - 1);
        decorations_.push_back(
            std::make_unique<Label>(this, "Label" + std::to_string(30 + k), 6960, 4560 + y, 75, 195, std::to_string(k)));
        slots.placeSlot(k, {7080, 4560 + y, 195, 255}, {7320, 4500 + y, 1635, 315});
    }

    // The sketch: the footing in section, its slab thickness D and the cantilever ａ from the wall's face.
    const struct {
        int x1, y1, x2, y2;
    } sketch[] = {
        {7440, 3180, 8760, 3180}, {7440, 2880, 7440, 3180}, {8760, 2880, 8760, 3180}, {7440, 2880, 8000, 2880},
        {8200, 2880, 8760, 2880}, {8000, 1560, 8000, 2880}, {8200, 1560, 8200, 2880},
        {7440, 2640, 8000, 2640}, {7440, 2580, 7440, 2700}, {8000, 2580, 8000, 2700},  // ａ
        {7320, 2880, 7320, 3180}, {7260, 2880, 7380, 2880}, {7260, 3180, 7380, 3180},  // D
    };
    int n = 0;
    for (const auto& l : sketch)
        decorations_.push_back(std::make_unique<LineControl>(this, "Line" + std::to_string(++n), l.x1, l.y1, l.x2, l.y2));

    // ---- handlers ----
    on("chk1_Click", [this] { chk1_Click(); });
    on("cbo_S_Click", [this] { cbo_Click(); });
    on("cbo1_Click", [this] { cbo_Click(); });
    onKey("cbo_S_KeyPress", [this](int& k) { cbo_S_KeyPress(k); });
    onKey("cbo1_KeyPress", [this](int& k) { cbo1_KeyPress(k); });
    on("cmd_K_Click", [this] { cmd_K_Click(); });
    on("cmd_I_Click", [this] { cmd_I_Click(); });
    on("cmd_P_Click", [this] { cmd_P_Click(); });
    on("cmd_P1_Click", [this] { cmd_P1_Click(); });

    // The field chain. A key in a box the calculation reads is an edit; the formula texts take no part
    // in the calculation, so only a click in them withdraws the result.
    auto field = [this](TextBox& box, std::function<void()> next, bool keysEdit, bool spacing = false) {
        FieldOptions o;
        o.invalidate = spacing ? std::function<void()>([this] { Hyouji_4(); }) : std::function<void()>([this] { Hyouji_3(); });
        o.next = std::move(next);
        o.everyKeyInvalidates = keysEdit;
        FieldBehaviour(box, o);
    };
    field(txt_N, [this] { MoveTo(txt_A11); }, true);
    field(txt_A11, [this] { MoveTo(txt_A12); }, false);
    field(txt_A12, [this] { MoveTo(chk1.Value() == 1 ? txt_W21 : txt_W11); }, true);
    field(txt_W11, [this] { MoveTo(txt_W12); }, false);
    field(txt_W12, [this] { MoveTo(txt_W21); }, true);
    field(txt_W21, [this] { MoveTo(txt_W22); }, false);
    field(txt_W22, [this] { MoveTo(txt_Fc); }, true);
    field(txt_Fc, [this] { MoveTo(cbo_S); }, true);
    field(txt_Lx, [this] { MoveTo(txt_D); }, true);
    field(txt_D, [this] { MoveTo(cbo1); }, true);
    field(txt_T1, [this] { MoveTo(cmd_K); }, true);
    // While the save is disabled the focus stays in the box.
    field(txt_r1, [this] { MoveTo(slots.cmd_H); }, true, true);

    // ---- the slots ----
    slots.saveChecks = [this] { return SaveChecks(); };
    // The save stores the bar and the grade of the window's own choices, whatever another check or a
    // sheet left in the shared tables.
    slots.refreshTables = [this] { RefreshTables(); };
    slots.elementMark = [this] { return v().FootingMark_n2; };
    // The spacing the window computed goes with what it shows: a trial withdrawn (a save refused) keeps it.
    keepWithShownState(shownSpacing_);
    slots.storeRow = [this] { return StoreRow(); };
    slots.Hiraku = [this] { Hiraku(); };
    slots.Syoukyo = [this] { Syoukyo(); };
    slots.Hensuu = [this] {
        Hensuu1();
        Hensuu2();
        RefreshTables();
    };
    // The stored bar name (field 15) must name a bar of the window's list, and every field that holds a
    // number must read as one.
    slots.rowMalformed = [](const std::vector<Value>& row) {
        for (int field = 1; field <= static_cast<int>(row.size()); ++field)
            if (!TextField(field) && NumberTextUnread(RowField(row, field))) return true;
        return HoldsForeignBarName(row, SlabBarCatalogue(), {15});
    };
    // A stored slab holding a value 配筋の計算 refuses is shown as stored, with no spacing derived from it.
    slots.refusesStoredValues = [this] { return RefusesStoredValues(); };
    slots.clearDerived = [this] {
        lbl_r1.setCaption("");
        shownSpacing_.reset();
    };
    // A slab brought back into the window is recalculated before its slot is ticked, so a ticked slot
    // always shows the spacing of what it stores; an empty slot has nothing to calculate.
    slots.recalcWhen = SlotPanel::Recalc::BeforeTickAlways;
    slots.recalcOnSelect = [this] {
        const int k = v().CurrentSlot_n2;
        if (k < 1 || k > 6 || slots.opt_h(k).Caption().empty()) return;
        Hensuu1();
        Hensuu2();
        Keisan();
    };
    // The spacing a save stores is calculated again from the boxes, lists and averaging box as they stand.
    slots.resultStages = {{[this] {
                               Hensuu1();
                               return Keisan();
                           },
                           {13},
                           "配筋の計算をしてください。",
                           &cmd_K}};
}

Vars_n2& Form11::v() { return app().state.vars<Vars_n2>(); }

void Form11::Form_Load() {
    for (const BarCatalogueEntry& e : SlabBarCatalogue()) cbo1.AddItem(std::string(e.listItem));
    for (std::string_view g : SteelGradeListItems(GradeListKind::StripAndIsolated)) cbo_S.AddItem(std::string(g));
    cbo1.setListIndex(2);
    cbo_S.setListIndex(0);
}

// ---- window state ----

void Form11::Hyouji_1() { slots.Hyouji_1(); }
void Form11::Hyouji_2() { slots.Hyouji_2(); }

void Form11::Hyouji_3() {
    lbl_r1.setCaption("");
    txt_r1.setText("");
    shownSpacing_.reset();
    Hyouji_4();
}

void Form11::Hyouji_4() { slots.MarkUnsaved(); }

// ---- handlers of the inputs ----

void Form11::chk1_Click() {
    Control* const w1Row[] = {&txt_W11, &txt_W12, &lbl_W11, &lbl_W12, &lbl_W13, &lbl_W14, &lbl_W15};
    if (chk1.Value() == 1) {
        // The remaining load row carries the building's whole vertical load.
        txt_W11.setText("");
        txt_W12.setText("");
        v().LoadW1_n2 = 0;
        for (Control* c : w1Row) c->setVisible(false);
        lbl_W21.setCaption("建物荷重 W1＝");
        lbl_W24.setCaption("検討する基礎スラブにかかる建物の鉛直荷重");
    } else {
        for (Control* c : w1Row) c->setVisible(true);
        lbl_W21.setCaption("1F床荷重 W2＝");
        lbl_W14.setCaption("検討する基礎スラブにかかる柱の軸力を加算");
        lbl_W24.setCaption("固定荷重＋積載荷重");
    }
    Hyouji_3();
}

void Form11::cbo_Click() { Hyouji_3(); }

// Any key moves on; typing never changes the choice.
void Form11::cbo_S_KeyPress(int& key) {
    key = 0;
    MoveTo(txt_Lx);
    Hyouji_3();
}

void Form11::cbo1_KeyPress(int& key) {
    key = 0;
    MoveTo(txt_T1);
    Hyouji_3();
}

// ---- calculation ----

void Form11::Hensuu1() {
    Vars_n2& b = v();
    b.FootingMark_n2 = txt_N.Text();
    b.FootingAreaText_n2 = txt_A11.Text();
    b.FootingArea_n2 = Val(txt_A12.Text());
    b.LoadW1Text_n2 = txt_W11.Text();
    b.LoadW1_n2 = Val(txt_W12.Text());
    b.LoadW2Text_n2 = txt_W21.Text();
    b.LoadW2_n2 = Val(txt_W22.Text());
    app().state.ConcreteStrength = Val(txt_Fc.Text());
    b.SlabLength_n2 = Val(txt_Lx.Text());
    b.SlabThickness_n2 = Val(txt_D.Text());
    b.BarCover_n2 = Val(txt_T1.Text());
}

void Form11::Hensuu2() { v().DesignBarSpacing_n2 = Val(txt_r1.Text()); }

void Form11::RefreshTables() {
    app().state.TargetObject = TargetRef{this, nullptr};
    MDIForm1& m = app().mdiForm1();
    m.Tekkin_n1(v().BarCover_n2);
    m.Ouryokudo_n1();
}

strip::FootingSlabInput Form11::WindowInput() {
    RefreshTables();
    SharedState& s = app().state;
    const Vars_n2& b = v();
    const size_t k = FoundationElement(app());
    strip::FootingSlabInput in;
    in.W1 = b.LoadW1_n2;
    in.W2 = b.LoadW2_n2;
    in.A = b.FootingArea_n2;
    in.averaging = chk1.Value() == 1 ? 1 : 0;
    in.a = b.SlabLength_n2;
    in.D = b.SlabThickness_n2;
    // A list without a choice leaves the tables as they were: nothing of them may be computed with.
    const bool bar = cbo1.ListIndex() >= 0 && cbo1.ListIndex() < static_cast<int>(SlabBarCatalogue().size());
    const bool grade = cbo_S.ListIndex() >= 0 && cbo_S.ListIndex() < 3;
    in.dtMm = bar ? s.StripBarDt[k] : 0;
    in.Aw = bar ? s.StripBarArea[k] : 0;
    in.phi = bar ? s.StripBarPerimeter[k] : 0;
    in.ft = grade ? s.SteelAllowLong[k] : 0;
    in.Fc = s.ConcreteStrength;
    return in;
}

bool Form11::Keisan() {
    Vars_n2& b = v();
    // The selected slot is the slot being worked on; no stored row is written.
    if (const int k = slots.selected()) b.CurrentSlot_n2 = k;
    const strip::FootingSlabInput in = WindowInput();
    const strip::FootingSlabResult r = strip::ComputeFootingSlab(in);
    if (!r.ok()) {
        // A slab that cannot be computed shows no spacing rather than a stale or meaningless one.
        lbl_r1.setCaption("");
        shownSpacing_.reset();
        return false;
    }
    FillStripBondAllow(app().state, 1, in.Fc);
    b.SlabPressure_n2[1] = r.w;
    b.SlabMoment_n2[1] = r.M;
    b.SlabShear_n2[1] = r.Q;
    b.EffectiveDepth_n2[1] = r.d;
    b.LeverArm_n2[1] = r.j;
    b.RequiredSteelArea_n2[1] = r.at;
    b.RequiredBarCountMoment_n2[1] = r.nM;
    b.RequiredPerimeter_n2[1] = r.psi;
    b.RequiredBarCountBond_n2[1] = r.nB;
    b.RequiredBarCount_n2[1] = r.n;
    b.RequiredBarSpacing_n2[1] = r.s;
    lbl_r1.setCaption(SpacingCaption(r.s));
    shownSpacing_ = r.s;
    return true;
}

bool Form11::CheckInputs() {
    if (const std::optional<Refusal> r = InputRefusal()) return RefuseInput(app(), r->message, *r->field);
    return true;
}

std::optional<Refusal> Form11::InputRefusal() {
    auto fail = [](const char* message, Control& focus) { return std::optional<Refusal>(Refusal{message, &focus}); };
    const bool averaging = chk1.Value() == 1;
    if (txt_N.Text().empty()) return fail("基礎スラブの記号を入力してください。", txt_N);
    if (txt_A12.Text().empty()) return fail("基礎スラブの面積の合計を入力してください。", txt_A12);
    if (!averaging && txt_W12.Text().empty()) return fail("柱軸力の合計を入力してください。", txt_W12);
    if (!averaging && txt_W22.Text().empty()) return fail("１Ｆ床荷重の合計を入力してください。", txt_W22);
    if (averaging && txt_W22.Text().empty()) return fail("建物荷重の合計を入力してください。", txt_W22);
    if (txt_Fc.Text().empty()) return fail("コンクリートの設計基準強度を入力してください。", txt_Fc);
    if (txt_Lx.Text().empty()) return fail("長さを入力してください。", txt_Lx);
    if (txt_D.Text().empty()) return fail("スラブ厚を入力してください。", txt_D);
    if (txt_T1.Text().empty()) return fail("鉄筋のかぶり厚を入力してください。", txt_T1);
    // Lists with no entry chosen count as empty.
    if (cbo_S.ListIndex() < 0) return fail("使用する鉄筋の種類を選択してください。", cbo_S);
    if (cbo1.ListIndex() < 0) return fail("鉄筋の種類を選択してください。", cbo1);
    return std::nullopt;
}

std::string Form11::LoadCaption() {
    if (chk1.Value() == 1) return "建物荷重の合計";
    return &LoadBox() == &txt_W12 ? "柱軸力の合計" : "１Ｆ床荷重の合計";
}

TextBox& Form11::LoadBox() {
    if (chk1.Value() == 1) return txt_W22;
    return Val(txt_W22.Text()) > Val(txt_W12.Text()) ? txt_W22 : txt_W12;
}

bool Form11::ReadInputs() {
    if (const std::optional<Refusal> r = ValueRefusal()) {
        Refuse(app(), *r);
        return false;
    }
    return true;
}

std::optional<Refusal> Form11::ValueRefusal() {
    struct Box {
        TextBox* box;
        std::string caption;
    };
    std::vector<Box> boxes{{&txt_A12, "基礎スラブの面積の合計"}};
    if (chk1.Value() == 1) {
        boxes.push_back({&txt_W22, "建物荷重の合計"});
    } else {
        boxes.push_back({&txt_W12, "柱軸力の合計"});
        boxes.push_back({&txt_W22, "１Ｆ床荷重の合計"});
    }
    boxes.push_back({&txt_Fc, "コンクリートの設計基準強度"});
    boxes.push_back({&txt_Lx, "長さ"});
    boxes.push_back({&txt_D, "スラブ厚"});
    boxes.push_back({&txt_T1, "鉄筋のかぶり厚"});
    for (const Box& b : boxes) {
        double value = 0;
        if (auto refusal = ReadNumber(*b.box, b.caption, NumberRule{}, value)) return refusal;
    }
    return std::nullopt;
}

bool Form11::RefusesStoredValues() {
    Hensuu1();
    const bool averaging = chk1.Value() == 1;
    // The stored mode is 0 or 1; any other (a file edited by hand) forms no pressure.
    const RecordTable& t = v().RecordTable_n2;
    const int slot = v().CurrentSlot_n2;
    const Value& mode = t.at(8, slot);
    if (!mode.isEmpty() && WholeNumberOf(mode) != 0 && WholeNumberOf(mode) != 1) return true;
    // A grade or a bar stored at a position outside its list, or a bar name that another position names:
    // the window would compute with one bar and the sheet conclude with another.
    const auto bars = SlabBarCatalogue();
    const int gradeCount = static_cast<int>(SteelGradeListItems(GradeListKind::StripAndIsolated).size());
    if (!StoredListPositionFits(t.at(20, slot), gradeCount)) return true;
    if (!StoredListPositionFits(t.at(11, slot), static_cast<int>(bars.size()))) return true;
    const std::string barName = t.at(15, slot).toText();
    const int barPosition = WholeNumberOf(t.at(11, slot));
    if (!barName.empty() && barPosition >= 0 && bars[static_cast<size_t>(barPosition)].name != barName) return true;
    // The sheet computes with the bar's area, perimeter and dt and the allowable stress stored beside the
    // choices, the window with those its lists and cover give: where one is empty or another, the two
    // would judge different slabs.
    RefreshTables();
    const SharedState& s = app().state;
    const size_t k = FoundationElement(app());
    if (barPosition >= 0 && (!StoredNumberAgrees(t.at(16, slot), s.StripBarArea[k]) ||
                             !StoredNumberAgrees(t.at(17, slot), s.StripBarPerimeter[k]) ||
                             !StoredNumberAgrees(t.at(18, slot), s.StripBarDt[k])))
        return true;
    if (WholeNumberOf(t.at(20, slot)) >= 0 && !StoredNumberAgrees(t.at(21, slot), s.SteelAllowLong[k])) return true;
    // Each value that reads is held to its own rule, whatever the boxes beside it hold: a box left empty
    // is judged as stored, and it never hides a value refused beside it.
    auto reads = [](const TextBox& box) { return !box.Text().empty(); };
    auto value = [](const TextBox& box) { return Val(box.Text()); };
    std::vector<TextBox*> boxes{&txt_A12, &txt_W22, &txt_Fc, &txt_Lx, &txt_D, &txt_T1};
    if (!averaging) boxes.push_back(&txt_W12);
    for (TextBox* b : boxes)
        if (reads(*b) && FaultOf(value(*b), NumberRule{}) != NumberFault::None) return true;
    // The design spacing as the save takes it: a negative one, 0 or one that prints as 0 is no spacing.
    if (reads(txt_r1) && FaultOf(value(txt_r1), kPrintedWholeRule) != NumberFault::None) return true;
    // Divided by, or spanned: an area or a length that prints as 0, an Fc of 0, loads that print as 0.
    if (reads(txt_A12) && strip::PrintsAsNothing(value(txt_A12))) return true;
    if (reads(txt_Lx) && strip::PrintsAsNothing(value(txt_Lx) * 1e-2)) return true;
    if (reads(txt_Fc) && value(txt_Fc) == 0) return true;
    if (averaging ? reads(txt_W22) && strip::PrintsAsNothing(value(txt_W22))
                  : reads(txt_W12) && reads(txt_W22) && strip::PrintsAsNothing(value(txt_W12)) &&
                        strip::PrintsAsNothing(value(txt_W22)))
        return true;
    // The thickness and the cover together leave no effective depth.
    if (reads(txt_D) && reads(txt_T1) && cbo1.ListIndex() >= 0) {
        const StripBar bar = StripBarFor(cbo1.ListIndex(), value(txt_T1));
        if (bar.valid && !(EffectiveDepthCm(value(txt_D), bar.dt) > 0)) return true;
    }
    // What the values give together is known only where every box holds one: then the command's own
    // refusals decide.
    if (InputRefusal()) return false;
    if (ValueRefusal()) return true;
    const strip::FootingSlabResult r = strip::ComputeFootingSlab(WindowInput());
    if (!r.ok()) return true;
    // A design spacing wider than the slab needs (unrounded, as the save compares it).
    return reads(txt_r1) && !WithinAllowable(value(txt_r1), r.s);
}

void Form11::ReportFault(FootingSlabFault fault) {
    auto refuse = [this](const std::string& message, Control& focus) { Refuse(app(), Refusal{message, &focus}); };
    const std::string depth = "スラブ厚又は鉄筋のかぶり厚を見直してください。";
    switch (fault) {
    case FootingSlabFault::None:
    case FootingSlabFault::NoMode:
    case FootingSlabFault::NotUsable: return;  // the inputs were read and refused before
    // A value so small that a result runs away counts as none.
    case FootingSlabFault::ZeroArea:
    case FootingSlabFault::PressureTooLarge:
        return refuse(FaultMessage(NumberFault::Zero, "基礎スラブの面積の合計"), txt_A12);
    case FootingSlabFault::AreaTooLarge:
        return refuse(FaultMessage(NumberFault::TooLarge, "基礎スラブの面積の合計"), txt_A12);
    case FootingSlabFault::NoLoad: return refuse(FaultMessage(NumberFault::Zero, LoadCaption()), LoadBox());
    case FootingSlabFault::LoadTooLarge: return refuse(FaultMessage(NumberFault::TooLarge, LoadCaption()), LoadBox());
    case FootingSlabFault::ZeroLength: return refuse(FaultMessage(NumberFault::Zero, "長さ"), txt_Lx);
    case FootingSlabFault::MomentTooLarge: return refuse(FaultMessage(NumberFault::TooLarge, "長さ"), txt_Lx);
    case FootingSlabFault::ZeroStrength: return refuse(FaultMessage(NumberFault::Zero, "コンクリートの設計基準強度"), txt_Fc);
    case FootingSlabFault::NoEffectiveDepth: return refuse("有効せいが0以下になります。" + depth, txt_D);
    case FootingSlabFault::CoverTooDeep: return refuse("有効せいが0以下になります。" + depth, txt_T1);
    case FootingSlabFault::DepthTooSmall: return refuse("有効せいが小さすぎます。" + depth, txt_D);
    case FootingSlabFault::CoverLeavesTooLittle: return refuse("有効せいが小さすぎます。" + depth, txt_T1);
    case FootingSlabFault::SlabTooThick: return refuse(FaultMessage(NumberFault::TooLarge, "スラブ厚"), txt_D);
    case FootingSlabFault::ZeroSteelStress: return refuse("使用する鉄筋の種類を選択してください。", cbo_S);
    case FootingSlabFault::ZeroBar: return refuse("鉄筋の種類を選択してください。", cbo1);
    }
}

bool Form11::CheckAccepts(bool emptyResultOnFault) {
    Hensuu1();
    if (!CheckInputs()) return false;
    if (!ReadInputs()) return false;
    const strip::FootingSlabResult probe = strip::ComputeFootingSlab(WindowInput());
    if (!probe.ok()) {
        if (emptyResultOnFault) {
            lbl_r1.setCaption("");
            shownSpacing_.reset();
        }
        ReportFault(probe.fault);
        return false;
    }
    return true;
}

void Form11::cmd_K_Click() {
    if (!CheckAccepts(true)) return;
    Keisan();
    slots.cmd_H.setEnabled(true);
    MoveTo(txt_r1);
}

// ---- storage ----

bool Form11::SaveChecks() {
    Hensuu1();
    Hensuu2();
    auto fail = [this](const std::string& message, Control& focus) { return RefuseInput(app(), message, focus); };
    if (txt_r1.Text().empty()) return fail("鉄筋間隔を入力してください。", txt_r1);
    double r1 = 0;
    if (auto refusal = ReadNumber(txt_r1, "鉄筋間隔", kPrintedWholeRule, r1)) {
        Refuse(app(), *refusal);
        return false;
    }
    // Nothing is stored that 配筋の計算 would refuse as the window stands (a box emptied or a value set
    // after it, a value or a list brought back from the file), with its own words and focus.
    if (!CheckAccepts(false)) return false;
    // A slab is stored only as it was calculated: after an edit it must be calculated again.
    if (!shownSpacing_) return fail("配筋の計算をしてください。", cmd_K);
    // A text set without keys withdraws nothing: the spacing shown must still be the one the inputs
    // give, and the design spacing is compared with that one. Refused, the window is put back as it was,
    // the spacing kept beside it too.
    const std::optional<double> shown = shownSpacing_;
    if (!slots.ResultsBelongToInputs()) {
        shownSpacing_ = shown;
        return false;
    }
    // Against the unrounded spacing: the caption's whole millimetres always pass, anything above fails.
    if (!WithinAllowable(r1, *shownSpacing_)) return fail("鉄筋の間隔を計算値よりも小さくしてください。", txt_r1);
    if (txt_N.Text().empty()) return fail("基礎スラブの記号を入力してください。", txt_N);
    const std::pair<TextBox*, std::string> texts[] = {{&txt_N, "基礎スラブ記号"},
                                                      {&txt_A11, WithoutEquals(lbl_A11.Caption())},
                                                      {&txt_W11, WithoutEquals(lbl_W11.Caption())},
                                                      {&txt_W21, WithoutEquals(lbl_W21.Caption())}};
    for (const auto& [box, caption] : texts)
        if (!StorableText(box->Text()) || HoldsUnreadText(box->Text(), v().RecordTable_n2)) return fail(caption + "に使えない文字が含まれています。", *box);
    return true;
}

std::vector<Value> Form11::StoreRow() {
    Vars_n2& b = v();
    const SharedState& s = app().state;
    const size_t k = FoundationElement(app());
    b.CheckDataFileName_n2 = slots.dataFileName();
    return {
        Value::Text(b.FootingMark_n2),
        Value::Text(b.LoadW1Text_n2),
        Value::Num(b.LoadW1_n2),
        Value::Text(b.LoadW2Text_n2),
        Value::Num(b.LoadW2_n2),
        Value::Text(b.FootingAreaText_n2),
        Value::Num(b.FootingArea_n2),
        Value::Num(chk1.Value()),
        Value::Num(b.SlabLength_n2),
        Value::Num(b.SlabThickness_n2),
        Value::Num(cbo1.ListIndex()),
        Value::Num(b.BarCover_n2),
        Value::Text(lbl_r1.Caption()),
        Value::Num(b.DesignBarSpacing_n2),
        Value::Text(s.StripBarName[k]),
        Value::Num(s.StripBarArea[k]),
        Value::Num(s.StripBarPerimeter[k]),
        Value::Num(s.StripBarDt[k]),
        Value::Num(s.ConcreteStrength),
        Value::Num(cbo_S.ListIndex()),
        Value::Num(s.SteelAllowLong[k]),
        Value::Num(s.ShearBarAllowLong[k]),
    };
}

void Form11::Kakunou() { slots.Kakunou(); }

void Form11::Hiraku() {
    Vars_n2& b = v();
    SharedState& s = app().state;
    const int slot = b.CurrentSlot_n2;
    if (slot < 1 || slot > 6) return;
    b.CheckDataFileName_n2 = slots.dataFileName();
    const bool damaged = b.RecordTable_n2.asRead(slot) != nullptr;
    // A copy: the click handling of the box and the lists below must not see a row that changes under it.
    const std::vector<Value> row = b.RecordTable_n2.row(slot);
    auto f = [&row](int field) -> const Value& { return row[static_cast<size_t>(field - 1)]; };
    // What the window shows now is the stored slab, not the last calculation.
    shownSpacing_.reset();

    b.FootingMark_n2 = f(1).toText();
    b.LoadW1Text_n2 = f(2).toText();
    b.LoadW2Text_n2 = f(4).toText();
    b.LoadW1_n2 = f(3).toNumber();
    b.LoadW2_n2 = f(5).toNumber();
    b.FootingAreaText_n2 = f(6).toText();
    b.FootingArea_n2 = f(7).toNumber();
    // Choices first: their click handling lays out the window and empties the results.
    chk1.setValue(f(8).toNumber() != 0 ? 1 : 0);
    b.SlabLength_n2 = f(9).toNumber();
    b.SlabThickness_n2 = f(10).toNumber();
    // A bar of no list is no bar: the list shows none rather than the one its stored position names.
    cbo1.setListIndex(IsForeignBarName(SlabBarCatalogue(), f(15).toText()) ? -1 : StoredListIndex(f(11), damaged));
    b.BarCover_n2 = f(12).toNumber();
    lbl_r1.setCaption(f(13).toText());
    b.DesignBarSpacing_n2 = f(14).toNumber();
    const size_t k = FoundationElement(app());
    s.StripBarName[k] = f(15).toText();
    s.StripBarArea[k] = f(16).toNumber();
    s.StripBarPerimeter[k] = f(17).toNumber();
    s.StripBarDt[k] = f(18).toNumber();
    s.ConcreteStrength = f(19).toNumber();
    cbo_S.setListIndex(StoredListIndex(f(20), damaged));
    s.SteelAllowLong[k] = f(21).toNumber();
    s.ShearBarAllowLong[k] = f(22).toNumber();

    // The boxes show the stored values as plain text: 12.5 as 12.5, 0 as 0, no value as nothing.
    txt_N.setText(f(1).toText());
    txt_A11.setText(f(6).toText());
    txt_A12.setText(BoxText(f(7)));
    txt_W11.setText(f(2).toText());
    txt_W12.setText(BoxText(f(3)));
    txt_W21.setText(f(4).toText());
    txt_W22.setText(BoxText(f(5)));
    txt_Fc.setText(BoxText(f(19)));
    txt_Lx.setText(BoxText(f(9)));
    txt_D.setText(BoxText(f(10)));
    txt_T1.setText(BoxText(f(12)));
    txt_r1.setText(BoxText(f(14)));
    lbl_r1.setCaption(f(13).toText());
}

void Form11::Syoukyo() {
    for (TextBox* t : {&txt_N, &txt_A11, &txt_A12, &txt_W11, &txt_W12, &txt_W21, &txt_W22, &txt_Lx, &txt_D}) t->setText("");
    chk1.setValue(0);
    txt_Fc.setText("");
    cbo_S.setListIndex(0);
    cbo1.setListIndex(2);
    txt_T1.setText("");
    lbl_r1.setCaption("");
    txt_r1.setText("");
    shownSpacing_.reset();
}

}  // namespace mv
