#include "output/ReportPainter.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "output/ReportChart.h"

namespace taldor::output {

namespace {

QFont Arial(double points) {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

double DeviceDpi(QPaintDevice* device) {
    if (!device) return kReportDpi;
    if (auto* printer = dynamic_cast<QPrinter*>(device)) return printer->resolution();
    return device->logicalDpiY();
}

}  // namespace

void SetUpReportPrinter(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    printer.setFullPage(false);
}

QFont ReportQFont(taldor::ReportFont font) {
    switch (font) {
        case taldor::ReportFont::Title: {
            QFont f("Arial Black");
            f.setStyleHint(QFont::SansSerif);
            f.setPointSizeF(16);
            if (QFontInfo(f).family().compare("Arial Black", Qt::CaseInsensitive) != 0) {
                // Arial Black is Arial at its heaviest weight.
                f = Arial(16);
                f.setWeight(QFont::Black);
            }
            return f;
        }
        case taldor::ReportFont::Heading: {
            QFont f = Arial(10);
            f.setBold(true);
            return f;
        }
        case taldor::ReportFont::Text:
            break;
    }
    return Arial(10);
}

ReportTextMeasurer::ReportTextMeasurer(QPaintDevice* device)
    : m_device(device), m_scale(DeviceDpi(device) / kReportDpi) {}

double ReportTextMeasurer::textWidth(taldor::ReportFont font, const std::string& text) const {
    const QFontMetricsF metrics(ReportQFont(font), m_device);
    return metrics.horizontalAdvance(QString::fromStdString(text)) / m_scale;
}

double ReportTextMeasurer::lineSpacing(taldor::ReportFont font) const {
    const QFontMetricsF metrics(ReportQFont(font), m_device);
    return metrics.lineSpacing() / m_scale;
}

void PaintReportPage(QPainter& painter, const taldor::ReportLayout& layout, int page, double dpi,
                     const ReportChartPainter& chart) {
    const double scale = dpi / kReportDpi;
    QPaintDevice* device = painter.device();
    painter.save();
    for (const taldor::ReportItem* item : layout.page(page)) {
        const QRectF box(item->x * scale, item->top * scale, item->width * scale,
                         item->height * scale);
        if (item->kind == taldor::ReportItemKind::Chart) {
            if (chart) {
                painter.save();
                chart(painter, box, QSizeF(item->width, item->height));
                painter.restore();
            }
            continue;
        }
        const QFont font = ReportQFont(item->font);
        const QFontMetricsF metrics(font, device);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QString text = QString::fromStdString(item->text);
        if (item->kind == taldor::ReportItemKind::Block) {
            // The lines were broken by the layout, measured with these fonts on this device.
            painter.save();
            painter.setClipRect(box);
            const QStringList lines = text.split('\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const double top = box.top() + static_cast<double>(i) * item->lineSpacing * scale;
                painter.drawText(QPointF(box.left(), top + metrics.ascent()), lines[i]);
            }
            painter.restore();
            continue;
        }
        if (text.isEmpty()) continue;
        double left = box.left();
        if (item->anchor == taldor::ReportAnchor::Right) left -= metrics.horizontalAdvance(text);
        painter.drawText(QPointF(left, box.top() + metrics.ascent()), text);
    }
    painter.restore();
}

void PaintReport(QPrinter& printer, const taldor::ReportLayout& layout,
                 const ReportChartPainter& chart) {
    QPainter painter(&printer);
    for (int page = 0; page < layout.pageCount; ++page) {
        if (page > 0) printer.newPage();
        PaintReportPage(painter, layout, page, printer.resolution(), chart);
    }
}

QString ReportDocumentName(const taldor::ReportSource& source) {
    QString name;
    for (const QChar c : QString::fromStdString(source.calculationName)) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) continue;
        name += c;
    }
    name = name.trimmed();
    return name.isEmpty() ? QCoreApplication::translate("TfrmReporte", "Report") : name;
}

bool WriteReportPdf(const taldor::ReportSource& source, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SetUpReportPrinter(printer);
    printer.setDocName(ReportDocumentName(source));
    const taldor::ReportLayout layout =
        taldor::BuildReportLayout(source, ReportTextMeasurer(&printer));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const ChartContent content = ReportChartContent(source);
    const ReportChartPainter chart = [&content](QPainter& p, const QRectF& box,
                                                const QSizeF& size) {
        PaintReportChart(p, box, size, content);
    };
    for (int page = 0; page < layout.pageCount; ++page) {
        if (page > 0 && !printer.newPage()) return false;
        PaintReportPage(painter, layout, page, printer.resolution(), chart);
    }
    return painter.end();
}

}  // namespace taldor::output
