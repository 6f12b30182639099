#include "output/ScourChart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QList>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "compute/numbers/FixedFormat.h"
#include "compute/results/TableText.h"
#include "output/ChartImage.h"
#include "ui/Modal.h"
#include "ui/SaveFile.h"

namespace taldor::output {

namespace {

// Paul Tol's high-contrast scheme with black: told apart by colour-blind readers, and of four
// distinct lightnesses when printed in grey (luma 108, 58, 172 and 0 of 255).
struct SeriesLook {
    const char* name;
    const char* asymptoteName;
    QColor colour;
    const char* initialTitle;
};
const SeriesLook kLooks[kChartSlots] = {
    {"sr1", "srAsin1", QColor(187, 85, 102), "(a)"},
    {"sr2", "srAsin2", QColor(0, 68, 136), "(b)"},
    {"sr3", "srAsin3", QColor(221, 170, 51), "(c)"},
    {"sr4", "srAsin4", QColor(0, 0, 0), "(d)"},
};

constexpr int kAxisSteps = 5;
constexpr qreal kCurveWidth = 2.0;
constexpr qreal kAsymptoteWidth = 1.5;
// A curve of fewer points than this is drawn with a marker on each, so that even a curve of a
// point or two can be seen.
constexpr int kFewPoints = 25;
constexpr qreal kMarkerSize = 7.0;

// The axis lays out a tick and a label per step at once when its range or its step changes. A
// wider range under the old, finer step would momentarily want thousands of them (0 to 2000 h in
// steps of 0.2 h), which takes seconds: the coarser step is always set first.
void SetScale(QValueAxis* axis, double minimum, double maximum, double step) {
    // Plain digits up to a million hours; beyond, whole numbers rather than exponents.
    axis->setLabelFormat(maximum >= 1e6 ? "%.0f" : "%g");
    if (step >= axis->tickInterval()) {
        axis->setTickInterval(step);
        axis->setRange(minimum, maximum);
    } else {
        axis->setRange(minimum, maximum);
        axis->setTickInterval(step);
    }
}

void SetScale(QValueAxis* axis, const AxisScale& scale) {
    SetScale(axis, 0, scale.maximum, scale.step);
}

QValueAxis* LinearAxis(QChart* chart, const char* name, const QString& title) {
    auto* axis = new QValueAxis(chart);
    axis->setObjectName(name);
    axis->setTitleText(title);
    axis->setLabelFormat("%g");
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    return axis;
}

}  // namespace

AxisScale RoundAxis(double v) {
    if (!(v > 0) || !std::isfinite(v)) return {1.0, 0.2};
    const double rough = v / kAxisSteps;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10.0 * decade;
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
        // The relative tolerance keeps 2 from becoming 2.5 through the rounding of m * decade.
        if (m * decade >= rough * (1 - 1e-12)) {
            step = m * decade;
            break;
        }
    }
    double maximum = std::ceil(v / step - 1e-9) * step;
    if (maximum < v) maximum += step;
    return {maximum, step};
}

LogScale RoundLogAxis(double tMin, double tMax) {
    if (!(tMin > 0) || !(tMax > 0) || !std::isfinite(tMin) || !std::isfinite(tMax))
        return {0.1, 10.0};
    // The tolerance keeps an exact power of ten (1000 h) from reaching into the next decade.
    const double low = std::floor(std::log10(tMin) + 1e-9);
    double high = std::ceil(std::log10(tMax) - 1e-9);
    if (high <= low) high = low + 1;
    return {std::pow(10.0, low), std::pow(10.0, high)};
}

QColor SeriesColour(int slot) {
    return kLooks[std::clamp(slot, 0, kChartSlots - 1)].colour;
}

int LogAxisTicks(double base, double tMin, double tMax) {
    if (!(base > 1) || !(tMin > 0) || !(tMax >= tMin)) return 0;
    // The tolerance counts an end that is a power itself, as the axis draws it.
    const double first = std::ceil(std::log(tMin) / std::log(base) - 1e-9);
    const double last = std::floor(std::log(tMax) / std::log(base) + 1e-9);
    return last >= first ? static_cast<int>(last - first) + 1 : 0;
}

