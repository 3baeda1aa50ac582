// The operator driver frame: what every operator driver (MP_calcPixel...) does alike.
//
// A driver reads its settings from MP_Params, prepares its selective geometry on a private copy
// of the record, fills tables in table passes, runs its pixel work in row blocks of stripes on
// the task pool, reports progress after the blocks and finishes each pixel either with the
// plain worker (the operator's colour, clamped) or with the blending worker (layer mode,
// opacity and geometry opacity against the source pixel).
//
// An operator writes only its per-pixel (or per-row) work; see docs/adding-an-operator.md.
//
//   int32_t MP_calcPixelInvert(int32_t w, int32_t h, uint16_t* src, uint16_t* dst,
//                              int32_t srcBpp, int32_t dstBpp, MP_Params* params) {
//       MP_OperatorRows rows;
//       rows.layerRow = 0;
//       rows.geometryRow = 1;
//       return MP_RunPixelOperator(w, h, src, dst, dstBpp, params, rows,
//           [](int32_t x, int32_t y, MP_Color s) { return MP_Color{1 - s.r, 1 - s.g, 1 - s.b}; });
//   }
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/blocks/Blend.h"
#include "EngineState.h"
#include "engine/blocks/Geometry.h"
#include "MP_Params.h"
#include "Progress.h"
#include "engine/blocks/Sample.h"
#include "TaskPool.h"

// ---------------------------------------------------------------------------------------------
// Pass helpers (worker form). Each starts its tasks in `group` and waits for them; a task gets a
// copy of `task` with its range in y0/y1 and its task number in index. W is the engine thread
// count (MP_UI_GetThreadCount), C = W x the stripe multiplier.

// Table pass over entries [0, entries): W tasks, task i (1..W) ending at min(entries, i x
// entries / W) and starting where task i - 1 ended. Empty tasks are not started.
void MP_FrameTablePass(MP_TaskFunc worker, TaskFuncParams task, int64_t entries = 65536, int group = 0);

// Kernel-row pass over -r..r: W tasks, task i ending at min(r, i x (2r + 1) / W - r) and
// starting at the end of task i - 1 (task 1 at -r); a task whose start is not below its end is
// not started (so a radius of 0 starts no task). The ranges (MP_FrameKernelRowRanges) meet at
// one row, which only the earlier task computes: every row is written once.
void MP_FrameKernelRowPass(MP_TaskFunc worker, TaskFuncParams task, int32_t radius, int group = 0);

// Stripe pass over rows [0, rows): C stripes, stripe i ending at min(rows, i x rows / C).
void MP_FrameStripePass(MP_TaskFunc worker, TaskFuncParams task, int64_t rows, int group = 0);

// Block pass over rows [0, height): n = max(1, height / (W x 64)) blocks; stripe k (1..C) of
// block j ends at min(height, (j x C + k) x height / (n x C)). The pass waits after each block
// and reports progress (end row of the block's last stripe / height) after every block j with
// j mod progressStep = 0 (also after an empty block); progressStep 0 reports nothing.
void MP_FrameBlockPass(MP_TaskFunc worker, TaskFuncParams task, int64_t height, int32_t progressStep,
                       int group = 0);

// The same blocks, waits and progress reports, but inside a block the rows go in bands of about
// 1/8 of a worker's share, each worker taking the next band when it has finished one: rows of
// uneven cost (or a core shared with another program) keep every worker busy to the block's end.
// Each row is still computed by one call of the worker over a range that holds it.
void MP_FrameBalancedBlockPass(MP_TaskFunc worker, TaskFuncParams task, int64_t height, int32_t progressStep,
                               int group = 0);

// The ranges the passes above cut, for a given worker count (planning and tests).
std::vector<std::pair<int32_t, int32_t>> MP_FrameKernelRowRanges(int32_t radius, int32_t workers);
struct MP_FrameBlock {
    std::vector<std::pair<int32_t, int32_t>> stripes;  // started stripes [y0, y1)
    int32_t end = 0;                                   // end row of the block's last stripe
};
std::vector<MP_FrameBlock> MP_FrameBlockPlan(int64_t height, int32_t workers, int32_t multiplier);

