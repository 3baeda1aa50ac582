/*
 * Turns the main window's processing actions into background jobs on the current document and
 * post-processing chain, next to plain helpers for crop rectangles, refusal texts, the window
 * title and the progress delay. CProcessingCommands hands each job to the IJobRunner with a work
 * function and a done function, and updates the IProcessingView when the job finishes. Shared
 * counters tie the jobs together: m_writingJobs makes the image accessors return empty images,
 * m_seriesJobs makes series edits wait in m_deferred, m_previewRunning with m_pendingPreview keeps
 * one preview run at a time, and m_pauseCount holds the presets' preview timer. Each done function
 * lowers its counters first, then shows its result, then calls SeriesJobEnded, which runs the
 * waiting edits in order and merges once, and resumes the preset previews last.
 */
#include "mainwindow/ProcessingCommands.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Progress.h"
#include "engine/core/EngineState.h"

using Processing::EDock;
using Processing::EGeometry;

namespace {

// Texts are looked up in the "ZyrMainWindow" translation context; progress window titles use the
// separate "ProgressWindowTitle" context through TrTitle.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

int Trunc(float v) { return int(std::trunc(v)); }

// What the chain posts while it runs (step 5).
void PostChainStep() {
    ZyrProgressThread::AddStep(Processing::kChainStep, false);
    ZyrProgressThread::SendText(Processing::kChainStep, Tr("Berechne Post Processing"), 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Plain arithmetic and texts

SCropPixels Processing::CalcCropRect(const SCropData& crop, int w, int h) { return ::CalcCropRect(crop, w, h); }

// Returns -2 without a crop or a series (out then gets the minimal rectangle at the origin), -9
// when the clamped rectangle was narrower or lower than kMinCropSide, and 0 otherwise. With a
// minimum side of 10, a clamped x range of 95..100 on w = 100 grows only to the left, one pixel
// per step, and ends at 90..100.
int Processing::CalcCropRectCoords(const SCropData* crop, bool haveSeries, int w, int h,
                                   SCropPixels* out) {
    SCropPixels r{0, kMinCropSide, 0, kMinCropSide};
    if (!crop || !haveSeries) {
        if (out) *out = r;
        return -2;
    }
    r = ::CalcCropRect(*crop, w, h);
    r.x1 = std::max(r.x1, 0);
    r.x2 = std::min(r.x2, w);
    r.y1 = std::max(r.y1, 0);
    r.y2 = std::min(r.y2, h);
    // The status is taken before the widening, so -9 tells the caller the rectangle was changed,
    // even though the widened rectangle now meets the minimum.
    const int status = (r.Width() < kMinCropSide || r.Height() < kMinCropSide) ? -9 : 0;
    // One pixel more on each side per step, clamped at the edges; a side shorter than the
    // minimum ends at the full side.
    while (r.Width() < kMinCropSide && (r.x1 > 0 || r.x2 < w)) {
        r.x1 = std::max(r.x1 - 1, 0);
        r.x2 = std::min(r.x2 + 1, w);
    }
    while (r.Height() < kMinCropSide && (r.y1 > 0 || r.y2 < h)) {
        r.y1 = std::max(r.y1 - 1, 0);
        r.y2 = std::min(r.y2 + 1, h);
    }
    if (out) *out = r;
    return status;
}

// Codes 0 to 5 map to the filter-plugin refusals; any other code gives an empty string.
// ShowFilterPluginModeInfo uses the same range.
QString Processing::RefusalText(int code) {
    switch (code) {
        case 0: return Tr("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.");
        case 1: return Tr("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
        case 2: return Tr("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
        case 3: return Tr("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
        case 4:
            return Tr("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen "
                      "werden. Bitte schließen Sie den Stand-Alone-Modus.");
        case 5:
            return Tr("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das "
                      "Filter-Plugin versandt werden.");
        default: return QString();
    }
}

// Outside filter mode, a project path takes precedence over the series, and "*" marks an unsaved
// project. Without a project, the series adds its master path and the other pictures' count: 3
// pictures give " (+2)". In filter mode, the title has no document part.
QString Processing::BuildWindowTitle(const STitleParts& p) {
    QString document;
    if (!p.filterMode) {
        if (!p.projectPath.isEmpty()) {
            document = QStringLiteral(" - ") + (p.projectUnsaved ? QStringLiteral("*") : QString()) +
                       p.projectPath;
        } else if (p.haveSeries) {
            if (!p.masterPath.isEmpty()) document = QStringLiteral(" - ") + p.masterPath;
            if (p.pictureCount > 1) document += QStringLiteral(" (+%1)").arg(p.pictureCount - 1);
        }
    }
    // One substitution of all eight texts: a "%" inside a path stays as it is.
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(p.versionName, p.editionName, "(" + p.bits + ")", QString(),
                             p.version, QString(), p.captionSuffix, document);
    // Each pass replaces every pair of spaces, so a run of n spaces becomes ceil(n/2). Five passes
    // reduce any run of up to 32 spaces to one (32, 16, 8, 4, 2, 1), which removes the gaps that
    // empty parts leave.
    for (int pass = 0; pass < 5; ++pass) title.replace(QStringLiteral("  "), QStringLiteral(" "));
    return title;
}

// The progress display gets no delay for large series and a delay of 500 for small ones. For
// example, 4000 x 3000 is 12 megapixels, which is over a budget of 10 and gives 0. Without a
// series, the delay is also 0.
int Processing::ProgressDelay(bool haveSeries, QSize working, float megapixelBudget) {
    if (!haveSeries) return 0;
    const float megapixels = float(working.width()) * float(working.height()) / 1000000.0f;
    return megapixels > megapixelBudget ? 0 : 500;
}

// ---------------------------------------------------------------------------------------------
// Shared routines

CProcessingCommands::CProcessingCommands(IProcessingView& view, IJobRunner& jobs)
    : m_view(view), m_jobs(jobs) {}

// Jobs already running are not stopped. Their done functions that compare the document against
// m_document skip their work. The chain is kept while a new document is set and dropped only with
// a null document.
void CProcessingCommands::SetDocument(IProcessingDocument* document) {
    m_document = document;
    m_pendingPreview = nullptr;  // a waiting run and waiting changes belong to the old document
    m_deferred.clear();
    m_displayed = -1;
    if (!document) m_chain = nullptr;
}

// The size comes from the mode the next run will use, so toggling preview mode changes the delay
// as well.
int CProcessingCommands::GetProgressDelay() const {
    const bool have = m_document != nullptr;
    return Processing::ProgressDelay(have, have ? m_document->Size(m_previewMode) : QSize(),
                                     megapixelBudget);
}

// "Finishing" means the exposure dock is hidden, that is, the post-processing stage. Accessors and
// commands use it to choose between the series' merge result and the chain's output.
bool CProcessingCommands::IsFinishing() const { return !m_view.IsDockVisible(EDock::Exposure); }

// Modes 1 and 2 show the exposure and operator docks and hide the presets and post-processing
// docks; modes 3 and 4 do the opposite. Mode 2 raises the operator dock, mode 3 raises and marks
// the presets dock, and mode 4 raises and marks the post-processing dock. Other values do nothing,
// and so does a window without docks.
void CProcessingCommands::SetDockMode(int mode) {
    if (mode < 1 || mode > 4 || !m_view.DocksExist()) return;
    const bool seriesWork = mode <= 2;
    m_view.SetDockVisible(EDock::Exposure, seriesWork);
    m_view.SetDockVisible(EDock::Operator, seriesWork);
    m_view.SetDockVisible(EDock::Presets, !seriesWork);
    m_view.SetDockVisible(EDock::PostProcessing, !seriesWork);
    if (mode == 2) m_view.RaiseDock(EDock::Operator);
    const EDock marked = mode == 3 ? EDock::Presets : EDock::PostProcessing;
    if (mode >= 3) m_view.RaiseDock(marked);
    m_view.SetDockMarked(EDock::Presets, mode == 3);
    m_view.SetDockMarked(EDock::PostProcessing, mode == 4);
    m_view.SetPostProcessingChecked(mode >= 3);
    m_view.UpdateDynamicRangeText();
}

// useDisplayed keeps a single exposure that is shown; otherwise, or when none is shown, the series
// result returns and m_displayed goes back to -1. Without pictures, the preview is cleared
// regardless of updatePixmap.
void CProcessingCommands::UpdateResultDisplay(bool useDisplayed, bool updatePixmap,
                                              bool refreshExposureDock) {
    if (m_document && m_document->Count() > 0) {
        if (!useDisplayed || m_displayed < 0) {
            if (updatePixmap) m_view.ShowSeriesResult();
            m_displayed = -1;
            m_view.ClearExposureHighlights();
        } else if (updatePixmap) {
            m_view.ShowExposure(m_displayed, m_displayedColour);
        }
        m_view.RefreshExposureDock(refreshExposureDock);
    } else {
        m_view.ShowSeriesResult();  // no series: the preview clears
        m_view.ClearExposureHighlights();
    }
}

int CProcessingCommands::ShowFilterPluginModeInfo(int code) {
    if (code >= 0 && code <= 5) m_view.ShowRefusal(code);
    return code;
}

// Pauses nest: only the first pause stops the timer, and the timer starts again only when the
// count falls back to zero.
void CProcessingCommands::PausePresetPreviews() {
    if (m_pauseCount == 0) m_view.SetPresetTimerRunning(false);
    ++m_pauseCount;
}

// A resume at count zero stays at zero but still starts the timer again.
void CProcessingCommands::ResumePresetPreviews() {
    if (m_pauseCount > 0) --m_pauseCount;
    if (m_pauseCount == 0) m_view.SetPresetTimerRunning(true);
}

// ---------------------------------------------------------------------------------------------
// Accessors

SImageRef CProcessingCommands::GetSeriesImage() const {
    // While any writing job is counted, the buffers may be in the middle of being written, so
    // callers get an empty image and must handle one.
    if (!m_document || m_writingJobs > 0) return {};
    const QSize s = m_document->Size(m_previewMode);
    return {m_document->ResultBuffer(m_previewMode), s.width(), s.height()};
}

SImageRef CProcessingCommands::GetCurrentImage() const {
    if (!m_document || m_writingJobs > 0) return {};
    // Before the finishing stage the current image is the merge result; after it, the image is the
    // chain's output, and it is empty when no chain is selected.
    if (!IsFinishing()) return GetSeriesImage();
    if (!m_chain) return {};
    // The work buffer at its own size: a preview run fills it at the preview box's size, which
    // may be smaller than the series' (reading it at the series' size would run past its end).
    return m_chain->WorkBuffer();
}

SImageRef CProcessingCommands::GetResultImage() const {
    if (!m_document || m_writingJobs > 0 || !m_chain || !IsFinishing()) return {};
    return m_chain->WorkBuffer();
}

// The master exposure's buffer, read at the series' size for the current preview mode.
SImageRef CProcessingCommands::GetFirstExposureImage() const {
    if (!m_document || m_writingJobs > 0) return {};
    const QSize s = m_document->Size(m_previewMode);
    return {m_document->MasterBuffer(m_previewMode), s.width(), s.height()};
}

// ---------------------------------------------------------------------------------------------
// Jobs

void CProcessingCommands::RunPreviewJob(std::function<void()> start) {
    // This is a single-slot queue: a request that arrives while a run is active waits, and a later
    // request drops the one waiting. Each start function must call PreviewJobDone on every path,
    // including its early returns, or every later request stays pending.
    if (m_previewRunning) {
        m_pendingPreview = std::move(start);  // the newest request replaces an older one
        return;
    }
    m_previewRunning = true;
    start();
}

// The flag stays true when a waiting start is taken. std::exchange empties the slot before the
// call, so the started job can queue a new request itself.
void CProcessingCommands::PreviewJobDone() {
    m_previewRunning = false;
    if (m_pendingPreview) {
        m_previewRunning = true;
        std::exchange(m_pendingPreview, nullptr)();
    }
}

// The document, preview mode and correction frames are read when the job actually starts, not when
// it is requested, so a request that waited uses the newest settings.
void CProcessingCommands::RecalculatePreview(bool force, std::function<void()> show) {
    if (m_flushing) {
        // Changes that waited for a series job: one merge for all of them afterwards.
        m_flushMerge = true;
        // During a flush, force requests are combined with OR, and only the last show function is
        // kept. For example, three weight changes that waited lead to one merge followed by one
        // display update.
        m_flushForce = m_flushForce || force;
        m_flushShow = std::move(show);
        return;
    }
    RunPreviewJob([this, force, show] {
        IProcessingDocument* document = m_document;
        if (!document) {
            PreviewJobDone();
            return;
        }
        const bool preview = m_previewMode;
        const SCorrectionFrameSettings frames = document->CorrectionFrames();
        // The flag is shared between the worker's function and the done function, and the done
        // function reads it only after the work has finished.
        auto ok = std::make_shared<bool>(false);
        PausePresetPreviews();
        ++m_writingJobs;
        ++m_seriesJobs;
        m_jobs.Start(
            TrTitle("Berechnung"), 1, GetProgressDelay(),
            [document, force, preview, frames, ok] {
                ZyrProgressThread::AddStep(Processing::kMergeStep, false);
                *ok = document->CalcMerge(force, preview, frames);
            },
            [this, ok, show] {
                --m_writingJobs;
                // Checked before PreviewJobDone, because that call empties the slot. When a newer
                // request is waiting, this result is already out of date: it is not shown, and the
                // newer run starts instead.
                const bool superseded = m_pendingPreview != nullptr;
                PreviewJobDone();
                if (!superseded && *ok && show) show();
                // Called after the display update, so edits that waited for this merge see the new
                // result and their own merge follows it.
                SeriesJobEnded();
                ResumePresetPreviews();
            });
    });
}

// A chain run does not count as a series job, so series edits are not deferred while it runs. Its
// result is shown only when the same chain is still selected at the end.
void CProcessingCommands::RunChainPreview() {
    RunPreviewJob([this] {
        IProcessingChain* chain = m_chain;
        if (!chain || !m_document) {
            PreviewJobDone();
            return;
        }
        // The chain's values are copied now; the run reads the series' working image.
        std::function<bool()> run = chain->PrepareRun(0, m_previewMode);
        auto ok = std::make_shared<bool>(false);
        PausePresetPreviews();
        ++m_writingJobs;
        m_jobs.Start(
            TrTitle("Entrauschen"), 1, GetProgressDelay(),
            [run, ok] {
                PostChainStep();
                *ok = run && run();
            },
            [this, ok, chain] {
                --m_writingJobs;
                const bool superseded = m_pendingPreview != nullptr;
                PreviewJobDone();
                if (!superseded && *ok && chain == m_chain) {
                    m_view.ShowChainResult();
                    m_view.RefreshCompareDock();
                    m_view.UpdateRadar();
                    m_view.UpdateWindowTitle();
                }
                ResumePresetPreviews();
            });
    });
}

// The writing counter is lowered before done runs, so done can read the images through the
// accessors. SeriesJobEnded comes after done, so any edits that done triggers are still deferred
// and then flushed.
void CProcessingCommands::RunDocumentJob(const QString& title, int delay,
                                         std::function<void()> work,
                                         std::function<void()> done) {
    ++m_writingJobs;
    ++m_seriesJobs;
    PausePresetPreviews();
    m_jobs.Start(title, 1, delay, std::move(work), [this, done] {
        --m_writingJobs;
        if (done) done();
        SeriesJobEnded();
        ResumePresetPreviews();
    });
}

// Returns true when the command was stored, and the caller must then return. During the flush it
// returns false, so the stored commands do their work instead of storing themselves again.
bool CProcessingCommands::DeferWhileSeriesBusy(std::function<void()> command) {
    if (m_seriesJobs == 0 || m_flushing) return false;
    m_deferred.push_back(std::move(command));
    return true;
}

// The waiting edits run only when the last series job ends. A deferred command that starts a new
// document job raises the count again, and the edits queued after it wait for that job.
void CProcessingCommands::SeriesJobEnded() {
    if (m_seriesJobs > 0) --m_seriesJobs;
    if (m_seriesJobs > 0 || m_deferred.empty()) return;
    // The series is free: the changes that waited are made in their order, then merged once.
    m_flushing = true;
    std::vector<std::function<void()>> commands;
    // The list is swapped out before the loop, so m_deferred is empty while the commands run.
    commands.swap(m_deferred);
    for (const auto& command : commands) command();
    m_flushing = false;
    // The flush flags are reset before the call, so the combined merge starts as a normal preview
    // request and is not collected again.
    if (std::exchange(m_flushMerge, false))
        RecalculatePreview(std::exchange(m_flushForce, false), std::exchange(m_flushShow, nullptr));
}

// ---------------------------------------------------------------------------------------------
// Processing commands

void CProcessingCommands::previewModeToggled(bool enabled) {
    // The outer pause and resume keep the preset timer stopped while the run is queued. The job
    // adds its own pause for the time it runs.
    PausePresetPreviews();
    m_previewMode = enabled;
    if (m_document && m_document->Count() > 0) {
        // Whether the chain runs after the merge is decided at the time of the toggle. If the
        // chain is gone by the time the job starts, the run is skipped.
        const bool finishing = m_chain && IsFinishing();
        m_document->HasChanged(true);  // a new snapshot
        RunPreviewJob([this, finishing] {
            IProcessingDocument* document = m_document;
            IProcessingChain* chain = finishing ? m_chain : nullptr;
            if (!document || (finishing && !chain)) {
                PreviewJobDone();
                return;
            }
            const bool preview = m_previewMode;
            std::function<bool()> run = chain ? chain->PrepareRun(0, preview) : nullptr;
            // The merge's correction frames are taken with the chain's record, at the same moment.
            const SCorrectionFrameSettings frames = document->CorrectionFrames();
            auto ok = std::make_shared<bool>(false);
            PausePresetPreviews();
            ++m_writingJobs;
            ++m_seriesJobs;
            m_jobs.Start(
                TrTitle(chain ? "Entrauschen" : "Berechnung"), chain ? 2 : 1, GetProgressDelay(),
                [document, preview, run, frames, ok] {
                    ZyrProgressThread::AddStep(Processing::kMergeStep, false);
                    *ok = document->CalcMerge(false, preview, frames);
                    if (*ok && run) {
                        PostChainStep();
                        *ok = run();
                    }
                },
                [this, ok, chain] {
                    --m_writingJobs;
                    const bool superseded = m_pendingPreview != nullptr;
                    PreviewJobDone();
                    if (!superseded && *ok) {
                        if (chain) {
                            m_view.RefreshCompareDock();
                            m_view.UpdateRadar();
                            m_view.ShowChainResult();
                        } else {
                            UpdateResultDisplay(true, true, true);
                        }
                        m_view.SetRefreshNeeded(false);
                        m_view.ActualSize();
                        m_view.UpdateDynamicRangeText();
                    }
                    SeriesJobEnded();
                    ResumePresetPreviews();
                });
        });
    }
    ResumePresetPreviews();
}

// Turning real-time mode on refreshes at once. Turning it off clears the refresh mark.
void CProcessingCommands::realTimeModeToggled(bool enabled) {
    m_realTimeMode = enabled;
    if (enabled) refreshClicked();
    else m_view.SetRefreshNeeded(false);
}

// Before the finishing stage, this merges the series only when it has pictures and the view's
// preview is enabled. In the finishing stage, real-time mode and the chain's forced flag are set
// for the call so that updateCurrentPostProcessing runs the chain even when nothing has changed.
// The real-time mode is restored afterwards, and forced is reset to false.
void CProcessingCommands::refreshClicked() {
    if (!IsFinishing()) {
        if (m_document && m_document->Count() > 0 && m_view.IsPreviewEnabled())
            RecalculatePreview(false, [this] { UpdateResultDisplay(true, true, true); });
    } else {
        const bool realTime = m_realTimeMode;
        m_realTimeMode = true;
        if (m_chain) m_chain->forced = true;
        updateCurrentPostProcessing();
        m_realTimeMode = realTime;
        if (m_chain) m_chain->forced = false;
    }
    m_view.SetSkipRefreshUpdate(false);
    m_view.SetRefreshNeeded(false);
}

void CProcessingCommands::OperatorUpdate(bool forced) {
    // The deferred lambda calls this method again. During the flush, DeferWhileSeriesBusy returns
    // false, so the second call does the work.
    if (DeferWhileSeriesBusy([this, forced] { OperatorUpdate(forced); })) return;
    if (m_document) {
        // The change state is stored before the operator settings are taken, so that
        // HasChanged(false) can compare against it. A forced update merges even when nothing
        // changed.
        m_document->StoreChangeState();
        m_document->TakeOperatorSettings();
        if (forced || m_document->HasChanged(false)) {
            if (m_realTimeMode)
                RecalculatePreview(forced, [this] { UpdateResultDisplay(!m_displayedColour, true, true); });
            else
                m_view.SetRefreshNeeded(true);
        }
    }
    SetDockMode(2);
}

void CProcessingCommands::operatorUpdated() { OperatorUpdate(false); }
void CProcessingCommands::operatorUpdatedForced() { OperatorUpdate(true); }

// An unchecked action only switches to the presets dock and checks the action again. Otherwise the
// exposure edit mode goes back to 0, and the series is refreshed first when real-time mode did not
// keep it current.
void CProcessingCommands::postProcessing(bool actionUnchecked) {
    if (actionUnchecked) {
        SetDockMode(3);
        m_view.SetPostProcessingChecked(true);
        return;
    }
    MP_UI_SetExposureEditMode(0);
    if (!m_realTimeMode && !IsFinishing()) refreshClicked();
    m_view.RecalculatePresetPreviews();
    m_view.SetRefreshNeeded(false);
    SetDockMode(3);
    m_view.RefreshCompareDock();
    m_view.UpdateRadar();
}

// A forced chain does both parts. With thumbnailOnly and not forced, only the tile's thumbnail is
// computed, at preview size, and m_chain is left unchanged. Without thumbnailOnly, the chain
// becomes the current one and is run only if it differs from the previous chain or is forced.
void CProcessingCommands::updatePostProcessing(IProcessingChain* chain, bool thumbnailOnly) {
    PausePresetPreviews();
    if (!chain) {
        m_view.ClearExposureHighlights();
        ResumePresetPreviews();
        return;
    }
    const bool preview = thumbnailOnly ? true : m_previewMode;
    // The thumbnail run uses variant 1 of PrepareRun and is counted as a series job, so series
    // edits wait for it.
    if (thumbnailOnly || chain->forced) {
        std::function<bool()> run = chain->PrepareRun(1, preview);
        auto ok = std::make_shared<bool>(false);
        RunDocumentJob(
            TrTitle("Entrauschen"), GetProgressDelay(),
            [run, ok] { *ok = run && run(); },
            [this, ok, chain] {
                if (*ok) m_view.ShowTileThumbnail(chain);
            });
    }
    if (!thumbnailOnly || chain->forced) {
        if (chain != m_chain || chain->forced) {
            m_chain = chain;
            RunChainPreview();
        }
        m_chain = chain;
    }
    m_view.RefreshCompareDock();
    m_view.UpdateRadar();
    // The forced flag is used up by this call, whichever of the two parts ran.
    chain->forced = false;
    m_view.ClearExposureHighlights();
    ResumePresetPreviews();
}

void CProcessingCommands::updatePostProcessing(IProcessingChain* chain) {
    PausePresetPreviews();
    SetDockMode(3);
    m_view.SetRefreshNeeded(false);
    if (chain) {
        // Without real-time mode, the chosen preset is still computed at once because it is marked
        // as forced.
        if (!m_realTimeMode) chain->forced = true;
        updatePostProcessing(chain, false);
    }
    ResumePresetPreviews();
}

// In real-time mode the chain runs only when it changed or is forced, and its pending mark is
// cleared. Otherwise the refresh button is marked. Without a chain, a document or pictures,
// nothing happens.
void CProcessingCommands::updateCurrentPostProcessing() {
    PausePresetPreviews();
    if (m_chain && m_document && m_document->Count() > 0) {
        SetDockMode(4);
        if (m_realTimeMode) {
            if (m_chain->changed || m_chain->forced) RunChainPreview();
            m_view.RefreshCompareDock();
            m_view.UpdateRadar();
            m_chain->pending = false;
        } else {
            m_view.SetRefreshNeeded(true);
        }
    }
    ResumePresetPreviews();
}

// Only a dock that becomes visible switches the mode; hiding a dock changes nothing.
void CProcessingCommands::dockVisibilityChanged(EDock dock, bool visible) {
    if (!visible) return;
    switch (dock) {
        case EDock::Exposure: SetDockMode(1); break;
        case EDock::Operator: SetDockMode(2); break;
        case EDock::Presets: SetDockMode(3); break;
        case EDock::PostProcessing: SetDockMode(4); break;
    }
}

// done runs while this job is still counted as a series job, so the forced operator update defers
// itself. SeriesJobEnded then runs that update as soon as no other series job is left.
void CProcessingCommands::RecalculateDeGhosting(float strength, bool runOperatorUpdate) {
    IProcessingDocument* document = m_document;
    if (!document) return;
    RunDocumentJob(
        TrTitle("Geisterbildkorrektur"), 0,
        [document, strength] {
            ZyrProgressThread::AddStep(Processing::kDeGhostStep, false);
            document->ClearWeightMaps();
            document->AutoDeGhost(strength);
        },
        [this, runOperatorUpdate] {
            if (runOperatorUpdate) operatorUpdatedForced();
        });
}

void CProcessingCommands::ClearDeGhosting(bool runOperatorUpdate) {
    IProcessingDocument* document = m_document;
    if (!document) return;
    RunDocumentJob(
        TrTitle("Geisterbildkorrektur"), 0,
        [document] {
            ZyrProgressThread::AddStep(Processing::kDeGhostStep, false);
            document->ClearWeightMaps();
        },
        [this, runOperatorUpdate] {
            if (runOperatorUpdate) operatorUpdatedForced();
        });
}

// ---------------------------------------------------------------------------------------------
// Geometry

void CProcessingCommands::Transform(EGeometry op) {
    // Only rotations change the image size, so only they are refused in filter mode; mirroring is
    // allowed there.
    const bool rotation = op == EGeometry::RotateLeft || op == EGeometry::RotateRight;
    if (rotation && m_filterMode) {
        ShowFilterPluginModeInfo(0);
        return;
    }
    static const char* const kCounter[] = {"m_iHMirrorClicked", "m_iVMirrorClicked",
                                           "m_iRotateLeftClicked", "m_iRotateRightClicked"};
    // The counter names are indexed by the enum's value, so their order must follow EGeometry's.
    m_view.CountStatistic(QLatin1String(kCounter[int(op)]));
    const int step = rotation ? Processing::kRotateStep : Processing::kMirrorStep;
    const QString title = rotation ? Tr("Bilddaten werden gedreht") : Tr("Bilddaten werden gespiegelt");
    IProcessingDocument* document = m_document;
    RunDocumentJob(
        title, 0,
        [document, op, step] {
            ZyrProgressThread::AddStep(step, false);
            ZyrProgressThread::SendProgress(step, 0.01f);
            // The document pointer is captured when the command runs. Without a document or
            // pictures, the job only reports its progress.
            if (document && document->Count() > 0) document->Transform(op);
            ZyrProgressThread::SendProgress(step, 0.5f);
        },
        [this, op] {
            // The painter's masks belong to its window: they turn on the GUI thread.
            m_view.TransformPainterMasks(op);
            geometryClicked();
        });
}

// Any change to the geometry or the source data ends here. The crop is reset, the merge is forced,
// the worker prepares the change and the GUI thread completes it with AfterChange. A result for a
// document that has since been replaced is dropped.
void CProcessingCommands::geometryClicked() {
    IProcessingDocument* document = m_document;
    if (!document) return;
    m_view.ResetCrop();
    document->HasChanged(true);
    const bool preview = m_previewMode;
    const SCorrectionFrameSettings frames = document->CorrectionFrames();
    RunDocumentJob(
        TrTitle("Berechnung"), GetProgressDelay(),
        [document, preview, frames] {
            ZyrProgressThread::AddStep(Processing::kMergeStep, false);
            document->CalcMerge(true, preview, frames);
            document->PrepareAfterChange();
        },
        [this, document] {
            if (document != m_document) return;
            document->AfterChange();
            UpdateResultDisplay(true, !IsFinishing(), true);
            // In the finishing stage, the chain is forced to run on the new pixels, and the preset
            // tiles are recomputed from them.
            if (IsFinishing()) {
                if (m_chain) m_chain->forced = true;
                updateCurrentPostProcessing();
                if (m_chain) m_chain->forced = false;
                m_view.RecalculatePresetPreviews();
                m_view.SetRefreshNeeded(false);
            }
            m_view.UpdateWindowTitle();
        });
}

void CProcessingCommands::OnImageCrop() {
    if (m_filterMode) {
        ShowFilterPluginModeInfo(0);
        return;
    }
    m_view.CountStatistic(QStringLiteral("m_iOriginalImageCropOpened"));
    // The tiles' previews wait while the window is open; a cancel redraws them.
    const bool finishing = IsFinishing();
    // The pause covers only the dialog. A cancel recomputes the tiles, because they were held
    // while the dialog was open.
    if (finishing) PausePresetPreviews();
    const SCropResult result = m_view.ShowSourceCrop();
    if (finishing) ResumePresetPreviews();
    if (result.m_bRejected) {
        if (finishing) m_view.RecalculatePresetPreviews();
        return;
    }
    IProcessingDocument* document = m_document;
    if (!document || document->Count() == 0) return;  // nothing to cut
    // One rectangle of the uncut full-size picture for the pictures and the masks.
    const QSize full = document->Size(false);
    SCropPixels rect;
    // Full-size coordinates come from Size(false), so the same rectangle fits the full-size
    // pictures whatever the preview mode. With a crop and a series given, only 0 or -9 can come
    // back.
    if (Processing::CalcCropRectCoords(&result.m_Data, true, full.width(), full.height(), &rect) == -9)
        m_view.WarnCropWidened();
    // The painter's masks are checked before the job starts. The document's own Crop can still
    // refuse, and the done function reports that refusal the same way.
    if (!m_view.PainterMasksFit(rect)) {
        m_view.ShowCropRefused();
        return;
    }
    auto cut = std::make_shared<bool>(false);
    RunDocumentJob(
        Tr("Bilddaten werden zugeschnitten"), 0,
        [document, rect, cut] {
            ZyrProgressThread::AddStep(Processing::kCropStep, false);
            ZyrProgressThread::SendProgress(Processing::kCropStep, 0.01f);
            *cut = document->Crop(rect);
            ZyrProgressThread::SendProgress(Processing::kCropStep, 0.5f);
        },
        [this, rect, cut] {
            if (!*cut) {
                m_view.ShowCropRefused();
                return;
            }
            // The painter's masks belong to its window: they are cut on the GUI thread.
            m_view.CropPainterMasks(rect);
            m_view.HidePreviewModeButton();
            geometryClicked();
        });
}

void CProcessingCommands::StartRawDevelopment(const SRawModuleData& values) {
    IProcessingDocument* document = m_document;
    if (!document) return;
    // The copy is made on the GUI thread before the job starts, so the worker reads fixed values.
    const SRawModuleData copy = values;  // the module may change its values meanwhile
    RunDocumentJob(
        TrTitle("RAW-Entwicklung"), 0,
        [document, copy] {
            ZyrProgressThread::AddStep(Processing::kRawStep, false);
            ZyrProgressThread::SendProgress(Processing::kRawStep, 0.0f);
            document->CalcRAWAdjust(copy);
            ZyrProgressThread::SendProgress(Processing::kRawStep, 1.0f);
        },
        [this] { geometryClicked(); });
}

// ---------------------------------------------------------------------------------------------
// Exposure commands

void CProcessingCommands::activateExposure(int index, bool active) {
    if (DeferWhileSeriesBusy([this, index, active] { activateExposure(index, active); })) return;
    // Indexes outside 0..Count()-1 are ignored. The display update passes false, so any single
    // exposure shown gives way to the merge result.
    if (m_document && index >= 0 && index < m_document->Count()) {
        m_document->StoreChangeState();
        m_document->SetActive(index, active);
        if (m_realTimeMode) RecalculatePreview(false, [this] { UpdateResultDisplay(false, true, false); });
        else m_view.SetRefreshNeeded(true);
    }
    SetDockMode(1);
}

void CProcessingCommands::globalWeightChanged(int index, float weight, bool fromPreset) {
    if (DeferWhileSeriesBusy([this, index, weight, fromPreset] {
            globalWeightChanged(index, weight, fromPreset);
        }))
        return;
    if (m_document && index >= 0 && index < m_document->Count()) {
        // A weight set by hand clears the chosen weight preset; a weight that comes from a preset
        // leaves it.
        if (!fromPreset) m_view.ResetWeightPreset();
        m_document->StoreChangeState();
        m_document->SetGlobalWeight(index, weight);
        if (m_document->HasChanged(false)) {
            if (m_realTimeMode) RecalculatePreview(false, [this] { UpdateResultDisplay(true, true, true); });
            else m_view.SetRefreshNeeded(true);
        }
    }
    SetDockMode(1);
}

void CProcessingCommands::RecalculateSeries() {
    if (DeferWhileSeriesBusy([this] { RecalculateSeries(); })) return;
    // The merge is forced, even without any change since the last one.
    if (m_document && m_document->Count() > 0)
        RecalculatePreview(true, [this] { UpdateResultDisplay(true, true, true); });
    SetDockMode(1);
}

void CProcessingCommands::syntheticExposure(int index) {
    IProcessingDocument* document = m_document;
    if (document) {
        // The count is read before the job runs. If adding the synthetic exposure changed the
        // count, the display goes back to the series result, because a stored exposure index may
        // no longer fit.
        const int count = document->Count();
        const SCorrectionFrameSettings frames = document->CorrectionFrames();
        RunDocumentJob(
            Tr("Synthetisches Bild"), GetProgressDelay(),
            [document, index, frames] {
                document->AddSyntheticExposure(index, frames);
                document->PrepareAfterChange();
            },
            [this, document, count] {
                if (document != m_document) return;
                document->AfterChange();
                const bool countChanged = document->Count() != count;
                UpdateResultDisplay(!countChanged, true, false);
                if (!m_realTimeMode && countChanged) m_view.SetRefreshNeeded(true);
            });
    }
    SetDockMode(1);
}

void CProcessingCommands::deleteExposure(int index) {
    IProcessingDocument* document = m_document;
    if (document && index >= 0 && index < document->Count()) {
        // The displayed index is adjusted at once, for example: with exposure 3 shown, deleting 1
        // makes it 2, and deleting 3 itself makes it -1.
        if (m_displayed == index) m_displayed = -1;
        else if (m_displayed > index) --m_displayed;
        const SCorrectionFrameSettings frames = document->CorrectionFrames();
        RunDocumentJob(
            Tr("Bild entfernen"), GetProgressDelay(),
            [document, index, frames] {
                document->RemoveExposure(index, frames);
                document->PrepareAfterChange();
            },
            [this, document] {
                if (document != m_document) return;
                document->AfterChange();
                UpdateResultDisplay(false, true, false);
                m_view.SetRefreshNeeded(false);
            });
    }
    SetDockMode(1);
}

void CProcessingCommands::displayExposureColour(int index) {
    if (m_document && index >= 0 && index < m_document->Count()) {
        // A second click on the same exposure's colour view returns to the merge result; a click
        // on any other exposure shows its colour view.
        if (m_displayed == index && m_displayedColour) {
            showResultImage();
        } else {
            m_view.ShowExposure(index, true);
            m_displayed = index;
            m_displayedColour = true;
        }
    }
    SetDockMode(1);
}

void CProcessingCommands::displayExposureWeightmap(int index) {
    if (m_document && index >= 0 && index < m_document->Count()) {
        // Works like the colour view, but for the weight map: a second click on the same
        // exposure's weight map returns to the result.
        if (m_displayed == index && !m_displayedColour) {
            showResultImage();
        } else {
            m_view.ShowExposure(index, false);
            m_displayed = index;
            m_displayedColour = false;
        }
    }
    SetDockMode(1);
}

// Without a document, only the highlights are cleared and the displayed index stays as it is.
void CProcessingCommands::showResultImage() {
    if (m_document) {
        m_view.ShowSeriesResult();
        m_displayed = -1;
    }
    m_view.ClearExposureHighlights();
}

void CProcessingCommands::editExposureLatitude() {
    // Edit mode 1 goes back to the series. The chain is dropped, so the accessors give no chain
    // output until a preset or chain is chosen again.
    MP_UI_SetExposureEditMode(1);
    UpdateResultDisplay(false, true, false);
    if (IsFinishing()) showResultImage();
    m_chain = nullptr;
    SetDockMode(1);
    m_view.RefreshCompareDock();
}
