#include "checks/strip/footing_slab_sheet.h"

#include "output/sheet.h"
#include "platform/numbers.h"
#include "shared/judgement.h"
#include "shared/reinforcement.h"

namespace mv::strip {

const char* const kPreviewHeading = "              (２) 配筋の検討";
const char* const kPrintAllHeading = "               (２)配筋の検討";

namespace {

// Lines 4, 5, 6, 8, 10 and 11 start with nine ideographic spaces and one space.
const std::string kIndent = "　　　　　　　　　 ";
const std::string kNone = "―";

}  // namespace

std::vector<SheetLine> FootingSlabSheetLines(const FootingSlabSheetRecord& rec, const FootingSlabResult* r) {
    // A recalculated value, or "―" for a slab that could not be computed.
    auto calc = [r](double FootingSlabResult::*member, const char* pattern, double scale = 1) {
        return r ? SheetNumber(r->*member * scale, pattern) : kNone;
    };
    const std::string w = calc(&FootingSlabResult::w, "0.00");
    const std::string L = SheetNumber(rec.a * 0.01, "0.00");
    const std::string Q = calc(&FootingSlabResult::Q, "0.00");
    const std::string j = calc(&FootingSlabResult::j, "0.00");

    std::vector<SheetLine> lines;
    lines.push_back({});
    lines.push_back({"             　　◇ ", rec.mark});
    lines.push_back({});
    if (rec.averaging == 0)
        lines.push_back({kIndent + "W={(", SheetNumber(rec.W1, "0.00"), "＋", SheetNumber(rec.W2, "0.00"), ")/",
                         SheetNumber(rec.A, "0.00"), "}×1.0=", w, "kN/m"});
    else if (rec.averaging == 1)
        lines.push_back({kIndent + "W=(", SheetNumber(rec.W2, "0.00"), "/", SheetNumber(rec.A, "0.00"), ")×1.0=", w, "kN/m"});
    else
        // A stored mode that is neither (no slab is computed with it) keeps the line, with no formula.
        lines.push_back({kIndent + "W=", w, "kN/m"});
    lines.push_back({kIndent + "M=W･L^2/2=(", w, "×", L, "^2)/2=", calc(&FootingSlabResult::M, "0.0000"), "kNm"});
    lines.push_back({kIndent + "Q=W･L=", w, "×", L, "=", Q, "kN"});
    lines.push_back({});
    lines.push_back({kIndent + "D=", SheetNumber(rec.D, "0.00"), "cm    d=", calc(&FootingSlabResult::d, "0.00"), "cm    j=", j, "cm"});
    lines.push_back({});
    lines.push_back({kIndent + "at=M/(ft･j)=", calc(&FootingSlabResult::M, "0.00", 100), "/(", SheetNumber(rec.ft, "0.00"), "×", j,
                     ")=", calc(&FootingSlabResult::at, "0.00"), "cm2"});
    // The sheet writes the perimeter ψ as φ, and fa in kN/cm2.
    lines.push_back({kIndent + "φ=Q/(fa･j)=", Q, "/(", calc(&FootingSlabResult::fa, "0.00", 0.1), "×", j, ")=",
                     calc(&FootingSlabResult::psi, "0.00"), "cm"});
    lines.push_back({});
    // The spacing before the arrow is the recalculated one in whole millimetres, rounded down as the
    // window shows it. A slab that cannot be computed has no spacing to decide on: no conclusion.
    // A design spacing the save would refuse (one that prints as 0) decides nothing either.
    if (r && ResultUsable(r->s) && FaultOf(rec.r1, kPrintedWholeRule) == NumberFault::None)
        lines.push_back({"                   配筋 ", rec.barName, "-", SpacingCaption(r->s), "@  -----> ∴ ", rec.barName, "-",
                         SheetNumber(rec.r1, "0"), "@  とする"});
    else
        lines.push_back({"                   配筋 ", rec.barName, "-", kNone, "@"});
    lines.push_back({"                  ───────────────────────"});
    return lines;
}

std::vector<SheetLine> FootingSlabLegendLines(double ft) {
    return {
        {},
        {},
        {"                  ｗ=(固定荷重(基礎自重を除く)＋積載荷重)/基礎スラブ面積(kN/㎡)"},
        {},
        {"                 固定端部 M=ｗ･L^2/2"},
        {},
        {"                 鉄筋の長期許容応力度ft = ", SheetNumber(ft, "0.0"), "kN/c㎡"},
        {"                 基礎スラブ１m幅の鉄筋の必要断面積 ａt=M/ft･j(c㎡/m)  j=(7/8)･d(cm)"},
        {"                 必要鉄筋間隔 ｓ={100/(ａt/Aw)}･10(mm)  Aw:使用鉄筋の断面積(c㎡)"},
    };
}

}  // namespace mv::strip
