// The study window, opened from a calculated bridge pier by its Results page's "Study…" button
// and driven as a user drives it: settings typed, "Run" clicked, the table and labels read, Cancel
// during a long Monte Carlo, the window closed while a study runs, refused settings, files.
//
// Expected numbers come from the formulae worked by hand: Breusers at a pier is
// 2 K b (2x - 1) tanh(h/b) up to x = U/Uc = 1 and 1.5 K b tanh(h/b) beyond; CSU goes with
// Q^0.43, b^0.65 and Ks; a normal Ks gives Breusers' flat branch a normal depth.

#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QInputDialog>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>

#include "compute/numbers/FixedFormat.h"
#include "library/CaseLibrary.h"
#include "output/ScourChart.h"
#include "output/StudyDialog.h"
#include "tests/support/QtTestGuards.h"
#include "tests/support/WindowDriver.h"

using taldor::output::StudyDialog;

namespace {

// Breusers' flat branch at a pier, ten times the default discharge: U/Uc well above 1.
const QStringList kFastPier = {"edtFlujCaud=30000"};

}  // namespace

class TestStudyDialog : public QObject, protected taldor::testing::WindowDriver {
    Q_OBJECT

private:
    // A bridge pier with its three formulae, the shape and group factors 1 and no attack angle,
    // calculated in a new window; the global boxes typed first.
    void calculatePier(const QStringList& global = {}) {
        open();
        typeAll(global);
        follow(taldor::testing::RoadTo(22));
        QCOMPARE(current(), 3);
        typeAll({"edtEstrFactFormKs=1", "edtEstrFactGrup=1", "edtSediAnguRepo=32"});
        click("btnN3");
        QCOMPARE(current(), 4);
    }

    // "Study…" clicked; the study window it opens.
    StudyDialog* openStudy() {
        click("bbtnStudy");
        auto* d = m_w->findChild<StudyDialog*>("dlgStudy");
        if (!d) qFatal("no study window");
        if (!QTest::qWaitForWindowExposed(d)) qWarning("study window not shown");
        m_d = d;
        return d;
    }

