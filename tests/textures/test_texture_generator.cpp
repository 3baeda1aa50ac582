/*
 * Tests the system-texture generator: how many registered slots it fills, whether it gives the
 * same bytes for any thread count, that it keeps textures that were already set, that the group
 * table is valid, and that the glass structure in slot 2 is a seamless relief. The engine starts
 * once per process, and every test begins and ends with all textures freed. RegisteredSlots gives
 * the fill count to expect, and SlotCopy takes a copy of a slot's RGB 16-bit data so two fills can
 * be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"

namespace {

class TextureGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        // The function-local static runs engine initialisation only on the first SetUp, however
        // many tests run.
        static bool started = [] {
            MP_UI_InitEngine(nullptr, 8);
            return true;
        }();
        (void)started;
        // Fills only touch empty slots (a second fill returns 0), so freeing here makes fill
        // counts start from a known state.
        MP_UI_FreeAllTextures();
    }
    void TearDown() override { MP_UI_FreeAllTextures(); }
};

// Number of slots the registered groups generate.
int RegisteredSlots() {
    int n = 0;
    for (int g = 0; g < MP_GetTextureGroupCount(); ++g) n += MP_GetTextureGroup(g)->count;
    return n;
}

std::vector<uint16_t> SlotCopy(int slot) {
    const uint16_t* d = MP_GetTextureData(slot);
    const size_t n = size_t(MP_GetTextureWidth(slot)) * MP_GetTextureHeight(slot) * 3;
    // A slot with no data gives an empty vector, so two unfilled slots would compare equal.
    return d ? std::vector<uint16_t>(d, d + n) : std::vector<uint16_t>();
}

TEST_F(TextureGenerator, GlassStructureIsFilledInItsLoadedSizeAndFormat) {
    // After SetUp every registered slot is empty, so one fill generates all of them.
    EXPECT_EQ(MP_FillSystemTextures(), RegisteredSlots());
    // The 993 x 993 structure file is held halved, as RGB48, view kind 0.
    EXPECT_NE(MP_GetTextureData(2), nullptr);
    // Halving uses integer division: 993 / 2 gives 496.
    EXPECT_EQ(MP_GetTextureWidth(2), 496);
    EXPECT_EQ(MP_GetTextureHeight(2), 496);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(2), 6);
    EXPECT_EQ(MP_GetTextureKind(2), 0);
    // A second call finds nothing empty.
    EXPECT_EQ(MP_FillSystemTextures(), 0);
}

TEST_F(TextureGenerator, SameBytesOnEveryFillAndForEveryThreadCount) {
    const int saved = MP_UI_GetThreadCount();
    MP_SetThreadCount(1);
    ASSERT_EQ(MP_FillSystemTexture(2), 1);
    const std::vector<uint16_t> first = SlotCopy(2);
    MP_SetThreadCount(8);
    // Without this free the slot stays occupied, the refill returns 0 and the comparison would
    // test the same buffer twice.
    MP_UI_FreeTexture(2);
    ASSERT_EQ(MP_FillSystemTexture(2), 1);
    EXPECT_EQ(SlotCopy(2), first);
    MP_SetThreadCount(saved);
}

TEST_F(TextureGenerator, LoadedTexturesAreLeftAlone) {
    // 4 x 4 pixels x 6 bytes is 96 bytes, which is 48 uint16 values, matching the loop bound.
    auto* block = static_cast<uint16_t*>(std::malloc(4 * 4 * 6));
    for (int i = 0; i < 48; ++i) block[i] = uint16_t(i);
    MP_UI_SetTexture(2, 4, 4, block, 6);
    // Slot 2 already holds data, so it is skipped and one fewer slot is filled.
    EXPECT_EQ(MP_FillSystemTextures(), RegisteredSlots() - 1);
    EXPECT_EQ(MP_GetTextureData(2), block);
    EXPECT_EQ(MP_GetTextureWidth(2), 4);
    // Only registered slots are generated.
    EXPECT_EQ(MP_FillSystemTexture(1279), 0);
    EXPECT_EQ(MP_FillSystemTexture(-1), 0);
    EXPECT_EQ(MP_GetTextureData(1279), nullptr);
}

TEST_F(TextureGenerator, GroupTableListsTheEffectsGroup) {
    ASSERT_GE(MP_GetTextureGroupCount(), 1);
    bool found = false;
    for (int g = 0; g < MP_GetTextureGroupCount(); ++g) {
        const MP_TextureGroup* group = MP_GetTextureGroup(g);
        ASSERT_NE(group, nullptr);
        for (int i = 0; i < group->count; ++i) {
            const MP_TextureSlotEntry& s = group->entries[i];
            EXPECT_GE(s.slot, 0);
            EXPECT_LT(s.slot, MP_TEXTURE_SLOTS);
            EXPECT_TRUE(s.bytesPerPixel == 6 || s.bytesPerPixel == 3);
            found = found || s.slot == 2;
        }
    }
    EXPECT_TRUE(found);
    // Asking for the index equal to the count, one past the last group, returns null.
    EXPECT_EQ(MP_GetTextureGroup(MP_GetTextureGroupCount()), nullptr);
}

TEST_F(TextureGenerator, GlassStructureIsASeamlessReliefWithItsSlopesInRedAndBlue) {
    ASSERT_EQ(MP_FillSystemTexture(2), 1);
    const int W = MP_GetTextureWidth(2), H = MP_GetTextureHeight(2);
    const uint16_t* t = MP_GetTextureData(2);
    // Adding W or H before the modulo makes -1 wrap to the last column or row, so neighbour reads
    // at the borders cross the seam.
    auto at = [&](int x, int y, int c) { return double(t[(size_t((y + H) % H) * W + (x + W) % W) * 3 + c]); };
    // Slopes spread around the middle of the range.
    double sumR = 0, sumB = 0, sumR2 = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            sumR += at(x, y, 0);
            sumB += at(x, y, 2);
            sumR2 += at(x, y, 0) * at(x, y, 0);
        }
    const double n = double(W) * H, meanR = sumR / n;
    EXPECT_NEAR(meanR / 65535, 0.5, 0.02);
    EXPECT_NEAR(sumB / n / 65535, 0.5, 0.02);
    // A red standard deviation above 3000 shows the slopes vary and are not a flat mid value.
    EXPECT_GT(std::sqrt(sumR2 / n - meanR * meanR), 3000.0);
    // Red is the x slope and blue the y slope of the height in green: the central differences
    // of green correlate with them.
    double cxr = 0, cxx = 0, crr = 0, cyb = 0, cyy = 0, cbb = 0;
    for (int y = 0; y < H; y += 3)
        for (int x = 0; x < W; x += 3) {
            const double gx = at(x + 1, y, 1) - at(x - 1, y, 1), gy = at(x, y + 1, 1) - at(x, y - 1, 1);
            // 32767.5 is the middle of 0..65535, so r and b become signed slopes.
            const double r = at(x, y, 0) - 32767.5, b = at(x, y, 2) - 32767.5;
            cxr += gx * r;
            cxx += gx * gx;
            crr += r * r;
            cyb += gy * b;
            cyy += gy * gy;
            cbb += b * b;
        }
    // This is a correlation taken about zero rather than about the means; above 0.95 means red
    // follows the x differences of green.
    EXPECT_GT(cxr / std::sqrt(cxx * crr), 0.95);
    EXPECT_GT(cyb / std::sqrt(cyy * cbb), 0.95);
    // No seam: the step across the wrap is like any step between neighbours.
    double seam = 0, inner = 0;
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c) {
            seam += std::fabs(at(0, y, c) - at(W - 1, y, c));
            inner += std::fabs(at(W / 2, y, c) - at(W / 2 - 1, y, c));
        }
    // The seam may differ by up to twice the step between the two middle columns.
    EXPECT_LT(seam, 2.0 * inner);
    seam = inner = 0;
    for (int x = 0; x < W; ++x)
        for (int c = 0; c < 3; ++c) {
            seam += std::fabs(at(x, 0, c) - at(x, H - 1, c));
            inner += std::fabs(at(x, H / 2, c) - at(x, H / 2 - 1, c));
        }
    EXPECT_LT(seam, 2.0 * inner);
}

}  // namespace
