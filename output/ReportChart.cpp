#include "output/ReportChart.h"

#include <QRectF>
#include <QSizeF>

#include "output/ScourChart.h"

namespace taldor::output {

void PaintReportChart(QPainter& painter, const QRectF& box, const QSizeF& size,
                      const std::array<taldor::SeriesState, taldor::kSlotCount>& series) {
    ChartContent content;
    content.series = series;
    PaintScourChart(painter, box, content, size);
}

}  // namespace taldor::output
