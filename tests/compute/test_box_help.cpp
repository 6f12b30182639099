// What a refusal and a box's tooltip say: the values a box accepts in words, written from the
// range test's own bounds, and the formulae that use a box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "compute/problems/InputChecks.h"
#include "compute/problems/ModelProblems.h"
#include "compute/state/InputBoxes.h"
#include "compute/window/BoxHelp.h"
#include "compute/window/RecordingView.h"

namespace taldor {
namespace {

constexpr double kHuge = 1.7e308;

// Every kind of bounds the catalogue uses, and two the words must also get right.
struct WordsCase {
    const char* name;
    Bounds bounds;
    const char* words;
};

class AcceptedWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(AcceptedWords, SayWhatTheRangeTestAccepts) {
    EXPECT_EQ(AcceptedValuesText(GetParam().bounds), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AcceptedWords,
    ::testing::Values(
        // An upper end at 1.7e308 is left unsaid: nobody types such a value.
        WordsCase{"positive", {0, kHuge, 0, kHuge}, "any positive number"},
        WordsCase{"water_temperature", {0, 100, -kHuge, kHuge}, "at least 0 and at most 100"},
        WordsCase{"sediment", {0.062, kHuge, 0, kHuge}, "at least 0.062"},
        WordsCase{"non_negative", {0, kHuge, -kHuge, kHuge}, "at least 0"},
        WordsCase{"above_one", {1, kHuge, 1, kHuge}, "more than 1"},
        WordsCase{"below_a_bound_above_open_end", {-kHuge, 1.75e308, -kHuge, kHuge}, "any number"},
        WordsCase{"unit_interval", {0, 1, 0, kHuge}, "more than 0 and at most 1"},
        WordsCase{"angle", {0, 90, -kHuge, kHuge}, "at least 0 and at most 90"},
        WordsCase{"repose_angle", {0, 90, 0, 90}, "more than 0 and less than 90"},
        WordsCase{"attack_angle", {0, 90, -kHuge, 90}, "at least 0 and less than 90"},
        WordsCase{"factor", {0, 5, 0, kHuge}, "more than 0 and at most 5"},
        WordsCase{"hole_inside", {0, 10, 3, 10}, "at least 0 and less than 10, other than 3"},
        WordsCase{"open_both_ends",
                  {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0.1,
                   std::numeric_limits<double>::max()},
                  "any number, other than 0.1"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RefusalDetail, NamesCaptionUnitAndRangeOfASampleOfEveryKind) {
    const std::pair<Box, const char*> cases[] = {
        {Box::EstrAltuAper, "Opening height [m]: any positive number"},
        {Box::AguaDens, "Density [kg/m^3]: any positive number"},
        {Box::AguaTemp, "Ambient Temperature [°C]: at least 0 and at most 100"},
        {Box::SediDiamMedi, "Mean Diameter (d50) [mm]: at least 0.062"},
        {Box::EstrLongPlat, "Length of bed protection [m]: at least 0"},
        {Box::CaucPoro, "Porosity [-]: more than 0 and at most 1, or empty"},
        {Box::EstrAnguAtaq, "Angle of attack [°]: at least 0 and less than 90"},
        {Box::SediAnguRepo, "Angle of repose [°]: more than 0 and less than 90, or empty"},
        {Box::FlujAnguChorSupeLibr, "Angle jet/free surface [°]: at least 0 and at most 90"},
        {Box::EstrFactFormKb, "Structure form factor Kb [-]: more than 0 and at most 5, or empty"},
        {Box::EstrCantAper, "Number of openings [-]: a whole number of at least 1"},
        {Box::CaucCoefMannCauc, "Manning Coefficient [m^(1/3)/s]: any positive number"},
    };
    for (const auto& [box, line] : cases) EXPECT_EQ(RefusalDetail(box), line) << EditName(box);
    EXPECT_EQ(RefusalDetail(Box::FlujTiraRest, "Upstream water depth"),
              "Upstream water depth [m]: any positive number");
}

// The words read back as a user would read them, checked against the exit check at each bound
// and one step either side of it: the two cannot tell different stories for any box.
struct ReadBound {
    double value;
    bool inclusive;
};
std::optional<ReadBound> Find(const std::string& words, const std::string& inclusive,
                              const std::string& exclusive) {
    if (exclusive == "more than" && words.rfind("any positive number", 0) == 0)
        return ReadBound{0, false};
    const std::regex number("(" + inclusive + "|" + exclusive + ") (-?[0-9.e]+)");
    std::smatch m;
    if (!std::regex_search(words, m, number)) return std::nullopt;
    return ReadBound{std::stod(m[2].str()), m[1].str() == inclusive};
}

// The next double either way; from 0, the smallest step a typed number does not round away.
double Below(double v) {
    return v == 0 ? -1e-300 : std::nextafter(v, -std::numeric_limits<double>::max());
}
double Above(double v) {
    return v == 0 ? 1e-300 : std::nextafter(v, std::numeric_limits<double>::max());
}

TEST(RefusalDetail, WordsAgreeWithTheExitCheckOfEveryBox) {
    for (const BoxInfo& info : BoxCatalogue()) {
        const std::string words = AcceptedValuesText(info.box);
        const auto low = Find(words, "at least", "more than");
        const auto high = Find(words, "at most", "less than");
        ASSERT_TRUE(low) << words;
        const auto accepted = [&info](double v) {
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", v);
            return CheckBoxText(info.box, text).accepted;
        };
        const std::string name = EditName(info.box);
        const bool whole = words.find("a whole number") != std::string::npos;
        EXPECT_EQ(accepted(low->value), low->inclusive) << name << ": " << words;
        EXPECT_FALSE(accepted(Below(low->value))) << name;
        // A count takes whole numbers only: the next one, not the next double.
        EXPECT_TRUE(accepted(whole ? low->value + 1 : Above(low->value))) << name;
        if (whole) {
            EXPECT_FALSE(accepted(low->value + 0.5)) << name;
            EXPECT_FALSE(accepted(Above(low->value))) << name;
        }
        if (high) {
            EXPECT_EQ(accepted(high->value), high->inclusive) << name << ": " << words;
            EXPECT_TRUE(accepted(Below(high->value))) << name;
            EXPECT_FALSE(accepted(Above(high->value))) << name;
        } else {
            // No upper end said: any value a person types passes, up to the open end.
            EXPECT_TRUE(accepted(1.6e308)) << name << ": " << words;
            EXPECT_FALSE(accepted(kOpenEnd)) << name;
        }
        const bool saysEmpty = words.find(", or empty") != std::string::npos;
        EXPECT_EQ(CheckBoxText(info.box, "").accepted, saysEmpty) << name;
    }
}

TEST(RefusalDetail, ComesWithEveryRefusalOfTheExitCheck) {
    EXPECT_EQ(CheckBoxText(Box::EstrAltuAper, "0").detail,
              "Opening height [m]: any positive number");
    EXPECT_EQ(CheckBoxText(Box::EstrAltuAper, "1.2").detail, "");
}

TEST(RefusalDetail, WindowShowsItWithTheMessageAndKeepsItForScripts) {
    RecordedWindow w;
    EXPECT_FALSE(w.type(Box::EstrFactFormKs, "7"));
    EXPECT_EQ(w.view.messages(), std::vector<std::string>{"The value entered is not valid."});
    EXPECT_EQ(w.view.details(),
              std::vector<std::string>{"Cross-section factor Ks [-]: more than 0 and at most 5, or "
                                       "empty"});
    EXPECT_EQ(w.wizard.lastError().detail,
              "Cross-section factor Ks [-]: more than 0 and at most 5, or empty");
    EXPECT_EQ(w.wizard.lastError().code, "out_of_range");
    EXPECT_EQ(w.view.boxText(Box::EstrFactFormKs), "7");  // kept, to be corrected

    // The depth box is named as its caption reads once the phenomenon is horizontal.
    w.wizard.btnN0Click();
    w.wizard.btnContAfue01Click(1);
    ASSERT_EQ(w.wizard.depthCaption(), "Upstream water depth");
    EXPECT_FALSE(w.type(Box::FlujTiraRest, "-1"));
    EXPECT_EQ(w.view.details().back(), "Upstream water depth [m]: any positive number");
}

TEST(FormulaUses, FollowTheHighlightOfEachFormula) {
    // Worked from the formula panel's highlight table, by model problem in order of code.
    const std::pair<Box, const char*> cases[] = {
        {Box::EstrFactFormKb, "Breusers (Spur Dike/Abutment)"},
        {Box::EstrFactFormKl, "Liu (Spur Dike/Abutment)"},
        {Box::EstrFactFormKs, "Breusers, CSU, Johnson (Bridge Pier); Ahmad (Spur Dike/Abutment)"},
        {Box::SediDiam90N3,
         "Hoffmans (Narrow Culvert); Qayoum, Hoffmans (Wide Culvert); Bornmann & Julien (Step); "
         "Bornmann & Julien, Fahlbusch (Plunging Jet)"},
        {Box::SediAnguRepo,
         "Critical failure length (Bridge Pier); Altinbilek & Basmaci, Hoffmans (Wide Culvert); "
         "Bornmann & Julien (Step); Bornmann & Julien (Plunging Jet)"},
        {Box::CaucPoro, "Dietz (Confined Vortex)"},
        {Box::SediDiam84N3, "Johnson (Bridge Pier)"},
        {Box::AguaDens, ""},
        {Box::EstrAltuAper, ""},
    };
    for (const auto& [box, text] : cases)
        EXPECT_EQ(UsedByText(FormulaUses(box)), text) << EditName(box);
}

// One symbol names one quantity: no two boxes that a model problem reads share a symbol (the
// river's width B and the pier's width b were both "b").
TEST(BoxHelp, NoTwoInputsOfAProblemShareASymbol) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        for (const bool byHeight : {false, true}) {
            std::map<std::string, Box> seen;
            for (Box box : CalculationInputs(p.code, byHeight, {true, true, true, true})) {
                const QuantitySymbol symbol = SymbolOf(box);
                if (symbol.empty()) continue;
                const auto [it, fresh] = seen.emplace(symbol.plain(), box);
                EXPECT_TRUE(fresh) << p.code << ": " << symbol.plain() << " names "
                                   << EditName(it->second) << " and " << EditName(box);
            }
        }
    }
}

TEST(BoxHelp, HeadingTellsTheThreeShapeFactorsApart) {
    // Each caption names its factor, after its picker, with the factor's symbol.
    EXPECT_EQ(HelpHeading(DescribeBox(Box::EstrFactFormKb)),
              "Structure form factor Kb — used by Breusers (Spur Dike/Abutment)");
    EXPECT_EQ(HelpHeading(DescribeBox(Box::EstrFactFormKl)),
              "Form correction factor Kl — used by Liu (Spur Dike/Abutment)");
    EXPECT_EQ(HelpHeading(DescribeBox(Box::EstrFactFormKs)),
              "Cross-section factor Ks — used by Breusers, CSU, Johnson (Bridge Pier); Ahmad "
              "(Spur Dike/Abutment)");
    // One symbol per quantity, as the formulae and the drawings write it.
    EXPECT_EQ(HelpHeading(DescribeBox(Box::EstrAltuAper)), "Opening height a");
    EXPECT_EQ(HelpHeading(DescribeBox(Box::FlujTiraRest, "Upstream water depth")),
              "Upstream water depth h");
    EXPECT_EQ(HelpHeading(DescribeBox(Box::EstrAnchEstr)), "Transversal extension Lt");
    EXPECT_EQ(HelpHeading(DescribeBox(Box::CaucAnchCauc)), "Width B");
    EXPECT_EQ(HelpHeading(DescribeBox(Box::EstrAnchPila)), "Pier width b");
    EXPECT_EQ(HelpHeading(DescribeBox(Box::FlujDifeCargRest)),
              "Diff. head in/ level out ΔH — used by Qayoum (Wide Culvert); Bornmann & Julien "
              "(Step); Bornmann & Julien, Fahlbusch (Plunging Jet)");
    // A caption that already shows the symbol does not repeat it.
    EXPECT_EQ(HelpHeading(DescribeBox(Box::SediDiamMedi)), "Mean Diameter (d50)");
}

TEST(BoxHelp, EveryBoxHasItsQuantityUnitAndRange) {
    for (const BoxInfo& info : BoxCatalogue()) {
        const BoxHelp help = DescribeBox(info.box);
        const std::string text = HelpText(help);
        EXPECT_FALSE(help.quantity.empty()) << EditName(info.box);
        EXPECT_EQ(text.rfind(info.caption, 0), 0u) << text;
        EXPECT_NE(text.find(std::string("Unit ") + info.unit + "; accepts " +
                            AcceptedValuesText(info.box)),
                  std::string::npos)
            << text;
        // Only the longitudinal extension has no symbol: no drawing or formula names it.
        EXPECT_EQ(help.symbol.empty(), info.box == Box::EstrLongEstr) << EditName(info.box);
    }
}

}  // namespace
}  // namespace taldor
