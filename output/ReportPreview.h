#pragma once
// The "Report" command of the Results page: asks for observations, builds the report from what
// the calculation window shows and from its calculation, and previews it for printing.

#include <string>

class QWidget;

namespace taldor {
class ProblemWizard;
}

namespace taldor::output {

// `calculationName` is the name the calculation was saved under, empty for one never saved.
void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName = {});

}  // namespace taldor::output
