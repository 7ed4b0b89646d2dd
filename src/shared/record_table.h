// A check's stored elements: a table of values indexed by field (1..F) and slot (1..N).
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datafile.h"
#include "platform/numbers.h"

namespace mv {

class RecordTable {
public:
    RecordTable(int fields, int slots)
        : fields_(fields), slots_(slots), cells_((fields + 1) * (slots + 1)), asRead_(static_cast<size_t>(slots) + 1) {}
    int fields() const { return fields_; }
    int slots() const { return slots_; }
    // Out-of-range cells read as no value and write nowhere, so no routine can reach outside the table.
    Value& operator()(int field, int slot) {
        if (field < 1 || field > fields_ || slot < 1 || slot > slots_) {
            scratch_ = Value();
            return scratch_;
        }
        return cells_[static_cast<size_t>(slot) * (fields_ + 1) + field];
    }
    const Value& at(int field, int slot) const {
        static const Value none;
        if (field < 1 || field > fields_ || slot < 1 || slot > slots_) return none;
        return cells_[static_cast<size_t>(slot) * (fields_ + 1) + field];
    }
    std::vector<Value> row(int slot) const {
        std::vector<Value> r;
        for (int f = 1; f <= fields_; ++f) r.push_back(at(f, slot));
        return r;
    }
    // A row set anew is the program's own: whatever line was read into the slot goes with the old row.
    void setRow(int slot, const std::vector<Value>& r) {
        for (int f = 1; f <= fields_; ++f) (*this)(f, slot) = f <= static_cast<int>(r.size()) ? r[f - 1] : Value();
        if (slot >= 1 && slot <= slots_) asRead_[static_cast<size_t>(slot)].reset();
    }
    void clear() {
        cells_.assign(cells_.size(), Value());
        asRead_.assign(asRead_.size(), std::nullopt);
    }
    // A row that came through damaged keeps the line it was read from (its bytes, in the file's
    // encoding), and is written back as that line until a row is set into its slot: a guess at what it
    // meant would store values shifted, emptied or beyond range as if they were whole.
    void keepAsRead(int slot, std::string line) {
        if (slot >= 1 && slot <= slots_) asRead_[static_cast<size_t>(slot)] = std::move(line);
    }
    // The line a damaged row was read from, or nothing when the row is whole or the program's own.
    const std::string* asRead(int slot) const {
        if (slot < 1 || slot > slots_ || !asRead_[static_cast<size_t>(slot)]) return nullptr;
        return &*asRead_[static_cast<size_t>(slot)];
    }

private:
    int fields_, slots_;
    std::vector<Value> cells_;
    std::vector<std::optional<std::string>> asRead_;  // by slot; none where the row is whole or the program's own
    Value scratch_;
};

// A slot holds an element where its row carries the element's mark (field markField), as its caption
// does; a slot outside the table holds none. Every sheet and every slot command goes by this.
inline bool HoldsElement(const RecordTable& table, int slot, int markField) {
    return !table.at(markField, slot).toText().empty();
}

// Field 1..F of a row taken from a table or a file; a field the row does not reach reads as no value.
inline const Value& RowField(const std::vector<Value>& row, int field) {
    static const Value none;
    return field >= 1 && field <= static_cast<int>(row.size()) ? row[static_cast<size_t>(field - 1)] : none;
}

// The text of a number as the lenient reader takes it whole: blanks anywhere, a sign, digits with at most
// one point, an exponent (E or D); nothing left over.
inline bool IsNumberText(std::string_view text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t') t += c;
    auto digit = [&t](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t start = i;
        while (digit(i)) ++i;
        if (i == start) return false;
    }
    return i == t.size();
}

inline bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// A text standing where a number belongs that does not read whole as a number a double holds ("abc",
// "12abc", "1,000", "inf", full-width digits, "1e400" or hundreds of digits between quotes): written by no
// program, any more than the same item unquoted, which the line's reader already refuses. Its value is
// unknown, never the number the lenient reading makes of its start, and its row is damaged. A text that
// is a number as a whole ("400") is that number; a blank one is a field left empty.
inline bool NumberTextUnread(const Value& v) {
    if (v.kind != Value::Kind::Text || IsBlankText(v.text)) return false;
    if (!IsNumberText(v.text)) return true;
    const double d = Val(v.text);
    return !std::isfinite(d) || std::fabs(d) >= std::numeric_limits<double>::max();
}

// A number field of the row (among `numberFields`) holds such a text.
inline bool HoldsUnreadNumber(const std::vector<Value>& row, const std::vector<int>& numberFields) {
    for (int f : numberFields)
        if (NumberTextUnread(RowField(row, f))) return true;
    return false;
}

// A stored list index, check-box value or mode as a whole number; anything that is not one gives -1
// (nothing chosen).
inline int WholeNumberOf(const Value& v) {
    const double d = v.toNumber();
    return d == std::floor(d) && std::fabs(d) < 100 ? static_cast<int>(d) : -1;
}

// A stored list position. In a row that came through damaged, a field missing (the row cut before it),
// blank or not a number chooses no entry, never the first: the file never held that entry.
inline int StoredListIndex(const Value& v, bool rowDamaged) {
    if (!rowDamaged) return WholeNumberOf(v);
    if (v.isEmpty() || (v.kind == Value::Kind::Text && (IsBlankText(v.text) || NumberTextUnread(v)))) return -1;
    return WholeNumberOf(v);
}

}  // namespace mv
