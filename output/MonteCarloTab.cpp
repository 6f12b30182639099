#include "output/MonteCarloTab.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "compute/numbers/FixedFormat.h"
#include "compute/window/BoxHelp.h"
#include "output/ScourChart.h"

namespace taldor::output {

namespace {

class MonteCarloJob final : public StudyJob {
public:
    using StudyJob::StudyJob;
    bool cancelled() const override { return result.cancelled; }

    MonteCarloSpec spec;
    MonteCarloResult result;

protected:
    void run(const StudyRun& r) override { result = RunMonteCarlo(model, spec, r); }
};

// The columns of the inputs' table.
enum Column { kName = 0, kValue, kKind, kCv, kLow, kHigh };

}  // namespace

MonteCarloTab::MonteCarloTab(const DepthModel& model) : StudyTab(model, "tbshMonteCarlo") {
    QWidget* page = m_page;
    m_inputs = new QTableWidget(0, 6, page);
    m_inputs->setObjectName("tblMonteCarloInputs");
    m_texts.add([this] {
        m_inputs->setHorizontalHeaderLabels(
            {T(QT_TRANSLATE_NOOP("StudyTab", "Input")), T(QT_TRANSLATE_NOOP("StudyTab", "Value")),
             T(QT_TRANSLATE_NOOP("StudyTab", "Distribution")), QStringLiteral("cv"),
             T(QT_TRANSLATE_NOOP("StudyTab", "Low")), T(QT_TRANSLATE_NOOP("StudyTab", "High"))});
    });
    m_inputs->verticalHeader()->hide();
    m_inputs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_inputs->setSelectionMode(QAbstractItemView::NoSelection);
    m_inputs->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    m_samples = SettingBox("edtMonteCarloSamples", page);
    m_samples->setText("10000");
    m_seed = SettingBox("edtMonteCarloSeed", page, 160);
    m_seed->setText("1");
    m_formula = new QComboBox(page);
    m_formula->setObjectName("cbMonteCarloFormula");
    auto* settings = new QHBoxLayout;
    const auto label = [this, page](const char* text) {
        auto* l = new QLabel(page);
        m_texts.add([l, text] { l->setText(T(text)); });
        return l;
    };
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "Samples")));
    settings->addWidget(m_samples);
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "Seed")));
    settings->addWidget(m_seed);
    settings->addStretch(1);
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "Formula")));
    settings->addWidget(m_formula);
    m_chartView = ChartView("chrtMonteCarlo", page);
    m_notes = new QLabel(page);
    m_notes->setObjectName("lblMonteCarloNotes");
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_tableWidget = ResultTable("tblMonteCarlo", page);
    m_tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tableWidget->setMinimumHeight(60);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_inputs, 2);
    layout->addLayout(settings);
    layout->addWidget(m_chartView, 3);
    layout->addWidget(m_notes);
    layout->addWidget(m_tableWidget, 1);
    connect(m_formula, &QComboBox::currentIndexChanged, this, &MonteCarloTab::draw);
}

QWidget* MonteCarloTab::formulaPicker() const {
    return m_formula;
}

void MonteCarloTab::modelChanged() {
    {
        const QSignalBlocker block(m_formula);
        m_formula->clear();
        for (int k = 0; k < kSlotCount; ++k) {
            if (m_model.formula(k)) m_formula->addItem(Q(m_model.formulaName(k)), k);
        }
    }

    // One row per input: its value, the distribution and the numbers that distribution reads.
    m_inputs->setRowCount(static_cast<int>(m_model.inputs().size()));
    int row = 0;
    for (Box box : m_model.inputs()) {
        const double v = m_model.values()[static_cast<std::size_t>(box)];
        const QString stem = Info(box).stem;
        auto* name = new QTableWidgetItem(Q(StudyInputName(box, m_model.code())));
        name->setToolTip(QuantityOf(box));
        name->setData(Qt::UserRole, static_cast<int>(box));
        m_inputs->setItem(row, kName, name);
        m_inputs->setItem(row, kValue, new QTableWidgetItem(Number(v)));
        auto* kind = new QComboBox;
        kind->setObjectName("cbDist" + stem);
        for (const std::string& d : DistributionNames()) kind->addItem(Q(d));
        m_inputs->setCellWidget(row, kKind, kind);
        const QString texts[] = {"0.1", Number(0.9 * v), Number(1.1 * v)};
        const char* prefixes[] = {"edtCv", "edtLow", "edtHigh"};
        for (int c = 0; c < 3; ++c) {
            auto* e = new QLineEdit(texts[c]);
            e->setObjectName(prefixes[c] + stem);
            e->setEnabled(false);
            m_inputs->setCellWidget(row, kCv + c, e);
        }
        connect(kind, &QComboBox::currentIndexChanged, this,
                [this, row] { distributionChanged(row); });
        ++row;
    }
    m_inputs->resizeColumnsToContents();
    m_inputs->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
}

