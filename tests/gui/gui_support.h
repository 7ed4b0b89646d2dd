// What every GUI test uses: the one QApplication, a user's typing and clicks on the real widgets,
// answering message boxes, and the fixture that starts the program on a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <tuple>

#include "output/sheet.h"
#include "platform/surface.h"
#include "qt/front_end.h"
#include "qt/qt_front.h"
#include "qt/sheet_paint.h"
#include "qt/widgets.h"
#include "shared/app.h"

using namespace mv;


namespace mv_gui {


inline void qapp() { ASSERT_NE(QCoreApplication::instance(), nullptr); }

inline void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

inline std::filesystem::path pathOf(const QString& s) {
    std::string u = s.toStdString();
    return std::filesystem::path(std::u8string(u.begin(), u.end()));
}

// Key by key, as a keyboard (or an input method, for the Japanese characters) would send them.
inline void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

inline std::string pdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    if (!p.waitForFinished(20000)) return "<pdftotext did not finish>";
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

// The font files fontconfig holds under a family name, links resolved, sorted. A font's family is
// named in the language of the locale ("IPAゴシック" under ja_JP, "IPAGothic" elsewhere), but fontconfig
// matches it by any of its names, and its file is the same in every locale.
inline QStringList fontFilesOf(const QString& family) {
    QProcess p;
    p.start("fc-list", {"-f", "%{file}\n", ":family=" + family});
    if (!p.waitForFinished(20000)) return {"<fc-list did not finish>"};
    QStringList files;
    for (const QString& f : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        files << QFileInfo(f).canonicalFilePath();
    files.removeDuplicates();
    files.sort();
    return files;
}

// A message box as it was seen when it was answered.
struct SeenMessage {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool seen = false;
};

// The answering timers of one test; a box that never came must not be answered in the next test.
inline QObject& answerers() {
    static QObject owner;
    return owner;
}
inline void dropUnusedAnswers() { qDeleteAll(answerers().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)); }

// Answers the next message box (found as the active modal widget) with the given button.
inline void answerNextMessage(SeenMessage& out, QMessageBox::StandardButton button) {
    auto* timer = new QTimer(&answerers());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &out, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        out.text = box->text();
        out.title = box->windowTitle();
        out.icon = box->icon();
        out.defaultButton = box->standardButton(box->defaultButton());
        out.seen = true;
        box->button(button)->click();
    });
    timer->start();
}

// The visible labels and buttons of a window whose captions do not stand whole, as "name: line|line".
inline QStringList CutCaptions(QWidget* client) {
    QStringList cut;
    for (auto* label : client->findChildren<LabelWidget*>())
        if (label->isVisible() && !label->captionFits()) cut << label->objectName() + ": " + label->lines().join("|");
    for (auto* button : client->findChildren<ButtonWidget*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        const QStringList lines = button->lines();
        const double em = button->font().pointSizeF() * button->logicalDpiY() / 72.0;
        QFontMetricsF fm(button->font(), button);
        bool fits = lines.size() * em <= button->height() - 2;
        for (const QString& line : lines) fits = fits && fm.horizontalAdvance(line) <= button->width() - 2;
        if (!fits) cut << button->objectName() + ": " + lines.join("|");
    }
    return cut;
}

