// The program's texture generator: fills the empty slots of the engine's texture table by
// code, in each slot's loaded size and format (the size after the loader's halving, RGB48 or
// 8-bit RGB), so that every operator that reads a texture slot finds one even where no texture
// file is installed. The pictures are drawn deterministically: the same slot always holds the
// same bytes.
//
// Each subsystem whose operators read texture slots adds one group: a file
// engine/textures/Group<Name>.cpp that defines its MP_TextureGroup and one line in the group
// table of TextureGenerator.cpp.
#pragma once

#include <cstdint>

// One slot as the texture loader leaves it.
struct MP_TextureSlotEntry {
    int32_t slot;           // 0..1279
    int32_t width;          // loaded width (after halving)
    int32_t height;         // loaded height (after halving)
    int32_t bytesPerPixel;  // 6: RGB48, 3: 8-bit RGB
    int32_t kind;           // view kind 0..3, stored with the slot
    // Draws the texture into `texels` (width x height x bytesPerPixel bytes, rows top to
    // bottom; uint16_t samples for RGB48, bytes for 8-bit RGB). Must not depend on anything
    // but its arguments; it may use the task pool.
    void (*draw)(const MP_TextureSlotEntry& entry, void* texels);
};

struct MP_TextureGroup {
    const char* name;
    const MP_TextureSlotEntry* entries;  // its slots
    int32_t count;
};

// The registered groups, in fill order.
int32_t MP_GetTextureGroupCount();
const MP_TextureGroup* MP_GetTextureGroup(int32_t index);

// Fills every registered slot that holds no pixel data with its generated texture; slots that
// hold data (a loaded texture file) are left alone. Call after MP_UI_InitEngine. Holds
// MP_EngineLock(). Returns the number of slots filled; a slot whose memory cannot be had stays
// empty.
int32_t MP_FillSystemTextures();

// Fills one slot with its generated texture whatever it holds. Returns 1 when filled, 0 for a
// slot that no group generates or whose memory cannot be had.
int32_t MP_FillSystemTexture(int32_t slot);
