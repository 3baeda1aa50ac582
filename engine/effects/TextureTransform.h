// The texture transform: turns, twists and zooms an RGB48 image about a centre, for the
// texture and light overlays and the bokeh operators (which turn a texture or an aperture
// shape before they use it). Not an operator: no layer, opacity, geometry or progress.
#pragma once

#include <cstdint>

// Mapping (single precision), for every destination pixel (x, y):
//   alpha = (angle - 0.75) x 2 pi, tau = ((1 - twist) - 0.5) x 0.01 radians per pixel of
//   scaled radius, zoom = scale + 1, (cx, cy) = (centreX x width, centreY x height);
//   r = |(x, y) - (cx, cy)| x 0.9995 / zoom, theta = atan2(dy, dx) + alpha + r x tau,
//   (sx, sy) = (cx - r sin theta, cy + r cos theta), sine and cosine from a 65536-entry table.
// angle 0.5 is no turn (0.75 a quarter turn one way, 0.25 the other), twist 0.5 no twist,
// scale 0 size 1:1. tiled 0: black outside the source; any other value wraps around.
// Each channel of the bilinear sample is written as trunc(colour x 65535).
//
// source and destination may be the same buffer (the result is built in a work buffer of
// width x height x 6 bytes and copied at the end). Returns MP_SUCCESS; MP_ZEROPOINTER for a
// null buffer; MP_OUTOFMEMORY when the work buffer cannot be had and MP_ABORTED when the
// engine's abort flag is set, both with the destination untouched. Non-finite arguments count
// as their neutral values; scale is limited to -0.99..1000. Holds MP_EngineLock().
int32_t MP_MT_TransformTexture(int32_t width, int32_t height, const uint16_t* source, uint16_t* destination,
                               float angle, float twist, float scale, float centreX, float centreY,
                               int32_t tiled);
