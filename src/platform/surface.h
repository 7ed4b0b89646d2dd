// The drawing surface every calculation sheet is drawn on, in twips from the top left of the
// printable area. One line of text is a list of items printed one after the other; then the position
// returns to x = 0 and moves down one line height of the current font.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace mv {

// The cells of one character in those fonts: 1 for a half-width character (ASCII, half-width katakana), else 2.
int FixedPitchCells(char32_t codePoint);
// One line height of a font, in twips.
double LineHeight(double fontSizePt);

struct DrawOp {
    enum Kind { Text, Line } kind = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;
    std::vector<std::string> items;
    int color = 0;
    int width = 1;
    std::string fontName;
    double fontSize = 0;
};

class Surface {
public:
    virtual ~Surface() = default;

    double CurrentX = 0, CurrentY = 0;
    int ForeColor = 0;
    int DrawWidth = 1;
    std::string FontName = "ＭＳ 明朝";
    double FontSize = 11.25;

    // Prints the items at the current position and ends the line.
    void Print(const std::vector<std::string>& items);
    void Print(const std::string& text) { Print(std::vector<std::string>{text}); }
    void Print() { Print(std::vector<std::string>{}); }
    void PrintLines(int n) { for (int i = 0; i < n; ++i) Print(); }
    void Line(double x1, double y1, double x2, double y2) { drawLine(x1, y1, x2, y2); }

    virtual void Cls();
    virtual void NewPage() {}
    // Sends the job; false with a reason when it could not be sent.
    virtual bool EndDoc(std::string& /*error*/) { return true; }
    // Drops a job that failed halfway, so nothing half-finished is sent.
    virtual void Abort() {}
    virtual PageMetrics metrics() const { return PageMetrics{}; }
    // A printed line that would cross the foot of the printable area goes to the top of a new page,
    // so that nothing is lost below the paper's edge. A picture page is one page and keeps its place.
    virtual bool continuesOnNewPage() const { return true; }

protected:
    virtual void drawText(double x, double y, const std::string& text, const std::vector<std::string>& items) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void cleared() {}
    // The operation a text or a line makes in the current colour, font and width.
    DrawOp textOp(double x, double y, const std::string& text, const std::vector<std::string>& items) const;
    DrawOp lineOp(double x1, double y1, double x2, double y2) const;
};

// Keeps every page as a list of operations; the tests read it and the Qt front end paints it.
class RecordingSurface : public Surface {
public:
    explicit RecordingSurface(PageMetrics m = PageMetrics{}) : metrics_(m) { pages.emplace_back(); }
    std::vector<std::vector<DrawOp>> pages;
    bool ended = false;
    bool aborted = false;

    void NewPage() override { pages.emplace_back(); CurrentX = 0; CurrentY = 0; }
    bool EndDoc(std::string&) override { ended = true; return true; }
    void Abort() override { aborted = true; }
    PageMetrics metrics() const override { return metrics_; }
    void setMetrics(PageMetrics m) { metrics_ = m; }
    // One operation a line: "text X Y [color C] [size S] |text|" or "line X1 Y1 X2 Y2 width W".
    std::string dump() const;
    // Printed lines of all pages (the joined items of each Print), for comparisons.
    std::vector<std::string> textLines() const;

protected:
    void drawText(double x, double y, const std::string& text, const std::vector<std::string>& items) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void cleared() override;
    virtual void onChange() {}

    PageMetrics metrics_;
};

// The page of a picture box: keeps what is drawn; the front end is told of each change.
class PictureSurface : public RecordingSurface {
public:
    std::function<void()> changedHook;
    // Outer size of the page and its internal scale, in twips.
    int pageWidth = 0, pageHeight = 0, scaleWidth = 0, scaleHeight = 0;
    int left = 0, top = 0;  // the page's place inside its viewport
    int backColor = 15;

    bool continuesOnNewPage() const override { return false; }

protected:
    void onChange() override { if (changedHook) changedHook(); }
};

}  // namespace mv
