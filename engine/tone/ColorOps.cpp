// Colour filter, colour intensity and vibrance, blend with the unprocessed image, colour mix.
#include <cmath>

#include "engine/denoising/DenoiseTables.h"
#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

void FillMaskRow1(MP_Params* p) {
    TaskFuncParams t;
    t.params = p;
    MP_FrameTablePass(&MP_calcSplineCurveTable, t);
}

// power[i] = (log2(1 + i x k))^e, written as (ln(1 + x))^e / (ln 2)^e.
void FillLogPower(float exponent) {
    MP_PowerTableJob job;
    job.exponent = exponent;
    job.scale = 1.0f / std::pow(std::log(2.0f), exponent);
    TaskFuncParams t;
    t.data = &job;
    MP_FrameTablePass(&MP_calcLogPowerTable, t);
}

template <class EffectFn>
int32_t RunSimple(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                  MP_Params* params, int32_t layerRow, int32_t geometryRow, int32_t step, EffectFn&& effect) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = layerRow;
    rows.geometryRow = geometryRow;
    rows.progressStep = step;
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect);
}

// The intensity curve of one pixel from its floored samples: the channels through the power
// curve, rescaled to their old sum, mixed with the floored pixel by the mask at its luminance.
struct IntensityPixel {
    MP_Color floored;
    MP_Color curve;  // t x n + (1 - t) x s'
};
inline IntensityPixel Intensity(const MP_Params* q, const float* power, const float* mask, MP_Color s) {
    IntensityPixel o;
    const MP_Color f{0.001f + 0.999f * s.r, 0.001f + 0.999f * s.g, 0.001f + 0.999f * s.b};
    const float qr = power[UnitIndex(f.r)], qg = power[UnitIndex(f.g)], qb = power[UnitIndex(f.b)];
    const float Q = qr + qg + qb;
    const float g = Q > 0.0f ? (f.r + f.g + f.b) / Q : 1.0f;
    const float nr = MP_Minf(qr * g, 1.0f), ng = MP_Minf(qg * g, 1.0f), nb = MP_Minf(qb * g, 1.0f);
    const float t = mask[UnitIndex(Luminance(q, f.r, f.g, f.b))];
    o.floored = f;
    o.curve = MP_Color{t * nr + (1.0f - t) * f.r, t * ng + (1.0f - t) * f.g, t * nb + (1.0f - t) * f.b};
    return o;
}

}  // namespace

// Rows: 0 hue (0..1 = a full turn of the six filter colours), 1 intensity, 2 decolouring,
// layer 3, geometry 4.
int32_t MP_calcPixelColorFilter(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    static const float kSectors[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                         {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    // The hue wraps into [0, 1) before it picks a sector (1 is red again, like 0).
    float hue = params->p[0][0];
    hue = std::isfinite(hue) ? hue - std::floor(hue) : 0.0f;
    const float h6 = hue * 6.0f;
    const int32_t i = TruncLimited(std::floor(h6), 0, 5);
    const int32_t j = (i + 1) % 6;
    const float f = h6 - std::floor(h6);
    const float o = 4.0f * params->p[1][0];
    float F[3];
    for (int c = 0; c < 3; ++c) {
        const float fc = (1.0f - f) * kSectors[i][c] + f * kSectors[j][c];
        F[c] = 0.5f * (1.0f - o) + o * fc;
    }
    const float a = 1.0f - params->p[2][0];
    const float sum = F[0] + F[1] + F[2];
    const float inv = sum > 0.0f ? 1.0f / sum : 1.0f;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 4;
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        const float D = MP_Minf((F[0] * s.r + F[1] * s.g + F[2] * s.b) * inv, 1.0f);
        float M = (s.r + s.g + s.b) * 0.33333f;
        if (M < 0.001f) M = 0.001f;
        const float k = D / M * a, base = D * (1.0f - a);
        return MP_Color{Clamp01(base + s.r * k), Clamp01(base + s.g * k), Clamp01(base + s.b * k)};
    };
    const int32_t w = width;
    // In sample units: D is limited to 65535 and the mean floored at 0.001 of one unit.
    auto plainRow = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < 3 * w; x += 3) {
            const float R = s[x], G = s[x + 1], B = s[x + 2];
            const float D = MP_Minf((F[0] * R + F[1] * G + F[2] * B) * inv, 65535.0f);
            float M = (R + G + B) * 0.33333f;
            if (M < 0.001f) M = 0.001f;
            const float k = D / M * a, base = D * (1.0f - a);
            d[x] = MP_ClampSample(base + R * k);
            d[x + 1] = MP_ClampSample(base + G * k);
            d[x + 2] = MP_ClampSample(base + B * k);
        }
    };
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect, plainRow);
}

