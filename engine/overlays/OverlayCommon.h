// Building blocks of the texture overlays: slider reading, texture slot checks and the run
// into the engine's scratch image.
#pragma once

#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Sampler.h"
#include "engine/blocks/Scalar.h"

namespace mp_overlays {

// A slider value limited to 0..1, NaN read as 0: nothing derived from a slider can reach a
// float-to-int conversion out of range or a table index outside its table.
inline float Slider(float v) { return MP_SliderValue(v); }

// The preview scaling factor limited to 0..1 (NaN: 1).
inline float PreviewScale(const MP_Params* p) {
    const float v = p->previewscalingfactor;
    if (!(v == v)) return 1.0f;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Index of a 65536-entry table: trunc(v) & 0xFFFF, NaN and huge values kept in range.
inline int32_t TableIndex(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f || v <= -2147483648.0f) return 0;
    return static_cast<int32_t>(v) & 0xFFFF;
}

// A finite float (NaN and infinities read as 0).
inline float Finite(float v) { return (v - v == 0.0f) ? v : 0.0f; }

inline float SqrtF(float v) { return static_cast<float>(std::sqrt(static_cast<double>(v))); }

// Slot index: trunc(p0 x (n - 1) + 0.05) in double precision, 0.05 as a single-precision
// constant.
inline int32_t SlotIndex(float p0, int32_t n) {
    return static_cast<int32_t>(static_cast<double>(Slider(p0)) * double(n - 1) + static_cast<double>(0.05f));
}

// An 8-bit RGB texture slot.
struct Texture8 {
    const uint8_t* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// The slot's pixels when it holds an 8-bit RGB texture of a positive size.
inline bool FetchTexture8(int32_t slot, Texture8& t) {
    t.data = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    t.width = MP_GetTextureWidth(slot);
    t.height = MP_GetTextureHeight(slot);
    return t.data && t.width > 0 && t.height > 0 && MP_GetTextureBytesPerPixel(slot) == 3;
}

// Runs `pass(frame)` with the frame writing into the engine's scratch image (width x height
// RGB48), then copies the scratch image into the destination, so source and destination may
// be one buffer. Holds the engine lock for the whole run (the scratch block is shared).
// MP_OUTOFMEMORY when the scratch image cannot be had; MP_ABORTED (destination untouched)
// when the run was stopped.
template <class PassFn>
int32_t RunIntoScratch(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params,
                       MP_OperatorRows rows, PassFn&& pass) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    size_t bytes = 0;
    if (__builtin_mul_overflow(size_t(width), size_t(height), &bytes) ||
        __builtin_mul_overflow(bytes, size_t(6), &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!scratch) return MP_OUTOFMEMORY;
    rows.outputBlock = false;
    MP_DriverFrame frame(width, height, src, scratch, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    rc = pass(frame);
    if (rc != MP_SUCCESS) return rc;
    rc = frame.Finish();
    if (rc != MP_SUCCESS) return rc;
    std::memcpy(dst, scratch, bytes);
    return MP_SUCCESS;
}

// The pixel pass of a picture overlay into the scratch image: the layer record in `layerRow`,
// the geometry record right after it, progress every fourth row.
template <class Effect, class PlainRow>
int32_t RunPicturePass(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params,
                       int32_t layerRow, const Effect& effect, const PlainRow& plainRow) {
    MP_OperatorRows rows;
    rows.layerRow = layerRow;
    rows.geometryRow = layerRow + 1;
    rows.progressStep = 4;
    return RunIntoScratch(width, height, src, dst, params, rows,
                          [&](MP_DriverFrame& frame) { return frame.RunPixelPass(effect, plainRow); });
}

// Checks common to every entry point.
inline int32_t CheckArguments(const uint16_t* src, uint16_t* dst, const MP_Params* params) {
    return (src && dst && params) ? MP_SUCCESS : MP_ZEROPOINTER;
}

// A per-run buffer; false when the memory cannot be had.
template <class T>
bool Allocate(std::vector<T>& v, size_t n) {
    try {
        v.assign(n, T{});
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

}  // namespace mp_overlays
