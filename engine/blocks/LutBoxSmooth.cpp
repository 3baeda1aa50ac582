/*
 * Repeated separable box smoothing of RGB48 images. Each pass first runs row stripes that slide a
 * window sum along every row, from the pass input into tmp. Column stripes then slide a window sum
 * down column ranges, from tmp into dst. The first pass reads src and later passes read dst, which
 * is why src may equal dst. The column stripes share one buffer of running sums, one per column
 * and channel, and each stripe touches only the slice of its own columns. Window positions past an
 * edge repeat the edge sample.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/EngineState.h"
#include "Lut.h"

namespace {

struct BoxJob {
    int32_t width = 0;
    int32_t height = 0;
    int32_t r = 0;
    // Example: r = 3 gives 10922.
    uint32_t weight = 0;  // trunc(65536 / (2r))
    const uint16_t* in = nullptr;
    uint16_t* out = nullptr;
    uint32_t* columnSums = nullptr;  // 3 per column, each vertical stripe uses its own slice
};

// Shifting the sum by 8 before the multiply keeps the product within 32 bits: (2r × 65535 >> 8) ×
// (65536 / 2r) stays under 2^24. The result is about sum / (2r), truncated twice. Example: r = 3
// with every sample 1000 gives a sum of 6000, so 23 × 10922 >> 8 = 981.
inline uint16_t BoxOut(uint32_t sum, uint32_t weight) {
    return static_cast<uint16_t>(((sum >> 8) * weight) >> 8);
}

}  // namespace

// Window of 2r samples: output i sums inputs i - r + 1 .. i + r, positions clamped to the row.
void MP_BoxSmoothRowsStripe(TaskFuncParams task) {
    const auto* job = static_cast<const BoxJob*>(task.data);
    const int32_t w = job->width;
    const int32_t r = job->r;
    const uint32_t weight = job->weight;
    for (int32_t y = task.y0; y < task.y1; ++y) {
        const uint16_t* in = job->in + size_t(y) * size_t(w) * 3;
        uint16_t* out = job->out + size_t(y) * size_t(w) * 3;
        for (int c = 0; c < 3; ++c) {
            // The preload makes the first add and subtract leave positions -r+1..r, with positions
            // left of the row counted as column 0. Example, r = 2: 2·in0 + in0 + in1, then +in2 −
            // in0. Adding before subtracting keeps the unsigned sum from dipping below zero.
            uint32_t sum = uint32_t(r) * in[c];
            for (int32_t j = 0; j < r; ++j) sum += in[size_t(std::min(j, w - 1)) * 3 + c];
            for (int32_t i = 0; i < w; ++i) {
                sum += in[size_t(std::min(i + r, w - 1)) * 3 + c];
                sum -= in[size_t(std::max(i - r, 0)) * 3 + c];
                out[size_t(i) * 3 + c] = BoxOut(sum, weight);
            }
        }
    }
}

// Columns y0..y1 (in task.y0/y1) of every row; three running sums per column.
void MP_BoxSmoothColumnsStripe(TaskFuncParams task) {
    const auto* job = static_cast<const BoxJob*>(task.data);
    const size_t stride = size_t(job->width) * 3;
    const int32_t h = job->height;
    const int32_t r = job->r;
    const uint32_t weight = job->weight;
    // Task y0..y1 are column indices here. Offsetting by column × 3 lets k run over that stripe's
    // samples, and the same offset picks the stripe's slice of the shared sums.
    const size_t first = size_t(task.y0) * 3;
    const size_t count = size_t(task.y1 - task.y0) * 3;
    uint32_t* sums = job->columnSums + first;
    const uint16_t* in = job->in + first;
    uint16_t* out = job->out + first;
    // Same preload as the row pass, with rows above the image counted as row 0.
    for (size_t k = 0; k < count; ++k) sums[k] = uint32_t(r) * in[k];
    for (int32_t j = 0; j < r; ++j) {
        const uint16_t* row = in + size_t(std::min(j, h - 1)) * stride;
        for (size_t k = 0; k < count; ++k) sums[k] += row[k];
    }
    for (int32_t y = 0; y < h; ++y) {
        const uint16_t* enter = in + size_t(std::min(y + r, h - 1)) * stride;
        const uint16_t* leave = in + size_t(std::max(y - r, 0)) * stride;
        uint16_t* o = out + size_t(y) * stride;
        for (size_t k = 0; k < count; ++k) {
            // The leaving sample is already part of sums[k], so the subtraction cannot wrap.
            const uint32_t s = sums[k] + enter[k] - leave[k];
            sums[k] = s;
            o[k] = BoxOut(s, weight);
        }
    }
}

int32_t MP_MT_BoxSmoothRGB48(int32_t radius, int32_t passes, int32_t width, int32_t height,
                             const uint16_t* src, uint16_t* dst, uint16_t* tmp) {
    if (src == nullptr || dst == nullptr || tmp == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const size_t samples = size_t(width) * size_t(height) * 3;  // both below 2^31: no overflow
    // The radius is split evenly across passes by integer division. Example: radius 10 with 3
    // passes gives r = 3 per pass. With no passes r is 0 and the image is only copied.
    int32_t r = passes > 0 ? radius / passes : 0;
    // 2r samples of 65535 must fit the 32-bit sums.
    r = std::min({r, width - 1, 32767});
    // Also reached for width 1, since r is limited to width − 1. An in-place call then needs
    // nothing done.
    if (r <= 0) {
        if (dst != src) std::memcpy(dst, src, samples * sizeof(uint16_t));
        return MP_SUCCESS;
    }
    // Holds one running sum per column and channel, enough for all column stripes together.
    std::unique_ptr<uint32_t[]> columnSums(new (std::nothrow) uint32_t[size_t(width) * 3]);
    if (!columnSums) return MP_OUTOFMEMORY;

    BoxJob job;
    job.width = width;
    job.height = height;
    job.r = r;
    job.weight = uint32_t(65536 / (2 * r));
    job.columnSums = columnSums.get();
    const int64_t stripes = int64_t(MP_GetStripeMultiplier()) * MP_UI_GetThreadCount();
    TaskFuncParams task;
    task.data = &job;
    for (int32_t pass = 0; pass < passes; ++pass) {
        job.in = pass == 0 ? src : dst;
        job.out = tmp;
        // The row pass writes only tmp, so the src or dst it reads stays intact until the column
        // pass overwrites dst.
        MP_MT_RunStripes(MP_BoxSmoothRowsStripe, task, height, stripes);
        job.in = tmp;
        job.out = dst;
        // Columns are split into stripes by width, not height.
        MP_MT_RunStripes(MP_BoxSmoothColumnsStripe, task, width, stripes);
    }
    return MP_SUCCESS;
}
