#include "output/ChartImage.h"

#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QPainter>
#include <QSvgGenerator>

#include "ui/Modal.h"
#include "ui/SaveFile.h"

namespace taldor::output {

QString WithSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + "." + suffix : path;
}

QString AskChartImageName(QWidget* parent, const QString& suggested) {
    const QString path = ui::SaveFileName(
        parent, QCoreApplication::translate("ChartImage", "Save image"), suggested,
        QCoreApplication::translate("ChartImage", "PNG image (*.png);;SVG drawing (*.svg)"));
    return path.isEmpty() ? path : WithSuffix(path, "png");
}

bool WriteChartImage(QWidget* parent, const QString& path, const QSize& size, const QString& title,
                     const ChartPainter& paint) {
    const QRectF target(QPointF(0, 0), size);
    if (QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) == 0) {
        return ui::SaveFile(parent, path, [&](QIODevice& device) {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setSize(size);
            // At the CSS pixel's 96 per inch a browser shows it at its size on screen.
            svg.setResolution(96);
            svg.setViewBox(target);
            svg.setTitle(title);
            QPainter painter;
            if (!painter.begin(&svg)) return false;
            paint(painter, target);
            return painter.end();
        });
    }
    // Twice the size on screen, drawn with the screen's layout for a sharp picture.
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        paint(painter, target);
    }
    return ui::SaveFile(parent, path,
                        [&image](QIODevice& device) { return image.save(&device, "PNG"); });
}

void PaintShownChart(QPainter& painter, const QRectF& target, QChart* chart) {
    QGraphicsScene* scene = chart->scene();
    if (!scene) return;
    // A chart filled since the last turn of the event loop lays out its legend and then itself
    // on requests still waiting: done now, so that the picture shows what was filled.
    QCoreApplication::sendPostedEvents(chart->legend(), QEvent::LayoutRequest);
    chart->layout()->activate();
    QCoreApplication::sendPostedEvents(chart, QEvent::LayoutRequest);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    scene->render(&painter, target, chart->sceneBoundingRect(), Qt::KeepAspectRatio);
    painter.restore();
}

}  // namespace taldor::output
