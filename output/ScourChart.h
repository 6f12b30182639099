#pragma once
// The chart of the Graphic page (chrtGrafico): scour depth against time, one line series per
// formula slot (sr1 .. sr4), each drawn curve with its equilibrium depth as a dashed line of the
// same colour, a linear or logarithmic time axis, zoom, and the page's exports (image, data).
//
// The drawing itself is a ScourPlot, which the page shows on screen and PaintScourChart draws
// onto any paint device (an image or SVG file, the printed report).

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <array>
#include <limits>
#include <optional>

#include "compute/state/SeriesState.h"

class QChart;
class QChartView;
class QCheckBox;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;
class QPainter;
class QPushButton;
class QValueAxis;

namespace taldor::output {

constexpr int kChartSlots = 4;

// What the chart draws: the series as the calculation left them, the kind of time axis, and the
// part of the plane in view when the user zoomed (none: the whole of the data).
struct ChartContent {
    std::array<taldor::SeriesState, kChartSlots> series;
    bool logTime = false;
    std::optional<QRectF> view;  // time [h] along x, depth [m] along y
};

// Draws the chart of `content` into `target` (the painter's coordinates) as the Graphic page
// shows it: vector output on a QSvgGenerator, a printer or a PDF. The chart is laid out as one of
// `layoutSize` pixels on screen (by default the size of `target`) and scaled into `target`
// keeping its proportions, so that its fonts and lines keep theirs on a device of any resolution.
void PaintScourChart(QPainter& painter, const QRectF& target, const ChartContent& content,
                     const QSizeF& layoutSize = QSizeF());

// The chart without its window: a QChart with its axes, its series, the asymptote lines and
// their depth labels.
class ScourPlot : public QObject {
    Q_OBJECT
public:
    ScourPlot();
    ~ScourPlot() override;

    // Shows a series as the calculation left it: its title and all its points, set with one
    // replace() of the whole point list; the axes follow the data.
    void showSeries(int slot, const taldor::SeriesState& series);
    // Another title for a series; its points stay.
    void setSeriesTitle(int slot, const QString& title);
    // The chart's title and its axes' titles in the language in use.
    void retranslate();
    void setLogTime(bool log);
    bool logTime() const { return m_log; }
    // The whole of the data in view again.
    void fitAxes();
    // Part of the plane in view (time along x, depth along y).
    void setView(const QRectF& view);
    QRectF view() const;
    bool zoomed() const;
    // Puts the depth labels beside their lines; done whenever the plot area or an axis changes.
    void placeLabels();

    QChart* chart() const { return m_chart; }
    QLineSeries* series(int slot) const;
    QLineSeries* asymptote(int slot) const;
    QGraphicsSimpleTextItem* asymptoteLabel(int slot) const;
    QValueAxis* timeAxis() const { return m_time; }
    QLogValueAxis* logTimeAxis() const { return m_logTime; }
    QValueAxis* depthAxis() const { return m_depth; }
    const taldor::SeriesState& state(int slot) const;

Q_SIGNALS:
    // A curve under the mouse: its title and the point (time in h, depth in m); `state` false
    // when the mouse left it.
    void curveHovered(const QString& title, QPointF point, bool state);

private:
    void fillSeries(int slot);
    void drawAsymptotes();
    void updateLegend(int slot);
    QPointF timeRange() const;
    // How far the curves reach: the longest time, the smallest time after the start, the
    // greatest depth (asymptotes included).
    struct Reach {
        double maxTime = 0;
        double minTime = std::numeric_limits<double>::infinity();
        double maxDepth = 0;
    };
    Reach reach() const;

    QChart* m_chart;
    QValueAxis* m_time;
    QLogValueAxis* m_logTime;
    QValueAxis* m_depth;
    bool m_log = false;
    bool m_fitting = false;
    std::array<QLineSeries*, kChartSlots> m_series{};
    std::array<QLineSeries*, kChartSlots> m_asymptote{};
    std::array<QGraphicsSimpleTextItem*, kChartSlots> m_label{};
    std::array<taldor::SeriesState, kChartSlots> m_state;
};

// The Graphic page's chart with its controls: the logarithmic time axis, the reset of the view,
// "Save image…" and "Save data…".
class ScourChart : public QWidget {
    Q_OBJECT
public:
    explicit ScourChart(QWidget* parent = nullptr);

    void showSeries(int slot, const taldor::SeriesState& series);
    void setSeriesTitle(int slot, const QString& title);
    // What the page shows now, to draw it elsewhere with PaintScourChart.
    ChartContent content() const;

    // The commands of the page's buttons.
    void saveImage();
    void saveData();
    // Writes the chart as PNG (twice the size of the chart on screen) or, for a name ending in
    // ".svg", as SVG; or every series as CSV. A failure is said in a message; no file is left.
    bool writeImage(const QString& path);
    bool writeData(const QString& path);
    // The tooltip text of a point of a curve.
    static QString PointText(const QString& title, QPointF point);

    ScourPlot* plot() const { return m_plot; }
    QChart* chart() const;
    QChartView* view() const { return m_view; }
    QLineSeries* series(int slot) const { return m_plot->series(slot); }
    QValueAxis* timeAxis() const { return m_plot->timeAxis(); }
    QValueAxis* depthAxis() const { return m_plot->depthAxis(); }
    QCheckBox* logTimeBox() const { return m_logBox; }

protected:
    // The language changed: the controls, the chart's title and its axes show it.
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    ScourPlot* m_plot;
    QChartView* m_view;
    QCheckBox* m_logBox;
    QPushButton* m_reset;
    QPushButton* m_saveImage;
    QPushButton* m_saveData;
};

// The colour of formula slot k's curve (0 to kChartSlots - 1), which every picture of that
// formula's depth (the studies too) draws it in.
QColor SeriesColour(int slot);

// An axis from 0 over data reaching v: a round step (1, 2, 2.5 or 5 times a power of ten) that
// divides the reach into at most five parts, and the first multiple of it not below v. For no
// positive v, 0 to 1 in steps of 0.2.
struct AxisScale {
    double maximum;
    double step;
};
AxisScale RoundAxis(double v);

// A logarithmic time axis over times from tMin to tMax: the whole decades around them. For no
// positive times, 0.1 to 10 h.
struct LogScale {
    double minimum;
    double maximum;
};
LogScale RoundLogAxis(double tMin, double tMax);

// The base of a logarithmic axis from tMin to tMax (both positive) that puts at least three of
// its powers, where the axis sets its ticks and labels, inside the range: 10 when three whole
// decades fall inside, else 2, else the range's own fourth root (a zoom into less than a factor
// of 8), whose labels then read with three significant digits.
double LogAxisBase(double tMin, double tMax);
// How many powers of `base` lie from tMin to tMax, ends included.
int LogAxisTicks(double base, double tMin, double tMax);

}  // namespace taldor::output
