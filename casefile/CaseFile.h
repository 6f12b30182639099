#pragma once
// A case: what a user types and answers in a new calculation window. The one reader and writer
// of its JSON form, shared by taldor-calc (one case per input line), the program's case files
// (NAME.taldor.json: the same object plus "format", "name", "observations", "report" and
// "study") and its
// library, and the one road that replays a case through a window's logic.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compute/results/ReportHeader.h"
#include "compute/state/InputBoxes.h"
#include "compute/studies/StudyTables.h"
#include "compute/window/CaseRoad.h"
#include "compute/window/ProblemWizard.h"

namespace taldor::casefile {

using Json = nlohmann::ordered_json;

// The version of the case format, which case files and library rows carry as "format". This
// program writes format 1 and reads formats up to it; a case without the key is of format 1, as
// every case written before the key existed. A change that an older program would misread (a key
// it does not know, a value read otherwise) takes the next format.
inline constexpr int kCaseFormat = 1;

// A case of the core's road (compute/window/CaseRoad.h), with what case files and the library carry
// besides; the calculation ignores those.
struct CaseInput : Case {
    std::optional<std::string> name;
    std::optional<std::string> observations;
    // The report's project, structure, engineer and checker ("report": an object of those four
    // optional strings, written when any is given; a case without it has none).
    ReportHeader header;
    // The settings of the study window, kept with the calculation ("study").
    std::optional<StudySettings> study;
    // The format the case says it was written in, 1 when it does not say. ReadCase refuses a
    // case of a newer format than kCaseFormat and leaves that format here, so that a caller can
    // tell a newer case from a damaged one.
    int format = 1;
    // Whether the case names its units ("units": "SI" or "US"); a case without the key is SI
    // and is written back without it.
    bool unitsStated = false;
};

// Reads a text holding one JSON value, refusing nesting deeper than a case can be while it is
// read. Returns an error text, or nothing with `out` set.
std::optional<std::string> ParseJsonText(const std::string& text, Json& out);

// Reads the input object; returns an error text when its shape is wrong (an unknown key, a value
// of the wrong kind, an unknown box) or its format is newer than this program reads.
std::optional<std::string> ReadCase(const Json& in, CaseInput& c);
// Both at once.
std::optional<std::string> ReadCaseText(const std::string& text, CaseInput& c);

// The input object of a case: phenomenon, obstacle, jet, roughness and the boxes in the order
// given, then "name", "observations", "report" and "study" when the case has them.
Json CaseJson(const CaseInput& c);
// The case as a case file or a library row keeps it: "format" (kCaseFormat) first, then the
// input object's keys.
Json CaseFileJson(const CaseInput& c);

// What a calculation window holds as a case: its answers, its roughness option and the text of
// every box, empty ones included, in catalogue order.
CaseInput CaseOfWindow(const ProblemWizard& wizard, const WizardView& view);

// Where the core's road of a case stopped, as taldor-calc answers it: null when the road went
// through, else {"box", "message", "detail"} for a box refused by its exit check, or
// {"message"} for any other stop, with "detail" when the message has a second line.
Json OutcomeJson(const RoadOutcome& outcome);
// The road of a case through a new window (FollowCase), its outcome as JSON.
Json ReplayCase(ProblemWizard& wizard, WizardView& view, const CaseInput& c);

}  // namespace taldor::casefile
