/*
 * An editing window for a bridge crossing: a form of text cells on tabs, a calculation that shows
 * results and a drawing, and saving to the case library or to files. m_form holds every cell as
 * text. setForm and fillTable fill the widgets from it with m_filling set, and user edits flow
 * back through cellEdited or the field handlers into m_form, then inputChanged. Any input change
 * drops m_result and m_tables and hides the Results and Drawing tabs, which only
 * btnCalculationClick shows again once ReadForm refuses nothing. Saving and export read the form
 * too, but refuse only texts that are not numbers or not choices.
 */
#include "bridge/CrossingWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "bridge/CrossingDrawingView.h"
#include "bridge/CrossingReport.h"
#include "casefile/CaseFile.h"
#include "casefile/CrossingFile.h"
#include "library/CaseLibrary.h"
#include "output/ChartImage.h"
#include "reference/PickerDialog.h"
#include "ui/Modal.h"
#include "ui/SaveConflict.h"
#include "ui/SaveFile.h"

namespace {

using taldor::bridge::CrossingDrawingView;
using taldor::bridge::PaintCrossingDrawing;
using taldor::crossing::CellKind;
using taldor::crossing::CrossingForm;
using taldor::crossing::FormColumn;
using taldor::crossing::FormColumns;
using taldor::crossing::FormTable;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A choice cell is edited with a list of its keys; a yes-or-no cell with "yes" and "no".
class ChoiceDelegate : public QStyledItemDelegate {
public:
    // Keeps the table so each editor can look up its column's kind and choices by the model
    // column.
    ChoiceDelegate(FormTable table, QObject* parent)
        : QStyledItemDelegate(parent), m_table(table) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The model column indexes FormColumns of the table directly, so the widget's columns must
        // be made in that order, as makeTable does.
        const FormColumn& column = FormColumns(m_table)[static_cast<std::size_t>(index.column())];
        if (column.kind != CellKind::Choice && column.kind != CellKind::YesNo) {
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("cmbCell"));
        if (column.kind == CellKind::YesNo) {
            box->addItems({QStringLiteral("yes"), QStringLiteral("no")});
        } else {
            for (const char* key : column.choices) box->addItem(QString::fromLatin1(key));
        }
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // findText gives -1 for a text not in the list, such as an empty cell; max turns that
            // into the first item, so an empty yes-or-no cell opens on "yes".
            const int at = box->findText(index.data(Qt::EditRole).toString());
            box->setCurrentIndex(std::max(at, 0));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // Writes the shown text whether or not it was changed, so closing the editor on an
            // empty cell stores the first item.
            model->setData(index, box->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    FormTable m_table;
};

// The object names of the table widgets; the Crossing table has no widget, its values being line
// edits, so it gets an empty name.
const char* TableName(FormTable table) {
    switch (table) {
        case FormTable::Section:
            return "tblSection";
        case FormTable::Piers:
            return "tblPiers";
        case FormTable::Abutments:
            return "tblAbutments";
        case FormTable::Events:
            return "tblEvents";
        case FormTable::Approaches:
            return "tblApproaches";
        case FormTable::Crossing:
            break;
    }
    return "";
}

}  // namespace

CrossingWindow::CrossingWindow(taldor::ui::FrameServices* frame, QWidget* parent)
    : QWidget(parent), m_frame(frame) {
    setObjectName(QStringLiteral("frmCrossing"));
    setWindowTitle(tr("Bridge crossing"));
    // The window deletes itself when closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabsCrossing"));
    m_tabs->addTab(buildCrossingTab(), tr("Crossing"));
    m_tabs->addTab(buildTableTab(FormTable::Section, QStringLiteral("tabSection")), tr("Section"));
    m_tabs->addTab(buildTableTab(FormTable::Piers, QStringLiteral("tabPiers")), tr("Piers"));
    m_tabs->addTab(buildTableTab(FormTable::Abutments, QStringLiteral("tabAbutments")),
                   tr("Abutments"));
    m_tabs->addTab(buildEventsTab(), tr("Events"));
    // Kept so inputChanged and btnCalculationClick can find and toggle these two tabs.
    m_resultsTab = buildResultsTab();
    m_drawingTab = buildDrawingTab();
    m_tabs->addTab(m_resultsTab, tr("Results"));
    m_tabs->addTab(m_drawingTab, tr("Drawing"));

    m_calculation = new QPushButton(tr("Calculation"), this);
    m_calculation->setObjectName(QStringLiteral("btnCalculation"));
    connect(m_calculation, &QPushButton::clicked, this, &CrossingWindow::btnCalculationClick);

    auto* exportButton = new QPushButton(tr("Export…"), this);
    exportButton->setObjectName(QStringLiteral("btnExport"));
    connect(exportButton, &QPushButton::clicked, this, &CrossingWindow::btnExportClick);
    auto* importButton = new QPushButton(tr("Import…"), this);
    importButton->setObjectName(QStringLiteral("btnImport"));
    // Import hands the file to the frame, so without one it cannot work.
    importButton->setEnabled(m_frame != nullptr);
    connect(importButton, &QPushButton::clicked, this, &CrossingWindow::btnImportClick);
    auto* saveButton = new QPushButton(tr("Save"), this);
    saveButton->setObjectName(QStringLiteral("btnSave"));
    connect(saveButton, &QPushButton::clicked, this, [this] { save(false); });
    auto* saveAsButton = new QPushButton(tr("Save as…"), this);
    saveAsButton->setObjectName(QStringLiteral("btnSaveAs"));
    connect(saveAsButton, &QPushButton::clicked, this, [this] { save(true); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(saveAsButton);
    buttons->addWidget(importButton);
    buttons->addWidget(exportButton);
    buttons->addStretch();
    buttons->addWidget(m_calculation);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    // Starts from an empty form; setForm ends in inputChanged, which hides the Results and Drawing
    // tabs until a calculation.
    setForm(taldor::crossing::EmptyForm());
    resize(900, 560);
}

QWidget* CrossingWindow::buildCrossingTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabCrossing"));
    auto* form = new QFormLayout(page);
    const std::vector<FormColumn>& columns = FormColumns(FormTable::Crossing);
    // m_fields grows in the column order of the Crossing table, so field i edits
    // m_form.crossing[i] and focusCell can use a column as a field index.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("edt_") + QString::fromLatin1(columns[i].key));
        form->addRow(Q(taldor::crossing::ColumnHeading(columns[i])), edit);
        connect(edit, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            // Texts set by setForm are already in the form; only user edits go further.
            if (m_filling) return;
            // Makes the row as long as the column list before indexing, whatever form was loaded.
            m_form.crossing.resize(FormColumns(FormTable::Crossing).size());
            m_form.crossing[i] = text.toStdString();
            inputChanged();
        });
        m_fields.push_back(edit);
    }
    return page;
}

