#pragma once
// The printed report of a bridge crossing as data, on the calculation report's A4 pages and fonts
// (ReportLayout.h): the crossing's inputs, each event's results table (contraction scour, then
// per element local scour, total, scour elevation, foundation margin and flags), the governing
// events, the drawing of each event on a page of its own, and the formulae with each element's
// factors and the rules that fired. One painter draws it (output/ReportPainter).

#include <string>

#include "compute/crossing/Crossing.h"
#include "compute/crossing/CrossingEvaluation.h"
#include "compute/results/ReportLayout.h"

namespace taldor {

struct CrossingReportSource {
    crossing::BridgeCrossing crossing;  // checked
    crossing::CrossingResult result;    // its evaluation
    std::string printedAt;              // the date and time as printed in the header
};

// Each drawing is a Chart item named "qrcDrawing" followed by its event's index (0-based).
ReportLayout BuildCrossingReport(const CrossingReportSource& source,
                                 const ReportMeasurer& measurer);
// The event whose drawing a Chart item holds, -1 for any other item.
int ReportDrawingEvent(const ReportItem& item);

}  // namespace taldor
