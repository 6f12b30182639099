// The Results page as the user sees it after a calculation: which rows, their captions, value
// texts and units, where they stand, and the page's buttons.
//
// The numbers of the step and the plunging jet come from tests/output/reference/jet_cases.py,
// which works the published formulae independently of the C++ code.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <clocale>

#include "compute/problems/PageRows.h"
#include "compute/results/ResultsRows.h"
#include "compute/state/ProblemCodes.h"
#include "compute/state/SlotOutputs.h"
#include "output/ResultsPageView.h"
#include "tests/support/CaseRoads.h"
#include "tests/support/CsvFile.h"
#include "tests/support/QtTestGuards.h"
#include "ui/Modal.h"

using taldor::Box;
using taldor::output::ResultsPageView;
using taldor::testing::ReadCsv;

namespace {

// One row as the user reads it: caption, value text and unit.
struct SeenRow {
    QString stem, caption, value, unit;
};

// Reads each stem's three widgets by object name: "lbl" + stem for the caption, "edt" + stem for
// the value box and "lbl" + stem + "Unid" for the unit. The result follows the order of the stems
// given, not the screen.
QList<SeenRow> SeenRows(const ResultsPageView& page, const QStringList& stems) {
    QList<SeenRow> rows;
    for (const QString& stem : stems) {
        auto* label = page.findChild<QLabel*>("lbl" + stem);
        auto* edit = page.findChild<QLineEdit*>("edt" + stem);
        auto* unit = page.findChild<QLabel*>("lbl" + stem + "Unid");
        // A row whose widgets are not all found becomes "<missing>" texts, so that a comparison
        // fails with a readable value instead of dereferencing a null pointer.
        if (!label || !edit || !unit) {
            rows.append({stem, "<missing>", "<missing>", "<missing>"});
            continue;
        }
        rows.append({stem, label->text(), edit->text(), unit->text()});
    }
    return rows;
}

// The stems of the visible rows, top to bottom.
QStringList VisibleStems(const ResultsPageView& page) {
    // Every QLineEdit under the page counts, sorted by its y position, so the list reads top to
    // bottom; edits that share a y keep no defined order.
    QList<QLineEdit*> edits = page.findChildren<QLineEdit*>();
    std::sort(edits.begin(), edits.end(),
              [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
    QStringList stems;
    for (QLineEdit* e : edits) {
        // isVisibleTo(&page) judges visibility relative to the page, so this works on a page that
        // was never shown; mid(3) drops the "edt" prefix and leaves the stem.
        if (e->isVisibleTo(&page)) stems << e->objectName().mid(3);
    }
    return stems;
}

// The four rows that the fundamentals decide, which every code tested here lists first.
const QStringList kCommon = {"OutpParaMoviCrit", "OutpParaMovi", "CondTran", "OutpVeloCritEros"};

}  // namespace

class TestResultsPageView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and cleanup after it.
    void init() { taldor::testing::FailOnQtWarnings(); }
    void cleanup() {
        // Puts the default locale back, so the German locale set in rulesOfTheValueTexts cannot
        // change how later test functions format or parse numbers.
        QLocale::setDefault(QLocale::c());
        TALDOR_VERIFY_NO_LEAK();
    }

    void jetProblemsAfterARealCalculation_data();
    void jetProblemsAfterARealCalculation();
    void everyCodeShowsItsRowsInOrder_data();
    void everyCodeShowsItsRowsInOrder();
    void rulesOfTheValueTexts_data();
    void rulesOfTheValueTexts();
    void rowsStandOnTheRowRule();
    void titleFrameFitsAroundTheTitle();
    void buttonsPerCodeAndTheirSignals();
    void refilledFromScratchAtEveryShowing();
    void tableCopiedAsColumns();
    void tableSavedAsCsv();
    void csvWriteThatFailsLeavesNothing();
    void warningsOfAWideCulvertOfPrototypeSize();
    void emptyResultsAreExplained();
    void defaultsAndImplausibleDepthsAreMarked();
};

void TestResultsPageView::jetProblemsAfterARealCalculation_data() {
    // The road number picks the case in the test function, and the values and captions columns are
    // compared row by row in the same order.
    QTest::addColumn<int>("road");  // 0 plunging jet, 1 step, 2 jet by roughness height, 3 low flow
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("captions");

    const QStringList jetCaptions = {"Critical mobility factor (Shields)",
                                     "Mobility factor (Shields)",
                                     "Transport condition",
                                     "Critical erosion velocity",
                                     "Turbulence intensity",
                                     "Equilibrium max. scour depth (Bornmann & Julien)",
                                     "Equilibrium max. scour depth (Fahlbusch)"};
    // The plunging jet shows seven rows, the four common ones, turbulence intensity and two
    // depths, so its values pair one to one with all seven captions.
    QTest::newRow("plunging jet") << 0 << "Problem of the Plunging Jet"
                                  << QStringList{"0.0550", "0.1718", "Live bed", "2.83",
                                                 "1.500",  "3.15",   "5.25"}
                                  << jetCaptions;
    // The step has no Fahlbusch depth, so it takes only the first six captions, and its one depth,
    // 2.40, differs from the jet's.
    QTest::newRow("step") << 1 << "Problem of the Step"
                          << QStringList{"0.0550", "0.1718", "Live bed", "2.83", "1.500", "2.40"}
                          << jetCaptions.mid(0, 6);
    // A bed given by roughness height moves the mobility factor only in its last digit, from
    // 0.1718 to 0.1717; every other row is unchanged.
    QTest::newRow("plunging jet, roughness height 235 mm")
        << 2 << "Problem of the Plunging Jet"
        << QStringList{"0.0550", "0.1717", "Live bed", "2.83", "1.500", "3.15", "5.25"}
        << jetCaptions;
    // At 300 m3/s the mobility factor 0.0017 falls below the critical 0.0550, so the transport
    // condition turns to clear water and both depths drop.
    QTest::newRow("plunging jet, 300 m3/s: clear water")
        << 3 << "Problem of the Plunging Jet"
        << QStringList{"0.0550", "0.0017", "Clear water", "2.83", "1.500", "0.79", "1.66"}
        << jetCaptions;
}

void TestResultsPageView::jetProblemsAfterARealCalculation() {
    QFETCH(int, road);
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    QFETCH(QStringList, captions);

    // Road 1 follows the step and every other road the plunging jet; roads 2 and 3 then change one
    // thing on top of the jet.
    taldor::testing::NamedCase r =
        road == 1 ? taldor::testing::StepRoad() : taldor::testing::PlungingJetRoad();
    if (road == 2) r.byHeight = true;
    if (road == 3) r.boxes.push_back({Box::FlujCaud, "300"});
    taldor::RecordedWindow window;
    taldor::FollowCase(window, r);
    // The results must exist before they are dereferenced below.
    QVERIFY(window.wizard.results().has_value());

    ResultsPageView page;
    page.showResults(*window.wizard.results());
    // The title is set apart from the results; showResults alone does not fill lblProbTipo here.
    page.setProblemTitle(QString::fromStdString(window.wizard.problemTitle()));

    QCOMPARE(page.findChild<QLabel*>("lblProbTipo")->text(), title);
    QStringList stems = kCommon;
    stems << "OutpInteRelaTurb"
          << "OutpErosMaxi1";
    // Only the step lacks the second depth row, which matches its six captions.
    if (road != 1) stems << "OutpErosMaxi2";
    QCOMPARE(VisibleStems(page), stems);
    const QList<SeenRow> rows = SeenRows(page, stems);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].caption, captions[i]);
        QCOMPARE(rows[i].value, values[i]);
    }
    // Row 3 is the critical erosion velocity in [m/s], row 4 the turbulence intensity with no
    // unit, and the last row is a depth in [m].
    QCOMPARE(rows[3].unit, QString("[m/s]"));
    QCOMPARE(rows[4].unit, QString());
    QCOMPARE(rows.last().unit, QString("[m]"));
}

