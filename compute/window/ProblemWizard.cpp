#include "compute/window/ProblemWizard.h"

#include <algorithm>

#include "compute/numbers/NumberReading.h"
#include "compute/problems/Classification.h"
#include "compute/problems/InputChecks.h"
#include "compute/problems/ModelProblems.h"
#include "compute/problems/Validity.h"
#include "compute/state/ProblemCodes.h"
#include "compute/text/Translate.h"

namespace taldor {

const char* const kNoRangesMessage =
    TALDOR_TR_NOOP("Message", "Ranges of calibration/validation not available");

const char* QuestionName(Question q) {
    switch (q) {
        case Question::Rg0:
            return "rg0";
        case Question::Rg00:
            return "rg00";
        case Question::Rg01:
            return "rg01";
        case Question::Rg02:
            return "rg02";
        case Question::Rg000:
            return "rg000";
    }
    return "";
}

const char* ContinueName(int index) {
    static const char* const names[kContinueCount] = {"btnContAfue01", "btnContAfue12",
                                                      "btnContAfue23"};
    return index >= 0 && index < kContinueCount ? names[index] : "";
}

const char* RangeSheetFor(std::int32_t code, int slot) {
    const ProblemDescriptor* problem = FindProblem(code);
    if (!problem || slot < 0 || slot >= kSlotCount) return nullptr;
    return problem->formulae[static_cast<std::size_t>(slot)].rangeSheet;
}

// The window as the driver sees it.
class ProblemWizard::Adapters final : public InputSource,
                                      public SlotLabels,
                                      public ChartSeries,
                                      public PageTabs,
                                      public TitleLabel {
public:
    explicit Adapters(ProblemWizard& w) : m_w(w) {}
    std::string boxText(Box box) const override { return m_w.m_view.boxText(box); }
    bool roughnessByHeight() const override { return m_w.m_byHeight; }
    std::string caption(int slot) const override {
        return m_w.m_panel.slot[static_cast<std::size_t>(slot)].caption;
    }
    bool isBold(int slot) const override {
        return m_w.m_panel.slot[static_cast<std::size_t>(slot)].bold;
    }
    void setTitle(int slot, const std::string& title) override {
        m_w.m_series[static_cast<std::size_t>(slot)].title = title;
        m_w.m_seriesDirty[static_cast<std::size_t>(slot)] = true;
    }
    void addPoint(int slot, double t, double z) override {
        SeriesState& series = m_w.m_series[static_cast<std::size_t>(slot)];
        std::vector<SeriesPoint>& points = series.points;
        // A calculation replaces the curve of every series it draws in: a second Calculation
        // with the same inputs shows the same curves once, not a copy after the first.
        if (!m_redrawn[static_cast<std::size_t>(slot)]) {
            m_redrawn[static_cast<std::size_t>(slot)] = true;
            points.clear();
            series.equilibrium.reset();
        }
        // A curve brings up to kMaxCurvePoints points: room for a whole curve at once, rather
        // than a dozen copies of a doubling vector.
        if (points.size() == points.capacity()) points.reserve(points.size() + kMaxCurvePoints);
        points.push_back({t, z});
        m_w.m_seriesDirty[static_cast<std::size_t>(slot)] = true;
    }
    void setEquilibrium(int slot, double depth) override {
        m_w.m_series[static_cast<std::size_t>(slot)].equilibrium = depth;
        m_w.m_seriesDirty[static_cast<std::size_t>(slot)] = true;
    }
    void setTabVisible(Page page, bool visible) override { m_w.setTab(page, visible); }
    void setActivePage(Page page) override { m_w.changePage(page); }
    void setCaption(const std::string& caption) override {
        m_w.m_title = translate("Problem", caption.c_str());
        m_w.m_view.setProblemTitle(m_w.m_title);
    }

private:
    ProblemWizard& m_w;
    // Series that received a point in this calculation.
    std::array<bool, kSlotCount> m_redrawn{};
};

ProblemWizard::ProblemWizard(WizardView& view) : m_view(view) {
    static const char* const initialTitles[kSlotCount] = {"(a)", "(b)", "(c)", "(d)"};
    for (int k = 0; k < kSlotCount; ++k)
        m_series[static_cast<std::size_t>(k)].title = initialTitles[k];
    for (const BoxInfo& info : BoxCatalogue())
        m_entry[Index(info.box)] = EntryValue::Of(m_view.boxText(info.box));
    m_tabVisible[Index(Page::Nivel0)] = true;
    for (int p = 0; p < kPageCount; ++p) m_view.showTab(static_cast<Page>(p), p == 0);
    m_view.setRoughnessOption(false);
    m_view.showActivePage(Page::Nivel0);
    pageShown(Page::Nivel0);
}

ProblemWizard::~ProblemWizard() = default;

// ---- Pages and tabs -------------------------------------------------------------------------

void ProblemWizard::setTab(Page page, bool visible) {
    if (m_tabVisible[Index(page)] == visible) return;
    m_tabVisible[Index(page)] = visible;
    m_view.showTab(page, visible);
}

void ProblemWizard::changePage(Page page) {
    if (page == m_active) return;
    const Page old = m_active;
    pageHidden(old);
    m_active = page;
    m_view.showActivePage(page);
    pageShown(page);
}

bool ProblemWizard::selectPage(Page page) {
    if (!m_pagesEnabled || !tabVisible(page)) return false;
    changePage(page);
    return true;
}

void ProblemWizard::composeCode(int level) {
    m_state.ProbCodi = ComposeProblemCode(level, m_state.ClasPlatSufi, m_state.ClasFeno,
                                          m_state.ClasObst, m_state.ClasChor);
}

void ProblemWizard::pageShown(Page page) {
    switch (page) {
        case Page::Nivel0:
            composeCode(kLevelGlobal);
            break;
        case Page::Nivel1:
            composeCode(kLevelLocal);
            m_depthCaption = translate("Input box", WaterDepthCaption(m_state.ProbCodi));
            m_view.setDepthCaption(m_depthCaption);
            break;
        case Page::Nivel2:
            composeCode(kLevelStructure);
            m_view.layoutPage(Page::Nivel2, PlaceRows(StructureRows(m_state.ProbCodi)));
            break;
        case Page::Nivel3:
            showComplementaryPage();
            break;
        case Page::Problema:
            composeCode(kLevelResults);
            showResultsPage();
            break;
        case Page::Grafico:
            break;
    }
}

// The Results page from the problem state as the last calculation left it: its rows, the inputs
// read (and which still hold their default text) and its assessment.
void ProblemWizard::showResultsPage() {
    m_results = BuildResultsPage(m_state.ProbCodi, m_state, m_panel.slot);
    const std::vector<Box> read = CalculationInputs(m_state.ProbCodi, m_byHeight, boldSlots());
    const std::vector<Box> defaults =
        DefaultInputs(read, [this](Box b) { return m_view.boxText(b); });
    for (Box box : read) {
        const bool isDefault = std::find(defaults.begin(), defaults.end(), box) != defaults.end();
        m_results->inputs.push_back({box, m_view.boxText(box), isDefault});
    }
    AssessPage(*m_results, m_state, m_panel.slot, tabVisible(Page::Grafico));
    m_view.showResults(*m_results);
}

void ProblemWizard::retranslate() {
    if (!m_depthCaption.empty()) {
        m_depthCaption = WaterDepthCaption(m_state.ProbCodi);
        m_view.setDepthCaption(m_depthCaption);
    }
    if (m_panel.visible) {
        // The captions of the formulae as the core words them now; which slot is shown, bold
        // or plain stays as it is.
        PanelState fresh = m_panel;
        FillPanel(fresh, m_state.ProbCodi, [this](Box b) { return present(b); });
        for (std::size_t k = 0; k < m_panel.slot.size(); ++k) {
            const std::string before = m_panel.slot[k].caption;
            m_panel.slot[k].caption = fresh.slot[k].caption;
            // A curve is titled with its formula's caption.
            if (m_series[k].title == before && before != m_panel.slot[k].caption) {
                m_series[k].title = m_panel.slot[k].caption;
                m_view.setSeriesTitle(static_cast<int>(k), m_series[k].title);
            }
        }
        m_view.showPanel(m_panel);
    }
    if (!m_title.empty()) {
        if (const char* name = ModelProblemName(m_state.ProbCodi)) {
            m_title = name;
            m_view.setProblemTitle(m_title);
        }
    }
    if (m_results && tabVisible(Page::Problema)) showResultsPage();
}

void ProblemWizard::showComplementaryPage() {
    composeCode(kLevelComplementary);
    m_view.layoutPage(Page::Nivel3, PlaceRows(ComplementaryRows(m_state.ProbCodi)));
    FillPanel(m_panel, m_state.ProbCodi, [this](Box b) { return present(b); });
    m_view.showPanel(m_panel);
}

void ProblemWizard::pageHidden(Page page) {
    switch (page) {
        case Page::Nivel0:
            setQuestion(Question::Rg0, false);
            break;
        case Page::Nivel1:
            setQuestion(Question::Rg00, false);
            setQuestion(Question::Rg01, false);
            setQuestion(Question::Rg02, false);
            break;
        case Page::Nivel2:
        case Page::Nivel3:
            setQuestion(Question::Rg000, false);
            break;
        case Page::Problema:
        case Page::Grafico:
            return;
    }
    for (int i = 0; i < kContinueCount; ++i) setContinue(i, false);
}

void ProblemWizard::setQuestion(Question q, bool visible) {
    m_questionVisible[static_cast<std::size_t>(q)] = visible;
    m_view.showQuestion(q, visible);
}

void ProblemWizard::setContinue(int index, bool visible) {
    m_continueVisible[static_cast<std::size_t>(index)] = visible;
    m_view.showContinue(index, visible);
}

void ProblemWizard::setPagesEnabledState(bool enabled) {
    m_pagesEnabled = enabled;
    m_view.setPagesEnabled(enabled);
}

void ProblemWizard::openQuestion(Question q, int continueIndex) {
    setPagesEnabledState(false);
    setQuestion(q, true);
    m_view.focusQuestion(q);
    setContinue(continueIndex, true);
}

// ---- Questions ------------------------------------------------------------------------------

void ProblemWizard::btnN0Click() {
    openQuestion(Question::Rg0, 0);
}

void ProblemWizard::btnN1Click() {
    switch (m_state.ProbCodi) {
        case kCodeVertical:
            openQuestion(Question::Rg00, 1);
            break;
        case kCodeHorizontal:
            openQuestion(Question::Rg01, 1);
            break;
        case kCodeVerticalHorizontal:
            openQuestion(Question::Rg02, 1);
            break;
        default:
            break;
    }
}

void ProblemWizard::btnContAfue01Click(int item) {
    const auto answer = PhenomenonAnswer(item);
    if (!answer) return;
    const int old = m_state.ClasFeno;
    m_state.ClasFeno = *answer;
    setTab(Page::Nivel1, true);
    changePage(Page::Nivel1);
    invalidateOnBranchChange(*answer, old);
    setPagesEnabledState(true);
}

void ProblemWizard::btnContAfue12Click(int item) {
    m_lastError = {};
    const ObstacleAnswerResult answer = ObstacleAnswer(m_state.ProbCodi, item);
    if (answer.inactiveBranch) {
        m_lastError = {CommandError::Kind::InactiveBranch,
                       translate("Message", kInactiveBranchMessage),
                       std::nullopt,
                       {},
                       "inactive_branch"};
        message("inactive_branch", m_lastError.message);
        return;
    }
    if (!answer.value) return;
    const int old = m_state.ClasObst;
    m_state.ClasObst = *answer.value;
    setTab(Page::Nivel2, true);
    changePage(Page::Nivel2);
    invalidateOnBranchChange(*answer.value, old);
    setPagesEnabledState(true);
}

void ProblemWizard::btnContAfue23Click(int item) {
    const auto answer = JetAnswer(item);
    if (!answer) return;
    const int old = m_state.ClasChor;
    m_state.ClasChor = *answer;
    setTab(Page::Nivel3, true);
    changePage(Page::Nivel3);
    invalidateOnBranchChange(*answer, old);
    setPagesEnabledState(true);
}

void ProblemWizard::btnN2Click() {
    m_lastError = {};
    // Reads one box for the protection test; a text that is not a number (which the exit check
    // normally excludes) is refused like a typed one.
    auto read = [this](Box box) -> std::optional<double> {
        const auto v = ReadNumber(m_view.boxText(box));
        if (!v) {
            const ExitVerdict verdict = CheckBoxText(box, m_view.boxText(box));
            refuse(box, verdict.message, verdict.code);
        }
        return v;
    };
    const auto h = read(Box::FlujTiraRest);
    if (!h) return;
    StoreBoxValue(m_state, Box::FlujTiraRest, *h);
    const StructureDescriptor* structure = FindStructure(m_state.ProbCodi);
    if (!structure) return;
    // What cannot be, in the boxes read so far: a value out of its box's range, a structure as
    // wide as the river.
    std::vector<Box> inputs = CalculationInputs(m_state.ProbCodi, m_byHeight, boldSlots());
    inputs.erase(std::remove_if(inputs.begin(), inputs.end(),
                                [](Box b) { return Info(b).page == Page::Nivel3; }),
                 inputs.end());
    if (!checkInputs(inputs)) return;
    try {
        for (Box box : structure->reads) {
            const auto v = read(box);
            if (!v) return;
            StoreBoxValue(m_state, box, *v);
        }
        AfterStructure next = AfterStructure::ComplementaryPage;
        if (structure->protectionSufficient) {
            const bool sufficient = structure->protectionSufficient(m_state);
            if (!sufficient)
                message("protection_too_short", translate("Message", kProtectionTooShortMessage));
            m_state.ClasPlatSufi = sufficient;
            next = sufficient ? structure->whenSufficient : structure->whenInsufficient;
        }
        switch (next) {
            case AfterStructure::ComplementaryPage:
                setTab(Page::Nivel3, true);
                changePage(Page::Nivel3);
                break;
            case AfterStructure::JetQuestion:
                openQuestion(Question::Rg000, 2);
                break;
            case AfterStructure::CalculateAtOnce:
                showComplementaryPage();
                btnN3Click();
                break;
        }
    } catch (const FloatingPointFault& fault) {
        m_lastError = {CommandError::Kind::Fault, fault.what(), std::nullopt,
                       ExplainProtectionFault(fault.fault(), *structure, m_state),
                       FpFaultKey(fault.fault())};
        m_view.noteMessageCode(m_lastError.code);
        m_view.showFault(fault.what(), m_lastError.detail);
    }
}

void ProblemWizard::btnN3Click() {
    m_lastError = {};
    // A code with a model problem reads its boxes; each must pass its own check and the pairs.
    if (FindProblem(m_state.ProbCodi) &&
        !checkInputs(CalculationInputs(m_state.ProbCodi, m_byHeight, boldSlots())))
        return;
    Adapters window(*this);
    const CalcOutcome outcome = RunCalculation(m_state, window, window, window, window, window);
    flushSeries();
    switch (outcome.status) {
        case CalcOutcome::Status::Done:
        case CalcOutcome::Status::NoRoutine:
            break;
        case CalcOutcome::Status::Fault:
            m_lastError = {CommandError::Kind::Fault, outcome.message, std::nullopt, outcome.detail,
                           outcome.code};
            m_view.noteMessageCode(outcome.code);
            m_view.showFault(outcome.message, outcome.detail);
            break;
        case CalcOutcome::Status::InvalidInput: {
            const ExitVerdict verdict = CheckBoxText(*outcome.box, m_view.boxText(*outcome.box));
            refuse(*outcome.box, verdict.message, verdict.code);
            break;
        }
    }
}

std::array<bool, kSlotCount> ProblemWizard::boldSlots() const {
    std::array<bool, kSlotCount> bold{};
    for (int k = 0; k < kSlotCount; ++k)
        bold[static_cast<std::size_t>(k)] = m_panel.slot[static_cast<std::size_t>(k)].bold;
    return bold;
}

std::int32_t ProblemWizard::answeredCode() const {
    if (tabVisible(Page::Nivel3) || tabVisible(Page::Problema)) {
        return ComposeProblemCode(kLevelComplementary, m_state.ClasPlatSufi, m_state.ClasFeno,
                                  m_state.ClasObst, m_state.ClasChor);
    }
    if (tabVisible(Page::Nivel2)) {
        return ComposeProblemCode(kLevelStructure, m_state.ClasPlatSufi, m_state.ClasFeno,
                                  m_state.ClasObst, m_state.ClasChor);
    }
    return 0;
}

bool ProblemWizard::checkInputs(const std::vector<Box>& read) {
    for (Box box : read) {
        const ExitVerdict verdict = CheckBoxText(box, m_view.boxText(box));
        if (!verdict.accepted) {
            refuse(box, verdict.message, verdict.code);
            return false;
        }
    }
    if (const auto pair = CheckPairs(read, [this](Box b) { return m_view.boxText(b); })) {
        refuse(pair->box, pair->message, pair->code, pair->detail);
        return false;
    }
    return true;
}

// ---- Input boxes ----------------------------------------------------------------------------

void ProblemWizard::boxEnter(Box box) {
    // The focus given back to a refused box is not a new entry: the value it held when the user
    // first entered it stays the reference.
    if (m_refusedBox == box) return;
    m_entry[Index(box)] = EntryValue::Of(m_view.boxText(box));
}

bool ProblemWizard::boxExit(Box box) {
    const std::string typed = m_view.boxText(box);
    const ExitVerdict verdict = CheckBoxText(box, typed);
    if (!verdict.accepted) {
        refuse(box, verdict.message, verdict.code);
        return false;
    }
    // A decimal comma that the user's language reads becomes the point, so that the box, its
    // file and every other language read the same number.
    const std::string text = WithDecimalPoint(typed);
    if (text != typed) m_view.setBoxText(box, text);
    // The box against the other box of its pairs, when both are inputs of the problem the answers
    // have reached and the other holds a number.
    const std::vector<Box> inUse =
        CalculationInputs(answeredCode(), m_byHeight, {true, true, true, true});
    if (const auto pair = CheckPairs(
            inUse, [this](Box b) { return m_view.boxText(b); }, box)) {
        refuse(box, pair->message, pair->code, pair->detail);
        return false;
    }
    if (m_refusedBox == box) {
        m_refusedBox.reset();
        boxChanged(box);
    }
    const BoxInfo& info = Info(box);
    const EntryValue& entry = m_entry[Index(box)];
    const bool changed = ValueChanged(entry, text);
    if (info.invalidation == Invalidation::KeyValue) {
        invalidateOnKeyValueChange(changed);
    } else {
        invalidateOnInputChange(info.page, changed, entry.asNumber());
    }
    // The inputs of the classification are stored at once; the protection length only while the
    // obstacle being classified has a protection.
    if (info.invalidation == Invalidation::KeyValue) {
        const StructureDescriptor* structure = FindStructure(m_state.ProbCodi);
        const bool protection = structure && structure->protectionSufficient;
        if (box != Box::EstrLongPlat || protection)
            StoreBoxValue(m_state, box, ReadNumber(text).value_or(0.0));
    }
    m_entry[Index(box)] = EntryValue::Of(text);
    return true;
}

void ProblemWizard::boxChanged(Box box) {
    if (Info(box).page != Page::Nivel3) return;
    const auto rule = RuleForChangedBox(box, m_state.ProbCodi);
    if (!rule) return;
    if (const auto codes = AvailabilityRule(*rule, [this](Box b) { return present(b); })) {
        ApplyAvailability(m_panel, *codes);
        m_view.showPanel(m_panel);
    }
}

bool ProblemWizard::pickerChosen(Box box, const std::string& text) {
    m_entry[Index(box)] = EntryValue::Of(m_view.boxText(box));
    m_view.setBoxText(box, text);
    return boxExit(box);
}

void ProblemWizard::chooseRoughness(bool byHeight) {
    if (byHeight == m_byHeight) return;
    m_byHeight = byHeight;
    m_view.setRoughnessOption(byHeight);
    // As a changed ordinary input of the Global Data page: no valid width equals -1.
    invalidateOnInputChange(Page::Nivel0, true, -1.0);
}

void ProblemWizard::refuse(Box box, const std::string& text, const std::string& code,
                           const std::string& pairDetail) {
    // The refusal names the box as its caption reads on the page, with what the box accepts (or,
    // for two boxes that cannot stand together, what it accepts beside the other).
    const std::string detail =
        !pairDetail.empty()
            ? pairDetail
            : RefusalDetail(box, box == Box::FlujTiraRest ? m_depthCaption : std::string());
    m_lastError = {CommandError::Kind::Refused, text, box, detail, code};
    m_refusedBox = box;
    // The refused text stays in the box, selected: the user corrects it rather than typing it
    // again, and a first keystroke replaces it. The formulae that need the box turn plain until
    // it holds an accepted value.
    boxChanged(box);
    m_view.focusBox(box);
    m_view.noteMessageCode(code);
    m_view.showRefusal(text, detail);
}

void ProblemWizard::message(const std::string& code, const std::string& text) {
    m_view.noteMessageCode(code);
    m_view.showMessage(text);
}

bool ProblemWizard::present(Box box) const {
    // A refused text stays in its box to be corrected, but gives no value to a formula.
    return m_refusedBox != box && !m_view.boxText(box).empty();
}

// ---- Invalidation ---------------------------------------------------------------------------

void ProblemWizard::hideLaterPagesAndClear() {
    for (int p = static_cast<int>(m_active) + 1; p < kPageCount; ++p)
        setTab(static_cast<Page>(p), false);
    for (int p = kPageCount - 1; p >= 0; --p) {
        if (m_tabVisible[static_cast<std::size_t>(p)]) {
            changePage(static_cast<Page>(p));
            break;
        }
    }
    clearSeries();
}

void ProblemWizard::invalidateOnBranchChange(int newAnswer, int oldAnswer) {
    if (newAnswer == oldAnswer) return;
    hideLaterPagesAndClear();
}

void ProblemWizard::invalidateOnKeyValueChange(bool changed) {
    if (changed) hideLaterPagesAndClear();
}

void ProblemWizard::invalidateOnInputChange(Page page, bool changed, double remembered) {
    if (!changed && remembered == 0.0) return;
    if (changed) {
        setTab(Page::Problema, false);
        setTab(Page::Grafico, false);
    }
    changePage(page);
    clearSeries();
}

// ---- Formula slots --------------------------------------------------------------------------

void ProblemWizard::slotClick(int slot) {
    for (Box box : HighlightedInputs(m_state.ProbCodi, slot)) {
        m_highlighted[Index(box)] = true;
        m_view.setLabelHighlight(box, true);
    }
    if (!m_timerRunning) {
        m_timerRunning = true;
        m_view.startHighlightTimer();
    }
}

void ProblemWizard::timerTimer() {
    for (Box box : HighlightableInputs()) {
        m_highlighted[Index(box)] = false;
        m_view.setLabelHighlight(box, false);
    }
    m_timerRunning = false;
    m_view.stopHighlightTimer();
}

void ProblemWizard::rangeButtonClick(int slot) {
    if (const char* sheet = RangeSheetFor(m_state.ProbCodi, slot)) {
        m_view.openRangeSheet(sheet);
    } else {
        message("no_ranges", translate("Message", kNoRangesMessage));
    }
}

// ---- Series ---------------------------------------------------------------------------------

void ProblemWizard::clearSeries() {
    for (int k = 0; k < kSlotCount; ++k) {
        SeriesState& s = m_series[static_cast<std::size_t>(k)];
        s.points.clear();
        s.equilibrium.reset();
        m_seriesDirty[static_cast<std::size_t>(k)] = false;
        m_view.showSeries(k, s);
    }
}

void ProblemWizard::flushSeries() {
    for (int k = 0; k < kSlotCount; ++k) {
        if (!m_seriesDirty[static_cast<std::size_t>(k)]) continue;
        m_seriesDirty[static_cast<std::size_t>(k)] = false;
        m_view.showSeries(k, m_series[static_cast<std::size_t>(k)]);
    }
}

}  // namespace taldor
