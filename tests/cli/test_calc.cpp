// taldor-calc: the case runner in process, and the program's contract on its streams.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/CalcCase.h"

namespace taldor::cli {
namespace {

// Forwards to AnswerLine. The series flag defaults to false, so a test gets only each series'
// count unless it asks for the points the way --series does.
Json Answer(const std::string& line, bool series = false) {
    return AnswerLine(line, series);
}

// Returns an empty string when "error" is absent or not an object, such as null. A missing error
// then shows up as a failed find() with the line printed, instead of stopping the test inside
// get().
std::string ErrorMessage(const Json& out) {
    return out.contains("error") && out["error"].is_object()
               ? out["error"]["message"].get<std::string>()
               : std::string();
}

// Each pair holds an input line and a part of the message it must produce. The last line, 1e400,
// is beyond the range of a double, so it is refused as invalid JSON rather than as a bad
// "phenomenon".
TEST(CalcCase, MalformedLinesAreAnsweredWithAnError) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not valid JSON"},
        {"[1, 2]", "a line must hold a JSON object"},
        {"42", "a line must hold a JSON object"},
        {"{}", "missing \"phenomenon\""},
        {R"({"phenomenon": 0})", "missing \"obstacle\""},
        {R"({"phenomenon": 3, "obstacle": 0})", "\"phenomenon\" must be the integer 0, 1 or 2"},
        {R"({"phenomenon": "0", "obstacle": 0})", "\"phenomenon\" must be"},
        {R"({"phenomenon": 0.5, "obstacle": 0})", "\"phenomenon\" must be"},
        {R"({"phenomenon": 0, "obstacle": 2})", "\"obstacle\" must be the integer 0 or 1"},
        {R"({"phenomenon": 0, "obstacle": 0, "jet": -1})", "\"jet\" must be"},
        {R"({"phenomenon": 0, "obstacle": 0, "roughness": "chezy"})", "\"roughness\" must be"},
        {R"({"phenomenon": 0, "obstacle": 0, "boxes": []})", "\"boxes\" must be an object"},
        {R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtNothing": "1"}})",
         "unknown box \"edtNothing\""},
        {R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtAguaDens": 1000}})", "must be a string"},
        {R"({"phenomenon": 0, "obstacle": 0, "colour": "red"})", "unknown key \"colour\""},
        {R"({"phenomenon": 1e400, "obstacle": 0})", "not valid JSON"},
    };
    for (const auto& [line, message] : cases) {
        const Json out = Answer(line);
        ASSERT_TRUE(out.contains("error")) << line;
        EXPECT_NE(ErrorMessage(out).find(message), std::string::npos)
            << line << " -> " << ErrorMessage(out);
        // A line refused before any case is run is answered with the "error" key alone. A refused
        // box, by contrast, still gets code, state, title, results and the other keys.
        EXPECT_EQ(out.size(), 1u) << line;
    }
}

// "3000" for the flow is taken; then the mean diameter 0.05 mm is below the 0.062 mm bound and is
// refused. The error names only that box, although edtAguaDens also holds a non-number.
TEST(CalcCase, RefusedBoxEndsTheCase) {
    const Json out = Answer(
        R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtFlujCaud": "3000", "edtSediDiamMedi": "0.05", "edtAguaDens": "x"}})");
    EXPECT_EQ(out["code"], 0);
    EXPECT_EQ(out["error"]["box"], "edtSediDiamMedi");
    EXPECT_EQ(out["error"]["message"], "Only non-cohesive sediment is considered (d50 > 62 µm)");
    // The line that explains the refusal, then the reason's key, come after the keys that were
    // there before them.
    EXPECT_EQ(out["error"].dump(),
              R"x({"box":"edtSediDiamMedi","message":"Only non-cohesive sediment is considered )x"
              R"x((d50 > 62 µm)","detail":"Mean Diameter (d50) [mm]: at least 0.062",)x"
              R"x("code":"non_cohesive"})x");
    EXPECT_EQ(out["messages"],
              Json::array({"Only non-cohesive sediment is considered (d50 > 62 µm)"}));
    EXPECT_EQ(out["state"]["FlujCaud"], 0.0);  // nothing calculated
    EXPECT_EQ(out["title"], "");
    EXPECT_EQ(out["results"], Json::array());
    EXPECT_EQ(out["graphic"], false);
}

