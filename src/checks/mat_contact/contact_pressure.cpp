#include "checks/mat_contact/contact_pressure.h"

#include "shared/judgement.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace mv::contact {

double SlabSelfWeight(double tCm) { return 24 * tCm * 1e-2; }

double LongTermAllowable(double fe, double tCm, bool effective) { return effective ? fe - SlabSelfWeight(tCm) : fe; }

double ShortTermAllowable(double fe, double tCm, bool effective) {
    return effective ? 2 * fe - SlabSelfWeight(tCm) : 2 * fe;
}

double LargerHorizontalLoad(double whe, double whw) { return whe >= whw ? whe : whw; }

Verdict Judge(double pressure, double allowable) {
    if (!std::isfinite(pressure) || !std::isfinite(allowable)) return Verdict::None;
    return WithinAllowable(pressure, allowable) ? Verdict::Ok : Verdict::Ng;
}

namespace {

struct PressureCheck {
    PressureOutcome& out;
    // Records the first problem only; true while there is none.
    bool fail(Problem p, PressureInput i) {
        if (out.problem == Problem::None) {
            out.problem = p;
            out.input = i;
        }
        return false;
    }
    bool usable(double v, PressureInput i) { return isUsable(v) || fail(Problem::TooLarge, i); }
};

}  // namespace

PressureOutcome CalculateContactPressure(const PressureInputs& in) {
    PressureOutcome out;
    PressureCheck c{out};

    // The long term: every input it reads must be a real number and the area not 0.
    bool longOk = c.usable(in.fe, PressureInput::BearingCapacity);
    if (in.effective) longOk = c.usable(in.t, PressureInput::SlabThickness) && longOk;
    bool areaOk = c.usable(in.A, PressureInput::SlabArea);
    if (areaOk && in.A == 0) areaOk = c.fail(Problem::Zero, PressureInput::SlabArea);
    bool loadsOk = c.usable(in.W1, PressureInput::LoadW1);
    loadsOk = c.usable(in.W2, PressureInput::LoadW2) && loadsOk;
    loadsOk = c.usable(in.W3, PressureInput::LoadW3) && loadsOk;
    longOk = longOk && areaOk && loadsOk;

    if (loadsOk) out.totalLoad = in.W1 + in.W2 + in.W3;
    if (longOk) {
        const double pressure = out.totalLoad / in.A;
        const double allowable = LongTermAllowable(in.fe, in.t, in.effective);
        if (!std::isfinite(pressure) || !std::isfinite(allowable)) {
            longOk = c.fail(Problem::NoResult, PressureInput::SlabArea);
        } else {
            out.longDone = true;
            out.longTermPressure = pressure;
            out.longAllowable = allowable;
            out.longVerdict = Judge(pressure, allowable);
        }
    }
    if (!in.shortTerm) return out;

    // The short term: the horizontal load by the mode, then the pressure with it.
    bool whOk = false;
    double wh = 0;
    switch (in.mode) {
    case UpperLoadMode::ColumnForce:
        whOk = c.usable(in.W4, PressureInput::LoadW4);
        wh = in.W4;
        break;
    case UpperLoadMode::BuildingWeight:
        switch (in.source) {
        case HorizontalSource::Typed:
            whOk = c.usable(in.Whe, PressureInput::SeismicLoad);
            whOk = c.usable(in.Whw, PressureInput::WindLoad) && whOk;
            wh = LargerHorizontalLoad(in.Whe, in.Whw);
            break;
        case HorizontalSource::Computed:
            whOk = in.computedAvailable && isUsable(in.computedWh);
            if (!whOk) c.fail(Problem::NoResult, PressureInput::HorizontalLoad);
            wh = in.computedWh;
            break;
        case HorizontalSource::None:
            c.fail(Problem::NoSource, PressureInput::HorizontalLoad);
            break;
        }
        break;
    case UpperLoadMode::None:
        c.fail(Problem::NoResult, PressureInput::HorizontalLoad);
        break;
    }
    if (!whOk || !longOk) return out;
    const double pressure = (out.totalLoad + wh) / in.A;
    const double allowable = ShortTermAllowable(in.fe, in.t, in.effective);
    if (!std::isfinite(pressure) || !std::isfinite(allowable)) {
        c.fail(Problem::NoResult, PressureInput::SlabArea);
        return out;
    }
    out.shortDone = true;
    out.horizontalLoad = wh;
    out.shortTermPressure = pressure;
    out.shortAllowable = allowable;
    out.shortVerdict = Judge(pressure, allowable);
    return out;
}

