// What cannot be, beyond one box's range: two boxes whose values cannot stand together, checked
// where they meet (leaving one while the other holds a number of the problem reached, "Continue"
// on Structure Data, "Calculation"); and the inputs a Calculation read that the user never
// entered, which the Results list and mark the depths that rest on them with.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compute/problems/InputChecks.h"
#include "compute/state/ProblemCodes.h"
#include "tests/support/CaseRoads.h"

namespace taldor {
namespace {

// ---- Pairs --------------------------------------------------------------------------------------

// Texts of the boxes a test names, default texts for the rest.
BoxTexts Texts(const std::map<Box, std::string>& typed) {
    return [typed](Box box) -> std::string {
        const auto it = typed.find(box);
        return it == typed.end() ? Info(box).defaultText : it->second;
    };
}

const std::vector<Box> kAll = [] {
    std::vector<Box> all;
    for (const BoxInfo& info : BoxCatalogue()) all.push_back(info.box);
    return all;
}();

struct PairCase {
    const char* name;
    std::map<Box, std::string> typed;
    std::optional<Box> refused;  // nothing: accepted
    std::string code{};
};

TEST(InputPairs, EachOrderAtItsBoundary) {
    const PairCase cases[] = {
        // d50 <= d84: equal passes, a hundredth of a millimetre below is refused.
        {"d84 equal to d50", {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "2"}}, {}},
        {"d84 below d50",
         {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "1.99"}},
         Box::SediDiam84N3,
         "grading_order"},
        {"d90 equal to d50",
         {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "2"}, {Box::SediDiam90N3, "2"}},
         {}},
        {"d90 below d50",
         {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "3"}, {Box::SediDiam90N3, "1.99"}},
         Box::SediDiam90N3,
         "grading_order"},
        {"d84 and d90 both below d50",
         {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "1.5e0"}, {Box::SediDiam90N3, "1.99"}},
         Box::SediDiam84N3,  // the first pair of the table that fails
         "grading_order"},
        {"d90 below d84 above d50",
         {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "5"}, {Box::SediDiam90N3, "4.99"}},
         Box::SediDiam90N3,
         "grading_order"},
        // Lt < B and b < B: just narrower passes, as wide is refused.
        {"dike just short of the far bank",
         {{Box::CaucAnchCauc, "20"}, {Box::EstrAnchEstr, "19.999"}, {Box::EstrAnchPila, "1"}},
         {}},
        {"dike as long as the river is wide",
         {{Box::CaucAnchCauc, "20"}, {Box::EstrAnchEstr, "20"}, {Box::EstrAnchPila, "1"}},
         Box::EstrAnchEstr,
         "wider_than_river"},
        {"pier just narrower than the river",
         {{Box::CaucAnchCauc, "20"}, {Box::EstrAnchEstr, "1"}, {Box::EstrAnchPila, "19.999"}},
         {}},
        {"pier as wide as the river",
         {{Box::CaucAnchCauc, "20"}, {Box::EstrAnchEstr, "1"}, {Box::EstrAnchPila, "20"}},
         Box::EstrAnchPila,
         "wider_than_river"},
        // A box that holds no number is left to its own check.
        {"d84 empty", {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, ""}}, {}},
        {"d84 not a number", {{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "1,5"}}, {}},
    };
    for (const PairCase& c : cases) {
        std::map<Box, std::string> typed = c.typed;
        // The other pairs well apart unless a case sets them.
        typed.emplace(Box::SediDiam90N3, "1000");
        typed.emplace(Box::SediDiam84N3, "900");
        const auto refusal = CheckPairs(kAll, Texts(typed));
        ASSERT_EQ(refusal.has_value(), c.refused.has_value()) << c.name;
        if (!refusal) continue;
        EXPECT_EQ(refusal->box, *c.refused) << c.name;
        EXPECT_EQ(refusal->code, c.code) << c.name;
    }
}

