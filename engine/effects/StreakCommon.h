// Building blocks of the streak operators: slider reading, progress sharing, the stopwatch
// trace, the softening call, the fixed random field, the streak tracer with its two position
// forms and the deterministic glow accumulation.
#pragma once

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "PaintCommon.h"
#include "Styles.h"
#include "engine/smooth/LocalContrast.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Scalar.h"
#include "engine/core/TaskPool.h"
#include "engine/smooth/EdgeSmooth.h"

namespace mp_streak {

inline float Slider(float v) { return MP_SliderValue(v); }

// previewscalingfactor limited to 0.01..1 (NaN counts as 1): several values divide by its root.
inline float StreakPreviewScale(const MP_Params* p) {
    const float v = p->previewscalingfactor;
    if (!(v == v)) return 1.0f;
    return v < 0.01f ? 0.01f : (v > 1.0f ? 1.0f : v);
}

// Smoothing radius of the gradient field: trunc(sqrt(ps) x slider x 25).
inline int32_t SmoothRadius(const MP_Params* p, float slider) {
    const float s = std::sqrt(StreakPreviewScale(p));
    return mp_paint::Reach(double(s * slider * 25.0f), 0);
}

// Glow colour of row `row` (entries 2, 3, 4) divided by its length (at least sqrt(0.001)).
inline void GlowColour(const MP_Params* p, int row, float* G) {
    const float r = Slider(p->p[row][2]), g = Slider(p->p[row][3]), b = Slider(p->p[row][4]);
    const float n = std::sqrt(MP_Maxf(r * r + g * g + b * b, 0.001f));
    G[0] = r / n;
    G[1] = g / n;
    G[2] = b / n;
}

// Stopwatch whose lines ("%8.2f ms <what>") go to standard output only while the engine log
// switch is on.
class Stopwatch {
public:
    Stopwatch() : m_stamp(MP_GetTimeStamp()) {}
    void Restart() { m_stamp = MP_GetTimeStamp(); }
    void Trace(const char* what) {
        if (MP_UI_GetLogOutput()) std::printf("%8.2f ms %s\r\n", MP_GetElapsedMs(m_stamp), what);
        m_stamp = MP_GetTimeStamp();
    }
    void TraceValue(const char* what, float v) {
        if (MP_UI_GetLogOutput()) std::printf("%8.2f ms %s - %f\r\n", MP_GetElapsedMs(m_stamp), what, double(v));
        m_stamp = MP_GetTimeStamp();
    }

private:
    double m_stamp;
};

// Shares out the recorded progress range and restores it when the operator returns.
class ProgressGuard {
public:
    ProgressGuard() : m_saved(MP_GetProgressChannel()), m_now(m_saved) {}
    ~ProgressGuard() { MP_SetProgressChannel(m_saved.handle, m_saved.offset, m_saved.scale); }
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;
    // scale x= f
    void Share(float f) { Set(m_now.offset, m_now.scale * f); }
    // offset += scale, then scale x= f
    void Advance(float f) { Set(m_now.offset + m_now.scale, m_now.scale * f); }
    void Set(float offset, float scale) {
        m_now.offset = offset;
        m_now.scale = scale;
        MP_SetProgressChannel(m_now.handle, offset, scale);
    }
    const MP_ProgressChannel& Saved() const { return m_saved; }

private:
    MP_ProgressChannel m_saved, m_now;
};

// Runs a called operator through the kernel table (the seam tests swap), on the CPU. The
// result is MP_SUCCESS, MP_ABORTED, or MP_OUTOFMEMORY for any other failure.
inline int32_t CallOperator(const char* name, MP_KernelFunc fallback, int32_t width, int32_t height,
                            const uint16_t* src, uint16_t* dst, MP_Params* record) {
    MP_KernelFunc f = fallback;
    const int32_t i = MP_FindKernel(name);
    if (i >= 0 && MP_GetKernelTable()[size_t(i)].routine) f = MP_GetKernelTable()[size_t(i)].routine;
    const int32_t rc = f(width, height, const_cast<uint16_t*>(src), dst, 6, 6, record);
    if (rc == MP_SUCCESS || rc == MP_ABORTED) return rc;
    return MP_OUTOFMEMORY;
}

// The softening of the Kirlian family: the edge-preserving smoothing at radius slider 0.1
// (footprint trunc(ps x 50.00000074505806 x unit_kernel_multiplier)) with sharpness
// `sharpness`, a constant curve of 1, no layer mode, full opacity and no geometry.
inline int32_t SoftenPicture(int32_t width, int32_t height, const uint16_t* src, uint16_t* out,
                             const MP_Params* params, float sharpness) {
    std::unique_ptr<MP_Params> copy;
    try {
        copy = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_Params& c = *copy;
    c.p[0][0] = 0.1f;
    const float ps = mp_paint::Factor(params->previewscalingfactor);
    const float ukm = mp_paint::Factor(params->unit_kernel_multiplier);
    MP_calcKernelWidths(mp_paint::Reach(double(ps) * 50.00000074505806 * double(ukm), 0), &c);
    c.p[1][0] = sharpness;
    static const float kCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int i = 0; i < 12; ++i) c.p[2][i] = kCurve[i];
    c.p[3][0] = 0.0f;
    c.p[3][1] = 100.0f;
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) c.p[4][i] = 0.0f;
    c.geometry_needed = 0;
    return CallOperator("MP_calcPixelImageSmooth", &MP_calcPixelImageSmooth, width, height, src, out, &c);
}

