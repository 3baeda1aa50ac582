#include "mainwindow/ProjectPart.h"
#include "mainwindow/HistoryPart.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <exception>
#include <memory>

#include "app/Progress.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/project/ExamplePictures.h"
#include "mainwindow/project/ProjectFile.h"
#include "mainwindow/project/ProjectFolders.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// Lets the window paint and its timers run between two steps of a command running here (the
// reset, the keys, the job's start each take their share of a frame); the user's input stays
// queued until the command has ended.
void LetWindowPaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// An engine switch set for a scope and put back afterwards.
class CSwitch {
public:
    CSwitch(int (*get)(), void (*set)(int), int value) : m_set(set), m_old(get()) { set(value); }
    ~CSwitch() { m_set(m_old); }

private:
    void (*m_set)(int);
    int m_old;
};

}  // namespace

CProjectPart::CProjectPart(ZyrMainWindow& window) : QObject(&window), m_w(window) {
    if (!m_w.m_options.saveProject) m_w.m_options.saveProject = [this] { return SaveProject(); };
    ConnectActions();
}

void CProjectPart::ConnectActions() {
    // The window connected these commands to its "not built yet" answer; they are built here.
    auto take = [this](const char* name, auto slot) {
        if (QAction* action = m_w.Action(name)) {
            QObject::disconnect(action, &QAction::triggered, &m_w, nullptr);
            connect(action, &QAction::triggered, this, slot);
        }
    };
    take("saveProjectAct", [this] { SaveProject(); });
    take("saveProjectAsAct", [this] { SaveProjectAs(); });
    take("openProjectAct", [this] {
        if (m_w.m_document.IsFilterMode()) m_w.ShowFilterPluginModeInfo(1);
        else OpenProject();
    });
    take("exampleProjectActs[0]", [this] { ExampleProject(1); });
    take("exampleProjectActs[1]", [this] { ExampleProject(2); });
    take("exampleProjectActs[2]", [this] { ExampleProject(3); });
    take("setUndoAct", [this] { SetUndo(); });
    take("getUndoAct", [this] { GetUndo(); });
}

bool CProjectPart::SafetyQuestions() const {
    const QSettings options(m_w.m_strProgramHomePath + "options.ini", QSettings::IniFormat);
    return options.value("automatics/m_pAutoSafeBoxCheckBox", true).toBool();
}

// ---- saving ---------------------------------------------------------------------------------

