// The favourite presets: "favourites.ini" in the per-user program folder, plain text, one preset
// file path per line in the order they were added. Read once and kept; every change replaces the
// whole file (QSaveFile) and reports whether that worked. Paths are compared exactly (letter case
// included) when asking, adding and removing, so a path is a favourite exactly when it was added.
#pragma once

#include <QString>
#include <QStringList>

class CPresetFavourites {
public:
    // filePath: the full path of the favourites file. Reads it at once; missing or unreadable
    // reads as an empty list.
    explicit CPresetFavourites(QString filePath);

    const QString& FilePath() const { return m_filePath; }
    bool IsFavourite(const QString& presetPath) const;
    // Adds the path (unless listed) or removes every line equal to it. False when the file could
    // not be written; the list then stays as it was before the call.
    bool SetFavourite(bool add, const QString& presetPath);
    const QStringList& Entries() const { return m_entries; }
    // Reads the file again (after another program changed it).
    void Reload();

private:
    bool Write(const QStringList& entries) const;
    QString m_filePath;
    QStringList m_entries;
};
