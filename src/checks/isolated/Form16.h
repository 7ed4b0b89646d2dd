// The isolated-footing window of check d1. What stands here is what the shell drives: the heading, the
// result label the loader tests, the lists the bar and stress tables read, and the slot panel with the
// index block. The footing's inputs and calculations come with the isolated-footing work.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "shared/slot_panel.h"

namespace mv {

class Form16 : public Form {
public:
    explicit Form16(App& app);

    SlotPanel slots;
    Label Label1{this, "Label1", 120, 120, 195, 195, "§"};
    Label Label2{this, "Label2", 1140, 120, 2175, 195, "基礎の設計（独立基礎）"};
    Label lbl_k{this, "lbl_k", 3420, 120, 3300, 195};
    Label lbl5{this, "lbl5", 3120, 3480, 255, 195};    // the relation mark of the X contact pressure
    Label lbl20{this, "lbl20", 6240, 3780, 495, 195};  // the verdict of the Y contact pressure
    ComboBox cbo_S{this, "cbo_S", 5160, 4440, 1095, 300};
    ComboBox cbo1x{this, "cbo1x", 2040, 4800, 975, 300};
    ComboBox cbo1y{this, "cbo1y", 3960, 4800, 975, 300};
    Label Label20{this, "Label20", 120, 6840, 8835, 195, "配筋の計算→結果の保存→表示又は印刷　保存された基礎には、チェックが入ります。"};
    Label Label21{this, "Label21", 120, 7080, 8835, 195, "変更する基礎の選択→変更→配筋の計算→結果の保存　　削除する基礎の選択→削除"};

    void Opn_Dokuritu_d1(LineFile& file1) { slots.Opn(file1); }
    void Sav_Dokuritu_d1(std::vector<std::string>& lines) { slots.Sav(lines); }
    void Yomitori(LineFile& file1) { slots.Yomitori(file1); }
    void Hyouji_2() { slots.Hyouji_2(); }
    // The reading of the inputs and the two calculations, which the loader reruns for a footing on show;
    // they arrive with the check (until then lbl5 stays empty and they never run).
    void Hensuu_1();
    void Hensuu_2();
    void Hensuu_3();
    void Keisan_1();
    void Keisan_2();
    // 表示: without a calculated footing on the window there is nothing to draw.
    void cmd_I_Click();

private:
    std::vector<std::unique_ptr<Label>> slotNumbers_;
};

}  // namespace mv
