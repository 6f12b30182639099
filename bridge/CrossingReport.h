#pragma once
// The bridge crossing's report on paper: the core's layout (compute/results/CrossingReport.h)
// drawn by the one report painter (output/ReportPainter.h), each event's drawing by the crossing
// window's painter, into the print preview or a PDF file.

#include <QString>

#include "compute/results/CrossingReport.h"

class QPainter;
class QPrinter;
class QWidget;

namespace taldor::bridge {

// Draws one page of a crossing's report; `dpi` is the device's resolution.
void PaintCrossingReportPage(QPainter& painter, const taldor::ReportLayout& layout, int page,
                             double dpi, const taldor::CrossingReportSource& source);
// Writes the whole report as a PDF file; whether it was written.
bool WriteCrossingReportPdf(const taldor::CrossingReportSource& source, const QString& path);
// The print preview of the report, shown through the modal seam.
void ShowCrossingReport(QWidget* parent, const taldor::CrossingReportSource& source);

}  // namespace taldor::bridge
