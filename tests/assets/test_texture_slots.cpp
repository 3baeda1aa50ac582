/*
 * Checks how texture slots are filled from files and how the table of texture groups and user
 * textures is managed. Each test points HOME at a temporary directory and creates the add-on,
 * per-user and program folders under it. It also frees every slot and clears every "required"
 * flag, before the test and after it. LoadTextureFile chooses a folder and a file form, then fits
 * the picture to the slot's size, halving and 8-bit options. A slot only receives data when it is
 * marked as required. CTextureTable and the user-texture functions fill and empty whole ranges of
 * slots. The last test checks the list of system texture files against the engine's own file
 * table.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <vector>

#include "AssetsTestSupport.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureFiles.h"
#include "engine/textures/TextureGenerator.h"
#include "mainwindow/assets/TextureSlots.h"
#include "mainwindow/assets/UserTextures.h"

using namespace Assets;
using namespace AssetsTest;

namespace {

// Slot 1200 has no program-drawn texture, so only a file or zeros can fill it.
constexpr int kFreeSlot = 1200;  // a slot the program's generator does not draw

class TextureSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
        // A home of its own, so the per-user folders are the test's.
        oldHome = qgetenv("HOME");
        // The per-user folders are built from the home path, so changing HOME moves them into the
        // temporary directory.
        qputenv("HOME", dir.path().toUtf8());
        folders = MakeTextureFolders(QDir::homePath() + "/Quietra/", dir.path() + "/program");
        for (const QString& f : {folders.addon, folders.user, folders.program}) ASSERT_TRUE(QDir().mkpath(f));
        ClearTable();
    }
    void TearDown() override {
        ClearTable();
        qputenv("HOME", oldHome);
    }
    static void ClearTable() {
        MP_UI_FreeAllTextures();
        // Clearing every required flag makes each test opt in to the slots it loads.
        for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) MP_UI_SetTextureRequired(s, 0);
    }
    static std::vector<uint16_t> Samples(int slot) {
        const uint16_t* d = MP_GetTextureData(slot);
        if (!d) return {};
        // Reads three 16-bit samples per pixel, so it is only used on slots that keep 6 bytes per
        // pixel.
        return std::vector<uint16_t>(d, d + size_t(MP_GetTextureWidth(slot)) * MP_GetTextureHeight(slot) * 3);
    }
    static int SlotsWithData() {
        int n = 0;
        for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) n += MP_GetTextureData(s) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    QByteArray oldHome;
    TextureFolders folders;
};

TEST_F(TextureSlotsTest, FoldersFollowTheHome) {
    const QString home = dir.path() + "/Quietra/";
    EXPECT_EQ(folders.addon, home + "Addons/textures/");
    EXPECT_EQ(folders.user, home + "textures/");
    EXPECT_EQ(folders.program, dir.path() + "/program/textures/");
}

// The first folder holding any form is used, and in it the first form of .tif, .jpg, .dat.
TEST_F(TextureSlotsTest, FirstFolderWithAnyFormWinsThenTifJpgDat) {
    struct File {
        int folder;  // 0 add-on, 1 per-user, 2 program
        const char* form;
        uint16_t value;
    };
    const struct {
        const char* name;
        std::vector<File> files;
        uint16_t expected;
    } cases[] = {
        {"program .dat only", {{2, ".dat", 0x1111}}, 0x1111},
        {"per-user .tif over program .dat", {{1, ".tif", 0x2222}, {2, ".dat", 0x1111}}, 0x2222},
        {"add-on .dat hides per-user .tif", {{0, ".dat", 0x3333}, {1, ".tif", 0x2222}}, 0x3333},
        {".tif before .dat in one folder", {{1, ".dat", 0x1111}, {1, ".tif", 0x4444}}, 0x4444},
        {".jpg before .dat in one folder", {{2, ".dat", 0x1111}, {2, ".jpg", 0x8000}}, 0x8000},
        {".tif before .jpg in one folder", {{0, ".jpg", 0x8000}, {0, ".tif", 0x5555}}, 0x5555},
    };
    for (const auto& c : cases) {
        const QString root[] = {folders.addon, folders.user, folders.program};
        for (const QString& f : root)
            for (const char* form : {".dat", ".tif", ".jpg"}) QFile::remove(f + "t_order" + form);
        for (const File& f : c.files) {
            const QString path = root[f.folder] + "t_order" + f.form;
            // Each file holds one value in every sample, so checking the first and last sample
            // shows which file was taken.
            const bool ok = QString(f.form) == ".dat" ? WriteFlatDat(path, 8, 4, f.value, f.value, f.value)
                                                       : WriteFlatPicture(path, 8, 4, f.value, f.value, f.value);
            ASSERT_TRUE(ok) << c.name;
        }
        MP_UI_SetTextureRequired(kFreeSlot, 1);
        // The name is given with ".dat", but all three forms are looked for under the same base
        // name.
        LoadTextureFile(folders, "t_order.dat", kFreeSlot, 8, 4, 6, 2, false, false);
        const std::vector<uint16_t> s = Samples(kFreeSlot);
        ASSERT_EQ(s.size(), 8u * 4 * 3) << c.name;
        // A JPEG holds 8 bits: its byte 0x80 becomes the high byte of the sample.
        EXPECT_EQ(s[0], c.expected) << c.name;
        EXPECT_EQ(s.back(), c.expected) << c.name;
        // The kind passed to the load (2) is stored on the slot.
        EXPECT_EQ(MP_GetTextureKind(kFreeSlot), 2) << c.name;
    }
}

TEST_F(TextureSlotsTest, HalvingAndEightBitGiveTheHeldForm) {
    ASSERT_TRUE(WriteFlatDat(folders.program + "2d_structure.dat", 993, 993, 0x1234, 0x5678, 0x9ABC));
    ASSERT_TRUE(WriteFlatDat(folders.program + "li_spot01.dat", 600, 600, 0xABCD, 0x0102, 0xFF00));
    ASSERT_TRUE(WriteFlatDat(folders.program + "2d_Fabric01.dat", 512, 512, 0x7F80, 0, 0xFFFF));
    const struct {
        const char* name;
        int slot, size, kind;
        bool halve, eightBit;
        int width, bpp;
        uint8_t first[3];
    } cases[] = {
        {"2d_structure.dat", 2, 993, 0, true, false, 496, 6, {}},
        {"li_spot01.dat", 740, 600, 1, false, true, 600, 3, {0xAB, 0x01, 0xFF}},
        {"2d_Fabric01.dat", 4, 512, 0, true, true, 256, 3, {0x7F, 0x00, 0xFF}},
    };
    for (const auto& c : cases) {
        MP_UI_SetTextureRequired(c.slot, 1);
        LoadTextureFile(folders, c.name, c.slot, c.size, c.size, 6, c.kind, c.halve, c.eightBit);
        EXPECT_EQ(MP_GetTextureWidth(c.slot), c.width) << c.name;
        EXPECT_EQ(MP_GetTextureHeight(c.slot), c.width) << c.name;
        EXPECT_EQ(MP_GetTextureBytesPerPixel(c.slot), c.bpp) << c.name;
        EXPECT_EQ(MP_GetTextureKind(c.slot), c.kind) << c.name;
        ASSERT_NE(MP_GetTextureData(c.slot), nullptr) << c.name;
        if (c.bpp == 3) {
            const auto* b = reinterpret_cast<const uint8_t*>(MP_GetTextureData(c.slot));
            // Byte offset of the last pixel: with width 256, (65536 - 1) × 3 = 196605.
            const size_t last = (size_t(c.width) * c.width - 1) * 3;
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(b[k], c.first[k]) << c.name;
                EXPECT_EQ(b[last + k], c.first[k]) << c.name;
            }
        } else {
            // A flat picture stays flat through the rescale.
            const std::vector<uint16_t> s = Samples(c.slot);
            // Red of the first pixel and blue of the last pixel keep their values after halving.
            EXPECT_EQ(s[0], 0x1234);
            EXPECT_EQ(s[s.size() - 1], 0x9ABC);
        }
    }
}

TEST_F(TextureSlotsTest, ShortDatFillsOnlyWhatItHolds) {
    const uint16_t held[5] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555};
    ASSERT_TRUE(WriteBytes(folders.user + "t_short.dat", held, sizeof(held)));
    MP_UI_SetTextureRequired(kFreeSlot, 1);
    // A 4 × 2 slot needs 24 samples; the file holds 5.
    LoadTextureFile(folders, "t_short.dat", kFreeSlot, 4, 2, 6, 0, false, false);
    const std::vector<uint16_t> s = Samples(kFreeSlot);
    ASSERT_EQ(s.size(), 24u);
    // The samples the file holds are copied in order, and the rest of the slot is zero.
    for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i], i < 5 ? held[i] : 0) << i;
}

// Without any file a slot holds the program's own texture, or zeros where there is none.
TEST_F(TextureSlotsTest, SlotWithoutFileGetsGeneratedTextureOrZeros) {
    MP_UI_SetTextureRequired(900, 1);
    LoadTextureFile(folders, "gr_grain01.dat", 900, 64, 64, 6, 0, false, false);
    const std::vector<uint16_t> loaded = Samples(900);
    ASSERT_EQ(loaded.size(), 64u * 64 * 3);
    // The generator refills slot 900 and returns 1; the same samples show that the load fell back
    // to it.
    ASSERT_EQ(MP_FillSystemTexture(900), 1);
    EXPECT_EQ(loaded, Samples(900));

    MP_UI_SetTextureRequired(kFreeSlot, 1);
    LoadTextureFile(folders, "t_none.dat", kFreeSlot, 10, 7, 6, 1, true, true);
    // 10 × 7 halved gives 5 × 3, since 7 / 2 rounds down.
    EXPECT_EQ(MP_GetTextureWidth(kFreeSlot), 5);
    EXPECT_EQ(MP_GetTextureHeight(kFreeSlot), 3);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(kFreeSlot), 3);
    const auto* b = reinterpret_cast<const uint8_t*>(MP_GetTextureData(kFreeSlot));
    ASSERT_NE(b, nullptr);
    // Checks every byte of the 5 × 3 × 3 buffer, which the missing generator leaves at zero.
    for (int i = 0; i < 5 * 3 * 3; ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST_F(TextureSlotsTest, UnneededSlotsAreNotTouched) {
    ASSERT_TRUE(WriteFlatDat(folders.program + "t_file.dat", 4, 4, 1, 2, 3));
    // The slot is allocated but not marked required, and its 2 × 2 × 6 = 24 bytes are filled with
    // 0x5A.
    MP_UI_AllocTexture(kFreeSlot, 2, 2, 6, 3);
    uint16_t* before = MP_GetTextureData(kFreeSlot);
    ASSERT_NE(before, nullptr);
    std::memset(before, 0x5A, 24);
    LoadTextureFile(folders, "t_file.dat", kFreeSlot, 4, 4, 6, 0, false, false);
    // The same buffer, width and contents afterwards show that the load skipped the slot.
    EXPECT_EQ(MP_GetTextureData(kFreeSlot), before);
    EXPECT_EQ(MP_GetTextureWidth(kFreeSlot), 2);
    EXPECT_EQ(before[0], 0x5A5A);
    LoadTextureFile(folders, "t_file.dat", kFreeSlot + 1, 4, 4, 6, 0, false, false);
    // An unallocated slot that is not required stays empty.
    EXPECT_EQ(MP_GetTextureData(kFreeSlot + 1), nullptr);
}

TEST_F(TextureSlotsTest, NoAddonLoadsOnlyTheGrainAndSetsTheFlag) {
    CTextureTable table(folders);
    EXPECT_FALSE(table.TexturesLoaded());
    std::vector<double> progress;
    // An empty record list selects no group, so only the slots outside every group are loaded.
    table.LoadAllTextures(SelectTextureGroups({}), [&](double p) { progress.push_back(p); });
    EXPECT_TRUE(table.TexturesLoaded());
    // Exactly 18 slots, 900 to 917, get data, and the last progress report is 1.0.
    EXPECT_EQ(SlotsWithData(), 18);
    for (int s = 900; s <= 917; ++s) EXPECT_NE(MP_GetTextureData(s), nullptr) << s;
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0);
    table.FreeAllTextures();
    // Freeing clears both the loaded flag and every slot.
    EXPECT_FALSE(table.TexturesLoaded());
    EXPECT_EQ(SlotsWithData(), 0);
}

TEST_F(TextureSlotsTest, AddonRecordsSelectGroups) {
    AddonTextureFlags inactive;
    inactive.textures2d = 1;
    AddonTextureFlags a;
    a.active = true;
    a.texturesLi = 1;
    a.textures3d = 1;
    // A flag selects only when it equals 1, so 2 leaves that group unselected.
    a.texturesAn = 2;  // only 1 selects
    AddonTextureFlags b;
    b.active = true;
    b.texturesCd2 = 1;
    const TextureGroupSelection s = SelectTextureGroups({inactive, a, b});
    // The inactive record adds nothing; only flags set to 1 on active records give the selected
    // groups.
    const bool expected[kTextureGroupCount] = {false, false, true, false, false, true};
    for (int g = 0; g < kTextureGroupCount; ++g) EXPECT_EQ(s.group[g], expected[g]) << g;
}

TEST_F(TextureSlotsTest, UserTexturesComeAndGoWithTheTable) {
    ASSERT_TRUE(WriteFlatDat(folders.user + "sp_000.dat", 1024, 1024, 0xC0FF, 0x10FF, 0x0000));
    CTextureTable table(folders);
    // sp_000 goes into slot 800.
    LoadUserTextures(folders);
    EXPECT_EQ(MP_GetTextureWidth(800), 512);
    EXPECT_EQ(MP_GetTextureHeight(800), 512);
    // The 1024 × 1024 file becomes 512 × 512 at 3 bytes per pixel, so user textures are halved and
    // reduced to 8 bits.
    EXPECT_EQ(MP_GetTextureBytesPerPixel(800), 3);
    EXPECT_EQ(MP_GetTextureKind(800), 1);
    const auto* b = reinterpret_cast<const uint8_t*>(MP_GetTextureData(800));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b[0], 0xC0);
    // Bytes 0xC0 and 0x10 are the high bytes of 0xC0FF and 0x10FF.
    EXPECT_EQ(b[1], 0x10);
    // Slot 863, the last user slot, is filled with zeros even though it has no file.
    EXPECT_NE(MP_GetTextureData(863), nullptr);  // no file: a zero texture

    table.FreeAllTextures();
    // Freeing the table also empties the user slots, so ReloadUserTextures is needed to get them
    // back.
    EXPECT_EQ(MP_GetTextureData(800), nullptr);
    ReloadUserTextures(folders);
    EXPECT_NE(MP_GetTextureData(800), nullptr);
}

TEST_F(TextureSlotsTest, UserTextureFileOperationsCheckTheId) {
    ASSERT_TRUE(WriteFlatDat(folders.user + "sp_000.dat", 1, 1, 0, 0, 0));
    ASSERT_TRUE(WriteFlatDat(folders.user + "sp_063.dat", 1, 1, 0, 0, 0));
    ASSERT_TRUE(WriteFlatDat(folders.addon + "sp_001.dat", 1, 1, 0, 0, 0));
    EXPECT_TRUE(TextureSlotFileExists(folders.user, 800));
    EXPECT_TRUE(TextureSlotFileExists(folders.user, 863));
    // sp_001 exists only in the add-on folder, which the check ignores.
    EXPECT_FALSE(TextureSlotFileExists(folders.user, 801));  // only the per-user folder counts
    for (int id : {799, 864, -1}) {
        EXPECT_FALSE(TextureSlotFileExists(folders.user, id)) << id;
        // Ids outside 800 to 863 give -10 and touch nothing.
        EXPECT_EQ(DeleteUserTextureFile(folders.user, id), -10) << id;
    }
    EXPECT_EQ(DeleteUserTextureFile(folders.user, 800), 0);
    EXPECT_FALSE(TextureSlotFileExists(folders.user, 800));
    // Deleting a file that is already gone still returns 0.
    EXPECT_EQ(DeleteUserTextureFile(folders.user, 800), 0);
    DeleteAllUserTextureFiles(folders.user);
    EXPECT_FALSE(QFile::exists(folders.user + "sp_063.dat"));
    // DeleteAllUserTextureFiles leaves the add-on folder alone.
    EXPECT_TRUE(QFile::exists(folders.addon + "sp_001.dat"));
}

// The list holds 583 files in its groups, and agrees with the program's own texture files.
TEST_F(TextureSlotsTest, SystemListMatchesTheProgramsTextureFiles) {
    std::map<int, int> files;
    // Sums the file counts of the runs per group; the totals below add up to 583.
    for (const SystemTextureRun& r : SystemTextureRuns()) files[r.group] += r.count;
    EXPECT_EQ(files[kTextures2d], 140);
    EXPECT_EQ(files[kTexturesCd0], 42);
    EXPECT_EQ(files[kTexturesCd2], 18);
    EXPECT_EQ(files[kTexturesAn], 215);
    EXPECT_EQ(files[kTexturesNat], 10);
    EXPECT_EQ(files[kTexturesLi], 140);
    // Group -1 holds the runs that belong to no selectable group.
    EXPECT_EQ(files[-1], 18);

    for (int i = 0; i < MP_GetTextureFileCount(); ++i) {
        MP_TextureFileInfo info;
        ASSERT_TRUE(MP_GetTextureFileInfo(i, &info));
        bool found = false;
        for (const SystemTextureRun& r : SystemTextureRuns())
            for (int k = 0; k < r.count; ++k)
                if (SystemTextureFileName(r, k) == info.name) {
                    found = true;
                    // The run's first slot plus the file's index within it gives the engine's
                    // slot.
                    EXPECT_EQ(r.firstSlot + k, info.slot) << info.name;
                    EXPECT_EQ(r.width, info.width) << info.name;
                    EXPECT_EQ(r.height, info.height) << info.name;
                    EXPECT_EQ(r.halve, info.halve != 0) << info.name;
                    EXPECT_EQ(r.eightBit, info.eightBit != 0) << info.name;
                    EXPECT_EQ(r.kind, info.kind) << info.name;
                }
        EXPECT_TRUE(found) << info.name;
    }
    EXPECT_EQ(SystemTextureFileName(SystemTextureRuns()[0], 0), "2d_structure.dat");
    EXPECT_EQ(SystemTextureFileName(SystemTextureRuns()[13], 5), "2d_bubble6.dat");
    // The index within a run gives the file's number; index 9 of run 22 is named "_10".
    EXPECT_EQ(SystemTextureFileName(SystemTextureRuns()[22], 9), "cd0_motiv_10.dat");
}

}  // namespace
