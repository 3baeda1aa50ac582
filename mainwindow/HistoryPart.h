// The main window's history entries: after a load of pictures and after a project was saved,
// the history store (views/HistoryStore) records the series, the project path and a thumbnail
// of the image processing works on, written by the result writer as an 8-bit PNG.
#pragma once

#include <QString>

class ZyrMainWindow;

namespace History {

// The history folder of the window's per-user folder ("History/" at the end).
QString Folder(const ZyrMainWindow& window);
// One entry for the window's current series; projectPath only for a project entry.
// The entry is written at once; its thumbnail follows from a thread of its own.
void AddEntry(ZyrMainWindow& window, bool project, const QString& projectPath = QString());
// Whether a thumbnail or its hand-over to the GUI thread is still due.
bool ThumbnailsPending();
// Blocks until every thumbnail is written and delivers the hand-overs.
void WaitForThumbnails();

}  // namespace History
