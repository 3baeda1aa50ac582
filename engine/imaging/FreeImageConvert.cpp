/*
 * Copies pixels in both directions between FreeImage bitmaps and the engine's top-row-first
 * buffers, for RGB16, 24/32-bit and float RGB bitmaps. Each public function checks the bitmap with
 * Matches, fills a Job and passes a task to Run. Run holds the engine lock while the rows are
 * split into stripes, and each task reads the shared Job and flips the rows itself. The float load
 * first scans the whole bitmap on the calling thread to find the range that its stripes then scale
 * by.
 */
#include "FreeImageConvert.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "ImagingCommon.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/core/TaskPool.h"

namespace {

// One Job is shared by all stripes of a copy; each function fills only the fields its task reads
// and leaves the rest zero.
struct Job {
    int width, height;
    FIBITMAP* bitmap;
    const unsigned char* bits;  // FreeImage_GetBits: the bottom row first
    size_t pitch;
    size_t bytesPerPixel;
    uint16_t* dst16;
    const uint16_t* src16;
    const float* srcF;
    float mn, range, exponent, gamma;
};

// The bitmap must be at least width x height, of the given type, with rows of `pitch` bytes
// that hold a row of `bytesPerPixel` pixels.
bool Matches(int width, int height, FIBITMAP* bitmap, FREE_IMAGE_TYPE type, size_t pitch,
             size_t bytesPerPixel) {
    if (!bitmap || width <= 0 || height <= 0) return false;
    if (FreeImage_GetImageType(bitmap) != type || !FreeImage_HasPixels(bitmap)) return false;
    if (FreeImage_GetWidth(bitmap) < unsigned(width) || FreeImage_GetHeight(bitmap) < unsigned(height))
        return false;
    // The pitch must cover one packed row without going past the bitmap's own pitch: with width
    // 100 and 6 bytes per pixel, it must lie between 600 and FreeImage_GetPitch.
    if (pitch > FreeImage_GetPitch(bitmap) || pitch < size_t(width) * bytesPerPixel) return false;
    return FreeImage_GetBits(bitmap) != nullptr;
}

void Run(MP_TaskFunc fn, Job& job, int64_t stripes) {
    // The engine's recursive lock is held for the whole striped run, so a caller that already
    // holds it can still call in.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunStripes(fn, task, job.height, stripes);
}

// Stripe count for the per-sample loops: the thread count times the stripe multiplier. The plain
// memcpy copies use one stripe per thread.
int64_t RowStripes() { return int64_t(MP_GetStripeMultiplier()) * MP_UI_GetThreadCount(); }

void From48Task(TaskFuncParams t) {
    auto* j = static_cast<const Job*>(t.data);
    // Destination row r comes from memory row height - 1 - r (with height 4, row 0 comes from
    // memory row 3), stepped by the caller's pitch. Only width x 6 bytes are taken, so row padding
    // is skipped.
    for (int r = t.y0; r < t.y1; ++r)
        std::memcpy(j->dst16 + size_t(r) * size_t(j->width) * 3,
                    j->bits + size_t(j->height - 1 - r) * j->pitch, size_t(j->width) * 6);
}

void From24Task(TaskFuncParams t) {
    auto* j = static_cast<const Job*>(t.data);
    for (int r = t.y0; r < t.y1; ++r) {
        const BYTE* s = FreeImage_GetScanLine(j->bitmap, j->height - 1 - r);
        uint16_t* d = j->dst16 + size_t(r) * size_t(j->width) * 3;
        // bytesPerPixel steps over the fourth byte of 32-bit bitmaps; s[2] is taken as red, and
        // the shift turns 255 into 65280, not 65535.
        for (int x = 0; x < j->width; ++x, s += j->bytesPerPixel, d += 3) {
            d[0] = uint16_t(s[2] << 8);
            d[1] = uint16_t(s[1] << 8);
            d[2] = uint16_t(s[0] << 8);
        }
    }
}

void FromFloatTask(TaskFuncParams t) {
    auto* j = static_cast<const Job*>(t.data);
    for (int k = t.y0; k < t.y1; ++k) {
        const float* s = reinterpret_cast<const float*>(j->bits + size_t(k) * j->pitch);
        uint16_t* d = j->dst16 + size_t(j->height - 1 - k) * size_t(j->width) * 3;
        for (size_t i = 0; i < size_t(j->width) * 3; ++i) {
            // Computed in double before the power: with mn 0, range 2 and a sample of 0.5, q is
            // 0.25, and an exponent of 0.5 gives 0.5, about 32768 after scaling.
            const float q = float((double(s[i]) - double(j->mn)) / double(j->range));
            d[i] = MP_ClampSample(std::pow(q, j->exponent) * 65535.0f);
        }
    }
}

// Scan line k takes source row height - 1 - k, so the bitmap ends up bottom row first, like the
// loaded ones.
void To48FloatTask(TaskFuncParams t) {
    auto* j = static_cast<const Job*>(t.data);
    for (int k = t.y0; k < t.y1; ++k) {
        float* d = reinterpret_cast<float*>(FreeImage_GetScanLine(j->bitmap, k));
        const uint16_t* s = j->src16 + size_t(j->height - 1 - k) * size_t(j->width) * 3;
        for (size_t i = 0; i < size_t(j->width) * 3; ++i)
            d[i] = MP_SampleToSavedFloat(s[i], j->gamma);
    }
}

void To48Task(TaskFuncParams t) {
    auto* j = static_cast<const Job*>(t.data);
    for (int k = t.y0; k < t.y1; ++k)
        std::memcpy(FreeImage_GetScanLine(j->bitmap, k), j->src16 + size_t(j->height - 1 - k) * size_t(j->width) * 3,
                    size_t(j->width) * 6);
}

void To24Task(TaskFuncParams t) {
    auto* j = static_cast<const Job*>(t.data);
    for (int k = t.y0; k < t.y1; ++k) {
        BYTE* d = FreeImage_GetScanLine(j->bitmap, k);
        const uint16_t* s = j->src16 + size_t(j->height - 1 - k) * size_t(j->width) * 3;
        for (int x = 0; x < j->width; ++x, s += 3, d += 3) {
            // The FI_RGBA indices put each channel where FreeImage expects it; keeping the high
            // byte maps 65535 to 255 and 257 to 1.
            d[FI_RGBA_RED] = BYTE(s[0] >> 8);
            d[FI_RGBA_GREEN] = BYTE(s[1] >> 8);
            d[FI_RGBA_BLUE] = BYTE(s[2] >> 8);
        }
    }
}

void ToFloatFloatTask(TaskFuncParams t) {
    auto* j = static_cast<const Job*>(t.data);
    for (int k = t.y0; k < t.y1; ++k) {
        float* d = reinterpret_cast<float*>(FreeImage_GetScanLine(j->bitmap, k));
        const float* s = j->srcF + size_t(j->height - 1 - k) * size_t(j->width) * 3;
        // Plain v^gamma: unlike the RGB48 path, there is no division by 65535.
        for (size_t i = 0; i < size_t(j->width) * 3; ++i) d[i] = std::pow(s[i], j->gamma);
    }
}

}  // namespace

