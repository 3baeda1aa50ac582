// Micro-structure: fine texture in even areas, one texture and strength per colour family.
//
// V' = V + sqrt(V) n (base + hue terms): n = 1 - q^0.2 is the evenness of the 3 x 3
// neighbourhood (q the mean squared grey difference), the base term (1 - S^(1/8)) p1 D(base)
// serves grey areas, a hue term w p S D(texture) each family whose 90-degree window holds the
// hue (w = 1 - |centre - hue| / 45). D(T) sums T's green at three scales, minus 1.5.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "LightLook.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace mp_lightlook {

void MicroHueWeights(float a, float w[6]) {
    for (int i = 0; i < 6; ++i) w[i] = 0.0f;
    if (a < 45.0f) w[0] = 1.0f - a / 45.0f;
    if (a > 315.0f) w[0] = 1.0f - (360.0f - a) / 45.0f;
    for (int i = 1; i < 6; ++i) {
        const float c = 60.0f * float(i);
        if (a > c - 45.0f && a < c + 45.0f) w[i] = 1.0f - std::fabs(c - a) / 45.0f;
    }
}

}  // namespace mp_lightlook

MP_LIGHTLOOK_ROUTINE(MP_calcPixelAddMicroStructure) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t f = SlotIndex(params->p[0][0], 21);
    float strength[7];
    for (int i = 0; i < 7; ++i) strength[i] = Slider(params->p[1 + i][0]);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    Texture8 tex[7];
    for (int i = 0; i < 7; ++i)
        if (!FetchTexture8(1000 + f + i, tex[i])) return MP_OUTOFMEMORY;
    // The seven textures are sampled with one size: a set of unequal sizes is refused.
    for (int i = 1; i < 7; ++i)
        if (tex[i].width != tex[0].width || tex[i].height != tex[0].height) return MP_OUTOFMEMORY;
    const int32_t tw = tex[0].width, th = tex[0].height;
    const uint8_t* data[7];
    for (int i = 0; i < 7; ++i) data[i] = tex[i].data;

    const float W = float(width), H = float(height);
    const float fx = 5.0f * float(tw) / MP_Minf(W, H), fy = 5.0f * float(th) / MP_Minf(W, H);
    const float ox = W * 0.5f * fx, oy = H * 0.5f * fy;
    const uint16_t* source = src;
    auto detail = [=](const uint8_t* t, int32_t x, int32_t y) {
        const float px = float(x) * fx, py = float(y) * fy;
        return MP_tex2D8intBilinearSeemless(px - ox, py - oy, tw, th, t).y +
               MP_tex2D8intBilinearSeemless(px * 0.43f - ox, py * 0.43f - oy, tw, th, t).y +
               MP_tex2D8intBilinearSeemless(px * 2.81f - ox, py * 2.81f - oy, tw, th, t).y - 1.5f;
    };
    auto structured = [=](int32_t x, int32_t y, MP_Color s) {
        const float g0 = (s.r + s.g + s.b) * 0.333333f;
        float q = 0.0f;
        for (int32_t j = -1; j <= 1; ++j) {
            const int32_t ny = std::min(std::max(y + j, 0), height - 1);
            for (int32_t i = -1; i <= 1; ++i) {
                if (i == 0 && j == 0) continue;
                const int32_t nx = std::min(std::max(x + i, 0), width - 1);
                const uint16_t* nb = source + (size_t(ny) * size_t(width) + size_t(nx)) * 3;
                const float grey = float(int32_t(nb[0]) + nb[1] + nb[2]) / 65535.0f * 0.333333f;
                const float d = grey - g0;
                q += d * d;
            }
        }
        q *= 0.125f;
        const float n = 1.0f - float(std::pow(double(q), 0.2));
        float h = 0.0f, S = 0.0f, V = 0.0f;
        MP_RGBtoHSV(s.r, s.g, s.b, &h, &S, &V);
        const float a = h * 360.0f;
        float sum = (1.0f - SqrtF(SqrtF(SqrtF(S)))) * strength[0] * detail(data[0], x, y);
        float w[6];
        mp_lightlook::MicroHueWeights(a, w);
        for (int i = 0; i < 6; ++i)
            if (w[i] >= 0.001f) sum += w[i] * strength[1 + i] * S * detail(data[1 + i], x, y);
        const float V2 = MP_Clampf(V + SqrtF(V) * n * sum, 0.0f, 1.0f);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_HSVtoRGB(a / 360.0f, S, V2, &r, &g, &b);
        return MP_Color{MP_Clampf(r, 0.0f, 1.0f), MP_Clampf(g, 0.0f, 1.0f), MP_Clampf(b, 0.0f, 1.0f)};
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) MP_WriteColor(out, structured(x, y, MP_SourceColor(in)));
    };
    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 4;
    return RunIntoScratch(width, height, src, dst, params, rows,
                          [&](MP_DriverFrame& frame) { return frame.RunPixelPass(structured, plainRow); });
}
