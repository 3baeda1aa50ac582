/*
 * Keeps the history as numbered INI entry files plus PNG thumbnails in one folder, with the
 * counter of the last number in "index.ini". Adding an entry first takes the next number from the
 * counter, then writes the entry file and, if asked, its thumbnail. It then calls Tidy, which
 * drops older entries that repeat the new one and trims each kind to its limit. Listing scans the
 * folder and keeps only valid entries. Every getter opens the entry file again through QSettings.
 */
#include "views/HistoryStore.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>
#include <QTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/imaging/Rescale.h"

namespace {
// The key of the k-th recorded picture path, zero-padded to five digits: Key(3) gives
// "ImagePath_00003".
QString Key(int k) { return QStringLiteral("ImagePath_%1").arg(k, 5, 10, QChar('0')); }
}  // namespace

// The buffer holds width x height pixels of three 16-bit samples each, with rows back to back and
// no padding.
bool CPngThumbnailWriter::WriteThumbnail(const QString& pn8Path, const uint16_t* rgb48, int width, int height) {
    if (!rgb48 || width <= 0 || height <= 0) return false;
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) return false;
    // The copy goes row by row because a QImage scan line may be padded. Each sample keeps only
    // its high byte: 51400 >> 8 gives 200.
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        const uint16_t* src = rgb48 + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width * 3; ++x) row[x] = uchar(src[x] >> 8);
    }
    QString target = pn8Path;
    // The ".pn8" suffix becomes ".png", so the file lands on CHistoryStore::ThumbnailPath. A path
    // with any other ending is written as it is.
    if (target.endsWith(QStringLiteral(".pn8"))) target.chop(4), target += QStringLiteral(".png");
    // QSaveFile writes to a temporary file. commit() renames it into place, and cancelWriting()
    // throws it away, so a failed save leaves no partial PNG.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

CHistoryStore::CHistoryStore(const QString& folder, IHistoryThumbnailWriter& writer)
    : m_folder(folder), m_writer(writer) {}

// m_folder must end with a separator. Entry 42 becomes "hist_000000042.ini". NumberOf depends on
// the nine-digit padding.
QString CHistoryStore::EntryPath(int n) const {
    return m_folder + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QChar('0'));
}

QString CHistoryStore::ThumbnailPath(int n) const {
    return m_folder + QStringLiteral("image_%1.png").arg(n, 9, 10, QChar('0'));
}

int CHistoryStore::NumberOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // Eighteen characters are "hist_" (5), nine digits and ".ini" (4). A name whose middle part
    // does not parse as an integer gives -1.
    if (!name.startsWith(QStringLiteral("hist_")) || !name.endsWith(QStringLiteral(".ini")) || name.size() != 18)
        return -1;
    bool ok = false;
    const int n = name.mid(5, 9).toInt(&ok);
    return ok ? n : -1;
}

int CHistoryStore::ReadHistoryIndex() const {
    // A missing index file or key reads as 0, so the first entry written is number 1.
    return QSettings(m_folder + QStringLiteral("index.ini"), QSettings::IniFormat).value("Index", 0).toInt();
}

void CHistoryStore::WriteHistoryIndex(int index) {
    QSettings s(m_folder + QStringLiteral("index.ini"), QSettings::IniFormat);
    s.setValue("Index", index);
}

QSize CHistoryStore::ThumbnailSize(int width, int height) {
    if (width <= 0 || height <= 0) return QSize();
    // The scale factor s makes the area about 50,000 pixels. For 6000 x 4000, s = sqrt(480), about
    // 21.91, which gives 273 x 182 (49,686 pixels). Small pictures are enlarged: 100 x 100 gives
    // 223 x 223.
    const float s = std::sqrt(float(width) * float(height) / 50000.0f);
    return QSize(std::max(1, int(float(width) / s)), std::max(1, int(float(height) / s)));
}

