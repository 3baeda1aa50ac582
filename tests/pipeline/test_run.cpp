// The chain run, recorded through a fake runner: which kernels run, in which order, with which
// upload and download flags, progress points and rows.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "PipelineTestUtil.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/denoising/NoiseEstimate.h"
#include "pipeline/chain/ChainInternal.h"
#include "pipeline/chain/ResultNoiseChoice.h"
#include "pipeline/chain/WorkBuffers.h"

using namespace pipeline_test;

namespace {

// The picture is 8 x 6 pixels with three 16-bit samples each; every fixture buffer and every
// sample count in these tests is built from these two sizes.
constexpr int kW = 8, kH = 6;

// Returns a flat picture where every sample holds the same value, 1000 by default, so a test can
// later tell whether a kernel or service changed any sample.
std::vector<uint16_t> Picture(uint16_t value = 1000) {
    return std::vector<uint16_t>(static_cast<size_t>(kW) * kH * 3, value);
}

// One expected kernel call: the kernel name and whether the runner was told to upload its source
// before the call and download its result after it.
struct Flags {
    const char* name;
    bool upload;
    bool download;
};

class ChainRun : public testing::Test {
protected:
    // Fills both work buffers with the flat picture, first with the last flag false (the buffer
    // GetPostProcessingPreviewBuffer returns) and then with it true, so a preview or a thumbnail
    // run always finds a picture. The dock is marked present and the selective painter is switched
    // off, so each test starts from the same global UI state.
    void SetUp() override {
        const std::vector<uint16_t> pic = Picture();
        ASSERT_EQ(ScaleToPostProcessingBuffer(pic.data(), kW, kH, kW, kH, false), MP_SUCCESS);
        ASSERT_EQ(ScaleToPostProcessingBuffer(pic.data(), kW, kH, kW, kH, true), MP_SUCCESS);
        settings.dockExists = true;
        MP_UI_SetSelectivePainterActive(0);
    }
    // Releases both work buffers, so a test never sees the buffers of the test before it.
    void TearDown() override { ReleasePostProcessingBuffers(); }

    // Runs the chain once with the fixture's settings and its recording runner, observer and
    // services. The requested size is four times the picture size in each direction; thumbnail
    // selects the thumbnail path, which the tests below expect to give every call step id -1 and
    // zero progress.
    SChainRunResult Run(bool thumbnail) {
        SChainRunContext ctx;
        ctx.settings = &settings;
        ctx.runner = &runner;
        ctx.observer = &observer;
        ctx.services = &services;
        return chain.Process(kW * 4, kH * 4, thumbnail, ctx);
    }

    // Compares the recorded calls with the expected list one by one, in order; the size check
    // comes first, so a missing or extra call fails before any index is read.
    void ExpectFlags(const std::vector<Flags>& expected) {
        ASSERT_EQ(runner.calls.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(runner.calls[i].name, expected[i].name);
            EXPECT_EQ(runner.calls[i].upload, expected[i].upload);
            EXPECT_EQ(runner.calls[i].download, expected[i].download);
        }
    }

    // Declared first so it is constructed before and destroyed after the chain and the recording
    // helpers that follow it.
    EngineScope engine;
    CPostProcessing chain;
    SChainRunSettings settings;
    RecordingRunner runner;
    RecordingObserver observer;
    RecordingServices services;
};

}  // namespace

// What the flags below rest on: which kernels the catalogue forces to the CPU, and which entries
// count as effective.
TEST_F(ChainRun, Premises) {
    // The three kernels run on the CPU only; the flag tables below rely on each such kernel
    // breaking device residency for the kernels around it, which forces the neighbour before it to
    // download and the one after it to upload again.
    EXPECT_TRUE(MP_IsKernelCPUOnly("MP_calcPixelDeNoiseAverage"));
    EXPECT_TRUE(MP_IsKernelCPUOnly("MP_calcPixelLocalContrast"));
    EXPECT_TRUE(MP_IsKernelCPUOnly("MP_calcPixelbwpoint"));
    EXPECT_FALSE(MP_IsKernelCPUOnly("MP_calcPixelDeNoiseLumHD"));
    EXPECT_FALSE(MP_IsKernelCPUOnly("MP_calcPixelDeNoiseHD"));
    EXPECT_FALSE(MP_IsKernelCPUOnly("MP_calcPixelDeNoiseLumU2HD"));
    // An entry whose slider sits at 0 counts as ineffective, while 0.5 counts as effective; the
    // "ineffective looked past" case relies on this difference.
    EXPECT_TRUE(CPostProcessing::IsOperatorEffective(SliderEntry("MP_calcPixelDeNoiseAverage", 0.5f)));
    EXPECT_FALSE(CPostProcessing::IsOperatorEffective(SliderEntry("MP_calcPixelDeNoiseAverage", 0.0f)));
}

TEST_F(ChainRun, EmptyChainRunsOnlyTheFinishingSteps) {
    // With the selective painter active, the finishing steps add the StencilCircles service call,
    // which the test expects as the only service call.
    MP_UI_SetSelectivePainterActive(1);
    const SChainRunResult r = Run(false);
    EXPECT_TRUE(r.ok);
    // No operator, dark/flat view or film type is set, so the runner must see no kernel call at
    // all; only the observer notifications and the painter's service call remain.
    EXPECT_TRUE(runner.calls.empty());
    EXPECT_EQ(observer.resultChanging, 1);
    ASSERT_FALSE(observer.progress.empty());
    EXPECT_EQ(observer.progress.back(), 1.0f);  // the dark/flat step's final progress
    EXPECT_EQ(services.calls, (std::vector<std::string>{"StencilCircles"}));
    ASSERT_EQ(observer.noiseTexts.size(), 1u);
    ASSERT_EQ(observer.statistics.size(), 1u);
    // Exactly one statistic is reported after a run, under the name of the highest calculation
    // time.
    EXPECT_EQ(observer.statistics[0].first, "m_iHighestPPCalcTime");
    // Both UI flags must be back to 0 after the run, even though no kernel ran to set them.
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
    EXPECT_EQ(MP_UI_GetPreviewProcessing(), 0);
}

