// What the post-processing dock needs of the windows around it: the main window's recalculation
// and collapsible-state file, the options window's switches and luminance weights, the presets
// dock's category captions and tiles, and the questions and messages. The defaults answer as a
// program without those windows would (no presets: nothing is selected); the main window and
// the tests give their own host.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class IStencilPainter;
struct SComparePictures;
struct SVariantGalleryRequest;

// The large compare window, run modally over the series' picture and the result.
class ICompareWindow {
public:
    virtual ~ICompareWindow() = default;
    virtual int Show(const std::wstring& title, const SComparePictures& pictures, float centreX, float centreY) = 0;
};

// The two local-correction windows the dock opens.
enum class ELocalWindow { eStencil, eSelectivePainter };

// What the web-animation writer gets from the dock's hidden area.
struct SWebAnimationRequest {
    int quality = 80;  // JPEG quality 10..100
    QString author, title;
    bool video = false;  // the same frames written as a video
};

// What the first half of copy to original found and the second half restores.
struct SCopyToOriginal {
    // eNotAvailable: nothing happened; eRefused: the result's size differs from the pictures',
    // nothing was copied or switched off; eCopied, eNothingToCopy (no result or no series): the
    // dock switches off what the result contains.
    enum EOutcome { eNotAvailable, eRefused, eNothingToCopy, eCopied } outcome = eNotAvailable;
    bool previewModeBefore = false;
    bool realTimeBefore = false;
    bool clearSelectivePainter = false;  // set by the dock: its switch was on
    bool resetStencilPainter = false;
};

