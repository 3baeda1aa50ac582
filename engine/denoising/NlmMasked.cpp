// Masked luminance non-local-means denoise: the HD denoise pass into an image of its own, then
// blended into the source through a detail mask of the source's luminance.
#include <algorithm>
#include <cmath>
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
#include "engine/smooth/MaskMono16.h"

// Each row mixes the denoised pixel into the source in fixed point. The mask gain is scaled by 256
// and truncated; a non-positive or NaN gain gives 0, so the source is copied unchanged. Example:
// maskgain 1.0 gives g = 256, and mask 65535 gives k = 65535 × 256 >> 10 = 16383, so almost the
// full step towards the denoised value is taken. Maskgain 1.75 gives g = 448 and k = 28671, about
// 1.75 steps, which can go beyond the denoised value.
void MP_MaskDeNoiseBlendStripe(TaskFuncParams tp) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    const float gf = j.maskgain * 256.0f;
    const int64_t g = gf > 0.0f ? static_cast<int64_t>(std::min(gf, 1e9f)) : 0;
    const size_t W = static_cast<size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const uint16_t* s = j.src + y * W * 3;
        const uint16_t* dn = j.denoised + y * W * 3;
        const uint16_t* m = j.maskplane + y * W;
        uint16_t* d = j.dst + y * W * 3;
        for (size_t x = 0; x < W; ++x) {
            // k is mask × gain / 1024. A step of k = 16384 moves the source exactly onto the
            // denoised sample.
            const int64_t k = (static_cast<int64_t>(m[x]) * g) >> 10;
            for (int c = 0; c < 3; ++c) {
                const int64_t src = s[3 * x + c];
                const int64_t diff = static_cast<int64_t>(dn[3 * x + c]) - src;
                // The shift of a negative product rounds towards minus infinity. The clamp keeps
                // results that overshoot inside the sample range.
                d[3 * x + c] = MP_ClampSampleInt(src + ((diff * k) >> 14));
            }
        }
    }
}

using nlm::Allocate;
using nlm::Buffer;

// Every call allocates its planes afresh: large ones through MP_AllocateLarge, since touching a
// fresh 24 MP float image page by 4 KB page costs more than the denoise pass at quality 0.

