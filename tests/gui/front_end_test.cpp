// The front end as a new user meets it: where the focus is, Qt's own dialogs, the preview's
// scrolling, captions inside their drawings, and the printed document's title.
#include <QStyleOption>

#include "gui_support.h"

namespace {

// The control gets the focus from the control layer, as Enter or Tab give it.
void focusThroughTheControlLayer(QtProgram& program, Control& c) {
    program.app().event([&] { program.app().userFocus(c); });
    program.frontEnd().afterAction();
    settle();
}

}  // namespace

// Buttons, options, check boxes and lists show the focus the way the style shows a focus the keys
// moved: the windows are driven by Enter, which often lands on a button.
TEST_F(GuiTest, TheFocusIsShownOnEveryKindOfControlThatTakesIt) {
    click("Form19", "opt2");
    struct Case {
        const char* form;
        const char* control;
        const char* other;  // where the focus stands before
    };
    auto check = [this](const Case& k) {
        SCOPED_TRACE(std::string(k.form) + "." + k.control);
        Control* c = app().formByName(k.form).find(k.control);
        Control* other = app().formByName(k.form).find(k.other);
        QWidget* w = widget<QWidget>(k.form, k.control);
        ASSERT_TRUE(c && other && w);
        focusThroughTheControlLayer(*program_, *other);
        ASSERT_FALSE(w->hasFocus());
        const QImage without = w->grab().toImage();
        focusThroughTheControlLayer(*program_, *c);
        ASSERT_TRUE(w->hasFocus());
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(w->testAttribute(Qt::WA_MacShowFocusRect));
        EXPECT_TRUE(w->window()->testAttribute(Qt::WA_KeyboardFocusChange));
        QStyleOption opt;
        opt.initFrom(w);
        EXPECT_TRUE(opt.state & QStyle::State_HasFocus);
        EXPECT_TRUE(opt.state & QStyle::State_KeyboardFocusChange);
        // The style draws something for it: the control looks different with the focus.
        EXPECT_NE(w->grab().toImage(), without);
        screenshotOf(w, (std::string("focus_") + k.control + ".png").c_str());
    };
    for (const Case& k : {Case{"Form19", "cmd1", "opt2"}, Case{"Form19", "opt2", "cmd1"}, Case{"Form19", "File1", "cmd1"}})
        check(k);
    click("Form19", "opt1");
    newProjectOn("フォーカス", "opt_b1");
    check({"Form3", "chk1", "txt_S"});
    check({"Form3", "cmd1", "txt_S"});
    screenshot("focus_on_a_button.png");
}

// Qt's own dialogs speak the windows' language: the buttons of every message box and the print dialog.
TEST_F(GuiTest, QtsOwnDialogsAreInJapanese) {
    QStringList buttons;
    QString printTitle;
    auto* timer = new QTimer(&answerers());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            box->button(QMessageBox::No)->click();
        } else if (auto* dlg = qobject_cast<QDialog*>(w); dlg && dlg->objectName() != "Form26Window") {
            printTitle = dlg->windowTitle();
            dlg->reject();
        }
    });
    timer->start();
    EXPECT_EQ(program_->frontEnd().MsgBox("終了しますか？", 3 + 32, "確認"), kNo);
    buttons.sort();
    EXPECT_EQ(buttons.join("|").toStdString(), "いいえ(&N)|はい(&Y)|キャンセル");
    std::string error;
    EXPECT_EQ(program_->frontEnd().ShowPrintDialog(error), PrintDialogResult::Cancelled);
    EXPECT_EQ(printTitle.toStdString(), "印刷");
    timer->stop();
}

