#include "output/ReportPreview.h"

#include <QDateTime>
#include <QDialog>

#include "compute/ProblemWizard.h"
#include "compute/ReportLayout.h"
#include "output/untObservaciones.h"
#include "output/untReporte.h"
#include "ui/Modal.h"

namespace taldor::output {

void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName) {
    taldor::ReportSource source = taldor::ReportSourceOf(wizard);
    source.calculationName = calculationName;
    {
        // Cancelling the observations does not cancel the report: it is printed without them.
        TfrmObservaciones observations(parent);
        if (taldor::ui::ExecDialog(&observations) == QDialog::Accepted && observations.modified()) {
            source.observations = observations.lines();
        }
    }
    // The moment the report is made, to the minute, in the local time of the machine.
    source.printedAt = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString();
    TfrmReporte report(source);
    report.preview(parent);
}

}  // namespace taldor::output
