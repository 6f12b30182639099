// Validity of a result: each active formula's case against its range sheet, plausibility notes,
// the summary of the active depths, why no curve was drawn, and the input behind a fault.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compute/problems/ModelProblems.h"
#include "compute/problems/ReferenceTables.h"
#include "compute/problems/Validity.h"
#include "tests/support/CaseRoads.h"

namespace taldor {
namespace {

using testing::NamedCase;

// ---- One value against a sheet's two cells ----------------------------------------------------

struct CellCase {
    const char* name;
    double value;
    const char* calibration;
    const char* validation;
    RangeVerdict verdict;
    double factor;  // 0: no factor
    double bound;   // the nearest bound (ignored when the verdict is Calibration)
};

// Worked by hand: a factor is value/bound above a bound, bound/value below it.
const CellCase kCellCases[] = {
    {"lower bound", 0.002, "0.002/0.065", "", RangeVerdict::Calibration, 0, 0},
    {"upper bound", 0.065, "0.002/0.065", "", RangeVerdict::Calibration, 0, 0},
    {"just above", 0.0651, "0.002/0.065", "", RangeVerdict::Outside, 0.0651 / 0.065, 0.065},
    {"just below", 0.00199, "0.002/0.065", "", RangeVerdict::Outside, 0.002 / 0.00199, 0.002},
    // 2.8 mm typed, stored in metres and turned back into millimetres.
    {"bound after conversion", 2.8 / 1000.0 * 1000.0, "0.82/2.8", "", RangeVerdict::Calibration, 0,
     0},
    {"validation only", 0.03, "0.003/0.021", "0.002/0.065", RangeVerdict::ValidationOnly,
     0.03 / 0.021, 0.021},
    {"outside both", 2.5, "0.003/0.021", "0.002/0.065", RangeVerdict::Outside, 2.5 / 0.065, 0.065},
    {"just inside validation", 0.0649, "0.003/0.021", "0.002/0.065", RangeVerdict::ValidationOnly,
     0.0649 / 0.021, 0.021},
    // Between the two ranges the nearer bound by ratio counts: 0.31/0.1 < 0.1/0.024.
    {"between ranges", 0.1, "0.008/0.024", "0.31/2.76", RangeVerdict::Outside, 3.1, 0.31},
    // A single number is a single calibrated value, matched to its printed digits.
    {"single value", 0.61, "0.61", "0.16/0.61", RangeVerdict::Calibration, 0, 0},
    {"single value, printed digits", 0.6149, "0.61", "0.16/0.61", RangeVerdict::Calibration, 0, 0},
    {"single value missed", 0.5, "0.61", "0.16/0.61", RangeVerdict::ValidationOnly, 0.61 / 0.5,
     0.61},
    {"above a single value", 0.62, "0.61", "0.16/0.61", RangeVerdict::Outside, 0.62 / 0.61, 0.61},
    // No calibration data: inside validation is "validation only", with no factor.
    {"no calibration", 5.0, "", "0.43/9.7", RangeVerdict::ValidationOnly, 0, 0},
    {"no calibration, outside", 10.0, "", "0.43/9.7", RangeVerdict::Outside, 10.0 / 9.7, 9.7},
    {"dash calibration", 0.5, "-", "0.01/225", RangeVerdict::ValidationOnly, 0, 0},
    // A zero value is below a positive bound by no finite factor.
    {"zero value", 0.0, "0.1/1.0", "", RangeVerdict::Outside, 0, 0.1},
};

TEST(Validity, ValueAgainstCells) {
    for (const CellCase& c : kCellCases) {
        const auto check = CheckAgainstCells(c.value, c.calibration, c.validation);
        ASSERT_TRUE(check) << c.name;
        EXPECT_EQ(check->verdict, c.verdict) << c.name;
        if (c.factor == 0) {
            EXPECT_FALSE(check->factor) << c.name;
        } else {
            ASSERT_TRUE(check->factor) << c.name;
            EXPECT_NEAR(*check->factor, c.factor, 1e-9 * c.factor) << c.name;
        }
        if (c.verdict != RangeVerdict::Calibration && c.bound != 0) {
            EXPECT_DOUBLE_EQ(check->nearestBound, c.bound) << c.name;
            EXPECT_EQ(check->above, c.value > c.bound) << c.name;
        }
    }
}

TEST(Validity, CellsWithoutNumbersAreNotChecked) {
    EXPECT_FALSE(CheckAgainstCells(1.0, "-", "-"));
    EXPECT_FALSE(CheckAgainstCells(1.0, "", ""));
    EXPECT_FALSE(CheckAgainstCells(1.0, "-", ""));
    EXPECT_FALSE(CheckAgainstCells(1.0, "Submerged", "Submerged and non submerged"));
    const auto single = ParseRangeCell("0.31");
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->single);
    EXPECT_DOUBLE_EQ(single->low, 0.31);
    EXPECT_DOUBLE_EQ(single->high, 0.31);
    EXPECT_DOUBLE_EQ(single->slack, 0.005);
}

// ---- The readings of the sheets ---------------------------------------------------------------

// Every row of every formula sheet has a reading, in step with the sheet's own captions; the
// rows that are not checked are the descriptions and the copy slips, whose numbers repeat the
// same sheet's jet velocity.
TEST(Validity, EveryNumericRowOfEverySheetIsRead) {
    const std::vector<RowReading> readings = RangeSheetReadings();
    int sheets = 0;
    for (const RangeSheetTable& sheet : RangeSheetTables()) {
        if (std::string(sheet.className) == "TfrmPdteCritPVC") continue;
        ++sheets;
        std::vector<RowReading> mine;
        for (const RowReading& r : readings) {
            if (r.sheet == sheet.className) mine.push_back(r);
        }
        ASSERT_EQ(mine.size(), sheet.rows.size()) << sheet.className;
        std::string jetVelocity;
        for (std::size_t i = 0; i < mine.size(); ++i) {
            const auto& row = sheet.rows[i];
            EXPECT_EQ(mine[i].parameter, row[0]) << sheet.className;
            EXPECT_EQ(mine[i].printedUnit, row[1]) << sheet.className;
            if (row[0] == "Jet velocity") jetVelocity = row[2] + "|" + row[3];
            const bool numeric = ParseRangeCell(row[2]) || ParseRangeCell(row[3]);
            if (mine[i].quantity.empty()) {
                // Only a description or a copy slip goes unchecked.
                const bool slip = ParseRangeCell(row[2]) && row[0] == "Discharge";
                EXPECT_TRUE(!numeric || slip) << sheet.className << " " << row[0];
                if (slip) {
                    const auto a = ParseRangeCell(row[2]);
                    const auto j = ParseRangeCell(jetVelocity.substr(0, jetVelocity.find('|')));
                    ASSERT_TRUE(j) << sheet.className;
                    EXPECT_EQ(a->low, j->low) << sheet.className;
                    EXPECT_EQ(a->high, j->high) << sheet.className;
                }
            }
        }
    }
    EXPECT_EQ(sheets, 11);
}

// The checks reach a formula's readings through its model problem's descriptor.
TEST(Validity, EveryFormulaWithASheetHasItsReadings) {
    int formulae = 0;
    for (const ProblemDescriptor& p : ModelProblems()) {
        for (const FormulaSpec& f : p.formulae) {
            if (!f.rangeSheet) {
                EXPECT_EQ(f.validity, nullptr) << p.code;
                continue;
            }
            ++formulae;
            ASSERT_NE(f.validity, nullptr) << p.code << " " << f.name;
            EXPECT_STREQ(f.validity->sheet, f.rangeSheet);
        }
    }
    EXPECT_EQ(formulae, 11);
}

TEST(Validity, MisprintedUnitsAreReadAsTheirNumbersMean) {
    int discharge = 0, angle = 0;
    for (const RowReading& r : RangeSheetReadings()) {
        if (r.printedUnit == "[l/s]" && !r.quantity.empty()) {
            EXPECT_FALSE(r.why.empty()) << r.sheet << " " << r.parameter;
            EXPECT_TRUE(r.unit == "m^2/s" || r.unit == "m^3/s") << r.sheet;
            ++discharge;
        }
        if (r.printedUnit == "[°]") {
            EXPECT_EQ(r.unit, "rad") << r.sheet;
            ++angle;
        }
    }
    EXPECT_EQ(discharge, 8);  // seven specific-discharge rows and Hoffmans' pipe discharge
    EXPECT_EQ(angle, 3);
}

// ---- Cases through the window
// --------------------------------------------------------------------

struct Expected {
    const char* sheet;
    const char* parameter;
    double value;
    RangeVerdict verdict;
    double factor;  // 0: none
};

// From tests/compute/reference/validity_cases.py.
const Expected kWideCulvert[] = {
    {"TfrmRangPACQayo", "Mean diameter (d50)", 85, RangeVerdict::Outside, 8.76288659794},
    {"TfrmRangPACQayo", "Downstream depth", 2, RangeVerdict::Outside, 6.06060606061},
    {"TfrmRangPACQayo", "Diff. head in/level out", 2.77, RangeVerdict::Outside, 19.7857142857},
    {"TfrmRangPACQayo", "Specific discharge", 2.5, RangeVerdict::ValidationOnly, 104.166666667},
    {"TfrmRangPACAlBa", "Mean diameter (d50)", 85, RangeVerdict::Outside, 8.76288659794},
    {"TfrmRangPACAlBa", "Downstream depth", 2, RangeVerdict::Outside, 6.06060606061},
    {"TfrmRangPACAlBa", "Diff. head in/level out", 2.77, RangeVerdict::Outside, 19.7857142857},
    {"TfrmRangPACAlBa", "Jet velocity", 9.25925925926, RangeVerdict::Outside, 3.35480407944},
    {"TfrmRangPACAlBa", "Specific discharge", 2.5, RangeVerdict::Outside, 38.4615384615},
    {"TfrmRangPACBreu", "Mean diameter (d50)", 85, RangeVerdict::Outside, 8.76288659794},
    {"TfrmRangPACBreu", "Downstream depth", 2, RangeVerdict::Outside, 6.06060606061},
    {"TfrmRangPACBreu", "Diff. head in/level out", 2.77, RangeVerdict::Outside, 19.7857142857},
    {"TfrmRangPACBreu", "Jet velocity", 9.25925925926, RangeVerdict::Outside, 3.35480407944},
    {"TfrmRangPACBreu", "Specific discharge", 2.5, RangeVerdict::Outside, 38.4615384615},
    {"TfrmRangPACHoff", "Mean diameter (d50)", 85, RangeVerdict::Outside, 8.76288659794},
    {"TfrmRangPACHoff", "Downstream depth", 2, RangeVerdict::Outside, 6.06060606061},
    {"TfrmRangPACHoff", "Diff. head in/level out", 2.77, RangeVerdict::Outside, 19.7857142857},
    {"TfrmRangPACHoff", "Jet velocity", 9.25925925926, RangeVerdict::Outside, 3.35480407944},
    {"TfrmRangPACHoff", "Specific discharge", 2.5, RangeVerdict::Outside, 38.4615384615},
};
const Expected kPlungingJet[] = {
    {"TfrmRangPCZBoJu", "Mean diameter (d50)", 1, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZBoJu", "Downstream depth", 0.5, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZBoJu", "Diff. head in/level out", 0.5, RangeVerdict::ValidationOnly, 0},
    {"TfrmRangPCZBoJu", "Jet velocity", 3.13209195267, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZBoJu", "Specific discharge", 0.5, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZBoJu", "Angle jet/free surface", 0.785398163397, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZFahl", "Mean diameter (d50)", 1, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZFahl", "Downstream depth", 0.5, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZFahl", "Diff. head in/level out", 0.5, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZFahl", "Jet velocity", 3.13209195267, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZFahl", "Specific discharge", 0.5, RangeVerdict::Calibration, 0},
    {"TfrmRangPCZFahl", "Angle jet/free surface", 0.785398163397, RangeVerdict::Calibration, 0},
};
const Expected kNarrowCulvert[] = {
    {"TfrmRangPAGRaBe", "Mean diameter (d50)", 2, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGRaBe", "Downstream depth", 0.61, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGRaBe", "Jet velocity", 2.54647908947, RangeVerdict::ValidationOnly, 1.40689452457},
    {"TfrmRangPAGRaBe", "Opening diameter", 0.5, RangeVerdict::ValidationOnly, 1.61290322581},
    {"TfrmRangPAGRuff", "Mean diameter (d50)", 2, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGRuff", "Downstream depth", 0.61, RangeVerdict::ValidationOnly, 3.05},
    {"TfrmRangPAGRuff", "Jet velocity", 2.54647908947, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGRuff", "Opening diameter", 0.5, RangeVerdict::ValidationOnly, 6.22},
    {"TfrmRangPAGBreu", "Mean diameter (d50)", 2, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGBreu", "Downstream depth", 0.61, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGBreu", "Jet velocity", 2.54647908947, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGBreu", "Opening diameter", 0.5, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGHoff", "Mean diameter (d50)", 2, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGHoff", "Downstream depth", 0.61, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGHoff", "Jet velocity", 2.54647908947, RangeVerdict::Calibration, 0},
    {"TfrmRangPAGHoff", "Discharge", 1, RangeVerdict::ValidationOnly, 1.08695652174},
    {"TfrmRangPAGHoff", "Opening diameter", 0.5, RangeVerdict::Calibration, 0},
};

template <std::size_t N>
void ExpectChecks(const NamedCase& road, const Expected (&expected)[N]) {
    RecordedWindow w;
    FollowCase(w, road);
    ASSERT_TRUE(w.wizard.results()) << road.name;
    const auto& notes = w.wizard.results()->assessment.validity;
    ASSERT_EQ(notes.size(), N) << road.name;
    for (std::size_t i = 0; i < N; ++i) {
        const Expected& e = expected[i];
        const ValidityNote& n = notes[i];
        EXPECT_EQ(n.sheet, e.sheet) << road.name << " " << i;
        EXPECT_EQ(n.parameter, e.parameter) << n.sheet;
        EXPECT_NEAR(n.value, e.value, 1e-9 * e.value) << n.sheet << " " << n.parameter;
        EXPECT_EQ(n.verdict, e.verdict) << n.sheet << " " << n.parameter;
        if (e.factor == 0) {
            EXPECT_FALSE(n.factor) << n.sheet << " " << n.parameter;
        } else {
            ASSERT_TRUE(n.factor) << n.sheet << " " << n.parameter;
            EXPECT_NEAR(*n.factor, e.factor, 1e-9 * e.factor) << n.sheet << " " << n.parameter;
        }
    }
}

TEST(Validity, WideCulvertOfPrototypeSizeLiesOutsideEverySheet) {
    ExpectChecks(testing::WideCulvertPrototypeRoad(), kWideCulvert);
    RecordedWindow w;
    FollowCase(w, testing::WideCulvertPrototypeRoad());
    const ResultsAssessment& a = w.wizard.results()->assessment;
    // Specific discharge: checked in m2/s, the sheet's "[l/s]" being a misprint.
    EXPECT_EQ(a.validity[3].unit, "m^2/s");
    EXPECT_TRUE(a.validity[3].unitReread);
    EXPECT_EQ(a.validity[3].printedUnit, "[l/s]");
    EXPECT_FALSE(a.validity[0].unitReread);
    for (bool warned : a.slotWarned) EXPECT_TRUE(warned);
    ASSERT_TRUE(a.summary);
    EXPECT_EQ(a.summary->count, 4);
}

TEST(Validity, PlungingJetOfLaboratorySize) {
    ExpectChecks(testing::Named("1122", 0, 0, 0,
                                {{Box::FlujCaud, "0.5"},
                                 {Box::CaucAnchCauc, "1"},
                                 {Box::SediDiamMedi, "1"},
                                 {Box::FlujTiraRest, "0.5"},
                                 {Box::EstrAltuSaltFond, "0.2"},
                                 {Box::EstrLongPlat, "0.5"},
                                 {Box::SediDiam90N3, "2"},
                                 {Box::SediAnguRepo, "30"},
                                 {Box::FlujDifeCargRest, "0.5"},
                                 {Box::FlujAnguChorSupeLibr, "45"}}),
                 kPlungingJet);
}

TEST(Validity, PipeCulvert) {
    ExpectChecks(testing::Named("31", 2, 0, 0,
                                {{Box::FlujCaud, "1"},
                                 {Box::CaucAnchCauc, "10"},
                                 {Box::SediDiamMedi, "2"},
                                 {Box::FlujTiraRest, "0.61"},
                                 {Box::EstrDiamAper, "0.5"},
                                 {Box::EstrCantAper, "2"}}),
                 kNarrowCulvert);
}

TEST(Validity, OnlyActiveFormulaeWithASheetAreChecked) {
    // Wide culvert without an angle of repose: Altinbilek & Basmaci is not active.
    RecordedWindow w;
    FollowCase(w, testing::Named("122", 0, 1, 0, {{Box::EstrLongPlat, "2"}}));
    ASSERT_TRUE(w.wizard.results());
    for (const ValidityNote& n : w.wizard.results()->assessment.validity)
        EXPECT_NE(n.sheet, "TfrmRangPACAlBa");
    // Bridge pier: no sheet at all.
    RecordedWindow pier;
    FollowCase(pier, testing::PierRoad());
    ASSERT_TRUE(pier.wizard.results());
    EXPECT_TRUE(pier.wizard.results()->assessment.validity.empty());
}

// ---- Plausibility and summary
// ---------------------------------------------------------------------

TEST(Validity, SummaryOfDepths) {
    EXPECT_FALSE(SummariseDepths({}));
    const auto odd = SummariseDepths({{0, "a", 6.33}, {1, "b", 15.6}, {2, "c", 81.4}});
    ASSERT_TRUE(odd);
    EXPECT_DOUBLE_EQ(odd->median, 15.6);
    EXPECT_DOUBLE_EQ(odd->min, 6.33);
    EXPECT_DOUBLE_EQ(odd->max, 81.4);
    // An even count: the mean of the two middle depths, (6.33 + 15.61) / 2 = 10.97.
    const auto even =
        SummariseDepths({{0, "a", 6.33}, {1, "b", 15.61}, {2, "c", 81.4}, {3, "d", 3.11}});
    ASSERT_TRUE(even);
    EXPECT_DOUBLE_EQ(even->median, (6.33 + 15.61) / 2);
    EXPECT_EQ(SummaryText(*even),
              "Active depths: median 10.97 m, range 3.11 to 81.40 m (4 formulae)");
}

struct PlausibilityCase {
    const char* name;
    std::int32_t code;
    std::vector<ActiveDepth> depths;
    double contraction;
    std::vector<PlausibilityKind> kinds;
    double d84 = 0.2;  // m, over d50 = 0.02 m: a gradation of 10
};

TEST(Validity, PlausibilityNotes) {
    using K = PlausibilityKind;
    // A flow depth h of 1 m: a depth above 10 m is implausible.
    const PlausibilityCase cases[] = {
        {"agreeing depths", 122, {{0, "a", 1.0}, {1, "b", 3.0}}, 0, {}},
        {"factor just above 3", 122, {{0, "a", 1.0}, {1, "b", 3.0001}}, 0, {K::WideSpread}},
        {"zero depth", 212, {{0, "a", 0.0}, {1, "b", 2.0}}, 0.5, {K::NoScour}},
        {"negative depth", 122, {{0, "a", -0.4}, {2, "c", 1.0}}, 0, {K::NoScour, K::Implausible}},
        {"dike across the river", 212, {{2, "Dietz", 2.0}}, 1.0, {K::DikeAcrossRiver}},
        {"dike just short", 211, {{0, "Dietz", 2.0}}, 0.999, {}},
        {"contraction of another problem", 22, {{0, "Breusers", 2.0}}, 1.5, {}},
        {"no active formula", 22, {}, 0, {K::NoActiveFormula}},
        {"ten times the flow depth", 122, {{0, "a", 10.0}, {1, "b", 9.0}}, 0, {}},
        {"just beyond ten times", 122, {{0, "a", 10.0001}, {1, "b", 9.0}}, 0, {K::Implausible}},
        {"gradation of 10", 22, {{0, "Breusers", 2.0}}, 0, {}},
        {"gradation just beyond 10", 22, {{0, "Breusers", 2.0}}, 0, {K::WideGradation}, 0.2002},
        {"gradation of a problem without d84", 122, {{0, "a", 2.0}}, 0, {}, 20.0},
        {"Ruff through one opening", 31, {{0, "R&B", 2.0}, {1, "Ruff", 2.5}}, 0, {K::OneOpening}},
        {"Hoffmans through one opening", 31, {{3, "Hoffmans", 2.0}}, 0, {K::OneOpening}},
        {"neither Ruff nor Hoffmans", 31, {{0, "R&B", 2.0}, {2, "Breusers", 2.5}}, 0, {}},
    };
    for (const PlausibilityCase& c : cases) {
        ProblemState s;
        s.EstrRelaCont = c.contraction;
        s.FlujTiraRest = 1.0;
        s.SediDiamMedi = 0.02;
        s.SediDiam84N3 = c.d84;
        const auto notes = CheckPlausibility(c.code, s, c.depths);
        ASSERT_EQ(notes.size(), c.kinds.size()) << c.name;
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ(notes[i].kind, c.kinds[i]) << c.name;
    }
    ProblemState s;
    s.FlujTiraRest = 1.2;
    const auto zero = CheckPlausibility(212, s, {{1, "Liu", 0.0}});
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].slot, 1);
    EXPECT_EQ(zero[0].text, "Liu: depth 0.00 m, no scour predicted by this formula");
}

TEST(Validity, ImplausibleDepthsGradationAndOneOpeningSaySo) {
    ProblemState s;
    s.FlujTiraRest = 2.0;
    s.EstrRelaCont = 0.5;
    // 20.01 m is more than 10 x 2 m; -2 m is no hole.
    const auto notes = CheckPlausibility(212, s, {{1, "Breusers", -2.0}, {2, "Dietz", 20.01}});
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].kind, PlausibilityKind::NoScour);
    EXPECT_EQ(notes[1].kind, PlausibilityKind::Implausible);
    EXPECT_EQ(notes[1].slot, 1);
    EXPECT_EQ(notes[1].depth, -2.0);
    EXPECT_EQ(notes[1].text,
              "Breusers: the depth -2.00 m is negative, which no scour hole is: implausible, not "
              "only outside the formula's data.");
    EXPECT_EQ(notes[2].slot, 2);
    EXPECT_EQ(notes[2].text,
              "Dietz: the depth 20.01 m is more than 10 times the flow depth h = 2.00 m: "
              "implausible, not only outside the formula's data.");
    EXPECT_EQ(ImplausibleReason(-0.01, 2.0), "negative");
    EXPECT_EQ(ImplausibleReason(20.0, 2.0), std::nullopt);
    EXPECT_EQ(ImplausibleReason(20.01, 2.0), "deeper_than_10h");

