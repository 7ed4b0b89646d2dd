// The isolated-footing window (check d1): one column on an isolated footing per slot, its contact
// pressure under the eccentric load in both directions, long term and, on request, short term, and
// the footing slab in both directions against the bars the engineer chooses.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/isolated/footing_pressure.h"
#include "checks/isolated/footing_slab.h"
#include "platform/controls.h"
#include "shared/judgement.h"
#include "shared/slot_panel.h"

namespace mv {

struct Vars_d1;
struct Results_d1;

class Form16 : public Form {
public:
    explicit Form16(App& app);

    // The controls are declared in the window's tab order (inputs, commands, slot panel, the two
    // options last); captions stand among them.

    // ---- row 1: § number, heading, project title ----
    Label Label1{this, "Label1", 120, 105, 195, 195, "§"};
    TextBox txt_S{this, "txt_S", 360, 60, 600, 270};
    Label Label2{this, "Label2", 1080, 105, 2100, 195, "基礎の設計（独立基礎）"};
    Label lbl_k{this, "lbl_k", 3300, 105, 5700, 195};
    LineControl Line1{this, "Line1", 0, 420, 9105, 420};

    // ---- row 2: footing mark and the short-term choice ----
    Label Label3{this, "Label3", 120, 555, 1080, 195, "基礎記号 ："};
    TextBox txt_N{this, "txt_N", 1230, 510, 1200, 270};
    Frame Frame1{this, "Frame1", 2700, 450, 3300, 390};
    Label Label4{this, "Label4", 2820, 555, 960, 195, "短期の計算"};

    // ---- rows 3 and 4: plan, column and depth ----
    Label Label5{this, "Label5", 120, 945, 1200, 195, "基礎寸法 Lx＝"};
    TextBox txt_Lx{this, "txt_Lx", 1350, 900, 720, 270};
    Label Label6{this, "Label6", 2100, 945, 240, 195, "cm"};
    Label Label7{this, "Label7", 2400, 945, 360, 195, "Ly＝"};
    TextBox txt_Ly{this, "txt_Ly", 2790, 900, 720, 270};
    Label Label8{this, "Label8", 3540, 945, 240, 195, "cm"};
    Label Label9{this, "Label9", 3840, 945, 360, 195, "ax＝"};
    TextBox txt_ax{this, "txt_ax", 4230, 900, 720, 270};
    Label Label10{this, "Label10", 4980, 945, 240, 195, "cm"};
    Label Label11{this, "Label11", 5280, 945, 360, 195, "ay＝"};
    TextBox txt_ay{this, "txt_ay", 5670, 900, 720, 270};
    Label Label12{this, "Label12", 6420, 945, 240, 195, "cm"};
    Label Label13{this, "Label13", 990, 1275, 360, 195, "cx＝"};
    TextBox txt_cx{this, "txt_cx", 1350, 1230, 720, 270};
    Label Label14{this, "Label14", 2100, 1275, 240, 195, "cm"};
    Label Label15{this, "Label15", 2400, 1275, 360, 195, "cy＝"};
    TextBox txt_cy{this, "txt_cy", 2790, 1230, 720, 270};
    Label Label16{this, "Label16", 3540, 1275, 240, 195, "cm"};
    Label Label17{this, "Label17", 3840, 1275, 360, 195, "D＝"};
    TextBox txt_D{this, "txt_D", 4230, 1230, 720, 270};
    Label Label18{this, "Label18", 4980, 1275, 240, 195, "cm"};
    LineControl Line2{this, "Line2", 0, 1620, 6870, 1620};

