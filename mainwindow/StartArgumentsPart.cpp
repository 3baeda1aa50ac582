/*
 * Acts on what the program is asked to open from outside: start arguments, a second start's
 * arguments, drops, and a plug-in's hand-over list. It also sends the finished picture back to the
 * plug-in. Dispatch decides when to act: it waits until the window is shown (RunPending) or until
 * a running raw module ends (DispatchAfterRawModule). DispatchNow then refuses during a batch, a
 * calculation or filter mode, sets the raw development mode and the save prompt for the load, and
 * restores them once the window's jobs are idle. OpenHandOverList stores the list's values in the
 * window's document, and SendToImportApplication later reads them to compute the picture, write it
 * and close the window.
 */
#include "mainwindow/StartArgumentsPart.h"

#include "mainwindow/assets/AddonStore.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "docks/postprocessing/ExportArea.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/FreeImageConvert.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/Rescale.h"
#include "mainwindow/BuiltInChain.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/SeriesAccess.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/BatchPart.h"
#include "raw/module/RawModule.h"

using StartArguments::SRequest;

namespace {

// Translates in the "ZyrMainWindow" context, so these texts share that context's translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// The line that frames a hand-over list's block in the trace.
const char* const kDashes = "---------------------------------------------------------------";

}  // namespace

// Parented to the window, so it is destroyed with it. Without a post-processing dock, m_exportArea
// stays null and no export or cancel signals are connected.
CStartArgumentsPart::CStartArgumentsPart(ZyrMainWindow& window) : QObject(&window), m_w(window) {
    // The export buttons the post-processing dock built in its title area, below its mode buttons.
    if (ZyrPostProcessingDockWidget* dock = m_w.m_pPostDock.data()) m_exportArea = dock->ExportArea();
    if (m_exportArea) {
        connect(&m_w, &ZyrMainWindow::importApplicationChanged, m_exportArea,
                &CExportArea::SetImportApplication);
        // The lambda drops SendToImportApplication's bool result, which the signal cannot use.
        connect(m_exportArea, &CExportArea::exportRequested, this,
                [this] { SendToImportApplication(); });
        connect(m_exportArea, &CExportArea::cancelRequested, this, &CStartArgumentsPart::CancelHandOver);
    }
}

bool CStartArgumentsPart::ImportOptionsShown() const {
    // The home path is joined without a separator, so it must already end in one. A missing file
    // or key reads as false.
    const QSettings options(m_w.m_strProgramHomePath + "options.ini", QSettings::IniFormat);
    return options.value("automatics/m_pAutoRawDevOnImportCheckBox", false).toBool();
}

// The checks run in order: a visible batch window, then a calculation, then filter mode. Each
// shows its own message, and true tells the caller not to load.
bool CStartArgumentsPart::Refused() {
    const QString title = Tr("Ladevorgang abgelehnt");
    if (m_w.m_parts.batchWindow && m_w.m_parts.batchWindow->Widget() &&
        m_w.m_parts.batchWindow->Widget()->isVisible()) {
        m_w.m_prompts->Ask(IPrompts::eInformation, title,
                           Tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."),
                           {Tr("Ok")}, 0);
        return true;
    }
    if (m_w.IsBusy()) {
        m_w.m_prompts->Ask(IPrompts::eInformation, title,
                           Tr("Während einer Berechnung können keine neue Bilddaten geladen werden."),
                           {Tr("Ok")}, 0);
        return true;
    }
    if (m_w.IsFilterMode()) {
        m_w.ShowFilterPluginModeInfo(1);
        return true;
    }
    return false;
}

