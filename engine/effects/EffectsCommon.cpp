#include "EffectsCommon.h"

namespace mp_effects {

void FillSineTable(float* table) {
    MP_ForTable([table](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i)
            {
            const float a = static_cast<float>(i) * (1.0f / 65535.0f) * kTwoPi;  // single precision
            table[i] = static_cast<float>(std::sin(static_cast<double>(a)));
        }
    });
}

void CopyRowsOnPool(char* to, const char* from, int32_t rows, size_t rowBytes) {
    if (rows <= 0 || rowBytes == 0) return;
    std::vector<char> done;
    try {
        done.assign(size_t(rows), 0);
    } catch (const std::bad_alloc&) {
        std::memcpy(to, from, size_t(rows) * rowBytes);  // one copy on this thread
        return;
    }
    char* mark = done.data();
    auto copy = [=](int32_t y0, int32_t y1) {
        std::memcpy(to + size_t(y0) * rowBytes, from + size_t(y0) * rowBytes, size_t(y1 - y0) * rowBytes);
        std::memset(mark + y0, 1, size_t(y1 - y0));
    };
    MP_ForStripes(rows, copy);
    for (int32_t y = 0; y < rows; ++y)
        if (!done[size_t(y)]) copy(y, y + 1);
}

}  // namespace mp_effects
