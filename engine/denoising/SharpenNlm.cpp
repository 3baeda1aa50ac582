// Non-local-means sharpen: the colour member (each channel pushed away from its own estimate),
// the three luminance members (one weight per candidate from the luminance patch distance,
// HD / UHD / U2HD search windows) and the masked luminance member, which mixes the sharpened
// image into the source through a detail mask of the source's luminance.
//
// The members share the denoise module's job record, tables and workers; the luminance
// workers compute o + 1.2 (o - e) when the job's sharpen flag is set, the colour workers
// 2o - e. The strength sets the filter parameter h of the candidate weights (c = 0.09 for the
// luminance members, 0.27 for the colour member); it does not scale the step.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Luminance.h"
#include "engine/blocks/Scalar.h"
#include "engine/core/TaskPool.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/NlmInternal.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/smooth/MaskMono16.h"

namespace {

using nlm::Allocate;
using nlm::Buffer;

// Pixel count of a W x H image, or 0 when it is empty or too large for the planes below
// (the float image takes 20 bytes per pixel).
size_t PixelCount(int32_t W, int32_t H) {
    if (W <= 0 || H <= 0) return 0;
    const size_t px = static_cast<size_t>(W) * static_cast<size_t>(H);
    if (px / static_cast<size_t>(W) != static_cast<size_t>(H) || px > SIZE_MAX / 64) return 0;
    return px;
}

// Layer mode truncated toward zero; NaN gives 0 (plain replacement).
using nlm::LayerMode;

enum class Member { HD, UHD, U2HD };

// Search and patch radius of a luminance member from its quality slider.
void MemberRadii(Member m, float quality, int* K, int* L) {
    switch (m) {
        case Member::HD: {
            const int q = MP_DeNoiseQualityIndex(quality);  // clamped to the 10-entry tables
            *K = MP_DeNoisePatchRadius[q];
            *L = q + 1;
            break;
        }
        case Member::UHD:
            *K = 2;
            *L = MP_DeNoiseQualityIndex(quality) + 11;
            break;
        case Member::U2HD:
        default:
            *K = 2;
            *L = MP_DeNoiseU2HDQualityIndex(quality);
            break;
    }
}

int32_t LumSharpenDriver(Member member, int32_t W, int32_t H, uint16_t* src, uint16_t* dst,
                         MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        const MP_Params& p = *params;
        const size_t px = PixelCount(W, H);
        if (px == 0) return MP_OUTOFMEMORY;
        SHDJobData job;
        job.width = W;
        job.height = H;
        job.sigma = 1.0f;
        job.h = MP_DeNoiseFilterH(p.p[0][0], p.previewscalingfactor, 0.09f);
        job.layermode = LayerMode(p.p[3][0]);
        job.opacity = p.p[3][1] * 0.01f;
        job.splinerow = 2;
        job.georow = 4;
        MemberRadii(member, p.p[1][0], &job.K, &job.L);
        job.src = src;
        job.dst = dst;
        job.sharpen = 1;

        // Float image (RGBY per pixel), the contiguous Y floats behind it and 64 bytes of
        // padding for the vectorised rows.
        const uint64_t bytes = static_cast<uint64_t>(px) * 20;
        auto* block = static_cast<float*>(MP_GetScratchBuffer(bytes + 64));
        if (!block) return MP_OUTOFMEMORY;
        std::memset(reinterpret_cast<char*>(block) + bytes, 0, 64);
        job.floatimage = block;
        job.lumfloat = block + px * 4;

        std::unique_ptr<MP_Params> local(new MP_Params(p));
        if (MP_PrepareGeometry(W, H, 4, local.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
        return MP_DeNoiseLumRun(job, local.get(), member != Member::HD, job.L);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

}  // namespace

int32_t MP_calcPixelHDSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t, int32_t,
                              MP_Params* p) {
    return MP_DeNoiseColorRun(0, true, w, h, s, d, p);
}

int32_t MP_calcPixelHDLumSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                 int32_t, MP_Params* p) {
    return LumSharpenDriver(Member::HD, w, h, s, d, p);
}

int32_t MP_calcPixelUHDLumSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                  int32_t, MP_Params* p) {
    return LumSharpenDriver(Member::UHD, w, h, s, d, p);
}

int32_t MP_calcPixelU2HDLumSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                   int32_t, MP_Params* p) {
    return LumSharpenDriver(Member::U2HD, w, h, s, d, p);
}

// Rows: 0 strength, 1 quality, 2 detail strength, 3 mask blur, 4 luminance offset, 5 invert,
// 6 mask display, 7 gradation spline, 8 layer row, 9 geometry.
int32_t MP_calcPixelMaskHDLumSharpen(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        const MP_Params& p = *params;
        const size_t px = PixelCount(W, H);
        if (px == 0) return MP_OUTOFMEMORY;
        const float s = p.p[0][0];
        const float ps = p.previewscalingfactor;
        const float la = p.p[4][0] - 0.5f;
        const float addLum = MP_Signf(la) * ((2.0f * la) * (2.0f * la));
        const float radius = p.p[3][0] * 50.0f * ps;
        const int invert = (p.p[5][0] + 0.4f) >= 1.0f ? 1 : 0;  // trunc(p + 0.4), from 0.6 on
        const float mf = p.p[6][0] * 16384.0f;
        const int show = mf > 0.0f ? static_cast<int>(std::min(mf, 1e9f)) : 0;

        SHDJobData job;
        job.width = W;
        job.height = H;
        job.maskgain = 1.0f + 0.75f * s;
        job.sigma = 1.0f;
        job.h = MP_DeNoiseFilterH(s, ps, 0.09f);
        job.showstrength = show;
        job.layermode = LayerMode(p.p[8][0]);
        job.opacity = p.p[8][1] * 0.01f;
        job.splinerow = 7;
        job.georow = 9;
        MemberRadii(Member::HD, p.p[1][0], &job.K, &job.L);
        job.src = src;
        job.sharpen = 1;

        // Every work plane is had before anything is computed, so a shortage leaves the
        // destination untouched and no pixel of the sharpened image is ever read unwritten.
        Buffer<float> floatimage = Allocate<float>(px * 5 + 16);
        Buffer<uint16_t> sharpened = Allocate<uint16_t>(px * 3);
        Buffer<uint16_t> lum = Allocate<uint16_t>(px);
        Buffer<uint16_t> mask = Allocate<uint16_t>(px);
        if (!floatimage || !sharpened || !lum || !mask) return MP_OUTOFMEMORY;
        std::unique_ptr<MP_Params> local(new MP_Params(p));
        if (int32_t rc = nlm::MaskedLumRun(job, floatimage, sharpened.get(), local.get()); rc != MP_SUCCESS)
            return rc;

        nlm::MaskedLumFinish(job, local.get(), src, dst, W, H, lum.get(), mask.get(), s, p.p[2][0], addLum, radius,
                             invert, show);
        return MP_SUCCESS;
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