// The reduction of local contrast shared by the rising streaks: the local contrast operator
// with size 0.2 and strength 0, a constant curve of 1, no layer mode, full opacity and no
// geometry (its kernel widths stay as the record has them).
inline int32_t ReduceLocalContrast(int32_t width, int32_t height, const uint16_t* src, uint16_t* out,
                                   const MP_Params* params) {
    std::unique_ptr<MP_Params> copy;
    try {
        copy = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_Params& c = *copy;
    c.p[0][0] = 0.2f;
    c.p[1][0] = 0.0f;
    static const float kCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int i = 0; i < 12; ++i) c.p[2][i] = kCurve[i];
    c.p[3][0] = 0.0f;
    c.p[3][1] = 100.0f;
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) c.p[4][i] = 0.0f;
    c.geometry_needed = 0;
    return CallOperator("MP_calcPixelLocalContrast", &MP_calcPixelLocalContrast, width, height, src, out, &c);
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// The per-call buffers: softened picture F, gradient data and the glow (32.32 fixed point,
// three per pixel, cleared).
struct StreakBuffers {
    std::unique_ptr<uint16_t[], FreeDeleter> F, grad;
    std::unique_ptr<int64_t[], FreeDeleter> glow;
    bool Allocate(size_t pixels, bool withGlow) {
        size_t bytes = 0;
        if (pixels == 0 || __builtin_mul_overflow(pixels, size_t(6), &bytes)) return false;
        F.reset(static_cast<uint16_t*>(MP_AllocateLarge(bytes)));
        grad.reset(static_cast<uint16_t*>(MP_AllocateLarge(bytes)));
        if (!F || !grad) return false;
        if (withGlow) {
            glow.reset(static_cast<int64_t*>(std::calloc(pixels * 3, sizeof(int64_t))));
            if (!glow) return false;
        }
        return true;
    }
};

// The fixed random field in the scratch block: seed 0x12345678, per pixel in row order
// rx = 2 MP_Random() - 32767, then ry likewise. Null when the block cannot be had.
inline int16_t* FillRandomField(size_t pixels) {
    int16_t* rnd = static_cast<int16_t*>(MP_GetScratchBuffer(uint64_t(pixels) * 4));
    if (!rnd) return nullptr;
    MP_SetRandomSeed(0x12345678u);
    for (size_t i = 0; i < pixels * 2; ++i) rnd[i] = int16_t(2 * MP_Random() - 32767);
    return rnd;
}

// Steps until the weight, multiplied by D each step, falls below 0.0001 (at most 5000).
inline int32_t StepLimit(float W0, float D) {
    int32_t n = 0;
    if (W0 >= 0.0001f) {
        float w = W0;
        while (n < 5000) {
            w = w * D;
            ++n;
            if (w < 0.0001f) break;
        }
    }
    return n;
}

inline float StreakZ(int32_t width, int32_t height) {
    const float a = std::sqrt(float(width) * float(height));
    return 0.5f * std::sqrt(a);
}