QTableWidget* CrossingWindow::makeTable(FormTable table, const QString& name) {
    auto* widget = new QTableWidget;
    widget->setObjectName(name);
    const std::vector<FormColumn>& columns = FormColumns(table);
    widget->setColumnCount(static_cast<int>(columns.size()));
    QStringList headings;
    for (const FormColumn& c : columns) headings << Q(taldor::crossing::ColumnHeading(c));
    widget->setHorizontalHeaderLabels(headings);
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The delegate is owned by the table widget and knows which table's columns it serves.
    widget->setItemDelegate(new ChoiceDelegate(table, widget));
    widget->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // The window filters the table's keys so that Ctrl+V reaches paste before the table, whose
    // AnyKeyPressed trigger would otherwise start editing the cell.
    widget->installEventFilter(this);
    // The table is captured by value, so each widget's handler tells cellEdited which form table
    // to change.
    connect(widget, &QTableWidget::cellChanged, this,
            [this, table](int row, int column) { cellEdited(table, row, column); });
    return widget;
}

QWidget* CrossingWindow::buildTableTab(FormTable table, const QString& name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    QTableWidget* widget = makeTable(table, QString::fromLatin1(TableName(table)));
    if (table == FormTable::Section) m_section = widget;
    if (table == FormTable::Piers) m_piers = widget;
    if (table == FormTable::Abutments) m_abutments = widget;

    // Drops the "tbl" prefix: "tblPiers" gives "Piers", so the buttons become btnAddPiers and
    // btnRemovePiers.
    const QString stem = QString::fromLatin1(TableName(table)).mid(3);
    auto* add = new QPushButton(tr("Add row"), page);
    add->setObjectName(QStringLiteral("btnAdd") + stem);
    connect(add, &QPushButton::clicked, this, [this, table] { addRow(table); });
    auto* remove = new QPushButton(tr("Remove row"), page);
    remove->setObjectName(QStringLiteral("btnRemove") + stem);
    connect(remove, &QPushButton::clicked, this, [this, table] { removeRow(table); });
    auto* hint = new QLabel(tr("Paste cells copied from a spreadsheet with Ctrl+V."), page);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    // The published table of a factor, as the calculation window's pickers show theirs.
    if (table == FormTable::Piers || table == FormTable::Abutments) {
        const bool piers = table == FormTable::Piers;
        auto* pick = new QPushButton(piers ? tr("K3 table…") : tr("Shape table…"), page);
        pick->setObjectName(piers ? QStringLiteral("btnPickK3")
                                  : QStringLiteral("btnPickAbutmentShape"));
        connect(pick, &QPushButton::clicked, this, [this, table] { pickFactor(table); });
        buttons->addWidget(pick);
    }
    buttons->addWidget(hint);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(widget);
    layout->addLayout(buttons);
    return page;
}

