// The Qt front end driven through its widgets, as a user would: the same handlers as the scenarios,
// reached by key presses and mouse clicks on the real widgets.
#include "gui_support.h"

namespace {




TEST_F(GuiTest, ProjectScreenToColumnAndBackThroughTheWidgets) {
    ASSERT_TRUE(main()->isVisible());
    EXPECT_EQ(main()->windowTitle(), "Morvane");
    QWidget* area = main()->centralWidget();
    EXPECT_EQ(area->width(), program_->frontEnd().px(10980));
    EXPECT_EQ(area->height(), program_->frontEnd().px(7710));

    auto* title = widget<QLineEdit>("Form19", "txt_Kenmei");
    auto* start = widget<QPushButton>("Form19", "cmd1");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(start->text(), "計　算");
    EXPECT_TRUE(widget<QRadioButton>("Form19", "opt1")->isChecked());
    // The start puts the focus in the title box; the formula sheet cannot be called yet.
    EXPECT_EQ(main()->focusWidget(), title);
    ASSERT_NE(menuAction("Men_S"), nullptr);
    EXPECT_FALSE(menuAction("Men_S")->isEnabled());
    EXPECT_TRUE(menuAction("Men_F")->isEnabled());

    // An empty title is refused with the error box; the focus goes back to the title box.
    SeenMessage refused;
    answerNextMessage(refused, QMessageBox::Ok);
    QTest::mouseClick(start, Qt::LeftButton);
    settle();
    ASSERT_TRUE(refused.seen);
    EXPECT_EQ(refused.text, "件名を入力又は選択してください。");
    EXPECT_EQ(refused.title, "エラーメッセージ");
    EXPECT_EQ(refused.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(form("Form19")->isVisible());
    EXPECT_EQ(main()->focusWidget(), title);

    // Typing goes key by key through the control layer, and the widget shows what the control holds.
    typeText(title, "試験ABC1");
    settle();
    Control* kenmei = app().formByName("Form19").find("txt_Kenmei");
    ASSERT_NE(kenmei, nullptr);
    EXPECT_EQ(kenmei->Caption(), "試験ABC1");
    EXPECT_EQ(title->text(), "試験ABC1");
    EXPECT_EQ(kenmei->property("SelStart"), "6");
    EXPECT_EQ(title->cursorPosition(), 6);

    // A caret moved in the widget is the control's SelStart; a key typed there goes in there.
    QTest::keyClick(title, Qt::Key_Home);
    settle();
    EXPECT_EQ(kenmei->property("SelStart"), "0");
    QTest::keyClick(title, Qt::Key_Backspace);  // nothing before the caret
    QTest::keyClick(title, Qt::Key_End);
    QTest::keyClick(title, Qt::Key_Backspace);
    QTest::keyClicks(title, "2");
    settle();
    EXPECT_EQ(kenmei->Caption(), "試験ABC2");

    // Enter is swallowed by the title box's KeyPress and moves the focus to 計　算.
    QTest::keyClick(title, Qt::Key_Return);
    settle();
    EXPECT_EQ(kenmei->Caption(), "試験ABC2");
    EXPECT_EQ(main()->focusWidget(), start);
    EXPECT_EQ(app().focused(), app().formByName("Form19").find("cmd1"));

    QTest::mouseClick(start, Qt::LeftButton);
    settle();
    EXPECT_EQ(app().state.ProjectTitle, "試験ABC2");
    ASSERT_NE(form("Form2"), nullptr);
    EXPECT_TRUE(form("Form2")->isVisible());
    EXPECT_FALSE(form("Form19")->isVisible());
    auto* back = widget<QPushButton>("Form2", "cmd1");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->text(), "＜ 起動画面");
    auto* optB1 = widget<QRadioButton>("Form2", "opt_b1");
    ASSERT_NE(optB1, nullptr);
    EXPECT_TRUE(optB1->isVisible());
    // The hidden groups of the column stay hidden.
    auto* optN1 = widget<QRadioButton>("Form2", "opt_n1");
    ASSERT_NE(optN1, nullptr);
    EXPECT_FALSE(optN1->isVisible());
    EXPECT_TRUE(menuAction("Men_S")->isEnabled());
    // A wrapped caption never starts a line with a closing mark such as "、".
    for (auto* label : form("Form2")->findChildren<LabelWidget*>())
        for (const QString& line : label->lines())
            EXPECT_FALSE(line.startsWith(QChar(0x3001)) || line.startsWith(QChar(0x3002)))
                << label->objectName().toStdString() << ": " << label->lines().join("|").toStdString();
    screenshot("column_screen.png");

    // A saved mark shows state only: a click of the mouse neither ticks the box nor the control.
    auto* markB1 = widget<QCheckBox>("Form2", "chk_b1");
    ASSERT_NE(markB1, nullptr);
    QTest::mouseClick(markB1, Qt::LeftButton);
    settle();
    EXPECT_FALSE(markB1->isChecked());
    EXPECT_EQ(app().formByName("Form2").find("chk_b1")->property("Value"), "0");

    // Choosing a check shows its design window beside the column.
    QTest::mouseClick(optB1, Qt::LeftButton);
    settle();
    ASSERT_NE(form("Form3"), nullptr);
    EXPECT_TRUE(form("Form3")->isVisible());
    EXPECT_EQ(form("Form3")->parentWidget()->pos(), QPoint(program_->frontEnd().px(1815), 0));
    screenshot("contact_pressure_window.png");

    // The formula sheet lies over everything and locks the File menu and itself until it is closed.
    menuAction("Men_S")->trigger();
    settle();
    ASSERT_NE(form("Form9"), nullptr);
    EXPECT_TRUE(form("Form9")->isVisible());
    EXPECT_FALSE(menuAction("Men_S")->isEnabled());
    EXPECT_FALSE(menuAction("Men_F")->isEnabled());
    EXPECT_TRUE(menuAction("Men_H")->isEnabled());
    // Every formula, letter and the title stand whole inside their labels.
    QStringList clippedOnSheet;
    for (auto* label : form("Form9")->findChildren<LabelWidget*>())
        if (!label->captionFits()) clippedOnSheet << label->objectName() + ": " + label->lines().join("|");
    EXPECT_TRUE(clippedOnSheet.isEmpty()) << clippedOnSheet.join("\n").toStdString();
    screenshot("formula_sheet.png");
    QTest::mouseClick(widget<QPushButton>("Form9", "cmd1"), Qt::LeftButton);
    settle();
    EXPECT_EQ(form("Form9"), nullptr);
    EXPECT_TRUE(menuAction("Men_S")->isEnabled());
    EXPECT_TRUE(menuAction("Men_F")->isEnabled());
    EXPECT_TRUE(back->isVisible());

    QTest::mouseClick(back, Qt::LeftButton);
    settle();
    EXPECT_TRUE(form("Form19")->isVisible());
    EXPECT_FALSE(form("Form2")->isVisible());
    EXPECT_EQ(title->text(), "試験ABC2");

    screenshot("project_screen.png");
}

TEST_F(GuiTest, OptionButtonsAndTabFollowTheControlLayer) {
    auto* opt1 = widget<QRadioButton>("Form19", "opt1");
    auto* opt2 = widget<QRadioButton>("Form19", "opt2");
    auto* list = widget<QWidget>("Form19", "File1");
    auto* title = widget<QLineEdit>("Form19", "txt_Kenmei");
    ASSERT_TRUE(opt1 && opt2 && list && title);
    EXPECT_FALSE(list->isEnabled());

    // The control layer, not Qt, clears the other option of the group and runs the mode's action.
    QTest::mouseClick(opt2, Qt::LeftButton);
    settle();
    EXPECT_TRUE(opt2->isChecked());
    EXPECT_FALSE(opt1->isChecked());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(title->isEnabled());
    // Clicking the selected option again leaves it selected.
    QTest::mouseClick(opt2, Qt::LeftButton);
    settle();
    EXPECT_TRUE(opt2->isChecked());

    QTest::mouseClick(opt1, Qt::LeftButton);
    settle();
    EXPECT_TRUE(opt1->isChecked());
    EXPECT_FALSE(opt2->isChecked());
    EXPECT_EQ(main()->focusWidget(), title);

    // Tab leaves the title box for the next stop in the window's order (計　算), Shift+Tab comes back.
    QTest::keyClick(title, Qt::Key_Tab);
    settle();
    EXPECT_EQ(app().focused(), app().formByName("Form19").find("cmd1"));
    EXPECT_EQ(main()->focusWidget(), widget<QWidget>("Form19", "cmd1"));
    QTest::keyClick(widget<QWidget>("Form19", "cmd1"), Qt::Key_Backtab);
    settle();
    EXPECT_EQ(app().focused(), app().formByName("Form19").find("txt_Kenmei"));
}

TEST_F(GuiTest, PreviewPageScrollsThroughTheControlLayerAndOwnsTheMenuBar) {
    app().event([&] {
        Surface& page = OpenPreviewPage(app());
        page.PrintLines(5);
        page.Print("              １.接地圧の検討");
        page.Line(0, 0, 10000, 10000);
    });
    program_->frontEnd().afterAction();
    settle();
    ASSERT_NE(form("Form24"), nullptr);
    EXPECT_TRUE(form("Form24")->isVisible());
    auto* viewport = widget<PictureWidget>("Form24", "Picture1");
    auto* page = widget<PictureWidget>("Form24", "Picture2");
    ASSERT_TRUE(viewport && page);
    EXPECT_EQ(page->parentWidget(), viewport);
    // The page is the printer's: A4 unless the user chose otherwise, with its printable area inside.
    PageMetrics m = program_->frontEnd().PrinterMetrics();
    EXPECT_NEAR(m.pageWidth, 11906, 1);
    EXPECT_NEAR(m.pageHeight, 16838, 1);
    EXPECT_GT(m.scaleWidth, 0);
    EXPECT_LE(m.scaleWidth, m.pageWidth);
    EXPECT_GT(m.scaleHeight, 0);
    EXPECT_LE(m.scaleHeight, m.pageHeight);
    EXPECT_EQ(page->width(), program_->frontEnd().px(m.pageWidth));
    EXPECT_EQ(page->height(), program_->frontEnd().px(m.pageHeight));

    // Something is drawn where the heading stands, and the page is white elsewhere.
    QImage img = page->image();
    auto inked = [&img](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) != Qt::white) return true;
        return false;
    };
    int lineTop = static_cast<int>(5 * LineHeight(11.25) * img.height() / m.scaleHeight);
    int lineBottom = static_cast<int>(6 * LineHeight(11.25) * img.height() / m.scaleHeight);
    EXPECT_TRUE(inked(QRect(QPoint(0, lineTop), QPoint(img.width() - 1, lineBottom))));
    EXPECT_FALSE(inked(QRect(QPoint(img.width() - 100, 0), QPoint(img.width() - 1, 40))));

    screenshot("preview_page.png");

    // The preview's own menus replace the main window's while it is the active window.
    EXPECT_TRUE(menuBarHas("Men_Cls"));
    EXPECT_FALSE(menuBarHas("Men_F"));
    EXPECT_FALSE(menuAction("Men_Nex")->isEnabled());

    auto* vbar = widget<QScrollBar>("Form24", "VScroll1");
    ASSERT_NE(vbar, nullptr);
    Control* vscroll = app().formByName("Form24").find("VScroll1");
    EXPECT_EQ(vbar->maximum(), std::stoi(vscroll->property("Max")));
    EXPECT_GT(vbar->maximum(), 0);
    vbar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    settle();
    int value = std::stoi(vscroll->property("Value"));
    EXPECT_EQ(value, std::stoi(vscroll->property("LargeChange")));
    EXPECT_EQ(page->y(), -program_->frontEnd().px(value));
    // At the end of either bar the page's far edge meets the viewport's.
    vbar->triggerAction(QAbstractSlider::SliderToMaximum);
    auto* hbar = widget<QScrollBar>("Form24", "HScroll1");
    ASSERT_NE(hbar, nullptr);
    hbar->triggerAction(QAbstractSlider::SliderToMaximum);
    settle();
    EXPECT_NEAR(page->geometry().bottom(), viewport->height() - 1, 1);
    EXPECT_NEAR(page->geometry().right(), viewport->width() - 1, 1);
    vbar->triggerAction(QAbstractSlider::SliderToMinimum);
    settle();
    EXPECT_EQ(page->y(), 0);
    EXPECT_EQ(vscroll->property("Value"), "0");
    // The wheel turned towards the user over a bar moves down (or right) the page, and back again.
    hbar->triggerAction(QAbstractSlider::SliderToMinimum);
    settle();
    auto wheel = [](QScrollBar* bar, int delta) {
        QPointF at = QPointF(bar->rect().center());
        QWheelEvent e(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &e);
        settle();
    };
    Control* hscroll = app().formByName("Form24").find("HScroll1");
    wheel(vbar, -120);
    EXPECT_GT(std::stoi(vscroll->property("Value")), 0);
    EXPECT_LT(page->y(), 0);
    wheel(vbar, 120);
    EXPECT_EQ(vscroll->property("Value"), "0");
    EXPECT_EQ(page->y(), 0);
    wheel(hbar, -120);
    EXPECT_GT(std::stoi(hscroll->property("Value")), 0);
    EXPECT_LT(page->x(), 0);

    menuAction("Men_Cls")->trigger();
    settle();
    EXPECT_EQ(app().loaded("Form24"), nullptr);
    EXPECT_EQ(form("Form24"), nullptr);
    EXPECT_TRUE(menuBarHas("Men_F"));
    EXPECT_FALSE(menuBarHas("Men_Cls"));
}

