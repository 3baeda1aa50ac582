// Noise as ISO: the 51 ISO steps with their noise bands, the texts and titles built from them,
// the strength levels' noise targets, the success factor and the colours of the automatic
// buttons. Plain functions over plain values; any thread.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace DeNoiseIso {

constexpr int kStepCount = 51;
constexpr int kLastStep = kStepCount - 1;
constexpr int kMinIso = 10;
constexpr int kMaxIso = 5000000;

// ISO value of step 0..50.
int IsoOfStep(int step);
// Icon name of step 0..50 ("iso000010" .. "iso5million"); empty for any other index.
QString IconNameOfStep(int step);
// The step of a noise estimate (1.0 = 100 %): v = noise x 100 in single precision falls into
// the first step whose upper bound it is below; at or above the last bound: step 50. A NaN or
// negative estimate has no step: -1.
int StepOfNoise(float noise);
// The step whose ISO value equals iso exactly; -1 when none does.
int StepOfIso(float iso);
// The ISO a preset is looked up with: truncated, then clamped to 10..5,000,000. A NaN or
// negative ISO (unknown) gives -1.
int PresetIso(float iso);
// "<caption> ISO <iso>": the title of a system preset.
QString PresetTitle(const QString& categoryCaption, int iso);

// The picture's own ISO as the dock shows it: "ISO 400  ", "ISO > 60000  " for 65535,
// "unbekannt  " for a negative value (texts translated in the dock's context).
QString IsoValueText(int iso);

// Noise target of the automatic strength levels: the last checked of levels 0..4 wins; none
// checked: 0.01.
float LevelTarget(const std::array<bool, 5>& checked);
constexpr std::array<float, 5> kLevelTargets = {0.0035f, 0.006f, 0.011f, 0.021f, 0.041f};

// How many times less noise the result holds: max(1, trunc(source / max(0.001, result))) in
// double precision; a NaN quotient counts as 1.
int64_t SuccessFactor(float sourceNoise, float resultNoise);

// The four colours of the automatic buttons for an interface background 0xRRGGBB: normal,
// hover, hover-and-checked, checked (each 0xRRGGBB).
struct SButtonColors {
    uint32_t normal = 0, hover = 0, hoverChecked = 0, checked = 0;
};
SButtonColors ButtonColors(uint32_t background);

// Luminance weights (r, g, b) of the ten denoise colour spaces: 0 Auto, 1 white, 2 red,
// 3 orange, 4 yellow, 5 green, 6 cyan, 7 blue, 8 violet, 9 eye.
struct SWeights {
    float r = 0, g = 0, b = 0;
};
SWeights ColorSpaceWeights(int index);

// Grain engine defaults from the source noise n: analogue ISO (n/10)^0.9, fractal ISO
// (n/20)^0.9 (each quotient in single precision before the power).
float AnalogGrainIsoOf(float sourceNoise);
float FractalGrainIsoOf(float sourceNoise);

}  // namespace DeNoiseIso
