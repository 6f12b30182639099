/*
 * Reads and writes a case as JSON. ParseJsonText turns text into a Json value and refuses nesting
 * past a fixed depth while parsing. ReadCase then checks the object key by key, fills a CaseInput
 * and returns a translated message for the first problem, or nothing on success. CaseJson and
 * CaseFileJson write a case back, leaving out units, header fields and study settings that are
 * unset, empty or default. CaseOfWindow builds a case from the wizard's state and the view's box
 * texts, and ReplayCase runs a case through FollowCase, returning null when nothing stopped it.
 */
#include "casefile/CaseFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "compute/problems/Classification.h"
#include "compute/text/Translate.h"

namespace taldor::casefile {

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
    // Answers 4 and 6 are the second items of the first two obstacle questions. Every other
    // answer, including one outside 3 to 7, gives item 0; for example 5 gives 0 and 6 gives 1.
    return answer == 4 || answer == 6 ? 1 : 0;
}
int JetItem(std::uint8_t answer) {
    // Only 9 gives item 1; 8 and any other value give 0.
    return answer == 9 ? 1 : 0;
}

}  // namespace

std::optional<std::string> ParseJsonText(const std::string& text, Json& out) {
    // A case is at most two objects deep (the line and its boxes). Deeper input is refused while
    // it is read, so that a line of a million brackets costs neither a million nested values in
    // memory nor deep recursion when they are destroyed.
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    // The parser calls this at each event with the current depth; returning true keeps every
    // value.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event,
                                                          Json&) {
        // Throwing as soon as the depth limit is reached stops the parse before any deeper value
        // is built.
        if (depth >= kMaxDepth && (event == Json::parse_event_t::object_start ||
                                   event == Json::parse_event_t::array_start)) {
            tooDeep = true;
            // A length_error is not a Json::exception, so it reaches the second handler, and
            // tooDeep tells it apart from a length_error raised elsewhere.
            throw std::length_error("nesting");
        }
        return true;
    };
    try {
        out = Json::parse(text, limitDepth);
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers beyond the double range (1e400).
        return Arg(translate("Case file", "not valid JSON: %1"), {e.what()});
    } catch (const std::length_error&) {
        // A length_error that this callback did not throw is passed on unchanged.
        if (!tooDeep) throw;
        return Arg(translate("Case file",
                             "not valid JSON here: objects and arrays nested more than %1 deep"),
                   {std::to_string(kMaxDepth)});
    }
    return std::nullopt;
}

