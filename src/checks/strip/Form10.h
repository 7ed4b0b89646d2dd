// The strip-footing contact-pressure window of check n1: the long-term ground contact pressure of one
// strip footing per slot (four slots), against the allowable bearing capacity or, in the effective-bearing
// mode, against it less the embedment.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "shared/judgement.h"
#include "shared/slot_panel.h"

namespace mv {

struct Vars_n1;

class Form10 : public Form {
public:
    explicit Form10(App& app);

    // § line and headings.
    Label Label1{this, "Label1", 120, 105, 180, 180, "§"};
    TextBox txt_S{this, "txt_S", 330, 60, 600, 270};
    Label Label2{this, "Label2", 990, 105, 2200, 180, "基礎の設計（布基礎）"};
    Label lbl_k{this, "lbl_k", 3300, 105, 4500, 180};
    Label Label8{this, "Label8", 120, 540, 2600, 180, "１．基礎フーチングの検討"};
    Label Label28{this, "Label28", 360, 900, 2000, 180, "(１) 接地圧の検討"};

    // Allowable bearing capacity and the two modes.
    Label Label48{this, "Label48", 360, 1245, 2000, 180, "長期許容地耐力度 fe＝"};
    TextBox txt_FE{this, "txt_FE", 2400, 1200, 900, 270};
    Label Label49{this, "Label49", 3360, 1245, 600, 180, "kN/m2"};
    CheckBox chk1{this, "chk1", 360, 1620, 5400, 270, "検討する基礎フーチングにかかる建物の重量により計算する"};
    CheckBox chk2{this, "chk2", 360, 1920, 2800, 270, "有効地耐力により検討する"};
    Label lbl_DF1{this, "lbl_DF1", 3300, 1965, 2050, 180, "基礎スラブの根入れ深さ"};
    Label lbl_DF2{this, "lbl_DF2", 5400, 1965, 420, 180, "Df＝"};
    TextBox txt_DF{this, "txt_DF", 5880, 1920, 900, 270};
    Label lbl_DF3{this, "lbl_DF3", 6840, 1965, 300, 180, "cm"};

    // Footing mark.
    Label Label10{this, "Label10", 360, 2385, 1100, 180, "基礎記号 ："};
    TextBox txt_N{this, "txt_N", 1500, 2340, 1200, 270};

    // Column headings of the formula and total boxes.
    Label Label3{this, "Label3", 3420, 2820, 1200, 180, "計　算　式"};
    Label Label4{this, "Label4", 6420, 2820, 600, 180, "合計"};

    // Footing area.
    Label lbl_A11{this, "lbl_A11", 0, 3105, 2250, 180, "基礎フーチング面積 A ＝"};
    TextBox txt_A11{this, "txt_A11", 2280, 3060, 3480, 270};
    Label lbl_A12{this, "lbl_A12", 5820, 3105, 200, 180, "＝"};
    TextBox txt_A12{this, "txt_A12", 6060, 3060, 1200, 270};
    Label lbl_A13{this, "lbl_A13", 7320, 3105, 300, 180, "m2"};

    // W1 row (column axial force), its note over the formula box.
    Label lbl_W14{this, "lbl_W14", 2280, 3540, 4200, 180, "検討する基礎フーチングにかかる柱の軸力を加算"};
    Label lbl_W11{this, "lbl_W11", 0, 3825, 2250, 180, "柱軸力 W1＝"};
    Label lbl_W15{this, "lbl_W15", 2070, 3825, 180, 180, "＝"};  // on the "＝" that ends the caption
    TextBox txt_W11{this, "txt_W11", 2280, 3780, 3480, 270};
    Label lbl_W12{this, "lbl_W12", 5820, 3825, 200, 180, "＝"};
    TextBox txt_W12{this, "txt_W12", 6060, 3780, 1200, 270};
    Label lbl_W13{this, "lbl_W13", 7320, 3825, 300, 180, "kN"};

    // W2 row.
    Label lbl_W24{this, "lbl_W24", 2280, 4200, 4200, 180, "固定荷重＋積載荷重"};
    Label lbl_W21{this, "lbl_W21", 0, 4485, 2250, 180, "１Ｆ床荷重 W2＝"};
    Label lbl_W25{this, "lbl_W25", 2070, 4485, 180, 180, "＝"};
    TextBox txt_W21{this, "txt_W21", 2280, 4440, 3480, 270};
    Label lbl_W22{this, "lbl_W22", 5820, 4485, 200, 180, "＝"};
    TextBox txt_W22{this, "txt_W22", 6060, 4440, 1200, 270};
    Label lbl_W23{this, "lbl_W23", 7320, 4485, 300, 180, "kN"};

