#pragma once
// What the core decides, shown on the calculation window's widgets: the WizardView of the window.
// The core (taldor::ProblemWizard) calls it to fill and focus the boxes, show its messages, the
// tabs and pages, the questions, the rows of a page, the formula panel and its highlight, the
// chart's series and the Results page.

#include <functional>
#include <string>
#include <vector>

#include "compute/window/ProblemWizard.h"

class QTimer;
class QWidget;

namespace taldor::wizard {

class WizardPages;

class WizardWidgetView final : public WizardView {
public:
    struct Hooks {
        // Something the calculation keeps has changed (a tab, the roughness option, the Results).
        std::function<void()> changed;
        // A new Results page is shown.
        std::function<void()> resultsShown;
    };

    // Shows on `pages`, inside `window` (the parent of its messages and range sheets).
    WizardWidgetView(QWidget* window, WizardPages& pages, Hooks hooks);

    // The logic the view shows, once it exists; nullptr while it is made and after it is gone.
    void attach(ProblemWizard* wizard) { m_wizard = wizard; }

    // While a case is replayed, its notices are not shown: only where it stops is.
    void setReplaying(bool replaying) { m_replaying = replaying; }
    bool replaying() const { return m_replaying; }
    // Whether the view itself is changing the page control, whose notifications are then not
    // the user's.
    bool showingPage() const { return m_showingPage; }

    std::string boxText(Box box) const override;
    void setBoxText(Box box, const std::string& text) override;
    void focusBox(Box box) override;
    void showMessage(const std::string& text) override;
    void showRefusal(const std::string& text, const std::string& detail) override;
    void showTab(Page page, bool visible) override;
    void showActivePage(Page page) override;
    void setPagesEnabled(bool enabled) override;
    void showQuestion(Question q, bool visible) override;
    void focusQuestion(Question q) override;
    void showContinue(int index, bool visible) override;
    void layoutPage(Page page, const std::vector<PlacedControl>& placed) override;
    void setDepthCaption(const std::string& caption) override;
    void setRoughnessOption(bool byHeight) override;
    void showPanel(const PanelState& panel) override;
    void setLabelHighlight(Box box, bool highlighted) override;
    void startHighlightTimer() override;
    void stopHighlightTimer() override;
    void showSeries(int slot, const SeriesState& series) override;
    void setSeriesTitle(int slot, const std::string& title) override;
    void setProblemTitle(const std::string& caption) override;
    void showResults(const ResultsPage& page) override;
    void openRangeSheet(const std::string& sheetClass) override;

private:
    void changed() const;

    QWidget* m_window;
    WizardPages& m_pages;
    Hooks m_hooks;
    ProblemWizard* m_wizard = nullptr;
    // The end of a formula's highlight ("Timer").
    QTimer* m_timer;
    bool m_replaying = false;
    bool m_showingPage = false;
};

}  // namespace taldor::wizard
