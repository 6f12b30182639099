// The road of a case through a window: how far it goes and where it stops.
#include <gtest/gtest.h>

#include "compute/window/CaseRoad.h"
#include "tests/support/CaseRoads.h"

namespace taldor {
namespace {

using Stop = RoadOutcome::Stop;
using testing::CaseOf;

TEST(CaseRoad, StopsWhereItIsAsked) {
    const Case step = CaseOf(0, 0, 1, {{Box::EstrLongPlat, "4.5"}, {Box::SediAnguRepo, "30"}});
    RecordedWindow a, b, c;
    EXPECT_EQ(FollowCase(a, step, RoadEnd::StructureData).stop, Stop::None);
    EXPECT_EQ(a.wizard.activePage(), Page::Nivel2);
    EXPECT_EQ(a.wizard.state().ProbCodi, 11);
    EXPECT_EQ(FollowCase(b, step, RoadEnd::ComplementaryData).stop, Stop::None);
    EXPECT_EQ(b.wizard.activePage(), Page::Nivel3);
    EXPECT_EQ(b.wizard.state().ProbCodi, 1121);  // the jet answered: slides on the step
    EXPECT_FALSE(b.wizard.results());
    EXPECT_EQ(FollowCase(c, step).stop, Stop::None);
    EXPECT_EQ(c.wizard.activePage(), Page::Problema);
    EXPECT_EQ(ResultsCode(c.wizard.state()), 1121);
    EXPECT_EQ(
        c.view.messages(),
        std::vector<std::string>{"The length of the protection is insufficient to be effective"});
}

TEST(CaseRoad, RefusedTextEndsTheRoadBeforeAnyAnswer) {
    RecordedWindow w;
    const RoadOutcome out =
        FollowCase(w, CaseOf(1, 1, 0, {{Box::FlujCaud, "12"}, {Box::SediDiamMedi, "0.01"}}));
    EXPECT_EQ(out.stop, Stop::Refused);
    EXPECT_EQ(out.box, Box::SediDiamMedi);
    EXPECT_EQ(out.message, "Only non-cohesive sediment is considered (d50 > 62 µm)");
    EXPECT_EQ(w.view.messages(), std::vector<std::string>{out.message});
    EXPECT_EQ(w.view.boxText(Box::FlujCaud), "12");  // typed before the refused one
    EXPECT_EQ(w.wizard.state().ProbCodi, 0);
    EXPECT_EQ(ResultsCode(w.wizard.state()), 0);
}

TEST(CaseRoad, InactiveBranchAndFaultEndTheRoad) {
    RecordedWindow inactive, overflow;
    const RoadOutcome a = FollowCase(inactive, CaseOf(2, 1, 0));
    EXPECT_EQ(a.stop, Stop::InactiveBranch);
    EXPECT_EQ(a.message, "Inactive branch");
    EXPECT_FALSE(a.box);
    EXPECT_EQ(inactive.wizard.activePage(), Page::Nivel1);
    const RoadOutcome b = FollowCase(overflow, CaseOf(0, 0, 0, {{Box::EstrAltuSaltFond, "1e308"}}));
    EXPECT_EQ(b.stop, Stop::Fault);
    EXPECT_EQ(b.message, "Floating point overflow");
    EXPECT_EQ(overflow.wizard.activePage(), Page::Nivel2);
}

TEST(CaseRoad, RoughnessHeightIsChosenBeforeTheAnswers) {
    RecordedWindow w;
    Case c = CaseOf(1, 1, 0, {{Box::AltuRugoCauc, "235.0"}});
    c.byHeight = true;
    EXPECT_EQ(FollowCase(w, c).stop, Stop::None);
    EXPECT_TRUE(w.wizard.roughnessByHeight());
    EXPECT_EQ(ResultsCode(w.wizard.state()), 22);
    EXPECT_TRUE(w.wizard.results());
}

TEST(CaseRoad, RecalculateRetypesAndCalculatesAgain) {
    const Case jet = CaseOf(0, 0, 0, {{Box::EstrLongPlat, "4.5"}, {Box::SediAnguRepo, "30"}});
    RecordedWindow w;
    ASSERT_EQ(FollowCase(w, jet).stop, Stop::None);
    const double before = w.wizard.state().OutpErosMaxi1;
    ASSERT_GT(before, 0.0);
    EXPECT_EQ(Recalculate(w, {{Box::FlujCaud, "1500"}}).stop, Stop::None);
    EXPECT_EQ(w.wizard.activePage(), Page::Problema);
    EXPECT_LT(w.wizard.state().OutpErosMaxi1, before);  // less discharge, less scour
    // A refused text: the road ends at the box.
    const RoadOutcome refused = Recalculate(w, {{Box::FlujCaud, "1,5"}});
    EXPECT_EQ(refused.stop, Stop::Refused);
    EXPECT_EQ(refused.box, Box::FlujCaud);
    // A changed key value hides every later page: there is no Calculation to press.
    RecordedWindow v;
    ASSERT_EQ(FollowCase(v, jet).stop, Stop::None);
    EXPECT_EQ(Recalculate(v, {{Box::FlujTiraRest, "1.3"}}).stop, Stop::PageHidden);
    EXPECT_FALSE(v.wizard.tabVisible(Page::Nivel3));
    EXPECT_EQ(v.wizard.activePage(), Page::Nivel1);
    // Nor is a box typed into while its page is hidden.
    const RoadOutcome hidden = Recalculate(v, {{Box::SediAnguRepo, "31"}});
    EXPECT_EQ(hidden.stop, Stop::PageHidden);
    EXPECT_EQ(hidden.box, Box::SediAnguRepo);
    EXPECT_EQ(v.view.boxText(Box::SediAnguRepo), "30");
}

}  // namespace
}  // namespace taldor
