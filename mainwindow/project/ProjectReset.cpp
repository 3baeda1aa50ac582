/*
 * Runs the reset between two projects as one fixed sequence of calls on an IResetSteps object, and
 * times groups of those calls with a local CTimer. The timer writes one line per group to the
 * trace stream only when log is set. It is restarted before each timed group, and after every
 * Paint, so untimed calls and painting pauses are charged to no line. The run stops early, with
 * the trace flushed, when no picture is loaded (returning true) or the save question answers -1
 * (returning false).
 */
#include "mainwindow/project/ProjectReset.h"

#include <cstdio>
#include <ostream>

#include "engine/core/EngineState.h"

namespace Project {
namespace {

// Writes a timing line for the work since the last one.
class CTimer {
public:
    // Starting the clock in the constructor means a Line called without a prior Restart times from
    // construction.
    CTimer(std::ostream& trace, bool log) : m_trace(trace), m_log(log) { Restart(); }
    void Restart() { m_stamp = MP_GetTimeStamp(); }
    void Line(const char* name) {
        if (m_log) {
            char number[64];
            // The 11-wide, 4-decimal field keeps the timings in a column: 12.5 ms prints as a
            // leading space, four pad spaces, then "12.5000 ms - ".
            std::snprintf(number, sizeof number, " %11.4f ms - ", MP_GetElapsedMs(m_stamp));
            m_trace << number << name << " " << '\n';
        }
        // Restarting after every line means each line measures only the work since the previous
        // Line or Restart.
        Restart();
    }
    void Trace(const char* text) {
        if (m_log) m_trace << text << '\n';
    }

private:
    std::ostream& m_trace;
    bool m_log;
    double m_stamp = 0.0;
};

// The window paints; the time it takes is no step's.
void Paint(IResetSteps& s, CTimer& t) {
    s.LetWindowPaint();
    // The clock restarts after painting, so the paint time lands in no step's line.
    t.Restart();
}

constexpr const char* kDashes = "--------------------------------------------------";

}  // namespace

bool RunReset(IResetSteps& s, std::ostream& trace, bool log) {
    CTimer t(trace, log);
    t.Trace(kDashes);
    t.Trace("----------------- newProject() -------------------");
    t.Trace(kDashes);
    s.CloseSmallWindows();
    t.Restart();
    s.CloseControlled();
    s.ShowInterface();
    t.Line("CloseControlled()");
    // Without a loaded picture there is nothing to save or free, so the reset ends after the
    // windows are closed and still reports success.
    if (!s.PictureLoaded()) {
        trace.flush();
        return true;
    }
    s.EndPaintMode();
    t.Line("endPaintMode()");
    s.TakeDeGhostValues();
    t.Line("SetDeGhostValuesFromRAWDevelopment()");
    // OffersToSave is checked first, so the dialog appears only when prompting is on and there are
    // unsaved changes. A cancel (-1) returns false before any project state is touched; 0 and 1
    // both continue.
    if (s.OffersToSave() && s.AskToSave() == -1) {
        trace.flush();
        return false;
    }
    s.StopPreviewCreation();
    s.EndHandOver();
    // This restart keeps the untimed StopPreviewCreation and EndHandOver out of the "Reset Areas"
    // line.
    t.Restart();
    s.ResetAreas();
    t.Line("Reset Areas");
    s.SetFitPending();
    t.Restart();
    s.FreeAllTextures();
    t.Line("FreeAllTextures()");
    s.ClearPresetSearch();
    t.Restart();
    s.ClearExposureDockStates();
    t.Line("ClearAllSelectedExposureDockStates()");
    s.DeleteSeries();
    t.Line("SAFE_DELETE(m_pExposureSeries)");
    Paint(s, t);
    s.EditExposureLatitude();
    t.Line("editExposureLatitude()");
    Paint(s, t);
    s.HideAllSubWindows();
    t.Line("hideAllSubWindows()");
    Paint(s, t);
    s.ClearScratchBuffer();
    t.Line("MP_ClearBuffer()");
    s.FreeColourMaps();
    t.Line("MP_free_TMcalcColmap()");
    s.ReloadLanguage();
    t.Line("g_Options.init()");
    s.DisableFrameColour();
    t.Restart();
    s.ResetAllPresets();
    t.Line("ResetAllPresets()");
    s.ResetPresetStates();
    t.Restart();
    s.ClearAllPreviews();
    t.Line("ClearAllPreviews()");
    s.ResetRadarPoiPainter();
    t.Line("ResetRadar, POI, SelectivePainter");
    Paint(s, t);
    s.ResetOperatorPreset();
    t.Line("m_pZyrOperatorDock->ResetPreset()");
    Paint(s, t);
    s.ResetDepthMap();
    t.Line("Reset DepthMap");
    s.ResetExposurePreset();
    t.Restart();
    s.ResetSubWindows();
    t.Line("Reset SubWindows");
    Paint(s, t);
    s.ClearProjectPath();
    s.SyncTimelineAction();
    s.ResetUndo();
    s.FillStartToolBar();
    t.Restart();
    s.HideWorkingDocks();
    t.Line("updateDockWidgets(eNONE)");
    s.ShowStartPage();
    s.UpdateWindowTitle();
    t.Trace(kDashes);
    // Each of the three returns flushes, so the trace is complete whichever way the reset ends.
    trace.flush();
    return true;
}

}  // namespace Project
