// The beam list of check b3: the slot panel of the beam windows. Its commands' checks, the beam record
// and the sheets come with the beam list's own work; what stands here is the panel the shell drives and
// what the beam windows call of it: their clearing and the list's MarkUnsaved.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "shared/slot_panel.h"

namespace mv {

class Form8 : public Form {
public:
    explicit Form8(App& app);

    SlotPanel slots;
    Label Label1{this, "Label1", 4020, 120, 75, 195, "1"};
    Label Label2{this, "Label2", 4020, 420, 75, 195, "2"};
    Label Label3{this, "Label3", 5700, 120, 75, 195, "3"};
    Label Label4{this, "Label4", 5700, 420, 75, 195, "4"};
    Label Label5{this, "Label5", 7380, 120, 75, 195, "5"};
    Label Label6{this, "Label6", 7380, 420, 75, 195, "6"};
    LineControl Line1{this, "Line1", 0, 0, 9120, 0};
    LineControl Line36{this, "Line36", 0, 720, 9120, 720};
    Label Label20{this, "Label20", 120, 840, 8880, 195, "計算→計算結果の保存→表示又は印刷　保存された基礎梁には、チェックが入ります。"};
    Label Label14{this, "Label14", 120, 1080, 8880, 195, "変更する基礎梁の選択→変更→計算→計算結果の保存　　削除する基礎梁の選択→削除"};

    void Opn_Beta_b3(LineFile& file1) { slots.Opn(file1); }
    void Sav_Beta_b3(std::vector<std::string>& lines) { slots.Sav(lines); }
    void Yomitori(LineFile& file1) { slots.Yomitori(file1); }
    void Hyouji_2() { slots.Hyouji_2(); }
    // MarkUnsaved of the beam list: the sheet commands off and the selected beam no longer marked saved.
    void Hyouji_3() { slots.MarkUnsaved(); }
    // The clearing of the beam windows: the input window; the member forces and horizontal forces; every
    // entry and result of the reinforcement window but Fc, the grade and the stirrup arrangement; and the
    // cover and the three bar sizes alone. Each loads its window (hidden) when it is not loaded.
    void Syoukyo_1();
    void Syoukyo_2();
    void Syoukyo_3();
    void Syoukyo_4();
    // The select of slot K (opt_h1_Click .. opt_h6_Click): the beam list reads the data file only for a
    // slot that holds a beam; any other slot clears the beam windows and leaves the input window in view.
    // It never touches the check's mark on the column.
    void opt_h_Click(int k);
    // 表示: without a calculated beam (its stirrup spacing) there is nothing to draw.
    void cmd_I_Click();
    // 印刷: the print selection, its boxes set from the column's marks.
    void cmd_P_Click();
    // The beam part of the print-all run; the beam sheets come with the beam list's own work, and until
    // then the part prints nothing.
    void Insatu() {}
};

}  // namespace mv
