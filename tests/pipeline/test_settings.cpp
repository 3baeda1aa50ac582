// The windows' answers become one plain settings record before a run; a run reads only that.
#include <gtest/gtest.h>

#include "PipelineTestUtil.h"
#include "pipeline/chain/RunSettings.h"
#include "pipeline/chain/WorkBuffers.h"

using namespace pipeline_test;

namespace {

// Every dock query gets a fixed answer, distinct where the type allows, so a value copied into the
// wrong field of the captured record fails its check.
class FakeDock : public IPostProcessingDockState {
public:
    int32_t film = 2;
    int32_t GetFilmTypeIndex() const override { return film; }
    float FilmTypeIntensity() const override { return 0.25f; }
    float FilmTypeGrain() const override { return 0.5f; }
    // Three empty rows are enough: the capture test only checks that the table's size of 3 is
    // carried over.
    std::vector<SFilmTypeRow> FilmTypeTable() const override { return {SFilmTypeRow{}, SFilmTypeRow{}, SFilmTypeRow{}}; }
    bool IsAutoLuminanceWeights() const override { return true; }
    float GetPrimeFactor() const override { return 1.75f; }
    int32_t GetAreaMode() const override { return 4; }
    float AreaSize() const override { return 0.5f; }
    bool IsAreaOutline() const override { return true; }
    int32_t GetChannelView() const override { return 3; }
    float DifferenceValue() const override { return 0.7f; }
    bool IsDarkFrameView() const override { return false; }
    bool IsFlatFrameView() const override { return true; }
    bool IsDarkFrameActive() const override { return true; }
    float DarkFlatIterations() const override { return 0.1f; }
    float DarkFlatSigma() const override { return 0.2f; }
    float DarkFlatMatrix() const override { return 0.3f; }
    bool IsAnalogGrain() const override { return true; }
    int32_t GetAnalogGrainForm() const override { return 5; }
    float AnalogGrainIso() const override { return 0.4f; }
    float AnalogGrainSize() const override { return 0.6f; }
    float AnalogGrainRandom() const override { return 0.123f; }
    int32_t GetAnalogGrainMask() const override { return 2; }
    bool IsFractalGrain() const override { return false; }
    float FractalGrainIso() const override { return 0.8f; }
    float FractalGrainRandom() const override { return 0.9f; }
    float FractalGrainIteration() const override { return 0.35f; }
    float SourceNoise() const override { return 0.15f; }
};

// The dark and first exposures point at this object's own one-pixel array, while the flat and
// series exposures are empty references, so the capture can be checked for kept pointers and for
// nulls.
class FakeMainWindow : public IMainWindowState {
public:
    uint16_t pixel[3] = {1, 2, 3};
    bool IsPreviewMode() const override { return true; }
    SChainImageRef DarkExposureImage() const override { return {pixel, 1, 1}; }
    SChainImageRef FlatExposureImage() const override { return {}; }
    SChainImageRef FirstExposureImage() const override { return {pixel, 1, 1}; }
    SChainImageRef SeriesImage() const override { return {}; }
    // Only count is set, and it is the only part of the circles the capture test compares.
    SStencilCircles StencilCircles() const override {
        SStencilCircles c;
        c.count = 2;
        return c;
    }
};

// These weights differ from the ones the settings record holds when no options object is given, so
// the capture test can see they came from here.
class FakeOptions : public IOptionsState {
public:
    void LuminanceWeights(float* r, float* g, float* b) const override {
        *r = 0.2f;
        *g = 0.7f;
        *b = 0.1f;
    }
};

}  // namespace

