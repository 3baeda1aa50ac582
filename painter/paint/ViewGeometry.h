// The painting view's zoom and mapping as plain state: the zoom relative to the fitted picture,
// the zoom centre (image point 0..1 shown in the middle), the rectangle where the whole picture
// is drawn, the visible part of the picture, and the mapping of widget positions to picture
// positions. The view widget owns one and only forwards its sizes and pointer positions.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

struct SSePa_ViewGeometry {
    // Inputs.
    QSize image;             // the display picture
    QRect inner;             // the view's inner rectangle (contents without frame)
    float zoom = 1.0f;       // 1 = the whole picture fitted
    QPointF centre{0.5, 0.5};

    // Results of Update.
    QRect rectImage{QPoint(0, 0), QPoint(-1, -1)};  // where the whole picture is drawn
    float scale = 1.0f;     // widget pixels per picture pixel
    float scaleFit = 1.0f;  // the same at zoom 1
    QPointF ratio{1.0, 1.0};
    QPoint offset;
    QRectF zoomArea;  // visible part, relative to the picture

    // Zoom limits: 10 widget pixels per picture pixel at most (0 without picture or view), at
    // least 1.
    float MaxZoom() const;
    // The zoom at which one picture pixel covers s widget pixels (1:1 for s = 1), at least 1.
    float ZoomForScale(float s) const;
    float ZoomOneToOne() const { return ZoomForScale(1.0f); }
    // Mean of displayed size / picture size over both axes; 1 without sizes.
    float ScaleOf(const QSize& size) const;
    // The zoom slider's position: log_1.1(zoom) / log_1.1(max), 0..1.
    float ZoomRel() const;
    // The zoom for a slider position (the inverse of ZoomRel).
    float ZoomFromRel(float rel) const;

    // Stores the centre, clamps the zoom to 1..MaxZoom and recomputes the results (which may
    // move the centre so the picture covers the view).
    void SetZoom(const QPointF& newCentre, float newZoom);
    void Update();

    // The part of the inner rectangle the picture covers.
    QRect VisibleRect() const;
    // Widget position -> position relative to the picture (-1, -1 when unmappable; beside the
    // picture below 0 or from 1 up).
    QPointF MapToImageRel(const QPoint& p) const;
    // Widget position -> picture pixel, bounded into the picture; (-1, -1) without one.
    QPoint MapToImagePixel(const QPoint& p) const;
    static bool IsValidRelPos(const QPointF& q) { return q.x() >= 0 && q.x() < 1 && q.y() >= 0 && q.y() < 1; }
    // Picture pixel -> widget position (the brush's place on screen).
    QPoint MapFromImagePixel(const QPoint& pixel) const;

    // The brush repaint rectangle for a brush of that many picture pixels at a widget point:
    // (size + 40) x scale wide, centred.
    QRect BrushRect(int brushSizePx, const QPoint& widget) const;
};

// The union of both brush rectangles, each valid one grown by 2 pixels.
class QRegion;
QRegion SePa_BrushRegion(const QRect& previous, const QRect& current);
