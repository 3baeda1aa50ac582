// The main window behind the processing commands' interfaces: its docks, preview and actions
// as the view; its series as the document; the built-in denoise chain as the current chain
// until the presets dock hands out its own chains.
#pragma once

#include <QImage>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "mainwindow/BuiltInChain.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/SeriesAccess.h"
#include "model/PostProcessingPixmaps.h"
#include <mutex>
#include "model/Series.h"

class CExposure;
class ZyrMainWindow;

class CWindowProcessingView : public IProcessingView {
public:
    explicit CWindowProcessingView(ZyrMainWindow& window) : m_window(window) {}
    bool DocksExist() const override;
    bool IsDockVisible(Processing::EDock dock) const override;
    void SetDockVisible(Processing::EDock dock, bool visible) override;
    void RaiseDock(Processing::EDock dock) override;
    void SetDockMarked(Processing::EDock dock, bool marked) override;
    void SetPostProcessingChecked(bool checked) override;
    void UpdateDynamicRangeText() override {}
    void SetRefreshNeeded(bool needed) override;
    void SetSkipRefreshUpdate(bool skip) override;
    bool IsPreviewEnabled() const override;
    void ActualSize() override;
    void ShowSeriesResult() override;
    void ShowExposure(int index, bool colour) override;
    void ShowChainResult() override;
    void ShowTileThumbnail(IProcessingChain*) override {}
    void RefreshExposureDock(bool refresh) override;
    void ClearExposureHighlights() override {}
    void RefreshCompareDock() override;
    void UpdateRadar() override {}
    void RecalculatePresetPreviews() override;
    void SetPresetTimerRunning(bool running) override;
    void ResetWeightPreset() override;
    void ResetCrop() override {}
    void TransformPainterMasks(Processing::EGeometry op) override;
    SCropResult ShowSourceCrop() override;
    void WarnCropWidened() override;
    bool PainterMasksFit(const SCropPixels& rect) const override;
    void CropPainterMasks(const SCropPixels& rect) override;
    void ShowCropRefused() override;
    void HidePreviewModeButton() override;
    void CountStatistic(const QString& name) override;
    void ShowRefusal(int code) override;
    void UpdateWindowTitle() override;

private:
    QWidget* Dock(Processing::EDock dock) const;
    void MeasureChainStrengths();
    ZyrMainWindow& m_window;
    std::weak_ptr<const SRgb48Image> m_measuredMaster;  // the picture the strengths belong to
};

// The window's series. The access is shared with the jobs that run on it.
class CSeriesDocument : public IProcessingDocument {
public:
    CSeriesDocument(std::shared_ptr<ISeriesAccess> series, ZyrMainWindow& window)
        : m_series(std::move(series)), m_window(window) {}
    int Count() const override { return m_series->Count(); }
    QSize Size(bool preview) const override;
    QString MasterPath() const override;
    void StoreChangeState() override;
    bool HasChanged(bool forget) override;
    void TakeOperatorSettings() override;
    float GlobalWeight(int index) const override;
    void SetGlobalWeight(int index, float weight) override;
    void SetActive(int index, bool active) override;
    const uint16_t* ResultBuffer(bool preview) const override;
    const uint16_t* MasterBuffer(bool preview) const override;
    void PrepareAfterChange() override;
    void AfterChange() override;
    SCorrectionFrameSettings CorrectionFrames() const override;
    bool CalcMerge(bool force, bool preview, const SCorrectionFrameSettings& frames) override;
    void Transform(Processing::EGeometry op) override;
    void CalcRAWAdjust(const SRawModuleData& values) override;
    bool Crop(const SCropPixels& rect) override;
    void RemoveExposure(int index, const SCorrectionFrameSettings& frames) override;
    void AddSyntheticExposure(int index, const SCorrectionFrameSettings& frames) override;
    void ClearWeightMaps() override;
    void AutoDeGhost(float strength) override;

private:
    CExposure* Exposure(int index) const;
    std::shared_ptr<ISeriesAccess> m_series;
    // Worked out by the last job, handed over by AfterChange.
    std::optional<SNoiseFigures> m_figures;
    RgbImagePtr m_master;
    ZyrMainWindow& m_window;
};

// The result noise a chain run measured.
struct SChainNoise {
    bool measured = false;
    float value = 0.0f;
    QString text;
    bool showIso = false;
};

// Where a preview run of the window spent its time, in ms (bench_mainwindow prints it): from the
// command that prepared the job to the work's start on the worker, the reduced copy, each kernel
// call of the chain, the rest of the chain run (work buffers, the steps after the entries, the
// copy out), the display image, and the GUI thread's swap of the new pictures.
struct SPreviewRunSplit {
    double start = 0.0;
    double reduce = 0.0;
    std::vector<double> kernels;
    double chainRest = 0.0;
    double display = 0.0;
    double swap = 0.0;
};

// The built-in denoise chain: its settings are measured from the picture at every run; in
// preview mode it runs on the picture fitted into the preview box, else at full size. The run
// leaves its result in the preview work buffer.
class CBuiltInChainRun : public IProcessingChain {
public:
    struct SOut {
        SBuiltInChainSettings settings;
        bool settingsMeasured = false;  // false: the dock's chain ran, the picture was not measured
        SChainNoise noise;
        RgbImagePtr result;
        QImage original;
        SResultDisplay shown;  // the result as drawn, made on the worker after the run
        QString error;
        SPreviewRunSplit split;
    };
    explicit CBuiltInChainRun(ZyrMainWindow& window) : m_window(window) {}
    std::function<bool()> PrepareRun(int mode, bool previewMode) override;
    SImageRef WorkBuffer() const override;
    // The output of the run prepared last (read after it ended).
    std::shared_ptr<const SOut> Last() const { return m_last; }
    // How many runs reached the chain (counted on the workers).
    int Runs() const { return m_runs->load(); }
    // The split of the window's last preview run (after its result was shown).
    static SPreviewRunSplit LastSplit(const ZyrMainWindow& window);
    // The GUI thread's swap of the last run's pictures took this long.
    void NoteSwap(double ms) {
        if (m_last) m_last->split.swap = ms;
    }

private:
    // The master fitted into the preview box and its display image, kept for the next preview
    // run of the same picture and box (the runs read and write it one at a time, on workers).
    struct SScaled {
        std::mutex lock;
        std::weak_ptr<const SRgb48Image> master;
        int boxWidth = 0, boxHeight = 0;
        RgbImagePtr picture;
        QImage display;
    };
    ZyrMainWindow& m_window;
    std::shared_ptr<SScaled> m_scaled = std::make_shared<SScaled>();
    std::shared_ptr<SOut> m_last;
    std::shared_ptr<std::atomic<int>> m_runs = std::make_shared<std::atomic<int>>(0);
};
