/*
 * Cuts frame work into ranges for the task pool: table, kernel-row, stripe, block and
 * balanced-block passes. It also reads layer and kernel settings from the parameter record and
 * runs the driver frame's Begin, PrepareGeometry, Finish and blend pass. Begin takes the engine
 * lock, which the frame keeps until it is destroyed. Begin also copies the caller's record into
 * the working record and may allocate an output block. Finish copies that block into the
 * destination unless the abort flag is set. Block passes wait after each block before reporting
 * progress, so a report never counts rows still in flight.
 */
#include "DriverFrame.h"
#include "EngineState.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// At least one worker, even when the thread count is 0 or negative.
int32_t Workers() { return std::max(1, MP_UI_GetThreadCount()); }

// trunc(v) as an int32 for a finite v, NaN -> 0, limited to the int32 range.
int32_t TruncToInt(float v) {
    // Only NaN fails v == v. 2147483520 is the largest float below 2^31, so anything at or above
    // it maps to INT32_MAX.
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

}  // namespace

void MP_FrameTablePass(MP_TaskFunc worker, TaskFuncParams task, int64_t entries, int group) {
    MP_MT_RunStripes(worker, task, entries, Workers(), group);
}

std::vector<std::pair<int32_t, int32_t>> MP_FrameKernelRowRanges(int32_t radius, int32_t workers) {
    std::vector<std::pair<int32_t, int32_t>> out;
    // A negative radius gives no ranges.
    if (radius < 0) return out;
    workers = std::max(1, workers);
    const int64_t r = radius;
    int64_t start = -r;
    for (int64_t i = 1; i <= workers; ++i) {
        // E.g. radius 2, two workers: 2r + 1 = 5. Task 1 ends at 5 / 2 - 2 = 0, giving [-2, 0].
        // Task 2 ends at min(2, 3) = 2, giving [0, 2]. The two ranges share row 0.
        int64_t end = std::min(r, i * (2 * r + 1) / workers - r);
        if (start < end) out.emplace_back(int32_t(start), int32_t(end));
        start = end;
    }
    return out;
}

void MP_FrameKernelRowPass(MP_TaskFunc worker, TaskFuncParams task, int32_t radius, int group) {
    int index = 0;
    for (auto [first, last] : MP_FrameKernelRowRanges(radius, Workers())) {
        // Neighbouring ranges meet at one row; the earlier task computes it, so no row is
        // written by two tasks at once (the value would be the same, but it is a data race).
        task.y0 = index == 0 ? first : first + 1;
        task.y1 = last;
        task.index = index++;
        MP_MT_StartGroupTask(worker, task, group);
    }
    MP_MT_WaitForGroupTasks(group);
}

void MP_FrameStripePass(MP_TaskFunc worker, TaskFuncParams task, int64_t rows, int group) {
    // C = W x multiplier stripes, so the pool gets more tasks than threads.
    MP_MT_RunStripes(worker, task, rows, int64_t(Workers()) * MP_GetStripeMultiplier(), group);
}

std::vector<MP_FrameBlock> MP_FrameBlockPlan(int64_t height, int32_t workers, int32_t multiplier) {
    std::vector<MP_FrameBlock> plan;
    if (height <= 0) return plan;
    const int64_t w = std::max(1, workers);
    const int64_t c = w * std::max(1, multiplier);
    // E.g. height 1000, W = 4: 1000 / 256 = 3 blocks.
    const int64_t n = std::max<int64_t>(1, height / (w * 64));
    int64_t start = 0;
    plan.resize(size_t(n));
    for (int64_t j = 0; j < n; ++j) {
        MP_FrameBlock& block = plan[size_t(j)];
        int64_t e = start;
        for (int64_t k = 1; k <= c; ++k) {
            // E.g. height 1000, c = 8, n = 3: stripe k of block 0 ends at k x 1000 / 24 (41, 83,
            // ...), and the block ends at 333. A stripe whose end does not pass start is skipped,
            // which happens when height is small against n x c.
            e = std::min(height, ((j * c + k) * height) / (n * c));
            if (e > start) {
                block.stripes.emplace_back(int32_t(start), int32_t(e));
                start = e;
            }
        }
        // The last computed end, equal to (j + 1) x height / n, is kept even when its stripe was
        // skipped; it is the progress row.
        block.end = int32_t(e);
    }
    return plan;
}

