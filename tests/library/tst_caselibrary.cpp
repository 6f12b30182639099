// The library of saved calculations on both engines (an SQLite file, a PostgreSQL database; each
// test runs once on each): its rows, row versions and conflicting saves, who saved and when, its
// schema version, a newer library read-only, several programs writing at once, copying between
// libraries; and a file's own cases: damaged and foreign files left alone, an older file brought
// up to date, a file that cannot be written read-only, failed writes.
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <functional>
#include <set>

#include "library/CaseLibrary.h"
#include "library/LibraryTransfer.h"
#include "tests/library/LibraryBackends.h"

using taldor::library::CaseLibrary;
using taldor::library::CaseRecord;
using taldor::library::SaveStatus;
using taldor::testing::RawSql;

namespace {

const char* const kCase =
    R"({"phenomenon":2,"obstacle":0,"jet":0,"roughness":"manning","boxes":{"edtFlujCaud":"3000"}})";

CaseRecord Record(const QString& name, int code = 31) {
    CaseRecord r;
    r.name = name;
    r.code = code;
    r.caseJson = QString::fromLatin1(kCase);
    r.observations = QStringLiteral("Pilas del puente norte\nsegunda línea");
    r.formula = {QStringLiteral("Rajaratnam & Berry"), QStringLiteral("Ruff"),
                 QStringLiteral("Breusers"), QStringLiteral("Hoffmans")};
    r.depth = {QStringLiteral("1.25"), QStringLiteral("2.50"), QStringLiteral("inactive"),
               QStringLiteral("0.75")};
    return r;
}

// A bridge crossing as its file holds it: the example crossing of the program.
QString CrossingJson() {
    QFile f(QStringLiteral(TALDOR_EXAMPLES "/mill-creek.crossing.json"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

CaseRecord CrossingRecord(const QString& name) {
    CaseRecord r;
    r.kind = taldor::library::CaseKind::Crossing;
    r.name = name;
    r.caseJson = CrossingJson();
    r.observations = QStringLiteral("Puente sobre el arroyo");
    return r;
}

QByteArray Digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int PragmaOf(const CaseLibrary& lib, const QString& pragma, QString* text = nullptr) {
    QSqlQuery q(QSqlDatabase::database(lib.connectionName()));
    if (!q.exec(QStringLiteral("PRAGMA ") + pragma) || !q.next()) return -1;
    if (text) *text = q.value(0).toString();
    return q.value(0).toInt();
}

int SchemaOf(const CaseLibrary& lib) {
    QSqlQuery q(QSqlDatabase::database(lib.connectionName()));
    if (!q.exec(QStringLiteral("SELECT version FROM library_schema")) || !q.next()) return -1;
    return q.value(0).toInt();
}

// A writer process: `count` calculations saved one by one, every tenth saved a second time; each
// row's fields all name the writer and the row, so that a row mixed of two saves shows.
CaseRecord WriterRecord(const QString& who, int i) {
    CaseRecord r = Record(QStringLiteral("%1 %2").arg(who).arg(i));
    r.observations = QStringLiteral("written by %1, row %2").arg(who).arg(i);
    r.formula[0] = who;
    r.depth[0] = QString::number(i);
    return r;
}

int RunWriter(const QString& location, const QString& who, int count) {
    CaseLibrary lib(location);
    if (!lib.writable()) {
        std::fprintf(stderr, "%s\n", qPrintable(lib.problem()));
        return 1;
    }
    int saved = 0;
    for (int i = 0; i < count; ++i) {
        CaseRecord r = WriterRecord(who, i);
        QString error;
        if (!lib.insert(r, &error)) {
            std::fprintf(stderr, "insert %d: %s\n", i, qPrintable(error));
            continue;
        }
        if (i % 10 == 0) {
            r.depth[1] = QStringLiteral("saved twice");
            const auto result = lib.update(r);
            if (!result.saved()) {
                std::fprintf(stderr, "update %d: %s\n", i, qPrintable(result.error));
                continue;
            }
        }
        ++saved;
    }
    std::printf("%d\n", saved);
    return saved == count ? 0 : 1;
}

// Opens a library and tells what was found, for a run as another user.
int RunOpen(const QString& location) {
    const CaseLibrary lib(location);
    const auto rows = lib.list();
    std::printf("usable=%d writable=%d rows=%d\n%s\n", int(lib.usable()), int(lib.writable()),
                rows ? int(rows->size()) : -1, qPrintable(lib.problem()));
    return 0;
}

}  // namespace

class TestCaseLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data() {
        QTest::addColumn<bool>("server");
        QTest::newRow("sqlite") << false;
        QTest::newRow("postgresql") << true;
    }

    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QFETCH_GLOBAL(bool, server);
        TALDOR_NEED_SERVER(server);
        m_server = server;
    }

    void newLibraryHoldsRowsThroughEveryWrite() {
        const QString where = m_libraries.make(m_server, QStringLiteral("new"));
        const QString path = m_server ? where : m_libraries.folder() + "/sub/folder/new.sqlite";
        CaseLibrary lib(path);
        QVERIFY2(lib.writable(), qPrintable(lib.problem()));
        QVERIFY(lib.problem().isEmpty());
        QCOMPARE(lib.engine(),
                 m_server ? CaseLibrary::Engine::PostgreSQL : CaseLibrary::Engine::SQLite);
        QCOMPARE(SchemaOf(lib), CaseLibrary::kSchemaVersion);
        if (m_server) {
            QCOMPARE(lib.user(), qEnvironmentVariable("PGUSER", lib.user()));
            QVERIFY2(lib.displayName().startsWith(QStringLiteral("taldor_caselibrary_new on ")),
                     qPrintable(lib.displayName()));
        } else {
            QCOMPARE(PragmaOf(lib, QStringLiteral("user_version")), CaseLibrary::kSchemaVersion);
            QString journal;
            PragmaOf(lib, QStringLiteral("journal_mode"), &journal);
            QCOMPARE(journal, QStringLiteral("wal"));
            QCOMPARE(lib.displayName(), QDir::toNativeSeparators(path));
        }
        QVERIFY(!lib.user().isEmpty());

        CaseRecord a = Record(QStringLiteral("Puente norte"));
        CaseRecord b = Record(QStringLiteral("Alcantarilla"), 122);
        QVERIFY(lib.insert(a));
        QVERIFY(lib.insert(b));
        QVERIFY(a.id > 0 && b.id > 0 && a.id != b.id);
        QVERIFY(a.created.isValid());
        QCOMPARE(a.created, a.modified);
        QCOMPARE(a.version, 1);
        QCOMPARE(a.savedBy, lib.user());

        auto rows = lib.list();
        QVERIFY(rows);
        QCOMPARE(rows->size(), std::size_t(2));
        const auto loaded = lib.load(a.id);
        QVERIFY(loaded);
        QCOMPARE(loaded->name, a.name);
        QCOMPARE(loaded->code, 31);
        QCOMPARE(loaded->caseJson, a.caseJson);
        QCOMPARE(loaded->observations, a.observations);
        QCOMPARE(loaded->formula, a.formula);
        QCOMPARE(loaded->depth, a.depth);
        QCOMPARE(loaded->created, a.created);
        QCOMPARE(loaded->version, 1);
        QCOMPARE(loaded->savedBy, lib.user());
        for (const CaseRecord& r : *rows) {
            if (r.id != a.id) continue;
            QCOMPARE(r.modifiedText, a.modifiedText);
            QCOMPARE(r.version, 1);
            QCOMPARE(r.savedBy, lib.user());
        }
        QVERIFY(loaded->damaged.isEmpty());

        QTest::qWait(5);
        a.depth[0] = QStringLiteral("9.99");
        a.observations.clear();
        const auto saved = lib.update(a);
        QVERIFY2(saved.saved(), qPrintable(saved.error));
        QCOMPARE(a.version, 2);
        QVERIFY(a.modified > a.created);
        QCOMPARE(lib.load(a.id)->depth[0], QStringLiteral("9.99"));
        QCOMPARE(lib.load(a.id)->observations, QString());
        QCOMPARE(lib.load(a.id)->created, a.created);
        QCOMPARE(lib.load(a.id)->version, 2);

        QVERIFY(lib.rename(b.id, QStringLiteral("Alcantarilla 2")));
        QCOMPARE(lib.load(b.id)->name, QStringLiteral("Alcantarilla 2"));
        QCOMPARE(lib.load(b.id)->version, 2);
        QVERIFY(lib.remove({a.id}));
        rows = lib.list();
        QCOMPARE(rows->size(), std::size_t(1));
        QCOMPARE(rows->front().id, b.id);

        // A row deleted meanwhile (by another program) is not silently recreated.
        const auto gone = lib.update(a);
        QCOMPARE(gone.status, SaveStatus::Missing);
        QVERIFY(!gone.error.isEmpty());
        QCOMPARE(lib.overwrite(a).status, SaveStatus::Missing);
        QString error;
        QVERIFY(!lib.load(a.id, &error));
        QVERIFY(!lib.rename(a.id, QStringLiteral("x"), &error));
        QCOMPARE(lib.list()->size(), std::size_t(1));
    }

    void reopenedLibraryKeepsItsRows() {
        const QString path = m_libraries.make(m_server, QStringLiteral("reopen"));
        qint64 id = 0;
        {
            CaseLibrary lib(path);
            CaseRecord r = Record(QStringLiteral("uno"));
            QVERIFY(lib.insert(r));
            id = r.id;
        }
        CaseLibrary again(path);
        QVERIFY(again.writable());
        QCOMPARE(again.load(id)->name, QStringLiteral("uno"));
    }

    // Two windows (here two connections, as of two programs) hold the same calculation; the
    // second save is told apart from a failure, with who saved it and when, and writes nothing
    // until the user chooses to overwrite.
    void conflictingSaveIsToldApart() {
        const QString path = m_libraries.make(m_server, QStringLiteral("conflict"));
        CaseLibrary mine(path);
        CaseLibrary theirs(path);
        CaseRecord original = Record(QStringLiteral("Puente norte"));
        QVERIFY(mine.insert(original));

        CaseRecord here = *mine.load(original.id);
        CaseRecord there = *theirs.load(original.id);
        QCOMPARE(here.version, 1);
        QTest::qWait(5);
        there.depth[0] = QStringLiteral("3.10");
        QVERIFY(theirs.update(there).saved());
        QCOMPARE(there.version, 2);

        here.depth[0] = QStringLiteral("4.20");
        const auto conflict = mine.update(here);
        QCOMPARE(conflict.status, SaveStatus::Conflict);
        QVERIFY(!conflict.saved());
        QCOMPARE(conflict.current.version, 2);
        QCOMPARE(conflict.current.savedBy, theirs.user());
        QCOMPARE(conflict.current.modifiedText, there.modifiedText);
        QCOMPARE(conflict.current.modified, there.modified);
        QCOMPARE(conflict.current.depth[0], QStringLiteral("3.10"));
        QVERIFY2(conflict.error.contains(there.modifiedText), qPrintable(conflict.error));
        QCOMPARE(here.version, 1);  // unchanged: the window still holds what it read
        QCOMPARE(mine.load(original.id)->depth[0], QStringLiteral("3.10"));

        // A rename from elsewhere is a save too.
        QVERIFY(theirs.rename(original.id, QStringLiteral("Puente norte (revisado)")));
        QCOMPARE(mine.update(here).status, SaveStatus::Conflict);

        // The user chose to overwrite.
        const auto overwritten = mine.overwrite(here);
        QVERIFY2(overwritten.saved(), qPrintable(overwritten.error));
        QCOMPARE(here.version, 4);
        const CaseRecord now = *theirs.load(original.id);
        QCOMPARE(now.depth[0], QStringLiteral("4.20"));
        QCOMPARE(now.name, QStringLiteral("Puente norte"));
        QCOMPARE(now.version, 4);
        // The other side's copy is now the stale one.
        QCOMPARE(theirs.update(there).status, SaveStatus::Conflict);
        // Saved as a new calculation instead: a row of its own, the first untouched.
        CaseRecord copy = there;
        QVERIFY(theirs.insert(copy));
        QVERIFY(copy.id != original.id);
        QCOMPARE(mine.list()->size(), std::size_t(2));
        QCOMPARE(mine.load(original.id)->depth[0], QStringLiteral("4.20"));
    }

    // The observations searched on either engine: whatever the case of ASCII letters, the
    // text as it is (LIKE's wildcards and its escape character taken literally).
    void observationsAreSearched() {
        CaseLibrary lib(m_libraries.make(m_server, QStringLiteral("search")));
        const QStringList observations = {"Aforo de 2003", "al 50% del caudal", "ramal a_b",
                                          "ruta C:\\datos", ""};
        QList<qint64> ids;
        for (const QString& text : observations) {
            CaseRecord r = Record(QStringLiteral("c"));
            r.observations = text;
            QVERIFY(lib.insert(r));
            ids << r.id;
        }
        const struct {
            const char* text;
            QList<int> rows;
        } cases[] = {{"AFORO", {0}}, {"de", {0, 1}},     {"50%", {1}}, {"%", {1}}, {"_", {2}},
                     {"a_b", {2}},   {"C:\\datos", {3}}, {"\\", {3}},  {"zz", {}}, {"2003", {0}}};
        for (const auto& c : cases) {
            QSet<qint64> expected;
            for (int row : c.rows) expected.insert(ids[row]);
            const auto found = lib.observationsHolding(QString::fromUtf8(c.text));
            QVERIFY(found);
            QVERIFY2(*found == expected, c.text);
        }
    }

    // Another program's save, addition or removal changes the stamp the Open dialog compares;
    // a server also tells the other connections.
    void changesByOthersAreSeen() {
        const QString path = m_libraries.make(m_server, QStringLiteral("changes"));
        CaseLibrary mine(path);
        CaseLibrary theirs(path);
        int told = 0;
        QObject context;
        QCOMPARE(mine.watchChanges(&context, [&told] { ++told; }), m_server);
        auto stamp = mine.changeStamp();
        QVERIFY(stamp);
        CaseRecord r = Record(QStringLiteral("uno"));
        const std::vector<std::function<bool()>> changes = {
            [&] { return theirs.insert(r); },
            [&] {
                r.depth[0] = QStringLiteral("5.00");
                return theirs.update(r).saved();
            },
            [&] { return theirs.rename(r.id, QStringLiteral("dos")); },
            [&] { return theirs.remove({r.id}); },
        };
        int step = 0;
        for (const auto& change : changes) {
            ++step;
            QVERIFY(change());
            const auto next = mine.changeStamp();
            QVERIFY(next);
            QVERIFY2(*next != *stamp, qPrintable(QStringLiteral("step %1").arg(step)));
            stamp = next;
            if (m_server) QTRY_COMPARE(told, step);
        }
        // Its own saves are not announced back to it.
        CaseRecord own = Record(QStringLiteral("propio"));
        QVERIFY(mine.insert(own));
        QTest::qWait(100);
        QCOMPARE(told, m_server ? 4 : 0);
        QVERIFY(*mine.changeStamp() != *stamp);
    }

    // An empty file (as a user may create by hand) is a new library.
    void emptyFileBecomesALibrary() {
        if (m_server) QSKIP("a file's own case (an empty database is covered by every test)");
        const QString path = m_libraries.make(false, QStringLiteral("empty"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        CaseLibrary lib(path);
        QVERIFY2(lib.writable(), qPrintable(lib.problem()));
    }

    void rowsThatCannotBeOpenedAreListedAsDamaged_data() {
        QTest::addColumn<QString>("caseJson");
        QTest::addColumn<QString>("why");
        QTest::newRow("malformed") << QStringLiteral("{\"phenomenon\": 0,") << "not valid JSON";
        QTest::newRow("unknown box")
            << QStringLiteral(R"({"phenomenon":0,"obstacle":0,"boxes":{"edtNada":"1"}})")
            << "unknown box \"edtNada\"";
        QTest::newRow("not an object") << QStringLiteral("[1,2]") << "JSON object";
        QTest::newRow("newer format")
            << QStringLiteral(R"({"format":2,"phenomenon":0,"obstacle":0})")
            << "the case is of format 2, newer than this version of taldor reads (format 1)";
    }
    void rowsThatCannotBeOpenedAreListedAsDamaged() {
        QFETCH(QString, caseJson);
        QFETCH(QString, why);
        CaseLibrary lib(m_libraries.make(m_server, QStringLiteral("damaged_rows")));
        CaseRecord good = Record(QStringLiteral("good"));
        CaseRecord bad = Record(QStringLiteral("bad"));
        bad.caseJson = caseJson;
        QVERIFY(lib.insert(good));
        QVERIFY(lib.insert(bad));
        const auto rows = lib.list();
        QVERIFY(rows);
        for (const CaseRecord& r : *rows) QVERIFY(r.caseJson.isEmpty());
        QVERIFY(lib.load(good.id)->damaged.isEmpty());
        QVERIFY2(lib.load(bad.id)->damaged.contains(why), qPrintable(lib.load(bad.id)->damaged));
    }

    // Files that are not a library of this program: a message naming the file, and the file is
    // left exactly as it was (no journal either).
    void foreignOrDamagedFilesAreLeftAlone_data() {
        QTest::addColumn<std::function<void(const QString&)>>("make");
        QTest::addColumn<QString>("why");
        QTest::newRow("text file") << std::function<void(const QString&)>([](const QString& p) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("name,code\nPuente,22\n").repeated(400));
        }) << "not a library";
        QTest::newRow("truncated") << std::function<void(const QString&)>([](const QString& p) {
            {
                CaseLibrary lib(p);
                for (int i = 0; i < 200; ++i) {
                    CaseRecord r = Record(QStringLiteral("row %1").arg(i));
                    r.observations = QString(2000, QLatin1Char('x'));
                    QVERIFY(lib.insert(r));
                }
            }
            QFile f(p);
            QVERIFY(f.resize(f.size() / 2));
        }) << "damaged";
        QTest::newRow("another program's database")
            << std::function<void(const QString&)>([](const QString& p) {
                   RawSql(false, p, {QStringLiteral("CREATE TABLE invoice (n INTEGER)")});
               })
            << "another program";
        QTest::newRow("table missing") << std::function<void(const QString&)>([](const QString& p) {
            RawSql(false, p,
                   {QStringLiteral("CREATE TABLE other (n INTEGER)"),
                    QStringLiteral("PRAGMA user_version = 1")});
        }) << "missing";
    }
    void foreignOrDamagedFilesAreLeftAlone() {
        QFETCH(std::function<void(const QString&)>, make);
        QFETCH(QString, why);
        if (m_server) QSKIP("a file's own case (another program's database: see tst_teamlibrary)");
        const QString path = m_libraries.make(false, QString::fromLatin1(QTest::currentDataTag()));
        make(path);
        const bool walBefore = QFile::exists(path + "-wal");
        const QByteArray before = Digest(path);
        QVERIFY(!before.isEmpty());
        {
            CaseLibrary lib(path);
            QVERIFY(!lib.usable());
            QVERIFY(!lib.writable());
            QVERIFY2(lib.problem().contains(path), qPrintable(lib.problem()));
            QVERIFY2(lib.problem().contains(why), qPrintable(lib.problem()));
            CaseRecord r = Record(QStringLiteral("x"));
            QString error;
            QVERIFY(!lib.insert(r, &error));
            QVERIFY(!error.isEmpty());
            QVERIFY(!lib.list());
        }
        QCOMPARE(Digest(path), before);
        // Reading a file in write-ahead mode may leave SQLite's empty side files; none holds data.
        if (!walBefore && QFile::exists(path + "-wal"))
            QCOMPARE(QFileInfo(path + "-wal").size(), 0);
    }

    // A library of a later schema is read, never written.
    void newerLibraryIsReadOnly() {
        const QString path = m_libraries.make(m_server, QStringLiteral("newer"));
        qint64 id = 0;
        {
            CaseLibrary lib(path);
            CaseRecord r = Record(QStringLiteral("de antes"));
            QVERIFY(lib.insert(r));
            id = r.id;
        }
        const int newer = CaseLibrary::kSchemaVersion + 1;
        QStringList statements = {
            QStringLiteral("UPDATE library_schema SET version = %1").arg(newer)};
        if (!m_server)
            statements << QStringLiteral("PRAGMA user_version = %1").arg(newer)
                       << QStringLiteral("PRAGMA journal_mode = DELETE");
        RawSql(m_server, path, statements);
        const QByteArray before = m_server ? QByteArray() : Digest(path);
        {
            CaseLibrary lib(path);
            QVERIFY(lib.usable());
            QVERIFY(!lib.writable());
            QVERIFY2(lib.problem().contains(lib.displayName()), qPrintable(lib.problem()));
            QVERIFY(lib.problem().contains(QStringLiteral("newer version")));
            QVERIFY(lib.problem().contains(QStringLiteral("read-only")));
            QCOMPARE(lib.list()->size(), std::size_t(1));
            QCOMPARE(lib.load(id)->name, QStringLiteral("de antes"));
            CaseRecord r = Record(QStringLiteral("nuevo"));
            QString error;
            QVERIFY(!lib.insert(r, &error));
            QCOMPARE(error, lib.problem());
            CaseRecord old = *lib.load(id);
            QCOMPARE(lib.update(old).status, SaveStatus::Failed);
            QCOMPARE(lib.overwrite(old).status, SaveStatus::Failed);
            QVERIFY(!lib.rename(id, QStringLiteral("y")));
            QVERIFY(!lib.remove({id}));
        }
        if (!m_server) QCOMPARE(Digest(path), before);
        QCOMPARE(RawSql(m_server, path, {QStringLiteral("SELECT name FROM calculation")}),
                 QStringList{QStringLiteral("de antes")});
        QCOMPARE(RawSql(m_server, path, {QStringLiteral("SELECT version FROM library_schema")}),
                 QStringList{QString::number(newer)});
    }

    // A library written before row versions and authors (by the program of that schema) is
    // brought up to date in one step: its rows kept, each at version 1 with no author.
    void schemaOneFileIsBroughtUpToDate() {
        if (m_server)
            QSKIP(
                "a file's own case: a team library is brought up to date by its "
                "administrator (tst_teamlibrary)");
        const QString path = m_libraries.make(false, QStringLiteral("schema1"));
        QVERIFY(
            QFile::copy(QStringLiteral(TALDOR_LIBRARY_TEST_DATA "/library-schema1.sqlite"), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        {
            CaseLibrary lib(path);
            QVERIFY2(lib.writable(), qPrintable(lib.problem()));
            QCOMPARE(SchemaOf(lib), CaseLibrary::kSchemaVersion);
            QCOMPARE(PragmaOf(lib, QStringLiteral("user_version")), CaseLibrary::kSchemaVersion);
            const auto rows = lib.loadAll({});
            QVERIFY(rows);
            QCOMPARE(rows->size(), std::size_t(3));
            QCOMPARE(rows->at(0).name, QStringLiteral("Puente norte, pila 3"));
            QCOMPARE(rows->at(1).name, QStringLiteral("Azud Los Sauces"));
            QCOMPARE(rows->at(1).depth[0], QStringLiteral("9.99"));
            QCOMPARE(rows->at(2).code, 122);
            QCOMPARE(rows->at(2).observations,
                     QStringLiteral("Aforo de 2003, sección aguas abajo.\nsegunda línea 2"));
            for (const CaseRecord& r : *rows) {
                QCOMPARE(r.version, 1);
                QCOMPARE(r.savedBy, QString());
                QVERIFY(r.damaged.isEmpty());
            }
            CaseRecord second = rows->at(1);
            QVERIFY(lib.update(second).saved());
            QCOMPARE(lib.load(second.id)->savedBy, lib.user());
            CaseRecord more = Record(QStringLiteral("nueva"));
            QVERIFY(lib.insert(more));
            QCOMPARE(more.id, 4);
        }
        // Opened again: nothing more to do.
        CaseLibrary again(path);
        QVERIFY(again.writable());
        QCOMPARE(again.list()->size(), std::size_t(4));
    }

    // A crossing is kept beside the calculations with its kind: listed, loaded, saved again,
    // its kind unchanged; a crossing's case that is no crossing is told as damaged.
    void crossingsAreKeptWithTheirKind() {
        using taldor::library::CaseKind;
        const QString path = m_libraries.make(m_server, QStringLiteral("crossings"));
        CaseLibrary lib(path);
        QVERIFY2(lib.writable(), qPrintable(lib.problem()));
        QVERIFY(!CrossingJson().isEmpty());
        CaseRecord calc = Record(QStringLiteral("Pila 3"));
        CaseRecord bridge = CrossingRecord(QStringLiteral("Mill Creek bridge"));
        CaseRecord wrong = CrossingRecord(QStringLiteral("no es un cruce"));
        wrong.caseJson = QString::fromLatin1(kCase);
        QVERIFY(lib.insert(calc));
        QVERIFY(lib.insert(bridge));
        QVERIFY(lib.insert(wrong));
        const auto rows = lib.list();
        QVERIFY(rows);
        QCOMPARE(rows->size(), std::size_t(3));
        for (const CaseRecord& r : *rows)
            QCOMPARE(r.kind, r.id == calc.id ? CaseKind::Calculation : CaseKind::Crossing);
        const auto loaded = lib.load(bridge.id);
        QVERIFY(loaded);
        QCOMPARE(loaded->kind, CaseKind::Crossing);
        QCOMPARE(loaded->caseJson, bridge.caseJson);
        QVERIFY2(loaded->damaged.isEmpty(), qPrintable(loaded->damaged));
        QVERIFY(lib.load(calc.id)->damaged.isEmpty());
        // A calculation's case read as a crossing: its first key is not a crossing's.
        QVERIFY(!lib.load(wrong.id)->damaged.isEmpty());
        CaseRecord broken = CrossingRecord(QStringLiteral("cortado"));
        broken.caseJson = QStringLiteral("{\"format\": 1, \"crossing\": {");
        QVERIFY(lib.insert(broken));
        QVERIFY(!lib.load(broken.id)->damaged.isEmpty());

        CaseRecord again = *loaded;
        again.observations = QStringLiteral("revisado");
        QVERIFY(lib.update(again).saved());
        QVERIFY(lib.overwrite(again).saved());
        QCOMPARE(lib.load(bridge.id)->kind, CaseKind::Crossing);
        QCOMPARE(lib.load(bridge.id)->version, 3);
        QCOMPARE(
            RawSql(m_server, path, {QStringLiteral("SELECT kind FROM calculation ORDER BY id")}),
            (QStringList{QStringLiteral("calculation"), QStringLiteral("crossing"),
                         QStringLiteral("crossing"), QStringLiteral("crossing")}));
    }

    // A library of schema 2, written by the program of that schema, is brought up to date:
    // its rows kept as they were, as calculations; a crossing can then be saved in it.
    void schemaTwoFileIsBroughtUpToDate() {
        if (m_server)
            QSKIP(
                "a file's own case: a team library is brought up to date by its "
                "administrator (tst_teamlibrary)");
        const QString path = m_libraries.make(false, QStringLiteral("schema2"));
        QVERIFY(
            QFile::copy(QStringLiteral(TALDOR_LIBRARY_TEST_DATA "/library-schema2.sqlite"), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        {
            CaseLibrary lib(path);
            QVERIFY2(lib.writable(), qPrintable(lib.problem()));
            QCOMPARE(SchemaOf(lib), CaseLibrary::kSchemaVersion);
            QCOMPARE(PragmaOf(lib, QStringLiteral("user_version")), CaseLibrary::kSchemaVersion);
            const auto rows = lib.loadAll({});
            QVERIFY(rows);
            QCOMPARE(rows->size(), std::size_t(2));
            QCOMPARE(rows->at(0).name, QStringLiteral("Puente norte, pila 3"));
            QCOMPARE(rows->at(0).version, 1);
            QCOMPARE(rows->at(1).name, QStringLiteral("Azud Los Sauces"));
            QCOMPARE(rows->at(1).version, 2);
            QCOMPARE(rows->at(1).depth[0], QStringLiteral("9.99"));
            QCOMPARE(rows->at(1).code, 122);
            for (const CaseRecord& r : *rows) {
                QCOMPARE(r.kind, taldor::library::CaseKind::Calculation);
                QCOMPARE(r.savedBy, QStringLiteral("root"));
                QVERIFY(r.damaged.isEmpty());
            }
            CaseRecord bridge = CrossingRecord(QStringLiteral("Mill Creek bridge"));
            QVERIFY(lib.insert(bridge));
            QCOMPARE(bridge.id, 3);
            QCOMPARE(lib.load(bridge.id)->kind, taldor::library::CaseKind::Crossing);
        }
        CaseLibrary again(path);
        QVERIFY(again.writable());
        QCOMPARE(again.list()->size(), std::size_t(3));
    }

    // A library in a folder the user cannot write is opened read-only, its calculations shown;
    // a library of an older schema there too, since nothing can bring it up to date.
    void unwritableFolderOpensReadOnly_data() {
        QTest::addColumn<QString>("older");
        QTest::newRow("current") << QString();
        QTest::newRow("schema 1") << QStringLiteral("library-schema1.sqlite");
        QTest::newRow("schema 2") << QStringLiteral("library-schema2.sqlite");
    }
    void unwritableFolderOpensReadOnly() {
        QFETCH(QString, older);
        if (m_server) QSKIP("a file's own case (a read-only role: tst_teamlibrary)");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("shared.sqlite"));
        const int rowCount = older.endsWith(QStringLiteral("2.sqlite")) ? 2 : 3;
        if (!older.isEmpty()) {
            QVERIFY(QFile::copy(QStringLiteral(TALDOR_LIBRARY_TEST_DATA "/") + older, path));
        } else {
            CaseLibrary lib(path);
            for (int i = 0; i < 3; ++i) {
                CaseRecord r = Record(QStringLiteral("calc %1").arg(i));
                QVERIFY(lib.insert(r));
            }
        }
        QVERIFY(!QFile::exists(path + "-wal"));
        QVERIFY(QFile::setPermissions(
            path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup |
                                                         QFile::ReadOther | QFile::ExeOther));
        const QByteArray before = Digest(path);
        QString report;
        if (geteuid() == 0) {
            // Folders do not stop the superuser: the library is opened by another account.
            QProcess other;
            other.start(QStringLiteral("runuser"),
                        {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                         QCoreApplication::applicationFilePath(), QStringLiteral("--open"), path});
            QVERIFY(other.waitForFinished(60000));
            report = QString::fromLocal8Bit(other.readAllStandardOutput());
            if (other.exitCode() != 0 || report.isEmpty())
                QSKIP(qPrintable(QStringLiteral("the account nobody cannot run this test (%1)")
                                     .arg(QString::fromLocal8Bit(other.readAllStandardError()))));
        } else {
            const CaseLibrary lib(path);
            const auto rows = lib.list();
            report = QStringLiteral("usable=%1 writable=%2 rows=%3\n%4\n")
                         .arg(int(lib.usable()))
                         .arg(int(lib.writable()))
                         .arg(rows ? int(rows->size()) : -1)
                         .arg(lib.problem());
        }
        QVERIFY(QFile::setPermissions(folder.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY2(report.startsWith(QStringLiteral("usable=1 writable=0 rows=%1\n").arg(rowCount)),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("read-only")), qPrintable(report));
        QVERIFY2(report.contains(QDir::toNativeSeparators(path)), qPrintable(report));
        QCOMPARE(Digest(path), before);
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    // Two programs saving into one library at the same time, one thousand calculations each:
    // every save is kept, and each row is wholly one save's.
    void twoProcessesSavingAtOnceLoseNothing() {
        const QString path = m_libraries.make(m_server, QStringLiteral("two_processes"));
        { CaseLibrary create(path); }
        constexpr int kEach = 1000;
        QProcess a;
        QProcess b;
        const QStringList common = {QStringLiteral("--writer"), path};
        a.start(QCoreApplication::applicationFilePath(),
                common + QStringList{QStringLiteral("A"), QString::number(kEach)});
        b.start(QCoreApplication::applicationFilePath(),
                common + QStringList{QStringLiteral("B"), QString::number(kEach)});
        QVERIFY(a.waitForFinished(240000));
        QVERIFY(b.waitForFinished(240000));
        QVERIFY2(a.exitCode() == 0, a.readAllStandardError().constData());
        QVERIFY2(b.exitCode() == 0, b.readAllStandardError().constData());

        CaseLibrary lib(path);
        const auto rows = lib.loadAll({});
        QVERIFY(rows);
        QCOMPARE(rows->size(), std::size_t(2 * kEach));
        std::set<QString> names;
        for (const CaseRecord& r : *rows) {
            const QStringList parts = r.name.split(QLatin1Char(' '));
            QCOMPARE(parts.size(), 2);
            const CaseRecord expected = WriterRecord(parts[0], parts[1].toInt());
            const bool twice = parts[1].toInt() % 10 == 0;
            QCOMPARE(r.observations, expected.observations);
            QCOMPARE(r.formula, expected.formula);
            QCOMPARE(r.depth[0], expected.depth[0]);
            QCOMPARE(r.depth[1], twice ? QStringLiteral("saved twice") : expected.depth[1]);
            QCOMPARE(r.version, twice ? 2 : 1);
            QCOMPARE(r.caseJson, expected.caseJson);
            names.insert(r.name);
        }
        QCOMPARE(names.size(), std::size_t(2 * kEach));
    }

    // The same from two threads with a few saves each: one program's two windows.
    void twoConnectionsWritingAtOnceLoseNothing() {
        const QString path = m_libraries.make(m_server, QStringLiteral("shared"));
        { CaseLibrary create(path); }
        constexpr int kEach = 60;
        auto writer = [path](const QString& who, int* saved) {
            return QThread::create([path, who, saved] {
                CaseLibrary lib(path);
                for (int i = 0; i < kEach; ++i) {
                    CaseRecord r = Record(QStringLiteral("%1 %2").arg(who).arg(i));
                    if (lib.insert(r)) ++*saved;
                    if (i % 3 == 0) {
                        r.depth[1] = QStringLiteral("7.00");
                        lib.update(r);
                    }
                }
            });
        };
        int savedA = 0;
        int savedB = 0;
        QThread* a = writer(QStringLiteral("a"), &savedA);
        QThread* b = writer(QStringLiteral("b"), &savedB);
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        delete a;
        delete b;
        QCOMPARE(savedA, kEach);
        QCOMPARE(savedB, kEach);
        CaseLibrary lib(path);
        const auto rows = lib.list();
        QCOMPARE(rows->size(), std::size_t(2 * kEach));
        int updated = 0;
        for (const CaseRecord& r : *rows) updated += r.depth[1] == QStringLiteral("7.00");
        QCOMPARE(updated, 2 * ((kEach + 2) / 3));
    }

    // A save that cannot go through (another program holds the library's write lock past the
    // busy timeout; the disk is full) leaves the library as it was.
    void failedWritesLeaveTheLibraryAsItWas() {
        if (m_server) QSKIP("a file's own case (a server gone mid-save: tst_teamlibrary)");
        const QString path = m_libraries.make(false, QStringLiteral("locked"));
        CaseLibrary lib(path, 100);
        CaseRecord r = Record(QStringLiteral("antes"));
        QVERIFY(lib.insert(r));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            CaseRecord changed = r;
            changed.name = QStringLiteral("después");
            const auto result = lib.update(changed);
            QCOMPARE(result.status, SaveStatus::Failed);
            QVERIFY2(result.error.contains(QStringLiteral("locked")), qPrintable(result.error));
            CaseRecord other = Record(QStringLiteral("otro"));
            QVERIFY(!lib.insert(other));
            QVERIFY(!lib.rename(r.id, QStringLiteral("z")));
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(lib.list()->size(), std::size_t(1));
        QCOMPARE(lib.load(r.id)->name, QStringLiteral("antes"));
        QCOMPARE(lib.load(r.id)->version, 1);

        // A full disk: the file may not grow by a page.
        QSqlQuery q(QSqlDatabase::database(lib.connectionName()));
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
        const int pages = q.value(0).toInt();
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        q.finish();
        CaseRecord big = Record(QStringLiteral("grande"));
        big.observations = QString(200000, QLatin1Char('o'));
        QString error;
        QVERIFY(!lib.insert(big, &error));
        QVERIFY(!error.isEmpty());
        CaseRecord grown = r;
        grown.observations = big.observations;
        QCOMPARE(lib.update(grown).status, SaveStatus::Failed);
        QCOMPARE(lib.list()->size(), std::size_t(1));
        QCOMPARE(lib.load(r.id)->observations, r.observations);
        std::vector<CaseRecord> copies(3, big);
        QVERIFY(!lib.insertCopies(copies, &error));
        QCOMPARE(lib.list()->size(), std::size_t(1));
    }

    // Moving between a file and a team library: a whole file library of 10,000 calculations and
    // crossings into the library under test, counted row for row, then a selection of it out
    // into a new file.
    void wholeLibraryIsCopiedAndCounted() {
        const QString target = m_libraries.make(m_server, QStringLiteral("import_target"));
        const QString source =
            m_libraries.make(false, QStringLiteral("import_source_%1").arg(m_server));
        constexpr int kRows = 10000;
        {
            CaseLibrary create(source);
            QVERIFY(create.writable());
        }
        // The source filled with plain SQL in one transaction, a damaged case among them; one
        // row in ten is a crossing.
        const QString crossing = CrossingJson();
        QVERIFY(!crossing.isEmpty());
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filler"));
            db.setDatabaseName(source);
            QVERIFY(db.open());
            QVERIFY(db.transaction());
            QSqlQuery q(db);
            q.prepare(QStringLiteral(
                "INSERT INTO calculation (name, code, created, modified, version, saved_by,"
                " case_json, observations, formula1, depth1, kind) VALUES (?, ?, ?, ?, ?, ?, ?, ?,"
                " ?, ?, ?)"));
            for (int i = 0; i < kRows; ++i) {
                q.addBindValue(QStringLiteral("Puente %1").arg(i));
                q.addBindValue(i % 7);
                q.addBindValue(QStringLiteral("2024-01-02T03:04:05.%1Z")
                                   .arg(i % 1000, 3, 10, QLatin1Char('0')));
                q.addBindValue(QStringLiteral("2025-06-07T08:09:10.000Z"));
                q.addBindValue(1 + i % 3);
                q.addBindValue(i % 2 ? QStringLiteral("ana") : QStringLiteral("luis"));
                q.addBindValue(i == 77       ? QStringLiteral("{\"phenomenon\": 0,")
                               : i % 10 == 3 ? crossing
                                             : QString::fromLatin1(kCase));
                q.addBindValue(QStringLiteral("fila %1").arg(i));
                q.addBindValue(QStringLiteral("Breusers"));
                q.addBindValue(QString::number(i));
                q.addBindValue(i % 10 == 3 ? QStringLiteral("crossing")
                                           : QStringLiteral("calculation"));
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
            q.finish();
            QVERIFY(db.commit());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("filler"));

        CaseLibrary from(source);
        CaseLibrary into(target);
        CaseRecord already = Record(QStringLiteral("ya estaba"));
        QVERIFY(into.insert(already));
        QString error;
        const auto count = taldor::library::CopyCalculations(from, into, {}, &error);
        QVERIFY2(count, qPrintable(error));
        QCOMPARE(count->read, kRows);
        QCOMPARE(count->copied, kRows);
        QCOMPARE(count->damaged, 1);
        QCOMPARE(count->crossings, kRows / 10);
        const auto rows = into.loadAll({});
        QVERIFY(rows);
        QCOMPARE(rows->size(), std::size_t(kRows + 1));
        // Row for row: each source row once, as it was.
        std::vector<bool> seen(kRows, false);
        for (const CaseRecord& r : *rows) {
            if (r.id == already.id) continue;
            const int i = r.name.mid(7).toInt();
            QVERIFY(i >= 0 && i < kRows);
            QVERIFY2(!seen[static_cast<std::size_t>(i)], qPrintable(r.name));
            seen[static_cast<std::size_t>(i)] = true;
            if (r.observations != QStringLiteral("fila %1").arg(i) || r.code != i % 7 ||
                r.depth[0] != QString::number(i) ||
                r.savedBy != (i % 2 ? QStringLiteral("ana") : QStringLiteral("luis")) ||
                r.modifiedText != QStringLiteral("2025-06-07T08:09:10.000Z") || r.version != 1 ||
                (r.kind == taldor::library::CaseKind::Crossing) != (i % 10 == 3) ||
                (i == 77) == r.damaged.isEmpty())
                QFAIL(qPrintable(QStringLiteral("row %1 copied wrong").arg(r.name)));
        }
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));

        // A selection out into a new file, through the command's own entry.
        const QString out = m_libraries.make(false, QStringLiteral("export_%1").arg(m_server));
        // Row 4 is the source's row 3, a crossing.
        const QList<qint64> chosen = {rows->at(4).id, rows->at(10).id, rows->at(500).id,
                                      already.id};
        const auto report = taldor::library::CopyLibrary(target, out, chosen);
        QVERIFY2(report.ok, qPrintable(report.text));
        QVERIFY2(report.text.startsWith(QStringLiteral("Copied 4 of 4 calculations")),
                 qPrintable(report.text));
        QVERIFY2(report.text.contains(QStringLiteral(" 1 of them are bridge crossings")),
                 qPrintable(report.text));
        CaseLibrary exported(out);
        const auto outRows = exported.loadAll({});
        // In the order of their numbers in the team library.
        QCOMPARE(outRows->size(), std::size_t(4));
        QCOMPARE(outRows->at(0).name, QStringLiteral("ya estaba"));
        QCOMPARE(outRows->at(0).caseJson, already.caseJson);
        QCOMPARE(outRows->at(0).savedBy, into.user());
        QCOMPARE(outRows->at(1).name, QStringLiteral("Puente 3"));
        QCOMPARE(outRows->at(1).kind, taldor::library::CaseKind::Crossing);
        QCOMPARE(outRows->at(1).caseJson, crossing);
        QVERIFY(outRows->at(1).damaged.isEmpty());
        QCOMPARE(outRows->at(2).name, rows->at(10).name);
        QCOMPARE(outRows->at(2).kind, taldor::library::CaseKind::Calculation);
        QCOMPARE(outRows->at(3).name, rows->at(500).name);

        // A selection naming a row that is gone copies nothing.
        const auto partial = taldor::library::CopyLibrary(target, out, {already.id, 99999999});
        QVERIFY(!partial.ok);
        QVERIFY2(partial.text.contains(QStringLiteral("99999999")), qPrintable(partial.text));
        QCOMPARE(exported.list()->size(), std::size_t(4));
        // Nor into itself.
        QVERIFY(!taldor::library::CopyLibrary(target, target, {}).ok);
    }

private:
    bool m_server = false;
    taldor::testing::Backends m_libraries{QStringLiteral("taldor_caselibrary")};
};

int main(int argc, char** argv) {
    // The tests' helper processes: a writer of many calculations, an opener run as another user.
    if (argc == 5 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return RunWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QByteArray(argv[4]).toInt());
    }
    if (argc == 3 && qstrcmp(argv[1], "--open") == 0) {
        QCoreApplication app(argc, argv);
        return RunOpen(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestCaseLibrary test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_caselibrary.moc"
