/*
 * Judges a model problem's results after its calculation. It checks the inputs of each bold
 * formula against the calibration and validation ranges of its range sheet, flags depths that
 * disagree or cannot be, summarises the active depths and says why no scour-time curve was drawn.
 * AssessResults runs these checks on one results page and marks each formula slot that got a
 * warning. ExplainFault turns a floating-point fault into a sentence: it walks an ordered table of
 * known input causes, and only an overflow that no entry explains goes to LocateOverflow.
 * LocateOverflow reruns the calculation on a copy of the state whose computed quantities start as
 * NaN, and names the first one still unset.
 */
#include "compute/problems/Validity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "compute/numbers/FixedFormat.h"
#include "compute/numbers/NumberReading.h"
#include "compute/problems/Driver.h"
#include "compute/problems/Fundamentals.h"
#include "compute/problems/InputChecks.h"
#include "compute/problems/ModelProblem.h"
#include "compute/problems/ModelProblems.h"
#include "compute/problems/ReferenceTables.h"
#include "compute/problems/TimeEvolution.h"
#include "compute/results/ResultsRows.h"
#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemCodes.h"
#include "compute/state/SlotOutputs.h"
#include "compute/text/Translate.h"

namespace taldor {

namespace {

// Bounds are printed with a few digits and the case's values come through unit conversions
// (2.8 mm typed, 0.0028 m stored, 2.8000000000000003 mm compared): a value this close to a
// bound counts as on it.
constexpr double kBoundTolerance = 1e-9;

// Removes one pair of enclosing square brackets, "[m]" giving "m". Any other text, including "" or
// a lone "[", comes back unchanged; the size test makes front and back two distinct characters.
std::string Unbracket(const std::string& unit) {
    if (unit.size() >= 2 && unit.front() == '[' && unit.back() == ']')
        return unit.substr(1, unit.size() - 2);
    return unit;
}

// Depths in metres are printed with two decimals.
std::string Fixed2(double x) {
    return FormatFixed(x, 2);
}

// Whether the Calculation of a model problem reads a box.
bool FindRead(const ProblemDescriptor& p, Box box) {
    // True when any complementary read of the descriptor names the box. CheckPlausibility uses it
    // to raise the gradation note only for problems whose calculation reads d84.
    return std::any_of(p.reads.begin(), p.reads.end(),
                       [box](const ComplementaryRead& r) { return r.box == box; });
}

}  // namespace

// ---- Ranges -------------------------------------------------------------------------------------

const ValidityTable* ValidityTableOf(const std::string& sheetClass) {
    // Gives null both for an unknown class and for a sheet whose validity table has no rows, so a
    // caller never receives an empty table.
    const RangeSheetTable* sheet = RangeSheetByClass(sheetClass);
    return sheet && !sheet->validity.rows.empty() ? &sheet->validity : nullptr;
}

// Stable, untranslated keys for the verdicts. The return after the switch covers a value outside
// the enumerators and treats it as outside.
const char* VerdictKey(RangeVerdict v) {
    switch (v) {
        case RangeVerdict::Calibration:
            return "calibration";
        case RangeVerdict::ValidationOnly:
            return "validation";
        case RangeVerdict::Outside:
            return "outside";
    }
    return "outside";
}

// A cell is either "low/high" or one printed value. The text before the first slash, or the whole
// cell when there is none, must read as a number, otherwise nullopt. "1.5/0.2" gives low 0.2 and
// high 1.5, because the two ends are ordered with min and max. The cell text is kept for printing.
std::optional<ValueRange> ParseRangeCell(const std::string& cell) {
    const std::size_t slash = cell.find('/');
    const std::string first = cell.substr(0, slash);
    const ParsedText low = ParseBoxText(first);
    if (low.kind != TextKind::Number) return std::nullopt;
    ValueRange r;
    r.text = cell;
    if (slash == std::string::npos) {
        // A single value holds the numbers that print as it.
        const std::size_t point = first.find('.');
        // The number of digits after the point decides the slack: "2.5" has 1 decimal, so the
        // slack is 0.05 and the value holds 2.45 to 2.55; "3" gets a slack of 0.5.
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(first.size() - point - 1);
        r.low = low.value;
        r.high = low.value;
        r.single = true;
        r.slack = 0.5 * std::pow(10.0, -decimals);
        return r;
    }
    const ParsedText high = ParseBoxText(cell.substr(slash + 1));
    if (high.kind != TextKind::Number) return std::nullopt;
    // A two-ended range sets no slack, so it keeps whatever slack a ValueRange starts with.
    r.low = std::min(low.value, high.value);
    r.high = std::max(low.value, high.value);
    return r;
}

namespace {

// Widens the range by its slack and then by the relative tolerance. For a low bound of 2.8 and no
// slack, 2.7999999999 still counts as inside, because 2.8 (1 - 1e-9) = 2.7999999972.
bool Inside(double v, const ValueRange& r) {
    return v >= (r.low - r.slack) * (1.0 - kBoundTolerance) &&
           v <= (r.high + r.slack) * (1.0 + kBoundTolerance);
}

// The bounds a value outside a range is compared with: a single value is its printed number.
void AddBounds(const ValueRange& r, std::vector<double>& out) {
    // A single value adds only low, because high equals it; a range adds both ends.
    out.push_back(r.low);
    if (!r.single) out.push_back(r.high);
}

// The nearest of some bounds to a value, by ratio; the factor is how many times the value
// exceeds it (above) or falls short of it (below).
void Nearest(double v, const std::vector<double>& bounds, RangeCheck& c) {
    // Ratios are always at least 1. For v = 6 and bounds 0.5 and 2 the ratios are 12 and 3, so the
    // nearest bound is 2, the factor is 3 and the value lies above it. A non-positive value or
    // bound gets an infinite ratio. If every ratio is infinite, the equal ratios fall to the
    // tie-break by absolute distance. Callers always pass at least one bound.
    bool found = false;
    double best = 0;
    for (double b : bounds) {
        double ratio;
        if (v > 0 && b > 0) {
            ratio = v > b ? v / b : b / v;
        } else {
            ratio = HUGE_VAL;
        }
        if (!found || ratio < best ||
            (ratio == best && std::fabs(v - b) < std::fabs(v - c.nearestBound))) {
            found = true;
            best = ratio;
            c.nearestBound = b;
        }
    }
    c.above = v > c.nearestBound;
    // With no positive pair of value and bound there is no meaningful factor, so the factor is
    // cleared rather than left infinite.
    if (std::isfinite(best)) {
        c.factor = best;
    } else {
        c.factor.reset();
    }
}

}  // namespace

// Returns nullopt when neither cell parses. Calibration is tested first: a value inside it needs
// no nearest bound. A value inside validation only is measured against the calibration bounds, if
// there are any. A value outside both is measured against the bounds of both ranges, and at least
// one of them exists by the early return.
std::optional<RangeCheck> CheckAgainstCells(double value, const std::string& calibrationCell,
                                            const std::string& validationCell) {
    RangeCheck c;
    c.calibration = ParseRangeCell(calibrationCell);
    c.validation = ParseRangeCell(validationCell);
    if (!c.calibration && !c.validation) return std::nullopt;
    if (c.calibration && Inside(value, *c.calibration)) {
        c.verdict = RangeVerdict::Calibration;
        return c;
    }
    std::vector<double> bounds;
    if (c.validation && Inside(value, *c.validation)) {
        c.verdict = RangeVerdict::ValidationOnly;
        if (c.calibration) {
            AddBounds(*c.calibration, bounds);
            Nearest(value, bounds, c);
        }
        return c;
    }
    c.verdict = RangeVerdict::Outside;
    if (c.calibration) AddBounds(*c.calibration, bounds);
    if (c.validation) AddBounds(*c.validation, bounds);
    Nearest(value, bounds, c);
    return c;
}

// For every slot shown bold whose formula names both a range sheet and its readings, each printed
// sheet row is paired by index with a reading. Only as many rows as the shorter of the two lists
// are used. Row cells are parameter, printed unit, calibration cell and validation cell, so each
// row needs at least four cells. An unknown problem code gives no notes.
std::vector<ValidityNote> CheckValidity(std::int32_t code, const ProblemState& s,
                                        const std::array<FormulaSlot, kSlotCount>& slots) {
    std::vector<ValidityNote> notes;
    const ProblemDescriptor* problem = FindProblem(code);
    if (!problem) return notes;
    for (int k = 0; k < kSlotCount; ++k) {
        const FormulaSlot& slot = slots[static_cast<std::size_t>(k)];
        const FormulaSpec& formula = problem->formulae[static_cast<std::size_t>(k)];
        if (!slot.bold || !formula.rangeSheet || !formula.validity) continue;
        const char* sheetClass = formula.rangeSheet;
        const RangeSheetTable* sheet = RangeSheetByClass(sheetClass);
        const ValidityTable* readings = formula.validity;
        if (!sheet) continue;
        for (std::size_t r = 0; r < sheet->rows.size() && r < readings->rows.size(); ++r) {
            const std::vector<std::string>& row = sheet->rows[r];
            const ValidityRow& reading = readings->rows[r];
            // A reading without a value function has nothing to compare, so its row is skipped.
            if (!reading.value) continue;
            const double value = reading.value(s);
            const auto check = CheckAgainstCells(value, row[2], row[3]);
            // A row whose two range cells both fail to parse gives no note.
            if (!check) continue;
            ValidityNote n;
            n.slot = k;
            n.formula = slot.caption;
            n.sheet = sheetClass;
            n.parameter = row[0];
            n.printedUnit = row[1];
            n.quantity = reading.quantity;
            n.value = value;
            n.unit = reading.unit;
            // Flags that the quantity is compared in a unit other than the one the sheet prints,
            // without its brackets; ValidityLine then adds the sheet's own unit.
            n.unitReread = Unbracket(row[1]) != reading.unit;
            n.calibration = check->calibration;
            n.validation = check->validation;
            n.verdict = check->verdict;
            n.nearestBound = check->nearestBound;
            n.factor = check->factor;
            n.above = check->above;
            notes.push_back(std::move(n));
        }
    }
    return notes;
}

// Lists every reading of every sheet with the printed unit of the sheet row at the same index.
// This needs each sheet to have at least as many printed rows as readings.
std::vector<RowReading> RangeSheetReadings() {
    std::vector<RowReading> out;
    for (const RangeSheetTable& sheet : RangeSheetTables()) {
        const ValidityTable& sr = sheet.validity;
        for (std::size_t r = 0; r < sr.rows.size(); ++r) {
            const ValidityRow& reading = sr.rows[r];
            RowReading o;
            o.sheet = sr.sheet;
            o.parameter = reading.parameter;
            o.printedUnit = sheet.rows[r][1];
            o.quantity = reading.quantity;
            o.unit = reading.unit;
            o.why = reading.why;
            out.push_back(std::move(o));
        }
    }
    return out;
}

// ---- Texts -------------------------------------------------------------------------------------

std::string FormatSignificant(double x) {
    // Prints about four significant digits: decimals = 3 - floor(log10 |x|), held between 0 and 9.
    // 2.5 has magnitude 0, so it gets 3 decimals, "2.500", trimmed to "2.5". 40 gives "40.00",
    // trimmed to "40". Values from 1000 up get no decimals and keep their zeros. Values far below
    // 1e-9 can print as "0".
    if (!std::isfinite(x)) return FormatFixed(x, 0);
    // Zero is handled apart because log10(0) has no finite value.
    if (x == 0.0) return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int decimals = std::clamp(3 - magnitude, 0, 9);
    std::string t = FormatFixed(x, decimals);
    // Trailing zeros of the fraction say nothing here.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        // A value left with no fraction digits also loses its point.
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

// "-" stands for a cell that did not parse.
std::string RangeText(const std::optional<ValueRange>& range) {
    if (!range) return "-";
    return range->text;
}

// Builds "parameter value unit: verdict", then for a verdict other than calibration how far the
// value lies from the nearest bound, then both ranges in parentheses.
std::string ValidityLine(const ValidityNote& n) {
    const char* verdict = TALDOR_TR_NOOP("Validity", "inside the calibration range");
    if (n.verdict == RangeVerdict::ValidationOnly)
        verdict = TALDOR_TR_NOOP("Validity", "inside the validation range only");
    if (n.verdict == RangeVerdict::Outside)
        verdict = TALDOR_TR_NOOP("Validity", "outside both ranges");
    std::string t = Arg(translate("Validity", "%1 %2 %3: %4"),
                        {ReferenceText(n.parameter), FormatSignificant(n.value), n.unit,
                         translate("Validity", verdict)});
    if (n.verdict != RangeVerdict::Calibration) {
        // A factor exists only when the value and the nearest bound are both positive; its
        // direction comes from above.
        if (n.factor) {
            t += Arg(n.above ? translate("Validity", ", %1 x above %2")
                             : translate("Validity", ", %1 x below %2"),
                     {FormatSignificant(*n.factor), FormatSignificant(n.nearestBound)});
        } else if (n.calibration || n.verdict == RangeVerdict::Outside) {
            t += Arg(translate("Validity", ", below %1"), {FormatSignificant(n.nearestBound)});
        }
    }
    // The parenthesis opened here stays open for the optional note on the sheet's unit and is
    // closed afterwards.
    t += Arg(translate("Validity", " (calibration %1, validation %2 %3"),
             {RangeText(n.calibration), RangeText(n.validation), n.unit});
    if (n.unitReread) t += Arg(translate("Validity", "; the sheet prints %1"), {n.printedUnit});
    t += ")";
    return t;
}

// ---- Depths -------------------------------------------------------------------------------------

std::vector<ActiveDepth> ActiveDepths(const ResultsPage& page,
                                      const std::array<FormulaSlot, kSlotCount>& slots) {
    // Keeps result rows whose depth slot is a valid index and whose number is exact. A row shown
    // as text, such as an inactive formula, is skipped whatever language it is in. The caption
    // comes from the window's slots.
    std::vector<ActiveDepth> out;
    for (const ResultRow& r : page.rows) {
        const int slot = r.depthSlot;
        if (slot < 0 || slot >= kSlotCount || !r.exact) continue;  // "inactive", in any language
        out.push_back({slot, slots[static_cast<std::size_t>(slot)].caption, r.number});
    }
    return out;
}

// Returns nullopt on no depths, which also keeps front() and back() from running on an empty
// vector. The median is the middle sorted value, or the mean of the two middle ones: for 1, 2, 4
// and 10, mid = 2 and the median is (2 + 4) / 2 = 3.
std::optional<DepthSummary> SummariseDepths(const std::vector<ActiveDepth>& depths) {
    if (depths.empty()) return std::nullopt;
    std::vector<double> v;
    v.reserve(depths.size());
    for (const ActiveDepth& d : depths) v.push_back(d.value);
    std::sort(v.begin(), v.end());
    DepthSummary s;
    s.count = static_cast<int>(v.size());
    s.min = v.front();
    s.max = v.back();
    const std::size_t mid = v.size() / 2;
    s.median = v.size() % 2 == 1 ? v[mid] : 0.5 * (v[mid - 1] + v[mid]);
    return s;
}

std::string SummaryText(const DepthSummary& s) {
    // A single depth is printed as its median, which is that depth.
    if (s.count == 1)
        return Arg(translate("Plausibility", "Active depth: %1 m (1 formula)"), {Fixed2(s.median)});
    return Arg(
        translate("Plausibility", "Active depths: median %1 m, range %2 to %3 m (%4 formulae)"),
        {Fixed2(s.median), Fixed2(s.min), Fixed2(s.max), std::to_string(s.count)});
}

// Stable, untranslated keys for the note kinds; a value outside the enumerators gives an empty
// key.
const char* PlausibilityKey(PlausibilityKind kind) {
    switch (kind) {
        case PlausibilityKind::NoScour:
            return "no_scour";
        case PlausibilityKind::WideSpread:
            return "spread";
        case PlausibilityKind::DikeAcrossRiver:
            return "dike_across_river";
        case PlausibilityKind::NoActiveFormula:
            return "no_active_formula";
        case PlausibilityKind::Implausible:
            return "implausible";
        case PlausibilityKind::WideGradation:
            return "wide_gradation";
        case PlausibilityKind::OneOpening:
            return "one_opening";
    }
    return "";
}

std::optional<std::string> ImplausibleReason(double depth, double flowDepth) {
    // The returned keys are compared literally in CheckPlausibility, so they must not change
    // alone. A negative depth is reported before any test against the flow depth.
    if (depth < 0.0) return std::string("negative");
    if (depth > kImplausibleDepthRatio * flowDepth) return std::string("deeper_than_10h");
    return std::nullopt;
}

// Gives one line per named formula slot, listing the captions of the inputs highlighted for that
// slot, separated by ", ". A slot with no highlighted input gets a placeholder phrase, and the
// lines are joined with newlines.
std::string NoActiveFormulaText(std::int32_t code) {
    const auto names = FormulaNames(code);
    std::string t;
    for (int k = 0; k < kSlotCount; ++k) {
        const char* name = names[static_cast<std::size_t>(k)];
        if (!name) continue;
        std::string needs;
        for (Box b : HighlightedInputs(code, k)) {
            if (!needs.empty()) needs += ", ";
            needs += translate("Input box", Info(b).caption);
        }
        if (needs.empty()) needs = translate("Plausibility", "no complementary input");
        if (!t.empty()) t += "\n";
        t += Arg(translate("Plausibility", "%1 needs: %2"), {translate("Formula", name), needs});
    }
    return t;
}

// Notes come in a fixed order: no active formula, then each non-positive depth, then spread,
// contraction, implausible depths, gradation and the single opening. A negative depth can get both
// a no-scour note and an implausible note.
std::vector<PlausibilityNote> CheckPlausibility(std::int32_t code, const ProblemState& s,
                                                const std::vector<ActiveDepth>& depths) {
    std::vector<PlausibilityNote> notes;
    const auto names = FormulaNames(code);
    const bool hasFormulae =
        std::any_of(names.begin(), names.end(), [](const char* n) { return n != nullptr; });
    // Raised only for a problem that has at least one named formula; a problem without formulae is
    // not expected to give depths.
    if (hasFormulae && depths.empty()) {
        notes.push_back({PlausibilityKind::NoActiveFormula, -1,
                         translate("Plausibility",
                                   "No formula was active. Each formula needs "
                                   "these complementary inputs:") +
                             "\n" + NoActiveFormulaText(code)});
    }
    double lo = 0, hi = 0;
    int positive = 0;
    for (const ActiveDepth& d : depths) {
        if (d.value <= 0.0) {
            notes.push_back({PlausibilityKind::NoScour, d.slot,
                             Arg(translate("Plausibility",
                                           "%1: depth %2 m, no scour predicted by this formula"),
                                 {translate("Formula", d.formula.c_str()), Fixed2(d.value)})});
            continue;
        }
        // lo and hi start from the first positive depth, so a depth of zero or below never pulls
        // the spread down to zero.
        lo = positive == 0 ? d.value : std::min(lo, d.value);
        hi = positive == 0 ? d.value : std::max(hi, d.value);
        ++positive;
    }
    // Needs two positive depths. Depths of 0.5 and 2.0 span a factor of 4, which is more than 3,
    // so the note is raised.
    if (positive >= 2 && hi > 3.0 * lo) {
        notes.push_back({PlausibilityKind::WideSpread, -1,
                         Arg(translate("Plausibility",
                                       "The formulae disagree: their depths span a factor of %1 "
                                       "(%2 to %3 m), more than 3"),
                             {FormatSignificant(hi / lo), Fixed2(lo), Fixed2(hi)})});
    }
    const ProblemDescriptor* problem = FindProblem(code);
    // Only problems marked as contractions are tested. EstrRelaCont is the relative length m = Lt
    // / B, and 1 or more means the dike spans the whole river.
    if (problem && problem->contraction && s.EstrRelaCont >= 1.0) {
        notes.push_back({PlausibilityKind::DikeAcrossRiver, -1,
                         Arg(translate("Plausibility",
                                       "The spur dike is at least as long as the river is wide "
                                       "(m = Lt/B = %1 >= 1): the contraction formulae have no "
                                       "meaning there"),
                             {FormatSignificant(s.EstrRelaCont)})});
    }
    // Beyond what any formula's data can say: a hole of negative depth, or one more than ten
    // times as deep as the flow.
    for (const ActiveDepth& d : depths) {
        // The depth is compared with the flow depth h held in FlujTiraRest.
        const auto reason = ImplausibleReason(d.value, s.FlujTiraRest);
        if (!reason) continue;
        const std::string text =
            *reason == "negative"
                ? Arg(translate("Plausibility",
                                "%1: the depth %2 m is negative, which no scour hole is: "
                                "implausible, not only outside the formula's data."),
                      {d.formula, Fixed2(d.value)})
                : Arg(translate("Plausibility",
                                "%1: the depth %2 m is more than %3 times the flow depth h = %4 "
                                "m: implausible, not only outside the formula's data."),
                      {d.formula, Fixed2(d.value), FormatSignificant(kImplausibleDepthRatio),
                       Fixed2(s.FlujTiraRest)});
        // The note keeps the offending depth value as well as its slot.
        notes.push_back({PlausibilityKind::Implausible, d.slot, text, d.value});
    }
    // The pier's gradation d84/d50 beyond 10: a sediment far more widely graded than the data
    // behind the gradation factor, which shrinks every pier depth.
    if (problem && FindRead(*problem, Box::SediDiam84N3) && s.SediDiamMedi > 0.0 &&
        s.SediDiam84N3 / s.SediDiamMedi > kWideGradation) {
        notes.push_back(
            {PlausibilityKind::WideGradation, -1,
             Arg(translate("Plausibility",
                           "The gradation d84/d50 = %1 is beyond %2: a sediment this widely "
                           "graded lies outside the data of the pier formulae, whose gradation "
                           "factor Kσ = %3 reduces every depth."),
                 {FormatSignificant(s.SediDiam84N3 / s.SediDiamMedi),
                  FormatSignificant(kWideGradation), FormatSignificant(s.SediFactGrad)})});
    }
    // The pipe formulae of Ruff and Hoffmans take the river's whole discharge, as published.
    if (code == kCodeNarrowCulvert) {
        // The note is added only when an active depth sits in slot 1 or slot 3, the slots whose
        // pipe formulae this note concerns.
        const bool shown = std::any_of(depths.begin(), depths.end(), [](const ActiveDepth& d) {
            return d.slot == 1 || d.slot == 3;
        });
        if (shown) {
            notes.push_back(
                {PlausibilityKind::OneOpening, -1,
                 Arg(translate("Plausibility",
                               "Ruff and Hoffmans take the river's whole discharge Q = %1 m^3/s "
                               "through one opening, not its share through each of the %2 "
                               "openings: for several openings their depths are on the safe "
                               "side."),
                     {FormatSignificant(s.FlujCaud), FormatSignificant(s.EstrCantAper)})});
        }
    }
    return notes;
}

// Returns the reason no curve was drawn, or an empty string when the inputs do allow a curve or
// the problem is unknown. The velocity test uses the same checked conditions as the time-scale
// routines, chosen by the problem's time-scale condition. After that, a curve needs an active
// depth deeper than h.
std::string NoCurveReason(std::int32_t code, const ProblemState& s,
                          const std::vector<ActiveDepth>& depths) {
    const ProblemDescriptor* problem = FindProblem(code);
    if (!problem) return {};
    const std::string lead = "No scour-time curve was drawn: ";
    if (depths.empty()) return lead + "no formula was active.";
    const double U = s.FlujVeloMedi, Uc = s.OutpVeloCritEros;
    switch (problem->timeScale) {
        case TimeScaleCondition::AmplifiedVelocity:
            if (!AmplifiedVelocityExceeds(s.FlujCoefAlfa, U, Uc)) {
                return lead + "the amplified flow velocity alpha U = " +
                       FormatSignificant(s.FlujCoefAlfa * U) +
                       " m/s does not exceed the critical erosion velocity Uc = " +
                       FormatSignificant(Uc) + " m/s, so the scour has no time scale.";
            }
            break;
        case TimeScaleCondition::PierVelocity:
            if (!PierVelocityExceeds(U, Uc)) {
                return lead + "the velocity at the pier sqrt(2) U = " +
                       FormatSignificant(std::sqrt(2.0) * U) +
                       " m/s does not exceed the critical erosion velocity Uc = " +
                       FormatSignificant(Uc) + " m/s, so the scour has no time scale.";
            }
            break;
        case TimeScaleCondition::PositiveExcess:
            // The U > 0 test keeps Uc / U from dividing by zero, and with U of 0 or below this
            // test is skipped. Writing !(x > 0) also treats a NaN excess as failing.
            if (U > 0 && !(s.FlujCoefAlfa - Uc / U > 0)) {
                return lead + "the critical erosion velocity Uc = " + FormatSignificant(Uc) +
                       " m/s is at least alpha = " + FormatSignificant(s.FlujCoefAlfa) +
                       " times the flow velocity U = " + FormatSignificant(U) +
                       " m/s, so the time scale of the scour is 0.";
            }
            break;
    }
    // A curve runs from the water depth h, reached at the time scale t1, to the equilibrium
    // depth: it exists only for a formula deeper than h.
    double deepest = 0;
    bool any = false;
    for (const ActiveDepth& d : depths) {
        const double ze = SlotDepth(s, d.slot);
        // One active depth deeper than h is enough for a curve, so the reason is empty.
        if (s.FlujTiraRest < ze) return {};
        deepest = any ? std::max(deepest, ze) : ze;
        any = true;
    }
    // Reached only when every active depth is at most h; deepest is the largest of them.
    return lead + "no active depth exceeds the water depth h = " + Fixed2(s.FlujTiraRest) +
           " m (the deepest is " + Fixed2(deepest) +
           " m), and a curve starts from h towards a deeper hole.";
}

// Collects the inputs left at their defaults and, for each slot, the defaults its depth uses,
// through DepthInputs. It then runs the validity, plausibility and summary checks on the active
// depths. The no-curve reason is computed only when the caller says no curve was drawn.
ResultsAssessment AssessResults(const ResultsPage& page, const ProblemState& s,
                                const std::array<FormulaSlot, kSlotCount>& slots, bool curveDrawn) {
    ResultsAssessment a;
    for (const InputLine& in : page.inputs) {
        if (in.isDefault) a.defaults.push_back(in.box);
    }
    for (int k = 0; k < kSlotCount; ++k) {
        a.slotDefaults[static_cast<std::size_t>(k)] = DepthInputs(page.code, k, a.defaults);
    }
    const std::vector<ActiveDepth> depths = ActiveDepths(page, slots);
    a.validity = CheckValidity(page.code, s, slots);
    a.plausibility = CheckPlausibility(page.code, s, depths);
    a.summary = SummariseDepths(depths);
    if (!curveDrawn) a.noCurveReason = NoCurveReason(page.code, s, depths);
    // A slot is warned when any of its validity notes has a verdict other than calibration.
    for (const ValidityNote& n : a.validity) {
        if (n.verdict != RangeVerdict::Calibration)
            a.slotWarned[static_cast<std::size_t>(n.slot)] = true;
    }
    for (const PlausibilityNote& n : a.plausibility) {
        // Plausibility notes that concern no single slot carry slot -1 and warn no slot.
        if (n.slot >= 0) a.slotWarned[static_cast<std::size_t>(n.slot)] = true;
    }
    for (const ActiveDepth& d : depths) {
        // An active depth that relies on default inputs warns its slot too.
        if (!a.slotDefaults[static_cast<std::size_t>(d.slot)].empty())
            a.slotWarned[static_cast<std::size_t>(d.slot)] = true;
    }
    return a;
}

// ---- Faults explained ---------------------------------------------------------------------------

namespace {

// What the fault causes test. active marks the bold slots, and byHeight tells whether roughness
// came as a height ks or as a typed Manning n.
struct FaultContext {
    const ProblemState& s;
    std::array<bool, kSlotCount> active;
    bool byHeight;
};

// One bit per fault kind, by the enumerator's position. Each cause holds a mask of these bits, and
// ExplainFault tests the stopping fault's bit against it.
constexpr unsigned kDiv = 1U << static_cast<unsigned>(FpFault::DivisionByZero);
constexpr unsigned kInv = 1U << static_cast<unsigned>(FpFault::Invalid);

// A known input cause of a fault: the model problems it concerns (none listed: all), the
// faults it raises, when it holds and what it says. Listed in the order the calculation meets
// them, so that the first one that holds is the one that stopped it.
struct FaultCause {
    std::vector<std::int32_t> codes;
    unsigned faults;
    bool (*holds)(const FaultContext&);
    std::string (*text)(const FaultContext&);
};

std::string Num(double x) {
    return FormatSignificant(x);
}

std::string Caption(Box b) {
    return Info(b).caption;
}

// The confined vortex's upstream slope of the hole is the arcsin of this.
double SlopeArgument(const ProblemState& s) {
    return 0.00029 * s.FlujVeloMedi * s.FlujVeloMedi /
               (s.SediDensRela * s.ForzAcelGrav * s.SediDiamMedi) +
           (0.11 + 0.75 * s.OutpInteRelaTurb) * s.FlujFactChez;
}

// Discards every point; the live-bed curve is drawn again only to see whether it faults.
class NoPoints final : public PointSink {
public:
    void addPoint(double, double) override {}
};

// The fault of the confined vortex's live-bed curve, found by drawing it again without a chart,
// when the routine draws it: slot 1 active, live bed, a positive time scale and a Dietz depth
// below which the water depth lies.
std::optional<FpFault> LiveBedCurveFault(const FaultContext& c) {
    // The curve is drawn again only under the conditions of the routine: the first slot active, a
    // mobility factor above its critical value (live bed), a positive time scale and h below the
    // Dietz depth OutpErosMaxi1. Its FloatingPointFault is caught and returned; any other
    // exception passes through.
    const ProblemState& s = c.s;
    if (!c.active[0] || !(s.OutpParaMovi > s.OutpParaMoviCrit) || !(s.TiemCara > 0.0) ||
        !(s.FlujTiraRest < s.OutpErosMaxi1))
        return std::nullopt;
    try {
        NoPoints sink;
        FillLiveBedCurve(sink, s.FlujTiraRest, s.OutpErosMaxi1, s.TiemCara, s.OutpCaudSoliTota,
                         s.CaucPoro);
    } catch (const FloatingPointFault& f) {
        return f.fault();
    }
    return std::nullopt;
}

const std::vector<FaultCause>& FaultCauses() {
    // Built once on first use. Entries are tested in this order, and an entry with an empty code
    // list applies to every model problem.
    static const std::vector<FaultCause> causes = {
        // Fundamentals, every model problem.
        {{},
         kDiv,
         [](const FaultContext& c) { return c.s.AguaTemp == -20.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::AguaTemp) +
                    " is -20 °C: the viscosity law 4e-5 / (T + 20) divides by zero";
         }},
        {{},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.CaucAnchCauc == 0.0; },
         [](const FaultContext&) -> std::string {
             return "River bed " + Caption(Box::CaucAnchCauc) +
                    " is 0 m: the specific discharge q = Q / B divides by zero";
         }},
        {{},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.SediDensMate <= c.s.AguaDens; },
         [](const FaultContext& c) -> std::string {
             return "Sediment density " + Num(c.s.SediDensMate) +
                    " kg/m^3 is not above the water density " + Num(c.s.AguaDens) +
                    " kg/m^3: the relative density is not positive, the dimensionless grain "
                    "diameter D* is 0 and the critical Shields parameter 0.24 / D* divides by "
                    "zero";
         }},
        {{},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.SediDiamMedi == 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::SediDiamMedi) +
                    " is 0 mm: D* is 0 and the critical Shields parameter 0.24 / D* divides by "
                    "zero";
         }},
        {{},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.FlujTiraRest == 0.0; },
         [](const FaultContext&) -> std::string {
             return "The water depth h is 0 m: the flow velocity q / h divides by zero";
         }},
        {{},
         kDiv | kInv,
         [](const FaultContext& c) {
             // Only when roughness is given as a height: for ks of 12 h or more, 12 h / ks is at
             // most 1 and its logarithm is not positive.
             return c.byHeight && c.s.AltuRugoCauc >= 12.0 * c.s.FlujTiraRest;
         },
         [](const FaultContext& c) -> std::string {
             return Caption(Box::AltuRugoCauc) + " " + Num(c.s.AltuRugoCauc * 1000.0) +
                    " mm is at least 12 x the water depth (12 h = " +
                    Num(12.0 * c.s.FlujTiraRest * 1000.0) +
                    " mm): the logarithmic velocity law ln(12 h / ks) is not positive";
         }},
        {{},
         kDiv | kInv,
         [](const FaultContext& c) { return !c.byHeight && c.s.CaucCoefMannCauc == 0.0; },
         [](const FaultContext&) -> std::string {
             return "River bed " + Caption(Box::CaucCoefMannCauc) +
                    " is 0: the Chezy coefficient h^(1/6) / n divides by zero";
         }},
        // Steps and plunging jets.
        {{kCodeStep, kCodePlungingJet},
         kInv,
         [](const FaultContext& c) { return c.s.FlujDifeCargRest < 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::FlujDifeCargRest) +
                    " is negative: the jet velocity sqrt(2 g ΔH) has no real value";
         }},
        {{kCodeStep, kCodePlungingJet},
         kDiv | kInv,
         [](const FaultContext& c) {
             // Only when one of the first two slots, the ones that use d90, is active.
             return (c.active[0] || c.active[1]) && c.s.SediDiam90N3 == 0.0;
         },
         [](const FaultContext&) -> std::string {
             return Caption(Box::SediDiam90N3) +
                    " is 0 mm: the Bornmann & Julien depth divides by d90^0.4 and the grain "
                    "coefficient takes its logarithm";
         }},
        {{kCodeStep, kCodePlungingJet},
         kInv,
         [](const FaultContext& c) {
             return c.active[0] && c.s.SediAnguRepo == 0.0 && c.s.FlujAnguChorSupeLibr == 0.0;
         },
         [](const FaultContext&) -> std::string {
             return Caption(Box::SediAnguRepo) + " and " + Caption(Box::FlujAnguChorSupeLibr) +
                    " are both 0 °: sin(phi) / sin(phi + theta) is 0 / 0";
         }},
        // Gates and culvert heads.
        {{kCodeWideCulvert},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.EstrAltuAper == 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::EstrAltuAper) +
                    " is 0 m: the jet velocity q / (0.6 a) divides by zero";
         }},
        {{kCodeWideCulvert},
         kDiv | kInv,
         [](const FaultContext& c) {
             return (c.active[0] || c.active[3]) && c.s.SediDiam90N3 == 0.0;
         },
         [](const FaultContext&) -> std::string {
             return Caption(Box::SediDiam90N3) +
                    " is 0 mm: Qayoum's depth divides by d90^0.22 and the grain coefficient of "
                    "Hoffmans takes its logarithm";
         }},
        // Pipe culverts.
        {{kCodeNarrowCulvert},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.EstrDiamAper == 0.0 || c.s.EstrCantAper == 0.0; },
         [](const FaultContext& c) -> std::string {
             return (c.s.EstrDiamAper == 0.0 ? Caption(Box::EstrDiamAper)
                                             : Caption(Box::EstrCantAper)) +
                    " is 0: the pipe velocity Q / (N pi D^2 / 4) divides by zero";
         }},
        {{kCodeNarrowCulvert},
         kDiv | kInv,
         [](const FaultContext& c) { return c.active[3] && c.s.SediDiam90N3 == 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::SediDiam90N3) +
                    " is 0 mm: the grain coefficient of Hoffmans takes its logarithm";
         }},
        // Confined vortex.
        {{kCodeVortexJump, kCodeVortexGate},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.EstrCoefMannPlat == 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::EstrCoefMannPlat) +
                    " is 0: the Chezy coefficient of the protection divides by zero";
         }},
        // The Dietz depth h (alphaD U - Uc) / Uc; U / Uc in Breusers' pier formula.
        {{kCodeVortexJump, kCodeVortexGate, kCodeProtectedSpurDike},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.OutpVeloCritEros == 0.0; },
         [](const FaultContext&) -> std::string {
             return "The critical erosion velocity Uc is 0 m/s: the Dietz depth "
                    "h (alphaD U - Uc) / Uc divides by zero";
         }},
        {{kCodeSpurDike},
         kDiv | kInv,
         [](const FaultContext& c) { return c.active[2] && c.s.OutpVeloCritEros == 0.0; },
         [](const FaultContext&) -> std::string {
             return "The critical erosion velocity Uc is 0 m/s: the Dietz depth "
                    "h (alphaD U - Uc) / Uc divides by zero";
         }},
        {{kCodeSpurDike},
         kDiv | kInv,
         [](const FaultContext& c) { return c.active[3] && c.s.EstrAnchEstr == 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::EstrAnchEstr) +
                    " is 0 m: Breusers' depth Kb Lt Tanh(h / Lt) divides by zero";
         }},
        // Bridge piers.
        {{kCodeBridgePier},
         kDiv | kInv,
         [](const FaultContext& c) { return c.s.EstrAnchPila == 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::EstrAnchPila) +
                    " is 0 m: the attack-angle factor Lp / b and Tanh(h / b) divide by zero";
         }},
        {{kCodeBridgePier},
         kDiv | kInv,
         [](const FaultContext& c) { return c.active[0] && c.s.OutpVeloCritEros == 0.0; },
         [](const FaultContext&) -> std::string {
             return "The critical erosion velocity Uc is 0 m/s: Breusers' U / Uc divides by "
                    "zero";
         }},
        {{kCodeBridgePier},
         kDiv | kInv,
         [](const FaultContext& c) { return c.active[3] && c.s.SediAnguRepo == 0.0; },
         [](const FaultContext&) -> std::string {
             return Caption(Box::SediAnguRepo) +
                    " is 0 °: the critical failure length ys cos(phi) / sin(phi) divides by zero";
         }},
        // Time scale of spur dikes, abutments and the confined vortex.
        {{kCodeVortexJump, kCodeVortexGate, kCodeProtectedSpurDike, kCodeSpurDike},
         kDiv,
         [](const FaultContext& c) {
             // Exact equality makes alpha - Uc / U zero, and the time scale divides by its fourth
             // power. The U test keeps the comparison itself from dividing by zero.
             return c.s.FlujVeloMedi != 0.0 &&
                    c.s.FlujCoefAlfa == c.s.OutpVeloCritEros / c.s.FlujVeloMedi;
         },
         [](const FaultContext& c) -> std::string {
             return "The critical erosion velocity Uc = " + Num(c.s.OutpVeloCritEros) +
                    " m/s is exactly alpha = " + Num(c.s.FlujCoefAlfa) +
                    " times the flow velocity: the time scale divides by (alpha - Uc / U)^4 = 0";
         }},
        // The live-bed curve of the confined vortex, drawn before the slope of the hole.
        {{kCodeVortexJump, kCodeVortexGate},
         kDiv | kInv,
         [](const FaultContext& c) { return LiveBedCurveFault(c).has_value(); },
         [](const FaultContext& c) -> std::string {
             // A porosity of exactly 1 makes 1 - p zero; any other live-bed fault is explained as
             // supply outgrowing the deepening.
             if (c.s.CaucPoro == 1.0) {
                 return Caption(Box::CaucPoro) +
                        " is 1: the sediment supply qs dt / (1 - p) of the live-bed curve "
                        "divides by zero";
             }
             return "In live bed the sediment supplied by the flow (effective total solid "
                    "discharge qs = " +
                    Num(c.s.OutpCaudSoliTota) + " m^2/s, " + Caption(Box::CaucPoro) + " " +
                    Num(c.s.CaucPoro) +
                    ") fills the hole faster than it deepens: the live-bed depth has no real "
                    "value";
         }},
        {{kCodeVortexJump, kCodeVortexGate},
         kInv,
         [](const FaultContext& c) {
             // Guards the denominator of SlopeArgument before calling it.
             return c.s.SediDensRela * c.s.ForzAcelGrav * c.s.SediDiamMedi > 0.0 &&
                    SlopeArgument(c.s) > 1.0;
         },
         [](const FaultContext& c) -> std::string {
             return "The upstream slope of the hole is arcsin(" + Num(SlopeArgument(c.s)) +
                    "), and an arcsin above 1 has no value: the flow velocity U = " +
                    Num(c.s.FlujVeloMedi) +
                    " m/s or the turbulence intensity r0 = " + Num(c.s.OutpInteRelaTurb) +
                    " is too high for this bed";
         }},
    };
    return causes;
}

}  // namespace

