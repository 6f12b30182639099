#pragma once
// The printed report of a calculation window as data: every item of its A4 pages, with its name,
// page, text, font and position. A painter on the Qt side draws it.
//
// Page 1 transcribes what the window shows (never numbers reformatted out of the problem state),
// under a header line with the calculation's name, the date and time and the program's version
// (and a second with the project, structure, engineer and checker, when given);
// observations that do not fit in their box on page 1 continue on the next pages; then come the
// scour-time chart and the calculation details (every intermediate quantity, the formulae
// evaluated and the notes on the validity of the results). Every page ends with "page N of M".
//
// Positions are report pixels (96 per inch) from the top-left corner of the printable area,
// that is, inside the 10 mm margins. Text that wraps or flows is measured through
// ReportMeasurer, which the painter's side implements with the printer's font metrics.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compute/problems/FormulaPanel.h"
#include "compute/results/ReportHeader.h"
#include "compute/results/ResultsRows.h"
#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemState.h"
#include "compute/state/SeriesState.h"

namespace taldor {

class ProblemWizard;

// How the Graphic page shows the scour-time chart when "Report" is pressed: the kind of time
// axis, and the part of the plane in view when the user zoomed (time in h, depth in m); without
// a zoom the axes cover the whole of the data.
struct ReportChartView {
    bool logTime = false;
    struct Window {
        double timeMin = 0;
        double timeMax = 0;
        double depthMin = 0;
        double depthMax = 0;
    };
    std::optional<Window> zoom;
};

// What the report transcribes, as the calculation window shows it at the moment "Report" is
// pressed.
struct ReportSource {
    std::int32_t code = 0;                        // Results-level problem code
    std::string title;                            // caption of lblProbTipo
    std::array<std::string, kBoxCount> boxTexts;  // texts of the input boxes as typed
    std::string depthCaption;                     // caption of lblFlujTiraRest
    bool roughnessByHeight = false;  // "Roughness Height" chosen instead of Manning's n
    std::vector<ResultRow> results;  // the Results page's rows (row 2 on) as last shown
    // The observations, line for line, when the user gave them.
    std::optional<std::vector<std::string>> observations;

    // The header line: the name the calculation was saved under (empty for one never saved), the
    // date and time of the report as printed.
    std::string calculationName;
    std::string printedAt;
    // The second header line: project and structure, engineer and checker, as typed with the
    // observations; left out when all four are empty.
    ReportHeader header;

    // The calculation behind the details page: its numbers, the formula slots of the panel and
    // the chart's series as the Graphic page draws them.
    ProblemState state;
    std::array<FormulaSlot, kSlotCount> slots{};
    std::array<SeriesState, kSlotCount> series{};
    ReportChartView chart;
    // Why no curve was drawn, printed on the chart's page in its place; empty when a curve was
    // drawn or no reason is known.
    std::string noCurveReason;
    // Notes on the validity of the results (calibration and validation ranges of each formula,
    // plausibility of the depths, the median and range of the active depths), printed under the
    // details; a note may hold several paragraphs separated by '\n'.
    std::vector<std::string> notes;
};

// The source of a calculation window, without observations, name, date or the chart's view:
// the notes are the Results page's range checks that are not inside calibration ("Qayoum: " and
// the check's line), its plausibility notes and the summary of the active depths.
ReportSource ReportSourceOf(const ProblemWizard& wizard);

enum class ReportFont {
    Title,    // Arial Black 16 pt
    Heading,  // Arial 10 pt bold
    Text,     // Arial 10 pt
};

// Measures text as the painter will draw it, in report pixels.
class ReportMeasurer {
public:
    virtual ~ReportMeasurer() = default;
    // Advance width of a one-line text (UTF-8).
    virtual double textWidth(ReportFont font, const std::string& text) const = 0;
    // Distance from the top of one line of text to the top of the next.
    virtual double lineSpacing(ReportFont font) const = 0;
};

// A paragraph broken into lines no wider than `width`: at spaces, and inside a word only when
// the word alone is wider than a line. An empty paragraph is one empty line.
std::vector<std::string> WrapText(const ReportMeasurer& measurer, ReportFont font,
                                  const std::string& paragraph, double width);

// Which edge of a text item its x gives.
enum class ReportAnchor { Left, Right };

enum class ReportItemKind {
    Text,   // one line sized to its text
    Block,  // lines already broken ('\n' between them), one every lineSpacing, in a clipping box
    Chart,  // the scour-time chart, drawn into the box
};

struct ReportItem {
    std::string name;  // qrlProbTipo, qrlTitulo0, qrlN2P3V, qrmObservaciones, ...
    std::string text;  // for a block its lines joined by '\n'
    ReportFont font = ReportFont::Text;
    ReportAnchor anchor = ReportAnchor::Left;
    int x = 0;  // left edge, or right edge for ReportAnchor::Right
    int top = 0;
    // Blocks and the chart have a fixed box; text items size themselves to their text (0 here).
    int width = 0;
    int height = 0;
    int page = 0;  // 0-based
    ReportItemKind kind = ReportItemKind::Text;
    double lineSpacing = 0;  // of a block
};

struct ReportLayout {
    std::vector<ReportItem> items;
    int pageCount = 1;
    // The item of that name, or nullptr.
    const ReportItem* find(const std::string& name) const;
    // The items of one page, in drawing order.
    std::vector<const ReportItem*> page(int index) const;
};

// Placement of the report's columns and sections.
constexpr int kReportTitleLeft = 60;
constexpr int kReportTitleTop = 50;
constexpr int kReportHeadingLeft = 60;
constexpr int kReportParameterLeft = 150;
constexpr int kReportValueRight = 550;
constexpr int kReportUnitLeft = 600;
// A word beside a value's unit ("implausible" beside a depth).
constexpr int kReportMarkLeft = 640;
constexpr int kReportObservationsWidth = 490;
constexpr int kReportObservationsHeight = 85;
// The printable area of A4 inside 10 mm margins: 190 x 277 mm.
constexpr int kReportPageWidth = 718;
constexpr int kReportPageHeight = 1046;
// The header line on every page, above the title; the footer "page N of M" at the bottom.
constexpr int kReportHeaderTop = 8;
// The project, structure, engineer and checker, under the header line and above the title.
constexpr int kReportHeaderFieldsTop = 26;
constexpr int kReportHeaderRight = 700;
constexpr int kReportFooterTop = 1020;
// The pages after the first: a heading at the title's height, text from 20 below it down to the
// body's bottom.
constexpr int kReportPageHeadingTop = 50;
constexpr int kReportBodyBottom = 1000;
// Columns of the details page: symbol, name (kReportParameterLeft), value (right edge at
// kReportValueRight), unit (kReportUnitLeft); formulae and notes indented under their titles.
constexpr int kReportSymbolLeft = 80;
constexpr int kReportFormulaLeft = 100;
constexpr int kReportFormulaWidth = 600;
// The chart on its page.
constexpr int kReportChartLeft = 60;
constexpr int kReportChartTop = 80;
constexpr int kReportChartWidth = 640;
constexpr int kReportChartHeight = 420;

// Top of row line n (counted through all sections from 1) in section s.
int ReportLineTop(int section, int line);

// "page 2 of 3"
std::string ReportPageFooter(int page, int pageCount);

ReportLayout BuildReportLayout(const ReportSource& source, const ReportMeasurer& measurer);

}  // namespace taldor