void TestResultsPageView::everyCodeShowsItsRowsInOrder_data() {
    QTest::addColumn<int>("roadIndex");
    QTest::addColumn<QStringList>("stems");
    // The formula names are indexed by the slot digit of each depth stem minus one.
    QTest::addColumn<QStringList>("formulae");  // slot captions in the depth rows

    const auto roads = taldor::testing::AllRoads();
    // Prepends the four common stems to the rows specific to each code.
    auto stems = [](QStringList more) { return kCommon + more; };
    const QStringList depths4 = {"OutpErosMaxi1", "OutpErosMaxi2", "OutpErosMaxi3",
                                 "OutpErosMaxi4"};
    // The pier interleaves each depth with its failure length, slot by slot, and so has six rows
    // after the common four.
    QTest::newRow("22 bridge pier") << 0
                                    << stems({"OutpErosMaxi1", "OutpLongFall1", "OutpErosMaxi2",
                                              "OutpLongFall2", "OutpErosMaxi3", "OutpLongFall3"})
                                    << QStringList{"Breusers", "CSU", "Johnson"};
    QTest::newRow("31 narrow culvert")
        << 1 << stems(QStringList{"OutpInteRelaTurb"} + depths4)
        << QStringList{"Rajaratnam & Berry", "Ruff", "Breusers", "Hoffmans"};
    // Both confined vortices, 111 and 121, show the same rows under the same single formula.
    const QStringList vortex = stems(
        {"OutpInteRelaTurb", "OutpCaudSoliTota", "OutpErosMaxi1", "OutpLongFall1", "OutpPendTalu"});
    QTest::newRow("111 confined vortex") << 2 << vortex << QStringList{"Dietz"};
    QTest::newRow("121 confined vortex behind a gate") << 3 << vortex << QStringList{"Dietz"};
    QTest::newRow("122 wide culvert")
        << 4 << stems(QStringList{"OutpInteRelaTurb"} + depths4)
        << QStringList{"Qayoum", "Altinbilek & Basmaci", "Breusers", "Hoffmans"};
    QTest::newRow("211 protected spur dike")
        << 5 << stems({"OutpErosMaxi1"}) << QStringList{"Dietz"};
    QTest::newRow("212 spur dike")
        << 6 << stems(depths4) << QStringList{"Ahmad", "Liu", "Dietz", "Breusers"};
    QTest::newRow("1121 step") << 7 << stems({"OutpInteRelaTurb", "OutpErosMaxi1"})
                               << QStringList{"Bornmann & Julien"};
    QTest::newRow("1122 plunging jet")
        << 8 << stems({"OutpInteRelaTurb", "OutpErosMaxi1", "OutpErosMaxi2"})
        << QStringList{"Bornmann & Julien", "Fahlbusch"};
}

