// Box blur with clamped edges and the local smoothing brush of 16-bit planes (one value per
// pixel, rows top to bottom).
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

// Repeated box blur: trunc(p[1][0]) passes of radius trunc(p[0][0] / p[1][0]) (a radius at or
// above the width becomes width - 1), running sums over clamped windows, each output the
// window's mean rounded to nearest, so a flat plane keeps its value. Every pass reads
// src and writes dst (callers pass one plane for both). Both byte counts must be 2 (else -99).
// MP_SUCCESS, MP_ZEROPOINTER, or MP_OUTOFMEMORY with dst unchanged. At most 256 passes.
int32_t MP_BlurUnsignedShortPatch(int32_t width, int32_t height, const uint16_t* src,
                                  uint16_t* dst, int32_t srcBytes, int32_t dstBytes,
                                  const MP_Params* params);

// Smoothing brush of a signed 16-bit weight map: the square of side 2 trunc(radius) + 70 around
// (x, y) is blurred (one pass of radius 35) and blended back inside the engine's brush shape
// (MP_GetBrushShapeMode, 0..9; other modes change nothing). Columns outside the map wrap round
// while the de-ghost panorama switch is on, else they are clamped. Non-finite or non-positive
// input changes nothing.
void MP_ExtractPatchAroundPoint(int32_t width, int32_t height, float x, float y, int16_t* map,
                                float radius);
