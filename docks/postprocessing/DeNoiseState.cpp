/*
 * Keeps the denoise group's button states as arrays of bools and turns clicks on them into state
 * changes. CheckOnly keeps a single button checked in a group, ChooseOrReturnToFirst adds the
 * click-again-to-return-to-the-first rule, and Highest reads back the chosen index. The
 * SDeNoiseState queries and DeNoiseVisibility derive factors, modes and visible rows from those
 * arrays. The DeNoiseClicks functions apply one click each and report whether it changed the state
 * or should run.
 */
#include "docks/postprocessing/DeNoiseState.h"

#include "docks/postprocessing/IsoSteps.h"

namespace {

template <size_t N>
void CheckOnly(std::array<bool, N>& buttons, int index) {
    // An index outside 0..N-1 leaves every button unchecked.
    for (size_t i = 0; i < N; ++i) buttons[i] = int(i) == index;
}

// A click on button `index` of a group whose first button means "none": the button is chosen,
// or, when it was the chosen one, the group returns to the first. True when that changes the
// choice.
template <size_t N>
bool ChooseOrReturnToFirst(std::array<bool, N>& buttons, int index) {
    // With button 3 chosen, a click on 3 returns the group to 0 and gives true; a click on 0 while
    // 0 is chosen leaves the group as it is and gives false.
    if (!buttons[size_t(index)]) {
        CheckOnly(buttons, index);
        return true;
    }
    CheckOnly(buttons, 0);
    return index != 0;
}

template <size_t N>
int Highest(const std::array<bool, N>& buttons) {
    // The scan runs down to index 1, so it gives the highest checked button, or 0 when only the
    // first or no button is checked.
    for (int i = int(N) - 1; i > 0; --i)
        if (buttons[size_t(i)]) return i;
    return 0;
}

}  // namespace

float SDeNoiseState::PrimeFactor() const {
    // When both are set, prime 2 wins over prime 1.
    if (prime[2]) return 2.5f;
    if (prime[1]) return 1.75f;
    return 1.0f;
}

int SDeNoiseState::CheckedColorSpace() const {
    for (int i = 0; i < 10; ++i)
        if (colorSpace[size_t(i)]) return i;
    // With nothing checked the result is 9, the same button ResetColorSpace checks.
    return 9;
}

int SDeNoiseState::ChannelMode() const { return Highest(channel); }
int SDeNoiseState::AreaIndex() const { return Highest(area); }

bool SDeNoiseState::ModeButtonsEnabled() const {
    // The mode buttons work only in the plain view: no area display, channel 0, no dark or flat
    // view and area 0.
    return !showAreas && channel[0] && !darkShow && !flatShow && area[0];
}

float SDeNoiseState::LevelTarget() const { return DeNoiseIso::LevelTarget(level); }

SDeNoiseVisibility DeNoiseVisibility(const SDeNoiseState& s) {
    SDeNoiseVisibility v;
    v.sectionRows = s.sectionOpen;
    v.levelButtons = s.modeAuto && s.sectionOpen[eSectionAutomatic];
    v.colorNoise = s.showAreas && s.sectionOpen[eSectionAutomatic];
    // Button 6 is the difference channel.
    v.differenceSlider = s.channel[6] && s.sectionOpen[eSectionShow];
    v.areaSliderAndOutline = !s.area[0] && s.sectionOpen[eSectionArea];
    v.darkSliders = s.dark && s.sectionOpen[eSectionDarkFlat];
    v.flatSlider = s.flat && s.sectionOpen[eSectionDarkFlat];
    return v;
}

namespace DeNoiseClicks {

bool& AskPrimePlusPending() {
    // This is a single flag for the whole process, starting true. It is cleared on the first click
    // on index 2 even when the question is declined, so the question is asked at most once per
    // run.
    static bool pending = true;
    return pending;
}

bool Prime(SDeNoiseState& s, int index, bool safetyQuestions, const std::function<bool()>& ask) {
    if (index < 0 || index > 2) return false;
    if (s.prime[size_t(index)]) return false;  // the chosen factor clicked again
    if (index == 2 && AskPrimePlusPending()) {
        AskPrimePlusPending() = false;
        // With safety questions on, the callback must exist and return true, or the click gives
        // false and the prime stays unchanged; with them off, the click goes through without
        // asking.
        if (safetyQuestions && !(ask && ask())) return false;
    }
    CheckOnly(s.prime, index);
    return true;
}

bool ColorSpace(SDeNoiseState& s, int index) {
    if (index < 0 || index > 9) return false;
    // The color space has no return to the first button: a click on the chosen one keeps it and
    // gives false.
    const bool changed = !s.colorSpace[size_t(index)];
    CheckOnly(s.colorSpace, index);
    return changed;
}

bool Channel(SDeNoiseState& s, int index) {
    if (index < 0 || index > 6) return false;
    // Choosing a channel switches the dark and flat views off even when the channel stays the
    // same.
    s.darkShow = false;
    s.flatShow = false;
    return ChooseOrReturnToFirst(s.channel, index);
}

bool Area(SDeNoiseState& s, int index) {
    if (index < 0 || index > 7) return false;
    return ChooseOrReturnToFirst(s.area, index);
}

bool ShowAreas(SDeNoiseState& s) {
    s.showAreas = !s.showAreas;
    // Toggling the area display always puts the channel back to 0.
    ResetChannel(s);
    return true;
}

void SharpenAuto(SDeNoiseState& s) {
    s.modeAuto = false;
    s.modeSharpenAuto = true;
    s.modeOriginal = false;
}

void Original(SDeNoiseState& s) {
    s.modeAuto = false;
    s.modeSharpenAuto = false;
    s.modeOriginal = true;
}

void Auto(SDeNoiseState& s) {
    s.modeAuto = true;
    s.modeSharpenAuto = false;
    s.modeOriginal = false;
}

bool Level(SDeNoiseState& s, int index, bool autoOptimisationOption) {
    if (index < 0 || index > 4) return false;
    // Count as Qt would after toggling the clicked button.
    int count = 0;
    // The count is taken as if the clicked button had been toggled: with only level 2 checked, a
    // click on 2 counts 0 and with the option set does not run, while a click on 3 counts 2 and
    // runs. Either way, only the clicked level stays checked.
    for (int i = 0; i < 5; ++i) count += (i == index) ? !s.level[size_t(i)] : s.level[size_t(i)];
    const bool runs = count > 1 || !autoOptimisationOption;
    CheckOnly(s.level, index);
    return runs;
}

void Section(SDeNoiseState& s, EDeNoiseSection section) {
    // A section outside the valid range is ignored.
    if (section >= 0 && section < eSectionCount) s.sectionOpen[size_t(section)] = !s.sectionOpen[size_t(section)];
}

void ResetPrime(SDeNoiseState& s) { CheckOnly(s.prime, 0); }
// The default level is 2; ResetModes below leaves all three mode flags off.
void ResetLevel(SDeNoiseState& s) { CheckOnly(s.level, 2); }
void ResetModes(SDeNoiseState& s) {
    s.showAreas = false;
    s.modeAuto = s.modeSharpenAuto = s.modeOriginal = false;
}
void ResetColorSpace(SDeNoiseState& s) { CheckOnly(s.colorSpace, 9); }
void ResetChannel(SDeNoiseState& s) { CheckOnly(s.channel, 0); }
void ResetArea(SDeNoiseState& s) { CheckOnly(s.area, 0); }

}  // namespace DeNoiseClicks
