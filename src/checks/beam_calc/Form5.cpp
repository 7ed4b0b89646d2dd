/*
 * Builds the beam input window with its fixed drawings, ties its boxes and choices to handlers,
 * and passes a checked beam on to Form6. Choice handlers open, close, fill or empty the boxes that
 * depend on them and then drop the results through InvalidateResults. The command goes through
 * CommandRefusal, where Hensuu copies the boxes into the shared variables, InputCheckChain looks
 * for gaps and ValueChecks judges the numbers. Inputs reads its numbers from those shared
 * variables, so Hensuu has to run after the last edit and before anything that uses Inputs. Form6
 * is shown and set up once nothing is refused.
 */
#include "checks/beam_calc/Form5.h"

#include <cmath>
#include <initializer_list>

#include "checks/beam_calc/Form6.h"
#include "checks/beam_calc/Form7.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_beam/vars_b3.h"
#include "checks/mat_contact/vars_b1.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/fields.h"

namespace mv {

namespace {

const int kGreen = Rgb(0, 128, 0);
const int kOrange = Rgb(255, 128, 0);

void EnableAll(std::initializer_list<Control*> controls, bool on) {
    for (Control* c : controls) c->setEnabled(on);
}

// A refusal of a value: the box comes back with its value selected whole, so the correction typed
// replaces it. An empty input only gets the caret at its start.
enum class Focus { CaretAtStart, FocusOnly, SelectWhole };

struct Check {
    Refusal refusal;
    Focus focus;
};

// Whether a load state halves the length into the load widths: a length the check would refuse (too
// large, negative, so small it prints as 0) is never halved, and leaves them empty to be typed once the
// length is put right. An empty length still gives 0.
bool LengthHalved(double length) { return length == 0 || FaultOf(length, beam::kSpanRule) == NumberFault::None; }

}  // namespace

Form5::Form5(App& app) : Form(app, "Form5", 9105, 6000, "") {
    FontName = "ＭＳ ゴシック";
    FontSize = 9;
    for (Control* c : {static_cast<Control*>(&Label1), static_cast<Control*>(&lbl_S), static_cast<Control*>(&Label2)})
        c->setForeColor(kGreen);
    chk1.setForeColor(kGreen);
    Label17.setForeColor(Rgb(255, 0, 0));
    txt_N1.imeMode = 3;
    for (TextBox* t : {&txt_L1, &txt_D1, &txt_B1, &txt_A11, &txt_a21, &txt_W11, &txt_W21, &txt_L2, &txt_wh11, &txt_wh21})
        t->imeMode = 1;
    // The column span starts closed; chk1_Click opens it when the box is ticked.
    EnableAll({&txt_L2, &lbl_L21, &lbl_L22}, false);
    // Walls and triangles share the same end points, so all of them stay hidden until a support is
    // chosen and ShowSupportSymbols picks one symbol for each end.
    for (Control* c : {&Line5, &Line6, &Line13, &Line14, &Line15, &Line16, &Line17, &Line18}) c->setVisible(false);

    // ---- the fixed drawings: panel plan, two cross-sections, the five load states ----
    auto line = [this](int x1, int y1, int x2, int y2, int width = 1, int colour = kBlack) {
        // The name takes the number of drawings so far, and each drawing adds one, so no two names
        // clash. The ten plan lines become Line_d0 to Line_d9, and the first mark after them is
        // lbl_d10.
        auto l = std::make_unique<LineControl>(this, "Line_d" + std::to_string(drawings_.size()), x1, y1, x2, y2, width);
        l->setForeColor(colour);
        drawings_.push_back(std::move(l));
    };
    auto mark = [this](int x, int y, int w, const char* text, int colour = kOrange) {
        auto l = std::make_unique<Label>(this, "lbl_d" + std::to_string(drawings_.size()), x, y, w, 225, text);
        l->setForeColor(colour);
        l->FontSize = 8;
        drawings_.push_back(std::move(l));
    };
    // Plan: the beam between two columns, a slab on each side divided into its load areas: a trapezoid of
    // rise a1 on side 1, a triangle on side 2.
    const int px0 = 5700, px1 = 7500, py = 1140;
    line(px0, 420, px1, 420);
    line(px0, 2160, px1, 2160);
    line(px0, 420, px0, 2160);
    line(px1, 420, px1, 2160);
    line(px0, py, px1, py, 3);
    // The trapezoid rises 480 at both ends, so its top edge runs from x 6180 to 7020 at y 660.
    line(px0, py, px0 + 480, py - 480);
    line(px1, py, px1 - 480, py - 480);
    line(px0 + 480, py - 480, px1 - 480, py - 480);
    // The drawn span is 1800 wide, so a run of 900 from each end brings both diagonals to the same
    // point (6600, 2040) and closes the triangle.
    line(px0, py, px0 + 900, py + 900);
    line(px1, py, px1 - 900, py + 900);
    mark(6450, 840, 300, "W1");
    mark(6450, 1320, 300, "W2");
    mark(px1 + 60, 780, 300, "a1");
    mark(px1 + 60, 1500, 300, "a2");
    mark(6480, 2190, 240, "Ｌ");
    // Cross-sections: width Ｂ, depth Ｄ.
    for (int x : {8040, 8520}) {
        line(x, 600, x + 270, 600);
        line(x, 1320, x + 270, 1320);
        line(x, 600, x, 1320);
        line(x + 270, 600, x + 270, 1320);
    }
    mark(8085, 1350, 240, "Ｂ", kBlack);
    mark(8820, 840, 240, "Ｄ", kBlack);
    // The load states: the load of side 1 drawn above the span, that of side 2 below it.
    struct Diagram {
        // Top left corner of the caption; the span line lies 720 below it.
        int x, y;
        const char* caption;
        int top, bottom;  // 0 none, 1 triangle, 2 trapezoid
    };
    const Diagram diagrams[5] = {{5640, 2280, "状態Ａ", 1, 1}, {6840, 2280, "状態Ｂ", 1, 2}, {8040, 2280, "状態Ｃ", 2, 2},
                                 {5640, 3600, "状態Ｄ", 1, 0}, {6840, 3600, "状態Ｅ", 2, 0}};
    for (const Diagram& d : diagrams) {
        const int w = 900, h = 270, cy = d.y + 720;
        auto c = std::make_unique<Label>(this, "lbl_d" + std::to_string(drawings_.size()), d.x + 150, d.y, 600, 225, d.caption);
        c->FontSize = 8;
        c->Alignment = 2;
        drawings_.push_back(std::move(c));
        line(d.x, cy, d.x + w, cy, 2);
        // Screen y grows downwards, so side -1 is above the span and side 1 below. With d.y = 2280
        // the span lies at 3000, and the peaks at 2730 and 3270.
        for (int side : {-1, 1}) {
            const int shape = side < 0 ? d.top : d.bottom;
            if (shape == 0) continue;
            const int peak = cy + side * h;
            if (shape == 1) {
                line(d.x, cy, d.x + w / 2, peak);
                line(d.x + w / 2, peak, d.x + w, cy);
            } else {
                // The slopes take 240 at each end, which leaves a flat top of 420 out of 900.
                line(d.x, cy, d.x + 240, peak);
                line(d.x + 240, peak, d.x + w - 240, peak);
                line(d.x + w - 240, peak, d.x + w, cy);
            }
            // A label is placed by its top edge: above the span it must start 210 higher than the
            // peak to clear it, below the span 15 under the peak is enough.
            const int markTop = side < 0 ? peak - 210 : peak + 15;
            mark(d.x + w / 2 - 150, markTop, 300, side < 0 ? "W1" : "W2");
            mark(d.x - 30, markTop, 240, side < 0 ? "a1" : "a2");
        }
        mark(d.x + w + 30, cy - 112, 240, "Ｌ");
    }

    // ---- handlers ----
    on("cmd1_Click", [this] { cmd1_Click(); });
    on("cbo_Siji1_Click", [this] { cbo_Siji1_Click(); });
    on("cbo_J1_Click", [this] { cbo_J1_Click(); });
    on("chk1_Click", [this] { chk1_Click(); });
    on("opt_ls_Click", [this] { opt_ls_Click(); });
    on("opt_l_Click", [this] { opt_l_Click(); });
    on("opt_s1_Click", [this] { opt_s1_Click(); });
    on("opt_s2_Click", [this] { opt_s2_Click(); });
    // The lists move on with Enter; their keys leave the results alone.
    onKey("cbo_Siji1_KeyPress", [this](int& key) {
        // Key 13 is Enter. Setting the key to 0 uses it up, so that it is not also handled as
        // ordinary input after the focus has moved.
        if (key != 13) return;
        key = 0;
        MoveTo(txt_L1);
    });
    onKey("cbo_J1_KeyPress", [this](int& key) {
        if (key != 13) return;
        key = 0;
        MoveTo(txt_A11);
    });

    // The field chain. The mark box edits nothing computed; every click and every key in a number box
    // empties the results. A move returning false leaves Enter where it was, passed on.
    auto field = [this](TextBox& box, bool numeric, std::function<bool()> next) {
        FieldOptions o;
        if (numeric) o.invalidate = [this] { InvalidateResults(); };
        FieldBehaviour(box, o);
        onKey(box.name() + "_KeyPress", [this, numeric, next](int& key) {
            // Enter is used up only when next exists and reports a move; a null next, as for
            // txt_L2, leaves the key as it came. The results are dropped after the move, and for
            // Enter as well as for other keys.
            if (key == 13 && next && next()) key = 0;
            if (numeric) InvalidateResults();
        });
    };
    auto to = [](Control& c) {
        // The returned lambda refers to the control itself, a member of the window, and not to the
        // parameter, so it stays valid after this call has ended.
        return [&c] {
            MoveTo(c);
            return true;
        };
    };
    field(txt_N1, false, to(opt_ls));
    field(txt_L1, true, to(txt_D1));
    field(txt_D1, true, to(txt_B1));
    field(txt_B1, true, to(cbo_J1));
    field(txt_A11, true, [this] {
        // a2 is closed in the states that load side 1 only, and Enter then skips to W1.
        MoveTo(txt_a21.Enabled() ? static_cast<Control&>(txt_a21) : static_cast<Control&>(txt_W11));
        return true;
    });
    field(txt_a21, true, to(txt_W11));
    field(txt_W11, true, [this] {
        // W2 closes together with a2; W1 is then the last load box and leaves the chain as W2
        // otherwise does.
        if (txt_W21.Enabled()) {
            MoveTo(txt_W21);
            return true;
        }
        return EnterFromW();
    });
    field(txt_W21, true, [this] { return EnterFromW(); });
    field(txt_L2, true, nullptr);
    field(txt_wh11, true, [this] {
        MoveTo(txt_wh21.Enabled() ? static_cast<Control&>(txt_wh21) : static_cast<Control&>(cmd1));
        return true;
    });
    field(txt_wh21, true, to(cmd1));
}

void Form5::Form_Load() {
    // The position in the list is the support code used by ShowSupportSymbols and handed to the
    // calculation by Inputs, so the order must not change: 0 both ends pinned, 1 right end fixed,
    // 2 left end fixed, 3 both fixed.
    for (const char* item : {"両端ピン", "左端ピン右端固定", "左端固定右端ピン", "両端固定"}) cbo_Siji1.AddItem(item);
    // Here too the position is the code: 0 to 2 load both sides, 3 and 4 side 1 only.
    // cbo_J1_Click, opt_s2_Click and InputCheckChain all rely on these numbers.
    for (const char* item : {"状態Ａ", "状態Ｂ", "状態Ｃ", "状態Ｄ", "状態Ｅ"}) cbo_J1.AddItem(item);
    cbo_J1.setListIndex(0);
}

// Without a short-term calculation no horizontal load is needed and the command is next; with one,
// the choice of its input method is. While neither option is chosen there is no next place, and
// the caller keeps Enter unconsumed.
bool Form5::EnterFromW() {
    if (opt_l.Value()) {
        MoveTo(cmd1);
        return true;
    }
    if (opt_ls.Value()) {
        MoveTo(opt_s1);
        return true;
    }
    return false;
}

void Form5::InvalidateResults() {
    Form8& list = app().form8();
    // Form6::InvalidateResults makes only the two later calls; an edit of the beam itself needs
    // this one as well.
    list.Syoukyo_2();
    list.Syoukyo_3();
    list.Hyouji_3();
}

// ---- choices ----

void Form5::cbo_J1_Click() {
    const int state = cbo_J1.ListIndex();
    // With no entry chosen the index is -1, and boxes and results stay as they are.
    if (state < 0 || state > 4) return;
    const double length = Val(txt_L1.Text());
    // Half the length as it stands when this handler runs: 6 gives 3. A refused length gives an
    // empty text, which InputCheckChain knows how to tell from a forgotten width.
    const std::string half = LengthHalved(length) ? NumberToText(length / 2) : std::string();
    // States 0, 1 and 3 put a triangle on side 1, whose peak lies at mid-span, so a1 is L/2. The
    // trapezoids of states 2 and 4 need a typed a1, and the box keeps its text.
    if (state == 0 || state == 1 || state == 3) txt_A11.setText(half);
    const bool twoSides = state <= 2;
    // Only state 0 has a triangle on side 2 as well.
    if (state == 0) txt_a21.setText(half);
    // Hensuu reads closed boxes too, so a2 and W2 must be emptied here or a load from an earlier
    // state would still reach the calculation.
    if (!twoSides) {
        txt_a21.setText("");
        txt_W21.setText("");
    }
    EnableAll({&lbl_a211, &txt_a21, &lbl_a212}, twoSides);
    EnableAll({&lbl_w111, &txt_W11, &lbl_w112}, true);
    EnableAll({&lbl_w211, &txt_W21, &lbl_w212}, twoSides);
    InvalidateResults();
}

void Form5::ShowSupportSymbols(int support) {
    // End A is the left one. Support 1, for example, gives fixedA false and fixedB true: the
    // triangle Line13 to Line15 at A and the wall Line6 at B.
    const bool fixedA = support == 2 || support == 3, fixedB = support == 1 || support == 3;
    Line5.setVisible(fixedA);
    Line6.setVisible(fixedB);
    for (Control* c : {&Line13, &Line14, &Line15}) c->setVisible(!fixedA);
    for (Control* c : {&Line16, &Line17, &Line18}) c->setVisible(!fixedB);
}

void Form5::cbo_Siji1_Click() {
    const int support = cbo_Siji1.ListIndex();
    if (support < 0 || support > 3) return;
    ShowSupportSymbols(support);
    InvalidateResults();
}

void Form5::chk1_Click() {
    if (chk1.Value() == 1) {
        EnableAll({&txt_L2, &lbl_L21, &lbl_L22}, true);
    } else if (chk1.Value() == 0) {
        // Emptied before it closes, so that Hensuu stores 0 for a span that is not in use.
        txt_L2.setText("");
        EnableAll({&txt_L2, &lbl_L21, &lbl_L22}, false);
    }
    InvalidateResults();
}

void Form5::opt_ls_Click() {
    lbl_H.setEnabled(true);
    // Both methods are cleared, so the user has to pick one again; InputCheckChain refuses the
    // command until that is done.
    opt_s1.setValue(false);
    opt_s2.setValue(false);
    EnableAll({&opt_s1, &opt_s2, &lbl_h1, &lbl_h2, &lbl_wh111, &lbl_wh112, &txt_wh11, &lbl_wh211, &lbl_wh212, &txt_wh21}, true);
    InvalidateResults();
}

void Form5::opt_l_Click() {
    lbl_H.setEnabled(false);
    opt_s1.setValue(false);
    opt_s2.setValue(false);
    // The unit loads go with the choice, since Hensuu would read them from the closed boxes as
    // well.
    txt_wh11.setText("");
    txt_wh21.setText("");
    EnableAll({&opt_s1, &opt_s2, &lbl_h1, &lbl_h2, &lbl_wh111, &lbl_wh112, &txt_wh11, &lbl_wh211, &lbl_wh212, &txt_wh21}, false);
    InvalidateResults();
}

void Form5::opt_s1_Click() {
    lbl_h1.setEnabled(true);
    // With this method the moments and shears are typed in Form6, so the unit loads are emptied
    // and closed.
    txt_wh11.setText("");
    txt_wh21.setText("");
    EnableAll({&lbl_h2, &lbl_wh111, &lbl_wh112, &txt_wh11, &lbl_wh211, &lbl_wh212, &txt_wh21}, false);
    InvalidateResults();
}

void Form5::opt_s2_Click() {
    lbl_h1.setEnabled(false);
    EnableAll({&lbl_h2, &lbl_wh111, &txt_wh11, &lbl_wh112}, true);
    const int state = cbo_J1.ListIndex();
    // The second unit load follows the load state: states 0 to 2 load side 2 and need it, states 3
    // and 4 do not and lose what was typed. With no state chosen the box is left as it is.
    if (state >= 0 && state <= 2) {
        EnableAll({&lbl_wh211, &txt_wh21, &lbl_wh212}, true);
    } else if (state == 3 || state == 4) {
        txt_wh21.setText("");
        EnableAll({&lbl_wh211, &txt_wh21, &lbl_wh212}, false);
    }
    InvalidateResults();
}

// ---- the inputs ----

void Form5::Hensuu() {
    // Boxes are read whether open or closed, and an empty one counts as 0. An omission can
    // therefore no longer be seen in these variables, which is why InputCheckChain looks at the
    // texts instead.
    Vars_b3& b = app().state.vars<Vars_b3>();
    b.BeamMark_b3 = txt_N1.Text();
    b.BeamWidth_b3 = Val(txt_B1.Text());
    b.BeamDepth_b3 = Val(txt_D1.Text());
    b.BeamLength_b3 = Val(txt_L1.Text());
    b.ColumnSpan_b3 = Val(txt_L2.Text());
    b.LoadWidth1_b3 = Val(txt_A11.Text());
    b.LoadWidth2_b3 = Val(txt_a21.Text());
    b.FloorLoad1_b3 = Val(txt_W11.Text());
    b.FloorLoad2_b3 = Val(txt_W21.Text());
    b.HorizontalUnitLoad1_b3 = Val(txt_wh11.Text());
    b.HorizontalUnitLoad2_b3 = Val(txt_wh21.Text());
}

std::optional<Refusal> Form5::InputCheckChain() {
    // A list counts as empty while no entry is chosen.
    auto empty = [](const TextBox& t) { return t.Text().empty(); };
    // The refusal keeps a pointer to the control, which belongs to the window and outlives it.
    auto refuse = [](const char* message, Control& focus) { return std::optional<Refusal>(Refusal{message, &focus}); };
    // The first gap ends the chain, so the order of these lines decides which message appears when
    // several inputs are missing.
    if (empty(txt_N1)) return refuse("基礎梁の記号してください。", txt_N1);
    if (!opt_ls.Value() && !opt_l.Value()) return refuse("短期の計算の有無を選択してください。", opt_ls);
    if (cbo_Siji1.ListIndex() < 0) return refuse("端部支持方法を選択してください。", cbo_Siji1);
    if (cbo_J1.ListIndex() < 0) return refuse("荷重の状態を選択してください。", cbo_J1);
    if (empty(txt_D1)) return refuse("梁のせいを入力してください。", txt_D1);
    if (empty(txt_B1)) return refuse("梁の巾を入力してください。", txt_B1);
    if (empty(txt_L1)) return refuse("梁の長さを入力してください。", txt_L1);
    // The load states that halve the span into a1 (and a2) leave them empty for a span the check refuses:
    // that width is never asked for, and the span is named by the value checks, as in every other state.
    const int state = cbo_J1.ListIndex();
    // Example: with L = -5 in state 0, cbo_J1_Click leaves a1 and a2 empty. Both are passed over
    // here, and ValueChecks then names the length, the real cause. An empty length has already
    // been refused above.
    const bool spanRefused = !LengthHalved(Val(txt_L1.Text()));
    const bool a1FromSpan = spanRefused && (state == 0 || state == 1 || state == 3);
    const bool a2FromSpan = spanRefused && state == 0;
    // A closed box is never asked for, since the user could not fill it in.
    if (txt_A11.Enabled() && empty(txt_A11) && !a1FromSpan) return refuse("寸法を入力してください。", txt_A11);
    if (txt_a21.Enabled() && empty(txt_a21) && !a2FromSpan) return refuse("寸法を入力してください。", txt_a21);
    if (empty(txt_W11)) return refuse("荷重を入力してください。", txt_W11);
    if (txt_W21.Enabled() && empty(txt_W21)) return refuse("荷重を入力してください。", txt_W21);
    if (opt_ls.Value() && !opt_s1.Value() && !opt_s2.Value()) return refuse("水平荷重の入力方法を選択してください。", opt_s1);
    // wh2 is asked for only while open, so a beam loaded on one side needs wh1 alone.
    if (opt_s2.Value() && empty(txt_wh11)) return refuse("荷重を入力してください。", txt_wh11);
    if (opt_s2.Value() && txt_wh21.Enabled() && empty(txt_wh21)) return refuse("荷重を入力してください。", txt_wh21);
    if (chk1.Value() == 1 && empty(txt_L2)) return refuse("梁の長さを入力してください。", txt_L2);
    return std::nullopt;
}

beam::BeamInputs Form5::Inputs() {
    const Vars_b3& v = app().state.vars<Vars_b3>();
    beam::BeamInputs in;
    // List positions go on unchanged, -1 included when nothing is chosen.
    in.support = cbo_Siji1.ListIndex();
    in.loadState = cbo_J1.ListIndex();
    in.uniformMode = chk1.Value() == 1;
    // Both choices must hold: unit loads mean nothing without a short-term calculation.
    in.unitLoads = opt_ls.Value() && opt_s2.Value();
    // The numbers come from the shared variables and not from the boxes, so an edit made after the
    // last Hensuu is not seen here, while the choices above are always current.
    in.B = v.BeamWidth_b3;
    in.D = v.BeamDepth_b3;
    in.L = v.BeamLength_b3;
    in.a1 = v.LoadWidth1_b3;
    in.a2 = v.LoadWidth2_b3;
    in.W1 = v.FloorLoad1_b3;
    in.W2 = v.FloorLoad2_b3;
    in.Lp = v.ColumnSpan_b3;
    in.wh1 = v.HorizontalUnitLoad1_b3;
    in.wh2 = v.HorizontalUnitLoad2_b3;
    return in;
}

Control* Form5::FieldOf(beam::BeamInput input) {
    using beam::BeamInput;
    switch (input) {
    case BeamInput::Support: return &cbo_Siji1;
    case BeamInput::LoadState: return &cbo_J1;
    case BeamInput::Depth: return &txt_D1;
    case BeamInput::Width: return &txt_B1;
    case BeamInput::Length: return &txt_L1;
    case BeamInput::LoadWidth1: return &txt_A11;
    case BeamInput::LoadWidth2: return &txt_a21;
    case BeamInput::FloorLoad1: return &txt_W11;
    case BeamInput::FloorLoad2: return &txt_W21;
    case BeamInput::HorizontalUnitLoad1: return &txt_wh11;
    case BeamInput::HorizontalUnitLoad2: return &txt_wh21;
    case BeamInput::ColumnSpan: return &txt_L2;
    case BeamInput::UniformMode: return &chk1;
    // Callers must allow for null; RefuseHere then shows the message without moving the focus.
    default: return nullptr;
    }
}

std::optional<Refusal> Form5::ValueChecks() {
    const beam::BeamInputs in = Inputs();
    const beam::BeamFault fault = beam::CheckBeamInputs(in);
    if (fault.ok()) return std::nullopt;
    // Only the fault that CheckBeamInputs returns is reported, so a second wrong value comes up at
    // the next attempt.
    return Refusal{fault.message(), FieldOf(fault.input)};
}

void Form5::ComeIntoView() {
    // loaded is asked first, so form6() and form7() are reached only for windows that are already
    // loaded. If this window is visible and neither of the later ones is, nothing moves.
    if (!Visible() || (app().loaded("Form6") && app().form6().Visible()) || (app().loaded("Form7") && app().form7().Visible())) {
        if (Form* f = app().loaded("Form7")) f->Hide();
        if (Form* f = app().loaded("Form6")) f->Hide();
        // The same place cmd1_Click gives Form6, so the windows take turns at one position.
        Move(1815, 0);
        Show();
    }
}

void Form5::RefuseHere(const Refusal& r) {
    // The message comes first; the windows change and the focus moves after it.
    ErrorBox(app(), r.message);
    // The input window may lie under the later windows: the box is corrected here.
    ComeIntoView();
    if (r.field) MoveTo(*r.field);
}

// ---- Ｃ,Ｍ,Ｑの計算 ＞ ----

std::function<void()> Form5::CommandRefusal() {
    // Must come first: ValueChecks judges the shared variables, and without this it would judge
    // the values of an earlier reading.
    Hensuu();
    if (auto r = InputCheckChain()) {
        // The refusal is copied into the lambda because the local one is gone by the time the
        // caller runs it. Nothing is shown until then, so a caller can also just test whether
        // there is a refusal.
        return [this, r = *r] {
            ErrorBox(app(), r.message);
            // The kind is checked before the cast, since the field may also be a list or an option
            // button.
            TextBox* box = r.field && r.field->kind() == ControlKind::TextBox ? static_cast<TextBox*>(r.field) : nullptr;
            // The boxes of the unit loads and of L' only get the focus; the others the caret at their start.
            if (box && box != &txt_wh11 && box != &txt_wh21 && box != &txt_L2)
                FocusForCorrection(*box);
            else if (r.field)
                r.field->SetFocus();
        };
    }
    // Reached only with every required input filled in, so a 0 found here was typed or computed
    // and does not stand for an empty box.
    if (auto r = ValueChecks()) return [this, r = *r] { RefuseHere(r); };
    // An empty function means that nothing is refused.
    return {};
}

void Form5::cmd1_Click() {
    // Form6 calculates from Inputs() in its Form_Activate, so a refused beam must not get as far
    // as Show.
    if (const std::function<void()> refusal = CommandRefusal()) return refusal();

    Form6& f6 = app().form6();
    f6.Move(1815, 0);
    f6.Show();
    // The focus is set last, when the window is shown and SetMode has opened or closed its boxes.
    if (const std::optional<Form6::Mode> mode = SetUpForm6()) f6.FocusFor(*mode);
}

std::optional<Form6::Mode> Form5::SetUpForm6() {
    App& a = app();
    Form6& f6 = a.form6();
    f6.lbl_k.setCaption(a.state.ProjectTitle);
    f6.lbl_S.setCaption(a.state.vars<Vars_b1>().SectionNumber_b1);
    f6.Line1.setVisible(true);
    // The symbols are copied as they stand here, but the numbers differ between the windows: the
    // triangle at A is Line13 to Line15 here and Line10 to Line12 there, the one at B Line16 to
    // Line18 here and Line13 to Line15 there.
    f6.Line5.setVisible(Line5.Visible());
    f6.Line6.setVisible(Line6.Visible());
    f6.Line10.setVisible(Line13.Visible());
    f6.Line11.setVisible(Line14.Visible());
    f6.Line12.setVisible(Line15.Visible());
    f6.Line13.setVisible(Line16.Visible());
    f6.Line14.setVisible(Line17.Visible());
    f6.Line15.setVisible(Line18.Visible());
    f6.lbl_K1.setVisible(lbl_K1.Visible());
    f6.lbl_N1.setVisible(true);
    // Taken from the shared variables, so Hensuu must have stored the mark before.
    f6.lbl_N1.setCaption(a.state.vars<Vars_b3>().BeamMark_b3);
    for (Control* c : {static_cast<Control*>(&f6.lbl_lMA11), static_cast<Control*>(&f6.lbl_lMA1), static_cast<Control*>(&f6.lbl_lMA12),
                       static_cast<Control*>(&f6.lbl_lMB11), static_cast<Control*>(&f6.lbl_lMB1), static_cast<Control*>(&f6.lbl_lM011),
                       static_cast<Control*>(&f6.lbl_lM01), static_cast<Control*>(&f6.lbl_lQA11), static_cast<Control*>(&f6.lbl_lQA1),
                       static_cast<Control*>(&f6.lbl_lQA12), static_cast<Control*>(&f6.lbl_lQB11), static_cast<Control*>(&f6.lbl_lQB1)})
        c->setVisible(true);
    // Stays empty when short-term is chosen without an input method, or when nothing is chosen.
    // CommandRefusal rules this out for the command, but other callers have to handle it.
    std::optional<Form6::Mode> mode;
    if (opt_l.Value())
        mode = Form6::Mode::NoShortTerm;
    else if (opt_s1.Value())
        mode = Form6::Mode::Typed;
    else if (opt_s2.Value())
        mode = Form6::Mode::FromUnitLoads;
    // Without a mode SetMode is not called, and the horizontal and short-term columns keep their
    // present state.
    if (mode) f6.SetMode(*mode);
    return mode;
}

}  // namespace mv
