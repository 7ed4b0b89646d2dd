// The contact-pressure window of the mat foundation (check b1): one slab per slot, its ground contact
// pressure long term and, on request, short term, against the allowable bearing capacity.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "shared/judgement.h"
#include "shared/slot_panel.h"

namespace mv {

struct Vars_b1;

class Form3 : public Form {
public:
    explicit Form3(App& app);

    // § line and heading.
    Label Label1{this, "Label1", 120, 105, 180, 180, "§"};
    TextBox txt_S{this, "txt_S", 330, 60, 600, 270};
    Label Label2{this, "Label2", 990, 105, 2200, 180, "基礎の設計（べた基礎）"};
    Label lbl_k{this, "lbl_k", 4200, 105, 4800, 180};
    Label Label3{this, "Label3", 120, 525, 1800, 180, "１．接地圧の検討"};
    Label Label4{this, "Label4", 2100, 525, 1600, 180, "基礎スラブ記号 ："};
    TextBox txt_N{this, "txt_N", 3720, 480, 1200, 270};

    // Short-term choice.
    Frame Frame1{this, "Frame1", 5100, 420, 3900, 390};
    Label Label5{this, "Label5", 5220, 525, 1100, 180, "短期の計算"};
    OptionButton opt_ls{this, "opt_ls", 6420, 480, 900, 270, "する", "Frame1"};
    OptionButton opt_l{this, "opt_l", 7500, 480, 1000, 270, "しない", "Frame1"};

    // Allowable bearing capacity.
    Label lbl_FE1{this, "lbl_FE1", 360, 945, 2000, 180, "長期許容地耐力度 fe＝"};
    TextBox txt_FE{this, "txt_FE", 2400, 900, 900, 270};
    Label lbl_FE2{this, "lbl_FE2", 3360, 945, 600, 180, "kN/m2"};

    // Upper-load mode.
    Frame Frame2{this, "Frame2", 240, 1230, 8760, 390};
    Label Label6{this, "Label6", 360, 1335, 1600, 180, "上部荷重の計算："};
    OptionButton opt_w1{this, "opt_w1", 2000, 1290, 2300, 270, "柱の軸力を加算する", "Frame2"};
    OptionButton opt_w2{this, "opt_w2", 4500, 1290, 2600, 270, "建物重量により計算する", "Frame2"};

    // Effective capacity and the thickness row it shows.
    CheckBox chk1{this, "chk1", 360, 1680, 2800, 270, "有効地耐力により検討する"};
    Label lbl_DF1{this, "lbl_DF1", 3400, 1725, 1500, 180, "基礎スラブの厚さ"};
    Label lbl_DF2{this, "lbl_DF2", 4900, 1725, 360, 180, "ｔ＝"};
    TextBox txt_T{this, "txt_T", 5280, 1680, 900, 270};
    Label lbl_DF3{this, "lbl_DF3", 6240, 1725, 300, 180, "cm"};

    // Column headings of the working and value boxes.
    Label Label7{this, "Label7", 3300, 2070, 1200, 180, "計　算　式"};
    Label Label8{this, "Label8", 6300, 2070, 600, 180, "合計"};

    // Slab area.
    Label lbl_A1{this, "lbl_A1", 0, 2325, 2250, 180, "基礎スラブ面積 A ＝"};
    TextBox txt_A11{this, "txt_A11", 2280, 2280, 3480, 270};
    Label lbl_A2{this, "lbl_A2", 5820, 2325, 200, 180, "＝"};
    TextBox txt_A12{this, "txt_A12", 6060, 2280, 1200, 270};
    Label lbl_A3{this, "lbl_A3", 7320, 2325, 300, 180, "m2"};

    // W1 row (column axial force).
    Label lbl_W14{this, "lbl_W14", 2280, 2775, 3720, 180, "検討する基礎スラブにかかる柱の軸力を加算"};
    Label lbl_W11{this, "lbl_W11", 0, 3045, 2250, 180, "長期柱軸力 W1＝"};
    Label lbl_W15{this, "lbl_W15", 2070, 3045, 180, 180, "＝"};  // on the "＝" that ends the caption
    TextBox txt_W11{this, "txt_W11", 2280, 3000, 3480, 270};
    Label lbl_W12{this, "lbl_W12", 5820, 3045, 200, 180, "＝"};
    TextBox txt_W12{this, "txt_W12", 6060, 3000, 1200, 270};
    Label lbl_W13{this, "lbl_W13", 7320, 3045, 300, 180, "kN"};

