// The catalogue of input boxes and their exit check.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "compute/numbers/NumberReading.h"
#include "compute/state/InputBoxes.h"

namespace taldor {
namespace {

// The general refusal message; most refusal rows expect it, but the d50 box uses kD50 instead,
// even for text that is no number and for empty text.
const std::string kInvalid = "The value entered is not valid.";
// d50's own message, used by every d50 refusal in the table: below 0.062, not a number, or empty;
// only the "below" row also checks the code "non_cohesive".
const std::string kD50 = "Only non-cohesive sediment is considered (d50 > 62 µm)";

// Expected only for a single comma between digits: "1,5,0" and "1.000,5" get kInvalid with the
// code "not_a_number" instead.
const std::string kComma = "1,5 is not a number here: type a decimal point, as in 1.5.";

// One row of the parameterised exit check: the box left, the text it holds, and the verdict
// expected; rows are grouped below by the range each box keeps.
struct ExitCase {
    const char* name;
    Box box;
    // Taken exactly as typed, blanks included: "1000 " is refused while " 1000" is accepted.
    std::string text;
    bool accepted;
    std::string message;  // when refused
    std::string code{};   // the refusal's key, when the row checks it
};

// Fixture with no setup of its own; each instantiated test receives one ExitCase through GetParam.
class ExitCheck : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCheck, AcceptsOrRefusesWithItsMessage) {
    const ExitCase& c = GetParam();
    // Called without a unit system; the BoxUnits tests below show this gives the same verdict as
    // the SI check.
    const ExitVerdict v = CheckBoxText(c.box, c.text);
    EXPECT_EQ(v.accepted, c.accepted) << EditName(c.box) << " \"" << c.text << '"';
    // An accepted verdict must carry an empty message, so accepted rows pass "" and their message
    // is never read.
    EXPECT_EQ(v.message, c.accepted ? std::string() : c.message);
    if (!c.code.empty()) {
        EXPECT_EQ(v.code, c.code);
    }
    // Ties the key to the outcome: the code is empty exactly when the text is accepted, so an
    // acceptance with a code or a refusal without one fails.
    EXPECT_EQ(v.code.empty(), c.accepted);
}

// The last argument names each generated test after the row's name field, so names must be unique
// and use only letters, digits and underscores. Worked bounds: "1.6e308" passes but "1.7e308" and
// "1e400" are refused, "0" passes the liquid-water range and "-0.1" does not, and "2e2" counts as
// a whole number of openings while "1.000001" does not.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ExitCheck,
    ::testing::Values(
        // 0 < v < 1.7e308, empty refused
        ExitCase{"density_empty", Box::AguaDens, "", false, kInvalid, "empty"},
        ExitCase{"density_zero", Box::AguaDens, "0", false, kInvalid, "out_of_range"},
        ExitCase{"density_negative_zero", Box::AguaDens, "-0", false, kInvalid},
        ExitCase{"density_tiny", Box::AguaDens, "1e-300", true, ""},
        // A decimal comma: the message asks for a point.
        ExitCase{"density_comma", Box::AguaDens, "1,5", false, kComma, "decimal_comma"},
        ExitCase{"d50_comma", Box::SediDiamMedi, "1,5", false, kComma, "decimal_comma"},
        ExitCase{"two_commas", Box::AguaDens, "1,5,0", false, kInvalid, "not_a_number"},
        ExitCase{"comma_and_point", Box::AguaDens, "1.000,5", false, kInvalid, "not_a_number"},
        ExitCase{"density_trailing_blank", Box::AguaDens, "1000 ", false, kInvalid, "not_a_number"},
        ExitCase{"density_leading_blank", Box::AguaDens, " 1000", true, ""},
        ExitCase{"density_exponent", Box::AguaDens, "1.5e1", true, ""},
        ExitCase{"density_at_open_end", Box::AguaDens, "1.7e308", false, kInvalid},
        ExitCase{"density_below_open_end", Box::AguaDens, "1.6e308", true, ""},
        ExitCase{"density_beyond_doubles", Box::AguaDens, "1e400", false, kInvalid},
        ExitCase{"discharge_at_open_end", Box::FlujCaud, "1.7e308", false, kInvalid},
        ExitCase{"pipes_at_open_end", Box::EstrCantAper, "1.7e308", false, kInvalid},
        // Liquid water: 0 <= v <= 100
        ExitCase{"temperature_freezing", Box::AguaTemp, "0", true, ""},
        ExitCase{"temperature_below_freezing", Box::AguaTemp, "-0.1", false, kInvalid,
                 "out_of_range"},
        ExitCase{"temperature_viscosity_pole", Box::AguaTemp, "-20", false, kInvalid},
        ExitCase{"temperature_minus_25", Box::AguaTemp, "-25", false, kInvalid},
        ExitCase{"temperature_absolute_zero", Box::AguaTemp, "-273", false, kInvalid},
        ExitCase{"temperature_boiling", Box::AguaTemp, "100", true, ""},
        ExitCase{"temperature_above_boiling", Box::AguaTemp, "100.1", false, kInvalid},
        ExitCase{"temperature_empty", Box::AguaTemp, "", false, kInvalid},
        // 0.062 <= v, own message
        ExitCase{"d50_at_limit", Box::SediDiamMedi, "0.062", true, ""},
        ExitCase{"d50_below", Box::SediDiamMedi, "0.061", false, kD50, "non_cohesive"},
        ExitCase{"d50_not_a_number", Box::SediDiamMedi, "abc", false, kD50},
        ExitCase{"d50_empty", Box::SediDiamMedi, "", false, kD50},
        // 0 <= v < 1.7e308
        ExitCase{"protection_zero", Box::EstrLongPlat, "0", true, ""},
        ExitCase{"protection_negative", Box::EstrLongPlat, "-0.1", false, kInvalid},
        ExitCase{"protection_empty", Box::EstrLongPlat, "", false, kInvalid},
        // The opening height: any positive number
        ExitCase{"opening_one", Box::EstrAltuAper, "1", true, ""},
        ExitCase{"opening_above_one", Box::EstrAltuAper, "1.01", true, ""},
        ExitCase{"opening_gate_1_2", Box::EstrAltuAper, "1.2", true, ""},
        ExitCase{"opening_tall", Box::EstrAltuAper, "25", true, ""},
        ExitCase{"opening_zero", Box::EstrAltuAper, "0", false, kInvalid},
        // 0 < v <= 1
        ExitCase{"porosity_one", Box::CaucPoro, "1", true, ""},
        ExitCase{"porosity_empty_accepted", Box::CaucPoro, "", true, ""},
        ExitCase{"porosity_zero", Box::CaucPoro, "0", false, kInvalid},
        ExitCase{"protection_manning_empty", Box::EstrCoefMannPlat, "", false, kInvalid},
        // Angle of repose: 0 < v < 90, empty accepted
        ExitCase{"repose_ninety", Box::SediAnguRepo, "90", false, kInvalid},
        ExitCase{"repose_just_below_ninety", Box::SediAnguRepo, "89.999", true, ""},
        ExitCase{"repose_zero", Box::SediAnguRepo, "0", false, kInvalid, "out_of_range"},
        ExitCase{"repose_just_above_zero", Box::SediAnguRepo, "0.001", true, ""},
        ExitCase{"repose_above", Box::SediAnguRepo, "90.5", false, kInvalid},
        ExitCase{"repose_negative", Box::SediAnguRepo, "-1", false, kInvalid},
        ExitCase{"repose_empty_accepted", Box::SediAnguRepo, "", true, ""},
        // The jet's angle keeps 0 <= v <= 90
        ExitCase{"jet_angle_zero", Box::FlujAnguChorSupeLibr, "0", true, ""},
        ExitCase{"jet_angle_ninety", Box::FlujAnguChorSupeLibr, "90", true, ""},
        ExitCase{"jet_angle_empty", Box::FlujAnguChorSupeLibr, "", false, kInvalid},
        // Angle of attack: 0 <= v < 90 (0, the aligned pier, is the default)
        ExitCase{"attack_zero", Box::EstrAnguAtaq, "0", true, ""},
        ExitCase{"attack_below_zero", Box::EstrAnguAtaq, "-0.001", false, kInvalid},
        ExitCase{"attack_just_below_ninety", Box::EstrAnguAtaq, "89.999", true, ""},
        ExitCase{"attack_ninety", Box::EstrAnguAtaq, "90", false, kInvalid},
        ExitCase{"attack_above", Box::EstrAnguAtaq, "90.5", false, kInvalid},
        // Number of openings: a whole number of at least 1
        ExitCase{"openings_one", Box::EstrCantAper, "1", true, ""},
        ExitCase{"openings_three", Box::EstrCantAper, "3", true, ""},
        ExitCase{"openings_three_written_as_decimal", Box::EstrCantAper, "3.0", true, ""},
        ExitCase{"openings_exponent", Box::EstrCantAper, "2e2", true, ""},
        ExitCase{"openings_two_and_a_half", Box::EstrCantAper, "2.5", false,
                 "Number of openings 2.5 is not a whole number.", "not_whole"},
        ExitCase{"openings_just_above_one", Box::EstrCantAper, "1.000001", false,
                 "Number of openings 1.000001 is not a whole number.", "not_whole"},
        ExitCase{"openings_half", Box::EstrCantAper, "0.5", false, kInvalid, "out_of_range"},
        ExitCase{"openings_zero", Box::EstrCantAper, "0", false, kInvalid, "out_of_range"},
        // 0 < v <= 5, empty accepted
        ExitCase{"factor_five", Box::EstrFactCurv, "5", true, ""},
        ExitCase{"factor_above", Box::EstrFactFormKs, "5.1", false, kInvalid},
        ExitCase{"factor_zero", Box::EstrFactGrup, "0", false, kInvalid},
        ExitCase{"factor_empty", Box::EstrFactFormKl, "", true, ""},
        ExitCase{"factor_blank", Box::EstrFactFormKb, " ", false, kInvalid},
        // d90 has its own check: 0 < v < 1.7e308, empty accepted
        ExitCase{"d90_text", Box::SediDiam90N3, "abc", false, kInvalid, "not_a_number"},
        ExitCase{"d90_zero", Box::SediDiam90N3, "0", false, kInvalid},
        ExitCase{"d90_empty", Box::SediDiam90N3, "", true, ""},
        ExitCase{"d90_value", Box::SediDiam90N3, "13.6", true, ""}),
    [](const ::testing::TestParamInfo<ExitCase>& param) { return std::string(param.param.name); });

