// Chromatic zoom correction: each colour channel is scaled about a centre point by a factor
// that grows with the distance from the centre, so that lateral colour fringes towards the
// corners can be pulled back onto each other.
#include <cmath>

#include "ColorOperators.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Sampler.h"
#include "engine/blocks/Scalar.h"

namespace {

// Channel amount: sign(v - 0.5) x (v - 0.5)^2 x 2 x 0.05, within -0.025..0.025.
float ChannelAmount(float v) {
    const float d = v - 0.5f;
    return MP_Signf(d) * std::fabs(d) * std::fabs(d) * 2.0f * 0.05f;
}

}  // namespace

int32_t MP_calcPixelChromaticZoom(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const float vG = MP_Slider01(params->p[0][0], 0.5f), vB = MP_Slider01(params->p[1][0], 0.5f),
                vR = MP_Slider01(params->p[2][0], 0.5f);
    const float tG = ChannelAmount(vG), tB = ChannelAmount(vB), tR = ChannelAmount(vR);
    const float cx = (std::isfinite(params->p[4][0]) ? params->p[4][0] : 0.5f) * float(width);
    const float cy = (std::isfinite(params->p[4][1]) ? params->p[4][1] : 0.5f) * float(height);
    // Only amounts above 0.5 raise the common zoom, so that a channel sampled further out still
    // fills the frame.
    float M = 0.0f;
    for (float v : {vG, vB, vR})
        if (v > 0.5f) M = MP_Maxf(M, (std::fabs(v - 0.5f) * 2.0f) * (std::fabs(v - 0.5f) * 2.0f));
    const float invZ = 1.0f / (M * 0.015f + 1.0f);
    const float diagonal = std::sqrt(float(width) * float(width) + float(height) * float(height));
    const float W = float(width), H = float(height);
    const uint16_t* source = src;

    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        const float fx = float(x), fy = float(y);
        const float r = std::sqrt((fx - cx) * (fx - cx) + (fy - cy) * (fy - cy)) / diagonal;
        auto sample = [&](float t, int channel) {
            const float f = t * r + 1.0f;
            const float X = cx + invZ * f * (fx - cx), Y = cy + invZ * f * (fy - cy);
            if (!(X >= 0.0f && X < W && Y >= 0.0f && Y < H)) return 0.0f;  // outside: black
            switch (channel) {
                case 0: return MP_tex2D16intBilinearRed(X, Y, width, height, source);
                case 1: return MP_tex2D16intBilinearGreen(X, Y, width, height, source);
                default: return MP_tex2D16intBilinearBlue(X, Y, width, height, source);
            }
        };
        const float g = sample(tG, 1), b = sample(tB, 2), red = sample(tR, 0);
        return MP_Color{red, g, b};
    };
    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 8;
    rows.outputBlock = true;  // samples are read anywhere in the source
    return MP_RunPixelOperator(width, height, src, dst, dstBpp, params, rows, effect);
}
