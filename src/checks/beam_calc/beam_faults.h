// Why a beam cannot be computed, and which input box is to blame. Every beam calculation (the three
// beam windows and the recalculation of a stored beam for its sheet) reports through these, so a
// window can name the box in its error box and put the focus there, and a sheet can print "―".
#pragma once

#include <initializer_list>
#include <string>

#include "shared/judgement.h"

namespace mv::beam {

// The inputs a beam calculation reads, by the box that holds them.
enum class BeamInput {
    None,
    // Form5
    Support,              // cbo_Siji1
    LoadState,            // cbo_J1
    Depth,                // txt_D1, D (cm)
    Width,                // txt_B1, B (cm)
    Length,               // txt_L1, L (m)
    LoadWidth1,           // txt_A11, a1 (m)
    LoadWidth2,           // txt_a21, a2 (m)
    FloorLoad1,           // txt_W11, W1 (kN/m2)
    FloorLoad2,           // txt_W21, W2 (kN/m2)
    HorizontalUnitLoad1,  // txt_wh11, wh1 (kN/m2)
    HorizontalUnitLoad2,  // txt_wh21, wh2 (kN/m2)
    ColumnSpan,           // txt_L2, L' (m)
    UniformMode,          // chk1 (a stored value other than 0 and 1)
    // Form6: the horizontal member forces as typed
    HorizMA, HorizMB, HorizM0, HorizQA, HorizQB,  // txt_hMA1 .. txt_hQB1
    // Form7
    ConcreteStrength,  // txt_Fc, Fc (N/mm2)
    Grade,             // cbo_S
    BarLeft, BarMid, BarRight,                 // cbo11, cbo12, cbo13
    Cover,                                     // txt_T1 (mm)
    BarCountLeft, BarCountMid, BarCountRight,  // txt_r11, txt_r12, txt_r13
    Stirrup,                                   // cbo_St1
    StirrupSpacing,                            // txt_Sr1 (mm)
};

enum class BeamProblem {
    None,
    Zero,                // a value the calculation divides by (or a span) is 0
    Negative,            // a dimension, a floor load, a count or a spacing below 0
    TooLarge,            // a typed value beyond 10^9 in magnitude
    NoChoice,            // a list without a usable entry (a stored list position outside the list)
    LongerThanHalfSpan,  // a trapezoid's rise length a above L/2
    NoEffectiveDepth,    // d = D − dt/10 is 0 or less
    NoResult,            // a result beyond 10^9 or not finite
    TooFewBars,          // a design bar count below the required count
};

// The caption that names the box in a message ("梁の長さＬ", "鉄筋かぶり厚" ...).
std::string BeamInputCaption(BeamInput input);

// The first thing that stops a calculation. ok() when nothing does.
struct BeamFault {
    BeamProblem problem = BeamProblem::None;
    BeamInput input = BeamInput::None;
    bool ok() const { return problem == BeamProblem::None; }
    // The error box text: "<caption>に0以外の値を入力してください。", "<caption>に負の値は入力できません。",
    // "<caption>の値が大きすぎます。", "a1はL/2以下としてください。" (or a2), "有効せいが0以下になります。…を
    // 見直してください。", "鉄筋の間隔を計算値よりも大きくしてください。" …; empty when ok().
    std::string message() const;
};

// The rules of the lengths a beam calculation divides by or cannot do without. The sheet prints the span
// and L' to 0.001 m and the section to 0.1 cm: a value that would print as 0 there is refused as 0 is, rather
// than shown as a beam of no length or no width and judged.
inline constexpr NumberRule kSpanRule{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 3};
inline constexpr NumberRule kSectionRule{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 1};

// The fault of one typed value under the shared rule for typed values, naming its box; none when the
// value may be used.
BeamFault ValueFault(double value, NumberRule rule, BeamInput input);

// One typed value to check; one not used (the second load of a single load, a box the mode hides) is
// passed over.
struct TypedValue {
    bool used;
    double value;
    NumberRule rule;
    BeamInput input;
};

// The fault of the first typed value that has one, in the order given (the window's order).
BeamFault FirstValueFault(std::initializer_list<TypedValue> values);

// One factor of a computed product, with the box its value comes from.
struct Factor {
    double value;
    BeamInput input;
};

// A product that runs beyond 10^9 is blamed on its largest factor in magnitude (the first of equals):
// the box that drives it, never one that holds an ordinary value beside it. The fault is TooLarge on that
// box: "<caption>の値が大きすぎます。".
BeamFault RunawayProductFault(std::initializer_list<Factor> factors);

}  // namespace mv::beam
