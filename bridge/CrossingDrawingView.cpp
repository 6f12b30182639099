/*
 * Paints a river crossing's cross-section into a rectangle: axes with round ticks, the ground
 * line, and, for one chosen event, its water spans, lowered and scoured beds and a mark for each
 * element. The view widget holds a copy of the drawing, the event index and a zoom factor, and
 * each of its paints passes these to PaintCrossingDrawing. The zoom shrinks the visible ranges
 * about their middle. The wheel and the zoom methods double or halve it between 1 and 64.
 */
#include "bridge/CrossingDrawingView.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace taldor::bridge {

namespace {

using taldor::crossing::DrawPoint;
using taldor::crossing::Subject;

// Fixed colours for ground, water, lowered bed, scoured bed, ordinary elements and undermined
// ones.
const QColor kGround(110, 80, 40);
const QColor kWater(40, 110, 200);
const QColor kLowered(120, 120, 120);
const QColor kScoured(170, 30, 30);
const QColor kElement(60, 60, 60);
const QColor kWarning(230, 120, 0);

// A round step for axis ticks over a range, about six of them.
double TickStep(double range) {
    // A zero, negative or NaN range gets step 1, so the tick loops always advance.
    if (!(range > 0)) return 1;
    const double raw = range / 6.0;
    // For range 13: raw is about 2.17 and decade is 1. Neither 1 nor 2 covers raw, so the step is
    // 5. A raw above five decades but under ten gets ten decades.
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * decade) return m * decade;
    }
    return 10 * decade;
}

}  // namespace

