/*
 * Runs the horizontal-load dialog as a read step followed by a compute step. Hensuu copies the
 * boxes, and the slab area from Form3, into the shared Vars_b1. Keisan works from those variables
 * alone, so it sees nothing typed since the last Hensuu. Its outcome stays in DialogResult_b1,
 * which OK hands to Form3's load boxes. Form3 also calls the same pair itself when its slab takes
 * the computed source, whether or not the dialog is on screen.
 */
#include "checks/mat_contact/Form20.h"

#include "checks/mat_contact/contact_pressure.h"
#include "checks/mat_contact/contact_pressure_sheet.h"
#include "checks/mat_contact/vars_b1.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/fields.h"

namespace mv {

using namespace contact;

Form20::Form20(App& app) : Form(app, "Form20", 9105, 7350, "") {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;
    Label1.FontSize = 11.25;
    for (TextBox* b : boxes()) b->imeMode = 1;

    // Enter walks the boxes in chain order and ends on 計　算; a click clears what was computed here and
    // on the contact-pressure window.
    auto chain = boxes();
    for (size_t i = 0; i < chain.size(); ++i) {
        // The handler below captures this pointer by value, because it runs long after the loop
        // variable is gone.
        Control* next = i + 1 < chain.size() ? static_cast<Control*>(chain[i + 1]) : &cmd3;
        FieldBehaviour(*chain[i], FieldOptions{[this] {
                                                   lbl_e2.setCaption("");
                                                   lbl_w2.setCaption("");
                                                   // Besides emptying the result captions, Hyouji_3
                                                   // marks the slot panel unsaved.
                                                   this->app().form3().Hyouji_3();
                                               },
                                               [next] { MoveTo(*next); }});
    }
    on("cmd3_Click", [this] { cmd3_Click(); });
    on("cmd1_Click", [this] { cmd1_Click(); });
    on("cmd2_Click", [this] { cmd2_Click(); });
}

Vars_b1& Form20::vars() const { return app().state.vars<Vars_b1>(); }

// The storey loads run from the third storey down to the first. StorableValues pairs its values
// with these boxes by index, and Form3::Hiraku does the same with its list of record fields, so a
// change of order here must be made in both.
std::array<TextBox*, 14> Form20::boxes() {
    return {&txt_L1, &txt_L2, &txt_H1, &txt_H2, &txt_H3, &txt_H4, &txt_H5, &txt_H6,
            &txt_e3, &txt_e2, &txt_e1, &txt_w3, &txt_w2, &txt_w1};
}

void Form20::Hensuu() {
    Vars_b1& v = vars();
    // This overwrites the area Form3 itself calculates with. Form3's save check therefore keeps
    // its own copy and puts it back after calling Hensuu.
    v.SlabArea_b1 = Val(app().form3().txt_A12.Text());
    v.SideL1_b1 = Val(txt_L1.Text());
    v.SideL2_b1 = Val(txt_L2.Text());
    v.HeightH1_b1 = Val(txt_H1.Text());
    v.HeightH2_b1 = Val(txt_H2.Text());
    v.HeightH3_b1 = Val(txt_H3.Text());
    v.HeightH4_b1 = Val(txt_H4.Text());
    v.HeightH5_b1 = Val(txt_H5.Text());
    v.HeightH6_b1 = Val(txt_H6.Text());
    v.SeismicForceInput1_b1 = Val(txt_e1.Text());
    v.SeismicForceInput2_b1 = Val(txt_e2.Text());
    v.SeismicForceInput3_b1 = Val(txt_e3.Text());
    v.WindForceInput1_b1 = Val(txt_w1.Text());
    v.WindForceInput2_b1 = Val(txt_w2.Text());
    v.WindForceInput3_b1 = Val(txt_w3.Text());
}

std::optional<Refusal> Form20::Keisan() {
    Vars_b1& v = vars();
    HorizontalLoadInputs in;
    in.L1 = v.SideL1_b1;
    in.L2 = v.SideL2_b1;
    in.heights = StoreyHeights{v.HeightH1_b1, v.HeightH2_b1, v.HeightH3_b1, v.HeightH4_b1, v.HeightH5_b1};
    in.seismic = StoreyLoads{v.SeismicForceInput1_b1, v.SeismicForceInput2_b1, v.SeismicForceInput3_b1};
    in.wind = StoreyLoads{v.WindForceInput1_b1, v.WindForceInput2_b1, v.WindForceInput3_b1};
    in.A = v.SlabArea_b1;
    in.H6 = v.HeightH6_b1;
    HorizontalLoadOutcome out = CalculateHorizontalLoads(in);
    // The outcome is kept even when it is a refusal, so a caller must look at the returned value
    // before using the figures in it.
    v.DialogResult_b1 = out;
    if (!out.ok()) {
        lbl_e2.setCaption("");
        lbl_w2.setCaption("");
        // The default also serves the SideL1 and None cases, so a refusal always carries a field
        // and callers may dereference it.
        Control* field = &txt_L1;
        switch (out.input) {
        case DialogInput::SideL2: field = &txt_L2; break;
        case DialogInput::HeightH1: field = &txt_H1; break;
        case DialogInput::HeightH2: field = &txt_H2; break;
        case DialogInput::HeightH3: field = &txt_H3; break;
        case DialogInput::HeightH4: field = &txt_H4; break;
        case DialogInput::HeightH5: field = &txt_H5; break;
        case DialogInput::HeightH6: field = &txt_H6; break;
        case DialogInput::Pe1: field = &txt_e1; break;
        case DialogInput::Pe2: field = &txt_e2; break;
        case DialogInput::Pe3: field = &txt_e3; break;
        case DialogInput::Pw1: field = &txt_w1; break;
        case DialogInput::Pw2: field = &txt_w2; break;
        case DialogInput::Pw3: field = &txt_w3; break;
        case DialogInput::SlabArea: field = &app().form3().txt_A12; break;
        case DialogInput::SideL1:
        case DialogInput::None: break;
        }
        return Refusal{ProblemMessage(out.problem, captionOf(*field)), field};
    }
    // Only the captions are rounded; DialogResult_b1 keeps the full values.
    lbl_e2.setCaption(Format(out.Whe, "0.00"));
    lbl_w2.setCaption(Format(out.Whw, "0.00"));
    return std::nullopt;
}

std::optional<Refusal> Form20::StorableValues() {
    const Vars_b1& v = vars();
    // Listed in the order of boxes(), not of the storey numbers: index 8, for example, is
    // SeismicForceInput3_b1 and belongs to txt_e3. The first fault found is the one reported.
    const double values[] = {v.SideL1_b1, v.SideL2_b1, v.HeightH1_b1, v.HeightH2_b1, v.HeightH3_b1, v.HeightH4_b1, v.HeightH5_b1,
                             v.HeightH6_b1, v.SeismicForceInput3_b1, v.SeismicForceInput2_b1, v.SeismicForceInput1_b1,
                             v.WindForceInput3_b1, v.WindForceInput2_b1, v.WindForceInput1_b1};
    auto chain = boxes();
    for (size_t i = 0; i < chain.size(); ++i)
        if (const NumberFault f = FaultOf(values[i], NumberRule{false, true}); f != NumberFault::None)
            return Refusal{FaultMessage(f, captionOf(*chain[i])), chain[i]};
    return std::nullopt;
}

void Form20::InsatuHyouji_1() { RecalculateStoredHorizontalLoads(vars(), vars().CurrentSlot_b1); }

std::string Form20::captionOf(const Control& c) const {
    if (&c == &txt_L1) return "風圧を受ける面 Ｌ1";
    if (&c == &txt_L2) return "奥行 Ｌ2";
    if (&c == &txt_H1) return "Ｈ1";
    if (&c == &txt_H2) return "Ｈ2";
    if (&c == &txt_H3) return "Ｈ3";
    if (&c == &txt_H4) return "Ｈ4";
    if (&c == &txt_H5) return "Ｈ5";
    if (&c == &txt_H6) return "Ｈ6";
    if (&c == &txt_e1) return "１階 Pe1";
    if (&c == &txt_e2) return "２階 Pe2";
    if (&c == &txt_e3) return "３階 Pe3";
    if (&c == &txt_w1) return "１階 Pw1";
    if (&c == &txt_w2) return "２階 Pw2";
    if (&c == &txt_w3) return "３階 Pw3";
    // Reached for the slab area, whose box belongs to Form3.
    return app().form3().captionOf(c);
}

// Computes from the boxes; a refusal is shown with the focus on the field to correct.
bool Form20::computeShowingRefusal() {
    // Reading must come first, or Keisan would judge the values of an earlier read.
    Hensuu();
    auto r = Keisan();
    if (!r) return true;
    ErrorBox(app(), r->message);
    // The slab area is corrected on the contact-pressure window, which the dialog covers.
    if (&r->field->form() != this) Hide();
    // The value refused is selected whole: the correction typed replaces it.
    MoveTo(*r->field);
    return false;
}

void Form20::cmd3_Click() { computeShowingRefusal(); }

void Form20::cmd1_Click() {
    // What is handed over is always what the boxes on screen give.
    if (!computeShowingRefusal()) return;
    // The dialog is hidden, not unloaded, so its boxes keep their values for Form3::Keisan to read
    // again.
    Hide();
    Form3& f = app().form3();
    // Two decimals are handed over, so 1.234 arrives as "1.23"; Form3::Keisan writes these boxes
    // in the same format.
    f.txt_e.setText(Format(vars().DialogResult_b1.Whe, "0.00"));
    f.txt_w.setText(Format(vars().DialogResult_b1.Whw, "0.00"));
    f.cmd1.SetFocus();
}

// Nothing is passed to Form3's load boxes here, but values an earlier calculation put into Vars_b1
// are not rolled back.
void Form20::cmd2_Click() { app().Unload(name()); }

}  // namespace mv