void CHistoryStore::AddHistoryEntry(bool project, const QString& projectPath, const SHistorySeries* series) {
    const int n = WriteEntryFile(project, projectPath, series);
    // 0 means WriteEntryFile wrote nothing (batch mode or history not ready). The thumbnail is
    // written before Tidy, and Tidy only removes entries older than the new one.
    if (n <= 0) return;
    if (series) WriteHistoryThumbnail(m_folder, n, series->image, series->width, series->height, m_writer);
    // Duplicates of the new entry removed, then the limits kept, in one pass over the folder.
    Tidy(ReadHistoryIndex(), true);
}

int CHistoryStore::AddHistoryEntryWithoutThumbnail(bool project, const QString& projectPath,
                                                   const SHistorySeries* series) {
    // Unlike AddHistoryEntry, the caller gets the number back so it can call WriteHistoryThumbnail
    // itself, possibly on another thread.
    const int n = WriteEntryFile(project, projectPath, series);
    if (n <= 0) return 0;
    Tidy(ReadHistoryIndex(), true);
    return n;
}

int CHistoryStore::WriteEntryFile(bool project, const QString& projectPath, const SHistorySeries* series) {
    // Both UI flags are checked first, so nothing is created, not even the folder or the index,
    // while either blocks.
    if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryReady() != 1) return 0;
    QDir().mkpath(m_folder);
    // The counter is stored before the entry file is written. The number is used up even if the
    // entry write fails later.
    const int n = ReadHistoryIndex() + 1;
    WriteHistoryIndex(n);
    QSettings e(EntryPath(n), QSettings::IniFormat);
    e.setValue("IsProject", project);
    if (project) e.setValue("ProjectPath", projectPath);
    const QDate date = QDate::currentDate();
    e.setValue("Date", QLocale().toString(date, QLocale::LongFormat));
    e.setValue("Time", QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
    e.setValue("NumberOfDay", int(date.toJulianDay()));
    e.setValue("ProductFamily", kProductFamily);
    if (series) {
        int k = 0;
        // Synthetic pictures are skipped and k counts only the recorded ones. The keys therefore
        // stay contiguous from 0 to Images - 1, which IsEntryValid and the readers loop over.
        for (const SHistoryPicture& p : series->pictures)
            if (!p.synthetic) e.setValue(Key(k++), p.path);
        e.setValue("Images", k);
        if (series->hasMaster) {
            e.setValue("CameraData", series->cameraData);
            e.setValue("Width", series->masterWidth);
            e.setValue("Height", series->masterHeight);
        }
    }
    // The file is flushed before the number is returned, because Tidy opens it again through a new
    // QSettings.
    e.sync();
    return n;
}

bool CHistoryStore::WriteHistoryThumbnail(const QString& folder, int n, const uint16_t* image, int width, int height,
                                          IHistoryThumbnailWriter& writer) {
    if (!image || width <= 0 || height <= 0 || n <= 0) return false;
    const QSize t = ThumbnailSize(width, height);
    std::vector<uint16_t> buffer;
    // A huge picture could make the buffer allocation fail. The caught bad_alloc turns that into a
    // false result instead of an exception.
    try {
        buffer.resize(size_t(t.width()) * size_t(t.height()) * 3);
    } catch (const std::bad_alloc&) {
        return false;  // the entry stays without thumbnail
    }
    {
        // The engine's task pool serves one caller at a time.
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        MP_MT_RescaleRegion(float(t.width()), float(t.height()), float(t.width()), float(width), float(height), 0.0f,
                            0.0f, float(width), float(height), image, buffer.data());
    }
    // The writer gets the ".pn8" name. CPngThumbnailWriter turns it into the ".png" that
    // ThumbnailPath and the view look up.
    return writer.WriteThumbnail(folder + QStringLiteral("image_%1.pn8").arg(n, 9, 10, QChar('0')), buffer.data(),
                                 t.width(), t.height());
}

bool CHistoryStore::IsHistoryEntryValid(const QString& path, bool* isProject) {
    if (!QFileInfo::exists(path)) return false;
    QSettings e(path, QSettings::IniFormat);
    return IsEntryValid(e, isProject);
}

