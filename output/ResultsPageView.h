#pragma once
// The content of the Results page (tbshProblema): the title in its frame, the column headings,
// one row per result (label, read-only value box, unit) and the page's buttons; beside the
// table the median and range of the active depths, a warning mark beside each depth whose
// formula is used outside its calibration data or gives an implausible depth, and below the
// table the notes and the list of those range checks.

#include <QString>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "compute/results/ResultsRows.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace taldor::output {

class ResultsPageView : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPageView(QWidget* parent = nullptr);

    // Rebuilds the page from the rows of a problem code (tbshProblemaShow).
    void showResults(const taldor::ResultsPage& page);
    // The title lblProbTipo, with the frame bvlProblema fitted around it.
    void setProblemTitle(const QString& caption);

    QSize sizeHint() const override;

    // The table as shown, as text with tabs between the columns and a header row; empty before
    // the first calculation.
    QString tableText() const;
    // "Copy" (Ctrl+C, also in the page's context menu): the table onto the clipboard.
    void copyTable();
    // "Save as CSV…": asks for a file name and writes the table with the model problem's name.
    void saveCsv();
    bool writeCsv(const QString& path);
    // The "Copy" command, for the window to offer its shortcut wherever the focus is in it; it
    // is enabled while the page is shown.
    QAction* copyAction() const { return m_copy; }
    QAction* saveCsvAction() const { return m_saveCsv; }
    // "Study…" opens the studies of the depths; the window enables it when the calculation
    // has at least one active formula.
    void setStudyAvailable(bool available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The language changed: the page's own captions and buttons show it.
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

Q_SIGNALS:
    void reportClicked();                             // bbtnReporte
    void pictureClicked(const QString& windowClass);  // bbtnShowPUno, bbtnShowPDos
    void slopesClicked();                             // bbtnPdteCrit
    void studyClicked();                              // bbtnStudy

private:
    void retranslateUi();
    struct Row {
        QLabel* label;
        QLineEdit* value;
        QLabel* unit;
    };
    Row& row(const std::string& stem);
    QLabel* warningMark(const std::string& stem);
    void showAssessment(const taldor::ResultsPage& page);
    void fitFrame();
    void placeBelowTable();

    QLabel* m_title;
    QFrame* m_frame;
    QLabel* m_headParameter;
    QLabel* m_headValue;
    QLabel* m_headUnit;
    QPushButton* m_report;
    QPushButton* m_image1;
    QPushButton* m_image2;
    QToolButton* m_slopes;
    QPushButton* m_csv;
    QPushButton* m_study;
    QAction* m_copy;
    QAction* m_saveCsv;
    std::optional<taldor::ResultsPage> m_page;
    std::map<std::string, Row> m_rows;
    std::map<std::string, QLabel*> m_marks;  // lblWarn + depth stem
    QLabel* m_summary;                       // lblDepthSummary
    QLabel* m_notes;                         // lblResultNotes
    QTableWidget* m_validity;                // tblValidity
    int m_contentBottom = 0;
    int m_lastRow = 1;  // the lowest row of the table shown
    QString m_picture1;
    QString m_picture2;
};

}  // namespace taldor::output
