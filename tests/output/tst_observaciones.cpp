// The observations dialog: its look, and which outcome each way of closing it gives.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "output/untObservaciones.h"
#include "tests/support/QtTestGuards.h"

using taldor::output::TfrmObservaciones;

class TestObservaciones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row, so that any Qt warning raised during the
    // test makes it fail.
    void init() { taldor::testing::FailOnQtWarnings(); }
    // Runs after each test function and each data row.
    void cleanup() { TALDOR_VERIFY_NO_LEAK(); }

    void look();
    void outcomes_data();
    void outcomes();
    void realModalRunClosedWithOk();
    void headerFields_data();
    void headerFields();
};

void TestObservaciones::look() {
    TfrmObservaciones dialog;
    QCOMPARE(dialog.windowTitle(), QString("Write Observations"));
    QCOMPARE(dialog.size(), QSize(308, 311));
    // Equal minimum and maximum sizes mean the dialog cannot be resized, so its 308 by 311 size
    // holds.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    auto* text = dialog.findChild<QPlainTextEdit*>("mmObservaciones");
    QVERIFY(text);
    QVERIFY(text->toPlainText().isEmpty());
    auto* ok = dialog.findChild<QPushButton*>("bbtnOk");
    auto* cancel = dialog.findChild<QPushButton*>("bbtnCanc");
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(cancel->text(), QString("Cancel"));
    // The header fields above the text box, each with its caption on its left; the buttons
    // below the text box, inside the dialog.
    int above = 0;
    // The fields are checked from top to bottom. `above` carries the previous edit's bottom edge,
    // so each edit must start at or below it. For example, if edtProyecto ends at y 30,
    // edtEstructura's y must be at least 30.
    for (const char* stem : {"Proyecto", "Estructura", "Ingeniero", "Revisor"}) {
        auto* edit = dialog.findChild<QLineEdit*>(QString("edt") + stem);
        auto* label = dialog.findChild<QLabel*>(QString("lbl") + stem);
        QVERIFY2(edit && label, stem);
        // The buddy is the widget that the caption's & shortcut moves the focus to; headerFields
        // relies on this.
        QCOMPARE(label->buddy(), edit);
        QVERIFY(edit->y() >= above);
        QVERIFY(label->geometry().right() < edit->x());
        above = edit->geometry().bottom();
    }
    QVERIFY(text->y() > above);
    // The & marks the shortcut letter: "&Project:" answers Alt+P and "C&hecker:" answers Alt+H.
    QCOMPARE(dialog.findChild<QLabel*>("lblProyecto")->text(), QString("&Project:"));
    QCOMPARE(dialog.findChild<QLabel*>("lblRevisor")->text(), QString("C&hecker:"));
    QVERIFY(ok->y() > text->geometry().bottom());
    QVERIFY(dialog.rect().contains(ok->geometry()));
    QVERIFY(dialog.rect().contains(cancel->geometry()));
}

void TestObservaciones::outcomes_data() {
    QTest::addColumn<QString>("typed");  // keys typed; "\b" is a backspace, "\n" Return
    QTest::addColumn<QString>("close");  // ok, cancel, closebox
    // Kept as an int because QDialog::result() returns an int, so the comparison needs no cast.
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("typed, OK") << "Gravel bar upstream"
                               << "ok" << int(QDialog::Accepted) << true
                               << QStringList{"Gravel bar upstream"};
    QTest::newRow("two lines, OK")
        << "First line\nSecond line"
        << "ok" << int(QDialog::Accepted) << true << QStringList{"First line", "Second line"};
    QTest::newRow("nothing typed, OK") << ""
                                       << "ok" << int(QDialog::Accepted) << false << QStringList{};
    // A backspace undoes the text but not the edit, so modified stays true while no lines are
    // returned.
    QTest::newRow("typed and deleted, OK")
        << "ab\b\b"
        << "ok" << int(QDialog::Accepted) << true << QStringList{};
    // Cancel and the close box both give Rejected, yet the typed line is still read back from the
    // dialog.
    QTest::newRow("typed, Cancel")
        << "abc"
        << "cancel" << int(QDialog::Rejected) << true << QStringList{"abc"};
    QTest::newRow("typed, close box")
        << "abc"
        << "closebox" << int(QDialog::Rejected) << true << QStringList{"abc"};
}

