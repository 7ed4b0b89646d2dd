#include "shared/reinforcement.h"

#include <cmath>

#include "platform/numbers.h"
#include "shared/judgement.h"

namespace mv {

double EffectiveDepthCm(double thicknessCm, double dtMm) { return thicknessCm - dtMm / 10; }

DepthShortfall NoEffectiveDepthCause(double depthCm, double dtMm, OrdinarySection ordinary) {
    // d falls as the depth falls and as dt grows: what drives it down is named.
    return Culprit<DepthShortfall>({{depthCm, ordinary.depthCm, +1, DepthShortfall::Depth, DepthShortfall::Depth},
                                    {dtMm, ordinary.dtMm, -1, DepthShortfall::Cover, DepthShortfall::Cover}},
                                   false);
}

double LeverArmCm(double effectiveDepthCm) { return 7.0 / 8.0 * effectiveDepthCm; }

double SteelAreaPerMetre(double momentKNm, double ftKNcm2, double leverArmCm) {
    return momentKNm * 1e2 / (ftKNcm2 * leverArmCm);
}

double BarSpacingMm(double barsPerMetre) { return 100 / barsPerMetre * 10; }

std::string SpacingCaption(double spacingMm) {
    // Rounded down, but a spacing that is a whole number on paper and lands a hair below it in binary
    // shows that number.
    const double whole = std::ceil(spacingMm);
    return Format(NotLess(spacingMm, whole) ? whole : std::floor(spacingMm), "0");
}

}  // namespace mv
