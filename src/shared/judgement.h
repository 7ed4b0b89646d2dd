// How every check judges a result and which typed values it accepts. One routine each, so a result
// equal to its allowable value passes in every window and on every sheet alike, and every window
// refuses the same values with the same words.
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

namespace mv {

class App;
class Control;
class TextBox;

// ---- judgements ----

// A result not above its allowable value passes. The inputs are decimal numbers, and binary
// arithmetic can leave a result a hair above an allowable value it equals (1472/100 against
// 20 - 24 x 0.22): a difference below one part in 10^9 of the larger magnitude counts as equal.
// Non-finite values never pass.
bool WithinAllowable(double value, double allowable);
// A provided value not below the required one passes (design bar count against the calculated count,
// required spacing against the design spacing), with the same tolerance.
bool MeetsRequired(double provided, double required);
// A design bar count against the count the calculation asks for, unrounded. A count that prints as 0
// places no bar (an empty box reads as 0 too): it suffices only where no bar is asked for.
bool DesignCountMeetsRequired(double designCount, double requiredCount);
// The same comparison for the choice between two terms: true when a is at least b, a tie included.
inline bool NotLess(double a, double b) { return MeetsRequired(a, b); }

// ---- typed values ----

// Beyond this magnitude a typed value, or a result, is refused: no caption or sheet line may ever
// show a runaway number.
inline constexpr double kLargestValue = 1e9;

struct NumberRule {
    bool negativeAllowed = false;  // dimensions, loads that make an element, spacings, counts: no
    bool zeroAllowed = true;       // false where the calculation divides by it
    // The decimals the value is printed with, where it is printed rounded (-1: not rounded). Without
    // zeroAllowed, a value that would print as 0 counts as 0: "D13-0@" places no bar either.
    int printedDecimals = -1;
};

// A design spacing (mm), printed in whole units: 0, or what would print as 0, places no bar.
inline constexpr NumberRule kPrintedWholeRule{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 0};
// A design bar count, printed with the decimals it has, two at most: 0, or what would print as 0, is no bar.
inline constexpr NumberRule kDesignCountRule{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 2};

enum class NumberFault { None, TooLarge, Negative, Zero, NotFinite };

// The first rule the value breaks: magnitude first (a huge negative value is "too large"), then
// sign, then zero (or printing as 0).
NumberFault FaultOf(double value, NumberRule rule);
// The message naming the box: "<caption>の値が大きすぎます。", "<caption>に負の値は入力できません。",
// "<caption>に0以外の値を入力してください。". Empty for NumberFault::None.
std::string FaultMessage(NumberFault fault, const std::string& caption);

// A result a check could not accept: the message and the control that causes it.
struct Refusal {
    std::string message;
    Control* field = nullptr;
};

// Reads a box with the lenient reader and checks it against the rule. On a fault returns the
// refusal naming the box (caption) and leaves value untouched.
std::optional<Refusal> ReadNumber(TextBox& box, const std::string& caption, NumberRule rule, double& value);
// One input a result that runs away may be laid to, with the fault that names its box either way.
template <class Fault> struct Suspect {
    double value;
    double ordinary;  // its value in an ordinary element
    int sense;        // +1: the result grows with it; -1: it shrinks
    Fault ifLarge, ifSmall;
};
// A result that is a product of powers of several inputs has no single cause in the arithmetic when it
// runs too large (up) or too small (down). The input furthest from its ordinary value, in orders of
// magnitude and in the sense that drives the result that way, is named (a 0 is infinitely far); the
// first of equals wins (the window's order). Never a box that holds an ordinary value beside it.
template <class Fault> Fault Culprit(std::initializer_list<Suspect<Fault>> suspects, bool up = true) {
    const Suspect<Fault>* named = nullptr;
    double furthest = -std::numeric_limits<double>::infinity();
    double namedShift = 0;
    for (const Suspect<Fault>& s : suspects) {
        const double shift = std::log10(s.value / s.ordinary);  // -inf for 0
        const double drive = (up ? s.sense : -s.sense) * shift;
        if (!named || drive > furthest) {
            named = &s;
            furthest = drive;
            namedShift = shift;
        }
    }
    if (!named) return Fault{};
    return namedShift > 0 ? named->ifLarge : named->ifSmall;
}

// A computed result (a derived depth, a moment) beyond kLargestValue or not finite.
bool ResultUsable(double value);

// Shows the refusal as an error box and puts the focus on its field with its text selected whole.
void Refuse(App& app, const Refusal& refusal);

}  // namespace mv