int MP_MT_CopyFromFreeImage48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst) {
    if (!dst || pitch <= 0 || !Matches(width, height, bitmap, FIT_RGB16, size_t(pitch), 6))
        return MP_ZEROPOINTER;
    Job job{};
    job.width = width;
    job.height = height;
    job.bits = FreeImage_GetBits(bitmap);
    job.pitch = size_t(pitch);
    job.dst16 = dst;
    Run(From48Task, job, MP_UI_GetThreadCount());
    return MP_SUCCESS;
}

int MP_MT_CopyFromFreeImage24(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst) {
    if (!dst || !bitmap || FreeImage_GetWidth(bitmap) == 0) return MP_ZEROPOINTER;
    // Bytes per pixel come from the unpadded row length: width 100 gives 300 bytes and 3 for a
    // 24-bit bitmap, and 400 bytes and 4 for a 32-bit one.
    const size_t bpp = FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap);
    if (bpp < 3 || FreeImage_GetBPP(bitmap) < 24 ||
        !Matches(width, height, bitmap, FIT_BITMAP, FreeImage_GetPitch(bitmap), bpp))
        return MP_ZEROPOINTER;
    Job job{};
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.bytesPerPixel = bpp;
    job.dst16 = dst;
    Run(From24Task, job, RowStripes());
    return MP_SUCCESS;
}

