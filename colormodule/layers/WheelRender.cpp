/*
 * Builds the colour wheel's pictures and its overlay. CreateBackground paints the dark backdrop of
 * fading discs. CreateBaseRing draws the unshaded ring, and ShadeWheel darkens a copy of that ring
 * into a wheel picture of the same size, pixel by pixel, from the layer's selection.
 * PaintSelection then draws the outlines, the dotted guides, the spokes and the arcs onto a
 * painter. It reads the mouse position to choose the painting order, so the grip under the mouse
 * is painted last, and it reads hover to choose which grips are highlighted.
 */
#include "colormodule/layers/WheelRender.h"

#include <QPainter>
#include <QPen>

#include "app/widgets/HelperDraw.h"
#include "engine/colormodule/ColorModule.h"
#include "engine/core/Helper.h"

namespace ColorModule::Wheel {

namespace {

// Pen and brush share the colour, so the 1-pixel outline blends into the fill and the disc edge
// stays even.
void Disc(QPainter& painter, const QPointF& centre, float radius, const QColor& colour) {
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine));
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    Helper::DrawCircleF(painter, centre, radius);
}

// The spoke of a hue start or end: hub edge to the minimum arc, along the selection, and on to
// the outer edge.
void PaintSpoke(QPainter& painter, const SGeometry& g, const SRange& r, int part, int hover) {
    // r0 is the hub edge, r1 the minimum-saturation arc and r2 the maximum-saturation arc; the
    // spoke is drawn in three pieces between these radii.
    const float angle = AngleOfHue(part == eHUE_START ? r.hueStart : r.hueEnd);
    const float r0 = kHubRadius, r1 = RadiusOfSat(g, r.satMin), r2 = RadiusOfSat(g, r.satMax);
    // Turns a radius into a point on the spoke by setting the angle and length of a line that
    // starts at the centre.
    auto point = [&](float radius) {
        QLineF line(g.centre, g.centre + QPointF(1.0, 0.0));
        line.setAngle(angle);
        line.setLength(radius);
        return line.p2();
    };
    // The two outer pieces light up only when this spoke is hovered; the middle piece, which lies
    // along the selection, also lights up when the whole selection is hovered.
    const QColor outer = hover == part ? Grey(255) : Grey(111);
    const QColor inner = (hover == part || hover == eSELECTION) ? Grey(255) : Grey(159);
    painter.setPen(QPen(outer, 3.0, Qt::SolidLine));
    painter.drawLine(QLineF(point(r0), point(r1)));
    painter.drawLine(QLineF(point(r2), point(g.radius)));
    painter.setPen(QPen(inner, 3.0, Qt::SolidLine));
    painter.drawLine(QLineF(point(r1), point(r2)));
}

