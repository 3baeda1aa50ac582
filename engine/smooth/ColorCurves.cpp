// Per-pixel colour curves: negative, sepia toning, per-channel gamma, colour balance, sigmoid
// channel curves and channel exchange. Each output pixel depends on its own source pixel only,
// so source and destination may be the same buffer.
#include <cmath>
#include <new>
#include <vector>

#include "ColorOperators.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"

namespace {

// Each table has one entry per 16-bit sample value, so the integer row paths can index tables with
// raw samples.
constexpr int32_t kTableSize = 65536;

MP_OperatorRows Rows(int32_t layerRow, int32_t geometryRow) {
    MP_OperatorRows rows;
    rows.layerRow = layerRow;
    rows.geometryRow = geometryRow;
    rows.progressStep = 8;
    return rows;
}

// Exponent of a channel-gamma slider: (1 - v) x 1.99 + 0.005 (1.995 .. 0.005, 1 at 0.5).
float ChannelExponent(float slider) { return (1.0f - MP_Slider01(slider, 0.5f)) * 1.99f + 0.005f; }

// The power tables of GammaColor and ColorBalance and their shared workers. A channel whose
// exponent is exactly 1 passes its samples through unchanged (the table would lower about
// half of them by one unit through the float round trip).
int32_t RunPowerCurves(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int32_t dstBpp,
                       const MP_Params* params, const float e[3]) {
    // The frame starts before the tables are allocated, so its errors come back before memory is
    // spent.
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, Rows(3, 4));
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<float> tables;
    try {
        tables.resize(size_t(3) * kTableSize);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    float* t = tables.data();
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const double q = double(i) * (1.0 / 65535.0);
            // Powers are taken in double, and each channel gets its own 65,536-entry slice of the
            // shared buffer.
            for (int c = 0; c < 3; ++c) t[size_t(c) * kTableSize + i] = float(std::pow(q, double(e[c])));
        }
    });
    // The comparison is exact, so only an exponent of precisely 1.0f bypasses the table.
    const bool identity[3] = {e[0] == 1.0f, e[1] == 1.0f, e[2] == 1.0f};
    auto effect = [t](int32_t, int32_t, MP_Color s) {
        // The + 0.5 rounds to the nearest table entry rather than truncating.
        return MP_Color{t[MP_SampleTableIndex(s.r * 65535.0f + 0.5f)],
                        t[kTableSize + MP_SampleTableIndex(s.g * 65535.0f + 0.5f)],
                        t[2 * kTableSize + MP_SampleTableIndex(s.b * 65535.0f + 0.5f)]};
    };
    // The integer worker indexes each table by the raw sample directly, and identity channels copy
    // the sample.
    auto plain = [t, identity, width](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3)
            for (int c = 0; c < 3; ++c)
                d[c] = identity[c] ? s[c] : MP_FloatToSample(t[size_t(c) * kTableSize + s[c]]);
    };
    // Both the float effect and the 16-bit row worker are handed to the same pass.
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

}  // namespace

int32_t MP_calcPixelNegative(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                             int32_t dstBpp, MP_Params* params) {
    return MP_RunPixelOperator(
        width, height, src, dst, dstBpp, params, Rows(0, 1),
        [](int32_t, int32_t, MP_Color s) { return MP_Color{1.0f - s.r, 1.0f - s.g, 1.0f - s.b}; },
        [width](int32_t, const uint16_t* s, uint16_t* d) {
            // A row holds width x 3 interleaved samples, and 65535 - s never leaves the 16-bit
            // range.
            for (int32_t i = 0; i < width * 3; ++i) d[i] = uint16_t(65535 - s[i]);
        });
}

int32_t MP_calcPixelSepia(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                          int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    // Tone factors: the tone colour relative to its own mean, so a grey tone gives factors 1.
    const float r = MP_Slider01(params->p[1][2], 0.5f), g = MP_Slider01(params->p[1][3], 0.5f),
                b = MP_Slider01(params->p[1][4], 0.5f);
    const float m = (r + g + b) / 3.0f;
    // Example: a tone of (0.8, 0.5, 0.2) has mean 0.5 and gives factors (1.3, 1.0, 0.7).
    const float f[3] = {r - m + 1.0f, g - m + 1.0f, b - m + 1.0f};
    const float lum[3] = {params->lumr, params->lumg, params->lumb};

    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, Rows(2, 3));
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::vector<float> curve;
    try {
        curve.resize(kTableSize);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    float* t = curve.data();
    const float* row = params->p[0];
    MP_ForTable([&](int32_t i0, int32_t i1) {
        // The spline from preset row p[0] maps luminance to the toning amount. It passes the even
        // entries first, then the odd ones.
        MP_cubicSplineTable(i0, i1, t, row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5],
                            row[7], row[9], row[11]);
    });
    const int32_t w[3] = {MP_FixedWeight14(lum[0]), MP_FixedWeight14(lum[1]), MP_FixedWeight14(lum[2])};
    // The factors become 14-bit fixed point. A factor of 1.3 becomes trunc(1.3 x 16383) = 21297.
    const int64_t F[3] = {int64_t(f[0] * 16383.0f), int64_t(f[1] * 16383.0f), int64_t(f[2] * 16383.0f)};
    auto effect = [t, f, lum](int32_t, int32_t, MP_Color s) {
        const float l = lum[0] * s.r + lum[1] * s.g + lum[2] * s.b;
        const float k = t[MP_SampleTableIndex(l * 65535.0f)];
        return MP_Color{l * k * f[0] + s.r * (1.0f - k), l * k * f[1] + s.g * (1.0f - k),
                        l * k * f[2] + s.b * (1.0f - k)};
    };
    // 14-bit fixed point: luminance from integer weights, the toned colour L x F, mixed with
    // the source by the curve at L.
    auto plain = [t, w, F, width](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
            int64_t L = (int64_t(s[0]) * w[0] + int64_t(s[1]) * w[1] + int64_t(s[2]) * w[2]) >> 14;
            // The integer weights can add up to more than 16384, so L is capped to keep t[L]
            // inside the table.
            if (L > 65535) L = 65535;
            const int64_t k = MP_FixedWeight14(t[L]);
            for (int c = 0; c < 3; ++c)
                d[c] = MP_ClampSampleInt((k * ((L * F[c]) >> 14) + (16384 - k) * int64_t(s[c])) >> 14);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

int32_t MP_calcPixelGammaColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const float e[3] = {ChannelExponent(params->p[0][0]), ChannelExponent(params->p[1][0]),
                        ChannelExponent(params->p[2][0])};
    return RunPowerCurves(width, height, src, dst, dstBpp, params, e);
}

