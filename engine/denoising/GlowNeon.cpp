// Neon light: parts of the picture whose hue matches a chosen colour glow in that colour while
// the rest is darkened by a power curve. A hue-match mask (0..32767) is built per pixel,
// blurred widely with repeated box blurs, and the colour, weighted by the blurred mask and the
// strength, is added to the darkened picture. Each pixel reads only its own source samples and
// the mask, so the destination may be the source.
#include <algorithm>
#include <cmath>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/imaging/Blur.h"

namespace {

// Mask value 0..32767 of how closely the colour's direction matches the glow colour's (both
// unit vectors after adding 0.001 to every component).
inline int16_t HueMatch(const uint16_t* s, float cx, float cy, float cz) {
    float nx, ny, nz;
    MP_Normalize3(float(s[0]) / 65535.0f + 0.001f, float(s[1]) / 65535.0f + 0.001f,
                  float(s[2]) / 65535.0f + 0.001f, &nx, &ny, &nz);
    const float E = MP_Maxf(MP_Maxf(std::fabs(cx - nx), std::fabs(cy - ny)), std::fabs(cz - nz));
    const float t = MP_Maxf(0.0f, (1.0f - E) - 0.4f) / 0.6f;
    const float t2 = t * t;
    const float k = MP_Minf(1.0f, t2 * t2);
    return int16_t(k * 32767.0f);
}

}  // namespace

// Rows: 0 strength (x 5), 1 glow size, 2 darkening, 3 glow colour (values 2..4), 4 layer row,
// 5 geometry.
int32_t MP_calcPixelNeonLight(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    MP_DriverFrame frame(W, H, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;

    const float e = params->p[0][0] * 5.0f;
    const float f = params->p[1][0] * 0.1f + 0.025f;
    const float p2 = params->p[2][0];
    const float D = 1.0f + 10.0f * p2 * p2;
    const float glow[3] = {params->p[3][2], params->p[3][3], params->p[3][4]};

    auto* mask = static_cast<int16_t*>(MP_GetScratchBuffer(uint64_t(W) * uint64_t(H) * 6));
    if (!mask) return MP_OUTOFMEMORY;

    // Darkening curve P[i] = (i / 65535)^D.
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i)
            MP_WeightTable[i] = float(std::pow(double(float(i) / 65535.0f), double(D)));
    });

    float cx, cy, cz;
    MP_Normalize3(glow[0] + 0.001f, glow[1] + 0.001f, glow[2] + 0.001f, &cx, &cy, &cz);
    MP_ForBlocks(H, 0, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * size_t(W) * 3;
            int16_t* m = mask + size_t(y) * size_t(W);
            for (int32_t x = 0; x < W; ++x) m[x] = HueMatch(s + 3 * size_t(x), cx, cy, cz);
        }
    });

    // Two box-blur passes of the mask; the kernel size is a fraction of the larger side.
    float size = float(std::max(W, H)) * f * 0.48f - 1.0f;
    if (!(size >= 2.0f)) size = 2.0f;  // also NaN
    size = std::min(size, float(std::max(W, H)) * 2.0f);
    int rc;
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params local{};
        local.p[0][0] = size;
        local.p[1][0] = 2.0f;
        rc = MP_BlurShortBufferParams(W, H, mask, mask, 0, 2, &local);
    } else {
        rc = MP_MT_BlurShortBufferKernelSize(int(size), 2, W, H, mask, mask, 2, 2);
    }
    // A blur that could not get its work plane is reported, not ignored.
    if (rc != 0) return MP_OUTOFMEMORY;

    const float* P = MP_WeightTable;
    auto effect = [&](int32_t x, int32_t y, MP_Color c0) {
        const float m = e * float(mask[size_t(y) * size_t(W) + size_t(x)]) / 32767.0f;
        const float c[3] = {c0.r, c0.g, c0.b};
        float out[3];
        for (int ch = 0; ch < 3; ++ch) {
            const float iv = c[ch] * 65535.0f;
            const int32_t i = iv > 0.0f ? (iv < 65535.0f ? int32_t(iv) : 65535) : 0;
            out[ch] = MP_Minf(1.0f, P[i] + glow[ch] * m);
        }
        return MP_Color{out[0], out[1], out[2]};
    };
    // The plain worker looks the curve up at the samples themselves.
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        const int16_t* mrow = mask + size_t(y) * size_t(W);
        for (int32_t x = 0; x < W; ++x, s += 3, d += 3) {
            const float m = e * float(mrow[x]) / 32767.0f;
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = MP_FloatToSample(MP_Minf(1.0f, P[s[ch]] + glow[ch] * m));
        }
    };
    if (int32_t r = frame.RunPixelPass(effect, plainRow); r != MP_SUCCESS) return r;
    MP_ReportProgress(1.0, 1.0);  // blocks are reported from 0 in steps of 8: close the range
    return frame.Finish();
}