    // W3 row.
    Label lbl_W31{this, "lbl_W31", 0, 4905, 2250, 180, "基礎自重 W3＝"};
    TextBox txt_W31{this, "txt_W31", 2280, 4860, 3480, 270};
    Label lbl_W32{this, "lbl_W32", 5820, 4905, 200, 180, "＝"};
    TextBox txt_W32{this, "txt_W32", 6060, 4860, 1200, 270};
    Label lbl_W33{this, "lbl_W33", 7320, 4905, 300, 180, "kN"};

    // The check and its result row.
    CommandButton cmd1{this, "cmd1", 120, 5220, 1680, 375, "接地圧の検討"};
    Label lbl0{this, "lbl0", 1920, 5340, 1080, 180, "σe＝∑W/A＝"};
    Label lbl1{this, "lbl1", 3000, 5340, 1080, 180};
    Label lbl2{this, "lbl2", 4100, 5340, 120, 180, "/"};
    Label lbl3{this, "lbl3", 4220, 5340, 840, 180};
    Label lbl4{this, "lbl4", 5080, 5340, 200, 180, "＝"};
    Label lbl5{this, "lbl5", 5280, 5340, 900, 180};  // σe: the result the other commands test
    Label lbl6{this, "lbl6", 6220, 5340, 480, 180, "kN/m2"};
    Label lbl7{this, "lbl7", 6700, 5340, 200, 180};
    Label lbl8{this, "lbl8", 6900, 5340, 840, 180};
    Label lbl9{this, "lbl9", 7780, 5340, 480, 180, "kN/m2"};
    Label lbl10{this, "lbl10", 8280, 5340, 640, 180};

    // The four slots and their commands (opt_h1.., chk_h1.., cmd_H, cmd_I, cmd_C, cmd_E, cmd_P, cmd_P1).
    SlotPanel slots;
    Label Label5{this, "Label5", 2520, 6180, 75, 195, "1"};
    Label Label6{this, "Label6", 2520, 6480, 75, 195, "2"};
    Label Label9{this, "Label9", 4620, 6180, 75, 195, "3"};
    Label Label11{this, "Label11", 4620, 6480, 75, 195, "4"};
    Label Label20{this, "Label20", 480, 6840, 8175, 195, "接地圧の検討→結果の保存→表示又は印刷　保存された基礎スラブには、チェックが入ります。"};
    Label Label7{this, "Label7", 480, 7080, 8175, 195, "変更する基礎スラブの選択→変更→接地圧の検討→結果の保存　　削除する基礎スラブの選択→削除"};

    // Reading, calculating, showing (the column's loader calls Hensuu and Keisan).
    void Hensuu();
    // Computes the window's footing; a refusal says what to correct (nothing is computed then).
    std::optional<Refusal> Keisan();
    void GamenHyouji();
    // The window read, computed and shown again without a word (an empty box reads as 0, as on a
    // restored element); false, with nothing new shown, when it gives no result.
    bool Recalculate();

    // Window-state routines.
    void Hyouji_1() { slots.Hyouji_1(); }
    void Hyouji_2() { slots.Hyouji_2(); }
    void Hyouji_3();  // InvalidateResults, ending in MarkUnsaved

    // Storage.
    bool Kakunou() { return slots.Kakunou(); }
    void Yomitori(LineFile& file1) { slots.Yomitori(file1); }
    void Hiraku();
    void Syoukyo();
    void Opn_Nuno_n1(LineFile& file1) { slots.Opn(file1); }
    void Sav_Nuno_n1(std::vector<std::string>& lines) { slots.Sav(lines); }

    // The sheet.
    void InsatuHyouji_1();  // recalculates every stored footing into its slot's results
    void InsatuHyouji_2();  // draws footing CurrentSlot_n1 on TargetObject
    void Insatu();          // every stored footing on TargetObject, after the headings

    // Handlers.
    void cmd1_Click();
    void cmd1_KeyPress(int& key);
    void chk1_Click();
    void chk2_Click();
    void cmd_I_Click();
    void cmd_P1_Click();
    void cmd_P_Click();

    // Captions of the fields, as the messages name them.
    std::string captionOf(const Control& field) const;

private:
    Vars_n1& vars() const;
    void registerFields();
    std::optional<Refusal> inputCheckChain();
    // What the check command refuses: a box left empty or a value that cannot be computed with, each
    // with the check's message and focus. runCheck reads the window as the check does (Hensuu, the input
    // chain, Keisan; computing tells a refusal of Keisan); refusalOfCheck does the same for a save and
    // changes nothing on show.
    std::optional<Refusal> runCheck(bool* computing = nullptr);
    std::optional<Refusal> refusalOfCheck();
    // With a stored footing restored: whether the check command refuses one of its values as stored,
    // quietly. Boxes left empty are judged as stored.
    bool refusesValuesAsStored();
    std::optional<Refusal> storableNumbers();
    std::optional<Refusal> storableTexts();
    void clearResults();
    std::array<Label*, 11> resultRow();
    void showW1Row(bool shown);
    void showW3Row(bool shown);
    void showDfRow(bool shown);
    int selectedStoredFooting() const;
};

}  // namespace mv
