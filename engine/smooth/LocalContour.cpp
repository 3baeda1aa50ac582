// Local contour: brightens (or darkens) a pixel by how far its luminance lies from the
// bilateral luminance mean, in proportion to the square of each channel (black stays black).
#include <cmath>
#include <new>

#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"
#include "engine/smooth/BilateralMean.h"
#include "engine/smooth/EdgeSmooth.h"

int32_t MP_calcPixelLocalContour(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                                 MP_Params* params) {
    if (MP_BilateralBadCall(src, dst, params)) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        // Direct form: a pixel reads only its own colour and the luminance map.
        MP_BilateralRun run(W, H, src, dst, dstBpp, params, 3, 4, false);
        if (int32_t rc = run.Begin(params->p[0][0], 0.01f); rc != MP_SUCCESS) return rc;
        const MP_Params& p = *run.frame.Params();
        const float kappa = (MP_SliderValue(p.p[1][0]) - 0.5f) * 3.0f;
        float* grad = MP_GetGradationTable();
        MP_MT_FillGradationTable(grad, &p, 2);
        const MP_BilateralWindow& win = run.window;
        const uint16_t* lum = run.lum.get();
        const float* range = run.Range();
        auto effect = [&](int32_t x, int32_t y, MP_Color c) -> MP_Color {
            const int32_t L0 = lum[size_t(y) * size_t(W) + size_t(x)];
            const float l0 = float(L0) / 65535.0f;
            const float A = MP_BilateralLuminanceMean(win, lum, range, x, y, L0);
            const float d = l0 - A / 65535.0f;
            const float u = 1.0f - (1.0f - std::fabs(d) * kappa);
            const float g = grad[L0];
            auto lift = [&](float v) { return MP_ClampUnit(v + v * v * u) * g + v * (1.0f - g); };
            return MP_Color{lift(c.r), lift(c.g), lift(c.b)};
        };
        if (int32_t rc = run.frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
        return run.frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
