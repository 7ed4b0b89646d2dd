// The beam list of check b3, under the beam windows: up to six foundation beams of the project, saved,
// changed, deleted and chosen again (restored into the three beam windows and recalculated there), kept
// in the beam data file and the project index, and drawn two beams a page on the beam sheets.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "checks/beam_calc/beam_record.h"
#include "checks/beam_calc/beam_stored.h"
#include "checks/mat_beam/beam_sheet.h"
#include "platform/controls.h"
#include "shared/slot_panel.h"

namespace mv {

struct Vars_b3;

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

    // ---- storage ----
    // Stores the beam windows into row CurrentSlot_b3 and rewrites the whole data file.
    bool Kakunou() { return slots.Kakunou(); }
    void Opn_Beta_b3(LineFile& file1) { slots.Opn(file1); }
    void Sav_Beta_b3(std::vector<std::string>& lines) { slots.Sav(lines); }
    void Yomitori(LineFile& file1) { slots.Yomitori(file1); }
    // Restores row CurrentSlot_b3 into the beam variables and the three windows: the choices first (their
    // reactions empty what depends on them), then the boxes, then the results as they were shown.
    void Hiraku();
    // The beam windows as a record (what Kakunou stores).
    beam::BeamRecord WindowRecord();

    // ---- window state ----
    void Hyouji_1() { slots.Hyouji_1(); }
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

    // ---- commands ----
    // 計算結果の保存: the checks on the reinforcement window, then the slot by the target rule.
    bool SaveChecks();
    // The select of slot K (opt_h1_Click .. opt_h6_Click): a slot holding a beam brings it back into the
    // three windows and recalculates it there before it is ticked, where it may be judged (Judged); one
    // that may not shows its boxes as they read and nothing derived. Any other slot clears the beam
    // windows and leaves the input window in view. It never touches the check's mark on the column.
    void opt_h_Click(int k);
    // The recalculation chain of a restored beam through the three windows.
    void BeamRecalcChain();
    // After the chain: the results of a restored beam that come from a stored value a typed one would be
    // refused for are emptied again, as a refused check leaves them; the values stay in their boxes.
    void HideResultsOfRefusedValues(const beam::BeamRecord& r);
    // Every caption the three windows derive from the inputs emptied, as a refused check leaves them (the
    // horizontal boxes too where the unit loads give them); the inputs stay as they stand.
    void ClearDerived();
    // With the unit loads the horizontal boxes hold forces computed from them: emptied as derived, their
    // stored values kept aside, so computing them again is no edit of the boxes.
    void WithdrawHorizontalBoxes();
    // Whether the beam of the slot may be judged: its row came whole and holds no value the beam's commands
    // refuse. One that may not is restored and printed as it reads, and nothing is derived from it.
    bool Judged(int slot) const;

    // ---- sheets ----
    // The recalculation of a stored beam for its sheet (K11, K15, K16, K21 in one): from its record alone,
    // into the sheet's own results; nothing a window shows or a save stores changes.
    void PrintTimeRecalc(int slot);
    // The label column and the first beam column of the beam in CurrentSlot_b3.
    void InsatuHyouji_11();
    // The second beam column of the beam in CurrentSlot_b3.
    void InsatuHyouji_12();
    // The closing notes for the beams of the given slots (the beams drawn on the page).
    void InsatuHyouji_S(const std::vector<int>& drawnSlots);
    // The beam part of the print-all run: every stored beam, two a page, odd slot left, even slot right.
    void Insatu();
    void cmd_I_Click();   // 表示
    void cmd_P_Click();   // 印刷
    void cmd_P1_Click();  // 表示頁印刷

    // A slot holds a beam when its row carries the beam's symbol, as its caption does. Every sheet draws
    // it, also a beam no calculation can take.
    bool HoldsBeam(int slot) const;

private:
    Vars_b3& vars() const;
    // The selected slot when it holds a beam, else 0.
    int selectedBeam() const;
    // A refused save: the message, and the reinforcement window in view with the focus where to correct.
    bool refuseOnForm7(const std::string& message, Control& focus);
    void showForm7();  // the reinforcement window in view, where it was not
    void reveal(Form& window);  // one of the beam windows in view, where it lies under the others
    // The save's recalculation of the beam from the three windows as they stand, command by command.
    std::vector<SlotPanel::ResultStage> ResultStages();
    // The first refusal the commands of the three windows give on the windows as they stand, in the order
    // the user runs them, to be shown (it brings its window into view); nothing when none refuses. The
    // windows and the variables are left as they were.
    std::function<void()> CommandRefusal();
    // A box whose number is too large for any check, read by the beam's commands or not: refused with
    // "<caption>の値が大きすぎます。" and the focus there; true when there is none.
    bool RefuseValueTooLarge();

    std::array<beam::BeamRecord, 7> sheetRecord_{};
    std::array<beam::StoredBeam, 7> sheetBeam_{};
    std::array<beam::BeamReading, 7> sheetReading_{};
};

}  // namespace mv
