// Presets across the program's boundary: the check that sorts a file chosen for import into one
// outcome, the rich-text report of an import, the copy into the user presets and the export of
// a chain as a user preset. Plain functions over files; the dock's import and export buttons
// (PresetsDock.*) ask for the files and show the report.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class CPostProcessing;

namespace PresetExchange {

// The outcome of the import check of one file.
enum EImportCode {
    eImported = 0,       // to be copied into the user presets
    eNoTimeStamp = 1,    // faulty
    eNoDisplayName = 2,  // faulty
    eNoCategory = 3,     // faulty (also: not readable as INI text, larger than kMaxImportBytes)
    eIncompatible = 4,   // another version family, or written by a newer version
    ePresent = 5,        // the same preset is installed already
    eAddon = 6,          // belongs to an add-on
};

inline constexpr int kVersionFamily = 5;
// VersionBuild + VersionMajor x 10,000,000 + VersionMinor x 100,000 of 3.32.3498, the version
// the preset writer stores.
inline constexpr long long kVersionLimit = 33203498;
// A preset file is a few kilobytes; anything above this is no preset.
inline constexpr long long kMaxImportBytes = 1 << 20;

// What tells two presets apart: the three header texts as written.
struct SPresetKeys {
    QString timeStamp;
    QString displayName;
    QString category;
    bool operator==(const SPresetKeys&) const = default;
};

// The keys of every installed preset: the system presets "quietrapp_v3_*.ini" of systemFolder,
// then the user presets "quietrapp_vu_*.ini" of userFolder, each in name order. Read once per
// import.
std::vector<SPresetKeys> ReadInstalledKeys(const QString& systemFolder, const QString& userFolder);

// The code of one file (EImportCode). Reads nothing but the file; changes nothing.
//  - no "TimeStamp" 1, no "DisplayName" 2, no "Category" 3 (the last missing key decides);
//  - only with all four version keys: a family other than 5, or a version number above the
//    limit, gives 4 (over 1 to 3);
//  - still 0 and the path contains "pp_va_" (letter case as written): 6;
//  - still 0 and an installed preset has the same three header texts: 5.
int CheckImportPresetFile(const QString& path, const std::vector<SPresetKeys>& installed);

// The report of one import, filled file by file in the order the files were chosen.
class CImportReport {
public:
    // A file of the outcome code (0..6); the name is shown as text (HTML-escaped).
    void Add(int code, const QString& fileName);
    // The outcomes that received a file, in the order imported, already present, incompatible,
    // faulty, add-on; each in its colour under its translated heading, two line breaks between.
    QString Text() const;
    int Count(int code) const;

private:
    // 0 imported, 1 present, 2 incompatible, 3 faulty, 4 add-on.
    static int Section(int code);
    std::array<QString, 5> m_lists;
    std::array<int, 5> m_sectionCounts{};
    std::array<int, 7> m_codeCounts{};
};

// Copies the chosen file byte for byte to target (a new user preset path) through a temporary
// file; false when target exists or the copy failed (nothing is left at target then).
bool CopyPresetFile(const QString& source, const QString& target);

// The name the export proposes: the preset's translated category and name, without "/", "\",
// control characters and leading dots; fallback when nothing is left.
QString ProposedExportName(const CPostProcessing& chain, const QString& fallback);

// The folder both file dialogs start in: the presets folder of the options when set, else the
// last dialog folder (empty: the current folder).
QString DialogStartFolder(const QString& lastDialogPath, const QString& presetsFolder);

// Writes the chain to path as a user preset: a preset of another category gets the category
// "user" and a new time stamp; the chain itself and its own file stay as they are.
bool ExportPreset(const CPostProcessing& chain, const QString& path);

}  // namespace PresetExchange