    template <class T = QWidget>
    T* in(const QString& name) const {
        T* w = m_d->findChild<T*>(name);
        if (!w) qFatal("no widget %s in the study window", qPrintable(name));
        return w;
    }
    void clickIn(const QString& name) {
        QWidget* w = in(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void typeIn(const QString& name, const QString& text) {
        auto* e = in<QLineEdit>(name);
        QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Picks a combo box's item by the keyboard, as a user stepping through the list.
    void pickIn(const QString& name, const QString& text) {
        auto* c = in<QComboBox>(name);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < c->count() && c->currentText() != text; ++i)
            QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentText(), text);
    }
    void showTab(int index) {
        auto* tabs = in<QTabWidget>("pgStudy");
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(tabs->currentIndex(), index);
    }
    // "Run" clicked; waits for the study to end.
    void runStudy() {
        QSignalSpy ended(m_d.data(), &StudyDialog::studyFinished);
        clickIn("btnStudyRun");
        QVERIFY(m_d->running());
        QVERIFY(ended.wait(20000));
        QVERIFY(!m_d->running());
    }
    static double number(const taldor::StudyCell& c) {
        if (!c.number) qFatal("not a number: %s", c.text.c_str());
        return *c.number;
    }

    QPointer<StudyDialog> m_d;

private Q_SLOTS:
    void initTestCase() { startModalSeam(); }
    void cleanupTestCase() { stopModalSeam(); }
    void init() {
        taldor::testing::FailOnQtWarnings();
        m_modal->messages.clear();
        m_modal->onSaveFile = nullptr;
        m_modal->onDialog = nullptr;
    }
    void cleanup() {
        closeWindows();
        TALDOR_VERIFY_NO_LEAK();
    }

    // "Study…" waits for a calculation with an active formula; it opens one window per
    // calculation window, offering the inputs the calculation reads and its formulae.
    void studyButtonOpensTheWindow() {
        open();
        follow(taldor::testing::RoadTo(22));
        click("btnN3");  // no factor typed: no formula active
        QCOMPARE(current(), 4);
        QVERIFY(!get("bbtnStudy")->isEnabled());
        closeWindows();

        calculatePier();
        QVERIFY(get("bbtnStudy")->isEnabled());
        StudyDialog* d = openStudy();
        QCOMPARE(in<QLabel>("lblStudyProblem")->text(), QString("Problem of the Bridge Pier"));
        auto* tabs = in<QTabWidget>("pgStudy");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QString("Sweep"));
        QCOMPARE(tabs->tabText(1), QString("Tornado"));
        QCOMPARE(tabs->tabText(2), QString("Monte Carlo"));
        auto* inputs = in<QComboBox>("cbSweepInput");
        QStringList names;
        for (int i = 0; i < inputs->count(); ++i) names << inputs->itemText(i);
        QVERIFY(names.contains("Discharge Q [m^3/s]"));
        QVERIFY(names.contains("Pier width b [m]"));
        QVERIFY(names.contains("Upstream water depth h [m]"));  // as the Local Data page says
        QVERIFY(names.contains("Cross-section factor Ks [-]"));
        QVERIFY(!names.contains("Opening height bu [m]"));  // a culvert's, not read here
        QCOMPARE(in<QTableWidget>("tblMonteCarloInputs")->rowCount(), inputs->count());
        // Defaults: +-30 % of the value in 41 steps, +-10 %, 10,000 samples.
        QCOMPARE(inputs->currentText(), QString("Discharge Q [m^3/s]"));
        QCOMPARE(in<QLineEdit>("edtSweepFrom")->text(), QString("2100"));
        QCOMPARE(in<QLineEdit>("edtSweepTo")->text(), QString("3900"));
        QCOMPARE(in<QLineEdit>("edtSweepSteps")->text(), QString("41"));
        QCOMPARE(in<QLineEdit>("edtTornadoPercent")->text(), QString("10"));
        QCOMPARE(in<QLineEdit>("edtMonteCarloSamples")->text(), QString("10000"));
        QCOMPARE(in<QComboBox>("cbDistFlujCaud")->currentText(), QString("Fixed"));
        QVERIFY(!in("edtCvFlujCaud")->isEnabled());
        QCOMPARE(in<QComboBox>("cbTornadoFormula")->count(), 3);
        // A second click shows the same window.
        click("bbtnStudy");
        QCOMPARE(m_w->findChildren<StudyDialog*>().size(), 1);
        QCOMPARE(m_w->findChild<StudyDialog*>(), d);
    }