    // d84 / d50 = 0.2 / 0.002 = 100.
    ProblemState pier;
    pier.FlujTiraRest = 2.0;
    pier.SediDiamMedi = 0.002;
    pier.SediDiam84N3 = 0.2;
    pier.SediFactGrad = 0.25;
    const auto graded = CheckPlausibility(22, pier, {{0, "Breusers", 0.5}});
    ASSERT_EQ(graded.size(), 1u);
    EXPECT_EQ(graded[0].kind, PlausibilityKind::WideGradation);
    EXPECT_EQ(graded[0].slot, -1);
    EXPECT_EQ(graded[0].text,
              "The gradation d84/d50 = 100 is beyond 10: a sediment this widely graded lies "
              "outside the data of the pier formulae, whose gradation factor Kσ = 0.25 reduces "
              "every depth.");

    ProblemState pipes;
    pipes.FlujTiraRest = 2.0;
    pipes.FlujCaud = 50;
    pipes.EstrCantAper = 3;
    const auto culvert = CheckPlausibility(31, pipes, {{1, "Ruff", 1.0}});
    ASSERT_EQ(culvert.size(), 1u);
    EXPECT_EQ(culvert[0].kind, PlausibilityKind::OneOpening);
    EXPECT_EQ(culvert[0].text,
              "Ruff and Hoffmans take the river's whole discharge Q = 50 m^3/s through one "
              "opening, not its share through each of the 3 openings: for several openings "
              "their depths are on the safe side.");
}

