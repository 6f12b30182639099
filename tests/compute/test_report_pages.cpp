// The report's pages beyond the transcript of the window: the header line and "page N of M" on
// every page, observations that flow on from their box, the chart page and the calculation
// details (every intermediate quantity, the formulae evaluated, the notes), laid out with a
// fixed-pitch fake measurer.
//
// Expected detail values come from tests/compute/reference/report_details.py.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "compute/numbers/Version.h"
#include "compute/problems/Classification.h"
#include "compute/results/ReportDetails.h"
#include "compute/results/ReportLayout.h"
#include "tests/compute/FakeReportMeasurer.h"
#include "tests/support/CaseRoads.h"

namespace taldor {
namespace {

ReportLayout Build(const ReportSource& source) {
    return BuildReportLayout(source, testing::FakeReportMeasurer());
}

ReportSource SourceOf(const testing::NamedCase& road) {
    RecordedWindow window;
    FollowCase(window, road);
    EXPECT_TRUE(window.wizard.results().has_value()) << road.name;
    return ReportSourceOf(window.wizard);
}

std::string Text(const ReportLayout& layout, const std::string& name) {
    const ReportItem* item = layout.find(name);
    return item ? item->text : std::string("<missing " + name + ">");
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return lines;
        at = end + 1;
    }
}

// ---- Numbers and wrapping ------------------------------------------------------------------

TEST(FormatQuantity, FourSignificantDigitsFixedOrWithExponent) {
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, "0"},
        {1e-6, "1.000e-06"},
        {6.0, "6.000"},
        {2150.4, "2150"},
        {0.055, "0.05500"},
        {-0.5, "-0.5000"},
        {6e6, "6.000e+06"},
        {99994.0, "99994"},      // the last fixed-point value
        {99995.0, "1.000e+05"},  // rounds up into the exponent form
        {9.99996, "10.00"},      // rounding adds a digit before the point: one fewer after it
        {0.001, "0.001000"},     // the smallest fixed-point value
        {0.00099996, "0.001000"},
        {0.000999, "9.990e-04"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::nan(""), "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatQuantity(c.x, 4), c.expected) << c.x;
}

TEST(WrapText, BreaksAtSpacesAndInsideOverlongWords) {
    const testing::FakeReportMeasurer m;  // 6 px per character
    struct Case {
        const char* name;
        std::string text;
        double width;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"empty paragraph is one empty line", "", 60, {""}},
        {"fits exactly", "abcde fghi", 60, {"abcde fghi"}},
        {"one character too many", "abcde fghij", 60, {"abcde", "fghij"}},
        {"every word alone", "aaaa bbbb cccc", 30, {"aaaa", "bbbb", "cccc"}},
        {"overlong word broken where full",
         "abcdefghijklmn xy",
         30,
         {"abcde", "fghij", "klmn", "xy"}},
        {"leading spaces kept", "  indented", 60, {"  indented"}},
        // Two-byte characters are never cut in half: five characters to a line of 30 px.
        {"multi-byte characters whole", "ΔΔΔΔΔΔΔ", 30, {"ΔΔΔΔΔ", "ΔΔ"}},
        {"narrower than one character", "ab", 3, {"a", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapText(m, ReportFont::Text, c.text, c.width), c.expected) << c.name;
    }
}

// ---- Header and footer -----------------------------------------------------------------------

TEST(ReportPages, EveryPageHasTheHeaderLineAndItsNumber) {
    ReportSource source = SourceOf(testing::PlungingJetRoad());
    source.calculationName = "Weir at km 12";
    source.printedAt = "2026-12-12 12:47";
    const ReportLayout layout = Build(source);
    // The transcript, the chart, the details and their notes, which run onto a fourth page.
    ASSERT_EQ(layout.pageCount, 4);
    const std::string program = std::string("taldor ") + kProgramVersion;
    for (int p = 1; p <= 4; ++p) {
        const std::string n = std::to_string(p);
        EXPECT_EQ(Text(layout, "qrlCabecera" + n), "Weir at km 12   2026-12-12 12:47");
        EXPECT_EQ(Text(layout, "qrlPrograma" + n), program);
        EXPECT_EQ(Text(layout, "qrlPagina" + n), "page " + n + " of 4");
        const ReportItem* footer = layout.find("qrlPagina" + n);
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->page, p - 1);
        EXPECT_EQ(footer->top, kReportFooterTop);
        EXPECT_EQ(footer->anchor, ReportAnchor::Right);
        EXPECT_EQ(layout.find("qrlCabecera" + n)->top, kReportHeaderTop);
    }
    // The header stands above the title, which keeps its place.
    EXPECT_LT(kReportHeaderTop + 20, layout.find("qrlProbTipo")->top);
    EXPECT_EQ(layout.find("qrlProbTipo")->top, 50);

    // A calculation never saved has no name: the date alone.
    source.calculationName.clear();
    EXPECT_EQ(Text(Build(source), "qrlCabecera1"), "2026-12-12 12:47");
}

