// Small scalar and colour helpers that every engine module shares: sorting of 16-bit samples
// for medians, float and int minimum, maximum, sign and clamp, float wrappers of the C
// mathematics functions, conversions between RGB and HSV or HSL on values 0..1, and the
// skin, sky and grass likelihoods of an HSV colour. All work in 32-bit floats.
#pragma once

#include <cmath>
#include <cstdint>

inline float MP_Absf(float x) { return std::fabs(x); }
inline float MP_Logf(float x) { return std::log(x); }
inline float MP_Log10f(float x) { return std::log10(x); }
// Each logarithm is rounded to float before the division.
inline float MP_Log2f(float x) {
    float a = std::log(x);
    float b = std::log(2.0f);
    return a / b;
}
inline float MP_LogBasef(float x, float base) {
    float a = std::log(x);
    float b = std::log(base);
    return a / b;
}
inline float MP_Expf(float x) { return std::exp(x); }
inline float MP_Sqrtf(float x) { return std::sqrt(x); }
inline float MP_Powf(float base, float exponent) { return std::pow(base, exponent); }

// For equal values the first argument is returned.
inline float MP_Minf(float a, float b) { return b < a ? b : a; }
inline float MP_Maxf(float a, float b) { return b > a ? b : a; }
inline int32_t MP_Min(int32_t a, int32_t b) { return b < a ? b : a; }
inline int32_t MP_Max(int32_t a, int32_t b) { return b > a ? b : a; }

inline float MP_Signf(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

// The lower bound is tested first.
inline float MP_Clampf(float x, float lo, float hi) {
    if (lo > x) return lo;
    if (hi < x) return hi;
    return x;
}
// A slider value of a parameter record limited to lo..hi; NaN gives `fallback`. Every operator
// reads its sliders through this, so no preset value reaches a table index, a division or a
// float-to-int conversion outside what its formula was made for.
inline float MP_SliderValue(float v, float lo = 0.0f, float hi = 1.0f, float fallback = 0.0f) {
    if (v != v) return fallback;
    if (!(v > lo)) return lo;
    return v > hi ? hi : v;
}

// Index of a table entry for a value in sample units: trunc(v) limited to 0..maxIndex (NaN and
// negatives give 0).
inline int32_t MP_SampleIndex(float v, int32_t maxIndex = 65535) {
    if (!(v > 0.0f)) return 0;
    if (v >= static_cast<float>(maxIndex)) return maxIndex;
    return static_cast<int32_t>(v);
}

inline int32_t MP_Clamp(int32_t x, int32_t lo, int32_t hi) {
    if (x < lo) return lo;
    if (x > hi) return hi;
    return x;
}

// (x, y, z) divided by its length; (0.57735, 0.57735, 0.57735) for a length not above 0.
void MP_Normalize3(float x, float y, float z, float* ox, float* oy, float* oz);

// Sorts a[first .. end-1] ascending in place.
void MP_InsertionSortUShort(uint16_t* a, int32_t first, int32_t end);
// Sorts a[first .. last] ascending in place; ranges of 16 values or fewer by insertion.
void MP_QuickSortUShort(uint16_t* a, int32_t first, int32_t last);

// Colour conversions, all values 0..1.
void MP_RGBtoSV(float r, float g, float b, float* s, float* v);
void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
// A hue outside [0, 1) (1.0 included) is wrapped into range first; NaN counts as 0.
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
float MP_HueToRGB(float p, float q, float t);
void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);

// Likelihood 0..1 that an HSV colour is skin, sky or grass; tolerance 0..1 widens the hue
// window and softens the curve.
float MP_CalcSkinToneWeight(float h, float s, float v, float tolerance);
float MP_CalcSkyToneWeight(float h, float s, float v, float tolerance);
float MP_CalcGrassToneWeight(float h, float s, float v, float tolerance);
