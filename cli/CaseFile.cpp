#include "cli/CaseFile.h"

#include <stdexcept>

#include "compute/Classification.h"

namespace taldor::cli {

namespace {

std::optional<int> SmallInteger(const Json& value, int min, int max) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<long long>();
    if (v < min || v > max) return std::nullopt;
    return static_cast<int>(v);
}

// The item of a question that stored an answer value: the obstacle answers run 3 to 7 over the
// three obstacle questions (two items each, the last one's second item storing nothing), the jet
// answers 8 and 9.
int ObstacleItem(std::uint8_t answer) {
    return answer == 4 || answer == 6 ? 1 : 0;
}
int JetItem(std::uint8_t answer) {
    return answer == 9 ? 1 : 0;
}

}  // namespace

std::optional<std::string> ParseJsonText(const std::string& text, Json& out) {
    // A case is at most two objects deep (the line and its boxes). Deeper input is refused while
    // it is read, so that a line of a million brackets costs neither a million nested values in
    // memory nor deep recursion when they are destroyed.
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event,
                                                          Json&) {
        if (depth >= kMaxDepth && (event == Json::parse_event_t::object_start ||
                                   event == Json::parse_event_t::array_start)) {
            tooDeep = true;
            throw std::length_error("nesting");
        }
        return true;
    };
    try {
        out = Json::parse(text, limitDepth);
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers beyond the double range (1e400).
        return std::string("not valid JSON: ") + e.what();
    } catch (const std::length_error&) {
        if (!tooDeep) throw;
        return "not valid JSON here: objects and arrays nested more than " +
               std::to_string(kMaxDepth) + " deep";
    }
    return std::nullopt;
}

std::optional<std::string> ReadCase(const Json& in, CaseInput& c) {
    if (!in.is_object()) return "a line must hold a JSON object";
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        if (key != "phenomenon" && key != "obstacle" && key != "jet" && key != "roughness" &&
            key != "boxes" && key != "name" && key != "observations") {
            return "unknown key \"" + key +
                   "\" (expected phenomenon, obstacle, jet, roughness, boxes)";
        }
    }
    if (!in.contains("phenomenon")) return "missing \"phenomenon\" (0, 1 or 2)";
    const auto phenomenon = SmallInteger(in["phenomenon"], 0, 2);
    if (!phenomenon) return "\"phenomenon\" must be the integer 0, 1 or 2";
    c.phenomenon = *phenomenon;
    if (!in.contains("obstacle")) return "missing \"obstacle\" (0 or 1)";
    const auto obstacle = SmallInteger(in["obstacle"], 0, 1);
    if (!obstacle) return "\"obstacle\" must be the integer 0 or 1";
    c.obstacle = *obstacle;
    if (in.contains("jet")) {
        const auto jet = SmallInteger(in["jet"], 0, 1);
        if (!jet) return "\"jet\" must be the integer 0 or 1";
        c.jet = *jet;
    }
    if (in.contains("roughness")) {
        const Json& r = in["roughness"];
        if (!r.is_string() || (r != "manning" && r != "height")) {
            return "\"roughness\" must be \"manning\" or \"height\"";
        }
        c.byHeight = r == "height";
    }
    if (in.contains("boxes")) {
        const Json& boxes = in["boxes"];
        if (!boxes.is_object()) return "\"boxes\" must be an object from box name to text";
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const auto box = BoxFromEditName(it.key());
            if (!box) return "unknown box \"" + it.key() + "\"";
            if (!it.value().is_string()) {
                return "the text of box \"" + it.key() + "\" must be a string";
            }
            c.boxes.emplace_back(*box, it.value().get<std::string>());
        }
    }
    for (const char* key : {"name", "observations"}) {
        if (!in.contains(key)) continue;
        if (!in[key].is_string()) return std::string("\"") + key + "\" must be a string";
        (std::string(key) == "name" ? c.name : c.observations) = in[key].get<std::string>();
    }
    return std::nullopt;
}

std::optional<std::string> ReadCaseText(const std::string& text, CaseInput& c) {
    Json in;
    if (auto problem = ParseJsonText(text, in)) return problem;
    return ReadCase(in, c);
}

Json CaseJson(const CaseInput& c) {
    Json out;
    out["phenomenon"] = c.phenomenon;
    out["obstacle"] = c.obstacle;
    out["jet"] = c.jet;
    out["roughness"] = c.byHeight ? "height" : "manning";
    Json boxes = Json::object();
    for (const auto& [box, text] : c.boxes) boxes[EditName(box)] = text;
    out["boxes"] = std::move(boxes);
    if (c.name) out["name"] = *c.name;
    if (c.observations) out["observations"] = *c.observations;
    return out;
}

CaseInput CaseOfWindow(const ProblemWizard& wizard, const WizardView& view) {
    const ProblemState& s = wizard.state();
    CaseInput c;
    c.phenomenon = s.ClasFeno <= 2 ? s.ClasFeno : 0;
    c.obstacle = ObstacleItem(s.ClasObst);
    c.jet = JetItem(s.ClasChor);
    c.byHeight = wizard.roughnessByHeight();
    for (const BoxInfo& info : BoxCatalogue())
        c.boxes.emplace_back(info.box, view.boxText(info.box));
    return c;
}

Json ReplayCase(ProblemWizard& w, WizardView& view, const CaseInput& c) {
    const RoadOutcome outcome = FollowCase(w, view, c);
    if (outcome.stop == RoadOutcome::Stop::None) return nullptr;
    if (outcome.stop == RoadOutcome::Stop::Refused && outcome.box) {
        return {{"box", EditName(*outcome.box)},
                {"message", outcome.message},
                {"detail", outcome.detail}};
    }
    Json error = {{"message", outcome.message}};
    // The input behind a floating-point fault, and the reason.
    if (!outcome.detail.empty()) error["detail"] = outcome.detail;
    return error;
}

}  // namespace taldor::cli
