// The chart of the Graphic page: its presentation, and how the series a calculation leaves
// are shown (titles, one replace() of all the points per fill, axes from 0 over the data).
//
// Curve sizes come from tests/output/reference/jet_cases.py: for the default plunging jet both
// curves end at the 5000-point limit, at t = 5.45995 h, the deepest points 3.0413 m (Bornmann &
// Julien) and 4.3995 m (Fahlbusch).

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>
#include <clocale>
#include <cmath>

#include "output/ScourChart.h"
#include "tests/support/CaseRoads.h"
#include "tests/support/CsvFile.h"
#include "tests/support/QtTestGuards.h"
#include "ui/Modal.h"
#include "ui/SaveFile.h"

using taldor::output::ScourChart;
using taldor::testing::ReadCsv;

namespace {

// Shows every series of the window in the chart, as the window does after a calculation.
void ShowAll(ScourChart& chart, const taldor::ProblemWizard& wizard) {
    for (int k = 0; k < 4; ++k) chart.showSeries(k, wizard.series(k));
}

// The legend as the user reads it: the labels of the entries shown.
QStringList LegendLabels(const QChart* chart) {
    QStringList labels;
    for (QLegendMarker* m : chart->legend()->markers()) {
        if (m->isVisible()) labels << m->label();
    }
    return labels;
}

// Answers the save-file dialog with a path, recording the dialog's caption.
struct SaveAnswer {
    taldor::ui::RecordingModalHandler modal;
    explicit SaveAnswer(const QString& path) {
        modal.onSaveFile = [path](const QString&, const QString&, const QString&) { return path; };
    }
};

}  // namespace

class TestScourChart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { taldor::testing::FailOnQtWarnings(); }
    void cleanup() { TALDOR_VERIFY_NO_LEAK(); }

    void presentationBeforeAnyCalculation();
    void plungingJetFillsTwoSeriesOnceEach();
    void secondCalculationReplacesThePoints();
    void logarithmicTimeAxis();
    void logAxisBase_data();
    void logAxisBase();
    void zoomedLogarithmicAxisKeepsThreeLabels();
    void fewPointsAreMarked();
    void wheelZoomsAndResetShowsEverything();
    void pointUnderTheMouse();
    void imageFiles_data();
    void imageFiles();
    void paintedOnAnyDevice();
    void dataFileReadsBack();
    void failedWritesLeaveNothing();
    void emptyingAndTheAxesFollowingTheData();
    void roundAxis_data();
    void roundAxis();
};

void TestScourChart::presentationBeforeAnyCalculation() {
    ScourChart chart;
    QCOMPARE(chart.objectName(), QString("chrtGrafico"));
    QCOMPARE(chart.chart()->title(), QString("Instantaneous scour depth"));
    QCOMPARE(chart.timeAxis()->titleText(), QString("Time (hrs)"));
    QCOMPARE(chart.depthAxis()->titleText(), QString("Maximum scour depth (m)"));
    QCOMPARE(chart.timeAxis()->min(), 0.0);
    QCOMPARE(chart.depthAxis()->min(), 0.0);
    QVERIFY(chart.chart()->legend()->isVisible());

    // Colours for colour-blind readers, of distinct lightness in grey.
    struct Look {
        const char* name;
        const char* title;
        QColor colour;
    };
    const Look looks[] = {{"sr1", "(a)", QColor(187, 85, 102)},
                          {"sr2", "(b)", QColor(0, 68, 136)},
                          {"sr3", "(c)", QColor(221, 170, 51)},
                          {"sr4", "(d)", QColor(0, 0, 0)}};
    for (int k = 0; k < 4; ++k) {
        QLineSeries* s = chart.series(k);
        QCOMPARE(s->objectName(), QString(looks[k].name));
        QCOMPARE(s->name(), QString(looks[k].title));
        QCOMPARE(s->color(), looks[k].colour);
        QCOMPARE(s->pen().color(), looks[k].colour);
        QVERIFY(s->pen().widthF() >= 2.0);
        QVERIFY(!s->pointsVisible());
        QVERIFY(!s->pointLabelsVisible());
        QCOMPARE(s->count(), 0);
        QLineSeries* a = chart.plot()->asymptote(k);
        QCOMPARE(a->pen().color(), looks[k].colour);
        QCOMPARE(a->pen().style(), Qt::DashLine);
        QCOMPARE(a->count(), 0);
    }
    // Series without points keep their titles but take no place in the legend.
    QVERIFY(LegendLabels(chart.chart()).isEmpty());
    QVERIFY(!chart.logTimeBox()->isChecked());
    QVERIFY(chart.timeAxis()->isVisible());
    QVERIFY(!chart.plot()->logTimeAxis()->isVisible());
}

