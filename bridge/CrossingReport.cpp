/*
 * Turns a crossing's report layout into printed pages, for a PDF file or the print preview.
 * PaintAll builds the layout measured against the printer, then paints each page through
 * PaintCrossingReportPage. That function gives the shared report painter a chart painter only when
 * the page carries a drawing event. The chart rebuilds the crossing drawing from the source and
 * paints it with the crossing window's painter.
 */
#include "bridge/CrossingReport.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "bridge/CrossingDrawingView.h"
#include "compute/crossing/CrossingDrawing.h"
#include "output/ReportPainter.h"
#include "ui/Modal.h"

namespace taldor::bridge {

void PaintCrossingReportPage(QPainter& painter, const taldor::ReportLayout& layout, int page,
                             double dpi, const taldor::CrossingReportSource& source) {
    // A page holds one drawing at most: the chart painter draws that page's event.
    int event = -1;
    // If several items on a page carry an event, the last one's wins; -1 means the page has no
    // drawing and the chart painter stays empty.
    for (const taldor::ReportItem* item : layout.page(page)) {
        if (taldor::ReportDrawingEvent(*item) >= 0) event = taldor::ReportDrawingEvent(*item);
    }
    taldor::output::ReportChartPainter chart;
    if (event >= 0) {
        // The drawing is rebuilt from the source for each page that shows one.
        const taldor::crossing::CrossingDrawing drawing =
            taldor::crossing::DrawCrossing(source.crossing, source.result);
        chart = [drawing, event](QPainter& p, const QRectF& box, const QSizeF& size) {
            // Laid out in report pixels, as on a screen of the box's size, whatever the
            // device's resolution; the text in pixels of that layout.
            p.translate(box.topLeft());
            // Example: a box 600 device units wide for a layout 1200 report pixels wide scales by
            // 0.5, so the drawing keeps its screen proportions at any resolution.
            p.scale(box.width() / size.width(), box.height() / size.height());
            QFont font = taldor::output::ReportQFont(taldor::ReportFont::Text);
            font.setPixelSize(11);
            p.setFont(font);
            PaintCrossingDrawing(p, QRectF(QPointF(0, 0), size), drawing, event);
        };
    }
    taldor::output::PaintReportPage(painter, layout, page, dpi, chart);
}

namespace {

bool PaintAll(QPrinter& printer, const taldor::CrossingReportSource& source) {
    const taldor::ReportLayout layout =
        taldor::BuildCrossingReport(source, taldor::output::ReportTextMeasurer(&printer));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int page = 0; page < layout.pageCount; ++page) {
        // Each page after the first needs a new sheet; a failed one stops the job and gives false.
        if (page > 0 && !printer.newPage()) return false;
        PaintCrossingReportPage(painter, layout, page, printer.resolution(), source);
    }
    return painter.end();
}

}  // namespace

bool WriteCrossingReportPdf(const taldor::CrossingReportSource& source, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    taldor::output::SetUpReportPrinter(printer);
    return PaintAll(printer, source);
}

void ShowCrossingReport(QWidget* parent, const taldor::CrossingReportSource& source) {
    QPrinter printer(QPrinter::HighResolution);
    taldor::output::SetUpReportPrinter(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgCrossingReport"));
    // The preview may ask for pages more than once; each request paints the whole report again
    // from the same source, which outlives the modal dialog.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&source](QPrinter* target) { PaintAll(*target, source); });
    taldor::ui::ExecDialog(&dialog);
}

}  // namespace taldor::bridge
