// Benchmark driver (not a test): times one run of one thing and prints "ms=… rss_kb=…".
//   morvane_bench start DIR          the program's start up to the project screen (Qt, offscreen platform)
//   morvane_bench pdf DIR FILE.pdf [PART]   a print-all of the project "ベンチ" into a PDF: PART mat (the
//                                    default: 印刷 of the print selection with every mat check that has
//                                    saved elements ticked), n1 or n2 (the strip checks' own 印刷), d1 (the
//                                    isolated footing's 印刷)
//   morvane_bench record DIR [PART]  the same print-all on the recording surface
//   morvane_bench beams DIR          six beams typed into the beam windows, each recalculated through the
//                                    three windows' commands; ms= the sum of those commands for all six,
//                                    and the slowest single command, and the six stored beams recalculated
#include <sys/resource.h>

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QPrinter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks/beam_calc/beam_stored.h"
#include "platform/controls.h"
#include "platform/numbers.h"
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

// A print job that counts its pages.
template <class S>
class Counted : public S {
public:
    template <class... A>
    explicit Counted(int& pages, A&&... a) : S(std::forward<A>(a)...), pages_(pages) { pages_ = 1; }
    void NewPage() override {
        ++pages_;
        S::NewPage();
    }

private:
    int& pages_;
};

