// Shared building blocks of the distortion effects: slider reading, safe table indexes, the sine table
// and the inverse-mapping driver that the geometry and distortion operators share.
//
// An inverse mapping computes, for every destination pixel (x, y), the source position
// (sx, sy) it comes from and samples the source there bilinearly (14-bit weights); a position
// outside the source gives black. The plain worker writes the 16-bit bilinear results directly
// (no float round trip, so an identity mapping reproduces the source exactly); the blending
// worker samples as floats and blends by layer mode, opacity and geometry opacity.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/Progress.h"
#include "engine/core/TaskPool.h"
#include "engine/blocks/Sampler.h"
#include "engine/blocks/Scalar.h"

namespace mp_effects {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Table steps per radian of the 65536-entry sine table: 65536 / (2 pi) in single precision.
constexpr float kSineSteps = 10430.378f;

// A slider value as the sliders give it: 0..1, NaN read as 0. Every working value derived from
// a slider goes through this, so out-of-range records can never reach a division by zero, a
// logarithm of a non-positive value or a float-to-int conversion out of range.
inline float Slider(float v) { return MP_SliderValue(v); }

// The record's preview scaling factor, limited to 0.01..1 (NaN counts as 1): the twist of the
// rotation and the twirl is divided by it.
inline float PreviewScale(const MP_Params* p) {
    const float v = p->previewscalingfactor;
    if (!(v == v)) return 1.0f;
    return v < 0.01f ? 0.01f : (v > 1.0f ? 1.0f : v);
}

// trunc(v) as an int32 for finite v, NaN -> 0, limited to the int32 range.
inline int32_t TruncInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Index of a 65536-entry periodic table: trunc(v) taken modulo 65536 (also for negative v).
inline int32_t WrapIndex(float v) { return TruncInt(v) & 0xFFFF; }

// Index of a 65536-entry curve over 0..1: trunc(v), limited to 0..65535.
inline int32_t CurveIndex(float v) {
    const int32_t i = TruncInt(v);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

inline float SqrtF(float v) { return static_cast<float>(std::sqrt(static_cast<double>(v))); }
inline float Atan2F(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

// out[i] = Atan2F(dy, dx[i]) for i = 0 .. n - 1, bit for bit: the arc tangents of a turned row,
// eight at a time where the processor has AVX2 (GeometryCorrection.cpp).
void TurnArcTangents(float dy, const float* dx, int32_t n, float* out);

// Per-call table of 65536 floats; empty when the memory cannot be had.
inline bool AllocTable(std::vector<float>& t) {
    try {
        t.assign(65536, 0.0f);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// T[i] = sin(2 pi i / 65535) for i = 0..65535 in table stripes (a full period over 65535
// steps, so T[65535] is 0 again). sin theta is T[WrapIndex(theta x kSineSteps)], cos theta the
// entry 16384 further on.
void FillSineTable(float* table);

struct SineCos {
    float s, c;
};
inline SineCos LookupSineCos(const float* table, float theta) {
    const int32_t k = TruncInt(theta * kSineSteps);
    return {table[k & 0xFFFF], table[(k + 16384) & 0xFFFF]};
}

// The 14-bit bilinear sample of an RGB48 image as 16-bit values (clamp rule of the samplers).
inline void SampleShort(float sx, float sy, int32_t w, int32_t h, const uint16_t* img, uint16_t* out) {
    MP_tex2D16intBilinearToShort(sx, sy, w, h, img, &out[0], &out[1], &out[2]);
}
inline MP_Color SampleColor(float sx, float sy, int32_t w, int32_t h, const uint16_t* img) {
    const MP_Float3 c = MP_tex2D16intBilinear(sx, sy, w, h, img);
    return {c.x, c.y, c.z};
}
inline void SampleShortWrap(float sx, float sy, int32_t w, int32_t h, const uint16_t* img, uint16_t* out) {
    int32_t r, g, b;
    MP_tex2D16intBilinearSeemlessToInt(sx, sy, w, h, img, &r, &g, &b);
    out[0] = MP_ClampSampleInt(r);
    out[1] = MP_ClampSampleInt(g);
    out[2] = MP_ClampSampleInt(b);
}
inline MP_Color SampleColorWrap(float sx, float sy, int32_t w, int32_t h, const uint16_t* img) {
    const MP_Float3 c = MP_tex2D16intBilinearSeemless(sx, sy, w, h, img);
    return {c.x, c.y, c.z};
}

// The standard inside test of the mapping operators.
inline bool Inside(float sx, float sy, float w, float h) {
    return sx >= 0.0f && sx < w && sy >= 0.0f && sy < h;
}

// True when the byte ranges [a, a + an) and [b, b + bn) share a byte.
inline bool Overlaps(const void* a, size_t an, const void* b, size_t bn) {
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return an > 0 && bn > 0 && x < y + bn && y < x + an;
}

// Runs `pass(frame)` (table passes and pixel passes) with the frame's output a width x height
// RGB48 result (frame.Output()). Where source and destination are separate buffers the pass
// writes the destination directly: nothing is faulted in or copied besides the destination
// itself. Where they share memory (the chain runs every operator in place) the pass writes the
// engine's scratch block, which is kept between calls (a run of the same picture size meets
// no fresh pages), and the block is copied into the destination at the end; a source or
// destination inside the scratch block gets a result block of its own instead.
// MP_OUTOFMEMORY when the block cannot be had (nothing written). A stopped run
// (MP_UI_GetAbort) returns MP_ABORTED: in place the destination is untouched; a separate
// destination may hold part of the result, which the caller discards as for any other failure
// (the source is never written).
template <class PassFn>
int32_t RunIntoResultBlock(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                           const MP_Params* params, MP_OperatorRows rows, PassFn&& pass) {
    size_t bytes = 0;
    if (width > 0 && height > 0 &&
        __builtin_mul_overflow(size_t(width) * size_t(height), size_t(6), &bytes))
        return MP_OUTOFMEMORY;
    auto run = [&](uint16_t* out, bool ownBlock) {
        rows.outputBlock = ownBlock;
        MP_DriverFrame frame(width, height, src, out, 6, params, rows);
        int32_t rc = frame.Begin();
        if (rc != MP_SUCCESS) return rc;
        rc = pass(frame);
        if (rc != MP_SUCCESS) return rc;
        return frame.Finish();  // MP_ABORTED when stopped: an own block is then not copied
    };
    if (bytes == 0 || !Overlaps(src, bytes, dst, bytes)) return run(dst, false);
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());  // the scratch block is the engine's
    const void* kept = MP_GetScratchBuffer(0);
    const size_t keptBytes = size_t(MP_GetScratchBufferSize());
    if (Overlaps(kept, keptBytes, src, bytes) || Overlaps(kept, keptBytes, dst, bytes)) return run(dst, true);
    auto* block = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!block) return MP_OUTOFMEMORY;
    const int32_t rc = run(block, false);
    if (rc != MP_SUCCESS) return rc;
    MP_CopyRowsOnPool(reinterpret_cast<char*>(dst), reinterpret_cast<const char*>(block), height, size_t(width) * 6);
    return MP_SUCCESS;
}

// Runs fn(unit) for every unit 0 .. units - 1 on the engine's workers. Each worker takes the
// next unit when it has finished one, so units of uneven cost (rows that are mostly outside
// the mapped picture, a core shared with another program) still keep every worker busy to the
// end. The units go in rounds of about 128 per worker with a progress report (units done of
// all) after every progressStep-th round; progressStep 0 reports nothing. fn must write only
// what its unit owns.
template <class Fn>
void ForBalancedUnits(int64_t units, int32_t progressStep, Fn&& fn) {
    using F = std::remove_reference_t<Fn>;
    struct Job {
        std::atomic<int64_t> next;
        int64_t end;
        F* fn;
    };
    const int32_t workers = std::max(1, MP_UI_GetThreadCount());
    const int64_t perRound = int64_t(workers) * 128;
    int64_t round = 0;
    for (int64_t first = 0; first < units; first += perRound, ++round) {
        Job job{{first}, std::min(units, first + perRound), std::addressof(fn)};
        TaskFuncParams task;
        task.data = &job;
        MP_MT_RunWorkers(
            [](TaskFuncParams t) {
                Job& j = *static_cast<Job*>(t.data);
                for (int64_t u = j.next.fetch_add(1, std::memory_order_relaxed); u < j.end;
                     u = j.next.fetch_add(1, std::memory_order_relaxed))
                    (*j.fn)(u);
            },
            task, workers);
        if (progressStep > 0 && round % progressStep == 0) MP_ReportProgress(double(job.end), double(units));
    }
}

enum class Edge { Black, Wrap };

// The plain pass of an inverse mapping goes in tiles of kMappingTile x kMappingTile pixels: a
// turned or bent tile reads a compact patch of the source (a band of rows would read a long
// thin slanted one, whose cache lines the next band loads again).
constexpr int32_t kMappingTile = 64;

// Columns x0 .. x1 - 1 of a row with the pixel map `map` (see below), written from out on: the
// plain pixel of every inverse mapping.
template <Edge edge, class MapFn>
inline void MapSpan(const MapFn& map, int32_t x0, int32_t x1, int32_t w, int32_t h, const uint16_t* src,
                    uint16_t* out) {
    for (int32_t x = x0; x < x1; ++x, out += 3) {
        float sx, sy;
        if (!map(x, sx, sy)) {
            out[0] = out[1] = out[2] = 0;
        } else if constexpr (edge == Edge::Wrap) {
            SampleShortWrap(sx, sy, w, h, src, out);
        } else {
            SampleShort(sx, sy, w, h, src, out);
        }
    }
}

// Runs an inverse mapping through the driver frame. rowMap(y) returns a callable
// map(x, sx, sy) -> bool (false: the pixel maps outside and is black). `prepare(frame)` runs
// after the frame has begun (table passes) and returns a result code. Without blending,
// plainPass(out) writes every pixel of the w x h RGB48 result at out (each pixel as the
// plain span of the pixel map writes it) and returns a result code; with blending the frame's
// pixel pass runs the pixel map.
template <Edge edge, class RowMapFn, class PrepareFn, class PlainPassFn>
int32_t RunInverseMappingWithPass(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                                  const MP_Params* params, int32_t layerRow, int32_t progressStep,
                                  PrepareFn&& prepare, RowMapFn&& rowMap, PlainPassFn&& plainPass) {
    MP_OperatorRows rows;
    rows.layerRow = layerRow;
    rows.geometryRow = layerRow + 1;
    rows.progressStep = progressStep;
    const int32_t w = width, h = height;
    auto effect = [&](int32_t x, int32_t y, MP_Color) -> MP_Color {
        float sx, sy;
        auto map = rowMap(y);
        if (!map(x, sx, sy)) return MP_Color{0.0f, 0.0f, 0.0f};
        if constexpr (edge == Edge::Wrap) return SampleColorWrap(sx, sy, w, h, src);
        else return SampleColor(sx, sy, w, h, src);
    };
    auto plainRow = [&](int32_t y, const uint16_t*, uint16_t* out) { MapSpan<edge>(rowMap(y), 0, w, w, h, src, out); };
    // The mapping reads other source pixels: the result goes through a block.
    return RunIntoResultBlock(width, height, src, dst, params, rows, [&](MP_DriverFrame& frame) {
        const int32_t rc = prepare(frame);
        if (rc != MP_SUCCESS) return rc;
        if (frame.Blending() || !frame.Params() || w <= 0 || h <= 0) return frame.RunPixelPass(effect, plainRow);
        return int32_t(plainPass(frame.Output()));
    });
}

// The same with the shared plain pass: square tiles, each pixel mapped and sampled on its own.
template <Edge edge, class RowMapFn, class PrepareFn>
int32_t RunInverseMapping(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                          const MP_Params* params, int32_t layerRow, int32_t progressStep,
                          PrepareFn&& prepare, RowMapFn&& rowMap) {
    const int32_t w = width, h = height;
    // The pixels go in square tiles: a turned or bent row reads a slanted line through the
    // source and its neighbours read lines next to it, so a tile reads each source row, cache
    // line and page while it is still at hand (one row at a time meets every page of a long
    // slanted line anew). The tiles are shared out to the workers as they come free. Each
    // pixel is computed as before: only the order of the pixels changes.
    auto tiledPass = [&](uint16_t* out) {
        const int64_t across = (int64_t(w) + kMappingTile - 1) / kMappingTile;
        const int64_t down = (int64_t(h) + kMappingTile - 1) / kMappingTile;
        ForBalancedUnits(across * down, progressStep, [&](int64_t unit) {
            const int32_t y0 = int32_t(unit / across) * kMappingTile, x0 = int32_t(unit % across) * kMappingTile;
            const int32_t y1 = std::min(h, y0 + kMappingTile), x1 = std::min(w, x0 + kMappingTile);
            for (int32_t y = y0; y < y1; ++y)
                MapSpan<edge>(rowMap(y), x0, x1, w, h, src, out + (size_t(y) * size_t(w) + size_t(x0)) * 3);
        });
        return MP_SUCCESS;
    };
    return RunInverseMappingWithPass<edge>(width, height, src, dst, params, layerRow, progressStep,
                                           prepare, rowMap, tiledPass);
}

inline int32_t NoPrepare(MP_DriverFrame&) { return MP_SUCCESS; }

}  // namespace mp_effects
