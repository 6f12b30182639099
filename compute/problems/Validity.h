#pragma once
// What lets an engineer judge a result: each active formula's case compared with the laboratory
// and field data the formula was calibrated and validated on (the validity-range sheets), notes
// on implausible depths, the median and range of the active depths, why no scour-time curve was
// drawn, and which input caused a floating-point fault.
//
// Everything here is plain data computed from the problem state and the formula slots after a
// Calculation; the Results page, the printed report and the command-line calculator only show it.
//
//   ResultsAssessment a = AssessResults(page, state, slots);
//   for (const ValidityNote& n : a.validity)
//       if (n.verdict != RangeVerdict::Calibration) ...  // formula, parameter, value, ranges
//   for (const PlausibilityNote& n : a.plausibility) ...  // n.text
//   if (a.summary) ...                                     // median, min, max of active depths

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compute/numbers/Real.h"
#include "compute/problems/FormulaPanel.h"
#include "compute/problems/ReferenceTables.h"
#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemState.h"

namespace taldor {

struct ResultsPage;

// ---- Validity ranges --------------------------------------------------------------------------

// A range of a sheet cell, in the unit of the check: "0.002/0.065" is [0.002, 0.065]. A single
// number is a single calibrated value (low == high); the values that print as it count as equal
// to it: half a unit of its last printed digit either side ("0.61" takes 0.605 to 0.615).
struct ValueRange {
    double low = 0;
    double high = 0;
    bool single = false;
    double slack = 0;  // half a unit of the last printed digit of a single value
    std::string text;  // the cell as printed on the sheet
};

enum class RangeVerdict {
    Calibration,     // inside the calibration range
    ValidationOnly,  // outside the calibration range (or the sheet gives none), inside validation
    Outside,         // outside every range the sheet gives
};
const char* VerdictKey(RangeVerdict v);  // "calibration", "validation", "outside"

// One numeric row of a formula's range sheet, checked against the case.
struct ValidityNote {
    int slot = 0;             // formula slot, 0-based
    std::string formula;      // the slot's caption: "Qayoum"
    std::string sheet;        // the sheet's class: "TfrmRangPACQayo"
    std::string parameter;    // the row's caption as printed: "Specific discharge"
    std::string printedUnit;  // the row's unit as printed: "[l/s]"
    std::string quantity;     // what was compared: "specific discharge q = Q/B"
    double value = 0;         // the case's value, in `unit`
    std::string unit;         // unit of the comparison: "m^2/s", "mm", "rad" (no brackets)
    bool unitReread = false;  // `unit` is not the printed unit (a misprint on the sheet)
    std::optional<ValueRange> calibration;  // nothing for a "-" or blank cell
    std::optional<ValueRange> validation;
    RangeVerdict verdict = RangeVerdict::Calibration;
    // Outside calibration: the nearest bound (of calibration for ValidationOnly, of any range for
    // Outside) and the factor (>= 1) by which the value exceeds it; no factor when the value is
    // not positive and so below a positive bound by no finite factor.
    double nearestBound = 0;
    std::optional<double> factor;
    bool above = false;  // the value is above the nearest bound (else below)
};

// Every numeric row of the sheet of every active formula of the code that has one, in slot and
// row order; rows without numbers ("Type of jet"), "-" and blank cells and the rows that repeat
// another row by a copy slip are not checked.
std::vector<ValidityNote> CheckValidity(std::int32_t code, const ProblemState& s,
                                        const std::array<FormulaSlot, kSlotCount>& slots);

// Checks one value against a sheet's two cells (either may be "", "-", a single number or
// "low/high"). Nothing when neither cell holds a number.
struct RangeCheck {
    std::optional<ValueRange> calibration;
    std::optional<ValueRange> validation;
    RangeVerdict verdict = RangeVerdict::Calibration;
    double nearestBound = 0;
    std::optional<double> factor;
    bool above = false;
};
std::optional<RangeCheck> CheckAgainstCells(double value, const std::string& calibrationCell,
                                            const std::string& validationCell);
// A cell as a range; nothing for "", "-" or a text that is not one or two numbers.
std::optional<ValueRange> ParseRangeCell(const std::string& cell);

// The table of a sheet, or nullptr for a sheet without one (the limiting slopes).
const ValidityTable* ValidityTableOf(const std::string& sheetClass);

// How each numeric row of a range sheet is read. Listed for review: the printed unit, the
// quantity and the unit the checks use, and why.
struct RowReading {
    std::string sheet;
    std::string parameter;
    std::string printedUnit;
    std::string quantity;  // "" for a row that is not checked
    std::string unit;
    std::string why;  // the reason for a unit other than the printed one, or for no check
};
std::vector<RowReading> RangeSheetReadings();

// ---- Depths and plausibility --------------------------------------------------------------------

// A depth the Results page shows as a number: the depth of an active formula.
struct ActiveDepth {
    int slot = 0;
    std::string formula;
    double value = 0;  // m
};
std::vector<ActiveDepth> ActiveDepths(const ResultsPage& page,
                                      const std::array<FormulaSlot, kSlotCount>& slots);

struct DepthSummary {
    int count = 0;
    double median = 0;  // m; the mean of the two middle depths for an even count
    double min = 0;
    double max = 0;
};
std::optional<DepthSummary> SummariseDepths(const std::vector<ActiveDepth>& depths);
// "Active depths: median 11.00 m, range 3.11 to 81.40 m (4 formulae)".
std::string SummaryText(const DepthSummary& summary);

enum class PlausibilityKind {
    NoScour,          // an active depth <= 0
    WideSpread,       // the positive active depths span more than a factor of 3
    DikeAcrossRiver,  // spur dike at least as long as the river is wide (m >= 1)
    NoActiveFormula,  // no formula was active: which inputs each one needs
    // An active depth that no scour hole can have, whatever the formula's data: negative, or
    // more than kImplausibleDepthRatio times the flow depth h.
    Implausible,
    WideGradation,  // the pier's gradation d84/d50 beyond kWideGradation
    OneOpening,     // the narrow culvert's Ruff and Hoffmans take the whole discharge in one pipe
};
// A depth more than this many times the flow depth is implausible.
constexpr double kImplausibleDepthRatio = 10.0;
// A gradation d84/d50 beyond this is noted.
constexpr double kWideGradation = 10.0;
struct PlausibilityNote {
    PlausibilityKind kind = PlausibilityKind::NoScour;
    int slot = -1;  // the formula slot (0-based) a note is about, -1 for the whole case
    std::string text;
    double depth = 0;  // an implausible note's depth, m
};
const char* PlausibilityKey(PlausibilityKind kind);  // "no_scour", "spread", ...

std::vector<PlausibilityNote> CheckPlausibility(std::int32_t code, const ProblemState& s,
                                                const std::vector<ActiveDepth>& depths);

// Why an active depth is implausible: "negative", "deeper_than_10h", or nothing.
std::optional<std::string> ImplausibleReason(double depth, double flowDepth);

// For a code with formula slots and no active formula: one line per formula naming the inputs it
// needs ("Breusers: Shape factor, Group factor, Angle of attack"). Empty otherwise.
std::string NoActiveFormulaText(std::int32_t code);

// Why the calculation drew no scour-time curve (the Graphic tab stays hidden): no formula was
// active, the velocity condition of the model problem's time scale failed, or no active depth
// exceeds the water depth h, from which a curve starts. Empty when none of these holds.
std::string NoCurveReason(std::int32_t code, const ProblemState& s,
                          const std::vector<ActiveDepth>& depths);

// Everything above for one shown Results page.
struct ResultsAssessment {
    std::vector<ValidityNote> validity;  // every check, inside calibration included
    std::vector<PlausibilityNote> plausibility;
    std::optional<DepthSummary> summary;
    std::string noCurveReason;  // filled only when no curve was drawn
    // Validity checks not inside calibration, plausibility notes and inputs never entered, by
    // slot: the depth rows that get a warning mark.
    std::array<bool, kSlotCount> slotWarned{};
    // The inputs the Calculation read that still hold their default text (the page's inputs),
    // in catalogue order, and by slot those the depth rests on.
    std::vector<Box> defaults;
    std::array<std::vector<Box>, kSlotCount> slotDefaults{};
};
// The assessment of a page, its inputs (ResultsPage::inputs) included; AssessPage
// (compute/results/ResultsRows.h) puts it on the page and marks the depth rows from it.
ResultsAssessment AssessResults(const ResultsPage& page, const ProblemState& s,
                                const std::array<FormulaSlot, kSlotCount>& slots, bool curveDrawn);

// One line for a check that is not inside calibration, for lists and tooltips:
// "Specific discharge 2.5 m^2/s: outside both ranges, 38 x the bound 0.065 (calibration
// 0.003/0.021, validation 0.002/0.065; the sheet prints [l/s])".
std::string ValidityLine(const ValidityNote& note);
// The range cell texts of a note in the check's unit: "0.003/0.021", or "-".
std::string RangeText(const std::optional<ValueRange>& range);
// A value with four significant digits, "." as separator, no exponent.
std::string FormatSignificant(double x);

// ---- Faults explained ---------------------------------------------------------------------------

// The input behind a floating-point fault that stopped a Calculation, as one line naming the
// input and the reason ("Angle of repose is 0 °: the critical failure length ys / tan φ divides
// by zero"); empty when no known cause fits. `active` tells which formula slots were active.
std::string ExplainFault(FpFault fault, std::int32_t code, const ProblemState& s,
                         const std::array<bool, kSlotCount>& active, bool roughnessByHeight);

struct StructureDescriptor;
// The fault of a structure's protection test with "Continue" (an overflow of its products):
// the test and the boxes it reads; empty for another fault.
std::string ExplainProtectionFault(FpFault fault, const StructureDescriptor& structure,
                                   const ProblemState& s);

}  // namespace taldor
