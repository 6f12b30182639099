#include "wizard/CalculationKeeper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include "casefile/CaseFile.h"
#include "compute/window/CaseRoad.h"
#include "library/CaseLibrary.h"
#include "library/WindowCase.h"
#include "ui/FrameServices.h"
#include "ui/Modal.h"
#include "ui/SaveConflict.h"
#include "wizard/StudyHost.h"
#include "wizard/WizardPages.h"
#include "wizard/WizardWidgetView.h"

namespace taldor::wizard {

namespace {

// A text of the keeping of a calculation, marked in the context "CalculationKeeper".
QString Tr(const char* source) {
    return QCoreApplication::translate("CalculationKeeper", source);
}

const char* const kWindowCaption =
    QT_TRANSLATE_NOOP("CalculationKeeper", "Calculation for a specific problem");

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A file name made of the calculation's name: characters that no file system takes are dropped.
QString FileStem(const QString& name) {
    QString stem;
    for (const QChar c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) continue;
        stem += c;
    }
    stem = stem.trimmed();
    return stem.isEmpty() ? QStringLiteral("calculation") : stem;
}

}  // namespace

CalculationKeeper::CalculationKeeper(QWidget* window, ui::FrameServices* frame,
                                     const WizardPages& pages, WizardWidgetView& view,
                                     StudyHost& study)
    : m_window(window), m_frame(frame), m_pages(pages), m_view(view), m_study(study) {}

void CalculationKeeper::attach(ProblemWizard* wizard) {
    m_wizard = wizard;
    if (m_wizard) markSaved();
}

void CalculationKeeper::setObservations(const QString& observations) {
    m_observations = observations;
    updateModified();
}

void CalculationKeeper::setHeader(const ReportHeader& header) {
    m_header = header;
    updateModified();
}

// The calculation as kept, to tell a change: the case of the window with the study settings,
// the report's header, and the observations.
QString CalculationKeeper::snapshot() const {
    casefile::CaseInput c = casefile::CaseOfWindow(*m_wizard, m_view);
    c.study = m_study.settings();
    c.header = m_header;
    return QString::fromStdString(casefile::CaseJson(c).dump()) + QLatin1Char('\n') +
           m_observations;
}

void CalculationKeeper::markSaved() {
    m_savedSnapshot = snapshot();
    m_modified = false;
    updateTitle();
}

void CalculationKeeper::updateModified() {
    if (!m_wizard || m_view.replaying()) return;
    const bool modified = snapshot() != m_savedSnapshot;
    if (modified == m_modified) return;
    m_modified = modified;
    updateTitle();
}

bool CalculationKeeper::hasUnsavedChanges() const {
    return m_wizard && snapshot() != m_savedSnapshot;
}

bool CalculationKeeper::needsSavePrompt() const {
    if (!m_wizard) return false;
    if (m_libraryId != 0) return hasUnsavedChanges();
    return m_wizard->results().has_value() || (!m_name.isEmpty() && hasUnsavedChanges());
}

// The name of the calculation before the window's own caption; a star while changes are not
// saved.
void CalculationKeeper::updateTitle() {
    const QString caption = Tr(kWindowCaption);
    QString title = m_name.isEmpty() ? caption : m_name + QStringLiteral(" - ") + caption;
    if (m_modified) title += QStringLiteral(" *");
    m_window->setWindowTitle(title);
}

void CalculationKeeper::replay(const casefile::CaseInput& c) {
    m_view.setReplaying(true);
    const RoadOutcome outcome = FollowCase(*m_wizard, m_view, c);
    m_view.setReplaying(false);
    // The questions show the answers given, as if the user had chosen them.
    const auto check = [this](Question q, int item) {
        if (QAbstractButton* b = m_pages.answers(q)->button(item)) b->setChecked(true);
    };
    const ProblemState& s = m_wizard->state();
    if (m_wizard->tabVisible(Page::Nivel1)) check(Question::Rg0, c.phenomenon);
    if (m_wizard->tabVisible(Page::Nivel2)) {
        check(s.ClasFeno == 0   ? Question::Rg00
              : s.ClasFeno == 1 ? Question::Rg01
                                : Question::Rg02,
              c.obstacle);
    }
    if (s.ClasChor != 0 && m_wizard->tabVisible(Page::Nivel3)) check(Question::Rg000, c.jet);
    markSaved();
    // A case that no longer goes through stops where a user would, with the same message.
    if (outcome.stop != RoadOutcome::Stop::None)
        ui::Information(m_window, Text(outcome.message), Text(outcome.detail));
}

void CalculationKeeper::loadRecord(const library::CaseRecord& record) {
    casefile::CaseInput c;
    if (const auto problem = casefile::ReadCaseText(record.caseJson.toStdString(), c)) {
        ui::Information(m_window,
                        Tr(QT_TRANSLATE_NOOP("CalculationKeeper",
                                             "The calculation \"%1\" cannot be opened: %2"))
                            .arg(record.name, Text(*problem)));
        return;
    }
    m_libraryId = record.id;
    m_version = record.version;
    m_name = record.name;
    m_observations = record.observations;
    m_header = c.header;
    m_study.keep(c.study);
    replay(c);
}

void CalculationKeeper::loadCase(const casefile::CaseInput& c) {
    m_libraryId = 0;
    m_version = 0;
    m_name = c.name ? Text(*c.name) : QString();
    m_observations = c.observations ? Text(*c.observations) : QString();
    m_header = c.header;
    m_study.keep(c.study);
    replay(c);
    // Read from a file, not yet in the library: it counts as unsaved.
    m_savedSnapshot.clear();
    updateModified();
}

