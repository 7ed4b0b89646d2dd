// The formulas of the mat-foundation contact-pressure check: numbers in, numbers out, no windows.
// The window, the horizontal-load dialog and the sheet all compute through these, so a slab gives the
// same figures wherever it is shown.
#pragma once

#include <string>

namespace mv::contact {

// Weight of the slab per m2 of plan (kN/m2) for a thickness t in cm, concrete at 24 kN/m3.
double SlabSelfWeight(double tCm);
// fe, or the effective capacity fe - 24·t·10^-2.
double LongTermAllowable(double fe, double tCm, bool effective);
// 2·fe, or 2·fe - 24·t·10^-2 (the slab weight is taken off once, not twice).
double ShortTermAllowable(double fe, double tCm, bool effective);
// Whether Whe governs: it is at least Whw, a tie in the decimals typed included.
bool SeismicGoverns(double whe, double whw);
// The governing horizontal load of the two; Whe wins a tie.
double LargerHorizontalLoad(double whe, double whw);

enum class Verdict { Ok, Ng, None };  // None: not comparable
// Not above the allowable value passes.
Verdict Judge(double pressure, double allowable);

// Why a value could not be computed.
enum class Problem {
    None,
    Zero,      // a divisor is 0
    Negative,  // a value that makes no element when negative (a dimension, a load, a capacity)
    TooLarge,  // an input, or a result it gives, beyond any sensible magnitude
    NoResult,  // the input named makes the result meaningless (a divisor so small the result runs away)
    NoSource,  // building-weight mode with a short-term check, but no horizontal-load source chosen
    NoMode,    // neither upper-load mode chosen
};
// The message naming the input by its caption: the shared words for a value that is 0, negative or too
// large, "…の値を見直してください。" for an input that makes the result meaningless. Problems that name
// no input (NoSource, NoMode) have their own.
std::string ProblemMessage(Problem p, const std::string& caption);

// ---- contact pressure of one slab ----

enum class UpperLoadMode { None, ColumnForce, BuildingWeight };
enum class HorizontalSource { None, Typed, Computed };

enum class PressureInput { None, BearingCapacity, SlabThickness, SlabArea, LoadW1, LoadW2, LoadW3, LoadW4, SeismicLoad, WindLoad, HorizontalLoad };

struct PressureInputs {
    double fe = 0, t = 0, A = 0;
    double W1 = 0, W2 = 0, W3 = 0, W4 = 0;
    double Whe = 0, Whw = 0;        // typed horizontal loads
    bool effective = false;         // compare with the effective capacity
    bool shortTerm = false;         // the short-term check is made
    UpperLoadMode mode = UpperLoadMode::None;
    HorizontalSource source = HorizontalSource::None;
    bool computedAvailable = false;  // the dialog's Wh could be computed
    double computedWh = 0;
};

struct PressureOutcome {
    // The first thing that stops the calculation, in the order the window's inputs are read.
    Problem problem = Problem::None;
    PressureInput input = PressureInput::None;
    bool ok() const { return problem == Problem::None; }

    bool longDone = false;   // ΣW and the long-term pressure are finite
    double totalLoad = 0;         // ΣW = W1 + W2 + W3
    double longTermPressure = 0;  // ΣW / A
    double longAllowable = 0;
    Verdict longVerdict = Verdict::None;

    bool shortDone = false;  // only with the short-term check
    double horizontalLoad = 0;     // Wh
    double shortTermPressure = 0;  // (ΣW + Wh) / A
    double shortAllowable = 0;
    Verdict shortVerdict = Verdict::None;
};

PressureOutcome CalculateContactPressure(const PressureInputs& in);

// ---- horizontal loads from storey loads ----

// Storey loads P1 (1st storey) .. P3 (3rd storey), kN.
struct StoreyLoads {
    double P1 = 0, P2 = 0, P3 = 0;
};

// The load patterns the sheet spells out term by term.
enum class StoreyPattern { ThreeStoreys, TwoStoreys, OneStorey, Other };
StoreyPattern PatternOf(const StoreyLoads& p);

// Heights (m): H1 slab bottom to ground, H2 ground to 1st floor, H3..H5 the storeys up to the eaves.
struct StoreyHeights {
    double H1 = 0, H2 = 0, H3 = 0, H4 = 0, H5 = 0;
    double upTo1st() const { return H1 + H2 + H3; }  // top of the 1st storey above the slab bottom
    double upTo2nd() const { return upTo1st() + H4; }
    double upTo3rd() const { return upTo2nd() + H5; }
};

// Overturning moment about the slab bottom (kNm), each storey load acting at the top of its storey,
// the terms added from the highest storey down. Every pattern takes part, the unusual ones included.
double OverturningMoment(const StoreyLoads& p, const StoreyHeights& h);
// Section moduli of the slab plan (m3): the smaller one, longer side × shorter side² / 6, for the seismic
// check; for the wind striking side L1 with the depth L2 in the wind direction, L1 × L2² / 6.
double SeismicSectionModulus(double L1, double L2);
double WindSectionModulus(double L1, double L2);

enum class DialogInput { None, SideL1, SideL2, HeightH1, HeightH2, HeightH3, HeightH4, HeightH5, HeightH6, Pe1, Pe2, Pe3, Pw1, Pw2, Pw3, SlabArea };

struct HorizontalLoadInputs {
    double L1 = 0, L2 = 0;
    StoreyHeights heights;
    double H6 = 0;  // eaves to the mean roof height: no formula uses it, but it is stored and so checked
    StoreyLoads seismic, wind;
    double A = 0;
};

struct HorizontalLoadOutcome {
    Problem problem = Problem::None;
    DialogInput input = DialogInput::None;
    bool ok() const { return problem == Problem::None; }

    double Ze = 0, Zw = 0;     // m3
    double Mte = 0, Mtw = 0;   // kNm
    double Whe = 0, Whw = 0;   // kN, Mt × A / Z
    double Wh = 0;             // the larger, Whe on a tie
};

HorizontalLoadOutcome CalculateHorizontalLoads(const HorizontalLoadInputs& in);

}  // namespace mv::contact
