// The printed report: the "Report" command through the modal seam (observations dialog, then
// the preview), and the pages it prints, read back from the PDF with pdftotext: the transcript
// of the window under its header line, observations flowing on, the chart in vector form, the
// calculation details, "page N of M" on every page.
//
// Positions on paper are worked by hand: the printable area starts 10 mm (28.35 pt) from the
// page's top-left corner, and a report pixel is 1/96 inch, 0.75 pt.

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "compute/numbers/Version.h"
#include "compute/results/ReportDetails.h"
#include "output/ReportPainter.h"
#include "output/ReportPreview.h"
#include "output/untObservaciones.h"
#include "output/untReporte.h"
#include "tests/support/CaseRoads.h"
#include "tests/support/QtTestGuards.h"
#include "ui/Modal.h"

using taldor::Box;

namespace {

constexpr double kMarginPt = 10 / 25.4 * 72;
double PxToPt(double px) {
    return kMarginPt + px * 0.75;
}

QString PdfText(const QString& pdf, const QStringList& options = {"-layout"}) {
    QProcess p;
    p.start(TALDOR_PDFTOTEXT, options + QStringList{pdf, "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return "<pdftotext failed>";
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The text of one page (from 1).
QString PageText(const QString& pdf, int page) {
    return PdfText(pdf, {"-layout", "-f", QString::number(page), "-l", QString::number(page)});
}

int PdfPages(const QString& pdf) {
    return int(PdfText(pdf, {}).count('\f'));
}

// The words of page 1 with their boxes.
QList<Word> PdfWords(const QString& pdf) {
    QList<Word> words;
    const QString html = PdfText(pdf, {"-bbox", "-f", "1", "-l", "1"});
    static const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// The first word with that text at or below y (in points).
const Word* FindWord(const QList<Word>& words, const QString& text, double below = 0) {
    for (const Word& w : words) {
        if (w.text == text && w.yMin >= below) return &w;
    }
    return nullptr;
}

// The labels of the chart's time axis: the line of print above its title.
QStringList TimeLabels(const QStringList& lines) {
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed() == "Time (hrs)") return lines[i - 1].split(' ', Qt::SkipEmptyParts);
    }
    return {"<no time axis>"};
}

// One road per model problem.
using RoadOf = taldor::testing::NamedCase (*)();
const std::vector<RoadOf>& EveryRoad() {
    static const std::vector<RoadOf> roads = {
        taldor::testing::StepRoad,        taldor::testing::PlungingJetRoad,
        taldor::testing::WideCulvertRoad, taldor::testing::NarrowCulvertRoad,
        taldor::testing::VortexRoad,      taldor::testing::GateVortexRoad,
        taldor::testing::SpurDikeRoad,    taldor::testing::ProtectedSpurDikeRoad,
        taldor::testing::PierRoad};
    return roads;
}

// How the user answers the observations dialog.
struct Observations {
    QString typed;         // typed into the text box ("\b" is a backspace)
    QString close = "ok";  // ok, cancel, closebox
};

// Presses "Report" for a window: answers the observations dialog, then prints the preview to
// a PDF file instead of showing it. Returns the PDF's path; `previewPages` the preview's count.
QString ReportToPdf(const taldor::ProblemWizard& wizard, const Observations& answer,
                    const QString& pdf, int* previewPages = nullptr,
                    QStringList* dialogOrder = nullptr, const std::string& name = {}) {
    taldor::ui::RecordingModalHandler modal;
    modal.onDialog = [&](QDialog* dialog) -> int {
        if (dialogOrder) dialogOrder->append(dialog->metaObject()->className());
        if (auto* observations = qobject_cast<taldor::output::TfrmObservaciones*>(dialog)) {
            auto* text = observations->findChild<QPlainTextEdit*>("mmObservaciones");
            for (QChar c : answer.typed) {
                if (c == '\b') {
                    QTest::keyClick(text, Qt::Key_Backspace);
                } else if (c == '\n') {
                    QTest::keyClick(text, Qt::Key_Return);
                } else {
                    QTest::keyClicks(text, QString(c));
                }
            }
            if (answer.close == "ok") {
                QTest::mouseClick(observations->findChild<QPushButton*>("bbtnOk"), Qt::LeftButton);
            } else if (answer.close == "cancel") {
                QTest::mouseClick(observations->findChild<QPushButton*>("bbtnCanc"),
                                  Qt::LeftButton);
            } else {
                observations->close();
            }
            return observations->result();
        }
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            if (!widget) return QDialog::Rejected;
            widget->updatePreview();
            if (previewPages) *previewPages = widget->pageCount();
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            widget->print();
        }
        return QDialog::Rejected;
    };
    taldor::output::ShowReport(nullptr, wizard, name);
    return pdf;
}

}  // namespace

class TestReporte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { taldor::testing::FailOnQtWarnings(); }
    void cleanup() { TALDOR_VERIFY_NO_LEAK(); }

