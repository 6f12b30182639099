#pragma once
// The "Report" command of the Results page: asks for observations, builds the report from what
// the calculation window shows and from its calculation, and previews it for printing.

#include <string>

#include "compute/results/ReportLayout.h"

class QString;
class QWidget;

namespace taldor {
class ProblemWizard;
}

namespace taldor::output {

// `calculationName` is the name the calculation was saved under, empty for one never saved.
void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName = {});
// The same for a window that keeps its observations and report header: the dialog opens with
// them, and what is given with OK replaces them. `chart` is how the window's Graphic page shows
// the chart (its time axis and zoom), which the report's chart page repeats. The report's PDF
// title and the file name the print dialog offers come from the calculation's name.
void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName, QString& observations,
                const taldor::ReportChartView& chart = {});
void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName, QString& observations,
                taldor::ReportHeader& header, const taldor::ReportChartView& chart = {});

}  // namespace taldor::output
