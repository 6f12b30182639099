// Keeping calculations, through the frame and its windows as a user does it: every model problem
// saved and opened again from the library, the Save / Discard / Cancel prompt answered by real
// clicks, a save that fails, export read by taldor-calc, import, and a library that cannot be
// used.

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/CaseListModel.h"
#include "app/untAbrir.h"
#include "app/untMain.h"
#include "bridge/CrossingWindow.h"
#include "casefile/CrossingFile.h"
#include "compute/crossing/CrossingForm.h"
#include "library/CaseLibrary.h"
#include "output/ScourChart.h"
#include "tests/library/LibraryBackends.h"
#include "tests/support/QtTestGuards.h"
#include "tests/support/WindowDriver.h"

namespace {

void Settle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What a calculation window shows: the page in use, the tabs, the Results rows, every point of
// every curve.
struct Screen {
    int page = -1;
    QString tabs;
    QStringList rows;
    QList<QList<QPointF>> curves;
    QStringList titles;
};

// A crossing window's inputs, as the crossing they read as (its file's JSON).
QString CrossingShown(const CrossingWindow* w) {
    return QString::fromStdString(
        taldor::casefile::CrossingJson(taldor::crossing::ReadForm(w->form()).crossing).dump());
}

// What a crossing window's Results tab shows, event by event: the contraction lines, every cell
// of the table, and the governing events.
QStringList CrossingResultsShown(const CrossingWindow* w) {
    QStringList out;
    auto* events = w->findChild<QComboBox*>(QStringLiteral("cmbResultsEvent"));
    auto* table = w->findChild<QTableWidget*>(QStringLiteral("tblResults"));
    for (int e = 0; e < events->count(); ++e) {
        events->setCurrentIndex(e);
        out << events->currentText()
            << w->findChild<QLabel*>(QStringLiteral("lblContraction"))->text();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) out << table->item(r, c)->text();
    }
    out << w->findChild<QLabel*>(QStringLiteral("lblGoverning"))->text();
    return out;
}

}  // namespace

