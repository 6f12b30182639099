// taldor-study's lines: a case under a study description, answered with CSV rows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/StudyCase.h"

namespace taldor::cli {
namespace {

const char* const kPier =
    R"({"name": "pier", "phenomenon": 1, "obstacle": 1, "boxes": {"edtEstrFactFormKs": "1",)"
    R"( "edtEstrFactGrup": "1", "edtSediAnguRepo": "32"}})";

StudyDescription Study(const char* json) {
    StudyDescription s;
    const std::string problem = ReadStudy(Json::parse(json), s);
    EXPECT_EQ(problem, "") << json;
    return s;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : row) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

TEST(StudyLine, SweepGivesOneRowPerStepAndFormula) {
    const auto rows = StudyLine(kPier, Study(R"({"study": "sweep", "input": "edtFlujCaud"})"), 1);
    ASSERT_EQ(rows.size(), 41u * 3u);  // Breusers, CSU, Johnson
    const auto first = Cells(rows[0]);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0], "pier");
    EXPECT_EQ(first[1], "edtFlujCaud");
    EXPECT_DOUBLE_EQ(std::stod(first[2]), 0.7 * 3000);
    EXPECT_EQ(first[3], "Breusers");
    EXPECT_EQ(Cells(rows[1])[3], "CSU");
    EXPECT_DOUBLE_EQ(std::stod(Cells(rows.back())[2]), 1.3 * 3000);
}

TEST(StudyLine, TornadoRowsAreSortedByEffectPerFormula) {
    const auto rows = StudyLine(kPier, Study(R"({"study": "tornado", "percent": 10})"), 2);
    ASSERT_FALSE(rows.empty());
    std::string formula;
    double previous = 0;
    for (const std::string& row : rows) {
        const auto c = Cells(row);
        ASSERT_EQ(c.size(), 9u) << row;
        const double effect = std::stod(c[7]);
        if (c[1] == formula) {
            EXPECT_LE(effect, previous) << row;
        }
        formula = c[1];
        previous = effect;
    }
}

TEST(StudyLine, MonteCarloGivesPercentilesPerFormula) {
    const auto rows = StudyLine(
        kPier,
        Study(R"({"study": "montecarlo", "samples": 2000, "seed": 3, "inputs": {"edtFlujCaud":)"
              R"( {"distribution": "normal", "cv": 0.2}}})"),
        2);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::string& row : rows) {
        const auto c = Cells(row);
        ASSERT_EQ(c.size(), 11u) << row;
        EXPECT_LE(std::stod(c[3]), std::stod(c[4]));
        EXPECT_LE(std::stod(c[4]), std::stod(c[5]));
        EXPECT_EQ(c[6], "2000");
    }
    // The same seed gives the same rows whatever the threads.
    EXPECT_EQ(rows, StudyLine(kPier,
                              Study(R"({"study": "montecarlo", "samples": 2000, "seed": 3,)"
                                    R"( "inputs": {"edtFlujCaud": {"distribution": "normal",)"
                                    R"( "cv": 0.2}}})"),
                              1));
}

TEST(StudyLine, ACaseThatCannotBeStudiedGivesOneRowWithItsReason) {
    const StudyDescription tornado = Study(R"({"study": "tornado"})");
    auto last = [](const std::vector<std::string>& rows) {
        EXPECT_EQ(rows.size(), 1u);
        return Cells(rows.at(0)).back();
    };
    EXPECT_NE(last(StudyLine("{not json", tornado, 1)).find("not valid JSON"), std::string::npos);
    EXPECT_EQ(last(StudyLine(R"({"phenomenon": 1, "obstacle": 1, "boxes": {"edtFlujCaud": "-3"}})",
                             tornado, 1)),
              "The value entered is not valid.");
    EXPECT_NE(last(StudyLine(R"({"phenomenon": 7, "obstacle": 0})", tornado, 1)).find("phenomenon"),
              std::string::npos);
    const auto inactive = StudyLine(R"({"name": "x", "phenomenon": 2, "obstacle": 1})", tornado, 1);
    EXPECT_EQ(Cells(inactive.at(0)).front(), "x");
    EXPECT_EQ(last(inactive), "Inactive branch");
    const StudyDescription sweep = Study(R"({"study": "sweep", "input": "edtEstrAltuAper"})");
    EXPECT_NE(last(StudyLine(kPier, sweep, 1)).find("does not read"), std::string::npos);
}

TEST(ReadStudy, RefusesDescriptionsItCannotRun) {
    for (const char* bad :
         {R"({"study": "other"})", R"({"study": "sweep"})",
          R"({"study": "sweep", "input": "edtFlujCaud", "from": 1})",
          R"({"study": "sweep", "input": "edtFlujCaud", "steps": 1})",
          R"({"study": "tornado", "percent": 0})", R"({"study": "montecarlo", "samples": 0})",
          R"({"study": "montecarlo", "inputs": {"edtNo": {"distribution": "fixed"}}})",
          R"({"study": "montecarlo", "inputs": {"edtFlujCaud": {"distribution": "normal"}}})",
          R"({"study": "montecarlo", "inputs": {"edtFlujCaud": {"distribution": "beta"}}})",
          R"([1, 2])"}) {
        StudyDescription s;
        EXPECT_NE(ReadStudy(Json::parse(bad), s), "") << bad;
    }
}

}  // namespace
}  // namespace taldor::cli
