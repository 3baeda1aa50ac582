// The check states of the denoise group box as one plain record, and what each click does to
// it. The dock's buttons only mirror this record; the chain run reads a copy of its answers
// (SChainRunSettings) taken on the interface thread before the run starts.
#pragma once

#include <array>
#include <functional>

enum EDeNoiseSection { eSectionAnalytic, eSectionAutomatic, eSectionRGB, eSectionShow, eSectionArea,
                       eSectionDarkFlat, eSectionCount };

struct SDeNoiseState {
    std::array<bool, eSectionCount> sectionOpen = {false, true, true, false, false, false};
    std::array<bool, 3> prime = {true, false, false};  // 1.0, 1.75, 2.5
    bool modeAuto = false, modeSharpenAuto = false, modeOriginal = false;
    std::array<bool, 5> level = {false, false, true, false, false};
    std::array<bool, 10> colorSpace = {false, false, false, false, false, false, false, false, false, true};
    bool showAreas = false;  // the noise measuring areas are marked
    std::array<bool, 7> channel = {true, false, false, false, false, false, false};
    std::array<bool, 8> area = {true, false, false, false, false, false, false, false};
    bool showAreaOutline = true;
    bool dark = false, flat = false, darkShow = false, flatShow = false;
    float differenceRel = 0.0f;  // difference contrast slider, relative (0 = 100 %)
    float areaSizeRel = 0.5f;    // area size slider, relative (0.5 = 100 %)

    // --- readers ------------------------------------------------------------------------------
    float PrimeFactor() const;         // 2.5, 1.75 or 1.0 (also when none is checked)
    bool IsColorSpaceAuto() const { return colorSpace[0]; }
    int CheckedColorSpace() const;     // the first checked index, 9 (eye) when none is
    int ChannelMode() const;           // highest checked channel, 0 when none
    int AreaIndex() const;             // highest checked area, 0 when none
    // Mode and level buttons are usable: no measuring areas, RGB view, no correction frame
    // shown, whole picture.
    bool ModeButtonsEnabled() const;
    float LevelTarget() const;
};

// What the widgets show of the record: visibility of the rows that depend on more than their
// own check state.
struct SDeNoiseVisibility {
    std::array<bool, eSectionCount> sectionRows{};  // the plain rows of each section
    bool levelButtons = false;
    bool colorNoise = false;
    bool differenceSlider = false;
    bool areaSliderAndOutline = false;
    bool darkSliders = false;  // iteration, threshold, colour correction, radius
    bool flatSlider = false;
};
SDeNoiseVisibility DeNoiseVisibility(const SDeNoiseState& s);

// Clicks on the record. Each answers whether the result must be recalculated; the colour-space
// click also asks for the series to be recalculated first.
namespace DeNoiseClicks {
// The program-wide "ask before the strongest prime factor" flag (set at program start).
bool& AskPrimePlusPending();
// ask: shows the question and answers yes; called only with safety questions on.
bool Prime(SDeNoiseState& s, int index, bool safetyQuestions, const std::function<bool()>& ask);
bool ColorSpace(SDeNoiseState& s, int index);
bool Channel(SDeNoiseState& s, int index);
bool Area(SDeNoiseState& s, int index);
// The measuring-area button toggled; back to the RGB view.
bool ShowAreas(SDeNoiseState& s);
void SharpenAuto(SDeNoiseState& s);
void Original(SDeNoiseState& s);
void Auto(SDeNoiseState& s);
// A level button clicked; answers whether the automatic mode runs (with the search armed).
bool Level(SDeNoiseState& s, int index, bool autoOptimisationOption);
void Section(SDeNoiseState& s, EDeNoiseSection section);

// Resets of a project reset.
void ResetPrime(SDeNoiseState& s);
void ResetLevel(SDeNoiseState& s);
void ResetModes(SDeNoiseState& s);
void ResetColorSpace(SDeNoiseState& s);
void ResetChannel(SDeNoiseState& s);
void ResetArea(SDeNoiseState& s);
}  // namespace DeNoiseClicks
