/*
 * Holds the footing legend as one constant list of text lines and prints it on a surface. The
 * printing function takes its lines from the list function, so wording and order are changed in
 * the list alone.
 */
#include "checks/isolated_sheets/footing_legend.h"

#include "platform/surface.h"

namespace mv {

const std::vector<std::string>& FootingLegendLines() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The two α cases meet at e/L = 1/6: 1+6/6 = 2 and 2/{3(1/2-1/6)} = 2.
    static const std::vector<std::string> lines = {
        "",
        "",
        "",
        "",
        "",
        "　　　　　　　Ｌ：基礎スラブ長さ",
        "　　　　　　　ａ：柱巾",
        "　　　　　　　ｂ：基礎スラブ端部から柱中心までの長さ",
        "　　　　　　　Ｄ：基礎スラブ高さ",
        "",
        "　　　　　　　Ｎ：基礎スラブ底面に上方から作用する圧縮合力",
        "　　　　　　　Ｍ：基礎スラブ底面に作用する曲げモーメント",
        "　　　　　　　ｅ：基礎スラブ図心からＮの作用位置までの偏心距離",
        "　　　　　　　α：荷重の偏心がない場合に比べての底面積端部接地圧の倍率",
        "　　　　　　　　　e/L≦1/6の場合 α=1+6e/L   e/L＞1/6の場合 α=2/{3(1/2-e/L)}",
        "　　　　　　　σe：基礎スラブの接地圧",
        "　　　　　　　　　 σe=α･Ｎ/Ａ　　A: 基礎スラブ底面積",
        "　　　　　　　ｆe：許容地耐力度",
        "",
        "　　　　　　　Ｎ'：基礎スラブ底面に上方から作用する基礎スラブ重量を除く圧縮合力",
        "　　　　　　　ｅ'：基礎スラブ図心からＮ'の作用位置までの偏心距離",
        "　　　　　　　Xn'：圧縮縁から中立軸までの距離",
        "　　　　　　　　　 e/L≦1/6の場合 Xn'=(L/2)･(1+L/6e')   e/L＞1/6の場合 Xn'=3･{(L/2)-e'}",
        "　　　　　　　ｄ：基礎スラブの算定断面有効せい",
        "　　　　　　　ｊ：基礎スラブの応力中心間距離　ｊ=(7/8)･d",
        "",
        "　　　　　　　ＱF：柱面位置のせん断力　ＱF=[(α'/2)･{1-(1/4)･(L-a)/Xn}･(L-a)/L]･N'",
        "　　　　　　　τF：柱面位置のせん断力応力度　τ=ＱF/(L･j)",
        "　　　　　　　ＦS：コンクリートの許容せん断応力度",
        "",
        "　　　　　　　ＱP：パンチングに対するせん断力　ＱP=N'･(A-Ao)/A",
        "　　　　　　　τP：パンチングに対するせん断応力度　τP=ＱP/(1.5bo･j)",
        "",
        "　　　　　　　ＭF：柱面位置の曲げモーメント　ＭF=[(α'/2)･(1-(1/4)･{(L-a)/Xn}･(L-a)/L]･ａ･N'",
        "　　　　　　　ｆt：鉄筋の許容引張応力度",
        "　　　　　　　ａt：主筋の必要断面積　ａt=ＭF/(ｆt･j)",
    };
    return lines;
}

void PrintFootingLegend(Surface& s) {
    // Empty entries get their own Print too.
    for (const std::string& line : FootingLegendLines()) s.Print(line);
}

}  // namespace mv
