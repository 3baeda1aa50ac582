// Redrawing part of a corrected picture: the pixels a circle can change and the circles applied
// inside a rectangle only (the stencil painter's view redraws what a change of circles touched).
#pragma once

#include <cstdint>

#include "painter/engine/Stencil.h"

// A rectangle of pixels [x0, x1) x [y0, y1); empty when x0 >= x1 or y0 >= y1.
struct SStencilRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// The pixels a circle's target disc can change (within the picture; empty for a circle that
// MP_StencilApplyCircle skips).
SStencilRect MP_StencilTargetRect(float tx, float ty, float radius, int32_t width, int32_t height);

// MP_StencilApplyCircles writing only the pixels inside rect, for src and dst apart: with dst
// inside rect holding what it held before a whole call, each of those pixels ends as the whole
// call leaves it; every other pixel stays as it is. Redraws the part a change of circles touched.
void MP_StencilApplyCirclesInRect(int32_t count, const float* dstx, const float* dsty, const float* radius,
                                  const float* srcx, const float* srcy, int32_t width, int32_t height,
                                  const SStencilRect& rect, uint16_t* dst, const uint16_t* src);
