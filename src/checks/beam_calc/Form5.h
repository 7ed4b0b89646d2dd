// The beam input window of check b3 (above the beam list): the beam's mark, span, section, end support,
// load state, floor loads, the short-term choice and how the horizontal load is given, and the switch to
// the equivalent uniform load over the column span. "Ｃ,Ｍ,Ｑの計算 ＞" checks the inputs and stacks the
// member-force window over this one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/beam_calc/Form6.h"
#include "checks/beam_calc/beam_forces.h"
#include "platform/controls.h"
#include "shared/judgement.h"

namespace mv {

class Form5 : public Form {
public:
    explicit Form5(App& app);

    // ---- heading ----
    Label Label1{this, "Label1", 120, 60, 240, 255, "§"};
    Label lbl_S{this, "lbl_S", 360, 60, 600, 255};
    Label Label2{this, "Label2", 960, 60, 2160, 255, "基礎の設計（べた基礎）"};
    Label lbl_k{this, "lbl_k", 3240, 60, 5700, 255};
    Label Label3{this, "Label3", 120, 330, 2400, 255, "３．基礎梁の検討"};

    // ---- the inputs, in the order of the tab sequence ----
    Label Label4{this, "Label4", 120, 690, 1020, 255, "基礎梁記号"};
    TextBox txt_N1{this, "txt_N1", 1140, 630, 1215, 315};
    Frame Frame1{this, "Frame1", 2520, 570, 2820, 435};
    Label Label5{this, "Label5", 2580, 660, 1020, 255, "短期の計算"};
    OptionButton opt_ls{this, "opt_ls", 3600, 630, 720, 285, "する", "Frame1"};
    OptionButton opt_l{this, "opt_l", 4380, 630, 930, 285, "しない", "Frame1"};

    Label Label6{this, "Label6", 120, 1110, 1260, 255, "端部支持方法 "};
    ComboBox cbo_Siji1{this, "cbo_Siji1", 1380, 1050, 2160, 300};
    Label Label7{this, "Label7", 1380, 1380, 2400, 255, "(外端ピン、内端固定)"};

    Label Label8{this, "Label8", 120, 1770, 720, 255, "長さＬ="};
    TextBox txt_L1{this, "txt_L1", 840, 1710, 735, 315};
    Label Label9{this, "Label9", 1620, 1770, 240, 255, "m"};
    Label Label10{this, "Label10", 1980, 1770, 720, 255, "せいＤ="};
    TextBox txt_D1{this, "txt_D1", 2700, 1710, 735, 315};
    Label Label11{this, "Label11", 3480, 1770, 300, 255, "cm"};
    Label Label12{this, "Label12", 3840, 1770, 540, 255, "巾Ｂ="};
    TextBox txt_B1{this, "txt_B1", 4380, 1710, 735, 315};
    Label Label13{this, "Label13", 5160, 1770, 300, 255, "cm"};

    Label Label14{this, "Label14", 120, 2190, 1260, 255, "荷重の状態"};
    ComboBox cbo_J1{this, "cbo_J1", 1380, 2130, 1335, 300};

    Label Label15{this, "Label15", 120, 2550, 900, 255, "寸法 a1="};
    TextBox txt_A11{this, "txt_A11", 1020, 2490, 735, 315};
    Label Label16{this, "Label16", 1800, 2550, 240, 255, "m"};
    Label lbl_a211{this, "lbl_a211", 2160, 2550, 360, 255, "a2="};
    TextBox txt_a21{this, "txt_a21", 2520, 2490, 735, 315};
    Label lbl_a212{this, "lbl_a212", 3300, 2550, 240, 255, "m"};

    Label lbl_w111{this, "lbl_w111", 120, 2910, 2220, 255, "長期荷重(自重を除く) W1="};
    TextBox txt_W11{this, "txt_W11", 2340, 2850, 735, 315};
    Label lbl_w112{this, "lbl_w112", 3120, 2910, 540, 255, "kN/m2"};
    Label lbl_w211{this, "lbl_w211", 3720, 2910, 360, 255, "W2="};
    TextBox txt_W21{this, "txt_W21", 4080, 2850, 735, 315};
    Label lbl_w212{this, "lbl_w212", 4860, 2910, 540, 255, "kN/m2"};
    Label Label17{this, "Label17", 240, 3210, 4560, 255, "※W1,W2：床面積１㎡当りのならし荷重"};

    // The uniform-load mode and its span, in a drawn box.
    Shape Shape1{this, "Shape1", 120, 3510, 5280, 1050};
    CheckBox chk1{this, "chk1", 180, 3570, 5160, 690,
                  "等分布荷重として計算し、安全性を確保するために、中央部に対しては両端ピン、両端部に対しては両端固定モデルをを適用する。"};
    Label lbl_L21{this, "lbl_L21", 300, 4290, 2520, 255, "計算に用いる長さ(柱間) L'="};
    TextBox txt_L2{this, "txt_L2", 2820, 4230, 735, 315};
    Label lbl_L22{this, "lbl_L22", 3600, 4290, 240, 255, "m"};

