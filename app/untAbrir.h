#pragma once
// The open-problem dialog: the library's calculations and bridge crossings in a grid, sortable
// by column, filtered by kind, by model problem, by a text in their names or observations and by
// who saved them, to open, rename in place or delete. It lists the library again when another
// program or person has changed it: as soon as a team library tells, or when the dialog is
// activated.

#include <QDialog>
#include <QList>
#include <vector>

#include "library/CaseLibrary.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace taldor::app {
class CaseFilterModel;
class CaseListModel;

// The library in use as a person finds it again: the file's path, or the team library's URI
// (one that holds a password is never used, so none is shown).
QString LibraryLocation(const library::CaseLibrary& library);
}  // namespace taldor::app

class TfrmAbrir : public QDialog {
    Q_OBJECT
public:
    // `library` may be nullptr (no library in use): the grid is then empty.
    explicit TfrmAbrir(taldor::library::CaseLibrary* library = nullptr, QWidget* parent = nullptr);
    ~TfrmAbrir() override;

    // A change of the tick of "All" inverts the enabled state of the seven problem boxes.
    void cbTodosClick();
    // Opens the selected calculations: the dialog closes accepted with them in chosen(). A
    // calculation that cannot be opened says why, and the dialog stays.
    void btnAbrirClick();
    void btnCancelarClick();
    // Removes the selected rows from the library after a confirmation.
    void deleteSelected();

    // Lists the library again when it changed since it was last listed, keeping the selection.
    void refresh();

    // The calculations that "Abrir" chose, read whole from the library.
    const std::vector<taldor::library::CaseRecord>& chosen() const { return m_chosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void retranslateUi();
    void showStatus();
    void applyFilter();
    void applySearch();
    void load();
    void fillSavers();
    QList<int> selectedRows() const;  // rows of the library model, in the grid's order

    taldor::library::CaseLibrary* m_library;
    taldor::app::CaseListModel* m_model = nullptr;
    taldor::app::CaseFilterModel* m_filter = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* m_status = nullptr;
    QString m_loadError;  // why the library could not be listed, or empty
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QList<QCheckBox*> m_problems;
    QCheckBox* cbTodos = nullptr;
    QLineEdit* edtBuscar = nullptr;
    QComboBox* cbxGuardadoPor = nullptr;
    QComboBox* cbxTipo = nullptr;
    QLabel* m_kindLabel = nullptr;
    QString m_stamp;
    QLabel* m_savedByLabel = nullptr;
    std::vector<taldor::library::CaseRecord> m_chosen;
};