// Table of chains (thumbnail runs: one call per entry) and the flags each call gets.
TEST_F(ChainRun, UploadAndDownloadFlags) {
    // Each case names a chain, lists its entries and gives the kernel calls with the flags a
    // thumbnail run is expected to pass.
    struct Case {
        const char* name;
        std::vector<SPPOperator> entries;
        std::vector<Flags> calls;
    };
    // Active is switched off on an entry that would otherwise be effective, so the only reason it
    // is skipped is the active flag.
    SPPOperator inactive = SliderEntry("MP_calcPixelDeNoiseAverage", 0.5f);
    inactive.bActive = false;
    // With bCalcBW set, the run is expected to add a black/white point kernel right after this
    // entry; that kernel is CPU only, so this entry must download its result.
    SPPOperator withBw = NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f);
    withBw.bCalcBW = true;
    // With a precalc smoothing value of 1, the run is expected to insert the local contrast kernel
    // before this entry; that kernel is CPU only, so this entry must upload again.
    SPPOperator withPre = NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f);
    withPre.iprecalcSmooth = 1;
    // In "cpu in the middle" the CPU kernel forces both device kernels to upload and download; in
    // "ineffective looked past" the ineffective CPU entry still gets called, yet the device
    // kernels around it keep the picture on the device as if it were absent.
    const std::vector<Case> cases = {
        {"single", {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f)},
         {{"MP_calcPixelDeNoiseLumHD", true, true}}},
        {"device, device", {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f), NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)},
         {{"MP_calcPixelDeNoiseLumHD", true, false}, {"MP_calcPixelDeNoiseHD", false, true}}},
        {"cpu in the middle",
         {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f), SliderEntry("MP_calcPixelDeNoiseAverage", 0.5f),
          NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)},
         {{"MP_calcPixelDeNoiseLumHD", true, true}, {"MP_calcPixelDeNoiseAverage", false, false},
          {"MP_calcPixelDeNoiseHD", true, true}}},
        {"inactive skipped",
         {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f), inactive, NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)},
         {{"MP_calcPixelDeNoiseLumHD", true, false}, {"MP_calcPixelDeNoiseHD", false, true}}},
        {"ineffective looked past",
         {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f), SliderEntry("MP_calcPixelDeNoiseAverage", 0.0f),
          NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)},
         {{"MP_calcPixelDeNoiseLumHD", true, false}, {"MP_calcPixelDeNoiseAverage", false, false},
          {"MP_calcPixelDeNoiseHD", false, true}}},
        {"bw point after", {withBw, NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f)},
         {{"MP_calcPixelDeNoiseHD", true, true}, {"MP_calcPixelbwpoint", false, false},
          {"MP_calcPixelDeNoiseLumHD", true, true}}},
        {"pre-pass before", {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f), withPre},
         {{"MP_calcPixelDeNoiseLumHD", true, true}, {"MP_calcPixelLocalContrast", false, false},
          {"MP_calcPixelDeNoiseHD", true, true}}},
    };
    // The same chain object is reused for every case; Operators() is replaced and the recorded
    // calls are cleared, so each case sees only its own calls.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chain.Operators() = c.entries;
        runner.calls.clear();
        ASSERT_TRUE(Run(true).ok);
        ExpectFlags(c.calls);
        // Thumbnail runs leave the preview and calculation flags at 0, give every call step id -1
        // and pass zero start and span, so they report no progress.
        for (const Call& call : runner.calls) {
            EXPECT_EQ(call.previewProcessing, 0);
            EXPECT_EQ(call.calculationRunning, 0);
            EXPECT_EQ(call.stepId, -1);
            EXPECT_EQ(call.start, 0.0f);
            EXPECT_EQ(call.span, 0.0f);
        }
    }
}

TEST_F(ChainRun, PrePassRowsTakeOpacityAndGeometryOfTheEntry) {
    // NlmEntry places its geometry row at index 4, and the test writes opacity into row 3 and
    // geometry into row 4 of the entry.
    SPPOperator e = NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f);  // geometry row 4
    e.iprecalcSmooth = 1;
    e.parameters[3].pfValues[1] = 60.0f;
    e.parameters[4].pfValues[0] = 1.0f;
    e.parameters[4].pfValues[1] = 0.3f;
    chain.Operators() = {e};
    ASSERT_TRUE(Run(false).ok);
    ASSERT_GE(runner.calls.size(), 1u);
    const Call& pre = runner.calls[0];
    EXPECT_EQ(pre.name, "MP_calcPixelLocalContrast");
    // Rows 0 and 2 of the pre-pass carry fixed values that do not come from the entry; row 3 takes
    // the entry's opacity with its first value 0, and row 4 takes the entry's geometry unchanged.
    EXPECT_EQ(pre.record.p[0][0], 0.05f);
    EXPECT_EQ(pre.record.p[2][9], 0.8f);
    EXPECT_EQ(pre.record.p[3][0], 0.0f);
    EXPECT_EQ(pre.record.p[3][1], 60.0f);
    EXPECT_EQ(pre.record.p[4][0], 1.0f);
    EXPECT_EQ(pre.record.p[4][1], 0.3f);
    // The pre-pass takes the first half of the entry's progress range, 0 to 0.5.
    EXPECT_EQ(pre.start, 0.0f);
    EXPECT_EQ(pre.span, 0.5f);
    // The kernel's first pass starts after the pre-pass's half of the entry.
    EXPECT_FLOAT_EQ(runner.calls[1].start, 0.5f);
    // The first progress message already points at the fraction 0.5, where the kernel after the
    // pre-pass begins.
    ASSERT_FALSE(observer.messages.empty());
    EXPECT_EQ(observer.messages[0].fraction, 0.5f);
}

TEST_F(ChainRun, BlendKernelReceivesTheChainStartCopy) {
    // With stamp set, the runner records whether the source pointer is the work buffer and what
    // its first sample holds.
    runner.stamp = true;
    SPPOperator blend = SliderEntry("MP_calcPixelOriginalBlend", 0.5f);
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f), blend};
    ASSERT_TRUE(Run(true).ok);
    // The first call works on the work buffer; the blend call instead receives a separate copy
    // taken before the chain, so its first sample is the flat picture's 1000 and not the first
    // kernel's output.
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_TRUE(runner.calls[0].srcIsBuffer);
    EXPECT_FALSE(runner.calls[1].srcIsBuffer);
    EXPECT_EQ(runner.calls[1].firstSourceSample, 1000);  // the picture before the chain
}

TEST_F(ChainRun, MaskKernelForcesTheCpuAndTheModeIsRestored) {
    // Starts from force mode 0 so the test can see the mask kernel raise it to 1 and the run bring
    // it back to 0 afterwards.
    MP_UI_SetCalcForceMode(0);
    chain.Operators() = {SliderEntry("MP_calcPixelMaskLuminance", 0.5f),
                         NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f)};
    ASSERT_TRUE(Run(true).ok);
    ASSERT_EQ(runner.calls.size(), 2u);
    // The mask kernel gets the mask buffers, and the forced CPU mode stays in effect for the
    // device kernel after it.
    EXPECT_EQ(runner.calls[0].forceMode, 1);
    EXPECT_TRUE(runner.calls[0].maskBuffers);
    EXPECT_EQ(runner.calls[1].forceMode, 1);  // forced until the loop ends
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    // After the run, the mask source buffer is cleared again.
    EXPECT_EQ(MP_UI_GetMaskSourceBuffer(), nullptr);
    // The entry after the mask kernel is blended through the mask; the mask kernel is not.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"BlendThroughMask"}));
}