TEST(Validity, NoActiveFormulaSaysWhatEachFormulaNeeds) {
    // A bridge pier with the default empty factors: nothing is active.
    RecordedWindow w;
    FollowCase(w, testing::Named("22", 1, 1, 0, {}));
    ASSERT_TRUE(w.wizard.results());
    const ResultsAssessment& a = w.wizard.results()->assessment;
    ASSERT_EQ(a.plausibility.size(), 1u);
    EXPECT_EQ(a.plausibility[0].kind, PlausibilityKind::NoActiveFormula);
    EXPECT_EQ(a.plausibility[0].text,
              "No formula was active. Each formula needs these complementary inputs:\n"
              "Breusers needs: Cross-section factor Ks, Group factor, Angle of attack\n"
              "CSU needs: Cross-section factor Ks, Group factor, Angle of attack\n"
              "Johnson needs: Diameter 84% (d84), Cross-section factor Ks, Group factor, Angle "
              "of attack\n"
              "Critical failure length needs: Angle of repose");
    EXPECT_FALSE(a.summary);
    EXPECT_EQ(a.noCurveReason, "No scour-time curve was drawn: no formula was active.");
}

// ---- Why no curve
// ---------------------------------------------------------------------------------

TEST(Validity, NoCurveReasons) {
    ProblemState s;
    s.FlujVeloMedi = 1.0;
    s.OutpVeloCritEros = 3.0;
    s.FlujCoefAlfa = 2.8;
    s.FlujTiraRest = 1.2;
    s.OutpErosMaxi1 = 5.0;
    const std::vector<ActiveDepth> depths = {{0, "Qayoum", 5.0}};
    // alpha U = 2.8 does not exceed Uc = 3.
    EXPECT_EQ(NoCurveReason(122, s, depths),
              "No scour-time curve was drawn: the amplified flow velocity alpha U = 2.8 m/s does "
              "not exceed the critical erosion velocity Uc = 3 m/s, so the scour has no time "
              "scale.");
    // sqrt(2) U = 1.414 does not exceed Uc = 3.
    EXPECT_NE(NoCurveReason(22, s, depths).find("sqrt(2) U = 1.414 m/s"), std::string::npos);
    // Uc / U = 3 exceeds alpha = 2.8: the time scale is 0.
    EXPECT_NE(NoCurveReason(212, s, depths).find("so the time scale of the scour is 0"),
              std::string::npos);
    // Velocity enough, but the depth is not below h.
    s.OutpVeloCritEros = 1.0;
    s.OutpErosMaxi1 = 1.2;
    EXPECT_EQ(NoCurveReason(122, s, {{0, "Qayoum", 1.2}}),
              "No scour-time curve was drawn: no active depth exceeds the water depth h = 1.20 m "
              "(the deepest is 1.20 m), and a curve starts from h towards a deeper hole.");
    s.OutpErosMaxi1 = 1.21;
    EXPECT_EQ(NoCurveReason(122, s, {{0, "Qayoum", 1.21}}), "");
}

