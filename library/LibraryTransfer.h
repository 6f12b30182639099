#pragma once
// Moving calculations and crossings between libraries: a whole file library into a team library on
// a server, a selection of a team library into a file. Rows are copied as they are (names, times,
// who saved them, cases, even those that cannot be opened), each with a new number in the target,
// in one transaction: all of them or none, never some silently left out.

#include <QList>
#include <QString>
#include <optional>

#include "library/CaseLibrary.h"

namespace taldor::library {

struct CopyCount {
    int read = 0;       // rows read from the source
    int copied = 0;     // rows written into the target: all that were read
    int damaged = 0;    // of those, rows whose case cannot be opened as it is (copied all the same)
    int crossings = 0;  // of those, bridge crossings (the others are calculations)
};

// Copies the rows `ids` of `from` (all of them when `ids` is empty) into `to`. Nothing when
// `error` says why: a library unusable or read-only, a row gone meanwhile, a failed write.
std::optional<CopyCount> CopyCalculations(const CaseLibrary& from, CaseLibrary& to,
                                          const QList<qint64>& ids, QString* error = nullptr);

// The command-line entries: what to print and whether it succeeded.
struct TransferReport {
    bool ok = false;
    QString text;
};
// The calculations `ids` (all when empty) of the library at `source` (a file or a server), which
// is only read, into the one at `target` (a file is made when missing).
TransferReport CopyLibrary(const QString& source, const QString& target, const QList<qint64>& ids);

}  // namespace taldor::library