QWidget* CrossingWindow::buildEventsTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabEvents"));
    // Both tables share one page; its buttons add and remove events only, the approach rows
    // following from the events and elements.
    m_events = makeTable(FormTable::Events, QStringLiteral("tblEvents"));
    m_approaches = makeTable(FormTable::Approaches, QStringLiteral("tblApproaches"));

    auto* add = new QPushButton(tr("Add event"), page);
    add->setObjectName(QStringLiteral("btnAddEvents"));
    connect(add, &QPushButton::clicked, this, [this] { addRow(FormTable::Events); });
    auto* remove = new QPushButton(tr("Remove event"), page);
    remove->setObjectName(QStringLiteral("btnRemoveEvents"));
    connect(remove, &QPushButton::clicked, this, [this] { removeRow(FormTable::Events); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Flood events and the contraction of the flow through the "
                                    "bridge (leave its cells empty where no element adds it)"),
                                 page));
    layout->addWidget(m_events, 1);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(tr("The flow approaching each element in each event"), page));
    layout->addWidget(m_approaches, 2);
    return page;
}

QWidget* CrossingWindow::buildResultsTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabResults"));
    m_resultsEvent = new QComboBox(page);
    m_resultsEvent->setObjectName(QStringLiteral("cmbResultsEvent"));
    // Shows the chosen event's tables; index -1, as when the list is cleared, empties them.
    connect(m_resultsEvent, &QComboBox::currentIndexChanged, this,
            &CrossingWindow::showEventResults);
    m_contraction = new QLabel(page);
    m_contraction->setObjectName(QStringLiteral("lblContraction"));
    m_contraction->setWordWrap(true);
    m_contraction->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_results = new QTableWidget(page);
    m_results->setObjectName(QStringLiteral("tblResults"));
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_results->horizontalHeader()->setStretchLastSection(true);
    m_warnings = new QLabel(page);
    m_warnings->setObjectName(QStringLiteral("lblWarnings"));
    m_warnings->setWordWrap(true);
    m_governing = new QLabel(page);
    m_governing->setObjectName(QStringLiteral("lblGoverning"));
    m_governing->setWordWrap(true);

    auto* report = new QPushButton(tr("Report…"), page);
    report->setObjectName(QStringLiteral("btnReport"));
    connect(report, &QPushButton::clicked, this, &CrossingWindow::btnReportClick);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Event:"), page));
    top->addWidget(m_resultsEvent);
    top->addStretch();
    top->addWidget(report);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_contraction);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_warnings);
    layout->addWidget(m_governing);
    return page;
}

QWidget* CrossingWindow::buildDrawingTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabDrawing"));
    m_drawingEvent = new QComboBox(page);
    m_drawingEvent->setObjectName(QStringLiteral("cmbDrawingEvent"));
    m_drawing = new CrossingDrawingView(page);
    // The view's own event follows this list directly, without the window.
    connect(m_drawingEvent, &QComboBox::currentIndexChanged, m_drawing,
            &CrossingDrawingView::setEvent);

    const auto button = [page](const QString& text, const char* name) {
        auto* b = new QPushButton(text, page);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton* in = button(tr("Zoom in"), "btnZoomIn");
    QPushButton* out = button(tr("Zoom out"), "btnZoomOut");
    QPushButton* whole = button(tr("Whole section"), "btnZoomReset");
    QPushButton* save = button(tr("Save image…"), "btnSaveImage");
    connect(in, &QPushButton::clicked, m_drawing, &CrossingDrawingView::zoomIn);
    connect(out, &QPushButton::clicked, m_drawing, &CrossingDrawingView::zoomOut);
    connect(whole, &QPushButton::clicked, m_drawing, &CrossingDrawingView::zoomReset);
    // Saving goes through the window, which asks for the file name and paints the view's current
    // event and zoom.
    connect(save, &QPushButton::clicked, this, &CrossingWindow::saveDrawing);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Event:"), page));
    top->addWidget(m_drawingEvent);
    top->addStretch();
    top->addWidget(in);
    top->addWidget(out);
    top->addWidget(whole);
    top->addWidget(save);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_drawing, 1);
    return page;
}