class TestKeeping : public QObject, public taldor::testing::WindowDriver {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        taldor::testing::FailOnQtWarnings();
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("%1.sqlite").arg(++m_count));
        startModalSeam();
        m_asked.clear();
        m_modal->onDialog = [this](QDialog* dialog) { return answer(dialog); };
        m_frame = std::make_unique<TMainForm>();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        m_frame->openLibrary(m_path);
        QVERIFY(m_frame->caseLibrary());
        m_area = m_frame->workspace();
    }
    void cleanup() {
        m_reply.clear();
        m_frame.reset();
        stopModalSeam();
        TALDOR_VERIFY_NO_LEAK();
    }

    // Every model problem: calculated, reported with observations, saved with Ctrl+S under a
    // name, closed without a question, opened again from the Open dialog: the same pages,
    // Results rows, curves and observations, saved back into its own row.
    void roundTripOfEveryModelProblem_data() {
        QTest::addColumn<int>("code");
        for (int code : {111, 1121, 1122, 121, 122, 211, 212, 22, 31})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void roundTripOfEveryModelProblem() {
        QFETCH(int, code);
        calculate(code);
        m_reply["observations"] = QStringLiteral("Aforo de 2003\nsegunda linea");
        click("bbtnReporte");
        QCOMPARE(m_w->observations(), QStringLiteral("Aforo de 2003\nsegunda linea"));
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        const Screen before = screen();

        const QString name = QStringLiteral("Caso %1").arg(code);
        m_reply["name"] = name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_w->libraryId(), qint64(1));
        QCOMPARE(m_w->windowTitle(), name + " - Calculation for a specific problem");
        QCOMPARE(m_frame->caseLibrary()->list()->size(), std::size_t(1));
        const auto saved = m_frame->caseLibrary()->load(1);
        QCOMPARE(saved->code, code);
        QCOMPARE(saved->name, name);
        QVERIFY(!saved->depth[0].isEmpty());

        m_area->activeSubWindow()->close();
        Settle();
        QVERIFY(!m_asked.contains("msgQuestion"));
        QVERIFY(OpenWindows().isEmpty());

        messages().clear();
        m_reply["open"] = name;
        m_frame->FileOpen1Execute();
        Settle();
        QCOMPARE(OpenWindows().size(), 1);
        m_w = OpenWindows().first();
        QCOMPARE(m_w->libraryId(), qint64(1));
        QCOMPARE(m_w->windowTitle(), name + " - Calculation for a specific problem");
        QCOMPARE(m_w->observations(), QStringLiteral("Aforo de 2003\nsegunda linea"));
        const Screen after = screen();
        QCOMPARE(after.page, before.page);
        QCOMPARE(after.tabs, before.tabs);
        QCOMPARE(after.rows, before.rows);
        QCOMPARE(after.titles, before.titles);
        QCOMPARE(after.curves, before.curves);
        // Opening shows no notice: the protection message of the road is not repeated.
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join("; ")));

        // A change, then Save: the same row, no name asked again.
        type("edtFlujCaud", "2500");
        pressTab();
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        m_asked.clear();
        QVERIFY(m_w->mmiFileSaveClick());
        QVERIFY(!m_asked.contains("QInputDialog"));
        QCOMPARE(m_frame->caseLibrary()->list()->size(), std::size_t(1));
        QVERIFY(m_frame->caseLibrary()->load(1)->caseJson.contains("\"edtFlujCaud\":\"2500\""));
    }

    // A bridge crossing (the program's example), calculated in its window and saved under a
    // name, is listed in the Open dialog as a bridge crossing beside a calculation, found by the
    // kind filter and opened again with the same inputs and, calculated, the same results; saved
    // again into its own row, over another's save only when the user says so; opened once more,
    // its window comes forward.
    void crossingSavedListedAndReopened() {
        taldor::library::CaseLibrary& library = *m_frame->caseLibrary();
        taldor::library::CaseRecord calc;
        calc.name = QStringLiteral("Pila 3");
        calc.code = 31;
        calc.caseJson = QStringLiteral(
            R"({"phenomenon":2,"obstacle":0,"jet":0,"roughness":"manning","boxes":{}})");
        QVERIFY(library.insert(calc));

        m_frame->openCaseFile(QStringLiteral(TALDOR_EXAMPLES "/mill-creek.crossing.json"));
        Settle();
        auto* w = qobject_cast<CrossingWindow*>(m_area->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bridge crossing - Mill Creek bridge"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnCalculation")),
                          Qt::LeftButton);
        QVERIFY(w->hasResults());
        const QStringList results = CrossingResultsShown(w);
        QVERIFY(results.size() > 10);

        m_reply["name"] = QStringLiteral("Puente Mill Creek");
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        QVERIFY(m_asked.contains(QStringLiteral("dlgNombre")));
        QCOMPARE(w->libraryId(), calc.id + 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bridge crossing - Puente Mill Creek"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("edt_name"))->text(),
                 QStringLiteral("Puente Mill Creek"));
        const QString inputs = CrossingShown(w);
        const auto saved = library.load(w->libraryId());
        QCOMPARE(saved->kind, taldor::library::CaseKind::Crossing);
        QCOMPARE(saved->name, QStringLiteral("Puente Mill Creek"));
        QCOMPARE(saved->caseJson, inputs);
        m_area->activeSubWindow()->close();
        Settle();
        QVERIFY(m_area->subWindowList().isEmpty());

        // Listed with both kinds, then only the crossings.
        m_reply["kind"] = QStringLiteral("Bridge crossings");
        m_reply["open"] = QStringLiteral("Puente Mill Creek");
        m_frame->FileOpen1Execute();
        Settle();
        QCOMPARE(m_openRows, (QStringList{QStringLiteral("Pila 3 | Calculation"),
                                          QStringLiteral("Puente Mill Creek | Bridge crossing")}));
        QCOMPARE(m_openRowsFiltered,
                 QStringList{QStringLiteral("Puente Mill Creek | Bridge crossing")});
        QCOMPARE(m_area->subWindowList().size(), 1);
        w = qobject_cast<CrossingWindow*>(m_area->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->libraryId(), saved->id);
        QCOMPARE(w->windowTitle(), QStringLiteral("Bridge crossing - Puente Mill Creek"));
        QCOMPARE(CrossingShown(w), inputs);
        QVERIFY(!w->hasResults());
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnCalculation")),
                          Qt::LeftButton);
        QCOMPARE(CrossingResultsShown(w), results);

        // Saved again: its own row, no name asked.
        m_asked.clear();
        w->findChild<QLineEdit*>(QStringLiteral("edt_degradation"))->setText(QStringLiteral("0.5"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        QVERIFY(!m_asked.contains(QStringLiteral("dlgNombre")));
        QCOMPARE(library.list()->size(), std::size_t(2));
        QCOMPARE(library.load(saved->id)->version, 2);
        QVERIFY(
            library.load(saved->id)->caseJson.contains(QStringLiteral("\"degradation\": 0.5")) ||
            library.load(saved->id)->caseJson.contains(QStringLiteral("\"degradation\":0.5")));

        // Someone else saves it meanwhile: the question, then cancel keeps theirs.
        taldor::library::CaseRecord theirs = *library.load(saved->id);
        theirs.observations = QStringLiteral("de otra persona");
        QVERIFY(library.update(theirs).saved());
        w->findChild<QLineEdit*>(QStringLiteral("edt_degradation"))->setText(QStringLiteral("0.6"));
        m_reply["conflict"] = QStringLiteral("btnCancelar");
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        QVERIFY(m_asked.contains(QStringLiteral("msgConflict")));
        QCOMPARE(library.load(saved->id)->version, 3);
        m_reply["conflict"] = QStringLiteral("btnSobrescribir");
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        QCOMPARE(library.load(saved->id)->version, 4);
        QCOMPARE(library.load(saved->id)->caseJson, CrossingShown(w));

        // Opened once more: the same window, brought forward.
        m_reply["kind"].clear();
        m_frame->FileOpen1Execute();
        Settle();
        QCOMPARE(m_area->subWindowList().size(), 1);
        QCOMPARE(m_area->activeSubWindow()->widget(), w);
    }

    // A saved case that no longer goes through opens where it stops, with that message.
    void caseThatStopsOpensWhereItStops() {
        taldor::library::CaseRecord r;
        r.name = QStringLiteral("viejo");
        r.code = 22;
        r.caseJson = QStringLiteral(
            R"({"phenomenon":1,"obstacle":1,"boxes":{"edtFlujCaud":"3000","edtSediDiamMedi":"0.01"}})");
        QVERIFY(m_frame->caseLibrary()->insert(r));
        messages().clear();
        m_w = m_frame->openRecord(r);
        QCOMPARE(messages(), QStringList{taldor::testing::kNonCohesive});
        QCOMPARE(m_modal->informativeTexts.last(),
                 QStringLiteral("Mean Diameter (d50) [mm]: at least 0.062"));
        QCOMPARE(current(), 0);
        QCOMPARE(tabsShown(), QStringLiteral("0"));
        QCOMPARE(edit("edtFlujCaud")->text(), QStringLiteral("3000"));
    }

    // Closing a calculated window asks; the answer is clicked on the question's buttons.
    void closePromptThroughRealClicks() {
        calculate(22);
        QMdiSubWindow* sub = m_area->activeSubWindow();
        m_reply["question"] = QStringLiteral("Cancel");
        sub->close();
        Settle();
        QCOMPARE(m_asked.count("msgQuestion"), 1);
        QVERIFY(m_lastQuestion.contains("Save the changes"));
        QCOMPARE(OpenWindows().size(), 1);

        m_reply["question"] = QStringLiteral("Save");
        m_reply["name"] = QStringLiteral("Pila");
        sub->close();
        Settle();
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(m_frame->caseLibrary()->list()->front().name, QStringLiteral("Pila"));

        calculate(31);
        m_reply["question"] = QStringLiteral("Discard");
        m_area->activeSubWindow()->close();
        Settle();
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(m_frame->caseLibrary()->list()->size(), std::size_t(1));

        // Cancel on Save's name prompt keeps the window too.
        calculate(31);
        m_reply["question"] = QStringLiteral("Save");
        m_reply["name"] = QString();
        m_area->activeSubWindow()->close();
        Settle();
        QCOMPARE(OpenWindows().size(), 1);
        m_reply["question"] = QStringLiteral("Discard");
    }

    // Closing the frame asks for each window that holds a calculation; Cancel keeps the program.
    // A window never calculated nor saved goes without a question.
    void framePromptsBeforeALoss() {
        m_frame->fileNew();
        Settle();
        calculate(111);
        m_reply["question"] = QStringLiteral("Cancel");
        QVERIFY(!m_frame->close());
        QVERIFY(m_frame->isVisible());
        QCOMPARE(OpenWindows().size(), 2);
        QCOMPARE(m_asked.count("msgQuestion"), 1);

        m_reply["question"] = QStringLiteral("Discard");
        QVERIFY(m_frame->close());
        QCOMPARE(m_asked.count("msgQuestion"), 2);
    }

    void neverCalculatedWindowClosesWithoutAQuestion() {
        m_frame->fileNew();
        Settle();
        m_w = OpenWindows().first();
        type("edtFlujCaud", "2500");
        pressTab();
        m_area->activeSubWindow()->close();
        Settle();
        QVERIFY(OpenWindows().isEmpty());
        QVERIFY(!m_asked.contains("msgQuestion"));
    }

    // A library written by a newer program: read-only, with a message; a save says so, the
    // window keeps its mark and the file is not touched.
    void failedSaveKeepsTheMark() {
        m_frame.reset();
        const QString path = m_dir.filePath(QStringLiteral("newer.sqlite"));
        { taldor::library::CaseLibrary lib(path); }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("PRAGMA user_version = 99"));
            QVERIFY(q.exec("PRAGMA journal_mode = DELETE"));
        }
        QSqlDatabase::removeDatabase("raw");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        m_frame = std::make_unique<TMainForm>();
        m_frame->show();
        m_area = m_frame->workspace();
        messages().clear();
        m_frame->openLibrary(path);
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0].contains(path) && messages()[0].contains("read-only"));
        calculate(22);
        m_reply["name"] = QStringLiteral("x");
        messages().clear();
        m_asked.clear();
        // Saving is refused with the reason, and an export to a case file offered: declined,
        // then taken.
        m_reply["question"] = QStringLiteral("No");
        QVERIFY(!m_w->mmiFileSaveClick());
        QCOMPARE(m_asked, QStringList{"msgQuestion"});
        QVERIFY2(m_lastQuestion.contains(path) && m_lastQuestion.contains("read-only") &&
                     m_lastQuestion.contains("Export it to a case file"),
                 qPrintable(m_lastQuestion));
        QVERIFY(messages().isEmpty());
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        const QString exported = m_dir.filePath(QStringLiteral("refused.taldor.json"));
        m_reply["question"] = QStringLiteral("Yes");
        m_reply["file"] = exported;
        QVERIFY(!m_w->mmiFileSaveClick());
        QVERIFY(QFile::exists(exported));
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        m_reply["question"] = QStringLiteral("Discard");
    }

    // Another program saves the calculation this window opened: this window's save asks, and
    // each answer does what it says. After an overwrite the window saves silently again.
    void saveOverAnotherSaveAsks_data() {
        QTest::addColumn<QString>("choice");
        QTest::newRow("overwrite") << QStringLiteral("btnSobrescribir");
        QTest::newRow("save as new") << QStringLiteral("btnGuardarNuevo");
        QTest::newRow("cancel") << QStringLiteral("btnCancelar");
    }
    void saveOverAnotherSaveAsks() {
        QFETCH(QString, choice);
        calculate(22);
        m_reply["name"] = QStringLiteral("Pila");
        QVERIFY(m_w->mmiFileSaveClick());
        TfrmProbTipo* mine = m_w;
        taldor::library::CaseLibrary* library = m_frame->caseLibrary();

        // The other program: its own frame on the same library file, the calculation opened,
        // changed and saved.
        auto other = std::make_unique<TMainForm>();
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        other->openLibrary(m_path);
        m_w = other->openRecord(*other->caseLibrary()->load(1));
        QCOMPARE(m_w->libraryVersion(), qint64(1));
        type("edtFlujCaud", "2600");
        pressTab();
        m_asked.clear();
        QVERIFY(m_w->mmiFileSaveClick());
        QVERIFY(!m_asked.contains("msgConflict"));
        QCOMPARE(library->load(1)->version, qint64(2));
        other.reset();

        m_w = mine;
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        type("edtFlujCaud", "2500");
        pressTab();
        m_reply["conflict"] = choice;
        m_reply["name"] = QStringLiteral("Pila bis");
        m_asked.clear();
        const bool saved = m_w->mmiFileSaveClick();
        QCOMPARE(m_asked.count("msgConflict"), 1);
        QVERIFY2(m_lastQuestion.contains("\"Pila\"") && m_lastQuestion.contains(library->user()),
                 qPrintable(m_lastQuestion));
        const auto row1 = library->load(1);
        if (choice == "btnSobrescribir") {
            QVERIFY(saved);
            QVERIFY(row1->caseJson.contains("\"edtFlujCaud\":\"2500\""));
            QCOMPARE(row1->version, qint64(3));
            QVERIFY(!m_w->windowTitle().endsWith(" *"));
            type("edtFlujCaud", "2400");
            pressTab();
            m_asked.clear();
            QVERIFY(m_w->mmiFileSaveClick());
            QVERIFY(!m_asked.contains("msgConflict"));
            QCOMPARE(library->load(1)->version, qint64(4));
        } else if (choice == "btnGuardarNuevo") {
            QVERIFY(saved);
            QCOMPARE(library->list()->size(), std::size_t(2));
            QVERIFY(row1->caseJson.contains("\"edtFlujCaud\":\"2600\""));
            QVERIFY(m_w->libraryId() != 1);
            const auto mineSaved = library->load(m_w->libraryId());
            QCOMPARE(mineSaved->name, QStringLiteral("Pila bis"));
            QVERIFY(mineSaved->caseJson.contains("\"edtFlujCaud\":\"2500\""));
            QCOMPARE(m_w->windowTitle(), "Pila bis - Calculation for a specific problem");
        } else {
            QVERIFY(!saved);
            QVERIFY(row1->caseJson.contains("\"edtFlujCaud\":\"2600\""));
            QCOMPARE(row1->version, qint64(2));
            QCOMPARE(library->list()->size(), std::size_t(1));
            QVERIFY(m_w->windowTitle().endsWith(" *"));
            m_reply["question"] = QStringLiteral("Discard");
        }
    }

    // A calculation deleted by someone else after it was opened is offered to be saved as a
    // new one; declined, the window keeps it unsaved.
    void saveOfADeletedCalculationOffersANewOne() {
        calculate(22);
        m_reply["name"] = QStringLiteral("Pila");
        QVERIFY(m_w->mmiFileSaveClick());
        {
            taldor::library::CaseLibrary other(m_path);
            QVERIFY(other.remove({1}));
        }
        type("edtFlujCaud", "2500");
        pressTab();
        m_reply["question"] = QStringLiteral("Cancel");
        m_asked.clear();
        QVERIFY(!m_w->mmiFileSaveClick());
        QCOMPARE(m_asked, QStringList{"msgQuestion"});
        QVERIFY2(m_lastQuestion.contains("\"Pila\" is no longer in the library"),
                 qPrintable(m_lastQuestion));
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        QVERIFY(m_frame->caseLibrary()->list()->empty());

        m_reply["question"] = QStringLiteral("Save");
        m_reply["name"] = QStringLiteral("Pila otra vez");
        QVERIFY(m_w->mmiFileSaveClick());
        const auto rows = *m_frame->caseLibrary()->list();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].name, QStringLiteral("Pila otra vez"));
        QCOMPARE(rows[0].id, m_w->libraryId());
        QVERIFY(!m_w->windowTitle().endsWith(" *"));
    }

    // A library that cannot take the save at the moment (another program holds the file
    // locked): a message naming the library and the reason, the window stays unsaved, and the
    // next save, once the lock is gone, goes through without a question.
    void failedSaveKeepsTheCalculationUnsaved() {
        calculate(31);
        m_reply["name"] = QStringLiteral("Alcantarilla");
        QVERIFY(m_w->mmiFileSaveClick());
        type("edtFlujCaud", "2500");
        pressTab();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "locker");
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            messages().clear();
            QVERIFY(!m_w->mmiFileSaveClick());
            QVERIFY(q.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("locker");
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].contains(QDir::toNativeSeparators(m_path)) &&
                     messages()[0].contains("locked"),
                 qPrintable(messages()[0]));
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        QVERIFY(!m_frame->caseLibrary()->load(1)->caseJson.contains("\"edtFlujCaud\":\"2500\""));
        m_asked.clear();
        QVERIFY(m_w->mmiFileSaveClick());
        QVERIFY(m_asked.isEmpty());
        QVERIFY(m_frame->caseLibrary()->load(1)->caseJson.contains("\"edtFlujCaud\":\"2500\""));
        QVERIFY(!m_w->windowTitle().endsWith(" *"));
    }

    // Opening a calculation already open brings its window forward, restored if minimised,
    // rather than a second window that would save over the first.
    void openingAnOpenCalculationBringsItsWindowForward() {
        calculate(22);
        m_reply["name"] = QStringLiteral("Pila");
        QVERIFY(m_w->mmiFileSaveClick());
        TfrmProbTipo* pila = m_w;
        QMdiSubWindow* sub = m_area->activeSubWindow();
        calculate(31);
        m_reply["name"] = QStringLiteral("Alcantarilla");
        QVERIFY(m_w->mmiFileSaveClick());
        sub->showMinimized();
        m_area->setActiveSubWindow(m_area->subWindowList(QMdiArea::CreationOrder).last());
        QCOMPARE(m_area->activeSubWindow()->widget(), m_w.data());

        m_reply["open"] = QStringLiteral("Pila");
        m_frame->FileOpen1Execute();
        Settle();
        QCOMPARE(OpenWindows().size(), 2);
        QCOMPARE(m_area->activeSubWindow(), sub);
        QVERIFY(!sub->isMinimized());
        QCOMPARE(pila->libraryId(), qint64(1));

        // Closed, it opens again in a window of its own.
        sub->close();
        Settle();
        QCOMPARE(OpenWindows().size(), 1);
        m_frame->FileOpen1Execute();
        Settle();
        QCOMPARE(OpenWindows().size(), 2);
        QCOMPARE(OpenWindows().last()->libraryId(), qint64(1));
    }

    // The frame's title and the Open dialog name the library in use.
    void libraryInUseIsShown() {
        const QString shown = QDir::toNativeSeparators(m_path);
        QCOMPARE(m_frame->windowTitle(), "OSKA - TALDOR - PALUX S.A. - library " + shown);
        m_frame->FileOpen1Execute();
        QCOMPARE(m_openLibraryText, "Library: " + shown);
    }

    // A library that cannot be written (here one of a newer program) opens read-only, says so
    // in the title and the Open dialog, and its calculations open and show as they were saved.
    void readOnlyLibraryShowsItsCalculations() {
        calculate(1121);
        m_reply["name"] = QStringLiteral("Salto");
        QVERIFY(m_w->mmiFileSaveClick());
        const Screen before = screen();
        m_frame.reset();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("PRAGMA user_version = 99"));
            QVERIFY(q.exec("UPDATE library_schema SET version = 99"));
        }
        QSqlDatabase::removeDatabase("raw");

        m_frame = std::make_unique<TMainForm>();
        m_frame->show();
        m_area = m_frame->workspace();
        messages().clear();
        m_frame->openLibrary(m_path);
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0].contains("read-only"));
        const QString shown = QDir::toNativeSeparators(m_path);
        QCOMPARE(m_frame->windowTitle(),
                 "OSKA - TALDOR - PALUX S.A. - library " + shown + " (read-only)");

        messages().clear();
        m_reply["open"] = QStringLiteral("Salto");
        m_frame->FileOpen1Execute();
        Settle();
        QCOMPARE(m_openLibraryText, "Library: " + shown + " (read-only)");
        QCOMPARE(OpenWindows().size(), 1);
        m_w = OpenWindows().first();
        QCOMPARE(m_w->calculationName(), QStringLiteral("Salto"));
        QCOMPARE(screen().rows, before.rows);
        QCOMPARE(screen().curves, before.curves);
        QVERIFY(messages().isEmpty());
    }

    // A team library whose server stops while a calculation is being worked on: the save
    // names the library and the error, the window stays open and unsaved; with the server back,
    // the next save connects again and goes through. Runs beside the tests' server only.
    void serverStoppedWhileWorking() {
        const QString pgctl = qEnvironmentVariable("TALDOR_TEST_PGCTL");
        if (taldor::testing::Backends::serverMissing() || pgctl.isEmpty())
            QSKIP("no PostgreSQL server for the tests (sh tools/with-postgres.sh ctest ...)");
        taldor::testing::Backends backends(QStringLiteral("keeping"));
        const QString uri = backends.make(true, QStringLiteral("server_stops"));
        m_frame->openLibrary(uri);
        QVERIFY(m_frame->caseLibrary() && m_frame->caseLibrary()->writable());
        QVERIFY(m_frame->windowTitle().endsWith(uri));
        calculate(22);
        m_reply["name"] = QStringLiteral("Pila");
        QVERIFY(m_w->mmiFileSaveClick());
        type("edtFlujCaud", "2500");
        pressTab();

        QCOMPARE(QProcess::execute(pgctl, {"stop", "-m", "immediate"}), 0);
        messages().clear();
        const bool saved = m_w->mmiFileSaveClick();
        QCOMPARE(QProcess::execute(pgctl, {"start"}), 0);
        QVERIFY(!saved);
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].contains(m_frame->caseLibrary()->displayName()),
                 qPrintable(messages()[0]));
        QVERIFY(OpenWindows().contains(m_w.data()));
        QVERIFY(m_w->windowTitle().endsWith(" *"));

        QVERIFY(m_w->mmiFileSaveClick());
        QVERIFY(!m_w->windowTitle().endsWith(" *"));
        const auto row = m_frame->caseLibrary()->load(m_w->libraryId());
        QVERIFY(row && row->caseJson.contains("\"edtFlujCaud\":\"2500\""));
        QCOMPARE(row->version, qint64(2));
        m_frame.reset();
    }

    // A damaged library: a message naming it, and the program goes on without one.
    void damagedLibraryIsReported() {
        const QString path = m_dir.filePath(QStringLiteral("damaged.sqlite"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'z'));
        f.close();
        messages().clear();
        m_frame->openLibrary(path);
        QVERIFY(!m_frame->caseLibrary());
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("OSKA - TALDOR - PALUX S.A."));
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0].contains(path));
        calculate(31);
        messages().clear();
        QVERIFY(!m_w->mmiFileSaveClick());
        QCOMPARE(messages().size(), 1);
        m_reply["question"] = QStringLiteral("Discard");
    }

    // Export writes one line that taldor-calc answers with the window's Results; Import reads
    // it into a new window, marked as not in the library.
    void exportReadByTheCalculatorAndImported() {
        calculate(1122);
        m_reply["name"] = QStringLiteral("Salto 2");
        QVERIFY(m_w->mmiFileSaveClick());
        const QString file = m_dir.filePath(QStringLiteral("salto.taldor.json"));
        m_reply["file"] = file;
        click("bbtnReporte");  // no observations typed: none kept
        m_w->mmiFileExportClick();
        QCOMPARE(m_proposedFile, QStringLiteral("Salto 2.taldor.json"));
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray line = exported.readAll();
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.contains("\"name\":\"Salto 2\""));

        QProcess calc;
        calc.start(QStringLiteral(TALDOR_CALC_PATH), {file});
        QVERIFY(calc.waitForFinished(30000));
        QCOMPARE(calc.exitCode(), 0);
        const auto out = nlohmann::json::parse(calc.readAllStandardOutput().toStdString());
        QStringList rows;
        for (const auto& r : out["results"])
            rows << QString::fromStdString(r["caption"].get<std::string>() + "|" +
                                           r["value"].get<std::string>() + "|" +
                                           r["unit"].get<std::string>());
        QCOMPARE(rows, screen().rows);
        QCOMPARE(out["code"].get<int>(), 1122);

        const Screen before = screen();
        m_w->mmiFileImportClick();
        Settle();
        QCOMPARE(OpenWindows().size(), 2);
        m_w = OpenWindows().last();
        QCOMPARE(m_w->libraryId(), qint64(0));
        QCOMPARE(m_w->calculationName(), QStringLiteral("Salto 2"));
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        QCOMPARE(screen().rows, before.rows);
        QCOMPARE(screen().curves, before.curves);
        m_reply["question"] = QStringLiteral("Discard");
    }

    // A file that is not a case: a message naming it, and no window.
    void importOfAFileThatIsNotACase_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("Puente norte, 22\n");
        QTest::newRow("unknown box")
            << QByteArray(R"({"phenomenon":0,"obstacle":0,"boxes":{"x":"1"}})");
        QTest::newRow("empty") << QByteArray();
    }
    void importOfAFileThatIsNotACase() {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("bad.taldor.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        messages().clear();
        m_frame->openCaseFile(path);
        Settle();
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].contains(path), qPrintable(messages()[0]));
        m_frame->openCaseFile(m_dir.filePath(QStringLiteral("missing.taldor.json")));
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(messages().size(), 2);
    }

    // A case file whose value a box refuses: a message naming the file, the box and the value,
    // what the box accepts beneath it, and no window at all.
    void importOfACaseWithARefusedValue_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("fine sediment")
            << QByteArray(R"({"phenomenon":1,"obstacle":1,"boxes":{"edtSediDiamMedi":"0.01"}})")
            << "Mean Diameter (d50)"
            << "0.01"
            << "Mean Diameter (d50) [mm]: at least 0.062";
        QTest::newRow("not a number, after good ones")
            << QByteArray(R"({"phenomenon":0,"obstacle":0,"boxes":{"edtFlujCaud":"2500",)"
                          R"("edtSediDiamMedi":"2","edtFlujTiraRest":"2,5"}})")
            << ""
            << "2,5"
            << "";
    }
    void importOfACaseWithARefusedValue() {
        QFETCH(QByteArray, content);
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, accepted);
        const QString path = m_dir.filePath(QStringLiteral("refused.taldor.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        messages().clear();
        m_modal->informativeTexts.clear();
        m_frame->openCaseFile(path);
        Settle();
        QVERIFY(OpenWindows().isEmpty());
        QVERIFY(m_area->subWindowList().isEmpty());
        QCOMPARE(messages().size(), 1);
        const QString m = messages()[0];
        QVERIFY2(m.contains(QDir::toNativeSeparators(path)) && m.contains("\"" + value + "\"") &&
                     m.contains("for the box \"" + box),
                 qPrintable(m));
        if (!accepted.isEmpty()) QCOMPARE(m_modal->informativeTexts[0], accepted);
    }

    // The library row and the exported file carry the format of the case they hold; a file
    // without it, as every file written before the key, opens as that format.
    void savedAndExportedCasesCarryTheirFormat() {
        calculate(22);
        m_reply["name"] = QStringLiteral("Pila");
        QVERIFY(m_w->mmiFileSaveClick());
        QVERIFY(m_frame->caseLibrary()->load(1)->caseJson.startsWith("{\"format\":1,"));
        const QString file = m_dir.filePath(QStringLiteral("pila.taldor.json"));
        m_reply["file"] = file;
        m_w->mmiFileExportClick();
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QVERIFY(exported.readAll().startsWith("{\"format\":1,\"phenomenon\":1,\"obstacle\":1,"));
        m_reply["question"] = QStringLiteral("Discard");

        const QString older = m_dir.filePath(QStringLiteral("older.taldor.json"));
        QFile f(older);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"phenomenon":2,"obstacle":0,"name":"Antiguo"})");
        f.close();
        messages().clear();
        m_frame->openCaseFile(older);
        Settle();
        QCOMPARE(messages(), QStringList());
        QCOMPARE(OpenWindows().size(), 2);
        QCOMPARE(OpenWindows().last()->calculationName(), QStringLiteral("Antiguo"));
    }

    // A case file written by a newer version of the program is refused with a message naming
    // the file and its format, whatever else it holds; the file is left as it was.
    void newerCaseFileIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("case") << QByteArray(R"({"format":2,"phenomenon":0,"obstacle":0})");
        QTest::newRow("keys of its own")
            << QByteArray(R"({"format":2,"phenomenon":0,"obstacle":0,"bridge":{"piers":3}})");
    }
    void newerCaseFileIsRefused() {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("newer.taldor.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        messages().clear();
        m_frame->openCaseFile(path);
        Settle();
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("The file %1 cannot be opened: the case is of format "
                                            "2, newer than this version of taldor reads (format "
                                            "1)")
                                 .arg(QDir::toNativeSeparators(path))});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }

    // A library row saved by a newer version of the program: the Open dialog does not open it
    // and says why, naming the calculation and the format.
    void newerLibraryRowIsNotOpened() {
        taldor::library::CaseRecord r;
        r.name = QStringLiteral("nuevo");
        r.code = 22;
        r.caseJson = QStringLiteral(R"({"format":3,"phenomenon":1,"obstacle":1})");
        QVERIFY(m_frame->caseLibrary()->insert(r));
        messages().clear();
        m_reply["open"] = r.name;
        m_frame->FileOpen1Execute();
        Settle();
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("The calculation \"nuevo\" cannot be opened: the case "
                                            "is of format 3, newer than this version of taldor "
                                            "reads (format 1)")});
    }

    // The window menu lists the open windows, the active one ticked; choosing one activates it.
    void windowMenuListsTheWindows() {
        m_frame->fileNew();
        m_frame->fileNew();
        Settle();
        const QList<TfrmProbTipo*> windows = OpenWindows();
        QCOMPARE(windows.size(), 2);
        QMenu* menu = windows.last()->ownMenus().at(1);
        Q_EMIT menu->aboutToShow();
        QStringList entries;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) entries << a->text();
        QCOMPARE(entries.size(), 5);
        QVERIFY(entries[3].startsWith("&1 Calculation"));
        menu->actions().at(4)->trigger();
        QCOMPARE(m_area->activeSubWindow()->widget(), windows.first());
    }

    // After "Tile" each window is smaller than its pages: they scroll, and every control can
    // still be reached.
    void tiledWindowsScrollTheirPages() {
        for (int i = 0; i < 3; ++i) m_frame->fileNew();
        Settle();
        m_frame->WindowTileHorizontal1Execute();
        Settle();
        for (TfrmProbTipo* w : OpenWindows()) {
            auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("sbxContenido"));
            QVERIFY(scroll);
            QVERIFY(w->height() < scroll->widget()->height());
            QVERIFY(scroll->verticalScrollBar()->isVisible());
            auto* command = w->findChild<QPushButton*>(QStringLiteral("btnN0"));
            scroll->ensureWidgetVisible(command);
            QVERIFY(!command->visibleRegion().isEmpty());
            QCOMPARE(command->visibleRegion().boundingRect().size(), command->size());
        }
    }