namespace {

// ---- Where an overflow arose
// --------------------------------------------------------------------- An overflow has no single
// input cause: any product of large enough inputs exceeds the largest double. The calculation is
// run again on a copy of the state whose computed quantities are "not a number" until computed; the
// first one still so when the fault stops it is the quantity whose formula overflowed.

// A fundamental quantity, its formula and the inputs it comes from (the roughness box stands for
// the one chosen).
struct FundamentalStep {
    // Points to the state field that holds the quantity, so LocateOverflow can set it to NaN and
    // later test it.
    double ProblemState::*field;
    const char* quantity;
    std::vector<Box> inputs;
};

// LocateOverflow names the first step in this list still NaN after the fundamentals fault, so the
// order decides which quantity is named. For the Manning coefficient the inputs list ks, and where
// n appears as an input, LocateOverflow replaces it with ks when roughness is given by height.
const std::vector<FundamentalStep>& FundamentalSteps() {
    using PS = ProblemState;
    const Box T = Box::AguaTemp, Q = Box::FlujCaud, B = Box::CaucAnchCauc, rho = Box::AguaDens,
              rhoS = Box::SediDensMate, d50 = Box::SediDiamMedi, g = Box::ForzAcelGrav,
              h = Box::FlujTiraRest, n = Box::CaucCoefMannCauc;
    static const std::vector<FundamentalStep> steps = {
        {&PS::AguaViscCine,
         TALDOR_TR_NOOP("Fault", "The kinematic viscosity ν = 4e-5 / (T + 20)"),
         {T}},
        {&PS::CaudEspe, TALDOR_TR_NOOP("Fault", "The specific discharge q = Q / B"), {Q, B}},
        {&PS::SediDensRela,
         TALDOR_TR_NOOP("Fault", "The relative density Δ = (ρs − ρ) / ρ"),
         {rho, rhoS}},
        {&PS::SediDiamAdim,
         TALDOR_TR_NOOP("Fault", "The dimensionless grain diameter D* = d50 (Δ g / ν²)^(1/3)"),
         {rho, T, rhoS, d50, g}},
        {&PS::OutpParaMoviCrit,
         TALDOR_TR_NOOP("Fault", "The critical mobility factor (Shields) θc(D*)"),
         {rho, T, rhoS, d50, g}},
        {&PS::SediVeloCortCrit,
         TALDOR_TR_NOOP("Fault", "The critical shear velocity u*c = √(θc d50 g Δ)"),
         {rho, T, rhoS, d50, g}},
        {&PS::CaucCoefMannCauc,
         TALDOR_TR_NOOP("Fault", "The Manning coefficient n = 0.4 h^(1/6) / (√g ln(12 h / ks))"),
         {g, h, Box::AltuRugoCauc}},
        {&PS::CaucCoefChez,
         TALDOR_TR_NOOP("Fault", "The Chézy coefficient C = h^(1/6) / n"),
         {h, n}},
        {&PS::FlujRelaVeloCort, TALDOR_TR_NOOP("Fault", "The velocity ratio √g / C"), {g, h, n}},
        {&PS::FlujVeloMedi, TALDOR_TR_NOOP("Fault", "The mean velocity U = q / h"), {Q, B, h}},
        {&PS::FlujVeloCort,
         TALDOR_TR_NOOP("Fault", "The shear velocity u* = U √g / C"),
         {g, Q, B, h, n}},
        {&PS::OutpParaMovi,
         TALDOR_TR_NOOP("Fault", "The mobility factor (Shields) θ = u*² / (Δ g d50)"),
         {rho, rhoS, d50, g, Q, B, h, n}},
        {&PS::FlujNumeFrou,
         TALDOR_TR_NOOP("Fault", "The Froude number Fr = U / √(g h)"),
         {g, Q, B, h}},
        {&PS::FlujNumeReyn,
         TALDOR_TR_NOOP("Fault", "The Reynolds number Re = U h / ν"),
         {T, Q, B, h}},
        {&PS::OutpVeloCritEros,
         TALDOR_TR_NOOP("Fault", "The critical erosion velocity Uc = u*c / (√g / C)"),
         {rho, T, rhoS, d50, g, h, n}},
    };
    return steps;
}

// Stand-ins for the window while the calculation runs again: the slots as they were, no chart.
class FaultSlots final : public SlotLabels {
public:
    // Each slot is bold as it was in the window, and captions are empty, so the rerun evaluates
    // the same formulae.
    explicit FaultSlots(const std::array<bool, kSlotCount>& active) : m_active(active) {}
    std::string caption(int) const override { return {}; }
    bool isBold(int slot) const override { return m_active[static_cast<std::size_t>(slot)]; }

private:
    std::array<bool, kSlotCount> m_active;
};
// Discards chart titles and points and every tab change, so the rerun touches no window.
class NoChart final : public ChartSeries, public PageTabs {
public:
    void setTitle(int, const std::string&) override {}
    void addPoint(int, double, double) override {}
    void setTabVisible(Page, bool) override {}
    void setActivePage(Page) override {}
};

// "Discharge 1e+308 m^3/s, Width 500 m": the inputs with the values the state holds, in the
// boxes' units.
std::string InputValues(const std::vector<Box>& boxes, const ProblemState& s) {
    // Reads each box's value through its field. Boxes stored in metres but typed in millimetres
    // are shown times 1000, so the text gives the value as typed.
    return BoxValuesText(
        boxes,
        [&s](Box box) {
            const BoxInfo& info = Info(box);
            const double v = s.*info.field;
            return NumberAsTyped(info.conversion == Conversion::MillimetresToMetres ? v * 1000.0
                                                                                    : v);
        },
        s.ProbCodi);
}

std::string OverflowText(const std::string& what, const std::vector<Box>& inputs,
                         const ProblemState& s) {
    // The inputs are printed with the values of the state passed in.
    return Arg(translate("Fault",
                         "%1 exceeds the largest number the calculation can hold (about "
                         "1.8e308); it comes from %2."),
               {what, InputValues(inputs, s)});
}

// NaN marks a quantity the rerun has not yet computed.
bool Poisoned(double v) {
    return std::isnan(v);
}

// The boxes of the structure and the complementary data of a model problem, with the flow.
std::vector<Box> ProblemInputs(std::int32_t code, const std::array<bool, kSlotCount>& active) {
    // Keeps the calculation's inputs that sit on the Nivel2 or Nivel3 pages, plus the discharge,
    // the river width and the water depth.
    std::vector<Box> out;
    for (Box box : CalculationInputs(code, false, active)) {
        const Page page = Info(box).page;
        if (page == Page::Nivel2 || page == Page::Nivel3 || box == Box::FlujCaud ||
            box == Box::CaucAnchCauc || box == Box::FlujTiraRest)
            out.push_back(box);
    }
    return out;
}

// Works on a copy of the state: every computed quantity starts as NaN, and the calculation runs in
// the same order as the original. A quantity still NaN when the overflow stops it is the one whose
// formula overflowed. Returns an empty string when the rerun stops with another fault or names
// nothing.
std::string LocateOverflow(std::int32_t code, const ProblemState& s,
                           const std::array<bool, kSlotCount>& active, bool byHeight) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ProblemState t = s;
    for (const FundamentalStep& step : FundamentalSteps()) {
        // A typed Manning coefficient is an input and keeps its value; only one derived from ks is
        // poisoned.
        if (step.field != &ProblemState::CaucCoefMannCauc || byHeight) t.*step.field = nan;
    }
    const ProblemDescriptor* problem = FindProblem(code);
    if (problem) {
        for (const IntermediateQuantity& q : problem->intermediates) t.*q.field = nan;
        // Every slot depth is poisoned, active or not, so a depth still NaN after the routine was
        // never finished.
        for (int k = 0; k < kSlotCount; ++k) SlotDepth(t, k) = nan;
    }
    // Runs a step and returns the fault kind it stopped with, or nullopt when it ran through.
    const auto faultOf = [](auto&& step) -> std::optional<FpFault> {
        try {
            step();
        } catch (const FloatingPointFault& f) {
            return f.fault();
        }
        return std::nullopt;
    };
    // The fundamentals.
    const auto fundamentals = faultOf([&t, byHeight] {
        ComputeFundamentalsBeforeRoughness(t);
        if (byHeight) ManningFromRoughnessHeight(t);
        ComputeFundamentalsAfterRoughness(t);
    });
    if (fundamentals) {
        // A fundamentals fault other than overflow is not one this search can place.
        if (*fundamentals != FpFault::Overflow) return {};
        for (const FundamentalStep& step : FundamentalSteps()) {
            if (!Poisoned(t.*step.field)) continue;
            std::vector<Box> inputs;
            for (Box box : step.inputs)
                inputs.push_back(box == Box::CaucCoefMannCauc && byHeight ? Box::AltuRugoCauc
                                                                          : box);
            return OverflowText(translate("Fault", step.quantity), inputs, t);
        }
        // No poisoned fundamental means the overflow cannot be tied to one of them.
        return {};
    }
    // Without a routine there is nothing further to run.
    if (!problem || !problem->routine) return {};
    const ModelProblem& routine = *problem->routine;
    // The preparations, then the formulae.
    const auto prepared = faultOf([&t, &routine] {
        if (routine.prepareFirst) routine.prepareFirst(t);
        if (routine.prepareSecond) routine.prepareSecond(t);
    });
    // The formulae run only when the preparations passed; an overflow in the preparations goes
    // straight to the intermediates search.
    std::optional<FpFault> fault = prepared;
    if (!fault) {
        FaultSlots slots(active);
        NoChart chart;
        fault = faultOf([&] {
            // DepthsOnly keeps the rerun from drawing curves through the discarded chart.
            RoutineContext ctx(t, slots, chart, chart, RoutineContext::Curves::DepthsOnly);
            routine.routine(ctx);
        });
        if (fault == FpFault::Overflow) {
            for (int k = 0; k < kSlotCount; ++k) {
                const FormulaSpec& f = problem->formulae[static_cast<std::size_t>(k)];
                const bool evaluated = active[static_cast<std::size_t>(k)] || f.evaluatedAlways;
                // Only a named formula with a published form that was actually evaluated, because
                // it is active or always evaluated, and left its depth NaN is reported.
                if (!f.name || !f.publishedForm || !evaluated || !Poisoned(SlotDepth(t, k)))
                    continue;
                // The flow inputs Q, B and h come first, followed by the boxes this formula
                // depends on.
                std::vector<Box> inputs{Box::FlujCaud, Box::CaucAnchCauc, Box::FlujTiraRest};
                inputs.insert(inputs.end(), f.dependsOn.begin(), f.dependsOn.end());
                return OverflowText(
                    Arg(translate("Fault", "The depth of %1, %2,"), {f.name, f.publishedForm}),
                    inputs, t);
            }
        }
    }
    if (fault != FpFault::Overflow) return {};
    // problem is not null here, because a missing problem returned above.
    for (const IntermediateQuantity& q : problem->intermediates) {
        if (!Poisoned(t.*q.field)) continue;
        return OverflowText(translate("Quantity", q.name) + " " + q.symbol,
                            ProblemInputs(code, active), t);
    }
    // With every intermediate set, the overflow came after them all, so it is put down to a
    // scour-time curve.
    return OverflowText(translate("Fault", "A scour-time curve"), ProblemInputs(code, active), t);
}

}  // namespace

