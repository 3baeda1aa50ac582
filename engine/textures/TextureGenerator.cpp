/*
 * Fills engine texture slots from a fixed table of groups, each listing slots with their size,
 * pixel format, kind and draw function. Both public fill calls hold the engine lock while they
 * allocate a slot and draw into it.
 */
#include "TextureGenerator.h"

#include <cstdlib>
#include <mutex>

#include "TextureGroups.h"
#include "engine/core/EngineState.h"

namespace {

// The group table: one line per group.
const MP_TextureGroup* const kGroups[] = {
    &MP_TextureGroupEffects,
    &MP_TextureGroupOverlays,
    &MP_TextureGroupPainting,
    &MP_TextureGroupLens,
    &MP_TextureGroupTone,
    &MP_TextureGroupDrawnOverlays,
    &MP_TextureGroupLightTextures,
};
constexpr int32_t kGroupCount = int32_t(sizeof(kGroups) / sizeof(kGroups[0]));

bool Fill(const MP_TextureSlotEntry& entry) {
    // Only entries with a positive size and 6 or 3 bytes per pixel are allocated; any other entry
    // is refused.
    if (entry.width <= 0 || entry.height <= 0 || (entry.bytesPerPixel != 6 && entry.bytesPerPixel != 3)) return false;
    MP_UI_AllocTexture(entry.slot, entry.width, entry.height, entry.bytesPerPixel, entry.kind);
    void* texels = MP_GetTextureData(entry.slot);
    // Without a buffer from the engine, the draw function is not called and the slot counts as
    // unfilled.
    if (!texels) return false;
    entry.draw(entry, texels);
    return true;
}

const MP_TextureSlotEntry* FindSlot(int32_t slot) {
    // A slot listed by several groups is drawn by the last one (as a later file wins).
    const MP_TextureSlotEntry* found = nullptr;
    for (const MP_TextureGroup* g : kGroups)
        for (int32_t i = 0; i < g->count; ++i)
            if (g->entries[i].slot == slot) found = &g->entries[i];
    return found;
}

}  // namespace

int32_t MP_GetTextureGroupCount() { return kGroupCount; }

const MP_TextureGroup* MP_GetTextureGroup(int32_t index) {
    return index >= 0 && index < kGroupCount ? kGroups[index] : nullptr;
}

int32_t MP_FillSystemTextures() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    int32_t filled = 0;
    for (const MP_TextureGroup* g : kGroups)
        for (int32_t i = 0; i < g->count; ++i)
            if (!MP_GetTextureData(g->entries[i].slot) && Fill(g->entries[i])) ++filled;
    return filled;
}

int32_t MP_FillSystemTexture(int32_t slot) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const MP_TextureSlotEntry* entry = FindSlot(slot);
    // There is no check for existing data here, so the slot is drawn again even when it is already
    // filled.
    return entry && Fill(*entry) ? 1 : 0;
}
