#pragma once
// The sweep of the study window: one input from a value to another in steps, every active
// formula's depth at each step, drawn as one line per formula with the calculation's own value
// marked.

#include <optional>

#include "output/StudyTab.h"

class QComboBox;

namespace taldor::output {

class SweepTab final : public StudyTab {
public:
    explicit SweepTab(const DepthModel& model);

    QString caption() const override { return T(QT_TRANSLATE_NOOP("StudyTab", "Sweep")); }
    QString fileStem() const override { return QStringLiteral("sweep"); }
    void modelChanged() override;
    void writeSettings(StudySettings& s) const override;
    void applySettings(const StudySettings& s) override;
    std::shared_ptr<StudyJob> makeJob(std::string& refusal) const override;
    QString show(StudyJob& job, const QString& time) override;
    QString statusLine() const override;

protected:
    void clearResults() override { m_result.reset(); }
    void redraw() override { draw(); }
    void relabel() override;

private:
    void inputChanged();
    void draw();
    // The input a sweep starts with: the discharge, which every calculation reads.
    Box defaultInput() const;

    QComboBox* m_input;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QLineEdit* m_steps;

    std::optional<SweepResult> m_result;
    SweepSpec m_spec;
};

}  // namespace taldor::output
