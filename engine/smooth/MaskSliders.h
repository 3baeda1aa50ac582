// Reading the rows of the mask operators: every slider value is limited to 0..1 (NaN gives the
// default) before it is mapped, so no later conversion sees NaN or an out-of-range value.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/blocks/Scalar.h"
#include "engine/core/MP_Params.h"

namespace mp_mask {

inline float Slider(float v, float fallback = 0.0f) { return MP_SliderValue(v, 0.0f, 1.0f, fallback); }

// Smoothing radius p x 50 x previewscalingfactor, limited to the longer image side.
inline float SmoothingRadius(const MP_Params* p, int row, int width, int height) {
    float scale = p->previewscalingfactor;
    if (!(scale > 0.0f)) scale = 0.0f;
    const float r = Slider(p->p[row][0]) * 50.0f * scale;
    return std::min(r, float(std::max(width, height)));
}

inline int Invert(const MP_Params* p, int row) { return int(Slider(p->p[row][0]) + 0.4f); }
inline int ShowStrength(const MP_Params* p, int row) { return int(Slider(p->p[row][0]) * 16384.0f); }

// Luminance addition a = sign(p - 0.5) x (|p - 0.5| x 2)^2, -1..1.
inline float LuminanceAddition(const MP_Params* p, int row) {
    const float d = Slider(p->p[row][0], 0.5f) - 0.5f;
    const float q = std::fabs(d) * 2.0f;
    return (d < 0.0f ? -1.0f : 1.0f) * q * q;
}

}  // namespace mp_mask
