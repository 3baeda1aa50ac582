// Helpers shared by the neighbourhood, grain, geometry and look operators (not part of the
// engine's interface).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "ToneInternal.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Spline.h"
#include "engine/blocks/Tables.h"

namespace mp_nb {

constexpr int32_t kMaxHalf = MP_MAX_KERNEL_HEIGHT;  // 500: reach of lx and the weight table
constexpr float kSample = MP_INV65535;

// Allocation that reports failure by a null pointer (never throws).
template <class T>
std::unique_ptr<T[]> TryAlloc(size_t n) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using LargeBuffer = std::unique_ptr<T[], FreeDeleter>;
template <class T>
LargeBuffer<T> TryAllocLarge(size_t n) {
    return LargeBuffer<T>(static_cast<T*>(MP_AllocateLarge(n * sizeof(T))));
}

// The raw sample behind a frame colour value s = v x kSample (exact for every v).
inline int32_t RawSample(float s) {
    const double v = double(s) / double(kSample) + 0.5;
    if (!(v > 0.0)) return 0;
    if (v >= 65535.0) return 65535;
    return static_cast<int32_t>(v);
}

// trunc(v) for an index, limited to lo..hi (NaN gives lo).
inline int32_t Trunc(double v, int32_t lo, int32_t hi) {
    if (!(v > double(lo))) return lo;
    if (v >= double(hi)) return hi;
    return static_cast<int32_t>(v);
}

// trunc(v) & 0xFFFF for finite values inside the int range; NaN and out-of-range values are
// limited first (no undefined float-to-int conversion).
inline int32_t Index16(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return 0xFFFF;
    if (v <= -2147483648.0f) return 0;
    return static_cast<int32_t>(v) & 0xFFFF;
}

// A six-point spline row into a 65536-entry table, on the task pool.
inline void FillSpline(float* table, const MP_Params* p, int32_t row) {
    const float* s = p->p[row];
    MP_ForTable([&](int32_t i0, int32_t i1) {
        MP_cubicSplineTable(i0, i1, table, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                            s[11]);
    });
}

// Fixed-point luminance weights trunc(w x scale), limited to 0..scale.
struct LumWeights {
    int64_t r, g, b;
};
inline LumWeights Weights(const MP_Params* p, double scale) {
    return LumWeights{Trunc(double(p->lumr) * scale, 0, int32_t(scale)), Trunc(double(p->lumg) * scale, 0, int32_t(scale)),
                      Trunc(double(p->lumb) * scale, 0, int32_t(scale))};
}

// Luminance plane (L = (wR R + wG G + wB B) >> 14, weights x 16384) of rows y0..y1-1.
inline void LuminanceRows(const uint16_t* src, uint16_t* plane, int32_t width, int32_t y0, int32_t y1,
                          const LumWeights& w) {
    for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i) {
        const int64_t v = (w.r * src[3 * i] + w.g * src[3 * i + 1] + w.b * src[3 * i + 2]) >> 14;
        plane[i] = MP_ClampSampleInt(v);
    }
}

// The neighbourhood window of the windowed operators: rows ky and columns kx every step-th
// offset; row ky reaches lx[500 + ky] columns (limited to lxLimit). Rows never leave the
// image: outside panorama mode the first row is raised in whole steps until it is inside, in
// panorama mode it is image row 0; the last row is lowered to the last image row. Outside
// panorama mode columns behave likewise; in panorama mode they wrap around by modulo, however
// wide the row is. fn(ky, kx, pixelIndex) is called for each sample.
struct Window {
    int32_t width = 0;
    int32_t height = 0;
    int32_t half = 1;
    int32_t step = 1;
    int32_t lxLimit = 1;
    bool panorama = false;
    const int16_t* lx = nullptr;  // params->lx (entry 500 + ky)
};

template <class Fn>
inline void ForWindow(const Window& w, int32_t x, int32_t y, Fn&& fn) {
    const int32_t K = w.half, step = w.step, W = w.width, H = w.height;
    int32_t y1 = -K;
    if (y - K < 0) y1 = w.panorama ? -y : -K + ((K - y + step - 1) / step) * step;
    const int32_t y2 = (y + K >= H - 1) ? H - 1 - y : K;
    for (int32_t ky = y1; ky <= y2; ky += step) {
        int32_t lx = w.lx[kMaxHalf + ky];
        lx = lx < 0 ? 0 : (lx > w.lxLimit ? w.lxLimit : lx);
        const size_t rowBase = size_t(y + ky) * size_t(W);
        if (!w.panorama) {
            int32_t x1 = -lx;
            if (x - lx < 0) x1 = -lx + ((lx - x + step - 1) / step) * step;
            const int32_t x2 = (x + lx >= W - 1) ? W - 1 - x : lx;
            for (int32_t kx = x1; kx <= x2; kx += step) fn(ky, kx, rowBase + size_t(x + kx));
        } else {
            for (int32_t kx = -lx; kx <= lx; kx += step) {
                int32_t col = (x + kx) % W;
                if (col < 0) col += W;
                fn(ky, kx, rowBase + size_t(col));
            }
        }
    }
}

// Fills rows -half..half, columns -cols..cols of the shared spatial weight table with
// exp(-x (kx^2 + ky^2)) through the engine exp table (the denoise module's worker).
void FillSpatialWeights(int32_t half, int32_t cols, float x, MP_Params* params);

// The columns of the spatial weight table a window row may read: the runner's lx can exceed
// the half size by the step alignment and the odd half widths.
inline int32_t LxLimit(int32_t half, const MP_Params* p) {
    return std::clamp<int32_t>(std::max<int32_t>(half, p->lx_max), 1, kMaxHalf);
}

// Whether a pixel's result is built by the blending worker (layer row, geometry).
inline bool BlendingNeeded(const MP_Params* p, int32_t layerRow) {
    const MP_LayerSettings l = MP_ReadLayerRow(p, layerRow);
    return MP_UseBlendWorker(p->geometry_needed, l.mode, l.opacity);
}

}  // namespace mp_nb