void PaintCrossingDrawing(QPainter& painter, const QRectF& target,
                          const taldor::crossing::CrossingDrawing& d, int event, double zoom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(target, Qt::white);
    // With no ground there is nothing to scale to, so only a white area is left, and the painter's
    // state is restored first.
    if (d.ground.empty()) {
        painter.restore();
        return;
    }
    // The data's ranges with a margin, shrunk about their middle by the zoom.
    double x0 = d.minStation, x1 = d.maxStation, y0 = d.minElevation, y1 = d.maxElevation;
    // The margin is at least 0.5 on each axis, which also keeps a flat range from giving a zero
    // span to divide by. Stations 0 to 100 become -3 to 103; at zoom 2, that becomes 23.5 to 76.5
    // about the centre 50.
    const double padX = std::max((x1 - x0) * 0.03, 0.5), padY = std::max((y1 - y0) * 0.08, 0.5);
    x0 -= padX;
    x1 += padX;
    y0 -= padY;
    y1 += padY;
    // Zoom below 1 is treated as 1, so the drawing can never shrink below its padded ranges.
    const double z = std::max(zoom, 1.0);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    x0 = cx - (cx - x0) / z;
    x1 = cx + (x1 - cx) / z;
    y0 = cy - (cy - y0) / z;
    y1 = cy + (y1 - cy) / z;

    const QFontMetricsF fm(painter.font(), painter.device());
    // The left margin fits a seven-character tick label. The top margin leaves one line for the
    // elevation title, and the bottom leaves two lines for the station ticks and their title.
    const QRectF plot = target.adjusted(fm.horizontalAdvance("00000.0") + 8, fm.height() + 6, -10,
                                        -(2 * fm.height() + 10));
    const auto X = [&](double s) { return plot.left() + (s - x0) / (x1 - x0) * plot.width(); };
    // Elevation is flipped because screen y grows downwards.
    const auto Y = [&](double e) { return plot.bottom() - (e - y0) / (y1 - y0) * plot.height(); };
    const auto line = [&](const std::vector<DrawPoint>& points) {
        QPolygonF poly;
        for (const DrawPoint& p : points) poly << QPointF(X(p.station), Y(p.elevation));
        return poly;
    };

    // Axes with their ticks.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    painter.setPen(QPen(QColor(225, 225, 225), 1));
    const double sx = TickStep(x1 - x0), sy = TickStep(y1 - y0);
    // Ticks start at the first multiple of the step not below x0. For x0 23.5 and step 10, they
    // are 30, 40 and so on up to 70.
    for (double s = std::ceil(x0 / sx) * sx; s <= x1; s += sx) {
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(X(s), plot.top()), QPointF(X(s), plot.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(X(s) - 40, plot.bottom() + 2, 80, fm.height()), Qt::AlignCenter,
                         QString::number(s, 'g', 6));
    }
    for (double e = std::ceil(y0 / sy) * sy; e <= y1; e += sy) {
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(plot.left(), Y(e)), QPointF(plot.right(), Y(e)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(target.left(), Y(e) - fm.height() / 2,
                                plot.left() - target.left() - 4, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(e, 'g', 6));
    }
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + fm.height() + 4, plot.width(), fm.height()),
        Qt::AlignCenter, QCoreApplication::translate("CrossingDrawing", "Station (m)"));
    painter.drawText(QRectF(target.left(), target.top(), plot.width(), fm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("CrossingDrawing", "Elevation (m)"));

    // From here on, lines pushed outside the plot by the zoom are cut at its frame.
    painter.setClipRect(plot);
    // An event index out of range draws only the ground, with no water, beds or marks.
    const bool haveEvent = event >= 0 && static_cast<std::size_t>(event) < d.events.size();
    if (haveEvent) {
        const auto& e = d.events[static_cast<std::size_t>(event)];
        if (e.water) {
            painter.setPen(QPen(kWater, 2));
            for (const auto& [from, to] : e.water->spans) {
                painter.drawLine(QPointF(X(from), Y(e.water->elevation)),
                                 QPointF(X(to), Y(e.water->elevation)));
            }
        }
        painter.setPen(QPen(kLowered, 1.5, Qt::DashLine));
        painter.drawPolyline(line(e.loweredBed));
        painter.setPen(QPen(kScoured, 2));
        painter.drawPolyline(line(e.scouredBed));
    }
    // The ground is drawn after the event's beds, so it lies on top where they overlap.
    painter.setPen(QPen(kGround, 2.5));
    painter.drawPolyline(line(d.ground));

    if (haveEvent) {
        for (const auto& m : d.events[static_cast<std::size_t>(event)].marks) {
            const QColor colour = m.undermined ? kWarning : kElement;
            painter.setPen(QPen(colour, m.undermined ? 2.5 : 1.5));
            // An element reaches down to its foundation when it has one, and otherwise to the bed.
            const double bottom = m.foundation ? *m.foundation : m.bed;
            if (m.subject == Subject::Pier) {
                // At least 2 px either side, so a thin pier stays visible when zoomed out. Its top
                // stands 15% of the visible elevation range above the bed.
                const double half = std::max(X(m.station + m.width / 2) - X(m.station), 2.0);
                const QRectF body(QPointF(X(m.station) - half, Y(m.bed + (y1 - y0) * 0.15)),
                                  QPointF(X(m.station) + half, Y(bottom)));
                painter.setBrush(m.undermined ? QColor(255, 210, 160) : QColor(210, 210, 210));
                painter.drawRect(body);
                painter.setBrush(Qt::NoBrush);
            } else {
                painter.drawLine(QPointF(X(m.station), Y(m.bed)), QPointF(X(m.station), Y(bottom)));
            }
            if (m.foundation) {
                // The foundation's bottom: a heavy bar wider than the element.
                painter.setPen(QPen(colour, 4));
                // The bar is 20 px wide at every zoom, since it is measured in pixels rather than
                // metres.
                painter.drawLine(QPointF(X(m.station) - 10, Y(*m.foundation)),
                                 QPointF(X(m.station) + 10, Y(*m.foundation)));
            }
            painter.setPen(colour);
            painter.drawText(QRectF(X(m.station) - 50, plot.top() + 2, 100, fm.height()),
                             Qt::AlignCenter, QString::fromStdString(m.name));
        }
    }
    painter.restore();
}

CrossingDrawingView::CrossingDrawingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("drawingView"));
    setMinimumSize(320, 220);
}

void CrossingDrawingView::setDrawing(const taldor::crossing::CrossingDrawing& drawing) {
    m_drawing = drawing;
    // A new drawing with fewer events sends the index back to the first event; a negative index is
    // left as it is.
    if (m_event >= static_cast<int>(m_drawing.events.size())) m_event = 0;
    update();
}

void CrossingDrawingView::setEvent(int event) {
    m_event = event;
    update();
}

void CrossingDrawingView::zoomIn() {
    // Six doublings take the zoom from 1 to its limit of 64.
    m_zoom = std::min(m_zoom * 2, 64.0);
    update();
}

void CrossingDrawingView::zoomOut() {
    m_zoom = std::max(m_zoom / 2, 1.0);
    update();
}

void CrossingDrawingView::zoomReset() {
    m_zoom = 1.0;
    update();
}

void CrossingDrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCrossingDrawing(painter, rect(), m_drawing, m_event, m_zoom);
    ++m_paints;
}

void CrossingDrawingView::wheelEvent(QWheelEvent* event) {
    // One step per wheel event, whatever the size of the delta. A purely horizontal scroll changes
    // nothing but is still accepted.
    if (event->angleDelta().y() > 0) zoomIn();
    if (event->angleDelta().y() < 0) zoomOut();
    event->accept();
}

}  // namespace taldor::bridge
