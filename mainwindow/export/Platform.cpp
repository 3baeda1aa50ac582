/*
 * Finds the installed programs of the product family by reading their registration INI files,
 * checks that a program path is an executable regular file, starts programs detached or opens
 * files through the desktop, and prepares and empties the private export folder.
 * ListFamilyPrograms reads every registration before listing any, so the order it answers follows
 * family and version first and file name only within them. PrivateExportFolder checks the folder
 * with lstat, mkdir and chmod on its encoded name, so a link in its place is refused rather than
 * followed. ClearOldExports deletes the matching files in the folder that PrivateExportFolder
 * returns.
 */
#include "mainwindow/export/Platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace Export {

namespace {

// The values of one registration file; a missing key gives an empty string or 0.
struct SRegistration {
    QString path;
    QString displayName;
    int family = 0;
    int version = 0;
};

}  // namespace

// An empty path is refused before any file lookup; folders and files without execute permission
// are refused too.
bool IsStartableProgram(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Registrations with a family below 0 or a version outside 0..4 never match the loops below.
// Example: b.ini (family 0, version 4), c.ini (1, 4), a.ini (1, 2) are listed as b, c, a.
std::vector<SFamilyProgram> ListFamilyPrograms(const QString& familyFolder, int ownFamily, int ownVersion) {
    std::vector<SRegistration> files;
    int maxFamily = 0;
    const QFileInfoList entries = QDir(familyFolder).entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QSettings ini(entry.absoluteFilePath(), QSettings::IniFormat);
        SRegistration r;
        r.path = ini.value(QStringLiteral("Path")).toString();
        r.displayName = ini.value(QStringLiteral("Display_Name")).toString();
        r.family = ini.value(QStringLiteral("Version_Family")).toInt();
        r.version = ini.value(QStringLiteral("Version_Version")).toInt();
        maxFamily = std::max(maxFamily, r.family);
        files.push_back(r);
    }
    std::vector<SFamilyProgram> list;
    for (int family = 0; family <= maxFamily; ++family) {
        // Within one family the higher version comes first; equal pairs keep the name order of the
        // folder listing.
        for (int version = 4; version >= 0; --version) {
            for (const SRegistration& r : files) {
                if (r.family != family || r.version != version) continue;
                // The caller's own family and version pair is never offered.
                if (r.family == ownFamily && r.version == ownVersion) continue;
                // A name that could leave the program's folder names no program of it.
                if (r.displayName.isEmpty() || r.displayName.contains('/') || r.displayName == QLatin1String("..") ||
                    r.path.isEmpty())
                    continue;
                // The program is built only from Path and the checked Display_Name.
                const QString program = r.path + '/' + r.displayName;
                if (IsStartableProgram(program)) list.push_back({r.displayName, program});
            }
        }
    }
    return list;
}

bool CSystemLauncher::StartDetached(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

bool CSystemLauncher::OpenWithDesktop(const QString& path) {
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString PrivateExportFolder(const QString& tempRoot, QString* error) {
    // native drops the trailing slash, so lstat examines the name itself and not what a link there
    // points to.
    const QString folder = QDir(tempRoot).absolutePath() + QStringLiteral("/QuietraExport/");
    const QByteArray native = QFile::encodeName(folder.chopped(1));
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QString();
    };
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        // EEXIST is accepted because the folder may have appeared between lstat and mkdir; the
        // second lstat then examines whatever now holds the name.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return fail(QStringLiteral("cannot create ") + folder);
        if (::lstat(native.constData(), &st) != 0) return fail(QStringLiteral("cannot create ") + folder);
    }
    // lstat does not follow links, so a link to a folder is seen as a link here and refused.
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) return fail(folder + QStringLiteral(" is no folder"));
    if (st.st_uid != ::getuid()) return fail(folder + QStringLiteral(" belongs to another user"));
    // Any mode other than exactly 0700 is narrowed; when chmod fails the folder is refused.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return fail(QStringLiteral("cannot restrict ") + folder);
    return folder;
}

QStringList ClearOldExports(const QString& folder) {
    QStringList removed;
    // "*.ti*" matches .tif, .tiff and .tif32; "*.jp*" matches .jpg, .jpeg and .jp2. Hidden and
    // system entries are listed so they are matched as well.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                                           QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.isSymLink() || !file.isFile()) continue;
        // Only the files whose removal succeeded are answered.
        if (QFile::remove(file.absoluteFilePath())) removed << file.absoluteFilePath();
    }
    return removed;
}

}  // namespace Export
