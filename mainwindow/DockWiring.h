// What ties the post-processing dock and the stencil painter into the main window's chain runs:
// the dock host that serves the system ISO presets over the picture's preview, the series'
// view of the dock (answers read from a record taken on the GUI thread before each job) and the
// main window's answers a chain run reads (the stencil circles, copied before the job).
#pragma once

#include <atomic>

#include <QPointer>
#include <functional>
#include <mutex>

#include "docks/postprocessing/PostProcessingDock.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "model/Series.h"
#include "pipeline/chain/RunSettings.h"
#include "presets/operators/OperatorDock.h"

class IStencilPainter;
struct SImageRef;
class IPrompts;
class ZyrMainWindow;

// The main window's host of the post-processing dock: the system ISO presets run over the
// picture's preview as the window's worker jobs (the automatic search goes on from each
// figure); a preset selected or a setting changed asks the window for a new chain run once the
// event loop is back and no preset run is under way.
class CWindowDockHost : public CPresetRunHost {
public:
    // chainChanged: a setting changed; presetApplied: another preset was selected (null: as a
    // setting change).
    CWindowDockHost(std::vector<SIsoPreset> presets, std::function<void()> chainChanged,
                    std::function<void()> presetApplied = {})
        : CPresetRunHost(std::move(presets)), m_chainChanged(std::move(chainChanged)),
          m_presetApplied(std::move(presetApplied)) {}
    bool SelectPresetByTitleLater(const QString& title, int category, std::function<void(bool)> figure) override;
    void UpdateCurrentPostProcessing() override;
    // While held, selections tell the window nothing (the window runs the chain itself).
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    IStencilPainter* StencilPainter() const override { return m_stencil; }
    // The options' "automatic denoise optimisation" switch (on when no options file says off).
    bool AutoDenoiseOption() const override;
    void SetStencilPainter(IStencilPainter* stencil) { m_stencil = stencil; }
    // The options' confirmation check box ("Sicherheitsabfragen immer anzeigen"); on without one.
    bool SafetyQuestions() const override { return !m_safetyQuestions || m_safetyQuestions(); }
    void SetSafetyQuestions(std::function<bool()> option) { m_safetyQuestions = std::move(option); }
    // The dock's questions and messages go through the window's prompts (none: declined, unseen).
    void SetPrompts(IPrompts* prompts) { m_prompts = prompts; }
    bool Ask(const QString& title, const QString& text) override;
    void Inform(const QString& title, const QString& text) override;
    // The window whose pictures, compare window and painters the dock reaches (its parts are
    // looked up at each call, so they may be made after this).
    void SetWindow(ZyrMainWindow* window) { m_window = window; }
    // The magnifier: the first exposure against the result; the compare window: the series'
    // picture against the result.
    SComparePictures MagnifierPictures() const override;
    SComparePictures ComparePictures() const override;
    ICompareWindow* CompareWindow() override;
    bool MouseOverPreview() const override;
    bool PrepareLocalWindow(ELocalWindow which) override;
    int RunLocalWindow(ELocalWindow which) override;
    void FinishLocalWindow(ELocalWindow which, bool previewModeBefore, bool accepted) override;
    void OpenRawModule() override;
    // The expert areas' variant galleries as the window's jobs (ExpertGalleryPart), and their
    // values handed to every preset tile's chain of the presets dock.
    void RunVariantGallery(const SVariantGalleryRequest& request, std::function<void(int)> done) override;
    void SetFilmTypOnAllPresets(int id) override;
    void SetGreyScaleOnAllPresets(float hue, float intensity) override;
    void SetStructureDetectionOnAllPresets(int type, float smoothing, const std::array<float, 4>& values, bool show,
                                           const std::array<uint32_t, 4>& colors) override;
    void StopPreviewCreation() override;
    void RecalculatePreviews(bool deferRest) override;
    // Copy to original over the window's series (the result made at full size first).
    SCopyToOriginal CopyToOriginal() override;
    void FinishCopyToOriginal(const SCopyToOriginal& copy) override;
    // The web animation or the movie of the window's pictures (AnimationPart).
    void SaveWebAnimation(const SWebAnimationRequest& request) override;

private:
    void Notify(bool selection);
    void OnIdle() override;
    IStencilPainter* m_stencil = nullptr;
    QPointer<ZyrMainWindow> m_window;
    std::function<void()> m_chainChanged;
    std::function<void()> m_presetApplied;
    std::function<bool()> m_safetyQuestions;
    IPrompts* m_prompts = nullptr;
    bool m_quiet = false;
    bool m_pending = false;
    bool m_settingChanged = false;  // a pending notice includes a setting change
};