double LogAxisBase(double tMin, double tMax) {
    if (!(tMin > 0) || !(tMax > tMin) || !std::isfinite(tMax)) return 10.0;
    for (const double base : {10.0, 2.0}) {
        if (LogAxisTicks(base, tMin, tMax) >= 3) return base;
    }
    // Four factors of the base span the range: at least four powers of it lie inside.
    return std::pow(tMax / tMin, 0.25);
}

// ---- ScourPlot ------------------------------------------------------------------------------

ScourPlot::ScourPlot() {
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->setVisible(true);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    // The page is only a few hundred pixels high: without the chart's outer padding the depth
    // axis is tall enough for its whole title.
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins(QMargins(8, 4, 8, 4));
    m_chart->setBackgroundRoundness(0);

    m_time = LinearAxis(m_chart, "axTiem", QString());
    m_logTime = new QLogValueAxis(m_chart);
    m_logTime->setObjectName("axTiemLoga");
    m_logTime->setBase(10.0);
    m_logTime->setLabelFormat("%g");
    m_logTime->setMinorTickCount(8);
    m_logTime->setVisible(false);
    m_depth = LinearAxis(m_chart, "axProf", QString());
    retranslate();
    m_chart->addAxis(m_time, Qt::AlignBottom);
    m_chart->addAxis(m_logTime, Qt::AlignBottom);
    m_chart->addAxis(m_depth, Qt::AlignLeft);

    for (int k = 0; k < kChartSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* s = new QLineSeries(m_chart);
        s->setObjectName(kLooks[k].name);
        s->setName(kLooks[k].initialTitle);
        QPen pen(kLooks[k].colour);
        pen.setWidthF(kCurveWidth);
        s->setPen(pen);
        s->setPointsVisible(false);
        s->setPointLabelsVisible(false);
        s->setMarkerSize(kMarkerSize);
        m_chart->addSeries(s);
        s->attachAxis(m_time);
        s->attachAxis(m_depth);
        m_series[i] = s;
        m_state[i].title = kLooks[k].initialTitle;
        connect(s, &QLineSeries::hovered, this, [this, s](const QPointF& point, bool state) {
            Q_EMIT curveHovered(s->name(), point, state);
        });

        auto* a = new QLineSeries(m_chart);
        a->setObjectName(kLooks[k].asymptoteName);
        QPen dashed(kLooks[k].colour);
        dashed.setWidthF(kAsymptoteWidth);
        dashed.setStyle(Qt::DashLine);
        a->setPen(dashed);
        m_chart->addSeries(a);
        a->attachAxis(m_time);
        a->attachAxis(m_depth);
        m_asymptote[i] = a;

        auto* label = new QGraphicsSimpleTextItem(m_chart);
        label->setBrush(kLooks[k].colour);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        label->setZValue(10);
        label->hide();
        m_label[i] = label;
    }
    for (int k = 0; k < kChartSlots; ++k) updateLegend(k);
    fitAxes();

    // A zoom changes the axes' ranges: the lines and their labels follow, and a linear axis
    // keeps a handful of round ticks.
    const auto follow = [this] {
        if (m_fitting) return;
        drawAsymptotes();
        placeLabels();
    };
    connect(m_time, &QValueAxis::rangeChanged, this, [this, follow](qreal min, qreal max) {
        if (!m_fitting) m_time->setTickInterval(RoundAxis(max - min).step);
        follow();
    });
    connect(m_depth, &QValueAxis::rangeChanged, this, [this, follow](qreal min, qreal max) {
        if (!m_fitting) m_depth->setTickInterval(RoundAxis(max - min).step);
        follow();
    });
    // A zoom into less than three decades keeps three labels or more on the logarithmic axis.
    connect(m_logTime, &QLogValueAxis::rangeChanged, this, [this, follow](qreal min, qreal max) {
        const double base = LogAxisBase(min, max);
        m_logTime->setLabelFormat(base == 10.0 || base == 2.0 ? "%g" : "%.3g");
        if (m_logTime->base() != base) m_logTime->setBase(base);
        follow();
    });
    connect(m_chart, &QChart::plotAreaChanged, this, &ScourPlot::placeLabels);
}