void MP_FrameBlockPass(MP_TaskFunc worker, TaskFuncParams task, int64_t height, int32_t progressStep,
                       int group) {
    const std::vector<MP_FrameBlock> plan = MP_FrameBlockPlan(height, Workers(), MP_GetStripeMultiplier());
    int index = 0;
    for (size_t j = 0; j < plan.size(); ++j) {
        for (auto [y0, y1] : plan[j].stripes) {
            task.y0 = y0;
            task.y1 = y1;
            // The task number runs on across blocks instead of restarting at each block.
            task.index = index++;
            MP_MT_StartGroupTask(worker, task, group);
        }
        MP_MT_WaitForGroupTasks(group);
        // With a positive step, block 0 always reports.
        if (progressStep > 0 && j % size_t(progressStep) == 0)
            MP_ReportProgress(double(plan[j].end), double(height));
    }
}

void MP_FrameBalancedBlockPass(MP_TaskFunc worker, TaskFuncParams task, int64_t height, int32_t progressStep,
                               int group) {
    // The workers reach this job through run.data, which points into this loop iteration's stack
    // frame.
    struct Job {
        std::atomic<int64_t> next;
        int64_t end;
        int64_t band;
        MP_TaskFunc worker;
        TaskFuncParams task;
    };
    const int32_t workers = Workers();
    const std::vector<MP_FrameBlock> plan = MP_FrameBlockPlan(height, workers, MP_GetStripeMultiplier());
    int64_t start = 0;
    for (size_t j = 0; j < plan.size(); ++j) {
        const int64_t end = plan[j].end;
        const int64_t rows = end - start;
        if (rows > 0) {
            const int64_t share = int64_t(workers) * 8;
            // band = ceil(rows / (8W)); e.g. 333 rows and W = 4 give share 32, band 11 and 31
            // bands.
            const int64_t band = std::max<int64_t>(1, (rows + share - 1) / share);
            const int64_t bands = (rows + band - 1) / band;
            Job job{{start}, end, band, worker, task};
            TaskFuncParams run;
            run.data = &job;
            MP_MT_RunWorkers(
                [](TaskFuncParams t) {
                    Job& b = *static_cast<Job*>(t.data);
                    TaskFuncParams part = b.task;
                    // Each fetch_add hands out a distinct band start, so no two workers get the
                    // same rows; a start past the block end ends the worker.
                    for (int64_t y = b.next.fetch_add(b.band, std::memory_order_relaxed); y < b.end;
                         y = b.next.fetch_add(b.band, std::memory_order_relaxed)) {
                        // Checked before each band, so a band already started still finishes.
                        if (MP_UI_GetAbort()) return;  // as a stripe not yet started: skipped
                        part.y0 = int32_t(y);
                        part.y1 = int32_t(std::min(b.end, y + b.band));
                        // The index is y / band counted from row 0 of the image, not from the
                        // block.
                        part.index = int32_t(y / b.band);
                        b.worker(part);
                    }
                },
                run, int32_t(std::min<int64_t>(workers, bands)), group);
        }
        if (progressStep > 0 && j % size_t(progressStep) == 0) MP_ReportProgress(double(end), double(height));
        // Keeps start from moving backwards.
        start = std::max(start, end);
    }
}

MP_LayerSettings MP_ReadLayerRow(const MP_Params* params, int32_t row) {
    MP_LayerSettings s;
    if (!params || row < 0 || row >= MP_MAX_PARAMETER) return s;
    s.mode = TruncToInt(params->p[row][0]);
    // The slider is a percentage: 50 gives 0.5.
    s.opacity = params->p[row][1] * 0.01f;
    return s;
}

uint64_t MP_NextRowPassId() {
    static std::atomic<uint64_t> next{0};
    // The first id is 1, so 0 is never handed out.
    return ++next;
}

MP_KernelReach MP_CalcKernelReach(float slider, float scale, const MP_Params* params, int32_t maxRadius) {
    MP_KernelReach k;
    float v = slider * scale * params->previewscalingfactor * params->unit_kernel_multiplier;
    // E.g. slider 0.5, scale 40, both factors 1, divisor 4, loopstep 1: r = 20, step = 20 / 4 + 1
    // = 6, r is lowered to 18, radius 18.
    int32_t r = std::clamp(TruncToInt(v), 0, std::max(0, maxRadius));
    int32_t divisor = std::max(1, TruncToInt(params->cpu_loopstep_mulitplier));
    int64_t step = int64_t(r / divisor) + params->loopstep;
    k.step = int32_t(std::clamp<int64_t>(step, 1, INT32_MAX));
    if (r % k.step != 0) r -= r % k.step;
    // A radius that came out 0 becomes 1.
    k.radius = std::max(1, r);
    return k;
}

