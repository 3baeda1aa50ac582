// The user textures: 64 texture files "sp_000.dat" .. "sp_063.dat" in the per-user textures
// folder, each 1024 x 1024 RGB48 pixels (machine byte order, rows top to bottom, no header),
// mirrored by the engine's texture slots 800 .. 863.
#pragma once

#include <QString>

#include <cstdint>

namespace Assets {

constexpr int kUserTextureFirstSlot = 800;
constexpr int kUserTextureCount = 64;
constexpr int kUserTextureSide = 1024;
constexpr int64_t kUserTextureBytes = int64_t(kUserTextureSide) * kUserTextureSide * 6;  // 6,291,456

// Result codes beside the engine's: an id outside 800..863.
constexpr int kTextureIdOutOfRange = -10;

// "sp_%03d.dat" of n.
QString UserTextureFileName(int n);
// folder + the file name of id (folder ends in "/"); empty for an id outside 800..863.
QString UserTextureFilePath(const QString& userFolder, int id);

// Whether the user texture file of id exists in the per-user textures folder; false for an id
// outside 800..863.
bool TextureSlotFileExists(const QString& userFolder, int id);
// Removes that file: -10 for an id outside 800..863, otherwise 0 (also when there was none).
int DeleteUserTextureFile(const QString& userFolder, int id);
void DeleteAllUserTextureFiles(const QString& userFolder);

}  // namespace Assets
