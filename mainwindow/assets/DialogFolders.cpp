/*
 * Picks where the asset dialogs start and which folder they remember, purely from the strings
 * passed in. The only file-system step is making the chosen file's folder absolute.
 */
#include "DialogFolders.h"

#include <QDir>
#include <QFileInfo>

namespace Assets {

QString ImageDialogStartFolder(const QString& sourcePath, const QString& singleImageFolder, const QString& lastFolder,
                               const QString& picturesFolder) {
    if (!sourcePath.isEmpty()) return sourcePath;
    if (!singleImageFolder.isEmpty()) return singleImageFolder;
    if (!lastFolder.isEmpty()) return lastFolder;
    return picturesFolder;
}

QString TextureDatabaseStartFolder(const QString& singleImageFolder, const QString& lastFolder,
                                   const QString& presetsFolder) {
    // The presets folder is used exactly when a single-image folder is set; an empty lastFolder is
    // returned as it is.
    return singleImageFolder.isEmpty() ? lastFolder : presetsFolder;
}

QString FolderToRemember(const QString& chosenPath, const QString& singleImageFolder) {
    if (chosenPath.isEmpty() || !singleImageFolder.isEmpty()) return {};
    // A relative path resolves against the working folder: "/home/u/pics/a.jpg" gives
    // "/home/u/pics".
    return QDir::fromNativeSeparators(QFileInfo(chosenPath).absolutePath());
}

}  // namespace Assets
