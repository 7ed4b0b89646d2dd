/*
 * Compares results with their limits and screens typed numbers. The comparisons share one
 * tolerance, which grows with the magnitudes compared. For a typed value, the box text is read as
 * a number, the first rule it breaks picks the message, and the refusal carries that message and
 * the box back to the caller, to be shown through Refuse.
 */
#include "shared/judgement.h"

#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/numbers.h"
#include "shared/fields.h"

namespace mv {

namespace {
// The 1.0 keeps the tolerance from shrinking to nothing near zero: it is 1e-9 for small values and
// 2e-6 at 2000.
double Slack(double a, double b) { return 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Whether the value, rounded to the decimals it is printed with, shows no digit but 0.
bool PrintsAsZero(double value, int decimals) {
    if (decimals < 0) return false;
    // With 2 decimals the pattern is "0.00", so 0.001 shows no digit but 0 and counts as zero.
    const std::string shown = Format(value, decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0'));
    return shown.find_first_of("123456789") == std::string::npos;
}
}  // namespace

bool WithinAllowable(double value, double allowable) {
    // Tested first because an infinite operand makes the slack infinite too, and the comparison
    // below would then pass.
    if (!std::isfinite(value) || !std::isfinite(allowable)) return false;
    return value <= allowable + Slack(value, allowable);
}

bool MeetsRequired(double provided, double required) {
    if (!std::isfinite(provided) || !std::isfinite(required)) return false;
    return provided >= required - Slack(provided, required);
}

bool DesignCountMeetsRequired(double designCount, double requiredCount) {
    // A count of 0.001 becomes 0 here and so fails against a required 0.0005, which it would
    // otherwise meet.
    const double placed = FaultOf(designCount, kDesignCountRule) == NumberFault::Zero ? 0 : designCount;
    return MeetsRequired(placed, requiredCount);
}

NumberFault FaultOf(double value, NumberRule rule) {
    if (!std::isfinite(value)) return NumberFault::NotFinite;
    // The limit itself is accepted: 1e9 passes.
    if (std::fabs(value) > kLargestValue) return NumberFault::TooLarge;
    if (value < 0 && !rule.negativeAllowed) return NumberFault::Negative;
    if (!rule.zeroAllowed && (value == 0 || PrintsAsZero(value, rule.printedDecimals))) return NumberFault::Zero;
    return NumberFault::None;
}

std::string FaultMessage(NumberFault fault, const std::string& caption) {
    switch (fault) {
    case NumberFault::None: return "";
    case NumberFault::NotFinite:
    case NumberFault::TooLarge: return caption + "の値が大きすぎます。";
    case NumberFault::Negative: return caption + "に負の値は入力できません。";
    case NumberFault::Zero: return caption + "に0以外の値を入力してください。";
    }
    // Each enumerator returns above; this covers a value outside the enumeration.
    return "";
}

std::optional<Refusal> ReadNumber(TextBox& box, const std::string& caption, NumberRule rule, double& value) {
    // An empty box reads as 0, so it is refused only where the rule forbids zero.
    const double v = Val(box.Text());
    const NumberFault f = FaultOf(v, rule);
    if (f != NumberFault::None) return Refusal{FaultMessage(f, caption), &box};
    value = v;
    return std::nullopt;
}

bool ResultUsable(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestValue; }

void Refuse(App& app, const Refusal& refusal) {
    ErrorBox(app, refusal.message);
    // The value refused comes back selected whole, so the correction typed replaces it (an empty box
    // simply takes the caret).
    if (refusal.field) MoveTo(*refusal.field);
}

}  // namespace mv