void TestScourChart::plungingJetFillsTwoSeriesOnceEach() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    ScourChart chart;
    chart.resize(780, 340);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int k = 0; k < 4; ++k) {
        spies.push_back(
            std::make_unique<QSignalSpy>(chart.series(k), &QLineSeries::pointsReplaced));
    }
    ShowAll(chart, window.wizard);

    const QStringList titles = {"Bornmann & Julien", "Fahlbusch", "inactive", "inactive"};
    const int counts[] = {5000, 5000, 0, 0};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(chart.series(k)->name(), titles[k]);
        QCOMPARE(chart.series(k)->count(), counts[k]);
        QCOMPARE(spies[static_cast<std::size_t>(k)]->size(), 1);
        QVERIFY(!chart.series(k)->pointsVisible());
    }
    // "inactive" twice in the legend would say nothing: only the drawn formulae are listed.
    QCOMPARE(LegendLabels(chart.chart()), (QStringList{"Bornmann & Julien", "Fahlbusch"}));

    // Each curve's equilibrium depth (3.15 and 5.25 m) as a dashed line across the whole time
    // axis, labelled with the depth as the Results page shows it.
    const double depths[] = {3.15071244496043, 5.251693823632079};
    const QStringList labels = {"3.15 m", "5.25 m"};
    for (int k = 0; k < 2; ++k) {
        QLineSeries* a = chart.plot()->asymptote(k);
        QCOMPARE(a->count(), 2);
        QCOMPARE(a->at(0).x(), 0.0);
        QCOMPARE(a->at(1).x(), chart.timeAxis()->max());
        QVERIFY(qAbs(a->at(0).y() - depths[k]) < 1e-12);
        QCOMPARE(a->at(1).y(), a->at(0).y());
        QGraphicsSimpleTextItem* label = chart.plot()->asymptoteLabel(k);
        QCOMPARE(label->text(), labels[k]);
        QVERIFY(label->isVisible());
        // Above its line, inside the plot.
        const QPointF line = chart.chart()->mapToPosition(a->at(1), a);
        const QRectF box = label->mapRectToParent(label->boundingRect());
        QVERIFY2(chart.chart()->plotArea().contains(box.center()),
                 qPrintable(QString("%1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(chart.chart()->plotArea().x())
                                .arg(chart.chart()->plotArea().y())
                                .arg(chart.chart()->plotArea().width())
                                .arg(chart.chart()->plotArea().height())));
        QVERIFY(box.bottom() <= line.y() + 0.5 && box.bottom() > line.y() - 8);
    }
    QVERIFY(!chart.plot()->asymptoteLabel(2)->isVisible());
    QCOMPARE(chart.plot()->asymptote(2)->count(), 0);
    QVERIFY(!chart.plot()->asymptoteLabel(1)->collidesWithItem(chart.plot()->asymptoteLabel(0)));
    // The points as the calculation gave them, sorted by time, from the start of scour.
    const QPointF first = chart.series(0)->at(0);
    QCOMPARE(first.x(), 0.0);
    QCOMPARE(first.y(), 0.0);
    QVERIFY(qAbs(chart.series(1)->at(4999).x() - 5.45995146000239) < 1e-9);
    QVERIFY(qAbs(chart.series(1)->at(4999).y() - 4.399456413581011) < 1e-9);
    // Axes from 0 to a round number beyond the data.
    QCOMPARE(chart.timeAxis()->min(), 0.0);
    QCOMPARE(chart.timeAxis()->max(), 6.0);
    QCOMPARE(chart.timeAxis()->tickInterval(), 2.0);
    // The depth axis reaches the higher asymptote, 5.25 m.
    QCOMPARE(chart.depthAxis()->min(), 0.0);
    QCOMPARE(chart.depthAxis()->max(), 6.0);
    QCOMPARE(chart.depthAxis()->tickInterval(), 2.0);
}

