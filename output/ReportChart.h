#pragma once
// The scour-time chart of the printed report: the chart of the Graphic page, filled with the
// calculation's series, drawn as vector graphics on any painter.

#include <array>

#include "compute/FormulaPanel.h"
#include "compute/SeriesState.h"

class QPainter;
class QRectF;
class QSizeF;

namespace taldor::output {

// Draws the chart into `box` of the painter's device, laid out as a chart of `size` pixels on
// screen would be (so its fonts and lines keep their proportions) and scaled to the box.
void PaintReportChart(QPainter& painter, const QRectF& box, const QSizeF& size,
                      const std::array<taldor::SeriesState, taldor::kSlotCount>& series);

}  // namespace taldor::output
