#pragma once
// The observations dialog (TfrmObservaciones) that "Report" opens first: the project, structure,
// engineer and checker that the report prints in its header, and free text that it prints under
// the results.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "compute/results/ReportHeader.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace taldor::output {

class TfrmObservaciones : public QDialog {
    Q_OBJECT
public:
    explicit TfrmObservaciones(QWidget* parent = nullptr);

    // Whether the user changed the observations' text since the dialog opened (typing and
    // deleting again counts as a change; the header fields do not count).
    bool modified() const { return m_changed; }
    // Text the dialog opens with (observations kept from an earlier report); it does not count
    // as a change.
    void setInitialText(const QString& text);
    QString text() const;
    // The text box's lines, line for line.
    std::vector<std::string> lines() const;

    // The four header fields: set as kept (not a change), read as typed, each trimmed.
    void setHeader(const taldor::ReportHeader& header);
    taldor::ReportHeader header() const;

private:
    QLineEdit* m_project;    // edtProyecto
    QLineEdit* m_structure;  // edtEstructura
    QLineEdit* m_engineer;   // edtIngeniero
    QLineEdit* m_checker;    // edtRevisor
    QPlainTextEdit* m_text;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_changed = false;
};

}  // namespace taldor::output