    void reportGoesThroughTheSeamAndPreviewsEveryPage();
    void headerLineAndPageNumbersOnEveryPage();
    void headerFieldsAndTitleFromTheDialog();
    void plungingJetPrintsTitleInputsAndResults();
    void itemsStandWhereTheLayoutPutsThem();
    void protectedSpurDikeHasAnEmptyComplementarySection();
    void observations_data();
    void observations();
    void observationsFlowOntoTheNextPage();
    void observationsWrapAtTheBoxsWidth();
    void chartPageInVectorForm();
    void chartPageWithoutCurve();
    void chartPageAsTheGraphicPageShowsIt();
    void notesOnValidityAndPlausibility();
    void detailsListEveryIntermediateQuantity_data();
    void detailsListEveryIntermediateQuantity();
    void fonts();

private:
    QTemporaryDir m_dir;
};

void TestReporte::reportGoesThroughTheSeamAndPreviewsEveryPage() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::StepRoad());
    int pages = 0;
    QStringList order;
    const QString pdf = ReportToPdf(window.wizard, {}, m_dir.filePath("seam.pdf"), &pages, &order);
    QCOMPARE(order, (QStringList{"taldor::output::TfrmObservaciones", "QPrintPreviewDialog"}));
    // The transcript, the chart, the calculation details.
    QCOMPARE(pages, 3);
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(PdfPages(pdf), 3);
    QVERIFY(PageText(pdf, 1).contains("Problem of the Step"));
    QVERIFY(PageText(pdf, 2).contains("Graphic"));
    QVERIFY(PageText(pdf, 3).contains("Calculation details"));
}

void TestReporte::headerLineAndPageNumbersOnEveryPage() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    const QDateTime before = QDateTime::currentDateTime();
    const QString pdf =
        ReportToPdf(window.wizard, {}, m_dir.filePath("header.pdf"), nullptr, nullptr, "Weir 12");
    const QDateTime after = QDateTime::currentDateTime();
    static const QRegularExpression header(
        "^\\s*Weir 12 +(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d) +taldor " +
        QRegularExpression::escape(taldor::kProgramVersion) + "\\s*$");
    // The transcript, the chart, the details and their notes (the inputs never entered among
    // them), which run onto a fourth page.
    QCOMPARE(PdfPages(pdf), 4);
    for (int page = 1; page <= 4; ++page) {
        QStringList lines = PageText(pdf, page).split('\n');
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        QVERIFY(!lines.isEmpty());
        // The header line first, the page's number last.
        const auto m = header.match(lines.first());
        QVERIFY2(m.hasMatch(), qPrintable(lines.first()));
        const QDateTime printed = QDateTime::fromString(m.captured(1), "yyyy-MM-dd HH:mm");
        QVERIFY(printed.isValid());
        QVERIFY(printed >= before.addSecs(-60) && printed <= after);
        QCOMPARE(lines.last().trimmed(), QString("page %1 of 4").arg(page));
    }
    // The title keeps its place under the header.
    // The words are kept while the pointer into them is read.
    const QList<Word> words = PdfWords(pdf);
    const Word* title = FindWord(words, "Problem");
    QVERIFY(title);
    QVERIFY(qAbs(title->yMin - PxToPt(50)) < 2.5);
}

