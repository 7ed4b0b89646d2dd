/*
 * Turns a list index and a concrete cover into bar data and stores it in the shared tables. The
 * constant catalogues are the only source of bar values. The lookup functions return a choice
 * marked valid or not, and the Fill functions pass each choice on to be written at one element of
 * parallel tables. An unusable index or element therefore ends in no write instead of an error.
 */
#include "shared/bar_tables.h"

namespace mv {

namespace {

constexpr std::array<BarCatalogueEntry, 7> kSlabBars{{
    {"  D10", "D10", 0.7133, 3.0, 5.0},
    {"D10,D13", "D10,13", 0.99015, 3.5, 6.5},
    {"  D13", "D13", 1.267, 4.0, 6.5},
    {"D13,D16", "D13,16", 1.6265, 4.5, 8.0},
    {"  D16", "D16", 1.986, 5.0, 8.0},
    {"D16,D19", "D16,19", 2.4255, 5.5, 9.5},
    {"  D19", "D19", 2.865, 6.0, 9.5},
}};

// Areas are rounded more coarsely than in kSlabBars: D10 is 0.71 here and 0.7133 there. Taking a
// bar from the other catalogue would change results.
constexpr std::array<BarCatalogueEntry, 11> kBeamBars{{
    {" D10", "D10", 0.71, 3.0, 5.0},
    {" D13", "D13", 1.27, 4.0, 6.5},
    {" D16", "D16", 1.99, 5.0, 8.0},
    {" D19", "D19", 2.87, 6.0, 9.5},
    {" D22", "D22", 3.87, 7.0, 11.0},
    {" D25", "D25", 5.07, 8.0, 12.5},
    {" D29", "D29", 6.42, 9.0, 14.5},
    {" D32", "D32", 7.94, 10.0, 16.0},
    {" D35", "D35", 9.57, 11.0, 17.5},
    {" D38", "D38", 11.4, 12.0, 19.0},
    {" D41", "D41", 13.4, 13.0, 20.5},
}};

// Same areas as the first four rows of kBeamBars; a change to one table does not reach the other.
constexpr std::array<StirrupCatalogueEntry, 4> kStirrupBars{{
    {" D10", "D10", 0.71},
    {" D13", "D13", 1.27},
    {" D16", "D16", 1.99},
    {" D19", "D19", 2.87},
}};

BarChoice Lookup(std::span<const BarCatalogueEntry> catalogue, int listIndex, double coverMm) {
    BarChoice result;
    // Negative indexes are turned away before the cast to an unsigned type. The early return hands
    // back the default choice, with valid still false.
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= catalogue.size()) return result;
    const BarCatalogueEntry& e = catalogue[static_cast<std::size_t>(listIndex)];
    result.valid = true;
    result.name = std::string(e.name);
    result.area = e.area;
    result.perimeter = e.perimeter;
    // Slab index 1 with a cover of 40 gives 40 + 6.5 = 46.5.
    result.dt = coverMm + e.halfDiameter;
    return result;
}

// The four tables of one reinforcement position.
struct PositionTables {
    // References, so Store writes straight into the caller's BarTables; a PositionTables must not
    // outlive it.
    TableArray<std::string>& name;
    TableArray<double>& area;
    TableArray<double>& perimeter;
    TableArray<double>& dt;
};

void Store(const PositionTables& position, int element, const BarChoice& bar) {
    // Both tests come before the first write, so the four tables change together or not at all and
    // element i describes one bar in each of them.
    if (!bar.valid || !IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    position.name[i] = bar.name;
    position.area[i] = bar.area;
    position.perimeter[i] = bar.perimeter;
    position.dt[i] = bar.dt;
}

}  // namespace

// The spans point at constants that last as long as the program, so callers may keep them.
std::span<const BarCatalogueEntry> SlabBarCatalogue() { return kSlabBars; }
std::span<const BarCatalogueEntry> BeamBarCatalogue() { return kBeamBars; }
std::span<const StirrupCatalogueEntry> StirrupBarCatalogue() { return kStirrupBars; }

SlabBar SlabBarFor(int listIndex, double coverMm) { return Lookup(kSlabBars, listIndex, coverMm); }
StripBar StripBarFor(int listIndex, double coverMm) { return Lookup(kSlabBars, listIndex, coverMm); }
BeamBar BeamBarFor(int listIndex, double coverMm) { return Lookup(kBeamBars, listIndex, coverMm); }
FootingBar FootingBarFor(int listIndex, double coverMm) {
    return Lookup(kBeamBars, listIndex, coverMm);
}

// Has its own lookup because a stirrup entry carries no perimeter or half diameter. Index 3 gives
// D19 with 2.87; index 4 gives an invalid result.
StirrupBar StirrupBarFor(int listIndex) {
    StirrupBar result;
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= kStirrupBars.size()) return result;
    const StirrupCatalogueEntry& e = kStirrupBars[static_cast<std::size_t>(listIndex)];
    result.valid = true;
    result.name = std::string(e.name);
    result.area = e.area;
    return result;
}

