// The main window's processing commands as one plain controller: when the series is merged and
// the post-processing chain runs, at which size, what the preview, the docks and the actions
// show afterwards; the geometry commands (mirror, flip, rotations, RAW development); the
// commands of the exposure dock; the crop arithmetic, the filter-mode refusals and the window
// title.
//
// The controller talks to three narrow interfaces: the view (docks, preview, actions; GUI
// thread only), the document (the series) and the current chain. Every calculation runs as a
// job of the job runner (IJobRunner): the values a job needs are copied on the GUI thread when
// it starts, the work runs on a worker thread, the result reaches the view afterwards on the
// GUI thread.
//   - Preview jobs (merges for a changed setting, chain runs) supersede each other: a change
//     that arrives while one runs waits as the single pending run; when the running job ends
//     its result is dropped and the pending run starts with the values of that moment. So any
//     burst of changes costs at most two runs and shows the newest values.
//   - Document jobs (geometry, RAW development, removing a picture) queue behind the running
//     job and are never dropped.
//   - Commands that change the series on the GUI thread (operator, weight, active switch) wait
//     while a job works on the series; then they are made in their order and merged once.
//   - While a job that writes the series or the chain's work buffer is queued or running, the
//     image accessors hand out nothing (null, 0 x 0).
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "batch/crop/CropData.h"
#include "engine/core/Helper.h"
#include "mainwindow/WorkerJobs.h"
#include "model/RawAdjust.h"
#include "model/Series.h"

