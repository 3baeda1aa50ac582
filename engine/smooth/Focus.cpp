// Focus: a sharp zone around a centre and the bilateral blur increasing outside it. The
// sharpness is the fourth power of the cosine of the angle under which a pixel is seen from a
// point at height z above the centre.
#include <cmath>
#include <new>

#include "engine/blocks/Scalar.h"
#include "engine/smooth/BilateralMean.h"
#include "engine/smooth/EdgeSmooth.h"

namespace {

// Centre coordinates may lie outside the picture; NaN puts the centre in the middle and
// values are kept to a range in which the squares stay finite.
float Centre(float v) { return MP_SliderValue(v, -1000.0f, 1000.0f, 0.5f); }

}  // namespace

float MP_FocusAlpha(int32_t x, int32_t y, int32_t W, int32_t H, float size, float cx, float cy) {
    const float v = float(std::pow(double(1.0f - MP_SliderValue(size)), 0.33)) * 1.99f;
    const float z = 2.0f - std::fabs(v);
    const float m = float(W < H ? W : H);
    const float dx = (float(x) * (1.0f / float(W)) - cx) * float(W) / m;
    const float dy = (float(y) * (1.0f / float(H)) - cy) * float(H) / m;
    const float z2 = z * z;
    const float c = z2 / (dx * dx + dy * dy + z2);
    return c * c;
}

int32_t MP_calcPixelFocus(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                          MP_Params* params) {
    if (MP_BilateralBadCall(src, dst, params)) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    try {
        MP_BilateralRun run(W, H, src, dst, dstBpp, params, 3, 4, true);
        // Focus never wraps columns, also in panorama mode.
        if (int32_t rc = run.Begin(params->p[0][0], 0.25f, false); rc != MP_SUCCESS) return rc;
        const MP_Params& p = *run.frame.Params();
        const float size = p.p[1][0], cx = Centre(p.p[2][0]), cy = Centre(p.p[2][1]);
        const MP_BilateralWindow& win = run.window;
        const uint16_t* lum = run.lum.get();
        const float* range = run.Range();
        auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
            const int32_t L0 = lum[size_t(y) * size_t(W) + size_t(x)];
            const MP_BilateralColorSums sums =
                MP_BilateralColorSumsAt(win, lum, src, range, x, y, L0, MP_BilateralNoExtra{});
            const MP_Color A = sums.Mean(s);
            const float a = MP_FocusAlpha(x, y, W, H, size, cx, cy);
            const float b = 1.0f - a;
            return MP_Color{s.r * a + A.r * b, s.g * a + A.g * b, s.b * a + A.b * b};
        };
        if (int32_t rc = run.frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
        return run.frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
