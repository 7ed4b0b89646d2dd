// Benchmark driver (not a test): times one run of one thing and prints "ms=… rss_kb=…".
//   morvane_bench start DIR          the program's start up to the project screen (Qt, offscreen platform)
//   morvane_bench pdf DIR FILE.pdf   print-all of the project "ベンチ" (contact pressure and slabs) into a PDF
//   morvane_bench record DIR         the same print-all on the recording surface
#include <sys/resource.h>

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QPrinter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/surface.h"
#include "qt/qt_front.h"
#include "qt/sheet_paint.h"
#include "shared/app.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

long peakRssKb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

mv::Control& ctl(mv::App& app, const char* form, const char* name) {
    mv::Control* c = app.formByName(form).find(name);
    if (!c) throw std::runtime_error(std::string("no control ") + form + "." + name);
    return *c;
}

void click(mv::App& app, const char* form, const char* name) {
    if (!app.userClick(ctl(app, form, name))) throw std::runtime_error(std::string("cannot click ") + form + "." + name);
}

// Opens the project and runs 印刷 with both mat checks ticked; returns the milliseconds of the run itself.
double printAll(mv::App& app, mv::HeadlessPlatform& platform) {
    double ms = 0;
    platform.onMessage = [](const std::string& text, int, const std::string&) -> int { throw std::runtime_error("message: " + text); };
    platform.onPrintDialog = [](std::string&) { return mv::PrintDialogResult::Ok; };
    platform.onModal = [&](mv::Form& f) {
        if (f.name() != "Form26") throw std::runtime_error("unexpected window " + f.name());
        static_cast<mv::CheckBox&>(ctl(app, "Form26", "chk_b1")).setValue(1);
        static_cast<mv::CheckBox&>(ctl(app, "Form26", "chk_b2")).setValue(1);
        auto t0 = Clock::now();
        click(app, "Form26", "cmd1");
        ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    app.start();
    click(app, "Form19", "opt2");
    auto& list = static_cast<mv::ListBox&>(ctl(app, "Form19", "File1"));
    int index = -1;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.items()[i] == "ベンチ") index = i;
    if (index < 0 || !app.userPick(list, index)) throw std::runtime_error("the project ベンチ is not listed");
    click(app, "Form19", "cmd1");
    click(app, "Form2", "opt_b1");
    click(app, "Form3", "cmd_P");
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: morvane_bench start|pdf|record DIR [FILE.pdf]\n");
        return 2;
    }
    std::string mode = argv[1];
    fs::path dir = argv[2];
    QApplication qapp(argc, argv);
    try {
        if (mode == "start") {
            auto t0 = Clock::now();
            mv::QtProgram program(dir, dir / "morvane");
            program.start();
            QApplication::processEvents();
            mv::Form* f = program.app().loaded("Form19");
            if (!f || !f->Visible()) throw std::runtime_error("the project screen is not shown");
            // Rendered, not only shown: paint the main window once.
            if (program.mainWindow()->grab().isNull()) throw std::runtime_error("the main window did not paint");
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            std::printf("ms=%.2f rss_kb=%ld\n", ms, peakRssKb());
            return 0;
        }
        mv::HeadlessPlatform platform;
        std::unique_ptr<QPrinter> printer;
        std::shared_ptr<mv::RecordingSurface> recorded;
        if (mode == "pdf") {
            if (argc < 4) throw std::runtime_error("pdf needs an output file");
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString::fromLocal8Bit(argv[3]));
            platform.metrics = mv::MetricsOf(*printer);
            platform.makeJob = [&]() -> std::unique_ptr<mv::Surface> { return std::make_unique<mv::QtPrinterSurface>(*printer); };
        } else if (mode != "record") {
            throw std::runtime_error("unknown mode " + mode);
        }
        mv::App app(platform, dir, dir / "morvane");
        double ms = printAll(app, platform);
        std::printf("ms=%.2f rss_kb=%ld\n", ms, peakRssKb());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        return 1;
    }
}
