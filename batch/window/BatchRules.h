// The batch window's plain state and rules: the record the scan and the load jobs read (made on
// the GUI thread, never widgets or statics), the load waves, the file-type and text filters,
// the shrink of very large pictures, the automatic grouping decision, tile and group titles,
// the tile area's height and the output formats with their remembered index
// (batchsaveformat.ini). Everything here is Qt Core only and runs on any thread.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What a scan and its load jobs need, copied from the controls on the GUI thread.
struct SBatchScanRequest {
    QString sourcePath;      // the scanned source folder (empty: nothing is listed)
    bool recursive = false;  // "Unterverzeichnisse einbeziehen"
    int typeBits = 63;       // file-type item data: 1 JPEG, 2 TIFF, 4 HDR, 8 RAW, 16 PNG, 32 others
    QString filterText;      // text filter, matched against the name part
    int matchMode = 1;       // grouping combo: 0 automatic, 1 single pictures, 2..9 n-picture groups
    bool logOutput = false;  // trace lines on standard output
};

// The window's modes and engine values that decide its rules.
struct SBatchWindowState {
    bool browserMode = false;  // image-data browser: processing controls hidden
    bool fusionMode = false;   // fusion formats only, no presets
    bool renameOnly = false;   // copies under new names
    int threadCount = 1;       // engine worker threads (automatic grouping's wave size)
    int alignMtbSize = 4;      // engine alignment bitmap size (6 lowers the grouping threshold)
    SBatchScanRequest scan;
};

namespace BatchRules {

// Pictures above this many pixels are shrunk right after decoding.
constexpr float kShrinkPixelLimit = 12000000.0f;
// File count from which the tile area is made compact.
constexpr int kCompactFileCount = 250;
// Share of the progress bar that loading fills.
constexpr float kLoadProgressShare = 0.8f;

// Load threads started at once for a grouping mode: 1..4 -> mode, 6 -> 3, 8 -> 4, 5/7/9 and
// above -> 1, 0 (automatic) -> min(4, threads); never below 1.
int WaveSize(int matchMode, int threadCount);

// The admitted extensions (with the dot, lower case) of the file-type bits, in group order
// JPEG, TIFF, PNG, others, HDR, RAW.
QStringList Extensions(int typeBits);

// true when b sorts before a case-insensitively, so that a sort with it runs descending.
bool CaseInsensitiveGreater(const QString& a, const QString& b);

// The scan's filter: the path ends with one of the extensions (any case) and, for a non-empty
// filter, the name part (from the last "/" on, that "/" included) contains it (any case).
bool PathPasses(const QString& path, const QStringList& extensions, const QString& filterText);

// Sorts descending case-insensitively and keeps the paths that pass, in that order.
QStringList FilterPaths(QStringList paths, int typeBits, const QString& filterText);

// The size a loaded w x h picture is shrunk to: unchanged up to 12,000,000 pixels, otherwise
// both sides times r = 10,799,999.71 / (w x h) in single precision, each side truncated.
QSize ShrinkSize(int width, int height);

// Automatic grouping: whether a picture of mean luminance b may join a series (0.01 <= b < 0.95;
// NaN never), and the similarity it must exceed to join one.
bool JoinsSeries(float brightness);
float GroupThreshold(float brightness, int alignMtbSize);

// One tile as the grouping sees it: its picture count and the candidate's similarity to it.
struct STileCandidate {
    int count = 0;
    float similarity = 0.0f;
};

// The tile (index into `tiles`, in list order) a picture joins, or -1 for a tile of its own.
// Tiles are visited from the last: full ones (3 pictures) are passed over, 0.99 or more wins at
// once, otherwise the most similar above the threshold; on a tie the later tile keeps it.
int ChooseTile(const std::vector<STileCandidate>& tiles, float threshold);
// The same choice asking each tile's similarity only when it can still matter: full tiles are
// not asked, none after one reaches 0.99, and none whose bound (never below its similarity; no
// bound function: none) is at or below the best similarity so far or the threshold, since
// such a tile can neither win nor raise the bar. counts[i]: tile i's picture count.
int ChooseTile(const std::vector<int>& counts, float threshold, const std::function<float(int)>& similarity,
               const std::function<float(int)>& bound = {});

// A tile's title from its first picture's file name: "base_ext" with the extension option on,
// "base" without (a name without a dot stays whole).
QString TileTitle(const QString& fileName, bool addExtension);

// The images group's title: "Bilder: n" (n >= 0), the base alone for n < 0.
QString ImagesTitle(const QString& base, int visibleTiles);

// The tile area's fixed height for the main window's height.
int SeriesAreaHeight(int mainWindowHeight, bool browserMode, bool compact);

// The progress bar value after `finished` of `total` loads (0.8 of the range for loading).
int LoadProgress(int maximum, int finished, int total);

// One output format: the extension appended to results and the (untranslated) combo text.
struct SOutputFormat {
    const char* extension;
    const char* text;
};
std::vector<SOutputFormat> OutputFormats(bool fusionMode);

// batchsaveformat.ini in the per-user program folder (ends with "/").
QString SaveFormatFile(const QString& programFolder);
QString SaveFormatKey(bool fusionMode);  // "saveformat_fusion" / "saveformat_pp"
// The remembered combo index of the mode; the mode's default (0 fusion, 1 otherwise) when the
// file or key is missing, the value is not a number or lies outside the mode's list.
int LoadSaveFormatIndex(const QString& programFolder, bool fusionMode);
// Writes the index under the mode's key; false when the file could not be written.
bool SaveSaveFormatIndex(const QString& programFolder, bool fusionMode, int index);

}  // namespace BatchRules

namespace BatchRules {
// The scan's listing of the request's folder: regular files only (a FIFO or device named like a
// picture would block a load job), with subfolders when asked, else names with a dot; then
// sorted and filtered like FilterPaths. Empty for an empty, relative or missing folder.
QStringList ListSourceFolder(const SBatchScanRequest& request);
}  // namespace BatchRules
