// The comma-separated line of a check's data file: DecodeLine and EncodeLine.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/oracles.h"
#include "platform/datafile.h"
#include "platform/numbers.h"

using namespace mv;
using namespace mv::fuzz;

namespace {

std::string shown(const std::string& t) { return "\"" + (t.size() > 300 ? t.substr(0, 300) + "…" : t) + "\""; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool numberItem(const std::string& t) {
    size_t i = 0, digits = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && isDigit(t[i]); ++i) ++digits;
    if (digits == 0) return false;
    if (i < t.size() && std::string("EeDd").find(t[i]) != std::string::npos) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t start = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        if (i == start) return false;
    }
    if (i != t.size()) return false;
    // A number beyond the range of a double (the largest one stands for an overflow) is no number.
    const double v = Val(t);
    return std::isfinite(v) && std::fabs(v) < std::numeric_limits<double>::max();
}

// The line's grammar, told apart from the reader: exactly `fields` items between commas outside
// quotes, each (blanks around it aside) nothing, a quoted text, #TRUE#, #FALSE# or a number.
bool wellFormed(const std::string& line, int fields) {
    std::vector<std::string> items(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted)
            items.emplace_back();
        else
            items.back().push_back(c);
    }
    if (quoted || static_cast<int>(items.size()) != fields) return false;
    for (std::string item : items) {
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.erase(0, 1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
        std::string upper = item;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const bool text = item.size() >= 2 && item.front() == '"' && item.back() == '"' &&
                          item.find('"', 1) == item.size() - 1;
        if (!(item.empty() || text || upper == "#TRUE#" || upper == "#FALSE#" || numberItem(item))) return false;
    }
    return true;
}

}  // namespace

// The first byte gives the number of fields (1 to 64); the rest is the line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int fields = 1 + data[0] % 64;
    const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<Value> row;
    const bool ok = DecodeLine(line, fields, row);
    Require(static_cast<int>(row.size()) == fields, Oracle::Property, "DecodeLine gave " + std::to_string(row.size()) + " values");

    bool storable = true;
    for (const Value& v : row) {
        if (v.kind == Value::Kind::Number) {
            Require(std::isfinite(v.number), Oracle::Property, "a number read from " + shown(line) + " is not finite");
            const std::string t = NumberToText(v.number);
            Require(!t.empty() && t.find_first_of("infINFaA") == std::string::npos, Oracle::Property, "a number is written as \"" + t + "\"");
        }
        if (v.kind == Value::Kind::Text) {
            Require(v.text.find('"') == std::string::npos, Oracle::Property, "a text read from " + shown(line) + " holds a double quote");
            storable = storable && StorableText(v.text);
        }
    }

    // What was read, once its texts can be stored, is written so that it reads back the same.
    const std::string encoded = EncodeLine(row);
    if (storable) {
        std::vector<Value> again;
        Require(DecodeLine(encoded, fields, again), Oracle::Property, "the line written for " + shown(line) + " is refused: " + shown(encoded));
        Require(again == row, Oracle::Property, "the line written for " + shown(line) + " reads back otherwise: " + shown(encoded));
        Require(EncodeLine(again) == encoded, Oracle::Property, "writing " + shown(encoded) + " again changes it");
    }
    // A line the reader accepts whole has exactly its fields, each read as what it says.
    Require(ok == wellFormed(line, fields), Oracle::Property,
            std::string("DecodeLine ") + (ok ? "accepts" : "refuses") + " " + shown(line) + " with " + std::to_string(fields) + " fields");
    return 0;
}
