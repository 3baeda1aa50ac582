/*
 * Derives the file a send-to command writes by searching for a free name through a caller-supplied
 * existence check, so this code never touches the file system itself. It also maps host
 * application names to editor slots, and inserts a two-digit position into series file names.
 */
#include "mainwindow/export/SendTo.h"

#include <QFileInfo>

namespace Export {

// Backslashes are turned into slashes before searching. The folder comes back with forward slashes
// and keeps its trailing one, so a base name can be appended directly.
QString FolderOf(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    const int slash = p.lastIndexOf('/');
    return slash < 0 ? QString() : p.left(slash + 1);
}

QString SendTargetPath(const SSendRequest& request, const QDateTime& now,
                       const std::function<bool(const QString&)>& exists) {
    QString folder = request.exportFolder;
    QString base = request.baseName;
    // With the original path, the folder is the source file's, or the master's when there is no
    // source. Prefix and suffix are added only in this case.
    if (request.useOriginalPath) {
        folder = FolderOf(request.sourcePath.isEmpty() ? request.masterPath : request.sourcePath);
        if (!request.prefix.isEmpty()) base = request.prefix + '_' + base;
        if (!request.suffix.isEmpty()) base = base + '_' + request.suffix;
    }
    auto taken = [&](const QString& stem) {
        QString written = request.format;
        // A ".tif32" format is written as a ".tif" file, so that name is the one checked. The
        // returned path keeps ".tif32" for the writer.
        written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
        return exists(stem + written);
    };
    QString stem = folder + base;
    if (!taken(stem)) return stem + request.format;
    // The timestamp is added once, and the counters then extend the stamped stem: stem_<stamp>_2,
    // stem_<stamp>_3, and so on.
    stem += now.toString(QStringLiteral("_yyyyMMdd_HHmmss"));
    if (!taken(stem)) return stem + request.format;
    for (int n = 2; n < 100000; ++n) {
        const QString numbered = stem + '_' + QString::number(n);
        if (!taken(numbered)) return numbered + request.format;
    }
    // Once the counter has run through 99998 taken names, the result is empty and callers get no
    // target.
    return QString();
}

int SourceApplicationSlot(const QString& application) {
    if (application == QLatin1String("Photoshop")) return 1;
    if (application == QLatin1String("Lightroom")) return 2;
    if (application == QLatin1String("Photoshop Elements")) return 3;
    return -1;
}

QString NumberedFileName(const QString& target, int position) {
    const QString number = QStringLiteral("%1").arg(position, 2, 10, QLatin1Char('0'));
    QString normal = target;
    normal.replace('\\', '/');
    const int slash = normal.lastIndexOf('/');
    // The slash is found in the normalised copy and the dot in the original; both strings have the
    // same length, so the positions compare directly. A dot only counts after the last slash, so
    // "dir.v2/file" becomes "dir.v2/file_03".
    const int dot = target.lastIndexOf('.');
    if (dot <= slash) return target + '_' + number;
    return target.left(dot) + '_' + number + target.mid(dot);
}

}  // namespace Export
