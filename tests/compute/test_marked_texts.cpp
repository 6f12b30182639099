// Every text the core shows goes through translate(): with a lookup that marks each translation,
// no text of the Results rows, the problem titles, the messages and the refusals of the model
// problems is left unmarked. A text written without translate() would reach a Spanish user in
// English.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "compute/numbers/NumberReading.h"
#include "compute/results/ReportLayout.h"
#include "compute/state/InputBoxes.h"
#include "compute/text/Language.h"
#include "compute/text/Translate.h"
#include "compute/window/BoxHelp.h"
#include "compute/window/CaseRoad.h"
#include "tests/compute/FakeReportMeasurer.h"
#include "tests/support/CaseRoads.h"

namespace taldor {
namespace {

const std::string kMark = "\xC2\xA7";  // "§", which no English text of the program holds

bool Marked(const std::string& text) {
    return text.rfind(kMark, 0) == 0;
}

// Installs the marking lookup for one test and takes it away again.
class MarkedTexts : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLookup([](const char*, const char* source) { return kMark + source; });
    }
    void TearDown() override { SetTextLookup({}); }
};

TEST_F(MarkedTexts, EveryResultsRowAndTitleOfTheModelProblems) {
    for (const testing::NamedCase& road : testing::DefaultDataCases()) {
        SCOPED_TRACE(road.name);
        RecordedWindow window;
        const RoadOutcome out = FollowCase(window, road);
        ASSERT_EQ(out.stop, RoadOutcome::Stop::None) << out.message;
        ASSERT_TRUE(window.wizard.results().has_value());
        EXPECT_TRUE(Marked(window.wizard.problemTitle())) << window.wizard.problemTitle();
        for (const ResultRow& row : window.wizard.results()->rows) {
            EXPECT_TRUE(Marked(row.caption)) << row.caption;
            // A value is a number, or a text ("Live bed", "inactive", "null").
            if (!ReadNumber(row.value, false).has_value() || row.value.empty()) {
                EXPECT_TRUE(Marked(row.value)) << row.caption << ": " << row.value;
            }
        }
        for (const std::string& message : window.view.messages())
            EXPECT_TRUE(Marked(message)) << message;
    }
}

TEST_F(MarkedTexts, EveryRefusalAndItsLine) {
    for (const BoxInfo& info : BoxCatalogue()) {
        SCOPED_TRACE(info.stem);
        for (const char* typed : {"x", "1,5", "-1e9"}) {
            const ExitVerdict verdict = CheckBoxText(info.box, typed);
            if (verdict.accepted) continue;
            EXPECT_TRUE(Marked(verdict.message)) << typed << ": " << verdict.message;
            // The line names the box by its caption, then says what it accepts.
            EXPECT_TRUE(Marked(verdict.detail)) << verdict.detail;
            EXPECT_NE(verdict.detail.find(": " + kMark), std::string::npos) << verdict.detail;
        }
    }
}

// The help of each box: its caption, the quantity in words, what it accepts, the line under it.
TEST_F(MarkedTexts, EveryBoxsHelp) {
    for (const BoxInfo& info : BoxCatalogue()) {
        SCOPED_TRACE(info.stem);
        const BoxHelp help = DescribeBox(info.box);
        EXPECT_TRUE(Marked(help.caption)) << help.caption;
        EXPECT_TRUE(Marked(help.quantity)) << help.quantity;
        EXPECT_TRUE(Marked(help.accepted)) << help.accepted;
        const std::string text = HelpText(help);
        EXPECT_NE(text.find("\n" + kMark + "Unit "), std::string::npos) << text;
    }
}

TEST_F(MarkedTexts, TheMessagesOfTheDecisionTree) {
    struct Road {
        const char* name;
        Case c;
    };
    const Road roads[] = {
        {"protection too short", testing::CaseOf(0, 0, 1, {{Box::EstrLongPlat, "4.5"}})},
        {"inactive branch", testing::CaseOf(2, 1, 0)},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        RecordedWindow window;
        FollowCase(window, road.c);
        ASSERT_FALSE(window.view.messages().empty());
        for (const std::string& message : window.view.messages())
            EXPECT_TRUE(Marked(message)) << message;
    }
}

