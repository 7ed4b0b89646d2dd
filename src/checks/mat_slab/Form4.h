// The mat-foundation slab window (check b2): one foundation slab's loads, sides, thickness, support
// condition and four reinforcement positions; its calculation, its six element slots, and the slab
// tables of its sheets, four to a page.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/mat_slab/slab_calc.h"
#include "platform/controls.h"
#include "shared/judgement.h"
#include "shared/slot_panel.h"

namespace mv {

class Surface;
struct Vars_b2;

// Element `element` of the b2 result arrays from one slab's calculation (1: the window's slab, K: stored
// slab K for a sheet). A position without moment keeps its reinforcement values; without the short
// term the short-term loads keep theirs.
void WriteSlabResult(Vars_b2& b, int element, const slab::SlabResult& r, bool shortTerm);
// Whether the bar stored at position `position` (1 .. 4) of slot `slot` is the bar of its stored list
// position: its name is that entry's name.
bool StoredBarAgrees(const RecordTable& t, int slot, int position);

class Form4 : public Form {
public:
    explicit Form4(App& app);

    // ---- heading ----
    Label Label1{this, "Label1", 120, 60, 240, 255, "§"};
    Label lbl_S{this, "lbl_S", 360, 60, 600, 255};
    Label Label2{this, "Label2", 960, 60, 2160, 255, "基礎の設計（べた基礎）"};
    Label lbl_k{this, "lbl_k", 3240, 60, 3600, 255};
    Label Label3{this, "Label3", 120, 330, 2400, 255, "２．基礎スラブの検討"};

    // ---- slab mark and short-term choice ----
    Label Label4{this, "Label4", 120, 630, 1560, 255, "基礎スラブ記号 ："};
    TextBox txt_N{this, "txt_N", 1680, 570, 1215, 315};
    Label lbl_N{this, "lbl_N", 2940, 630, 600, 255};
    Frame Frame3{this, "Frame3", 3720, 510, 2940, 435};
    Label Label5{this, "Label5", 3840, 630, 960, 255, "短期の計算"};
    OptionButton opt_ls{this, "opt_ls", 4860, 600, 750, 285, "する", "Frame3"};
    OptionButton opt_l{this, "opt_l", 5640, 600, 920, 285, "しない", "Frame3"};

    // ---- loads, concrete and steel ----
    Label Label6{this, "Label6", 120, 930, 1800, 255, "接地圧の検討より"};
    Label lbl_w11{this, "lbl_w11", 240, 1230, 4560, 255, "建物荷重 (固定荷重(基礎自重を除く)＋積載荷重) WL="};
    TextBox txt_W12{this, "txt_W12", 4860, 1170, 1095, 315};
    Label lbl_W13{this, "lbl_W13", 6000, 1230, 300, 255, "kN"};
    Label lbl_w21{this, "lbl_w21", 240, 1530, 4560, 255, "水平荷重 (地震又は風荷重の大きいほう) WS="};
    TextBox txt_W22{this, "txt_W22", 4860, 1470, 1095, 315};
    Label lbl_W23{this, "lbl_W23", 6000, 1530, 300, 255, "kN"};
    Label lbl_h{this, "lbl_h", 240, 1830, 6000, 255, "短期荷重＝長期荷重(建物荷重)＋水平荷重(地震、風荷重)"};
    Label Label7{this, "Label7", 240, 2130, 2880, 255, "コンクリートの設計基準強度 Fc＝"};
    TextBox txt_Fc{this, "txt_Fc", 3120, 2070, 735, 315};
    Label Label8{this, "Label8", 3900, 2130, 600, 255, "N/mm2"};
    Label Label9{this, "Label9", 4680, 2130, 1680, 255, "使用する鉄筋の種類"};
    ComboBox cbo_S{this, "cbo_S", 6360, 2070, 1095, 300};

    // ---- support conditions: opt1 .. opt9 in one frame, the cantilever opt10 in another ----
    Label Label10{this, "Label10", 120, 2400, 2400, 255, "スラブの支持条件の選択"};
    Frame Frame1{this, "Frame1", 120, 2640, 7620, 1440};
    Frame Frame2{this, "Frame2", 7800, 2640, 1245, 1440};
    // Three columns of 2500 twips: the drawing (660 wide) and, 20 twips right of it, the option.
    OptionButton opt1{this, "opt1", 860, 2700, 1820, 420, "４辺固定", "Frame1"};
    OptionButton opt2{this, "opt2", 3360, 2700, 1820, 420, "３辺固定１辺ピン", "Frame1"};
    OptionButton opt3{this, "opt3", 5860, 2700, 1820, 420, "３辺固定１辺ピン", "Frame1"};
    OptionButton opt4{this, "opt4", 860, 3150, 1820, 420, "２辺固定２辺ピン", "Frame1"};
    OptionButton opt5{this, "opt5", 3360, 3150, 1820, 420, "２辺固定２辺ピン", "Frame1"};
    OptionButton opt6{this, "opt6", 5860, 3150, 1820, 420, "２辺固定２辺ピン", "Frame1"};
    OptionButton opt7{this, "opt7", 860, 3600, 1820, 420, "１辺固定３辺ピン", "Frame1"};
    OptionButton opt8{this, "opt8", 3360, 3600, 1820, 420, "１辺固定３辺ピン", "Frame1"};
    OptionButton opt9{this, "opt9", 5860, 3600, 1820, 420, "４辺ピン", "Frame1"};
    OptionButton opt10{this, "opt10", 7920, 3150, 1000, 420, "片持梁", "Frame2"};

