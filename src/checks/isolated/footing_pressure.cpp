#include "checks/isolated/footing_pressure.h"

#include <cmath>

#include "checks/isolated/footing_geometry.h"
#include "shared/judgement.h"

namespace mv::footing {

namespace {
// The window and the tables print σe with two decimals.
constexpr NumberRule kPrintedPressure{false, false, 2};
}  // namespace

double PressureFactor(double eAbs, double L) {
    // Both formulas give 2 at e/L = 1/6, so the threshold itself takes the first.
    if (eAbs / L <= kOneSixth) return 1 + (6 * eAbs) / L;
    return 2 / ((0.5 - eAbs / L) * 3);
}

EccentricPressure PressureInDirection(double Lcm, double acm, double ccm, double M, double sumN, double A) {
    EccentricPressure p;
    const double L = 0.01 * Lcm;
    p.e = Eccentricity(L, ColumnCentre(acm, ccm), M, sumN);
    p.alpha = PressureFactor(std::fabs(p.e), L);
    p.sigma = p.alpha * (sumN / A);
    return p;
}

GoverningPressure GoverningTerm(const EccentricPressure& longTerm, double feLong, const EccentricPressure& shortTerm,
                                double feShort, bool shortTermCheck) {
    GoverningPressure g;
    g.term = Term::Long;
    // The term nearer its allowable value governs; a tie in the decimals typed keeps the long term.
    if (shortTermCheck && !NotLess(longTerm.sigma / feLong, shortTerm.sigma / feShort)) g.term = Term::Short;
    g.sigma = g.term == Term::Long ? longTerm.sigma : shortTerm.sigma;
    g.fe = g.term == Term::Long ? feLong : feShort;
    g.ok = WithinAllowable(g.sigma, g.fe);
    return g;
}

const EccentricPressure& ContactPressureResult::at(Direction d, Term t) const {
    if (d == Direction::X) return t == Term::Long ? xLong : xShort;
    return t == Term::Long ? yLong : yShort;
}

const GoverningPressure& ContactPressureResult::governing(Direction d) const { return d == Direction::X ? x : y; }

std::vector<TypedValue> PressureValues(const ContactPressureInput& in) {
    return {
        {in.Lx, FootingInput::Lx, kSideRule},
        {in.Ly, FootingInput::Ly, kSideRule},
        {in.ax, FootingInput::ax, kSizeRule},
        {in.ay, FootingInput::ay, kSizeRule},
        {in.cx, FootingInput::cx, kSizeRule},
        {in.cy, FootingInput::cy, kSizeRule},
        {in.N1Long, FootingInput::N1Long, kSizeRule},
        {in.N1Short, FootingInput::N1Short, kSizeRule, in.shortTerm},
        {in.N2, FootingInput::N2, kSizeRule},
        {in.N3, FootingInput::N3, kSizeRule},
        {in.MxLong, FootingInput::MxLong, kSignedRule},
        {in.MxShort, FootingInput::MxShort, kSignedRule, in.shortTerm},
        {in.MyLong, FootingInput::MyLong, kSignedRule},
        {in.MyShort, FootingInput::MyShort, kSignedRule, in.shortTerm},
        // An allowable bearing capacity of 0 would fail every footing and divides the choice of term.
        {in.feLong, FootingInput::feLong, kBearingRule},
        {in.feShort, FootingInput::feShort, kBearingRule, in.shortTerm},
    };
}

ContactPressureResult ComputeContactPressure(const ContactPressureInput& in) {
    ContactPressureResult r;
    r.shortTerm = in.shortTerm;
    auto fail = [&r](FootingFault f) {
        r.fault = f;
        return r;
    };
    // The typed values, in the window's order; the short-term ones only when they are used.
    if (FootingFault f = FirstValueFault(PressureValues(in))) return fail(f);

    if (FootingFault f = ColumnFault(in.Lx, in.ax, in.cx, FootingInput::Lx, FootingInput::ax, FootingInput::cx)) return fail(f);
    if (FootingFault f = ColumnFault(in.Ly, in.ay, in.cy, FootingInput::Ly, FootingInput::ay, FootingInput::cy)) return fail(f);

    r.totalAxialLong = (in.N1Long + in.N2) + in.N3;
    r.totalAxialShort = (in.N1Short + in.N2) + in.N3;
    using I = FootingInput;
    if (FootingFault f = LoadSumFault(r.totalAxialLong, {{in.N1Long, I::N1Long}, {in.N2, I::N2}, {in.N3, I::N3}})) return fail(f);
    if (in.shortTerm)
        if (FootingFault f = LoadSumFault(r.totalAxialShort, {{in.N1Short, I::N1Short}, {in.N2, I::N2}, {in.N3, I::N3}}))
            return fail(f);
    if (r.totalAxialLong <= 0) return fail({FaultKind::NoAxialForce, FootingInput::N1Long});
    if (in.shortTerm && r.totalAxialShort <= 0) return fail({FaultKind::NoAxialForce, FootingInput::N1Short});
    r.area = (0.01 * in.Lx) * (0.01 * in.Ly);
    r.centreX = ColumnCentre(in.ax, in.cx);
    r.centreY = ColumnCentre(in.ay, in.cy);

    struct Step {
        EccentricPressure* out;
        double Lcm, acm, ccm, M, N1, sumN;
        FootingInput side, moment, axial;
        bool used;
    };
    const Step steps[] = {
        {&r.xLong, in.Lx, in.ax, in.cx, in.MxLong, in.N1Long, r.totalAxialLong, I::Lx, I::MxLong, I::N1Long, true},
        {&r.xShort, in.Lx, in.ax, in.cx, in.MxShort, in.N1Short, r.totalAxialShort, I::Lx, I::MxShort, I::N1Short, in.shortTerm},
        {&r.yLong, in.Ly, in.ay, in.cy, in.MyLong, in.N1Long, r.totalAxialLong, I::Ly, I::MyLong, I::N1Long, true},
        {&r.yShort, in.Ly, in.ay, in.cy, in.MyShort, in.N1Short, r.totalAxialShort, I::Ly, I::MyShort, I::N1Short, in.shortTerm},
    };
    for (const Step& s : steps) {
        if (!s.used) continue;
        const double L = 0.01 * s.Lcm;
        const double e = Eccentricity(L, ColumnCentre(s.acm, s.ccm), s.M, s.sumN);
        // With the column on its footing the moment carries the resultant off the base, or a column force
        // too small to hold it there.
        if (ResultantOffBase(e, L)) return fail(EccentricityFault(s.Lcm, s.side, s.N1, s.axial, s.M, s.moment));
        *s.out = PressureInDirection(s.Lcm, s.acm, s.ccm, s.M, s.sumN, r.area);
        if (!ResultUsable(s.out->sigma)) {
            // A pressure that would stay in range with the resultant at the edge of the core (twice the
            // even pressure) runs away only because the resultant lies at the very edge of the base: the
            // eccentricity is to blame, not a box that holds a sound value.
            if (ResultUsable(2 * (s.sumN / r.area))) return fail(EccentricityFault(s.Lcm, s.side, s.N1, s.axial, s.M, s.moment));
            // The loads are within bounds: a load far beyond an ordinary one, or a footing too small to bear
            // any, drives the pressure there.
            const auto [load, box] = LargestLoad({{s.N1, s.axial}, {in.N2, I::N2}, {in.N3, I::N3}});
            return fail(Culprit<FootingFault>({{in.Lx, kOrdinarySide, -1, {FaultKind::TooLarge, I::Lx}, {FaultKind::Zero, I::Lx}},
                                               {in.Ly, kOrdinarySide, -1, {FaultKind::TooLarge, I::Ly}, {FaultKind::Zero, I::Ly}},
                                               {load, kOrdinaryAxialForce, +1, {FaultKind::TooLarge, box}, {FaultKind::TooLarge, box}}}));
        }
        // A footing so large that its pressure would print as 0.00 is no footing: the side that spreads the
        // load that thin is named. A load that small is the load's own, judged by the load's checks.
        if (s.out->sigma != 0 && FaultOf(s.out->sigma, kPrintedPressure) == NumberFault::Zero) {
            const auto [load, box] = LargestLoad({{s.N1, s.axial}, {in.N2, I::N2}, {in.N3, I::N3}});
            if (const FootingFault f = Culprit<FootingFault>({{in.Lx, kOrdinarySide, -1, {FaultKind::TooLarge, I::Lx}, {}},
                                                              {in.Ly, kOrdinarySide, -1, {FaultKind::TooLarge, I::Ly}, {}},
                                                              {load, kOrdinaryAxialForce, +1, {}, {}}},
                                                             false))
                return fail(f);
        }
    }

    r.x = GoverningTerm(r.xLong, in.feLong, r.xShort, in.feShort, in.shortTerm);
    r.y = GoverningTerm(r.yLong, in.feLong, r.yShort, in.feShort, in.shortTerm);
    return r;
}

}  // namespace mv::footing
