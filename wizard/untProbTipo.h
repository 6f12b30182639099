#pragma once
// The calculation window: the wizard that leads the user from the global data to the results.
//
// The window is the Qt face of one taldor::ProblemWizard, which decides everything (pages and
// tabs, questions, exit checks, invalidations, the formula panel, the calculation). The window
// holds the handlers of its widgets and menus, which forward the user's events to the wizard,
// and delegates the rest to one part per job:
//   - WizardPages builds the widgets;
//   - WizardWidgetView shows on them what the wizard decides (the WizardView of the core);
//   - StudyHost hosts the study window of the calculation;
//   - CalculationKeeper keeps the calculation: the library, case files, unsaved changes.

#include <QList>
#include <QWidget>
#include <memory>

#include "compute/window/ProblemWizard.h"
#include "library/CaseLibrary.h"
#include "ui/FrameServices.h"
#include "ui/TextSetters.h"

class BoxExitGuard;
class QMenu;

namespace taldor::casefile {
struct CaseInput;
}

namespace taldor::wizard {
class CalculationKeeper;
class StudyHost;
class WizardPages;
class WizardWidgetView;
}  // namespace taldor::wizard

class TfrmProbTipo : public QWidget, public taldor::ui::MenuOwner {
    Q_OBJECT
public:
    // `frame` provides the commands that the window's menu and buttons forward to the frame.
    explicit TfrmProbTipo(taldor::ui::FrameServices* frame, QWidget* parent = nullptr);
    ~TfrmProbTipo() override;

    QList<QMenu*> ownMenus() const override;
    // As large as the pages and the question area, which scroll when the window is smaller.
    QSize sizeHint() const override;

    // The window's logic and its problem state (the report reads both).
    const taldor::ProblemWizard& wizard() const { return *m_wizard; }

    // The calculation as kept: its library row (0 before its first save), name and observations.
    qint64 libraryId() const;
    // The version of that row as this window read or last saved it.
    qint64 libraryVersion() const;
    const QString& calculationName() const;
    const QString& observations() const;
    // Whether the window holds changes since it was created, opened or last saved.
    bool hasUnsavedChanges() const;
    // Whether closing the window must ask first: it holds changes not in the library, or (never
    // saved) a calculation.
    bool needsSavePrompt() const;
    // Asks Save / Discard / Cancel when needed. Returns false when the window must stay (Cancel,
    // or a save that failed).
    bool maySave();

    // Shows a saved calculation: the case is replayed through the window as a user would enter
    // it, and the window then saves back into the calculation's row.
    void loadRecord(const taldor::library::CaseRecord& record);
    // Shows a case read from a file (not in the library: the first save asks for a name).
    void loadCase(const taldor::casefile::CaseInput& c);

    // The "File" menu's commands. save() and saveAs() return whether the library now holds
    // the window's calculation.
    bool mmiFileSaveClick();
    bool mmiFileSaveAsClick();
    void mmiFileExportClick();
    void mmiFileImportClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The language changed: every text of the window is shown again in it.
    void changeEvent(QEvent* event) override;

private:
    // Wiring the widgets' events to the handlers below.
    void connectPages();
    void buildMenus();
    void buildShortcuts();

    // User events.
    void boxChanged(taldor::Box box);
    void userChangedPage(int index);
    void continueClicked(int index);
    void pickerClicked(taldor::Box box);
    void pressCommand(bool calculationOnly);
    void reportClicked();
    void studyClicked();
    void resultsShown();
    void closeWindow();

    taldor::ui::FrameServices* m_frame;

    std::unique_ptr<taldor::wizard::WizardPages> m_pages;
    std::unique_ptr<taldor::wizard::WizardWidgetView> m_view;
    std::unique_ptr<taldor::wizard::StudyHost> m_study;
    std::unique_ptr<taldor::wizard::CalculationKeeper> m_keeper;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_helpMenu = nullptr;

    taldor::ui::TextSetters m_texts;
    bool m_retranslating = false;  // the language is changing: nothing is a new calculation
    BoxExitGuard* m_guard = nullptr;
    std::unique_ptr<taldor::ProblemWizard> m_wizard;
};
