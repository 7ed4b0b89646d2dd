/*
 * Turns printed lines into positioned drawing operations and keeps them page by page. Print joins
 * the items, moves to a new page where needed and calls the virtual drawText; the recording
 * surface stores the result with the font and colour of that moment, then reports the change.
 * Drawing appends to the last page, so the page list must not be empty.
 */
#include "platform/surface.h"

#include <cmath>
#include <cstdio>

namespace mv {

namespace {

// "%g" keeps six significant digits, so positions that differ beyond those look equal in a dump.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

// Half-width: ASCII and the half-width katakana block; everything else takes a full em.
int FixedPitchCells(char32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2; }

// A point is 20 twips: 11.25 pt gives 225.
double LineHeight(double fontSizePt) { return std::round(fontSizePt * 20.0); }

void Surface::Print(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& it : items) text += it;
    const double height = LineHeight(FontSize);
    // On a 16271 twip page a 225 twip line at 16200 would end at 16425 and moves over. A line
    // already at the top stays, however tall, and blank lines only advance the position.
    if (!text.empty() && continuesOnNewPage() && CurrentY > 0 && CurrentY + height > metrics().scaleHeight) {
        // NewPage may reset CurrentX, as the recording surface does, so the line's indent is
        // carried across.
        const double x = CurrentX;
        NewPage();
        CurrentX = x;
    }
    if (!text.empty()) drawText(CurrentX, CurrentY, text, items);
    CurrentX = 0;
    CurrentY += height;
}

void Surface::Cls() {
    CurrentX = 0;
    CurrentY = 0;
    cleared();
}

// The colour and font are copied in, so later changes to the surface leave recorded text as it
// was.
DrawOp Surface::textOp(double x, double y, const std::string& text, const std::vector<std::string>& items) const {
    DrawOp op;
    op.kind = DrawOp::Text;
    op.x = x;
    op.y = y;
    op.text = text;
    op.items = items;
    op.color = ForeColor;
    op.fontName = FontName;
    op.fontSize = FontSize;
    return op;
}

DrawOp Surface::lineOp(double x1, double y1, double x2, double y2) const {
    DrawOp op;
    op.kind = DrawOp::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = ForeColor;
    op.width = DrawWidth;
    return op;
}

void RecordingSurface::drawText(double x, double y, const std::string& text, const std::vector<std::string>& items) {
    pages.back().push_back(textOp(x, y, text, items));
    onChange();
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
    pages.back().push_back(lineOp(x1, y1, x2, y2));
    onChange();
}

// One empty page goes back in at once, because drawing uses pages.back().
void RecordingSurface::cleared() {
    pages.clear();
    pages.emplace_back();
    onChange();
}

std::string RecordingSurface::dump() const {
    std::string out;
    for (size_t p = 0; p < pages.size(); ++p) {
        out += "page " + std::to_string(p + 1) + "\n";
        for (const DrawOp& op : pages[p]) {
            if (op.kind == DrawOp::Text) {
                out += "text " + num(op.x) + " " + num(op.y);
                // Text colour appears only when it is not 0, and a line's colour is not written at
                // all.
                if (op.color != 0) out += " color " + std::to_string(op.color);
                out += " size " + num(op.fontSize) + " |" + op.text + "|\n";
            } else {
                out += "line " + num(op.x) + " " + num(op.y) + " " + num(op.x2) + " " + num(op.y2) + " width " + std::to_string(op.width) + "\n";
            }
        }
    }
    return out;
}

// Blank Print calls leave no entry here, since they record no operation.
std::vector<std::string> RecordingSurface::textLines() const {
    std::vector<std::string> out;
    for (const auto& page : pages)
        for (const DrawOp& op : page)
            if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
}

}  // namespace mv
