#include "output/ResultsPageView.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "compute/problems/PageRows.h"
#include "compute/problems/Validity.h"
#include "compute/results/ResultsRows.h"
#include "compute/results/TableText.h"
#include "ui/Modal.h"
#include "ui/SaveFile.h"

namespace taldor::output {

namespace {

// Columns of the page, left to right; rows follow the input pages' row rule in group 1.
constexpr int kParameterLeft = 16;
constexpr int kParameterWidth = 330;
constexpr int kSlopesLeft = kParameterLeft + kParameterWidth + 4;
constexpr int kSlopesSize = 22;
constexpr int kValueLeft = kSlopesLeft + kSlopesSize + 6;
constexpr int kValueWidth = 122;
constexpr int kUnitLeft = kValueLeft + kValueWidth + 8;
// The widest unit of a result, "[m^2/s]", takes some 45 pixels.
constexpr int kUnitWidth = 58;
constexpr int kButtonsLeft = kUnitLeft + kUnitWidth + 16;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 28;
constexpr int kTitleLeft = 16;
constexpr int kTitleTop = 10;
constexpr int kGroup = 1;
constexpr int kLastRow = 11;
// The page is shown in a scroll area as wide as the window's tab pages (780 pixels): its buttons
// end 24 pixels short of that, clear of the vertical scroll bar when the notes below the table
// run past the page's height.
constexpr int kPageWidth = kButtonsLeft + 2 * kButtonWidth + 6 + 16;
constexpr int kSummaryWidth = 2 * kButtonWidth + 6;
constexpr int kMarkSize = 16;
constexpr int kListRowHeight = 22;

// Every row a problem code may show, with its fixed captions; the captions a calculation sets
// (the depth rows, the pier's failure lengths) are written when the page is shown.
struct RowCaptions {
    const char* stem;
    const char* caption;
    const char* unit;
};
constexpr RowCaptions kRowCaptions[] = {
    {"OutpParaMoviCrit", "Critical mobility factor (Shields)", ""},
    {"OutpParaMovi", "Mobility factor (Shields)", ""},
    {"CondTran", "Transport condition", ""},
    {"OutpVeloCritEros", "Critical erosion velocity", "[m/s]"},
    {"OutpInteRelaTurb", "Turbulence intensity", ""},
    {"OutpCaudSoliTota", "Effective total solid discharge", "[m^2/s]"},
    {"OutpErosMaxi1", "", "[m]"},
    {"OutpErosMaxi2", "", "[m]"},
    {"OutpErosMaxi3", "", "[m]"},
    {"OutpErosMaxi4", "", "[m]"},
    {"OutpLongFall1", "Critical failure length", "[m]"},
    {"OutpLongFall2", "Critical failure length", "[m]"},
    {"OutpLongFall3", "Critical failure length", "[m]"},
    {"OutpPendTalu", "Upstream scour slope", "[º]"},
};

QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

ResultsPageView::ResultsPageView(QWidget* parent) : QWidget(parent) {
    // The frame first, so that the title is drawn over it.
    m_frame = new QFrame(this);
    m_frame->setObjectName("bvlProblema");
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setFrameShadow(QFrame::Sunken);
    m_title = BoldLabel(this, "lblProbTipo", QString());
    m_title->move(kTitleLeft, kTitleTop);
    fitFrame();

    const int headTop = LabelTop(1, kGroup);
    m_headParameter = BoldLabel(this, "lblProbPara", QString());
    m_headParameter->move(kParameterLeft, headTop);
    m_headValue = BoldLabel(this, "lblProbValo", QString());
    m_headValue->move(kValueLeft, headTop);
    m_headUnit = BoldLabel(this, "lblProbUnid", QString());
    m_headUnit->move(kUnitLeft, headTop);

    for (const RowCaptions& r : kRowCaptions) {
        Row& widgets = row(r.stem);
        widgets.label->setText(r.caption);
        widgets.unit->setText(r.unit);
    }

    m_report = new QPushButton(this);
    m_report->setObjectName("bbtnReporte");
    m_report->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_report->setGeometry(kButtonsLeft, ControlTop(8, kGroup), kButtonWidth, kButtonHeight);
    // The second "Image" button stands beside the first, so that each can be clicked.
    m_image1 = new QPushButton(this);
    m_image1->setObjectName("bbtnShowPUno");
    m_image1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_image1->setGeometry(kButtonsLeft, ControlTop(10, kGroup), kButtonWidth, kButtonHeight);
    m_image2 = new QPushButton(this);
    m_image2->setObjectName("bbtnShowPDos");
    m_image2->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_image2->setGeometry(kButtonsLeft + kButtonWidth + 6, ControlTop(10, kGroup), kButtonWidth,
                          kButtonHeight);
    m_slopes = new QToolButton(this);
    m_slopes->setObjectName("bbtnPdteCrit");
    m_slopes->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_slopes->setGeometry(kSlopesLeft, ControlTop(10, kGroup), kSlopesSize, kSlopesSize);

    // Beside "Report": how sure the depths are.
    m_study = new QPushButton(this);
    m_study->setObjectName("bbtnStudy");
    m_study->setGeometry(kButtonsLeft + kButtonWidth + 6, ControlTop(8, kGroup), kButtonWidth,
                         kButtonHeight);
    m_study->setEnabled(false);
    connect(m_study, &QPushButton::clicked, this, &ResultsPageView::studyClicked);

    m_csv = new QPushButton(this);
    m_csv->setObjectName("bbtnGrabCSV");
    m_csv->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_csv->setGeometry(kButtonsLeft, ControlTop(6, kGroup), 2 * kButtonWidth + 6, kButtonHeight);

    // The table goes where engineers work: the clipboard (it pastes into a spreadsheet as
    // columns) and a CSV file, from the page's context menu.
    m_copy = new QAction(this);
    m_copy->setObjectName("actCopiTabl");
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_copy->setEnabled(false);
    m_saveCsv = new QAction(this);
    m_saveCsv->setObjectName("actGrabCSV");
    addAction(m_copy);
    addAction(m_saveCsv);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_copy, &QAction::triggered, this, &ResultsPageView::copyTable);
    connect(m_saveCsv, &QAction::triggered, this, &ResultsPageView::saveCsv);
    connect(m_csv, &QPushButton::clicked, this, &ResultsPageView::saveCsv);

