#pragma once
// The Monte Carlo study of the study window: the inputs drawn from the distributions given to
// them, every active formula's depth per sample, its percentiles in a table and, for the formula
// chosen, its histogram with the percentiles and the calculation's own depth marked.

#include <optional>
#include <vector>

#include "output/StudyTab.h"

class QComboBox;
class QLabel;

namespace taldor::output {

class MonteCarloTab final : public StudyTab {
public:
    explicit MonteCarloTab(const DepthModel& model);

    QString caption() const override { return T(QT_TRANSLATE_NOOP("StudyTab", "Monte Carlo")); }
    QString fileStem() const override { return QStringLiteral("monte-carlo"); }
    void modelChanged() override;
    void writeSettings(StudySettings& s) const override;
    void applySettings(const StudySettings& s) override;
    void setRunning(bool running) override;
    std::shared_ptr<StudyJob> makeJob(std::string& refusal) const override;
    QString show(StudyJob& job, const QString& time) override;
    std::function<QString()> cancelledAfter(const StudyJob& job) const override;
    QString statusLine() const override;

protected:
    void clearResults() override;
    void redraw() override { draw(); }
    void relabel() override;
    QWidget* formulaPicker() const override;

private:
    // The distribution of each input row as typed, "fixed" ones included.
    std::vector<DistributionTexts> distributions() const;
    // A row's distribution chosen: the boxes it reads are the ones enabled.
    void distributionChanged(int row);
    void draw();

    QTableWidget* m_inputs;
    QLineEdit* m_samples;
    QLineEdit* m_seed;
    QComboBox* m_formula;
    QLabel* m_notes;

    std::optional<MonteCarloResult> m_result;
    std::vector<DepthSpread> m_spreads;
};

}  // namespace taldor::output