// "Maske anzeigen" acts only where the mask display is shown: every operator with a display
// row gets it zeroed otherwise, not only the mask operators.
TEST_F(ChainRun, MaskDisplayRowOnlyWhenMasksAreShown) {
    // Runs the same entry once with masks hidden and once with masks shown; the display row must
    // reach the kernel only in the second run.
    for (bool show : {false, true}) {
        settings.showMasks = show;
        SPPOperator op = SliderEntry("MP_calcPixelMaskLocalContrast", 0.5f, 0.5f, 0.5f);
        // Each block is inserted before the last one, so the entry's final block stays last while
        // the 0.8 display value moves down to row 6.
        op.parameters.insert(op.parameters.end() - 1, Block(eSLIDER, {0.0f}));
        op.parameters.insert(op.parameters.end() - 1, Block(eSLIDER, {0.0f}));
        op.parameters.insert(op.parameters.end() - 1, Block(eSLIDER, {0.0f}));
        op.parameters.insert(op.parameters.end() - 1, Block(eSLIDER, {0.8f}));  // row 6: the display
        chain.Operators() = {op};
        runner.calls.clear();
        ASSERT_TRUE(Run(true).ok);
        ASSERT_EQ(runner.calls.size(), 1u);
        // With masks hidden, row 6 reaches the kernel as 0 even though the entry holds 0.8.
        EXPECT_FLOAT_EQ(runner.calls[0].record.p[6][0], show ? 0.8f : 0.0f) << show;
    }
}

TEST_F(ChainRun, AreaGeometry) {
    // Every slot starts at 9 so the test can see which slots the call writes and which it clears.
    float row[MP_MAX_PARAMETERSETS];
    std::fill(row, row + MP_MAX_PARAMETERSETS, 9.0f);
    // Mode 4 with size 0.5 writes the first eight values and zeroes every slot after them.
    ChainApplyAreaGeometry(row, 4, 0.5f);
    const float expected[8] = {1, 0.5f, 0.75f, 1, 1, 1, 0, 0.5f};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(row[i], expected[i]) << i;
    for (int i = 8; i < MP_MAX_PARAMETERSETS; ++i) ASSERT_EQ(row[i], 0.0f);
    // Mode 1 with size 0 is expected to give a second value of 0.38 times 0.5, that is 0.19.
    ChainApplyAreaGeometry(row, 1, 0.0f);
    EXPECT_FLOAT_EQ(row[1], 0.38f * 0.5f);
    // Mode 9 zeroes the whole row.
    ChainApplyAreaGeometry(row, 9, 0.5f);
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) ASSERT_EQ(row[i], 0.0f);

    // In a run: the entry's geometry row carries the area.
    settings.areaMode = 6;
    settings.areaSize = 1.0f;
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)};
    ASSERT_TRUE(Run(true).ok);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].record.p[4][1], 0.75f);
    EXPECT_FLOAT_EQ(runner.calls[0].record.p[4][2], 0.25f * 1.5f);
}

// Noise-reduction passes of preview runs and the prime mode.
TEST_F(ChainRun, NoiseReductionPassesAndPrimeMode) {
    // One expected pass: kernel, strength row 0, quality row 1, mode row 3, progress start and
    // span, and the transfer flags.
    struct Expected {
        const char* name;
        float p, q, mode;
        float start, span;
        bool upload, download;
    };
    struct Case {
        const char* name;
        SPPOperator entry;
        float prime;
        std::vector<Expected> calls;
    };
    // The strength factor for prime 2.5: 1.5 / 100 = 0.015, raised to 1.15 gives about 0.008, so 1
    // - 0.008 is about 0.992, which lies inside the clamp range 0.95 to 1; the check after the
    // table confirms this. m175 does the same with 0.75 and pairs with prime 1.75.
    const float m25 = std::clamp(1.0f - std::pow(1.5f / 100.0f, 1.15f), 0.95f, 1.0f);
    const float m175 = std::clamp(1.0f - std::pow(0.75f / 100.0f, 1.15f), 0.95f, 1.0f);
    // Preview runs split each noise entry into two passes, the first uploading and the second
    // downloading. Without a prime the split is 0.75 and 0.25, and the second pass gets a third of
    // the strength, for example 0.6 becomes 0.2. UHD and U2HD kernels are expected to be followed
    // by the HD kernel. With a prime the split is 0.85 and 0.15, the strength is scaled by m25 or
    // m175, and the two Lum kernels are replaced by the Lum U2HD kernel.
    const std::vector<Case> cases = {
        {"HD, mode 12", NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.4f, 12.0f), 1.0f,
         {{"MP_calcPixelDeNoiseLumHD", 0.6f, 0.4f, 0.0f, 0.0f, 0.75f, true, false},
          {"MP_calcPixelDeNoiseLumHD", 0.6f * 0.33333f, 0.2f, 12.0f, 0.75f, 0.25f, false, true}}},
        {"HD, mode 40", NlmEntry("MP_calcPixelDeNoiseHD", 0.6f, 0.4f, 40.0f), 1.0f,
         {{"MP_calcPixelDeNoiseHD", 0.6f, 0.4f, 40.0f, 0.0f, 0.75f, true, false},
          {"MP_calcPixelDeNoiseHD", 0.6f * 0.33333f, 0.2f, 40.0f, 0.75f, 0.25f, false, true}}},
        {"UHD", NlmEntry("MP_calcPixelDeNoiseUHD", 0.6f, 0.5f, 3.0f), 1.0f,
         {{"MP_calcPixelDeNoiseUHD", 0.6f, 0.5f, 0.0f, 0.0f, 0.75f, true, false},
          {"MP_calcPixelDeNoiseHD", 0.6f * 0.33333f, 0.5f * 0.8f + 0.2f, 3.0f, 0.75f, 0.25f, false, true}}},
        {"prime 2.5, LumHD q 1", NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 1.0f), 2.5f,
         {{"MP_calcPixelDeNoiseLumU2HD", 0.5f * m25, 24.0f / 49.0f, 0.0f, 0.0f, 0.85f, true, false},
          {"MP_calcPixelDeNoiseLumHD", 0.5f * m25 * 0.33333f, 24.0f / 49.0f * 0.8f + 0.2f, 0.0f, 0.85f, 0.15f, false, true}}},
        {"prime 1.75, LumUHD q 0", NlmEntry("MP_calcPixelDeNoiseLumUHD", 0.5f, 0.0f), 1.75f,
         {{"MP_calcPixelDeNoiseLumU2HD", 0.5f * m175, 18.25f / 49.0f, 0.0f, 0.0f, 0.85f, true, false},
          {"MP_calcPixelDeNoiseLumHD", 0.5f * m175 * 0.33333f, 18.25f / 49.0f * 0.8f + 0.2f, 0.0f, 0.85f, 0.15f, false, true}}},
        {"prime 2.5, U2HD q 1", NlmEntry("MP_calcPixelDeNoiseU2HD", 0.5f, 1.0f), 2.5f,
         {{"MP_calcPixelDeNoiseU2HD", 0.5f * m25, 1.0f, 0.0f, 0.0f, 0.85f, true, false},
          {"MP_calcPixelDeNoiseHD", 0.5f * m25 * 0.33333f, 1.0f, 0.0f, 0.85f, 0.15f, false, true}}},
    };
    EXPECT_NEAR(m25, 0.992f, 0.0005f);
    // The prime factor lives in the shared settings and stays set from case to case; every case
    // sets its own value before the run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.primeFactor = c.prime;
        chain.Operators() = {c.entry};
        runner.calls.clear();
        ASSERT_TRUE(Run(false).ok);
        ASSERT_EQ(runner.calls.size(), c.calls.size());
        for (size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE(i);
            const Call& got = runner.calls[i];
            const Expected& want = c.calls[i];
            EXPECT_EQ(got.name, want.name);
            EXPECT_NEAR(got.record.p[0][0], want.p, 1e-6f);
            EXPECT_NEAR(got.record.p[1][0], want.q, 1e-6f);
            EXPECT_EQ(got.record.p[3][0], want.mode);
            EXPECT_NEAR(got.start, want.start, 1e-6f);
            EXPECT_NEAR(got.span, want.span, 1e-6f);
            EXPECT_EQ(got.upload, want.upload);
            EXPECT_EQ(got.download, want.download);
            // Preview runs pass step id 5 and set both UI flags to 1 while the kernels run.
            EXPECT_EQ(got.stepId, 5);
            EXPECT_EQ(got.previewProcessing, 1);
            EXPECT_EQ(got.calculationRunning, 1);
        }
    }
    // A thumbnail run neither splits nor substitutes.
    settings.primeFactor = 2.5f;
    // Same entry as in a prime case but as a thumbnail run: one call with the entry's own kernel,
    // strength, quality and mode.
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 1.0f, 12.0f)};
    runner.calls.clear();
    ASSERT_TRUE(Run(true).ok);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].name, "MP_calcPixelDeNoiseLumHD");
    EXPECT_EQ(runner.calls[0].record.p[0][0], 0.5f);
    EXPECT_EQ(runner.calls[0].record.p[1][0], 1.0f);
    EXPECT_EQ(runner.calls[0].record.p[3][0], 12.0f);
}