int MP_MT_CopyFromFreeImageFloat(int width, int height, FIBITMAP* bitmap, int pitch,
                                 uint16_t* dst) {
    if (!dst || pitch <= 0 || !Matches(width, height, bitmap, FIT_RGBF, size_t(pitch), 12))
        return MP_ZEROPOINTER;
    unsigned char* bits = FreeImage_GetBits(bitmap);
    // Range pass on the calling thread: negative and NaN samples become 0 in the bitmap;
    // infinities stay out of the range (+inf then maps to full scale). The range starts from the
    // first finite sample, so a picture whose samples all lie above any placeholder still gets
    // its true minimum.
    bool any = false;
    float mn = 0.0f, mx = 0.0f;
    for (int k = 0; k < height; ++k) {
        float* s = reinterpret_cast<float*>(bits + size_t(k) * size_t(pitch));
        for (size_t i = 0; i < size_t(width) * 3; ++i) {
            // !(s >= 0) also catches NaN, which fails every comparison.
            if (!(s[i] >= 0.0f)) s[i] = 0.0f;
            const float v = s[i];
            if (std::isinf(v)) continue;
            if (!any) {
                mn = mx = v;
                any = true;
            }
            if (v < mn) mn = v;
            if (v > mx) mx = v;
        }
    }
    // Without a finite sample (every sample +inf) the range is 0..1: every sample is full scale.
    if (!any) mx = 1.0f;
    // A constant picture whose samples are all 5.0 gets mx 5.001 and a range of 0.001, so every
    // sample maps to 0.
    if (mx <= mn) mx = mn + 0.001f;
    float add = 0.0f;
    // Wider spans lower the exponent: a span of 100 gives ln(ln 100 + 1) = ln 5.605 ≈ 1.72, so the
    // exponent becomes 1 / (gamma + 1.72). A span of 1 or less adds nothing.
    if (mx - mn > 1.0f) add = std::log(std::log(mx - mn) + 1.0f);
    // Above 2^13 the step of 0.001 is lost to rounding (mn + 0.001 == mn): a constant picture
    // then still maps to 0 instead of dividing by zero.
    float range = mx - mn;
    if (!(range > 0.0f)) range = 0.001f;
    if (MP_UI_GetLogOutput() == 1) printf("Min: %f | Max: %f -> add: %f\r\n", mn, mx, add);
    Job job{};
    job.width = width;
    job.height = height;
    job.bits = bits;
    job.pitch = size_t(pitch);
    job.dst16 = dst;
    job.mn = mn;
    job.range = range;
    job.exponent = 1.0f / (MP_UI_GetGamma() + add);
    Run(FromFloatTask, job, RowStripes());
    return MP_SUCCESS;
}

namespace {

// A copy into a bitmap of the given size, from RGB48 (src16) or float RGB (srcF).
int RunInto(MP_TaskFunc task, int64_t stripes, int width, int height, FIBITMAP* bitmap, const uint16_t* src16,
            const float* srcF) {
    Job job{};
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.src16 = src16;
    job.srcF = srcF;
    // The gamma is read once, when the copy starts, so every stripe uses the same value; only the
    // float tasks use it.
    job.gamma = MP_UI_GetGamma();
    Run(task, job, stripes);
    return MP_SUCCESS;
}

}  // namespace

int MP_MT_CopyToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const uint16_t* src) {
    // Matches is given a packed row of width x 12 bytes; the tasks write through
    // FreeImage_GetScanLine, so any row padding in the bitmap is left untouched.
    if (!src || !bitmap || !Matches(width, height, bitmap, FIT_RGBF, size_t(width) * 12, 12))
        return MP_ZEROPOINTER;
    return RunInto(To48FloatTask, RowStripes(), width, height, bitmap, src, nullptr);
}

int MP_MT_CopyToFreeImage48(int width, int height, FIBITMAP* bitmap, const uint16_t* src) {
    if (!src || !Matches(width, height, bitmap, FIT_RGB16, size_t(width) * 6, 6)) return MP_ZEROPOINTER;
    return RunInto(To48Task, MP_UI_GetThreadCount(), width, height, bitmap, src, nullptr);
}

int MP_MT_CopyToFreeImage24(int width, int height, FIBITMAP* bitmap, const uint16_t* src) {
    // Only exactly 24 bits per pixel is accepted here, while the load side also takes 32-bit
    // bitmaps.
    if (!src || FreeImage_GetBPP(bitmap) != 24 || !Matches(width, height, bitmap, FIT_BITMAP, size_t(width) * 3, 3))
        return MP_ZEROPOINTER;
    return RunInto(To24Task, RowStripes(), width, height, bitmap, src, nullptr);
}

int MP_MT_CopyFloatToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const float* src) {
    if (!src || !bitmap || !Matches(width, height, bitmap, FIT_RGBF, size_t(width) * 12, 12))
        return MP_ZEROPOINTER;
    return RunInto(ToFloatFloatTask, RowStripes(), width, height, bitmap, nullptr, src);
}
