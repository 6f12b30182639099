#pragma once
// The widgets of the calculation window: the four input pages built from the box catalogue, the
// Results and Graphic pages, the question area below them and the active-formula panel, in a
// scroll area that fills the window. They are built once, in the focus order a user tabs
// through, with the object names the frame and the tests find them by. What they show is set
// through the window's view (WizardWidgetView); what a user does with them is wired by the
// window (TfrmProbTipo).

#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "compute/window/BoxHelp.h"
#include "compute/window/ProblemWizard.h"
#include "ui/TextSetters.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace taldor::output {
class ResultsPageView;
class ScourChart;
}  // namespace taldor::output

namespace taldor::wizard {

class WizardPages {
public:
    // Builds the widgets into `window`, which they fill.
    explicit WizardPages(QWidget* window);
    WizardPages(const WizardPages&) = delete;
    WizardPages& operator=(const WizardPages&) = delete;

    // The pages and the question area at their own size ("pnlContenido"); the window scrolls
    // them when it is smaller.
    QWidget* content() const { return m_content; }
    // The size a new window opens at: a whole page and the question area without scrolling, and
    // the chart taller than the pages' least height, where its axes and legend read easily.
    QSize openingSize() const;
    // The page control ("pgReplanteo") and its pages, in the order of taldor::Page.
    QTabWidget* tabs() const { return m_tabs; }
    QWidget* page(Page p) const { return m_page[Index(p)]; }

    // The widgets of a box's row: its edit, its caption (none for the two roughness boxes, whose
    // options stand in its place), its unit caption and its picker button (if it has one).
    QLineEdit* edit(Box b) const { return m_edit[Index(b)]; }
    QLabel* label(Box b) const { return m_label[Index(b)]; }
    QLabel* unit(Box b) const { return m_unit[Index(b)]; }
    QPushButton* picker(Box b) const { return m_picker[Index(b)]; }
    // The box an edit is, or nothing for any other widget.
    std::optional<Box> boxOf(const QWidget* w) const;
    // The two ways of giving the bed roughness on Global Data.
    QRadioButton* roughnessOption(bool byHeight) const {
        return byHeight ? m_rbHeight : m_rbManning;
    }
    // Shows the rows of a page whose rows the problem code places (Structure Data,
    // Complementary Data) where `placed` puts them, and hides the others.
    void layoutRows(Page page, const std::vector<PlacedControl>& placed);
    // The command button below an input page's rows ("btnN0" to "btnN3"); none for the Results
    // and Graphic pages.
    QPushButton* command(Page p) const { return m_command[Index(p)]; }

    // The questions, their answers and the "Continue" buttons of the question area.
    QGroupBox* question(Question q) const { return m_question[Index(q)]; }
    QButtonGroup* answers(Question q) const { return m_answers[Index(q)]; }
    QPushButton* continueButton(int index) const {
        return m_continue[static_cast<std::size_t>(index)];
    }

    // The active-formula panel of Complementary Data: per slot its button, the formula's name on
    // it and its range-sheet button.
    QFrame* panel() const { return m_panel; }
    QPushButton* slotButton(int k) const { return m_slotButton[static_cast<std::size_t>(k)]; }
    QLabel* slotLabel(int k) const { return m_slotLabel[static_cast<std::size_t>(k)]; }
    QPushButton* rangeButton(int k) const { return m_rangeButton[static_cast<std::size_t>(k)]; }

    output::ResultsPageView* results() const { return m_results; }
    output::ScourChart* chart() const { return m_chart; }

    // The tooltips of a box, its caption (or roughness option) and its unit: the box described
    // under `caption`, or under its catalogue caption when `caption` is empty.
    void setBoxHelp(Box box, const std::string& caption);

    // Shows every text of the pages in the language in use: the window's own, and the boxes'
    // captions, units and tooltips as the core words them (`depthCaption`: the flow depth's
    // caption as the problem shows it, empty for the catalogue's).
    void retranslate(const std::string& depthCaption);

private:
    struct InputPage;
    void buildPages(QWidget* window);
    void buildInputPage(const InputPage& spec);
    void buildHeader(QWidget* page, int pageIndex);
    void buildBoxRow(QWidget* page, Box box);
    void buildRoughnessOptions(QWidget* page);
    void buildPanel(QWidget* page);
    void buildResultsPages(QWidget* window);
    void buildQuestions(QWidget* area);
    void showBoxHelp(Box box, const BoxHelp& help);

    static std::size_t Index(Box b) { return static_cast<std::size_t>(b); }
    static std::size_t Index(Page p) { return static_cast<std::size_t>(p); }
    static std::size_t Index(Question q) { return static_cast<std::size_t>(q); }

    QWidget* m_content = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<QWidget*, kPageCount> m_page{};
    std::array<QPushButton*, kPageCount> m_command{};
    std::array<QLineEdit*, kBoxCount> m_edit{};
    std::array<QLabel*, kBoxCount> m_label{};
    std::array<QLabel*, kBoxCount> m_unit{};
    std::array<QPushButton*, kBoxCount> m_picker{};
    std::array<std::vector<QWidget*>, kPageCount> m_rowControls;
    QRadioButton* m_rbManning = nullptr;
    QRadioButton* m_rbHeight = nullptr;

    std::array<QGroupBox*, kQuestionCount> m_question{};
    std::array<QButtonGroup*, kQuestionCount> m_answers{};
    std::array<QPushButton*, kContinueCount> m_continue{};

    QFrame* m_panel = nullptr;
    std::array<QPushButton*, kSlotCount> m_slotButton{};
    std::array<QLabel*, kSlotCount> m_slotLabel{};
    std::array<QPushButton*, kSlotCount> m_rangeButton{};

    output::ResultsPageView* m_results = nullptr;
    output::ScourChart* m_chart = nullptr;

    ui::TextSetters m_texts;
};

}  // namespace taldor::wizard