// Rows: 0 strength (0.5625 default, curve exponent k = 1.875), 1 masking spline, layer 2,
// geometry 3.
int32_t MP_calcPixelColorIntensity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    FillLogPower(MP_ColorIntensityExponent(params->p[0][0]));
    FillMaskRow1(frame.Params());
    const float* power = MP_GetTonePowerTable();
    const float* mask = MP_CurveTable;
    const MP_Params* q = frame.Params();
    auto effect = [=](int32_t, int32_t, MP_Color s) { return Intensity(q, power, mask, s).curve; };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 vibrance A (0.5 neutral), 1 masking spline, layer 2, geometry 3. The intensity curve
// weighted per pixel by saturation and hue (strongest for weak, bluish colours).
int32_t MP_calcPixelColorVibrance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const float A = params->p[0][0];
    FillLogPower(MP_ColorIntensityExponent(A));
    FillMaskRow1(frame.Params());
    const float* power = MP_GetTonePowerTable();
    const float* mask = MP_CurveTable;
    const MP_Params* q = frame.Params();
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        const IntensityPixel ip = Intensity(q, power, mask, s);
        const MP_Color f = ip.floored;
        const Hsv hsv = RgbToHsvDegrees(f.r, f.g, f.b);
        const float H = hsv.h, S = hsv.s;
        const float h = H >= 30.0f ? std::fabs(210.0f - H) / 180.0f : (H + 150.0f) / 180.0f;
        const float b = A >= 0.5f ? 1.0f - (S + std::sqrt(h)) * 0.5f : 1.0f - (0.6f * S * S + 0.4f * A);
        return MP_Color{b * ip.curve.r + (1.0f - b) * f.r, b * ip.curve.g + (1.0f - b) * f.g,
                        b * ip.curve.b + (1.0f - b) * f.b};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 amount h = 2 p - 1, 1 masking spline, layer 2, geometry 3. The source is the
// unprocessed image, the destination the current one (and the result).
int32_t MP_calcPixelOriginalBlend(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    // The current image is the frame's source colour: blends and untouched pixels keep it.
    MP_DriverFrame frame(width, height, dst, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    FillMaskRow1(frame.Params());
    const float h = 2.0f * params->p[0][0] - 1.0f;
    const float* mask = MP_CurveTable;
    const MP_Params* q = frame.Params();
    const uint16_t* org = src;
    const int32_t w = width;
    auto effect = [=](int32_t x, int32_t y, MP_Color cur) {
        const MP_Color o = MP_SourceColor(org + (size_t(y) * w + x) * 3);
        const float t = mask[UnitIndex(Luminance(q, cur.r, cur.g, cur.b))];
        const MP_Color mixed = MP_MixColor(cur, o, h);
        return MP_MixColor(cur, mixed, t);
    };
    auto plainRow = [=](int32_t y, const uint16_t* s, uint16_t* d) {
        const uint16_t* o = org + size_t(y) * w * 3;
        for (int32_t x = 0; x < 3 * w; x += 3) {
            const float R = s[x], G = s[x + 1], B = s[x + 2];
            const float t = mask[SampleIndex(Luminance(q, R, G, B))];
            for (int c = 0; c < 3; ++c) {
                const float cur = s[x + c];
                const float mixed = h * float(o[x + c]) + (1.0f - h) * cur;
                d[x + c] = MP_ClampSample(t * mixed + (1.0f - t) * cur);
            }
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 amount m, 1 colour (p[1][2..4]), layer 2, geometry 3. The pixel recoloured toward
// the mix colour at its own luminance.
int32_t MP_calcPixelColorMix(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                             int32_t dstBpp, MP_Params* params) {
    MP_Color mc{params->p[1][2], params->p[1][3], params->p[1][4]};
    if (!(mc.r * mc.r + mc.g * mc.g + mc.b * mc.b > 0.0f)) mc = MP_Color{0.57735f, 0.57735f, 0.57735f};
    const float m = params->p[0][0];
    const float wgt = m / (Luminance(params, mc.r, mc.g, mc.b) + 0.001f);
    const MP_Params* q = params;
    return RunSimple(width, height, src, dst, dstBpp, params, 2, 3, 8, [=](int32_t, int32_t, MP_Color s) {
        const float v = wgt * Luminance(q, s.r, s.g, s.b);
        return MP_Color{Clamp01((1.0f - m) * s.r + mc.r * v), Clamp01((1.0f - m) * s.g + mc.g * v),
                        Clamp01((1.0f - m) * s.b + mc.b * v)};
    });
}
