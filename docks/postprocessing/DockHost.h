// What the post-processing dock needs of the windows around it: the main window's recalculation
// and collapsible-state file, the options window's switches and luminance weights, the presets
// dock's category captions and tiles, and the questions and messages. The defaults answer as a
// program without those windows would (no presets: nothing is selected); the main window and
// the tests give their own host.
#pragma once

#include <QString>
#include <functional>
#include <string>

class IStencilPainter;
struct SComparePictures;

// The large compare window, run modally over the series' picture and the result.
class ICompareWindow {
public:
    virtual ~ICompareWindow() = default;
    virtual int Show(const std::wstring& title, const SComparePictures& pictures, float centreX, float centreY) = 0;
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
    // The mouse is over the main preview's picture.
    virtual bool MouseOverPreview() const { return false; }
    // 0xRRGGBB of the interface background.
    virtual unsigned BackgroundColor() const;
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
    // --- questions and messages ---------------------------------------------------------------
    // Yes/no question (question icon); true for yes.
    virtual bool Ask(const QString& title, const QString& text);
    // Information box with one button.
    virtual void Inform(const QString& title, const QString& text);
};