ScourPlot::~ScourPlot() {
    // The chart belongs to the scene that shows it, when one still does.
    QPointer<QChart> chart(m_chart);
    if (chart && !chart->scene()) delete chart.data();
}

QLineSeries* ScourPlot::series(int slot) const {
    if (slot < 0 || slot >= kChartSlots) return nullptr;
    return m_series[static_cast<std::size_t>(slot)];
}

QLineSeries* ScourPlot::asymptote(int slot) const {
    if (slot < 0 || slot >= kChartSlots) return nullptr;
    return m_asymptote[static_cast<std::size_t>(slot)];
}

QGraphicsSimpleTextItem* ScourPlot::asymptoteLabel(int slot) const {
    if (slot < 0 || slot >= kChartSlots) return nullptr;
    return m_label[static_cast<std::size_t>(slot)];
}

const taldor::SeriesState& ScourPlot::state(int slot) const {
    return m_state[static_cast<std::size_t>(std::clamp(slot, 0, kChartSlots - 1))];
}

void ScourPlot::showSeries(int slot, const taldor::SeriesState& state) {
    QLineSeries* s = series(slot);
    if (!s) return;
    m_state[static_cast<std::size_t>(slot)] = state;
    // A change of the axes' range lays out again every line already drawn, this one included:
    // it is made while this line holds the shorter of its old and new point lists.
    const bool growing = static_cast<qsizetype>(state.points.size()) > s->count();
    if (growing) fitAxes();
    s->setName(QString::fromStdString(state.title));
    fillSeries(slot);
    if (!growing) fitAxes();
    updateLegend(slot);
}

void ScourPlot::retranslate() {
    m_chart->setTitle(tr("Instantaneous scour depth"));
    m_time->setTitleText(tr("Time (hrs)"));
    m_logTime->setTitleText(tr("Time (hrs)"));
    m_depth->setTitleText(tr("Maximum scour depth (m)"));
}

void ScourPlot::setSeriesTitle(int slot, const QString& title) {
    QLineSeries* s = series(slot);
    if (!s) return;
    m_state[static_cast<std::size_t>(slot)].title = title.toStdString();
    s->setName(title);
    updateLegend(slot);
}

void ScourPlot::fillSeries(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    QLineSeries* s = m_series[i];
    const std::vector<taldor::SeriesPoint>& from = m_state[i].points;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(from.size()));
    for (const taldor::SeriesPoint& p : from) {
        // A logarithmic axis has no place for the start of scour at t = 0.
        if (m_log && !(p.t > 0)) continue;
        points.append(QPointF(p.t, p.z));
    }
    s->setPointsVisible(!points.isEmpty() && points.size() < kFewPoints);
    s->replace(points);
}

void ScourPlot::updateLegend(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    // A series without a curve keeps its title but takes no room in the legend; nor do the
    // asymptotes, which share their curve's colour.
    for (QLegendMarker* m : m_chart->legend()->markers(m_series[i]))
        m->setVisible(!m_state[i].points.empty());
    for (QLegendMarker* m : m_chart->legend()->markers(m_asymptote[i])) m->setVisible(false);
}

void ScourPlot::setLogTime(bool log) {
    if (log == m_log) return;
    m_log = log;
    QAbstractAxis* from = log ? static_cast<QAbstractAxis*>(m_time) : m_logTime;
    QAbstractAxis* to = log ? static_cast<QAbstractAxis*>(m_logTime) : m_time;
    // The points at t = 0 leave the lines before they move onto a logarithmic axis.
    if (log) {
        for (int k = 0; k < kChartSlots; ++k) fillSeries(k);
        for (QLineSeries* a : m_asymptote) a->clear();
    }
    for (int k = 0; k < kChartSlots; ++k) {
        for (QLineSeries* s :
             {m_series[static_cast<std::size_t>(k)], m_asymptote[static_cast<std::size_t>(k)]}) {
            s->detachAxis(from);
            s->attachAxis(to);
        }
    }
    from->setVisible(false);
    to->setVisible(true);
    if (!log) {
        for (int k = 0; k < kChartSlots; ++k) fillSeries(k);
    }
    fitAxes();
}

