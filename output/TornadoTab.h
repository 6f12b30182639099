#pragma once
// The tornado of the study window: every input varied by +-p % in turn, the change of each active
// formula's depth, drawn for the formula chosen as bars with the largest effect at the top.

#include <optional>

#include "output/StudyTab.h"

class QComboBox;

namespace taldor::output {

class TornadoTab final : public StudyTab {
public:
    explicit TornadoTab(const DepthModel& model);

    QString caption() const override { return T(QT_TRANSLATE_NOOP("StudyTab", "Tornado")); }
    QString fileStem() const override { return QStringLiteral("tornado"); }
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
    QWidget* formulaPicker() const override;

private:
    void draw();

    QLineEdit* m_percent;
    QComboBox* m_formula;

    std::optional<TornadoResult> m_result;
    double m_fraction = 0.1;
};

}  // namespace taldor::output
