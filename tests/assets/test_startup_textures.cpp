#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "AssetsTestSupport.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"
#include "mainwindow/assets/AddonInformation.h"
#include "mainwindow/assets/StartupTextures.h"

using namespace Assets;
using namespace AssetsTest;

namespace {

std::vector<uint8_t> Bytes(int slot) {
    const auto* d = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    if (!d) return {};
    return std::vector<uint8_t>(
        d, d + size_t(MP_GetTextureWidth(slot)) * MP_GetTextureHeight(slot) * MP_GetTextureBytesPerPixel(slot));
}

// What the generator draws into the slot on its own.
std::vector<uint8_t> Generated(int slot) {
    MP_UI_FreeTexture(slot);
    if (!MP_FillSystemTexture(slot)) return {};
    return Bytes(slot);
}

uint16_t FirstSample(int slot) { return MP_GetTextureData(slot) ? MP_GetTextureData(slot)[0] : 0; }

TEST(StartupTexturesTest, FilesWherePresentGeneratedElsewhere) {
    StartEngineOnce();
    MP_UI_FreeAllTextures();
    for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) MP_UI_SetTextureRequired(s, 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TextureFolders folders = MakeTextureFolders(dir.path() + "/home/", dir.path() + "/program");
    for (const QString& f : {folders.user, folders.program}) ASSERT_TRUE(QDir().mkpath(f));
    // Program textures: one of the 2d group, one of the nature group, one grain; a user texture.
    ASSERT_TRUE(WriteFlatDat(folders.program + "2d_cubes.dat", 512, 512, 0x1234, 0x1234, 0x1234));
    ASSERT_TRUE(WriteFlatDat(folders.program + "nat_moon.dat", 1000, 1000, 0x2345, 0x2345, 0x2345));
    ASSERT_TRUE(WriteFlatDat(folders.program + "gr_grain01.dat", 64, 64, 0x4321, 0x4321, 0x4321));
    ASSERT_TRUE(WriteUserTexture(folders.user, 2, FlatTexture(0xAB00, 0xCD00, 0xEF00)));

    // One active add-on with the 2d textures, an inactive one with the nature textures.
    SAddonInformation twoD, inactive;
    twoD.active = true;
    twoD.textures2d = true;
    inactive.texturesNat = true;
    // The generator stands in for the engine's (which draws some 600 slots) on three slots and
    // must find the loaded ones untouched.
    std::vector<bool> heldBefore;
    const StartTextureCount count = FillTexturesAtStart(folders, {twoD, inactive}, [&] {
        int filled = 0;
        for (int slot : {901, 4, 1, 3, 900})
            if (!MP_GetTextureData(slot)) filled += MP_FillSystemTexture(slot);
        return filled;
    });
    // Slots marked as needed: the 2d group's fixed ones (2, 3, 40..45), 18 grain, 64 user slots;
    // the group's other slots wait for an operator to mark them.
    EXPECT_EQ(count.loaded, 8 + 18 + 64);
    EXPECT_EQ(count.generated, 2);  // 4 (not needed) and 1 (a group no active add-on asks for)

    EXPECT_EQ(FirstSample(3), 0x1234);    // selected group, file present
    EXPECT_EQ(FirstSample(900), 0x4321);  // grain, file present
    const std::vector<uint8_t> user = Bytes(802);
    ASSERT_EQ(user.size(), 512u * 512 * 3);
    EXPECT_EQ(user[0], 0xAB);
    EXPECT_EQ(user[1], 0xCD);
    EXPECT_EQ(user[2], 0xEF);
    // Without a file, or in a group no active add-on asks for: the generated texture.
    EXPECT_NE(FirstSample(1), 0x2345);
    for (int slot : {901, 4, 1}) {
        SCOPED_TRACE(slot);
        const std::vector<uint8_t> held = Bytes(slot);
        ASSERT_FALSE(held.empty());
        EXPECT_EQ(held, Generated(slot));
    }
    MP_UI_FreeAllTextures();
}

}  // namespace