// Calculation again with the same inputs shows each curve once: the series is filled anew with
// one replace(), not extended by a copy joined back to t = 0.
void TestScourChart::secondCalculationReplacesThePoints() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::StepRoad());
    ScourChart chart;
    ShowAll(chart, window.wizard);
    QCOMPARE(chart.series(0)->count(), 5000);
    QCOMPARE(chart.series(0)->name(), QString("Bornmann & Julien"));
    const QList<QPointF> first = chart.series(0)->points();
    QSignalSpy spy(chart.series(0), &QLineSeries::pointsReplaced);
    QVERIFY(window.wizard.selectPage(taldor::Page::Nivel3));
    window.wizard.btnN3Click();
    chart.showSeries(0, window.wizard.series(0));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(chart.series(0)->count(), 5000);
    QCOMPARE(chart.series(0)->points(), first);
    QCOMPARE(chart.plot()->asymptote(0)->count(), 2);
}

void TestScourChart::emptyingAndTheAxesFollowingTheData() {
    ScourChart chart;
    taldor::SeriesState s;
    s.title = "Breusers";
    s.points = {{0, 0}, {1, 1.2}, {10, 2.4}};
    chart.showSeries(2, s);
    QVERIFY(chart.timeAxis()->max() >= 10.0);
    QVERIFY(chart.depthAxis()->max() >= 2.4);
    QCOMPARE(chart.depthAxis()->max(), 2.5);

    // A shallower series does not shrink the axes below the deeper one.
    taldor::SeriesState t{"Johnson", {{0, 0}, {3, 0.7}}};
    chart.showSeries(0, t);
    QCOMPARE(chart.timeAxis()->max(), 10.0);
    QCOMPARE(chart.depthAxis()->max(), 2.5);

    // Emptied (an input changed): the titles stay, the lines and the axes' reach go.
    QSignalSpy spy(chart.series(2), &QLineSeries::pointsReplaced);
    for (int k = 0; k < 4; ++k) chart.showSeries(k, {k == 2 ? "Breusers" : "Johnson", {}});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(chart.series(2)->count(), 0);
    QCOMPARE(chart.series(2)->name(), QString("Breusers"));
    QCOMPARE(chart.timeAxis()->min(), 0.0);
    QCOMPARE(chart.depthAxis()->max(), 1.0);
    // A slot out of range is ignored.
    chart.showSeries(4, s);
    chart.showSeries(-1, s);
}

// The base whose powers (the ticks and labels of a logarithmic axis) fall at least three times
// inside the range: whole decades when they do, else powers of 2, else the range's fourth root.
void TestScourChart::logAxisBase_data() {
    QTest::addColumn<double>("tMin");
    QTest::addColumn<double>("tMax");
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("ticks");
    QTest::newRow("seven decades") << 1e-5 << 10.0 << 10.0 << 7;
    QTest::newRow("1, 10, 100") << 1.0 << 100.0 << 10.0 << 3;
    QTest::newRow("one decade: 1, 2, 4, 8") << 1.0 << 10.0 << 2.0 << 4;
    QTest::newRow("10, 100 only: 8 to 64 by 2") << 5.0 << 100.0 << 2.0 << 4;
    QTest::newRow("2, 4, 8") << 2.0 << 8.0 << 2.0 << 3;
    // (7/3)^(1/4) = 1.2359309; log 3 / log b = 5.186 and log 7 / log b = 9.186: its powers 6
    // to 9 lie inside, 3.564, 4.405, 5.444 and 6.729.
    QTest::newRow("3 to 7") << 3.0 << 7.0 << 1.2359309 << 4;
    // 3^(1/4) = 1.3160740; 0.3 to 0.9 spans its powers -4 to -1 (-4.384 to -0.384).
    QTest::newRow("0.3 to 0.9") << 0.3 << 0.9 << 1.3160740 << 4;
}

