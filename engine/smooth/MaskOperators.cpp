// Blend, show and minimum-combine of the grey16 mask protocol.
#include <algorithm>

#include "MaskMono16.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Sample.h"

// Expects before and image as interleaved RGB48 rows and mask as one value per pixel, all with the
// same width and height.
void MP_MT_CalcMaskBlendRGB48(int32_t width, int32_t height, const uint16_t* before,
                              uint16_t* image, const uint16_t* mask) {
    if (before == nullptr || image == nullptr || mask == nullptr || width <= 0 || height <= 0)
        return;
    const size_t w = size_t(width);
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* m = mask + size_t(y) * w;
            const uint16_t* b = before + size_t(y) * w * 3;
            uint16_t* d = image + size_t(y) * w * 3;
            for (size_t x = 0; x < w; ++x) {
                const uint32_t k = m[x] >> 2;  // 14-bit weight of the new result
                const uint32_t r = 16384 - k;
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = uint16_t((d[3 * x + c] * k + b[3 * x + c] * r) >> 14);
            }
        }
    });
}

void MP_MT_ShowMaskOverRGB48(uint16_t* image, const uint16_t* mask, int32_t width,
                             int32_t height, int32_t strength, MP_Params*) {
    if (image == nullptr || mask == nullptr || width <= 0 || height <= 0) return;
    const int32_t a = std::clamp(strength, 0, 16384);
    // Strengths up to 2 count as off and leave the image untouched.
    if (a <= 2) return;
    const size_t w = size_t(width);
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* m = mask + size_t(y) * w;
            uint16_t* d = image + size_t(y) * w * 3;
            for (size_t x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint32_t v =
                        (uint32_t(m[x]) * uint32_t(a) + uint32_t(d[3 * x + c]) * uint32_t(16384 - a)) >> 14;
                    d[3 * x + c] = MP_FloatToSample(float(v) / 65535.0f);
                }
        }
    });
}

void MP_MT_CombineMaskMinMono16(uint16_t* accumulated, const uint16_t* working, int32_t width,
                                int32_t height, MP_Params*) {
    if (accumulated == nullptr || working == nullptr || width <= 0 || height <= 0) return;
    const size_t w = size_t(width);
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        const size_t n = size_t(y1 - y0) * w;
        uint16_t* a = accumulated + size_t(y0) * w;
        const uint16_t* b = working + size_t(y0) * w;
        // Each call can only lower the accumulated values, so successive mask operators narrow the
        // area where later operators act.
        for (size_t i = 0; i < n; ++i) a[i] = std::min(a[i], b[i]);
    });
}
