#pragma once
// Every modal interaction of the program (information messages, modal dialogs, the report
// preview) goes through this one seam, so that tests can answer it.

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QDialog;
class QWidget;

namespace taldor::ui {

class ModalHandler {
public:
    virtual ~ModalHandler() = default;
    // An information message with one OK button; `informative`, when not empty, is a second,
    // plainer line under the message that explains it.
    virtual void information(QWidget* parent, const QString& text, const QString& informative) = 0;
    // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog* dialog) = 0;
    // Asks for the name of a file to write, starting from `suggested`; `filter` lists the file
    // types as QFileDialog takes them. An empty text means the user cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter);
};

// Replaces the handler; nullptr restores the real one (QMessageBox, QDialog::exec). Returns the
// previous handler.
ModalHandler* SetModalHandler(ModalHandler* handler);

// The information box: icon, the text (and the informative line under it, if any), one OK
// button, titled with the application's name.
void Information(QWidget* parent, const QString& text, const QString& informative = QString());
// Shows a modal dialog through the handler.
int ExecDialog(QDialog* dialog);
// A question box (a QMessageBox with the given standard buttons, `escape` for its close box)
// shown through the handler as a dialog; returns the standard button clicked, or `escape` when
// it closed without a click. Its object name is "msgQuestion", for tests.
int Ask(QWidget* parent, const QString& text, int buttons, int defaultButton, int escape);
// The save-file dialog through the handler.
QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                     const QString& filter);

// A modal dialog that the window manager minimises is restored at once (ExecDialog and the
// information box do this for every dialog they show).
void KeepRestored(QWidget* dialog);

// The title-bar buttons of a dialog-style window: the close button alone (no minimise, no
// maximise, no context help), whatever the window manager would offer by default.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A handler for tests: records every message and answers every dialog with a function of the
// test's choice (by default it rejects the dialog without showing it); a save-file dialog is
// answered by onSaveFile (by default cancelled).
class RecordingModalHandler : public ModalHandler {
public:
    RecordingModalHandler();
    ~RecordingModalHandler() override;
    void information(QWidget* parent, const QString& text, const QString& informative) override;
    int exec(QDialog* dialog) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;

    QStringList messages;
    // The informative line of each message, empty for a message without one (parallel to
    // `messages`).
    QStringList informativeTexts;
    // Called with each dialog instead of showing it; returns the dialog's result.
    std::function<int(QDialog*)> onDialog;
    int dialogsShown = 0;
    // Called with the dialog's caption, suggested name and filter; returns the chosen name.
    std::function<QString(const QString&, const QString&, const QString&)> onSaveFile;
    QStringList saveCaptions;

private:
    ModalHandler* m_previous;
};

}  // namespace taldor::ui