// The project and structure on the left of a second header line, the engineer and checker on
// its right, on every page; fields not given are left out. The line is 640 px (6 px a character)
// with at least 20 px between the halves: a half too long takes what the other leaves, both too
// long take 310 px each, and a cut half ends in "…".
TEST(ReportPages, HeaderFieldsUnderTheHeaderLine) {
    const std::string x96(96, 'x');
    const std::string x41(41, 'x');
    const struct {
        const char* name;
        ReportHeader header;
        std::string left, right;  // empty: no item
    } cases[] = {
        {"all four",
         {"Bridge over the Tala", "Pier 3", "A. Ruiz", "M. Paz"},
         "Project: Bridge over the Tala   Structure: Pier 3",
         "Engineer: A. Ruiz   Checker: M. Paz"},
        {"engineer alone", {"", "", "A. Ruiz", ""}, "", "Engineer: A. Ruiz"},
        {"structure alone", {"", "Abutment B", "", ""}, "Structure: Abutment B", ""},
        {"none", {}, "", ""},
        // 640 - 20 - 90 = 530 px for the left: 88 characters, the ellipsis one of them.
        {"long project, short right",
         {std::string(80, 'x'), "", "", "M. Paz"},
         "Project: " + std::string(78, 'x') + "\xE2\x80\xA6",
         "Checker: M. Paz"},
        // 310 px each: 51 characters.
        {"both long",
         {std::string(80, 'x'), "", "", std::string(80, 'x')},
         "Project: " + x41 + "\xE2\x80\xA6",
         "Checker: " + x41 + "\xE2\x80\xA6"},
        {"long project alone",
         {std::string(200, 'x'), "", "", ""},
         "Project: " + x96 + "\xE2\x80\xA6",
         ""},
        {"multi-byte characters kept whole",
         {std::string(90, 'x') + "ΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔ", "", "", ""},
         "Project: " + std::string(90, 'x') + "ΔΔΔΔΔΔ\xE2\x80\xA6",
         ""},
    };
    ReportSource source = SourceOf(testing::PlungingJetRoad());
    for (const auto& c : cases) {
        source.header = c.header;
        const ReportLayout layout = Build(source);
        for (int p = 1; p <= layout.pageCount; ++p) {
            const std::string n = std::to_string(p);
            const ReportItem* left = layout.find("qrlObra" + n);
            const ReportItem* right = layout.find("qrlFirmas" + n);
            EXPECT_EQ(left ? left->text : std::string(), c.left) << c.name << " page " << n;
            EXPECT_EQ(right ? right->text : std::string(), c.right) << c.name << " page " << n;
            if (left) {
                EXPECT_EQ(left->page, p - 1);
                EXPECT_EQ(left->x, kReportHeadingLeft);
                EXPECT_EQ(left->anchor, ReportAnchor::Left);
                EXPECT_EQ(left->top, kReportHeaderFieldsTop);
            }
            if (right) {
                EXPECT_EQ(right->page, p - 1);
                EXPECT_EQ(right->x, kReportHeaderRight);
                EXPECT_EQ(right->anchor, ReportAnchor::Right);
                EXPECT_EQ(right->top, kReportHeaderFieldsTop);
            }
        }
    }
    // The line stands between the header line and the title, a line's height (16) from each.
    EXPECT_GE(kReportHeaderFieldsTop, kReportHeaderTop + 16);
    EXPECT_LE(kReportHeaderFieldsTop + 16, Build(source).find("qrlProbTipo")->top);
}

TEST(ReportPages, NoItemLeavesThePrintableArea) {
    ReportSource source = SourceOf(testing::PierRoad());
    source.observations = std::vector<std::string>(40, std::string(200, 'x'));
    source.notes.assign(60, "Breusers: q = 6.0 m2/s is outside the calibration range.");
    const ReportLayout layout = Build(source);
    const testing::FakeReportMeasurer m;
    for (const ReportItem& item : layout.items) {
        ASSERT_GE(item.page, 0) << item.name;
        ASSERT_LT(item.page, layout.pageCount) << item.name;
        const double width = item.width > 0 ? item.width : m.textWidth(item.font, item.text);
        const double left = item.anchor == ReportAnchor::Right ? item.x - width : item.x;
        EXPECT_GE(left, 0) << item.name;
        EXPECT_LE(left + width, kReportPageWidth) << item.name;
        EXPECT_GE(item.top, 0) << item.name;
        const int bottom = item.top + (item.height > 0 ? item.height : 16);
        EXPECT_LE(bottom, kReportPageHeight) << item.name;
        // Nothing but the footer runs into the footer's band.
        if (item.name.rfind("qrlPagina", 0) != 0) {
            EXPECT_LE(bottom, kReportBodyBottom) << item.name;
        }
    }
}

// ---- Observations ----------------------------------------------------------------------------

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i));
    return lines;
}

TEST(ReportObservations, WhatFitsStaysInTheBox) {
    ReportSource source = SourceOf(testing::StepRoad());
    source.observations = Numbered(5);  // 5 lines of 16 px in 85 px
    const ReportLayout layout = Build(source);
    EXPECT_EQ(Text(layout, "qrmObservaciones"), "Line 1\nLine 2\nLine 3\nLine 4\nLine 5");
    EXPECT_EQ(layout.find("qrmObservaciones_2"), nullptr);
    EXPECT_EQ(layout.pageCount, 3);
}

