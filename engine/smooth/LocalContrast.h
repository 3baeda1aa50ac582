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

// The same computation with the caller's work buffers (mask grey16, guide and pre-smoothed image
// RGB48, each width x height; guide may be null) and without progress reports: the engine's
// progress channel is left as it was. Only the luminance map is allocated here; the caller's
// buffers are never freed. MP_OUTOFMEMORY (-1) at once, nothing written, for a null mask or
// pre-smoothed buffer.
int32_t MP_calcLocalContrastBuffered(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params,
                                     uint16_t* mask, uint16_t* guide, uint16_t* presmoothed);

// Local contrast with its detail mask opened to the user. Rows: 0 radius, 1 strength (as the
// plain operator), 2 detail strength of the mask, 3 mask smoothing (x 50 x
// previewscalingfactor px), 4 add luminance (signed square of 2 (v - 0.5)), 5 invert mask
// (from 0.6), 6 show mask (trunc(v x 16384), drawn over the result when above 2), 7
// "Maskierung" spline, 8 layer row, 9 geometry. A negative strength does not invert the mask.
int32_t MP_calcPixelMaskLocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params);
// Luminance term of row 4 (NaN counts as the neutral 0.5) and invert flag of row 5.
float MP_MaskLocalContrastAddLuminance(float v);
int32_t MP_MaskLocalContrastInvert(float v);

// Strength factor sigma of slider value v: 5 (v - 0.25) up to 0.25, 7.5 ((v - 0.25) / 0.75)^0.75
// above (single precision).
float MP_LocalContrastStrength(float v);

// The min/max outlier pre-smoothing of the local-contrast operator: MP_calcPixelDeNoiseMinMax
// on a copy of the record with strength 0.5, curve 1, layer mode 0, opacity 100 % and no
// geometry, into dst (may be src). False when it could not run (out of memory, aborted).
bool MP_LocalContrastPreSmooth(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                               const MP_Params* params);