TEST(InputPairs, OnlyBoxesInUseAreCompared) {
    const auto texts = Texts({{Box::SediDiamMedi, "300"}, {Box::CaucAnchCauc, "20"}});
    // d84 (200 mm) and the dike (250 m) by default: only the global data in use, nothing to say.
    EXPECT_FALSE(CheckPairs({Box::SediDiamMedi, Box::CaucAnchCauc}, texts));
    EXPECT_EQ(CheckPairs({Box::SediDiamMedi, Box::SediDiam84N3}, texts)->box, Box::SediDiam84N3);
    EXPECT_EQ(CheckPairs({Box::CaucAnchCauc, Box::EstrAnchEstr}, texts)->box, Box::EstrAnchEstr);
}

TEST(InputPairs, MessagesNameBothBoxesAndValues) {
    const auto d84 =
        CheckPairs(kAll, Texts({{Box::SediDiamMedi, "2"}, {Box::SediDiam84N3, "1.5"}}));
    ASSERT_TRUE(d84);
    EXPECT_EQ(d84->message,
              "Diameter 84% (d84) 1.5 mm is less than Mean Diameter (d50) 2 mm: the diameter of a "
              "coarser fraction cannot be smaller than that of a finer one.");
    EXPECT_EQ(d84->detail, "Diameter 84% (d84) [mm]: at least Mean Diameter (d50), 2 mm");
    EXPECT_EQ(d84->other, Box::SediDiamMedi);

    const auto dike = CheckPairs(kAll, Texts({{Box::CaucAnchCauc, "20"}}));
    ASSERT_TRUE(dike);
    EXPECT_EQ(dike->message,
              "Transversal extension 250 m is not less than the river's Width 20 m: the "
              "structure would close the whole river.");
    EXPECT_EQ(dike->detail, "Transversal extension [m]: less than Width, 20 m");
}

TEST(InputPairs, TheBoxLeftIsTheOneRefused) {
    // Leaving d50 at 2.0001 mm while d84 holds 2 mm: d50 is refused, with what it accepts beside
    // d84; the message still reads in the order of the grading.
    const auto texts = Texts({{Box::SediDiamMedi, "2.0001"}, {Box::SediDiam84N3, "2"}});
    const auto left = CheckPairs(kAll, texts, Box::SediDiamMedi);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->box, Box::SediDiamMedi);
    EXPECT_EQ(left->other, Box::SediDiam84N3);
    EXPECT_EQ(left->detail, "Mean Diameter (d50) [mm]: at most Diameter 84% (d84), 2 mm");
    EXPECT_EQ(left->message,
              "Diameter 84% (d84) 2 mm is less than Mean Diameter (d50) 2.0001 mm: the diameter of "
              "a coarser fraction cannot be smaller than that of a finer one.");
    // The river narrowed under a pier 5 m wide.
    const auto river = CheckPairs(kAll, Texts({{Box::CaucAnchCauc, "5"}, {Box::EstrAnchEstr, "1"}}),
                                  Box::CaucAnchCauc);
    ASSERT_TRUE(river);
    EXPECT_EQ(river->box, Box::CaucAnchCauc);
    EXPECT_EQ(river->detail, "Width [m]: more than Pier width, 5 m");
    // A box of no pair is never refused for one.
    EXPECT_FALSE(CheckPairs(kAll, texts, Box::FlujCaud));
}

// ---- Where the window checks them -----------------------------------------------------------

const std::vector<BoxText> kWalk = {{Box::AguaTemp, "15"},
                                    {Box::SediDiamMedi, "2"},
                                    {Box::FlujCaud, "50"},
                                    {Box::CaucAnchCauc, "20"},
                                    {Box::FlujTiraRest, "2"}};

std::vector<BoxText> Walk(std::vector<BoxText> more) {
    std::vector<BoxText> boxes = kWalk;
    boxes.insert(boxes.end(), more.begin(), more.end());
    return boxes;
}