MP_DriverFrame::MP_DriverFrame(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                               int32_t dstBytesPerPixel, const MP_Params* params, const MP_OperatorRows& rows)
    : m_width(width),
      m_height(height),
      m_src(src),
      m_dst(dst),
      m_dstBytesPerPixel(dstBytesPerPixel),
      m_original(params),
      m_rows(rows) {}

int32_t MP_DriverFrame::Begin() {
    // Taken before any test and kept in m_lock for the frame's lifetime, also after a failing
    // return. It is recursive, so an operator may run another through the dispatcher.
    m_lock = std::unique_lock<std::recursive_mutex>(MP_EngineLock());
    if (!m_original) return MP_ZEROPOINTER;
    try {
        m_work = std::make_unique<MP_Params>(*m_original);
        if (m_rows.outputBlock && m_width > 0 && m_height > 0) {
            // Samples for max(6, dstBytesPerPixel) bytes per pixel, with checked sizes.
            size_t bpp = size_t(std::max(6, m_dstBytesPerPixel));
            size_t pixels = 0, bytes = 0;
            // At least 6 bytes per pixel because the workers write three 16-bit samples per pixel;
            // an overflowing size is reported as out of memory.
            if (__builtin_mul_overflow(size_t(m_width), size_t(m_height), &pixels) ||
                __builtin_mul_overflow(pixels, bpp, &bytes))
                return MP_OUTOFMEMORY;
            // Not cleared: the pixel pass writes every sample, and the workers' first touch
            // spreads the page faults over all threads (whole 2 MB pieces where possible).
            m_block.reset(static_cast<uint16_t*>(MP_AllocateLarge(bytes + 1)));
            // Joins the one cleanup path in the catch below.
            if (!m_block) throw std::bad_alloc();
        }
    } catch (const std::bad_alloc&) {
        m_work.reset();
        m_block.reset();
        return MP_OUTOFMEMORY;
    }
    // Read from the caller's record, not from the working copy.
    m_layer = MP_ReadLayerRow(m_original, m_rows.layerRow);
    // This overwrites the working copy again from the caller's record, so the copy above mainly
    // secures the allocation.
    int32_t rc = PrepareGeometry();
    if (rc != MP_SUCCESS) {
        m_work.reset();
        m_block.reset();
    }
    return rc;
}

int32_t MP_DriverFrame::PrepareGeometry() {
    if (!m_work) return MP_OUTOFMEMORY;
    *m_work = *m_original;  // a record is prepared only once: always start from the caller's
    if (m_rows.geometryRow < 0 || m_rows.geometryRow >= MP_MAX_PARAMETER) {
        // Without a geometry row, only the layer settings can choose the blending worker.
        m_work->geometry_needed = 0;
        return MP_SUCCESS;
    }
    return MP_PrepareGeometry(m_width, m_height, m_rows.geometryRow, m_work.get());
}

bool MP_DriverFrame::Blending() const {
    // Before Begin there is no working record, which counts as no geometry.
    return MP_UseBlendWorker(m_work ? m_work->geometry_needed : 0, m_layer.mode, m_layer.opacity);
}

MP_BlendSettings MP_DriverFrame::BlendSettings() const {
    MP_BlendSettings b;
    b.params = m_work.get();
    b.width = m_width;
    b.height = m_height;
    b.geometryRow = m_rows.geometryRow;
    b.layerMode = m_layer.mode;
    b.opacity = m_layer.opacity;
    return b;
}

void MP_CopyRowsOnPool(char* to, const char* from, int32_t rows, size_t rowBytes) {
    if (rows <= 0 || rowBytes == 0) return;
    std::vector<char> done;
    try {
        // One flag byte per row records which rows a task copied.
        done.assign(size_t(rows), 0);
    } catch (const std::bad_alloc&) {
        std::memcpy(to, from, size_t(rows) * rowBytes);  // one copy on this thread
        return;
    }
    char* mark = done.data();
    // Each task flags only its own rows, so every flag is written by one task.
    auto copy = [=](int32_t y0, int32_t y1) {
        std::memcpy(to + size_t(y0) * rowBytes, from + size_t(y0) * rowBytes, size_t(y1 - y0) * rowBytes);
        std::memset(mark + y0, 1, size_t(y1 - y0));
    };
    MP_ForStripes(rows, copy);
    // Rows no task reached are copied here on the calling thread.
    for (int32_t y = 0; y < rows; ++y)
        if (!done[size_t(y)]) copy(y, y + 1);
}

