#include "wizard/StudyHost.h"

#include <QWidget>

#include "compute/studies/DepthEvaluation.h"
#include "output/StudyDialog.h"

namespace taldor::wizard {

StudyHost::StudyHost(QWidget* window, std::function<void()> settingsChanged)
    : m_window(window), m_settingsChanged(std::move(settingsChanged)) {}

void StudyHost::open(const ProblemWizard& wizard) {
    if (!m_dialog) {
        const auto model = DepthModel::FromWindow(wizard);
        if (!model) return;
        m_dialog =
            new output::StudyDialog(*model, QString::fromUtf8(model->problem().name), m_window);
        if (m_kept) m_dialog->applySettings(*m_kept);
        QObject::connect(m_dialog, &output::StudyDialog::settingsChanged, m_window, [this] {
            m_kept = settings();
            if (m_settingsChanged) m_settingsChanged();
        });
    }
    // Shown again in front, restored if it was minimised.
    m_dialog->setWindowState((m_dialog->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_dialog->show();
    m_dialog->activateWindow();
}

bool StudyHost::follow(const ProblemWizard& wizard) {
    // The studies vary the depths of the active formulae.
    const auto model = DepthModel::FromWindow(wizard);
    bool formula = false;
    for (int k = 0; model && k < kSlotCount; ++k) formula = formula || model->formula(k);
    if (m_dialog) {
        if (formula) {
            m_dialog->setModel(*model, QString::fromUtf8(model->problem().name));
        } else {
            m_dialog->close();
        }
    }
    return formula;
}

void StudyHost::retranslate(const ProblemWizard& wizard) {
    if (!m_dialog) return;
    if (const auto model = DepthModel::FromWindow(wizard))
        m_dialog->renameModel(*model, QString::fromUtf8(model->problem().name));
}

std::optional<StudySettings> StudyHost::settings() const {
    if (!m_dialog) return m_kept;
    const StudySettings s = m_dialog->settings();
    if (s.isDefault()) return std::nullopt;
    return s;
}

}  // namespace taldor::wizard
