// The layer row the parameter check guards (the row before the catalogue's geometry row) is the
// row each operator reads its opacity from: at half opacity every operator whose effect shows at
// full opacity gives another picture. A catalogue row one off would leave the opacity unread
// (and the check would clamp the real layer row as a slider or a geometry row). The mask kernels
// write a mask rather than a picture and are left out.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/smooth/MaskRunSetup.h"

namespace {

std::vector<uint16_t> RunAtOpacity(const char* name, int w, int h, const std::vector<uint16_t>& src, float opacity) {
    auto p = std::make_unique<MP_Params>(quietra_test::KernelRecord(quietra_test::kEqualThirds, 11.375f, 4.0f));
    p->width = w;
    p->height = h;
    MP_calcLoopstepMultipliersForRun(name, p.get(), 0.65f);
    MP_calcKernelFootprintForRun(name, p.get());
    const int g = MP_GetKernelGeometryIndex(name), sp = MP_GetKernelSplineIndex(name);
    for (int row = 0; row < g - 1; ++row) {
        if (row == sp) {
            quietra_test::FlatSpline(*p, row, 1.0f);
        } else {
            for (int j = 0; j < 8; ++j) p->p[row][j] = 0.3f;
        }
    }
    p->p[g - 1][1] = opacity;
    MP_SetRandomSeed(0x2468ACEu);
    std::vector<uint16_t> out(src);
    const SMaskRunState mask = MP_MaskRunBegin(name, w, h, src.data());
    EXPECT_EQ(MP_calcPixelByName(name, w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get(), -1, 0, 1),
              MP_SUCCESS)
        << name;
    MP_MaskRunEnd(mask, out.data(), w, h, false);
    return out;
}

// Operators that show nothing at these settings on a small random picture: a blend with the
// chain's original or a recovery from it (no chain here), levels of a picture that already spans
// the range, colour balances neutral for it, a blur or a line shorter than a pixel, and drawn
// overlays that place nothing with every slider and point at 0.3 on 24 x 16 pixels.
const std::set<std::string> kNoEffectHere = {
    "MP_calcPixelOriginalBlend", "MP_calcPixelDeNoiseRecover", "MP_calcPixelautomaticbwpoint",
    "MP_calcPixelWhitebalance",  "MP_calcPixelColorBalance",   "MP_calcPixelGaussSmooth",
    "MP_calcPixelDirSharpen",    "MP_calcPixelFlash",          "MP_calcPixelStructureDust",
    "MP_calcPixelRain",          "MP_calcPixelPolarLight",
};

TEST(LayerRows, HalfOpacityChangesEveryVisibleOperator) {
    const int w = 24, h = 16;
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    quietra_test::FillSystemTextures();
    std::mt19937 rng(9);
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (auto& s : src) s = uint16_t(8000 + rng() % 48000);
    for (const MP_KernelEntry& e : MP_GetKernelTable()) {
        if (MP_GetKernelGeometryIndex(e.name) < 1 || MP_IsMaskKernel(e.name)) continue;
        const std::vector<uint16_t> full = RunAtOpacity(e.name, w, h, src, 100.0f);
        if (kNoEffectHere.count(e.name)) continue;
        // Every other operator shows its effect at full opacity: a catalogue row one off leaves
        // the real layer row at opacity 0, and the picture would come back unchanged.
        ASSERT_GT(quietra_test::MaxDiff(full, src), 2) << e.name << ": no effect at full opacity of row "
                                                      << MP_GetKernelGeometryIndex(e.name) - 1;
        const std::vector<uint16_t> half = RunAtOpacity(e.name, w, h, src, 50.0f);
        EXPECT_NE(half, full) << e.name << ": the opacity of row " << MP_GetKernelGeometryIndex(e.name) - 1
                              << " is not read";
    }
}

}  // namespace
