// The generated overlay textures: stored sizes and forms, same bytes on every fill and thread
// count, tileable reliefs, the loader's result from the written files, and what the operators
// need of each group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "OverlayTestUtil.h"
#include "engine/imaging/Rescale.h"
#include "engine/textures/TextureFiles.h"

namespace {

class OverlayTextures : public ::testing::Test {
protected:
    void SetUp() override { ov::EnsureEngine(); }
};

std::vector<uint8_t> Slot8(int slot) {
    const auto* d = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    const size_t n = size_t(MP_GetTextureWidth(slot)) * MP_GetTextureHeight(slot) * 3;
    return d ? std::vector<uint8_t>(d, d + n) : std::vector<uint8_t>();
}

// Slot, stored width and height, view kind: the loaded form of each group (always 8-bit RGB).
TEST_F(OverlayTextures, StoredSizesAndFormsAreTheLoadedOnes) {
    struct Case {
        int first, last, w, h, kind;
    };
    const Case cases[] = {
        {4, 10, 256, 256, 0},    {11, 17, 256, 256, 0},   {18, 24, 256, 256, 0},   {25, 31, 256, 256, 0},
        {33, 33, 512, 384, 0},   {34, 34, 384, 512, 0},   {35, 35, 256, 256, 0},   {36, 36, 512, 512, 0},
        {37, 37, 512, 384, 0},   {38, 38, 384, 512, 0},   {39, 39, 256, 256, 0},   {200, 227, 256, 256, 0},
        {240, 260, 160, 160, 1}, {280, 291, 384, 384, 2}, {300, 329, 512, 512, 1}, {340, 345, 1024, 1024, 3},
        {400, 403, 512, 512, 0},
    };
    int listed = 0;
    const MP_TextureGroup* group = nullptr;
    for (int g = 0; g < MP_GetTextureGroupCount(); ++g)
        if (std::string(MP_GetTextureGroup(g)->name) == "overlays") group = MP_GetTextureGroup(g);
    ASSERT_NE(group, nullptr);
    for (const Case& c : cases)
        for (int s = c.first; s <= c.last; ++s) {
            ++listed;
            const MP_TextureSlotEntry* e = nullptr;
            for (int i = 0; i < group->count; ++i)
                if (group->entries[i].slot == s) e = &group->entries[i];
            ASSERT_NE(e, nullptr) << s;
            EXPECT_EQ(e->width, c.w) << s;
            EXPECT_EQ(e->height, c.h) << s;
            EXPECT_EQ(e->bytesPerPixel, 3) << s;
            EXPECT_EQ(e->kind, c.kind) << s;
        }
    EXPECT_EQ(group->count, listed);
    // One filled slot as the table then holds it.
    ov::FillSlots(37, 37);
    EXPECT_EQ(MP_GetTextureWidth(37), 512);
    EXPECT_EQ(MP_GetTextureHeight(37), 384);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(37), 3);
    EXPECT_EQ(MP_GetTextureKind(37), 0);
}

TEST_F(OverlayTextures, SameBytesOnEveryFillAndForEveryThreadCount) {
    for (int slot : {5, 12, 22, 27, 34, 203, 250, 285, 301, 341, 402}) {
        std::vector<uint8_t> first;
        {
            ov::ThreadCount t(1);
            ov::FillSlots(slot, slot);
            first = Slot8(slot);
        }
        ov::ThreadCount t(8);
        ov::FillSlots(slot, slot);
        EXPECT_EQ(Slot8(slot), first) << slot;
        // Not flat: a texture that shows something.
        EXPECT_GT(*std::max_element(first.begin(), first.end()) - *std::min_element(first.begin(), first.end()), 40)
            << slot;
    }
}

// Relief files continue across their edges: the step from the last column to the first (and
// from the last row to the first) is no larger than the largest step inside the picture.
TEST_F(OverlayTextures, ReliefTexturesAreTileable) {
    for (int slot : {4, 11, 18, 25, 35, 200, 400}) {
        MP_TextureFileInfo info;
        for (int i = 0; i < MP_GetTextureFileCount(); ++i)
            if (MP_GetTextureFileInfo(i, &info) && info.slot == slot) break;
        ASSERT_EQ(info.slot, slot);
        const int W = info.width, H = info.height;
        std::vector<uint16_t> px(size_t(W) * H * 3);
        ASSERT_TRUE(MP_DrawTextureFile(slot, px.data()));
        for (int c = 0; c < 3; ++c) {
            auto at = [&](int x, int y) { return int(px[(size_t(y) * W + x) * 3 + c]); };
            int inner = 0, seam = 0;
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x + 1 < W; ++x) inner = std::max(inner, std::abs(at(x + 1, y) - at(x, y)));
                seam = std::max(seam, std::abs(at(0, y) - at(W - 1, y)));
            }
            for (int x = 0; x < W; ++x) {
                for (int y = 0; y + 1 < H; ++y) inner = std::max(inner, std::abs(at(x, y + 1) - at(x, y)));
                seam = std::max(seam, std::abs(at(x, 0) - at(x, H - 1)));
            }
            EXPECT_LE(seam, inner) << "slot " << slot << " channel " << c;
        }
    }
}

