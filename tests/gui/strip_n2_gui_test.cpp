// The strip-footing slab window driven through its real widgets: reached through the column's handler
// (its option stays hidden), one footing slab typed, calculated, saved, previewed and printed.
#include "gui_support.h"
#include "shell/Form2.h"

namespace {

// The visible controls of a window that must not lie over one another (the sketch's lines excepted).
// Buttons laid out edge to edge share their border's pixel; that is no overlap.
QStringList Overlaps(QWidget* client) {
    QList<QWidget*> parts;
    for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w->objectName().startsWith("Line")) continue;
        if (dynamic_cast<ShapeWidget*>(w)) continue;
        parts << w;
    }
    QStringList out;
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            if (const QRect both = parts[i]->geometry() & parts[j]->geometry(); both.width() > 1 && both.height() > 1)
                out << parts[i]->objectName() + " / " + parts[j]->objectName();
    return out;
}

// The labels, buttons and check boxes whose captions do not stand whole.
QStringList CutCaptionsAndBoxes(QWidget* client) {
    QStringList cut = CutCaptions(client);
    for (auto* box : client->findChildren<QCheckBox*>()) {
        if (!box->isVisible() || box->text().isEmpty()) continue;
        QFontMetricsF fm(box->font(), box);
        if (fm.horizontalAdvance(box->text()) + box->height() > box->width()) cut << box->objectName() + ": " + box->text();
    }
    return cut;
}

