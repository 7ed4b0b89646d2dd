// The isolated-footing window as it loads: how its captions stand, their colours and type sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "checks/isolated/Form16.h"
#include "shared/app.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

class IsolatedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("mv_d1_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "DataFile");
        app_ = std::make_unique<App>(platform_, dir_);
        app_->start();
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    HeadlessPlatform platform_;
    fs::path dir_;
    std::unique_ptr<App> app_;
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
