// The strip contact-pressure window driven through its widgets: reached by the column's handler (its
// group on the column stays hidden), one footing typed, checked, saved, previewed and printed.
#include "gui_support.h"
#include "shell/Form2.h"

namespace {

class StripPressureGui : public GuiTest {
protected:
    // The column's strip group is never shown: the window is reached through its handler.
    void openStripPressure() {
        EXPECT_FALSE(widget<QWidget>("Form2", "opt_n1")->isVisible());
        app().event([&] { app().form2().opt_n1_Click(); });
        program_->frontEnd().afterAction();
        settle();
        ASSERT_NE(form("Form10"), nullptr);
        ASSERT_TRUE(form("Form10")->isVisible());
    }
    QString caption(const char* control) { return QString::fromStdString(app().formByName("Form10").find(control)->Caption()); }

};

TEST_F(StripPressureGui, OneFootingThroughTheWidgets) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "布基礎");
    click("Form19", "cmd1");
    openStripPressure();
    EXPECT_FALSE(widget<QPushButton>("Form10", "cmd_H")->isEnabled());

    type("Form10", "txt_S", "2");
    type("Form10", "txt_FE", "50");
    type("Form10", "txt_N", "F1");
    type("Form10", "txt_A11", "1.0×3.0");
    type("Form10", "txt_A12", "3");
    type("Form10", "txt_W11", "柱2本");
    type("Form10", "txt_W12", "100");
    type("Form10", "txt_W21", "床");
    type("Form10", "txt_W22", "30");
    type("Form10", "txt_W31", "自重");
    type("Form10", "txt_W32", "20");
    screenshot("strip_pressure_typed.png");
    // The effective-bearing mode drops the W3 row and takes the focus to Df.
    click("Form10", "chk2");
    auto* df = widget<QLineEdit>("Form10", "txt_DF");
    ASSERT_NE(df, nullptr);
    EXPECT_TRUE(df->isVisible());
    EXPECT_FALSE(widget<QLineEdit>("Form10", "txt_W32")->isVisible());
    EXPECT_EQ(main()->focusWidget(), df);
    typeText(df, "50");
    settle();
    // (100 + 30) / 3 = 43.33 against fe' = 50 - 20 x 0.50 = 40: NG, in colour.
    click("Form10", "cmd1");
    EXPECT_EQ(caption("lbl5"), "43.33");
    EXPECT_EQ(caption("lbl8"), "40.00");
    EXPECT_EQ(caption("lbl10"), "∴NG");
    auto* verdict = widget<LabelWidget>("Form10", "lbl10");
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    screenshot("strip_pressure_ng.png");
    // 20 kN of floor load instead: 120 / 3 = 40, equal to fe', O.K in black.
    click("Form10", "txt_W22");
    EXPECT_EQ(caption("lbl5"), "");
    typeText(widget<QLineEdit>("Form10", "txt_W22"), "20");
    settle();
    click("Form10", "cmd1");
    EXPECT_EQ(caption("lbl5"), "40.00");
    EXPECT_EQ(caption("lbl10"), "∴O.K");
    EXPECT_EQ(verdict->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(main()->focusWidget(), widget<QPushButton>("Form10", "cmd_H"));

    click("Form10", "cmd_H");
    EXPECT_EQ(widget<QRadioButton>("Form10", "opt_h1")->text(), "F1");
    EXPECT_TRUE(widget<QCheckBox>("Form10", "chk_h1")->isChecked());
    EXPECT_TRUE(QFile::exists(dir_.filePath("DataFile/布基礎_Nuno_n1.text")));
    EXPECT_TRUE(widget<QPushButton>("Form10", "cmd_I")->isEnabled());
    screenshot("strip_pressure_window.png");
    screenshotOf(form("Form10"), "strip_pressure_client.png");

    // 表示: the sheet of the footing on the preview page.
    click("Form10", "cmd_I");
    ASSERT_NE(form("Form24"), nullptr);
    EXPECT_TRUE(form("Form24")->isVisible());
    previewShots("strip_pressure_preview");
    auto& page = static_cast<PictureBox&>(*app().formByName("Form24").find("Picture2")).surface();
    bool title = false;
    for (const DrawOp& op : page.pages[0]) title = title || op.text == "            §2.基礎の設計（布基礎）";
    EXPECT_TRUE(title);
    app().event([&] { app().Unload("Form24"); });
    settle();

    // 印　刷: every stored footing after the print dialog, into a PDF.
    const QString file = printToPdf("strip.pdf");
    bool dialog = false;
    acceptPrintDialogWhenShown(dialog);
    click("Form10", "cmd_P");
    EXPECT_TRUE(dialog);
    EXPECT_EQ(app().loaded("Form26"), nullptr);
    ASSERT_TRUE(QFile::exists(file));
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("（布基礎）"), std::string::npos) << text;
    EXPECT_NE(text.find("１.基礎スラブの設計"), std::string::npos) << text;
    EXPECT_NE(text.find("∴O.K"), std::string::npos) << text;
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// Tab goes through the window in its own order, the slot panel included: the commands above the slots,
// the slots at one stop, the two print commands, then the saved marks from the last to the first. The
// slot commands then work from the widgets: change, choosing the slot again, the shown-page print, delete.
TEST_F(StripPressureGui, TabAndTheSlotCommandsThroughTheWidgets) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "順序");
    click("Form19", "cmd1");
    openStripPressure();
    type("Form10", "txt_S", "1");
    type("Form10", "txt_FE", "50");
    type("Form10", "txt_N", "F1");
    type("Form10", "txt_A12", "3");
    type("Form10", "txt_W12", "100");
    type("Form10", "txt_W22", "30");
    type("Form10", "txt_W32", "20");
    click("Form10", "cmd1");
    click("Form10", "cmd_H");
    ASSERT_TRUE(widget<QPushButton>("Form10", "cmd_P1")->isEnabled());

    // From the save, once every command can be used, round the whole window.
    ASSERT_EQ(app().focused(), app().formByName("Form10").find("cmd_H"));
    const char* const order[] = {"cmd_I",   "cmd_C",   "cmd_E",   "opt_h1",  "cmd_P",   "cmd_P1",  "chk_h4",
                                 "chk_h3",  "chk_h2",  "chk_h1",  "txt_S",   "txt_FE",  "chk1",    "chk2",
                                 "txt_N",   "txt_A11", "txt_A12", "txt_W11", "txt_W12", "txt_W21", "txt_W22",
                                 "txt_W31", "txt_W32", "cmd1",    "cmd_H"};
    for (const char* next : order) {
        QTest::keyClick(main()->focusWidget(), Qt::Key_Tab);
        settle();
        ASSERT_NE(app().focused(), nullptr);
        EXPECT_EQ(app().focused()->name(), next);
    }
    // Tab only moves: the footing stands as it was.
    EXPECT_EQ(caption("lbl5"), "50.00");
    EXPECT_TRUE(widget<QCheckBox>("Form10", "chk_h1")->isChecked());

    // 変更 leaves the slot unsaved; choosing it again brings the footing back, saved.
    click("Form10", "cmd_C");
    EXPECT_FALSE(widget<QCheckBox>("Form10", "chk_h1")->isChecked());
    EXPECT_FALSE(widget<QPushButton>("Form10", "cmd_I")->isEnabled());
    click("Form10", "opt_h2");
    EXPECT_EQ(caption("lbl5"), "");
    click("Form10", "opt_h1");
    EXPECT_TRUE(widget<QCheckBox>("Form10", "chk_h1")->isChecked());
    EXPECT_EQ(caption("lbl5"), "50.00");
    EXPECT_EQ(widget<QLineEdit>("Form10", "txt_W12")->text(), "100");

    // 表示頁印刷: the footing alone, after the print dialog.
    const QString file = printToPdf("shown.pdf");
    bool dialog = false;
    acceptPrintDialogWhenShown(dialog);
    click("Form10", "cmd_P1");
    EXPECT_TRUE(dialog);
    ASSERT_TRUE(QFile::exists(file));
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("◇ F1"), std::string::npos) << text;
    EXPECT_EQ(text.find("（布基礎）"), std::string::npos) << text;

    // 削除: the only footing goes, and its file with it.
    click("Form10", "cmd_E");
    EXPECT_EQ(widget<QRadioButton>("Form10", "opt_h1")->text(), "");
    EXPECT_FALSE(widget<QCheckBox>("Form10", "chk_h1")->isChecked());
    EXPECT_EQ(widget<QLineEdit>("Form10", "txt_N")->text(), "");
    EXPECT_FALSE(QFile::exists(dir_.filePath("DataFile/順序_Nuno_n1.text")));
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// Every caption the window shows, in each combination of its two modes and with a result on show, stands
// whole in its control.
TEST_F(StripPressureGui, TheCaptionsOfEveryModeStandWhole) {
    UnexpectedMessages messages;
    newProjectOn("見出し", "opt_b1");
    openStripPressure();
    type("Form10", "txt_S", "1");
    type("Form10", "txt_FE", "12345.67");
    type("Form10", "txt_N", "F1");
    type("Form10", "txt_A12", "1234.56");
    type("Form10", "txt_W12", "9999999");
    type("Form10", "txt_W22", "9999999");
    type("Form10", "txt_W32", "9999999");
    QStringList cut;
    auto run = [&] {
        click("Form10", "cmd1");
        EXPECT_FALSE(caption("lbl5").isEmpty());
        cut << CutCaptions(form("Form10"));
    };
    run();  // column forces, plain capacity
    click("Form10", "chk1");
    cut << CutCaptions(form("Form10"));
    run();  // building weight
    click("Form10", "chk2");
    typeText(widget<QLineEdit>("Form10", "txt_DF"), "120");
    settle();
    run();  // both modes
    click("Form10", "chk1");
    type("Form10", "txt_W12", "9999999");
    run();  // column forces, effective bearing
    screenshot("strip_pressure_modes.png");
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

}  // namespace