// Each time-scale condition on both sides of its threshold, with a depth below h so that only
// the velocities decide. Worked by hand with U = 1 m/s and alpha = 2.8: alpha U = 2.8 m/s,
// sqrt(2) U = 1.41421 m/s, and alpha - Uc / U > 0 while Uc < 2.8 m/s.
struct TimeScaleCase {
    const char* name;
    std::int32_t code;
    double Uc;
    bool curve;  // whether a curve may be drawn (no reason given)
};

TEST(Validity, TimeScaleConditionsOnBothSides) {
    const TimeScaleCase cases[] = {
        {"alpha U just above Uc", kCodeWideCulvert, 2.79, true},
        {"alpha U equal to Uc", kCodeWideCulvert, 2.8, false},
        {"alpha U just below Uc", kCodeWideCulvert, 2.81, false},
        // Between U and sqrt(2) U: the pier's velocity still exceeds Uc.
        {"pier: Uc between U and sqrt(2) U", kCodeBridgePier, 1.2, true},
        {"pier: sqrt(2) U just above Uc", kCodeBridgePier, 1.414, true},
        {"pier: sqrt(2) U just below Uc", kCodeBridgePier, 1.4143, false},
        {"pier: U equal to Uc", kCodeBridgePier, 1.0, true},
        {"positive excess just inside", kCodeSpurDike, 2.79, true},
        {"excess of 0", kCodeSpurDike, 2.8, false},
        {"negative excess", kCodeSpurDike, 2.81, false},
        {"positive excess, vortex", kCodeVortexJump, 2.79, true},
        {"negative excess, vortex", kCodeVortexJump, 2.81, false},
    };
    for (const TimeScaleCase& c : cases) {
        ProblemState s;
        s.FlujVeloMedi = 1.0;
        s.FlujCoefAlfa = 2.8;
        s.OutpVeloCritEros = c.Uc;
        s.FlujTiraRest = 1.2;
        s.OutpErosMaxi1 = 5.0;
        const std::string reason = NoCurveReason(c.code, s, {{0, "a", 5.0}});
        if (c.curve) {
            EXPECT_EQ(reason, "") << c.name;
        } else {
            EXPECT_NE(reason.find("time scale"), std::string::npos) << c.name << ": " << reason;
        }
    }
}

