// The reset between two projects: its steps in their fixed order, the early end without a
// picture, the cancel at the save question, and the timing lines while the log is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/project/ProjectReset.h"

using Project::IResetSteps;

namespace {

// Records every step by name.
class CRecordingSteps : public IResetSteps {
public:
    // Every acting step appends its own name here in call order, so each case's expected order can
    // be compared as a whole.
    std::vector<std::string> calls;
    // These three fields steer the reset's branches: a false picture ends the reset after the
    // first three closing steps, a false unsaved skips the question, and answer is what AskToSave
    // returns (-1 cancels, 0 and 1 both go on).
    bool picture = true;
    bool unsaved = true;
    int answer = 0;

    void CloseSmallWindows() override { calls.push_back("CloseSmallWindows"); }
    void CloseControlled() override { calls.push_back("CloseControlled"); }
    void ShowInterface() override { calls.push_back("ShowInterface"); }
    // The two queries record nothing, so the expected orders list only the steps that act.
    bool PictureLoaded() const override { return picture; }
    void EndPaintMode() override { calls.push_back("EndPaintMode"); }
    void TakeDeGhostValues() override { calls.push_back("TakeDeGhostValues"); }
    bool OffersToSave() const override { return unsaved; }
    // The question records itself before returning the answer, so a cancelled reset's recorded
    // order still ends with "AskToSave".
    int AskToSave() override { calls.push_back("AskToSave"); return answer; }
    void StopPreviewCreation() override { calls.push_back("StopPreviewCreation"); }
    void EndHandOver() override { calls.push_back("EndHandOver"); }
    void ResetAreas() override { calls.push_back("ResetAreas"); }
    void SetFitPending() override { calls.push_back("SetFitPending"); }
    void FreeAllTextures() override { calls.push_back("FreeAllTextures"); }
    void ClearPresetSearch() override { calls.push_back("ClearPresetSearch"); }
    void ClearExposureDockStates() override { calls.push_back("ClearExposureDockStates"); }
    void DeleteSeries() override { calls.push_back("DeleteSeries"); }
    void EditExposureLatitude() override { calls.push_back("EditExposureLatitude"); }
    void HideAllSubWindows() override { calls.push_back("HideAllSubWindows"); }
    void ClearScratchBuffer() override { calls.push_back("ClearScratchBuffer"); }
    void FreeColourMaps() override { calls.push_back("FreeColourMaps"); }
    void ReloadLanguage() override { calls.push_back("ReloadLanguage"); }
    void DisableFrameColour() override { calls.push_back("DisableFrameColour"); }
    void ResetAllPresets() override { calls.push_back("ResetAllPresets"); }
    void ResetPresetStates() override { calls.push_back("ResetPresetStates"); }
    void ClearAllPreviews() override { calls.push_back("ClearAllPreviews"); }
    void ResetRadarPoiPainter() override { calls.push_back("ResetRadarPoiPainter"); }
    void ResetOperatorPreset() override { calls.push_back("ResetOperatorPreset"); }
    void ResetDepthMap() override { calls.push_back("ResetDepthMap"); }
    void ResetExposurePreset() override { calls.push_back("ResetExposurePreset"); }
    void ResetSubWindows() override { calls.push_back("ResetSubWindows"); }
    void ClearProjectPath() override { calls.push_back("ClearProjectPath"); }
    void SyncTimelineAction() override { calls.push_back("SyncTimelineAction"); }
    void ResetUndo() override { calls.push_back("ResetUndo"); }
    void FillStartToolBar() override { calls.push_back("FillStartToolBar"); }
    void HideWorkingDocks() override { calls.push_back("HideWorkingDocks"); }
    void ShowStartPage() override { calls.push_back("ShowStartPage"); }
    void UpdateWindowTitle() override { calls.push_back("UpdateWindowTitle"); }
};

// Steps 2 .. 37 of a full reset (step 1 and 37's end are trace lines), worked out by hand from
// the reset's description: the question comes after the exposure edit mode and the de-ghosting
// values, the series goes after the docks' areas, the undo state after the project path.
const std::vector<std::string> kFullOrder = {
    "CloseSmallWindows", "CloseControlled", "ShowInterface", "EndPaintMode", "TakeDeGhostValues",
    "AskToSave", "StopPreviewCreation", "EndHandOver", "ResetAreas", "SetFitPending",
    "FreeAllTextures", "ClearPresetSearch", "ClearExposureDockStates", "DeleteSeries",
    "EditExposureLatitude", "HideAllSubWindows", "ClearScratchBuffer", "FreeColourMaps",
    "ReloadLanguage", "DisableFrameColour", "ResetAllPresets", "ResetPresetStates",
    "ClearAllPreviews", "ResetRadarPoiPainter", "ResetOperatorPreset", "ResetDepthMap",
    "ResetExposurePreset", "ResetSubWindows", "ClearProjectPath", "SyncTimelineAction",
    "ResetUndo", "FillStartToolBar", "HideWorkingDocks", "ShowStartPage", "UpdateWindowTitle"};

// Takes the order by value so kFullOrder stays whole, and erases the first match; the step must be
// present, and "AskToSave", the only one passed, is.
std::vector<std::string> Without(std::vector<std::string> order, const std::string& step) {
    order.erase(std::find(order.begin(), order.end(), step));
    return order;
}

}  // namespace