// The project, structure, engineer and checker typed in the observations dialog are printed
// under the header line of every page and handed back to be kept; the PDF is titled with the
// calculation's name, which the print dialog's file name takes (less a colon no file name holds).
void TestReporte::headerFieldsAndTitleFromTheDialog() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::StepRoad());
    const QString pdf = m_dir.filePath("fields.pdf");
    QString docName;
    taldor::ui::RecordingModalHandler modal;
    modal.onDialog = [&](QDialog* dialog) -> int {
        if (auto* observations = qobject_cast<taldor::output::TfrmObservaciones*>(dialog)) {
            // The kept fields fill the boxes; the structure is replaced, the checker added.
            auto* structure = observations->findChild<QLineEdit*>("edtEstructura");
            if (structure->text() != "Pier 2") return QDialog::Rejected;
            // Shown, so that Tab moves the focus as it does for the user.
            observations->show();
            if (!QTest::qWaitForWindowActive(observations)) return QDialog::Rejected;
            QTest::mouseClick(structure, Qt::LeftButton);
            QTest::keyClick(structure, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(structure, "Sill at km 4");
            // Tab runs on through the engineer to the checker.
            QTest::keyClick(structure, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "  M. Paz ");
            QTest::mouseClick(observations->findChild<QPushButton*>("bbtnOk"), Qt::LeftButton);
            return observations->result();
        }
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
            docName = preview->printer()->docName();
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            widget->print();
        }
        return QDialog::Rejected;
    };
    QString kept;
    taldor::ReportHeader header{"Ruta 40", "Pier 2", "A. Ruiz", ""};
    taldor::output::ShowReport(nullptr, window.wizard, "Tala: step 2", kept, header);
    QCOMPARE(header, (taldor::ReportHeader{"Ruta 40", "Sill at km 4", "A. Ruiz", "M. Paz"}));
    QCOMPARE(docName, QString("Tala step 2"));
    QCOMPARE(PdfPages(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        QStringList lines = PageText(pdf, page).split('\n');
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        QVERIFY(lines.size() > 2);
        static const QRegularExpression fields(
            "^\\s*Project: Ruta 40 +Structure: Sill at km 4 +Engineer: A\\. Ruiz +Checker: "
            "M\\. Paz\\s*$");
        QVERIFY2(fields.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    }
    QProcess info;
    info.start(QString(TALDOR_PDFTOTEXT).replace("pdftotext", "pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression("^Title: +Tala step 2$",
                                             QRegularExpression::MultilineOption)));

    // Cancelled, the dialog leaves the kept fields as they were; a calculation never named gives
    // the report its own name.
    modal.onDialog = [&](QDialog* dialog) -> int {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog))
            docName = preview->printer()->docName();
        return QDialog::Rejected;
    };
    taldor::output::ShowReport(nullptr, window.wizard, "", kept, header);
    QCOMPARE(header, (taldor::ReportHeader{"Ruta 40", "Sill at km 4", "A. Ruiz", "M. Paz"}));
    QCOMPARE(docName, QString("Report"));
}

