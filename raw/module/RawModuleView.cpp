/*
 * Stateless geometry and value mappings for the RAW picture view. They cover zoom limits and a
 * logarithmic slider mapping, the zoomed picture rectangle with its centre clamping, mapping
 * widget points to relative picture positions, and a brightness slider curve with its 256-entry
 * lookup table. They also cover the angle correction taken from a drawn line and the grid lines.
 * Each function takes sizes or values and returns a result. Empty sizes or NaN input give neutral
 * results instead of a division by zero.
 */
#include "raw/module/RawModuleView.h"

#include "engine/core/Helper.h"

#include <algorithm>
#include <cmath>

namespace RawModuleView {
namespace {
bool Valid(const QSizeF& s) { return s.width() > 0 && s.height() > 0; }
double LogBase11(double v) { return std::log(v) / std::log(1.1); }
}  // namespace

// Zoom 1 means the picture fits the view, and oneToOne is the zoom at which one picture pixel
// covers one view pixel. A 4000x3000 picture in an 800x600 view gives oneToOne 5 and a maximum of
// 50. The result is never below 1, and 0 marks empty sizes.
float MaxZoom(const QSizeF& inner, const QSizeF& pixmap) {
    if (!Valid(inner) || !Valid(pixmap)) return 0.0f;
    const double oneToOne = std::max(pixmap.width() / inner.width(), pixmap.height() / inner.height());
    return float(std::max(1.0, 10.0 * oneToOne));
}

float ClampZoom(float z, const QSizeF& inner, const QSizeF& pixmap) {
    const float m = MaxZoom(inner, pixmap);
    // Gives 1 for empty sizes or NaN; otherwise the zoom is kept within 1 to MaxZoom.
    if (m <= 0.0f || std::isnan(z)) return 1.0f;
    return std::clamp(z, 1.0f, m);
}

float ZoomForFactor(const QSizeF& inner, const QSizeF& pixmap, float factor) {
    if (!Valid(inner) || !Valid(pixmap)) return 1.0f;
    // The zoom at which the picture shows at factor times its pixel size: factor 1 with a
    // 4000x3000 picture in an 800x600 view gives 5.
    return float(std::max(pixmap.width() / inner.width() * factor, pixmap.height() / inner.height() * factor));
}

float ZoomRel(float zoom, float maxZoom) {
    if (!(maxZoom > 1.0f) || !(zoom > 0.0f)) return 0.0f;
    // Slider position from 0 to 1 on a logarithmic scale, log(zoom)/log(maxZoom); the base cancels
    // out. With maxZoom 50, a zoom of about 7.07 gives 0.5. The !(x > y) tests also catch NaN.
    return float(std::clamp(LogBase11(zoom) / LogBase11(maxZoom), 0.0, 1.0));
}

float ZoomFromRel(float rel, float maxZoom) {
    if (!(maxZoom > 1.0f)) return 1.0f;
    const double m = LogBase11(maxZoom);
    // The inverse of ZoomRel, since 1.1^(rel·log1.1(max)) = max^rel: rel 0.5 with max 50 gives
    // about 7.07. NaN counts as 0 and gives 1.
    const double e = std::clamp(m * double(std::isnan(rel) ? 0.0f : rel), 0.0, m);
    return float(std::pow(1.1, e));
}

bool IsZoomable(const QSizeF& inner, const QSizeF& pixmap) {
    if (!Valid(inner) || !Valid(pixmap)) return false;
    // Zoomable unless the view is at least 7.5 times the picture in the tighter direction: a
    // 100x100 picture in an 800x800 view gives 8, so it cannot be zoomed.
    return std::min(inner.width() / pixmap.width(), inner.height() / pixmap.height()) < 7.5;
}

SImageRect ImageRect(const QRectF& inner, const QSizeF& pixmap, float zoom, double& centerX, double& centerY) {
    SImageRect r;
    if (!Valid(inner.size()) || !Valid(pixmap) || !(zoom > 0.0f)) return r;
    // The largest size of the picture's aspect inside the view (ratios in single precision).
    const float aspectView = float(inner.width() / inner.height());
    const float aspectPic = float(pixmap.width() / pixmap.height());
    // A view of 800x400 (aspect 2) with a 300x300 picture (aspect 1) gives fitted 400x400,
    // fitRatioX 2 and fitRatioY 1.
    QSizeF fitted = aspectPic >= aspectView ? QSizeF(inner.width(), inner.width() / aspectPic)
                                            : QSizeF(inner.height() * aspectPic, inner.height());
    r.fitRatioX = inner.width() / fitted.width();
    r.fitRatioY = inner.height() / fitted.height();
    const double zw = fitted.width() * zoom, zh = fitted.height() * zoom;
    const double w = inner.width(), h = inner.height();
    // Centres are fractions of the zoomed picture and are written back to the caller. When the
    // zoomed size is larger than the view, the centre is held so the view stays on the picture:
    // view 800 with a zoomed width of 1600 allows 0.25 to 0.75. Otherwise the picture is centred
    // at 0.5.
    const auto clampCentre = [](double& c, double view, double zoomed) {
        if (std::isnan(c)) c = 0.5;
        if (view - zoomed < 0) c = std::clamp(c, 0.5 * view / zoomed, 1.0 - 0.5 * view / zoomed);
        else c = 0.5;
    };
    clampCentre(centerX, w, zw);
    clampCentre(centerY, h, zh);
    // Places the centre fraction at the middle of the view, with the offset kept between w/2 - zw
    // and w/2.
    const double ox = std::clamp(w / 2 - zw * centerX, std::min(w / 2 - zw, w / 2), w / 2);
    const double oy = std::clamp(h / 2 - zh * centerY, std::min(h / 2 - zh, h / 2), h / 2);
    r.rect = QRectF(inner.x() + ox, inner.y() + oy, zw, zh);
    return r;
}

QPointF MapToImageRelative(const QPointF& point, const QRectF& contents, const QRectF& inner, const QRectF& image) {
    // Empty rectangles give (-1,-1). The point is clamped into contents first, so outside points
    // map to the nearest edge. The result can leave 0 to 1 where the picture does not cover the
    // contents.
    if (!Valid(inner.size()) || !Valid(image.size()) || !Valid(contents.size())) return QPointF(-1, -1);
    const double rx = std::clamp((point.x() - contents.x()) / contents.width(), 0.0, 1.0);
    const double ry = std::clamp((point.y() - contents.y()) / contents.height(), 0.0, 1.0);
    // The image rectangle is in widget coordinates; contents = inner plus the frame on each side.
    const double frameX = inner.x() - contents.x(), frameY = inner.y() - contents.y();
    const double cw = inner.width() + 2 * frameX, ch = inner.height() + 2 * frameY;
    // When contents is inner plus an equal frame on each side, cw equals the contents width, and x
    // becomes the point's distance from the picture's left edge in widget coordinates.
    const double x = std::clamp(-(image.x() - contents.x()) + rx * cw, -(image.x() - contents.x()),
                                -(image.x() - contents.x()) + cw);
    const double y = std::clamp(-(image.y() - contents.y()) + ry * ch, -(image.y() - contents.y()),
                                -(image.y() - contents.y()) + ch);
    return QPointF(x / image.width(), y / image.height());
}

bool IsOnImage(const QPointF& point, const QRectF& contents, const QRectF& inner, const QRectF& image) {
    // The point must lie strictly inside contents; its relative position must then be in [0,1) on
    // both axes.
    if (!(point.x() > contents.left() && point.x() < contents.right() && point.y() > contents.top() &&
          point.y() < contents.bottom()))
        return false;
    const QPointF p = MapToImageRelative(point, contents, inner, image);
    return p.x() >= 0 && p.x() < 1 && p.y() >= 0 && p.y() < 1;
}

float BrightnessFromRel(float rel) {
    // rel 0 to 1 maps to t 0.6 to 1.4, which is squared below 1 and raised to the fourth power
    // above. rel 0 gives 0.36, rel 0.5 gives 1, and rel 1 gives about 3.84. NaN counts as 0.5.
    const float t = std::clamp(0.6f + 0.8f * (std::isnan(rel) ? 0.5f : rel), 0.6f, 1.4f);
    return t < 1.0f ? t * t : t * t * t * t;
}

float BrightnessRel(float b) {
    if (!(b > 0.0f)) return 0.0f;
    // The inverse of BrightnessFromRel: 0.36 gives 0, 1 gives 0.5. Values of zero or less, and
    // NaN, give 0.
    const float t = b < 1.0f ? std::pow(b, 0.5f) : std::pow(b, 0.25f);
    return std::clamp((t - 0.6f) / (1.4f - 0.6f), 0.0f, 1.0f);
}

// Gamma table: each entry is (i/255)^(1/brightness)·255, truncated and capped at 255. Brightness 2
// maps 64 to 127. Values of zero or less, and NaN, give the identity table.
std::array<int, 256> BrightnessTable(float brightness) {
    std::array<int, 256> table{};
    if (!(brightness > 0.0f)) brightness = 1.0f;
    for (int i = 0; i < 256; ++i) {
        const int v = int(std::pow(double(i) / 255.0, 1.0 / double(brightness)) * 255.0);
        table[size_t(i)] = std::min(v, 255);
    }
    return table;
}

}  // namespace RawModuleView