TEST(ReportObservations, TheRestFlowsOntoTheNextPage) {
    ReportSource source = SourceOf(testing::StepRoad());
    source.observations = Numbered(12);
    const ReportLayout layout = Build(source);
    const ReportItem* box = layout.find("qrmObservaciones");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->page, 0);
    EXPECT_EQ(box->kind, ReportItemKind::Block);
    EXPECT_EQ(box->text, "Line 1\nLine 2\nLine 3\nLine 4\nLine 5");
    EXPECT_EQ(box->lineSpacing, 16.0);

    // Page 2 goes on under its own heading; the chart and the details follow.
    const ReportItem* rest = layout.find("qrmObservaciones_2");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->page, 1);
    EXPECT_EQ(rest->text, "Line 6\nLine 7\nLine 8\nLine 9\nLine 10\nLine 11\nLine 12");
    EXPECT_EQ(rest->x, 60);
    EXPECT_EQ(rest->width, 490);
    EXPECT_EQ(rest->top, 70);
    EXPECT_EQ(Text(layout, "qrlTituloPagina2"), "Observations (continued)");
    EXPECT_EQ(layout.find("qrlTituloPagina2")->top, 50);
    EXPECT_EQ(Text(layout, "qrlTituloPagina3"), "Graphic");
    EXPECT_EQ(Text(layout, "qrlTituloPagina4"), "Calculation details");
    EXPECT_EQ(layout.pageCount, 4);
    EXPECT_EQ(Text(layout, "qrlPagina2"), "page 2 of 4");
}

TEST(ReportObservations, LongParagraphsWrapAndRunOverSeveralPages) {
    // One paragraph of 100 words of 9 characters: 8 words (79 characters) to a line of 490 px,
    // 13 lines; then 150 short lines. Page 2 holds (1000 - 70) / 16 = 58 lines.
    std::string paragraph;
    for (int i = 0; i < 100; ++i) paragraph += (i ? " w" : "w") + std::to_string(10000000 + i);
    std::vector<std::string> typed = {paragraph};
    for (const std::string& line : Numbered(150)) typed.push_back(line);
    ReportSource source = SourceOf(testing::StepRoad());
    source.observations = typed;
    const ReportLayout layout = Build(source);

    std::vector<std::string> printed = Split(Text(layout, "qrmObservaciones"));
    EXPECT_EQ(printed.size(), 5u);
    const char* const parts[] = {"qrmObservaciones_2", "qrmObservaciones_2_2",
                                 "qrmObservaciones_2_3"};
    const std::size_t sizes[] = {58, 58, 13 + 150 - 5 - 58 - 58};
    for (int i = 0; i < 3; ++i) {
        const ReportItem* part = layout.find(parts[i]);
        ASSERT_NE(part, nullptr) << parts[i];
        EXPECT_EQ(part->page, 1 + i);
        const std::vector<std::string> lines = Split(part->text);
        EXPECT_EQ(lines.size(), sizes[i]) << parts[i];
        EXPECT_LE(part->top + part->height, kReportBodyBottom);
        printed.insert(printed.end(), lines.begin(), lines.end());
        EXPECT_EQ(Text(layout, "qrlTituloPagina" + std::to_string(2 + i)),
                  "Observations (continued)");
    }
    // Every word and line once, in order, none cut.
    ASSERT_EQ(printed.size(), 163u);
    std::string words;
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_LE(printed[i].size(), 81u);
        words += (i ? " " : "") + printed[i];
    }
    EXPECT_EQ(words, paragraph);
    EXPECT_EQ(printed[13], "Line 1");
    EXPECT_EQ(printed[162], "Line 150");
    EXPECT_EQ(Text(layout, "qrlTituloPagina5"), "Graphic");
}

// ---- Chart page --------------------------------------------------------------------------------

TEST(ReportChartPage, TheChartOnPage2OrWhyThereIsNone) {
    ReportSource source = SourceOf(testing::PlungingJetRoad());
    ASSERT_FALSE(source.series[0].points.empty());
    ReportLayout layout = Build(source);
    const ReportItem* chart = layout.find("qrgGrafico");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->kind, ReportItemKind::Chart);
    EXPECT_EQ(chart->page, 1);
    EXPECT_EQ(chart->x, kReportChartLeft);
    EXPECT_EQ(chart->width, kReportChartWidth);
    EXPECT_EQ(chart->height, kReportChartHeight);
    EXPECT_EQ(layout.find("qrlGraficoVacio"), nullptr);

    for (SeriesState& s : source.series) s.points.clear();
    layout = Build(source);
    EXPECT_EQ(layout.find("qrgGrafico"), nullptr);
    EXPECT_EQ(Text(layout, "qrlGraficoVacio"),
              "No scour-time curve was drawn in this calculation.");
    EXPECT_EQ(layout.find("qrlGraficoVacio")->page, 1);
}

