#include "KernelFootprint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KernelCatalogue.h"

namespace {

// Checked truncation of a half width: NaN gives 0, the result stays inside int16.
int32_t TruncHalfWidth(float x) {
    if (!(x > 0.0f)) return 0;
    if (x >= 32767.0f) return 32767;
    return static_cast<int32_t>(x);
}

}  // namespace

void MP_calcKernelWidths(int32_t r, MP_Params* params) {
    if (!params) return;
    std::memset(params->lx, 0, sizeof params->lx);
    // The table holds offsets up to MP_MAX_KERNEL_HEIGHT; a larger radius is clamped to it.
    r = std::min(r, MP_MAX_KERNEL_HEIGHT);

    // Every step is rounded to single precision where the footprint rule says so; the shape of
    // small kernels depends on these roundings.
    const float R = static_cast<float>(r);
    const float inv = 1.0f / std::max(R, 1.0f);
    // An exponent that is not a positive number (a record the caller left empty) takes the
    // engine's start value 4, so the shape never divides by zero.
    const float e = (params->kernel_exponent > 0.0f && std::isfinite(params->kernel_exponent)) ? params->kernel_exponent
                                                                                                 : 4.0f;
    const float u = 2.0f / e;
    const double v = static_cast<double>(e) * 0.5;

    int32_t m = 0;
    for (int32_t i = 0; i <= r; ++i) {
        float t = static_cast<float>(i) * inv;
        t = static_cast<float>(std::pow(static_cast<double>(t), static_cast<double>(u)));
        const float w = static_cast<float>(std::pow(1.0 - static_cast<double>(t), v));
        int32_t h = TruncHalfWidth(w * R);
        if ((h & 1) == 0) h += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = static_cast<int16_t>(h);
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = static_cast<int16_t>(h);
        m = std::max(m, h);
    }
    params->lx_max = static_cast<int16_t>(m);
}

int32_t MP_calcLoopstep(int32_t loopstep, int32_t kernelSize, const MP_Params* params) {
    // The multiplier is at least 1 in every record the execute step fills; a smaller one would
    // divide by zero, so it counts as 1.
    const float mul = params ? params->cpu_loopstep_mulitplier : 1.0f;
    int32_t d = 1;
    if (mul >= 2.0f) d = mul >= 2147483647.0f ? 2147483647 : static_cast<int32_t>(mul);
    return loopstep + kernelSize / d;
}

void MP_calcKernelFootprintForRun(const char* name, MP_Params* params) {
    if (!params) return;
    const double radius =
        static_cast<double>(MP_GetKernelSize(name, params)) * params->unit_kernel_multiplier;
    int32_t r = 1;
    if (radius >= 2.0) r = radius >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(radius);
    MP_calcKernelWidths(r, params);
}

void MP_calcLoopstepMultipliersForRun(const char* name, MP_Params* params, float engineMultiplier) {
    if (!params) return;
    const float value = engineMultiplier * MP_GetKernelLoopstepFactor(name) * 17.5f;
    params->gpu_loopstep_mulitplier = value;
    params->cpu_loopstep_mulitplier = value;
}
