// The preview window: one sheet page, the size of the printer's page, inside a scrolled viewport.
#pragma once

#include "platform/controls.h"
#include "platform/surface.h"

namespace mv {

// Scroll bar ranges for a page larger than its viewport: the maximum is the overhang, the large
// step half of it, the small step a tenth of the large one; each rounded half to even, 16-bit.
struct ScrollRange {
    int max = 0, large = 1, small = 1;
};
ScrollRange ScrollRangeFor(int pageExtent, int viewportExtent);

class Form24 : public Form {
public:
    explicit Form24(App& app);

    PictureBox Picture1{this, "Picture1", 0, 0, 10665, 7065};  // the viewport
    PictureBox Picture2{this, "Picture2", 0, 0, 10125, 6495};  // the page
    ScrollBar VScroll1{this, "VScroll1", 10680, 0, 255, 7065, true};
    ScrollBar HScroll1{this, "HScroll1", 0, 7080, 10665, 255, false};
    MenuItem Men_Nex{this, "Men_Nex", "次のﾍﾟｰｼﾞ(&N)"};
    MenuItem Men_Cls{this, "Men_Cls", "閉じる(&C)"};

    // The page drawn on (TargetObject during a preview).
    PictureSurface& page() { return Picture2.surface(); }

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void VScroll1_Change();
    void HScroll1_Change();
    void Men_Nex_Click();
    void Men_Cls_Click();
};

}  // namespace mv