bool CHistoryStore::IsEntryValid(const QSettings& e, bool* isProject) {
    // An entry is valid only if it has both keys and a ProductFamily that parses as kProductFamily
    // (5). Any other family is rejected.
    if (!e.contains("IsProject") || !e.contains("ProductFamily")) return false;
    bool ok = false;
    if (e.value("ProductFamily").toInt(&ok) != kProductFamily || !ok) return false;
    const bool project = e.value("IsProject").toBool();
    if (isProject) *isProject = project;
    if (project) {
        if (!e.contains("ProjectPath")) return false;
        return QFileInfo(e.value("ProjectPath").toString()).isFile();
    }
    if (!e.contains("Images")) return false;
    // Every recorded picture must still exist as a file. An entry with Images = 0 passes.
    const int images = e.value("Images").toInt();
    for (int k = 0; k < images; ++k)
        if (!e.contains(Key(k)) || !QFileInfo(e.value(Key(k)).toString()).isFile()) return false;
    return true;
}

bool CHistoryStore::IsHistoryEntryProject(int n) const {
    return QSettings(EntryPath(n), QSettings::IniFormat).value("IsProject", false).toBool();
}

void CHistoryStore::CreateHistoryLists(QStringList* projects, QStringList* images, bool wantProjects,
                                       bool wantImages) const {
    QElapsedTimer timer;
    timer.start();
    // The folder is listed (not 1..Index): numbers beyond a damaged index still count.
    std::vector<int> numbers;
    for (const QString& name : QDir(m_folder).entryList({QStringLiteral("hist_*.ini")}, QDir::Files)) {
        const int n = NumberOf(name);
        if (n >= 1) numbers.push_back(n);
    }
    // The numeric sort makes both lists oldest first, which the limit trimming and the browser's
    // ordering rely on.
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) {
        const QString path = EntryPath(n);
        bool project = false;
        if (!IsHistoryEntryValid(path, &project)) continue;
        // Each valid entry goes to exactly one list. A list that is not wanted, or whose pointer
        // is null, is simply not filled.
        if (project && wantProjects && projects) *projects << path;
        if (!project && wantImages && images) *images << path;
    }
    if (MP_UI_GetLogOutput()) std::printf("CreateHistoryLists: %lld ms\n", static_cast<long long>(timer.elapsed()));
}

void CHistoryStore::RemoveEntry(const QString& path) {
    const int n = NumberOf(path);
    std::printf("Remove: %s\n", qPrintable(path));
    QFile::remove(path);
    // The entry file is removed whatever its name. The thumbnail is removed only when the name
    // yields a number.
    if (n >= 0) {
        std::printf("Remove: %s\n", qPrintable(ThumbnailPath(n)));
        QFile::remove(ThumbnailPath(n));
    }
}

// newest = -1 skips the duplicate check and applies only the limits.
void CHistoryStore::CleanupHistoryEntries() { Tidy(-1, true); }

// Removes the repeats of entry n without trimming to the limits.
void CHistoryStore::RemoveDuplicateHistoryEntries(int n) { Tidy(n, false); }

