// Local contrast: strengthens (or flattens) the fine luminance structure while keeping colours.
// Each pixel's luminance is compared with an edge-preserving (bilateral) mean of the luminance
// around it, pushed away from (or towards) that mean through a contrast curve, and the three
// channels are scaled by the ratio of new to old luminance. The luminance comes from a copy of
// the picture cleaned of single-pixel outliers (a min/max pre-smoothing), and a detail mask of
// that luminance limits the effect to textured areas.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

// Rows: 0 radius (x 500 x previewscalingfactor x unit_kernel_multiplier, loop-step rule, at most
// 500), 1 strength (0.25 neutral), 2 "Maskierung" spline, 3 layer row, 4 geometry. The record's
// lx / lx_max must hold the footprint for the radius (MP_calcKernelWidths); the caller's record
// is never written. MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or MP_ZEROPOINTER.
// Source and destination may be the same buffer.
int32_t MP_calcPixelLocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                                  MP_Params* params);

// Strength factor sigma of slider value v: 5 (v - 0.25) up to 0.25, 7.5 ((v - 0.25) / 0.75)^0.75
// above (single precision).
float MP_LocalContrastStrength(float v);

// The min/max outlier pre-smoothing of the local-contrast operator (rows as
// MP_calcPixelDeNoiseMinMax: strength 0.5, curve 1, layer mode 0, opacity 100 %, no geometry):
// each pixel's channels are scaled by 1 + b (1 - k) (q - 1), q the 3 x 3 mean luminance over the
// pixel's luminance and k the block's luminance range, into dst (may be src). False when the
// luminance plane cannot be allocated.
bool MP_LocalContrastPreSmooth(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                               const MP_Params* params);
