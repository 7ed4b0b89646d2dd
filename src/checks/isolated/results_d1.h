// The per-slot results of check d1: element 1 is the footing on the window, element K the stored
// footing K recalculated for a sheet; element 0 is never used. Reached as app.state.vars<Results_d1>().
// fs goes to the shared ConcreteShearAllowLong / ConcreteShearAllowShort (kN/cm2 for this check).
#pragma once

#include <array>

#include "checks/isolated/footing_pressure.h"
#include "checks/isolated/footing_slab.h"
#include "shared/stress_tables.h"

namespace mv {

using FootingSlotArray = std::array<double, 7>;

struct Results_d1 {
    // Contact pressure.
    FootingSlotArray TotalAxialLong_d1{}, TotalAxialShort_d1{};  // ΣN, kN
    FootingSlotArray FootingArea_d1{};                           // A, m2
    FootingSlotArray ColumnCentreX_d1{}, ColumnCentreY_d1{};     // b, m
    FootingSlotArray EccentricityXLong_d1{}, EccentricityXShort_d1{}, EccentricityYLong_d1{}, EccentricityYShort_d1{};  // e, m
    FootingSlotArray AlphaXLong_d1{}, AlphaXShort_d1{}, AlphaYLong_d1{}, AlphaYShort_d1{};
    FootingSlotArray ContactPressureXLong_d1{}, ContactPressureXShort_d1{}, ContactPressureYLong_d1{},
        ContactPressureYShort_d1{};  // σe, kN/m2

    // Footing slab, per direction and term.
    FootingSlotArray EccentricityPrimeXLong_d1{}, EccentricityPrimeXShort_d1{}, EccentricityPrimeYLong_d1{},
        EccentricityPrimeYShort_d1{};  // e', m
    FootingSlotArray AlphaPrimeXLong_d1{}, AlphaPrimeXShort_d1{}, AlphaPrimeYLong_d1{}, AlphaPrimeYShort_d1{};
    FootingSlotArray CompressionLengthXLong_d1{}, CompressionLengthXShort_d1{}, CompressionLengthYLong_d1{},
        CompressionLengthYShort_d1{};  // Xn', m
    FootingSlotArray FaceShearXLong_d1{}, FaceShearXShort_d1{}, FaceShearYLong_d1{}, FaceShearYShort_d1{};  // QF, kN
    FootingSlotArray FaceShearStressXLong_d1{}, FaceShearStressXShort_d1{}, FaceShearStressYLong_d1{},
        FaceShearStressYShort_d1{};  // τF, kN/cm2
    FootingSlotArray PunchingShearXLong_d1{}, PunchingShearXShort_d1{}, PunchingShearYLong_d1{},
        PunchingShearYShort_d1{};  // QP, kN
    FootingSlotArray PunchingShearStressXLong_d1{}, PunchingShearStressXShort_d1{}, PunchingShearStressYLong_d1{},
        PunchingShearStressYShort_d1{};  // τP, kN/cm2
    FootingSlotArray FaceMomentXLong_d1{}, FaceMomentXShort_d1{}, FaceMomentYLong_d1{}, FaceMomentYShort_d1{};  // MF, kNm
    FootingSlotArray RequiredSteelAreaXLong_d1{}, RequiredSteelAreaXShort_d1{}, RequiredSteelAreaYLong_d1{},
        RequiredSteelAreaYShort_d1{};  // at, cm2
    FootingSlotArray RequiredBarCountXLong_d1{}, RequiredBarCountXShort_d1{}, RequiredBarCountYLong_d1{},
        RequiredBarCountYShort_d1{};  // n
    // Footing slab, per direction.
    FootingSlotArray EffectiveDepthX_d1{}, EffectiveDepthY_d1{};        // d, cm
    FootingSlotArray LeverArmX_d1{}, LeverArmY_d1{};                    // j, cm
    FootingSlotArray PunchingPerimeterX_d1{}, PunchingPerimeterY_d1{};  // bo, m
    FootingSlotArray PunchingAreaX_d1{}, PunchingAreaY_d1{};            // Ao, m2

    // Whether the element's last calculation could be made; an element that could not keeps its
    // earlier values, which are then never to be shown (a sheet prints "―").
    std::array<bool, 7> PressureComputable_d1{}, SlabComputable_d1{};
};

// Write a calculation into element `element` (1 .. 6; anything else writes nothing). A result with a
// fault only clears the element's computable flag. The short-term values are written only when the
// calculation made the short-term check; ΣN short and fs short always.
void StoreContactPressure(Results_d1& out, int element, const footing::ContactPressureResult& r);
void StoreFootingSlab(Results_d1& out, StressTables& fs, int element, const footing::FootingSlabResult& r);

}  // namespace mv
