/*
 * Turns a steel grade, bar perimeters and a concrete strength into allowable stresses, and writes
 * them into one element's row of the stress tables. The Fill functions for steel gather the
 * element's perimeters from the bar tables and pass them through StoreSteel to SteelStressesFor,
 * so those perimeters must be in place first. The bond and concrete shear functions depend on fc
 * alone. Slab, beam, strip and footing fills share the same steel columns, so a later fill of an
 * element replaces an earlier one. An element that IsTableElement rejects changes nothing.
 */
#include "shared/stress_tables.h"

#include <algorithm>

namespace mv {

namespace {

// A grade's position here is its gradeIndex, and SteelStressesFor singles out index 0, so
// reordering the rows changes results. The two labels of a row differ only in the first one.
constexpr std::array<SteelGradeEntry, 3> kGrades{{
    {" SD295A", " SD295", 19.5, 29.5, 19.5, 29.5},
    {" SD345", " SD345", 21.5, 34.5, 19.5, 34.5},
    {" SD390", " SD390", 21.5, 39.0, 19.5, 39.0},
}};

// Indexes 0 to 2 give a row; -1 or 3 gives nullptr, which callers turn into nullopt or an invalid
// result.
const SteelGradeEntry* GradeAt(int gradeIndex) {
    if (gradeIndex < 0 || static_cast<std::size_t>(gradeIndex) >= kGrades.size()) return nullptr;
    return &kGrades[static_cast<std::size_t>(gradeIndex)];
}

void StoreSteel(StressTables& t, int element, int gradeIndex,
                std::span<const double> perimetersCm) {
    if (!IsTableElement(element)) return;
    const SteelStresses s = SteelStressesFor(gradeIndex, perimetersCm);
    // With an unknown grade the row keeps the values it had; nothing is cleared.
    if (!s.valid) return;
    const auto i = static_cast<std::size_t>(element);
    t.SteelAllowLong[i] = s.SteelAllowLong;
    t.SteelAllowShort[i] = s.SteelAllowShort;
    t.ShearBarAllowLong[i] = s.ShearBarAllowLong;
    t.ShearBarAllowShort[i] = s.ShearBarAllowShort;
}

}  // namespace

std::span<const SteelGradeEntry> SteelGradeCatalogue() { return kGrades; }

// The array's fixed size must match kGrades: the loop runs to kGrades.size() and would write past
// the end if only the grade table grew.
std::array<std::string_view, 3> SteelGradeListItems(GradeListKind kind) {
    std::array<std::string_view, 3> items{};
    for (std::size_t i = 0; i < kGrades.size(); ++i)
        items[i] = kind == GradeListKind::SlabAndBeam ? kGrades[i].listItemMat
                                                      : kGrades[i].listItemFooting;
    return items;
}

// One perimeter at or over kThickBarPerimeterCm is enough to replace the long-term value for the
// whole set. The short-term and shear bar values stay the grade's own, and an empty set gives the
// plain grade values.
SteelStresses SteelStressesFor(int gradeIndex, std::span<const double> perimetersCm) {
    SteelStresses s;
    const SteelGradeEntry* g = GradeAt(gradeIndex);
    if (g == nullptr) return s;
    s.valid = true;
    s.SteelAllowLong = g->steelAllowLong;
    s.SteelAllowShort = g->steelAllowShort;
    s.ShearBarAllowLong = g->shearBarAllowLong;
    s.ShearBarAllowShort = g->shearBarAllowShort;
    // SD295A is already at the thick-bar value, so only the higher grades are tested.
    if (gradeIndex != 0 &&
        std::any_of(perimetersCm.begin(), perimetersCm.end(),
                    [](double p) { return p >= kThickBarPerimeterCm; }))
        s.SteelAllowLong = kThickBarSteelAllowLong;
    return s;
}

SteelStresses SteelStressesFor(int gradeIndex, std::initializer_list<double> perimetersCm) {
    return SteelStressesFor(gradeIndex, std::span<const double>(perimetersCm.begin(),
                                                                perimetersCm.size()));
}

std::optional<double> SteelAllowLong(int gradeIndex, std::span<const double> perimetersCm) {
    const SteelStresses s = SteelStressesFor(gradeIndex, perimetersCm);
    if (!s.valid) return std::nullopt;
    return s.SteelAllowLong;
}

std::optional<double> SteelAllowLong(int gradeIndex, std::initializer_list<double> perimetersCm) {
    return SteelAllowLong(gradeIndex,
                          std::span<const double>(perimetersCm.begin(), perimetersCm.size()));
}

// Needs no perimeters, since bar thickness changes only the long-term value.
std::optional<double> SteelAllowShort(int gradeIndex) {
    const SteelGradeEntry* g = GradeAt(gradeIndex);
    if (g == nullptr) return std::nullopt;
    return g->steelAllowShort;
}

std::optional<double> ShearBarAllowLong(int gradeIndex) {
    const SteelGradeEntry* g = GradeAt(gradeIndex);
    if (g == nullptr) return std::nullopt;
    return g->shearBarAllowLong;
}

std::optional<double> ShearBarAllowShort(int gradeIndex) {
    const SteelGradeEntry* g = GradeAt(gradeIndex);
    if (g == nullptr) return std::nullopt;
    return g->shearBarAllowShort;
}

// The two branches meet at fc = 22.5: 22.5 / 15 = 1.5 and 0.9 + 0.6 = 1.5. For fc = 24 the second
// gives 0.9 + 0.64 = 1.54.
double BondAllowLongFor(double fc) {
    if (fc <= 22.5) return fc / 15.0;
    return 0.9 + (2.0 / 75.0) * fc;
}

double BondAllowShortFor(double fc) { return 2.0 * BondAllowLongFor(fc); }

// Both branches give 0.7 at fc = 21, so there is no jump; fc = 24 gives 0.49 + 0.24 = 0.73.
double BeamConcreteShearAllowLongFor(double fc) {
    if (fc <= 21.0) return fc / 30.0;
    return 0.49 + fc / 100.0;
}

double BeamConcreteShearAllowShortFor(double fc) { return 1.5 * BeamConcreteShearAllowLongFor(fc); }

double FootingConcreteShearAllowLongFor(double fc) {
    // 0.1 takes N/mm2 to kN/cm2.
    if (fc <= 21.0) return (fc / 30.0) * 0.1;
    return (0.49 + 0.01 * fc) * 0.1;
}

// Twice the long-term value, where beams take 1.5 times: fc = 24 gives 0.073 long and 0.146 short.
double FootingConcreteShearAllowShortFor(double fc) {
    return FootingConcreteShearAllowLongFor(fc) * 2.0;
}

void FillSlabStresses(StressTables& t, const BarTables& b, int element, int gradeIndex) {
    // The check must precede the perimeter reads below; the one in StoreSteel would come too late
    // to guard them.
    if (!IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    const std::array<double, 4> perimeters{b.SlabBarPerimeter1[i], b.SlabBarPerimeter2[i],
                                           b.SlabBarPerimeter3[i], b.SlabBarPerimeter4[i]};
    StoreSteel(t, element, gradeIndex, perimeters);
}

void FillBeamStresses(StressTables& t, const BarTables& b, int element, int gradeIndex) {
    if (!IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    const std::array<double, 3> perimeters{b.BeamBarPerimeterLeft[i], b.BeamBarPerimeterMid[i],
                                           b.BeamBarPerimeterRight[i]};
    StoreSteel(t, element, gradeIndex, perimeters);
}

void FillStripStresses(StressTables& t, const BarTables& b, int element, int gradeIndex) {
    if (!IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    const std::array<double, 1> perimeters{b.StripBarPerimeter[i]};
    StoreSteel(t, element, gradeIndex, perimeters);
}

void FillFootingStresses(StressTables& t, const BarTables& b, int element, int gradeIndex) {
    if (!IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    const std::array<double, 2> perimeters{b.FootingBarPerimeterX[i], b.FootingBarPerimeterY[i]};
    StoreSteel(t, element, gradeIndex, perimeters);
}

void FillBondAllow(StressTables& t, int element, double fc) {
    if (!IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    t.BondAllowLong[i] = BondAllowLongFor(fc);
    t.BondAllowShort[i] = BondAllowShortFor(fc);
}

// Sets the long-term value only; BondAllowShort keeps what it held for this element.
void FillStripBondAllow(StressTables& t, int element, double fc) {
    if (!IsTableElement(element)) return;
    t.BondAllowLong[static_cast<std::size_t>(element)] = BondAllowLongFor(fc);
}

void FillBeamConcreteShearAllow(StressTables& t, int element, double fc) {
    if (!IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    t.ConcreteShearAllowLong[i] = BeamConcreteShearAllowLongFor(fc);
    t.ConcreteShearAllowShort[i] = BeamConcreteShearAllowShortFor(fc);
}

// Writes the same columns as the beam version but on a scale ten times smaller, so a reader of the
// row must know which of the two filled it.
void FillFootingConcreteShearAllow(StressTables& t, int element, double fc) {
    if (!IsTableElement(element)) return;
    const auto i = static_cast<std::size_t>(element);
    t.ConcreteShearAllowLong[i] = FootingConcreteShearAllowLongFor(fc);
    t.ConcreteShearAllowShort[i] = FootingConcreteShearAllowShortFor(fc);
}

}  // namespace mv
