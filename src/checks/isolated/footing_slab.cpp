#include "checks/isolated/footing_slab.h"

#include <array>
#include <cmath>

#include "checks/isolated/footing_geometry.h"
#include "checks/isolated/footing_pressure.h"
#include "shared/bar_tables.h"
#include "shared/judgement.h"
#include "shared/stress_tables.h"

namespace mv::footing {

namespace {

constexpr double kPi = 3.14159;  // the value the footing formulas have always used
// fs as the sheet prints it.
constexpr NumberRule kFsPrinted{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 2};
// d as the sheet prints it: a depth that reads 0.000 there leaves nothing to reinforce.
constexpr NumberRule kDepthPrinted{.negativeAllowed = false, .zeroAllowed = false, .printedDecimals = 3};

// Everything one direction needs.
struct DirectionInput {
    double Lcm, acm, ccm;  // the direction's length, column width and offset, cm
    double widthCm;        // the footing's width across the section (the other plan length), cm
    double MLong, MShort;
    const FootingBarInput* bar;
    FootingInput moment[2], cover, barInput;
};

// e', α', Xn', QF, MF of one term (the quantities that follow from the pressure under the base).
void PressureSide(SlabTermResult& t, double Lcm, double acm) {
    const double L = Lcm * 0.01;
    const double a = acm * 0.01;
    const double e = std::fabs(t.ePrime);
    t.alphaPrime = PressureFactor(e, L);
    const double c = L - a;  // twice the cantilever
    bool even = e == 0;
    if (!even) {
        t.Xn = e / L <= kOneSixth ? (L / 2) * (1 + L / (6 * e)) : (3 * L) * (0.5 - e / L);
        // A pressed length beyond any footing only comes from a load a hair off the centre: the base is
        // then evenly pressed, as the formulas below tend to.
        if (!ResultUsable(t.Xn)) even = true;
    }
    if (even) {
        t.Xn = 0;
        t.QF = ((1.0 / 2.0) * (c / L)) * t.Nprime;
        t.MF = ((1.0 / 8.0) * (c * c) / L) * t.Nprime;
        return;
    }
    t.zoneInCantilever = e / L > kOneSixth && t.Xn < c / 2;
    if (t.zoneInCantilever) {
        // The whole pressure triangle lies under the cantilever: its resultant, at a third of Xn' from
        // the edge, is the shear at the column face.
        t.QF = (t.alphaPrime / 2) * (t.Xn / L) * t.Nprime;
        t.MF = t.QF * (c / 2 - t.Xn / 3);
        return;
    }
    t.QF = ((t.alphaPrime / 2) * (1 - (1.0 / 4.0) * c / t.Xn) * (c / L)) * t.Nprime;
    t.MF = (t.alphaPrime / 8) * ((c * c) / L) * (1 - (1.0 / 6.0) * c / t.Xn) * t.Nprime;
}

}  // namespace

std::vector<TypedValue> SlabValues(const FootingSlabInput& in) {
    return {
        {in.Lx, FootingInput::Lx, kSideRule},
        {in.Ly, FootingInput::Ly, kSideRule},
        {in.ax, FootingInput::ax, kSizeRule},
        {in.ay, FootingInput::ay, kSizeRule},
        {in.cx, FootingInput::cx, kSizeRule},
        {in.cy, FootingInput::cy, kSizeRule},
        {in.D, FootingInput::D, kSizeRule},
        {in.N1Long, FootingInput::N1Long, kSizeRule},
        {in.N1Short, FootingInput::N1Short, kSizeRule, in.shortTerm},
        {in.N2, FootingInput::N2, kSizeRule},
        {in.MxLong, FootingInput::MxLong, kSignedRule},
        {in.MxShort, FootingInput::MxShort, kSignedRule, in.shortTerm},
        {in.MyLong, FootingInput::MyLong, kSignedRule},
        {in.MyShort, FootingInput::MyShort, kSignedRule, in.shortTerm},
        {in.Fc, FootingInput::Fc, kLengthRule},
    };
}

FootingSlabResult ComputeFootingSlab(const FootingSlabInput& in) {
    FootingSlabResult r;
    r.shortTerm = in.shortTerm;
    auto fail = [&r](FootingFault f) {
        r.fault = f;
        return r;
    };
    // The typed values, in the window's order; the short-term ones only when they are used.
    if (FootingFault f = FirstValueFault(SlabValues(in))) return fail(f);
    // Fc is printed nowhere, but the fs it gives is, to 0.01 kN/cm2: an Fc whose fs would print as 0 judges
    // every shear against nothing and is refused as 0 is.
    if (FaultOf(FootingConcreteShearAllowLongFor(in.Fc), kFsPrinted) == NumberFault::Zero)
        return fail({FaultKind::Zero, FootingInput::Fc});
    // The lists and covers in the window's order: grade, bar X, bar Y, cover X, cover Y.
    auto usablePositive = [](double v) { return ResultUsable(v) && v > 0; };
    if (!usablePositive(in.ftLong) || (in.shortTerm && !usablePositive(in.ftShort)))
        return fail({FaultKind::NoGrade, FootingInput::Grade});
    if (!usablePositive(in.barX.areaCm2) || !ResultUsable(in.barX.halfDiameterMm) || in.barX.halfDiameterMm < 0)
        return fail({FaultKind::NoBar, FootingInput::BarX});
    if (!usablePositive(in.barY.areaCm2) || !ResultUsable(in.barY.halfDiameterMm) || in.barY.halfDiameterMm < 0)
        return fail({FaultKind::NoBar, FootingInput::BarY});
    if (FootingFault f = ValueFault(in.barX.coverMm, FootingInput::CoverX, kSizeRule)) return fail(f);
    if (FootingFault f = ValueFault(in.barY.coverMm, FootingInput::CoverY, kSizeRule)) return fail(f);

    if (FootingFault f = ColumnFault(in.Lx, in.ax, in.cx, FootingInput::Lx, FootingInput::ax, FootingInput::cx)) return fail(f);
    if (FootingFault f = ColumnFault(in.Ly, in.ay, in.cy, FootingInput::Ly, FootingInput::ay, FootingInput::cy)) return fail(f);

    const double NLong = in.N1Long + in.N2;
    const double NShort = in.N1Short + in.N2;
    if (FootingFault f = LoadSumFault(NLong, {{in.N1Long, FootingInput::N1Long}, {in.N2, FootingInput::N2}})) return fail(f);
    if (in.shortTerm)
        if (FootingFault f = LoadSumFault(NShort, {{in.N1Short, FootingInput::N1Short}, {in.N2, FootingInput::N2}}))
            return fail(f);
    if (NLong <= 0) return fail({FaultKind::NoAxialForce, FootingInput::N1Long});
    if (in.shortTerm && NShort <= 0) return fail({FaultKind::NoAxialForce, FootingInput::N1Short});

    r.fsLong = FootingConcreteShearAllowLongFor(in.Fc);
    r.fsShort = FootingConcreteShearAllowShortFor(in.Fc);

    const DirectionInput dirs[2] = {
        {in.Lx, in.ax, in.cx, in.Ly, in.MxLong, in.MxShort, &in.barX,
         {FootingInput::MxLong, FootingInput::MxShort}, FootingInput::CoverX, FootingInput::BarX},
        {in.Ly, in.ay, in.cy, in.Lx, in.MyLong, in.MyShort, &in.barY,
         {FootingInput::MyLong, FootingInput::MyShort}, FootingInput::CoverY, FootingInput::BarY},
    };
    SlabDirectionResult* outs[2] = {&r.x, &r.y};

    // Effective depths first: a slab without depth is refused before anything is said about its loads.
    for (int k = 0; k < 2; ++k) {
        SlabDirectionResult& o = *outs[k];
        o.dt = dirs[k].bar->coverMm + dirs[k].bar->halfDiameterMm;
        o.d = in.D - o.dt / 10;
        // The table prints j beside d, to the same decimals, and divides by it: a j that reads 0.000 there
        // leaves no depth either.
        if (o.d <= 0 || FaultOf(o.d, kDepthPrinted) == NumberFault::Zero ||
            FaultOf((7.0 / 8.0) * o.d, kDepthPrinted) == NumberFault::Zero)
            return fail(DepthFault(in.D, o.dt, dirs[k].cover));
    }

    const double A = (in.Lx * 0.01) * (in.Ly * 0.01);
    const double ax = in.ax * 0.01, ay = in.ay * 0.01;
    for (int k = 0; k < 2; ++k) {
        const DirectionInput& di = dirs[k];
        SlabDirectionResult& o = *outs[k];
        const double L = di.Lcm * 0.01;
        const double b = ColumnCentre(di.acm, di.ccm);
        o.j = (7.0 / 8.0) * o.d;
        o.bo = 2 * (ax + ay) + kPi * (o.d * 0.01);
        o.Ao = (kPi / 4) * ((o.d * 0.01) * (o.d * 0.01)) + (ax + ay) * (o.d * 0.01) + ax * ay;

        for (int term = 0; term < 2; ++term) {
            const bool shortTerm = term == 1;
            if (shortTerm && !in.shortTerm) continue;
            SlabTermResult& t = shortTerm ? o.shortTerm : o.longTerm;
            const FootingInput axial = shortTerm ? FootingInput::N1Short : FootingInput::N1Long;
            const double M = shortTerm ? di.MShort : di.MLong;
            const double ft = shortTerm ? in.ftShort : in.ftLong;
            const double fs = shortTerm ? r.fsShort : r.fsLong;
            t.Nprime = shortTerm ? NShort : NLong;
            t.ePrime = Eccentricity(L, b, M, t.Nprime);
            if (ResultantOffBase(t.ePrime, L))
                return fail(EccentricityFault(di.Lcm, k == 0 ? FootingInput::Lx : FootingInput::Ly,
                                              shortTerm ? in.N1Short : in.N1Long, axial, M, di.moment[term]));
            PressureSide(t, di.Lcm, di.acm);
            t.QP = (t.Nprime * (A - o.Ao)) / A;
            if (!ResultUsable(t.alphaPrime) || !ResultUsable(t.QF) || !ResultUsable(t.MF) || !ResultUsable(t.QP)) {
                // Loads beyond 10^9 run away whatever the footing; otherwise the footing's own
                // proportions drive the result there.
                if (!ResultUsable(t.Nprime)) return fail({FaultKind::TooLarge, axial});
                const FootingInput length = k == 0 ? FootingInput::Lx : FootingInput::Ly;
                if (!ResultUsable(t.QP))
                    // A punching area beyond the footing's: a depth out of all proportion, or a footing
                    // so small it has no area.
                    return fail(Culprit<FootingFault>({{in.Lx, 200, -1, {FaultKind::TooLarge, FootingInput::Lx}, {FaultKind::Zero, FootingInput::Lx}},
                                         {in.Ly, 200, -1, {FaultKind::TooLarge, FootingInput::Ly}, {FaultKind::Zero, FootingInput::Ly}},
                                         {in.D, 50, +1, {FaultKind::TooLarge, FootingInput::D}, {FaultKind::Zero, FootingInput::D}}}));
                // QF never exceeds N' and MF never N'·L/2 (a resultant closer to the edge than the
                // eccentricity limit allows is refused above), so with N' in range it is the length
                // of the direction that runs away.
                return fail({FaultKind::TooLarge, length});
            }
            // Shear over the section across the footing: its width times the lever arm, both in cm.
            t.tauF = t.QF / (di.widthCm * o.j);
            t.tauP = t.QP / ((1.5 * o.bo) * 100 * o.j);
            t.at = (t.MF * 100) / (ft * o.j);
            for (double v : {t.tauF, t.tauP, t.at})
                if (!ResultUsable(v)) return fail(DepthFault(in.D, o.dt, di.cover));
            t.n = t.at / di.bar->areaCm2;
            if (!ResultUsable(t.n)) return fail({FaultKind::NoBar, di.barInput});
            t.faceShearOk = WithinAllowable(t.tauF, fs);
            t.punchingOk = WithinAllowable(t.tauP, fs);
        }
    }
    return r;
}

FootingFault StoredValueFault(const ContactPressureInput& pressure, const FootingSlabInput& slab,
                              const std::function<bool(FootingInput)>& empty) {
    auto isEmpty = [&empty](FootingInput i) { return i != FootingInput::None && empty(i); };
    auto counts = [&isEmpty](const FootingFault& f) { return f && !isEmpty(f.input) && !isEmpty(f.also); };

    std::vector<TypedValue> values = PressureValues(pressure);
    for (const TypedValue& v : SlabValues(slab)) values.push_back(v);
    values.push_back({slab.barX.coverMm, FootingInput::CoverX, kSizeRule});
    values.push_back({slab.barY.coverMm, FootingInput::CoverY, kSizeRule});
    for (const TypedValue& v : values)
        if (v.used && !isEmpty(v.input))
            if (FootingFault f = ValueFault(v.value, v.input, v.rule)) return f;
    if (!isEmpty(FootingInput::Fc) && FaultOf(FootingConcreteShearAllowLongFor(slab.Fc), kFsPrinted) == NumberFault::Zero)
        return {FaultKind::Zero, FootingInput::Fc};

    if (isEmpty(FootingInput::Lx) || isEmpty(FootingInput::Ly)) return {};
    // fe only chooses the governing term and is compared with: any capacity that passes will do.
    ContactPressureInput p = pressure;
    if (isEmpty(FootingInput::feLong)) p.feLong = 1;
    if (isEmpty(FootingInput::feShort)) p.feShort = 1;
    if (const FootingFault f = ComputeContactPressure(p).fault; counts(f)) return f;

    if (isEmpty(FootingInput::Grade) || isEmpty(FootingInput::BarX) || isEmpty(FootingInput::BarY)) return {};
    // Fc only gives fs, which the shear stresses are compared with: an ordinary concrete will do.
    FootingSlabInput s = slab;
    if (isEmpty(FootingInput::Fc)) s.Fc = 21;
    if (const FootingFault f = ComputeFootingSlab(s).fault; counts(f)) return f;
    return {};
}

GoverningCount GoverningBarCount(const SlabDirectionResult& r, bool shortTermCheck) {
    // Without the short-term check only this footing's long-term count exists.
    if (!shortTermCheck || NotLess(r.longTerm.n, r.shortTerm.n)) return {Term::Long, r.longTerm.n};
    return {Term::Short, r.shortTerm.n};
}

bool DesignCountSuffices(double design, double required) { return DesignCountMeetsRequired(design, required); }

FootingFault DesignCountFault(Direction d, double count) {
    return ValueFault(count, d == Direction::X ? FootingInput::DesignCountX : FootingInput::DesignCountY,
                      kSizeRule);
}

FootingBarInput BarInputFor(int listIndex, double coverMm) {
    const auto catalogue = BeamBarCatalogue();
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= catalogue.size()) return {coverMm, 0, 0};
    const BarCatalogueEntry& e = catalogue[static_cast<std::size_t>(listIndex)];
    return {coverMm, e.halfDiameter, e.area};
}

FootingMaterials MaterialsFor(int gradeIndex, int barIndexX, double coverXMm, int barIndexY, double coverYMm) {
    FootingMaterials m;
    const FootingBar x = FootingBarFor(barIndexX, coverXMm);
    const FootingBar y = FootingBarFor(barIndexY, coverYMm);
    m.barNameX = x.name;
    m.barNameY = y.name;
    m.barAreaX = x.area;
    m.barAreaY = y.area;
    m.barPerimeterX = x.perimeter;
    m.barPerimeterY = y.perimeter;
    m.barDtX = x.dt;
    m.barDtY = y.dt;
    // A D29 or thicker bar in either direction lowers the long-term ft of both.
    const SteelStresses s = SteelStressesFor(gradeIndex, {x.perimeter, y.perimeter});
    m.steelAllowLong = s.SteelAllowLong;
    m.steelAllowShort = s.SteelAllowShort;
    m.shearBarAllowLong = s.ShearBarAllowLong;
    m.shearBarAllowShort = s.ShearBarAllowShort;
    return m;
}

}  // namespace mv::footing
