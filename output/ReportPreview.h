#pragma once
// The "Report" command of the Results page: asks for observations, builds the report from what
// the calculation window shows and from its calculation, and previews it for printing.

#include <string>

class QString;
class QWidget;

namespace taldor {
class ProblemWizard;
}

namespace taldor::output {

// `calculationName` is the name the calculation was saved under, empty for one never saved.
void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName = {});
// The same for a window that keeps its observations: the dialog opens with them, and given
// observations (OK) replace them.
void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName, QString& observations);

}  // namespace taldor::output