// An image buffer handed to a caller on the GUI thread (never freed by the caller, not kept
// across a load, a reset or a job).
struct SImageRef {
    const uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// The parts of the window title (UpdateWindowTitle).
struct STitleParts {
    QString versionName;    // "VERSION_NAME QUIETRA" of the context "Program"
    QString editionName;    // the edition-name key of "Program"
    QString bits;           // the translation of "64-Bit" (the title puts it in brackets)
    QString version;        // "V3.32.03498"
    QString captionSuffix;  // " - " and the link file's caption, or empty
    bool filterMode = false;
    QString projectPath;
    bool projectUnsaved = false;  // the "Projekt speichern" action is enabled
    bool haveSeries = false;
    QString masterPath;  // empty without a master picture
    int pictureCount = 0;
};

namespace Processing {

constexpr int kMinCropSide = 500;
constexpr int kChainStep = 5;        // "Berechne Post Processing"
constexpr int kMergeStep = 3;        // merging the series
constexpr int kDeGhostStep = 8;
constexpr int kRawStep = 22;         // RAW development of a series
constexpr int kRotateStep = 25;
constexpr int kMirrorStep = 26;
constexpr int kCropStep = 24;        // cutting the source pictures

enum class EDock { Exposure, Operator, Presets, PostProcessing };
enum class EGeometry { Mirror, Flip, RotateLeft, RotateRight };

// The pixel rectangle of a crop on a w x h picture, the aspect ratio applied.
SCropPixels CalcCropRect(const SCropData& crop, int w, int h);
// The crop on the series' full size, widened to at least 500 pixels a side (stopping at the
// full side of a smaller picture). Status 0, -9 (widened) or -2 (no crop data or no series:
// the rectangle 0, 500, 0, 500).
int CalcCropRectCoords(const SCropData* crop, bool haveSeries, int w, int h, SCropPixels* out);
// The text of a filter-mode refusal 0..5 (translated); empty for any other code.
QString RefusalText(int code);
// The window title from its parts (empty texts leave no double blanks).
QString BuildWindowTitle(const STitleParts& parts);
// The progress window's show delay: 0 without a series or above the megapixel budget, else 500.
int ProgressDelay(bool haveSeries, QSize working, float megapixelBudget);

}  // namespace Processing

// The series as the commands see it. Calls marked "worker" run inside a job (the GUI thread
// does not touch the series meanwhile); all others on the GUI thread.
class IProcessingDocument {
public:
    virtual ~IProcessingDocument() = default;
    virtual int Count() const = 0;
    virtual QSize Size(bool preview) const = 0;
    virtual QString MasterPath() const = 0;
    virtual void StoreChangeState() = 0;
    virtual bool HasChanged(bool forget) = 0;
    // The operator dock's kernel and parameters into the series.
    virtual void TakeOperatorSettings() = 0;
    virtual float GlobalWeight(int index) const = 0;
    virtual void SetGlobalWeight(int index, float weight) = 0;
    virtual void SetActive(int index, bool active) = 0;
    // The result buffer and the master picture's buffer at preview or full size.
    virtual const uint16_t* ResultBuffer(bool preview) const = 0;
    virtual const uint16_t* MasterBuffer(bool preview) const = 0;
    // After a job changed the series: its automatic denoise estimate and its copies, worked
    // out in the job (worker) and handed over afterwards on the GUI thread.
    virtual void PrepareAfterChange() = 0;
    virtual void AfterChange() = 0;
    // The post-processing dock's correction-frame values now: a merge job carries them in its
    // record, taken when the job is asked for.
    virtual SCorrectionFrameSettings CorrectionFrames() const = 0;
    // worker
    virtual bool CalcMerge(bool force, bool preview, const SCorrectionFrameSettings& frames) = 0;
    virtual void Transform(Processing::EGeometry op) = 0;
    virtual void CalcRAWAdjust(const SRawModuleData& values) = 0;
    // Every picture cut to the rectangle, the synthetic pictures made again; false (nothing
    // cut) for a rectangle not inside the series.
    virtual bool Crop(const SCropPixels& rect) = 0;
    // The merge that follows takes the job's correction-frame record.
    virtual void RemoveExposure(int index, const SCorrectionFrameSettings& frames) = 0;
    virtual void AddSyntheticExposure(int index, const SCorrectionFrameSettings& frames) = 0;  // -1: a new synthetic picture
    virtual void ClearWeightMaps() = 0;
    virtual void AutoDeGhost(float strength) = 0;
};

// A post-processing chain (owned by a preset tile). The flags belong to the chain.
class IProcessingChain {
public:
    virtual ~IProcessingChain() = default;
    bool forced = false;   // run the next time even without a change
    bool changed = false;  // a parameter changed
    bool pending = false;  // set with changed; cleared after a real-time run
    // GUI thread: copies the chain's values and the working image (preview or full size) and
    // answers the run for a worker (mode 0 the preview work buffer, 1 the tile thumbnail); the
    // run answers whether a result exists.
    virtual std::function<bool()> PrepareRun(int mode, bool previewMode) = 0;
    // The preview work buffer the last run wrote, at its own size.
    virtual SImageRef WorkBuffer() const = 0;
};

// Docks, preview, actions: everything the commands show. GUI thread only.
class IProcessingView {
public:
    virtual ~IProcessingView() = default;
    virtual bool DocksExist() const = 0;
    virtual bool IsDockVisible(Processing::EDock dock) const = 0;
    // Shows or hides a dock with its signals blocked.
    virtual void SetDockVisible(Processing::EDock dock, bool visible) = 0;
    virtual void RaiseDock(Processing::EDock dock) = 0;
    virtual void SetDockMarked(Processing::EDock dock, bool marked) = 0;
    virtual void SetPostProcessingChecked(bool checked) = 0;
    virtual void UpdateDynamicRangeText() = 0;
    virtual void SetRefreshNeeded(bool needed) = 0;
    virtual void SetSkipRefreshUpdate(bool skip) = 0;
    virtual bool IsPreviewEnabled() const = 0;
    virtual void ActualSize() = 0;
    virtual void ShowSeriesResult() = 0;                // result pixmap and histogram
    virtual void ShowExposure(int index, bool colour) = 0;
    virtual void ShowChainResult() = 0;                 // work buffer pixmap and histogram
    virtual void ShowTileThumbnail(IProcessingChain* chain) = 0;
    virtual void RefreshExposureDock(bool refresh) = 0;
    virtual void ClearExposureHighlights() = 0;
    virtual void RefreshCompareDock() = 0;
    virtual void UpdateRadar() = 0;
    virtual void RecalculatePresetPreviews() = 0;
    virtual void SetPresetTimerRunning(bool running) = 0;
    virtual void ResetWeightPreset() = 0;
    virtual void ResetCrop() = 0;
    virtual void TransformPainterMasks(Processing::EGeometry op) = 0;
    // Cutting the source pictures: the crop window in its source mode (modal), the warning for
    // a rectangle widened to the minimum size, whether the painter's masks can be cut to the
    // rectangle, their cut, the refusal box for a rectangle that cannot be cut, and the preview
    // mode switch hidden afterwards.
    virtual SCropResult ShowSourceCrop() = 0;
    virtual void WarnCropWidened() = 0;
    virtual bool PainterMasksFit(const SCropPixels& rect) const = 0;
    virtual void CropPainterMasks(const SCropPixels& rect) = 0;
    virtual void ShowCropRefused() = 0;
    virtual void HidePreviewModeButton() = 0;
    virtual void CountStatistic(const QString& name) = 0;
    virtual void ShowRefusal(int code) = 0;
    virtual void UpdateWindowTitle() = 0;
};

class CProcessingCommands {
public:
    CProcessingCommands(IProcessingView& view, IJobRunner& jobs);

    // null: no series. The document must outlive every job started on it.
    void SetDocument(IProcessingDocument* document);
    IProcessingDocument* Document() const { return m_document; }
    void SetCurrentChain(IProcessingChain* chain) { m_chain = chain; }
    IProcessingChain* CurrentChain() const { return m_chain; }
    // The two switches as the program starts with them (no command runs).
    void SetModes(bool previewMode, bool realTimeMode) {
        m_previewMode = previewMode;
        m_realTimeMode = realTimeMode;
    }
    bool PreviewMode() const { return m_previewMode; }
    bool RealTimeMode() const { return m_realTimeMode; }
    void SetFilterMode(bool on) { m_filterMode = on; }
    bool IsFilterMode() const { return m_filterMode; }
    float megapixelBudget = 1.0f;

