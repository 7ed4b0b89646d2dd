// The strip-footing slab window's calculation and sheet recalculation against the shared state: which
// slot they work on, and what they leave alone (stored rows, the shared tables).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "checks/strip/Form11.h"
#include "checks/strip/vars_n.h"
#include "shared/app.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

class FootingSlabWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("mv_n2_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "DataFile");
        app_ = std::make_unique<App>(platform_, dir_);
        app_->start();  // the main window and the project screen, as in every run
        app_->state.ProjectTitle = "T";
        app_->currentFolder = app_->dataFolder();
        app_->state.FoundationKind = 2;
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }
    SharedState& s() { return app_->state; }
    Vars_n2& n2() { return app_->state.vars<Vars_n2>(); }
    // The bond-governed slab of the worked example, cover as given.
    Form11& window(const char* cover) {
        Form11& f = app_->form11();
        f.txt_N.setText("FS1");
        f.txt_A12.setText("1.5");
        f.txt_W12.setText("100");
        f.txt_W22.setText("50");
        f.txt_Fc.setText("21");
        f.txt_Lx.setText("50");
        f.txt_D.setText("30");
        f.txt_T1.setText(cover);
        return f;
    }

    HeadlessPlatform platform_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

// The selected slot is the slot being worked on; the cover typed on the window gives dt, and no stored
// row takes it.
TEST_F(FootingSlabWindow, TheCalculationWorksOnTheSelectedSlotAndWritesNoStoredRow) {
    Form11& f = window("60");
    f.slots.opt_h(3).setValue(true);  // no data file: the selection alone
    n2().RecordTable_n2(12, 3) = Value::Num(40);
    n2().CurrentSlot_n2 = 7;
    f.Hensuu1();
    ASSERT_TRUE(f.Keisan());
    EXPECT_EQ(n2().CurrentSlot_n2, 3);
    EXPECT_DOUBLE_EQ(s().StripBarDt[2], 66.5);
    EXPECT_EQ(n2().RecordTable_n2.at(12, 3), Value::Num(40));
    EXPECT_TRUE(n2().RecordTable_n2.at(12, 1).isEmpty());
    // dt 66.5: d = 23.35, j = 20.43125; the bond governs: s = 400·j·fa/Q = 228.83
    EXPECT_NEAR(n2().RequiredBarSpacing_n2[1], 228.83, 1e-9);
    EXPECT_EQ(f.lbl_r1.Caption(), "228");
    EXPECT_DOUBLE_EQ(s().BondAllowLong[1], 1.4);

    // With no slot selected the slot stays as it was and the window's cover still counts.
    f.slots.opt_h(3).setValue(false);
    n2().CurrentSlot_n2 = 7;
    f.txt_T1.setText("50");
    f.Hensuu1();
    ASSERT_TRUE(f.Keisan());
    EXPECT_EQ(n2().CurrentSlot_n2, 7);
    EXPECT_EQ(f.lbl_r1.Caption(), "238");
}

// The recalculation for sheets computes every stored slab from its own record into its own elements,
// leaves the record (its shown spacing included) and the shared bar and stress tables as they were, and
// leaves the window's shown spacing alone.
TEST_F(FootingSlabWindow, TheSheetRecalculationWritesOnlyItsOwnElements) {
    Form11& f = window("50");
    f.Hensuu1();
    ASSERT_TRUE(f.Keisan());
    RecordTable& t = n2().RecordTable_n2;
    // Slot 3: the sheet example with a spacing shown as 999 and Fc 24; slot 1 empty.
    const std::vector<Value> row = {Value::Text("FS3"), Value::Text(""), Value::Num(50), Value::Text(""), Value::Num(30),
                                    Value::Text(""), Value::Num(2), Value::Num(0), Value::Num(60), Value::Num(30),
                                    Value::Num(2), Value::Num(50), Value::Text("999"), Value::Num(150), Value::Text("D13"),
                                    Value::Num(1.267), Value::Num(4), Value::Num(56.5), Value::Num(24), Value::Num(0),
                                    Value::Num(19.5), Value::Num(19.5)};
    t.setRow(3, row);
    s().StripBarDt[2] = 77;
    s().SteelAllowLong[2] = 33;
    f.InsatuHyouji();
    EXPECT_EQ(t.row(3), row);
    EXPECT_TRUE(n2().SheetComputable_n2[3]);
    EXPECT_FALSE(n2().SheetComputable_n2[1]);
    EXPECT_DOUBLE_EQ(s().BondAllowLong[3], 0.9 + 2.0 * 24 / 75);
    // fa 1.54: s = 400·21.30625·1.54/24 = 546.860417
    EXPECT_NEAR(n2().RequiredBarSpacing_n2[3], 546.860417, 1e-6);
    EXPECT_NEAR(n2().RequiredBarSpacing_n2[1], 238.63, 1e-9);  // the window's, untouched: slot 1 is empty
    EXPECT_EQ(s().StripBarDt[2], 77);
    EXPECT_EQ(s().SteelAllowLong[2], 33);
    EXPECT_EQ(n2().CurrentSlot_n2, 7);
    EXPECT_EQ(f.lbl_r1.Caption(), "238");
}

}  // namespace
}  // namespace mv
