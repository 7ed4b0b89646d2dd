// The reinforcement window of check b3: the main bars at the left end, the centre and the right end
// (required counts, the counts used), the bond and shear judgements at both ends and the stirrup spacing.
// Its four commands are worked from the top down: 計算, 判定, 判定, 計算.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "checks/beam_calc/beam_rebar.h"
#include "platform/controls.h"
#include "shared/judgement.h"

namespace mv {

class Form7 : public Form {
public:
    explicit Form7(App& app);

    // ---- heading ----
    Label Label1{this, "Label1", 120, 60, 240, 255, "§"};
    Label lbl_S{this, "lbl_S", 360, 60, 600, 255};
    Label Label2{this, "Label2", 960, 60, 2160, 255, "基礎の設計（べた基礎）"};
    Label lbl_k{this, "lbl_k", 3240, 60, 5700, 255};
    Label Label3{this, "Label3", 120, 330, 2400, 255, "２．基礎梁の検討"};

    // ---- concrete and steel grade ----
    Label Label4{this, "Label4", 120, 690, 2820, 255, "コンクリートの設計基準強度 Fc＝"};
    TextBox txt_Fc{this, "txt_Fc", 2940, 630, 735, 315};
    Label Label5{this, "Label5", 3720, 690, 540, 255, "N/mm2"};
    Label Label6{this, "Label6", 4680, 690, 1680, 255, "使用する鉄筋の種類"};
    ComboBox cbo_S{this, "cbo_S", 6360, 630, 1335, 300};

    // ---- the three positions ----
    Label lbl_N1{this, "lbl_N1", 120, 1110, 1980, 255};
    Label lbl_N11{this, "lbl_N11", 2280, 1110, 1335, 255, "左端"};
    Label lbl_N12{this, "lbl_N12", 4440, 1110, 1335, 255, "中央"};
    Label lbl_N13{this, "lbl_N13", 6600, 1110, 1335, 255, "右端"};
    Label Label7{this, "Label7", 120, 1470, 1980, 255, "鉄筋の種類"};
    ComboBox cbo11{this, "cbo11", 2280, 1410, 1335, 300};
    ComboBox cbo12{this, "cbo12", 4440, 1410, 1335, 300};
    ComboBox cbo13{this, "cbo13", 6600, 1410, 1335, 300};
    Label Label8{this, "Label8", 120, 1830, 1980, 255, "鉄筋かぶり厚"};
    TextBox txt_T1{this, "txt_T1", 4440, 1770, 735, 315};
    Label lbl_t1{this, "lbl_t1", 5220, 1830, 360, 255, "mm"};

    CommandButton cmd_K1{this, "cmd_K1", 1320, 2130, 780, 330, "計算"};
    Label lbl_r11{this, "lbl_r11", 2280, 2160, 1095, 270};
    Label lbl_r111{this, "lbl_r111", 3420, 2175, 240, 255, "本"};
    Label lbl_r12{this, "lbl_r12", 4440, 2160, 1095, 270};
    Label lbl_r121{this, "lbl_r121", 5580, 2175, 240, 255, "本"};
    Label lbl_r13{this, "lbl_r13", 6600, 2160, 1095, 270};
    Label lbl_r131{this, "lbl_r131", 7740, 2175, 240, 255, "本"};
    Label Label9{this, "Label9", 120, 2340, 1140, 255, "鉄筋の本数"};
    Label Label10{this, "Label10", 1320, 2550, 780, 255, "設計"};
    TextBox txt_r11{this, "txt_r11", 2280, 2490, 1095, 315};
    Label lbl_r112{this, "lbl_r112", 3420, 2550, 240, 255, "本"};
    TextBox txt_r12{this, "txt_r12", 4440, 2490, 1095, 315};
    Label lbl_r122{this, "lbl_r122", 5580, 2550, 240, 255, "本"};
    TextBox txt_r13{this, "txt_r13", 6600, 2490, 1095, 315};
    Label lbl_r132{this, "lbl_r132", 7740, 2550, 240, 255, "本"};

    Label Label11{this, "Label11", 120, 2940, 1140, 255, "Q/faj"};
    CommandButton cmd_Qfaj1{this, "cmd_Qfaj1", 1320, 2910, 780, 330, "判定"};
    Label lbl_Qfaj11{this, "lbl_Qfaj11", 2280, 2940, 1095, 270};
    LineControl Line_Qfaj12{this, "Line_Qfaj12", 4620, 3075, 5355, 3075};
    Label lbl_Qfaj13{this, "lbl_Qfaj13", 6600, 2940, 1095, 270};
    Label Label12{this, "Label12", 120, 3360, 1140, 255, "fsBj"};
    CommandButton cmd_fsBj1{this, "cmd_fsBj1", 1320, 3330, 780, 330, "判定"};
    Label lbl_fsBj11{this, "lbl_fsBj11", 2280, 3360, 1095, 270};
    LineControl Line_fsBj12{this, "Line_fsBj12", 4620, 3495, 5355, 3495};
    Label lbl_fsBj13{this, "lbl_fsBj13", 6600, 3360, 1095, 270};

