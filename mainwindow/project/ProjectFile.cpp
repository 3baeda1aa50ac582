/*
 * Saves and loads a project as a settings file of header keys and participant groups, with a data
 * folder beside it. Writing goes to names ending in ".saving". BeginWrite fills the keys and
 * collects the participants' data work. FinishWrite syncs the keys, runs that work, copies the
 * undo folders, then swaps the new data folder and file in by renames and moves the old ones back
 * if a step fails. Reading checks the header, collects load work, runs it and lets each
 * participant take or drop the result.
 */
#include "mainwindow/project/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "mainwindow/project/ProjectFolders.h"
#include "pipeline/chain/Project.h"

namespace Project {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// Replaces target by source in one step (POSIX rename replaces an existing file).
bool RenameOver(const QString& source, const QString& target) {
    std::error_code ec;
    // Errors come back in ec rather than as exceptions, so a failed rename is just false.
    std::filesystem::rename(QFile::encodeName(source).toStdString(),
                            QFile::encodeName(target).toStdString(), ec);
    return !ec;
}

bool IsFolder(const QString& path) {
    const QFileInfo info(path);
    // A link to a folder does not count, although isDir follows it.
    return info.isDir() && !info.isSymLink();
}

void Report(const SWriteRequest& r, float fraction) {
    if (r.progress) r.progress(fraction);
}

}  // namespace

SPaths PathsOf(const QString& projectPath) {
    SPaths p;
    p.file = projectPath;
    // Example: "/a/b/x.quietraProject" gives folder "/a/b", base name "x" and data folder
    // "/a/b/x.quietradata"; without any "/" the folder is empty and the data folder is relative,
    // and "/x.quietraProject" gives an empty folder but data folder "/x.quietradata".
    const int slash = projectPath.lastIndexOf('/');
    p.folder = slash >= 0 ? projectPath.left(slash) : QString();
    const QString name = slash >= 0 ? projectPath.mid(slash + 1) : projectPath;
    const int dot = name.lastIndexOf('.');
    p.baseName = dot >= 0 ? name.left(dot) : name;
    p.dataFolder = (slash >= 0 ? p.folder + "/" : QString()) + p.baseName + kDataExtension;
    return p;
}

QString UndoFolderIn(const QString& parent, int index) {
    QString base = parent;
    if (!base.isEmpty() && !base.endsWith('/')) base += '/';
    // ("/home/u", 3) gives "/home/u/temp3"; an empty parent gives "temp3".
    return base + QString::asprintf("temp%d", index);
}

QString CannotCreateText(const QString& path) {
    return Tr("Dateifehler:") + " " + path + " " + Tr("konnte nicht erstellt werden");
}

namespace {

struct STempNames {
    SPaths paths;
    QString tempFile, tempData, oldData;
};

STempNames TempNames(const SWriteRequest& r) {
    STempNames n;
    n.paths = PathsOf(r.projectPath);
    // The temporary names are fixed and sit beside the targets, so the next save finds and clears
    // whatever an interrupted save left behind.
    n.tempFile = n.paths.file + ".saving";
    n.tempData = n.paths.dataFolder + ".saving";
    n.oldData = n.paths.dataFolder + ".old";
    return n;
}

SWriteResult Failed(const STempNames& n, const QString& error) {
    QFile::remove(n.tempFile);
    RemoveDir(n.tempData);
    SWriteResult result;
    result.error = error;
    return result;
}

// Collects the participants' data work for the time of the broadcast.
class CCollectDataWork {
public:
    CCollectDataWork() {
        IProject::TakeDataWork();  // nothing left over from an interrupted save
        IProject::SetCollectDataWork(true);
    }
    // Collection is switched off when the scope ends, on every path out of BeginWrite.
    ~CCollectDataWork() { IProject::SetCollectDataWork(false); }
};

}  // namespace