// Walks the whole catalogue once, checking lookup, naming and default texts for every entry.
TEST(BoxCatalogue, NamesAndDefaults) {
    std::set<std::string> names;
    int emptyDefaults = 0;
    for (const BoxInfo& info : BoxCatalogue()) {
        // Compares addresses, so Info must hand back the catalogue's own entry rather than a copy
        // or a second table.
        EXPECT_EQ(&Info(info.box), &info);
        names.insert(EditName(info.box));
        // Edit name to box and back must be the identity for every box.
        EXPECT_EQ(BoxFromEditName(EditName(info.box)), info.box);
        // Eight boxes start empty: the angle of repose and the seven factor boxes in the table of
        // the next test, so each must accept empty text.
        if (std::string(info.defaultText).empty()) ++emptyDefaults;
        // Every default text passes its own box's check.
        EXPECT_TRUE(CheckBoxText(info.box, info.defaultText).accepted) << EditName(info.box);
    }
    // One distinct edit name per box: kBoxCount entries, 34 by the table below.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kBoxCount));
    EXPECT_EQ(emptyDefaults, 8);
    // Label names follow the stem, as shown here for AguaDens: "lbl" + stem, and the unit label
    // adds "Unid".
    EXPECT_EQ(LabelName(Box::AguaDens), "lblAguaDens");
    EXPECT_EQ(UnitLabelName(Box::AguaDens), "lblAguaDensUnid");
    // Lookup yields an empty optional for an unknown name and for a bare stem without the "edt"
    // prefix.
    EXPECT_FALSE(BoxFromEditName("edtNothing").has_value());
    EXPECT_FALSE(BoxFromEditName("AguaDens").has_value());
}

