// Rainbow: an arc of spectral colours added to the picture as light.
//
// The band lies between R q and R (2 - q) around the centre; u runs across it (0 inside,
// 1 outside), bent by a slowly wandering exponent so the width wobbles along the arc. The
// brightness envelope N = 1 - |22u - 11| / 11 is raised to 0.85 through a table; both ends of
// the arc fade in with exponent 0.75 and part of the light is whitened.
#include <cmath>
#include <cstdint>
#include <vector>

#include "LightLook.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace {

// Scales the 0-255 spectrum tables to 0-1 (1/256).
constexpr float kPi = 3.1415927f;
constexpr float kUnit = 0.00390625f;
// The spectrum has 23 knots, black at both ends, and is sampled at u x 22.
constexpr float kRed[23] = {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
constexpr float kGreen[23] = {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0};
constexpr float kBlue[23] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0};

// u limited to [0, 1): the largest float below 1 keeps trunc(22 u) at 21.
inline float BandPosition(float u) {
    // NaN and non-positive u fall to 0.
    if (!(u > 0.0f)) return 0.0f;
    return u < 1.0f ? u : 0.99999994f;
}

}  // namespace

namespace mp_lightlook {

// Interpolates linearly between knots n and n + 1. For example, u = 0.5 gives v = 11, n = 11 and t
// = 0, so the colour is (135, 254, 10) / 256.
MP_Color RainbowColour(float u) {
    const float v = BandPosition(u) * 22.0f;
    int32_t n = static_cast<int32_t>(v);
    // Guards the top knot, so n + 1 never passes index 22.
    if (n > 21) n = 21;
    const float t = v - float(n);
    return MP_Color{(t * kRed[n + 1] + (1.0f - t) * kRed[n]) * kUnit,
                    (t * kGreen[n + 1] + (1.0f - t) * kGreen[n]) * kUnit,
                    (t * kBlue[n + 1] + (1.0f - t) * kBlue[n]) * kUnit};
}

}  // namespace mp_lightlook