namespace {

// The study window's settings: {"sweep": {"input", "from", "to", "steps"}, "tornado":
// {"percent"}, "montecarlo": {"samples", "seed", "inputs": {box: {"distribution", "cv", "low",
// "high"}}}}, every setting a text as typed; what is left out keeps its default.
constexpr const char* kDistributionKeys[] = {"fixed", "normal", "lognormal", "uniform"};

// Each key of `in` must be one of `keys` and hold a string, which is copied into the paired
// target. Keys that are left out keep their targets as they were, and an empty object succeeds
// with nothing changed. `where` names the object in messages.
std::optional<std::string> ReadTexts(
    const Json& in, const std::string& where,
    std::initializer_list<std::pair<const char*, std::string*>> keys) {
    if (!in.is_object()) return Arg(translate("Case file", "\"%1\" must be an object"), {where});
    for (auto it = in.begin(); it != in.end(); ++it) {
        const auto known = std::find_if(keys.begin(), keys.end(),
                                        [&it](const auto& k) { return it.key() == k.first; });
        if (known == keys.end())
            return Arg(translate("Case file", "unknown key \"%1\" in \"%2\""), {it.key(), where});
        if (!it.value().is_string())
            return Arg(translate("Case file", "\"%1\": \"%2\" must be a string"),
                       {where, it.key()});
        *known->second = it.value().get<std::string>();
    }
    return std::nullopt;
}

// The first problem stops reading and may leave `s` partly filled. ReadCase reads into a fresh
// value and stores it only on success.
std::optional<std::string> ReadStudySettings(const Json& in, StudySettings& s) {
    if (!in.is_object()) return translate("Case file", "\"study\" must be an object");
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "sweep") {
            std::string input;
            if (auto p = ReadTexts(v, "sweep",
                                   {{"input", &input},
                                    {"from", &s.sweepFrom},
                                    {"to", &s.sweepTo},
                                    {"steps", &s.sweepSteps}}))
                return p;
            // An empty input text keeps the default sweep input instead of being refused as an
            // unknown box.
            if (!input.empty()) {
                s.sweepInput = BoxFromEditName(input);
                if (!s.sweepInput)
                    return Arg(translate("Case file", "unknown box \"%1\" in \"sweep\""), {input});
            }
        } else if (key == "tornado") {
            if (auto p = ReadTexts(v, "tornado", {{"percent", &s.tornadoPercent}})) return p;
        } else if (key == "montecarlo") {
            // Defaults to an empty object, so "montecarlo" without "inputs" is accepted and adds
            // no distribution.
            Json inputs = Json::object();
            if (!v.is_object()) return translate("Case file", "\"montecarlo\" must be an object");
            for (auto m = v.begin(); m != v.end(); ++m) {
                if (m.key() == "inputs") {
                    inputs = m.value();
                } else if (m.key() == "samples" || m.key() == "seed") {
                    if (!m.value().is_string())
                        return Arg(
                            translate("Case file", "\"montecarlo\": \"%1\" must be a string"),
                            {m.key()});
                    (m.key() == "samples" ? s.samples : s.seed) = m.value().get<std::string>();
                } else {
                    return Arg(translate("Case file", "unknown key \"%1\" in \"montecarlo\""),
                               {m.key()});
                }
            }
            // Checked after the loop, so a non-object "inputs" is refused whatever the key order.
            if (!inputs.is_object()) return translate("Case file", "\"inputs\" must be an object");
            for (auto d = inputs.begin(); d != inputs.end(); ++d) {
                DistributionTexts t;
                const auto box = BoxFromEditName(d.key());
                if (!box)
                    return Arg(translate("Case file", "unknown box \"%1\" in \"inputs\""),
                               {d.key()});
                t.box = *box;
                std::string kind;
                if (auto p = ReadTexts(d.value(), d.key(),
                                       {{"distribution", &kind},
                                        {"cv", &t.cv},
                                        {"low", &t.low},
                                        {"high", &t.high}}))
                    return p;
                const auto k =
                    std::find(std::begin(kDistributionKeys), std::end(kDistributionKeys), kind);
                if (k == std::end(kDistributionKeys))
                    return Arg(translate("Case file",
                                         "\"%1\": the distribution must be fixed, normal, "
                                         "lognormal or uniform"),
                               {d.key()});
                // The position in kDistributionKeys becomes the enum value, so the array's order
                // must follow Distribution's order; "lognormal" at index 2 becomes
                // Distribution(2).
                t.kind = static_cast<Distribution>(k - std::begin(kDistributionKeys));
                // Fixed inputs are not kept, so writing back leaves them out. Other kinds keep all
                // four texts, even those their kind does not use.
                if (t.kind != Distribution::Fixed) s.distributions.push_back(t);
            }
        } else {
            return Arg(translate("Case file",
                                 "unknown key \"%1\" in \"study\" (expected sweep, tornado, "
                                 "montecarlo)"),
                       {key});
        }
    }
    return std::nullopt;
}