// ---------------------------------------------------------------------------------------------
// Pass helpers (function-object form): fn(first, end) runs on the pool for each range; for the
// kernel-row pass fn(first, last) with both bounds included. fn must be safe to call from
// several threads at once and must write only its own range.

namespace mp_frame_detail {
template <class F>
void RangeTrampoline(TaskFuncParams t) {
    (*static_cast<F*>(t.data))(t.y0, t.y1);
}
template <class Fn>
TaskFuncParams RangeTask(Fn& fn) {
    TaskFuncParams t;
    t.data = const_cast<void*>(static_cast<const void*>(std::addressof(fn)));
    return t;
}
}  // namespace mp_frame_detail

template <class Fn>
void MP_ForTable(Fn&& fn, int64_t entries = 65536) {
    using F = std::remove_reference_t<Fn>;
    MP_FrameTablePass(&mp_frame_detail::RangeTrampoline<F>, mp_frame_detail::RangeTask(fn), entries);
}

template <class Fn>
void MP_ForKernelRows(int32_t radius, Fn&& fn) {
    using F = std::remove_reference_t<Fn>;
    MP_FrameKernelRowPass(&mp_frame_detail::RangeTrampoline<F>, mp_frame_detail::RangeTask(fn), radius);
}

template <class Fn>
void MP_ForStripes(int64_t rows, Fn&& fn) {
    using F = std::remove_reference_t<Fn>;
    MP_FrameStripePass(&mp_frame_detail::RangeTrampoline<F>, mp_frame_detail::RangeTask(fn), rows);
}

// Copies `rows` rows of rowBytes bytes from `from` to `to` in row stripes on the pool (a large
// picture copies at the memory bandwidth of all cores). Rows that no task copied (the abort flag
// raised meanwhile keeps tasks from starting) are copied here, so `to` is never left half
// replaced.
void MP_CopyRowsOnPool(char* to, const char* from, int32_t rows, size_t rowBytes);

template <class Fn>
void MP_ForBlocks(int64_t height, int32_t progressStep, Fn&& fn) {
    using F = std::remove_reference_t<Fn>;
    MP_FrameBlockPass(&mp_frame_detail::RangeTrampoline<F>, mp_frame_detail::RangeTask(fn), height,
                      progressStep);
}

// ---------------------------------------------------------------------------------------------
// Row results kept per worker thread. A pixel pass walks each row from left to right, so an
// effect that needs a neighbourhood sum can make the whole row's sums at its first pixel (in an
// order that streams through memory, or neighbouring pixels side by side) and read them for the
// rest of the row. Each call takes a fresh pass id, so rows of an earlier call are never read.
// Row(id, y, n, fill) returns the kept row, made by fill(T* row) when the thread holds another;
// null when the memory cannot be had (the caller then works pixel by pixel).
uint64_t MP_NextRowPassId();

