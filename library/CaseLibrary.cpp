#include "library/CaseLibrary.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <map>

#include "casefile/CaseFile.h"
#include "casefile/CrossingFile.h"

namespace taldor::library {

namespace {

// A message of the library, marked in the context "CaseLibrary", in the language in use.
QString Tr(const char* source) {
    return QCoreApplication::translate("CaseLibrary", source);
}

QAtomicInt g_connections;

// The notification channel a server library's writes are announced on.
const char* const kChannel = "taldor_library";

// Schema steps: step k brings a library of version k to version k + 1. Every earlier version
// keeps its step, so that a library of any age is brought up to date; all the steps a library
// needs run in one transaction. "{id}" stands for the engine's self-numbering key.
const std::vector<std::vector<const char*>>& Migrations() {
    static const std::vector<std::vector<const char*>> steps = {
        // 0 -> 1: the calculations.
        {"CREATE TABLE calculation ("
         " id {id},"
         " name VARCHAR(400) NOT NULL,"
         " code INTEGER NOT NULL,"
         " created VARCHAR(40) NOT NULL,"
         " modified VARCHAR(40) NOT NULL,"
         " case_json TEXT NOT NULL,"
         " observations TEXT NOT NULL,"
         " formula1 VARCHAR(100), depth1 VARCHAR(40),"
         " formula2 VARCHAR(100), depth2 VARCHAR(40),"
         " formula3 VARCHAR(100), depth3 VARCHAR(40),"
         " formula4 VARCHAR(100), depth4 VARCHAR(40))",
         "CREATE INDEX calculation_modified ON calculation (modified)"},
        // 1 -> 2: each row's version and who saved it; the schema version in a table, as both
        // engines keep it.
        {"ALTER TABLE calculation ADD COLUMN version INTEGER NOT NULL DEFAULT 1",
         "ALTER TABLE calculation ADD COLUMN saved_by VARCHAR(200) NOT NULL DEFAULT ''",
         "CREATE TABLE library_schema (version INTEGER NOT NULL)",
         "INSERT INTO library_schema (version) VALUES (2)"},
        // 2 -> 3: the kind of each row, calculation or crossing; the rows kept are calculations.
        {"ALTER TABLE calculation ADD COLUMN kind VARCHAR(20) NOT NULL DEFAULT 'calculation'"},
    };
    return steps;
}

// What the list shows; a row's case and observations are read only when it is loaded. An older
// library read as it is (read-only, in a folder that cannot be written) lacks columns: one of
// schema 1 has no version or author, one of schema 1 or 2 holds calculations only.
const char* const kColumns =
    "id, name, code, created, modified, version, saved_by, formula1, depth1, formula2, depth2,"
    " formula3, depth3, formula4, depth4, kind";
const char* const kColumnsOfSchema1 =
    "id, name, code, created, modified, 1, '', formula1, depth1, formula2, depth2,"
    " formula3, depth3, formula4, depth4, 'calculation'";
const char* const kColumnsOfSchema2 =
    "id, name, code, created, modified, version, saved_by, formula1, depth1, formula2, depth2,"
    " formula3, depth3, formula4, depth4, 'calculation'";
constexpr int kKindColumn = 15;
constexpr int kCaseColumn = 16;

// The kind as the column holds it.
const char* KindText(CaseKind kind) {
    return kind == CaseKind::Crossing ? "crossing" : "calculation";
}

QString TimeText(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}
QDateTime TimeOf(const QString& text) {
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
    return t.toUTC();
}

QDateTime Now() {
    return QDateTime::currentDateTimeUtc();
}

CaseRecord RecordOf(const QSqlQuery& q) {
    CaseRecord r;
    r.id = q.value(0).toLongLong();
    r.name = q.value(1).toString();
    r.code = q.value(2).toInt();
    r.createdText = q.value(3).toString();
    r.modifiedText = q.value(4).toString();
    r.version = q.value(5).toLongLong();
    r.savedBy = q.value(6).toString();
    for (int k = 0; k < 4; ++k) {
        r.formula[static_cast<std::size_t>(k)] = q.value(7 + 2 * k).toString();
        r.depth[static_cast<std::size_t>(k)] = q.value(8 + 2 * k).toString();
    }
    r.kind = q.value(kKindColumn).toString() == QLatin1String(KindText(CaseKind::Crossing))
                 ? CaseKind::Crossing
                 : CaseKind::Calculation;
    return r;
}

// A whole row: the listed columns, then the case and the observations.
CaseRecord WholeRecordOf(const QSqlQuery& q) {
    CaseRecord r = RecordOf(q);
    r.created = TimeOf(r.createdText);
    r.modified = TimeOf(r.modifiedText);
    r.caseJson = q.value(kCaseColumn).toString();
    r.observations = q.value(kCaseColumn + 1).toString();
    r.damaged = CaseLibrary::caseProblem(r.caseJson, r.kind);
    return r;
}

// Qt binds a null string as SQL NULL; the text columns hold empty texts instead.
QString NotNull(const QString& s) {
    return s.isNull() ? QString(QLatin1String("")) : s;
}

void BindSlots(QSqlQuery& q, const CaseRecord& r) {
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        q.bindValue(QStringLiteral(":formula%1").arg(k + 1), NotNull(r.formula[i]));
        q.bindValue(QStringLiteral(":depth%1").arg(k + 1), NotNull(r.depth[i]));
    }
}

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

QString ErrorOf(const QSqlQuery& q) {
    return q.lastError().text().trimmed();
}

// The name of the system user running the program, for the rows saved into a file.
QString SystemUser() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QStringLiteral("unknown") : user;
}

