#pragma once
// The frame window: a multiple-document workspace for the calculation windows, the
// methodology description and the picture windows, with the program's menu, tool bar and
// status bar.

#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

#include "ui/FrameServices.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class CrossingWindow;
class TfrmProbTipo;

namespace taldor::library {
class CaseLibrary;
struct CaseRecord;
}  // namespace taldor::library

class TMainForm : public QMainWindow, public taldor::ui::FrameServices {
    Q_OBJECT
public:
    // Shows the intro window modally while it is created, before the frame itself appears.
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The commands the child windows forward here.
    void fileNew() override;
    void fileOpen() override;
    void fileExit() override;
    void helpAbout() override;
    void helpDescription() override;
    void openPicture(const QString& windowClass, QWidget* owner) override;
    taldor::library::CaseLibrary* caseLibrary() override { return m_library.get(); }
    void openCaseFile(const QString& path) override;
    void fillWindowMenu(QMenu* menu) override;

    // Uses the library at `path`: a file (created when missing) or a team library's URI. A
    // library that cannot be used is reported, naming it, and the program goes on without one;
    // one that cannot be written is opened read-only with a message saying so. The frame's
    // title shows the library in use.
    void openLibrary(const QString& path);
    // A new calculation window showing a saved calculation; when a window already shows it,
    // that window, brought forward.
    TfrmProbTipo* openRecord(const taldor::library::CaseRecord& record);
    // The same for a saved bridge crossing: one window per crossing.
    CrossingWindow* openCrossingRecord(const taldor::library::CaseRecord& record);

    // Handlers of the frame's actions and menu items.
    void mmiFileNewClick();
    // File > New bridge crossing: a new bridge crossing window.
    void mmiFileNewCrossingClick();
    void FileOpen1Execute();
    void FileExit1Execute();
    void mmiHelpAboutClick();
    void mmiHelpDescClick();
    void WindowCascade1Execute();
    void WindowTileHorizontal1Execute();
    void WindowTileVertical1Execute();

    QMdiArea* workspace() const { return m_workspace; }
    // The frame's own menus, shown while no child window with a menu of its own is active.
    QList<QMenu*> frameMenus() const { return m_menus; }

protected:
    // Every child window goes without a question, the last opened first.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The language changed: every text of the frame is shown again in it.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void createActions();
    void createMenus();
    void createToolBar();
    QAction* makeAction(const char* name, const QString& icon, void (TMainForm::*handler)());
    void retranslateUi();
    void chooseLanguage(const QString& language);
    void checkLanguage();
    QMdiSubWindow* addChild(QWidget* child, Qt::WindowFlags flags);
    QMdiSubWindow* findChildOfClass(const QString& className) const;
    void updateMenus();
    void updateTitle();
    void destroyChildren();

    std::unique_ptr<taldor::library::CaseLibrary> m_library;
    QMdiArea* m_workspace = nullptr;
    QToolBar* m_toolBar = nullptr;
    QList<QMenu*> m_menus;
    QMenu* m_file = nullptr;
    QMenu* m_help = nullptr;
    // The languages, offered whichever window is active.
    QMenu* m_language = nullptr;

    QAction* FileNew1 = nullptr;
    QAction* FileNewCrossing1 = nullptr;
    QAction* FileOpen1 = nullptr;
    QAction* FileExit1 = nullptr;
    QAction* HelpAbout1 = nullptr;
    QAction* WindowCascade1 = nullptr;
    QAction* WindowTileHorizontal1 = nullptr;
    QAction* WindowTileVertical1 = nullptr;
    QAction* mmiHelpDesc = nullptr;
};
