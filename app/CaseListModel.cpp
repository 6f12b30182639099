#include "app/CaseListModel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include "compute/numbers/NumberReading.h"
#include "library/WindowCase.h"

namespace taldor::app {

QString ShownAbbreviation(const QString& abbreviation) {
    if (abbreviation.isEmpty()) return abbreviation;
    return QCoreApplication::translate("ProblemAbbreviation", abbreviation.toLatin1().constData());
}

CaseListModel::CaseListModel(QObject* parent) : QAbstractTableModel(parent) {}

bool CaseListModel::load(library::CaseLibrary* library, QString* error) {
    beginResetModel();
    m_library = library;
    m_rows.clear();
    bool ok = true;
    if (library && library->usable()) {
        if (auto rows = library->list(error)) {
            m_rows = std::move(*rows);
        } else {
            ok = false;
        }
    }
    m_checked.assign(m_rows.size(), 0);
    m_damage.assign(m_rows.size(), QString());
    endResetModel();
    return ok;
}

const QString& CaseListModel::damage(int row) const {
    const auto i = static_cast<std::size_t>(row);
    if (!m_checked[i]) {
        QString error;
        const auto whole = m_library ? m_library->load(m_rows[i].id, &error) : std::nullopt;
        m_damage[i] = whole ? whole->damaged : error;
        m_checked[i] = 1;
    }
    return m_damage[i];
}

QStringList CaseListModel::savers() const {
    QSet<QString> who;
    for (const library::CaseRecord& r : m_rows)
        if (!r.savedBy.isEmpty()) who.insert(r.savedBy);
    QStringList sorted(who.cbegin(), who.cend());
    sorted.sort(Qt::CaseInsensitive);
    return sorted;
}

void CaseListModel::setDepthCaptions(const std::array<QString, 4>& formulae) {
    if (formulae == m_depthCaptions) return;
    m_depthCaptions = formulae;
    Q_EMIT headerDataChanged(Qt::Horizontal, Depth1, Depth4);
}

void CaseListModel::removeIds(const QList<qint64>& ids) {
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (!ids.contains(record(row).id)) continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.erase(m_rows.begin() + row);
        m_checked.erase(m_checked.begin() + row);
        m_damage.erase(m_damage.begin() + row);
        endRemoveRows();
    }
}

int CaseListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CaseListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CaseListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const library::CaseRecord& r = record(index.row());
    const int column = index.column();
    // The stored time is read only for the rows shown.
    const auto modified = [&r] {
        return QDateTime::fromString(r.modifiedText, Qt::ISODateWithMs).toLocalTime();
    };
    const auto slot = static_cast<std::size_t>(column - Depth1);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            switch (column) {
                case Name:
                    return r.name;
                case Problem:
                    if (!damage(index.row()).isEmpty()) return tr("damaged");
                    return ShownAbbreviation(library::ProblemAbbreviation(r.code));
                case Modified:
                    return QLocale::c().toString(modified(), QStringLiteral("yyyy-MM-dd HH:mm"));
                case SavedBy:
                    return r.savedBy;
                case Kind:
                    return r.kind == library::CaseKind::Crossing ? tr("Bridge crossing")
                                                                 : tr("Calculation");
                default:
                    return r.depth[slot];
            }
        case SortRole:
            switch (column) {
                case Name:
                    return r.name.toCaseFolded();
                case Problem:
                    return damage(index.row()).isEmpty() ? library::ProblemAbbreviation(r.code)
                                                         : QStringLiteral("~");
                case Modified:
                    return r.modifiedText;
                case SavedBy:
                    return r.savedBy.toCaseFolded();
                case Kind:
                    return static_cast<int>(r.kind);
                default: {
                    // Depths sort as numbers; "inactive", "null" and empty cells below them all.
                    const ParsedText p = ParseBoxText(r.depth[slot].toStdString());
                    return p.kind == TextKind::Number ? p.value : -1.0;
                }
            }
        case Qt::ToolTipRole:
            if (!damage(index.row()).isEmpty())
                return tr("Cannot be opened: %1").arg(damage(index.row()));
            if (column == SavedBy || column == Modified) {
                const QString when =
                    QLocale::c().toString(modified(), QStringLiteral("yyyy-MM-dd HH:mm"));
                return r.savedBy.isEmpty() ? tr("Saved on %1").arg(when)
                                           : tr("Saved by %1 on %2").arg(r.savedBy, when);
            }
            if (column >= Depth1 && column <= Depth4) return r.formula[slot];
            return {};
        case Qt::ForegroundRole:
            if (!damage(index.row()).isEmpty()) return QBrush(QColor(160, 0, 0));
            return {};
        default:
            return {};
    }
}

QVariant CaseListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Name:
            return tr("Name");
        case Problem:
            return tr("Model problem");
        case Modified:
            return tr("Modified");
        case SavedBy:
            return tr("Saved by");
        case Kind:
            return tr("Kind");
        default: {
            // The formula's name heads its depths when the rows are all of one model problem.
            const QString& formula = m_depthCaptions[static_cast<std::size_t>(section - Depth1)];
            return formula.isEmpty() ? tr("Depth %1 [m]").arg(section - Depth1 + 1)
                                     : tr("%1 [m]").arg(formula);
        }
    }
}

Qt::ItemFlags CaseListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Name && m_library && m_library->writable())
        f |= Qt::ItemIsEditable;
    return f;
}

bool CaseListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Name || role != Qt::EditRole || !m_library)
        return false;
    const QString name = value.toString().trimmed();
    library::CaseRecord& r = m_rows[static_cast<std::size_t>(index.row())];
    if (name.isEmpty() || name == r.name) return false;
    QString error;
    if (!m_library->rename(r.id, name, &error)) {
        if (m_onError) m_onError(error);
        return false;
    }
    r.name = name;
    if (const auto fresh = m_library->load(r.id)) r.modifiedText = fresh->modifiedText;
    Q_EMIT dataChanged(index, this->index(index.row(), Modified));
    return true;
}

CaseFilterModel::CaseFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(CaseListModel::SortRole);
}

void CaseFilterModel::setProblems(const QSet<QString>& problems, bool everyRow) {
    m_problems = problems;
    m_everyRow = everyRow;
    invalidateFilter();
}

void CaseFilterModel::setSearch(const QString& text, const QSet<qint64>& byObservations) {
    m_text = text;
    m_byObservations = byObservations;
    invalidateFilter();
}

void CaseFilterModel::setSavedBy(const QString& who) {
    m_savedBy = who;
    invalidateFilter();
}

void CaseFilterModel::setKind(std::optional<library::CaseKind> kind) {
    m_kind = kind;
    invalidateFilter();
}

bool CaseFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const auto* model = static_cast<const CaseListModel*>(sourceModel());
    const library::CaseRecord& r = model->record(sourceRow);
    if (m_kind && r.kind != *m_kind) return false;
    if (!m_everyRow && !m_problems.isEmpty() &&
        !m_problems.contains(library::ProblemAbbreviation(r.code)))
        return false;
    if (!m_text.isEmpty() && !r.name.contains(m_text, Qt::CaseInsensitive) &&
        !m_byObservations.contains(r.id))
        return false;
    return m_savedBy.isEmpty() || r.savedBy == m_savedBy;
}

}  // namespace taldor::app

namespace taldor::app {

void CaseListModel::retranslate() {
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

}  // namespace taldor::app
