#include "output/untObservaciones.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/Modal.h"

namespace taldor::output {

TfrmObservaciones::TfrmObservaciones(QWidget* parent) : QDialog(parent, taldor::ui::kDialogFlags) {
    setObjectName("frmObservaciones");
    setWindowTitle(tr("Write Observations"));
    setFixedSize(308, 311);

    // The header fields above the observations, each captioned on its left; the focus runs
    // through them in this order, then into the observations.
    const auto field = [this](const char* name, const QString& caption, int top) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString("lbl") + name);
        label->setGeometry(8, top + 3, 80, 16);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("edt") + name);
        edit->setGeometry(92, top, 208, 22);
        label->setBuddy(edit);
        return edit;
    };
    m_project = field("Proyecto", QCoreApplication::translate("TfrmObservaciones", "&Project:"), 8);
    m_structure =
        field("Estructura", QCoreApplication::translate("TfrmObservaciones", "&Structure:"), 36);
    m_engineer =
        field("Ingeniero", QCoreApplication::translate("TfrmObservaciones", "&Engineer:"), 64);
    m_checker = field("Revisor", QCoreApplication::translate("TfrmObservaciones", "C&hecker:"), 92);

    auto* observations =
        new QLabel(QCoreApplication::translate("TfrmObservaciones", "&Observations:"), this);
    observations->setObjectName("lblObservaciones");
    observations->setGeometry(8, 122, 292, 16);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName("mmObservaciones");
    m_text->setGeometry(8, 140, 292, 124);
    m_text->setTabChangesFocus(true);
    observations->setBuddy(m_text);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName("bbtnOk");
    m_ok->setGeometry(136, 274, 78, 28);
    m_ok->setDefault(false);
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName("bbtnCanc");
    m_cancel->setGeometry(222, 274, 78, 28);
    m_cancel->setAutoDefault(false);

    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen, not on the calculation window.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    m_text->setFocus();
}

void TfrmObservaciones::setInitialText(const QString& text) {
    m_text->setPlainText(text);
    m_changed = false;
}

QString TfrmObservaciones::text() const {
    return m_text->toPlainText();
}

void TfrmObservaciones::setHeader(const taldor::ReportHeader& header) {
    m_project->setText(QString::fromStdString(header.project));
    m_structure->setText(QString::fromStdString(header.structure));
    m_engineer->setText(QString::fromStdString(header.engineer));
    m_checker->setText(QString::fromStdString(header.checker));
}

taldor::ReportHeader TfrmObservaciones::header() const {
    const auto read = [](const QLineEdit* e) { return e->text().trimmed().toStdString(); };
    return {read(m_project), read(m_structure), read(m_engineer), read(m_checker)};
}

std::vector<std::string> TfrmObservaciones::lines() const {
    const QString text = m_text->toPlainText();
    std::vector<std::string> out;
    if (text.isEmpty()) return out;
    QStringList parts = text.split('\n');
    // A final line break ends the last line; it does not begin another.
    if (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
    for (const QString& line : parts) out.push_back(line.toStdString());
    return out;
}

}  // namespace taldor::output
