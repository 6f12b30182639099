#include "app/untAbrir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/CaseListModel.h"
#include "compute/problems/ModelProblems.h"
#include "library/WindowCase.h"
#include "ui/Modal.h"

QString taldor::app::LibraryLocation(const library::CaseLibrary& library) {
    return library.engine() == library::CaseLibrary::Engine::SQLite
               ? QDir::toNativeSeparators(library.path())
               : library.path();
}

namespace {
// A depth column is as wide as "Depth 1 [m]", or as its formula's name when that is longer.
constexpr int kDepthWidth = 95;
}  // namespace

using taldor::app::CaseFilterModel;
using taldor::app::CaseListModel;

TfrmAbrir::TfrmAbrir(taldor::library::CaseLibrary* library, QWidget* parent)
    : QDialog(parent), m_library(library) {
    setObjectName(QStringLiteral("frmAbrir"));
    setWindowFlags(taldor::ui::kDialogFlags);

    m_model = new CaseListModel(this);
    m_model->setErrorHandler([this](const QString& error) {
        taldor::ui::Information(this, tr("The name cannot be changed: %1").arg(error));
    });
    m_filter = new CaseFilterModel(this);
    m_filter->setSourceModel(m_model);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_filter);
    DBGrid1->setSortingEnabled(true);
    DBGrid1->sortByColumn(CaseListModel::Modified, Qt::DescendingOrder);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click opens; the name is edited with F2 or a click on a selected name.
    DBGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    DBGrid1->setWordWrap(false);
    const int widths[] = {210,         105,         120, kDepthWidth, kDepthWidth,
                          kDepthWidth, kDepthWidth, 100, 110};
    for (int c = 0; c < CaseListModel::ColumnCount; ++c) DBGrid1->setColumnWidth(c, widths[c]);
    DBGrid1->horizontalHeader()->moveSection(
        DBGrid1->horizontalHeader()->visualIndex(CaseListModel::SavedBy),
        CaseListModel::Modified + 1);
    DBGrid1->horizontalHeader()->moveSection(
        DBGrid1->horizontalHeader()->visualIndex(CaseListModel::Kind), CaseListModel::Name + 1);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QTableView::activated, this, &TfrmAbrir::btnAbrirClick);

    btnAbrir = new QPushButton(this);
    btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    btnAbrir->setAutoDefault(false);
    connect(btnAbrir, &QPushButton::clicked, this, &TfrmAbrir::btnAbrirClick);
    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmAbrir::btnCancelarClick);

    auto* side = new QVBoxLayout;
    side->addWidget(btnAbrir);
    side->addWidget(btnCancelar);
    side->addSpacing(12);
    // One filter box per entry of the descriptor table's list.
    for (const taldor::FilterBox& problem : taldor::FilterBoxes()) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromLatin1(problem.name));
        // The filter goes by the problem's code; the caption is its abbreviation in the
        // language in use.
        box->setProperty("problem", QString::fromLatin1(problem.caption));
        connect(box, &QCheckBox::toggled, this, &TfrmAbrir::applyFilter);
        side->addWidget(box);
        m_problems << box;
    }
    cbTodos = new QCheckBox(this);
    cbTodos->setObjectName(QStringLiteral("cbTodos"));
    connect(cbTodos, &QCheckBox::toggled, this, &TfrmAbrir::cbTodosClick);
    side->addWidget(cbTodos);
    side->addStretch(1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblBiblioteca"));
    m_status->setWordWrap(true);

    edtBuscar = new QLineEdit(this);
    edtBuscar->setObjectName(QStringLiteral("edtBuscar"));
    edtBuscar->setClearButtonEnabled(true);
    connect(edtBuscar, &QLineEdit::textChanged, this, &TfrmAbrir::applySearch);
    cbxGuardadoPor = new QComboBox(this);
    cbxGuardadoPor->setObjectName(QStringLiteral("cbxGuardadoPor"));
    cbxGuardadoPor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_savedByLabel = new QLabel(this);
    m_savedByLabel->setBuddy(cbxGuardadoPor);
    cbxTipo = new QComboBox(this);
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    cbxTipo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The data of each choice: the kind shown, or -1 for both.
    cbxTipo->addItem(QString(), -1);
    cbxTipo->addItem(QString(), static_cast<int>(taldor::library::CaseKind::Calculation));
    cbxTipo->addItem(QString(), static_cast<int>(taldor::library::CaseKind::Crossing));
    connect(cbxTipo, &QComboBox::currentIndexChanged, this, [this] {
        const int kind = cbxTipo->currentData().toInt();
        m_filter->setKind(kind < 0 ? std::nullopt
                                   : std::optional(static_cast<taldor::library::CaseKind>(kind)));
    });
    m_kindLabel = new QLabel(this);
    m_kindLabel->setBuddy(cbxTipo);
    auto* top = new QHBoxLayout;
    top->addWidget(edtBuscar, 1);
    top->addWidget(m_kindLabel);
    top->addWidget(cbxTipo);
    top->addWidget(m_savedByLabel);
    top->addWidget(cbxGuardadoPor);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(DBGrid1, 1);
    left->addWidget(m_status);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);
    setFixedSize(1110, 470);

    load();
    retranslateUi();
    connect(cbxGuardadoPor, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setSavedBy(cbxGuardadoPor->currentData().toString()); });
    // A team library tells at once when another person saves; a file is looked at again when
    // the dialog is activated (event()).
    if (m_library) m_library->watchChanges(this, [this] { refresh(); });
    if (m_filter->rowCount() > 0) DBGrid1->selectRow(0);
}

