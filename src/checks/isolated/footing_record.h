// The stored isolated footing: one row of RecordTable_d1, one line of the "_Dokuritu_d1.text" data file.
//
// A row is 57 values; the field number of each member is in its comment. Texts stay texts, numbers
// numbers, the two options truth values, so a row written from a record reads back as the same record
// and the data file line is the same byte for byte. Field 12 (N1, long term) is kept as the text of
// the number, as the window holds it.
#pragma once

#include <string>
#include <vector>

#include "checks/isolated/footing_pressure.h"
#include "checks/isolated/footing_slab.h"
#include "platform/datafile.h"

namespace mv {

struct IsolatedFootingRecord {
    static constexpr int kFields = 57;
    // The field of the footing's mark, the caption of its slot.
    static constexpr int kMarkField = 2;

    std::string SectionNumber;            //  1 txt_S
    std::string FootingMark;              //  2 txt_N
    bool ShortTermOn = false;             //  3 opt1 "する" selected
    bool ShortTermOff = false;            //  4 opt2 "しない" selected
    double FootingLengthX = 0;            //  5 Lx, cm
    double FootingLengthY = 0;            //  6 Ly, cm
    double ColumnWidthX = 0;              //  7 ax, cm
    double ColumnWidthY = 0;              //  8 ay, cm
    double ColumnOffsetX = 0;             //  9 cx, cm
    double ColumnOffsetY = 0;             // 10 cy, cm
    double FootingDepth = 0;              // 11 D, cm
    std::string ColumnAxialLong;          // 12 N1 long term, kN, the text of the number
    double ColumnAxialShort = 0;          // 13 N1 short term, kN
    std::string FloorLoadWorking;         // 14 txt_N21, free text
    double FloorLoad = 0;                 // 15 N2, kN
    std::string FootingWeightWorking;     // 16 txt_N31, free text
    double FootingWeight = 0;             // 17 N3, kN
    double MomentXLong = 0;               // 18 kNm
    double MomentXShort = 0;              // 19 kNm
    double MomentYLong = 0;               // 20 kNm
    double MomentYShort = 0;              // 21 kNm
    double AllowBearingLong = 0;          // 22 fe, kN/m2
    double AllowBearingShort = 0;         // 23 fe, kN/m2
    std::string PressureX;                // 24 lbl3, σe as shown
    std::string RelationX;                // 25 lbl5, "＜" / "＞"
    std::string BearingX;                 // 26 lbl7, fe as shown
    std::string VerdictX;                 // 27 lbl9, "∴O.K" / "∴NG"
    std::string TermX;                    // 28 lbl10, "(長期)" / "(短期)"
    std::string PressureY;                // 29 lbl13
    std::string RelationY;                // 30 lbl15
    std::string BearingY;                 // 31 lbl17
    std::string VerdictY;                 // 32 lbl19
    std::string TermY;                    // 33 lbl20
    double ConcreteStrength = 0;          // 34 Fc, N/mm2
    int SteelGrade = 0;                   // 35 position of cbo_S (0 " SD295" .. 2 " SD390")
    int BarSizeX = 0;                     // 36 position of cbo1x (0 " D10" .. 10 " D41")
    int BarSizeY = 0;                     // 37 position of cbo1y
    double CoverX = 0;                    // 38 mm
    double CoverY = 0;                    // 39 mm
    std::string CalculatedCountX;         // 40 lbl_NNx, as shown
    std::string CalculatedCountY;         // 41 lbl_NNy, as shown
    double DesignBarCountX = 0;           // 42 txt_Nx
    double DesignBarCountY = 0;           // 43 txt_Ny
    std::string CountTermX;               // 44 lbl21, "(長期)" / "(短期)"
    std::string CountTermY;               // 45 lbl22
    std::string FootingBarNameX;          // 46
    std::string FootingBarNameY;          // 47
    double FootingBarAreaX = 0;           // 48 cm2
    double FootingBarAreaY = 0;           // 49 cm2
    double FootingBarPerimeterX = 0;      // 50 cm
    double FootingBarPerimeterY = 0;      // 51 cm
    double FootingBarDtX = 0;             // 52 mm
    double FootingBarDtY = 0;             // 53 mm
    double SteelAllowLong = 0;            // 54 kN/cm2
    double SteelAllowShort = 0;           // 55 kN/cm2
    double ShearBarAllowLong = 0;         // 56 kN/cm2
    double ShearBarAllowShort = 0;        // 57 kN/cm2

    bool operator==(const IsolatedFootingRecord&) const = default;

    // Fields 46 .. 57 from the footing's own bar and grade choices.
    void setMaterials(const footing::FootingMaterials& m);
};

// The row of RecordTable_d1 (57 values, field 1 first).
std::vector<Value> ToRow(const IsolatedFootingRecord& r);
// A row back into a record. An empty value reads as "", 0 or false, a text where a number belongs as
// its leading number; a list position that is no whole number reads as -1 (nothing chosen).
// Missing trailing values count as empty.
IsolatedFootingRecord FromRow(const std::vector<Value>& row);

// Whether a stored field where a number belongs reads as one: a number, or the text of one within a
// double's range (N1, field 12, is kept as text). A field left empty does not, nor a text that is no
// number ("12abc") or a number beyond any double ("1e400", quoted or not): such a value is unknown.
bool StoredNumberReads(const Value& v);
// A row read from the data file that the footing cannot hold as it stands: a field where a number belongs
// holding a text that is no number or one beyond any double, a list position (fields 35 to 37) of no
// entry of its list, or a bar name (fields 46, 47) of no bar of the list or of another bar than its list
// position names. The file is then reported as damaged. Empty fields are no damage.
bool FootingRowMalformed(const std::vector<Value>& row);
// The position in cbo1x / cbo1y of the bar a stored footing names in a direction (field 36 / 37, an
// empty one the first entry), or -1 where it names no bar of the list: a position that is no entry, or
// a stored bar name (field 46 / 47) of no bar or of another bar. The window and the sheets name this bar.
int StoredBarPosition(const std::vector<Value>& row, footing::Direction d);

// A stored footing holds a design bar count X that is not 0; rows never stored or deleted do not.
bool HoldsFooting(const IsolatedFootingRecord& r);

// The calculation inputs of a stored footing, from the record alone (the recalculation for sheets):
// the short-term check as field 3 holds it, dt from the stored cover and the half diameter of the
// stored bar size, the area of one bar and ft as stored (fields 48, 49, 54, 55).
footing::ContactPressureInput PressureInputOf(const IsolatedFootingRecord& r);
footing::FootingSlabInput SlabInputOf(const IsolatedFootingRecord& r);

}  // namespace mv
