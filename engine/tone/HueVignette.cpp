// Hue bands (turn or expose six colour bands), vignette and centre light.
#include <algorithm>
#include <cmath>

#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

// Root and power tables of the hue-band turn: C01 in the module's power table, the others here.
float g_c06[kTableSize];
float g_c08[kTableSize];
float g_c05[kTableSize];

// Hue (degrees) and saturation on squared channels; a colour without chroma gets s = 0 so that
// it stays grey (no hue, no weight).
struct BandHue {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    bool chroma = false;
    int32_t band = 0;     // 0 red, 1 yellow, 2 green, 3 cyan, 4 blue, 5 violet
    float distance = 0.0f;  // to the band's centre, 0..30
};
inline BandHue SquaredHue(float r2, float g2, float b2) {
    BandHue o;
    const Hsv c = RgbToHsvDegrees(r2, g2, b2);
    o.h = c.h;
    o.v = c.v;
    o.chroma = c.chroma;
    o.s = c.chroma ? c.s : 0.0f;
    const float h = o.h;
    if (h >= 330.0f || h < 30.0f) {
        o.band = 0;
        o.distance = h < 30.0f ? h : 360.0f - h;
    } else {
        o.band = TruncLimited(std::floor((h - 30.0f) / 60.0f), 0, 4) + 1;
        o.distance = std::fabs(h - 60.0f * float(o.band));
    }
    return o;
}

}  // namespace

// Rows: 0..5 band turns (S = 360 p - 180 degrees) for red, yellow, green, cyan, blue, violet;
// layer 6, geometry 7.
int32_t MP_calcPixelHueShift(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                             int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    float shift[6];
    for (int b = 0; b < 6; ++b) shift[b] = 360.0f * params->p[b][0] - 180.0f;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    float* c01 = MP_GetTonePowerTable();
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const float x = float(i) * kSample;
            c01[i] = std::pow(x, 0.1f);
            g_c06[i] = std::pow(x, 0.6f);
            g_c08[i] = std::pow(x, 0.8f);
            g_c05[i] = std::sqrt(x);
        }
    });
    const float* C01 = c01;
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        const BandHue hb = SquaredHue(c.r * c.r, c.g * c.g, c.b * c.b);
        if (!hb.chroma) return c;  // greys keep their colour
        const float wl = 1.0f - hb.distance * (1.0f / 30.0f);
        float w;
        switch (hb.band) {
            case 0:
            case 1: w = wl; break;
            case 2: w = g_c08[UnitIndex(wl)]; break;
            case 4: w = std::sqrt(MP_Maxf(wl, 0.0f)); break;
            default: w = g_c06[UnitIndex(wl)]; break;
        }
        const float s = MP_Clampf(hb.s, 0.001f, 1.0f);
        const float wp = w * C01[UnitIndex(s)];
        const MP_Color n = HsvDegreesToRgb(hb.h + shift[hb.band], s, hb.v);
        return MP_Color{g_c05[UnitIndex(n.r)] * wp + c.r * (1.0f - wp), g_c05[UnitIndex(n.g)] * wp + c.g * (1.0f - wp),
                        g_c05[UnitIndex(n.b)] * wp + c.b * (1.0f - wp)};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0..5 band exposures (E = 2 p - 1), layer 6, geometry 7.
int32_t MP_calcPixelHueExpose(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    float expo[6];
    for (int b = 0; b < 6; ++b) expo[b] = 2.0f * params->p[b][0] - 1.0f;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 8;
    const MP_Params* q = params;
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        const BandHue hb = SquaredHue(c.r * c.r, c.g * c.g, c.b * c.b);
        const float wl = 1.0f - hb.distance * 0.0333333f;
        const float M = MP_Maxf(wl, 0.0f);
        const float L = Luminance(q, c.r, c.g, c.b);
        const float Q = (1.0f + expo[hb.band] * hb.s * std::sqrt(M)) * L / (L + 0.001f);
        return MP_Color{Clamp01(Q * c.r), Clamp01(Q * c.g), Clamp01(Q * c.b)};
    };
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect);
}

