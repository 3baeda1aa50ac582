// The zoom model of the colour module's image view as plain functions: the zoom factor of a
// scale, the rectangle the zoomed image is drawn into, the visible part of the image and the
// mapping from widget to image positions. The view (ImageView.h) keeps the state and calls
// these; tests check them without widgets.
//
// Relative positions are fractions 0..1 of the image's width and height. The frame F is the
// view's contents rectangle less its frame width.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace ColorModule {

// The single-precision 1.1 and its reciprocal, applied in double precision.
constexpr double kZoomStepIn = 1.100000023841858;
constexpr double kZoomStepOut = 0.9090908893868948;

struct SZoomGeometry {
    QPointF centre{0.5, 0.5};   // the zoom centre after clamping to its bounds
    float displayScale = 1.0f;  // view pixels per image pixel at this zoom
    float fitScale = 1.0f;      // view pixels per image pixel at zoom 1
    double offsetX = 0.0, offsetY = 0.0;  // zoomed image's top-left relative to F's top-left
    double fitRatioX = 1.0, fitRatioY = 1.0;
    QRectF drawRect;  // where the zoomed image lies in widget coordinates
    QRectF zoomArea;  // the visible part of the image, relative
};

// max(1, x * max(image width / F width, image height / F height)); 1 for an empty frame or
// image.
float ZoomForScale(const QRectF& frame, const QSize& image, float x);
// ZoomForScale(10): at most ten view pixels per image pixel, never below the fitted view.
inline float MaxZoom(const QRectF& frame, const QSize& image) { return ZoomForScale(frame, image, 10.0f); }
// The geometry of zoom `zoom` around `centre` (the centre comes back clamped).
SZoomGeometry CalcZoomGeometry(const QRectF& frame, const QSize& image, float zoom, QPointF centre);
// The slider's relative zoom 0..1 (logarithmic, base 1.1) and back.
float ZoomToRel(float zoom, float maxZoom);
float ZoomFromRel(float rel, float maxZoom);
// The relative image position under widget point p: (-1, -1) for an empty draw or contents
// rectangle; outside the image below 0 or above 1.
QPointF MapToImage(const QRectF& contents, const QRectF& drawRect, const QPointF& p);

}  // namespace ColorModule
