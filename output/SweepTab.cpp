/*
 * Sweeps one input of the model over a range in a given number of steps, and charts every
 * formula's depth against it, marking the calculation's own value. modelChanged fills the input
 * list; inputChanged proposes a range for the input chosen; makeJob reads the boxes into a
 * SweepJob; show keeps the job's spec and result, and draw builds the table and chart from them.
 * writeSettings stores the input and range only where they differ from what the tab would propose.
 */
#include "output/SweepTab.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "compute/window/BoxHelp.h"
#include "output/ScourChart.h"

namespace taldor::output {

namespace {

// The spec is read on the window's thread before the run; the result is written by the run and
// read after the thread has ended.
class SweepJob final : public StudyJob {
public:
    using StudyJob::StudyJob;
    bool cancelled() const override { return result.cancelled; }

    SweepSpec spec;
    SweepResult result;

protected:
    void run(const StudyRun& r) override { result = RunSweep(model, spec, r); }
};

}  // namespace

SweepTab::SweepTab(const DepthModel& model) : StudyTab(model, "tbshSweep") {
    QWidget* page = m_page;
    m_input = new QComboBox(page);
    m_input->setObjectName("cbSweepInput");
    m_from = SettingBox("edtSweepFrom", page);
    m_to = SettingBox("edtSweepTo", page);
    m_steps = SettingBox("edtSweepSteps", page, 60);
    // A new tab starts at 41 steps.
    m_steps->setText("41");
    auto* settings = new QHBoxLayout;
    // Each label is registered with m_texts, so its text is set again in the new language.
    const auto label = [this, page](const char* text) {
        auto* l = new QLabel(page);
        m_texts.add([l, text] { l->setText(T(text)); });
        return l;
    };
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "Input")));
    settings->addWidget(m_input, 1);
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "from")));
    settings->addWidget(m_from);
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "to")));
    settings->addWidget(m_to);
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "steps")));
    settings->addWidget(m_steps);
    m_chartView = ChartView("chrtSweep", page);
    m_tableWidget = ResultTable("tblSweep", page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(settings);
    layout->addWidget(m_chartView, 3);
    layout->addWidget(m_tableWidget, 2);
    // Choosing an input replaces the range with that input's proposed one.
    connect(m_input, &QComboBox::currentIndexChanged, this, &SweepTab::inputChanged);
}

Box SweepTab::defaultInput() const {
    const auto& in = m_model.inputs();
    // The discharge is chosen when the model reads it, and also when the model has no inputs;
    // otherwise the first input is.
    if (std::find(in.begin(), in.end(), Box::FlujCaud) != in.end() || in.empty())
        return Box::FlujCaud;
    return in.front();
}

void SweepTab::modelChanged() {
    const QVariant previous = m_input->currentData();
    {
        // Blocked, so that inputChanged does not run once per item added; it runs once below.
        const QSignalBlocker block(m_input);
        m_input->clear();
        for (Box box : m_model.inputs()) {
            m_input->addItem(Q(StudyInputName(box, m_model.code())), static_cast<int>(box));
            m_input->setItemData(m_input->count() - 1, QuantityOf(box), Qt::ToolTipRole);
        }
        // The input swept before, else the discharge, which every calculation reads.
        int keep = previous.isValid() ? m_input->findData(previous) : -1;
        if (keep < 0) keep = m_input->findData(static_cast<int>(defaultInput()));
        // With no match, the first item is chosen.
        m_input->setCurrentIndex(std::max(keep, 0));
    }
    // The range is always proposed again for the input chosen, even when that input was kept.
    inputChanged();
}

void SweepTab::relabel() {
    for (int i = 0; i < m_input->count(); ++i) {
        const auto box = static_cast<Box>(m_input->itemData(i).toInt());
        m_input->setItemText(i, Q(StudyInputName(box, m_model.code())));
        m_input->setItemData(i, QuantityOf(box), Qt::ToolTipRole);
    }
}

void SweepTab::inputChanged() {
    const QVariant chosen = m_input->currentData();
    // An empty list leaves the boxes as they are.
    if (!chosen.isValid()) return;
    const SweepSpec d = DefaultSweep(m_model, static_cast<Box>(chosen.toInt()));
    m_from->setText(Number(d.from));
    m_to->setText(Number(d.to));
}

void SweepTab::writeSettings(StudySettings& s) const {
    const QVariant chosen = m_input->currentData();
    if (chosen.isValid()) {
        const auto box = static_cast<Box>(chosen.toInt());
        // Only differences are stored: a range typed as the window proposed it is left out, so it
        // follows the input's value in a later calculation.
        if (box != defaultInput()) s.sweepInput = box;
        // A range as the window proposes it follows the input's value.
        const SweepSpec d = DefaultSweep(m_model, box);
        if (m_from->text() != Number(d.from)) s.sweepFrom = m_from->text().toStdString();
        if (m_to->text() != Number(d.to)) s.sweepTo = m_to->text().toStdString();
    }
    // The steps are always stored.
    s.sweepSteps = m_steps->text().toStdString();
}

