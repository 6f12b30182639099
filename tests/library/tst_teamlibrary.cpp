// A team library on a PostgreSQL server, where it differs from a file: connection faults named
// with their server, the administrator's script and its two roles (a reviewer reads only), a
// library of an older or another program's schema left alone, and the server stopped in the
// middle of a save and started again while the program runs.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

#include "library/CaseLibrary.h"
#include "tests/library/LibraryBackends.h"

using taldor::library::CaseLibrary;
using taldor::library::CaseRecord;
using taldor::library::SaveStatus;
using taldor::testing::RawSql;
using taldor::testing::TestServer;

namespace {

CaseRecord Record(const QString& name) {
    CaseRecord r;
    r.name = name;
    r.code = 22;
    r.caseJson = QStringLiteral(R"({"phenomenon":2,"obstacle":0,"jet":0,"boxes":{}})");
    r.observations = QStringLiteral("Pila 3, aguas abajo");
    r.formula = {QStringLiteral("Breusers"), QStringLiteral("Ruff"), QString(), QString()};
    r.depth = {QStringLiteral("1.25"), QStringLiteral("2.50"), QString(), QString()};
    return r;
}

// The people of the tests: login roles with their passwords as the pass file holds them.
const char* const kEngineer = "taldor_t_engineer";
const char* const kReviewer = "taldor_t_reviewer";
const char* const kWrongPassword = "taldor_t_forgetful";

// pg_ctl on the tests' server, quietly; its exit status.
int PgCtl(const QStringList& arguments) {
    const QString pgctl = qEnvironmentVariable("TALDOR_TEST_PGCTL");
    if (pgctl.isEmpty()) return -1;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(pgctl, arguments);
    if (!p.waitForFinished(120000)) return -1;
    return p.exitCode();
}

QString L(const char* s) {
    return QString::fromLatin1(s);
}

// The columns of the library's tables as the server describes them.
QStringList Columns(const QString& uri) {
    return RawSql(
        true, uri,
        {QStringLiteral("SELECT table_name || '.' || column_name || ' ' || data_type || ' ' ||"
                        " COALESCE(character_maximum_length::text, '-') || ' ' || is_nullable ||"
                        " ' ' || COALESCE(column_default, '-') || ' ' || is_identity"
                        " FROM information_schema.columns WHERE table_schema = 'public'"
                        " ORDER BY 1")});
}

}  // namespace

class TestTeamLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        TALDOR_NEED_SERVER(true);
        // Each person's password in a pass file of the tests' own, before the server
        // administrator's; one of them wrong.
        QFile original(qEnvironmentVariable("PGPASSFILE"));
        QByteArray rest;
        if (original.open(QIODevice::ReadOnly)) rest = original.readAll();
        m_passFile = m_dir.filePath(QStringLiteral("pgpass"));
        QFile pass(m_passFile);
        QVERIFY(pass.open(QIODevice::WriteOnly));
        pass.write(QStringLiteral("*:*:*:%1:engineer-pw\n*:*:*:%2:reviewer-pw\n*:*:*:%3:wrong\n")
                       .arg(L(kEngineer), L(kReviewer), L(kWrongPassword))
                       .toLatin1());
        pass.write(rest);
        pass.close();
        QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        qputenv("PGPASSFILE", m_passFile.toLocal8Bit());
        m_admin = TestServer::get().uri;
        RawSql(true, m_admin,
               {QStringLiteral("DO $$ BEGIN"
                               " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN"
                               "  CREATE ROLE %1 LOGIN; END IF;"
                               " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%2') THEN"
                               "  CREATE ROLE %2 LOGIN; END IF;"
                               " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%3') THEN"
                               "  CREATE ROLE %3 LOGIN; END IF;"
                               " END $$")
                    .arg(L(kEngineer), L(kReviewer), L(kWrongPassword)),
                QStringLiteral("ALTER ROLE %1 PASSWORD 'engineer-pw'").arg(L(kEngineer)),
                QStringLiteral("ALTER ROLE %1 PASSWORD 'reviewer-pw'").arg(L(kReviewer)),
                QStringLiteral("ALTER ROLE %1 PASSWORD 'right'").arg(L(kWrongPassword))});
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // The server is running again after each test, whatever happened in it.
    void cleanup() {
        if (!qEnvironmentVariableIsEmpty("TALDOR_TEST_PGCTL") &&
            PgCtl({QStringLiteral("status")}) != 0)
            PgCtl({QStringLiteral("start")});
    }

    // What cannot be opened says which server and database, and what the server answered;
    // nothing is written anywhere.
    void connectionFaultsAreNamed_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("told");
        const TestServer& s = TestServer::get();
        QTest::newRow("server unreachable")
            << QStringLiteral("postgresql:///taldor?host=/nonexistent/taldor-server")
            << QStringList{QStringLiteral("taldor on /nonexistent/taldor-server"),
                           QStringLiteral("cannot be opened"), QStringLiteral("No such file")};
        QTest::newRow("wrong password")
            << s.uriOf(QStringLiteral("postgres"), L(kWrongPassword))
            << QStringList{QStringLiteral("postgres on "),
                           QStringLiteral("password authentication failed"),
                           QStringLiteral("~/.pgpass")};
        QTest::newRow("missing database")
            << s.uriOf(QStringLiteral("taldor_t_no_such_database"))
            << QStringList{QStringLiteral("taldor_t_no_such_database on "),
                           QStringLiteral("does not exist")};
        QTest::newRow("password in the address")
            << QStringLiteral("postgresql://ana:secreto@db.example.org/taldor")
            << QStringList{QStringLiteral("postgresql://ana@db.example.org/taldor"),
                           QStringLiteral("~/.pgpass")};
        QTest::newRow("malformed address")
            << QStringLiteral("postgresql://db.example.org/taldor?sslmod=require")
            << QStringList{QStringLiteral("postgresql://db.example.org/taldor?sslmod=require"),
                           QStringLiteral("sslmod")};
    }
    void connectionFaultsAreNamed() {
        QFETCH(QString, uri);
        QFETCH(QStringList, told);
        const CaseLibrary lib(uri);
        QVERIFY(!lib.usable());
        QVERIFY(!lib.writable());
        for (const QString& t : told)
            QVERIFY2(lib.problem().contains(t), qPrintable(t + " not in: " + lib.problem()));
        QVERIFY(!lib.problem().contains(QStringLiteral("secreto")));
        QString error;
        QVERIFY(!lib.list(&error));
        QCOMPARE(error, lib.problem());
        if (uri.contains(QStringLiteral("no_such_database"))) {
            QCOMPARE(RawSql(true, m_admin,
                            {QStringLiteral("SELECT count(*) FROM pg_database WHERE datname ="
                                            " 'taldor_t_no_such_database'")}),
                     QStringList{QStringLiteral("0")});
        }
    }

    // The administrator's script makes the same tables as the program and the two roles: an
    // engineer saves, a reviewer reads with a message saying why nothing can be saved.
    void adminScriptMakesTablesAndRoles() {
        const QString uri = m_libraries.make(true, QStringLiteral("script"));
        const QString programs = m_libraries.make(true, QStringLiteral("program"));
        { const CaseLibrary made(programs); }
        QProcess psql;
        psql.start(QStringLiteral("psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"),
                    QStringLiteral("taldor_teamlibrary_script"), QStringLiteral("-f"),
                    QStringLiteral(TALDOR_ADMIN_SCRIPT)});
        QVERIFY(psql.waitForFinished(60000));
        QVERIFY2(psql.exitCode() == 0, psql.readAllStandardError().constData());
        QCOMPARE(Columns(uri), Columns(programs));
        QVERIFY(Columns(uri).size() >= 18);
        QCOMPARE(RawSql(true, uri, {QStringLiteral("SELECT version FROM library_schema")}),
                 QStringList{QString::number(CaseLibrary::kSchemaVersion)});
        RawSql(true, m_admin,
               {QStringLiteral("GRANT taldor_engineers TO %1").arg(L(kEngineer)),
                QStringLiteral("GRANT taldor_reviewers TO %1").arg(L(kReviewer))});

        const QString database = QStringLiteral("taldor_teamlibrary_script");
        CaseLibrary engineer(TestServer::get().uriOf(database, L(kEngineer)));
        QVERIFY2(engineer.writable(), qPrintable(engineer.problem()));
        QCOMPARE(engineer.user(), L(kEngineer));
        CaseRecord r = Record(QStringLiteral("Puente norte"));
        QVERIFY(engineer.insert(r));
        QCOMPARE(r.savedBy, L(kEngineer));
        r.depth[0] = QStringLiteral("1.50");
        QVERIFY(engineer.update(r).saved());
        QVERIFY(engineer.rename(r.id, QStringLiteral("Puente norte, pila 3")));

        CaseLibrary reviewer(TestServer::get().uriOf(database, L(kReviewer)));
        QVERIFY(reviewer.usable());
        QVERIFY(!reviewer.writable());
        QVERIFY2(reviewer.problem().contains(QStringLiteral("read-only")),
                 qPrintable(reviewer.problem()));
        QVERIFY2(reviewer.problem().contains(L(kReviewer)), qPrintable(reviewer.problem()));
        QVERIFY2(reviewer.problem().contains(reviewer.displayName()),
                 qPrintable(reviewer.problem()));
        const auto rows = reviewer.list();
        QVERIFY(rows);
        QCOMPARE(rows->size(), std::size_t(1));
        QCOMPARE(rows->front().savedBy, L(kEngineer));
        QCOMPARE(reviewer.load(r.id)->depth[0], QStringLiteral("1.50"));
        CaseRecord mine = Record(QStringLiteral("del revisor"));
        QString error;
        QVERIFY(!reviewer.insert(mine, &error));
        CaseRecord theirs = *reviewer.load(r.id);
        QCOMPARE(reviewer.overwrite(theirs).status, SaveStatus::Failed);
        QVERIFY(!reviewer.remove({r.id}));
        // The server itself refuses the reviewer's writes, whatever program connects.
        QSqlDatabase::removeDatabase(QStringLiteral("reviewer-raw"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("reviewer-raw"));
            db.setConnectOptions(*taldor::library::ServerConnectionOptions(
                TestServer::get().uriOf(database, L(kReviewer))));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(!q.exec(QStringLiteral("DELETE FROM calculation")));
            QVERIFY(q.lastError().text().contains(QStringLiteral("permission denied")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reviewer-raw"));
        QCOMPARE(engineer.list()->size(), std::size_t(1));
    }

    // A team library made by the program of schema 2 (by its administrator's script) is refused
    // until the administrator runs the script of this program on it: then it is up to date, its
    // rows kept as calculations, and a crossing can be saved beside them. Run once more, the
    // script changes nothing.
    void adminScriptBringsAnOlderLibraryUpToDate() {
        const QString database = QStringLiteral("taldor_teamlibrary_upgrade");
        const QString uri = m_libraries.make(true, QStringLiteral("upgrade"));
        auto runScript = [&](const QString& script) {
            QProcess psql;
            psql.start(QStringLiteral("psql"),
                       {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"), database,
                        QStringLiteral("-f"), script});
            if (!psql.waitForFinished(60000)) return QStringLiteral("psql did not finish");
            return psql.exitCode() == 0 ? QString()
                                        : QString::fromLocal8Bit(psql.readAllStandardError());
        };
        QString failed =
            runScript(QStringLiteral(TALDOR_LIBRARY_TEST_DATA "/taldor-team-library-schema2.sql"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        RawSql(true, uri,
               {QStringLiteral("INSERT INTO calculation (name, code, created, modified, case_json,"
                               " observations, version, saved_by) VALUES ('Pila 3', 31,"
                               " '2025-01-01T00:00:00.000Z', '2025-02-01T00:00:00.000Z', '{}',"
                               " 'antes', 4, 'ana')")});
        const QStringList older = Columns(uri);
        {
            CaseLibrary lib(uri);
            QVERIFY(!lib.usable());
            QVERIFY2(lib.problem().contains(QStringLiteral("schema 2; this program needs %1")
                                                .arg(CaseLibrary::kSchemaVersion)),
                     qPrintable(lib.problem()));
        }
        QCOMPARE(Columns(uri), older);

        failed = runScript(QStringLiteral(TALDOR_ADMIN_SCRIPT));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QString programs = m_libraries.make(true, QStringLiteral("upgrade_program"));
        { const CaseLibrary made(programs); }
        QCOMPARE(Columns(uri), Columns(programs));
        QCOMPARE(RawSql(true, uri, {QStringLiteral("SELECT version FROM library_schema")}),
                 QStringList{QString::number(CaseLibrary::kSchemaVersion)});
        {
            CaseLibrary lib(uri);
            QVERIFY2(lib.writable(), qPrintable(lib.problem()));
            const auto rows = lib.list();
            QVERIFY(rows);
            QCOMPARE(rows->size(), std::size_t(1));
            QCOMPARE(rows->front().name, QStringLiteral("Pila 3"));
            QCOMPARE(rows->front().kind, taldor::library::CaseKind::Calculation);
            QCOMPARE(rows->front().version, 4);
            QCOMPARE(rows->front().savedBy, QStringLiteral("ana"));
            CaseRecord bridge = Record(QStringLiteral("Puente"));
            bridge.kind = taldor::library::CaseKind::Crossing;
            QVERIFY(lib.insert(bridge));
            QCOMPARE(lib.list()->size(), std::size_t(2));
        }
        failed = runScript(QStringLiteral(TALDOR_ADMIN_SCRIPT));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(RawSql(true, uri, {QStringLiteral("SELECT kind FROM calculation ORDER BY id")}),
                 (QStringList{QStringLiteral("calculation"), QStringLiteral("crossing")}));
        QCOMPARE(RawSql(true, uri, {QStringLiteral("SELECT count(*) FROM library_schema")}),
                 QStringList{QStringLiteral("1")});
    }

    // A team library of an older schema, or a database of another program: refused with a
    // message, and nothing written (the program does not change a shared schema by itself).
    void otherSchemasAreLeftAlone_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("told");
        QTest::newRow("older schema")
            << QStringList{QStringLiteral("UPDATE library_schema SET version = 1")}
            << QStringLiteral("older version of taldor (schema 1; this program needs %1)")
                   .arg(CaseLibrary::kSchemaVersion);
        QTest::newRow("schema version missing")
            << QStringList{QStringLiteral("DROP TABLE library_schema")}
            << QStringLiteral("schema version is missing");
        QTest::newRow("another program's tables")
            << QStringList{QStringLiteral("DROP TABLE library_schema"),
                           QStringLiteral("DROP TABLE calculation"),
                           QStringLiteral("CREATE TABLE invoice (n INTEGER)")}
            << QStringLiteral("another program's tables");
    }
    void otherSchemasAreLeftAlone() {
        QFETCH(QStringList, setup);
        QFETCH(QString, told);
        const QString uri = m_libraries.make(true, QStringLiteral("other_schema"));
        {
            CaseLibrary lib(uri);
            CaseRecord r = Record(QStringLiteral("de antes"));
            QVERIFY(lib.insert(r));
        }
        RawSql(true, uri, setup);
        const QStringList before = Columns(uri);
        CaseLibrary lib(uri);
        QVERIFY(!lib.usable());
        QVERIFY2(lib.problem().contains(told), qPrintable(lib.problem()));
        QVERIFY2(lib.problem().contains(lib.displayName()), qPrintable(lib.problem()));
        CaseRecord r = Record(QStringLiteral("nuevo"));
        QVERIFY(!lib.insert(r));
        QCOMPARE(Columns(uri), before);
    }

    // The server stopped at once while a save waits on it, then started again while the
    // program runs: the save fails naming the server, no part of it is kept, and the next
    // operation connects again; the same save then goes through.
    void serverStoppedDuringASaveLosesNothing() {
        const QString pgctl = qEnvironmentVariable("TALDOR_TEST_PGCTL");
        if (pgctl.isEmpty())
            QSKIP(
                "the tests' server cannot be stopped here (TALDOR_TEST_PGCTL is set by "
                "tools/with-postgres.sh)");
        const QString uri = m_libraries.make(true, QStringLiteral("stopped"));
        CaseLibrary lib(uri);
        int told = 0;
        QObject context;
        QVERIFY(lib.watchChanges(&context, [&told] { ++told; }));
        CaseRecord before = Record(QStringLiteral("antes"));
        QVERIFY(lib.insert(before));
        CaseRecord changed = before;
        changed.name = QStringLiteral("después");
        changed.observations = QString(100000, QLatin1Char('x'));
        changed.depth = {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"),
                         QStringLiteral("9")};

        // Another connection holds the table, so that the save waits on the server; once it
        // waits, the server is stopped.
        std::atomic<bool> locked{false};
        std::atomic<bool> waited{false};
        int stopStatus = -1;
        QThread* holder = QThread::create([&] {
            const QString name = QStringLiteral("holder");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                db.setConnectOptions(*taldor::library::ServerConnectionOptions(uri));
                if (db.open()) {
                    QSqlQuery q(db);
                    q.exec(QStringLiteral("BEGIN"));
                    locked =
                        q.exec(QStringLiteral("LOCK TABLE calculation IN ACCESS EXCLUSIVE MODE"));
                    for (int i = 0; i < 400 && !waited; ++i) {
                        QThread::msleep(25);
                        waited = q.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE"
                                                       " wait_event_type = 'Lock'"
                                                       " AND datname = current_database()")) &&
                                 q.next() && q.value(0).toInt() > 0;
                    }
                    q.finish();
                }
                stopStatus = PgCtl(
                    {QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate")});
            }
            QSqlDatabase::removeDatabase(name);
        });
        holder->start();
        for (int i = 0; i < 400 && !locked; ++i) QThread::msleep(25);
        QVERIFY(locked);
        const auto result = lib.update(changed);
        QVERIFY(holder->wait(60000));
        delete holder;
        QVERIFY(waited);
        QCOMPARE(stopStatus, 0);
        QCOMPARE(result.status, SaveStatus::Failed);
        QVERIFY2(result.error.contains(lib.displayName()), qPrintable(result.error));
        QVERIFY2(result.error.contains(QStringLiteral("connection")), qPrintable(result.error));
        QCOMPARE(changed.version, 1);

        // While it is down, an operation fails with the server named, and the program goes on.
        QString error;
        QVERIFY(!lib.list(&error));
        QVERIFY2(error.contains(lib.displayName()), qPrintable(error));

        QCOMPARE(PgCtl({QStringLiteral("start")}), 0);
        const auto after = lib.load(before.id, &error);
        QVERIFY2(after, qPrintable(error));
        QCOMPARE(after->name, QStringLiteral("antes"));
        QCOMPARE(after->observations, before.observations);
        QCOMPARE(after->depth, before.depth);
        QCOMPARE(after->version, 1);
        QCOMPARE(lib.list()->size(), std::size_t(1));

        const auto again = lib.update(changed);
        QVERIFY2(again.saved(), qPrintable(again.error));
        QCOMPARE(lib.load(before.id)->observations, changed.observations);
        QCOMPARE(lib.load(before.id)->version, 2);

        // Told of others' saves after it connected again.
        CaseLibrary other(uri);
        CaseRecord theirs = Record(QStringLiteral("de otro"));
        QVERIFY(other.insert(theirs));
        QTRY_COMPARE(told, 1);
    }

private:
    QTemporaryDir m_dir;
    QString m_passFile;
    QString m_admin;
    taldor::testing::Backends m_libraries{QStringLiteral("taldor_teamlibrary")};
};

QTEST_GUILESS_MAIN(TestTeamLibrary)
#include "tst_teamlibrary.moc"
