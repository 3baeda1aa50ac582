// Fixtures of the overlay tests: an initialised engine, generated textures in the slots a test
// needs, records, small pictures and a kernel runner.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/textures/TextureGenerator.h"

namespace ov {

inline void EnsureEngine() {
    static bool done = [] {
        MP_UI_InitEngine(nullptr, 8);
        return true;
    }();
    (void)done;
}

// Fills slots first..last with their generated textures (whatever they hold).
inline void FillSlots(int first, int last) {
    EnsureEngine();
    for (int s = first; s <= last; ++s) ASSERT_EQ(MP_FillSystemTexture(s), 1) << "slot " << s;
}

// A plain 8-bit RGB texture of one colour in a slot.
inline void SolidTexture(int slot, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    MP_UI_AllocTexture(slot, w, h, 3, 0);
    auto* t = reinterpret_cast<uint8_t*>(MP_GetTextureData(slot));
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < w * h; ++i) {
        t[3 * i] = r;
        t[3 * i + 1] = g;
        t[3 * i + 2] = b;
    }
}

using Image = std::vector<uint16_t>;

// A record as a chain fills it: every row 0, the engine's luminance weights, preview factor 1,
// and the layer row at full opacity.
inline std::unique_ptr<MP_Params> Record(int layerRow) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->loopstep = 1;
    if (layerRow >= 0) p->p[layerRow][1] = 100.0f;
    return p;
}

inline Image Noise(int w, int h, uint32_t seed = 1) {
    Image img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (auto& v : img) {
        s = s * 1664525u + 1013904223u;
        v = uint16_t(s >> 16);
    }
    return img;
}

inline int32_t Run(const char* kernel, int w, int h, const Image& src, Image& dst, MP_Params& p) {
    return MP_calcPixelByName(kernel, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, -1, 0.0f,
                              1.0f);
}
inline int32_t RunInPlace(const char* kernel, int w, int h, Image& img, MP_Params& p) {
    return MP_calcPixelByName(kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

struct ThreadCount {
    int saved;
    explicit ThreadCount(int n) : saved(MP_UI_GetThreadCount()) { MP_SetThreadCount(n); }
    ~ThreadCount() { MP_SetThreadCount(saved); }
};

// A subtractive circle of `radius` pixels about the picture's centre (geometry opacity 0
// inside).
inline void CentreHole(MP_Params& p, int row, int w, int h, float radius) {
    float* s = p.p[row];
    s[0] = 2.0f;
    s[1] = (radius / float(w) - 0.001f) / 0.999f;
    s[2] = (radius / float(h) - 0.001f) / 0.999f;
    s[3] = 1.0f;
    s[4] = 0.5f;
    s[5] = 1.0f;
    s[6] = 0.5f;
    s[7] = 0.5f;
}

// The overlay kernels: name, texture group (first, last slot), layer row.
struct Kernel {
    const char* name;
    int first;
    int last;
    int layerRow;
};
inline const std::vector<Kernel>& Kernels() {
    static const std::vector<Kernel> k = {
        {"MP_calcPixelStructureCloth", 4, 10, 4},       {"MP_calcPixelStructureCrack", 11, 17, 4},
        {"MP_calcPixelStructureStone", 200, 227, 6},    {"MP_calcPixelStructureFilmframe", 300, 329, 2},
        {"MP_calcPixelStructureProjection", 340, 345, 4}, {"MP_calcPixelStructureVignette", 240, 260, 4},
        {"MP_calcPixelStructureDouble", 280, 291, 6},   {"MP_calcPixelStructurePaper", 18, 24, 4},
        {"MP_calcPixelStructureMetal", 25, 31, 5},      {"MP_calcPixelStructureWave", 400, 403, 4},
        {"MP_calcPixelStructurePuzzle", 33, 39, 4},
    };
    return k;
}

}  // namespace ov
