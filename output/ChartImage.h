#pragma once
// Pictures of the program's charts as files: PNG at twice the size on screen, or SVG with lines
// and text as vectors, always written whole or not at all. The Graphic page and the study
// window save their charts through here.

#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QChart;
class QPainter;
class QWidget;

namespace taldor::output {

// Draws a chart into a rectangle of the painter's coordinates.
using ChartPainter = std::function<void(QPainter& painter, const QRectF& target)>;

// Writes the picture that `paint` draws at `size` pixels: SVG for a name ending in ".svg"
// (titled `title`), PNG otherwise. A failure is said in a message naming the file; no file is
// left. Returns whether the file was written.
bool WriteChartImage(QWidget* parent, const QString& path, const QSize& size, const QString& title,
                     const ChartPainter& paint);

// "Save image…": asks for a PNG or SVG file, starting from `suggested`; the name gets ".png"
// when typed without a suffix. Empty when the user cancelled.
QString AskChartImageName(QWidget* parent, const QString& suggested);

// The name as typed, with ".suffix" added when it has none.
QString WithSuffix(const QString& path, const QString& suffix);

// Draws a chart shown on screen as it is laid out there, item by item, so that a vector device
// receives lines and text.
void PaintShownChart(QPainter& painter, const QRectF& target, QChart* chart);

}  // namespace taldor::output
