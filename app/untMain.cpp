#include "app/untMain.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "app/Hint.h"
#include "app/LanguageChoice.h"
#include "app/SvgIcon.h"
#include "app/untAbrir.h"
#include "app/untIntro.h"
#include "app/untPict.h"
#include "app/untProbDesc.h"
#include "bridge/CrossingWindow.h"
#include "casefile/CaseFile.h"
#include "casefile/CrossingFile.h"
#include "compute/state/InputBoxes.h"
#include "compute/window/CaseRoad.h"
#include "library/CaseLibrary.h"
#include "ui/Modal.h"
#include "wizard/untProbTipo.h"

namespace {

// A picture window has a system menu and a minimise button but no maximise button: it is as
// large as its drawing and no larger.
constexpr Qt::WindowFlags kPictureFlags = Qt::SubWindow | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
// A calculation window may be maximised too: its pages, tables and chart take the room.
constexpr Qt::WindowFlags kCalculationFlags = kPictureFlags | Qt::WindowMaximizeButtonHint;

// Child windows that are being closed are still listed until their deletion; they do not count.
QList<QMdiSubWindow*> OpenSubWindows(const QMdiArea* area) {
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isHidden() && sub->widget()) open << sub;
    return open;
}

// The open windows that are not minimised share the workspace equally, laid out along
// `direction` (Qt::Horizontal: side by side), each as deep as the workspace across it; a
// maximised one is shown normal first.
void Tile(QMdiArea* workspace, Qt::Orientation direction) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : OpenSubWindows(workspace))
        if (!sub->isMinimized()) windows << sub;
    if (windows.isEmpty()) return;
    const QRect area = workspace->viewport()->rect();
    const bool sideBySide = direction == Qt::Horizontal;
    const int length = sideBySide ? area.width() : area.height();
    const int share = std::max(1, length / static_cast<int>(windows.size()));
    int at = 0;
    for (QMdiSubWindow* sub : windows) {
        if (sub->isMaximized()) sub->showNormal();
        if (sideBySide) {
            sub->setGeometry(at, 0, share, area.height());
        } else {
            sub->setGeometry(0, at, area.width(), share);
        }
        at += share;
    }
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));

    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("mdiArea"));
    m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_workspace);
    // When a child window closes, the one used before it becomes active again, not the next in
    // creation order: the keystrokes that follow go where the user was working.
    m_workspace->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &TMainForm::updateMenus);

    createActions();
    createToolBar();
    createMenus();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    updateMenus();
    setWindowState(Qt::WindowMaximized);

    FormCreate();
}

TMainForm::~TMainForm() {
    // The children go first, while the workspace that lists them is whole (including those that
    // closeEvent left for the event loop, if it has not run since).
    disconnect(m_workspace, nullptr, this, nullptr);
    destroyChildren();
}

void TMainForm::FormCreate() {
    TfrmIntro intro(this);
    taldor::ui::ExecDialog(&intro);
}

QAction* TMainForm::makeAction(const char* name, const QString& icon,
                               void (TMainForm::*handler)()) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    if (!icon.isEmpty()) action->setIcon(taldor::app::SvgIcon(icon));
    connect(action, &QAction::triggered, this, handler);
    // Held by the frame itself too, so that the shortcuts do not hang on the frame's menus,
    // which leave the menu bar while a child window's menu stands in their place.
    addAction(action);
    return action;
}

void TMainForm::createActions() {
    FileNew1 =
        makeAction("FileNew1", QStringLiteral(":/icons/new.svg"), &TMainForm::mmiFileNewClick);
    FileNew1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    FileOpen1 =
        makeAction("FileOpen1", QStringLiteral(":/icons/open.svg"), &TMainForm::FileOpen1Execute);
    FileNewCrossing1 =
        makeAction("FileNewCrossing1", QString(), &TMainForm::mmiFileNewCrossingClick);
    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FileExit1 =
        makeAction("FileExit1", QStringLiteral(":/icons/exit.svg"), &TMainForm::FileExit1Execute);
    HelpAbout1 = makeAction("HelpAbout1", QStringLiteral(":/icons/about.svg"),
                            &TMainForm::mmiHelpAboutClick);
    WindowCascade1 = makeAction("WindowCascade1", QStringLiteral(":/icons/cascade.svg"),
                                &TMainForm::WindowCascade1Execute);
    WindowTileHorizontal1 =
        makeAction("WindowTileHorizontal1", QStringLiteral(":/icons/tilehorizontal.svg"),
                   &TMainForm::WindowTileHorizontal1Execute);
    WindowTileVertical1 =
        makeAction("WindowTileVertical1", QStringLiteral(":/icons/tilevertical.svg"),
                   &TMainForm::WindowTileVertical1Execute);
    mmiHelpDesc = makeAction("mmiHelpDesc", QString(), &TMainForm::mmiHelpDescClick);
}