// The preview's page scrolls by the wheel over it and by the keys, through its scroll bars, so the
// window's own bars and the page stay in step.
TEST_F(GuiTest, ThePreviewScrollsByTheWheelOverThePageAndByTheKeys) {
    app().event([&] {
        Surface& page = OpenPreviewPage(app());
        page.PrintLines(5);
        page.Print("              １.接地圧の検討");
    });
    program_->frontEnd().afterAction();
    settle();
    auto* page = widget<PictureWidget>("Form24", "Picture2");
    ASSERT_NE(page, nullptr);
    Control* vscroll = app().formByName("Form24").find("VScroll1");
    Control* hscroll = app().formByName("Form24").find("HScroll1");
    auto value = [](Control* bar) { return std::stoi(bar->property("Value")); };
    auto wheel = [&](QPoint delta) {
        QPointF at = QPointF(page->rect().center());
        QWheelEvent e(at, page->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &e);
        settle();
    };
    wheel(QPoint(0, -120));
    EXPECT_GT(value(vscroll), 0);
    EXPECT_EQ(page->y(), -program_->frontEnd().px(value(vscroll)));
    wheel(QPoint(0, 120));
    EXPECT_EQ(value(vscroll), 0);
    wheel(QPoint(-120, 0));
    EXPECT_GT(value(hscroll), 0);
    EXPECT_EQ(page->x(), -program_->frontEnd().px(value(hscroll)));
    wheel(QPoint(120, 0));
    EXPECT_EQ(value(hscroll), 0);

    // The keys go to the preview, which holds no control that takes them.
    QWidget* keys = QApplication::focusWidget();
    ASSERT_EQ(keys, form("Form24"));
    const int large = std::stoi(vscroll->property("LargeChange")), small = std::stoi(vscroll->property("SmallChange"));
    QTest::keyClick(keys, Qt::Key_PageDown);
    settle();
    EXPECT_EQ(value(vscroll), large);
    EXPECT_EQ(page->y(), -program_->frontEnd().px(large));
    QTest::keyClick(keys, Qt::Key_Down);
    settle();
    EXPECT_EQ(value(vscroll), large + small);
    QTest::keyClick(keys, Qt::Key_Up);
    QTest::keyClick(keys, Qt::Key_PageUp);
    settle();
    EXPECT_EQ(value(vscroll), 0);
    QTest::keyClick(keys, Qt::Key_PageUp);  // at the top already
    settle();
    EXPECT_EQ(value(vscroll), 0);
    QTest::keyClick(keys, Qt::Key_Right);
    settle();
    EXPECT_EQ(value(hscroll), std::stoi(hscroll->property("SmallChange")));
    EXPECT_LT(page->x(), 0);
    QTest::keyClick(keys, Qt::Key_Left);
    settle();
    EXPECT_EQ(value(hscroll), 0);
}

namespace {

// Where a label's caption is inked, in the coordinates of the window's client area.
QRectF InkOf(const LabelWidget* label) {
    const QFont f = label->shownFont();
    const QFontMetricsF fm(f, label);
    const double em = f.pointSizeF() * label->logicalDpiY() / 72.0;
    const QRectF area = label->contentsRect();
    QRectF ink;
    double y = area.top();
    for (const QString& line : label->lines()) {
        const double w = fm.horizontalAdvance(line);
        double x = area.left();
        if (label->alignment() & Qt::AlignRight)
            x = area.right() + 1 - w;
        else if (label->alignment() & Qt::AlignHCenter)
            x = area.left() + (area.width() - w) / 2;
        if (!line.isEmpty()) ink |= fm.tightBoundingRect(line).translated(x, y + fm.ascent());
        y += em;
    }
    return ink.translated(label->pos());
}

// A line drawn on a window, in the coordinates of its client area.
QLineF SegmentOf(const ShapeWidget* s) { return QLineF(s->from + QPointF(s->pos()), s->to + QPointF(s->pos())); }

// Whether a drawn line of one pixel touches the ink: the pixels it covers overlap it or meet it. A
// caption may stand on a rule: the fringe of its foot may reach the rule under it.
bool Crosses(const QLineF& line, const QRectF& ink) {
    const QRectF body = ink.adjusted(-0.5, -0.5, 0.5, -1);
    const int steps = std::max(1, static_cast<int>(line.length() * 4));
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = line.pointAt(static_cast<double>(i) / steps);
        if (QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1).intersects(body)) return true;
    }
    return false;
}

// Marks that close a phrase, which no line may begin with.
bool BeginsWithAClosingMark(const QString& line) {
    return !line.isEmpty() && QStringLiteral("、。，．・：；？！）］｝」』】〕〉》ー々,.)]}").contains(line.front());
}

}  // namespace

