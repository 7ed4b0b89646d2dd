// Allowable stresses of reinforcement and concrete, and the shared stress tables.
//
// Steel: the grade chosen in a window's cbo_S gives four stresses (kN/cm2); the long-term
// value of the main bars drops to 19.5 for SD345 and SD390 when any bar of the element is
// D29 or thicker, recognised by a perimeter of 9 cm or more. The window routines of MDIForm1
// (Ouryokudo_b1, _b2, _n1, _d1) read cbo_S and call the Fill*Stresses functions right after
// the matching bar routine, because the thick-bar test reads the perimeters it just wrote.
//
// Concrete: the allowable bond and shear stresses follow from Fc (N/mm2) alone.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "shared/bar_tables.h"

namespace mv {

struct SteelGradeEntry {
    std::string_view listItemMat;      // slab and beam windows
    std::string_view listItemFooting;  // strip-footing slab and isolated-footing windows
    double steelAllowLong;             // main bars, kN/cm2
    double steelAllowShort;
    double shearBarAllowLong;          // shear reinforcement, kN/cm2
    double shearBarAllowShort;
};

// List index 0 .. 2: SD295A (" SD295" on the footing windows), SD345, SD390.
std::span<const SteelGradeEntry> SteelGradeCatalogue();

enum class GradeListKind { SlabAndBeam, StripAndIsolated };
// The items of a window's cbo_S, in list order.
std::array<std::string_view, 3> SteelGradeListItems(GradeListKind kind);

// A bar with this perimeter (cm) or more is thick: D29 and up.
inline constexpr double kThickBarPerimeterCm = 9.0;
inline constexpr double kThickBarSteelAllowLong = 19.5;  // kN/cm2

struct SteelStresses {
    bool valid = false;  // false: no grade chosen (list index outside 0 .. 2)
    double SteelAllowLong = 0.0;
    double SteelAllowShort = 0.0;
    double ShearBarAllowLong = 0.0;
    double ShearBarAllowShort = 0.0;
};

// The four stresses of a grade, with the thick-bar rule applied over the element's perimeters.
SteelStresses SteelStressesFor(int gradeIndex, std::span<const double> perimetersCm);
SteelStresses SteelStressesFor(int gradeIndex, std::initializer_list<double> perimetersCm);

// The same, one value at a time; empty when no grade is chosen.
std::optional<double> SteelAllowLong(int gradeIndex, std::span<const double> perimetersCm);
std::optional<double> SteelAllowLong(int gradeIndex, std::initializer_list<double> perimetersCm);
std::optional<double> SteelAllowShort(int gradeIndex);
std::optional<double> ShearBarAllowLong(int gradeIndex);
std::optional<double> ShearBarAllowShort(int gradeIndex);

// Allowable bond stress fa (N/mm2): Fc/15 up to Fc 22.5, else 0.9 + (2/75)Fc; short term twice.
double BondAllowLongFor(double fc);
double BondAllowShortFor(double fc);
// Allowable concrete shear stress fs as the beam check uses it (N/mm2): Fc/30 up to Fc 21,
// else 0.49 + Fc/100; short term 1.5 times.
double BeamConcreteShearAllowLongFor(double fc);
double BeamConcreteShearAllowShortFor(double fc);
// The same as the isolated footing uses it, in kN/cm2; short term twice.
double FootingConcreteShearAllowLongFor(double fc);
double FootingConcreteShearAllowShortFor(double fc);

// The shared stress tables and the concrete strength of the project state. The steel tables
// are written at element FoundationKind by the window routines and at element = slot by the
// recalculations for sheets; the bond and concrete-shear tables at element 1 by a window's
// calculation and at element = slot by a recalculation.
struct StressTables {
    TableArray<double> SteelAllowLong{}, SteelAllowShort{};        // kN/cm2
    TableArray<double> ShearBarAllowLong{}, ShearBarAllowShort{};  // kN/cm2
    TableArray<double> BondAllowLong{}, BondAllowShort{};          // N/mm2
    // N/mm2 when the beam check writes them, kN/cm2 when the isolated footing does;
    // each check reads only what it wrote itself.
    TableArray<double> ConcreteShearAllowLong{}, ConcreteShearAllowShort{};
    double ConcreteStrength = 0.0;  // Fc, N/mm2, of the element on the window
};

// The computations of the stress routines: the grade's stresses into element `element` of
// the four steel tables, the long-term value lowered when a perimeter that the matching bar
// routine wrote at that element is 9 cm or more. No grade chosen, or an element outside
// 0 .. 6: nothing is written.
void FillSlabStresses(StressTables& stresses, const BarTables& bars, int element,
                      int gradeIndex);  // Ouryokudo_b1: SlabBarPerimeter1 .. 4
void FillBeamStresses(StressTables& stresses, const BarTables& bars, int element,
                      int gradeIndex);  // Ouryokudo_b2: BeamBarPerimeterLeft, Mid, Right
void FillStripStresses(StressTables& stresses, const BarTables& bars, int element,
                       int gradeIndex);  // Ouryokudo_n1: StripBarPerimeter
void FillFootingStresses(StressTables& stresses, const BarTables& bars, int element,
                         int gradeIndex);  // Ouryokudo_d1: FootingBarPerimeterX, Y

// Form7.Futyaku and the stored beam's recalculation: BondAllowLong and BondAllowShort.
void FillBondAllow(StressTables& stresses, int element, double fc);
// The strip-footing slab: BondAllowLong only.
void FillStripBondAllow(StressTables& stresses, int element, double fc);
// Form7.Sendan and the stored beam's recalculation (N/mm2).
void FillBeamConcreteShearAllow(StressTables& stresses, int element, double fc);
// Form16.Sendan and the stored footings' recalculation (kN/cm2).
void FillFootingConcreteShearAllow(StressTables& stresses, int element, double fc);

}  // namespace mv