// The written file read back by the loader's steps (read whole, halve with the region rescale
// when halved, keep the high byte) equals the filled slot.
TEST_F(OverlayTextures, FilledSlotEqualsItsFileAsTheLoaderReadsIt) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quietra_overlay_textures";
    std::filesystem::create_directories(dir);
    for (int i = 0; i < MP_GetTextureFileCount(); ++i) {
        MP_TextureFileInfo info;
        ASSERT_TRUE(MP_GetTextureFileInfo(i, &info));
        if (info.slot != 4 && info.slot != 36 && info.slot != 340 && info.slot != 329) continue;
        SCOPED_TRACE(info.name);
        ASSERT_TRUE(MP_WriteTextureFile(dir.string().c_str(), i));
        const std::filesystem::path file = dir / info.name;
        ASSERT_EQ(std::filesystem::file_size(file), uint64_t(info.width) * info.height * 6);
        std::vector<uint16_t> px(size_t(info.width) * info.height * 3);
        std::FILE* f = std::fopen(file.string().c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fread(px.data(), 2, px.size(), f), px.size());
        std::fclose(f);
        int w = info.width, h = info.height;
        if (info.halve) {
            std::vector<uint16_t> half(size_t(w / 2) * (h / 2) * 3);
            MP_MT_RescaleRegion(float(w / 2), float(h / 2), float(w / 2), float(w), float(h), 0, 0, float(w), float(h),
                                px.data(), half.data());
            px.swap(half);
            w /= 2;
            h /= 2;
        }
        std::vector<uint8_t> loaded(px.size());
        for (size_t k = 0; k < px.size(); ++k) loaded[k] = uint8_t(px[k] >> 8);
        ov::FillSlots(info.slot, info.slot);
        EXPECT_EQ(MP_GetTextureWidth(info.slot), w);
        EXPECT_EQ(MP_GetTextureHeight(info.slot), h);
        EXPECT_EQ(Slot8(info.slot), loaded);
        std::filesystem::remove(file);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "2d_Fabric01.dat.tmp"));
    std::filesystem::remove_all(dir);
    // File names as the loader looks for them.
    MP_TextureFileInfo info;
    std::vector<std::string> names;
    for (int i = 0; i < MP_GetTextureFileCount(); ++i)
        if (MP_GetTextureFileInfo(i, &info)) names.push_back(info.name);
    for (const char* n : {"2d_Fabric01.dat", "2d_crack07.dat", "2d_paper01.dat", "2d_metal07.dat", "2d_puzzle1.dat",
                          "2d_puzzle7.dat", "an_stone28.dat", "an_vignette21.dat", "an_double12.dat",
                          "an_frame30.dat", "an_obscura06.dat", "2d_wave04.dat"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    EXPECT_FALSE(MP_WriteTextureFile("/nonexistent-folder-for-test", 0));
}

// What the operators need: vignettes and frames white in the middle and darker at the rim;
// obscura rooms with the projection map 0 in the middle and rising towards the edges.
TEST_F(OverlayTextures, FramesVignettesAndRoomsShowWhatTheOperatorsRead) {
    for (int slot : {240, 250, 260, 300, 315, 329, 340, 345}) {
        ov::FillSlots(slot, slot);
        const int w = MP_GetTextureWidth(slot), h = MP_GetTextureHeight(slot);
        const auto* t = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
        auto green = [&](int x, int y) { return int(t[(size_t(y) * w + x) * 3 + 1]); };
        if (slot >= 340) {
            EXPECT_EQ(green(w / 2, h / 2), 0) << slot;
            EXPECT_GT(green(2, 2), 150) << slot;
        } else {
            EXPECT_GE(green(w / 2, h / 2), 250) << slot;
            EXPECT_LT(green(0, 0), 128) << slot;
        }
    }
}

}  // namespace
