/*
 * Carries a footing between its flat row of values and a named record, and turns the record into
 * the inputs of the contact-pressure and slab calculations. Reading is lenient: FromRow builds a
 * record from whatever a row holds. Damage therefore has to be looked for in the raw row, by
 * FootingRowMalformed and StoredBarPosition, since the conversion flattens bad values into
 * ordinary ones. Both of these settle the bar through StoredBar, so they agree on which bar a row
 * names.
 */
#include "checks/isolated/footing_record.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "shared/bar_tables.h"
#include "shared/record_table.h"
#include "shared/stress_tables.h"

namespace mv {

// Leaves the list positions and covers alone. The caller must keep BarSizeX and BarSizeY in step
// with the names copied here, because StoredBar rejects a row whose position and name point to
// different bars.
void IsolatedFootingRecord::setMaterials(const footing::FootingMaterials& m) {
    FootingBarNameX = m.barNameX;
    FootingBarNameY = m.barNameY;
    FootingBarAreaX = m.barAreaX;
    FootingBarAreaY = m.barAreaY;
    FootingBarPerimeterX = m.barPerimeterX;
    FootingBarPerimeterY = m.barPerimeterY;
    FootingBarDtX = m.barDtX;
    FootingBarDtY = m.barDtY;
    SteelAllowLong = m.steelAllowLong;
    SteelAllowShort = m.steelAllowShort;
    ShearBarAllowLong = m.shearBarAllowLong;
    ShearBarAllowShort = m.shearBarAllowShort;
}

// The order of this list is the storage format: the nth value is the one FromRow reads as field n.
// Inserting or swapping an entry here without renumbering there shifts every later field.
std::vector<Value> ToRow(const IsolatedFootingRecord& r) {
    auto T = [](const std::string& s) { return Value::Text(s); };
    auto N = [](double d) { return Value::Num(d); };
    return {
        T(r.SectionNumber), T(r.FootingMark), Value::Bool(r.ShortTermOn), Value::Bool(r.ShortTermOff),
        N(r.FootingLengthX), N(r.FootingLengthY), N(r.ColumnWidthX), N(r.ColumnWidthY),
        N(r.ColumnOffsetX), N(r.ColumnOffsetY), N(r.FootingDepth),
        T(r.ColumnAxialLong), N(r.ColumnAxialShort), T(r.FloorLoadWorking), N(r.FloorLoad),
        T(r.FootingWeightWorking), N(r.FootingWeight),
        N(r.MomentXLong), N(r.MomentXShort), N(r.MomentYLong), N(r.MomentYShort),
        N(r.AllowBearingLong), N(r.AllowBearingShort),
        T(r.PressureX), T(r.RelationX), T(r.BearingX), T(r.VerdictX), T(r.TermX),
        T(r.PressureY), T(r.RelationY), T(r.BearingY), T(r.VerdictY), T(r.TermY),
        N(r.ConcreteStrength), N(r.SteelGrade), N(r.BarSizeX), N(r.BarSizeY), N(r.CoverX), N(r.CoverY),
        T(r.CalculatedCountX), T(r.CalculatedCountY), N(r.DesignBarCountX), N(r.DesignBarCountY),
        T(r.CountTermX), T(r.CountTermY),
        T(r.FootingBarNameX), T(r.FootingBarNameY), N(r.FootingBarAreaX), N(r.FootingBarAreaY),
        N(r.FootingBarPerimeterX), N(r.FootingBarPerimeterY), N(r.FootingBarDtX), N(r.FootingBarDtY),
        N(r.SteelAllowLong), N(r.SteelAllowShort), N(r.ShearBarAllowLong), N(r.ShearBarAllowShort),
    };
}

namespace {

// A list position: empty gives 0, anything but a small whole number gives -1 (nothing chosen).
int PositionOf(const Value& v) {
    const double d = v.toNumber();
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. So 2.5 and 100 both give -1, while 99 passes although no such entry need exist;
    // the list's real length is checked elsewhere.
    return d == std::floor(d) && d >= -1 && d < 100 ? static_cast<int>(d) : -1;
}

// The dimensions and loads both calculations read, as the record holds them.
template <class Input>
Input FootingInputOf(const IsolatedFootingRecord& r) {
    Input in;
    in.Lx = r.FootingLengthX;
    in.Ly = r.FootingLengthY;
    in.ax = r.ColumnWidthX;
    in.ay = r.ColumnWidthY;
    in.cx = r.ColumnOffsetX;
    in.cy = r.ColumnOffsetY;
    // The record keeps this one load as text, so it is parsed here, whereas the short-term load is
    // copied as a number.
    in.N1Long = NumberFromText(r.ColumnAxialLong);
    in.N1Short = r.ColumnAxialShort;
    in.N2 = r.FloorLoad;
    in.MxLong = r.MomentXLong;
    in.MxShort = r.MomentXShort;
    in.MyLong = r.MomentYLong;
    in.MyShort = r.MomentYShort;
    // Only the "on" option decides; ShortTermOff is not consulted. The short-term values are
    // copied either way, and the calculations skip them when this is false.
    in.shortTerm = r.ShortTermOn;
    return in;
}

}  // namespace

IsolatedFootingRecord FromRow(const std::vector<Value>& row) {
    auto f = [&row](int field) -> const Value& { return RowField(row, field); };
    auto T = [&f](int field) { return f(field).toText(); };
    auto N = [&f](int field) { return f(field).toNumber(); };
    IsolatedFootingRecord r;
    r.SectionNumber = T(1);
    r.FootingMark = T(2);
    r.ShortTermOn = f(3).toBool();
    r.ShortTermOff = f(4).toBool();
    r.FootingLengthX = N(5);
    r.FootingLengthY = N(6);
    r.ColumnWidthX = N(7);
    r.ColumnWidthY = N(8);
    r.ColumnOffsetX = N(9);
    r.ColumnOffsetY = N(10);
    r.FootingDepth = N(11);
    r.ColumnAxialLong = T(12);
    r.ColumnAxialShort = N(13);
    r.FloorLoadWorking = T(14);
    r.FloorLoad = N(15);
    r.FootingWeightWorking = T(16);
    r.FootingWeight = N(17);
    r.MomentXLong = N(18);
    r.MomentXShort = N(19);
    r.MomentYLong = N(20);
    r.MomentYShort = N(21);
    r.AllowBearingLong = N(22);
    r.AllowBearingShort = N(23);
    r.PressureX = T(24);
    r.RelationX = T(25);
    r.BearingX = T(26);
    r.VerdictX = T(27);
    r.TermX = T(28);
    r.PressureY = T(29);
    r.RelationY = T(30);
    r.BearingY = T(31);
    r.VerdictY = T(32);
    r.TermY = T(33);
    r.ConcreteStrength = N(34);
    // A damaged position and a deliberate "nothing chosen" both end as -1 from here on, so the
    // record can no longer tell them apart.
    r.SteelGrade = PositionOf(f(35));
    r.BarSizeX = PositionOf(f(36));
    r.BarSizeY = PositionOf(f(37));
    r.CoverX = N(38);
    r.CoverY = N(39);
    r.CalculatedCountX = T(40);
    r.CalculatedCountY = T(41);
    r.DesignBarCountX = N(42);
    r.DesignBarCountY = N(43);
    r.CountTermX = T(44);
    r.CountTermY = T(45);
    r.FootingBarNameX = T(46);
    r.FootingBarNameY = T(47);
    r.FootingBarAreaX = N(48);
    r.FootingBarAreaY = N(49);
    r.FootingBarPerimeterX = N(50);
    r.FootingBarPerimeterY = N(51);
    r.FootingBarDtX = N(52);
    r.FootingBarDtY = N(53);
    r.SteelAllowLong = N(54);
    r.SteelAllowShort = N(55);
    r.ShearBarAllowLong = N(56);
    r.ShearBarAllowShort = N(57);
    return r;
}

namespace {

// The fields where a number belongs: the sizes, loads, moments and capacities, N1 as its text, Fc, the list
// positions, the covers, the design counts and the bar and stress values.
bool IsNumberField(int field) {
    // The gaps are the section, mark and options (1 to 4), the free working texts (14, 16), the
    // results as shown (24 to 33, 40, 41, 44, 45) and the bar names (46, 47). The last range runs
    // to kFields, so a field added at the end counts as a number unless this is changed.
    return (field >= 5 && field <= 13) || field == 15 || (field >= 17 && field <= 23) || (field >= 34 && field <= 39) ||
           field == 42 || field == 43 || (field >= 48 && field <= IsolatedFootingRecord::kFields);
}

// cbo_S's entries.
const int kGradeCount = static_cast<int>(SteelGradeListItems(GradeListKind::StripAndIsolated).size());

// A stored list position: an empty field the first entry, -1 nothing chosen; anything else that is no
// entry of a list of `count` entries gives nothing.
std::optional<int> ListPositionOf(const Value& v, int count) {
    // Must come before the next test, which refuses empty values.
    if (v.isEmpty() || (v.kind == Value::Kind::Text && IsBlankText(v.text))) return 0;
    if (!StoredNumberReads(v)) return std::nullopt;
    const double x = v.toNumber();
    // With 11 entries, 10 passes while 11 and 2.5 give nothing. -1 passes as a valid "nothing
    // chosen", distinct from no result.
    if (x != std::floor(x) || x < -1 || x >= count) return std::nullopt;
    return static_cast<int>(x);
}

// The bar of a direction: its position, or nothing where the position or the stored name names none of
// the list or the two name different bars.
std::optional<int> StoredBar(const std::vector<Value>& row, footing::Direction d) {
    const auto catalogue = BeamBarCatalogue();
    const bool x = d == footing::Direction::X;
    const std::optional<int> position = ListPositionOf(RowField(row, x ? 36 : 37), static_cast<int>(catalogue.size()));
    if (!position) return std::nullopt;
    const std::string name = RowField(row, x ? 46 : 47).toText();
    // Without a name there is nothing to contradict the position, so even -1 is returned as it is.
    if (name.empty()) return position;
    // The sign test comes first because it guards the index. An empty position has become 0 by
    // now, so a stored name must then be that of the first entry.
    if (*position < 0 || catalogue[static_cast<size_t>(*position)].name != name) return std::nullopt;
    return position;
}

}  // namespace

bool StoredNumberReads(const Value& v) {
    switch (v.kind) {
    case Value::Kind::Empty: return false;
    case Value::Kind::Number:
    case Value::Kind::Bool: return true;
    case Value::Kind::Text: break;
    }
    if (!IsNumberText(v.text)) return false;
    const double x = NumberFromText(v.text);
    // The strict bound turns away the largest double as well as infinity, so a reading clamped to
    // that limit does not pass either.
    return std::isfinite(x) && std::fabs(x) < std::numeric_limits<double>::max();
}

bool FootingRowMalformed(const std::vector<Value>& row) {
    for (int f = 1; f <= IsolatedFootingRecord::kFields; ++f) {
        const Value& v = RowField(row, f);
        // Blank text is let through explicitly, since StoredNumberReads would refuse it. Other
        // kinds need no test: numbers and truth values read as they are, and empty is no damage.
        if (IsNumberField(f) && v.kind == Value::Kind::Text && !IsBlankText(v.text) && !StoredNumberReads(v)) return true;
    }
    if (!ListPositionOf(RowField(row, 35), kGradeCount)) return true;
    if (HoldsForeignBarName(row, BeamBarCatalogue(), {46, 47})) return true;
    // Tests for a missing result, not for -1: a row with no bar chosen and no name stored is
    // sound.
    return !StoredBar(row, footing::Direction::X) || !StoredBar(row, footing::Direction::Y);
}

// Here the two cases merge: a contradictory bar and an unchosen one both give -1.
int StoredBarPosition(const std::vector<Value>& row, footing::Direction d) { return StoredBar(row, d).value_or(-1); }

bool HoldsFooting(const IsolatedFootingRecord& r) { return r.DesignBarCountX != 0; }

footing::ContactPressureInput PressureInputOf(const IsolatedFootingRecord& r) {
    auto in = FootingInputOf<footing::ContactPressureInput>(r);
    // The footing's own weight enters only the pressure check. With N1 = 800, N2 = 100 and N3 =
    // 50, that check uses 950 kN and the slab 900 kN.
    in.N3 = r.FootingWeight;
    in.feLong = r.AllowBearingLong;
    in.feShort = r.AllowBearingShort;
    return in;
}

footing::FootingSlabInput SlabInputOf(const IsolatedFootingRecord& r) {
    auto in = FootingInputOf<footing::FootingSlabInput>(r);
    in.D = r.FootingDepth;
    in.Fc = r.ConcreteStrength;
    // The stored area of one bar; a stored bar size outside the catalogue leaves no bar at all.
    const footing::FootingBarInput x = footing::BarInputFor(r.BarSizeX, r.CoverX);
    const footing::FootingBarInput y = footing::BarInputFor(r.BarSizeY, r.CoverY);
    // The catalogue area only shows whether the position exists. At -1 it is 0, so the stored area
    // is dropped and ComputeFootingSlab stops with NoBar. The depth comes from cover plus half
    // diameter, not from the stored dt: cover 70 and half diameter 8 give 78 mm, so D = 60 cm
    // leaves d = 52.2 cm.
    in.barX = {r.CoverX, x.halfDiameterMm, x.areaCm2 > 0 ? r.FootingBarAreaX : 0};
    in.barY = {r.CoverY, y.halfDiameterMm, y.areaCm2 > 0 ? r.FootingBarAreaY : 0};
    // Taken as stored, not derived again from SteelGrade; a stored 0 makes the slab calculation
    // stop with NoGrade.
    in.ftLong = r.SteelAllowLong;
    in.ftShort = r.SteelAllowShort;
    return in;
}

}  // namespace mv
