/*
 * Tests typed footing numbers against their rules and words the resulting fault as a Japanese
 * message. Both list forms of the check end in one loop that passes the used values to ValueFault,
 * which turns the shared NumberFault into a FootingFault carrying the box to correct. FaultMessage
 * later builds the sentence from that fault, taking the box's name from InputCaption. No state is
 * kept between calls.
 */
#include "checks/isolated/footing_fault.h"

#include "shared/judgement.h"

namespace mv::footing {

std::string InputCaption(FootingInput input) {
    // The words of the window's own messages for an empty box, with the symbol where several boxes
    // share them ("寸法を入力してください。" stands for seven boxes).
    switch (input) {
    case FootingInput::None: return "";
    case FootingInput::Lx: return "寸法Lx";
    case FootingInput::Ly: return "寸法Ly";
    case FootingInput::ax: return "寸法ax";
    case FootingInput::ay: return "寸法ay";
    case FootingInput::cx: return "寸法cx";
    case FootingInput::cy: return "寸法cy";
    case FootingInput::D: return "寸法D";
    case FootingInput::N1Long: return "柱の長期軸力";
    case FootingInput::N1Short: return "柱の短期軸力";
    case FootingInput::N2: return "１Ｆ床荷重の合計";
    case FootingInput::N3: return "基礎自重の合計";
    case FootingInput::MxLong: return "長期曲げモーメントＭx";
    case FootingInput::MxShort: return "短期曲げモーメントＭx";
    case FootingInput::MyLong: return "長期曲げモーメントＭy";
    case FootingInput::MyShort: return "短期曲げモーメントＭy";
    case FootingInput::feLong: return "長期許容地耐力度";
    case FootingInput::feShort: return "短期許容地耐力度";
    case FootingInput::Fc: return "コンクリートの設計基準強度";
    case FootingInput::CoverX: return "鉄筋のかぶり厚（Ｘ方向）";
    case FootingInput::CoverY: return "鉄筋のかぶり厚（Ｙ方向）";
    case FootingInput::DesignCountX: return "鉄筋の本数（Ｘ方向）";
    case FootingInput::DesignCountY: return "鉄筋の本数（Ｙ方向）";
    case FootingInput::Grade: return "鉄筋の種類";
    case FootingInput::BarX: return "鉄筋の径（Ｘ方向）";
    case FootingInput::BarY: return "鉄筋の径（Ｙ方向）";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new input lacks its caption.
    return "";
}

std::string FaultMessage(const FootingFault& fault) {
    const std::string caption = InputCaption(fault.input);
    switch (fault.kind) {
    case FaultKind::None: return "";
    // The mv:: prefix selects the outer function that takes a number fault and a caption, not this
    // one.
    case FaultKind::TooLarge: return mv::FaultMessage(NumberFault::TooLarge, caption);
    case FaultKind::Negative: return mv::FaultMessage(NumberFault::Negative, caption);
    case FaultKind::Zero: return mv::FaultMessage(NumberFault::Zero, caption);
    case FaultKind::ColumnOutside: return "柱が基礎からはみ出しています。寸法を見直してください。";
    case FaultKind::NoAxialForce: return "柱軸力を見直してください。";
    case FaultKind::EccentricityTooLarge:
        return "荷重の偏心が大きすぎます（e/L≧1/2）。寸法または荷重を見直してください。";
    case FaultKind::NoEffectiveDepth: {
        // The depth is named first whichever box is to be corrected.
        const bool depthFirst = fault.input == FootingInput::D || fault.also == FootingInput::None;
        // With input CoverX and also D, depthFirst is false, so the two swap and the text reads D,
        // then the cover. With no second box, input is named alone and the joining word is left
        // out below.
        const FootingInput first = depthFirst ? fault.input : fault.also;
        const FootingInput second = depthFirst ? fault.also : fault.input;
        std::string boxes = InputCaption(first);
        if (second != FootingInput::None) boxes += "又は" + InputCaption(second);
        return "有効せいが0以下になります。" + boxes + "を見直してください。";
    }
    case FaultKind::NoBar: return "鉄筋の径を選択してください。";
    case FaultKind::NoGrade: return "鉄筋の種類を選択してください。";
    }
    return "";
}

FootingFault ValueFault(double value, FootingInput input, NumberRule rule) {
    switch (FaultOf(value, rule)) {
    case NumberFault::None: return {};
    case NumberFault::NotFinite:
    // Infinity and NaN share this result because FaultKind has no kind of its own for them.
    case NumberFault::TooLarge: return {FaultKind::TooLarge, input};
    case NumberFault::Negative: return {FaultKind::Negative, input};
    case NumberFault::Zero: return {FaultKind::Zero, input};
    }
    return {};
}

FootingFault FirstValueFault(std::initializer_list<TypedValue> values) {
    // The explicit vector makes the call resolve to the other overload; passing the list on
    // unchanged would call this function again without end.
    return FirstValueFault(std::vector<TypedValue>(values));
}

FootingFault FirstValueFault(const std::vector<TypedValue>& values) {
    for (const TypedValue& v : values)
        if (v.used)
            if (FootingFault f = ValueFault(v.value, v.input, v.rule)) return f;
    // An empty list, or one whose values are all unused, also ends here as no fault.
    return {};
}

}  // namespace mv::footing
