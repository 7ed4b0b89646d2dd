/*
 * Turns one comma-separated line into typed values and back, and converts a single value between
 * text, number and truth. EncodeLine writes a row from its values; DecodeLine reads one into a
 * fixed number of slots, classifying each unquoted item by its spelling. SplitFields cuts at the
 * same commas but interprets nothing, so the two must keep agreeing on where an item ends. Quotes
 * are never escaped, so StorableText has to accept a text before it is encoded.
 */
#include "platform/datafile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/cp932.h"
#include "platform/numbers.h"

namespace mv {

Value Value::Text(std::string t) {
    Value v;
    v.kind = Kind::Text;
    v.text = std::move(t);
    return v;
}

Value Value::Num(double n) {
    Value v;
    v.kind = Kind::Number;
    v.number = n;
    return v;
}

Value Value::Bool(bool b) {
    Value v;
    v.kind = Kind::Bool;
    v.flag = b;
    return v;
}

Value Value::None() { return Value(); }

double Value::toNumber() const {
    switch (kind) {
        case Kind::Text: return Val(text);
        case Kind::Number: return number;
        case Kind::Bool: return flag ? -1 : 0;
        case Kind::Empty: break;
    }
    return 0;
}

std::string Value::toText() const {
    switch (kind) {
        case Kind::Text: return text;
        case Kind::Number: return NumberToText(number);
        case Kind::Bool: return flag ? "True" : "False";
        case Kind::Empty: break;
    }
    return "";
}

bool Value::toBool() const {
    switch (kind) {
        case Kind::Text: {
            std::string lower;
            for (char c : text) lower.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
            return lower == "true" || Val(text) != 0;
        }
        case Kind::Number: return number != 0;
        case Kind::Bool: return flag;
        case Kind::Empty: break;
    }
    return false;
}

// Only the member that belongs to the kind is compared. Kinds are not converted: Num(0),
// Bool(false) and None() all differ, although toNumber() gives 0 for each.
bool Value::operator==(const Value& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Text: return text == other.text;
        case Kind::Number: return number == other.number;
        case Kind::Bool: return flag == other.flag;
        case Kind::Empty: break;
    }
    return true;
}

// An empty text becomes two quotes and Empty becomes nothing, which keeps them apart on reading.
// No fields and a single Empty field both give an empty line.
std::string EncodeLine(const std::vector<Value>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line.push_back(',');
        const Value& v = fields[i];
        switch (v.kind) {
            case Value::Kind::Text: line += '"' + v.text + '"'; break;
            case Value::Kind::Number: line += NumberToText(v.number); break;
            case Value::Kind::Bool: line += v.flag ? "#TRUE#" : "#FALSE#"; break;
            case Value::Kind::Empty: break;
        }
    }
    return line;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole token is a plain or exponent-form decimal number.
bool isNumberToken(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    // Digits on either side of the point count together: "5." and ".5" pass, while "." or a bare
    // sign fails here.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t start = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        // An exponent letter needs at least one digit after its optional sign, so "1E+" is refused
        // and "1E+5" accepted.
        if (i == start) return false;
    }
    return i == t.size();
}

// Only `a` is folded, and only its ASCII letters; `b` must already be in upper case.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

bool DecodeLine(std::string_view line, int F, std::vector<Value>& out) {
    // Every slot starts Empty, so fields the line never reaches stay Empty and `out` has F entries
    // even on failure.
    out.assign(F > 0 ? static_cast<size_t>(F) : 0, Value());
    const size_t n = line.size();
    bool ok = true;
    int field = 0;
    size_t i = 0;
    for (;;) {
        while (i < n && isBlank(line[i])) ++i;
        Value v;
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                ok = false;
                // The rest of the line, commas included, becomes this text, so the damaged content
                // is kept although the result is false.
                v = Value::Text(std::string(line.substr(i + 1)));
                i = n;
            } else {
                v = Value::Text(std::string(line.substr(i + 1, close - i - 1)));
                i = close + 1;
                while (i < n && isBlank(line[i])) ++i;
                if (i < n && line[i] != ',') {
                    ok = false;
                    // Skips the stray characters to the next comma so later fields keep their
                    // positions: "a"x,5 gives the text a and the number 5, and returns false.
                    i = line.find(',', i);
                    if (i == std::string_view::npos) i = n;
                }
            }
        } else {
            size_t end = line.find(',', i);
            if (end == std::string_view::npos) end = n;
            std::string_view token = line.substr(i, end - i);
            while (!token.empty() && isBlank(token.back())) token.remove_suffix(1);
            if (token.empty()) {
                // no value
            } else if (sameIgnoringCase(token, "#TRUE#")) {
                v = Value::Bool(true);
            } else if (sameIgnoringCase(token, "#FALSE#")) {
                v = Value::Bool(false);
            } else if (isNumberToken(token)) {
                // A number beyond the range of a double was written by no program: it would come back as
                // the largest double, and be written so.
                const double d = Val(token);
                if (std::isfinite(d) && std::fabs(d) < std::numeric_limits<double>::max())
                    v = Value::Num(d);
                else
                    ok = false;
            } else {
                ok = false;
            }
            i = end;
        }
        // Checked before storing, so a surplus field cannot write past `out`: 1,2,3 with F = 2
        // keeps 1 and 2 and returns false.
        if (field >= F) return false;
        out[static_cast<size_t>(field++)] = std::move(v);
        if (i >= n) break;
        ++i;  // the comma; a trailing comma leaves one more empty field
    }
    return ok && field == F;
}

// The views point into the bytes behind `line`, which must outlive them. An empty line yields one
// empty item, and a trailing comma adds another.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    const size_t n = line.size();
    for (size_t start = 0;;) {
        // `i` only looks past the blanks for an opening quote; `start` stays put, so the item
        // keeps them.
        size_t i = start;
        while (i < n && isBlank(line[i])) ++i;
        size_t end = n;
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // find gives npos, the largest size_t, when no comma follows, so min turns it into the
            // line's end. With no closing quote, `end` is already n and the item takes the whole
            // rest, as in DecodeLine.
            if (close != std::string_view::npos) end = std::min(n, line.find(',', close + 1));
        } else {
            end = std::min(n, line.find(',', i));
        }
        fields.push_back(line.substr(start, end - start));
        if (end >= n) break;
        start = end + 1;
    }
    return fields;
}

bool StorableText(std::string_view utf8) {
    // A quote would close the text early in DecodeLine, and a CR or LF would split the row when
    // the file is cut into lines.
    if (utf8.find_first_of("\"\r\n") != std::string_view::npos) return false;
    return Cp932CanHold(utf8);
}

}  // namespace mv
