/*
 * Writes the INI files that start-up leaves in the per-user and shared family folders, copies the
 * editor plug-in, and sends standard output into a trace log. The Write* functions create their
 * folder first, write through QSettings and report success only from the status after a flush.
 * BrowserPageToOpen reads the program folder's link file and also increments a start counter in
 * oem.ini, so each call counts as one start. StartupLog replaces file descriptor 1 with the log
 * file and keeps a duplicate of the old descriptor until Restore or destruction puts it back.
 */
#include "app/StartupFiles.h"

#include <FreeImage.h>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <iostream>

#include "app/Version.h"
#include "engine/core/Helper.h"

namespace Startup {

QString ProgramHomePath() {
    return QDir::homePath() + "/" + QLatin1String(Quietra::kProductFolder) + "/";
}

QString FamilyFolder() { return QDir::homePath() + "/Vantix Series"; }

namespace {
// sync() writes pending values to disk first, so status() reflects write errors and not just the
// values held in memory.
bool Synced(QSettings& settings) {
    settings.sync();
    return settings.status() == QSettings::NoError;
}
}  // namespace

bool WriteFamilyRegistration(const QString& programFolder, const QString& familyFolder) {
    QDir().mkpath(familyFolder);
    QSettings settings(familyFolder + "/" + QLatin1String(Quietra::kProductFolder) + ".ini",
                       QSettings::IniFormat);
    settings.setValue("Path", programFolder);
    // If no file passes the filter, Display_Name and Application are not written by this call.
    const QFileInfoList files =
        QDir(programFolder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (name.contains("OpenCL", Qt::CaseInsensitive) ||
            name.contains("unins", Qt::CaseInsensitive) || name.startsWith("GpuGate"))
            continue;
        QString display = name;
        // The extension is cut case-insensitively, so both "Quietra.exe" and "Quietra.EXE" become
        // "Quietra".
        if (display.endsWith(".exe", Qt::CaseInsensitive)) display.chop(4);
        settings.setValue("Display_Name", display);
        settings.setValue("Application", programFolder + "/" + name);
    }
    settings.setValue("Version_Family", Quietra::kFamilyVersion);
    settings.setValue("Version_Version", Quietra::kFamilyGeneration);
    settings.setValue("Version_Major", Quietra::kVersionMajor);
    settings.setValue("Version_Minor", Quietra::kVersionMinor);
    settings.setValue("Version_Build", Quietra::kVersionBuild);
    return Synced(settings);
}

bool WritePluginIni(const QString& homeFolder, const QString& programFolder) {
    QDir().mkpath(homeFolder);
    QSettings settings(homeFolder + "plugin.ini", QSettings::IniFormat);
    QString path = QDir::fromNativeSeparators(programFolder);
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    settings.setValue("ApplicationPath", path);
    settings.setValue("MaxImages", 3);
    return Synced(settings);
}

bool WriteLanguageSwitch(const QString& homeFolder, const QString& languageSwitch) {
    QString locale;
    // Only these exact strings match; any other switch returns before the folder is created.
    if (languageSwitch == QLatin1String("-Lang_DE")) locale = "de_DE";
    else if (languageSwitch == QLatin1String("-Lang_EN")) locale = "en_GB";
    else if (languageSwitch == QLatin1String("-Lang_FR")) locale = "fr_FR";
    else return false;
    QDir().mkpath(homeFolder);
    QSettings settings(homeFolder + "language.ini", QSettings::IniFormat);
    settings.setValue("locale", locale);
    return Synced(settings);
}

bool CopyEditorPlugin(const QString& programFolder, const QString& configLocation) {
    const QString source = programFolder + "/LightroomPlugin";
    const QString editor = configLocation + "/Adobe/Lightroom";
    // An empty configLocation is rejected first, because otherwise the editor path would become
    // the absolute "/Adobe/Lightroom".
    if (configLocation.isEmpty() || !QFileInfo(source).isDir() || !QFileInfo(editor).isDir())
        return false;
    return Helper::CopyPath(source, editor + "/Modules", true, true);
}

QString BrowserPageToOpen(const QString& programFolder, const QString& homeFolder) {
    const QString linkFile = programFolder + "/settings/link_quietra.ini";
    if (!QFileInfo::exists(linkFile)) return QString();
    const QString page =
        QSettings(linkFile, QSettings::IniFormat).value("openbrowserpage").toString();
    if (page.isEmpty()) return QString();
    QDir().mkpath(homeFolder);
    QSettings oem(homeFolder + "oem.ini", QSettings::IniFormat);
    // A missing key reads as 0, so the first counted start stores 1 and the third stores 3 and
    // returns empty. The counter is written before the URL checks, so a rejected page still uses
    // up a start.
    const uint loaded = oem.value("loaded", 0u).toUInt() + 1u;
    oem.setValue("loaded", loaded);
    oem.sync();
    if (loaded != 1 && loaded != 2) return QString();
    // The page is handed to the desktop's URL opener: only web pages, never a local program.
    const QUrl url(page, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // StrictMode parsing plus the non-empty host test turns away inputs such as "http:page" that
    // carry a scheme but no host.
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return QString();
    return page;
}

StartupLog::StartupLog(const QString& homeFolder) {
    QDir().mkpath(homeFolder);
    const QByteArray path = QFile::encodeName(homeFolder + "startup.log");
    // O_TRUNC starts a fresh log on each start, and O_CLOEXEC keeps this descriptor out of child
    // processes.
    const int log = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) return;
    // Both the C++ and C buffers are flushed before the swap, so output buffered earlier goes to
    // the old destination and not into the log.
    std::cout.flush();
    std::fflush(stdout);
    m_savedOutput = ::dup(STDOUT_FILENO);
    // If dup fails, nothing is redirected. If dup2 fails, the saved copy is closed and reset, so
    // IsOpen reports false and Restore does nothing.
    if (m_savedOutput >= 0 && ::dup2(log, STDOUT_FILENO) < 0) {
        ::close(m_savedOutput);
        m_savedOutput = -1;
    }
    ::close(log);
}

StartupLog::~StartupLog() { Restore(); }

// Restore can be called more than once. After the first call m_savedOutput is -1, so later calls
// and the destructor return at once.
void StartupLog::Restore() {
    if (m_savedOutput < 0) return;
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(m_savedOutput, STDOUT_FILENO);
    ::close(m_savedOutput);
    m_savedOutput = -1;
}

// Output goes through printf to stdout, so while a StartupLog is active these messages land in
// startup.log. The format name is printed only for a known format.
void FreeImageMessagePrinter(int format, const char* message) {
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN) {
        const char* name = FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(format));
        std::printf("%s Format\n", name ? name : "");
    }
    std::printf("%s\n ***\n", message ? message : "");
}

}  // namespace Startup
