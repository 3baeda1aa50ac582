// The finishing tools of the post-processing dock as plain records: the two grain engines, the
// five correction-frame sliders, the magnifier's position record and the two painter switches.
// The dock's widgets mirror these records; the chain run reads copies of their answers
// (SChainRunSettings) and the project stores them (DockProjectTable).
#pragma once

#include <array>
#include <cstdint>

// A slider kept as its relative position 0..1 and the relative position of its default mark.
struct SRelSlider {
    float rel = 0.0f;
    float defaultRel = 0.0f;
    bool AtDefault() const;  // within 0.001 of the default
    void Reset() { rel = defaultRel; }
};

struct SGrainState {
    // natural grain
    bool analogOn = true;
    float analogRandom = 0.5f;
    std::array<bool, 6> form = {true, false, false, false, false, false};
    SRelSlider analogIso{0.015625f, 0.015625f};  // ISO 0..6400, default 100
    SRelSlider analogSize{0.05f, 0.05f};         // 0..100 %, default 5
    std::array<bool, 4> mask = {true, false, false, false};
    // fractal grain
    bool fractalOn = false;
    float fractalRandom = 0.5f;
    SRelSlider fractalIso{0.03125f, 0.03125f};  // ISO 0..6400, default 200
    SRelSlider fractalIteration{0.5f, 0.5f};    // quality 0..100 %, default 50

    int Form() const;  // highest checked form 1..6, 0 none
    int Mask() const;  // highest checked range 1..4, 1 when none
};

namespace Grain {
inline constexpr int kKeyIntervalMs = 400;  // keyboard steps of the four sliders
inline constexpr int kIsoMax = 6400;
// grainMode: the engine's grain mode (1: natural grain on after a reset).
void ResetAnalog(SGrainState& s, int grainMode);
void ResetFractal(SGrainState& s);
bool AnalogResetEnabled(const SGrainState& s, int grainMode);
bool FractalResetEnabled(const SGrainState& s);
// The next pattern value after v: the engine generator seeded with trunc(65537 (16384 v + 11111)).
float NextRandom(float v);
// A form (0..5) or range (0..3) button clicked: exactly that one checked; answers whether it
// was newly chosen (only then the picture is recalculated).
bool ChooseForm(SGrainState& s, int index);
bool ChooseMask(SGrainState& s, int index);
// Fractal reset: answers whether fractal grain was on (only then a recalculation follows).
bool FractalResetClicked(SGrainState& s);
// The automatic denoise's grain values from the source noise n: natural ISO default
// (n / 10)^0.9, fractal ISO default (n / 20)^0.9, quality default 0.5, each slider reset to its
// default (relative values clamped to 0..1; an unusable n counts as 0).
void SetAutoValues(SGrainState& s, float noise);
// The stops of the ISO sliders' groove: twenty grey bands.
struct SBand {
    float from, to;
    int grey;
};
std::array<SBand, 20> GradientA();
}  // namespace Grain

// The correction-frame sliders (relative positions) and what the series calculation derives.
struct SDarkFlatSliders {
    SRelSlider iteration{0.15f, 0.15f};  // 1..40
    SRelSlider sigma{0.1f, 0.1f};        // threshold 1..100 %
    SRelSlider cloud{0.5f, 0.5f};        // colour correction 0..100 %
    SRelSlider matrix{0.51f, 0.51f};     // radius 1..3 px
    SRelSlider intensity{1.0f, 1.0f};    // flat strength 1..100 %
};
namespace DarkFlat {
// Slider values as shown: minimum + (maximum - minimum) x relative, truncated.
int Iterations(float rel);  // 1..40
int Percent(float rel, int minimum);
int Radius(float rel);      // 1..3
int Threshold(float rel);   // 1024 + trunc(4096 rel): 1024 at 1 %, 5120 at 100 %
bool ColorCorrection(float rel);  // runs from 0.01 on
}  // namespace DarkFlat

struct SDeNoiseState;
namespace DarkFlatClicks {
// A show button toggled (dark or flat): the other one is unchecked and the channel view goes
// back to RGB, so at most one frame is shown and the mode buttons are disabled meanwhile.
void Show(SDeNoiseState& s, bool dark, bool checked);
// A frame removed: its correction and its view are switched off.
void Removed(SDeNoiseState& s, bool dark);
}  // namespace DarkFlatClicks

// The magnifier's position record (stored with the project, never read back).
struct SMagnifierState {
    bool open = true;  // its collapsible area
    float actualX = 0.5f, actualY = 0.5f;
    int mode = 0;
    float lastX = 0.5f, lastY = 0.5f;
    bool locked = false;
};

// The engine switches of the two painters (both on after the dock is built).
struct SPainterSwitches {
    bool stencilActive = true;
    bool selectivePainterActive = true;
};
