/*
 * Chromaticity pre-pass. While the power level is above 0, the guide is first rewritten as
 * per-pixel normalised channel powers. With a radius level, the guide is then box-smoothed. When a
 * detail level is also set, it is smoothed into a separate buffer and blended back toward the
 * unsmoothed guide by a detail mask computed from the source luminance. Each level is the highest
 * set bit of a 4-bit group of the engine option bits. The work buffers are globals, reallocated on
 * every call under the engine lock and freed before it returns.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

#include "engine/core/EngineState.h"
#include "Lut.h"
#include "Sample.h"
#include "engine/smooth/MaskMono16.h"

namespace {

// Work buffers of the pre-pass: grey16 planes L and D, RGB48 images A and B.
struct ChromaticityBuffers {
    std::unique_ptr<uint16_t[]> lum, detail, smooth, work;
    int32_t width = 0;
    int32_t height = 0;
};
ChromaticityBuffers g_buffers;

struct GuideJob {
    int32_t width = 0;
    const uint16_t* src = nullptr;
    uint16_t* guide = nullptr;
    float power = 0.0f;
    const uint16_t* detail = nullptr;
    const uint16_t* smooth = nullptr;
};

// Highest set bit of the 4-bit group starting at `firstBit` (1..4), 0 when none is set.
int OptionLevel(int bits, int firstBit) {
    // Example: bits 0x0500 with firstBit 0x100 test 0x800 (clear) and then 0x400 (set), giving 3.
    for (int level = 4; level >= 1; --level)
        if (bits & (firstBit << (level - 1))) return level;
    return 0;
}

}  // namespace

void MP_ChromaticityGuideStripe(TaskFuncParams task) {
    const auto* job = static_cast<const GuideJob*>(task.data);
    // The stripe's rows are contiguous, so its samples are walked as one flat run.
    const size_t n = size_t(task.y1 - task.y0) * size_t(job->width) * 3;
    const uint16_t* s = job->src + size_t(task.y0) * size_t(job->width) * 3;
    uint16_t* g = job->guide + size_t(task.y0) * size_t(job->width) * 3;
    const float k = job->power;
    for (size_t i = 0; i < n; i += 3) {
        float p[3];
        // The 0.001 offset keeps black pixels from giving a zero sum. Example, power 1: (65535, 0,
        // 0) gives 1.001, 0.001, 0.001 and weights 32701, 32, 32. Higher powers favour the
        // brightest channel more.
        for (int c = 0; c < 3; ++c) p[c] = std::pow(s[i + c] / 65535.0f + 0.001f, k);
        const float scale = 32767.0f / (p[0] + p[1] + p[2]);
        for (int c = 0; c < 3; ++c) g[i + c] = MP_ClampSample(p[c] * scale);
    }
}

void MP_DetailBlendStripe(TaskFuncParams task) {
    const auto* job = static_cast<const GuideJob*>(task.data);
    const size_t w = size_t(job->width);
    for (int32_t y = task.y0; y < task.y1; ++y) {
        const uint16_t* d = job->detail + size_t(y) * w;
        const uint16_t* a = job->smooth + size_t(y) * w * 3;
        uint16_t* g = job->guide + size_t(y) * w * 3;
        for (size_t x = 0; x < w; ++x) {
            // m = 32767 (full detail) keeps the unsmoothed guide at 32767/32768. m = 0 takes the
            // smoothed value. The products fit in 32 bits.
            const uint32_t m = d[x] >> 1;
            for (int c = 0; c < 3; ++c) {
                const size_t i = 3 * x + size_t(c);
                g[i] = static_cast<uint16_t>((g[i] * m + a[i] * (32767 - m)) >> 15);
            }
        }
    }
}

void MP_ReleaseChromaticityBuffers() {
    // A recursive mutex, because the pre-pass calls this while it already holds the lock.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    g_buffers = ChromaticityBuffers{};
}

int32_t MP_calcChromaticityPrePass(float x, const uint16_t* src, uint16_t* guide, int32_t width,
                                   int32_t height) {
    if (src == nullptr || guide == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The lock serialises use of the global work buffers across callers.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int bits = MP_UI_GetOptionBits();
    const int power = OptionLevel(bits, 0x100);
    const int passesLevel = OptionLevel(bits, 0x10);
    const int radiusLevel = OptionLevel(bits, 0x1000);
    const int detailLevel = OptionLevel(bits, 0x10000);
    // Passes default to 1 when their group is clear. Radius and detail levels give 0.025 per
    // level, so level 4 gives 0.1.
    const int32_t passes = passesLevel > 0 ? passesLevel : 1;
    const float fr = 0.025f * static_cast<float>(radiusLevel);
    const float fd = 0.025f * static_cast<float>(detailLevel);

    GuideJob job;
    job.width = width;
    job.src = src;
    job.guide = guide;
    TaskFuncParams task;
    task.data = &job;
    const int64_t stripes = int64_t(MP_GetStripeMultiplier()) * MP_UI_GetThreadCount();
    if (power > 0) {
        job.power = static_cast<float>(power);
        MP_MT_RunStripes(MP_ChromaticityGuideStripe, task, height, stripes);
    }
    // With no radius level the guide keeps only the power step (if any), and no buffers are
    // allocated.
    if (radiusLevel == 0) {
        MP_ReleaseChromaticityBuffers();
        return MP_SUCCESS;
    }

    const size_t pixels = size_t(width) * size_t(height);
    g_buffers.lum.reset(new (std::nothrow) uint16_t[pixels]);
    g_buffers.detail.reset(new (std::nothrow) uint16_t[pixels]);
    g_buffers.smooth.reset(new (std::nothrow) uint16_t[pixels * 3]);
    g_buffers.work.reset(new (std::nothrow) uint16_t[pixels * 3]);
    g_buffers.width = width;
    g_buffers.height = height;
    // A failed allocation releases every buffer and leaves the guide unsmoothed.
    if (!g_buffers.lum || !g_buffers.detail || !g_buffers.smooth || !g_buffers.work) {
        MP_ReleaseChromaticityBuffers();
        return MP_OUTOFMEMORY;
    }

    // Smoothing radius R = max(P, trunc(min(W, H) x fr x x)); the box smoother limits it to
    // the image width. A negative or NaN scale leaves R = P.
    const float shorter = static_cast<float>(std::min(width, height));
    const float scaled = shorter * fr * x;
    // Example: a 1000 × 800 image with radius level 2 and x = 1 gives R = 40, so with 2 passes
    // each pass uses a box radius of 20. Float values from 2147483520 up become INT32_MAX, so the
    // conversion cannot overflow.
    const int32_t scaledRadius =
        !(scaled > 0.0f) ? 0 : (scaled >= 2147483520.0f ? INT32_MAX : static_cast<int32_t>(scaled));
    const int32_t radius = std::max(passes, scaledRadius);

    int32_t result = MP_SUCCESS;
    if (fd > 0.0f) {
        // A zeroed record carries only the engine's luminance weights into the luminance and mask
        // calls.
        MP_Params record{};
        MP_UI_GetLuminanceWeights(&record.lumr, &record.lumg, &record.lumb);
        uint16_t* L = g_buffers.lum.get();
        uint16_t* D = g_buffers.detail.get();
        uint16_t* A = g_buffers.smooth.get();
        uint16_t* B = g_buffers.work.get();
        // L is computed from src together with the still-unsmoothed guide.
        MP_MT_CalcLuminanceMono16(src, guide, L, width, height, &record);
        MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, int32_t(stripes), width, height, L, D,
                             &record);
        const float rd = shorter * fd;
        if (rd >= 0.001f) {
            MP_MT_NormalizeMaskMono16(D, width, height, &record);
            // B serves as blur scratch here, before the box smoother reuses it as tmp. That is
            // safe only in this order.
            MP_BlurMaskMono16WithBuffer(D, width, height, rd, B);
        }
        MP_MT_NormalizeMaskMono16(D, width, height, &record);
        // The guide is smoothed into A and left unchanged, so the detail blend can mix the
        // original with the smoothed copy.
        result = MP_MT_BoxSmoothRGB48(radius, passes, width, height, guide, A, B);
        if (result == MP_SUCCESS) {
            job.detail = D;
            job.smooth = A;
            MP_MT_RunStripes(MP_DetailBlendStripe, task, height, stripes);
        }
    } else {
        // Without a detail level the guide is smoothed in place, with the work buffer as tmp.
        result = MP_MT_BoxSmoothRGB48(radius, passes, width, height, guide, guide,
                                      g_buffers.work.get());
    }
    // Every path after allocation frees the buffers before returning.
    MP_ReleaseChromaticityBuffers();
    return result;
}