// The texts of every box as the window shows them: caption (for the two roughness boxes, the
// caption of their option), default text and unit.
TEST(BoxCatalogue, CaptionsDefaultsAndUnits) {
    // Each row holds the stem, caption, default text and unit, in the window's order; an empty
    // default is written as "".
    const char* const rows[][4] = {
        {"AguaDens", "Density", "1000", "[kg/m^3]"},
        {"AguaTemp", "Ambient Temperature", "20", "[°C]"},
        {"SediDensMate", "Density", "2650", "[kg/m^3]"},
        {"SediDiamMedi", "Mean Diameter (d50)", "85", "[mm]"},
        {"ForzAcelGrav", "Acceleration of Gravity", "9.81", "[m/s^2]"},
        {"FlujCaud", "Discharge", "3000", "[m^3/s]"},
        {"CaucAnchCauc", "Width", "500", "[m]"},
        {"CaucCoefMannCauc", "Manning Coefficient", "0.032", "[m^(1/3)/s]"},
        {"AltuRugoCauc", "Roughness Height", "235", "[mm]"},
        {"FlujTiraRest", "Downstream water depth", "1.2", "[m]"},
        {"EstrAltuSaltFond", "Bottom jump", "0.75", "[m]"},
        {"EstrLongPlat", "Length of bed protection", "8.75", "[m]"},
        {"EstrAltuAper", "Opening height", "0.45", "[m]"},
        {"EstrLongEstr", "Longitudinal extension", "8.75", "[m]"},
        {"EstrAnchEstr", "Transversal extension", "250", "[m]"},
        {"EstrAnchPila", "Pier width", "5", "[m]"},
        {"EstrLongPila", "Pier length", "5", "[m]"},
        {"EstrDiamAper", "Opening diameter", "1", "[m]"},
        {"EstrCantAper", "Number of openings", "250", "[-]"},
        {"CaucPoro", "Porosity", "0.4", "[-]"},
        {"EstrCoefMannPlat", "Manning coef. of protection", "0.032", "[m^(1/3)/s]"},
        {"SediDiam90N3", "Diameter 90% (d90)", "250", "[mm]"},
        {"SediAnguRepo", "Angle of repose", "", "[°]"},
        {"FlujDifeCargRest", "Diff. head in/ level out", "2.77", "[m]"},
        {"FlujAnguChorSupeLibr", "Angle jet/free surface", "45", "[°]"},
        {"SediDiam84N3", "Diameter 84% (d84)", "200", "[mm]"},
        {"EstrFactFormKs", "Cross-section factor Ks", "", "[-]"},
        {"EstrFactGrup", "Group factor", "", "[-]"},
        {"EstrAnguAtaq", "Angle of attack", "0", "[°]"},
        {"EstrFactCurv", "Curvature factor", "", "[-]"},
        {"EstrFactAngu", "Angle factor", "", "[-]"},
        {"EstrFactPoro", "Porosity factor", "", "[-]"},
        {"EstrFactFormKb", "Structure form factor Kb", "", "[-]"},
        {"EstrFactFormKl", "Form correction factor Kl", "", "[-]"},
    };
    // One row per box: adding a box to the catalogue without adding a row here fails this
    // assertion.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kBoxCount));
    for (const auto& r : rows) {
        // Edit names are "edt" followed by the stem.
        const auto box = BoxFromEditName(std::string("edt") + r[0]);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(box) << r[0];
        const BoxInfo& info = Info(*box);
        // EXPECT_STREQ compares the characters, so the catalogue may hold its texts anywhere.
        EXPECT_STREQ(info.caption, r[1]) << r[0];
        EXPECT_STREQ(info.defaultText, r[2]) << r[0];
        EXPECT_STREQ(info.unit, r[3]) << r[0];
    }
}