// Maps a form table to its widget; Crossing, whose inputs are line edits, has no widget and gives
// null, and focusCell handles it before calling this.
QTableWidget* CrossingWindow::tableWidget(FormTable table) const {
    switch (table) {
        case FormTable::Section:
            return m_section;
        case FormTable::Piers:
            return m_piers;
        case FormTable::Abutments:
            return m_abutments;
        case FormTable::Events:
            return m_events;
        case FormTable::Approaches:
            return m_approaches;
        case FormTable::Crossing:
            break;
    }
    return nullptr;
}

// Writes the form's rows of one table into its widget, making missing items and blanking cells
// past a row's end.
void CrossingWindow::fillTable(FormTable table) {
    QTableWidget* widget = tableWidget(table);
    const taldor::crossing::TextTable& rows = taldor::crossing::TableOf(m_form, table);
    // Saves and restores the flag instead of clearing it, so a fill inside setForm leaves
    // setForm's own flag set.
    const bool filling = m_filling;
    m_filling = true;
    // Setting rows and texts emits cellChanged; m_filling keeps cellEdited from writing them back
    // into the form.
    widget->setRowCount(static_cast<int>(rows.size()));
    const int columns = widget->columnCount();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < columns; ++c) {
            const QString text = static_cast<std::size_t>(c) < row.size()
                                     ? Q(row[static_cast<std::size_t>(c)])
                                     : QString();
            QTableWidgetItem* item = widget->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                widget->setItem(r, c, item);
            }
            item->setText(text);
            if (table == FormTable::Approaches) {
                // An approach cell the form does not use is read-only, and is greyed with the
                // window colour unless it is one of the first three columns, which name the event
                // and element.
                const bool used = taldor::crossing::ApproachCellUsed(m_form, r, c);
                item->setFlags(used
                                   ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable)
                                   : (Qt::ItemIsSelectable | Qt::ItemIsEnabled));
                item->setBackground(used || c < 3 ? QBrush() : palette().brush(QPalette::Window));
            }
        }
    }
    m_filling = filling;
}

// Replaces the whole form and redraws every input from it.
void CrossingWindow::setForm(const CrossingForm& form) {
    m_form = form;
    // Pads or cuts the crossing row to the field count so every field below has a text.
    m_form.crossing.resize(FormColumns(FormTable::Crossing).size());
    // Brings the approach rows in line with the loaded elements and events before the tables are
    // filled.
    taldor::crossing::FollowElements(m_form);
    m_filling = true;
    for (std::size_t i = 0; i < m_fields.size(); ++i) m_fields[i]->setText(Q(m_form.crossing[i]));
    for (FormTable t : {FormTable::Section, FormTable::Piers, FormTable::Abutments,
                        FormTable::Events, FormTable::Approaches}) {
        fillTable(t);
    }
    m_filling = false;
    // A new form is new input: the results of the old one are dropped.
    inputChanged();
}

void CrossingWindow::cellEdited(FormTable table, int row, int column) {
    if (m_filling) return;
    taldor::crossing::TextTable& rows = taldor::crossing::TableOf(m_form, table);
    // A row outside the form's table is ignored.
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    auto& cells = rows[static_cast<std::size_t>(row)];
    // The row is widened to the column count before the column is written, so short rows from
    // files or pastes take edits in any column.
    cells.resize(FormColumns(table).size());
    cells[static_cast<std::size_t>(column)] =
        tableWidget(table)->item(row, column)->text().toStdString();
    // An edit of column 0 in the piers, abutments or events table makes the approach rows follow
    // the elements again; section and approach edits never do.
    if (table != FormTable::Section && table != FormTable::Approaches && column == 0) {
        elementsChanged();
    }
    inputChanged();
}

void CrossingWindow::addRow(FormTable table) {
    // NewRow gives the table's blank row; the widget is refilled from the form rather than having
    // a row inserted.
    taldor::crossing::TableOf(m_form, table).push_back(taldor::crossing::NewRow(table));
    fillTable(table);
    // A new pier, abutment or event changes the approach rows; a new section point does not.
    if (table != FormTable::Section) elementsChanged();
    QTableWidget* widget = tableWidget(table);
    // Selects the new last row for typing.
    widget->setCurrentCell(widget->rowCount() - 1, 0);
    widget->setFocus();
    inputChanged();
}