TEST(ReportChartPage, WhyThereIsNoCurve) {
    // A bridge pier under 100 m3/s: U = 100 / (500 x 1.2) = 0.1667 m/s, sqrt(2) U = 0.2357 m/s
    // below Uc = 2.829 m/s.
    testing::NamedCase road = testing::PierRoad();
    road.boxes.push_back({Box::FlujCaud, "100"});
    const ReportSource source = SourceOf(road);
    const std::string reason =
        "No scour-time curve was drawn: the velocity at the pier sqrt(2) U = 0.2357 m/s does not "
        "exceed the critical erosion velocity Uc = 2.829 m/s, so the scour has no time scale.";
    EXPECT_EQ(source.noCurveReason, reason);
    const ReportLayout layout = Build(source);
    EXPECT_EQ(layout.find("qrgGrafico"), nullptr);
    EXPECT_EQ(layout.find("qrlGraficoVacio"), nullptr);  // the reason says it
    const ReportItem* why = layout.find("qrmGraficoVacio");
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(why->page, 1);
    EXPECT_EQ(why->kind, ReportItemKind::Block);
    EXPECT_EQ(why->width, kReportChartWidth);
    // 640 px hold 106 characters: broken before "critical", which would end at the 107th.
    EXPECT_EQ(Split(why->text),
              (std::vector<std::string>{
                  "No scour-time curve was drawn: the velocity at the pier sqrt(2) U = 0.2357 m/s "
                  "does not exceed the",
                  "critical erosion velocity Uc = 2.829 m/s, so the scour has no time scale."}));
}

// ---- Calculation details ---------------------------------------------------------------------

// The symbols of a group of detail rows ("F" fundamentals, "P" the model problem), in order.
std::vector<std::string> Symbols(const ReportLayout& layout, const char* group) {
    std::vector<std::string> out;
    for (int i = 1;; ++i) {
        const ReportItem* item =
            layout.find("qrlDet" + std::string(group) + std::to_string(i) + "S");
        if (!item) return out;
        out.push_back(item->text);
    }
}

struct DetailsCase {
    testing::NamedCase (*road)();
    std::vector<std::string> problemSymbols;
    std::vector<std::string> formulae;  // authors, in slot order
};

class ReportDetailsByCode : public ::testing::TestWithParam<DetailsCase> {};

TEST_P(ReportDetailsByCode, EveryIntermediateQuantityAndEvaluatedFormula) {
    const DetailsCase& c = GetParam();
    const ReportSource source = SourceOf(c.road());
    const ReportLayout layout = Build(source);
    const std::vector<std::string> fundamentals = {"ν",    "q", "Δ",  "D*", "θc", "u*c", "n", "C",
                                                   "√g/C", "U", "u*", "θ",  "Fr", "Re",  "Uc"};
    EXPECT_EQ(Symbols(layout, "F"), fundamentals);
    EXPECT_EQ(Symbols(layout, "P"), c.problemSymbols);
    EXPECT_EQ(Text(layout, "qrlDetTitulo2"), ModelProblemName(source.code));
    for (int i = 1; i <= static_cast<int>(fundamentals.size() + c.problemSymbols.size()); ++i) {
        const bool f = i <= static_cast<int>(fundamentals.size());
        const std::string stem = std::string("qrlDet") + (f ? "F" : "P") +
                                 std::to_string(f ? i : i - static_cast<int>(fundamentals.size()));
        EXPECT_FALSE(Text(layout, stem + "V").empty()) << stem;
        EXPECT_EQ(Text(layout, stem + "U").front(), '[') << stem;
    }
    std::vector<std::string> authors;
    for (int i = 1;; ++i) {
        const ReportItem* item = layout.find("qrlDetFormula" + std::to_string(i));
        if (!item) break;
        authors.push_back(item->text);
        const ReportItem* form = layout.find("qrmDetFormula" + std::to_string(i));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->kind, ReportItemKind::Block);
        EXPECT_TRUE(form->text.rfind("ys = ", 0) == 0 || form->text.rfind("Lf = ", 0) == 0)
            << form->text;
        EXPECT_EQ(form->page, item->page);
    }
    EXPECT_EQ(authors, c.formulae);
    // The details start on a page of their own after the chart's.
    EXPECT_EQ(Text(layout, "qrlTituloPagina3"), "Calculation details");
    EXPECT_EQ(layout.find("qrlDetF1S")->page, 2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryModelProblem, ReportDetailsByCode,
    ::testing::Values(
        DetailsCase{testing::StepRoad, {"Vj", "r0", "α", "t1"}, {"Bornmann & Julien"}},
        DetailsCase{testing::PlungingJetRoad,
                    {"Vj", "r0", "β", "α", "t1"},
                    {"Bornmann & Julien", "Fahlbusch"}},
        DetailsCase{testing::WideCulvertRoad,
                    {"yj", "Vj", "Frj", "r0", "β", "α", "t1"},
                    {"Qayoum", "Altinbilek & Basmaci", "Breusers", "Hoffmans"}},
        DetailsCase{testing::NarrowCulvertRoad,
                    {"Vo", "r0", "β", "α", "t1"},
                    {"Rajaratnam & Berry", "Ruff", "Breusers", "Hoffmans"}},
        DetailsCase{testing::VortexRoad,
                    {"Cp", "√g/Cp", "r0", "fC", "α", "αD", "t1", "qb", "qss", "qt"},
                    {"Dietz"}},
        DetailsCase{testing::GateVortexRoad,
                    {"D", "Cp", "√g/Cp", "r0", "fC", "α", "αD", "t1", "qb", "qss", "qt"},
                    {"Dietz"}},
        DetailsCase{testing::SpurDikeRoad,
                    {"m", "K", "α", "αD", "t1"},
                    {"Ahmad", "Liu", "Dietz", "Breusers"}},
        DetailsCase{testing::ProtectedSpurDikeRoad, {"m", "α", "αD", "t1"}, {"Dietz"}},
        DetailsCase{testing::PierRoad,
                    {"σ", "Kθ", "Kσ", "K", "t1"},
                    // The fourth slot's switch asks for the failure lengths.
                    {"Breusers", "CSU", "Johnson", "Critical failure length"}}),
    [](const auto& param_info) { return std::string(param_info.param.road().name); });

