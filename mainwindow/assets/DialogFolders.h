// Where the asset dialogs (open a picture, save or open a texture database) start, and which
// folder they remember in "lastsaveformat.ini" under "lastDialogPath".
#pragma once

#include <QString>

namespace Assets {

// The picture dialog: a plug-in hand-over's source path goes first, then the options'
// single-image folder, then the remembered folder, then the system's pictures folder.
QString ImageDialogStartFolder(const QString& sourcePath, const QString& singleImageFolder, const QString& lastFolder,
                               const QString& picturesFolder);

// The texture database dialogs: the remembered folder, or the options' presets folder when the
// options name a single-image folder; no fallback.
QString TextureDatabaseStartFolder(const QString& singleImageFolder, const QString& lastFolder,
                                   const QString& presetsFolder);

// The folder to store as the last one after a dialog: the chosen file's folder, or empty (store
// nothing) when nothing was chosen or the options name a single-image folder.
QString FolderToRemember(const QString& chosenPath, const QString& singleImageFolder);

}  // namespace Assets
