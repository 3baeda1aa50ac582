/*
 * Draws an operator's mask over its RGB48 result, row by row for y0..y1. The mask sample is scaled
 * by the shared gradation table at the pixel's luminance. That grey is mixed into each channel by
 * the clamped display strength. The mix is then blended with the original channel by the geometry
 * opacity, which is queried only when the record has prepared geometry.
 */
#include <algorithm>

#include "Luminance.h"
#include "Sample.h"
#include "Geometry.h"
#include "Spline.h"


void MP_ShowMaskBlendStripe(TaskFuncParams task) {
    const auto* job = static_cast<const MP_ShowMaskBlendJob*>(task.data);
    MP_Params* params = task.params;
    const float* gradation = MP_GetGradationTable();
    const int32_t c = job->strength < 0 ? 0 : (job->strength > 16384 ? 16384 : job->strength);
    // Geometry.h requires callers to test geometry_needed before querying the opacity, hence this
    // guard.
    const bool geometry = params != nullptr && params->geometry_needed != 0;
    const size_t width = size_t(job->width);
    for (int32_t y = task.y0; y < task.y1; ++y) {
        const uint16_t* lum = job->luminance + size_t(y) * width;
        const uint16_t* mask = job->mask + size_t(y) * width;
        uint16_t* px = job->image + size_t(y) * width * 3;
        for (size_t x = 0; x < width; ++x, px += 3) {
            const float g = geometry ? MP_calcGeometryMethodOpacity(int32_t(x), y, job->width,
                                                                    job->height,
                                                                    job->geometryRow, params)
                                     : 1.0f;
            // Zero and NaN opacity both land here. The channels still go through the float round
            // trip, so they lose the same one-step rounding that blended pixels do.
            if (!(g > 0.0f)) {
                for (int k = 0; k < 3; ++k) px[k] = MP_FloatToSample(px[k] * MP_INV65535);
                continue;
            }
            // The weight is capped at 16383, so grey stays below the mask value. Example:
            // gradation 0.5 gives w = 8191, and mask 40000 gives grey 19997.
            const uint32_t w = std::min<uint32_t>(MP_ClampSample(gradation[lum[x]] * 16383.0f), 16383u);
            const uint32_t grey = (uint32_t(mask[x]) * w) >> 14;
            for (int k = 0; k < 3; ++k) {
                const uint32_t s = px[k];
                // A strength of 16384 shows only the grey and 0 only the image. 16384 × 65535 fits
                // the 32-bit product.
                const uint32_t v = (uint32_t(16384 - c) * s + uint32_t(c) * grey) >> 14;
                const float vf = static_cast<float>(v) * MP_INV65535;
                const float sf = static_cast<float>(s) * MP_INV65535;
                px[k] = MP_FloatToSample(g * vf + (1.0f - g) * sf);
            }
        }
    }
}