// Values of three problems against the reference script: every row's value, and its unit.
TEST(ReportDetailsValues, AgainstTheReferenceScript) {
    struct Expect {
        const char* symbol;
        const char* value;
        const char* unit;
    };
    const std::vector<Expect> fundamentals = {
        {"ν", "1.000e-06", "[m^2/s]"},   {"q", "6.000", "[m^2/s]"},     {"Δ", "1.650", "[-]"},
        {"D*", "2150", "[-]"},           {"θc", "0.05500", "[-]"},      {"u*c", "0.2751", "[m/s]"},
        {"n", "0.03200", "[s/m^(1/3)]"}, {"C", "32.21", "[m^(1/2)/s]"}, {"√g/C", "0.09723", "[-]"},
        {"U", "5.000", "[m/s]"},         {"u*", "0.4861", "[m/s]"},     {"θ", "0.1718", "[-]"},
        {"Fr", "1.457", "[-]"},          {"Re", "6.000e+06", "[-]"},    {"Uc", "2.829", "[m/s]"},
    };
    struct Problem {
        testing::NamedCase (*road)();
        std::vector<Expect> rows;
    };
    const Problem problems[] = {
        {testing::PlungingJetRoad,
         {{"Vj", "7.372", "[m/s]"},
          {"r0", "1.500", "[-]"},
          {"β", "6.800", "[-]"},
          {"α", "5.500", "[-]"},
          {"t1", "0.001149", "[h]"}}},
        {testing::PierRoad,
         {{"σ", "2.353", "[-]"},
          {"Kθ", "1.000", "[-]"},
          {"Kσ", "0.3782", "[-]"},
          {"K", "0.3782", "[-]"},
          {"t1", "0.2792", "[h]"}}},
        {testing::VortexRoad,
         {{"Cp", "32.21", "[m^(1/2)/s]"},
          {"√g/Cp", "0.09723", "[-]"},
          {"r0", "0.2524", "[-]"},
          {"fC", "1.000", "[-]"},
          {"α", "2.610", "[-]"},
          {"αD", "1.757", "[-]"},
          {"t1", "0.01288", "[h]"},
          {"qb", "0.005482", "[m^2/s]"},
          {"qss", "2.237e-04", "[m^2/s]"},
          {"qt", "0.005516", "[m^2/s]"}}},
    };
    for (const Problem& p : problems) {
        const ReportLayout layout = Build(SourceOf(p.road()));
        const std::string name = p.road().name;
        for (std::size_t i = 0; i < fundamentals.size(); ++i) {
            const std::string stem = "qrlDetF" + std::to_string(i + 1);
            EXPECT_EQ(Text(layout, stem + "S"), fundamentals[i].symbol) << name;
            EXPECT_EQ(Text(layout, stem + "V"), fundamentals[i].value) << name << " " << stem;
            EXPECT_EQ(Text(layout, stem + "U"), fundamentals[i].unit) << name << " " << stem;
        }
        for (std::size_t i = 0; i < p.rows.size(); ++i) {
            const std::string stem = "qrlDetP" + std::to_string(i + 1);
            EXPECT_EQ(Text(layout, stem + "S"), p.rows[i].symbol) << name;
            EXPECT_EQ(Text(layout, stem + "V"), p.rows[i].value) << name << " " << stem;
            EXPECT_EQ(Text(layout, stem + "U"), p.rows[i].unit) << name << " " << stem;
        }
    }
}

TEST(ReportDetailsValues, ManningFromTheRoughnessHeightIsNamedSo) {
    testing::NamedCase road = testing::StepRoad();
    road.byHeight = true;
    road.boxes.push_back({Box::AltuRugoCauc, "235"});
    const ReportLayout layout = Build(SourceOf(road));
    EXPECT_EQ(Text(layout, "qrlDetF7S"), "n");
    EXPECT_EQ(Text(layout, "qrlDetF7R"), "Manning coefficient from ks");
    // n = 0.4 h^(1/6) / (sqrt(g) ln(12 h / ks)) with ks = 0.235 m, h = 1.2 m: 0.03199.
    EXPECT_EQ(Text(layout, "qrlDetF7V"), "0.03199");
}

