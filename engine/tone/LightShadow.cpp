// Light and shadow: clip highlights at a white level and shadows at a black level, then bend
// both with power curves mixed in by luminance (Q = L^2 for the highlights, V = (1 - L) / 2 for
// the shadows). Colour light/shadow: a logarithmic power curve per channel, rescaled to the
// pixel's channel sum and mixed in by the distance of the luminance from mid grey.
#include <cmath>

#include "engine/tone/ToneComposites.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

constexpr double kSampleD = 65537.0 / 4294967296.0;

// The module's highlight and shadow tables (rebuilt by every run; callers hold the engine lock).
float g_highTable[kTableSize];
float g_shadowTable[kTableSize];

inline float PowF(double base, double e) { return float(std::pow(base, e)); }

}  // namespace

// Rows: 0 white clip (W = 0.5 p + 0.5), 1 black clip (K = 0.5 p), 2 highlights, 3 shadows
// (exponent (1 - p) x 1.9 + 0.05; the highlight curve uses its square), layer 4, geometry 5.
int32_t MP_calcPixelLightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const float W = 0.5f * Slider(params->p[0][0], 0.0f, 1.0f, 1.0f) + 0.5f;
    const float K = 0.5f * Slider(params->p[1][0], 0.0f, 1.0f, 0.0f);
    const float h = (1.0f - Slider(params->p[2][0], 0.0f, 1.0f, 0.5f)) * 1.9f + 0.05f;
    const float s = (1.0f - Slider(params->p[3][0], 0.0f, 1.0f, 0.5f)) * 1.9f + 0.05f;
    const bool blending = frame.Blending();
    // The plain worker works in sample units, so its tables hold the clamped value x 65535.
    const float scale = blending ? 1.0f : 65535.0f;
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const double x = double(i) * kSampleD;
            g_highTable[i] = Clamp01(PowF(x, double(h) * double(h))) * scale;
            g_shadowTable[i] = Clamp01(PowF(0.999 * x + 0.001, double(s))) * scale;
        }
    });
    const float* TH = g_highTable;
    const float* TS = g_shadowTable;
    const MP_Params* p = frame.Params();
    // c: channel values in the unit (masked) or the sample (plain) scale; L on 0..1.
    auto curve = [=](float c[3], float L, float unit) {
        if (L > W) {
            const float f = W / L;
            for (int k = 0; k < 3; ++k) c[k] *= f;
        }
        if (L < K) c[0] = c[1] = c[2] = 0.0f;
        const float Q = L * L;
        const float V = (1.0f - L) * 0.5f;
        for (int k = 0; k < 3; ++k) {
            const float c1 = Q * TH[SampleIndex(c[k] * unit)] + (1.0f - Q) * c[k];
            c[k] = V * TS[SampleIndex(c1 * unit)] + (1.0f - V) * c1;
        }
    };
    auto effect = [=](int32_t, int32_t, MP_Color col) {
        float c[3] = {col.r, col.g, col.b};
        curve(c, p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2], 65535.0f);
        return MP_Color{c[0], c[1], c[2]};
    };
    const int32_t w = width;
    auto plain = [=](int32_t, const uint16_t* sp, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, sp += 3, d += 3) {
            float c[3] = {float(sp[0]), float(sp[1]), float(sp[2])};
            const float L = (p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]) * kSample;
            curve(c, L, 1.0f);
            d[0] = MP_ClampSample(c[0]);
            d[1] = MP_ClampSample(c[1]);
            d[2] = MP_ClampSample(c[2]);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

namespace {

// Colour exponent of slider v: x = 0.99 v + 0.01; x < 0.5 -> x / 4, else x - 0.375; e = 10 x.
float ColourExponent(float v) {
    float x = 0.99f * v + 0.01f;
    x = x < 0.5f ? 0.25f * x : x - 0.375f;
    return 10.0f * x;
}

}  // namespace

// Rows: 0 highlight colouring, 1 shadow colouring, layer 2, geometry 3.
int32_t MP_calcPixelColorLightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const float eH = ColourExponent(Slider(params->p[0][0], 0.0f, 1.0f, 0.5f));
    const float eS = ColourExponent(Slider(params->p[1][0], 0.0f, 1.0f, 0.5f));
    const float ln2 = MP_Logf(2.0f);
    const float scH = 1.0f / MP_Powf(ln2, eH), scS = 1.0f / MP_Powf(ln2, eS);
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const float l = float(std::log(1.0 + double(i) * kSampleD));
            g_highTable[i] = scH * float(std::pow(double(l), double(eH)));
            g_shadowTable[i] = scS * float(std::pow(double(l), double(eS)));
        }
    });
    const float* TH = g_highTable;
    const float* TS = g_shadowTable;
    const MP_Params* p = frame.Params();
    const int64_t wr = FixedWeight(p->lumr, 16384.0), wg = FixedWeight(p->lumg, 16384.0),
                  wb = FixedWeight(p->lumb, 16384.0);
    auto colour = [=](const uint16_t* sp) {
        const int64_t n = (sp[2] * wb + sp[1] * wg + sp[0] * wr) >> 14;
        const float L = float(n) * kSample;
        const float r = sp[0] * kSample, g = sp[1] * kSample, b = sp[2] * kSample;
        const float E = r + g + b;
        float a;
        const float* T;
        if (n < 32767) {
            a = 2.0f * (0.5f - L);
            T = TS;
        } else {
            a = 2.0f * (L - 0.5f);
            T = TH;
        }
        const float tR = T[sp[0]], tG = T[sp[1]], tB = T[sp[2]];
        const float S = tR + tG + tB;
        const float f = S > 0.0f ? a * (E / S) : a;
        return MP_Color{tR * f + (1.0f - a) * r, tG * f + (1.0f - a) * g, tB * f + (1.0f - a) * b};
    };
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        // The blending worker hands the unit colour; the sample it came from is exact.
        const uint16_t sp[3] = {MP_FloatToSample(c.r + 0.5f * kSample), MP_FloatToSample(c.g + 0.5f * kSample),
                                MP_FloatToSample(c.b + 0.5f * kSample)};
        return colour(sp);
    };
    const int32_t w = width;
    auto plain = [=](int32_t, const uint16_t* sp, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, sp += 3, d += 3) {
            const MP_Color c = colour(sp);
            MP_WriteColor(d, MP_Color{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)});
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plain); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
