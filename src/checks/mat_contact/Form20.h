// The horizontal-load dialog of the contact-pressure check: the seismic and wind increments Whe, Whw of
// the short-term check, from the storey loads, the storey heights and the plan of the slab.
#pragma once

#include <optional>

#include "checks/mat_contact/Form3.h"
#include "platform/controls.h"

namespace mv {

struct Vars_b1;

class Form20 : public Form {
public:
    explicit Form20(App& app);

    // Heading.
    Label Label1{this, "Label1", 120, 60, 5000, 240, "水平荷重に対する接地圧の算定"};
    Label Label2{this, "Label2", 360, 360, 6000, 180, "※小規模建築物基礎設計指針「(社)日本建築学会」参照"};

    // Plan with the longer side struck by the wind.
    LineControl Line1{this, "Line1", 1200, 840, 2400, 840};
    LineControl Line2{this, "Line2", 2400, 840, 2400, 2520};
    LineControl Line3{this, "Line3", 2400, 2520, 1200, 2520};
    LineControl Line4{this, "Line4", 1200, 2520, 1200, 840};
    LineControl Line5{this, "Line5", 1800, 840, 1800, 2040};  // roof ridge
    LineControl Line6{this, "Line6", 420, 1680, 1080, 1680};   // wind arrow
    LineControl Line7{this, "Line7", 960, 1620, 1080, 1680};
    LineControl Line8{this, "Line8", 960, 1740, 1080, 1680};
    Label Label3{this, "Label3", 1320, 2190, 1000, 180, "基礎スラブ"};
    Label Label4{this, "Label4", 1860, 1140, 500, 360, "屋根形状"};  // inside the plan, beside the ridge
    Label Label5{this, "Label5", 420, 1440, 500, 180, "風圧"};
    Label Label6{this, "Label6", 960, 2040, 210, 180, "Ｌ1"};  // clear of the plan's side
    Label Label7{this, "Label7", 1650, 2580, 300, 180, "Ｌ2"};

    // Plan with the shorter side struck by the wind.
    LineControl Line9{this, "Line9", 3660, 1260, 5340, 1260};
    LineControl Line10{this, "Line10", 5340, 1260, 5340, 2280};
    LineControl Line11{this, "Line11", 5340, 2280, 3660, 2280};
    LineControl Line12{this, "Line12", 3660, 2280, 3660, 1260};
    LineControl Line13{this, "Line13", 3660, 1710, 4920, 1710};  // roof ridge
    LineControl Line14{this, "Line14", 2880, 1680, 3540, 1680};  // wind arrow
    LineControl Line15{this, "Line15", 3420, 1620, 3540, 1680};
    LineControl Line16{this, "Line16", 3420, 1740, 3540, 1680};
    Label Label8{this, "Label8", 4020, 1920, 1000, 180, "基礎スラブ"};
    Label Label9{this, "Label9", 4080, 1440, 800, 180, "屋根形状"};
    Label Label10{this, "Label10", 2880, 1440, 500, 180, "風圧"};
    Label Label11{this, "Label11", 3360, 1980, 300, 180, "Ｌ1"};
    Label Label12{this, "Label12", 4350, 2340, 300, 180, "Ｌ2"};
    Label Label13{this, "Label13", 2100, 2880, 1500, 180, "平　面　図"};

