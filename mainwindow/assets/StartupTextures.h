// The texture table at program start: the texture files of the groups the active add-ons ask
// for, the grain textures and the user textures, then the program's generated texture in every
// slot the generator draws that no file filled.
#pragma once

#include <functional>
#include <vector>

#include "TextureSlots.h"

struct SAddonInformation;

namespace Assets {

// The texture flags of the add-on records, in their order.
std::vector<AddonTextureFlags> TextureFlagsOf(const std::vector<SAddonInformation>& addons);

struct StartTextureCount {
    int loaded = 0;     // slots holding a texture after the files were read
    int generated = 0;  // slots the generator filled afterwards
};

// A needed slot takes its file where one exists (add-on, per-user, program folder), else the
// generated texture, else zeros; then every other slot the generator draws is filled. Runs on
// any thread (no widget, no event loop); holds the engine lock one slot at a time, so a
// calculation that starts meanwhile reads whole slots.
// `generate` fills the empty slots the generator draws and answers how many (the engine's
// MP_FillSystemTextures when empty).
StartTextureCount FillTexturesAtStart(const TextureFolders& folders, const std::vector<SAddonInformation>& addons,
                                      const std::function<int()>& generate = {});

}  // namespace Assets