int32_t MP_calcPixelColorBalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const float e0[3] = {ChannelExponent(params->p[0][0]), ChannelExponent(params->p[1][0]),
                         ChannelExponent(params->p[2][0])};
    // The deviations measure how far each channel's exponent lies from about 1, the value its
    // neutral slider 0.5 gives.
    const float d[3] = {std::fabs(1.0f - e0[0]), std::fabs(1.0f - e0[1]), std::fabs(1.0f - e0[2])};
    // Each channel's exponent is lowered by half of the other two channels' deviations.
    float e[3] = {e0[0] - (d[1] + d[2]) * 0.5f, e0[1] - (d[0] + d[2]) * 0.5f, e0[2] - (d[0] + d[1]) * 0.5f};
    // Example: red at 0.75 gives e0 of about 0.5025 and d of about 0.4975, so green and blue drop
    // to about 0.751. The clamp holds every exponent within 0..4.
    for (float& x : e) x = MP_Clampf(x, 0.0f, 4.0f);
    return RunPowerCurves(width, height, src, dst, dstBpp, params, e);
}

int32_t MP_calcPixelSigmoidColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    struct Curve {
        float g, k, lo, hi;
    } curve[3];
    for (int c = 0; c < 3; ++c) {
        const float v = MP_Slider01(params->p[2 * c][0], 0.5f);
        const float spread = MP_Slider01(params->p[2 * c + 1][0], 0.0f);
        // g = 1.5 - v runs from 1.5 at v = 0 to 0.5 at v = 1.
        curve[c].g = 1.0f - v + 0.5f;
        // k runs from 1 to 4, so lo is below 0.5 and hi is above it, and the divisor hi - lo never
        // reaches zero.
        curve[c].k = spread * 3.0f + 1.0f;
        curve[c].lo = float(1.0 / (std::exp(double(curve[c].k)) + 1.0));
        // lo and hi are the logistic values at y = 0 and y = 1. With k = 1 they are about 0.269
        // and 0.731.
        curve[c].hi = float(1.0 / (std::exp(-double(curve[c].k)) + 1.0));
    }
    // Power curve, then the logistic curve on -k..k normalised to run from 0 to 1.
    auto apply = [curve](int c, float x) {
        const Curve& q = curve[c];
        const float y = float(std::pow(double(x), double(q.g)));
        const float z = float(1.0 / (std::exp(-double(q.k) * (2.0 * double(y) - 1.0)) + 1.0));
        // The normalisation maps y = 0 to 0 and y = 1 to 1, so only the shape between the ends
        // changes.
        return (z - q.lo) / (q.hi - q.lo);
    };
    auto effect = [apply](int32_t, int32_t, MP_Color s) {
        return MP_Color{apply(0, s.r), apply(1, s.g), apply(2, s.b)};
    };
    // This operator hands over only the float effect, with no integer row worker.
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, Rows(6, 7), effect);
}

int32_t MP_calcPixelColorExchange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const float a = MP_Slider01(params->p[0][0], 0.0f), b = MP_Slider01(params->p[1][0], 0.0f),
                c = MP_Slider01(params->p[2][0], 0.0f);
    // Red-green, then red-blue, then green-blue, each on the result of the one before.
    auto exchange = [a, b, c](float R, float G, float B) {
        const float R1 = R * (1.0f - a) + G * a, G1 = G * (1.0f - a) + R * a;
        const float R2 = R1 * (1.0f - b) + B * b, B2 = B * (1.0f - b) + R1 * b;
        // Every step reads results of the step before. With a = 1 and b = c = 0, red and green are
        // swapped, while a = 0.5 sets both to their average.
        const float G3 = G1 * (1.0f - c) + B2 * c, B3 = B2 * (1.0f - c) + G1 * c;
        return MP_Color{R2, G3, B3};
    };
    return MP_RunPixelOperator(
        width, height, src, dst, dstBpp, params, Rows(3, 4),
        [exchange](int32_t, int32_t, MP_Color s) { return exchange(s.r, s.g, s.b); },
        [exchange, width](int32_t, const uint16_t* s, uint16_t* d) {
            for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
                // The mix is linear, so it works on raw sample values just as on the 0..1 scale.
                // Results are clamped back to 16 bits.
                const MP_Color o = exchange(float(s[0]), float(s[1]), float(s[2]));
                d[0] = MP_ClampSample(o.r);
                d[1] = MP_ClampSample(o.g);
                d[2] = MP_ClampSample(o.b);
            }
        });
}