void CStartArgumentsPart::Dispatch(const QStringList& arguments, bool freshStart) {
    if (freshStart && !m_w.isVisible()) {
        // The start shows the window a moment after building it; what the arguments ask for
        // waits for that (a load's progress window must not be the only window when it closes,
        // and messages need a window to belong to).
        m_pending = arguments;
        // An empty list leaves m_hasPending false, so RunPending does nothing. A second call
        // before the window shows replaces the stored list.
        m_hasPending = !arguments.isEmpty();
        return;
    }
    if (CRawModule* raw = RunningRawModule()) {
        // While the raw module runs, only the latest arguments are kept. The flag makes sure only
        // one single-shot, queued connection waits for its end.
        m_afterRawModule = arguments;
        if (!m_waitingForRawModule) {
            m_waitingForRawModule = true;
            connect(raw, &CRawModule::SigRunEnded, this, &CStartArgumentsPart::DispatchAfterRawModule,
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
        return;
    }
    const SRequest request = StartArguments::ClassifyArguments(arguments);
    // No path and no unknown argument: there is nothing to load or report.
    if (request.kind == SRequest::eNothing && request.unknown.isEmpty()) return;
    DispatchNow(request, freshStart);
}

CRawModule* CStartArgumentsPart::RunningRawModule() const {
    IRawModule* part = m_w.m_parts.rawModule;
    // The part's widget may be of another class, so the cast can give null. The result is also
    // null with no part or a module that is idle.
    auto* raw = part ? dynamic_cast<CRawModule*>(part->Widget()) : nullptr;
    return raw && raw->IsRunning() ? raw : nullptr;
}

void CStartArgumentsPart::DispatchAfterRawModule() {
    // "Anwenden" leaves the series' development queued: the load waits for the window's jobs
    // (and for a preset run between two of them), as a load during a calculation is refused.
    if (m_w.IsBusy()) {
        // With jobs running, the next busyChanged triggers a new check, whatever its value.
        // Otherwise the check is retried every 50 ms until the window is no longer busy.
        if (m_w.m_pJobs->IsBusy())
            connect(m_w.m_pJobs, &CWorkerJobs::busyChanged, this, &CStartArgumentsPart::DispatchAfterRawModule,
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        else
            QTimer::singleShot(50, this, &CStartArgumentsPart::DispatchAfterRawModule);
        return;
    }
    // The flag is cleared before Dispatch, so a raw module running again gets a new connection.
    m_waitingForRawModule = false;
    // exchange empties the member, so arguments that arrive meanwhile are not dispatched twice.
    const QStringList arguments = std::exchange(m_afterRawModule, {});
    Dispatch(arguments, false);
}

void CStartArgumentsPart::RunPending() {
    if (!m_hasPending) return;
    m_hasPending = false;
    const QStringList pending = m_pending;
    m_pending.clear();
    // Copied and cleared before queuing. The dispatch runs on a later event-loop pass as a fresh
    // start; a window that is still hidden then stores the arguments again.
    QTimer::singleShot(0, this, [this, pending] { Dispatch(pending, true); });
}

void CStartArgumentsPart::TellUnknown(const QStringList& unknown) {
    QStringList problems;
    for (const QString& path : unknown) {
        const QString shown = QDir::toNativeSeparators(path);
        // A path that exists is reported as not being a picture; any other path is reported as not
        // found. All lines go into one warning, and an empty list shows nothing.
        problems << (QFileInfo::exists(path) ? Tr("„%1“ ist keine Bilddatei.").arg(shown)
                                             : Tr("„%1“ wurde nicht gefunden.").arg(shown));
    }
    if (!problems.isEmpty()) m_w.m_prompts->Tell(IPrompts::eWarning, Tr("Hinweis"), problems.join('\n'));
}

void CStartArgumentsPart::DispatchNow(const SRequest& request, bool freshStart) {
    // Timestamp for the duration written to the trace at the end.
    const double stamp = MP_GetTimeStamp();
    if (Refused()) return;
    // Both settings are saved here, so the restore step can set them back after the load.
    const int rawMode = MP_UI_GetRawDevelopmentMode();
    const int savePrompt = MP_UI_GetSavePromptEnabled();
    // Only a fresh start has no work to lose; a message or a drop may replace an open project
    // and keeps the question whether to save it.
    if (freshStart && !m_w.m_pExposureSeries) MP_UI_SetSavePromptEnabled(0);

    IRawDevelopmentWindow* import = m_w.m_parts.rawDevelopmentWindow;
    const bool shown = ImportOptionsShown();
    bool groupsOff = false;
    // The group states are saved only when the import options are not shown, since only then are
    // they switched off below.
    if (!shown && import) import->SaveGroupStates();
    // Raw development is on when the argument asks for it or the import options are shown.
    // Otherwise it is off, the import groups are switched off, and groupsOff records that for the
    // restore.
    if (request.rawDevelopment) {
        MP_UI_SetRawDevelopmentMode(1);
    } else if (shown) {
        MP_UI_SetRawDevelopmentMode(1);
    } else {
        MP_UI_SetRawDevelopmentMode(0);
        if (import) import->SwitchOffGroups();
        groupsOff = true;
    }
    *m_w.m_trace << "Command Line Load:" << request.paths.join(' ').toStdString() << std::endl;

    // Paths that do not exist are named here (the load would name them too, less plainly).
    QStringList missing = request.unknown;
    QStringList paths;
    // Each path that no longer exists joins the unknown arguments for the one message below.
    for (const QString& path : request.paths) (QFileInfo::exists(path) ? paths : missing) << path;
    TellUnknown(missing);

    switch (request.kind) {
    case SRequest::eProject:
        if (paths.isEmpty()) break;
        // Opening a project turns the save prompt on, even on a fresh start where it was turned
        // off above.
        MP_UI_SetSavePromptEnabled(1);
        *m_w.m_trace << "OpenProject: " << paths.front().toStdString() << std::endl;
        m_w.BringToFront();
        m_w.m_welcomeDone = true;
        m_w.m_pProjectPart->OpenProject(paths.front());
        break;
    case SRequest::eHandOverList:
        if (paths.isEmpty()) break;
        // The hand-over list and the series get their group states back before loading. The later
        // restore still runs while groupsOff is set.
        if (!shown && import) import->RestoreGroupStates();
        OpenHandOverList(paths.front(), freshStart);
        break;
    case SRequest::ePicture:
        if (paths.isEmpty()) break;
        m_w.BringToFront();
        m_w.m_welcomeDone = true;
        // Only a single ".ppm" or ".pfm" picture is counted as coming from the plug-in.
        if (request.exchangeImage) m_w.CountStatistic("m_iImagesFromPlugin", 1);
        m_w.loadImage(paths.front(), true);
        break;
    case SRequest::eSeries:
        if (paths.isEmpty()) break;
        if (!shown && import) import->RestoreGroupStates();
        m_w.BringToFront();
        m_w.m_welcomeDone = true;
        m_w.loadExposureLatitude(paths, true);
        break;
    case SRequest::eNothing: break;
    }

    // The load reads the import options and the engine's settings on its jobs: they get their
    // old values once the window's jobs are done.
    auto restore = [import, shown, groupsOff, rawMode, savePrompt] {
        if (!shown && groupsOff && import) import->RestoreGroupStates();
        MP_UI_SetSavePromptEnabled(savePrompt);
        MP_UI_SetRawDevelopmentMode(rawMode);
    };
    if (m_w.IsBusy()) {
        // The connection is held in a shared pointer so that the lambda can disconnect itself. A
        // busy value of true is ignored, so the restore runs once, on the first change to idle.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(m_w.m_pJobs, &CWorkerJobs::busyChanged, this,
                              [connection, restore](bool busy) {
                                  if (busy) return;
                                  QObject::disconnect(*connection);
                                  restore();
                              });
    } else {
        restore();
    }
    *m_w.m_trace << "InterpretReceivedMessage: " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
}

void CStartArgumentsPart::OpenHandOverList(const QString& path, bool freshStart) {
    std::ostream& trace = *m_w.m_trace;
    trace << kDashes << std::endl << "Open .lif File: " << path.toStdString() << std::endl;
    const StartArguments::SHandOverList list = StartArguments::ReadHandOverList(path);
    // The reader stopped at an XML error; whatever it read before that is still used.
    if (!list.readToEnd) trace << "Invalid token found" << std::endl;
    trace << "SourceApplication: " << list.sourceApplication.toStdString() << std::endl
          << "ImageCount: " << list.imageCount << std::endl
          << "ImportPath: " << list.importPath.toStdString() << std::endl
          << "ExportPath: " << list.exportPath.toStdString() << std::endl
          << "SourcePath: " << list.sourcePath.toStdString() << std::endl
          << "PluginType: " << list.pluginType.toStdString() << std::endl
          << "ExportFile: " << list.exportImage.toStdString() << std::endl;
    for (int i = 0; i < list.picturePaths.size(); ++i)
        trace << "Path of Image " << i << ": " << list.picturePaths[i].toStdString() << std::endl;
    for (const QString& refused : list.refused) trace << "Refused: " << refused.toStdString() << std::endl;
    trace << kDashes << std::endl;
    m_w.BringToFront();
    // A filter-type list on a second start or a drop only shows the filter-mode notice and loads
    // nothing. On a fresh start it goes on.
    if (list.pluginType == QLatin1String("FILTER") && !freshStart) {
        m_w.ShowFilterPluginModeInfo(4);
        return;
    }
    m_w.m_welcomeDone = true;
    m_w.CountStatistic("m_iLIFImports", 1);
    m_w.CountStatistic("m_iLIFImagesLoaded", list.picturePaths.size());
    // The plug-in type is set before the load (a reset the load offers empties it again); the
    // paths after it, so they survive that reset.
    m_w.m_document.pluginType = list.pluginType;
    // A list with no pictures shows a warning, but its paths and application are still stored
    // below.
    if (!list.picturePaths.isEmpty()) m_w.loadExposureLatitude(list.picturePaths, true);
    else m_w.m_prompts->Tell(IPrompts::eWarning, Tr("Hinweis"), Tr("Die Bildliste „%1“ nennt keine Bilder.").arg(QDir::toNativeSeparators(path)));
    m_w.m_document.sourcePath = list.sourcePath;
    m_w.m_document.exportImage = list.exportImage;
    m_w.m_document.importPath = list.importPath;
    m_w.m_document.exportPath = list.exportPath;
    // This also tells the export area which application to return the picture to.
    SetImportApplication(list.sourceApplication, list.pluginType);
    m_w.UpdateWindowTitle();
}

void CStartArgumentsPart::SetImportApplication(const QString& application, const QString& pluginType) {
    m_w.m_document.importApplication = application;
    {
        // The lock guards only m_sourceApplication; the document's copy is set without it.
        const std::lock_guard<std::mutex> lock(m_w.m_handOverMutex);
        m_w.m_sourceApplication = application;
    }
    // The signal reaches CExportArea::SetImportApplication through the constructor's connection.
    emit m_w.importApplicationChanged(application, pluginType);
    *m_w.m_trace << "Set ImportApplication: " << application.toStdString() << std::endl;
}

void CStartArgumentsPart::Drop(QDropEvent* event) {
    if (m_w.IsFilterMode()) {
        m_w.ShowFilterPluginModeInfo(1);
        // The drop is ignored, so the source sees it refused.
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    // Data without URLs returns without accepting the drop.
    if (!data || !data->hasUrls()) return;
    event->acceptProposedAction();
    m_w.BringToFront();
    QStringList paths;
    // Only local files are taken; other URLs are dropped without a message.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (paths.size() == 1) {
        const QString& path = paths.front();
        *m_w.m_trace << "Drop: " << path.toStdString() << std::endl;
        // Compared with case, so ".QUIETRAPROJECT" falls through to the picture load.
        if (path.endsWith(".quietraProject")) {
            m_w.CountStatistic("m_iDragDropLoadProject", 1);
            m_w.m_pProjectPart->OpenProject(path);
        } else if (path.endsWith(Assets::kAddonExtension)) {
            m_w.importAddonClicked(path);
        } else if (path.endsWith(".lif")) {
            // A list goes through Dispatch, so the refusal checks and the wait for a running raw
            // module apply to it.
            Dispatch({path}, false);
        } else if (QFileInfo(path).isDir()) {
            m_w.CountStatistic("m_iDragDropLoadFolder", 1);
            // The image browser of the batch window opens on the folder.
            QTimer::singleShot(10, &m_w, [this, path] { CBatchPart::Run(m_w, true, false, path); });
        } else {
            m_w.CountStatistic("m_iDragDropLoadImage", 1);
            m_w.loadImage(path, true);
        }
    } else if (paths.size() > 1) {
        m_w.CountStatistic("m_iDragDropLoadSeries", 1);
        m_w.CountStatistic("m_iExposureSeriesImagesLoaded", paths.size());
        m_w.CountStatistic("m_iSeriesHighestImageAmount", paths.size());
        m_w.loadExposureLatitude(paths, true);
    }
}

bool CStartArgumentsPart::WriteExchangeImage(const QString& path, const uint16_t* rgb48, int width,
                                             int height, QString* error) {
    if (!rgb48 || width <= 0 || height <= 0) {
        if (error) *error = Tr("Es ist kein Ergebnisbild vorhanden.");
        return false;
    }
    // QSaveFile writes to a temporary file. The target is replaced only on commit, so a failed
    // write leaves any older file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = Tr("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // The plug-in's two forms, both with the top row first: "P6" with 16-bit big-endian samples,
    // or for a ".pfm" name "PF" with little-endian floats of 0..1. The floats are written as every
    // float save writes them, (v / 65535)^gamma: the load raised the host's floats to 1 / gamma,
    // so an unchanged picture goes back as it came (plain v / 65535 returned it brighter).
    const bool floats = path.endsWith(QStringLiteral(".pfm"), Qt::CaseInsensitive);
    std::vector<float> toFloat;
    if (floats) {
        // One float for each possible 16-bit sample value, so each sample becomes a single table
        // lookup.
        toFloat.resize(65536);
        const float gamma = MP_UI_GetGamma();
        for (size_t v = 0; v < toFloat.size(); ++v) toFloat[v] = MP_SampleToSavedFloat(uint16_t(v), gamma);
    }
    // A negative scale in "PF" marks little-endian floats. Example: width 2 and height 1 give
    // "P6\n2\n1\n65535\n".
    file.write(QString::fromLatin1(floats ? "PF\n%1\n%2\n-1\n" : "P6\n%1\n%2\n65535\n").arg(width).arg(height).toLatin1());
    // Each pixel has three samples: 3 × 4 = 12 bytes for floats, and 3 × 2 = 6 bytes for 16-bit
    // samples.
    std::vector<char> row(size_t(width) * (floats ? 12 : 6));
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        const uint16_t* src = rgb48 + size_t(y) * size_t(width) * 3;
        for (size_t i = 0; i < size_t(width) * 3; ++i) {
            if (floats) {
                const float value = toFloat[src[i]];
                uint32_t bits = 0;
                std::memcpy(&bits, &value, 4);
                // Bytes are taken from the low bits first, so the file is little-endian on any
                // host.
                for (int b = 0; b < 4; ++b) row[4 * i + b] = char(bits >> (8 * b));
            } else {
                // The high byte comes first, as P6 requires for samples above 255.
                row[2 * i] = char(src[i] >> 8);
                row[2 * i + 1] = char(src[i] & 0xFF);
            }
        }
        // A short write stops the loop, and the file is then not committed.
        ok = file.write(row.data(), qint64(row.size())) == qint64(row.size());
    }
    if (!ok || !file.commit()) {
        if (error) *error = Tr("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

void CStartArgumentsPart::CancelHandOver() {
    // Turning the save prompt off lets close() proceed without asking whether to save.
    MP_UI_SetSavePromptEnabled(0);
    *m_w.m_trace << "ZyrMainWindow::exit()" << std::endl;
    m_w.close();
}

bool CStartArgumentsPart::SendToImportApplication() {
    const RgbImagePtr master = m_w.m_pExposureSeries ? m_w.m_pExposureSeries->Master() : nullptr;
    const QString folder = m_w.m_document.exportPath;
    const QString name = m_w.m_document.exportImage;
    // Without a picture, an ExportPath or an ExportImage, which are set by OpenHandOverList, the
    // picture cannot be returned.
    if (!master || folder.isEmpty() || name.isEmpty()) {
        m_w.m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"),
                            Tr("Das Ergebnis kann nicht zurückgegeben werden: die Bildliste nennt kein Ziel."));
        return false;
    }
    const QString path = QDir(folder).filePath(name);
    // The editor expects its picture back at its own size; a small picture was enlarged on load.
    const QString source = m_w.m_pExposureSeries ? m_w.m_pExposureSeries->PicturePath(0) : QString();
    // Settings, chain job and runner are copied for the worker lambda, which runs as a job away
    // from this call.
    const SBuiltInChainSettings settings = m_w.m_chainSettings;
    const ZyrMainWindow::SChainJob job = m_w.TakeChainJob(false);
    auto error = std::make_shared<QString>();
    const std::shared_ptr<IKernelRunner> runner = m_w.m_pKernelRunner;
    m_w.m_pJobs->Start(
        QFileInfo(path).fileName(), 1, 500,
        [master, settings, job, path, source, error, runner] {
            // The chain taken from the window is used if there is one, otherwise the built-in
            // chain made from the settings.
            RgbImagePtr result = RunChain(*master, job.chain ? *job.chain : MakeBuiltInChain(settings),
                                          &job.settings, master->width, master->height, true,
                                          *runner, error.get());
            if (!result) {
                if (error->isEmpty()) *error = Tr("Das Ergebnisbild konnte nicht berechnet werden.");
                return;
            }
            int32_t sw = 0, sh = 0;
            // The size is read from the first picture's file. If it cannot be read, the result is
            // written at its own size.
            const bool known = !source.isEmpty() &&
                               MP_ReadPictureSize(source.toStdString(), &sw, &sh).ok() &&
                               sw > 0 && sh > 0;
            // Example: a 4000×3000 source with a 6000×4500 result is rescaled to 4000×3000 before
            // writing.
            if (known && (sw != result->width || sh != result->height)) {
                std::vector<uint16_t> back;
                try {
                    back.resize(size_t(sw) * size_t(sh) * 3);
                } catch (const std::bad_alloc&) {
                    *error = Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar.");
                    return;
                }
                MP_MT_RescaleRegion(float(sw), float(sh), float(sw), float(result->width), float(result->height), 0.0f,
                                    0.0f, float(result->width), float(result->height), result->pixels.data(),
                                    back.data());
                // A write failure shows up only through error, which the second lambda checks.
                WriteExchangeImage(path, back.data(), sw, sh, error.get());
                return;
            }
            WriteExchangeImage(path, result->pixels.data(), result->width, result->height, error.get());
        },
        [this, path, error] {
            if (!error->isEmpty()) {
                // The program stays open: the user may try again or cancel the hand-over.
                m_w.m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"), *error);
                return;
            }
            *m_w.m_trace << "Export to plug-in: " << path.toStdString() << std::endl;
            emit m_w.resultSaved(path, true);
            // The window closes once the job runner is idle (it refuses to close while busy).
            QTimer::singleShot(0, this, &CStartArgumentsPart::CancelHandOver);
        });
    return true;
}

void ZyrMainWindow::showWelcomeWindow() {
    // Any load above sets m_welcomeDone, so the welcome window does not appear after a start with
    // arguments.
    if (m_welcomeDone) return;
    m_welcomeDone = true;
    QWidget* welcome = m_parts.welcomeWindow ? m_parts.welcomeWindow->Widget() : nullptr;
    if (!welcome) return;
    // Made non-modal, so the main window stays usable behind it.
    if (auto* dialog = qobject_cast<QDialog*>(welcome)) dialog->setModal(false);
    welcome->show();
}