    // ---- rows 5 to 11: loads, moments, allowable bearing capacity ----
    Label Label19{this, "Label19", 120, 1755, 1560, 195, "(１) 接地圧の検討"};
    Label Label20{this, "Label20", 1680, 1755, 1680, 195, "柱軸力 長期 Ｎ1＝"};
    TextBox txt_N11{this, "txt_N11", 3390, 1710, 800, 270};
    Label Label21{this, "Label21", 4220, 1755, 300, 195, "kN"};
    Label lbl_N13{this, "lbl_N13", 4620, 1755, 900, 195, "短期 Ｎ1＝"};
    TextBox txt_N12{this, "txt_N12", 5550, 1710, 750, 270};
    Label lbl_N14{this, "lbl_N14", 6330, 1755, 300, 195, "kN"};
    Label Label22{this, "Label22", 4620, 2010, 1000, 180, "(長期＋水平)"};
    Label Label23{this, "Label23", 120, 2055, 1560, 195, "１Ｆ床荷重 Ｎ2＝"};
    Label Label24{this, "Label24", 1710, 2055, 1700, 195, "固定荷重＋積載荷重"};
    Label Label25{this, "Label25", 1500, 2355, 180, 195, "＝"};
    TextBox txt_N21{this, "txt_N21", 1710, 2310, 3570, 270};
    Label Label26{this, "Label26", 5340, 2355, 180, 195, "＝"};
    TextBox txt_N22{this, "txt_N22", 5550, 2310, 750, 270};
    Label Label27{this, "Label27", 6330, 2355, 300, 195, "kN"};
    Label Label28{this, "Label28", 120, 2685, 1560, 195, "基礎自重 Ｎ3＝"};
    TextBox txt_N31{this, "txt_N31", 1710, 2640, 3570, 270};
    Label Label29{this, "Label29", 5340, 2685, 180, 195, "＝"};
    TextBox txt_N32{this, "txt_N32", 5550, 2640, 750, 270};
    Label Label30{this, "Label30", 6330, 2685, 300, 195, "kN"};
    Label Label31{this, "Label31", 120, 3015, 3240, 195, "曲げモーメント Ｘ方向：長期 Ｍx＝"};
    TextBox txt_M1x{this, "txt_M1x", 3390, 2970, 800, 270};
    Label Label32{this, "Label32", 4220, 3015, 360, 195, "kNｍ"};
    Label lbl_M13{this, "lbl_M13", 4620, 3015, 900, 195, "短期 Ｍx＝"};
    TextBox txt_M2x{this, "txt_M2x", 5550, 2970, 750, 270};
    Label lbl_M14{this, "lbl_M14", 6330, 3015, 360, 195, "kNｍ"};
    Label Label33{this, "Label33", 30, 3345, 1650, 180, "(無い場合は0を入力)"};
    Label Label34{this, "Label34", 1680, 3345, 1680, 195, "Ｙ方向：長期 Ｍy＝"};
    TextBox txt_M1y{this, "txt_M1y", 3390, 3300, 800, 270};
    Label Label35{this, "Label35", 4220, 3345, 360, 195, "kNｍ"};
    Label lbl_M23{this, "lbl_M23", 4620, 3345, 900, 195, "短期 Ｍy＝"};
    TextBox txt_M2y{this, "txt_M2y", 5550, 3300, 750, 270};
    Label lbl_M24{this, "lbl_M24", 6330, 3345, 360, 195, "kNｍ"};
    Label Label36{this, "Label36", 120, 3675, 3240, 195, "長期許容地耐力度 長期 fe＝"};
    TextBox txt_FE1{this, "txt_FE1", 3390, 3630, 800, 270};
    Label Label37{this, "Label37", 4220, 3675, 480, 195, "kN/m2"};
    Label lbl_FE23{this, "lbl_FE23", 4700, 3675, 830, 195, "短期 fe＝"};
    TextBox txt_FE2{this, "txt_FE2", 5550, 3630, 750, 270};
    Label lbl_FE24{this, "lbl_FE24", 6330, 3675, 480, 195, "kN/m2"};
    LineControl Line3{this, "Line3", 0, 3990, 6870, 3990};

    // ---- rows 12 and 13: the contact-pressure command and its two result rows ----
    CommandButton cmd1{this, "cmd1", 120, 4080, 1380, 570, "接地圧の検討"};
    Label lbl1{this, "lbl1", 1560, 4125, 720, 195, "Ｘ方向："};
    Label lbl2{this, "lbl2", 2280, 4125, 600, 195, "σex＝"};
    Label lbl3{this, "lbl3", 2880, 4125, 690, 195};
    Label lbl4{this, "lbl4", 3570, 4125, 480, 195, "kN/m2"};
    Label lbl5{this, "lbl5", 4050, 4125, 240, 195};
    Label lbl6{this, "lbl6", 4290, 4125, 360, 195, "fe＝"};
    Label lbl7{this, "lbl7", 4650, 4125, 630, 195};
    Label lbl8{this, "lbl8", 5280, 4125, 480, 195, "kN/m2"};
    Label lbl9{this, "lbl9", 5760, 4125, 480, 195};
    Label lbl10{this, "lbl10", 6240, 4125, 570, 195};
    Label lbl11{this, "lbl11", 1560, 4425, 720, 195, "Ｙ方向："};
    Label lbl12{this, "lbl12", 2280, 4425, 600, 195, "σey＝"};
    Label lbl13{this, "lbl13", 2880, 4425, 690, 195};
    Label lbl14{this, "lbl14", 3570, 4425, 480, 195, "kN/m2"};
    Label lbl15{this, "lbl15", 4050, 4425, 240, 195};
    Label lbl16{this, "lbl16", 4290, 4425, 360, 195, "fe＝"};
    Label lbl17{this, "lbl17", 4650, 4425, 630, 195};
    Label lbl18{this, "lbl18", 5280, 4425, 480, 195, "kN/m2"};
    Label lbl19{this, "lbl19", 5760, 4425, 480, 195};
    Label lbl20{this, "lbl20", 6240, 4425, 570, 195};
    LineControl Line4{this, "Line4", 0, 4740, 6870, 4740};

