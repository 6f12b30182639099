#pragma once
// The one painter of the printed report: draws the pages of a report layout on any paint device
// (the preview's printer, a PDF file, an image), at report pixels of 96 per inch from the
// device's origin, which for a printer is the corner of the page inside its margins. Its
// measurer gives the layout the widths and line spacings of the same fonts on the same device.

#include <QFont>
#include <QString>
#include <functional>

#include "compute/results/ReportLayout.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QRectF;
class QSizeF;

namespace taldor::output {

// Report pixels per inch.
constexpr double kReportDpi = 96.0;

// A4 portrait with margins of 10 mm on every side.
void SetUpReportPrinter(QPrinter& printer);

// Arial 10 pt (plain or bold) and Arial Black 16 pt; without Arial Black, a black-weight Arial.
QFont ReportQFont(taldor::ReportFont font);

// The report's fonts measured on a device (nullptr: the screen), in report pixels.
class ReportTextMeasurer : public taldor::ReportMeasurer {
public:
    explicit ReportTextMeasurer(QPaintDevice* device);
    double textWidth(taldor::ReportFont font, const std::string& text) const override;
    double lineSpacing(taldor::ReportFont font) const override;

private:
    QPaintDevice* m_device;
    double m_scale;  // device pixels per report pixel
};

// Draws the scour-time chart into `box`, a rectangle of the painter's device, laid out as on a
// screen of `size` pixels (the box in report pixels).
using ReportChartPainter = std::function<void(QPainter&, const QRectF& box, const QSizeF& size)>;

// Draws the items of one page (0-based); `dpi` is the device's resolution. Without a chart
// painter the chart's box stays empty.
void PaintReportPage(QPainter& painter, const taldor::ReportLayout& layout, int page, double dpi,
                     const ReportChartPainter& chart = {});
// Draws every page on a printer, each after the first on a new sheet.
void PaintReport(QPrinter& printer, const taldor::ReportLayout& layout,
                 const ReportChartPainter& chart = {});

// The report's document name: the PDF's title, and the stem of the file name a print dialog offers.
// The calculation's name without the characters a file name cannot hold, or "Report" for a
// calculation never named.
QString ReportDocumentName(const taldor::ReportSource& source);

// Writes the report of a source to a PDF file, as the preview window would print it. Returns
// whether the file was written.
bool WriteReportPdf(const taldor::ReportSource& source, const QString& path);

}  // namespace taldor::output
