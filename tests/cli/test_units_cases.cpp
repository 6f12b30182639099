// taldor-calc reading cases typed in US customary units: the boxes are read in feet, cubic feet
// per second, pounds per cubic foot and degrees Fahrenheit, the state and formulas stay in SI,
// and each Results row is also shown in the case's units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "cli/CalcCase.h"
#include "compute/state/InputBoxes.h"

namespace taldor::cli {
namespace {

// The test's own conversions, from the exact definitions 1 ft = 0.3048 m, 1 lb = 0.45359237 kg
// and °F = °C · 9/5 + 32, by the name of the box. Every other box is typed as in SI.
struct UsUnit {
    double siPerUnit;
    double offset;
};
const std::map<std::string, UsUnit>& UsBoxes() {
    static const std::map<std::string, UsUnit> boxes = [] {
        const double ft = 0.3048;
        std::map<std::string, UsUnit> m;
        for (const char* length :
             {"edtCaucAnchCauc", "edtFlujTiraRest", "edtEstrAltuSaltFond", "edtEstrLongPlat",
              "edtEstrAltuAper", "edtEstrLongEstr", "edtEstrAnchEstr", "edtEstrAnchPila",
              "edtEstrLongPila", "edtEstrDiamAper", "edtFlujDifeCargRest"})
            m[length] = {ft, 0.0};
        m["edtFlujCaud"] = {ft * ft * ft, 0.0};
        m["edtAguaDens"] = {0.45359237 / (ft * ft * ft), 0.0};
        m["edtSediDensMate"] = {0.45359237 / (ft * ft * ft), 0.0};
        m["edtForzAcelGrav"] = {ft, 0.0};
        m["edtAguaTemp"] = {5.0 / 9.0, 32.0};
        return m;
    }();
    return boxes;
}

std::string UsText(const std::string& box, const std::string& siText) {
    const auto unit = UsBoxes().find(box);
    if (unit == UsBoxes().end() || siText.empty()) return siText;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g",
                  std::stod(siText) / unit->second.siPerUnit + unit->second.offset);
    return buffer;
}

// The case of an example file, every box named, in SI and in US customary units.
Json SiLine(const Json& file) {
    Json line;
    for (const char* key : {"phenomenon", "obstacle", "jet", "roughness"})
        if (file.contains(key)) line[key] = file[key];
    Json boxes = Json::object();
    for (const BoxInfo& info : BoxCatalogue()) {
        const std::string name = EditName(info.box);
        boxes[name] = file.contains("boxes") && file["boxes"].contains(name)
                          ? file["boxes"][name].get<std::string>()
                          : std::string(info.defaultText);
    }
    line["boxes"] = boxes;
    return line;
}
Json UsLine(const Json& si) {
    Json line = si;
    for (auto it = line["boxes"].begin(); it != line["boxes"].end(); ++it)
        *it = UsText(it.key(), it->get<std::string>());
    line["units"] = "US";
    return line;
}

// The number of decimals a value text is printed with.
int Decimals(const std::string& text) {
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

TEST(UnitsCases, EveryExampleInUsUnitsGivesTheSiDepths) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TALDOR_EXAMPLES_DIR)) {
        const std::string path = entry.path().string();
        if (path.size() < 12 || path.substr(path.size() - 12) != ".taldor.json") continue;
        SCOPED_TRACE(path);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const Json si = SiLine(Json::parse(text.str()));
        const Json siOut = AnswerLine(si.dump(), false);
        const Json usOut = AnswerLine(UsLine(si).dump(), false);
        ASSERT_TRUE(siOut["error"].is_null()) << siOut["error"].dump();
        ASSERT_TRUE(usOut["error"].is_null()) << usOut["error"].dump();
        EXPECT_EQ(usOut["code"], siOut["code"]);
        ASSERT_EQ(usOut["results"].size(), siOut["results"].size());
        int depths = 0;
        for (std::size_t i = 0; i < siOut["results"].size(); ++i) {
            const Json& a = siOut["results"][i];
            const Json& b = usOut["results"][i];
            SCOPED_TRACE(a["caption"].get<std::string>());
            // The SI answer, to the printed decimals.
            EXPECT_EQ(b["value"], a["value"]);
            EXPECT_EQ(b["unit"], a["unit"]);
            EXPECT_FALSE(a.contains("value_shown"));
            const std::string value = a["value"];
            // The SI rows that change, with their unit in feet and its size in SI.
            const std::map<std::string, std::pair<std::string, double>> converted = {
                {"[m]", {"[ft]", 0.3048}},
                {"[m/s]", {"[ft/s]", 0.3048}},
                {"[m^2/s]", {"[ft^2/s]", 0.3048 * 0.3048}}};
            const auto unit = converted.find(a["unit"].get<std::string>());
            if (unit == converted.end()) {
                EXPECT_EQ(b["value_shown"], a["value"]);
                EXPECT_EQ(b["unit_shown"], a["unit"]);
                continue;
            }
            EXPECT_EQ(b["unit_shown"], unit->second.first);
            if (value == "inactive" || value == "null") {
                EXPECT_EQ(b["value_shown"], value);
                continue;
            }
            // The SI value converted, within half a printed unit of each.
            const std::string shown = b["value_shown"];
            const double half = 0.5 * std::pow(10.0, -Decimals(value));
            const double factor = unit->second.second;
            EXPECT_EQ(Decimals(shown), Decimals(value));
            EXPECT_NEAR(std::stod(shown), std::stod(value) / factor, half / factor + half);
            if (a["unit"] == "[m]") ++depths;
        }
        EXPECT_GT(depths, 0);
        // The state keeps its SI keys and values.
        EXPECT_NEAR(usOut["state"]["FlujCaud"].get<double>(),
                    siOut["state"]["FlujCaud"].get<double>(),
                    1e-12 * siOut["state"]["FlujCaud"].get<double>());
        ++examples;
    }
    // The eight model problems, the plunging jet twice.
    EXPECT_GE(examples, 8);
}