    // A sweep of the discharge through U = Uc: Breusers rises as 2 K b (2x - 1) tanh(h/b) and is
    // flat at 1.5 K b tanh(h/b) beyond, row by row of the table; the chart draws one line per
    // formula and marks the calculation's own value.
    void sweepThroughBreusersKink() {
        calculatePier();
        const taldor::ProblemState& s = m_w->wizard().state();
        const double Qstar = s.CaucAnchCauc * s.FlujTiraRest * s.OutpVeloCritEros;
        const double Kbt =
            s.EstrFactTota * s.EstrAnchPila * std::tanh(s.FlujTiraRest / s.EstrAnchPila);
        openStudy();
        pickIn("cbSweepInput", "Discharge Q [m^3/s]");
        typeIn("edtSweepFrom", QString::number(0.5 * Qstar, 'g', 17));
        typeIn("edtSweepTo", QString::number(1.5 * Qstar, 'g', 17));
        typeIn("edtSweepSteps", "21");
        runStudy();
        const taldor::StudyTable& t = m_d->table(StudyDialog::Sweep);
        QCOMPARE(t.header.size(), std::size_t(5));
        QCOMPARE(QString::fromStdString(t.header[1]), QString("Breusers [m]"));
        QCOMPARE(t.rows.size(), std::size_t(21));
        QCOMPARE(in<QTableWidget>("tblSweep")->rowCount(), 21);
        for (const auto& row : t.rows) {
            const double x = number(row[0]) / Qstar;
            const double expected = x <= 1.0 ? 2.0 * Kbt * (2.0 * x - 1.0) : 1.5 * Kbt;
            if (std::fabs(x - 1.0) > 1e-9) QVERIFY(std::fabs(number(row[1]) - expected) < 1e-9);
        }
        // The table as shown: the value, then the depth in millimetres of precision.
        QCOMPARE(in<QTableWidget>("tblSweep")->item(20, 1)->text(),
                 QString::fromStdString(taldor::FormatFixed(1.5 * Kbt, 3)));
        QChart* chart = m_d->chart(StudyDialog::Sweep);
        QStringList lines;
        for (QAbstractSeries* series : chart->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (line && line->count() == 21) lines << line->name();
        }
        QCOMPARE(lines, (QStringList{"Breusers", "CSU", "Johnson"}));
        // Each formula in its colour on the Graphic page (slots 1 to 3).
        int slot = 0;
        for (QAbstractSeries* series : chart->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (!line || line->count() != 21) continue;
            ++slot;
            auto* graphic = m_w->findChild<taldor::output::ScourChart*>("chrtGrafico")
                                ->chart()
                                ->findChild<QLineSeries*>(QString("sr%1").arg(slot));
            QVERIFY(graphic);
            QCOMPARE(line->pen().color(), graphic->pen().color());
        }
        QCOMPARE(slot, 3);
        bool marked = false;
        for (QAbstractSeries* series : chart->series())
            marked = marked || series->name() == "Value of the calculation: 3000";
        QVERIFY(marked);
        QVERIFY(in<QLabel>("lblStudyStatus")->text().startsWith("Sweep of 21 values in "));
    }

    // The tornado of CSU: the discharge raises it as Q^0.43, the pier width as b^0.65, the shape
    // factor linearly; the chart lists the inputs with an effect, the largest at the top.
    void tornadoOfCsu() {
        calculatePier();
        openStudy();
        showTab(StudyDialog::Tornado);
        runStudy();
        const double D = m_w->wizard().state().OutpErosMaxi2;
        const taldor::StudyTable& t = m_d->table(StudyDialog::Tornado);
        const std::vector<std::pair<QString, double>> exponents = {
            {"Discharge Q [m^3/s]", 0.43},
            {"Pier width b [m]", 0.65},
            {"Cross-section factor Ks [-]", 1.0}};
        int csuRows = 0;
        for (const auto& row : t.rows) {
            if (row[0].text != "CSU") continue;
            ++csuRows;
            for (const auto& [name, e] : exponents) {
                if (QString::fromStdString(row[1].text) != name) continue;
                QVERIFY(std::fabs(number(row[4]) - D * (std::pow(0.9, e) - 1.0)) < 1e-9 * D);
                QVERIFY(std::fabs(number(row[5]) - D * (std::pow(1.1, e) - 1.0)) < 1e-9 * D);
            }
            // The temperature does not enter CSU: left out.
            QVERIFY(row[1].text.rfind("Ambient Temperature", 0) != 0);
        }
        QCOMPARE(csuRows, 9);
        pickIn("cbTornadoFormula", "CSU");
        QChart* chart = m_d->chart(StudyDialog::Tornado);
        auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(axis);
        QCOMPARE(axis->count(), 9);
        // The first row of CSU has the largest effect and is drawn at the top.
        QString first;
        for (const auto& row : t.rows) {
            if (row[0].text == "CSU" && first.isEmpty())
                first = QString::fromStdString(row[1].text);
        }
        QCOMPARE(axis->categories().last(), first);
    }

