// Why an isolated footing cannot be computed, and which typed value is to blame.
//
// The footing calculations check every number they read before they use it and stop at the first
// fault, naming the input that causes it, so the window can show one message and put the focus on
// that box, and the sheets can print "―" for a stored footing that cannot be computed.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "shared/judgement.h"

namespace mv::footing {

enum class Direction { X, Y };
enum class Term { Long, Short };

// The footing's inputs: the window's number boxes (txt_Lx … txt_Ny), then its three lists.
enum class FootingInput {
    None,
    Lx, Ly, ax, ay, cx, cy, D,                // cm
    N1Long, N1Short, N2, N3,                  // kN
    MxLong, MxShort, MyLong, MyShort,         // kNm
    feLong, feShort,                          // kN/m2
    Fc,                                       // N/mm2
    CoverX, CoverY,                           // mm
    DesignCountX, DesignCountY,               // bars
    Grade, BarX, BarY,                        // the lists cbo_S, cbo1x, cbo1y
};

enum class FaultKind {
    None,
    TooLarge,              // a value, or a result it leads to, beyond 1e9 in magnitude (or not finite)
    Negative,              // a dimension, cover, weight, bearing capacity, Fc or bar count below 0
    Zero,                  // a divisor of 0: Lx, Ly, fe, Fc
    ColumnOutside,         // ax ≥ Lx or cx + ax > Lx (the same in Y): the column leaves its footing
    NoAxialForce,          // ΣN ≤ 0 (contact pressure) or N' = N1 + N2 ≤ 0 (footing slab)
    EccentricityTooLarge,  // |e|/L ≥ 1/2 or |e'|/L ≥ 1/2: the resultant lies outside the base
    NoEffectiveDepth,      // d = D − dt/10 ≤ 0
    NoBar,                 // no bar size chosen (an area of one bar of 0)
    NoGrade,               // no steel grade chosen (an allowable tensile stress of 0)
};

struct FootingFault {
    FaultKind kind = FaultKind::None;
    FootingInput input = FootingInput::None;  // the box to correct (the focus goes there)
    FootingInput also = FootingInput::None;   // a second box the message names (D beside the cover, or the cover beside D)
    explicit operator bool() const { return kind != FaultKind::None; }
    bool operator==(const FootingFault&) const = default;
};

// The words by which a message names a box ("寸法Lx", "柱の長期軸力", "鉄筋のかぶり厚（Ｘ方向）" …).
std::string InputCaption(FootingInput input);
// The message of a fault, in the program's words:
//   TooLarge / Negative / Zero      "<caption>の値が大きすぎます。" / "…に負の値は入力できません。" / "…に0以外の値を入力してください。"
//   ColumnOutside                   "柱が基礎からはみ出しています。寸法を見直してください。"
//   NoAxialForce                    "柱軸力を見直してください。"
//   EccentricityTooLarge            "荷重の偏心が大きすぎます（e/L≧1/2）。寸法または荷重を見直してください。"
//   NoEffectiveDepth                "有効せいが0以下になります。寸法D又は鉄筋のかぶり厚（Ｘ方向）を見直してください。"
//                                   (D first, whichever of the two boxes takes the focus)
//   NoBar / NoGrade                 "鉄筋の径を選択してください。" / "鉄筋の種類を選択してください。"
// Empty for no fault.
std::string FaultMessage(const FootingFault& fault);

// The fault of one typed value under a rule (magnitude first, then sign, then zero; a value that is not
// finite counts as too large); no fault when the value is usable.
FootingFault ValueFault(double value, FootingInput input, NumberRule rule);

// The rules of the footing's numbers. A negative dimension, load or capacity makes no footing, as on
// every window; only the moments act in either sense. The calculations divide by a length rule's value.
inline constexpr NumberRule kLengthRule{.negativeAllowed = false, .zeroAllowed = false};
// The sides are printed to 0.1 cm and the allowable bearing capacities to 0.01 kN/m2: a value that would
// print as 0 there is refused as 0 is, rather than shown as a footing of no size or a ground that bears nothing.
inline constexpr NumberRule kSideRule{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 1};
inline constexpr NumberRule kBearingRule{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 2};
inline constexpr NumberRule kSizeRule{.negativeAllowed = false, .zeroAllowed = true};
inline constexpr NumberRule kSignedRule{.negativeAllowed = true, .zeroAllowed = true};

// One typed value to check; a value not used (a short-term one when the short term is off) is passed over.
struct TypedValue {
    double value;
    FootingInput input;
    NumberRule rule;
    bool used = true;
};

// The fault of the first typed value that has one, in the order given (the window's order).
FootingFault FirstValueFault(std::initializer_list<TypedValue> values);
FootingFault FirstValueFault(const std::vector<TypedValue>& values);

}  // namespace mv::footing
