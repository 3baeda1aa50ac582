// Shared pieces of the alignment files: the float stripe rule, the work buffers of a search and
// a few guarded conversions.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "engine/merge/Align.h"

namespace mp_align {

// Cuts rows 0..height into `stripes` stripes (stripe i ends at trunc((i+1) * height / stripes)
// in single precision, capped at the height), starts the non-empty ones in the group and waits.
// A negative group runs the whole range on the calling thread.
void RunGroupStripes(int group, int stripes, int32_t height, MP_TaskFunc fn,
                     TaskFuncParams task);

// Worker count for the stripes of a group.
inline int Workers() { return MP_UI_GetThreadCount() < 1 ? 1 : MP_UI_GetThreadCount(); }

// The three work buffers of a search: taken from the caller's block or owned here.
struct WorkBuffers {
    uint8_t* bitmap = nullptr;
    uint8_t* scratch = nullptr;
    uint16_t* copy = nullptr;
    std::unique_ptr<uint8_t[]> own;
    bool Take(void* work, int32_t width, int32_t height) {
        const size_t n = size_t(width) * size_t(height);
        uint8_t* base = static_cast<uint8_t*>(work);
        if (!base) {
            own.reset(new (std::nothrow) uint8_t[n * 8 + 16]);
            if (!own) return false;
            base = own.get();
        }
        bitmap = base;
        scratch = base + n;
        copy = reinterpret_cast<uint16_t*>(base + 2 * n);
        return true;
    }
};

// Sizes the searches accept: positive and small enough that w * h * 8 fits comfortably.
inline bool SizeOk(int32_t width, int32_t height) {
    return width > 0 && height > 0 && int64_t(width) * int64_t(height) <= (int64_t(1) << 31);
}

// trunc(v) when it lies in 0..n-1, else false (NaN and infinities are outside).
inline bool TruncInside(float v, int32_t n, int32_t* out) {
    if (!(v > -1.0f && v < float(n))) return false;
    const int32_t t = static_cast<int32_t>(v);
    if (t < 0 || t >= n) return false;
    *out = t;
    return true;
}

// trunc of a float into an int clamped to lo..hi; NaN gives lo.
inline int32_t TruncClamp(double v, int32_t lo, int32_t hi) {
    if (!(v > double(lo))) return lo;
    if (v >= double(hi)) return hi;
    return static_cast<int32_t>(v);
}

inline int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The sequence 0, -1, 1, -2, 2, ... of index k.
inline int32_t Zigzag(int32_t k) {
    const int32_t s = (k + 1) >> 1;
    return (k & 1) ? -s : s;
}

// Builds, blurs (radius 2) and measures the sampled agreement of a picture. Returns false for a
// flat picture (last < 0.001 or first > 0.999, plus the middle test when asked).
bool BuildBlurred(int group, const uint16_t* picture, uint8_t* bitmap, uint8_t* scratch,
                  int32_t width, int32_t height, bool middleTest);

void LogResult(const char* format, float before, float after, double stamp);

// The stop flag (MP_UI_SetAbort) polled by the searches between candidates. While it is up the
// task launcher starts no stripe, so whatever a search built since may be incomplete: a search
// that sees it ends with MP_ALIGN_STOPPED and leaves the picture alone.
inline bool Stopped() { return MP_UI_GetAbort() != 0; }

// Copies an accepted result back over the picture in stripes of the group; should the stop flag
// rise meanwhile (stripes not started), the copy is finished on the calling thread, so a picture
// is never left half aligned.
void CopyBackWhole(int group, int32_t width, int32_t height, const uint16_t* result,
                   uint16_t* picture);

}  // namespace mp_align
