// The isolated-footing window through its real widgets: one eccentric footing typed in, its contact
// pressure and its bars, saved, changed, chosen again, deleted, and found again in the reopened project.

#include "gui_support.h"

namespace {

const Control& control(App& app, const char* name) { return *app.formByName("Form16").find(name); }
std::string caption(App& app, const char* name) { return control(app, name).Caption(); }

}  // namespace

class IsolatedGuiTest : public GuiTest {
protected:
    // The column's group for the isolated footing stays hidden: the program's own handler shows the window.
    void chooseTheCheck() {
        app().event([this] { app().formByName("Form2").call("opt_d1_Click"); });
        settle();
    }
    LabelWidget* label(const char* name) { return widget<LabelWidget>("Form16", name); }
    // A list moved by the arrow keys, as a user picks an entry.
    void pickByKeys(const char* name, int steps) {
        auto* combo = widget<QComboBox>("Form16", name);
        ASSERT_NE(combo, nullptr) << name;
        for (int i = 0; i < steps; ++i) QTest::keyClick(combo, Qt::Key_Down);
        settle();
    }
    // Lx 250, Ly 200, a 50 × 40 column 50 cm from the X edge and centred in Y, long-term loads only.
    void eccentricFooting() {
        click("Form16", "opt2");
        type("Form16", "txt_S", "3");
        type("Form16", "txt_N", "F1");
        type("Form16", "txt_Lx", "250");
        type("Form16", "txt_Ly", "200");
        type("Form16", "txt_ax", "50");
        type("Form16", "txt_ay", "40");
        type("Form16", "txt_cx", "50");
        type("Form16", "txt_cy", "80");
        type("Form16", "txt_D", "50");
        type("Form16", "txt_N11", "500");
        type("Form16", "txt_N21", "床 25kN/m2 × 4m2");
        type("Form16", "txt_N22", "100");
        type("Form16", "txt_N31", "2.5×2.0×0.5×24");
        type("Form16", "txt_N32", "60");
        type("Form16", "txt_M1x", "40");
        type("Form16", "txt_M1y", "10");
        type("Form16", "txt_FE1", "250");
    }
};

