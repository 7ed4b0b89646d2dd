#include "checks/mat_slab/Form4.h"

#include <algorithm>
#include <initializer_list>

#include "checks/mat_slab/vars_b2.h"
#include "platform/datafile.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/judgement.h"
#include "shared/record_table.h"
#include "shared/stored_agreement.h"
#include "shell/MDIForm1.h"

namespace mv {

namespace {

// The layout of the four positions under each support condition: the place caption of a shown position,
// "" for a hidden one, and the covers the condition empties.
struct ConditionLayout {
    const char* place[4];
    bool emptiesCover[4];
};

const ConditionLayout& LayoutOf(int condition) {
    static const ConditionLayout table[10] = {
        {{"両端", "中央", "両端", "中央"}, {false, false, false, false}},
        {{"端部", "中央", "両端", "中央"}, {false, false, false, false}},
        {{"両端", "中央", "端部", "中央"}, {false, false, false, false}},
        {{"端部", "中央", "端部", "中央"}, {false, false, false, false}},
        {{"", "中央", "両端", "中央"}, {true, false, true, false}},
        {{"両端", "中央", "", "中央"}, {true, false, true, false}},
        {{"", "中央", "端部", "中央"}, {true, false, true, false}},
        {{"端部", "中央", "", "中央"}, {true, false, true, false}},
        {{"", "中央", "", "中央"}, {true, false, true, false}},
        {{"端部", "", "", ""}, {false, true, true, true}},
    };
    return table[condition - 1];
}

// The slab drawings beside opt1 .. opt9: which sides are fixed (drawn thick). The horizontal sides are
// the long sides.
struct SideDrawing {
    bool top, bottom, left, right;
};
constexpr SideDrawing kDrawings[9] = {
    {true, true, true, true},      // ４辺固定
    {false, true, true, true},     // both short sides and the lower long side
    {true, true, true, false},     // both long sides and the left short side
    {true, false, true, false},    // the upper long side and the left short side
    {false, false, true, true},    // both short sides
    {true, true, false, false},    // both long sides
    {false, false, true, false},   // the left short side
    {false, true, false, false},   // the lower long side
    {false, false, false, false},  // ４辺ピン
};

const char* const kBuildingLoad = "建物荷重";

int FoundationElement(const App& app) {
    int k = app.state.FoundationKind;
    return IsTableElement(k) ? k : 0;
}

// The fields of a stored slab that hold texts (the mark, the caption beside it, the spacings as shown,
// the bar names); every other field holds a number or a choice.
bool TextField(int field) {
    return field == 1 || field == 16 || (field >= 29 && field <= 32) || field == 37 || field == 41 || field == 45 ||
           field == 49;
}

// A numeric box shows a stored value as it reads, and nothing where it does not.
std::string BoxText(const Value& v) { return NumberTextUnread(v) ? std::string() : v.toText(); }

}  // namespace

Form4::Form4(App& app)
    : Form(app, "Form4", 9105, 7350, ""),
      slots(*this, app.state.vars<Vars_b2>().RecordTable_b2, app.state.vars<Vars_b2>().CurrentSlot_b2,
            SlotPanelSetup{6, "_Beta_b2.text", "chk_b2", "基礎スラブ計算結果の保存", "印　刷"}) {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;

    const int green = Rgb(0, 128, 0), navy = Rgb(0, 0, 128);
    for (Control* c : {static_cast<Control*>(&Label1), static_cast<Control*>(&lbl_S), static_cast<Control*>(&Label2)})
        c->setForeColor(green);
    Label19.setForeColor(navy);
    Label20.setForeColor(navy);
    lbl9.Alignment = lbl10.Alignment = 2;
    for (int p = 1; p <= 4; ++p) {
        lblPlace(p).Alignment = 2;
        lbl_r(p).Alignment = 2;
        lbl_r(p).BorderStyle = 1;
        lbl_r(p).setBackColor(kWhite);
    }
    chk2.setVisible(false);
    txt_N.imeMode = 3;
    for (TextBox* t : {&txt_W12, &txt_W22, &txt_Fc, &txt_Lx, &txt_Ly, &txt_D, &txt_T1, &txt_T2, &txt_T3, &txt_T4,
                       &txt_r1, &txt_r2, &txt_r3, &txt_r4})
        t->imeMode = 1;

    // The slot panel: six slots down the right-hand side, the commands beside the positions.
    for (int k = 1; k <= 6; ++k)
        slots.placeSlot(k, {7560, 690 + 300 * (k - 1), 195, 255}, {7800, 660 + 300 * (k - 1), 1200, 285});
    slots.placeCommands({{{6240, 4170, 2745, 375}, {6240, 5130, 1320, 375}, {6240, 4650, 1320, 375},
                          {7665, 4650, 1320, 375}, {7665, 5130, 1320, 375}, {6240, 5610, 2745, 375}}});

    // Drawings of the support conditions: a 660 x 420 slab with "Ｆ" in it, fixed sides thick.
    for (int k = 1; k <= 9; ++k) {
        const OptionButton& o = opt(k);
        const int x = o.Left - 680, y = o.Top, w = 660, h = 420;
        const SideDrawing& d = kDrawings[k - 1];
        const std::string n = "Line_opt" + std::to_string(k);
        drawings_.push_back(std::make_unique<LineControl>(this, n + "T", x, y, x + w, y, d.top ? 2 : 1));
        drawings_.push_back(std::make_unique<LineControl>(this, n + "B", x, y + h, x + w, y + h, d.bottom ? 2 : 1));
        drawings_.push_back(std::make_unique<LineControl>(this, n + "L", x, y, x, y + h, d.left ? 2 : 1));
        drawings_.push_back(std::make_unique<LineControl>(this, n + "R", x + w, y, x + w, y + h, d.right ? 2 : 1));
        drawings_.push_back(std::make_unique<Label>(this, "lbl_F" + std::to_string(k), x + 240, y + 105, 180, 210, "Ｆ"));
    }
    // The cantilever, above its option: a thick line under a thin grey one.
    auto grey = std::make_unique<LineControl>(this, "Line_opt10a", 7920, 2820, 8880, 2820, 1);
    grey->setForeColor(Rgb(128, 128, 128));
    drawings_.push_back(std::move(grey));
    drawings_.push_back(std::make_unique<LineControl>(this, "Line_opt10b", 7920, 2940, 8880, 2940, 2));

    // ---- handlers ----
    for (int k = 1; k <= 10; ++k) on("opt" + std::to_string(k) + "_Click", [this, k] { opt_Click(k); });
    on("opt_ls_Click", [this] { opt_ls_Click(); });
    on("opt_l_Click", [this] { opt_l_Click(); });
    on("cmd_K_Click", [this] { cmd_K_Click(); });
    on("cmd_I_Click", [this] { cmd_I_Click(); });
    on("cmd_P_Click", [this] { cmd_P_Click(); });
    on("cmd_P1_Click", [this] { cmd_P1_Click(); });
    on("cbo_S_Click", [this] { cbo_Click(); });
    onKey("cbo_S_KeyPress", [this](int& k) { cbo_S_KeyPress(k); });
    for (int p = 1; p <= 4; ++p) {
        const std::string n = "cbo" + std::to_string(p);
        on(n + "_Click", [this] { cbo_Click(); });
        onKey(n + "_KeyPress", [this, p](int& k) { cbo_KeyPress(p, k); });
    }

    // The field chain: every key in a box is an edit; Enter also moves on.
    auto field = [this](TextBox& box, std::function<void()> next, bool spacing = false) {
        FieldOptions o;
        o.invalidate = spacing ? std::function<void()>([this] { Hyouji_4(); }) : std::function<void()>([this] { Hyouji_3(); });
        o.next = std::move(next);
        o.everyKeyInvalidates = true;
        FieldBehaviour(box, o);
    };
    field(txt_N, [this] { MoveTo(opt_ls); });
    field(txt_W12, [this] {
        if (txt_W22.Enabled() && txt_W22.Visible())
            MoveTo(txt_W22);
        else
            MoveTo(txt_Fc);
    });
    field(txt_W22, [this] { MoveTo(txt_Fc); });
    field(txt_Fc, [this] { MoveTo(cbo_S); });
    field(txt_Lx, [this] { MoveTo(txt_Ly); });
    field(txt_Ly, [this] { MoveTo(txt_D); });
    field(txt_D, [this] { MoveToFirstShown({&cbo1, &cbo2}); });
    field(txt_T1, [this] { MoveToFirstShown({&txt_T2, &txt_T3}); });
    field(txt_T2, [this] { MoveToFirstShown({&txt_T3, &txt_T4}); });
    field(txt_T3, [this] { MoveToFirstShown({&txt_T4, &cmd_K}); });
    field(txt_T4, [this] { MoveTo(cmd_K); });
    field(txt_r1, [this] { MoveToFirstShown({&txt_r2, &txt_r3, &slots.cmd_H}); }, true);
    field(txt_r2, [this] { MoveToFirstShown({&txt_r3, &txt_r4}); }, true);
    field(txt_r3, [this] { MoveToFirstShown({&txt_r4, &slots.cmd_H}); }, true);
    field(txt_r4, [this] { MoveTo(slots.cmd_H); }, true);

    // The slots: what the common frame needs of this window.
    slots.saveChecks = [this] { return SaveChecks(); };
    slots.refreshTables = [this] { RefreshTables(); };
    slots.elementMark = [this] { return txt_N.Text(); };
    // The spacing the window computed goes with what it shows: a trial withdrawn (a save refused) keeps it.
    keepWithShownState(shownSpacing_);
    slots.storeRow = [this] { return StoreRow(); };
    // The bar names of the four positions (fields 37, 41, 45, 49) must name bars of the slab's list, and
    // every field that holds a number must read as one.
    slots.rowMalformed = [](const std::vector<Value>& row) {
        for (int field = 1; field <= static_cast<int>(row.size()); ++field)
            if (!TextField(field) && NumberTextUnread(RowField(row, field))) return true;
        return HoldsForeignBarName(row, SlabBarCatalogue(), {37, 41, 45, 49});
    };
    slots.Hiraku = [this] { Hiraku(); };
    slots.Syoukyo = [this] { Syoukyo(); };
    slots.Hensuu = [this] {
        Hensuu1();
        Hensuu2();
    };
    slots.recalcOnSelect = [this] {
        Hensuu1();
        Hensuu2();
        Keisan();
    };
    slots.recalcWhen = SlotPanel::Recalc::AfterTickWhenTicked;
    // A stored slab holding a value 配筋計算 refuses is shown as stored, with no spacing derived from it.
    slots.refusesStoredValues = [this] { return RefusesStoredValues(); };
    slots.clearDerived = [this] {
        for (int p = 1; p <= 4; ++p) lbl_r(p).setCaption("");
        shownSpacing_ = {};
    };
    // The spacings a save stores are those the boxes, lists and options give as they stand, to the last
    // digit: a design spacing was checked against them.
    slots.resultStages = {{[this] {
                               const std::array<std::optional<double>, 4> shown = shownSpacing_;
                               if (Calculate()) return false;
                               if (shownSpacing_ == shown) return true;
                               shownSpacing_ = shown;
                               return false;
                           },
                           {29, 30, 31, 32},
                           "配筋の計算をしてください。",
                           &cmd_K}};
}

Vars_b2& Form4::v() { return app().state.vars<Vars_b2>(); }

bool StoredBarAgrees(const RecordTable& t, int slot, int position) {
    const int index = WholeNumberOf(t.at(20 + position, slot));
    const auto bars = SlabBarCatalogue();
    if (index < 0 || index >= static_cast<int>(bars.size())) return false;
    return t.at(37 + 4 * (position - 1), slot).toText() == bars[static_cast<size_t>(index)].name;
}

namespace {
// The k-th (from 1) of a numbered set of controls; a number outside the set gives its nearest end.
template <class C>
C& Nth(std::initializer_list<C*> set, int k) {
    return **(set.begin() + std::clamp(k, 1, static_cast<int>(set.size())) - 1);
}
}  // namespace

ComboBox& Form4::cbo(int p) { return Nth({&cbo1, &cbo2, &cbo3, &cbo4}, p); }

bool Form4::barChosen(int p) {
    const int i = cbo(p).ListIndex();
    return i >= 0 && i < static_cast<int>(SlabBarCatalogue().size());
}
TextBox& Form4::txt_T(int p) { return Nth({&txt_T1, &txt_T2, &txt_T3, &txt_T4}, p); }
TextBox& Form4::txt_r(int p) { return Nth({&txt_r1, &txt_r2, &txt_r3, &txt_r4}, p); }
Label& Form4::lbl_r(int p) { return Nth({&lbl_r1, &lbl_r2, &lbl_r3, &lbl_r4}, p); }
Label& Form4::lblPlace(int p) { return Nth({&lbl1, &lbl2, &lbl3, &lbl4}, p); }
Label& Form4::lblLayer(int p) { return Nth({&lbl5, &lbl6, &lbl7, &lbl8}, p); }
OptionButton& Form4::opt(int k) { return Nth({&opt1, &opt2, &opt3, &opt4, &opt5, &opt6, &opt7, &opt8, &opt9, &opt10}, k); }

int Form4::SelectedCondition() const {
    const OptionButton* a[10] = {&opt1, &opt2, &opt3, &opt4, &opt5, &opt6, &opt7, &opt8, &opt9, &opt10};
    for (int k = 1; k <= 10; ++k)
        if (a[k - 1]->Value()) return k;
    return 0;
}

void Form4::Form_Load() {
    for (int p = 1; p <= 4; ++p) {
        for (const BarCatalogueEntry& e : SlabBarCatalogue()) cbo(p).AddItem(std::string(e.listItem));
        cbo(p).setListIndex(2);
    }
    for (std::string_view item : SteelGradeListItems(GradeListKind::SlabAndBeam)) cbo_S.AddItem(std::string(item));
    cbo_S.setListIndex(0);
}

// ---- window state ----

void Form4::Hyouji_1() { slots.Hyouji_1(); }
void Form4::Hyouji_2() { slots.Hyouji_2(); }

void Form4::Hyouji_3() {
    for (int p = 1; p <= 4; ++p) lbl_r(p).setCaption("");
    for (int p = 1; p <= 4; ++p) txt_r(p).setText("");
    shownSpacing_ = {};
    Hyouji_4();
}

void Form4::Hyouji_4() { slots.MarkUnsaved(); }

void Form4::Layout(int condition) {
    if (condition < 1 || condition > 10) return;
    const ConditionLayout& l = LayoutOf(condition);
    for (int p = 1; p <= 4; ++p) {
        const bool shown = l.place[p - 1][0] != '\0';
        lblPlace(p).setCaption(l.place[p - 1]);
        lblLayer(p).setCaption(shown ? (p % 2 == 1 ? "下端筋" : "上端筋") : "");
        for (Control* c : {static_cast<Control*>(&lblPlace(p)), static_cast<Control*>(&cbo(p)),
                           static_cast<Control*>(&txt_T(p)), static_cast<Control*>(&lbl_r(p)),
                           static_cast<Control*>(&txt_r(p))})
            c->setVisible(shown);
        if (l.emptiesCover[p - 1]) {
            txt_T(p).setText("");
            lbl_r(p).setCaption("");
            txt_r(p).setText("");
        }
    }
}

bool Form4::MoveToFirstShown(std::initializer_list<Control*> candidates) {
    for (Control* c : candidates) {
        if (c->Visible()) {
            MoveTo(*c);
            return true;
        }
    }
    return false;
}

// ---- handlers of the inputs ----

void Form4::opt_Click(int k) {
    Hyouji_3();
    if (k == 10) {
        for (int j = 1; j <= 9; ++j) opt(j).setValue(false);
    } else {
        opt10.setValue(false);
    }
    Layout(k);
}

void Form4::opt_ls_Click() {
    for (Control* c : {static_cast<Control*>(&lbl_w21), static_cast<Control*>(&lbl_W23), static_cast<Control*>(&txt_W22)})
        c->setEnabled(true);
    txt_W12.SetFocus();
    Hyouji_3();
}

void Form4::opt_l_Click() {
    for (Control* c : {static_cast<Control*>(&lbl_w21), static_cast<Control*>(&lbl_W23), static_cast<Control*>(&txt_W22)})
        c->setEnabled(false);
    txt_W22.setText("");
    txt_W12.SetFocus();
    Hyouji_3();
}

void Form4::cbo_Click() { Hyouji_3(); }

// Every key that reaches KeyPress produces a character (Enter included); arrows never get here.
void Form4::cbo_S_KeyPress(int& key) {
    // Any key moves on; the choice is never changed by typing.
    if (SelectedCondition() == 0) opt1.SetFocus();
    MoveTo(txt_Lx);
    key = 0;
    Hyouji_3();
}

void Form4::cbo_KeyPress(int p, int& key) {
    bool moved = false;
    if (p == 4) {
        if (key == 13) moved = MoveToFirstShown({&txt_T1, &txt_T2});
    } else {
        if (p == 1) moved = MoveToFirstShown({&cbo2, &cbo3});
        if (p == 2) moved = MoveToFirstShown({&cbo3, &cbo4});
        if (p == 3) moved = MoveToFirstShown({&cbo4, &txt_T1});
    }
    if (moved) key = 0;
    Hyouji_3();
}

// ---- calculation ----

void Form4::Hensuu1() {
    Vars_b2& b = v();
    b.SlabMark_b2 = txt_N.Text();
    b.BuildingLoad_b2 = Val(txt_W12.Text());
    b.HorizontalLoad_b2 = Val(txt_W22.Text());
    app().state.ConcreteStrength = Val(txt_Fc.Text());
    b.SideLx_b2 = Val(txt_Lx.Text());
    b.SideLy_b2 = Val(txt_Ly.Text());
    b.SlabThickness_b2 = Val(txt_D.Text());
    for (int p = 1; p <= 4; ++p) b.BarCover(p) = Val(txt_T(p).Text());
}

void Form4::Hensuu2() {
    for (int p = 1; p <= 4; ++p) v().ChosenSpacing(p) = Val(txt_r(p).Text());
}

void Form4::RefreshTables() {
    Vars_b2& b = v();
    app().state.TargetObject = TargetRef{this, nullptr};
    MDIForm1& m = app().mdiForm1();
    m.Tekkin_b1({b.BarCover1_b2, b.BarCover2_b2, b.BarCover3_b2, b.BarCover4_b2});
    // A position with no bar chosen (one its support condition hides, brought back from a file) has no
    // bar: what the tables still hold there is another slab's, which must neither lower the allowable
    // stress of the bars chosen (a thick bar) nor be stored with this slab.
    SharedState& s = app().state;
    const auto k = static_cast<size_t>(FoundationElement(app()));
    TableArray<std::string>* name[4] = {&s.SlabBarName1, &s.SlabBarName2, &s.SlabBarName3, &s.SlabBarName4};
    TableArray<double>* area[4] = {&s.SlabBarArea1, &s.SlabBarArea2, &s.SlabBarArea3, &s.SlabBarArea4};
    TableArray<double>* perim[4] = {&s.SlabBarPerimeter1, &s.SlabBarPerimeter2, &s.SlabBarPerimeter3, &s.SlabBarPerimeter4};
    TableArray<double>* dt[4] = {&s.SlabBarDt1, &s.SlabBarDt2, &s.SlabBarDt3, &s.SlabBarDt4};
    if (IsTableElement(static_cast<int>(k)))
        for (int p = 0; p < 4; ++p)
            if (!barChosen(p + 1)) {
                (*name[p])[k].clear();
                (*area[p])[k] = (*perim[p])[k] = (*dt[p])[k] = 0;
            }
    m.Ouryokudo_b1();
}

slab::SlabInput Form4::WindowInput() {
    RefreshTables();
    Vars_b2& b = v();
    const SharedState& s = app().state;
    const auto k = static_cast<size_t>(FoundationElement(app()));
    slab::SlabInput in;
    in.WL = b.BuildingLoad_b2;
    in.WS = b.HorizontalLoad_b2;
    in.condition = SelectedCondition();
    in.shortTerm = opt_ls.Value();
    in.Lx = b.SideLx_b2;
    in.Ly = b.SideLy_b2;
    in.t = b.SlabThickness_b2;
    const std::array<const TableArray<double>*, 4> dt{&s.SlabBarDt1, &s.SlabBarDt2, &s.SlabBarDt3, &s.SlabBarDt4};
    const std::array<const TableArray<double>*, 4> area{&s.SlabBarArea1, &s.SlabBarArea2, &s.SlabBarArea3, &s.SlabBarArea4};
    for (int p = 0; p < 4; ++p) {
        in.bars[p].chosen = barChosen(p + 1);
        in.bars[p].coverMm = b.BarCover(p + 1);
        in.bars[p].dtMm = (*dt[p])[k];
        in.bars[p].areaCm2 = (*area[p])[k];
    }
    const bool graded = cbo_S.ListIndex() >= 0 && cbo_S.ListIndex() < 3;
    in.ftLong = graded ? s.SteelAllowLong[k] : 0;
    in.ftShort = graded ? s.SteelAllowShort[k] : 0;
    return in;
}

void WriteSlabResult(Vars_b2& b, int e, const slab::SlabResult& r, bool shortTerm) {
    b.UnitLoad_b2[e] = r.w;
    b.ShortDirLoad_b2[e] = r.wx;
    if (shortTerm) {
        b.HorizontalUnitLoad_b2[e] = r.wS;
        b.ShortTermUnitLoad_b2[e] = r.wShort;
        b.ShortDirShortTermLoad_b2[e] = r.wxShort;
    }
    for (int p = 1; p <= 4; ++p) {
        b.LongTermMoment(p)[e] = r.ML[p - 1];
        b.ShortTermMoment(p)[e] = shortTerm ? r.MS[p - 1] : 0;
        b.DesignMoment(p)[e] = r.MD[p - 1];
        const slab::PositionResult& q = r.pos[p - 1];
        if (!q.reinforced) continue;
        b.EffectiveDepth(p)[e] = q.d;
        b.LeverArm(p)[e] = q.j;
        b.RequiredSteelArea(p)[e] = q.at;
        b.RequiredBarCount(p)[e] = q.n;
        b.ComputedSpacing(p)[e] = q.s;
    }
}

void Form4::Apply(const slab::SlabResult& r) {
    WriteSlabResult(v(), 1, r, opt_ls.Value());
    for (int p = 1; p <= 4; ++p) {
        const slab::PositionResult& q = r.pos[p - 1];
        if (!q.reinforced) {
            shownSpacing_[p - 1].reset();
            continue;
        }
        lbl_r(p).setCaption(slab::SpacingCaption(q.s));
        shownSpacing_[p - 1] = q.s;
    }
}

bool Form4::Keisan() {
    const int k = slots.selected();
    if (k) v().CurrentSlot_b2 = k;
    const slab::SlabResult r = slab::ComputeSlab(WindowInput());
    if (!r.ok()) {
        // A slab that cannot be computed shows no spacing at all rather than a stale or meaningless one.
        for (int p = 1; p <= 4; ++p) lbl_r(p).setCaption("");
        shownSpacing_ = {};
        return false;
    }
    Apply(r);
    return true;
}

std::optional<Refusal> Form4::InputRefusal() {
    auto fail = [](const char* message, Control& focus) { return std::optional<Refusal>(Refusal{message, &focus}); };
    if (txt_N.Text().empty()) return fail("基礎スラブの記号を入力してください。", txt_N);
    if (!opt_l.Value() && !opt_ls.Value()) return fail("短期の計算の有無を選択してください。", opt_ls);
    if (txt_W12.Text().empty()) return fail("建物荷重を入力してください。", txt_W12);
    if (opt_ls.Value() && txt_W22.Text().empty()) return fail("水平荷重を入力してください。", txt_W22);
    if (SelectedCondition() == 0) return fail("スラブの支持条件を選択してください。", opt1);
    if (txt_Fc.Text().empty()) return fail("コンクリートの設計基準強度を入力してください。", txt_Fc);
    if (txt_Lx.Text().empty()) return fail("辺長を入力してください。", txt_Lx);
    // Every support condition divides by the typed long side, so it is always required.
    if (txt_Ly.Text().empty()) return fail("辺長を入力してください。", txt_Ly);
    if (txt_D.Text().empty()) return fail("スラブ厚を入力してください。", txt_D);
    if (txt_T1.Text().empty() && txt_T2.Text().empty() && txt_T3.Text().empty() && txt_T4.Text().empty()) {
        Control* first = &txt_T1;
        for (int p = 1; p <= 4; ++p)
            if (txt_T(p).Visible()) {
                first = &txt_T(p);
                break;
            }
        return fail("鉄筋のかぶり厚を入力してください。", *first);
    }
    // Lists with no entry chosen count as empty.
    if (cbo_S.ListIndex() < 0) return fail("使用する鉄筋の種類を選択してください。", cbo_S);
    for (int p = 1; p <= 4; ++p)
        if (cbo(p).Visible() && cbo(p).ListIndex() < 0) return fail("鉄筋の種類を選択してください。", cbo(p));
    return std::nullopt;
}

// "短辺方向両端": the direction heading over position p and its place caption, as the window shows them.
std::string Form4::positionCaption(int p) {
    return (p <= 2 ? lbl9 : lbl10).Caption() + lblPlace(p).Caption();
}

Refusal Form4::FaultRefusal(const slab::SlabResult& r) {
    using slab::SlabField;
    const int p = std::clamp(r.faultPosition, 1, 4);
    // The field that causes the fault and its caption in the messages.
    Control* box = &txt_W12;
    std::string caption = kBuildingLoad;
    switch (r.field) {
    case SlabField::None:
    case SlabField::BuildingLoad: break;
    case SlabField::HorizontalLoad: box = &txt_W22, caption = "水平荷重"; break;
    case SlabField::ShortSide: box = &txt_Lx, caption = "辺長"; break;
    case SlabField::LongSide: box = &txt_Ly, caption = "辺長"; break;
    case SlabField::Thickness: box = &txt_D, caption = "スラブ厚"; break;
    case SlabField::Cover: box = &txt_T(p), caption = positionCaption(p) + "の鉄筋かぶり厚"; break;
    }
    auto fail = [](const std::string& message, Control& focus) { return Refusal{message, &focus}; };
    switch (r.fault) {
    case slab::SlabFault::None: break;
    case slab::SlabFault::NoCondition: return fail("スラブの支持条件を選択してください。", opt1);
    case slab::SlabFault::Zero: return fail(FaultMessage(NumberFault::Zero, caption), *box);
    case slab::SlabFault::Negative: return fail(FaultMessage(NumberFault::Negative, caption), *box);
    case slab::SlabFault::TooLarge: return fail(FaultMessage(NumberFault::TooLarge, caption), *box);
    case slab::SlabFault::NoResult: return fail(caption + "の値を見直してください。", *box);
    // The message names the thickness and the covers; the focus goes to the one that is off.
    case slab::SlabFault::NoEffectiveDepth:
        return fail("有効せいが0以下になります。スラブ厚又は鉄筋のかぶり厚を見直してください。", *box);
    case slab::SlabFault::NoBar:
    case slab::SlabFault::ZeroBarArea: return fail("鉄筋の種類を選択してください。", cbo(p));
    case slab::SlabFault::ZeroSteelStress: return fail("使用する鉄筋の種類を選択してください。", cbo_S);
    case slab::SlabFault::NoMoment: return fail(FaultMessage(NumberFault::Zero, kBuildingLoad), txt_W12);
    case slab::SlabFault::LongSideShorter: return fail("長辺方向の辺長は短辺方向の辺長以上としてください。", txt_Ly);
    }
    return Refusal{};
}

std::optional<Form4::CalcRefusal> Form4::CheckRefusal() {
    Hensuu1();
    if (auto r = InputRefusal()) return CalcRefusal{*r, false};
    // No formula takes Fc, but the slab is stored as designed for it. Stresses are stated to one
    // decimal: an Fc that would read 0.0 is none.
    double fc = 0;
    if (auto r = ReadNumber(txt_Fc, "コンクリートの設計基準強度", NumberRule{false, false, 1}, fc)) return CalcRefusal{*r, true};
    const slab::SlabResult probe = slab::ComputeSlab(WindowInput());
    if (!probe.ok()) return CalcRefusal{FaultRefusal(probe), true};
    return std::nullopt;
}

bool Form4::RefusesStoredValues() {
    const int slot = v().CurrentSlot_b2;
    Hensuu1();
    // A slab stored with no support condition is no slab the formulas describe; one with no short-term
    // choice is none the save takes either.
    const int condition = SelectedCondition();
    if (condition == 0) return true;
    if (!opt_ls.Value() && !opt_l.Value()) return true;
    // A grade or a bar stored at a position outside its list leaves the list with no entry chosen; a bar
    // whose stored name is not the one at its list position would be computed as one bar on the window
    // and named as another on the sheet.
    if (cbo_S.ListIndex() < 0) return true;
    for (int p = 1; p <= 4; ++p)
        if (cbo(p).Visible() && (!barChosen(p) || !StoredBarAgrees(v().RecordTable_b2, slot, p))) return true;
    // The sheet computes with the bar areas and the allowable stresses stored beside the choices, the
    // window with those its lists give: where one is empty or another, the two would judge different slabs.
    {
        const RecordTable& t = v().RecordTable_b2;
        RefreshTables();
        const SharedState& s = app().state;
        const auto k = static_cast<size_t>(FoundationElement(app()));
        const std::array<const TableArray<double>*, 4> area{&s.SlabBarArea1, &s.SlabBarArea2, &s.SlabBarArea3, &s.SlabBarArea4};
        for (int p = 1; p <= 4; ++p)
            if (cbo(p).Visible() && !StoredNumberAgrees(t.at(38 + 4 * (p - 1), slot), (*area[static_cast<size_t>(p - 1)])[k]))
                return true;
        if (!StoredNumberAgrees(t.at(55, slot), s.SteelAllowLong[k]) || !StoredNumberAgrees(t.at(56, slot), s.SteelAllowShort[k]))
            return true;
    }
    // Each value that reads is held to its own rule, whatever the boxes beside it hold: a box left empty
    // is judged as stored, and it never hides a value refused beside it.
    struct Typed {
        TextBox* box;
        slab::SlabField field;
    };
    std::vector<Typed> typed{{&txt_W12, slab::SlabField::BuildingLoad}};
    if (opt_ls.Value()) typed.push_back({&txt_W22, slab::SlabField::HorizontalLoad});
    typed.push_back({&txt_Lx, slab::SlabField::ShortSide});
    typed.push_back({&txt_Ly, slab::SlabField::LongSide});
    typed.push_back({&txt_D, slab::SlabField::Thickness});
    for (int p = 1; p <= 4; ++p) typed.push_back({&txt_T(p), slab::SlabField::Cover});
    for (const Typed& t : typed)
        if (!t.box->Text().empty() && FaultOf(Val(t.box->Text()), slab::TypedRule(t.field)) != NumberFault::None) return true;
    if (!txt_Fc.Text().empty() && FaultOf(Val(txt_Fc.Text()), NumberRule{false, false, 1}) != NumberFault::None) return true;
    // Two values that both read and refuse each other.
    if (!txt_Lx.Text().empty() && !txt_Ly.Text().empty() && !NotLess(Val(txt_Ly.Text()), Val(txt_Lx.Text()))) return true;
    for (int p = 1; p <= 4; ++p) {
        if (!slab::LoadsPosition(condition, p) || !barChosen(p) || txt_D.Text().empty() || txt_T(p).Text().empty()) continue;
        const SlabBar bar = SlabBarFor(cbo(p).ListIndex(), Val(txt_T(p).Text()));
        if (!(EffectiveDepthCm(Val(txt_D.Text()), bar.dt) > 0)) return true;
    }
    // A design spacing places a bar every so many mm: none that is negative, 0 or prints as 0.
    for (int p = 1; p <= 4; ++p)
        if (lbl_r(p).Visible() && !txt_r(p).Text().empty() && FaultOf(Val(txt_r(p).Text()), kPrintedWholeRule) != NumberFault::None)
            return true;
    // What the values give together is known only where every box holds one: then the command's own
    // refusals decide, and the save's comparison of each design spacing with the spacing calculated.
    if (InputRefusal()) return false;
    if (CheckRefusal()) return true;
    const slab::SlabResult r = slab::ComputeSlab(WindowInput());
    if (!r.ok()) return true;
    for (int p = 1; p <= 4; ++p) {
        if (!lbl_r(p).Visible()) continue;
        const slab::PositionResult& q = r.pos[static_cast<size_t>(p - 1)];
        if (!q.reinforced) return true;
        // The sheet prints the spacing as stored beside the slab, the window the one it calculates: the two
        // agree as numbers ("102.0" is the 102 the window shows), as every stored value is compared.
        if (!StoredNumberAgrees(v().RecordTable_b2.at(28 + p, slot), Val(slab::SpacingCaption(q.s)))) return true;
        if (!txt_r(p).Text().empty() && !WithinAllowable(Val(txt_r(p).Text()), q.s)) return true;
    }
    return false;
}

bool Form4::Judged(int k) {
    if (!HoldsElement(v().RecordTable_b2, k, 1)) return false;
    // Asking restores the slab into the window for a moment; the window's own calculation stays.
    const std::array<std::optional<double>, 4> shown = shownSpacing_;
    const bool judged = slots.Vouches(k);
    shownSpacing_ = shown;
    return judged;
}

std::array<bool, 7> Form4::JudgedSlots() {
    // Asking restores each slab into the window for a moment; the window's own calculation stays.
    const std::array<std::optional<double>, 4> shown = shownSpacing_;
    const std::vector<bool> asked = slots.JudgedSlots();
    shownSpacing_ = shown;
    std::array<bool, 7> judged{};
    std::copy(asked.begin(), asked.end(), judged.begin());
    return judged;
}

void Form4::ShowRefusal(const CalcRefusal& r) {
    // A value refused is selected whole, so the correction typed replaces it; a box left empty or a
    // choice not made simply takes the focus.
    if (r.selectWhole)
        Refuse(app(), r.refusal);
    else
        RefuseInput(app(), r.refusal.message, *r.refusal.field);
}

std::optional<Form4::CalcRefusal> Form4::Calculate() {
    if (auto r = CheckRefusal()) return r;
    Vars_b2& b = v();
    for (int p = 1; p <= 4; ++p) {
        b.LongTermMoment(p)[1] = 0;
        b.ShortTermMoment(p)[1] = 0;
    }
    Keisan();
    return std::nullopt;
}

void Form4::cmd_K_Click() {
    if (const std::optional<CalcRefusal> r = Calculate()) {
        ShowRefusal(*r);
        return;
    }
    if (txt_r1.Visible())
        MoveTo(txt_r1);
    else if (txt_r2.Visible())
        MoveTo(txt_r2);
    slots.cmd_H.setEnabled(true);
}

// ---- storage ----

bool Form4::SaveChecks() {
    Hensuu1();
    Hensuu2();
    auto fail = [this](const std::string& message, Control& focus) { return RefuseInput(app(), message, focus); };
    if (txt_r1.Text().empty() && txt_r2.Text().empty()) {
        ErrorBox(app(), "鉄筋間隔を入力してください。");
        if (txt_r1.Visible())
            FocusForCorrection(txt_r1);
        else if (txt_r2.Visible())
            FocusForCorrection(txt_r2);
        return false;
    }
    // Nothing is stored that 配筋計算 would refuse as the window stands (a box emptied or a value set
    // after it, a value or a list brought back from the file), with its own words and focus.
    if (const std::optional<CalcRefusal> r = CheckRefusal()) {
        ShowRefusal(*r);
        return false;
    }
    // A slab is stored only as it was calculated: every shown position needs the window's own spacing.
    for (int p = 1; p <= 4; ++p)
        if (lbl_r(p).Visible() && !shownSpacing_[p - 1]) return fail("配筋の計算をしてください。", cmd_K);
    // A design spacing is a bar every so many mm: 0 (or nothing, or what the sheet would print as 0)
    // places no bar, a negative one none either.
    for (int p = 1; p <= 4; ++p) {
        if (!lbl_r(p).Visible()) continue;
        double spacing = 0;
        if (auto r = ReadNumber(txt_r(p), positionCaption(p) + "の鉄筋の間隔", kPrintedWholeRule, spacing)) {
            Refuse(app(), *r);
            return false;
        }
        // Equal to the calculated spacing in the decimals typed passes.
        if (!WithinAllowable(spacing, *shownSpacing_[p - 1])) return fail("鉄筋の間隔を計算値よりも小さくしてください。", txt_r(p));
    }
    if (!StorableText(txt_N.Text()) || HoldsUnreadText(txt_N.Text(), v().RecordTable_b2)) return fail("基礎スラブ記号に使えない文字が含まれています。", txt_N);
    return true;
}

std::vector<Value> Form4::StoreRow() {
    Vars_b2& b = v();
    const SharedState& s = app().state;
    const auto k = static_cast<size_t>(FoundationElement(app()));
    b.CheckDataFileName_b2 = slots.dataFileName();
    std::vector<Value> r;
    r.reserve(58);
    r.push_back(Value::Text(b.SlabMark_b2));
    r.push_back(Value::Num(b.BuildingLoad_b2));
    r.push_back(Value::Num(b.HorizontalLoad_b2));
    for (int j = 1; j <= 10; ++j) r.push_back(Value::Bool(opt(j).Value()));
    r.push_back(Value::Bool(opt_ls.Value()));
    r.push_back(Value::Bool(opt_l.Value()));
    r.push_back(Value::Text(lbl_N.Caption()));
    r.push_back(Value::Num(chk2.Value()));
    r.push_back(Value::Num(b.SideLx_b2));
    r.push_back(Value::Num(b.SideLy_b2));
    r.push_back(Value::Num(b.SlabThickness_b2));
    for (int p = 1; p <= 4; ++p) r.push_back(Value::Num(cbo(p).ListIndex()));
    for (int p = 1; p <= 4; ++p) r.push_back(Value::Num(b.BarCover(p)));
    for (int p = 1; p <= 4; ++p) r.push_back(Value::Text(lbl_r(p).Caption()));
    for (int p = 1; p <= 4; ++p) r.push_back(Value::Num(b.ChosenSpacing(p)));
    const std::array<const TableArray<std::string>*, 4> name{&s.SlabBarName1, &s.SlabBarName2, &s.SlabBarName3, &s.SlabBarName4};
    const std::array<const TableArray<double>*, 4> area{&s.SlabBarArea1, &s.SlabBarArea2, &s.SlabBarArea3, &s.SlabBarArea4};
    const std::array<const TableArray<double>*, 4> perim{&s.SlabBarPerimeter1, &s.SlabBarPerimeter2, &s.SlabBarPerimeter3, &s.SlabBarPerimeter4};
    const std::array<const TableArray<double>*, 4> dt{&s.SlabBarDt1, &s.SlabBarDt2, &s.SlabBarDt3, &s.SlabBarDt4};
    for (int p = 0; p < 4; ++p) {
        // A list with no entry chosen (a hidden position brought back from a damaged file) has no bar:
        // what the tables still hold is another's, and may name a bar of no list.
        if (!barChosen(p + 1)) {
            r.push_back(Value::Text(""));
            for (int j = 0; j < 3; ++j) r.push_back(Value::Num(0));
            continue;
        }
        r.push_back(Value::Text((*name[p])[k]));
        r.push_back(Value::Num((*area[p])[k]));
        r.push_back(Value::Num((*perim[p])[k]));
        r.push_back(Value::Num((*dt[p])[k]));
    }
    r.push_back(Value::Num(s.ConcreteStrength));
    r.push_back(Value::Num(cbo_S.ListIndex()));
    r.push_back(Value::Num(s.SteelAllowLong[k]));
    r.push_back(Value::Num(s.SteelAllowShort[k]));
    r.push_back(Value::Num(s.ShearBarAllowLong[k]));
    r.push_back(Value::Num(s.ShearBarAllowShort[k]));
    return r;
}

void Form4::Kakunou() { slots.Kakunou(); }

void Form4::Yomitori(LineFile& file) { slots.Yomitori(file); }

bool Form4::LoadDataFile() {
    v().CheckDataFileName_b2 = slots.dataFileName();
    return slots.ReadDataFile();
}

void Form4::Opn_Beta_b2(LineFile& file) { slots.Opn(file); }

void Form4::Sav_Beta_b2(std::vector<std::string>& out) { slots.Sav(out); }

void Form4::Hiraku() {
    Vars_b2& b = v();
    SharedState& s = app().state;
    const int slot = b.CurrentSlot_b2;
    if (slot < 1 || slot > 6) return;
    b.CheckDataFileName_b2 = slots.dataFileName();  // the file the row was just read from
    const bool damaged = b.RecordTable_b2.asRead(slot) != nullptr;
    // A copy: the click handling of the options and lists below must not see a row that changes under it.
    const std::vector<Value> row = b.RecordTable_b2.row(slot);
    auto f = [&row](int field) -> const Value& { return row[static_cast<size_t>(field - 1)]; };

    b.SlabMark_b2 = f(1).toText();
    b.BuildingLoad_b2 = f(2).toNumber();
    b.HorizontalLoad_b2 = f(3).toNumber();
    // Choices first: their click handling lays out the window and empties the results.
    for (int j = 1; j <= 10; ++j) opt(j).setValue(f(3 + j).toBool());
    opt_ls.setValue(f(14).toBool());
    opt_l.setValue(f(15).toBool());
    lbl_N.setCaption(f(16).toText());
    chk2.setValue(f(17).toNumber() != 0 ? 1 : 0);
    b.SideLx_b2 = f(18).toNumber();
    b.SideLy_b2 = f(19).toNumber();
    b.SlabThickness_b2 = f(20).toNumber();
    // A bar of no list is no bar: its list shows none rather than the one its stored position names.
    for (int p = 1; p <= 4; ++p)
        cbo(p).setListIndex(IsForeignBarName(SlabBarCatalogue(), f(33 + 4 * p).toText()) ? -1 : StoredListIndex(f(20 + p), damaged));
    for (int p = 1; p <= 4; ++p) b.BarCover(p) = f(24 + p).toNumber();
    for (int p = 1; p <= 4; ++p) lbl_r(p).setCaption(f(28 + p).toText());
    for (int p = 1; p <= 4; ++p) b.ChosenSpacing(p) = f(32 + p).toNumber();
    const auto k = static_cast<size_t>(FoundationElement(app()));
    TableArray<std::string>* name[4] = {&s.SlabBarName1, &s.SlabBarName2, &s.SlabBarName3, &s.SlabBarName4};
    TableArray<double>* area[4] = {&s.SlabBarArea1, &s.SlabBarArea2, &s.SlabBarArea3, &s.SlabBarArea4};
    TableArray<double>* perim[4] = {&s.SlabBarPerimeter1, &s.SlabBarPerimeter2, &s.SlabBarPerimeter3, &s.SlabBarPerimeter4};
    TableArray<double>* dt[4] = {&s.SlabBarDt1, &s.SlabBarDt2, &s.SlabBarDt3, &s.SlabBarDt4};
    for (int p = 0; p < 4; ++p) {
        (*name[p])[k] = f(37 + 4 * p).toText();
        (*area[p])[k] = f(38 + 4 * p).toNumber();
        (*perim[p])[k] = f(39 + 4 * p).toNumber();
        (*dt[p])[k] = f(40 + 4 * p).toNumber();
    }
    s.ConcreteStrength = f(53).toNumber();
    cbo_S.setListIndex(StoredListIndex(f(54), damaged));
    s.SteelAllowLong[k] = f(55).toNumber();
    s.SteelAllowShort[k] = f(56).toNumber();
    s.ShearBarAllowLong[k] = f(57).toNumber();
    s.ShearBarAllowShort[k] = f(58).toNumber();

    txt_N.setText(f(1).toText());
    txt_W12.setText(BoxText(f(2)));
    txt_W22.setText(BoxText(f(3)));
    if (b.HorizontalLoad_b2 == 0) txt_W22.setText("");
    txt_Fc.setText(BoxText(f(53)));
    txt_Lx.setText(BoxText(f(18)));
    txt_Ly.setText(BoxText(f(19)));
    txt_D.setText(BoxText(f(20)));
    for (int p = 1; p <= 4; ++p) txt_T(p).setText(BoxText(f(24 + p)));
    for (int p = 1; p <= 4; ++p) txt_r(p).setText(BoxText(f(32 + p)));
    for (int p = 1; p <= 4; ++p) lbl_r(p).setCaption(f(28 + p).toText());
}

void Form4::Syoukyo() {
    for (TextBox* t : {&txt_N, &txt_W12, &txt_W22, &txt_Lx, &txt_Ly, &txt_D, &txt_Fc, &txt_T1, &txt_T2, &txt_T3,
                       &txt_T4, &txt_r1, &txt_r2, &txt_r3, &txt_r4})
        t->setText("");
    for (int p = 1; p <= 4; ++p) lbl_r(p).setCaption("");
    shownSpacing_ = {};
    opt_ls.setValue(false);
    opt_l.setValue(false);
    for (int j = 1; j <= 10; ++j) opt(j).setValue(false);
    chk2.setValue(0);
    cbo_S.setListIndex(0);
    for (int p = 1; p <= 4; ++p) cbo(p).setListIndex(2);
}

}  // namespace mv
