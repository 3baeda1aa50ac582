// Noise as ISO, preset titles, level targets, success factor, button colours and the automatic
// search walked against small noise models.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "docks/postprocessing/IsoSearch.h"
#include "docks/postprocessing/IsoSteps.h"

using namespace DeNoiseIso;

TEST(IsoSteps, NoiseFallsIntoItsBand) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float noise; int iso; } cases[] = {
        {0.0f, 10},          {0.0003999f, 10},   {0.0004f, 20},     {0.01f, 100},
        {0.0392f, 500},      {0.1f, 2000},       {1.0f, 819200},    {1.0003f, 1000000},
        {1.5f, 4000000},     {1.6f, 5000000},    {inf, 5000000},
    };
    for (const Case& c : cases) {
        const int step = StepOfNoise(c.noise);
        EXPECT_EQ(IsoOfStep(step), c.iso) << "noise " << c.noise;
    }
    // No step for an estimate that is not a number or below zero.
    for (float bad : {nan, -0.0001f, -inf}) EXPECT_EQ(StepOfNoise(bad), -1) << bad;
}

TEST(IsoSteps, IconNamesAndExactSteps) {
    EXPECT_EQ(IconNameOfStep(0), "iso000010");
    EXPECT_EQ(IconNameOfStep(12), "iso000400");
    EXPECT_EQ(IconNameOfStep(45), "iso819200");
    EXPECT_EQ(IconNameOfStep(46), "iso1million");
    EXPECT_EQ(IconNameOfStep(50), "iso5million");
    EXPECT_EQ(IconNameOfStep(51), "");
    EXPECT_EQ(StepOfIso(400.0f), 12);
    EXPECT_EQ(StepOfIso(401.0f), -1);
    EXPECT_EQ(StepOfIso(5000000.0f), 50);
    // ISO values rise with the step.
    for (int i = 1; i < kStepCount; ++i) EXPECT_GT(IsoOfStep(i), IsoOfStep(i - 1));
}

