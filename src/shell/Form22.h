// The version box: a modal dialog with a fixed border, opened from the Help menu.
#pragma once

#include "platform/controls.h"

namespace mv {

class Form22 : public Form {
public:
    explicit Form22(App& app);

    // The program's icon: a column standing on its footing.
    PictureBox Picture1{this, "Picture1", 240, 240, 480, 480};
    Label Label1{this, "Label1", 1380, 240, 4095, 255, "Morvane　Version 1.10"};
    Label Label2{this, "Label2", 120, 840, 6015, 255, "べた基礎・布基礎・独立基礎の設計計算プログラム"};
    CommandButton cmd1{this, "cmd1", 2400, 1320, 1455, 375, "ＯＫ"};

    void cmd1_Click();
};

}  // namespace mv