// Exactly these four boxes have KeyValue invalidation; any other box that gets it, or any of the
// four that loses it, fails.
TEST(BoxCatalogue, ClassificationInputsInvalidateLaterPages) {
    for (const BoxInfo& info : BoxCatalogue()) {
        const bool key = info.box == Box::FlujTiraRest || info.box == Box::EstrAltuSaltFond ||
                         info.box == Box::EstrLongPlat || info.box == Box::EstrAltuAper;
        EXPECT_EQ(info.invalidation == Invalidation::KeyValue, key) << EditName(info.box);
    }
}

// A text held when the box was entered, the text held now, and whether the value counts as
// changed.
struct ChangeCase {
    const char* onEntry;
    const char* now;
    bool changed;
};

// Comparison is by numeric value, not text: "0" to "0.0", "5" to "5." and "1.5e1" to "15" are
// unchanged. Empty is its own state, though, so empty to "0" and "0" to empty both count as
// changes.
TEST(ValueOnEntry, EmptyIsDistinctFromZero) {
    const ChangeCase cases[] = {
        {"", "", false},    {"", "0", true},         {"0", "", true},        {"0", "0.0", false},
        {"5", "5.", false}, {"5", "6", true},        {"1.5e1", "15", false}, {"", "1.10", true},
        {"0", "0.5", true}, {"3000", "3000", false},
    };
    for (const ChangeCase& c : cases) {
        // EntryValue::Of records the text on entry; ValueChanged compares that record with the
        // text now shown.
        EXPECT_EQ(ValueChanged(EntryValue::Of(c.onEntry), c.now), c.changed)
            << '"' << c.onEntry << "\" -> \"" << c.now << '"';
    }
}