TEST(IsoSteps, PresetIsoAndTitles) {
    EXPECT_EQ(PresetIso(3.0f), 10);
    EXPECT_EQ(PresetIso(399.9f), 399);  // truncated before the clamp
    EXPECT_EQ(PresetIso(6000000.0f), 5000000);
    EXPECT_EQ(PresetIso(-1.0f), -1);
    EXPECT_EQ(PresetIso(std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(PresetTitle("Schärfen", PresetIso(3.0f)), "Schärfen ISO 10");
    EXPECT_EQ(PresetTitle("Schärfen", PresetIso(6000000.0f)), "Schärfen ISO 5000000");
}

TEST(IsoSteps, IsoTextOfThePicture) {
    // No translator is installed: the source texts.
    EXPECT_EQ(IsoValueText(65535), "ISO > 60000  ");
    EXPECT_EQ(IsoValueText(-1), "unbekannt  ");
    EXPECT_EQ(IsoValueText(400), "ISO 400  ");
}

TEST(IsoSteps, LevelTargetLastCheckedWins) {
    EXPECT_FLOAT_EQ(LevelTarget({false, false, false, false, false}), 0.01f);
    EXPECT_FLOAT_EQ(LevelTarget({true, false, false, false, false}), 0.0035f);
    EXPECT_FLOAT_EQ(LevelTarget({false, false, true, false, false}), 0.011f);
    EXPECT_FLOAT_EQ(LevelTarget({true, false, false, true, false}), 0.021f);
    EXPECT_FLOAT_EQ(LevelTarget({false, false, false, false, true}), 0.041f);
}

TEST(IsoSteps, SuccessFactor) {
    EXPECT_EQ(SuccessFactor(0.08f, 0.02f), 4);
    EXPECT_EQ(SuccessFactor(0.5f, 0.0f), 500);        // 0 counts as 0.001
    EXPECT_EQ(SuccessFactor(0.5f, -0.2f), 500);
    EXPECT_EQ(SuccessFactor(0.6f, 0.001f), 599);      // 0.6f / 0.001f = 599.99997...
    EXPECT_EQ(SuccessFactor(0.02f, 0.05f), 1);        // result above the source
    EXPECT_EQ(SuccessFactor(std::numeric_limits<float>::quiet_NaN(), 0.01f), 1);
}

TEST(IsoSteps, ButtonColoursOnBlackAndWhite) {
    const SButtonColors black = ButtonColors(0x000000);
    EXPECT_EQ(black.normal, 0x6F8F6Fu);        // (111, 143, 111)
    EXPECT_EQ(black.hover, 0x587258u);         // (88, 114, 88)
    EXPECT_EQ(black.hoverChecked, 0x7A9D7Au);  // (122, 157, 122)
    EXPECT_EQ(black.checked, 0x263226u);       // (38, 50, 38)
    const SButtonColors white = ButtonColors(0xFFFFFF);
    EXPECT_EQ(white.normal, 0x6F8F6Fu);
    EXPECT_EQ(white.hover, 0x8BA58Bu);         // (139, 165, 139)
    EXPECT_EQ(white.hoverChecked, 0x7A9D7Au);
    EXPECT_EQ(white.checked, 0xCCD7CCu);       // (204, 215, 204)
}

TEST(IsoSteps, ColourSpaceWeightsAndGrain) {
    const SWeights eye = ColorSpaceWeights(9);
    EXPECT_FLOAT_EQ(eye.r, 0.3f);
    EXPECT_FLOAT_EQ(eye.g, 0.5f);
    EXPECT_FLOAT_EQ(eye.b, 0.2f);
    EXPECT_FLOAT_EQ(ColorSpaceWeights(0).g, 0.3333333f);
    EXPECT_FLOAT_EQ(ColorSpaceWeights(3).g, 0.35f);
    // (0.1 / 10)^0.9 = 10^-1.8, (0.1 / 20)^0.9 = 0.005^0.9 = e^(0.9 ln 0.005)
    EXPECT_NEAR(AnalogGrainIsoOf(0.1f), 0.0158489, 1e-6);
    EXPECT_NEAR(FractalGrainIsoOf(0.1f), 0.0084932, 1e-6);
    EXPECT_EQ(AnalogGrainIsoOf(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

namespace {

// Presets exist for the ISO step values; each gives the result noise of the model. The
// highlighted tile is not selected again (and then nothing is recorded).
class CModelSelector : public IIsoPresetSelector {
public:
    explicit CModelSelector(std::map<int, float> model, float shown = 0.0f)
        : m_model(std::move(model)), m_shown(shown) {}
    float SelectIsoPreset(int iso) override {
        const auto it = m_model.find(iso);
        if (it == m_model.end()) return m_shown;
        if (iso != m_highlighted) selections.push_back(iso);
        m_highlighted = iso;
        return m_shown = it->second;
    }
    void SetSearchProgress(int steps) override {
        m_progress = steps;
        progress.push_back(steps);
    }
    int SearchProgress() const override { return m_progress; }

    std::vector<int> selections;
    std::vector<int> progress;

private:
    std::map<int, float> m_model;
    float m_shown;
    int m_highlighted = -1;
    int m_progress = 0;
};

// Every step ISO with the same noise, a few given apart.
std::map<int, float> Model(float rest, std::map<int, float> given) {
    for (int i = 0; i < kStepCount; ++i) given.emplace(IsoOfStep(i), rest);
    return given;
}

}  // namespace

TEST(IsoSearch, FirstResultWithinTwentyPercentRunsOnePass) {
    CModelSelector sel(Model(0.05f, {{400, 0.0105f}}));
    const SIsoSearchOutcome out = RunAutoDenoise(400.0f, 0.011f, true, sel);
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.passes, 1);
    EXPECT_EQ(out.best, 12);
    EXPECT_EQ(out.sourceIso, 400.0f);
    EXPECT_EQ(sel.selections, (std::vector<int>{400}));
    EXPECT_EQ(sel.progress, (std::vector<int>{1, 2, 0}));
}

TEST(IsoSearch, TurnStopsAtTheSmallerDeviation) {
    // Target 0.011: 400 -> 0.016 (too noisy), 500 -> 0.014, 640 -> 0.0085 (below the target):
    // the walk turns back at 640; 640 deviates 0.0025, 500 0.003.
    CModelSelector sel(Model(0.05f, {{400, 0.016f}, {500, 0.014f}, {640, 0.0085f}}));
    const SIsoSearchOutcome out = RunAutoDenoise(400.0f, 0.011f, true, sel);
    EXPECT_EQ(out.passes, 3);
    EXPECT_EQ(out.best, 14);
    EXPECT_EQ(out.sourceIso, 640.0f);
    EXPECT_EQ(sel.selections, (std::vector<int>{400, 500, 640}));
    EXPECT_EQ(sel.progress, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_FLOAT_EQ(out.noise[13], 0.014f);  // each step holds its own preset's figure
    EXPECT_FLOAT_EQ(out.noise[14], 0.0085f);
}

TEST(IsoSearch, BigStepsUpwardsButNeverSettlesOnTheLastStep) {
    // Far too noisy everywhere: steps of two while the deviation exceeds 2.5 x target; the best
    // step is 50, which is never taken, so the source ISO stays.
    CModelSelector sel(Model(0.5f, {{819200, 0.30f}, {2000000, 0.2f}, {4000000, 0.1f}, {5000000, 0.05f}}));
    const SIsoSearchOutcome out = RunAutoDenoise(819200.0f, 0.011f, true, sel);
    EXPECT_EQ(out.best, 50);
    EXPECT_EQ(out.passes, 4);
    EXPECT_EQ(out.sourceIso, 819200.0f);
    EXPECT_EQ(sel.selections, (std::vector<int>{819200, 2000000, 4000000, 5000000}));
}

TEST(IsoSearch, BigStepsDownwardsThenSettles) {
    // Target 0.041 (level 4); 3200 (step 21) is far too clean: down by two to 2000 (step 19),
    // still too clean but within 75 %: down by one to 1600 (step 18), which is near enough.
    CModelSelector sel(Model(0.001f, {{3200, 0.002f}, {2000, 0.02f}, {1600, 0.04f}}));
    const SIsoSearchOutcome out = RunAutoDenoise(3200.0f, 0.041f, true, sel);
    EXPECT_EQ(out.best, 18);
    EXPECT_EQ(out.sourceIso, 1600.0f);
    EXPECT_EQ(out.passes, 3);
    EXPECT_EQ(sel.selections, (std::vector<int>{3200, 2000, 1600}));
}

TEST(IsoSearch, WithoutSearchOnlyTheSourcePresetAndUnknownSelectsNothing) {
    CModelSelector plain(Model(0.05f, {}));
    SIsoSearchOutcome out = RunAutoDenoise(3.0f, 0.011f, false, plain);  // clamped to 10
    EXPECT_EQ(plain.selections, (std::vector<int>{10}));
    EXPECT_EQ(out.passes, 0);
    EXPECT_EQ(plain.progress, (std::vector<int>{0}));

    CModelSelector unknown(Model(0.05f, {}));
    out = RunAutoDenoise(-1.0f, 0.011f, true, unknown);
    EXPECT_FALSE(out.ran);
    EXPECT_TRUE(unknown.selections.empty());
    out = RunAutoDenoise(std::numeric_limits<float>::quiet_NaN(), 0.011f, true, unknown);
    EXPECT_FALSE(out.ran);
    EXPECT_TRUE(unknown.selections.empty());
}

TEST(IsoSearch, AnIsoThatIsNoStepEndsAWalkDownwards) {
    // A project held ISO 450: no such preset, no step; the shown figure is below the target.
    CModelSelector sel(Model(0.05f, {}), 0.002f);
    const SIsoSearchOutcome out = RunAutoDenoise(450.0f, 0.011f, true, sel);
    EXPECT_EQ(out.passes, 1);
    EXPECT_EQ(out.best, -1);
    EXPECT_EQ(out.sourceIso, 450.0f);
    EXPECT_TRUE(sel.selections.empty());
}
