/*
 * Pins down how text becomes a number and how a number becomes text, with tables of input and
 * expected result. Val reads whatever number a text starts with, isUsable sorts out results too
 * large or not finite, Format writes a number under a digit pattern, and NumberToText writes it
 * without one. The last test joins the two directions by sending random and extreme numbers
 * through NumberToText and back through Val. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/numbers.h"

namespace mv {
namespace {

struct ValCase {
    const char* text;
    double value;
};

// Blanks, tabs and line feeds inside a number are skipped, so "1 5 .5" reads as 15.5 and "\t3\n4"
// as 34, while a full-width space ends it. The exponent letter may be E or D in either case, and
// an exponent without digits is dropped, so "1e+" is 1.
TEST(Val, ReadsTheLeadingNumberLeniently) {
    // Overflow is held at the largest double with its sign kept, so "-1e400" gives -kMax. A zero
    // mantissa stays 0 however large its exponent is.
    const double kMax = std::numeric_limits<double>::max();
    const ValCase cases[] = {
        {"", 0},          {" ", 0},          {"-", 0},          {"+", 0},          {"abc", 0},
        {".", 0},         {"e5", 0},         {"m12", 0},        {"1 5 .5", 15.5},  {"1e2", 100},
        {"1E-2", 0.01},   {"1D3", 1000},     {"1d+3", 1000},    {"2,5", 2},        {"12m", 12},
        {"1.2.3", 1.2},   {"-3.5", -3.5},    {"+7", 7},         {"- 4", -4},       {".5", 0.5},
        {"-.5", -0.5},    {"5.", 5},         {"1e", 1},         {"1e+", 1},        {"1ex", 1},
        {"1 2", 12},      {"\t3\n4", 34},    {"&H1F", 31},      {"&h1f", 31},      {"&O17", 15},
        {"&H", 0},        {"&O8", 0},        {"&X1", 0},        {"--5", 0},        {"0x10", 0},
        {"１２", 0},      {"12　3", 12},     {"1e400", kMax},   {"-1e400", -kMax}, {"1e-400", 0},
        {"0.000e99999999999", 0},             {"120.5kN", 120.5}, {"1E+20", 1e20}, {"1.5E-07", 1.5e-7},
    };
    for (const ValCase& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    // The table can't show this, because -0.0 compares equal to 0; the sign bit has to be tested
    // by itself.
    EXPECT_FALSE(std::signbit(Val("-0")));
}

// Val's result for an overflowing text is finite, so a test for infinity would miss it; isUsable
// is what tells it apart. Its limit lies above 1e299 and below the largest double.
TEST(Val, OverflowIsFiniteButNotUsable) {
    EXPECT_TRUE(std::isfinite(Val("9e999")));
    EXPECT_FALSE(isUsable(Val("9e999")));
    EXPECT_FALSE(isUsable(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isUsable(std::nan("")));
    EXPECT_TRUE(isUsable(Val("1e299")));
    EXPECT_TRUE(isUsable(-12.5));
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

// Rounding goes by the decimal digits a person reads, not by the binary value: 2.675 is stored
// slightly below 2.675 and still gives 2.68. Each # digit is dropped where it would be a trailing
// zero, so under "0.0#" 1.2 stays "1.2" and 1.999 becomes "2.0".
TEST(Format, RoundsTheReadableDecimalHalfAwayFromZero) {
    const FormatCase cases[] = {
        {2.675, "0.00", "2.68"},     {1.005, "0.00", "1.01"},     {0.5, "0", "1"},
        {-0.5, "0", "-1"},           {-2.5, "0", "-3"},           {1.5, "0", "2"},
        {2.4999, "0", "2"},          {45.2, "0.00", "45.20"},     {0.04, "0.0", "0.0"},
        {0.05, "0.0", "0.1"},        {99.996, "0.00", "100.00"},  {99.999, "0.00", "100.00"},
        {9.96, "0.0", "10.0"},       {1.25, "0.0#", "1.25"},      {1.2, "0.0#", "1.2"},
        {1, "0.0#", "1.0"},          {1.999, "0.0#", "2.0"},      {1.2345, "0.00#", "1.235"},
        {1.2, "0.00#", "1.20"},      {1.2305, "0.00#", "1.231"},  {0.1, "0.0000", "0.1000"},
        {35.4705, "0.000", "35.471"}, {123456.789, "0", "123457"}, {0, "0.00", "0.00"},
        {-0.001, "0", "0"},          {-0.004, "0.00", "0.00"},    {-0.005, "0.00", "-0.01"},
        {-1.25, "0.0#", "-1.25"},    {1e20, "0", "100000000000000000000"},
        {1.5e-7, "0.000", "0.000"},  {0.7, "#.0", ".7"},          {0.0, "#", "0"},
        // Arithmetic noise below the 15th digit does not move the rounding of what a
        // person computes by hand: 1.05 × 1.9 = 1.995.
        {1.05 * 1.9, "0.00", "2.00"}, {1.13 * 2.5, "0.00", "2.83"}, {0.1 * 3, "0.0#", "0.3"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// The optional digit, the sign, zero and large values, each at its rounding edge.
TEST(Format, EdgesOfEveryCaptionPattern) {
    // The minus sign goes when the rounded result is zero: -0.004 under "0.00" is "0.00", but
    // -0.005 is "-0.01". A carry may lengthen the whole part, as when 9.9995 becomes "10.00".
    const FormatCase cases[] = {
        {0, "0.0#", "0.0"},              {0.05, "0.0#", "0.05"},          {0.005, "0.0#", "0.01"},
        {0.004, "0.0#", "0.0"},          {-0.005, "0.0#", "-0.01"},       {-0.004, "0.0#", "0.0"},
        {1.995, "0.0#", "2.0"},          {1.994, "0.0#", "1.99"},         {50.25, "0.0#", "50.25"},
        {100, "0.0#", "100.0"},          {12345678.905, "0.0#", "12345678.91"}, {-2.675, "0.0#", "-2.68"},
        {0, "0.00#", "0.00"},            {1.2345, "0.00#", "1.235"},      {-1.2345, "0.00#", "-1.235"},
        {1.0005, "0.00#", "1.001"},      {1.0004, "0.00#", "1.00"},       {9.9995, "0.00#", "10.00"},
        {-9.9995, "0.00#", "-10.00"},    {0.0005, "0.00#", "0.001"},      {-0.0004, "0.00#", "0.00"},
        {1.2301, "0.00#", "1.23"},       {123456789.125, "0.00", "123456789.13"},
        {-123456789.125, "0.00", "-123456789.13"},                        {1e12, "0.00", "1000000000000.00"},
        {0.0005, "0.000", "0.001"},      {0.00005, "0.0000", "0.0001"},   {-0.00005, "0.0000", "-0.0001"},
        {0.95, "0.0", "1.0"},            {-0.95, "0.0", "-1.0"},          {0.25, "0.0", "0.3"},
        {-0.45, "0", "0"},               {999.5, "0", "1000"},            {1e15, "0", "1000000000000000"},
        {-0.0, "0.00", "0.00"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

TEST(Format, NonFiniteGivesNothingAndUnknownPatternsFallBack) {
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.00"), "");
    EXPECT_EQ(Format(std::nan(""), "0"), "");
    // An empty pattern, or one holding other text such as a unit, gives the plain number instead
    // of failing.
    EXPECT_EQ(Format(1.5, ""), "1.5");
    EXPECT_EQ(Format(1.5, "0.0 kN"), "1.5");
}

// Plain digits are used from 0.00001 up to below 1E+15; outside that range the text has an
// exponent of at least two digits, as in "9.5E-06". Infinity and NaN give an empty text.
TEST(NumberToText, ShortestPlainDecimal) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {-0.0, "0"},           {45.2, "45.2"},        {0.5, "0.5"},
        {-0.5, "-0.5"},     {120.5, "120.5"},      {80, "80"},            {-3, "-3"},
        {0.1 + 0.2, "0.30000000000000004"},        {1e-5, "0.00001"},     {1.5e-5, "0.000015"},
        {9.5e-6, "9.5E-06"}, {123456789012345, "123456789012345"},        {1e15, "1E+15"},
        {1e20, "1E+20"},    {-2.5e-7, "-2.5E-07"}, {1.7976931348623157e308, "1.7976931348623157E+308"},
        {std::numeric_limits<double>::infinity(), ""}, {std::nan(""), ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberToText(value), text) << value;
}

TEST(NumberToText, ReadsBackAsTheSameNumber) {
    // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    // Powers from -30 to 30 reach both the plain and the exponent form.
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double x = mantissa(rng) * std::pow(10.0, exponent(rng));
        // The comparison is exact, since a text that loses the last bit would change a stored
        // number. ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(Val(NumberToText(x)), x) << NumberToText(x);
    }
    // The ends of the double range, including the smallest denormal, which the random numbers
    // above don't reach.
    for (double x : {std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::max(), 0.1, 1.0 / 3})
        EXPECT_EQ(Val(NumberToText(x)), x) << NumberToText(x);
}

}  // namespace
}  // namespace mv
