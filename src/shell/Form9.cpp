#include "shell/Form9.h"

#include <algorithm>

#include "shared/app.h"
#include "shell/MDIForm1.h"

namespace mv {

namespace {

constexpr int kCharHeight = 180;  // one line of the 9-point sheet font
constexpr int kSpan = 1440;       // drawn span L of every beam
constexpr int kLoadHeight = 360;  // drawn load intensity ｗ
constexpr int kEndLength = 360;   // drawn ａ of the trapezoidal loads
constexpr int kFormulaPitch = 540;

// Width of a text in the fixed-pitch sheet font: half-width characters are half as wide.
int textWidth(const std::string& s) {
    int w = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        bool half = c < 0x80;
        if (len == 3) {
            unsigned cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            half = cp >= 0xFF61 && cp <= 0xFF9F;  // half-width katakana
        }
        w += half ? 90 : 180;
        i += len;
    }
    return w;
}

Form9::Item T(std::string s) { return {std::move(s), "", false}; }
Form9::Item F(std::string num, std::string den) { return {std::move(num), std::move(den), true}; }

}  // namespace

Label& Form9::label(int left, int top, const std::string& caption, int alignment, int width) {
    auto l = std::make_unique<Label>(this, "Label" + std::to_string(++labels_), left, top, width < 0 ? textWidth(caption) + 30 : width,
                                     kCharHeight + 15, caption);
    l->Alignment = alignment;
    Label& ref = *l;
    parts_.push_back(std::move(l));
    return ref;
}

LineControl& Form9::line(int x1, int y1, int x2, int y2, int width) {
    auto l = std::make_unique<LineControl>(this, "Line" + std::to_string(++lines_), x1, y1, x2, y2, width);
    LineControl& ref = *l;
    parts_.push_back(std::move(l));
    return ref;
}

// One formula: texts stand level with the fraction lines; a fraction's numerator and denominator are
// centred over and under its line.
void Form9::formulaLine(int left, int top, const std::vector<Item>& items) {
    int x = left;
    for (const Item& it : items) {
        if (!it.fraction) {
            label(x, top + 120, it.text);
            x += textWidth(it.text) + 30;
            continue;
        }
        int w = std::max(textWidth(it.text), textWidth(it.denominator)) + 60;
        label(x, top, it.text, 2, w);
        line(x, top + 210, x + w, top + 210);
        label(x, top + 240, it.denominator, 2, w);
        x += w + 30;
    }
}

// A beam of span L on supports A and B under its load figure (a triangle rising to ｗ at mid-span, or a
// trapezoid rising over ａ at each end), with the dimensions below it.
void Form9::diagram(int x0, int rowTop, bool trapezoid, bool fixedA, bool fixedB, bool markHx) {
    const int yb = rowTop + 840;  // the beam
    const int yt = yb - kLoadHeight;
    const int xm = x0 + kSpan / 2;
    const int x1 = x0 + kSpan;

    if (trapezoid) {
        line(x0, yb, x0 + kEndLength, yt);
        line(x0 + kEndLength, yt, x1 - kEndLength, yt);
        line(x1 - kEndLength, yt, x1, yb);
        for (int a : {x0, x1 - kEndLength}) {
            line(a, yt - 120, a + kEndLength, yt - 120);
            line(a, yt - 180, a, yt - 60);
            line(a + kEndLength, yt - 180, a + kEndLength, yt - 60);
            label(a + kEndLength / 2 - 90, yt - 330, "ａ");
        }
    } else {
        line(x0, yb, xm, yt);
        line(xm, yt, x1, yb);
    }
    // The load intensity and its arrow.
    line(xm, yt - 360, xm, yt);
    line(xm - 60, yt - 90, xm, yt);
    line(xm + 60, yt - 90, xm, yt);
    label(xm + 60, yt - 390, "ｗ");

    line(x0, yb, x1, yb, 2);
    auto support = [&](int x, bool fixed) {
        if (fixed) {
            line(x, yb - 240, x, yb + 240, 4);
            return;
        }
        line(x, yb, x - 90, yb + 150);
        line(x - 90, yb + 150, x + 90, yb + 150);
        line(x + 90, yb + 150, x, yb);
    };
    support(x0, fixedA);
    support(x1, fixedB);
    // Under a fixed end's bar, not across it.
    label(x0 - 45, yb + (fixedA ? 250 : 180), "A");
    label(x1 - 45, yb + (fixedB ? 250 : 180), "B");

    // Span L.
    line(x0, yb + 480, x1, yb + 480);
    line(x0, yb + 420, x0, yb + 540);
    line(x1, yb + 420, x1, yb + 540);
    label(xm - 45, yb + 510, "L");

    if (markHx) {
        // The distance from A to the largest moment.
        const int xh = x0 + kSpan * 2 / 5;
        line(xh, yb, xh, yb + 840);
        line(x0, yb + 780, xh, yb + 780);
        line(x0, yb + 720, x0, yb + 840);
        label((x0 + xh) / 2 - 90, yb + 810, "Hx");
    }
}

