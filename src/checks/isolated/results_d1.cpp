/*
 * Copies one footing's finished contact-pressure or slab calculation out of its nested result into
 * the flat per-slot arrays, where the element number picks the same index in each array. Nothing
 * is computed or converted here, so values keep the units of the calculation. Each store function
 * sets its own computable flag first and copies numbers only behind it, so one calculation can
 * fail while the other's values stand for the same element.
 */
#include "checks/isolated/results_d1.h"

namespace mv {

namespace {
// The arrays hold seven entries, so 0 would fit but is kept out as unused. Callers test before
// casting to size_t, since a negative number would turn into a huge index.
bool IsSlotElement(int element) { return element >= 1 && element <= 6; }
}  // namespace

void StoreContactPressure(Results_d1& o, int element, const footing::ContactPressureResult& r) {
    if (!IsSlotElement(element)) return;
    const auto k = static_cast<std::size_t>(element);
    o.PressureComputable_d1[k] = r.ok();
    if (!r.ok()) return;
    o.TotalAxialLong_d1[k] = r.totalAxialLong;
    o.TotalAxialShort_d1[k] = r.totalAxialShort;
    o.FootingArea_d1[k] = r.area;
    o.ColumnCentreX_d1[k] = r.centreX;
    o.ColumnCentreY_d1[k] = r.centreY;
    auto put = [k](const footing::EccentricPressure& p, FootingSlotArray& e, FootingSlotArray& a, FootingSlotArray& s) {
        e[k] = p.e;
        a[k] = p.alpha;
        s[k] = p.sigma;
    };
    put(r.xLong, o.EccentricityXLong_d1, o.AlphaXLong_d1, o.ContactPressureXLong_d1);
    put(r.yLong, o.EccentricityYLong_d1, o.AlphaYLong_d1, o.ContactPressureYLong_d1);
    // The flag is already true here, yet e, α and σ of the short term may still be those of an
    // earlier calculation in this element; the flag alone does not vouch for them.
    if (!r.shortTerm) return;
    put(r.xShort, o.EccentricityXShort_d1, o.AlphaXShort_d1, o.ContactPressureXShort_d1);
    put(r.yShort, o.EccentricityYShort_d1, o.AlphaYShort_d1, o.ContactPressureYShort_d1);
}

void StoreFootingSlab(Results_d1& o, StressTables& fs, int element, const footing::FootingSlabResult& r) {
    if (!IsSlotElement(element)) return;
    const auto k = static_cast<std::size_t>(element);
    o.SlabComputable_d1[k] = r.ok();
    if (!r.ok()) return;
    fs.ConcreteShearAllowLong[k] = r.fsLong;
    fs.ConcreteShearAllowShort[k] = r.fsShort;

    // Ten references of one type, filled by position: the compiler cannot notice two swapped
    // arrays, so each list below must keep exactly this order.
    struct TermArrays {
        FootingSlotArray &e, &alpha, &xn, &qf, &tauF, &qp, &tauP, &mf, &at, &n;
    };
    // N', the cantilever case and the two stress verdicts are not copied; whoever needs a verdict
    // from the slot has to compare τF and τP with the stored fs.
    auto putTerm = [k](const footing::SlabTermResult& t, const TermArrays& a) {
        a.e[k] = t.ePrime;
        a.alpha[k] = t.alphaPrime;
        a.xn[k] = t.Xn;
        a.qf[k] = t.QF;
        a.tauF[k] = t.tauF;
        a.qp[k] = t.QP;
        a.tauP[k] = t.tauP;
        a.mf[k] = t.MF;
        a.at[k] = t.at;
        a.n[k] = t.n;
    };
    const TermArrays xLong{o.EccentricityPrimeXLong_d1, o.AlphaPrimeXLong_d1, o.CompressionLengthXLong_d1,
                           o.FaceShearXLong_d1, o.FaceShearStressXLong_d1, o.PunchingShearXLong_d1,
                           o.PunchingShearStressXLong_d1, o.FaceMomentXLong_d1, o.RequiredSteelAreaXLong_d1,
                           o.RequiredBarCountXLong_d1};
    const TermArrays xShort{o.EccentricityPrimeXShort_d1, o.AlphaPrimeXShort_d1, o.CompressionLengthXShort_d1,
                            o.FaceShearXShort_d1, o.FaceShearStressXShort_d1, o.PunchingShearXShort_d1,
                            o.PunchingShearStressXShort_d1, o.FaceMomentXShort_d1, o.RequiredSteelAreaXShort_d1,
                            o.RequiredBarCountXShort_d1};
    const TermArrays yLong{o.EccentricityPrimeYLong_d1, o.AlphaPrimeYLong_d1, o.CompressionLengthYLong_d1,
                           o.FaceShearYLong_d1, o.FaceShearStressYLong_d1, o.PunchingShearYLong_d1,
                           o.PunchingShearStressYLong_d1, o.FaceMomentYLong_d1, o.RequiredSteelAreaYLong_d1,
                           o.RequiredBarCountYLong_d1};
    const TermArrays yShort{o.EccentricityPrimeYShort_d1, o.AlphaPrimeYShort_d1, o.CompressionLengthYShort_d1,
                            o.FaceShearYShort_d1, o.FaceShearStressYShort_d1, o.PunchingShearYShort_d1,
                            o.PunchingShearStressYShort_d1, o.FaceMomentYShort_d1, o.RequiredSteelAreaYShort_d1,
                            o.RequiredBarCountYShort_d1};

    // These depend on the direction only, so they are stored once, ahead of the short-term exit.
    o.EffectiveDepthX_d1[k] = r.x.d;
    o.LeverArmX_d1[k] = r.x.j;
    o.PunchingPerimeterX_d1[k] = r.x.bo;
    o.PunchingAreaX_d1[k] = r.x.Ao;
    o.EffectiveDepthY_d1[k] = r.y.d;
    o.LeverArmY_d1[k] = r.y.j;
    o.PunchingPerimeterY_d1[k] = r.y.bo;
    o.PunchingAreaY_d1[k] = r.y.Ao;
    putTerm(r.x.longTerm, xLong);
    putTerm(r.y.longTerm, yLong);
    if (!r.shortTerm) return;
    putTerm(r.x.shortTerm, xShort);
    putTerm(r.y.shortTerm, yShort);
}

}  // namespace mv
