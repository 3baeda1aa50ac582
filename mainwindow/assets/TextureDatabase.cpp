/*
 * Writes the user's texture set into one database file and reads such a file back into user
 * texture files. The writer streams the count, a zeroed presence table and each present texture
 * converted to 8-bit RGB into a QSaveFile, then seeks back to fill in the presence bytes before
 * committing. The reader checks the count and the exact file length before touching any folder,
 * decodes every tile into a temporary folder named after the user folder, and only then deletes
 * the old files and renames the new ones in. The Save and Load wrappers add the extension handling
 * and the slot reload.
 */
#include "TextureDatabase.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <array>
#include <new>
#include <vector>

#include "TextureSlots.h"
#include "UserTextures.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"

namespace Assets {
namespace {

// The writer always emits a presence byte for every user slot, so the count field always equals
// kUserTextureCount.
constexpr int kWrittenCount = kUserTextureCount;
// Number of 16-bit samples in one user texture file, half its byte length.
constexpr size_t kSamples = size_t(kUserTextureBytes / 2);
// Ties the database tile size to the user texture side, so changing one constant without the other
// stops the build.
static_assert(kTextureTileBytes == int64_t(kUserTextureSide) * kUserTextureSide * 3, "a tile is one texture in 8 bits");

// The message is stored only when the caller passed a pointer; the code is always the generic
// failure.
int Fail(QString* error, const QString& text) {
    if (error) *error = text;
    return kTextureDatabaseFailed;
}

void Report(const TextureDatabaseProgress& progress, double value) {
    if (progress) progress(value);
}

// Reads exactly `bytes` bytes.
bool ReadExactly(QFile& file, char* data, qint64 bytes) {
    // read may return fewer bytes than asked, so it loops; 0 at end of file or -1 on error both
    // give false, so a short file never counts as read.
    qint64 done = 0;
    while (done < bytes) {
        const qint64 got = file.read(data + done, bytes - done);
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

// The whole user texture file into samples; false when it is not exactly one texture long or
// cannot be read.
bool ReadUserTexture(const QString& path, std::vector<uint16_t>& samples) {
    QFile file(path);
    // A file of any other length is refused before reading, so no partial or oversized texture is
    // used; samples must already hold kSamples entries.
    if (!file.open(QIODevice::ReadOnly) || file.size() != kUserTextureBytes) return false;
    return ReadExactly(file, reinterpret_cast<char*>(samples.data()), kUserTextureBytes);
}

}  // namespace

// For example "set" becomes "set.tdb", while "SET.TDB" is returned unchanged.
QString TextureDatabasePath(const QString& path) {
    if (path.endsWith(QLatin1String(".tdb"), Qt::CaseInsensitive)) return path;
    return path + QLatin1String(".tdb");
}

int WriteTextureDatabase(const QString& path, const QString& userFolder, QString* error,
                         const TextureDatabaseProgress& progress) {
    // An empty path returns -8 without setting *error.
    if (path.isEmpty()) return kTextureDatabaseNoPath;
    std::vector<uint16_t> samples;
    std::vector<char> tile;
    // Both buffers are allocated before the output is opened; an allocation failure becomes -1
    // with a message instead of an exception.
    try {
        samples.resize(kSamples);
        tile.resize(size_t(kTextureTileBytes));
    } catch (const std::bad_alloc&) {
        return Fail(error, QStringLiteral("not enough memory to write the texture database"));
    }
    // QSaveFile writes to a temporary file and only replaces path on commit, so any early return
    // leaves an existing database as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return Fail(error, QStringLiteral("cannot create %1: %2").arg(path, out.errorString()));
    // The count, then room for the presence bytes, which are known once the tiles are read.
    std::array<char, 4 + kWrittenCount> head{};
    // The count is written byte by byte in little-endian order regardless of host order; 64
    // becomes 0x40, 0, 0, 0.
    head[0] = char(kWrittenCount & 0xFF);
    head[1] = char((kWrittenCount >> 8) & 0xFF);
    head[2] = char((kWrittenCount >> 16) & 0xFF);
    head[3] = char((uint32_t(kWrittenCount) >> 24) & 0xFF);
    // At this point the presence bytes are still all zero and act as placeholders.
    bool ok = out.write(head.data(), qint64(head.size())) == qint64(head.size());
    for (int n = 0; ok && n < kWrittenCount; ++n) {
        const int id = kUserTextureFirstSlot + n;
        // A slot counts only when its file exists, the engine slot holds data and the whole file
        // reads; only then is a tile written and its presence byte set, so tiles and presence
        // always match.
        if (TextureSlotFileExists(userFolder, id) && MP_GetTextureData(id) &&
            ReadUserTexture(UserTextureFilePath(userFolder, id), samples)) {
            MP_MT_ConvertRGB48ToRGB24(kUserTextureSide, kUserTextureSide, samples.data(),
                                      reinterpret_cast<uint8_t*>(tile.data()));
            ok = out.write(tile.data(), kTextureTileBytes) == kTextureTileBytes;
            head[size_t(4 + n)] = 1;
        }
        // Progress advances for every slot, present or not: n + 1 out of 64.
        Report(progress, double(n + 1) / kWrittenCount);
    }
    // Seeks back past the count and overwrites the placeholder zeros with the real presence bytes.
    ok = ok && out.seek(4) && out.write(head.data() + 4, kWrittenCount) == kWrittenCount;
    if (!ok) {
        // The error text is taken first; cancelWriting then discards the temporary file.
        const QString reason = out.errorString();
        out.cancelWriting();
        return Fail(error, QStringLiteral("cannot write %1: %2").arg(path, reason));
    }
    if (!out.commit()) return Fail(error, QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    return 0;
}

int ReadTextureDatabase(const QString& path, const QString& userFolder, QString* error,
                        const TextureDatabaseProgress& progress) {
    if (path.isEmpty()) return kTextureDatabaseNoPath;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("cannot open %1: %2").arg(path, in.errorString()));
    unsigned char countBytes[4] = {};
    if (!ReadExactly(in, reinterpret_cast<char*>(countBytes), 4))
        return Fail(error, QStringLiteral("%1 is not a texture database: it ends before its count").arg(path));
    // Assembled little-endian; a value with the top bit set becomes negative through the int32_t
    // cast and is refused below.
    const int32_t count = int32_t(uint32_t(countBytes[0]) | (uint32_t(countBytes[1]) << 8) |
                                  (uint32_t(countBytes[2]) << 16) | (uint32_t(countBytes[3]) << 24));
    if (count < 0 || count > kUserTextureCount)
        return Fail(error, QStringLiteral("%1 is not a texture database: it names %2 textures (0 to 64 allowed)")
                               .arg(path).arg(count));
    std::array<char, kUserTextureCount> presence{};
    // A count of 0 has no presence bytes and no tiles, so the expected length is just 4.
    if (count > 0 && !ReadExactly(in, presence.data(), count))
        return Fail(error, QStringLiteral("%1 is damaged: it ends in its presence bytes").arg(path));
    int present = 0;
    for (int n = 0; n < count; ++n) present += presence[size_t(n)] != 0 ? 1 : 0;
    // For example, count 64 with 3 present needs 4 + 64 + 3 × 3,145,728 = 9,437,252 bytes; one
    // byte more or less rejects the file before any folder is touched.
    const qint64 expected = 4 + qint64(count) + qint64(present) * kTextureTileBytes;
    if (in.size() != expected)
        return Fail(error, QStringLiteral("%1 is damaged: it holds %2 bytes where its %3 textures need %4")
                               .arg(path).arg(in.size()).arg(present).arg(expected));

    std::vector<unsigned char> tile;
    std::vector<uint16_t> samples;
    try {
        tile.resize(size_t(kTextureTileBytes));
        samples.resize(kSamples);
    } catch (const std::bad_alloc&) {
        return Fail(error, QStringLiteral("not enough memory to read the texture database"));
    }
    // The user folder must exist before the staging folder is created from its path.
    if (!QDir().mkpath(userFolder))
        return Fail(error, QStringLiteral("cannot create the folder %1").arg(userFolder));
    // The new set is decoded beside the old one first, so a failure leaves the old set whole.
    QTemporaryDir staging(userFolder + QStringLiteral(".tdb-XXXXXX"));
    if (!staging.isValid())
        return Fail(error, QStringLiteral("cannot create a temporary folder in %1").arg(userFolder));
    for (int n = 0; n < count; ++n) {
        if (presence[size_t(n)] != 0) {
            if (!ReadExactly(in, reinterpret_cast<char*>(tile.data()), kTextureTileBytes))
                return Fail(error, QStringLiteral("%1 is damaged: tile %2 cannot be read").arg(path).arg(n));
            // Each byte is widened by × 257, so 0 stays 0, 128 becomes 32896 and 255 becomes
            // 65535.
            for (size_t i = 0; i < tile.size(); ++i) samples[i] = uint16_t(tile[i] * 257u);
            // Staged files already carry their final names so they can be renamed directly; on any
            // failure the staging folder is removed when it goes out of scope.
            QFile out(staging.filePath(UserTextureFileName(n)));
            if (!out.open(QIODevice::WriteOnly) ||
                out.write(reinterpret_cast<const char*>(samples.data()), kUserTextureBytes) != kUserTextureBytes ||
                !out.flush())
                return Fail(error, QStringLiteral("cannot write user texture %1: %2").arg(n).arg(out.errorString()));
            // close may still flush buffered data, so its error state is checked separately.
            out.close();
            if (out.error() != QFileDevice::NoError)
                return Fail(error, QStringLiteral("cannot write user texture %1: %2").arg(n).arg(out.errorString()));
        }
        // Progress here covers decoding only; count is at least 1 inside the loop, so the division
        // is safe.
        Report(progress, double(n + 1) / count);
    }
    // The old set is deleted only after every present tile has been staged.
    DeleteAllUserTextureFiles(userFolder);
    for (int n = 0; n < count; ++n) {
        if (presence[size_t(n)] == 0) continue;
        const QString name = UserTextureFileName(n);
        // userFolder is concatenated directly, so it has to end in a separator.
        if (!QFile::rename(staging.filePath(name), userFolder + name))
            return Fail(error, QStringLiteral("cannot move user texture %1 into %2").arg(n).arg(userFolder));
    }
    Report(progress, 1.0);
    return 0;
}

int SaveTextureDatabase(const QString& path, const QString& userFolder, QString* error,
                        const TextureDatabaseProgress& progress) {
    if (path.isEmpty()) return kTextureDatabaseNoPath;
    // Only saving appends the extension; loading uses the path exactly as given.
    return WriteTextureDatabase(TextureDatabasePath(path), userFolder, error, progress);
}

int LoadTextureDatabase(const QString& path, const TextureFolders& folders, QString* error,
                        const TextureDatabaseProgress& progress) {
    if (path.isEmpty()) return kTextureDatabaseNoPath;
    const int result = ReadTextureDatabase(path, folders.user, error, progress);
    // The reload runs whatever the read returned, so the slots match the files on disk; the read's
    // result is passed on.
    ReloadUserTextures(folders);
    return result;
}

}  // namespace Assets
