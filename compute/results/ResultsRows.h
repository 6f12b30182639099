#pragma once
// The rows of the Results page for each problem code, as texts ready to show.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compute/problems/FormulaPanel.h"
#include "compute/problems/Validity.h"
#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemState.h"

namespace taldor {

struct ResultRow {
    std::string stem;  // X of lblX / edtX / lblXUnid
    int row;           // table row; row 1 holds the column headings
    std::string caption;
    std::string value;
    std::string unit;
    double number = 0;  // the value as a number, for the depth rows (0 for the others)
    // The value shown, at full precision, for a row that shows a number.
    std::optional<double> exact{};
    // A warning mark beside the value, and the mark's text, one line per reason: the depth is
    // outside its formula's data, implausible, or rests on inputs never entered.
    bool warned = false;
    std::string warningText{};
    bool implausible = false;  // a depth no scour hole can have (negative, or beyond 10 h)
    // The formula slot whose equilibrium depth the row shows; -1 for every other row.
    int depthSlot = -1;
    // What the value measures, held in SI, and the decimals it is shown with (-1 for a row that
    // shows no number).
    Quantity quantity = Quantity::Dimensionless;
    int decimals = -1;
};

// A row's value and unit caption as shown in a unit system: the number converted from SI at
// the row's decimals, the unit from the unit table. A row whose unit is the same in both
// systems, and every row in SI, shows its own texts; a text that is no number ("inactive")
// stays as it is.
struct ShownCell {
    std::string value;
    std::string unit;
};
ShownCell ShowRow(const ResultRow& row, UnitSystem system);

// An input the Calculation read, with its text and whether that is still the default text.
struct InputLine {
    Box box;
    std::string text;
    bool isDefault = false;
};

struct ResultsPage {
    std::int32_t code = 0;
    std::vector<ResultRow> rows;     // from row 2 on
    bool secondImage = false;        // a second "Image" button (spur dike/abutment)
    bool slopesButton = false;       // limiting-slopes button on row 10 (confined vortex)
    const char* picture1 = nullptr;  // picture window of the first "Image" button
    const char* picture2 = nullptr;  // of the second
    // The boxes the Calculation read, in catalogue order (filled by the window).
    std::vector<InputLine> inputs;
    // Validity of the ranges, plausibility notes, the summary of the active depths and why no
    // curve was drawn; filled when the page is shown after a Calculation (AssessResults).
    ResultsAssessment assessment;
};

extern const char* const kLiveBed;     // "Live bed"
extern const char* const kClearWater;  // "Clear water"

// Live bed when the mobility factor is strictly above its critical value.
bool IsLiveBed(const ProblemState& s);

// The page for a Results-level code, from the state and the formula slots (caption and bold).
ResultsPage BuildResultsPage(std::int32_t code, const ProblemState& s,
                             const std::array<FormulaSlot, kSlotCount>& formulaSlots);

// Sets the assessment of a page (AssessResults: its inputs must be in place) and marks each depth
// row shown as a number from it: ResultRow::warned, warningText (one line per reason: outside the
// formula's data, implausible, resting on inputs never entered) and implausible.
void AssessPage(ResultsPage& page, const ProblemState& s,
                const std::array<FormulaSlot, kSlotCount>& slots, bool curveDrawn);

// "Inputs never entered, their default text kept: Discharge 3000 m^3/s, ..."; empty for none.
std::string DefaultsText(const ResultsPage& page);

}  // namespace taldor
