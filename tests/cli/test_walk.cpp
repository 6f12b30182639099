// A new user's walk, through taldor-calc: water at 15 degC, d50 of 2 mm, Q = 50 m3/s, a river
// 20 m wide and 2 m deep. Each of its roads ends in a refusal naming what cannot be, or in depths
// flagged for what they rest on; the answers list the inputs never entered.
#include <gtest/gtest.h>

#include <string>

#include "cli/CalcCase.h"

namespace taldor::cli {
namespace {

const char* const kWalk =
    R"("edtAguaTemp": "15", "edtSediDiamMedi": "2", "edtFlujCaud": "50", "edtCaucAnchCauc": "20",)"
    R"( "edtFlujTiraRest": "2")";

Json Walk(int phenomenon, int obstacle, const std::string& more, int jet = 0) {
    const std::string line = "{\"phenomenon\": " + std::to_string(phenomenon) +
                             ", \"obstacle\": " + std::to_string(obstacle) +
                             ", \"jet\": " + std::to_string(jet) + ", \"boxes\": {" + kWalk +
                             (more.empty() ? "" : ", " + more) + "}}";
    return AnswerLine(line, false);
}

bool Lists(const Json& list, const std::string& name) {
    for (const Json& v : list) {
        if (v == name) return true;
    }
    return false;
}

// (a) A pier, d84 and d90 never entered: the inputs are listed, every depth is marked, the
// gradation d84/d50 = 200 / 2 = 100 is noted; a d84 below d50 is refused.
TEST(Walk, PierWithDefaultGradingIsListedMarkedAndNoted) {
    const Json out = Walk(1, 1,
                          R"("edtEstrFactFormKs": "1", "edtEstrFactGrup": "1", )"
                          R"("edtSediAnguRepo": "30")");
    ASSERT_TRUE(out["error"].is_null()) << out["error"];
    EXPECT_EQ(out["code"], 22);
    EXPECT_EQ(
        out["defaults"],
        Json::array({"edtAguaDens", "edtSediDensMate", "edtForzAcelGrav", "edtCaucCoefMannCauc",
                     "edtEstrAnchPila", "edtEstrLongPila", "edtSediDiam84N3", "edtEstrAnguAtaq"}));
    // The three depths carry a mark saying what they rest on.
    ASSERT_EQ(out["marks"].size(), 3u);
    for (const Json& m : out["marks"]) {
        EXPECT_EQ(m["caption"].get<std::string>().rfind("Equilibrium max. scour depth (", 0), 0u);
        EXPECT_NE(m["text"].get<std::string>().find("Diameter 84% (d84) 200 mm"),
                  std::string::npos);
    }
    bool graded = false;
    for (const Json& n : out["summary"]["notes"]) {
        if (n["kind"] != "wide_gradation") continue;
        graded = true;
        EXPECT_EQ(n["slot"], nullptr);
        EXPECT_EQ(n["text"].get<std::string>().rfind(
                      "The gradation d84/d50 = 100 is beyond 10: a sediment this widely graded", 0),
                  0u);
    }
    EXPECT_TRUE(graded);

    const Json refused = Walk(1, 1,
                              R"("edtEstrFactFormKs": "1", "edtEstrFactGrup": "1", )"
                              R"("edtSediDiam84N3": "1.5")");
    EXPECT_EQ(refused["error"],
              Json({{"box", "edtSediDiam84N3"},
                    {"message",
                     "Diameter 84% (d84) 1.5 mm is less than Mean Diameter (d50) 2 mm: the "
                     "diameter of a coarser fraction cannot be smaller than that of a finer one."},
                    {"detail", "Diameter 84% (d84) [mm]: at least Mean Diameter (d50), 2 mm"},
                    {"code", "grading_order"}}));
    EXPECT_EQ(refused["results"], Json::array());
    // d84 equal to d50 is a grading of one size.
    EXPECT_TRUE(Walk(1, 1, R"("edtSediDiam84N3": "2")")["error"].is_null());
}

// (a) The plunging jet, d90 never entered: listed, and both depths marked.
TEST(Walk, PlungingJetWithDefaultD90IsListedAndMarked) {
    const Json out = Walk(0, 0, R"("edtEstrLongPlat": "4.5", "edtSediAnguRepo": "30")");
    ASSERT_TRUE(out["error"].is_null()) << out["error"];
    EXPECT_EQ(out["code"], 1122);
    EXPECT_TRUE(Lists(out["defaults"], "edtSediDiam90N3"));
    EXPECT_TRUE(Lists(out["defaults"], "edtFlujDifeCargRest"));
    EXPECT_FALSE(Lists(out["defaults"], "edtFlujCaud"));
    ASSERT_EQ(out["marks"].size(), 2u);
    EXPECT_NE(out["marks"][1]["text"].get<std::string>().find("Diameter 90% (d90) 250 mm"),
              std::string::npos);
    // d90 below d50 is refused.
    const Json refused = Walk(0, 0, R"("edtEstrLongPlat": "4.5", "edtSediDiam90N3": "1.99")");
    EXPECT_EQ(refused["error"]["box"], "edtSediDiam90N3");
    EXPECT_EQ(refused["error"]["code"], "grading_order");
}

// (b) A spur dike keeping its default reach of 250 m in a river 20 m wide is refused; one of
// 19.99 m is calculated.
TEST(Walk, SpurDikeAcrossTheRiverIsRefused) {
    const Json out = Walk(1, 0, "");
    EXPECT_EQ(out["error"],
              Json({{"box", "edtEstrAnchEstr"},
                    {"message",
                     "Transversal extension 250 m is not less than the river's Width 20 m: the "
                     "structure would close the whole river."},
                    {"detail", "Transversal extension [m]: less than Width, 20 m"},
                    {"code", "wider_than_river"}}));
    EXPECT_EQ(out["results"], Json::array());
    EXPECT_TRUE(Walk(1, 0, R"("edtEstrAnchEstr": "19.99")")["error"].is_null());
    // The pier as wide as the river, too.
    EXPECT_EQ(Walk(1, 1, R"("edtEstrAnchPila": "20")")["error"]["code"], "wider_than_river");
}

// (c) Water at -25 and -20 degC, an angle of repose of 0 and 2.5 openings are refused; a gate
// opening of 1.2 m is calculated.
TEST(Walk, ImpossibleValuesAreRefusedAndATallOpeningIsTaken) {
    struct Road {
        int phenomenon, obstacle;
        const char* more;
        const char* box;
        const char* code;
        const char* detail;
    };
    const Road roads[] = {
        {0, 0, R"("edtAguaTemp": "-25")", "edtAguaTemp", "out_of_range",
         "Ambient Temperature [°C]: at least 0 and at most 100"},
        {0, 0, R"("edtAguaTemp": "-20")", "edtAguaTemp", "out_of_range",
         "Ambient Temperature [°C]: at least 0 and at most 100"},
        {0, 0, R"("edtEstrLongPlat": "4.5", "edtSediAnguRepo": "0")", "edtSediAnguRepo",
         "out_of_range", "Angle of repose [°]: more than 0 and less than 90, or empty"},
        {2, 0, R"("edtEstrCantAper": "2.5")", "edtEstrCantAper", "not_whole",
         "Number of openings [-]: a whole number of at least 1"},
    };
    for (const Road& r : roads) {
        const Json out = Walk(r.phenomenon, r.obstacle, r.more);
        SCOPED_TRACE(r.more);
        EXPECT_EQ(out["error"]["box"], r.box);
        EXPECT_EQ(out["error"]["code"], r.code);
        EXPECT_EQ(out["error"]["detail"], r.detail);
        EXPECT_EQ(out["results"], Json::array());
    }
    const Json gate = Walk(0, 1, R"("edtEstrAltuAper": "1.2", "edtEstrLongPlat": "2")");
    ASSERT_TRUE(gate["error"].is_null()) << gate["error"];
    EXPECT_EQ(gate["code"], 122);
    EXPECT_EQ(gate["state"]["EstrAltuAper"], 1.2);
    EXPECT_EQ(gate["title"], "Problem of the Wide Culvert");
}

// The narrow culvert's note: Ruff and Hoffmans take the whole discharge through one opening.
TEST(Walk, NarrowCulvertSaysRuffAndHoffmansTakeTheWholeDischarge) {
    const Json out = Walk(2, 0, R"("edtEstrCantAper": "3", "edtEstrDiamAper": "1.5")");
    ASSERT_TRUE(out["error"].is_null()) << out["error"];
    bool noted = false;
    for (const Json& n : out["summary"]["notes"]) {
        if (n["kind"] == "one_opening") {
            noted = true;
            EXPECT_EQ(n["text"],
                      "Ruff and Hoffmans take the river's whole discharge Q = 50 m^3/s through "
                      "one opening, not its share through each of the 3 openings: for several "
                      "openings their depths are on the safe side.");
        }
    }
    EXPECT_TRUE(noted);
}

// A depth more than 10 times the flow depth is implausible, in the validity answer.
TEST(Walk, ImplausibleDepthsAreAnswered) {
    // The walk's gate: Breusers' wall jet digs 54.27 m under 2 m of water.
    const Json out = Walk(0, 1, R"("edtEstrAltuAper": "1.2", "edtEstrLongPlat": "2")");
    ASSERT_EQ(out["plausibility"].size(), 1u);
    const Json& p = out["plausibility"][0];
    EXPECT_EQ(p["slot"], 3);
    EXPECT_EQ(p["verdict"], "implausible");
    EXPECT_EQ(p["reason"], "deeper_than_10h");
    EXPECT_EQ(p["flow_depth"], 2.0);
    EXPECT_GT(p["depth"].get<double>(), 20.0);
    // The row's mark says so too.
    bool marked = false;
    for (const Json& m : out["marks"]) {
        if (m["caption"] == "Equilibrium max. scour depth (Breusers)")
            marked = m["text"].get<std::string>().find("implausible") != std::string::npos;
    }
    EXPECT_TRUE(marked);
}

// A decimal comma is refused with a message asking for a point.
TEST(Walk, DecimalCommaAsksForAPoint) {
    const Json out = Walk(0, 0, R"("edtFlujDifeCargRest": "2,77")");
    EXPECT_EQ(out["error"]["message"],
              "2,77 is not a number here: type a decimal point, as in 2.77.");
    EXPECT_EQ(out["error"]["code"], "decimal_comma");
}

}  // namespace
}  // namespace taldor::cli