// A quantity that the routine writes only under a condition is not printed from an earlier
// calculation: the condition just met and just missed.
TEST(ReportDetailsValues, ConditionalQuantitiesNotComputedAreSaid) {
    struct Case {
        const char* name;
        std::int32_t code;
        void (*set)(ProblemState&);
        std::array<bool, kSlotCount> bold;
        const char* symbol;
        bool computed;
    };
    auto value = [](const CalculationDetails& d, const std::string& symbol) {
        for (const DetailRow& r : d.problem) {
            if (r.symbol == symbol) return r.value;
        }
        return std::string("<no row>");
    };
    const Case cases[] = {
        // Time scale A: alpha U > Uc (5.5 * 0.5 = 2.75 against 2.75 and 2.74).
        {"jet, alpha U = Uc",
         1122,
         [](ProblemState& s) {
             s.FlujCoefAlfa = 5.5, s.FlujVeloMedi = 0.5, s.OutpVeloCritEros = 2.75;
         },
         {true, true, false, false},
         "t1",
         false},
        {"jet, alpha U > Uc",
         1122,
         [](ProblemState& s) {
             s.FlujCoefAlfa = 5.5, s.FlujVeloMedi = 0.5, s.OutpVeloCritEros = 2.74;
         },
         {true, true, false, false},
         "t1",
         true},
        // The step also needs h below its depth.
        {"step, h = depth",
         1121,
         [](ProblemState& s) {
             s.FlujCoefAlfa = 5.5, s.FlujVeloMedi = 5, s.OutpVeloCritEros = 2.8;
             s.FlujTiraRest = 1.2, s.OutpErosMaxi1 = 1.2;
         },
         {true, false, false, false},
         "t1",
         false},
        {"step, h < depth",
         1121,
         [](ProblemState& s) {
             s.FlujCoefAlfa = 5.5, s.FlujVeloMedi = 5, s.OutpVeloCritEros = 2.8;
             s.FlujTiraRest = 1.2, s.OutpErosMaxi1 = 1.21;
         },
         {true, false, false, false},
         "t1",
         true},
        // The grain coefficient belongs to Fahlbusch (jet) and Hoffmans (culverts).
        {"jet, Fahlbusch inactive",
         1122,
         [](ProblemState&) {},
         {true, false, false, false},
         "β",
         false},
        {"jet, Fahlbusch active",
         1122,
         [](ProblemState&) {},
         {false, true, false, false},
         "β",
         true},
        {"wide culvert, Hoffmans inactive",
         122,
         [](ProblemState&) {},
         {true, true, true, false},
         "β",
         false},
        {"narrow culvert, Hoffmans active",
         31,
         [](ProblemState&) {},
         {false, false, false, true},
         "β",
         true},
        // Time scale B of the pier: sqrt(2) U > Uc.
        {"pier, sqrt2 U = Uc",
         22,
         [](ProblemState& s) { s.FlujVeloMedi = 2.0, s.OutpVeloCritEros = std::sqrt(2.0) * 2.0; },
         {true, true, true, false},
         "t1",
         false},
        {"pier, sqrt2 U > Uc",
         22,
         [](ProblemState& s) { s.FlujVeloMedi = 2.0, s.OutpVeloCritEros = 2.8; },
         {true, true, true, false},
         "t1",
         true},
        // The confined vortex's solid discharges belong to live bed, theta > theta_c.
        {"vortex, clear water",
         111,
         [](ProblemState& s) {
             s.FlujCoefAlfa = 2.6, s.OutpParaMovi = 0.055, s.OutpParaMoviCrit = 0.055;
         },
         {true, false, false, false},
         "qb",
         false},
        {"vortex, live bed",
         111,
         [](ProblemState& s) {
             s.FlujCoefAlfa = 2.6, s.OutpParaMovi = 0.056, s.OutpParaMoviCrit = 0.055;
         },
         {false, false, false, false},
         "qt",
         true},
        // The protected spur dike's time scale needs h below Dietz's depth.
        {"protected dike, h = depth",
         211,
         [](ProblemState& s) { s.FlujCoefAlfa = 4.2, s.FlujTiraRest = 1.2, s.OutpErosMaxi1 = 1.2; },
         {false, false, false, false},
         "t1",
         false},
        {"protected dike, h < depth",
         211,
         [](ProblemState& s) { s.FlujCoefAlfa = 4.2, s.FlujTiraRest = 1.2, s.OutpErosMaxi1 = 1.3; },
         {false, false, false, false},
         "t1",
         true},
    };
    for (const Case& c : cases) {
        ProblemState s;
        s.TiemCara = 12.5;  // an earlier calculation's values
        s.SediCoefGran = 6.8;
        s.OutpCaudSoliFond = s.OutpCaudSoliTota = 0.25;
        c.set(s);
        std::array<FormulaSlot, kSlotCount> slots{};
        for (std::size_t k = 0; k < slots.size(); ++k) slots[k].bold = c.bold[k];
        const std::string v = value(BuildCalculationDetails(c.code, s, slots, false), c.symbol);
        if (c.computed) {
            EXPECT_NE(v, kNotComputed) << c.name;
            EXPECT_NE(v, "<no row>") << c.name;
        } else {
            EXPECT_EQ(v, kNotComputed) << c.name;
        }
    }
}

