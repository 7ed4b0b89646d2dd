// Bar catalogues and the shared bar tables.
//
// The design windows offer bar sizes in drop-down lists; the calculations need, for each
// reinforcement position, the bar's name, the area of one bar, its perimeter and dt (cover
// plus half the bar diameter). Everything here is a pure function of the list index and the
// cover: the window routines of MDIForm1 (Tekkin_b1, Tekkin_b2, Tekkin_n1, Tekkin_d1,
// Tekkin_St) only read their window's lists and covers and call the Fill* functions.
//
// Covers are always passed in; nothing here reads or writes a stored record row.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/record_table.h"

namespace mv {

// Every shared bar and stress table has elements 0 to 6. The window routines write element
// FoundationKind (0 .. 3); the recalculations for sheets write element = slot (1 .. 6).
inline constexpr int kTableElementCount = 7;

template <class T>
using TableArray = std::array<T, kTableElementCount>;

constexpr bool IsTableElement(int element) {
    return element >= 0 && element < kTableElementCount;
}

// One entry of a bar catalogue. listItem is the text shown in the window's list; name is
// the text the calculations keep and the sheets print.
struct BarCatalogueEntry {
    std::string_view listItem;
    std::string_view name;
    double area;          // one bar, cm2
    double perimeter;     // cm
    double halfDiameter;  // mm
};

struct StirrupCatalogueEntry {
    std::string_view listItem;
    std::string_view name;
    double area;  // one bar, cm2
};

// Slab catalogue (slab check and strip-footing slab), list index 0 .. 6. A mixed entry
// ("D10,13") has the mean area and perimeter of its two bars and the larger half diameter.
std::span<const BarCatalogueEntry> SlabBarCatalogue();
// Beam and isolated-footing catalogue, list index 0 .. 10 (D10 .. D41).
std::span<const BarCatalogueEntry> BeamBarCatalogue();
// Stirrup catalogue, list index 0 .. 3.
std::span<const StirrupCatalogueEntry> StirrupBarCatalogue();

// A stored bar name that names no bar of its catalogue (a data file edited by hand: "1E+300", any
// other text). An empty name is no name at all, not a foreign one.
template <class Entry> bool IsForeignBarName(std::span<const Entry> catalogue, std::string_view name) {
    if (name.empty()) return false;
    for (const Entry& e : catalogue)
        if (e.name == name) return false;
    return true;
}
// Whether one of the given fields (1-based) of a stored row holds a foreign name of the catalogue: the
// row is then read as damaged.
template <class Entry>
bool HoldsForeignBarName(const std::vector<Value>& row, std::span<const Entry> catalogue, std::initializer_list<int> fields) {
    for (int field : fields)
        if (IsForeignBarName(catalogue, RowField(row, field).toText())) return true;
    return false;
}
// The bar name as a sheet prints it: "―" for a foreign name, else the name itself.
std::string SheetBarName(std::span<const BarCatalogueEntry> catalogue, const std::string& name);

// The result of one lookup. valid is false when the list index is not an index of the
// catalogue (-1: nothing chosen); the other members are then empty/zero and must not be used.
struct BarChoice {
    bool valid = false;
    std::string name;
    double area = 0.0;       // cm2
    double perimeter = 0.0;  // cm
    double dt = 0.0;         // mm, cover + half diameter
};

using SlabBar = BarChoice;
using StripBar = BarChoice;
using BeamBar = BarChoice;
using FootingBar = BarChoice;

struct StirrupBar {
    bool valid = false;
    std::string name;
    double area = 0.0;  // cm2
};

SlabBar SlabBarFor(int listIndex, double coverMm);
StripBar StripBarFor(int listIndex, double coverMm);      // same catalogue as the slab
BeamBar BeamBarFor(int listIndex, double coverMm);
FootingBar FootingBarFor(int listIndex, double coverMm);  // same catalogue as the beam
StirrupBar StirrupBarFor(int listIndex);

// The shared bar tables of the project state. Names are texts, the rest numbers; a table
// element never written is "" or 0.
struct BarTables {
    // Slab positions 1 .. 4 (1 short direction ends, 2 short direction centre,
    // 3 long direction ends, 4 long direction centre).
    TableArray<std::string> SlabBarName1{}, SlabBarName2{}, SlabBarName3{}, SlabBarName4{};
    TableArray<double> SlabBarArea1{}, SlabBarArea2{}, SlabBarArea3{}, SlabBarArea4{};
    TableArray<double> SlabBarPerimeter1{}, SlabBarPerimeter2{}, SlabBarPerimeter3{},
        SlabBarPerimeter4{};
    TableArray<double> SlabBarDt1{}, SlabBarDt2{}, SlabBarDt3{}, SlabBarDt4{};

    // Foundation beam: left end, centre, right end.
    TableArray<std::string> BeamBarNameLeft{}, BeamBarNameMid{}, BeamBarNameRight{};
    TableArray<double> BeamBarAreaLeft{}, BeamBarAreaMid{}, BeamBarAreaRight{};
    TableArray<double> BeamBarPerimeterLeft{}, BeamBarPerimeterMid{}, BeamBarPerimeterRight{};
    TableArray<double> BeamBarDtLeft{}, BeamBarDtMid{}, BeamBarDtRight{};

    TableArray<std::string> StirrupBarName{};
    TableArray<double> StirrupBarArea{};

    // Strip-footing slab.
    TableArray<std::string> StripBarName{};
    TableArray<double> StripBarArea{}, StripBarPerimeter{}, StripBarDt{};

    // Isolated footing, X and Y directions.
    TableArray<std::string> FootingBarNameX{}, FootingBarNameY{};
    TableArray<double> FootingBarAreaX{}, FootingBarAreaY{};
    TableArray<double> FootingBarPerimeterX{}, FootingBarPerimeterY{};
    TableArray<double> FootingBarDtX{}, FootingBarDtY{};
};

// The computations of the bar routines. Each writes element `element` of its tables
// (FoundationKind for the window routines, the slot for a recalculation for sheets).
// A position whose list index is not in the catalogue keeps its earlier values; an element
// outside 0 .. 6 writes nothing.

// Tekkin_b1: slab positions 1 .. 4 from cbo1 .. cbo4 and the covers of positions 1 .. 4.
void FillSlabBars(BarTables& tables, int element, const std::array<int, 4>& listIndex,
                  const std::array<double, 4>& coverMm);

// Tekkin_b2: left, centre, right from cbo11, cbo12, cbo13; one cover for all three.
void FillBeamBars(BarTables& tables, int element, const std::array<int, 3>& listIndex,
                  double coverMm);

// Tekkin_n1: the strip-footing slab bar from cbo1.
void FillStripBar(BarTables& tables, int element, int listIndex, double coverMm);

// Tekkin_d1: X from cbo1x with cover t1x, then Y from cbo1y with cover t1y.
void FillFootingBars(BarTables& tables, int element, int listIndexX, double coverXMm,
                     int listIndexY, double coverYMm);

// Tekkin_St: stirrup name and area from cbo_St1; no cover, no slot guard.
void FillStirrupBar(BarTables& tables, int element, int listIndex);

}  // namespace mv