void SweepTab::applySettings(const StudySettings& s) {
    if (s.sweepInput) {
        // The input is set first, because its change proposes a range; any stored range then
        // overwrites that proposal.
        const int i = m_input->findData(static_cast<int>(*s.sweepInput));
        if (i >= 0) m_input->setCurrentIndex(i);
    }
    if (!s.sweepFrom.empty()) m_from->setText(Q(s.sweepFrom));
    if (!s.sweepTo.empty()) m_to->setText(Q(s.sweepTo));
    m_steps->setText(Q(s.sweepSteps));
}

std::shared_ptr<StudyJob> SweepTab::makeJob(std::string& refusal) const {
    auto job = std::make_shared<SweepJob>(m_model);
    const auto box = static_cast<Box>(m_input->currentData().toInt());
    // ReadSweepSettings fills the job's spec and returns the refusal, which is empty when the
    // settings can run.
    refusal =
        ReadSweepSettings(m_model, box, m_from->text().toStdString(), m_to->text().toStdString(),
                          m_steps->text().toStdString(), job->spec);
    // Each step is one evaluation, so the progress bar counts steps.
    job->total = static_cast<std::size_t>(job->spec.steps);
    return job;
}

QString SweepTab::show(StudyJob& job, const QString& time) {
    // Only jobs this tab made come here, and they are SweepJobs.
    auto& sweep = static_cast<SweepJob&>(job);
    m_spec = sweep.spec;
    // The result is moved out of the job, which the window drops once this returns.
    m_result = std::move(sweep.result);
    m_time = time;
    draw();
    return statusLine();
}

QString SweepTab::statusLine() const {
    // Empty while no results are shown.
    if (!m_result) return {};
    return T(QT_TRANSLATE_NOOP("StudyTab", "Sweep of %1 values in %2."))
        .arg(m_result->x.size())
        .arg(m_time);
}

void SweepTab::draw() {
    if (!m_result) return;
    const SweepResult& r = *m_result;
    const Box input = m_spec.input;
    showTable(SweepTable(m_model, r, input));

    QChart* c = chart();
    ClearChart(c);
    const QString name = Q(StudyInputName(input, m_model.code()));
    c->setTitle(T(QT_TRANSLATE_NOOP("StudyTab", "Scour depth against %1")).arg(name));
    // The model evaluated at its own values gives the marks of the calculation.
    const DepthResult base = m_model.evaluate(m_model.values());
    double top = 0;
    // The height of the plot comes from points that did not stop, and only from slots that hold a
    // formula.
    for (const DepthResult& p : r.points) {
        if (p.stop) continue;
        for (int k = 0; k < kSlotCount; ++k) {
            if (m_model.formula(k)) top = std::max(top, p.depth[static_cast<std::size_t>(k)]);
        }
    }
    const AxisScale scale = RoundAxis(top);
    // The x axis also reaches the calculation's value when it lies outside the sweep: from 10 to
    // 50 with a value of 60 gives 10 to 60.
    const double v = m_model.values()[static_cast<std::size_t>(input)];
    QValueAxis* x =
        AddValueAxis(c, Qt::AlignBottom, name, std::min(m_spec.from, v), std::max(m_spec.to, v));
    QValueAxis* y = AddValueAxis(
        c, Qt::AlignLeft, T(QT_TRANSLATE_NOOP("StudyTab", "Scour depth [m]")), 0, scale.maximum);
    // The range set above is rounded to whole steps from 0.
    RoundFromZero(y, top);
    auto* calculation = new QScatterSeries;
    calculation->setName(T(QT_TRANSLATE_NOOP("StudyTab", "Calculation")));
    calculation->setMarkerSize(9);
    calculation->setColor(Qt::black);
    QList<QPointF> marks;
    for (int k = 0; k < kSlotCount; ++k) {
        if (!m_model.formula(k)) continue;
        const auto s = static_cast<std::size_t>(k);
        auto* line = new QLineSeries;
        line->setName(Q(m_model.formulaName(k)));
        line->setPen(QPen(SlotColour(k), 2));
        QList<QPointF> points;
        for (std::size_t i = 0; i < r.x.size(); ++i) {
            // Points that stopped are left out, so the line joins the points around them.
            if (!r.points[i].stop) points.append({r.x[i], r.points[i].depth[s]});
        }
        c->addSeries(line);
        Attach(line, x, y);
        line->replace(points);
        // Each formula adds one black mark at the calculation's value, unless the base evaluation
        // stopped.
        if (!base.stop) marks.append({v, base.depth[s]});
    }
    QPen dashed(Qt::darkGray, 1, Qt::DashLine);
    // A dashed vertical line at the calculation's value runs up to the top of the y axis.
    Attach(Mark(c, T(QT_TRANSLATE_NOOP("StudyTab", "Value of the calculation: %1")).arg(Number(v)),
                v, scale.maximum, dashed),
           x, y);
    c->addSeries(calculation);
    Attach(calculation, x, y);
    calculation->replace(marks);
}

}  // namespace taldor::output
