// The beam windows and the recalculation of a stored beam give the same figures for the same beam: a
// beam is typed into the three windows and calculated there, the same beam is recalculated from its
// record as the sheets do, and every figure the sheet prints is compared with the window's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app_test_support.h"
#include "checks/beam_calc/Form5.h"
#include "checks/beam_calc/Form6.h"
#include "checks/beam_calc/Form7.h"
#include "checks/beam_calc/beam_stored.h"
#include "checks/mat_beam/vars_b3.h"
#include "platform/numbers.h"
#include "shared/app.h"

namespace mv {
namespace {

// One typed-in case. The test suite fills it by position, so the field order must match the rows
// at the instantiation. The name becomes the gtest suffix, so it must be unique and hold only
// letters, digits or underscores.
struct Beam {
    const char* name;
    // Both are combo box indexes that also go unchanged into the record, so the window's lists and
    // the stored codes must share one numbering.
    int support, state;
    double L, a1, a2, W1, W2;
    int horizontal;  // 0 no short term, 1 typed, 2 unit loads
    bool uniform;
    int barLeft, barMid, barRight, grade;
    // The same bar count is typed at the left, middle and right positions.
    double count;
};

// Adds typing and choosing by control name to the headless application, for both the parameterised
// and the plain test.
class BeamApp : public test::HeadlessApp {
protected:
    // ASSERT_TRUE leaves only this helper. The calling test records the failure and carries on
    // with its next step.
    void type(const char* form, const char* name, const std::string& text) { ASSERT_TRUE(app_->userType(c(form, name), text)) << name; }
    // The cast is not checked at run time, so the name must belong to a combo box.
    void choose(const char* form, const char* name, int i) { ASSERT_TRUE(app_->userChoose(static_cast<ComboBox&>(c(form, name)), i)) << name; }
};

class BeamWindows : public BeamApp, public ::testing::WithParamInterface<Beam> {};

TEST_P(BeamWindows, TheSheetRecalculatesWhatTheWindowsShow) {
    const Beam& b = GetParam();
    // One value for each box on Form6, used by position. The loop below is bounded by the number
    // of boxes, so that number must not exceed five.
    const std::string typedHorizontal[5] = {"7.25", "-3.5", "2", "4.75", "-1.25"};
    type("Form19", "txt_Kenmei", "梁");
    click("Form19", "cmd1");
    click("Form2", "opt_b3");
    type("Form5", "txt_N1", "G1");
    click("Form5", b.horizontal == 0 ? "opt_l" : "opt_ls");
    choose("Form5", "cbo_Siji1", b.support);
    type("Form5", "txt_L1", NumberToText(b.L));
    type("Form5", "txt_D1", "65");
    type("Form5", "txt_B1", "35");
    choose("Form5", "cbo_J1", b.state);
    type("Form5", "txt_A11", NumberToText(b.a1));
    // Asked only after the load state is chosen, because whether this box accepts input depends on
    // the form's state. When it is disabled, a2 from the case is never typed.
    if (c("Form5", "txt_a21").Enabled()) type("Form5", "txt_a21", NumberToText(b.a2));
    type("Form5", "txt_W11", NumberToText(b.W1));
    if (c("Form5", "txt_W21").Enabled()) type("Form5", "txt_W21", NumberToText(b.W2));
    if (b.uniform) {
        click("Form5", "chk1");
        type("Form5", "txt_L2", "5.5");
    }
    // The horizontal mode is set before cmd1 leaves Form5. Mode 0 skips both branches, since opt_l
    // was clicked instead of opt_ls.
    if (b.horizontal == 1) click("Form5", "opt_s1");
    if (b.horizontal == 2) {
        click("Form5", "opt_s2");
        type("Form5", "txt_wh11", "3.5");
        if (c("Form5", "txt_wh21").Enabled()) type("Form5", "txt_wh21", "2.25");
    }
    click("Form5", "cmd1");
    Form6& f6 = app_->form6();
    // Stops here if Form5 refused the input, since the steps that follow need Form6.
    ASSERT_TRUE(f6.Visible());
    if (b.horizontal == 1) {
        // The form supplies its own boxes in order, so the first gets 7.25 and the second -3.5.
        // Only the typed mode fills them and presses cmd1 on Form6.
        const auto boxes = f6.horizontalBoxes();
        for (size_t i = 0; i < boxes.size(); ++i) type("Form6", boxes[i]->name().c_str(), typedHorizontal[i]);
        click("Form6", "cmd1");
    }
    click("Form6", "cmd2");
    type("Form7", "txt_Fc", "24");
    choose("Form7", "cbo_S", b.grade);
    choose("Form7", "cbo11", b.barLeft);
    choose("Form7", "cbo12", b.barMid);
    choose("Form7", "cbo13", b.barRight);
    type("Form7", "txt_T1", "72");
    click("Form7", "cmd_K1");
    for (const char* box : {"txt_r11", "txt_r12", "txt_r13"}) type("Form7", box, NumberToText(b.count));
    click("Form7", "cmd_Qfaj1");
    click("Form7", "cmd_fsBj1");
    Form7& f7 = app_->form7();
    // An empty caption would mean the command gave no verdict, leaving nothing to compare with the
    // recalculation.
    ASSERT_FALSE(f7.lbl_Qfaj11.Caption().empty());
    ASSERT_FALSE(f7.lbl_fsBj11.Caption().empty());

    // The beam as the beam list stores it: the window's inputs, choices and the bar and stress tables.
    SharedState& s = app_->state;
    const Vars_b3& v = s.vars<Vars_b3>();
    // The bar and stress tables in the shared state are indexed by this kind, so the record must
    // read the same slot the window used.
    const size_t k = static_cast<size_t>(s.FoundationKind);
    beam::BeamRecord r;
    r.mark = "G1";
    r.support = b.support;
    r.loadState = b.state;
    // Dimensions and loads come from the window's variables, not from the case, so a box that was
    // disabled contributes what the window really held.
    r.B = v.BeamWidth_b3;
    r.D = v.BeamDepth_b3;
    r.L = v.BeamLength_b3;
    r.a1 = v.LoadWidth1_b3;
    r.a2 = v.LoadWidth2_b3;
    r.W1 = v.FloorLoad1_b3;
    r.W2 = v.FloorLoad2_b3;
    // The two flags are complementary: mode 0 gives on false and off true, while modes 1 and 2
    // give the reverse.
    r.shortTermOn = b.horizontal != 0;
    r.shortTermOff = b.horizontal == 0;
    r.uniformMode = b.uniform ? 1 : 0;
    r.Lp = v.ColumnSpan_b3;
    // The horizontal forces are inputs to the recalculation. In the unit load mode too, they are
    // taken over as the window left them.
    r.horizMA = v.HorizMA_b3;
    r.horizMB = v.HorizMB_b3;
    r.horizM0 = v.HorizM0_b3;
    r.horizQA = v.HorizQA_b3;
    r.horizQB = v.HorizQB_b3;
    r.cover = v.BarCover_b3;
    r.barLeft = b.barLeft;
    r.barMid = b.barMid;
    r.barRight = b.barRight;
    r.countLeft = v.DesignBarCountLeft_b3;
    r.countMid = v.DesignBarCountMid_b3;
    r.countRight = v.DesignBarCountRight_b3;
    r.barAreaLeft = s.BeamBarAreaLeft[k];
    r.barAreaMid = s.BeamBarAreaMid[k];
    r.barAreaRight = s.BeamBarAreaRight[k];
    // Perimeters are needed for the two ends only, where the bond figures A and B are compared.
    r.barPerimeterLeft = s.BeamBarPerimeterLeft[k];
    r.barPerimeterRight = s.BeamBarPerimeterRight[k];
    r.steelAllowLong = s.SteelAllowLong[k];
    r.steelAllowShort = s.SteelAllowShort[k];
    r.Fc = s.ConcreteStrength;
    r.grade = b.grade;
    const beam::StoredBeam sheet = beam::RecalculateStoredBeam(r);
    // Forces and reinforcement each carry their own fault, so both messages are printed to show
    // which stage failed.
    ASSERT_TRUE(sheet.ok()) << sheet.forces.fault.message() << sheet.rebar.fault.message();

    // The tolerance is relative above 1 and absolute below it: a printed 250 allows 2.5e-7, while
    // 0.2 allows 1e-9.
    auto same = [](double window, double printed, const char* what) {
        EXPECT_NEAR(window, printed, 1e-9 * std::max(1.0, std::fabs(printed))) << what;
    };
    const beam::MemberForces& L = sheet.forces.longTerm;
    same(v.LongMA_b3[1], L.MA, "long MA");
    same(v.LongMB_b3[1], L.MB, "long MB");
    same(v.LongM0_b3[1], L.M0, "long M0");
    same(v.LongQA_b3[1], L.QA, "long QA");
    same(v.LongQB_b3[1], L.QB, "long QB");
    // Compared in every case, so both sides must also agree on the short-term figures when no
    // short-term calculation was chosen.
    const beam::MemberForces& S = sheet.forces.shortTerm;
    same(v.ShortMA_b3[1], S.MA, "short MA");
    same(v.ShortMB_b3[1], S.MB, "short MB");
    same(v.ShortM0_b3[1], S.M0, "short M0");
    same(v.ShortQA_b3[1], S.QA, "short QA");
    same(v.ShortQB_b3[1], S.QB, "short QB");
    // The four pointer arrays list left, middle, right, and must keep the order of rebar.pos,
    // which the loop reads with the same index.
    const TableArray<double>* d[3] = {&v.EffectiveDepthLeft_b3, &v.EffectiveDepthMid_b3, &v.EffectiveDepthRight_b3};
    const TableArray<double>* j[3] = {&v.LeverArmLeft_b3, &v.LeverArmMid_b3, &v.LeverArmRight_b3};
    const TableArray<double>* at[3] = {&v.RequiredSteelAreaLeft_b3, &v.RequiredSteelAreaMid_b3, &v.RequiredSteelAreaRight_b3};
    const TableArray<double>* n[3] = {&v.RequiredBarCountLeft_b3, &v.RequiredBarCountMid_b3, &v.RequiredBarCountRight_b3};
    for (int p = 0; p < 3; ++p) {
        same((*d[p])[1], sheet.rebar.pos[p].d, "d");
        same((*j[p])[1], sheet.rebar.pos[p].j, "j");
        same((*at[p])[1], sheet.rebar.pos[p].at, "at");
        same((*n[p])[1], sheet.rebar.pos[p].n, "n");
    }
    same(v.RequiredPerimeterA_b3[1], sheet.rebar.bond.A.required, "required perimeter A");
    same(v.RequiredPerimeterB_b3[1], sheet.rebar.bond.B.required, "required perimeter B");
    same(v.ProvidedPerimeterA_b3[1], sheet.rebar.bond.A.provided, "provided perimeter A");
    same(v.ProvidedPerimeterB_b3[1], sheet.rebar.bond.B.provided, "provided perimeter B");
    same(v.ShearCapacityLongA_b3[1], sheet.rebar.shear.A.capacityLong, "fsBj long A");
    same(v.ShearCapacityShortB_b3[1], sheet.rebar.shear.B.capacityShort, "fsBj short B");
    // The labels ending in 11 and 13 show ends A and B, so the window's wording is checked along
    // with the result.
    EXPECT_EQ(f7.lbl_Qfaj11.Caption(), beam::VerdictCaption(sheet.rebar.bond.A.ok));
    EXPECT_EQ(f7.lbl_Qfaj13.Caption(), beam::VerdictCaption(sheet.rebar.bond.B.ok));
    EXPECT_EQ(f7.lbl_fsBj11.Caption(), beam::VerdictCaption(sheet.rebar.shear.A.ok));
    EXPECT_EQ(f7.lbl_fsBj13.Caption(), beam::VerdictCaption(sheet.rebar.shear.B.ok));
}

// Every end support and load state, both load modes, the three horizontal modes, thick bars and the
// three grades; counts large enough for the bond command to judge.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfBeam, BeamWindows,
    ::testing::Values(Beam{"BothPinnedA", 0, 0, 6, 3, 3, 10, 8, 0, false, 3, 3, 3, 0, 12},
                      Beam{"PinnedFixedB", 1, 1, 7.2, 3.6, 1.2, 12, 9, 1, false, 4, 5, 4, 1, 14},
                      Beam{"FixedPinnedC", 2, 2, 6.4, 1.5, 1.8, 11, 10, 2, false, 5, 6, 5, 2, 12},
                      Beam{"BothFixedD", 3, 3, 5, 2.5, 0, 14, 0, 1, false, 3, 4, 3, 0, 10},
                      Beam{"UniformE", 0, 4, 8, 1.6, 0, 9.5, 0, 2, true, 6, 7, 6, 1, 12},
                      Beam{"PinnedFixedE", 1, 4, 9, 2, 0, 13, 0, 0, false, 7, 8, 7, 2, 16},
                      Beam{"FixedPinnedD", 2, 3, 4.4, 2.2, 0, 20, 0, 2, false, 2, 3, 2, 0, 20},
                      Beam{"UniformC", 3, 2, 7, 1, 2, 12, 14, 1, true, 9, 10, 9, 2, 8}),
    [](const ::testing::TestParamInfo<Beam>& info) { return std::string(info.param.name); });

// A refused check has already taken the window's values into the shared beam variables; a calculation on
// the windows writes nothing into the stored row of the selected beam (its cover stays the stored one).
TEST_F(BeamApp, TheWindowsReadTheirBoxesButNeverWriteTheStoredRow) {
    // 66 commas separate 67 empty fields, which is one blank row.
    const std::string empty67(66, ',');
    {
        // The inner block closes both streams, so the files are flushed to disk before the
        // application opens them.
        std::ofstream index(dir_ / "梁", std::ios::binary);
        // After eight number lines come six mark lines and six more numbers, one per slot. Only
        // the first slot is filled.
        index << " 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nG1\r\n\r\n\r\n\r\n\r\n\r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
        std::ofstream data(dir_ / "DataFile" / "梁_Beta_b3.text", std::ios::binary);
        // The mark is field 1. The 28 commas after it put 25 in field 29, and the other 38
        // complete the 67 fields.
        data << "\"G1\"" << empty67.substr(0, 28) << "25" << empty67.substr(28) << "\r\n";
        // Five blank rows bring the file to six, matching the slots in the index.
        for (int k = 2; k <= 6; ++k) data << empty67 << "\r\n";
    }
    click("Form19", "opt2");
    auto& list = static_cast<ListBox&>(c("Form19", "File1"));
    ASSERT_EQ(list.ListCount(), 1);
    ASSERT_TRUE(app_->userPick(list, 0));
    click("Form19", "cmd1");
    click("Form2", "opt_b3");
    // Held by reference, so the check near the end reads the live table. Its subscripts are field
    // first, then row, both counted from 1.
    RecordTable& table = app_->state.vars<Vars_b3>().RecordTable_b3;
    ASSERT_EQ(table(1, 1).toText(), "G1");
    ASSERT_EQ(table(29, 1).toNumber(), 25);

    // The chosen slot brought its beam back: the mark, and no short-term choice (the row holds none).
    EXPECT_EQ(app_->form5().txt_N1.Text(), "G1");
    type("Form5", "txt_L1", "7.5");
    type("Form5", "txt_B1", "35");
    // Installed before the click, because the message is answered while the command runs. The
    // returned 1 is the reply.
    platform_.onMessage = [](const std::string& text, int, const std::string&) -> int {
        EXPECT_EQ(text, "短期の計算の有無を選択してください。");
        return 1;
    };
    click("Form5", "cmd1");
    EXPECT_EQ(app_->state.vars<Vars_b3>().BeamLength_b3, 7.5);
    EXPECT_EQ(app_->state.vars<Vars_b3>().BeamWidth_b3, 35);
    // The mark was not typed in this test so far; it came from the stored slot.
    EXPECT_EQ(app_->state.vars<Vars_b3>().BeamMark_b3, "G1");
    // From here on, any message fails the test, so the second attempt must pass without one.
    platform_.onMessage = [](const std::string& text, int, const std::string&) -> int {
        ADD_FAILURE() << "message: " << text;
        return 1;
    };

    type("Form5", "txt_N1", "G1");
    // Supplies the choice that was refused above. The length 7.5 and width 35 are not typed again.
    click("Form5", "opt_l");
    choose("Form5", "cbo_Siji1", 3);
    type("Form5", "txt_D1", "60");
    choose("Form5", "cbo_J1", 3);
    type("Form5", "txt_W11", "10");
    click("Form5", "cmd1");
    click("Form6", "cmd2");
    for (const char* bar : {"cbo11", "cbo12", "cbo13"}) choose("Form7", bar, 4);
    type("Form7", "txt_T1", "72");
    click("Form7", "cmd_K1");
    // Shows that the bar calculation really ran, which gives the unchanged stored cover below its
    // meaning.
    EXPECT_FALSE(app_->form7().lbl_r11.Caption().empty());
    EXPECT_EQ(table(29, 1).toNumber(), 25);
    // The bar table took the window's own cover: dt = 72 + 11 mm.
    EXPECT_DOUBLE_EQ(app_->state.BeamBarDtLeft[static_cast<size_t>(app_->state.FoundationKind)], 83);
}

}  // namespace
}  // namespace mv
