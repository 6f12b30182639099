/*
 * The calculation window builds the pages, the view that shows the logic's decisions on them, the
 * study host and the calculation keeper, then wires the widgets' signals to the ProblemWizard
 * logic. It creates the logic last and attaches it to the view and the keeper. The handlers that
 * reach the logic check `m_wizard` first, so notifications before it exists or after the
 * destructor resets it are dropped. Saving, loading, the modified state and the title belong to
 * the keeper; the methods the frame calls forward to it. Menu texts live in `m_texts` and are set
 * again on a language change, together with the logic's and the pages' texts.
 */
#include "wizard/untProbTipo.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "output/ReportChart.h"
#include "output/ReportPreview.h"
#include "output/ResultsPageView.h"
#include "output/ScourChart.h"
#include "reference/Pickers.h"
#include "reference/RangeSheets.h"
#include "wizard/BoxExitGuard.h"
#include "wizard/CalculationKeeper.h"
#include "wizard/CommandKeys.h"
#include "wizard/StudyHost.h"
#include "wizard/WizardPages.h"
#include "wizard/WizardWidgetView.h"

using taldor::Box;
using taldor::Page;
using taldor::Question;

TfrmProbTipo::TfrmProbTipo(taldor::ui::FrameServices* frame, QWidget* parent)
    : QWidget(parent), m_frame(frame) {
    setObjectName("frmProbTipo");
    // The window is deleted once closed, so the destructor runs then.
    setAttribute(Qt::WA_DeleteOnClose);

    m_pages = std::make_unique<taldor::wizard::WizardPages>(this);
    taldor::wizard::WizardWidgetView::Hooks hooks;
    // `m_keeper` is made only below; the hook reads it when it is called, not here.
    hooks.changed = [this] { m_keeper->updateModified(); };
    hooks.resultsShown = [this] { resultsShown(); };
    m_view = std::make_unique<taldor::wizard::WizardWidgetView>(this, *m_pages, std::move(hooks));
    m_study =
        std::make_unique<taldor::wizard::StudyHost>(this, [this] { m_keeper->updateModified(); });
    m_keeper = std::make_unique<taldor::wizard::CalculationKeeper>(this, m_frame, *m_pages, *m_view,
                                                                   *m_study);
    connectPages();
    buildMenus();
    buildShortcuts();
    // An empty caption gives the flow depth its catalogue caption, since no logic exists yet to
    // word it.
    m_pages->retranslate({});

    BoxExitGuard::Hooks guard;
    guard.boxOf = [this](const QWidget* w) { return m_pages->boxOf(w); };
    guard.editOf = [this](Box box) { return m_pages->edit(box); };
    guard.enter = [this](Box box) {
        if (m_wizard) m_wizard->boxEnter(box);
    };
    // With no logic, focus may always leave a box; otherwise `boxExit` decides whether it may, and
    // a refused value keeps the focus.
    guard.exit = [this](Box box) { return !m_wizard || m_wizard->boxExit(box); };
    guard.tabClicked = [this](int index) {
        if (m_wizard) m_wizard->selectPage(static_cast<Page>(index));
    };
    // A raw pointer, deleted first in the destructor.
    m_guard = new BoxExitGuard(this, m_pages->tabs()->tabBar(), std::move(guard));

    // The logic is made after the view it is given and after all wiring. Until the `attach` calls,
    // the view and the keeper hold no logic to consult.
    m_wizard = std::make_unique<taldor::ProblemWizard>(*m_view);
    m_view->attach(m_wizard.get());
    m_keeper->attach(m_wizard.get());
    // The user starts typing in the first box of the Global Data page.
    m_pages->edit(Box::AguaDens)->setFocus(Qt::OtherFocusReason);
}

TfrmProbTipo::~TfrmProbTipo() {
    // The children outlive this destructor's body; none of their last notifications may reach
    // the logic that is about to go.
    delete m_guard;
    m_guard = nullptr;
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // The keeper and the view are detached before the logic is freed, so neither holds a pointer
    // to it afterwards. The `reset` then nulls `m_wizard` for the handlers' checks.
    m_keeper->attach(nullptr);
    m_view->attach(nullptr);
    m_wizard.reset();
}

QSize TfrmProbTipo::sizeHint() const {
    return m_pages->openingSize();
}

QList<QMenu*> TfrmProbTipo::ownMenus() const {
    return {m_fileMenu, m_windowMenu, m_helpMenu};
}

qint64 TfrmProbTipo::libraryId() const {
    return m_keeper->libraryId();
}