// Lists the library and says which it is.
void TfrmAbrir::load() {
    m_loadError.clear();
    if (m_library && !m_model->load(m_library, &m_loadError) && m_loadError.isEmpty())
        m_loadError = QStringLiteral("?");
    showStatus();
    m_stamp = m_library ? m_library->changeStamp().value_or(QString()) : QString();
    fillSavers();
}

// "Everyone", then each person who saved a listed calculation; the choice stays when it is
// still listed.
void TfrmAbrir::fillSavers() {
    const QString chosen = cbxGuardadoPor->currentData().toString();
    const QSignalBlocker quiet(cbxGuardadoPor);
    cbxGuardadoPor->clear();
    cbxGuardadoPor->addItem(tr("Everyone"), QString());
    for (const QString& who : m_model->savers()) cbxGuardadoPor->addItem(who, who);
    const int at = cbxGuardadoPor->findData(chosen);
    cbxGuardadoPor->setCurrentIndex(at < 0 ? 0 : at);
    m_filter->setSavedBy(cbxGuardadoPor->currentData().toString());
}

void TfrmAbrir::refresh() {
    if (!m_library) return;
    const std::optional<QString> stamp = m_library->changeStamp();
    if (!stamp || *stamp == m_stamp) return;
    QList<qint64> selected;
    for (int row : selectedRows()) selected << m_model->record(row).id;
    load();
    applySearch();
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const int source = m_filter->mapToSource(m_filter->index(row, 0)).row();
        if (selected.contains(m_model->record(source).id))
            DBGrid1->selectionModel()->select(
                m_filter->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

bool TfrmAbrir::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) refresh();
    return QDialog::event(event);
}

// The names are searched here, the observations (not listed) in the library.
void TfrmAbrir::applySearch() {
    const QString text = edtBuscar->text().trimmed();
    QSet<qint64> byObservations;
    if (!text.isEmpty() && m_library)
        byObservations = m_library->observationsHolding(text).value_or(QSet<qint64>());
    m_filter->setSearch(text, byObservations);
}

void TfrmAbrir::retranslateUi() {
    setWindowTitle(tr("Open calculations"));
    btnAbrir->setText(tr("Open"));
    btnCancelar->setText(tr("Cancel"));
    for (QCheckBox* box : m_problems)
        box->setText(taldor::app::ShownAbbreviation(box->property("problem").toString()));
    cbTodos->setText(tr("All"));
    m_model->retranslate();
    edtBuscar->setPlaceholderText(tr("Search the names and observations"));
    m_savedByLabel->setText(tr("Saved by:"));
    if (cbxGuardadoPor->count() > 0) cbxGuardadoPor->setItemText(0, tr("Everyone"));
    m_kindLabel->setText(tr("Kind:"));
    cbxTipo->setItemText(0, tr("All kinds"));
    cbxTipo->setItemText(1, tr("Calculations"));
    cbxTipo->setItemText(2, tr("Bridge crossings"));
    showStatus();
}

