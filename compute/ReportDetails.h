#pragma once
// The "Calculation details" of the printed report: every intermediate quantity of the flow and
// sediment fundamentals and of the model problem, with its symbol, value and unit, and the
// published form of each formula that the calculation evaluated.
//
// Which quantities and formulae a model problem has is data, in one table per problem code.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compute/FormulaPanel.h"
#include "compute/ProblemState.h"

namespace taldor {

// Whether the formula of each slot was evaluated in the calculation (bold on the panel, or a
// formula that its routine evaluates whatever the slot's state).
using SlotsEvaluated = std::array<bool, kSlotCount>;

// One intermediate quantity of the problem state.
struct DetailQuantity {
    const char* symbol;  // ν, D*, θc, α, t1 ...
    const char* name;
    const char* unit;  // in brackets like the window's unit captions; "[-]" for a pure number
    double ProblemState::*field;
    // Whether this calculation computed the value (nullptr: always). A routine that writes a
    // field only under a condition leaves an earlier calculation's number in it otherwise, which
    // must not be printed as this calculation's.
    bool (*computed)(const ProblemState& s, const SlotsEvaluated& slots);
};

// The published form of the formula of one slot; its author is the slot's formula name.
struct DetailFormula {
    int slot;  // 0-based
    const char* form;
    // Evaluated whatever the slot's state (the single Dietz formula of the confined vortex and
    // of the protected spur dike).
    bool always;
};

struct ProblemDetails {
    std::vector<DetailQuantity> quantities;
    std::vector<DetailFormula> formulas;
};

// The fundamentals, the same for every model problem, in the order they are computed.
const std::vector<DetailQuantity>& FundamentalQuantities();
// The quantities and formulae of the model problem of a Results-level code, or nullptr.
const ProblemDetails* DetailsOf(std::int32_t code);

// One printed line of the details: symbol, name, value, unit.
struct DetailRow {
    std::string symbol;
    std::string name;
    std::string value;
    std::string unit;
};

struct DetailFormulaText {
    std::string author;
    std::string form;
};

struct CalculationDetails {
    std::vector<DetailRow> fundamentals;
    std::vector<DetailRow> problem;
    std::vector<DetailFormulaText> formulas;
};

extern const char* const kNotComputed;  // "not computed"

// The details of a calculation of `code`: values from the state, formulae of the slots that were
// evaluated. With the roughness height chosen, Manning's n is the one computed from it.
CalculationDetails BuildCalculationDetails(std::int32_t code, const ProblemState& s,
                                           const std::array<FormulaSlot, kSlotCount>& slots,
                                           bool roughnessByHeight);

// x with `digits` significant digits: fixed-point between 0.001 and 100000 ("0.05500",
// "2150", "1.650"), otherwise with an exponent ("1.000e-06", "6.000e+06"); "0" for zero. The
// decimal point is always ".", whatever the locale.
std::string FormatQuantity(double x, int digits);

}  // namespace taldor
