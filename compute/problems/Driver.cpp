#include "compute/problems/Driver.h"

#include "compute/numbers/NumberReading.h"
#include "compute/problems/Classification.h"
#include "compute/problems/FormulaPanel.h"
#include "compute/problems/Fundamentals.h"
#include "compute/problems/ModelProblem.h"
#include "compute/problems/ModelProblems.h"
#include "compute/problems/Validity.h"
#include "compute/state/SlotOutputs.h"

namespace taldor {

namespace {

// Adds the points of one curve to one series.
class SeriesSink final : public PointSink {
public:
    SeriesSink(ChartSeries& series, int slot) : m_series(series), m_slot(slot) {}
    void addPoint(double t, double z) override { m_series.addPoint(m_slot, t, z); }

private:
    ChartSeries& m_series;
    int m_slot;
};

// The global and local data, in the order the calculation reads them.
constexpr Box kGlobalReads[] = {Box::AguaDens,     Box::AguaTemp,     Box::SediDiamMedi,
                                Box::SediDensMate, Box::ForzAcelGrav, Box::FlujCaud,
                                Box::CaucAnchCauc, Box::FlujTiraRest};

// Reads a box into its problem-state field.
void ReadInto(ProblemState& s, const InputSource& input, Box box) {
    StoreBoxValue(s, box, ReadBox(input, box));
}

// Whether one of the slots of a mask (bit k for slot k) is bold.
bool AnyBold(const SlotLabels& labels, unsigned slots) {
    for (int k = 0; k < kSlotCount; ++k) {
        if ((slots & (1u << k)) != 0 && labels.isBold(k)) return true;
    }
    return false;
}

}  // namespace

const ModelProblem* FindModelProblem(std::int32_t code) {
    const ProblemDescriptor* problem = FindProblem(code);
    return problem ? problem->routine : nullptr;
}

Real ReadBox(const InputSource& input, Box box) {
    const std::optional<double> v = ReadNumber(input.boxText(box));
    if (!v) throw InvalidBoxText{box};
    return Real(*v);
}

void RoutineContext::evaluateSlots(std::initializer_list<DepthFormula> formulas) {
    int slot = 0;
    for (const DepthFormula formula : formulas) {
        if (active(slot)) {
            SlotDepth(state, slot) = formula(state);
            titleFromLabel(slot);
        } else {
            setTitle(slot, kInactive);
        }
        ++slot;
    }
}

void RoutineContext::drawStandardCurve(int slot, Real ze) {
    if (m_curves == Curves::DepthsOnly) {
        CheckStandardCurve(state.FlujTiraRest, ze, state.TiemCara);
        return;
    }
    SeriesSink sink(m_series, slot);
    FillStandardCurve(sink, state.FlujTiraRest, ze, state.TiemCara);
    m_series.setEquilibrium(slot, ze.value());
    showGraphic();
}

Real RoutineContext::drawLiveBedCurve(int slot, Real ze, Real qs, Real p) {
    if (m_curves == Curves::DepthsOnly)
        return LiveBedCurveEnd(state.FlujTiraRest, ze, state.TiemCara, qs, p);
    SeriesSink sink(m_series, slot);
    const Real last = FillLiveBedCurve(sink, state.FlujTiraRest, ze, state.TiemCara, qs, p);
    // The sediment the flow brings in stops the hole at the depth where the curve ends.
    m_series.setEquilibrium(slot, last.value());
    showGraphic();
    return last;
}

bool CalculateModelProblem(RoutineContext& ctx, const ModelProblem* problem, bool byHeight,
                           const InputSource* input) {
    ProblemState& s = ctx.state;
    ComputeFundamentalsBeforeRoughness(s);
    if (byHeight) {
        if (input) ReadInto(s, *input, Box::AltuRugoCauc);
        ManningFromRoughnessHeight(s);
    } else if (input) {
        ReadInto(s, *input, Box::CaucCoefMannCauc);
    }
    ComputeFundamentalsAfterRoughness(s);
    if (!problem) return false;
    if (problem->prepareFirst) problem->prepareFirst(s);
    if (problem->prepareSecond) problem->prepareSecond(s);
    ctx.showResults();
    problem->routine(ctx);
    return true;
}

CalcOutcome RunCalculation(ProblemState& s, const InputSource& input, const SlotLabels& labels,
                           ChartSeries& series, PageTabs& tabs, TitleLabel& title) {
    try {
        // 1. Global and local data.
        for (Box box : kGlobalReads) ReadInto(s, input, box);

        // 2. The complementary data of the model problem.
        const ProblemDescriptor* descriptor = FindProblem(s.ProbCodi);
        if (descriptor) {
            for (const ComplementaryRead& read : descriptor->reads) {
                if (read.onlyWithSlots == 0 || AnyBold(labels, read.onlyWithSlots))
                    ReadInto(s, input, read.box);
            }
        }

        // 3 to 6. Fundamentals, preparations and the routine, then the Results page with the
        // problem's name.
        RoutineContext ctx(s, labels, series, tabs);
        if (!CalculateModelProblem(ctx, descriptor ? descriptor->routine : nullptr,
                                   input.roughnessByHeight(), &input))
            return {CalcOutcome::Status::NoRoutine, {}, std::nullopt, {}};
        tabs.setActivePage(Page::Problema);
        title.setCaption(ModelProblemName(s.ProbCodi));
        return {};
    } catch (const FloatingPointFault& fault) {
        tabs.setTabVisible(Page::Problema, false);
        tabs.setTabVisible(Page::Grafico, false);
        std::array<bool, kSlotCount> active{};
        for (int k = 0; k < kSlotCount; ++k) active[static_cast<std::size_t>(k)] = labels.isBold(k);
        return {CalcOutcome::Status::Fault, fault.what(), std::nullopt,
                ExplainFault(fault.fault(), s.ProbCodi, s, active, input.roughnessByHeight()),
                FpFaultKey(fault.fault())};
    } catch (const InvalidBoxText& bad) {
        return {CalcOutcome::Status::InvalidInput, {}, bad.box, {}};
    }
}

}  // namespace taldor
