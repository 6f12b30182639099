#include "output/ReportChart.h"

#include <QRectF>
#include <QSizeF>

namespace taldor::output {

taldor::ReportChartView ReportChartViewOf(const ChartContent& content) {
    taldor::ReportChartView view;
    view.logTime = content.logTime;
    if (content.view) {
        const QRectF& r = *content.view;
        view.zoom = taldor::ReportChartView::Window{r.left(), r.right(), r.top(), r.bottom()};
    }
    return view;
}

ChartContent ReportChartContent(const taldor::ReportSource& source) {
    ChartContent content;
    content.series = source.series;
    content.logTime = source.chart.logTime;
    if (const auto& z = source.chart.zoom) {
        content.view = QRectF(QPointF(z->timeMin, z->depthMin), QPointF(z->timeMax, z->depthMax));
    }
    return content;
}

void PaintReportChart(QPainter& painter, const QRectF& box, const QSizeF& size,
                      const ChartContent& content) {
    PaintScourChart(painter, box, content, size);
}

}  // namespace taldor::output