    // ---- rows 14 to 17: concrete, grade, bars, covers ----
    Label Label38{this, "Label38", 120, 4815, 1560, 195, "(２) 配筋の検討"};
    Label Label39{this, "Label39", 120, 5145, 2280, 195, "ｺﾝｸﾘｰﾄの設計基準強度 Fc＝"};
    TextBox txt_Fc{this, "txt_Fc", 2430, 5100, 600, 270};
    Label Label40{this, "Label40", 3060, 5145, 480, 195, "N/mm2"};
    Label Label41{this, "Label41", 3720, 5145, 960, 195, "鉄筋の種類"};
    ComboBox cbo_S{this, "cbo_S", 4710, 5085, 1095, 300};
    Label Label42{this, "Label42", 120, 5475, 1740, 195, "鉄筋の径 Ｘ方向"};
    ComboBox cbo1x{this, "cbo1x", 1890, 5415, 975, 300};
    Label Label43{this, "Label43", 3000, 5475, 600, 195, "Ｙ方向"};
    ComboBox cbo1y{this, "cbo1y", 3600, 5415, 975, 300};
    Label Label44{this, "Label44", 120, 5805, 1740, 195, "鉄筋かぶり厚 Ｘ方向"};
    TextBox txt_t1x{this, "txt_t1x", 1890, 5760, 600, 270};
    Label Label45{this, "Label45", 2520, 5805, 240, 195, "mm"};
    Label Label46{this, "Label46", 3000, 5805, 600, 195, "Ｙ方向"};
    TextBox txt_t1y{this, "txt_t1y", 3600, 5760, 600, 270};
    Label Label47{this, "Label47", 4230, 5805, 240, 195, "mm"};
    LineControl Line5{this, "Line5", 0, 6090, 6870, 6090};

    // ---- rows 18 and 19: the reinforcement command, required and design bar counts ----
    CommandButton cmd2{this, "cmd2", 120, 6165, 1380, 570, "配筋の計算"};
    Label Label48{this, "Label48", 1560, 6210, 720, 195, "Ｘ方向："};
    Label Label49{this, "Label49", 2280, 6210, 900, 195, "鉄筋の間隔"};
    Label Label50{this, "Label50", 3180, 6210, 420, 195, "計算"};
    Label lbl_NNx{this, "lbl_NNx", 3600, 6165, 600, 270};
    Label Label51{this, "Label51", 4230, 6210, 180, 195, "本"};
    Label Label52{this, "Label52", 4500, 6210, 420, 195, "設計"};
    TextBox txt_Nx{this, "txt_Nx", 4920, 6165, 600, 270};
    Label Label53{this, "Label53", 5550, 6210, 180, 195, "本"};
    Label lbl21{this, "lbl21", 5880, 6210, 570, 195};
    Label Label54{this, "Label54", 1560, 6510, 720, 195, "Ｙ方向："};
    Label Label55{this, "Label55", 2280, 6510, 900, 195, "鉄筋の間隔"};
    Label Label56{this, "Label56", 3180, 6510, 420, 195, "計算"};
    Label lbl_NNy{this, "lbl_NNy", 3600, 6465, 600, 270};
    Label Label57{this, "Label57", 4230, 6510, 180, 195, "本"};
    Label Label58{this, "Label58", 4500, 6510, 420, 195, "設計"};
    TextBox txt_Ny{this, "txt_Ny", 4920, 6465, 600, 270};
    Label Label59{this, "Label59", 5550, 6510, 180, 195, "本"};
    Label lbl22{this, "lbl22", 5880, 6510, 570, 195};

