// The lenient number reader behind every number box.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz/oracles.h"
#include "platform/numbers.h"

using namespace mv;
using namespace mv::fuzz;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole text is a decimal number the C library reads the same way: [+-]digits[.digits][e[+-]digits].
bool plainDecimal(const std::string& t) {
    size_t i = 0, digits = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t start = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        if (i == start) return false;
    }
    return i == t.size();
}

std::string shown(const std::string& t) { return "\"" + (t.size() > 200 ? t.substr(0, 200) + "…" : t) + "\""; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = Val(text);
    Require(std::isfinite(v), Oracle::Property, "Val(" + shown(text) + ") is not finite");

    // Blanks, tabs and line feeds are dropped wherever they stand.
    std::string bare;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') bare.push_back(c);
    Require(Val(bare) == v || (std::isnan(Val(bare)) && std::isnan(v)), Oracle::Property, "blanks change Val(" + shown(text) + ")");

    // A plain decimal reads as the C library reads it (correctly rounded), with a magnitude beyond the
    // double range as the largest double.
    if (plainDecimal(bare)) {
        errno = 0;
        const double c = std::strtod(bare.c_str(), nullptr);
        const double want = std::isinf(c) ? std::copysign(std::numeric_limits<double>::max(), c) : c;
        Require(v == want || (v == 0 && want == 0), Oracle::Property,
                "Val(" + shown(text) + ") = " + NumberToText(v) + ", the C library reads " + NumberToText(want));
        // A sign in front negates it.
        if (bare[0] != '+' && bare[0] != '-') Require(Val("-" + bare) == -v, Oracle::Property, "a minus sign does not negate " + shown(text));
    }

    // What Val reads, NumberToText writes so that it reads back the same.
    const std::string t = NumberToText(v);
    Require(!t.empty() && Val(t) == v, Oracle::Property, "NumberToText(Val(" + shown(text) + ")) = \"" + t + "\" does not read back");
    return 0;
}
