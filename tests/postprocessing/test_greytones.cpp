// Grey conversion filters and colour tones: the filter table as slider values, the reset rule,
// the toning presets and the saturation groove worked out by hand from the six-colour wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "docks/postprocessing/GreyTones.h"

namespace {

TEST(GreyConversion, FiltersGiveTheirSliderValuesAndTheResetRule) {
    // slider values: hue 0..360, intensity 0..300, from the relative positions
    struct Case {
        const char* what;
        int hue, intensity;
        bool reset;
    };
    const Case cases[] = {{"reset", 180, 0, false}, {"white", 180, 0, false}, {"red", 0, 100, true},
                          {"orange", 30, 100, true}, {"yellow", 60, 100, true}, {"green", 120, 100, true},
                          {"cyan", 180, 100, true},  {"blue", 240, 100, true},  {"purple", 300, 100, true}};
    for (int b = 0; b < GreyConversion::kFilterButtons; ++b) {
        const GreyConversion::SFilter f = GreyConversion::Filter(b);
        EXPECT_EQ(std::lround(f.hue * 360.0f), cases[b].hue) << cases[b].what;
        EXPECT_EQ(std::lround(f.intensity * 300.0f), cases[b].intensity) << cases[b].what;
        EXPECT_EQ(GreyConversion::ResetEnabled(f.hue, f.intensity), cases[b].reset) << cases[b].what;
    }
    // only hue 180 with intensity 0 is neutral: hue 181 or intensity 1 enable the reset
    EXPECT_TRUE(GreyConversion::ResetEnabled(181.0f / 360.0f, 0.0f));
    EXPECT_TRUE(GreyConversion::ResetEnabled(0.5f, 1.0f / 300.0f));
    EXPECT_FALSE(GreyConversion::ResetEnabled(0.5005f, 0.0005f));
}

TEST(ColorTones, PresetClicksKeepOnePresetCheckedAndTheirDefaults) {
    SColorTonesState s;
    EXPECT_FALSE(s.SlidersShown());
    ColorTones::Click(s, 1);
    EXPECT_TRUE(s.checked[1]);
    EXPECT_TRUE(s.SlidersShown());
    EXPECT_EQ(std::lround(s.hue.rel * 360.0f), 222);
    EXPECT_EQ(std::lround(s.saturation.rel * 100.0f), 75);
    ColorTones::Click(s, 1);  // a second click keeps it checked
    EXPECT_TRUE(s.checked[1]);
    s.opacity.rel = 0.1f;  // a moved slider returns to the preset on a reset of the slider
    s.opacity.Reset();
    EXPECT_FLOAT_EQ(s.opacity.rel, 0.75f);
    ColorTones::Click(s, 6);
    EXPECT_FALSE(s.checked[1]);
    EXPECT_EQ(std::lround(s.hue.rel * 360.0f), 57);
    ColorTones::Click(s, -1);  // reset: nothing checked, every slider at 0, sliders hidden
    EXPECT_FALSE(s.SlidersShown());
    EXPECT_EQ(s.hue.rel, 0.0f);
    EXPECT_EQ(s.saturation.defaultRel, 0.0f);
}

TEST(ColorTones, SaturationGrooveFromTheHueWheel) {
    // wheel entry 0 (1, 0.1, 0.1): ^1.01 normalised (0.991, 0.097, 0.097) -> 252, 24, 24;
    // ^0.01 normalised (0.586, 0.573, 0.573) -> 149, 146, 146 = #959292
    EXPECT_EQ(ColorTones::SaturationGradient(0.0f), "stop:0.0 #959292, stop:1.0 #fc1818");
    EXPECT_EQ(ColorTones::SaturationGradient(1.0f), "stop:0.0 #959292, stop:1.0 #fc1818");  // full circle: red
    // preset 3 (hue 180, entry 3 = 0.1, 1, 1): 144, 148, 148 to 17, 179, 179
    EXPECT_EQ(ColorTones::SaturationGradient(ColorTones::Preset(3).hue), "stop:0.0 #909494, stop:1.0 #11b3b3");
    // half way between entries 0 and 1: (1, 0.55, 0.1)
    const ColorTones::SRgb c = ColorTones::HueColor(1.0f / 12.0f);
    EXPECT_NEAR(c.r, 1.0f, 1e-6);
    EXPECT_NEAR(c.g, 0.55f, 1e-6);
    EXPECT_NEAR(c.b, 0.1f, 1e-6);
}

}  // namespace
