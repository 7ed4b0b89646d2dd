/*
 * Tests drawing a calculation sheet on a printer job or on the preview window, with a headless
 * platform in place of a real printer and user. The fixture's hooks answer message boxes and the
 * print dialog and hand out logged jobs, whose log survives the job itself. One group of tests
 * follows a job from the dialog through drawing to its end or abort, including the print-all
 * dialog. The others check line positions, page breaks, scroll ranges and the reuse of the
 * preview. Tests set the hooks' answers before they start a job, because the hooks read them when
 * called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "output/Form24.h"
#include "output/Form26.h"
#include "shell/Form2.h"
#include "output/sheet.h"
#include "platform/surface.h"
#include "shared/app.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// What happened to the print jobs the platform handed out.
struct JobLog {
    int started = 0, endDocs = 0, aborts = 0;
    // Set by the test before the job runs, to make EndDoc fail; the other fields are results the
    // job writes.
    bool failEnd = false;
    std::vector<std::string> sent;  // the printed lines of the last job that went out
    int sentPages = 0;
    std::vector<std::vector<DrawOp>> sentOps;  // its texts, page by page
    double fontSize = 0;
    std::string fontName;
};

// A recording page that reports its end to the fixture's log. What was drawn is copied out in
// EndDoc, so tests can read it after the job is gone.
class LoggedJob : public RecordingSurface {
public:
    LoggedJob(PageMetrics m, JobLog& log) : RecordingSurface(m), log_(log) {}
    bool EndDoc(std::string& error) override {
        // Counted before the failure branch, so a job that could not be sent still shows one
        // EndDoc call, and its abort is counted separately.
        ++log_.endDocs;
        if (log_.failEnd) {
            error = "用紙がありません。";
            return false;
        }
        log_.sent = textLines();
        log_.sentPages = static_cast<int>(pages.size());
        log_.sentOps.clear();
        for (const auto& page : pages) {
            // A page without text still gets an entry, so the index in sentOps stays equal to the
            // page number.
            log_.sentOps.emplace_back();
            for (const DrawOp& op : page)
                if (op.kind == DrawOp::Text) log_.sentOps.back().push_back(op);
        }
        log_.fontSize = FontSize;
        log_.fontName = FontName;
        return true;
    }
    void Abort() override { ++log_.aborts; }

private:
    // A reference to the fixture's log, which must outlive the job. Tests reset the log by
    // assigning to it, which keeps this reference valid.
    JobLog& log_;
};

// Gives each test a fresh App on its own temporary folder, with the platform's hooks feeding the
// counters and answers below.
class Sheet : public ::testing::Test {
protected:
    void SetUp() override {
        // Random digits keep test processes running side by side out of each other's folder.
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("mv_sheet_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "DataFile");
        // Each message shown in these tests passes through here, so its style and title are
        // checked even where a test looks just at the text.
        platform_.onMessage = [this](const std::string& text, int style, const std::string& title) {
            messages_.push_back(text);
            EXPECT_EQ(style, 256);
            EXPECT_EQ(title, "エラーメッセージ");
            return kOk;
        };
        platform_.onPrintDialog = [this](std::string& error) {
            ++dialogs_;
            if (dialog_ == PrintDialogResult::Failed) error = "プリンタがありません。";
            return dialog_;
        };
        // A null job stands for a printer that won't start, and it is not counted as started. The
        // metrics are read at the time of the call, so a test may change them beforehand.
        platform_.makeJob = [this]() -> std::unique_ptr<Surface> {
            if (jobWontStart_) return nullptr;
            ++log_.started;
            return std::make_unique<LoggedJob>(platform_.metrics, log_);
        };
        app_ = std::make_unique<App>(platform_, dir_, dir_ / "morvane");
    }
    void TearDown() override {
        // The App is destroyed before the folder it was opened on is removed.
        app_.reset();
        fs::remove_all(dir_);
    }

    // The test's own small sheet: a heading, a failing verdict and a rule.
    void drawing(Surface& s, const std::string& heading) {
        SheetTopMargin(s);
        SheetSectionLine(s, heading);
        // The five pieces come out as one printed line, and the line also sounds a beep, which
        // some tests count.
        PrintNgLine(*app_, s, {"  σ=", "120.00", "kN/m2 ＞ fe=", "100.00", "kN/m2 ∴NG"});
        s.Line(0, 3000, 5000, 3000);
    }

    // The preview window must be open, since the result of the lookup is dereferenced without a
    // check.
    Form24& preview() { return static_cast<Form24&>(*app_->loaded("Form24")); }

    fs::path dir_;
    HeadlessPlatform platform_;
    std::unique_ptr<App> app_;
    std::vector<std::string> messages_;
    // What the next print dialog answers; Failed also supplies an error text.
    PrintDialogResult dialog_ = PrintDialogResult::Ok;
    int dialogs_ = 0;
    bool jobWontStart_ = false;
    JobLog log_;
};

// Each way a print can end, with the message the user gets and the calls the job receives.
// Cancelling is silent, while a failure shows the general sentence, followed by the cause on a
// second line when there is one.
TEST_F(Sheet, PrintJobOutcomes) {
    struct Case {
        const char* name;
        PrintDialogResult dialog;
        bool wontStart, failEnd, throws;
        bool sent;
        std::optional<std::string> message;
        int started, endDocs, aborts;
    };
    const Case cases[] = {
        {"cancelled", PrintDialogResult::Cancelled, false, false, false, false, std::nullopt, 0, 0, 0},
        {"dialog failed", PrintDialogResult::Failed, false, false, false, false, "印刷できませんでした。\nプリンタがありません。", 0, 0, 0},
        {"job will not start", PrintDialogResult::Ok, true, false, false, false, "印刷できませんでした。", 0, 0, 0},
        {"sent", PrintDialogResult::Ok, false, false, false, true, std::nullopt, 1, 1, 0},
        {"sending failed", PrintDialogResult::Ok, false, true, false, false, "印刷できませんでした。\n用紙がありません。", 1, 1, 1},
        {"drawing failed", PrintDialogResult::Ok, false, false, true, false, "印刷できませんでした。\n計算できません", 1, 0, 1},
    };
    // The cases run on the same App, so each one also shows that the outcome before it left
    // nothing behind that blocks printing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        log_ = JobLog{};
        // Must follow the reset above, which would otherwise clear it.
        log_.failEnd = c.failEnd;
        dialog_ = c.dialog;
        jobWontStart_ = c.wontStart;
        int draws = 0;
        bool sent = PrintJob(*app_, [&](Surface& p) {
            ++draws;
            // While the drawing runs, both the shared target and the App's printer refer to this
            // job; both are null again after the call.
            EXPECT_EQ(app_->state.TargetObject.surface, &p);
            EXPECT_EQ(app_->printer(), &p);
            drawing(p, "              １.接地圧の検討");
            // Thrown after the page has content, so the case proves that a half-drawn sheet is
            // aborted and EndDoc is not called.
            if (c.throws) throw std::runtime_error("計算できません");
        });
        EXPECT_EQ(sent, c.sent);
        // The drawing runs once if a job exists and not at all if the dialog or the start fails.
        EXPECT_EQ(draws, c.dialog == PrintDialogResult::Ok && !c.wontStart ? 1 : 0);
        if (c.message) {
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_EQ(messages_[0], *c.message);
        } else {
            EXPECT_TRUE(messages_.empty());
        }
        EXPECT_EQ(log_.started, c.started);
        EXPECT_EQ(log_.endDocs, c.endDocs);
        EXPECT_EQ(log_.aborts, c.aborts);
        // The job is finished either way, and nothing points at it any more.
        EXPECT_EQ(app_->printer(), nullptr);
        EXPECT_EQ(app_->state.TargetObject.surface, nullptr);
    }
}

TEST_F(Sheet, SentJobCarriesTheDrawingInTheSheetFont) {
    ASSERT_TRUE(PrintJob(*app_, [&](Surface& p) { drawing(p, "              ２.配筋の検討"); }));
    EXPECT_EQ(log_.fontSize, 11);
    EXPECT_EQ(log_.fontName, "ＭＳ 明朝");
    EXPECT_EQ(log_.sentPages, 1);
    // The ruled line is missing here because textLines holds text alone.
    EXPECT_EQ(log_.sent, (std::vector<std::string>{"              ２.配筋の検討", "  σ=120.00kN/m2 ＞ fe=100.00kN/m2 ∴NG"}));
    EXPECT_EQ(platform_.beeps, 1);
}

TEST_F(Sheet, StepByStepJobAndLeftoverJob) {
    // The pieces as a check's own print-all uses them.
    ASSERT_TRUE(PrintDialogStep(*app_));
    ASSERT_NE(app_->printer(), nullptr);
    SheetFont(*app_);
    app_->state.TargetObject = TargetRef{};  // a recalculation pointed it at a design window
    // Points the shared target back at the open job, which the assignment above had cleared.
    Surface& p = PrinterTarget(*app_);
    EXPECT_EQ(app_->state.TargetObject.surface, &p);
    drawing(p, "x");

    // A job that was never ended is dropped, not sent, when the next one begins.
    ASSERT_TRUE(PrintDialogStep(*app_));
    EXPECT_EQ(log_.aborts, 1);
    EXPECT_EQ(log_.endDocs, 0);
    AbortPrintJob(*app_);
    // The second abort belongs to the second job; the first was counted when that job replaced the
    // unfinished one.
    EXPECT_EQ(log_.aborts, 2);
    EXPECT_EQ(app_->printer(), nullptr);
    EXPECT_FALSE(EndPrintJob(*app_));  // nothing to end
    EXPECT_EQ(log_.endDocs, 0);
    // Without an open job there is nothing to draw on, and the call throws rather than return an
    // unusable surface.
    EXPECT_THROW(PrinterTarget(*app_), std::logic_error);
}

// 印刷実行: the ticked checks' parts in the order contact pressure, slabs, beams, each on a page of its
// own that starts with its top margin, all in one job that is ended once.
TEST_F(Sheet, PrintAllRunsTheTickedPartsInOrderOnePageEach) {
    // Indexed by part number, the same numbers that the pages field of each case holds.
    const std::string heading[3] = {"              １.接地圧の設計", "              ２.配筋の検討", "              ３.基礎梁の検討"};
    struct Case {
        const char* ticks;  // of chk_b1, chk_b2, chk_b3
        std::vector<int> pages;  // which part each page begins
    };
    const Case cases[] = {
        {"100", {0}}, {"010", {1}}, {"001", {2}}, {"110", {0, 1}}, {"101", {0, 2}}, {"011", {1, 2}}, {"111", {0, 1, 2}},
    };
    Form2& column = app_->form2();
    // All three checks are marked on the column's window for each case alike; what differs between
    // cases is the boxes in the dialog.
    for (CheckBox* mark : {&column.chk_b1, &column.chk_b2, &column.chk_b3}) mark->assign(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        log_ = JobLog{};
        // Plays the user while the dialog is open. An ASSERT that fails in here leaves this
        // function, not the whole test, so the checks after ShowFor still run.
        platform_.onModal = [&](Form& f) {
            ASSERT_EQ(f.name(), "Form26");
            Form26& dialog = static_cast<Form26&>(f);
            CheckBox* boxes[] = {&dialog.chk_b1, &dialog.chk_b2, &dialog.chk_b3};
            for (int i = 0; i < 3; ++i) {
                // A click toggles a box, so a box is clicked just where its state differs from the
                // wanted one. This way the test does not depend on how the dialog presets them.
                if ((boxes[i]->Value() == 1) != (c.ticks[i] == '1')) {
                    ASSERT_TRUE(app_->userClick(*boxes[i]));
                }
            }
            ASSERT_TRUE(app_->userClick(dialog.cmd1));
            EXPECT_FALSE(dialog.Visible());
        };
        app_->event([&] { app_->form26().ShowFor(); });
        EXPECT_EQ(log_.started, 1);
        EXPECT_EQ(log_.endDocs, 1);
        // For "101" two pages are expected, the first for contact pressure and the second for
        // beams; a blank page for the unticked slabs would make it three.
        ASSERT_EQ(log_.sentOps.size(), c.pages.size());
        for (size_t p = 0; p < c.pages.size(); ++p) {
            SCOPED_TRACE(p);
            const std::vector<DrawOp>& page = log_.sentOps[p];
            // The beam part may have nothing stored to print; the others print at least their headings.
            if (page.empty() && c.pages[p] == 2) continue;
            ASSERT_FALSE(page.empty());
            bool found = false;
            for (const DrawOp& op : page) found = found || op.text == heading[c.pages[p]];
            EXPECT_TRUE(found) << page.front().text;
            // The first text stands five lines down, so each part set its own top margin instead
            // of going on from the part before.
            EXPECT_EQ(page.front().y, 5 * LineHeight(11));
        }
        EXPECT_TRUE(messages_.empty());
    }
}

TEST_F(Sheet, SheetLines) {
    RecordingSurface s;
    SheetTopMargin(s);
    EXPECT_EQ(s.CurrentY, 5 * LineHeight(s.FontSize));
    SheetTitleLine(s, "3", "（べた基礎）");
    SheetSectionLine(s, "              １.接地圧の検討");
    double afterHeadings = s.CurrentY;
    // Two printed lines move the position by four line heights, from 5 to 9, because the headings
    // include spacing.
    EXPECT_EQ(afterHeadings, 9 * LineHeight(s.FontSize));
    s.NewPage();
    PageBreakMargin(s);
    // A continued page starts four lines down, one less than the first page of a sheet.
    EXPECT_EQ(s.CurrentY, 4 * LineHeight(s.FontSize));
    EXPECT_EQ(s.textLines(), (std::vector<std::string>{"            §3.基礎の設計（べた基礎）", "              １.接地圧の検討"}));

    PrintNgLine(*app_, s, {"a", "b"});
    s.Print("c");
    // The pieces "a" and "b" are joined into a single text, so with "c" there are two.
    ASSERT_EQ(s.pages.back().size(), 2u);
    EXPECT_EQ(s.pages.back()[0].color, NgColour);
    // The colour goes back to black after the failing line; otherwise the rest of the sheet would
    // print in the warning colour.
    EXPECT_EQ(s.pages.back()[1].color, kBlack);
    EXPECT_EQ(platform_.beeps, 1);
}

// A block may end exactly at the foot: 15000 + 1271 = 16271 stays, 15000 + 1272 moves on. At the
// top margin no break is made even for a block taller than a page, since a new page would give no
// more room and leave this one blank.
TEST_F(Sheet, EnsureRoomContinuesOnANewPage) {
    const double line = LineHeight(11);
    struct Case {
        const char* name;
        double y, need;
        int pages;
        double yAfter;
    };
    PageMetrics m;  // printable height 16271
    const Case cases[] = {
        {"fits", 15000, 1271, 1, 15000},
        {"runs past", 15000, 1272, 2, 4 * line},
        {"only the top margin on the page", 5 * line, 20000, 1, 5 * line},
        {"just below the top margin", 5 * line + 1, 20000, 2, 4 * line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s(m);
        // Set before the call, because the margin on a new page is measured in lines of the
        // current font.
        s.FontSize = 11;
        s.CurrentY = c.y;
        EnsureRoom(s, c.need);
        EXPECT_EQ(static_cast<int>(s.pages.size()), c.pages);
        EXPECT_EQ(s.CurrentY, c.yAfter);
    }
    // A single line that would cross the foot goes to the top of the next page, in its column; empty
    // lines only move the position.
    {
        RecordingSurface s(m);
        s.FontSize = 11;
        // Leaves room for exactly one line, so "last" still fits and the position then stands at
        // the foot.
        s.CurrentY = m.scaleHeight - line;
        s.Print("last");
        s.Print();
        EXPECT_EQ(s.pages.size(), 1u);
        s.CurrentX = 600;
        s.Print("next");
        ASSERT_EQ(s.pages.size(), 2u);
        EXPECT_EQ(s.pages[0].back().text, "last");
        ASSERT_EQ(s.pages[1].size(), 1u);
        EXPECT_EQ(s.pages[1][0].x, 600);
        // This break starts at the very top, without the four-line margin that EnsureRoom leaves.
        EXPECT_EQ(s.pages[1][0].y, 0);
        EXPECT_EQ(s.CurrentY, line);
    }
    // The preview is one page.
    Surface& page = OpenPreviewPage(*app_);
    page.CurrentY = 16000;
    // 16000 + 5000 is far past the printable height, yet on the preview neither the page nor the
    // position changes.
    EnsureRoom(page, 5000);
    EXPECT_EQ(preview().page().pages.size(), 1u);
    EXPECT_EQ(page.CurrentY, 16000);
    page.Print("below the foot");
    EXPECT_EQ(preview().page().pages.size(), 1u);
    EXPECT_EQ(preview().page().pages[0].back().y, 16000);
}

// The scroll range is the page size less the viewport, not below 0 and capped at 32767. A large
// step is half the range and a small one a twentieth, each at least 1, with halves rounded to
// even: 981 / 2 = 490.5 gives 490, and 983 / 2 = 491.5 gives 492.
TEST_F(Sheet, ScrollRangesFollowThePrinterPage) {
    struct Case {
        const char* name;
        PageMetrics m;
        int vmax, vlarge, vsmall, hmax, hlarge, hsmall;
    };
    // Viewport 10665 x 7065.
    const Case cases[] = {
        {"A4", PageMetrics{}, 9773, 4886, 489, 1241, 620, 62},
        {"981 over, halves to even", {10665 + 983, 7065 + 981, 10000, 7000}, 981, 490, 49, 983, 492, 49},
        {"smaller than the viewport", {5000, 6000, 4800, 5800}, 0, 1, 1, 0, 1, 1},
        {"beyond 16 bits", {10665 + 40000, 7065 + 32767, 40000, 30000}, 32767, 16384, 1638, 32767, 16384, 1638},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the preview opens, as the window takes its size from it then.
        platform_.metrics = c.m;
        OpenPreviewPage(*app_);
        Form24& f = preview();
        EXPECT_EQ(f.VScroll1.Min, 0);
        EXPECT_EQ(f.VScroll1.Max, c.vmax);
        EXPECT_EQ(f.VScroll1.LargeChange, c.vlarge);
        EXPECT_EQ(f.VScroll1.SmallChange, c.vsmall);
        EXPECT_EQ(f.HScroll1.Max, c.hmax);
        EXPECT_EQ(f.HScroll1.LargeChange, c.hlarge);
        EXPECT_EQ(f.HScroll1.SmallChange, c.hsmall);
        // The picture takes the size of the whole sheet of paper, while scaleWidth and scaleHeight
        // below are the printable part.
        EXPECT_EQ(f.Picture2.Width, c.m.pageWidth);
        EXPECT_EQ(f.Picture2.Height, c.m.pageHeight);
        EXPECT_EQ(f.page().pageHeight, c.m.pageHeight);
        EXPECT_EQ(f.page().scaleWidth, c.m.scaleWidth);
        EXPECT_EQ(f.page().scaleHeight, c.m.scaleHeight);
        EXPECT_EQ(f.page().metrics().scaleHeight, c.m.scaleHeight);
        // The page is sized when the window is made; closing it lets the next preview size it afresh.
        ASSERT_TRUE(app_->userMenu(f.Men_Cls));
        EXPECT_EQ(app_->loaded("Form24"), nullptr);
        app_->collect();
    }
}

TEST_F(Sheet, PreviewShowsOneDrawingAndKeepsIt) {
    Surface& page = OpenPreviewPage(*app_);
    Form24& f = preview();
    EXPECT_EQ(&page, &f.page());
    EXPECT_EQ(app_->state.TargetObject.surface, &page);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Left, 0);
    EXPECT_EQ(f.Top, 0);
    EXPECT_FALSE(f.Men_Nex.Enabled());
    // A disabled menu item refuses the click, which the false result shows.
    EXPECT_FALSE(app_->userMenu(f.Men_Nex));
    EXPECT_EQ(f.page().backColor, kWhite);
    EXPECT_EQ(page.FontName, "ＭＳ 明朝");
    // The preview uses 11.25 where a printed job uses 11, so positions measured in lines differ
    // slightly between the two.
    EXPECT_EQ(page.FontSize, 11.25);
    drawing(page, "first");

    // Scrolling moves the page and keeps what is drawn on it.
    f.VScroll1.setValue(700);
    f.HScroll1.setValue(300);
    // The page moves opposite to the bar: scrolling down by 700 puts its top at -700.
    EXPECT_EQ(f.page().top, -700);
    EXPECT_EQ(f.page().left, -300);
    EXPECT_EQ(f.page().textLines().front(), "first");

    // A second preview draws on the same window, from the top of a clean page; the scroll stays.
    Surface& again = OpenPreviewPage(*app_);
    // The window is reused, so the reference from the first call stays valid, but what was drawn
    // through it has been cleared.
    EXPECT_EQ(&again, &page);
    EXPECT_EQ(app_->loaded("Form24"), &f);
    EXPECT_EQ(again.CurrentY, 0);
    EXPECT_TRUE(f.page().textLines().empty());
    drawing(again, "second");
    EXPECT_EQ(f.page().textLines().front(), "second");
    EXPECT_EQ(f.page().pages.size(), 1u);
    EXPECT_EQ(f.VScroll1.Value(), 700);
    EXPECT_EQ(f.page().top, -700);
    EXPECT_FALSE(f.Men_Nex.Enabled());

    // The close box discards the window like 閉じる(&C).
    EXPECT_TRUE(app_->userCloseWindow(f));
    EXPECT_EQ(app_->loaded("Form24"), nullptr);
}

// A design bar count prints as the count its verdicts take: its decimals, two at most, never rounded to a
// whole count of bars.
TEST(SheetDesignCount, PrintsTheDecimalsItHasTwoAtMost) {
    // Rounding is to two decimals with trailing zeros dropped, so 0.456 gives 0.46 and 0.004 gives
    // 0. A count as large as 2e9 prints as a dash instead of digits.
    const struct {
        double count;
        const char* printed;
    } cases[] = {{3, "3"}, {12, "12"}, {3.4, "3.4"}, {3.333, "3.33"}, {3.10, "3.1"}, {0.456, "0.46"},
                 {0.4, "0.4"}, {0.004, "0"}, {0, "0"}, {2e9, "―"}};
    for (const auto& c : cases) EXPECT_EQ(SheetDesignCount(c.count), c.printed) << c.count;
}

}  // namespace
}  // namespace mv
