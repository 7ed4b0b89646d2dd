// The isolated footing record: its row of 57 values, the data-file line it makes, and the calculation
// inputs and per-slot results of a stored footing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/isolated/footing_record.h"
#include "checks/isolated/results_d1.h"
#include "isolated_test_support.h"
#include "platform/datafile.h"

using namespace mv;
using mv::test::ExpectShown;

namespace {

IsolatedFootingRecord Stored() {
    IsolatedFootingRecord r;
    r.SectionNumber = "3-1";
    r.FootingMark = "F1,A";
    r.ShortTermOn = true;
    r.ShortTermOff = false;
    r.FootingLengthX = 250;
    r.FootingLengthY = 200;
    r.ColumnWidthX = 50;
    r.ColumnWidthY = 40;
    r.ColumnOffsetX = 100;
    r.ColumnOffsetY = 80;
    r.FootingDepth = 50;
    r.ColumnAxialLong = "120.5";
    r.ColumnAxialShort = 300;
    r.FloorLoadWorking = "DL+LL 4.5×20";
    r.FloorLoad = 90;
    r.FootingWeightWorking = "2.5×2.0×0.5×24";
    r.FootingWeight = 60;
    r.MomentXLong = 50;
    r.MomentXShort = -80.5;
    r.MomentYLong = 0;
    r.MomentYShort = 12;
    r.AllowBearingLong = 150;
    r.AllowBearingShort = 300;
    r.PressureX = "139.20";
    r.RelationX = "＜";
    r.BearingX = "150.0";
    r.VerdictX = "∴O.K";
    r.TermX = "(長期)";
    r.PressureY = "480.00";
    r.RelationY = "＞";
    r.BearingY = "300.0";
    r.VerdictY = "∴NG";
    r.TermY = "(短期)";
    r.ConcreteStrength = 21;
    r.SteelGrade = 1;
    r.BarSizeX = 2;
    r.BarSizeY = 6;
    r.CoverX = 70;
    r.CoverY = 75;
    r.CalculatedCountX = "4.9";
    r.CalculatedCountY = "6.0";
    r.DesignBarCountX = 5;
    r.DesignBarCountY = 7;
    r.CountTermX = "(長期)";
    r.CountTermY = "(短期)";
    r.setMaterials(footing::MaterialsFor(1, 2, 70, 6, 75));
    return r;
}

const char* const kStoredLine =
    "\"3-1\",\"F1,A\",#TRUE#,#FALSE#,250,200,50,40,100,80,50,\"120.5\",300,\"DL+LL 4.5×20\",90,"
    "\"2.5×2.0×0.5×24\",60,50,-80.5,0,12,150,300,\"139.20\",\"＜\",\"150.0\",\"∴O.K\",\"(長期)\","
    "\"480.00\",\"＞\",\"300.0\",\"∴NG\",\"(短期)\",21,1,2,6,70,75,\"4.9\",\"6.0\",5,7,\"(長期)\",\"(短期)\","
    "\"D16\",\"D29\",1.99,6.42,5,9,78,89.5,19.5,34.5,19.5,34.5";

}  // namespace

TEST(IsolatedRecord, RowAndLineRoundTrip) {
    const IsolatedFootingRecord r = Stored();
    const std::vector<Value> row = ToRow(r);
    ASSERT_EQ(row.size(), 57u);
    // The kinds the file shows: N1 long a quoted text beside the plain N1 short, the options truth values,
    // the list positions whole numbers.
    EXPECT_EQ(row[11], Value::Text("120.5"));
    EXPECT_EQ(row[12], Value::Num(300));
    EXPECT_EQ(row[2], Value::Bool(true));
    EXPECT_EQ(row[3], Value::Bool(false));
    EXPECT_EQ(row[36], Value::Num(6));
    EXPECT_EQ(EncodeLine(row), kStoredLine);

    std::vector<Value> read;
    ASSERT_TRUE(DecodeLine(kStoredLine, IsolatedFootingRecord::kFields, read));
    const IsolatedFootingRecord back = FromRow(read);
    EXPECT_EQ(back, r);
    EXPECT_EQ(back.FootingMark, "F1,A");
    EXPECT_EQ(ToRow(back), read);
    EXPECT_EQ(EncodeLine(ToRow(back)), kStoredLine);
}

TEST(IsolatedRecord, RowsNeverStoredOrDeleted) {
    // A line of 56 commas: every value empty, read as "", 0 and false; the lists at position 0.
    std::vector<Value> read;
    ASSERT_TRUE(DecodeLine(std::string(56, ','), IsolatedFootingRecord::kFields, read));
    const IsolatedFootingRecord empty = FromRow(read);
    EXPECT_EQ(empty, IsolatedFootingRecord{});
    EXPECT_EQ(empty.BarSizeX, 0);
    EXPECT_FALSE(HoldsFooting(empty));
    // A short row counts its missing values as empty.
    EXPECT_EQ(FromRow({Value::Text("7")}).SectionNumber, "7");
    EXPECT_EQ(FromRow({}).FootingDepth, 0);

    // A deleted slot holds the cleared window: design count 0, no footing.
    IsolatedFootingRecord cleared;
    cleared.ColumnAxialLong = "0";
    cleared.BarSizeX = cleared.BarSizeY = 2;
    EXPECT_FALSE(HoldsFooting(FromRow(ToRow(cleared))));
    EXPECT_TRUE(HoldsFooting(Stored()));

    // A list position that is no whole number, or text where a number belongs.
    std::vector<Value> odd = ToRow(Stored());
    odd[35] = Value::Num(2.5);
    odd[4] = Value::Text("250cm");
    const IsolatedFootingRecord r = FromRow(odd);
    EXPECT_EQ(r.BarSizeX, -1);
    EXPECT_EQ(r.FootingLengthX, 250);
}

