// The beam list through the real widgets: three beams saved under the beam windows, one changed, one
// deleted, each slot chosen again, the beam sheet previewed and printed into a PDF (its first page rendered
// to an image), and every beam found again after the program is ended and the project reopened.
#include <QImage>

#include "gui_support.h"

namespace {

class BeamListGui : public GuiTest {
protected:
    // A beam typed into the three windows and calculated through their commands: no short term, both
    // ends fixed, L 4 m, 状態Ｄ, floor load W1, D 60, B 30, Fc 21, D19 bars with 70 mm cover, two a
    // position, D10 stirrups at 100 mm.
    void enterBeam(const QString& mark, const QString& w1) {
        type("Form5", "txt_N1", mark);
        click("Form5", "opt_l");
        choose("Form5", "cbo_Siji1", 3);
        type("Form5", "txt_L1", "4");
        type("Form5", "txt_D1", "60");
        type("Form5", "txt_B1", "30");
        choose("Form5", "cbo_J1", 3);
        type("Form5", "txt_W11", w1);
        click("Form5", "cmd1");
        click("Form6", "cmd2");
        type("Form7", "txt_Fc", "21");
        reinforce();
    }
    // The reinforcement of the beam on show, the same for every beam here: D19 bars with 70 mm cover, two
    // a position, D10 stirrups at 100 mm.
    void reinforce() {
        for (const char* bar : {"cbo11", "cbo12", "cbo13"}) choose("Form7", bar, 3);
        type("Form7", "txt_T1", "70");
        click("Form7", "cmd_K1");
        for (const char* count : {"txt_r11", "txt_r12", "txt_r13"}) type("Form7", count, "2");
        click("Form7", "cmd_Qfaj1");
        click("Form7", "cmd_fsBj1");
        choose("Form7", "cbo_St1", 0);
        click("Form7", "cmd_St1");
        type("Form7", "txt_Sr1", "100");
    }
    QString caption(int slot) {
        auto* option = widget<QRadioButton>("Form8", ("opt_h" + std::to_string(slot)).c_str());
        return option ? option->text() : QString("<no slot>");
    }
    bool ticked(int slot) {
        auto* box = widget<QCheckBox>("Form8", ("chk_h" + std::to_string(slot)).c_str());
        return box && box->isChecked();
    }
    void choose(int slot) { click("Form8", ("opt_h" + std::to_string(slot)).c_str()); }
    using GuiTest::choose;
    std::vector<std::string> dataLines(const QString& title) {
        std::vector<std::string> lines;
        std::ifstream in(pathOf(dir_.filePath("DataFile/" + title + "_Beta_b3.text")), std::ios::binary);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

TEST_F(BeamListGui, ThreeBeamsSavedChangedDeletedChosenPrintedAndFoundAgainAfterARestart) {
    const QString title = "梁リスト";
    auto messages = std::make_unique<UnexpectedMessages>();
    newProjectOn(title, "opt_b3");

    // Three beams, each into the slot chosen for it.
    enterBeam("G1", "6");
    click("Form8", "cmd_H");
    choose(2);
    EXPECT_TRUE(shown("Form5", "txt_N1").isEmpty());
    enterBeam("G2", "8");
    click("Form8", "cmd_H");
    choose(3);
    enterBeam("G3", "10");
    click("Form8", "cmd_H");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(caption(k), QString("G%1").arg(k));
        EXPECT_TRUE(ticked(k)) << k;
    }
    EXPECT_TRUE(widget<QCheckBox>("Form2", "chk_b3")->isChecked());
    screenshot("beam_list_three_saved.png");
    ASSERT_EQ(dataLines(title).size(), 6u);
    EXPECT_EQ(dataLines(title)[1].substr(0, 4), "\"G2\"");

    // G2 changed: 変更, a new floor load calculated again, saved over its slot.
    choose(2);
    EXPECT_EQ(shown("Form5", "txt_N1"), "G2");
    EXPECT_EQ(shown("Form7", "lbl_N1"), "G2");
    click("Form8", "cmd_C");
    EXPECT_FALSE(ticked(2));
    EXPECT_FALSE(widget<QPushButton>("Form8", "cmd_I")->isEnabled());
    click("Form7", "cmd1");
    type("Form5", "txt_W11", "9");
    click("Form5", "cmd1");
    click("Form6", "cmd2");
    reinforce();
    click("Form8", "cmd_H");
    EXPECT_TRUE(ticked(2));
    EXPECT_NE(dataLines(title)[1].find(",4,2,0,9,0,"), std::string::npos) << dataLines(title)[1];

    // G3 deleted.
    choose(3);
    click("Form8", "cmd_E");
    EXPECT_TRUE(caption(3).isEmpty());
    EXPECT_FALSE(ticked(3));
    EXPECT_TRUE(shown("Form5", "txt_N1").isEmpty());

    // Each slot chosen again: the beam back in the three windows and recalculated, the slot ticked.
    choose(1);
    EXPECT_EQ(shown("Form5", "txt_N1"), "G1");
    EXPECT_EQ(shown("Form5", "txt_W11"), "6");
    EXPECT_EQ(shown("Form6", "lbl_lMA1"), "10.00");
    EXPECT_EQ(shown("Form7", "lbl_r11"), "0.39");
    EXPECT_TRUE(ticked(1));
    choose(2);
    EXPECT_EQ(shown("Form5", "txt_W11"), "9");
    EXPECT_EQ(shown("Form6", "lbl_lMA1"), "15.00");
    EXPECT_EQ(shown("Form7", "lbl_Qfaj11"), "O.K");
    EXPECT_TRUE(ticked(2));
    choose(3);
    EXPECT_TRUE(shown("Form5", "txt_N1").isEmpty());
    EXPECT_FALSE(inView("Form7"));
    EXPECT_FALSE(widget<QPushButton>("Form8", "cmd_I")->isEnabled());
    choose(2);

    // 表示: the chosen beam on the preview page.
    click("Form8", "cmd_I");
    ASSERT_TRUE(inView("Form24"));
    previewShots("beam_preview");
    const RecordingSurface& page = static_cast<PictureBox&>(*app().formByName("Form24").find("Picture2")).surface();
    bool header = false, notes = false;
    for (const DrawOp& op : page.pages[0]) {
        header = header || (op.text == "G2" && op.x == 5000 && op.y == 1550);
        notes = notes || op.text.find("鉄筋の許容応力度 長期ft = 19.5") != std::string::npos;
    }
    EXPECT_TRUE(header);
    EXPECT_TRUE(notes);
    app().event([&] { app().Unload("Form24"); });
    settle();

    // 印刷: the print selection, the beam box ticked, the print dialog confirmed, into a PDF.
    const QString file = printToPdf("beams.pdf");
    bool selection = false, dialog = false;
    auto* print = widget<QPushButton>("Form8", "cmd_P");
    ASSERT_NE(print, nullptr);
    whileModal(app(), "Form26", [&] { QTest::mouseClick(print, Qt::LeftButton); }, [&] {
        if (!form("Form26")) return;
        selection = true;
        EXPECT_FALSE(widget<QCheckBox>("Form26", "chk_b1")->isEnabled());
        click("Form26", "chk_b3");
        acceptPrintDialogWhenShown(dialog);
        click("Form26", "cmd1");
    });
    settle();
    EXPECT_TRUE(selection);
    EXPECT_TRUE(dialog);
    ASSERT_TRUE(QFile::exists(file));
    const std::string text = pdfText(file);
    const size_t section = text.find("３.基礎梁の検討"), g1 = text.find("G1"), g2 = text.find("G2");
    ASSERT_NE(section, std::string::npos) << text;
    ASSERT_NE(g1, std::string::npos) << text;
    ASSERT_NE(g2, std::string::npos) << text;
    // G1 and G2 share the one page, side by side on the header row.
    EXPECT_EQ(text.find('\f'), text.size() - 1) << text;
    const size_t headerRow = text.rfind('\n', g1);
    EXPECT_EQ(text.rfind('\n', g2), headerRow) << text;
    EXPECT_LT(g1, g2);
    EXPECT_EQ(text.find("G3"), std::string::npos);
    EXPECT_NE(text.find("D10-100@ (シングル)"), std::string::npos) << text;
    EXPECT_NE(text.find("スタラップ間隔"), std::string::npos) << text;
    // The full beam page rendered to an image beside the screenshots.
    QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        const QString prefix = QDir(QString::fromLocal8Bit(shots)).filePath("beam_sheet_page");
        QProcess render;
        render.start("pdftoppm", {"-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile", file, prefix});
        ASSERT_TRUE(render.waitForFinished(30000));
        EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        QImage png(prefix + ".png");
        ASSERT_FALSE(png.isNull());
        // Ink in the middle of the page, where the two beam columns stand.
        int dark = 0;
        for (int y = png.height() / 4; y < png.height() * 3 / 4; y += 2)
            for (int x = png.width() / 4; x < png.width() * 3 / 4; x += 2)
                if (qGray(png.pixel(x, y)) < 128) ++dark;
        EXPECT_GT(dark, 500);
    }