    connect(m_report, &QPushButton::clicked, this, &ResultsPageView::reportClicked);
    connect(m_slopes, &QToolButton::clicked, this, &ResultsPageView::slopesClicked);
    connect(m_image1, &QPushButton::clicked, this, [this] {
        if (!m_picture1.isEmpty()) Q_EMIT pictureClicked(m_picture1);
    });
    connect(m_image2, &QPushButton::clicked, this, [this] {
        if (!m_picture2.isEmpty()) Q_EMIT pictureClicked(m_picture2);
    });

    // Nothing but the fixed items until the first calculation fills the page.
    for (auto& [stem, r] : m_rows) {
        r.label->hide();
        r.value->hide();
        r.unit->hide();
    }
    m_image2->hide();
    m_slopes->hide();
    m_csv->hide();
    m_study->hide();

    // Beside the table, above the buttons: the median and range of the active depths.
    m_summary = new QLabel(this);
    m_summary->setObjectName("lblDepthSummary");
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setGeometry(kButtonsLeft, LabelTop(2, kGroup), kSummaryWidth,
                           ControlTop(6, kGroup) - LabelTop(2, kGroup) - 4);
    m_summary->hide();

    // Below the table: the notes, then the range checks not inside calibration.
    m_notes = new QLabel(this);
    m_notes->setObjectName("lblResultNotes");
    m_notes->setWordWrap(true);
    m_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notes->hide();
    m_validity = new QTableWidget(0, 6, this);
    m_validity->setObjectName("tblValidity");
    m_validity->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_validity->setSelectionMode(QAbstractItemView::NoSelection);
    m_validity->setFocusPolicy(Qt::NoFocus);
    m_validity->verticalHeader()->hide();
    m_validity->verticalHeader()->setDefaultSectionSize(kListRowHeight);
    m_validity->horizontalHeader()->setStretchLastSection(true);
    m_validity->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_validity->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every cell read whole ("Altinbilek & Basmaci", "0.003/0.021"): the columns as wide as their
    // texts, the verdict taking the rest.
    for (int c = 0; c < 5; ++c)
        m_validity->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_validity->hide();
    m_contentBottom = LabelTop(kLastRow + 1, kGroup) + 8;
    retranslateUi();
}

void ResultsPageView::retranslateUi() {
    m_headParameter->setText(tr("Parameter"));
    m_headValue->setText(tr("Value"));
    m_headUnit->setText(tr("Units"));
    m_report->setText(tr("Report"));
    m_image1->setText(tr("Image"));
    m_image2->setText(tr("Image"));
    m_slopes->setToolTip(tr("Limiting slopes for mechanical stability"));
    m_study->setText(tr("Study…"));
    m_study->setToolTip(tr("Sweep, tornado and Monte Carlo studies of the depths"));
    m_csv->setText(tr("Save as CSV…"));
    m_copy->setText(tr("Copy"));
    m_saveCsv->setText(tr("Save as CSV…"));
    m_validity->setHorizontalHeaderLabels({tr("Formula"), tr("Parameter"), tr("Value"),
                                           tr("Calibration"), tr("Validation"), tr("Verdict")});
}

void ResultsPageView::changeEvent(QEvent* event) {
    // The page's rows and notes are shown anew by the window, from the core's texts.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

QSize ResultsPageView::sizeHint() const {
    return {kPageWidth, m_contentBottom};
}

QLabel* ResultsPageView::warningMark(const std::string& stem) {
    auto it = m_marks.find(stem);
    if (it != m_marks.end()) return it->second;
    auto* mark = new QLabel(this);
    mark->setObjectName("lblWarn" + QString::fromStdString(stem));
    mark->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kMarkSize));
    mark->resize(kMarkSize, kMarkSize);
    return m_marks.emplace(stem, mark).first->second;
}

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The verdict of a check as the list says it: how far the value lies from the nearest bound.
QString VerdictText(const taldor::ValidityNote& n) {
    using taldor::FormatSignificant;
    const QString verdict = n.verdict == taldor::RangeVerdict::ValidationOnly
                                ? ResultsPageView::tr("validation only")
                                : ResultsPageView::tr("outside both");
    if (n.factor) {
        return (n.above ? ResultsPageView::tr("%1, %2 x above %3")
                        : ResultsPageView::tr("%1, %2 x below %3"))
            .arg(verdict, Q(FormatSignificant(*n.factor)), Q(FormatSignificant(n.nearestBound)));
    }
    if (n.calibration || n.verdict == taldor::RangeVerdict::Outside)
        return ResultsPageView::tr("%1, below %2")
            .arg(verdict, Q(FormatSignificant(n.nearestBound)));
    return verdict;
}

}  // namespace

