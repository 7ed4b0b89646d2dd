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
