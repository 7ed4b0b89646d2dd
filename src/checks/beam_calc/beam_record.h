// The stored foundation beam: one BeamRecord per slot of the beam list, 67 fields, one line of the
// beam's data file. The conversions to and from a row of RecordTable_b3 are the only place that knows
// the field numbers, so the beam list, its sheets and the recalculation read the same field the same way.
#pragma once

#include <string>
#include <vector>

#include "platform/datafile.h"

namespace mv::beam {

inline constexpr int kBeamRecordFields = 67;

// A list position reads -1 when nothing is chosen. A field never stored reads as 0, "" or false.
struct BeamRecord {
    std::string mark;                // 1  beam symbol (the element's mark); empty: no beam in the slot
    int support = 0;                 // 2  Form5.cbo_Siji1 list position (end support 0 .. 3)
    int loadState = 0;               // 3  Form5.cbo_J1 list position (load state 0 .. 4)
    double B = 0;                    // 4  width, cm
    double D = 0;                    // 5  depth, cm
    double L = 0;                    // 6  length, m
    double a1 = 0;                   // 7  load width a1, m
    double a2 = 0;                   // 8  load width a2, m
    double W1 = 0;                   // 9  floor load W1, kN/m2
    double W2 = 0;                   // 10 floor load W2, kN/m2
    bool shortTermOn = false;        // 11 Form5.opt_ls (短期の計算 する)
    bool shortTermOff = false;       // 12 Form5.opt_l (しない)
    bool directHorizontal = false;   // 13 Form5.opt_s1 (Ｍ、Ｑを直接入力)
    bool unitLoadHorizontal = false; // 14 Form5.opt_s2 (単位荷重を入力)
    double wh1 = 0;                  // 15 horizontal unit load wh1, kN/m2
    double wh2 = 0;                  // 16 horizontal unit load wh2, kN/m2
    int uniformMode = 0;             // 17 Form5.chk1 value: 0 shaped loads, 1 uniform loads over L'
    double Lp = 0;                   // 18 L', m
    double horizMA = 0;              // 19 horizontal MA, kNm (as shown on Form6)
    double horizMB = 0;              // 20 horizontal MB, kNm
    double horizM0 = 0;              // 21 horizontal M0, kNm
    double horizQA = 0;              // 22 horizontal QA, kN
    double horizQB = 0;              // 23 horizontal QB, kN
    std::string shortMACaption;      // 24 Form6.lbl_tMA1 as shown
    std::string shortMBCaption;      // 25 Form6.lbl_tMB1
    std::string shortM0Caption;      // 26 Form6.lbl_tM01
    std::string shortQACaption;      // 27 Form6.lbl_tQA1
    std::string shortQBCaption;      // 28 Form6.lbl_tQB1
    double cover = 0;                // 29 cover of the main bars, mm
    int barLeft = 0;                 // 30 Form7.cbo11 list position (0 " D10" .. 10 " D41")
    int barMid = 0;                  // 31 Form7.cbo12
    int barRight = 0;                // 32 Form7.cbo13
    std::string requiredLeftCaption; // 33 Form7.lbl_r11 as shown
    std::string requiredMidCaption;  // 34 Form7.lbl_r12
    std::string requiredRightCaption;// 35 Form7.lbl_r13
    double countLeft = 0;            // 36 bars used, left end
    double countMid = 0;             // 37 bars used, centre
    double countRight = 0;           // 38 bars used, right end
    std::string bondACaption;        // 39 Form7.lbl_Qfaj11 ("O.K", "NG" or "")
    std::string bondBCaption;        // 40 Form7.lbl_Qfaj13
    std::string shearACaption;       // 41 Form7.lbl_fsBj11
    std::string shearBCaption;       // 42 Form7.lbl_fsBj13
    int stirrup = 0;                 // 43 Form7.cbo_St1 list position (0 " D10" .. 3 " D19")
    std::string stirrupCaption;      // 44 Form7.lbl_Sr1 as shown (required spacing, mm)
    double stirrupSpacing = 0;       // 45 stirrup spacing used, mm
    std::string barNameLeft;         // 46 bar name, left end
    double barAreaLeft = 0;          // 47 area of one bar, left end, cm2
    double barPerimeterLeft = 0;     // 48 perimeter, left end, cm
    double barDtLeft = 0;            // 49 dt, left end, mm
    std::string barNameMid;          // 50
    double barAreaMid = 0;           // 51
    double barPerimeterMid = 0;      // 52
    double barDtMid = 0;             // 53
    std::string barNameRight;        // 54
    double barAreaRight = 0;         // 55
    double barPerimeterRight = 0;    // 56
    double barDtRight = 0;           // 57
    std::string stirrupName;         // 58 stirrup bar name
    double stirrupArea = 0;          // 59 area of one stirrup bar, cm2
    double steelAllowLong = 0;       // 60 ft of the main bars, long term, kN/cm2
    double steelAllowShort = 0;      // 61 ft, short term, kN/cm2
    double shearBarAllowLong = 0;    // 62 shear reinforcement, long term, kN/cm2
    double shearBarAllowShort = 0;   // 63 shear reinforcement, short term, kN/cm2
    double Fc = 0;                   // 64 concrete design strength, N/mm2
    int grade = 0;                   // 65 Form7.cbo_S list position (0 SD295A, 1 SD345, 2 SD390)
    bool singleStirrups = false;     // 66 Form7.opt1 (シングル)
    bool doubleStirrups = false;     // 67 Form7.opt2 (ダブル)

    // The slot holds a beam (field 1 not empty).
    bool holdsBeam() const { return !mark.empty(); }

    bool operator==(const BeamRecord&) const = default;
};

// A row of RecordTable_b3 (67 values, field 1 first) as a record. Texts read as texts, numbers leniently,
// truth values as options do; a list position that is no whole number reads -1; missing fields read as
// never stored.
BeamRecord BeamRecordFromRow(const std::vector<Value>& row);
// A stored bar name that is a bar of its list: the main bars' list for fields 46, 50, 54, the stirrups'
// for field 58. Anything else (a number such as 1E+300, any other text) names no bar; the sheets print
// "―" for it.
bool IsBeamBarName(const std::string& name);
bool IsStirrupBarName(const std::string& name);
// The bar a stored list position and a stored bar name agree on: the position, where the entry of the
// list there is the bar the row names; -1 where they name no bar or different bars. The window's list
// shows this entry and the sheet prints its name, so the two never name different bars.
int ListedBeamBar(int position, const std::string& name);
int ListedStirrup(int position, const std::string& name);
// The fields that hold a number or a list position; the others hold texts (the mark, the captions as
// shown, the bar names) and truth values.
bool HoldsNumber(int field);
// A row read from the beam data file whose bar names name no bar of their lists, or where a field that
// holds a number holds a text that is no number as a whole or one beyond the range of a double, quoted or
// not: the file is damaged. An empty name (a slot or field never stored) is no damage.
bool BeamRowMalformed(const std::vector<Value>& row);

// The record as a row in field order: texts as Text, numbers and list positions and the check box as
// Num, the four options and the stirrup arrangement as Bool.
std::vector<Value> BeamRecordToRow(const BeamRecord& record);

}  // namespace mv::beam