SWriteResult BeginWrite(const SWriteRequest& r, SPendingWrite& pending) {
    const STempNames n = TempNames(r);
    const SPaths& paths = n.paths;
    pending.dataWork.clear();
    // A tiny first fraction tells the caller that the save has started.
    Report(r, 0.001f);
    if (!IsFolder(paths.folder.isEmpty() ? QStringLiteral(".") : paths.folder))
        return Failed(n, CannotCreateText(paths.file));
    // A data folder that belongs to no project of ours is somebody else's: not replaced unasked.
    if (QFileInfo::exists(paths.dataFolder) && !QFileInfo::exists(paths.file) &&
        !(r.confirmForeignDataFolder && r.confirmForeignDataFolder()))
        return Failed(n, CannotCreateText(paths.dataFolder));
    // Leftovers of an interrupted save are removed before the new temporary folder is made.
    QFile::remove(n.tempFile);
    if (!RemoveDir(n.tempData) || !QDir().mkpath(n.tempData)) return Failed(n, CannotCreateText(paths.folder));

    const auto keys = std::make_shared<QSettings>(n.tempFile, QSettings::IniFormat);
    QSettings& settings = *keys;
    // Drops any keys already in a file of that name, so only this save's keys are written.
    settings.clear();
    settings.setValue("Version", kVersion);
    settings.setValue("PostProcessing", r.postProcessing);
    settings.setValue("SaveMode", kSaveMode);
    settings.setValue("IsActualProjectUndo", r.isUndo);
    bool participantsFailed = false;
    {
        const CCollectDataWork collect;
        if (r.saveParticipants) {
            participantsFailed = !r.saveParticipants(settings, n.tempData);
        } else {
            IProject::SaveAll(settings, n.tempData);
            participantsFailed = IProject::SaveFailed();
        }
        pending.dataWork = IProject::TakeDataWork();
    }
    if (participantsFailed) {
        pending.dataWork.clear();
        settings.sync();  // written now, so that the clean-up below removes it
        return Failed(n, CannotCreateText(paths.dataFolder));
    }
    // The key file is written with the data files: its sync to disk would stall this thread.
    keys->moveToThread(nullptr);
    pending.keys = keys;
    SWriteResult result;
    result.ok = true;
    return result;
}

SWriteResult FinishWrite(const SWriteRequest& r, SPendingWrite& pending) {
    const STempNames n = TempNames(r);
    const SPaths& paths = n.paths;
    const QString& tempData = n.tempData;
    const QString& oldData = n.oldData;
    if (pending.keys) {
        pending.keys->sync();
        // Both the settings status and the presence of the file decide; the keys are released
        // either way.
        const bool keysWritten = pending.keys->status() == QSettings::NoError && QFileInfo::exists(n.tempFile);
        pending.keys.reset();
        if (!keysWritten) {
            pending.dataWork.clear();
            return Failed(n, CannotCreateText(paths.file));
        }
    }
    bool dataFailed = false;
    for (auto& work : pending.dataWork)
        if (!work || !work()) dataFailed = true;
    pending.dataWork.clear();
    if (dataFailed) return Failed(n, CannotCreateText(paths.dataFolder));

    if (r.undoSave) {
        // Example: undoLevel 3 copies temp0..temp3 and reports 0.8125, 0.875, 0.9375 and 1.0;
        // undoLevel -1 copies nothing but still writes timeline.ini with -1.
        const int level = std::min(r.undoLevel, kMaxUndoFolders - 1);
        for (int i = 0; i <= level; ++i) {
            const QString source = UndoFolderIn(r.homePath, i);
            const QString target = UndoFolderIn(tempData, i);
            std::printf("copyDir: %s -> %s\n", qPrintable(source), qPrintable(target));
            if (!CopyDir(source, target, true)) return Failed(n, CannotCreateText(target));
            Report(r, float(i + 1) / float(level + 1) * 0.25f + 0.75f);
        }
        QSettings timeline(tempData + "/timeline.ini", QSettings::IniFormat);
        timeline.setValue("undolevel", r.undoLevel);
        timeline.sync();
        if (timeline.status() != QSettings::NoError) return Failed(n, CannotCreateText(tempData));
    } else if (IsFolder(paths.dataFolder)) {
        // Undo copies and "timeline.ini" of an earlier save stay with the project.
        for (int i = 0; i < kMaxUndoFolders; ++i) {
            const QString source = UndoFolderIn(paths.dataFolder, i);
            // The copying stops at the first missing index, so only an unbroken run from temp0 is
            // kept.
            if (!IsFolder(source)) break;
            if (!CopyDir(source, UndoFolderIn(tempData, i), true)) return Failed(n, CannotCreateText(tempData));
        }
        const QString timeline = paths.dataFolder + "/timeline.ini";
        if (QFileInfo::exists(timeline) && !QFile::copy(timeline, tempData + "/timeline.ini"))
            return Failed(n, CannotCreateText(tempData));
    }

    // Swap: the old data folder steps aside, the new one takes its name, the file follows; any
    // failed step puts the old ones back.
    if (!RemoveDir(oldData)) return Failed(n, CannotCreateText(oldData));
    // The file is renamed last; if that fails, the new data folder is removed and the old one
    // moved back, so the file and the data folder stay a matching pair.
    const bool hadData = QFileInfo::exists(paths.dataFolder);
    if (hadData && !RenameOver(paths.dataFolder, oldData)) return Failed(n, CannotCreateText(paths.dataFolder));
    if (!RenameOver(tempData, paths.dataFolder)) {
        if (hadData) RenameOver(oldData, paths.dataFolder);
        return Failed(n, CannotCreateText(paths.dataFolder));
    }
    if (!RenameOver(n.tempFile, paths.file)) {
        RemoveDir(paths.dataFolder);
        if (hadData) RenameOver(oldData, paths.dataFolder);
        return Failed(n, CannotCreateText(paths.file));
    }
    // A leftover ".old" folder does not turn the save into a failure, because the next save
    // removes it first.
    RemoveDir(oldData);
    Report(r, 1.0f);
    SWriteResult result;
    result.ok = true;
    return result;
}