TEST(InputPairsInTheWindow, LeavingD84BelowD50OnThePiersPage) {
    RecordedWindow w;
    FollowCase(w, testing::Named("22", 1, 1, 0, Walk({})), RoadEnd::ComplementaryData);
    ASSERT_EQ(w.wizard.activePage(), Page::Nivel3);
    EXPECT_FALSE(w.type(Box::SediDiam84N3, "1.5"));
    EXPECT_EQ(w.view.messages().back(),
              "Diameter 84% (d84) 1.5 mm is less than Mean Diameter (d50) 2 mm: the diameter of a "
              "coarser fraction cannot be smaller than that of a finer one.");
    EXPECT_EQ(w.view.details().back(),
              "Diameter 84% (d84) [mm]: at least Mean Diameter (d50), 2 mm");
    EXPECT_EQ(w.wizard.lastError().code, "grading_order");
    EXPECT_EQ(w.view.focused(), Box::SediDiam84N3);
    EXPECT_EQ(w.view.boxText(Box::SediDiam84N3), "1.5");
    EXPECT_TRUE(w.type(Box::SediDiam84N3, "2"));
}

TEST(InputPairsInTheWindow, LeavingD50OnlyOnceThePiersPageWasReached) {
    // Before the obstacle is known, d84 is no input: a d50 of 250 mm is taken.
    RecordedWindow before;
    EXPECT_TRUE(before.type(Box::SediDiamMedi, "250"));
    // Once the pier's page has been opened, d84's 200 mm stands against it.
    RecordedWindow w;
    FollowCase(w, testing::Named("22", 1, 1, 0, Walk({})), RoadEnd::ComplementaryData);
    ASSERT_TRUE(w.wizard.selectPage(Page::Nivel0));
    EXPECT_FALSE(w.type(Box::SediDiamMedi, "250"));
    EXPECT_EQ(w.view.details().back(),
              "Mean Diameter (d50) [mm]: at most Diameter 84% (d84), 200 mm");
    // The step reads d90, not d84: the same d50 stands.
    RecordedWindow step;
    FollowCase(step, testing::Named("1121", 0, 0, 1, Walk({{Box::EstrLongPlat, "4.5"}})),
               RoadEnd::ComplementaryData);
    ASSERT_TRUE(step.wizard.selectPage(Page::Nivel0));
    EXPECT_TRUE(step.type(Box::SediDiamMedi, "240"));
    EXPECT_FALSE(step.type(Box::SediDiamMedi, "251"));  // above d90's 250 mm
}

TEST(InputPairsInTheWindow, ContinueRefusesADikeAcrossTheRiver) {
    // The walk's spur dike keeps its default reach of 250 m in a river 20 m wide.
    RecordedWindow w;
    const RoadOutcome out = FollowCase(w, testing::Named("212", 1, 0, 0, Walk({})));
    EXPECT_EQ(out.stop, RoadOutcome::Stop::Refused);
    ASSERT_TRUE(out.box);
    EXPECT_EQ(*out.box, Box::EstrAnchEstr);
    EXPECT_EQ(out.code, "wider_than_river");
    EXPECT_EQ(out.message,
              "Transversal extension 250 m is not less than the river's Width 20 m: the "
              "structure would close the whole river.");
    // Nothing beyond Structure Data: no Complementary Data, no Results.
    EXPECT_EQ(w.wizard.activePage(), Page::Nivel2);
    EXPECT_FALSE(w.wizard.tabVisible(Page::Nivel3));
    EXPECT_FALSE(w.wizard.tabVisible(Page::Problema));
    // 19.99 m reaches short of the far bank.
    EXPECT_TRUE(w.type(Box::EstrAnchEstr, "19.99"));
    w.wizard.btnN2Click();
    EXPECT_EQ(w.wizard.lastError().kind, ProblemWizard::CommandError::Kind::None);
}

