// The engine's texture slots filled from texture files: the system textures of the installed
// add-ons' groups, the grain textures, and the 64 user textures (slots 800..863).
//
// A texture file is searched in the add-on, the per-user and the program textures folder, in
// this order; the first folder holding any of base.tif, base.jpg or the ".dat" file itself is
// used, and in it the first of these that exists. A ".dat" file holds width x height RGB48
// samples without header; a picture is stretched to the slot's size. A slot that no file fills
// gets the program's generated texture (engine/textures), or zeros where there is none. Only
// slots marked as needed are touched. Everything runs on the calling thread (the GUI thread);
// progress goes to a callback, never through a nested event loop.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace Assets {

struct TextureFolders {
    QString addon;    // per-user program folder + "Addons/textures/"
    QString user;     // per-user program folder + "textures/"
    QString program;  // program folder + "/textures/"
};
// The three folders of a per-user program folder (ending in "/") and a program folder.
TextureFolders MakeTextureFolders(const QString& programHome, const QString& programFolder);

// The system texture groups in load order.
enum TextureGroup { kTextures2d, kTexturesCd0, kTexturesCd2, kTexturesAn, kTexturesNat, kTexturesLi, kTextureGroupCount };

// The texture flags of one add-on record (1 selects the group); textures3d selects nothing.
struct AddonTextureFlags {
    bool active = false;
    int textures2d = 0, textures3d = 0, texturesAn = 0, texturesLi = 0, texturesNat = 0, texturesCd0 = 0,
        texturesCd2 = 0;
};
struct TextureGroupSelection {
    bool group[kTextureGroupCount] = {};
};
// Every active record selects each group whose flag is 1.
TextureGroupSelection SelectTextureGroups(const std::vector<AddonTextureFlags>& addons);

// One run of the system texture list: `count` files "<stem><number>.dat" (number from 1 with
// `digits` digits; without digits the one file "<stem>.dat") for slots first .. first + count - 1.
struct SystemTextureRun {
    int group;  // TextureGroup, or -1 for the grain textures loaded whatever the add-ons say
    int firstSlot;
    int count;
    const char* stem;
    int digits;
    int width;
    int height;
    int kind;
    bool halve;
    bool eightBit;
};
const std::vector<SystemTextureRun>& SystemTextureRuns();
QString SystemTextureFileName(const SystemTextureRun& run, int index);

// Slots with a block over slots marked as needed, after each file.
using TextureProgress = std::function<void(double)>;

// The file the loader reads for `name` (empty when none of the nine candidates exists).
QString FindTextureFile(const TextureFolders& folders, const QString& name);

// Loads one texture file into one slot (nothing at all when the slot is not marked as needed):
// the slot gets width x height x bytesPerPixel, halved (width / 2 x height / 2, the engine's
// region rescale) and reduced to 8-bit RGB when asked. A ".dat" file shorter than the slot
// fills what it holds; the rest is zero.
void LoadTextureFile(const TextureFolders& folders, const QString& name, int slot, int width, int height,
                     int bytesPerPixel, int kind, bool halve, bool eightBit, const TextureProgress& progress = {});

// Marks slots 800..863 as needed and loads "sp_000.dat" .. "sp_063.dat" into them (1024 x 1024,
// kind 1, halved, 8-bit).
void LoadUserTextures(const TextureFolders& folders, const TextureProgress& progress = {});
// Frees slots 800..863, then LoadUserTextures.
void ReloadUserTextures(const TextureFolders& folders);

// The main window's texture table: the system textures once per loaded cycle.
class CTextureTable {
public:
    explicit CTextureTable(TextureFolders folders) : m_folders(std::move(folders)) {}

    const TextureFolders& Folders() const { return m_folders; }
    bool TexturesLoaded() const { return m_loaded; }

    // The selected groups (marking their fixed slots as needed first), then the grain textures
    // 900..917; never slots 800..863. Sets the textures-loaded flag.
    void LoadAllTextures(const TextureGroupSelection& groups, const TextureProgress& progress = {});
    // Frees all 1280 slots, lowers the flag and prints the remaining texture memory.
    void FreeAllTextures();

private:
    TextureFolders m_folders;
    bool m_loaded = false;
};

}  // namespace Assets
