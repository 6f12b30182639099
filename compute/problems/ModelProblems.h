#pragma once
// Everything the program knows about each model problem, in one table: its code and name, its
// four formula slots (names, the inputs that make each available and the ones its button
// highlights, its validity-range sheet, its published form), the rows of its Complementary Data
// page, the boxes its Calculation reads, the rows of its Results page, its intermediate
// quantities and its routine. The structure-level codes have
// a smaller table of their own: the rows of their Structure Data page.
//
// The formula panel, the page rows, the Results rows, the range buttons, the problem's title and
// the driver all look their facts up here; adding a model problem means adding one entry.

#include <array>
#include <cstdint>
#include <vector>

#include "compute/problems/FormulaPanel.h"
#include "compute/problems/PageRows.h"
#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemCodes.h"
#include "compute/state/ProblemState.h"

namespace taldor {

struct ModelProblem;   // the routine: compute/problems/ModelProblem.h
struct ValidityTable;  // how its range sheet's rows are checked: compute/problems/ReferenceTables.h

// The velocity condition under which a model problem evaluates the time scale t1 of its scour,
// and so can draw scour-time curves.
enum class TimeScaleCondition {
    AmplifiedVelocity,  // alpha U > Uc (jets and culverts)
    PierVelocity,       // sqrt(2) U > Uc (piers)
    PositiveExcess,     // t1 > 0, that is alpha - Uc/U > 0 (spur dikes, abutments, vortex)
};

// One formula slot of a model problem.
struct FormulaSpec {
    const char* name =
        nullptr;  // caption of the slot; nullptr for a slot the problem leaves unused
    // The slot is bold (its formula active) when every one of these boxes holds a text; with none
    // listed it is always bold.
    std::vector<Box> availableWith;
    // The captions that the slot's button highlights.
    std::vector<Box> highlights;
    const char* rangeSheet = nullptr;         // window class of the validity-range sheet, if any
    const ValidityTable* validity = nullptr;  // the ranges its results are checked against
    // The formula as its author published it, for the report's calculation details.
    const char* publishedForm = nullptr;
    // The routine evaluates the formula whatever the slot's state (a problem's single formula).
    bool evaluatedAlways = false;
    // The structure and complementary boxes its depth rests on, through the problem's
    // preparations too (the global and local data feed every depth).
    std::vector<Box> dependsOn{};
};

// An intermediate quantity of the problem state, as the report's calculation details print it.
struct IntermediateQuantity {
    const char* symbol;  // ν, D*, θc, α, t1 ...
    const char* name;
    const char* unit;  // in brackets like the window's unit captions; "[-]" for a pure number
    double ProblemState::*field;
    // Whether this calculation computed the value, from the state and the slots whose formulae
    // were evaluated (nullptr: always). A routine that writes a field only under a condition
    // leaves an earlier calculation's number in it otherwise, which must not be printed as this
    // calculation's.
    bool (*computed)(const ProblemState& s,
                     const std::array<bool, kSlotCount>& evaluated) = nullptr;
};

// A box whose change, on the Complementary Data page, re-applies the problem's availability rule.
struct RuleTrigger {
    Box box;
    // Whether the rule is re-applied whatever the code of the window (otherwise only while the
    // window is at this problem's code).
    bool anyCode = false;
};

// A box the Calculation reads into the problem state before the fundamentals.
struct ComplementaryRead {
    Box box;
    // Read only when one of these slots (bit k for slot k) is bold; 0: always read.
    unsigned onlyWithSlots = 0;
};

// The rows of the Results page, in order, after the four common rows.
enum class ResultItem {
    Turbulence,           // turbulence intensity
    Depth,                // the slot's depth; "inactive" when the slot is not bold
    DepthUnstyled,        // the slot's depth whatever its style (a formula always evaluated)
    DepthZeroIsInactive,  // as Depth, but a depth of 0 (formula not applicable) reads "inactive"
    PierFailureLength,    // the slot's failure length, shown when the slot and slot 4 are bold
    SolidDischarge,       // effective total solid discharge on a live bed, else "null"
    LiveBedDepth,         // the slot's depth, reduced by the sediment the flow brings on a live bed
    VortexFailureLength,  // the failure length of the confined vortex's hole
    UpstreamSlope,        // the upstream slope of the confined vortex's hole
};
struct ResultSpec {
    ResultItem item;
    int slot = 0;
};

struct ProblemDescriptor {
    std::int32_t code = 0;
    const char* name = nullptr;          // title of the Results page
    const char* abbreviation = nullptr;  // "PCV", "PSt", ...: the short name lists show
    std::array<FormulaSpec, kSlotCount> formulae;
    // A problem whose single formula has no active state has no availability rule: its slot stays
    // as the panel leaves it.
    bool availabilityRule = true;
    std::vector<RuleTrigger> ruleTriggers;
    PageRows complementaryRows;
    std::vector<ComplementaryRead> reads;  // in reading order
    std::vector<ResultSpec> results;
    const char* picture = nullptr;        // picture window of the "Image" button
    const char* secondPicture = nullptr;  // of a second "Image" button, if the page has one
    bool slopesButton = false;            // limiting-slopes button on the Results page
    // The quantities the preparations and the routine compute, in the order they do.
    std::vector<IntermediateQuantity> intermediates;
    const ModelProblem* routine = nullptr;
    TimeScaleCondition timeScale = TimeScaleCondition::AmplifiedVelocity;
    bool contraction = false;  // a spur dike or abutment: contraction ratio m = Lt / B