// ---- Boxes typed in US customary units -------------------------------------------------------
// Expected SI values worked by hand from 1 ft = 0.3048 m, 1 lb = 0.45359237 kg and
// °F = °C · 9/5 + 32 (exact rational arithmetic, rounded once).

TEST(BoxUnits, CaptionsInEachSystem) {
    // In SI every box shows its catalogue unit unchanged.
    for (const BoxInfo& info : BoxCatalogue())
        EXPECT_EQ(BoxUnitCaption(info.box, UnitSystem::SI), info.unit) << info.stem;
    // Only boxes with a length, mass or temperature dimension take a US caption, as these six rows
    // show.
    EXPECT_EQ(BoxUnitCaption(Box::FlujCaud, UnitSystem::US), "[ft^3/s]");
    EXPECT_EQ(BoxUnitCaption(Box::EstrAltuAper, UnitSystem::US), "[ft]");
    EXPECT_EQ(BoxUnitCaption(Box::FlujTiraRest, UnitSystem::US), "[ft]");
    EXPECT_EQ(BoxUnitCaption(Box::AguaTemp, UnitSystem::US), "[°F]");
    EXPECT_EQ(BoxUnitCaption(Box::AguaDens, UnitSystem::US), "[lb/ft^3]");
    EXPECT_EQ(BoxUnitCaption(Box::ForzAcelGrav, UnitSystem::US), "[ft/s^2]");
    // Grain sizes and the roughness height stay in millimetres; Manning's n, angles and factors
    // are the same numbers: their captions are the page's own.
    for (Box same : {Box::SediDiamMedi, Box::AltuRugoCauc, Box::SediDiam84N3, Box::CaucCoefMannCauc,
                     Box::EstrAnguAtaq, Box::EstrFactGrup, Box::EstrCantAper})
        EXPECT_EQ(BoxUnitCaption(same, UnitSystem::US), Info(same).unit) << Info(same).stem;
}