// Phenomenon 2 with obstacle 1 is answered with an error that has a message and a code but no box,
// while the state still records the phenomenon that was chosen.
TEST(CalcCase, InactiveBranch) {
    const Json out = Answer(R"({"phenomenon": 2, "obstacle": 1})");
    EXPECT_EQ(out["code"], 0);
    EXPECT_EQ(out["error"], Json({{"message", "Inactive branch"}, {"code", "inactive_branch"}}));
    EXPECT_EQ(out["messages"], Json::array({"Inactive branch"}));
    EXPECT_EQ(out["state"]["ClasFeno"], 2);
}

TEST(CalcCase, PlungingJetWithItsSeries) {
    const Json out = Answer(
        R"({"phenomenon": 0, "obstacle": 0, "jet": 0, "boxes": {"edtEstrLongPlat": "4.5", "edtSediAnguRepo": "30"}})",
        true);
    EXPECT_EQ(out["code"], 1122);
    EXPECT_EQ(out["error"], nullptr);
    EXPECT_EQ(out["messages"],
              Json::array({"The length of the protection is insufficient to be effective"}));
    EXPECT_EQ(out["title"], "Problem of the Plunging Jet");
    EXPECT_EQ(out["graphic"], true);
    EXPECT_EQ(out["state"]["ClasPlatSufi"], 0);
    // A tolerance of 1e-12 on a value near 5.25 allows drift only in the last few bits of the
    // double.
    EXPECT_NEAR(out["state"]["OutpErosMaxi2"].get<double>(), 5.251693823632079, 1e-12);
    EXPECT_EQ(out["slots"][1], Json({{"caption", "Fahlbusch"}, {"active", true}}));
    EXPECT_EQ(out["series"][1]["title"], "Fahlbusch");
    // "count" equals the number of points when series are asked for. Slot 2 was not filled, so its
    // count is 0.
    EXPECT_EQ(out["series"][1]["count"], 5000);
    EXPECT_EQ(out["series"][1]["points"].size(), 5000u);
    EXPECT_EQ(out["series"][1]["points"][0], Json::array({0.0, 0.0}));
    EXPECT_EQ(out["series"][2]["count"], 0);
    const Json& rows = out["results"];
    // Rows are formatted text: the state's 5.2517 for OutpErosMaxi2 shows as "5.25" in row 6, and
    // the turbulence intensity shows with three decimals as "1.500".
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[4],
              Json({{"caption", "Turbulence intensity"}, {"value", "1.500"}, {"unit", ""}}));
    EXPECT_EQ(rows[5]["value"], "3.15");
    EXPECT_EQ(rows[6], Json({{"caption", "Equilibrium max. scour depth (Fahlbusch)"},
                             {"value", "5.25"},
                             {"unit", "[m]"}}));
    // Without --series, only the counts.
    EXPECT_FALSE(
        Answer(
            R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtEstrLongPlat": "4.5"}})")["series"][1]
            .contains("points"));
}

// With roughness "height", the height 0.235 is kept in the state, and the Manning coefficient
// derived from it is checked to 1e-15.
TEST(CalcCase, RoughnessHeightAndStep) {
    const Json out = Answer(
        R"({"phenomenon": 0, "obstacle": 0, "jet": 1, "roughness": "height", "boxes": {"edtEstrLongPlat": "4.5", "edtSediAnguRepo": "30"}})");
    EXPECT_EQ(out["code"], 1121);
    EXPECT_NEAR(out["state"]["CaucCoefMannCauc"].get<double>(), 0.03198972618799169, 1e-15);
    EXPECT_EQ(out["state"]["AltuRugoCauc"], 0.235);
    EXPECT_EQ(out["title"], "Problem of the Step");
}