QPointF ScourPlot::timeRange() const {
    if (m_log) return {m_logTime->min(), m_logTime->max()};
    return {m_time->min(), m_time->max()};
}

ScourPlot::Reach ScourPlot::reach() const {
    Reach r;
    for (const taldor::SeriesState& s : m_state) {
        for (const taldor::SeriesPoint& p : s.points) {
            r.maxTime = std::max(r.maxTime, p.t);
            r.maxDepth = std::max(r.maxDepth, p.z);
            if (p.t > 0) r.minTime = std::min(r.minTime, p.t);
        }
        // The depth axis reaches the asymptotes too: a curve that stops short of its
        // equilibrium depth is seen to stop short.
        if (!s.points.empty() && s.equilibrium) r.maxDepth = std::max(r.maxDepth, *s.equilibrium);
    }
    return r;
}

void ScourPlot::fitAxes() {
    const Reach r = reach();
    m_fitting = true;
    if (m_log) {
        const LogScale scale = RoundLogAxis(r.minTime, r.maxTime);
        m_logTime->setRange(scale.minimum, scale.maximum);
    } else {
        SetScale(m_time, RoundAxis(r.maxTime));
    }
    SetScale(m_depth, RoundAxis(r.maxDepth));
    m_fitting = false;
    drawAsymptotes();
    placeLabels();
}

void ScourPlot::setView(const QRectF& view) {
    m_fitting = true;
    if (m_log) {
        m_logTime->setRange(view.left(), view.right());
    } else {
        SetScale(m_time, view.left(), view.right(), RoundAxis(view.width()).step);
    }
    SetScale(m_depth, view.top(), view.bottom(), RoundAxis(view.height()).step);
    m_fitting = false;
    drawAsymptotes();
    placeLabels();
}

QRectF ScourPlot::view() const {
    const QPointF t = timeRange();
    return QRectF(QPointF(t.x(), m_depth->min()), QPointF(t.y(), m_depth->max()));
}

bool ScourPlot::zoomed() const {
    const Reach r = reach();
    const double depth = RoundAxis(r.maxDepth).maximum;
    QRectF fitted;
    if (m_log) {
        const LogScale l = RoundLogAxis(r.minTime, r.maxTime);
        fitted = QRectF(QPointF(l.minimum, 0), QPointF(l.maximum, depth));
    } else {
        fitted = QRectF(QPointF(0, 0), QPointF(RoundAxis(r.maxTime).maximum, depth));
    }
    return view() != fitted;
}

void ScourPlot::drawAsymptotes() {
    const QPointF t = timeRange();
    for (int k = 0; k < kChartSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const taldor::SeriesState& s = m_state[i];
        QList<QPointF> line;
        if (!s.points.empty() && s.equilibrium)
            line = {QPointF(t.x(), *s.equilibrium), QPointF(t.y(), *s.equilibrium)};
        if (m_asymptote[i]->points() != line) m_asymptote[i]->replace(line);
    }
}

