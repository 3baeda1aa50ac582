/*
 * Implements the finishing records' behaviour: the slider default test, grain form and range
 * lookups, grain resets and their reset-button rules, and the pattern random step. It also covers
 * one-of-N button choice, automatic grain defaults, the ISO groove bands, the correction-frame
 * value mappings, and the dark and flat show toggles.
 */
#include "docks/postprocessing/FinishingState.h"

#include <algorithm>
#include <cmath>

#include "docks/postprocessing/DeNoiseState.h"
#include "engine/core/EngineState.h"

// For example, 0.0156 against a default of 0.015625 counts as at the default.
bool SRelSlider::AtDefault() const { return std::fabs(rel - defaultRel) <= 0.001f; }

// The scan runs from the top, so the highest checked form wins. With forms 2 and 3 checked, the
// answer is 3.
int SGrainState::Form() const {
    for (int i = 5; i >= 0; --i)
        if (form[i]) return i + 1;
    return 0;
}

// Unlike Form, an empty selection answers 1, not 0.
int SGrainState::Mask() const {
    for (int i = 3; i >= 0; --i)
        if (mask[i]) return i + 1;
    return 1;
}

namespace Grain {

// Natural grain is switched on only for grain mode 1. The pattern value returns to 0.5 and form 1
// and range 1 are selected.
void ResetAnalog(SGrainState& s, int grainMode) {
    s.analogOn = grainMode == 1;
    s.form = {true, false, false, false, false, false};
    s.analogRandom = 0.5f;
    s.analogIso.Reset();
    s.analogSize.Reset();
    s.mask = {true, false, false, false};
}

void ResetFractal(SGrainState& s) {
    s.fractalOn = false;
    s.fractalRandom = 0.5f;
    s.fractalIso.Reset();
    s.fractalIteration.Reset();
}

// The reset is also enabled when the on state differs from what a reset would set: on with mode 0,
// or off with mode 1. Range and pattern value are not considered.
bool AnalogResetEnabled(const SGrainState& s, int grainMode) {
    return !s.analogIso.AtDefault() || !s.analogSize.AtDefault() || !s.form[0] ||
           (!s.analogOn && grainMode == 1) || (s.analogOn && grainMode == 0);
}

bool FractalResetEnabled(const SGrainState& s) {
    return !s.fractalIso.AtDefault() || !s.fractalIteration.AtDefault() || s.fractalOn;
}

float NextRandom(float v) {
    // v == v is false only for NaN, which counts as 0. The seed then ranges from 65537 × 11111 =
    // 728181607 at v = 0 to 65537 × 27495 = 1801939815 at v = 1, which fits in 32 bits.
    const double clamped = std::clamp(v == v ? static_cast<double>(v) : 0.0, 0.0, 1.0);
    MP_SetRandomSeed(static_cast<uint32_t>(65537.0 * (16384.0 * clamped + 11111.0)));
    // Only the generator's low 15 bits are used, so the result lies in 0..1.
    return static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
}

template <size_t N>
static bool Choose(std::array<bool, N>& buttons, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return false;
    const bool newly = !buttons[index];
    buttons.fill(false);
    buttons[index] = true;
    return newly;
}

bool ChooseForm(SGrainState& s, int index) { return Choose(s.form, index); }
bool ChooseMask(SGrainState& s, int index) { return Choose(s.mask, index); }

// Fractal grain is off after the reset in every case.
bool FractalResetClicked(SGrainState& s) {
    const bool wasOn = s.fractalOn;
    ResetFractal(s);
    return wasOn;
}

void SetAutoValues(SGrainState& s, float noise) {
    // Negative, NaN and infinite noise count as 0. For example, n = 10 gives a natural default of
    // 1 and a fractal default of 0.5^0.9 ≈ 0.54; n = 20 gives 2^0.9 ≈ 1.87, clamped to 1.
    const float n = std::isfinite(noise) && noise > 0.0f ? noise : 0.0f;
    auto set = [](SRelSlider& slider, float rel) {
        slider.defaultRel = std::clamp(rel, 0.0f, 1.0f);
        slider.Reset();
    };
    set(s.analogIso, std::pow(n / 10.0f, 0.9f));
    set(s.fractalIso, std::pow(n / 20.0f, 0.9f));
    set(s.fractalIteration, 0.5f);
}

std::array<SBand, 20> GradientA() {
    std::array<SBand, 20> bands{};
    for (int k = 0; k < 20; ++k) {
        // The bands alternate around grey 127: odd k gives −2(k+1), even k gives 2k+1. For
        // example, k = 1 gives 123, k = 2 gives 132, and k = 19 gives 87.
        const int d = k == 0 ? 0 : (k % 2 ? -2 * (k + 1) : 2 * k + 1);
        // Each band spans k × 0.05 + 0.001 to (k+1) × 0.05 − 0.001, so band 1 is 0.051..0.099. The
        // first band starts at 0 and the last ends at 0.999.
        bands[k] = {k == 0 ? 0.0f : k * 0.05f + 0.001f, k == 19 ? 0.999f : (k + 1) * 0.05f - 0.001f, 127 + d};
    }
    return bands;
}

}  // namespace Grain

namespace DarkFlat {
// NaN counts as 0, and other values are clamped to 0..1.
static float Rel(float v) { return std::clamp(v == v ? v : 0.0f, 0.0f, 1.0f); }
// The default 0.15 gives 5.85 + 0.1, truncated to 5, plus 1 = 6. A position of 1 gives 40.
int Iterations(float rel) { return static_cast<int>(Rel(rel) * 39.0f + 0.1f) + 1; }
// For example, rel 0.1 with minimum 1 gives 1 + trunc(9.9) = 10.
int Percent(float rel, int minimum) { return minimum + static_cast<int>((100 - minimum) * Rel(rel)); }
// The default 0.51 gives trunc(1.12) + 1 = 2. A position of 1 gives 3.
int Radius(float rel) { return static_cast<int>(Rel(rel) * 2.0f + 0.1f) + 1; }
int Threshold(float rel) { return 1024 + static_cast<int>(4096.0f * Rel(rel)); }
// Colour correction is on from a position of 0.01.
bool ColorCorrection(float rel) { return Rel(rel) >= 0.01f; }
}  // namespace DarkFlat

namespace DarkFlatClicks {
// Sets the toggled frame's flag and calls DeNoiseClicks::ResetChannel. Only after that is the
// other frame's show flag cleared.
void Show(SDeNoiseState& s, bool dark, bool checked) {
    (dark ? s.darkShow : s.flatShow) = checked;
    DeNoiseClicks::ResetChannel(s);
    (dark ? s.flatShow : s.darkShow) = false;
}

// Both the correction flag and the show flag of the removed frame are cleared.
void Removed(SDeNoiseState& s, bool dark) {
    (dark ? s.dark : s.flat) = false;
    (dark ? s.darkShow : s.flatShow) = false;
}
}  // namespace DarkFlatClicks
