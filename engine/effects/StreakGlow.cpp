// The streak gradient field and the Kirlian glow.
//
// Gradient field (shared by every streak operator): from the luminance map of the work image,
// for every pixel with brightness v (float luminance of its own samples) and every footprint
// sample d = v - L(sample):
//   A = 10 SX / NX + 0.5   (SX = sum WX[column offset] d, NX = sum WN[column offset])
//   C = 10 SY / NY + 0.5   (SY = sum WX[row offset] x row sum of d, NY = sum columns x WN[row offset])
//   B = T / (v + 0.001) / N x 0.5 + 0.5   (T = sum d, N = number of samples)
// with WX[k] = sign(k) r / (|k| + 1), WN = |WX|. Each is clamped to 0..1 and stored as
// trunc(value x 65535).
//
// Kirlian: the picture is softened by the edge-preserving smoothing, the gradient field of the
// softened picture F is built, and from every pixel whose contrast departs from neutral a streak
// is traced. A streak starts in the pixel's colour, moves by the difference channels (scaled by
// the direction slider), optionally bent by the smoothed gradient and a fixed random field,
// loses weight by the factor D per step and turns towards the glow colour. The deposits are
// summed in 32.32 fixed point, so the glow is the same for any thread count and any order of the
// streaks; each tile of starts adds most of them into a private window without atomic operations
// (see StreakTiles). The glow is scaled so its largest value is the target P, added to b x F and
// blended with the source.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "PaintCommon.h"
#include "Painting.h"
#include "Styles.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/Blur.h"
#include "StreakCommon.h"

using namespace mp_streak;

namespace {

struct FieldJob {
    int32_t width, height, radius;
    const uint16_t* work;
    const float* lum;
    const float* wx;  // centred: wx[-500..500]
    const float* wn;
    const MP_Params* params;
    uint16_t* grad;
};

inline uint16_t StoreUnit(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 65535;
    return uint16_t(v * 65535.0f);
}

void FieldTask(TaskFuncParams t) {
    const FieldJob& j = *static_cast<const FieldJob*>(t.data);
    const MP_Params* p = j.params;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const int32_t w = j.width, h = j.height, r = j.radius;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = j.work + size_t(y) * w * 3;
        uint16_t* g = j.grad + size_t(y) * w * 3;
        const int32_t k0 = std::max(-r, -y), k1 = std::min(r, h - 1 - y);
        for (int32_t x = 0; x < w; ++x, s += 3, g += 3) {
            const float v = lr * float(s[0]) / 65535.0f + lg * float(s[1]) / 65535.0f + lb * float(s[2]) / 65535.0f;
            float SX = 0, NX = 0, SY = 0, NY = 0, T = 0;
            int32_t N = 0;
            for (int32_t k = k0; k <= k1; ++k) {
                const int32_t hw = mp_paint::HalfWidth(p, k);
                const int32_t l0 = std::max(-hw, -x), l1 = std::min(hw, w - 1 - x);
                const float* row = j.lum + size_t(y + k) * w + x;
                float R = 0;
                for (int32_t l = l0; l <= l1; ++l) {
                    const float d = v - row[l];
                    R += d;
                    SX += j.wx[l] * d;
                    NX += j.wn[l];
                }
                const int32_t n = l1 - l0 + 1;
                T += R;
                N += n;
                SY += j.wx[k] * R;
                NY += float(n) * j.wn[k];
            }
            const float A = NX > 0.0f ? 10.0f * SX / NX + 0.5f : SX + 0.5f;
            const float C = NY > 0.0f ? 10.0f * SY / NY + 0.5f : SY + 0.5f;
            const float B = T / (v + 0.001f) * (1.0f / float(std::max(N, 1))) * 0.5f + 0.5f;
            g[0] = StoreUnit(A);
            g[1] = StoreUnit(B);
            g[2] = StoreUnit(C);
        }
    }
}

}  // namespace