// A server location taken apart by libpq itself (it reads URIs as it reads key=value strings):
// the connection string handed to Qt's driver, and the name shown to a person.
struct ServerLocation {
    QString conninfo;
    QString database;
    QString server;
    QString problem;
};

QString QuotedValue(const QString& value) {
    QString out = value;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

ServerLocation ParseServer(const QString& uri) {
    ServerLocation out;
    char* message = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.toUtf8().constData(), &message);
    if (!options) {
        out.problem = message ? QString::fromLocal8Bit(message).trimmed()
                              : Tr(QT_TRANSLATE_NOOP("CaseLibrary", "it is not a connection URI"));
        if (message) PQfreemem(message);
        return out;
    }
    std::map<QString, QString> values;
    for (const PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val) values[QString::fromUtf8(o->keyword)] = QString::fromUtf8(o->val);
    PQconninfoFree(options);
    if (values.count(QStringLiteral("password"))) {
        out.problem = Tr(QT_TRANSLATE_NOOP(
            "CaseLibrary",
            "it holds a password, which the program neither takes nor keeps: put it in the file "
            "~/.pgpass (or the connection service file) and leave it out of the address"));
        return out;
    }
    // A server that does not answer is given up after a while, and the server's administrator
    // sees which program is connected.
    values.emplace(QStringLiteral("connect_timeout"), QStringLiteral("10"));
    values.emplace(QStringLiteral("fallback_application_name"), QStringLiteral("taldor"));
    for (const auto& [key, value] : values) {
        // Qt's driver reads ';' as a separator of its own options.
        if (value.contains(QLatin1Char(';'))) {
            out.problem =
                Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                     "its setting %1 holds a ';', which cannot be passed on"))
                    .arg(key);
            return out;
        }
        if (!out.conninfo.isEmpty()) out.conninfo += QLatin1Char(' ');
        out.conninfo += key + QLatin1Char('=') + QuotedValue(value);
    }
    auto valueOf = [&](const char* key) {
        const auto it = values.find(QString::fromLatin1(key));
        return it == values.end() ? QString() : it->second;
    };
    out.database = valueOf("dbname");
    out.server = valueOf("host");
    if (out.server.isEmpty()) out.server = valueOf("hostaddr");
    if (out.server.isEmpty() && !valueOf("service").isEmpty())
        out.server = Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the server of service %1"))
                         .arg(valueOf("service"));
    if (out.server.isEmpty()) out.server = qEnvironmentVariable("PGHOST");
    if (out.server.isEmpty()) out.server = Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the local server"));
    out.server.replace(QLatin1Char(','), QLatin1String(", "));
    return out;
}

QString DisplayOf(const QString& database, const QString& server) {
    return Tr(QT_TRANSLATE_NOOP("CaseLibrary", "%1 on %2"))
        .arg(database.isEmpty() ? Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the default database"))
                                : database,
             server);
}

// The Qt handle of a connection's libpq connection, or null.
PGconn* PgConnection(const QSqlDatabase& db) {
    if (!db.driver()) return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver's handle is a PGconn*, named by its struct where Qt names it.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

}  // namespace

std::optional<QString> ServerConnectionOptions(const QString& uri, QString* problem) {
    const ServerLocation where = ParseServer(uri);
    if (!where.problem.isEmpty()) {
        SetError(problem, where.problem);
        return std::nullopt;
    }
    return where.conninfo;
}