// Opens the project and runs the 印刷 of one part; returns the milliseconds of the run itself.
double printAll(mv::App& app, mv::HeadlessPlatform& platform, const std::string& part) {
    double ms = 0;
    platform.onMessage = [](const std::string& text, int, const std::string&) -> int { throw std::runtime_error("message: " + text); };
    platform.onPrintDialog = [](std::string&) { return mv::PrintDialogResult::Ok; };
    platform.onModal = [&](mv::Form& f) {
        if (f.name() != "Form26") throw std::runtime_error("unexpected window " + f.name());
        // Every check with saved elements.
        for (const char* box : {"chk_b1", "chk_b2", "chk_b3"}) {
            auto& c = static_cast<mv::CheckBox&>(ctl(app, "Form26", box));
            if (c.Enabled()) c.setValue(1);
        }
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
    if (part == "mat") {
        click(app, "Form2", "opt_b1");
        click(app, "Form3", "cmd_P");
        return ms;
    }
    // The strip and isolated groups of the column stay hidden: their windows are reached by the handlers.
    const struct {
        const char *part, *handler, *form;
    } own[] = {{"n1", "opt_n1_Click", "Form10"}, {"n2", "opt_n2_Click", "Form11"}, {"d1", "opt_d1_Click", "Form16"}};
    for (const auto& o : own) {
        if (part != o.part) continue;
        app.event([&] { app.formByName("Form2").call(o.handler); });
        auto t0 = Clock::now();
        click(app, o.form, "cmd_P");
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    throw std::runtime_error("unknown part " + part);
}

struct BeamTimes {
    double total = 0;       // every timed command of the six beams
    double slowest = 0;     // the slowest single command
    double stored = 0;      // the six stored beams recalculated for their sheet
};

// Six beams through the three windows. Typing and choosing are the user's; what is timed are the
// commands that compute: Ｃ,Ｍ,Ｑの計算 ＞ (with the member-force window's activation), 短期の計算,
// 配筋の計算 ＞, 計算, 判定, 判定, 計算 and the way back.
BeamTimes beams(mv::App& app, mv::HeadlessPlatform& platform) {
    platform.onMessage = [](const std::string& text, int, const std::string&) -> int { throw std::runtime_error("message: " + text); };
    BeamTimes t;
    auto timed = [&](const char* form, const char* name) {
        auto t0 = Clock::now();
        click(app, form, name);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        t.total += ms;
        t.slowest = std::max(t.slowest, ms);
    };
    auto type = [&](const char* form, const char* name, const std::string& text) {
        if (!app.userType(ctl(app, form, name), text)) throw std::runtime_error(std::string("cannot type into ") + name);
    };
    auto choose = [&](const char* form, const char* name, int index) {
        if (!app.userChoose(static_cast<mv::ComboBox&>(ctl(app, form, name)), index))
            throw std::runtime_error(std::string("cannot choose in ") + name);
    };
    app.start();
    type("Form19", "txt_Kenmei", "ベンチ梁");
    click(app, "Form19", "cmd1");
    click(app, "Form2", "opt_b3");
    struct Beam {
        int support, state;
        const char *L, *a1, *a2, *W1, *W2;
        int horizontal;  // 0 none, 1 typed, 2 unit loads
        bool uniform;
    };
    const Beam six[6] = {{0, 0, "6", "", "", "10", "8", 0, false}, {1, 1, "7.2", "", "1.2", "12", "9", 1, false},
                         {2, 2, "6.4", "1.5", "1.8", "11", "10", 2, false}, {3, 3, "5", "", "", "14", "", 1, false},
                         {3, 4, "8", "1.6", "", "9.5", "", 2, true}, {1, 2, "9", "2", "2.5", "13", "12", 2, false}};
    std::vector<mv::beam::BeamRecord> stored;
    for (int k = 0; k < 6; ++k) {
        const Beam& b = six[k];
        type("Form5", "txt_N1", "G" + std::to_string(k + 1));
        click(app, "Form5", b.horizontal == 0 ? "opt_l" : "opt_ls");
        choose("Form5", "cbo_Siji1", b.support);
        type("Form5", "txt_L1", b.L);
        type("Form5", "txt_D1", "70");
        type("Form5", "txt_B1", "35");
        choose("Form5", "cbo_J1", b.state);
        if (*b.a1) type("Form5", "txt_A11", b.a1);
        if (*b.a2) type("Form5", "txt_a21", b.a2);
        type("Form5", "txt_W11", b.W1);
        if (*b.W2) type("Form5", "txt_W21", b.W2);
        if (b.uniform) {
            click(app, "Form5", "chk1");
            type("Form5", "txt_L2", "6");
        }
        if (b.horizontal == 1) click(app, "Form5", "opt_s1");
        if (b.horizontal == 2) {
            click(app, "Form5", "opt_s2");
            type("Form5", "txt_wh11", "3");
            if (b.state <= 2) type("Form5", "txt_wh21", "2.5");
        }
        timed("Form5", "cmd1");
        if (b.horizontal == 1) {
            for (const char* box : {"txt_hMA1", "txt_hMB1", "txt_hM01", "txt_hQA1", "txt_hQB1"}) type("Form6", box, "12.5");
            timed("Form6", "cmd1");
        }
        timed("Form6", "cmd2");
        type("Form7", "txt_Fc", "24");
        choose("Form7", "cbo11", 5);
        choose("Form7", "cbo12", 6);
        choose("Form7", "cbo13", 5);
        type("Form7", "txt_T1", "70");
        timed("Form7", "cmd_K1");
        for (const char* box : {"txt_r11", "txt_r12", "txt_r13"}) type("Form7", box, "20");
        timed("Form7", "cmd_Qfaj1");
        timed("Form7", "cmd_fsBj1");
        choose("Form7", "cbo_St1", 1);
        timed("Form7", "cmd_St1");
        for (const char* result : {"lbl_r12", "lbl_Qfaj11", "lbl_fsBj13", "lbl_Sr1"})
            if (ctl(app, "Form7", result).Caption().empty()) throw std::runtime_error(std::string("no result in ") + result);
        type("Form7", "txt_Sr1", "100");
        timed("Form7", "cmd1");

        // The same beam as the beam list stores it, for the sheet's recalculation.
        mv::beam::BeamRecord r;
        r.mark = "G" + std::to_string(k + 1);
        r.support = b.support;
        r.loadState = b.state;
        r.B = 35;
        r.D = 70;
        r.L = mv::Val(b.L);
        r.a1 = *b.a1 ? mv::Val(b.a1) : r.L / 2;
        r.a2 = *b.a2 ? mv::Val(b.a2) : r.L / 2;
        r.W1 = mv::Val(b.W1);
        r.W2 = mv::Val(b.W2);
        r.shortTermOn = b.horizontal != 0;
        r.uniformMode = b.uniform ? 1 : 0;
        r.Lp = 6;
        r.horizMA = r.horizMB = r.horizM0 = r.horizQA = r.horizQB = 12.5;
        r.cover = 70;
        r.barLeft = 5;
        r.barMid = 6;
        r.barRight = 5;
        r.countLeft = r.countMid = r.countRight = 20;
        r.barAreaLeft = r.barAreaRight = 5.07;
        r.barAreaMid = 6.42;
        r.barPerimeterLeft = r.barPerimeterRight = 8;
        r.steelAllowLong = 19.5;
        r.steelAllowShort = 29.5;
        r.Fc = 24;
        r.grade = 0;
        r.stirrupSpacing = 100;
        stored.push_back(r);
    }
    auto t0 = Clock::now();
    int computed = 0;
    for (const auto& r : stored) computed += mv::beam::RecalculateStoredBeam(r).ok() ? 1 : 0;
    t.stored = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (computed != 6) throw std::runtime_error("a stored beam could not be recalculated");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: morvane_bench start|pdf|record|beams DIR [FILE.pdf] [PART]\n");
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
        if (mode == "beams") {
            mv::App app(platform, dir, dir / "morvane");
            const BeamTimes t = beams(app, platform);
            std::printf("ms=%.3f slowest_ms=%.3f stored_ms=%.3f rss_kb=%ld\n", t.total, t.slowest, t.stored, peakRssKb());
            return 0;
        }
        std::unique_ptr<QPrinter> printer;
        int pages = 0;
        std::shared_ptr<mv::RecordingSurface> recorded;
        if (mode == "pdf") {
            if (argc < 4) throw std::runtime_error("pdf needs an output file");
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString::fromLocal8Bit(argv[3]));
            platform.metrics = mv::MetricsOf(*printer);
            platform.makeJob = [&]() -> std::unique_ptr<mv::Surface> { return std::make_unique<Counted<mv::QtPrinterSurface>>(pages, *printer); };
        } else if (mode == "record") {
            platform.makeJob = [&]() -> std::unique_ptr<mv::Surface> { return std::make_unique<Counted<mv::RecordingSurface>>(pages); };
        } else {
            throw std::runtime_error("unknown mode " + mode);
        }
        mv::App app(platform, dir, dir / "morvane");
        const std::string part = mode == "pdf" ? (argc > 4 ? argv[4] : "mat") : (argc > 3 ? argv[3] : "mat");
        double ms = printAll(app, platform, part);
        if (pages == 0) throw std::runtime_error("nothing was printed");
        std::printf("ms=%.2f pages=%d rss_kb=%ld\n", ms, pages, peakRssKb());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        return 1;
    }
}
