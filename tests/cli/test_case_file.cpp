// Case files: the one reader and writer of a case's JSON, the case of a window read back from
// it, and taldor-calc reading a saved case file as it is.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "casefile/CaseFile.h"
#include "cli/CalcCase.h"
#include "compute/window/RecordingView.h"
#include "tests/support/CaseRoads.h"

namespace taldor::casefile {
namespace {

// What a window shows after a case: the page, the Results rows, the series, the slots.
struct Shown {
    Page page;
    std::vector<std::string> rows;
    std::vector<std::pair<std::string, std::vector<SeriesPoint>>> series;
    std::vector<std::string> slots;
};

Shown ShownBy(const ProblemWizard& w) {
    Shown s{w.activePage(), {}, {}, {}};
    if (w.results()) {
        for (const ResultRow& r : w.results()->rows)
            s.rows.push_back(r.caption + "|" + r.value + "|" + r.unit);
    }
    for (int k = 0; k < kSlotCount; ++k) {
        s.series.emplace_back(w.series(k).title, w.series(k).points);
        s.slots.push_back(w.panel().slot[static_cast<std::size_t>(k)].caption +
                          (w.panel().slot[static_cast<std::size_t>(k)].bold ? "*" : ""));
    }
    return s;
}

// Every model problem: the case a window holds, written and read back, replayed in a new window,
// shows the same page, Results rows, series and formula slots.
TEST(CaseFile, WindowCaseReplaysToTheSameScreens) {
    for (const auto& road : testing::AllRoads()) {
        SCOPED_TRACE(road.name);
        RecordedWindow first;
        FollowCase(first, road);
        ASSERT_TRUE(first.wizard.results().has_value());
        CaseInput c = CaseOfWindow(first.wizard, first.view);
        EXPECT_EQ(c.boxes.size(), static_cast<std::size_t>(kBoxCount));
        c.name = std::string("Caso ") + road.name;
        c.observations = "línea 1\nlínea 2";
        const std::string text = CaseJson(c).dump();

        CaseInput back;
        ASSERT_FALSE(ReadCaseText(text, back).has_value());
        EXPECT_EQ(back.name, c.name);
        EXPECT_EQ(back.observations, c.observations);
        EXPECT_EQ(CaseJson(back).dump(), text);

        RecordedWindow second;
        EXPECT_TRUE(ReplayCase(second.wizard, second.view, back).is_null());
        const Shown a = ShownBy(first.wizard);
        const Shown b = ShownBy(second.wizard);
        EXPECT_EQ(a.page, b.page);
        EXPECT_EQ(a.rows, b.rows);
        EXPECT_EQ(a.slots, b.slots);
        ASSERT_EQ(a.series.size(), b.series.size());
        for (std::size_t k = 0; k < a.series.size(); ++k) {
            EXPECT_EQ(a.series[k].first, b.series[k].first);
            ASSERT_EQ(a.series[k].second.size(), b.series[k].second.size());
            for (std::size_t i = 0; i < a.series[k].second.size(); ++i) {
                EXPECT_EQ(a.series[k].second[i].t, b.series[k].second[i].t);
                EXPECT_EQ(a.series[k].second[i].z, b.series[k].second[i].z);
            }
        }
        for (const BoxInfo& info : BoxCatalogue())
            EXPECT_EQ(first.view.boxText(info.box), second.view.boxText(info.box));
        EXPECT_EQ(first.wizard.roughnessByHeight(), second.wizard.roughnessByHeight());
    }
}

// Answers of a window that took the other branches: the second obstacle item, the jet that
// slides, the roughness height.
TEST(CaseFile, WindowCaseKeepsEveryAnswer) {
    RecordedWindow w;
    testing::NamedCase road = testing::StepRoad();
    road.byHeight = true;
    FollowCase(w, road);
    const CaseInput c = CaseOfWindow(w.wizard, w.view);
    EXPECT_EQ(c.phenomenon, 0);
    EXPECT_EQ(c.obstacle, 0);
    EXPECT_EQ(c.jet, 1);
    EXPECT_TRUE(c.byHeight);
    RecordedWindow culvert;
    FollowCase(culvert, testing::WideCulvertRoad());
    EXPECT_EQ(CaseOfWindow(culvert.wizard, culvert.view).obstacle, 1);
    RecordedWindow pier;
    FollowCase(pier, testing::PierRoad());
    const CaseInput p = CaseOfWindow(pier.wizard, pier.view);
    EXPECT_EQ(p.phenomenon, 1);
    EXPECT_EQ(p.obstacle, 1);
}

// A case file carries the format it was written in, first; reading it back gives the same case.
TEST(CaseFile, FileFormCarriesTheFormatFirst) {
    RecordedWindow w;
    FollowCase(w, testing::PierRoad());
    CaseInput c = CaseOfWindow(w.wizard, w.view);
    c.name = "Pila 3";
    const std::string text = CaseFileJson(c).dump();
    EXPECT_EQ(text.rfind(R"({"format":1,"phenomenon":1,"obstacle":1,)", 0), 0u) << text;
    CaseInput back;
    ASSERT_FALSE(ReadCaseText(text, back).has_value());
    EXPECT_EQ(back.format, 1);
    EXPECT_EQ(CaseJson(back).dump(), CaseJson(c).dump());
    EXPECT_FALSE(CaseJson(c).contains("format"));
}

// The format a case says it was written in: none is format 1, as every case written before the
// key; this program's format reads; a newer one is refused for its format before anything else
// is read (it may hold keys this program does not know), and the format is kept to tell it from
// a damaged case; anything but a whole number from 1 is refused.
TEST(CaseFile, FormatKey) {
    const std::string newer =
        "the case is of format 2, newer than this version of taldor reads (format 1)";
    const std::string malformed = "\"format\" must be a whole number of at least 1";
    const struct {
        const char* text;
        std::optional<std::string> refusal;
        int format;
    } rows[] = {
        {R"({"phenomenon":2,"obstacle":0})", std::nullopt, 1},
        {R"({"format":1,"phenomenon":2,"obstacle":0})", std::nullopt, 1},
        {R"({"phenomenon":2,"obstacle":0,"format":1})", std::nullopt, 1},
        {R"({"format":2,"phenomenon":2,"obstacle":0})", newer, 2},
        {R"({"bridge":{"piers":3},"format":2})", newer, 2},
        {R"({"format":18446744073709551615})",
         "the case is of format 18446744073709551615, newer than this version of taldor reads "
         "(format 1)",
         INT_MAX},
        {R"({"format":0,"phenomenon":2,"obstacle":0})", malformed, 1},
        {R"({"format":-1,"phenomenon":2,"obstacle":0})", malformed, 1},
        {R"({"format":1.0,"phenomenon":2,"obstacle":0})", malformed, 1},
        {R"({"format":"1","phenomenon":2,"obstacle":0})", malformed, 1},
        {R"({"format":null,"phenomenon":2,"obstacle":0})", malformed, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        CaseInput c;
        const auto refusal = ReadCaseText(row.text, c);
        EXPECT_EQ(refusal, row.refusal);
        EXPECT_EQ(c.format, row.format);
        if (!refusal) {
            EXPECT_EQ(c.phenomenon, 2);
        }
    }
}

TEST(CaseFile, NameAndObservationsMustBeTexts) {
    CaseInput c;
    EXPECT_NE(ReadCaseText(R"({"phenomenon":0,"obstacle":0,"name":3})", c)->find("\"name\" must"),
              std::string::npos);
    EXPECT_NE(ReadCaseText(R"({"phenomenon":0,"obstacle":0,"observations":null})", c)
                  ->find("\"observations\" must"),
              std::string::npos);
}

// The report's project, structure, engineer and checker travel with the case under "report",
// the fields given only; a case without the key (every case written before it) has none, and
// the calculator answers the case as without it.
TEST(CaseFile, ReportHeaderKeptWithTheCase) {
    CaseInput c;
    ASSERT_FALSE(
        ReadCaseText(R"({"phenomenon":1,"obstacle":1,"report":{"project":"Ruta 40, puente Tala",)"
                     R"("engineer":"A. Ruiz","checker":"M. Paz"}})",
                     c));
    EXPECT_EQ(c.header.project, "Ruta 40, puente Tala");
    EXPECT_EQ(c.header.structure, "");
    EXPECT_EQ(c.header.engineer, "A. Ruiz");
    EXPECT_EQ(c.header.checker, "M. Paz");
    const std::string written = CaseFileJson(c).dump();
    EXPECT_NE(written.find(R"("report":{"project":"Ruta 40, puente Tala","engineer":"A. Ruiz",)"
                           R"("checker":"M. Paz"})"),
              std::string::npos)
        << written;
    CaseInput again;
    ASSERT_FALSE(ReadCaseText(written, again));
    EXPECT_EQ(again.header, c.header);

    CaseInput older;
    ASSERT_FALSE(ReadCaseText(R"({"format":1,"phenomenon":1,"obstacle":1})", older));
    EXPECT_TRUE(older.header.empty());
    EXPECT_FALSE(CaseFileJson(older).contains("report"));

    const std::string bare = R"({"phenomenon":1,"obstacle":1,"jet":0,"boxes":{}})";
    const std::string headed =
        R"({"phenomenon":1,"obstacle":1,"jet":0,"boxes":{},"report":{"structure":"Pila 3"}})";
    EXPECT_EQ(cli::AnswerLine(headed, true).dump(), cli::AnswerLine(bare, true).dump());
}

TEST(CaseFile, MalformedReportHeaderIsRefused) {
    const struct {
        const char* report;
        const char* refusal;
    } rows[] = {
        {R"("Pila 3")", R"("report" must be an object)"},
        {R"({"project":3})", R"("report" "project" must be a string)"},
        {R"({"checker":null})", R"("report" "checker" must be a string)"},
        {R"({"reviewer":"M. Paz"})",
         R"(unknown key "reviewer" in "report" (expected project, structure, engineer, checker))"},
    };
    for (const auto& row : rows) {
        CaseInput c;
        const std::string line =
            std::string(R"({"phenomenon":0,"obstacle":0,"report":)") + row.report + "}";
        EXPECT_EQ(ReadCaseText(line, c), std::optional<std::string>(row.refusal)) << line;
    }
}

// A saved case stops where a user's road would: a refused box.
TEST(CaseFile, ReplayStopsAtARefusedBox) {
    CaseInput c;
    ASSERT_FALSE(ReadCaseText(R"({"phenomenon":0,"obstacle":0,"boxes":{"edtFlujCaud":"-1"}})", c));
    RecordedWindow w;
    const Json error = ReplayCase(w.wizard, w.view, c);
    EXPECT_EQ(error["box"], "edtFlujCaud");
    EXPECT_EQ(w.wizard.activePage(), Page::Nivel0);
    EXPECT_EQ(w.view.messages().size(), 1u);
}

// taldor-calc answers a case file's line as the same line without its name and observations.
TEST(CaseFile, CalculatorIgnoresNameAndObservations) {
    const std::string bare =
        R"({"phenomenon":1,"obstacle":1,"jet":0,"roughness":"manning","boxes":{"edtSediAnguRepo":"30","edtEstrFactFormKs":"1","edtEstrFactGrup":"1"}})";
    std::string named = bare;
    named.insert(named.size() - 1,
                 R"(,"name":"Pila 3","observations":"medida en 2004\nsin socavación previa")");
    EXPECT_EQ(cli::AnswerLine(named, true).dump(), cli::AnswerLine(bare, true).dump());
    EXPECT_FALSE(cli::AnswerLine(named, false).contains("name"));
}

// The study window's settings travel with the case as the texts typed; settings left at their
// defaults are not written, distributions "fixed" neither.
TEST(CaseFile, StudySettingsKeptAsTyped) {
    const std::string line =
        R"({"phenomenon":1,"obstacle":1,"jet":0,"roughness":"manning","boxes":{},"study":{)"
        R"("sweep":{"input":"edtEstrAnchPila","from":"1","to":"9,5","steps":"11"},)"
        R"("tornado":{"percent":"5"},)"
        R"("montecarlo":{"samples":"500","seed":"42","inputs":{)"
        R"("edtFlujCaud":{"distribution":"normal","cv":"0.2"},)"
        R"("edtSediDiamMedi":{"distribution":"uniform","low":"50","high":"120"}}}}})";
    CaseInput c;
    ASSERT_FALSE(ReadCaseText(line, c));
    ASSERT_TRUE(c.study.has_value());
    const StudySettings& s = *c.study;
    EXPECT_EQ(s.sweepInput, Box::EstrAnchPila);
    EXPECT_EQ(s.sweepTo, "9,5");  // refused when run, kept as typed
    EXPECT_EQ(s.sweepSteps, "11");
    EXPECT_EQ(s.tornadoPercent, "5");
    EXPECT_EQ(s.samples, "500");
    EXPECT_EQ(s.seed, "42");
    ASSERT_EQ(s.distributions.size(), 2u);
    EXPECT_EQ(s.distributions[1].kind, Distribution::Uniform);
    EXPECT_EQ(s.distributions[1].high, "120");
    EXPECT_EQ(CaseJson(c).dump(), line);

    // Only what differs from the window's first settings is written.
    CaseInput partial;
    partial.study = StudySettings{};
    partial.study->seed = "7";
    partial.study->distributions.push_back({Box::FlujCaud, Distribution::Fixed, "0.1", "", ""});
    EXPECT_EQ(CaseJson(partial)["study"].dump(), R"({"montecarlo":{"seed":"7","inputs":{)"
                                                 R"("edtFlujCaud":{"distribution":"fixed"}}}})");
    partial.study = StudySettings{};
    EXPECT_FALSE(CaseJson(partial).contains("study"));
    CaseInput back;
    ASSERT_FALSE(ReadCaseText(
        R"({"phenomenon":0,"obstacle":0,"study":{"montecarlo":{"inputs":{"edtFlujCaud":{"distribution":"fixed"}}}}})",
        back));
    EXPECT_TRUE(back.study->distributions.empty());
}

TEST(CaseFile, MalformedStudySettingsAreRefused) {
    const std::pair<const char*, const char*> rows[] = {
        {R"("study":3)", "\"study\" must be an object"},
        {R"("study":{"sweeps":{}})",
         "unknown key \"sweeps\" in \"study\" (expected sweep, tornado, montecarlo)"},
        {R"("study":{"sweep":{"steps":41}})", "\"sweep\": \"steps\" must be a string"},
        {R"("study":{"sweep":{"input":"edtNada"}})", "unknown box \"edtNada\" in \"sweep\""},
        {R"("study":{"montecarlo":{"inputs":{"edtFlujCaud":{"distribution":"gamma"}}}})",
         "\"edtFlujCaud\": the distribution must be fixed, normal, lognormal or uniform"},
        {R"("study":{"montecarlo":{"inputs":[]}})", "\"inputs\" must be an object"},
    };
    for (const auto& [study, message] : rows) {
        CaseInput c;
        const auto problem =
            ReadCaseText(std::string(R"({"phenomenon":0,"obstacle":0,)") + study + "}", c);
        ASSERT_TRUE(problem.has_value()) << study;
        EXPECT_EQ(*problem, message) << study;
    }
}

// taldor-calc answers a case with study settings as the case without them.
TEST(CaseFile, CalculatorIgnoresStudySettings) {
    const std::string bare =
        R"({"phenomenon":1,"obstacle":1,"jet":0,"roughness":"manning","boxes":{"edtSediAnguRepo":"30","edtEstrFactFormKs":"1","edtEstrFactGrup":"1"}})";
    std::string studied = bare;
    studied.insert(studied.size() - 1, R"(,"study":{"tornado":{"percent":"5"}})");
    EXPECT_EQ(cli::AnswerLine(studied, true).dump(), cli::AnswerLine(bare, true).dump());
}

}  // namespace
}  // namespace taldor::casefile

namespace taldor::casefile {
namespace {

// The published cases: every examples/*.taldor.json is one line that taldor-calc answers as the
// same case without its name and observations, up to its Results.
TEST(CaseFile, ExampleCaseFilesAreAnsweredAsTheirBareCases) {
    const std::string dir = TALDOR_EXAMPLES_DIR;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string path = entry.path().string();
        if (path.size() < 12 || path.compare(path.size() - 12, 12, ".taldor.json") != 0) continue;
        ++files;
        SCOPED_TRACE(path);
        std::ifstream in(path);
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        std::string rest;
        EXPECT_FALSE(std::getline(in, rest) && !rest.empty()) << "more than one line";
        CaseInput c;
        ASSERT_FALSE(ReadCaseText(line, c).has_value());
        ASSERT_TRUE(c.name.has_value());
        ASSERT_TRUE(c.observations.has_value());
        CaseInput bare = c;
        bare.name.reset();
        bare.observations.reset();
        const Json answer = cli::AnswerLine(line, false);
        EXPECT_EQ(answer.dump(), cli::AnswerLine(CaseJson(bare).dump(), false).dump());
        EXPECT_TRUE(answer["error"].is_null());
        EXPECT_FALSE(answer["results"].empty());
    }
    EXPECT_EQ(files, 9);
}

}  // namespace
}  // namespace taldor::casefile
