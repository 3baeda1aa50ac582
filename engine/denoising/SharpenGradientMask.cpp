// Gradient sharpen and gradient soften: the picture is mixed with a local-contrast version of
// itself, weighted per pixel by a mask made from the strength of the local luminance gradient.
// The sharpen twin raises local contrast where the gradient is strong (edges); the soften twin
// lowers it where the gradient is weak (flat areas).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/Progress.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/smooth/LocalContrast.h"

namespace {

template <class T>
using Buffer = MP_LargeBuffer<T>;
template <class T>
Buffer<T> Allocate(size_t count) {
    return MP_AllocateLargeBuffer<T>(count);
}

struct ProgressScope {
    MP_ProgressChannel saved = MP_GetProgressChannel();
    ~ProgressScope() { MP_SetProgressChannel(saved.handle, saved.offset, saved.scale); }
};

int32_t GradientMaskDriver(bool soften, int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    ProgressScope progressScope;
    const MP_ProgressChannel ch = progressScope.saved;
    try {
        const MP_Params& p = *params;
        // Radius: trunc(p0 x 50 x ps x unit multiplier), 1..500 (no loop-step rule).
        const float rv = p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
        const int32_t r = rv >= 500.0f ? 500 : (rv >= 1.0f ? int32_t(rv) : 1);
        const float c = p.p[1][0];
        float s = p.p[2][0];
        if (!(s > 0.0f)) s = 0.0f;
        if (s > 1.0f) s = 1.0f;
        const float ce = soften ? c * 0.75f : (1.0f - c) * 0.75f;
        float e = ce * ce * 4.0f + 0.001f;
        if (!(e == e)) e = 0.001f;
        const size_t px = size_t(W) * size_t(H);
        if (px / size_t(W) != size_t(H) || px > SIZE_MAX / 16) return MP_OUTOFMEMORY;

        Buffer<float> lum = Allocate<float>(px);
        Buffer<uint16_t> mask = Allocate<uint16_t>(px);
        Buffer<uint16_t> contrast = Allocate<uint16_t>(px * 3);
        if (!lum || !mask || !contrast) return MP_OUTOFMEMORY;
        std::vector<float> curve(65536);
        std::vector<float> T(size_t(2 * r + 1)), absT(size_t(2 * r + 1));

        // Mask curve P[i] = (i / 65535)^e.
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) curve[size_t(i)] = float(std::pow(double(i) / 65535.0, double(e)));
        });
        // Float luminance plane of the source (the fixed-point luminance / 65535).
        auto fixed = [](float w) {
            const double v = double(w) * 16384.0;
            return v > 0.0 ? int64_t(v < 16384.0 ? v : 16384.0) : int64_t(0);
        };
        const int64_t cr = fixed(p.lumr), cg = fixed(p.lumg), cb = fixed(p.lumb);
        MP_ForStripes(H, [&](int32_t y0, int32_t y1) {
            for (size_t i = size_t(y0) * size_t(W); i < size_t(y1) * size_t(W); ++i) {
                const int64_t Y = (cr * src[3 * i] + cg * src[3 * i + 1] + cb * src[3 * i + 2]) >> 14;
                lum[i] = float(std::min<int64_t>(Y, 65535)) / 65535.0f;
            }
        });
        // Offset weights T[i] = sign(i) r / (|i| + 1).
        for (int32_t i = -r; i <= r; ++i) {
            const float v = i == 0 ? 0.0f : (i > 0 ? 1.0f : -1.0f) * float(r) / float(std::abs(i) + 1);
            T[size_t(i + r)] = v;
            absT[size_t(i + r)] = std::fabs(v);
        }
        // Footprint half widths, kept to the radius the offset weights cover.
        int32_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
        for (int32_t ky = -r; ky <= r; ++ky) lx[500 + ky] = std::clamp<int32_t>(p.lx[500 + ky], 0, r);

        // Gradient mask, reporting into the first half of the progress range.
        MP_SetProgressChannel(ch.handle, ch.offset, ch.scale * 0.5f);
        MP_ForBlocks(H, 1, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = 0; x < W; ++x) {
                    // The pixel's own luminance is read from the same plane as its neighbours: a
                    // float luminance of the samples differs from the fixed-point plane by a
                    // little, which would give a flat picture a gradient at its borders.
                    const float lum0 = lum[size_t(y) * size_t(W) + size_t(x)];
                    float X = 0.0f, Y = 0.0f, NX = 0.0f, NY = 0.0f;
                    for (int32_t ky = std::max(-r, -y); ky <= std::min(r, H - 1 - y); ++ky) {
                        const int32_t h = lx[500 + ky];
                        const float* row = lum.get() + size_t(y + ky) * size_t(W) + size_t(x);
                        const float ty = T[size_t(ky + r)], aty = absT[size_t(ky + r)];
                        for (int32_t kx = std::max(-h, -x); kx <= std::min(h, W - 1 - x); ++kx) {
                            const float d = lum0 - row[kx];
                            X += T[size_t(kx + r)] * d;
                            Y += ty * d;
                            NX += absT[size_t(kx + r)];
                            NY += aty;
                        }
                    }
                    const float gx = NX > 0.0f ? 5.0f * X / NX : 0.0f;
                    const float gy = NY > 0.0f ? 5.0f * Y / NY : 0.0f;
                    float g = std::min(1.0f, std::fabs(gx) + std::fabs(gy));
                    if (!(g >= 0.0f)) g = 0.0f;
                    if (soften) g = 1.0f - g;
                    const int32_t gi = std::clamp(int32_t(g * 65535.0f), 0, 65535);
                    mask[size_t(y) * size_t(W) + size_t(x)] = MP_FloatToSample(curve[size_t(gi)]);
                }
        });
        lum.reset();

        // Local-contrast step on a copy of the record: radius 0.1, contrast raised (sharpen) or
        // lowered (soften), the intensity curve of row 4, no layer blend, no geometry.
        {
            MP_SetProgressChannel(ch.handle, ch.offset + ch.scale * 0.5f, ch.scale * 0.5f);
            std::unique_ptr<MP_Params> lc(new MP_Params(p));
            lc->p[0][0] = 0.1f;
            const float lr = p.previewscalingfactor * 50.0f * p.unit_kernel_multiplier;
            MP_calcKernelWidths(lr >= 500.0f ? 500 : (lr > 0.0f ? int32_t(lr) : 0), lc.get());
            lc->p[1][0] = soften ? 0.0f : 1.0f;
            std::copy(p.p[4], p.p[4] + MP_MAX_PARAMETERSETS, lc->p[2]);
            std::fill(lc->p[3], lc->p[3] + MP_MAX_PARAMETERSETS, 0.0f);
            lc->p[3][1] = 100.0f;
            std::fill(lc->p[4], lc->p[4] + MP_MAX_PARAMETERSETS, 0.0f);
            const int32_t rc = MP_calcPixelLocalContrast(W, H, src, contrast.get(), srcBpp, 6, lc.get());
            // Without its result the mix would read undefined samples.
            if (rc != MP_SUCCESS) return rc == MP_ABORTED ? rc : MP_OUTOFMEMORY;
        }

        MP_OperatorRows rows;
        rows.layerRow = 5;
        rows.geometryRow = 6;
        rows.progressStep = 0;
        MP_DriverFrame frame(W, H, src, dst, dstBpp, params, rows);
        if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
        const uint16_t* lcImg = contrast.get();
        const uint16_t* mk = mask.get();
        auto effect = [&](int32_t x, int32_t y, MP_Color o) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            const float u = float(mk[i]) / 65535.0f * s;
            const MP_Color l = MP_SourceColor(lcImg + 3 * i);
            return MP_Color{u * l.r + (1.0f - u) * o.r, u * l.g + (1.0f - u) * o.g, u * l.b + (1.0f - u) * o.b};
        };
        const int64_t sf = int64_t(s * 16384.0f);
        auto plainRow = [&](int32_t y, const uint16_t* sp, uint16_t* d) {
            const uint16_t* l = lcImg + size_t(y) * size_t(W) * 3;
            const uint16_t* m = mk + size_t(y) * size_t(W);
            for (int32_t x = 0; x < W; ++x, sp += 3, d += 3, l += 3) {
                const int64_t b = (sf * (m[x] / 4)) >> 14;
                for (int c3 = 0; c3 < 3; ++c3)
                    d[c3] = MP_ClampSampleInt((int64_t(l[c3]) * b + int64_t(sp[c3]) * (16384 - b)) >> 14);
            }
        };
        if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
        return frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

}  // namespace

// Rows: 0 radius, 1 contour amount, 2 strength, 3 (not read), 4 intensity spline, 5 layer row,
// 6 geometry.
int32_t MP_calcPixelGradientHDSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, MP_Params* params) {
    return GradientMaskDriver(false, W, H, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelGradientSoften(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, MP_Params* params) {
    return GradientMaskDriver(true, W, H, src, dst, srcBpp, dstBpp, params);
}
