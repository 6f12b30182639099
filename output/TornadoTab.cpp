#include "output/TornadoTab.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "output/ScourChart.h"

namespace taldor::output {

namespace {

class TornadoJob final : public StudyJob {
public:
    using StudyJob::StudyJob;
    bool cancelled() const override { return result.cancelled; }

    double fraction = 0.1;
    TornadoResult result;

protected:
    void run(const StudyRun& r) override { result = RunTornado(model, fraction, r); }
};

}  // namespace

TornadoTab::TornadoTab(const DepthModel& model) : StudyTab(model, "tbshTornado") {
    QWidget* page = m_page;
    m_percent = SettingBox("edtTornadoPercent", page, 60);
    m_percent->setText("10");
    m_formula = new QComboBox(page);
    m_formula->setObjectName("cbTornadoFormula");
    auto* settings = new QHBoxLayout;
    const auto label = [this, page](const char* text) {
        auto* l = new QLabel(page);
        m_texts.add([l, text] { l->setText(T(text)); });
        return l;
    };
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "Each input varied by ±")));
    settings->addWidget(m_percent);
    settings->addWidget(new QLabel("%", page));
    settings->addStretch(1);
    settings->addWidget(label(QT_TRANSLATE_NOOP("StudyTab", "Formula")));
    settings->addWidget(m_formula);
    m_chartView = ChartView("chrtTornado", page);
    m_tableWidget = ResultTable("tblTornado", page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(settings);
    layout->addWidget(m_chartView, 3);
    layout->addWidget(m_tableWidget, 2);
    connect(m_formula, &QComboBox::currentIndexChanged, this, &TornadoTab::draw);
}

QWidget* TornadoTab::formulaPicker() const {
    return m_formula;
}

void TornadoTab::modelChanged() {
    const QSignalBlocker block(m_formula);
    m_formula->clear();
    for (int k = 0; k < kSlotCount; ++k) {
        if (m_model.formula(k)) m_formula->addItem(Q(m_model.formulaName(k)), k);
    }
}

void TornadoTab::relabel() {
    for (int i = 0; i < m_formula->count(); ++i)
        m_formula->setItemText(i, Q(m_model.formulaName(m_formula->itemData(i).toInt())));
}

void TornadoTab::writeSettings(StudySettings& s) const {
    s.tornadoPercent = m_percent->text().toStdString();
}

void TornadoTab::applySettings(const StudySettings& s) {
    m_percent->setText(Q(s.tornadoPercent));
}

std::shared_ptr<StudyJob> TornadoTab::makeJob(std::string& refusal) const {
    auto job = std::make_shared<TornadoJob>(m_model);
    refusal = ReadTornadoSettings(m_percent->text().toStdString(), job->fraction);
    job->total = 2 * m_model.inputs().size();
    return job;
}

QString TornadoTab::show(StudyJob& job, const QString& time) {
    auto& tornado = static_cast<TornadoJob&>(job);
    m_fraction = tornado.fraction;
    m_result = std::move(tornado.result);
    m_time = time;
    draw();
    return statusLine();
}

QString TornadoTab::statusLine() const {
    if (!m_result) return {};
    return T(QT_TRANSLATE_NOOP("StudyTab", "Tornado of %1 inputs in %2."))
        .arg(m_model.inputs().size())
        .arg(m_time);
}

void TornadoTab::draw() {
    QChart* c = chart();
    if (!m_result) return;
    ClearChart(c);
    const TornadoResult& r = *m_result;
    showTable(TornadoTable(m_model, r, m_fraction));
    const QVariant slotData = m_formula->currentData();
    if (!slotData.isValid()) return;
    const int slot = slotData.toInt();
    const auto& bars = r.bars[static_cast<std::size_t>(slot)];
    const QString p = Number(100.0 * m_fraction) + " %";
    c->setTitle(T(QT_TRANSLATE_NOOP("StudyTab", "Change of the depth of %1 with each input ±%2"))
                    .arg(Q(m_model.formulaName(slot)), p));
    if (r.base.stop) {
        c->setTitle(T(QT_TRANSLATE_NOOP("StudyTab", "The calculation itself stops: %1"))
                        .arg(QString(r.base.stop)));
        return;
    }
    // The largest effect at the top: a category axis lists its categories from the bottom.
    auto* low = new QBarSet("-" + p);
    auto* high = new QBarSet("+" + p);
    low->setColor(QColor(0x1f, 0x77, 0xb4));
    high->setColor(QColor(0xff, 0x7f, 0x0e));
    QStringList categories;
    QList<qreal> lows, highs;
    double reach = 0;
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        categories << Q(StudyInputName(it->input, m_model.code()));
        lows << it->changeLow;
        highs << it->changeHigh;
        reach = std::max({reach, std::fabs(it->changeLow), std::fabs(it->changeHigh)});
    }
    low->append(lows);
    high->append(highs);
    auto* series = new QHorizontalBarSeries;
    series->setBarWidth(0.8);
    series->append(low);
    series->append(high);
    c->addSeries(series);
    auto* inputs = new QBarCategoryAxis;
    inputs->append(categories);
    c->addAxis(inputs, Qt::AlignLeft);
    const AxisScale scale = RoundAxis(reach);
    QValueAxis* x =
        AddValueAxis(c, Qt::AlignBottom, T(QT_TRANSLATE_NOOP("StudyTab", "Change in depth [m]")),
                     -scale.maximum, scale.maximum);
    x->setTickCount(2 * static_cast<int>(std::lround(scale.maximum / scale.step)) + 1);
    Attach(series, x, inputs);
    if (bars.empty())
        c->setTitle(T(QT_TRANSLATE_NOOP("StudyTab", "No input changes the depth of %1"))
                        .arg(Q(m_model.formulaName(slot))));
}

}  // namespace taldor::output