void TestScourChart::logAxisBase() {
    QFETCH(double, tMin);
    QFETCH(double, tMax);
    QFETCH(double, base);
    QFETCH(int, ticks);
    const double got = taldor::output::LogAxisBase(tMin, tMax);
    QVERIFY2(qAbs(got - base) < 1e-6, qPrintable(QString::number(got, 'g', 10)));
    QCOMPARE(taldor::output::LogAxisTicks(got, tMin, tMax), ticks);
}

// Zoomed into less than a decade, the logarithmic axis still reads at three labels or more.
void TestScourChart::zoomedLogarithmicAxisKeepsThreeLabels() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    ScourChart chart;
    chart.resize(780, 340);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ShowAll(chart, window.wizard);
    QTest::mouseClick(chart.logTimeBox(), Qt::LeftButton);
    QLogValueAxis* log = chart.plot()->logTimeAxis();
    // The labels under the plot that read as numbers: the time axis's.
    const auto timeLabels = [&] {
        QCoreApplication::sendPostedEvents();
        chart.chart()->layout()->activate();
        QStringList labels;
        const QRectF plot = chart.chart()->plotArea();
        for (QGraphicsItem* item : chart.chart()->scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text || !text->isVisible()) continue;
            const QPointF at = text->mapToItem(chart.chart(), text->boundingRect().center());
            bool number = false;
            text->toPlainText().toDouble(&number);
            if (number && at.y() > plot.bottom() && at.y() < plot.bottom() + 40)
                labels << text->toPlainText();
        }
        return labels;
    };
    QVERIFY(timeLabels().size() >= 3);
    // 2 to 8 h: 2, 4 and 8.
    chart.plot()->setView(QRectF(QPointF(2, 0), QPointF(8, 6)));
    QCOMPARE(log->min(), 2.0);
    QCOMPARE(log->max(), 8.0);
    QCOMPARE(log->base(), 2.0);
    QStringList labels = timeLabels();
    labels.sort();
    QCOMPARE(labels, (QStringList{"2", "4", "8"}));
    // 3 to 7 h: the powers of (7/3)^(1/4) inside, to three digits.
    chart.plot()->setView(QRectF(QPointF(3, 0), QPointF(7, 6)));
    labels = timeLabels();
    labels.sort();
    QCOMPARE(labels, (QStringList{"3.56", "4.41", "5.44", "6.73"}));
    // Reset, the whole decades again.
    chart.plot()->fitAxes();
    QCOMPARE(log->base(), 10.0);
}

// The logarithmic time axis, chosen with the page's check box: the lines move onto it without
// their points at t = 0 (a logarithm has no place for them), over whole decades around the data;
// back to linear, every point returns.
void TestScourChart::logarithmicTimeAxis() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    ScourChart chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ShowAll(chart, window.wizard);
    QLogValueAxis* log = chart.plot()->logTimeAxis();
    QSignalSpy spy(chart.series(0), &QLineSeries::pointsReplaced);

    QTest::mouseClick(chart.logTimeBox(), Qt::LeftButton);
    QVERIFY(chart.logTimeBox()->isChecked());
    QVERIFY(log->isVisible());
    QVERIFY(!chart.timeAxis()->isVisible());
    QCOMPARE(log->titleText(), QString("Time (hrs)"));
    QCOMPARE(log->base(), 10.0);
    for (int k = 0; k < 2; ++k) {
        QVERIFY(chart.series(k)->attachedAxes().contains(log));
        QVERIFY(!chart.series(k)->attachedAxes().contains(chart.timeAxis()));
        QCOMPARE(chart.series(k)->count(), 4999);
        QVERIFY(chart.series(k)->at(0).x() > 0);
    }
    QCOMPARE(spy.size(), 1);
    // t1 = 0.0011487 h (tests/output/reference/jet_cases.py): the first step, 0.02 t1, lies in
    // the decade from 1e-5 h; the last point, 5.46 h, in the one up to 10 h.
    QVERIFY(qAbs(log->min() - 1e-5) < 1e-17);
    QCOMPARE(log->max(), 10.0);
    QCOMPARE(chart.depthAxis()->max(), 6.0);
    QLineSeries* a = chart.plot()->asymptote(1);
    QCOMPARE(a->count(), 2);
    QCOMPARE(a->at(0).x(), log->min());
    QCOMPARE(a->at(1).x(), log->max());
    QVERIFY(chart.plot()->asymptoteLabel(1)->isVisible());

    // A calculation while the axis is logarithmic fills the lines without t = 0 as well.
    ShowAll(chart, window.wizard);
    QCOMPARE(chart.series(1)->count(), 4999);

    QTest::mouseClick(chart.logTimeBox(), Qt::LeftButton);
    QVERIFY(!log->isVisible());
    QVERIFY(chart.timeAxis()->isVisible());
    QCOMPARE(chart.series(0)->count(), 5000);
    QCOMPARE(chart.series(0)->at(0), QPointF(0, 0));
    QCOMPARE(chart.timeAxis()->min(), 0.0);
    QCOMPARE(chart.timeAxis()->max(), 6.0);
}

