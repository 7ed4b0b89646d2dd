// The member-force window of check b3: the end moments, span moment and end shears of the beam on the
// input window in three columns, long term, horizontal (typed, or computed from the unit loads) and
// short term (their sum). It recomputes whenever it becomes the active window.
#pragma once

#include <functional>

#include <array>
#include <string>

#include "checks/beam_calc/beam_forces.h"
#include "platform/controls.h"

namespace mv {

class Form6 : public Form {
public:
    explicit Form6(App& app);

    // ---- heading ----
    Label Label1{this, "Label1", 120, 60, 240, 255, "§"};
    Label lbl_S{this, "lbl_S", 360, 60, 600, 255};
    Label Label2{this, "Label2", 960, 60, 2160, 255, "基礎の設計（べた基礎）"};
    Label lbl_k{this, "lbl_k", 3240, 60, 5700, 255};
    Label Label8{this, "Label8", 120, 330, 2400, 255, "２．基礎梁の検討"};

    // ---- the beam and its end supports, as chosen on the input window ----
    Label lbl_N1{this, "lbl_N1", 3360, 720, 2400, 255};
    Label lbl_K1{this, "lbl_K1", 1560, 1020, 240, 255, "Ａ"};
    Label lbl_K2{this, "lbl_K2", 7440, 1020, 240, 255, "Ｂ"};
    LineControl Line1{this, "Line1", 1920, 1140, 7200, 1140, 2};
    LineControl Line5{this, "Line5", 1920, 900, 1920, 1380, 3};
    LineControl Line6{this, "Line6", 7200, 900, 7200, 1380, 3};
    LineControl Line10{this, "Line10", 1920, 1140, 1800, 1350};
    LineControl Line11{this, "Line11", 1920, 1140, 2040, 1350};
    LineControl Line12{this, "Line12", 1800, 1350, 2040, 1350};
    LineControl Line13{this, "Line13", 7200, 1140, 7080, 1350};
    LineControl Line14{this, "Line14", 7200, 1140, 7320, 1350};
    LineControl Line15{this, "Line15", 7080, 1350, 7320, 1350};

    // ---- the horizontal column: the five boxes first, they lead the tab order ----
    Label lbl_H{this, "lbl_H", 3840, 1770, 1260, 255, "水　平"};
    Label lbl_hMA11{this, "lbl_hMA11", 3300, 2160, 540, 255, "MA="};
    TextBox txt_hMA1{this, "txt_hMA1", 3840, 2100, 1260, 315};
    Label lbl_hMB11{this, "lbl_hMB11", 3300, 2520, 540, 255, "MB="};
    TextBox txt_hMB1{this, "txt_hMB1", 3840, 2460, 1260, 315};
    Label lbl_hM011{this, "lbl_hM011", 3300, 2880, 540, 255, "M0="};
    TextBox txt_hM01{this, "txt_hM01", 3840, 2820, 1260, 315};
    Label lbl_hMA12{this, "lbl_hMA12", 5160, 2880, 480, 255, "kNm"};
    Label lbl_hQA11{this, "lbl_hQA11", 3300, 3240, 540, 255, "QA="};
    TextBox txt_hQA1{this, "txt_hQA1", 3840, 3180, 1260, 315};
    Label lbl_hQB11{this, "lbl_hQB11", 3300, 3600, 540, 255, "QB="};
    TextBox txt_hQB1{this, "txt_hQB1", 3840, 3540, 1260, 315};
    Label lbl_hQA12{this, "lbl_hQA12", 5160, 3600, 480, 255, "kN"};

    CommandButton cmd1{this, "cmd1", 6780, 4080, 1800, 375, "短期の計算"};
    CommandButton cmd2{this, "cmd2", 6780, 5280, 2100, 435, "配筋の計算 ＞"};
    CommandButton cmd3{this, "cmd3", 360, 5280, 2100, 435, "＜寸法荷重の入力"};

    // ---- the long-term column ----
    Label lbl_l{this, "lbl_l", 900, 1770, 1260, 255, "長　期"};
    Label lbl_lMA11{this, "lbl_lMA11", 360, 2160, 540, 255, "MA="};
    Label lbl_lMA1{this, "lbl_lMA1", 900, 2130, 1260, 285};
    Label lbl_lMB11{this, "lbl_lMB11", 360, 2520, 540, 255, "MB="};
    Label lbl_lMB1{this, "lbl_lMB1", 900, 2490, 1260, 285};
    Label lbl_lM011{this, "lbl_lM011", 360, 2880, 540, 255, "M0="};
    Label lbl_lM01{this, "lbl_lM01", 900, 2850, 1260, 285};
    Label lbl_lMA12{this, "lbl_lMA12", 2220, 2880, 480, 255, "kNm"};
    Label lbl_lQA11{this, "lbl_lQA11", 360, 3240, 540, 255, "QA="};
    Label lbl_lQA1{this, "lbl_lQA1", 900, 3210, 1260, 285};
    Label lbl_lQB11{this, "lbl_lQB11", 360, 3600, 540, 255, "QB="};
    Label lbl_lQB1{this, "lbl_lQB1", 900, 3570, 1260, 285};
    Label lbl_lQA12{this, "lbl_lQA12", 2220, 3600, 480, 255, "kN"};

