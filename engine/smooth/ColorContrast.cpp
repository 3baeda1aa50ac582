// Colour contrast: each channel pushed away from the bilateral mean colour through the scaled
// contrast curve, around a blend of that mean and the pixel's own luminance.
#include <cmath>
#include <new>
#include <vector>

#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"
#include "engine/smooth/BilateralMean.h"
#include "engine/smooth/EdgeSmooth.h"

int32_t MP_calcPixelColorContrast(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                  MP_Params* params) {
    if (MP_BilateralBadCall(src, dst, params)) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        MP_BilateralRun run(W, H, src, dst, dstBpp, params, 3, 4, true);
        // Begin runs first, and from here on the tables and sums read their values through the
        // frame's parameters.
        if (int32_t rc = run.Begin(params->p[0][0], 0.01f); rc != MP_SUCCESS) return rc;
        const MP_Params& p = *run.frame.Params();
        // sigma is 0 at a slider value of 0.25, so a value below 0.25 makes the curve pull towards
        // the mean instead of pushing away.
        const float sigma = (MP_SliderValue(p.p[1][0]) - 0.25f) * 8.0f;
        // q = sigma / 7 sets how far the base moves from the pixel's luminance towards the mean
        // channel.
        const float q = sigma / 7.0f;
        const float lr = p.lumr, lg = p.lumg, lb = p.lumb;
        float* grad = MP_GetGradationTable();
        MP_MT_FillGradationTable(grad, &p, 2);
        std::vector<float> curve(65536);
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) {
                const double t = double(i) / 65535.0;
                // curve[i] = sigma x t^(1 + 4t). It stays small for small differences: t = 0.5
                // gives 0.125 sigma, while t = 1 gives sigma.
                curve[size_t(i)] = sigma * float(std::pow(t, 1.0 + 4.0 * t));
            }
        });
        const MP_BilateralWindow& win = run.window;
        const uint16_t* lum = run.lum.get();
        const float* range = run.Range();
        const float* C = curve.data();
        auto effect = [&](int32_t x, int32_t y, MP_Color c) -> MP_Color {
            const float l0 = lr * c.r + lg * c.g + lb * c.b;
            const int32_t i0 = MP_SampleIndex(l0 * 65535.0f);
            const MP_BilateralColorSums sums =
                MP_BilateralColorSumsAt(win, lum, src, range, x, y, i0, MP_BilateralNoExtra{});
            const MP_Color m = sums.Mean(c);
            // The 0.001 keeps black pixels from dividing by zero. It also keeps the multiplier
            // slightly below 1 when nothing is pushed.
            const float scale = 1.0f / (l0 + 0.001f);
            auto push = [&](float cv, float mv) {
                const float base = mv * q + l0 * (1.0f - q);
                const float d = cv - mv;
                // The curve is indexed by the size of the difference from the mean, and its sign
                // decides whether the push raises or lowers the base.
                const float a = d >= 0.0f ? base + C[MP_SampleIndex(d * 65535.0f)]
                                          : base - C[MP_SampleIndex(-d * 65535.0f)];
                // The channel is multiplied by a / l0. With sigma = 0, a = l0 and the channel
                // comes back nearly unchanged.
                return MP_ClampUnit(cv * a * scale);
            };
            const float g = grad[i0];
            const MP_Color o{push(c.r, m.r), push(c.g, m.g), push(c.b, m.b)};
            // The gradation value at the source luminance mixes the pushed colour with the source.
            return MP_Color{o.r * g + c.r * (1.0f - g), o.g * g + c.g * (1.0f - g), o.b * g + c.b * (1.0f - g)};
        };
        if (int32_t rc = run.frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
        return run.frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