// Checks that a number typed in US units is converted before it is stored, and that an SI number
// is stored as typed.
TEST(BoxUnits, TypedUsValuesAreStoredInSi) {
    struct Typed {
        Box box;
        double typed;
        double si;
    };
    // Worked values: 100 ft³/s × 0.3048³ = 2.8316846592 m³/s; (59 − 32) × 5/9 = 15 °C; 32.2 ×
    // 0.3048 = 9.81456 m/s²; 62.4 × 0.45359237 / 0.028316846592 ≈ 999.552 kg/m³; and 2 mm is held
    // as 0.002 m.
    const Typed cases[] = {
        {Box::FlujCaud, 100.0, 2.8316846592},      // 100 ft³/s
        {Box::CaucAnchCauc, 10.0, 3.048},          // 10 ft
        {Box::FlujTiraRest, 12.5, 3.81},           // 12.5 ft
        {Box::AguaTemp, 59.0, 15.0},               // 59 °F
        {Box::AguaTemp, 32.0, 0.0},                // freezing
        {Box::ForzAcelGrav, 32.2, 9.81456},        // 32.2 ft/s²
        {Box::AguaDens, 62.4, 999.5521145351128},  // 62.4 lb/ft³
        {Box::SediDiamMedi, 2.0, 0.002},           // 2 mm in both systems, held in metres
        {Box::CaucCoefMannCauc, 0.03, 0.03},       // Manning's n as it is
        {Box::EstrAnguAtaq, 15.0, 15.0},           // degrees as they are
    };
    for (const Typed& c : cases) {
        ProblemState s;
        StoreBoxValue(s, c.box, c.typed, UnitSystem::US);
        // field is a pointer to a ProblemState member. The tolerance is relative, about two units
        // in the last place, and zero for the 0 °C row, which must come out exact.
        EXPECT_NEAR(s.*Info(c.box).field, c.si, 4e-16 * c.si) << Info(c.box).stem;
        // In SI the number is stored as typed.
        ProblemState t;
        // An explicit SI call and the call with the unit system left out must store the same
        // number.
        StoreBoxValue(t, c.box, c.si, UnitSystem::SI);
        ProblemState u;
        StoreBoxValue(u, c.box, c.si);
        EXPECT_EQ(t.*Info(c.box).field, u.*Info(c.box).field) << Info(c.box).stem;
    }
}

// Checks that a US text is converted to SI before its box's range is applied, and that the refusal
// detail then names the US unit and bounds.
TEST(BoxUnits, RangeTestOnTheSiValueRefusalInTheUnitsShown) {
    struct Check {
        Box box;
        const char* text;
        bool accepted;
        const char* detail;  // for a refusal
    };
    // Worked case: 31.9 °F is (31.9 − 32) × 5/9 ≈ −0.056 °C, below freezing, so it is refused; 212
    // °F is exactly 100 °C and passes.
    const Check cases[] = {
        // 0 to 100 °C is 32 to 212 °F.
        {Box::AguaTemp, "212", true, ""},
        {Box::AguaTemp, "32", true, ""},
        {Box::AguaTemp, "31.9", false, "Ambient Temperature [°F]: at least 32 and at most 212"},
        {Box::AguaTemp, "212.1", false, "Ambient Temperature [°F]: at least 32 and at most 212"},
        // 20 °F is below freezing although 20 °C would pass.
        {Box::AguaTemp, "20", false, "Ambient Temperature [°F]: at least 32 and at most 212"},
        {Box::EstrAltuAper, "1.5", true, ""},
        {Box::EstrAltuAper, "0", false, "Opening height [ft]: any positive number"},
        {Box::EstrLongPlat, "-0.1", false, "Length of bed protection [ft]: at least 0"},
        {Box::FlujCaud, "abc", false, "Discharge [ft^3/s]: any positive number"},
        // Unchanged units keep the page's check and words.
        {Box::CaucPoro, "1.2", false, "Porosity [-]: more than 0 and at most 1, or empty"},
        {Box::EstrCoefMannPlat, "0.03", true, ""},
    };
    for (const Check& c : cases) {
        const ExitVerdict v = CheckBoxText(c.box, c.text, UnitSystem::US);
        EXPECT_EQ(v.accepted, c.accepted) << Info(c.box).stem << " " << c.text;
        // The detail is only compared on refusal, since accepted rows hold an empty detail.
        if (!c.accepted) {
            EXPECT_EQ(v.detail, c.detail) << Info(c.box).stem << " " << c.text;
        }
        // In SI the check is the page's own.
        const ExitVerdict si = CheckBoxText(c.box, c.text, UnitSystem::SI);
        const ExitVerdict page = CheckBoxText(c.box, c.text);
        EXPECT_EQ(si.accepted, page.accepted);
        EXPECT_EQ(si.detail, page.detail);
    }
    // A decimal comma is named with the text as typed.
    EXPECT_EQ(CheckBoxText(Box::FlujCaud, "1,5", UnitSystem::US).code, "decimal_comma");
}

