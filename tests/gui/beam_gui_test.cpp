// The beam check through the real widgets: the input window above the beam list, one beam typed in,
// the member-force window stacked over it, the reinforcement window over that, the judgements in their
// colours and the commands back.
#include "gui_support.h"
#include "qt/widgets.h"

namespace {

using BeamGui = GuiTest;

// The windows are walked forwards and then back in one run, so each step starts from the state the
// previous one left. An ASSERT guards the arrival at each window, because every later click needs
// it, while the values are only EXPECTed so that one wrong figure does not hide the rest.
TEST_F(BeamGui, OneBeamThroughTheThreeWindowsByTheWidgets) {
    // Declared before the project is made, so it is already in place for that step; the last line
    // of the test requires that it has seen nothing.
    UnexpectedMessages messages;
    newProjectOn("基礎梁", "opt_b3");
    // The input window above the beam list, both at the column's right.
    ASSERT_TRUE(inView("Form5"));
    ASSERT_TRUE(inView("Form8"));
    EXPECT_EQ(placeOf("Form5").left(), placeOf("Form8").left());
    EXPECT_LE(placeOf("Form5").bottom(), placeOf("Form8").top());
    EXPECT_EQ(app().focused(), app().formByName("Form5").find("txt_N1"));

    type("Form5", "txt_N1", "G1");
    click("Form5", "opt_ls");
    choose("Form5", "cbo_Siji1", 3);  // 両端固定
    type("Form5", "txt_L1", "6");
    type("Form5", "txt_D1", "60");
    type("Form5", "txt_B1", "30");
    choose("Form5", "cbo_J1", 4);  // 状態Ｅ
    type("Form5", "txt_A11", "1");
    type("Form5", "txt_W11", "10");
    click("Form5", "opt_s1");
    // Both ends fixed: the walls are drawn, no triangle.
    EXPECT_TRUE(widget<QWidget>("Form5", "Line5")->isVisible());
    EXPECT_FALSE(widget<QWidget>("Form5", "Line13")->isVisible());
    screenshot("beam_input.png");
    click("Form5", "cmd1");

    // The member-force window over the input window, which stays shown beneath it.
    ASSERT_TRUE(inView("Form6"));
    EXPECT_TRUE(inView("Form5"));
    // Form6 has exactly the place of Form5, so inView is true for a window that lies covered, not
    // only for the topmost one.
    EXPECT_EQ(placeOf("Form6"), placeOf("Form5"));
    EXPECT_EQ(shown("Form6", "lbl_N1"), "G1");
    // Worked by hand: a1 = 1 m gives a trapezoid with 1 m slopes and a peak of 10 × 1 = 10 kN/m.
    // The fixed-end moment is 10 × (6³ − 2·1²·6 + 1³) / (12 × 6) = 2050 / 72 = 28.47.
    EXPECT_EQ(shown("Form6", "lbl_lMA1"), "28.47");
    EXPECT_EQ(shown("Form6", "lbl_lMB1"), "28.47");
    // The simple-beam moment 10 × (3·6² − 4·1²) / 24 = 43.33, less the end moment 28.47, leaves
    // 14.86.
    EXPECT_EQ(shown("Form6", "lbl_lM01"), "14.86");
    // The loaded area is (6 + 4) / 2 × 1 = 5 m², so 50 kN in all and 25 at each end.
    EXPECT_EQ(shown("Form6", "lbl_lQA1"), "25.00");
    EXPECT_EQ(shown("Form6", "lbl_lQB1"), "25.00");
    EXPECT_EQ(app().focused(), app().formByName("Form6").find("txt_hMA1"));
    // The horizontal forces typed, Enter from box to box.
    auto* hMA = widget<QLineEdit>("Form6", "txt_hMA1");
    typeText(hMA, "5");
    QTest::keyClick(hMA, Qt::Key_Return);
    settle();
    typeText(widget<QLineEdit>("Form6", "txt_hMB1"), "5");
    QTest::keyClick(widget<QLineEdit>("Form6", "txt_hMB1"), Qt::Key_Return);
    settle();
    type("Form6", "txt_hM01", "2");
    type("Form6", "txt_hQA1", "3");
    type("Form6", "txt_hQB1", "3");
    click("Form6", "cmd1");
    // Long-term plus typed horizontal force: 28.47 + 5, then 14.86 + 2 and 25 + 3 below. This also
    // shows that the two values entered with Return were taken.
    EXPECT_EQ(shown("Form6", "lbl_tMA1"), "33.47");
    EXPECT_EQ(shown("Form6", "lbl_tM01"), "16.86");
    EXPECT_EQ(shown("Form6", "lbl_tQB1"), "28.00");
    screenshot("beam_forces.png");
    click("Form6", "cmd2");

    // The reinforcement window over both.
    ASSERT_TRUE(inView("Form7"));
    EXPECT_TRUE(inView("Form6"));
    EXPECT_EQ(shown("Form7", "lbl_N1"), "G1");
    type("Form7", "txt_Fc", "21");
    choose("Form7", "cbo11", 3);  // D19
    choose("Form7", "cbo12", 3);
    choose("Form7", "cbo13", 3);
    type("Form7", "txt_T1", "70");
    click("Form7", "cmd_K1");
    // Bars needed: d = 60 − 7 − 0.95 (half a D19) = 52.05 cm and j = 7/8 d = 45.54. Then 2847 /
    // (19.5 × 45.54) = 3.21 cm², over 2.87 cm² a bar, is 1.12.
    EXPECT_EQ(shown("Form7", "lbl_r11"), "1.12");
    EXPECT_EQ(shown("Form7", "lbl_r12"), "0.58");
    // Two bars cover both needs, 1.12 and 0.58, and must be entered before the two judgement
    // commands.
    for (const char* count : {"txt_r11", "txt_r12", "txt_r13"}) type("Form7", count, "2");
    click("Form7", "cmd_Qfaj1");
    click("Form7", "cmd_fsBj1");
    for (const char* verdict : {"lbl_Qfaj11", "lbl_Qfaj13", "lbl_fsBj11", "lbl_fsBj13"}) {
        EXPECT_EQ(shown("Form7", verdict), "O.K") << verdict;
        EXPECT_EQ(colourOf("Form7", verdict), QColor(Qt::black)) << verdict;
    }
    click("Form7", "opt2");
    choose("Form7", "cbo_St1", 0);  // D10
    click("Form7", "cmd_St1");
    // Two D10 legs of 71 mm² at a ratio of 0.2 % on a 300 mm width: 142 / (0.002 × 300) = 236.67
    // mm. The 200 typed next stays below it.
    EXPECT_EQ(shown("Form7", "lbl_Sr1"), "236.67");
    type("Form7", "txt_Sr1", "200");
    screenshot("beam_rebar.png");

    // Back to the member forces, and on again.
    click("Form7", "cmd_2");
    // cmd_2 goes back one window, whereas cmd1 of the same window, used further down, goes back
    // two.
    EXPECT_FALSE(inView("Form7"));
    EXPECT_TRUE(inView("Form6"));
    // The total must survive the trip to Form7 and back without being calculated again.
    EXPECT_EQ(shown("Form6", "lbl_tMA1"), "33.47");
    click("Form6", "cmd2");
    EXPECT_TRUE(inView("Form7"));
    // Back to the input window: both later windows go.
    click("Form7", "cmd1");
    EXPECT_FALSE(inView("Form7"));
    EXPECT_FALSE(inView("Form6"));
    EXPECT_TRUE(inView("Form5"));
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// Here the horizontal forces come from a unit load instead of being typed, and the section is
// overloaded on purpose so that the shear judgement fails while the bond judgement still passes.
TEST_F(BeamGui, TheUnitLoadsComputeTheHorizontalForcesAndAShearTooLargeIsNgInColour) {
    UnexpectedMessages messages;
    newProjectOn("基礎梁", "opt_b3");
    type("Form5", "txt_N1", "G2");
    click("Form5", "opt_ls");
    choose("Form5", "cbo_Siji1", 0);  // 両端ピン
    type("Form5", "txt_L1", "4");
    type("Form5", "txt_D1", "60");
    type("Form5", "txt_B1", "30");
    choose("Form5", "cbo_J1", 3);  // 状態Ｄ: a1 = 2
    // Nothing types a1 here. At 2 m it is half the 4 m span, so the load becomes a triangle.
    EXPECT_EQ(shown("Form5", "txt_A11"), "2");
    type("Form5", "txt_W11", "100");
    click("Form5", "opt_s2");
    type("Form5", "txt_wh11", "20");
    // The triangles under both ends.
    EXPECT_TRUE(widget<QWidget>("Form5", "Line13")->isVisible());
    EXPECT_FALSE(widget<QWidget>("Form5", "Line6")->isVisible());
    click("Form5", "cmd1");
    ASSERT_TRUE(inView("Form6"));
    // Computed into the borderless boxes, and summed at once.
    EXPECT_FALSE(widget<QLineEdit>("Form6", "txt_hM01")->hasFrame());
    // The same triangle under 20 has a peak of 20 × 2 = 40 kN/m: 40 × 4² / 12 = 53.33, and 40 × 4
    // / 2 / 2 = 40 at each end.
    EXPECT_EQ(shown("Form6", "txt_hM01"), "53.33");
    EXPECT_EQ(shown("Form6", "txt_hQA1"), "40.00");
    EXPECT_EQ(shown("Form6", "lbl_lQA1"), "200.00");
    EXPECT_EQ(shown("Form6", "lbl_tQA1"), "240.00");
    // The sums are already made, 200 + 40 = 240, so the command that adds typed forces is off and
    // the test goes straight to cmd2.
    EXPECT_FALSE(widget<QPushButton>("Form6", "cmd1")->isEnabled());
    click("Form6", "cmd2");
    ASSERT_TRUE(inView("Form7"));
    type("Form7", "txt_Fc", "21");
    choose("Form7", "cbo11", 3);
    choose("Form7", "cbo12", 5);  // D25
    choose("Form7", "cbo13", 3);
    type("Form7", "txt_T1", "70");
    click("Form7", "cmd_K1");
    // Ten bars a position keep the bond judgement at O.K; fs·B·j contains no bar count, so they
    // cannot rescue the shear.
    for (const char* count : {"txt_r11", "txt_r12", "txt_r13"}) type("Form7", count, "10");
    click("Form7", "cmd_Qfaj1");
    click("Form7", "cmd_fsBj1");
    // 200 kN long term against fs·B·j = 0.7 × 30 × 45.54 / 10 = 95.6 kN.
    for (const char* verdict : {"lbl_fsBj11", "lbl_fsBj13"}) {
        EXPECT_EQ(shown("Form7", verdict), "NG") << verdict;
        EXPECT_EQ(colourOf("Form7", verdict), QColor(255, 0, 255)) << verdict;
    }
    EXPECT_EQ(shown("Form7", "lbl_Qfaj11"), "O.K");
    screenshot("beam_rebar_ng.png");
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// Every caption of the three windows stands whole, in every state they show.
TEST_F(BeamGui, TheCaptionsOfTheBeamWindowsStandWhole) {
    UnexpectedMessages messages;
    newProjectOn("見出し", "opt_b3");
    QStringList cut;
    // Gathers the names of captions that do not fit instead of failing at the first, so one run
    // reports them all. It sees only the state on show, so it has to be called after the window is
    // filled and before moving on.
    auto check = [this, &cut](const char* formName) {
        QWidget* client = form(formName);
        // A failed ASSERT in a lambda leaves only the lambda; the test itself carries on.
        ASSERT_NE(client, nullptr);
        for (auto* label : client->findChildren<LabelWidget*>())
            if (label->isVisible() && !label->captionFits())
                cut << QString(formName) + "." + label->objectName() + ": " + label->lines().join("|");
        // Unlike the labels, buttons, check boxes and options are measured even while hidden.
        for (auto* button : client->findChildren<ButtonWidget*>()) {
            const QFontMetricsF fm(button->font(), button);
            for (const QString& line : button->lines())
                if (fm.horizontalAdvance(line) > button->width() - 2) cut << QString(formName) + "." + button->objectName();
        }
        for (auto* box : client->findChildren<CheckWidget*>()) {
            const QFontMetricsF fm(box->font(), box);
            // Points to pixels: 9 pt at 96 dpi is 12, so two lines need 24 and the box may be at
            // most one pixel short. Only the height is tested.
            const double em = box->font().pointSizeF() * box->logicalDpiY() / 72.0;
            if (box->lines().size() * em > box->height() + 1) cut << QString(formName) + "." + box->objectName();
        }
        for (auto* option : client->findChildren<QRadioButton*>()) {
            // An option may have no caption, as an empty slot of the beam list does.
            if (option->text().isEmpty()) continue;
            const QFontMetricsF fm(option->font(), option);
            // The 24 pixels are for the indicator beside the text: a caption 76 wide needs an
            // option of 100.
            if (fm.horizontalAdvance(option->text()) + 24 > option->width()) cut << QString(formName) + "." + option->objectName();
        }
    };
    type("Form5", "txt_N1", "G1");
    click("Form5", "opt_ls");
    choose("Form5", "cbo_Siji1", 1);
    type("Form5", "txt_L1", "8");
    type("Form5", "txt_D1", "60");
    type("Form5", "txt_B1", "30");
    choose("Form5", "cbo_J1", 0);
    type("Form5", "txt_W11", "10");
    type("Form5", "txt_W21", "10");
    click("Form5", "opt_s1");
    check("Form5");
    click("Form5", "cmd1");
    click("Form6", "cmd1");
    check("Form6");
    click("Form6", "cmd2");
    choose("Form7", "cbo11", 10);
    choose("Form7", "cbo12", 10);
    choose("Form7", "cbo13", 10);
    type("Form7", "txt_T1", "70");
    click("Form7", "cmd_K1");
    check("Form7");
    check("Form8");
    // A button with two lines too wide is entered once for each.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

}  // namespace
