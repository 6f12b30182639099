// The calculation window driven as a user drives it: mouse clicks on the tabs, buttons and radio
// items, text typed into the boxes, Tab to move on. What is checked is what the user sees: the
// tabs shown, the page in front, the messages, the texts, the focus, the bold formula names and
// the red captions.
//
// Expected outcomes come from the rules worked by hand; the exact limits of the protection tests
// are checked in double arithmetic by protection_limits.py beside this file.

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "compute/problems/PageRows.h"
#include "compute/window/BoxHelp.h"
#include "output/ResultsPageView.h"
#include "tests/support/QtTestGuards.h"
#include "tests/support/WindowDriver.h"
#include "wizard/untProbTipo.h"

using taldor::testing::kInvalid;
using taldor::testing::kNonCohesive;
using taldor::testing::kTooShort;
using taldor::testing::Road;
using taldor::testing::RoadTo;

// Registers Road with Qt's meta-type system, which QTest::addColumn<Road> and QFETCH(Road, ...)
// need before a data column can hold it. Judged by the fields the tests read, a Road holds the
// answer to the first question (phenomenon), the answer to the second (obstacle), the jet answer
// (-1 when that question is not expected), the texts typed on Local Data and the texts typed on
// Structure Data.
Q_DECLARE_METATYPE(taldor::testing::Road)

class TestProbTipo : public QObject, protected taldor::testing::WindowDriver {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test function, so message boxes are caught and recorded instead
    // of blocking; cleanupTestCase undoes it once, after the last test.
    void initTestCase() { startModalSeam(); }
    void cleanupTestCase() { stopModalSeam(); }
    void init() {
        // Clearing both records here means each test compares only the messages and frame calls
        // that it caused itself.
        taldor::testing::FailOnQtWarnings();
        m_modal->messages.clear();
        m_frame.clear();
    }
    void cleanup() {
        // The windows are closed before the leak check, so the check sees what the windows leave
        // behind once they are gone.
        closeWindows();
        TALDOR_VERIFY_NO_LEAK();
    }

