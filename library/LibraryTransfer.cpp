/*
 * Copies saved calculations from one library into another. CopyCalculations checks both libraries,
 * reads the chosen rows whole with loadAll and adds them with insertCopies in one transaction,
 * counting crossings and damaged rows on the way. CopyLibrary opens both libraries from their
 * locations, calls it, and turns the outcome into one translated sentence for the user.
 */
#include "library/LibraryTransfer.h"

#include <QCoreApplication>

namespace taldor::library {

namespace {

// A message of the library, marked in the context "LibraryTransfer", in the language in use.
QString Tr(const char* source) {
    return QCoreApplication::translate("LibraryTransfer", source);
}

// Callers that do not want the reason pass null.
void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

}  // namespace

std::optional<CopyCount> CopyCalculations(const CaseLibrary& from, CaseLibrary& to,
                                          const QList<qint64>& ids, QString* error) {
    if (!from.usable()) {
        SetError(error, from.problem());
        return std::nullopt;
    }
    // A target that is not writable but whose problem() is empty gets a generic message naming it.
    if (!to.writable()) {
        SetError(error,
                 to.problem().isEmpty()
                     ? Tr(QT_TRANSLATE_NOOP("LibraryTransfer", "the library %1 cannot be written"))
                           .arg(to.displayName())
                     : to.problem());
        return std::nullopt;
    }
    // The same engine with the same display name is taken to be the same library.
    if (from.engine() == to.engine() && from.displayName() == to.displayName()) {
        SetError(error, Tr(QT_TRANSLATE_NOOP("LibraryTransfer",
                                             "the library %1 cannot be copied into itself"))
                            .arg(from.displayName()));
        return std::nullopt;
    }
    QString why;
    // Empty `ids` reads the whole library. An id no longer there fails the whole read, so nothing
    // is copied.
    const auto rows = from.loadAll(ids, &why);
    if (!rows) {
        SetError(error, Tr(QT_TRANSLATE_NOOP("LibraryTransfer",
                                             "the calculations of %1 cannot be read: %2"))
                            .arg(from.displayName(), why));
        return std::nullopt;
    }
    CopyCount count;
    count.read = static_cast<int>(rows->size());
    // These counts only feed the report. Damaged rows are still copied as they are.
    for (const CaseRecord& r : *rows) {
        count.damaged += r.damaged.isEmpty() ? 0 : 1;
        count.crossings += r.kind == CaseKind::Crossing ? 1 : 0;
    }
    if (!to.insertCopies(*rows, &why)) {
        SetError(error, Tr(QT_TRANSLATE_NOOP("LibraryTransfer", "nothing was copied into %1: %2"))
                            .arg(to.displayName(), why));
        return std::nullopt;
    }
    // insertCopies is all or none, so on success every row read was copied.
    count.copied = count.read;
    return count;
}

TransferReport CopyLibrary(const QString& source, const QString& target, const QList<qint64>& ids) {
    TransferReport report;
    // The source is only read: not even brought up to date.
    const CaseLibrary from(source, 5000, CaseLibrary::Access::ReadOnly);
    if (!from.usable()) {
        report.text = from.problem();
        return report;
    }
    // Opened read-write by default, so a missing target file is created and an older one is
    // brought up to date.
    CaseLibrary to(target);
    if (!to.usable()) {
        report.text = to.problem();
        return report;
    }
    QString error;
    // A target that opened read-only passes the usable() check above and is refused inside
    // CopyCalculations.
    const auto count = CopyCalculations(from, to, ids, &error);
    if (!count) {
        report.text =
            Tr(QT_TRANSLATE_NOOP("LibraryTransfer", "The calculations were not copied: %1."))
                .arg(error);
        return report;
    }
    report.ok = true;
    report.text =
        Tr(QT_TRANSLATE_NOOP("LibraryTransfer", "Copied %1 of %2 calculations from %3 into %4."))
            .arg(count->copied)
            .arg(count->read)
            .arg(from.displayName(), to.displayName());
    // The counts are appended as extra sentences, e.g. " 2 of them are bridge crossings, kept as
    // such.", only when non-zero.
    if (count->crossings > 0)
        report.text += Tr(QT_TRANSLATE_NOOP("LibraryTransfer",
                                            " %1 of them are bridge crossings, kept as such."))
                           .arg(count->crossings);
    if (count->damaged > 0)
        report.text += Tr(QT_TRANSLATE_NOOP(
                              "LibraryTransfer",
                              " %1 of them cannot be opened as they are (their cases are damaged); "
                              "they were copied unchanged."))
                           .arg(count->damaged);
    return report;
}

}  // namespace taldor::library
