// taldor-calc's crossing lines: the answers to examples/crossings.jsonl against the independent
// reference (tests/compute/reference/crossing_reference.py), the answer's shape, null with a
// note, refusals with their codes, the file's round trip, and the program going on past an error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "casefile/CrossingFile.h"
#include "cli/CalcCase.h"
#include "cli/CalcCrossing.h"

namespace taldor::cli {
namespace {

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

const std::string kExamples = std::string(TALDOR_EXAMPLES_DIR) + "/crossings.jsonl";
const std::string kReference =
    std::string(TALDOR_EXAMPLES_DIR) + "/../tests/cli/reference/crossings-answers.jsonl";

// Every number of `expected` within 1e-12 of `actual` (relative), every other value equal; keys
// only in `actual` (the notes) are not compared.
void ExpectMatches(const Json& actual, const Json& expected, const std::string& where) {
    if (expected.is_number()) {
        ASSERT_TRUE(actual.is_number()) << where << ": " << actual.dump();
        const double e = expected.get<double>();
        EXPECT_NEAR(actual.get<double>(), e, 1e-12 * std::fabs(e) + 1e-14) << where;
    } else if (expected.is_object()) {
        ASSERT_TRUE(actual.is_object()) << where;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            ASSERT_TRUE(actual.contains(it.key())) << where << "." << it.key();
            ExpectMatches(actual[it.key()], it.value(), where + "." + it.key());
        }
    } else if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array()) << where;
        ASSERT_EQ(actual.size(), expected.size()) << where;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ExpectMatches(actual[i], expected[i], where + "[" + std::to_string(i) + "]");
        }
    } else {
        EXPECT_EQ(actual, expected) << where;
    }
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> out;
    for (auto it = object.begin(); it != object.end(); ++it) out.push_back(it.key());
    return out;
}

std::vector<std::string> Notes(const Json& event) {
    std::vector<std::string> out;
    for (const Json& n : event["notes"]) out.push_back(n.get<std::string>());
    return out;
}

bool HasNote(const Json& event, const std::string& text) {
    for (const std::string& n : Notes(event)) {
        if (n == text) return true;
    }
    return false;
}

TEST(CrossingLine, ExamplesAgreeWithTheReferenceScript) {
    const std::vector<std::string> lines = FileLines(kExamples);
    const std::vector<std::string> reference = FileLines(kReference);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(reference.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        ExpectMatches(AnswerLine(lines[i], false), Json::parse(reference[i]), "answer");
    }
}

TEST(CrossingLine, TheExampleHasOneUnderminedFoundation) {
    const Json a = AnswerLine(FileLines(kExamples).front(), false)["crossing"];
    int undermined = 0;
    for (const Json& e : a["events"]) {
        for (const char* kind : {"piers", "abutments"}) {
            for (const Json& x : e[kind]) undermined += x["undermined"] == true ? 1 : 0;
        }
    }
    EXPECT_EQ(undermined, 1);
    EXPECT_EQ(a["events"][1]["piers"][1]["name"], "P2");
    EXPECT_EQ(a["events"][1]["piers"][1]["undermined"], true);
    EXPECT_TRUE(HasNote(a["events"][0], "Left: Froehlich equation: L/y1 = 25 is at most 25"));
}

TEST(CrossingLine, AnswerHasTheDocumentedShape) {
    const Json out = AnswerLine(FileLines(kExamples).front(), false);
    EXPECT_EQ(Keys(out), std::vector<std::string>{"crossing"});
    const Json& c = out["crossing"];
    EXPECT_EQ(Keys(c), (std::vector<std::string>{"name", "fall_velocity", "events", "governing"}));
    const Json& e = c["events"][0];
    EXPECT_EQ(Keys(e), (std::vector<std::string>{"name", "contraction", "piers", "abutments",
                                                 "notes", "note_codes"}));
    // One stable code beside each note.
    for (const Json& event : c["events"])
        EXPECT_EQ(event["note_codes"].size(), event["notes"].size());
    EXPECT_EQ(Keys(e["contraction"]),
              (std::vector<std::string>{"regime", "V1", "Vc", "V_star", "k1", "y2", "ys"}));
    EXPECT_EQ(Keys(e["piers"][0]),
              (std::vector<std::string>{"name", "Fr", "K1", "K2", "K3", "Kw", "cap", "ys", "total",
                                        "bed", "scour_elevation", "margin", "undermined"}));
    EXPECT_EQ(Keys(e["abutments"][0]),
              (std::vector<std::string>{"name", "method", "Fr", "K1", "K2", "ys", "total", "bed",
                                        "scour_elevation", "margin", "undermined"}));
    EXPECT_EQ(Keys(c["governing"][0]),
              (std::vector<std::string>{"element", "event", "scour_elevation"}));
}