namespace RawModuleView {

// rotateStart and the result count sixtieths of a degree, as the /60 and ×60 show. d is the turn
// from the line's angle to the nearest axis inside its quadrant. A 30° line gives d = -30 and
// returns rotateStart + 1800; a 100° line returns rotateStart + 600.
int CalcRotateFromLine(const QLineF& line, int rotateStart, int* axis) {
    const float a = float(line.angle());
    int q = 0;
    if (a < 90.0f) q = 1;
    else if (a < 180.0f) q = 2;
    else if (a < 270.0f) q = 3;
    else if (a < 360.0f) q = 4;
    // The axis reported through *axis uses the line angle plus the current rotation. Sums of 315
    // or more keep the initial 0.
    const float t = a + float(rotateStart) / 60.0f;
    int nearest = 0;
    if (t < 45.0f) nearest = 0;
    else if (t < 135.0f) nearest = 1;
    else if (t < 225.0f) nearest = 2;
    else if (t < 315.0f) nearest = 3;
    if (axis) *axis = nearest;
    float d = 0.0f;
    switch (q) {
        case 1: d = a < 45.0f ? -a : 90.0f - a; break;
        case 2: d = a < 135.0f ? 90.0f - a : 180.0f - a; break;
        case 3: d = a < 225.0f ? 180.0f - a : 270.0f - a; break;
        case 4: d = a < 315.0f ? 270.0f - a : 360.0f - a; break;
        default: break;
    }
    return rotateStart - Helper::RoundToInt(60.0f * d);
}

SRotateArc RotateArc(const QLineF& line, int axis, int rotateStart) {
    SRotateArc arc;
    const double length = line.length();
    // The arc is shown only for lines at least 50 long. Its radius grows by 0.2 per unit beyond
    // 50, so a length of 300 gives 100. The arc is centred on the line's start and begins 20°
    // before the axis, shifted by the current rotation in degrees.
    if (length < 50.0) return arc;
    const double r = 50.0 + (length - 50.0) * 0.2;
    arc.visible = true;
    arc.rect = QRectF(line.p1().x() - r, line.p1().y() - r, 2 * r, 2 * r);
    arc.startDegrees = axis * 90 - 20 - Helper::RoundToInt(float(rotateStart) / 60.0f);
    return arc;
}

}  // namespace RawModuleView

