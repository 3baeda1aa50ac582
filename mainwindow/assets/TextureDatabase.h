// Texture databases (".tdb"): the user's set of up to 64 user textures in one file.
//
// Layout (integers little-endian, read and written byte by byte):
//   0          int32 count (the writer writes 64; the reader accepts 0..64)
//   4          count presence bytes, non-zero when a tile for texture n follows
//   4 + count  the tiles of the present textures in ascending n, each 1024 x 1024 pixels of
//              three bytes R, G, B, rows top to bottom
// A tile byte is the high byte of the user texture file's sample; read back, sample = byte x 257.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace Assets {

constexpr int64_t kTextureTileBytes = int64_t(1024) * 1024 * 3;  // 3,145,728
constexpr int kTextureDatabaseFailed = -1;                     // with a message
constexpr int kTextureDatabaseNoPath = -8;                     // empty path

// The path with ".tdb" appended unless it already ends in ".tdb" in any case.
QString TextureDatabasePath(const QString& path);

// Progress 0..1 of a database read or write; may be empty.
using TextureDatabaseProgress = std::function<void(double)>;

// Writes the user texture files of userFolder (ending in "/") as a database. Texture n is
// present when its file exists, engine slot 800 + n holds a block and the whole file could be
// read; the presence bytes name exactly the tiles written. The file is written beside the
// target and renamed over it, so an existing database is replaced whole or not at all.
// 0, -8 for an empty path, -1 with *error set when the file cannot be written.
int WriteTextureDatabase(const QString& path, const QString& userFolder, QString* error,
                         const TextureDatabaseProgress& progress = {});

// Replaces the user texture files of userFolder by the set of the database. The file is checked
// first (count 0..64, its length exactly what count and presence bytes promise) and its tiles
// are decoded into temporary files; only then are the old user texture files removed and the
// new ones moved in. A database that fails any of this changes nothing. The caller reloads the
// user texture slots afterwards. 0, -8 for an empty path, -1 with *error set.
int ReadTextureDatabase(const QString& path, const QString& userFolder, QString* error,
                        const TextureDatabaseProgress& progress = {});

struct TextureFolders;

// The main window's two commands: an empty path gives -8; otherwise the save appends ".tdb"
// where missing and writes, and the load reads and then reloads the user texture slots from
// the user texture files in every case (also when the database was refused and the old set
// stayed).
int SaveTextureDatabase(const QString& path, const QString& userFolder, QString* error,
                        const TextureDatabaseProgress& progress = {});
int LoadTextureDatabase(const QString& path, const TextureFolders& folders, QString* error,
                        const TextureDatabaseProgress& progress = {});

}  // namespace Assets
