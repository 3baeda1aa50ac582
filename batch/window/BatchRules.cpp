/*
 * Holds the batch window's rules as free functions that work only on their arguments and Qt value
 * types, with no widgets or shared state. A scan starts in ListSourceFolder, which lists files and
 * passes them through FilterPaths; FilterPaths sorts them and keeps each path that PathPasses
 * accepts against the Extensions list for the type bits. Loading uses WaveSize, ShrinkSize and
 * LoadProgress. Automatic grouping uses JoinsSeries and GroupThreshold to set the bar, then one of
 * the two ChooseTile overloads to pick a tile. The save-format index is stored per mode under
 * SaveFormatKey and checked against the size of that mode's OutputFormats list.
 */
#include "batch/window/BatchRules.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace BatchRules {

// Example: automatic mode with 8 engine threads gives 4 and with 0 threads gives 1; mode 6 gives
// 3.
int WaveSize(int matchMode, int threadCount) {
    if (matchMode == 0) return std::clamp(threadCount, 1, 4);
    if (matchMode >= 1 && matchMode <= 4) return matchMode;
    if (matchMode == 6) return 3;
    if (matchMode == 8) return 4;
    return 1;  // 5, 7, 9, above 9 and anything unknown
}

QStringList Extensions(int typeBits) {
    QStringList list;
    if (typeBits & 1) list << ".jpg" << ".jpeg" << ".jif" << ".jxr" << ".hdp" << ".wdp";
    if (typeBits & 2) list << ".tif" << ".tiff" << ".tif32";
    if (typeBits & 16) list << ".png";
    if (typeBits & 32)
        list << ".jp2" << ".bmp" << ".psd" << ".pcx" << ".tga" << ".pcd" << ".ppm" << ".koa"
             << ".iff" << ".lbm" << ".pict" << ".pct" << ".pic" << ".sgi";
    if (typeBits & 4) list << ".exr" << ".hdr" << ".pfm";
    if (typeBits & 8)
        list << ".dng" << ".cr2" << ".crw" << ".raf" << ".fff" << ".3fr" << ".iiq" << ".kdc"
             << ".dcr" << ".mrw" << ".nef" << ".nrw" << ".nrf" << ".orf" << ".rw2" << ".raw"
             << ".rwl" << ".pef" << ".x3f" << ".srw" << ".sr2" << ".srf" << ".arw";
    return list;
}

// Both sides are lowered to copies on each call, so "B.jpg" and "b.jpg" compare equal, and neither
// counts as greater.
bool CaseInsensitiveGreater(const QString& a, const QString& b) { return b.toLower() < a.toLower(); }

bool PathPasses(const QString& path, const QStringList& extensions, const QString& filterText) {
    const bool extensionOk = std::any_of(extensions.begin(), extensions.end(), [&](const QString& e) {
        return path.endsWith(e, Qt::CaseInsensitive);
    });
    if (!extensionOk) return false;
    if (filterText.isEmpty()) return true;
    // The name part keeps its leading "/", so the filter "/IMG" only matches names that begin with
    // IMG. A path with no "/" is searched whole.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? path : path.mid(slash);
    return name.contains(filterText, Qt::CaseInsensitive);
}

QStringList FilterPaths(QStringList paths, int typeBits, const QString& filterText) {
    // The sort runs before filtering and is stable, so paths that differ only in case keep the
    // order they were listed in.
    std::stable_sort(paths.begin(), paths.end(), CaseInsensitiveGreater);
    const QStringList extensions = Extensions(typeBits);
    QStringList kept;
    for (const QString& p : paths)
        if (PathPasses(p, extensions, filterText)) kept << p;
    return kept;
}

QSize ShrinkSize(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float pixels = w * h;
    // The negated test also returns the size unchanged when the product is NaN. Example: 4000 x
    // 3000 is exactly 12,000,000, which is not above the limit, so it stays.
    if (!(pixels > kShrinkPixelLimit)) return QSize(width, height);
    // 12,000,000 x the single-precision 0.9: both sides are scaled by r, not by its root.
    const float r = static_cast<float>(10799999.713897705 / static_cast<double>(pixels));
    // Example: 4000 x 4000 = 16,000,000 gives r ≈ 0.675, so both sides become 2700 and the result
    // is 2700 x 2700.
    const float nw = w * r;
    const float nh = h * r;
    return QSize(static_cast<int>(nw), static_cast<int>(nh));
}

// NaN fails both comparisons, so a picture without a usable brightness never joins.
bool JoinsSeries(float brightness) { return brightness >= 0.01f && brightness < 0.95f; }

float GroupThreshold(float brightness, int alignMtbSize) {
    float t = alignMtbSize == 6 ? 0.4f : 0.5f;
    // Example: brightness 0.9 with size 4 gives 0.5 - 0.1 = 0.4. Brightness 0.1 with size 6 gives
    // 0.4 - 0.1 = 0.3, so very dark or very bright pictures join more easily.
    if (brightness >= 0.8f) t -= brightness - 0.8f;
    if (brightness <= 0.2f) t -= 0.2f - brightness;
    return t;
}

int ChooseTile(const std::vector<STileCandidate>& tiles, float threshold) {
    int chosen = -1;
    float t = threshold;
    // Example with threshold 0.5 and tiles {1, 0.6}, {3, 0.9}, {2, 0.6}. Tile 2 sets t to 0.6,
    // tile 1 is full and skipped, and tile 0 does not beat 0.6, so 2 is returned.
    for (int i = static_cast<int>(tiles.size()) - 1; i >= 0; --i) {
        const STileCandidate& c = tiles[static_cast<size_t>(i)];
        if (c.count >= 3) continue;
        // A NaN similarity counts as 0 and so never beats a threshold that is 0 or above.
        const float s = std::isnan(c.similarity) ? 0.0f : c.similarity;
        if (s >= 0.99f) return i;
        if (s > t) {
            chosen = i;
            t = s;
        }
    }
    return chosen;
}

