// Fixtures of the neighbourhood, grain, geometry and look operator tests.
#pragma once

#include <cstdint>

#include "ToneTestUtil.h"
#include "engine/core/KernelFootprint.h"
#include "engine/textures/TextureGenerator.h"
#include "engine/tone/Neighbourhood.h"

namespace nb_test {

using tone_test::Image;

// The grain and harmony textures the operators read (made once; the generator is
// deterministic).
inline void MakeTextures() {
    static const bool made = [] {
        for (int s = 900; s <= 917; ++s) MP_FillSystemTexture(s);
        for (int s = 950; s <= 979; ++s) MP_FillSystemTexture(s);
        return true;
    }();
    (void)made;
}

// FNV-1a over the samples.
inline uint64_t Hash(const Image& img) {
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : img) {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

// The engine's default record with the footprint of radius r.
inline MP_Params WindowParams(int r) {
    MP_Params p = tone_test::Params();
    p.kernel_exponent = 4.0f;
    MP_calcKernelWidths(r, &p);
    return p;
}

}  // namespace nb_test