void ScourPlot::placeLabels() {
    const QRectF plot = m_chart->plotArea();
    struct Placed {
        QGraphicsSimpleTextItem* item;
        double y;
    };
    std::vector<Placed> shown;
    for (int k = 0; k < kChartSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        QGraphicsSimpleTextItem* label = m_label[i];
        const taldor::SeriesState& s = m_state[i];
        if (s.points.empty() || !s.equilibrium) {
            label->hide();
            continue;
        }
        label->setText(QString::fromStdString(taldor::FormatFixed(*s.equilibrium, 2)) + " m");
        if (plot.isEmpty()) {
            label->hide();
            continue;
        }
        const double y =
            m_chart->mapToPosition(QPointF(timeRange().y(), *s.equilibrium), m_asymptote[i]).y();
        if (!(y >= plot.top() - 0.5 && y <= plot.bottom() + 0.5)) {
            label->hide();
            continue;
        }
        shown.push_back({label, y});
    }
    // Each label sits just above its line at the right-hand end of the plot; a label that would
    // cover one already placed moves to its left.
    std::sort(shown.begin(), shown.end(),
              [](const Placed& a, const Placed& b) { return a.y < b.y; });
    std::vector<QRectF> taken;
    for (const Placed& p : shown) {
        const QRectF box = p.item->boundingRect();
        QRectF r(plot.right() - 4 - box.width(), p.y - box.height() - 1, box.width(), box.height());
        // Below the line when there is no room above it.
        if (r.top() < plot.top()) r.moveTop(p.y + 1);
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF& other : taken) {
                if (r.intersects(other)) {
                    r.moveRight(other.left() - 8);
                    moved = true;
                }
            }
        }
        taken.push_back(r);
        p.item->setPos(r.topLeft());
        p.item->show();
    }
}

// ---- Drawing on any device ------------------------------------------------------------------

void PaintScourChart(QPainter& painter, const QRectF& target, const ChartContent& content,
                     const QSizeF& layoutSize) {
    const QSizeF size = layoutSize.isEmpty() ? target.size() : layoutSize;
    // A chart of its own, never shown, laid out at this size now rather than at the next turn of
    // the event loop; the scene is rendered item by item through the painter, so that a vector
    // device receives lines and text, not a picture of them.
    ScourPlot plot;
    QGraphicsScene scene;
    scene.addItem(plot.chart());
    plot.chart()->setPos(0, 0);
    plot.chart()->resize(size);
    plot.setLogTime(content.logTime);
    for (int k = 0; k < kChartSlots; ++k)
        plot.showSeries(k, content.series[static_cast<std::size_t>(k)]);
    if (content.view) plot.setView(*content.view);
    // The legend lays out its entries shown or hidden on a request of its own, then the chart.
    QCoreApplication::sendPostedEvents(plot.chart()->legend(), QEvent::LayoutRequest);
    plot.chart()->layout()->activate();
    QCoreApplication::sendPostedEvents(plot.chart(), QEvent::LayoutRequest);
    plot.placeLabels();
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
    painter.restore();
    scene.removeItem(plot.chart());
}

// ---- The Graphic page -----------------------------------------------------------------------

namespace {

// The chart view: a rubber band zooms into the rectangle drawn, the wheel zooms around the
// mouse.
class ZoomView final : public QChartView {
public:
    ZoomView(ScourPlot* plot, QWidget* parent) : QChartView(plot->chart(), parent), m_plot(plot) {
        setRubberBand(QChartView::RectangleRubberBand);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        const int delta = event->angleDelta().y();
        if (delta == 0) return;
        const QPointF at = chart()->mapToValue(
            chart()->mapFromScene(mapToScene(event->position().toPoint())), m_plot->series(0));
        const double factor = delta > 0 ? 0.8 : 1.25;
        const QRectF v = m_plot->view();
        QRectF next;
        if (m_plot->logTime()) {
            // Around the mouse in decades of time.
            const double l = std::log10(v.left()), r = std::log10(v.right());
            const double c = std::log10(std::max(at.x(), 1e-300));
            next.setLeft(std::pow(10.0, c - (c - l) * factor));
            next.setRight(std::pow(10.0, c + (r - c) * factor));
        } else {
            next.setLeft(at.x() - (at.x() - v.left()) * factor);
            next.setRight(at.x() + (v.right() - at.x()) * factor);
        }
        next.setTop(at.y() - (at.y() - v.top()) * factor);
        next.setBottom(at.y() + (v.bottom() - at.y()) * factor);
        if (next.width() > 0 && next.height() > 0 && std::isfinite(next.width()) &&
            std::isfinite(next.height())) {
            m_plot->setView(next);
        }
        event->accept();
    }

private:
    ScourPlot* m_plot;
};

}  // namespace

