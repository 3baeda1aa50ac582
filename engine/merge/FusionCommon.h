// Shared pieces of the fusion and focus-stack weight operators: slider reading, the integer
// luminance, the footprint of the windowed members, and the run frame that builds a weight map
// into a plane of its own and hands it over only when the run was not stopped.
#pragma once

#include <algorithm>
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
#include "engine/blocks/Scalar.h"
#include "engine/merge/Fusion.h"

namespace fusion {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Plane = std::unique_ptr<T[], FreeDeleter>;

// A plane of `count` elements from the large-buffer allocator; null when it cannot be had.
template <class T>
Plane<T> AllocPlane(size_t count) {
    if (count == 0 || count > SIZE_MAX / sizeof(T) / 2) return Plane<T>();
    return Plane<T>(static_cast<T*>(MP_AllocateLarge(count * sizeof(T))));
}

// Integer luminance weights: trunc(weight x scale), the weights limited to 0..1 (NaN 0), so
// that (wr R + wg G + wb B) never leaves 32 unsigned bits.
struct LumWeights {
    uint32_t r = 0, g = 0, b = 0;
};
inline LumWeights IntegerWeights(const MP_Params* p, float scale) {
    LumWeights w;
    w.r = uint32_t(MP_SliderValue(p->lumr) * scale);
    w.g = uint32_t(MP_SliderValue(p->lumg) * scale);
    w.b = uint32_t(MP_SliderValue(p->lumb) * scale);
    return w;
}
// (wr R + wg G + wb B) >> 14, limited to 65535: weights that sum above 1 would otherwise index
// past the 65,536-entry tables.
inline uint32_t Luminance(const uint16_t* s, const LumWeights& w) {
    const uint32_t v = (w.r * s[0] + w.g * s[1] + w.b * s[2]) >> 14;
    return v > 65535u ? 65535u : v;
}
inline uint32_t MaxChannel(const uint16_t* s) { return std::max(s[0], std::max(s[1], s[2])); }

// The sliders of the fusion members.
struct Sliders {
    float weight;    // W = (2 p2)^3
    float centre;    // D = p3
    float exponent;  // E = p5
    float power;     // bp = (1 - p1) x 1.99 + 0.001

    // W (1 - |D - x|): the weight of a value x in 0..1 by its distance from the centre D.
    float Centred(float x) const { return weight * (1.0f - std::fabs(centre - x)); }
};
inline Sliders ReadSliders(const MP_Params* p, float powerScale = 1.99f) {
    Sliders s;
    const float p2 = MP_SliderValue(p->p[2][0]);
    s.weight = (2.0f * p2) * (2.0f * p2) * (2.0f * p2);
    s.centre = MP_SliderValue(p->p[3][0]);
    s.exponent = MP_SliderValue(p->p[5][0]);
    s.power = (1.0f - MP_SliderValue(p->p[1][0])) * powerScale + 0.001f;
    return s;
}

// Index of a 0..1 value in a table of `last` + 1 entries: trunc(v x last), limited.
inline int32_t UnitIndex(float v, int32_t last = 65535) {
    const float f = v * float(last);
    if (!(f > 0.0f)) return 0;
    if (f >= float(last)) return last;
    return int32_t(f);
}

// The footprint of the windowed members: radius K and loop step s (K a multiple of s, at least
// 1), the half width of each row offset (the record's kernel-width table, limited to 0..picture
// width) and the rows and columns that are sampled: the offsets that are
// multiples of s, so the centre is always part of it.
struct Footprint {
    int32_t K = 1;
    int32_t step = 1;
    std::vector<int32_t> half;  // index dy + K
};
inline Footprint MakeFootprint(const MP_Params* p, int32_t width, bool everyPixel) {
    Footprint f;
    const float slider = MP_SliderValue(p->p[0][0]);
    const MP_KernelReach reach = MP_CalcKernelReach(slider, 50.0f, p, MP_MAX_KERNEL_HEIGHT);
    f.K = std::max(1, reach.radius);
    f.step = everyPixel ? 1 : std::max(1, reach.step);
    f.half.resize(size_t(2 * f.K + 1));
    const int32_t cap = std::max(0, std::min(width, 32767));
    for (int32_t dy = -f.K; dy <= f.K; ++dy)
        f.half[size_t(dy + f.K)] = std::clamp<int32_t>(p->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, cap);
    return f;
}

// Runs `fill(out)` into a fresh grey16 plane and copies it into dst when the run completed.
// fill returns MP_SUCCESS or an error code. MP_ABORTED (dst untouched) when the stop flag was
// set during the run; MP_OUTOFMEMORY (dst untouched) when the plane or the fill's memory
// cannot be had.
template <class Fill>
int32_t RunWeightMap(int32_t width, int32_t height, uint16_t* dst, Fill&& fill) {
    const size_t px = size_t(width) * size_t(height);
    Plane<uint16_t> out = AllocPlane<uint16_t>(px);
    if (!out) return MP_OUTOFMEMORY;
    int32_t rc;
    try {
        rc = fill(out.get());
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (rc != MP_SUCCESS) return rc;
    if (MP_UI_GetAbort() != 0) return MP_ABORTED;
    std::memcpy(dst, out.get(), px * sizeof(uint16_t));
    return MP_SUCCESS;
}

// The checks every weight operator makes first.
inline int32_t CheckArguments(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst,
                              const MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;
    if (int64_t(width) * int64_t(height) > (int64_t(1) << 31)) return MP_NORESOLUTION;
    return MP_SUCCESS;
}

}  // namespace fusion