    // W2 row.
    Label lbl_W24{this, "lbl_W24", 2280, 3375, 3720, 180, "１Ｆ固定荷重＋１Ｆ積載荷重"};
    Label lbl_W21{this, "lbl_W21", 0, 3645, 2250, 180, "１Ｆ床荷重 W2＝"};
    TextBox txt_W21{this, "txt_W21", 2280, 3600, 3480, 270};
    Label lbl_W22{this, "lbl_W22", 5820, 3645, 200, 180, "＝"};
    TextBox txt_W22{this, "txt_W22", 6060, 3600, 1200, 270};
    Label lbl_W23{this, "lbl_W23", 7320, 3645, 300, 180, "kN"};

    // W3 row.
    Label lbl_W31{this, "lbl_W31", 0, 4005, 2250, 180, "基礎自重 W3＝"};
    TextBox txt_W31{this, "txt_W31", 2280, 3960, 3480, 270};
    Label lbl_W32{this, "lbl_W32", 5820, 4005, 200, 180, "＝"};
    TextBox txt_W32{this, "txt_W32", 6060, 3960, 1200, 270};
    Label lbl_W33{this, "lbl_W33", 7320, 4005, 300, 180, "kN"};

    // Horizontal load: the W4 row and the two sources of Whe, Whw.
    Label lbl_H{this, "lbl_H", 120, 4425, 4000, 180, "水平荷重(地震、風)に対する接地圧の算定"};
    Label lbl_W41{this, "lbl_W41", 0, 4725, 2250, 180, "水平荷重時柱軸力 W4＝"};
    TextBox txt_W41{this, "txt_W41", 2280, 4680, 3480, 270};
    Label lbl_W42{this, "lbl_W42", 5820, 4725, 200, 180, "＝"};
    TextBox txt_W42{this, "txt_W42", 6060, 4680, 1200, 270};
    Label lbl_W43{this, "lbl_W43", 7320, 4725, 300, 180, "kN"};
    Frame Frame3{this, "Frame3", 120, 4995, 3000, 360};
    OptionButton opt2{this, "opt2", 180, 5070, 220, 220, "", "Frame3"};
    CommandButton cmd_h2{this, "cmd_h2", 420, 5040, 1100, 300, "計算する"};
    OptionButton opt1{this, "opt1", 1620, 5070, 220, 220, "", "Frame3"};
    CommandButton cmd_h1{this, "cmd_h1", 1860, 5040, 1100, 300, "直接入力"};
    Label lbl_e1{this, "lbl_e1", 3240, 5085, 1500, 180, "地震荷重時 Whe="};
    TextBox txt_e{this, "txt_e", 4740, 5040, 900, 270};
    Label lbl_e2{this, "lbl_e2", 5700, 5085, 300, 180, "kN"};
    Label lbl_w1{this, "lbl_w1", 6060, 5085, 1380, 180, "風荷重時 Whw="};
    TextBox txt_w{this, "txt_w", 7440, 5040, 900, 270};
    Label lbl_w2{this, "lbl_w2", 8400, 5085, 300, 180, "kN"};

    // The check and its two result rows.
    CommandButton cmd1{this, "cmd1", 120, 5460, 1800, 360, "接地圧の検討"};
    Label lbl_L{this, "lbl_L", 120, 5910, 720, 180, "長期 ："};
    Label lbl0{this, "lbl0", 840, 5910, 1260, 180, "σe＝∑W/A＝"};
    Label lbl1{this, "lbl1", 2100, 5910, 1000, 180};
    Label lbl2{this, "lbl2", 3120, 5910, 120, 180, "/"};
    Label lbl3{this, "lbl3", 3240, 5910, 800, 180};
    Label lbl4{this, "lbl4", 4060, 5910, 200, 180, "＝"};
    Label lbl5{this, "lbl5", 4260, 5910, 840, 180};
    Label lbl6{this, "lbl6", 5180, 5910, 540, 180, "kN/m2"};
    Label lbl7{this, "lbl7", 5740, 5910, 200, 180};
    Label lbl8{this, "lbl8", 5960, 5910, 840, 180};
    Label lbl9{this, "lbl9", 6880, 5910, 540, 180, "kN/m2"};
    Label lbl10{this, "lbl10", 7440, 5910, 900, 180};
    Label lbl_S{this, "lbl_S", 120, 6210, 720, 180, "短期 ："};
    Label lbl20{this, "lbl20", 840, 6210, 1260, 180, "σe＝∑W/A＝"};
    Label lbl21{this, "lbl21", 2100, 6210, 1000, 180};
    Label lbl22{this, "lbl22", 3120, 6210, 120, 180, "/"};
    Label lbl23{this, "lbl23", 3240, 6210, 800, 180};
    Label lbl24{this, "lbl24", 4060, 6210, 200, 180, "＝"};
    Label lbl25{this, "lbl25", 4260, 6210, 840, 180};
    Label lbl26{this, "lbl26", 5180, 6210, 540, 180, "kN/m2"};
    Label lbl27{this, "lbl27", 5740, 6210, 200, 180};
    Label lbl28{this, "lbl28", 5960, 6210, 840, 180};
    Label lbl29{this, "lbl29", 6880, 6210, 540, 180, "kN/m2"};
    Label lbl30{this, "lbl30", 7440, 6210, 900, 180};
    LineControl Line1{this, "Line1", 0, 6480, 9105, 6480};