// The figures of the horizontal-load dialog: every caption stands clear of the lines of its drawing
// and within the rule it names; and no caption of the windows begins a line with a closing mark.
TEST_F(GuiTest, CaptionsStandClearOfTheirDrawingsAndNoLineBeginsWithAClosingMark) {
    UnexpectedMessages messages;
    newProjectOn("図", "opt_b1");
    buildingWeightSlabToTheDialog("1", "S1");
    QWidget* dialog = form("Form20");
    ASSERT_NE(dialog, nullptr);
    std::vector<QLineF> lines;
    for (auto* s : dialog->findChildren<ShapeWidget*>())
        if (s->isLine && s->isVisible()) lines.push_back(SegmentOf(s));
    ASSERT_EQ(lines.size(), 24u);
    QStringList crossing;
    for (auto* label : dialog->findChildren<LabelWidget*>()) {
        if (!label->isVisible()) continue;
        const QRectF ink = InkOf(label);
        for (const QLineF& l : lines)
            if (Crosses(l, ink)) crossing << label->objectName() + " " + label->text();
    }
    EXPECT_TRUE(crossing.isEmpty()) << crossing.join("\n").toStdString();
    // The levels of the section stand on their rules, which end where the section does.
    const double ruleEnd = program_->frontEnd().px(8700);
    for (const char* level : {"Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"}) {
        auto* label = widget<LabelWidget>("Form20", level);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(InkOf(label).right(), ruleEnd) << level << " " << label->text().toStdString();
    }
    screenshotOf(dialog, "horizontal_load_figures.png");

    QStringList broken;
    auto noLineBeginsWithAMark = [&broken](QWidget* window) {
        for (auto* label : window->findChildren<LabelWidget*>()) {
            const QStringList l = label->lines();
            // A line that the caption's own line break begins (a "・" heading) is no break of ours.
            bool marked = false;
            qsizetype at = 0;
            for (const QString& line : l) {
                const qsizetype pos = label->text().indexOf(line, at);
                if (pos > 0 && label->text().at(pos - 1) != QChar('\n') && BeginsWithAClosingMark(line)) marked = true;
                if (pos >= 0) at = pos + line.size();
            }
            if (marked || !label->captionFits()) broken << label->objectName() + ": " + l.join("|");
        }
    };
    for (const char* name : {"Form20", "Form3", "Form2"}) noLineBeginsWithAMark(form(name));
    whileModal(app(), "Form26", [&] { app().event([&] { app().formByName("Form26").Show(1); }); }, [&] {
        QWidget* selection = form("Form26");
        if (!selection) return;
        noLineBeginsWithAMark(selection);
        screenshotOf(selection->window(), "print_selection_note.png");
        QTest::mouseClick(selection->findChild<QPushButton*>("cmd2"), Qt::LeftButton);
    });
    EXPECT_TRUE(broken.isEmpty()) << broken.join("\n").toStdString();
    EXPECT_TRUE(messages.seen.isEmpty()) << messages.seen.join("\n").toStdString();
}

// A sheet printed into a PDF through the print dialog carries the project's title as its title.
TEST_F(GuiTest, APrintedPdfIsTitledAfterTheProject) {
    newProjectOn("計算書の表題", "opt_b1");
    const QString file = printToPdf("titled.pdf");
    bool dialog = false, printed = false;
    acceptPrintDialogWhenShown(dialog);
    app().event([&] { printed = PrintJob(app(), [](Surface& s) { s.Print("              １.接地圧の検討"); }); });
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(printed);
    ASSERT_TRUE(QFile::exists(file));
    QProcess info;
    info.start("pdfinfo", {file});
    ASSERT_TRUE(info.waitForFinished(20000));
    QString title;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Title:")) title = line.mid(6).trimmed();
    EXPECT_EQ(title.toStdString(), "計算書の表題");
}

// A PDF chosen in the print dialog for one project is never proposed for another: the dialog proposes a
// file of the open project's name, in the folder the user chose.
TEST_F(GuiTest, ThePrintDialogProposesAPdfNamedAfterTheOpenProject) {
    newProjectOn("甲", "opt_b1");
    printToPdf("甲.pdf");
    bool dialog = false;
    acceptPrintDialogWhenShown(dialog);
    std::string error;
    ASSERT_EQ(program_->frontEnd().ShowPrintDialog(error), PrintDialogResult::Ok);
    ASSERT_TRUE(dialog);

    app().event([&] { app().formByName("MDIForm1").call("Men_FNew_Click"); });
    settle();
    newProjectOn("乙", "opt_b1");
    QString proposed;
    bool found = false;
    auto* reader = new QTimer(&answerers());
    reader->setInterval(20);
    QObject::connect(reader, &QTimer::timeout, [reader, &proposed, &found] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || qobject_cast<QMessageBox*>(dlg) || dlg->objectName() == "Form26Window") return;
        reader->stop();
        reader->deleteLater();
        if (auto* name = dlg->findChild<QLineEdit*>("filename")) {
            found = true;
            proposed = name->text();
        }
        dlg->reject();
    });
    reader->start();
    EXPECT_EQ(program_->frontEnd().ShowPrintDialog(error), PrintDialogResult::Cancelled);
    ASSERT_TRUE(found);
    EXPECT_EQ(proposed.toStdString(), dir_.filePath("乙.pdf").toStdString());
    EXPECT_EQ(program_->frontEnd().printer().outputFileName().toStdString(), dir_.filePath("乙.pdf").toStdString());
}
