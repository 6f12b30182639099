// The crossing window's tables as texts: columns, approach rows, pasting, reading with refusals
// placed in their cells, and the results as the window shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/crossing/CrossingEvaluation.h"
#include "compute/crossing/CrossingForm.h"

using namespace taldor::crossing;

namespace {

// The Mill Creek bridge of examples/crossings.jsonl, as typed in the window.
CrossingForm MillCreek() {
    // The form is built as texts, the way the window holds it, so reading and refusals go through
    // the same parsing a user's typing does.
    CrossingForm f = EmptyForm();
    f.crossing = {"Mill Creek bridge", "9.81", "1000", "15", "2650", "2.0", "0.4"};
    f.section = {{"0", "101.0"}, {"8", "100.2"}, {"15", "97.5"},  {"25", "94.6"},
                 {"35", "93.1"}, {"50", "92.4"}, {"65", "92.8"},  {"78", "93.6"},
                 {"88", "95.8"}, {"96", "99.0"}, {"105", "100.6"}};
    f.piers = {{"P1", "30", "1.2", "9", "round", "0", "1.1", "yes", "88.5", "", "yes"},
               {"P2", "48", "1.2", "9", "round", "8", "1.1", "yes", "86.0", "", "yes"},
               {"P3", "66", "1.2", "9", "round", "8", "1.1", "yes", "86.0", "", "yes"},
               {"P4", "84", "1.0", "6", "square", "0", "1.1", "yes", "90.5", "", "yes"}};
    f.abutments = {{"Left", "12", "45", "spill-through", "90", "auto", "90.0", "", "yes"},
                   {"Right", "92", "30", "wing-wall", "80", "auto", "87.5", "", "yes"}};
    f.events = {{"Q100", "98.6", "520", "62", "3.4", "0.0009", "690", "55", "3.5", "auto"},
                {"Q500", "99.6", "700", "62", "4.2", "0.001", "930", "55", "4.3", "auto"}};
    // FollowElements must run before the flows loop below: it creates the approach rows, one per
    // event and element (2 events × 6 elements = 12), and the loop only writes into rows that
    // already exist.
    FollowElements(f);
    const std::vector<std::vector<std::string>> flows{{"3.2", "1.9"},
                                                      {"4.6", "2.5"},
                                                      {"4.3", "2.4"},
                                                      {"2.8", "1.7"},
                                                      {"1.8", "0.9", "38", "70", "60"},
                                                      {"1.5", "0.85", "25", "48", "42"},
                                                      {"4.0", "2.3"},
                                                      {"5.4", "2.9"},
                                                      {"5.1", "2.8"},
                                                      {"3.6", "2.1"},
                                                      {"2.6", "1.2", "40", "95", "90"},
                                                      {"2.3", "1.1", "27", "66", "60"}};
    for (std::size_t i = 0; i < flows.size(); ++i) {
        // Columns 0 to 2 of an approach row hold event, element kind and element name, so the
        // typed values start at column 3. Pier rows get two values and abutment rows (indices 4,
        // 5, 10, 11) get five.
        for (std::size_t j = 0; j < flows[i].size(); ++j) f.approaches[i][3 + j] = flows[i][j];
    }
    return f;
}

}  // namespace

// Approach rows are ordered event by event, and in element order within each event: Q100 takes
// rows 0–5 (P1–P4, Left, Right) and Q500 takes rows 6–11, so row 11 is Q500's Right abutment.
TEST(CrossingForm, ApproachRowsFollowEventsAndElements) {
    CrossingForm f = MillCreek();
    ASSERT_EQ(f.approaches.size(), 12u);
    EXPECT_EQ(f.approaches[0], (TextRow{"Q100", "pier", "P1", "3.2", "1.9", "", "", ""}));
    EXPECT_EQ(f.approaches[11][2], "Right");
    EXPECT_EQ(f.approaches[11][1], "abutment");

    // A pier renamed starts empty; the others keep what was typed; a new event gets empty rows.
    f.piers[1][0] = "P2a";
    // A new events row takes the table's defaults from NewRow, and only its name is set before
    // FollowElements runs again.
    f.events.push_back(NewRow(FormTable::Events));
    f.events.back()[0] = "Q50";
    FollowElements(f);
    // Three events × six elements gives 18 rows. Typed values follow an element by its name, so
    // renaming P2 to P2a loses its flows, while P3 in row 2 keeps "4.3".
    ASSERT_EQ(f.approaches.size(), 18u);
    EXPECT_EQ(f.approaches[1], (TextRow{"Q100", "pier", "P2a", "", "", "", "", ""}));
    EXPECT_EQ(f.approaches[2][3], "4.3");
    // The new event's rows are appended after the existing ones, starting at 12 = 2 × 6.
    EXPECT_EQ(f.approaches[12][0], "Q50");
    EXPECT_EQ(f.approaches[12][3], "");

    // Pier rows use V1 but not Ae, abutment rows (row 4 is Q100 Left) use Ae, and the element
    // column is never a value cell.
    EXPECT_TRUE(ApproachCellUsed(f, 0, ColumnOf(FormTable::Approaches, "V1")));
    EXPECT_FALSE(ApproachCellUsed(f, 0, ColumnOf(FormTable::Approaches, "Ae")));
    EXPECT_TRUE(ApproachCellUsed(f, 4, ColumnOf(FormTable::Approaches, "Ae")));
    EXPECT_FALSE(ApproachCellUsed(f, 4, ColumnOf(FormTable::Approaches, "element")));
}