TEST_F(GuiTest, AFootingSlabThroughTheWidgetsOfTheStripSlabWindow) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "布基礎");
    click("Form19", "cmd1");
    EXPECT_FALSE(widget<QRadioButton>("Form2", "opt_n2")->isVisible());
    app().event([&] { app().form2().opt_n2_Click(); });
    program_->frontEnd().afterAction();
    settle();
    ASSERT_NE(form("Form11"), nullptr);
    EXPECT_TRUE(form("Form11")->isVisible());
    EXPECT_EQ(form("Form11")->parentWidget()->pos(), QPoint(program_->frontEnd().px(1815), 0));
    EXPECT_FALSE(widget<QPushButton>("Form11", "cmd_H")->isEnabled());
    EXPECT_EQ(widget<LabelWidget>("Form11", "lbl_k")->text(), "布基礎");

    type("Form11", "txt_N", "FS1");
    // Tab goes from the mark to the averaging box, which Enter's chain passes by.
    QTest::keyClick(widget<QLineEdit>("Form11", "txt_N"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(main()->focusWidget(), widget<QCheckBox>("Form11", "chk1"));
    type("Form11", "txt_A11", "1.0×1.5");
    type("Form11", "txt_A12", "1.5");
    type("Form11", "txt_W11", "柱2本");
    type("Form11", "txt_W12", "100");
    type("Form11", "txt_W21", "床");
    type("Form11", "txt_W22", "50");
    type("Form11", "txt_Fc", "21");
    // Enter in the concrete strength leads to the steel grade; the arrow keys choose in the list.
    auto* fc = widget<QLineEdit>("Form11", "txt_Fc");
    QTest::keyClick(fc, Qt::Key_Return);
    settle();
    auto* grade = widget<QComboBox>("Form11", "cbo_S");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(main()->focusWidget(), grade);
    EXPECT_EQ(grade->currentText(), " SD295");
    QTest::keyClick(grade, Qt::Key_Down);
    settle();
    EXPECT_EQ(grade->currentText(), " SD345");
    QTest::keyClick(grade, Qt::Key_Up);
    settle();
    EXPECT_EQ(static_cast<ComboBox*>(app().formByName("Form11").find("cbo_S"))->ListIndex(), 0);
    type("Form11", "txt_Lx", "50");
    type("Form11", "txt_D", "30");
    // Tab takes the cover before the bar, Enter the bar before the cover.
    QTest::keyClick(widget<QLineEdit>("Form11", "txt_D"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(main()->focusWidget(), widget<QLineEdit>("Form11", "txt_T1"));
    QTest::keyClick(widget<QLineEdit>("Form11", "txt_T1"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(main()->focusWidget(), widget<QComboBox>("Form11", "cbo1"));
    QTest::keyClick(widget<QLineEdit>("Form11", "txt_D"), Qt::Key_Return);
    settle();
    EXPECT_EQ(main()->focusWidget(), widget<QComboBox>("Form11", "cbo1"));
    EXPECT_EQ(widget<QComboBox>("Form11", "cbo1")->currentText(), "  D13");
    type("Form11", "txt_T1", "50");
    click("Form11", "cmd_K");
    EXPECT_EQ(widget<LabelWidget>("Form11", "lbl_r1")->text(), "238");
    auto* spacing = widget<QLineEdit>("Form11", "txt_r1");
    EXPECT_EQ(main()->focusWidget(), spacing);
    EXPECT_TRUE(widget<QPushButton>("Form11", "cmd_H")->isEnabled());
    typeText(spacing, "200");
    settle();
    click("Form11", "cmd_H");
    EXPECT_EQ(widget<QRadioButton>("Form11", "opt_h1")->text(), "FS1");
    EXPECT_TRUE(widget<QCheckBox>("Form11", "chk_h1")->isChecked());
    EXPECT_TRUE(widget<QPushButton>("Form11", "cmd_I")->isEnabled());
    EXPECT_TRUE(QFile::exists(dir_.filePath("DataFile/布基礎_Nuno_n2.text")));
    EXPECT_TRUE(QFile::exists(dir_.filePath("布基礎")));
    screenshot("strip_slab_window.png");

    QWidget* client = form("Form11");
    QStringList cut = CutCaptionsAndBoxes(client);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    QStringList overlaps = Overlaps(client);
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join("\n").toStdString();

    // The averaging mode: the column-load row goes, the remaining row carries the building load.
    click("Form11", "chk1");
    EXPECT_FALSE(widget<QLineEdit>("Form11", "txt_W12")->isVisible());
    EXPECT_EQ(widget<LabelWidget>("Form11", "lbl_W21")->text(), "建物荷重 W1＝");
    EXPECT_TRUE(widget<LabelWidget>("Form11", "lbl_r1")->text().isEmpty());
    EXPECT_FALSE(widget<QCheckBox>("Form11", "chk_h1")->isChecked());
    screenshot("strip_slab_window_averaging.png");
    cut = CutCaptionsAndBoxes(client);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();

    // Choosing the slot again brings the saved slab back, recalculated.
    click("Form11", "opt_h1");
    EXPECT_FALSE(widget<QCheckBox>("Form11", "chk1")->isChecked());
    EXPECT_EQ(widget<LabelWidget>("Form11", "lbl_r1")->text(), "238");
    EXPECT_EQ(widget<QLineEdit>("Form11", "txt_W11")->text(), "柱2本");
    EXPECT_TRUE(widget<QCheckBox>("Form11", "chk_h1")->isChecked());

    click("Form11", "cmd_I");
    ASSERT_NE(form("Form24"), nullptr);
    EXPECT_TRUE(form("Form24")->isVisible());
    previewShots("strip_slab_preview");

    // 印刷: every stored slab of the check, after the print dialog, without the mat checks' selection.
    const QString file = printToPdf("strip.pdf");
    bool dialog = false;
    acceptPrintDialogWhenShown(dialog);
    click("Form11", "cmd_P");
    settle();
    EXPECT_TRUE(dialog);
    EXPECT_EQ(form("Form26"), nullptr);
    ASSERT_TRUE(QFile::exists(file));
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("(２)配筋の検討"), std::string::npos) << text;
    EXPECT_NE(text.find("◇ FS1"), std::string::npos) << text;
    EXPECT_NE(text.find("D13-238@"), std::string::npos) << text;
    EXPECT_NE(text.find("鉄筋の長期許容応力度ft = 19.5"), std::string::npos) << text;
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// The slot commands from the widgets: Tab from the design spacing through the commands to the slots,
// change, choosing the slab again, the shown-page print, delete.
TEST_F(GuiTest, TheSlotCommandsOfTheStripSlabWindowThroughTheWidgets) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "布基礎");
    click("Form19", "cmd1");
    app().event([&] { app().form2().opt_n2_Click(); });
    program_->frontEnd().afterAction();
    settle();
    ASSERT_NE(form("Form11"), nullptr);
    type("Form11", "txt_N", "FS1");
    type("Form11", "txt_A12", "1.5");
    type("Form11", "txt_W12", "100");
    type("Form11", "txt_W22", "50");
    type("Form11", "txt_Fc", "21");
    type("Form11", "txt_Lx", "50");
    type("Form11", "txt_D", "30");
    type("Form11", "txt_T1", "50");
    click("Form11", "cmd_K");
    typeText(widget<QLineEdit>("Form11", "txt_r1"), "200");
    settle();
    click("Form11", "cmd_H");
    ASSERT_TRUE(widget<QPushButton>("Form11", "cmd_P1")->isEnabled());

    // Tab: the save, 表示, 変更, 削除, 印　刷, 表示頁印刷, then the slot panel.
    ASSERT_EQ(app().focused(), app().formByName("Form11").find("cmd_H"));
    for (const char* next : {"cmd_I", "cmd_C", "cmd_E", "cmd_P", "cmd_P1"}) {
        QTest::keyClick(main()->focusWidget(), Qt::Key_Tab);
        settle();
        ASSERT_NE(app().focused(), nullptr);
        EXPECT_EQ(app().focused()->name(), next);
    }
    QTest::keyClick(main()->focusWidget(), Qt::Key_Tab);
    settle();
    ASSERT_NE(app().focused(), nullptr);
    EXPECT_TRUE(app().focused()->name().rfind("opt_h", 0) == 0 || app().focused()->name().rfind("chk_h", 0) == 0)
        << app().focused()->name();

    // 変更, then the slab chosen again: saved and recalculated.
    click("Form11", "cmd_C");
    EXPECT_FALSE(widget<QCheckBox>("Form11", "chk_h1")->isChecked());
    EXPECT_FALSE(widget<QPushButton>("Form11", "cmd_I")->isEnabled());
    click("Form11", "opt_h2");
    click("Form11", "opt_h1");
    EXPECT_TRUE(widget<QCheckBox>("Form11", "chk_h1")->isChecked());
    EXPECT_EQ(widget<LabelWidget>("Form11", "lbl_r1")->text(), "238");
    EXPECT_EQ(widget<QLineEdit>("Form11", "txt_r1")->text(), "200");

    // 表示頁印刷: the selected slab alone, without the heading.
    const QString file = printToPdf("shown.pdf");
    bool dialog = false;
    acceptPrintDialogWhenShown(dialog);
    click("Form11", "cmd_P1");
    EXPECT_TRUE(dialog);
    ASSERT_TRUE(QFile::exists(file));
    const std::string text = pdfText(file);
    EXPECT_NE(text.find("D13-238@"), std::string::npos) << text;
    EXPECT_EQ(text.find("配筋の検討"), std::string::npos) << text;

    // 削除: the only slab goes, and the data file with it.
    click("Form11", "cmd_E");
    EXPECT_EQ(widget<QRadioButton>("Form11", "opt_h1")->text(), "");
    EXPECT_EQ(widget<QLineEdit>("Form11", "txt_N")->text(), "");
    EXPECT_EQ(widget<QComboBox>("Form11", "cbo1")->currentText(), "  D13");
    EXPECT_FALSE(QFile::exists(dir_.filePath("DataFile/布基礎_Nuno_n2.text")));
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

}  // namespace