// Writes only what differs from a default-constructed StudySettings, or is non-empty for from and
// to. All defaults give an empty object.
Json StudySettingsJson(const StudySettings& s) {
    const StudySettings d;
    Json out = Json::object();
    Json sweep = Json::object();
    if (s.sweepInput) sweep["input"] = EditName(*s.sweepInput);
    if (!s.sweepFrom.empty()) sweep["from"] = s.sweepFrom;
    if (!s.sweepTo.empty()) sweep["to"] = s.sweepTo;
    // The step count is compared with its default rather than tested for emptiness, so a default
    // count is left out and reads back the same.
    if (s.sweepSteps != d.sweepSteps) sweep["steps"] = s.sweepSteps;
    if (!sweep.empty()) out["sweep"] = std::move(sweep);
    if (s.tornadoPercent != d.tornadoPercent) out["tornado"] = {{"percent", s.tornadoPercent}};
    Json mc = Json::object();
    if (s.samples != d.samples) mc["samples"] = s.samples;
    if (s.seed != d.seed) mc["seed"] = s.seed;
    if (!s.distributions.empty()) {
        Json inputs = Json::object();
        for (const DistributionTexts& t : s.distributions) {
            // The reverse of the lookup in ReadStudySettings: the enum value indexes the key
            // array.
            Json one = {{"distribution", kDistributionKeys[static_cast<int>(t.kind)]}};
            // Normal and lognormal write only cv, and uniform only low and high. Texts read for
            // the other fields are therefore dropped on writing.
            if (t.kind == Distribution::Normal || t.kind == Distribution::LogNormal) {
                one["cv"] = t.cv;
            } else if (t.kind == Distribution::Uniform) {
                one["low"] = t.low;
                one["high"] = t.high;
            }
            // If two distributions name the same box, the later one replaces the earlier under
            // that key.
            inputs[EditName(t.box)] = std::move(one);
        }
        mc["inputs"] = std::move(inputs);
    }
    if (!mc.empty()) out["montecarlo"] = std::move(mc);
    return out;
}

}  // namespace

namespace {

// The four fields of the report's header, by their keys.
constexpr std::pair<const char*, std::string ReportHeader::*> kHeaderKeys[] = {
    {"project", &ReportHeader::project},
    {"structure", &ReportHeader::structure},
    {"engineer", &ReportHeader::engineer},
    {"checker", &ReportHeader::checker},
};

// Header fields that are left out keep their current values in `header`.
std::optional<std::string> ReadReportHeader(const Json& in, ReportHeader& header) {
    if (!in.is_object()) return translate("Case file", "\"report\" must be an object");
    for (auto it = in.begin(); it != in.end(); ++it) {
        std::string ReportHeader::*field = nullptr;
        // There is no break, but the keys are distinct, so at most one of them matches.
        for (const auto& [key, member] : kHeaderKeys) {
            if (it.key() == key) field = member;
        }
        if (!field) {
            return Arg(translate("Case file",
                                 "unknown key \"%1\" in \"report\" (expected project, "
                                 "structure, engineer, checker)"),
                       {it.key()});
        }
        if (!it.value().is_string())
            return Arg(translate("Case file", "\"report\" \"%1\" must be a string"), {it.key()});
        // The pointer to member writes the one matched field of `header`.
        header.*field = it.value().get<std::string>();
    }
    return std::nullopt;
}

// The fields given, in their order; empty ones are left out.
Json ReportHeaderJson(const ReportHeader& header) {
    // An all-empty header gives an empty object; CaseJson skips the call then.
    Json out = Json::object();
    for (const auto& [key, member] : kHeaderKeys) {
        if (!(header.*member).empty()) out[key] = header.*member;
    }
    return out;
}

// The format a case says it was written in. Read before any other key: a newer format may hold
// keys and values this program does not know, and is refused for its format alone.
std::optional<std::string> ReadFormat(const Json& in, CaseInput& c) {
    // A case without "format" is accepted and leaves c.format as it was.
    if (!in.contains("format")) return std::nullopt;
    const Json& f = in["format"];
    // A negative integer is not unsigned and fails the int64 test; zero fails the uint64 test. For
    // example, -3 and 0 are both refused.
    if (!f.is_number_integer() || (!f.is_number_unsigned() && f.get<std::int64_t>() < 1) ||
        f.get<std::uint64_t>() == 0)
        return translate("Case file", "\"format\" must be a whole number of at least 1");
    // A format from far ahead, beyond every int, still reads as newer.
    const std::uint64_t format = f.get<std::uint64_t>();
    // Clamped so the stored value fits an int; 2^40 is stored as INT_MAX, which still compares as
    // newer.
    c.format =
        static_cast<int>(std::min<std::uint64_t>(format, static_cast<std::uint64_t>(INT_MAX)));
    // Compares the full unsigned value, so the clamping above cannot turn a newer format into an
    // accepted one. The message quotes the number as written, through dump().
    if (format <= static_cast<std::uint64_t>(kCaseFormat)) return std::nullopt;
    return Arg(translate("Case file",
                         "the case is of format %1, newer than this version of taldor reads "
                         "(format %2)"),
               {f.dump(), std::to_string(kCaseFormat)});
}

}  // namespace

