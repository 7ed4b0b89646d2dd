/*
 * Gives the test run its single QApplication, and lets a test end the running program, start
 * another on the same temporary folder and reopen a saved project by its title.
 */
#include "gui_support.h"

namespace mv_gui {

// One QApplication for the whole run, gone before the program's static objects are (Qt's own input
// devices must not outlive it).
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv, so they must outlive this call.
        static int argc = 1;
        static char name[] = "morvane_gui_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};
[[maybe_unused]] ::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

QStringList GuiTest::restartAndOpen(const QString& title) {
    SeenMessage ending;
    // Armed before close(), which may not return until the question is answered.
    answerNextMessage(ending, QMessageBox::Yes);
    main()->close();
    settle();
    EXPECT_TRUE(ending.seen);
    EXPECT_TRUE(app().ended());
    // A timer still waiting here would hold a reference to the local `ending`.
    dropUnusedAnswers();
    program_.reset();
    settle();
    program_ = std::make_unique<QtProgram>(pathOf(dir_.path()), pathOf(dir_.filePath("morvane")));
    program_->start();
    settle();
    UnexpectedMessages messages;
    click("Form19", "opt2");
    auto* list = widget<QListWidget>("Form19", "File1");
    QListWidgetItem* item = list->findItems(title, Qt::MatchExactly).value(0);
    // Non-empty, so a caller expecting no messages fails.
    if (!item) return {"<not listed>"};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    settle();
    click("Form19", "cmd1");
    return messages.seen;
}

}  // namespace mv_gui
