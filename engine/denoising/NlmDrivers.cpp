// Drivers of the non-local-means operators: settings, table pass, conversion pass and the row
// blocks of the denoise pass with progress after every block.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"
#include "engine/core/TaskPool.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/NlmInternal.h"
#include "engine/blocks/Blend.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Spline.h"

const int MP_DeNoisePatchRadius[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

int MP_DeNoiseQualityIndex(float slider) {
    float q = slider * 9.0f + 0.1f;
    if (!(q > 0.0f)) return 0;
    if (q >= 9.0f) return 9;
    return static_cast<int>(q);
}

int MP_DeNoiseU2HDQualityIndex(float slider) {
    float q = slider * 49.0f + 1.0f + 0.001f;
    if (!(q > 1.0f)) return 1;
    if (q >= 50.0f) return 50;
    return static_cast<int>(q);
}

float MP_DeNoiseFilterH(float s, float ps, float c) {
    const float noisefactor = s * s * ps;
    return 1e-6f + c * noisefactor * (1.0f - std::sqrt(1.0f - ps));
}

int MP_DeNoiseLumBlockCount(int width, int height, int threads, int L, bool wide) {
    threads = std::max(1, threads);
    double b = std::sqrt(static_cast<double>(width) * static_cast<double>(height)) /
               (64.0 * threads);
    int64_t B = b >= 1.0 ? static_cast<int64_t>(std::min(b, 1e9)) : 1;
    if (wide) B *= std::max(1, L / 8);
    return static_cast<int>(std::min<int64_t>(B, 1 << 30));
}

int MP_DeNoiseColorBlockCount(int height, int threads) {
    threads = std::max(1, threads);
    double n = static_cast<double>(height) / (16.0 * threads);
    return n >= 1.0 ? static_cast<int>(std::min(n, 1e9)) : 1;
}

namespace {

// Weight table entries and gradation entries of one table stripe.
void FillTables(const TaskFuncParams& tp, int splinerow) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    const float c = MP_INV65535;
    const float invh2 = 1.0f / (j.h * j.h);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float fi = static_cast<float>(i);
        const float t = ((fi * c) * fi) * c;
        MP_WeightTable[i] = static_cast<float>(std::exp(static_cast<double>(-t * invh2)));
    }
    const float* s = tp.params->p[splinerow];
    MP_cubicSplineTable(tp.y0, tp.y1, MP_CurveTable, s[0], s[2], s[4], s[6], s[8], s[10], s[1],
                        s[3], s[5], s[7], s[9], s[11]);
}

bool BlendFlag(const MP_Params* params, int layermode, float opacity) {
    return params->geometry_needed != 0 || layermode > 0 || opacity < 1.0f;
}

bool CheckedArea(int W, int H, size_t bytesPerPixel, size_t* out) {
    if (W <= 0 || H <= 0) return false;
    size_t px = static_cast<size_t>(W);
    if (px > SIZE_MAX / static_cast<size_t>(H)) return false;
    px *= static_cast<size_t>(H);
    // Sizes are handed on as 64-bit signed byte counts.
    if (px > (static_cast<size_t>(INT64_MAX) - 64) / bytesPerPixel) return false;
    *out = px * bytesPerPixel;
    return true;
}

enum class LumKind { HD, Iter, UHD, U2HD };

struct LumSettings {
    int K, L, splinerow, layerrow, georow;
    bool wide;
};

LumSettings LumKernelSettings(LumKind kind, const MP_Params& p) {
    const int q = MP_DeNoiseQualityIndex(p.p[1][0]);
    const int* kTable = MP_DeNoisePatchRadius;
    switch (kind) {
        case LumKind::HD: return {kTable[q], q + 1, 2, 3, 4, false};
        case LumKind::Iter: return {1, q + 1, 3, 4, 5, false};
        case LumKind::UHD: return {2, q + 11, 2, 3, 4, true};
        case LumKind::U2HD:
        default: return {2, MP_DeNoiseU2HDQualityIndex(p.p[1][0]), 2, 3, 4, true};
    }
}

}  // namespace

// The shared work list of one row block: the block's columns in runs of kRun columns, left to
// right, or, with rows set, the block's rows in bands of that many whole rows, top to bottom.
// (The colour drivers share a block by rows: units are the block's rows from `first` on.)
struct NlmBlockShare {
    static constexpr int kRun = 32;
    std::atomic<int> next{0};
    int units = 0;
    int first = 0;
    int rows = 0;
    MP_TaskFunc worker = nullptr;
};

