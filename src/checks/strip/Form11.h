// The strip-footing slab window (check n2): one footing slab's loads, area, concrete, steel, cantilever
// length, thickness, bar and cover; the bar spacing its moment and bond need; its six element slots; and
// its sheet, one slab after another.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/strip/footing_slab.h"
#include "platform/controls.h"
#include "shared/judgement.h"
#include "shared/slot_panel.h"

namespace mv {

struct Vars_n2;

class Form11 : public Form {
public:
    explicit Form11(App& app);

    // ---- heading ----
    Label Label1{this, "Label1", 120, 120, 195, 195, "§"};
    Label lbl_S{this, "lbl_S", 330, 120, 615, 195};
    Label Label2{this, "Label2", 960, 120, 2175, 195, "基礎の設計（布基礎）"};
    Label lbl_k{this, "lbl_k", 3300, 120, 3500, 195};
    Label Label8{this, "Label8", 120, 540, 2175, 195, "１．基礎スラブの検討"};
    Label Label23{this, "Label23", 2400, 540, 1815, 195, "(２) 配筋の検討"};

    // ---- the inputs, in the order Tab goes through them ----
    Label Label6{this, "Label6", 480, 900, 1575, 195, "基礎スラブ記号 ："};
    TextBox txt_N{this, "txt_N", 2100, 840, 1215, 315};
    CheckBox chk1{this, "chk1", 900, 1200, 5820, 315, "検討する基礎スラブにかかる荷重は、建物全体の荷重を平均する"};

    Label Label11{this, "Label11", 1755, 1500, 3600, 195, "計　算　式"};
    Label Label4{this, "Label4", 5655, 1500, 1095, 195, "合計"};
    Label lbl_A11{this, "lbl_A11", 30, 1800, 1725, 195, "基礎スラブ面積 A ＝"};
    TextBox txt_A11{this, "txt_A11", 1755, 1740, 3600, 315};
    Label lbl_A12{this, "lbl_A12", 5415, 1800, 195, 195, "＝"};
    TextBox txt_A12{this, "txt_A12", 5655, 1740, 1095, 315};
    Label lbl_A13{this, "lbl_A13", 6795, 1800, 300, 195, "m2"};

    Label lbl_W11{this, "lbl_W11", 480, 2400, 1215, 195, "柱軸力 W1＝"};
    TextBox txt_W11{this, "txt_W11", 1740, 2340, 3615, 315};
    Label lbl_W15{this, "lbl_W15", 1500, 2670, 195, 195, "＝"};
    Label lbl_W14{this, "lbl_W14", 1740, 2670, 3615, 195, "検討する基礎スラブにかかる柱の軸力を加算"};
    Label lbl_W12{this, "lbl_W12", 5415, 2400, 195, 195, "＝"};
    TextBox txt_W12{this, "txt_W12", 5655, 2340, 1095, 315};
    Label lbl_W13{this, "lbl_W13", 6795, 2400, 300, 195, "kN"};

    Label lbl_W21{this, "lbl_W21", 120, 3000, 1575, 195, "１Ｆ床荷重 W2＝"};
    TextBox txt_W21{this, "txt_W21", 1740, 2940, 3615, 315};
    Label lbl_W25{this, "lbl_W25", 1500, 3270, 195, 195, "＝"};
    Label lbl_W24{this, "lbl_W24", 1740, 3270, 3615, 195, "固定荷重＋積載荷重"};
    Label lbl_W22{this, "lbl_W22", 5415, 3000, 195, 195, "＝"};
    TextBox txt_W22{this, "txt_W22", 5655, 2940, 1095, 315};
    Label lbl_W23{this, "lbl_W23", 6795, 3000, 300, 195, "kN"};

    Label Label7{this, "Label7", 180, 3540, 2940, 195, "コンクリートの設計基準強度 Fc＝"};
    TextBox txt_Fc{this, "txt_Fc", 3120, 3480, 735, 315};
    Label Label9{this, "Label9", 3900, 3540, 600, 195, "N/mm2"};
    Label Label10{this, "Label10", 1380, 3960, 1740, 195, "使用する鉄筋の種類"};
    ComboBox cbo_S{this, "cbo_S", 3120, 3900, 1095, 300};

    Label Label12{this, "Label12", 960, 4800, 780, 195, "長さａ＝"};
    TextBox txt_Lx{this, "txt_Lx", 1740, 4740, 735, 315};
    Label Label13{this, "Label13", 2520, 4800, 300, 195, "cm"};
    Label Label15{this, "Label15", 600, 5280, 1140, 195, "スラブ厚 D＝"};
    TextBox txt_D{this, "txt_D", 1740, 5220, 735, 315};
    Label Label16{this, "Label16", 2520, 5280, 300, 195, "cm"};
    Label Label18{this, "Label18", 240, 6300, 1500, 195, "鉄筋かぶり厚ｔ＝"};
    TextBox txt_T1{this, "txt_T1", 1740, 6240, 735, 315};
    Label Label19{this, "Label19", 2520, 6300, 300, 195, "mm"};
    Label Label17{this, "Label17", 780, 5760, 960, 195, "鉄筋の種類"};
    ComboBox cbo1{this, "cbo1", 1740, 5700, 1095, 300};

