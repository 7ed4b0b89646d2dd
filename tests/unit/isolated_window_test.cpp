// The isolated-footing window: how its captions stand as it loads, and what the column's loader does
// with the footing on show.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app_test_support.h"
#include "checks/isolated/Form16.h"
#include "checks/isolated/results_d1.h"
#include "shared/app.h"
#include "shell/Form2.h"

namespace mv {
namespace {

class IsolatedWindow : public test::HeadlessApp {
protected:
    void type(const char* name, const std::string& text) { ASSERT_TRUE(app_->userType(c("Form16", name), text)) << name; }
};

TEST_F(IsolatedWindow, CaptionsStandAsTheWindowLaysThemOut) {
    Form16& f = app_->form16();
    // Right against their boxes: the leading captions of the dimension row, the axial-force row, the
    // floor-load and footing-weight rows and the two moment rows. Centred: the results of both commands
    // and the headings of the bar-count rows. Every other caption stands left.
    const std::set<std::string> right = {"Label5", "Label20", "Label23", "Label28", "Label31", "Label34"};
    const std::set<std::string> centred = {"lbl3",    "lbl5",    "lbl7",    "lbl13",   "lbl15",   "lbl17",   "lbl_NNx",
                                           "lbl_NNy", "Label49", "Label50", "Label52", "Label55", "Label56", "Label58"};
    const std::set<std::string> green = {"Label1", "Label2"};
    const std::set<std::string> navy = {"Label19", "Label38", "Label60", "Label61"};
    const std::set<std::string> hints = {"Label22", "Label33"};
    int labels = 0;
    for (const Control* c : f.controls()) {
        if (c->kind() != ControlKind::Label) continue;
        ++labels;
        const std::string& n = c->name();
        SCOPED_TRACE(n + " " + c->Caption());
        EXPECT_EQ(c->Alignment, right.count(n) ? 1 : centred.count(n) ? 2 : 0);
        EXPECT_EQ(c->ForeColor(), green.count(n) ? Rgb(0, 128, 0) : navy.count(n) ? Rgb(0, 0, 128) : kBlack);
        EXPECT_EQ(c->FontSize, hints.count(n) ? 8.25 : 9);
        EXPECT_EQ(c->FontName, "ＭＳ ゴシック");
    }
    EXPECT_GT(labels, 80);
    EXPECT_EQ(f.Label25.Caption(), "＝");
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// The loader reads the data file again and recalculates the footing on show from its boxes, without
// showing anything: the captions stay as they are.
TEST_F(IsolatedWindow, TheLoaderRecalculatesTheFootingOnShowWithoutShowingIt) {
    ASSERT_TRUE(app_->userType(c("Form19", "txt_Kenmei"), "T"));
    click("Form19", "cmd1");
    app_->event([this] { app_->form2().opt_d1_Click(); });
    click("Form16", "opt2");
    const std::pair<const char*, const char*> footing[] = {
        {"txt_S", "1"},    {"txt_N", "F1"},    {"txt_Lx", "200"}, {"txt_Ly", "200"}, {"txt_ax", "50"},
        {"txt_ay", "50"},  {"txt_cx", "75"},   {"txt_cy", "75"},  {"txt_D", "50"},   {"txt_N11", "400"},
        {"txt_N22", "100"}, {"txt_N32", "50"}, {"txt_M1x", "0"},  {"txt_FE1", "150"},
    };
    for (auto [box, text] : footing) type(box, text);
    click("Form16", "cmd1");
    type("txt_Fc", "21");
    type("txt_t1x", "70");
    type("txt_t1y", "70");
    click("Form16", "cmd2");
    type("txt_Nx", "5");
    type("txt_Ny", "5");
    click("Form16", "cmd_H");
    const Results_d1& r = app_->state.vars<Results_d1>();
    ASSERT_EQ(r.FootingArea_d1[1], 4);

    // Lx typed over as after Tab: nothing withdrawn. The loader recalculates: A = 3 × 2 m2, and the
    // required bars of X from the 300 cm footing; the window still shows what it showed.
    type("txt_Lx", "300");
    app_->event([this] { app_->form2().Dokuritu_d1(); });
    EXPECT_DOUBLE_EQ(r.FootingArea_d1[1], 6);
    EXPECT_GT(r.RequiredBarCountXLong_d1[1], 4.907094 + 1);
    Form16& f = app_->form16();
    EXPECT_EQ(f.lbl3.Caption(), "137.50");
    EXPECT_EQ(f.lbl_NNx.Caption(), "4.9");
    EXPECT_EQ(f.slots.chk_h(1).Value(), 1);

    // With no contact-pressure result on show there is nothing to recalculate.
    click("Form16", "txt_FE1");
    ASSERT_EQ(f.lbl5.Caption(), "");
    type("txt_Lx", "400");
    app_->event([this] { app_->form2().Dokuritu_d1(); });
    EXPECT_DOUBLE_EQ(r.FootingArea_d1[1], 6);
}

}  // namespace
}  // namespace mv