void TestObservaciones::outcomes() {
    QFETCH(QString, typed);
    QFETCH(QString, close);
    QFETCH(int, result);
    QFETCH(bool, modified);
    QFETCH(QStringList, lines);

    TfrmObservaciones dialog;
    dialog.show();
    // The dialog is shown and waited for so that the simulated mouse clicks reach a widget on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* text = dialog.findChild<QPlainTextEdit*>("mmObservaciones");
    // Clicking the viewport gives the text box the keyboard focus before typing starts.
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    // Characters are sent one at a time so that "\b" and "\n" become Backspace and Return key
    // presses rather than literal text.
    for (QChar c : typed) {
        if (c == '\b') {
            QTest::keyClick(text, Qt::Key_Backspace);
        } else if (c == '\n') {
            QTest::keyClick(text, Qt::Key_Return);
        } else {
            QTest::keyClicks(text, QString(c));
        }
    }
    if (close == "ok") {
        QTest::mouseClick(dialog.findChild<QPushButton*>("bbtnOk"), Qt::LeftButton);
    } else if (close == "cancel") {
        QTest::mouseClick(dialog.findChild<QPushButton*>("bbtnCanc"), Qt::LeftButton);
    } else {
        // close() takes the close-box path; the table expects it to give Rejected, like Cancel.
        dialog.close();
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.modified(), modified);
    QStringList got;
    // lines() yields std::string, so each line is converted to QString to compare with the table's
    // QStringList.
    for (const std::string& line : dialog.lines()) got << QString::fromStdString(line);
    QCOMPARE(got, lines);
}

void TestObservaciones::realModalRunClosedWithOk() {
    TfrmObservaciones dialog;
    bool clicked = false;
    // With a zero delay the timer fires only once exec() has started its own event loop, so the
    // typing and the click happen inside the real modal run.
    QTimer::singleShot(0, &dialog, [&] {
        auto* text = dialog.findChild<QPlainTextEdit*>("mmObservaciones");
        QTest::keyClicks(text, "Scour hole inspected");
        QTest::mouseClick(dialog.findChild<QPushButton*>("bbtnOk"), Qt::LeftButton);
        clicked = true;
    });
    // A dialog that does not close fails the test instead of hanging it.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Confirms that the Accepted result came from the click in the first timer.
    QVERIFY(clicked);
    QCOMPARE(dialog.lines(), std::vector<std::string>{"Scour hole inspected"});
}

// The header fields as a user fills them: the kept ones shown, a field reached by its caption's
// shortcut or by Tab and typed into, each read trimmed.
void TestObservaciones::headerFields_data() {
    QTest::addColumn<QStringList>("kept");  // project, structure, engineer, checker
    QTest::addColumn<QString>("keys");      // "alt+X" shortcut, "tab", else typed text
    QTest::addColumn<QStringList>("read");
    const QStringList none{"", "", "", ""};
    // With empty keys, split with SkipEmptyParts gives no keys, so only the kept values are read
    // back.
    QTest::newRow("kept, untouched") << QStringList{"Ruta 40", "Pier 3", "A. Ruiz", ""} << ""
                                     << QStringList{"Ruta 40", "Pier 3", "A. Ruiz", ""};
    QTest::newRow("project by its shortcut")
        << none << "alt+P|Puente Tala" << QStringList{"Puente Tala", "", "", ""};
    QTest::newRow("checker by its shortcut, trimmed")
        << none << "alt+H|  M. Paz  " << QStringList{"", "", "", "M. Paz"};
    QTest::newRow("Tab from the structure to the engineer")
        << QStringList{"", "Sill", "", ""} << "alt+S|tab|A. Ruiz"
        << QStringList{"", "Sill", "A. Ruiz", ""};
    // Three spaces typed into the engineer field are trimmed to an empty string.
    QTest::newRow("blank only") << none << "alt+E|   " << none;
}

void TestObservaciones::headerFields() {
    QFETCH(QStringList, kept);
    QFETCH(QString, keys);
    QFETCH(QStringList, read);
    TfrmObservaciones dialog;
    // The header is set before show(), so the edits already hold the kept values when they are
    // first displayed.
    dialog.setHeader({kept[0].toStdString(), kept[1].toStdString(), kept[2].toStdString(),
                      kept[3].toStdString()});
    dialog.show();
    // The window must be active for Alt shortcuts and Tab to move the focus as they do for a user.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.findChild<QLineEdit*>("edtProyecto")->text(), kept[0]);
    QCOMPARE(dialog.findChild<QLineEdit*>("edtRevisor")->text(), kept[3]);
    for (const QString& key : keys.split('|', Qt::SkipEmptyParts)) {
        if (key.startsWith("alt+")) {
            // at(4) is the letter after "alt+": "alt+H" sends H with Alt to the dialog, and the
            // caption whose shortcut is H focuses its buddy edit.
            QTest::keyClick(&dialog, key.at(4).toLatin1(), Qt::AltModifier);
        } else if (key == "tab") {
            // Tab moves the focus along the dialog's chain; the Tab row expects it to go from the
            // structure to the engineer.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            // Text goes to whichever widget holds the focus after the shortcut or Tab.
            QTest::keyClicks(QApplication::focusWidget(), key);
        }
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>("bbtnOk"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // header() gives the four fields trimmed: "  M. Paz  " reads back as "M. Paz".
    const taldor::ReportHeader h = dialog.header();
    QCOMPARE((QStringList{QString::fromStdString(h.project), QString::fromStdString(h.structure),
                          QString::fromStdString(h.engineer), QString::fromStdString(h.checker)}),
             read);
    // The observations are not changed by the header's fields.
    QVERIFY(!dialog.modified());
}

// Creates the application object and runs every private slot, each data row once.
QTEST_MAIN(TestObservaciones)
#include "tst_observaciones.moc"
