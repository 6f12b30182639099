/*
 * Puts on the widgets that WizardPages built whatever the ProblemWizard logic decides: each
 * override reads or sets a box's edit, the tabs, the questions, the formula panel, the chart or
 * the Results page. Changes the calculation keeps (a tab's visibility, the roughness option, a new
 * Results page) end by calling the `changed` hook, and a new Results page also calls
 * `resultsShown`. While the view itself moves the page control, `m_showingPage` is set so the
 * window can tell those notifications from the user's. While a case is replayed, messages are
 * dropped. A single-shot one-second timer, started and stopped by the logic, calls the logic's
 * `timerTimer` when it fires.
 */
#include "wizard/WizardWidgetView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include "output/ResultsPageView.h"
#include "output/ScourChart.h"
#include "reference/RangeSheets.h"
#include "ui/Modal.h"
#include "wizard/WizardPages.h"

namespace taldor::wizard {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The font is set only when its boldness differs, so a panel refresh that leaves a label as it was
// makes no `setFont` call.
void SetBold(QWidget* w, bool bold) {
    QFont f = w->font();
    if (f.bold() == bold) return;
    f.setBold(bold);
    w->setFont(f);
}

}  // namespace

WizardWidgetView::WizardWidgetView(QWidget* window, WizardPages& pages, Hooks hooks)
    : m_window(window), m_pages(pages), m_hooks(std::move(hooks)) {
    // Parented to the window, which owns it. Single-shot, so each start gives one timeout a second
    // later, and a start while it runs begins the second again.
    m_timer = new QTimer(window);
    m_timer->setObjectName("Timer");
    m_timer->setInterval(1000);
    m_timer->setSingleShot(true);
    // `m_wizard` is checked because the timer can fire before `attach` or after `attach(nullptr)`.
    QObject::connect(m_timer, &QTimer::timeout, window, [this] {
        if (m_wizard) m_wizard->timerTimer();
    });
}

void WizardWidgetView::changed() const {
    if (m_hooks.changed) m_hooks.changed();
}

std::string WizardWidgetView::boxText(Box box) const {
    return m_pages.edit(box)->text().toStdString();
}

void WizardWidgetView::setBoxText(Box box, const std::string& text) {
    // QLineEdit notifies textChanged for texts set by program as for typed ones.
    m_pages.edit(box)->setText(Text(text));
}

void WizardWidgetView::focusBox(Box box) {
    QLineEdit* edit = m_pages.edit(box);
    edit->setFocus(Qt::OtherFocusReason);
    // Selected from its end back to its start: the start of a long text stays in view.
    const int length = static_cast<int>(edit->text().size());
    // For "12.5" (length 4), the selection runs from 4 back to 0.
    edit->setSelection(length, -length);
}

void WizardWidgetView::showMessage(const std::string& text) {
    // A message during replay is dropped, not kept for later.
    if (m_replaying) return;
    ui::Information(m_window, Text(text));
}

void WizardWidgetView::showRefusal(const std::string& text, const std::string& detail) {
    if (m_replaying) return;
    ui::Information(m_window, Text(text), Text(detail));
}

void WizardWidgetView::showTab(Page page, bool visible) {
    // The flag is restored rather than cleared, so a page change made while another one by the
    // view is under way leaves that one still marked.
    const bool was = m_showingPage;
    m_showingPage = true;
    QTabWidget* tabs = m_pages.tabs();
    tabs->setTabVisible(static_cast<int>(page), visible);
    changed();
    // Hiding the current tab makes the page control pick another page by itself; the page in
    // use is the one the logic says.
    if (m_wizard && tabs->currentIndex() != static_cast<int>(m_wizard->activePage())) {
        tabs->setCurrentIndex(static_cast<int>(m_wizard->activePage()));
    }
    m_showingPage = was;
}

void WizardWidgetView::showActivePage(Page page) {
    const bool was = m_showingPage;
    m_showingPage = true;
    m_pages.tabs()->setCurrentIndex(static_cast<int>(page));
    m_showingPage = was;
}

