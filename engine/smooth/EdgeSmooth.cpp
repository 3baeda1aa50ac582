// Image, channel and glare smoothing: three effects of the one bilateral mean colour.
#include "engine/smooth/EdgeSmooth.h"

#include <cmath>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"
#include "engine/smooth/BilateralMean.h"

int32_t MP_calcPixelImageSmooth(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                MP_Params* params) {
    // Refuses missing buffers or a missing record before anything is allocated; an empty picture
    // returns success without writing anything.
    if (MP_BilateralBadCall(src, dst, params)) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    // Allocation failures inside the run setup and in the power table become MP_OUTOFMEMORY
    // instead of escaping the kernel.
    try {
        MP_BilateralRun run(W, H, src, dst, dstBpp, params, 3, 4, true);
        if (int32_t rc = run.Begin(params->p[0][0], 0.05f); rc != MP_SUCCESS) return rc;
        const MP_Params& p = *run.frame.Params();
        // The exponent of the detail measure runs from 0.002 to 2; a slider value of 0.5 gives k =
        // (0.4995 + 0.001) 2 = 1.001.
        const float k = (MP_SliderValue(p.p[1][0]) * 0.999f + 0.001f) * 2.0f;
        std::vector<float> power(65536);
        float* grad = MP_GetGradationTable();
        // The curve comes from the run's own parameter record, the one frame.Params returns, not
        // from the caller's record.
        MP_MT_FillGradationTable(grad, &p, 2);
        // Entry i is (i / 65535)^k, so the callback below can index it by |d| with d between
        // -65535 and 65535.
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) power[size_t(i)] = float(std::pow(double(i) / 65535.0, double(k)));
        });
        const MP_BilateralWindow& win = run.window;
        const uint16_t* lum = run.lum.get();
        // Points 65535 entries into the table, so the bilateral sums can index it with negative
        // offsets.
        const float* range = run.range.data() + 65535;
        const float* P = power.data();
        auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
            const int32_t L0 = lum[size_t(y) * size_t(W) + size_t(x)];
            float sp = 0.0f;
            const MP_BilateralColorSums sums =
                MP_BilateralColorSumsAt(win, lum, src, range, x, y, L0, [&](int32_t d, float w) { sp += w * P[d < 0 ? -d : d]; });
            // A window with zero or non-finite total weight keeps the source pixel; this also
            // keeps sp / sums.w from dividing by zero.
            if (!(sums.w > 0.0f)) return s;
            const MP_Color A = sums.Mean(s);
            const float I = sp / sums.w;
            const float K = grad[L0];
            // I = 0 takes the mean and I = 1 keeps the pixel, then K blends with the source: A =
            // 0.4, c = 0.8, I = 0.25 gives v = 0.5, and K = 0.5 gives 0.65.
            auto mix = [&](float a, float c) {
                const float v = a * (1.0f - I) + c * I;
                return v * K + c * (1.0f - K);
            };
            return MP_Color{mix(A.r, s.r), mix(A.g, s.g), mix(A.b, s.b)};
        };
        if (int32_t rc = run.frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
        return run.frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

int32_t MP_calcPixelChannelSmooth(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                  MP_Params* params) {
    if (MP_BilateralBadCall(src, dst, params)) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        MP_BilateralRun run(W, H, src, dst, dstBpp, params, 4, 5, true);
        if (int32_t rc = run.Begin(params->p[0][0], 0.05f); rc != MP_SUCCESS) return rc;
        const MP_Params& p = *run.frame.Params();
        // Each channel has its own strength from rows 1 to 3; 0 keeps the channel as it is and 1
        // replaces it with the bilateral mean.
        const float tr = MP_SliderValue(p.p[1][0]), tg = MP_SliderValue(p.p[2][0]), tb = MP_SliderValue(p.p[3][0]);
        const MP_BilateralWindow& win = run.window;
        const uint16_t* lum = run.lum.get();
        const float* range = run.range.data() + 65535;
        auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
            const int32_t L0 = lum[size_t(y) * size_t(W) + size_t(x)];
            // A window without samples (a one-row picture with a loop step above the radius)
            // leaves the pixel as it is instead of mixing it with black.
            const MP_BilateralColorSums sums = MP_BilateralColorSumsAt(win, lum, src, range, x, y, L0, MP_BilateralNoExtra{});
            const MP_Color A = sums.Mean(s);
            return MP_Color{s.r * (1.0f - tr) + tr * A.r, s.g * (1.0f - tg) + tg * A.g, s.b * (1.0f - tb) + tb * A.b};
        };
        if (int32_t rc = run.frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
        return run.frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

int32_t MP_calcPixelVeilingGlare(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                 MP_Params* params) {
    if (MP_BilateralBadCall(src, dst, params)) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        MP_BilateralRun run(W, H, src, dst, dstBpp, params, 3, 4, true);
        if (int32_t rc = run.Begin(params->p[0][0], 0.01f); rc != MP_SUCCESS) return rc;
        const MP_Params& p = *run.frame.Params();
        const float u = MP_SliderValue(p.p[1][0]);
        std::vector<float> curve(65536);
        float* grad = MP_GetGradationTable();
        MP_MT_FillGradationTable(grad, &p, 2);
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i)
                curve[size_t(i)] = float(std::pow(double(i) / 65535.0, 1.0 - double(u) / 2.0));
        });
        const MP_BilateralWindow& win = run.window;
        const uint16_t* lum = run.lum.get();
        const float* range = run.range.data() + 65535;
        const float* Q = curve.data();
        auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
            const int32_t L0 = lum[size_t(y) * size_t(W) + size_t(x)];
            const MP_BilateralColorSums sums = MP_BilateralColorSumsAt(win, lum, src, range, x, y, L0, MP_BilateralNoExtra{});
            const MP_Color A = sums.Mean(s);
            const float K = grad[L0];
            auto push = [&](float a, float c) {
                const float q = Q[MP_SampleIndex(std::fabs(a - c) * 65535.0f)];
                // A channel below the mean moves further down, and one at or above it moves up, so
                // the difference from the mean grows.
                float v = c < a ? c - q : c + q;
                // Clamps the pushed value to the unit range before the curve blend. For example, a
                // = 0.5, c = 0.4 and u = 1 give q ≈ 0.316 and v ≈ 0.084, which K = 1 keeps.
                v = MP_ClampUnit(v * u + c * (1.0f - u));
                return v * K + c * (1.0f - K);
            };
            return MP_Color{push(A.r, s.r), push(A.g, s.g), push(A.b, s.b)};
        };
        if (int32_t rc = run.frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
        return run.frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
