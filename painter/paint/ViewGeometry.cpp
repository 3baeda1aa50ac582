/*
 * Computes the painting view's zoom limits, the slider mapping, where the zoomed picture sits
 * inside the view, and conversions between widget and picture positions. The owner sets the inputs
 * (image, inner, zoom, centre). Update derives rectImage, scale, scaleFit, ratio, offset and
 * zoomArea from them. The mapping and brush methods read those results, so they are current only
 * after an Update. SetZoom is the usual way in: it clamps the zoom, then calls Update.
 */
#include "ViewGeometry.h"

#include <QRegion>
#include <algorithm>
#include <cmath>

#include "engine/core/Helper.h"

namespace {
// Ratio between consecutive zoom steps, and the logarithm base of the slider scale.
constexpr float kZoomStep = 1.1f;

// Logarithm to base 1.1; anything below 1, including 0 and NaN, gives 0, so a maximum zoom of 1 or
// 0 has no slider range.
float Log11(float x) { return x >= 1.0f ? std::log(x) / std::log(kZoomStep) : 0.0f; }

// The permitted centre on one axis and the display offset for it.
void Axis(int innerSize, int zoomedSize, double& centre, int& offset) {
    const int d = innerSize - zoomedSize;
    const int a = Helper::RoundToInt(-innerSize / 2.0f) + d;
    const int b = Helper::RoundToInt(innerSize / 2.0f);
    // a and b bound the offset. With inner 100 and zoomed 200: d = -100, a = -150, b = 50, so lo =
    // 0.25 and hi = 0.75, which keeps the picture's edges at or beyond the view's. A picture no
    // larger than the view (d >= 0) pins the centre at 0.5, which centres it.
    double lo = 0.5, hi = 0.5;
    if (d < 0 && b != a) {
        lo = std::clamp(double(d - a) / double(b - a), 0.0, 1.0);
        hi = std::clamp(double(0 - a) / double(b - a), 0.0, 1.0);
    }
    if (!(centre >= lo)) centre = lo;  // NaN as well
    if (centre > hi) centre = hi;
    // Centre 0 weights the offset towards b and centre 1 towards a, so a larger centre shifts the
    // picture left or up.
    offset = Helper::InterpolateInt(a, b, float(1.0 - centre));
}
}  // namespace

float SSePa_ViewGeometry::MaxZoom() const {
    if (inner.width() < 1 || inner.height() < 1 || image.width() < 1 || image.height() < 1) return 0.0f;
    // Example: a 4000x3000 picture in an 800x600 view gives 50 on both axes, the zoom at which one
    // picture pixel covers 10 widget pixels.
    const float a = 10.0f * image.width() / inner.width();
    const float b = 10.0f * image.height() / inner.height();
    const float m = std::max(a, b);
    return m > 1.0f ? m : 1.0f;
}

float SSePa_ViewGeometry::ZoomForScale(float s) const {
    if (inner.width() < 1 || inner.height() < 1 || image.width() < 1 || image.height() < 1) return 1.0f;
    // The larger axis ratio wins. With the example above and s = 1 this gives 5.
    const float z = std::max(s * image.width() / inner.width(), s * image.height() / inner.height());
    return z > 1.0f ? z : 1.0f;
}

float SSePa_ViewGeometry::ScaleOf(const QSize& size) const {
    if (size.width() < 1 || size.height() < 1 || image.width() < 1 || image.height() < 1) return 1.0f;
    return 0.5f * (float(size.width()) / image.width() + float(size.height()) / image.height());
}

float SSePa_ViewGeometry::ZoomRel() const {
    const float top = Log11(MaxZoom());
    // Example: zoom 5 with maximum 50 gives about 16.9 / 41.0 = 0.41.
    if (!(top > 0.0f)) return 0.0f;
    return std::clamp(Log11(zoom) / top, 0.0f, 1.0f);
}

float SSePa_ViewGeometry::ZoomFromRel(float rel) const {
    const float m = MaxZoom();
    const float a = m >= 1.0f ? Log11(m) : 0.0f;
    // A NaN position counts as 0, giving zoom 1. The clamped exponent keeps the result between 1
    // and the maximum.
    const float r = std::isnan(rel) ? 0.0f : rel;
    return std::pow(kZoomStep, std::clamp(a * r, 0.0f, a));
}

void SSePa_ViewGeometry::SetZoom(const QPointF& newCentre, float newZoom) {
    centre = newCentre;
    zoom = Helper::Clamp(1.0f, std::isnan(newZoom) ? 1.0f : newZoom, MaxZoom());
    Update();
}

