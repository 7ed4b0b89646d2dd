/*
 * Runs tables of numbers through the shared rules that decide whether a result passes, a typed
 * value is accepted, a stored value still agrees and a design bar count suffices. Each test walks
 * its own table and calls free functions, so no state passes between them and their order does not
 * matter. The rows sit in pairs just inside and just outside a limit, which is how the tolerances
 * are pinned down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/judgement.h"
#include "shared/stored_agreement.h"

namespace mv {
namespace {

TEST(Judgement, EqualPassesEvenWhenBinaryArithmeticLeavesAHair) {
    struct Case { double value, allowable; bool within; };
    // The slack lies between two rows: at 1e9 an excess of one part in 10^12 passes, while one
    // part in 10^6, which is 1000, fails. NaN must come out as not within, though it compares
    // false with everything.
    const Case cases[] = {
        {1472.0 / 100, 20 - 24 * 0.22, true},   // 14.72 both ways, computed apart
        {0.1 + 0.2, 0.3, true},
        {14.73, 14.72, false},
        {-5, 0, true},
        {1e9, 1e9 * (1 + 1e-12), true},
        {1e9 * (1 + 1e-6), 1e9, false},
        {std::numeric_limits<double>::infinity(), 1e300, false},
        {std::numeric_limits<double>::quiet_NaN(), 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithinAllowable(c.value, c.allowable), c.within) << c.value << " vs " << c.allowable;
        // The same pair read as provided against required is its mirror image.
        if (std::isfinite(c.value)) {
            // The arguments trade places: 14.73 against an allowable 14.72 fails, and so must
            // 14.72 provided where 14.73 is required. The infinite and NaN rows stay out of this
            // mirror.
            EXPECT_EQ(MeetsRequired(c.allowable, c.value), c.within);
        }
    }
}

TEST(Judgement, TypedValuesAreRefusedByTheirFirstBrokenRule) {
    struct Case { double v; NumberRule rule; NumberFault fault; };
    // Some rows break two rules and so fix the order: infinity is NotFinite before TooLarge,
    // -1e299 is TooLarge before Negative, and -1e-300 in whole units is Negative before Zero. The
    // limit 1e9 itself is still accepted.
    const Case cases[] = {
        {80, {}, NumberFault::None},
        {0, {}, NumberFault::None},
        {0, {false, false}, NumberFault::Zero},
        {-0.0, {false, false}, NumberFault::Zero},
        {-80, {}, NumberFault::Negative},
        {-80, {true, true}, NumberFault::None},
        {1e9, {}, NumberFault::None},
        {1.000001e9, {}, NumberFault::TooLarge},
        {-1e299, {}, NumberFault::TooLarge},
        {std::numeric_limits<double>::max(), {}, NumberFault::TooLarge},
        {std::numeric_limits<double>::infinity(), {}, NumberFault::NotFinite},
        // A spacing or count printed in whole units: what would print as 0 is refused as 0 is.
        {1e-300, {false, false}, NumberFault::None},
        {1e-300, kPrintedWholeRule, NumberFault::Zero},
        {0.4999, kPrintedWholeRule, NumberFault::Zero},
        {0.5, kPrintedWholeRule, NumberFault::None},
        {0, kPrintedWholeRule, NumberFault::Zero},
        {-1e-300, kPrintedWholeRule, NumberFault::Negative},
        {200, kPrintedWholeRule, NumberFault::None},
        {0.04, {.zeroAllowed = false, .printedDecimals = 1}, NumberFault::Zero},
        {0.05, {.zeroAllowed = false, .printedDecimals = 1}, NumberFault::None},
        {1e-300, {.zeroAllowed = true, .printedDecimals = 0}, NumberFault::None},
    };
    for (const Case& c : cases) EXPECT_EQ(FaultOf(c.v, c.rule), c.fault) << c.v;
    // The caption passed in opens the message, and None gives an empty text even with a caption.
    EXPECT_EQ(FaultMessage(NumberFault::Negative, "面積"), "面積に負の値は入力できません。");
    EXPECT_EQ(FaultMessage(NumberFault::Zero, "面積"), "面積に0以外の値を入力してください。");
    EXPECT_EQ(FaultMessage(NumberFault::TooLarge, "面積"), "面積の値が大きすぎます。");
    EXPECT_EQ(FaultMessage(NumberFault::None, "面積"), "");
}

TEST(Judgement, AStoredValueAgreesOnlyWhereItReadsAsTheValueItsChoicesGive) {
    struct Case {
        const char* what;
        Value stored;
        double expected;
        bool agrees;
    };
    // A missing value is not a stored 0: the empty field and the flag both disagree with an
    // expected 0. A relative error of 1e-14 is forgiven, 19.5001 for 19.5 is not.
    const Case cases[] = {
        {"the same number", Value::Num(1.267), 1.267, true},
        {"a sum read back from its shortest text", Value::Num(70.1 + 6.5), 76.6, true},
        {"a number stored in quotes", Value::Text("19.5"), 19.5, true},
        {"another number", Value::Num(1.5), 1.267, false},
        {"another grade's ft", Value::Num(39), 29.5, false},
        {"a value a hair off in its last digits", Value::Num(19.5 * (1 + 1e-14)), 19.5, true},
        {"a value off in a digit the file shows", Value::Num(19.5001), 19.5, false},
        {"an empty field", Value(), 1.267, false},
        {"an empty field where 0 is given", Value(), 0, false},
        {"an empty text", Value::Text(""), 1.267, false},
        {"a text that is no number", Value::Text("abc"), 0, false},
        {"a flag", Value::Bool(false), 0, false},
        {"0 where 0 is given", Value::Num(0), 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredNumberAgrees(c.stored, c.expected), c.agrees) << c.what;
}

// Every check compares a design bar count with the count its calculation asks for by one rule: unrounded,
// a count that prints as 0 (to two decimals) or an empty one (read as 0) placing no bar.
TEST(Judgement, ADesignCountMeetsTheUnroundedCountWithDecimalsAsPrinted) {
    // 0.004 prints as 0.00, so it counts as 0 and misses 0.003 yet meets 0; 0.005 prints as 0.01
    // and stands.
    const struct {
        double design, required;
        bool meets;
    } cases[] = {
        {3.4, 3.389, true}, {3.38, 3.389, false}, {3.389, 3.389, true}, {0, 4.9, false},   {0, 0, true},
        {0.4, 0.39, true},  {0.004, 0.003, false}, {0.004, 0, true},   {0.005, 0.003, true}, {-1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignCountMeetsRequired(c.design, c.required), c.meets) << c.design << " against " << c.required;
}

}  // namespace
}  // namespace mv
