// Colour-cloud removal: the bilateral mean colour replaces a pixel's colour as far as its
// neighbourhood is flat (the weighted mean luminance difference, through a power table), and
// the pixel's own luminance is restored, so only colour changes.
#include <cmath>
#include <new>
#include <vector>

#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"
#include "engine/smooth/BilateralMean.h"
#include "engine/smooth/EdgeSmooth.h"

int32_t MP_calcPixelColorClouds(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                MP_Params* params) {
    // Argument checks come before the size check, so a zero-sized image with valid pointers
    // returns success without touching dst.
    if (MP_BilateralBadCall(src, dst, params)) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    // The allocations in the bilateral run and the detail table throw bad_alloc, which becomes
    // MP_OUTOFMEMORY at the end.
    try {
        // The range weight 1 / (delta / 65535 + 0.01) of the absolute difference delta = |L - i0|.
        MP_BilateralRun run(W, H, src, dst, dstBpp, params, 3, 4, true);
        if (int32_t rc = run.Begin(params->p[0][0], 0.01f); rc != MP_SUCCESS) return rc;
        const MP_Params& p = *run.frame.Params();
        // e = 0.05 + 1.95 x slider value, so a value of 0.5 gives e = 1.025.
        const double e = 0.05 + 1.95 * double(MP_SliderValue(p.p[1][0]));
        const float lr = p.lumr, lg = p.lumg, lb = p.lumb;
        float* grad = MP_GetGradationTable();
        // Gradation row 2 decides, per source luminance, how much of the result replaces the
        // source.
        MP_MT_FillGradationTable(grad, &p, 2);
        std::vector<float> detail(65536);
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) {
                const double t = std::pow(double(i) / 65535.0, e);
                // detail[i] = (i / 65535)^(2e). With e = 1, index 32768 gives about 0.25.
                detail[size_t(i)] = float(t * t);
            }
        });
        const MP_BilateralWindow& win = run.window;
        const uint16_t* lum = run.lum.get();
        const float* range = run.Range();
        const float* Dt = detail.data();
        auto effect = [&](int32_t x, int32_t y, MP_Color c) -> MP_Color {
            const float l0 = lr * c.r + lg * c.g + lb * c.b;
            const int32_t i0 = MP_SampleIndex(l0 * 65535.0f);
            float sd = 0.0f;
            const MP_BilateralColorSums sums = MP_BilateralColorSumsAt(
                win, lum, src, range, x, y, i0, [&](int32_t d, float w) { sd += w * float(d < 0 ? -d : d); });
            const MP_Color m = sums.Mean(c);
            // With no weight at all the mean difference is 0, and the pixel counts as flat.
            const float mean = sums.w > 0.0f ? sd / sums.w / 65535.0f : 0.0f;
            // The factor 32 saturates early: a mean difference of 1/32 of full scale reaches index
            // 65535, so D = detail[65535] = 1 and the pixel keeps its own colour. A flat
            // neighbourhood gives D near 0 and takes the mean colour.
            const float D = Dt[MP_SampleIndex(std::fmin(65535.0f, mean * 32.0f * 65535.0f))];
            const MP_Color ec{m.r * (1.0f - D) + c.r * D, m.g * (1.0f - D) + c.g * D, m.b * (1.0f - D) + c.b * D};
            // k rescales the mixed colour to the source luminance l0. The 0.001 keeps the divisor
            // above zero for a black mixed colour.
            const float k = l0 / (lr * ec.r + lg * ec.g + lb * ec.b + 0.001f);
            const float g = grad[i0];
            // Each channel is capped at 1 after the luminance rescale, then blended with the
            // source by the gradation value.
            auto fin = [&](float ev, float cv) { return std::fmin(1.0f, ev * k) * g + cv * (1.0f - g); };
            return MP_Color{fin(ec.r, c.r), fin(ec.g, c.g), fin(ec.b, c.b)};
        };
        if (int32_t rc = run.frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
        return run.frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
