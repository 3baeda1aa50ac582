/*
 * Converts between the colour wheel's screen geometry and a selection made of a hue sector crossed
 * with a saturation band. Hues map to angles and saturations to radii. A drag starts with PartAt
 * naming the part under the mouse. StartDrag then records the mouse's offset from the centre
 * handle and the selection's half widths. Each move calls ApplyDrag with that SDrag; it converts
 * the mouse back to hue and saturation and hands them to one Set function or to MoveSelection,
 * which shape the range.
 */
#include "colormodule/layers/WheelGeometry.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Helper.h"

namespace ColorModule::Wheel {

namespace {

float Median(float a, float b, float c) { return Helper::Clamp(a, b, c); }

// Returns the point at a Qt angle (degrees counter-clockwise from 3 o'clock) and a length from the
// centre.
QPointF PointAt(const SGeometry& g, float degrees, float length) {
    QLineF line(g.centre, g.centre + QPointF(1.0, 0.0));
    line.setAngle(degrees);
    line.setLength(length);
    return line.p2();
}

}  // namespace

// The half sizes are divided as integers before conversion, and the radius leaves a 6-pixel
// margin: a 201×150 widget gets centre (100, 75) and radius 75 − 6 = 69.
SGeometry SGeometry::ForSize(const QSize& size) {
    SGeometry g;
    g.centre = QPointF(float(size.width() / 2), float(size.height() / 2));
    g.radius = float(Helper::RoundToInt(float(std::min(size.width(), size.height())) * 0.5f) - 6);
    return g;
}

float Clamp01(float x) { return Helper::Clamp(0.0f, x, 1.0f); }
float Wrap01(float x) { return Helper::Wrap(x, 0.0f, 1.0f, true); }

// Hue grows clockwise. Qt angle 0 (3 o'clock) gives 450, which normalises to 90 degrees, hue 0.25;
// angle 180 gives 270, hue 0.75.
float HueOfAngle(float degrees) {
    return Helper::Clamp(0.0f, Helper::NormalizeAngle(450.0f - degrees) / 360.0f, 1.0f);
}

float AngleOfHue(float hue) { return Helper::NormalizeAngle(450.0f - 360.0f * hue); }

// Saturations up to 0.1 sit on the hub edge and 1 sits on the rim, linear between them: 0.55 lands
// halfway from kHubRadius to the rim.
float RadiusOfSat(const SGeometry& g, float saturation) {
    const float t = Helper::Clamp(0.0f, (Clamp01(saturation) - 0.1f) / 0.9f, 1.0f);
    return Helper::Clamp(kHubRadius, kHubRadius + t * (g.radius - kHubRadius), g.radius);
}

float SatOfRadius(const SGeometry& g, float radius) {
    const float span = g.radius - kHubRadius;
    // If the wheel leaves no room beyond the hub, or the span is NaN, every radius maps to the
    // lowest saturation.
    if (!(span > 0.0f)) return 0.1f;
    const float t =
        Helper::Clamp(0.0f, (Helper::Clamp(kHubRadius, radius, g.radius) - kHubRadius) / span, 1.0f);
    return Helper::Clamp(0.1f, 0.1f + 0.9f * t, 1.0f);
}

// Forward distance from a to b, going round through 0 when b is below a: a = 0.9 and b = 0.1 give
// 0.2, and equal hues give 0.
float HueDistance(float a, float b) {
    a = Clamp01(a);
    b = Clamp01(b);
    return Clamp01((b < a ? b + 1.0f : b) - a);
}

float HueCentre(const SRange& r) {
    // A start at or past the end means the range wraps through 0, so one turn is added before
    // halving: 0.9..0.1 gives (0.9 + 0.1 + 1)/2 = 1, wrapped to 0.
    return Wrap01((r.hueStart + r.hueEnd + (r.hueStart >= r.hueEnd ? 1.0f : 0.0f)) / 2.0f);
}

QPointF CentreHandle(const SGeometry& g, const SRange& r) {
    return PointAt(g, AngleOfHue(HueCentre(r)), RadiusOfSat(g, (r.satMin + r.satMax) / 2.0f));
}

float AngleAt(const SGeometry& g, const QPointF& p) { return float(QLineF(g.centre, p).angle()); }

bool IsOnHueHandle(const SGeometry& g, const QPointF& p, float tol, float hue) {
    // Turn the point back by the spoke's angle and test it against the spoke lying along the
    // positive x axis. On screen (y down) a counter-clockwise turn by a maps (x, y) to
    // (x cos a + y sin a, -x sin a + y cos a); its inverse is used here.
    const double a = double(AngleOfHue(hue)) * std::numbers::pi / 180.0;
    const double dx = p.x() - g.centre.x(), dy = p.y() - g.centre.y();
    const double x = dx * std::cos(a) - dy * std::sin(a);
    const double y = dx * std::sin(a) + dy * std::cos(a);
    // Accepts a strip reaching from the hub edge to tol past the rim, extending tol on each side
    // of the spoke.
    return x >= kHubRadius && x <= g.radius + tol && y >= -tol && y <= tol;
}

// The end spoke has the smaller angle because hue grows clockwise. Adding a turn to m and s when
// they are not above e measures both counter-clockwise from the end spoke. For end hue 0.1 (54
// degrees) and start hue 0.9 (126 degrees), m = 90 is inside.
bool IsInHueSector(const SGeometry& g, const SRange& r, const QPointF& p) {
    const float e = AngleOfHue(r.hueEnd);
    float s = AngleOfHue(r.hueStart);
    float m = Helper::NormalizeAngle(Helper::Angle(p, g.centre) + 180.0f);
    if (e >= m) m += 360.0f;
    if (e >= s) s += 360.0f;
    return e <= m && m <= s;
}

bool IsInSatBand(const SGeometry& g, const SRange& r, const QPointF& p) {
    const float d = Helper::Distance(p, g.centre);
    return RadiusOfSat(g, r.satMin) <= d && d <= RadiusOfSat(g, r.satMax);
}

bool IsOnSatArc(const SGeometry& g, const SRange& r, const QPointF& mouse, const QPointF& p,
                float tol, float saturation) {
    // The mouse decides the sector and the handle checks, while p gives the distance. A mouse on
    // either hue spoke goes to the hue handles, so the arcs give way at the selection's corners.
    if (!IsInHueSector(g, r, mouse) || IsOnHueHandle(g, mouse, kTolerance, r.hueStart) ||
        IsOnHueHandle(g, mouse, kTolerance, r.hueEnd))
        return false;
    const float radius = RadiusOfSat(g, saturation), d = Helper::Distance(p, g.centre);
    return radius - tol <= d && d <= radius + tol;
}

bool IsInSelection(const SGeometry& g, const SRange& r, const QPointF& p) {
    return IsInHueSector(g, r, p) && IsInSatBand(g, r, p);
}

// The order sets priority where parts overlap: saturation arcs, then the start and end spokes,
// then the interior.
int PartAt(const SGeometry& g, const SRange& r, const QPointF& mouse) {
    if (IsOnSatArc(g, r, mouse, mouse, kTolerance, r.satMin)) return eSAT_MIN;
    if (IsOnSatArc(g, r, mouse, mouse, kTolerance, r.satMax)) return eSAT_MAX;
    if (IsOnHueHandle(g, mouse, kTolerance, r.hueStart)) return eHUE_START;
    if (IsOnHueHandle(g, mouse, kTolerance, r.hueEnd)) return eHUE_END;
    if (IsInSelection(g, r, mouse)) return eSELECTION;
    return eNONE;
}

bool SetHueStart(SRange& r, float x) {
    // a is the width the range would get. Widths under 0.05, or past 0.75 (moved beyond the end),
    // snap to 0.05; widths between 0.5 and 0.75 snap to 0.5. With end 0.3 and x 0.28, a = 0.02 and
    // x = Wrap01(0.28 + 0.02 − 1.05) = 0.25.
    const float a = HueDistance(x, r.hueEnd);
    if (a > 0.75f || a < 0.05f) x = Wrap01(x + a - 1.05f);
    else if (a > 0.5f) x = Wrap01(x + a - 0.5f);
    if (x == r.hueStart) return false;
    r.hueStart = Clamp01(x);
    return true;
}

bool SetHueEnd(SRange& r, float x) {
    // This mirrors SetHueStart, measured from the start: widths under 0.05 or over 0.75 become
    // start + 0.05, and widths over 0.5 become start + 0.5.
    const float m = HueDistance(r.hueStart, x);
    if (m > 0.75f || m < 0.05f) x = Wrap01(x - m + 1.05f);
    else if (m > 0.5f) x = Wrap01(x - m + 0.5f);
    if (x == r.hueEnd) return false;
    r.hueEnd = Clamp01(x);
    return true;
}

bool SetSatMin(SRange& r, float x) {
    // The bounds passed are 0.1 and satMax − 0.2, a 0.2 gap to the other edge.
    const float v = Median(x, 0.1f, std::max(r.satMax - 0.2f, 0.0f));
    if (v == r.satMin) return false;
    r.satMin = Helper::Clamp(0.1f, v, 1.0f);
    return true;
}

bool SetSatMax(SRange& r, float x) {
    // The bounds passed are satMin + 0.2 (capped at 1) and 1.
    const float v = Median(x, std::min(r.satMin + 0.2f, 1.0f), 1.0f);
    if (v == r.satMax) return false;
    r.satMax = Helper::Clamp(0.1f, v, 1.0f);
    return true;
}

void MoveSelection(SRange& r, float h, float s) {
    // Both half widths are kept and the selection is recentred on (h, s); the hue edges are
    // wrapped, so a moved selection can straddle hue 0.
    const float hh = HueDistance(r.hueStart, r.hueEnd) / 2.0f;
    const float hs = Clamp01(r.satMax - r.satMin) / 2.0f;
    s = Median(s, hs + 0.1f, 1.0f - hs);
    r.satMin = Helper::Clamp(0.1f, s - hs, 1.0f);
    r.satMax = Helper::Clamp(0.1f, s + hs, 1.0f);
    r.hueStart = Clamp01(Wrap01(h - hh));
    r.hueEnd = Clamp01(Wrap01(h + hh));
}

SDrag StartDrag(const SGeometry& g, const SRange& r, int part, const QPointF& mouse) {
    // The offsets are taken from the centre handle, so the selection keeps its place relative to
    // the grabbed point instead of jumping to the mouse. halfSatWidth is in pixels: saturation
    // 0.1..1 covers the hub-to-rim span, so a 0.2 band on a 90-pixel span gives 0.1/0.9 × 90 = 10.
    const QPointF k = CentreHandle(g, r);
    const QLineF toMouse(g.centre, mouse), toHandle(g.centre, k);
    SDrag d;
    d.part = part;
    d.angleOffset = float(toMouse.angle() - toHandle.angle());
    d.radiusOffset = float(toMouse.length() - toHandle.length());
    d.halfHueWidth = HueDistance(r.hueStart, r.hueEnd) * 0.5f * 360.0f;
    d.halfSatWidth = Clamp01(r.satMax - r.satMin) * 0.5f * (1.0f / (1.0f - 0.1f)) *
                     (g.radius - kHubRadius);
    return d;
}

bool ApplyDrag(const SGeometry& g, SRange& r, const SDrag& drag, const QPointF& mouse) {
    if (drag.part == eNONE) return false;
    const QLineF line(g.centre, mouse);
    float angle = float(line.angle()), length = float(line.length());
    float d = angle - float(QLineF(g.centre, CentreHandle(g, r)).angle());
    // The angle from the centre handle is folded by one turn so the width test works across the
    // 0/360 seam: 350 − 10 = 340 becomes −20.
    if (d < -90.0f) d += 360.0f;
    else if (d > 90.0f) d -= 360.0f;
    // At the centre no angle exists, so nothing moves.
    if (length == 0.0f) return false;
    switch (drag.part) {
    case eHUE_START:
        if (!(length > kHubRadius)) return false;
        // The start spoke lies halfHueWidth counter-clockwise of the centre line, so the half
        // width is added back to the mouse's angle.
        angle -= drag.angleOffset - drag.halfHueWidth;
        break;
    case eHUE_END:
        if (!(length > kHubRadius)) return false;
        angle -= drag.halfHueWidth + drag.angleOffset;
        break;
    case eSAT_MIN:
        // A saturation arc follows only while the mouse stays within the sector widened by 20
        // degrees on each side.
        if (!(std::fabs(d) < drag.halfHueWidth + 20.0f)) return false;
        // Going half the band below the handle's radius gives the inner edge; eSAT_MAX goes half
        // the band above it.
        length -= drag.halfSatWidth + drag.radiusOffset;
        break;
    case eSAT_MAX:
        if (!(std::fabs(d) < drag.halfHueWidth + 20.0f)) return false;
        length -= drag.radiusOffset - drag.halfSatWidth;
        break;
    case eSELECTION:
        if (!(length > kHubRadius)) return false;
        angle -= drag.angleOffset;
        length -= drag.radiusOffset;
        break;
    default:
        return false;
    }
    // The length is clamped to the hub..rim span before conversion. The function returns true even
    // when the setter leaves the range unchanged.
    length = Helper::Clamp(kHubRadius, length, g.radius);
    const float s = SatOfRadius(g, length), x = HueOfAngle(angle);
    switch (drag.part) {
    case eHUE_START: SetHueStart(r, x); break;
    case eHUE_END: SetHueEnd(r, x); break;
    case eSAT_MIN: SetSatMin(r, s); break;
    case eSAT_MAX: SetSatMax(r, s); break;
    default: MoveSelection(r, x, s); break;
    }
    return true;
}

}  // namespace ColorModule::Wheel
