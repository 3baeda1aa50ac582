/*
 * Holds the three luminance weights and their slider values behind one mutex, in a single
 * function-local static store. Presets take exact weights from the engine, while slider moves and
 * SetWeights derive weights from whole percentages. Only SetWeights and Apply pass weights on to
 * the engine.
 */
#include "presets/options/LuminanceWeights.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineState.h"

namespace Options {

namespace {
// Rounds to the nearest whole percent and clamps: 0.333 gives 33, and 1.2 gives 100.
int SliderValue(float relative) { return std::clamp(int(std::lround(relative * 100.0f)), 0, 100); }
}  // namespace

int LuminancePresetNumber(int choice) {
    // An out-of-range choice is treated like choice 0 (user): -1, which SelectPreset ignores.
    static const int kNumbers[] = {-1, 1, 3, 2};
    return choice >= 0 && choice < 4 ? kNumbers[choice] : -1;
}

CLuminanceWeights::CLuminanceWeights() { SelectPreset(kLuminanceChoiceHdtv); }

void CLuminanceWeights::SelectPreset(int choice) {
    const int preset = LuminancePresetNumber(choice);
    if (preset < 0) return;
    // The engine is asked before the lock is taken, so the mutex is never held during the engine
    // call.
    float w[3] = {-1.0f, -1.0f, -1.0f};
    MP_UI_GetLuminancePreset(preset, &w[0], &w[1], &w[2]);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_choice = choice;
    for (int i = 0; i < 3; ++i) {
        m_weights[i] = w[i];
        m_sliders[i] = SliderValue(w[i]);
    }
}

void CLuminanceWeights::MoveSlider(int slider, int value) {
    if (slider < 0 || slider > 2) return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_choice = 0;
    // o1 and o2 are the two other sliders: slider 0 pairs with 1 and 2, slider 1 with 0 and 2,
    // slider 2 with 0 and 1.
    const int o1 = slider == 0 ? 1 : 0;
    const int o2 = slider == 2 ? 1 : 2;
    const float rest = 1.0f - float(std::clamp(value, 0, 100)) / 100.0f;
    const float sum = float(m_sliders[o1] + m_sliders[o2]) / 100.0f;
    float share1 = 0.5f, share2 = 0.5f;
    if (sum > 0.01f) {
        share1 = float(m_sliders[o1]) / 100.0f / sum;
        share2 = float(m_sliders[o2]) / 100.0f / sum;
    }
    // Example: sliders 20, 30, 50 with red moved to 60. Then rest = 0.4, sum = 0.8, and the shares
    // are 0.375 and 0.625, giving 15 and 25. Red becomes 100 - 40 = 60. The moved slider takes the
    // remainder, so the total stays 100 even when rounding shifts it off the requested value.
    m_sliders[o1] = SliderValue(share1 * rest);
    m_sliders[o2] = SliderValue(share2 * rest);
    m_sliders[slider] = std::clamp(100 - m_sliders[o1] - m_sliders[o2], 0, 100);
    for (int i = 0; i < 3; ++i) m_weights[i] = float(m_sliders[i]) / 100.0f;
}

void CLuminanceWeights::SetWeights(float r, float g, float b) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const float w[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        // A non-finite weight becomes 0. The engine receives the rounded percentages, not the
        // values passed in.
        m_sliders[i] = std::isfinite(w[i]) ? SliderValue(w[i]) : 0;
        m_weights[i] = float(m_sliders[i]) / 100.0f;
    }
    MP_UI_SetLuminanceWeights(m_weights[0], m_weights[1], m_weights[2]);
}

int CLuminanceWeights::Choice() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_choice;
}

std::array<int, 3> CLuminanceWeights::Sliders() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_sliders;
}

void CLuminanceWeights::Weights(float* r, float* g, float* b) const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    *r = m_weights[0];
    *g = m_weights[1];
    *b = m_weights[2];
}

void CLuminanceWeights::Apply() const {
    float r, g, b;
    Weights(&r, &g, &b);
    MP_UI_SetLuminanceWeights(r, g, b);
}

// Constructed on first call with the HDTV preset. Every caller shares this one object.
CLuminanceWeights& LuminanceWeights() {
    static CLuminanceWeights store;
    return store;
}

}  // namespace Options
