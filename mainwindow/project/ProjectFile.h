// The project format: a settings file "<name>.quietraProject" with the main window's four keys
// and the groups of every IProject participant, and beside it the data folder
// "<name>.quietradata" with the participants' files, copies of the undo folders "temp%d" and
// "timeline.ini". Plain functions without widgets; the main window supplies progress and
// messages.
#pragma once

#include <QString>

#include "pipeline/chain/Project.h"

#include <functional>
#include <memory>
#include <vector>

class QSettings;

namespace Project {

inline constexpr int kVersion = 300;
inline constexpr int kSaveMode = 8;         // flag set every written project carries
inline constexpr int kDefaultReadMode = 3;  // projects without "SaveMode"
inline constexpr int kMaxUndoFolders = 50000;
inline const QString kExtension = QStringLiteral(".quietraProject");
inline const QString kDataExtension = QStringLiteral(".quietradata");

struct SPaths {
    QString file;        // the project file
    QString folder;      // its folder (text before the last "/")
    QString baseName;    // file name up to its last "."
    QString dataFolder;  // folder + "/" + base name + ".quietradata"
};
SPaths PathsOf(const QString& projectPath);

// The folder of undo point i in a parent folder: parent + "temp<i>" (no trailing "/").
QString UndoFolderIn(const QString& parent, int index);

using ParticipantCall = std::function<void(QSettings&, const QString& dataFolder)>;
// Saves the participants; false when one of them failed.
using ParticipantSave = std::function<bool(QSettings&, const QString& dataFolder)>;
using ProgressCall = std::function<void(float)>;

struct SWriteRequest {
    QString projectPath;
    bool postProcessing = false;
    bool isUndo = false;         // "IsActualProjectUndo"
    bool undoSave = true;        // copy the undo folders and write "timeline.ini"
    int undoLevel = -1;          // newest undo point, -1 none
    QString homePath;            // per-user folder holding "temp%d", with a trailing "/"
    ParticipantSave saveParticipants;  // default: IProject::SaveAll
    ProgressCall progress;             // fractions 0..1, optional
    // Asked when the data folder exists without our project file; empty: refused.
    std::function<bool()> confirmForeignDataFolder;
};

struct SWriteResult {
    bool ok = false;
    QString error;  // translated, for the progress window
};

// Writes the whole project into temporary names and swaps them in only when every part
// succeeded (participants report failures through IProject::ReportSaveFailure); otherwise the
// old project stays untouched and the error says why. Blocks until everything is written.
SWriteResult WriteProject(const SWriteRequest& request);

// The same in two halves. BeginWrite runs on the interface thread: the checks, the temporary
// data folder, the keys of the writer and of every participant (their data files are
// collected as work, IProject::AddDataWork, not written). FinishWrite may then run on a worker
// thread while the participants stay unchanged: the collected data files, the undo copies,
// "timeline.ini" and the swap. A failed BeginWrite leaves nothing behind and needs no
// FinishWrite.
struct SPendingWrite {
    std::vector<std::function<bool()>> dataWork;
    // The collected keys, written to the temporary key file (and synced to disk) by FinishWrite;
    // no thread's event loop touches them meanwhile.
    std::shared_ptr<QSettings> keys;
};
SWriteResult BeginWrite(const SWriteRequest& request, SPendingWrite& pending);
SWriteResult FinishWrite(const SWriteRequest& request, SPendingWrite& pending);

enum class EReadStatus { eOk, eIncomplete, eIncompatible };

struct SProjectHeader {
    EReadStatus status = EReadStatus::eIncomplete;
    int saveMode = kDefaultReadMode;
    bool postProcessing = false;
};

// Checks the project at path: file and data folder present, "Version" at most 300 and a known
// "SaveMode" flag set (0..15; missing reads as 3). Reads nothing else.
SProjectHeader ReadProjectHeader(const QString& projectPath);

// Checks the header, then lets every participant read (default IProject::LoadAll). The
// participants are called only for an eOk header.
SProjectHeader ReadProject(const QString& projectPath, const ParticipantCall& loadParticipants = {});

// The same in three steps, as the save: BeginRead on the interface thread checks the header and
// lets every participant read its keys, collecting the reading of their data files as work
// (IProject::AddLoadWork). FinishRead may then run on a worker thread: the data files, into
// storage the participants do not use yet. SwapInRead, back on the interface thread, lets the
// participants take what was read (or drop it when a read failed). The work is collected only
// for an eOk header; SwapInRead returns whether every read succeeded.
struct SPendingRead {
    std::vector<IProject::SLoadWork> loadWork;
    bool readOk = true;
};
SProjectHeader BeginRead(const QString& projectPath, SPendingRead& pending,
                         const ParticipantCall& loadParticipants = {});
void FinishRead(SPendingRead& pending, const ProgressCall& progress = {});
bool SwapInRead(SPendingRead& pending);

// "Dateifehler: <path> konnte nicht erstellt werden" (translated in the main window's context).
QString CannotCreateText(const QString& path);

}  // namespace Project
