/*
 * Computes the image view's zoom as plain arithmetic: the zoom limit from the image-to-frame
 * ratio, a clamped centre with the draw rectangle and visible area derived from it, a logarithmic
 * slider mapping, and widget-to-image point mapping.
 */
#include "colormodule/ZoomMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Helper.h"

namespace ColorModule {

float ZoomForScale(const QRectF& frame, const QSize& image, float x) {
    if (!(frame.width() > 0.0) || !(frame.height() > 0.0) || image.isEmpty()) return 1.0f;
    const float rw = float(image.width()) / float(frame.width());
    const float rh = float(image.height()) / float(frame.height());
    // Example: a 4000x3000 image in an 800x600 frame gives ratios 5 and 5, so x = 10 yields 50;
    // the fitted view shows 0.2 view pixels per image pixel, and 0.2 * 50 = 10.
    return std::max(1.0f, x * std::max(rw, rh));
}

SZoomGeometry CalcZoomGeometry(const QRectF& frame, const QSize& image, float zoom, QPointF centre) {
    SZoomGeometry g;
    g.drawRect = QRectF();
    g.zoomArea = QRectF();
    g.centre = centre;
    if (!(zoom > 0.0f) || frame.isEmpty() || image.isEmpty()) return g;
    const QSizeF fit = Helper::FitSizeF(frame.size(), QSizeF(image));
    const double fw = fit.width(), fh = fit.height();
    if (!(fw > 0.0) || !(fh > 0.0)) return g;
    g.fitRatioX = frame.width() / fw;
    g.fitRatioY = frame.height() / fh;
    const double D = fw * zoom, E = fh * zoom;
    // The centre may move only as far as the zoomed image still covers the frame.
    QPointF lo(0.5, 0.5), hi(0.5, 0.5);
    if (D > frame.width()) {
        // Example: frame width 800 and D = 1600 bound the centre's x to 0.25..0.75; an image no
        // wider than the frame keeps it at 0.5.
        lo.setX(frame.width() / (2.0 * D));
        hi.setX(1.0 - frame.width() / (2.0 * D));
    }
    if (E > frame.height()) {
        lo.setY(frame.height() / (2.0 * E));
        hi.setY(1.0 - frame.height() / (2.0 * E));
    }
    g.centre = Helper::BoundPointF(centre, lo, hi);
    // ox runs from F width / 2 - D (centre 1) to F width / 2 (centre 0).
    const auto lerp = [](double a, double b, double t) {
        t = std::clamp(t, 0.0, 1.0);
        return a + (b - a) * t;
    };
    // With centre x 0.5, D = 1600 and frame width 800, offsetX = lerp(-1200, 400, 0.5) = -400: the
    // image spans -400..1200, its middle at the frame's middle.
    g.offsetX = lerp(frame.width() / 2.0 - D, frame.width() / 2.0, 1.0 - g.centre.x());
    g.offsetY = lerp(frame.height() / 2.0 - E, frame.height() / 2.0, 1.0 - g.centre.y());
    if (!(D > 0.0) || !(E > 0.0)) return g;
    const double left = frame.x() + g.offsetX, top = frame.y() + g.offsetY;
    double visW, cutX, visH, cutY;
    // An image starting inside the frame is centred, so visW is the visible image width; otherwise
    // the frame is covered and cutX is the hidden left fraction, e.g. 400 / 1600 = 0.25.
    if (left >= frame.x()) {
        visW = frame.width() - 2.0 * (left - frame.x());
        cutX = 0.0;
    } else {
        visW = frame.width();
        cutX = (frame.x() - left) / D;
    }
    if (top >= frame.y()) {
        visH = frame.height() - 2.0 * (top - frame.y());
        cutY = 0.0;
    } else {
        visH = frame.height();
        cutY = (frame.y() - top) / E;
    }
    g.drawRect = QRectF(left, top, D, E);
    g.displayScale = float((E / image.height() + D / image.width()) / 2.0);
    g.fitScale = float((fh / image.height() + fw / image.width()) / 2.0);
    g.zoomArea = QRectF(cutX, cutY, visW / D, visH / E);
    return g;
}

float ZoomToRel(float zoom, float maxZoom) {
    // maxZoom 50 gives L = log base 1.1 of 50, about 41; zoom 1 maps to 0, zoom 50 to 1, and zooms
    // below 1 count as 1.
    const float L = maxZoom > 1.0f ? Helper::LogBase(1.1f, maxZoom) : 0.0f;
    if (!(L > 0.0f)) return 0.0f;
    const float z = zoom >= 1.0f ? Helper::LogBase(1.1f, zoom) : 0.0f;
    return Helper::Clamp(0.0f, z / L, 1.0f);
}

float ZoomFromRel(float rel, float maxZoom) {
    const float L = maxZoom > 1.0f ? Helper::LogBase(1.1f, maxZoom) : 0.0f;
    // rel * L is clamped to 0..L, so the result stays within 1..maxZoom; maxZoom 1 or less always
    // yields 1.
    return float(std::pow(kZoomStepIn, double(Helper::Clamp(0.0f, rel * L, L))));
}

QPointF MapToImage(const QRectF& contents, const QRectF& drawRect, const QPointF& p) {
    if (!(drawRect.width() > 0.0) || !(drawRect.height() > 0.0) || !(contents.width() > 0.0) ||
        !(contents.height() > 0.0))
        return QPointF(-1.0, -1.0);
    // Points beyond the contents are pulled to its edge first; with drawRect at x -400 and width
    // 1600, p.x 400 maps to 800 / 1600 = 0.5.
    const double rx = std::clamp(p.x() / contents.width(), 0.0, 1.0);
    const double ry = std::clamp(p.y() / contents.height(), 0.0, 1.0);
    return QPointF((rx * contents.width() - drawRect.x()) / drawRect.width(),
                   (ry * contents.height() - drawRect.y()) / drawRect.height());
}

}  // namespace ColorModule
