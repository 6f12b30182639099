#pragma once
// The drawing of a bridge crossing in one event: the section's ground, the water surface, the bed
// lowered by degradation and contraction scour, the scoured bed with the holes of local scour,
// and each element with its foundation, an undermined one in the warning colour. One painter
// draws it on the screen and into PNG and SVG files.

#include <QRectF>
#include <QWidget>

#include "compute/crossing/CrossingDrawing.h"

class QPainter;

namespace taldor::bridge {

// Draws event `event` of `drawing` into `target`, the ranges of the data shrunk by `zoom` (1: the
// whole drawing) about their middle.
void PaintCrossingDrawing(QPainter& painter, const QRectF& target,
                          const taldor::crossing::CrossingDrawing& drawing, int event,
                          double zoom = 1.0);

class CrossingDrawingView : public QWidget {
    Q_OBJECT
public:
    explicit CrossingDrawingView(QWidget* parent = nullptr);

    void setDrawing(const taldor::crossing::CrossingDrawing& drawing);
    void setEvent(int event);
    int shownEvent() const { return m_event; }
    // 1 shows the whole drawing; each step in doubles it, each step out halves it, down to 1.
    void zoomIn();
    void zoomOut();
    void zoomReset();
    double zoom() const { return m_zoom; }
    const taldor::crossing::CrossingDrawing& drawing() const { return m_drawing; }
    // How many times the drawing was painted, for the timing program.
    int paints() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    taldor::crossing::CrossingDrawing m_drawing;
    int m_event = 0;
    double m_zoom = 1.0;
    int m_paints = 0;
};

}  // namespace taldor::bridge
