// The strip-footing slab window of check n2. What stands here is what the shell drives: the heading, the
// result label the loader tests, the lists the bar and stress tables read, and the slot panel with the
// index block. The check's inputs and calculation come with the strip-footing work.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "shared/slot_panel.h"

namespace mv {

class Form11 : public Form {
public:
    explicit Form11(App& app);

    SlotPanel slots;
    Label Label1{this, "Label1", 120, 120, 195, 195, "§"};
    Label lbl_S{this, "lbl_S", 330, 120, 615, 195};
    Label Label2{this, "Label2", 960, 120, 2175, 195, "基礎の設計（布基礎）"};
    Label lbl_k{this, "lbl_k", 3300, 120, 3500, 195};
    Label Label8{this, "Label8", 120, 540, 2175, 195, "１．基礎スラブの検討"};
    Label Label23{this, "Label23", 2400, 540, 1815, 195, "(２) 配筋の検討"};
    ComboBox cbo_S{this, "cbo_S", 1920, 3240, 1095, 300};
    ComboBox cbo1{this, "cbo1", 1920, 3720, 1095, 300};
    Label lbl_r1{this, "lbl_r1", 4440, 3720, 735, 255};  // the computed spacing
    Label Label20{this, "Label20", 120, 6840, 8835, 195, "配筋の計算→結果の保存→表示又は印刷　保存された基礎スラブには、チェックが入ります。"};
    Label Label14{this, "Label14", 120, 7080, 8835, 195, "変更する基礎スラブの選択→変更→配筋の計算→結果の保存　　削除する基礎スラブの選択→削除"};

    void Opn_Nuno_n2(LineFile& file1) { slots.Opn(file1); }
    void Sav_Nuno_n2(std::vector<std::string>& lines) { slots.Sav(lines); }
    void Yomitori(LineFile& file1) { slots.Yomitori(file1); }
    void Hyouji_2() { slots.Hyouji_2(); }
    // The reading of the inputs and the slab calculation, which the loader reruns for an element on show;
    // they arrive with the check (until then lbl_r1 stays empty and they never run).
    void Hensuu1();
    void Hensuu2();
    void Keisan();
    // 表示: without a calculated spacing on the window there is nothing to draw.
    void cmd_I_Click();

private:
    std::vector<std::unique_ptr<Label>> slotNumbers_;
};

}  // namespace mv