void SSePa_ViewGeometry::Update() {
    // Results are reset first, so every early return leaves the empty defaults: an invalid
    // rectImage, scale 1 and an empty zoomArea.
    ratio = QPointF(1, 1);
    scale = scaleFit = 1.0f;
    rectImage = QRect(QPoint(0, 0), QPoint(-1, -1));
    zoomArea = QRectF(0, 0, 0, 0);
    offset = QPoint();
    if (inner.width() < 1 || inner.height() < 1 || !(zoom > 0.0f) || image.isEmpty()) return;
    const QSize fit = Helper::FitSize(inner.size(), image);
    if (fit.isEmpty()) return;
    ratio = QPointF(double(inner.width()) / fit.width(), double(inner.height()) / fit.height());
    const QSize z(Helper::RoundToInt(fit.width() * zoom), Helper::RoundToInt(fit.height() * zoom));
    QRect display(inner.topLeft(), z);
    double cx = centre.x(), cy = centre.y();
    int ox = 0, oy = 0;
    Axis(inner.width(), z.width(), cx, ox);
    Axis(inner.height(), z.height(), cy, oy);
    centre = QPointF(cx, cy);
    offset = QPoint(ox, oy);
    display.translate(offset);
    if (!display.isValid()) return;
    double ax = 0, ay = 0, vw = inner.width(), vh = inner.height();
    const int dl = display.left() - inner.left();
    const int dt = display.top() - inner.top();
    // dl < 0 means the picture reaches past the view's left edge, and ax is the hidden fraction.
    // Otherwise the picture is centred inside the view, inner - 2 dl is its own width, and
    // zoomArea spans it fully. The same holds vertically.
    if (dl < 0) ax = -double(dl) / display.width();
    else vw = inner.width() - 2.0 * dl;
    if (dt < 0) ay = -double(dt) / display.height();
    else vh = inner.height() - 2.0 * dt;
    rectImage = display;
    scale = ScaleOf(display.size());
    scaleFit = ScaleOf(fit);
    zoomArea = QRectF(ax, ay, vw / display.width(), vh / display.height());
}

QRect SSePa_ViewGeometry::VisibleRect() const {
    if (!inner.isValid() || !rectImage.isValid()) return QRect();
    return inner.intersected(rectImage);
}

QPointF SSePa_ViewGeometry::MapToImageRel(const QPoint& p) const {
    if (p.x() < 0 || p.y() < 0 || !rectImage.isValid() || inner.width() < 1 || inner.height() < 1)
        return QPointF(-1, -1);
    // The pointer's fraction across the view is spread over the view's pixel span, measured from
    // the picture's left or top. A point beside the picture therefore gives a value below 0 or
    // from 1 up.
    const float rx = Helper::Clamp(0.0f, float(p.x() - inner.left()) / inner.width(), 1.0f);
    const float ry = Helper::Clamp(0.0f, float(p.y() - inner.top()) / inner.height(), 1.0f);
    const int left = rectImage.left() - inner.left(), top = rectImage.top() - inner.top();
    const int px = Helper::InterpolateInt(-left, inner.width() - 1 - left, rx);
    const int py = Helper::InterpolateInt(-top, inner.height() - 1 - top, ry);
    return QPointF(double(px) / rectImage.width(), double(py) / rectImage.height());
}

QPoint SSePa_ViewGeometry::MapToImagePixel(const QPoint& p) const {
    if (p.x() < 0 || p.y() < 0 || image.isEmpty()) return QPoint(-1, -1);
    const QPointF r = MapToImageRel(p);
    // Gives (-1, -1) only when no picture is drawn. Otherwise, positions beside the picture are
    // bounded to the nearest edge pixel.
    if (r.x() < 0 && r.y() < 0 && !rectImage.isValid()) return QPoint(-1, -1);
    const QPoint px(Helper::RoundToInt(float(image.width() * r.x())), Helper::RoundToInt(float(image.height() * r.y())));
    return Helper::BoundPoint(px, QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1));
}

QPoint SSePa_ViewGeometry::MapFromImagePixel(const QPoint& pixel) const {
    if (!rectImage.isValid() || image.isEmpty()) return QPoint(-1, -1);
    // Scales by drawn size over picture size, the inverse of MapToImagePixel up to rounding.
    return QPoint(rectImage.left() + Helper::RoundToInt(float(pixel.x()) * rectImage.width() / image.width()),
                  rectImage.top() + Helper::RoundToInt(float(pixel.y()) * rectImage.height() / image.height()));
}

QRect SSePa_ViewGeometry::BrushRect(int brushSizePx, const QPoint& w) const {
    // Example: brush 10 at scale 2 gives s = 100, e = 100 and f = 50. The rectangle then runs from
    // w - 50 to w + 49, exactly e pixels wide.
    const float s = (brushSizePx + 40) * scale;
    const int e = Helper::RoundToInt(s), f = Helper::RoundToInt(s * 0.5f);
    return QRect(QPoint(w.x() - f, w.y() - f), QPoint(w.x() + e - f - 1, w.y() + e - f - 1));
}

QRegion SePa_BrushRegion(const QRect& previous, const QRect& current) {
    QRegion r;
    for (const QRect& b : {previous, current})
        if (b.isValid()) r += b.adjusted(-2, -2, 2, 2);
    return r;
}
