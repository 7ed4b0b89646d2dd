// The foundation-slab formulas as functions of numbers: unit loads, the moments of the ten support
// conditions, the design moment, and the steel and bar spacing of one reinforcement position.
// The slab window and the recalculation for sheets both go through ComputeSlab, so the two can never
// drift apart.
#pragma once

#include <array>
#include <string>

#include "shared/judgement.h"
#include "shared/reinforcement.h"

namespace mv::slab {

// Reinforcement positions, 1 .. 4: 1 short direction at both ends, 2 short direction at the centre,
// 3 long direction at both ends, 4 long direction at the centre.
constexpr int kPositions = 4;
// Support conditions 1 .. 10 are the options opt1 .. opt10; 0 is none.
constexpr int kConditions = 10;

// One cell of the moment table: M = load·L²/divisor, the load being wx (short-direction share) or the
// whole w; a divisor of 0 means the position carries no moment.
struct MomentTerm {
    bool usesWx = false;
    double divisor = 0;
};
// The row of a support condition (1 .. 10); any other number gives a row of zeros.
std::array<MomentTerm, kPositions> MomentTable(int condition);
// Whether the condition gives position p (1 .. 4) a moment.
bool LoadsPosition(int condition, int position);

// w = load / (Lx·Ly) with the sides in cm, kN/m2.
double UnitLoad(double loadKN, double lxCm, double lyCm);
// wx = Ly^4 / (Lx^4 + Ly^4) · w: the part of w carried in the short direction.
double ShortDirectionLoad(double w, double lxCm, double lyCm);
// The four moments of a condition, kNm/m; L is the short side in m.
std::array<double, kPositions> SupportMoments(int condition, double w, double wx, double shortSideM);
// The long-term moment governs unless 1.5·ML < MS; equality in the decimals typed keeps the long term.
bool LongTermGoverns(double longTerm, double shortTerm);
double DesignMoment(double longTerm, double shortTerm);
// The whole millimetres of a spacing as the window shows it (shared with the strip-footing slab).
using ::mv::SpacingCaption;

// The bar of one position as the calculation needs it.
struct PositionBar {
    bool chosen = false;  // a catalogue entry is chosen in the position's list
    double dtMm = 0;      // cover + half the diameter
    double areaCm2 = 0;   // one bar
    double coverMm = 0;   // as typed; dt is made from it
};

struct SlabInput {
    double WL = 0, WS = 0;   // kN
    int condition = 0;       // 1 .. 10
    bool shortTerm = false;  // opt_ls "する"
    double Lx = 0, Ly = 0;   // cm
    double t = 0;            // cm
    std::array<PositionBar, kPositions> bars{};
    double ftLong = 0, ftShort = 0;  // kN/cm2
};

// The inputs a refusal can name.
enum class SlabField { None, BuildingLoad, HorizontalLoad, ShortSide, LongSide, Thickness, Cover };

// The rule a typed value of the field must meet on its own, whatever the other fields hold: the loads
// and covers no negative value, the sides and the thickness, which the loads are divided by, neither a
// negative value nor one that would print as 0.
NumberRule TypedRule(SlabField field);

// Why a slab cannot be computed. The caller turns it into a message naming what to correct.
enum class SlabFault {
    None,
    NoCondition,      // no support condition
    Zero,             // the field is 0 where the calculation divides by it
    Negative,         // the field is negative: no slab has a negative side, thickness, cover or load
    TooLarge,         // the field, or a result it gives, is beyond any sensible magnitude; or a side so
                      // long that a printed load per area, moment or steel area would read 0.000
    NoResult,         // the field makes a result run away (a side or thickness too small, a load too small),
                      // or a side so short that a printed moment or steel area would read 0.000
    NoBar,            // a loaded position without a bar (position)
    ZeroBarArea,      // Aw = 0 (position)
    NoEffectiveDepth, // d = t − dt/10 is 0 or less (position)
    ZeroSteelStress,  // the ft the position needs is 0 (position)
    NoMoment,         // the load leaves every position without moment: there is nothing to reinforce
    LongSideShorter,  // Ly below Lx: the formulas take Lx as the short side, its span and its load share
};

struct PositionResult {
    bool reinforced = false;  // the design moment is not 0, so the values below were computed
    double d = 0, j = 0;      // cm
    double ft = 0;            // kN/cm2
    double at = 0;            // cm2 per m width
    double n = 0;             // bars per m width
    double s = 0;             // mm, unrounded
};

struct SlabResult {
    SlabFault fault = SlabFault::None;
    SlabField field = SlabField::None;  // the input that causes the fault, where one does
    int faultPosition = 0;  // 1 .. 4 when the fault belongs to a position
    double w = 0, wx = 0;                    // long term, kN/m2
    double wS = 0, wShort = 0, wxShort = 0;  // short term (only with shortTerm), kN/m2
    std::array<double, kPositions> ML{}, MS{}, MD{};
    std::array<PositionResult, kPositions> pos{};
    bool ok() const { return fault == SlabFault::None; }
};

// The whole calculation of one slab. A slab that cannot be computed yields its fault and nothing else
// is to be used from the result; no result holds inf or nan.
SlabResult ComputeSlab(const SlabInput& in);

}  // namespace mv::slab