// Every code through the widgets' road. The rows that only the fundamentals decide are the
// same for all codes with the default data (jet_cases.py); a depth is a number with two
// decimals exactly when its formula is active.
void TestResultsPageView::everyCodeShowsItsRowsInOrder() {
    QFETCH(int, roadIndex);
    QFETCH(QStringList, stems);
    QFETCH(QStringList, formulae);

    // The row's roadIndex must point at the matching case in AllRoads, so the order of the rows
    // above must follow that list.
    const taldor::testing::NamedCase road =
        taldor::testing::AllRoads()[static_cast<std::size_t>(roadIndex)];
    taldor::RecordedWindow window;
    taldor::FollowCase(window, road);
    // On failure the wizard's own error message is printed with the check.
    QVERIFY2(window.wizard.lastError().kind == taldor::ProblemWizard::CommandError::Kind::None,
             window.wizard.lastError().message.c_str());
    const taldor::ResultsPage results = taldor::testing::ResultsPageOf(window);

    ResultsPageView page;
    page.showResults(results);
    QCOMPARE(VisibleStems(page), stems);
    const QList<SeenRow> rows = SeenRows(page, stems);
    // With the default data these four texts are the same for every code.
    QCOMPARE(rows[0].value, QString("0.0550"));
    QCOMPARE(rows[1].value, QString("0.1718"));
    QCOMPARE(rows[2].value, QString("Live bed"));
    QCOMPARE(rows[3].value, QString("2.83"));

    // Optional minus, digits, a point and exactly two decimals: "inactive", "2.5" and "2.500" all
    // fail to match.
    const QRegularExpression twoDecimals("^-?\\d+\\.\\d\\d$");
    const auto& slots = window.wizard.panel().slot;
    const std::int32_t code = results.code;
    for (const SeenRow& row : rows) {
        if (!row.stem.startsWith("OutpErosMaxi")) continue;
        // The last character of the stem is the slot digit, so "OutpErosMaxi3" gives k = 2; this
        // holds while stems end in a single digit from 1 to 4.
        const int k = row.stem.right(1).toInt() - 1;
        QCOMPARE(row.caption, "Equilibrium max. scour depth (" + formulae[k] + ")");
        QCOMPARE(row.unit, QString("[m]"));
        // A slot's bold flag stands for an active formula.
        const bool active = slots[static_cast<std::size_t>(k)].bold;
        // Code 211 always shows a number, active slot or not; code 212 may show "inactive" on its
        // fourth depth even when active (a depth of exactly 0, see rulesOfTheValueTexts); every
        // other depth is a number exactly when its slot is active.
        if (code == 211 || (active && !(code == 212 && k == 3 && row.value == "inactive"))) {
            QVERIFY2(twoDecimals.match(row.value).hasMatch(),
                     qPrintable(row.stem + " " + row.value));
        } else {
            QCOMPARE(row.value, QString("inactive"));
        }
    }
    for (const SeenRow& row : rows) {
        if (!row.stem.startsWith("OutpLongFall")) continue;
        const int k = row.stem.right(1).toInt() - 1;
        // Only the pier names the formula in its failure-length captions; other codes show the
        // bare caption.
        QCOMPARE(row.caption, code == 22 ? "Critical failure length (" + formulae[k] + ")"
                                         : QString("Critical failure length"));
    }
}

void TestResultsPageView::rulesOfTheValueTexts_data() {
    QTest::addColumn<int>("code");
    // The setup text chooses which state the test function builds by hand.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("stems");
    QTest::addColumn<QStringList>("expected");

    // A mobility equal to its critical value counts as clear water, so live bed needs the factor
    // strictly above it; the vortex then shows "null" for the solid discharge and OutpErosMaxi1
    // (1.5) as 1.50.
    QTest::newRow("mobility equal to its critical value is clear water; vortex shows null")
        << 111 << "equal" << QStringList{"CondTran", "OutpCaudSoliTota", "OutpErosMaxi1"}
        << QStringList{"Clear water", "null", "1.50"};
    // Under live bed the vortex shows OutpErosMaxiLech (2.346, read 2.35) as its depth, not
    // OutpErosMaxi1, and the solid discharge 0.0001234 reads 0.000123.
    QTest::newRow("vortex live bed: solid discharge and live-bed depth")
        << 121 << "live"
        << QStringList{"CondTran", "OutpCaudSoliTota", "OutpErosMaxi1", "OutpLongFall1",
                       "OutpPendTalu"}
        << QStringList{"Live bed", "0.000123", "2.35", "3.25", "27.60"};
    // With slot 1 inactive every vortex row that depends on it reads "inactive".
    QTest::newRow("vortex with slot 1 inactive")
        << 111 << "live inactive" << QStringList{"OutpErosMaxi1", "OutpLongFall1", "OutpPendTalu"}
        << QStringList{"inactive", "inactive", "inactive"};
    // Slot 3 off hides every failure length, and slot 2 off hides the third depth, while depths 1
    // and 2 show 0.50 and 20.00.
    QTest::newRow("pier without the failure-length switch")
        << 22 << "no switch" << QStringList{"OutpErosMaxi1", "OutpLongFall1", "OutpErosMaxi2",
                                            "OutpLongFall2", "OutpErosMaxi3", "OutpLongFall3"}
        << QStringList{"0.50", "inactive", "20.00", "inactive", "inactive", "inactive"};
    // With slot 3 on, the failure lengths follow their depths: 4.00 and 5.00, and the third stays
    // inactive because slot 2 is off.
    QTest::newRow("pier with the switch on")
        << 22 << "switch" << QStringList{"OutpLongFall1", "OutpLongFall2", "OutpLongFall3"}
        << QStringList{"4.00", "5.00", "inactive"};
    QTest::newRow("protected spur dike: a number without an active slot")
        << 211 << "plain" << QStringList{"OutpErosMaxi1"} << QStringList{"0.50"};
    // A fourth depth of exactly 0.0 reads "inactive" although its slot is bold.
    QTest::newRow("spur dike: a fourth depth of exactly 0 is inactive")
        << 212 << "zero fourth" << QStringList{"OutpErosMaxi1", "OutpErosMaxi4"}
        << QStringList{"0.50", "inactive"};
}

