// The open-problem dialog: its grid of the library's calculations, its buttons and boxes, "All",
// which inverts the enabled state of the seven problem boxes without touching their ticks, the
// filters, sorting, opening, deleting and renaming.

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/LanguageChoice.h"
#include "app/untAbrir.h"
#include "compute/problems/ModelProblems.h"
#include "library/CaseLibrary.h"
#include "tests/support/QtTestGuards.h"
#include "ui/Modal.h"

namespace {

// A library of the test's own, in a temporary folder.
struct Library {
    // QTemporaryDir deletes its folder when destroyed. Because dir is declared before library, the
    // folder exists before the library opens its file in it, and the library is destroyed before
    // the folder goes.
    QTemporaryDir dir;
    // Member initialisers run in declaration order, so dir.filePath is already valid here.
    taldor::library::CaseLibrary library{dir.filePath(QStringLiteral("test.sqlite"))};
    // Adds one row and returns r.id as insert leaves it. opensTheSelectedCalculation compares that
    // id with the row the dialog hands back. Passing {} for depth gives an empty first depth, not
    // "1.00", because the default applies only when the argument is omitted.
    qint64 add(const QString& name, int code, const QString& json = QString(),
               const QString& depth = QStringLiteral("1.00"),
               const QString& observations = QString()) {
        taldor::library::CaseRecord r;
        r.name = name;
        r.code = code;
        // An empty json argument selects a minimal case, so an empty caseJson can never be stored
        // through add.
        r.caseJson = json.isEmpty() ? QStringLiteral(R"({"phenomenon":1,"obstacle":1})") : json;
        // The default observations are "obs " plus the name; for example, "segundo" gives "obs
        // segundo", which opensTheSelectedCalculation checks after opening.
        r.observations = observations.isEmpty() ? QStringLiteral("obs ") + name : observations;
        // Four depth cells: the given first depth, a fixed "2.00", and two empty ones.
        r.depth = {depth, QStringLiteral("2.00"), QString(), QString()};
        // qFatal ends the whole test run, not just the current function, so a broken fixture
        // cannot be mistaken for a failed check.
        if (!library.insert(r)) qFatal("cannot insert");
        return r.id;
    }
};

// Reads column 0 in the model's row order, so the result reflects the dialog's current filter and
// sort. Callers that test only membership sort the result themselves. The grid must exist.
QStringList Names(const TfrmAbrir& dialog) {
    auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    QStringList names;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        names << grid->model()->index(row, 0).data().toString();
    return names;
}

// The order here is the order States reports. allInvertsTheEnabledStateOnly indexes its expected
// ticks by it (0 is cbPVC, 6 is cbPAC). "All" (cbTodos) is left out.
const char* const kProblemBoxes[] = {"cbPVC", "cbPEs", "cbPPA", "cbPPi",
                                     "cbPEn", "cbPCZ", "cbPAC", "cbPAG"};

struct BoxState {
    bool ticked;
    bool enabled;
};

// Takes one snapshot of the tick and enabled state of every box in kProblemBoxes. A missing box
// name would dereference null.
QList<BoxState> States(const TfrmAbrir& dialog) {
    QList<BoxState> states;
    for (const char* name : kProblemBoxes) {
        auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
        states << BoxState{box->isChecked(), box->isEnabled()};
    }
    return states;
}

// A click where the user clicks a check box: on its square.
void Click(TfrmAbrir& dialog, const char* name) {
    // The indicator rectangle comes from the box's own style, so the click point follows whatever
    // style the test runs under.
    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
    QStyleOptionButton option;
    option.initFrom(box);
    // subElementRect needs an option filled from the widget (its geometry, state and direction);
    // initFrom supplies it.
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, square.center());
}

}  // namespace

