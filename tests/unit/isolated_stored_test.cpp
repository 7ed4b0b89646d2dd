// A stored isolated footing the program may judge: its row's numbers and lists read as the footing's,
// and its check takes every value it holds as typed. Emptiness is judged as stored and hides nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "checks/isolated/footing_record.h"
#include "checks/isolated/footing_slab.h"
#include "platform/datafile.h"

using namespace mv;
using namespace mv::footing;

namespace {

// 200 × 200 cm, column 50 × 50 centred, D 50, N1 400, N2 100, N3 50 kN, no moment, fe 150, Fc 21, SD295,
// D16 both ways at covers of 70 mm, no short term: a sound footing.
struct Footing {
    ContactPressureInput p;
    FootingSlabInput s;
};

Footing Sound() {
    Footing f;
    f.p.Lx = f.p.Ly = 200;
    f.p.ax = f.p.ay = 50;
    f.p.cx = f.p.cy = 75;
    f.p.N1Long = 400;
    f.p.N2 = 100;
    f.p.N3 = 50;
    f.p.feLong = 150;
    f.s.Lx = f.s.Ly = 200;
    f.s.ax = f.s.ay = 50;
    f.s.cx = f.s.cy = 75;
    f.s.D = 50;
    f.s.N1Long = 400;
    f.s.N2 = 100;
    f.s.Fc = 21;
    f.s.barX = BarInputFor(2, 70);
    f.s.barY = BarInputFor(2, 70);
    const FootingMaterials m = MaterialsFor(0, 2, 70, 2, 70);
    f.s.ftLong = m.steelAllowLong;
    f.s.ftShort = m.steelAllowShort;
    return f;
}

using I = FootingInput;

struct StoredCase {
    const char* what;
    void (*change)(Footing&);
    std::set<I> empty;  // the boxes that came back empty
    FaultKind kind;     // None: the footing may be judged
    I input;
};

const StoredCase kStoredCases[] = {
    {"a sound footing", [](Footing&) {}, {}, FaultKind::None, I::None},
    {"Lx 1e8: σe would print as 0", [](Footing& f) { f.p.Lx = f.s.Lx = 1e8; }, {}, FaultKind::TooLarge, I::Lx},
    {"a negative column width", [](Footing& f) { f.p.ax = f.s.ax = -10; }, {}, FaultKind::Negative, I::ax},
    {"a column outside its footing", [](Footing& f) { f.p.cx = f.s.cx = 200; }, {}, FaultKind::ColumnOutside, I::None},
    {"no axial force (N2 and N3 left empty)",
     [](Footing& f) { f.p.N1Long = f.s.N1Long = f.p.N2 = f.s.N2 = f.p.N3 = 0; }, {I::N2, I::N3}, FaultKind::NoAxialForce,
     I::N1Long},
    {"a resultant off the base", [](Footing& f) { f.p.MxLong = f.s.MxLong = 1000; }, {}, FaultKind::EccentricityTooLarge,
     I::None},
    {"a negative cover", [](Footing& f) { f.s.barX.coverMm = -5; }, {}, FaultKind::Negative, I::CoverX},
    {"a depth whose d prints as 0", [](Footing& f) { f.s.D = 7.80001; }, {}, FaultKind::NoEffectiveDepth, I::D},
    {"Fc whose fs prints as 0", [](Footing& f) { f.s.Fc = 0.001; }, {}, FaultKind::Zero, I::Fc},
    {"fe that prints as 0", [](Footing& f) { f.p.feLong = 0.001; }, {}, FaultKind::Zero, I::feLong},
    {"loads adding up beyond 10^9", [](Footing& f) { f.p.N3 = 2e9; }, {}, FaultKind::TooLarge, I::N3},
    {"fe left empty", [](Footing& f) { f.p.feLong = 0; }, {I::feLong}, FaultKind::None, I::None},
    {"fe left empty beside Lx 1e8", [](Footing& f) { f.p.feLong = 0, f.p.Lx = f.s.Lx = 1e8; }, {I::feLong},
     FaultKind::TooLarge, I::Lx},
    {"Fc left empty beside a depth under the cover", [](Footing& f) { f.s.Fc = 0, f.s.D = 5; }, {I::Fc},
     FaultKind::NoEffectiveDepth, I::None},
    {"Lx left empty beside a negative Ly", [](Footing& f) { f.p.Lx = f.s.Lx = 0, f.p.Ly = f.s.Ly = -5; }, {I::Lx},
     FaultKind::Negative, I::Ly},
    {"Lx left empty", [](Footing& f) { f.p.Lx = f.s.Lx = 0; }, {I::Lx}, FaultKind::None, I::None},
    {"D left empty", [](Footing& f) { f.s.D = 0; }, {I::D}, FaultKind::None, I::None},
    {"no bar chosen in X", [](Footing& f) { f.s.barX = BarInputFor(-1, 70); }, {I::BarX}, FaultKind::None, I::None},
};

}  // namespace