// States set by hand, so that each rule of the page shows on its own. The page must not
// reformat the texts under a locale with a decimal comma.
void TestResultsPageView::rulesOfTheValueTexts() {
    QFETCH(int, code);
    QFETCH(QString, setup);
    QFETCH(QStringList, stems);
    QFETCH(QStringList, expected);

    // German uses a decimal comma; the expected texts keep a point, so the page's formatting must
    // not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    taldor::ProblemState s;
    // The slots start value-initialised and are then all made active; the setups below switch
    // single slots off.
    std::array<taldor::FormulaSlot, taldor::kSlotCount> slots{};
    for (auto& slot : slots) slot.bold = true;
    s.OutpParaMoviCrit = 0.055;
    // Only the "equal" setup puts the mobility factor on its critical value of 0.055.
    s.OutpParaMovi = setup == "equal" ? 0.055 : 0.1718;
    s.OutpErosMaxi1 = setup == "equal" ? 1.5 : 0.5;
    s.OutpErosMaxi2 = 20;
    s.OutpErosMaxi3 = 1.25;
    s.OutpErosMaxi4 = setup == "zero fourth" ? 0.0 : 1.0;
    // The live-bed depth, seen only in the 121 row.
    s.OutpErosMaxiLech = 2.346;
    s.OutpCaudSoliTota = 0.0001234;
    s.OutpLongFall1 = 3.25;
    // The pier gets its own failure lengths and always loses slot 2; slot 3 acts as the
    // failure-length switch going by the expected texts.
    if (code == 22) {
        s.OutpLongFall1 = 4;
        s.OutpLongFall2 = 5;
        s.OutpLongFall3 = 6;
        slots[2].bold = false;
        if (setup == "no switch") slots[3].bold = false;
    }
    s.OutpPendTalu = 27.6;
    // Both "live inactive" and "plain" switch off the first slot.
    if (setup == "live inactive" || setup == "plain") slots[0].bold = false;

    ResultsPageView page;
    // BuildResultsPage builds the page's input straight from the state, code and slots, with no
    // wizard involved.
    page.showResults(taldor::BuildResultsPage(code, s, slots));
    const QList<SeenRow> rows = SeenRows(page, stems);
    for (int i = 0; i < rows.size(); ++i) QCOMPARE(rows[i].value, expected[i]);
}

void TestResultsPageView::rowsStandOnTheRowRule() {
    taldor::ProblemState s;
    std::array<taldor::FormulaSlot, taldor::kSlotCount> slots{};
    ResultsPageView page;
    // Code 22 with an empty state and default slots, chosen because the pier has the most rows.
    page.showResults(taldor::BuildResultsPage(22, s, slots));
    // Row r: label at 24 r + 16, box 4 higher; row 1 holds the headings.
    QCOMPARE(page.findChild<QLabel*>("lblProbPara")->y(), 40);
    QCOMPARE(page.findChild<QLabel*>("lblProbValo")->y(), 40);
    QCOMPARE(page.findChild<QLabel*>("lblProbUnid")->y(), 40);
    QVERIFY(page.findChild<QLabel*>("lblProbPara")->font().bold());
    QCOMPARE(page.findChild<QLabel*>("lblOutpParaMoviCrit")->y(), 64);
    QCOMPARE(page.findChild<QLineEdit*>("edtOutpParaMoviCrit")->y(), 60);
    QCOMPARE(page.findChild<QLabel*>("lblOutpParaMoviCritUnid")->y(), 64);
    // OutpLongFall3 is row 11: headings in row 1, the four common rows in 2 to 5 and the pier's
    // six in 6 to 11, so its label stands at 24 × 11 + 16 = 280 and its box at 276.
    QCOMPARE(page.findChild<QLabel*>("lblOutpLongFall3")->y(), 24 * 11 + 16);
    QCOMPARE(page.findChild<QLineEdit*>("edtOutpLongFall3")->y(), 24 * 11 + 12);
    // Every value box on the page is read-only, not only the ones checked above.
    for (QLineEdit* e : page.findChildren<QLineEdit*>()) QVERIFY(e->isReadOnly());
    // The columns do not overlap: parameter, value, units.
    const auto* label = page.findChild<QLabel*>("lblOutpErosMaxi1");
    const auto* edit = page.findChild<QLineEdit*>("edtOutpErosMaxi1");
    const auto* unit = page.findChild<QLabel*>("lblOutpErosMaxi1Unid");
    // Strict comparisons: neighbouring columns may not even share an edge pixel.
    QVERIFY(label->geometry().right() < edit->x());
    QVERIFY(edit->geometry().right() < unit->x());
    // This caption belongs to the wide culvert, not to the pier on show, so the caption column
    // must be wide enough for it whichever code is shown.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(
                                  "Equilibrium max. scour depth (Altinbilek & Basmaci)"));
}

