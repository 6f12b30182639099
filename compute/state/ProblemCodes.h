#pragma once
// The problem codes. The decimal digits of a code retrace the path through the decision tree:
// the dominant phenomenon, then the obstacle, then whether its bed protection is long enough and,
// behind a bottom jump, how the jet falls. The model problems (the leaves of the tree) are
// described in compute/problems/ModelProblems.h.

#include <cstdint>

#include "compute/text/Translate.h"

namespace taldor {

// Local level: the dominant phenomenon.
constexpr std::int32_t kCodeVertical = 1;            // vertical contraction/expansion
constexpr std::int32_t kCodeHorizontal = 2;          // horizontal contraction/expansion
constexpr std::int32_t kCodeVerticalHorizontal = 3;  // both

// Structure level: the obstacle. The pier and the pipes are model problems already.
constexpr std::int32_t kCodeBottomJump = 11;      // at the bottom: a bottom jump (step)
constexpr std::int32_t kCodeGateOpening = 12;     // at the surface: an opening under a gate
constexpr std::int32_t kCodeMarginObstacle = 21;  // on the margin: a spur dike or abutment
constexpr std::int32_t kCodeBridgePier = 22;      // in the interior: a bridge pier
constexpr std::int32_t kCodeNarrowCulvert = 31;   // on surface and margin: culvert pipes

// Complementary level.
constexpr std::int32_t kCodeVortexJump = 111;         // bottom jump, protection long enough
constexpr std::int32_t kCodeJetUnanswered = 112;      // bottom jump, jet question not answered
constexpr std::int32_t kCodeVortexGate = 121;         // gate, protection long enough
constexpr std::int32_t kCodeWideCulvert = 122;        // gate, protection too short
constexpr std::int32_t kCodeProtectedSpurDike = 211;  // margin, protection long enough
constexpr std::int32_t kCodeSpurDike = 212;           // margin, protection too short

// Jet level, behind a bottom jump whose protection is too short.
constexpr std::int32_t kCodeStep = 1121;         // the jet slides on the step
constexpr std::int32_t kCodePlungingJet = 1122;  // the jet impacts on the free surface

// The dominant phenomenon of a code of any level: its leading digit.
constexpr std::int32_t PhenomenonOf(std::int32_t code) {
    while (code >= 10) code /= 10;
    return code;
}

// The caption of the flow depth box for a code of the local level or below: the water depth
// upstream of a horizontal contraction (spur dikes, abutments, piers), downstream of the others.
constexpr const char* WaterDepthCaption(std::int32_t code) {
    return PhenomenonOf(code) == kCodeHorizontal
               ? TALDOR_TR_NOOP("Input box", "Upstream water depth")
               : TALDOR_TR_NOOP("Input box", "Downstream water depth");
}

}  // namespace taldor
