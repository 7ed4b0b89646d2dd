// The strip-footing contact-pressure window of check n1 (four slots). What stands here is what the shell
// drives: the heading, the result label the loader tests, and the slot panel with the index block.
// The check's inputs and calculation come with the strip-footing work.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "shared/slot_panel.h"

namespace mv {

class Form10 : public Form {
public:
    explicit Form10(App& app);

    SlotPanel slots;
    Label Label1{this, "Label1", 120, 60, 195, 195, "§"};
    Label lbl_S{this, "lbl_S", 330, 60, 615, 195};
    Label Label2{this, "Label2", 960, 60, 2175, 195, "基礎の設計（布基礎）"};
    Label lbl_k{this, "lbl_k", 3300, 60, 4500, 195};
    Label lbl5{this, "lbl5", 4560, 4800, 1095, 255};  // the contact-pressure result
    Label Label5{this, "Label5", 2520, 6180, 75, 195, "1"};
    Label Label6{this, "Label6", 2520, 6480, 75, 195, "2"};
    Label Label9{this, "Label9", 4620, 6180, 75, 195, "3"};
    Label Label11{this, "Label11", 4620, 6480, 75, 195, "4"};
    Label Label20{this, "Label20", 480, 6840, 8175, 195, "接地圧の検討→結果の保存→表示又は印刷　保存された基礎スラブには、チェックが入ります。"};
    Label Label7{this, "Label7", 480, 7080, 8175, 195, "変更する基礎スラブの選択→変更→接地圧の検討→結果の保存　　削除する基礎スラブの選択→削除"};

    void Opn_Nuno_n1(LineFile& file1) { slots.Opn(file1); }
    void Sav_Nuno_n1(std::vector<std::string>& lines) { slots.Sav(lines); }
    void Yomitori(LineFile& file1) { slots.Yomitori(file1); }
    void Hyouji_2() { slots.Hyouji_2(); }
    // The reading of the inputs and the contact-pressure calculation, which the loader reruns for an
    // element on show; they arrive with the check (until then lbl5 stays empty and they never run).
    void Hensuu();
    void Keisan();
    // 表示: a footing calculated on the window is drawn on the preview page; without one there is
    // nothing to draw.
    void cmd_I_Click();
};

}  // namespace mv