namespace {

// One of the n tasks of a block. Every pixel is computed on its own, so which task computes it
// does not change any result: the tasks take the block's column runs one after the other until
// none is left, so a core that runs slower than the others (a busy host, a shared cache)
// computes fewer of them instead of holding up the block, and every task still gets a similar
// share of border and interior pixels. A run is the worker with x0 = its first column, x1 = its
// end and column step 1: each core reads and writes whole neighbouring columns, so no cache
// line is pulled into every core (as interleaved columns would) and only the two ends of a run
// share destination lines with other runs.
void SharedBlockTask(TaskFuncParams tp) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    NlmBlockShare& share = *j.share;
    const int W = j.width;
    for (;;) {
        const int u = share.next.fetch_add(1, std::memory_order_relaxed);
        if (u >= share.units) return;
        TaskFuncParams t = tp;
        if (share.rows > 0) {
            t.x0 = 0;
            t.x1 = W;
            t.y0 = tp.y0 + u * share.rows;
            t.y1 = std::min(tp.y1, t.y0 + share.rows);
        } else {
            t.x0 = u * NlmBlockShare::kRun;
            t.x1 = std::min(W, t.x0 + NlmBlockShare::kRun);
        }
        t.count = 1;
        share.worker(t);
    }
}

// One of the n row stripes of a colour block: as above, the block's tasks take its rows one
// after the other instead of each computing its own stripe, so the border rows and a slower
// core do not hold up the block. A unit is the worker on one row.
void SharedRowsTask(TaskFuncParams tp) {
    const SHDJobData& j = *static_cast<const SHDJobData*>(tp.data);
    NlmBlockShare& share = *j.share;
    for (;;) {
        const int u = share.next.fetch_add(1, std::memory_order_relaxed);
        if (u >= share.units) return;
        TaskFuncParams t = tp;
        t.y0 = share.first + u;
        t.y1 = t.y0 + 1;
        share.worker(t);
    }
}

}  // namespace

void MP_DeNoiseHDTableStripe(TaskFuncParams tp) {
    FillTables(tp, static_cast<const SHDJobData*>(tp.data)->splinerow);
}

void MP_DeNoiseHDColorTableStripe(TaskFuncParams tp) { FillTables(tp, 2); }

// Runs the luminance denoise pass of one call into job.dst: tables, conversion, blocks with
// progress. The caller has filled width, height, h, K, L, rows, layer settings, src, dst and
// the float image (with room for the contiguous Y floats behind it). Returns MP_OUTOFMEMORY
// before anything is written when the candidate buffers cannot be allocated.
int32_t MP_DeNoiseLumRun(SHDJobData& job, MP_Params* params, bool wide, int Lunlimited) {
    const int W = job.width, H = job.height;
    const int T = std::max(1, MP_UI_GetThreadCount());
    const int n = T;
    const int L = std::clamp(job.L, 0, nlm::kMaxLumL);

    // Per-task candidate-distance buffers, all allocated before any task starts: one block,
    // each task's buffer on cache lines of its own (candidate rows padded to groups of 4 lanes).
    std::unique_ptr<float[]> owned;
    std::vector<float*> bufs;
    try {
        const size_t side = static_cast<size_t>(2 * L + 1);
        const size_t floats = side * (side + 3);
        const size_t stride = (floats + 15) / 16 * 16 + 16;  // whole 64-byte lines, one spare
        owned.reset(new float[stride * static_cast<size_t>(n) + 16]);
        float* base = owned.get();
        base += (16 - (reinterpret_cast<uintptr_t>(base) / sizeof(float)) % 16) % 16;
        bufs.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) bufs[static_cast<size_t>(i)] = base + stride * static_cast<size_t>(i);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    job.candidates = bufs.data();
    job.plainpath = nlm::g_plainPath;

    const int N = MP_DeNoiseLumBlockCount(W, H, T, Lunlimited, wide);

    TaskFuncParams tp;
    tp.params = params;
    tp.data = &job;
    MP_MT_RunAllStripes(MP_DeNoiseHDTableStripe, tp, 65536, T);
    MP_MT_RunStripes(MP_ConvertRGB48ToFloatRGBYStripe, tp, H, n);

    const bool blend = BlendFlag(params, job.layermode, job.opacity);
    MP_TaskFunc worker = job.K <= 1 ? (blend ? MP_DeNoiseLumHDBlockK1 : MP_DeNoiseLumHDBlockFastK1)
                                    : (blend ? MP_DeNoiseLumHDBlockK2 : MP_DeNoiseLumHDBlockFastK2);
    NlmBlockShare share;
    share.worker = worker;
    share.units = static_cast<int>((int64_t(W) + NlmBlockShare::kRun - 1) / NlmBlockShare::kRun);
    // Small search windows (L up to 2) do little arithmetic per pixel and their tasks wait on
    // memory: there they take bands of 4 whole rows, which read the float image in long
    // sequential runs the prefetcher follows, instead of 32-column runs down the block, which
    // read a few lines of every row.
    if (L <= 2) share.rows = 4;
    const bool shared = n > 1;
    job.share = &share;
    for (int b = 0; b < N; ++b) {
        const int first = static_cast<int>(int64_t(b) * H / N);
        const int end = static_cast<int>(std::min<int64_t>(H, int64_t(b + 1) * H / N));
        if (end > first) {
            share.next.store(0, std::memory_order_relaxed);
            if (share.rows > 0) share.units = (end - first + share.rows - 1) / share.rows;
            for (int i = 0; i < n; ++i) {
                TaskFuncParams t = tp;
                t.x0 = i;
                t.x1 = W;
                t.y0 = first;
                t.y1 = end;
                t.count = n;
                t.index = i;
                MP_MT_StartTask(shared ? SharedBlockTask : worker, t);
            }
            MP_MT_WaitForTasks();
        }
        MP_ReportProgress(b + 1, N);
    }
    job.candidates = nullptr;
    job.share = nullptr;
    return MP_SUCCESS;
}

