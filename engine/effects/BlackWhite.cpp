// BlackWhite: every pixel turns black or white against a threshold taken from the 8-bit
// luminance histogram of its neighbourhood (the quantile q of the visited values), and the
// result is mixed with the pixel through a masking curve over its luminance.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "EffectsCommon.h"
#include "PatternEffects.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Spline.h"

using namespace mp_effects;

int32_t MP_calcPixelBlackWhite(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    int32_t R = TruncInt(Slider(params->p[0][0]) * 500.0f * PreviewScale(params) *
                         MP_Clampf(params->unit_kernel_multiplier, 0.0f, 1.0f));
    R = std::clamp<int32_t>(R, 0, MP_MAX_KERNEL_HEIGHT);  // the rows the footprint table holds
    int32_t s = MP_calcLoopstep(params->loopstep, R, params);
    if (s < 1) s = 1;
    R -= R % s;
    if (R < 1) R = 1;
    const float q = Slider(params->p[1][0]);
    float cx[6], cy[6];
    for (int i = 0; i < 6; ++i) {
        cx[i] = Slider(params->p[2][2 * i]);
        cy[i] = Slider(params->p[2][2 * i + 1]);
    }
    int32_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    for (int32_t i = 0; i < 2 * MP_MAX_KERNEL_HEIGHT + 1; ++i)
        lx[i] = std::clamp<int32_t>(params->lx[i], 0, MP_MAX_KERNEL_HEIGHT);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const int32_t wr = TruncInt(MP_Clampf(lr, 0.0f, 1.0f) * 16384.0f);
    const int32_t wg = TruncInt(MP_Clampf(lg, 0.0f, 1.0f) * 16384.0f);
    const int32_t wb = TruncInt(MP_Clampf(lb, 0.0f, 1.0f) * 16384.0f);

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 4;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return frame.Finish();
    // The luminance plane and the curve are read by every stripe: both are complete before the
    // pixel pass. The plane is the whole picture, so the result cannot depend on the stripes.
    std::vector<uint8_t> plane;
    std::vector<float> curve;
    try {
        plane.resize(size_t(width) * size_t(height));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!AllocTable(curve)) return MP_OUTOFMEMORY;
    uint8_t* P = plane.data();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* sp = src + size_t(y) * width * 3;
            uint8_t* o = P + size_t(y) * width;
            for (int32_t x = 0; x < width; ++x, sp += 3)
                o[x] = uint8_t(((uint32_t(sp[0]) * wr + uint32_t(sp[1]) * wg + uint32_t(sp[2]) * wb) >> 22) & 255);
        }
    });
    float* tab = curve.data();
    MP_ForTable([&](int32_t first, int32_t end) {
        MP_cubicSplineTable(first, end, tab, cx[0], cx[1], cx[2], cx[3], cx[4], cx[5], cy[0], cy[1], cy[2], cy[3],
                            cy[4], cy[5]);
    });

    auto effect = [&](int32_t x, int32_t y, MP_Color c) -> MP_Color {
        const float lum = lr * c.r + lg * c.g + lb * c.b;
        uint32_t hist[256] = {};
        uint32_t K = 0;
        int32_t j = -R;
        if (panorama) {
            if (y - R < 0) j = -y;
        } else {
            while (y + j < 0) j += s;
        }
        const int32_t jEnd = (y + R >= height - 1) ? height - 1 - y : R;
        for (; j <= jEnd; j += s) {
            const int32_t half = lx[MP_MAX_KERNEL_HEIGHT + j];
            const uint8_t* row = P + size_t(y + j) * width;
            int32_t i = -half;
            if (panorama) {
                for (; i <= half; i += s) {
                    int32_t xx = (x + i) % width;
                    if (xx < 0) xx += width;
                    ++hist[row[xx]];
                    ++K;
                }
            } else {
                while (x + i < 0) i += s;
                const int32_t iEnd = (x + half >= width - 1) ? width - 1 - x : half;
                for (; i <= iEnd; i += s) {
                    ++hist[row[x + i]];
                    ++K;
                }
            }
        }
        const uint32_t L = uint32_t(float(K) * q);
        uint32_t sum = 0;
        int32_t M = 0;
        while (M < 256) {
            sum += hist[M++];
            if (sum > L) break;
        }
        const float t = float(M) * (1.0f / 256.0f);
        const float O = lum < t ? 0.0f : 1.0f;
        const float a = tab[TruncInt(lum * 65535.0f) & 65535];
        return {a * O + (1.0f - a) * c.r, a * O + (1.0f - a) * c.g, a * O + (1.0f - a) * c.b};
    };
    // Each pixel reads the plane and its own source sample only: the stripes write the
    // destination directly.
    rc = frame.RunPixelPass(effect);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