// Rows: 0 strength (P = 3.9 (p - 0.5), negative darkens), 1 sharpness (n = 3 (5 p + 1)^2),
// 2 aspect, 3 centre (p[3][0], p[3][1]), 4 tint colour (p[4][2..4]), layer 5, geometry 6.
int32_t MP_calcPixelVignette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                             int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float P = 3.9f * (params->p[0][0] - 0.5f);
    const float n = 3.0f * (5.0f * params->p[1][0] + 1.0f) * (5.0f * params->p[1][0] + 1.0f);
    const float alpha = params->p[2][0];
    const float px = params->p[3][0], py = params->p[3][1];
    const float cr = params->p[4][2], cg = params->p[4][3], cb = params->p[4][4];
    const bool tinted = !(cr == cg && cg == cb);
    const float u = 2.0f - std::fabs(P);
    const float a = std::sqrt(2.0f * std::fabs(P));
    const float mn = float(std::min(width, height));
    const float ax = alpha + (1.0f - alpha) * float(width) / mn;
    const float ay = alpha + (1.0f - alpha) * float(height) / mn;
    const bool brighten = P > 0.0f;
    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 4;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    float* Tv = MP_GetTonePowerTable();
    FillTable(Tv, [n](int32_t i) { return std::pow(float(i) * kSample, n); });
    const float invW = 1.0f / float(width), invH = 1.0f / float(height);
    const MP_Params* q = frame.Params();
    // Falloff V and tint weight beta at a position.
    auto falloff = [=](int32_t x, int32_t y, float* beta) {
        const float dx = (float(x) * invW - px) * ax, dy = (float(y) * invH - py) * ay;
        const float dist = std::sqrt(dx * dx + dy * dy + u * u);
        const float rho = dist > 0.0f ? u / dist : 0.0f;
        const float V0 = Tv[UnitIndex(rho)];
        *beta = MP_Clampf(2.0f * (V0 - 0.25f), 0.0f, 1.0f);
        // Brightening divides by the falloff; a falloff below one sample step (it underflows to 0
        // for steep sharpness far out) already saturates every lit pixel, so it is held there.
        return brighten ? 1.0f / std::max(V0, kSample) : V0;
    };
    auto shade = [=](float x, float L, float tint, float V, float beta) {
        const float xt = tinted ? beta * x + (1.0f - beta) * L * tint : x;
        return x * (1.0f - a) + a * V * xt;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        float beta;
        const float V = falloff(x, y, &beta);
        const float L = Luminance(q, c.r, c.g, c.b);
        return MP_Color{shade(c.r, L, cr, V, beta), shade(c.g, L, cg, V, beta), shade(c.b, L, cb, V, beta)};
    };
    const int32_t W = width;
    // Plain rows on the raw sample values, each raised to at least 1.
    auto plainRow = [=](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < W; ++x, s += 3, d += 3) {
            float beta;
            const float V = falloff(x, y, &beta);
            const float R = MP_Maxf(float(s[0]), 1.0f), G = MP_Maxf(float(s[1]), 1.0f), B = MP_Maxf(float(s[2]), 1.0f);
            const float L = Luminance(q, R, G, B);
            d[0] = MP_ClampSample(shade(R, L, cr, V, beta));
            d[1] = MP_ClampSample(shade(G, L, cg, V, beta));
            d[2] = MP_ClampSample(shade(B, L, cb, V, beta));
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Rows: 0 centre exponent change (s1 = 2 p - 1), 1 edge exponent change (s2 = 1 - 2 p), 2 aspect,
// 3 centre, layer 4, geometry 5. Each channel is raised to an exponent that depends on the
// distance from the centre (1 at distance 0.5).
int32_t MP_calcPixelCenterLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float s1 = 2.0f * params->p[0][0] - 1.0f;
    const float s2 = 1.0f - 2.0f * params->p[1][0];
    const float alpha = params->p[2][0];
    const float px = params->p[3][0], py = params->p[3][1];
    const float mn = float(std::min(width, height));
    const float ax = alpha + (1.0f - alpha) * float(width) / mn;
    const float ay = alpha + (1.0f - alpha) * float(height) / mn;
    const float invW = 1.0f / float(width), invH = 1.0f / float(height);
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 4;
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        const float dx = (float(x) * invW - px) * ax, dy = (float(y) * invH - py) * ay;
        const float dist = std::sqrt(dx * dx + dy * dy);
        float e;
        if (dist < 0.5f) {
            e = 1.0f - s1 * MP_Clampf(1.0f - 2.0f * dist, 0.0f, 1.0f);
        } else {
            const float k = 1.0f + s2 * MP_Clampf(2.0f * dist - 1.0f, 0.0f, 1.0f);
            e = k * k * k;
        }
        auto pw = [e](float v) { return Clamp01(float(std::pow(double(v), double(e)))); };
        return MP_Color{pw(c.r), pw(c.g), pw(c.b)};
    };
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect);
}