template <class T>
class MP_ThreadRow {
public:
    template <class Fill>
    static const T* Row(uint64_t id, int32_t y, size_t n, Fill&& fill) {
        thread_local Kept kept;
        if (kept.id == id && kept.y == y) return kept.values.data();
        kept.id = 0;
        try {
            kept.values.resize(n);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        fill(kept.values.data());
        kept.id = id;
        kept.y = y;
        return kept.values.data();
    }

private:
    struct Kept {
        uint64_t id = 0;
        int32_t y = -1;
        std::vector<T> values;
    };
};

// ---------------------------------------------------------------------------------------------
// Settings.

// Layer row: mode = p[row][0] truncated toward zero, opacity = p[row][1] x 0.01. A row outside
// 0..10 (an operator without a layer row) gives mode 0 and opacity 1.
struct MP_LayerSettings {
    int32_t mode = 0;
    float opacity = 1.0f;
};
MP_LayerSettings MP_ReadLayerRow(const MP_Params* params, int32_t row);

// The shared rule: the blending worker runs when geometry is present, the layer mode is above
// 0 or the opacity is below 1.
inline bool MP_UseBlendWorker(int32_t geometryNeeded, int32_t layerMode, float opacity) {
    return geometryNeeded != 0 || layerMode > 0 || opacity < 1.0f;
}

// Kernel radius and loop step of a neighbourhood operator: r = trunc(slider x scale x
// previewscalingfactor x unit_kernel_multiplier), limited to 0..maxRadius (the reach its tables
// hold); step = r / trunc(cpu_loopstep_mulitplier) + loopstep (divisor and step at least 1);
// r is lowered to a multiple of step and raised to at least 1.
struct MP_KernelReach {
    int32_t radius = 1;
    int32_t step = 1;
};
MP_KernelReach MP_CalcKernelReach(float slider, float scale, const MP_Params* params, int32_t maxRadius);

// ---------------------------------------------------------------------------------------------
// Per-pixel finishing.

// What the blending worker needs besides the pixel.
struct MP_BlendSettings {
    const MP_Params* params = nullptr;  // prepared record (geometry_needed, geometry tables)
    int32_t width = 0;
    int32_t height = 0;
    int32_t geometryRow = -1;
    int32_t layerMode = 0;
    float opacity = 1.0f;
};

inline MP_Color MP_SourceColor(const uint16_t* s) {
    return MP_Color{float(s[0]) * MP_INV65535, float(s[1]) * MP_INV65535, float(s[2]) * MP_INV65535};
}

inline void MP_WriteColor(uint16_t* d, MP_Color c) {
    d[0] = MP_FloatToSample(c.r);
    d[1] = MP_FloatToSample(c.g);
    d[2] = MP_FloatToSample(c.b);
}

// The blending worker's pixel: the source colour where the geometry opacity is 0 or below (the
// effect is not computed there), otherwise effect(x, y, source) blended by the layer mode and
// opacity and faded in by the geometry opacity. s and d may be the same pixel.
template <class EffectFn>
inline void MP_BlendPixel(const MP_BlendSettings& b, int32_t x, int32_t y, const uint16_t* s, uint16_t* d,
                          EffectFn& effect) {
    const MP_Color src = MP_SourceColor(s);
    float g = 1.0f;
    if (b.params->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, b.width, b.height, b.geometryRow, b.params);
        if (g <= 0.0f) {
            // Untouched pixels keep their exact samples (no float round trip).
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
    }
    MP_Color c = effect(x, y, src);
    c = MP_calcLayerMethodOpacity(src, c, b.layerMode, b.opacity);
    if (g < 1.0f) c = MP_MixColor(src, c, g);
    MP_WriteColor(d, c);
}

// The plain worker's pixel: the operator's colour clamped to 0..1 and truncated.
template <class EffectFn>
inline void MP_PlainPixel(int32_t x, int32_t y, const uint16_t* s, uint16_t* d, EffectFn& effect) {
    MP_WriteColor(d, effect(x, y, MP_SourceColor(s)));
}

// ---------------------------------------------------------------------------------------------
// Blend pass: operators that draw their effect into a whole image first finish it against the
// source they saved before drawing. Every pixel: s = base / 65535, e = effect / 65535; where the
// geometry opacity g (row geometryRow of the prepared record, 1 without geometry) is 0 or below
// the base samples are stored unchanged; otherwise c = MP_calcLayerMethodOpacity(s, e, mode,
// opacity), faded in by g when g < 1, stored as trunc(c x 65535). output may be the effect
// image (each pixel is read before it is written) or the base image.
struct MP_BlendPassJob {
    const uint16_t* base = nullptr;    // the saved source
    const uint16_t* effect = nullptr;  // the drawn image
    uint16_t* output = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t layerMode = 0;
    float opacity = 1.0f;
    int32_t geometryRow = -1;  // -1: no geometry (g = 1)
};

// Stripe workers (TaskFuncParams::data: an MP_BlendPassJob, params: the prepared record): rows
// y0..y1-1. MP_BlendPassWorker reads the job's geometry row; the numbered ones use row 4, 7, 8.
void MP_BlendPassWorker(TaskFuncParams task);
void MP_BlendPassGeometry4(TaskFuncParams task);
void MP_BlendPassGeometry7(TaskFuncParams task);
void MP_BlendPassGeometry8(TaskFuncParams task);

// Runs the blend pass over all rows with the block plan (progress after blocks 0, P, 2P, ...;
// P = progressStep, 0 for none). MP_ZEROPOINTER for a missing image or record.
int32_t MP_RunBlendPass(const MP_BlendPassJob& job, const MP_Params* prepared, int32_t progressStep);

// ---------------------------------------------------------------------------------------------
// The driver frame.

struct MP_OperatorRows {
    int32_t layerRow = -1;      // -1: no layer row (mode 0, opacity 1)
    int32_t geometryRow = -1;   // -1: no geometry
    int32_t progressStep = 1;   // report after blocks 0, P, 2P, ...; 0: no progress
    bool outputBlock = false;   // build into an output block and copy it at the end (operators
                                // that read neighbours of the source, so dst may be src)
    bool balancedRows = false;  // the pixel pass hands out rows as workers come free
                                // (MP_FrameBalancedBlockPass) instead of one stripe each
};

class MP_DriverFrame {
public:
    MP_DriverFrame(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                   int32_t dstBytesPerPixel, const MP_Params* params, const MP_OperatorRows& rows);
    MP_DriverFrame(const MP_DriverFrame&) = delete;
    MP_DriverFrame& operator=(const MP_DriverFrame&) = delete;