// Streak length of a contrast value B: (|B/65535 - 0.5| x 2 - 0.005) x z x 5000.
inline float StreakLength(uint16_t B, float z) {
    const float d = std::fabs(float(B) / 65535.0f - 0.5f);
    const float e = d * 2.0f - 0.005f;
    return e * z * 5000.0f;
}

// 32.32 fixed point: a deposit v >= 0 adds round(v x 2^32).
constexpr double kGlowOne = 4294967296.0;
inline float GlowValue(int64_t q, float f) { return float(double(q) * (1.0 / kGlowOne)) * f; }
inline int64_t GlowQuantum(float v) { return int64_t(double(v) * kGlowOne + 0.5); }
inline void AddGlow(int64_t* cell, float v) {
    if (!(v > 0.0f)) return;
    std::atomic_ref<int64_t>(*cell).fetch_add(GlowQuantum(v), std::memory_order_relaxed);
}
// The same addition into a cell only the calling task writes.
inline void AddGlowPrivate(int64_t* cell, float v) {
    if (!(v > 0.0f)) return;
    *cell += GlowQuantum(v);
}

// A task's private rectangle of glow cells (picture columns x0.., rows y0.., w x h cells of
// three). Deposits inside it are plain additions; the task adds the rectangle into the shared
// glow once at its end. Since every deposit is a whole number of 2^-32 units, the sum is the
// same whichever way the deposits are grouped.
// The window records the rectangle of cells its task wrote (window coordinates, empty while
// lo > hi), so that only those are added into the glow and cleared again.
// A rectangle of window cells (empty while lo > hi).
struct TouchedCells {
    int32_t loX = INT32_MAX, hiX = -1, loY = INT32_MAX, hiY = -1;
    void Touch(uint32_t lx, uint32_t ly) {
        loX = std::min(loX, int32_t(lx));
        hiX = std::max(hiX, int32_t(lx));
        loY = std::min(loY, int32_t(ly));
        hiY = std::max(hiY, int32_t(ly));
    }
};

struct GlowWindow {
    int64_t* cells = nullptr;
    int32_t x0 = 0, y0 = 0, w = 0, h = 0;
    mutable int32_t loX = 0, hiX = -1, loY = 0, hiY = -1;
    void Touch(uint32_t lx, uint32_t ly) const {
        loX = std::min(loX, int32_t(lx));
        hiX = std::max(hiX, int32_t(lx));
        loY = std::min(loY, int32_t(ly));
        hiY = std::max(hiY, int32_t(ly));
    }
    // Widens the written rectangle by the cells a walk kept in its own record.
    void Include(const TouchedCells& t) const {
        loX = std::min(loX, t.loX);
        hiX = std::max(hiX, t.hiX);
        loY = std::min(loY, t.loY);
        hiY = std::max(hiY, t.hiY);
    }
};

struct StreakStart {
    float c[3];   // colour
    float dc[3];  // colour step
    float w;      // weight
    float D;      // decay per step
    float ex, ey; // velocity in pixels
};

// Traces one streak and adds its deposits w x c into the glow. Positions are integers in
// units of 1/32768 pixel (held in 64 bits) while both sides are below 32767 pixels, so the
// first deposit is the start pixel itself; larger pictures use float positions.
struct StreakTracer {
    int32_t width, height;
    const uint16_t* grad;  // gradient data (steering by channels 0 and 2)
    const int16_t* rnd;    // random pairs
    int64_t* glow;
    float K, Rg;

    GlowWindow win{};      // the task's private cells, or none

