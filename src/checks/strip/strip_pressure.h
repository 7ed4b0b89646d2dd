// The formulas of the strip-footing contact-pressure check: numbers in, numbers out, no windows.
// The window and the sheet both compute through these, so a footing gives the same figures wherever
// it is shown.
#pragma once

#include "shared/judgement.h"

namespace mv::strip {

// fe' = fe - 20·Df·10^-2: the soil above the footing base (20 kN/m3) comes off the capacity, Df in cm.
double EffectiveAllowable(double fe, double DfCm);
// The value the pressure is judged against: fe, or fe' in the effective-bearing mode.
double AllowableBearing(double fe, double DfCm, bool effective);
// Not above the allowable value passes (equal included).
bool Passes(double pressure, double allowable);

// The input a refusal names, in the order the window reads them.
enum class PressureInput { None, BearingCapacity, EmbedmentDepth, FootingArea, LoadW1, LoadW2, LoadW3 };

struct PressureInputs {
    double fe = 0;    // kN/m2
    double Df = 0;    // cm
    double A = 0;     // m2
    double W1 = 0, W2 = 0, W3 = 0;  // kN
    bool effective = false;  // judged against fe'
    bool buildingLoad = false;  // W2 is the building's whole load and W1 takes no part
};

struct PressureOutcome {
    // The first thing that stops the calculation; NotFinite stands for a result that cannot be shown.
    NumberFault fault = NumberFault::None;
    PressureInput input = PressureInput::None;
    bool ok() const { return fault == NumberFault::None; }

    double totalLoad = 0;  // ΣW = (W1 + W2) + W3
    double pressure = 0;   // σe = ΣW / A
    double allowable = 0;  // fe or fe'
    bool passes = false;
};

// Every value is checked before it is used: none above 10^9 in magnitude, Df and A not negative, A not
// 0; ΣW, σe and fe' must stay within 10^9 too (the input that drives them out is named). Loads that add
// up to 0 press nothing and are refused as 0, naming the column load (the building load in its mode).
PressureOutcome CalculateStripPressure(const PressureInputs& in);

}  // namespace mv::strip
