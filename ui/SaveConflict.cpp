/*
 * Builds the warning shown when a save meets a newer save of the same row, shows it through
 * ExecDialog so a test handler can answer it, and maps the clicked button to a ConflictChoice. The
 * message names the calculation, who saved it and when. The informative line offers the three ways
 * out. Overwrite and save-as-new are told apart by comparing button pointers. Anything else,
 * including Cancel, Escape, the close box or no click at all from a test handler, gives Cancel.
 * The object names let tests find the box and its buttons.
 */
#include "ui/SaveConflict.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "ui/Modal.h"

namespace taldor::ui {

// Someone else saved the row since this window read it: who, when, and what to do with it. The
// texts keep the context of the calculation window's keeper, where they were first translated.
ConflictChoice AskSaveConflict(QWidget* parent, const QString& name, const QString& savedBy,
                               const QDateTime& when) {
    // An empty name is replaced by a translated placeholder, so the sentence always reads whole.
    const QString who = savedBy.isEmpty()
                            ? QCoreApplication::translate("CalculationKeeper", "someone else")
                            : savedBy;
    // The time is shown in local time and formatted with the C locale, so its digits and
    // separators stay the same whatever the interface language.
    QMessageBox box(
        QMessageBox::Warning, QApplication::applicationName(),
        QCoreApplication::translate(
            "CalculationKeeper",
            "The calculation \"%1\" was saved by %2 on %3, after this window opened "
            "it. Saving now would undo that save.")
            .arg(name, who,
                 QLocale::c().toString(when.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm"))),
        QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("msgConflict"));
    box.setInformativeText(QCoreApplication::translate(
        "CalculationKeeper",
        "Overwrite it with this window's calculation, save this window's calculation as a new "
        "one, or cancel and keep both as they are?"));
    // Both buttons share AcceptRole, so the role cannot tell them apart; the pointer comparisons
    // below do.
    QPushButton* overwrite = box.addButton(
        QCoreApplication::translate("CalculationKeeper", "&Overwrite"), QMessageBox::AcceptRole);
    overwrite->setObjectName(QStringLiteral("btnSobrescribir"));
    QPushButton* asNew = box.addButton(
        QCoreApplication::translate("CalculationKeeper", "Save as &new"), QMessageBox::AcceptRole);
    asNew->setObjectName(QStringLiteral("btnGuardarNuevo"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("btnCancelar"));
    // Enter and Escape both land on Cancel, so a stray key leaves both saves as they are.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    ExecDialog(&box);
    if (box.clickedButton() == overwrite) return ConflictChoice::Overwrite;
    if (box.clickedButton() == asNew) return ConflictChoice::SaveAsNew;
    // Also reached when clickedButton is null.
    return ConflictChoice::Cancel;
}

}  // namespace taldor::ui
