/*
 * Checks how text is counted and cut by character, converted between UTF-8 and CP932, and turned
 * into lines of comma-separated values and back. The conversion tests come before the line tests
 * because a text counts as storable only if CP932 can hold it. EncodeLine and DecodeLine are
 * tested apart and as a pair, with sample() as their common input. Each test builds its own data,
 * so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/datafile.h"
#include "platform/text.h"

namespace mv {
namespace {

TEST(Text, CountsAndCutsCharactersNotBytes) {
    const std::string s = "ﾌｧｲﾙ接地圧A１";  // half-width kana, kanji, ASCII, full-width digit
    EXPECT_EQ(CharCount(s), 9u);
    EXPECT_EQ(Left(s, 4), "ﾌｧｲﾙ");
    // A count beyond the length yields the whole text instead of failing.
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Right(s, 2), "A１");
    // Positions start at 1: the four kana fill 1 to 4, so the kanji begin at 5. Position 10, just
    // past the nine characters, gives an empty text.
    EXPECT_EQ(Mid(s, 5, 3), "接地圧");
    EXPECT_EQ(Mid(s, 8), "A１");
    EXPECT_EQ(Mid(s, 10), "");
    // Only ASCII spaces are trimmed; the full-width space at the end stays, and it also shields
    // nothing but itself from the cut.
    EXPECT_EQ(Trim("  a b　 "), "a b　");
    // Three characters take 1 + 1 + 3 bytes in UTF-8, hence 5.
    EXPECT_EQ(ByteOffset("ab接c", 3), 5u);
    // A malformed byte is one character and never swallows its neighbours.
    EXPECT_EQ(CharCount("a\xE6\x8E" "b"), 4u);
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));       // overlong "/"
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));   // surrogate
    EXPECT_EQ(ToUtf8(ToU32("§√①")), "§√①");
}

TEST(Cp932, ProgramCharactersSurviveTheRoundTrip) {
    const char* texts[] = {
        "～", "－", "‐", "―", "∴O.K", "∴NG", "＜", "＞", "§", "√", "・", "･", "０１２３４５６７８９",
        "ﾌｧｲﾙ", "次のﾍﾟｰｼﾞ(&N)", "①②⑳", "Ⅰ", "㎡", "≦", "≧", "≒", "◇", "☆", "（べた基礎）", "ｗ",
        "エラーメッセージ", "髙", "纊", "\\", "~", "　", "ABC abc 0-9,.", "接地圧の検討", "Ｓ１",
    };
    for (const char* t : texts) {
        std::string bytes, back;
        ASSERT_TRUE(Utf8ToCp932(t, bytes)) << t;
        ASSERT_TRUE(Cp932ToUtf8(bytes, back)) << t;
        EXPECT_EQ(back, t);
    }
    std::string bytes;
    ASSERT_TRUE(Utf8ToCp932("§1.基礎～", bytes));
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "1" would become part of \x98.
    EXPECT_EQ(bytes, "\x81\x98" "1." "\x8A\xEE\x91\x62" "\x81\x60");
}

// These characters are accepted although they come back changed: each is encoded as its CP932
// counterpart, so the text read back is the second of the pair.
TEST(Cp932, LookAlikesAreStoredAsTheirCp932Forms) {
    const std::pair<const char*, const char*> cases[] = {
        {"〜", "～"}, {"−", "－"}, {"—", "―"}, {"‖", "∥"}, {"¢", "￠"}, {"£", "￡"}, {"¬", "￢"},
    };
    for (const auto& [typed, stored] : cases) {
        std::string bytes, back;
        ASSERT_TRUE(Utf8ToCp932(typed, bytes)) << typed;
        Cp932ToUtf8(bytes, back);
        EXPECT_EQ(back, stored);
    }
}

TEST(Cp932, RefusesWhatWouldComeBackChangedOrLost) {
    const char* texts[] = {"¥100", "‾", "😀", "한국어", "é", "\xF3\xA0\x80\x81", "a\xFF"};
    for (const char* t : texts) {
        // Starts non-empty so that the check below proves a refused conversion clears its output.
        std::string bytes = "old";
        EXPECT_FALSE(Utf8ToCp932(t, bytes)) << t;
        EXPECT_TRUE(bytes.empty());
        EXPECT_FALSE(Cp932CanHold(t)) << t;
    }
    EXPECT_TRUE(Cp932CanHold(""));
}

TEST(Cp932, InvalidBytesAreReportedAndReplaced) {
    std::string out;
    // The space cannot be a trail byte, so only the lead byte becomes U+FFFD and the space
    // survives.
    EXPECT_FALSE(Cp932ToUtf8("A\x81 B", out));  // lead byte without a trail byte
    EXPECT_EQ(out, "A\xEF\xBF\xBD B");
    EXPECT_FALSE(Cp932ToUtf8("\x8A", out));  // cut off at the end
    EXPECT_EQ(out, "\xEF\xBF\xBD");
}

// Ten values, a number that the round trip passes to DecodeLine; the encoded literal below must
// change with them too. None and the empty text are both present because they must stay distinct.
std::vector<Value> sample() {
    return {Value::Text("S1"), Value::Num(120.5), Value::None(), Value::Bool(true), Value::Bool(false),
            Value::Num(1), Value::Num(-0.25), Value::Text("a, b,c"), Value::Text(""), Value::Num(1e20)};
}

TEST(DataLine, EncodesEveryKindOfValue) {
    // None leaves nothing between its commas, while an empty text leaves a pair of quotes.
    EXPECT_EQ(EncodeLine(sample()), "\"S1\",120.5,,#TRUE#,#FALSE#,1,-0.25,\"a, b,c\",\"\",1E+20");
    // Commas separate and do not terminate: 58 empty values need 57.
    EXPECT_EQ(EncodeLine(std::vector<Value>(58)), std::string(57, ','));
    // NaN has no written form and becomes an empty field, so the values after it keep their
    // places.
    EXPECT_EQ(EncodeLine({Value::Num(std::nan("")), Value::Num(2)}), ",2");
    EXPECT_EQ(EncodeLine({}), "");
}

TEST(DataLine, RoundTrips) {
    std::vector<Value> back;
    ASSERT_TRUE(DecodeLine(EncodeLine(sample()), 10, back));
    EXPECT_EQ(back, sample());

    const std::vector<Value> empty(53);
    ASSERT_TRUE(DecodeLine(std::string(52, ','), 53, back));
    EXPECT_EQ(back, empty);
}

TEST(DataLine, ReadsTheFormsOtherWritersUse) {
    std::vector<Value> v;
    // Blanks around a field are skipped, flags match in lower case, and D marks an exponent as E
    // does: 2D3 is 2000.
    ASSERT_TRUE(DecodeLine(" \"x\" , 12 ,\t-.5, 1.5E-07 ,#true#,2D3, +3", 7, v));
    const std::vector<Value> expected = {Value::Text("x"), Value::Num(12),   Value::Num(-0.5),
                                         Value::Num(1.5e-7), Value::Bool(true), Value::Num(2000),
                                         Value::Num(3)};
    EXPECT_EQ(v, expected);
    // An empty line holds one empty field, not zero fields.
    ASSERT_TRUE(DecodeLine("", 1, v));
    EXPECT_TRUE(v[0].isEmpty());
}

// A false result still leaves exactly the requested number of values: unreadable or absent fields
// are empty, surplus ones are dropped. In the first case the open quote swallows the comma, so
// "ab,1" is one text and the second field is empty.
TEST(DataLine, MalformedLinesKeepWhatCouldBeRead) {
    struct Case {
        std::string line;
        int fields;
        std::vector<Value> kept;
    };
    const Case cases[] = {
        {"\"ab,1", 2, {Value::Text("ab,1"), Value()}},                   // unterminated quote
        {"\"ab\"x,1", 2, {Value::Text("ab"), Value::Num(1)}},            // junk after the quote
        {"1,2,3", 2, {Value::Num(1), Value::Num(2)}},                    // too many fields
        {"1,abc,3", 3, {Value::Num(1), Value(), Value::Num(3)}},         // neither number nor flag
        {"1,1 2,3", 3, {Value::Num(1), Value(), Value::Num(3)}},
        {"1,#TRUE,3", 3, {Value::Num(1), Value(), Value::Num(3)}},
        {"1,2", 4, {Value::Num(1), Value::Num(2), Value(), Value()}},    // short line
        {"", 3, {Value(), Value(), Value()}},
        {"1,1e400,3", 3, {Value::Num(1), Value(), Value::Num(3)}},       // beyond any double
        {"-1D400,2", 2, {Value(), Value::Num(2)}},
        {std::string(1000, '9') + ",2", 2, {Value(), Value::Num(2)}},
    };
    for (const Case& c : cases) {
        std::vector<Value> v;
        EXPECT_FALSE(DecodeLine(c.line, c.fields, v)) << c.line;
        EXPECT_EQ(v, c.kept) << c.line;
    }
}

// The items of a line are parted as DecodeLine parts them, so that their count says whether a line holds
// a whole row: a comma inside a text, or behind junk after a closing quote, parts nothing more.
TEST(DataLine, ItemsArePartedAsTheReaderPartsThem) {
    struct Case {
        std::string line;
        std::vector<std::string_view> items;
        bool wellFormed;
    };
    // A quote opens a text only at the start of an item, after blanks at most. In the fourth line
    // the junk x ends at the next comma, and the quote behind y opens nothing, so the comma after
    // it still separates.
    const Case cases[] = {
        {"", {""}, true},
        {"1,,\"a\"", {"1", "", "\"a\""}, true},
        {"\"a,b\",2,", {"\"a,b\"", "2", ""}, true},
        {" \"a\" x,y\",3", {" \"a\" x", "y\"", "3"}, false},
        {"\"ab,1", {"\"ab,1"}, false},
        {"\x81\"S1\",2", {"\x81\"S1\"", "2"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitFields(c.line), c.items) << c.line;
        const int count = static_cast<int>(c.items.size());
        std::vector<Value> v;
        EXPECT_EQ(DecodeLine(c.line, count, v), c.wellFormed) << c.line;
        // Asking for one field more must fail even for a well-formed line, which ties the count of
        // items to the count DecodeLine accepts.
        EXPECT_FALSE(DecodeLine(c.line, count + 1, v)) << c.line;
    }
}

// A quote inside a text would end it early when read back, and a line break would split the line.
// A comma is harmless between quotes.
TEST(DataLine, StorableTexts) {
    EXPECT_TRUE(StorableText("S1, 端部"));
    EXPECT_TRUE(StorableText(""));
    EXPECT_FALSE(StorableText("a\"b"));
    EXPECT_FALSE(StorableText("a\nb"));
    EXPECT_FALSE(StorableText("a\rb"));
    EXPECT_FALSE(StorableText("¥"));
    EXPECT_FALSE(StorableText("😀"));
}

TEST(Value, Conversions) {
    // Leading blanks are skipped and reading stops at the first character that cannot belong to
    // the number.
    EXPECT_EQ(Value::Text(" 12m").toNumber(), 12);
    EXPECT_EQ(Value::Bool(true).toNumber(), -1);
    EXPECT_EQ(Value().toNumber(), 0);
    EXPECT_EQ(Value::Num(45.2).toText(), "45.2");
    EXPECT_EQ(Value::Bool(false).toText(), "False");
    EXPECT_EQ(Value().toText(), "");
    EXPECT_TRUE(Value::Num(1).toBool());
    EXPECT_FALSE(Value::Num(0).toBool());
    EXPECT_TRUE(Value::Text("True").toBool());
    EXPECT_FALSE(Value::Text("abc").toBool());
    // Equality compares the kind as well and converts nothing: an empty value and 0 differ
    // although toNumber gives 0 for both. The decoding tests rely on this to tell a lost field
    // from a zero.
    EXPECT_FALSE(Value::Num(0) == Value());
    EXPECT_FALSE(Value::Text("1") == Value::Num(1));
    EXPECT_FALSE(Value::Bool(false) == Value::Num(0));
}

}  // namespace
}  // namespace mv