// Runs `open`, which shows a modal window and returns only when it is gone; `inside` runs in the
// window's modal loop and must close it. A guard closes it after a while so that a fault fails, not hangs.
inline void whileModal(App& app, const char* formName, const std::function<void()>& open, const std::function<void()>& inside) {
    QObject guard;  // the guard's timer goes with this call, so it never fires into a later test's program
    QTimer::singleShot(0, inside);
    QTimer::singleShot(5000, &guard, [&app, formName] {
        if (app.loaded(formName)) app.event([&] { app.Unload(formName); });
    });
    open();
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        qapp();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkdir("DataFile"));
        std::ofstream(pathOf(dir_.filePath("morvane"))) << "program";
        program_ = std::make_unique<QtProgram>(pathOf(dir_.path()), pathOf(dir_.filePath("morvane")));
        program_->start();
        settle();
    }
    void TearDown() override {
        dropUnusedAnswers();
        program_.reset();
        settle();
    }

    App& app() { return program_->app(); }
    QMainWindow* main() { return program_->mainWindow(); }
    QWidget* form(const char* name) { return program_->frontEnd().formWidget(name); }
    template <class W> W* widget(const char* formName, const char* controlName) {
        QWidget* f = form(formName);
        return f ? f->findChild<W*>(controlName) : nullptr;
    }
    QAction* menuAction(const char* name) {
        return main()->menuBar()->findChild<QAction*>(name);
    }
    bool menuBarHas(const char* name) {
        for (QAction* a : main()->menuBar()->actions())
            if (a->objectName() == name) return true;
        return false;
    }

    // The main window as the user sees it, into $MORVANE_SCREENSHOT_DIR when it is set.
    void screenshot(const char* name) {
        QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (shots.isEmpty()) return;
        QString file = QDir(QString::fromLocal8Bit(shots)).filePath(name);
        EXPECT_TRUE(main()->grab().save(file)) << file.toStdString();
    }

    void screenshotOf(QWidget* w, const char* name) {
        QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (shots.isEmpty() || !w) return;
        EXPECT_TRUE(w->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(name))) << name;
    }

    // A user's typing and clicks on the widgets of a shown window.
    void type(const char* formName, const char* control, const QString& text) {
        auto* box = widget<QLineEdit>(formName, control);
        ASSERT_NE(box, nullptr) << formName << "." << control;
        typeText(box, text);
        settle();
    }
    void click(const char* formName, const char* control) {
        auto* w = widget<QWidget>(formName, control);
        ASSERT_NE(w, nullptr) << formName << "." << control;
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << formName << "." << control;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle();
    }

    // A list entry chosen as a user does: the list opened by a click, the entry reached with the arrow
    // keys in it and taken with Enter.
    void choose(const char* formName, const char* control, int index) {
        auto* combo = widget<QComboBox>(formName, control);
        ASSERT_NE(combo, nullptr) << formName << "." << control;
        QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
        settle();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible()) << control << ": the list did not open";
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        settle();
        ASSERT_EQ(combo->currentIndex(), index) << control;
    }
    // What a label or a box shows.
    QString shown(const char* formName, const char* control) {
        if (auto* l = widget<LabelWidget>(formName, control)) return l->text();
        if (auto* t = widget<QLineEdit>(formName, control)) return t->text();
        ADD_FAILURE() << "no label or box " << formName << "." << control;
        return {};
    }
    QColor colourOf(const char* formName, const char* control) {
        auto* l = widget<LabelWidget>(formName, control);
        return l ? l->palette().color(QPalette::Active, QPalette::WindowText) : QColor();
    }
    bool inView(const char* formName) {
        QWidget* f = form(formName);
        return f && f->isVisible();
    }
    // Where a window stands in the main window's client area.
    QRect placeOf(const char* formName) {
        QWidget* f = form(formName);
        QWidget* frame = f ? f->parentWidget() : nullptr;
        while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
        return frame ? frame->geometry() : QRect();
    }

    // The box shows its whole text selected, and typing replaces it.
    void expectTypingReplaces(QLineEdit* box, const QString& shown, const QString& typed) {
        EXPECT_EQ(box->selectedText(), shown);
        typeText(box, typed);
        settle();
        EXPECT_EQ(box->text(), typed);
    }

    // The program's printer set to write a PDF of that name in the test folder; the file's path.
    QString printToPdf(const char* name) {
        const QString file = dir_.filePath(name);
        QPrinter& printer = program_->frontEnd().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return file;
    }

    // Confirms the print dialog as soon as it opens over the print selection, and notes that it did.
    void acceptPrintDialogWhenShown(bool& shown) {
        auto* accept = new QTimer(&answerers());
        accept->setInterval(20);
        QObject::connect(accept, &QTimer::timeout, [accept, &shown] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || qobject_cast<QMessageBox*>(dlg) || dlg->objectName() == "Form26Window") return;
            accept->stop();
            accept->deleteLater();
            shown = true;
            dlg->accept();
        });
        accept->start();
    }

    // A contact-pressure slab by the building weight with the short term, up to 計算する, which opens
    // the horizontal-load dialog.
    void buildingWeightSlabToTheDialog(const QString& section, const QString& mark) {
        type("Form3", "txt_S", section);
        type("Form3", "txt_N", mark);
        click("Form3", "opt_ls");
        type("Form3", "txt_FE", "50");
        click("Form3", "opt_w2");
        type("Form3", "txt_A12", "80");
        type("Form3", "txt_W22", "2000");
        type("Form3", "txt_W32", "400");
        click("Form3", "cmd_h2");
    }

    // A new project of that title with one check chosen on the column.
    void newProjectOn(const QString& title, const char* check) {
        type("Form19", "txt_Kenmei", title);
        click("Form19", "cmd1");
        click("Form2", check);
    }

    // A new project with one contact-pressure slab (long and short term) computed and saved.
    void projectWithAContactPressureSlab() {
        newProjectOn("シート", "opt_b1");
        type("Form3", "txt_S", "1");
        type("Form3", "txt_N", "S1");
        click("Form3", "opt_ls");
        type("Form3", "txt_FE", "120");
        click("Form3", "opt_w1");
        type("Form3", "txt_A11", "10×8");
        type("Form3", "txt_A12", "80");
        type("Form3", "txt_W11", "柱4本");
        type("Form3", "txt_W12", "1000");
        type("Form3", "txt_W22", "2000");
        type("Form3", "txt_W32", "800");
        type("Form3", "txt_W42", "500");
        click("Form3", "cmd1");
        click("Form3", "cmd_H");
    }
    // The slab check's window with one slab computed (and, when asked, saved).
    void slabComputed(bool save) {
        click("Form2", "opt_b2");
        type("Form4", "txt_N", "S1");
        click("Form4", "opt_ls");
        type("Form4", "txt_W12", "1000");
        type("Form4", "txt_W22", "300");
        type("Form4", "txt_Fc", "21");
        click("Form4", "opt1");
        type("Form4", "txt_Lx", "400");
        type("Form4", "txt_Ly", "500");
        type("Form4", "txt_D", "30");
        for (const char* cover : {"txt_T1", "txt_T2", "txt_T3", "txt_T4"}) type("Form4", cover, "70");
        click("Form4", "cmd_K");
        if (!save) return;
        type("Form4", "txt_r1", "100");
        type("Form4", "txt_r2", "150");
        type("Form4", "txt_r3", "140");
        type("Form4", "txt_r4", "200");
        click("Form4", "cmd_H");
    }

    // The whole preview page as rendered, and the part of it the window shows.
    void previewShots(const char* name) {
        auto* page = widget<PictureWidget>("Form24", "Picture2");
        ASSERT_NE(page, nullptr);
        screenshot((std::string(name) + "_window.png").c_str());
        QByteArray shots = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            EXPECT_TRUE(page->image().save(QDir(QString::fromLocal8Bit(shots)).filePath(QString(name) + "_page.png")));
        }
    }

    // Ends the program as a user does, answering its question, and starts a new one on the same folder
    // with the project reopened from the list.
    // The messages of the new program are answered and returned.
    QStringList restartAndOpen(const QString& title);

    QTemporaryDir dir_;
    std::unique_ptr<QtProgram> program_;
};

// Any message box that turns up while a window is driven is closed and remembered, so that an unexpected
// one fails the test instead of hanging it.
class UnexpectedMessages {
public:
    UnexpectedMessages() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->text();
                box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::No)->click();
            }
        });
        timer_.start();
    }
    QStringList seen;

private:
    QTimer timer_;
};

}  // namespace mv_gui

using namespace mv_gui;