TEST(CalcCase, FaultIsAnAnswer) {
    // The confined vortex behind a jump of 1.1 m: the arcsin of its upstream slope is beyond 1,
    // the last step of its routine.
    const Json out = Answer(
        R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtEstrAltuSaltFond": "1.1", "edtEstrLongPlat": "6.7"}})");
    // The code still reflects the answers given before the fault, while title, results and graphic
    // are cleared as for a refused box.
    EXPECT_EQ(out["code"], 111);
    // The message as shown, the input behind it and the fault's key.
    ASSERT_TRUE(out["error"].is_object());
    EXPECT_EQ(out["error"]["message"], "Invalid floating point operation");
    EXPECT_EQ(out["error"]["detail"].get<std::string>().rfind(
                  "The upstream slope of the hole is arcsin(", 0),
              0u);
    EXPECT_EQ(out["error"]["code"], "invalid");
    EXPECT_EQ(out["messages"].back(), "Invalid floating point operation");
    EXPECT_EQ(out["graphic"], false);
    EXPECT_EQ(out["results"], Json::array());
    EXPECT_EQ(out["title"], "");
}

// 6 × 1e308 is larger than the largest double, about 1.8e308, so the protection test overflows.
// The detail lists the three inputs it came from, with the defaults of the boxes not given.
TEST(CalcCase, ProtectionOverflowIsAFault) {
    const Json out =
        Answer(R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtEstrAltuSaltFond": "1e308"}})");
    // 6 D overflows: the test and the boxes it reads are named.
    EXPECT_EQ(out["error"],
              Json({{"message", "Floating point overflow"},
                    {"detail",
                     "The protection test L > 6 D exceeds the largest number the calculation can "
                     "hold (about 1.8e308); it comes from Downstream water depth 1.2 m, Bottom "
                     "jump 1e308 m, Length of bed protection 8.75 m."},
                    {"code", "overflow"}}));
    // The Results-level code of the answers given: the jet was never asked.
    EXPECT_EQ(out["code"], 112);
}

// Every state number must survive dump() and parse() unchanged. AguaViscCine is compared exactly
// with 4e-5 / 40 = 1e-6, so the printed digits must rebuild the same double.
TEST(CalcCase, NumbersReadBackToTheSameDouble) {
    const Json out = Answer(
        R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtEstrLongPlat": "4.5", "edtSediAnguRepo": "30"}})");
    const std::string text = out.dump();
    const Json back = Json::parse(text);
    for (const auto& [name, value] : out["state"].items()) {
        EXPECT_EQ(back["state"][name], value) << name;
    }
    EXPECT_EQ(back["state"]["AguaViscCine"].get<double>(), 4e-5 / 40.0);
}

// ---- The program on its streams --------------------------------------------------------------

struct ProgramRun {
    // The exit code when the process exited normally, or -1 when it did not, for example when it
    // was killed by a signal.
    int status;
    std::string out;
};

