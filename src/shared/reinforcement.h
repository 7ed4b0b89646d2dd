// The reinforcement of a slab strip one metre wide, as both slab checks take it: the mat slab at each of
// its positions and the strip-footing slab at the root of its cantilever. One set of formulas, so the
// two checks (and their sheets) can never drift apart. The foundation beam and the isolated footing lay a
// missing effective depth to its depth or its cover by the same rule.
#pragma once

#include <string>

namespace mv {

// d = t − dt/10 (cm): the thickness in cm less the distance of the bars' centre from the face, in mm.
double EffectiveDepthCm(double thicknessCm, double dtMm);
// The box that leaves no effective depth (d ≤ 0), or so little that a result runs away, where a message
// names both.
enum class DepthShortfall { Depth, Cover };
// The section an odd depth or cover is told from: a slab or a beam (30 cm deep, dt 50 mm) unless the
// element is ordinarily thicker.
struct OrdinarySection {
    double depthCm = 30;
    double dtMm = 50;
};
// A section too thin for an ordinary cover, or a cover too deep for an ordinary section: the one further
// from the ordinary section, in orders of magnitude, is at fault; the depth first of equals. Never the box
// that holds an ordinary value beside the other.
DepthShortfall NoEffectiveDepthCause(double depthCm, double dtMm, OrdinarySection ordinary = {});
// j = (7/8)·d (cm).
double LeverArmCm(double effectiveDepthCm);
// at = 100·M/(ft·j), cm2 per metre: M in kNm per metre (100 turns it into kNcm), ft in kN/cm2, j in cm.
double SteelAreaPerMetre(double momentKNm, double ftKNcm2, double leverArmCm);
// The spacing in mm of n bars over 100 cm: (100/n)·10, unrounded.
double BarSpacingMm(double barsPerMetre);
// The whole millimetres of a spacing as a window shows it: rounded down, never up, so a spacing typed
// back from the caption always lies within the computed one.
std::string SpacingCaption(double spacingMm);

}  // namespace mv