TEST_F(IsolatedGuiTest, AnEccentricFootingThroughTheWidgets) {
    auto messages = std::make_unique<UnexpectedMessages>();
    type("Form19", "txt_Kenmei", "独立");
    click("Form19", "cmd1");
    auto* hidden = widget<QRadioButton>("Form2", "opt_d1");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    chooseTheCheck();
    ASSERT_NE(form("Form16"), nullptr);
    ASSERT_TRUE(form("Form16")->isVisible());
    EXPECT_EQ(caption(app(), "lbl_k"), "独立");

    eccentricFooting();
    click("Form16", "cmd1");
    // X: e = 40/660 + 0.5 m, e/L = 0.224 beyond 1/6, α = 2.4176, σe = 319.12 above 250: NG in colour.
    EXPECT_EQ(label("lbl3")->text(), "319.12");
    EXPECT_EQ(label("lbl5")->text(), "＞");
    EXPECT_EQ(label("lbl7")->text(), "250.0");
    EXPECT_EQ(label("lbl9")->text(), "∴NG");
    EXPECT_EQ(label("lbl10")->text(), "(長期)");
    EXPECT_EQ(label("lbl9")->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(label("lbl1")->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    // Y: the column centred, e = 10/660, σe = 138.0: O.K in black.
    EXPECT_EQ(label("lbl13")->text(), "138.00");
    EXPECT_EQ(label("lbl15")->text(), "＜");
    EXPECT_EQ(label("lbl19")->text(), "∴O.K");
    EXPECT_EQ(label("lbl19")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // The column marks the check once a footing is calculated.
    EXPECT_EQ(static_cast<const CheckBox&>(*app().formByName("Form2").find("chk_d1")).Value(), 1);

    type("Form16", "txt_Fc", "24");
    pickByKeys("cbo_S", 1);  // SD345
    pickByKeys("cbo1x", 1);  // D19
    EXPECT_EQ(widget<QComboBox>("Form16", "cbo_S")->currentText(), " SD345");
    EXPECT_EQ(widget<QComboBox>("Form16", "cbo1x")->currentText(), " D19");
    // Enter moves on from a list as from a box.
    QTest::keyClick(widget<QComboBox>("Form16", "cbo1y"), Qt::Key_Return);
    settle();
    EXPECT_EQ(app().focused(), &control(app(), "txt_t1x"));
    type("Form16", "txt_t1x", "70");
    type("Form16", "txt_t1y", "70");
    click("Form16", "cmd2");
    QTest::keyClick(widget<QPushButton>("Form16", "cmd2"), Qt::Key_Return);
    settle();
    EXPECT_EQ(app().focused(), &control(app(), "txt_Nx"));
    // X (D19, ft 21.5): e' = 0.5667 m, α' = 2.439, Xn' = 2.05 m, MF = 245.09 kNm, n = 10.80.
    // Y (D16): e' = 0.0167 m, MF = 99.52 kNm, n = 6.30.
    EXPECT_EQ(label("lbl_NNx")->text(), "10.8");
    EXPECT_EQ(label("lbl21")->text(), "(長期)");
    EXPECT_EQ(label("lbl_NNy")->text(), "6.3");
    EXPECT_EQ(label("lbl22")->text(), "(長期)");
    type("Form16", "txt_Nx", "11");
    type("Form16", "txt_Ny", "7");
    screenshot("isolated_footing.png");
    click("Form16", "cmd_H");
    EXPECT_TRUE(widget<QCheckBox>("Form16", "chk_h1")->isChecked());
    EXPECT_EQ(widget<QRadioButton>("Form16", "opt_h1")->text(), "F1");
    const QString dataFile = dir_.filePath("DataFile/独立_Dokuritu_d1.text");
    EXPECT_TRUE(QFile::exists(dataFile));

    // 変更 unticks; an edit, then choosing the slot again brings the stored footing back.
    click("Form16", "cmd_C");
    EXPECT_FALSE(widget<QCheckBox>("Form16", "chk_h1")->isChecked());
    click("Form16", "txt_M1x");
    EXPECT_TRUE(label("lbl3")->text().isEmpty());
    click("Form16", "opt_h2");
    click("Form16", "opt_h1");
    EXPECT_TRUE(widget<QCheckBox>("Form16", "chk_h1")->isChecked());
    EXPECT_EQ(widget<QLineEdit>("Form16", "txt_M1x")->text(), "40");
    EXPECT_EQ(label("lbl3")->text(), "319.12");
    EXPECT_EQ(label("lbl_NNx")->text(), "10.8");
    EXPECT_EQ(widget<QComboBox>("Form16", "cbo1x")->currentText(), " D19");

    // Saved again unchanged, the copy goes to slot 2; 削除 empties it again.
    click("Form16", "cmd_H");
    EXPECT_TRUE(widget<QRadioButton>("Form16", "opt_h2")->isChecked());
    EXPECT_EQ(widget<QRadioButton>("Form16", "opt_h2")->text(), "F1");
    click("Form16", "cmd_E");
    EXPECT_EQ(widget<QRadioButton>("Form16", "opt_h2")->text(), "");
    EXPECT_FALSE(widget<QCheckBox>("Form16", "chk_h2")->isChecked());
    EXPECT_TRUE(widget<QLineEdit>("Form16", "txt_Lx")->text().isEmpty());
    EXPECT_EQ(label("lbl1")->text(), "Ｘ方向：");
    EXPECT_TRUE(messages->seen.isEmpty()) << messages->seen.join("\n").toStdString();
    messages.reset();  // the question at the end is answered by the restart

    // The reopened project finds its footing in slot 1.
    const QStringList shown = restartAndOpen("独立");
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    UnexpectedMessages later;
    chooseTheCheck();
    EXPECT_TRUE(widget<QRadioButton>("Form16", "opt_h1")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("Form16", "chk_h1")->isChecked());
    EXPECT_EQ(widget<QLineEdit>("Form16", "txt_N")->text(), "F1");
    EXPECT_EQ(widget<QLineEdit>("Form16", "txt_N21")->text(), "床 25kN/m2 × 4m2");
    EXPECT_EQ(label("lbl3")->text(), "319.12");
    EXPECT_EQ(label("lbl13")->text(), "138.00");
    EXPECT_EQ(label("lbl_NNx")->text(), "10.8");
    EXPECT_EQ(label("lbl_NNy")->text(), "6.3");
    EXPECT_EQ(widget<QComboBox>("Form16", "cbo_S")->currentText(), " SD345");
    EXPECT_TRUE(later.seen.isEmpty()) << later.seen.join("\n").toStdString();
    screenshot("isolated_footing_reopened.png");
}

// Every caption of the window stands whole in its label or button, with the results of both commands
// shown, and no two controls of the window overlap.
TEST_F(IsolatedGuiTest, TheWindowsCaptionsStandWholeAndApart) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "見出し");
    click("Form19", "cmd1");
    chooseTheCheck();
    eccentricFooting();
    click("Form16", "cmd1");
    type("Form16", "txt_Fc", "24");
    type("Form16", "txt_t1x", "70");
    type("Form16", "txt_t1y", "70");
    click("Form16", "cmd2");
    QWidget* client = form("Form16");
    ASSERT_NE(client, nullptr);
    const QStringList cut = CutCaptions(client);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();

    // Controls that a user reads or works never stand on one another (lines and frames aside).
    QStringList overlaps;
    std::vector<const Control*> placed;
    for (const Control* c : app().formByName("Form16").controls())
        if (c->Visible() && c->kind() != ControlKind::Line && c->kind() != ControlKind::Frame)
            placed.push_back(c);
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Control& a = *placed[i];
            const Control& b = *placed[j];
            const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
                               b.Top + b.Height <= a.Top;
            if (!apart) overlaps << QString::fromStdString(a.name() + " / " + b.name());
        }
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join("\n").toStdString();
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}
