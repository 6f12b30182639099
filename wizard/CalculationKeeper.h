#pragma once
// The calculation of a window as kept: its row in the library of saved calculations, its name and
// observations, the case files it is exported to and imported from, whether it holds changes not
// saved, and the window's title that says so. A calculation opened is replayed through the window
// as a user would enter it.

#include <QString>
#include <QtGlobal>

#include "compute/results/ReportHeader.h"

class QWidget;

namespace taldor {
class ProblemWizard;
}

namespace taldor::casefile {
struct CaseInput;
}

namespace taldor::library {
class CaseLibrary;
struct CaseRecord;
}  // namespace taldor::library

namespace taldor::ui {
class FrameServices;
}

namespace taldor::wizard {

class StudyHost;
class WizardPages;
class WizardWidgetView;

class CalculationKeeper {
public:
    CalculationKeeper(QWidget* window, ui::FrameServices* frame, const WizardPages& pages,
                      WizardWidgetView& view, StudyHost& study);

    // The logic of the window, once it exists; nullptr after it is gone. The window's content as
    // it then stands counts as saved.
    void attach(ProblemWizard* wizard);

    // The library row (0 before the first save), the name and the observations.
    qint64 libraryId() const { return m_libraryId; }
    // The row's version as this window read or last saved it: a save over a row that someone
    // else saved since then asks first.
    qint64 libraryVersion() const { return m_version; }
    const QString& name() const { return m_name; }
    const QString& observations() const { return m_observations; }
    // Observations given in the report's dialog.
    void setObservations(const QString& observations);
    // The report's project, structure, engineer and checker, typed with the observations.
    const ReportHeader& header() const { return m_header; }
    void setHeader(const ReportHeader& header);

    // Whether the window holds changes since it was created, opened or last saved.
    bool hasUnsavedChanges() const;
    // Whether closing the window must ask first: it holds changes not in the library, or (never
    // saved) a calculation.
    bool needsSavePrompt() const;
    // Asks Save / Discard / Cancel when needed. Returns false when the window must stay.
    bool maySave();
    // Something the calculation keeps may have changed: the title's star follows.
    void updateModified();

    // A saved calculation, replayed; the window then saves back into its row.
    void loadRecord(const library::CaseRecord& record);
    // A case read from a file, replayed; not in the library, so the first save asks for a name.
    void loadCase(const casefile::CaseInput& c);

    // Saves into the library: into the calculation's own row, or (`asNew`, or never saved) into
    // a new row under a name asked for. A row that someone else saved since this window read it
    // is never saved over silently: the user chooses to overwrite it, to save a new calculation
    // or to cancel; a row deleted meanwhile is offered to be saved as a new one. Returns whether
    // the library now holds the calculation; when not, the window stays marked unsaved.
    bool save(bool asNew);
    // Writes the calculation to a case file chosen in a dialog.
    void exportFile();
    // Opens a case file chosen in a dialog, in a new window.
    void importFile();

    // The window's caption: the calculation's name, the window's own caption in the language in
    // use, and a star while changes are not saved.
    void updateTitle();

private:
    QString snapshot() const;
    void markSaved();
    void replay(const casefile::CaseInput& c);
    bool saveNew(library::CaseLibrary& library);
    bool refuseSave(library::CaseLibrary* library);
    void tellFailure(const library::CaseLibrary& library, const QString& error);

    QWidget* m_window;
    ui::FrameServices* m_frame;
    const WizardPages& m_pages;
    WizardWidgetView& m_view;
    StudyHost& m_study;
    ProblemWizard* m_wizard = nullptr;

    qint64 m_libraryId = 0;
    qint64 m_version = 0;
    QString m_name;
    QString m_observations;
    ReportHeader m_header;
    QString m_savedSnapshot;
    bool m_modified = false;
};

}  // namespace taldor::wizard
