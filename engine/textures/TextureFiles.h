// The texture files behind the generated overlay textures: for each slot the file the texture
// loader reads (name, file size, whether it is held halved and as 8-bit RGB), and the file's
// picture as the generator draws it. A generated slot holds exactly what the loader makes of
// that file: the RGB48 file picture, halved with the engine's region rescale when the slot is
// halved, then reduced to the high byte of each sample.
#pragma once

#include <cstdint>

struct MP_TextureFileInfo {
    int32_t slot = -1;
    char name[32] = {};     // file name in the "textures" folder, e.g. "2d_Fabric01.dat"
    int32_t width = 0;      // file width and height (before halving)
    int32_t height = 0;
    int32_t halve = 0;      // 1: held at half width and height
    int32_t eightBit = 0;   // 1: held as 8-bit RGB
    int32_t kind = 0;       // view kind stored with the slot
};

// Number of texture files the generator can write, and the description of file `index`
// (0 .. count - 1); false for another index.
int32_t MP_GetTextureFileCount();
bool MP_GetTextureFileInfo(int32_t index, MP_TextureFileInfo* info);

// Draws the file picture of `slot` (width x height RGB48 samples, rows top to bottom) into
// `pixels`. Deterministic; uses the task pool. False for a slot without a generated file.
bool MP_DrawTextureFile(int32_t slot, uint16_t* pixels);

// Writes the file of texture file `index` into `folder` (which must exist) under its name:
// width x height RGB48 samples in the machine's byte order, no header. The file is written
// as a temporary file beside it and renamed, so an existing file is replaced whole or not at
// all. False when the picture cannot be drawn or the file cannot be written.
bool MP_WriteTextureFile(const char* folder, int32_t index);
