// Shared passes of the smoothing denoise operators: luminance plane, distance weights, curve
// table and the checked footprint.
#include <algorithm>

#include "engine/core/DriverFrame.h"
#include "engine/core/Spline.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SmoothDenoise.h"

namespace sdn {

int g_checkedOnly = 0;

void LuminancePlane(const uint16_t* src, uint16_t* plane, int32_t width, int32_t height,
                    MP_Params* params) {
    SDeNoiseWorkerJob job;
    job.width = width;
    job.src = src;
    job.lumplane = plane;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    MP_FrameStripePass(&MP_calcLuminancePlane, task, height);
}

void DistanceWeights(int32_t radius, float scale) {
    SDeNoiseWorkerJob job;
    job.radius = std::clamp(radius, 0, MP_DISTANCE_WEIGHTS_RADIUS);
    job.distancescale = scale;
    TaskFuncParams task;
    task.data = &job;
    MP_FrameKernelRowPass(&MP_calcDistanceWeightTable, task, job.radius);
}

void CurveTable(const MP_Params* params, int32_t row) {
    const float* s = params->p[row];
    MP_ForTable([s](int32_t first, int32_t end) {
        MP_cubicSplineTable(first, end, MP_CurveTable, s[0], s[2], s[4], s[6], s[8], s[10], s[1],
                            s[3], s[5], s[7], s[9], s[11]);
    });
}

Footprint MakeFootprint(const MP_Params* params, int32_t r, int32_t step, bool panorama) {
    Footprint fp;
    fp.r = std::clamp(r, 1, MP_MAX_KERNEL_HEIGHT);
    fp.step = std::max(1, step);
    fp.panorama = panorama;
    // The record's half widths belong to the reach e the runner saw, which lies below r + step
    // (r is e lowered to the step) and is raised by 1 when even; anything wider comes from a
    // record filled for other settings (an unclamped slider, say) and is cut to r + step.
    const int32_t limit = std::min(MP_MAX_KERNEL_HEIGHT, fp.r + fp.step);
    int32_t m = 0;
    for (int32_t ky = -fp.r; ky <= fp.r; ++ky) {
        const int32_t v = std::clamp<int32_t>(params->lx[ky + MP_MAX_KERNEL_HEIGHT], 0, limit);
        fp.lx[ky + MP_MAX_KERNEL_HEIGHT] = static_cast<int16_t>(v);
        m = std::max(m, v);
    }
    fp.lxmax = m;
    fp.reach = std::max(fp.r, m);
    return fp;
}

bool BuildFlatFootprint(const Footprint& fp, int32_t width, bool distances, FlatFootprint& out) {
    try {
        out.offset.clear();
        out.weight.clear();
        for (int32_t ky = -fp.r; ky <= fp.r; ky += fp.step) {
            const int32_t h = fp.HalfWidth(ky);
            for (int32_t kx = -h; kx <= h; kx += fp.step) {
                out.offset.push_back(ptrdiff_t(ky) * width + kx);
                out.weight.push_back(distances ? MP_DistanceWeight(ky, kx) : 0.0f);
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace sdn
