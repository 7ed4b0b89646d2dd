/*
 * Checks the closed-form beam forces against beams solved numerically from the same loads, and
 * against values worked by hand. For each geometry, load state and end support the tests build a
 * BeamLoading, pass it to ComputeMemberForces and compare both the picked design values and the
 * parts per load with numeric::Solve. Later tests follow the result onward, through
 * MemberForceCaptions into the text the windows show and through ShortTermForces into the sum with
 * the horizontal forces. The last group feeds input that must be refused and checks which problem
 * and which input box the fault names, since the order of the checks decides what the user is
 * told. The tests share constant tables but no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam_numeric.h"
#include "checks/beam_calc/beam_forces.h"
#include "platform/numbers.h"

namespace mv::beam {
namespace {

// The shapes of the two loads per load state, written out here from the load-state table rather than
// taken from the program.
struct StateShapes {
    // Passed on unchanged as the load state of a BeamLoading; the flags beside it shape the loads
    // given to the numeric beam, so an error in the program's own shapes shows up as a
    // disagreement.
    int state;
    bool load1Trapezoid;
    // When false, ShapedLoad returns an empty load whatever W2 and a2 hold, so the same geometries
    // serve the states with one load and those with two.
    bool load2Present;
    // Has a meaning only with load2Present; the states without a second load keep it false.
    bool load2Trapezoid;
};
const StateShapes kStates[] = {
    {StateA, false, true, false},  // 状態Ａ: triangle, triangle
    {StateB, false, true, true},   // 状態Ｂ: triangle, trapezoid
    {StateC, true, true, true},    // 状態Ｃ: trapezoid, trapezoid
    {StateD, false, false, false}, // 状態Ｄ: triangle
    {StateE, true, false, false},  // 状態Ｅ: trapezoid
};

// L is the span, a1 and a2 the load widths, W1 and W2 the floor loads. Both widths must stay
// within L/2, because every geometry is run under every state and a longer trapezoid rise is
// refused, which would stop the test at its ok() check.
struct Geometry {
    double L, a1, a2, W1, W2;
};
// A new row is multiplied by five states and four supports in the shaped test, and by five states,
// three spans and five supports in the uniform one.
const Geometry kGeometries[] = {
    {8, 4, 4, 10, 6},            // widths of half the span: a trapezoid becomes the triangle
    {6, 1, 2.5, 10, 7.5},
    {5.4, 1.35, 0.9, 12.3, 3.1},
    {3, 0, 1.5, 10, 10},         // a1 = 0 carries no load
    {7.2, 0.45, 3.6, 4.75, 21.0},
};

// The width a plays two parts: it sets the height w = W·a in both shapes, but only the trapezoid
// also uses it as the length of its rise. With W = 10, a = 4 and L = 8 the height is 40, and the
// triangle weighs 40·8/2 = 160.
numeric::Load ShapedLoad(bool present, bool trapezoid, double W, double a, double L) {
    if (!present) return numeric::None();
    const double w = W * a;  // intensity of a floor load W over the width a
    return trapezoid ? numeric::Trapezoid(w, a, L) : numeric::Triangle(w, L);
}

// Tolerance: a millionth of the beam's own scale (its total load times its span).
double Tol(double scale) { return 1e-6 * std::max(1.0, scale); }

// The numeric beam is solved three times per case, for load 1, load 2 and both together: the
// single solutions check the parts, the joint one checks the picked values.
TEST(BeamLongTermForces, EveryEndSupportAndLoadStateAgreesWithTheNumericBeam) {
    // Indexed by the support number: 0 holds neither end against rotation, 1 only the right end B,
    // 2 only the left end A, 3 both. The order must match the program's support values, which are
    // passed as the same plain number below.
    const bool fixedA[4] = {false, false, true, true};
    const bool fixedB[4] = {false, true, false, true};
    for (const Geometry& g : kGeometries) {
        for (const StateShapes& st : kStates) {
            for (int support = 0; support < 4; ++support) {
                SCOPED_TRACE("L=" + std::to_string(g.L) + " a1=" + std::to_string(g.a1) + " state " +
                             std::to_string(st.state) + " support " + std::to_string(support));
                // The closing 0 is the span L' of the uniform-load mode. The shaped mode, chosen
                // by the false, does not read it, so 0 is no fault here.
                const BeamLoading in{support, st.state, false, g.L, g.a1, g.a2, g.W1, g.W2, 0};
                const MemberForceResult r = ComputeMemberForces(in);
                // An ASSERT leaves the whole test, not just this turn of the loops, so the first
                // refused case hides the ones after it; the trace above tells which it was.
                ASSERT_TRUE(r.ok()) << r.fault.message();

                const numeric::Load q1 = ShapedLoad(true, st.load1Trapezoid, g.W1, g.a1, g.L);
                const numeric::Load q2 = ShapedLoad(st.load2Present, st.load2Trapezoid, g.W2, g.a2, g.L);
                // Holds q1 and q2 by reference, so it may be solved only while they live, that is
                // within this turn of the loop.
                const numeric::Load both = [&](double x) { return q1(x) + q2(x); };
                const numeric::Solution n1 = numeric::Solve(q1, g.L, fixedA[support], fixedB[support]);
                const numeric::Solution n2 = numeric::Solve(q2, g.L, fixedA[support], fixedB[support]);
                const numeric::Solution nb = numeric::Solve(both, g.L, fixedA[support], fixedB[support]);
                // Scales with the case: for L = 8, a1 = 4, W1 = 10 and one triangle the total is
                // 160, so the tolerance is 1e-6·160·8 = 0.00128.
                const double tol = Tol(nb.total * g.L);

                // The picked design values of the whole beam.
                EXPECT_NEAR(r.picked.MA, nb.MA, tol);
                EXPECT_NEAR(r.picked.MB, nb.MB, tol);
                EXPECT_NEAR(r.picked.QA, nb.QA, tol);
                EXPECT_NEAR(r.picked.QB, nb.QB, tol);
                // M0 is the sum of each load's own span moment (the Parts add them); the whole beam's
                // largest moment is the same where both loads peak together, and never more.
                EXPECT_NEAR(r.picked.M0, n1.M0 + n2.M0, tol);
                EXPECT_LE(nb.M0, r.picked.M0 + tol);

                // Each load's part values in the arrays of the end support.
                const MemberForceParts& p = r.parts;
                // The arrays from here on put the values of load 1 at index 0 and of load 2 at
                // index 1, so that one loop can check both loads by the same rules.
                const numeric::Solution* n[2] = {&n1, &n2};
                const bool trap[2] = {st.load1Trapezoid, st.load2Trapezoid && st.load2Present};
                const double fixedEndA[2] = {p.FixedEndMomentA1, p.FixedEndMomentA2};
                const double fixedEndB[2] = {p.FixedEndMomentB1, p.FixedEndMomentB2};
                const double proppedA[2] = {p.ProppedMomentA1, p.ProppedMomentA2};
                const double proppedB[2] = {p.ProppedMomentB1, p.ProppedMomentB2};
                const double zeroShear[2] = {p.ZeroShearPoint1, p.ZeroShearPoint2};
                const double span[2] = {p.SpanMoment1, p.SpanMoment2};
                const double qa[2] = {p.ShearA1, p.ShearA2};
                const double qb[2] = {p.ShearB1, p.ShearB2};
                for (int k = 0; k < 2; ++k) {
                    SCOPED_TRACE("load " + std::to_string(k + 1));
                    EXPECT_NEAR(span[k], n[k]->M0, tol);
                    EXPECT_NEAR(qa[k], n[k]->QA, tol);
                    EXPECT_NEAR(qb[k], n[k]->QB, tol);
                    // End moments go into different parts depending on the support: the FixedEnd
                    // ones are filled only with both ends fixed, the Propped ones only with one.
                    // Checking for 0 in the other cases catches a moment that lands in the wrong
                    // part and would otherwise be counted in its sum.
                    EXPECT_NEAR(fixedEndA[k], support == BothFixed ? n[k]->MA : 0, tol);
                    EXPECT_NEAR(fixedEndB[k], support == BothFixed ? n[k]->MB : 0, tol);
                    // With one end fixed only that end has a moment: A for FixedPinned, B for
                    // PinnedFixed. The pinned end's part must stay at 0.
                    EXPECT_NEAR(proppedA[k], support == FixedPinned ? n[k]->MA : 0, tol);
                    EXPECT_NEAR(proppedB[k], support == PinnedFixed ? n[k]->MB : 0, tol);
                    const bool oneEndFixed = support == PinnedFixed || support == FixedPinned;
                    // The zero-shear point is formed only for a trapezoid on a beam with one fixed
                    // end, and only if the load weighs something. A geometry with a1 = 0 gives
                    // load 1 no weight, so its point is expected to be 0 although the shape is a
                    // trapezoid.
                    if (oneEndFixed && trap[k] && n[k]->total > 0) {
                        // The program measures the point from the fixed end, the numeric beam from
                        // the left one. When the right end is fixed the distance therefore has to
                        // be turned round as L - xMax.
                        const double fromFixedEnd = support == PinnedFixed ? g.L - n[k]->xMax : n[k]->xMax;
                        // Looser than the tolerance for the forces, because a moment curve is flat
                        // at its top: its largest value is found much more sharply than the place
                        // where it occurs.
                        EXPECT_NEAR(zeroShear[k], fromFixedEnd, 1e-4 * g.L);
                    } else {
                        // Compared exactly, since a point that is not formed must be left at 0 and
                        // not merely come out small.
                        EXPECT_EQ(zeroShear[k], 0);
                    }
                }
                // Sums.
                EXPECT_DOUBLE_EQ(p.SpanMomentSum, p.SpanMoment1 + p.SpanMoment2);
                // These sums are compared with the program's own parts, not with the numeric beam,
                // so only the last rounding may differ and no scaled tolerance is needed.
                EXPECT_DOUBLE_EQ(p.ShearASum, p.ShearA1 + p.ShearA2);
                EXPECT_DOUBLE_EQ(p.ShearBSum, p.ShearB1 + p.ShearB2);
                EXPECT_DOUBLE_EQ(p.FixedEndMomentASum, p.FixedEndMomentA1 + p.FixedEndMomentA2);
                EXPECT_DOUBLE_EQ(p.FixedEndMomentBSum, p.FixedEndMomentB1 + p.FixedEndMomentB2);
                EXPECT_DOUBLE_EQ(p.ProppedMomentASum, p.ProppedMomentA1 + p.ProppedMomentA2);
                EXPECT_DOUBLE_EQ(p.ProppedMomentBSum, p.ProppedMomentB1 + p.ProppedMomentB2);
            }
        }
    }
}

// A trapezoid whose rise is half the span is the triangle of the same height; on a one-end-fixed beam
// its largest moment lies beyond the level part the trapezoid form assumes, and is still found.
TEST(BeamLongTermForces, TrapezoidOfHalfTheSpanIsTheTriangleOnOneFixedEnd) {
    // Both one-end-fixed supports are run because they mirror each other; the sums of both ends
    // used below give the same figure whichever side is fixed.
    for (int support : {PinnedFixed, FixedPinned}) {
        const MemberForceResult trapezoid = ComputeMemberForces({support, StateE, false, 8, 4, 0, 10, 0, 0});
        const MemberForceResult triangle = ComputeMemberForces({support, StateD, false, 8, 4, 0, 10, 0, 0});
        ASSERT_TRUE(trapezoid.ok() && triangle.ok());
        EXPECT_NEAR(trapezoid.picked.M0, triangle.picked.M0, 1e-9);
        // The pinned end adds 0, so the sum is the moment at the fixed end: 5·w·L²/64 with w =
        // 10·4 = 40 and L = 8 gives 200.
        EXPECT_NEAR(trapezoid.picked.MA + trapezoid.picked.MB, 200, 1e-9);
        // The two shears must carry the whole load, 40·8/2 = 160, whichever end is fixed.
        EXPECT_NEAR(trapezoid.picked.QA + trapezoid.picked.QB, 160, 1e-9);
        // The triangle's point of zero shear: √11/8·L from the pinned end.
        EXPECT_NEAR(trapezoid.parts.ZeroShearPoint1, 8 - std::sqrt(11.0), 1e-9);
        // Index 2 is M0 in the order MA, MB, M0, QA, QB. The pinned end's shear is 55 and the load
        // rises by 10 per metre, so the shear is zero at √11 m and the moment there is 55·√11 -
        // 10·(√11)³/6 = 121.61.
        EXPECT_EQ(MemberForceCaptions({support, StateE, false, 8, 4, 0, 10, 0, 0}, trapezoid.picked)[2], "121.61");
    }
}

// Load 2 under 状態Ｄ and 状態Ｅ is absent, whatever W2 and a2 hold.
TEST(BeamLongTermForces, LoadTwoIsAbsentUnderStatesDAndE) {
    for (int state : {StateD, StateE}) {
        for (int support = 0; support < 4; ++support) {
            // The pair differs only in a2 and W2, 2 and 99 against 0 and 0, so any difference in
            // the results could come only from load 2.
            const MemberForceResult with =
                ComputeMemberForces({support, state, false, 6, 1, 2, 10, 99, 0});
            const MemberForceResult without =
                ComputeMemberForces({support, state, false, 6, 1, 0, 10, 0, 0});
            ASSERT_TRUE(with.ok());
            EXPECT_EQ(with.parts.SpanMoment2, 0);
            EXPECT_EQ(with.parts.ShearA2, 0);
            EXPECT_EQ(with.parts.ShearB2, 0);
            EXPECT_EQ(with.parts.FixedEndMomentA2, 0);
            EXPECT_EQ(with.parts.ProppedMomentB2, 0);
            // Exact equality is meant: an absent load must not enter the sums at all, not even as
            // a rounding difference.
            EXPECT_EQ(with.picked.MA, without.picked.MA);
            EXPECT_EQ(with.picked.M0, without.picked.M0);
            EXPECT_EQ(with.picked.QB, without.picked.QB);
        }
    }
}

// The uniform-load mode: each load's total spread evenly over L, then the end moments of a fixed-ended
// beam of span L' and the span moment of a pinned one, whatever the end support.
TEST(BeamLongTermForces, UniformLoadModeAgreesWithTheNumericBeam) {
    // The span L' is independent of L: L only turns the load's weight into an even intensity, and
    // L' alone is the span of the beam that is then calculated.
    const double spans[] = {5, 7.5, 3.2};
    // A uniform load's forces grow with its intensity: one numeric beam of 1 kN/m per span and model.
    std::vector<numeric::Solution> fixedUnit, pinnedUnit;
    for (double Lp : spans) {
        // Two models are needed because this mode takes its end moments and shears from a beam
        // with both ends fixed but its span moment from a pinned one.
        fixedUnit.push_back(numeric::Solve(numeric::Uniform(1), Lp, true, true));
        pinnedUnit.push_back(numeric::Solve(numeric::Uniform(1), Lp, false, false));
    }
    // Takes the solution by value, so the unit beam stays as it was for the next case. Only the
    // forces are multiplied; the total remains that of 1 kN/m and must not be read from a scaled
    // copy.
    auto scaled = [](numeric::Solution s, double w) {
        s.MA *= w, s.MB *= w, s.M0 *= w, s.QA *= w, s.QB *= w;
        return s;
    };
    for (const Geometry& g : kGeometries) {
        for (const StateShapes& st : kStates) {
            const numeric::Load q1 = ShapedLoad(true, st.load1Trapezoid, g.W1, g.a1, g.L);
            const numeric::Load q2 = ShapedLoad(st.load2Present, st.load2Trapezoid, g.W2, g.a2, g.L);
            // The equivalent uniform load: the load's whole weight spread over L.
            const double w1 = numeric::Solve(q1, g.L, false, false).total / g.L;
            // The total does not depend on the supports, so a pinned beam is enough to weigh the
            // load. An absent load 2 weighs 0, which makes w2 and everything scaled by it 0.
            const double w2 = numeric::Solve(q2, g.L, false, false).total / g.L;
            for (size_t k = 0; k < std::size(spans); ++k) {
                const double Lp = spans[k];
                const numeric::Solution f1 = scaled(fixedUnit[k], w1), f2 = scaled(fixedUnit[k], w2);
                const numeric::Solution s1 = scaled(pinnedUnit[k], w1), s2 = scaled(pinnedUnit[k], w2);
                // The same measure as for the shaped loads: (w1 + w2)·L' is the total load on the
                // beam, and the second L' makes it a moment.
                const double tol = Tol((w1 + w2) * Lp * Lp);
                // Includes -1, no support chosen: this mode does not depend on the end support, so
                // it must neither refuse that value nor change its result for the others.
                for (int support : {-1, 0, 1, 2, 3}) {
                    SCOPED_TRACE("L=" + std::to_string(g.L) + " state " + std::to_string(st.state) +
                                 " L'=" + std::to_string(Lp) + " support " + std::to_string(support));
                    const MemberForceResult r =
                        ComputeMemberForces({support, st.state, true, g.L, g.a1, g.a2, g.W1, g.W2, Lp});
                    ASSERT_TRUE(r.ok()) << r.fault.message();
                    EXPECT_NEAR(r.parts.FixedEndMomentA1, f1.MA, tol);
                    EXPECT_NEAR(r.parts.FixedEndMomentB1, f1.MB, tol);
                    EXPECT_NEAR(r.parts.FixedEndMomentA2, f2.MA, tol);
                    EXPECT_NEAR(r.parts.FixedEndMomentB2, f2.MB, tol);
                    EXPECT_NEAR(r.parts.SpanMoment1, s1.M0, tol);
                    EXPECT_NEAR(r.parts.SpanMoment2, s2.M0, tol);
                    // Both models share the load evenly between the ends, w·L'/2 each, so the
                    // shears of the fixed beam would equal those of the pinned one.
                    EXPECT_NEAR(r.parts.ShearA1, f1.QA, tol);
                    EXPECT_NEAR(r.parts.ShearB2, f2.QB, tol);
                    EXPECT_NEAR(r.picked.MA, f1.MA + f2.MA, tol);
                    EXPECT_NEAR(r.picked.MB, f1.MB + f2.MB, tol);
                    EXPECT_NEAR(r.picked.M0, s1.M0 + s2.M0, tol);
                    EXPECT_NEAR(r.picked.QA, f1.QA + f2.QA, tol);
                    EXPECT_NEAR(r.picked.QB, f1.QB + f2.QB, tol);
                    // The one-end-fixed arrays belong to the shaped loads only.
                    EXPECT_EQ(r.parts.ProppedMomentASum, 0);
                    EXPECT_EQ(r.parts.ProppedMomentBSum, 0);
                    EXPECT_EQ(r.parts.ZeroShearPoint1, 0);
                }
            }
        }
    }
}

// The worked values of the long-term forces, as the member-force window shows them.
TEST(BeamLongTermForces, WorkedValuesToTheShownDigit) {
    // Hand-worked rows, compared as text. For 6 m under 状態Ｅ with a1 = 1 and W1 = 10 the trapezoid
    // is 10 high and weighs 10·(6 - 1) = 50, so each pinned end carries 25.00. In the uniform mode
    // the same 50 becomes 50/6 = 8.3333 over L' = 5: end moments 8.3333·25/12 = 17.36, shears
    // 8.3333·5/2 = 20.83.
    const struct {
        const char* what;
        BeamLoading in;
        // A moment at a pinned end is shown as a bare "0", not "0.00", so the strings must match
        // the caption exactly. The uniform rows show end moments even when the support is pinned.
        std::array<const char*, 5> shown;  // MA, MB, M0, QA, QB
        double x;                          // zero-shear point of load 1, 0 when not formed
    } cases[] = {
        {"8 m, 状態Ｄ, both pinned", {BothPinned, StateD, false, 8, 4, 0, 10, 0, 0}, {"0", "0", "213.33", "80.00", "80.00"}, 0},
        {"8 m, 状態Ｄ, both fixed", {BothFixed, StateD, false, 8, 4, 0, 10, 0, 0}, {"133.33", "133.33", "80.00", "80.00", "80.00"}, 0},
        {"8 m, 状態Ｄ, left pinned", {PinnedFixed, StateD, false, 8, 4, 0, 10, 0, 0}, {"0", "200.00", "121.61", "55.00", "105.00"}, 0},
        {"8 m, 状態Ｄ, left fixed", {FixedPinned, StateD, false, 8, 4, 0, 10, 0, 0}, {"200.00", "0", "121.61", "105.00", "55.00"}, 0},
        {"6 m, 状態Ｅ, both pinned", {BothPinned, StateE, false, 6, 1, 0, 10, 0, 0}, {"0", "0", "43.33", "25.00", "25.00"}, 0},
        {"6 m, 状態Ｅ, both fixed", {BothFixed, StateE, false, 6, 1, 0, 10, 0, 0}, {"28.47", "28.47", "14.86", "25.00", "25.00"}, 0},
        {"6 m, 状態Ｅ, left pinned", {PinnedFixed, StateE, false, 6, 1, 0, 10, 0, 0}, {"0", "42.71", "24.51", "17.88", "32.12"}, 3.7118},
        {"uniform, L' 5", {BothPinned, StateE, true, 6, 1, 0, 10, 0, 5}, {"17.36", "17.36", "26.04", "20.83", "20.83"}, 0},
        {"uniform, L' 5, other support", {FixedPinned, StateE, true, 6, 1, 0, 10, 0, 5}, {"17.36", "17.36", "26.04", "20.83", "20.83"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MemberForceResult r = ComputeMemberForces(c.in);
        ASSERT_TRUE(r.ok());
        const std::array<std::string, 5> shown = MemberForceCaptions(c.in, r.picked);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[i], c.shown[i]) << i;
        if (c.x != 0) {
            // Half a unit of the last digit written in the table, so 3.7118 is checked to every
            // place it gives.
            EXPECT_NEAR(r.parts.ZeroShearPoint1, c.x, 5e-5);
        }
    }
    // The equivalent uniform load of the uniform example: 8.3333 kN/m gives M0 = w·25/8.
    const MemberForceResult u = ComputeMemberForces({0, StateE, true, 6, 1, 0, 10, 0, 5});
    // Turns the span moment back into the intensity behind it: the load of 50 spread over 6 m, not
    // over the L' of 5 m, which would give 10.
    EXPECT_NEAR(u.picked.M0 / (25.0 / 8), 8.3333, 5e-5);
}

// The horizontal block is the same calculation with wh1, wh2 in place of W1, W2: with equal loads it
// shows exactly what the long-term row shows, in both modes, for every support and state.
TEST(BeamHorizontalForces, EqualUnitLoadsGiveTheLongTermRow) {
    // Loads are set in equal pairs, W1 with wh1 and W2 with wh2, and both widths stay under L/2 =
    // 3.15, so no state is refused for a trapezoid that is too long.
    BeamInputs in;
    in.L = 6.3;
    in.a1 = 1.2;
    in.a2 = 2.1;
    in.W1 = in.wh1 = 8.5;
    in.W2 = in.wh2 = 3.25;
    in.Lp = 5.1;
    // Set so that the inputs describe a horizontal block worked out from wh1 and wh2, and not one
    // whose forces are typed in.
    in.unitLoads = true;
    for (bool uniform : {false, true})
        for (int state = 0; state < 5; ++state)
            for (int support = 0; support < 4; ++support) {
                in.support = support;
                in.loadState = state;
                in.uniformMode = uniform;
                // The load source goes with the loads: it decides which boxes a fault names and
                // whether a negative load is accepted, so the two calls must not swap theirs.
                const MemberForceResult l = ComputeMemberForces(in.floorLoads(), LoadSource::FloorLoads);
                const MemberForceResult h =
                    ComputeMemberForces(in.horizontalLoads(), LoadSource::HorizontalUnitLoads);
                ASSERT_TRUE(l.ok() && h.ok());
                EXPECT_EQ(MemberForceCaptions(in.floorLoads(), l.picked),
                          MemberForceCaptions(in.horizontalLoads(), h.picked));
            }
}

// A horizontal unit load keeps its sign (earthquake or wind from the other side); a floor load cannot be
// negative.
TEST(BeamHorizontalForces, UnitLoadsKeepTheirSign) {
    // Two triangles of heights 4·3 = 12 and 2·3 = 6 pointing the other way: together MA is
    // -5·18·36/96 = -33.75 and QB is -18·6/4 = -27.
    const BeamLoading in{BothFixed, StateA, false, 6, 3, 3, -4, -2, 0};
    const MemberForceResult h = ComputeMemberForces(in, LoadSource::HorizontalUnitLoads);
    ASSERT_TRUE(h.ok());
    const MemberForceResult mirrored = ComputeMemberForces({BothFixed, StateA, false, 6, 3, 3, 4, 2, 0});
    EXPECT_DOUBLE_EQ(h.picked.MA, -mirrored.picked.MA);
    EXPECT_DOUBLE_EQ(h.picked.QB, -mirrored.picked.QB);
    // The very same loading is refused once it is declared a floor load; the sign rule hangs on
    // the source alone.
    EXPECT_EQ(ComputeMemberForces(in, LoadSource::FloorLoads).fault.problem, BeamProblem::Negative);
}

TEST(BeamShortTermForces, SumsWithSignAndShowsTwoDecimals) {
    // Distinct values in the order MA, MB, M0, QA, QB, so that a swapped pair would show. The
    // empty second operand stands for no horizontal forces.
    const MemberForces longTerm{12.5, 10, 7.25, 3, 4};
    EXPECT_EQ(ShortTermCaptions(ShortTermForces(longTerm, {})),
              (std::array<std::string, 5>{"12.50", "10.00", "7.25", "3.00", "4.00"}));
    // A horizontal force may outweigh the long-term one: 10 - 15 must show as -5.00, with its sign
    // kept.
    const MemberForces s = ShortTermForces({10, 0, 0, 0, 0}, {-15, 1.23, 0, 0, 0});
    EXPECT_EQ(ShortTermCaptions(s)[0], "-5.00");
    EXPECT_EQ(ShortTermCaptions(s)[1], "1.23");
    // A computed 1.2345 shows as 1.23, and the box read back enters the short-term sum as 1.23.
    const std::string shown = MemberForceCaptions({BothFixed, 0, false, 1, 0, 0, 0, 0, 0}, {1.2345, 0, 0, 0, 0})[0];
    EXPECT_EQ(shown, "1.23");
    EXPECT_EQ(ShortTermCaptions(ShortTermForces({1, 0, 0, 0, 0}, {Val(shown), 0, 0, 0, 0}))[0], "2.23");
    // The caption alone cannot tell the two apart, since 1 + 1.2345 would also show as 2.23. The
    // number itself proves that the rounded 1.23 was added.
    EXPECT_DOUBLE_EQ(ShortTermForces({1, 0, 0, 0, 0}, {Val(shown), 0, 0, 0, 0}).MA, 1 + 1.23);
}

// One refused loading. The source matters because the same slot of the loading is W1 or wh1
// depending on it, and so is the box that the fault must name.
struct FaultCase {
    const char* what;
    BeamLoading in;
    LoadSource source;
    BeamProblem problem;
    BeamInput input;
    const char* message;
};

TEST(BeamForceFaults, EachRefusalNamesItsBox) {
    const LoadSource F = LoadSource::FloorLoads, H = LoadSource::HorizontalUnitLoads;
    // The loading's values stand in the order support, load state, uniform mode, L, a1, a2, load
    // 1, load 2, L'. In the row with two loads each one gives MA = 5·115.2·10^8/96 = 6·10^8,
    // within the limit of 10^9, while their sum of 1.2·10^9 is not.
    const FaultCase cases[] = {
        {"no support", {-1, StateA, false, 6, 3, 3, 10, 10, 0}, F, BeamProblem::NoChoice, BeamInput::Support, "端部支持方法を選択してください。"},
        {"no load state", {0, 5, false, 6, 3, 3, 10, 10, 0}, F, BeamProblem::NoChoice, BeamInput::LoadState, "荷重の状態を選択してください。"},
        {"zero span", {0, StateA, false, 0, 3, 3, 10, 10, 0}, F, BeamProblem::Zero, BeamInput::Length, "梁の長さＬに0以外の値を入力してください。"},
        {"negative span", {3, StateA, false, -6, 3, 3, 10, 10, 0}, F, BeamProblem::Negative, BeamInput::Length, "梁の長さＬに負の値は入力できません。"},
        {"huge span", {3, StateA, false, 2e9, 3, 3, 10, 10, 0}, F, BeamProblem::TooLarge, BeamInput::Length, "梁の長さＬの値が大きすぎます。"},
        {"negative a1", {1, StateC, false, 6, -1, 1, 10, 10, 0}, F, BeamProblem::Negative, BeamInput::LoadWidth1, "寸法a1に負の値は入力できません。"},
        {"negative a2", {1, StateC, false, 6, 1, -1, 10, 10, 0}, F, BeamProblem::Negative, BeamInput::LoadWidth2, "寸法a2に負の値は入力できません。"},
        {"negative W1", {2, StateE, false, 6, 1, 0, -10, 0, 0}, F, BeamProblem::Negative, BeamInput::FloorLoad1, "荷重W1に負の値は入力できません。"},
        {"negative W2", {2, StateB, false, 6, 3, 1, 10, -1, 0}, F, BeamProblem::Negative, BeamInput::FloorLoad2, "荷重W2に負の値は入力できません。"},
        {"huge wh2", {2, StateB, false, 6, 3, 1, 10, -2e9, 0}, H, BeamProblem::TooLarge, BeamInput::HorizontalUnitLoad2, "水平荷重wh2の値が大きすぎます。"},
        {"trapezoid a1 over L/2", {0, StateE, false, 6, 3.01, 0, 10, 0, 0}, F, BeamProblem::LongerThanHalfSpan, BeamInput::LoadWidth1, "a1はL/2以下としてください。"},
        {"trapezoid a2 over L/2", {3, StateB, false, 6, 3, 3.5, 10, 10, 0}, F, BeamProblem::LongerThanHalfSpan, BeamInput::LoadWidth2, "a2はL/2以下としてください。"},
        {"uniform trapezoid over L/2", {3, StateC, true, 6, 4, 1, 10, 10, 5}, F, BeamProblem::LongerThanHalfSpan, BeamInput::LoadWidth1, "a1はL/2以下としてください。"},
        {"uniform zero L'", {3, StateA, true, 6, 3, 3, 10, 10, 0}, F, BeamProblem::Zero, BeamInput::ColumnSpan, "計算に用いる長さL'に0以外の値を入力してください。"},
        {"uniform negative L'", {3, StateA, true, 6, 3, 3, 10, 10, -5}, F, BeamProblem::Negative, BeamInput::ColumnSpan, "計算に用いる長さL'に負の値は入力できません。"},
        // Lengths that would print as 0.000 m are refused as 0 is: the span as a span, never as a1 over L/2.
        {"span of 1e-300 under a trapezoid", {0, StateE, false, 1e-300, 1, 0, 10, 0, 0}, F, BeamProblem::Zero, BeamInput::Length, "梁の長さＬに0以外の値を入力してください。"},
        {"span printing as 0.000", {3, StateA, false, 0.0004, 0, 0, 10, 10, 0}, F, BeamProblem::Zero, BeamInput::Length, "梁の長さＬに0以外の値を入力してください。"},
        {"uniform L' of 1e-300", {3, StateA, true, 6, 3, 3, 10, 10, 1e-300}, F, BeamProblem::Zero, BeamInput::ColumnSpan, "計算に用いる長さL'に0以外の値を入力してください。"},
        // A runaway force names the input that drives it, never one holding a sound value beside it.
        {"runaway moment", {3, StateD, false, 1e5, 5e4, 0, 1e6, 0, 0}, F, BeamProblem::TooLarge, BeamInput::FloorLoad1, "荷重W1の値が大きすぎます。"},
        {"runaway load 2", {0, StateA, false, 1e4, 1, 5e3, 1, 1e8, 0}, F, BeamProblem::TooLarge, BeamInput::FloorLoad2, "荷重W2の値が大きすぎます。"},
        {"runaway span", {3, StateD, false, 1e9, 2, 0, 10, 0, 0}, F, BeamProblem::TooLarge, BeamInput::Length, "梁の長さＬの値が大きすぎます。"},
        {"runaway span, unit loads", {0, StateE, false, 1e9, 2, 0, -3, 0, 0}, H, BeamProblem::TooLarge, BeamInput::Length, "梁の長さＬの値が大きすぎます。"},
        {"runaway L', the span only spreading the load", {3, StateD, true, 6, 3, 0, 10, 0, 1e9}, F, BeamProblem::TooLarge, BeamInput::ColumnSpan, "計算に用いる長さL'の値が大きすぎます。"},
        // Each load within 10^9 (MA 6e8 each), not their sum.
        {"two loads together", {3, StateA, false, 1e4, 1, 1, 115.2, 115.2, 0}, F, BeamProblem::TooLarge, BeamInput::Length, "梁の長さＬの値が大きすぎます。"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MemberForceResult r = ComputeMemberForces(c.in, c.source);
        EXPECT_EQ(r.fault.problem, c.problem);
        EXPECT_EQ(r.fault.input, c.input);
        // The wording is compared in full, so a change to a message or to a box's name in it has
        // to be made here too.
        EXPECT_EQ(r.fault.message(), c.message);
    }
}

TEST(BeamForceFaults, WhatPassesIsNoFault) {
    // The counterpart of the table above: values just on the allowed side of a limit, such as a
    // span of 0.0005 that still prints as 0.001, and bad values in inputs that the chosen state or
    // mode does not read.
    const struct {
        const char* what;
        BeamLoading in;
    } cases[] = {
        {"a triangle wider than L/2 is a load width, not a rise", {0, StateD, false, 6, 4, 0, 10, 0, 0}},
        {"a trapezoid of exactly L/2 (decimal)", {1, StateE, false, 0.3, 0.15, 0, 10, 0, 0}},
        {"a width of 0 carries nothing", {2, StateC, false, 6, 0, 0, 10, 10, 0}},
        {"a span that prints as 0.001 m", {0, StateD, false, 0.0005, 0, 0, 10, 0, 0}},
        {"a zero load on a one-end-fixed trapezoid", {1, StateC, false, 6, 1, 1, 0, 0, 0}},
        {"L' is not read in the shaped mode", {3, StateA, false, 6, 3, 3, 10, 10, -5}},
        {"no support is needed in the uniform mode", {-1, StateA, true, 6, 3, 3, 10, 10, 5}},
        {"W2 is not read under 状態Ｄ", {0, StateD, false, 6, 3, -1, 10, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MemberForceResult r = ComputeMemberForces(c.in);
        EXPECT_TRUE(r.ok()) << r.fault.message();
        // Being accepted is not enough: a load or width of 0 must not leave a NaN or an infinity
        // behind, which ok() alone would not show.
        for (double v : {r.picked.MA, r.picked.MB, r.picked.M0, r.picked.QA, r.picked.QB, r.parts.ZeroShearPoint1})
            EXPECT_TRUE(std::isfinite(v));
    }
}

// Rows with two bad values fix the order of the checks: support, then depth, width, span, a1 and
// a2. Only the first fault is reported, so moving a check changes which box the user is sent to.
TEST(BeamForceFaults, InputWindowChecksInTheOrderOfItsChain) {
    BeamInputs ok;
    ok.support = BothFixed;
    ok.loadState = StateB;
    ok.B = 30;
    ok.D = 60;
    ok.L = 6;
    ok.a1 = 3;
    ok.a2 = 1.5;
    ok.W1 = 10;
    ok.W2 = 8;
    // Without this a fault in the starting values could be taken for the one a case provokes.
    ASSERT_TRUE(CheckBeamInputs(ok).ok());
    // Each row changes as little as it can from the sound inputs. In the short-term row MA is
    // 5·W1·a1·L²/96 = 45·W1 for a1 = 6 and L = 12, so W1 = 7.5e8/45 gives each block 7.5·10^8 and
    // their sum 1.5·10^9. That excess is reported as NoResult rather than TooLarge.
    const struct {
        const char* what;
        void (*change)(BeamInputs&);
        BeamProblem problem;
        BeamInput input;
    } cases[] = {
        {"zero depth", [](BeamInputs& i) { i.D = 0; }, BeamProblem::Zero, BeamInput::Depth},
        {"depth before width", [](BeamInputs& i) { i.D = -1; i.B = -1; }, BeamProblem::Negative, BeamInput::Depth},
        {"zero width", [](BeamInputs& i) { i.B = 0; }, BeamProblem::Zero, BeamInput::Width},
        {"huge width", [](BeamInputs& i) { i.B = 1.5e9; }, BeamProblem::TooLarge, BeamInput::Width},
        {"width before span", [](BeamInputs& i) { i.B = -2; i.L = 0; }, BeamProblem::Negative, BeamInput::Width},
        {"zero span", [](BeamInputs& i) { i.L = 0; }, BeamProblem::Zero, BeamInput::Length},
        // Values that would print as 0 (the section to 0.1 cm, the lengths to 0.001 m) are refused as 0 is.
        {"depth of 1e-300", [](BeamInputs& i) { i.D = 1e-300; }, BeamProblem::Zero, BeamInput::Depth},
        {"width of 1e-300", [](BeamInputs& i) { i.B = 1e-300; }, BeamProblem::Zero, BeamInput::Width},
        {"width printing as 0.0", [](BeamInputs& i) { i.B = 0.04; }, BeamProblem::Zero, BeamInput::Width},
        {"span of 1e-300, not a1 over L/2", [](BeamInputs& i) { i.L = 1e-300; }, BeamProblem::Zero, BeamInput::Length},
        {"L' of 1e-300", [](BeamInputs& i) { i.uniformMode = true; i.Lp = 1e-300; }, BeamProblem::Zero, BeamInput::ColumnSpan},
        {"negative a1 before a2 over L/2", [](BeamInputs& i) { i.a1 = -1; i.a2 = 5; }, BeamProblem::Negative, BeamInput::LoadWidth1},
        {"a2 over L/2", [](BeamInputs& i) { i.a2 = 3.2; }, BeamProblem::LongerThanHalfSpan, BeamInput::LoadWidth2},
        {"wh1 read with unit loads", [](BeamInputs& i) { i.unitLoads = true; i.wh1 = 2e9; }, BeamProblem::TooLarge, BeamInput::HorizontalUnitLoad1},
        {"L' read in the uniform mode", [](BeamInputs& i) { i.uniformMode = true; }, BeamProblem::Zero, BeamInput::ColumnSpan},
        {"horizontal runaway", [](BeamInputs& i) { i.unitLoads = true; i.L = 100; i.a1 = 50; i.a2 = 1; i.wh1 = 1e9; }, BeamProblem::TooLarge, BeamInput::HorizontalUnitLoad1},
        {"no support", [](BeamInputs& i) { i.support = -1; i.D = 0; }, BeamProblem::NoChoice, BeamInput::Support},
        // Each block stays within 10^9 (MA 7.5e8 each); their short-term sum does not.
        {"short-term sum runaway", [](BeamInputs& i) { i.loadState = StateD; i.L = 12; i.a1 = 6; i.W1 = 7.5e8 / 45; i.unitLoads = true; i.wh1 = i.W1; }, BeamProblem::NoResult, BeamInput::HorizontalUnitLoad1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for every case, so no change carries over into the next one.
        BeamInputs in = ok;
        c.change(in);
        const BeamFault f = CheckBeamInputs(in);
        EXPECT_EQ(f.problem, c.problem);
        EXPECT_EQ(f.input, c.input);
    }
    // Boxes the state or mode does not use are not read.
    BeamInputs d = ok;
    // With 状態Ｄ there is no load 2, which leaves a2 and W2 unread; wh1 is unread without unit loads
    // and L' outside the uniform mode. Each value set here would be refused if it were read.
    d.loadState = StateD;
    d.a2 = -1;
    d.W2 = -1;
    d.wh1 = -3e9;
    d.Lp = -1;
    EXPECT_TRUE(CheckBeamInputs(d).ok());
}

TEST(BeamForceFaults, TypedHorizontalForcesAndTheirSums) {
    const MemberForces longTerm{100, 50, 20, 30, 40};
    // The limit itself is allowed: for M0 the sum 20 + (10^9 - 20) is exactly 10^9. Negative
    // values pass as well, QA coming to -10^9 + 60.
    EXPECT_TRUE(CheckHorizontalForces(longTerm, {-300, 0, 1e9 - 20, -1e9 + 30, 0}).ok());
    const struct {
        // Shows both ways to fail: a typed value beyond the limit in either direction, and one
        // within it whose sum is not, as 40 + (10^9 - 39) = 10^9 + 1 for QB.
        MemberForces horizontal;
        BeamInput input;
    } cases[] = {
        {{2e9, 0, 0, 0, 0}, BeamInput::HorizMA},
        {{0, -2e9, 0, 0, 0}, BeamInput::HorizMB},
        {{0, 0, 0, 1e9, 0}, BeamInput::HorizQA},  // 30 + 1e9 runs away
        {{0, 0, 0, 0, 1e9 - 39}, BeamInput::HorizQB},
    };
    for (const auto& c : cases) {
        const BeamFault f = CheckHorizontalForces(longTerm, c.horizontal);
        EXPECT_EQ(f.problem, BeamProblem::TooLarge);
        // Even when only the sum is too large the fault names the horizontal box, the one whose
        // value was typed in this check.
        EXPECT_EQ(f.input, c.input);
    }
    EXPECT_EQ(CheckHorizontalForces(longTerm, {0, 2e9, 0, 0, 0}).message(), "水平のMBの値が大きすぎます。");
}

}  // namespace
}  // namespace mv::beam