    EXPECT_TRUE(messages->seen.isEmpty()) << messages->seen.join("\n").toStdString();
    messages.reset();

    // The program ended and started again: the project reopened finds every beam.
    const QStringList seen = restartAndOpen(title);
    messages = std::make_unique<UnexpectedMessages>();
    EXPECT_TRUE(seen.isEmpty()) << seen.join("\n").toStdString();
    click("Form2", "opt_b3");
    EXPECT_EQ(caption(1), "G1");
    EXPECT_EQ(caption(2), "G2");
    EXPECT_TRUE(caption(3).isEmpty());
    EXPECT_TRUE(ticked(1));
    EXPECT_TRUE(ticked(2));
    EXPECT_FALSE(ticked(3));
    EXPECT_EQ(shown("Form5", "txt_N1"), "G1");
    choose(2);
    EXPECT_EQ(shown("Form5", "txt_N1"), "G2");
    EXPECT_EQ(shown("Form5", "txt_W11"), "9");
    EXPECT_TRUE(widget<QPushButton>("Form8", "cmd_I")->isEnabled());
    // On through the windows: the restored beam's results stand on the reinforcement window.
    click("Form5", "cmd1");
    EXPECT_EQ(shown("Form6", "lbl_lMA1"), "15.00");
    click("Form6", "cmd2");
    EXPECT_EQ(shown("Form7", "lbl_N1"), "G2");
    EXPECT_EQ(shown("Form7", "lbl_r11"), "0.59");
    EXPECT_EQ(shown("Form7", "lbl_Sr1"), "118.33");
    EXPECT_EQ(shown("Form7", "txt_Sr1"), "100");
    screenshot("beam_list_reopened.png");
    EXPECT_TRUE(messages->seen.isEmpty()) << messages->seen.join("\n").toStdString();
}

}  // namespace
