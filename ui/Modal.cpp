/*
 * Routes every information box, modal dialog and save-file prompt through one replaceable handler
 * pointer, which starts at a real implementation built on QMessageBox, QDialog::exec and
 * QFileDialog. Information, ExecDialog and SaveFileName call through that pointer. Ask builds its
 * own question box and shows it through ExecDialog, so a test handler answers it like any other
 * dialog. KeepRestored adds a child event filter that undoes minimising, and both ExecDialog and
 * the real information box apply it before showing. RecordingModalHandler installs itself when
 * built and puts back the previous handler when destroyed, so instances must be destroyed in
 * reverse order of creation.
 */
#include "ui/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace taldor::ui {

namespace {

// Some window managers give every dialog a minimise button whatever its hints say. A modal
// dialog minimised would leave no window to work in (the windows under it wait for it, and a
// desktop without a task bar offers no way back): it comes back at once.
class StayRestored final : public QObject {
public:
    // Parented to the dialog, so it is deleted with it; KeepRestored looks for its object name to
    // avoid adding a second filter.
    explicit StayRestored(QWidget* dialog) : QObject(dialog) {
        setObjectName(QStringLiteral("stayRestored"));
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto* dialog = static_cast<QWidget*>(watched);
            if (dialog->windowState().testFlag(Qt::WindowMinimized)) {
                // Deferred to the event loop so the restore happens after the minimise has been
                // fully handled; with the dialog as context, the call is dropped if the dialog is
                // deleted first.
                QTimer::singleShot(0, dialog, [dialog] {
                    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
                    dialog->show();
                    dialog->raise();
                    dialog->activateWindow();
                });
            }
        }
        // Never consumes the event, so the dialog itself still handles every state change.
        return false;
    }
};

class RealModalHandler final : public ModalHandler {
public:
    void information(QWidget* parent, const QString& text, const QString& informative) override {
        QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("msgInformation"));
        if (!informative.isEmpty()) {
            box.setInformativeText(informative);
            // One line, as long as it is: a box's caption and range read badly broken in two.
            if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
                label->setWordWrap(false);
        }
        // This box calls exec directly rather than through ExecDialog, so it needs its own filter.
        KeepRestored(&box);
        box.exec();
    }
    int exec(QDialog* dialog) override { return dialog->exec(); }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    }
};

RealModalHandler g_real;
ModalHandler* g_handler = &g_real;

}  // namespace

// An empty result reads as a cancel, so a handler that does not override this behaves as if the
// user always cancelled.
QString ModalHandler::saveFileName(QWidget*, const QString&, const QString&, const QString&) {
    return {};
}

ModalHandler* SetModalHandler(ModalHandler* handler) {
    ModalHandler* previous = g_handler;
    // Null falls back to the real handler, so g_handler is never null.
    g_handler = handler ? handler : &g_real;
    return previous;
}

void Information(QWidget* parent, const QString& text, const QString& informative) {
    g_handler->information(parent, text, informative);
}

int ExecDialog(QDialog* dialog) {
    // Applied before the handler runs, so the filter is there even when a test handler answers
    // without showing the dialog.
    KeepRestored(dialog);
    return g_handler->exec(dialog);
}

int Ask(QWidget* parent, const QString& text, int buttons, int defaultButton, int escape) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::StandardButtons(buttons), parent);
    box.setObjectName(QStringLiteral("msgQuestion"));
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    box.setEscapeButton(static_cast<QMessageBox::StandardButton>(escape));
    ExecDialog(&box);
    QAbstractButton* clicked = box.clickedButton();
    // With a RecordingModalHandler that has no onDialog, the box is rejected unseen, nothing is
    // clicked, and the escape value is returned.
    if (!clicked) return escape;
    const int answer = box.standardButton(clicked);
    // A clicked button that is not a standard one also counts as the escape.
    return answer == QMessageBox::NoButton ? escape : answer;
}

QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                     const QString& filter) {
    return g_handler->saveFileName(parent, caption, suggested, filter);
}

void KeepRestored(QWidget* dialog) {
    // Looks only at direct children, so a dialog shown several times gets one filter.
    if (!dialog->findChild<QObject*>(QStringLiteral("stayRestored"), Qt::FindDirectChildrenOnly))
        new StayRestored(dialog);
}

RecordingModalHandler::RecordingModalHandler() : m_previous(SetModalHandler(this)) {}

RecordingModalHandler::~RecordingModalHandler() {
    SetModalHandler(m_previous);
}

// Both lists grow together, so entry i of each belongs to the same message.
void RecordingModalHandler::information(QWidget*, const QString& text, const QString& informative) {
    messages << text;
    informativeTexts << informative;
}

int RecordingModalHandler::exec(QDialog* dialog) {
    ++dialogsShown;
    // Without onDialog, the dialog is never shown and counts as rejected.
    return onDialog ? onDialog(dialog) : QDialog::Rejected;
}

QString RecordingModalHandler::saveFileName(QWidget*, const QString& caption,
                                            const QString& suggested, const QString& filter) {
    saveCaptions << caption;
    // The caption is recorded even when no onSaveFile answers, and that case reads as a cancel.
    return onSaveFile ? onSaveFile(caption, suggested, filter) : QString();
}

}  // namespace taldor::ui