// A tone-mapping entry with one extra pass (M = 1) and one detail pass (t3 = 1): the kernel
// span is cut into 2 t3 + 21 = 23 steps d.
TEST_F(ChainRun, ToneMappingPasses) {
    // One extra tone-mapping pass and one detail pass, with all option bits off; these give the
    // five calls and the 23 progress steps checked below.
    MP_UI_SetTM3d(1);
    MP_UI_SetToneMappingMultiple(1);
    MP_UI_SetOptionBits(0);
    SPPOperator tm;
    tm.kernel = "MP_calcPixelTMfattal";
    // Eight rows: five sliders, an empty slider block, a combo with mode 0 and a spline whose
    // twelve values rise to 1.
    tm.parameters = {Block(eSLIDER, {0.3f}), Block(eSLIDER, {0.6f}), Block(eSLIDER, {0.1f}),
                     Block(eSLIDER, {0.2f}), Block(eSLIDER, {0.45f}), Block(eSLIDER),
                     Block(eCOMBO, {0, 100}), Block(eSPLINE, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1})};
    chain.Operators() = {tm};
    ASSERT_TRUE(Run(false).ok);
    ASSERT_EQ(runner.Names(), (std::vector<std::string>{"MP_calcPixelTMfattal", "MP_calcPixelTMfattal",
                                                        "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage",
                                                        "MP_calcPixelSubSharpen"}));
    // d is one 23rd of the kernel span. The first pass takes 19 steps, and each pass after it
    // takes one step, starting at 19 d, 20 d and 21 d, while the last call starts at 23 d.
    const double d = 1.0 / 23.0;
    // The quality expected in row 1 of the first pass, from the slider value 0.6: 0.6 x 0.4 =
    // 0.24, plus 0.6 x 0.6^2.71, about 0.15, giving about 0.39.
    const double q = 0.6 * (1 - 0.6) + 0.6 * std::pow(0.6, 2.71);
    // The second pass expects q x 0.5 + 0.25, about 0.445, and the first sharpen pass expects 1 /
    // D, about 1 / 1.756 = 0.570.
    const double D = (1.7 + 1.0 / 18.0) * 1.0;
    const std::vector<double> starts = {0, 19 * d, 20 * d, 21 * d, 23 * d};
    const std::vector<double> spans = {19 * d, d, d, d, d};
    const std::vector<Flags> flags = {{"", true, false}, {"", false, false}, {"", false, false},
                                      {"", false, false}, {"", false, true}};
    // The picture stays on the device across the five calls: only the first one uploads and only
    // the last one downloads.
    for (size_t i = 0; i < runner.calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(runner.calls[i].start, starts[i], 1e-6);
        EXPECT_NEAR(runner.calls[i].span, spans[i], 1e-6);
        EXPECT_EQ(runner.calls[i].upload, flags[i].upload);
        EXPECT_EQ(runner.calls[i].download, flags[i].download);
    }
    EXPECT_NEAR(runner.calls[0].record.p[1][0], q, 1e-5);
    EXPECT_EQ(runner.calls[1].record.p[0][0], 0.0f);
    EXPECT_NEAR(runner.calls[1].record.p[1][0], q * 0.5 + 0.25, 1e-5);
    EXPECT_EQ(runner.calls[1].record.p[3][0], 0.0f);
    EXPECT_EQ(runner.calls[1].record.p[4][0], 0.0f);
    // Row 0 of the sharpen pass is the larger of the entry's rows 3 and 4, here 0.2 and 0.45.
    EXPECT_EQ(runner.calls[2].record.p[0][0], 0.45f);  // the larger of rows 3 and 4
    EXPECT_NEAR(runner.calls[2].record.p[1][0], 1.0 / D, 1e-6);
    EXPECT_EQ(runner.calls[2].record.p[2][1], 0.1f);    // entry row 7
    EXPECT_EQ(runner.calls[4].record.p[2][11], 1.0f);
}