TEST(InputPairsInTheWindow, NarrowingTheRiverUnderAPier) {
    RecordedWindow w;
    FollowCase(w, testing::PierRoad());
    ASSERT_TRUE(w.wizard.tabVisible(Page::Problema));
    ASSERT_TRUE(w.wizard.selectPage(Page::Nivel0));
    // The pier is 5 m wide.
    EXPECT_FALSE(w.type(Box::CaucAnchCauc, "5"));
    EXPECT_EQ(w.wizard.lastError().code, "wider_than_river");
    EXPECT_TRUE(w.type(Box::CaucAnchCauc, "5.01"));
}

TEST(InputPairsInTheWindow, CalculationChecksWhatItReads) {
    // A d84 below d50 that no exit check saw (the texts typed before any answer): the
    // Calculation refuses it and calculates nothing.
    RecordedWindow w;
    const RoadOutcome out = FollowCase(w, testing::Named("22", 1, 1, 0,
                                                         Walk({{Box::SediDiam84N3, "1.5"},
                                                               {Box::EstrFactFormKs, "1"},
                                                               {Box::EstrFactGrup, "1"}})));
    EXPECT_EQ(out.stop, RoadOutcome::Stop::Refused);
    ASSERT_TRUE(out.box);
    EXPECT_EQ(*out.box, Box::SediDiam84N3);
    EXPECT_FALSE(w.wizard.tabVisible(Page::Problema));
    EXPECT_FALSE(w.wizard.results().has_value());
    // A text out of its box's range set by program is refused too, not calculated.
    RecordedWindow direct;
    FollowCase(direct, testing::PierRoad(), RoadEnd::ComplementaryData);
    direct.view.setBoxText(Box::AguaTemp, "-25");
    direct.wizard.btnN3Click();
    EXPECT_EQ(direct.wizard.lastError().kind, ProblemWizard::CommandError::Kind::Refused);
    EXPECT_EQ(direct.wizard.lastError().box, Box::AguaTemp);
    EXPECT_FALSE(direct.wizard.tabVisible(Page::Problema));
}

// The third road: water of -25 and -20 degC, an angle of repose of 0, 2.5 openings, and a
// gate opening of 1.2 m, which is no longer capped at 1 m.
TEST(InputPairsInTheWindow, TheWalksBoxRefusals) {
    struct Road {
        const char* name;
        testing::NamedCase road;
        std::optional<Box> refused;
        const char* code;
    };
    const Road roads[] = {
        {"-25 degC", testing::Named("111", 0, 0, 0, Walk({{Box::AguaTemp, "-25"}})), Box::AguaTemp,
         "out_of_range"},
        {"-20 degC", testing::Named("111", 0, 0, 0, Walk({{Box::AguaTemp, "-20"}})), Box::AguaTemp,
         "out_of_range"},
        {"repose 0",
         testing::Named("1122", 0, 0, 0,
                        Walk({{Box::EstrLongPlat, "4.5"}, {Box::SediAnguRepo, "0"}})),
         Box::SediAnguRepo, "out_of_range"},
        {"2.5 openings", testing::Named("31", 2, 0, 0, Walk({{Box::EstrCantAper, "2.5"}})),
         Box::EstrCantAper, "not_whole"},
        {"1.2 m opening",
         testing::Named("122", 0, 1, 0,
                        Walk({{Box::EstrAltuAper, "1.2"}, {Box::EstrLongPlat, "2"}})),
         std::nullopt, ""},
    };
    for (const Road& r : roads) {
        RecordedWindow w;
        const RoadOutcome out = FollowCase(w, r.road);
        if (!r.refused) {
            EXPECT_EQ(out.stop, RoadOutcome::Stop::None) << r.name << ": " << out.message;
            EXPECT_TRUE(w.wizard.tabVisible(Page::Problema)) << r.name;
            EXPECT_EQ(w.wizard.state().EstrAltuAper, 1.2) << r.name;
            continue;
        }
        EXPECT_EQ(out.stop, RoadOutcome::Stop::Refused) << r.name;
        EXPECT_EQ(out.box, r.refused) << r.name;
        EXPECT_EQ(out.code, r.code) << r.name;
    }
}

// ---- Inputs never entered
// -------------------------------------------------------------------------

