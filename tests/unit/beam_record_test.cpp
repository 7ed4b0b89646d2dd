#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/beam_calc/beam_record.h"
#include "platform/datafile.h"

namespace mv::beam {
namespace {

bool IsTextField(int f) {
    return f == 1 || (f >= 24 && f <= 28) || (f >= 33 && f <= 35) || (f >= 39 && f <= 42) || f == 44 || f == 46 ||
           f == 50 || f == 54 || f == 58;
}
bool IsOptionField(int f) { return (f >= 11 && f <= 14) || f == 66 || f == 67; }

// A row whose every field tells its number: texts "f<n>", numbers n (whole, so list positions keep them),
// options true on even field numbers.
std::vector<Value> NumberedRow() {
    std::vector<Value> row;
    for (int f = 1; f <= kBeamRecordFields; ++f) {
        if (IsTextField(f))
            row.push_back(Value::Text("f" + std::to_string(f)));
        else if (IsOptionField(f))
            row.push_back(Value::Bool(f % 2 == 0));
        else
            row.push_back(Value::Num(f));
    }
    return row;
}

TEST(BeamRecord, EveryFieldHasItsNumber) {
    const BeamRecord r = BeamRecordFromRow(NumberedRow());
    EXPECT_EQ(r.mark, "f1");
    EXPECT_EQ(r.support, 2);
    EXPECT_EQ(r.loadState, 3);
    EXPECT_EQ(r.B, 4);
    EXPECT_EQ(r.D, 5);
    EXPECT_EQ(r.L, 6);
    EXPECT_EQ(r.a1, 7);
    EXPECT_EQ(r.a2, 8);
    EXPECT_EQ(r.W1, 9);
    EXPECT_EQ(r.W2, 10);
    EXPECT_FALSE(r.shortTermOn);  // 11
    EXPECT_TRUE(r.shortTermOff);  // 12
    EXPECT_FALSE(r.directHorizontal);  // 13
    EXPECT_TRUE(r.unitLoadHorizontal);  // 14
    EXPECT_EQ(r.wh1, 15);
    EXPECT_EQ(r.wh2, 16);
    EXPECT_EQ(r.uniformMode, 17);
    EXPECT_EQ(r.Lp, 18);
    EXPECT_EQ(r.horizMA, 19);
    EXPECT_EQ(r.horizMB, 20);
    EXPECT_EQ(r.horizM0, 21);
    EXPECT_EQ(r.horizQA, 22);
    EXPECT_EQ(r.horizQB, 23);
    EXPECT_EQ(r.shortMACaption, "f24");
    EXPECT_EQ(r.shortMBCaption, "f25");
    EXPECT_EQ(r.shortM0Caption, "f26");
    EXPECT_EQ(r.shortQACaption, "f27");
    EXPECT_EQ(r.shortQBCaption, "f28");
    EXPECT_EQ(r.cover, 29);
    EXPECT_EQ(r.barLeft, 30);
    EXPECT_EQ(r.barMid, 31);
    EXPECT_EQ(r.barRight, 32);
    EXPECT_EQ(r.requiredLeftCaption, "f33");
    EXPECT_EQ(r.requiredMidCaption, "f34");
    EXPECT_EQ(r.requiredRightCaption, "f35");
    EXPECT_EQ(r.countLeft, 36);
    EXPECT_EQ(r.countMid, 37);
    EXPECT_EQ(r.countRight, 38);
    EXPECT_EQ(r.bondACaption, "f39");
    EXPECT_EQ(r.bondBCaption, "f40");
    EXPECT_EQ(r.shearACaption, "f41");
    EXPECT_EQ(r.shearBCaption, "f42");
    EXPECT_EQ(r.stirrup, 43);
    EXPECT_EQ(r.stirrupCaption, "f44");
    EXPECT_EQ(r.stirrupSpacing, 45);
    EXPECT_EQ(r.barNameLeft, "f46");
    EXPECT_EQ(r.barAreaLeft, 47);
    EXPECT_EQ(r.barPerimeterLeft, 48);
    EXPECT_EQ(r.barDtLeft, 49);
    EXPECT_EQ(r.barNameMid, "f50");
    EXPECT_EQ(r.barAreaMid, 51);
    EXPECT_EQ(r.barPerimeterMid, 52);
    EXPECT_EQ(r.barDtMid, 53);
    EXPECT_EQ(r.barNameRight, "f54");
    EXPECT_EQ(r.barAreaRight, 55);
    EXPECT_EQ(r.barPerimeterRight, 56);
    EXPECT_EQ(r.barDtRight, 57);
    EXPECT_EQ(r.stirrupName, "f58");
    EXPECT_EQ(r.stirrupArea, 59);
    EXPECT_EQ(r.steelAllowLong, 60);
    EXPECT_EQ(r.steelAllowShort, 61);
    EXPECT_EQ(r.shearBarAllowLong, 62);
    EXPECT_EQ(r.shearBarAllowShort, 63);
    EXPECT_EQ(r.Fc, 64);
    EXPECT_EQ(r.grade, 65);
    EXPECT_TRUE(r.singleStirrups);  // 66
    EXPECT_FALSE(r.doubleStirrups);  // 67 is odd: false
    // And back, field by field, with the kind each field is written as.
    EXPECT_EQ(BeamRecordToRow(r), NumberedRow());
}

TEST(BeamRecord, ThroughTheDataFileLineAndBack) {
    BeamRecord r;
    r.mark = "FG1, 外周";
    r.support = 2;
    r.loadState = 4;
    r.B = 35;
    r.D = 80.5;
    r.L = 7.2;
    r.a1 = 1.35;
    r.W1 = 12.75;
    r.shortTermOn = true;
    r.unitLoadHorizontal = true;
    r.wh1 = -3.1;
    r.uniformMode = 1;
    r.Lp = 6.6;
    r.horizMA = -12.34;
    r.shortMACaption = "101.27";
    r.cover = 50;
    r.barLeft = 6;
    r.barMid = 5;
    r.barRight = 6;
    r.requiredMidCaption = "2.08";
    r.countMid = 3;
    r.bondACaption = "O.K";
    r.shearBCaption = "NG";
    r.stirrup = 1;
    r.stirrupCaption = "211.67";
    r.stirrupSpacing = 200;
    r.barNameLeft = "D29";
    r.barAreaLeft = 6.42;
    r.barPerimeterLeft = 9;
    r.barDtLeft = 64.5;
    r.steelAllowLong = 19.5;
    r.steelAllowShort = 34.5;
    r.Fc = 0.1 + 0.2;  // a number without a short decimal form comes back exactly
    r.grade = 1;
    r.doubleStirrups = true;
    const std::string line = EncodeLine(BeamRecordToRow(r));
    std::vector<Value> decoded;
    ASSERT_TRUE(DecodeLine(line, kBeamRecordFields, decoded));
    EXPECT_EQ(BeamRecordFromRow(decoded), r);
    // A mark that looks like a number stays a text.
    r.mark = "12";
    ASSERT_TRUE(DecodeLine(EncodeLine(BeamRecordToRow(r)), kBeamRecordFields, decoded));
    EXPECT_EQ(decoded[0], Value::Text("12"));
}

TEST(BeamRecord, NeverStoredAndDamagedRows) {
    // A row never stored (66 commas) reads as the empty beam: end support 0, load state 0, shaped loads.
    std::vector<Value> decoded;
    ASSERT_TRUE(DecodeLine(std::string(66, ','), kBeamRecordFields, decoded));
    EXPECT_EQ(BeamRecordFromRow(decoded), BeamRecord{});
    EXPECT_FALSE(BeamRecordFromRow(decoded).holdsBeam());
    // A short row: the missing fields read as never stored.
    const BeamRecord shortRow = BeamRecordFromRow({Value::Text("G1"), Value::Num(3)});
    EXPECT_EQ(shortRow.mark, "G1");
    EXPECT_EQ(shortRow.support, 3);
    EXPECT_EQ(shortRow.Fc, 0);
    // A list position that is no whole number is no choice; a text in a number field reads leniently.
    std::vector<Value> row = NumberedRow();
    row[1] = Value::Num(2.5);
    row[29] = Value::Text("abc");
    row[3] = Value::Text("30cm");
    const BeamRecord r = BeamRecordFromRow(row);
    EXPECT_EQ(r.support, -1);
    EXPECT_EQ(r.barLeft, 0);  // Val("abc")
    EXPECT_EQ(r.B, 30);
    // A list with nothing chosen stays -1 through the file.
    BeamRecord none;
    none.barMid = -1;
    ASSERT_TRUE(DecodeLine(EncodeLine(BeamRecordToRow(none)), kBeamRecordFields, decoded));
    EXPECT_EQ(BeamRecordFromRow(decoded).barMid, -1);
}

// A bar name must be a bar of its list: the main bars' list for fields 46, 50, 54, the stirrups' for 58.
TEST(BeamRecord, ABarNameOfNoBarOfItsListMakesTheRowMalformed) {
    BeamRecord sound;
    sound.mark = "G1";
    sound.barNameLeft = "D19";
    sound.barNameMid = "D41";
    sound.barNameRight = "D10";
    sound.stirrupName = "D19";
    EXPECT_FALSE(BeamRowMalformed(BeamRecordToRow(sound)));
    EXPECT_FALSE(BeamRowMalformed(BeamRecordToRow(BeamRecord{})));  // never stored: empty names
    EXPECT_FALSE(BeamRowMalformed(std::vector<Value>(kBeamRecordFields)));

    const struct {
        const char* what;
        int field;
        Value name;
    } cases[] = {
        {"a number for the left bar", 46, Value::Num(1e300)},
        {"other text for the centre bar", 50, Value::Text("X9")},
        {"a list item with its blanks", 54, Value::Text(" D19")},
        {"a slab bar for the right bar", 54, Value::Text("D10,13")},
        {"a main bar for the stirrup", 58, Value::Text("D22")},
        {"a number for the stirrup", 58, Value::Num(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Value> row = BeamRecordToRow(sound);
        row[static_cast<size_t>(c.field - 1)] = c.name;
        EXPECT_TRUE(BeamRowMalformed(row));
    }
    EXPECT_TRUE(IsBeamBarName("D41"));
    EXPECT_FALSE(IsBeamBarName("1E+300"));
    EXPECT_TRUE(IsStirrupBarName("D10"));
    EXPECT_FALSE(IsStirrupBarName("D22"));
}

// A number beyond the range of a double is damage between quotes as it is without them, in every field that
// holds a number or a list position; a field that holds a text keeps whatever text it holds.
TEST(BeamRecord, ANumberBeyondAnyDoubleBetweenQuotesMakesTheRowMalformed) {
    BeamRecord sound;
    sound.mark = "G1";
    sound.barNameLeft = sound.barNameMid = sound.barNameRight = "D19";
    sound.stirrupName = "D10";
    const std::string digits(400, '9');
    const struct {
        const char* what;
        int field;
        const char* text;
        bool malformed;
    } cases[] = {
        {"a width", 4, "1e400", true},
        {"a floor load of 400 digits", 9, digits.c_str(), true},
        {"a negative horizontal force", 21, "-1e400", true},
        {"a list position", 30, "1e400", true},
        {"a count with letters after it", 36, "1e400abc", true},
        {"Fc", 64, "1E+309", true},
        {"a width within range", 4, "1e300", false},
        {"a count written as text", 36, " 1 D22", false},
        {"a short-term caption", 24, "1e400", false},
        {"a required-count caption", 33, digits.c_str(), false},
        {"the stirrup caption", 44, "1e400", false},
        {"the mark", 1, "1e400", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Value> row = BeamRecordToRow(sound);
        row[static_cast<size_t>(c.field - 1)] = Value::Text(c.text);
        EXPECT_EQ(BeamRowMalformed(row), c.malformed);
    }
}

// The window's list and the sheet name the bar a stored position and a stored name agree on, or none.
TEST(BeamRecord, TheListedBarIsTheOneThePositionAndTheNameAgreeOn) {
    EXPECT_EQ(ListedBeamBar(3, "D19"), 3);
    EXPECT_EQ(ListedBeamBar(10, "D41"), 10);
    EXPECT_EQ(ListedBeamBar(5, "D19"), -1);   // another bar at that position
    EXPECT_EQ(ListedBeamBar(3, "D99"), -1);   // a name of no list
    EXPECT_EQ(ListedBeamBar(3, ""), -1);      // no name
    EXPECT_EQ(ListedBeamBar(-1, "D19"), -1);  // nothing chosen
    EXPECT_EQ(ListedBeamBar(11, "D19"), -1);  // beyond the list
    EXPECT_EQ(ListedStirrup(1, "D13"), 1);
    EXPECT_EQ(ListedStirrup(1, "D10"), -1);
    EXPECT_EQ(ListedStirrup(4, "D10"), -1);
}

}  // namespace
}  // namespace mv::beam
