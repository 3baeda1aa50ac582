/*
 * Builds the shared bilateral neighbourhood of a run. MP_BilateralPrepare derives the window from
 * the radius slider and the record's footprint, allocates the source's luminance map and fills it,
 * then fills the distance table for that window. The caller fills the range weight table
 * separately, around a centre pointer.
 */
#include "engine/smooth/BilateralMean.h"

#include <algorithm>

#include "engine/core/EngineState.h"
#include "engine/blocks/Luminance.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Tables.h"

MP_BilateralWindow MP_BilateralWindowFor(float radiusSlider, const MP_Params* params, int32_t width, int32_t height,
                                         bool allowWrap) {
    MP_BilateralWindow w;
    w.width = width;
    w.height = height;
    // The slider is not limited to 0..1 here: callers with records of their own may ask for
    // more than 500 px at full size; the radius itself is capped at the table's reach.
    const float slider = radiusSlider != radiusSlider ? 0.0f : radiusSlider;
    const MP_KernelReach reach = MP_CalcKernelReach(slider, 500.0f, params, MP_BILATERAL_MAX_RADIUS);
    // A radius of at least 1 keeps f in MP_FillBilateralGauss finite.
    w.radius = std::clamp(reach.radius, 1, MP_BILATERAL_MAX_RADIUS);
    w.step = std::max(1, reach.step);
    w.panorama = allowWrap && MP_UI_GetPanoramaMode() != 0;
    for (int32_t i = 0; i <= 2 * MP_BILATERAL_MAX_RADIUS; ++i)
        w.halfWidth[i] = std::clamp<int32_t>(params->lx[i], 0, MP_BILATERAL_MAX_RADIUS);
    w.reachX = 0;
    // reachX is the widest half width over rows -r..r, so a pixel that passes Interior can never
    // step past a side edge.
    for (int32_t dy = -w.radius; dy <= w.radius; ++dy) w.reachX = std::max(w.reachX, w.HalfWidth(dy));
    return w;
}

void MP_FillBilateralGauss(const MP_BilateralWindow& w) {
    const int32_t r = w.radius;
    const int32_t reachX = w.reachX;
    // Example: r = 10 gives f = 65535 / 200 ≈ 327.7, and offset (3, 4) gives v ≈ 8192, the exp
    // table entry for 25 / 200.
    const float f = 65535.0f / (2.0f * float(r) * float(r));
    const float* expTable = MP_GetExpTable();
    MP_ForKernelRows(r, [&](int32_t first, int32_t last) {
        for (int32_t dy = first; dy <= last; ++dy) {
            float* row = &MP_DistanceWeight(dy, 0);
            for (int32_t dx = -reachX; dx <= reachX; ++dx) {
                const float v = f * float(dx * dx + dy * dy);
                // Far offsets whose v reaches 65535 all share the last table entry.
                row[dx] = expTable[v >= 65535.0f ? 65535 : (v > 0.0f ? int32_t(v) : 0)];
            }
        }
    });
}

void MP_FillRangeWeights(float* centre, float c) {
    MP_ForTable([&](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i) {
            // Example: c = 0.5 gives 2 at i = 0 and about 0.667 at i = 65535; writing both
            // centre[i] and centre[-i] makes the table symmetric in the difference sign.
            const float w = float(1.0 / (double(i) / 65535.0 + double(c)));
            centre[i] = w;
            centre[-i] = w;
        }
    });
}

void MP_BilateralLuminanceMap(const uint16_t* image, const uint16_t* guide, uint16_t* map, int32_t width,
                              int32_t height, MP_Params* params) {
    MP_LuminanceJob job;
    job.width = width;
    job.src = image;
    job.dst = map;
    job.guide = guide;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    MP_FrameStripePass(MP_LuminancePlaneGuidedStripe, task, height);
}

int32_t MP_BilateralPrepare(float radiusSlider, const uint16_t* src, int32_t width, int32_t height,
                            MP_Params* params, bool allowWrap,
                            MP_BilateralWindow& window, MP_LargeBuffer<uint16_t>& lum) {
    const int32_t W = width, H = height;
    window = MP_BilateralWindowFor(radiusSlider, params, W, H, allowWrap);
    lum = MP_AllocateLargeBuffer<uint16_t>(size_t(W) * size_t(H));
    // On failure nothing is filled, neither the map nor the distance table.
    if (!lum) return MP_OUTOFMEMORY;
    MP_BilateralLuminanceMap(src, nullptr, lum.get(), W, H, params);
    // This must run after the window is set, because the fill reads its radius and reachX.
    MP_FillBilateralGauss(window);
    return MP_SUCCESS;
}
