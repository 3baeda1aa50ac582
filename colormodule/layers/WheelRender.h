// The pictures of the colour wheel as plain functions: the dark disc behind the ring, the
// unshaded hue/saturation ring, the ring shaded by a layer's selection (selected colours at full
// brightness, the others at half, all darkened down to a quarter by a dark source value) and the
// spokes and arcs of the selection. The wheel widget (ColorImage.h) keeps the large pictures
// shared between all wheels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include "colormodule/layers/WheelGeometry.h"

class QPainter;

namespace ColorModule::Wheel {

// The colours of the wheel's outlines, spokes and arcs.
inline QColor Grey(int v) { return QColor(v, v, v, 255); }

// A side x side ARGB32 picture of opaque black with discs around the centre: from the corner
// distance a (the centre's distance to the contents' top-left corner) fading from the style
// colour to grey 23 at radius + 10, a grey 23 disc of that radius, and a small disc of radius 40
// fading back to the style colour at the hub.
QImage CreateBackground(int side, const SGeometry& g, float cornerDistance, const QColor& style);

// The unshaded ring on a side x side ARGB32 picture: margin 6, hub radius 50, saturation 1 at the
// outer edge and 0.1 at the hub, value 1, transparent outside. A null image when it cannot be
// drawn.
QImage CreateBaseRing(int side);

// What the shading reads of a layer.
struct SShade {
    SRange range;
    float sourceValue = 1.0f;
    float softness = 0.5f;
    bool invert = false;
};

// Shades the base ring into the wheel picture (both side x side ARGB32): every ring pixel within
// radius R + 2 (and not inside 48 pixels of the centre) gets brightness (0.5 w + 0.5) x
// (0.75 v + 0.25) with w the selection weight of its colour and v the source value; other ring
// pixels are copied; transparent ring pixels are left as they are. False for pictures of other
// sizes or formats.
bool ShadeWheel(const QImage& base, QImage& wheel, float radius, const SShade& shade);

// Paints the outlines, the dotted saturation guides and the spokes and arcs of the selection,
// the grip under the mouse (or being dragged: hover) on top and highlighted.
void PaintSelection(QPainter& painter, const SGeometry& g, const SRange& r, int hover,
                    const QPointF& mouse);

}  // namespace ColorModule::Wheel