qint64 TfrmProbTipo::libraryVersion() const {
    return m_keeper->libraryVersion();
}

const QString& TfrmProbTipo::calculationName() const {
    return m_keeper->name();
}

const QString& TfrmProbTipo::observations() const {
    return m_keeper->observations();
}

bool TfrmProbTipo::hasUnsavedChanges() const {
    return m_keeper->hasUnsavedChanges();
}

bool TfrmProbTipo::needsSavePrompt() const {
    return m_keeper->needsSavePrompt();
}

bool TfrmProbTipo::maySave() {
    return m_keeper->maySave();
}

void TfrmProbTipo::loadRecord(const taldor::library::CaseRecord& record) {
    m_keeper->loadRecord(record);
}

void TfrmProbTipo::loadCase(const taldor::casefile::CaseInput& c) {
    m_keeper->loadCase(c);
}

// ---- Wiring -----------------------------------------------------------------------------------

void TfrmProbTipo::connectPages() {
    taldor::wizard::WizardPages& p = *m_pages;
    // The command below each input page's rows.
    const std::pair<Page, void (taldor::ProblemWizard::*)()> commands[] = {
        {Page::Nivel0, &taldor::ProblemWizard::btnN0Click},
        {Page::Nivel1, &taldor::ProblemWizard::btnN1Click},
        {Page::Nivel2, &taldor::ProblemWizard::btnN2Click},
        {Page::Nivel3, &taldor::ProblemWizard::btnN3Click},
    };
    // Structured bindings cannot be captured directly before C++20, hence the init-capture of
    // `click`.
    for (const auto& [page, click] : commands) {
        connect(p.command(page), &QPushButton::clicked, this, [this, click = click] {
            if (m_wizard) (m_wizard.get()->*click)();
        });
    }
    for (const taldor::BoxInfo& info : taldor::BoxCatalogue()) {
        const Box box = info.box;
        // `textChanged` also fires for texts the logic sets, so `boxChanged` runs for those as
        // well as for typed ones.
        connect(p.edit(box), &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
        if (QPushButton* picker = p.picker(box))
            connect(picker, &QPushButton::clicked, this, [this, box] { pickerClicked(box); });
    }
    for (const bool byHeight : {false, true}) {
        // `clicked`, not `toggled`: `setChecked` from the view does not emit `clicked`, so only
        // the user's choice reaches `chooseRoughness`.
        connect(p.roughnessOption(byHeight), &QRadioButton::clicked, this, [this, byHeight] {
            if (m_wizard) m_wizard->chooseRoughness(byHeight);
        });
    }
    for (int k = 0; k < taldor::kSlotCount; ++k) {
        connect(p.slotButton(k), &QPushButton::clicked, this, [this, k] {
            if (m_wizard) m_wizard->slotClick(k);
        });
        connect(p.rangeButton(k), &QPushButton::clicked, this, [this, k] {
            if (m_wizard) m_wizard->rangeButtonClick(k);
        });
    }
    for (int c = 0; c < taldor::kContinueCount; ++c) {
        connect(p.continueButton(c), &QPushButton::clicked, this,
                [this, c] { continueClicked(c); });
    }

    taldor::output::ResultsPageView* results = p.results();
    connect(results, &taldor::output::ResultsPageView::reportClicked, this,
            &TfrmProbTipo::reportClicked);
    connect(results, &taldor::output::ResultsPageView::pictureClicked, this,
            [this](const QString& windowClass) {
                if (m_frame) m_frame->openPicture(windowClass, nullptr);
            });
    connect(results, &taldor::output::ResultsPageView::slopesClicked, this,
            [this] { taldor::reference::ShowRangeSheet(this, "TfrmPdteCritPVC"); });
    connect(results, &taldor::output::ResultsPageView::studyClicked, this,
            &TfrmProbTipo::studyClicked);

    // This also fires for the view's own page changes; `userChangedPage` drops those through
    // `showingPage`.
    connect(p.tabs(), &QTabWidget::currentChanged, this, &TfrmProbTipo::userChangedPage);
}

void TfrmProbTipo::buildMenus() {
    // Each item's caption in the language in use.
    const auto add = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        m_texts.add([action, caption] { action->setText(tr(caption)); });
        return action;
    };
    const auto addMenu = [this](const char* name, const char* title, const char* tip) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        m_texts.add([menu, title, tip] {
            menu->setTitle(tr(title));
            menu->menuAction()->setStatusTip(tr(tip));
        });
        return menu;
    };
    m_fileMenu = addMenu("mnuFile", QT_TR_NOOP("&File"), QT_TR_NOOP("File related commands"));
    connect(add(m_fileMenu, "mmiFileNew", QT_TR_NOOP("&New")), &QAction::triggered, this, [this] {
        if (m_frame) m_frame->fileNew();
    });
    connect(add(m_fileMenu, "mmiFileOpen", QT_TR_NOOP("&Open")), &QAction::triggered, this, [this] {
        if (m_frame) m_frame->fileOpen();
    });
    // Saving: Ctrl+S works wherever the focus is inside this window, whichever menus the
    // frame's menu bar shows.
    QAction* save = add(m_fileMenu, "mmiFileSave", QT_TR_NOOP("&Save"));
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(save);
    connect(save, &QAction::triggered, this, &TfrmProbTipo::mmiFileSaveClick);
    connect(add(m_fileMenu, "mmiFileSaveAs", QT_TR_NOOP("Save &As…")), &QAction::triggered, this,
            &TfrmProbTipo::mmiFileSaveAsClick);
    connect(add(m_fileMenu, "mmiFileExport", QT_TR_NOOP("&Export…")), &QAction::triggered, this,
            &TfrmProbTipo::mmiFileExportClick);
    connect(add(m_fileMenu, "mmiFileImport", QT_TR_NOOP("&Import…")), &QAction::triggered, this,
            &TfrmProbTipo::mmiFileImportClick);
    connect(add(m_fileMenu, "mmiFileClose", QT_TR_NOOP("&Close")), &QAction::triggered, this,
            &TfrmProbTipo::closeWindow);
    m_fileMenu->addSeparator();
    connect(add(m_fileMenu, "mmiFileExit", QT_TR_NOOP("&Exit")), &QAction::triggered, this, [this] {
        if (m_frame) m_frame->fileExit();
    });

    m_windowMenu =
        addMenu("mnuWindow", QT_TR_NOOP("&Window"), QT_TR_NOOP("Window related commands"));
    // The frame fills this menu just before each showing, so its items are current whenever it
    // opens.
    connect(m_windowMenu, &QMenu::aboutToShow, this, [this] {
        if (m_frame) m_frame->fillWindowMenu(m_windowMenu);
    });

    m_helpMenu = addMenu("mnuHelp", QT_TR_NOOP("&Help"), QT_TR_NOOP("Help topics"));
    connect(add(m_helpMenu, "mmiHelpAbout", QT_TR_NOOP("About...")), &QAction::triggered, this,
            [this] {
                if (m_frame) m_frame->helpAbout();
            });
    connect(add(m_helpMenu, "mnuHelpDesc", QT_TR_NOOP("&Description")), &QAction::triggered, this,
            [this] {
                if (m_frame) m_frame->helpDescription();
            });
}