int32_t MP_calcPixelMaskDeNoiseLumHD(int32_t W, int32_t H, uint16_t* src, uint16_t* dst,
                                     int32_t, int32_t, MP_Params* params) {
    // A null pointer is reported before any work is done. An empty picture succeeds without
    // writing dst.
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    // The recursive engine lock is held for the whole pass, including every stripe task started
    // below.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        const MP_Params& p = *params;
        const float s = p.p[0][0];
        const int q = MP_DeNoiseQualityIndex(p.p[1][0]);
        const float ps = p.previewscalingfactor;
        const float la = p.p[4][0] - 0.5f;
        // Signed square of twice the offset from mid-slider. Example: slider 0.75 gives la = 0.25
        // and addLum = 0.25; slider 0.25 gives −0.25.
        const float addLum = MP_Signf(la) * ((2.0f * la) * (2.0f * la));
        const float radius = p.p[3][0] * 50.0f * ps;
        const float inv = p.p[5][0] + 0.4f;
        const int invert = inv >= 1.0f ? 1 : 0;  // trunc(p + 0.4) for sliders 0..1
        const float mf = p.p[6][0] * 16384.0f;
        // A non-positive or NaN value gives 0, and the cap keeps the conversion to int in range.
        // Only values above 2 later switch on the mask display.
        const int show = mf > 0.0f ? static_cast<int>(std::min(mf, 1e9f)) : 0;

        const size_t px = static_cast<size_t>(W) * static_cast<size_t>(H);
        // The division test catches a wrapped product of W and H. The second bound keeps the byte
        // sizes of the planes allocated below (at most 20 bytes per pixel plus a fixed padding)
        // from overflowing.
        if (px / static_cast<size_t>(W) != static_cast<size_t>(H) || px > (SIZE_MAX / 32))
            return MP_OUTOFMEMORY;

        SHDJobData job;
        job.width = W;
        job.height = H;
        // A larger strength gives a stronger blend: s = 1 gives a gain of 1.75.
        job.maskgain = 1.0f + 0.75f * s;
        job.sigma = 1.0f;
        job.h = MP_DeNoiseFilterH(s, ps, 0.09f);
        job.showstrength = show;
        job.layermode = nlm::LayerMode(p.p[8][0]);
        job.opacity = p.p[8][1] * 0.01f;
        job.splinerow = 7;
        job.georow = 9;
        // Quality selects the patch radius from the table, and the search radius grows with it (q
        // + 1).
        job.K = MP_DeNoisePatchRadius[q];
        job.L = q + 1;
        job.src = src;

        // Float image (RGBY plus the contiguous Y floats and the vector padding) and the
        // denoised image.
        Buffer<float> floatimage = Allocate<float>(px * 5 + 16);
        // The float image holds 4 RGBY floats per pixel, then px contiguous Y floats at offset px
        // × 4, then 16 padding floats.
        Buffer<uint16_t> denoised = Allocate<uint16_t>(px * 3);
        if (!floatimage || !denoised) return MP_OUTOFMEMORY;
        // Geometry preparation and the stripe tasks get this copy, not the caller's params. The
        // unique_ptr frees it on every return path.
        std::unique_ptr<MP_Params> local(new MP_Params(p));
        // MaskedLumRun releases the float image before the luminance and mask planes are
        // allocated, so the large float plane and those two planes never coexist.
        if (int32_t rc = nlm::MaskedLumRun(job, floatimage, denoised.get(), local.get()); rc != MP_SUCCESS)
            return rc;

        Buffer<uint16_t> lum = Allocate<uint16_t>(px);
        Buffer<uint16_t> mask = Allocate<uint16_t>(px);
        if (!lum || !mask) return MP_OUTOFMEMORY;
        nlm::MaskedLumFinish(job, local.get(), src, dst, W, H, lum.get(), mask.get(), s, p.p[2][0], addLum, radius,
                             invert, show);
        return MP_SUCCESS;
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

namespace nlm {

// dst and denoised both point at out, so the HD pass writes the denoised image there. The padding
// after the Y plane is zeroed first so the vector loads of the pass read defined values.
int32_t MaskedLumRun(SHDJobData& job, Buffer<float>& floatimage, uint16_t* out, MP_Params* local) {
    const size_t px = size_t(job.width) * size_t(job.height);
    std::memset(floatimage.get() + px * 5, 0, 16 * sizeof(float));
    job.floatimage = floatimage.get();
    job.lumfloat = floatimage.get() + px * 4;
    job.denoised = out;
    job.dst = out;
    // Row 9 matches job.georow. Any failure of geometry preparation is reported as out of memory.
    if (MP_PrepareGeometry(job.width, job.height, 9, local) != MP_SUCCESS) return MP_OUTOFMEMORY;
    const int32_t rc = MP_DeNoiseLumRun(job, local, false, job.L);
    if (rc != MP_SUCCESS) return rc;
    // Releasing the float plane and nulling both pointers leaves the job with no pointer into
    // freed memory for the blend stage.
    floatimage.reset();
    job.floatimage = nullptr;
    job.lumfloat = nullptr;
    return MP_SUCCESS;
}

void MaskedLumFinish(SHDJobData& job, MP_Params* local, const uint16_t* src, uint16_t* dst, int32_t W,
                     int32_t H, uint16_t* lum, uint16_t* mask, float prePassScale, float detailStrength,
                     float addLum, float radius, int invert, int show) {
    const size_t px = size_t(W) * size_t(H);
    Buffer<uint16_t> guide;
    // The guide is built only when option bits are set. If its allocation fails, guide.get() stays
    // null and the luminance stripes get no guide.
    if (MP_UI_GetOptionBits() > 0) {
        guide = Allocate<uint16_t>(px * 3);
        if (guide) MP_calcChromaticityPrePass(prePassScale, src, guide.get(), W, H);
    }

    const int T = std::max(1, MP_UI_GetThreadCount());
    const int n = T;
    MP_LuminanceJob lj;
    lj.width = W;
    lj.src = src;
    lj.dst = lum;
    lj.guide = guide.get();
    TaskFuncParams tp;
    tp.params = local;
    tp.data = &lj;
    MP_MT_RunStripes(MP_LuminancePlaneGuidedStripe, tp, H, n);

    // The detail mask is computed from the luminance plane into mask.
    MP_MT_CalcDetailMask(detailStrength, addLum, 1.0f, 1, n, W, H, lum, mask, local);
    // The blur runs only for a radius of at least 0.001, with a normalisation before it. The mask
    // is normalised again after the blur and then inverted when requested.
    if (radius >= 0.001f) {
        MP_MT_NormalizeMaskMono16(mask, W, H, local);
        MP_BlurMaskMono16(mask, W, H, radius);
    }
    MP_MT_NormalizeMaskMono16(mask, W, H, local);
    MP_MT_InvertMaskMono16(mask, W, H, invert, local);

    // Final blend in N' blocks of n tasks: task i of block J ends at
    // i*H/(n*N') + J*H/N', taken exactly as (i + J*n)*H/(n*N').
    job.dst = dst;
    // dst now points at the caller's output. The blend reads src, the denoised image and the mask.
    job.lumplane = lum;
    job.maskplane = mask;
    tp.data = &job;
    // Example: H = 4000 and T = 8 give Nb = 4000 / 512 = 7, so there are 56 stripes. Task i = 1 of
    // block 0 ends at 4000 / 56 = 71, and the last one ends at 56 × 4000 / 56 = 4000.
    const int64_t Nb = std::max<int64_t>(1, static_cast<int64_t>(H) / (int64_t(64) * T));
    int start = 0;
    for (int64_t J = 0; J < Nb; ++J) {
        for (int i = 1; i <= n; ++i) {
            const int end = static_cast<int>(
                std::min<int64_t>(H, (int64_t(i) + J * n) * H / (int64_t(n) * Nb)));
            // Stripes that would be empty (when H is smaller than n × Nb) are skipped, and start
            // moves only when a task is started.
            if (end > start) {
                TaskFuncParams t = tp;
                t.y0 = start;
                t.y1 = end;
                t.index = i - 1;
                MP_MT_StartTask(MP_MaskDeNoiseBlendStripe, t);
                start = end;
            }
        }
        // Waiting after each block keeps at most n blend tasks in flight.
        MP_MT_WaitForTasks();
    }

    // Only a strength above 2 overlays the mask on the finished output.
    if (show > 2) {
        MP_ShowMaskBlendJob sj;
        sj.width = W;
        sj.height = H;
        sj.luminance = lum;
        sj.mask = mask;
        sj.image = dst;
        sj.strength = show;
        sj.geometryRow = 9;
        tp.data = &sj;
        MP_MT_RunStripes(MP_ShowMaskBlendStripe, tp, H, n);
    }
}

}  // namespace nlm
