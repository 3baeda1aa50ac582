// The plain rules of the send-to commands: which file a send writes, which editor slot a host
// application's export button stands for, and the names a series export and a synthetic series
// give their files.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace Export {

// What decides a send's file, copied from the window and the options on the GUI thread.
struct SSendRequest {
    QString baseName;        // the series' combined file name (already "MyImage" when it had none)
    bool useOriginalPath = false;
    QString sourcePath;      // the hand-over's source file; wins over the master for the folder
    QString masterPath;      // the series' master picture
    QString prefix, suffix;  // the options' export prefix and suffix (each joined with "_")
    QString format;          // ".tif", ".jpg", ".tiff"
    QString exportFolder;    // the private export folder ("/" at the end), used without the original path
};

// The folder of a path with a trailing "/" (backslashes read as slashes); empty without one.
QString FolderOf(const QString& path);

// The file a send writes: folder + base + format, where the folder is the source's (then with
// prefix and suffix) or the export folder. A taken name gets "_yyyyMMdd_hhmmss" of now; when
// that is taken too, "_2", "_3", ... after it. exists answers for the file a format writes
// (".tif32" as ".tif"). Empty when even the counter finds no free name.
QString SendTargetPath(const SSendRequest& request, const QDateTime& now,
                       const std::function<bool(const QString&)>& exists);

// The editor slot of a host application's export buttons: "Photoshop" 1, "Lightroom" 2,
// "Photoshop Elements" 3 (exact); -1 for any other.
int SourceApplicationSlot(const QString& application);

// "%1_%2.%3": the target without its ending, the 1-based position with at least two digits, the
// ending. The ending is the file name's (after its last "."); a file name without one keeps the
// whole path as base and gets no ending.
QString NumberedFileName(const QString& target, int position);

}  // namespace Export
