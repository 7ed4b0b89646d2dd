// The print selection: which of the mat-foundation checks a print-all run prints, in one job. The
// checks' print-all parts come from App::printAllParts, each picked by the box of its mark's name.
#pragma once

#include "platform/controls.h"
#include "shared/app.h"

namespace mv {

class Form26 : public Form {
public:
    explicit Form26(App& app);

    Label Label2{this, "Label2", 480, 180, 1935, 195, "印刷する項目の選択"};
    Label Label1{this, "Label1", 600, 540, 1695, 915,
                 "計算された項目には、チェックが入ります。印刷を取りやめる場合は、チェックを外してください。"};
    Label lbl_b{this, "lbl_b", 720, 1800, 1455, 255, "べた基礎"};
    // The frame of the group: a box with a rule under its heading.
    LineControl Line1{this, "Line1", 600, 1740, 2280, 1740};
    LineControl Line2{this, "Line2", 600, 3120, 2280, 3120};
    LineControl Line3{this, "Line3", 600, 1740, 600, 3120};
    LineControl Line4{this, "Line4", 2280, 1740, 2280, 3120};
    LineControl Line5{this, "Line5", 600, 2100, 2280, 2100};
    CheckBox chk_b1{this, "chk_b1", 660, 2160, 1575, 255, "接地圧の検討"};
    CheckBox chk_b2{this, "chk_b2", 660, 2460, 1575, 255, "ｽﾗﾌﾞ配筋の検討"};
    CheckBox chk_b3{this, "chk_b3", 660, 2760, 1575, 255, "基礎梁の検討"};
    CommandButton cmd1{this, "cmd1", 660, 4920, 1515, 435, "印　刷　実　行"};
    CommandButton cmd2{this, "cmd2", 660, 5520, 1515, 435, "キャンセル"};

    // What 印刷 on the mat-foundation windows runs: the boxes follow the saved marks of the
    // check-selection column, then the dialog is shown modal. Returns when it is hidden or discarded.
    void ShowFor();
    // A box is enabled exactly when its check has saved elements, and unticked when it is not.
    void SetBoxesFromMarks();

    void cmd1_Click();  // 印刷実行: the print-all run
    void cmd2_Click();  // キャンセル
    void Form_QueryUnload(int& cancel, int mode) override;

private:
    CheckBox& box(const App::PrintAllPart& part) const;
};

}  // namespace mv
