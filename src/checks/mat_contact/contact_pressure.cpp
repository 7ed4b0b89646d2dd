#include "checks/mat_contact/contact_pressure.h"

#include "shared/judgement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "platform/numbers.h"

namespace mv::contact {

double SlabSelfWeight(double tCm) { return 24 * tCm * 1e-2; }

double LongTermAllowable(double fe, double tCm, bool effective) { return effective ? fe - SlabSelfWeight(tCm) : fe; }

double ShortTermAllowable(double fe, double tCm, bool effective) {
    return effective ? 2 * fe - SlabSelfWeight(tCm) : 2 * fe;
}

bool SeismicGoverns(double whe, double whw) { return NotLess(whe, whw); }

double LargerHorizontalLoad(double whe, double whw) { return SeismicGoverns(whe, whw) ? whe : whw; }

Verdict Judge(double pressure, double allowable) {
    if (!std::isfinite(pressure) || !std::isfinite(allowable)) return Verdict::None;
    return WithinAllowable(pressure, allowable) ? Verdict::Ok : Verdict::Ng;
}

std::string ProblemMessage(Problem p, const std::string& caption) {
    switch (p) {
    case Problem::None: return "";
    case Problem::Zero: return FaultMessage(NumberFault::Zero, caption);
    case Problem::Negative: return FaultMessage(NumberFault::Negative, caption);
    case Problem::TooLarge: return FaultMessage(NumberFault::TooLarge, caption);
    case Problem::NoResult: return caption + "の値を見直してください。";
    case Problem::NoSource: return "水平荷重の入力方法を選択してください。";
    case Problem::NoMode: return "上部荷重の計算方法を選択してください。";
    }
    return "";
}

namespace {

// Neither a dimension nor a load nor a capacity makes an element when it is negative.
constexpr NumberRule kNotNegative{false, true};
// What the calculation divides by is printed rounded: a value that prints as 0 divides nothing either.
constexpr NumberRule kArea{false, false, 2};  // m2, as "0.00"
constexpr NumberRule kSide{false, false, 3};  // m, as "0.00#"

Problem ProblemOf(NumberFault f) {
    switch (f) {
    case NumberFault::None: return Problem::None;
    case NumberFault::Zero: return Problem::Zero;
    case NumberFault::Negative: return Problem::Negative;
    case NumberFault::TooLarge:
    case NumberFault::NotFinite: return Problem::TooLarge;
    }
    return Problem::None;
}

// Of the inputs a sum or product is made of, the one of largest magnitude: the one to name when the
// result runs away.
template <class Input>
Input Largest(std::initializer_list<std::pair<double, Input>> inputs) {
    auto best = *inputs.begin();
    for (const auto& i : inputs)
        if (std::fabs(i.first) > std::fabs(best.first)) best = i;
    return best.second;
}

// Records the first problem only, in the order the inputs are read.
template <class Outcome, class Input>
struct FirstProblem {
    Outcome& out;
    // Always false, so that a failed check reads as one.
    bool fail(Problem p, Input i) {
        if (out.problem == Problem::None) {
            out.problem = p;
            out.input = i;
        }
        return false;
    }
    // A typed value against its rule; true when it passes.
    bool check(double v, NumberRule rule, Input i) {
        const Problem p = ProblemOf(FaultOf(v, rule));
        return p == Problem::None || fail(p, i);
    }
    // A result no caption or sheet line could show: the input named, with the problem given.
    bool result(double v, Problem p, Input i) { return ResultUsable(v) || fail(p, i); }
};

}  // namespace

PressureOutcome CalculateContactPressure(const PressureInputs& in) {
    PressureOutcome out;
    FirstProblem<PressureOutcome, PressureInput> c{out};
    using I = PressureInput;

    // The long term: every input it reads, in the order of the window.
    bool longOk = c.check(in.fe, kNotNegative, I::BearingCapacity);
    if (in.effective) longOk = c.check(in.t, kNotNegative, I::SlabThickness) && longOk;
    longOk = c.check(in.A, kArea, I::SlabArea) && longOk;
    bool loadsOk = c.check(in.W1, kNotNegative, I::LoadW1);
    loadsOk = c.check(in.W2, kNotNegative, I::LoadW2) && loadsOk;
    loadsOk = c.check(in.W3, kNotNegative, I::LoadW3) && loadsOk;
    longOk = longOk && loadsOk;

    if (loadsOk) {
        out.totalLoad = in.W1 + in.W2 + in.W3;
        loadsOk = c.result(out.totalLoad, Problem::TooLarge, Largest<I>({{in.W1, I::LoadW1}, {in.W2, I::LoadW2}, {in.W3, I::LoadW3}}));
        longOk = longOk && loadsOk;
    }
    if (longOk) {
        // ΣW is within bounds, so a pressure beyond them comes of an area too small for any slab.
        const double pressure = out.totalLoad / in.A;
        const double allowable = LongTermAllowable(in.fe, in.t, in.effective);
        longOk = c.result(pressure, Problem::NoResult, I::SlabArea) && c.result(allowable, Problem::TooLarge, I::BearingCapacity);
        if (longOk) {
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
    I whInput = I::HorizontalLoad;  // what to name when Wh makes the sum run away
    switch (in.mode) {
    case UpperLoadMode::ColumnForce:
        whOk = c.check(in.W4, kNotNegative, I::LoadW4);
        wh = in.W4;
        whInput = I::LoadW4;
        break;
    case UpperLoadMode::BuildingWeight:
        switch (in.source) {
        case HorizontalSource::Typed:
            whOk = c.check(in.Whe, kNotNegative, I::SeismicLoad);
            whOk = c.check(in.Whw, kNotNegative, I::WindLoad) && whOk;
            wh = LargerHorizontalLoad(in.Whe, in.Whw);
            whInput = SeismicGoverns(in.Whe, in.Whw) ? I::SeismicLoad : I::WindLoad;
            break;
        case HorizontalSource::Computed:
            whOk = (in.computedAvailable && ResultUsable(in.computedWh)) || c.fail(Problem::NoResult, I::HorizontalLoad);
            wh = in.computedWh;
            break;
        case HorizontalSource::None: c.fail(Problem::NoSource, I::HorizontalLoad); break;
        }
        break;
    case UpperLoadMode::None: c.fail(Problem::NoMode, I::HorizontalLoad); break;
    }
    if (!whOk || !longOk) return out;
    const double load = out.totalLoad + wh;
    if (!c.result(load, Problem::TooLarge,
                  Largest<I>({{in.W1, I::LoadW1}, {in.W2, I::LoadW2}, {in.W3, I::LoadW3}, {wh, whInput}})))
        return out;
    const double pressure = load / in.A;
    const double allowable = ShortTermAllowable(in.fe, in.t, in.effective);
    if (!c.result(pressure, Problem::NoResult, I::SlabArea) || !c.result(allowable, Problem::TooLarge, I::BearingCapacity))
        return out;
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
    FirstProblem<HorizontalLoadOutcome, DialogInput> c{out};
    using I = DialogInput;
    const StoreyHeights& h = in.heights;
    // The boxes in the order Enter walks them, then the area of the contact-pressure window.
    bool ok = c.check(in.L1, kSide, I::SideL1);
    ok = c.check(in.L2, kSide, I::SideL2) && ok;
    const std::pair<double, I> others[] = {
        {h.H1, I::HeightH1},        {h.H2, I::HeightH2},        {h.H3, I::HeightH3},        {h.H4, I::HeightH4},
        {h.H5, I::HeightH5},        {in.H6, I::HeightH6},       {in.seismic.P3, I::Pe3},    {in.seismic.P2, I::Pe2},
        {in.seismic.P1, I::Pe1},    {in.wind.P3, I::Pw3},       {in.wind.P2, I::Pw2},       {in.wind.P1, I::Pw1},
        {in.A, I::SlabArea},
    };
    for (const auto& [v, i] : others) ok = c.check(v, kNotNegative, i) && ok;
    if (!ok) return out;

    // The heights summed up to each storey are printed: the tallest one is named when they run away.
    const I tallest = Largest<I>({{h.H1, I::HeightH1}, {h.H2, I::HeightH2}, {h.H3, I::HeightH3}, {h.H4, I::HeightH4}, {h.H5, I::HeightH5}});
    if (!c.result(h.upTo3rd(), Problem::TooLarge, tallest)) return out;
    const I longer = std::fabs(in.L2) > std::fabs(in.L1) ? I::SideL2 : I::SideL1;
    const I shorter = std::fabs(in.L1) <= std::fabs(in.L2) ? I::SideL1 : I::SideL2;
    const double Ze = SeismicSectionModulus(in.L1, in.L2);
    const double Zw = WindSectionModulus(in.L1, in.L2);
    if (!c.result(Ze, Problem::TooLarge, longer) || !c.result(Zw, Problem::TooLarge, longer)) return out;
    // A modulus lost below the smallest double divides nothing.
    if (Ze == 0 || Zw == 0) {
        c.fail(Problem::NoResult, shorter);
        return out;
    }
    const double Mte = OverturningMoment(in.seismic, h);
    const double Mtw = OverturningMoment(in.wind, h);
    const I pe = Largest<I>({{in.seismic.P3, I::Pe3}, {in.seismic.P2, I::Pe2}, {in.seismic.P1, I::Pe1}});
    const I pw = Largest<I>({{in.wind.P3, I::Pw3}, {in.wind.P2, I::Pw2}, {in.wind.P1, I::Pw1}});
    const double tallestHeight = std::max({h.H1, h.H2, h.H3, h.H4, h.H5});
    auto loadOrHeight = [&](const StoreyLoads& p, I load) {
        return std::max({std::fabs(p.P1), std::fabs(p.P2), std::fabs(p.P3)}) >= tallestHeight ? load : tallest;
    };
    if (!c.result(Mte, Problem::TooLarge, loadOrHeight(in.seismic, pe)) || !c.result(Mtw, Problem::TooLarge, loadOrHeight(in.wind, pw)))
        return out;
    const double Whe = Mte * in.A / Ze;
    const double Whw = Mtw * in.A / Zw;
    // Mt and A are within bounds: a modulus below 1 m3 makes the load run away through the division,
    // otherwise the larger of the storey load and the area is named.
    auto culprit = [&](double Z, I load, const StoreyLoads& p) {
        if (Z < 1) return std::pair{Problem::NoResult, shorter};
        const double P = std::max({std::fabs(p.P1), std::fabs(p.P2), std::fabs(p.P3)});
        return std::pair{Problem::TooLarge, std::fabs(in.A) > P ? I::SlabArea : load};
    };
    for (const auto& [W, Z, load, p] : {std::tuple{Whe, Ze, pe, in.seismic}, std::tuple{Whw, Zw, pw, in.wind}}) {
        if (ResultUsable(W)) continue;
        const auto [problem, input] = culprit(Z, load, p);
        c.fail(problem, input);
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
