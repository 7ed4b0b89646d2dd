#include "checks/mat_slab/slab_calc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/numbers.h"
#include "shared/judgement.h"
#include "shared/reinforcement.h"

namespace mv::slab {

std::array<MomentTerm, kPositions> MomentTable(int condition) {
    // Short direction with wx, long direction and the cantilever with w; L is the short side.
    constexpr MomentTerm x0{true, 0}, w0{false, 0};
    auto X = [](double d) { return MomentTerm{true, d}; };
    auto W = [](double d) { return MomentTerm{false, d}; };
    switch (condition) {
    case 1: return {X(12), X(18), W(24), W(36)};   // ４辺固定
    case 2:                                         // ３辺固定１辺ピン
    case 3: return {X(9), X(18), W(14), W(36)};
    case 4: return {X(8), X(18), W(12), W(36)};    // ２辺固定２辺ピン
    case 5: return {x0, X(8), W(24), W(36)};
    case 6: return {X(12), X(18), w0, W(27)};
    case 7: return {x0, X(8), W(12), W(27)};       // １辺固定３辺ピン
    case 8: return {X(8), X(8), w0, W(27)};
    case 9: return {x0, X(8), w0, W(27)};          // ４辺ピン
    case 10: return {W(2), x0, w0, w0};            // 片持梁
    default: return {x0, x0, w0, w0};
    }
}

bool LoadsPosition(int condition, int position) {
    if (position < 1 || position > kPositions) return false;
    return MomentTable(condition)[position - 1].divisor != 0;
}

double UnitLoad(double loadKN, double lxCm, double lyCm) { return loadKN / (lxCm * 1e-2 * (lyCm * 1e-2)); }

double ShortDirectionLoad(double w, double lxCm, double lyCm) {
    const double lx4 = std::pow(lxCm, 4), ly4 = std::pow(lyCm, 4);
    return ly4 / (lx4 + ly4) * w;
}

std::array<double, kPositions> SupportMoments(int condition, double w, double wx, double shortSideM) {
    std::array<double, kPositions> m{};
    const auto row = MomentTable(condition);
    const double l2 = shortSideM * shortSideM;
    for (int p = 0; p < kPositions; ++p)
        if (row[p].divisor != 0) m[p] = (row[p].usesWx ? wx : w) * l2 / row[p].divisor;
    return m;
}

bool LongTermGoverns(double longTerm, double shortTerm) {
    // A short-term load of exactly half the long-term one gives MS = 1.5·ML on paper, but the two are
    // reached by different roundings and may differ in the last bits; such a tie keeps the long term.
    return NotLess(1.5 * longTerm, shortTerm);
}

double DesignMoment(double longTerm, double shortTerm) {
    return LongTermGoverns(longTerm, shortTerm) ? longTerm : shortTerm;
}

namespace {

SlabResult Fault(SlabFault f, SlabField field = SlabField::None, int position = 0) {
    SlabResult r;
    r.fault = f;
    r.field = field;
    r.faultPosition = position;
    return r;
}

SlabFault FaultKind(NumberFault f) {
    switch (f) {
    case NumberFault::None: return SlabFault::None;
    case NumberFault::Zero: return SlabFault::Zero;
    case NumberFault::Negative: return SlabFault::Negative;
    case NumberFault::TooLarge:
    case NumberFault::NotFinite: return SlabFault::TooLarge;
    }
    return SlabFault::None;
}

constexpr NumberRule kNotNegative{false, true};
// The sides and the thickness are divided by; the sheet prints them with two decimals at most, so one
// that would print as 0.00 is 0 too.
constexpr NumberRule kDivisor{false, false, 2};
// The sheet prints the unit loads, the moments and at with three decimals.
constexpr NumberRule kPrintedResult{false, false, 3};

// The values of an ordinary slab (kN, cm), against which the input that drives a result to nothing is
// told from the sound ones beside it.
constexpr double kOrdinaryLoad = 1000, kOrdinaryShortSide = 400, kOrdinaryLongSide = 500, kOrdinaryThickness = 30;

struct Blame {
    SlabFault fault = SlabFault::None;
    SlabField field = SlabField::None;
};

// A result the sheet prints with three decimals (the unit loads, the moments, at) that is not 0 and yet
// would print as 0.000. The result is a load spread over the slab: it falls with the load and with the
// long side, and with the short side one way (lxSense -1, the unit loads) or the other (+1, the moments
// and at, which grow with the span); at falls with the thickness too (withThickness). Where a side is
// what drives it there, that side is refused: one too long as too large, one too short as a value to
// look at again. A load that small is the load's own, judged by the load's checks; a thickness that
// drives at there is judged by the spacing's.
Blame SideDrivingToNothing(double result, double load, int lxSense, const SlabInput& in, bool withThickness = false) {
    if (result == 0 || FaultOf(result, kPrintedResult) != NumberFault::Zero) return {};
    const Blame notASide{};
    const Blame longSide{SlabFault::TooLarge, SlabField::LongSide};
    const Blame shortSideLong{SlabFault::TooLarge, SlabField::ShortSide};
    const Blame shortSideShort{SlabFault::NoResult, SlabField::ShortSide};
    using S = Suspect<Blame>;
    const S loads{load, kOrdinaryLoad, +1, notASide, notASide};
    const S shortSide{in.Lx, kOrdinaryShortSide, lxSense, shortSideLong, shortSideShort};
    const S longSide_{in.Ly, kOrdinaryLongSide, -1, longSide, longSide};
    const S thickness{in.t, kOrdinaryThickness, -1, notASide, notASide};
    return withThickness ? Culprit<Blame>({loads, shortSide, longSide_, thickness}, false)
                         : Culprit<Blame>({loads, shortSide, longSide_}, false);
}

}  // namespace

NumberRule TypedRule(SlabField field) {
    switch (field) {
    case SlabField::ShortSide:
    case SlabField::LongSide:
    case SlabField::Thickness: return kDivisor;
    default: return kNotNegative;
    }
}

SlabResult ComputeSlab(const SlabInput& in) {
    if (in.condition < 1 || in.condition > kConditions) return Fault(SlabFault::NoCondition);

    // Every typed value, in the order of the window.
    struct Typed {
        double v;
        NumberRule rule;
        SlabField field;
        int position;
    };
    std::vector<Typed> typed{{in.WL, TypedRule(SlabField::BuildingLoad), SlabField::BuildingLoad, 0}};
    if (in.shortTerm) typed.push_back({in.WS, TypedRule(SlabField::HorizontalLoad), SlabField::HorizontalLoad, 0});
    typed.push_back({in.Lx, TypedRule(SlabField::ShortSide), SlabField::ShortSide, 0});
    typed.push_back({in.Ly, TypedRule(SlabField::LongSide), SlabField::LongSide, 0});
    typed.push_back({in.t, TypedRule(SlabField::Thickness), SlabField::Thickness, 0});
    for (int p = 0; p < kPositions; ++p) typed.push_back({in.bars[p].coverMm, TypedRule(SlabField::Cover), SlabField::Cover, p + 1});
    for (const Typed& t : typed)
        if (const SlabFault f = FaultKind(FaultOf(t.v, t.rule)); f != SlabFault::None) return Fault(f, t.field, t.position);
    // Every formula spans the slab along Lx and gives the short direction the larger share: a long side
    // below it would make a slab these moments do not describe (and spacings of kilometres).
    if (!NotLess(in.Ly, in.Lx)) return Fault(SlabFault::LongSideShorter, SlabField::LongSide);

    // Inputs within bounds can still give results beyond them. A unit load runs away when the short side
    // is below 1 cm, otherwise with the load. A moment, w·Lx²/k = WL·Lx/(Ly·k), stays below the load.
    const bool sideBelow1 = in.Lx < 1;
    auto loadFault = [&](SlabField load) {
        return sideBelow1 ? Fault(SlabFault::NoResult, SlabField::ShortSide) : Fault(SlabFault::TooLarge, load);
    };
    // A side so long (or so short) that a printed result would read 0.000 is named before the load
    // that result carries: the load is sound.
    auto sideFault = [&in](double result, double load, int lxSense, bool withThickness = false) -> std::optional<SlabResult> {
        const Blame b = SideDrivingToNothing(result, load, lxSense, in, withThickness);
        if (b.fault == SlabFault::None) return std::nullopt;
        return Fault(b.fault, b.field);
    };
    // The cantilever prints no wx: its one position takes w.
    const bool wxPrinted = in.condition != 10;
    SlabResult r;
    const double L = in.Lx * 1e-2;
    r.w = UnitLoad(in.WL, in.Lx, in.Ly);
    if (!ResultUsable(r.w)) return loadFault(SlabField::BuildingLoad);
    if (auto f = sideFault(r.w, in.WL, -1)) return *f;
    r.wx = ShortDirectionLoad(r.w, in.Lx, in.Ly);
    if (!ResultUsable(r.wx)) return Fault(SlabFault::NoResult, SlabField::ShortSide);
    if (wxPrinted)
        if (auto f = sideFault(r.wx, in.WL, -1)) return *f;
    r.ML = SupportMoments(in.condition, r.w, r.wx, L);
    for (double m : r.ML)
        if (auto f = sideFault(m, in.WL, +1)) return *f;
    const SlabField largerLoad = in.shortTerm && in.WS > in.WL ? SlabField::HorizontalLoad : SlabField::BuildingLoad;
    const double shortTermLoad = in.WL + in.WS;
    if (in.shortTerm) {
        r.wS = UnitLoad(in.WS, in.Lx, in.Ly);
        if (!ResultUsable(r.wS)) return loadFault(SlabField::HorizontalLoad);
        if (auto f = sideFault(r.wS, in.WS, -1)) return *f;
        r.wShort = r.w + r.wS;
        if (!ResultUsable(r.wShort)) return Fault(SlabFault::TooLarge, largerLoad);
        if (auto f = sideFault(r.wShort, shortTermLoad, -1)) return *f;
        r.wxShort = ShortDirectionLoad(r.wShort, in.Lx, in.Ly);
        if (!ResultUsable(r.wxShort)) return Fault(SlabFault::NoResult, SlabField::ShortSide);
        if (wxPrinted)
            if (auto f = sideFault(r.wxShort, shortTermLoad, -1)) return *f;
        r.MS = SupportMoments(in.condition, r.wShort, r.wxShort, L);
    }
    std::array<bool, kPositions> longGoverns{};
    for (int p = 0; p < kPositions; ++p) {
        if (!ResultUsable(r.ML[p]) || !ResultUsable(r.MS[p])) return Fault(SlabFault::TooLarge, largerLoad);
        if (in.shortTerm)
            if (auto f = sideFault(r.MS[p], shortTermLoad, +1)) return *f;
        longGoverns[p] = LongTermGoverns(r.ML[p], r.MS[p]);
        r.MD[p] = longGoverns[p] ? r.ML[p] : r.MS[p];
    }
    // Without any moment no position would get a spacing, and the slab could be neither checked nor
    // stored as calculated.
    // Moments that would all print as 0.000 are none either.
    if (std::all_of(r.MD.begin(), r.MD.end(), [](double m) { return FaultOf(m, kPrintedResult) == NumberFault::Zero; }))
        return Fault(SlabFault::NoMoment, SlabField::BuildingLoad);

    for (int p = 0; p < kPositions; ++p) {
        const double D = r.MD[p];
        if (D == 0) continue;
        const PositionBar& bar = in.bars[p];
        const int position = p + 1;
        // The load of the governing term is what a spacing runs away with, one way or the other.
        const SlabField load = longGoverns[p] ? SlabField::BuildingLoad : largerLoad;
        if (!bar.chosen) return Fault(SlabFault::NoBar, SlabField::None, position);
        if (!ResultUsable(bar.dtMm)) return Fault(SlabFault::TooLarge, SlabField::Cover, position);
        if (!ResultUsable(bar.areaCm2) || !(bar.areaCm2 > 0)) return Fault(SlabFault::ZeroBarArea, SlabField::None, position);
        PositionResult& q = r.pos[p];
        q.d = EffectiveDepthCm(in.t, bar.dtMm);
        // The message names the thickness and the covers; the one that leaves no depth takes the focus.
        if (!(q.d > 0)) {
            const bool thickness = NoEffectiveDepthCause(in.t, bar.dtMm) == DepthShortfall::Depth;
            return Fault(SlabFault::NoEffectiveDepth, thickness ? SlabField::Thickness : SlabField::Cover, position);
        }
        // A depth so small that the steel runs away is laid, like no depth at all, to the thickness or to
        // this position's cover, whichever is off: never to the sound one beside it.
        const SlabField shallow = NoEffectiveDepthCause(in.t, bar.dtMm) == DepthShortfall::Depth ? SlabField::Thickness : SlabField::Cover;
        q.j = LeverArmCm(q.d);
        q.ft = longGoverns[p] ? in.ftLong : in.ftShort;
        if (!ResultUsable(q.ft) || !(q.ft > 0)) return Fault(SlabFault::ZeroSteelStress, SlabField::None, position);
        q.at = SteelAreaPerMetre(D, q.ft, q.j);
        if (!ResultUsable(q.at))
            return q.j < 1 ? Fault(SlabFault::NoResult, shallow, position) : Fault(SlabFault::TooLarge, load, position);
        if (auto f = sideFault(q.at, longGoverns[p] ? in.WL : shortTermLoad, +1, true)) return *f;
        q.n = q.at / bar.areaCm2;
        if (!ResultUsable(q.n)) return Fault(SlabFault::TooLarge, load, position);
        q.s = BarSpacingMm(q.n);
        // A spacing runs away with a lever arm far beyond the moment. A slab thicker than its own span
        // is no slab: its thickness is what to correct; otherwise a load so small is no load to design for.
        if (!ResultUsable(q.s) || !(q.n > 0))
            return in.t > in.Lx ? Fault(SlabFault::TooLarge, SlabField::Thickness, position) : Fault(SlabFault::NoResult, load, position);
        // A spacing shown as 0 mm places no bar: the bars the moment needs run away, with a lever arm
        // next to nothing or with the load.
        if (SpacingCaption(q.s) == "0")
            return q.j < 1 ? Fault(SlabFault::NoResult, shallow, position) : Fault(SlabFault::TooLarge, load, position);
        q.reinforced = true;
    }
    return r;
}

}  // namespace mv::slab
