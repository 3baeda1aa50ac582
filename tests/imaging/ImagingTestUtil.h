#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"

namespace imaging_test {

inline std::vector<uint16_t> RandomImage(int w, int h, int channels, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint16_t> v(size_t(w) * size_t(h) * size_t(channels));
    for (auto& s : v) s = uint16_t(rng() & 0xFFFF);
    return v;
}

// Runs f with the engine's thread count set to n and restores it afterwards.
template <class F>
void WithThreads(int n, F f) {
    const int old = MP_UI_GetThreadCount();
    MP_SetThreadCount(n);
    f();
    MP_SetThreadCount(old);
}

}  // namespace imaging_test
