#pragma once
// The library of saved calculations: one row per calculation, through Qt SQL, in either of two
// databases with the same statements:
// - an SQLite file on the engineer's own machine (the default): the connection waits for a busy
//   file rather than failing at once, and the journal is written ahead, so that two running
//   programs can share one library without losing a write;
// - a team library on a PostgreSQL server, named by a connection URI
//   (postgresql://host/dbname?sslmode=require, several hosts as libpq takes them). Credentials
//   come from libpq's own places (~/.pgpass, the connection service file, the PG variables); the
//   program neither asks for nor keeps a password. A connection that breaks (the server
//   restarted, the network gone) is opened again by the next operation.
// Every write is one transaction, so that nothing half-written is ever kept. Each row carries a
// version, raised by every save, and who saved it and when: a save over a row that someone else
// saved since it was read is told apart from a failure (SaveStatus::Conflict), so that the
// window can ask whether to overwrite it, save a new calculation or cancel.
// Only the connection's set-up (journal, schema version, privileges, notifications) speaks the
// engine's own dialect.

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QSocketNotifier;

namespace taldor::library {

// What a row holds: a calculation of one structure, or a bridge crossing (its piers, abutments
// and flood events); each kind opens in its own window.
enum class CaseKind { Calculation, Crossing };

// One saved calculation or crossing.
struct CaseRecord {
    qint64 id = 0;  // 0 until it is first saved
    CaseKind kind = CaseKind::Calculation;
    QString name;
    int code = 0;        // Results-level problem code; 0 when the case never reached its obstacle
    QDateTime created;   // UTC; not set by list()
    QDateTime modified;  // UTC: the last save; not set by list()
    // The same times as stored (ISO 8601 in UTC, to the millisecond): they sort as the times do.
    QString createdText;
    QString modifiedText;
    // The row's version as it was read or last saved: 1 after the first save, one more after
    // each; 0 for a record never saved. update() saves only over the version it is given.
    qint64 version = 0;
    // Who saved the row last: the database user on a server, the system user for a file; empty
    // for rows saved before the library recorded it.
    QString savedBy;
    // The case as its file holds it (casefile::CaseFileJson, or casefile::CrossingJson for a
    // crossing); not listed.
    QString caseJson;
    QString observations;            // not listed
    std::array<QString, 4> formula;  // caption of each formula slot
    std::array<QString, 4> depth;    // each formula's depth as the Results page shows it
    // Set by load(): why the row cannot be opened (malformed JSON, an unknown box, a case format
    // newer than this program reads), or empty.
    QString damaged;
};

// What a save over an existing row came to.
enum class SaveStatus {
    Saved,     // written; the record holds its new version, time and author
    Conflict,  // the row was saved by someone else since it was read: nothing written
    Missing,   // the row is no longer in the library (deleted meanwhile): nothing written
    Failed,    // the library could not be written (read-only, server gone, disk full ...)
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    // Missing and Failed: the reason, to show (a server's errors name the server).
    QString error;
    // Conflict: the row as it is now in the library, without its case and observations (who
    // saved it, when, its version, its name).
    CaseRecord current;
    bool saved() const { return status == SaveStatus::Saved; }
};

// The connection string (libpq's key='value' pairs) that a server library's URI comes to, as the
// library hands it to Qt's driver: a server's tools and tests connect the same way. Nothing when
// the URI cannot be used (`problem` says why: malformed, or holding a password).
std::optional<QString> ServerConnectionOptions(const QString& uri, QString* problem = nullptr);

class CaseLibrary {
public:
    enum class Engine { SQLite, PostgreSQL };

    // The schema version this program writes: kept in the library's table library_schema (and,
    // in a file, in SQLite's user_version too, which programs before that table read).
    static constexpr int kSchemaVersion = 3;

    // True when `location` names a server library (a postgresql:// or postgres:// URI) rather
    // than a file.
    static bool isServerLocation(const QString& location);

    // Opens the library at `location`: a file (created when missing) or a server URI. A file
    // that is damaged, not SQLite, or lacks the table, a server that cannot be reached, a wrong
    // password, a missing database, another program's database, a server library of an older
    // schema: the library is then unusable, problem() says why, naming the file or the server,
    // and nothing is written. A library written by a newer program, a file in a folder the user
    // cannot write, a server user allowed only to read: it is opened read-only, and problem()
    // says so. An SQLite file of an older schema is brought up to date in one transaction.
    //
    // Opened for reading only (Access::ReadOnly), a library is never changed, not even brought
    // up to date or created: copying calculations out of it leaves it as it was.
    enum class Access { ReadWrite, ReadOnly };
    explicit CaseLibrary(const QString& location, int busyTimeoutMs = 5000,
                         Access access = Access::ReadWrite);
    ~CaseLibrary();
    CaseLibrary(const CaseLibrary&) = delete;
    CaseLibrary& operator=(const CaseLibrary&) = delete;

