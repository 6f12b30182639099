// The library of saved calculations: its rows, its schema version, damaged and foreign files
// left alone, a newer library read-only, two programs writing at once, failed writes.
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>

#include "library/CaseLibrary.h"

using taldor::library::CaseLibrary;
using taldor::library::CaseRecord;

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

QByteArray Digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs SQL on a file through a connection of the test's own.
void RawSql(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements) QVERIFY2(q.exec(s), qPrintable(s));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

int PragmaOf(const CaseLibrary& lib, const QString& pragma, QString* text = nullptr) {
    QSqlQuery q(QSqlDatabase::database(lib.connectionName()));
    if (!q.exec(QStringLiteral("PRAGMA ") + pragma) || !q.next()) return -1;
    if (text) *text = q.value(0).toString();
    return q.value(0).toInt();
}

}  // namespace

class TestCaseLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(m_dir.isValid());
    }

    void newLibraryHoldsRowsThroughEveryWrite() {
        const QString path = m_dir.filePath(QStringLiteral("sub/folder/new.sqlite"));
        CaseLibrary lib(path);
        QVERIFY2(lib.writable(), qPrintable(lib.problem()));
        QVERIFY(lib.problem().isEmpty());
        QCOMPARE(PragmaOf(lib, QStringLiteral("user_version")), CaseLibrary::kSchemaVersion);
        QString journal;
        PragmaOf(lib, QStringLiteral("journal_mode"), &journal);
        QCOMPARE(journal, QStringLiteral("wal"));

        CaseRecord a = Record(QStringLiteral("Puente norte"));
        CaseRecord b = Record(QStringLiteral("Alcantarilla"), 122);
        QVERIFY(lib.insert(a));
        QVERIFY(lib.insert(b));
        QVERIFY(a.id > 0 && b.id > 0 && a.id != b.id);
        QVERIFY(a.created.isValid());
        QCOMPARE(a.created, a.modified);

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
        for (const CaseRecord& r : *rows)
            if (r.id == a.id) QCOMPARE(r.modifiedText, a.modifiedText);
        QVERIFY(loaded->damaged.isEmpty());

        QTest::qWait(5);
        a.depth[0] = QStringLiteral("9.99");
        a.observations.clear();
        QString why;
        QVERIFY2(lib.update(a, &why), qPrintable(why));
        QVERIFY(a.modified > a.created);
        QCOMPARE(lib.load(a.id)->depth[0], QStringLiteral("9.99"));
        QCOMPARE(lib.load(a.id)->observations, QString());
        QCOMPARE(lib.load(a.id)->created, a.created);

        QVERIFY(lib.rename(b.id, QStringLiteral("Alcantarilla 2")));
        QCOMPARE(lib.load(b.id)->name, QStringLiteral("Alcantarilla 2"));
        QVERIFY(lib.remove({a.id}));
        rows = lib.list();
        QCOMPARE(rows->size(), std::size_t(1));
        QCOMPARE(rows->front().id, b.id);

        // A row deleted meanwhile (by another program) is not silently recreated.
        QString error;
        QVERIFY(!lib.update(a, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!lib.load(a.id, &error));
    }

    void reopenedLibraryKeepsItsRows() {
        const QString path = m_dir.filePath(QStringLiteral("reopen.sqlite"));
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

    // An empty file (as a user may create by hand) is a new library.
    void emptyFileBecomesALibrary() {
        const QString path = m_dir.filePath(QStringLiteral("empty.sqlite"));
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
    }
    void rowsThatCannotBeOpenedAreListedAsDamaged() {
        QFETCH(QString, caseJson);
        QFETCH(QString, why);
        CaseLibrary lib(m_dir.filePath(QStringLiteral("damaged-rows.sqlite")));
        CaseRecord good = Record(QStringLiteral("good"));
        CaseRecord bad = Record(QStringLiteral("bad"));
        bad.caseJson = caseJson;
        QVERIFY(lib.insert(good));
        QVERIFY(lib.insert(bad));
        const auto rows = lib.list();
        QVERIFY(rows);
        for (const CaseRecord& r : *rows) {
            QVERIFY(r.caseJson.isEmpty());
            const QString problem = lib.load(r.id)->damaged;
            if (r.id == good.id) QVERIFY(problem.isEmpty());
            if (r.id == bad.id) QVERIFY2(problem.contains(why), qPrintable(problem));
        }
        QVERIFY(lib.load(good.id)->damaged.isEmpty());
        QVERIFY(lib.load(bad.id)->damaged.contains(why));
        QVERIFY(lib.remove({good.id, bad.id}));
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
                   RawSql(p, {QStringLiteral("CREATE TABLE invoice (n INTEGER)")});
               })
            << "another program";
        QTest::newRow("table missing") << std::function<void(const QString&)>([](const QString& p) {
            RawSql(p, {QStringLiteral("CREATE TABLE other (n INTEGER)"),
                       QStringLiteral("PRAGMA user_version = 1")});
        }) << "missing";
    }
    void foreignOrDamagedFilesAreLeftAlone() {
        QFETCH(std::function<void(const QString&)>, make);
        QFETCH(QString, why);
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".db");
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

    void newerLibraryIsReadOnly() {
        const QString path = m_dir.filePath(QStringLiteral("newer.sqlite"));
        qint64 id = 0;
        {
            CaseLibrary lib(path);
            CaseRecord r = Record(QStringLiteral("de antes"));
            QVERIFY(lib.insert(r));
            id = r.id;
        }
        RawSql(path,
               {QStringLiteral("PRAGMA user_version = %1").arg(CaseLibrary::kSchemaVersion + 1),
                QStringLiteral("PRAGMA journal_mode = DELETE")});
        const QByteArray before = Digest(path);
        {
            CaseLibrary lib(path);
            QVERIFY(lib.usable());
            QVERIFY(!lib.writable());
            QVERIFY(lib.problem().contains(path));
            QVERIFY(lib.problem().contains(QStringLiteral("read-only")));
            QCOMPARE(lib.list()->size(), std::size_t(1));
            QCOMPARE(lib.load(id)->name, QStringLiteral("de antes"));
            CaseRecord r = Record(QStringLiteral("nuevo"));
            QVERIFY(!lib.insert(r));
            QVERIFY(!lib.rename(id, QStringLiteral("y")));
            QVERIFY(!lib.remove({id}));
        }
        QCOMPARE(Digest(path), before);
    }

    // Two programs saving into one library at the same time: every save is kept.
    void twoConnectionsWritingAtOnceLoseNothing() {
        const QString path = m_dir.filePath(QStringLiteral("shared.sqlite"));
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
        const QString path = m_dir.filePath(QStringLiteral("locked.sqlite"));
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
            QString error;
            QVERIFY(!lib.update(changed, &error));
            QVERIFY2(error.contains(QStringLiteral("locked")), qPrintable(error));
            CaseRecord other = Record(QStringLiteral("otro"));
            QVERIFY(!lib.insert(other));
            QVERIFY(!lib.rename(r.id, QStringLiteral("z")));
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(lib.list()->size(), std::size_t(1));
        QCOMPARE(lib.load(r.id)->name, QStringLiteral("antes"));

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
        QVERIFY(!lib.update(grown));
        QCOMPARE(lib.list()->size(), std::size_t(1));
        QCOMPARE(lib.load(r.id)->observations, r.observations);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCaseLibrary)
#include "tst_caselibrary.moc"
