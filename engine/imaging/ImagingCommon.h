// Small helpers shared by the image utilities: checked sizes, safe float -> int truncation and
// the allocation of a picture's RGB48 buffer.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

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

// The picture's RGB48 buffer (w x h pixels), reserved first so that the kernel may back it with
// huge pages before its first write: a 24 MP picture then costs about 70 page faults instead of
// 35,000. False when the memory cannot be had.
inline bool AllocateRGB48(std::vector<uint16_t>& out, size_t w, size_t h) {
    try {
        out.reserve(w * h * 3);
        MP_AdviseHugePages(out.data(), out.capacity() * sizeof(uint16_t));
        out.resize(w * h * 3);
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return false;
}

}  // namespace imaging