    // The six slots and their commands (opt_h1.., chk_h1.., cmd_H, cmd_I, cmd_C, cmd_E, cmd_P, cmd_P1).
    SlotPanel slots;

    // Reading, calculating and showing (the column's loader calls Hensuu and Keisan).
    void Hensuu();
    // Computes the window's slab; a refusal says what to correct (nothing is computed then).
    std::optional<Refusal> Keisan();
    void GamenHyouji();
    // The window read, computed and shown again without a word (an empty box reads as 0, as on a
    // restored element); false, with nothing new shown, when it gives no result.
    bool Recalculate();

    // Window-state routines.
    void Hyouji_1();  // after a delete: the mark and the data file go when no slot holds a slab
    void Hyouji_2();  // the check's mark on the column := 1
    void Hyouji_3();  // InvalidateResults, ending in MarkUnsaved

    // Storage.
    bool Kakunou();
    void Yomitori(LineFile& file1);
    bool LoadDataFile();  // the open project's data file into RecordTable_b1; false when there is none
    void Hiraku();
    void Syoukyo();
    void Opn_Beta_b1(LineFile& file1);
    void Sav_Beta_b1(std::vector<std::string>& lines);

    // The sheet.
    void InsatuHyouji_1();  // recalculates every stored slab into its slot's results
    void InsatuHyouji_2();  // draws slab CurrentSlot_b1 on TargetObject
    void Insatu();          // this check's part of the print-all run

    // Handlers.
    void cmd1_Click();
    void cmd1_KeyPress(int& key);
    void cmd_h1_Click();
    void cmd_h2_Click();
    void opt_ls_Click();
    void opt_l_Click();
    void opt_w1_Click();
    void opt_w2_Click();
    void chk1_Click();
    void cmd_I_Click();
    void cmd_P1_Click();
    void cmd_P_Click();

    // Captions of the fields, as the messages name them.
    std::string captionOf(const Control& field) const;

private:
    Vars_b1& vars() const;
    void placeSlotPanel();
    void registerFields();
    void optionKeyPress(Control& option, int& key);
    std::optional<Refusal> inputCheckChain();
    // What the check command refuses: a box left empty, or a value that cannot be computed with (then
    // selected whole, so that the correction typed replaces it).
    struct CheckRefusal {
        Refusal refusal;
        bool valueToReplace = false;
    };
    // The check command's reading and refusals: Hensuu, the input chain, Keisan.
    std::optional<CheckRefusal> runCheck();
    // The same for a save, which changes nothing on show when it finds no refusal.
    std::optional<CheckRefusal> refusalOfCheck();
    // With a stored slab restored: whether the check command refuses one of its values (or choices) as
    // stored, quietly. Boxes left empty are judged as stored.
    bool refusesValuesAsStored();
    // By slot (1..6): the slot holds a slab the program vouches for, which its sheets may judge.
    std::vector<bool> judgedSlots();
    std::optional<Refusal> storableNumbers();
    std::optional<Refusal> storableTexts();
    void refuse(const Refusal& r, bool valueToReplace = false);
    void clearResults();
    std::array<Label*, 11> longRow();
    std::array<Label*, 11> shortRow();
    std::vector<Control*> horizontalLoadControls();
    void showW1Row(bool shown);
    void enableW4Row(bool enabled);
    void enableHorizontalLoadControls(bool enabled);
    void shortTermByColumnForces();
    void shortTermByBuildingWeight();
    void enableResultRow(std::array<Label*, 11> row, Label& head, bool enabled);
    void showThicknessRow(bool shown);
    int selectedStoredSlab() const;
};

}  // namespace mv