void WizardWidgetView::setPagesEnabled(bool enabled) {
    m_pages.tabs()->setEnabled(enabled);
}

void WizardWidgetView::showQuestion(Question q, bool visible) {
    m_pages.question(q)->setVisible(visible);
}

void WizardWidgetView::focusQuestion(Question q) {
    QButtonGroup* answers = m_pages.answers(q);
    // Focus goes to the checked answer, or to the group's first button when none is checked yet.
    QAbstractButton* button =
        answers->checkedButton() ? answers->checkedButton() : answers->buttons().first();
    button->setFocus(Qt::OtherFocusReason);
}

void WizardWidgetView::showContinue(int index, bool visible) {
    m_pages.continueButton(index)->setVisible(visible);
}

void WizardWidgetView::layoutPage(Page page, const std::vector<PlacedControl>& placed) {
    m_pages.layoutRows(page, placed);
}

void WizardWidgetView::setDepthCaption(const std::string& caption) {
    m_pages.label(Box::FlujTiraRest)->setText(Text(caption));
    m_pages.setBoxHelp(Box::FlujTiraRest, caption);
}

void WizardWidgetView::setRoughnessOption(bool byHeight) {
    m_pages.roughnessOption(byHeight)->setChecked(true);
    m_pages.edit(Box::AltuRugoCauc)->setEnabled(byHeight);
    m_pages.unit(Box::AltuRugoCauc)->setEnabled(byHeight);
    m_pages.edit(Box::CaucCoefMannCauc)->setEnabled(!byHeight);
    m_pages.unit(Box::CaucCoefMannCauc)->setEnabled(!byHeight);
    changed();
}

void WizardWidgetView::showPanel(const PanelState& panel) {
    QFrame* frame = m_pages.panel();
    frame->setVisible(panel.visible);
    if (!panel.visible) return;
    // Only the height follows the state; the frame keeps its width.
    frame->resize(frame->width(), panel.height);
    for (int k = 0; k < kSlotCount; ++k) {
        const FormulaSlot& slot = panel.slot[static_cast<std::size_t>(k)];
        m_pages.slotButton(k)->setVisible(slot.shown);
        m_pages.rangeButton(k)->setVisible(slot.shown);
        QLabel* label = m_pages.slotLabel(k);
        label->setText(Text(slot.caption));
        SetBold(label, slot.bold);
        label->setVisible(slot.labelVisible);
    }
}

void WizardWidgetView::setLabelHighlight(Box box, bool highlighted) {
    QLabel* label = m_pages.label(box);
    // The two roughness boxes have no caption label; highlighting them does nothing.
    if (!label) return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText,
                 highlighted ? QColor(255, 0, 0) : m_window->palette().color(QPalette::WindowText));
    label->setPalette(pal);
}

void WizardWidgetView::startHighlightTimer() {
    m_timer->start();
}

void WizardWidgetView::stopHighlightTimer() {
    m_timer->stop();
}

void WizardWidgetView::showSeries(int slot, const SeriesState& series) {
    m_pages.chart()->showSeries(slot, series);
}

void WizardWidgetView::setSeriesTitle(int slot, const std::string& title) {
    m_pages.chart()->setSeriesTitle(slot, Text(title));
}

void WizardWidgetView::setProblemTitle(const std::string& caption) {
    m_pages.results()->setProblemTitle(Text(caption));
}

void WizardWidgetView::showResults(const ResultsPage& page) {
    m_pages.results()->showResults(page);
    // A new calculation shows its table from the top.
    if (auto* scroll = m_pages.page(Page::Problema)->findChild<QScrollArea*>("sbxProblema"))
        scroll->ensureVisible(0, 0);
    if (m_hooks.resultsShown) m_hooks.resultsShown();
    changed();
}

void WizardWidgetView::openRangeSheet(const std::string& sheetClass) {
    reference::ShowRangeSheet(m_window, Text(sheetClass));
}

}  // namespace taldor::wizard
