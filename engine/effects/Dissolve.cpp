// Dissolve: every pixel takes a random neighbour within three pixels, over several passes,
// with repeatable random numbers. Every pass is cut into exactly 16 stripes, stripe k with its
// own generator state (slot k), so the result depends neither on the worker count nor on the
// order in which stripes finish.
#include <cstring>

#include "Effects.h"
#include "EffectsCommon.h"
#include "engine/core/EngineState.h"

using namespace mp_effects;

namespace {

constexpr int32_t kStripes = 16;
constexpr int32_t kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};

struct DissolveJob {
    int32_t width = 0;
    int32_t height = 0;
    int32_t keep = 0;  // 0..64: share (of 256) of the own pixel kept in each pass
    const uint16_t* in = nullptr;
    uint16_t* out = nullptr;
    const uint32_t* states = nullptr;  // the 16 stripe states of the pass
};

void DissolveStripe(TaskFuncParams t) {
    const DissolveJob& job = *static_cast<const DissolveJob*>(t.data);
    const int32_t w = job.width, h = job.height, keep = job.keep;
    uint32_t s = job.states[t.index];
    for (int32_t y = t.y0; y < t.y1; ++y) {
        uint16_t* o = job.out + size_t(y) * w * 3;
        const uint16_t* own = job.in + size_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, o += 3, own += 3) {
            s = s * 214013u + 2531011u;
            int32_t nx = x + kOffsets[(s >> 16) & 7];
            s = s * 214013u + 2531011u;
            int32_t ny = y + kOffsets[(s >> 16) & 7];
            nx = nx < 0 ? 0 : (nx > w - 1 ? w - 1 : nx);
            ny = ny < 0 ? 0 : (ny > h - 1 ? h - 1 : ny);
            const uint16_t* n = job.in + (size_t(ny) * w + nx) * 3;
            if (keep > 0) {
                for (int c = 0; c < 3; ++c)
                    o[c] = uint16_t((uint32_t(n[c]) * uint32_t(256 - keep) + uint32_t(own[c]) * uint32_t(keep)) >> 8);
            } else {
                o[0] = n[0];
                o[1] = n[1];
                o[2] = n[2];
            }
        }
    }
}

}  // namespace

// Rows: 0 passes (1..50, scaled by the preview factor), 1 stir (extra generator draws between
// passes, 0..100), 2 keep (0..64 of 256), 3 layer row, 4 geometry row.
int32_t MP_calcPixelDissolve(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    const int32_t passes = TruncInt(Slider(params->p[0][0]) * 49.0f * PreviewScale(params) + 1.0f);
    const int32_t stir = TruncInt(Slider(params->p[1][0]) * 100.0f);
    const int32_t keep = TruncInt(Slider(params->p[2][0]) * 0.25f * 256.0f);  // 0..64

    // The passes draw from the engine generator: one engine operation at a time.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    size_t samples = 0;
    if (__builtin_mul_overflow(size_t(width), size_t(height), &samples) ||
        __builtin_mul_overflow(samples, size_t(3), &samples) || samples > SIZE_MAX / 2)
        return MP_OUTOFMEMORY;
    // Whole 2 MB pages, not cleared: every pass writes all of its output.
    std::unique_ptr<uint16_t, void (*)(void*)> P(static_cast<uint16_t*>(MP_AllocateLarge(samples * 2)), &std::free);
    std::unique_ptr<uint16_t, void (*)(void*)> Q(static_cast<uint16_t*>(MP_AllocateLarge(samples * 2)), &std::free);
    if (!P || !Q) return MP_OUTOFMEMORY;

    MP_SetRandomSeed(0x12345678u);
    uint32_t states[kStripes];
    DissolveJob job;
    job.width = width;
    job.height = height;
    job.keep = keep;
    job.states = states;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    const uint16_t* result = src;
    for (int32_t i = 0; i < passes; ++i) {
        for (int32_t j = 0; j < kStripes; ++j) {
            const uint32_t r1 = uint32_t(MP_Random()), r2 = uint32_t(MP_Random());
            uint32_t state = r1 * 65536u + r2;
            MP_SetSlotRandomSeed(j, state);
            for (int32_t k = 0; k < stir; ++k) {
                const uint32_t hi = uint32_t(MP_SlotRandom(j)), lo = uint32_t(MP_SlotRandom(j));
                state = hi * 65536u + lo;
                MP_SetSlotRandomSeed(j, state);
            }
            states[j] = state;
        }
        job.in = i == 0 ? src : (i % 2 == 1 ? Q.get() : P.get());
        job.out = i % 2 == 0 ? Q.get() : P.get();
        // Stripe k ends at (k + 1) x height / 16; empty stripes start no task, and the ones
        // that run keep their stripe number (and so their slot) whatever the height.
        int32_t start = 0;
        for (int32_t k = 0; k < kStripes; ++k) {
            const int32_t end = int32_t(int64_t(k + 1) * height / kStripes);
            if (end <= start) continue;
            task.y0 = start;
            task.y1 = end;
            task.index = k;
            MP_MT_StartTask(&DissolveStripe, task);
            start = end;
        }
        MP_MT_WaitForTasks();
        MP_ReportProgress(0.9 * double(i + 1), double(passes));
        result = job.out;
    }

    // The buffer that does not hold the result is free now; the blend (when one is asked
    // for) is built there, so the destination is written only once everything succeeded.
    uint16_t* spare = result == Q.get() ? P.get() : Q.get();
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, spare, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (frame.Blending()) {
        const int32_t w = width;
        auto effect = [result, w](int32_t x, int32_t y, MP_Color) {
            return MP_SourceColor(result + (size_t(y) * w + x) * 3);
        };
        rc = frame.RunPixelPass(effect);
        if (rc != MP_SUCCESS) return rc;
        result = spare;
    }
    rc = frame.Finish();
    if (rc != MP_SUCCESS) return rc;  // stopped: the destination stays as it was
    std::memcpy(dst, result, samples * sizeof(uint16_t));
    MP_ReportProgress(1.0, 1.0);
    return MP_SUCCESS;
}
