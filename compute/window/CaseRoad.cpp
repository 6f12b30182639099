#include "compute/window/CaseRoad.h"

#include "compute/numbers/NumberReading.h"
#include "compute/problems/Classification.h"

namespace taldor {

namespace {

// The outcome of the last command that can fail.
RoadOutcome Outcome(const ProblemWizard::CommandError& e) {
    using Kind = ProblemWizard::CommandError::Kind;
    RoadOutcome out;
    switch (e.kind) {
        case Kind::None:
            return out;
        case Kind::Refused:
            out.stop = RoadOutcome::Stop::Refused;
            break;
        case Kind::InactiveBranch:
            out.stop = RoadOutcome::Stop::InactiveBranch;
            break;
        case Kind::Fault:
            out.stop = RoadOutcome::Stop::Fault;
            break;
    }
    out.message = e.message;
    out.box = e.box;
    out.detail = e.detail;
    out.code = e.code;
    return out;
}

}  // namespace

RoadOutcome FollowCase(ProblemWizard& w, WizardView& view, const Case& c, RoadEnd end) {
    for (const auto& [box, text] : c.boxes) {
        const ExitVerdict verdict = CheckBoxText(box, text, c.units);
        if (!verdict.accepted) {
            view.noteMessageCode(verdict.code);
            view.showRefusal(verdict.message, verdict.detail);
            return {RoadOutcome::Stop::Refused, verdict.message, box, verdict.detail, verdict.code};
        }
        view.setBoxText(box, BoxTextToSi(box, WithDecimalPoint(text), c.units));
    }
    if (c.byHeight) w.chooseRoughness(true);
    w.btnN0Click();
    w.btnContAfue01Click(c.phenomenon);
    w.btnN1Click();
    w.btnContAfue12Click(c.obstacle);
    if (RoadOutcome out = Outcome(w.lastError()); out.stop != RoadOutcome::Stop::None) return out;
    if (end == RoadEnd::StructureData) return {};

    w.btnN2Click();
    if (RoadOutcome out = Outcome(w.lastError()); out.stop != RoadOutcome::Stop::None) return out;
    if (w.questionVisible(Question::Rg000)) w.btnContAfue23Click(c.jet);
    if (end == RoadEnd::ComplementaryData) return {};

    if (w.activePage() != Page::Nivel3) return {};
    w.btnN3Click();
    return Outcome(w.lastError());
}

RoadOutcome FollowCase(RecordedWindow& window, const Case& c, RoadEnd end) {
    return FollowCase(window.wizard, window.view, c, end);
}

RoadOutcome Recalculate(RecordedWindow& window, const std::vector<BoxText>& boxes) {
    ProblemWizard& w = window.wizard;
    for (const auto& [box, text] : boxes) {
        // A box is typed into on its own page.
        if (!w.selectPage(Info(box).page)) return {RoadOutcome::Stop::PageHidden, {}, box, {}};
        if (!window.type(box, text)) return Outcome(w.lastError());
    }
    if (!w.selectPage(Page::Nivel3)) return {RoadOutcome::Stop::PageHidden, {}, std::nullopt, {}};
    w.btnN3Click();
    return Outcome(w.lastError());
}

std::int32_t ResultsCode(const ProblemState& state) {
    if (state.ClasObst == 0) return 0;
    return ComposeProblemCode(kLevelResults, state.ClasPlatSufi, state.ClasFeno, state.ClasObst,
                              state.ClasChor);
}

}  // namespace taldor