    // ---- stirrups ----
    Label Label13{this, "Label13", 120, 3870, 1140, 255, "スタラップ"};
    Label Label14{this, "Label14", 120, 4110, 1140, 255, "（帯筋）"};
    Frame Frame1{this, "Frame1", 120, 4410, 1440, 690};
    OptionButton opt1{this, "opt1", 180, 4470, 1320, 285, "シングル", "Frame1"};
    OptionButton opt2{this, "opt2", 180, 4770, 1320, 285, "ダブル", "Frame1"};
    Label lbl_St1{this, "lbl_St1", 2280, 3870, 1980, 255, "鉄筋の種類"};
    ComboBox cbo_St1{this, "cbo_St1", 4440, 3810, 1335, 300};
    CommandButton cmd_St1{this, "cmd_St1", 2280, 4230, 780, 330, "計算"};
    Label lbl_Sr1{this, "lbl_Sr1", 4440, 4260, 1095, 270};
    Label lbl_Sr12{this, "lbl_Sr12", 5580, 4275, 360, 255, "mm"};
    Label lbl_Sr11{this, "lbl_Sr11", 2280, 4710, 780, 255, "設計"};
    TextBox txt_Sr1{this, "txt_Sr1", 4440, 4650, 1095, 315};
    Label lbl_Sr13{this, "lbl_Sr13", 5580, 4710, 360, 255, "mm"};

    CommandButton cmd_2{this, "cmd_2", 6600, 4620, 2340, 435, "＜ Ｃ,Ｍ,Ｑの計算"};
    CommandButton cmd1{this, "cmd1", 6600, 5220, 2340, 435, "＜ 寸法荷重の入力"};

    // The controls of position p: 1 left end, 2 centre, 3 right end.
    ComboBox& cbo(int p);
    Label& lbl_r(int p);
    TextBox& txt_r(int p);

    void Form_Activate() override;

    // ---- calculation routines (also run by the beam list on a restored beam) ----
    void Hensuu1();
    void Hensuu2();
    void Hensuu3();
    void Keisan_j1();
    void Keisan_K1();
    void Futyaku();
    void Keisan_Qfaj1();
    void Sendan();
    void Keisan_fsBj1();
    // The spacing's result: a refusal leaves lbl_Sr1 empty.
    beam::StirrupResult Keisan_St1();
    // The five choice lists, each holding its items once; the grade is chosen only when the lists are new.
    void cbo_List1();
    // The commands 計算 (bar counts), 判定 (Q/faj), 判定 (fsBj) and 計算 (stirrups) on the three windows
    // as they stand, showing their results and nothing else: a refusal comes back as the step that shows
    // it (empty when the results are shown), for the command to run.
    std::function<void()> BarCounts();
    std::function<void()> BondJudgement();
    std::function<void()> ShearJudgement();
    std::function<void()> StirrupSpacing();

    // ---- handlers ----
    void cmd_K1_Click();
    void cmd_Qfaj1_Click();
    void cmd_fsBj1_Click();
    void cmd_fsBj1_KeyPress(int& key);
    void cmd_St1_Click();
    void cmd_St1_KeyPress(int& key);
    void cmd1_Click();
    void cmd_2_Click();
    void cbo_S_GotFocus();

    // The sets of results an edit empties.
    enum class Results { WholeBeam, LeftEnd, Centre, RightEnd, LeftJudgements, RightJudgements, Stirrups, None };
    void Invalidate(Results set);

    // The control of this window that holds an input of the beam (null for the input window's).
    Control* FieldOf(beam::BeamInput input);

private:
    // The window's section, bond and shear as they stand (bars and grade chosen here, B and D and the
    // member forces of the other two windows, element 1).
    beam::BarsResult Bars();
    beam::BondResult Bond();
    beam::ShearResult Shear();
    // A refusal: the message, and the focus on the box that causes it (on the input window for its boxes).
    void Refuse(const beam::BeamFault& fault);
    // The verdict of a judgement: colour first, then the caption.
    static void ShowVerdict(Label& label, bool ok);

    beam::BarsResult bars_;
};

}  // namespace mv