void TestResultsPageView::titleFrameFitsAroundTheTitle() {
    ResultsPageView page;
    // Two titles of different lengths on the same page, so the frame must follow the label when
    // the title changes.
    for (const char* title :
         {"Problem of the Step", "Problem of the Protected Spur Dike/Abutment"}) {
        page.setProblemTitle(title);
        const auto* label = page.findChild<QLabel*>("lblProbTipo");
        const auto* frame = page.findChild<QFrame*>("bvlProblema");
        QCOMPARE(label->text(), QString(title));
        QVERIFY(label->font().bold());
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(title));
        // The frame is the label's rectangle grown by 4 pixels on every side.
        QCOMPARE(frame->geometry(), label->geometry().adjusted(-4, -4, 4, 4));
    }
}

void TestResultsPageView::buttonsPerCodeAndTheirSignals() {
    ResultsPageView page;
    // The page is shown because isVisible and mouse clicks need a mapped window.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy pictures(&page, &ResultsPageView::pictureClicked);
    QSignalSpy reports(&page, &ResultsPageView::reportClicked);
    QSignalSpy slopes(&page, &ResultsPageView::slopesClicked);
    auto* report = page.findChild<QPushButton*>("bbtnReporte");
    auto* image1 = page.findChild<QPushButton*>("bbtnShowPUno");
    auto* image2 = page.findChild<QPushButton*>("bbtnShowPDos");
    auto* slopesButton = page.findChild<QToolButton*>("bbtnPdteCrit");
    QCOMPARE(report->text(), QString("Report"));
    QCOMPARE(image1->text(), QString("Image"));
    QCOMPARE(image2->text(), QString("Image"));

    struct Case {
        int code;
        const char* first;
        const char* second;
        bool slopes;
    };
    // For each code, the picture name the first button sends, the second one's (only for 212) and
    // whether the slopes button appears (only for 111 and 121).
    const Case cases[] = {{22, "TfrmPictPPi", nullptr, false},
                          {31, "TfrmPictPAG", nullptr, false},
                          {111, "TfrmPictPVC1", nullptr, true},
                          {121, "TfrmPictPVC2", nullptr, true},
                          {122, "TfrmPictPAC", nullptr, false},
                          {211, "TfrmPictPEP", nullptr, false},
                          {212, "TfrmPictPEs1", "TfrmPictPES2", false},
                          {taldor::kCodeStep, "TfrmPictPEn", nullptr, false},
                          {1122, "TfrmPictPCZ", nullptr, false}};
    for (const Case& c : cases) {
        // An empty state and default slots are enough, since the buttons depend only on the code.
        page.showResults(taldor::BuildResultsPage(c.code, taldor::ProblemState{}, {}));
        QVERIFY(report->isVisible());
        QVERIFY(image1->isVisible());
        QCOMPARE(image2->isVisible(), c.second != nullptr);
        QCOMPARE(slopesButton->isVisible(), c.slopes);
        // Cleared per code so that index 0 is always this code's first click.
        pictures.clear();
        QTest::mouseClick(image1, Qt::LeftButton);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.at(0).at(0).toString(), QString(c.first));
        if (c.second) {
            // Each of the two buttons can be clicked: they do not cover each other.
            QVERIFY(!image1->geometry().intersects(image2->geometry()));
            QTest::mouseClick(image2, Qt::LeftButton);
            QCOMPARE(pictures.size(), 2);
            QCOMPARE(pictures.at(1).at(0).toString(), QString(c.second));
        }
        if (c.slopes) {
            // The slopes button stands at row 10's box height: 24 × 10 + 12 = 252.
            QCOMPARE(slopesButton->y(), 24 * 10 + 12);
            QTest::mouseClick(slopesButton, Qt::LeftButton);
        }
    }
    QTest::mouseClick(report, Qt::LeftButton);
    QCOMPARE(reports.size(), 1);
    // One report click at the end, and one slopes click for each of codes 111 and 121.
    QCOMPARE(slopes.size(), 2);
}