TEST(ReportDetailsFormulae, OnlyTheEvaluatedFormulaeAndDietzAlways) {
    std::array<FormulaSlot, kSlotCount> slots{};
    slots[1].bold = true;  // Fahlbusch only
    CalculationDetails d = BuildCalculationDetails(1122, ProblemState{}, slots, false);
    ASSERT_EQ(d.formulas.size(), 1u);
    EXPECT_EQ(d.formulas[0].author, "Fahlbusch");
    EXPECT_EQ(d.formulas[0].form, "ys = (20 / β) · √(sin θj · q · Vj / g)");

    // Dietz is the confined vortex's and the protected spur dike's only formula, evaluated
    // whatever its slot's state.
    for (std::int32_t code : {111, 121, 211}) {
        d = BuildCalculationDetails(code, ProblemState{}, {}, false);
        ASSERT_EQ(d.formulas.size(), 1u) << code;
        EXPECT_EQ(d.formulas[0].author, "Dietz") << code;
    }
    // The step subtracts the jump height from Bornmann & Julien's depth; the jet does not.
    slots = {};
    slots[0].bold = true;
    const std::string minusD = " − D";
    auto endsWithMinusD = [&minusD](const std::string& form) {
        return form.size() > minusD.size() &&
               form.compare(form.size() - minusD.size(), minusD.size(), minusD) == 0;
    };
    EXPECT_TRUE(endsWithMinusD(
        BuildCalculationDetails(1121, ProblemState{}, slots, false).formulas[0].form));
    EXPECT_FALSE(endsWithMinusD(
        BuildCalculationDetails(1122, ProblemState{}, slots, false).formulas[0].form));
    // No model problem, no rows beyond the fundamentals.
    d = BuildCalculationDetails(11, ProblemState{}, slots, false);
    EXPECT_EQ(d.fundamentals.size(), 15u);
    EXPECT_TRUE(d.problem.empty());
    EXPECT_TRUE(d.formulas.empty());
}

// Every formula of every model problem can be printed: a published form beside each name, and
// intermediate quantities for each problem.
TEST(ReportDetailsTable, EveryFormulaHasItsPublishedForm) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        EXPECT_FALSE(p.intermediates.empty()) << p.code;
        for (const FormulaSpec& f : p.formulae) {
            if (!f.name) continue;
            ASSERT_NE(f.publishedForm, nullptr) << p.code << " " << f.name;
            const std::string form = f.publishedForm;
            EXPECT_TRUE(form.rfind("ys = ", 0) == 0 || form.rfind("Lf = ", 0) == 0) << form;
        }
    }
}

// The notes come from the Results page's checks: the inputs never entered, each range check not
// inside calibration as "formula: line", the plausibility notes, then the summary of the active
// depths. Numbers from tests/compute/reference/validity_cases.py and report_notes.py.
TEST(ReportDetailsNotes, TheResultsPagesChecksAndSummary) {
    // Pipe culvert of laboratory size: of 17 checks, five lie outside calibration.
    ReportSource source = SourceOf(testing::Named("31", 2, 0, 0,
                                                  {{Box::FlujCaud, "1"},
                                                   {Box::CaucAnchCauc, "10"},
                                                   {Box::SediDiamMedi, "2"},
                                                   {Box::FlujTiraRest, "0.61"},
                                                   {Box::EstrDiamAper, "0.5"},
                                                   {Box::EstrCantAper, "2"}}));
    ASSERT_GE(source.notes.size(), 7u);
    // Water, sediment, gravity and roughness kept their default texts, and d90.
    EXPECT_EQ(source.notes[0],
              "Inputs never entered, their default text kept: Density (water) 1000 kg/m^3, "
              "Ambient Temperature 20 °C, Density (sediment) 2650 kg/m^3, Acceleration of "
              "Gravity 9.81 m/s^2, Manning Coefficient 0.032 m^(1/3)/s, Diameter 90% (d90) 250 "
              "mm.");
    const char* const prefixes[] = {
        "Rajaratnam & Berry: Jet velocity ", "Rajaratnam & Berry: Opening diameter ",
        "Ruff: Downstream depth ", "Ruff: Opening diameter ", "Hoffmans: Discharge "};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(source.notes[i + 1].rfind(prefixes[i], 0), 0u) << source.notes[i + 1];
    // Ruff's downstream depth: 0.61 m inside 0.01-0.61, 0.61 / 0.20 = 3.05 above calibration.
    EXPECT_EQ(source.notes[3],
              "Ruff: Downstream depth 0.61 m: inside the validation range only, 3.05 x above 0.2 "
              "(calibration 0.05/0.20, validation 0.01/0.61 m)");
    EXPECT_EQ(source.notes.back().rfind("Active depths: median ", 0), 0u);

    // Wide culvert of the default data: the formulae disagree by 14.10 / 1.54 = 9.162, and
    // Breusers' 14.10 m is more than 10 x 1.2 m.
    // Altinbilek & Basmaci's 13.18 m is too: the notes after the disagreement say so, in slot
    // order.
    source = SourceOf(testing::WideCulvertRoad());
    ASSERT_GE(source.notes.size(), 4u);
    EXPECT_EQ(source.notes[source.notes.size() - 4],
              "The formulae disagree: their depths span a factor of 9.162 (1.54 to 14.10 m), more "
              "than 3");
    EXPECT_EQ(source.notes[source.notes.size() - 3],
              "Altinbilek & Basmaci: the depth 13.18 m is more than 10 times the flow depth h = "
              "1.20 m: implausible, not only outside the formula's data.");
    EXPECT_EQ(source.notes[source.notes.size() - 2],
              "Breusers: the depth 14.10 m is more than 10 times the flow depth h = 1.20 m: "
              "implausible, not only outside the formula's data.");
    EXPECT_EQ(source.notes.back(),
              "Active depths: median 9.28 m, range 1.54 to 14.10 m (4 formulae)");

    // Prototype size: the inputs never entered, nineteen checks outside calibration and the
    // summary, flowing onto a fourth page.
    source = SourceOf(testing::WideCulvertPrototypeRoad());
    ASSERT_EQ(source.notes.size(), 21u);
    EXPECT_EQ(source.notes[4],
              "Qayoum: Specific discharge 2.5 m^2/s: inside the validation range only, 104.2 x "
              "above 0.024 (calibration 0.008/0.024, validation 0.31/2.76 m^2/s; the sheet prints "
              "[l/s])");
    EXPECT_EQ(source.notes[20], "Active depths: median 2.93 m, range 1.72 to 3.69 m (4 formulae)");
    const ReportLayout layout = Build(source);
    EXPECT_EQ(layout.pageCount, 4);
    EXPECT_EQ(Text(layout, "qrlTituloPagina4"), "Calculation details (continued)");
    EXPECT_EQ(layout.find("qrmDetNota1")->page, 2);
    EXPECT_EQ(layout.find("qrmDetNota21")->page, 3);
    // 620 px hold 103 characters: the note of 169 on two lines, broken before "(calibration",
    // which would end at the 105th; a note of a few lines is never split between pages.
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(layout.find("qrmDetNota" + std::to_string(i) + "_2"), nullptr) << i;
    EXPECT_EQ(Split(Text(layout, "qrmDetNota5")),
              (std::vector<std::string>{"Qayoum: Specific discharge 2.5 m^2/s: inside the "
                                        "validation range only, 104.2 x above 0.024",
                                        "(calibration 0.008/0.024, validation 0.31/2.76 m^2/s; "
                                        "the sheet prints [l/s])"}));
}