int32_t MP_StreakRadius(const MP_Params* params) {
    const float ukm = mp_paint::Factor(params->unit_kernel_multiplier);
    const float ps = mp_paint::Factor(params->previewscalingfactor);
    return mp_paint::Reach(double(ukm * (ps * 25.0f)), 1);
}

void MP_StreakGradientField(int32_t width, int32_t height, const uint16_t* work, int32_t radius,
                            int32_t smoothRadius, const MP_Params* params, float* lum, uint16_t* grad) {
    if (width <= 0 || height <= 0) return;
    const int32_t r = std::clamp(radius, 1, int32_t(MP_MAX_KERNEL_HEIGHT));
    Stopwatch sw;
    // 1. Luminance map (the fixed-point luminance of the relief stage).
    MP_ReliefJob rj;
    rj.width = width;
    rj.height = height;
    rj.src = work;
    rj.luminance = lum;
    TaskFuncParams task;
    task.params = const_cast<MP_Params*>(params);
    task.data = &rj;
    MP_FrameStripePass(&MP_MT_CalcLuminanceMap, task, height);
    // 2. Weight tables.
    float wx[1001], wn[1001];
    for (int32_t k = -500; k <= 500; ++k) {
        const float v = (k >= -r && k <= r) ? MP_Signf(float(k)) * float(r) / (std::fabs(float(k)) + 1.0f) : 0.0f;
        wx[500 + k] = v;
        wn[500 + k] = std::fabs(v);
    }
    sw.Trace("create tables");
    // 3. Gradient data, in blocks of rows handed out as workers come free (the footprint is cut
    // at the picture's edges, so rows near them cost less).
    FieldJob fj{width, height, r, work, lum, wx + 500, wn + 500, params, grad};
    task.data = &fj;
    MP_FrameBalancedBlockPass(&FieldTask, task, height, 0);
    sw.Trace("create gradient data");
    // 4. Smoothing of the two difference channels.
    if (smoothRadius > 0)
        MP_MT_BlurRBBufferKernelSize(5 * smoothRadius, 5, width, height, grad, grad, 6, 6);
    sw.Trace("smooth gradient data");
}

// ---------------------------------------------------------------------------------------------
// Kirlian glow.

namespace {

struct KirlianJob {
    int32_t width, height;
    const uint16_t* F;
    const uint16_t* grad;
    const int16_t* rnd;  // (rx, ry) per pixel
    int64_t* glow;       // 32.32 fixed point, three per pixel
    float W0, D, Q, K, Rg;
    float G[3];
    int32_t nmax;
    float z;
};

// Traces the streak of start (x, y), if its contrast gives one.
inline void KirlianStart(const KirlianJob& j, int32_t x, int32_t y, const StreakTracer& tr) {
    const uint16_t* g = j.grad + (size_t(y) * j.width + x) * 3;
    const float s = StreakLength(g[1], j.z);
    if (!(s >= 1.0f)) return;
    const float L = std::min(s, float(j.nmax));
    const int32_t n = int32_t(L);
    const uint16_t* f = j.F + (size_t(y) * j.width + x) * 3;
    StreakStart st;
    for (int c = 0; c < 3; ++c) {
        st.c[c] = float(f[c]) * (1.0f / 65535.0f);
        st.dc[c] = (j.G[c] - st.c[c]) * (1.0f / L);
    }
    st.w = j.W0;
    st.D = j.D;
    st.ex = (float(g[0]) / 65535.0f - 0.5f) * j.Q;
    st.ey = (float(g[2]) / 65535.0f - 0.5f) * j.Q;
    tr.Trace(x, y, n, st);
}

}  // namespace