    // The shell's lists of model problems are built from this table (DescriptionLines,
    // FilterBoxes), each in its window's own order.
    // The description window: the problem's line and its place, or the problem whose line it
    // shares; the object names of the buttons of its pictures on that line.
    const char* descriptionLine = nullptr;
    int descriptionOrder = 0;
    std::int32_t describedWith = 0;
    const char* pictureButton = nullptr;
    const char* secondPictureButton = nullptr;
    // The Open dialog: the object name of the problem's filter box and its place, or the problem
    // it is filtered with (under that problem's abbreviation).
    const char* filterBox = nullptr;
    int filterOrder = 0;
    std::int32_t filteredWith = 0;
};

// The model problems, one entry each.
const std::vector<ProblemDescriptor>& ModelProblems();
// The entry of a code, or nullptr when the code is not a model problem's.
const ProblemDescriptor* FindProblem(std::int32_t code);

// A line of the description window: its text and the picture buttons on it (object name and the
// picture window each opens), from the problems that share it.
struct PictureButtonSpec {
    const char* button;
    const char* windowClass;
};
struct DescriptionLine {
    const char* text;
    std::vector<PictureButtonSpec> buttons;
    std::vector<std::int32_t> codes;
};
std::vector<DescriptionLine> DescriptionLines();

// A filter box of the Open dialog: its object name, its caption (an abbreviation) and the
// problems whose calculations it shows.
struct FilterBox {
    const char* name;
    const char* caption;
    std::vector<std::int32_t> codes;
};
std::vector<FilterBox> FilterBoxes();
// The caption of the filter box that shows a problem's calculations, or nullptr.
const char* FilterCaption(std::int32_t code);

// Where "Continue" on the Structure Data page leads.
enum class AfterStructure {
    ComplementaryPage,  // the Complementary Data page
    JetQuestion,        // the question of how the jet falls
    CalculateAtOnce,    // the Calculation, without the Complementary Data page
};

// A structure-level code (the obstacle): the rows of its Structure Data page, the boxes that
// "Continue" reads and the test of its bed protection.
struct StructureDescriptor {
    std::int32_t code = 0;
    PageRows rows;
    std::vector<Box> reads;  // in reading order; the first one that is not a number is refused
    // Whether the bed protection is long enough to be effective; nullptr for an obstacle without
    // a protection, which always leads to the Complementary Data page.
    bool (*protectionSufficient)(const ProblemState& s) = nullptr;
    AfterStructure whenSufficient = AfterStructure::ComplementaryPage;
    AfterStructure whenInsufficient = AfterStructure::ComplementaryPage;
    // The protection test in symbols, for a fault's explanation: "L > 6 D".
    const char* protectionRule = nullptr;
};
const std::vector<StructureDescriptor>& Structures();
const StructureDescriptor* FindStructure(std::int32_t code);

}  // namespace taldor
