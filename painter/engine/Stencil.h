// The stencil painter's engine routines: correction circles copied onto an RGB48 picture, the
// variation view that makes dust visible, and the best-match search for a circle's source.
//
// A circle has a target centre (the area corrected), a source centre (the area copied there),
// both relative to the picture (0..1 of width and height), and a radius relative to the smaller
// side. Every routine holds a circle's radius to STENCIL_RADIUS_MIN..STENCIL_RADIUS_MAX, so no
// stored or hostile value can make a circle cover more than a twentieth of the picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/EngineState.h"

constexpr int STENCIL_MAX_CIRCLES = 200;
constexpr float STENCIL_RADIUS_MIN = 0.009f;
constexpr float STENCIL_RADIUS_MAX = 0.05f;

// One correction circle (the project stores it field by field under these names).
struct SStencilCircleData {
    int32_t findbestmatch = 1;  // 1: the source is searched whenever the target or radius changes
    float radius = 0.025f;      // relative to min(width, height)
    float opacity = 1.0f;       // stored with the circle, read by nothing
    double dstx = 0.5;
    double dsty = 0.5;
    double srcx = 0.5;
    double srcy = 0.5;
};

// The compact arrays of the active circles, index k = table slot k.
struct SStencilCircleArrays {
    int32_t count = 0;
    std::array<float, STENCIL_MAX_CIRCLES> dstx{}, dsty{}, srcx{}, srcy{}, radius{};
};

// The record with every value held in range: radius to 0.009..0.05, positions to 0..1,
// findbestmatch to 0 or 1; a record holding a NaN becomes the default record.
SStencilCircleData MP_StencilClampCircle(const SStencilCircleData& data);

// The search preset: 0, 100 and negative qualities 3 samples, 1: 5, 2: 7, 3: 9, 4: 11 (with
// their inner/outer factors and ray densities); any other value keeps the preset in force.
void MP_UI_SetStencilQuality(int quality);

// Copies one circle from (sx, sy) to (tx, ty) with the weight trunc(4096 x (1 - (d/R)^4)),
// R = radius x min(width, height). Pixels whose target or source lies outside the picture are
// skipped. dst and src may be the same buffer. MP_ZEROPOINTER for a null buffer,
// MP_NORESOLUTION for an empty picture, -3 for a position outside 0..1 or a NaN radius.
int32_t MP_StencilApplyCircle(float tx, float ty, float radius, float sx, float sy, int32_t width,
                              int32_t height, uint16_t* dst, const uint16_t* src);

// Applies circles 0..count-1 in order; circles with a position outside 0..1 (NaN included) are
// skipped. Nothing happens when an array or a buffer is null.
void MP_StencilApplyCircles(int32_t count, const float* dstx, const float* dsty,
                            const float* radius, const float* srcx, const float* srcy,
                            int32_t width, int32_t height, uint16_t* dst, const uint16_t* src);

// The variation view: local grey contrast turned into brightness (intensity 0..1), followed by
// the automatic black and white point. src and dst may be the same buffer. MP_SUCCESS, or
// MP_ZEROPOINTER / MP_NORESOLUTION / MP_OUTOFMEMORY with dst untouched.
int32_t MP_StencilVariation(float intensity, int32_t width, int32_t height, const uint16_t* src,
                            uint16_t* dst);

// Marks a disc of radius c x min(w, h) around (x, y) in a one-byte-per-pixel candidate mask.
int32_t MP_StencilMarkExclusionDisc(float x, float y, float c, int32_t w, int32_t h,
                                    uint8_t* mask);

// Searches a source centre for circle `index`: the admissible centre (its whole disc inside the
// picture and clear of every circle's target disc) whose ring of colour samples differs least
// from the ring around the target. Results: MP_SUCCESS with *outx, *outy set; MP_OUTOFMEMORY
// (outputs -1); MP_ZEROPOINTER for a null pointer (outputs untouched); -3 when the target lies
// outside 0..1, the index or count is out of range, or no admissible centre exists (outputs
// -1). Scale below 1 searches a shrunken copy. The workers take interleaved columns; the
// chosen centre is the lowest error, ties going to the first centre in row order, so the
// engine's thread count never changes the answer. Holds MP_EngineLock().
int32_t MP_StencilFindBestMatch(float scale, int32_t count, int32_t index, const float* dstx,
                                const float* dsty, const float* radius, int32_t width,
                                int32_t height, const uint16_t* image, float* outx, float* outy);

// The search's ray template for a ring of radius rp (search pixels): `rays` = trunc(exact) rays
// of `samples` samples, exact = max(1, 2 pi x ray density x rp); offset j of ray a at index
// a x samples + j, sample 0 on the outer ring (rp x outer factor), the last on the inner ring.
struct SStencilRays {
    float exact = 1.0f;
    int rays = 0;
    int samples = 0;
    std::vector<int> dx, dy;
};
SStencilRays MP_StencilBuildRays(float rp, const MP_StencilSearchValues& preset);
