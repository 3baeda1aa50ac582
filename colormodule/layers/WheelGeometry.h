// The colour wheel of a colour layer as plain functions: where hues and saturations lie on the
// ring, which grip of the selection a point touches, how a drag moves a grip and the rules that
// keep a selection valid (a hue range 0.05 to 0.5 wide, a saturation range at least 0.2 wide in
// 0.1..1). The wheel widget (ColorImage.h) calls these on its layer's record; tests drive them
// with tables.
//
// Hue runs clockwise from red at the top (0.25 at the right, 0.5 at the bottom); saturation runs
// outwards from 0.1 on the hub edge (radius 50) to 1 on the outer edge (radius R). Angles are
// degrees counter-clockwise from the positive x axis with y pointing up on screen (QLineF).
#pragma once

#include <QPointF>
#include <QSize>

namespace ColorModule::Wheel {

constexpr float kHubRadius = 50.0f;
constexpr float kTolerance = 7.5f;  // of the hover and paint hit tests, in pixels

// The grips of a selection.
enum EPart { eNONE = 0, eHUE_START = 1, eHUE_END = 2, eSAT_MIN = 3, eSAT_MAX = 4, eSELECTION = 5 };

// The selection a wheel edits: the range fields of the layer record.
struct SRange {
    float hueStart = 0.95f;
    float hueEnd = 0.05f;
    float satMin = 0.8f;
    float satMax = 1.0f;
};

// The ring of a widget of size w x h: centre (w / 2, h / 2) by integer division and outer
// radius round(min(w, h) / 2) - 6.
struct SGeometry {
    QPointF centre;
    float radius = 0.0f;

    static SGeometry ForSize(const QSize& size);
};

// clamp(x) to 0..1 and the periodic wrap into [0, 1) (1 maps to 0).
float Clamp01(float x);
float Wrap01(float x);

float HueOfAngle(float degrees);
float AngleOfHue(float hue);
float RadiusOfSat(const SGeometry& g, float saturation);
float SatOfRadius(const SGeometry& g, float radius);
// The forward width of the hue range from a to b (both limited to 0..1), 0..1.
float HueDistance(float a, float b);
// The hue in the middle of the range, as the grips see it.
float HueCentre(const SRange& r);
// The point in the middle of the selection: the radius of the middle saturation along the angle
// of the middle hue.
QPointF CentreHandle(const SGeometry& g, const SRange& r);
// The angle of the line from the centre to p.
float AngleAt(const SGeometry& g, const QPointF& p);

// --- Hit tests ---
// The spoke of the hue: from the hub edge to tol beyond the outer edge, 2 tol wide.
bool IsOnHueHandle(const SGeometry& g, const QPointF& p, float tol, float hue);
// Inside the sector that runs counter-clockwise from the end spoke to the start spoke.
bool IsInHueSector(const SGeometry& g, const SRange& r, const QPointF& p);
bool IsInSatBand(const SGeometry& g, const SRange& r, const QPointF& p);
// Within tol of the arc of the saturation; never when the mouse lies outside the sector or on a
// spoke (tolerance 7.5).
bool IsOnSatArc(const SGeometry& g, const SRange& r, const QPointF& mouse, const QPointF& p,
                float tol, float saturation);
bool IsInSelection(const SGeometry& g, const SRange& r, const QPointF& p);
// The grip under the mouse: minimum arc, maximum arc, start spoke, end spoke, then the
// selection; eNONE when none.
int PartAt(const SGeometry& g, const SRange& r, const QPointF& mouse);

// --- Editing rules: each returns whether the range changed ---
bool SetHueStart(SRange& r, float x);
bool SetHueEnd(SRange& r, float x);
bool SetSatMin(SRange& r, float x);
bool SetSatMax(SRange& r, float x);
// Moves the selection's centre to hue h and saturation s with both widths kept; the saturation
// centre stays where the whole range fits into 0.1..1.
void MoveSelection(SRange& r, float h, float s);

// --- Drag ---
struct SDrag {
    int part = eNONE;
    float angleOffset = 0.0f;   // degrees between the press and the centre handle
    float radiusOffset = 0.0f;  // pixels between the press and the centre handle
    float halfHueWidth = 0.0f;  // degrees
    float halfSatWidth = 0.0f;  // pixels
};
// The drag of the part pressed at the mouse position.
SDrag StartDrag(const SGeometry& g, const SRange& r, int part, const QPointF& mouse);
// Applies the drag for the mouse position to the range; false when nothing was applied (no drag,
// the mouse on the centre or over the hub, a saturation arc dragged too far aside).
bool ApplyDrag(const SGeometry& g, SRange& r, const SDrag& drag, const QPointF& mouse);

}  // namespace ColorModule::Wheel
