// The overview of the selective painter window: the whole picture, small, with a white frame
// around the part the painting view shows (a cross when that part is tiny). A click or drag
// centres the view there; the wheel zooms it.
#pragma once

#include <QLabel>

#include "painter/panels/MaskRules.h"

class CSePa_Radar : public QLabel {
    Q_OBJECT
public:
    explicit CSePa_Radar(QWidget* parent);

    // Back to no picture, the whole picture visible, no drag.
    void Reset();
    const SSePa_RadarGeometry& Geometry() const { return m_geometry; }
    QRectF ZoomArea() const { return m_area; }
    bool IsDragging() const { return m_dragging; }
    // Whether the last paint drew anything (nothing without a picture).
    bool PaintedLast() const { return m_painted; }

signals:
    void SigSetZoomCenter(const QPointF& centre);
    void SigWheel(int delta);

public slots:
    // The visible part of the picture, relative; shown at the next repaint.
    void OnSetZoomAera(const QRectF& area) { m_area = area; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void UpdateImageRect();

    bool m_dragging = false;
    bool m_painted = false;
    QRectF m_area{0, 0, 1, 1};
    SSePa_RadarGeometry m_geometry;
};
