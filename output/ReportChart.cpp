#include "output/ReportChart.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include "output/ScourChart.h"

namespace taldor::output {

void PaintReportChart(QPainter& painter, const QRectF& box, const QSizeF& size,
                      const std::array<taldor::SeriesState, taldor::kSlotCount>& series) {
    // A chart of its own, never shown, filled as the Graphic page fills its chart. The scene is
    // rendered item by item through the painter, so a printer or PDF receives lines and text,
    // not a picture of them.
    ScourChart chart;
    for (int k = 0; k < taldor::kSlotCount; ++k) {
        chart.showSeries(k, series[static_cast<std::size_t>(k)]);
    }
    QChart* c = chart.chart();
    c->setPos(0, 0);
    c->resize(size);
    QGraphicsScene* scene = c->scene();
    scene->setSceneRect(QRectF(QPointF(0, 0), size));
    painter.setRenderHint(QPainter::Antialiasing, true);
    scene->render(&painter, box, QRectF(QPointF(0, 0), size), Qt::KeepAspectRatio);
}

}  // namespace taldor::output