StoreyPattern PatternOf(const StoreyLoads& p) {
    if (p.P1 != 0 && p.P2 != 0 && p.P3 != 0) return StoreyPattern::ThreeStoreys;
    if (p.P3 == 0 && p.P2 != 0 && p.P1 != 0) return StoreyPattern::TwoStoreys;
    if (p.P3 == 0 && p.P2 == 0 && p.P1 != 0) return StoreyPattern::OneStorey;
    return StoreyPattern::Other;
}

double OverturningMoment(const StoreyLoads& p, const StoreyHeights& h) {
    // A storey without load adds an exact 0, so the two- and one-storey patterns keep their own sums.
    return p.P3 * h.upTo3rd() + p.P2 * h.upTo2nd() + p.P1 * h.upTo1st();
}

// The square is formed before it multiplies the other side, as in longer × shorter² / 6.
double SeismicSectionModulus(double L1, double L2) { return L1 >= L2 ? L1 * (L2 * L2) / 6 : L2 * (L1 * L1) / 6; }

double WindSectionModulus(double L1, double L2) { return L1 * (L2 * L2) / 6; }

HorizontalLoadOutcome CalculateHorizontalLoads(const HorizontalLoadInputs& in) {
    HorizontalLoadOutcome out;
    auto fail = [&](Problem p, DialogInput i) {
        if (out.problem == Problem::None) {
            out.problem = p;
            out.input = i;
        }
    };
    const std::pair<double, DialogInput> values[] = {
        {in.L1, DialogInput::SideL1},          {in.L2, DialogInput::SideL2},          {in.heights.H1, DialogInput::HeightH1},
        {in.heights.H2, DialogInput::HeightH2}, {in.heights.H3, DialogInput::HeightH3}, {in.heights.H4, DialogInput::HeightH4},
        {in.heights.H5, DialogInput::HeightH5}, {in.seismic.P1, DialogInput::Pe1},      {in.seismic.P2, DialogInput::Pe2},
        {in.seismic.P3, DialogInput::Pe3},      {in.wind.P1, DialogInput::Pw1},         {in.wind.P2, DialogInput::Pw2},
        {in.wind.P3, DialogInput::Pw3},         {in.A, DialogInput::SlabArea},
    };
    for (const auto& [v, i] : values)
        if (!isUsable(v)) fail(Problem::TooLarge, i);
    if (!out.ok()) return out;
    if (in.L1 == 0) fail(Problem::Zero, DialogInput::SideL1);
    if (in.L2 == 0) fail(Problem::Zero, DialogInput::SideL2);
    if (!out.ok()) return out;

    const double Ze = SeismicSectionModulus(in.L1, in.L2);
    const double Zw = WindSectionModulus(in.L1, in.L2);
    const double Mte = OverturningMoment(in.seismic, in.heights);
    const double Mtw = OverturningMoment(in.wind, in.heights);
    if (Ze == 0 || Zw == 0 || !std::isfinite(Ze) || !std::isfinite(Zw)) fail(Problem::NoResult, DialogInput::SideL1);
    if (!std::isfinite(Mte)) fail(Problem::NoResult, DialogInput::Pe1);
    if (!std::isfinite(Mtw)) fail(Problem::NoResult, DialogInput::Pw1);
    if (!out.ok()) return out;
    const double Whe = Mte * in.A / Ze;
    const double Whw = Mtw * in.A / Zw;
    if (!std::isfinite(Whe) || !std::isfinite(Whw)) {
        fail(Problem::NoResult, DialogInput::SideL1);
        return out;
    }
    out.Ze = Ze;
    out.Zw = Zw;
    out.Mte = Mte;
    out.Mtw = Mtw;
    out.Whe = Whe;
    out.Whw = Whw;
    out.Wh = LargerHorizontalLoad(Whe, Whw);
    return out;
}

}  // namespace mv::contact
