#pragma once
// The "Bridge crossing" window: the crossing's inputs in tabs of tables (crossing, section,
// piers, abutments, events), "Calculation", and the Results and Drawing tabs of the last
// calculation. The core decides the tables' columns and rows, reads the texts and refuses
// (compute/crossing/CrossingForm.h); the window shows and forwards.

#include <QWidget>
#include <optional>

#include "compute/crossing/CrossingDrawing.h"
#include "compute/crossing/CrossingEvaluation.h"
#include "compute/crossing/CrossingForm.h"
#include "compute/results/CrossingReport.h"
#include "ui/FrameServices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace taldor::bridge {
class CrossingDrawingView;
}  // namespace taldor::bridge

namespace taldor::library {
struct CaseRecord;
}

class CrossingWindow : public QWidget {
    Q_OBJECT
public:
    // `frame` opens imported files; it may be null (no Import then).
    explicit CrossingWindow(taldor::ui::FrameServices* frame = nullptr, QWidget* parent = nullptr);

    // Shows a crossing's texts, as typed, with no results.
    void setForm(const taldor::crossing::CrossingForm& form);
    const taldor::crossing::CrossingForm& form() const { return m_form; }
    // The last calculation's, while no input changed since.
    bool hasResults() const { return m_result.has_value(); }

    // "Calculation": reads the inputs; a refusal is said, naming the element and the input, and
    // its cell takes the focus; otherwise the Results and Drawing tabs show the evaluation.
    void btnCalculationClick();
    // Shows a crossing read from a file or the library, as if typed, with no results.
    void loadCrossing(const taldor::crossing::BridgeCrossing& crossing);
    // "Export…": asks for a file and writes the crossing's file (casefile/CrossingFile) whole
    // or not at all. A text that is not a number or not a choice is refused first, as for a
    // Calculation, since the file holds numbers; values still missing are left out.
    void btnExportClick();
    bool exportTo(const QString& path);
    // "Import…": asks for a case or crossing file and opens it through the frame.
    void btnImportClick();

    // A crossing saved in the library, shown as if typed; the window then saves back into its
    // row. False (with a message) when the row's case is not a crossing this program reads.
    bool loadRecord(const taldor::library::CaseRecord& record);
    // The library row (0 before the first save) and its version as read or last saved.
    qint64 libraryId() const { return m_libraryId; }
    qint64 libraryVersion() const { return m_version; }
    // "Save": into the crossing's own row, or (`asNew`, "Save as…", or never saved) into a new
    // row under a name asked for. A row that someone else saved since this window read it is
    // never saved over silently: the user chooses to overwrite it, to save a new row or to
    // cancel. Returns whether the library now holds the crossing as shown.
    bool save(bool asNew);

    // "Report…" on the Results tab: the print preview of the crossing's report.
    void btnReportClick();
    // The report of the last calculation (none without results).
    std::optional<taldor::CrossingReportSource> reportSource() const;

    // Writes the drawing shown as PNG or SVG (by the name's suffix); whether it was written.
    bool writeDrawing(const QString& path);

    QTabWidget* tabs() const { return m_tabs; }
    taldor::bridge::CrossingDrawingView* drawingView() const { return m_drawing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCrossingTab();
    QWidget* buildTableTab(taldor::crossing::FormTable table, const QString& name);
    QWidget* buildEventsTab();
    QWidget* buildResultsTab();
    QWidget* buildDrawingTab();
    QTableWidget* makeTable(taldor::crossing::FormTable table, const QString& name);
    QTableWidget* tableWidget(taldor::crossing::FormTable table) const;
    void fillTable(taldor::crossing::FormTable table);
    void cellEdited(taldor::crossing::FormTable table, int row, int column);
    void addRow(taldor::crossing::FormTable table);
    void removeRow(taldor::crossing::FormTable table);
    void paste(taldor::crossing::FormTable table);
    // "K3 table…" and "Shape table…": the picker's value into the current row's cell.
    void pickFactor(taldor::crossing::FormTable table);
    void elementsChanged();
    void inputChanged();
    void showEventResults(int event);
    void saveDrawing();
    void focusCell(const taldor::crossing::FormCell& cell);
    // The crossing as the library keeps it, or nothing after a refusal (said, its cell focused).
    std::optional<taldor::crossing::BridgeCrossing> crossingToKeep();
    bool saveNew(taldor::library::CaseLibrary& library,
                 const taldor::crossing::BridgeCrossing& crossing);
    void tellSaveFailure(const taldor::library::CaseLibrary& library, const QString& error);
    // The window's caption names the crossing.
    void updateTitle();

    taldor::ui::FrameServices* m_frame = nullptr;
    taldor::crossing::CrossingForm m_form;
    taldor::crossing::BridgeCrossing m_crossing;
    std::optional<taldor::crossing::CrossingResult> m_result;
    std::vector<taldor::crossing::EventTable> m_tables;
    bool m_filling = false;
    qint64 m_libraryId = 0;
    qint64 m_version = 0;
    QString m_observations;

    QTabWidget* m_tabs = nullptr;
    std::vector<QLineEdit*> m_fields;
    QTableWidget* m_section = nullptr;
    QTableWidget* m_piers = nullptr;
    QTableWidget* m_abutments = nullptr;
    QTableWidget* m_events = nullptr;
    QTableWidget* m_approaches = nullptr;
    QWidget* m_resultsTab = nullptr;
    QWidget* m_drawingTab = nullptr;
    QComboBox* m_resultsEvent = nullptr;
    QLabel* m_contraction = nullptr;
    QTableWidget* m_results = nullptr;
    QLabel* m_warnings = nullptr;
    QLabel* m_governing = nullptr;
    QComboBox* m_drawingEvent = nullptr;
    taldor::bridge::CrossingDrawingView* m_drawing = nullptr;
    QPushButton* m_calculation = nullptr;
};
