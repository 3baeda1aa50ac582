// Tone texture: colours after a small tone map.
//
// The tone map is turned once per run (MP_MT_TransformTexture) and its central P x P part is
// stretched over the picture. Per pixel the texture colour is shifted in hue and saturation
// (HSV), scaled to the pixel's luminance, mixed in by the strength m, pulled towards mid-grey
// by the shadow or highlight compression and mixed with the picture by the tone curve K(Y):
// e = K (c' + 0.001) n + s (1 - K).
#include <cmath>
#include <cstdint>
#include <vector>

#include "LightLook.h"
#include "OverlayCommon.h"
#include "engine/blocks/Spline.h"
#include "engine/effects/TextureTransform.h"

using namespace mp_overlays;

namespace mp_lightlook {

float ToneZoom(float r) {
    const float m = std::fmod(std::fabs(r - 0.5f), 0.25f);
    return 0.95f - (0.5f - std::fabs(0.5f - 4.0f * m)) * 0.85f;
}

}  // namespace mp_lightlook

namespace {

// Texture colour shifted in hue (degrees) and saturation, HSV sextant model.
MP_Color ShiftHueSaturation(MP_Float3 c, float hueShift, float satShift) {
    const float R = c.x, G = c.y, B = c.z;
    float V = MP_Maxf(MP_Maxf(R, G), B);
    float d = V - MP_Minf(MP_Minf(R, G), B);
    if (!(d > 0.0f)) d = 0.001f;
    float S = 0.0f, hue = 0.0f;
    if (V != 0.0f) {
        S = d / V;
        if (R == V)
            hue = (G - B) / d;
        else if (G == V)
            hue = (B - R) / d + 2.0f;
        else
            hue = (R - G) / d + 4.0f;
        hue *= 60.0f;
        if (hue < 0.0f) hue += 360.0f;
    }
    V = MP_Clampf(V, 0.0f, 1.0f);
    S = MP_Clampf(S + satShift, 0.001f, 1.0f);
    hue += hueShift;
    if (hue < 0.0f) hue += 360.0f;
    if (hue >= 360.0f) hue -= 360.0f;
    const float h = hue / 60.0f;
    const float fi = std::floor(h);
    const float f = h - fi;
    int32_t i = static_cast<int32_t>(fi);
    if (i < 0 || i > 5) i = 0;
    const float p = V * (1.0f - S), q = V * (1.0f - S * f), t = V * (1.0f - S * (1.0f - f));
    switch (i) {
        case 0: return MP_Color{V, t, p};
        case 1: return MP_Color{q, V, p};
        case 2: return MP_Color{p, V, t};
        case 3: return MP_Color{p, q, V};
        case 4: return MP_Color{t, p, V};
        default: return MP_Color{V, p, q};
    }
}

}  // namespace

MP_LIGHTLOOK_ROUTINE(MP_calcPixelStructureTone) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t slot = 140 + static_cast<int32_t>(Slider(params->p[0][0]) * 31.0f + 0.05f);
    const float m = Slider(params->p[1][0]);
    const float r = 1.0f - Slider(params->p[2][0]);
    const float P = mp_lightlook::ToneZoom(r);
    const float hueShift = (Slider(params->p[3][0]) - 0.5f) * 360.0f;
    const float satShift = Slider(params->p[4][0]) * 2.0f - 1.0f;
    const float zs = Slider(params->p[5][0]), zh = Slider(params->p[6][0]);
    float sx[6], sy[6];
    for (int i = 0; i < 6; ++i) {
        sx[i] = Finite(params->p[7][2 * i]);
        sy[i] = Finite(params->p[7][2 * i + 1]);
    }
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const auto* tone = static_cast<const uint16_t*>(MP_GetTextureData(slot));
    const int32_t tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!tone || tw <= 0 || th <= 0 || MP_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
    std::vector<uint16_t> turned;
    std::vector<float> curve;
    if (!Allocate(turned, size_t(tw) * size_t(th) * 3) || !Allocate(curve, 65536)) return MP_OUTOFMEMORY;
    // A failed turn (no work buffer, stopped run) ends the run before anything is written.
    if (MP_MT_TransformTexture(tw, th, tone, turned.data(), r, 0.5f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    float* K = curve.data();
    MP_ForTable([&](int32_t first, int32_t end) {
        MP_cubicSplineTable(first, end, K, sx[0], sx[1], sx[2], sx[3], sx[4], sx[5], sy[0], sy[1], sy[2], sy[3],
                            sy[4], sy[5]);
        for (int32_t i = first; i < end; ++i) K[i] = MP_Clampf(Finite(K[i]), 0.0f, 1.0f);
    });
    const uint16_t* map = turned.data();
    const float W = float(width), H = float(height);
    const float off = 0.5f * (1.0f - P);

    auto toned = [=](int32_t x, int32_t y, MP_Color s) {
        const float Y = s.r * lr + s.g * lg + s.b * lb;
        const float k = K[TableIndex(65535.0f * Y)];
        const MP_Float3 c = MP_tex2D16intBilinear((P * float(x) / W + off) * float(tw),
                                                  (P * float(y) / H + off) * float(th), tw, th, map);
        const MP_Color h = ShiftHueSaturation(c, hueShift, satShift);
        const MP_Color u{h.r * Y, h.g * Y, h.b * Y};
        const float Yu = u.r * lr + u.g * lg + u.b * lb;
        const float f = Yu > 0.0f ? m * Y / Yu : m;
        const MP_Color cc{u.r * f + s.r * (1.0f - m), u.g * f + s.g * (1.0f - m), u.b * f + s.b * (1.0f - m)};
        const float L = cc.r * lr + cc.g * lg + cc.b * lb + 0.001f;
        const float z = L < 0.5f ? zs : zh;
        const float n = (L * (1.0f - z) + z * 0.5f) * 0.999f / L;
        return MP_Color{k * (cc.r + 0.001f) * n + s.r * (1.0f - k), k * (cc.g + 0.001f) * n + s.g * (1.0f - k),
                        k * (cc.b + 0.001f) * n + s.b * (1.0f - k)};
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        const MP_Color e = toned(x, y, s);
        return MP_Color{MP_Minf(e.r, 1.0f), MP_Minf(e.g, 1.0f), MP_Minf(e.b, 1.0f)};
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) MP_WriteColor(out, toned(x, y, MP_SourceColor(in)));
    };
    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 4;
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect, plainRow);
}