void TestResultsPageView::refilledFromScratchAtEveryShowing() {
    ResultsPageView page;
    std::array<taldor::FormulaSlot, taldor::kSlotCount> slots{};
    // The first slot carries the formula name that appears in the first depth caption.
    slots[0] = {"Breusers", true, true, true};
    page.showResults(taldor::BuildResultsPage(22, taldor::ProblemState{}, slots));
    QCOMPARE(page.findChild<QLabel*>("lblOutpErosMaxi1")->text(),
             QString("Equilibrium max. scour depth (Breusers)"));
    // The pier shows its third failure length.
    QVERIFY(page.findChild<QLineEdit*>("edtOutpLongFall3")->isVisibleTo(&page));
    slots[0] = {"Bornmann & Julien", true, true, true};
    page.showResults(taldor::BuildResultsPage(1121, taldor::ProblemState{}, slots));
    // After code 1121 the pier's rows are gone and the first caption carries the new formula name,
    // so nothing from the previous showing remains.
    QCOMPARE(VisibleStems(page), (kCommon + QStringList{"OutpInteRelaTurb", "OutpErosMaxi1"}));
    QCOMPARE(page.findChild<QLabel*>("lblOutpErosMaxi1")->text(),
             QString("Equilibrium max. scour depth (Bornmann & Julien)"));
    QVERIFY(!page.findChild<QLabel*>("lblOutpLongFall1")->isVisibleTo(&page));
    // A code without rows shows the fixed items only.
    page.showResults(taldor::BuildResultsPage(0, taldor::ProblemState{}, slots));
    QVERIFY(VisibleStems(page).isEmpty());
    QVERIFY(page.findChild<QPushButton*>("bbtnReporte")->isVisibleTo(&page));
}

namespace {

// The spur dike with its four formulae, as shown after a calculation.
void ShowSpurDike(ResultsPageView& page) {
    // Runs the spur dike road through a window, then fills the page from its results and title.
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::SpurDikeRoad());
    page.showResults(*window.wizard.results());
    page.setProblemTitle(QString::fromStdString(window.wizard.problemTitle()));
}

// The rows of the spur dike's table (tests/compute/reference/ModelCases.inc, SpurDikeAllFactors).
const QList<QStringList> kSpurDikeRows = {
    {"Parameter", "Value", "Units"},
    {"Critical mobility factor (Shields)", "0.0550", ""},
    {"Mobility factor (Shields)", "0.1718", ""},
    {"Transport condition", "Live bed", ""},
    {"Critical erosion velocity", "2.83", "[m/s]"},
    {"Equilibrium max. scour depth (Ahmad)", "9.28", "[m]"},
    {"Equilibrium max. scour depth (Liu)", "12.66", "[m]"},
    {"Equilibrium max. scour depth (Dietz)", "10.99", "[m]"},
    {"Equilibrium max. scour depth (Breusers)", "2.50", "[m]"},
};

}  // namespace