// Order of checks: format, then the set of keys, units, the required phenomenon and obstacle, then
// the optional keys. A key that is left out keeps c's field as it was, and the first problem stops
// the read.
std::optional<std::string> ReadCase(const Json& in, CaseInput& c) {
    if (!in.is_object()) return translate("Case file", "a line must hold a JSON object");
    if (auto problem = ReadFormat(in, c)) return problem;
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        // All keys are checked before any value other than format is read, so an unknown key is
        // reported ahead of a bad value. The message lists only the five main keys, although
        // eleven are accepted.
        if (key != "phenomenon" && key != "obstacle" && key != "jet" && key != "roughness" &&
            key != "boxes" && key != "name" && key != "observations" && key != "report" &&
            key != "study" && key != "format" && key != "units") {
            return Arg(translate("Case file",
                                 "unknown key \"%1\" (expected phenomenon, obstacle, jet, "
                                 "roughness, boxes)"),
                       {key});
        }
    }
    if (in.contains("units")) {
        const Json& u = in["units"];
        // A non-string "units" is refused with the same message as an unknown key.
        const auto system =
            u.is_string() ? UnitSystemFromKey(u.get<std::string>()) : std::optional<UnitSystem>();
        if (!system)
            return Arg(translate("Case file", "\"units\" must be %1"), {AcceptedUnitSystemKeys()});
        c.units = *system;
        c.unitsStated = true;
    }
    if (!in.contains("phenomenon"))
        return translate("Case file", "missing \"phenomenon\" (0, 1 or 2)");
    const auto phenomenon = SmallInteger(in["phenomenon"], 0, 2);
    if (!phenomenon) return translate("Case file", "\"phenomenon\" must be the integer 0, 1 or 2");
    c.phenomenon = *phenomenon;
    if (!in.contains("obstacle")) return translate("Case file", "missing \"obstacle\" (0 or 1)");
    const auto obstacle = SmallInteger(in["obstacle"], 0, 1);
    if (!obstacle) return translate("Case file", "\"obstacle\" must be the integer 0 or 1");
    c.obstacle = *obstacle;
    if (in.contains("jet")) {
        const auto jet = SmallInteger(in["jet"], 0, 1);
        if (!jet) return translate("Case file", "\"jet\" must be the integer 0 or 1");
        c.jet = *jet;
    }
    if (in.contains("roughness")) {
        const Json& r = in["roughness"];
        // The string check comes first, so a non-string value never reaches the comparisons and is
        // refused by the same message.
        if (!r.is_string() || (r != "manning" && r != "height")) {
            return translate("Case file", "\"roughness\" must be \"manning\" or \"height\"");
        }
        c.byHeight = r == "height";
    }
    if (in.contains("boxes")) {
        const Json& boxes = in["boxes"];
        if (!boxes.is_object())
            return translate("Case file", "\"boxes\" must be an object from box name to text");
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const auto box = BoxFromEditName(it.key());
            if (!box) return Arg(translate("Case file", "unknown box \"%1\""), {it.key()});
            if (!it.value().is_string()) {
                return Arg(translate("Case file", "the text of box \"%1\" must be a string"),
                           {it.key()});
            }
            // Boxes are appended in the order the object iterates them; a box that is left out
            // adds no entry.
            c.boxes.emplace_back(*box, it.value().get<std::string>());
        }
    }
    for (const char* key : {"name", "observations"}) {
        if (!in.contains(key)) continue;
        if (!in[key].is_string())
            return Arg(translate("Case file", "\"%1\" must be a string"), {key});
        (std::string(key) == "name" ? c.name : c.observations) = in[key].get<std::string>();
    }
    if (in.contains("report")) {
        if (auto problem = ReadReportHeader(in["report"], c.header)) return problem;
    }
    if (in.contains("study")) {
        // A fresh value means settings missing from the file take StudySettings' defaults rather
        // than any earlier study in c.
        StudySettings study;
        if (auto problem = ReadStudySettings(in["study"], study)) return problem;
        c.study = study;
    }
    return std::nullopt;
}

