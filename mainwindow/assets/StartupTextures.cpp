/*
 * Fills the engine's texture slots at start. The add-on records become per-record texture flags,
 * which select the texture groups to load; the user textures come next. The filled slots are then
 * counted, and the generator runs last to fill the rest.
 */
#include "StartupTextures.h"

#include "AddonInformation.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"

namespace Assets {

std::vector<AddonTextureFlags> TextureFlagsOf(const std::vector<SAddonInformation>& addons) {
    std::vector<AddonTextureFlags> flags;
    flags.reserve(addons.size());
    for (const SAddonInformation& a : addons) {
        AddonTextureFlags f;
        f.active = a.active;
        // The booleans become 0 or 1, one entry per record in table order; inactive records are
        // kept, with active copied as false.
        f.textures2d = a.textures2d ? 1 : 0;
        f.textures3d = a.textures3d ? 1 : 0;
        f.texturesAn = a.texturesAn ? 1 : 0;
        f.texturesLi = a.texturesLi ? 1 : 0;
        f.texturesNat = a.texturesNat ? 1 : 0;
        f.texturesCd0 = a.texturesCd0 ? 1 : 0;
        f.texturesCd2 = a.texturesCd2 ? 1 : 0;
        flags.push_back(f);
    }
    return flags;
}

StartTextureCount FillTexturesAtStart(const TextureFolders& folders, const std::vector<SAddonInformation>& addons,
                                      const std::function<int()>& generate) {
    CTextureTable table(folders);
    table.LoadAllTextures(SelectTextureGroups(TextureFlagsOf(addons)));
    LoadUserTextures(folders);
    StartTextureCount count;
    // Counts the slots holding data after file loading, before the generator runs.
    for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) count.loaded += MP_GetTextureData(s) ? 1 : 0;
    // When no generate function is passed, the engine's own system-texture fill is used.
    count.generated = generate ? generate() : MP_FillSystemTextures();
    return count;
}

}  // namespace Assets