    // ---- sides, thickness and the four reinforcement positions ----
    Label lbl9{this, "lbl9", 1920, 4170, 2040, 255, "短辺方向"};
    Label lbl10{this, "lbl10", 3960, 4170, 2040, 255, "長辺方向"};
    Label Label11{this, "Label11", 120, 4470, 1680, 255, "辺長 (cm)"};
    TextBox txt_Lx{this, "txt_Lx", 2400, 4410, 1095, 315};
    TextBox txt_Ly{this, "txt_Ly", 4440, 4410, 1095, 315};
    Label Label12{this, "Label12", 120, 4770, 1680, 255, "スラブ厚 (cm)"};
    TextBox txt_D{this, "txt_D", 2400, 4710, 1095, 315};
    Label lbl1{this, "lbl1", 1920, 5070, 1020, 255, "両端"};
    Label lbl2{this, "lbl2", 2940, 5070, 1020, 255, "中央"};
    Label lbl3{this, "lbl3", 3960, 5070, 1020, 255, "両端"};
    Label lbl4{this, "lbl4", 4980, 5070, 1020, 255, "中央"};
    Label Label13{this, "Label13", 120, 5340, 1680, 255, "鉄筋の種類"};
    ComboBox cbo1{this, "cbo1", 1950, 5310, 960, 300};
    ComboBox cbo2{this, "cbo2", 2970, 5310, 960, 300};
    ComboBox cbo3{this, "cbo3", 3990, 5310, 960, 300};
    ComboBox cbo4{this, "cbo4", 5010, 5310, 960, 300};
    Label Label14{this, "Label14", 120, 5670, 1680, 255, "鉄筋かぶり厚(mm)"};
    Label lbl5{this, "lbl5", 1950, 5670, 540, 255, "下端筋"};
    Label lbl6{this, "lbl6", 2970, 5670, 540, 255, "上端筋"};
    Label lbl7{this, "lbl7", 3990, 5670, 540, 255, "下端筋"};
    Label lbl8{this, "lbl8", 5010, 5670, 540, 255, "上端筋"};
    TextBox txt_T1{this, "txt_T1", 2490, 5640, 450, 300};
    TextBox txt_T2{this, "txt_T2", 3510, 5640, 450, 300};
    TextBox txt_T3{this, "txt_T3", 4530, 5640, 450, 300};
    TextBox txt_T4{this, "txt_T4", 5550, 5640, 450, 300};
    Label Label15{this, "Label15", 120, 6030, 600, 480, "鉄筋の 間隔"};
    CommandButton cmd_K{this, "cmd_K", 780, 5970, 1020, 330, "配筋計算"};
    Label lbl_r1{this, "lbl_r1", 1950, 6000, 960, 270};
    Label lbl_r2{this, "lbl_r2", 2970, 6000, 960, 270};
    Label lbl_r3{this, "lbl_r3", 3990, 6000, 960, 270};
    Label lbl_r4{this, "lbl_r4", 5010, 6000, 960, 270};
    Label Label16{this, "Label16", 780, 6330, 480, 255, "設計"};
    Label Label17{this, "Label17", 1260, 6330, 540, 255, "(mm)"};
    TextBox txt_r1{this, "txt_r1", 1950, 6300, 960, 300};
    TextBox txt_r2{this, "txt_r2", 2970, 6300, 960, 300};
    TextBox txt_r3{this, "txt_r3", 3990, 6300, 960, 300};
    TextBox txt_r4{this, "txt_r4", 5010, 6300, 960, 300};
    CheckBox chk2{this, "chk2", 6240, 6000, 1400, 255, "ｼﾝｸﾞﾙ配筋"};

    // ---- notes ----
    Label Label18{this, "Label18", 120, 6690, 8880, 180, "※シングル配筋の場合は、両端(端部)、中央共に同じ配筋とすること。"};
    Label Label19{this, "Label19", 120, 6870, 8880, 180,
                  "配筋の計算→結果の保存→表示又は印刷　保存された基礎スラブには、チェックが入ります。"};
    Label Label20{this, "Label20", 120, 7050, 8880, 180,
                  "変更する基礎スラブの選択→変更→配筋の計算→結果の保存　　削除する基礎スラブの選択→削除"};

