// The crossing's report as data: its pages, the results rows of each event with the undermined
// pier, a drawing per event on a page of its own, the factors of each element, and the header
// and footer of every page. Numbers from tests/compute/reference/crossing_reference.py --show.
#include <gtest/gtest.h>

#include <string>

#include "compute/crossing/CrossingForm.h"
#include "compute/results/CrossingReport.h"
#include "tests/compute/FakeReportMeasurer.h"

using namespace taldor;

namespace {

// The Mill Creek bridge of examples/crossings.jsonl, reduced to what the report shows.
crossing::BridgeCrossing MillCreek() {
    using namespace crossing;
    BridgeCrossing c;
    c.name = "Mill Creek bridge";
    c.materials.d50 = 0.002;
    c.degradation = 0.4;
    c.section = {{0, 101.0}, {8, 100.2}, {15, 97.5}, {25, 94.6}, {35, 93.1},  {50, 92.4},
                 {65, 92.8}, {78, 93.6}, {88, 95.8}, {96, 99.0}, {105, 100.6}};
    const auto pier = [](const char* name, double station, double a, double L, PierShape shape,
                         double angle, double foundation) {
        Pier p;
        p.name = name;
        p.station = station;
        p.a = a;
        p.L = L;
        p.shape = shape;
        p.angle = angle;
        p.foundation = foundation;
        return p;
    };
    c.piers = {pier("P1", 30, 1.2, 9, PierShape::Round, 0, 88.5),
               pier("P2", 48, 1.2, 9, PierShape::Round, 8, 86.0),
               pier("P3", 66, 1.2, 9, PierShape::Round, 8, 86.0),
               pier("P4", 84, 1.0, 6, PierShape::Square, 0, 90.5)};
    Abutment left;
    left.name = "Left";
    left.station = 12;
    left.L = 45;
    left.shape = AbutmentShape::SpillThrough;
    left.angle = 90;
    left.foundation = 90.0;
    Abutment right;
    right.name = "Right";
    right.station = 92;
    right.L = 30;
    right.shape = AbutmentShape::WingWall;
    right.angle = 80;
    right.foundation = 87.5;
    c.abutments = {left, right};
    const auto event = [](const char* name, double ws, ContractionData k,
                          std::vector<std::pair<double, double>> piers,
                          std::vector<std::array<double, 5>> abutments) {
        FloodEvent e;
        e.name = name;
        e.waterSurface = ws;
        e.contraction = k;
        const char* names[] = {"P1", "P2", "P3", "P4"};
        for (std::size_t i = 0; i < piers.size(); ++i) {
            e.piers.push_back({names[i], piers[i].first, piers[i].second});
        }
        const char* abut[] = {"Left", "Right"};
        for (std::size_t i = 0; i < abutments.size(); ++i) {
            const auto& v = abutments[i];
            e.abutments.push_back({abut[i], v[0], v[1], v[2], v[3], v[4]});
        }
        return e;
    };
    c.events = {event("Q100", 98.6, {520, 62, 3.4, 0.0009, 690, 55, 3.5, Regime::Auto},
                      {{3.2, 1.9}, {4.6, 2.5}, {4.3, 2.4}, {2.8, 1.7}},
                      {{38, 70, 60, 1.8, 0.9}, {25, 48, 42, 1.5, 0.85}}),
                event("Q500", 99.6, {700, 62, 4.2, 0.001, 930, 55, 4.3, Regime::Auto},
                      {{4.0, 2.3}, {5.4, 2.9}, {5.1, 2.8}, {3.6, 2.1}},
                      {{40, 95, 90, 2.6, 1.2}, {27, 66, 60, 2.3, 1.1}})};
    return c;
}

// The texts of the items of one page at one height, left to right as laid out.
std::vector<std::string> RowAt(const ReportLayout& layout, int page, int top) {
    std::vector<std::string> texts;
    for (const ReportItem* item : layout.page(page)) {
        if (item->top == top && item->kind == ReportItemKind::Text) texts.push_back(item->text);
    }
    return texts;
}

const ReportItem* ItemWithText(const ReportLayout& layout, const std::string& text) {
    for (const ReportItem& item : layout.items) {
        if (item.text == text) return &item;
    }
    return nullptr;
}

}  // namespace