    // Section with the levels, bottom to top, and the heights between them.
    LineControl Line17{this, "Line17", 6300, 2640, 8700, 2640};
    LineControl Line18{this, "Line18", 6300, 2400, 8700, 2400};
    LineControl Line19{this, "Line19", 6300, 2160, 8700, 2160};
    LineControl Line20{this, "Line20", 6300, 1680, 8700, 1680};
    LineControl Line21{this, "Line21", 6300, 1200, 8700, 1200};
    LineControl Line22{this, "Line22", 6300, 840, 8700, 840};
    LineControl Line23{this, "Line23", 6300, 600, 8700, 600};
    LineControl Line24{this, "Line24", 6600, 600, 6600, 2640};
    Label Label14{this, "Label14", 7500, 2460, 1200, 180, "基礎スラブ下端"};  // no longer than its rule
    Label Label15{this, "Label15", 7500, 2220, 600, 180, "ＧＬ"};
    Label Label16{this, "Label16", 7500, 1980, 600, 180, "１Ｆ"};
    Label Label17{this, "Label17", 7500, 1500, 600, 180, "２Ｆ"};
    Label Label18{this, "Label18", 7500, 1020, 600, 180, "３Ｆ"};
    Label Label19{this, "Label19", 7500, 660, 800, 180, "軒天端"};
    Label Label20{this, "Label20", 7500, 420, 1000, 180, "平均小屋高"};
    Label Label21{this, "Label21", 6660, 2430, 400, 180, "Ｈ1"};
    Label Label22{this, "Label22", 6660, 2190, 400, 180, "Ｈ2"};
    Label Label23{this, "Label23", 6660, 1830, 400, 180, "Ｈ3"};
    Label Label24{this, "Label24", 6660, 1350, 400, 180, "Ｈ4"};
    Label Label25{this, "Label25", 6660, 930, 400, 180, "Ｈ5"};
    Label Label26{this, "Label26", 6660, 630, 400, 180, "Ｈ6"};
    Label Label27{this, "Label27", 6900, 2880, 1500, 180, "断　面　図"};

    // Sides of the slab.
    Label Label28{this, "Label28", 60, 3300, 2400, 180, "・スラブ辺長：Ｌ"};
    Label Label29{this, "Label29", 240, 3645, 1900, 180, "風圧を受ける面 Ｌ1="};
    TextBox txt_L1{this, "txt_L1", 2160, 3600, 900, 270};
    Label Label30{this, "Label30", 3120, 3645, 200, 180, "m"};
    Label Label31{this, "Label31", 240, 4005, 1900, 180, "奥行 Ｌ2="};
    TextBox txt_L2{this, "txt_L2", 2160, 3960, 900, 270};
    Label Label32{this, "Label32", 3120, 4005, 200, 180, "m"};

    // Storey heights.
    Label Label33{this, "Label33", 3600, 3300, 2400, 180, "・階の高さ：Ｈ"};
    Label Label34{this, "Label34", 3720, 3645, 480, 180, "Ｈ1="};
    TextBox txt_H1{this, "txt_H1", 4200, 3600, 700, 270};
    Label Label35{this, "Label35", 4950, 3645, 200, 180, "m"};
    Label Label36{this, "Label36", 5280, 3645, 480, 180, "Ｈ2="};
    TextBox txt_H2{this, "txt_H2", 5760, 3600, 700, 270};
    Label Label37{this, "Label37", 6510, 3645, 200, 180, "m"};
    Label Label38{this, "Label38", 6840, 3645, 480, 180, "Ｈ3="};
    TextBox txt_H3{this, "txt_H3", 7320, 3600, 700, 270};
    Label Label39{this, "Label39", 8070, 3645, 200, 180, "m"};
    Label Label40{this, "Label40", 3720, 4005, 480, 180, "Ｈ4="};
    TextBox txt_H4{this, "txt_H4", 4200, 3960, 700, 270};
    Label Label41{this, "Label41", 4950, 4005, 200, 180, "m"};
    Label Label42{this, "Label42", 5280, 4005, 480, 180, "Ｈ5="};
    TextBox txt_H5{this, "txt_H5", 5760, 3960, 700, 270};
    Label Label43{this, "Label43", 6510, 4005, 200, 180, "m"};
    Label Label44{this, "Label44", 6840, 4005, 480, 180, "Ｈ6="};
    TextBox txt_H6{this, "txt_H6", 7320, 3960, 700, 270};
    Label Label45{this, "Label45", 8070, 4005, 200, 180, "m"};
    Label Label46{this, "Label46", 3720, 4320, 5300, 180, "※２階建はＨ5=0、平屋建はＨ4=0、Ｈ5=0を入力"};

