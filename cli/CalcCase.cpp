#include "cli/CalcCase.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "compute/Classification.h"
#include "compute/InputBoxes.h"
#include "compute/RecordingView.h"

namespace taldor::cli {

namespace {

Json ShapeError(const std::string& message) {
    Json out;
    out["error"] = {{"message", message}};
    return out;
}

// A double as JSON: finite values as numbers (written so that they read back to the same
// double), the others as "inf", "-inf", "nan".
Json Number(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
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
    const Json error = ReplayCase(window.wizard, window.view, c);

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
        slots.push_back({{"caption", slot.caption}, {"active", slot.bold}});
    }
    out["slots"] = slots;
    Json series = Json::array();
    for (int k = 0; k < kSlotCount; ++k) {
        const SeriesState& sr = w.series(k);
        Json one = {{"title", sr.title}, {"count", sr.points.size()}};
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
            rows.push_back({{"caption", r.caption}, {"value", r.value}, {"unit", r.unit}});
        }
    }
    out["title"] = title;
    out["results"] = rows;
    return out;
}

}  // namespace

Json AnswerLine(const std::string& line, bool withSeries) {
    Json in;
    if (const auto problem = ParseJsonText(line, in)) return ShapeError(*problem);
    CaseInput c;
    try {
        if (const auto problem = ReadCase(in, c)) return ShapeError(*problem);
        return Answer(c, withSeries);
    } catch (const std::exception& e) {
        return ShapeError(std::string("could not answer the line: ") + e.what());
    }
}

}  // namespace taldor::cli