// The Long causeway's second pier: a group at 20° (K1 taken as 1, no cap), its own bed, the
// contraction scour not added; the abutments by HIRE; a live-bed regime forced.
TEST(CrossingLine, RulesThatFiredAreNoted) {
    const Json a = AnswerLine(FileLines(kExamples)[2], false)["crossing"];
    const Json& e = a["events"][0];
    EXPECT_TRUE(HasNote(e, "contraction: live bed, as chosen (V1 = 2.885 m/s, Vc = 0.6872 m/s)"));
    EXPECT_TRUE(HasNote(e,
                        "G2: contraction scour of 4.433 m not added: switched off for this "
                        "element"));
    EXPECT_TRUE(HasNote(e, "North: HIRE equation: L/y1 = 60 exceeds 25"));
    EXPECT_EQ(e["piers"][1]["bed"], 9.8);
    EXPECT_EQ(e["piers"][1]["cap"], nullptr);
    // Dry Fork: the wide-pier factor at one bent and switched off at the other; the clear-water
    // contraction scour is negative and taken as 0; HIRE forced outside L/y1 > 25.
    const Json d = AnswerLine(FileLines(kExamples)[1], false)["crossing"]["events"][0];
    EXPECT_EQ(d["contraction"]["ys"], 0.0);
    EXPECT_EQ(d["contraction"]["V_star"], nullptr);
    EXPECT_EQ(d["contraction"]["k1"], nullptr);
    EXPECT_TRUE(HasNote(d, "Bent 2: wide-pier factor not applied: switched off for this pier"));
    EXPECT_TRUE(HasNote(d, "West: HIRE equation used with L/y1 = 10.91: it is for L/y1 above 25"));
    EXPECT_GT(d["piers"][0]["Kw"].get<double>(), 1.0);
    EXPECT_EQ(d["abutments"][1]["margin"], nullptr);
    EXPECT_EQ(d["abutments"][1]["undermined"], nullptr);
    EXPECT_TRUE(HasNote(d, "East: no foundation elevation: no margin"));
}

TEST(CrossingLine, AValueThatCannotBeComputedIsNullWithANote) {
    Json line = Json::parse(FileLines(kExamples).front());
    line["crossing"]["piers"][0]["K3"] = 1e308;
    const Json e = AnswerLine(line.dump(), false)["crossing"]["events"][0];
    const Json& p = e["piers"][0];
    EXPECT_EQ(p["ys"], nullptr);
    EXPECT_EQ(p["total"], nullptr);
    EXPECT_EQ(p["scour_elevation"], nullptr);
    EXPECT_EQ(p["margin"], nullptr);
    EXPECT_EQ(p["undermined"], nullptr);
    EXPECT_TRUE(HasNote(e, "P1: ys could not be computed: a number too large (overflow)"));
    EXPECT_TRUE(HasNote(e, "P1: K3 = 1e+308 is outside the bed-condition table's 1.1 to 1.3"));
    // The pier governs in no event; the others still do.
    EXPECT_EQ(AnswerLine(line.dump(), false)["crossing"]["governing"][0],
              Json({{"element", "P1"}, {"event", nullptr}, {"scour_elevation", nullptr}}));
}

