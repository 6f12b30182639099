#pragma once
// The "Calculation" command: reads the inputs of a calculation window into its problem state,
// computes the fundamentals and the preparations of the model problem, and runs the model
// problem's routine, which evaluates each active formula and draws its scour-time curve.
//
// The driver reaches the window only through the small interfaces below.

#include <initializer_list>
#include <optional>
#include <string>

#include "compute/problems/TimeEvolution.h"
#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemState.h"

namespace taldor {

// The texts of the input boxes and the roughness option.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual std::string boxText(Box box) const = 0;
    virtual bool roughnessByHeight() const = 0;  // "Roughness Height" chosen, not Manning's n
};

// The formula slot labels lbl1 .. lbl4 (slot 0 .. 3): caption and whether it is bold.
class SlotLabels {
public:
    virtual ~SlotLabels() = default;
    virtual std::string caption(int slot) const = 0;
    virtual bool isBold(int slot) const = 0;
};

// The chart's line series sr1 .. sr4 (slot 0 .. 3).
class ChartSeries {
public:
    virtual ~ChartSeries() = default;
    virtual void setTitle(int slot, const std::string& title) = 0;
    virtual void addPoint(int slot, double t, double z) = 0;
    // The depth [m] the curve just drawn in series k tends to.
    virtual void setEquilibrium(int /*slot*/, double /*depth*/) {}
};

// The page control's tabs.
class PageTabs {
public:
    virtual ~PageTabs() = default;
    virtual void setTabVisible(Page page, bool visible) = 0;
    virtual void setActivePage(Page page) = 0;
};

// The title label of the Results page (lblProbTipo, with its frame).
class TitleLabel {
public:
    virtual ~TitleLabel() = default;
    virtual void setCaption(const std::string& caption) = 0;
};

// A box whose text is not a number when the calculation reads it.
struct InvalidBoxText {
    Box box;
};

// Reads a box as a number (the empty text reads as 0); throws InvalidBoxText otherwise.
Real ReadBox(const InputSource& input, Box box);

// What a model problem's routine works with: the state, the slot labels, the series and the
// tabs, paired by slot (label k, series k and output OutpErosMaxi k belong together).
class RoutineContext {
public:
    // Whether the scour-time curves are drawn, or only their equilibrium depths are wanted: then
    // a standard curve is not drawn but still stops the calculation with the fault its drawing
    // would meet, and the live-bed curve's last depth, a result, is found from a few of its
    // points (LiveBedCurveEnd).
    enum class Curves { Draw, DepthsOnly };

    RoutineContext(ProblemState& s, const SlotLabels& labels, ChartSeries& series, PageTabs& tabs,
                   Curves curves = Curves::Draw)
        : state(s), m_labels(labels), m_series(series), m_tabs(tabs), m_curves(curves) {}

    ProblemState& state;

    // A slot is active when its label is bold.
    bool active(int slot) const { return m_labels.isBold(slot); }
    std::string caption(int slot) const { return m_labels.caption(slot); }
    // Series k takes a title; without curves there is no series to title.
    void setTitle(int slot, const char* title) {
        if (m_curves == Curves::Draw) m_series.setTitle(slot, title);
    }
    // Series k takes the caption of label k as its title.
    void titleFromLabel(int slot) {
        if (m_curves == Curves::Draw) m_series.setTitle(slot, caption(slot));
    }
    // The depth formulas of the first slots, in slot order: an inactive slot's series is titled
    // "inactive" and its depth keeps its earlier value; an active slot's depth is written and its
    // series takes the slot's caption.
    using DepthFormula = Real (*)(const ProblemState&);
    void evaluateSlots(std::initializer_list<DepthFormula> formulas);
    // The standard scour-time curve, from z1 = h (the flow depth) at t1 = TiemCara to ze, drawn in
    // series k; the Graphic tab becomes visible.
    void drawStandardCurve(int slot, Real ze);
    // The live-bed curve of the confined vortex; returns its last depth.
    Real drawLiveBedCurve(int slot, Real ze, Real qs, Real p);
    void showGraphic() { m_tabs.setTabVisible(Page::Grafico, true); }
    void showResults() { m_tabs.setTabVisible(Page::Problema, true); }

private:
    const SlotLabels& m_labels;
    ChartSeries& m_series;
    PageTabs& m_tabs;
    Curves m_curves;
};

struct ModelProblem;

// The sequence of every calculation once its inputs are in ctx.state: the fundamentals, with the
// bed roughness as chosen, then the model problem's preparations and its routine, the Results tab
// shown before the routine runs. `input` reads the chosen roughness box between the fundamentals
// that come before it and those that need it; null when the box is already in the state. Returns
// false, with the fundamentals computed, when there is no model problem. Throws what the
// calculation throws (FloatingPointFault, InvalidBoxText).
bool CalculateModelProblem(RoutineContext& ctx, const ModelProblem* problem, bool byHeight,
                           const InputSource* input);

// How a calculation ended.
struct CalcOutcome {
    enum class Status {
        Done,         // the routine ran and the Results page is shown
        NoRoutine,    // the code has no model problem: nothing was shown
        Fault,        // a floating-point fault stopped it; `message` says which
        InvalidInput  // a box was not a number; `box` names it
    };
    Status status = Status::Done;
    std::string message;
    std::optional<Box> box;
    // Fault: the input behind it and the reason, when a known cause fits (else empty).
    std::string detail;
    std::string code{};  // Fault: the fault's key (FpFaultKey)
};

// Runs the command for the problem code in s.ProbCodi. On a fault the fields and series points
// written before it stay, and the Results and Graphic tabs are hidden: they would show numbers
// that no calculation finished.
CalcOutcome RunCalculation(ProblemState& s, const InputSource& input, const SlotLabels& labels,
                           ChartSeries& series, PageTabs& tabs, TitleLabel& title);

}  // namespace taldor
