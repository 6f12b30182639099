// The bridge crossing window driven as a user drives it: the Mill Creek bridge of
// examples/crossings.jsonl typed and pasted into its tables, a refused input, Calculation, the
// Results of each event with the undermined pier standing out, the Drawing with its zoom and
// its image files, and the results hidden by a change. The numbers are those of
// tests/compute/reference/crossing_reference.py --show, worked from the HEC-18 formulae
// independently of the program.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/untMain.h"
#include "bridge/CrossingDrawingView.h"
#include "bridge/CrossingWindow.h"
#include "tests/support/QtTestGuards.h"
#include "ui/Modal.h"

namespace {

template <typename T>
T* Find(QWidget* window, const char* name) {
    auto* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w) qWarning("no widget %s", name);
    return w;
}

void Click(QWidget* window, const char* name) {
    auto* button = Find<QPushButton>(window, name);
    QVERIFY2(button && button->isVisible(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types into a line box as a user does: click, select what is there, type.
void TypeField(QWidget* window, const char* name, const QString& text) {
    auto* edit = Find<QLineEdit>(window, name);
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Types into a table cell: F2 opens its editor, the old text is replaced, Return closes it.
void TypeCell(QTableWidget* table, int row, int column, const QString& text) {
    table->setCurrentCell(row, column);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor, "the cell's editor has the focus");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Pastes text copied from a spreadsheet at a cell, with Ctrl+V.
void PasteAt(QTableWidget* table, int row, int column, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    table->setCurrentCell(row, column);
    table->setFocus();
    QTest::keySequence(table, QKeySequence::Paste);
}

QString Text(QTableWidget* table, int row, int column) {
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Pixels of one colour in a picture of the drawing.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    }
    return n;
}

const QString kSection = QStringLiteral(
    "0\t101.0\n8\t100.2\n15\t97.5\n25\t94.6\n35\t93.1\n50\t92.4\n65\t92.8\n78\t93.6\n88\t95.8\n"
    "96\t99.0\n105\t100.6\n");
// P1 is typed; the others pasted.
const QString kPiers = QStringLiteral(
    "P2\t48\t1,2\t9\tround\t8\t1.1\tyes\t86.0\t\tyes\n"
    "P3\t66\t1.2\t9\tround\t8\t1.1\tyes\t86.0\t\tyes\n"
    "P4\t84\t1.0\t6\tsquare\t0\t1.1\tyes\t90.5\t\tyes\n");
const QString kAbutments = QStringLiteral(
    "Left\t12\t45\tspill-through\t90\tauto\t90.0\t\tyes\n"
    "Right\t92\t30\twing-wall\t80\tauto\t87.5\t\tyes\n");
const QString kEvents = QStringLiteral(
    "Q100\t98.6\t520\t62\t3.4\t0.0009\t690\t55\t3.5\tauto\n"
    "Q500\t99.6\t700\t62\t4.2\t0.001\t930\t55\t4.3\tauto\n");
// y1, V1, L', Ae, Qe of each event's piers, then abutments.
const QString kApproaches = QStringLiteral(
    "3.2\t1.9\n4.6\t2.5\n4.3\t2.4\n2.8\t1.7\n1.8\t0.9\t38\t70\t60\n1.5\t0.85\t25\t48\t42\n"
    "4.0\t2.3\n5.4\t2.9\n5.1\t2.8\n3.6\t2.1\n2.6\t1.2\t40\t95\t90\n2.3\t1.1\t27\t66\t60\n");

}  // namespace

class TestCrossingWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        taldor::testing::FailOnQtWarnings();
        m_modal = std::make_unique<taldor::ui::RecordingModalHandler>();
    }
    void cleanup() {
        m_modal.reset();
        TALDOR_VERIFY_NO_LEAK();
    }

    void enteredCalculatedAndDrawn() {
        auto owned = std::make_unique<CrossingWindow>();
        CrossingWindow* window = owned.get();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* tabs = Find<QTabWidget>(window, "tabsCrossing");
        QVERIFY(tabs);
        // No results before a calculation.
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "tabResults"))));

        TypeField(window, "edt_name", QStringLiteral("Mill Creek bridge"));
        TypeField(window, "edt_d50", QStringLiteral("2.0"));
        TypeField(window, "edt_degradation", QStringLiteral("0.4"));

        tabs->setCurrentWidget(Find<QWidget>(window, "tabSection"));
        auto* section = Find<QTableWidget>(window, "tblSection");
        PasteAt(section, 0, 0, kSection);
        QCOMPARE(section->rowCount(), 11);
        QCOMPARE(Text(section, 10, 1), QStringLiteral("100.6"));

        tabs->setCurrentWidget(Find<QWidget>(window, "tabPiers"));
        auto* piers = Find<QTableWidget>(window, "tblPiers");
        Click(window, "btnAddPiers");
        QCOMPARE(piers->rowCount(), 1);
        // A new row holds the defaults of its choices and factors.
        QCOMPARE(Text(piers, 0, 4), QStringLiteral("round"));
        QCOMPARE(Text(piers, 0, 6), QStringLiteral("1.1"));
        const QStringList p1{"P1", "30", "1.2", "9"};
        for (int c = 0; c < p1.size(); ++c) TypeCell(piers, 0, c, p1[c]);
        TypeCell(piers, 0, 8, QStringLiteral("88.5"));
        // A new row for the rows copied from a spreadsheet, which fill it and add the rest.
        Click(window, "btnAddPiers");
        QCOMPARE(piers->currentRow(), 1);
        PasteAt(piers, 1, 0, kPiers);
        QCOMPARE(piers->rowCount(), 4);

        tabs->setCurrentWidget(Find<QWidget>(window, "tabAbutments"));
        PasteAt(Find<QTableWidget>(window, "tblAbutments"), 0, 0, kAbutments);

        tabs->setCurrentWidget(Find<QWidget>(window, "tabEvents"));
        PasteAt(Find<QTableWidget>(window, "tblEvents"), 0, 0, kEvents);
        auto* approaches = Find<QTableWidget>(window, "tblApproaches");
        // One row per event and element, named by the window.
        QCOMPARE(approaches->rowCount(), 12);
        QCOMPARE(Text(approaches, 7, 0), QStringLiteral("Q500"));
        QCOMPARE(Text(approaches, 7, 2), QStringLiteral("P2"));
        PasteAt(approaches, 0, 3, kApproaches);
        QCOMPARE(Text(approaches, 11, 7), QStringLiteral("60"));

        // The decimal comma of P2's width is refused, naming the pier and the input; its cell
        // takes the focus and nothing typed is lost.
        Click(window, "btnCalculation");
        QCOMPARE(m_modal->messages.size(), 1);
        QCOMPARE(m_modal->messages.front(),
                 QStringLiteral("Pier \"P2\": \"a\" is not a number (\"1,2\"); the decimal "
                                "separator is \".\"."));
        QCOMPARE(tabs->currentWidget(), Find<QWidget>(window, "tabPiers"));
        QCOMPARE(piers->currentRow(), 1);
        QCOMPARE(piers->currentColumn(), 2);
        QCOMPARE(Text(piers, 1, 2), QStringLiteral("1,2"));
        QCOMPARE(Text(piers, 0, 0), QStringLiteral("P1"));
        QCOMPARE(Text(approaches, 11, 7), QStringLiteral("60"));
        QVERIFY(!window->hasResults());

        TypeCell(piers, 1, 2, QStringLiteral("1.2"));
        Click(window, "btnCalculation");
        QCOMPARE(m_modal->messages.size(), 1);
        QVERIFY(window->hasResults());
        QCOMPARE(tabs->currentWidget(), Find<QWidget>(window, "tabResults"));

        // Q100: the live-bed contraction and each element; nothing undermined.
        auto* results = Find<QTableWidget>(window, "tblResults");
        auto* event = Find<QComboBox>(window, "cmbResultsEvent");
        QCOMPARE(event->count(), 2);
        QVERIFY(Find<QLabel>(window, "lblContraction")
                    ->text()
                    .contains(QStringLiteral("y2 = 4.678 m, ys = 1.178 m")));
        QCOMPARE(results->rowCount(), 6);
        QCOMPARE(Text(results, 0, 0), QStringLiteral("Pier P1"));
        QCOMPARE(Text(results, 0, 1), QStringLiteral("2.337"));
        QCOMPARE(Text(results, 0, 2), QStringLiteral("3.916"));
        QCOMPARE(Text(results, 0, 3), QStringLiteral("89.934"));
        QCOMPARE(Text(results, 0, 4), QStringLiteral("1.434"));
        QCOMPARE(Text(results, 4, 3), QStringLiteral("92.481"));
        QCOMPARE(Text(results, 5, 6), QStringLiteral("Froehlich"));
        QVERIFY(!results->item(1, 0)->font().bold());

        // Q500: P2's foundation is undermined, and its row stands out.
        event->setCurrentIndex(1);
        QVERIFY(Find<QLabel>(window, "lblContraction")
                    ->text()
                    .contains(QStringLiteral("y2 = 5.785 m, ys = 1.485 m")));
        QCOMPARE(Text(results, 1, 0), QStringLiteral("Pier P2"));
        QCOMPARE(Text(results, 1, 3), QStringLiteral("85.835"));
        QCOMPARE(Text(results, 1, 4), QStringLiteral("-0.165"));
        QCOMPARE(Text(results, 1, 6), QStringLiteral("UNDERMINED"));
        QVERIFY(results->item(1, 4)->font().bold());
        QVERIFY(!results->item(2, 4)->font().bold());
        QCOMPARE(Text(results, 5, 3), QStringLiteral("88.933"));
        QVERIFY(
            Find<QLabel>(window, "lblGoverning")
                ->text()
                .contains(QStringLiteral("Pier P2: governed by Q500, scour elevation 85.835 m")));

        // "Report…" opens the print preview of the crossing's report, through the modal seam.
        QStringList shown;
        m_modal->onDialog = [&shown](QDialog* dialog) {
            shown << dialog->objectName();
            return int(QDialog::Rejected);
        };
        Click(window, "btnReport");
        QCOMPARE(shown, QStringList{QStringLiteral("dlgCrossingReport")});
        m_modal->onDialog = nullptr;

        // The drawing: in Q500 the undermined pier in the warning colour, in Q100 nowhere.
        tabs->setCurrentWidget(Find<QWidget>(window, "tabDrawing"));
        auto* view = window->drawingView();
        auto* drawingEvent = Find<QComboBox>(window, "cmbDrawingEvent");
        drawingEvent->setCurrentIndex(0);
        const QRgb warningFill = qRgb(255, 210, 160);
        QCOMPARE(CountColour(view->grab().toImage(), warningFill), 0);
        drawingEvent->setCurrentIndex(1);
        QVERIFY(CountColour(view->grab().toImage(), warningFill) > 20);
        Click(window, "btnZoomIn");
        QCOMPARE(view->zoom(), 2.0);
        Click(window, "btnZoomReset");
        QCOMPARE(view->zoom(), 1.0);

        // "Save image…" as PNG, then as SVG.
        QTemporaryDir dir;
        QString chosen = dir.filePath(QStringLiteral("mill-creek.png"));
        m_modal->onSaveFile = [&chosen](const QString&, const QString&, const QString&) {
            return chosen;
        };
        Click(window, "btnSaveImage");
        QImage png(chosen);
        QVERIFY(!png.isNull());
        QVERIFY(CountColour(png, warningFill) > 20);
        chosen = dir.filePath(QStringLiteral("mill-creek.svg"));
        Click(window, "btnSaveImage");
        QVERIFY(QSvgRenderer(chosen).isValid());

        // A changed input hides the results until the next calculation.
        TypeField(window, "edt_degradation", QStringLiteral("0.5"));
        QVERIFY(!window->hasResults());
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "tabResults"))));
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "tabDrawing"))));
        Click(window, "btnCalculation");
        QVERIFY(window->hasResults());
        // 0.1 m more degradation lowers every scour elevation by 0.1 m.
        QCOMPARE(Text(results, 0, 3), QStringLiteral("89.834"));
    }

    void removingAnElementTakesItsApproachRows() {
        CrossingWindow window;
        window.show();
        auto* piers = Find<QTableWidget>(&window, "tblPiers");
        auto* approaches = Find<QTableWidget>(&window, "tblApproaches");
        PasteAt(Find<QTableWidget>(&window, "tblEvents"), 0, 0, kEvents);
        PasteAt(piers, 0, 0, kPiers);
        QCOMPARE(approaches->rowCount(), 6);
        Find<QTabWidget>(&window, "tabsCrossing")
            ->setCurrentWidget(Find<QWidget>(&window, "tabPiers"));
        piers->setCurrentCell(1, 0);
        Click(&window, "btnRemovePiers");
        QCOMPARE(piers->rowCount(), 2);
        QCOMPARE(approaches->rowCount(), 4);
        QCOMPARE(Text(approaches, 1, 2), QStringLiteral("P4"));
        // The approach cells a pier does not read cannot be edited.
        QVERIFY(!(approaches->item(0, 6)->flags() & Qt::ItemIsEditable));
        QVERIFY(approaches->item(0, 3)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(approaches->item(0, 2)->flags() & Qt::ItemIsEditable));
    }

    // The example crossing's file opens in a crossing window, calculates as typed, exports, and
    // its export imports into a window holding the same texts.
    void exportedAndImportedThroughTheFrame() {
        auto frame = std::make_unique<TMainForm>();
        frame->show();
        frame->openCaseFile(QStringLiteral(TALDOR_SOURCE_DIR "/examples/mill-creek.crossing.json"));
        QList<QMdiSubWindow*> subs = frame->workspace()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(subs.size(), 1);
        auto* window = qobject_cast<CrossingWindow*>(subs.front()->widget());
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Bridge crossing - Mill Creek bridge"));
        QCOMPARE(Text(Find<QTableWidget>(window, "tblApproaches"), 7, 3), QStringLiteral("5.4"));
        window->btnCalculationClick();
        QVERIFY(window->hasResults());
        Find<QComboBox>(window, "cmbResultsEvent")->setCurrentIndex(1);
        QCOMPARE(Text(Find<QTableWidget>(window, "tblResults"), 1, 4), QStringLiteral("-0.165"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.crossing.json"));
        m_modal->onDialog = [&path](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) return int(QDialog::Rejected);
            files->selectFile(path);
            return int(QDialog::Accepted);
        };
        Click(window, "btnExport");
        QVERIFY(QFile::exists(path));
        Click(window, "btnImport");
        subs = frame->workspace()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(subs.size(), 2);
        auto* copy = qobject_cast<CrossingWindow*>(subs.back()->widget());
        QVERIFY(copy);
        QVERIFY(copy->form().approaches == window->form().approaches);
        QVERIFY(copy->form().piers == window->form().piers);
        QVERIFY(copy->form().crossing == window->form().crossing);
        QVERIFY(m_modal->messages.isEmpty());

        // A crossing file that is not one is named, and nothing opens.
        const QString bad = dir.filePath(QStringLiteral("bad.crossing.json"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"crossing": {"name": "X", "piers": [{"shape": "oval"}]}})");
        file.close();
        frame->openCaseFile(bad);
        QCOMPARE(frame->workspace()->subWindowList().size(), 2);
        QCOMPARE(m_modal->messages.size(), 1);
        QVERIFY(m_modal->messages.front().startsWith(
            QStringLiteral("The file %1 is not a taldor crossing: ")
                .arg(QDir::toNativeSeparators(bad))));
        frame.reset();
    }

    // The K3 and abutment shape pickers write their chosen value into the current row's cell.
    void pickersFillTheCurrentRow() {
        CrossingWindow window;
        window.show();
        auto* tabs = Find<QTabWidget>(&window, "tabsCrossing");
        auto* piers = Find<QTableWidget>(&window, "tblPiers");
        auto* abutments = Find<QTableWidget>(&window, "tblAbutments");
        PasteAt(piers, 0, 0, kPiers);
        PasteAt(abutments, 0, 0, kAbutments);
        int choice = 3;  // medium dunes: 1.1 to 1.2, its middle returned
        m_modal->onDialog = [&choice](QDialog* dialog) {
            const QList<QRadioButton*> buttons = dialog->findChildren<QRadioButton*>();
            if (choice >= buttons.size()) return int(QDialog::Rejected);
            buttons[choice]->setChecked(true);
            return int(QDialog::Accepted);
        };
        tabs->setCurrentWidget(Find<QWidget>(&window, "tabPiers"));
        piers->setCurrentCell(1, 0);
        Click(&window, "btnPickK3");
        QCOMPARE(Text(piers, 1, 6), QStringLiteral("1.15"));
        QCOMPARE(window.form().piers[1][6], std::string("1.15"));
        QCOMPARE(Text(piers, 0, 6), QStringLiteral("1.1"));

        choice = 0;  // a vertical-wall abutment
        tabs->setCurrentWidget(Find<QWidget>(&window, "tabAbutments"));
        abutments->setCurrentCell(1, 2);
        Click(&window, "btnPickAbutmentShape");
        QCOMPARE(Text(abutments, 1, 3), QStringLiteral("vertical"));
        QCOMPARE(Text(abutments, 0, 3), QStringLiteral("spill-through"));
    }

    void frameOpensACrossingWindow() {
        auto frame = std::make_unique<TMainForm>();
        frame->show();
        auto* action = frame->findChild<QAction*>(QStringLiteral("FileNewCrossing1"));
        QVERIFY(action);
        action->trigger();
        const QList<QMdiSubWindow*> subs = frame->workspace()->subWindowList();
        QCOMPARE(subs.size(), 1);
        QVERIFY(qobject_cast<CrossingWindow*>(subs.front()->widget()));
        QCOMPARE(subs.front()->widget()->windowTitle(), QStringLiteral("Bridge crossing"));
        frame.reset();
    }

private:
    std::unique_ptr<taldor::ui::RecordingModalHandler> m_modal;
};

QTEST_MAIN(TestCrossingWindow)
#include "tst_CrossingWindow.moc"