    // A new window shows only its first tab out of six. tabsShown() gives the indices of the
    // visible tabs as digits, and current() gives the index of the page in front.
    void newWindowShowsGlobalDataOnly() {
        open();
        QCOMPARE(m_w->windowTitle(), QString("Calculation for a specific problem"));
        QCOMPARE(tabsShown(), QString("0"));
        QCOMPARE(current(), 0);
        const QStringList captions = {"Global Data",        "Local Data", "Structure Data",
                                      "Complementary Data", "Results",    "Graphic"};
        const QStringList names = {"tbshNivel0", "tbshNivel1",   "tbshNivel2",
                                   "tbshNivel3", "tbshProblema", "tbshGrafico"};
        // All six pages exist from the start, even the hidden ones. Each caption and object name
        // is checked by position.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(pages()->tabText(i), captions[i]);
            QCOMPARE(pages()->widget(i)->objectName(), names[i]);
        }
        // The five question groups start hidden. A checkedId of -1 is QButtonGroup's answer when
        // no button in the group is checked.
        for (const char* q : {"rg0", "rg00", "rg01", "rg02", "rg000"}) {
            QVERIFY(!get(q)->isVisible());
            QCOMPARE(get(q)->findChild<QButtonGroup*>()->checkedId(), -1);
        }
        for (const char* c : {"btnContAfue01", "btnContAfue12", "btnContAfue23"})
            QVERIFY(!get(c)->isVisible());
        // By default the Manning option is chosen, so its box and unit are enabled and the
        // roughness-height box and unit are disabled.
        QVERIFY(get<QRadioButton>("rbCaucCoefMannCauc")->isChecked());
        QVERIFY(edit("edtCaucCoefMannCauc")->isEnabled());
        QVERIFY(get("lblCaucCoefMannCaucUnid")->isEnabled());
        QVERIFY(!edit("edtAltuRugoCauc")->isEnabled());
        QVERIFY(!get("lblAltuRugoCaucUnid")->isEnabled());
        QVERIFY(get("btnN0")->isVisible());
        QCOMPARE(edit("edtAguaDens")->width(), 122);
    }

    // One row per catalogue box, named by its stem.
    void boxesCarryTheirTexts_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        // The texts come from the box catalogue of the core, whose own test holds them.
        for (const taldor::BoxInfo& info : taldor::BoxCatalogue()) {
            // These two boxes take their caption from a radio option rather than from a "lbl"
            // label (see everyBoxHasItsTooltip). The row therefore carries an empty caption, and
            // the test skips the label check for them.
            const bool option =
                info.box == taldor::Box::CaucCoefMannCauc || info.box == taldor::Box::AltuRugoCauc;
            QTest::newRow(info.stem)
                << QString(info.stem) << (option ? QString() : QString::fromUtf8(info.caption))
                << QString::fromUtf8(info.defaultText) << QString::fromUtf8(info.unit);
        }
    }
    void boxesCarryTheirTexts() {
        QFETCH(QString, stem);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        // Every row opens a fresh window, so what is compared is the text the box starts with.
        open();
        QCOMPARE(edit("edt" + stem)->text(), text);
        QCOMPARE(get<QLabel>("lbl" + stem + "Unid")->text(), unit);
        if (!caption.isEmpty()) QCOMPARE(get<QLabel>("lbl" + stem)->text(), caption);
    }

    // Each answer opens the next tab; the protection tests at their exact limits.
    void roadToEveryCode_data() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("expectedMessages");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QStringList>("formulae");
        const QStringList none;
        // The jet question and the too-short message go together: every row with a jet answer of 0
        // or 1 also expects kTooShort.
        const QStringList tooShort = {kTooShort};
        QTest::newRow("111 step, L just above 6s") << Road{0, 0, -1, {}, {"edtEstrLongPlat=4.51"}}
                                                   << 111 << none << "0123" << QStringList{"Dietz"};
        QTest::newRow("1121 step, L = 6s, slides")
            << Road{0, 0, 1, {}, {"edtEstrLongPlat=4.5"}} << 1121 << tooShort << "0123"
            << QStringList{"Bornmann & Julien"};
        QTest::newRow("1122 step, L = 6s, impacts")
            << Road{0, 0, 0, {}, {"edtEstrLongPlat=4.5"}} << 1122 << tooShort << "0123"
            << QStringList{"Bornmann & Julien", "Fahlbusch"};
        QTest::newRow("121 surface, defaults")
            << Road{0, 1, -1, {}, {}} << 121 << none << "0123" << QStringList{"Dietz"};
        // Both surface rows refused as too short expect the same four formulae, which are listed
        // once here.
        const QStringList wide = {"Qayoum", "Altinbilek & Basmaci", "Breusers", "Hoffmans"};
        QTest::newRow("122 surface, L = 6(h-a) with defaults")
            << Road{0, 1, -1, {}, {"edtEstrLongPlat=4.5"}} << 122 << tooShort << "0123" << wide;
        // With h = 2 and a = 0.5 there are two limits, 4.2h = 8.4 and 6(h-a) = 9. The rows expect
        // 8.4 to decide: 8.4 is refused and 8.41 passes. So the smaller of the two limits is the
        // one in force.
        QTest::newRow("122 surface, L = 4.2h")
            << Road{0, 1, -1, {"edtFlujTiraRest=2"}, {"edtEstrAltuAper=0.5", "edtEstrLongPlat=8.4"}}
            << 122 << tooShort << "0123" << wide;
        QTest::newRow("121 surface, L just above 4.2h")
            << Road{0,
                    1,
                    -1,
                    {"edtFlujTiraRest=2"},
                    {"edtEstrAltuAper=0.5", "edtEstrLongPlat=8.41"}}
            << 121 << none << "0123" << QStringList{"Dietz"};
        // With h = 2 and a = 1 the limits are 8.4 and 6(h-a) = 6, and 6 decides. A length at the
        // limit is refused, and 6.01 gives code 121 with no message.
        QTest::newRow("122 surface, L = 6(h-a)")
            << Road{0, 1, -1, {"edtFlujTiraRest=2"}, {"edtEstrAltuAper=1", "edtEstrLongPlat=6"}}
            << 122 << tooShort << "0123" << wide;
        QTest::newRow("121 surface, L just above 6(h-a)")
            << Road{0, 1, -1, {"edtFlujTiraRest=2"}, {"edtEstrAltuAper=1", "edtEstrLongPlat=6.01"}}
            << 121 << none << "0123" << QStringList{"Dietz"};
        // With a = h, 6(h-a) = 0, so a length of 0 is at the limit and refused. With a > h, as in
        // the next row where 6(h-a) = -3, the same length of 0 lies above the limit and passes.
        QTest::newRow("122 surface, a = h and L = 0")
            << Road{0, 1, -1, {"edtFlujTiraRest=1"}, {"edtEstrAltuAper=1", "edtEstrLongPlat=0"}}
            << 122 << tooShort << "0123" << wide;
        QTest::newRow("121 surface, a > h and L = 0")
            << Road{0, 1, -1, {"edtFlujTiraRest=0.5"}, {"edtEstrAltuAper=1", "edtEstrLongPlat=0"}}
            << 121 << none << "0123" << QStringList{"Dietz"};
        // 0.6 is the limit 0.5h, and a length at the limit is refused. The next row's 0.61 gives
        // code 211.
        QTest::newRow("212 margin, L = 0.5h")
            << Road{1, 0, -1, {}, {"edtEstrLongPlat=0.6"}} << 212 << tooShort << "0123"
            << QStringList{"Ahmad", "Liu", "Dietz", "Breusers"};
        // The protected spur dike is calculated at once: its Complementary Data tab never shows.
        QTest::newRow("211 margin, L just above 0.5h")
            << Road{1, 0, -1, {}, {"edtEstrLongPlat=0.61"}} << 211 << none << "" << QStringList{};
        QTest::newRow("22 interior")
            << Road{1, 1, -1, {}, {}} << 22 << none << "0123"
            << QStringList{"Breusers", "CSU", "Johnson", "Critical failure length"};
        QTest::newRow("31 surface and margin")
            << Road{2, 0, -1, {}, {}} << 31 << none << "0123"
            << QStringList{"Rajaratnam & Berry", "Ruff", "Breusers", "Hoffmans"};
    }
    // The whole road is driven by hand, one question at a time, checking the tabs and the page
    // after each step.
    void roadToEveryCode() {
        QFETCH(Road, road);
        QFETCH(int, code);
        QFETCH(QStringList, expectedMessages);
        QFETCH(QString, tabs);
        QFETCH(QStringList, formulae);
        open();

        click("btnN0");
        QVERIFY(get("rg0")->isVisible());
        // While a question group is open, the whole tab widget is disabled. Answering closes the
        // group and enables it again.
        QVERIFY(!pages()->isEnabled());
        answer("rg0", road.phenomenon);
        QCOMPARE(tabsShown(), QString("01"));
        QCOMPARE(current(), 1);
        QVERIFY(pages()->isEnabled());
        QVERIFY(!get("rg0")->isVisible());
        // The depth caption depends on the first answer: 1 gives the upstream caption, and 0 or 2
        // give the downstream one.
        QCOMPARE(get<QLabel>("lblFlujTiraRest")->text(),
                 QString(road.phenomenon == 1 ? "Upstream water depth" : "Downstream water depth"));
        typeAll(road.local);
        click("btnN1");
        // Each first answer has its own second question, so road.phenomenon indexes this array and
        // must be 0, 1 or 2.
        static const char* const groups[] = {"rg00", "rg01", "rg02"};
        QVERIFY(get(groups[road.phenomenon])->isVisible());
        answer(groups[road.phenomenon], road.obstacle);
        QCOMPARE(tabsShown(), QString("012"));
        QCOMPARE(current(), 2);
        typeAll(road.structure);
        click("btnN2");
        // The messages are compared right after btnN2 and before any jet answer, so the too-short
        // message must come when the Structure Data page is left.
        QCOMPARE(messages(), expectedMessages);
        if (road.jet >= 0) {
            QVERIFY(get("rg000")->isVisible());
            // While the jet question is open, tab 3 stays hidden.
            QCOMPARE(tabsShown(), QString("012"));
            answer("rg000", road.jet);
        }
        QCOMPARE(m_w->wizard().state().ProbCodi, code);
        // An empty tab string marks a road whose Complementary Data page is never shown, so there
        // are no formulae to check.
        if (tabs.isEmpty()) {
            QVERIFY(!pages()->isTabVisible(3));
            return;
        }
        QCOMPARE(tabsShown(), tabs);
        QCOMPARE(current(), 3);
        QCOMPARE(shownFormulae(), formulae);
        // The panel height follows the number of formulae: 56 for one, 80 for two, and 128 for
        // anything more. The rows hold one, two or four formulae.
        QCOMPARE(get("pnlFormActi")->height(), formulae.size() == 1   ? 56
                                               : formulae.size() == 2 ? 80
                                                                      : 128);
    }

    // Answering item 1 of rg02 brings the "Inactive branch" message. The question stays open and
    // the pages stay disabled until item 0 is chosen, which gives code 31.
    void inactiveBranchKeepsTheQuestionOpen() {
        open();
        click("btnN0");
        answer("rg0", 2);
        click("btnN1");
        answer("rg02", 1);
        QCOMPARE(messages(), QStringList{"Inactive branch"});
        QVERIFY(get("rg02")->isVisible());
        QVERIFY(!pages()->isEnabled());
        QCOMPARE(tabsShown(), QString("01"));
        QCOMPARE(current(), 1);
        answer("rg02", 0);
        QCOMPARE(tabsShown(), QString("012"));
        QCOMPARE(m_w->wizard().state().ProbCodi, 31);
    }

    void continueWithoutAnswerDoesNothing() {
        open();
        click("btnN0");
        // With no item checked, the continue button leaves the question open and shows no further
        // tab.
        click("btnContAfue01");
        QVERIFY(get("rg0")->isVisible());
        QCOMPARE(tabsShown(), QString("0"));
        QVERIFY(!pages()->isEnabled());
    }

    // A row with complementary false answers only the first two questions and stays on the
    // Structure Data page. A row with true drives the whole road.
    void rowsFollowTheCode_data() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<bool>("complementary");  // on to the Complementary Data page
        // For example, "lblEstrLongEstr:40" means the control must be visible with its top at y =
        // 40 within its parent.
        QTest::addColumn<QStringList>("rows");    // "control:top"
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("21 structure")
            << Road{1, 0, -1, {}, {}} << false
            << QStringList{"lblEstrLongEstr:40", "edtEstrLongEstr:36", "lblEstrAnchEstrUnid:64",
                           "edtEstrLongPlat:84", "lblCateN2Estr:40"}
            << QStringList{"edtEstrAltuSaltFond", "edtEstrAnchPila"};
        QTest::newRow("12 structure")
            << Road{0, 1, -1, {}, {}} << false
            << QStringList{"edtEstrAltuAper:36", "lblEstrLongPlat:64", "edtEstrLongPlat:60"}
            << QStringList{"edtEstrAltuSaltFond", "edtEstrLongEstr"};
        QTest::newRow("22 complementary")
            << RoadTo(22) << true
            << QStringList{"edtSediDiam84N3:36",   "bbtnSediAnguRepo:60", "lblEstrFactFormKs:96",
                           "bbtnEstrFactGrup:116", "edtEstrAnguAtaq:140", "lblCateN3Sedi:40",
                           "lblCateN3Estr:96"}
            << QStringList{"edtSediDiam90N3", "edtCaucPoro", "bbtnEstrFactCurv", "lblCateN3Fluj"};
        QTest::newRow("1122 complementary")
            << RoadTo(1122) << true
            << QStringList{"edtSediDiam90N3:36", "bbtnSediAnguRepo:60", "lblFlujDifeCargRest:96",
                           "edtFlujAnguChorSupeLibr:116", "lblCateN3Fluj:96"}
            << QStringList{"edtSediDiam84N3", "bbtnEstrFactFormKs", "lblCateN3Estr"};
    }
    void rowsFollowTheCode() {
        QFETCH(Road, road);
        QFETCH(bool, complementary);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, hidden);
        open();
        if (complementary) {
            follow(road);
        } else {
            click("btnN0");
            answer("rg0", road.phenomenon);
            click("btnN1");
            static const char* const groups[] = {"rg00", "rg01", "rg02"};
            answer(groups[road.phenomenon], road.obstacle);
        }
        // split(':') splits each entry into the control name and the expected top. QVERIFY2 prints
        // the name when the control is hidden.
        for (const QString& r : rows) {
            const QStringList parts = r.split(':');
            QWidget* w = get(parts[0]);
            QVERIFY2(w->isVisible(), qPrintable(parts[0]));
            QCOMPARE(w->y(), parts[1].toInt());
        }
        for (const QString& h : hidden) QVERIFY2(!get(h)->isVisible(), qPrintable(h));
    }

    // The exit check of each kind of box, left with Tab.
    void exitCheck_data() {
        // In the "empty density" row, kInvalid is the expected refusal.
        QTest::addColumn<int>("road");  // 0 Global Data, 1 Local Data, else a final code
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");  // empty when accepted
        // The rows show how numbers are read. A leading blank and an exponent are accepted. A
        // trailing blank and 1.7e308 are refused. A decimal comma gets its own message.
        QTest::newRow("empty density") << 0 << "edtAguaDens"
                                       << "" << kInvalid;
        QTest::newRow("decimal comma")
            << 0 << "edtAguaDens"
            << "1,5"
            << "1,5 is not a number here: type a decimal point, as in 1.5.";
        QTest::newRow("trailing blank") << 0 << "edtAguaDens"
                                        << "1.5 " << kInvalid;
        QTest::newRow("leading blank") << 0 << "edtAguaDens"
                                       << " 1.5"
                                       << "";
        QTest::newRow("exponent") << 0 << "edtAguaDens"
                                  << "1.5e1"
                                  << "";
        QTest::newRow("1.7e308 open upper end") << 0 << "edtAguaDens"
                                                << "1.7e308" << kInvalid;
        QTest::newRow("zero density") << 0 << "edtAguaDens"
                                      << "0" << kInvalid;
        QTest::newRow("0 degC") << 0 << "edtAguaTemp"
                                << "0"
                                << "";
        QTest::newRow("100 degC") << 0 << "edtAguaTemp"
                                  << "100"
                                  << "";
        QTest::newRow("-25 degC") << 0 << "edtAguaTemp"
                                  << "-25" << kInvalid;
        QTest::newRow("-273 degC") << 0 << "edtAguaTemp"
                                   << "-273" << kInvalid;
        // Here the limit is inclusive: 0.062 is accepted, while 0.061 and an empty text both get
        // the non-cohesive message instead of kInvalid.
        QTest::newRow("d50 0.062") << 0 << "edtSediDiamMedi"
                                   << "0.062"
                                   << "";
        QTest::newRow("d50 0.061") << 0 << "edtSediDiamMedi"
                                   << "0.061" << kNonCohesive;
        QTest::newRow("d50 empty") << 0 << "edtSediDiamMedi"
                                   << "" << kNonCohesive;
        QTest::newRow("depth 1.7e308") << 1 << "edtFlujTiraRest"
                                       << "1.7e308" << kInvalid;
        QTest::newRow("protection 0") << 111 << "edtEstrLongPlat"
                                      << "0"
                                      << "";
        QTest::newRow("opening 1") << 121 << "edtEstrAltuAper"
                                   << "1"
                                   << "";
        QTest::newRow("opening 1.2") << 121 << "edtEstrAltuAper"
                                     << "1.2"
                                     << "";
        // For some boxes an empty text is accepted, for example porosity, Kb and d90. For others,
        // such as the protection Manning box, an empty text is refused.
        QTest::newRow("porosity 1") << 111 << "edtCaucPoro"
                                    << "1"
                                    << "";
        QTest::newRow("porosity empty") << 111 << "edtCaucPoro"
                                        << ""
                                        << "";
        QTest::newRow("protection Manning empty") << 111 << "edtEstrCoefMannPlat"
                                                  << "" << kInvalid;
        QTest::newRow("repose 90") << 122 << "edtSediAnguRepo"
                                   << "90" << kInvalid;
        QTest::newRow("repose 90.5") << 122 << "edtSediAnguRepo"
                                     << "90.5" << kInvalid;
        QTest::newRow("repose -1") << 122 << "edtSediAnguRepo"
                                   << "-1" << kInvalid;
        QTest::newRow("repose 0") << 122 << "edtSediAnguRepo"
                                  << "0" << kInvalid;
        QTest::newRow("jet angle 0") << 1122 << "edtFlujAnguChorSupeLibr"
                                     << "0"
                                     << "";
        QTest::newRow("factor 5") << 212 << "edtEstrFactCurv"
                                  << "5"
                                  << "";
        QTest::newRow("factor 5.1") << 212 << "edtEstrFactCurv"
                                    << "5.1" << kInvalid;
        QTest::newRow("factor 0") << 212 << "edtEstrFactFormKl"
                                  << "0" << kInvalid;
        QTest::newRow("factor empty") << 212 << "edtEstrFactFormKb"
                                      << ""
                                      << "";
        QTest::newRow("attack 0") << 22 << "edtEstrAnguAtaq"
                                  << "0"
                                  << "";
        QTest::newRow("attack 90") << 22 << "edtEstrAnguAtaq"
                                   << "90" << kInvalid;
        // A fractional number of openings has its own message, which repeats the text that was
        // typed.
        QTest::newRow("openings 2.5") << 31 << "edtEstrCantAper"
                                      << "2.5"
                                      << "Number of openings 2.5 is not a whole number.";
        QTest::newRow("d90 not a number") << 31 << "edtSediDiam90N3"
                                          << "abc" << kInvalid;
        QTest::newRow("d90 empty") << 31 << "edtSediDiam90N3"
                                   << ""
                                   << "";
    }
    void exitCheck() {
        QFETCH(int, road);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        open();
        // Road 1 answers only the first question, which brings the Local Data page to the front.
        // Any other road above 1 is followed to its final code.
        if (road == 1) {
            click("btnN0");
            answer("rg0", 0);
        } else if (road > 1) {
            follow(RoadTo(road));
            // follow leaves the Complementary Data page in front. For roads 111 and 121, the rows'
            // structure boxes sit on Structure Data, while edtEstrCoefMannPlat is typed without
            // changing the page.
            if (road == 111 || road == 121) {
                // The structure boxes: back to the Structure Data page.
                if (box.startsWith("edtEstr") && box != "edtEstrCoefMannPlat") clickTab(2);
            }
        }
        // Roads such as 122 and 212 leave their own too-short message behind. Clearing the list
        // here keeps only what the exit check produces.
        messages().clear();
        // Whether the text is accepted or refused, Tab must never change the page. The index is
        // kept so this can be checked at the end.
        const int page = current();
        type(box, text);
        pressTab();
        if (message.isEmpty()) {
            QCOMPARE(messages(), QStringList{});
            QCOMPARE(edit(box)->text(), text);
            // Once the text is accepted, Tab moves the focus on and leaves the text exactly as
            // typed, for example " 1.5" with its leading blank.
            QVERIFY(QApplication::focusWidget() != edit(box));
        } else {
            QCOMPARE(messages(), QStringList{message});
            // The refused text stays, selected, to be corrected.
            QCOMPARE(edit(box)->text(), text);
            QCOMPARE(edit(box)->selectedText(), text);
            QCOMPARE(QApplication::focusWidget(), edit(box));
            // Until it holds an accepted value the box cannot be left (an empty text is one for
            // the optional boxes).
            const QStringList optional = {"edtSediAnguRepo", "edtSediDiam90N3", "edtEstrFactCurv",
                                          "edtEstrFactFormKl"};
            // For a box not in the list, a second Tab on the refused text repeats the refusal,
            // which gives two messages, and the focus stays in the box.
            if (!optional.contains(box)) {
                pressTab();
                QCOMPARE(messages().size(), 2);
                QCOMPARE(QApplication::focusWidget(), edit(box));
            }
        }
        QCOMPARE(current(), page);
    }

    void refusedThenAccepted() {
        open();
        // After the refusal the whole text is selected, so the keys typed next replace it rather
        // than add to it.
        type("edtAguaDens", "abc");
        pressTab();
        QCOMPARE(messages(), QStringList{kInvalid});
        QCOMPARE(QApplication::focusWidget(), edit("edtAguaDens"));
        QTest::keyClicks(QApplication::focusWidget(), "1025");
        pressTab();
        // The message list still holds only the first refusal, so "1025" passed. The focus then
        // went on to edtAguaTemp, the next box in the tab order.
        QCOMPARE(messages(), QStringList{kInvalid});
        QCOMPARE(edit("edtAguaDens")->text(), QString("1025"));
        QCOMPARE(QApplication::focusWidget(), edit("edtAguaTemp"));
    }

    // A refused text is corrected where it stands: the keys that move the cursor drop the
    // selection, and one removed character makes it acceptable. Typed by keys, one at a time.
    void refusedTextIsCorrectedInPlace_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // A count of -1 stands for Home followed by Delete instead of Backspaces.
        QTest::addColumn<int>("backspaces");  // from the end, after End
        QTest::addColumn<QString>("corrected");
        QTest::newRow("stray letter") << "1025x" << kInvalid << 1 << "1025";
        // Two Backspaces from the end remove ",5", which leaves "1".
        QTest::newRow("decimal comma")
            << "1,5"
            << "1,5 is not a number here: type a decimal point, as in 1.5." << 2 << "1";
        // Home and Delete remove the leading '-' from "-1000", which leaves "1000".
        QTest::newRow("minus sign") << "-1000" << kInvalid << -1 << "1000";  // Home, Delete
    }
    void refusedTextIsCorrectedInPlace() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, backspaces);
        QFETCH(QString, corrected);
        open();
        QLineEdit* density = edit("edtAguaDens");
        QCOMPARE(QApplication::focusWidget(), density);
        // Ctrl+A selects whatever the box already holds, so the typed characters replace it.
        QTest::keyClick(density, Qt::Key_A, Qt::ControlModifier);
        // Each key goes to whichever widget holds the focus at that moment, exactly as the user's
        // keys would.
        for (const QChar c : typed) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), density);
        QCOMPARE(density->text(), typed);
        QCOMPARE(density->selectedText(), typed);
        if (backspaces >= 0) {
            // Without End the whole text would still be selected, and a single Backspace would
            // erase all of it.
            QTest::keyClick(density, Qt::Key_End);
            for (int k = 0; k < backspaces; ++k) QTest::keyClick(density, Qt::Key_Backspace);
        } else {
            QTest::keyClick(density, Qt::Key_Home);
            QTest::keyClick(density, Qt::Key_Delete);
        }
        QCOMPARE(density->text(), corrected);
        QTest::keyClick(density, Qt::Key_Tab);
        // The count stays at one, so the corrected text caused no new refusal.
        QCOMPARE(messages().size(), 1);
        QCOMPARE(QApplication::focusWidget(), edit("edtAguaTemp"));
        QCOMPARE(density->text(), corrected);
    }

    // A refused box keeps the focus against a click elsewhere, delivered straight to the widget
    // or through the window as the platform does.
    void refusalStopsTheClick_data() {
        // The flag is passed on to the click helpers and selects how the click is delivered. Both
        // ways must give the same results.
        QTest::addColumn<bool>("platform");
        QTest::newRow("click sent to the widget") << false;
        QTest::newRow("click through the window") << true;
    }
    void refusalStopsTheClick() {
        QFETCH(bool, platform);
        open();
        click("btnN0");
        answer("rg0", 0);
        // Answering rg0 brings Local Data to the front, so the test first goes back to Global
        // Data, where edtFlujCaud sits.
        clickTab(0, platform);
        QCOMPARE(current(), 0);

        // A click on another tab does not switch the page.
        type("edtFlujCaud", "abc");
        clickTab(1, platform);
        QCOMPARE(messages(), QStringList{kInvalid});
        QCOMPARE(current(), 0);
        QCOMPARE(QApplication::focusWidget(), edit("edtFlujCaud"));
        QCOMPARE(edit("edtFlujCaud")->selectedText(), QString("abc"));

        // A click on a button does not press it. The selected text is replaced by typing.
        QTest::keyClicks(edit("edtFlujCaud"), "1,5");
        QCOMPARE(edit("edtFlujCaud")->text(), QString("1,5"));
        clickWidget(get("btnN0"), get("btnN0")->rect().center(), platform);
        QCOMPARE(messages().size(), 2);
        // btnN0 was not pressed: rg0 stays hidden, and the pages stay enabled.
        QVERIFY(!get("rg0")->isVisible());
        QVERIFY(pages()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), edit("edtFlujCaud"));

        // A click on another box does not enter it.
        clickWidget(edit("edtAguaTemp"), QPoint(5, 5), platform);
        QCOMPARE(messages().size(), 3);
        QCOMPARE(QApplication::focusWidget(), edit("edtFlujCaud"));
        QCOMPARE(edit("edtFlujCaud")->selectedText(), QString("1,5"));

        // A click on the roughness option does not choose it.
        click("rbAltuRugoCauc", platform);
        QCOMPARE(messages().size(), 4);
        QVERIFY(get<QRadioButton>("rbCaucCoefMannCauc")->isChecked());
        QVERIFY(!edit("edtAltuRugoCauc")->isEnabled());

        // Accepted, the click goes through.
        QTest::keyClicks(edit("edtFlujCaud"), "2500");
        clickTab(1, platform);
        QCOMPARE(messages().size(), 4);
        QCOMPARE(current(), 1);
    }

    // Ctrl+Tab moves between the visible pages, after the box's exit check.
    void ctrlTabChangesPageAfterTheCheck() {
        open();
        // A new window puts the focus in the density box.
        QCOMPARE(QApplication::focusWidget(), edit("edtAguaDens"));
        click("btnN0");
        answer("rg0", 0);
        clickTab(0);
        type("edtAguaDens", "abc");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(messages(), QStringList{kInvalid});
        QCOMPARE(current(), 0);
        QCOMPARE(QApplication::focusWidget(), edit("edtAguaDens"));
        QTest::keyClicks(edit("edtAguaDens"), "1000");
        // "1000" has replaced the selected "abc", and the check passes, so Ctrl+Tab now moves to
        // page 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(current(), 1);
        // The next tab is hidden: the page stays.
        type("edtFlujTiraRest", "1.2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(current(), 1);
        QCOMPARE(tabsShown(), QString("01"));
        // The single kInvalid left in the list is the earlier one, so 1.2 was accepted. Ctrl+Tab
        // stayed on the page only because tab 2 is hidden.
        QCOMPARE(messages(), QStringList{kInvalid});
    }

    void acceptedExitActsBeforeTheClick() {
        open();
        follow(RoadTo(22));
        clickTab(1);
        type("edtFlujTiraRest", "1.5");
        // The changed depth hides every later page: the click on Complementary Data finds no tab.
        clickTab(3, true);
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(tabsShown(), QString("01"));
        QCOMPARE(current(), 1);
    }

    void tabsFollowChanges_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<int>("page");
        // Each change is written "name=value". "phenomenon" and "obstacle" re-answer a question,
        // and any other name is a box to type into. page is the page expected in front afterwards.
        QTest::newRow("other phenomenon") << "phenomenon=0"
                                          << "01" << 1;
        QTest::newRow("same phenomenon") << "phenomenon=1"
                                         << "0123" << 1;
        QTest::newRow("other obstacle") << "obstacle=0"
                                        << "012" << 2;
        QTest::newRow("changed depth") << "edtFlujTiraRest=1.5"
                                       << "01" << 1;
        // The row expects "1.20" to count as the same depth, so what is compared is the value, not
        // the text.
        QTest::newRow("same depth") << "edtFlujTiraRest=1.20"
                                    << "0123" << 1;
        // No calculation has run yet, so changing the discharge or the pier width leaves every tab
        // shown.
        QTest::newRow("changed discharge") << "edtFlujCaud=2000"
                                           << "0123" << 0;
        QTest::newRow("changed pier width") << "edtEstrAnchPila=4"
                                            << "0123" << 2;
    }
    void tabsFollowChanges() {
        QFETCH(QString, change);
        QFETCH(QString, tabs);
        QFETCH(int, page);
        open();
        follow(RoadTo(22));
        QCOMPARE(tabsShown(), QString("0123"));
        // section('=', 0, 0) takes the part before the first '=' and section('=', 1) takes the
        // rest. For example, "edtFlujTiraRest=1.20" gives "edtFlujTiraRest" and "1.20".
        const QString what = change.section('=', 0, 0);
        const QString value = change.section('=', 1);
        if (what == "phenomenon") {
            clickTab(0);
            click("btnN0");
            // The question opens again with the answer it was given.
            QCOMPARE(get("rg0")->findChild<QButtonGroup*>()->checkedId(), 1);
            answer("rg0", value.toInt());
        } else if (what == "obstacle") {
            clickTab(1);
            click("btnN1");
            // Road 22 answered 1 to the first question, so its second question is rg01.
            answer("rg01", value.toInt());
        } else {
            // Each box is reached on its own page: the depth on 1, the structure boxes on 2, and
            // the discharge on 0.
            clickTab(what == "edtFlujTiraRest" ? 1 : what.startsWith("edtEstr") ? 2 : 0);
            type(what, value);
            pressTab();
        }
        QCOMPARE(tabsShown(), tabs);
        QCOMPARE(current(), page);
    }

    // After a calculation: Results and Graphic go with a changed ordinary input, stay with an
    // unchanged one.
    void resultsFollowInputs_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tabs");
        QTest::newRow("changed discharge") << "edtFlujCaud"
                                           << "2000"
                                           << "0123";
        // "3000.0" counts as unchanged, so the results stay. Typing an angle of repose where the
        // box was empty counts as a change.
        QTest::newRow("unchanged discharge") << "edtFlujCaud"
                                             << "3000.0"
                                             << "012345";
        QTest::newRow("changed head difference") << "edtFlujDifeCargRest"
                                                 << "3"
                                                 << "0123";
        QTest::newRow("angle of repose typed in the empty box") << "edtSediAnguRepo"
                                                                << "30"
                                                                << "0123";
        QTest::newRow("roughness option") << "rbAltuRugoCauc"
                                          << ""
                                          << "0123";
    }
    void resultsFollowInputs() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, tabs);
        open();
        follow(RoadTo(1122));
        // The kTooShort compared below is the one road 1122 left behind at btnN2. The calculation
        // itself adds no message and brings the Results page, index 4, to the front.
        click("btnN3");
        QCOMPARE(messages(), QStringList{kTooShort});
        QCOMPARE(tabsShown(), QString("012345"));
        QCOMPARE(current(), 4);
        // The discharge box and the roughness option are on Global Data. The other rows' boxes are
        // on Complementary Data.
        const bool global = box == "edtFlujCaud" || box.startsWith("rb");
        clickTab(global ? 0 : 3);
        if (box.startsWith("rb")) {
            click(box);
            // Choosing the roughness option swaps which box is enabled, and it drops the results
            // just as a changed input does.
            QVERIFY(edit("edtAltuRugoCauc")->isEnabled());
            QVERIFY(!edit("edtCaucCoefMannCauc")->isEnabled());
        } else {
            type(box, text);
            pressTab();
        }
        QCOMPARE(tabsShown(), tabs);
        QCOMPARE(current(), global ? 0 : 3);
    }

    // Losing the focus to another window is not leaving the box: nothing is checked, and the
    // value the box held on entry is still the one a change is measured against.
    void focusInAnotherWindowIsNoExit() {
        open();
        follow(RoadTo(1122));
        click("btnN3");
        QCOMPARE(tabsShown(), QString("012345"));
        clickTab(0);
        QWidget other;
        // Activates another top-level window and then this one again, and checks that the focus
        // comes back to the same box.
        const auto visitOther = [&] {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            m_w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_w.data()));
            QCOMPARE(QApplication::focusWidget(), edit("edtFlujCaud"));
        };
        type("edtFlujCaud", "abc");
        visitOther();
        // Only the road's message is present: "abc" was not checked when the window lost the
        // focus.
        QCOMPARE(messages(), QStringList{kTooShort});
        type("edtFlujCaud", "2000");
        visitOther();
        pressTab();
        QCOMPARE(messages(), QStringList{kTooShort});
        // "2000" still counts as changed against the 3000 held on entry, even though the box lost
        // the focus in between, so Results and Graphic go.
        QCOMPARE(tabsShown(), QString("0123"));
    }

    // In the frame, another document window taking the focus is no exit either; the exit comes
    // when the focus returns to another widget of this window. "Close" closes the document.
    void documentWindowsOfAFrame() {
        QMdiArea area;
        // The window has no parent and goes into m_windows so that cleanup closes it. m_w is
        // pointed at it so that the helpers act on this window.
        auto* w = new TfrmProbTipo(&m_frame, nullptr);
        m_windows << w;
        m_w = w;
        QMdiSubWindow* sub = area.addSubWindow(w);
        auto* neighbour = new QLineEdit;
        area.addSubWindow(neighbour);
        area.resize(1200, 800);
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        area.setActiveSubWindow(sub);

        type("edtAguaDens", "abc");
        // Moving to the other document window runs no check, so "abc" brings no message yet.
        QTest::mouseClick(neighbour, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), neighbour);
        QCOMPARE(messages(), QStringList{});
        // The click on another box of this window is the exit. The refusal comes, and the focus
        // goes back to the density box.
        QTest::mouseClick(edit("edtAguaTemp"), Qt::LeftButton);
        QCOMPARE(messages(), QStringList{kInvalid});
        QCOMPARE(QApplication::focusWidget(), edit("edtAguaDens"));

        // "998" replaces the selected "abc" before the window is closed.
        QTest::keyClicks(edit("edtAguaDens"), "998");
        for (QAction* a : m_w->ownMenus()[0]->actions())
            if (a->objectName() == "mmiFileClose") a->trigger();
        // Close deletes the window later. Running the deferred deletions makes it happen now,
        // after which m_w reads null, and only the neighbour's sub-window is left in the area.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_w);
        QCOMPARE(area.subWindowList().size(), 1);
    }

    void panelFollowsTheBoxes_data() {
        QTest::addColumn<int>("code");
        // Each bold string has one digit per formula slot, '1' for bold and '0' for plain. For
        // example, "1011" for code 122 means that all but the second of its four formulae are
        // bold.
        QTest::addColumn<QString>("bold");
        QTest::addColumn<QStringList>("steps");  // "box=text>bold after the text is typed"
        QTest::newRow("122 defaults")
            << 122 << "1011"
            << QStringList{"edtSediAnguRepo=30>1111", "edtSediDiam90N3=>0110",
                           "edtSediDiam90N3=136>1111", "edtFlujDifeCargRest=>0111"};
        QTest::newRow("22 defaults")
            << 22 << "0000"
            << QStringList{"edtEstrFactFormKs=1>0000", "edtEstrFactGrup=1>1110",
                           "edtSediAnguRepo=30>1111", "edtSediDiam84N3=>1101"};
        QTest::newRow("212 factors empty")
            << 212 << "0010" << QStringList{"edtEstrFactFormKl=1>0110", "edtEstrFactFormKb=1>0111",
                                            "edtEstrFactCurv=1>0111",   "edtEstrFactFormKs=1>0111",
                                            "edtEstrFactAngu=1>0111",   "edtEstrFactPoro=1>1111"};
        QTest::newRow("31 defaults")
            << 31 << "1111" << QStringList{"edtSediDiam90N3=>1110", "edtSediDiam90N3=90>1111"};
        QTest::newRow("111 defaults")
            << 111 << "1"
            << QStringList{"edtCaucPoro=>0", "edtCaucPoro=0.3>1", "edtEstrCoefMannPlat=>0"};
        QTest::newRow("1122 defaults")
            << 1122 << "01"
            << QStringList{"edtSediAnguRepo=30>11", "edtSediAnguRepo=>01",
                           "edtFlujAnguChorSupeLibr=>00"};
    }
    void panelFollowsTheBoxes() {
        QFETCH(int, code);
        QFETCH(QString, bold);
        QFETCH(QStringList, steps);
        open();
        follow(RoadTo(code));
        QCOMPARE(boldPattern(), bold);
        for (const QString& step : steps) {
            // For "edtSediDiam90N3=>0110", the box is "edtSediDiam90N3", the text is empty, and
            // the expected pattern is "0110".
            const QString box = step.section('=', 0, 0);
            const QString text = step.section('=', 1).section('>', 0, 0);
            const QString expected = step.section('>', 1);
            type(box, text);
            // Every text change updates the panel, before the box is left.
            QVERIFY2(boldPattern() == expected, qPrintable(step + " gives " + boldPattern()));
        }
    }

    void refusedFactorTurnsItsFormulaPlain() {
        open();
        follow(RoadTo(212));
        // Typing 9 makes the second formula bold at once, before any exit check.
        type("edtEstrFactFormKl", "9");
        QCOMPARE(boldPattern(), QString("0110"));
        pressTab();
        // The kTooShort comes from road 212. The kInvalid is the refusal of 9, after which the
        // second formula goes back to plain, as before the typing.
        QCOMPARE(messages(), (QStringList{kTooShort, kInvalid}));
        QCOMPARE(boldPattern(), QString("0010"));
    }

    void singleFormulaPanel() {
        open();
        follow(RoadTo(111));
        // Code 111 has one formula. Its panel is the shortest, slot 1 alone has its buttons, and
        // slots 2 to 4 read "inactive".
        QCOMPARE(get("pnlFormActi")->height(), 56);
        QVERIFY(get("btn1")->isVisible() && get("bbtnRango1")->isVisible());
        for (int k = 2; k <= 4; ++k) {
            QVERIFY(!get(QString("btn%1").arg(k))->isVisible());
            QVERIFY(!get(QString("bbtnRango%1").arg(k))->isVisible());
            QCOMPARE(get<QLabel>(QString("lbl%1").arg(k))->text(), QString("inactive"));
        }
        QCOMPARE(get<QLabel>("lbl0")->text(), QString("Active formulae"));
    }

    void slotButtonHighlightsItsInputs() {
        open();
        follow(RoadTo(122));
        // The timer is single-shot at 1000 ms and only runs after a slot button is pressed.
        auto* timer = m_w->findChild<QTimer*>("Timer");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isSingleShot());
        QVERIFY(!timer->isActive());
        const QString before = boldPattern();

        // Button 1 turns red the captions of its formula's inputs and leaves the others as they
        // are.
        click("btn1");
        QVERIFY(red("lblSediDiam90N3"));
        QVERIFY(red("lblFlujDifeCargRest"));
        QVERIFY(!red("lblSediAnguRepo"));
        QVERIFY(timer->isActive());
        // A click on the name inside the button is a click on the button; it adds to the
        // running highlight.
        QTest::mouseClick(get("lbl2"), Qt::LeftButton);
        QVERIFY(red("lblSediAnguRepo"));
        // Highlighting leaves the bold pattern unchanged.
        QCOMPARE(boldPattern(), before);

        // QTRY waits up to 2000 ms for the single shot to fire, after which every caption turned
        // red must be back to normal.
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 2000);
        for (const char* l : {"lblSediDiam90N3", "lblFlujDifeCargRest", "lblSediAnguRepo"})
            QVERIFY2(!red(l), l);

        // A slot with no inputs to show still starts the timer.
        click("btn3");
        QVERIFY(timer->isActive());
    }

    void resultsPageButtonsReachTheFrame() {
        open();
        // The results view sits inside the Results page and forwards the picture request to the
        // frame with a null owner.
        auto* results = m_w->findChild<taldor::output::ResultsPageView*>();
        QVERIFY(results);
        QVERIFY(get("tbshProblema")->isAncestorOf(results));
        Q_EMIT results->pictureClicked("TfrmPictPCZ");
        QCOMPARE(m_frame.calls, QStringList{"openPicture TfrmPictPCZ"});
        QCOMPARE(m_frame.owners, QList<QWidget*>{nullptr});  // a picture of its own
    }

    void rangeButtonWithoutSheet() {
        open();
        follow(RoadTo(22));
        // With no range sheet for this slot, the button shows only this message.
        click("bbtnRango1");
        QCOMPARE(messages(), QStringList{"Ranges of calibration/validation not available"});
    }

    // A fault ends the calculation with its message; the Results and Graphic tabs, which would
    // show numbers that no calculation finished, stay hidden.
    void floatingPointFaultHidesResults() {
        open();
        follow(RoadTo(1121));
        // The angle of repose is empty by default (see resultsFollowInputs), so a value is typed
        // before the first calculation.
        type("edtSediAnguRepo", "30");
        click("btnN3");
        // Only the first five tabs are compared, so the Graphic tab may or may not show.
        QCOMPARE(tabsShown().left(5), QString("01234"));
        // A discharge of 1e308: the mobility factor u*^2 / (delta g d50) overflows.
        clickTab(0);
        // 1e308 is not refused on exit, since the switch to tab 3 below goes through and the list
        // is cleared before the calculation.
        type("edtFlujCaud", "1e308");
        clickTab(3);
        messages().clear();
        click("btnN3");
        // The message keeps its text; a second line names the formula and the inputs behind it.
        QCOMPARE(messages().size(), 1);
        // The message starts with the fault's own text, followed on a new line by the formula that
        // overflowed.
        QVERIFY2(messages()[0].startsWith(QString::fromUtf8(
                     "Floating point overflow\nThe mobility factor (Shields) θ = u*² / (Δ g d50) "
                     "exceeds the largest number the calculation can hold")),
                 qPrintable(messages()[0]));
        QVERIFY(messages()[0].contains("Discharge 1e308 m^3/s"));
        QCOMPARE(tabsShown(), QString("0123"));
        QCOMPARE(current(), 3);
    }

    void eachWindowHasItsOwnProblem() {
        open();
        TfrmProbTipo* first = m_w;
        click("btnN0");
        answer("rg0", 1);
        // A second open() leaves the first window in place and points m_w at the new one. The
        // first is kept in first so the helpers can be pointed back at it.
        open();
        click("btnN0");
        answer("rg0", 0);
        QCOMPARE(get<QLabel>("lblFlujTiraRest")->text(), QString("Downstream water depth"));
        m_w = first;
        first->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(first));
        // The first window still holds its own first answer, 1: btnN1 opens rg01, and its depth
        // caption is the upstream one.
        click("btnN1");
        QVERIFY(get("rg01")->isVisible());
        QCOMPARE(get<QLabel>("lblFlujTiraRest")->text(), QString("Upstream water depth"));
    }

    void menusForwardToTheFrame() {
        open();
        const QList<QMenu*> menus = m_w->ownMenus();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->title(), QString("&File"));
        QCOMPARE(menus[1]->title(), QString("&Window"));
        QCOMPARE(menus[2]->title(), QString("&Help"));
        // Each menu's status tip is set on its menu action.
        QCOMPARE(menus[0]->menuAction()->statusTip(), QString("File related commands"));
        QCOMPARE(menus[1]->menuAction()->statusTip(), QString("Window related commands"));
        QCOMPARE(menus[2]->menuAction()->statusTip(), QString("Help topics"));
        QVERIFY(menus[1]->actions().isEmpty());
        QStringList file;
        for (QAction* a : menus[0]->actions())
            file << (a->isSeparator() ? QString("-") : a->text());
        // The File menu lists New, Open, Save, Save As, Export, Import, Close, a separator and
        // Exit, so index 6 is Close and index 8 is Exit.
        QCOMPARE(file, (QStringList{"&New", "&Open", "&Save", QString::fromUtf8("Save &As\u2026"),
                                    QString::fromUtf8("&Export\u2026"),
                                    QString::fromUtf8("&Import\u2026"), "&Close", "-", "&Exit"}));
        QCOMPARE(menus[0]->actions()[2]->shortcut(), QKeySequence(QKeySequence::Save));
        QStringList help;
        for (QAction* a : menus[2]->actions()) help << a->text();
        QCOMPARE(help, (QStringList{"About...", "&Description"}));

        // These five actions only forward to the frame, which records them in the order triggered.
        // Exit does not close this window, so m_w is still set.
        menus[0]->actions()[0]->trigger();
        menus[0]->actions()[1]->trigger();
        menus[0]->actions()[8]->trigger();
        menus[2]->actions()[0]->trigger();
        menus[2]->actions()[1]->trigger();
        QCOMPARE(m_frame.calls,
                 (QStringList{"fileNew", "fileOpen", "fileExit", "helpAbout", "helpDescription"}));
        QVERIFY(m_w);
        // Close deletes the window once the deferred deletions are run.
        menus[0]->actions()[6]->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_w);
    }

    // A refusal names the box as its caption reads, its unit and the values it accepts, under
    // the message. One box of every kind of range in the catalogue (its bounds and whether an
    // empty text passes), the first of its kind, reached on a road that shows it.
    void refusalSaysWhatTheBoxAccepts_data() {
        QTest::addColumn<int>("road");  // 0: Global Data, 1: Local Data, else a final code
        QTest::addColumn<int>("tab");   // the page that holds the box
        QTest::addColumn<int>("box");
        // A kind is the tuple of min, max, excl1, excl2 and empty rule. std::find compares tuples
        // member by member, with exact double equality, so the first box of each kind gives the
        // row.
        std::vector<std::tuple<double, double, double, double, taldor::EmptyRule>> kinds;
        for (const taldor::BoxInfo& info : taldor::BoxCatalogue()) {
            const auto kind = std::make_tuple(info.bounds.min, info.bounds.max, info.bounds.excl1,
                                              info.bounds.excl2, info.empty);
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
            kinds.push_back(kind);
            const int road = RoadShowing(info.box);
            // A box that no road shows fails here, with its stem as the message.
            QVERIFY2(road >= 0, info.stem);
            QTest::newRow(info.stem)
                << road << static_cast<int>(info.page) << static_cast<int>(info.box);
        }
        // The catalogue must hold at least seven kinds.
        QVERIFY(kinds.size() >= 7u);
    }
    void refusalSaysWhatTheBoxAccepts() {
        QFETCH(int, road);
        QFETCH(int, tab);
        QFETCH(int, box);
        // The box column holds the enum as an int, because the column is declared as int, and this
        // casts it back.
        const auto b = static_cast<taldor::Box>(box);
        const taldor::BoxInfo& info = taldor::Info(b);
        const QString stem = info.stem;
        open();
        if (road == 1) {
            click("btnN0");
            answer("rg0", 0);
        } else if (road > 1) {
            follow(RoadTo(road));
            // follow leaves Complementary Data in front, so the box's own page is chosen
            // explicitly.
            clickTab(tab);
        }
        QCOMPARE(current(), tab);
        messages().clear();
        m_modal->informativeTexts.clear();
        // Below every range of the catalogue.
        type("edt" + stem, "-1000");
        pressTab();
        const QString caption = get<QLabel>("lbl" + stem)->text();
        const QString unit = get<QLabel>("lbl" + stem + "Unid")->text();
        // Boxes with the sediment-diameter refusal get the non-cohesive message, and every other
        // box gets kInvalid.
        QCOMPARE(messages(),
                 QStringList{info.refusal == taldor::RefusalText::SedimentDiameter ? kNonCohesive
                                                                                   : kInvalid});
        // The text under the message is caption, space, unit, colon and the accepted values. For
        // example: "Opening height [m]: any positive number".
        QCOMPARE(m_modal->informativeTexts,
                 QStringList{caption + " " + unit + ": " +
                             QString::fromStdString(taldor::AcceptedValuesText(b))});
        // The text stays, selected, and so does the focus.
        QCOMPARE(edit("edt" + stem)->selectedText(), QString("-1000"));
        QCOMPARE(QApplication::focusWidget(), edit("edt" + stem));
    }

    void refusedOpeningHeightNamesItsRange() {
        open();
        follow(RoadTo(122));
        clickTab(2);
        messages().clear();
        m_modal->informativeTexts.clear();
        type("edtEstrAltuAper", "0");
        pressTab();
        QCOMPARE(messages(), QStringList{kInvalid});
        // The caption "Opening height" and the unit "[m]" are followed by the accepted range.
        QCOMPARE(m_modal->informativeTexts, QStringList{"Opening height [m]: any positive number"});
        // The depth box is named as its caption reads for a horizontal contraction.
        QTest::keyClicks(QApplication::focusWidget(), "0.5");
        pressTab();
        clickTab(1);
        type("edtFlujTiraRest", "0");
        pressTab();
        // Road 122 answered 0 to the first question, so the refusal names the downstream depth.
        QCOMPARE(m_modal->informativeTexts.last(),
                 QString("Downstream water depth [m]: any positive number"));
        // A second window, which answers 1, shows the upstream caption in both the refusal and the
        // box's tooltip.
        open();
        click("btnN0");
        answer("rg0", 1);
        type("edtFlujTiraRest", "abc");
        pressTab();
        QCOMPARE(m_modal->informativeTexts.last(),
                 QString("Upstream water depth [m]: any positive number"));
        QVERIFY(PlainText(edit("edtFlujTiraRest")->toolTip()).startsWith("Upstream water depth"));
    }

    // Every box, its caption (or roughness option) and its unit carry one tooltip: the caption
    // and symbol, the formulae that use the box, the quantity, the unit and what it accepts. The
    // captions themselves stay as they are.
    void everyBoxHasItsTooltip() {
        open();
        for (const taldor::BoxInfo& info : taldor::BoxCatalogue()) {
            const QString stem = info.stem;
            QWidget* caption = nullptr;
            QString captionText;
            // The two option boxes have a radio button "rb"+stem as their caption. Every other box
            // has a label "lbl"+stem.
            if (auto* option = m_w->findChild<QRadioButton*>("rb" + stem)) {
                caption = option;
                captionText = option->text();
            } else {
                auto* label = get<QLabel>("lbl" + stem);
                caption = label;
                captionText = label->text();
            }
            QCOMPARE(captionText, QString::fromUtf8(info.caption));
            const QString tip = edit("edt" + stem)->toolTip();
            QVERIFY2(!tip.isEmpty(), info.stem);
            // The box, its caption and its unit label all carry the same tooltip text.
            QCOMPARE(caption->toolTip(), tip);
            QCOMPARE(get("lbl" + stem + "Unid")->toolTip(), tip);
            // The tooltip is HTML, so it is turned into plain text before the words are looked
            // for.
            const QString plain = PlainText(tip);
            QVERIFY2(plain.startsWith(captionText), qPrintable(plain));
            QVERIFY2(plain.contains(QString::fromUtf8(taldor::QuantityOf(info.box))),
                     qPrintable(plain));
            QVERIFY2(plain.contains("Unit " + QString::fromUtf8(info.unit) + "; accepts " +
                                    QString::fromStdString(taldor::AcceptedValuesText(info.box))),
                     qPrintable(plain));
            // Each formula named for the box in the catalogue must appear in its tooltip.
            for (const taldor::FormulaUse& use : taldor::FormulaUses(info.box)) {
                for (const std::string& formula : use.formulae)
                    QVERIFY2(plain.contains(QString::fromStdString(formula)), qPrintable(plain));
            }
        }
        // The three shape factors told apart, and the drawings' way of writing a symbol.
        QVERIFY(
            PlainText(edit("edtEstrFactFormKb")->toolTip())
                .startsWith(QString::fromUtf8("Structure form factor Kb \u2014 used by Breusers")));
        QVERIFY(PlainText(edit("edtEstrFactFormKl")->toolTip())
                    .startsWith(QString::fromUtf8("Form correction factor Kl \u2014 used by Liu")));
        QVERIFY(
            PlainText(edit("edtEstrFactFormKs")->toolTip())
                .startsWith(QString::fromUtf8("Cross-section factor Ks \u2014 used by Breusers, "
                                              "CSU, Johnson (Bridge Pier); Ahmad")));
        // The tooltip writes symbols with HTML tags, such as <i>B</i> and a <sub> index, so these
        // checks use the raw tooltip and not PlainText.
        QVERIFY(edit("edtCaucAnchCauc")->toolTip().contains("<i>B</i>"));
        QVERIFY(edit("edtEstrAnchEstr")->toolTip().contains("<i>L</i><sub>t</sub>"));

        // What the pointer resting on a caption shows.
        QLabel* density = get<QLabel>("lblAguaDens");
        // A help event at the label's centre is what a resting pointer produces. QToolTip then
        // shows the label's tooltip.
        QHelpEvent help(QEvent::ToolTip, density->rect().center(),
                        density->mapToGlobal(density->rect().center()));
        // ignoreMessage both silences this warning and makes the test fail if the warning is not
        // emitted.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QApplication::sendEvent(density, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), density->toolTip());
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // A tooltip is visible while a top-level widget of class QTipLabel exists. After hideText,
        // the test waits until none is left.
        const auto tipShown = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* w) {
                return QLatin1String(w->metaObject()->className()) == QLatin1String("QTipLabel");
            });
        };
        QTRY_VERIFY(!tipShown());
    }

    void shortcutsAreNamedInTheButtons() {
        open();
        QCOMPARE(get("btnN3")->toolTip(), QString("Calculation (Ctrl+Return or F9)"));
        for (const char* name : {"btnN2", "btnContAfue01", "btnContAfue12", "btnContAfue23"})
            QCOMPARE(get(name)->toolTip(), QString("Continue (Ctrl+Return)"));
    }

    // Ctrl+Return presses the Continue in view, F9 and Ctrl+Return the Calculation, from
    // wherever the focus is in the window; a refused value stops them as it stops a click.
    void shortcutsPressTheirButtons() {
        // With no question open, Ctrl+Return does nothing: only tab 0 shows.
        open();
        ctrlReturn();
        QCOMPARE(tabsShown(), QString("0"));
        QVERIFY(!get("rg0")->isVisible());
        click("btnN0");
        // Clicking an item only chooses it. Ctrl+Return then stands for the continue button of the
        // open question.
        click("rg0Item1");
        ctrlReturn();
        QCOMPARE(current(), 1);
        click("btnN1");
        click("rg01Item1");
        ctrlReturn();
        QCOMPARE(current(), 2);
        QCOMPARE(tabsShown(), QString("012"));
        // Clicking the box puts the focus inside the Structure Data page, and Ctrl+Return there
        // presses btnN2.
        click("edtEstrAnchPila");
        ctrlReturn();
        QCOMPARE(current(), 3);

        // F9 from a box holding a refused value: the refusal, and no calculation.
        type("edtEstrAnguAtaq", "91");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(messages(), QStringList{kInvalid});
        QCOMPARE(tabsShown(), QString("0123"));
        QCOMPARE(QApplication::focusWidget(), edit("edtEstrAnguAtaq"));
        // "30" replaces the selected "91", and F9 then runs the calculation, which brings Results,
        // index 4, to the front.
        QTest::keyClicks(QApplication::focusWidget(), "30");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(current(), 4);
        QVERIFY(tabsShown().startsWith("01234"));

        // Ctrl+Return (either Return key) on Complementary Data is the Calculation too.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            clickTab(3);
            type("edtEstrAnguAtaq", "20");
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            QCOMPARE(current(), 4);
        }
        // F9 is no Continue.
        clickTab(2);
        // The list still holds only the earlier refusal, so F9 on Structure Data did nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(current(), 2);
        QCOMPARE(messages(), QStringList{kInvalid});
    }

    // Two calculation windows in one workspace: a shortcut acts in the window that has the focus.
    void shortcutActsInTheWindowInUseOnly() {
        QMdiArea area;
        area.resize(1600, 1000);
        QList<TfrmProbTipo*> windows;
        for (int i = 0; i < 2; ++i) {
            auto* w = new TfrmProbTipo(&m_frame, nullptr);
            m_windows << w;
            // addSubWindow wraps each window in a QMdiSubWindow, which becomes its parent. That is
            // why parentWidget() is cast back to one below.
            area.addSubWindow(w)->show();
            windows << w;
        }
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        // The helpers act on m_w, so it is pointed at each window in turn, and that window's
        // sub-window is made active before the road is followed.
        for (TfrmProbTipo* w : windows) {
            m_w = w;
            area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
            follow(RoadTo(31));
            QCOMPARE(current(), 3);
        }
        m_w = windows[0];
        click("edtSediDiam90N3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(current(), 4);
        m_w = windows[1];
        QCOMPARE(current(), 3);
        // The message record is shared by both windows, so an empty list shows that neither window
        // reacted to F9 in the second window.
        QCOMPARE(messages(), QStringList{});
    }

private:
    // Turns HTML into text. The replacements turn paragraph and line separators into '\n', so the
    // tooltip checks can look for ordinary line breaks.
    static QString PlainText(const QString& html) {
        QTextDocument doc;
        doc.setHtml(html);
        return doc.toPlainText()
            .replace(QChar::ParagraphSeparator, '\n')
            .replace(QChar::LineSeparator, '\n');
    }
    void ctrlReturn() {
        // The key goes to the focused widget, so the shortcut is tried from wherever the focus is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    }
    // A road to a page that shows the box: 0 for Global Data, 1 for Local Data, else the first
    // final code whose Structure or Complementary Data rows hold it; -1 for none.
    static int RoadShowing(taldor::Box box) {
        const taldor::Page page = taldor::Info(box).page;
        if (page == taldor::Page::Nivel0) return 0;
        if (page == taldor::Page::Nivel1) return 1;
        // Codes are tried in this order, so the first one whose rows hold the box is returned.
        for (const int code : {111, 1121, 1122, 121, 122, 212, 22, 31}) {
            int structureCode = code;
            while (structureCode >= 100) structureCode /= 10;
            const taldor::PageRows rows = page == taldor::Page::Nivel2
                                              ? taldor::StructureRows(structureCode)
                                              : taldor::ComplementaryRows(code);
            for (const taldor::InputRow& row : rows.inputs)
                if (row.box == box) return code;
        }
        return -1;
    }
};

// QTEST_MAIN creates the application and runs the private slots in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestProbTipo)
#include "tst_untProbTipo.moc"
