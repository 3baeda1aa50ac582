/*
 * Shows a small copy of the picture fitted inside the label's contents, with the visible zoom area
 * marked, and turns mouse input into view commands. SSePa_RadarGeometry is refreshed from the
 * contents rectangle and pixmap size before each paint and each press, and maps widget points to
 * relative picture positions. A press and any drag that follows emit SigSetZoomCenter, and the
 * wheel forwards its vertical angle delta.
 */
#include "Radar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/widgets/HelperDraw.h"

CSePa_Radar::CSePa_Radar(QWidget* parent) : QLabel(parent) {
    setObjectName("CSePa_Radar");
    setMouseTracking(true);
    // The picture keeps a 3-pixel margin inside the widget (SSePa_RadarGeometry::kFrame).
    setFrameShape(QFrame::NoFrame);
}

void CSePa_Radar::Reset() {
    setPixmap(QPixmap());
    m_dragging = false;
    m_area = QRectF(0, 0, 1, 1);
    // A rectangle with right < left is invalid, so Geometry() reports no picture until the next
    // UpdateImageRect.
    m_geometry.rectImage = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void CSePa_Radar::UpdateImageRect() {
    m_geometry.contents = contentsRect();
    m_geometry.pixmap = pixmap().isNull() ? QSize() : pixmap().size();
    m_geometry.Update();
}

void CSePa_Radar::mousePressEvent(QMouseEvent* e) {
    m_dragging = true;
    // Refreshed on press because the widget may have been resized since the last paint; moves
    // reuse this geometry.
    UpdateImageRect();
    emit SigSetZoomCenter(m_geometry.MapToRel(e->position().toPoint()));
    QLabel::mousePressEvent(e);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging) emit SigSetZoomCenter(m_geometry.MapToRel(e->position().toPoint()));
    QLabel::mouseMoveEvent(e);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent* e) {
    m_dragging = false;
    QLabel::mouseReleaseEvent(e);
}

void CSePa_Radar::wheelEvent(QWheelEvent* e) {
    // Qt angle deltas are in eighths of a degree, usually 120 per wheel notch.
    emit SigWheel(e->angleDelta().y());
    QLabel::wheelEvent(e);
}

void CSePa_Radar::paintEvent(QPaintEvent* e) {
    UpdateImageRect();
    m_painted = false;
    (void)e;  // the picture is drawn here, fitted, never stretched by the label
    // With no picture or no contents area this returns early and m_painted stays false.
    if (!m_geometry.rectImage.isValid() || !contentsRect().isValid()) return;
    QPainter p(this);
    // Source mode writes pixels, alpha included, rather than blending them over the background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.fillRect(contentsRect(), palette().color(QPalette::Window));
    p.drawPixmap(m_geometry.rectImage, pixmap());
    p.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    const QRect z = m_geometry.ZoomAreaRect(m_area);
    // The cross centre uses integer division of the corner sums.
    if (SSePa_RadarGeometry::DrawAsCross(z))
        Helper::DrawCross(p, QPointF((z.left() + z.right()) / 2, (z.top() + z.bottom()) / 2), 6.0f);
    else
        p.drawRect(z.adjusted(0, 0, -1, -1));
    m_painted = true;
}
