#include "qt/sheet_paint.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPen>
#include <QPrinter>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/controls.h"

namespace mv {

QString QtFontFamily(const std::string& name) {
    if (name == "ＭＳ ゴシック" || name == "ＭＳ Ｐゴシック") return QStringLiteral("IPAGothic");
    if (name == "ＭＳ 明朝" || name == "ＭＳ Ｐ明朝") return QStringLiteral("IPAMincho");
    if (name.empty()) return QStringLiteral("IPAGothic");
    return QString::fromStdString(name);
}

QFont QtFont(const std::string& name, double pointSize, bool bold) {
    QFont f(QtFontFamily(name));
    f.setPointSizeF(pointSize > 0 ? pointSize : 9);
    f.setBold(bold);
    // Columns of the text sheets are made with spaces: nothing may shift a glyph off its cell.
    f.setKerning(false);
    f.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    return f;
}

QColor QtColour(int colour) {
    unsigned rgb = PaletteRgb(colour);
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

namespace {

// The text sheets line their columns up by counting cells: a half-width character takes one, any other
// two. The sheet fonts keep to that grid, but a character they lack comes from a fallback font with an
// advance of its own (the summation sign "∑" is one), which would shift everything after it. So the text
// is drawn in runs that keep the grid, and a character off the grid is centred in its own cells.
// Advances of single characters by font and resolution: a print-all measures the same few hundred
// characters thousands of times.
double AdvanceOf(const QFontMetricsF& fm, const QString& fontKey, char32_t cp) {
    static std::unordered_map<std::string, std::unordered_map<char32_t, double>> cache;
    auto& byChar = cache[fontKey.toStdString()];
    auto it = byChar.find(cp);
    if (it != byChar.end()) return it->second;
    const double advance = fm.horizontalAdvance(QString::fromUcs4(&cp, 1));
    byChar.emplace(cp, advance);
    return advance;
}

void PaintText(QPainter& p, const DrawOp& op, const SheetScale& s) {
    const double points = op.fontSize > 0 ? op.fontSize : 11.25;
    const QFont font = QtFont(op.fontName.empty() ? "ＭＳ 明朝" : op.fontName, points);
    p.setFont(font);
    p.setPen(QtColour(op.color));
    const QFontMetricsF fm(font, p.device());
    const QChar ideographicSpace(0x3000);
    const double cell = fm.inFont(ideographicSpace) ? fm.horizontalAdvance(ideographicSpace) / 2
                                                    : points * p.device()->logicalDpiX() / 144.0;
    const QString fontKey = font.key() + QLatin1Char('@') + QString::number(p.device()->logicalDpiX());
    const double baseline = op.y * s.yPerTwip + fm.ascent();
    double x = op.x * s.xPerTwip, runX = x;
    const QList<uint> text = QString::fromStdString(op.text).toUcs4();
    // A line wider than the printable area would lose its end (the verdict) at the edge of the paper:
    // such a line is narrowed to end there, keeping its indent.
    double indent = 0, width = 0;
    bool leading = true;
    for (char32_t cp : text) {
        const double want = FixedPitchCells(cp) * cell;
        leading = leading && (cp == U' ' || cp == 0x3000);
        (leading ? indent : width) += want;
    }
    const double room = p.device()->width() - (x + indent);
    const bool narrowed = width > 0 && room > 0 && width > room;
    if (narrowed) {
        p.save();
        p.translate(x + indent, 0);
        p.scale(room / width, 1);
        p.translate(-(x + indent), 0);
    }
    QString run;
    auto flush = [&] {
        if (!run.isEmpty()) p.drawText(QPointF(runX, baseline), run);
        run.clear();
    };
    for (char32_t cp : text) {
        const double want = FixedPitchCells(cp) * cell;
        const double advance = AdvanceOf(fm, fontKey, cp);
        if (std::abs(advance - want) <= want * 0.01) {
            if (run.isEmpty()) runX = x;
            run += QString::fromUcs4(&cp, 1);
        } else {
            flush();
            p.drawText(QPointF(x + (want - advance) / 2, baseline), QString::fromUcs4(&cp, 1));
        }
        x += want;
    }
    flush();
    if (narrowed) p.restore();
}

}  // namespace

void PaintDrawOp(QPainter& p, const DrawOp& op, const SheetScale& s) {
    if (op.kind == DrawOp::Text) {
        if (!op.text.empty()) PaintText(p, op, s);
        return;
    }
    // The sheets give line widths in screen pixels; on a printer a pixel is a 96th of an inch.
    double width = std::max(1, op.width) * s.dpi / 96.0;
    QPen pen(QtColour(op.color));
    pen.setWidthF(width);
    pen.setCapStyle(op.width > 1 ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawLine(QPointF(op.x * s.xPerTwip, op.y * s.yPerTwip), QPointF(op.x2 * s.xPerTwip, op.y2 * s.yPerTwip));
}

void PaintDrawOps(QPainter& p, const std::vector<DrawOp>& ops, const SheetScale& s) {
    p.save();
    for (const DrawOp& op : ops) PaintDrawOp(p, op, s);
    p.restore();
}

QImage RenderPicturePage(const PictureSurface& surface, int widthPx, int heightPx, double dpi, const QColor& background) {
    QImage img(std::max(1, widthPx), std::max(1, heightPx), QImage::Format_ARGB32_Premultiplied);
    // Point sizes must come out at the screen's size, as on the window's own controls.
    int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(background);
    if (surface.pages.empty()) return img;
    // The page's inner scale spans the printable area, so a position on the printer lands at the
    // same place of the page; without a scale, twips are twips.
    SheetScale s;
    s.dpi = dpi;
    s.xPerTwip = surface.scaleWidth > 0 ? static_cast<double>(widthPx) / surface.scaleWidth : dpi / 1440.0;
    s.yPerTwip = surface.scaleHeight > 0 ? static_cast<double>(heightPx) / surface.scaleHeight : dpi / 1440.0;
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    PaintDrawOps(p, surface.pages.front(), s);
    return img;
}

PageMetrics MetricsOf(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    // Millimetres, not whole points: A4 is 11906 x 16838 twips.
    QRectF full = layout.fullRect(QPageLayout::Millimeter);
    QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    auto twips = [](double mm) { return static_cast<int>(std::lround(mm * 1440.0 / 25.4)); };
    PageMetrics m;
    m.pageWidth = twips(full.width());
    m.pageHeight = twips(full.height());
    m.scaleWidth = twips(paint.width());
    m.scaleHeight = twips(paint.height());
    return m;
}

// ---- QtPrinterSurface ----

QtPrinterSurface::QtPrinterSurface(QPrinter& printer) : printer_(printer) {
    metrics_ = MetricsOf(printer);
    double res = printer.resolution();
    scale_.xPerTwip = res / 1440.0;
    scale_.yPerTwip = res / 1440.0;
    scale_.dpi = res;
    painter_ = std::make_unique<QPainter>();
    began_ = painter_->begin(&printer_);
    if (!began_) {
        error_ = printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()
                     ? "出力先のファイルが指定されていません。"
                     : "プリンタを開けません。";
        if (!printer_.outputFileName().isEmpty()) error_ += "(" + printer_.outputFileName().toStdString() + ")";
        finished_ = true;
    }
}

QtPrinterSurface::~QtPrinterSurface() {
    // A job dropped without EndDoc sends nothing.
    if (!finished_) Abort();
}

void QtPrinterSurface::drawText(double x, double y, const std::string& text, const std::vector<std::string>& items) {
    if (!finished_) PaintDrawOp(*painter_, textOp(x, y, text, items), scale_);
}

void QtPrinterSurface::drawLine(double x1, double y1, double x2, double y2) {
    if (!finished_) PaintDrawOp(*painter_, lineOp(x1, y1, x2, y2), scale_);
}

void QtPrinterSurface::NewPage() {
    CurrentX = 0;
    CurrentY = 0;
    if (finished_) return;
    if (!printer_.newPage() && error_.empty()) error_ = "改ページできませんでした。";
}

bool QtPrinterSurface::EndDoc(std::string& error) {
    if (finished_) {
        error = error_.empty() ? "印刷は終了しています。" : error_;
        return false;
    }
    if (!error_.empty()) {
        // A page went missing on the way: the document is dropped, not sent with a gap in it.
        Abort();
        error = error_;
        return false;
    }
    finished_ = true;
    bool ended = painter_->end();
    if (!ended && error_.empty()) error_ = "印刷データを送れませんでした。";
    if (printer_.printerState() == QPrinter::Error && error_.empty()) error_ = "プリンタがエラーを返しました。";
    if (!error_.empty()) {
        error = error_;
        return false;
    }
    return true;
}

void QtPrinterSurface::Abort() {
    bool wasOpen = !finished_;
    finished_ = true;
    // A printer driver drops the job; a PDF writer has no abort, so its half-written file is removed.
    bool aborted = wasOpen && printer_.abort();
    if (painter_->isActive()) painter_->end();
    if (began_ && !aborted && printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

}  // namespace mv
