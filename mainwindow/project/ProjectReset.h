// The reset between two projects as one fixed sequence of steps. The window supplies the steps
// (closing windows, asking to save, deleting the series, resetting the docks ...); this runner
// calls them in their order, stops early when no picture is loaded or the user cancels at the
// save question, lets the window paint between the longer steps after it, and writes the timing
// lines while the engine's log switch is on.
#pragma once

#include <iosfwd>

namespace Project {

class IResetSteps {
public:
    virtual ~IResetSteps() = default;
    virtual void CloseSmallWindows() = 0;        // about, shortcut, ... history window; options
    virtual void CloseControlled() = 0;          // RAW module, player, painters, crop window
    virtual void ShowInterface() = 0;            // leaves the full-screen view
    virtual bool PictureLoaded() const = 0;
    virtual void EndPaintMode() = 0;             // luminance weights, exposure edit mode off
    virtual void TakeDeGhostValues() = 0;        // fusion dock from the RAW development window
    virtual bool OffersToSave() const = 0;       // save prompt on and unsaved changes
    virtual int AskToSave() = 0;                 // 1 saved, 0 not saved, -1 cancelled
    virtual void StopPreviewCreation() = 0;
    virtual void EndHandOver() = 0;              // example mark and hand-over values
    virtual void ResetAreas() = 0;               // the post-processing dock's areas
    virtual void SetFitPending() = 0;
    virtual void FreeAllTextures() = 0;
    virtual void ClearPresetSearch() = 0;
    virtual void ClearExposureDockStates() = 0;
    virtual void DeleteSeries() = 0;
    virtual void EditExposureLatitude() = 0;
    virtual void HideAllSubWindows() = 0;
    virtual void ClearScratchBuffer() = 0;
    virtual void FreeColourMaps() = 0;
    virtual void ReloadLanguage() = 0;           // and the preview's mode buttons
    virtual void DisableFrameColour() = 0;
    virtual void ResetAllPresets() = 0;
    virtual void ResetPresetStates() = 0;        // presets dock marks, dark and flat frames
    virtual void ClearAllPreviews() = 0;
    virtual void ResetRadarPoiPainter() = 0;
    virtual void ResetOperatorPreset() = 0;
    virtual void ResetDepthMap() = 0;
    virtual void ResetExposurePreset() = 0;
    virtual void ResetSubWindows() = 0;          // EXIF ... RAW module
    virtual void ClearProjectPath() = 0;         // save actions off, no project file
    virtual void SyncTimelineAction() = 0;
    virtual void ResetUndo() = 0;                // level -1, change count 0, undo actions off
    virtual void FillStartToolBar() = 0;
    virtual void HideWorkingDocks() = 0;
    virtual void ShowStartPage() = 0;
    virtual void UpdateWindowTitle() = 0;
    // Between the longer steps after the save question: lets the window paint and its timers
    // run (no user input), so the reset is no single long stall of the GUI thread.
    virtual void LetWindowPaint() {}
};

// Runs the reset; false when the user cancelled at the save question (nothing after the
// question ran). With log set, writes the dashed trace lines and one line per timed step:
// " %11.4f ms - " + name + " " and a line end.
bool RunReset(IResetSteps& steps, std::ostream& trace, bool log);

}  // namespace Project
