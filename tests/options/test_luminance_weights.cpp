// The luminance weights: presets give the engine their exact weights, the sliders show them
// rounded, a moved slider keeps the three at 100.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/EngineState.h"
#include "presets/options/LuminanceWeights.h"
#include "presets/options/OptionsState.h"

using namespace Options;

TEST(LuminanceWeights, PresetsGiveExactWeightsAndRoundedSliders) {
    struct SCase {
        int choice;
        std::array<int, 3> sliders;
        std::array<float, 3> weights;
    };
    const SCase cases[] = {
        {3, {21, 72, 7}, {0.2125f, 0.7154f, 0.0721f}},   // HDTV
        {2, {30, 59, 11}, {0.299f, 0.587f, 0.114f}},     // SDTV
        {1, {33, 33, 33}, {0.3333f, 0.3333f, 0.3333f}},     // linear
    };
    for (const SCase& c : cases) {
        CLuminanceWeights w;
        w.MoveSlider(0, 90);
        w.SelectPreset(c.choice);
        EXPECT_EQ(w.Choice(), c.choice);
        EXPECT_EQ(w.Sliders(), c.sliders) << c.choice;
        float r, g, b;
        w.Weights(&r, &g, &b);
        EXPECT_NEAR(r, c.weights[0], 1e-6f);
        EXPECT_NEAR(g, c.weights[1], 1e-6f);
        EXPECT_NEAR(b, c.weights[2], 1e-6f);
    }
    // "User" changes nothing; a new store starts at HDTV.
    CLuminanceWeights w;
    EXPECT_EQ(w.Choice(), kLuminanceChoiceHdtv);
    w.SelectPreset(0);
    EXPECT_EQ(w.Sliders(), (std::array<int, 3>{21, 72, 7}));
}

TEST(LuminanceWeights, MovedSliderKeepsTheSum) {
    struct SCase {
        std::array<int, 3> start;  // set through SetWeights
        int slider, value;
        std::array<int, 3> expected;
    };
    const SCase cases[] = {
        {{21, 72, 7}, 0, 100, {100, 0, 0}},
        // Both others at 0: the rest is split equally.
        {{100, 0, 0}, 0, 40, {40, 30, 30}},
        {{0, 100, 0}, 1, 0, {50, 0, 50}},
        // In proportion: 0.5 x 72/79 = 45.6 -> 46, 0.5 x 7/79 = 4.4 -> 4.
        {{21, 72, 7}, 0, 50, {50, 46, 4}},
        {{30, 59, 11}, 2, 0, {34, 66, 0}},
    };
    for (const SCase& c : cases) {
        CLuminanceWeights w;
        w.SetWeights(c.start[0] / 100.0f, c.start[1] / 100.0f, c.start[2] / 100.0f);
        w.MoveSlider(c.slider, c.value);
        EXPECT_EQ(w.Sliders(), c.expected) << c.slider << " to " << c.value;
        EXPECT_EQ(w.Choice(), 0);
        float r, g, b;
        w.Weights(&r, &g, &b);
        EXPECT_NEAR(r + g + b, 1.0f, 1e-6f);
    }
}

TEST(LuminanceWeights, SetAndApplyReachTheEngine) {
    CLuminanceWeights w;
    w.SetWeights(1 / 3.0f, 1 / 3.0f, 1 / 3.0f);
    EXPECT_EQ(w.Sliders(), (std::array<int, 3>{33, 33, 33}));
    float r, g, b;
    w.Weights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.33f);
    // The engine normalises 0.33 each to a third.
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 1 / 3.0f, 1e-6f);
    // A preset: the engine gets its exact weights.
    w.SelectPreset(kLuminanceChoiceHdtv);
    w.Apply();
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 0.2125f, 1e-6f);
    EXPECT_NEAR(g, 0.7154f, 1e-6f);
    EXPECT_NEAR(b, 0.0721f, 1e-6f);
    // The run settings read the same store through the options state.
    CEngineOptions engine;
    COptionsState state({"", "", 0, false}, engine, w);
    state.LuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.7154f);
}
