// Screenshots of the bridge crossing window, one PNG per tab, the Results and the Drawing of each
// event, and its report as a PDF, to look at (run under a display, e.g. Xvfb with a window
// manager). Usage: taldor-crossing-shots [OUTPUT_FOLDER]
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <string>

#include "bridge/CrossingDrawingView.h"
#include "bridge/CrossingReport.h"
#include "bridge/CrossingWindow.h"
#include "casefile/CaseFile.h"
#include "casefile/CrossingFile.h"
#include "tests/support/QtTestGuards.h"
#include "ui/Modal.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    taldor::testing::QuietPlatformNotices();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    taldor::ui::RecordingModalHandler messages;

    std::ifstream in(TALDOR_SOURCE_DIR "/examples/mill-creek.crossing.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    taldor::casefile::Json json;
    taldor::casefile::ParseJsonText(text, json);
    taldor::crossing::BridgeCrossing crossing;
    taldor::casefile::ReadCrossing(json, crossing);

    CrossingWindow window;
    window.resize(1100, 620);
    window.loadCrossing(crossing);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
    const auto shot = [&](const QString& name) {
        QApplication::processEvents();
        QTest::qWait(50);
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    };
    QTabWidget* tabs = window.tabs();
    const char* names[] = {"1-crossing", "2-section", "3-piers", "4-abutments", "5-events"};
    for (int i = 0; i < 5; ++i) {
        tabs->setCurrentIndex(i);
        shot(QString::fromLatin1(names[i]));
    }
    window.btnCalculationClick();
    auto* event = window.findChild<QComboBox*>(QStringLiteral("cmbResultsEvent"));
    shot(QStringLiteral("6-results-Q100"));
    event->setCurrentIndex(1);
    shot(QStringLiteral("7-results-Q500"));
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* drawingEvent = window.findChild<QComboBox*>(QStringLiteral("cmbDrawingEvent"));
    shot(QStringLiteral("8-drawing-Q100"));
    drawingEvent->setCurrentIndex(1);
    shot(QStringLiteral("9-drawing-Q500"));
    window.drawingView()->zoomIn();
    shot(QStringLiteral("10-drawing-Q500-zoom"));
    if (const auto source = window.reportSource()) {
        taldor::bridge::WriteCrossingReportPdf(*source,
                                               QDir(folder).filePath(QStringLiteral("report.pdf")));
    }
    return 0;
}
