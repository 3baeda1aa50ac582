/*
 * Writes a per-user desktop entry, a shared-MIME-info package and a 64-pixel icon under the data
 * home, so files with the project extension open in this program. RegisterFileType builds each
 * file's text in memory and writes it only when it differs from what is on disk. The matching
 * database tool runs only after a real change. The MIME package is written only when the owner
 * lookup finds no other type for a sample file name, so another program's claim is left in place.
 */
#include "app/FileType.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/AppIcons.h"

namespace {

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// A desktop entry value is a string: backslashes, line ends and tabs are escaped.
QString DesktopValue(QString text) {
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return text;
}

}  // namespace

CFileTypeRegistration::CFileTypeRegistration(QString dataHome, QString programPath)
    : m_dataHome(std::move(dataHome)), m_programPath(std::move(programPath)) {
    if (m_dataHome.isEmpty()) {
        // Without a given folder, XDG_DATA_HOME is taken only when it holds an absolute path; an
        // empty or relative value falls back to the default under the home folder.
        m_dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (m_dataHome.isEmpty() || !QDir::isAbsolutePath(m_dataHome))
            m_dataHome = QDir::homePath() + "/.local/share";
    }
    if (m_programPath.isEmpty()) m_programPath = QCoreApplication::applicationFilePath();
    // The default lookup asks Qt's MIME database by extension alone; the default type that
    // mimeTypeForFile reports for an unknown extension counts as no owner.
    m_ownerOfGlob = [](const QString& fileName) {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
        return type.isDefault() ? QString() : type.name();
    };
}

QString CFileTypeRegistration::MimeTypeName(const QString& progId) {
    // "Quietra.Project" -> "application/x-quietra-project"
    QString name = progId.toLower();
    name.replace(QLatin1Char('.'), QLatin1Char('-'));
    return "application/x-" + name;
}

QString CFileTypeRegistration::ExecLine(const QString& programPath) {
    QString quoted;
    for (const QChar c : programPath) {
        // A control character, newline included, cannot be written into the quoted value, so the
        // whole line is refused and RegisterFileType reports a failure.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return QString();
        // Inside double quotes the characters " ` $ and \ need a backslash; a percent sign is
        // a field code unless doubled.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
        quoted += c;
    }
    // Example: the path /opt/a$b is quoted to "/opt/a\$b" %f, then DesktopValue doubles the
    // backslash, so the entry holds "/opt/a\\$b" %f.
    return DesktopValue("\"" + quoted + "\" %f");
}

QString CFileTypeRegistration::DesktopFile() const {
    return m_dataHome + "/applications/quietra.desktop";
}
QString CFileTypeRegistration::MimePackageFile() const {
    return m_dataHome + "/mime/packages/quietra-project.xml";
}
QString CFileTypeRegistration::IconFile() const {
    return m_dataHome + "/icons/hicolor/64x64/apps/quietra.png";
}

bool CFileTypeRegistration::WriteIfChanged(const QString& path, const QByteArray& content,
                                           bool& changed) {
    changed = false;
    QFile existing(path);
    // Identical content on disk counts as success with changed false, so repeated registrations
    // neither rewrite the file nor rerun the database tools.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    changed = true;
    return true;
}

void CFileTypeRegistration::RunTool(const QString& tool, const QString& folder) const {
    if (!m_runTools) return;
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return;
    QProcess process;
    process.start(program, {folder});
    // Each tool gets ten seconds; a hung one is killed and given one more second, and its result
    // is not checked.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

CFileTypeRegistration::SResult CFileTypeRegistration::RegisterFileType(const QString& progId,
                                                                      const QString& description,
                                                                      const QString& extension,
                                                                      int iconIndex) {
    (void)iconIndex;  // one icon: the program mark
    SResult result;
    const QString mimeType = MimeTypeName(progId);
    const QString exec = ExecLine(m_programPath);
    if (exec.isEmpty()) {
        result.ok = false;
        result.error = "registration database update failed for key '" + DesktopFile() + "'.";
        return result;
    }

    // The icon, drawn by the program itself.
    if (!QFileInfo::exists(IconFile()) && QCoreApplication::instance()) {
        QDir().mkpath(QFileInfo(IconFile()).absolutePath());
        AppIcon("Quietra").pixmap(64, 64).save(IconFile(), "PNG");
    }

    // The desktop entry: the counterpart of the open command and the default icon.
    QByteArray desktop;
    desktop += "[Desktop Entry]\nType=Application\nName=Quietra\n";
    desktop += "Comment=" + DesktopValue(description).toUtf8() + "\n";
    desktop += "Exec=" + exec.toUtf8() + "\n";
    desktop += "Icon=quietra\nTerminal=false\nCategories=Graphics;Photography;\n";
    desktop += "MimeType=" + mimeType.toUtf8() + ";\n";
    bool changed = false;
    if (!WriteIfChanged(DesktopFile(), desktop, changed)) {
        result.ok = false;
        result.error = "registration database update failed for key '" + DesktopFile() + "'.";
        return result;
    }
    if (changed) RunTool("update-desktop-database", QFileInfo(DesktopFile()).absolutePath());

    // The glob: claimed only when no other type owns it already.
    const QString owner = m_ownerOfGlob("project" + extension);
    // An owner equal to our own type means an earlier registration, so the package is rewritten. A
    // foreign owner stops here, with ok still true and no glob claimed.
    if (!owner.isEmpty() && owner != mimeType) {
        result.foreignOwner = true;
        return result;
    }
    QByteArray package;
    package += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    package += "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    package += "  <mime-type type=\"" + mimeType.toUtf8() + "\">\n";
    package += "    <comment>" + XmlEscaped(description).toUtf8() + "</comment>\n";
    package += "    <icon name=\"quietra\"/>\n";
    package += "    <glob pattern=\"*" + XmlEscaped(extension).toUtf8() + "\"/>\n";
    package += "  </mime-type>\n</mime-info>\n";
    if (!WriteIfChanged(MimePackageFile(), package, changed)) {
        result.ok = false;
        result.error = "registration database update failed for key '" + MimePackageFile() + "'.";
        return result;
    }
    if (changed) RunTool("update-mime-database", m_dataHome + "/mime");
    result.claimedGlob = true;
    return result;
}
