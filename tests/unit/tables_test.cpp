/*
 * Pins the bar lookups by list index, the allowable steel stresses by grade and bar perimeter, and
 * the bond and concrete shear allowances by Fc to literal values. Plain lookups are tested first,
 * then the Fill routines, which write one element of a BarTables or StressTables that each test
 * creates for itself. The steel stress routines read the perimeters a bar routine left at the same
 * element, so bars have to be filled before stresses. A choice, grade or element out of range must
 * leave the earlier table values standing, and several tests fill twice to prove it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "shared/bar_tables.h"
#include "shared/stress_tables.h"

namespace mv {
namespace {

// One expected catalogue entry. The list item carries padding or a longer spelling for the list
// box, while the name is what the tables store, so the two are compared separately. Area is in cm2
// and perimeter in cm, but the half diameter is in mm: D10 has 0.7133, 3 and 5.
struct BarRow {
    int index;
    const char* listItem;
    const char* name;
    double area;
    double perimeter;
    double halfDiameter;
};

// A mixed entry stands for two bar sizes laid in turn: area and perimeter are the means of the
// two, the half diameter is that of the thicker bar. For D10,D13 that is (0.7133 + 1.267) / 2 =
// 0.99015, (3 + 4) / 2 = 3.5, and 6.5 from D13.
const std::vector<BarRow> kSlabRows = {
    {0, "  D10", "D10", 0.7133, 3, 5},       {1, "D10,D13", "D10,13", 0.99015, 3.5, 6.5},
    {2, "  D13", "D13", 1.267, 4, 6.5},      {3, "D13,D16", "D13,16", 1.6265, 4.5, 8},
    {4, "  D16", "D16", 1.986, 5, 8},        {5, "D16,D19", "D16,19", 2.4255, 5.5, 9.5},
    {6, "  D19", "D19", 2.865, 6, 9.5},
};

// These areas are rounded more coarsely than the slab ones, 0.71 against 0.7133 for D10, so the
// two lists can't share rows. An index also means different bars in each: 2 is D13 in the slab
// list and D16 here.
const std::vector<BarRow> kBeamRows = {
    {0, " D10", "D10", 0.71, 3, 5},      {1, " D13", "D13", 1.27, 4, 6.5},
    {2, " D16", "D16", 1.99, 5, 8},      {3, " D19", "D19", 2.87, 6, 9.5},
    {4, " D22", "D22", 3.87, 7, 11},     {5, " D25", "D25", 5.07, 8, 12.5},
    {6, " D29", "D29", 6.42, 9, 14.5},   {7, " D32", "D32", 7.94, 10, 16},
    {8, " D35", "D35", 9.57, 11, 17.5},  {9, " D38", "D38", 11.4, 12, 19},
    {10, " D41", "D41", 13.4, 13, 20.5},
};

void ExpectCatalogue(std::span<const BarCatalogueEntry> catalogue,
                     const std::vector<BarRow>& rows) {
    // The size has to match before the loop indexes the catalogue by r.index. A failed ASSERT only
    // leaves this helper; the calling test goes on to its next line.
    ASSERT_EQ(catalogue.size(), rows.size());
    for (const BarRow& r : rows) {
        SCOPED_TRACE(r.index);
        const BarCatalogueEntry& e = catalogue[static_cast<std::size_t>(r.index)];
        EXPECT_EQ(e.listItem, r.listItem);
        EXPECT_EQ(e.name, r.name);
        EXPECT_DOUBLE_EQ(e.area, r.area);
        EXPECT_DOUBLE_EQ(e.perimeter, r.perimeter);
        EXPECT_DOUBLE_EQ(e.halfDiameter, r.halfDiameter);
    }
}

// Works with any lookup that takes an index and a cover and returns a BarChoice, so slab, strip,
// beam and footing share one check. Name, area and perimeter must not depend on the cover.
template <class Lookup>
void ExpectLookups(Lookup lookup, const std::vector<BarRow>& rows, double cover) {
    for (const BarRow& r : rows) {
        SCOPED_TRACE(r.index);
        const BarChoice bar = lookup(r.index, cover);
        ASSERT_TRUE(bar.valid);
        EXPECT_EQ(bar.name, r.name);
        EXPECT_DOUBLE_EQ(bar.area, r.area);
        EXPECT_DOUBLE_EQ(bar.perimeter, r.perimeter);
        // dt is the cover plus half the bar diameter, both in mm: D13 under a cover of 40 gives 40
        // + 6.5 = 46.5.
        EXPECT_DOUBLE_EQ(bar.dt, cover + r.halfDiameter);
    }
}

TEST(BarCatalogues, SlabAndStripLookupsGiveEveryEntry) {
    ExpectCatalogue(SlabBarCatalogue(), kSlabRows);
    ExpectLookups(SlabBarFor, kSlabRows, 40);
    ExpectLookups(StripBarFor, kSlabRows, 65);
    // With a cover of 0, dt is the half diameter alone; a zero cover is still a valid input.
    ExpectLookups(SlabBarFor, kSlabRows, 0);
}

TEST(BarCatalogues, BeamAndFootingLookupsGiveEveryEntry) {
    ExpectCatalogue(BeamBarCatalogue(), kBeamRows);
    ExpectLookups(BeamBarFor, kBeamRows, 50);
    ExpectLookups(FootingBarFor, kBeamRows, 70);
}

TEST(BarCatalogues, StirrupLookupGivesEveryEntry) {
    const struct {
        int index;
        const char* listItem;
        const char* name;
        // Stirrups have their own shorter list, with no perimeter and no dt: their lookup takes no
        // cover.
        double area;
    } rows[] = {{0, " D10", "D10", 0.71}, {1, " D13", "D13", 1.27},
                {2, " D16", "D16", 1.99}, {3, " D19", "D19", 2.87}};
    ASSERT_EQ(StirrupBarCatalogue().size(), std::size(rows));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(StirrupBarCatalogue()[static_cast<std::size_t>(r.index)].listItem, r.listItem);
        const StirrupBar bar = StirrupBarFor(r.index);
        ASSERT_TRUE(bar.valid);
        EXPECT_EQ(bar.name, r.name);
        EXPECT_DOUBLE_EQ(bar.area, r.area);
    }
}

TEST(BarCatalogues, IndexOutsideCatalogueIsInvalid) {
    // 7 is the first index past the slab list, which strips use too. The two int extremes catch a
    // bounds test that narrows the index or does arithmetic on it first.
    for (int index : {-1, 7, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(SlabBarFor(index, 40).valid);
        EXPECT_FALSE(StripBarFor(index, 40).valid);
    }
    // 7 to 10 are real bars in this list, so its first bad index is 11; the stirrup list below
    // ends sooner, at 4.
    for (int index : {-1, 11, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(BeamBarFor(index, 40).valid);
        EXPECT_FALSE(FootingBarFor(index, 40).valid);
    }
    for (int index : {-1, 4, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(StirrupBarFor(index).valid);
    }
    // The last entries are still inside.
    EXPECT_TRUE(SlabBarFor(6, 0).valid);
    EXPECT_TRUE(BeamBarFor(10, 0).valid);
    EXPECT_TRUE(StirrupBarFor(3).valid);
}

// A stored name edited by hand names no bar: the sheets print "―" for it instead.
TEST(BarCatalogues, ForeignNamesPrintAsDashes) {
    // An empty name counts as no bar stored, not as a foreign one, and prints as it is. The match
    // is exact and made against the names of the given catalogue alone.
    const struct {
        std::span<const mv::BarCatalogueEntry> catalogue;
        const char* name;
        bool foreign;
    } cases[] = {
        {mv::SlabBarCatalogue(), "D13", false},
        {mv::SlabBarCatalogue(), "D10,13", false},
        {mv::SlabBarCatalogue(), "", false},
        {mv::SlabBarCatalogue(), "1E+300", true},
        {mv::SlabBarCatalogue(), "D41", true},  // a bar of the other list
        {mv::SlabBarCatalogue(), " D13", true},  // the list's item, not the bar's name
        {mv::BeamBarCatalogue(), "D41", false},
        {mv::BeamBarCatalogue(), "X", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mv::IsForeignBarName(c.catalogue, c.name), c.foreign) << c.name;
        EXPECT_EQ(mv::SheetBarName(c.catalogue, c.name), c.foreign ? "―" : c.name) << c.name;
    }
}

TEST(SlabBarRoutine, FillsEachPositionWithItsOwnCover) {
    BarTables t;
    // Choices and covers pair up by position: index 3 with cover 40, 2 with 35, 0 with 40, 4 with
    // 45. Different covers show up a routine that uses one cover for two positions.
    FillSlabBars(t, 1, {3, 2, 0, 4}, {40, 35, 40, 45});
    EXPECT_EQ(t.SlabBarName1[1], "D13,16");
    EXPECT_DOUBLE_EQ(t.SlabBarArea1[1], 1.6265);
    EXPECT_DOUBLE_EQ(t.SlabBarPerimeter1[1], 4.5);
    // D13,16 takes the 8 of its thicker bar: 40 + 8 = 48. The others follow as 35 + 6.5, 40 + 5
    // and 45 + 8.
    EXPECT_DOUBLE_EQ(t.SlabBarDt1[1], 48);
    EXPECT_EQ(t.SlabBarName2[1], "D13");
    EXPECT_DOUBLE_EQ(t.SlabBarDt2[1], 41.5);
    EXPECT_EQ(t.SlabBarName3[1], "D10");
    EXPECT_DOUBLE_EQ(t.SlabBarDt3[1], 45);
    EXPECT_EQ(t.SlabBarName4[1], "D16");
    EXPECT_DOUBLE_EQ(t.SlabBarArea4[1], 1.986);
    EXPECT_DOUBLE_EQ(t.SlabBarPerimeter4[1], 5);
    EXPECT_DOUBLE_EQ(t.SlabBarDt4[1], 53);
    // Only the element asked for.
    for (int e : {0, 2, 3, 4, 5, 6}) {
        // A fresh table holds empty names and zeros, so these values mean the element was never
        // written. The first name and the last dt stand for the whole row.
        EXPECT_EQ(t.SlabBarName1[e], "");
        EXPECT_DOUBLE_EQ(t.SlabBarDt4[e], 0);
    }
}

TEST(SlabBarRoutine, PositionWithoutChoiceKeepsEarlierValues) {
    BarTables t;
    FillSlabBars(t, 0, {2, 2, 2, 2}, {70, 70, 70, 70});
    // Positions are judged one by one: -1 and 7 are refused, yet the fourth position after them is
    // still written. A refused position keeps its old dt as well, 70 + 6.5 = 76.5, and doesn't
    // pick up the new cover of 30.
    FillSlabBars(t, 0, {6, -1, 7, 0}, {30, 30, 30, 30});
    EXPECT_EQ(t.SlabBarName1[0], "D19");
    EXPECT_DOUBLE_EQ(t.SlabBarDt1[0], 39.5);
    EXPECT_EQ(t.SlabBarName2[0], "D13");
    EXPECT_DOUBLE_EQ(t.SlabBarArea2[0], 1.267);
    EXPECT_DOUBLE_EQ(t.SlabBarDt2[0], 76.5);
    EXPECT_EQ(t.SlabBarName3[0], "D13");
    EXPECT_DOUBLE_EQ(t.SlabBarDt3[0], 76.5);
    EXPECT_EQ(t.SlabBarName4[0], "D10");
    EXPECT_DOUBLE_EQ(t.SlabBarDt4[0], 35);
}

TEST(BarRoutines, ElementOutsideTablesWritesNothing) {
    BarTables t;
    // A full copy to compare with. Bar index 0 is valid in every list, so the element number is
    // the sole reason for the calls below to be refused; 7 is the first one past the tables.
    const BarTables before = t;
    for (int element : {-1, 7, 100}) {
        FillSlabBars(t, element, {0, 0, 0, 0}, {40, 40, 40, 40});
        FillBeamBars(t, element, {0, 0, 0}, 40);
        FillStripBar(t, element, 0, 40);
        FillFootingBars(t, element, 0, 40, 0, 40);
        FillStirrupBar(t, element, 0);
    }
    EXPECT_EQ(t.SlabBarName1, before.SlabBarName1);
    EXPECT_EQ(t.BeamBarNameLeft, before.BeamBarNameLeft);
    EXPECT_EQ(t.StripBarName, before.StripBarName);
    EXPECT_EQ(t.FootingBarNameX, before.FootingBarNameX);
    EXPECT_EQ(t.StirrupBarName, before.StirrupBarName);
}

TEST(BeamBarRoutine, OneCoverForAllThreePositions) {
    BarTables t;
    // The choices run left, middle, right. The right one is -1, so its element stays as created,
    // while the same cover gives 50 + 14.5 = 64.5 for D29 and 50 + 12.5 = 62.5 for D25.
    FillBeamBars(t, 1, {6, 5, -1}, 50);
    EXPECT_EQ(t.BeamBarNameLeft[1], "D29");
    EXPECT_DOUBLE_EQ(t.BeamBarAreaLeft[1], 6.42);
    EXPECT_DOUBLE_EQ(t.BeamBarPerimeterLeft[1], 9);
    EXPECT_DOUBLE_EQ(t.BeamBarDtLeft[1], 64.5);
    EXPECT_EQ(t.BeamBarNameMid[1], "D25");
    EXPECT_DOUBLE_EQ(t.BeamBarDtMid[1], 62.5);
    EXPECT_EQ(t.BeamBarNameRight[1], "");
    EXPECT_DOUBLE_EQ(t.BeamBarDtRight[1], 0);

    // A recalculation for a sheet writes at the slot, beside the window's element.
    FillBeamBars(t, 4, {10, 10, 10}, 40);
    EXPECT_EQ(t.BeamBarNameRight[4], "D41");
    EXPECT_DOUBLE_EQ(t.BeamBarDtRight[4], 60.5);
    // Filling element 4 must leave element 1 alone, or drawing a sheet would change what the
    // window shows.
    EXPECT_EQ(t.BeamBarNameLeft[1], "D29");
}

TEST(StripAndFootingBarRoutines, FillTheirOwnTables) {
    BarTables t;
    FillStripBar(t, 2, 5, 60);
    EXPECT_EQ(t.StripBarName[2], "D16,19");
    EXPECT_DOUBLE_EQ(t.StripBarArea[2], 2.4255);
    EXPECT_DOUBLE_EQ(t.StripBarPerimeter[2], 5.5);
    EXPECT_DOUBLE_EQ(t.StripBarDt[2], 69.5);
    // The new cover of 10 must be ignored along with the missing choice; name and dt change
    // together or not at all.
    FillStripBar(t, 2, -1, 10);
    EXPECT_EQ(t.StripBarName[2], "D16,19");
    EXPECT_DOUBLE_EQ(t.StripBarDt[2], 69.5);

    // After the element come choice and cover for X, then choice and cover for Y. Here dt is 70 +
    // 8 = 78 for D16 and 80 + 16 = 96 for D32.
    FillFootingBars(t, 3, 2, 70, 7, 80);
    EXPECT_EQ(t.FootingBarNameX[3], "D16");
    EXPECT_DOUBLE_EQ(t.FootingBarAreaX[3], 1.99);
    EXPECT_DOUBLE_EQ(t.FootingBarPerimeterX[3], 5);
    EXPECT_DOUBLE_EQ(t.FootingBarDtX[3], 78);
    EXPECT_EQ(t.FootingBarNameY[3], "D32");
    EXPECT_DOUBLE_EQ(t.FootingBarAreaY[3], 7.94);
    EXPECT_DOUBLE_EQ(t.FootingBarPerimeterY[3], 10);
    EXPECT_DOUBLE_EQ(t.FootingBarDtY[3], 96);
    // Y not chosen: X is still written, Y keeps its values.
    FillFootingBars(t, 3, 0, 50, -1, 50);
    EXPECT_EQ(t.FootingBarNameX[3], "D10");
    EXPECT_DOUBLE_EQ(t.FootingBarDtX[3], 55);
    EXPECT_EQ(t.FootingBarNameY[3], "D32");
    EXPECT_DOUBLE_EQ(t.FootingBarDtY[3], 96);
}

TEST(StirrupBarRoutine, NameAndAreaOnly) {
    BarTables t;
    FillStirrupBar(t, 0, 3);
    EXPECT_EQ(t.StirrupBarName[0], "D19");
    EXPECT_DOUBLE_EQ(t.StirrupBarArea[0], 2.87);
    FillStirrupBar(t, 0, -1);
    EXPECT_EQ(t.StirrupBarName[0], "D19");
}

TEST(SteelGrades, CatalogueAndListItems) {
    // Both lists have the grades in the same order, so one grade index serves either; the first
    // label alone differs, SD295A against SD295.
    const auto mat = SteelGradeListItems(GradeListKind::SlabAndBeam);
    const auto footing = SteelGradeListItems(GradeListKind::StripAndIsolated);
    EXPECT_EQ(mat[0], " SD295A");
    EXPECT_EQ(mat[1], " SD345");
    EXPECT_EQ(mat[2], " SD390");
    EXPECT_EQ(footing[0], " SD295");
    EXPECT_EQ(footing[1], " SD345");
    EXPECT_EQ(footing[2], " SD390");
    EXPECT_EQ(SteelGradeCatalogue().size(), 3u);
}

TEST(SteelGrades, StressesWithThickBarRule) {
    // The long-term steel stress is the one value the perimeters can change: for grades 1 and 2 it
    // drops from 21.5 to 19.5 once a perimeter reaches 9, that of D29. Grade 0 is at 19.5 already.
    // An empty perimeter list lowers nothing, and one thick bar is enough wherever it stands in
    // the list.
    const struct {
        int grade;
        std::vector<double> perimeters;
        double longTerm, shortTerm, shearLong, shearShort;
    } cases[] = {
        {0, {}, 19.5, 29.5, 19.5, 29.5},
        {0, {13}, 19.5, 29.5, 19.5, 29.5},  // D41 with SD295A
        {1, {}, 21.5, 34.5, 19.5, 34.5},
        {2, {}, 21.5, 39, 19.5, 39},
        {1, {8, 9, 8}, 19.5, 34.5, 19.5, 34.5},  // D25 / D29 / D25
        {2, {8, 8}, 21.5, 39, 19.5, 39},         // D25 both ways
        {1, {9}, 19.5, 34.5, 19.5, 34.5},        // exactly 9 lowers it
        {2, {9}, 19.5, 39, 19.5, 39},
        {1, {8}, 21.5, 34.5, 19.5, 34.5},        // 8 does not
        {2, {8.999}, 21.5, 39, 19.5, 39},
        {1, {6, 6, 6, 6}, 21.5, 34.5, 19.5, 34.5},  // thickest slab bar
        {2, {3, 13}, 19.5, 39, 19.5, 39},
        {1, {13, 3}, 19.5, 34.5, 19.5, 34.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << ", "
                                        << c.perimeters.size() << " perimeters");
        const SteelStresses s = SteelStressesFor(c.grade, c.perimeters);
        ASSERT_TRUE(s.valid);
        EXPECT_DOUBLE_EQ(s.SteelAllowLong, c.longTerm);
        EXPECT_DOUBLE_EQ(s.SteelAllowShort, c.shortTerm);
        EXPECT_DOUBLE_EQ(s.ShearBarAllowLong, c.shearLong);
        EXPECT_DOUBLE_EQ(s.ShearBarAllowShort, c.shearShort);
        // The single-value lookups return optionals, so each comparison also demands that a value
        // is present. They have to agree with the combined result above.
        EXPECT_EQ(SteelAllowLong(c.grade, c.perimeters), c.longTerm);
        EXPECT_EQ(SteelAllowShort(c.grade), c.shortTerm);
        EXPECT_EQ(ShearBarAllowLong(c.grade), c.shearLong);
        EXPECT_EQ(ShearBarAllowShort(c.grade), c.shearShort);
    }
    EXPECT_EQ(SteelAllowLong(1, {8, 9, 8}), 19.5);
}

TEST(SteelGrades, NoGradeChosenIsInvalid) {
    // Three grades exist, so 3 is the first index past them. The combined lookup reports this by
    // its valid flag, the others by an empty optional.
    for (int grade : {-1, 3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(grade);
        EXPECT_FALSE(SteelStressesFor(grade, {9}).valid);
        EXPECT_FALSE(SteelAllowLong(grade, {}).has_value());
        EXPECT_FALSE(SteelAllowShort(grade).has_value());
        EXPECT_FALSE(ShearBarAllowLong(grade).has_value());
        EXPECT_FALSE(ShearBarAllowShort(grade).has_value());
    }
}

TEST(StressRoutines, TestThePerimetersTheBarRoutineWroteAtTheSameElement) {
    BarTables bars;
    StressTables st;
    // Beam: SD345 with D25 / D29 / D25.
    FillBeamBars(bars, 1, {5, 6, 5}, 50);
    // The arguments end with element, then grade. The routine finds the perimeters 8, 9, 8 at
    // element 1 of bars, and the middle one brings 21.5 down to 19.5.
    FillBeamStresses(st, bars, 1, 1);
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[1], 19.5);
    EXPECT_DOUBLE_EQ(st.SteelAllowShort[1], 34.5);
    EXPECT_DOUBLE_EQ(st.ShearBarAllowLong[1], 19.5);
    EXPECT_DOUBLE_EQ(st.ShearBarAllowShort[1], 34.5);

    // Thick bars at another element do not lower this one.
    FillBeamBars(bars, 2, {5, 5, 5}, 50);
    FillBeamStresses(st, bars, 2, 1);
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[2], 21.5);
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[1], 19.5);

    // Footing: SD390 with D25 both ways, then a D29 in Y only.
    FillFootingBars(bars, 3, 5, 70, 5, 70);
    FillFootingStresses(st, bars, 3, 2);
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[3], 21.5);
    EXPECT_DOUBLE_EQ(st.SteelAllowShort[3], 39);
    // Changing the bars doesn't touch the stresses: st still holds 21.5 here until the stress
    // routine runs again and reads the perimeter 9 in Y.
    FillFootingBars(bars, 3, 5, 70, 6, 70);
    FillFootingStresses(st, bars, 3, 2);
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[3], 19.5);

    // Slab and strip: no bar of their catalogue is thick.
    FillSlabBars(bars, 0, {6, 6, 6, 6}, {40, 40, 40, 40});
    FillSlabStresses(st, bars, 0, 2);
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[0], 21.5);
    EXPECT_DOUBLE_EQ(st.SteelAllowShort[0], 39);
    FillStripBar(bars, 2, 6, 40);
    FillStripStresses(st, bars, 2, 1);
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[2], 21.5);
    EXPECT_DOUBLE_EQ(st.SteelAllowShort[2], 34.5);
}

TEST(StressRoutines, NoGradeOrBadElementKeepsEarlierValues) {
    BarTables bars;
    StressTables st;
    // No bars were filled, so the perimeters are still 0 and the full 21.5 is stored. That gives
    // the refused grades below a nonzero value they could spoil.
    FillSlabStresses(st, bars, 1, 1);
    for (int grade : {-1, 3}) {
        FillSlabStresses(st, bars, 1, grade);
        FillBeamStresses(st, bars, 1, grade);
        FillStripStresses(st, bars, 1, grade);
        FillFootingStresses(st, bars, 1, grade);
    }
    EXPECT_DOUBLE_EQ(st.SteelAllowLong[1], 21.5);
    EXPECT_DOUBLE_EQ(st.SteelAllowShort[1], 34.5);
    EXPECT_DOUBLE_EQ(st.ShearBarAllowShort[1], 34.5);

    // Grade 0 and an Fc of 24 are both valid in the loop below, which leaves the element as the
    // only ground for refusal.
    const StressTables before = st;
    for (int element : {-1, 7}) {
        FillSlabStresses(st, bars, element, 0);
        FillBeamStresses(st, bars, element, 0);
        FillStripStresses(st, bars, element, 0);
        FillFootingStresses(st, bars, element, 0);
        FillBondAllow(st, element, 24);
        FillStripBondAllow(st, element, 24);
        FillBeamConcreteShearAllow(st, element, 24);
        FillFootingConcreteShearAllow(st, element, 24);
    }
    EXPECT_EQ(st.SteelAllowLong, before.SteelAllowLong);
    EXPECT_EQ(st.SteelAllowShort, before.SteelAllowShort);
    EXPECT_EQ(st.BondAllowLong, before.BondAllowLong);
    EXPECT_EQ(st.ConcreteShearAllowLong, before.ConcreteShearAllowLong);
}

TEST(ConcreteAllowances, BondAndShearFromFc) {
    // Bond follows Fc / 15 up to 22.5, then 0.9 + 2 Fc / 75: 24 gives 0.9 + 0.64 = 1.54. Beam
    // shear follows Fc / 30 up to 21, then 0.49 + Fc / 100: 24 gives 0.73. Footing shear is the
    // long-term beam value divided by 10 for its unit. Short-term is twice the long-term for bond
    // and footing shear, but 1.5 times for beam shear.
    const struct {
        double fc;
        double bondLong, bondShort;          // N/mm2
        double beamShearLong, beamShearShort;  // N/mm2
        double footShearLong, footShearShort;  // kN/cm2
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {18, 1.2, 2.4, 0.6, 0.9, 0.06, 0.12},
        {21, 1.4, 2.8, 0.7, 1.05, 0.07, 0.14},
        {22.5, 1.5, 3.0, 0.715, 1.0725, 0.0715, 0.143},
        {24, 1.54, 3.08, 0.73, 1.095, 0.073, 0.146},
        {30, 1.7, 3.4, 0.79, 1.185, 0.079, 0.158},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fc);
        EXPECT_NEAR(BondAllowLongFor(c.fc), c.bondLong, 1e-12);
        EXPECT_NEAR(BondAllowShortFor(c.fc), c.bondShort, 1e-12);
        EXPECT_NEAR(BeamConcreteShearAllowLongFor(c.fc), c.beamShearLong, 1e-12);
        EXPECT_NEAR(BeamConcreteShearAllowShortFor(c.fc), c.beamShearShort, 1e-12);
        EXPECT_NEAR(FootingConcreteShearAllowLongFor(c.fc), c.footShearLong, 1e-12);
        EXPECT_NEAR(FootingConcreteShearAllowShortFor(c.fc), c.footShearShort, 1e-12);
    }
    // Just above the joints the upper formulas take over and stay continuous.
    EXPECT_NEAR(BondAllowLongFor(22.5 + 1e-9), 1.5, 1e-8);
    // Bond and shear change formula at different strengths, 22.5 and 21. A step of 1e-9 moves the
    // result far less than the tolerance of 1e-8, so a jump between the formulas would show.
    EXPECT_NEAR(BeamConcreteShearAllowLongFor(21 + 1e-9), 0.7, 1e-8);
}

TEST(ConcreteAllowances, FillRoutinesWriteTheirTablesAtTheElement) {
    StressTables st;
    FillBondAllow(st, 1, 24);
    EXPECT_NEAR(st.BondAllowLong[1], 1.54, 1e-12);
    EXPECT_NEAR(st.BondAllowShort[1], 3.08, 1e-12);

    // A marker value: the strip routine writes the long-term bond only, and the 9 must survive it.
    st.BondAllowShort[2] = 9;
    FillStripBondAllow(st, 2, 18);
    EXPECT_NEAR(st.BondAllowLong[2], 1.2, 1e-12);
    EXPECT_DOUBLE_EQ(st.BondAllowShort[2], 9);

    FillBeamConcreteShearAllow(st, 4, 24);
    EXPECT_NEAR(st.ConcreteShearAllowLong[4], 0.73, 1e-12);
    EXPECT_NEAR(st.ConcreteShearAllowShort[4], 1.095, 1e-12);

    // Beams and footings write to the same arrays in different units, so at Fc 24 element 4 holds
    // 0.73 in N/mm2 and element 5 holds 0.073 in kN/cm2. Whoever reads an element has to know
    // which routine filled it.
    FillFootingConcreteShearAllow(st, 5, 24);
    EXPECT_NEAR(st.ConcreteShearAllowLong[5], 0.073, 1e-12);
    EXPECT_NEAR(st.ConcreteShearAllowShort[5], 0.146, 1e-12);
    EXPECT_NEAR(st.ConcreteShearAllowLong[4], 0.73, 1e-12);
}

}  // namespace
}  // namespace mv
