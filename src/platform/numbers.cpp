/*
 * Reads typed text into doubles and writes doubles as text, in shortest form or by a pattern. Both
 * writers have toDecimal split the magnitude into a digit string and the place of its point, then
 * lay out or round those decimal digits by hand and take the sign from the original value. The
 * reader goes the other way and rebuilds a plain digits-and-exponent string for std::from_chars.
 * Nothing is kept between calls, and the locale plays no part.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace mv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A non-negative finite value as decimal digits: value = 0.D × 10^point.
// D has no leading and no trailing zeros; zero is D = "" (point 0).
struct Decimal {
    // 2.675 is "2675" with point 1, 1500 is "15" with point 4, and 0.05 is "5" with point -1.
    std::string digits;
    int point = 0;
};

// precision < 0: shortest form that reads back as the same double;
// otherwise that many significant digits.
Decimal toDecimal(double magnitude, int precision) {
    Decimal d;
    if (magnitude == 0) return d;
    char buf[64];
    // Scientific form puts one digit before the point, so 15 significant digits ask for 14 after
    // it.
    std::to_chars_result r = precision < 0
        ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
        : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (isDigit(c)) d.digits.push_back(c);
    int exponent = 0;
    std::string_view es = s.substr(e + 1);
    // from_chars refuses a leading plus; left in, "e+20" would keep the exponent at 0.
    if (!es.empty() && es.front() == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.point = exponent + 1;
    return d;
}

}  // namespace

double Val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
    const size_t n = s.size();
    size_t i = 0;

    // "&H1F" gives 1 * 16 + 15 = 31. Another letter after "&" gives 0, and a lone "&" falls
    // through to the decimal path, which finds no digits.
    if (n >= 2 && s[0] == '&') {
        const char k = s[1];
        const int base = (k == 'H' || k == 'h') ? 16 : (k == 'O' || k == 'o') ? 8 : 0;
        if (base == 0) return 0;
        double v = 0;
        for (i = 2; i < n; ++i) {
            const int d = digitValue(s[i]);
            if (d < 0 || d >= base) break;
            v = v * base + d;
        }
        return std::isfinite(v) ? v : std::numeric_limits<double>::max();
    }

    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // "12.34" collects "1234" with exponent -2, so no fraction is computed in binary.
    std::string digits;  // mantissa digits without the point
    long long exponent = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(s[i])) {
            digits.push_back(s[i]);
            if (point) --exponent;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return 0;

    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        // An exponent letter without digits counts as exponent 0: "1E" reads as 1.
        size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        long long e = 0;
        for (; j < n && isDigit(s[j]); ++j)
            if (e < 100000000) e = e * 10 + (s[j] - '0');  // far past any double; no overflow
        // "12.5E3" has -1 from its fraction and 3 typed, so it becomes 125e2.
        exponent += expNegative ? -e : e;
    }

    // Without leading zeros the digit count tells the order of magnitude, which the range check
    // below relies on.
    const size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return 0;
    digits.erase(0, firstNonZero);

    const std::string canonical = digits + "e" + std::to_string(exponent);
    double v = 0;
    const auto r = std::from_chars(canonical.data(), canonical.data() + canonical.size(), v,
                                   std::chars_format::scientific);
    if (r.ec == std::errc::result_out_of_range) {
        // Order of magnitude decides between overflow and underflow.
        const long long order = static_cast<long long>(digits.size()) + exponent;
        // "1e400" has order 401 and is capped at the largest double; "1e-400" has order -399 and
        // becomes 0.
        v = order > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (r.ec != std::errc()) {
        return 0;
    }
    // A negative number that underflowed comes back as plain 0, not -0.
    if (v == 0) return 0;
    return negative ? -v : v;
}

bool isUsable(double x) { return std::isfinite(x) && std::fabs(x) < 1e300; }

std::string NumberToText(double value) {
    if (!std::isfinite(value)) return "";
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (value == 0) return "0";
    const Decimal d = toDecimal(std::fabs(value), -1);
    const int len = static_cast<int>(d.digits.size());
    const int exponent = d.point - 1;
    std::string out = value < 0 ? "-" : "";
    // The branches below for 0.00001 (point -4): "0.", four zeros, "1"; for 1500 (point 4, two
    // digits): "15" and two zeros.
    if (exponent >= -5 && exponent <= 14) {
        if (d.point <= 0)
            out += "0." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
        else if (d.point >= len)
            out += d.digits + std::string(static_cast<size_t>(d.point - len), '0');
        else
            out += d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
    } else {
        // 1.5e-7 has digits "15" and exponent -7; the exponent is padded to two digits, giving
        // "1.5E-07".
        out += d.digits.substr(0, 1);
        if (len > 1) out += "." + d.digits.substr(1);
        const int a = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
    }
    return out;
}

std::string Format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return "";

    // Grammar: [#0]* [ . 0* #* ]
    size_t i = 0;
    int minInt = 0, required = 0, optional = 0;
    for (; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i)
        if (pattern[i] == '0') ++minInt;
    if (i == 0 && (pattern.empty() || pattern[0] != '.')) return NumberToText(value);
    if (i < pattern.size() && pattern[i] == '.') {
        for (++i; i < pattern.size() && pattern[i] == '0'; ++i) ++required;
        for (; i < pattern.size() && pattern[i] == '#'; ++i) ++optional;
    }
    // Leftover characters put the pattern outside the grammar: "0.#0" stops at its last "0".
    if (i != pattern.size()) return NumberToText(value);
    const int decimals = required + optional;

    Decimal d = toDecimal(std::fabs(value), 15);
    // 2.675 with "0.00" keeps 1 + 2 = 3 digits; the fourth is '5', so "267" becomes "268". A
    // negative count means the value lies below a tenth of the last shown place and vanishes. At
    // exactly 0 the first digit still decides: 0.005 rounds up to 0.01.
    const int keep = d.point + decimals;  // digits of D that stay
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
    } else if (keep < static_cast<int>(d.digits.size())) {
        const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
        d.digits.resize(static_cast<size_t>(keep));
        if (up) {
            int j = keep - 1;
            while (j >= 0 && d.digits[static_cast<size_t>(j)] == '9') d.digits[static_cast<size_t>(j--)] = '0';
            if (j >= 0) {
                ++d.digits[static_cast<size_t>(j)];
            } else {
                // All kept digits were nines (or none were kept), so the carry adds a place: 9.99
                // with "0.0" goes from "99" to "100" and the point from 1 to 2.
                d.digits.insert(d.digits.begin(), '1');
                ++d.point;
            }
        }
    }
    // Positions outside the digits read as '0', which supplies both the trimmed trailing zeros and
    // those between the point and a small value's first digit.
    auto digitAt = [&](int pos) {  // pos: index into 0.D
        return (pos >= 0 && pos < static_cast<int>(d.digits.size())) ? d.digits[static_cast<size_t>(pos)] : '0';
    };

    std::string intPart;
    for (int pos = 0; pos < d.point; ++pos) intPart.push_back(digitAt(pos));
    const size_t lead = intPart.find_first_not_of('0');
    intPart.erase(0, lead == std::string::npos ? intPart.size() : lead);
    // Below 1 the integer part is empty here: 0.5 gives "0.5" with "0.0" but ".5" with "#.0".
    if (static_cast<int>(intPart.size()) < minInt)
        intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');

    std::string frac;
    for (int k = 0; k < decimals; ++k) frac.push_back(digitAt(d.point + k));
    while (static_cast<int>(frac.size()) > required && frac.back() == '0') frac.pop_back();

    // The sign waits for the rounded digits, so -0.004 with "0.00" shows "0.00".
    const bool zero = (intPart + frac).find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intPart;
    if (!frac.empty()) out += "." + frac;
    if (out.empty()) out = "0";  // pattern without any '0' and a zero value
    return out;
}

}  // namespace mv
