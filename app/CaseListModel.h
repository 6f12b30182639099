#pragma once
// The rows of the Open dialog's grid: the calculations and bridge crossings of the library, one
// row each, with the name editable in place, and the filter in front of it (kind, model problem,
// a text searched in the names and observations, who saved).

#include <QAbstractTableModel>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "library/CaseLibrary.h"

namespace taldor::app {

// A model problem's abbreviation ("PBP") as the language in use writes it ("PPi" in Spanish).
QString ShownAbbreviation(const QString& abbreviation);

class CaseListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // SavedBy comes last among the model's columns; the grid shows it beside Modified.
    enum Column {
        Name = 0,
        Problem,
        Modified,
        Depth1,
        Depth2,
        Depth3,
        Depth4,
        SavedBy,
        Kind,  // calculation or bridge crossing; the grid shows it beside Name
        ColumnCount
    };
    // The role the grid sorts by: texts without case, times, depths as numbers.
    static constexpr int SortRole = Qt::UserRole;

    explicit CaseListModel(QObject* parent = nullptr);

    // Lists the library again; `error` says why nothing could be read.
    bool load(library::CaseLibrary* library, QString* error = nullptr);
    // Called with the reason when a name typed in place cannot be written.
    void setErrorHandler(std::function<void(const QString&)> handler) {
        m_onError = std::move(handler);
    }

    const library::CaseRecord& record(int row) const {
        return m_rows[static_cast<std::size_t>(row)];
    }
    void removeIds(const QList<qint64>& ids);
    // The language changed: the headers and the cells are shown again in it.
    void retranslate();
    // Everyone who saved a listed row, sorted.
    QStringList savers() const;
    // The depth columns' headings: the formula names of one model problem, or (empty names)
    // "Depth 1" ... "Depth 4" when the rows are of several problems.
    void setDepthCaptions(const std::array<QString, 4>& formulae);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Why a row cannot be opened, or empty; its case is read from the library the first time
    // it is asked for (only the rows shown are).
    const QString& damage(int row) const;

private:
    library::CaseLibrary* m_library = nullptr;
    std::vector<library::CaseRecord> m_rows;
    // Per row: whether its case has been read yet, and what was wrong with it.
    mutable std::vector<char> m_checked;
    mutable std::vector<QString> m_damage;
    std::function<void(const QString&)> m_onError;
    std::array<QString, 4> m_depthCaptions;
};

// Shows the rows that pass every filter: the ticked model problems (their abbreviations), or
// every problem; a text in the name or the observations; who saved the row.
class CaseFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CaseFilterModel(QObject* parent = nullptr);
    // `everyRow` shows all rows whatever the problems; so does an empty set of problems.
    void setProblems(const QSet<QString>& problems, bool everyRow);
    // Rows whose name holds `text` (whatever its case) or whose id is in `byObservations`; an
    // empty text shows every row.
    void setSearch(const QString& text, const QSet<qint64>& byObservations);
    // Rows saved by `who`; empty shows everyone's.
    void setSavedBy(const QString& who);
    // Rows of one kind; nothing shows both kinds.
    void setKind(std::optional<library::CaseKind> kind);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QSet<QString> m_problems;
    bool m_everyRow = true;
    QString m_text;
    QSet<qint64> m_byObservations;
    QString m_savedBy;
    std::optional<library::CaseKind> m_kind;
};

}  // namespace taldor::app
