#include "output/ReportPreview.h"

#include <QDialog>

#include "compute/ProblemWizard.h"
#include "compute/ReportLayout.h"
#include "output/untObservaciones.h"
#include "output/untReporte.h"
#include "ui/Modal.h"

namespace taldor::output {

void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard) {
    taldor::ReportSource source = taldor::ReportSourceOf(wizard);
    {
        // Cancelling the observations does not cancel the report: it is printed without them.
        TfrmObservaciones observations(parent);
        if (taldor::ui::ExecDialog(&observations) == QDialog::Accepted && observations.modified()) {
            source.observations = observations.lines();
        }
    }
    TfrmReporte report(taldor::BuildReportLayout(source));
    report.preview(parent);
}

}  // namespace taldor::output
