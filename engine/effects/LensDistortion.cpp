// Lens distortions: distance-dependent rescaling (lens correction, chromatic drift), the
// radial bulge, the structured-glass look and the twirl. All are inverse mappings.
#include "Effects.h"
#include "EffectsCommon.h"
#include "engine/core/EngineState.h"

using namespace mp_effects;

namespace {

float PowF(float b, float e) { return static_cast<float>(std::pow(static_cast<double>(b), static_cast<double>(e))); }

// One channel of the 14-bit bilinear sample (the arithmetic of MP_tex2D16intBilinearToShort).
inline int64_t SampleChannel(float sx, float sy, int32_t w, int32_t h, const uint16_t* img, int c) {
    return mp_sampler::Lerp<14>(img, mp_sampler::ClampTap(sx, sy, w, h), c);
}

}  // namespace

// Rows: 0 strength and direction (0.5 none), 1 distance centre, 2 layer row, 3 geometry row.
// The picture is rescaled about its centre by z = f x m, f = L / r (p > 0.5) or r / L
// (p < 0.5) with r = sqrt(d^2 + L^2) and d the distance from the distance centre in units of
// the shorter side. Inside means 0 <= sx <= width - 1 and 0 <= sy <= height - 1, so the neutral
// setting is the exact identity, last row and column included.
int32_t MP_calcPixelLensCorrection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t, MP_Params* params) {
    const float p0 = Slider(params->p[0][0]);
    const float px = Slider(params->p[1][0]), py = Slider(params->p[1][1]);
    const float a = p0 - 0.5f;
    const float sg = MP_Signf(a);
    const float g = 0.5f + 0.5f * sg * PowF(2.0f * std::fabs(a), 0.5f);
    const float s = 9.5f * PowF(2.0f * std::fabs(g - 0.5f), 0.25f);
    const float L = 10.0f - s;  // 10 (neutral) .. 0.5
    float m = 1.0f / (PowF(2.0f * std::fabs(a), 4.0f) * 0.4f + 1.0f);
    if (p0 > 0.5f) m = 1.0f / m;
    const float w = float(width), h = float(height);
    const float mn = MP_Minf(w, h), cx = w * 0.5f, cy = h * 0.5f;
    const float ax = w / mn, ay = h / mn, L2 = L * L;
    auto rowMap = [=](int32_t y) {
        const float dy = (float(y) / h - py) * ay;
        return [=](int32_t x, float& sx, float& sy) {
            const float dx = (float(x) / w - px) * ax;
            float f = 1.0f;
            if (sg != 0.0f) {
                const float r = SqrtF(dx * dx + dy * dy + L2);
                f = sg > 0.0f ? L / r : r / L;
            }
            const float z = f * m;
            sx = cx + (float(x) - cx) * z;
            sy = cy + (float(y) - cy) * z;
            return sx >= 0.0f && sx <= w - 1.0f && sy >= 0.0f && sy <= h - 1.0f;
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 2, 8, NoPrepare, rowMap);
}

// Rows: 0 overall strength, 1..3 extra strength of red, green, blue, 4 distance centre,
// 5 layer row, 6 geometry row. Each channel is rescaled by its own factor toward the image
// centre; a channel whose source cell lies outside the image is 0.
int32_t MP_calcPixelChromaticMove(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t, MP_Params* params) {
    const float l = 8.0f * PowF(Slider(params->p[0][0]) + 0.001f, 0.125f);
    float Lc[3], L2[3];
    for (int c = 0; c < 3; ++c) {
        const float k = Slider(params->p[1 + c][0]) * 0.25f / (l * 0.125f);
        Lc[c] = (10.0f + k) - l;
        L2[c] = Lc[c] * Lc[c];
    }
    const float px = Slider(params->p[4][0]), py = Slider(params->p[4][1]);
    const int32_t iw = width, ih = height;
    const float w = float(width), h = float(height);
    const float mn = MP_Minf(w, h), cx = w * 0.5f, cy = h * 0.5f;
    const float ax = w / mn, ay = h / mn;
    const uint16_t* source = src;
    // Calls fn(channel, sx, sy) for every channel whose source cell is inside.
    auto forChannels = [=](int32_t x, int32_t y, auto&& fn) {
        const float dx = (float(x) / w - px) * ax;
        const float dy = (float(y) / h - py) * ay;
        const float d2 = dx * dx + dy * dy;
        for (int c = 0; c < 3; ++c) {
            const float f = Lc[c] / SqrtF(d2 + L2[c]);
            const float sx = cx + (float(x) - cx) * f;
            const float sy = cy + (float(y) - cy) * f;
            const int32_t x0 = TruncInt(sx), y0 = TruncInt(sy);
            if (x0 >= 0 && x0 < iw && y0 >= 0 && y0 < ih) fn(c, sx, sy);
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 8;
    auto effect = [&](int32_t x, int32_t y, MP_Color) {
        float out[3] = {0.0f, 0.0f, 0.0f};
        forChannels(x, y, [&](int c, float sx, float sy) {
            out[c] = mp_sampler::ToFloat(SampleChannel(sx, sy, iw, ih, source, c));
        });
        return MP_Color{out[0], out[1], out[2]};
    };
    auto plainRow = [&](int32_t y, const uint16_t*, uint16_t* out) {
        for (int32_t x = 0; x < iw; ++x, out += 3) {
            out[0] = out[1] = out[2] = 0;
            forChannels(x, y, [&](int c, float sx, float sy) {
                out[c] = MP_ClampSampleInt(SampleChannel(sx, sy, iw, ih, source, c));
            });
        }
    };
    return RunIntoResultBlock(width, height, src, dst, params, rows,
                              [&](MP_DriverFrame& frame) { return frame.RunPixelPass(effect, plainRow); });
}

// Rows: 0 bulge exponent u = 1..1.5, 1 divisor v = 1..2, 2 centre, 3 layer row, 4 geometry
// row. The normalised distance r from the centre becomes about r^u / v through a table over
// distances 0..2.
int32_t MP_calcPixelAirbag(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           MP_Params* params) {
    const float u = Slider(params->p[0][0]) * 0.5f + 1.0f;
    const float v = Slider(params->p[1][0]) + 1.0f;
    const float cx = Slider(params->p[2][0]) * float(width);
    const float cy = Slider(params->p[2][1]) * float(height);
    const float w = float(width), h = float(height);
    std::vector<float> table;
    if (!AllocTable(table)) return MP_OUTOFMEMORY;
    const float* T = table.data();
    auto prepare = [&](MP_DriverFrame&) {
        float* t = table.data();
        const float inv = 1.0f / v;
        MP_ForTable([=](int32_t first, int32_t end) {
            for (int32_t k = first; k < end; ++k) {
                const float d = 2.0f * float(k) * (1.0f / 65535.0f);
                t[k] = static_cast<float>(std::pow(double(d), double(u))) * inv;
            }
        });
        return MP_SUCCESS;
    };
    const float iw = 1.0f / w, ih = 1.0f / h;
    auto rowMap = [=](int32_t y) {
        const float dy = (float(y) - cy) * ih;
        return [=](int32_t x, float& sx, float& sy) {
            const float dx = (float(x) - cx) * iw;
            const float r = SqrtF(dx * dx + dy * dy);
            const int32_t k = TruncInt(r * 32767.0f) & 0xFFFF;
            const float s = T[k] / (r + 0.0001f);
            sx = cx + (dx * s) * w;
            sy = cy + (dy * s) * h;
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 3, 8, prepare, rowMap);
}

// Rows: 0 texture repetitions, 1 strength, 2 light direction, 3 layer row, 4 geometry row.
// The structure texture of slot 2 (red and blue: slopes around 0.5) displaces the sampling
// position and shades the pixel like a relief lit from (lx, ly, 1). Returns MP_OUTOFMEMORY,
// before anything is prepared or written, when the slot is empty or not RGB48.
int32_t MP_calcPixelGlasStruct(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    const uint16_t* tex = MP_GetTextureData(MP_GLASS_STRUCTURE_SLOT);
    const int32_t tw = MP_GetTextureWidth(MP_GLASS_STRUCTURE_SLOT);
    const int32_t th = MP_GetTextureHeight(MP_GLASS_STRUCTURE_SLOT);
    if (!tex || tw <= 0 || th <= 0 || MP_GetTextureBytesPerPixel(MP_GLASS_STRUCTURE_SLOT) != 6)
        return MP_OUTOFMEMORY;
    const float o = Slider(params->p[0][0]) * 2.5f + 0.1f;
    const float c = Slider(params->p[1][0]);
    const float lx = Slider(params->p[2][0]) - 0.5f, ly = Slider(params->p[2][1]) - 0.5f;
    const float w = float(width), h = float(height);
    const float stepx = o * (1.0f / w) * float(tw), stepy = o * (1.0f / h) * float(th);
    const float offx = w * 0.5f * stepx, offy = h * 0.5f * stepy;
    const float dispx = c * (w * 0.05f), dispy = c * (h * 0.05f);
    const float c2 = c * c;
    const float G = lx * lx + ly * ly + 1.0f;
    const int32_t iw = width, ih = height;
    const uint16_t* source = src;
    // The unclamped effect colour of pixel (x, y).
    auto glass = [=](int32_t x, int32_t y) {
        const float tx = float(x) * stepx - offx, ty = float(y) * stepy - offy;
        const MP_Float3 t = MP_tex2D16intBilinearSeemless(tx, ty, tw, th, tex);
        const float U = -(t.x * 4.0f - 2.0f), S = -(t.z * 4.0f - 2.0f);
        const float V = S * ly + U * lx + 1.0f;
        const float shade = V > 0.0f ? V / SqrtF((1.0f + U * U + S * S) * G) : 0.0f;
        const MP_Float3 s = MP_tex2D16intBilinear((t.x - 0.5f) * dispx + float(x), (t.z - 0.5f) * dispy + float(y),
                                                  iw, ih, source);
        const float q = (shade - 0.5f) * c2 + 1.0f;
        return MP_Color{s.x * q, s.y * q, s.z * q};
    };
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 4;
    auto effect = [&](int32_t x, int32_t y, MP_Color) { return glass(x, y); };
    auto plainRow = [&](int32_t y, const uint16_t*, uint16_t* out) {
        for (int32_t x = 0; x < iw; ++x, out += 3) MP_WriteColor(out, glass(x, y));
    };
    return RunIntoResultBlock(width, height, src, dst, params, rows,
                              [&](MP_DriverFrame& frame) { return frame.RunPixelPass(effect, plainRow); });
}

// Rows: 0 radius, 1 twist (0.5 none), 2 zoom, 3 centre, 4 layer row, 5 geometry row. The angle
// grows by r x B x (1 - r / R)^2 inside the radius R and the picture zooms by 1 / s.
int32_t MP_calcPixelTwirl(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          MP_Params* params) {
    const float A = Slider(params->p[0][0]) + 0.001f;
    const float B = (1.0f - Slider(params->p[1][0]) - 0.5f) * 0.01f / PreviewScale(params);
    const float C = Slider(params->p[2][0]) + 1.0f;
    const float cx = Slider(params->p[3][0]) * float(width);
    const float cy = Slider(params->p[3][1]) * float(height);
    const float w = float(width), h = float(height);
    const float R = MP_Minf(w, h) * A * 0.5f;
    const float s = (1.0f / C) * 0.9995f;
    std::vector<float> sine;
    if (!AllocTable(sine)) return MP_OUTOFMEMORY;
    const float* T = sine.data();
    auto prepare = [&](MP_DriverFrame&) {
        FillSineTable(sine.data());
        return MP_SUCCESS;
    };
    auto rowMap = [=](int32_t y) {
        const float dy = float(y) - cy;
        return [=](int32_t x, float& sx, float& sy) {
            const float dx = float(x) - cx;
            const float r = SqrtF(dx * dx + dy * dy);
            float theta = Atan2F(dy, dx) - 1.5707964f;
            if (r < R) {
                const float k = 1.0f - r / R;
                theta = theta + r * B * (k * k);
            }
            const SineCos sc = LookupSineCos(T, theta);
            sx = cx + (-sc.s * r) * s;
            sy = cy + (r * sc.c) * s;
            return Inside(sx, sy, w, h);
        };
    };
    return RunInverseMapping<Edge::Black>(width, height, src, dst, params, 4, 8, prepare, rowMap);
}