TEST(IsolatedStored, ValuesTheCheckRefusesAsTyped) {
    for (const StoredCase& c : kStoredCases) {
        Footing f = Sound();
        c.change(f);
        const FootingFault fault = StoredValueFault(f.p, f.s, [&c](I i) { return c.empty.count(i) > 0; });
        EXPECT_EQ(fault.kind, c.kind) << c.what;
        if (c.input != I::None) {
            EXPECT_EQ(fault.input, c.input) << c.what;
        }
    }
}

namespace {

// The footing's data-file line with one field replaced (1-based), as raw text.
std::vector<Value> RowWith(int field, const std::string& raw) {
    std::vector<std::string> f = {"\"1\"", "\"F\"", "#FALSE#", "#TRUE#", "200", "200", "50", "50", "75", "75", "50",
                                  "\"400\"", "0", "\"\"", "100", "\"\"", "50", "0", "0", "0", "0", "150", "0"};
    for (int i = 24; i <= 33; ++i) f.push_back("\"\"");
    for (const char* v : {"21", "0", "2", "2", "70", "70", "\"\"", "\"\"", "7", "5", "\"\"", "\"\"", "\"D16\"", "\"D16\"",
                          "1.99", "1.99", "5", "5", "78", "78", "19.5", "29.5", "19.5", "29.5"})
        f.push_back(v);
    if (field > 0) f[static_cast<size_t>(field - 1)] = raw;
    std::string line;
    for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    std::vector<Value> row;
    EXPECT_TRUE(DecodeLine(line, IsolatedFootingRecord::kFields, row)) << line;
    return row;
}

struct RowCase {
    int field;
    const char* raw;
    bool malformed;
    int barX, barY;  // the positions the window and the sheets name
};

const RowCase kRowCases[] = {
    {0, "", false, 2, 2},
    {34, "\"1e400\"", true, 2, 2},    // a number beyond any double in quotes
    {6, "\"1e400\"", true, 2, 2},
    {12, "\"12abc\"", true, 2, 2},    // N1 kept as text, but no number
    {12, "\" 400 \"", false, 2, 2},   // blanks are read past
    {12, "\"\"", false, 2, 2},        // left empty: no damage
    {14, "\"12abc\"", false, 2, 2},   // a working text stays a text
    {24, "\"abc\"", false, 2, 2},     // so does a caption
    {5, "\"250\"", false, 2, 2},      // a number in quotes reads
    {35, "3", true, 2, 2},            // a grade position of no entry
    {36, "15", true, -1, 2},          // a bar position of no entry
    {37, "2.5", true, 2, -1},
    {36, "-1", true, -1, 2},          // nothing chosen, yet "D16" named
    {46, "\"D99\"", true, -1, 2},     // a bar of no list
    {47, "\"D19\"", true, 2, -1},     // a bar of the list, but not the one chosen
    {46, "\"\"", false, 2, 2},        // no name: the position names the bar
};

}  // namespace

TEST(IsolatedStored, RowsTheFootingCannotHoldAsTheyStand) {
    for (const RowCase& c : kRowCases) {
        const std::vector<Value> row = RowWith(c.field, c.raw);
        EXPECT_EQ(FootingRowMalformed(row), c.malformed) << "field " << c.field << " " << c.raw;
        EXPECT_EQ(StoredBarPosition(row, Direction::X), c.barX) << "field " << c.field << " " << c.raw;
        EXPECT_EQ(StoredBarPosition(row, Direction::Y), c.barY) << "field " << c.field << " " << c.raw;
    }
    // Rows never stored or deleted hold nothing that could be damaged.
    EXPECT_FALSE(FootingRowMalformed(std::vector<Value>(IsolatedFootingRecord::kFields)));
}

TEST(IsolatedStored, NumbersThatDoNotRead) {
    EXPECT_TRUE(StoredNumberReads(Value::Num(1e8)));
    EXPECT_TRUE(StoredNumberReads(Value::Text("-1.5E+3")));
    EXPECT_FALSE(StoredNumberReads(Value()));
    EXPECT_FALSE(StoredNumberReads(Value::Text("12abc")));
    EXPECT_FALSE(StoredNumberReads(Value::Text("1e400")));
    EXPECT_FALSE(StoredNumberReads(Value::Text(std::string(400, '9'))));
}