    // Takes the engine lock, allocates the output block if asked, prepares the geometry on a
    // fresh copy of the record and reads the layer row. MP_SUCCESS or MP_OUTOFMEMORY (nothing
    // written then).
    int32_t Begin();

    // Restores the working record from the caller's record and prepares the geometry again
    // (an operator that prepares before each of several passes). The caller's record is never
    // written.
    int32_t PrepareGeometry();

    // Runs the pixel pass in blocks with the plain or the blending worker. effect(x, y, source)
    // returns the operator's colour for the pixel (floats, may leave 0..1). With plainRow, the
    // plain worker calls plainRow(y, srcRow, outRow) for each row instead. MP_SUCCESS, or
    // MP_OUTOFMEMORY when a worker ran out of memory.
    template <class EffectFn>
    int32_t RunPixelPass(EffectFn&& effect);
    template <class EffectFn, class PlainRowFn>
    int32_t RunPixelPass(EffectFn&& effect, PlainRowFn&& plainRow);

    // Copies the output block into the destination (width x height x destination bytes per
    // pixel) and releases the frame's memory. MP_SUCCESS; MP_ABORTED (nothing copied) when the
    // abort flag is set.
    int32_t Finish();

    // The blend pass over the whole frame with the operator's layer mode and opacity: output =
    // blend of base (the saved source) and effect, geometry from the given row (-1: none).
    int32_t BlendPass(const uint16_t* base, const uint16_t* effect, uint16_t* output, int32_t geometryRow,
                      int32_t progressStep);

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    const uint16_t* Source() const { return m_src; }
    uint16_t* Output() { return m_block ? m_block.get() : m_dst; }
    MP_Params* Params() { return m_work.get(); }  // the prepared copy (valid after Begin)
    const MP_LayerSettings& Layer() const { return m_layer; }
    bool Blending() const;
    MP_BlendSettings BlendSettings() const;
    int32_t ProgressStep() const { return m_rows.progressStep; }

private:
    template <class EffectFn, class PlainRowFn>
    struct PixelJob {
        MP_BlendSettings blend;
        const uint16_t* src;
        uint16_t* out;
        EffectFn* effect;
        PlainRowFn* plainRow;
    };
    struct NoRow {
        void operator()(int32_t, const uint16_t*, uint16_t*) {}
    };

    template <class EffectFn, class PlainRowFn>
    static void PlainWorker(TaskFuncParams t);
    template <class EffectFn, class PlainRowFn>
    static void BlendWorker(TaskFuncParams t);
    template <class EffectFn, class PlainRowFn>
    int32_t RunPass(EffectFn& effect, PlainRowFn* plainRow);

