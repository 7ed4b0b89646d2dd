// Reading typed numbers, turning numbers into text, and the number patterns of
// captions and sheets. One module, so every window reads and shows numbers alike.
#pragma once

#include <string>
#include <string_view>

namespace mv {

// The lenient reader behind every number box. Blanks, tabs and line feeds are
// dropped wherever they stand; then an optional sign, digits with at most one
// ".", and an optional exponent (E or D, optional sign, digits) are read up to
// the first character that cannot continue them. "&H…" / "&O…" read a
// hexadecimal / octal integer. No leading number gives 0. Never throws.
// A magnitude beyond the double range reads as +/-DBL_MAX (finite), which
// isUsable() rejects, so a calculation can refuse it instead of computing "inf".
double Val(std::string_view text);
inline double NumberFromText(std::string_view text) { return Val(text); }

// True when a value can go into a calculation: finite and below 1e300 in magnitude.
bool isUsable(double x);

// Text of a number for captions, boxes and data files: the shortest decimal that
// reads back (Val) as the same double; "." as decimal point, "-" when negative,
// no leading blank, whole numbers without a point, "0." before a fraction below 1.
// Plain notation for 1e-5 <= |x| < 1e15, else exponent form ("1E+20", "1.5E-07").
// Non-finite values give "" (they must never be shown or stored).
std::string NumberToText(double value);

// Number patterns: [#…][0…][.0…#…], e.g. "0", "0.0", "0.00", "0.000", "0.0000",
// "0.0#", "0.00#". A '0' always shows a digit, a '#' after the point shows one
// only when it is not zero. The value is rounded half away from zero on its
// decimal form to 15 significant digits (what a person computing by hand gets),
// so 2.675 -> "2.68" and 1.005 -> "1.01" although their doubles lie just below.
// A result that rounds to zero has no sign ("0", not "-0").
// Non-finite values give "": callers must guard (see isUsable) and print "―".
// A pattern outside the grammar falls back to NumberToText.
std::string Format(double value, std::string_view pattern);

}  // namespace mv