TEST(CrossingReport, LaysOutInputsResultsDrawingsAndFactors) {
    CrossingReportSource source;
    source.crossing = MillCreek();
    ASSERT_TRUE(crossing::CheckCrossing(source.crossing).empty());
    source.result = crossing::EvaluateCrossing(source.crossing);
    source.printedAt = "2026-12-13 16:40";
    const ReportLayout layout = BuildCrossingReport(source, taldor::testing::FakeReportMeasurer());

    ASSERT_NE(layout.find("qrlTitulo"), nullptr);
    EXPECT_EQ(layout.find("qrlTitulo")->text, "Bridge crossing: Mill Creek bridge");

    // P2 in Q500: its row reads as the Results tab, undermined in bold.
    const ReportItem* p2 = nullptr;
    for (const ReportItem& item : layout.items) {
        if (item.text == "Pier P2" && item.font == ReportFont::Heading) p2 = &item;
    }
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(
        RowAt(layout, p2->page, p2->top),
        (std::vector<std::string>{"Pier P2", "4.773", "6.658", "85.835", "-0.165", "UNDERMINED"}));
    // The same pier in Q100 is not undermined.
    const ReportItem* p1 = ItemWithText(layout, "Pier P1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->font, ReportFont::Text);
    EXPECT_EQ(RowAt(layout, p1->page, p1->top),
              (std::vector<std::string>{"Pier P1", "2.337", "3.916", "89.934", "1.434", ""}));

    // One drawing per event, each on a page of its own after the results.
    std::vector<int> drawingPages;
    for (const ReportItem& item : layout.items) {
        const int k = ReportDrawingEvent(item);
        if (k < 0) continue;
        EXPECT_EQ(k, static_cast<int>(drawingPages.size()));
        drawingPages.push_back(item.page);
        EXPECT_GT(item.height, 0);
        EXPECT_LE(item.top + item.height, kReportBodyBottom);
    }
    ASSERT_EQ(drawingPages.size(), 2u);
    EXPECT_GT(drawingPages[0], p2->page);
    EXPECT_EQ(drawingPages[1], drawingPages[0] + 1);

    // The factors of each element and event after the formulae.
    const ReportItem* factors = nullptr;
    for (const ReportItem& item : layout.items) {
        // Fr = 2.9 / √(9.81 · 5.4) = 0.3984; K2 = (cos 8° + 7.5 sin 8°)^0.65 = 1.586.
        if (item.text.rfind("Q500, Pier P2: Fr 0.3984, K1 1, K2 1.586, K3 1.1, Kw 1; ", 0) == 0) {
            factors = &item;
        }
    }
    ASSERT_NE(factors, nullptr);
    EXPECT_GT(factors->page, drawingPages[1]);

    // Every page has its header and "page N of M"; nothing runs past the body.
    for (int p = 0; p < layout.pageCount; ++p) {
        ASSERT_NE(layout.find("qrlPagina" + std::to_string(p)), nullptr);
        EXPECT_EQ(layout.find("qrlPagina" + std::to_string(p))->text,
                  "page " + std::to_string(p + 1) + " of " + std::to_string(layout.pageCount));
        EXPECT_EQ(layout.find("qrlCabecera" + std::to_string(p))->text,
                  "Mill Creek bridge   2026-12-13 16:40");
    }
    for (const ReportItem& item : layout.items) {
        if (item.name.rfind("qrlPagina", 0) == 0) continue;
        EXPECT_LT(item.top, kReportBodyBottom) << item.text;
    }
}