void TMainForm::createMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    m_file = new QMenu(this);
    m_file->setObjectName(QStringLiteral("mmiFile"));
    m_file->addAction(FileNew1);
    m_file->addAction(FileNewCrossing1);
    m_file->addAction(FileOpen1);
    m_file->addSeparator();
    m_file->addAction(FileExit1);

    m_help = new QMenu(this);
    m_help->setObjectName(QStringLiteral("mmiHelp"));
    m_help->addAction(HelpAbout1);
    m_help->addAction(mmiHelpDesc);

    // Each language named in its own words, so that a user who cannot read the other one finds
    // their own.
    m_language = new QMenu(this);
    m_language->setObjectName(QStringLiteral("mmiLanguage"));
    auto* choices = new QActionGroup(this);
    const struct {
        const char* name;
        const char* language;
        QString caption;
    } languages[] = {{"mmiLanguageEn", "en", QStringLiteral("English")},
                     {"mmiLanguageEs", "es", QStringLiteral("Espa\u00f1ol")}};
    for (const auto& l : languages) {
        QAction* action = m_language->addAction(l.caption);
        action->setObjectName(QString::fromLatin1(l.name));
        action->setCheckable(true);
        action->setData(QString::fromLatin1(l.language));
        choices->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = QString::fromLatin1(l.language)] { chooseLanguage(language); });
    }
    connect(m_language, &QMenu::aboutToShow, this, &TMainForm::checkLanguage);
    checkLanguage();

    m_menus = {m_file, m_language, m_help};
    retranslateUi();
}

// The texts of the frame's own actions and menus, in the language in use.
void TMainForm::retranslateUi() {
    setWindowTitle(tr("OSKA - TALDOR - PALUX S.A."));
    const auto set = [](QAction* action, const QString& caption, const QString& hint) {
        action->setText(caption);
        taldor::app::ApplyHint(action, hint);
    };
    set(FileNew1, tr("&New"), tr("New|Create a new file"));
    set(FileNewCrossing1, tr("New &bridge crossing"),
        tr("New bridge crossing|Total scour at the piers and abutments of a bridge"));
    set(FileOpen1, tr("&Open"), tr("Open|Open a file"));
    set(FileExit1, tr("E&xit"), tr("Exit|Exit application"));
    set(HelpAbout1, tr("&About..."), tr("About|Program name, version and maker"));
    set(WindowCascade1, tr("&Cascade"), tr("Cascade"));
    set(WindowTileHorizontal1, tr("Tile &Horizontally"), tr("Tile Horizontally"));
    set(WindowTileVertical1, tr("Tile &Vertically"), tr("Tile Vertically"));
    set(mmiHelpDesc, tr("&Description"),
        tr("Description|Description of the calculation methodology"));
    m_file->setTitle(tr("&File"));
    taldor::app::ApplyHint(m_file->menuAction(), tr("File related commands"));
    m_help->setTitle(tr("&Help"));
    taldor::app::ApplyHint(m_help->menuAction(), tr("Help topics"));
    m_language->setTitle(tr("&Language"));
    taldor::app::ApplyHint(m_language->menuAction(),
                           tr("Language|The language of the program's windows"));
    if (m_toolBar) m_toolBar->setWindowTitle(tr("Tool bar"));
}

void TMainForm::chooseLanguage(const QString& language) {
    QString error;
    if (!taldor::app::UseLanguage(language, true, &error))
        taldor::ui::Information(this, tr("The language cannot be changed: %1").arg(error));
    checkLanguage();
}

void TMainForm::checkLanguage() {
    const QString current = taldor::app::CurrentLanguage();
    for (QAction* action : m_language->actions())
        action->setChecked(action->data().toString() == current);
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        checkLanguage();
    }
    QMainWindow::changeEvent(event);
}