void TestScourChart::fewPointsAreMarked() {
    ScourChart chart;
    taldor::SeriesState stub{"Ahmad", {{0, 0}, {0.001, 0.4}, {0.002, 0.6}}, 9.28};
    chart.showSeries(0, stub);
    QVERIFY(chart.series(0)->pointsVisible());
    QVERIFY(chart.series(0)->markerSize() >= 6);
    // The depth axis reaches the asymptote, far above the stub.
    QCOMPARE(chart.depthAxis()->max(), 10.0);
    QCOMPARE(chart.plot()->asymptoteLabel(0)->text(), QString("9.28 m"));

    taldor::SeriesState curve{"Ahmad", {}, 9.28};
    for (int i = 0; i < 30; ++i) curve.points.push_back({0.1 * i, 0.2 * i});
    chart.showSeries(0, curve);
    QVERIFY(!chart.series(0)->pointsVisible());
    chart.showSeries(0, {"Ahmad", {}, std::nullopt});
    QVERIFY(!chart.series(0)->pointsVisible());
    QVERIFY(LegendLabels(chart.chart()).isEmpty());
}

void TestScourChart::wheelZoomsAndResetShowsEverything() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    ScourChart chart;
    chart.resize(780, 340);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ShowAll(chart, window.wizard);
    QVERIFY(!chart.plot()->zoomed());
    QVERIFY(!chart.content().view.has_value());

    // The wheel turned forward over the middle of the plot zooms in around it.
    QWidget* viewport = chart.view()->viewport();
    const QPointF centre = chart.chart()->plotArea().center();
    const QPoint at = chart.view()->mapFromScene(centre);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QVERIFY(chart.plot()->zoomed());
    QVERIFY(chart.timeAxis()->max() - chart.timeAxis()->min() < 6.0);
    QVERIFY(chart.timeAxis()->min() > 0.0);
    QVERIFY(chart.depthAxis()->max() < 6.0);
    // Ticks stay a handful whatever the zoom.
    QVERIFY((chart.timeAxis()->max() - chart.timeAxis()->min()) /
                chart.timeAxis()->tickInterval() <=
            10);
    QVERIFY(chart.content().view.has_value());
    // The asymptote still spans the view.
    QCOMPARE(chart.plot()->asymptote(0)->at(0).x(), chart.timeAxis()->min());

    QTest::mouseClick(chart.findChild<QPushButton*>("btnVistInic"), Qt::LeftButton);
    QVERIFY(!chart.plot()->zoomed());
    QCOMPARE(chart.timeAxis()->min(), 0.0);
    QCOMPARE(chart.timeAxis()->max(), 6.0);
    QCOMPARE(chart.depthAxis()->max(), 6.0);
}

void TestScourChart::pointUnderTheMouse() {
    QCOMPARE(ScourChart::PointText("Breusers", QPointF(1250.4, 13.456)),
             QString("Breusers\nt = 1250 h\nZ = 13.46 m"));
    QCOMPARE(ScourChart::PointText("Ahmad", QPointF(2.5, 0.125)),
             QString("Ahmad\nt = 2.50 h\nZ = 0.13 m"));
    QCOMPARE(ScourChart::PointText("Liu", QPointF(0.0345, 1)),
             QString("Liu\nt = 0.0345 h\nZ = 1.00 m"));

    // The line under the mouse names its formula and the point.
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    ScourChart chart;
    chart.resize(780, 340);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ShowAll(chart, window.wizard);
    QSignalSpy hovered(chart.plot(), &taldor::output::ScourPlot::curveHovered);
    const QPointF onCurve = chart.series(1)->at(4000);
    const QPoint at =
        chart.view()->mapFromScene(chart.chart()->mapToPosition(onCurve, chart.series(1)));
    QTest::mouseMove(chart.view()->viewport(), at - QPoint(0, 30));
    QTest::mouseMove(chart.view()->viewport(), at);
    QTRY_VERIFY(!hovered.isEmpty());
    const QList<QVariant> last = hovered.last();
    QCOMPARE(last.at(0).toString(), QString("Fahlbusch"));
    QVERIFY(last.at(2).toBool());
    QVERIFY(qAbs(last.at(1).toPointF().y() - onCurve.y()) < 0.2);
    QVERIFY(chart.chart()->toolTip().startsWith("Fahlbusch\nt = "));
}

