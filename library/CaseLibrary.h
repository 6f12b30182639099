#pragma once
// The library of saved calculations: one row per calculation in an embedded SQLite database,
// through Qt SQL.
//
// Every write is one transaction; the connection waits for a busy file rather than failing at
// once, and the journal is written ahead, so that two running programs can share one library
// without losing a write. The statements are plain SQL; only the connection's set-up (journal,
// schema version) speaks SQLite, so that the same code can later be pointed at a server database
// through another Qt SQL driver.

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace taldor::library {

// One saved calculation.
struct CaseRecord {
    qint64 id = 0;  // 0 until it is first saved
    QString name;
    int code = 0;        // Results-level problem code; 0 when the case never reached its obstacle
    QDateTime created;   // UTC; not set by list()
    QDateTime modified;  // UTC; not set by list()
    // The same times as stored (ISO 8601 in UTC, to the millisecond): they sort as the times do.
    QString createdText;
    QString modifiedText;
    QString caseJson;      // the taldor-calc input object (boxes, answers, roughness); not listed
    QString observations;  // not listed
    std::array<QString, 4> formula;  // caption of each formula slot
    std::array<QString, 4> depth;    // each formula's depth as the Results page shows it
    // Set by load(): why the row cannot be opened (malformed JSON, an unknown box), or empty.
    QString damaged;
};

class CaseLibrary {
public:
    // The schema version this program writes (kept in the database's user_version).
    static constexpr int kSchemaVersion = 1;

    // Opens or creates the library file. A file that is damaged, not SQLite, or lacks the table
    // is left alone: the library is then unusable and problem() says why, naming the file. A
    // library written by a newer program is opened read-only, and problem() says so.
    explicit CaseLibrary(const QString& path, int busyTimeoutMs = 5000);
    ~CaseLibrary();
    CaseLibrary(const CaseLibrary&) = delete;
    CaseLibrary& operator=(const CaseLibrary&) = delete;

    const QString& path() const { return m_path; }
    bool usable() const { return m_usable; }
    bool writable() const { return m_usable && !m_readOnly; }
    // The message to show when the library is unusable or read-only; empty otherwise.
    const QString& problem() const { return m_problem; }

    // Every row, without its case and observations, the times only as texts: a list of
    // thousands comes quickly, and load() tells a damaged row when it is shown.
    // Returns nothing when the reading failed (`error` says why).
    std::optional<std::vector<CaseRecord>> list(QString* error = nullptr) const;
    std::optional<CaseRecord> load(qint64 id, QString* error = nullptr) const;

    // The writes. Each is one transaction: on failure (read-only, full disk, locked by another
    // program beyond the busy timeout) nothing of it is kept and `error` says why.
    // insert() sets the record's id and both times; update() its modified time.
    bool insert(CaseRecord& record, QString* error = nullptr);
    bool update(CaseRecord& record, QString* error = nullptr);
    bool rename(qint64 id, const QString& name, QString* error = nullptr);
    bool remove(const QList<qint64>& ids, QString* error = nullptr);

    // Why a case JSON cannot be opened, or empty.
    static QString caseProblem(const QString& caseJson);

    // For tests: the connection's name in QSqlDatabase.
    const QString& connectionName() const { return m_connection; }

private:
    bool openChecked();
    bool openWritable();
    bool migrate(int from);
    QString fail(const QString& what) const;

    QString m_path;
    QString m_connection;
    int m_busyTimeoutMs;
    bool m_usable = false;
    bool m_readOnly = false;
    QString m_problem;
};

}  // namespace taldor::library