    void Deposit(int32_t X, int32_t Y, const StreakStart& s) const { DepositNoted(X, Y, s, win); }
    // The same deposit, with the written cell noted in the walk's own record `touched` (a local
    // of the walk stays in registers, where the window's fields go through memory at every
    // step); the walk hands it to win.Include when the streak ends.
    void Deposit(int32_t X, int32_t Y, const StreakStart& s, TouchedCells& touched) const {
        DepositNoted(X, Y, s, touched);
    }
    // Adds the deposit to the task's window when the cell lies in it (noting the cell in `marks`,
    // the window itself or a walk's record), else to the shared glow field.
    template <class Marks>
    void DepositNoted(int32_t X, int32_t Y, const StreakStart& s, Marks& marks) const {
        const uint32_t lx = uint32_t(X - win.x0), ly = uint32_t(Y - win.y0);
        if (lx < uint32_t(win.w) && ly < uint32_t(win.h)) {
            marks.Touch(lx, ly);
            int64_t* g = win.cells + (size_t(ly) * size_t(win.w) + lx) * 3;
            AddGlowPrivate(g, s.w * s.c[0]);
            AddGlowPrivate(g + 1, s.w * s.c[1]);
            AddGlowPrivate(g + 2, s.w * s.c[2]);
            return;
        }
        int64_t* g = glow + (size_t(Y) * width + X) * 3;
        AddGlow(g, s.w * s.c[0]);
        AddGlow(g + 1, s.w * s.c[1]);
        AddGlow(g + 2, s.w * s.c[2]);
    }
    // Asks for the cache line of the cell that Deposit(X, Y) would add to (no effect on values).
    void Prefetch(int32_t X, int32_t Y) const {
        const uint32_t lx = uint32_t(X - win.x0), ly = uint32_t(Y - win.y0);
        if (lx < uint32_t(win.w) && ly < uint32_t(win.h))
            __builtin_prefetch(win.cells + (size_t(ly) * size_t(win.w) + lx) * 3, 1);
        else if (uint32_t(X) < uint32_t(width) && uint32_t(Y) < uint32_t(height))
            __builtin_prefetch(glow + (size_t(Y) * width + X) * 3, 1);
    }
    static void Step(StreakStart& s) {
        s.w = s.w * s.D;
        s.c[0] += s.dc[0];
        s.c[1] += s.dc[1];
        s.c[2] += s.dc[2];
    }

    void Trace(int32_t x, int32_t y, int32_t n, StreakStart s) const {
        const bool useK = std::fabs(K) >= 0.001f, useR = Rg >= 0.001f;
        const bool steered = useK || useR;
        if (width < 32767 && height < 32767) {
            int64_t px = int64_t(x) << 15, py = int64_t(y) << 15;
            int64_t vx = int64_t(s.ex * 32768.0f), vy = int64_t(s.ey * 32768.0f);
            if (!steered) {
                const float fx = float(x) + float(n) * s.ex, fy = float(y) + float(n) * s.ey;
                if (fx >= 0.0f && fx <= float(width - 1) && fy >= 0.0f && fy <= float(height - 1)) {
                    // A straight streak knows its cells in advance: the cell kAhead steps on is
                    // fetched while this one is added to (the additions wait on memory, not on
                    // arithmetic). The path itself stays inside the picture, the look-ahead
                    // position is limited to it.
                    constexpr int32_t kAhead = 12;
                    for (int32_t i = 0; i < n; ++i) {
                        if (i + kAhead < n) Prefetch(int32_t((px + kAhead * vx) >> 15), int32_t((py + kAhead * vy) >> 15));
                        Deposit(int32_t(px >> 15), int32_t(py >> 15), s);
                        px += vx;
                        py += vy;
                        Step(s);
                    }
                    return;
                }
            }
            const int64_t KR = int64_t(double(Rg) / 65535.0 * 16384.0 * 32768.0);
            const int64_t KG = int64_t(double(K) / 65535.0 * 16384.0 * 32768.0);
            for (int32_t i = 0; i < n; ++i) {
                const int64_t X = px >> 15, Y = py >> 15;
                if (X < 0 || Y < 0 || X >= width || Y >= height) return;
                Deposit(int32_t(X), int32_t(Y), s);
                if (steered) {
                    const size_t k = size_t(Y) * width + size_t(X);
                    if (useR) {
                        vx += (int64_t(rnd[k * 2]) * KR) >> 14;
                        vy += (int64_t(rnd[k * 2 + 1]) * KR) >> 14;
                    }
                    if (useK) {
                        vx += ((int64_t(grad[k * 3]) - 32767) * KG) >> 14;
                        vy += ((int64_t(grad[k * 3 + 2]) - 32767) * KG) >> 14;
                    }
                }
                px += vx;
                py += vy;
                Step(s);
            }
            return;
        }
        float fx = float(x), fy = float(y), vx = s.ex, vy = s.ey;
        for (int32_t i = 0; i < n; ++i) {
            if (!(fx > -1.0f && fy > -1.0f && fx < float(width) && fy < float(height))) return;
            const int32_t X = int32_t(fx), Y = int32_t(fy);
            Deposit(X, Y, s);
            if (steered) {
                const size_t k = size_t(Y) * width + size_t(X);
                vx += float(rnd[k * 2]) * Rg / 65535.0f + (float(grad[k * 3]) - 32767.0f) * K / 65535.0f;
                vy += float(rnd[k * 2 + 1]) * Rg / 65535.0f + (float(grad[k * 3 + 2]) - 32767.0f) * K / 65535.0f;
            }
            fx += vx;
            fy += vy;
            Step(s);
        }
    }
};