void MonteCarloTab::relabel() {
    for (int i = 0; i < m_formula->count(); ++i)
        m_formula->setItemText(i, Q(m_model.formulaName(m_formula->itemData(i).toInt())));
    const std::vector<std::string> kinds = DistributionNames();
    for (int r = 0; r < m_inputs->rowCount(); ++r) {
        QTableWidgetItem* name = m_inputs->item(r, kName);
        const auto box = static_cast<Box>(name->data(Qt::UserRole).toInt());
        name->setText(Q(StudyInputName(box, m_model.code())));
        name->setToolTip(QuantityOf(box));
        auto* kind = qobject_cast<QComboBox*>(m_inputs->cellWidget(r, kKind));
        for (int k = 0; kind && k < kind->count() && k < static_cast<int>(kinds.size()); ++k)
            kind->setItemText(k, Q(kinds[static_cast<std::size_t>(k)]));
    }
}

std::vector<DistributionTexts> MonteCarloTab::distributions() const {
    const auto text = [this](int r, int c) {
        return qobject_cast<QLineEdit*>(m_inputs->cellWidget(r, c))->text().toStdString();
    };
    std::vector<DistributionTexts> out;
    for (int r = 0; r < m_inputs->rowCount(); ++r) {
        DistributionTexts t;
        t.box = static_cast<Box>(m_inputs->item(r, kName)->data(Qt::UserRole).toInt());
        t.kind = static_cast<Distribution>(
            qobject_cast<QComboBox*>(m_inputs->cellWidget(r, kKind))->currentIndex());
        t.cv = text(r, kCv);
        t.low = text(r, kLow);
        t.high = text(r, kHigh);
        out.push_back(t);
    }
    return out;
}

void MonteCarloTab::writeSettings(StudySettings& s) const {
    s.samples = m_samples->text().toStdString();
    s.seed = m_seed->text().toStdString();
    for (const DistributionTexts& t : distributions()) {
        if (t.kind != Distribution::Fixed) s.distributions.push_back(t);
    }
}

void MonteCarloTab::applySettings(const StudySettings& s) {
    m_samples->setText(Q(s.samples));
    m_seed->setText(Q(s.seed));
    for (int r = 0; r < m_inputs->rowCount(); ++r) {
        const auto box = static_cast<Box>(m_inputs->item(r, kName)->data(Qt::UserRole).toInt());
        const auto t = std::find_if(s.distributions.begin(), s.distributions.end(),
                                    [box](const DistributionTexts& d) { return d.box == box; });
        auto* kind = qobject_cast<QComboBox*>(m_inputs->cellWidget(r, kKind));
        if (t == s.distributions.end()) {
            kind->setCurrentIndex(static_cast<int>(Distribution::Fixed));
            continue;
        }
        kind->setCurrentIndex(static_cast<int>(t->kind));
        const std::string* texts[] = {&t->cv, &t->low, &t->high};
        const bool used[] = {t->kind == Distribution::Normal || t->kind == Distribution::LogNormal,
                             t->kind == Distribution::Uniform, t->kind == Distribution::Uniform};
        for (int c = 0; c < 3; ++c) {
            if (used[c])
                qobject_cast<QLineEdit*>(m_inputs->cellWidget(r, kCv + c))->setText(Q(*texts[c]));
        }
    }
}

void MonteCarloTab::distributionChanged(int row) {
    auto* kind = qobject_cast<QComboBox*>(m_inputs->cellWidget(row, kKind));
    if (!kind) return;
    const auto d = static_cast<Distribution>(kind->currentIndex());
    const bool cv = d == Distribution::Normal || d == Distribution::LogNormal;
    const bool bounds = d == Distribution::Uniform;
    m_inputs->cellWidget(row, kCv)->setEnabled(cv);
    m_inputs->cellWidget(row, kLow)->setEnabled(bounds);
    m_inputs->cellWidget(row, kHigh)->setEnabled(bounds);
}

void MonteCarloTab::setRunning(bool running) {
    StudyTab::setRunning(running);
    if (!running) {
        for (int r = 0; r < m_inputs->rowCount(); ++r) distributionChanged(r);
    }
}

std::shared_ptr<StudyJob> MonteCarloTab::makeJob(std::string& refusal) const {
    auto job = std::make_shared<MonteCarloJob>(m_model);
    refusal = ReadMonteCarloSettings(m_model, distributions(), m_samples->text().toStdString(),
                                     m_seed->text().toStdString(), job->spec);
    job->total = job->spec.samples;
    return job;
}

std::function<QString()> MonteCarloTab::cancelledAfter(const StudyJob& job) const {
    const auto& mc = static_cast<const MonteCarloJob&>(job);
    return [done = Q(GroupThousands(mc.result.samples)), all = Q(GroupThousands(mc.spec.samples))] {
        return T(QT_TRANSLATE_NOOP("StudyTab", " after %1 of %2 samples")).arg(done, all);
    };
}

QString MonteCarloTab::statusLine() const {
    if (!m_result) return {};
    return T(QT_TRANSLATE_NOOP("StudyTab", "Monte Carlo of %1 samples in %2."))
        .arg(Q(GroupThousands(m_result->samples)), m_time);
}