ScourChart::ScourChart(QWidget* parent) : QWidget(parent) {
    setObjectName("chrtGrafico");
    m_plot = new ScourPlot;
    m_plot->setParent(this);
    m_view = new ZoomView(m_plot, this);
    m_view->setRenderHint(QPainter::Antialiasing, true);

    m_logBox = new QCheckBox(this);
    m_logBox->setObjectName("chkTiemLoga");
    m_reset = new QPushButton(this);
    m_reset->setObjectName("btnVistInic");
    m_saveImage = new QPushButton(this);
    m_saveImage->setObjectName("btnGrabImag");
    m_saveData = new QPushButton(this);
    m_saveData->setObjectName("btnGrabDato");
    retranslateUi();

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(8, 2, 8, 0);
    controls->addWidget(m_logBox);
    controls->addStretch(1);
    controls->addWidget(m_reset);
    controls->addWidget(m_saveImage);
    controls->addWidget(m_saveData);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(controls);
    layout->addWidget(m_view, 1);

    connect(m_logBox, &QCheckBox::toggled, m_plot, &ScourPlot::setLogTime);
    connect(m_reset, &QPushButton::clicked, m_plot, &ScourPlot::fitAxes);
    connect(m_saveImage, &QPushButton::clicked, this, &ScourChart::saveImage);
    connect(m_saveData, &QPushButton::clicked, this, &ScourChart::saveData);
    connect(m_plot, &ScourPlot::curveHovered, this,
            [this](const QString& title, QPointF point, bool state) {
                // The chart's tooltip, shown when the mouse rests on the line.
                chart()->setToolTip(state ? PointText(title, point) : QString());
            });
}

void ScourChart::retranslateUi() {
    m_logBox->setText(tr("Logarithmic time axis"));
    m_reset->setText(tr("Reset view"));
    m_reset->setToolTip(tr("Shows the whole of every curve again after a zoom"));
    m_saveImage->setText(tr("Save image…"));
    m_saveData->setText(tr("Save data…"));
}

void ScourChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        m_plot->retranslate();
    }
    QWidget::changeEvent(event);
}

void ScourChart::setSeriesTitle(int slot, const QString& title) {
    m_plot->setSeriesTitle(slot, title);
}

QChart* ScourChart::chart() const {
    return m_plot->chart();
}

void ScourChart::showSeries(int slot, const taldor::SeriesState& series) {
    m_plot->showSeries(slot, series);
}

ChartContent ScourChart::content() const {
    ChartContent c;
    for (int k = 0; k < kChartSlots; ++k) c.series[static_cast<std::size_t>(k)] = m_plot->state(k);
    c.logTime = m_plot->logTime();
    if (m_plot->zoomed()) c.view = m_plot->view();
    return c;
}

QString ScourChart::PointText(const QString& title, QPointF point) {
    const double t = point.x();
    const QString time =
        t < 1 ? QString::number(t, 'g', 3) : QString::number(t, 'f', t < 1000 ? 2 : 0);
    return QString("%1\nt = %2 h\nZ = %3 m")
        .arg(title, time, QString::fromStdString(taldor::FormatFixed(point.y(), 2)));
}

void ScourChart::saveImage() {
    const QString path = AskChartImageName(this, "scour-time.png");
    if (!path.isEmpty()) writeImage(path);
}

void ScourChart::saveData() {
    const QString path =
        ui::SaveFileName(this, tr("Save data"), "scour-time.csv", tr("CSV file (*.csv)"));
    if (!path.isEmpty()) writeData(WithSuffix(path, "csv"));
}

bool ScourChart::writeImage(const QString& path) {
    const ChartContent c = content();
    return WriteChartImage(
        this, path, m_view->size(), tr("Instantaneous scour depth"),
        [&c](QPainter& painter, const QRectF& target) { PaintScourChart(painter, target, c); });
}

bool ScourChart::writeData(const QString& path) {
    std::array<taldor::SeriesState, kChartSlots> series;
    for (int k = 0; k < kChartSlots; ++k) series[static_cast<std::size_t>(k)] = m_plot->state(k);
    return ui::SaveFile(this, path, QByteArray::fromStdString(taldor::SeriesCsv(series)));
}

}  // namespace taldor::output