TEST(CalculationInputs, TheBoxesACalculationReads) {
    const std::array<bool, kSlotCount> all{true, true, true, true};
    // The pier: global and local data, Manning's n, its two dimensions and its five boxes.
    EXPECT_EQ(CalculationInputs(kCodeBridgePier, false, all),
              (std::vector<Box>{Box::AguaDens, Box::AguaTemp, Box::SediDensMate, Box::SediDiamMedi,
                                Box::ForzAcelGrav, Box::FlujCaud, Box::CaucAnchCauc,
                                Box::CaucCoefMannCauc, Box::FlujTiraRest, Box::EstrAnchPila,
                                Box::EstrLongPila, Box::SediAnguRepo, Box::SediDiam84N3,
                                Box::EstrFactFormKs, Box::EstrFactGrup, Box::EstrAnguAtaq}));
    // The roughness as chosen.
    const auto byHeight = CalculationInputs(kCodeBridgePier, true, all);
    EXPECT_NE(std::find(byHeight.begin(), byHeight.end(), Box::AltuRugoCauc), byHeight.end());
    EXPECT_EQ(std::find(byHeight.begin(), byHeight.end(), Box::CaucCoefMannCauc), byHeight.end());
    // The wide culvert reads d90 only for Qayoum (slot 1) or Hoffmans (slot 4).
    const auto without = CalculationInputs(kCodeWideCulvert, false, {false, true, true, false});
    EXPECT_EQ(std::find(without.begin(), without.end(), Box::SediDiam90N3), without.end());
    const auto with = CalculationInputs(kCodeWideCulvert, false, {false, false, false, true});
    EXPECT_NE(std::find(with.begin(), with.end(), Box::SediDiam90N3), with.end());
    // A structure-level code: what "Continue" reads.
    const auto margin = CalculationInputs(kCodeMarginObstacle, false, all);
    EXPECT_EQ(std::vector<Box>(margin.end() - 3, margin.end()),
              (std::vector<Box>{Box::EstrLongPlat, Box::EstrLongEstr, Box::EstrAnchEstr}));
}

TEST(DefaultInputs, TextEqualToTheDefaultAndNeverAnEmptyOne) {
    const std::vector<Box> read{Box::AguaDens, Box::FlujCaud, Box::SediAnguRepo,
                                Box::EstrFactFormKs, Box::SediDiam84N3};
    // "1000.0" reads as the default but was typed; 3000 and 200 are the default texts; the
    // angle of repose and Ks start empty and are never listed.
    const auto texts = Texts({{Box::AguaDens, "1000.0"}});
    EXPECT_EQ(DefaultInputs(read, texts), (std::vector<Box>{Box::FlujCaud, Box::SediDiam84N3}));
    EXPECT_EQ(BoxValuesText(DefaultInputs(read, texts), texts),
              "Discharge 3000 m^3/s, Diameter 84% (d84) 200 mm");
    // The two densities and the depth are named as the page of the problem names them.
    EXPECT_EQ(BoxValuesText({Box::AguaDens, Box::SediDensMate, Box::FlujTiraRest}, Texts({}),
                            kCodeSpurDike),
              "Density (water) 1000 kg/m^3, Density (sediment) 2650 kg/m^3, Upstream water "
              "depth 1.2 m");
    EXPECT_EQ(BoxValuesText({Box::EstrCantAper}, Texts({})), "Number of openings 250");
}

TEST(DepthInputs, EachFormulasOwnBoxesAndTheGlobalData) {
    const std::vector<Box> boxes{Box::FlujCaud, Box::EstrDiamAper, Box::EstrCantAper,
                                 Box::SediDiam90N3, Box::CaucCoefMannCauc};
    // Ruff takes the whole discharge through one pipe of diameter D: not the count.
    EXPECT_EQ(DepthInputs(kCodeNarrowCulvert, 1, boxes),
              (std::vector<Box>{Box::FlujCaud, Box::EstrDiamAper, Box::CaucCoefMannCauc}));
    // Hoffmans' grain coefficient comes from d90.
    EXPECT_EQ(DepthInputs(kCodeNarrowCulvert, 3, boxes), boxes);
    // Every pier formula's factor K takes d84 through the gradation.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(DepthInputs(kCodeBridgePier, k, {Box::SediDiam84N3, Box::SediAnguRepo}),
                  std::vector<Box>{Box::SediDiam84N3})
            << k;
    }
}