MP_LIGHTLOOK_ROUTINE(MP_calcPixelRegenbogen) {
    (void)srcBytesPerPixel;
    (void)dstBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float I = Slider(params->p[0][0]);
    const float f = Slider(params->p[1][0]);
    // q lies in [0.75, 0.99]. A smaller q gives a wider band.
    const float q = 1.0f - (Slider(params->p[2][0]) * 0.24f + 0.01f);
    const float a0 = Slider(params->p[3][0]) * 0.4f;
    // a0 and a1 both lie in [0, 0.4]. The arc is kept where a0 <= F <= 1 - a1.
    const float a1 = 0.5f - (Slider(params->p[4][0]) * 0.4f + 0.1f);
    const float cx = float(width) * Finite(params->p[5][0]);
    // The default centre sits 0.3 of the height below the position row's point.
    const float cy = float(height) * (Finite(params->p[5][1]) + 0.3f);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    std::vector<float> curve;
    if (!Allocate(curve, 65536)) return MP_OUTOFMEMORY;
    float* C = curve.data();
    // C[i] = (i / 65535)^0.85 raises the envelope so it is brighter than linear.
    MP_ForTable([&](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) C[i] = float(std::pow(double(float(i) / 65535.0f), 0.85));
    });

    const float S = 0.5f * MP_Maxf(float(width), float(height));
    // Example: for 1000 x 600 with f = 0.5 and q = 0.9, S = 500, inner = 450 and outer = 550.
    const float inner = 2.0f * f * S * q, outer = 2.0f * f * S * (2.0f - q);
    const float i2 = inner * inner, o2 = outer * outer;
    // With kR, SqrtF(d2 x kR) gives the distance over the outer radius. The guard keeps a zero
    // radius from dividing by zero.
    const float kR = o2 > 0.0f ? 1.0f / o2 : 1.0f;
    const float kW = (2.0f - 2.0f * q) > 0.0f ? 1.0f / (2.0f - 2.0f * q) : 1.0f;

    // Light L (0 when the pixel is off the arc) and its colour c.
    auto light = [=](int32_t x, int32_t y, MP_Color& c) -> float {
        const float dx = cx - float(x), dy = cy - float(y);
        const float d2 = dx * dx + dy * dy;
        // Pixels on or outside either circle get no light.
        if (!(i2 < d2 && d2 < o2)) return 0.0f;
        // F = atan2(dy, dx) / pi with dy = cy - y, so only pixels above the centre have F >= 0 and
        // can pass the a0 test.
        const float F = float(std::atan2(double(dy), double(dx))) / kPi;
        if (F < a0 || F > 1.0f - a1) return 0.0f;
        // Maps the band to u = 0 at the inner circle and u = 1 at the outer one. For example, d =
        // 500 with the numbers above gives (500 / 550 x 1.1 - 0.9) / 0.2 = 0.5.
        float u = (SqrtF(d2 * kR) * (2.0f - q) - q) * kW;
        // g stays within 1 +/- 0.06. It bends u on each side of 0.5 while leaving 0, 0.5 and 1
        // fixed.
        const float g = (float(std::cos(double(F * 5.39f * kPi))) + float(std::sin(double(F * 6.35f * kPi)))) * 0.03f + 1.0f;
        if (u - 0.5f > 0.0f)
            u = float(std::pow(double((u - 0.5f) * 2.0f), double(g))) * 0.5f + 0.5f;
        else
            u = 0.5f - float(std::pow(double(MP_Maxf((0.5f - u) * 2.0f, 0.0f)), double(g))) * 0.5f;
        u = BandPosition(u);
        const float v = u * 22.0f;
        // N is 1 at mid-band (u = 0.5) and 0 at both edges.
        const float N = 1.0f - std::fabs(v - 11.0f) * 0.0909091f;
        float L = C[TableIndex(N * 65535.0f)];
        c = mp_lightlook::RainbowColour(u);
        // The first 0.1 of F past a0 fades in. The matching line below fades the last 0.1 before 1
        // - a1.
        if (F < a0 + 0.1f) L *= float(std::pow(double(MP_Maxf((F - a0) * 10.0f, 0.0f)), 0.75));
        if (F > 0.9f - a1) L *= float(std::pow(double(MP_Maxf(1.0f - (F - (0.9f - a1)) * 10.0f, 0.0f)), 0.75));
        // w ranges over L x [0.01, 0.59] along the arc. It pulls the colour toward 0.5 grey.
        const float w = L * ((float(std::sin(double(F * 7.31f * kPi))) + float(std::cos(double(F * 5.73f * kPi)))) * 0.5f * 0.29f + 0.3f);
        c.r = 0.5f * w + (1.0f - w) * c.r;
        c.g = 0.5f * w + (1.0f - w) * c.g;
        c.b = 0.5f * w + (1.0f - w) * c.b;
        return L;
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color s) {
        MP_Color c{};
        const float L = light(x, y, c);
        // Pixels off the arc keep the source colour.
        if (L == 0.0f) return s;
        return MP_Color{MP_Minf(s.r + L * c.r * I, 1.0f), MP_Minf(s.g + L * c.g * I, 1.0f),
                        MP_Minf(s.b + L * c.b * I, 1.0f)};
    };
    auto plainRow = [=](int32_t y, const uint16_t* in, uint16_t* out) {
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            MP_Color c{};
            const float L = light(x, y, c);
            if (L == 0.0f) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                continue;
            }
            // Adds light on the 16-bit scale and saturates each channel at 65535.
            const float Y = L * I * 65535.0f;
            const float ch[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
                const float add = MP_Clampf(ch[k] * Y, 0.0f, 65535.0f);
                const int32_t o = int32_t(in[k]) + static_cast<int32_t>(add);
                out[k] = uint16_t(o > 65535 ? 65535 : o);
            }
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 8;
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect, plainRow);
}