void TestReporte::plungingJetPrintsTitleInputsAndResults() {
    taldor::RecordedWindow window;
    taldor::testing::NamedCase road = taldor::testing::PlungingJetRoad();
    road.boxes.push_back({Box::FlujDifeCargRest, "2.770"});
    taldor::FollowCase(window, road);
    const QString text = PdfText(ReportToPdf(window.wizard, {}, m_dir.filePath("jet.pdf")));
    // One line of the text per printed line, columns in order; values as typed, results as the
    // page shows them (jet_cases.py).
    const QStringList expected = {
        "Problem of the Plunging Jet",
        "Global Data",
        "Density \\(water\\) +1000 +\\[kg/m\\^3\\]",
        "Ambient Temperature +20 +\\[°C\\]",
        "Density \\(sediment\\) +2650 +\\[kg/m\\^3\\]",
        "Mean Diameter \\(d50\\) +85 +\\[mm\\]",
        "Acceleration of Gravity +9.81 +\\[m/s\\^2\\]",
        "Discharge +3000 +\\[m\\^3/s\\]",
        "Width +500 +\\[m\\]",
        "Manning Coefficient +0.032 +\\[m\\^\\(1/3\\)/s\\]",
        "Local Data",
        "Downstream water depth +1.2 +\\[m\\]",
        "Structure Data",
        "Bottom jump +0.75 +\\[m\\]",
        "Length of bed protection +4.5 +\\[m\\]",
        "Complementary Data",
        "Diameter 90% \\(d90\\) +250 +\\[mm\\]",
        "Angle of repose +30 +\\[°\\]",
        "Diff. head in/ level out +2.770 +\\[m\\]",
        "Angle jet/free surface +45 +\\[°\\]",
        "Results",
        "Critical mobility factor \\(Shields\\) +0.0550",
        "Mobility factor \\(Shields\\) +0.1718",
        "Transport condition +Live bed",
        "Critical erosion velocity +2.83 +\\[m/s\\]",
        "Turbulence intensity +1.500",
        "Equilibrium max. scour depth \\(Bornmann & Julien\\) +3.15 +\\[m\\]",
        "Equilibrium max. scour depth \\(Fahlbusch\\) +5.25 +\\[m\\]",
    };
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    int at = 0;
    for (const QString& pattern : expected) {
        const QRegularExpression re("^\\s*" + pattern + "\\s*$");
        while (at < lines.size() && !re.match(lines[at]).hasMatch()) ++at;
        QVERIFY2(at < lines.size(), qPrintable("not printed in order: " + pattern + "\n" + text));
        ++at;
    }
    QVERIFY(!text.contains("Observations"));
}

void TestReporte::itemsStandWhereTheLayoutPutsThem() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    const QString pdf = ReportToPdf(window.wizard, {"Checked"}, m_dir.filePath("where.pdf"));
    QVERIFY(PdfText(pdf, {"-bbox"}).contains("<page width=\"595"));
    const QList<Word> words = PdfWords(pdf);
    struct Expect {
        const char* word;
        double below;  // pt, to pick the right occurrence
        double x;      // pt
        bool rightEdge;
        double top;  // pt; negative: not checked
    };
    const Expect expected[] = {
        {"Problem", 0, PxToPt(60), false, PxToPt(50)},
        {"Global", 0, PxToPt(60), false, PxToPt(130)},
        {"Density", 0, PxToPt(150), false, PxToPt(150)},
        {"1000", 0, PxToPt(550), true, PxToPt(150)},
        {"[kg/m^3]", 0, PxToPt(600), false, PxToPt(150)},
        {"0.032", 0, PxToPt(550), true, PxToPt(290)},
        {"Complementary", 0, PxToPt(60), false, PxToPt(470)},
        {"Results", PxToPt(480), PxToPt(60), false, PxToPt(590)},
        {"5.25", 0, PxToPt(550), true, PxToPt(130 + 160 + 20 * 22)},
        {"Observations", 0, PxToPt(60), false, PxToPt(770)},
        {"Checked", 0, PxToPt(60), false, PxToPt(790)},
    };
    for (const Expect& e : expected) {
        const Word* w = FindWord(words, e.word, e.below);
        QVERIFY2(w, e.word);
        const double x = e.rightEdge ? w->xMax : w->xMin;
        QVERIFY2(qAbs(x - e.x) < 1.5,
                 qPrintable(QString("%1 x %2, expected %3").arg(e.word).arg(x).arg(e.x)));
        // The top of the text's line box is the item's top.
        QVERIFY2(qAbs(w->yMin - e.top) < 2.5,
                 qPrintable(QString("%1 top %2, expected %3").arg(e.word).arg(w->yMin).arg(e.top)));
    }
}

