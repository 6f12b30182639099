#include "compute/studies/DepthEvaluation.h"

#include <algorithm>

#include "compute/numbers/NumberReading.h"
#include "compute/problems/Classification.h"
#include "compute/problems/Driver.h"
#include "compute/problems/Fundamentals.h"
#include "compute/problems/ModelProblem.h"
#include "compute/results/ResultsRows.h"
#include "compute/state/SlotOutputs.h"
#include "compute/window/ProblemWizard.h"

namespace taldor {

const char* const kModelProblemChanged =
    "The protection test gives another model problem for these values";
const char* const kGradingOrderRefused =
    "A coarser grain diameter below a finer one (d84 or d90 below d50, or d90 below d84)";
const char* const kWiderThanRiverRefused = "The structure as wide as the river or wider";

namespace {

// The slot labels of a model: bold as in the window, no captions (titles are not wanted).
class FixedLabels final : public SlotLabels {
public:
    explicit FixedLabels(const std::array<bool, kSlotCount>& bold) : m_bold(bold) {}
    std::string caption(int) const override { return {}; }
    bool isBold(int slot) const override { return m_bold[static_cast<std::size_t>(slot)]; }

private:
    const std::array<bool, kSlotCount>& m_bold;
};

class NoSeries final : public ChartSeries {
public:
    void setTitle(int, const std::string&) override {}
    void addPoint(int, double, double) override {}
};

class NoTabs final : public PageTabs {
public:
    void setTabVisible(Page, bool) override {}
    void setActivePage(Page) override {}
};

// The global and local data the calculation reads first.
constexpr Box kGlobalReads[] = {Box::AguaDens,     Box::AguaTemp,     Box::SediDiamMedi,
                                Box::SediDensMate, Box::ForzAcelGrav, Box::FlujCaud,
                                Box::CaucAnchCauc, Box::FlujTiraRest};

}  // namespace

std::optional<DepthModel> DepthModel::FromWindow(const ProblemWizard& window) {
    if (!window.results()) return std::nullopt;
    const ProblemState& s = window.state();
    const ProblemDescriptor* problem = FindProblem(s.ProbCodi);
    if (!problem || !problem->routine) return std::nullopt;

    DepthModel m;
    m.m_code = s.ProbCodi;
    m.m_problem = problem;
    m.m_byHeight = window.roughnessByHeight();
    m.m_structure = FindStructure(
        ComposeProblemCode(kLevelStructure, s.ClasPlatSufi, s.ClasFeno, s.ClasObst, s.ClasChor));
    m.m_protectionSufficient = s.ClasPlatSufi;
    for (int k = 0; k < kSlotCount; ++k) {
        const FormulaSlot& slot = window.panel().slot[static_cast<std::size_t>(k)];
        m.m_bold[static_cast<std::size_t>(k)] = slot.bold;
        const char* name = problem->formulae[static_cast<std::size_t>(k)].name;
        m.m_names[static_cast<std::size_t>(k)] = name ? name : "";
    }
    for (const ResultSpec& r : problem->results) {
        const auto k = static_cast<std::size_t>(r.slot);
        switch (r.item) {
            case ResultItem::Depth:
            case ResultItem::DepthZeroIsInactive:
                m.m_formula[k] = m.m_bold[k];
                break;
            case ResultItem::LiveBedDepth:
                m.m_formula[k] = m.m_bold[k];
                m.m_liveBedDepth[k] = true;
                break;
            case ResultItem::DepthUnstyled:
                m.m_formula[k] = true;
                break;
            default:
                break;
        }
    }

    // The boxes read, in the order of the window: the flow depth and the structure data at
    // "Continue" on Structure Data, then the Calculation's own reads.
    auto read = [&m](Box box) {
        if (std::find(m.m_reads.begin(), m.m_reads.end(), box) == m.m_reads.end())
            m.m_reads.push_back(box);
    };
    read(Box::FlujTiraRest);
    if (m.m_structure) {
        for (Box box : m.m_structure->reads) read(box);
    }
    for (Box box : kGlobalReads) read(box);
    for (const ComplementaryRead& r : problem->reads) {
        bool wanted = r.onlyWithSlots == 0;
        for (int k = 0; k < kSlotCount; ++k) {
            if ((r.onlyWithSlots & (1u << k)) != 0 && m.m_bold[static_cast<std::size_t>(k)])
                wanted = true;
        }
        if (wanted) read(r.box);
    }
    read(m.m_byHeight ? Box::AltuRugoCauc : Box::CaucCoefMannCauc);
    for (Box box : m.m_reads) {
        const BoxInfo& info = Info(box);
        m.m_stores.push_back({static_cast<std::size_t>(box), info.field,
                              info.conversion == Conversion::MillimetresToMetres});
    }

    for (const BoxInfo& info : BoxCatalogue()) {
        const std::string text = window.view().boxText(info.box);
        m.m_values[static_cast<std::size_t>(info.box)] = ReadNumber(text).value_or(0.0);
    }
    for (Box box : m.m_reads) {
        if (!window.view().boxText(box).empty()) m.m_inputs.push_back(box);
    }
    const auto input = [&m](Box box) {
        return std::find(m.m_inputs.begin(), m.m_inputs.end(), box) != m.m_inputs.end();
    };
    for (const InputPair& pair : InputPairs()) {
        if (input(pair.box) && input(pair.other)) m.m_pairs.push_back(pair);
    }
    return m;
}

DepthResult DepthModel::evaluate(const BoxValues& values) const {
    DepthResult result;
    ProblemState s;
    s.ProbCodi = m_code;
    try {
        // As StoreBoxValue stores them, without looking the boxes up again.
        for (const Store& st : m_stores) {
            const Real v = values[st.index];
            s.*st.field = st.millimetres ? MillimetresToMetres(v) : v;
        }
        if (m_structure && m_structure->protectionSufficient &&
            m_structure->protectionSufficient(s) != m_protectionSufficient) {
            result.stop = kModelProblemChanged;
            return result;
        }
        // Values the window refuses together at "Calculation", in the boxes' units.
        for (const InputPair& pair : m_pairs) {
            if (!PairOrderHolds(pair, values[static_cast<std::size_t>(pair.box)],
                                values[static_cast<std::size_t>(pair.other)])) {
                result.stop = pair.order == PairOrder::AtLeast ? kGradingOrderRefused
                                                               : kWiderThanRiverRefused;
                return result;
            }
        }
        FixedLabels labels(m_bold);
        NoSeries series;
        NoTabs tabs;
        RoutineContext ctx(s, labels, series, tabs, RoutineContext::Curves::DepthsOnly);
        // The roughness box is among the stores above.
        CalculateModelProblem(ctx, m_problem->routine, m_byHeight, nullptr);
    } catch (const FloatingPointFault& fault) {
        result.stop = fault.what();
    }
    for (int k = 0; k < kSlotCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        result.depth[i] = m_liveBedDepth[i] && IsLiveBed(s) ? s.OutpErosMaxiLech : SlotDepth(s, k);
    }
    return result;
}

}  // namespace taldor
