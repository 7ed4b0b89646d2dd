// Drawing the recorded sheet operations with Qt: one routine serves the preview page (an image) and
// the printer, so what is previewed is what is printed. Also the font and colour conventions of the
// windows, and the printer surface itself.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

class QPrinter;

namespace mv {

// The window and sheet fonts by the names the windows use: the two Japanese system fonts are
// replaced by the IPA fonts, which keep the fixed half/full-width pitch the text sheets align by.
QString QtFontFamily(const std::string& name);
QFont QtFont(const std::string& name, double pointSize, bool bold = false);
// A palette index (0..15) or an RGB colour of the control layer.
QColor QtColour(int colour);

// How sheet coordinates land on a device: device units per twip on each axis, and the device's
// resolution (for line widths, which the sheets give in screen pixels).
struct SheetScale {
    double xPerTwip = 1;
    double yPerTwip = 1;
    double dpi = 96;
};

// Replays recorded operations onto any painter, in the painter's current coordinate system.
// Text is placed with its top at the operation's y, as the sheets expect.
void PaintDrawOp(QPainter& painter, const DrawOp& op, const SheetScale& scale);
void PaintDrawOps(QPainter& painter, const std::vector<DrawOp>& ops, const SheetScale& scale);

// The page of a picture box as an image of its size in pixels: background, then the first page of
// its recording. widthPx/heightPx give the page's size on screen; dpi the screen's.
QImage RenderPicturePage(const PictureSurface& surface, int widthPx, int heightPx, double dpi, const QColor& background);

// The printer's page and printable area in twips.
PageMetrics MetricsOf(const QPrinter& printer);

// A print job on a QPrinter: paints each operation as it is drawn, twips to device units by the
// printer's resolution, origin at the top left of the printable area.
class QtPrinterSurface : public Surface {
public:
    explicit QtPrinterSurface(QPrinter& printer);
    ~QtPrinterSurface() override;

    // False (with the reason) when the printer could not be opened.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void NewPage() override;
    bool EndDoc(std::string& error) override;
    void Abort() override;
    PageMetrics metrics() const override { return metrics_; }

protected:
    void drawText(double x, double y, const std::string& text, const std::vector<std::string>& items) override;
    void drawLine(double x1, double y1, double x2, double y2) override;

private:
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    SheetScale scale_;
    PageMetrics metrics_;
    std::string error_;
    bool began_ = false;
    bool finished_ = false;
};

}  // namespace mv
