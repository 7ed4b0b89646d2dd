// The isolated footing's calculation sheets in the real program: six footings typed and saved through the
// widgets, 表示 of a stored footing in the preview window, 表示頁印刷 and 印　刷 into PDF files through the
// print dialog. The PDF pages are rendered to PNG beside the screenshots, to be looked at.
#include <cmath>

#include "gui_support.h"

namespace {

class IsolatedSheetsGui : public GuiTest {
protected:
    void chooseTheCheck() {
        app().event([this] { app().formByName("Form2").call("opt_d1_Click"); });
        settle();
    }
    QString caption(const char* name) { return QString::fromStdString(app().formByName("Form16").find(name)->Caption()); }

    // One footing typed into the selected (empty) slot, both calculations, the design counts one above the
    // calculated ones as the window shows them, and saved. 200 × 200 cm, the column 50 × 50 centred,
    // D 50, N1 400, N2 100, N3 50 kN, fe 150, Fc 21, SD295, D16 both ways, covers 70.
    void footing(int slot, const QString& section, const QString& mark, const QString& mx, bool shortTerm) {
        click("Form16", ("opt_h" + std::to_string(slot)).c_str());
        click("Form16", shortTerm ? "opt1" : "opt2");
        type("Form16", "txt_S", section);
        type("Form16", "txt_N", mark);
        type("Form16", "txt_Lx", "200");
        type("Form16", "txt_Ly", "200");
        type("Form16", "txt_ax", "50");
        type("Form16", "txt_ay", "50");
        type("Form16", "txt_cx", "75");
        type("Form16", "txt_cy", "75");
        type("Form16", "txt_D", "50");
        type("Form16", "txt_N11", "400");
        if (shortTerm) type("Form16", "txt_N12", "500");
        type("Form16", "txt_N22", "100");
        type("Form16", "txt_N32", "50");
        type("Form16", "txt_M1x", mx);
        if (shortTerm) type("Form16", "txt_M2x", "120");
        type("Form16", "txt_M1y", "0");
        if (shortTerm) type("Form16", "txt_M2y", "0");
        type("Form16", "txt_FE1", "150");
        if (shortTerm) type("Form16", "txt_FE2", "300");
        click("Form16", "cmd1");
        type("Form16", "txt_Fc", "21");
        type("Form16", "txt_t1x", "70");
        type("Form16", "txt_t1y", "70");
        click("Form16", "cmd2");
        for (auto [count, design] : {std::pair{"lbl_NNx", "txt_Nx"}, std::pair{"lbl_NNy", "txt_Ny"}})
            type("Form16", design, QString::number(static_cast<int>(std::floor(caption(count).toDouble())) + 1));
        click("Form16", "cmd_H");
        ASSERT_TRUE(widget<QCheckBox>("Form16", ("chk_h" + std::to_string(slot)).c_str())->isChecked()) << slot;
    }

    // The print dialog confirmed as it opens, the job going into a PDF file.
    QString printInto(const char* name, const char* command) {
        const QString file = printToPdf(name);
        bool dialog = false;
        acceptPrintDialogWhenShown(dialog);
        click("Form16", command);
        EXPECT_TRUE(dialog) << command;
        return file;
    }

    static int pdfPages(const QString& file) {
        QProcess p;
        p.start("pdfinfo", {file});
        if (!p.waitForFinished(20000)) return -1;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
        return -1;
    }

    // Every page of the PDF as <prefix>-N.png in the screenshot folder (the build folder under ctest).
    static void renderPages(const QString& file, const char* prefix) {
        QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (shots.isEmpty()) return;
        QProcess p;
        p.start("pdftoppm", {"-png", "-r", "100", file, QDir(QString::fromLocal8Bit(shots)).filePath(prefix)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << QString::fromUtf8(p.readAllStandardError()).toStdString();
    }

    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
        return n;
    }
};

TEST_F(IsolatedSheetsGui, SixFootingsShownAndPrinted) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "独立シート");
    click("Form19", "cmd1");
    chooseTheCheck();
    ASSERT_NE(form("Form16"), nullptr);
    footing(1, "5", "F1", "0", false);
    footing(2, "5", "F2", "50", true);
    for (int k = 3; k <= 6; ++k) footing(k, "5", "F" + QString::number(k), QString::number(10 * k), false);
    ASSERT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();

    // 表示 of the footing in slot 2: its table on the left of the preview page.
    click("Form16", "opt_h2");
    const QString shownBefore = caption("lbl3");
    click("Form16", "cmd_I");
    ASSERT_NE(form("Form24"), nullptr);
    EXPECT_TRUE(form("Form24")->isVisible());
    previewShots("isolated_sheet_preview");
    auto& page = static_cast<PictureBox&>(*app().formByName("Form24").find("Picture2")).surface();
    std::vector<std::string> texts;
    for (const DrawOp& op : page.pages[0])
        if (op.kind == DrawOp::Text) texts.push_back(op.text);
    auto drawn = [&texts](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(drawn("            §5.基礎の設計（独立基礎）"));
    EXPECT_TRUE(drawn("              １.基礎の検討"));
    EXPECT_TRUE(drawn("F2"));
    EXPECT_FALSE(drawn("F1"));
    EXPECT_TRUE(drawn(" Ｌ(cm)"));
    EXPECT_EQ(caption("lbl3"), shownBefore);
    app().event([&] { app().Unload("Form24"); });
    settle();

    // 表示頁印刷: the same footing alone, without title and legend.
    const QString shownPage = printInto("isolated_shown.pdf", "cmd_P1");
    ASSERT_TRUE(QFile::exists(shownPage));
    EXPECT_EQ(pdfPages(shownPage), 1);
    const std::string one = pdfText(shownPage);
    EXPECT_NE(one.find("F2"), std::string::npos) << one;
    EXPECT_EQ(one.find("基礎の設計（独立基礎）"), std::string::npos) << one;
    EXPECT_EQ(one.find("基礎スラブ長さ"), std::string::npos) << one;
    renderPages(shownPage, "isolated_shown_page");

    // 印　刷: three pages of tables, two footings each, and the legend page.
    const QString all = printInto("isolated_all.pdf", "cmd_P");
    ASSERT_TRUE(QFile::exists(all));
    EXPECT_EQ(pdfPages(all), 4);
    const std::string text = pdfText(all);
    EXPECT_EQ(count(text, "§5.基礎の設計（独立基礎）"), 1) << text;
    EXPECT_EQ(count(text, "１.基礎の設計"), 1) << text;
    for (const char* mark : {"F1", "F2", "F3", "F4", "F5", "F6"}) EXPECT_NE(text.find(mark), std::string::npos) << mark;
    EXPECT_EQ(count(text, "Ｘ方向"), 6) << text;
    EXPECT_EQ(count(text, "判定σe<fe"), 3) << text;
    EXPECT_NE(text.find("基礎スラブ長さ"), std::string::npos) << text;
    EXPECT_NE(text.find("主筋の必要断面積"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    renderPages(all, "isolated_all_page");
    EXPECT_EQ(caption("lbl3"), shownBefore);
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

}  // namespace
