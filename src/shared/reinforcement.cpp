#include "shared/reinforcement.h"

#include <cmath>

#include "platform/numbers.h"

namespace mv {

double EffectiveDepthCm(double thicknessCm, double dtMm) { return thicknessCm - dtMm / 10; }

double LeverArmCm(double effectiveDepthCm) { return 7.0 / 8.0 * effectiveDepthCm; }

double SteelAreaPerMetre(double momentKNm, double ftKNcm2, double leverArmCm) {
    return momentKNm * 1e2 / (ftKNcm2 * leverArmCm);
}

double BarSpacingMm(double barsPerMetre) { return 100 / barsPerMetre * 10; }

std::string SpacingCaption(double spacingMm) { return Format(std::floor(spacingMm), "0"); }

}  // namespace mv
