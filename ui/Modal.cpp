#include "ui/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace taldor::ui {

namespace {

class RealModalHandler final : public ModalHandler {
public:
    void information(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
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

QString ModalHandler::saveFileName(QWidget*, const QString&, const QString&, const QString&) {
    return {};
}

ModalHandler* SetModalHandler(ModalHandler* handler) {
    ModalHandler* previous = g_handler;
    g_handler = handler ? handler : &g_real;
    return previous;
}

void Information(QWidget* parent, const QString& text) {
    g_handler->information(parent, text);
}

int ExecDialog(QDialog* dialog) {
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
    if (!clicked) return escape;
    const int answer = box.standardButton(clicked);
    return answer == QMessageBox::NoButton ? escape : answer;
}

QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                     const QString& filter) {
    return g_handler->saveFileName(parent, caption, suggested, filter);
}

RecordingModalHandler::RecordingModalHandler() : m_previous(SetModalHandler(this)) {}

RecordingModalHandler::~RecordingModalHandler() {
    SetModalHandler(m_previous);
}

void RecordingModalHandler::information(QWidget*, const QString& text) {
    messages << text;
}

int RecordingModalHandler::exec(QDialog* dialog) {
    ++dialogsShown;
    return onDialog ? onDialog(dialog) : QDialog::Rejected;
}

QString RecordingModalHandler::saveFileName(QWidget*, const QString& caption,
                                            const QString& suggested, const QString& filter) {
    saveCaptions << caption;
    return onSaveFile ? onSaveFile(caption, suggested, filter) : QString();
}

}  // namespace taldor::ui
