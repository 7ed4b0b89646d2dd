/*
 * Ties the lifetimes of the application, the front end and the program together: builds them, runs
 * the start as an event, then hands control to Qt's loop until the program ends.
 */
#include "qt/qt_front.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <iostream>
#include <string>

#include "qt/front_end.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

namespace {
// Going through u8string makes the path read the bytes as UTF-8 rather than in the platform's
// narrow encoding.
std::filesystem::path pathOf(const QString& s) {
    std::string utf8 = s.toStdString();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
}  // namespace

QtProgram::QtProgram(const std::filesystem::path& folder, const std::filesystem::path& file)
    : front_(std::make_unique<QtFrontEnd>()), app_(std::make_unique<App>(*front_, folder, file)) {
    front_->attach(*app_);
}

QtProgram::~QtProgram() {
    // The widgets go first: none of them may outlive the controls they show.
    front_->detach();
    // The app was built on *front_, so it goes before the front end.
    app_.reset();
    front_.reset();
}

void QtProgram::start() {
    app_->event([this] { app_->start(); });
    if (!app_->ended()) front_->afterAction();
}

QMainWindow* QtProgram::mainWindow() { return front_->mainWindow(); }

int RunQtProgram(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Morvane");
    try {
        QtProgram program(pathOf(QCoreApplication::applicationDirPath()), pathOf(QCoreApplication::applicationFilePath()));
        program.start();
        // Ended during the start, the program found no event loop to leave; exec would begin one
        // that nobody had told to stop.
        if (program.app().ended()) return 0;
        return qapp.exec();
    } catch (const std::exception& e) {
        // The program is already destroyed here, but qapp, declared outside the try, still lives
        // for the message box.
        std::cerr << "morvane: " << e.what() << std::endl;
        QMessageBox::critical(nullptr, "Morvane", QString::fromStdString(e.what()));
        return 1;
    }
}

}  // namespace mv
