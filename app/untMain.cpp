#include "app/untMain.h"

#include <QAction>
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
#include "app/SvgIcon.h"
#include "app/untAbrir.h"
#include "app/untIntro.h"
#include "app/untPict.h"
#include "app/untProbDesc.h"
#include "bridge/CrossingWindow.h"
#include "casefile/CaseFile.h"
#include "casefile/CrossingFile.h"
#include "library/CaseLibrary.h"
#include "ui/Modal.h"
#include "wizard/untProbTipo.h"

namespace {

// The calculation window has a system menu and a minimise button but no maximise button.
constexpr Qt::WindowFlags kCalculationFlags =
    Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
// A picture window is as large as its drawing and no larger.
constexpr Qt::WindowFlags kPictureFlags = kCalculationFlags;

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
    setWindowTitle(QStringLiteral("OSKA - TALDOR - PALUX S.A."));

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
    createMenus();
    createToolBar();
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

QAction* TMainForm::makeAction(const char* name, const QString& caption, const QString& hint,
                               const QString& icon, void (TMainForm::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    taldor::app::ApplyHint(action, hint);
    if (!icon.isEmpty()) action->setIcon(taldor::app::SvgIcon(icon));
    connect(action, &QAction::triggered, this, handler);
    // Held by the frame itself too, so that the shortcuts do not hang on the frame's menus,
    // which leave the menu bar while a child window's menu stands in their place.
    addAction(action);
    return action;
}

void TMainForm::createActions() {
    FileNew1 =
        makeAction("FileNew1", QStringLiteral("&New"), QStringLiteral("New|Create a new file"),
                   QStringLiteral(":/icons/new.svg"), &TMainForm::mmiFileNewClick);
    FileNew1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    FileNewCrossing1 =
        makeAction("FileNewCrossing1", tr("New &bridge crossing"),
                   tr("New bridge crossing|Total scour at the piers and abutments of a bridge"),
                   QString(), &TMainForm::mmiFileNewCrossingClick);
    FileOpen1 = makeAction("FileOpen1", QStringLiteral("&Open"), QStringLiteral("Open|Open a file"),
                           QStringLiteral(":/icons/open.svg"), &TMainForm::FileOpen1Execute);
    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FileExit1 =
        makeAction("FileExit1", QStringLiteral("E&xit"), QStringLiteral("Exit|Exit application"),
                   QStringLiteral(":/icons/exit.svg"), &TMainForm::FileExit1Execute);
    HelpAbout1 = makeAction("HelpAbout1", QStringLiteral("&About..."),
                            QStringLiteral("About|Program name, version and maker"),
                            QStringLiteral(":/icons/about.svg"), &TMainForm::mmiHelpAboutClick);
    WindowCascade1 =
        makeAction("WindowCascade1", QStringLiteral("&Cascade"), QStringLiteral("Cascade"),
                   QStringLiteral(":/icons/cascade.svg"), &TMainForm::WindowCascade1Execute);
    WindowTileHorizontal1 = makeAction(
        "WindowTileHorizontal1", QStringLiteral("Tile &Horizontally"),
        QStringLiteral("Tile Horizontally"), QStringLiteral(":/icons/tilehorizontal.svg"),
        &TMainForm::WindowTileHorizontal1Execute);
    WindowTileVertical1 =
        makeAction("WindowTileVertical1", QStringLiteral("Tile &Vertically"),
                   QStringLiteral("Tile Vertically"), QStringLiteral(":/icons/tilevertical.svg"),
                   &TMainForm::WindowTileVertical1Execute);
    mmiHelpDesc =
        makeAction("mmiHelpDesc", QStringLiteral("&Description"),
                   QStringLiteral("Description|Description of the calculation methodology"),
                   QString(), &TMainForm::mmiHelpDescClick);
}

void TMainForm::createMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mmiFile"));
    taldor::app::ApplyHint(file->menuAction(), QStringLiteral("File related commands"));
    file->addAction(FileNew1);
    file->addAction(FileNewCrossing1);
    file->addAction(FileOpen1);
    file->addSeparator();
    file->addAction(FileExit1);

    auto* help = new QMenu(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("mmiHelp"));
    taldor::app::ApplyHint(help->menuAction(), QStringLiteral("Help topics"));
    help->addAction(HelpAbout1);
    help->addAction(mmiHelpDesc);

    m_menus = {file, help};
}

void TMainForm::createToolBar() {
    m_toolBar = addToolBar(QStringLiteral("ToolBar1"));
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
            if (!own.isEmpty()) menus = own;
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
    for (const taldor::library::CaseRecord& record : chosen) openRecord(record);
}

void TMainForm::openLibrary(const QString& path) {
    m_library = std::make_unique<taldor::library::CaseLibrary>(path);
    if (!m_library->problem().isEmpty()) taldor::ui::Information(this, m_library->problem());
    if (!m_library->usable()) m_library.reset();
}

TfrmProbTipo* TMainForm::openRecord(const taldor::library::CaseRecord& record) {
    auto* window = new TfrmProbTipo(this);
    addChild(window, kCalculationFlags);
    window->loadRecord(record);
    return window;
}

void TMainForm::openCaseFile(const QString& path) {
    // A case file is one short line; anything much larger is not one.
    constexpr qint64 kMaxCaseFile = 1 << 20;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        taldor::ui::Information(
            this, QStringLiteral("The file %1 cannot be read: %2").arg(shown, file.errorString()));
        return;
    }
    if (file.size() > kMaxCaseFile) {
        taldor::ui::Information(this, QStringLiteral("The file %1 is not a taldor case: it is "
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
                                    ? QStringLiteral("The file %1 cannot be opened: %2")
                                    : QStringLiteral("The file %1 is not a taldor case: %2");
        taldor::ui::Information(this, message.arg(shown, QString::fromStdString(*problem)));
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