// Each test builds its own dialog, and a private library where one is needed, so nothing carries
// over between test functions apart from the language, which cleanup resets.
class TestOpenDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every test function and cleanup after each, including after a
    // failed one.
    void init() { taldor::testing::FailOnQtWarnings(); }
    void cleanup() {
        // A test that loaded Spanish leaves English behind it, even when it failed.
        taldor::app::UseLanguage(QStringLiteral("en"), false);
        TALDOR_VERIFY_NO_LEAK();
    }

    // A dialog built without a library shows an empty grid; it may have no model at all.
    void contents() {
        TfrmAbrir dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open calculations"));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // The close button alone on its title bar.
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QVERIFY(grid && grid->isVisible());
        QVERIFY(!grid->model() || grid->model()->rowCount() == 0);

        // Right of the grid, top to bottom: the two buttons, then the boxes.
        const QStringList names = {"btnAbrir", "btnCancelar", "cbPVC", "cbPEs", "cbPPA",  "cbPPi",
                                   "cbPEn",    "cbPCZ",       "cbPAC", "cbPAG", "cbTodos"};
        const QStringList captions = {"Open", "Cancel", "PCV", "PDA", "PPA", "PBP",
                                      "PSt",  "PPJ",    "PWC", "PNC", "All"};
        // Starting at -1 lets the first button pass. Each later y must be strictly greater, which
        // proves the top-to-bottom order listed in names.
        int previousTop = -1;
        for (int i = 0; i < names.size(); ++i) {
            auto* button = dialog.findChild<QAbstractButton*>(names[i]);
            QVERIFY2(button, qPrintable(names[i]));
            QCOMPARE(button->text(), captions[i]);
            QVERIFY(button->isVisible());
            // Every button must start to the right of the grid's right edge.
            QVERIFY(button->x() > grid->geometry().right());
            QVERIFY(button->y() > previousTop);
            previousTop = button->y();
            // Only the check boxes are checked for state: all start unticked and enabled.
            if (auto* box = qobject_cast<QCheckBox*>(button)) {
                QVERIFY(!box->isChecked());
                QVERIFY(box->isEnabled());
            }
        }
    }

    // A sequence of clicks: two boxes ticked, "All" ticked (the seven greyed, their ticks kept),
    // a click on a greyed box (nothing), "All" unticked (enabled again, ticks kept).
    // Walks the table of model problems: each problem's filter box (its own or the one it is
    // listed with) is in the dialog, captioned with the abbreviation the rows are filtered on.
    void filterBoxesFromTheProblemTable() {
        // The dialog is never shown here; only its children and their captions are inspected.
        TfrmAbrir dialog;
        int own = 0;
        for (const taldor::ProblemDescriptor& p : taldor::ModelProblems()) {
            // A problem without a box of its own is looked up through filteredWith. Its caption
            // must then match the caption of the box it shares.
            const taldor::ProblemDescriptor* owner =
                p.filterBox ? &p : taldor::FindProblem(p.filteredWith);
            QVERIFY2(owner && owner->filterBox, qPrintable(QString::number(p.code)));
            auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(owner->filterBox));
            QVERIFY2(box, owner->filterBox);
            QCOMPARE(box->text(), QString::fromLatin1(taldor::FilterCaption(p.code)));
            // Only problems that own a box are counted, so the final count compares the number of
            // boxes with the number of owning problems.
            if (owner == &p) ++own;
        }
        // The problems' boxes and "All", nothing more.
        QCOMPARE(dialog.findChildren<QCheckBox*>().size(), own + 1);
    }

    void allInvertsTheEnabledStateOnly() {
        TfrmAbrir dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // These ticks are made while every box is enabled; "All" must then keep them.
        Click(dialog, "cbPVC");
        Click(dialog, "cbPAC");
        // The expected ticks, in kProblemBoxes order: cbPVC at index 0 and cbPAC at index 6.
        const QList<bool> ticks = {true, false, false, false, false, false, true, false};

        Click(dialog, "cbTodos");
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("cbTodos"))->isChecked());
        QList<BoxState> states = States(dialog);
        for (int i = 0; i < states.size(); ++i) {
            QCOMPARE(states[i].ticked, ticks[i]);
            QVERIFY(!states[i].enabled);
        }

        // A disabled check box ignores the mouse, so this click on a greyed box must leave it
        // unticked.
        Click(dialog, "cbPEs");
        QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("cbPEs"))->isChecked());

        // The second click on "All" unticks it; the boxes come back enabled with the two original
        // ticks still set.
        Click(dialog, "cbTodos");
        QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("cbTodos"))->isChecked());
        states = States(dialog);
        for (int i = 0; i < states.size(); ++i) {
            QCOMPARE(states[i].ticked, ticks[i]);
            QVERIFY(states[i].enabled);
        }
    }

    // A change of the tick by the keyboard counts as well.
    void spaceOnAllInvertsToo() {
        TfrmAbrir dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* all = dialog.findChild<QCheckBox*>(QStringLiteral("cbTodos"));
        // Space only toggles the box that has focus, so focus is set first.
        all->setFocus();
        QTest::keyClick(all, Qt::Key_Space);
        // The toggle reaches the boxes through the keyboard path too; all of them end up greyed.
        for (const BoxState& state : States(dialog)) QVERIFY(!state.enabled);
    }

    // Without a library "Abrir" has nothing to open; "Cancelar" closes the dialog.
    void buttonsWithoutALibrary() {
        TfrmAbrir dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // With no library there is no row to open, so the dialog must stay visible.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnAbrir")),
                          Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancelar")),
                          Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // Cancelar closes the dialog through reject.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The filter boxes over a library with one calculation of every code: each box lists its
    // model problem (the protected spur dike, PPA, a box of its own), several boxes their
    // union, "All" and no box every row.
    void filters_data() {
        // ticked lists the boxes to click, in order. expected is the set of names left in the
        // grid, compared after sorting.
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("expected");
        // There are ten codes plus the damaged row. a0 carries code 0 and appears only when no box
        // filters, or when "All" is on.
        const QStringList every = {"a111", "a121", "a1121", "a1122", "a122",   "a211",
                                   "a212", "a22",  "a31",   "a0",    "damaged"};
        QTest::newRow("none") << QStringList() << every;
        // PCV covers two codes, 111 and 121, so both rows show.
        QTest::newRow("PCV") << QStringList{"cbPVC"} << QStringList{"a111", "a121"};
        QTest::newRow("PDA") << QStringList{"cbPEs"} << QStringList{"a212"};
        QTest::newRow("PPA") << QStringList{"cbPPA"} << QStringList{"a211"};
        // The damaged row keeps the problem code it was saved with.
        QTest::newRow("PBP") << QStringList{"cbPPi"} << QStringList{"a22", "damaged"};
        QTest::newRow("PSt") << QStringList{"cbPEn"} << QStringList{"a1121"};
        QTest::newRow("PPJ") << QStringList{"cbPCZ"} << QStringList{"a1122"};
        QTest::newRow("PWC") << QStringList{"cbPAC"} << QStringList{"a122"};
        QTest::newRow("PNC") << QStringList{"cbPAG"} << QStringList{"a31"};
        // Two ticked boxes show the union of their rows.
        QTest::newRow("PNC and PBP")
            << QStringList{"cbPAG", "cbPPi"} << QStringList{"a22", "a31", "damaged"};
        // Ticking "All" after PCV lists every row, even though PCV's tick is kept.
        QTest::newRow("PCV then All") << QStringList{"cbPVC", "cbTodos"} << every;
        // Turning "All" off again brings back the PCV filter from the kept tick.
        QTest::newRow("All on and off again")
            << QStringList{"cbPVC", "cbTodos", "cbTodos"} << QStringList{"a111", "a121"};
    }
    void filters() {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, expected);
        Library lib;
        for (int code : {111, 121, 1121, 1122, 122, 211, 212, 22, 31, 0})
            lib.add(QStringLiteral("a%1").arg(code), code);
        // The JSON is cut off after its first key, yet the row keeps code 22 and so falls under
        // PBP.
        lib.add(QStringLiteral("damaged"), 22, QStringLiteral("{\"phenomenon\":"));
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Click returns no status; a wrong name would dereference null.
        for (const QString& name : ticked) Click(dialog, qPrintable(name));
        QStringList shown = Names(dialog);
        // Both lists are sorted because the grid's order is not what this test checks.
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }

    // In Spanish the dialog speaks as it always did in that language ("Abrir", "Cancelar", the
    // problems' Spanish abbreviations), filters the same rows, and turns English at once when the
    // language changes while it is open.
    void speaksSpanishAndFiltersAlike() {
        Library lib;
        for (int code : {111, 121, 22}) lib.add(QStringLiteral("a%1").arg(code), code);
        // The language is switched before the dialog is built, so it starts in Spanish.
        QVERIFY(taldor::app::UseLanguage(QStringLiteral("es"), false));
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList names = {"btnAbrir", "btnCancelar", "cbPVC", "cbPEs", "cbPPA",  "cbPPi",
                                   "cbPEn",    "cbPCZ",       "cbPAC", "cbPAG", "cbTodos"};
        // Reads the captions again each time it is called, so it can see a retranslation.
        const auto captions = [&dialog, &names] {
            QStringList texts;
            for (const QString& name : names)
                texts << dialog.findChild<QAbstractButton*>(name)->text();
            return texts;
        };
        // The Spanish title is the form's own name, "frmAbrir".
        QCOMPARE(dialog.windowTitle(), QStringLiteral("frmAbrir"));
        QCOMPARE(captions(), (QStringList{"Abrir", "Cancelar", "PVC", "PEs", "PEP", "PPi", "PEn",
                                          "PCZ", "PAC", "PAG", "Todos"}));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Problema tipo"));
        Click(dialog, "cbPVC");
        QStringList shown = Names(dialog);
        shown.sort();
        QCOMPARE(shown, (QStringList{"a111", "a121"}));
        // Column 1 shows the problem's abbreviation in the current language.
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("PVC"));

        QVERIFY(taldor::app::UseLanguage(QStringLiteral("en"), false));
        // The language change reaches the open dialog through the event loop, so events are
        // processed before its texts are read.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open calculations"));
        QCOMPARE(captions(), (QStringList{"Open", "Cancel", "PCV", "PDA", "PPA", "PBP", "PSt",
                                          "PPJ", "PWC", "PNC", "All"}));
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("PCV"));
        // The PVC tick survives the language change, so the filter still shows the same two rows.
        QCOMPARE(Names(dialog).size(), 2);
    }

    // The search box, typed into: a row shows when its name or its observations hold the
    // text, whatever the case; the text is taken as it is, wildcards of SQL included.
    void searchesNamesAndObservations_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // QStringList::sort is case-sensitive, so "pila 3" comes after "Vertedero": 'p' sorts
        // above 'V'.
        const QStringList every = {"Puente Norte", "Vertedero", "pila 3"};  // as sorted
        QTest::newRow("nothing") << QString() << every;
        QTest::newRow("name, other case") << "PUENTE" << QStringList{"Puente Norte"};
        QTest::newRow("observations") << "aforo" << QStringList{"pila 3"};
        // "norte" matches Puente Norte by its name and Vertedero by its observations ("ramal
        // norte").
        QTest::newRow("name or observations")
            << "norte" << QStringList{"Puente Norte", "Vertedero"};
        QTest::newRow("percent sign as typed") << "50%" << QStringList{"Vertedero"};
        // As a SQL LIKE wildcard, "_" would match any single character and list all three rows.
        // None holds a literal underscore, so the expected result is empty.
        QTest::newRow("underscore as typed") << "_" << QStringList();
        QTest::newRow("nowhere") << "zz" << QStringList();
    }
    void searchesNamesAndObservations() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        Library lib;
        // The empty arguments give the default JSON and an empty first depth.
        lib.add(QStringLiteral("Puente Norte"), 22, {}, {}, QStringLiteral("revisar"));
        lib.add(QStringLiteral("pila 3"), 22, {}, {}, QStringLiteral("Aforo de 2003"));
        lib.add(QStringLiteral("Vertedero"), 31, {}, {},
                QStringLiteral("ramal norte\nreducido al 50% del caudal"));
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("edtBuscar"));
        QVERIFY(search && search->isVisible());
        // The click gives the search box focus, so keyClicks types into it.
        QTest::mouseClick(search, Qt::LeftButton);
        QTest::keyClicks(search, typed);
        QStringList shown = Names(dialog);
        shown.sort();
        QCOMPARE(shown, expected);
    }

    // Ticking one model problem heads the depth columns with its formulae's names; two
    // problems, or none, keep the numbered headings.
    void depthHeadingsOfTheFilteredProblem() {
        Library lib;
        lib.add(QStringLiteral("pila"), 22);
        lib.add(QStringLiteral("alcantarilla"), 31);
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        const auto headings = [grid] {
            QStringList out;
            // Columns 3 to 6 are the four depth columns.
            for (int c = 3; c <= 6; ++c)
                out << grid->model()->headerData(c, Qt::Horizontal).toString();
            return out;
        };
        const QStringList numbered = {"Depth 1 [m]", "Depth 2 [m]", "Depth 3 [m]", "Depth 4 [m]"};
        QCOMPARE(headings(), numbered);
        // PBP (cbPPi) alone shows the pila row (code 22), and the headings become the names of its
        // formulae.
        Click(dialog, "cbPPi");
        QCOMPARE(headings(), (QStringList{"Breusers [m]", "CSU [m]", "Johnson [m]",
                                          "Critical failure length [m]"}));
        QCOMPARE(Names(dialog), QStringList{"pila"});
        // Each heading is read whole.
        for (int c = 3; c <= 6; ++c)
            QVERIFY(grid->columnWidth(c) >= grid->horizontalHeader()->sectionSizeHint(c));
        // Two ticked problems go back to the numbered headings.
        Click(dialog, "cbPAG");
        QCOMPARE(headings(), numbered);
        // Unticking PBP leaves only PNC, which shows alcantarilla with its own headings. Those are
        // only checked to differ from the numbered ones.
        Click(dialog, "cbPPi");
        QCOMPARE(Names(dialog), QStringList{"alcantarilla"});
        QVERIFY(headings() != numbered);
        // "All" counts as no single problem, so the headings are numbered again.
        Click(dialog, "cbTodos");
        QCOMPARE(headings(), numbered);
    }

    // Who saved each row is shown beside its time, and the list can be narrowed to one person.
    void savedByColumnAndFilter() {
        Library lib;
        std::vector<taldor::library::CaseRecord> rows;
        // Saved-by and the timestamps are set here directly; add has no parameters for them.
        for (const auto& [name, who] :
             {std::pair{"uno", "ana"}, {"dos", "luis"}, {"tres", "ana"}}) {
            taldor::library::CaseRecord r;
            r.name = QString::fromLatin1(name);
            r.code = 22;
            r.caseJson = QStringLiteral(R"({"phenomenon":1,"obstacle":1})");
            r.savedBy = QString::fromLatin1(who);
            r.createdText = r.modifiedText = QStringLiteral("2026-12-01T10:00:00.000Z");
            rows.push_back(r);
        }
        QVERIFY(lib.library.insertCopies(rows));
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QHeaderView* header = grid->horizontalHeader();
        // The column beside "Modified".
        const int column = header->logicalIndex(header->visualIndex(2) + 1);
        QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(),
                 QStringLiteral("Saved by"));
        QStringList who;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            who << grid->model()->index(row, 0).data().toString() + "=" +
                       grid->model()->index(row, column).data().toString();
        who.sort();
        // Each name is paired with its saver, so a wrong row-to-saver mapping fails even when the
        // set of savers is right.
        QCOMPARE(who, (QStringList{"dos=luis", "tres=ana", "uno=ana"}));

        auto* savers = dialog.findChild<QComboBox*>(QStringLiteral("cbxGuardadoPor"));
        QStringList items;
        for (int i = 0; i < savers->count(); ++i) items << savers->itemText(i);
        // "Everyone" comes first, then each saver once: ana has two rows but is listed only once.
        QCOMPARE(items, (QStringList{"Everyone", "ana", "luis"}));
        savers->setFocus();
        // One step down from "Everyone" selects ana; the next selects luis; Home goes back to
        // "Everyone" and all three rows.
        QTest::keyClick(savers, Qt::Key_Down);
        QCOMPARE(savers->currentText(), QStringLiteral("ana"));
        QStringList shown = Names(dialog);
        shown.sort();
        QCOMPARE(shown, (QStringList{"tres", "uno"}));
        QTest::keyClick(savers, Qt::Key_Down);
        QCOMPARE(Names(dialog), QStringList{"dos"});
        QTest::keyClick(savers, Qt::Key_Home);
        QCOMPARE(Names(dialog).size(), 3);
    }

    // A calculation saved by another program while the dialog is open is listed when the
    // dialog is activated again; the selection stays on its row.
    void listsAgainWhenActivated() {
        Library lib;
        lib.add(QStringLiteral("primero"), 22);
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        // The dialog must be truly active, because re-activation is the event this test depends
        // on.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(Names(dialog), QStringList{"primero"});
        {
            // A second library object on the same file stands in for another program. The block
            // closes it before the dialog looks again.
            taldor::library::CaseLibrary other(lib.dir.filePath(QStringLiteral("test.sqlite")));
            taldor::library::CaseRecord r;
            r.name = QStringLiteral("de otro");
            r.code = 31;
            r.caseJson = QStringLiteral(R"({"phenomenon":2,"obstacle":0})");
            QVERIFY(other.insert(r));
        }
        // Nothing has re-activated the dialog yet, so the new row must not appear.
        QCOMPARE(Names(dialog), QStringList{"primero"});
        // A separate window takes activation away so that the dialog can be activated again.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QStringList shown = Names(dialog);
        shown.sort();
        QCOMPARE(shown, (QStringList{"de otro", "primero"}));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        // Re-listing keeps exactly one selected row, the same one as before.
        const QModelIndexList selected = grid->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0].data().toString(), QStringLiteral("primero"));
    }

    // A click on a column's heading sorts by it: depths as numbers, "inactive" below them.
    void sortsByColumn() {
        Library lib;
        // As text "10.50" sorts before "9.75"; only a numeric sort puts 9.75 first.
        lib.add(QStringLiteral("b"), 22, {}, QStringLiteral("10.50"));
        lib.add(QStringLiteral("C"), 22, {}, QStringLiteral("9.75"));
        lib.add(QStringLiteral("a"), 22, {}, QStringLiteral("inactive"));
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QHeaderView* header = grid->horizontalHeader();
        const auto clickHeading = [&](int column) {
            // The click lands 20 pixels into the section at mid-height, inside the heading rather
            // than on a section border.
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + 20, header->height() / 2));
        };
        clickHeading(0);
        // Names sort case-insensitively: a, b, C. A case-sensitive sort would put C first.
        QCOMPARE(Names(dialog), (QStringList{"a", "b", "C"}));
        clickHeading(0);
        QCOMPARE(Names(dialog), (QStringList{"C", "b", "a"}));
        clickHeading(3);
        QStringList first = Names(dialog);
        // The first click's direction is not fixed, so a second click flips the order if needed.
        if (first.first() != QStringLiteral("a")) {
            clickHeading(3);
            first = Names(dialog);
        }
        // Ascending order: "inactive" (a) first, then 9.75 (C), then 10.50 (b).
        QCOMPARE(first, (QStringList{"a", "C", "b"}));
    }

    // "Abrir", a double click and Enter open the selected calculation, read whole (with its
    // observations); a damaged one says why and the dialog stays.
    void opensTheSelectedCalculation_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abrir") << "Abrir";
        QTest::newRow("double click") << "double";
        QTest::newRow("Enter") << "enter";
    }
    void opensTheSelectedCalculation() {
        QFETCH(QString, how);
        Library lib;
        lib.add(QStringLiteral("primero"), 22);
        const qint64 wanted = lib.add(QStringLiteral("segundo"), 31);
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        // The row index is taken from the grid's own order, since the list may be sorted.
        const int row = static_cast<int>(Names(dialog).indexOf(QStringLiteral("segundo")));
        // The cell in column 1 is clicked to select the row.
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        if (how == "Abrir") {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnAbrir")),
                              Qt::LeftButton);
        } else if (how == "double") {
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::keyClick(grid, Qt::Key_Return);
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Exactly one record must be chosen, and it must be the "segundo" row, loaded with its
        // observations.
        QCOMPARE(dialog.chosen().size(), std::size_t(1));
        QCOMPARE(dialog.chosen().front().id, wanted);
        QCOMPARE(dialog.chosen().front().observations, QStringLiteral("obs segundo"));
    }

    void damagedRowSaysWhy() {
        // The handler records message texts instead of showing them.
        taldor::ui::RecordingModalHandler modal;
        Library lib;
        // The JSON names a box, edtNada, that the dialog does not know. That makes the row
        // damaged.
        lib.add(QStringLiteral("roto"), 22,
                QStringLiteral(R"({"phenomenon":1,"obstacle":1,"boxes":{"edtNada":"1"}})"));
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        // Column 1 shows "damaged" instead of the abbreviation for code 22.
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("damaged"));
        grid->selectRow(0);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnAbrir")),
                          Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // Exactly one message must appear, naming both the row and the unknown box.
        QCOMPARE(modal.messages.size(), 1);
        QVERIFY2(modal.messages[0].contains("roto") && modal.messages[0].contains("edtNada"),
                 qPrintable(modal.messages[0]));
    }

    // Delete asks first: "No" keeps the rows, "Yes" removes them from the library.
    void deleteAsksFirst() {
        taldor::ui::RecordingModalHandler modal;
        QString answer;
        QString question;
        // answer is captured by reference, so changing it between the two Delete presses changes
        // the reply. Dialogs that are not message boxes are rejected.
        modal.onDialog = [&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            if (!box) return int(QDialog::Rejected);
            question = box->text();
            QAbstractButton* b = box->button(answer == "yes" ? QMessageBox::Yes : QMessageBox::No);
            QTest::mouseClick(b, Qt::LeftButton);
            return d->result();
        };
        Library lib;
        lib.add(QStringLiteral("uno"), 22);
        lib.add(QStringLiteral("dos"), 31);
        lib.add(QStringLiteral("tres"), 111);
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        grid->setFocus();
        grid->selectRow(static_cast<int>(Names(dialog).indexOf(QStringLiteral("uno"))));
        // Select with Rows adds the second row without clearing the first, so two rows are
        // selected.
        grid->selectionModel()->select(
            grid->model()->index(static_cast<int>(Names(dialog).indexOf(QStringLiteral("dos"))), 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        answer = "no";
        QTest::keyClick(grid, Qt::Key_Delete);
        // The question must state how many rows are selected.
        QVERIFY2(question.contains(QStringLiteral("2 selected")), qPrintable(question));
        // "No" leaves both the library and the grid untouched.
        QCOMPARE(lib.library.list()->size(), std::size_t(3));
        QCOMPARE(Names(dialog).size(), 3);
        answer = "yes";
        QTest::keyClick(grid, Qt::Key_Delete);
        // "Yes" removes uno and dos; only tres is left in the grid and in the library.
        QCOMPARE(Names(dialog), QStringList{QStringLiteral("tres")});
        QCOMPARE(lib.library.list()->size(), std::size_t(1));
    }

    // The name is edited in place (F2, typing, Enter) and written to the library.
    void renameInPlace() {
        Library lib;
        const qint64 id = lib.add(QStringLiteral("viejo"), 22);
        TfrmAbrir dialog(&lib.library);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        grid->setFocus();
        // F2 edits the current index, so column 0 (the name) is made current.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_F2);
        // The in-place editor takes focus, so it is found as the focus widget.
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid);
        // Ctrl+A selects the old name so the typed text replaces it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("Puente nuevo"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once back in the event loop.
        QTRY_COMPARE(lib.library.load(id)->name, QStringLiteral("Puente nuevo"));
        QCOMPARE(Names(dialog), QStringList{QStringLiteral("Puente nuevo")});
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test function.
QTEST_MAIN(TestOpenDialog)
#include "tst_untAbrir.moc"