// The streak tiles. Starts are traced in bands of kBand rows, each band cut into column tiles;
// a tile is one unit of work. The engine's workers take the next unit whenever they have
// finished one (streaks gather where the picture has contrast, so tiles differ a lot in cost,
// and a worker that waited for the slowest tile of every band sat idle most of the time). Every
// worker owns a private window of glow cells, placed over the tile it traces and reaching
// kMargin pixels past it on every side (most of a streak's deposits land there, without atomic
// additions and without two threads sharing cache lines). Deposits outside the window are atomic
// additions into the shared glow; at the end of the tile the window is added into the shared
// glow (atomic additions, zero cells skipped) and cleared again, within the rectangle the tile
// wrote (the windows are cleared once when allocated). Integer sums make the glow independent of
// the tiling and of the order the tiles are taken in, so the tile count may follow the thread
// count. The units go in rounds of whole bands, about kUnitsPerWorker per worker, with a progress
// report after every round; within a round the tiles are handed out column by column from the
// last one. The rising streaks run towards column 0 and end where they leave the picture, so the
// tiles far from it hold the longest streaks: taken first, they leave the cheap tiles to fill the
// workers' gaps at the end of the round.
class StreakTiles {
public:
    static constexpr int32_t kBand = 32;
    static constexpr int32_t kMargin = 128;
    static constexpr int32_t kUnitsPerWorker = 32;

    // Plans the tiles for the current thread count and allocates the workers' windows; false
    // when the memory cannot be had. `lead` widens every window by that many columns on the side
    // of lower columns, for streaks that travel mostly that way (the rising streaks): their
    // deposits then stay in the private window instead of going to the shared glow one atomic
    // addition at a time.
    bool Allocate(int32_t width, int32_t height, int32_t lead = 0) {
        m_width = width;
        m_height = height;
        m_workers = std::max(1, MP_UI_GetThreadCount());
        const int32_t W = m_workers;
        const int32_t byWidth = (width + 255) / 256;
        const int32_t finest = std::max(1, (width + 15) / 16);
        m_lead = std::clamp(lead, 0, width);
        // Tiles at most 256 columns wide and at least two per worker across a band (the rising
        // streaks' windows are wide anyway, a narrower tile only makes them a little narrower);
        // twice the margin above and below with a lead (the rising streaks wander sideways over
        // hundreds of rows).
        m_cols = std::max(byWidth, std::min(2 * W, finest));
        m_tileW = (width + m_cols - 1) / m_cols;
        m_cols = (width + m_tileW - 1) / m_tileW;
        m_marginY = m_lead > 0 ? 2 * kMargin : kMargin;
        m_winW = std::min(width, m_tileW + 2 * kMargin + m_lead);
        m_winH = std::min(height, kBand + 2 * m_marginY);
        m_cellsPerWindow = size_t(m_winW) * size_t(m_winH) * 3;
        m_cells = MP_AllocateLargeBuffer<int64_t>(m_cellsPerWindow * size_t(m_workers));
        if (!m_cells) return false;
        std::memset(m_cells.get(), 0, m_cellsPerWindow * size_t(m_workers) * sizeof(int64_t));
        return true;
    }