    // Ks normal with a coefficient of variation of 0.1: Breusers' flat branch, linear in Ks, has
    // its 5, 50 and 95 % values at D (1 -+ 1.6449 0.1), within four standard errors.
    void monteCarloOfALinearFormula() {
        calculatePier(kFastPier);
        openStudy();
        showTab(StudyDialog::MonteCarlo);
        pickIn("cbDistEstrFactFormKs", "Normal (cv)");
        QVERIFY(in("edtCvEstrFactFormKs")->isEnabled());
        typeIn("edtCvEstrFactFormKs", "0.1");
        typeIn("edtMonteCarloSeed", "7");
        runStudy();
        const double D = m_w->wizard().state().OutpErosMaxi1;
        const double sigma = 0.1 * D;
        const double tol5 = 4 * std::sqrt(0.05 * 0.95 / 1e4) / 0.10314 * sigma;
        const double tol50 = 4 * std::sqrt(0.25 / 1e4) / 0.39894 * sigma;
        const taldor::StudyTable& t = m_d->table(StudyDialog::MonteCarlo);
        QCOMPARE(t.rows.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(t.rows[0][0].text), QString("Breusers"));
        QVERIFY(std::fabs(number(t.rows[0][1]) - D) < 1e-12);
        QVERIFY(std::fabs(number(t.rows[0][2]) - D * (1 - 0.16449)) < tol5);
        QVERIFY(std::fabs(number(t.rows[0][3]) - D) < tol50);
        QVERIFY(std::fabs(number(t.rows[0][4]) - D * (1 + 0.16449)) < tol5);
        QCOMPARE(QString::fromStdString(t.rows[0][6].text), QString("10,000"));
        QCOMPARE(in<QLabel>("lblMonteCarloNotes")->text(), QString());
        QVERIFY(in<QLabel>("lblStudyStatus")->text().startsWith("Monte Carlo of 10,000 samples"));
        // The histogram holds every sample; the marks carry the percentiles and the calculation.
        QStringList marks;
        for (QAbstractSeries* series : m_d->chart(StudyDialog::MonteCarlo)->series())
            marks << series->name().section(':', 0, 0);
        QCOMPARE(marks, (QStringList{"Samples", "5 %", "50 %", "95 %", "Calculation"}));
        QCOMPARE(in<QProgressBar>("pbStudy")->value(), 1000);

        // A coefficient of variation of 2 draws many Ks <= 0, which are drawn again and counted.
        typeIn("edtCvEstrFactFormKs", "2");
        typeIn("edtMonteCarloSamples", "2000");
        runStudy();
        QVERIFY(in<QLabel>("lblMonteCarloNotes")
                    ->text()
                    .contains(QRegularExpression("^[0-9,]+ values drawn outside their box's "
                                                 "range were drawn again$")));
    }