// Which library is listed, or why none is.
void TfrmAbrir::showStatus() {
    if (!m_library) {
        m_status->setText(tr("No library of calculations is in use."));
    } else if (!m_loadError.isEmpty()) {
        m_status->setText(tr("The library %1 cannot be read: %2")
                              .arg(taldor::app::LibraryLocation(*m_library), m_loadError));
    } else {
        const QString where = taldor::app::LibraryLocation(*m_library);
        m_status->setText(m_library->writable() ? tr("Library: %1").arg(where)
                                                : tr("Library: %1 (read-only)").arg(where));
    }
}

void TfrmAbrir::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

TfrmAbrir::~TfrmAbrir() = default;

void TfrmAbrir::cbTodosClick() {
    for (QCheckBox* box : m_problems) box->setEnabled(!box->isEnabled());
    applyFilter();
}

// "All" shows every row; otherwise the ticked problems' rows, or every row when none is ticked.
void TfrmAbrir::applyFilter() {
    QSet<QString> ticked;
    for (QCheckBox* box : m_problems)
        if (box->isChecked()) ticked << box->property("problem").toString();
    m_filter->setProblems(ticked, cbTodos->isChecked());
    // The rows of one model problem: its formulae's names head the depth columns.
    std::array<QString, 4> formulae;
    if (!cbTodos->isChecked() && ticked.size() == 1) {
        for (const taldor::ProblemDescriptor& problem : taldor::ModelProblems()) {
            if (taldor::library::ProblemAbbreviation(problem.code) != *ticked.cbegin()) continue;
            for (std::size_t k = 0; k < formulae.size(); ++k)
                if (problem.formulae[k].name)
                    formulae[k] = QString::fromUtf8(problem.formulae[k].name);
            break;
        }
    }
    m_model->setDepthCaptions(formulae);
    for (int c = CaseListModel::Depth1; c <= CaseListModel::Depth4; ++c)
        DBGrid1->setColumnWidth(
            c, std::max(kDepthWidth, DBGrid1->horizontalHeader()->sectionSizeHint(c)));
}

QList<int> TfrmAbrir::selectedRows() const {
    QList<int> rows;
    QModelIndexList selected = DBGrid1->selectionModel()->selectedRows();
    if (selected.isEmpty() && DBGrid1->currentIndex().isValid())
        selected << DBGrid1->currentIndex();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : selected) {
        const int row = m_filter->mapToSource(index).row();
        if (row >= 0 && !rows.contains(row)) rows << row;
    }
    return rows;
}

void TfrmAbrir::btnAbrirClick() {
    if (!m_library) return;
    std::vector<taldor::library::CaseRecord> chosen;
    for (int row : selectedRows()) {
        const taldor::library::CaseRecord& listed = m_model->record(row);
        QString error;
        std::optional<taldor::library::CaseRecord> full = m_library->load(listed.id, &error);
        if (full && !full->damaged.isEmpty()) error = full->damaged;
        if (!full || !full->damaged.isEmpty()) {
            taldor::ui::Information(this, tr("The calculation \"%1\" cannot be "
                                             "opened: %2")
                                              .arg(listed.name, error));
            return;
        }
        chosen.push_back(std::move(*full));
    }
    if (chosen.empty()) return;
    m_chosen = std::move(chosen);
    accept();
}

void TfrmAbrir::btnCancelarClick() {
    reject();
}

void TfrmAbrir::deleteSelected() {
    if (!m_library) return;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) return;
    const QString what =
        rows.size() == 1
            ? tr("Delete the calculation \"%1\" from the library?")
                  .arg(m_model->record(rows[0]).name)
            : tr("Delete the %1 selected calculations from the library?").arg(rows.size());
    if (taldor::ui::Ask(this, what, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                        QMessageBox::No) != QMessageBox::Yes)
        return;
    QList<qint64> ids;
    for (int row : rows) ids << m_model->record(row).id;
    QString error;
    if (!m_library->remove(ids, &error)) {
        taldor::ui::Information(this, tr("The calculations cannot be deleted: %1").arg(error));
        return;
    }
    m_model->removeIds(ids);
}

bool TfrmAbrir::eventFilter(QObject* watched, QEvent* event) {
    // While a name is edited in place the keys go to its editor, not to the grid.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