TEST(DefaultInputs, TheWalksPierMarksEveryDepth) {
    // d84 left at 200 mm over a d50 of 2 mm: every depth rests on it (and on the water's and
    // sediment's densities, gravity and Manning's n, never typed either).
    RecordedWindow w;
    FollowCase(w, testing::Named("22", 1, 1, 0,
                                 Walk({{Box::EstrFactFormKs, "1"},
                                       {Box::EstrFactGrup, "1"},
                                       {Box::SediAnguRepo, "30"}})));
    ASSERT_TRUE(w.wizard.results());
    const ResultsPage& page = *w.wizard.results();
    EXPECT_EQ(page.assessment.defaults,
              (std::vector<Box>{Box::AguaDens, Box::SediDensMate, Box::ForzAcelGrav,
                                Box::CaucCoefMannCauc, Box::EstrAnchPila, Box::EstrLongPila,
                                Box::SediDiam84N3, Box::EstrAnguAtaq}));
    int marked = 0;
    for (const ResultRow& r : page.rows) {
        if (r.stem.rfind("OutpErosMaxi", 0) != 0) {
            EXPECT_FALSE(r.warned) << r.stem;
            continue;
        }
        EXPECT_TRUE(r.warned) << r.stem;
        EXPECT_NE(r.warningText.find("Rests on inputs never entered, their default text kept: "
                                     "Density (water) 1000 kg/m^3, "),
                  std::string::npos)
            << r.warningText;
        EXPECT_NE(r.warningText.find("Diameter 84% (d84) 200 mm"), std::string::npos);
        ++marked;
    }
    EXPECT_EQ(marked, 3);
    // The gradation of 100 is noted.
    bool graded = false;
    for (const PlausibilityNote& n : page.assessment.plausibility)
        graded = graded || n.kind == PlausibilityKind::WideGradation;
    EXPECT_TRUE(graded);
}

TEST(DefaultInputs, EveryInputTypedLeavesNoMark) {
    // Every box the pier reads typed with a text other than its default.
    RecordedWindow w;
    FollowCase(w, testing::Named("22", 1, 1, 0,
                                 {{Box::AguaDens, "1000.0"},
                                  {Box::AguaTemp, "15"},
                                  {Box::SediDensMate, "2650.0"},
                                  {Box::SediDiamMedi, "2"},
                                  {Box::ForzAcelGrav, "9.810"},
                                  {Box::FlujCaud, "50"},
                                  {Box::CaucAnchCauc, "20"},
                                  {Box::CaucCoefMannCauc, "0.030"},
                                  {Box::FlujTiraRest, "2"},
                                  {Box::EstrAnchPila, "1.5"},
                                  {Box::EstrLongPila, "6"},
                                  {Box::SediDiam84N3, "6"},
                                  {Box::EstrFactFormKs, "1"},
                                  {Box::EstrFactGrup, "1"},
                                  {Box::EstrAnguAtaq, "0.0"},
                                  {Box::SediAnguRepo, "30"}}));
    ASSERT_TRUE(w.wizard.results());
    const ResultsPage& page = *w.wizard.results();
    EXPECT_TRUE(page.assessment.defaults.empty());
    EXPECT_EQ(DefaultsText(page), "");
    for (const ResultRow& r : page.rows) EXPECT_FALSE(r.warned) << r.stem << ": " << r.warningText;
    for (const InputLine& in : page.inputs) EXPECT_FALSE(in.isDefault) << EditName(in.box);
}

}  // namespace
}  // namespace taldor