// The CSU equation as HEC-18 (FHWA-HIF-12-003, 5th ed., 2012, Eq. 7.1) states it, in feet:
// ys = 2.0 K h Fr^0.43 (a/h)^0.65, worked independently for a pier 5 ft wide in 10 ft of water
// under 20000 ft³/s over a bed 200 ft wide (q = 100 ft²/s, V = 10 ft/s, g = 32.2 ft/s²,
// Fr = 10 / √322 = 0.557278); shape and group factors 1, flow aligned, d84 = d50 (gradation
// factor 1.0417). By a python script:
//   ys = 2 · 1.0417 · 10 · 0.557278^0.43 · 0.5^0.65 = 10.3256 ft = 3.1472 m.
TEST(UnitsCases, CsuPierScourTypedInFeet) {
    const Json line = Json::parse(R"({"phenomenon": 1, "obstacle": 1, "units": "US", "boxes": {
        "edtFlujCaud": "20000", "edtCaucAnchCauc": "200", "edtFlujTiraRest": "10",
        "edtForzAcelGrav": "32.2", "edtEstrAnchPila": "5", "edtEstrLongPila": "5",
        "edtEstrAnguAtaq": "0", "edtEstrFactFormKs": "1", "edtEstrFactGrup": "1",
        "edtSediDiamMedi": "2", "edtSediDiam84N3": "2", "edtSediAnguRepo": "32"}})");
    const Json out = AnswerLine(line.dump(), false);
    ASSERT_TRUE(out["error"].is_null()) << out["error"].dump();
    bool found = false;
    for (const Json& row : out["results"]) {
        const std::string caption = row["caption"];
        if (caption.find("scour depth (CSU)") == std::string::npos) continue;
        found = true;
        EXPECT_EQ(row["value_shown"], "10.33");
        EXPECT_EQ(row["unit_shown"], "[ft]");
        EXPECT_EQ(row["value"], "3.15");
        EXPECT_EQ(row["unit"], "[m]");
    }
    EXPECT_TRUE(found) << out["results"].dump();
    EXPECT_NEAR(out["state"]["FlujTiraRest"].get<double>(), 3.048, 1e-15);
    EXPECT_NEAR(out["state"]["FlujCaud"].get<double>(), 566.33693184, 1e-9);
}

TEST(UnitsCases, UnitsKeyIsCheckedForItsLineOnly) {
    const Json bad = AnswerLine(R"({"phenomenon": 1, "obstacle": 1, "units": "metric"})", false);
    ASSERT_TRUE(bad["error"].is_object());
    EXPECT_EQ(bad["error"]["message"], "\"units\" must be \"SI\" or \"US\"");
    EXPECT_EQ(bad["error"]["code"], "bad_line");
    const Json notText = AnswerLine(R"({"phenomenon": 1, "obstacle": 1, "units": 1})", false);
    EXPECT_EQ(notText["error"]["message"], "\"units\" must be \"SI\" or \"US\"");
    // The next line is answered as ever; "SI" named adds the shown rows, in SI.
    const Json si = AnswerLine(R"({"phenomenon": 1, "obstacle": 1, "units": "SI"})", false);
    const Json plain = AnswerLine(R"({"phenomenon": 1, "obstacle": 1})", false);
    ASSERT_TRUE(si["error"].is_null());
    ASSERT_EQ(si["results"].size(), plain["results"].size());
    for (std::size_t i = 0; i < si["results"].size(); ++i) {
        EXPECT_EQ(si["results"][i]["value_shown"], plain["results"][i]["value"]);
        EXPECT_EQ(si["results"][i]["unit_shown"], plain["results"][i]["unit"]);
        EXPECT_FALSE(plain["results"][i].contains("value_shown"));
    }
}

TEST(UnitsCases, ARefusalTypedInFeetStatesTheRangeInFeet) {
    const Json out = AnswerLine(
        R"({"phenomenon": 1, "obstacle": 1, "units": "US", "boxes": {"edtAguaTemp": "20"}})",
        false);
    ASSERT_TRUE(out["error"].is_object());
    EXPECT_EQ(out["error"]["box"], "edtAguaTemp");
    EXPECT_EQ(out["error"]["detail"], "Ambient Temperature [°F]: at least 32 and at most 212");
}

}  // namespace
}  // namespace taldor::cli