TEST_F(ChainRun, IteratedLuminancePasses) {
    // Rows: 0 strength, 1 quality, 2 iterations, 3 spline, 4 layer row.
    auto iter = [](float strength, float iterations, float mode) {
        SPPOperator op;
        op.kernel = "MP_calcPixelDeNoiseLumIterHD";
        op.parameters = {Block(eSLIDER, {strength}), Block(eSLIDER, {0.8f}), Block(eSLIDER, {iterations}),
                         Block(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}),
                         Block(eCOMBO, {mode, 100}), Block(eGEO)};
        return op;
    };
    // A strength of 0.0005 with an iteration value of 1 is expected to give a single call that
    // carries the mode 12 and does both the upload and the download.
    chain.Operators() = {iter(0.0005f, 1.0f, 12.0f)};
    ASSERT_TRUE(Run(false).ok);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].record.p[4][0], 12.0f);
    EXPECT_TRUE(runner.calls[0].upload);
    EXPECT_TRUE(runner.calls[0].download);

    // N = trunc(0.01 x 199 + 1) = 2 passes; strength 0.5 stays above 0.001 in both.
    chain.Operators() = {iter(0.5f, 0.01f, 12.0f)};
    runner.calls.clear();
    observer.progress.clear();
    ASSERT_TRUE(Run(false).ok);
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_EQ(runner.calls[0].record.p[4][0], 0.0f);
    EXPECT_EQ(runner.calls[1].record.p[4][0], 12.0f);
    EXPECT_NEAR(runner.calls[1].record.p[0][0], 0.5f * 0.9659f, 1e-6f);
    EXPECT_NEAR(runner.calls[1].record.p[1][0], 0.4f, 1e-6f);
    // Each pass takes a third of the progress range, the first starting at 1/3 and the second at
    // 2/3.
    EXPECT_NEAR(runner.calls[0].start, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(runner.calls[1].start, 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(runner.calls[0].span, 1.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(runner.calls[0].upload);
    EXPECT_FALSE(runner.calls[0].download);
    EXPECT_FALSE(runner.calls[1].upload);
    EXPECT_TRUE(runner.calls[1].download);
}

// Film types: index 0 runs nothing; neutral intensity runs only the film's black/white point
// (and its grain); shaping of the palette values; thresholds.
TEST_F(ChainRun, FilmTypeStep) {
    // A neutral row: the values the test sets to 0.5, 0.36 and 1, so that on their own they call
    // no film kernel; each case below changes a few of them.
    SFilmTypeRow neutral{};
    neutral[1] = neutral[2] = neutral[4] = 0.5f;
    neutral[5] = 0.36f;
    for (int i = 8; i < 16; ++i) neutral[i] = 0.5f;
    neutral[24] = 1.0f;
    struct Case {
        const char* name;
        int index;
        float intensity;
        float grain;
        SFilmTypeRow row;
        std::vector<std::string> kernels;
    };
    // The bw row sets three values on top of the neutral row, which brings in the hue, gradation
    // and black/white point kernels at full intensity.
    SFilmTypeRow bw = neutral;
    bw[23] = 0.05f;
    bw[0] = 0.3f;
    bw[16] = 0.9f;
    SFilmTypeRow palette = neutral;
    palette[8] = 0.75f;
    palette[9] = 0.25f;
    // The small row holds values just below the thresholds at which a kernel would run.
    SFilmTypeRow small = neutral;
    small[3] = 0.0005f;
    small[16] = 0.005f;
    // Index 0 and an index past the two-row table run nothing. At intensity 0 only the black/white
    // point runs, with the grain kernel first when grain is above 0.
    const std::vector<Case> cases = {
        {"no film type", 0, 1.0f, 0.5f, bw, {}},
        {"index outside the table", 7, 1.0f, 0.5f, bw, {}},
        {"intensity 0", 1, 0.0f, 0.0f, bw, {"MP_calcPixelmanualbwpoint"}},
        {"intensity 0 with grain", 1, 0.0f, 0.3f, bw, {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {"full intensity", 1, 1.0f, 0.0f, bw,
         {"MP_calcPixelHueExpose", "MP_calcPixelGradationLagrange", "MP_calcPixelmanualbwpoint"}},
        {"palette", 1, 1.0f, 0.0f, palette, {"MP_calcPixelColorPalette"}},
        {"below the thresholds", 1, 1.0f, 0.0f, small, {}},
    };
    // An empty chain, so every recorded call comes from the film step; each of these calls uploads
    // and downloads on its own, with step id -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.filmTypes = {neutral, c.row};
        settings.filmTypeIndex = c.index;
        settings.filmTypeIntensity = c.intensity;
        settings.filmTypeGrain = c.grain;
        chain.Operators().clear();
        runner.calls.clear();
        ASSERT_TRUE(Run(true).ok);
        EXPECT_EQ(runner.Names(), c.kernels);
        for (const Call& call : runner.calls) {
            EXPECT_EQ(call.stepId, -1);
            EXPECT_TRUE(call.upload);
            EXPECT_TRUE(call.download);
        }
        if (std::string(c.name) == "palette") {
            ASSERT_EQ(runner.calls.size(), 1u);
            // The palette kernel gets 0.5 plus and minus 0.25^0.75 (about 0.354) in rows 0 and 1,
            // 0.5 in row 2 and 100 in the second value of row 8.
            EXPECT_NEAR(runner.calls[0].record.p[0][0], 0.5 + std::pow(0.25, 0.75), 1e-6);  // 0.854
            EXPECT_NEAR(runner.calls[0].record.p[1][0], 0.5 - std::pow(0.25, 0.75), 1e-6);  // 0.146
            EXPECT_EQ(runner.calls[0].record.p[2][0], 0.5f);
            EXPECT_EQ(runner.calls[0].record.p[8][1], 100.0f);
        }
        // At intensity 0 the black/white point gets 0.05 in row 0, 1 in row 1 and 100 in the
        // second value of row 2.
        if (std::string(c.name) == "intensity 0") {
            EXPECT_EQ(runner.calls[0].record.p[0][0], 0.05f);
            EXPECT_EQ(runner.calls[0].record.p[1][0], 1.0f);
            EXPECT_EQ(runner.calls[0].record.p[2][1], 100.0f);
        }
    }
    // Before the chain (FilmTypPrePost 0) or after it.
    settings.filmTypes = {neutral, bw};
    settings.filmTypeIndex = 1;
    settings.filmTypeIntensity = 0.0f;
    settings.filmTypeGrain = 0.0f;
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)};
    // With FilmTypPrePost 0 the film step runs before the chain entry, with 1 it runs after it.
    for (int prePost : {0, 1}) {
        MP_UI_SetFilmTypPrePost(prePost);
        runner.calls.clear();
        ASSERT_TRUE(Run(true).ok);
        const std::vector<std::string> pre = {"MP_calcPixelmanualbwpoint", "MP_calcPixelDeNoiseHD"};
        const std::vector<std::string> post = {"MP_calcPixelDeNoiseHD", "MP_calcPixelmanualbwpoint"};
        EXPECT_EQ(runner.Names(), prePost == 0 ? pre : post);
    }
}

TEST_F(ChainRun, UnavailableKernelStopsTheRunAndNamesIt) {
    // The CPU kernel in the middle is unavailable: the first kernel has run, the run stops before
    // the missing one, and the result message names it.
    runner.unavailable = {"MP_calcPixelDeNoiseAverage"};
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.5f, 0.5f),
                         SliderEntry("MP_calcPixelDeNoiseAverage", 0.5f),
                         NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)};
    MP_UI_SetCalcForceMode(0);
    // Panorama mode is switched on before the run so the test can see the failed run put it back
    // to 1.
    MP_UI_SetPanoramaMode(1);
    const SChainRunResult r = Run(true);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("MP_calcPixelDeNoiseAverage"));
    EXPECT_EQ(runner.Names(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD"}));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);  // restored
    // MissingKernels asks the runner directly and reports the unavailable kernel under its name.
    EXPECT_EQ(chain.MissingKernels(runner), (std::vector<QString>{"MP_calcPixelDeNoiseAverage"}));

    // An operator that runs out of memory stops the run with the program's message.
    runner.unavailable.clear();
    // A failing kernel makes the run report ChainOutOfMemoryMessage at the start of its message
    // and clear the calculation flag.
    runner.failing = {"MP_calcPixelDeNoiseAverage"};
    runner.calls.clear();
    const SChainRunResult oom = Run(false);
    EXPECT_FALSE(oom.ok);
    EXPECT_TRUE(oom.message.startsWith(ChainOutOfMemoryMessage()));
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
}

TEST_F(ChainRun, SmallPreviewTurnsPanoramaOffForTheRun) {
    MP_UI_SetPanoramaMode(1);
    // Records the panorama mode the runner sees while a kernel runs; -1 shows that no kernel ran.
    int seen = -1;
    class PanoramaRunner : public RecordingRunner {
    public:
        int* seen;
        // Reads the global panorama mode at the moment of the kernel call and then records the
        // call like the base runner.
        int32_t RunKernel(const char* n, int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t a,
                          int32_t b, MP_Params* p, int32_t id, float st, float sp, bool up,
                          bool down) override {
            *seen = MP_UI_GetPanoramaMode();
            return RecordingRunner::RunKernel(n, w, h, s, d, a, b, p, id, st, sp, up, down);
        }
    } panoramaRunner;
    panoramaRunner.seen = &seen;
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)};
    // Only settings and runner are set in this context; the observer and services stay at their
    // defaults.
    SChainRunContext ctx;
    ctx.settings = &settings;
    ctx.runner = &panoramaRunner;
    // A run at the picture's own 8 x 6 size is expected to turn panorama mode off while the kernel
    // runs and back to 1 afterwards.
    ASSERT_TRUE(chain.Process(kW, kH, true, ctx).ok);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
}