void TestReporte::protectedSpurDikeHasAnEmptyComplementarySection() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::ProtectedSpurDikeRoad());
    const QString pdf = ReportToPdf(window.wizard, {}, m_dir.filePath("211.pdf"));
    const QList<Word> words = PdfWords(pdf);
    const Word* complementary = FindWord(words, "Complementary");
    const Word* transversal = FindWord(words, "Transversal");
    const Word* protection = FindWord(words, "protection");
    QVERIFY(complementary && transversal && protection);
    QVERIFY(qAbs(complementary->yMin - PxToPt(490)) < 2.5);
    QVERIFY(qAbs(protection->yMin - PxToPt(450)) < 2.5);  // line 12
    QVERIFY(qAbs(transversal->yMin - PxToPt(430)) < 2.5);
    QVERIFY(PdfText(pdf).contains("Upstream water depth"));
    // Nothing is printed on the lines under the Complementary Data heading: the next item is
    // the Results heading, 40 pixels (30 pt) lower.
    for (const Word& w : words) {
        QVERIFY2(!(w.yMin > complementary->yMin + 5 && w.yMin < complementary->yMin + 25),
                 qPrintable(w.text));
    }
    if (window.wizard.results()) {
        // With the routine of the protected spur dike the Results heading follows 40 px lower.
        const Word* results = FindWord(words, "Results", PxToPt(500));
        QVERIFY(results);
        QVERIFY(qAbs(results->yMin - PxToPt(530)) < 2.5);
    }
}

void TestReporte::observations_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("heading");
    QTest::addColumn<QString>("printed");

    QTest::newRow("typed, OK") << "Bed armoured near the pier"
                               << "ok" << true << "Bed armoured near the pier";
    QTest::newRow("OK without typing") << ""
                                       << "ok" << false << "";
    QTest::newRow("typed and deleted, OK") << "xy\b\b"
                                           << "ok" << true << "";
    QTest::newRow("typed, Cancel") << "Not printed"
                                   << "cancel" << false << "";
    QTest::newRow("typed, close box") << "Not printed"
                                      << "closebox" << false << "";
}

void TestReporte::observations() {
    QFETCH(QString, typed);
    QFETCH(QString, close);
    QFETCH(bool, heading);
    QFETCH(QString, printed);

    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::StepRoad());
    const QString text =
        PdfText(ReportToPdf(window.wizard, {typed, close}, m_dir.filePath("obs.pdf")));
    // Cancelling the observations still prints the report.
    QVERIFY(text.contains("Problem of the Step"));
    QCOMPARE(text.contains("Observations"), heading);
    if (!printed.isEmpty()) QVERIFY(text.contains(printed));
    QVERIFY(!text.contains("Not printed"));
}

void TestReporte::observationsFlowOntoTheNextPage() {
    // Twelve lines of 10 pt text in an 85-pixel box: five fit (lines 15.3 px apart); the rest
    // goes on at the top of page 2, before the chart.
    QString typed;
    for (int i = 1; i <= 12; ++i) typed += QString("Line %1\n").arg(i, 2, 10, QChar('0'));
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::StepRoad());
    const QString pdf = ReportToPdf(window.wizard, {typed}, m_dir.filePath("flow.pdf"));
    QCOMPARE(PdfPages(pdf), 4);
    const QString first = PageText(pdf, 1);
    const QString second = PageText(pdf, 2);
    for (int i = 1; i <= 12; ++i) {
        const QString line = QString("Line %1").arg(i, 2, 10, QChar('0'));
        QVERIFY2((i <= 5 ? first : second).contains(line), qPrintable(line));
        QVERIFY2(!(i <= 5 ? second : first).contains(line), qPrintable(line));
    }
    QVERIFY(second.contains("Observations (continued)"));
    QVERIFY(second.indexOf("Line 06") < second.indexOf("Line 12"));
    QVERIFY(PageText(pdf, 3).contains("Graphic"));
    QVERIFY(PageText(pdf, 4).contains("page 4 of 4"));
}

void TestReporte::observationsWrapAtTheBoxsWidth() {
    QPrinter printer(QPrinter::HighResolution);
    taldor::output::SetUpReportPrinter(printer);
    const taldor::output::ReportTextMeasurer measurer(&printer);
    const std::string sentence =
        "The bed downstream of the sill was armoured with coarse gravel after the last flood, "
        "so the equilibrium depth is expected to be reached slowly.";
    const std::vector<std::string> lines =
        taldor::WrapText(measurer, taldor::ReportFont::Text, sentence, 490);
    QVERIFY(lines.size() >= 2);
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    QCOMPARE(joined, sentence);
    // Each line within the box's width as the printer measures it, and the next word would not
    // have fitted.
    const QFontMetricsF metrics(taldor::output::ReportQFont(taldor::ReportFont::Text), &printer);
    const double boxWidth = 490 * printer.resolution() / 96.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromStdString(lines[i]);
        QVERIFY(metrics.horizontalAdvance(line) <= boxWidth + 1);
        if (i + 1 < lines.size()) {
            const QString next = QString::fromStdString(lines[i + 1]).section(' ', 0, 0);
            QVERIFY(metrics.horizontalAdvance(line + " " + next) > boxWidth);
        }
    }
}

