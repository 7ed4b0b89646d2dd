// The program with its Qt front end.
#pragma once

#include <filesystem>
#include <memory>

class QMainWindow;

namespace mv {

class App;
class QtFrontEnd;

// Starts the program with the Qt front end; returns the exit code.
int RunQtProgram(int argc, char** argv);

// One run of the program shown through Qt, on a program folder (the executable's folder in the real
// program; a temporary folder in tests). Needs a QApplication.
class QtProgram {
public:
    QtProgram(const std::filesystem::path& programFolder, const std::filesystem::path& programFile);
    ~QtProgram();
    QtProgram(const QtProgram&) = delete;
    QtProgram& operator=(const QtProgram&) = delete;

    // The start of the program: the main window with the project screen.
    void start();
    App& app() { return *app_; }
    QtFrontEnd& frontEnd() { return *front_; }
    QMainWindow* mainWindow();

private:
    std::unique_ptr<QtFrontEnd> front_;
    std::unique_ptr<App> app_;
};

}  // namespace mv