// Converted texts are written short: 10 ft gives "3.048", 59 °F gives "15", and 100 °C gives "212"
// because 100 × 9/5 + 32 = 212.
TEST(BoxUnits, BoxTextsConvertBetweenSystems) {
    EXPECT_EQ(BoxTextToSi(Box::CaucAnchCauc, "10", UnitSystem::US), "3.048");
    EXPECT_EQ(BoxTextToSi(Box::AguaTemp, "59", UnitSystem::US), "15");
    EXPECT_EQ(BoxTextFromSi(Box::AguaTemp, "100", UnitSystem::US), "212");
    EXPECT_EQ(BoxTextFromSi(Box::FlujCaud, "2.8316846592", UnitSystem::US), "100");
    EXPECT_EQ(BoxTextFromSi(Box::CaucAnchCauc, "3.048", UnitSystem::US), "10");
    // Not numbers, the empty text and unchanged units pass as they are.
    EXPECT_EQ(BoxTextToSi(Box::FlujCaud, "", UnitSystem::US), "");
    EXPECT_EQ(BoxTextToSi(Box::FlujCaud, "abc", UnitSystem::US), "abc");
    EXPECT_EQ(BoxTextToSi(Box::SediDiamMedi, "0.50", UnitSystem::US), "0.50");
    EXPECT_EQ(BoxTextToSi(Box::FlujCaud, "3000", UnitSystem::SI), "3000");
}

// For every box, each SI text is shown in US and read back, and the result must read as exactly
// the same double. The texts themselves are not compared, so "1e-5" may come back spelled
// differently.
TEST(BoxUnits, SiValueRoundTripsThroughUsUnchanged) {
    const char* const values[] = {"0.45", "1.2",  "8.75",     "0.1",        "0.3",
                                  "2.77", "3000", "1000",     "2650",       "9.81",
                                  "20",   "37.5", "0.000123", "123456.789", "1e-5"};
    for (const BoxInfo& info : BoxCatalogue()) {
        // Rebuilt for each box, so one box's default is never tried on the next.
        std::vector<std::string> texts(std::begin(values), std::end(values));
        // Empty defaults are skipped: a leading '\0' means the box starts with no text.
        if (*info.defaultText) texts.emplace_back(info.defaultText);
        for (const std::string& si : texts) {
            const std::string shown = BoxTextFromSi(info.box, si, UnitSystem::US);
            const std::string back = BoxTextToSi(info.box, shown, UnitSystem::US);
            // The texts are compared by the numbers ReadNumber gives, with exact equality and no
            // tolerance.
            EXPECT_EQ(ReadNumber(back), ReadNumber(si)) << info.stem << " " << si << " " << shown;
        }
    }
}

}  // namespace
}  // namespace taldor