void TestReporte::chartPageInVectorForm() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    QVERIFY(!window.wizard.series(0).points.empty());
    const QString pdf = ReportToPdf(window.wizard, {}, m_dir.filePath("chart.pdf"));
    // The chart's texts are text on paper, its lines are paths: the page holds no picture.
    const QString page = PageText(pdf, 2);
    for (const char* text : {"Graphic", "Instantaneous scour depth", "Time (hrs)",
                             "Maximum scour depth (m)", "Bornmann & Julien", "Fahlbusch"}) {
        QVERIFY2(page.contains(text), text);
    }
    QProcess images;
    images.start(TALDOR_PDFIMAGES, {"-list", pdf});
    QVERIFY(images.waitForFinished(20000));
    const QStringList listed =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 2);  // the two heading lines of the listing, no image
}

void TestReporte::chartPageWithoutCurve() {
    // A bridge pier whose flow is below the time scale's critical velocity draws no curve.
    taldor::RecordedWindow window;
    taldor::testing::NamedCase road = taldor::testing::PierRoad();
    road.boxes.push_back({Box::FlujCaud, "100"});
    taldor::FollowCase(window, road);
    QVERIFY(window.wizard.results().has_value());
    for (int k = 0; k < 4; ++k) QVERIFY(window.wizard.series(k).points.empty());
    const QString pdf = ReportToPdf(window.wizard, {}, m_dir.filePath("nochart.pdf"));
    QCOMPARE(PdfPages(pdf), 3);
    const QString page = PageText(pdf, 2);
    // The page says why: U = Q / (B h) = 100 / (500 x 1.2) = 0.1667 m/s, sqrt(2) U = 0.2357 m/s
    // against Uc = 2.829 m/s of the fundamentals.
    QVERIFY2(page.simplified().contains(
                 "No scour-time curve was drawn: the velocity at the pier sqrt(2) U = 0.2357 m/s "
                 "does not exceed the critical erosion velocity Uc = 2.829 m/s, so the scour has "
                 "no time scale."),
             qPrintable(page));
    QVERIFY(!page.contains("Instantaneous scour depth"));
}

// The chart page draws the chart with the Graphic page's time axis and zoom, which the window
// hands to the report.
void TestReporte::chartPageAsTheGraphicPageShowsIt() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    QString kept;
    auto page2 = [&](const taldor::ReportChartView& view, const QString& name) {
        const QString pdf = m_dir.filePath(name);
        taldor::ui::RecordingModalHandler modal;
        modal.onDialog = [&](QDialog* dialog) -> int {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
                preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                preview->printer()->setOutputFileName(pdf);
                preview->findChild<QPrintPreviewWidget*>()->print();
            }
            return QDialog::Rejected;
        };
        taldor::output::ShowReport(nullptr, window.wizard, {}, kept, view);
        return PageText(pdf, 2).split('\n');
    };
    taldor::ReportChartView view;
    QCOMPARE(TimeLabels(page2(view, "linear.pdf")), (QStringList{"0", "2", "4", "6"}));

    // Logarithmic: whole decades up to 10 h, above the 5.46 h of the longest curve.
    view.logTime = true;
    QStringList lines = page2(view, "log.pdf");
    const QStringList decades = TimeLabels(lines);
    QVERIFY2(decades.size() >= 3, qPrintable(decades.join(' ')));
    QCOMPARE(decades.last(), QString("10"));
    for (qsizetype i = 0; i < decades.size(); ++i) {
        const double v = decades[i].toDouble();
        QCOMPARE(qRound(std::log10(v) * 1000), 1000 * (1 - int(decades.size() - 1 - i)));
    }
    QVERIFY(lines.join('\n').contains("5.25 m"));

    // Zoomed to 2 to 4 h and 3 to 5 m: steps of 0.5 along both axes; Fahlbusch's equilibrium
    // depth of 5.25 m lies above the view, Bornmann & Julien's 3.15 m inside it.
    view.logTime = false;
    view.zoom = taldor::ReportChartView::Window{2, 4, 3, 5};
    lines = page2(view, "zoom.pdf");
    QCOMPARE(TimeLabels(lines), (QStringList{"2", "2.5", "3", "3.5", "4"}));
    QStringList depths;
    for (const QString& line : lines) {
        if (QRegularExpression("^\\s*\\d+(\\.\\d+)?\\s*$").match(line).hasMatch())
            depths << line.trimmed();
    }
    QCOMPARE(depths, (QStringList{"5", "4.5", "4", "3.5", "3"}));
    QVERIFY(lines.join('\n').contains("3.15 m"));
    QVERIFY(!lines.join('\n').contains("5.25 m"));
}

