/*
 * Turns a stored row into a BeamRecord and back, and tests whether a row's bar names and numbers
 * can be accepted. Reader, writer and tests share one numbering of fields that starts at 1, so a
 * change to the layout has to be made in all of them together. Reading reports no error itself; a
 * caller that wants damaged rows refused has to ask BeamRowMalformed as well. The Listed functions
 * then decide whether a stored position still points at the bar it was saved with.
 */
#include "checks/beam_calc/beam_record.h"

#include <cmath>

#include "shared/bar_tables.h"
#include "shared/record_table.h"

namespace mv::beam {

namespace {

// A stored list position: a whole number, or -1 (nothing chosen) when the field holds anything else.
int ListPosition(const Value& v) {
    const double d = v.toNumber();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. For example 2.5 differs from its floor 2 and gives -1, while 3 passes as 3.
    if (!std::isfinite(d) || d != std::floor(d) || d < -1 || d > 1e6) return -1;
    return static_cast<int>(d);
}

}  // namespace

BeamRecord BeamRecordFromRow(const std::vector<Value>& row) {
    // Without the written return type the lambda would return a copy of the Value at each lookup.
    auto f = [&row](int field) -> const Value& { return RowField(row, field); };
    auto num = [&f](int field) { return f(field).toNumber(); };
    auto text = [&f](int field) { return f(field).toText(); };
    auto flag = [&f](int field) { return f(field).toBool(); };

    BeamRecord r;
    r.mark = text(1);
    // Only wholeness and the wide range are checked here, so a position past the end of its list
    // can still come through.
    r.support = ListPosition(f(2));
    r.loadState = ListPosition(f(3));
    r.B = num(4);
    r.D = num(5);
    r.L = num(6);
    r.a1 = num(7);
    r.a2 = num(8);
    r.W1 = num(9);
    r.W2 = num(10);
    // The two flags are read independently: a row with both set, or neither, is passed on as it
    // stands.
    r.shortTermOn = flag(11);
    r.shortTermOff = flag(12);
    r.directHorizontal = flag(13);
    r.unitLoadHorizontal = flag(14);
    r.wh1 = num(15);
    r.wh2 = num(16);
    // A check box's value is a whole number; anything else is kept as no valid value (-1).
    r.uniformMode = ListPosition(f(17));
    r.Lp = num(18);
    r.horizMA = num(19);
    r.horizMB = num(20);
    r.horizM0 = num(21);
    r.horizQA = num(22);
    r.horizQB = num(23);
    // Captions stay text, so what was shown comes back as stored and is not formatted again from a
    // number.
    r.shortMACaption = text(24);
    r.shortMBCaption = text(25);
    r.shortM0Caption = text(26);
    r.shortQACaption = text(27);
    r.shortQBCaption = text(28);
    r.cover = num(29);
    r.barLeft = ListPosition(f(30));
    r.barMid = ListPosition(f(31));
    r.barRight = ListPosition(f(32));
    r.requiredLeftCaption = text(33);
    r.requiredMidCaption = text(34);
    r.requiredRightCaption = text(35);
    r.countLeft = num(36);
    r.countMid = num(37);
    r.countRight = num(38);
    r.bondACaption = text(39);
    r.bondBCaption = text(40);
    r.shearACaption = text(41);
    r.shearBCaption = text(42);
    r.stirrup = ListPosition(f(43));
    r.stirrupCaption = text(44);
    r.stirrupSpacing = num(45);
    // Each bar takes four fields in a row, name, area, perimeter and dt: 46 to 49 left, 50 to 53
    // centre, 54 to 57 right.
    r.barNameLeft = text(46);
    r.barAreaLeft = num(47);
    r.barPerimeterLeft = num(48);
    r.barDtLeft = num(49);
    r.barNameMid = text(50);
    r.barAreaMid = num(51);
    r.barPerimeterMid = num(52);
    r.barDtMid = num(53);
    r.barNameRight = text(54);
    r.barAreaRight = num(55);
    r.barPerimeterRight = num(56);
    r.barDtRight = num(57);
    r.stirrupName = text(58);
    r.stirrupArea = num(59);
    r.steelAllowLong = num(60);
    r.steelAllowShort = num(61);
    r.shearBarAllowLong = num(62);
    r.shearBarAllowShort = num(63);
    r.Fc = num(64);
    r.grade = ListPosition(f(65));
    r.singleStirrups = flag(66);
    r.doubleStirrups = flag(67);
    return r;
}

// A value's field number is simply its place in the push order: mark lands at index 0 as field 1,
// doubleStirrups at index 66 as field 67. A push added or dropped in the middle shifts every later
// field away from the number the reader uses.
std::vector<Value> BeamRecordToRow(const BeamRecord& r) {
    std::vector<Value> v;
    v.reserve(kBeamRecordFields);
    auto text = [&v](const std::string& t) { v.push_back(Value::Text(t)); };
    auto num = [&v](double d) { v.push_back(Value::Num(d)); };
    auto flag = [&v](bool b) { v.push_back(Value::Bool(b)); };
    text(r.mark);                  // 1
    // List positions are written as numbers too; an unchosen -1 is stored as -1 and ListPosition
    // reads it back unchanged.
    num(r.support);                // 2
    num(r.loadState);              // 3
    num(r.B);                      // 4
    num(r.D);                      // 5
    num(r.L);                      // 6
    num(r.a1);                     // 7
    num(r.a2);                     // 8
    num(r.W1);                     // 9
    num(r.W2);                     // 10
    flag(r.shortTermOn);           // 11
    flag(r.shortTermOff);          // 12
    flag(r.directHorizontal);      // 13
    flag(r.unitLoadHorizontal);    // 14
    num(r.wh1);                    // 15
    num(r.wh2);                    // 16
    num(r.uniformMode);            // 17
    num(r.Lp);                     // 18
    num(r.horizMA);                // 19
    num(r.horizMB);                // 20
    num(r.horizM0);                // 21
    num(r.horizQA);                // 22
    num(r.horizQB);                // 23
    text(r.shortMACaption);        // 24
    text(r.shortMBCaption);        // 25
    text(r.shortM0Caption);        // 26
    text(r.shortQACaption);        // 27
    text(r.shortQBCaption);        // 28
    num(r.cover);                  // 29
    num(r.barLeft);                // 30
    num(r.barMid);                 // 31
    num(r.barRight);               // 32
    text(r.requiredLeftCaption);   // 33
    text(r.requiredMidCaption);    // 34
    text(r.requiredRightCaption);  // 35
    num(r.countLeft);              // 36
    num(r.countMid);               // 37
    num(r.countRight);             // 38
    text(r.bondACaption);          // 39
    text(r.bondBCaption);          // 40
    text(r.shearACaption);         // 41
    text(r.shearBCaption);         // 42
    num(r.stirrup);                // 43
    text(r.stirrupCaption);        // 44
    num(r.stirrupSpacing);         // 45
    text(r.barNameLeft);           // 46
    num(r.barAreaLeft);            // 47
    num(r.barPerimeterLeft);       // 48
    num(r.barDtLeft);              // 49
    text(r.barNameMid);            // 50
    num(r.barAreaMid);             // 51
    num(r.barPerimeterMid);        // 52
    num(r.barDtMid);               // 53
    text(r.barNameRight);          // 54
    num(r.barAreaRight);           // 55
    num(r.barPerimeterRight);      // 56
    num(r.barDtRight);             // 57
    text(r.stirrupName);           // 58
    num(r.stirrupArea);            // 59
    num(r.steelAllowLong);         // 60
    num(r.steelAllowShort);        // 61
    num(r.shearBarAllowLong);      // 62
    num(r.shearBarAllowShort);     // 63
    num(r.Fc);                     // 64
    num(r.grade);                  // 65
    flag(r.singleStirrups);        // 66
    flag(r.doubleStirrups);        // 67
    return v;
}

// An empty name is answered before the catalogue is consulted, so a bar left unchosen does not
// count as a bar name.
bool IsBeamBarName(const std::string& name) { return !name.empty() && !IsForeignBarName(BeamBarCatalogue(), name); }

bool IsStirrupBarName(const std::string& name) { return !name.empty() && !IsForeignBarName(StirrupBarCatalogue(), name); }

int ListedBeamBar(int position, const std::string& name) {
    const auto bars = BeamBarCatalogue();
    // The bounds come first because the index below is unchecked, and a negative position would
    // become a huge size_t.
    if (position < 0 || position >= static_cast<int>(bars.size())) return -1;
    // Position and name must agree. If position 3 now holds another name the result is -1, even
    // when the stored name stands elsewhere in the catalogue.
    return bars[static_cast<size_t>(position)].name == name ? position : -1;
}

int ListedStirrup(int position, const std::string& name) {
    const auto bars = StirrupBarCatalogue();
    if (position < 0 || position >= static_cast<int>(bars.size())) return -1;
    return bars[static_cast<size_t>(position)].name == name ? position : -1;
}

// Works by exclusion: the list holds the text and flag fields, and the rest of the range counts as
// numeric, list positions included. So 44 gives false and 45 true. A new text or flag field has to
// be added here, or BeamRowMalformed will test it as a number.
bool HoldsNumber(int field) {
    for (int f : {1, 24, 25, 26, 27, 28, 33, 34, 35, 39, 40, 41, 42, 44, 46, 50, 54, 58, 11, 12, 13, 14, 66, 67})
        if (field == f) return false;
    return field >= 1 && field <= kBeamRecordFields;
}

bool BeamRowMalformed(const std::vector<Value>& row) {
    if (HoldsForeignBarName(row, BeamBarCatalogue(), {46, 50, 54}) || HoldsForeignBarName(row, StirrupBarCatalogue(), {58}))
        return true;
    // HoldsNumber is asked first, so captions, names and flags are never tested as numbers.
    for (int f = 1; f <= kBeamRecordFields; ++f)
        if (HoldsNumber(f) && NumberTextUnread(RowField(row, f))) return true;
    return false;
}

}  // namespace mv::beam