    // ---- the short-term column ----
    Label lbl_t{this, "lbl_t", 6780, 1770, 1260, 255, "短　期"};
    Label lbl_tMA11{this, "lbl_tMA11", 6240, 2160, 540, 255, "MA="};
    Label lbl_tMA1{this, "lbl_tMA1", 6780, 2130, 1260, 285};
    Label lbl_tMB11{this, "lbl_tMB11", 6240, 2520, 540, 255, "MB="};
    Label lbl_tMB1{this, "lbl_tMB1", 6780, 2490, 1260, 285};
    Label lbl_tM011{this, "lbl_tM011", 6240, 2880, 540, 255, "M0="};
    Label lbl_tM01{this, "lbl_tM01", 6780, 2850, 1260, 285};
    Label lbl_tMA12{this, "lbl_tMA12", 8100, 2880, 480, 255, "kNm"};
    Label lbl_tQA11{this, "lbl_tQA11", 6240, 3240, 540, 255, "QA="};
    Label lbl_tQA1{this, "lbl_tQA1", 6780, 3210, 1260, 285};
    Label lbl_tQB11{this, "lbl_tQB11", 6240, 3600, 540, 255, "QB="};
    Label lbl_tQB1{this, "lbl_tQB1", 6780, 3570, 1260, 285};
    Label lbl_tQA12{this, "lbl_tQA12", 8100, 3600, 480, 255, "kN"};

    // The five values of a column in the order MA, MB, M0, QA, QB.
    std::array<Label*, 5> longValues() { return {&lbl_lMA1, &lbl_lMB1, &lbl_lM01, &lbl_lQA1, &lbl_lQB1}; }
    std::array<TextBox*, 5> horizontalBoxes() { return {&txt_hMA1, &txt_hMB1, &txt_hM01, &txt_hQA1, &txt_hQB1}; }
    std::array<Label*, 5> shortValues() { return {&lbl_tMA1, &lbl_tMB1, &lbl_tM01, &lbl_tQA1, &lbl_tQB1}; }

    // The three states of the horizontal and short-term columns the input window sets when it opens this one.
    enum class Mode { NoShortTerm, Typed, FromUnitLoads };
    void SetMode(Mode mode);
    // Where the focus goes when the window opens in a state: the first box to type in, or on.
    void FocusFor(Mode mode);
    // The reinforcement window takes the beam on: its heading, its rows kept in view and the beam mark.
    // It neither shows the window nor moves the focus.
    void SetUpForm7();

    void Form_Activate() override;

    // ---- calculation ----
    // The long-term and horizontal part forces of the beam on the input window (element 1).
    void Keisan_Activate();
    // The long-term MA, MB, M0, QA, QB picked by the end support, stored and shown.
    void Tyouki();
    // The horizontal forces computed from the unit loads, shown in the five boxes; then Hensuu, Keisan.
    void Suihei();
    // The five horizontal boxes read back.
    void Hensuu();
    // Short term = long term + horizontal, stored and shown (nothing without a beam mark).
    void Keisan();
    // 短期の計算 on the horizontal boxes as they stand, showing the short term and nothing else; false, with
    // nothing shown, where the forces are refused (RefuseHorizontal says why).
    bool ShortTerm();
    // Keeps the reinforcement window's result rows in view.
    void Gamen1();
    // The short-term captions emptied, the reinforcement results cleared, the beam unmarked.
    void InvalidateResults();

    // ---- handlers ----
    void cmd1_Click();
    void cmd2_Click();
    void cmd3_Click();

    // The long-term forces picked (element 1) and the horizontal forces as the boxes were last read.
    beam::MemberForces LongTerm() const;
    beam::MemberForces Horizontal() const;

    // What the horizontal boxes as they stand must satisfy once the long term is computed (none without
    // the short term): the refusal to show, or nothing. Showing it empties the short term, brings this
    // window into view and puts the box named right.
    std::function<void()> HorizontalRefusal();

private:
    // The five boxes as numbers, without storing them.
    beam::MemberForces BoxForces();
    // The refusal of horizontal forces (or their short-term sums) out of range: the message, the short
    // term emptied and the box named put right. False when they pass.
    bool RefuseHorizontal(const beam::MemberForces& horizontal);
    std::function<void()> RefusalOf(const beam::MemberForces& horizontal);
    // The two blocks of the last Keisan_Activate, from which Tyouki and Suihei pick.
    beam::MemberForceResult longTerm_, horizontal_;
};

}  // namespace mv