    // How the horizontal load is given.
    Frame Frame2{this, "Frame2", 120, 4650, 5280, 1290};
    Label lbl_H{this, "lbl_H", 180, 4710, 960, 255, "水平荷重"};
    OptionButton opt_s1{this, "opt_s1", 300, 4980, 2040, 285, "Ｍ、Ｑを直接入力", "Frame2"};
    Label lbl_h1{this, "lbl_h1", 2400, 5010, 2160, 255, "→Ｃ,Ｍ,Ｑの計算へ"};
    OptionButton opt_s2{this, "opt_s2", 300, 5280, 1800, 285, "単位荷重を入力", "Frame2"};
    Label lbl_h2{this, "lbl_h2", 2160, 5310, 1260, 255, "：地震又は風"};
    Label lbl_wh111{this, "lbl_wh111", 480, 5610, 450, 255, "wh1="};
    TextBox txt_wh11{this, "txt_wh11", 960, 5550, 735, 315};
    Label lbl_wh112{this, "lbl_wh112", 1740, 5610, 540, 255, "kN/m2"};
    Label lbl_wh211{this, "lbl_wh211", 2400, 5610, 450, 255, "wh2="};
    TextBox txt_wh21{this, "txt_wh21", 2880, 5550, 735, 315};
    Label lbl_wh212{this, "lbl_wh212", 3660, 5610, 540, 255, "kN/m2"};

    CommandButton cmd1{this, "cmd1", 6960, 5430, 2040, 435, "Ｃ,Ｍ,Ｑの計算 ＞"};

    // ---- the beam figure: its end marks and the end-support symbols that follow the choice ----
    Label lbl_K1{this, "lbl_K1", 5760, 4680, 240, 255, "Ａ"};
    Label lbl_K2{this, "lbl_K2", 8700, 4680, 240, 255, "Ｂ"};
    LineControl Line1{this, "Line1", 6120, 4800, 8520, 4800, 2};
    LineControl Line5{this, "Line5", 6120, 4560, 6120, 5040, 3};  // wall at A: end A fixed
    LineControl Line6{this, "Line6", 8520, 4560, 8520, 5040, 3};  // wall at B: end B fixed
    LineControl Line13{this, "Line13", 6120, 4800, 6000, 5010};   // triangle under A: end A pinned
    LineControl Line14{this, "Line14", 6120, 4800, 6240, 5010};
    LineControl Line15{this, "Line15", 6000, 5010, 6240, 5010};
    LineControl Line16{this, "Line16", 8520, 4800, 8400, 5010};   // triangle under B: end B pinned
    LineControl Line17{this, "Line17", 8520, 4800, 8640, 5010};
    LineControl Line18{this, "Line18", 8400, 5010, 8640, 5010};

    void Form_Load() override;

    // The inputs into the shared beam variables (choices are read from the controls where they are used).
    void Hensuu();
    // The beam as the calculation takes it: the shared variables and the window's choices.
    beam::BeamInputs Inputs();
    // The control that holds an input of the beam (null for inputs of the other windows).
    Control* FieldOf(beam::BeamInput input);
    // What the numbers typed here must satisfy before anything is computed with them: the first refusal,
    // naming the box and with the focus to go there. The shared variables must hold the window (Hensuu).
    std::optional<Refusal> ValueChecks();
    // On top of the later windows, where a box of it is to be corrected.
    void ComeIntoView();
    // The refusal shown, with this window brought back into view when a later window covers it.
    void RefuseHere(const Refusal& refusal);

    // The results chain of the beam check: the member forces and the reinforcement results go, and the
    // selected beam is no longer marked saved.
    void InvalidateResults();

    // The member-force window takes the beam on: its heading, its sketch of the end supports, the beam mark,
    // the long-term column in view, and its horizontal and short-term columns in the state of the
    // short-term and horizontal-load choices (none when no state is chosen). It neither shows the window
    // nor moves the focus.
    std::optional<Form6::Mode> SetUpForm6();

    // ---- handlers ----
    void cmd1_Click();
    void cbo_Siji1_Click();
    void cbo_J1_Click();
    void chk1_Click();
    void opt_ls_Click();
    void opt_l_Click();
    void opt_s1_Click();
    void opt_s2_Click();

    // The input check chain of "Ｃ,Ｍ,Ｑの計算 ＞": the first empty input.
    std::optional<Refusal> InputCheckChain();
    // Every refusal of "Ｃ,Ｍ,Ｑの計算 ＞" on the boxes as they stand (read into the shared variables first):
    // the refusal to show, with the focus where the command puts it, or nothing.
    std::function<void()> CommandRefusal();

private:
    // Moves of the Enter chain; false when Enter goes nowhere and is passed on.
    bool EnterFromW();
    void ShowSupportSymbols(int support);
    std::vector<std::unique_ptr<Control>> drawings_;
};

}  // namespace mv