    int32_t m_width;
    int32_t m_height;
    const uint16_t* m_src;
    uint16_t* m_dst;
    int32_t m_dstBytesPerPixel;
    const MP_Params* m_original;
    MP_OperatorRows m_rows;
    MP_LayerSettings m_layer;
    std::unique_lock<std::recursive_mutex> m_lock;
    std::unique_ptr<MP_Params> m_work;
    struct FreeBlock {
        void operator()(uint16_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint16_t[], FreeBlock> m_block;  // MP_AllocateLarge; every sample is written
};

template <class EffectFn, class PlainRowFn>
void MP_DriverFrame::PlainWorker(TaskFuncParams t) {
    const auto& job = *static_cast<const PixelJob<EffectFn, PlainRowFn>*>(t.data);
    const int32_t width = job.blend.width;
    const size_t rowSamples = size_t(width) * 3;
    EffectFn& effect = *job.effect;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = job.src + size_t(y) * rowSamples;
        uint16_t* d = job.out + size_t(y) * rowSamples;
        if constexpr (!std::is_same_v<PlainRowFn, NoRow>) {
            (*job.plainRow)(y, s, d);
        } else {
            for (int32_t x = 0; x < width; ++x, s += 3, d += 3) MP_PlainPixel(x, y, s, d, effect);
        }
    }
}

template <class EffectFn, class PlainRowFn>
void MP_DriverFrame::BlendWorker(TaskFuncParams t) {
    const auto& job = *static_cast<const PixelJob<EffectFn, PlainRowFn>*>(t.data);
    const int32_t width = job.blend.width;
    const size_t rowSamples = size_t(width) * 3;
    EffectFn& effect = *job.effect;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = job.src + size_t(y) * rowSamples;
        uint16_t* d = job.out + size_t(y) * rowSamples;
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) MP_BlendPixel(job.blend, x, y, s, d, effect);
    }
}

template <class EffectFn, class PlainRowFn>
int32_t MP_DriverFrame::RunPass(EffectFn& effect, PlainRowFn* plainRow) {
    if (m_width <= 0 || m_height <= 0 || !m_work) return MP_SUCCESS;
    PixelJob<EffectFn, PlainRowFn> job{BlendSettings(), m_src, Output(), std::addressof(effect), plainRow};
    TaskFuncParams task;
    task.params = m_work.get();
    task.data = &job;
    MP_TaskFunc worker = Blending() ? &BlendWorker<EffectFn, PlainRowFn> : &PlainWorker<EffectFn, PlainRowFn>;
    try {
        if (m_rows.balancedRows)
            MP_FrameBalancedBlockPass(worker, task, m_height, m_rows.progressStep);
        else
            MP_FrameBlockPass(worker, task, m_height, m_rows.progressStep);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

template <class EffectFn>
int32_t MP_DriverFrame::RunPixelPass(EffectFn&& effect) {
    using E = std::remove_reference_t<EffectFn>;
    return RunPass<E, NoRow>(effect, nullptr);
}

template <class EffectFn, class PlainRowFn>
int32_t MP_DriverFrame::RunPixelPass(EffectFn&& effect, PlainRowFn&& plainRow) {
    using E = std::remove_reference_t<EffectFn>;
    using R = std::remove_reference_t<PlainRowFn>;
    return RunPass<E, R>(effect, std::addressof(plainRow));
}

// A whole point or neighbourhood operator in one call: Begin, one pixel pass, Finish.
template <class EffectFn>
int32_t MP_RunPixelOperator(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                            int32_t dstBytesPerPixel, const MP_Params* params, const MP_OperatorRows& rows,
                            EffectFn&& effect) {
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    rc = frame.RunPixelPass(effect);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

template <class EffectFn, class PlainRowFn>
int32_t MP_RunPixelOperator(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                            int32_t dstBytesPerPixel, const MP_Params* params, const MP_OperatorRows& rows,
                            EffectFn&& effect, PlainRowFn&& plainRow) {
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