    // fn(x, y, tracer) traces the start (x, y) with the given tracer (its window set).
    template <class Fn>
    int32_t Run(const StreakTracer& base, const Fn& fn) {
        const int32_t bands = (m_height + kBand - 1) / kBand;
        const int32_t perRound = std::max(1, (kUnitsPerWorker * m_workers + m_cols - 1) / m_cols);
        for (int32_t b0 = 0; b0 < bands; b0 += perRound) {
            const int32_t b1 = std::min(bands, b0 + perRound);
            Job<Fn> job{this, &base, &fn, b0, b1 - b0, {0}, int64_t(b1 - b0) * m_cols};
            TaskFuncParams t;
            t.data = &job;
            MP_MT_RunWorkers(&Job<Fn>::Task, t, m_workers);
            MP_ReportProgress(double(std::min(m_height, b1 * kBand)), double(m_height));
            if (MP_UI_GetAbort()) return MP_ABORTED;
        }
        return MP_SUCCESS;
    }

private:
    template <class Fn>
    struct Job {
        StreakTiles* tiles;
        const StreakTracer* base;
        const Fn* fn;
        int32_t firstBand, bands;  // the round's bands
        std::atomic<int64_t> next;
        int64_t end;
        // Worker t.index takes units until none is left (or the run is stopped).
        static void Task(TaskFuncParams t) {
            Job& j = *static_cast<Job*>(t.data);
            const StreakTiles& s = *j.tiles;
            for (int64_t u = j.next.fetch_add(1, std::memory_order_relaxed); u < j.end;
                 u = j.next.fetch_add(1, std::memory_order_relaxed)) {
                if (MP_UI_GetAbort()) return;
                const int32_t band = j.firstBand + int32_t(u % j.bands);
                const int32_t c = s.m_cols - 1 - int32_t(u / j.bands);
                const int32_t x0 = c * s.m_tileW, x1 = std::min(s.m_width, x0 + s.m_tileW);
                const int32_t y0 = band * kBand, y1 = std::min(s.m_height, y0 + kBand);
                if (x0 < x1) j.tiles->RunTile(t.index, x0, x1, y0, y1, *j.base, *j.fn);
            }
        }
    };

    // Traces the starts of columns x0..x1 - 1, rows y0..y1 - 1 through the window of worker
    // `slot`, then adds the cells the tile wrote into the shared glow and clears them.
    template <class Fn>
    void RunTile(int32_t slot, int32_t x0, int32_t x1, int32_t y0, int32_t y1, const StreakTracer& base,
                 const Fn& fn) {
        StreakTracer tr = base;
        GlowWindow& win = tr.win;
        win.cells = m_cells.get() + m_cellsPerWindow * size_t(slot);
        win.x0 = std::clamp(x0 - kMargin - m_lead, 0, m_width - m_winW);
        win.y0 = std::clamp(y0 - m_marginY, 0, m_height - m_winH);
        win.w = m_winW;
        win.h = m_winH;
        win.loX = win.w;
        win.hiX = -1;
        win.loY = win.h;
        win.hiY = -1;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) fn(x, y, tr);
        for (int32_t ly = win.loY; ly <= win.hiY; ++ly) {
            int64_t* c = win.cells + (size_t(ly) * size_t(win.w) + size_t(win.loX)) * 3;
            int64_t* g = base.glow + (size_t(win.y0 + ly) * size_t(m_width) + size_t(win.x0 + win.loX)) * 3;
            for (size_t i = 0, n = size_t(win.hiX - win.loX + 1) * 3; i < n; ++i)
                if (c[i] != 0) {
                    std::atomic_ref<int64_t>(g[i]).fetch_add(c[i], std::memory_order_relaxed);
                    c[i] = 0;
                }
        }
    }

    int32_t m_width = 0, m_height = 0, m_workers = 1, m_cols = 1, m_tileW = 1, m_winW = 0, m_winH = 0,
            m_lead = 0, m_marginY = kMargin;
    size_t m_cellsPerWindow = 0;
    MP_LargeBuffer<int64_t> m_cells;
};

// Columns of a picture that a transposing pass takes at a time: the rows it writes stay in the
// first-level cache from one picture row to the next, where a whole picture row would write
// thousands of rows, each a page apart, at every step.
constexpr int32_t kTransposeColumns = 64;