// Writes the input to a file and runs the program through the shell with that file on standard
// input. Standard error is discarded, so `out` holds only the answers on standard output.
ProgramRun RunCalc(const std::string& args, const std::string& input) {
    // One input file per test and process: CTest runs the tests in parallel.
    const std::string inPath = ::testing::TempDir() + "taldor_calc_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                               "_" + std::to_string(getpid()) + ".jsonl";
    {
        // The inner scope closes the stream, which flushes the input to disk before the program is
        // started.
        std::ofstream f(inPath, std::ios::binary);
        f << input;
    }
    const std::string command =
        std::string(TALDOR_CALC_PATH) + " " + args + " < " + inPath + " 2>/dev/null";
    // popen runs the command through the shell, so args is split at spaces: "a.jsonl b.jsonl"
    // reaches the program as two arguments.
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    // pclose waits for the program and returns its wait status, which WIFEXITED and WEXITSTATUS
    // decode below.
    const int status = pclose(pipe);
    // The input file is removed only after pclose, when the program has finished reading it.
    std::remove(inPath.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Parses each output line as its own JSON document, so the tests also require exactly one document
// per line.
std::vector<Json> Lines(const std::string& out) {
    std::vector<Json> v;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) v.push_back(Json::parse(line));
    return v;
}

// The input holds a case, an empty line, a line of spaces, "nonsense" ending in CR LF, and a
// second case. Blank lines get no answer, which leaves three answers in input order.
TEST(CalcProgram, OneAnswerPerNonBlankLineInOrder) {
    const ProgramRun r = RunCalc("",
                                 "{\"phenomenon\":1,\"obstacle\":1}\n\n   "
                                 "\nnonsense\r\n{\"phenomenon\":2,\"obstacle\":0}\n");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["code"], 22);
    EXPECT_TRUE(lines[1]["error"]["message"].get<std::string>().find("not valid JSON") == 0);
    EXPECT_EQ(lines[2]["code"], 31);
}

// A path argument is read as the case file, and "-" stands for standard input; --series may come
// before it.
TEST(CalcProgram, ReadsAFileOrStandardInput) {
    const ProgramRun file = RunCalc(std::string(TALDOR_EXAMPLES_DIR) + "/cases.jsonl", "");
    EXPECT_EQ(file.status, 0);
    EXPECT_GE(Lines(file.out).size(), 5u);
    const ProgramRun dash =
        RunCalc("--series -",
                "{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtEstrLongPlat\":\"4.5\"}}\n");
    EXPECT_EQ(dash.status, 0);
    EXPECT_TRUE(Lines(dash.out).at(0)["series"][1].contains("points"));
}

// A case file's "format": a case of this program's format is answered as the same case without
// the key; one of a newer format gets an error naming its format, and the run goes on.
TEST(CalcProgram, CaseFormatIsReadAndANewerOneRefused) {
    // The line with format 1 and the bare line must give byte-identical answers, so the key leaves
    // no trace. The newer line gets an error-only answer, and the bare line after it is still
    // answered.
    const std::string current = R"({"format":1,"phenomenon":1,"obstacle":1})";
    const std::string newer = R"({"format":2,"phenomenon":1,"obstacle":1,"bridge":{}})";
    const std::string bare = R"({"phenomenon":1,"obstacle":1})";
    const ProgramRun r = RunCalc("", current + "\n" + newer + "\n" + bare + "\n");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), lines[2].dump());
    EXPECT_EQ(lines[0]["code"], 22);
    EXPECT_EQ(lines[1].dump(),
              R"x({"error":{"message":"the case is of format 2, newer than this version of )x"
              R"x(taldor reads (format 1)","code":"bad_line"}})x");
}

// Exit status 2 is expected for an unknown option, an unreadable file and more than one file;
// --help exits with 0.
TEST(CalcProgram, UsageErrorsAndUnreadableFiles) {
    EXPECT_EQ(RunCalc("--frobnicate", "").status, 2);
    EXPECT_EQ(RunCalc("/nonexistent/cases.jsonl", "").status, 2);
    EXPECT_EQ(RunCalc("a.jsonl b.jsonl", "").status, 2);
    EXPECT_EQ(RunCalc("--help", "").status, 0);
}

TEST(CalcProgram, AVeryLongLineIsAnsweredAndTheRunGoesOn) {
    // The first line is over 200000 bytes and must be read whole. If any part were left behind it
    // would be answered as a line of its own, and the count of two answers would fail.
    const std::string huge = "{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtAguaDens\":\"" +
                             std::string(200000, '9') + "\"}}\n{\"phenomenon\":1,\"obstacle\":1}\n";
    const ProgramRun r = RunCalc("", huge);
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["error"]["box"], "edtAguaDens");  // 10^200000 is beyond every bound
    EXPECT_EQ(lines[1]["code"], 22);
}