// Ctrl+C and the context menu's "Copy" put the table on the clipboard, tab-separated under a
// header row, so that it pastes into a spreadsheet as three columns.
void TestResultsPageView::tableCopiedAsColumns() {
    ResultsPageView page;
    // Shown so that keyboard focus and the key click reach the value box.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ShowSpurDike(page);
    // Cleared first, so that text left from an earlier copy cannot pass the checks.
    QGuiApplication::clipboard()->clear();

    // Ctrl+C with the focus in a value box that has nothing selected.
    auto* box = page.findChild<QLineEdit*>("edtOutpErosMaxi1");
    box->setFocus();
    QVERIFY(QTest::qWaitFor([box] { return box->hasFocus(); }));
    // With nothing selected, Ctrl+C copies the whole table instead of the box's text.
    box->deselect();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // Splitting on '\n' leaves one empty string after the last line feed, removed here before the
    // lines are counted.
    QCOMPARE(lines.takeLast(), QString());  // each row ends with a line feed
    QCOMPARE(lines.size(), kSpurDikeRows.size());
    // Rows without a unit keep an empty third field after the last tab.
    for (int i = 0; i < lines.size(); ++i) QCOMPARE(lines[i].split('\t'), kSpurDikeRows[i]);

    // A selection in a box is the box's own to copy.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // 9.28 is Ahmad's depth, the text of this box.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("9.28"));

    // The context menu holds "Copy" and "Save as CSV…".
    QCOMPARE(page.contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList menu;
    for (QAction* a : page.actions()) menu << a->text();
    QCOMPARE(menu, (QStringList{"Copy", "Save as CSV…"}));
    QGuiApplication::clipboard()->clear();
    page.actions().at(0)->trigger();
    // The menu's Copy puts exactly tableText() on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), page.tableText());
    QVERIFY(page.tableText().startsWith("Parameter\tValue\tUnits\nCritical mobility"));
}

// "Save as CSV…": the model problem's name, then the same table; RFC 4180, a point as the decimal
// separator under a decimal-comma locale.
void TestResultsPageView::tableSavedAsCsv() {
    // The C locale and the Qt default are saved so that both can be restored; if the Spanish
    // locale is not installed, setlocale returns null and the test runs under the current locale.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const QLocale previousLocale;
    if (std::setlocale(LC_ALL, "es_ES.utf8")) QLocale::setDefault(QLocale(QLocale::Spanish));
    QTemporaryDir dir;
    ResultsPageView page;
    ShowSpurDike(page);
    taldor::ui::RecordingModalHandler modal;
    modal.onSaveFile = [&dir](const QString&, const QString& suggested, const QString& filter) {
        return suggested.endsWith(".csv") && filter.contains("*.csv") ? dir.filePath("dike")
                                                                      : QString();
    };
    QTest::mouseClick(page.findChild<QPushButton*>("bbtnGrabCSV"), Qt::LeftButton);
    // Both locales are restored before any check, because a failing QCOMPARE returns at once and
    // would leave Spanish in force for later tests.
    std::setlocale(LC_ALL, previous.c_str());
    QLocale::setDefault(previousLocale);
    // Exactly one save dialog was opened, with this caption, and no message appeared.
    QCOMPARE(modal.saveCaptions, QStringList{"Save as CSV"});
    QVERIFY(modal.messages.isEmpty());

    // The table as shown in its first three columns, each value at full precision and its
    // warning beside; then the inputs read and the notes.
    const QList<QStringList> records = ReadCsv(dir.filePath("dike.csv"));
    // More records than the title and the table together, since the inputs follow.
    QVERIFY(records.size() > 1 + kSpurDikeRows.size());
    // Every record is padded to five fields, the title and the input records included.
    for (const QStringList& r : records) QCOMPARE(r.size(), 5);
    QCOMPARE(records[0],
             (QStringList{"Model problem", "Problem of the Spur Dike/Abutment", "", "", ""}));
    // The header row adds the full-precision and warning columns after the three shown.
    QCOMPARE(records[1].mid(3), (QStringList{"Full precision", "Warning"}));
    // The shown table fills records 1 to 9, shifted by one for the title record.
    for (int i = 0; i < kSpurDikeRows.size(); ++i)
        QCOMPARE(records[i + 1].mid(0, 3), kSpurDikeRows[i]);
    // Ahmad's 9.28 m at full precision reads back as a number that rounds to it.
    const QStringList& ahmad = records[6];
    bool isNumber = false;
    const double full = ahmad[3].toDouble(&isNumber);
    QVERIFY(isNumber);
    QCOMPARE(QString::number(full, 'f', 2), ahmad[1]);
    // Longer than "9.28", so more digits than the page shows.
    QVERIFY(ahmad[3].size() > 4);
    QCOMPARE(records[1 + kSpurDikeRows.size()][0], QString("Input"));
    // Records end with CR LF.
    QFile file(dir.filePath("dike.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes show the empty fields as commas and the CR LF record end.
    QVERIFY(file.readAll().startsWith("Model problem,Problem of the Spur Dike/Abutment,,,\r\n"));
}

void TestResultsPageView::csvWriteThatFailsLeavesNothing() {
    QTemporaryDir dir;
    ResultsPageView page;
    ShowSpurDike(page);
    taldor::ui::RecordingModalHandler modal;
    // The "gone" subdirectory does not exist, so the write must fail.
    const QString path = dir.filePath("gone/dike.csv");
    QVERIFY(!page.writeCsv(path));
    // The handler constructed here records the one message about the failed save.
    QCOMPARE(modal.messages.size(), 1);
    QVERIFY(modal.messages[0].contains("dike.csv could not be saved"));
    QVERIFY(!QFile::exists(path));
    // The temporary directory stays empty, so no partial or temporary file is left behind.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A wide culvert of prototype size, Q = 50 m3/s over B = 20 m (q = 2.5 m2/s) at h = 2 m: every
// formula lies outside its laboratory data. Each depth gets a mark on its row, the summary
// stands beside the table and the checks are listed below it.
void TestResultsPageView::warningsOfAWideCulvertOfPrototypeSize() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::WideCulvertPrototypeRoad());
    QVERIFY(window.wizard.results().has_value());
    ResultsPageView page;
    // Sized to its hint so that the layout gives the marks, summary and list real positions.
    page.resize(page.sizeHint());
    page.showResults(*window.wizard.results());
    for (int k = 1; k <= 4; ++k) {
        // SlotDepthKey turns a slot index into its depth stem, so each check uses the same widget
        // names as the rows.
        const QString stem = taldor::SlotDepthKey(k - 1);
        auto* mark = page.findChild<QLabel*>("lblWarn" + stem);
        QVERIFY2(mark && mark->isVisibleTo(&page), qPrintable(stem));
        const QRect value = page.findChild<QLineEdit*>("edt" + stem)->geometry();
        // The mark's centre lies within the value box's height, and the mark itself stands left of
        // the box.
        QVERIFY(mark->geometry().center().y() >= value.top());
        QVERIFY(mark->geometry().center().y() <= value.bottom());
        QVERIFY(mark->geometry().right() < value.left());
        QVERIFY(!mark->toolTip().isEmpty());
    }
    auto* summary = page.findChild<QLabel*>("lblDepthSummary");
    QVERIFY(summary->isVisibleTo(&page));
    QVERIFY(summary->text().startsWith("Active depths: median "));
    QVERIFY(summary->text().endsWith(" m (4 formulae)"));
    // Beside the table, clear of its value and unit columns.
    QVERIFY(summary->geometry().left() >
            page.findChild<QLabel*>("lblOutpErosMaxi1Unid")->geometry().right());

    auto* list = page.findChild<QTableWidget*>("tblValidity");
    QVERIFY(list->isVisibleTo(&page));
    // Nineteen checks for the four formulae together.
    QCOMPARE(list->rowCount(), 19);
    QVERIFY(list->geometry().top() > page.findChild<QLineEdit*>("edtOutpErosMaxi4")->y());
    // The list fits within the page's minimum height, so it stays inside the page at its smallest
    // size.
    QVERIFY(list->geometry().bottom() <= page.minimumHeight());
    // Qayoum's specific discharge, compared in m2/s: inside validation, 2.5 / 0.024 above
    // calibration.
    const QStringList expected = {"Qayoum",    "Specific discharge",
                                  "2.5 m^2/s", "0.008/0.024",
                                  "0.31/2.76", "validation only, 104.2 x above 0.024"};
    for (int c = 0; c < 6; ++c) QCOMPARE(list->item(3, c)->text(), expected[c]);
    // Altinbilek & Basmaci's: outside both, 2.5 / 0.065.
    QCOMPARE(list->item(8, 5)->text(), QString("outside both, 38.46 x above 0.065"));
    auto* notes = page.findChild<QLabel*>("lblResultNotes");
    QVERIFY(notes->isVisibleTo(&page));
    // The notes state how the discharge unit was read.
    QVERIFY(notes->text().contains("Specific discharge: the sheet prints [l/s], read as m^2/s."));
}

// A bridge pier with its factors empty: no formula is active, the page says what each needs
// and why there is no curve; nothing is marked or listed.
void TestResultsPageView::emptyResultsAreExplained() {
    taldor::RecordedWindow window;
    // A pier with no box filled, so every factor is empty.
    taldor::FollowCase(window, taldor::testing::Named("22", 1, 1, 0, {}));
    QVERIFY(window.wizard.results().has_value());
    ResultsPageView page;
    page.showResults(*window.wizard.results());
    auto* notes = page.findChild<QLabel*>("lblResultNotes");
    QVERIFY(notes->isVisibleTo(&page));
    // The notes both say why no curve was drawn and name what each formula lacks.
    QVERIFY(notes->text().contains("No scour-time curve was drawn: no formula was active."));
    QVERIFY(notes->text().contains(
        "Breusers needs: Cross-section factor Ks, Group factor, Angle of attack"));
    QVERIFY(!page.findChild<QLabel*>("lblDepthSummary")->isVisibleTo(&page));
    QVERIFY(!page.findChild<QTableWidget*>("tblValidity")->isVisibleTo(&page));
    // Every warning mark stays hidden when nothing is active.
    for (QLabel* l : page.findChildren<QLabel*>()) {
        if (l->objectName().startsWith("lblWarn")) QVERIFY(!l->isVisibleTo(&page));
    }
    // The rows themselves are unchanged: the depths read "inactive".
    QCOMPARE(page.findChild<QLineEdit*>("edtOutpErosMaxi1")->text(), QString("inactive"));
}

// The walk's pier in a 20 m wide river 2 m deep, d50 of 2 mm, its d84 left at 200 mm: every
// depth rests on an input never entered, which its mark's tooltip says, and the notes list the
// inputs never entered and the gradation of 100.
void TestResultsPageView::defaultsAndImplausibleDepthsAreMarked() {
    taldor::RecordedWindow window;
    // d84 is never entered and keeps its default of 200 mm; with d50 at 2 mm the gradation is 200
    // / 2 = 100.
    taldor::FollowCase(window, taldor::testing::Named("22", 1, 1, 0,
                                                      {{taldor::Box::AguaTemp, "15"},
                                                       {taldor::Box::SediDiamMedi, "2"},
                                                       {taldor::Box::FlujCaud, "50"},
                                                       {taldor::Box::CaucAnchCauc, "20"},
                                                       {taldor::Box::FlujTiraRest, "2"},
                                                       {taldor::Box::EstrFactFormKs, "1"},
                                                       {taldor::Box::EstrFactGrup, "1"},
                                                       {taldor::Box::SediAnguRepo, "30"}}));
    QVERIFY(window.wizard.results().has_value());
    ResultsPageView page;
    page.resize(page.sizeHint());
    page.showResults(*window.wizard.results());
    // The pier has three depth slots, and each one's mark names the default it rests on.
    for (int k = 1; k <= 3; ++k) {
        const QString stem = taldor::SlotDepthKey(k - 1);
        auto* mark = page.findChild<QLabel*>("lblWarn" + stem);
        QVERIFY2(mark && mark->isVisibleTo(&page), qPrintable(stem));
        QVERIFY(mark->toolTip().contains("Rests on inputs never entered"));
        QVERIFY(mark->toolTip().contains("Diameter 84% (d84) 200 mm"));
    }
    auto* notes = page.findChild<QLabel*>("lblResultNotes");
    QVERIFY(notes->isVisibleTo(&page));
    // The notes open with the list of defaults kept, then state the gradation check.
    QVERIFY(notes->text().startsWith("Inputs never entered, their default text kept: "));
    QVERIFY(notes->text().contains("The gradation d84/d50 = 100 is beyond 10"));
}

// QTEST_MAIN builds the main function that runs the test slots; the moc include is needed because
// the test class is declared in this .cpp file with Q_OBJECT.
QTEST_MAIN(TestResultsPageView)
#include "tst_resultspageview.moc"
