// Layer blend modes and the colour mix that almost every operator ends its per-pixel work
// with: the effect colour is combined with the source pixel by the operator's layer mode and
// opacity, then faded in by the selective-geometry opacity. Pure functions, thread-safe.
#pragma once

#include <cstdint>
#include <span>

// A colour as three floats, nominally 0..1 (a 16-bit sample times MP_INV65535).
struct MP_Color {
    float r;
    float g;
    float b;
};

// Highest layer mode number that the catalogue knows; every number it does not list
// (0, negatives, 48, 49, 59, 69 and above) leaves the effect colour unchanged.
constexpr int32_t MP_LAYER_MODE_COUNT = 69;

// The blended colour of source o (bottom layer) and effect e (top layer) under a layer mode.
// No clamping (modes 21 and 45..47 bound their own results).
MP_Color MP_calcLayerMethod(MP_Color o, MP_Color e, int32_t type);

// Per channel: below 0 (and NaN) gives 0, above 1 gives 1.
inline float MP_ClampUnit(float x) {
    if (!(x > 0.0f)) return 0.0f;
    return x > 1.0f ? 1.0f : x;
}

// The colour an operator writes before the geometry fade: the blend when type > 0, the mix
// with o when opacity < 1 (an opacity of 1 or more keeps the blend), clamped to 0..1.
inline MP_Color MP_calcLayerMethodOpacity(MP_Color o, MP_Color e, int32_t type, float opacity) {
    if (type > 0) e = MP_calcLayerMethod(o, e, type);
    if (opacity < 1.0f) {
        float inv = 1.0f - opacity;
        e.r = opacity * e.r + inv * o.r;
        e.g = opacity * e.g + inv * o.g;
        e.b = opacity * e.b + inv * o.b;
    }
    return MP_Color{MP_ClampUnit(e.r), MP_ClampUnit(e.g), MP_ClampUnit(e.b)};
}

// t * b + (1 - t) * a per channel, without clamping.
inline MP_Color MP_MixColor(MP_Color a, MP_Color b, float t) {
    float inv = 1.0f - t;
    return MP_Color{t * b.r + inv * a.r, t * b.g + inv * a.g, t * b.b + inv * a.b};
}

// --- The layer-mode list of the post-processing dock ------------------------------------------

// The German source text under which the dock's layer-mode list offers a mode ("Blendmode
// Normal", ...; UTF-8, translated by the dock), or null for a number the catalogue does not
// list (negatives, 48, 49, 59, 69 and above).
const char* MP_LayerModeLabel(int32_t mode);

// The dock's list in its order: mode numbers (each entry carries its number as item data),
// with MP_LAYER_MODE_SEPARATOR where a separator line divides two groups. Every labelled mode
// appears exactly once.
constexpr int32_t MP_LAYER_MODE_SEPARATOR = -1;
std::span<const int32_t> MP_LayerModeListOrder();
