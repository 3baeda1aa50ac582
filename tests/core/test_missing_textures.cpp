// One answer for a texture slot an operator cannot use: MP_OUTOFMEMORY (the program fills every
// slot at start-up, so an empty slot means its pixels could not be had), with the picture left
// exactly as it was. Every kernel runs once with the program's textures and once with every
// slot empty: a kernel whose picture depends on its textures must refuse the empty slot, never
// draw a picture without it and call that a success.
#include <gtest/gtest.h>

#include <memory>
#include <random>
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

// Sliders at a quarter (most operators show their effect, radii stay small), the layer row at mode 0
// and full opacity, no geometry shape.
std::unique_ptr<MP_Params> Record(const char* name, int w, int h) {
    auto p = std::make_unique<MP_Params>(quietra_test::KernelRecord(quietra_test::kEqualThirds, 11.375f, 4.0f));
    p->width = w;
    p->height = h;
    MP_calcLoopstepMultipliersForRun(name, p.get(), 0.65f);
    MP_calcKernelFootprintForRun(name, p.get());
    const int g = MP_GetKernelGeometryIndex(name), sp = MP_GetKernelSplineIndex(name);
    for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
        if (row == g) break;
        if (row == sp) {
            for (int i = 0; i < 6; ++i) {
                p->p[row][2 * i] = float(i) / 5.0f;
                p->p[row][2 * i + 1] = 1.0f;
            }
        } else if (row == g - 1) {
            p->p[row][1] = 100.0f;
        } else {
            for (int j = 0; j < 8; ++j) p->p[row][j] = 0.25f;
        }
    }
    return p;
}

int32_t RunByName(const char* name, int w, int h, const std::vector<uint16_t>& src, std::vector<uint16_t>& out) {
    auto p = Record(name, w, h);
    MP_SetRandomSeed(0x2468ACEu);  // operators that draw from the engine generator draw alike
    const SMaskRunState mask = MP_MaskRunBegin(name, w, h, src.data());
    const int32_t rc =
        MP_calcPixelByName(name, w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get(), -1, 0, 1);
    MP_MaskRunEnd(mask, out.data(), w, h, false);
    return rc;
}

TEST(MissingTextures, EveryKernelRefusesAnEmptySlotAndLeavesThePicture) {
    const int w = 32, h = 20;
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    std::mt19937 rng(5);
    std::vector<uint16_t> src(size_t(w) * h * 3), marker(src.size());
    for (auto& s : src) s = uint16_t(8000 + rng() % 48000);
    for (size_t i = 0; i < marker.size(); ++i) marker[i] = uint16_t(1000 + (i * 7919) % 3000);

    // With the program's textures every kernel succeeds.
    quietra_test::FillSystemTextures();
    std::vector<std::vector<uint16_t>> withTextures;
    for (const MP_KernelEntry& e : MP_GetKernelTable()) {
        std::vector<uint16_t> out(marker);
        EXPECT_EQ(RunByName(e.name, w, h, src, out), MP_SUCCESS) << e.name;
        withTextures.push_back(std::move(out));
    }

    MP_UI_FreeAllTextures();
    std::vector<const char*> readers;  // the kernels that refused the empty slots
    size_t i = 0;
    for (const MP_KernelEntry& e : MP_GetKernelTable()) {
        SCOPED_TRACE(e.name);
        std::vector<uint16_t> out(marker);
        const int32_t rc = RunByName(e.name, w, h, src, out);
        if (rc == MP_SUCCESS) {
            // Success: the textures played no part in this picture.
            EXPECT_TRUE(out == withTextures[i]) << e.name << ": a picture drawn without its texture reported as success";
        } else {
            readers.push_back(e.name);
            EXPECT_EQ(rc, MP_OUTOFMEMORY) << e.name;
            EXPECT_TRUE(out == marker) << e.name << ": the destination was written before the refusal";
        }
        ++i;
    }
    // The texture-reading operators (grain, bokeh, brushes, light textures, overlays, patterns...).
    EXPECT_GE(readers.size(), 40u);

    // Unfit slots: every slot the program fills holds a 2 x 2 texture of the other sample form
    // (8-bit RGB for RGB48 and the other way round). A texture-reading operator either uses it
    // within its bounds or refuses it the same way.
    quietra_test::FillSystemTextures();
    std::vector<std::pair<int, int>> forms;
    for (int slot = 0; slot < 1280; ++slot)
        if (MP_GetTextureData(slot)) forms.emplace_back(slot, MP_GetTextureBytesPerPixel(slot));
    ASSERT_GT(forms.size(), 100u);
    for (auto [slot, bpp] : forms) MP_UI_AllocTexture(slot, 2, 2, bpp == 6 ? 3 : 6, 0);
    for (const char* name : readers) {
        std::vector<uint16_t> out(marker);
        const int32_t rc = RunByName(name, w, h, src, out);
        if (rc != MP_SUCCESS) {
            EXPECT_EQ(rc, MP_OUTOFMEMORY) << name << " with unfit slots";
            EXPECT_TRUE(out == marker) << name << ": the destination was written before the refusal";
        }
    }
    MP_UI_FreeAllTextures();
    quietra_test::FillSystemTextures();
}

}  // namespace
