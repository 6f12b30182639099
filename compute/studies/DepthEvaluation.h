#pragma once
// Depth-only evaluation of a calculation: from the numbers of its input boxes to the equilibrium
// depth of each active formula, or the fault that stops it, without curves, titles or Results
// texts. Studies run it many thousands of times with varied inputs; it gives exactly the depths
// (and the faults) of the window's "Calculation" with the same inputs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compute/problems/FormulaPanel.h"
#include "compute/problems/InputChecks.h"
#include "compute/problems/ModelProblems.h"
#include "compute/state/InputBoxes.h"

namespace taldor {

class ProblemWizard;

// The number of every box, in the unit the box shows (millimetres where it does), by Box index.
using BoxValues = std::array<double, kBoxCount>;

// The result of one evaluation. `depth[k]` is the depth the Results page shows for formula k
// (the live-bed depth of the confined vortex on a live bed); it is meaningful for the formulae
// of the model (DepthModel::formula), and all of them are meaningful when `stop` is null.
struct DepthResult {
    std::array<double, kSlotCount> depth{};
    // Why the calculation stopped: a floating-point fault's message, kModelProblemChanged, or
    // the refusal of two values that cannot stand together.
    // Null when it ran to the end.
    const char* stop = nullptr;
};

// The stop of a sample whose bed-protection test gives another verdict than the calculation's
// own: the window would then calculate another model problem.
extern const char* const kModelProblemChanged;
// The stops of values that the window refuses together (compute/problems/InputChecks.h): a
// coarser grain diameter below a finer one, a structure at least as wide as the river.
extern const char* const kGradingOrderRefused;
extern const char* const kWiderThanRiverRefused;

// What stays fixed while a study varies the numbers of a calculation: its model problem, the
// roughness option, which formulae are active and which boxes the calculation reads.
class DepthModel {
public:
    // From a window whose "Calculation" has run to its Results page; nullopt otherwise.
    static std::optional<DepthModel> FromWindow(const ProblemWizard& window);

    std::int32_t code() const { return m_code; }
    const ProblemDescriptor& problem() const { return *m_problem; }
    // The numbers the window's boxes held (an empty box reads as 0).
    const BoxValues& values() const { return m_values; }
    // The boxes the calculation reads, in reading order, each once.
    const std::vector<Box>& reads() const { return m_reads; }
    // The boxes a study may vary: those it reads that hold a number.
    const std::vector<Box>& inputs() const { return m_inputs; }
    // Whether slot k is an active formula whose depth the Results page shows as a number.
    bool formula(int slot) const { return m_formula[static_cast<std::size_t>(slot)]; }
    // The name of the formula of slot k.
    const std::string& formulaName(int slot) const {
        return m_names[static_cast<std::size_t>(slot)];
    }

    // The depths of the calculation with the boxes holding `values` (only reads() are used).
    // Values that the window would refuse together stop it before any formula runs.
    DepthResult evaluate(const BoxValues& values) const;

private:
    DepthModel() = default;

    std::int32_t m_code = 0;
    const ProblemDescriptor* m_problem = nullptr;
    const StructureDescriptor* m_structure = nullptr;
    bool m_protectionSufficient = false;
    bool m_byHeight = false;
    std::array<bool, kSlotCount> m_bold{};
    std::array<bool, kSlotCount> m_formula{};
    std::array<bool, kSlotCount> m_liveBedDepth{};
    std::array<std::string, kSlotCount> m_names;
    BoxValues m_values{};
    std::vector<Box> m_reads;
    std::vector<Box> m_inputs;
    // The pairs of boxes the window checks together, of which both are inputs.
    std::vector<InputPair> m_pairs;
    // Where each box read goes in the problem state, looked up once.
    struct Store {
        std::size_t index;
        double ProblemState::*field;
        bool millimetres;
    };
    std::vector<Store> m_stores;
};

}  // namespace taldor
