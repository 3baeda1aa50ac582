// Wave distortion: crossed sine and cosine waves displace the picture, and wave caustics
// brighten it by a gain of 0.001..0.501, weighted by a six-point curve over the pixel's
// luminance. The record's anim_count shifts every wave phase.
#include "Effects.h"
#include "EffectsCommon.h"
#include "engine/blocks/Spline.h"

using namespace mp_effects;

// Rows: 0, 1 horizontal and vertical wave frequency, 2, 3 horizontal and vertical amplitude,
// 4 zoom, 5 caustic weight curve, 6 layer row, 7 geometry row.
int32_t MP_calcPixelWaveDistort(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t, MP_Params* params) {
    const float WX = Slider(params->p[0][0]) * 3.0f * 2.0f * kPi;
    const float WY = Slider(params->p[1][0]) * 3.0f * 2.0f * kPi;
    const float AX = Slider(params->p[2][0]) * 0.1f;
    const float AY = Slider(params->p[3][0]) * 0.1f;
    const float T = 1.0f / (Slider(params->p[4][0]) + 1.0f);
    float curve[12];
    for (int i = 0; i < 12; ++i) curve[i] = Slider(params->p[5][i]);
    const float w = float(width), h = float(height);
    const float K1 = (WX * (1.0f / w)) / kTwoPi * 65535.0f;
    const float K2 = (WY * (1.0f / h)) / kTwoPi * 65535.0f;
    const float K3 = 3.0f * K1, K4 = 3.0f * K2, K5 = 1.7f * K1, K6 = 2.1f * K2;
    const float ax = AX * w, ay = AY * h;
    const float n = std::isfinite(params->anim_count) ? params->anim_count : 0.0f;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;

    std::vector<float> weight, sine, cosine;
    if (!AllocTable(weight) || !AllocTable(sine) || !AllocTable(cosine)) return MP_OUTOFMEMORY;
    const float* WGT = weight.data();
    const float* SIN = sine.data();
    const float* COS = cosine.data();
    auto tablePass = [&](int32_t first, int32_t end) {
        MP_cubicSplineTable(first, end, weight.data(), curve[0], curve[2], curve[4], curve[6], curve[8], curve[10],
                            curve[1], curve[3], curve[5], curve[7], curve[9], curve[11]);
        for (int32_t k = first; k < end; ++k) {
            const double a = double(float(k) * (1.0f / 65535.0f) * kTwoPi);
            sine[size_t(k)] = static_cast<float>(std::sin(a));
            cosine[size_t(k)] = static_cast<float>(std::cos(a));
        }
    };

    const int32_t iw = width, ih = height;
    const uint16_t* source = src;
    // The effect colour of pixel (x, y) before clamping; false when it maps outside (black).
    auto wave = [=](int32_t ix, int32_t iy, MP_Color& out) {
        const float x = float(ix), y = float(iy);
        const float u = x + ax * SIN[WrapIndex((float(ix + iy) + 5.0f * n) * K1)];
        const float sx = ((u / w - 0.5f) * T + 0.5f) * w;
        const float v = y + ay * COS[WrapIndex((float(iy - ix) - 6.7f * n) * K2)];
        const float sy = (T * (v / h - 0.5f) + 0.5f) * h;
        if (!Inside(sx, sy, w, h)) return false;
        const MP_Float3 S = MP_tex2D16intBilinear(sx, sy, iw, ih, source);
        const float lum = lg * S.y + lr * S.x + lb * S.z;
        const float a = x + lum * w * 0.1f;
        const float b = y - 0.1f * (lum * h);
        const float a2 = a + SIN[WrapIndex(((b + a) + 2.1f * n) * K3)] * ax * 1.5f;
        const float p = ((a2 / w - 0.5f) * T + 0.5f) * w;
        const float b2 = b + COS[WrapIndex(((b - a) - 2.5f * n) * K4)] * ay * 1.5f;
        const float q = ((b2 / h - 0.5f) * T + 0.5f) * h;
        const float cst =
            std::fabs(SIN[WrapIndex(((p + q) - 1.3f * n) * K5)] + COS[WrapIndex(((q - p) + 1.9f * n) * K6)]);
        const float e0 = 1.0f - cst * 0.5f;
        const float e = e0 * e0;
        const float g = e * e * 0.5f + 0.001f;
        // The curve index is limited to the table (weights summing above 1 would pass it).
        const float wgt = WGT[CurveIndex(lum * 65535.0f)];
        const float k = 1.0f + g * wgt;
        out = MP_Color{S.x * k, S.y * k, S.z * k};
        return true;
    };

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 4;
    auto effect = [&](int32_t x, int32_t y, MP_Color) {
        MP_Color c{0.0f, 0.0f, 0.0f};
        wave(x, y, c);
        return c;
    };
    auto plainRow = [&](int32_t y, const uint16_t*, uint16_t* out) {
        for (int32_t x = 0; x < iw; ++x, out += 3) {
            MP_Color c{0.0f, 0.0f, 0.0f};
            wave(x, y, c);
            MP_WriteColor(out, c);  // min(1, out) x 65535, truncated
        }
    };
    return RunIntoResultBlock(width, height, src, dst, params, rows, [&](MP_DriverFrame& frame) {
        MP_ForTable(tablePass);
        return frame.RunPixelPass(effect, plainRow);
    });
}
