// Platform services the windows use: message boxes, the beep, the print dialog and printer, modal loops.
// The program gets them from Qt; tests get a headless set whose answers the scenario supplies.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mv {

class Form;
class Surface;

// Message box styles in use: 256 error box; 289 OK/Cancel, question icon, Cancel default;
// 260 Yes/No, No default; 4 Yes/No, Yes default.
enum MsgAnswer { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

enum class PrintDialogResult { Ok, Cancelled, Failed };

struct PageMetrics {
    int pageWidth = 11906, pageHeight = 16838;       // A4 in twips
    int scaleWidth = 11338, scaleHeight = 16271;     // printable area in twips
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual int MsgBox(const std::string& text, int style, const std::string& title) = 0;
    virtual void Beep() = 0;
    // The printer dialog; on Failed, error tells why.
    virtual PrintDialogResult ShowPrintDialog(std::string& error) = 0;
    // A print job on the printer the dialog chose; null with error when it cannot start.
    virtual std::unique_ptr<Surface> StartPrintJob(std::string& error) = 0;
    virtual PageMetrics PrinterMetrics() = 0;
    // Returns when the window is hidden or discarded.
    virtual void RunModal(Form& form) = 0;
    // Ends the program at once.
    virtual void Quit() = 0;
};

// Headless services: every question goes to a handler (the scenario runner); without one,
// a message box is an error so that an unexpected message never passes unseen.
class HeadlessPlatform : public Platform {
public:
    std::function<int(const std::string& text, int style, const std::string& title)> onMessage;
    std::function<PrintDialogResult(std::string& error)> onPrintDialog;
    std::function<void(Form&)> onModal;
    std::function<void()> onBeep;
    std::function<void()> onQuit;
    // The jobs sent, as recording surfaces.
    std::function<std::unique_ptr<Surface>()> makeJob;

    int MsgBox(const std::string& text, int style, const std::string& title) override;
    void Beep() override;
    PrintDialogResult ShowPrintDialog(std::string& error) override;
    std::unique_ptr<Surface> StartPrintJob(std::string& error) override;
    PageMetrics PrinterMetrics() override { return metrics; }
    void RunModal(Form& form) override;
    void Quit() override;
    PageMetrics metrics;
    int beeps = 0;
    bool quit = false;
};

}  // namespace mv
