#include "compute/problems/Classification.h"

#include <iterator>

#include "compute/problems/ModelProblems.h"
#include "compute/state/ProblemCodes.h"
#include "compute/text/Translate.h"

namespace taldor {

const char* const kInactiveBranchMessage = TALDOR_TR_NOOP("Message", "Inactive branch");
const char* const kProtectionTooShortMessage =
    TALDOR_TR_NOOP("Message", "The length of the protection is insufficient to be effective");

namespace {

// The obstacle answers in the order of their values (3 .. 7) and the structure code of each.
constexpr std::uint8_t kFirstObstacleAnswer = 3;
constexpr std::int32_t kStructureOfObstacle[] = {
    kCodeBottomJump, kCodeGateOpening, kCodeMarginObstacle, kCodeBridgePier, kCodeNarrowCulvert};
// The jet answers.
constexpr std::uint8_t kJetImpactsOnSurface = 8;
constexpr std::uint8_t kJetSlidesOnStep = 9;

std::int32_t StructureCode(std::uint8_t clasObst) {
    const int index = clasObst - kFirstObstacleAnswer;
    if (index < 0 || index >= static_cast<int>(std::size(kStructureOfObstacle))) return 0;
    return kStructureOfObstacle[index];
}

}  // namespace

std::int32_t ComposeProblemCode(int level, bool clasPlatSufi, std::uint8_t clasFeno,
                                std::uint8_t clasObst, std::uint8_t clasChor) {
    if (level <= kLevelGlobal) return 0;
    if (level == kLevelLocal) return static_cast<std::int32_t>(clasFeno) + kCodeVertical;
    const std::int32_t code = StructureCode(clasObst);
    if (level == kLevelStructure) return code;
    if (code == kCodeBottomJump) {
        if (clasPlatSufi) return kCodeVortexJump;
        if (clasChor == kJetSlidesOnStep) return kCodeStep;
        // The Complementary Data page of an unanswered jet question is the plunging jet's.
        if (level == kLevelComplementary || clasChor == kJetImpactsOnSurface)
            return kCodePlungingJet;
        return kCodeJetUnanswered;
    }
    if (code == kCodeGateOpening) return clasPlatSufi ? kCodeVortexGate : kCodeWideCulvert;
    if (code == kCodeMarginObstacle) return clasPlatSufi ? kCodeProtectedSpurDike : kCodeSpurDike;
    return code;
}

std::optional<std::uint8_t> PhenomenonAnswer(int item) {
    if (item < 0 || item > 2) return std::nullopt;
    return static_cast<std::uint8_t>(item);
}

ObstacleAnswerResult ObstacleAnswer(std::int32_t localCode, int item) {
    if (item < 0 || item > 1) return {};
    // Two obstacles per phenomenon, numbered on from the phenomenon answers; the second obstacle
    // of the third phenomenon has no model problem.
    if (localCode != kCodeVertical && localCode != kCodeHorizontal &&
        localCode != kCodeVerticalHorizontal)
        return {};
    const int first = kFirstObstacleAnswer + 2 * (localCode - kCodeVertical);
    if (localCode == kCodeVerticalHorizontal && item == 1) return {std::nullopt, true};
    return {static_cast<std::uint8_t>(first + item), false};
}

std::optional<std::uint8_t> JetAnswer(int item) {
    if (item < 0 || item > 1) return std::nullopt;
    return static_cast<std::uint8_t>(kJetImpactsOnSurface + item);
}

bool StepProtectionSufficient(Real L, Real s) {
    return L.value() > (6.0 * s).value();
}

bool OpeningProtectionSufficient(Real L, Real h, Real a) {
    const Real required = (0.3 * h).value() >= a.value() ? 4.2 * h : 6.0 * (h - a);
    return L.value() > required.value();
}

bool MarginProtectionSufficient(Real L, Real h) {
    return L.value() > (0.5 * h).value();
}

const char* ModelProblemName(std::int32_t code) {
    const ProblemDescriptor* problem = FindProblem(code);
    return problem ? problem->name : nullptr;
}

}  // namespace taldor