// The arc of the minimum or maximum saturation across the hue range.
void PaintArc(QPainter& painter, const SGeometry& g, const SRange& r, int part, int hover) {
    const float radius = RadiusOfSat(g, part == eSAT_MIN ? r.satMin : r.satMax);
    const float end = AngleOfHue(r.hueEnd);
    // The span runs counter-clockwise from the end angle to the start angle, and the arc is drawn
    // from the end angle; for an end at 72 and a start at 108 degrees, a 36-degree arc starts at
    // 72.
    const float span = Helper::NormalizeAngle(AngleOfHue(r.hueStart) - end);
    const bool lit = hover == part || hover == eSELECTION;
    painter.setPen(QPen(lit ? Grey(255) : Grey(159), 3.0, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    Helper::DrawArc(painter, g.centre, radius, end, span);
}

}  // namespace

QImage CreateBackground(int side, const SGeometry& g, float cornerDistance, const QColor& style) {
    // A side of zero or less, or a failed allocation, gives a null image.
    if (side <= 0) return QImage();
    QImage image(side, side, QImage::Format_ARGB32);
    if (image.isNull()) return image;
    image.fill(QColor(0, 0, 0, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor grey23 = Grey(23);
    // Over 32 discs the radius steps from the corner distance a towards v; each disc covers the
    // one before it. The colour moves t squared of the way to grey 23, so the fade stays close to
    // the style colour at first and darkens late: at i = 16, t = 0.5 and the mix is only 0.25.
    const float a = cornerDistance, v = g.radius + 10.0f;
    for (int i = 0; i < 32; ++i) {
        const float t = float(i) / 32.0f;
        const float radius = Helper::Clamp(a, a + t * (v - a), v);
        Disc(painter, g.centre, radius, Helper::InterpolateColor(style, grey23, t * t));
    }
    // This last disc leaves a flat grey 23 under the whole ring out to radius + 10.
    Disc(painter, g.centre, v, grey23);
    // Radii shrink from 40 towards 1.25 while the colour moves from grey 23 to the style colour,
    // so the hub's middle shows almost the style colour.
    for (int k = 0; k < 32; ++k) {
        const float t = float(k) / 32.0f;
        Disc(painter, g.centre, Helper::Clamp(0.0f, 40.0f - 40.0f * t, 40.0f),
             Helper::InterpolateColor(grey23, style, t));
    }
    return image;
}

QImage CreateBaseRing(int side) {
    if (side <= 0) return QImage();
    QImage ring(side, side, QImage::Format_ARGB32);
    if (ring.isNull()) return ring;
    // A failure of the helper gives a null image, so callers must test isNull.
    if (!Helper::DrawColorWheel(&ring, 6, kHubRadius, 1.0f, 0.1f, 1.0f, true, false)) return QImage();
    return ring;
}

bool ShadeWheel(const QImage& base, QImage& wheel, float radius, const SShade& shade) {
    if (base.isNull() || wheel.isNull() || base.size() != wheel.size() ||
        base.format() != QImage::Format_ARGB32 || wheel.format() != QImage::Format_ARGB32)
        return false;
    const int w = base.width(), h = base.height();
    // This is the centre in pixel indices: for a 300-pixel side it is 149, not 150.
    const int cx = (0 + (w - 1)) / 2, cy = (0 + (h - 1)) / 2;  // centre of the image rectangle
    // Squared distances are compared, which avoids a square root per pixel.
    const float g = radius + 2.0f, g2 = g * g;
    // The source value v maps to 0.75 v + 0.25, clamped to 0.25..1; for example, v = 0.5 gives
    // 0.625.
    const float f = Helper::Clamp(0.25f, 0.75f * shade.sourceValue + 0.25f, 1.0f);
    const SRange& r = shade.range;
    for (int l = 0; l < h; ++l) {
        const auto* in = reinterpret_cast<const QRgb*>(base.constScanLine(l));
        auto* out = reinterpret_cast<QRgb*>(wheel.scanLine(l));
        const float dy = float(l - cy);
        for (int j = 0; j < w; ++j) {
            const QRgb p = in[j];
            // A transparent base pixel is skipped, so the wheel keeps whatever that pixel already
            // held.
            if (qAlpha(p) == 0) continue;
            const int red = qRed(p), green = qGreen(p), blue = qBlue(p);
            const float dx = float(j - cx), d2 = dx * dx + dy * dy;
            // 2304 is 48 squared, so pixels within 48 of the centre and beyond radius + 2 are only
            // copied.
            if (d2 >= 2304.0f && d2 <= g2) {
                const float value = float(std::max(red, std::max(green, blue))) / 255.0f;
                const float weight = MP_CM_CalcSelectionWeight(
                    float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f, r.hueStart,
                    r.hueEnd, r.satMin, r.satMax, value, shade.softness, shade.invert ? 1 : 0, 0);
                // A weight of 0 gives half brightness and a weight of 1 full brightness, both
                // times f; with w = 0 and v = 1, k = 0.5. The int casts truncate.
                const float k = Helper::Clamp(0.5f, 0.5f * weight + 0.5f, 1.0f) * f;
                out[j] = qRgba(int(float(red) * k), int(float(green) * k), int(float(blue) * k), 255);
            } else {
                // The alpha is forced to 255 on copied pixels.
                out[j] = qRgba(red, green, blue, 255);
            }
        }
    }
    return true;
}

void PaintSelection(QPainter& painter, const SGeometry& g, const SRange& r, int hover,
                    const QPointF& mouse) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // A 3-pixel grey 31 pass and then a 1-pixel grey 63 pass give each circle a dark border with a
    // lighter core.
    painter.setPen(QPen(Grey(31), 3.0, Qt::SolidLine));
    Helper::DrawCircleF(painter, g.centre, g.radius);
    Helper::DrawCircleF(painter, g.centre, kHubRadius);
    painter.setPen(QPen(Grey(63), 1.0, Qt::SolidLine));
    Helper::DrawCircleF(painter, g.centre, g.radius);
    Helper::DrawCircleF(painter, g.centre, kHubRadius);

    // save and restore limit the 0.25 opacity to the guides.
    painter.save();
    painter.setOpacity(0.25);
    painter.setPen(QPen(Grey(255), 1.0, Qt::DotLine));
    const float rMin = RadiusOfSat(g, r.satMin), rMax = RadiusOfSat(g, r.satMax);
    // A guide is drawn only when its arc is more than 5 pixels from the hub edge or the outer
    // edge, so it never merges with those outlines.
    if (rMin > 55.0f) Helper::DrawCircleF(painter, g.centre, rMin);
    if (rMax < g.radius - 5.0f) Helper::DrawCircleF(painter, g.centre, rMax);
    painter.restore();

    const bool onSpoke = IsOnHueHandle(g, mouse, kTolerance, r.hueStart) ||
                         IsOnHueHandle(g, mouse, kTolerance, r.hueEnd);
    const bool onArc = IsOnSatArc(g, r, mouse, mouse, kTolerance, r.satMin) ||
                       IsOnSatArc(g, r, mouse, mouse, kTolerance, r.satMax);
    // The spokes test comes first, so when the mouse is near both, the spokes end up on top.
    if (onSpoke) {
        PaintArc(painter, g, r, eSAT_MIN, hover);
        PaintArc(painter, g, r, eSAT_MAX, hover);
        PaintSpoke(painter, g, r, eHUE_START, hover);
        PaintSpoke(painter, g, r, eHUE_END, hover);
    } else if (onArc) {
        PaintSpoke(painter, g, r, eHUE_START, hover);
        PaintSpoke(painter, g, r, eHUE_END, hover);
        PaintArc(painter, g, r, eSAT_MIN, hover);
        PaintArc(painter, g, r, eSAT_MAX, hover);
    } else {
        // When the mouse is on neither, the spokes and arcs alternate.
        PaintSpoke(painter, g, r, eHUE_START, hover);
        PaintArc(painter, g, r, eSAT_MIN, hover);
        PaintSpoke(painter, g, r, eHUE_END, hover);
        PaintArc(painter, g, r, eSAT_MAX, hover);
    }
}

}  // namespace ColorModule::Wheel