int ChooseTile(const std::vector<int>& counts, float threshold, const std::function<float(int)>& similarity,
               const std::function<float(int)>& bound) {
    int chosen = -1;
    float t = threshold;
    for (int i = static_cast<int>(counts.size()) - 1; i >= 0; --i) {
        if (counts[static_cast<size_t>(i)] >= 3) continue;
        // s <= bound <= t < 0.99: the tile neither wins at once nor beats t.
        if (bound && t < 0.99f && bound(i) <= t) continue;
        const float v = similarity(i);
        const float s = std::isnan(v) ? 0.0f : v;
        if (s >= 0.99f) return i;
        if (s > t) {
            chosen = i;
            t = s;
        }
    }
    return chosen;
}

QString TileTitle(const QString& fileName, bool addExtension) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    return addExtension && dot >= 0 ? base + QLatin1Char('_') + extension : base;
}

QString ImagesTitle(const QString& base, int visibleTiles) {
    if (visibleTiles < 0) return base;
    return base + QStringLiteral(": %1").arg(visibleTiles);
}

int SeriesAreaHeight(int mainWindowHeight, bool browserMode, bool compact) {
    if (browserMode) return std::max(265, mainWindowHeight - 370);
    if (compact) return 120;
    return std::max(120, mainWindowHeight - 490);
}

int LoadProgress(int maximum, int finished, int total) {
    // Guards against dividing by zero. Example: maximum 1000 with 5 of 20 loads done gives 1000 x
    // 0.8 x 5 / 20 = 200.
    if (total <= 0) return 0;
    const float v = static_cast<float>(maximum) * kLoadProgressShare * static_cast<float>(finished) /
                    static_cast<float>(total);
    return static_cast<int>(v);
}

std::vector<SOutputFormat> OutputFormats(bool fusionMode) {
    std::vector<SOutputFormat> list;
    // Outside fusion mode the list has 9 entries; in fusion mode only the 4 floating-point formats
    // remain, so indexes mean different formats per mode.
    if (!fusionMode) {
        list = {{".tif", "TIF 8-Bit (*.tif)"},     {".jpg", "Jpeg 8-Bit (*.jpg)"},
                {".tiff", "TIFF 16-Bit (*.tiff)"}, {".png", "PNG 16-Bit (*.png)"},
                {".jp2", "Jpeg 16-Bit (*.jp2)"}};
    }
    list.push_back({".hdr", "Radiance RGBE (*.hdr)"});
    list.push_back({".exr", "Open EXR (*.exr)"});
    list.push_back({".tif32", "TIFF 32-Bit (*.tif32)"});
    list.push_back({".pfm", "Portable Floatmap 32-Bit (*.pfm)"});
    return list;
}

QString SaveFormatFile(const QString& programFolder) { return programFolder + QStringLiteral("batchsaveformat.ini"); }

QString SaveFormatKey(bool fusionMode) {
    return fusionMode ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp");
}

int LoadSaveFormatIndex(const QString& programFolder, bool fusionMode) {
    // The defaults point at ".jpg" outside fusion mode and at ".hdr" in fusion mode.
    const int fallback = fusionMode ? 0 : 1;
    const QString file = SaveFormatFile(programFolder);
    if (!QFile::exists(file)) return fallback;
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.contains(SaveFormatKey(fusionMode))) return fallback;
    bool ok = false;
    const int index = settings.value(SaveFormatKey(fusionMode)).toInt(&ok);
    const int count = static_cast<int>(OutputFormats(fusionMode).size());
    // Example: a stored 6 read in fusion mode, where the list has 4 entries, falls back to 0.
    return ok && index >= 0 && index < count ? index : fallback;
}

bool SaveSaveFormatIndex(const QString& programFolder, bool fusionMode, int index) {
    // Creates the folder first, so that the settings file can be written into a folder that does
    // not exist yet.
    QDir().mkpath(programFolder);
    const QString file = SaveFormatFile(programFolder);
    // QSettings writes through its own temporary file and rename.
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(SaveFormatKey(fusionMode), index);
    settings.sync();
    // The status is read after sync, so a failed write shows up here rather than later.
    return settings.status() == QSettings::NoError;
}

}  // namespace BatchRules

#include <QDirIterator>
#include <QFileInfo>

namespace BatchRules {

QStringList ListSourceFolder(const SBatchScanRequest& request) {
    QStringList paths;
    const QFileInfo folder(request.sourcePath);
    if (request.sourcePath.isEmpty() || folder.isRelative() || !folder.isDir()) return paths;
    if (request.recursive) {
        // Recursive listing also takes hidden files and builds paths from the absolute folder. The
        // flat listing below does neither and joins the path exactly as given.
        QDirIterator it(folder.absoluteFilePath(), QDir::Files | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            if (info.isFile()) paths << info.filePath();
        }
    } else {
        const QDir dir(request.sourcePath);
        const QFileInfoList entries =
            dir.entryInfoList(QStringList{QStringLiteral("*.*")}, QDir::Files | QDir::System, QDir::Name);
        for (const QFileInfo& info : entries)
            if (info.isFile()) paths << request.sourcePath + QLatin1Char('/') + info.fileName();
    }
    return FilterPaths(paths, request.typeBits, request.filterText);
}

}  // namespace BatchRules