// The language changed: the window's own texts, then the core's (asked again, not calculated
// again), then the boxes' captions and tooltips as the core words them now.
void TfrmProbTipo::changeEvent(QEvent* event) {
    // A language change before the logic exists is passed on without updating any text.
    if (event->type() == QEvent::LanguageChange && m_wizard) {
        m_texts.apply();
        m_keeper->updateTitle();
        // The Results page shown again is the same calculation: the study window keeps its
        // results and takes the new names.
        m_retranslating = true;
        m_wizard->retranslate();
        m_retranslating = false;
        // The pages come after the logic because the depth caption is the logic's new wording.
        m_pages->retranslate(m_wizard->depthCaption());
        m_study->retranslate(*m_wizard);
    }
    QWidget::changeEvent(event);
}

// Ctrl+Return presses the command that moves the user on: the Continue of the open question,
// else the page's own Continue or Calculation; F9 presses Calculation. They act only while the
// focus is inside this window, so that each calculation window keeps its own.
void TfrmProbTipo::buildShortcuts() {
    const auto add = [this](const QKeySequence& keys, bool calculationOnly) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, calculationOnly] { pressCommand(calculationOnly); });
    };
    // Both Ctrl+Return keys, main and keypad, press the same command; only F9 is limited to
    // Calculation.
    add(taldor::wizard::kCommandKeys, false);
    add(taldor::wizard::kCommandKeypadKeys, false);
    add(taldor::wizard::kCalculationKey, true);
}

// ---- User events ------------------------------------------------------------------------------

void TfrmProbTipo::boxChanged(Box box) {
    if (!m_wizard) return;
    // The logic reacts first, so the keeper's modified state includes what that reaction changed.
    m_wizard->boxChanged(box);
    m_keeper->updateModified();
}