bool CaseLibrary::isServerLocation(const QString& location) {
    return location.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

CaseLibrary::CaseLibrary(const QString& location, int busyTimeoutMs, Access access)
    : m_location(location),
      m_connection(QStringLiteral("taldor-library-%1").arg(g_connections.fetchAndAddRelaxed(1))),
      m_busyTimeoutMs(busyTimeoutMs),
      m_access(access),
      m_columns(QString::fromLatin1(kColumns)) {
    if (isServerLocation(location)) {
        m_engine = Engine::PostgreSQL;
        m_usable = openServer();
    } else {
        m_engine = Engine::SQLite;
        m_display = QDir::toNativeSeparators(location);
        m_user = SystemUser();
        m_usable = openFile();
    }
}

struct CaseLibrary::Watcher {
    QPointer<QObject> context;
    std::function<void()> onChange;
};

CaseLibrary::~CaseLibrary() {
    m_notifier.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString CaseLibrary::fail(const QString& what) const {
    if (m_engine == Engine::PostgreSQL) {
        return Tr(QT_TRANSLATE_NOOP(
                      "CaseLibrary",
                      "The team library %1 cannot be used: %2. The program goes on without it and "
                      "does not write to it."))
            .arg(m_display, what);
    }
    return Tr(QT_TRANSLATE_NOOP(
                  "CaseLibrary",
                  "The library %1 cannot be used: %2. The program goes on without it and "
                  "does not write to it."))
        .arg(m_display, what);
}

// --- SQLite ------------------------------------------------------------------------------------

bool CaseLibrary::openFile() {
    const QFileInfo info(m_location);
    if (info.exists() && info.size() > 0) {
        // A library the user may not change (its file or its folder is read-only) is read
        // as it is. Without its side files, which could not be made in such a folder, it is
        // read as a file that nobody changes meanwhile.
        const bool canWrite = info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
        const bool immutable = !canWrite && !QFile::exists(m_location + QLatin1String("-wal"));
        // An existing file is first looked at read-only: nothing is written to a file that turns
        // out damaged or foreign, not even the journal mode.
        if (!openChecked(immutable)) return false;
        if (m_readOnly) return true;
        if (m_access == Access::ReadOnly) {
            m_readOnly = true;
            return true;
        }
        if (!canWrite) {
            m_readOnly = true;
            m_problem = Tr(QT_TRANSLATE_NOOP(
                               "CaseLibrary",
                               "The library %1 is in a folder or a file you cannot write: it is "
                               "opened read-only. Its calculations can be viewed and exported, but "
                               "not saved in it."))
                            .arg(m_display);
            return true;
        }
        QSqlDatabase::removeDatabase(m_connection);
    } else if (m_access == Access::ReadOnly) {
        m_problem =
            fail(info.exists() ? Tr(QT_TRANSLATE_NOOP("CaseLibrary", "it is empty"))
                               : Tr(QT_TRANSLATE_NOOP("CaseLibrary", "there is no such file")));
        return false;
    } else if (info.exists() && info.isDir()) {
        m_problem =
            Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                 "The library %1 is a folder, not a file. The program goes on "
                                 "without a library."))
                .arg(m_display);
        return false;
    } else if (!QDir().mkpath(info.absolutePath())) {
        m_problem =
            Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                 "The library %1 cannot be created: its folder cannot be made. "
                                 "The program goes on without a library."))
                .arg(m_display);
        return false;
    }
    return openWritable();
}

namespace {

// The schema version of a file as its table and SQLite's user_version keep it (before the table,
// user_version alone); -1 with the reason in `why` when the file is no library.
int FileSchema(QSqlDatabase& db, QString& why) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        why = Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                   "it is damaged or is not a library of calculations (%1)"))
                  .arg(ErrorOf(q));
        return -1;
    }
    const int userVersion = q.value(0).toInt();
    const QStringList tables = db.tables();
    if (userVersion == 0 && !tables.isEmpty()) {
        why = Tr(QT_TRANSLATE_NOOP("CaseLibrary", "it is an SQLite database of another program"));
        return -1;
    }
    if (userVersion > 0 && !tables.contains(QStringLiteral("calculation"))) {
        why = Tr(QT_TRANSLATE_NOOP("CaseLibrary", "its table of calculations is missing"));
        return -1;
    }
    if (!tables.contains(QStringLiteral("library_schema"))) return userVersion;
    if (!q.exec(QStringLiteral("SELECT version FROM library_schema")) || !q.next()) {
        why = Tr(QT_TRANSLATE_NOOP("CaseLibrary", "its schema version cannot be read (%1)"))
                  .arg(ErrorOf(q));
        return -1;
    }
    // Both are written together; should they differ, the newer one is believed, so that a
    // library of a newer program is never written by this one.
    return std::max(userVersion, q.value(0).toInt());
}

}  // namespace

bool CaseLibrary::openChecked(bool immutable) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (immutable) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(m_location).absoluteFilePath());
        url.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        db.setDatabaseName(m_location);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    }
    if (!db.open()) {
        m_problem = fail(db.lastError().text());
        return false;
    }
    QSqlQuery q(db);
    // Connection set-up, in SQLite's own words: is it SQLite at all, an integrity check, then
    // the schema version.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        m_problem =
            fail(Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                      "it is damaged or is not a library of calculations (%1)"))
                     .arg(ErrorOf(q)));
        return false;
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() ||
        q.value(0).toString() != QLatin1String("ok")) {
        m_problem = fail(Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the file is damaged (%1)"))
                             .arg(q.lastError().isValid() ? ErrorOf(q) : q.value(0).toString()));
        return false;
    }
    q.finish();
    QString why;
    const int version = FileSchema(db, why);
    if (version < 0) {
        m_problem = fail(why);
        return false;
    }
    m_schema = version;
    if (version == 1) m_columns = QString::fromLatin1(kColumnsOfSchema1);
    if (version == 2) m_columns = QString::fromLatin1(kColumnsOfSchema2);
    if (version > kSchemaVersion) {
        m_readOnly = true;
        m_problem =
            Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                 "The library %1 was written by a newer version of taldor: it "
                                 "is opened read-only, and calculations cannot be saved in it."))
                .arg(m_display);
        return true;
    }
    return true;
}