void TMainForm::createToolBar() {
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->addAction(FileNew1);
    m_toolBar->addSeparator();
    m_toolBar->addAction(WindowCascade1);
    m_toolBar->addAction(WindowTileHorizontal1);
    m_toolBar->addAction(WindowTileVertical1);
}

// The menu bar shows the menus of the active child window when it has its own, in place of the
// frame's; otherwise the frame's. The window that was active stays current while a modal dialog
// holds the focus, so that the menus do not flicker.
void TMainForm::updateMenus() {
    QList<QMenu*> menus = m_menus;
    if (QMdiSubWindow* sub = m_workspace->currentSubWindow()) {
        if (auto* owner = dynamic_cast<taldor::ui::MenuOwner*>(sub->widget())) {
            const QList<QMenu*> own = owner->ownMenus();
            if (!own.isEmpty()) {
                // The language is chosen from every window: its menu stands before the last
                // ("Help").
                menus = own;
                menus.insert(menus.size() - 1, m_language);
            }
        }
    }
    QList<QAction*> wanted;
    for (QMenu* menu : menus) wanted << menu->menuAction();
    QMenuBar* bar = menuBar();
    if (bar->actions() == wanted) return;
    for (QAction* action : bar->actions()) bar->removeAction(action);
    bar->addActions(wanted);
}

