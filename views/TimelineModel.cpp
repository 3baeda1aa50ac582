/*
 * Implements the timeline rules as free functions over the per-user folder, where point i is the
 * folder temp<i>. Formatting helpers build captions, the title and the hover HTML. Measuring
 * helpers add up file sizes and ask the drive for free space, and the delete-count rules turn
 * those numbers into how many of the oldest points must go. DeletePointFolders removes one folder
 * and renames the later ones down, and RepairPointFolders renumbers whatever is left after a
 * partial failure.
 */
#include "views/TimelineModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <map>

namespace Timeline {

QString ShortCaption(const QString& caption) {
    // Example: a 30-character caption gives 22 characters plus "...", 25 in all. A caption of
    // exactly 25 stays whole.
    return caption.size() > 25 ? caption.left(22) + QStringLiteral("...") : caption;
}

QString BuildTitle(const QString& title, int count, double usageGB, double freeGB, const QString& oneText,
                   const QString& manyText, const QString& availableText) {
    QString text = title;
    // Parts with nothing to say are left out: no count at 0, no usage at 0 and no free space below
    // 0.
    if (count > 0) text += QStringLiteral(" - %1 ").arg(count) + (count == 1 ? oneText : manyText);
    if (usageGB > 0) text += QStringLiteral(" - %1 GB ").arg(usageGB, 0, 'f', 2);
    if (freeGB >= 0) text += QStringLiteral("(%1 GB ").arg(freeGB, 0, 'f', 2) + availableText + QStringLiteral(")");
    return text;
}

int SuggestedDeleteCount(double usageGB, double freeGB, int n, int keep, double requiredGB) {
    // n is the highest index, so there are n + 1 points.
    if (!(usageGB > 0 && freeGB > 0 && (freeGB < requiredGB || n >= keep) && n >= 1)) return -1;
    // Example: n of 9 (ten points) with keep 8 gives 2, which leaves eight.
    const int excess = n < keep ? 0 : n - keep + 1;
    if (freeGB < requiredGB) {
        const double average = usageGB / double(n + 1);
        // At most the number of points (tiny points would give counts beyond any int).
        return std::max(excess, int(std::min(double(n + 1), (requiredGB - freeGB) / average)));
    }
    return excess;
}

bool MustDeleteMore(double usageGB, double freeGB, int n, int keep, double requiredGB) {
    if (usageGB <= 0 || freeGB <= 0 || n < 1) return false;
    // With enough space, deleting stops once the highest index drops below keep, so keep points
    // remain. Short of space, it goes on down to the last point.
    return !(freeGB >= requiredGB && n < keep);
}

QString PointFolder(const QString& home, int index) { return home + QStringLiteral("temp%1").arg(index); }

QString MakeTooltip(const QString& home, int index, const QString& caption) {
    QString path = PointFolder(home, index) + QStringLiteral("/undo.png");
    if (!QFileInfo::exists(path)) path = PointFolder(home, index) + QStringLiteral("/undo.jpg");
    return QStringLiteral("<H3>") + caption.toHtmlEscaped() + QStringLiteral("<br/></H3><img src = '") +
           path.toHtmlEscaped() + QStringLiteral("'>");
}

qint64 FolderBytes(const QString& folder) {
    const QFileInfo root(folder);
    if (root.isSymLink() || !root.isDir()) return 0;
    qint64 sum = 0;
    // Without FollowSymlinks the walk does not descend into linked folders.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isSymLink()) sum += info.size();
    }
    return sum;
}

double UsageGB(const QString& home, int highestIndex) {
    qint64 bytes = 0;
    for (int i = 0; i <= highestIndex; ++i) bytes += FolderBytes(PointFolder(home, i));
    // A GB here is 2^30 bytes, so 1610612736 bytes give 1.5.
    return double(bytes) / double(1 << 30);
}

double FreeGB(const QString& folder) {
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady()) return -1.0;
    return double(storage.bytesAvailable()) / double(1 << 30);
}

namespace {
// Removes a folder with its content; a link is removed as a link, never followed.
bool RemoveFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) return QFile::remove(path);
    if (!info.exists()) return true;
    return QDir(path).removeRecursively();
}
}  // namespace

bool DeletePointFolders(const QString& home, int index, int highestIndex) {
    if (!RemoveFolder(PointFolder(home, index))) return false;
    // Ascending order frees each target before the next rename uses it. The first failure stops
    // the loop and leaves the rest unrenamed.
    for (int j = index; j < highestIndex; ++j)
        if (!QDir().rename(PointFolder(home, j + 1), PointFolder(home, j))) return false;
    return true;
}

int RepairPointFolders(const QString& home) {
    std::map<int, QString> found;
    const QDir dir(home);
    for (const QString& name : dir.entryList({QStringLiteral("temp*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int n = name.mid(4).toInt(&ok);
        // Only canonical names count, so "temp01" is rejected because 1 prints as "temp1". Linked
        // folders are skipped.
        if (ok && n >= 0 && QStringLiteral("temp%1").arg(n) == name && !QFileInfo(home + name).isSymLink())
            found.emplace(n, name);
    }
    int next = 0;
    // The map walks the numbers upward, so gaps close without collisions: 0, 2, 5 become 0, 1, 2.
    // A failed rename leaves that folder uncounted and its target number free for the next one.
    for (const auto& [n, name] : found) {
        if (n != next && !QDir().rename(home + name, PointFolder(home, next))) continue;
        ++next;
    }
    return next;
}

bool WriteNote(const QString& home, int index, const QString& note) {
    const QString folder = PointFolder(home, index);
    const QString file = folder + QStringLiteral("/datetime.ini");
    QTemporaryFile temp(folder + QStringLiteral("/datetime-XXXXXX.ini"));
    if (!temp.open()) return false;
    const QString tempPath = temp.fileName();
    // Only the unique name is needed; the file is closed so that QSettings can write it.
    temp.close();
    {
        QSettings ini(tempPath, QSettings::IniFormat);
        ini.setValue(QStringLiteral("datetime"), note);
        ini.sync();
        // On failure the temporary file is removed when temp goes out of scope.
        if (ini.status() != QSettings::NoError) return false;
    }
    // QFile::rename does not overwrite, so the old note goes first.
    QFile::remove(file);
    if (!QFile::rename(tempPath, file)) return false;
    // The file now lives under the final name, so temp must not remove it.
    temp.setAutoRemove(false);
    return true;
}

}  // namespace Timeline
