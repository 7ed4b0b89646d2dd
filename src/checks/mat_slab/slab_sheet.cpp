/*
 * Works out positions in the slab table without drawing anything. BarCell returns texts with y
 * already offset by the table's top, while SlabTableFrame returns lines whose y still needs that
 * offset. Both take x from the value area's left edge.
 */
#include "checks/mat_slab/slab_sheet.h"

#include <cmath>

#include "platform/numbers.h"

namespace mv {

BarCellText BarCell(double x0, double top, int position, bool design, const std::string& barName, double choice,
                    const std::string& spacing) {
    BarCellText c;
    const double x = x0 + 50 + 1000 * (position - 1);
    const double value = Val(spacing);
    const bool whole = choice == std::floor(choice);
    const bool single = whole && (choice == 0 || choice == 2 || choice == 4 || choice == 6);
    const bool pair = whole && (choice == 1 || choice == 3 || choice == 5);
    // A fractional choice, or one outside 0 to 6, with a spacing under 1000 matches neither
    // branch, so the cell keeps lines = 0.
    if (value < 1000 && single) {
        c.lines = 1;
        c.x[0] = x;
        c.y[0] = top + (design ? 6050 : 5550);
        c.items[0] = {barName, "-", spacing, "@"};
    } else if (value >= 1000 || pair) {
        c.lines = 2;
        c.x[0] = x;
        // The two lines sit 100 above and below the one-line height: 5450 and 5650 around 5550.
        c.y[0] = top + (design ? 5950 : 5450);
        c.items[0] = {barName};
        c.x[1] = x + 250;
        c.y[1] = top + (design ? 6150 : 5650);
        c.items[1] = {"-", spacing, "@"};
    }
    return c;
}

std::vector<TableLine> SlabTableFrame(double x0, bool captions) {
    const double right = x0 + 4000;
    std::vector<TableLine> lines;
    // Horizontal rules; with the caption area they reach into it from the given x.
    const struct {
        double y, from;
    } rules[] = {{1500, 1400}, {1800, 0}, {2100, 0}, {2400, 1400}, {2700, 1400}, {3000, 2000}, {3300, 2000}, {3600, 1400},
                 {3900, 2000}, {4200, 2000}, {4500, 1400}, {4800, 1400}, {5100, 1400}, {5400, 1400}, {5900, 2300}, {6400, 1400}};
    for (const auto& r : rules) {
        // A from of 0 marks a rule that starts at x0 even with captions.
        const double from = captions && r.from != 0 ? r.from : x0;
        lines.push_back({from, r.y, right, r.y});
    }
    // These x values are absolute, so they fit only x0 = 3200. Without captions no left edge is
    // added: at x0 = 7200 the left-hand table's right edge, 3200 + 4000, already stands there.
    if (captions) {
        lines.push_back({1400, 1500, 1400, 6400});
        lines.push_back({2000, 2700, 2000, 4500});
        lines.push_back({2300, 5400, 2300, 6400});
        lines.push_back({x0, 1500, x0, 6400});
    }
    lines.push_back({right, 1500, right, 6400});
    for (int c = 1; c <= 3; ++c) {
        const double x = x0 + 1000 * c;
        if (c == 2) lines.push_back({x, 1800, x, 2700});
        else lines.push_back({x, 2100, x, 2400});
        lines.push_back({x, 3300, x, 3600});
        lines.push_back({x, 4200, x, 4500});
        lines.push_back({x, 4800, x, 6400});
    }
    return lines;
}

}  // namespace mv