void FillSlabBars(BarTables& t, int element, const std::array<int, 4>& listIndex,
                  const std::array<double, 4>& coverMm) {
    const std::array<PositionTables, 4> positions{{
        {t.SlabBarName1, t.SlabBarArea1, t.SlabBarPerimeter1, t.SlabBarDt1},
        {t.SlabBarName2, t.SlabBarArea2, t.SlabBarPerimeter2, t.SlabBarDt2},
        {t.SlabBarName3, t.SlabBarArea3, t.SlabBarPerimeter3, t.SlabBarDt3},
        {t.SlabBarName4, t.SlabBarArea4, t.SlabBarPerimeter4, t.SlabBarDt4},
    }};
    // Index p pairs a position's tables with its list index and cover, so the three orders must
    // agree. With list indexes 0, -1, 2, 2 the second position keeps its old values and the others
    // are written.
    for (std::size_t p = 0; p < positions.size(); ++p)
        Store(positions[p], element, SlabBarFor(listIndex[p], coverMm[p]));
}

void FillBeamBars(BarTables& t, int element, const std::array<int, 3>& listIndex,
                  double coverMm) {
    const std::array<PositionTables, 3> positions{{
        {t.BeamBarNameLeft, t.BeamBarAreaLeft, t.BeamBarPerimeterLeft, t.BeamBarDtLeft},
        {t.BeamBarNameMid, t.BeamBarAreaMid, t.BeamBarPerimeterMid, t.BeamBarDtMid},
        {t.BeamBarNameRight, t.BeamBarAreaRight, t.BeamBarPerimeterRight, t.BeamBarDtRight},
    }};
    // With a cover of 50, index 4 (D22) stores 50 + 11.0 = 61.0 as dt.
    for (std::size_t p = 0; p < positions.size(); ++p)
        Store(positions[p], element, BeamBarFor(listIndex[p], coverMm));
}

void FillStripBar(BarTables& t, int element, int listIndex, double coverMm) {
    Store({t.StripBarName, t.StripBarArea, t.StripBarPerimeter, t.StripBarDt}, element,
          StripBarFor(listIndex, coverMm));
}

void FillFootingBars(BarTables& t, int element, int listIndexX, double coverXMm, int listIndexY,
                     double coverYMm) {
    // X and Y are stored independently: an invalid index for one does not hold back the other.
    Store({t.FootingBarNameX, t.FootingBarAreaX, t.FootingBarPerimeterX, t.FootingBarDtX},
          element, FootingBarFor(listIndexX, coverXMm));
    Store({t.FootingBarNameY, t.FootingBarAreaY, t.FootingBarPerimeterY, t.FootingBarDtY},
          element, FootingBarFor(listIndexY, coverYMm));
}

void FillStirrupBar(BarTables& t, int element, int listIndex) {
    const StirrupBar bar = StirrupBarFor(listIndex);
    // Same rule as in Store: name and area are written together or both left alone, here for two
    // tables.
    if (!bar.valid || !IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    t.StirrupBarName[i] = bar.name;
    t.StirrupBarArea[i] = bar.area;
}

std::string SheetBarName(std::span<const BarCatalogueEntry> catalogue, const std::string& name) {
    // The comparison uses the catalogue's name, not its list text: for the slab catalogue "D10,13"
    // prints as it is, while "D10,D13" and "D22" print as the dash. An empty name stays empty.
    return IsForeignBarName(catalogue, name) ? "―" : name;
}

}  // namespace mv