TEST_F(ChainRun, ProgressMessagesOfAPreviewRun) {
    SPPOperator a = NlmEntry("MP_calcPixelDeNoiseAverage", 0.5f, 0.0f);
    a.displayName = "Average";
    SPPOperator b = SliderEntry("MP_calcPixelDeNoiseMedian", 0.5f);
    b.displayName = "Median";
    chain.Operators() = {a, b};
    // Marked outdated beforehand, so the test can see a finished run clear it.
    chain.m_bResultOutdated = true;
    ASSERT_TRUE(Run(false).ok);
    // Two entries: the first message names the first entry with step 5, and the second entry takes
    // the second half of the progress, starting at 0.5 with a span of 0.5.
    ASSERT_EQ(observer.messages.size(), 2u);
    EXPECT_EQ(observer.messages[0].text, "Average");
    EXPECT_EQ(observer.messages[0].step, 5);
    EXPECT_EQ(observer.messages[1].fraction, 0.5f);
    EXPECT_EQ(runner.calls[1].start, 0.5f);
    EXPECT_EQ(runner.calls[1].span, 0.5f);
    EXPECT_FALSE(chain.m_bResultOutdated);
}

TEST_F(ChainRun, DarkAndFlatViews) {
    // Dark frame samples are 11, flat frame samples 22 and the wrongly sized frame samples 33, so
    // the first output sample shows which picture ended up in the preview.
    std::vector<uint16_t> dark(static_cast<size_t>(kW) * kH * 3, 11);
    std::vector<uint16_t> flat(static_cast<size_t>(kW) * kH * 3, 22);
    std::vector<uint16_t> wrong(static_cast<size_t>(kW + 1) * kH * 3, 33);
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.5f)};
    struct Case {
        const char* name;
        bool darkView, flatView, darkActive;
        SChainImageRef darkImage;
        uint16_t expected;
        bool calibrated;
    };
    // The dark view shows the dark frame and the flat view the flat frame. With both views and the
    // dark frame active, the flat frame is shown and calibration runs first. A dark frame of the
    // wrong size leaves the picture at 1000.
    const std::vector<Case> cases = {
        {"dark view", true, false, false, {dark.data(), kW, kH}, 11, false},
        {"flat without correction", false, true, false, {dark.data(), kW, kH}, 22, false},
        {"both views", true, true, true, {dark.data(), kW, kH}, 22, true},
        {"dark frame of another size", true, false, false, {wrong.data(), kW + 1, kH}, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case refills the preview buffer with the flat picture, since the cases before it
        // write into it.
        std::vector<uint16_t> pic = Picture();
        ASSERT_EQ(ScaleToPostProcessingBuffer(pic.data(), kW, kH, kW, kH, false), MP_SUCCESS);
        settings.darkFrameView = c.darkView;
        settings.flatFrameView = c.flatView;
        settings.darkFrameActive = c.darkActive;
        settings.darkExposure = c.darkImage;
        settings.flatExposure = {flat.data(), kW, kH};
        settings.darkFlatIterations = 1.0f;
        settings.darkFlatMatrix = 0.5f;
        settings.darkFlatSigma = 0.25f;
        runner.calls.clear();
        services.calls.clear();
        // Captures and throws away what the run prints, so it does not mix into the test output.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Run(false).ok);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(runner.calls.empty());  // the views replace the chain
        EXPECT_EQ(GetPostProcessingPreviewBuffer()[0], c.expected);
        const bool calibrated = !services.calls.empty() && services.calls[0] == "CalibrateDarkFrame";
        EXPECT_EQ(calibrated, c.calibrated);
        if (calibrated) {
            // The calibration service is expected to receive the arguments 40, 2 and 2048.
            EXPECT_EQ(services.calibrateArgs, (std::vector<int>{40, 2, 2048}));
        }
    }
}