    // The element slots (opt_h1 .. opt_h6, chk_h1 .. chk_h6) and the six commands.
    SlotPanel slots;

    // ---- the controls of position p (1 .. 4) ----
    ComboBox& cbo(int p);
    bool barChosen(int p);  // position p's list names a bar of the list
    TextBox& txt_T(int p);
    TextBox& txt_r(int p);
    Label& lbl_r(int p);
    Label& lblPlace(int p);  // lbl1 .. lbl4
    Label& lblLayer(int p);  // lbl5 .. lbl8
    OptionButton& opt(int k);  // opt1 .. opt10
    // The selected support condition, 1 .. 10, or 0.
    int SelectedCondition() const;

    void Form_Load() override;

    // ---- window state ----
    void Hyouji_1();  // after a delete: withdraws the mark and the data file when no slot holds a slab
    void Hyouji_2();  // Form2.chk_b2 := 1
    void Hyouji_3();  // InvalidateResults
    void Hyouji_4();  // MarkUnsaved

    // ---- calculation ----
    void Hensuu1();
    void Hensuu2();
    // Calculates the slab on the window into element 1 and shows the spacings. False when the slab cannot
    // be computed (a zero divisor): then nothing is written and the spacings on the window are emptied.
    bool Keisan();

    // ---- storage ----
    void Kakunou();
    void Yomitori(LineFile& file);
    void Hiraku();
    void Syoukyo();
    void Opn_Beta_b2(LineFile& file);
    void Sav_Beta_b2(std::vector<std::string>& out);
    // Reads the project's b2 data file from the current folder into RecordTable_b2; false when there is none.
    bool LoadDataFile();

    // ---- sheets ----
    void InsatuHyouji();    // recalculation of every stored slab, element = slot
    void InsatuHyouji_1();  // the table of slab CurrentSlot_b2, left column, with the row captions
    void InsatuHyouji_2();  // the same in the right column, without captions
    void InsatuHyouji_H();  // the formula notes
    void Insatu();          // the slab part of the print-all run

    // ---- handlers ----
    void cmd_K_Click();
    void cmd_I_Click();
    void cmd_P_Click();
    void cmd_P1_Click();
    void opt_Click(int k);  // opt1_Click .. opt10_Click
    void opt_ls_Click();
    void opt_l_Click();
    void cbo_Click();  // cbo_S_Click, cbo1_Click .. cbo4_Click
    void cbo_S_KeyPress(int& key);
    void cbo_KeyPress(int p, int& key);  // cbo1_KeyPress .. cbo4_KeyPress

private:
    Vars_b2& v();
    // The window's slab as the formulas take it, with the bar and grade values just refreshed at
    // element FoundationKind from the window's lists and covers.
    slab::SlabInput WindowInput();
    void RefreshTables();  // TargetObject := Form4, Tekkin_b1 with the window's covers, Ouryokudo_b1
    void Apply(const slab::SlabResult& r);
    // The message and focus of a slab that cannot be computed.
    Refusal FaultRefusal(const slab::SlabResult& r);  // the message and box of a slab that cannot be computed
    // The heading and place caption of position p, as the messages name its boxes.
    std::string positionCaption(int p);
    std::optional<Refusal> InputRefusal();  // the check command's InputCheckChain: its first refusal
    // 配筋計算 on the window as it stands, showing the spacings and nothing else; a refusal comes back for
    // the command to show (nothing is shown then).
    struct CalcRefusal {
        Refusal refusal;
        bool selectWhole;  // a value refused, rather than a box left empty or a choice not made
    };
    std::optional<CalcRefusal> Calculate();
    // Every refusal of 配筋計算 on the window as it stands, computing nothing onto it.
    std::optional<CalcRefusal> CheckRefusal();
    void ShowRefusal(const CalcRefusal& r);
    // With a stored slab restored into the window: whether 配筋計算 would refuse one of the values it holds,
    // quietly. A box left empty is no such value.
    bool RefusesStoredValues();
    // Whether slot k holds a stored slab that may be judged, and the same slot by slot (1 .. 6).
    bool Judged(int k);
    std::array<bool, 7> JudgedSlots();
    bool SaveChecks();
    std::vector<Value> StoreRow();
    void Layout(int condition);
    // Moves of the field chain: the first shown of the candidates, true when a move was made.
    bool MoveToFirstShown(std::initializer_list<Control*> candidates);
    void DrawTable(Surface& s, double x0, bool captions);

    // The spacings of the window's own last calculation: what the save compares the design spacings with.
    // Kept apart from the per-slot arrays, which a sheet's recalculation overwrites.
    std::array<std::optional<double>, 4> shownSpacing_{};
    // The stored slabs whose allowable stresses the formula notes state, in slab order (the previewed
    // slab, or every slab of a print-all); of them, only those judged. Empty while no sheet is drawn.
    std::vector<int> notesSlots_;
    std::vector<std::unique_ptr<Control>> drawings_;
};

}  // namespace mv
