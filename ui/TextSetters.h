#pragma once
// The texts of a window in the language in use: each text is set by a small function, run when
// the widget is built and again whenever the language changes, so that the window shows every
// text anew without being built again.

#include <functional>
#include <utility>
#include <vector>

namespace taldor::ui {

class TextSetters {
public:
    // Runs `set` now, and again on every apply().
    void add(std::function<void()> set) {
        set();
        m_setters.push_back(std::move(set));
    }
    // Sets every text again (the window's LanguageChange).
    void apply() const {
        for (const auto& set : m_setters) set();
    }

private:
    std::vector<std::function<void()>> m_setters;
};

}  // namespace taldor::ui
