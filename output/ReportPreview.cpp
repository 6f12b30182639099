#include "output/ReportPreview.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

#include "compute/results/ReportLayout.h"
#include "compute/window/ProblemWizard.h"
#include "output/untObservaciones.h"
#include "output/untReporte.h"
#include "ui/Modal.h"

namespace taldor::output {

void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName) {
    QString none;
    ShowReport(parent, wizard, calculationName, none);
}

void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName, QString& kept,
                const taldor::ReportChartView& chart) {
    taldor::ReportHeader header;
    ShowReport(parent, wizard, calculationName, kept, header, chart);
}

void ShowReport(QWidget* parent, const taldor::ProblemWizard& wizard,
                const std::string& calculationName, QString& kept, taldor::ReportHeader& header,
                const taldor::ReportChartView& chart) {
    taldor::ReportSource source = taldor::ReportSourceOf(wizard);
    source.calculationName = calculationName;
    source.chart = chart;
    {
        // Cancelling the observations does not cancel the report: it is printed without them,
        // under the header kept before.
        TfrmObservaciones observations(parent);
        observations.setInitialText(kept);
        observations.setHeader(header);
        if (taldor::ui::ExecDialog(&observations) == QDialog::Accepted) {
            header = observations.header();
            if (observations.modified() || !kept.isEmpty()) {
                source.observations = observations.lines();
                kept = observations.text();
            }
        }
    }
    source.header = header;
    // The moment the report is made, to the minute, in the local time of the machine.
    source.printedAt = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString();
    TfrmReporte report(source);
    report.preview(parent);
}

}  // namespace taldor::output