TEST(RunSettings, CaptureCopiesEveryAnswer) {
    FakeDock dock;
    FakeMainWindow main;
    FakeOptions options;
    // Each check below pairs a captured field with the fake's fixed answer. Odd values such as
    // 0.123f make a swapped field show up.
    const SChainRunSettings s = CaptureChainRunSettings(&dock, &main, &options);
    EXPECT_TRUE(s.dockExists);
    EXPECT_EQ(s.filmTypeIndex, 2);
    EXPECT_EQ(s.filmTypeIntensity, 0.25f);
    EXPECT_EQ(s.filmTypeGrain, 0.5f);
    EXPECT_EQ(s.filmTypes.size(), 3u);
    EXPECT_TRUE(s.autoLuminanceWeights);
    EXPECT_EQ(s.primeFactor, 1.75f);
    EXPECT_EQ(s.areaMode, 4);
    EXPECT_EQ(s.areaSize, 0.5f);
    EXPECT_TRUE(s.areaOutline);
    EXPECT_EQ(s.channelView, 3);
    EXPECT_EQ(s.differenceValue, 0.7f);
    EXPECT_FALSE(s.darkFrameView);
    EXPECT_TRUE(s.flatFrameView);
    EXPECT_TRUE(s.darkFrameActive);
    EXPECT_EQ(s.darkFlatIterations, 0.1f);
    EXPECT_EQ(s.darkFlatSigma, 0.2f);
    EXPECT_EQ(s.darkFlatMatrix, 0.3f);
    EXPECT_TRUE(s.analogGrain);
    EXPECT_EQ(s.analogGrainForm, 5);
    EXPECT_EQ(s.analogGrainIso, 0.4f);
    EXPECT_EQ(s.analogGrainSize, 0.6f);
    EXPECT_EQ(s.analogGrainRandom, 0.123f);
    EXPECT_EQ(s.analogGrainMask, 2);
    EXPECT_FALSE(s.fractalGrain);
    EXPECT_EQ(s.fractalGrainIso, 0.8f);
    EXPECT_EQ(s.fractalGrainRandom, 0.9f);
    EXPECT_EQ(s.fractalGrainIteration, 0.35f);
    EXPECT_EQ(s.sourceNoise, 0.15f);
    EXPECT_TRUE(s.previewMode);
    // The check compares pointers, so the record refers to the window's own array and is valid
    // only while that array lives.
    EXPECT_EQ(s.darkExposure.pixels, main.pixel);
    EXPECT_EQ(s.flatExposure.pixels, nullptr);
    EXPECT_EQ(s.firstExposure.width, 1);
    EXPECT_EQ(s.stencilCircles.count, 2);
    EXPECT_TRUE(s.hasOptionLuminanceWeights);
    EXPECT_EQ(s.optionLumR, 0.2f);
    EXPECT_EQ(s.optionLumG, 0.7f);
    EXPECT_EQ(s.optionLumB, 0.1f);

    // All three sources may be null. The record then reports no dock, primeFactor falls back to
    // 1.0 and no option weights are flagged.
    const SChainRunSettings none = CaptureChainRunSettings(nullptr, nullptr, nullptr);
    EXPECT_FALSE(none.dockExists);
    EXPECT_EQ(none.primeFactor, 1.0f);
    EXPECT_FALSE(none.hasOptionLuminanceWeights);
}

// The run takes the film type from the captured dock values, not from the chain; without a dock
// the chain's own values stay.
TEST(RunSettings, RunCopiesTheDockFilmTypeIntoTheChain) {
    EngineScope engine;
    std::vector<uint16_t> pic(4 * 4 * 3, 500);
    // The work buffer is filled before Process runs, and it is freed at the end of the test.
    ASSERT_EQ(ScaleToPostProcessingBuffer(pic.data(), 4, 4, 0, 0, true), MP_SUCCESS);
    FakeDock dock;
    // Only the dock is given; the null main window and options are accepted, as the capture test
    // showed.
    SChainRunSettings s = CaptureChainRunSettings(&dock, nullptr, nullptr);
    CPostProcessing chain;
    // The chain starts at film type 1, so the 2 it ends with can only come from the dock's
    // captured index.
    chain.SetFilmType(1);
    RecordingRunner runner;
    SChainRunContext ctx;
    ctx.settings = &s;
    // The run is given a RecordingRunner; this test checks only that the run succeeds and what it
    // leaves in the chain's film settings.
    ctx.runner = &runner;
    ASSERT_TRUE(chain.Process(4, 4, true, ctx).ok);
    EXPECT_EQ(chain.FilmType(), 2);
    EXPECT_EQ(chain.FilmTypeIntensity(), 0.25f);
    EXPECT_EQ(chain.FilmGrain(), 0.5f);

    // A default-built record carries no dock. The film type is reset to 1 first so the check can't
    // pass on the 2 left by the previous run.
    SChainRunSettings noDock;
    ctx.settings = &noDock;
    chain.SetFilmType(1);
    ASSERT_TRUE(chain.Process(4, 4, true, ctx).ok);
    EXPECT_EQ(chain.FilmType(), 1);
    // Frees the buffers filled by ScaleToPostProcessingBuffer so the next test starts without
    // them.
    ReleasePostProcessingBuffers();
}