int32_t MP_calcPixelKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());
    const size_t px = mp_paint::Pixels(width, height);
    ProgressGuard progress;

    // Sliders.
    const float ps = StreakPreviewScale(params);
    const float sps = std::sqrt(ps);
    const float p0 = Slider(params->p[0][0]), p1 = Slider(params->p[1][0]), p2 = Slider(params->p[2][0]);
    const float b = Slider(params->p[3][0]), p4 = Slider(params->p[4][0]), p5 = Slider(params->p[5][0]);
    const float p6 = Slider(params->p[6][0]);
    KirlianJob kj{};
    kj.width = width;
    kj.height = height;
    kj.D = 0.989f + 0.01f * std::sqrt(p1) * sps;
    kj.W0 = 0.001f + 0.006f * 2.0f * p2 / sps;
    const float P = p2 * p2 * 12.0f * (ps + 1.0f) + 0.25f;
    const float a = 2.0f * (1.0f - p4) - 1.0f;
    kj.Q = 5.0f * a;
    kj.K = 5.0f * (-MP_Signf(a) * (2.0f * p5 - 1.0f) * 0.01f);
    kj.Rg = p6 * 0.02f;
    GlowColour(params, 7, kj.G);
    const int32_t r = MP_StreakRadius(params);
    const int32_t g = SmoothRadius(params, p0);

    // Every buffer is had before the first pass: a failure leaves the destination untouched.
    StreakBuffers buf;
    if (!buf.Allocate(px, true)) return MP_OUTOFMEMORY;
    StreakTiles tiles;
    if (!tiles.Allocate(width, height)) return MP_OUTOFMEMORY;
    float* lum = static_cast<float*>(MP_GetScratchBuffer(uint64_t(px) * 4));
    if (!lum) return MP_OUTOFMEMORY;

    Stopwatch sw;
    // Softening: the edge-preserving smoothing at radius 0.1 with the operator's smoothing as
    // its sharpness and a constant curve of 1, in the first tenth of the progress range.
    progress.Share(0.1f);
    int32_t rc = SoftenPicture(width, height, src, buf.F.get(), params, p0);
    if (rc != MP_SUCCESS) return rc;
    progress.Advance(9.0f);
    sw.Trace("reduce LocalContrast");

    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;

    lum = static_cast<float*>(MP_GetScratchBuffer(uint64_t(px) * 4));  // the smoothing may have grown it
    if (!lum) return MP_OUTOFMEMORY;
    sw.Restart();
    MP_StreakGradientField(width, height, buf.F.get(), r, g, frame.Params(), lum, buf.grad.get());

    int16_t* rnd = FillRandomField(px);
    if (!rnd) return MP_OUTOFMEMORY;
    sw.Trace("create random vector field");

    kj.F = buf.F.get();
    kj.grad = buf.grad.get();
    kj.rnd = rnd;
    kj.glow = buf.glow.get();
    kj.nmax = StepLimit(kj.W0, kj.D);
    kj.z = StreakZ(width, height);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const StreakTracer tracer{width, height, kj.grad, kj.rnd, kj.glow, kj.K, kj.Rg};
    rc = tiles.Run(tracer, [&kj](int32_t x, int32_t y, const StreakTracer& tr) { KirlianStart(kj, x, y, tr); });
    sw.Trace("calc streaks");
    if (rc != MP_SUCCESS) return rc;

    const double m = GlowMaximum(buf.glow.get(), width, height);
    const float f = m > 0.0 ? float(double(P) / m) : 0.0f;
    sw.TraceValue("normalize glow", f);

    const int64_t* glow = buf.glow.get();
    const uint16_t* F = buf.F.get();
    const int32_t w = width;
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        const size_t i = (size_t(y) * w + x) * 3;
        MP_Color c;
        c.r = std::min(1.0f, GlowValue(glow[i], f) + b * float(F[i]) / 65535.0f);
        c.g = std::min(1.0f, GlowValue(glow[i + 1], f) + b * float(F[i + 1]) / 65535.0f);
        c.b = std::min(1.0f, GlowValue(glow[i + 2], f) + b * float(F[i + 2]) / 65535.0f);
        return c;
    };
    rc = frame.RunPixelPass(effect);
    if (rc != MP_SUCCESS) return rc;
    sw.Trace("merge");
    return frame.Finish();
}