// ---- Faults explained
// -----------------------------------------------------------------------------

struct FaultCase {
    const char* name;
    NamedCase road;
    const char* message;
    const char* detail;
};

TEST(Validity, FaultsNameTheirInput) {
    const FaultCase cases[] = {
        // 12 x 1.2 m is 14.399999999999999 m in binary, so 14400 mm lies just above it.
        {"roughness height 12 h",
         testing::Named("122", 0, 1, 0, {{Box::EstrLongPlat, "2"}, {Box::AltuRugoCauc, "14400"}},
                        true),
         "Invalid floating point operation",
         "Roughness Height 14400 mm is at least 12 x the water depth (12 h = 14400 mm): the "
         "logarithmic velocity law ln(12 h / ks) is not positive"},
        {"roughness height above 12 h",
         testing::Named("122", 0, 1, 0, {{Box::EstrLongPlat, "2"}, {Box::AltuRugoCauc, "20000"}},
                        true),
         "Invalid floating point operation",
         "Roughness Height 20000 mm is at least 12 x the water depth (12 h = 14400 mm): the "
         "logarithmic velocity law ln(12 h / ks) is not positive"},
        // An overflow names the quantity whose formula exceeded the largest double, and the
        // inputs it comes from: q = 2e305, U = 1.67e305, u* = U sqrt(g) / C = 1.6e304 with C =
        // 1.2^(1/6) / 0.032 = 32.2, and u*^2 overflows.
        {"discharge 1e308", testing::Named("111", 0, 0, 0, {{Box::FlujCaud, "1e308"}}),
         "Floating point overflow",
         "The mobility factor (Shields) θ = u*² / (Δ g d50) exceeds the largest number the "
         "calculation can hold (about 1.8e308); it comes from Density (water) 1000 kg/m^3, "
         "Density (sediment) 2650 kg/m^3, Mean Diameter (d50) 85 mm, Acceleration of Gravity "
         "9.81 m/s^2, Discharge 1e308 m^3/s, Width 500 m, Downstream water depth 1.2 m, Manning "
         "Coefficient 0.032 m^(1/3)/s."},
        // Vo = Q / (N pi D^2 / 4) = 3000 / (250 x 7.9e-321) overflows in the preparations.
        {"pipes of 1e-160 m", testing::Named("31", 2, 0, 0, {{Box::EstrDiamAper, "1e-160"}}),
         "Floating point overflow",
         "Velocity in each opening Vo exceeds the largest number the calculation can hold "
         "(about 1.8e308); it comes from Discharge 3000 m^3/s, Width 500 m, Downstream water "
         "depth 1.2 m, Opening diameter 1e-160 m, Number of openings 250, Diameter 90% (d90) "
         "250 mm."},
        {"sediment lighter than water",
         testing::Named("122", 0, 1, 0, {{Box::EstrLongPlat, "2"}, {Box::SediDensMate, "1000"}}),
         "Floating point division by zero",
         "Sediment density 1000 kg/m^3 is not above the water density 1000 kg/m^3: the relative "
         "density is not positive, the dimensionless grain diameter D* is 0 and the critical "
         "Shields parameter 0.24 / D* divides by zero"},
        {"porosity 1 in live bed",
         testing::Named("111", 0, 0, 0, {{Box::EstrLongPlat, "20"}, {Box::CaucPoro, "1"}}),
         "Floating point division by zero",
         "Porosity is 1: the sediment supply qs dt / (1 - p) of the live-bed curve divides by "
         "zero"},
    };
    for (const FaultCase& c : cases) {
        RecordedWindow w;
        FollowCase(w, c.road);
        const auto& e = w.wizard.lastError();
        ASSERT_EQ(e.kind, ProblemWizard::CommandError::Kind::Fault) << c.name;
        EXPECT_EQ(e.message, c.message) << c.name;
        EXPECT_EQ(e.detail, c.detail) << c.name;
        // The message box keeps its text; the second line is recorded apart.
        ASSERT_FALSE(w.view.messages().empty()) << c.name;
        EXPECT_EQ(w.view.messages().back(), c.message) << c.name;
        ASSERT_FALSE(w.view.faultDetails().empty()) << c.name;
        EXPECT_EQ(w.view.faultDetails().back(), c.detail) << c.name;
    }
}

