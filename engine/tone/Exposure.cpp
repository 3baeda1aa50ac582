// Exposure simulation: re-exposure from one exposure value to another through a power curve,
// and the synthetic exposure that bends the luminance while keeping the channel ratios.
#include <cmath>
#include <new>
#include <vector>

#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

// Rows: 0 exposure value of the source, 1 exposure value wanted (both 0..1). The curve is
// x^(t/r) with r = (1.5 - p0)^1.3 and t = (1.5 - p1)^1.3; equal values leave the picture.
int32_t MP_calcPixelReExposePicture(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                    int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float r = std::pow(1.5f - params->p[0][0], 1.3f);
    const float t = std::pow(1.5f - params->p[1][0], 1.3f);
    const float invR = 1.0f / r;
    const double e = double(invR) * double(t);
    std::vector<uint16_t> table;
    try {
        table.resize(kTableSize);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_OperatorRows rows;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    uint16_t* T = table.data();
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i)
            T[i] = MP_FloatToSample(float(std::pow(double(float(i) * kSample), e)));
    });
    const int32_t w = width;
    auto effect = [T](int32_t, int32_t, MP_Color s) {
        return MP_Color{float(T[UnitIndex(s.r + 0.5f * kSample)]) * kSample,
                        float(T[UnitIndex(s.g + 0.5f * kSample)]) * kSample,
                        float(T[UnitIndex(s.b + 0.5f * kSample)]) * kSample};
    };
    auto plainRow = [T, w](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < 3 * w; ++x) d[x] = T[s[x]];
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Row 0: exposure p, 0.5 neutral. Above 0.5 the luminance is raised to e = 1/(2d + 1) and the
// image lifted by d/2; below it lowered with e = 2d + 1 and an offset of d/8.
int32_t MP_calcPixelSyntheticExposePicture(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                           int32_t, int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float p = params->p[0][0];
    const bool brighten = p > 0.5f;
    float d, e, a;
    if (brighten) {
        d = (p - 0.5f) * 2.0f;
        e = 1.0f / (2.0f * d + 1.0f);
        a = d * 0.5f;
    } else {
        d = (0.5f - p) * 2.0f;
        e = 2.0f * d + 1.0f;
        a = d * 0.125f;
    }
    MP_OperatorRows rows;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    float* F = MP_GetTonePowerTable();
    FillTable(F, [e](int32_t i) { return std::pow(float(i) * kSample, e - 1.0f); });
    const MP_Params* q = frame.Params();
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        const float lum = Luminance(q, s.r, s.g, s.b) + 0.001f;
        const float f = F[UnitIndex(lum)];
        if (brighten) {
            return MP_Color{MP_Minf(s.r * f + a, 1.0f), MP_Minf(s.g * f + a, 1.0f), MP_Minf(s.b * f + a, 1.0f)};
        }
        return MP_Color{MP_Maxf(s.r * f - a, 0.0f), MP_Maxf(s.g * f - a, 0.0f), MP_Maxf(s.b * f - a, 0.0f)};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
