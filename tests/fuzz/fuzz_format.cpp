// The number patterns of captions and sheets (Format) and the text of a number (NumberToText).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/oracles.h"
#include "platform/numbers.h"

using namespace mv;
using namespace mv::fuzz;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Pattern {
    bool valid = false;
    int minInt = 0, required = 0, optional = 0;
};

// [#0]* [ . 0* #* ], not empty.
Pattern parse(const std::string& p) {
    Pattern r;
    size_t i = 0;
    for (; i < p.size() && (p[i] == '0' || p[i] == '#'); ++i)
        if (p[i] == '0') ++r.minInt;
    if (i == 0 && (p.empty() || p[0] != '.')) return r;
    if (i < p.size() && p[i] == '.') {
        for (++i; i < p.size() && p[i] == '0'; ++i) ++r.required;
        for (; i < p.size() && p[i] == '#'; ++i) ++r.optional;
    }
    r.valid = i == p.size();
    return r;
}

std::string describe(double x, const std::string& p, const std::string& out) {
    return "Format(" + NumberToText(x) + ", \"" + p + "\") = \"" + out + "\"";
}

}  // namespace

// The first 8 bytes are the value (or, when the ninth byte is '=', the value is read from the text
// after it up to a '|'); the rest is the pattern.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9) return 0;
    double x;
    std::string rest(reinterpret_cast<const char*>(data) + 9, size - 9);
    if (data[8] == '=') {
        const size_t bar = rest.find('|');
        x = Val(rest.substr(0, bar));
        rest = bar == std::string::npos ? std::string() : rest.substr(bar + 1);
    } else {
        std::memcpy(&x, data, sizeof x);
    }
    const std::string& pattern = rest;
    if (pattern.size() > 64) return 0;

    const std::string text = NumberToText(x);
    if (!std::isfinite(x)) {
        Require(text.empty() && Format(x, pattern).empty(), Oracle::Property, "a value that is not finite gives a text");
        return 0;
    }
    // NumberToText: reads back as the same double, plain between 1E-05 and 1E+15, never "-0".
    Require(!text.empty() && Val(text) == x, Oracle::Property, "NumberToText(" + text + ") does not read back");
    const double m = std::fabs(x);
    const bool plain = text.find('E') == std::string::npos;
    Require(x == 0 || plain == (m >= 1e-5 && m < 1e15), Oracle::Property, "NumberToText gives \"" + text + "\" in the wrong notation");
    Require(text != "-0", Oracle::Property, "NumberToText gives -0");

    const std::string out = Format(x, pattern);
    const Pattern p = parse(pattern);
    if (!p.valid) {
        Require(out == text, Oracle::Property, describe(x, pattern, out) + " instead of NumberToText for a pattern outside the grammar");
        return 0;
    }
    // Digits, at most one point, a sign only on a value that is not zero.
    size_t i = out.empty() ? 0 : (out[0] == '-' ? 1 : 0);
    size_t intDigits = 0;
    while (i < out.size() && isDigit(out[i])) ++i, ++intDigits;
    size_t fracDigits = 0;
    if (i < out.size() && out[i] == '.') {
        ++i;
        while (i < out.size() && isDigit(out[i])) ++i, ++fracDigits;
    }
    Require(!out.empty() && i == out.size(), Oracle::Property, describe(x, pattern, out) + " is not a plain number");
    Require(intDigits >= static_cast<size_t>(p.minInt), Oracle::Property,
            describe(x, pattern, out) + " has fewer integer digits than the pattern's 0s");
    Require(fracDigits >= static_cast<size_t>(p.required) && fracDigits <= static_cast<size_t>(p.required + p.optional),
            Oracle::Property, describe(x, pattern, out) + " has the wrong number of decimals");
    const double back = Val(out);
    Require(!(out[0] == '-' && back == 0), Oracle::Property, describe(x, pattern, out) + " is a signed zero");
    // Within half a unit of the last decimal of the value's 15-digit decimal form.
    const int decimals = p.required + p.optional;
    const double unit = std::pow(10.0, -decimals);
    const double slack = 0.5 * unit + m * 1e-14 + std::fabs(back) * 1e-15;
    Require(std::fabs(back - x) <= slack, Oracle::Property, describe(x, pattern, out) + " is not the value rounded");
    return 0;
}
