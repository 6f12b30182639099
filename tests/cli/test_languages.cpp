// taldor-calc in each language: the texts change, nothing else does; a catalogue that cannot be
// read leaves the program English and says so once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CalcCase.h"

namespace taldor::cli {
namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs taldor-calc with `args` on `input`, with `env` ("NAME=value ..." or empty) before it.
ProgramRun RunCalc(const std::string& env, const std::string& args, const std::string& input) {
    const std::string stem = ::testing::TempDir() + "taldor_lang_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             std::to_string(getpid());
    {
        std::ofstream f(stem + ".in", std::ios::binary);
        f << input;
    }
    const std::string command = "env " + env + " LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 " +
                                TALDOR_CALC_PATH + " " + args + " < " + stem + ".in 2> " + stem +
                                ".err";
    FILE* pipe = popen(command.c_str(), "r");
    ProgramRun run;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(stem + ".err");
    std::remove((stem + ".in").c_str());
    std::remove((stem + ".err").c_str());
    return run;
}

std::vector<Json> Lines(const std::string& out) {
    std::vector<Json> v;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) v.push_back(Json::parse(line));
    return v;
}

std::string Examples() {
    return ReadAll(std::string(TALDOR_EXAMPLES_DIR) + "/cases.jsonl") +
           ReadAll(std::string(TALDOR_EXAMPLES_DIR) + "/crossings.jsonl");
}

// Lines that show the messages: a refused number, a refused d50, an obstacle branch that is
// inactive, a fault-free refusal of a pair.
const char* const kRefusals =
    R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtAguaDens": "x"}})"
    "\n"
    R"({"phenomenon": 0, "obstacle": 0, "boxes": {"edtSediDiamMedi": "0.01"}})"
    "\n"
    R"({"phenomenon": 2, "obstacle": 1})"
    "\n";

bool LooksLikeNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789.-+e") == std::string::npos;
}

// The keys whose strings are texts a person reads; every other value is the same in every
// language. A text key's string that is a number ("3.15") is no text either.
const std::set<std::string> kTextKeys = {"messages", "message", "detail",  "caption",
                                         "title",    "value",   "formula", "parameter",
                                         "text",     "reason",  "notes"};

// Compares an answer in another language with the English one: equal except the texts.
void ExpectSameButTexts(const Json& other, const Json& english, const std::string& where,
                        bool text) {
    if (text && english.is_string() && !LooksLikeNumber(english.get<std::string>())) {
        EXPECT_TRUE(other.is_string()) << where;
        return;
    }
    if (english.is_object()) {
        ASSERT_TRUE(other.is_object()) << where;
        std::vector<std::string> a, b;
        for (auto it = english.begin(); it != english.end(); ++it) a.push_back(it.key());
        for (auto it = other.begin(); it != other.end(); ++it) b.push_back(it.key());
        ASSERT_EQ(b, a) << where;  // the same keys, in the same order
        for (auto it = english.begin(); it != english.end(); ++it) {
            ExpectSameButTexts(other[it.key()], it.value(), where + "." + it.key(),
                               kTextKeys.count(it.key()) > 0);
        }
    } else if (english.is_array()) {
        ASSERT_TRUE(other.is_array()) << where;
        ASSERT_EQ(other.size(), english.size()) << where;
        for (std::size_t i = 0; i < english.size(); ++i)
            ExpectSameButTexts(other[i], english[i], where + "[" + std::to_string(i) + "]", text);
    } else {
        EXPECT_EQ(other.dump(), english.dump()) << where;
    }
}

TEST(CalcLanguages, SpanishChangesTheTextsAndNothingElse) {
    const std::string input = Examples() + kRefusals;
    const ProgramRun en = RunCalc("", "", input);
    const ProgramRun es = RunCalc("", "--lang es", input);
    ASSERT_EQ(en.status, 0);
    ASSERT_EQ(es.status, 0);
    EXPECT_EQ(es.err, "");
    const std::vector<Json> english = Lines(en.out);
    const std::vector<Json> spanish = Lines(es.out);
    ASSERT_EQ(spanish.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i)
        ExpectSameButTexts(spanish[i], english[i], "line " + std::to_string(i + 1), false);
}

// The machine's locale does not choose the language: the answers above ran under a Spanish one.
TEST(CalcLanguages, TheMessagesAreTheCataloguesAndTheirCodesStay) {
    const std::vector<Json> en = Lines(RunCalc("", "", kRefusals).out);
    const std::vector<Json> es = Lines(RunCalc("", "--lang es", kRefusals).out);
    ASSERT_EQ(en.size(), 3u);
    ASSERT_EQ(es.size(), 3u);
    const struct {
        const char* english;
        const char* spanish;
        const char* code;
    } expected[] = {
        {"The value entered is not valid.", "El valor ingresado no es válido.", "not_a_number"},
        {"Only non-cohesive sediment is considered (d50 > 62 µm)",
         "Solo se considera sedimento no cohesivo (d50 > 62 micr)", "non_cohesive"},
        {"Inactive branch", "Rama inactiva", "inactive_branch"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(en[i]["messages"], Json::array({expected[i].english}));
        EXPECT_EQ(es[i]["messages"], Json::array({expected[i].spanish}));
        EXPECT_EQ(en[i]["message_codes"], Json::array({expected[i].code}));
        EXPECT_EQ(es[i]["message_codes"], Json::array({expected[i].code}));
    }
}

// One message per message code, whatever shows it: the notice of a short protection.
TEST(CalcLanguages, ANoticeCarriesItsCode) {
    const Json a = AnswerLine(
        R"({"phenomenon": 0, "obstacle": 0, "jet": 1, "boxes": {"edtEstrLongPlat": "4.5"}})",
        false);
    EXPECT_EQ(a["messages"],
              Json::array({"The length of the protection is insufficient to be effective"}));
    EXPECT_EQ(a["message_codes"], Json::array({"protection_too_short"}));
}

// A catalogue that is missing or cannot be read: English answers, one line on standard error
// naming the file, and the run goes on.
TEST(CalcLanguages, AnUnreadableCatalogueLeavesTheAnswersEnglish) {
    const std::string folder =
        ::testing::TempDir() + "taldor_lang_catalogues_" + std::to_string(getpid());
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    const std::string input = kRefusals;
    const std::string english = RunCalc("", "", input).out;
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        if (damaged) {
            std::ofstream f(folder + "/taldor_es.qm", std::ios::binary);
            f << "not a catalogue\n";
        }
        const ProgramRun r = RunCalc("TALDOR_CATALOGUE_DIR=" + folder, "--lang es", input);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, english);
        const std::string file = folder + "/taldor_es.qm";
        const std::size_t at = r.err.find(file);
        EXPECT_NE(at, std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(file, at + 1), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    std::remove((folder + "/taldor_es.qm").c_str());
    rmdir(folder.c_str());
}

// The help comes in the language asked for, before or after --help; the options keep their names.
TEST(CalcLanguages, TheHelpInEachLanguage) {
    for (const char* args : {"--lang es --help", "-h --lang es"}) {
        const ProgramRun r = RunCalc("", args, "");
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out.rfind("uso: taldor-calc [--series] [--lang IDIOMA] [ARCHIVO]\n", 0), 0u)
            << r.out;
        EXPECT_NE(r.out.find("--version"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(RunCalc("", "--help", "").out.rfind("usage: taldor-calc [--series]", 0), 0u);
}

TEST(CalcLanguages, ALanguageWithoutCatalogueIsAUsageError) {
    const ProgramRun r = RunCalc("", "--lang xx", "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("\"xx\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("en, es"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace taldor::cli