Form9::Form9(App& app) : Form(app, "Form9", 10920, 7350, "") {
    on("cmd1_Click", [this] { cmd1_Click(); });

    label(180, 180, "☆　ＭおよびＱの算出計算式");

    // Three rows of cases (both ends pinned; A pinned, B fixed; both ends fixed), the triangular load on
    // the left, the trapezoidal on the right.
    const int rowTop[3] = {480, 2160, 5340};
    const int rowBottom[3] = {2160, 5340, 7350};
    line(60, 480, 10860, 480);
    line(5460, 480, 5460, 7350);
    line(60, 2160, 10860, 2160);
    line(60, 5340, 10860, 5340);

    using Lines = std::vector<std::vector<Item>>;
    const Lines formulas[3][2] = {
        {
            {{T("Mmax="), F("ｗL^2", "12")}, {T("QA=QB="), F("ｗL", "4")}},
            {{T("Mmax="), F("ｗ(3L^2－4ａ^2)", "24")}, {T("QA=QB="), F("ｗ(L－ａ)", "2")}},
        },
        {
            {{T("MB="), F("5ｗL^2", "64")},
             {T("Mmax="), F("11√11ｗL^2", "768")},
             {T("QA="), F("11ｗL", "64")},
             {T("QB="), F("21ｗL", "64")}},
            {{T("MB="), F("ｗ(L^3－2a^2L＋a^3)", "8L")},
             {T("QA="), F("ｗ(3L^3－4aL^2＋2a^2L－a^3)", "8L^2")},
             {T("QB="), F("ｗ(5L^3－4aL^2－2a^2L＋a^3)", "8L^2")},
             {T("最大M距離 Hx="), F("QB", "ｗ"), T("＋"), F("a", "2")},
             {T("Mmax=QB・Hx－"), F("ｗ(3Hx^2－3aHx＋2a)", "6"), T("－MB")}},
        },
        {
            {{T("MA=MB="), F("5ｗL^2", "96")}, {T("QA=QB="), F("ｗL", "4")}, {T("Mmax="), F("ｗL^2", "32")}},
            {{T("MA=MB="), F("ｗ(L^3－2ａ^2L＋a^3)", "12L")}, {T("QA=QB="), F("ｗ(L－ａ)", "2")}, {T("Mmax="), F("ｗ(L^3/2－ａ^3)", "12L")}},
        },
    };

    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            const int colLeft = c == 0 ? 0 : 5460;
            const int x0 = colLeft + 240;
            diagram(x0, rowTop[r], c == 1, r == 2, r >= 1, r == 1 && c == 1);
            const Lines& lines = formulas[r][c];
            const int n = static_cast<int>(lines.size());
            int top = rowTop[r] + (rowBottom[r] - rowTop[r] - n * kFormulaPitch) / 2;
            for (const auto& items : lines) {
                formulaLine(x0 + kSpan + 240, top, items);
                top += kFormulaPitch;
            }
        }
    }
}

void Form9::cmd1_Click() {
    app().Unload("Form9");
    MDIForm1& m = app().mdiForm1();
    m.Men_F.setEnabled(true);
    m.Men_S.setEnabled(true);
}

}  // namespace mv