// A preset the dock selected reaches the window as a preset applied (the presets dock stays the
// marked one) and is run at once.
void ApplySelectedPreset(ZyrMainWindow& window);

// The series' view of the post-processing dock. Every merge job carries the correction-frame
// values in its own record, taken from the dock on the GUI thread when the job is asked for (the
// chain and geometry commands' merges, a load, a removed or added picture); off the GUI thread
// the dock is not read, and a merge there without its record gets no corrections. The calls that
// change the dock reach it on the GUI thread.
class CSeriesDockService : public ISeriesPostProcessingDock {
public:
    explicit CSeriesDockService(ZyrPostProcessingDockWidget* dock);
    ~CSeriesDockService() override;
    SCorrectionFrameSettings CorrectionFrames() const override;
    // Follows the dock's visibility as it changes on the GUI thread.
    bool IsVisible() const override { return m_visible.load(); }
    void UpdateDarkFlatButtons() override;
    void UpdateDarkFlatLoadButton() override;
    void ShowNoiseFigures(const SNoiseFigures& figures) override;

private:
    void OnGuiThread(std::function<void(ZyrPostProcessingDockWidget&)> call);
    QPointer<ZyrPostProcessingDockWidget> m_dock;
    std::atomic<bool> m_visible{false};
    QMetaObject::Connection m_visibility;
};

// The main window's answers to a chain run, read on the GUI thread when the run is prepared.
class CWindowChainState : public IMainWindowState {
public:
    // series: the series' own image of the current size, over which the selective painter's
    // effects are laid (none: the run leaves them out).
    CWindowChainState(IStencilPainter* painter, bool previewMode, SChainImageRef series = {})
        : m_painter(painter), m_previewMode(previewMode), m_series(series) {}
    bool IsPreviewMode() const override { return m_previewMode; }
    SChainImageRef DarkExposureImage() const override { return {}; }
    SChainImageRef FlatExposureImage() const override { return {}; }
    SChainImageRef FirstExposureImage() const override { return {}; }
    SChainImageRef SeriesImage() const override { return m_series; }
    SStencilCircles StencilCircles() const override;

private:
    IStencilPainter* m_painter;
    bool m_previewMode;
    SChainImageRef m_series;
};

// The preview's mouse moves reach the dock's magnifier (called once the preview exists).
void WireMagnifier(ZyrMainWindow* window);

// Switches the program's preview mode through the image preview's button (the result is
// computed again in the other size).
void TogglePreviewMode(ZyrMainWindow& window);

// Two of the window's pictures as the compare window and the magnifier take them.
SComparePictures PicturesOf(const SImageRef& source, const SImageRef& result);

// The series' own image of the current size as a chain run reads it.
SChainImageRef ChainSeriesImage(const ZyrMainWindow& window);

// The chain editing of the dock's expert mode: the position pickers' curve clipboard in the
// per-user folder and their curve-file dialogs through the window's prompts (the folder
// remembered in "lastsaveformat.ini"), and a sweep's next step once its preview is shown.
void WireChainEditing(ZyrMainWindow* window, ZyrPostProcessingDockWidget* dock, const QString& home, IPrompts* prompts);

// The operator dock's questions (with the safety-question option), the series check and the
// de-ghost recalculation through the window's commands.
void WireOperatorDock(ZyrMainWindow* window, ZyrOperatorDockWidget* dock, IPrompts* prompts,
                      std::function<bool()> safetyQuestions);

// The six de-ghost values shared by the operator dock and the import options: each hands its
// changes to the other (no-ops while either is a stand-in).
void WireDeghostSharing(IOperatorDock* dock, IRawDevelopmentWindow* importOptions);