TEST(CrossingForm, PastedCellsSplitAsSpreadsheetsCopy) {
    struct Row {
        const char* name;
        const char* text;
        TextTable cells;
    };
    const Row rows[] = {
        {"tabs, CRLF, last line without end",
         "0\t101.0\r\n8\t100.2",
         {{"0", "101.0"}, {"8", "100.2"}}},
        {"semicolons keep empty cells", "0;;101\n", {{"0", "", "101"}}},
        {"blanks run together", "  0   101.0 \n\n 8 100.2\n", {{"0", "101.0"}, {"8", "100.2"}}},
        {"tab with an empty cell", "P1\t\t1.2\n", {{"P1", "", "1.2"}}},
        {"nothing", "\n\n", {}},
    };
    // The case name goes into the failure message, so a failing split is identified without a
    // debugger.
    for (const Row& r : rows) EXPECT_EQ(PastedCells(r.text), r.cells) << r.name;
}

TEST(CrossingForm, PasteAddsRowsAndDropsCellsBeyondTheTable) {
    TextTable section{{"0", "101"}};
    // Pasting at row 1 of a one-row table grows it to three rows. "x" has no third Section column
    // and is dropped, so the result is 4 cells written (2 + 2).
    EXPECT_EQ(PasteInto(FormTable::Section, section, 1, 0, {{"8", "100", "x"}, {"15", "97"}}), 4);
    EXPECT_EQ(section, (TextTable{{"0", "101"}, {"8", "100"}, {"15", "97"}}));

    // Into the elevation column: the second cell of each row has no column.
    EXPECT_EQ(PasteInto(FormTable::Section, section, 0, 1, {{"102", "9"}}), 1);
    // Only "102" lands; it replaces the old elevation and the station is left alone.
    EXPECT_EQ(section[0], (TextRow{"0", "102"}));

    // A new pier row takes the defaults of the cells not pasted.
    TextTable piers;
    // Pasting into an empty table creates row 0 with NewRow's defaults, and the pasted cells
    // overwrite the first three.
    PasteInto(FormTable::Piers, piers, 0, 0, {{"P1", "30", "1.2"}});
    EXPECT_EQ(piers[0],
              (TextRow{"P1", "30", "1.2", "", "round", "0", "1.1", "yes", "", "", "yes"}));
}

TEST(CrossingForm, ReadsTheTypedCrossing) {
    const FormReading r = ReadForm(MillCreek());
    // The streamed message is evaluated only when the assertion fails, so front() is called only
    // on a non-empty list.
    ASSERT_TRUE(r.refusals.empty()) << r.refusals.front().message;
    const BridgeCrossing& c = r.crossing;
    // The typed "2.0" reads back as 0.002, so d50 is scaled by 1/1000 on reading while degradation
    // "0.4" is read as is.
    EXPECT_DOUBLE_EQ(c.materials.d50, 0.002);
    EXPECT_DOUBLE_EQ(c.degradation, 0.4);
    ASSERT_EQ(c.piers.size(), 4u);
    EXPECT_EQ(c.piers[3].shape, PierShape::Square);
    // An empty bed cell gives no value, not zero; the results later interpolate the bed from the
    // section.
    EXPECT_FALSE(c.piers[0].bed.has_value());
    EXPECT_EQ(c.abutments[0].shape, AbutmentShape::SpillThrough);
    ASSERT_EQ(c.events.size(), 2u);
    ASSERT_TRUE(c.events[1].contraction);
    // Contraction is present because all its cells are filled, and S1 is Q500's fifth-from-last
    // events value, "0.001".
    EXPECT_DOUBLE_EQ(*c.events[1].contraction->S1, 0.001);
    // Ae of the Right abutment in Q500 comes from flows row 11, whose fourth value is "66".
    EXPECT_DOUBLE_EQ(c.events[1].abutments[1].Ae.value(), 66);
    EXPECT_FALSE(c.events[0].piers[0].pier.empty());

    // What is read is what the texts of the crossing read back as.
    EXPECT_EQ(ReadForm(FormOfCrossing(c)).crossing, c);
}