void ResultsPageView::showAssessment(const taldor::ResultsPage& page) {
    const taldor::ResultsAssessment& a = page.assessment;
    int lastRow = 1;
    for (const taldor::ResultRow& r : page.rows) lastRow = std::max(lastRow, r.row);

    // The summary of the active depths beside the table.
    if (a.summary) {
        m_summary->setText(Q(taldor::SummaryText(*a.summary)));
        m_summary->show();
    }

    // A mark beside each row the core marked; its tooltip says why.
    for (const taldor::ResultRow& r : page.rows) {
        if (!r.warned) continue;
        QLabel* mark = warningMark(r.stem);
        mark->move(kSlopesLeft + (kSlopesSize - kMarkSize) / 2, ControlTop(r.row, kGroup) + 3);
        mark->setToolTip(Q(r.warningText));
        mark->show();
    }

    // Below the table: the inputs never entered, why no curve, the plausibility notes, and the
    // checks' units.
    QStringList notes;
    if (const std::string defaults = taldor::DefaultsText(page); !defaults.empty())
        notes << Q(defaults);
    for (const taldor::PlausibilityNote& n : a.plausibility) notes << Q(n.text);
    if (!a.noCurveReason.empty()) notes << Q(a.noCurveReason);
    QStringList reread;
    int listed = 0;
    for (const taldor::ValidityNote& n : a.validity) {
        if (n.verdict == taldor::RangeVerdict::Calibration) continue;
        ++listed;
        const QString reading = tr("%1: the sheet prints %2, read as %3.")
                                    .arg(Q(n.parameter), Q(n.printedUnit), Q(n.unit));
        if (n.unitReread && !reread.contains(reading)) reread << reading;
    }
    if (listed > 0) {
        notes << tr("Data ranges of the formulae: %1 value(s) outside the calibration range, "
                    "marked beside the depths.")
                     .arg(listed);
    }
    for (const QString& r : reread) notes << r;

    m_lastRow = lastRow;
    m_notes->setText(notes.join("\n"));
    m_notes->setVisible(!notes.isEmpty());
    m_validity->clearContents();
    m_validity->setRowCount(listed);
    int row = 0;
    for (const taldor::ValidityNote& n : a.validity) {
        if (n.verdict == taldor::RangeVerdict::Calibration) continue;
        const QString cells[] = {Q(n.formula),
                                 Q(n.parameter),
                                 Q(taldor::FormatSignificant(n.value)) + " " + Q(n.unit),
                                 Q(taldor::RangeText(n.calibration)),
                                 Q(taldor::RangeText(n.validation)),
                                 VerdictText(n)};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setToolTip(Q(taldor::ValidityLine(n)));
            m_validity->setItem(row, c, item);
        }
        ++row;
    }
    m_validity->setVisible(listed > 0);
    placeBelowTable();
}

