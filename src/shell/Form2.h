// The check-selection column: one option per check with its saved mark, the loaders that read a check's
// data file into its design window, and the way back to the project screen.
#pragma once

#include <array>
#include <string>

#include "platform/controls.h"

namespace mv {

class Form2 : public Form {
public:
    explicit Form2(App& app);

    Label Label3{this, "Label3", 120, 780, 1575, 435, "検討する項目を選択してください。"};
    Shape Shape1{this, "Shape1", 60, 1260, 1680, 1440};
    LineControl Line2{this, "Line2", 60, 1710, 1740, 1710};
    Label Label4{this, "Label4", 180, 1440, 1440, 195, "べた基礎"};
    OptionButton opt_b1{this, "opt_b1", 300, 1740, 1395, 315, "接地圧の検討"};
    OptionButton opt_b2{this, "opt_b2", 300, 2040, 1395, 315, "スラブの検討"};
    OptionButton opt_b3{this, "opt_b3", 300, 2340, 1395, 315, "基礎梁の検討"};
    CheckBox chk_b1{this, "chk_b1", 120, 1770, 195, 255};
    CheckBox chk_b2{this, "chk_b2", 120, 2070, 195, 255};
    CheckBox chk_b3{this, "chk_b3", 120, 2370, 195, 255};
    Label Label1{this, "Label1", 60, 5700, 1695, 615, "計算された項目には、チェックが入ります。"};
    CommandButton cmd1{this, "cmd1", 60, 6840, 1635, 375, "＜ 起動画面"};
    LineControl Line1{this, "Line1", 1800, 0, 1800, 7320};

    // The strip-footing and isolated-footing groups: part of the window, never shown.
    Frame Frame1{this, "Frame1", 60, 60, 1695, 555};
    Label Label2{this, "Label2", 240, 180, 1455, 255, "基礎の種類の選択"};
    Shape Shape2{this, "Shape2", 60, 2760, 1680, 1440};
    LineControl Line3{this, "Line3", 60, 3210, 1740, 3210};
    Label Label5{this, "Label5", 180, 2940, 1440, 195, "布 基 礎"};
    OptionButton opt_n1{this, "opt_n1", 300, 3240, 1395, 315, "接地圧の検討"};
    OptionButton opt_n2{this, "opt_n2", 300, 3540, 1395, 315, "ﾌｰﾁﾝｸﾞの検討"};
    OptionButton opt_n3{this, "opt_n3", 300, 3840, 1395, 315, "基礎梁の検討"};
    CheckBox chk_n1{this, "chk_n1", 120, 3270, 195, 255};
    CheckBox chk_n2{this, "chk_n2", 120, 3570, 195, 255};
    CheckBox chk_n3{this, "chk_n3", 120, 3870, 195, 255};
    Shape Shape3{this, "Shape3", 60, 4260, 1680, 1380};
    LineControl Line4{this, "Line4", 60, 4710, 1740, 4710};
    Label Label6{this, "Label6", 180, 4440, 1440, 195, "独立基礎"};
    OptionButton opt_d1{this, "opt_d1", 300, 4740, 1395, 435, "接地圧・フーチングの検討"};
    OptionButton opt_d2{this, "opt_d2", 300, 5220, 1395, 315, "基礎梁の検討"};
    CheckBox chk_d1{this, "chk_d1", 120, 4860, 195, 255};
    CheckBox chk_d2{this, "chk_d2", 120, 5250, 195, 255};

    // The eight marks in the order of the index file: b1 b2 b3 n1 n2 n3 d1 d2.
    CheckBox& mark(int i);
    std::array<OptionButton*, 8> options();

    void opt_b1_Click();
    void opt_b2_Click();
    void opt_b3_Click();
    void opt_n1_Click();
    void opt_n2_Click();
    void opt_d1_Click();
    void cmd1_Click();

    // The loaders: read the check's data file, when it exists in the current folder, into its table, set
    // its mark, and recalculate the element on show.
    void Beta_b1();
    void Beta_b2();
    void Beta_b3();
    void Nuno_n1();
    void Nuno_n2();
    void Dokuritu_d1();
};

// The design windows of the checks: Form3 .. Form8, Form10, Form11, Form16.
extern const std::array<const char*, 9> kDesignWindows;
// Hides those that exist (a window that does not exist has nothing to hide).
void HideDesignWindows(App& app);
// A control of another window that the column fills by name; a missing one is a programming error.
Control& ControlOf(Form& form, const std::string& name);

}  // namespace mv
