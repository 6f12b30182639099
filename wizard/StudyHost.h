#pragma once
// The study window of one calculation window: opened from its Results page, kept in step with its
// calculations, and its settings kept with the calculation (saved and loaded with it).

#include <QPointer>
#include <functional>
#include <optional>

#include "compute/studies/StudyTables.h"

class QWidget;

namespace taldor {
class ProblemWizard;
}

namespace taldor::output {
class StudyDialog;
}

namespace taldor::wizard {

class StudyHost {
public:
    // The study window belongs to `window`; `settingsChanged` is called when the settings worth
    // keeping may have changed (a study asked for, the study window closed).
    StudyHost(QWidget* window, std::function<void()> settingsChanged);

    // "Study…": opens the study window of the calculation shown by `wizard`, or brings the open
    // one to the front. Nothing opens without a Results page.
    void open(const ProblemWizard& wizard);
    // A new calculation was shown. Returns whether it has an active formula to study; an open
    // study window follows it, or closes when there is none.
    bool follow(const ProblemWizard& wizard);
    // The language changed: an open study window takes the names of the same calculation as the
    // core words them now, and keeps its results.
    void retranslate(const ProblemWizard& wizard);

    // The settings to keep with the calculation: as the study window shows them while it is open,
    // else as last kept; nothing when they are the window's first settings.
    std::optional<StudySettings> settings() const;
    // The settings of a calculation just opened, for the study window opened next.
    void keep(const std::optional<StudySettings>& settings) { m_kept = settings; }

private:
    QWidget* m_window;
    std::function<void()> m_settingsChanged;
    // The study window, while it is open.
    QPointer<output::StudyDialog> m_dialog;
    std::optional<StudySettings> m_kept;
};

}  // namespace taldor::wizard
