#pragma once
// What a calculation cannot be given, beyond one box's own range, and what it was given without
// the user typing it:
//   - two boxes whose values cannot stand together: a coarser grain diameter of the grading
//     below a finer one, a structure at least as wide as the river;
//   - the boxes a Calculation reads, and those of them that still hold their default text.
//
// The window checks a pair when the focus leaves one of its boxes while the other holds a number,
// and again with "Continue" on Structure Data and with "Calculation".

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compute/problems/FormulaPanel.h"
#include "compute/state/InputBoxes.h"

namespace taldor {

// The order two boxes' values must stand in, both in the same unit.
enum class PairOrder {
    AtLeast,  // the box's value is at least the other's (the grading d50 <= d84 <= d90)
    Below,    // the box's value is less than the other's (a structure across part of the river)
};
struct InputPair {
    Box box;    // the box refused, at "Continue" and "Calculation", when the order fails
    Box other;  // the box it is compared with
    PairOrder order;
    const char* code;  // the refusal's key: "grading_order", "wider_than_river"
};
const std::vector<InputPair>& InputPairs();
// Whether the values of a pair's two boxes (`value` of pair.box, `other` of pair.other) stand in
// the pair's order.
bool PairOrderHolds(const InputPair& pair, double value, double other);

// A refusal of two boxes together: the box refused (given the focus, its text selected), the box it
// was compared with, the message naming both with their values, the line saying what the refused
// box accepts, and the reason's key.
struct PairRefusal {
    Box box;
    Box other;
    std::string message;
    std::string detail;
    std::string code;
};

// The text of each box as the window holds it.
using BoxTexts = std::function<std::string(Box)>;

// The first pair, in the order of InputPairs, whose two boxes are both in `inUse` and both hold
// numbers, and whose order fails. With `left`, only the pairs of that box are checked, and the
// refusal is of `left` (the box the focus leaves) whichever side of the pair it is.
std::optional<PairRefusal> CheckPairs(const std::vector<Box>& inUse, const BoxTexts& text,
                                      std::optional<Box> left = std::nullopt);

// The boxes a Calculation of `code` reads, in catalogue order: the global and local data, the bed
// roughness as chosen, the boxes of the code's structure and the complementary data of its model
// problem (a box read only with some formulae, when one of them is `active`). For a code of the
// structure level, the boxes "Continue" reads with the global and local data.
std::vector<Box> CalculationInputs(std::int32_t code, bool roughnessByHeight,
                                   const std::array<bool, kSlotCount>& active);

// Those of `read` that hold their catalogue's default text, in catalogue order: inputs the user
// never entered. A box whose default is empty is never one (an empty box gives no number to a
// formula: the formula that needs it is not active).
std::vector<Box> DefaultInputs(const std::vector<Box>& read, const BoxTexts& text);

// Those of `boxes` that the depth of formula slot `slot` of `code` rests on: the global and local
// data and the bed roughness feed every depth; the structure and complementary boxes, the depths
// whose formula lists them (FormulaSpec::dependsOn).
std::vector<Box> DepthInputs(std::int32_t code, int slot, const std::vector<Box>& boxes);

// The shortest decimal text that reads back to the same double, its exponent written as a
// person types it: "2", "1.5", "1e308", "1e-160".
std::string NumberAsTyped(double v);

// "Diameter 84% (d84) 200 mm, Discharge 3000 m^3/s": the boxes with their texts and units, each
// named by its InputCaption for problem `code`.
std::string BoxValuesText(const std::vector<Box>& boxes, const BoxTexts& text,
                          std::int32_t code = 0);

}  // namespace taldor
