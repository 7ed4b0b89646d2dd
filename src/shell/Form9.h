// The formula sheet: fixed beam diagrams and the moment and shear formulas of six load cases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace mv {

class Form9 : public Form {
public:
    explicit Form9(App& app);

    CommandButton cmd1{this, "cmd1", 9420, 60, 1410, 375, "閉じる"};

    void cmd1_Click();

    // The piece of a formula line: a plain text, or a fraction (numerator over denominator).
    struct Item {
        std::string text, denominator;
        bool fraction = false;
    };

private:
    Label& label(int left, int top, const std::string& caption, int alignment = 0, int width = -1);
    LineControl& line(int x1, int y1, int x2, int y2, int width = 1);
    void formulaLine(int left, int top, const std::vector<Item>& items);
    void diagram(int x0, int rowTop, bool trapezoid, bool fixedA, bool fixedB, bool markHx);

    std::vector<std::unique_ptr<Control>> parts_;
    int labels_ = 0, lines_ = 0;
};

}  // namespace mv
