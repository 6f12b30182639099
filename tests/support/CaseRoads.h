#pragma once
// Cases for tests and timing programs, driven by the core's road (compute/window/CaseRoad.h): one
// named case per Results-level code with the window's default data otherwise, the cases the
// benchmarks time, a wide culvert of prototype size, and the road up to Complementary Data by the
// answers alone.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/results/ResultsRows.h"
#include "compute/window/CaseRoad.h"

namespace taldor::testing {

// A case with a name for test rows and timing lines.
struct NamedCase : Case {
    const char* name = "";
};

// A case by its answers and texts.
inline Case CaseOf(int phenomenon, int obstacle, int jet, std::vector<BoxText> boxes = {},
                   bool byHeight = false) {
    Case c;
    c.phenomenon = phenomenon;
    c.obstacle = obstacle;
    c.jet = jet;
    c.byHeight = byHeight;
    c.boxes = std::move(boxes);
    return c;
}

inline NamedCase Named(const char* name, int phenomenon, int obstacle, int jet,
                       std::vector<BoxText> boxes, bool byHeight = false) {
    NamedCase c;
    static_cast<Case&>(c) = CaseOf(phenomenon, obstacle, jet, std::move(boxes), byHeight);
    c.name = name;
    return c;
}

// The cases of the tests and benchmarks, one row each: a default-data case (the window's default
// data otherwise), a road to a model problem's Results, or both.
struct CaseRow {
    const char* name;  // among the default-data cases; nullptr: not one of them
    const char* road;  // the code it is the road to; nullptr: none
    int phenomenon;
    int obstacle;
    int jet;
    std::vector<BoxText> boxes;
};

inline const std::vector<CaseRow>& CaseTable() {
    static const std::vector<CaseRow> rows = {
        {"Step", "1121", 0, 0, 1, {{Box::EstrLongPlat, "4.5"}, {Box::SediAnguRepo, "30"}}},
        {"PlungingJet", "1122", 0, 0, 0, {{Box::EstrLongPlat, "4.5"}, {Box::SediAnguRepo, "30"}}},
        // An opening 0.45 m high under 1.2 m of water with 2 m of protection: too short.
        {"WideCulvert", "122", 0, 1, 0, {{Box::EstrLongPlat, "2"}, {Box::SediAnguRepo, "32"}}},
        {"NarrowCulvert", "31", 2, 0, 0, {}},
        {"VortexJump", nullptr, 0, 0, 0, {}},
        {nullptr, "111", 0, 0, 0, {{Box::EstrLongPlat, "20"}}},
        {"VortexGate", nullptr, 0, 1, 0, {{Box::EstrAltuAper, "0.3"}}},
        // The wide culvert's opening with 20 m of protection: the confined vortex behind a gate.
        {nullptr, "121", 0, 1, 0, {{Box::EstrLongPlat, "20"}}},
        // A clear-water vortex, whose standard curve runs to the 5000-point limit.
        {"VortexClearWater",
         nullptr,
         0,
         0,
         0,
         {{Box::FlujCaud, "1200"}, {Box::EstrAltuSaltFond, "1.02"}, {Box::EstrLongPlat, "6.2"}}},
        // The factors typed as a user types them, with and without decimals.
        {"SpurDike",
         "212",
         1,
         0,
         0,
         {{Box::EstrLongPlat, "0.5"},
          {Box::EstrFactCurv, "1.00"},
          {Box::EstrFactFormKs, "1.0"},
          {Box::EstrFactAngu, "1"},
          {Box::EstrFactPoro, "1"},
          {Box::EstrFactFormKb, "1.5"},
          {Box::EstrFactFormKl, "1.10"}}},
        {"ProtectedSpurDike", "211", 1, 0, 0, {}},
        {"BridgePier",
         "22",
         1,
         1,
         0,
         {{Box::EstrFactFormKs, "1.0"}, {Box::EstrFactGrup, "1.00"}, {Box::SediAnguRepo, "32"}}},
    };
    return rows;
}

// One case of each model problem (two of the confined vortex), the window's default data
// otherwise: the cases the benchmarks time and on which the depth-only evaluation is held to
// the window's Calculation.
inline const std::vector<NamedCase>& DefaultDataCases() {
    static const std::vector<NamedCase> cases = [] {
        std::vector<NamedCase> out;
        for (const CaseRow& r : CaseTable()) {
            if (r.name) out.push_back(Named(r.name, r.phenomenon, r.obstacle, r.jet, r.boxes));
        }
        return out;
    }();
    return cases;
}

inline const NamedCase& DefaultDataCase(std::string_view name) {
    for (const NamedCase& c : DefaultDataCases()) {
        if (name == c.name) return c;
    }
    throw std::invalid_argument("no default-data case " + std::string(name));
}

// The road to the Results of a model problem, named by its code.
inline NamedCase RoadToResults(std::string_view code) {
    for (const CaseRow& r : CaseTable()) {
        if (r.road && code == r.road)
            return Named(r.road, r.phenomenon, r.obstacle, r.jet, r.boxes);
    }
    throw std::invalid_argument("no road to " + std::string(code));
}

inline NamedCase PlungingJetRoad() {
    return RoadToResults("1122");
}
inline NamedCase StepRoad() {
    return RoadToResults("1121");
}
inline NamedCase VortexRoad() {
    return RoadToResults("111");
}
inline NamedCase WideCulvertRoad() {
    return RoadToResults("122");
}
// A wide culvert of prototype size, Q = 50 m3/s over B = 20 m (q = 2.5 m2/s) at h = 2 m, with
// 2 m of protection: every formula lies outside its laboratory data.
inline NamedCase WideCulvertPrototypeRoad() {
    return Named("122", 0, 1, 0,
                 {{Box::FlujCaud, "50"},
                  {Box::CaucAnchCauc, "20"},
                  {Box::FlujTiraRest, "2"},
                  {Box::EstrLongPlat, "2"},
                  {Box::SediAnguRepo, "30"}});
}
inline NamedCase GateVortexRoad() {
    return RoadToResults("121");
}
inline NamedCase SpurDikeRoad() {
    return RoadToResults("212");
}
inline NamedCase ProtectedSpurDikeRoad() {
    return RoadToResults("211");
}
inline NamedCase PierRoad() {
    return RoadToResults("22");
}
inline NamedCase NarrowCulvertRoad() {
    return RoadToResults("31");
}

inline std::vector<NamedCase> AllRoads() {
    return {PierRoad(),       NarrowCulvertRoad(), VortexRoad(),
            GateVortexRoad(), WideCulvertRoad(),   ProtectedSpurDikeRoad(),
            SpurDikeRoad(),   StepRoad(),          PlungingJetRoad()};
}

// The answers of the decision tree.
struct Answers {
    int phenomenon = 0;
    int obstacle = 0;
    int jet = 0;
};

// The road with these answers and texts, up to Complementary Data: where a refusal, an inactive
// branch or a fault stops a user, it stops.
inline RoadOutcome FollowRoad(RecordedWindow& w, const Answers& a,
                              const std::vector<BoxText>& texts = {}) {
    Case c;
    c.phenomenon = a.phenomenon;
    c.obstacle = a.obstacle;
    c.jet = a.jet;
    c.boxes = texts;
    return FollowCase(w, c, RoadEnd::ComplementaryData);
}

// The Results page of a window that has been calculated; where the model problem's routine has
// not run, the rows as the page would show them from what the calculation did compute.
inline ResultsPage ResultsPageOf(const RecordedWindow& window) {
    const ProblemWizard& w = window.wizard;
    if (w.results()) return *w.results();
    return BuildResultsPage(ResultsCode(w.state()), w.state(), w.panel().slot);
}

// Which tabs are visible, page by page.
inline std::vector<bool> Tabs(const ProblemWizard& w) {
    std::vector<bool> v;
    for (int p = 0; p < kPageCount; ++p) v.push_back(w.tabVisible(static_cast<Page>(p)));
    return v;
}

}  // namespace taldor::testing