bool CaseLibrary::openWritable() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_location);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    if (!db.open()) {
        m_problem = fail(db.lastError().text());
        return false;
    }
    QSqlQuery q(db);
    // Connection set-up: the journal is written ahead, so that readers never block the writer.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        m_problem = fail(ErrorOf(q));
        return false;
    }
    q.finish();
    QString why;
    const int version = FileSchema(db, why);
    if (version < 0) {
        m_problem = fail(why);
        return false;
    }
    m_columns = QString::fromLatin1(kColumns);
    m_schema = kSchemaVersion;
    return createOrMigrate(version);
}

// --- PostgreSQL --------------------------------------------------------------------------------

bool CaseLibrary::connectServer(QString* error) {
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    if (!db.isValid()) {
        SetError(error, Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                             "the PostgreSQL driver of Qt is not installed (Debian "
                                             "package libqt6sql6-psql)")));
        return false;
    }
    // Everything goes through the connection options, which the driver hands to libpq as
    // they are; user name and password are left to libpq's own sources.
    db.setConnectOptions(m_conninfo);
    if (!db.open()) {
        SetError(error, db.lastError().databaseText().trimmed());
        return false;
    }
    return true;
}

bool CaseLibrary::connectionBroken() const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen()) return true;
    PGconn* connection = PgConnection(db);
    return !connection || PQstatus(connection) == CONNECTION_BAD;
}

bool CaseLibrary::reconnect(QString* error) const {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The socket is watched no more before it is closed: its number may come back with the new
    // connection.
    m_notifier.reset();
    db.close();
    if (!db.open()) {
        SetError(error,
                 Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the server cannot be reached again (%1)"))
                     .arg(db.lastError().databaseText().trimmed()));
        return false;
    }
    if (!m_watchers.empty()) listen();
    return true;
}

namespace {

// Names of the tables in the schema the statements use.
std::optional<QSet<QString>> ServerTables(QSqlDatabase& db, QString& why) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral(
            "SELECT c.relname FROM pg_catalog.pg_class c"
            " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
            " WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'f')"))) {
        why = ErrorOf(q);
        return std::nullopt;
    }
    QSet<QString> tables;
    while (q.next()) tables.insert(q.value(0).toString());
    return tables;
}

}  // namespace

bool CaseLibrary::openServer() {
    const ServerLocation where = ParseServer(m_location);
    m_display = DisplayOf(where.database, where.server);
    if (!where.problem.isEmpty()) {
        // Shown without the password it may hold.
        QUrl shown(m_location);
        shown.setPassword(QString());
        m_problem = Tr(QT_TRANSLATE_NOOP(
                           "CaseLibrary",
                           "The team library %1 cannot be used: %2. The program goes on without "
                           "it."))
                        .arg(shown.isValid() ? shown.toString() : m_location, where.problem);
        return false;
    }
    m_conninfo = where.conninfo;
    QString why;
    if (!connectServer(&why)) {
        QString hint;
        if (why.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
            why.contains(QLatin1String("authentication"), Qt::CaseInsensitive))
            hint = Tr(QT_TRANSLATE_NOOP(
                "CaseLibrary",
                " The password is read from ~/.pgpass, the connection service file or the "
                "variable PGPASSWORD; the program keeps none."));
        m_problem =
            Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                 "The team library %1 cannot be opened: %2.%3 The program goes on "
                                 "without it and has written nothing."))
                .arg(m_display, why, hint);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT current_user, current_database(), pg_is_in_recovery()")) ||
        !q.next()) {
        m_problem = fail(ErrorOf(q));
        return false;
    }
    m_user = q.value(0).toString();
    m_display = DisplayOf(q.value(1).toString(), where.server);
    const bool standby = q.value(2).toBool();
    q.finish();

    auto tables = ServerTables(db, why);
    if (!tables) {
        m_problem = fail(why);
        return false;
    }
    if (tables->isEmpty() && m_access == Access::ReadOnly) {
        m_problem =
            fail(Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the database holds no calculations")));
        return false;
    }
    if (tables->isEmpty()) {
        // An empty database becomes a library when its user may create tables; otherwise its
        // administrator creates them (taldor-team-library.sql).
        if (standby) {
            m_problem =
                fail(Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                          "the database is empty, and the server is a standby "
                                          "that takes no writes")));
            return false;
        }
        return createOrMigrate(0);
    }
    if (!tables->contains(QStringLiteral("calculation"))) {
        m_problem = fail(
            Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the database holds another program's tables")));
        return false;
    }
    int version = 0;
    if (!tables->contains(QStringLiteral("library_schema")) ||
        !q.exec(QStringLiteral("SELECT version FROM library_schema")) || !q.next() ||
        (version = q.value(0).toInt()) <= 0) {
        m_problem = fail(Tr(QT_TRANSLATE_NOOP("CaseLibrary", "its schema version is missing (%1)"))
                             .arg(ErrorOf(q)));
        return false;
    }
    if (version < kSchemaVersion) {
        // A team library is brought up to date by its administrator, for everyone at once:
        // its users' programs may be of the older version still.
        m_problem = fail(
            Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                 "its tables are of an older version of taldor (schema %1; this "
                                 "program needs %2): the database's administrator brings them up "
                                 "to date"))
                .arg(version)
                .arg(kSchemaVersion));
        return false;
    }
    if (version > kSchemaVersion) {
        m_readOnly = true;
        m_problem = Tr(QT_TRANSLATE_NOOP(
                           "CaseLibrary",
                           "The team library %1 was written by a newer version of taldor: it is "
                           "opened read-only, and calculations cannot be saved in it."))
                        .arg(m_display);
        return true;
    }
    if (m_access == Access::ReadOnly) {
        m_readOnly = true;
        return true;
    }
    if (!q.exec(QStringLiteral("SELECT has_table_privilege('calculation', 'INSERT'),"
                               " has_table_privilege('calculation', 'UPDATE')")) ||
        !q.next()) {
        m_problem = fail(ErrorOf(q));
        return false;
    }
    if (!q.value(0).toBool() || !q.value(1).toBool()) {
        m_readOnly = true;
        m_problem = Tr(QT_TRANSLATE_NOOP(
                           "CaseLibrary",
                           "The team library %1 is opened read-only: the database user %2 may "
                           "read its calculations but not save them."))
                        .arg(m_display, m_user);
    } else if (standby) {
        m_readOnly = true;
        m_problem = Tr(QT_TRANSLATE_NOOP(
                           "CaseLibrary",
                           "The team library %1 is opened read-only: the server is a standby "
                           "that takes no writes. Name the primary server first in the address, "
                           "or add target_session_attrs=read-write to it."))
                        .arg(m_display);
    }
    return true;
}

