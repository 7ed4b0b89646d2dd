// The main window: the frame of the program, its menus, the start and the end of a run, and the
// routines that turn a design window's bar and grade choices into the shared tables.
#pragma once

#include <array>
#include <string>

#include "platform/controls.h"

namespace mv {

class MDIForm1 : public Form {
public:
    explicit MDIForm1(App& app);

    MenuItem Men_F{this, "Men_F", "ﾌｧｲﾙ(&F)"};
    MenuItem Men_FNew{this, "Men_FNew", "新規作成(&N)", "Men_F"};
    MenuItem Men_FCls{this, "Men_FCls", "閉じる(&C)", "Men_F"};
    MenuItem Men_FL1{this, "Men_FL1", "-", "Men_F"};
    MenuItem Men_FEnd{this, "Men_FEnd", "終了(&X)", "Men_F"};
    MenuItem Men_S{this, "Men_S", "計算式(&S)"};
    MenuItem Men_H{this, "Men_H", "ﾍﾙﾌﾟ(&H)"};
    MenuItem Men_FVer{this, "Men_FVer", "ﾊﾞｰｼﾞｮﾝ情報(&A)", "Men_H"};

    // MDIForm_Load: the start of the program.
    void Form_Load() override;
    // MDIForm_QueryUnload: the close box.
    void Form_QueryUnload(int& cancel, int mode) override;

    void Men_FNew_Click();
    void Men_FCls_Click();
    void Men_FEnd_Click();
    void Men_S_Click();
    void Men_FVer_Click();
    void FileNew();

    // Discards every window but this one, after emptying the project's rows (nothing of a closed
    // project may reach the next one).
    void UnloadAllChildren();

    // The bar tables, written at element FoundationKind from the lists of the window TargetObject
    // designates. The covers (mm) are the caller's: the window's own for its calculation, the stored
    // row's for a recalculation; the routines never read or write a stored row.
    void Tekkin_b1(const std::array<double, 4>& coversMm);  // Form4: cbo1 .. cbo4
    void Tekkin_b2(double coverMm);                          // Form7: cbo11, cbo12, cbo13
    void Tekkin_n1(double coverMm);                          // Form11: cbo1
    void Tekkin_d1(double coverXMm, double coverYMm);        // Form16: cbo1x, cbo1y
    void Tekkin_St();                                        // Form7: cbo_St1
    // The allowable stresses of the grade in TargetObject's cbo_S, after the matching bar routine.
    void Ouryokudo_b1();
    void Ouryokudo_b2();
    void Ouryokudo_n1();
    void Ouryokudo_d1();

private:
    int targetListIndex(const std::string& list) const;
    int element() const;
};

}  // namespace mv