TEST(Validity, FaultCausesFromTheState) {
    ProblemState s;
    s.AguaDens = 1000;
    s.SediDensMate = 2650;
    s.SediDiamMedi = 0.085;
    s.CaucAnchCauc = 500;
    s.FlujTiraRest = 1.2;
    s.CaucCoefMannCauc = 0.032;
    s.OutpVeloCritEros = 0.0;
    s.EstrAnchPila = 5;
    s.SediAnguRepo = 30;
    const std::array<bool, kSlotCount> all{true, true, true, true};
    EXPECT_EQ(ExplainFault(FpFault::DivisionByZero, 22, s, all, false),
              "The critical erosion velocity Uc is 0 m/s: Breusers' U / Uc divides by zero");
    EXPECT_EQ(ExplainFault(FpFault::DivisionByZero, 212, s, all, false),
              "The critical erosion velocity Uc is 0 m/s: the Dietz depth h (alphaD U - Uc) / Uc "
              "divides by zero");
    s.EstrAnchPila = 0;
    EXPECT_EQ(ExplainFault(FpFault::DivisionByZero, 22, s, all, false),
              "Pier width is 0 m: the attack-angle factor Lp / b and Tanh(h / b) divide by zero");
    // Causes the window now refuses before the Calculation, kept for the other roads into the
    // calculation.
    s.EstrAnchPila = 5;
    s.OutpVeloCritEros = 1.0;
    s.SediAnguRepo = 0;
    EXPECT_EQ(ExplainFault(FpFault::DivisionByZero, 22, s, all, false),
              "Angle of repose is 0 °: the critical failure length ys cos(phi) / sin(phi) "
              "divides by zero");
    s.SediAnguRepo = 30;
    s.AguaTemp = -20;
    EXPECT_EQ(ExplainFault(FpFault::DivisionByZero, 122, s, all, false),
              "Ambient Temperature is -20 °C: the viscosity law 4e-5 / (T + 20) divides by zero");
    s.AguaTemp = 20;
    // A cause that raises another kind of fault is not blamed.
    EXPECT_EQ(ExplainFault(FpFault::Overflow, 22, s, all, false), "");
    // Nothing known: no second line.
    s.EstrAnchPila = 5;
    s.OutpVeloCritEros = 1.0;
    EXPECT_EQ(ExplainFault(FpFault::DivisionByZero, 22, s, all, false), "");
}

}  // namespace
}  // namespace taldor
