// Installed add-ons: the start check that fills the window's table of 128 records from the
// ".vxaddon" descriptions in "Addons/" of the per-user folder, the start-up clean-up of files no
// file list names any more, the import and the removal of a package. A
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
// The extension of a package's description file (compared case-sensitively).
constexpr const char* kAddonExtension = ".vxaddon";
// The identity value a package's "Addon/hash" must carry to be imported.
constexpr int32_t kAddonIdentity = 0x51756574;
// The record's `rejected` after the start check.
enum EAddonState : int32_t { eAS_OK = 0, eAS_INCOMPATIBLE = 1, eAS_CHANGED_FILES = 2 };

using TraceFn = std::function<void(const QString&)>;

// The start check: exactly kMaxAddons records, the i-th of the i-th description by name; only
// records with `active` set are in use. A listed file outside "Addons/" counts as changed.
std::vector<SAddonInformation> LoadAllAddonInformation(const QString& homePath, const TraceFn& trace = {});

struct SAddonImport {
    enum EOutcome { eNothing, eIncompatible, eNeedsNewerProgram, eUnsafePath, eFailed, eImported } outcome = eNothing;
    SAddonInformation addon;
    QString fileName;           // the description's file name
    QStringList installed;      // the files written, in file-list order
    QString failedFile;         // eFailed, eUnsafePath: the file that could not be copied or the list
};
// Imports the package whose description is at descriptionPath ("\" read as "/"). Nothing is
// copied for a package of another family, with another identity or needing a newer program.
// A description whose file names the reader dropped, a source that leaves the package's folder
// or a destination that leaves "Addons/" (canonical paths) refuses the import before anything is
// copied. Files are replaced through a temporary copy and a rename; a source that already is its
// destination stays as it is; a failed copy, folder or list write stops the import.
SAddonImport ImportAddon(const QString& homePath, const QString& descriptionPath);

// The start-up clean-up: deletes the files of "Addons/textures/" and "Addons/settings/" that no
// file list in "Addons/" names (a listed x.dat keeps x.jpg and x.tif beside it), then removes the
// empty add-on folders. Symbolic links are neither followed nor deleted.
void RemoveUnusedAddonFiles(const QString& homePath, const TraceFn& trace = {});

// Records found at start, in use or rejected.
int CountInstalledAddons(const std::vector<SAddonInformation>& table);

struct SAddonRemoval {
    bool listFound = false;   // the package's file list existed with "Amount" above 0
    QStringList deleted;      // the listed files deleted, then the file list itself
};
// Removes the installed package whose description is "Addons/" + fileName (only its file name
// counts): the files its list marks for removal whose canonical path lies under "Addons/", then
// the list itself. Settings and textures go with the next start's clean-up.
SAddonRemoval RemoveAddon(const QString& homePath, const QString& fileName);

// The information box's HTML: one green (in use) or red (rejected) line per installed record,
// then the restart section with the packages imported and removed in this run. Names are
// escaped; texts are translated in the main window's context.
QString AddonInformationHtml(const std::vector<SAddonInformation>& table, const QStringList& imported,
                             const QStringList& removed, const QString& productName);

}  // namespace Assets