    CommandButton cmd_K{this, "cmd_K", 3900, 4740, 2175, 315, "配筋の計算"};

    // ---- the result and the design spacing ----
    Label Label21{this, "Label21", 4080, 5220, 195, 915, "鉄筋の間隔"};
    Label Label22{this, "Label22", 4380, 5340, 420, 195, "計算"};
    Label lbl_r1{this, "lbl_r1", 4860, 5280, 735, 315};
    Label Label25{this, "Label25", 5640, 5340, 300, 195, "mm"};
    Label Label24{this, "Label24", 4380, 5760, 420, 195, "設計"};
    TextBox txt_r1{this, "txt_r1", 4860, 5700, 735, 315};
    Label Label26{this, "Label26", 5640, 5760, 300, 195, "mm"};

    // The element slots (opt_h1 .. opt_h6, chk_h1 .. chk_h6) and the six commands.
    SlotPanel slots;

    // ---- the sketch of the footing and the guide lines ----
    Label Label3{this, "Label3", 7140, 2940, 150, 195, "D"};
    Label Label5{this, "Label5", 7620, 2400, 195, 195, "ａ"};
    Label Label20{this, "Label20", 120, 6840, 8835, 195, "配筋の計算→結果の保存→表示又は印刷　保存された基礎スラブには、チェックが入ります。"};
    Label Label14{this, "Label14", 120, 7080, 8835, 195, "変更する基礎スラブの選択→変更→配筋の計算→結果の保存　　削除する基礎スラブの選択→削除"};

    void Form_Load() override;

    // ---- window state ----
    void Hyouji_1();  // after a delete: withdraws the mark and the data file when no slot holds a slab
    void Hyouji_2();  // Form2.chk_n2 := 1
    void Hyouji_3();  // InvalidateResults
    void Hyouji_4();  // MarkUnsaved

    // ---- calculation ----
    void Hensuu1();
    void Hensuu2();
    // Calculates the slab on the window into element 1 and shows its spacing. False when the slab cannot
    // be computed: then nothing is written and the spacing on the window is emptied.
    bool Keisan();

    // ---- storage ----
    void Kakunou();
    void Yomitori(LineFile& file1) { slots.Yomitori(file1); }
    void Hiraku();
    void Syoukyo();
    void Opn_Nuno_n2(LineFile& file1) { slots.Opn(file1); }
    void Sav_Nuno_n2(std::vector<std::string>& lines) { slots.Sav(lines); }

    // ---- sheets ----
    void InsatuHyouji();    // recalculation of every stored slab, element = slot
    void InsatuHyouji_1();  // the sheet of slab CurrentSlot_n2
    void InsatuHyouji_S();  // the formula legend
    void Insatu();          // every stored slab, inside a print job

    // ---- handlers ----
    void cmd_K_Click();
    void cmd_I_Click();
    void cmd_P_Click();
    void cmd_P1_Click();
    void chk1_Click();
    void cbo_Click();  // cbo_S_Click, cbo1_Click
    void cbo_S_KeyPress(int& key);
    void cbo1_KeyPress(int& key);

private:
    Vars_n2& v();
    // TargetObject := Form11, then the bar and the grade of the window's lists, with the window's cover, into
    // the shared tables at element FoundationKind.
    void RefreshTables();
    // The window's slab as the formulas take it, the tables just refreshed.
    strip::FootingSlabInput WindowInput();
    bool CheckInputs();  // the check command's InputCheckChain
    bool ReadInputs();   // every number box the calculation reads: no negative, no runaway value
    // The same two, quietly: the first refusal, for the caller to show.
    std::optional<Refusal> InputRefusal();
    std::optional<Refusal> ValueRefusal();
    // With a stored slab restored into the window: whether 配筋の計算 would refuse one of the values it
    // holds, quietly. A box left empty is no such value.
    bool RefusesStoredValues();
    // Every refusal of 配筋の計算 on the window as it stands (message and focus), computing nothing onto it;
    // the command's own refusal of a slab that cannot be computed also empties the spacing on show.
    bool CheckAccepts(bool emptyResultOnFault);
    void ReportFault(strip::FootingSlabFault fault);
    bool SaveChecks();
    std::vector<Value> StoreRow();
    // The load box a fault of the loads is laid to: in averaging mode the building load, else the larger.
    TextBox& LoadBox();
    std::string LoadCaption();
    // The slot whose stored slab a legend states the allowable stress of; 0 while none.
    int legendSlot_ = 0;
    // The spacing of the window's own last calculation: what the save compares the design spacing with.
    // Kept apart from the per-slot arrays, which a sheet's recalculation overwrites.
    std::optional<double> shownSpacing_;
    std::vector<std::unique_ptr<Control>> decorations_;
};

}  // namespace mv