// Each case starts from a fresh form and spoils one cell, so exactly one refusal is expected, and
// it must map back to that same cell.
TEST(CrossingForm, RefusalsNameTheElementAndLandInTheirCell) {
    struct Row {
        const char* name;
        FormTable table;
        int row;
        const char* key;
        const char* text;
        const char* code;
        const char* message;
        FormTable cellTable;
        int cellRow;
    };
    const Row rows[] = {
        {"a not a number", FormTable::Piers, 1, "a", "1.2x", "not_a_number",
         "Pier \"P2\": \"a\" is not a number (\"1.2x\").", FormTable::Piers, 1},
        {"decimal comma", FormTable::Section, 2, "elevation", "97,5", "not_a_number",
         "Section point 3: \"elevation\" is not a number (\"97,5\"); the decimal separator is "
         "\".\".",
         FormTable::Section, 2},
        {"unknown shape", FormTable::Abutments, 0, "shape", "sloped", "unknown_choice",
         "Abutment \"Left\": \"shape\" cannot be \"sloped\"; it is one of \"vertical\", "
         "\"wing-wall\", \"spill-through\".",
         FormTable::Abutments, 0},
        {"wide pier neither yes nor no", FormTable::Piers, 0, "wide_pier", "maybe",
         "unknown_choice",
         "Pier \"P1\": \"wide_pier\" cannot be \"maybe\"; it is \"yes\" or \"no\".",
         FormTable::Piers, 0},
        {"missing d50", FormTable::Crossing, 0, "d50", "", "missing",
         "Crossing: \"d50\" is missing.", FormTable::Crossing, 0},
        {"an L shorter than a", FormTable::Piers, 2, "L", "1.0", "L_shorter_than_a", nullptr,
         FormTable::Piers, 2},
        {"approach depth not positive", FormTable::Approaches, 7, "y1", "0", "not_positive",
         "Event \"Q500\", pier \"P2\": \"y1\" must be more than 0 (it is 0).",
         FormTable::Approaches, 7},
        {"live bed without S1", FormTable::Events, 0, "S1", "", "live_bed_without_S1", nullptr,
         FormTable::Events, 0},
    };
    for (const Row& t : rows) {
        CrossingForm f = MillCreek();
        // ColumnOf returns a negative column for an unknown key; the assertion stops the case
        // before indexing with it.
        const int column = ColumnOf(t.table, t.key);
        ASSERT_GE(column, 0) << t.name;
        // The crossing table is a single row, so only the column selects the cell.
        if (t.table == FormTable::Crossing) {
            f.crossing[static_cast<std::size_t>(column)] = t.text;
        } else {
            TableOf(f, t.table)[static_cast<std::size_t>(t.row)][static_cast<std::size_t>(column)] =
                t.text;
        }
        const FormReading r = ReadForm(f);
        ASSERT_EQ(r.refusals.size(), 1u) << t.name;
        const Refusal& refusal = r.refusals.front();
        EXPECT_EQ(refusal.code, t.code) << t.name;
        EXPECT_EQ(refusal.key, t.key) << t.name;
        // Cases with a null message check only the code and key.
        if (t.message) {
            EXPECT_EQ(refusal.message, t.message) << t.name;
        }
        const std::optional<FormCell> cell = CellOfRefusal(f, refusal);
        ASSERT_TRUE(cell) << t.name;
        EXPECT_EQ(cell->table, t.cellTable) << t.name;
        EXPECT_EQ(cell->row, t.cellRow) << t.name;
        EXPECT_EQ(cell->column, column) << t.name;
    }
}