// fn(x, y) for every pixel of a width x height picture, in stripes of rows on the pool, each
// stripe in blocks of kTransposeColumns columns: for the passes that write or read the rotated
// frame.
template <class Fn>
inline void ForTransposedBlocks(int32_t width, int32_t height, const Fn& fn) {
    MP_ForStripes(height, [&](int64_t y0, int64_t y1) {
        for (int32_t xb = 0; xb < width; xb += kTransposeColumns) {
            const int32_t xe = std::min(width, xb + kTransposeColumns);
            for (int64_t y = y0; y < y1; ++y)
                for (int32_t x = xb; x < xe; ++x) fn(x, int32_t(y));
        }
    });
}

// out (width rows of height pixels) = the transposed width x height RGB48 picture in: the
// rotated frame of the rising streaks and the fluid smear.
inline void TransposeRGB48(int32_t width, int32_t height, const uint16_t* in, uint16_t* out) {
    ForTransposedBlocks(width, height, [&](int32_t x, int32_t y) {
        const uint16_t* s = in + (size_t(y) * width + size_t(x)) * 3;
        uint16_t* o = out + (size_t(x) * height + size_t(y)) * 3;
        o[0] = s[0];
        o[1] = s[1];
        o[2] = s[2];
    });
}

// Steering channels 0 and 2 of the gradient data of a width x height picture in the rotated
// frame of the rising streaks (cell (column C, row R) is picture pixel (R, C)), two values a
// cell, in rows of 2^shift >= height cells: a cell's place is a shift and an addition away from
// its row and column, where the transposed RGB48 copy needed a multiplication on the walk's
// critical path and read a third channel the walk does not use.
struct RisingSteer {
    static int32_t ShiftFor(int32_t height) {
        int32_t shift = 0;
        while ((int64_t(1) << shift) < int64_t(height)) ++shift;
        return shift;
    }
    // Values the layout holds for a width x height picture.
    static size_t Values(int32_t width, int32_t height) { return (size_t(width) << ShiftFor(height)) * 2; }

    uint16_t* data = nullptr;
    int32_t shift = 0;

    // data (Values(width, height) entries) from the RGB48 gradient data grad.
    void Fill(const uint16_t* grad, int32_t width, int32_t height) {
        shift = ShiftFor(height);
        ForTransposedBlocks(width, height, [&](int32_t x, int32_t y) {
            const uint16_t* gp = grad + (size_t(y) * width + size_t(x)) * 3;
            uint16_t* o = data + (((size_t(x) << shift) + size_t(y)) << 1);
            o[0] = gp[0];
            o[1] = gp[2];
        });
    }
    // The two values of cell (C, R).
    const uint16_t* At(size_t R, size_t C) const { return data + (((R << shift) + C) << 1); }
};

// Steps of a smear path: len shortened by the geometry opacity a, at least 1.
inline int32_t SmearSteps(int32_t len, float a) {
    const float nf = float(len) * a;
    return nf > 1.0f ? int32_t(std::min(nf, float(len))) : 1;
}

// The mean colour (16-bit units, into out[0..2]) along the smear path from the centre of pixel
// (x, y) of the w x h RGB48 picture src, at most n steps: each step adds the pixel it is on,
// raises the velocity and moves; the path ends where it leaves the picture. Integer positions
// in units of 1/32768 pixel (fixedPoint) raise the velocity by (g[ax] - 32767, g[ay] - 32767)
// of the pre-scaled gradient data g of that pixel; float positions by floatStep(g, vx, vy).
template <class FloatStep>
inline void SmearPathMean(const uint16_t* src, const uint16_t* grad, int32_t w, int32_t h, int32_t x, int32_t y,
                          int32_t n, bool fixedPoint, int ax, int ay, const FloatStep& floatStep, float* out) {
    int64_t sr = 0, sg = 0, sb = 0, count = 0;
    if (fixedPoint) {
        int64_t px = (int64_t(x) << 15) + 16384, py = (int64_t(y) << 15) + 16384, vx = 0, vy = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int64_t X = px >> 15, Y = py >> 15;
            if (X < 0 || Y < 0 || X >= w || Y >= h) break;
            const size_t k = (size_t(Y) * w + size_t(X)) * 3;
            sr += src[k];
            sg += src[k + 1];
            sb += src[k + 2];
            ++count;
            vx += int64_t(grad[k + ax]) - 32767;
            vy += int64_t(grad[k + ay]) - 32767;
            px += vx;
            py += vy;
        }
    } else {
        float fx = float(x) + 0.5f, fy = float(y) + 0.5f, vx = 0.0f, vy = 0.0f;
        for (int32_t i = 0; i < n; ++i) {
            if (!(fx >= 0.0f && fy >= 0.0f && fx < float(w) && fy < float(h))) break;
            const size_t k = (size_t(int32_t(fy)) * w + size_t(int32_t(fx))) * 3;
            sr += src[k];
            sg += src[k + 1];
            sb += src[k + 2];
            ++count;
            floatStep(grad + k, vx, vy);
            fx += vx;
            fy += vy;
        }
    }
    const float inv = 1.0f / float(std::max<int64_t>(count, 1));
    out[0] = float(sr) * inv;
    out[1] = float(sg) * inv;
    out[2] = float(sb) * inv;
}

