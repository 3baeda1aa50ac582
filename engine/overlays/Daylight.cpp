// Daytime: the light of a chosen hour.
//
// Per pixel (integers, 14-bit fixed point): the source is levelled by a power table with
// exponent k = (mean luminance - 0.5) x 1.7 + 1, tinted by 1 + mean - own share of the hour's
// light colour, bent by a gamma table that follows the sun's height, and mixed with the levelled
// pixel by the weight of a luminance spline (0..32767).
#include <cmath>
#include <cstdint>
#include <vector>

#include "LightLook.h"
#include "OverlayCommon.h"
#include "engine/blocks/Spline.h"
#include "engine/imaging/ImageStatistics.h"

using namespace mp_overlays;

namespace {

// Light level and colour temperature position per whole hour 0..24 (entry 24 is only read as
// the right neighbour of hour 23). The level peaks at 1.01 at 11:00.
constexpr float kLevel[25] = {0.00f, 0.08f, 0.15f, 0.30f, 0.55f, 0.70f, 0.80f, 0.86f, 0.92f,
                              0.95f, 0.98f, 1.01f, 1.00f, 0.98f, 0.95f, 0.91f, 0.86f, 0.80f,
                              0.70f, 0.55f, 0.30f, 0.15f, 0.08f, 0.00f, 0.00f};
constexpr float kWarmth[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                               0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                               0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};

inline int32_t ClampSampleInt(int32_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

}  // namespace

namespace mp_lightlook {

DaytimeLight DaytimeLightOf(float p0) {
    DaytimeLight d;
    const float t = Slider(p0) * 24.0f * 0.9999f;
    int32_t h = static_cast<int32_t>(t);
    if (h < 0) h = 0;
    if (h > 23) h = 23;
    const float f = t - float(h);
    d.hour = h;
    d.fraction = f;
    d.level = kLevel[h] * (1.0f - f) + kLevel[h + 1] * f;
    float g = (1.0f - d.level * 0.5f) * 1.99f + 0.005f;
    if (g >= 1.0f) g = g * g;
    d.gamma = g;
    const float c = kWarmth[h] * (1.0f - f) + kWarmth[h + 1] * f;
    d.kelvin = c * 15500.0f + 1000.0f;
    return d;
}

}  // namespace mp_lightlook

MP_LIGHTLOOK_ROUTINE(MP_calcPixelDaytime) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const mp_lightlook::DaytimeLight light = mp_lightlook::DaytimeLightOf(params->p[0][0]);
    float lightR = 0.0f, lightG = 0.0f, lightB = 0.0f;
    MP_ColorTemperatureToRGB(light.kelvin, &lightR, &lightG, &lightB);
    lightR = MP_Clampf(Finite(lightR), 0.0f, 1.0f);
    lightG = MP_Clampf(Finite(lightG), 0.0f, 1.0f);
    lightB = MP_Clampf(Finite(lightB), 0.0f, 1.0f);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float mean = MP_Clampf(Finite(MP_UI_GetAverageLuminance(float(width), float(height), src)), 0.0f, 1.0f);
    const float levelExp = (mean - 0.5f) * 1.7f + 1.0f;
    const float gammaExp = light.gamma;

    std::vector<float> levelling;
    std::vector<int32_t> gammaTab, maskTab;
    if (!Allocate(levelling, 65536) || !Allocate(gammaTab, 65536) || !Allocate(maskTab, 65536))
        return MP_OUTOFMEMORY;
    float sx[6], sy[6];
    for (int i = 0; i < 6; ++i) {
        sx[i] = Finite(params->p[1][2 * i]);
        sy[i] = Finite(params->p[1][2 * i + 1]);
    }
    float* L = levelling.data();
    int32_t* G = gammaTab.data();
    int32_t* M = maskTab.data();
    MP_ForTable([&](int32_t first, int32_t end) {
        for (int32_t v = first; v < end; ++v) {
            const double x = double(v) / 65535.0;
            L[v] = float(std::pow(x, double(levelExp))) * 65535.0f;
            G[v] = static_cast<int32_t>(float(std::pow(x, double(gammaExp))) * 65535.0f);
            float w = MP_cubicSpline(float(v) / 65535.0f, sx[0], sx[1], sx[2], sx[3], sx[4], sx[5], sy[0], sy[1],
                                     sy[2], sy[3], sy[4], sy[5], 1);
            w = MP_Clampf(Finite(w), 0.0f, 1.0f);  // a degenerate spline (NaN) weighs nothing
            M[v] = static_cast<int32_t>(w * 32767.0f);
        }
    });

    const int32_t lr = static_cast<int32_t>(params->lumr * 16384.0f);
    const int32_t lg = static_cast<int32_t>(params->lumg * 16384.0f);
    const int32_t lb = static_cast<int32_t>(params->lumb * 16384.0f);
    const int32_t cR = static_cast<int32_t>(lightR * 16384.0f);
    const int32_t cG = static_cast<int32_t>(lightG * 16384.0f);
    const int32_t cB = static_cast<int32_t>(lightB * 16384.0f);
    const int32_t cM = static_cast<int32_t>(float((lightR + lightG + lightB) / 3.0f) * 16384.0f);
    const int32_t kR = cM - cR + 16384, kG = cM - cG + 16384, kB = cM - cB + 16384;

    // One pixel of samples (r, g, b) -> out[3]; every step stays within 0..65535.
    auto pixel = [=](int32_t r, int32_t g, int32_t b, int32_t* out) {
        const int32_t uR = static_cast<int32_t>(L[r]), uG = static_cast<int32_t>(L[g]),
                      uB = static_cast<int32_t>(L[b]);
        int32_t lum = (uR * lr + uG * lg + uB * lb) >> 14;
        lum = ClampSampleInt(lum);  // luminance weights off their sum of 1 cannot leave the table
        const int32_t tR = ClampSampleInt((kR * uR) >> 14);
        const int32_t tG = ClampSampleInt((kG * uG) >> 14);
        const int32_t tB = ClampSampleInt((kB * uB) >> 14);
        const int64_t w = M[lum];
        out[0] = static_cast<int32_t>((int64_t(G[tR]) * w + (32767 - w) * uR) >> 15);
        out[1] = static_cast<int32_t>((int64_t(G[tG]) * w + (32767 - w) * uG) >> 15);
        out[2] = static_cast<int32_t>((int64_t(G[tB]) * w + (32767 - w) * uB) >> 15);
    };
    auto toSample = [](float v) {
        const float s = v * 65535.0f + 0.5f;
        return s <= 0.0f ? 0 : (s >= 65535.0f ? 65535 : static_cast<int32_t>(s));
    };
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        int32_t o[3];
        pixel(toSample(s.r), toSample(s.g), toSample(s.b), o);
        return MP_Color{float(o[0]) * MP_INV65535, float(o[1]) * MP_INV65535, float(o[2]) * MP_INV65535};
    };
    auto plainRow = [=](int32_t, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            int32_t o[3];
            pixel(in[0], in[1], in[2], o);
            out[0] = uint16_t(ClampSampleInt(o[0]));
            out[1] = uint16_t(ClampSampleInt(o[1]));
            out[2] = uint16_t(ClampSampleInt(o[2]));
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect, plainRow);
}