TEST_F(GuiTest, ClickAndDoubleClickInATextBoxSelectAsTheWindowSays) {
    auto* title = widget<QLineEdit>("Form19", "txt_Kenmei");
    ASSERT_NE(title, nullptr);
    typeText(title, "0123456789ABCDEF");
    settle();
    // A click selects the whole title.
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(5, title->height() / 2));
    settle();
    EXPECT_EQ(title->selectedText(), "0123456789ABCDEF");
    // A double click selects from the eleventh character: the second click is no Click of its own.
    QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(5, title->height() / 2));
    settle();
    Control* box = app().formByName("Form19").find("txt_Kenmei");
    EXPECT_EQ(box->property("SelStart"), "10");
    EXPECT_EQ(box->property("SelLength"), "6");
    EXPECT_EQ(title->selectedText(), "ABCDEF");
}

TEST_F(GuiTest, TheCloseBoxOfTheMainWindowAsksBeforeTheProgramEnds) {
    SeenMessage kept;
    answerNextMessage(kept, QMessageBox::No);
    main()->close();
    settle();
    ASSERT_TRUE(kept.seen);
    EXPECT_EQ(kept.text, "終了してもよろしいですか?");
    EXPECT_EQ(kept.title, "Teskolu");
    EXPECT_EQ(kept.defaultButton, QMessageBox::Yes);
    EXPECT_FALSE(app().ended());
    EXPECT_TRUE(main()->isVisible());
    EXPECT_TRUE(form("Form19")->isVisible());

    SeenMessage ended;
    answerNextMessage(ended, QMessageBox::Yes);
    main()->close();
    settle();
    ASSERT_TRUE(ended.seen);
    EXPECT_TRUE(app().ended());
    EXPECT_FALSE(main()->isVisible());
    // Nothing a user does reaches the program any more.
    QTest::mouseClick(widget<QPushButton>("Form19", "cmd1"), Qt::LeftButton);
    settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GuiTest, AListChoiceByTheKeysReachesTheControl) {
    typeText(widget<QLineEdit>("Form19", "txt_Kenmei"), "一覧");
    QTest::mouseClick(widget<QPushButton>("Form19", "cmd1"), Qt::LeftButton);
    settle();
    QTest::mouseClick(widget<QRadioButton>("Form2", "opt_b2"), Qt::LeftButton);
    settle();
    auto* combo = widget<QComboBox>("Form4", "cbo_S");
    ASSERT_NE(combo, nullptr);
    auto* grade = static_cast<ComboBox*>(app().formByName("Form4").find("cbo_S"));
    ASSERT_GT(grade->ListCount(), 1);
    EXPECT_EQ(combo->count(), grade->ListCount());
    for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(combo->itemText(i).toStdString(), grade->items()[i]);
    EXPECT_EQ(combo->currentIndex(), grade->ListIndex());

    int before = grade->ListIndex();
    QTest::keyClick(combo, before + 1 < grade->ListCount() ? Qt::Key_Down : Qt::Key_Up);
    settle();
    EXPECT_NE(grade->ListIndex(), before);
    EXPECT_EQ(combo->currentIndex(), grade->ListIndex());
    EXPECT_EQ(app().focused(), grade);
}

