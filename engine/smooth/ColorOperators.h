// Colour operators of the smoothing and colour-effect family: per-pixel colour curves, the
// hue-selective palette, chroma balance, the tilt operators, chromatic zoom correction and the
// colour-space conversion. Each is an operator driver (entry point MP_KernelFunc) reached by
// kernel name; a few shared helpers that keep preset values inside what the formulas hold.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/blocks/Scalar.h"
#include "engine/core/MP_Params.h"

#define MP_COLOR_OPERATOR(name)                                                               \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,               \
                 int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params)

MP_COLOR_OPERATOR(MP_calcPixelNegative);
MP_COLOR_OPERATOR(MP_calcPixelSepia);
MP_COLOR_OPERATOR(MP_calcPixelGammaColor);
MP_COLOR_OPERATOR(MP_calcPixelColorBalance);
MP_COLOR_OPERATOR(MP_calcPixelSigmoidColor);
MP_COLOR_OPERATOR(MP_calcPixelColorExchange);
MP_COLOR_OPERATOR(MP_calcPixelColorPalette);
MP_COLOR_OPERATOR(MP_calcPixelColorSpectrum);
MP_COLOR_OPERATOR(MP_calcPixelBalanceChroma);
MP_COLOR_OPERATOR(MP_calcPixelTiltShift);
MP_COLOR_OPERATOR(MP_calcPixelTiltColor);
MP_COLOR_OPERATOR(MP_calcPixelTiltGamma);
MP_COLOR_OPERATOR(MP_calcPixelChromaticZoom);
MP_COLOR_OPERATOR(MP_calcPixelColorSpaceConversion);

#undef MP_COLOR_OPERATOR

// A slider value from a preset: NaN becomes the slider's neutral value, everything else is
// limited to the slider's range 0..1.
inline float MP_Slider01(float v, float neutral) { return MP_SliderValue(v, 0.0f, 1.0f, neutral); }

// Index of a 65,536-entry table for a value in sample units: NaN and negatives give 0, values
// at or above 65535 give 65535, everything else is truncated.
inline int32_t MP_SampleTableIndex(float v) { return MP_SampleIndex(v); }

// A 14-bit fixed-point weight trunc(w x 16384), limited to 0..16384 (NaN gives 0).
inline int32_t MP_FixedWeight14(float w) {
    if (!(w > 0.0f)) return 0;
    return w >= 1.0f ? 16384 : static_cast<int32_t>(w * 16384.0f);
}

// Distance of the image-relative point (u, v) from the infinite line through (p1x, p1y) and
// (p2x, p2y), in image-relative units. Equal points measure from the first point.
inline float MP_FocusLineDistance(float u, float v, float p1x, float p1y, float p2x, float p2y) {
    const float dx = p2x - p1x, dy = p2y - p1y;
    float l2 = dx * dx + dy * dy;
    if (!(l2 > 0.0f)) l2 = 0.001f;
    const float lambda = ((u - p1x) * dx + (v - p1y) * dy) / l2;
    const float fx = u - (p1x + lambda * dx), fy = v - (p1y + lambda * dy);
    return std::sqrt(fx * fx + fy * fy);
}
