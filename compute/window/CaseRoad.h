#pragma once
// A case, and the road that drives it through a calculation window as a user would.
//
// A case is what a user types and answers in a new calculation window: the answers of the
// decision tree, the roughness option and the texts of the boxes. FollowCase drives it through a
// window's behaviour (ProblemWizard, under the Qt window or a RecordedWindow without widgets) in
// the order a user goes:
//
//   1. every box named in the case gets its text, each text first judged by the box's exit
//      check (a refusal shows its message, with the values the box accepts, and ends the
//      road). The texts are all in place before the first answer, as in a window whose boxes
//      were filled before anything was pressed: the commands below read them;
//   2. "Roughness Height" is chosen when the case asks for it;
//   3. "Dominant phenomenon", its answer, "Type of obstacle", its answer (an inactive branch
//      ends the road);
//   4. "Continue" on Structure Data, with its protection test (a refused box or a floating-point
//      fault ends the road), then the jet answer when the jet question opens;
//   5. "Calculation" on Complementary Data. The protected spur dike has no Complementary Data:
//      its Calculation runs at step 4.
//
// The command-line calculator answers each input line with this road; tests and benchmark
// programs follow it, whole or up to a page; a saved calculation or a study replays it.
// Recalculate is the road of a user who, from a calculated window, retypes boxes and presses
// "Calculation" again.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemState.h"
#include "compute/window/RecordingView.h"

namespace taldor {

// A box and the text typed into it.
using BoxText = std::pair<Box, std::string>;

struct Case {
    int phenomenon = 0;     // item chosen in "Dominant phenomenon": 0, 1, 2
    int obstacle = 0;       // item chosen in the obstacle question: 0, 1
    int jet = 0;            // item chosen in "Jet": 0, 1; read only when that question is asked
    bool byHeight = false;  // "Roughness Height" chosen instead of Manning's coefficient
    std::vector<BoxText> boxes;  // in the order typed; a box not named keeps its default text
    // The units the box texts are typed in; the road converts them to SI at each box.
    UnitSystem units = UnitSystem::SI;
};

// How far FollowCase goes.
enum class RoadEnd {
    // The answers given, on Structure Data before its "Continue".
    StructureData,
    // "Continue" pressed and the jet answered: on Complementary Data before "Calculation" (the
    // protected spur dike is calculated by then).
    ComplementaryData,
    // The whole road, "Calculation" included.
    Calculation,
};

// Why a road stopped early; `stop` is None when it went as far as asked.
struct RoadOutcome {
    enum class Stop {
        None,
        Refused,         // a box's text refused, by its exit check or by the command reading it
        InactiveBranch,  // the obstacle answer leads to no model problem ("Inactive branch")
        Fault,           // a floating-point fault in the protection test or the Calculation
        PageHidden,      // Recalculate: the page of a box, or Complementary Data, is hidden
    };
    Stop stop = Stop::None;
    std::string message;     // the message the window showed, "" for None and PageHidden
    std::optional<Box> box;  // the refused box; for PageHidden, the box whose page it is
    std::string detail;      // the message's second line: what a refused box accepts, or the
                             // input behind a fault ("" when there is none)
    std::string code{};      // the reason's stable key (ProblemWizard::CommandError::code)
};

// Drives `c` through a window just opened (default texts, nothing answered), up to `end`: its
// behaviour `wizard` and its view `view` (the Qt window, or a RecordingView).
RoadOutcome FollowCase(ProblemWizard& wizard, WizardView& view, const Case& c,
                       RoadEnd end = RoadEnd::Calculation);
// The same through a window without widgets; every message it shows is in
// window.view.messages().
RoadOutcome FollowCase(RecordedWindow& window, const Case& c, RoadEnd end = RoadEnd::Calculation);

// From a window that has been calculated: types each text on its box's page (the page selected,
// the box entered, its text replaced, the box left; a refusal ends the road), returns to
// Complementary Data and presses "Calculation". A changed key value hides the pages after its
// own, and the road ends there (PageHidden), as it does for a user.
RoadOutcome Recalculate(RecordedWindow& window, const std::vector<BoxText>& boxes);

// The Results-level problem code of a state: 0 before the obstacle has been answered.
std::int32_t ResultsCode(const ProblemState& state);

}  // namespace taldor
