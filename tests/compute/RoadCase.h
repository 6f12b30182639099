#pragma once
// A case typed into a new calculation window and calculated, as a user would.

#include <string>
#include <utility>
#include <vector>

#include "compute/RecordingView.h"

namespace taldor::testing {

struct RoadCase {
    std::string name;
    int phenomenon = 0;
    int obstacle = 0;
    int jet = 0;
    bool byHeight = false;
    std::vector<std::pair<Box, std::string>> boxes;
};

// Types the texts, answers the questions, confirms the structure data and presses
// "Calculation", as a user of a new window would. False when an exit check refuses a text.
inline bool Follow(RecordedWindow& w, const RoadCase& c) {
    for (const auto& [box, text] : c.boxes) {
        if (!CheckBoxText(box, text).accepted) return false;
        w.view.setBoxText(box, text);
    }
    ProblemWizard& wz = w.wizard;
    if (c.byHeight) wz.chooseRoughness(true);
    wz.btnN0Click();
    wz.btnContAfue01Click(c.phenomenon);
    wz.btnN1Click();
    wz.btnContAfue12Click(c.obstacle);
    wz.btnN2Click();
    if (wz.questionVisible(Question::Rg000)) wz.btnContAfue23Click(c.jet);
    if (wz.activePage() == Page::Nivel3 && wz.tabVisible(Page::Nivel3)) wz.btnN3Click();
    return true;
}

}  // namespace taldor::testing