namespace RawModuleView {

int GridStep(const QSize& contents, float size) {
    // size 0 to 1 maps to t 0.15 to 1, and t² weights the interpolation between e/60 and e/5, each
    // at least 3. A 600x400 content area gives 6 and 80 as the two ends.
    const float t = std::clamp(0.15f + 0.85f * size, 0.15f, 1.0f);
    const int e = std::min(contents.width(), contents.height());
    const int smallest = std::max(3, e / 60);
    const int largest = std::max(3, e / 5);
    return Helper::InterpolateInt(smallest, largest, t * t);
}

// Gives no lines for a step of 0 or less or an empty rectangle. The first lines sit half a step
// either side of the centre, so the centre falls between two lines. Lines are added outward while
// their position stays inside r: left, up, right, then down.
QVector<QLineF> GridLines(const QRect& r, int step) {
    QVector<QLineF> lines;
    if (step <= 0 || r.isEmpty()) return lines;
    const QRectF rf(r);
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    const int half = step / 2;
    for (int x = cx - half; rf.contains(QPointF(x, cy)); x -= step) lines.append(QLineF(x, rf.top(), x, rf.bottom()));
    for (int y = cy - half; rf.contains(QPointF(cx, y)); y -= step) lines.append(QLineF(rf.left(), y, rf.right(), y));
    for (int x = cx + half; rf.contains(QPointF(x, cy)); x += step) lines.append(QLineF(x, rf.top(), x, rf.bottom()));
    for (int y = cy + half; rf.contains(QPointF(cx, y)); y += step) lines.append(QLineF(rf.left(), y, rf.right(), y));
    return lines;
}

}  // namespace RawModuleView
