// One value of a stored record and the comma-separated line of a check's data file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct Value {
    enum class Kind { Empty, Text, Number, Bool };
    Kind kind = Kind::Empty;
    std::string text;
    double number = 0;
    bool flag = false;

    static Value Text(std::string t);
    static Value Num(double n);
    static Value Bool(bool b);
    static Value None();

    bool isEmpty() const { return kind == Kind::Empty; }
    // Text -> Val(text), Bool -> -1 / 0, Empty -> 0.
    double toNumber() const;
    // Number -> NumberToText, Bool -> "True" / "False", Empty -> "".
    std::string toText() const;
    // Number -> != 0, Text -> "True" (any case) or a non-zero Val, Empty -> false.
    bool toBool() const;
    // Same kind and same content (Empty equals Empty).
    bool operator==(const Value& other) const;
};

// Fields in order, separated by single commas, no line end: a text between double
// quotes as it stands, a number by NumberToText, true/false as #TRUE#/#FALSE#,
// no value as nothing (a never-filled row of F fields is F-1 commas).
// Texts must pass StorableText first; a check box's value is Num(0/1).
// A non-finite number is written as no value rather than as garbage.
std::string EncodeLine(const std::vector<Value>& fields);

// Decodes one line (without its CR LF) into exactly F values. Returns false when
// the line is malformed: an unterminated quote, anything but blanks after a closing
// quote, an unquoted item that is neither a number nor #TRUE#/#FALSE#, or not
// exactly F fields. What could be read is kept in order; the rest is Empty.
bool DecodeLine(std::string_view line, int F, std::vector<Value>& out);

// The items of a line as DecodeLine parts them, each as it stands (its quotes and blanks kept): a text
// between double quotes runs to its closing quote, and an item ends at the next comma. It reads a line of
// cp932 bytes as well as one of UTF-8, whose commas and quotes are the same bytes.
std::vector<std::string_view> SplitFields(std::string_view line);

// A text that can go into a line: no double quote, no CR or LF, valid UTF-8 that
// cp932 can hold.
bool StorableText(std::string_view utf8);

}  // namespace mv
