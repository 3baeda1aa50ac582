// Which preset files the presets dock shows, in which order, and the file work behind copying,
// renaming and deleting a preset. Plain functions over folders; the dock (PresetsDock.*) calls
// them and keeps the tiles.
//
// Sources in load order, which is the tile order everywhere:
//   system presets  "settings/" beside the program, "quietrapp_v3_*.ini", not editable
//   add-on presets  "Addons/settings/" in the per-user folder, each active add-on's prefix
//                   followed by "*.ini"; a file two prefixes match is taken once
//   user presets    the per-user folder, "quietrapp_vu_*.ini"
// Every listing takes plain files only, sorted by file name.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CPostProcessing;

namespace PresetCatalogue {

// One add-on record as the catalogue needs it.
struct SAddonRecord {
    bool active = false;
    QString presets;  // "Addon/presets": the name prefix of its preset files
    QString ppxml;    // "Addon/ppxml": its operator file (named in the timing line)
};

// The add-on records 0..127 (the main window's add-on list; tests give a fake).
class IAddonRecords {
public:
    virtual ~IAddonRecords() = default;
    virtual int Count() const = 0;
    virtual SAddonRecord Record(int index) const = 0;
};

enum class ESource { System, Addon, User };

struct SPresetSource {
    QString path;
    ESource source = ESource::System;
    bool Editable() const { return source != ESource::System; }
};

inline constexpr int kMaxAddonRecords = 128;

// "quietrapp_v3_*.ini".
QString SystemNameFilter();
// The folder of the shipped presets: "settings/" in programDir.
QString SystemFolder(const QString& programDir);
// "Addons/settings/" in the per-user folder.
QString AddonFolder(const QString& userFolder);

// Plain files of folder matching the filter, sorted by name, as full paths.
QStringList ListFiles(const QString& folder, const QString& nameFilter);

// Every preset in load order. systemCount receives how many system files were found (0 means
// the program has no presets: the caller ends start-up).
std::vector<SPresetSource> ListPresets(const QString& systemFolder, const QString& userFolder,
                                       const IAddonRecords* addons, int* systemCount = nullptr);

// A user preset: the path contains "_vu_" (letter case as written).
bool IsUserPresetPath(const QString& path);

// The path for the next user preset file: one above the highest number among the present user
// presets (000000 when there is none), and when that name is taken the next free one.
// Creates nothing.
QString NextUserPresetPath(const QString& userFolder);

// Stores a copy of the chain as a user preset at newPath: the copy gets a fresh time stamp, the
// display name and the category "user"; the source chain and its file stay as they are.
// False when the file could not be written.
bool SaveCopy(const CPostProcessing& source, const QString& newPath, const QString& displayName);

// Gives the chain a new display name and writes it into its own file (the file keeps its
// name). On failure the chain keeps its old name.
bool Rename(CPostProcessing& chain, const QString& displayName);

// Removes a user or add-on preset file. False when it still exists afterwards.
bool RemovePresetFile(const QString& path);

}  // namespace PresetCatalogue
