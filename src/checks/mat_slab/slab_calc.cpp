#include "checks/mat_slab/slab_calc.h"

#include <cmath>

#include "platform/numbers.h"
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
    const double limit = 1.5 * longTerm;
    return limit >= shortTerm || shortTerm - limit <= 1e-12 * std::fabs(shortTerm);
}

double DesignMoment(double longTerm, double shortTerm) {
    return LongTermGoverns(longTerm, shortTerm) ? longTerm : shortTerm;
}

namespace {

bool finite(double v) { return isUsable(v); }

SlabResult Fault(SlabFault f, int position = 0) {
    SlabResult r;
    r.fault = f;
    r.faultPosition = position;
    return r;
}

}  // namespace

SlabResult ComputeSlab(const SlabInput& in) {
    if (in.condition < 1 || in.condition > kConditions) return Fault(SlabFault::NoCondition);
    for (double v : {in.WL, in.Lx, in.Ly, in.t})
        if (!finite(v)) return Fault(SlabFault::NotFinite);
    if (in.shortTerm && !finite(in.WS)) return Fault(SlabFault::NotFinite);
    if (in.Lx == 0) return Fault(SlabFault::ZeroShortSide);
    if (in.Ly == 0) return Fault(SlabFault::ZeroLongSide);
    if (in.t == 0) return Fault(SlabFault::ZeroThickness);

    SlabResult r;
    const double L = in.Lx * 1e-2;
    r.w = UnitLoad(in.WL, in.Lx, in.Ly);
    r.wx = ShortDirectionLoad(r.w, in.Lx, in.Ly);
    r.ML = SupportMoments(in.condition, r.w, r.wx, L);
    if (in.shortTerm) {
        r.wS = UnitLoad(in.WS, in.Lx, in.Ly);
        r.wShort = r.w + r.wS;
        r.wxShort = ShortDirectionLoad(r.wShort, in.Lx, in.Ly);
        r.MS = SupportMoments(in.condition, r.wShort, r.wxShort, L);
    }
    for (double v : {r.w, r.wx, r.wS, r.wShort, r.wxShort})
        if (!finite(v)) return Fault(SlabFault::NotFinite);
    for (int p = 0; p < kPositions; ++p) {
        if (!finite(r.ML[p]) || !finite(r.MS[p])) return Fault(SlabFault::NotFinite);
        r.MD[p] = DesignMoment(r.ML[p], r.MS[p]);
    }
    // Without any moment no position would get a spacing, and the slab could be neither checked nor
    // stored as calculated.
    if (r.MD[0] == 0 && r.MD[1] == 0 && r.MD[2] == 0 && r.MD[3] == 0) return Fault(SlabFault::NoMoment);

    for (int p = 0; p < kPositions; ++p) {
        const double D = r.MD[p];
        if (D == 0) continue;
        const PositionBar& bar = in.bars[p];
        const int position = p + 1;
        if (!bar.chosen) return Fault(SlabFault::NoBar, position);
        if (!finite(bar.dtMm) || !finite(bar.areaCm2)) return Fault(SlabFault::NotFinite, position);
        if (bar.areaCm2 == 0) return Fault(SlabFault::ZeroBarArea, position);
        PositionResult& q = r.pos[p];
        q.d = EffectiveDepthCm(in.t, bar.dtMm);
        if (!(q.d > 0)) return Fault(SlabFault::NoEffectiveDepth, position);
        q.j = LeverArmCm(q.d);
        q.ft = D == r.ML[p] ? in.ftLong : in.ftShort;
        if (!finite(q.ft)) return Fault(SlabFault::NotFinite, position);
        if (q.ft == 0) return Fault(SlabFault::ZeroSteelStress, position);
        q.at = SteelAreaPerMetre(D, q.ft, q.j);
        q.n = q.at / bar.areaCm2;
        q.s = BarSpacingMm(q.n);
        for (double v : {q.d, q.j, q.at, q.n, q.s})
            if (!finite(v) || v == 0) return Fault(SlabFault::NotFinite, position);
        q.reinforced = true;
    }
    return r;
}

}  // namespace mv::slab
