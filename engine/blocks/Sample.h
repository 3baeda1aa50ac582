// The one way a float result becomes a 16-bit sample. NaN and negatives give 0, values above
// full scale give 65535, everything else is truncated toward zero.
#pragma once

#include <cstdint>

// The single-precision value nearest to 1/65535: a 16-bit sample v becomes v * MP_INV65535.
constexpr float MP_INV65535 = 1.5259022e-5f;

// x in the normalised scale 0..1 -> trunc(x * 65535), the product taken in double precision:
// the round trip v * MP_INV65535 -> sample lowers about half of all values by one (1 -> 0,
// 65535 stays 65535), exactly as the operators are defined.
inline uint16_t MP_FloatToSample(float x) {
    if (!(x > 0.0f)) return 0;  // NaN and x <= 0
    if (x >= 1.0f) return 65535;
    return static_cast<uint16_t>(static_cast<double>(x) * 65535.0);
}

// v already in the sample scale 0..65535 -> trunc(v).
inline uint16_t MP_ClampSample(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return static_cast<uint16_t>(v);
}

inline uint16_t MP_ClampSample(double v) {
    if (!(v > 0.0)) return 0;
    if (v >= 65535.0) return 65535;
    return static_cast<uint16_t>(v);
}

// Integer results of fixed-point arithmetic, clamped to 0..65535.
inline uint16_t MP_ClampSampleInt(int64_t v) {
    return v <= 0 ? 0 : (v >= 65535 ? 65535 : static_cast<uint16_t>(v));
}