TEST_F(GuiTest, DeletingAProjectPickedInTheListWithTheMouse) {
    for (const char* name : {"残す", "削除用"}) {
        std::ofstream out(pathOf(dir_.filePath(QString::fromUtf8(name))), std::ios::binary);
        for (int i = 0; i < 8; ++i) out << " 0 \r\n";
    }
    std::ofstream(pathOf(dir_.filePath("DataFile/削除用_Beta_b1.text")), std::ios::binary) << "\"1\"\r\n";

    QTest::mouseClick(widget<QRadioButton>("Form19", "opt3"), Qt::LeftButton);
    settle();
    auto* list = widget<QListWidget>("Form19", "File1");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isEnabled());
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    EXPECT_TRUE(shown.contains("削除用"));
    EXPECT_TRUE(shown.contains("残す"));
    EXPECT_FALSE(shown.contains("morvane"));  // never the program itself

    QListWidgetItem* item = list->findItems("削除用", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    SeenMessage confirm;
    answerNextMessage(confirm, QMessageBox::Yes);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    settle();
    ASSERT_TRUE(confirm.seen);
    EXPECT_EQ(confirm.text, "削除しますか？");
    EXPECT_EQ(confirm.title, "Teskolu");
    EXPECT_EQ(confirm.defaultButton, QMessageBox::Yes);
    EXPECT_FALSE(QFile::exists(dir_.filePath("削除用")));
    EXPECT_FALSE(QFile::exists(dir_.filePath("DataFile/削除用_Beta_b1.text")));
    EXPECT_TRUE(QFile::exists(dir_.filePath("残す")));
    EXPECT_TRUE(list->findItems("削除用", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(list->findItems("残す", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(widget<QLineEdit>("Form19", "txt_Kenmei")->text(), "");
}

TEST_F(GuiTest, MessageBoxStylesGiveTheirButtonsIconAndDefault) {
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
        int answer;
    } cases[] = {
        {256, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, kOk},
        {289, QMessageBox::Cancel, QMessageBox::Question, QMessageBox::Cancel, kCancel},
        {289, QMessageBox::Ok, QMessageBox::Question, QMessageBox::Cancel, kOk},
        {260, QMessageBox::No, QMessageBox::NoIcon, QMessageBox::No, kNo},
        {260, QMessageBox::Yes, QMessageBox::NoIcon, QMessageBox::No, kYes},
        {4, QMessageBox::Yes, QMessageBox::NoIcon, QMessageBox::Yes, kYes},
        {4, QMessageBox::No, QMessageBox::NoIcon, QMessageBox::Yes, kNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        SeenMessage seen;
        answerNextMessage(seen, c.press);
        int answer = program_->frontEnd().MsgBox("確認の文", c.style, "確認");
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.text, "確認の文");
        EXPECT_EQ(seen.title, "確認");
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(answer, c.answer);
    }
}

// The whole print command: the print dialog (answered as a user would), a job on the printer the
// dialog chose, the drawing and the end of the document.
TEST_F(GuiTest, PrintCommandGoesThroughThePrintDialogToThePrinter) {
    const QString file = printToPdf("job.pdf");
    auto draw = [](Surface& s) {
        s.PrintLines(5);
        s.Print("              １.接地圧の検討");
    };

    // Cancelled: nothing is sent and nothing is said.
    auto answerDialog = [](bool accept, bool& seen) {
        QTimer::singleShot(0, [accept, &seen] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            seen = true;
            accept ? dlg->accept() : dlg->reject();
        });
    };
    bool seen = false;
    bool printed = true;
    answerDialog(false, seen);
    app().event([&] { printed = PrintJob(app(), draw); });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(QFile::exists(file));

    seen = false;
    answerDialog(true, seen);
    app().event([&] { printed = PrintJob(app(), draw); });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(printed);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_NE(pdfText(file).find("１.接地圧の検討"), std::string::npos);

    // Confirmed, but the document cannot be written: the job is dropped and the user is told why.
    const QString unwritable = printToPdf("no such folder/job.pdf");
    seen = false;
    SeenMessage failure;
    answerDialog(true, seen);
    answerNextMessage(failure, QMessageBox::Ok);
    app().event([&] { printed = PrintJob(app(), draw); });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(printed);
    ASSERT_TRUE(failure.seen);
    EXPECT_TRUE(failure.text.startsWith("印刷できませんでした。")) << failure.text.toStdString();
    EXPECT_TRUE(failure.text.contains(unwritable)) << failure.text.toStdString();
    EXPECT_EQ(failure.title, "エラーメッセージ");
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(app().printer(), nullptr);
}

TEST_F(GuiTest, VersionBoxIsAModalDialogClosedByItsButton) {
    QAction* version = menuAction("Men_FVer");
    ASSERT_NE(version, nullptr);
    QString caption;
    bool modal = false, blocksMain = false;
    QSize size;
    QStringList clipped;
    whileModal(app(), "Form22", [&] { version->trigger(); }, [&] {
        QWidget* box = form("Form22");
        if (!box) return;
        caption = box->window()->windowTitle();
        modal = QApplication::activeModalWidget() == box->window();
        blocksMain = main()->isEnabled() && QApplication::activeModalWidget() != main();
        size = box->size();
        for (auto* label : box->findChildren<LabelWidget*>())
            if (!label->captionFits()) clipped << label->objectName();
        if (QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR"); !shots.isEmpty())
            box->window()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath("version_box.png"));
        QTest::mouseClick(box->findChild<QPushButton*>("cmd1"), Qt::LeftButton);
    });
    EXPECT_EQ(caption, "バージョン情報");
    EXPECT_TRUE(modal);
    EXPECT_TRUE(blocksMain);
    EXPECT_EQ(size, QSize(program_->frontEnd().px(6255), program_->frontEnd().px(1845)));
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(" ").toStdString();
    EXPECT_EQ(app().loaded("Form22"), nullptr);
    settle();
    EXPECT_EQ(form("Form22"), nullptr);
}

TEST_F(GuiTest, PrintSelectionDialogShowsItsBoxesAndClosesByCancel) {
    bool shown = false, modal = false;
    QString tick, family, caption;
    QSize size;
    QRect secondBox;
    QStringList clipped;
    whileModal(app(), "Form26", [&] { app().event([&] { app().formByName("Form26").Show(1); }); }, [&] {
        QWidget* dlg = form("Form26");
        if (!dlg) return;
        shown = dlg->isVisible();
        modal = QApplication::activeModalWidget() == dlg->window();
        caption = dlg->window()->windowTitle();
        size = dlg->size();
        if (auto* b2 = dlg->findChild<QCheckBox*>("chk_b2")) secondBox = b2->geometry();
        auto* b1 = dlg->findChild<QCheckBox*>("chk_b1");
        if (b1) tick = b1->text();
        family = QFontInfo(dlg->font()).family();
        for (auto* label : dlg->findChildren<LabelWidget*>())
            if (!label->captionFits()) clipped << label->objectName() + ": " + label->lines().join("|");
        if (QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR"); !shots.isEmpty())
            dlg->window()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath("print_selection.png"));
        QTest::mouseClick(dlg->findChild<QPushButton*>("cmd2"), Qt::LeftButton);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modal);
    EXPECT_EQ(caption, "Teskolu");
    auto px = [this](int twips) { return program_->frontEnd().px(twips); };
    EXPECT_EQ(size, QSize(px(2895), px(6105)));
    EXPECT_EQ(secondBox, QRect(px(660), px(2460), px(1575), px(255)));
    EXPECT_EQ(tick, "接地圧の検討");
    // "ＭＳ ゴシック" is shown as IPA Gothic, and every caption stands whole inside its label.
    ASSERT_FALSE(fontFilesOf("IPAGothic").isEmpty());
    EXPECT_EQ(fontFilesOf(family), fontFilesOf("IPAGothic")) << family.toStdString();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
    EXPECT_EQ(app().loaded("Form26"), nullptr);
}

// The extent of each text of a recorded page on an image of the page, and the frame lines, in pixels.
struct PaintedPage {
    std::vector<std::pair<QRectF, std::string>> texts;
    std::vector<QLineF> lines;
};
PaintedPage PaintedGeometry(const PictureSurface& page, const QImage& image) {
    PaintedPage out;
    const double xs = static_cast<double>(image.width()) / page.scaleWidth, ys = static_cast<double>(image.height()) / page.scaleHeight;
    for (const DrawOp& op : page.pages.front()) {
        if (op.kind == DrawOp::Line) {
            out.lines.emplace_back(op.x * xs, op.y * ys, op.x2 * xs, op.y2 * ys);
            continue;
        }
        QFontMetricsF fm(QtFont(op.fontName, op.fontSize), const_cast<QImage*>(&image));
        const double cell = fm.horizontalAdvance(QChar(0x3000)) / 2;
        double cells = 0;
        for (char32_t cp : QString::fromStdString(op.text).toUcs4()) cells += FixedPitchCells(cp);
        // The ink of the text: from its place over its cells, down to the foot of its glyphs.
        out.texts.emplace_back(QRectF(op.x * xs, op.y * ys, cells * cell, fm.ascent()), op.text);
    }
    return out;
}

TEST_F(GuiTest, AContactPressureSheetInThePreview) {
    UnexpectedMessages messages;
    projectWithAContactPressureSlab();
    screenshot("contact_pressure_computed.png");
    click("Form3", "cmd_I");
    ASSERT_NE(form("Form24"), nullptr);
    EXPECT_TRUE(form("Form24")->isVisible());
    previewShots("contact_pressure_preview");

    // Every line of the sheet is painted on the page, inside it.
    auto& picture = static_cast<PictureBox&>(*app().formByName("Form24").find("Picture2"));
    auto* page = widget<PictureWidget>("Form24", "Picture2");
    ASSERT_NE(page, nullptr);
    QImage img = page->image();
    PaintedPage painted = PaintedGeometry(picture.surface(), img);
    ASSERT_GT(painted.texts.size(), 10u);
    for (const auto& [r, text] : painted.texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(QRectF(img.rect()).contains(r));
        bool inked = false;
        for (int y = static_cast<int>(r.top()); y < r.bottom() && !inked; ++y)
            for (int x = static_cast<int>(r.left()); x < r.right() && !inked; ++x) inked = img.pixelColor(x, y) != Qt::white;
        EXPECT_TRUE(inked);
    }
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

TEST_F(GuiTest, ASlabTableInThePreviewKeepsItsTextInsideItsFrame) {
    UnexpectedMessages messages;
    projectWithAContactPressureSlab();
    slabComputed(false);
    screenshot("slab_window_computed.png");
    EXPECT_FALSE(widget<LabelWidget>("Form4", "lbl_r1")->text().isEmpty());
    type("Form4", "txt_r1", "100");
    type("Form4", "txt_r2", "150");
    type("Form4", "txt_r3", "140");
    type("Form4", "txt_r4", "200");
    click("Form4", "cmd_H");
    click("Form4", "cmd_I");
    ASSERT_NE(form("Form24"), nullptr);
    previewShots("slab_preview");

    // No text of the table runs across a rule of its frame.
    auto& picture = static_cast<PictureBox&>(*app().formByName("Form24").find("Picture2"));
    QImage img = widget<PictureWidget>("Form24", "Picture2")->image();
    PaintedPage painted = PaintedGeometry(picture.surface(), img);
    ASSERT_GT(painted.lines.size(), 10u);
    int inTable = 0;
    for (const auto& [r, text] : painted.texts) {
        for (const QLineF& l : painted.lines) {
            if (l.x1() != l.x2()) continue;  // vertical rules only
            const double top = std::min(l.y1(), l.y2()), bottom = std::max(l.y1(), l.y2());
            if (r.bottom() <= top || r.top() >= bottom) continue;
            ++inTable;
            EXPECT_FALSE(l.x1() > r.left() + 0.5 && l.x1() < r.right() - 0.5) << text << " crosses the rule at x " << l.x1();
        }
    }
    EXPECT_GT(inTable, 10);
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// 印刷 on the slab window, both mat checks ticked in the print selection, the print dialog confirmed:
// one document with the contact-pressure part, a new page, then the slab part, in the sheet font.
TEST_F(GuiTest, PrintAllOfContactPressureAndSlabsIntoOnePdf) {
    UnexpectedMessages messages;
    projectWithAContactPressureSlab();
    slabComputed(true);
    const QString file = printToPdf("all.pdf");

    bool selection = false, dialog = false;
    auto* printAll = widget<QPushButton>("Form4", "cmd_P");
    ASSERT_NE(printAll, nullptr);
    whileModal(app(), "Form26", [&] { QTest::mouseClick(printAll, Qt::LeftButton); }, [&] {
        if (!form("Form26")) return;
        selection = true;
        click("Form26", "chk_b1");
        click("Form26", "chk_b2");
        EXPECT_FALSE(widget<QCheckBox>("Form26", "chk_b3")->isEnabled());
        screenshotOf(form("Form26")->window(), "print_selection_ticked.png");
        acceptPrintDialogWhenShown(dialog);
        click("Form26", "cmd1");
    });
    settle();
    EXPECT_TRUE(selection);
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
    ASSERT_TRUE(QFile::exists(file));
    if (QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QString copy = QDir(QString::fromLocal8Bit(shots)).filePath("print_all.pdf");
        QFile::remove(copy);
        QFile::copy(file, copy);
    }
    std::string text = pdfText(file);
    size_t contact = text.find("１.接地圧の設計"), slabs = text.find("２.配筋の検討");
    ASSERT_NE(contact, std::string::npos) << text;
    ASSERT_NE(slabs, std::string::npos) << text;
    size_t pageBreak = text.find('\f', contact);
    ASSERT_NE(pageBreak, std::string::npos);
    EXPECT_LT(pageBreak, slabs);
    EXPECT_NE(text.find("∴O.K"), std::string::npos);
    // "ＭＳ 明朝" is printed as IPA Mincho.
    QProcess fonts;
    fonts.start("pdffonts", {file});
    ASSERT_TRUE(fonts.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("IPAMincho"));
}

// The captions of the check-selection column and the mat-foundation windows stand whole in their
// controls: a label's lines within its box, a button's caption (broken into lines where it is wider
// than the button) within the button's face.
TEST_F(GuiTest, TheCaptionsOfTheMatWindowsStandWhole) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "見出し");
    click("Form19", "cmd1");
    QStringList cut;
    for (const char* check : {"opt_b1", "opt_b2", "opt_b3"}) {
        click("Form2", check);
        screenshot((std::string("column_") + check + ".png").c_str());
        for (Form* f : app().loadedForms()) {
            QWidget* client = program_->frontEnd().formWidget(f->name());
            if (!client || !client->isVisible()) continue;
            for (const QString& c : CutCaptions(client)) cut << QString::fromStdString(f->name()) + "." + c;
        }
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// The captions the contact-pressure window changes with its modes stand whole in their labels too.
TEST_F(GuiTest, TheContactPressureCaptionsOfEveryModeStandWhole) {
    UnexpectedMessages messages;
    newProjectOn("見出し", "opt_b1");
    QStringList cut;
    auto collect = [&] {
        for (auto* label : form("Form3")->findChildren<LabelWidget*>())
            if (label->isVisible() && !label->captionFits()) cut << label->objectName() + ": " + label->lines().join("|");
    };
    for (const char* step : {"opt_w1", "chk1", "opt_ls", "opt_w2", "opt_w1", "opt_w2"}) {
        click("Form3", step);
        collect();
    }
    click("Form3", "opt_l");
    click("Form3", "opt_ls");
    collect();
    screenshot("contact_pressure_building_weight.png");
    // The two source marks beside 計算する and 直接入力 are passed by on the way between them.
    Form& f3 = app().formByName("Form3");
    QTest::keyClick(widget<QWidget>("Form3", "txt_W42"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(app().focused(), f3.find("cmd_h2"));
    click("Form3", "cmd_h1");
    QTest::keyClick(widget<QWidget>("Form3", "cmd_h2"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(app().focused(), f3.find("cmd_h1"));
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

TEST(SheetPaint, TheJapaneseSystemFontsAreShownAsTheIPAFonts) {
    qapp();
    // Compared by the font file: the family name Qt reports is in the language of the locale.
    for (const auto& [name, size, ipa] : {std::tuple{"ＭＳ 明朝", 11, "IPAMincho"}, std::tuple{"ＭＳ ゴシック", 9, "IPAGothic"}}) {
        const QString shown = QFontInfo(QtFont(name, size)).family();
        ASSERT_FALSE(fontFilesOf(ipa).isEmpty()) << ipa;
        EXPECT_EQ(fontFilesOf(shown), fontFilesOf(ipa)) << name << " shown as " << shown.toStdString();
    }
}

// A text sheet lines its columns up by cells. The summation sign is missing from the sheet font and
// comes from another font with a narrower advance; the rest of its line must keep its columns all the same.
TEST(SheetPaint, ACharacterFromAFallbackFontKeepsTheColumnsOfItsLine) {
    qapp();
    QImage img(700, 120, QImage::Format_ARGB32_Premultiplied);
    int dpm = static_cast<int>(std::lround(96 / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    SheetScale scale{96 / 1440.0, 96 / 1440.0, 96};
    auto op = [](double y, const char* text) {
        DrawOp o;
        o.kind = DrawOp::Text;
        o.y = y;
        o.text = text;
        o.fontName = "ＭＳ 明朝";
        o.fontSize = 11.25;
        return o;
    };
    {
        QPainter p(&img);
        PaintDrawOps(p, {op(0, "接地圧σe=∑W/A=3800.00/80.00"), op(600, "接地圧σe=ΣW/A=3800.00/80.00")}, scale);
    }
    auto rightmostInk = [&img](int top, int bottom) {
        for (int x = img.width() - 1; x >= 0; --x)
            for (int y = top; y < bottom; ++y)
                if (img.pixelColor(x, y) != Qt::white) return x;
        return -1;
    };
    int summation = rightmostInk(0, 30), sigma = rightmostInk(40, 70);
    ASSERT_GT(sigma, 0);
    EXPECT_EQ(summation, sigma);
}

// A sheet line wider than the printable area ends at its edge, whole, instead of losing its end (the
// verdict) there; its indent stays where the lines above it have theirs, and a line that fits is left alone.
TEST(SheetPaint, ALineWiderThanThePageIsNarrowedToEndAtItsEdge) {
    qapp();
    SheetScale scale{96 / 1440.0, 96 / 1440.0, 96};
    auto draw = [&scale](int width, const char* text) {
        QImage img(width, 40, QImage::Format_ARGB32_Premultiplied);
        int dpm = static_cast<int>(std::lround(96 / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        img.fill(Qt::white);
        DrawOp o;
        o.kind = DrawOp::Text;
        o.text = text;
        o.fontName = "ＭＳ 明朝";
        o.fontSize = 11.25;
        QPainter p(&img);
        PaintDrawOps(p, {o}, scale);
        return img;
    };
    auto ink = [](const QImage& img) {
        int left = -1, right = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y) != Qt::white) {
                    if (left < 0) left = x;
                    right = x;
                    break;
                }
        return std::pair{left, right};
    };
    // Twelve blanks and 46 full-width cells: 7.5 pixels a cell at 11.25 points, 780 pixels in all.
    const char* line = "            接地圧σe=∑(W＋Wh)/A=(174000.00＋20000.00)/1000.00=194.00kN/m2 ＜ fe'=388.00kN/m2 ■■■";
    auto [wideLeft, wideRight] = ink(draw(1400, line));
    auto [left, right] = ink(draw(600, line));
    ASSERT_GT(wideRight, 600);
    EXPECT_EQ(left, wideLeft);
    EXPECT_LT(right, 599);
    EXPECT_GT(right, 600 - 15);
    auto [shortLeft, shortRight] = ink(draw(600, "            接地圧σe=∑W/A ■"));
    auto [shortWideLeft, shortWideRight] = ink(draw(1400, "            接地圧σe=∑W/A ■"));
    EXPECT_EQ(shortLeft, shortWideLeft);
    EXPECT_EQ(shortRight, shortWideRight);
}

TEST(PrinterSurface, PrintsJapaneseSheetLinesIntoAPdf) {
    qapp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString file = dir.filePath("sheet.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    {
        QtPrinterSurface s(printer);
        ASSERT_TRUE(s.ok()) << s.error();
        PageMetrics m = s.metrics();
        EXPECT_NEAR(m.pageWidth, 11906, 2);
        EXPECT_NEAR(m.pageHeight, 16838, 2);
        s.FontSize = 11;
        s.FontName = "ＭＳ 明朝";
        s.PrintLines(5);
        s.Print("              １.接地圧の検討");
        s.Print();
        s.Print({"      σL=", "45.20", "kN/m2 ＜ fe=", "50.00", "kN/m2 ∴O.K"});
        s.ForeColor = 13;
        s.Print({"      σS=", "120.00", "kN/m2 ＞ fe=", "100.00", "kN/m2 ∴NG"});
        s.ForeColor = 0;
        s.DrawWidth = 2;
        s.Line(0, 3000, 5000, 3000);
        s.NewPage();
        s.Print("２頁目");
        std::string error;
        ASSERT_TRUE(s.EndDoc(error)) << error;
    }
    ASSERT_TRUE(QFile::exists(file));
    if (QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QString copy = QDir(QString::fromLocal8Bit(shots)).filePath("printed_sheet.pdf");
        QFile::remove(copy);
        QFile::copy(file, copy);
    }
    std::string text = pdfText(file);
    EXPECT_NE(text.find("１.接地圧の検討"), std::string::npos) << text;
    EXPECT_NE(text.find("∴O.K"), std::string::npos) << text;
    EXPECT_NE(text.find("∴NG"), std::string::npos) << text;
    EXPECT_NE(text.find("45.20kN/m2 ＜ fe=50.00kN/m2"), std::string::npos) << text;
    // The second page starts after a form feed.
    size_t ff = text.find('\f');
    ASSERT_NE(ff, std::string::npos);
    EXPECT_NE(text.find("２頁目", ff), std::string::npos) << text;
}

// The horizontal-load dialog opens as a child window exactly over the contact-pressure window and stays
// in front of it while its boxes are clicked and typed into (a click clears the window's results behind
// it); ＯＫ hides it and hands its figures over.
TEST_F(GuiTest, TheHorizontalLoadDialogStaysOverTheContactPressureWindow) {
    UnexpectedMessages messages;
    newProjectOn("水平", "opt_b1");
    buildingWeightSlabToTheDialog("1", "S1");
    ASSERT_NE(form("Form20"), nullptr);
    QWidget* dialog = form("Form20")->parentWidget();
    QWidget* window = form("Form3")->parentWidget();
    auto* mdi = qobject_cast<QMdiSubWindow*>(dialog);
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->pos(), window->pos());
    EXPECT_EQ(dialog->size(), window->size());
    auto onTop = [&] { return mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder).last() == mdi; };
    EXPECT_TRUE(onTop());
    EXPECT_EQ(main()->focusWidget(), widget<QLineEdit>("Form20", "txt_L1"));
    QStringList cut;
    for (auto* label : form("Form20")->findChildren<LabelWidget*>())
        if (!label->captionFits()) cut << label->objectName() + ": " + label->lines().join("|");
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();

    const std::pair<const char*, const char*> values[] = {{"txt_L1", "10"}, {"txt_L2", "8"}, {"txt_H1", "0.5"},
                                                          {"txt_H2", "0.5"}, {"txt_H3", "3"}, {"txt_e1", "100"},
                                                          {"txt_w1", "50"}};
    for (auto [box, value] : values) {
        click("Form20", box);
        type("Form20", box, value);
        EXPECT_TRUE(dialog->isVisible()) << box;
        EXPECT_TRUE(onTop()) << box;
    }
    click("Form20", "cmd3");
    EXPECT_EQ(widget<LabelWidget>("Form20", "lbl_e2")->text(), "300.00");
    EXPECT_EQ(widget<LabelWidget>("Form20", "lbl_w2")->text(), "150.00");
    EXPECT_TRUE(onTop());
    screenshot("horizontal_load_dialog.png");
    click("Form20", "cmd1");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(widget<QLineEdit>("Form3", "txt_e")->text(), "300.00");
    EXPECT_EQ(widget<QLineEdit>("Form3", "txt_w")->text(), "150.00");
    EXPECT_EQ(main()->focusWidget(), widget<QPushButton>("Form3", "cmd1"));
    click("Form3", "cmd1");
    EXPECT_EQ(widget<LabelWidget>("Form3", "lbl25")->text(), "33.75");
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();

    // Cancelled, the dialog goes; a check that then lacks its sides brings a fresh one back in front,
    // with the focus in the side to give.
    click("Form3", "cmd_h2");
    click("Form20", "cmd2");
    EXPECT_EQ(form("Form20"), nullptr);
    type("Form3", "txt_e", "300");
    type("Form3", "txt_w", "150");
    click("Form3", "cmd1");
    EXPECT_EQ(messages.seen, QStringList{"風圧を受ける面 Ｌ1に0以外の値を入力してください。"});
    ASSERT_NE(form("Form20"), nullptr);
    mdi = qobject_cast<QMdiSubWindow*>(form("Form20")->parentWidget());
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(main()->focusWidget(), widget<QLineEdit>("Form20", "txt_L1"));
}

TEST(PrinterSurface, AnAbortedJobLeavesNoFile) {
    qapp();
    QTemporaryDir dir;
    QString file = dir.filePath("dropped.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    {
        QtPrinterSurface s(printer);
        ASSERT_TRUE(s.ok());
        s.Print("途中まで");
        s.Abort();
        std::string error;
        EXPECT_FALSE(s.EndDoc(error));
    }
    EXPECT_FALSE(QFile::exists(file));

    // A job dropped without EndDoc (the run failed halfway) sends nothing either.
    QString file2 = dir.filePath("unfinished.pdf");
    printer.setOutputFileName(file2);
    {
        QtPrinterSurface s(printer);
        s.Print("途中まで");
    }
    EXPECT_FALSE(QFile::exists(file2));
}

}  // namespace

// The project screen's captions stand whole in each of its three modes, prompts included, with a
// stored project in the list.
TEST_F(GuiTest, TheProjectScreenCaptionsStandWholeInEveryMode) {
    UnexpectedMessages messages;
    {
        std::ofstream out(pathOf(dir_.filePath(QString::fromUtf8("既存の建物"))), std::ios::binary);
        for (int i = 0; i < 8; ++i) out << " 0 \r\n";
    }
    QStringList cut;
    const std::pair<const char*, const char*> modes[] = {
        {"opt2", "project_screen_reopen.png"}, {"opt3", "project_screen_delete.png"}, {"opt1", "project_screen_new.png"}};
    for (const auto& [mode, shot] : modes) {
        click("Form19", mode);
        screenshot(shot);
        QWidget* client = form("Form19");
        ASSERT_NE(client, nullptr);
        int prompts = 0;
        // The file list is a frame too: only the labels are taken.
        for (auto* frame : client->findChildren<QFrame*>()) {
            auto* label = dynamic_cast<LabelWidget*>(frame);
            if (!label || !label->isVisible()) continue;
            if (label->objectName().startsWith("lbl")) ++prompts;
            if (!label->captionFits()) cut << QString(mode) + " " + label->objectName() + ": " + label->lines().join("|");
        }
        EXPECT_EQ(prompts, 1) << mode;
        for (auto* button : client->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->text().isEmpty()) continue;
            QFontMetricsF fm(button->font(), button);
            const double indicator = qobject_cast<QRadioButton*>(button) ? button->height() : 0;
            if (fm.horizontalAdvance(button->text()) + indicator > button->width())
                cut << QString(mode) + " " + button->objectName() + ": " + button->text();
        }
    }
    EXPECT_EQ(widget<QListWidget>("Form19", "File1")->count(), 1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// Only the box the keys go to shows highlighted text and a caret. A box left with Tab keeps its
// selection (the window may rely on it) but shows it again only when the focus comes back.
TEST_F(GuiTest, OnlyTheBoxWithTheFocusShowsItsSelectionAndCaret) {
    UnexpectedMessages messages;
    main()->activateWindow();
    settle();
    ASSERT_TRUE(main()->isActiveWindow());
    newProjectOn("選択", "opt_b2");
    type("Form4", "txt_W12", "1000");
    auto* load = widget<QLineEdit>("Form4", "txt_W12");
    auto* next = widget<QLineEdit>("Form4", "txt_W22");
    ASSERT_TRUE(load && next);
    const QRgb highlight = QApplication::palette(load).color(QPalette::Active, QPalette::Highlight).rgb();
    auto count = [](QLineEdit* e, const std::function<bool(QRgb)>& wanted) {
        QImage img = e->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += wanted(img.pixel(x, y));
        return n;
    };
    auto highlighted = [&](QLineEdit* e) { return count(e, [highlight](QRgb p) { return (p & 0xffffff) == (highlight & 0xffffff); }); };
    auto ink = [&](QLineEdit* e) { return count(e, [](QRgb p) { return qGray(p) < 100; }); };

    click("Form4", "txt_W12");
    ASSERT_TRUE(load->hasFocus());
    EXPECT_EQ(load->selectedText(), "1000");
    EXPECT_GT(highlighted(load), 0);

    QTest::keyClick(load, Qt::Key_Tab);
    settle();
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(app().formByName("Form4").find("txt_W12")->property("SelLength"), "4");
    EXPECT_EQ(highlighted(load), 0);
    // No caret either: the box looks as it does with nothing selected.
    const int inkWithSelection = ink(load);
    screenshot("slab_window_after_tab.png");

    QTest::keyClick(next, Qt::Key_Backtab);
    settle();
    ASSERT_TRUE(load->hasFocus());
    EXPECT_GT(highlighted(load), 0);
    QTest::keyClick(load, Qt::Key_Tab);
    settle();
    load->deselect();
    settle();
    EXPECT_EQ(ink(load), inkWithSelection);
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}
// Taking text out of a box with Delete or Ctrl+X is an edit like typing: the spacings computed from
// the old text are dropped, as they would be by any typed key.
TEST_F(GuiTest, DeleteAndCutInABoxDropTheResultsOfTheOldText) {
    UnexpectedMessages messages;
    type("Form19", "txt_Kenmei", "削除キー");
    click("Form19", "cmd1");
    slabComputed(false);
    auto results = [&] {
        QStringList r;
        for (const char* l : {"lbl_r1", "lbl_r2", "lbl_r3", "lbl_r4"}) r << widget<LabelWidget>("Form4", l)->text();
        return r.join(",").toStdString();
    };
    auto focusedBox = [&] { return main()->focusWidget(); };
    auto backtab = [&](int times) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(focusedBox(), Qt::Key_Backtab);
            settle();
        }
    };
    const std::string computed = results();
    ASSERT_NE(computed, ",,,");
    Form& f4 = app().formByName("Form4");

    backtab(2);  // 配筋計算, then the last cover; moving in is no edit
    ASSERT_EQ(app().focused(), f4.find("txt_T4"));
    EXPECT_EQ(results(), computed);
    QTest::keyClick(focusedBox(), Qt::Key_Delete);
    settle();
    EXPECT_EQ(widget<QLineEdit>("Form4", "txt_T4")->text().toStdString(), "");
    EXPECT_EQ(results(), ",,,");

    click("Form4", "cmd_K");
    ASSERT_EQ(app().focused(), f4.find("txt_r1"));
    type("Form4", "txt_r1", "90");
    ASSERT_NE(results(), ",,,");
    backtab(3);
    ASSERT_EQ(app().focused(), f4.find("txt_T3"));
    QTest::keyClick(focusedBox(), Qt::Key_X, Qt::ControlModifier);
    settle();
    EXPECT_EQ(widget<QLineEdit>("Form4", "txt_T3")->text().toStdString(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "70");
    EXPECT_EQ(results(), ",,,");
    EXPECT_EQ(widget<QLineEdit>("Form4", "txt_r1")->text().toStdString(), "");
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// With the keyboard alone: Tab reaches each group of options at one stop, the arrow keys choose
// within the group, and a choice made so runs as a click does.
TEST_F(GuiTest, TheArrowKeysChooseWithinAGroupOfOptions) {
    UnexpectedMessages messages;
    newProjectOn("矢印", "opt_b2");
    Form& f4 = app().formByName("Form4");
    auto press = [&](Qt::Key key) {
        QTest::keyClick(main()->focusWidget(), key);
        settle();
    };
    auto chosen = [&](const char* name) { return widget<QRadioButton>("Form4", name)->isChecked(); };
    auto at = [&](const char* name) { return app().focused() == f4.find(name); };

    // 短期の計算: Tab from the mark box reaches "する"; Right chooses "しない", which leads on to WL.
    click("Form4", "txt_N");
    press(Qt::Key_Tab);
    ASSERT_TRUE(at("opt_ls"));
    EXPECT_FALSE(chosen("opt_ls"));
    press(Qt::Key_Right);
    EXPECT_TRUE(chosen("opt_l"));
    EXPECT_FALSE(chosen("opt_ls"));
    EXPECT_FALSE(widget<QLineEdit>("Form4", "txt_W22")->isEnabled());
    EXPECT_TRUE(at("txt_W12"));

    // The support conditions: from the grade list Tab reaches ４辺固定, Down the next condition,
    // Up from the first goes round to the last of the frame (片持梁 stands in a frame of its own).
    press(Qt::Key_Return);  // WS is off: on to Fc
    press(Qt::Key_Return);
    ASSERT_TRUE(at("cbo_S"));
    press(Qt::Key_Tab);
    ASSERT_TRUE(at("opt1"));
    press(Qt::Key_Down);
    EXPECT_TRUE(at("opt2"));
    EXPECT_TRUE(chosen("opt2"));
    EXPECT_FALSE(chosen("opt1"));
    EXPECT_EQ(widget<LabelWidget>("Form4", "lbl1")->text(), "端部");
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_TRUE(at("opt9"));
    EXPECT_TRUE(chosen("opt9"));
    EXPECT_FALSE(widget<QWidget>("Form4", "txt_T1")->isVisible());
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// A box the focus has left shows no highlight, though it keeps its selection for when the focus comes
// back: only the box being typed into looks selected.
TEST_F(GuiTest, OnlyTheBoxWithTheFocusShowsItsSelection) {
    UnexpectedMessages messages;
    newProjectOn("選択", "opt_b1");
    type("Form3", "txt_FE", "120");
    auto* fe = widget<QLineEdit>("Form3", "txt_FE");
    QTest::keyClick(fe, Qt::Key_Tab);
    QTest::keyClick(widget<QWidget>("Form3", "opt_w1"), Qt::Key_Backtab);
    settle();
    ASSERT_EQ(main()->focusWidget(), fe);
    EXPECT_EQ(fe->selectedText(), "120");
    // Ticking the box moves the focus to the thickness on the program's account.
    auto* tick = widget<QCheckBox>("Form3", "chk1");
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
    settle();
    auto* thickness = widget<QLineEdit>("Form3", "txt_T");
    ASSERT_EQ(main()->focusWidget(), thickness);
    QStringList highlighted;
    for (auto* box : form("Form3")->findChildren<QLineEdit*>())
        if (box->hasSelectedText() && box != thickness) highlighted << box->objectName() + " '" + box->selectedText() + "'";
    EXPECT_TRUE(highlighted.isEmpty()) << highlighted.join(", ").toStdString();
    // Back by the keys, the box is selected whole again and typing replaces it.
    QTest::keyClick(thickness, Qt::Key_Backtab);
    QTest::keyClick(widget<QWidget>("Form3", "chk1"), Qt::Key_Backtab);
    QTest::keyClick(widget<QWidget>("Form3", "opt_w2"), Qt::Key_Backtab);
    QTest::keyClick(widget<QWidget>("Form3", "opt_w1"), Qt::Key_Backtab);
    settle();
    ASSERT_EQ(main()->focusWidget(), fe);
    expectTypingReplaces(fe, "120", "80");
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// Coming back to the contact-pressure window by a click on its background, the focus returns to the
// box last worked in, which is entered as by any other way in: its text shows selected, and typing
// replaces it as it then does.
TEST_F(GuiTest, ABoxRegainingTheFocusWithItsWindowShowsWhatTypingWillDo) {
    UnexpectedMessages messages;
    newProjectOn("戻り", "opt_b1");
    type("Form3", "txt_FE", "120");
    QWidget* column = form("Form2");
    QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(5, column->height() - 100));
    settle();
    EXPECT_EQ(app().activeForm(), &app().formByName("Form2"));
    QWidget* window = form("Form3");
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() - 5, 5));
    settle();
    auto* fe = widget<QLineEdit>("Form3", "txt_FE");
    ASSERT_EQ(main()->focusWidget(), fe);
    EXPECT_EQ(app().focused(), app().formByName("Form3").find("txt_FE"));
    expectTypingReplaces(fe, "120", "85");
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// 印　刷 by the keys alone: the print selection opens with the focus on its first box, Space ticks it,
// Tab and Enter run the print.
TEST_F(GuiTest, ThePrintSelectionWorksFromTheKeyboard) {
    UnexpectedMessages messages;
    projectWithAContactPressureSlab();
    const QString file = printToPdf("keys.pdf");
    auto* printAll = widget<QPushButton>("Form3", "cmd_P");
    ASSERT_NE(printAll, nullptr);
    printAll->setFocus();
    settle();
    bool selection = false, dialog = false;
    whileModal(app(), "Form26", [&] { QTest::keyClick(printAll, Qt::Key_Return); }, [&] {
        if (!form("Form26")) return;
        selection = true;
        QWidget* box = widget<QWidget>("Form26", "chk_b1");
        EXPECT_EQ(form("Form26")->window()->focusWidget(), box);
        EXPECT_EQ(app().focused(), app().formByName("Form26").find("chk_b1"));
        QTest::keyClick(box, Qt::Key_Space);
        settle();
        EXPECT_TRUE(widget<QCheckBox>("Form26", "chk_b1")->isChecked());
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
        QWidget* run = widget<QWidget>("Form26", "cmd1");
        EXPECT_EQ(form("Form26")->window()->focusWidget(), run);
        acceptPrintDialogWhenShown(dialog);
        QTest::keyClick(run, Qt::Key_Return);
    });
    settle();
    EXPECT_TRUE(selection);
    EXPECT_TRUE(dialog);
    EXPECT_NE(pdfText(file).find("１.接地圧の設計"), std::string::npos);
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// キャンセル discards the horizontal-load dialog; the keyboard comes back to the contact-pressure window
// on "計算する", which last had it there, instead of staying in the window that went.
TEST_F(GuiTest, CancellingTheHorizontalLoadDialogHandsTheKeysBack) {
    UnexpectedMessages messages;
    newProjectOn("取消", "opt_b1");
    click("Form3", "opt_ls");
    click("Form3", "opt_w2");
    click("Form3", "cmd_h2");
    ASSERT_EQ(main()->focusWidget(), widget<QLineEdit>("Form20", "txt_L1"));
    QTest::keyClick(main()->focusWidget(), Qt::Key_Backtab);
    settle();
    auto* cancel = widget<QPushButton>("Form20", "cmd2");
    ASSERT_EQ(main()->focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Return);
    settle();
    EXPECT_EQ(form("Form20"), nullptr);
    auto* compute = widget<QPushButton>("Form3", "cmd_h2");
    ASSERT_EQ(main()->focusWidget(), compute);
    EXPECT_EQ(app().focused(), app().formByName("Form3").find("cmd_h2"));
    EXPECT_EQ(app().activeForm(), &app().formByName("Form3"));
    // On by the keys: Tab to "直接入力", Enter, and the figures go where they belong.
    QTest::keyClick(compute, Qt::Key_Tab);
    settle();
    QTest::keyClick(main()->focusWidget(), Qt::Key_Return);
    settle();
    typeText(main()->focusWidget(), "12");
    settle();
    EXPECT_EQ(widget<QLineEdit>("Form3", "txt_e")->text(), "12");
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// Tab stops only at the chosen option of a group; the arrow keys choose among the others, each choice
// running its reaction as a click would.
TEST_F(GuiTest, TheArrowKeysChooseAmongTheOptionsOfAGroup) {
    UnexpectedMessages messages;
    newProjectOn("矢印", "opt_b1");
    QTest::keyClick(widget<QWidget>("Form3", "txt_S"), Qt::Key_Return);
    QTest::keyClick(widget<QWidget>("Form3", "txt_N"), Qt::Key_Return);
    settle();
    auto* shortTerm = widget<QRadioButton>("Form3", "opt_ls");
    ASSERT_EQ(main()->focusWidget(), shortTerm);
    QTest::keyClick(shortTerm, Qt::Key_Space);
    settle();
    EXPECT_TRUE(shortTerm->isChecked());
    QTest::keyClick(shortTerm, Qt::Key_Down);
    settle();
    EXPECT_FALSE(shortTerm->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("Form3", "opt_l")->isChecked());
    EXPECT_FALSE(widget<LabelWidget>("Form3", "lbl_S")->isEnabled());  // "しない" greys the short-term row
    auto* fe = widget<QLineEdit>("Form3", "txt_FE");
    ASSERT_EQ(main()->focusWidget(), fe);
    typeText(fe, "50");
    QTest::keyClick(fe, Qt::Key_Return);
    settle();
    auto* columnForce = widget<QRadioButton>("Form3", "opt_w1");
    ASSERT_EQ(main()->focusWidget(), columnForce);
    QTest::keyClick(columnForce, Qt::Key_Right);
    settle();
    EXPECT_TRUE(widget<QRadioButton>("Form3", "opt_w2")->isChecked());
    EXPECT_EQ(widget<LabelWidget>("Form3", "lbl_W21")->text(), "建物荷重 W1＝");
    EXPECT_FALSE(widget<QLineEdit>("Form3", "txt_W11")->isVisible());
    // Up from the second wraps back to the first.
    QTest::keyClick(main()->focusWidget(), Qt::Key_Up);
    settle();
    EXPECT_TRUE(columnForce->isChecked());
    EXPECT_TRUE(widget<QLineEdit>("Form3", "txt_W11")->isVisible());
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}


// A new project from the keyboard alone: Enter through the title and the start button, the arrow keys
// on the column, and the menus by their letters.
TEST_F(GuiTest, ANewProjectFromTheKeyboardAlone) {
    UnexpectedMessages messages;
    auto press = [this](int key, Qt::KeyboardModifiers mods = {}) {
        QWidget* w = main()->focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key(key), mods);
        settle();
    };
    // The offscreen platform, unlike a desktop, gives no window the activation back after a message box;
    // the menu letters work only in the active window.
    auto menuLetter = [&](int menu, int item) {
        main()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
        QTimer::singleShot(0, [item] {
            if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key(item));
        });
        press(menu, Qt::AltModifier);
        QTest::qWait(50);
        settle();
    };
    ASSERT_EQ(main()->focusWidget(), widget<QLineEdit>("Form19", "txt_Kenmei"));
    // Enter twice on the empty title: the error, and back in the title box.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    QTest::qWait(50);
    settle();
    EXPECT_EQ(messages.seen, QStringList{"件名を入力又は選択してください。"});
    messages.seen.clear();
    ASSERT_EQ(main()->focusWidget(), widget<QLineEdit>("Form19", "txt_Kenmei"));
    typeText(main()->focusWidget(), "keys");
    press(Qt::Key_Return);
    ASSERT_EQ(main()->focusWidget(), widget<QPushButton>("Form19", "cmd1"));
    press(Qt::Key_Return);
    ASSERT_TRUE(form("Form2")->isVisible());
    // The start button went with its screen: the keys are in the column, on its first check.
    ASSERT_EQ(main()->focusWidget(), widget<QRadioButton>("Form2", "opt_b1"));
    press(Qt::Key_Down);
    EXPECT_TRUE(widget<QRadioButton>("Form2", "opt_b2")->isChecked());
    ASSERT_TRUE(form("Form4")->isVisible());
    EXPECT_EQ(main()->focusWidget(), widget<QLineEdit>("Form4", "txt_N"));

    menuLetter(Qt::Key_S, 0);
    ASSERT_NE(form("Form9"), nullptr);
    EXPECT_EQ(main()->focusWidget(), widget<QPushButton>("Form9", "cmd1"));
    press(Qt::Key_Return);
    EXPECT_EQ(form("Form9"), nullptr);
    EXPECT_EQ(main()->focusWidget(), widget<QLineEdit>("Form4", "txt_N"));

    menuLetter(Qt::Key_F, Qt::Key_N);
    ASSERT_NE(form("Form19"), nullptr);
    EXPECT_TRUE(form("Form19")->isVisible());
    EXPECT_EQ(form("Form2"), nullptr);
    EXPECT_EQ(main()->focusWidget(), widget<QLineEdit>("Form19", "txt_Kenmei"));
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// A value refused as one that cannot be computed with comes back selected whole, so that the correction
// typed replaces it instead of being put in front of it (0 corrected to 10 must not read 100).
TEST_F(GuiTest, ARefusedValueIsReplacedByTheCorrectionTyped) {
    QStringList seen;
    // Each message is answered by Enter on the box, as a user at the keyboard would.
    QTimer keys;
    keys.setInterval(20);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    keys.start();
    auto refusedThenCorrected = [&](const char* formName, const char* check, const char* box, const QString& message,
                                    const QString& refused, const QString& correction) {
        seen.clear();
        click(formName, check);
        QTest::qWait(100);
        settle();
        EXPECT_EQ(seen, QStringList{message});
        auto* field = widget<QLineEdit>(formName, box);
        ASSERT_EQ(main()->focusWidget(), field) << box;
        EXPECT_EQ(field->selectedText(), refused) << box;
        typeText(field, correction);
        settle();
        EXPECT_EQ(field->text(), correction) << box;
    };

    projectWithAContactPressureSlab();
    ASSERT_FALSE(widget<LabelWidget>("Form3", "lbl5")->text().isEmpty());
    // Reached by Tab, a retyped box leaves the results on show; the refused check takes them away.
    auto* area = widget<QLineEdit>("Form3", "txt_A12");
    area->setFocus(Qt::TabFocusReason);
    settle();
    typeText(area, "0");
    settle();
    refusedThenCorrected("Form3", "cmd1", "txt_A12", "基礎スラブの面積の合計に0以外の値を入力してください。", "0", "80");
    EXPECT_TRUE(widget<LabelWidget>("Form3", "lbl5")->text().isEmpty());
    EXPECT_TRUE(widget<LabelWidget>("Form3", "lbl25")->text().isEmpty());

    click("Form3", "opt_w2");
    type("Form3", "txt_W22", "2000");
    type("Form3", "txt_W32", "400");
    click("Form3", "cmd_h2");
    type("Form20", "txt_L1", "0");
    type("Form20", "txt_L2", "8");
    refusedThenCorrected("Form20", "cmd3", "txt_L1", "風圧を受ける面 Ｌ1に0以外の値を入力してください。", "0", "10");

    click("Form2", "opt_b2");
    type("Form4", "txt_N", "S1");
    click("Form4", "opt_l");
    type("Form4", "txt_W12", "1000");
    type("Form4", "txt_Fc", "21");
    click("Form4", "opt1");
    type("Form4", "txt_Lx", "0");
    type("Form4", "txt_Ly", "500");
    type("Form4", "txt_D", "30");
    for (const char* cover : {"txt_T1", "txt_T2", "txt_T3", "txt_T4"}) type("Form4", cover, "70");
    refusedThenCorrected("Form4", "cmd_K", "txt_Lx", "辺長に0以外の値を入力してください。", "0", "400");
}

namespace {

// What a window shows: every visible box, caption, option and tick, by name.
QStringList shownOn(QWidget* form) {
    QStringList out;
    if (!form) return {"<no window>"};
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || w->objectName().isEmpty()) continue;
        const QString n = w->objectName() + "=";
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out << n + e->text();
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            out << n + r->text() + (r->isChecked() ? " (o)" : "");
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            out << n + c->text() + (c->isChecked() ? " [x]" : " [ ]");
        else if (auto* b = qobject_cast<QComboBox*>(w))
            out << n + b->currentText();
        else if (auto* l = qobject_cast<LabelWidget*>(w))
            out << n + l->lines().join("|");
        else if (auto* p = qobject_cast<QPushButton*>(w))
            out << n + p->text() + (p->isEnabled() ? "" : " (off)");
    }
    out.sort();
    return out;
}

}  // namespace

TEST_F(GuiTest, SavedElementsOfBothMatChecksComeBackWholeInTheNextProgram) {
    auto messages = std::make_unique<UnexpectedMessages>();
    projectWithAContactPressureSlab();
    click("Form3", "cmd_H");  // unchanged: a copy into the next free slot
    // Another slab, by the building weight with computed horizontal loads, into the empty slot chosen.
    click("Form3", "opt_h3");
    buildingWeightSlabToTheDialog("2", "S2");
    const std::pair<const char*, const char*> dialog[] = {{"txt_L1", "10"}, {"txt_L2", "8"}, {"txt_H1", "0.5"},
                                                          {"txt_H2", "0.5"}, {"txt_H3", "3"}, {"txt_e1", "100"},
                                                          {"txt_w1", "50"}};
    for (auto [box, value] : dialog) {
        click("Form20", box);
        type("Form20", box, value);
    }
    click("Form20", "cmd3");
    click("Form20", "cmd1");
    click("Form3", "cmd1");
    click("Form3", "cmd_H");
    slabComputed(true);
    click("Form4", "cmd_C");
    click("Form4", "cmd_H");  // changed: stays in its own slot
    ASSERT_TRUE(messages->seen.isEmpty()) << messages->seen.join("\n").toStdString();

    auto everySlot = [this](const char* check, const char* formName) {
        click("Form2", check);
        QStringList all;
        for (int k = 1; k <= 6; ++k) {
            const QByteArray opt = "opt_h" + QByteArray::number(k);
            if (widget<QRadioButton>(formName, opt)->text().isEmpty()) continue;
            click(formName, opt);
            all << QString("--- %1 slot %2").arg(formName).arg(k) << shownOn(form(formName));
            // Computed horizontal loads: the dialog opens on the slab's own values.
            if (QString(formName) == "Form3" && widget<QRadioButton>("Form3", "opt2")->isChecked()) {
                click("Form3", "cmd_h2");
                all << shownOn(form("Form20"));
                click("Form20", "cmd2");
            }
        }
        return all.join("\n").toStdString();
    };
    auto column = [this] {
        return shownOn(form("Form2")).filter("chk_b").join("\n").toStdString();
    };
    const std::string pressure = everySlot("opt_b1", "Form3");
    const std::string slabs = everySlot("opt_b2", "Form4");
    const std::string marks = column();
    ASSERT_NE(pressure.find("--- Form3 slot 3"), std::string::npos);
    ASSERT_NE(pressure.find("lbl25=33.75"), std::string::npos);
    ASSERT_NE(pressure.find("txt_L1=10"), std::string::npos);
    ASSERT_NE(slabs.find("--- Form4 slot 1"), std::string::npos);
    EXPECT_EQ(slabs.find("--- Form4 slot 2"), std::string::npos);

    ASSERT_TRUE(messages->seen.isEmpty()) << messages->seen.join("\n").toStdString();
    messages.reset();  // the question at the end is answered by the restart
    EXPECT_TRUE(restartAndOpen("シート").isEmpty());
    messages = std::make_unique<UnexpectedMessages>();
    EXPECT_EQ(column(), marks);
    EXPECT_EQ(everySlot("opt_b1", "Form3"), pressure);
    EXPECT_EQ(everySlot("opt_b2", "Form4"), slabs);
    EXPECT_TRUE(messages->seen.isEmpty()) << messages->seen.join("\n").toStdString();
}

// A slot's saved mark tells whether the slot holds a saved element: neither the mouse nor Space on the
// focused box ticks or unticks it, over a saved element or over an empty slot.
TEST_F(GuiTest, ASlotsSavedMarkShowsStateOnly) {
    UnexpectedMessages messages;
    projectWithAContactPressureSlab();
    for (const char* name : {"chk_h1", "chk_h2"}) {
        auto* box = widget<QCheckBox>("Form3", name);
        ASSERT_NE(box, nullptr) << name;
        const bool saved = std::string(name) == "chk_h1";
        EXPECT_EQ(box->isChecked(), saved) << name;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        settle();
        EXPECT_EQ(box->isChecked(), saved) << name;
        box->setFocus();
        settle();
        QTest::keyClick(box, Qt::Key_Space);
        settle();
        EXPECT_EQ(box->isChecked(), saved) << name;
        EXPECT_EQ(app().formByName("Form3").find(name)->property("Value"), saved ? "1" : "0") << name;
    }
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}
