// The geometry of the slab table on the b2 sheet, as functions of numbers: where a number stands by its
// size, how a bar-and-spacing cell is broken, and the frame lines.
#pragma once

#include <string>
#include <vector>

#include "output/sheet.h"

namespace mv {

// The texts of one bar-and-spacing cell of position K (1 .. 4): "D13-200@" on one line, or the bar name
// above and "-1200@" below it, 250 twips to the right, for a pair of sizes or a spacing of 1000 or more.
struct BarCellText {
    int lines = 0;
    double x[2] = {0, 0}, y[2] = {0, 0};
    std::vector<std::string> items[2];
};
// x0: the value area's left edge (3200 or 7200); top: SlabTableTop; design: the 設計 row, else the 計算
// row; choice: the bar list index (0 .. 6); spacing: the text printed.
BarCellText BarCell(double x0, double top, int position, bool design, const std::string& barName, double choice,
                    const std::string& spacing);

struct TableLine {
    double x1, y1, x2, y2;  // y relative to SlabTableTop
};
// The frame of one table: the left-hand one with its caption area (33 lines), or the right-hand one
// without it (29 lines).
std::vector<TableLine> SlabTableFrame(double x0, bool captions);

}  // namespace mv
