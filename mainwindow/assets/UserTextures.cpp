/*
 * Maps the user texture slot ids 800..863 to their files in the per-user textures folder and tests
 * or removes them; each call first turns the id into a path, whose empty answer for an id outside
 * the range makes the others answer false or kTextureIdOutOfRange.
 */
#include "UserTextures.h"

#include <QFile>

namespace Assets {

QString UserTextureFileName(int n) { return QString::asprintf("sp_%03d.dat", n); }

QString UserTextureFilePath(const QString& userFolder, int id) {
    // Example: id 805 gives n = 5 and "sp_005.dat"; id 864 gives n = 64 and an empty path.
    const int n = id - kUserTextureFirstSlot;
    if (n < 0 || n >= kUserTextureCount) return {};
    return userFolder + UserTextureFileName(n);
}

bool TextureSlotFileExists(const QString& userFolder, int id) {
    const QString path = UserTextureFilePath(userFolder, id);
    return !path.isEmpty() && QFile::exists(path);
}

int DeleteUserTextureFile(const QString& userFolder, int id) {
    const QString path = UserTextureFilePath(userFolder, id);
    if (path.isEmpty()) return kTextureIdOutOfRange;
    QFile::remove(path);
    return 0;
}

void DeleteAllUserTextureFiles(const QString& userFolder) {
    for (int n = 0; n < kUserTextureCount; ++n) DeleteUserTextureFile(userFolder, kUserTextureFirstSlot + n);
}

}  // namespace Assets
