#include "cli/CalcCrossing.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compute/crossing/CrossingCheck.h"
#include "compute/text/Translate.h"

namespace taldor::cli {

namespace {

using casefile::Json;
using namespace taldor::crossing;

Json Error(const std::string& message, const std::string& code) {
    Json out;
    out["error"] = {{"message", message}, {"code", code}};
    return out;
}

// A value as JSON: a number, or null when it could not be computed.
Json Value(const std::optional<double>& v) {
    if (!v || !std::isfinite(*v)) return nullptr;
    return *v;
}

Json Flag(const std::optional<bool>& v) {
    if (!v) return nullptr;
    return *v;
}

// The notes of an event as the answer lists them: "P1: L/a = 15 taken as 12 in K2", and beside
// them the stable code of each ("k2_length_capped"), for scripts in any language.
class NoteLines {
public:
    NoteLines(Json& notes, Json& codes) : m_notes(notes), m_codes(codes) {}
    void add(const std::string& who, const std::string& text, const std::string& code) {
        m_notes.push_back(Arg(m_format, {who, text}));
        m_codes.push_back(code);
    }
    void add(const std::string& who, const std::vector<Note>& list) {
        for (const Note& n : list) add(who, NoteText(n), NoteKey(n.code));
    }

private:
    Json& m_notes;
    Json& m_codes;
    const std::string m_format = translate("Crossing", "%1: %2");
};

}  // namespace

Json CrossingAnswerJson(const BridgeCrossing& c, const CrossingResult& r) {
    Json out = Json::object();
    out["name"] = c.name;
    out["fall_velocity"] = Value(r.fall.omega);
    Json events = Json::array();
    for (const EventResult& e : r.events) {
        Json ej = Json::object();
        ej["name"] = e.name;
        Json notes = Json::array();
        Json noteCodes = Json::array();
        NoteLines lines(notes, noteCodes);
        if (!r.fall.notes.empty()) lines.add(translate("Crossing", "fall velocity"), r.fall.notes);
        const std::string contractionWho = translate("Crossing", "contraction");
        if (e.contraction) {
            const ContractionResult& cr = *e.contraction;
            Json cj = Json::object();
            cj["regime"] = RegimeKey(cr.regime);
            cj["V1"] = Value(cr.V1);
            cj["Vc"] = Value(cr.Vc);
            cj["V_star"] = Value(cr.Vstar);
            cj["k1"] = Value(cr.k1);
            cj["y2"] = Value(cr.y2);
            cj["ys"] = Value(cr.ys);
            ej["contraction"] = std::move(cj);
            lines.add(contractionWho, cr.notes);
        } else {
            ej["contraction"] = nullptr;
        }
        lines.add(contractionWho, e.notes);

        Json piers = Json::array();
        for (const PierResult& p : e.piers) {
            const PierScourResult& l = p.local;
            const ElementTotal& t = p.total;
            Json pj = Json::object();
            pj["name"] = p.name;
            pj["Fr"] = Value(l.Fr);
            pj["K1"] = Value(l.K1);
            pj["K2"] = Value(l.K2);
            pj["K3"] = l.K3;
            pj["Kw"] = Value(l.Kw);
            pj["cap"] = l.cap == PierCap::None ? Json(nullptr) : Json(PierCapKey(l.cap));
            pj["ys"] = Value(l.ys);
            pj["total"] = Value(t.total);
            pj["bed"] = t.bed;
            pj["scour_elevation"] = Value(t.scourElevation);
            pj["margin"] = Value(t.margin);
            pj["undermined"] = Flag(t.undermined);
            piers.push_back(std::move(pj));
            lines.add(p.name, l.notes);
            lines.add(p.name, p.notes);
        }
        ej["piers"] = std::move(piers);

        Json abutments = Json::array();
        for (const AbutmentResult& a : e.abutments) {
            const AbutmentScourResult& l = a.local;
            const ElementTotal& t = a.total;
            Json aj = Json::object();
            aj["name"] = a.name;
            aj["method"] = AbutmentMethodKey(l.method);
            aj["Fr"] = Value(l.Fr);
            aj["K1"] = l.K1;
            aj["K2"] = Value(l.K2);
            aj["ys"] = Value(l.ys);
            aj["total"] = Value(t.total);
            aj["bed"] = t.bed;
            aj["scour_elevation"] = Value(t.scourElevation);
            aj["margin"] = Value(t.margin);
            aj["undermined"] = Flag(t.undermined);
            abutments.push_back(std::move(aj));
            lines.add(a.name, l.notes);
            lines.add(a.name, a.notes);
        }
        ej["abutments"] = std::move(abutments);

        // The methods used outside their stated conditions.
        for (const ValidityWarning& w : e.warnings) {
            std::string who = contractionWho;
            if (w.subject == Subject::Pier) who = e.piers[static_cast<std::size_t>(w.index)].name;
            if (w.subject == Subject::Abutment) {
                who = e.abutments[static_cast<std::size_t>(w.index)].name;
            }
            lines.add(who, ValidityText(w), ValidityKey(w.code));
        }
        ej["notes"] = std::move(notes);
        ej["note_codes"] = std::move(noteCodes);
        events.push_back(std::move(ej));
    }
    out["events"] = std::move(events);

    Json governing = Json::array();
    for (const Governing& g : r.governing) {
        Json gj = Json::object();
        gj["element"] = g.element;
        gj["event"] =
            g.event >= 0 ? Json(r.events[static_cast<std::size_t>(g.event)].name) : Json(nullptr);
        gj["scour_elevation"] = Value(g.scourElevation);
        governing.push_back(std::move(gj));
    }
    out["governing"] = std::move(governing);

    Json answer = Json::object();
    answer["crossing"] = std::move(out);
    return answer;
}

Json AnswerCrossing(const Json& line) {
    try {
        BridgeCrossing c;
        if (const auto problem = casefile::ReadCrossing(line, c)) {
            return Error(problem->message, problem->code);
        }
        const std::vector<Refusal> refusals = CheckCrossing(c);
        if (!refusals.empty()) return Error(refusals.front().message, refusals.front().code);
        return CrossingAnswerJson(c, EvaluateCrossing(c));
    } catch (const std::exception& e) {
        return Error(std::string("could not answer the line: ") + e.what(), "fault");
    }
}

}  // namespace taldor::cli
