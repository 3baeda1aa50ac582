// Registers the project file type for the current user, the freedesktop way: a shared-MIME-info
// package that claims the project glob, and a desktop entry that opens such files with this
// program. Nothing machine-wide is touched.
#pragma once

#include <QString>
#include <functional>


class CFileTypeRegistration {
public:
    struct SResult {
        bool ok = true;             // false after a write failure (message in error)
        bool claimedGlob = false;   // the MIME package is in place
        bool foreignOwner = false;  // the glob belongs to another type: left alone
        QString error;
    };

    // dataHome: $XDG_DATA_HOME or ~/.local/share. ownerOfGlob: answers the MIME type that
    // currently owns a file name with the extension ("" for none); by default the MIME database.
    CFileTypeRegistration(QString dataHome = QString(), QString programPath = QString());
    void SetOwnerLookup(std::function<QString(const QString& fileName)> lookup) {
        m_ownerOfGlob = std::move(lookup);
    }
    // Runs update-mime-database / update-desktop-database after a change (default on).
    void SetRunDatabaseTools(bool run) { m_runTools = run; }

    SResult RegisterFileType(const QString& progId, const QString& description,
                             const QString& extension, int iconIndex);

    static QString MimeTypeName(const QString& progId);
    // The Exec value of a desktop entry for the program: the path quoted by the quoting rules of
    // freedesktop desktop entries, then the file placeholder. Empty for a path that cannot be
    // written there (control characters).
    static QString ExecLine(const QString& programPath);
    QString DesktopFile() const;
    QString MimePackageFile() const;
    QString IconFile() const;

private:
    // Writes the file through a temporary file; true when the content is in place. changed is
    // set when the content differed.
    static bool WriteIfChanged(const QString& path, const QByteArray& content, bool& changed);
    void RunTool(const QString& tool, const QString& folder) const;

    QString m_dataHome;
    QString m_programPath;
    std::function<QString(const QString&)> m_ownerOfGlob;
    bool m_runTools = true;
};