// A refused crossing is one error naming the element and the key, with a stable code.
TEST(CrossingLine, RefusalsNameTheElementAndTheKey) {
    struct Row {
        const char* pointer;  // where the example is changed
        Json value;
        const char* code;
        const char* message;
    };
    const Row rows[] = {
        {"/crossing/piers/1/a", -1.2, "not_positive",
         "Pier \"P2\": \"a\" must be more than 0 (it is -1.2)."},
        {"/crossing/piers/0/L", 1.0, "L_shorter_than_a",
         "Pier \"P1\": \"L\" (1) must be at least \"a\" (1.2)."},
        {"/crossing/abutments/0/angle", 200, "out_of_range",
         "Abutment \"Left\": \"angle\" must be more than 0 and less than 180° (it is 200)."},
        {"/crossing/events/0/contraction/S1", nullptr, "live_bed_without_S1",
         "Event \"Q100\", contraction: \"S1\" is missing; the live-bed equation needs it, as V1 "
         "= 2.467 m/s exceeds Vc = 0.9563 m/s."},
        {"/crossing/events/1/piers/P9", Json({{"y1", 3}, {"V1", 2}}), "unknown_element",
         "Event \"Q500\": \"piers\" names \"P9\", which is not a pier of the crossing."},
        {"/crossing/piers/3/station", 48, "same_station",
         "Pier \"P4\": \"station\" 48 is already that of pier \"P2\"."},
        {"/crossing/section/2/0", 3, "stations_not_increasing",
         "Section point 3: \"station\" 3 must be more than the station of the point before, 8."},
        // What the reader refuses.
        {"/crossing/piers/0/shape", "oval", "unknown_choice",
         "Pier \"P1\": \"shape\" must be one of square, round, circular, group, sharp (it is "
         "\"oval\")."},
        {"/crossing/piers/0/a", "1.2", "wrong_type", "Pier \"P1\": \"a\" must be a number."},
        {"/crossing/abutments/1/toe", 3, "unknown_key", "Abutment \"Right\": unknown key \"toe\"."},
        {"/crossing/events/0/contraction/regime", "live", "unknown_choice",
         "Event \"Q100\", contraction: \"regime\" must be one of auto, live-bed, clear-water (it "
         "is \"live\")."},
        {"/crossing/events/0/abutments/Left/Ae", true, "wrong_type",
         "Event \"Q100\", abutment \"Left\": \"Ae\" must be a number."},
        {"/crossing/section", Json::object(), "wrong_type",
         "Section: \"section\" must be an array."},
        {"/crossing/colour", "red", "unknown_key", "Crossing: unknown key \"colour\"."},
        {"/phenomenon", 1, "unknown_key", "Line: unknown key \"phenomenon\"."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pointer);
        Json line = Json::parse(FileLines(kExamples).front());
        const Json::json_pointer at(row.pointer);
        if (row.value.is_null()) {
            line[at.parent_pointer()].erase(at.back());
        } else {
            line[at] = row.value;
        }
        const Json out = AnswerLine(line.dump(), false);
        EXPECT_EQ(Keys(out), std::vector<std::string>{"error"});
        EXPECT_EQ(Keys(out["error"]), (std::vector<std::string>{"message", "code"}));
        EXPECT_EQ(out["error"]["code"], row.code);
        EXPECT_EQ(out["error"]["message"], row.message);
    }
}

TEST(CrossingLine, ShapeMissingAndNotAnObject) {
    Json line = Json::parse(FileLines(kExamples).front());
    line["crossing"]["abutments"][1].erase("shape");
    EXPECT_EQ(AnswerLine(line.dump(), false)["error"],
              Json({{"message",
                     "Abutment \"Right\": \"shape\" is missing (one of vertical, "
                     "wing-wall, spill-through)."},
                    {"code", "missing"}}));
    EXPECT_EQ(AnswerLine(R"({"crossing": [1, 2]})", false)["error"]["code"], "wrong_type");
    EXPECT_EQ(AnswerLine(R"({"crossing": {"piers": [7]}})", false)["error"],
              Json({{"message", "Pier 1: \"piers\" must be an object."}, {"code", "wrong_type"}}));
}

// A crossing written by the writer reads back to the same record and the same answer.
TEST(CrossingFile, WrittenCrossingReadsBackTheSame) {
    for (const std::string& text : FileLines(kExamples)) {
        crossing::BridgeCrossing c;
        ASSERT_FALSE(casefile::ReadCrossing(Json::parse(text), c));
        const Json written = casefile::CrossingJson(c);
        crossing::BridgeCrossing again;
        ASSERT_FALSE(casefile::ReadCrossing(written, again));
        EXPECT_TRUE(again == c) << written.dump();
        EXPECT_EQ(AnswerLine(written.dump(), false), AnswerLine(text, false));
    }
}

TEST(CrossingFile, FormatIsWrittenAndANewerOneRefused) {
    crossing::BridgeCrossing c;
    Json j = casefile::CrossingJson(c);
    EXPECT_EQ(j.begin().key(), "format");
    EXPECT_EQ(j["format"], 1);
    Json line = Json::parse(FileLines(kExamples).front());
    line["format"] = 1;
    EXPECT_TRUE(AnswerLine(line.dump(), false).contains("crossing"));
    line["format"] = 2;
    line["crossing"]["colour"] = "red";  // a key of the newer format, not read
    EXPECT_EQ(AnswerLine(line.dump(), false)["error"],
              Json({{"message",
                     "Line: the crossing is of format 2, newer than this version of "
                     "taldor reads (format 1)."},
                    {"code", "newer_format"}}));
    for (const Json& bad : {Json(0), Json(-1), Json(1.5), Json("1")}) {
        line["format"] = bad;
        EXPECT_EQ(AnswerLine(line.dump(), false)["error"]["code"], "wrong_type") << bad;
    }
}

