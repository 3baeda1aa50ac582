// The luminance weights: the program's store of the three weights that luminance
// calculations use, with the three slider values (0..100) that show them. A preset gives the
// engine its exact weights while the sliders show them rounded; a moved slider keeps the three
// summing to 100. Any thread may read a copy; the GUI thread changes them.
#pragma once

#include <array>
#include <mutex>

namespace Options {

// The preset choices in their order: user (no preset), linear, SDTV, HDTV, with the engine's
// preset numbers -1, 1, 3 and 2.
int LuminancePresetNumber(int choice);
constexpr int kLuminanceChoiceHdtv = 3;

class CLuminanceWeights {
public:
    CLuminanceWeights();  // HDTV

    // A preset choice 1..3 sets the engine's preset weights; 0 (user) changes nothing.
    void SelectPreset(int choice);
    // Slider 0 red, 1 green, 2 blue moved to value 0..100: the other two share the rest in
    // their old proportion (equally when both are at most 1), the moved one takes what is left.
    void MoveSlider(int slider, int value);
    // Weights 0..1 each: the sliders take them rounded and the weights become the sliders'.
    void SetWeights(float r, float g, float b);

    int Choice() const;
    std::array<int, 3> Sliders() const;
    void Weights(float* r, float* g, float* b) const;
    // Pushes a copy of the weights into the engine (MP_UI_SetLuminanceWeights); any thread.
    void Apply() const;

private:
    mutable std::mutex m_mutex;
    int m_choice = kLuminanceChoiceHdtv;
    std::array<int, 3> m_sliders{};
    std::array<float, 3> m_weights{};
};

// The program's one store (the options window's calculation page edits it).
CLuminanceWeights& LuminanceWeights();

}  // namespace Options