namespace {

int32_t LumDriver(LumKind kind, int32_t W, int32_t H, uint16_t* src, uint16_t* dst,
                  MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        const MP_Params& p = *params;
        const LumSettings ks = LumKernelSettings(kind, p);
        SHDJobData job;
        job.width = W;
        job.height = H;
        job.sigma = 1.0f;
        job.h = MP_DeNoiseFilterH(p.p[0][0], p.previewscalingfactor, 0.09f);
        job.layermode = nlm::LayerMode(p.p[ks.layerrow][0]);
        job.opacity = p.p[ks.layerrow][1] * 0.01f;
        job.splinerow = ks.splinerow;
        job.georow = ks.georow;
        job.K = ks.K;
        job.L = std::min(ks.L, nlm::kMaxLumL);
        job.src = src;
        job.dst = dst;

        // The float image (16 bytes per pixel) and, behind it, the contiguous Y floats.
        size_t bytes = 0;
        // 64 bytes beyond the Y floats: the vectorised rows may read past the last pixel.
        if (!CheckedArea(W, H, 20, &bytes)) return MP_OUTOFMEMORY;
        auto* block = static_cast<float*>(MP_GetScratchBuffer(static_cast<uint64_t>(bytes) + 64));
        if (!block) return MP_OUTOFMEMORY;
        std::memset(reinterpret_cast<char*>(block) + bytes, 0, 64);
        job.floatimage = block;
        job.lumfloat = block + static_cast<size_t>(W) * H * 4;
        // The geometry is prepared on a private copy of the record (preparation rewrites the
        // geometry row in place); the tasks read the copy.
        std::unique_ptr<MP_Params> local(new MP_Params(*params));
        if (MP_PrepareGeometry(W, H, job.georow, local.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
        return MP_DeNoiseLumRun(job, local.get(), ks.wide, ks.L);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

enum class ColorKind { HD, UHD, U2HD };

}  // namespace

// Colour denoise (or, with sharpen set, the sharpen twin) of one call.
int32_t MP_DeNoiseColorRun(int kindIndex, bool sharpen, int32_t W, int32_t H, uint16_t* src,
                           uint16_t* dst, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    try {
        const MP_Params& p = *params;
        const int* kTable = MP_DeNoisePatchRadius;
        int q, K, L;
        switch (static_cast<ColorKind>(kindIndex)) {
            case ColorKind::HD:
                q = MP_DeNoiseQualityIndex(p.p[1][0]);
                K = kTable[q];
                L = q + 1;
                break;
            case ColorKind::UHD:
                q = MP_DeNoiseQualityIndex(p.p[1][0]);
                K = 2;
                L = q + 11;
                break;
            case ColorKind::U2HD:
            default:
                q = MP_DeNoiseU2HDQualityIndex(p.p[1][0]);
                K = 2;
                L = q;
                break;
        }
        SHDJobData job;
        job.width = W;
        job.height = H;
        job.sigma = 1.0f;
        job.h = MP_DeNoiseFilterH(p.p[0][0], p.previewscalingfactor, 0.27f);
        job.layermode = nlm::LayerMode(p.p[3][0]);
        job.opacity = p.p[3][1] * 0.01f;
        job.splinerow = 2;
        job.georow = 4;
        job.K = K;
        job.L = L;
        job.src = src;
        job.dst = dst;
        job.plainpath = nlm::g_plainPath;

        size_t bytes = 0;
        if (!CheckedArea(W, H, 12, &bytes)) return MP_OUTOFMEMORY;
        // 16 bytes beyond the image: the interior loads read whole 4-float vectors.
        auto* block = static_cast<float*>(MP_GetScratchBuffer(static_cast<uint64_t>(bytes) + 16));
        if (!block) return MP_OUTOFMEMORY;
        std::memset(reinterpret_cast<char*>(block) + bytes, 0, 16);
        job.floatimage = block;

        std::unique_ptr<MP_Params> local(new MP_Params(*params));
        if (MP_PrepareGeometry(W, H, 4, local.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
        const int T = std::max(1, MP_UI_GetThreadCount());
        const int n = std::max(1, MP_GetStripeMultiplier() * T);
        TaskFuncParams tp;
        tp.params = local.get();
        tp.data = &job;
        MP_MT_RunAllStripes(MP_DeNoiseHDColorTableStripe, tp, 65536, T);
        MP_MT_RunStripes(MP_ConvertRGB48ToFloatRGBStripe, tp, H, T);

        const bool blend = BlendFlag(local.get(), job.layermode, job.opacity);
        MP_TaskFunc worker = sharpen ? (blend ? MP_HDSharpenStripe : MP_HDSharpenStripeFast)
                                     : (blend ? MP_DeNoiseHDStripe : MP_DeNoiseHDStripeFast);
        const int N = MP_DeNoiseColorBlockCount(H, T);
        NlmBlockShare share;
        share.worker = worker;
        const bool shared = n > 1;
        job.share = &share;
        int start = 0;
        for (int b = 0; b < N; ++b) {
            int E = start;
            const int blockFirst = start;
            share.next.store(0, std::memory_order_relaxed);
            share.first = blockFirst;
            share.units = static_cast<int>(std::max<int64_t>(
                0, std::min<int64_t>(H, (int64_t(n) + int64_t(b) * n) * H / (int64_t(n) * N)) -
                       blockFirst));
            for (int jt = 1; jt <= n; ++jt) {
                // j*H/(n*N) + b*H/N, taken exactly: (j + b*n) * H / (n*N).
                const int end = static_cast<int>(
                    std::min<int64_t>(H, (int64_t(jt) + int64_t(b) * n) * H / (int64_t(n) * N)));
                E = end;
                if (end > start) {
                    TaskFuncParams t = tp;
                    t.y0 = start;
                    t.y1 = end;
                    t.index = jt - 1;
                    MP_MT_StartTask(shared ? SharedRowsTask : worker, t);
                    start = end;
                }
            }
            MP_MT_WaitForTasks();
            if (q >= 5 || b % 4 == 0) MP_ReportProgress(std::min(E, H), H);
        }
        job.share = nullptr;
        return MP_SUCCESS;
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}

int32_t MP_calcPixelDeNoiseLumHD(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                 int32_t, MP_Params* p) {
    return LumDriver(LumKind::HD, w, h, s, d, p);
}
int32_t MP_calcPixelDeNoiseLumIterHD(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                     int32_t, MP_Params* p) {
    return LumDriver(LumKind::Iter, w, h, s, d, p);
}
int32_t MP_calcPixelDeNoiseLumUHD(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                  int32_t, MP_Params* p) {
    return LumDriver(LumKind::UHD, w, h, s, d, p);
}
int32_t MP_calcPixelDeNoiseLumU2HD(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                   int32_t, MP_Params* p) {
    return LumDriver(LumKind::U2HD, w, h, s, d, p);
}
int32_t MP_calcPixelDeNoiseHD(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t, int32_t,
                              MP_Params* p) {
    return MP_DeNoiseColorRun(0, false, w, h, s, d, p);
}
int32_t MP_calcPixelDeNoiseUHD(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t, int32_t,
                               MP_Params* p) {
    return MP_DeNoiseColorRun(1, false, w, h, s, d, p);
}
int32_t MP_calcPixelDeNoiseU2HD(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t,
                                int32_t, MP_Params* p) {
    return MP_DeNoiseColorRun(2, false, w, h, s, d, p);
}