// The details end with the Results page's range checks that are not inside calibration, its
// plausibility notes and the summary of the active depths, flowing onto a further page. A wide
// culvert of prototype size, Q = 50 m3/s over B = 20 m at h = 2 m: the checks' numbers from
// tests/compute/reference/validity_cases.py, the summary from report_notes.py.
void TestReporte::notesOnValidityAndPlausibility() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::WideCulvertPrototypeRoad());
    QVERIFY(window.wizard.results().has_value());
    const QString pdf = ReportToPdf(window.wizard, {}, m_dir.filePath("notes.pdf"));
    QCOMPARE(PdfPages(pdf), 4);
    const QString third = PageText(pdf, 3);
    const QString fourth = PageText(pdf, 4);
    QVERIFY(third.contains("Validity and plausibility"));
    QVERIFY(fourth.contains("Calculation details (continued)"));
    QVERIFY(fourth.contains("page 4 of 4"));
    // The notes in order, each whole, wherever its lines were broken: the body of the two pages
    // without their header lines, page numbers and the heading of the continuation.
    QStringList body;
    for (const QString& page : {third, fourth}) {
        QStringList lines = page.split('\n');
        lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
        lines.removeFirst();  // the header line
        lines.removeLast();   // "page N of 4"
        body << lines;
    }
    body.removeIf(
        [](const QString& l) { return l.trimmed() == "Calculation details (continued)"; });
    const QString text = body.join(' ').simplified();
    const QStringList notes = {
        // 85 mm against 2.5-9.7 mm (calibration) and 0.43-9.7 mm: 85 / 9.7 = 8.763.
        "Qayoum: Mean diameter (d50) 85 mm: outside both ranges, 8.763 x above 9.7 (calibration "
        "2.5/9.7, validation 0.43/9.7 mm)",
        // q = 50 / 20 = 2.5 m2/s inside 0.31-2.76, 2.5 / 0.024 = 104.2 above calibration.
        "Qayoum: Specific discharge 2.5 m^2/s: inside the validation range only, 104.2 x above "
        "0.024 (calibration 0.008/0.024, validation 0.31/2.76 m^2/s; the sheet prints [l/s])",
        // Vj = q / (0.6 a) = 2.5 / 0.27 = 9.259 m/s, 9.259 / 2.76 = 3.355.
        "Altinbilek & Basmaci: Jet velocity 9.259 m/s: outside both ranges, 3.355 x above 2.76 "
        "(calibration 0.55/2.76, validation 0.31/2.76 m/s)",
        // Breusers' sheet gives no calibration range.
        "Breusers: Mean diameter (d50) 85 mm: outside both ranges, 8.763 x above 9.7 "
        "(calibration -, validation 0.43/9.7 mm)",
        "Hoffmans: Specific discharge 2.5 m^2/s: outside both ranges, 38.46 x above 0.065 "
        "(calibration 0.002/0.065, validation - m^2/s; the sheet prints [l/s])",
        "Active depths: median 2.93 m, range 1.72 to 3.69 m (4 formulae)",
    };
    qsizetype at = 0;
    for (const QString& note : notes) {
        const qsizetype found = text.indexOf(note, at);
        QVERIFY2(found >= 0, qPrintable("not printed in order: " + note + "\n" + text));
        at = found + note.size();
    }
    // Nineteen checks, none inside calibration, and the summary.
    QCOMPARE(text.count("outside both ranges") + text.count("inside the validation range only"),
             19);
    QVERIFY(fourth.contains("Active depths: median 2.93 m"));
}

