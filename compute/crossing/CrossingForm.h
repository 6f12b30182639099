#pragma once
// The bridge crossing as the crossing window holds it: every input as the text typed in a
// table cell, and the decisions about those tables that need no widget: their columns, the rows
// of approach flow that follow the events and the elements, a paste of spreadsheet columns,
// the reading of the texts into a crossing with every refusal placed in its cell, and the texts
// of the results tables.
//
//   CrossingForm form = FormOfCrossing(c);          // or EmptyForm()
//   FollowElements(form);                           // after an element or event changed
//   const FormReading r = ReadForm(form);           // r.refusals empty: r.crossing evaluates
//   for (const EventTable& t : ResultTables(EvaluateCrossing(r.crossing))) ...

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/crossing/Crossing.h"
#include "compute/crossing/CrossingCheck.h"
#include "compute/crossing/CrossingEvaluation.h"

namespace taldor::crossing {

// The tables of the window. `Crossing` is the one row of the crossing's own fields (name,
// materials, degradation); `Approaches` holds one row per event and element.
enum class FormTable { Crossing, Section, Piers, Abutments, Events, Approaches };

enum class CellKind {
    Text,    // a name
    Number,  // read by the one number rule; "." is the decimal separator
    Choice,  // one of `choices`, as files spell them ("round", "spill-through")
    YesNo,   // "yes" or "no"
};

struct FormColumn {
    const char* key;      // the input's key, as the checks and files name it ("a", "S1")
    const char* heading;  // English; ColumnHeading() gives it in the user's language
    const char* unit;     // "m", "m/s", "" for none
    CellKind kind = CellKind::Number;
    std::vector<const char*> choices;  // Choice: the keys, the default first
    bool required = true;              // an empty Number cell is refused as missing
    const char* defaultText = "";      // the text of a new row's cell
};

const std::vector<FormColumn>& FormColumns(FormTable table);
// The column of a key in a table, -1 when it has none.
int ColumnOf(FormTable table, std::string_view key);
// "a (m)", "Shape": the heading with its unit, in the user's language.
std::string ColumnHeading(const FormColumn& column);

using TextRow = std::vector<std::string>;
using TextTable = std::vector<TextRow>;

struct CrossingForm {
    TextRow crossing;  // the fields of FormColumns(FormTable::Crossing)
    TextTable section;
    TextTable piers;
    TextTable abutments;
    TextTable events;
    // One row per event and element: the events in their order, for each its piers, then its
    // abutments (FollowElements keeps it so).
    TextTable approaches;
};

TextTable& TableOf(CrossingForm& form, FormTable table);
const TextTable& TableOf(const CrossingForm& form, FormTable table);

// A new crossing: the materials' defaults, no rows.
CrossingForm EmptyForm();
// A new row of a table: each column's default text.
TextRow NewRow(FormTable table);
// The texts of a crossing, numbers in their shortest exact form (d50 in mm).
CrossingForm FormOfCrossing(const BridgeCrossing& crossing);

// Makes the approach rows one per event and element, in order, keeping the texts typed for an
// event and element of the same names (an element or event renamed starts empty).
void FollowElements(CrossingForm& form);
// Whether an approach row's cell is read: the pier rows read y1 and V1 alone.
bool ApproachCellUsed(const CrossingForm& form, int row, int column);

// The rows and cells of a text copied from a spreadsheet: lines split at tabs (at ";" when a
// line has no tab, at blanks when it has neither), blanks trimmed, empty lines left out.
TextTable PastedCells(std::string_view text);
// Writes pasted cells into a table from (row, column) on, rows added as needed (new rows take
// NewRow's texts), cells beyond the last column dropped. Returns the number of cells written.
int PasteInto(FormTable table, TextTable& rows, int row, int column, const TextTable& cells);

// Where a refused value is typed.
struct FormCell {
    FormTable table = FormTable::Crossing;
    int row = 0;
    int column = 0;
};

struct FormReading {
    BridgeCrossing crossing;
    // The texts that are not numbers or not a choice first; when there is none, the crossing's
    // checks (CheckCrossing).
    std::vector<Refusal> refusals;
};
FormReading ReadForm(const CrossingForm& form);
// The cell of a refusal of ReadForm; nothing when it has no one cell (no events at all).
std::optional<FormCell> CellOfRefusal(const CrossingForm& form, const Refusal& refusal);

// ---- Results as texts ---------------------------------------------------------------------------

struct ResultLine {
    std::vector<std::string> cells;  // one per ResultHeadings() column
    bool undermined = false;         // shown in the warning colour
};

// The results of one event: its contraction scour, then a row per pier and abutment.
struct EventTable {
    std::string name;
    std::vector<std::string> contraction;  // lines: regime and why, velocities, y2, ys, notes
    std::vector<ResultLine> rows;
    std::vector<std::string> warnings;  // the validity warnings of the event
};

// Element, local scour, total, scour elevation, margin, factors, flags, notes.
std::vector<std::string> ResultHeadings();
std::vector<EventTable> ResultTables(const CrossingResult& result);
// One line per element: the governing event and its scour elevation.
std::vector<std::string> GoverningLines(const CrossingResult& result);

}  // namespace taldor::crossing