QString MonteCarloTab::show(StudyJob& job, const QString& time) {
    auto& mc = static_cast<MonteCarloJob&>(job);
    m_result = std::move(mc.result);
    m_time = time;
    draw();
    return statusLine();
}

void MonteCarloTab::clearResults() {
    m_result.reset();
    m_spreads.clear();
    m_notes->clear();
}

void MonteCarloTab::draw() {
    QChart* c = chart();
    if (!m_result) return;
    ClearChart(c);
    const MonteCarloResult& r = *m_result;
    m_spreads = SpreadOf(m_model, r);
    showTable(MonteCarloTable(m_model, m_spreads, r.spec));
    // One row per formula, all in view.
    QTableWidget* table = m_tableWidget;
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->rowCount() * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth() + 2);
    QStringList notes;
    for (const std::string& line : MonteCarloNotes(r)) notes << Q(line);
    m_notes->setText(notes.join("\n"));

    const QVariant slotData = m_formula->currentData();
    if (!slotData.isValid()) return;
    const int slot = slotData.toInt();
    const auto found = std::find_if(m_spreads.begin(), m_spreads.end(),
                                    [slot](const DepthSpread& s) { return s.slot == slot; });
    if (found == m_spreads.end()) return;
    const DepthSpread& spread = *found;
    const std::vector<double>& depths = r.depths[static_cast<std::size_t>(slot)];
    c->setTitle(T(QT_TRANSLATE_NOOP("StudyTab", "Depth of %1, %2 samples"))
                    .arg(Q(m_model.formulaName(slot)), Q(GroupThousands(depths.size()))));
    if (depths.empty()) return;
    const Histogram h = MakeHistogram(depths, HistogramBins(depths.size()));
    // The histogram as the outline of its bars, filled down to zero.
    QList<QPointF> outline;
    std::size_t most = 0;
    // Every sample the same depth (every input fixed): one narrow bar centred on that depth.
    const bool single = h.width <= 0;
    const double width = single ? std::max(1e-3, 0.01 * std::fabs(h.from)) : h.width;
    const double start = single ? h.from - width / 2 : h.from;
    for (std::size_t i = 0; i < h.counts.size(); ++i) {
        const double a = start + static_cast<double>(i) * width;
        const auto n = static_cast<double>(h.counts[i]);
        outline.append({a, 0.0});
        outline.append({a, n});
        outline.append({a + width, n});
        outline.append({a + width, 0.0});
        most = std::max(most, h.counts[i]);
    }
    double left = start, right = start + static_cast<double>(h.counts.size()) * width;
    if (spread.deterministic) {
        left = std::min(left, *spread.deterministic);
        right = std::max(right, *spread.deterministic);
    }
    const double pad = 0.03 * (right - left);
    const AxisScale counts = RoundAxis(static_cast<double>(most));
    QValueAxis* x =
        AddValueAxis(c, Qt::AlignBottom, T(QT_TRANSLATE_NOOP("StudyTab", "Scour depth [m]")),
                     left - pad, right + pad);
    RoundRange(x, left - pad, right + pad);
    QValueAxis* y = AddValueAxis(c, Qt::AlignLeft, T(QT_TRANSLATE_NOOP("StudyTab", "Samples")), 0,
                                 counts.maximum);
    RoundFromZero(y, static_cast<double>(most));
    y->setLabelFormat("%.0f");
    auto* upper = new QLineSeries;
    auto* area = new QAreaSeries(upper);
    upper->setParent(area);
    area->setName(T(QT_TRANSLATE_NOOP("StudyTab", "Samples")));
    const QColor colour = SlotColour(slot);
    area->setPen(QPen(colour, 1));
    area->setBrush(QColor(colour.red(), colour.green(), colour.blue(), 110));
    c->addSeries(area);
    Attach(area, x, y);
    upper->replace(outline);
    const QString m = " m";
    const QPen percentile(Qt::darkGray, 1.5, Qt::DashLine);
    Attach(Mark(c, "5 %: " + Q(FormatFixed(spread.p05, 3)) + m, spread.p05, counts.maximum,
                percentile),
           x, y);
    Attach(Mark(c, "50 %: " + Q(FormatFixed(spread.p50, 3)) + m, spread.p50, counts.maximum,
                QPen(Qt::black, 1.5, Qt::DashLine)),
           x, y);
    Attach(Mark(c, "95 %: " + Q(FormatFixed(spread.p95, 3)) + m, spread.p95, counts.maximum,
                percentile),
           x, y);
    if (spread.deterministic) {
        Attach(Mark(c,
                    T(QT_TRANSLATE_NOOP("StudyTab", "Calculation: %1"))
                        .arg(Q(FormatFixed(*spread.deterministic, 3)) + m),
                    *spread.deterministic, counts.maximum, QPen(QColor(200, 0, 0), 2.5)),
               x, y);
    }
}

}  // namespace taldor::output