// The result noise shown is the measured value, clamped only for the label: a result noisier
// than its source is shown as such.
TEST_F(ChainRun, ResultNoiseLabel) {
    const int w = 96, h = 64;
    // 96 x 64 samples of 30000 with Gaussian noise of sigma 4000, clamped to the 16-bit range; the
    // seed is fixed so the estimate is the same on every run.
    std::vector<uint16_t> noisy(static_cast<size_t>(w) * h * 3);
    std::mt19937 rng(5);
    std::normal_distribution<double> noise(0.0, 4000.0);
    for (uint16_t& v : noisy) v = static_cast<uint16_t>(std::clamp(30000.0 + noise(rng), 0.0, 65535.0));
    ASSERT_EQ(ScaleToPostProcessingBuffer(noisy.data(), w, h, 0, 0, false), MP_SUCCESS);
    settings.sourceNoise = 0.0f;
    ASSERT_TRUE(Run(false).ok);
    ASSERT_EQ(observer.noiseTexts.size(), 1u);
    // The empty chain leaves the picture unchanged, so the value the observer reports must equal
    // the estimate of the input picture itself.
    const float e = MP_UI_EstimateDeNoiseAll(w, h, noisy.data(), 1);
    EXPECT_GT(e, 0.0f);
    EXPECT_EQ(observer.noiseValues[0], e);
    // The label scales the estimate by 100 x 0.666 and clamps it to 0 to 99.9 only for the text;
    // the reported value stays unclamped.
    EXPECT_EQ(observer.noiseTexts[0], QString::asprintf("%5.2f%%", std::clamp(e * 100.0f * 0.666f, 0.0f, 99.9f)));
    EXPECT_TRUE(observer.noiseIso[0]);
    // In preview mode the label is "---" and the ISO flag is off.
    settings.previewMode = true;
    ASSERT_TRUE(Run(false).ok);
    EXPECT_EQ(observer.noiseTexts[1], "---");
    EXPECT_FALSE(observer.noiseIso[1]);
}

// An observer that takes only a figure shown with its ISO icon (the main window's own runs) is
// not handed preview mode's "---" at all (the run skips the estimate for it); outside preview
// mode it gets the figure any observer gets. The picture is the same either way.
TEST_F(ChainRun, ResultNoiseOnlyForAnObserverThatTakesIt) {
    // An observer that accepts a noise figure only when it comes with the ISO flag.
    class CShownOnly : public RecordingObserver, public IResultNoiseChoice {
    public:
        bool WantsResultNoise(bool showIso) const override { return showIso; }
    };
    const int w = 96, h = 64;
    std::vector<uint16_t> noisy(static_cast<size_t>(w) * h * 3);
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 3000.0);
    for (uint16_t& v : noisy) v = static_cast<uint16_t>(std::clamp(25000.0 + noise(rng), 0.0, 65535.0));
    const float e = MP_UI_EstimateDeNoiseAll(w, h, noisy.data(), 1);
    ASSERT_GT(e, 0.0f);
    for (const bool previewMode : {false, true}) {
        SCOPED_TRACE(previewMode);
        settings.previewMode = previewMode;
        RecordingObserver all;
        CShownOnly shownOnly;
        std::vector<uint16_t> results[2];
        // The same picture runs twice, once with an observer that takes every figure and once with
        // the picky observer; the output of both runs is compared.
        for (int k = 0; k < 2; ++k) {
            // Refills the buffer before each run, since the run before it writes the result there.
            ASSERT_EQ(ScaleToPostProcessingBuffer(noisy.data(), w, h, 0, 0, false), MP_SUCCESS);
            SChainRunContext ctx;
            ctx.settings = &settings;
            ctx.runner = &runner;
            // Selects the observer for this run; the cast gives both branches of the conditional
            // the same observer interface type.
            ctx.observer = k == 0 ? static_cast<IChainRunObserver*>(&all) : &shownOnly;
            ctx.services = &services;
            ASSERT_TRUE(chain.Process(w, h, false, ctx).ok);
            int32_t bw = 0, bh = 0;
            const uint16_t* buffer = GetPostProcessingBuffer(false, &bw, &bh);
            ASSERT_EQ(bw, w);
            ASSERT_EQ(bh, h);
            results[k].assign(buffer, buffer + static_cast<size_t>(w) * h * 3);
        }
        EXPECT_EQ(results[0], noisy);  // an empty chain: the figure is the picture's own
        EXPECT_EQ(results[1], results[0]);
        ASSERT_EQ(all.noiseValues.size(), 1u);
        EXPECT_EQ(all.noiseValues[0], e);
        // In preview mode the picky observer gets no value at all; outside it, it gets the same
        // value with the ISO flag set.
        if (previewMode) {
            EXPECT_TRUE(shownOnly.noiseValues.empty());
        } else {
            ASSERT_EQ(shownOnly.noiseValues.size(), 1u);
            EXPECT_EQ(shownOnly.noiseValues[0], e);
            EXPECT_TRUE(shownOnly.noiseIso[0]);
        }
    }
}

// Bad values in every row and every setting: the run finishes without undefined behaviour
// (checked by the sanitizer build) and hands finite loop counts and modes to the kernels.
TEST_F(ChainRun, BadValuesInEveryRowAndSetting) {
    const float nan = std::nanf("");
    // Values that are zero, at the top of a slider range, far above it, negative, NaN and very
    // large are each written into every row and every setting.
    for (float bad : {0.0f, 1.0f, 10.0f, -1.0f, nan, 1e30f}) {
        SCOPED_TRACE(bad);
        std::vector<SPPOperator> entries;
        for (const char* k : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseU2HD",
                              "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseAverage", "MP_calcPixelMaskLuminance",
                              "MP_calcPixelOriginalBlend"}) {
            SPPOperator op;
            op.kernel = k;
            op.iprecalcSmooth = 1;
            op.bCalcBW = true;
            op.bReadBWPoint = true;
            for (int b = 0; b < 12; ++b) {
                // The block kind cycles through the values 0 to 6 over the twelve rows, so each
                // kernel also gets kinds its rows do not expect.
                SPPParameter block = Block(b % 7);
                std::fill(block.pfValues.begin(), block.pfValues.end(), bad);
                op.parameters.push_back(block);
            }
            entries.push_back(op);
        }
        chain.Operators() = entries;
        SFilmTypeRow row;
        row.fill(bad);
        settings.filmTypes = {row, row};
        settings.filmTypeIndex = 1;
        settings.filmTypeIntensity = bad;
        settings.filmTypeGrain = bad;
        settings.primeFactor = bad;
        settings.areaMode = 3;
        settings.areaSize = bad;
        settings.analogGrain = settings.fractalGrain = true;
        // The form is an integer, so a non-finite value becomes 0 and anything else is clamped to
        // -9 to 9 before the cast.
        settings.analogGrainForm = static_cast<int>(std::isfinite(bad) ? std::clamp(bad, -9.0f, 9.0f) : 0.0f);
        settings.analogGrainMask = -3;
        settings.analogGrainIso = settings.analogGrainSize = settings.analogGrainRandom = bad;
        settings.fractalGrainIso = settings.fractalGrainRandom = settings.fractalGrainIteration = bad;
        settings.channelView = 6;
        settings.differenceValue = bad;
        settings.areaOutline = true;
        testing::internal::CaptureStdout();
        // Both a preview and a thumbnail run must succeed; the calls of both are then checked for
        // finite progress values.
        EXPECT_TRUE(Run(false).ok);
        EXPECT_TRUE(Run(true).ok);
        testing::internal::GetCapturedStdout();
        for (const Call& c : runner.calls) {
            ASSERT_TRUE(std::isfinite(c.start));
            ASSERT_TRUE(std::isfinite(c.span));
        }
        runner.calls.clear();
    }
}