    // Settings that cannot run are refused with a message before anything runs.
    void refusedSettings_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("sweep backwards") << 0 << "edtSweepFrom"
                                         << "5000"
                                         << "The sweep must run from a lower value to a higher "
                                            "one.";
        QTest::newRow("one step") << 0 << "edtSweepSteps"
                                  << "1"
                                  << "The number of steps must be a whole number from 2 to "
                                     "10,000.";
        QTest::newRow("no variation") << 1 << "edtTornadoPercent"
                                      << "0"
                                      << "The variation must be a percentage above 0 and below "
                                         "100.";
        QTest::newRow("no samples") << 2 << "edtMonteCarloSamples"
                                    << "0"
                                    << "The number of samples must be a whole number from 1 to "
                                       "1,000,000.";
        QTest::newRow("seed not a number") << 2 << "edtMonteCarloSeed"
                                           << "x"
                                           << "The seed must be a whole number of at least 0.";
    }
    void refusedSettings() {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        calculatePier();
        openStudy();
        showTab(tab);
        pickIn("cbSweepInput", "Discharge Q [m^3/s]");
        typeIn(box, text);
        clickIn("btnStudyRun");
        QCOMPARE(messages(), QStringList{message});
        QVERIFY(!m_d->running());
        QVERIFY(!in("btnStudyCsv")->isEnabled());
    }

    void refusedDistribution() {
        calculatePier();
        openStudy();
        showTab(StudyDialog::MonteCarlo);
        pickIn("cbDistFlujCaud", "Uniform (low-high)");
        typeIn("edtLowFlujCaud", "4000");
        typeIn("edtHighFlujCaud", "2000");
        clickIn("btnStudyRun");
        QCOMPARE(messages(), QStringList{"The lower bound of Discharge Q [m^3/s] must be below "
                                         "its upper bound."});
        QVERIFY(!m_d->running());
    }

    // Cancel during a Monte Carlo of a million samples: the study stops within 0.1 s.
    void cancelStopsALongMonteCarlo() {
        calculatePier();
        openStudy();
        showTab(StudyDialog::MonteCarlo);
        pickIn("cbDistFlujCaud", "Normal (cv)");
        typeIn("edtMonteCarloSamples", "1000000");
        QSignalSpy ended(m_d.data(), &StudyDialog::studyFinished);
        clickIn("btnStudyRun");
        QVERIFY(m_d->running());
        // The window answers while the study runs: the progress bar moves.
        QTRY_VERIFY_WITH_TIMEOUT(in<QProgressBar>("pbStudy")->value() > 0, 5000);
        QVERIFY(m_d->running());
        QElapsedTimer clock;
        clock.start();
        clickIn("btnStudyCancel");
        while (m_d->running() && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 ms = clock.elapsed();
        QVERIFY(!m_d->running());
        QVERIFY2(ms < 100, qPrintable(QString("cancelled in %1 ms").arg(ms)));
        QCOMPARE(ended.count(), 1);
        QVERIFY(in<QLabel>("lblStudyStatus")
                    ->text()
                    .contains(QRegularExpression(
                        "^Cancelled after [0-9,]+ of 1,000,000 samples; nothing is shown.$")));
        QVERIFY(m_d->table(StudyDialog::MonteCarlo).rows.empty());
        QVERIFY(in("btnStudyRun")->isEnabled());
    }

    // Closing the study window, or the calculation window that owns it, while a study runs
    // cancels the study and waits for its thread.
    void closingWhileRunningIsSafe_data() {
        QTest::addColumn<bool>("wholeWindow");
        QTest::newRow("study window") << false;
        QTest::newRow("calculation window") << true;
    }
    void closingWhileRunningIsSafe() {
        QFETCH(bool, wholeWindow);
        calculatePier();
        openStudy();
        showTab(StudyDialog::MonteCarlo);
        pickIn("cbDistFlujCaud", "Normal (cv)");
        typeIn("edtMonteCarloSamples", "1000000");
        clickIn("btnStudyRun");
        QTRY_VERIFY_WITH_TIMEOUT(in<QProgressBar>("pbStudy")->value() > 0, 5000);
        QVERIFY(m_d->running());
        QElapsedTimer clock;
        clock.start();
        if (wholeWindow) {
            closeWindows();
        } else {
            clickIn("btnStudyClose");
        }
        QTRY_VERIFY(m_d.isNull());
        QVERIFY2(clock.elapsed() < 1000, "the window waited long for its study");
        if (!wholeWindow) {
            // The calculation window goes on, and "Study…" opens a new study window.
            QVERIFY(!m_w.isNull());
            openStudy();
            QVERIFY(!m_d->running());
        }
    }

    // A new calculation reaches the open study window: its results go, its inputs follow.
    void newCalculationReachesTheStudyWindow() {
        calculatePier();
        openStudy();
        runStudy();
        QCOMPARE(m_d->table(StudyDialog::Sweep).rows.size(), std::size_t(41));
        // Back to the calculation window, the study window left open beside it.
        m_w->windowHandle()->requestActivate();
        QTRY_COMPARE(QApplication::activeWindow(), m_w.data());
        clickTab(0);
        type("edtFlujCaud", "4000");
        pressTab();
        clickTab(3);
        click("btnN3");
        QCOMPARE(current(), 4);
        QVERIFY(m_d->table(StudyDialog::Sweep).rows.empty());
        pickIn("cbSweepInput", "Discharge Q [m^3/s]");
        QCOMPARE(in<QLineEdit>("edtSweepFrom")->text(), QString("2800"));
    }

    // The settings typed into the study window are kept with the calculation: saved in the
    // library with it and shown again by a new window that opens it. A study window opened and
    // closed as it came changes nothing.
    void settingsKeptWithTheCalculation() {
        QTemporaryDir dir;
        taldor::library::CaseLibrary library(dir.filePath("library.sqlite"));
        QVERIFY(library.writable());
        m_frame.library = &library;
        m_modal->onDialog = [](QDialog* d) {
            auto* prompt = qobject_cast<QInputDialog*>(d);
            if (!prompt) return int(QDialog::Rejected);
            prompt->setTextValue("Pila 3");
            return int(QDialog::Accepted);
        };
        calculatePier();
        QVERIFY(m_w->mmiFileSaveClick());
        QVERIFY(!m_w->hasUnsavedChanges());
        openStudy();
        clickIn("btnStudyClose");
        QTRY_VERIFY(m_d.isNull());
        QVERIFY(!m_w->hasUnsavedChanges());

        openStudy();
        pickIn("cbSweepInput", "Pier width b [m]");
        typeIn("edtSweepSteps", "11");
        showTab(StudyDialog::Tornado);
        typeIn("edtTornadoPercent", "5");
        showTab(StudyDialog::MonteCarlo);
        pickIn("cbDistFlujCaud", "Normal (cv)");
        typeIn("edtCvFlujCaud", "0.2");
        typeIn("edtMonteCarloSeed", "42");
        clickIn("btnStudyClose");
        QTRY_VERIFY(m_d.isNull());
        QVERIFY(m_w->hasUnsavedChanges());
        QVERIFY(m_w->windowTitle().endsWith(" *"));
        QVERIFY(m_w->mmiFileSaveClick());
        const qint64 id = m_w->libraryId();
        closeWindows();

        open();
        const auto record = library.load(id);
        QVERIFY(record.has_value());
        m_w->loadRecord(*record);
        QCOMPARE(current(), 4);
        openStudy();
        QCOMPARE(in<QComboBox>("cbSweepInput")->currentText(), QString("Pier width b [m]"));
        QCOMPARE(in<QLineEdit>("edtSweepFrom")->text(), QString("3.5"));
        QCOMPARE(in<QLineEdit>("edtSweepSteps")->text(), QString("11"));
        QCOMPARE(in<QLineEdit>("edtTornadoPercent")->text(), QString("5"));
        QCOMPARE(in<QComboBox>("cbDistFlujCaud")->currentText(), QString("Normal (cv)"));
        QVERIFY(in("edtCvFlujCaud")->isEnabled());
        QCOMPARE(in<QLineEdit>("edtCvFlujCaud")->text(), QString("0.2"));
        QCOMPARE(in<QComboBox>("cbDistSediDiamMedi")->currentText(), QString("Fixed"));
        QCOMPARE(in<QLineEdit>("edtMonteCarloSeed")->text(), QString("42"));
        QCOMPARE(in<QLineEdit>("edtMonteCarloSamples")->text(), QString("10000"));
        QVERIFY(!m_w->hasUnsavedChanges());
        closeWindows();
        m_frame.library = nullptr;
    }

    // The table as CSV and the chart as PNG and SVG, through the buttons and the save dialog.
    void filesOfAStudy() {
        calculatePier();
        openStudy();
        QVERIFY(!in("btnStudyCsv")->isEnabled());
        pickIn("cbSweepInput", "Discharge Q [m^3/s]");
        typeIn("edtSweepSteps", "3");
        runStudy();
        QTemporaryDir dir;
        QString answer;
        m_modal->onSaveFile = [&answer](const QString&, const QString&, const QString&) {
            return answer;
        };
        answer = dir.filePath("sweep");
        clickIn("btnStudyCsv");
        QFile csv(dir.filePath("sweep.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("Discharge Q [m^3/s],Breusers [m],CSU [m],Johnson "
                                            "[m],Stopped\r"));
        QVERIFY(lines.value(1).startsWith("2100,"));
        QVERIFY(lines.value(3).startsWith("3900,"));
        answer = dir.filePath("sweep");
        clickIn("btnStudyImage");
        QFile png(dir.filePath("sweep.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        QCOMPARE(png.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
        answer = dir.filePath("sweep.svg");
        clickIn("btnStudyImage");
        QFile svg(answer);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains("Breusers"));
        QCOMPARE(m_modal->messages, QStringList());
    }
};

QTEST_MAIN(TestStudyDialog)
#include "tst_studydialog.moc"