QMdiSubWindow* TMainForm::addChild(QWidget* child, Qt::WindowFlags flags) {
    QMdiSubWindow* sub = m_workspace->addSubWindow(child, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    child->installEventFilter(this);
    // A child destroyed on its own (its window closes itself) takes its frame with it.
    connect(child, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    child->show();
    sub->show();
    return sub;
}

// A child that closes itself (the "&Close" of its own menu) would leave its empty frame in the
// workspace; once its close has gone through, the frame closes too.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        auto* child = static_cast<QWidget*>(watched);
        QPointer<QWidget> guard(child);
        QPointer<QMdiSubWindow> sub(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
        const bool wasHidden = child->isHidden();
        QTimer::singleShot(0, this, [guard, sub, wasHidden] {
            if (!sub || sub->isHidden()) return;
            if (!guard || (guard->isHidden() && !wasHidden)) sub->close();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

QMdiSubWindow* TMainForm::findChildOfClass(const QString& className) const {
    for (QMdiSubWindow* sub : OpenSubWindows(m_workspace))
        if (className == QLatin1String(sub->widget()->metaObject()->className())) return sub;
    return nullptr;
}

void TMainForm::fileNew() {
    mmiFileNewClick();
}
void TMainForm::fileOpen() {
    FileOpen1Execute();
}
void TMainForm::fileExit() {
    FileExit1Execute();
}
void TMainForm::helpAbout() {
    mmiHelpAboutClick();
}
void TMainForm::helpDescription() {
    mmiHelpDescClick();
}

void TMainForm::mmiFileNewClick() {
    addChild(new TfrmProbTipo(this), kCalculationFlags);
}

void TMainForm::mmiFileNewCrossingClick() {
    addChild(new CrossingWindow(this, this), kCalculationFlags);
}

void TMainForm::FileOpen1Execute() {
    std::vector<taldor::library::CaseRecord> chosen;
    {
        TfrmAbrir dialog(m_library.get(), this);
        if (taldor::ui::ExecDialog(&dialog) != QDialog::Accepted) return;
        chosen = dialog.chosen();
    }
    for (const taldor::library::CaseRecord& record : chosen) {
        if (record.kind == taldor::library::CaseKind::Crossing)
            openCrossingRecord(record);
        else
            openRecord(record);
    }
}

void TMainForm::openLibrary(const QString& path) {
    m_library = std::make_unique<taldor::library::CaseLibrary>(path);
    if (!m_library->problem().isEmpty()) taldor::ui::Information(this, m_library->problem());
    if (!m_library->usable()) m_library.reset();
    updateTitle();
}

// The program's caption, then the library in use, so that two programs on two libraries are
// told apart at a glance.
void TMainForm::updateTitle() {
    const QString caption = QStringLiteral("OSKA - TALDOR - PALUX S.A.");
    if (!m_library) {
        setWindowTitle(caption);
        return;
    }
    const QString where = taldor::app::LibraryLocation(*m_library);
    setWindowTitle(m_library->writable() ? tr("%1 - library %2").arg(caption, where)
                                         : tr("%1 - library %2 (read-only)").arg(caption, where));
}

TfrmProbTipo* TMainForm::openRecord(const taldor::library::CaseRecord& record) {
    // One window per saved calculation: a second one would save over the first's work. The one
    // open comes forward instead, as it stands.
    if (record.id != 0) {
        for (QMdiSubWindow* sub : OpenSubWindows(m_workspace)) {
            auto* open = qobject_cast<TfrmProbTipo*>(sub->widget());
            if (!open || open->libraryId() != record.id) continue;
            if (sub->isMinimized()) sub->showNormal();
            m_workspace->setActiveSubWindow(sub);
            return open;
        }
    }
    auto* window = new TfrmProbTipo(this);
    addChild(window, kCalculationFlags);
    window->loadRecord(record);
    return window;
}

CrossingWindow* TMainForm::openCrossingRecord(const taldor::library::CaseRecord& record) {
    // One window per saved crossing, as for calculations.
    if (record.id != 0) {
        for (QMdiSubWindow* sub : OpenSubWindows(m_workspace)) {
            auto* open = qobject_cast<CrossingWindow*>(sub->widget());
            if (!open || open->libraryId() != record.id) continue;
            if (sub->isMinimized()) sub->showNormal();
            m_workspace->setActiveSubWindow(sub);
            return open;
        }
    }
    auto* window = new CrossingWindow(this, this);
    if (!window->loadRecord(record)) {
        delete window;
        return nullptr;
    }
    addChild(window, kCalculationFlags);
    return window;
}

void TMainForm::openCaseFile(const QString& path) {
    // A case file is one short line; anything much larger is not one.
    constexpr qint64 kMaxCaseFile = 1 << 20;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        taldor::ui::Information(
            this, tr("The file %1 cannot be read: %2").arg(shown, file.errorString()));
        return;
    }
    if (file.size() > kMaxCaseFile) {
        taldor::ui::Information(this, tr("The file %1 is not a taldor case: it is "
                                         "far too large for one.")
                                          .arg(shown));
        return;
    }
    const std::string text = file.readAll().toStdString();
    // A bridge crossing's file opens in a crossing window.
    taldor::casefile::Json json;
    if (!taldor::casefile::ParseJsonText(text, json) && taldor::casefile::IsCrossing(json)) {
        taldor::crossing::BridgeCrossing crossing;
        if (const auto problem = taldor::casefile::ReadCrossing(json, crossing)) {
            const QString message = problem->code == "newer_format"
                                        ? tr("The file %1 cannot be opened: %2")
                                        : tr("The file %1 is not a taldor crossing: %2");
            taldor::ui::Information(this,
                                    message.arg(shown, QString::fromStdString(problem->message)));
            return;
        }
        auto* window = new CrossingWindow(this, this);
        addChild(window, kCalculationFlags);
        window->loadCrossing(crossing);
        return;
    }
    taldor::casefile::CaseInput c;
    if (const auto problem = taldor::casefile::ReadCaseText(text, c)) {
        // A case written by a newer version of the program is a case all the same.
        const QString message = c.format > taldor::casefile::kCaseFormat
                                    ? tr("The file %1 cannot be opened: %2")
                                    : tr("The file %1 is not a taldor case: %2");
        taldor::ui::Information(this, message.arg(shown, QString::fromStdString(*problem)));
        return;
    }
    // A value the window would refuse: the case is first followed without a window, so that
    // a refusal leaves no half-filled window behind. The file and the box are named.
    taldor::RecordedWindow trial;
    const taldor::RoadOutcome outcome = taldor::FollowCase(trial, c);
    if (outcome.stop == taldor::RoadOutcome::Stop::Refused && outcome.box) {
        std::string value;
        for (const auto& [box, typed] : c.boxes)
            if (box == *outcome.box) value = typed;
        taldor::ui::Information(
            this,
            tr("The file %1 cannot be opened: its value \"%2\" for the box \"%3\" is refused. "
               "%4")
                .arg(shown, QString::fromStdString(value),
                     QString::fromStdString(taldor::InputCaption(*outcome.box)),
                     QString::fromStdString(outcome.message)),
            QString::fromStdString(outcome.detail));
        return;
    }
    auto* window = new TfrmProbTipo(this);
    addChild(window, kCalculationFlags);
    window->loadCase(c);
}

// The arrangement commands, then one entry per open window, the active one ticked.
void TMainForm::fillWindowMenu(QMenu* menu) {
    menu->clear();
    menu->addAction(WindowCascade1);
    menu->addAction(WindowTileHorizontal1);
    menu->addAction(WindowTileVertical1);
    const QList<QMdiSubWindow*> open = OpenSubWindows(m_workspace);
    if (!open.isEmpty()) menu->addSeparator();
    int n = 0;
    for (QMdiSubWindow* sub : open) {
        ++n;
        const QString caption = n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(sub->windowTitle())
                                       : QStringLiteral("%1 %2").arg(n).arg(sub->windowTitle());
        QAction* action = menu->addAction(caption);
        action->setObjectName(QStringLiteral("mmiWindow%1").arg(n));
        action->setCheckable(true);
        action->setChecked(sub == m_workspace->activeSubWindow());
        QPointer<QMdiSubWindow> target(sub);
        connect(action, &QAction::triggered, this, [this, target] {
            if (target) m_workspace->setActiveSubWindow(target);
        });
    }
}

void TMainForm::FileExit1Execute() {
    close();
}

void TMainForm::mmiHelpAboutClick() {
    TfrmIntro intro(this);
    taldor::ui::ExecDialog(&intro);
}

// At most one description window; when one is open nothing happens, and it is not brought
// forward either.
void TMainForm::mmiHelpDescClick() {
    if (findChildOfClass(QString::fromLatin1(TfrmProbDesc::staticMetaObject.className()))) return;
    addChild(new TfrmProbDesc(this), Qt::WindowFlags());
}

// A picture window remembers the window it was opened from (the one in use when its button was
// pressed) and hands the work back to it when it closes.
void TMainForm::openPicture(const QString& windowClass, QWidget* owner) {
    if (findChildOfClass(windowClass)) return;
    TfrmPict* picture = taldor::app::CreatePictureWindow(windowClass);
    if (!picture) return;
    const QPointer<QMdiSubWindow> opener = m_workspace->currentSubWindow();
    QMdiSubWindow* sub = addChild(picture, kPictureFlags);
    if (owner) connect(owner, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    // Once the workspace has done its own choosing; never while the frame itself goes.
    connect(sub, &QObject::destroyed, this, [this, opener] {
        QTimer::singleShot(0, this, [this, opener] {
            if (opener && !opener->isHidden() && opener->widget())
                m_workspace->setActiveSubWindow(opener);
        });
    });
}

void TMainForm::WindowCascade1Execute() {
    m_workspace->cascadeSubWindows();
}

// One above the other, each as wide as the workspace.
void TMainForm::WindowTileHorizontal1Execute() {
    Tile(m_workspace, Qt::Vertical);
}

// Side by side, each as high as the workspace.
void TMainForm::WindowTileVertical1Execute() {
    Tile(m_workspace, Qt::Horizontal);
}

void TMainForm::destroyChildren() {
    QList<QPointer<QMdiSubWindow>> subs;
    for (QMdiSubWindow* sub : m_workspace->subWindowList(QMdiArea::CreationOrder)) subs << sub;
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) delete it->data();
}

// The command may come from a child's own menu ("&Exit"), whose handler is still running when
// the frame closes: the children are hidden at once and destroyed, the last opened first, as
// soon as control is back in the event loop. None of them is asked anything.
void TMainForm::closeEvent(QCloseEvent* event) {
    const QList<QMdiSubWindow*> subs = m_workspace->subWindowList(QMdiArea::CreationOrder);
    // A calculation not in the library is offered to be saved first; Cancel keeps the program.
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        auto* calculation = qobject_cast<TfrmProbTipo*>((*it)->widget());
        if (!calculation || (*it)->isHidden() || !calculation->needsSavePrompt()) continue;
        m_workspace->setActiveSubWindow(*it);
        if (!calculation->maySave()) {
            event->ignore();
            return;
        }
    }
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        (*it)->hide();
        (*it)->deleteLater();
    }
    event->accept();
}