// A library that cannot take the save: no library, or one opened read-only. The calculation
// can still be written to a case file.
bool CalculationKeeper::refuseSave(library::CaseLibrary* library) {
    if (!library) {
        ui::Information(m_window,
                        Tr(QT_TRANSLATE_NOOP("CalculationKeeper",
                                             "No library of calculations is in use: the "
                                             "calculation cannot be saved. Export it to a "
                                             "file instead.")));
        return false;
    }
    const QString text =
        QCoreApplication::translate("CalculationKeeper",
                                    "The calculation cannot be saved: %1\n\nExport it to a case "
                                    "file instead?")
            .arg(library->problem());
    if (ui::Ask(m_window, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                QMessageBox::No) == QMessageBox::Yes)
        exportFile();
    return false;
}

// The server or the file could not take the save: the library names itself and the reason.
// Nothing of the save was kept, and the next operation on the library connects again.
void CalculationKeeper::tellFailure(const library::CaseLibrary& library, const QString& error) {
    ui::Information(m_window,
                    QCoreApplication::translate(
                        "CalculationKeeper",
                        "The calculation could not be saved in the library %1: %2. The library "
                        "keeps its earlier content; this window keeps the calculation, not saved.")
                        .arg(library.displayName(), error));
}

// A new row under a name asked for, proposing the calculation's own.
bool CalculationKeeper::saveNew(library::CaseLibrary& library) {
    QInputDialog prompt(m_window);
    prompt.setObjectName(QStringLiteral("dlgNombre"));
    prompt.setWindowTitle(Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "Save calculation")));
    prompt.setLabelText(Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "Name of the calculation:")));
    prompt.setTextValue(m_name);
    if (ui::ExecDialog(&prompt) != QDialog::Accepted) return false;
    const QString name = prompt.textValue().trimmed();
    if (name.isEmpty()) return false;
    library::CaseRecord record = library::RecordOfWindow(*m_wizard, m_view, name, m_observations,
                                                         m_study.settings(), m_header);
    QString error;
    if (!library.insert(record, &error)) {
        tellFailure(library, error);
        return false;
    }
    m_libraryId = record.id;
    m_version = record.version;
    m_name = name;
    markSaved();
    return true;
}

bool CalculationKeeper::save(bool asNew) {
    library::CaseLibrary* library = m_frame ? m_frame->caseLibrary() : nullptr;
    if (!library || !library->writable()) return refuseSave(library);
    if (asNew || m_libraryId == 0) return saveNew(*library);
    library::CaseRecord record = library::RecordOfWindow(*m_wizard, m_view, m_name, m_observations,
                                                         m_study.settings(), m_header);
    record.id = m_libraryId;
    record.version = m_version;
    library::SaveResult saved = library->update(record);
    if (saved.status == library::SaveStatus::Conflict) {
        switch (ui::AskSaveConflict(m_window, saved.current.name, saved.current.savedBy,
                                    saved.current.modified)) {
            case ui::ConflictChoice::Overwrite:
                saved = library->overwrite(record);
                break;
            case ui::ConflictChoice::SaveAsNew:
                return saveNew(*library);
            case ui::ConflictChoice::Cancel:
                return false;
        }
    }
    if (saved.status == library::SaveStatus::Missing) {
        const QString text =
            QCoreApplication::translate("CalculationKeeper",
                                        "The calculation \"%1\" is no longer in the library %2: "
                                        "someone deleted it after this window opened it. Save "
                                        "this window's calculation as a new one?")
                .arg(m_name, library->displayName());
        if (ui::Ask(m_window, text, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save,
                    QMessageBox::Cancel) == QMessageBox::Save)
            return saveNew(*library);
        return false;
    }
    if (!saved.saved()) {
        tellFailure(*library, saved.error);
        return false;
    }
    m_version = record.version;
    markSaved();
    return true;
}

void CalculationKeeper::exportFile() {
    QFileDialog dialog(m_window, Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "Export calculation")));
    dialog.setObjectName(QStringLiteral("dlgCaseFile"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "taldor cases (*.taldor.json)")));
    dialog.setDefaultSuffix(QStringLiteral("taldor.json"));
    dialog.selectFile(FileStem(m_name) + QStringLiteral(".taldor.json"));
    if (ui::ExecDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    casefile::CaseInput c = casefile::CaseOfWindow(*m_wizard, m_view);
    c.name = m_name.toStdString();
    c.observations = m_observations.toStdString();
    c.header = m_header;
    c.study = m_study.settings();
    const QByteArray line = QByteArray::fromStdString(casefile::CaseFileJson(c).dump()) + '\n';
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit()) {
        ui::Information(m_window,
                        Tr(QT_TRANSLATE_NOOP("CalculationKeeper",
                                             "The calculation could not be exported to %1: %2"))
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
}

void CalculationKeeper::importFile() {
    QFileDialog dialog(m_window, Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "Import calculation")));
    dialog.setObjectName(QStringLiteral("dlgCaseFile"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "taldor cases (*.taldor.json)")),
         Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "All files (*)"))});
    if (ui::ExecDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    if (m_frame) m_frame->openCaseFile(dialog.selectedFiles().constFirst());
}

bool CalculationKeeper::maySave() {
    if (!needsSavePrompt()) return true;
    const QString what =
        m_name.isEmpty()
            ? Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "this calculation"))
            : Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "the calculation \"%1\"")).arg(m_name);
    const int answer =
        ui::Ask(m_window,
                Tr(QT_TRANSLATE_NOOP("CalculationKeeper", "Save the changes to %1 in the library?"))
                    .arg(what),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
                QMessageBox::Cancel);
    if (answer == QMessageBox::Discard) return true;
    if (answer == QMessageBox::Save) return save(false);
    return false;
}

}  // namespace taldor::wizard