// Clearing all seven contraction cells of Q100 yields no contraction data plus one
// "missing_contraction" refusal on that event's row; only the table and row of its cell are
// checked.
TEST(CrossingForm, EmptyContractionCellsMeanNoContractionData) {
    CrossingForm f = MillCreek();
    for (const char* key : {"Q1", "W1", "y1", "S1", "Q2", "W2", "y0"}) {
        f.events[0][static_cast<std::size_t>(ColumnOf(FormTable::Events, key))] = "";
    }
    const FormReading r = ReadForm(f);
    EXPECT_FALSE(r.crossing.events[0].contraction.has_value());
    ASSERT_EQ(r.refusals.size(), 1u);
    EXPECT_EQ(r.refusals[0].code, "missing_contraction");
    const std::optional<FormCell> cell = CellOfRefusal(f, r.refusals[0]);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->table, FormTable::Events);
    EXPECT_EQ(cell->row, 0);
}

// The numbers are those of tests/compute/reference/crossing_reference.py --show for the Mill
// Creek bridge, worked from the HEC-18 formulae independently of this program.
TEST(CrossingForm, ResultTablesShowEachEventAndMarkTheUnderminedPier) {
    // The expected values can be checked by hand: P1's bed at station 30 interpolates between 94.6
    // and 93.1 to 93.85, and 93.85 − 3.916 gives the scour elevation 89.934.
    const FormReading r = ReadForm(MillCreek());
    ASSERT_TRUE(r.refusals.empty());
    const CrossingResult result = EvaluateCrossing(r.crossing);
    const std::vector<EventTable> tables = ResultTables(result);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(ResultHeadings().size(), 8u);

    const EventTable& q100 = tables[0];
    EXPECT_EQ(q100.name, "Q100");
    ASSERT_GE(q100.contraction.size(), 2u);
    EXPECT_NE(q100.contraction[0].find("live bed"), std::string::npos);
    EXPECT_EQ(q100.contraction[1], "y2 = 4.678 m, ys = 1.178 m");
    // Six rows per event: four piers, then two abutments, in element order.
    ASSERT_EQ(q100.rows.size(), 6u);
    EXPECT_EQ(q100.rows[0].cells[0], "Pier P1");
    EXPECT_EQ(q100.rows[0].cells[1], "2.337");
    EXPECT_EQ(q100.rows[0].cells[2], "3.916");
    EXPECT_EQ(q100.rows[0].cells[3], "89.934");
    // Margin = scour elevation − foundation: 89.934 − 88.5 = 1.434.
    EXPECT_EQ(q100.rows[0].cells[4], "1.434");
    EXPECT_EQ(q100.rows[5].cells[0], "Abutment Right");
    EXPECT_EQ(q100.rows[5].cells[3], "90.415");
    EXPECT_EQ(q100.rows[5].cells[6], "Froehlich");
    // Each Q100 row keeps a positive margin, so none is flagged.
    for (const ResultLine& line : q100.rows) EXPECT_FALSE(line.undermined) << line.cells[0];

    const EventTable& q500 = tables[1];
    const ResultLine& p2 = q500.rows[1];
    EXPECT_EQ(p2.cells[1], "4.773");
    EXPECT_EQ(p2.cells[3], "85.835");
    // 85.835 − 86.0 = −0.165: the scour passes below P2's foundation, which sets undermined and
    // the "UNDERMINED" cell.
    EXPECT_EQ(p2.cells[4], "-0.165");
    EXPECT_TRUE(p2.undermined);
    EXPECT_EQ(p2.cells[6], "UNDERMINED");
    // Its bed comes from the section, which its notes say.
    EXPECT_NE(
        p2.cells[7].find("bed elevation 92.49 m interpolated from the section at station 48 m"),
        std::string::npos);
    // K2 depends on the 8° angle and L/a = 9 / 1.2 = 7.5, giving 1.586.
    EXPECT_NE(p2.cells[5].find("K2 1.586"), std::string::npos);

    const std::vector<std::string> governing = GoverningLines(result);
    // There is one governing line per element (4 piers + 2 abutments), each naming the event with
    // the lowest scour elevation; for P2 that is Q500.
    ASSERT_EQ(governing.size(), 6u);
    EXPECT_EQ(governing[1], "Pier P2: governed by Q500, scour elevation 85.835 m");
}