private:
    QList<TfrmProbTipo*> OpenWindows() const {
        QList<TfrmProbTipo*> out;
        for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::CreationOrder))
            if (auto* w = qobject_cast<TfrmProbTipo*>(sub->widget()); w && !sub->isHidden())
                out << w;
        return out;
    }

    void calculate(int code) {
        m_frame->fileNew();
        Settle();
        m_w = qobject_cast<TfrmProbTipo*>(m_area->activeSubWindow()->widget());
        QVERIFY(m_w);
        calculateDefault(code);
    }

    Screen screen() const {
        Screen s;
        s.page = current();
        s.tabs = tabsShown();
        for (const taldor::ResultRow& r : m_w->wizard().results()->rows)
            s.rows << QString::fromStdString(r.caption + "|" + r.value + "|" + r.unit);
        auto* chart = m_w->findChild<taldor::output::ScourChart*>();
        for (int k = 0; k < 4; ++k) {
            s.curves << chart->series(k)->points();
            s.titles << chart->series(k)->name();
        }
        return s;
    }

    int answer(QDialog* dialog) {
        const QString name = dialog->objectName();
        m_asked << name;
        if (name == QLatin1String("msgConflict")) {
            m_lastQuestion = static_cast<QMessageBox*>(dialog)->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(m_reply.value("conflict")),
                              Qt::LeftButton);
            return dialog->result();
        }
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            m_lastQuestion = box->text();
            const QString reply = m_reply.value("question");
            QAbstractButton* button = box->button(reply == "Save"      ? QMessageBox::Save
                                                  : reply == "Discard" ? QMessageBox::Discard
                                                  : reply == "Yes"     ? QMessageBox::Yes
                                                  : reply == "No"      ? QMessageBox::No
                                                                       : QMessageBox::Cancel);
            QTest::mouseClick(button, Qt::LeftButton);
            return dialog->result();
        }
        if (auto* prompt = qobject_cast<QInputDialog*>(dialog)) {
            if (m_reply.value("name").isEmpty()) return QDialog::Rejected;
            prompt->setTextValue(m_reply.value("name"));
            return QDialog::Accepted;
        }
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            const QStringList proposed = files->selectedFiles();
            m_proposedFile = proposed.isEmpty() ? QString() : QFileInfo(proposed[0]).fileName();
            files->selectFile(m_reply.value("file"));
            return QDialog::Accepted;
        }
        if (auto* open = qobject_cast<TfrmAbrir*>(dialog)) {
            m_openLibraryText = open->findChild<QLabel*>(QStringLiteral("lblBiblioteca"))->text();
            auto* grid = open->findChild<QTableView*>(QStringLiteral("DBGrid1"));
            // The rows as listed (name and kind), before and after the kind chosen.
            const auto rows = [grid] {
                QStringList out;
                const int kind = taldor::app::CaseListModel::Kind;
                for (int row = 0; row < grid->model()->rowCount(); ++row)
                    out << grid->model()->index(row, 0).data().toString() + QStringLiteral(" | ") +
                               grid->model()->index(row, kind).data().toString();
                out.sort();
                return out;
            };
            m_openRows = rows();
            if (!m_reply.value("kind").isEmpty()) {
                auto* kinds = open->findChild<QComboBox*>(QStringLiteral("cbxTipo"));
                kinds->setCurrentIndex(kinds->findText(m_reply.value("kind")));
            }
            m_openRowsFiltered = rows();
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                if (grid->model()->index(row, 0).data().toString() == m_reply.value("open"))
                    grid->selectRow(row);
            }
            QTest::mouseClick(open->findChild<QPushButton*>(QStringLiteral("btnAbrir")),
                              Qt::LeftButton);
            return dialog->result();
        }
        if (name == QLatin1String("frmObservaciones")) {
            const QString text = m_reply.value("observations");
            if (!text.isEmpty()) {
                auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("mmObservaciones"));
                QTest::keyClicks(box, text.section('\n', 0, 0));
                QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClicks(box, text.section('\n', 1));
            }
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("bbtnOk"));
            QTest::mouseClick(ok, Qt::LeftButton);
            return dialog->result();
        }
        // The intro window and the report preview: closed at once.
        return QDialog::Rejected;
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_count = 0;
    std::unique_ptr<TMainForm> m_frame;
    QMdiArea* m_area = nullptr;
    QStringList m_asked;
    QString m_lastQuestion;
    QString m_proposedFile;
    QString m_openLibraryText;
    QStringList m_openRows;
    QStringList m_openRowsFiltered;
    QHash<QString, QString> m_reply;
};

QTEST_MAIN(TestKeeping)
#include "tst_keeping.moc"
