// Installed add-ons: the start check that fills the window's table of 128 records from the
// ".zedorer" descriptions in "Addons/" of the per-user folder, and the import of a package. A
// package is its description file and, beside it, the subfolders it names: the operator
// definitions (xml/ppxml), settings ("*.ini") and textures ("*.dat"). The import copies them into
// "Addons/", "Addons/xml/", "Addons/settings/" and "Addons/textures/" and writes the package's
// file list ("Addons/" + NAME + ".ini": "Amount", "name%d", "size%d", "remove%d",
// "checksize%d"); the start check accepts an add-on that fits the program and whose checked files
// still have their recorded sizes. Plain functions, no widget; GUI thread or any thread.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "mainwindow/assets/AddonInformation.h"

namespace Assets {

constexpr int kMaxAddons = 128;
// The identity value a package's "Addon/hash" must carry to be imported.
constexpr int32_t kAddonIdentity = 0x51756574;
// The record's `rejected` after the start check.
enum EAddonState : int32_t { eAS_OK = 0, eAS_INCOMPATIBLE = 1, eAS_CHANGED_FILES = 2 };

using TraceFn = std::function<void(const QString&)>;

// The start check: exactly kMaxAddons records, the i-th of the i-th description by name; only
// records with `active` set are in use. A listed file outside "Addons/" counts as changed.
std::vector<SAddonInformation> LoadAllAddonInformation(const QString& homePath, const TraceFn& trace = {});

struct SAddonImport {
    enum EOutcome { eNothing, eIncompatible, eNeedsNewerProgram, eFailed, eImported } outcome = eNothing;
    SAddonInformation addon;
    QString fileName;           // the description's file name
    QStringList installed;      // the files written, in file-list order
    QString failedFile;         // eFailed: the file that could not be copied or the list
};
// Imports the package whose description is at descriptionPath ("\" read as "/"). Nothing is
// copied for a package of another family, with another identity or needing a newer program.
// Files are replaced through a temporary copy and a rename; a failed copy stops the import.
SAddonImport ImportAddon(const QString& homePath, const QString& descriptionPath);

}  // namespace Assets
