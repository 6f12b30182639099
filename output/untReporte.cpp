#include "output/untReporte.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>

#include "output/ReportChart.h"
#include "output/ReportPainter.h"
#include "ui/Modal.h"

namespace taldor::output {

namespace {

QPrinter& SetUp(QPrinter& printer, const taldor::ReportSource& source) {
    SetUpReportPrinter(printer);
    // The document's name is the PDF's title and the stem of the file name the print dialog
    // offers when printing to a file.
    printer.setDocName(ReportDocumentName(source));
    return printer;
}

}  // namespace

TfrmReporte::TfrmReporte(const taldor::ReportSource& source)
    : m_printer(QPrinter::HighResolution),
      m_layout(taldor::BuildReportLayout(source, ReportTextMeasurer(&SetUp(m_printer, source)))),
      m_chart(ReportChartContent(source)) {}

void TfrmReporte::connectPreview(QPrintPreviewDialog& preview) {
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [this](QPrinter* printer) {
            PaintReport(*printer, m_layout,
                        [this](QPainter& painter, const QRectF& box, const QSizeF& size) {
                            PaintReportChart(painter, box, size, m_chart);
                        });
        });
}

void TfrmReporte::preview(QWidget* parent) {
    QPrintPreviewDialog preview(&m_printer, parent);
    preview.setObjectName("qrReporte");
    preview.setWindowTitle(QCoreApplication::translate("TfrmReporte", "Report"));
    connectPreview(preview);
    taldor::ui::ExecDialog(&preview);
}

}  // namespace taldor::output