TEST(CrossingFile, GrainSizeIsWrittenInMillimetresAsTyped) {
    for (double mm : {2.0, 0.6, 30.0, 0.062, 1.7, 125.0}) {
        Json in = {{"crossing", {{"d50", mm}}}};
        crossing::BridgeCrossing c;
        ASSERT_FALSE(casefile::ReadCrossing(in, c));
        EXPECT_EQ(casefile::CrossingJson(c)["crossing"]["d50"].get<double>(), mm);
    }
}

TEST(CrossingFile, ValuesNotGivenAreLeftOutAndReadBackAsNotGiven) {
    crossing::BridgeCrossing c;
    c.section = {{0, crossing::kNotGiven}, {10, 5}};
    crossing::Pier p;
    p.name = "P";
    c.piers = {p};
    const Json j = casefile::CrossingJson(c);
    EXPECT_FALSE(j["crossing"].contains("d50"));
    EXPECT_FALSE(j["crossing"]["piers"][0].contains("a"));
    EXPECT_EQ(j["crossing"]["section"][0][1], nullptr);
    crossing::BridgeCrossing again;
    ASSERT_FALSE(casefile::ReadCrossing(j, again));
    EXPECT_TRUE(again == c);
}

// ---- The program on its streams ----------------------------------------------------------------

struct ProgramRun {
    int status;
    std::string out;
};

ProgramRun RunCalc(const std::string& input, const std::string& options = "") {
    const std::string inPath = ::testing::TempDir() + "taldor_crossing_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                               "_" + std::to_string(getpid()) + ".jsonl";
    {
        std::ofstream f(inPath, std::ios::binary);
        f << input;
    }
    const std::string command =
        std::string(TALDOR_CALC_PATH) + " " + options + " " + inPath + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    const int status = pclose(pipe);
    std::remove(inPath.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(CrossingProgram, ARefusedCrossingIsAnsweredAndTheRunGoesOn) {
    const std::vector<std::string> examples = FileLines(kExamples);
    Json bad = Json::parse(examples[0]);
    bad["crossing"]["events"][0]["piers"].erase("P3");
    const std::string input = examples[0] + "\n" + bad.dump() + "\n" +
                              R"({"phenomenon": 1, "obstacle": 1})" + "\n" + examples[1] + "\n";
    const ProgramRun r = RunCalc(input);
    EXPECT_EQ(r.status, 0);
    std::istringstream out(r.out);
    std::vector<Json> answers;
    std::string line;
    while (std::getline(out, line)) answers.push_back(Json::parse(line));
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["crossing"]["name"], "Mill Creek bridge");
    EXPECT_EQ(answers[1], Json({{"error",
                                 {{"message", "Event \"Q100\": \"piers\" has no data for \"P3\"."},
                                  {"code", "missing_element"}}}}));
    EXPECT_EQ(answers[2]["code"], 22);  // a calculation line as before
    EXPECT_EQ(answers[3]["crossing"]["name"], "Dry Fork bridge");
}

// The notes and refusals of a crossing come in the language asked for.
TEST(CrossingProgram, AnswersInTheLanguageAsked) {
    const std::vector<std::string> examples = FileLines(kExamples);
    Json bad = Json::parse(examples[0]);
    bad["crossing"]["piers"][1]["a"] = 0;
    const ProgramRun r = RunCalc(examples[1] + "\n" + bad.dump() + "\n", "--lang es");
    EXPECT_EQ(r.status, 0);
    std::istringstream out(r.out);
    std::string line;
    std::getline(out, line);
    const Json d = Json::parse(line)["crossing"]["events"][0];
    EXPECT_TRUE(HasNote(d, "Bent 2: factor de pila ancha no aplicado: desactivado para esta pila"));
    EXPECT_TRUE(HasNote(d, "East: sin cota de cimentación: sin margen"));
    std::getline(out, line);
    EXPECT_EQ(Json::parse(line)["error"],
              Json({{"message", "Pila \"P2\": \"a\" debe ser mayor que 0 (es 0)."},
                    {"code", "not_positive"}}));
}

}  // namespace
}  // namespace taldor::cli
