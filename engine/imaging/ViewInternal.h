// Helpers shared by the view routines (not part of the engine's interface).
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "View.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

namespace mp_view {

// Runs fn(y0, y1) over row stripes [first, end) by the stripe rule, one stripe per engine
// thread, in the views' own task group; returns when all have finished.
template <class Fn>
void ForRows(int64_t first, int64_t end, Fn&& fn) {
    if (end <= first) return;
    using F = std::remove_reference_t<Fn>;
    struct Job {
        F* fn;
        int64_t first;
    } job{&fn, first};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunStripes(
        [](TaskFuncParams t) {
            auto* j = static_cast<Job*>(t.data);
            (*j->fn)(int32_t(j->first + t.y0), int32_t(j->first + t.y1));
        },
        task, end - first, MP_UI_GetThreadCount(), MP_VIEW_TASK_GROUP);
}

inline uint32_t Pixel(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
inline uint32_t Grey(uint32_t v) { return Pixel(v, v, v); }
inline uint32_t DisplayPixel(const uint16_t* s) { return Pixel(s[0] >> 8, s[1] >> 8, s[2] >> 8); }
inline uint32_t Background() { return 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }

// The display gamma table: entry v = trunc(65535 p), p = (v / 65535)^gamma rounded to float.
// The table of the last gamma is shared (immutable once built); null when memory runs out.
std::shared_ptr<const std::vector<uint16_t>> DisplayGammaTable(float gamma);

// An empty vector when the allocation fails.
template <class T>
std::vector<T> TryAlloc(size_t n, T value = T()) {
    try {
        return std::vector<T>(n, value);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// Float to int with NaN as 0 and the value limited to the int range first.
inline int32_t TruncInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return 2147483520;
    if (v <= -2147483520.0f) return -2147483520;
    return int32_t(v);
}
inline int32_t TruncInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483647.0) return -2147483647;
    return int32_t(v);
}
inline int32_t Clampi(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Fills the letterbox border of a widgetWidth x widgetHeight buffer (row length = width).
void FillLetterboxBorder(uint32_t* dst, int32_t width, int32_t height, const MP_LetterboxRect& r, uint32_t colour);

}  // namespace mp_view