    // ---- shared routines ----
    int GetProgressDelay() const;
    void SetDockMode(int mode);
    bool IsFinishing() const;  // the exposure dock is hidden
    void UpdateResultDisplay(bool useDisplayed, bool updatePixmap, bool refreshExposureDock);
    int ShowFilterPluginModeInfo(int code);

    // ---- accessors ----
    SImageRef GetSeriesImage() const;
    SImageRef GetCurrentImage() const;
    SImageRef GetResultImage() const;
    SImageRef GetFirstExposureImage() const;

    // ---- processing commands ----
    void previewModeToggled(bool enabled);
    void realTimeModeToggled(bool enabled);
    void refreshClicked();
    void operatorUpdated();
    void operatorUpdatedForced();
    // The post-processing action; actionUnchecked: the click just unchecked it.
    void postProcessing(bool actionUnchecked = false);
    // A preset tile's chain: thumbnailOnly renders only the tile's thumbnail unless forced.
    void updatePostProcessing(IProcessingChain* chain, bool thumbnailOnly);
    // A preset tile was chosen: its chain becomes the current chain and runs.
    void updatePostProcessing(IProcessingChain* chain);
    void updateCurrentPostProcessing();
    void dockVisibilityChanged(Processing::EDock dock, bool visible);
    void RecalculateDeGhosting(float strength, bool runOperatorUpdate);
    // The weight maps of every exposure cleared (nothing without a series), on the series' job
    // queue like every change of the series.
    void ClearDeGhosting(bool runOperatorUpdate);

    // ---- geometry ----
    void Mirror() { Transform(Processing::EGeometry::Mirror); }
    void Flip() { Transform(Processing::EGeometry::Flip); }
    void RotateLeft() { Transform(Processing::EGeometry::RotateLeft); }
    void RotateRight() { Transform(Processing::EGeometry::RotateRight); }
    void geometryClicked();
    // The preview's crop button: the crop window in its source mode, then every picture and the
    // painter's masks cut to the chosen rectangle (checked against both before either is cut).
    void OnImageCrop();
    void StartRawDevelopment(const SRawModuleData& values);

    // ---- exposure commands (pictures by index) ----
    void activateExposure(int index, bool active);
    // fromPreset: the weight comes from the dock's weight preset (which then stays selected).
    void globalWeightChanged(int index, float weight, bool fromPreset);
    // A forced merge (a new weight preset, a new order); the exposure dock shows the weights.
    void RecalculateSeries();
    void syntheticExposure(int index);
    void deleteExposure(int index);
    void displayExposureColour(int index);
    void displayExposureWeightmap(int index);
    void showResultImage();
    // Back to series work: the series result, no current chain.
    void editExposureLatitude();

    // ---- state for the window and the tests ----
    int DisplayedExposure() const { return m_displayed; }
    bool DisplayedShowsColour() const { return m_displayedColour; }
    int PresetPauseCount() const { return m_pauseCount; }
    bool HasWritingJob() const { return m_writingJobs > 0; }

private:
    void Transform(Processing::EGeometry op);
    void PausePresetPreviews();
    void ResumePresetPreviews();
    // Merges the series as a preview job (superseded by a newer one); show runs afterwards
    // when the merge succeeded and was not superseded.
    void RecalculatePreview(bool force, std::function<void()> show);
    // Runs the current chain at the working size as a preview job.
    void RunChainPreview();
    void RunPreviewJob(std::function<void()> start);
    void PreviewJobDone();
    // A job that changes the series; done runs afterwards on the GUI thread.
    void RunDocumentJob(const QString& title, int delay, std::function<void()> work,
                        std::function<void()> done);
    void OperatorUpdate(bool forced);
    // A command that changes the series on the GUI thread waits while a job works on the series
    // (answers true: it was kept and runs when the last such job has ended).
    bool DeferWhileSeriesBusy(std::function<void()> command);
    void SeriesJobEnded();

    IProcessingView& m_view;
    IJobRunner& m_jobs;
    IProcessingDocument* m_document = nullptr;
    IProcessingChain* m_chain = nullptr;
    bool m_previewMode = true;
    bool m_realTimeMode = true;
    bool m_filterMode = false;
    int m_displayed = -1;
    bool m_displayedColour = true;
    int m_pauseCount = 0;
    int m_writingJobs = 0;
    bool m_previewRunning = false;
    std::function<void()> m_pendingPreview;
    int m_seriesJobs = 0;  // queued or running jobs that read or write the series
    std::vector<std::function<void()>> m_deferred;
    bool m_flushing = false;
    bool m_flushMerge = false, m_flushForce = false;
    std::function<void()> m_flushShow;
};