SWriteResult WriteProject(const SWriteRequest& r) {
    SPendingWrite pending;
    const SWriteResult begun = BeginWrite(r, pending);
    if (!begun.ok) return begun;
    return FinishWrite(r, pending);
}

SProjectHeader ReadProjectHeader(const QString& projectPath) {
    SProjectHeader header;
    const SPaths paths = PathsOf(projectPath);
    // A missing file, a missing data folder or unreadable settings leave the status eIncomplete;
    // only the checks below give eIncompatible.
    if (!QFileInfo(paths.file).isFile() || !QFileInfo(paths.dataFolder).isDir()) return header;
    QSettings s(paths.file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) return header;
    header.status = EReadStatus::eIncompatible;
    bool ok = true;
    // A file without "Version" is accepted, and 301 or more is refused.
    if (s.contains("Version")) {
        const int version = s.value("Version").toInt(&ok);
        if (!ok || version > kVersion) return header;
    }
    header.saveMode = kDefaultReadMode;
    // Example: a "SaveMode" of 16 or "x" gives eIncompatible, and a missing key keeps 3.
    if (s.contains("SaveMode")) {
        const int mode = s.value("SaveMode").toInt(&ok);
        if (!ok || mode < 0 || mode > 15) return header;  // flags of a newer program
        header.saveMode = mode;
    }
    std::printf("Loading with Mode: %d\n", header.saveMode);
    header.postProcessing = s.value("PostProcessing").toBool();
    header.status = EReadStatus::eOk;
    return header;
}

SProjectHeader BeginRead(const QString& projectPath, SPendingRead& pending,
                         const ParticipantCall& loadParticipants) {
    pending.loadWork.clear();
    pending.readOk = true;
    const SProjectHeader header = ReadProjectHeader(projectPath);
    if (header.status != EReadStatus::eOk) return header;
    const SPaths paths = PathsOf(projectPath);
    QSettings s(paths.file, QSettings::IniFormat);
    IProject::TakeLoadWork();  // nothing left over from an interrupted read
    IProject::SetCollectLoadWork(true);
    if (loadParticipants)
        loadParticipants(s, paths.dataFolder);
    else
        IProject::LoadAll(s, paths.dataFolder);
    IProject::SetCollectLoadWork(false);
    // The work collected while the participants loaded now belongs to pending.
    pending.loadWork = IProject::TakeLoadWork();
    return header;
}

void FinishRead(SPendingRead& pending, const ProgressCall& progress) {
    // Once a read failed the rest is not read: nothing of it would be taken.
    const size_t n = pending.loadWork.size();
    // Progress goes out after each item, so n items report 1/n up to 1; an empty list reports
    // nothing, and a failure stops both the reading and the reports.
    for (size_t i = 0; i < n && pending.readOk; ++i) {
        const IProject::DataWork& read = pending.loadWork[i].read;
        if (read && !read()) pending.readOk = false;
        if (progress) progress(float(i + 1) / float(n));
    }
}

bool SwapInRead(SPendingRead& pending) {
    for (IProject::SLoadWork& work : pending.loadWork)
        if (work.swapIn) work.swapIn(pending.readOk);
    pending.loadWork.clear();
    return pending.readOk;
}

SProjectHeader ReadProject(const QString& projectPath, const ParticipantCall& loadParticipants) {
    SPendingRead pending;
    const SProjectHeader header = BeginRead(projectPath, pending, loadParticipants);
    if (header.status != EReadStatus::eOk) return header;
    FinishRead(pending);
    SwapInRead(pending);
    return header;
}

}  // namespace Project
