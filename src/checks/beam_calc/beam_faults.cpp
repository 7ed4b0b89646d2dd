/*
 * Turns the outcome of a beam's input checks into a fault, a problem paired with the input to
 * blame, and turns that fault into the Japanese text of the error box. ValueFault judges one
 * number by the shared rule, FirstValueFault runs it over a list in the caller's order, and
 * RunawayProductFault picks the input behind a product that grew too large. BeamFault::message
 * then builds the text from the pair, taking the input's name from BeamInputCaption. Nothing here
 * keeps state, so a fault can be passed on and worded later.
 */
#include "checks/beam_calc/beam_faults.h"

#include <cmath>

namespace mv::beam {

std::string BeamInputCaption(BeamInput input) {
    switch (input) {
    case BeamInput::None: return "";
    case BeamInput::Support: return "端部支持方法";
    case BeamInput::LoadState: return "荷重の状態";
    case BeamInput::Depth: return "梁のせいＤ";
    case BeamInput::Width: return "梁の巾Ｂ";
    case BeamInput::Length: return "梁の長さＬ";
    case BeamInput::LoadWidth1: return "寸法a1";
    case BeamInput::LoadWidth2: return "寸法a2";
    case BeamInput::FloorLoad1: return "荷重W1";
    case BeamInput::FloorLoad2: return "荷重W2";
    case BeamInput::HorizontalUnitLoad1: return "水平荷重wh1";
    case BeamInput::HorizontalUnitLoad2: return "水平荷重wh2";
    case BeamInput::ColumnSpan: return "計算に用いる長さL'";
    case BeamInput::UniformMode: return "等分布荷重の計算";
    case BeamInput::HorizMA: return "水平のMA";
    case BeamInput::HorizMB: return "水平のMB";
    case BeamInput::HorizM0: return "水平のM0";
    case BeamInput::HorizQA: return "水平のQA";
    case BeamInput::HorizQB: return "水平のQB";
    case BeamInput::ConcreteStrength: return "コンクリートの設計基準強度";
    case BeamInput::Grade: return "使用する鉄筋の種類";
    // The three bar lists and the stirrup list share the window's one wording for a missing bar.
    case BeamInput::BarLeft:
    case BeamInput::BarMid:
    case BeamInput::BarRight:
    case BeamInput::Stirrup: return "鉄筋の種類";
    case BeamInput::Cover: return "鉄筋かぶり厚";
    case BeamInput::BarCountLeft: return "左端の設計本数";
    case BeamInput::BarCountMid: return "中央の設計本数";
    case BeamInput::BarCountRight: return "右端の設計本数";
    case BeamInput::StirrupSpacing: return "スタラップの設計間隔";
    }
    // An input without a case above ends here, and its messages would then begin without a name.
    return "";
}

namespace {

// A result out of range has no single box to blame: the message names every box that feeds it.
std::string RunawayMessage(BeamInput input) {
    const std::string head = "計算結果の値が大きすぎます。";
    switch (input) {
    case BeamInput::Length:
    case BeamInput::LoadWidth1:
    case BeamInput::LoadWidth2:
    case BeamInput::FloorLoad1:
    case BeamInput::FloorLoad2:
    case BeamInput::HorizontalUnitLoad1:
    case BeamInput::HorizontalUnitLoad2:
    case BeamInput::ColumnSpan:
        return head + "梁の長さ、寸法又は荷重を見直してください。";
    // Steel that runs away for too little effective depth: the depth or the cover is to be corrected.
    case BeamInput::Depth:
    case BeamInput::Cover: return head + "梁のせい又は鉄筋のかぶり厚を見直してください。";
    case BeamInput::ConcreteStrength:
        return head + "コンクリートの設計基準強度又は鉄筋のかぶり厚を見直してください。";
    // Inputs outside the groups above get the same wording as a TooLarge fault.
    default: return BeamInputCaption(input) + "の値が大きすぎます。";
    }
}

}  // namespace

// The problem picks the sentence and the input fills in its name; NoEffectiveDepth and TooFewBars
// have fixed texts that ignore the input.
std::string BeamFault::message() const {
    const std::string caption = BeamInputCaption(input);
    switch (problem) {
    case BeamProblem::None: return "";
    case BeamProblem::Zero: return caption + "に0以外の値を入力してください。";
    case BeamProblem::Negative: return caption + "に負の値は入力できません。";
    case BeamProblem::TooLarge: return caption + "の値が大きすぎます。";
    case BeamProblem::NoChoice: return caption + "を選択してください。";
    // The rise length that breaks the limit is named: a1 or a2.
    case BeamProblem::LongerThanHalfSpan:
        // Any input other than LoadWidth2 reads as a1, so this problem must be paired with one of
        // the two load widths.
        return std::string(input == BeamInput::LoadWidth2 ? "a2" : "a1") + "はL/2以下としてください。";
    case BeamProblem::NoEffectiveDepth:
        return "有効せいが0以下になります。梁のせい又は鉄筋のかぶり厚を見直してください。";
    case BeamProblem::NoResult: return RunawayMessage(input);
    case BeamProblem::TooFewBars: return "鉄筋の間隔を計算値よりも大きくしてください。";
    }
    return "";
}

BeamFault ValueFault(double value, NumberRule rule, BeamInput input) {
    switch (FaultOf(value, rule)) {
    case NumberFault::None: return {};
    case NumberFault::TooLarge:
    // A value that is not finite shares the wording of one that is too large.
    case NumberFault::NotFinite: return BeamFault{BeamProblem::TooLarge, input};
    case NumberFault::Negative: return BeamFault{BeamProblem::Negative, input};
    case NumberFault::Zero: return BeamFault{BeamProblem::Zero, input};
    }
    return {};
}

BeamFault FirstValueFault(std::initializer_list<TypedValue> values) {
    // The search stops at the first fault, so the order of the list decides which box is named; an
    // unused entry is skipped whatever its value.
    for (const TypedValue& v : values)
        if (v.used)
            if (BeamFault f = ValueFault(v.value, v.rule, v.input); !f.ok()) return f;
    return {};
}

BeamFault RunawayProductFault(std::initializer_list<Factor> factors) {
    const Factor* largest = nullptr;
    for (const Factor& f : factors) {
        // A factor that is no number at all outranks every finite one.
        const double m = std::isnan(f.value) ? INFINITY : std::fabs(f.value);
        // The strict comparison keeps the earlier of two equal factors: 5, 2 and 2000000000 blame
        // the third, while 3 and 3 blame the first.
        if (!largest || m > (std::isnan(largest->value) ? INFINITY : std::fabs(largest->value))) largest = &f;
    }
    // An empty list has no factor to blame and yields no fault.
    if (!largest) return {};
    return BeamFault{BeamProblem::TooLarge, largest->input};
}

}  // namespace mv::beam
