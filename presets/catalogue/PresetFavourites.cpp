/*
 * Keeps the favourite preset paths in memory as a copy of a plain text file. Reload fills the list
 * from the file's non-empty lines. SetFavourite builds a changed copy, hands it to Write, and
 * adopts it only after the whole file was replaced, so the list and the file still agree when
 * writing fails.
 */
#include "presets/catalogue/PresetFavourites.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

CPresetFavourites::CPresetFavourites(QString filePath) : m_filePath(std::move(filePath)) { Reload(); }

void CPresetFavourites::Reload() {
    // Cleared first, so a missing or unreadable file leaves an empty list.
    m_entries.clear();
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank lines are skipped, so an empty path is never listed.
        if (!line.isEmpty()) m_entries.append(line);
    }
}

bool CPresetFavourites::IsFavourite(const QString& presetPath) const {
    return !presetPath.isEmpty() && m_entries.contains(presetPath, Qt::CaseSensitive);
}

bool CPresetFavourites::SetFavourite(bool add, const QString& presetPath) {
    if (presetPath.isEmpty()) return false;
    // Changes go to a copy so m_entries stays untouched if the write fails.
    QStringList entries = m_entries;
    if (add) {
        // Nothing to change: true without touching the file.
        if (entries.contains(presetPath, Qt::CaseSensitive)) return true;
        entries.append(presetPath);
    } else {
        if (entries.removeAll(presetPath) == 0) return true;
    }
    if (!Write(entries)) return false;
    m_entries = entries;
    return true;
}

bool CPresetFavourites::Write(const QStringList& entries) const {
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&file);
    for (const QString& entry : entries) out << entry << '\n';
    out.flush();
    // A stream error discards the temporary file, so the old favourites file stays.
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