    // Storey seismic loads.
    Label Label47{this, "Label47", 60, 4620, 9045, 180,
                  "・各階地震荷重：Pe(１㎡あたり地震荷重×面積) ※２階建は３階Pe3=0､平屋建は３階Pe3=0､２階Pe2=0を入力"};
    Label Label48{this, "Label48", 240, 4905, 960, 180, "３階 Pe3="};
    TextBox txt_e3{this, "txt_e3", 1200, 4860, 900, 270};
    Label Label49{this, "Label49", 2160, 4905, 300, 180, "kN"};
    Label Label50{this, "Label50", 2760, 4905, 960, 180, "２階 Pe2="};
    TextBox txt_e2{this, "txt_e2", 3720, 4860, 900, 270};
    Label Label51{this, "Label51", 4680, 4905, 300, 180, "kN"};
    Label Label52{this, "Label52", 5280, 4905, 960, 180, "１階 Pe1="};
    TextBox txt_e1{this, "txt_e1", 6240, 4860, 900, 270};
    Label Label53{this, "Label53", 7200, 4905, 300, 180, "kN"};

    // Storey wind loads.
    Label Label54{this, "Label54", 60, 5220, 9045, 180,
                  "・各階風荷重：Pw(１㎡あたり風圧力(q×Cf)×面積)※２階建は３階Pw3=0,平屋建は３階Pw3=0,２階Pw2=0を入力"};
    Label Label55{this, "Label55", 240, 5505, 960, 180, "３階 Pw3="};
    TextBox txt_w3{this, "txt_w3", 1200, 5460, 900, 270};
    Label Label56{this, "Label56", 2160, 5505, 300, 180, "kN"};
    Label Label57{this, "Label57", 2760, 5505, 960, 180, "２階 Pw2="};
    TextBox txt_w2{this, "txt_w2", 3720, 5460, 900, 270};
    Label Label58{this, "Label58", 4680, 5505, 300, 180, "kN"};
    Label Label59{this, "Label59", 5280, 5505, 960, 180, "１階 Pw1="};
    TextBox txt_w1{this, "txt_w1", 6240, 5460, 900, 270};
    Label Label60{this, "Label60", 7200, 5505, 300, 180, "kN"};
    Label Label61{this, "Label61", 240, 5820, 8700, 180,
                  "※１㎡あたり風圧力(q×Cf)は、別途弊社ソフト「Pralvek」にて計算可能です。"};

    // Results and commands.
    Label Label62{this, "Label62", 60, 6180, 3000, 180, "・水平荷重に対する接地圧"};
    CommandButton cmd3{this, "cmd3", 120, 6450, 1100, 330, "計　算"};
    Label Label63{this, "Label63", 1440, 6525, 1440, 180, "地震荷重時 Whe="};
    Label lbl_e2{this, "lbl_e2", 2880, 6510, 1000, 210};
    Label Label64{this, "Label64", 3930, 6525, 600, 180, "kN/m2"};
    Label Label65{this, "Label65", 4800, 6525, 1440, 180, "風荷重時 Whw="};
    Label lbl_w2{this, "lbl_w2", 6240, 6510, 1000, 210};
    Label Label66{this, "Label66", 7290, 6525, 600, 180, "kN/m2"};
    CommandButton cmd1{this, "cmd1", 3000, 6900, 1300, 360, "ＯＫ"};
    CommandButton cmd2{this, "cmd2", 4500, 6900, 1300, 360, "キャンセル"};

    // The fourteen boxes in their field-chain order.
    std::array<TextBox*, 14> boxes();

    // Reads the slab area of the contact-pressure window and the fourteen boxes.
    void Hensuu();
    // Computes Whe, Whw and Wh of the boxes read last; shows Whe and Whw. A refusal says what to correct.
    std::optional<Refusal> Keisan();
    // The values of the boxes as Hensuu read them last are stored with the slab in every mode; one that
    // no check would accept (negative, or beyond any building) is refused, naming its box.
    std::optional<Refusal> StorableValues();
    // The print-time twin for slot CurrentSlot_b1, from its stored record alone.
    void InsatuHyouji_1();

    void cmd3_Click();  // 計　算
    void cmd1_Click();  // ＯＫ
    void cmd2_Click();  // キャンセル

    std::string captionOf(const Control& field) const;

private:
    Vars_b1& vars() const;
    bool computeShowingRefusal();
};

}  // namespace mv