TEST(ReportDetailsNotes, AParagraphOfANoteALineOfItsOwn) {
    // A bridge pier with its factors empty: no formula active, what each needs, a line each.
    const ReportSource source = SourceOf(testing::Named("22", 1, 1, 0, {}));
    ASSERT_GE(source.notes.size(), 2u);
    // The first note lists the inputs never entered; the second is the one of no formula.
    EXPECT_EQ(Split(Text(Build(source), "qrmDetNota2")),
              (std::vector<std::string>{
                  "No formula was active. Each formula needs these complementary inputs:",
                  "Breusers needs: Cross-section factor Ks, Group factor, Angle of attack",
                  "CSU needs: Cross-section factor Ks, Group factor, Angle of attack",
                  "Johnson needs: Diameter 84% (d84), Cross-section factor Ks, Group factor, "
                  "Angle of attack",
                  "Critical failure length needs: Angle of repose"}));
}

TEST(ReportDetailsNotes, ANoteLongerThanAPageFlowsOver) {
    // 100 lines of 16 px: more than the 930 px of a page's body.
    ReportSource source = SourceOf(testing::VortexRoad());
    std::string note;
    for (int i = 0; i < 100; ++i)
        note += (i ? "\n" : "") + std::string("line ") + std::to_string(i);
    source.notes = {note};
    const ReportLayout layout = Build(source);
    // It starts where the details end and goes on over the pages after, line for line.
    const ReportItem* first = layout.find("qrmDetNota1");
    ASSERT_NE(first, nullptr);
    std::vector<std::string> printed = Split(first->text);
    int page = first->page;
    for (int part = 2; const ReportItem* rest = layout.find("qrmDetNota1_" + std::to_string(part));
         ++part) {
        EXPECT_EQ(rest->page, ++page);
        for (const std::string& line : Split(rest->text)) printed.push_back(line);
    }
    EXPECT_GT(page, first->page);
    ASSERT_EQ(printed.size(), 100u);
    EXPECT_EQ(printed[0], "line 0");
    EXPECT_EQ(printed[99], "line 99");
}

TEST(ReportDetailsNotes, PrintedUnderTheDetailsAndFlowingOver) {
    ReportSource source = SourceOf(testing::VortexRoad());
    source.notes.clear();
    EXPECT_EQ(Build(source).find("qrlDetTitulo4"), nullptr);  // no notes, no heading

    source.notes = {"Dietz: d50 = 85 mm is outside the calibration range 0.2-3.3 mm (by 26x).",
                    std::string(300, 'n')};
    ReportLayout layout = Build(source);
    EXPECT_EQ(Text(layout, "qrlDetTitulo4"), "Validity and plausibility");
    EXPECT_EQ(Text(layout, "qrmDetNota1"), source.notes[0]);
    // 620 px hold 103 characters.
    EXPECT_EQ(Split(Text(layout, "qrmDetNota2")).size(), 3u);

    // More notes than the page holds (about eight under the vortex's details): the details go
    // on under "(continued)".
    source.notes.assign(40, "A note of one line.");
    layout = Build(source);
    EXPECT_EQ(layout.pageCount, 4);
    EXPECT_EQ(Text(layout, "qrlTituloPagina4"), "Calculation details (continued)");
    EXPECT_EQ(layout.find("qrmDetNota1")->page, 2);
    EXPECT_EQ(layout.find("qrmDetNota40")->page, 3);
    EXPECT_EQ(Text(layout, "qrlPagina4"), "page 4 of 4");
}

}  // namespace
}  // namespace taldor