void TestReporte::detailsListEveryIntermediateQuantity_data() {
    QTest::addColumn<int>("road");
    QTest::addColumn<int>("pages");
    const auto& roads = EveryRoad();
    for (int i = 0; i < int(roads.size()); ++i) {
        // The culverts of the default data fail most of their range checks (some twenty lines
        // of notes for the wide one, a dozen for the pipes), and the plunging jet's eight
        // intermediate quantities with the inputs never entered: the details go on over a page.
        const std::string name = roads[std::size_t(i)]().name;
        QTest::newRow(name.c_str())
            << i << (name == "122" || name == "31" || name == "1122" ? 4 : 3);
    }
}

void TestReporte::detailsListEveryIntermediateQuantity() {
    QFETCH(int, road);
    QFETCH(int, pages);
    taldor::RecordedWindow window;
    taldor::FollowCase(window, EveryRoad()[std::size_t(road)]());
    const QString pdf = ReportToPdf(window.wizard, {}, m_dir.filePath("details.pdf"));
    QCOMPARE(PdfPages(pdf), pages);
    const QString text = PageText(pdf, 3);
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QVERIFY(text.contains("Calculation details"));
    QVERIFY(text.contains("Flow and sediment fundamentals"));

    const taldor::ProblemState& s = window.wizard.state();
    const taldor::CalculationDetails details = taldor::BuildCalculationDetails(
        s.ProbCodi, s, window.wizard.panel().slot, window.wizard.roughnessByHeight());
    QVERIFY(details.fundamentals.size() == 15);
    QVERIFY(!details.problem.empty());
    // Each quantity on a line of its own: symbol, name, value and unit, in the table's order.
    int at = 0;
    std::vector<taldor::DetailRow> rows = details.fundamentals;
    rows.insert(rows.end(), details.problem.begin(), details.problem.end());
    for (const taldor::DetailRow& r : rows) {
        const QRegularExpression re(
            "^\\s*" + QRegularExpression::escape(QString::fromStdString(r.symbol)) + " +" +
            QRegularExpression::escape(QString::fromStdString(r.name)) + " +" +
            QRegularExpression::escape(QString::fromStdString(r.value)) + " +" +
            QRegularExpression::escape(QString::fromStdString(r.unit)) + "\\s*$");
        while (at < lines.size() && !re.match(lines[at]).hasMatch()) ++at;
        QVERIFY2(at < lines.size(),
                 qPrintable("not printed in order: " + re.pattern() + "\n" + text));
        ++at;
    }
    // Each evaluated formula: its author, then its published form.
    const QString flat = text.simplified();
    for (const taldor::DetailFormulaText& f : details.formulas) {
        const QString author = QString::fromStdString(f.author);
        const QString form = QString::fromStdString(f.form).simplified();
        QVERIFY2(flat.contains(author + " " + form.left(20)), qPrintable(author + ": " + form));
    }
}

void TestReporte::fonts() {
    const QFont text = taldor::output::ReportQFont(taldor::ReportFont::Text);
    const QFont heading = taldor::output::ReportQFont(taldor::ReportFont::Heading);
    const QFont title = taldor::output::ReportQFont(taldor::ReportFont::Title);
    QCOMPARE(text.pointSizeF(), 10.0);
    QVERIFY(!text.bold());
    QCOMPARE(heading.pointSizeF(), 10.0);
    QVERIFY(heading.bold());
    QCOMPARE(title.pointSizeF(), 16.0);
    QVERIFY(title.weight() >= QFont::Bold);
    const QString family = QFontInfo(text).family();
    if (family != "Arial" && family != "Liberation Sans") {
        QSKIP("neither Arial nor Liberation Sans is installed");
    }
}

QTEST_MAIN(TestReporte)
#include "tst_reporte.moc"