void CHistoryStore::Tidy(int newest, bool cleanup) {
    const std::string dashes(63, '-');
    if (cleanup && MP_UI_GetLogOutput()) std::printf("%s\nCleanupHistoryEntries\n", dashes.c_str());
    // The newest entry's keys, which a duplicate repeats.
    bool project = false;
    int images = 0;
    QString projectPath;
    QStringList paths;
    if (newest >= 0) {
        QSettings e(EntryPath(newest), QSettings::IniFormat);
        project = e.value("IsProject", false).toBool();
        images = e.value("Images", 0).toInt();
        projectPath = e.value("ProjectPath").toString();
        for (int k = 0; k < images; ++k) paths << e.value(Key(k)).toString();
    }
    // One pass over the folder (each entry file read once): an older entry that repeats the
    // newest goes with its thumbnail; the remaining valid entries are counted.
    std::vector<int> numbers;
    for (const QString& name : QDir(m_folder).entryList({QStringLiteral("hist_*.ini")}, QDir::Files)) {
        const int i = NumberOf(name);
        if (i >= 0) numbers.push_back(i);
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList projectList, imageList;
    for (int i : numbers) {
        const QString path = EntryPath(i);
        // An older entry counts as a duplicate only when IsProject, Images, ProjectPath and every
        // image path in order all match the newest entry. Entry newest itself never matches,
        // because i < newest is required.
        const QSettings o(path, QSettings::IniFormat);
        if (newest >= 0 && i < newest && o.value("IsProject", false).toBool() == project &&
            o.value("Images", 0).toInt() == images && o.value("ProjectPath").toString() == projectPath) {
            bool same = true;
            for (int k = 0; same && k < images; ++k) same = o.value(Key(k)).toString() == paths[k];
            if (same) {
                RemoveEntry(path);
                continue;
            }
        }
        bool isProject = false;
        // Removed duplicates were skipped by continue, so only surviving valid entries with a
        // number of at least 1 are counted. IsEntryValid reads the QSettings that is already open.
        if (cleanup && i >= 1 && IsEntryValid(o, &isProject)) (isProject ? projectList : imageList) << path;
    }
    if (!cleanup) return;
    std::printf("Project entries found: %d - %d allowed\n", int(projectList.size()), kMaxProjects);
    std::printf("Image entries found: %d - %d allowed\n", int(imageList.size()), kMaxImages);
    // The lists are oldest first, so the first size - limit entries go. With 253 picture entries
    // and a limit of 250, indexes 0 to 2 are removed. At or below the limit the loop does not run.
    for (int i = 0; i < projectList.size() - kMaxProjects; ++i) RemoveEntry(projectList[i]);
    for (int i = 0; i < imageList.size() - kMaxImages; ++i) RemoveEntry(imageList[i]);
    if (MP_UI_GetLogOutput()) std::printf("%s\n", dashes.c_str());
}

void CHistoryStore::ClearHistory() {
    const QDir dir(m_folder);
    // Every file matching "*.*" is removed, hidden ones and "index.ini" included, so the counter
    // reads 0 again and numbering restarts at 1.
    for (const QString& name : dir.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden, QDir::Name))
        QFile::remove(dir.filePath(name));
}

QString CHistoryStore::GetHistoryEntryDateTime(const QString& path) {
    QSettings e(path, QSettings::IniFormat);
    return e.value("Date").toString() + QStringLiteral(", ") + e.value("Time").toString();
}

int CHistoryStore::GetHistoryEntryImageCount(const QString& path) {
    // A missing Images key reads as 1 here, while GetHistoryEntryImagePaths treats it as 0.
    return QSettings(path, QSettings::IniFormat).value("Images", 1).toInt();
}

QStringList CHistoryStore::GetHistoryEntryImagePaths(const QString& path) {
    QSettings e(path, QSettings::IniFormat);
    QStringList out;
    const int images = e.value("Images", 0).toInt();
    for (int k = 0; k < images; ++k) out << e.value(Key(k)).toString();
    return out;
}

int CHistoryStore::GetHistoryEntryDayNumber(const QString& path) {
    // An entry without NumberOfDay gets kMissingDayNumber instead of a real Julian day.
    return QSettings(path, QSettings::IniFormat).value("NumberOfDay", kMissingDayNumber).toInt();
}

QString CHistoryStore::GetHistoryEntryCameraData(const QString& path) {
    return QSettings(path, QSettings::IniFormat).value("CameraData").toString();
}

int CHistoryStore::GetHistoryEntryWidth(const QString& path) {
    // A missing Width or Height reads as -1. DrawInfo shows the resolution only when both are
    // positive.
    return QSettings(path, QSettings::IniFormat).value("Width", -1).toInt();
}

int CHistoryStore::GetHistoryEntryHeight(const QString& path) {
    return QSettings(path, QSettings::IniFormat).value("Height", -1).toInt();
}

QString CHistoryStore::GetHistoryEntryProjectPath(const QString& path) {
    return QSettings(path, QSettings::IniFormat).value("ProjectPath").toString();
}