// --- Both engines ------------------------------------------------------------------------------

bool CaseLibrary::createOrMigrate(int from) {
    if (from == kSchemaVersion) return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const auto& steps = Migrations();
    const QString id = m_engine == Engine::PostgreSQL
                           ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                           : QStringLiteral("INTEGER PRIMARY KEY");
    if (!db.transaction()) {
        m_problem = fail(db.lastError().text());
        return false;
    }
    QSqlQuery q(db);
    QString why;
    bool ok = true;
    for (int v = from; ok && v < kSchemaVersion; ++v) {
        for (const char* statement : steps[static_cast<std::size_t>(v)]) {
            QString sql = QString::fromLatin1(statement);
            sql.replace(QLatin1String("{id}"), id);
            if (!q.exec(sql)) {
                ok = false;
                why = ErrorOf(q);
                break;
            }
        }
    }
    // The schema version moves with its steps, in the same transaction; a file keeps it in
    // user_version too, which programs before the table read.
    if (ok) {
        ok = q.exec(QStringLiteral("UPDATE library_schema SET version = %1").arg(kSchemaVersion));
        if (ok && m_engine == Engine::SQLite)
            ok = q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        if (!ok) why = ErrorOf(q);
    }
    q.finish();
    if (ok && db.commit()) return true;
    if (why.isEmpty()) why = db.lastError().text();
    db.rollback();
    m_problem = fail(
        from == 0
            ? Tr(QT_TRANSLATE_NOOP("CaseLibrary", "its tables cannot be created (%1)")).arg(why)
            : Tr(QT_TRANSLATE_NOOP("CaseLibrary", "its schema cannot be brought up to date (%1)"))
                  .arg(why));
    return false;
}

QString CaseLibrary::caseProblem(const QString& caseJson, CaseKind kind) {
    if (kind == CaseKind::Crossing) {
        const casefile::Json json =
            casefile::Json::parse(caseJson.toStdString(), nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded())
            return Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the crossing is not valid JSON"));
        crossing::BridgeCrossing c;
        const auto problem = casefile::ReadCrossing(json, c);
        return problem ? QString::fromStdString(problem->message) : QString();
    }
    casefile::CaseInput c;
    const auto problem = casefile::ReadCaseText(caseJson.toStdString(), c);
    return problem ? QString::fromStdString(*problem) : QString();
}

QString CaseLibrary::serverError(const QString& what) const {
    if (m_engine != Engine::PostgreSQL || !connectionBroken()) return what;
    return Tr(QT_TRANSLATE_NOOP(
                  "CaseLibrary",
                  "the connection to the server of the team library %1 was lost (%2); the next "
                  "operation connects again"))
        .arg(m_display, what);
}

// Runs a reading; on a server whose connection broke since the last operation (restarted, the
// network gone for a while), the connection is opened again and the reading tried once more.
template <typename Read>
auto CaseLibrary::read(QString* error, Read work) const -> decltype(work(error)) {
    if (!m_usable) {
        SetError(error, m_problem);
        return std::nullopt;
    }
    if (m_engine == Engine::PostgreSQL && connectionBroken()) {
        QString why;
        if (!reconnect(&why)) {
            SetError(error, serverError(why));
            return std::nullopt;
        }
    }
    auto result = work(error);
    if (!result && m_engine == Engine::PostgreSQL && connectionBroken()) {
        QString why;
        if (!reconnect(&why)) {
            SetError(error, serverError(why));
            return std::nullopt;
        }
        result = work(error);
        if (!result && error) *error = serverError(*error);
    }
    deliverNotifications();
    return result;
}

