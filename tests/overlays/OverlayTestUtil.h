// Fixtures of the overlay tests: an initialised engine, generated textures in the slots a test
// needs, records, small pictures and a kernel runner.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "common/KernelRun.h"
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

using quietra_test::CentreHole;
using quietra_test::Image;
using quietra_test::Noise;
using quietra_test::Run;
using quietra_test::RunInPlace;
using ThreadCount = quietra_test::ThreadCountScope;

// A record as a chain fills it: every row 0, the engine's luminance weights, preview factor 1,
// and the layer row at full opacity.
inline std::unique_ptr<MP_Params> Record(int layerRow) { return quietra_test::ChainRecord(layerRow); }

// One setting of a record: row, index in the row, value.
struct Setting {
    int row;
    int index;
    float value;
};

// Puts `sliders` into the first value of rows 0, 1, 2 ... in turn, then the further settings.
inline void Set(MP_Params& p, std::initializer_list<float> sliders, std::initializer_list<Setting> more = {}) {
    int row = 0;
    for (float v : sliders) p.p[row++][0] = v;
    for (const Setting& s : more) p.p[s.row][s.index] = s.value;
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
