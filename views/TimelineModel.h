// The undo timeline's rules as plain functions over the per-user folder: point i lives in
// "temp<i>" there. Tile captions, the title line, the hover preview, the disk usage, which of
// the oldest points have to go, and deleting a point with the renumbering of the folders
// behind it. Nothing here follows symbolic links.
#pragma once

#include <QString>
#include <QStringList>

namespace Timeline {

// The caption on a tile: longer than 25 characters gives the first 22 and "...".
QString ShortCaption(const QString& caption);

// "Undo-Eintrag"/"Undo-Einträge" and "verfügbar" come translated; usage and free in GB, free
// below 0 when the drive could not be asked.
QString BuildTitle(const QString& title, int count, double usageGB, double freeGB, const QString& oneText,
                   const QString& manyText, const QString& availableText);

// How many of the oldest points have to go: -1 when nothing is measured to need it.
int SuggestedDeleteCount(double usageGB, double freeGB, int highestIndex, int keep, double requiredGB);
// Whether DeleteOldestPoints goes on deleting (the last point is always kept).
bool MustDeleteMore(double usageGB, double freeGB, int highestIndex, int keep, double requiredGB);

QString PointFolder(const QString& home, int index);  // home ends with "/"
// The hover preview: caption and the point's preview image ("undo.png", else "undo.jpg"),
// both escaped for HTML.
QString MakeTooltip(const QString& home, int index, const QString& caption);

// Size of every file below a folder (links are counted as themselves, never followed).
qint64 FolderBytes(const QString& folder);
double UsageGB(const QString& home, int highestIndex);
// Free space of the drive holding the folder in GB; -1 when it cannot be asked.
double FreeGB(const QString& folder);

// Removes "temp<index>" and renames the folders behind it down by one. false when any removal
// or rename failed (the folders are then as far as it got).
bool DeletePointFolders(const QString& home, int index, int highestIndex);
// After a failure: the folders "temp<i>" that exist, renumbered 0, 1, 2 ... without gaps in
// their old order. Returns the number of points.
int RepairPointFolders(const QString& home);

// Writes the note as "datetime" into the point's "datetime.ini" (temp file + rename).
bool WriteNote(const QString& home, int index, const QString& note);

}  // namespace Timeline