// Tests each cause whose mask has the fault's bit and whose code list is empty or holds this
// problem, in table order; the first that holds gives the text. Only an overflow with no listed
// cause is searched for by rerunning, and any other unexplained fault gives an empty string.
std::string ExplainFault(FpFault fault, std::int32_t code, const ProblemState& s,
                         const std::array<bool, kSlotCount>& active, bool roughnessByHeight) {
    const FaultContext c{s, active, roughnessByHeight};
    const unsigned bit = 1U << static_cast<unsigned>(fault);
    for (const FaultCause& cause : FaultCauses()) {
        if ((cause.faults & bit) == 0) continue;
        if (!cause.codes.empty() &&
            std::find(cause.codes.begin(), cause.codes.end(), code) == cause.codes.end())
            continue;
        if (cause.holds(c)) return cause.text(c);
    }
    if (fault == FpFault::Overflow) return LocateOverflow(code, s, active, roughnessByHeight);
    return {};
}

// Explains only an overflow, and only for a structure with a protection rule, naming h and the
// boxes the structure reads with the values in s.
std::string ExplainProtectionFault(FpFault fault, const StructureDescriptor& structure,
                                   const ProblemState& s) {
    if (fault != FpFault::Overflow || !structure.protectionRule) return {};
    std::vector<Box> inputs{Box::FlujTiraRest};
    inputs.insert(inputs.end(), structure.reads.begin(), structure.reads.end());
    return OverflowText(
        Arg(translate("Fault", "The protection test %1"), {structure.protectionRule}), inputs, s);
}

}  // namespace taldor
