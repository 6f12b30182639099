// From "Calculation" to the Results shown and the drawing painted in the bridge crossing window,
// on the offscreen platform: the Mill Creek bridge of the examples (4 piers, 2 abutments, 2
// events) and a long bridge of 20 piers, 2 abutments and 3 events. Prints the median and the
// slowest of N rounds; each round changes an input first, so that the results are hidden and
// the Calculation reads, evaluates and fills everything again.
//
//   QT_QPA_PLATFORM=offscreen taldor-crossing-timing [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/CrossingDrawingView.h"
#include "bridge/CrossingWindow.h"
#include "casefile/CaseFile.h"
#include "casefile/CrossingFile.h"
#include "tests/support/QtTestGuards.h"

namespace {

using taldor::crossing::BridgeCrossing;

// The processor time of this thread, ms: its own work, whatever else the machine runs.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

BridgeCrossing FirstExample() {
    std::ifstream in(TALDOR_SOURCE_DIR "/examples/crossings.jsonl");
    std::string line;
    std::getline(in, line);
    taldor::casefile::Json json;
    taldor::casefile::ParseJsonText(line, json);
    BridgeCrossing c;
    taldor::casefile::ReadCrossing(json, c);
    return c;
}

// The example widened to 20 piers across a 400 m section, with a third event.
BridgeCrossing LongBridge() {
    BridgeCrossing c = FirstExample();
    c.name = "Long bridge";
    c.section.clear();
    for (int i = 0; i <= 40; ++i) {
        const double x = i * 10.0;
        c.section.push_back({x, 92.0 + 0.0005 * (x - 200) * (x - 200)});
    }
    const taldor::crossing::Pier model = c.piers.front();
    c.piers.clear();
    for (int i = 0; i < 20; ++i) {
        taldor::crossing::Pier p = model;
        p.name = "P" + std::to_string(i + 1);
        p.station = 20.0 + 18.0 * i;
        c.piers.push_back(p);
    }
    c.abutments[0].station = 10;
    c.abutments[1].station = 390;
    c.events.push_back(c.events.back());
    c.events.back().name = "Q1000";
    for (taldor::crossing::FloodEvent& e : c.events) {
        const taldor::crossing::PierApproach a = e.piers.front();
        e.piers.clear();
        for (const auto& p : c.piers) {
            taldor::crossing::PierApproach x = a;
            x.pier = p.name;
            e.piers.push_back(x);
        }
    }
    return c;
}

void Time(const char* what, const BridgeCrossing& crossing, int rounds) {
    CrossingWindow window;
    window.loadCrossing(crossing);
    window.show();
    QApplication::processEvents();
    auto* degradation = window.findChild<QLineEdit*>(QStringLiteral("edt_degradation"));
    std::vector<double> ms;
    std::vector<double> cpu;
    int refused = 0;
    for (int i = 0; i < rounds; ++i) {
        degradation->setText(i % 2 ? QStringLiteral("0.4") : QStringLiteral("0.41"));
        QApplication::processEvents();
        QElapsedTimer timer;
        const double cpu0 = ThreadMs();
        timer.start();
        window.btnCalculationClick();
        window.repaint();  // the Results tab shown
        window.tabs()->setCurrentIndex(window.tabs()->count() - 1);
        window.drawingView()->repaint();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(ThreadMs() - cpu0);
        refused += window.hasResults() ? 0 : 1;
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf(
        "%-46s wall median %7.2f ms, slowest %7.2f ms; processor median %7.2f ms, "
        "slowest %7.2f ms (%d rounds, %d refused)\n",
        what, ms[ms.size() / 2], ms.back(), cpu[cpu.size() / 2], cpu.back(), rounds, refused);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    taldor::testing::QuietPlatformNotices();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Time("Mill Creek (4 piers, 2 abutments, 2 events)", FirstExample(), rounds);
    Time("Long bridge (20 piers, 2 abutments, 3 events)", LongBridge(), rounds);
    return 0;
}