// Runs task over `extent` rows of a smear in `bands` bands (band i ends at
// trunc((i + 1) / bands x extent)), each cut into W x stripe multiplier interleaved tasks (task N
// takes the columns N, N + count, ...), with a progress report after every band.
inline void RunSmearBands(int32_t extent, int32_t bands, MP_TaskFunc task, void* data) {
    const int32_t W = std::max(1, MP_UI_GetThreadCount());
    const int32_t S = W * std::max(1, MP_GetStripeMultiplier());
    int32_t begin = 0;
    for (int32_t i = 0; i < bands; ++i) {
        const int32_t end = std::min(extent, int32_t(float(i + 1) / float(bands) * float(extent)));
        if (end > begin) {
            for (int32_t N = 0; N < S; ++N) {
                TaskFuncParams t;
                t.y0 = begin;
                t.y1 = end;
                t.index = N;
                t.count = S;
                t.data = data;
                MP_MT_StartTask(task, t);
            }
            MP_MT_WaitForTasks();
            begin = end;
        }
        MP_ReportProgress(double(end), double(extent));
    }
}

// The start of the rising streaks (fire, smoke): the local contrast reduction of src into F in
// the first tenth of the progress range, the frame's start (layer row 8, geometry row 9) and
// the gradient field of F into grad. MP_SUCCESS or the first failure.
inline int32_t RisingStreakField(int32_t width, int32_t height, const uint16_t* src, uint16_t* F, uint16_t* grad,
                                 const MP_Params* params, int32_t radius, int32_t smoothRadius,
                                 MP_DriverFrame& frame, ProgressGuard& progress, Stopwatch& sw) {
    progress.Share(0.1f);
    int32_t rc = ReduceLocalContrast(width, height, src, F, params);
    if (rc != MP_SUCCESS) return rc;
    progress.Advance(9.0f);
    sw.Trace("reduce LocalContrast");
    rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    // The reduction may have grown the scratch block.
    float* lum = static_cast<float*>(MP_GetScratchBuffer(uint64_t(mp_paint::Pixels(width, height)) * 4));
    if (!lum) return MP_OUTOFMEMORY;
    sw.Restart();
    MP_StreakGradientField(width, height, F, radius, smoothRadius, frame.Params(), lum, grad);
    return MP_SUCCESS;
}

// The frame rows of the streak operators: layer row, geometry row after it, no stripe reports.
inline MP_OperatorRows StreakRows(int32_t layerRow) {
    MP_OperatorRows rows;
    rows.layerRow = layerRow;
    rows.geometryRow = layerRow + 1;
    rows.progressStep = 0;
    return rows;
}

// Largest glow value (as a real number), 0 for none.
inline double GlowMaximum(const int64_t* glow, int32_t width, int32_t height) {
    std::atomic<int64_t> best{0};
    MP_ForStripes(height, [&](int64_t y0, int64_t y1) {
        int64_t m = 0;
        const int64_t* g = glow + size_t(y0) * width * 3;
        for (size_t i = 0, n = size_t(y1 - y0) * width * 3; i < n; ++i) m = std::max(m, g[i]);
        int64_t cur = best.load();
        while (m > cur && !best.compare_exchange_weak(cur, m)) {
        }
    });
    return double(best.load()) / kGlowOne;
}

}  // namespace mp_streak