std::optional<std::string> ReadCaseText(const std::string& text, CaseInput& c) {
    Json in;
    // A parse failure returns before ReadCase, so c is left untouched.
    if (auto problem = ParseJsonText(text, in)) return problem;
    return ReadCase(in, c);
}

// Phenomenon, obstacle, jet, roughness and boxes are always written, boxes as {} when there are
// none. Units are written only when the case stated them, so a case read without units writes
// none. The format is not written here.
Json CaseJson(const CaseInput& c) {
    Json out;
    out["phenomenon"] = c.phenomenon;
    out["obstacle"] = c.obstacle;
    out["jet"] = c.jet;
    out["roughness"] = c.byHeight ? "height" : "manning";
    if (c.unitsStated) out["units"] = UnitSystemKey(c.units);
    Json boxes = Json::object();
    for (const auto& [box, text] : c.boxes) boxes[EditName(box)] = text;
    out["boxes"] = std::move(boxes);
    if (c.name) out["name"] = *c.name;
    if (c.observations) out["observations"] = *c.observations;
    if (!c.header.empty()) out["report"] = ReportHeaderJson(c.header);
    if (c.study && !c.study->isDefault()) out["study"] = StudySettingsJson(*c.study);
    return out;
}

Json CaseFileJson(const CaseInput& c) {
    Json out;
    out["format"] = kCaseFormat;
    // update adds CaseJson's keys to the object that holds only "format"; CaseJson writes no
    // "format", so the number set above stays.
    out.update(CaseJson(c));
    return out;
}

CaseInput CaseOfWindow(const ProblemWizard& wizard, const WizardView& view) {
    const ProblemState& s = wizard.state();
    CaseInput c;
    // Values above 2 become 0, keeping the phenomenon within what ReadCase accepts; 3 is written
    // as 0.
    c.phenomenon = s.ClasFeno <= 2 ? s.ClasFeno : 0;
    c.obstacle = ObstacleItem(s.ClasObst);
    c.jet = JetItem(s.ClasChor);
    c.byHeight = wizard.roughnessByHeight();
    // Every catalogued box is written, empty texts included, in catalogue order.
    for (const BoxInfo& info : BoxCatalogue())
        c.boxes.emplace_back(info.box, view.boxText(info.box));
    return c;
}

Json OutcomeJson(const RoadOutcome& outcome) {
    // Null means the case ran to its end without a stop.
    if (outcome.stop == RoadOutcome::Stop::None) return nullptr;
    // A refusal tied to a box always carries all four fields, even empty ones. A refusal without a
    // box takes the shorter shape below.
    if (outcome.stop == RoadOutcome::Stop::Refused && outcome.box) {
        return {{"box", EditName(*outcome.box)},
                {"message", outcome.message},
                {"detail", outcome.detail},
                {"code", outcome.code}};
    }
    Json error = {{"message", outcome.message}};
    // The input behind a floating-point fault, and the reason.
    if (!outcome.detail.empty()) error["detail"] = outcome.detail;
    // Detail and code appear only when non-empty, so the smallest error is {"message": ...}.
    if (!outcome.code.empty()) error["code"] = outcome.code;
    return error;
}

Json ReplayCase(ProblemWizard& w, WizardView& view, const CaseInput& c) {
    // The wizard and view are changed by FollowCase; only its outcome is turned into JSON.
    return OutcomeJson(FollowCase(w, view, c));
}

}  // namespace taldor::casefile