// Lines a careless script or a hostile file may hold. Each gets its own answer, with the error
// that says what is wrong, and the good case after them is still answered.
TEST(CalcProgram, HostileLinesAreAnsweredOneByOneAndTheRunGoesOn) {
    // One million brackets, and 100000 nested "boxes" objects, must both be refused with the
    // nesting limit of 64.
    const std::string deepArray = std::string(1000000, '[') + std::string(1000000, ']');
    std::string deepObject;
    for (int i = 0; i < 100000; ++i) deepObject += "{\"boxes\":";
    deepObject += "1" + std::string(100000, '}');
    // The explicit length keeps the NUL byte and the bytes after it inside the string, which a
    // plain C string would cut off.
    const std::string nul("{\"phenomenon\":0,\0\"obstacle\":0}", 29);
    const struct {
        std::string line;
        const char* error;  // part of the error's message; "" when a box refusal is expected
    } cases[] = {
        {deepArray, "nested more than 64 deep"},
        {deepObject, "nested more than 64 deep"},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edt\xff\xfe\":\"1\"}}", "ill-formed UTF-8"},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtAguaDens\":\"\xc3\"}}",
         "ill-formed UTF-8"},
        {nul, "not valid JSON"},
        {std::string("\x01\x02\x7f\x80\xfe", 5), "not valid JSON"},
        {"{\"phenomenon\":1}{\"obstacle\":2}", "not valid JSON"},
        {"{\"phenomenon\":1,\"obstacle\":1} trailing", "not valid JSON"},
        {"{\"phenomenon\":18446744073709551616,\"obstacle\":0}", "\"phenomenon\" must be"},
        {"{\"phenomenon\":null,\"obstacle\":0}", "\"phenomenon\" must be"},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtAguaDens\":null}}", "must be a string"},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtNoSuchBox\":\"1\"}}", "unknown box"},
        {"{\"phenomenon\":0,\"obstacle\":0,\"b\u00f6xes\":{}}", "unknown key"},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtAguaDens\":\"1e99999999999999999999\"}}",
         ""},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtAguaDens\":\"\u00e9\"}}", ""},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtAguaDens\":\"1\\u0000\"}}", ""},
        {"{\"phenomenon\":0,\"obstacle\":0,\"boxes\":{\"edtAguaDens\":\"0x3e8\"}}", ""},
    };
    // Each hostile line gets its own newline, and a good case goes last to show that the run
    // continues after them.
    std::string input;
    for (const auto& c : cases) input += c.line + "\n";
    input += "{\"phenomenon\":1,\"obstacle\":1}\n";

    const ProgramRun r = RunCalc("", input);
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    // One answer per line plus the last one: no hostile line may be split into several answers or
    // merged with its neighbour.
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Json& out = lines[i];
        ASSERT_TRUE(out["error"].is_object()) << i << ": " << out.dump().substr(0, 200);
        const std::string message = out["error"]["message"].get<std::string>();
        // A non-empty expected text means the line is refused before the case runs. An empty one
        // means the case runs and edtAguaDens is refused with the generic message: an out-of-range
        // exponent, a non-digit letter, an escaped NUL or hexadecimal notation.
        if (*cases[i].error) {
            EXPECT_NE(message.find(cases[i].error), std::string::npos) << i << ": " << message;
            EXPECT_EQ(out.size(), 1u) << i;
        } else {
            EXPECT_EQ(out["error"]["box"], "edtAguaDens") << i;
            EXPECT_EQ(message, "The value entered is not valid.") << i;
        }
    }
    // The closing case is answered normally with code 22 and a null error, so the hostile lines
    // before it left nothing behind.
    EXPECT_EQ(lines.back()["code"], 22);
    EXPECT_TRUE(lines.back()["error"].is_null());
}

}  // namespace
}  // namespace taldor::cli
