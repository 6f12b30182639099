#pragma once
// The reference material of the calculation window as data: the published tables behind the
// correction-factor pickers, and the calibration and validation ranges of the formulae.

#include <optional>
#include <string>
#include <vector>

#include "compute/state/InputBoxes.h"
#include "compute/state/ProblemState.h"

namespace taldor {

// ---- Correction-factor pickers ---------------------------------------------------------------

// A value cell of a picker: the text the table shows and the text written into the box. They
// differ where the table gives a range: the middle of the range is returned.
struct PickerValue {
    std::string shown;
    std::string returned;
};

struct PickerRow {
    std::vector<std::string> cells;   // description columns; "" where the cell above goes on
    std::vector<PickerValue> values;  // one per value column
};

struct PickerHeading {
    std::string text;
    int span = 1;  // columns the heading covers
};

struct PickerTable {
    const char* className;  // TfrmAhmaCICC, ...
    const char* caption;    // the dialog's caption
    Box box;                // the box it fills
    const char* groupName;  // the radio group (rgAhmaCICC, ...); nullptr when the buttons are the
                            // value cells themselves (TfrmHiGrup: rb1 .. rb18)
    const char* okName;     // bbtnOk, or bbtnOK
    std::vector<PickerHeading> headings;
    std::vector<PickerRow> rows;
    // Each value cell is a captioned radio button; the buttons are numbered down each value
    // column in turn (rb1 .. rb9 front piers, rb10 .. rb18 rear piers).
    bool buttonsAreValues = false;
};

const std::vector<PickerTable>& PickerTables();
// The picker that fills a box, or nullptr.
const PickerTable* PickerFor(Box box);
const PickerTable* PickerByClass(const std::string& className);

// The pickers of the bridge crossing window, which fill a table cell rather than a box (their
// `box` is not used): a pier's bed condition factor K3 (HEC-18: the middle of a range is
// returned), and an abutment's shape, whose K1 the table shows and whose key ("vertical",
// "wing-wall", "spill-through") it returns.
const PickerTable& PierBedConditionPicker();
const PickerTable& AbutmentShapePicker();

// Number of choices of a picker (rows, or value cells when the buttons are the values).
int ChoiceCount(const PickerTable& table);
// The text written into the box for choice `index` (-1 for none: the empty text).
std::string ChosenValue(const PickerTable& table, int index);

// ---- Validity-range sheets ---------------------------------------------------------------------

// How a range sheet's rows are read for the checks: for each row, in the sheet's order, the
// case's quantity it names, as a value in the unit of the sheet's numbers. A row without a
// quantity is not checked. Every formula with a range sheet points at its sheet's table from its
// model problem's descriptor (compute/problems/ModelProblems.h).
struct ValidityRow {
    const char* parameter;                   // the row's caption as printed
    double (*value)(const ProblemState& s);  // nullptr: not checked
    const char* quantity;                    // what is compared: "specific discharge q = Q/B"
    const char* unit;                        // the unit of the sheet's numbers: "m^2/s"
    const char* why;  // the reason for a unit other than the printed one, or for no check
};
struct ValidityTable {
    const char* sheet;  // the sheet's window class
    std::vector<ValidityRow> rows;
};
// A sheet's rows are written once, each with how it is read: the row's caption is its reading's
// parameter, so the checks cannot fall out of step with the sheet shown.
struct RangeSheetTable {
    const char* className;  // TfrmRangPACQayo, ..., TfrmPdteCritPVC
    const char* caption;    // the formula's name ("Qayoum formula")
    // The heading over the last two columns ("Range", "Rango"); nullptr for a sheet whose
    // columns all have plain headings (the limiting slopes).
    const char* rangeHeading;
    std::vector<std::string> headings;           // column headings, left to right
    std::vector<std::vector<std::string>> rows;  // one text per column; "" for an empty cell
    // How each row is read for the checks, row by row; no rows for a sheet that is not checked
    // (the limiting slopes).
    ValidityTable validity{};
};

const std::vector<RangeSheetTable>& RangeSheetTables();
const RangeSheetTable* RangeSheetByClass(const std::string& className);

// A text of the pickers or the range sheets (caption, heading, cell) in the user's language; the
// tables hold them in English, and codes, units and numbers come back as they are.
std::string ReferenceText(const std::string& text);

}  // namespace taldor