void CProjectPart::RunOnWorker(const QString& title, std::function<void()> work) {
    // A job of the window's runner under the progress window; the GUI thread keeps painting
    // (user input is held back) until it is done. Callers go on with its result.
    auto done = std::make_shared<bool>(false);
    m_w.Jobs().Start(title, 1, 0, std::move(work), [done] { *done = true; });
    while (!*done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool CProjectPart::Write(bool isUndo, bool undoSave, bool silent, std::function<void()> afterWrite) {
    SDocument& d = m_w.m_document;
    d.saveMode = Project::kSaveMode;
    m_w.m_seriesSaveMode = Project::kSaveMode;
    Project::SWriteRequest r;
    r.projectPath = d.projectPath;
    const QWidget* exposureDock = m_w.m_parts.exposureDock ? m_w.m_parts.exposureDock->Widget() : nullptr;
    r.postProcessing = !(exposureDock && exposureDock->isVisible());
    r.isUndo = isUndo;
    r.undoSave = undoSave && MP_UI_GetUndoSave() != 0;
    r.undoLevel = d.undoLevel;
    r.homePath = m_w.m_strProgramHomePath;
    if (!silent)
        r.confirmForeignDataFolder = [&] {
            const QString folder = Project::PathsOf(r.projectPath).dataFolder;
            return m_w.m_prompts->Ask(IPrompts::eQuestion, Tr("Warnung"),
                                      Tr("Der Ordner %1 gehört zu keinem Projekt. Ersetzen?").arg(folder),
                                      {Tr("Ja"), Tr("Nein")}, 1) == 0;
        };
    d.actualProjectUndo = isUndo;
    Project::SWriteResult result;
    if (silent) {
        // The crash handler's save: no progress window, no event loop, everything right here.
        result = Project::WriteProject(r);
        if (result.ok && afterWrite) afterWrite();
    } else {
        // The keys on the GUI thread; the data files, the undo copies and the swap as a worker
        // job under the progress window. The series is kept alive by the job and stays as it is:
        // user input waits while the job runs.
        auto pending = std::make_shared<Project::SPendingWrite>();
        result = Project::BeginWrite(r, *pending);
        if (result.ok) {
            r.confirmForeignDataFolder = nullptr;
            r.progress = [](float f) { ZyrProgressThread::SendProgress(9, f); };
            auto finished = std::make_shared<Project::SWriteResult>();
            const std::shared_ptr<ISeriesAccess> series = m_w.m_pExposureSeries;
            RunOnWorker(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"),
                        [r, pending, finished, series, afterWrite] {
                            ZyrProgressThread::AddStep(9, false);
                            ZyrProgressThread::SendProgress(9, 0.001f);
                            *finished = Project::FinishWrite(r, *pending);
                            if (finished->ok && afterWrite) afterWrite();
                        });
            result = *finished;
        }
    }
    d.actualProjectUndo = false;
    if (!result.ok && !silent) m_w.m_prompts->Tell(IPrompts::eWarning, Tr("Projekt speichern"), result.error);
    return result.ok;
}

bool CProjectPart::SaveProject() {
    if (m_w.m_document.projectPath.isEmpty()) return SaveProjectAs();
    if (m_example) {
        m_w.m_prompts->Tell(IPrompts::eInformation, Tr("Projekt überschreiben nicht nöglich"),
                            Tr("Beispielprojekte können nicht überschrieben werden."));
        return false;
    }
    if (!Write(false, true, false)) return false;
    m_w.m_document.changeCount = 0;
    m_w.m_history << m_w.m_document.projectPath;
    History::AddEntry(m_w, true, m_w.m_document.projectPath);
    m_w.ApplyDocument();
    m_w.UpdateWindowTitle();
    return true;
}

bool CProjectPart::SaveProjectUndo() {
    if (m_w.m_document.projectPath.isEmpty()) return SaveProjectAs();
    if (!Write(false, true, false)) return false;
    m_w.m_document.changeCount = 0;
    m_w.ApplyDocument();
    m_w.UpdateWindowTitle();
    return true;
}

bool CProjectPart::SaveProjectAs() {
    const QString folder = m_w.LastDialogPath();
    QString name;
    if (m_w.m_pExposureSeries && m_w.m_pExposureSeries->Count() > 0)
        name = QFileInfo(m_w.m_pExposureSeries->PicturePath(0)).completeBaseName().left(30);
    if (name.isEmpty()) name = Tr("MyProject");
    QString path = m_w.m_prompts->SaveFile(Tr("Projekt speichern"), folder + "/" + name,
                                           m_w.m_strSaveProjectFilter, nullptr);
    if (path.isEmpty()) return false;
    // The dialog's folder and the counter are stored either way; their files are written in
    // the save's job (both writers take their own locks), or here when the save failed.
    const QString chosen = path;
    ZyrMainWindow* window = &m_w;
    const auto bookkeeping = [window, chosen] {
        window->StoreLastDialogPath(chosen);
        window->CountStatistic("m_iProjectsSaved", 1.0);
    };
    if (!path.endsWith(Project::kExtension)) path += Project::kExtension;
    const QString old = m_w.m_document.projectPath;
    m_w.m_document.projectPath = path;
    if (!Write(false, true, false, bookkeeping)) {
        bookkeeping();
        m_w.m_document.projectPath = old;  // nothing was written under the new name
        return false;
    }
    m_example = false;  // the copy under a new name is the user's own
    m_w.m_document.changeCount = 0;
    m_w.m_history << path;
    History::AddEntry(m_w, true, m_w.m_document.projectPath);
    m_w.ApplyDocument();
    m_w.UpdateWindowTitle();
    return true;
}

bool CProjectPart::SaveRecoveryProject(const QString& path) noexcept {
    try {
        if (!m_w.m_document.seriesLoaded || !m_w.m_pExposureSeries) return false;
        SDocument& d = m_w.m_document;
        const QString kept = d.projectPath;
        d.projectPath = path;
        const bool ok = Write(false, true, true);
        d.projectPath = kept;
        return ok;
    } catch (...) {
        return false;
    }
}

// ---- opening --------------------------------------------------------------------------------

QString CProjectPart::ExamplePath(int number) const {
    return m_w.m_options.programFolder + "/examples/" + "quietra/" + QString::number(number) +
           Project::kExtension;
}

void CProjectPart::ExampleProject(int number) {
    if (m_w.m_document.IsFilterMode()) {
        m_w.ShowFilterPluginModeInfo(1);
        return;
    }
    if (m_w.m_pExposureSeries && !m_w.GuardedReset()) return;
    QString path = MakeExample(number);
    if (path.isEmpty()) path = ExamplePath(number);  // the read reports what is missing
    m_example = true;
    OpenProject(path);
}

QString CProjectPart::MakeExample(int number) {
    // Made once from the program's own picture: beside the program when its folder takes it,
    // else in the per-user folder.
    QString path = ExamplePath(number);
    if (QFileInfo::exists(path)) return path;
    QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        path = m_w.m_strProgramHomePath + "examples/quietra/" + QString::number(number) + Project::kExtension;
        if (QFileInfo::exists(path)) return path;
        folder = QFileInfo(path).absolutePath();
    }
    const QString picture = folder + "/" + QString::number(number) + ".png";
    if (!Project::WriteExamplePicture(number, picture, m_exampleSize.width(), m_exampleSize.height()))
        return QString();
    // Loaded as a new project (the automatic denoise chooses its settings), written as the
    // example, then reset: the caller opens it like every example.
    bool finished = false, loaded = false;
    const QMetaObject::Connection c = connect(&m_w, &ZyrMainWindow::loadFinished, this, [&](bool ok) {
        finished = true;
        loaded = ok;
    });
    m_w.loadImage(picture, true);
    while (!finished && m_w.IsBusy()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    disconnect(c);
    while (m_w.IsBusy()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!loaded || !m_w.m_pExposureSeries) return QString();
    SDocument& d = m_w.m_document;
    d.projectPath = path;
    const bool written = Write(false, false, false);
    d.projectPath.clear();
    d.changeCount = 0;  // nothing of the user's is lost by the reset
    m_w.ApplyDocument();
    m_w.GuardedReset();
    if (!written) {
        QFile::remove(path);
        Project::RemoveDir(Project::PathsOf(path).dataFolder);
        return QString();
    }
    return path;
}

void CProjectPart::OpenProject(const QString& filePath) {
    // The file is asked for before the reset, as the picture loads do: a cancelled dialog
    // changes nothing.
    QString path = filePath;
    if (path.isEmpty()) {
        path = m_w.m_prompts->OpenFile(Tr("Projekt laden"), m_w.LastDialogPath(),
                                       m_w.m_strOpenProjectFilter, nullptr);
        if (!path.isEmpty()) m_w.StoreLastDialogPath(path);
        m_w.CountStatistic("m_iProjectsLoaded", 1.0);
        if (path.isEmpty()) return;
    }
    if (m_w.m_pExposureSeries && !m_w.GuardedReset()) return;
    LetWindowPaint();
    ReadProject(path);
}

void CProjectPart::ChangeCountAfterResult(int count) {
    disconnect(m_pendingCount);
    m_pendingCount = connect(&m_w, &ZyrMainWindow::resultShown, this, [this, count] {
        m_w.m_document.changeCount = count;
        m_w.ApplyDocument();
        m_w.UpdateWindowTitle();
    }, Qt::SingleShotConnection);
}

void CProjectPart::ReadProject(const QString& path) {
    SDocument& d = m_w.m_document;
    const Project::SProjectHeader header = Project::ReadProjectHeader(path);
    if (header.status != Project::EReadStatus::eOk) {
        m_w.m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"),
                            header.status == Project::EReadStatus::eIncomplete
                                ? Tr("Projektdateien unvollständig.")
                                : Tr("Projektdateien sind nicht kompatibel."));
        d.projectPath.clear();
        m_example = false;
        m_w.UpdateWindowTitle();
        return;
    }
    if (!m_w.EnsureExposureSeries()) return;
    d.saveMode = header.saveMode;
    m_w.m_seriesSaveMode = header.saveMode;
    {
        // The keys on the GUI thread; the data files as a worker job under the progress window
        // into storage nothing shows yet; then the participants swap it in here.
        auto pending = std::make_shared<Project::SPendingRead>();
        Project::BeginRead(path, *pending);
        LetWindowPaint();
        const std::shared_ptr<ISeriesAccess> series = m_w.m_pExposureSeries;
        RunOnWorker(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"), [pending, series] {
            ZyrProgressThread::AddStep(10, false);
            ZyrProgressThread::SendProgress(10, 0.001f);
            Project::FinishRead(*pending);
        });
        Project::SwapInRead(*pending);
    }
    m_w.m_seriesSaveMode = Project::kSaveMode;
    if (!m_w.m_pExposureSeries || m_w.m_pExposureSeries->Count() == 0) {
        m_w.GuardedReset();
        return;
    }
    // The merge, the copy of the picture the chain runs on and the undo folders' copies back as
    // one job (the correction frames read here first); the window takes the copy afterwards.
    const Project::SPaths paths = Project::PathsOf(path);
    const bool undoPoints = QFileInfo::exists(paths.dataFolder + "/timeline.ini");
    const ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock();
    const SCorrectionFrameSettings frames = dock ? dock->CorrectionFrames() : SCorrectionFrameSettings();
    auto master = std::make_shared<RgbImagePtr>();
    auto entries = std::make_shared<std::vector<Project::SUndoEntry>>();
    auto level = std::make_shared<int>(-1);
    {
        const std::shared_ptr<ISeriesAccess> series = m_w.m_pExposureSeries;
        const QString data = paths.dataFolder, home = m_w.m_strProgramHomePath;
        RunOnWorker(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"),
                    [series, frames, master, undoPoints, entries, level, data, home] {
                        if (CExposureSeries* s = series->ExposureSeries()) s->CalcMerge(false, &frames);
                        *master = series->MasterFromSeries();
                        if (!undoPoints) return;
                        ZyrProgressThread::SetTitle(QCoreApplication::translate("ZyrMainWindow", "Undo recovery"));
                        ZyrProgressThread::AddStep(16, false);
                        *level = Project::RestoreUndoPoints(data, home, *entries, [](float f) {
                            ZyrProgressThread::SendProgress(16, f);
                        });
                    });
    }
    m_w.m_pExposureSeries->SetMaster(std::move(*master));
    d.projectPath = path;
    m_w.m_pExposureSeries->SetProjectPath(path);
    ChangeCountAfterResult(0);
    {
        // The presets' figures are measured as a job, as after a picture load; the setup's rest
        // follows when they are in (or the job was dropped).
        auto ready = std::make_shared<bool>(false);
        m_w.SetupAfterLoad(false, true, [ready] { *ready = true; });
        while (!*ready && m_w.IsBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    d.changeCount = 0;
    if (undoPoints) {
        // The copied undo folders' entries fill the timeline.
        m_timeline = std::move(*entries);
        m_w.SetUndoLevel(*level);
        m_w.ApplyDocument();
        OfferUndoCleanup(false);
    }
    m_w.ApplyDocument();
    m_w.UpdateWindowTitle();
}

// ---- undo points ----------------------------------------------------------------------------

void CProjectPart::SetUndo() {
    SaveUndoPoint();
    OfferUndoCleanup(true);
}

void CProjectPart::OfferUndoCleanup(bool ask) {
    // The timeline dock counts the oldest points beyond the options' number and free disk
    // space and removes them; with ask the question comes first while safety questions are on.
    m_w.ApplyDocument();  // the dock shows every point first
    m_w.CheckUndoStorage(ask);
}

void CProjectPart::SaveUndoPoint() {
    SDocument& d = m_w.m_document;
    if (!d.seriesLoaded || !m_w.m_pExposureSeries) return;
    const QString kept = d.projectPath;
    const int changes = d.changeCount;
    const int level = d.undoLevel + 1;
    const QString folder = Project::UndoFolderIn(m_w.m_strProgramHomePath, level);
    Project::RemoveDir(folder);  // left over from an earlier project of this run
    QDir().mkpath(folder);
    d.projectPath = folder + "/undo" + Project::kExtension;
    const int savedLevel = d.undoLevel;
    d.undoLevel = level;
    // The preview, thumbnail and caption are made from the shown picture in the same job as the
    // data files (the picture is shared, nothing changes it while the job runs); the timeline
    // takes the entry here afterwards.
    RgbImagePtr image = m_w.m_pExposureSeries->Result();
    if (!image) image = m_w.m_pExposureSeries->Master();
    const int screenWidth = m_w.m_options.screenWidth > 0 ? m_w.m_options.screenWidth : 1920;
    const QString caption = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + " - " +
                            QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    const uint32_t background = uint32_t(MP_UI_GetBackgroundColor());
    auto entry = std::make_shared<Project::SUndoEntry>();
    ZyrMainWindow* window = &m_w;
    const auto extras = [image, folder, screenWidth, background, caption, entry, window] {
        if (image && !image->pixels.empty())
            entry->thumbnail = Project::WriteUndoExtras(folder, image->pixels.data(), image->width,
                                                        image->height, screenWidth, background, caption);
        window->CountStatistic("m_iUndoSaved", 1.0);  // the counter's writer takes its own lock
    };
    bool ok;
    {
        const CSwitch undoSave(MP_UI_GetUndoSave, MP_UI_SetUndoSave, 0);
        const CSwitch compression(MP_UI_GetDataCompression, MP_UI_SetDataCompression, 1);
        const CSwitch parallel(MP_UI_GetParallelFileIO, MP_UI_SetParallelFileIO, 1);
        ok = Write(true, false, false, extras);
    }
    d.projectPath = kept;
    d.changeCount = changes;  // an undo point is no save of the user's project
    if (!ok) {
        d.undoLevel = savedLevel;
        Project::RemoveDir(folder);
        m_w.ApplyDocument();
        return;
    }
    if (!entry->thumbnail.empty()) {
        entry->caption = caption;
        m_timeline.resize(size_t(level));
        m_timeline.push_back(std::move(*entry));
    }
    m_w.ApplyDocument();
    m_w.UpdateWindowTitle();
}

void CProjectPart::LoadUndoPoint(int index) {
    SDocument& d = m_w.m_document;
    const QString kept = d.projectPath;
    const int changes = d.changeCount;
    const int level = d.undoLevel;
    const SDocument handOver = d;
    const bool example = m_example;
    std::vector<Project::SUndoEntry> timeline = m_timeline;
    {
        const CSwitch prompt(MP_UI_GetSavePromptEnabled, MP_UI_SetSavePromptEnabled, 0);
        const CSwitch compression(MP_UI_GetDataCompression, MP_UI_SetDataCompression, 1);
        m_keepTimeline = true;
        m_w.GuardedReset();
        d.pluginType = handOver.pluginType;
        d.importApplication = handOver.importApplication;
        d.sourcePath = handOver.sourcePath;
        d.exportImage = handOver.exportImage;
        d.importPath = handOver.importPath;
        d.exportPath = handOver.exportPath;
        ReadProject(Project::UndoFolderIn(m_w.m_strProgramHomePath, index) + "/undo" + Project::kExtension);
    }
    m_timeline = std::move(timeline);
    d.undoLevel = level;
    d.projectPath = kept;
    m_example = example;
    d.changeCount = changes;
    ChangeCountAfterResult(changes);
    m_w.CountStatistic("m_iUndoLoaded", 1.0);
    m_w.ApplyDocument();
    m_w.UpdateWindowTitle();
}

void CProjectPart::GetUndo() {
    SDocument& d = m_w.m_document;
    if (d.undoLevel < 0) return;
    const int level = d.undoLevel;
    LoadUndoPoint(level);
    // Taken back like the top of a stack: the point goes.
    Project::RemoveDir(Project::UndoFolderIn(m_w.m_strProgramHomePath, level));
    if (m_timeline.size() > size_t(level)) m_timeline.resize(size_t(level));
    d.undoLevel = level - 1;
    m_w.ApplyDocument();
}

void CProjectPart::RecoverAtStart(const QString& project, bool load) {
    const Project::SPaths paths = Project::PathsOf(project);
    SDocument& d = m_w.m_document;
    if (load) {
        OpenProject(project);
        if (!d.seriesLoaded) return;  // a broken recovery project stays for another try
        // The recovered work has no file of its own: saving asks for a name.
        d.projectPath.clear();
        if (m_w.m_pExposureSeries) m_w.m_pExposureSeries->SetProjectPath(QString());
        d.changeCount = std::max(d.changeCount, 1);
        ChangeCountAfterResult(1);
        QFile::remove(paths.file);
        Project::RemoveDir(paths.dataFolder);
        m_w.ApplyDocument();
        m_w.UpdateWindowTitle();
        return;
    }
    // Declined: kept under a dated name instead of deleted.
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
    const QString backup = paths.folder + "/" + paths.baseName + "-" + stamp;
    QFile::rename(paths.file, backup + Project::kExtension);
    if (QFileInfo::exists(paths.dataFolder)) QDir().rename(paths.dataFolder, backup + Project::kDataExtension);
}

void CProjectPart::TimelinePointDeleted(int index) {
    if (index >= 0 && size_t(index) < m_timeline.size()) m_timeline.erase(m_timeline.begin() + index);
    m_w.m_document.undoLevel = std::max(-1, m_w.m_document.undoLevel - 1);
    m_w.ApplyDocument();
}

void CProjectPart::TimelineRescanned(int count) {
    // The thumbnails and captions are read again from the folders that are left.
    std::vector<Project::SUndoEntry> entries(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        const QString folder = Project::UndoFolderIn(m_w.m_strProgramHomePath, i);
        Project::ReadThumbnail(folder + "/undo.dat", entries[size_t(i)].thumbnail);
        entries[size_t(i)].caption = QSettings(folder + "/datetime.ini", QSettings::IniFormat).value("datetime").toString();
    }
    m_timeline = std::move(entries);
    m_w.m_document.undoLevel = count - 1;
    m_w.ApplyDocument();
}

void CProjectPart::SetTimelineCaption(int index, const QString& caption) {
    if (index >= 0 && size_t(index) < m_timeline.size()) m_timeline[size_t(index)].caption = caption;
}

void CProjectPart::ClearUndo() {
    Project::ClearUndo(m_w.m_strProgramHomePath);
    m_timeline.clear();
}