void TfrmProbTipo::pressCommand(bool calculationOnly) {
    if (!m_wizard) return;
    QPushButton* button = nullptr;
    if (!calculationOnly) {
        for (int c = 0; c < taldor::kContinueCount; ++c) {
            // If several Continue buttons are visible, the last in index order is pressed.
            if (m_pages->continueButton(c)->isVisible()) button = m_pages->continueButton(c);
        }
    }
    if (!button) {
        const Page page = m_wizard->activePage();
        // Calculation (the Structure Data command) answers both keys; the Nivel2 command answers
        // only Ctrl+Return. On the other pages there is no command to press.
        if (page == Page::Nivel3) button = m_pages->command(Page::Nivel3);
        if (page == Page::Nivel2 && !calculationOnly) button = m_pages->command(Page::Nivel2);
    }
    if (!button || !button->isVisible() || !button->isEnabled()) return;
    // As a click would: the focus moves to the button first, which is the exit of the box being
    // edited; a refused value keeps the focus, and the button is then not pressed.
    button->setFocus(Qt::ShortcutFocusReason);
    // Focus and visibility are checked again because the box's exit may refuse the focus or change
    // what is shown.
    if (button->hasFocus() && button->isVisible()) button->click();
}

void TfrmProbTipo::userChangedPage(int index) {
    // Keyboard page changes (Ctrl+Tab, the arrows on the tab bar) ask the logic too; mouse
    // clicks on the tabs never get here, the exit guard hands them over directly.
    if (m_view->showingPage() || !m_wizard || index < 0) return;
    // A refused change puts the tab control back on the logic's page, through the view so the
    // change is not taken as the user's.
    if (!m_wizard->selectPage(static_cast<Page>(index)))
        m_view->showActivePage(m_wizard->activePage());
}

void TfrmProbTipo::continueClicked(int index) {
    if (!m_wizard) return;
    // `checkedId` gives -1 when no answer is checked.
    const auto item = [this](Question q) { return m_pages->answers(q)->checkedId(); };
    switch (index) {
        case 0:
            m_wizard->btnContAfue01Click(item(Question::Rg0));
            break;
        case 1:
            // The obstacle question that is open is the one of the Local Data code.
            for (Question q : {Question::Rg00, Question::Rg01, Question::Rg02}) {
                if (m_wizard->questionVisible(q)) {
                    m_wizard->btnContAfue12Click(item(q));
                    break;
                }
            }
            break;
        case 2:
            m_wizard->btnContAfue23Click(item(Question::Rg000));
            break;
        default:
            break;
    }
}

void TfrmProbTipo::pickerClicked(Box box) {
    // A cancelled picker gives no value and leaves the box as it was.
    const std::optional<QString> value = taldor::reference::RunPicker(this, box);
    if (value && m_wizard) m_wizard->pickerChosen(box, value->toStdString());
}

void TfrmProbTipo::reportClicked() {
    if (!m_wizard) return;
    // The report's chart page repeats the Graphic page's time axis and zoom; observations given
    // in its dialog are kept with the calculation.
    QString observations = m_keeper->observations();
    taldor::ReportHeader header = m_keeper->header();
    taldor::output::ShowReport(this, *m_wizard, m_keeper->name().toStdString(), observations,
                               header,
                               taldor::output::ReportChartViewOf(m_pages->chart()->content()));
    m_keeper->setHeader(header);
    m_keeper->setObservations(observations);
}

void TfrmProbTipo::studyClicked() {
    if (m_wizard) m_study->open(*m_wizard);
}

void TfrmProbTipo::resultsShown() {
    // Whether the study button is available depends on `follow` for the new results.
    if (m_wizard && !m_retranslating)
        m_pages->results()->setStudyAvailable(m_study->follow(*m_wizard));
}

void TfrmProbTipo::closeWindow() {
    // Inside an MDI sub-window the sub-window is closed, so the frame loses the whole sub-window
    // rather than leaving an empty one.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
    } else {
        close();
    }
}

// ---- Keeping the calculation ------------------------------------------------------------------

bool TfrmProbTipo::mmiFileSaveClick() {
    return m_keeper->save(false);
}

bool TfrmProbTipo::mmiFileSaveAsClick() {
    return m_keeper->save(true);
}

void TfrmProbTipo::mmiFileExportClick() {
    m_keeper->exportFile();
}

void TfrmProbTipo::mmiFileImportClick() {
    m_keeper->importFile();
}

void TfrmProbTipo::closeEvent(QCloseEvent* event) {
    // When saving is declined or fails, the close is ignored and the window stays open.
    if (!maySave()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
