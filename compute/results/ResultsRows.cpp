#include "compute/results/ResultsRows.h"

#include <algorithm>

#include "compute/numbers/FixedFormat.h"
#include "compute/problems/InputChecks.h"
#include "compute/problems/ModelProblems.h"
#include "compute/state/SlotOutputs.h"
#include "compute/text/Translate.h"

namespace taldor {

const char* const kLiveBed = TALDOR_TR_NOOP("Results", "Live bed");
const char* const kClearWater = TALDOR_TR_NOOP("Results", "Clear water");

bool IsLiveBed(const ProblemState& s) {
    return s.OutpParaMovi > s.OutpParaMoviCrit;
}

namespace {

class PageBuilder {
public:
    PageBuilder(const ProblemState& s, const std::array<FormulaSlot, kSlotCount>& formulaSlots,
                ResultsPage& page)
        : m_s(s), m_slots(formulaSlots), m_page(page) {}

    void add(const std::string& stem, const std::string& caption, const std::string& value,
             const std::string& unit, double number = 0, std::optional<double> exact = {}) {
        ResultRow row{stem, m_nextRow++, caption, value, unit, number};
        row.exact = exact;
        m_page.rows.push_back(std::move(row));
    }
    // A number shown with `decimals`, kept at full precision beside.
    void addNumber(const std::string& stem, const std::string& caption, double v, int decimals,
                   const std::string& unit, Quantity quantity = Quantity::Dimensionless) {
        add(stem, caption, FormatFixed(v, decimals), unit, 0, v);
        measure(quantity, decimals);
    }
    // What the last row added measures, and its decimals.
    void measure(Quantity quantity, int decimals) {
        m_page.rows.back().quantity = quantity;
        m_page.rows.back().decimals = decimals;
    }
    bool active(int slot) const { return m_slots[static_cast<std::size_t>(slot)].bold; }
    // A formula's name, as the user reads it ("inactive" and the failure-length switch are
    // texts; the names of the formulae are their authors' and stay as they are).
    std::string slotCaption(int slot) const {
        return translate("Formula", m_slots[static_cast<std::size_t>(slot)].caption.c_str());
    }
    // A value of formula slot k: 2 decimals when the slot is active, "inactive" otherwise.
    std::string slotValue(int slot, double v) const {
        return active(slot) ? FormatFixed(v, 2) : translate("Formula", kInactive);
    }
    void common() {
        addNumber("OutpParaMoviCrit", translate("Results", "Critical mobility factor (Shields)"),
                  m_s.OutpParaMoviCrit, 4, "");
        addNumber("OutpParaMovi", translate("Results", "Mobility factor (Shields)"),
                  m_s.OutpParaMovi, 4, "");
        add("CondTran", translate("Results", "Transport condition"),
            translate("Results", IsLiveBed(m_s) ? kLiveBed : kClearWater), "");
        addNumber("OutpVeloCritEros", translate("Results", "Critical erosion velocity"),
                  m_s.OutpVeloCritEros, 2, "[m/s]", Quantity::Velocity);
    }
    void turbulence() {
        addNumber("OutpInteRelaTurb", translate("Results", "Turbulence intensity"),
                  m_s.OutpInteRelaTurb, 3, "");
    }
    // The exact value of a value of slot k: when the slot shows a number.
    std::optional<double> slotExact(int slot, double v) const {
        return active(slot) ? std::optional<double>(v) : std::nullopt;
    }
    std::string depthCaption(int slot) const {
        return Arg(translate("Results", "Equilibrium max. scour depth (%1)"), {slotCaption(slot)});
    }
    void depth(int slot, double v) { depthText(slot, active(slot), v); }
    // The depth of slot k: its value with 2 decimals when shown, "inactive" otherwise.
    void depthText(int slot, bool shown, double v) {
        add(SlotDepthKey(slot), depthCaption(slot),
            shown ? FormatFixed(v, 2) : translate("Formula", kInactive), "[m]", v,
            shown ? std::optional<double>(v) : std::nullopt);
        m_page.rows.back().depthSlot = slot;
        measure(Quantity::Depth, 2);
    }

private:
    const ProblemState& m_s;
    const std::array<FormulaSlot, kSlotCount>& m_slots;
    ResultsPage& m_page;
    int m_nextRow = 2;
};

}  // namespace

ResultsPage BuildResultsPage(std::int32_t code, const ProblemState& s,
                             const std::array<FormulaSlot, kSlotCount>& formulaSlots) {
    ResultsPage page;
    page.code = code;
    const ProblemDescriptor* problem = FindProblem(code);
    if (!problem) return page;
    page.picture1 = problem->picture;
    page.picture2 = problem->secondPicture;
    page.secondImage = problem->secondPicture != nullptr;
    page.slopesButton = problem->slopesButton;
    PageBuilder b(s, formulaSlots, page);
    b.common();
    for (const ResultSpec& row : problem->results) {
        const int k = row.slot;
        switch (row.item) {
            case ResultItem::Turbulence:
                b.turbulence();
                break;
            case ResultItem::Depth:
                b.depth(k, SlotDepth(s, k));
                break;
            case ResultItem::DepthUnstyled:
                b.depthText(k, true, SlotDepth(s, k));
                break;
            case ResultItem::DepthZeroIsInactive: {
                const double v = SlotDepth(s, k);
                b.depthText(k, v != 0.0 && b.active(k), v);
                break;
            }
            case ResultItem::PierFailureLength: {
                // The fourth slot switches the failure lengths on.
                const bool shown = b.active(k) && b.active(3);
                const double length = SlotFailureLength(s, k);
                b.add(SlotFailureLengthKey(k),
                      Arg(translate("Results", "Critical failure length (%1)"), {b.slotCaption(k)}),
                      shown ? FormatFixed(length, 2) : translate("Formula", kInactive), "[m]", 0,
                      shown ? std::optional<double>(length) : std::nullopt);
                b.measure(Quantity::Length, 2);
                break;
            }
            case ResultItem::SolidDischarge:
                b.add("OutpCaudSoliTota", translate("Results", "Effective total solid discharge"),
                      IsLiveBed(s) ? FormatFixed(s.OutpCaudSoliTota, 6)
                                   : translate("Results", "null"),
                      "[m^2/s]", 0,
                      IsLiveBed(s) ? std::optional<double>(s.OutpCaudSoliTota) : std::nullopt);
                b.measure(Quantity::SpecificDischarge, 6);
                break;
            case ResultItem::LiveBedDepth:
                b.depth(k, IsLiveBed(s) ? s.OutpErosMaxiLech : SlotDepth(s, k));
                break;
            case ResultItem::VortexFailureLength:
                b.add(SlotFailureLengthKey(k), translate("Results", "Critical failure length"),
                      b.slotValue(k, SlotFailureLength(s, k)), "[m]", 0,
                      b.slotExact(k, SlotFailureLength(s, k)));
                b.measure(Quantity::Length, 2);
                break;
            case ResultItem::UpstreamSlope:
                b.add("OutpPendTalu", translate("Results", "Upstream scour slope"),
                      b.slotValue(k, s.OutpPendTalu), "[°]", 0, b.slotExact(k, s.OutpPendTalu));
                b.measure(Quantity::Angle, 2);
                break;
        }
    }
    return page;
}

ShownCell ShowRow(const ResultRow& row, UnitSystem system) {
    const UnitSpec& si = UnitOf(row.quantity, UnitSystem::SI);
    const UnitSpec& shown = UnitOf(row.quantity, system);
    if (si.siPerUnit == shown.siPerUnit && si.offset == shown.offset) return {row.value, row.unit};
    ShownCell cell{row.value, UnitCaption(row.quantity, system)};
    if (row.exact && row.decimals >= 0)
        cell.value = FormatFixed(ToShown(row.quantity, system, *row.exact), row.decimals);
    return cell;
}

namespace {

// The texts of a page's inputs, by box.
BoxTexts PageTexts(const ResultsPage& page) {
    return [&page](Box box) -> std::string {
        for (const InputLine& in : page.inputs) {
            if (in.box == box) return in.text;
        }
        return {};
    };
}

}  // namespace

std::string DefaultsText(const ResultsPage& page) {
    const ResultsAssessment& a = page.assessment;
    if (a.defaults.empty()) return {};
    return Arg(translate("Plausibility", "Inputs never entered, their default text kept: %1."),
               {BoxValuesText(a.defaults, PageTexts(page), page.code)});
}

void AssessPage(ResultsPage& page, const ProblemState& s,
                const std::array<FormulaSlot, kSlotCount>& slots, bool curveDrawn) {
    page.assessment = AssessResults(page, s, slots, curveDrawn);
    const ResultsAssessment& a = page.assessment;
    const std::vector<ActiveDepth> depths = ActiveDepths(page, slots);
    for (ResultRow& r : page.rows) {
        const int slot = r.depthSlot;
        if (slot < 0 || slot >= kSlotCount) continue;
        const auto k = static_cast<std::size_t>(slot);
        // Only a depth shown as a number carries a mark.
        const bool shown = std::any_of(depths.begin(), depths.end(),
                                       [slot](const ActiveDepth& d) { return d.slot == slot; });
        if (!shown || !a.slotWarned[k]) continue;
        std::vector<std::string> lines;
        for (const ValidityNote& n : a.validity) {
            if (n.slot == slot && n.verdict != RangeVerdict::Calibration)
                lines.push_back(ValidityLine(n));
        }
        for (const PlausibilityNote& n : a.plausibility) {
            if (n.slot != slot) continue;
            lines.push_back(n.text);
            if (n.kind == PlausibilityKind::Implausible) r.implausible = true;
        }
        if (!a.slotDefaults[k].empty()) {
            lines.push_back(Arg(translate("Plausibility",
                                          "Rests on inputs never entered, their default text "
                                          "kept: %1."),
                                {BoxValuesText(a.slotDefaults[k], PageTexts(page), page.code)}));
        }
        r.warned = true;
        for (const std::string& line : lines) {
            if (!r.warningText.empty()) r.warningText += '\n';
            r.warningText += line;
        }
    }
}

}  // namespace taldor