std::optional<std::vector<CaseRecord>> CaseLibrary::list(QString* error) const {
    return read(error, [&](QString* why) -> std::optional<std::vector<CaseRecord>> {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT %1 FROM calculation").arg(m_columns))) {
            SetError(why, ErrorOf(q));
            return std::nullopt;
        }
        std::vector<CaseRecord> rows;
        while (q.next()) rows.push_back(RecordOf(q));
        if (q.lastError().isValid()) {
            SetError(why, ErrorOf(q));
            return std::nullopt;
        }
        return rows;
    });
}

std::optional<CaseRecord> CaseLibrary::load(qint64 id, QString* error) const {
    return read(error, [&](QString* why) -> std::optional<CaseRecord> {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(QStringLiteral("SELECT %1, case_json, observations FROM calculation WHERE id = "
                                 ":id")
                      .arg(m_columns));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec()) {
            SetError(why, ErrorOf(q));
            return std::nullopt;
        }
        if (!q.next()) {
            SetError(why, Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                               "the calculation is no longer in the library")));
            return std::nullopt;
        }
        return WholeRecordOf(q);
    });
}

std::optional<std::vector<CaseRecord>> CaseLibrary::loadAll(const QList<qint64>& ids,
                                                            QString* error) const {
    return read(error, [&](QString* why) -> std::optional<std::vector<CaseRecord>> {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        std::vector<CaseRecord> rows;
        if (ids.isEmpty()) {
            if (!q.exec(QStringLiteral("SELECT %1, case_json, observations FROM calculation"
                                       " ORDER BY id")
                            .arg(m_columns))) {
                SetError(why, ErrorOf(q));
                return std::nullopt;
            }
            while (q.next()) rows.push_back(WholeRecordOf(q));
            if (q.lastError().isValid()) {
                SetError(why, ErrorOf(q));
                return std::nullopt;
            }
            return rows;
        }
        QList<qint64> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        q.prepare(QStringLiteral("SELECT %1, case_json, observations FROM calculation WHERE id = "
                                 ":id")
                      .arg(m_columns));
        for (qint64 id : sorted) {
            q.bindValue(QStringLiteral(":id"), id);
            if (!q.exec()) {
                SetError(why, ErrorOf(q));
                return std::nullopt;
            }
            if (!q.next()) {
                SetError(why,
                         Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                              "the calculation %1 is no longer in the library"))
                             .arg(id));
                return std::nullopt;
            }
            rows.push_back(WholeRecordOf(q));
        }
        return rows;
    });
}

std::optional<QSet<qint64>> CaseLibrary::observationsHolding(const QString& text,
                                                             QString* error) const {
    return read(error, [&](QString* why) -> std::optional<QSet<qint64>> {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        // The text is looked for as it is: LIKE's own wildcards in it are escaped.
        QString pattern = text.toLower();
        pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        pattern.replace(QLatin1Char('%'), QLatin1String("\\%"));
        pattern.replace(QLatin1Char('_'), QLatin1String("\\_"));
        q.prepare(
            QStringLiteral("SELECT id FROM calculation WHERE lower(observations) LIKE"
                           " :pattern ESCAPE '\\'"));
        q.bindValue(QStringLiteral(":pattern"), QLatin1Char('%') + pattern + QLatin1Char('%'));
        if (!q.exec()) {
            SetError(why, ErrorOf(q));
            return std::nullopt;
        }
        QSet<qint64> ids;
        while (q.next()) ids.insert(q.value(0).toLongLong());
        if (q.lastError().isValid()) {
            SetError(why, ErrorOf(q));
            return std::nullopt;
        }
        return ids;
    });
}

std::optional<QString> CaseLibrary::changeStamp(QString* error) const {
    return read(error, [&](QString* why) -> std::optional<QString> {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        // Adding a row raises the count and the highest id, removing one lowers the count,
        // saving one raises the sum of the versions.
        const QString versions =
            m_schema >= 2 ? QStringLiteral("SUM(version)") : QStringLiteral("COUNT(*)");
        if (!q.exec(QStringLiteral("SELECT COUNT(*), COALESCE(MAX(id), 0), COALESCE(%1, 0),"
                                   " COALESCE(MAX(modified), '') FROM calculation")
                        .arg(versions)) ||
            !q.next()) {
            SetError(why, ErrorOf(q));
            return std::nullopt;
        }
        return QStringLiteral("%1/%2/%3/%4")
            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                 q.value(3).toString());
    });
}

bool CaseLibrary::watchChanges(QObject* context, std::function<void()> onChange) {
    if (m_engine != Engine::PostgreSQL || !m_usable) return false;
    const bool first = m_watchers.empty();
    m_watchers.push_back(std::make_unique<Watcher>(Watcher{context, std::move(onChange)}));
    if (first) listen();
    return true;
}

