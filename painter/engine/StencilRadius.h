// The stencil routines for callers with larger circles than the stencil painter's. The painter
// holds every circle to STENCIL_RADIUS_MIN..STENCIL_RADIUS_MAX (Stencil.h); a caller that works
// with larger circles (the seams of a user texture, up to 0.1 of the picture side) names its
// own upper limit, itself held to STENCIL_RADIUS_LIMIT. Otherwise the routines are those of
// Stencil.h, which call these with STENCIL_RADIUS_MAX.
#pragma once

#include <cstdint>

#include "painter/engine/Stencil.h"

constexpr float STENCIL_RADIUS_LIMIT = 0.1f;

// The upper radius a routine holds circles to: maxRadius within STENCIL_RADIUS_MIN..
// STENCIL_RADIUS_LIMIT (NaN: STENCIL_RADIUS_MAX).
float MP_StencilRadiusCap(float maxRadius);

int32_t MP_StencilApplyCircleUpTo(float maxRadius, float tx, float ty, float radius, float sx, float sy,
                                  int32_t width, int32_t height, uint16_t* dst, const uint16_t* src);
void MP_StencilApplyCirclesUpTo(float maxRadius, int32_t count, const float* dstx, const float* dsty,
                                const float* radius, const float* srcx, const float* srcy, int32_t width,
                                int32_t height, uint16_t* dst, const uint16_t* src);
int32_t MP_StencilFindBestMatchUpTo(float maxRadius, float scale, int32_t count, int32_t index, const float* dstx,
                                    const float* dsty, const float* radius, int32_t width, int32_t height,
                                    const uint16_t* image, float* outx, float* outy);