int32_t MP_DriverFrame::Finish() {
    // A stopped run leaves the destination as it was: an output block that the tasks may not
    // have finished is never copied over a picture.
    if (MP_UI_GetAbort()) {
        m_block.reset();
        return MP_ABORTED;
    }
    // The block holds max(6, dstBytesPerPixel) bytes per pixel, so copying width x
    // dstBytesPerPixel bytes per row stays inside it.
    if (m_block && m_dst && m_dstBytesPerPixel > 0) {
        // The block and the destination are separate allocations.
        MP_CopyRowsOnPool(reinterpret_cast<char*>(m_dst), reinterpret_cast<const char*>(m_block.get()), m_height,
                          size_t(m_width) * size_t(m_dstBytesPerPixel));
    }
    m_block.reset();
    return MP_SUCCESS;
}

namespace {

void BlendPassRows(TaskFuncParams t, int32_t geometryRow) {
    const auto& job = *static_cast<const MP_BlendPassJob*>(t.data);
    MP_BlendSettings b;
    b.params = t.params;
    b.width = job.width;
    b.height = job.height;
    b.geometryRow = geometryRow;
    b.layerMode = job.layerMode;
    b.opacity = job.opacity;
    // Value-initialised with geometry_needed 0, so an out-of-range row never reaches the geometry
    // lookup.
    static const MP_Params kNoGeometry{};  // geometry_needed 0: every pixel at g = 1
    if (geometryRow < 0 || geometryRow >= MP_MAX_PARAMETER) b.params = &kNoGeometry;
    // Base, effect and output are packed at three samples per pixel.
    const size_t rowSamples = size_t(job.width) * 3;
    for (int32_t y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = job.base + size_t(y) * rowSamples;
        const uint16_t* e = job.effect + size_t(y) * rowSamples;
        uint16_t* d = job.output + size_t(y) * rowSamples;
        for (int32_t x = 0; x < job.width; ++x, s += 3, e += 3, d += 3) {
            // The effect ignores coordinates and source and returns the effect image's pixel.
            auto effect = [e](int32_t, int32_t, MP_Color) { return MP_SourceColor(e); };
            MP_BlendPixel(b, x, y, s, d, effect);
        }
    }
}

}  // namespace

void MP_BlendPassWorker(TaskFuncParams task) {
    BlendPassRows(task, static_cast<const MP_BlendPassJob*>(task.data)->geometryRow);
}
// The same rows with a fixed geometry row instead of the job's.
void MP_BlendPassGeometry4(TaskFuncParams task) { BlendPassRows(task, 4); }
void MP_BlendPassGeometry7(TaskFuncParams task) { BlendPassRows(task, 7); }
void MP_BlendPassGeometry8(TaskFuncParams task) { BlendPassRows(task, 8); }

int32_t MP_RunBlendPass(const MP_BlendPassJob& job, const MP_Params* prepared, int32_t progressStep) {
    if (!prepared || !job.base || !job.effect || !job.output) return MP_ZEROPOINTER;
    // An empty image has nothing to blend and counts as success.
    if (job.width <= 0 || job.height <= 0) return MP_SUCCESS;
    MP_TaskFunc worker = &MP_BlendPassWorker;
    // Rows 4, 7 and 8 pick the fixed workers; any other row uses the job's row.
    if (job.geometryRow == 4) worker = &MP_BlendPassGeometry4;
    if (job.geometryRow == 7) worker = &MP_BlendPassGeometry7;
    if (job.geometryRow == 8) worker = &MP_BlendPassGeometry8;
    TaskFuncParams task;
    // The task record holds non-const pointers; the workers only read the job and the record.
    task.params = const_cast<MP_Params*>(prepared);
    task.data = const_cast<MP_BlendPassJob*>(&job);
    MP_FrameBlockPass(worker, task, job.height, progressStep);
    return MP_SUCCESS;
}

int32_t MP_DriverFrame::BlendPass(const uint16_t* base, const uint16_t* effect, uint16_t* output,
                                  int32_t geometryRow, int32_t progressStep) {
    // The job lives on this stack frame.
    MP_BlendPassJob job;
    job.base = base;
    job.effect = effect;
    job.output = output;
    job.width = m_width;
    job.height = m_height;
    job.layerMode = m_layer.mode;
    job.opacity = m_layer.opacity;
    job.geometryRow = geometryRow;
    // Params() is the working copy, so BlendPass needs Begin first; otherwise the null record
    // returns MP_ZEROPOINTER.
    return MP_RunBlendPass(job, Params(), progressStep);
}