// The server announces each committed write on the channel; the announcements reach this
// connection's socket. They are read here rather than by Qt's driver, which misses those that
// arrive with the answer to a query of its own.
void CaseLibrary::listen() const {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    PGconn* connection = PgConnection(db);
    m_notifier.reset();
    if (!connection || !q.exec(QStringLiteral("LISTEN %1").arg(QLatin1String(kChannel)))) {
        return;
    }

    m_notifier = std::make_unique<QSocketNotifier>(PQsocket(connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { deliverNotifications(); });
}

// Tells the watchers, from the event loop, of writes by other connections received so far.
void CaseLibrary::deliverNotifications() const {
    if (!m_notifier) return;
    PGconn* connection = PgConnection(QSqlDatabase::database(m_connection, false));
    if (!connection || !PQconsumeInput(connection) || PQstatus(connection) == CONNECTION_BAD) {
        // The connection is gone: the next operation opens it again, and listens again.
        m_notifier->setEnabled(false);
        return;
    }
    bool others = false;
    while (PGnotify* notice = PQnotifies(connection)) {
        others = others || notice->be_pid != PQbackendPID(connection);
        PQfreemem(notice);
    }
    if (!others) return;
    for (const auto& watcher : m_watchers) {
        if (!watcher->context) continue;
        QMetaObject::invokeMethod(watcher->context, watcher->onChange, Qt::QueuedConnection);
    }
}

// Runs `work` with a query on the library's connection in one transaction, when the library may
// be written: committed when the work succeeds, rolled back otherwise, with the reason in
// `error`. A server connection found broken before anything was sent is opened again first.
template <typename Work>
bool CaseLibrary::write(QString* error, Work work) {
    if (!writable()) {
        SetError(error, m_problem);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const bool server = m_engine == Engine::PostgreSQL;
    QString why;
    if (server && connectionBroken() && !reconnect(&why)) {
        SetError(error, serverError(why));
        return false;
    }
    bool begun = db.transaction();
    // The server went away while the connection was idle: nothing was sent yet.
    if (!begun && server && connectionBroken()) {
        if (!reconnect(&why)) {
            SetError(error, serverError(why));
            return false;
        }
        begun = db.transaction();
    }
    if (!begun) {
        SetError(error, serverError(db.lastError().text().trimmed()));
        return false;
    }
    bool done = false;
    {
        QSqlQuery q(db);
        done = work(q, why);
        // Other connections listening learn of the change when it is committed.
        if (done && server && !q.exec(QStringLiteral("NOTIFY %1").arg(QLatin1String(kChannel)))) {
            why = ErrorOf(q);
            done = false;
        }
    }
    if (done && db.commit()) {
        deliverNotifications();
        return true;
    }
    if (why.isEmpty()) why = db.lastError().text().trimmed();
    // A server whose connection broke has rolled the transaction back itself.
    if (!server || !connectionBroken()) db.rollback();
    SetError(error, serverError(why));
    return false;
}

namespace {

// Runs one statement; its error becomes the reason the write fails.
bool Run(QSqlQuery& q, QString& why) {
    if (q.exec()) return true;
    why = ErrorOf(q);
    return false;
}

// What a save writes of a calculation, its times apart.
void BindCalculation(QSqlQuery& q, const CaseRecord& r) {
    q.bindValue(QStringLiteral(":name"), NotNull(r.name));
    q.bindValue(QStringLiteral(":code"), r.code);
    q.bindValue(QStringLiteral(":case_json"), NotNull(r.caseJson));
    q.bindValue(QStringLiteral(":observations"), NotNull(r.observations));
    BindSlots(q, r);
}

// A new row's own columns: what a save writes, and its kind, which later saves keep.
void BindNew(QSqlQuery& q, const CaseRecord& r) {
    BindCalculation(q, r);
    q.bindValue(QStringLiteral(":kind"), QString::fromLatin1(KindText(r.kind)));
}

const char* const kInsert =
    "INSERT INTO calculation (name, code, created, modified, version, saved_by, case_json,"
    " observations, formula1, depth1, formula2, depth2, formula3, depth3, formula4, depth4, kind)"
    " VALUES (:name, :code, :created, :modified, 1, :saved_by, :case_json, :observations,"
    " :formula1, :depth1, :formula2, :depth2, :formula3, :depth3, :formula4, :depth4, :kind)";

}  // namespace

bool CaseLibrary::insert(CaseRecord& record, QString* error) {
    const QDateTime now = Now();
    qint64 id = 0;
    const bool ok = write(error, [&](QSqlQuery& q, QString& why) {
        q.prepare(QString::fromLatin1(kInsert) + QLatin1String(" RETURNING id"));
        BindNew(q, record);
        q.bindValue(QStringLiteral(":created"), TimeText(now));
        q.bindValue(QStringLiteral(":modified"), TimeText(now));
        q.bindValue(QStringLiteral(":saved_by"), m_user);
        if (!Run(q, why)) return false;
        if (!q.next()) {
            why = Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the new row's number was not returned (%1)"))
                      .arg(ErrorOf(q));
            return false;
        }
        id = q.value(0).toLongLong();
        q.finish();
        return true;
    });
    if (!ok) return false;
    record.id = id;
    record.created = now;
    record.modified = now;
    record.createdText = record.modifiedText = TimeText(now);
    record.version = 1;
    record.savedBy = m_user;
    return true;
}

bool CaseLibrary::insertCopies(const std::vector<CaseRecord>& records, QString* error) {
    return write(error, [&](QSqlQuery& q, QString& why) {
        q.prepare(QString::fromLatin1(kInsert));
        for (const CaseRecord& r : records) {
            BindNew(q, r);
            q.bindValue(QStringLiteral(":created"),
                        r.createdText.isEmpty() ? TimeText(r.created) : r.createdText);
            q.bindValue(QStringLiteral(":modified"),
                        r.modifiedText.isEmpty() ? TimeText(r.modified) : r.modifiedText);
            q.bindValue(QStringLiteral(":saved_by"), NotNull(r.savedBy));
            if (!Run(q, why)) {
                why = Tr(QT_TRANSLATE_NOOP("CaseLibrary",
                                           "the calculation \"%1\" could not be written (%2)"))
                          .arg(r.name, why);
                return false;
            }
        }
        return true;
    });
}

SaveResult CaseLibrary::update(CaseRecord& record) {
    return save(record, false);
}

SaveResult CaseLibrary::overwrite(CaseRecord& record) {
    return save(record, true);
}

SaveResult CaseLibrary::save(CaseRecord& record, bool overwrite) {
    const QDateTime now = Now();
    SaveResult result;
    qint64 version = 0;
    const bool ok = write(&result.error, [&](QSqlQuery& q, QString& why) {
        q.prepare(QStringLiteral(
                      "UPDATE calculation SET name = :name, code = :code, modified = :modified,"
                      " version = version + 1, saved_by = :saved_by,"
                      " case_json = :case_json, observations = :observations,"
                      " formula1 = :formula1, depth1 = :depth1, formula2 = :formula2,"
                      " depth2 = :depth2, formula3 = :formula3, depth3 = :depth3,"
                      " formula4 = :formula4, depth4 = :depth4"
                      " WHERE id = :id%1 RETURNING version")
                      .arg(overwrite ? QString() : QStringLiteral(" AND version = :version")));
        BindCalculation(q, record);
        q.bindValue(QStringLiteral(":modified"), TimeText(now));
        q.bindValue(QStringLiteral(":saved_by"), m_user);
        q.bindValue(QStringLiteral(":id"), record.id);
        if (!overwrite) q.bindValue(QStringLiteral(":version"), record.version);
        if (!Run(q, why)) return false;
        if (q.next()) {
            version = q.value(0).toLongLong();
            q.finish();
            return true;
        }
        q.finish();
        // Nothing updated: the row was saved by someone else since it was read, or is gone.
        q.prepare(QStringLiteral("SELECT %1 FROM calculation WHERE id = :id").arg(m_columns));
        q.bindValue(QStringLiteral(":id"), record.id);
        if (!Run(q, why)) return false;
        if (q.next()) {
            result.status = SaveStatus::Conflict;
            result.current = RecordOf(q);
            result.current.modified = TimeOf(result.current.modifiedText);
            result.current.created = TimeOf(result.current.createdText);
            why = Tr(QT_TRANSLATE_NOOP(
                         "CaseLibrary",
                         "%1 saved the calculation at %2 (UTC), after it was read here"))
                      .arg(result.current.savedBy.isEmpty()
                               ? Tr(QT_TRANSLATE_NOOP("CaseLibrary", "someone else"))
                               : result.current.savedBy,
                           result.current.modifiedText);
        } else {
            result.status = SaveStatus::Missing;
            why =
                Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the calculation is no longer in the library"));
        }
        q.finish();
        return false;
    });
    if (ok) {
        result.status = SaveStatus::Saved;
        result.error.clear();
        record.version = version;
        record.modified = now;
        record.modifiedText = TimeText(now);
        record.savedBy = m_user;
    }
    return result;
}

bool CaseLibrary::rename(qint64 id, const QString& name, QString* error) {
    return write(error, [&](QSqlQuery& q, QString& why) {
        q.prepare(QStringLiteral(
            "UPDATE calculation SET name = :name, modified = :modified, version = version + 1,"
            " saved_by = :saved_by WHERE id = :id RETURNING id"));
        q.bindValue(QStringLiteral(":name"), NotNull(name));
        q.bindValue(QStringLiteral(":modified"), TimeText(Now()));
        q.bindValue(QStringLiteral(":saved_by"), m_user);
        q.bindValue(QStringLiteral(":id"), id);
        if (!Run(q, why)) return false;
        const bool found = q.next();
        q.finish();
        if (!found)
            why =
                Tr(QT_TRANSLATE_NOOP("CaseLibrary", "the calculation is no longer in the library"));
        return found;
    });
}

bool CaseLibrary::remove(const QList<qint64>& ids, QString* error) {
    return write(error, [&](QSqlQuery& q, QString& why) {
        q.prepare(QStringLiteral("DELETE FROM calculation WHERE id = :id"));
        for (qint64 id : ids) {
            q.bindValue(QStringLiteral(":id"), id);
            if (!Run(q, why)) return false;
        }
        return true;
    });
}

}  // namespace taldor::library