TEST(IsolatedRecord, CalculationInputsFromTheRecordAlone) {
    // ΣN long of a record with N1 long "120.5", N2 30, N3 20: 170.5.
    IsolatedFootingRecord r = Stored();
    r.FloorLoad = 30;
    r.FootingWeight = 20;
    footing::ContactPressureResult p = footing::ComputeContactPressure(PressureInputOf(r));
    ASSERT_TRUE(p.ok());
    ExpectShown(p.totalAxialLong, "170.5");
    EXPECT_TRUE(p.shortTerm);  // field 3

    // Bar D22 in X (position 4) with cover 70 and D = 50: dt = 70 + 11 = 81, d = 41.9, j = 36.6625;
    // n uses the area of one bar as stored (here 4.0 cm2, not the catalogue's 3.87).
    r = Stored();
    r.ColumnAxialLong = "400";
    r.FloorLoad = 100;
    r.FootingLengthX = r.FootingLengthY = 200;
    r.ColumnWidthX = r.ColumnWidthY = 50;
    r.ColumnOffsetX = r.ColumnOffsetY = 75;
    r.MomentXLong = r.MomentYLong = 0;
    r.ShortTermOn = false;
    r.BarSizeX = 4;
    r.FootingBarAreaX = 4.0;
    r.SteelAllowLong = 19.5;
    footing::FootingSlabResult s = footing::ComputeFootingSlab(SlabInputOf(r));
    ASSERT_TRUE(s.ok());
    ExpectShown(s.x.dt, "81");
    ExpectShown(s.x.d, "41.9");
    ExpectShown(s.x.j, "36.6625");
    // MF = 70.3125 kNm: at = 7031.25/(19.5·36.6625) = 9.835034, n = 9.835034/4.0 = 2.458758.
    ExpectShown(s.x.longTerm.at, "9.835034");
    ExpectShown(s.x.longTerm.n, "2.458758");
    // Y: D29 with cover 75: dt = 89.5.
    ExpectShown(s.y.dt, "89.5");

    // A stored bar size outside the catalogue leaves no bar: the footing cannot be computed.
    r.BarSizeY = 11;
    s = footing::ComputeFootingSlab(SlabInputOf(r));
    EXPECT_EQ(s.fault, (footing::FootingFault{footing::FaultKind::NoBar, footing::FootingInput::BarY}));
}

TEST(IsolatedResults, StoredIntoTheElementOfTheirSlot) {
    Results_d1 out;
    StressTables fs;
    footing::ContactPressureInput in = PressureInputOf(Stored());
    in.shortTerm = false;
    out.ContactPressureXShort_d1[3] = 42;
    const footing::ContactPressureResult p = footing::ComputeContactPressure(in);
    ASSERT_TRUE(p.ok());
    StoreContactPressure(out, 3, p);
    EXPECT_TRUE(out.PressureComputable_d1[3]);
    EXPECT_EQ(out.ContactPressureXLong_d1[3], p.xLong.sigma);
    EXPECT_EQ(out.ContactPressureYLong_d1[3], p.yLong.sigma);
    EXPECT_EQ(out.TotalAxialShort_d1[3], p.totalAxialShort);
    // Without the short-term check the short-term element keeps what it held.
    EXPECT_EQ(out.ContactPressureXShort_d1[3], 42);
    // Nothing else moves.
    EXPECT_EQ(out.ContactPressureXLong_d1[1], 0);

    // A footing that cannot be computed keeps its earlier values and is marked.
    in.Lx = 0;
    StoreContactPressure(out, 3, footing::ComputeContactPressure(in));
    EXPECT_FALSE(out.PressureComputable_d1[3]);
    EXPECT_EQ(out.ContactPressureXLong_d1[3], p.xLong.sigma);
    // Elements outside the slots are never written.
    StoreContactPressure(out, 0, p);
    StoreContactPressure(out, 7, p);
    EXPECT_FALSE(out.PressureComputable_d1[0]);

    IsolatedFootingRecord r = Stored();
    r.MomentXShort = 0;
    const footing::FootingSlabResult s = footing::ComputeFootingSlab(SlabInputOf(r));
    ASSERT_TRUE(s.ok());
    StoreFootingSlab(out, fs, 2, s);
    EXPECT_TRUE(out.SlabComputable_d1[2]);
    ExpectShown(fs.ConcreteShearAllowLong[2], "0.07");
    ExpectShown(fs.ConcreteShearAllowShort[2], "0.14");
    EXPECT_EQ(out.EffectiveDepthY_d1[2], s.y.d);
    EXPECT_EQ(out.RequiredBarCountXLong_d1[2], s.x.longTerm.n);
    EXPECT_EQ(out.RequiredBarCountYShort_d1[2], s.y.shortTerm.n);
    EXPECT_EQ(out.CompressionLengthXShort_d1[2], s.x.shortTerm.Xn);
    EXPECT_EQ(fs.ConcreteShearAllowLong[1], 0);
}
