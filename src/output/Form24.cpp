#include "output/Form24.h"

#include <algorithm>
#include <cmath>

#include "shared/app.h"

namespace mv {

namespace {

int RoundHalfEven(double v) {
    double f = std::floor(v);
    double d = v - f;
    if (d > 0.5) return static_cast<int>(f) + 1;
    if (d < 0.5) return static_cast<int>(f);
    long long i = static_cast<long long>(f);
    return static_cast<int>(i % 2 == 0 ? i : i + 1);
}

// Scroll values are 16-bit. A page that is not larger than its viewport has nothing to scroll, and a
// step is at least one twip so that the arrows always move.
int Int16Range(double v, int lowest) { return std::clamp(RoundHalfEven(v), lowest, 32767); }

}  // namespace

ScrollRange ScrollRangeFor(int pageExtent, int viewportExtent) {
    ScrollRange r;
    r.max = Int16Range(static_cast<double>(pageExtent) - viewportExtent, 0);
    r.large = Int16Range(r.max / 2.0, 1);
    r.small = Int16Range(r.large / 10.0, 1);
    return r;
}

Form24::Form24(App& app) : Form(app, "Form24", 10920, 7335, "印刷プレビュー") {
    Picture2.setBackColor(kWhite);
    Picture2.FontName = "ＭＳ 明朝";
    Picture2.FontSize = 11.25;
    PictureSurface& s = page();
    s.backColor = kWhite;
    s.FontName = "ＭＳ 明朝";
    s.FontSize = 11.25;
    VScroll1.Min = 0;
    HScroll1.Min = 0;

    on("VScroll1_Change", [this] { VScroll1_Change(); });
    on("HScroll1_Change", [this] { HScroll1_Change(); });
    on("Men_Nex_Click", [this] { Men_Nex_Click(); });
    on("Men_Cls_Click", [this] { Men_Cls_Click(); });
}

void Form24::Form_Load() {
    // A position in twips on the printer lands at the same place on the page.
    PageMetrics m = app().platform().PrinterMetrics();
    Picture2.Width = m.pageWidth;
    Picture2.Height = m.pageHeight;
    PictureSurface& s = page();
    s.pageWidth = m.pageWidth;
    s.pageHeight = m.pageHeight;
    s.scaleWidth = m.scaleWidth;
    s.scaleHeight = m.scaleHeight;
    s.setMetrics(m);
    Picture2.changed();

    ScrollRange v = ScrollRangeFor(Picture2.Height, Picture1.Height);
    VScroll1.Max = v.max;
    VScroll1.LargeChange = v.large;
    VScroll1.SmallChange = v.small;
    VScroll1.changed();
    ScrollRange h = ScrollRangeFor(Picture2.Width, Picture1.Width);
    HScroll1.Max = h.max;
    HScroll1.LargeChange = h.large;
    HScroll1.SmallChange = h.small;
    HScroll1.changed();
}

void Form24::Form_QueryUnload(int& /*cancel*/, int /*mode*/) { app().Unload(name()); }

// Scrolling moves the page inside its viewport; what is drawn on it stays as it is.
void Form24::VScroll1_Change() {
    Picture2.Top = -VScroll1.Value();
    page().top = Picture2.Top;
    Picture2.changed();
}

void Form24::HScroll1_Change() {
    Picture2.Left = -HScroll1.Value();
    page().left = Picture2.Left;
    Picture2.changed();
}

// A preview is always one page; the command stays for the menu bar's sake.
void Form24::Men_Nex_Click() {}

void Form24::Men_Cls_Click() { app().Unload(name()); }

}  // namespace mv
