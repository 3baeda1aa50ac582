// Small helpers shared by the image utilities: checked sizes and safe float -> int truncation.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/core/EngineState.h"

namespace imaging {

// a * b * c without wrap-around; false when the product does not fit in size_t.
inline bool CheckedSize(size_t a, size_t b, size_t c, size_t* out) {
    size_t ab;
    if (__builtin_mul_overflow(a, b, &ab)) return false;
    return !__builtin_mul_overflow(ab, c, out);
}

// trunc(x) as an int: NaN gives 0, values beyond the int range saturate.
inline int TruncToInt(float x) {
    if (!(x == x)) return 0;
    if (x >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

inline int TruncToInt(double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

}  // namespace imaging