    Engine engine() const { return m_engine; }
    // The location as given: the file's path, or the server's URI.
    const QString& path() const { return m_location; }
    // How to name the library to a person, in a title or a message: the file's native path, or
    // "DATABASE on HOST" (the hosts as given, "the local server" when none is).
    const QString& displayName() const { return m_display; }
    // Who the saves are recorded as: the database user, or the system user for a file.
    const QString& user() const { return m_user; }

    bool usable() const { return m_usable; }
    bool writable() const { return m_usable && !m_readOnly; }
    // The message to show when the library is unusable or read-only; empty otherwise.
    const QString& problem() const { return m_problem; }

    // Every row, without its case and observations, the times only as texts: a list of
    // thousands comes quickly, and load() tells a damaged row when it is shown.
    // Returns nothing when the reading failed (`error` says why).
    std::optional<std::vector<CaseRecord>> list(QString* error = nullptr) const;
    std::optional<CaseRecord> load(qint64 id, QString* error = nullptr) const;
    // Whole rows (case and observations too) of `ids`, or of the whole library when `ids` is
    // empty, in the order of their ids; a listed id no longer in the library is an error.
    std::optional<std::vector<CaseRecord>> loadAll(const QList<qint64>& ids,
                                                   QString* error = nullptr) const;

    // The ids of the rows whose observations hold `text`, whatever its case (on an SQLite file,
    // the case of letters beyond ASCII counts): the Open dialog's search, which looks at the
    // names itself, from the list. Returns nothing when the reading failed.
    std::optional<QSet<qint64>> observationsHolding(const QString& text,
                                                    QString* error = nullptr) const;

    // A short text that changes whenever a row is saved, added or removed, by this program or
    // another: compared with an earlier one, it tells cheaply whether to list the library again.
    std::optional<QString> changeStamp(QString* error = nullptr) const;
    // On a server library, calls `onChange` (in the event loop, while `context` lives) when
    // another connection has saved, added or removed a row; false when the library cannot tell
    // (a file: compare changeStamp() instead, e.g. when the window is activated).
    bool watchChanges(QObject* context, std::function<void()> onChange);

    // The writes. Each is one transaction: on failure (read-only, full disk, locked by another
    // program beyond the busy timeout, the server gone) nothing of it is kept and `error` says
    // why. Each records the time and this library's user() on the rows it writes.
    // insert() sets the record's id, both times, its version and author.
    bool insert(CaseRecord& record, QString* error = nullptr);
    // Saves `record` over its row only when the row is still at record.version; on success the
    // record takes the new version, time and author.
    SaveResult update(CaseRecord& record);
    // Saves `record` over its row whatever its version now (the user chose to overwrite
    // another's save).
    SaveResult overwrite(CaseRecord& record);
    bool rename(qint64 id, const QString& name, QString* error = nullptr);
    bool remove(const QList<qint64>& ids, QString* error = nullptr);
    // Adds whole records as they are (names, times, authors, cases) in one transaction, each
    // with a new id and version 1: copying calculations from another library. All or none.
    bool insertCopies(const std::vector<CaseRecord>& records, QString* error = nullptr);

    // Why a case JSON of the kind cannot be opened, or empty.
    static QString caseProblem(const QString& caseJson, CaseKind kind = CaseKind::Calculation);

    // For tests: the connection's name in QSqlDatabase.
    const QString& connectionName() const { return m_connection; }

private:
    // SQLite
    bool openFile();
    bool openChecked(bool immutable);
    bool openWritable();
    // PostgreSQL
    bool openServer();
    bool connectServer(QString* error);
    bool reconnect(QString* error) const;
    bool connectionBroken() const;
    // Both
    bool createOrMigrate(int from);
    QString fail(const QString& what) const;
    QString serverError(const QString& what) const;
    SaveResult save(CaseRecord& record, bool overwrite);
    template <typename Read>
    auto read(QString* error, Read work) const -> decltype(work(error));
    template <typename Work>
    bool write(QString* error, Work work);

    Engine m_engine = Engine::SQLite;
    QString m_location;
    QString m_display;
    QString m_conninfo;
    QString m_user;
    QString m_connection;
    int m_busyTimeoutMs;
    Access m_access;
    bool m_usable = false;
    bool m_readOnly = false;
    QString m_problem;
    // The schema version opened (a file in a folder that cannot be written may be older) and
    // the listed columns as read from it.
    int m_schema = kSchemaVersion;
    QString m_columns;
    // Those told of other connections' changes, and the server connection's socket watched
    // for them.
    struct Watcher;
    mutable std::vector<std::unique_ptr<Watcher>> m_watchers;
    mutable std::unique_ptr<QSocketNotifier> m_notifier;
    void listen() const;
    void deliverNotifications() const;
};

}  // namespace taldor::library
