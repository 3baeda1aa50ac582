/*
 * Rotates, twists and zooms an RGB48 image about a centre by computing, for each destination
 * pixel, a source position and taking a bilinear sample there. The rows are written into a private
 * work buffer by MP_ForBlocks stripes, and the buffer is copied to the destination only when no
 * abort happened. Sine and cosine come from a table that is filled once per call and shared
 * read-only by every stripe.
 */
#include "TextureTransform.h"

#include <cstring>
#include <memory>
#include <mutex>

#include "EffectsCommon.h"
#include "engine/core/EngineState.h"

using namespace mp_effects;

namespace {

// Non-finite values (NaN or infinity) fall back to the argument's neutral value, so they never
// reach the mapping.
float FiniteOr(float v, float neutral) { return std::isfinite(v) ? v : neutral; }

// The tiled flag is a template argument so the edge choice is fixed at compile time. Each call
// writes only rows y0..y1 of out, so stripes can run concurrently.
template <bool tiled>
void TransformRows(int32_t y0, int32_t y1, int32_t width, int32_t height, const uint16_t* src, uint16_t* out,
                   const float* T, float alpha, float tau, float q, float cx, float cy) {
    const float w = float(width), h = float(height);
    for (int32_t y = y0; y < y1; ++y) {
        uint16_t* d = out + size_t(y) * width * 3;
        const float dy = float(y) - cy;
        for (int32_t x = 0; x < width; ++x, d += 3) {
            const float dx = float(x) - cx;
            const float r = SqrtF(dx * dx + dy * dy) * q;
            // The twist term grows linearly with the scaled radius, so pixels far from the centre
            // turn further than pixels near it.
            const float theta = (Atan2F(dy, dx) + alpha) + r * tau;
            const SineCos sc = LookupSineCos(T, theta);
            const float sx = cx - r * sc.s;
            const float sy = cy + r * sc.c;
            MP_Color c;
            if constexpr (tiled) {
                c = SampleColorWrap(sx, sy, width, height, src);
            } else {
                // Without tiling, a position outside the source gives black, and continue skips
                // the colour write.
                if (!Inside(sx, sy, w, h)) {
                    d[0] = d[1] = d[2] = 0;
                    continue;
                }
                c = SampleColor(sx, sy, width, height, src);
            }
            MP_WriteColor(d, c);
        }
    }
}

}  // namespace

int32_t MP_MT_TransformTexture(int32_t width, int32_t height, const uint16_t* source, uint16_t* destination,
                               float angle, float twist, float scale, float centreX, float centreY,
                               int32_t tiled) {
    if (!source || !destination) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The recursive engine lock is held for the whole call, including the parallel pass and the
    // final copy.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());

    angle = FiniteOr(angle, 0.5f);
    twist = FiniteOr(twist, 0.5f);
    scale = FiniteOr(scale, 0.0f);
    // The lower limit keeps zoom at 0.01 or more, so 1/zoom stays finite. For example, scale 0
    // gives zoom 1 and q = 0.9995.
    scale = scale < -0.99f ? -0.99f : (scale > 1000.0f ? 1000.0f : scale);
    centreX = FiniteOr(centreX, 0.5f);
    centreY = FiniteOr(centreY, 0.5f);
    const float alpha = (angle - 0.75f) * 2.0f * kPi;
    // twist 0.5 gives tau 0. twist 0 gives +0.005 and twist 1 gives -0.005 radians per unit of r.
    const float tau = ((1.0f - twist) - 0.5f) * 0.01f;
    const float zoom = scale + 1.0f;
    const float cx = centreX * float(width);
    const float cy = centreY * float(height);
    const float q = (1.0f / zoom) * 0.9995f;

    size_t pixels = 0, bytes = 0;
    // Both the pixel count and the byte count (6 bytes per RGB48 pixel) are checked for overflow
    // before allocation.
    if (__builtin_mul_overflow(size_t(width), size_t(height), &pixels) ||
        __builtin_mul_overflow(pixels, size_t(6), &bytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, void (*)(void*)> work(static_cast<uint16_t*>(MP_AllocateLarge(bytes)), &std::free);
    std::vector<float> sine;
    if (!work || !AllocTable(sine)) return MP_OUTOFMEMORY;
    FillSineTable(sine.data());

    const float* T = sine.data();
    uint16_t* out = work.get();
    auto stripe = [&](int32_t y0, int32_t y1) {
        if (tiled != 0) TransformRows<true>(y0, y1, width, height, source, out, T, alpha, tau, q, cx, cy);
        else TransformRows<false>(y0, y1, width, height, source, out, T, alpha, tau, q, cx, cy);
    };
    try {
        // A bad_alloc raised while the stripes are scheduled becomes MP_OUTOFMEMORY, and the
        // destination is left unchanged.
        MP_ForBlocks(height, 0, stripe);  // blocks of stripes, no progress reports
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // A stopped run has rows that no task wrote: the destination keeps its picture.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // The copy happens only after every row is done, which is why source and destination may be
    // the same buffer.
    std::memcpy(destination, out, bytes);
    return MP_SUCCESS;
}
