/*
 * Builds the grey16 luminance plane for rows y0..y1 of an RGB48 image. When a guide image is given
 * and the engine option bits are above 0, each pixel is weighted by its own three 15-bit guide
 * weights. Otherwise the record's three luminance weights, turned into 14-bit fixed point, apply
 * to every pixel.
 */
#include "Luminance.h"

#include <algorithm>

#include "engine/core/EngineState.h"
#include "Sample.h"

namespace {

// trunc(weight x 16384) limited to 0..16384, so the 32-bit sum cannot overflow.
uint32_t FixedWeight(float weight) {
    // Example: a weight of 0.299 gives 4898.8, stored as 4898. Three weights of at most 16384
    // times 65535 stay below 2^32. NaN and negatives fail w > 0 and give 0.
    const float w = weight * 16384.0f;
    return !(w > 0.0f) ? 0u : (w >= 16384.0f ? 16384u : static_cast<uint32_t>(w));
}

}  // namespace

void MP_LuminancePlaneGuidedStripe(TaskFuncParams task) {
    const auto* job = static_cast<const MP_LuminanceJob*>(task.data);
    const size_t width = size_t(job->width);
    if (job->guide != nullptr && MP_UI_GetOptionBits() > 0) {
        for (int32_t y = task.y0; y < task.y1; ++y) {
            const uint16_t* s = job->src + size_t(y) * width * 3;
            const uint16_t* g = job->guide + size_t(y) * width * 3;
            uint16_t* d = job->dst + size_t(y) * width;
            for (size_t x = 0; x < width; ++x) {
                // The products need 64 bits because guide samples may reach 65535. A guide built
                // by the chromaticity stripe sums to about 32767, so >> 15 gives roughly a
                // weighted mean: grey 30000 with weights near 10922 each gives 29998.
                const uint64_t v = uint64_t(s[3 * x + 2]) * g[3 * x + 2] +
                                   uint64_t(s[3 * x + 1]) * g[3 * x + 1] +
                                   uint64_t(s[3 * x]) * g[3 * x];
                d[x] = static_cast<uint16_t>(std::min<uint64_t>(v >> 15, 65535));
            }
        }
        return;
    }
    const MP_Params* p = task.params;
    // Without a record all three weights are 0 and the plane comes out black.
    const uint32_t wr = p ? FixedWeight(p->lumr) : 0u;
    const uint32_t wg = p ? FixedWeight(p->lumg) : 0u;
    const uint32_t wb = p ? FixedWeight(p->lumb) : 0u;
    for (int32_t y = task.y0; y < task.y1; ++y) {
        const uint16_t* s = job->src + size_t(y) * width * 3;
        uint16_t* d = job->dst + size_t(y) * width;
        for (size_t x = 0; x < width; ++x) {
            const uint32_t v = s[3 * x + 2] * wb + s[3 * x + 1] * wg + s[3 * x] * wr;
            // Example: three weights of 1/3 give 5461 each (16383 together), so white 65535
            // becomes 65531.
            d[x] = static_cast<uint16_t>(std::min<uint32_t>(v >> 14, 65535u));
        }
    }
}