class IPostProcessingDockHost {
public:
    virtual ~IPostProcessingDockHost() = default;
    // --- main window --------------------------------------------------------------------------
    // The current chain's result is recalculated (or marked out of date).
    virtual void UpdateCurrentPostProcessing() {}
    // The series is recalculated (without redisplay when redisplay is false).
    virtual void RecalculateSeries(bool redisplay) {}
    // The main window's stencil painter, whose correction circles the project stores (null: none).
    virtual IStencilPainter* StencilPainter() const { return nullptr; }
    // The current series' correction frames (no series: HasSeries false, nothing to remove).
    virtual bool HasSeries() const { return false; }
    virtual bool HasDarkFrame() const { return false; }
    virtual bool HasFlatFrame() const { return false; }
    virtual void RemoveDarkFrames() {}
    virtual void RemoveFlatFrames() {}
    // The main window's picture loading with an empty path (the file dialog), adding to the series.
    virtual void LoadImageIntoSeries() {}
    // The magnifier's pictures: the series' first exposure and the result (missing: none).
    virtual SComparePictures MagnifierPictures() const;
    // The compare window's pictures: the series' picture and the result.
    virtual SComparePictures ComparePictures() const;
    virtual ICompareWindow* CompareWindow() { return nullptr; }
    // --- local-correction windows -------------------------------------------------------------
    // Before the window opens: the undo point the options ask for, the usage counter, the zoom
    // kept, and the result recalculated at the size the window works on (the stencil painter on
    // the preview size, the selective painter on the full size) and waited for. Answers the
    // preview mode before.
    virtual bool PrepareLocalWindow(ELocalWindow) { return false; }
    // Runs the window modally over the result; 1 when accepted, 0 without the window.
    virtual int RunLocalWindow(ELocalWindow) { return 0; }
    // After the window: the preview mode back when it was accepted (or the result recalculated
    // with the painter's effects), the zoom restored.
    virtual void FinishLocalWindow(ELocalWindow, bool previewModeBefore, bool accepted) {}
    // The mouse is over the main preview's picture.
    virtual bool MouseOverPreview() const { return false; }
    // 0xRRGGBB of the interface background.
    virtual unsigned BackgroundColor() const;
    // The current result written as a web animation (or video); the writer asks for the folder.
    // Without a writer the command says it is not available and changes nothing.
    virtual void SaveWebAnimation(const SWebAnimationRequest& request);
    // The RAW module's window (the main window's "rawModule" command); none: nothing.
    virtual void OpenRawModule() {}
    // Copy to original, in two halves around the dock switching off what the copied result
    // already contains. The first: the undo point, the full-size result made with the real-time
    // mode off and copied into the series' regular exposures (CopyToOriginal::CopyIntoExposures).
    // The second: the painters cleared as the dock asks, the series recalculated, real-time and
    // preview mode back as they were, the zoom restored. Without a window the command says it is
    // not available and changes nothing.
    virtual SCopyToOriginal CopyToOriginal();
    virtual void FinishCopyToOriginal(const SCopyToOriginal& copy) {}
    // --- options window -----------------------------------------------------------------------
    virtual bool SafetyQuestions() const { return true; }      // m_pAutoSafeBoxCheckBox
    virtual bool AutoDenoiseOption() const { return true; }    // m_pAutoDenoiseCheckBox
    virtual bool ResetGrainOption() const { return false; }    // m_pResetGrainEngineCheckBox
    virtual bool AutoInfoBoxOption() const { return false; }   // m_pAutoInfoBoxCheckBox
    // The options window's three luminance-weight controls, passed on to the engine.
    virtual void SetLuminanceWeights(float r, float g, float b);
    // --- presets dock -------------------------------------------------------------------------
    virtual QString CategoryText(int index) const;
    // Selects the tile of this title (scrolls to it, clicks the category) and applies its chain;
    // the result is run when it does not belong to that chain yet. False: no such tile.
    virtual bool SelectPresetByTitle(const QString& title, int category) { return false; }
    // The same, for a caller that needs the result noise of the chain selected: figure(true)
    // once ResultNoise() belongs to it (at once when nothing needs to run or the run is waited
    // for), figure(false) when a newer request or picture dropped its run. False (figure not
    // called): no such tile.
    virtual bool SelectPresetByTitleLater(const QString& title, int category, std::function<void(bool)> figure) {
        if (!SelectPresetByTitle(title, category)) return false;
        figure(true);
        return true;
    }
    // The result noise the last run measured.
    virtual float ResultNoise() const { return 0.0f; }
    // The user mode: apply the last applied tile again, or show the category.
    virtual void ReapplyLastPreset() {}
    virtual bool IsCategoryChecked(int index) const { return false; }
    virtual void ClickCategory(int index) {}
    virtual void ScrollToSelectedPreset() {}
    // Every preset tile's chain gets the grey conversion's hue and intensity (relative values).
    virtual void SetGreyScaleOnAllPresets(float hue, float intensity) {}
    // Every preset tile's chain gets the structure assistant's type, smoothing, four strengths,
    // show switch and class colours.
    virtual void SetStructureDetectionOnAllPresets(int type, float smoothing, const std::array<float, 4>& values, bool show,
                                                   const std::array<uint32_t, 4>& colors) {}
    // Every preset tile's chain gets the film-type id.
    virtual void SetFilmTypOnAllPresets(int id) {}
    // The preset tiles' previews: stopped before a change, made again after it (deferRest: the
    // tiles not in view later).
    virtual void StopPreviewCreation() {}
    virtual void RecalculatePreviews(bool deferRest) {}
    // --- expert areas -------------------------------------------------------------------------
    // The folder whose "settings/" holds the shipped film types (default: the program's folder).
    virtual QString ProgramFolder() const;
    // Renders every tile of the gallery (each its own chain run over copied settings, as a
    // worker job), runs the variants browser and calls done on the GUI thread with its answer:
    // -2 closed by a project reset, -1 closed without a choice, else the chosen tile. Without a
    // window the command says it is not available and answers -2 (nothing changes).
    virtual void RunVariantGallery(const SVariantGalleryRequest& request, std::function<void(int)> done);
    // --- questions and messages ---------------------------------------------------------------
    // Yes/no question (question icon); true for yes.
    virtual bool Ask(const QString& title, const QString& text);
    // Information box with one button.
    virtual void Inform(const QString& title, const QString& text);
};
