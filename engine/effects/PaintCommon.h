// Shared building blocks of the painting effects: slider reading, footprint rows, column
// wrapping, per-call buffers and the final blend of a painted image with the source.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Painting.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"

namespace mp_paint {

// A slider value limited to 0..1, NaN read as 0.
inline float Slider(float v) { return MP_SliderValue(v); }

// previewscalingfactor and unit_kernel_multiplier as reach factors: NaN and negatives give 0,
// values above 16 are held at 16 (every reach is clamped to 500 afterwards anyway).
inline float Factor(float v) { return MP_SliderValue(v, 0.0f, 16.0f, 0.0f); }
inline float PreviewScale(const MP_Params* p) { return MP_SliderValue(p->previewscalingfactor, 0.0f, 1.0f, 1.0f); }

// trunc(v) limited to lo..hi (NaN gives lo).
inline int32_t TruncClamp(double v, int32_t lo, int32_t hi) {
    if (!(v > double(lo))) return lo;
    if (v >= double(hi)) return hi;
    return int32_t(v);
}

// A reach in pixels from its slider formula, limited to lo..500.
inline int32_t Reach(double v, int32_t lo) { return TruncClamp(v, lo, MP_MAX_KERNEL_HEIGHT); }

// Half width of footprint row j (-500..500), limited to 0..500.
inline int32_t HalfWidth(const MP_Params* p, int32_t j) {
    const int32_t v = p->lx[MP_MAX_KERNEL_HEIGHT + j];
    return v < 0 ? 0 : (v > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : v);
}

// Column x taken modulo the width (true modulo, so footprints wider than the picture stay in
// bounds).
inline int32_t WrapColumn(int32_t x, int32_t w) {
    int32_t m = x % w;
    return m < 0 ? m + w : m;
}

// Fixed-point luminance weights trunc(lum x 16384), each limited to 0..16384.
struct LumWeights {
    int32_t r, g, b;
};
inline LumWeights Weights(const MP_Params* p) {
    return {TruncClamp(double(p->lumr) * 16384.0, 0, 16384), TruncClamp(double(p->lumg) * 16384.0, 0, 16384),
            TruncClamp(double(p->lumb) * 16384.0, 0, 16384)};
}
inline int32_t Grey16(const LumWeights& w, const uint16_t* s) {
    const int64_t v = (int64_t(w.r) * s[0] + int64_t(w.g) * s[1] + int64_t(w.b) * s[2]) >> 14;
    return v > 65535 ? 65535 : int32_t(v);
}

// Per-call buffers: null when the memory cannot be had.
template <class T>
using Buffer = MP_LargeBuffer<T>;
template <class T>
Buffer<T> Allocate(size_t count) {
    return count == 0 ? Buffer<T>() : MP_AllocateLargeBuffer<T>(count);
}
inline size_t Pixels(int32_t w, int32_t h) { return size_t(w > 0 ? w : 0) * size_t(h > 0 ? h : 0); }

template <class T>
bool TryAssign(std::vector<T>& v, size_t n, T value = T()) {
    try {
        v.assign(n, value);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Writes the painted image into the destination: blended with the source by the layer row,
// opacity and geometry row when these ask for it (the frame's blending worker, blocks and
// stripes), copied otherwise. painted may be dst (each pixel is read before it is written);
// src may be dst.
inline int32_t BlendOutput(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                           const MP_Params* params, int32_t layerRow, int32_t progressStep,
                           const uint16_t* painted) {
    MP_OperatorRows rows;
    rows.layerRow = layerRow;
    rows.geometryRow = layerRow + 1;
    rows.progressStep = progressStep;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    const bool blend = frame.Blending();
    if (blend) {
        const int32_t w = width;
        auto effect = [painted, w](int32_t x, int32_t y, MP_Color) {
            return MP_SourceColor(painted + (size_t(y) * w + x) * 3);
        };
        rc = frame.RunPixelPass(effect);
        if (rc != MP_SUCCESS) return rc;
    }
    rc = frame.Finish();
    if (rc != MP_SUCCESS) return rc;
    if (!blend && painted != dst) std::memcpy(dst, painted, Pixels(width, height) * 6);
    return MP_SUCCESS;
}

// A texture slot of the expected sample size: data, width, height; empty when unfit.
struct Texture {
    const void* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};
inline Texture FetchTexture(int slot, int bytesPerPixel) {
    Texture t;
    const void* d = MP_GetTextureData(slot);
    const int32_t w = MP_GetTextureWidth(slot), h = MP_GetTextureHeight(slot);
    if (!d || w <= 0 || h <= 0 || MP_GetTextureBytesPerPixel(slot) != bytesPerPixel) return t;
    t.data = d;
    t.width = w;
    t.height = h;
    return t;
}

// Abort check for drivers that write the destination without a frame.
inline bool Aborted() { return MP_UI_GetAbort() != 0; }

}  // namespace mp_paint