// Analog and fractal grain on, with an empty chain, so the two grain kernels are the only calls,
// in that order.
TEST_F(ChainRun, GrainRows) {
    settings.analogGrain = true;
    settings.analogGrainForm = 6;
    settings.analogGrainMask = 3;
    settings.analogGrainIso = 0.4f;
    settings.fractalGrain = true;
    settings.fractalGrainIteration = 0.7f;
    ASSERT_TRUE(Run(false).ok);
    ASSERT_EQ(runner.Names(), (std::vector<std::string>{"MP_calcPixelAnalogGrain", "MP_calcPixelFractalGrain"}));
    const MP_Params& a = runner.calls[0].record;
    // Form 6 gives row 0 the value 15/17 plus 0.000001, and the ISO value 0.4 goes into row 1
    // unchanged.
    EXPECT_EQ(a.p[0][0], 15.0f / 17.0f + 0.000001f);
    EXPECT_EQ(a.p[1][0], 0.4f);
    EXPECT_EQ(a.p[4][3], 0.85f);
    EXPECT_EQ(a.p[4][11], 0.0f);
    EXPECT_EQ(a.p[6][1], 100.0f);
    // The analog grain call gets the progress range 0.25 to 0.5.
    EXPECT_EQ(runner.calls[0].start, 0.25f);
    EXPECT_EQ(runner.calls[0].span, 0.25f);
    const MP_Params& f = runner.calls[1].record;
    // The fractal grain takes the iteration value 0.7 in row 2.
    EXPECT_EQ(f.p[2][0], 0.7f);
    EXPECT_EQ(f.p[3][11], 1.0f);
    EXPECT_EQ(f.p[4][1], 100.0f);
}

// A run that comes before the texture loader (a picture opened while start-up still fills the
// slots) finds the grain shapes empty: the engine's grain operator refuses that as out of
// memory, so the run makes the shape it needs and the grain is added.
TEST_F(ChainRun, AnalogGrainBeforeTheTexturesAreLoaded) {
    // Frees all eighteen texture slots first, so the run finds every grain shape empty.
    for (int slot = 900; slot <= 917; ++slot) MP_UI_FreeTexture(slot);
    // The real CPU runner is used in place of the recording one, so the grain operator really
    // reads the texture and the output really changes.
    CCpuKernelRunner cpu;
    settings.analogGrain = true;
    settings.analogGrainForm = 6;  // the sixth size: shape 915
    settings.analogGrainIso = 1.0f;
    settings.analogGrainMask = 1;
    SChainRunContext ctx;
    ctx.settings = &settings;
    ctx.runner = &cpu;
    ctx.observer = &observer;
    ctx.services = &services;
    const SChainRunResult r = chain.Process(kW, kH, false, ctx);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    // The run creates only the shape slot that form 6 reads, 915, with 6 bytes per pixel.
    EXPECT_NE(MP_GetTextureData(915), nullptr);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(915), 6);
    EXPECT_EQ(MP_GetTextureData(900), nullptr);  // only the shape the run reads
    const uint16_t* out = GetPostProcessingPreviewBuffer();
    int changed = 0;
    // Counts the samples that differ from the flat 1000; at least one must differ for the grain to
    // count as added.
    for (size_t i = 0; i < size_t(kW) * kH * 3; ++i) changed += out[i] != 1000 ? 1 : 0;
    EXPECT_GT(changed, 0);
    // Frees the slots again, so later tests do not find the shape made here.
    for (int slot = 900; slot <= 917; ++slot) MP_UI_FreeTexture(slot);
}

TEST(WorkBuffers, ScaleToPostProcessingBuffer) {
    // After a release the preview buffer is null and its size reads back as 0 x 0.
    ReleasePostProcessingBuffers();
    EXPECT_EQ(GetPostProcessingPreviewBuffer(), nullptr);
    int32_t w = -1, h = -1;
    GetPostProcessingPreviewSize(&w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);

    // A 400 x 300 stand-in for 4000 x 3000 (same proportions) into a 200 x 200 box.
    std::vector<uint16_t> src(400u * 300u * 3u);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i % 60000);
    // 400 x 300 fits into the 200 x 200 box as 200 x 150, since the 4:3 proportion puts the width
    // at the limit.
    ASSERT_EQ(ScaleToPostProcessingBuffer(src.data(), 400, 300, 200, 200, true), MP_SUCCESS);
    uint16_t* first = GetPostProcessingBuffer(true, &w, &h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
    // Scaling again to the same size reuses the buffer: the pointer stays the same.
    ASSERT_EQ(ScaleToPostProcessingBuffer(src.data(), 400, 300, 200, 200, true), MP_SUCCESS);
    EXPECT_EQ(GetPostProcessingBuffer(true, nullptr, nullptr), first);  // reused

    int32_t bw = 200, bh = 200;
    FitIntoBox(bw, bh, 4000, 3000);
    EXPECT_EQ(bw, 200);
    EXPECT_EQ(bh, 150);
    // A 300 x 100 box limits the height: 100 x 4/3 is 133.33, which is truncated to 133.
    bw = 300, bh = 100;
    FitIntoBox(bw, bh, 4000, 3000);
    EXPECT_EQ(bw, 133);
    EXPECT_EQ(bh, 100);

    // A 0 x 0 box gives the full size, and the same pixels.
    ASSERT_EQ(ScaleToPostProcessingBuffer(src.data(), 400, 300, 0, 0, false), MP_SUCCESS);
    GetPostProcessingPreviewSize(&w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    // memcmp counts bytes, so the sample count is doubled for the 16-bit samples.
    EXPECT_EQ(std::memcmp(GetPostProcessingPreviewBuffer(), src.data(), src.size() * 2), 0);

    // Out of memory: an error, and the old buffer with its size and pixels stays.
    uint16_t* before = GetPostProcessingPreviewBuffer();
    // 200000 x 200000 x 3 samples cannot be allocated; the call reports MP_OUTOFMEMORY and leaves
    // the old buffer, its size and its pixels in place.
    EXPECT_EQ(ScaleToPostProcessingBuffer(src.data(), 200000, 200000, 0, 0, false), MP_OUTOFMEMORY);
    EXPECT_EQ(GetPostProcessingPreviewBuffer(), before);
    GetPostProcessingPreviewSize(&w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(std::memcmp(before, src.data(), src.size() * 2), 0);

    // A null source is refused with MP_ZEROPOINTER.
    EXPECT_EQ(ScaleToPostProcessingBuffer(nullptr, 400, 300, 0, 0, false), MP_ZEROPOINTER);
    ReleasePostProcessingBuffers();
    EXPECT_EQ(GetPostProcessingBuffer(true, nullptr, nullptr), nullptr);
}