void CrossingWindow::removeRow(FormTable table) {
    QTableWidget* widget = tableWidget(table);
    // currentRow is -1 when no row is chosen; then, or past the form's end, nothing is removed.
    const int row = widget->currentRow();
    taldor::crossing::TextTable& rows = taldor::crossing::TableOf(m_form, table);
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    rows.erase(rows.begin() + row);
    fillTable(table);
    if (table != FormTable::Section) elementsChanged();
    inputChanged();
}

void CrossingWindow::pickFactor(FormTable table) {
    QTableWidget* widget = tableWidget(table);
    const int row = widget->currentRow();
    // The picked value goes into the current row, so one must be chosen first.
    if (row < 0 || row >= widget->rowCount()) {
        taldor::ui::Information(this, tr("Choose the row whose value the table gives."));
        return;
    }
    const bool piers = table == FormTable::Piers;
    taldor::reference::PickerDialog dialog(
        piers ? taldor::PierBedConditionPicker() : taldor::AbutmentShapePicker(), this);
    if (taldor::ui::ExecDialog(&dialog) != QDialog::Accepted) return;
    // An empty value from an accepted picker changes nothing.
    const QString value = dialog.ValorElegido();
    if (value.isEmpty()) return;
    // The column is found by key: "K3" for piers, "shape" for abutments.
    const int column = taldor::crossing::ColumnOf(table, piers ? "K3" : "shape");
    // Through the cell, as if typed: the form follows and the results are hidden.
    widget->item(row, column)->setText(value);
}

void CrossingWindow::paste(FormTable table) {
    QTableWidget* widget = tableWidget(table);
    const taldor::crossing::TextTable cells =
        taldor::crossing::PastedCells(QGuiApplication::clipboard()->text().toStdString());
    if (cells.empty()) return;
    // With no current cell the paste starts at the first row and column.
    const int row = std::max(widget->currentRow(), 0);
    int column = std::max(widget->currentColumn(), 0);
    // The event and element of an approach row are the window's: a paste starts after them.
    if (table == FormTable::Approaches) column = std::max(column, 3);
    // PasteInto writes the block into the form table from that row and column; the widget is then
    // refilled from the form.
    taldor::crossing::PasteInto(table, taldor::crossing::TableOf(m_form, table), row, column,
                                cells);
    fillTable(table);
    if (table != FormTable::Section) elementsChanged();
    inputChanged();
}

// Re-derives the form's approach rows and shows them; callers use it after changes that can alter
// the elements or events.
void CrossingWindow::elementsChanged() {
    taldor::crossing::FollowElements(m_form);
    fillTable(FormTable::Approaches);
}

