// Operators on the bilateral neighbourhood of BilateralMean.h. Each is a kernel driver
// (MP_KernelFunc signature): MP_SUCCESS, MP_OUTOFMEMORY (destination untouched),
// MP_ZEROPOINTER for a missing buffer or record, MP_ABORTED when the run was aborted (the
// scratch-form operators then copy nothing). The caller fills lx / lx_max of the record for
// the radius (MP_calcKernelWidths); the caller's record is never written. Source and
// destination may be the same buffer.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

// Edge-preserving smoothing. Rows: 0 radius, 1 sharpness (exponent k = (v 0.999 + 0.001) 2 of
// the detail measure), 2 "Maskierung" curve, 3 layer, 4 geometry.
int32_t MP_calcPixelImageSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, MP_Params* params);
// Each channel mixed with the bilateral mean by its own strength. Rows: 0 radius, 1 red,
// 2 green, 3 blue strength, 4 layer, 5 geometry.
int32_t MP_calcPixelChannelSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, MP_Params* params);
// Veiling glare: each channel pushed away from the bilateral mean by |A - s|^(1 - u/2).
// Rows: 0 radius, 1 strength u, 2 curve, 3 layer, 4 geometry.
int32_t MP_calcPixelVeilingGlare(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, MP_Params* params);
// Focus: sharp around a centre, bilateral blur outside with alpha = (z^2 / (d^2 + z^2))^2.
// Rows: 0 radius, 1 sharp-zone size, 2 centre (x, y as fractions), 3 layer, 4 geometry.
int32_t MP_calcPixelFocus(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, MP_Params* params);
// Local contour: c + c^2 |l0 - mean| kappa, kappa = (v - 0.5) 3. Rows: 0 radius, 1 strength,
// 2 curve, 3 layer, 4 geometry.
int32_t MP_calcPixelLocalContour(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, MP_Params* params);
// Colour contrast against the bilateral mean colour. Rows: 0 radius, 1 strength
// (sigma = (v - 0.25) 8), 2 curve, 3 layer, 4 geometry.
int32_t MP_calcPixelColorContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, MP_Params* params);
// Colour-cloud removal: the bilateral mean colour where the neighbourhood is flat, at the
// pixel's own luminance. Rows: 0 radius, 1 strength, 2 curve, 3 layer, 4 geometry.
int32_t MP_calcPixelColorClouds(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, MP_Params* params);

// Focus sharpness of a pixel: offsets from the centre (cx, cy) in units of the shorter side,
// z = 2 - |pow(1 - size, 0.33) 1.99|, alpha = (z^2 / (dx^2 + dy^2 + z^2))^2.
float MP_FocusAlpha(int32_t x, int32_t y, int32_t width, int32_t height, float size, float cx, float cy);
