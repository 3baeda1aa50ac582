// Hue-selective palette: the saturation of a pixel changes by how close its colour direction
// lies to eight reference colours, each with a slider of its own; the spectrum variant also
// moves the brightness the opposite way by half the same amount.
#include <cmath>

#include "ColorOperators.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Scalar.h"

namespace {

struct Reference {
    float r, g, b;
    int exponent;
};

// Red, orange, yellow, green, sky blue, royal blue, purple, magenta.
constexpr Reference kReferences[8] = {
    {1.0f, 0.01f, 0.01f, 4},  {1.0f, 0.5f, 0.01f, 12}, {1.0f, 1.0f, 0.01f, 12}, {0.01f, 1.0f, 0.01f, 3},
    {0.01f, 1.0f, 1.0f, 7},   {0.01f, 0.01f, 1.0f, 2}, {1.0f, 0.01f, 1.0f, 12}, {1.0f, 0.05f, 0.5f, 12},
};

inline float SqrtD(float x) { return float(std::sqrt(double(x))); }

int32_t RunPalette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                   MP_Params* params, bool spectrum) {
    if (!params) return MP_ZEROPOINTER;
    float weight[8];
    for (int k = 0; k < 8; ++k) weight[k] = MP_Slider01(params->p[k][0], 0.5f) * 2.0f - 1.0f;
    float ref[8][3];
    for (int k = 0; k < 8; ++k)
        MP_Normalize3(kReferences[k].r, kReferences[k].g, kReferences[k].b, &ref[k][0], &ref[k][1], &ref[k][2]);

    auto effect = [weight, ref, spectrum](int32_t, int32_t, MP_Color s) {
        // Direction of the colour and its similarity to each reference colour.
        const float ur = s.r + 0.001f, ug = s.g + 0.001f, ub = s.b + 0.001f;
        const float inv = 1.0f / SqrtD(ur * ur + ug * ug + ub * ub);
        const float n[3] = {ur * inv, ug * inv, ub * inv};
        float shift = 0.0f;
        for (int k = 0; k < 8; ++k) {
            const float sim = 1.0f - 0.3333f * (std::fabs(n[0] - ref[k][0]) + std::fabs(n[1] - ref[k][1]) +
                                                std::fabs(n[2] - ref[k][2]));
            float p = 1.0f;
            for (int e = 0; e < kReferences[k].exponent; ++e) p *= sim;
            shift += weight[k] * p;
        }
        // Hue (degrees), saturation and value; red wins a tie, then green.
        float V = MP_Maxf(MP_Maxf(s.r, s.g), s.b);
        const float m = MP_Minf(MP_Minf(s.r, s.g), s.b);
        // The saturation comes from the true spread (a grey pixel has none); the hue divides by
        // the spread raised to at least 0.001.
        const float spread = V - m;
        const float delta = spread > 0.0f ? spread : 0.001f;
        float H = 0.0f, S = 0.0f;
        if (V <= 0.0f) {
            V = 0.0f;
        } else {
            S = spread / V;
            float h;
            if (V == s.r) h = (s.g - s.b) / delta;
            else if (V == s.g) h = (s.b - s.r) / delta + 2.0f;
            else h = (s.r - s.g) / delta + 4.0f;
            H = 60.0f * h;
            if (H < 0.0f) H += 360.0f;
        }
        const float S2 = MP_Clampf(S + SqrtD(S) * shift, 0.001f, 1.0f);
        const float V2 = spectrum ? MP_Clampf(V - 0.5f * shift, 0.001f, 1.0f) : V;
        const float sector = std::floor(H / 60.0f);
        const float f = H / 60.0f - sector;
        const float P = V2 * (1.0f - S2), Q = V2 * (1.0f - f * S2), T = V2 * (1.0f - (1.0f - f) * S2);
        switch (int(sector)) {  // H is finite and within 0..360
            case 0: return MP_Color{V2, T, P};
            case 1: return MP_Color{Q, V2, P};
            case 2: return MP_Color{P, V2, T};
            case 3: return MP_Color{P, Q, V2};
            case 4: return MP_Color{T, P, V2};
            case 5: return MP_Color{V2, P, Q};
            default: return s;  // H rounded to 360
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 4;
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect);
}

}  // namespace

int32_t MP_calcPixelColorPalette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    return RunPalette(width, height, src, dst, dstBpp, params, false);
}

int32_t MP_calcPixelColorSpectrum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    return RunPalette(width, height, src, dst, dstBpp, params, true);
}