// One fresh recorder per case; each case states the expected result of RunReset and the full list
// of steps it must call.
TEST(ProjectReset, StepsInOrderByCase) {
    struct Case {
        const char* name;
        bool picture, unsaved;
        int answer;
        bool result;
        std::vector<std::string> order;
    };
    // Without a picture only the windows close, and the reset still reports success.
    const std::vector<std::string> closingOnly = {"CloseSmallWindows", "CloseControlled", "ShowInterface"};
    // The first six entries, "CloseSmallWindows" through "AskToSave": a cancel stops right after
    // the question and RunReset returns false.
    const std::vector<std::string> upToQuestion(kFullOrder.begin(), kFullOrder.begin() + 6);
    const Case cases[] = {
        {"unsaved, Ja", true, true, 1, true, kFullOrder},
        {"unsaved, Nein", true, true, 0, true, kFullOrder},
        {"saved: no question", true, false, 0, true, Without(kFullOrder, "AskToSave")},
        {"Abbrechen: nothing reset", true, true, -1, false, upToQuestion},
        {"no picture: only the windows close", false, true, 0, true, closingOnly},
    };
    // A new recorder each time keeps one case's calls from leaking into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingSteps steps;
        steps.picture = c.picture;
        steps.unsaved = c.unsaved;
        steps.answer = c.answer;
        // With the log switch passed as false, nothing at all may reach the stream, not even the
        // header.
        std::ostringstream trace;
        EXPECT_EQ(Project::RunReset(steps, trace, false), c.result);
        EXPECT_EQ(steps.calls, c.order);
        EXPECT_EQ(trace.str(), "");  // the log switch is off: no line
    }
    // Steps 2..4 are three and steps 6..37 are thirty-two, giving the 35 names listed.
    EXPECT_EQ(kFullOrder.size(), 35u);  // steps 2..4 and 6..37, step 8 being the question
}

