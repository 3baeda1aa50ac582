// Helpers shared by the tone operators (not part of the engine's interface).
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/blocks/Blend.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"

namespace mp_tone {

constexpr int32_t kTableSize = 65536;
// The frame's sample scale (a 16-bit sample times kSample is just under sample / 65535).
constexpr float kSample = MP_INV65535;

// Table index of a value on the 0..1 scale: trunc(v x 65535), limited to 0..65535; NaN gives 0.
inline int32_t UnitIndex(float v) {
    const float x = v * 65535.0f;
    if (!(x > 0.0f)) return 0;
    if (x >= 65535.0f) return 65535;
    return static_cast<int32_t>(x);
}

// Table index at the nearest entry: round(v x 65535), limited to 0..65535; NaN gives 0. Used
// where a curve is looked up at a pixel value, so that a neutral curve gives back the sample
// it was handed (truncating v x 65535 would lose a step before the table is even read).
inline int32_t UnitIndexNearest(float v) {
    const float x = v * 65535.0f + 0.5f;
    if (!(x > 0.0f)) return 0;
    if (x >= 65535.0f) return 65535;
    return static_cast<int32_t>(x);
}

// Table index of a value on the sample scale: trunc(v), limited to 0..65535; NaN gives 0.
inline int32_t SampleIndex(float v) { return MP_SampleIndex(v); }

// trunc(v) for a finite v inside lo..hi; values outside (and NaN, which gives lo) are limited.
inline int32_t TruncLimited(double v, int32_t lo, int32_t hi) {
    if (!(v > double(lo))) return lo;
    if (v >= double(hi)) return hi;
    return static_cast<int32_t>(v);
}

// A slider value limited to lo..hi; NaN gives `fallback`.
inline float Slider(float v, float lo, float hi, float fallback) { return MP_SliderValue(v, lo, hi, fallback); }

inline float Clamp01(float x) { return MP_ClampUnit(x); }

inline float Luminance(const MP_Params* p, float r, float g, float b) {
    return p->lumr * r + p->lumg * g + p->lumb * b;
}

// Fixed-point luminance weight trunc(w x scale), limited to 0..scale.
inline int64_t FixedWeight(float w, double scale) {
    return TruncLimited(double(w) * scale, 0, int32_t(scale));
}

// A hue in degrees brought into [0, 360); a non-finite hue gives 0.
inline float WrapDegrees(float h) {
    if (!std::isfinite(h)) return 0.0f;
    if (h < 0.0f || h >= 360.0f) {
        h = std::fmod(h, 360.0f);
        if (h < 0.0f) h += 360.0f;
        if (h >= 360.0f) h -= 360.0f;
    }
    return h;
}

// Sector of a hue in [0, 360): floor(h x c60), limited to 0..5.
inline int32_t HueSector(float z) {
    int32_t i = TruncLimited(std::floor(z), 0, 5);
    return i;
}

// HSV of a colour with hue in degrees: delta = max - min, 0.001 when not above 0; max = 0 gives
// H = S = V = 0. `chroma` tells whether the colour has a real spread of channels.
struct Hsv {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    bool chroma = false;
};
inline Hsv RgbToHsvDegrees(float r, float g, float b) {
    Hsv o;
    float mx = r > g ? r : g;
    mx = mx > b ? mx : b;
    float mn = r < g ? r : g;
    mn = mn < b ? mn : b;
    float d = mx - mn;
    o.chroma = d > 0.0f;
    if (!(d > 0.0f)) d = 0.001f;
    if (mx == 0.0f) return o;
    o.v = mx;
    o.s = d / mx;
    if (mx == r)
        o.h = 60.0f * (g - b) / d;
    else if (mx == g)
        o.h = 60.0f * ((b - r) / d + 2.0f);
    else
        o.h = 60.0f * ((r - g) / d + 4.0f);
    if (o.h < 0.0f) o.h += 360.0f;
    return o;
}

// HSV (hue in degrees, any value; brought into 0..360) back to RGB by sector.
inline MP_Color HsvDegreesToRgb(float h, float s, float v) {
    h = WrapDegrees(h);
    const float z = h * (1.0f / 60.0f);
    const int32_t i = HueSector(z);
    const float f = z - float(i);
    const float P = v * (1.0f - s), Q = v * (1.0f - s * f), U = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, U, P};
        case 1: return {Q, v, P};
        case 2: return {P, v, U};
        case 3: return {P, Q, v};
        case 4: return {U, P, v};
        default: return {v, P, Q};
    }
}

// The engine's scratch block, or null. A growth that fails leaves the block recorded at the
// failed size, so every later user would get null as well: release it so that the next
// operator can have a block again. Callers hold MP_EngineLock().
inline void* ScratchBlock(uint64_t bytes) {
    void* p = MP_GetScratchBuffer(bytes);
    if (!p) MP_FreeScratchBuffer();
    return p;
}

inline float Overlay(float l, float f) {
    return l < 0.5f ? 2.0f * l * f : 1.0f - 2.0f * (1.0f - l) * (1.0f - f);
}

// Fills a table on the task pool from a plain function of the entry index.
template <class Fn>
void FillTable(float* table, Fn&& fn) {
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) table[i] = fn(i);
    });
}

}  // namespace mp_tone
