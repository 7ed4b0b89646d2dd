// Platform services: message boxes, the beep, the print dialog and the printer, modal loops and
// the end of the program.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>
#include <QTranslator>
#include <algorithm>

#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/sheet_paint.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

void UseJapaneseInQtDialogs() {
    // Once for the application: every front end of a run shares it.
    if (!qApp || qApp->findChild<QTranslator*>("qt_ja", Qt::FindDirectChildrenOnly)) return;
    auto* t = new QTranslator(qApp);
    t->setObjectName("qt_ja");
    if (t->load("qt_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    else
        delete t;  // without Qt's translations installed its dialogs stay in English
}

int QtFrontEnd::MsgBox(const std::string& text, int style, const std::string& title) {
    if (ended_) return kCancel;
    if (app_) afterAction();
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = main_;
    QMessageBox box(parent);
    box.setWindowTitle(qs(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(qs(text));
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (style & 7) {
    case 1: buttons = {{QMessageBox::Ok, kOk}, {QMessageBox::Cancel, kCancel}}; break;
    case 3: buttons = {{QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}, {QMessageBox::Cancel, kCancel}}; break;
    case 4: buttons = {{QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}}; break;
    case 5: buttons = {{QMessageBox::Retry, kOk}, {QMessageBox::Cancel, kCancel}}; break;
    default: buttons = {{QMessageBox::Ok, kOk}}; break;
    }
    for (auto& [b, answer] : buttons) box.addButton(b);
    size_t def = std::min<size_t>((style >> 8) & 3, buttons.size() - 1);
    box.setDefaultButton(buttons[def].first);
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.exec();
    QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (auto& [b, answer] : buttons)
        if (b == clicked) return answer;
    // Closed without a button: the box's way out.
    for (auto& [b, answer] : buttons)
        if (answer == kCancel || answer == kNo) return answer;
    return buttons.front().second;
}

void QtFrontEnd::Beep() { QApplication::beep(); }

QPrinter& QtFrontEnd::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return *printer_;
}

PrintDialogResult QtFrontEnd::ShowPrintDialog(std::string& error) {
    if (app_) afterAction();
    QPrinter& p = printer();
    if (!p.isValid()) {
        error = "使用できるプリンタがありません。";
        return PrintDialogResult::Failed;
    }
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = main_;
    // The document is named after the project: the dialog offers it as the file's name, and a PDF
    // carries it as its title.
    const std::string project = app_ ? app_->state.ProjectTitle : std::string();
    p.setDocName(qs(project));
    // A PDF chosen for another project would be written over by this one's: the dialog proposes a file of
    // this project's name in the same folder.
    if (!p.outputFileName().isEmpty() && p.outputFileName() == pdfFile_ && project != pdfProject_) {
        const QString name = (project.empty() ? QStringLiteral("print") : qs(project)) + QStringLiteral(".pdf");
        p.setOutputFileName(QFileInfo(pdfFile_).dir().filePath(name));
    }
    QPrintDialog dlg(&p, parent);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dlg.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    pdfFile_ = p.outputFileName();
    pdfProject_ = project;
    return accepted ? PrintDialogResult::Ok : PrintDialogResult::Cancelled;
}

std::unique_ptr<Surface> QtFrontEnd::StartPrintJob(std::string& error) {
    printer().setDocName(app_ ? qs(app_->state.ProjectTitle) : QString());
    auto job = std::make_unique<QtPrinterSurface>(printer());
    if (!job->ok()) {
        error = job->error();
        return nullptr;
    }
    return job;
}

PageMetrics QtFrontEnd::PrinterMetrics() { return MetricsOf(printer()); }

void QtFrontEnd::RunModal(Form& form) {
    if (ended_ || !app_ || !form.Visible()) return;
    // A dialog opens with the focus on the first of its controls that the keys can reach, so that
    // Space, Enter and Tab work in it at once rather than after a click.
    if (Control* c = app_->focused(); !c || &c->form() != &form)
        for (Control* x : form.controls())
            if (isTabStop(*x)) {
                app_->userFocus(*x);
                break;
            }
    afterAction();
    QEventLoop loop;
    modalLoops_.emplace_back(&form, &loop);
    loop.exec(QEventLoop::DialogExec);
    for (auto it = modalLoops_.begin(); it != modalLoops_.end(); ++it)
        if (it->second == &loop) {
            modalLoops_.erase(it);
            break;
        }
}

void QtFrontEnd::quitModal(const Form& f) {
    for (auto& [form, loop] : modalLoops_)
        if (form == &f) loop->quit();
}

void QtFrontEnd::Quit() {
    ended_ = true;
    for (auto& [form, loop] : modalLoops_) loop->quit();
    for (auto& [f, v] : views_)
        if (v->window) v->window->hide();
    main_->hide();
    // Leaves the program's event loop; with none running (a test drives the program) there is nothing to leave.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace mv