// With the log switch on, the stream holds a three-line header, then one timing line per timed
// step, then a closing line of dashes.
TEST(ProjectReset, TimingLinesWhileTheLogIsOn) {
    CRecordingSteps steps;
    std::ostringstream trace;
    ASSERT_TRUE(Project::RunReset(steps, trace, true));
    std::vector<std::string> lines;
    std::istringstream in(trace.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::string dashes(50, '-');
    // 3 header lines + 19 timing lines + 1 closing line = 23; fewer timing lines than the 35
    // steps, since some steps are untimed or share one label.
    ASSERT_EQ(lines.size(), 3u + 19u + 1u);
    EXPECT_EQ(lines[0], dashes);
    EXPECT_EQ(lines[1], "----------------- newProject() -------------------");
    EXPECT_EQ(lines[2], dashes);
    EXPECT_EQ(lines.back(), dashes);
    // The timing labels, in the order they are written; they name the work done, not the
    // interface's method names.
    const char* names[] = {"CloseControlled()", "endPaintMode()", "SetDeGhostValuesFromRAWDevelopment()",
                           "Reset Areas", "FreeAllTextures()", "ClearAllSelectedExposureDockStates()",
                           "SAFE_DELETE(m_pExposureSeries)", "editExposureLatitude()", "hideAllSubWindows()",
                           "MP_ClearBuffer()", "MP_free_TMcalcColmap()", "g_Options.init()",
                           "ResetAllPresets()", "ClearAllPreviews()", "ResetRadar, POI, SelectivePainter",
                           "m_pZyrOperatorDock->ResetPreset()", "Reset DepthMap", "Reset SubWindows",
                           "updateDockWidgets(eNONE)"};
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        // For a time of 12.3456 ms the field is "    12.3456", so the line reads " " + that + " ms
        // - " + name + " ": the dot sits at index 7 whenever the whole part has at most six
        // digits.
        const std::string& line = lines[3 + i];
        // " %11.4f ms - " + name + " ": a blank, the number right-aligned in 11 places with four
        // decimals, then the name and one blank.
        ASSERT_GE(line.size(), 18u);
        EXPECT_EQ(line[0], ' ');
        EXPECT_EQ(line.substr(12, 6), " ms - ");
        EXPECT_EQ(line[7], '.');
        EXPECT_EQ(line.substr(18), std::string(names[i]) + " ");
    }
}

// The window paints between the longer steps after the save question, never before it: after
// the series goes, the exposure dock's and sub-windows' hiding, the radar and operator resets
// and the sub-windows' reset. A cancelled reset paints nothing.
TEST(ProjectReset, WindowPaintsBetweenTheLongerSteps) {
    // CRecordingSteps does not override LetWindowPaint, so it records no paints; this subclass
    // records "paint" to see where the reset lets the window paint.
    struct CPaintingSteps : CRecordingSteps {
        void LetWindowPaint() override { calls.push_back("paint"); }
    };
    const std::vector<std::string> paintedAfter = {"DeleteSeries",         "EditExposureLatitude",
                                                   "HideAllSubWindows",    "ResetRadarPoiPainter",
                                                   "ResetOperatorPreset", "ResetSubWindows"};
    CPaintingSteps steps;
    std::ostringstream trace;
    ASSERT_TRUE(Project::RunReset(steps, trace, false));
    // Each "paint" is paired with the step just before it; starting at 1 leaves index 0 without a
    // predecessor to look up.
    std::vector<std::string> after;
    for (size_t i = 1; i < steps.calls.size(); ++i)
        if (steps.calls[i] == "paint") after.push_back(steps.calls[i - 1]);
    EXPECT_EQ(after, paintedAfter);
    // With the paints taken out, the calls must equal kFullOrder, so paints only add calls and
    // never drop or move a step.
    std::vector<std::string> withoutPaints = steps.calls;
    withoutPaints.erase(std::remove(withoutPaints.begin(), withoutPaints.end(), "paint"), withoutPaints.end());
    EXPECT_EQ(withoutPaints, kFullOrder);

    // A cancel at the question must show no paint, which matches every paint following
    // "DeleteSeries" or a later step.
    CPaintingSteps cancelled;
    cancelled.answer = -1;
    EXPECT_FALSE(Project::RunReset(cancelled, trace, false));
    EXPECT_EQ(std::count(cancelled.calls.begin(), cancelled.calls.end(), "paint"), 0);
}