// The report's words: section headings, parameter captions, Results rows, the details' names
// and values, page footers. Values typed, units, symbols and formulae are no words to translate.
TEST_F(MarkedTexts, EveryWordOfTheReport) {
    const std::regex words(
        "qrlProbTipo|qrlTitulo[0-9]+|qrlTituloPagina[0-9]+|qrlPagina[0-9]+|qrlN[0-9P]P[0-9]+R|"
        "qrlNPP[0-9]+V|qrlDetTitulo[0-9]|qrlDet[FP][0-9]+[RV]|qrlGraficoVacio|qrmDetNota[0-9]+");
    for (const testing::NamedCase& road : testing::DefaultDataCases()) {
        SCOPED_TRACE(road.name);
        RecordedWindow window;
        FollowCase(window, road);
        const ReportLayout layout =
            BuildReportLayout(ReportSourceOf(window.wizard), testing::FakeReportMeasurer());
        int checked = 0;
        for (const ReportItem& item : layout.items) {
            if (!std::regex_match(item.name, words)) continue;
            // A Results value or a detail's value is a number, or a word ("inactive").
            const bool value = item.name.back() == 'V';
            if (value && ReadNumber(item.text, false).has_value()) continue;
            // A validity note begins with its formula's name, which is its author's.
            if (item.name.rfind("qrmDetNota", 0) == 0) {
                EXPECT_NE(item.text.find(kMark), std::string::npos) << item.text;
            } else {
                EXPECT_TRUE(Marked(item.text)) << item.name << ": " << item.text;
            }
            ++checked;
        }
        EXPECT_GT(checked, 20);
    }
}

// ---- The decimal comma follows the language ---------------------------------------------------

class DecimalComma : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage("en"); }
};

TEST_F(DecimalComma, SpanishReadsItAndEnglishAsksForAPoint) {
    struct Row {
        const char* language;
        const char* typed;
        bool number;
        double value;
    };
    const Row rows[] = {
        {"es", "1,5", true, 1.5},    {"es", "1.5", true, 1.5},    {"es", "-2,5e1", true, -25.0},
        {"es", ",045", true, 0.045}, {"es", "1.000,5", false, 0},  // no thousands separator
        {"es", "1,000,5", false, 0}, {"es", "1,5,", false, 0},    {"en", "1,5", false, 0},
        {"en", "1.5", true, 1.5},
    };
    for (const Row& r : rows) {
        SetLanguage(r.language);
        const std::optional<double> v = ReadNumber(r.typed);
        EXPECT_EQ(v.has_value(), r.number) << r.language << " " << r.typed;
        if (v && r.number) {
            EXPECT_EQ(*v, r.value) << r.language << " " << r.typed;
        }
    }
}

TEST_F(DecimalComma, EnglishRefusesItWithAMessageThatAsksForAPoint) {
    SetLanguage("en");
    const ExitVerdict verdict = CheckBoxText(Box::FlujCaud, "1,5");
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.code, "decimal_comma");
    EXPECT_EQ(verdict.message, "1,5 is not a number here: type a decimal point, as in 1.5.");
}

// A comma typed in Spanish is kept as the point, so that the case reads alike in every language.
TEST_F(DecimalComma, ABoxLeftInSpanishKeepsThePoint) {
    SetLanguage("es");
    RecordedWindow window;
    EXPECT_TRUE(window.type(Box::FlujCaud, "2500,5"));
    EXPECT_EQ(window.view.boxText(Box::FlujCaud), "2500.5");
    // Out of range with a comma: the ordinary refusal, not a request for a point.
    EXPECT_FALSE(window.type(Box::CaucPoro, "1,5"));
    EXPECT_EQ(window.wizard.lastError().code, "out_of_range");
}

}  // namespace
}  // namespace taldor