void TestScourChart::imageFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("svg");
    QTest::newRow("png") << "chart.png" << false;
    QTest::newRow("svg") << "chart.svg" << true;
    QTest::newRow("no suffix: png") << "chart" << false;
}

// "Save image…": PNG at twice the size on screen, or SVG drawn in vectors at the size on screen.
void TestScourChart::imageFiles() {
    QFETCH(QString, name);
    QFETCH(bool, svg);
    QTemporaryDir dir;
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::SpurDikeRoad());
    ScourChart chart;
    chart.resize(780, 340);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ShowAll(chart, window.wizard);
    const QSize onScreen = chart.view()->size();

    SaveAnswer answer(dir.filePath(name));
    QTest::mouseClick(chart.findChild<QPushButton*>("btnGrabImag"), Qt::LeftButton);
    QCOMPARE(answer.modal.saveCaptions, QStringList{"Save image"});
    QVERIFY2(answer.modal.messages.isEmpty(), qPrintable(answer.modal.messages.join("; ")));
    const QString written = dir.filePath(name.contains('.') ? name : name + ".png");
    QVERIFY(QFile::exists(written));
    if (svg) {
        QSvgRenderer renderer(written);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF().size(), QSizeF(onScreen));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Vector lines and the texts as text.
        QVERIFY(text.contains("<path") || text.contains("<polyline"));
        QVERIFY(text.contains("Instantaneous scour depth"));
        QVERIFY(text.contains("Maximum scour depth (m)"));
    } else {
        QImage image(written);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), onScreen * 2);
    }
}

// The drawing used for files and the printed report: on a plain image, the curves and the
// asymptotes show in their colours.
void TestScourChart::paintedOnAnyDevice() {
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    taldor::output::ChartContent content;
    for (int k = 0; k < 4; ++k)
        content.series[static_cast<std::size_t>(k)] = window.wizard.series(k);
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        taldor::output::PaintScourChart(painter, QRectF(0, 0, 600, 400), content);
    }
    const auto count = [&image](QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                        qAbs(c.blue() - colour.blue()) <
                    30)
                    ++n;
            }
        }
        return n;
    };
    QVERIFY(count(QColor(187, 85, 102)) > 300);
    QVERIFY(count(QColor(0, 68, 136)) > 300);
    QCOMPARE(count(QColor(221, 170, 51)), 0);  // no third curve
    // Nothing but the temporary chart was made, and none is left.
    QVERIFY(taldor::testing::LeakedTopLevels().isEmpty());
}

// "Save data…": every point of every drawn series as RFC 4180 CSV, numbers with a point even
// under a locale with a decimal comma.
void TestScourChart::dataFileReadsBack() {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const QLocale previousLocale;
    if (std::setlocale(LC_ALL, "es_ES.utf8")) QLocale::setDefault(QLocale(QLocale::Spanish));
    QTemporaryDir dir;
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::PlungingJetRoad());
    ScourChart chart;
    ShowAll(chart, window.wizard);
    SaveAnswer answer(dir.filePath("curves"));
    QTest::mouseClick(chart.findChild<QPushButton*>("btnGrabDato"), Qt::LeftButton);
    std::setlocale(LC_ALL, previous.c_str());
    QLocale::setDefault(previousLocale);
    QCOMPARE(answer.modal.saveCaptions, QStringList{"Save data"});
    QVERIFY(answer.modal.messages.isEmpty());

    const QList<QStringList> records = ReadCsv(dir.filePath("curves.csv"));
    QCOMPARE(records.size(), 1 + 2 * 5000);
    QCOMPARE(records[0], (QStringList{"Formula", "Time (h)", "Depth (m)"}));
    for (const QStringList& r : records) QCOMPARE(r.size(), 3);
    QCOMPARE(records[1], (QStringList{"Bornmann & Julien", "0", "0"}));
    QCOMPARE(records[5001][0], QString("Fahlbusch"));
    // The last point of Fahlbusch's curve, exactly (jet_cases.py).
    bool ok = false;
    QCOMPARE(records[10000][1].toDouble(&ok), 5.45995146000239);
    QVERIFY(ok);
    QVERIFY(qAbs(QLocale::c().toDouble(records[10000][2]) - 4.399456413581011) < 1e-12);
}

