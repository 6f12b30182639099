#include "cli/CalcCase.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cli/CalcCrossing.h"
#include "compute/problems/Classification.h"
#include "compute/problems/InputChecks.h"
#include "compute/problems/ReferenceTables.h"
#include "compute/problems/Validity.h"
#include "compute/state/InputBoxes.h"
#include "compute/text/Translate.h"
#include "compute/window/RecordingView.h"

namespace taldor::cli {

namespace {

Json ShapeError(const std::string& message) {
    Json out;
    out["error"] = {{"message", message}, {"code", "bad_line"}};
    return out;
}

// A double as JSON: finite values as numbers (written so that they read back to the same
// double), the others as "inf", "-inf", "nan".
Json Number(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

// A range of a sheet in the unit of the check, [low, high] (a single value twice), or null.
Json RangeJson(const std::optional<ValueRange>& r) {
    if (!r) return nullptr;
    return Json::array({Number(r->low), Number(r->high)});
}

// Every range check of the shown Results page that is not inside calibration.
Json ValidityJson(const ResultsAssessment& a) {
    Json out = Json::array();
    for (const ValidityNote& n : a.validity) {
        if (n.verdict == RangeVerdict::Calibration) continue;
        out.push_back({{"slot", n.slot + 1},
                       {"formula", n.formula},
                       {"parameter", ReferenceText(n.parameter)},
                       {"value", Number(n.value)},
                       {"unit", n.unit},
                       {"calibration", RangeJson(n.calibration)},
                       {"validation", RangeJson(n.validation)},
                       {"verdict", VerdictKey(n.verdict)},
                       {"factor", n.factor ? Number(*n.factor) : Json(nullptr)}});
    }
    return out;
}

// The median and range of the active depths, with the plausibility notes and why no curve was
// drawn.
Json SummaryJson(const ResultsAssessment& a) {
    Json out;
    out["median"] = a.summary ? Number(a.summary->median) : Json(nullptr);
    out["min"] = a.summary ? Number(a.summary->min) : Json(nullptr);
    out["max"] = a.summary ? Number(a.summary->max) : Json(nullptr);
    out["count"] = a.summary ? a.summary->count : 0;
    Json notes = Json::array();
    for (const PlausibilityNote& n : a.plausibility) {
        notes.push_back({{"kind", PlausibilityKey(n.kind)},
                         {"slot", n.slot >= 0 ? Json(n.slot + 1) : Json(nullptr)},
                         {"text", n.text}});
    }
    if (!a.noCurveReason.empty()) {
        notes.push_back({{"kind", "no_curve"}, {"slot", nullptr}, {"text", a.noCurveReason}});
    }
    out["notes"] = std::move(notes);
    return out;
}

// The depths no scour hole can have: negative, or more than 10 times the flow depth.
Json PlausibilityJson(const ResultsAssessment& a, const ProblemState& s) {
    Json out = Json::array();
    for (const PlausibilityNote& n : a.plausibility) {
        if (n.kind != PlausibilityKind::Implausible) continue;
        const double depth = n.depth;
        out.push_back({{"slot", n.slot + 1},
                       {"depth", Number(depth)},
                       {"flow_depth", Number(s.FlujTiraRest)},
                       {"verdict", "implausible"},
                       {"reason", ImplausibleReason(depth, s.FlujTiraRest).value_or("")},
                       {"text", n.text}});
    }
    return out;
}

// The boxes the Calculation read that still hold their default text, by name.
Json DefaultsJson(const ProblemWizard& w, const WizardView& view) {
    const std::array<bool, kSlotCount> active{w.panel().slot[0].bold, w.panel().slot[1].bold,
                                              w.panel().slot[2].bold, w.panel().slot[3].bold};
    Json out = Json::array();
    const std::vector<Box> read =
        CalculationInputs(ResultsCode(w.state()), w.roughnessByHeight(), active);
    for (Box box : DefaultInputs(read, [&view](Box b) { return view.boxText(b); }))
        out.push_back(EditName(box));
    return out;
}

Json StateJson(const ProblemState& s) {
    Json st;
    st["ProbCodi"] = s.ProbCodi;
    st["ClasFeno"] = s.ClasFeno;
    st["ClasObst"] = s.ClasObst;
    st["ClasChor"] = s.ClasChor;
    st["ClasPlatSufi"] = s.ClasPlatSufi ? 1 : 0;
    for (const RealField& f : RealFields()) st[f.name] = Number(s.*(f.member));
    return st;
}

Json Answer(const CaseInput& c, bool withSeries) {
    RecordedWindow window;
    const ProblemWizard& w = window.wizard;
    const Json error = casefile::ReplayCase(window.wizard, window.view, c);

    const ProblemState& s = w.state();
    Json out;
    out["code"] = s.ClasObst == 0 ? 0
                                  : ComposeProblemCode(kLevelResults, s.ClasPlatSufi, s.ClasFeno,
                                                       s.ClasObst, s.ClasChor);
    out["messages"] = window.view.messages();
    out["error"] = error;
    out["state"] = StateJson(s);
    Json slots = Json::array();
    for (const FormulaSlot& slot : w.panel().slot) {
        slots.push_back(
            {{"caption", translate("Formula", slot.caption.c_str())}, {"active", slot.bold}});
    }
    out["slots"] = slots;
    Json series = Json::array();
    for (int k = 0; k < kSlotCount; ++k) {
        const SeriesState& sr = w.series(k);
        Json one = {{"title", translate("Formula", sr.title.c_str())}, {"count", sr.points.size()}};
        if (withSeries) {
            Json points = Json::array();
            for (const SeriesPoint& p : sr.points) points.push_back({Number(p.t), Number(p.z)});
            one["points"] = std::move(points);
        }
        series.push_back(std::move(one));
    }
    out["series"] = series;
    out["graphic"] = w.tabVisible(Page::Grafico);
    Json rows = Json::array();
    std::string title;
    if (w.results()) {
        title = w.problemTitle();
        for (const ResultRow& r : w.results()->rows) {
            Json row = {{"caption", r.caption}, {"value", r.value}, {"unit", r.unit}};
            // A case that names its units also gets each row as shown in them; "value" and
            // "unit" stay SI, as the state.
            if (c.unitsStated) {
                const ShownCell shown = ShowRow(r, c.units);
                row["value_shown"] = shown.value;
                row["unit_shown"] = shown.unit;
            }
            rows.push_back(std::move(row));
        }
    }
    out["title"] = title;
    out["results"] = rows;
    // Added after every earlier key: the checks against the formulae's data ranges and the
    // summary of the depths, for a Results page that was shown.
    const bool shown = w.results() && w.tabVisible(Page::Problema);
    out["validity"] = shown ? ValidityJson(w.results()->assessment) : Json::array();
    out["summary"] = shown ? SummaryJson(w.results()->assessment) : Json(nullptr);
    // Added after those: the inputs never entered, and the depths beyond any formula's data.
    out["defaults"] = DefaultsJson(w, window.view);
    out["plausibility"] = shown ? PlausibilityJson(w.results()->assessment, s) : Json::array();
    // The rows the page marks with a warning, and what the mark's tooltip says.
    Json marks = Json::array();
    if (shown) {
        for (const ResultRow& r : w.results()->rows) {
            if (r.warned) marks.push_back({{"caption", r.caption}, {"text", r.warningText}});
        }
    }
    out["marks"] = std::move(marks);
    // The stable code of each message, in the order of "messages", so that a script tests a
    // refusal or a notice without matching its text, in any language.
    out["message_codes"] = window.view.messageCodes();
    return out;
}

}  // namespace

Json AnswerLine(const std::string& line, bool withSeries) {
    Json in;
    if (const auto problem = casefile::ParseJsonText(line, in)) return ShapeError(*problem);
    // A bridge crossing is a line of its own kind.
    if (casefile::IsCrossing(in)) return AnswerCrossing(in);
    CaseInput c;
    try {
        if (const auto problem = casefile::ReadCase(in, c)) return ShapeError(*problem);
        return Answer(c, withSeries);
    } catch (const std::exception& e) {
        return ShapeError(Arg(translate("Case file", "could not answer the line: %1"), {e.what()}));
    }
}

}  // namespace taldor::cli
