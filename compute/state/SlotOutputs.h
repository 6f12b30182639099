#pragma once
// The problem-state outputs that belong to formula slot k (0-based): its equilibrium depth
// OutpErosMaxi k+1 and, for slots 1 to 3, its critical failure length OutpLongFall k+1.

#include "compute/state/ProblemState.h"

namespace taldor {

inline double ProblemState::*SlotDepthField(int slot) {
    switch (slot) {
        case 0:
            return &ProblemState::OutpErosMaxi1;
        case 1:
            return &ProblemState::OutpErosMaxi2;
        case 2:
            return &ProblemState::OutpErosMaxi3;
        default:
            return &ProblemState::OutpErosMaxi4;
    }
}

inline double ProblemState::*SlotFailureLengthField(int slot) {
    switch (slot) {
        case 0:
            return &ProblemState::OutpLongFall1;
        case 1:
            return &ProblemState::OutpLongFall2;
        default:
            return &ProblemState::OutpLongFall3;
    }
}

// The key of the Results-page row that shows slot k's equilibrium depth, and of the row that
// shows its critical failure length: the stem X of the row's lblX / edtX / lblXUnid.
inline const char* SlotDepthKey(int slot) {
    static constexpr const char* kKeys[] = {"OutpErosMaxi1", "OutpErosMaxi2", "OutpErosMaxi3",
                                            "OutpErosMaxi4"};
    return kKeys[slot];
}
inline const char* SlotFailureLengthKey(int slot) {
    static constexpr const char* kKeys[] = {"OutpLongFall1", "OutpLongFall2", "OutpLongFall3"};
    return kKeys[slot];
}

inline double& SlotDepth(ProblemState& s, int slot) {
    return s.*SlotDepthField(slot);
}
inline double SlotDepth(const ProblemState& s, int slot) {
    return s.*SlotDepthField(slot);
}

inline double& SlotFailureLength(ProblemState& s, int slot) {
    return s.*SlotFailureLengthField(slot);
}
inline double SlotFailureLength(const ProblemState& s, int slot) {
    return s.*SlotFailureLengthField(slot);
}

}  // namespace taldor