// A write that fails says so, naming the file, and leaves no file behind; an earlier file of the
// same name stays as it was.
void TestScourChart::failedWritesLeaveNothing() {
    QTemporaryDir dir;
    taldor::RecordedWindow window;
    taldor::FollowCase(window, taldor::testing::StepRoad());
    ScourChart chart;
    ShowAll(chart, window.wizard);
    taldor::ui::RecordingModalHandler modal;
    const QString missing = dir.filePath("no such folder/curves.csv");
    QVERIFY(!chart.writeData(missing));
    QVERIFY(!chart.writeImage(dir.filePath("no such folder/chart.png")));
    QCOMPARE(modal.messages.size(), 2);
    QVERIFY(modal.messages[0].startsWith("The file "));
    QVERIFY(modal.messages[0].contains("curves.csv could not be saved"));
    QVERIFY(!QFile::exists(missing));

    // Over an earlier file: a writer that fails half-way leaves it untouched, and no temporary
    // file stays beside it.
    const QString earlier = dir.filePath("curves.csv");
    {
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier\r\n");
    }
    QVERIFY(!taldor::ui::SaveFile(nullptr, earlier, [](QIODevice& device) {
        device.write("Formula,Time (h),Depth (m)\r\nBorn");
        return false;
    }));
    QCOMPARE(modal.messages.size(), 3);
    QFile f(earlier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("earlier\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"curves.csv"});

    // A cancelled dialog writes nothing and says nothing.
    QTest::mouseClick(chart.findChild<QPushButton*>("btnGrabDato"), Qt::LeftButton);
    QCOMPARE(modal.messages.size(), 3);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"curves.csv"});
}

void TestScourChart::roundAxis_data() {
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::newRow("none") << 0.0 << 1.0 << 0.2;
    QTest::newRow("negative") << -3.0 << 1.0 << 0.2;
    QTest::newRow("not a number") << std::nan("") << 1.0 << 0.2;
    QTest::newRow("2.4 m") << 2.4 << 2.5 << 0.5;
    QTest::newRow("exactly 10 h") << 10.0 << 10.0 << 2.0;
    QTest::newRow("exactly 2") << 2.0 << 2.0 << 0.5;
    QTest::newRow("just above 2") << 2.0001 << 2.5 << 0.5;
    QTest::newRow("4.3995 m") << 4.3995 << 5.0 << 1.0;
    QTest::newRow("5.46 h") << 5.46 << 6.0 << 2.0;
    QTest::newRow("small") << 0.0012 << 0.00125 << 0.00025;
    QTest::newRow("large") << 3100.0 << 4000.0 << 1000.0;
    QTest::newRow("just above a step") << 5.0000001 << 6.0 << 2.0;
}

void TestScourChart::roundAxis() {
    QFETCH(double, v);
    QFETCH(double, maximum);
    QFETCH(double, step);
    const taldor::output::AxisScale got = taldor::output::RoundAxis(v);
    QVERIFY2(qAbs(got.maximum - maximum) <= 1e-12 * maximum,
             qPrintable(QString::number(got.maximum, 'g', 17)));
    QVERIFY2(qAbs(got.step - step) <= 1e-12 * step, qPrintable(QString::number(got.step, 'g', 17)));
    if (v > 0) QVERIFY(got.maximum >= v);
}

QTEST_MAIN(TestScourChart)
#include "tst_scourchart.moc"