// The notes and the validity table below the table, as wide as the page: from the table's left
// edge to a few pixels short of the vertical scroll bar. A wider window gives them its width, and
// the notes fewer lines.
void ResultsPageView::placeBelowTable() {
    const int width = std::max(kPageWidth, this->width()) - kParameterLeft - 8;
    // Below the last row and below the buttons beside the table, so that nothing covers them.
    int top =
        std::max(LabelTop(m_lastRow + 1, kGroup) + 4, ControlTop(10, kGroup) + kButtonHeight + 8);
    if (!m_notes->isHidden()) {
        m_notes->setGeometry(kParameterLeft, top, width, m_notes->heightForWidth(width));
        top = m_notes->geometry().bottom() + 8;
    }
    if (!m_validity->isHidden()) {
        const int height = m_validity->horizontalHeader()->sizeHint().height() +
                           m_validity->rowCount() * kListRowHeight + 2 * m_validity->frameWidth();
        m_validity->setGeometry(kParameterLeft, top, width, height);
        top += height + 8;
    }
    const int bottom = std::max(LabelTop(kLastRow + 1, kGroup) + 8, top);
    if (bottom == m_contentBottom && minimumHeight() == bottom) return;
    m_contentBottom = bottom;
    setMinimumHeight(m_contentBottom);
    updateGeometry();
}

void ResultsPageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) placeBelowTable();
}

ResultsPageView::Row& ResultsPageView::row(const std::string& stem) {
    auto it = m_rows.find(stem);
    if (it != m_rows.end()) return it->second;
    const QString x = QString::fromStdString(stem);
    Row r;
    r.label = new QLabel(this);
    r.label->setObjectName("lbl" + x);
    r.label->setGeometry(kParameterLeft, 0, kParameterWidth, 16);
    r.value = new QLineEdit(this);
    r.value->setObjectName("edt" + x);
    r.value->setReadOnly(true);
    // Ctrl+C in a box with nothing selected copies the whole table.
    r.value->installEventFilter(this);
    r.value->setGeometry(kValueLeft, 0, kValueWidth, 22);
    r.unit = new QLabel(this);
    r.unit->setObjectName("lbl" + x + "Unid");
    r.unit->setGeometry(kUnitLeft, 0, kUnitWidth, 16);
    return m_rows.emplace(stem, r).first->second;
}

void ResultsPageView::showResults(const taldor::ResultsPage& page) {
    m_page = page;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->hide();

    m_title->show();
    m_frame->show();
    m_headParameter->show();
    m_headValue->show();
    m_headUnit->show();
    m_report->show();
    m_csv->show();
    m_study->show();
    m_image1->show();
    m_image2->setVisible(page.secondImage);
    m_slopes->setVisible(page.slopesButton);
    m_picture1 = page.picture1 ? QString(page.picture1) : QString();
    m_picture2 = page.picture2 ? QString(page.picture2) : QString();

    for (const ResultRow& r : page.rows) {
        Row& w = row(r.stem);
        w.label->setText(QString::fromStdString(r.caption));
        w.value->setText(QString::fromStdString(r.value));
        w.value->setCursorPosition(0);
        w.unit->setText(QString::fromStdString(r.unit));
        w.label->move(kParameterLeft, LabelTop(r.row, kGroup));
        w.value->move(kValueLeft, ControlTop(r.row, kGroup));
        w.unit->move(kUnitLeft, LabelTop(r.row, kGroup));
        w.label->show();
        w.value->show();
        w.unit->show();
    }
    showAssessment(page);
}

void ResultsPageView::setProblemTitle(const QString& caption) {
    m_title->setText(caption);
    m_title->adjustSize();
    fitFrame();
}

void ResultsPageView::fitFrame() {
    const QRect t = m_title->geometry();
    m_frame->setGeometry(t.left() - 4, t.top() - 4, t.width() + 8, t.height() + 8);
}

QString ResultsPageView::tableText() const {
    if (!m_page) return {};
    return QString::fromStdString(taldor::ResultsTabText(*m_page));
}

void ResultsPageView::setStudyAvailable(bool available) {
    m_study->setEnabled(available);
}

void ResultsPageView::copyTable() {
    if (m_page) QGuiApplication::clipboard()->setText(tableText());
}

void ResultsPageView::saveCsv() {
    if (!m_page) return;
    const QString path =
        ui::SaveFileName(this, tr("Save as CSV"), "results.csv", tr("CSV file (*.csv)"));
    if (path.isEmpty()) return;
    writeCsv(QFileInfo(path).suffix().isEmpty() ? path + ".csv" : path);
}

bool ResultsPageView::writeCsv(const QString& path) {
    if (!m_page) return false;
    const std::string csv = taldor::ResultsCsv(m_title->text().toStdString(), *m_page);
    return ui::SaveFile(this, path, QByteArray::fromStdString(csv));
}

bool ResultsPageView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (edit && key->matches(QKeySequence::Copy) && !edit->hasSelectedText()) {
            // Not the box's own copy of a selection: the page's copy of the table.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsPageView::showEvent(QShowEvent* event) {
    m_copy->setEnabled(true);
    QWidget::showEvent(event);
}

void ResultsPageView::hideEvent(QHideEvent* event) {
    m_copy->setEnabled(false);
    QWidget::hideEvent(event);
}

}  // namespace taldor::output