bool CrossingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only the paste key on one of the five tables is taken, and returning true keeps the
        // table from seeing it; every other event goes on to the default handling.
        if (key->matches(QKeySequence::Paste)) {
            for (FormTable t : {FormTable::Section, FormTable::Piers, FormTable::Abutments,
                                FormTable::Events, FormTable::Approaches}) {
                if (watched == tableWidget(t)) {
                    paste(t);
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Any change of an input hides the results, which no longer answer the inputs shown.
void CrossingWindow::inputChanged() {
    updateTitle();
    // Dropping the result also stops the report: reportSource gives nothing without one.
    m_result.reset();
    m_tables.clear();
    m_tabs->setTabVisible(m_tabs->indexOf(m_resultsTab), false);
    m_tabs->setTabVisible(m_tabs->indexOf(m_drawingTab), false);
}

// Moves to the tab holding a cell and puts the cursor on it, to point at a refused input.
void CrossingWindow::focusCell(const taldor::crossing::FormCell& cell) {
    if (cell.table == FormTable::Crossing) {
        m_tabs->setCurrentIndex(0);
        // A column past the fields is not focused, though the Crossing tab is still shown.
        if (static_cast<std::size_t>(cell.column) < m_fields.size()) {
            m_fields[static_cast<std::size_t>(cell.column)]->setFocus();
        }
        return;
    }
    QTableWidget* widget = tableWidget(cell.table);
    // The table's parent is its tab page, the page's layout having adopted it, so the page is the
    // tab to show.
    QWidget* page = widget->parentWidget();
    m_tabs->setCurrentWidget(page);
    widget->setCurrentCell(cell.row, cell.column);
    widget->setFocus();
}

void CrossingWindow::btnCalculationClick() {
    // ReadForm turns the text form into a crossing and lists every input it refuses.
    const taldor::crossing::FormReading reading = taldor::crossing::ReadForm(m_form);
    if (!reading.refusals.empty()) {
        const taldor::crossing::Refusal& first = reading.refusals.front();
        // Only the first refusal is shown and focused, with the count of the rest; when
        // CellOfRefusal finds no cell the tabs stay as they are.
        if (const auto cell = taldor::crossing::CellOfRefusal(m_form, first)) focusCell(*cell);
        QString more;
        if (reading.refusals.size() > 1) {
            more =
                tr("Inputs still to correct after this one: %1").arg(reading.refusals.size() - 1);
        }
        taldor::ui::Information(this, Q(first.message), more);
        return;
    }
    // The crossing read is kept with its result, so reports and drawings describe what was
    // calculated, not later edits.
    m_crossing = reading.crossing;
    m_result = taldor::crossing::EvaluateCrossing(m_crossing);
    // m_tables is set before the lists are filled, since adding items can change their current
    // index and run showEventResults.
    m_tables = taldor::crossing::ResultTables(*m_result);

    const bool filling = m_filling;
    m_filling = true;
    m_resultsEvent->clear();
    m_drawingEvent->clear();
    for (const auto& t : m_tables) {
        m_resultsEvent->addItem(Q(t.name));
        m_drawingEvent->addItem(Q(t.name));
    }
    m_filling = filling;
    QStringList governing;
    for (const std::string& line : taldor::crossing::GoverningLines(*m_result)) {
        governing << Q(line);
    }
    m_governing->setText(tr("Governing events:") + QStringLiteral("\n") +
                         governing.join(QLatin1Char('\n')));
    // The explicit event 0 after the new drawing puts both tabs on the first event, whatever the
    // lists signalled while being filled.
    m_drawing->setDrawing(taldor::crossing::DrawCrossing(m_crossing, *m_result));
    m_drawing->setEvent(0);
    showEventResults(0);

    m_tabs->setTabVisible(m_tabs->indexOf(m_resultsTab), true);
    m_tabs->setTabVisible(m_tabs->indexOf(m_drawingTab), true);
    m_tabs->setCurrentWidget(m_resultsTab);
}

void CrossingWindow::showEventResults(int event) {
    // Out-of-range events, as -1 from an emptied list, clear the tables and texts.
    if (event < 0 || static_cast<std::size_t>(event) >= m_tables.size()) {
        m_results->setRowCount(0);
        m_contraction->clear();
        m_warnings->clear();
        return;
    }
    const taldor::crossing::EventTable& t = m_tables[static_cast<std::size_t>(event)];
    QStringList lines;
    for (const std::string& line : t.contraction) lines << Q(line);
    m_contraction->setText(lines.join(QLatin1Char('\n')));

    const std::vector<std::string> headings = taldor::crossing::ResultHeadings();
    // clear drops the old items and headings before the new ones are made; the items set below are
    // owned by the table.
    m_results->clear();
    m_results->setColumnCount(static_cast<int>(headings.size()));
    QStringList labels;
    for (const std::string& h : headings) labels << Q(h);
    m_results->setHorizontalHeaderLabels(labels);
    m_results->setRowCount(static_cast<int>(t.rows.size()));
    for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
        const taldor::crossing::ResultLine& line = t.rows[static_cast<std::size_t>(r)];
        // Each row fills as many cells as it has; the columns past them stay empty.
        for (int c = 0; c < static_cast<int>(line.cells.size()); ++c) {
            auto* item = new QTableWidgetItem(Q(line.cells[static_cast<std::size_t>(c)]));
            // Long factors and notes are read whole in the tooltip.
            item->setToolTip(item->text());
            if (c >= 1 && c <= 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (line.undermined) {
                // An undermined element stands out: warning background, bold text.
                item->setBackground(QColor(255, 200, 150));
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            m_results->setItem(r, c, item);
        }
    }
    QStringList warnings;
    for (const std::string& w : t.warnings) warnings << Q(w);
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
}

std::optional<taldor::CrossingReportSource> CrossingWindow::reportSource() const {
    // No result means no report; the Report button then does nothing.
    if (!m_result) return std::nullopt;
    taldor::CrossingReportSource source;
    // The crossing and result are copied, so the report keeps them whatever is edited later.
    source.crossing = m_crossing;
    source.result = *m_result;
    // The moment the report is made, to the minute, in the local time of the machine.
    source.printedAt =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    return source;
}

void CrossingWindow::btnReportClick() {
    if (const auto source = reportSource()) taldor::bridge::ShowCrossingReport(this, *source);
}

void CrossingWindow::loadCrossing(const taldor::crossing::BridgeCrossing& crossing) {
    // The crossing is turned back into text cells; setForm then hides any old results.
    setForm(taldor::crossing::FormOfCrossing(crossing));
    updateTitle();
}

void CrossingWindow::updateTitle() {
    // The first Crossing field's text is the title's name; an empty one gives the plain title.
    const std::string name = m_form.crossing.empty() ? std::string() : m_form.crossing.front();
    setWindowTitle(name.empty() ? tr("Bridge crossing") : tr("Bridge crossing - %1").arg(Q(name)));
}

// Opens a library row: the case JSON is parsed, then read as a crossing; either failure is told
// and leaves the window as it was.
bool CrossingWindow::loadRecord(const taldor::library::CaseRecord& record) {
    taldor::casefile::Json json;
    taldor::crossing::BridgeCrossing crossing;
    std::string problem;
    if (const auto error = taldor::casefile::ParseJsonText(record.caseJson.toStdString(), json)) {
        problem = *error;
    } else if (const auto refused = taldor::casefile::ReadCrossing(json, crossing)) {
        problem = refused->message;
    }
    if (!problem.empty()) {
        taldor::ui::Information(
            this,
            tr("The bridge crossing \"%1\" cannot be opened: %2").arg(record.name, Q(problem)));
        return false;
    }
    // The row's name is the crossing's, whatever its case says.
    crossing.name = record.name.toStdString();
    loadCrossing(crossing);
    // The row's id and version tie later saves to this row; the observations are kept to be
    // written back with it.
    m_libraryId = record.id;
    m_version = record.version;
    m_observations = record.observations;
    return true;
}

// Reads the form for saving; gives nothing only when a cell's text is not a number or not one of
// its choices, after pointing at that cell.
std::optional<taldor::crossing::BridgeCrossing> CrossingWindow::crossingToKeep() {
    // As for a file: a text that is not a number or not a choice cannot be kept; values still
    // missing are left out, to be given later.
    const taldor::crossing::FormReading reading = taldor::crossing::ReadForm(m_form);
    if (!reading.refusals.empty()) {
        const taldor::crossing::Refusal& first = reading.refusals.front();
        if (first.code == "not_a_number" || first.code == "unknown_choice") {
            if (const auto cell = taldor::crossing::CellOfRefusal(m_form, first)) focusCell(*cell);
            taldor::ui::Information(this, Q(first.message));
            return std::nullopt;
        }
    }
    return reading.crossing;
}

namespace {

// A library row for a crossing; id and version are left to the caller, for an insert or an update.
taldor::library::CaseRecord RecordOfCrossing(const taldor::crossing::BridgeCrossing& crossing,
                                             const QString& observations) {
    taldor::library::CaseRecord record;
    record.kind = taldor::library::CaseKind::Crossing;
    record.name = Q(crossing.name);
    record.caseJson = QString::fromStdString(taldor::casefile::CrossingJson(crossing).dump());
    record.observations = observations;
    return record;
}

}  // namespace

void CrossingWindow::tellSaveFailure(const taldor::library::CaseLibrary& library,
                                     const QString& error) {
    taldor::ui::Information(this, tr("The bridge crossing could not be saved in the library %1: "
                                     "%2. The library keeps its earlier content; this window "
                                     "keeps the crossing, not saved.")
                                      .arg(library.displayName(), error));
}

// A new row under a name asked for, proposing the crossing's own; the name becomes the
// crossing's.
bool CrossingWindow::saveNew(taldor::library::CaseLibrary& library,
                             const taldor::crossing::BridgeCrossing& crossing) {
    QInputDialog prompt(this);
    prompt.setObjectName(QStringLiteral("dlgNombre"));
    prompt.setWindowTitle(tr("Save bridge crossing"));
    prompt.setLabelText(tr("Name of the bridge crossing:"));
    prompt.setTextValue(Q(crossing.name));
    if (taldor::ui::ExecDialog(&prompt) != QDialog::Accepted) return false;
    const QString name = prompt.textValue().trimmed();
    // Cancelling or an empty name saves nothing.
    if (name.isEmpty()) return false;
    taldor::crossing::BridgeCrossing named = crossing;
    named.name = name.toStdString();
    taldor::library::CaseRecord record = RecordOfCrossing(named, m_observations);
    QString error;
    // The id and version are read back from the record after insert and kept for later updates.
    if (!library.insert(record, &error)) {
        tellSaveFailure(library, error);
        return false;
    }
    m_libraryId = record.id;
    m_version = record.version;
    // Written through the first field, so the form and title take the new name as if typed; like
    // any input change, this hides the results.
    if (!m_fields.empty()) m_fields.front()->setText(name);
    updateTitle();
    return true;
}

bool CrossingWindow::save(bool asNew) {
    // Without a frame or a library, or with one that cannot be written, the crossing can only be
    // exported.
    taldor::library::CaseLibrary* library = m_frame ? m_frame->caseLibrary() : nullptr;
    if (!library || !library->writable()) {
        taldor::ui::Information(
            this, library ? tr("The bridge crossing cannot be saved: %1 Export it to a file "
                               "instead.")
                                .arg(library->problem())
                          : tr("No library is in use: the bridge crossing cannot be saved. "
                               "Export it to a file instead."));
        return false;
    }
    const auto crossing = crossingToKeep();
    if (!crossing) return false;
    // A crossing never saved here, with id 0, or a Save as, gets a new row.
    if (asNew || m_libraryId == 0) return saveNew(*library, *crossing);
    taldor::library::CaseRecord record = RecordOfCrossing(*crossing, m_observations);
    record.id = m_libraryId;
    record.version = m_version;
    // The update carries the version last read or written; a Conflict answer leads to the choice
    // below.
    taldor::library::SaveResult saved = library->update(record);
    if (saved.status == taldor::library::SaveStatus::Conflict) {
        // The current row's name, who saved it and when are shown so the user can choose.
        switch (taldor::ui::AskSaveConflict(this, saved.current.name, saved.current.savedBy,
                                            saved.current.modified)) {
            case taldor::ui::ConflictChoice::Overwrite:
                saved = library->overwrite(record);
                break;
            case taldor::ui::ConflictChoice::SaveAsNew:
                return saveNew(*library, *crossing);
            case taldor::ui::ConflictChoice::Cancel:
                return false;
        }
    }
    if (!saved.saved()) {
        tellSaveFailure(*library, saved.error);
        return false;
    }
    // The record's version is kept for the next update.
    m_version = record.version;
    return true;
}

void CrossingWindow::btnExportClick() {
    QFileDialog dialog(this, tr("Export bridge crossing"));
    dialog.setObjectName(QStringLiteral("dlgCrossingFile"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("taldor crossings (*.crossing.json)"));
    dialog.setDefaultSuffix(QStringLiteral("crossing.json"));
    // The crossing's name, else "crossing", proposes the file name.
    const std::string name = m_form.crossing.empty() ? std::string() : m_form.crossing.front();
    dialog.selectFile((name.empty() ? QStringLiteral("crossing") : Q(name)) +
                      QStringLiteral(".crossing.json"));
    if (taldor::ui::ExecDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    exportTo(dialog.selectedFiles().constFirst());
}

bool CrossingWindow::exportTo(const QString& path) {
    // Export applies the same rule as saving: only non-numbers and unknown choices stop it, and
    // other refusals still write the crossing as read.
    const taldor::crossing::FormReading reading = taldor::crossing::ReadForm(m_form);
    if (!reading.refusals.empty()) {
        const taldor::crossing::Refusal& first = reading.refusals.front();
        if (first.code == "not_a_number" || first.code == "unknown_choice") {
            if (const auto cell = taldor::crossing::CellOfRefusal(m_form, first)) focusCell(*cell);
            taldor::ui::Information(this, Q(first.message));
            return false;
        }
    }
    const QByteArray line =
        QByteArray::fromStdString(taldor::casefile::CrossingJson(reading.crossing).dump()) + '\n';
    return taldor::ui::SaveFile(this, path, line);
}

void CrossingWindow::btnImportClick() {
    QFileDialog dialog(this, tr("Import"));
    dialog.setObjectName(QStringLiteral("dlgCrossingFile"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("taldor crossings (*.crossing.json)"),
                           tr("taldor cases (*.taldor.json)"), tr("All files (*)")});
    if (taldor::ui::ExecDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The window does not read the file itself: the frame opens it.
    if (m_frame) m_frame->openCaseFile(dialog.selectedFiles().constFirst());
}

bool CrossingWindow::writeDrawing(const QString& path) {
    // The image takes the view's drawing, event, zoom and size, so it matches what is on screen.
    const taldor::crossing::CrossingDrawing drawing = m_drawing->drawing();
    const int event = m_drawing->shownEvent();
    const double zoom = m_drawing->zoom();
    return taldor::output::WriteChartImage(
        this, path, m_drawing->size(), tr("Bridge crossing"),
        [&drawing, event, zoom](QPainter& painter, const QRectF& target) {
            PaintCrossingDrawing(painter, target, drawing, event, zoom);
        });
}

void CrossingWindow::saveDrawing() {
    const QString path = taldor::output::AskChartImageName(this, QStringLiteral("crossing.png"));
    // An empty path means no name was chosen, and nothing is written.
    if (!path.isEmpty()) writeDrawing(path);
}