    // ---- rows 20 and 21: how the window is worked ----
    LineControl Line6{this, "Line6", 0, 6810, 9105, 6810};
    Label Label60{this, "Label60", 120, 6870, 8880, 195, "配筋の計算→結果の保存→表示又は印刷　保存された基礎には、チェックが入ります。"};
    Label Label61{this, "Label61", 120, 7095, 8880, 195, "変更する基礎の選択→変更→配筋の計算→結果の保存　　削除する基礎の選択→削除"};

    // ---- the right-hand column: the sketch, then the slot panel ----
    LineControl Line7{this, "Line7", 6870, 420, 6870, 6810};

    // The six slots and their commands (cmd_H, cmd_I, cmd_C, cmd_E, cmd_P, cmd_P1, opt_h1.., chk_h1..).
    SlotPanel slots;

    // The short-term choice (ShortTermOption), last in the tab order.
    OptionButton opt1{this, "opt1", 3900, 510, 780, 270, "する", "Frame1"};
    OptionButton opt2{this, "opt2", 4800, 510, 960, 270, "しない", "Frame1"};

    void Form_Load() override;

    // ---- reading the window ----
    void Hensuu_1();  // rows 1 to 11
    void Hensuu_2();  // Fc and the covers
    void Hensuu_3();  // the design bar counts

    // ---- calculating and showing ----
    // Each calculation says why a footing cannot be computed (the message and the box to correct);
    // nothing is written then.
    std::optional<Refusal> Keisan_1();  // contact pressure with eccentricity
    void GamenHyouji_1();
    void Sendan();                      // fs of the concrete from Fc
    std::optional<Refusal> Keisan_2();  // footing slab in both directions
    void GamenHyouji_2();

    // ---- window state ----
    void Hyouji_1();  // after a delete: the mark and the data file go when no slot holds a footing
    void Hyouji_2();  // Form2.chk_d1 := 1
    void Hyouji_3();  // withdraws the contact-pressure results
    void Hyouji_4();  // withdraws the reinforcement results and the design bar counts

    // ---- storage ----
    bool Kakunou();
    void Yomitori(LineFile& file1);
    void Hiraku();
    void Syoukyo();
    void Opn_Dokuritu_d1(LineFile& file1);
    void Sav_Dokuritu_d1(std::vector<std::string>& lines);

    // ---- handlers ----
    void opt1_Click();
    void opt2_Click();
    void cmd1_Click();
    void cmd2_Click();
    void cmd2_KeyPress(int& key);
    void cbo1x_Click();
    void cbo1y_Click();
    void cbo_S_KeyPress(int& key);
    void cbo1x_KeyDown(int& keyCode, int shift);
    void cbo1y_KeyDown(int& keyCode, int shift);

    // ---- the calculation sheets (src/checks/isolated_sheets/Form16_sheet.cpp) ----
    void cmd_I_Click();   // 表示: the selected footing's page in the preview window
    void cmd_P_Click();   // 印　刷: every stored footing two to a page, then the legend page
    void cmd_P1_Click();  // 表示頁印刷: the selected footing's page on the printer
    void InsatuHyouji();    // every stored footing recalculated from its record, into the sheets' results
    void InsatuHyouji_1();  // the footing of CurrentSlot_d1 as the left-hand table
    void InsatuHyouji_2();  // the same as the right-hand table
    void InsatuHyouji_3();  // the legend page
    void Insatu();          // the print-all part: title, tables two to a page, the legend; no end of document

    // The box a message names for an input of the footing.
    Control& fieldOf(footing::FootingInput input);

private:
    Vars_d1& vars() const;
    // The footing on the window as the calculations take it (the d1 variables, the option, the lists).
    footing::ContactPressureInput pressureInput() const;
    footing::FootingSlabInput slabInput() const;
    Results_d1& results() const;
    void placeSketch();
    void placeSlotPanel();
    void registerFields();
    // Enter moves the focus on, taking the key or leaving it to the box.
    void enterFrom(int& key, Control& next, bool consume);
    std::vector<TextBox*> shortTermFields();
    std::vector<Label*> shortTermCaptions();
    std::vector<Label*> pressureRow(bool y);
    void clearPressureResults();
    void clearSlabResults();
    std::optional<Refusal> shortTermChosen();
    std::optional<Refusal> pressureChecks();
    std::optional<Refusal> slabChecks();
    bool pressureAgain();
    bool slabAgain();
    bool refusesStoredValues();
    bool SaveChecks();
    std::vector<Value> StoreRow();
    void recalculate();
    void refuse(const Refusal& r);

    std::vector<std::unique_ptr<Control>> drawings_;
};

}  // namespace mv
