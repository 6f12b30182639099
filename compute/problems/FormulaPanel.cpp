#include "compute/problems/FormulaPanel.h"

#include "compute/problems/ModelProblems.h"
#include "compute/text/Translate.h"

namespace taldor {

const char* const kInactive = TALDOR_TR_NOOP("Formula", "inactive");

std::array<const char*, kSlotCount> FormulaNames(std::int32_t code) {
    std::array<const char*, kSlotCount> names{};
    if (const ProblemDescriptor* problem = FindProblem(code)) {
        for (std::size_t k = 0; k < names.size(); ++k) names[k] = problem->formulae[k].name;
    }
    return names;
}

std::optional<AvailabilityCodes> AvailabilityRule(std::int32_t code, const Presence& present) {
    const ProblemDescriptor* problem = FindProblem(code);
    if (!problem || !problem->availabilityRule) return std::nullopt;
    AvailabilityCodes codes{};
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const FormulaSpec& formula = problem->formulae[k];
        if (!formula.name) {
            codes[k] = Availability::Keep;
            continue;
        }
        bool available = true;
        for (Box box : formula.availableWith) {
            if (!present(box)) {
                available = false;
                break;
            }
        }
        codes[k] = available ? Availability::Bold : Availability::Plain;
    }
    return codes;
}

std::optional<std::int32_t> RuleForChangedBox(Box box, std::int32_t code) {
    // The rule of the window's own code, when the box is one of its triggers.
    if (const ProblemDescriptor* problem = FindProblem(code)) {
        for (const RuleTrigger& trigger : problem->ruleTriggers) {
            if (trigger.box == box) return code;
        }
    }
    // Otherwise the rule of a problem that the box triggers at any code.
    for (const ProblemDescriptor& problem : ModelProblems()) {
        for (const RuleTrigger& trigger : problem.ruleTriggers) {
            if (trigger.box == box && trigger.anyCode) return problem.code;
        }
    }
    return std::nullopt;
}

std::vector<Box> HighlightedInputs(std::int32_t code, int slot) {
    const ProblemDescriptor* problem = FindProblem(code);
    if (!problem || slot < 0 || slot >= kSlotCount) return {};
    return problem->formulae[static_cast<std::size_t>(slot)].highlights;
}

const std::vector<Box>& HighlightableInputs() {
    static const std::vector<Box> boxes = {
        Box::CaucPoro,         Box::EstrCoefMannPlat,     Box::SediDiam90N3, Box::SediAnguRepo,
        Box::FlujDifeCargRest, Box::FlujAnguChorSupeLibr, Box::EstrFactCurv, Box::EstrFactFormKs,
        Box::EstrFactFormKb,   Box::EstrFactFormKl,       Box::EstrFactAngu, Box::EstrFactPoro,
        Box::SediDiam84N3,     Box::EstrFactGrup,         Box::EstrAnguAtaq,
    };
    return boxes;
}

int SlotButtonTop(int slot) {
    return 24 * (slot + 1);
}

int PanelHeight(int slots) {
    constexpr int kButtonHeight = 24;
    constexpr int kMarginBelow = 8;
    return SlotButtonTop(slots - 1) + kButtonHeight + kMarginBelow;
}

void ApplyAvailability(PanelState& panel, const AvailabilityCodes& codes) {
    for (int k = 0; k < kSlotCount; ++k) {
        FormulaSlot& slot = panel.slot[static_cast<std::size_t>(k)];
        switch (codes[static_cast<std::size_t>(k)]) {
            case Availability::Keep:
                break;
            case Availability::Bold:
                slot.labelVisible = true;
                slot.bold = true;
                break;
            case Availability::Plain:
                slot.labelVisible = true;
                slot.bold = false;
                break;
        }
    }
}

void FillPanel(PanelState& panel, std::int32_t code, const Presence& present) {
    const auto names = FormulaNames(code);
    int shown = 0;
    for (const char* name : names) {
        if (name) ++shown;
    }
    // Codes with two or three formulae do not exist; a code shows one, two or four slots.
    if (shown == 0) {
        panel.visible = false;
        return;
    }
    for (int k = 0; k < kSlotCount; ++k) {
        FormulaSlot& slot = panel.slot[static_cast<std::size_t>(k)];
        if (const char* name = names[static_cast<std::size_t>(k)]) {
            slot.shown = true;
            slot.bold = false;
            slot.caption = name;
        } else {
            // The label of a hidden slot keeps its style; only its caption is reset.
            slot.caption = kInactive;
            slot.shown = false;
        }
    }
    panel.visible = true;
    panel.height = PanelHeight(shown);
    if (const auto codes = AvailabilityRule(code, present)) ApplyAvailability(panel, *codes);
}

}  // namespace taldor
