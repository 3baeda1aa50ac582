// The grey conversion's colour filters and the colour tones as plain values: the nine filter
// buttons (reset, white .. purple) as hue and intensity positions, the rule that enables the
// reset button, the eight toning presets, what a preset click does to the three tone sliders,
// and the saturation groove drawn from the tone hue on a six-colour wheel.
#pragma once

#include <QString>
#include <array>

#include "docks/postprocessing/FinishingState.h"

namespace GreyConversion {
// Relative positions of the hue slider (0..360) and the intensity slider (0..300).
struct SFilter {
    float hue;
    float intensity;
};
// Button 0 reset, 1 white, 2 red, 3 orange, 4 yellow, 5 green, 6 cyan, 7 blue, 8 purple.
inline constexpr int kFilterButtons = 9;
SFilter Filter(int button);
// Neutral is hue 0.5 and intensity 0, each within 0.001; anything else enables the reset.
bool ResetEnabled(float hue, float intensity);
}  // namespace GreyConversion

// The colour tones: eight checkable presets and three sliders (relative positions).
struct SColorTonesState {
    std::array<bool, 8> checked{};
    SRelSlider opacity, saturation, hue;
    // The sliders and the reset button show while a preset is checked.
    bool SlidersShown() const;
};

namespace ColorTones {
struct SPreset {
    float opacity, saturation, hue;
};
SPreset Preset(int index);  // 0..7
// A preset clicked (index 0..7) or the reset button (-1): only that preset stays checked (a
// checked one stays checked), the sliders take its values (reset: all 0) and make them their
// defaults.
void Click(SColorTonesState& s, int index);
struct SRgb {
    float r, g, b;
};
// The colour at a relative hue on the six-entry wheel, blended between neighbouring entries.
SRgb HueColor(float p);
// Each component to the power e + 0.01, divided by the length of the three (at least 0.001).
SRgb NormalizePoweredColor(SRgb c, float e);
// The saturation groove: "stop:0.0 #<grey> , stop:1.0 #<colour>" from the tone hue.
QString SaturationGradient(float hue);
}  // namespace ColorTones
