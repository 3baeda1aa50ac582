// The plain rules of a batch run: the ISO preset search over a run function, the reference
// picture of a fusion, the remaining-time text of the progress window, the names of result
// files (never over an existing file) and the rename masks of the rename-only run. Qt Core only;
// any thread.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace BatchRun {

// Progress step of a batch run.
constexpr int kBatchStep = 11;
// Tile count from which no previews are computed (the bar still walks to its end).
constexpr int kPreviewTileLimit = 250;

// Whether the previews stage computes the preview of tile index: only below 250 tiles, and only
// the wanted ones (first and second -1: all; else index equals one of them).
bool PreviewComputed(int tileCount, int index, int first, int second);
// The progress bar after the preview stage reached index of count tiles: the integer part of
// maximum x 0.8 + maximum x 0.2 x (index + 1) / count in single precision (0.2 being 1 - 0.8).
int PreviewProgress(int maximum, int index, int count);

// Target result noise of the strength combo (0 "sehr weich" .. 4 "körnig"); others: 0.011.
float StrengthTarget(int strength);

// One ISO preset search. run(iso) runs the denoise preset of that ISO step over the picture and
// answers the measured result noise, or nothing when no preset carries that title (the figure
// before then stands). The search starts at the source ISO's nearest step (clamped to
// 10..5,000,000), walks the steps towards the strength's target and ends with the best step's
// run, so the last run leaves the picture of the best preset.
struct SIsoSearchRun {
    bool ran = false;          // false: the source ISO is unknown (NaN or negative)
    std::vector<int> isos;     // the ISO of every run, in order (the final run included)
    int bestStep = -1;         // best step found (-1: none)
    int finalIso = -1;         // the ISO whose result the picture holds at the end (-1: none)
};
SIsoSearchRun SearchIsoPreset(float sourceIso, int strength, const std::function<std::optional<float>(int iso)>& run);

// The picture a fusion takes as reference: the master (masterIndex >= 0), else the last picture
// below 0.5 mean luminance (the list rises), else the middle one (count / 2); -1 for none.
int FusionReferenceIndex(const std::vector<float>& luminances, int masterIndex);

// Remaining milliseconds after `finished` of n tiles took totalMs: total x (n - finished) /
// finished (0 before the first).
int64_t RemainingEstimateMs(double totalMs, int n, int finished);
// " - geschätze Restzeit: 2 Minuten 5 Sekunden" for an estimate (translated in the context
// "CBatchProcessThread"); empty when below one second.
QString RemainingTimeText(int64_t estimateMs);
// "3/5 abgeschlossen" followed by the remaining-time text.
QString ProgressText(int finished, int n, int64_t estimateMs);

// The path a result is saved under: folder/title + extension, and while the file that save would
// write exists (".tif32" writes ".tif", ".pn8" ".png"), folder/title_0 + extension,
// folder/title_1 + extension, ... The extension stays as given (it chooses the format).
QString UniqueResultPath(const QString& folder, const QString& title, const QString& extension);

// Rename masks. Characters outside "A-Z a-z 0-9 - + ( ) _ space # & $" become "_".
QString SanitizeRenameMask(const QString& mask);
// The new name for a mask: each run of n "#" is a number of at least n digits, zero-padded (the
// first run the series number, the second the picture number, further runs 0); a missing series
// run appends "_###", a missing picture run "_##". Every other character stands as it is.
QString FormatRenameMask(const QString& mask, int seriesNumber, int pictureNumber);
// The target of one file: folder + formatted mask + the source name's tail from its last "."
// (the whole name when it has none).
QString RenameTarget(const QString& folder, const QString& mask, int seriesNumber, int pictureNumber,
                     const QString& sourcePath);
// Copies source to target when target does not exist; true only when the copy reads back equal
// (size and bytes). A failed or unequal copy is removed again.
bool CopyVerified(const QString& source, const QString& target);

}  // namespace BatchRun
