/*
 * Holds what the study tabs share: timing of a job's run on its thread, the page with its shown
 * table and flag, and static helpers that make each tab's widgets and axes in one way.
 */
#include "output/StudyTab.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QTableWidget>
#include <QValueAxis>
#include <chrono>
#include <cmath>

#include "compute/numbers/FixedFormat.h"
#include "compute/problems/Validity.h"
#include "output/ScourChart.h"

namespace taldor::output {

void StudyJob::work() {
    StudyRun r;
    r.threads = threads;
    // The run gets pointers to the job's own atomics, so it can count evaluations and see Cancel;
    // they stay valid because the thread holds the job.
    r.cancel = &cancel;
    r.done = &done;
    const auto start = std::chrono::steady_clock::now();
    run(r);
    // The time is taken whether the run ended or was cancelled.
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

StudyTab::StudyTab(const DepthModel& model, const char* pageName)
    : m_model(model), m_page(new QWidget) {
    m_page->setObjectName(pageName);
}

StudyTab::~StudyTab() = default;

QChart* StudyTab::chart() const {
    return m_chartView->chart();
}

void StudyTab::setRunning(bool running) {
    // Every line edit and combo box on the page is switched, at any depth, except the formula
    // picker.
    for (QWidget* w : m_page->findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w != formulaPicker())
            w->setEnabled(!running);
    }
}

// By default a cancelled job reports nothing more.
std::function<QString()> StudyTab::cancelledAfter(const StudyJob& /*job*/) const {
    return [] { return QString(); };
}

QString StudyTab::T(const char* text) {
    return QCoreApplication::translate("StudyTab", text);
}

void StudyTab::retranslate() {
    m_texts.apply();
    relabel();
    // Only shown results are drawn again; an empty tab just gets its new captions.
    if (m_shown) redraw();
}

void StudyTab::clear() {
    // The shared state is cleared first, then clearResults lets the tab drop its own results.
    m_shown = false;
    m_table = {};
    QChart* c = chart();
    ClearChart(c);
    c->setTitle(QString());
    clearResults();
    FillTable(m_tableWidget, {});
}

void StudyTab::showTable(const StudyTable& t) {
    m_table = t;
    FillTable(m_tableWidget, m_table);
    m_shown = true;
}

QLineEdit* StudyTab::SettingBox(const char* name, QWidget* parent, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
}

QTableWidget* StudyTab::ResultTable(const char* name, QWidget* parent) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(name);
    // The table is read-only and selects whole rows.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}

QChartView* StudyTab::ChartView(const char* name, QWidget* parent) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setMinimumHeight(260);
    return view;
}

void StudyTab::FillTable(QTableWidget* table, const StudyTable& t) {
    table->clear();
    table->setColumnCount(static_cast<int>(t.header.size()));
    table->setRowCount(static_cast<int>(t.rows.size()));
    QStringList header;
    for (const std::string& h : t.header) header << Q(h);
    table->setHorizontalHeaderLabels(header);
    for (int r = 0; r < table->rowCount(); ++r) {
        const auto& row = t.rows[static_cast<std::size_t>(r)];
        // A row shorter than the header leaves its last cells empty; any extra cells are not
        // shown.
        for (int c = 0; c < table->columnCount() && c < static_cast<int>(row.size()); ++c) {
            const StudyCell& cell = row[static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(Q(cell.text));
            // Number cells are right-aligned.
            if (cell.number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
}

QString StudyTab::Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString StudyTab::Number(double v) {
    return Q(FormatSignificant(v));
}

QColor StudyTab::SlotColour(int slot) {
    // A formula has one colour wherever its depth is drawn: the Graphic page's.
    return SeriesColour(slot);
}

void StudyTab::ClearChart(QChart* chart) {
    // removeAxis hands the axis back to the caller, so each one is deleted here.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

QValueAxis* StudyTab::AddValueAxis(QChart* chart, Qt::Alignment where, const QString& title,
                                   double min, double max) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(min, max);
    axis->setLabelFormat("%.4g");
    chart->addAxis(axis, where);
    return axis;
}

void StudyTab::RoundRange(QValueAxis* axis, double lo, double hi) {
    // An empty or inverted range, or NaN, is widened by 1 on each side: lo = hi = 2 gives [1, 3].
    if (!(hi > lo)) {
        axis->setRange(lo - 1, hi + 1);
        return;
    }
    const double step = RoundAxis(hi - lo).step;
    // The 1e-9 keeps a bound that sits on a step, but computes a hair off, from moving a whole
    // step. For example, lo 1.3, hi 4.7 and step 1 give [1, 5] with 5 ticks.
    const double first = std::floor(lo / step + 1e-9) * step;
    const double last = std::ceil(hi / step - 1e-9) * step;
    axis->setRange(first, last);
    axis->setTickCount(static_cast<int>(std::lround((last - first) / step)) + 1);
}

void StudyTab::RoundFromZero(QValueAxis* axis, double top) {
    const AxisScale scale = RoundAxis(top);
    axis->setRange(0, scale.maximum);
    // The tick count makes each interval one step: a maximum of 6 in steps of 2 gives 4 ticks.
    axis->setTickCount(static_cast<int>(std::lround(scale.maximum / scale.step)) + 1);
}

void StudyTab::Attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries* StudyTab::Mark(QChart* chart, const QString& name, double x, double top,
                            const QPen& pen) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(pen);
    chart->addSeries(line);
    // The points are set after addSeries, running from 0 up to top.
    line->replace(QList<QPointF>{{x, 0.0}, {x, top}});
    return line;
}

}  // namespace taldor::output
