// The chain run with real mask operators: later operators act only where the accumulated mask
// is bright, two masks combine by minimum, MaskRemove ends masking, and the run leaves no
// mask buffers and restores the forced calculation mode, also when an entry fails.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "pipeline/PipelineTestUtil.h"
#include "pipeline/chain/WorkBuffers.h"

using namespace pipeline_test;

namespace {

constexpr int kW = 32, kH = 8;

// Every row and channel holds the same value, rising linearly from 0 at x = 0 to 65535 at x = 31.
// For example, x = 16 gives 16 * 65535 / 31 = 33824. This gives the luminance mask a full range
// from left to right.
std::vector<uint16_t> GreyRamp() {
    std::vector<uint16_t> img(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * kW + x) * 3 + c] = uint16_t((x * 65535) / (kW - 1));
    return img;
}

// Each slider becomes a block of its own, in the given order, so slider i ends up in row p.p[i][0]
// once MaskOf copies the blocks.
SPPOperator MaskEntry(const char* kernel, std::initializer_list<float> sliders) {
    SPPOperator op;
    op.kernel = QString::fromLatin1(kernel);
    op.displayName = op.kernel;
    for (float v : sliders) op.parameters.push_back(Block(eSLIDER, {v}));
    return op;
}

// It differs from the operator in the show test only in the fifth slider, which is 0 here, so no
// mask is drawn.
SPPOperator LuminanceMask() { return MaskEntry("MP_calcPixelMaskLuminance", {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}); }

// The position block comes after the three sliders, so it fills parameter row 3.
SPPOperator VignetteMask() {
    SPPOperator op = MaskEntry("MP_calcPixelMaskVignette", {0.6f, 1.0f, 0.0f});
    op.parameters.push_back(Block(ePOS, {0.5f, 0.5f}));
    return op;
}

SPPOperator Negative() {
    SPPOperator op;
    op.kernel = "MP_calcPixelNegative";
    op.displayName = op.kernel;
    op.parameters.push_back(Block(eCOMBO, {0, 100}));
    op.parameters.push_back(Block(eGEO));
    return op;
}

// Loads src into the post-processing buffer, runs the chain, copies out the preview and releases
// the buffers so the next run starts fresh. If a result pointer is given, a failure is handed back
// instead of failing the test.
std::vector<uint16_t> RunChain(const std::vector<SPPOperator>& ops, const std::vector<uint16_t>& src,
                               SChainRunResult* result = nullptr) {
    CPostProcessing chain;
    chain.Operators() = ops;
    SChainRunSettings settings;
    SChainRunContext ctx;
    ctx.settings = &settings;
    EXPECT_EQ(ScaleToPostProcessingBuffer(src.data(), kW, kH, kW, kH, false), MP_SUCCESS);
    const SChainRunResult r = chain.Process(kW, kH, false, ctx);
    if (result) *result = r;
    else EXPECT_TRUE(r.ok) << r.message.toStdString();
    const uint16_t* out = GetPostProcessingPreviewBuffer();
    std::vector<uint16_t> img(out, out + src.size());
    ReleasePostProcessingBuffers();
    return img;
}

// The masks the chain builds, made by running the mask kernels by name on fresh buffers.
std::vector<uint16_t> MaskOf(const std::vector<SPPOperator>& masks, const std::vector<uint16_t>& src) {
    // Freeing first keeps a mask left by an earlier run out of this accumulation.
    MP_UI_FreeMaskBuffers();
    MP_UI_AllocMaskBuffers(kW, kH);
    std::vector<uint16_t> img = src;
    for (const SPPOperator& op : masks) {
        MP_Params p;
        // Zeroing means parameter rows that no block fills read as 0.
        std::memset(&p, 0, sizeof p);
        p.previewscalingfactor = 1.0f;
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        for (size_t b = 0; b < op.parameters.size(); ++b)
            std::memcpy(p.p[b], op.parameters[b].pfValues.data(), sizeof p.p[b]);
        const QByteArray name = op.kernel.toLatin1();
        // Source and destination are the same image, so each mask kernel sees the picture as the
        // previous one left it.
        EXPECT_EQ(MP_calcPixelByName(name.constData(), kW, kH, img.data(), img.data(), 6, 6, &p, -1, 0, 0), MP_SUCCESS);
    }
    // Only the accumulated mask is kept, one value per pixel, not per channel.
    const uint16_t* acc = MP_UI_GetAccumulatedMask();
    std::vector<uint16_t> m(acc, acc + size_t(kW) * kH);
    MP_UI_FreeMaskBuffers();
    return m;
}

// Negative blended with the image before it: (inverted x m + before x (16384 - m)) >> 14.
std::vector<uint16_t> MaskedNegative(const std::vector<uint16_t>& src, const std::vector<uint16_t>& mask) {
    std::vector<uint16_t> out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        // One mask value covers all three channels of a pixel. The shift turns 0..65535 into a
        // weight of 0..16383 out of 16384. For example, mask 65532 gives 16383, and a white
        // channel gives (0 * 16383 + 65535 * 1) >> 14 = 3.
        const uint32_t m = mask[i / 3] >> 2;
        out[i] = uint16_t(((65535u - src[i]) * m + src[i] * (16384u - m)) >> 14);
    }
    return out;
}

TEST(ChainMasks, LuminanceMaskThenNegativeKeepsDarkestAndInvertsBrightest) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    const auto src = GreyRamp();
    const auto out = RunChain({LuminanceMask(), Negative()}, src);
    EXPECT_EQ(out[0], 0);                      // darkest: mask 0, unchanged
    EXPECT_EQ(out[(kW - 1) * 3], 65535 >> 14);  // brightest: 1/16384 of the before-image remains
    // The whole output must match the reference built from the same mask kernel.
    EXPECT_EQ(out, MaskedNegative(src, MaskOf({LuminanceMask()}, src)));
    EXPECT_EQ(MP_UI_GetMaskSourceBuffer(), nullptr);
}

TEST(ChainMasks, TwoMasksCombineByMinimumAtAnyThreadCount) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    const auto src = GreyRamp();
    const auto lum = MaskOf({LuminanceMask()}, src);
    const auto both = MaskOf({LuminanceMask(), VignetteMask()}, src);
    bool narrower = false;
    for (size_t i = 0; i < lum.size(); ++i) {
        // The bound is max(lum, 65532), so where lum is 40000 it only caps the combined mask at
        // 65532. Actual narrowing shows in `narrower` and in the exact match below.
        EXPECT_LE(both[i], std::max<uint16_t>(lum[i], 65532));
        narrower |= both[i] < lum[i];
    }
    EXPECT_TRUE(narrower);
    const int saved = MP_UI_GetThreadCount();
    // The masked result must match the single-threaded reference at every thread count tried.
    for (int t : {1, 3, 8}) {
        MP_SetThreadCount(t);
        EXPECT_EQ(RunChain({LuminanceMask(), VignetteMask(), Negative()}, src), MaskedNegative(src, both)) << t;
    }
    // Restored so later tests run at the earlier thread count.
    MP_SetThreadCount(saved);
}

TEST(ChainMasks, MaskRemoveRestoresTheFullEffect) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    const auto src = GreyRamp();
    SPPOperator remove;
    remove.kernel = "MP_calcPixelMaskRemove";
    remove.displayName = remove.kernel;
    // MaskRemove takes no parameter blocks.
    const auto out = RunChain({LuminanceMask(), remove, Negative()}, src);
    // With masking ended, Negative works at full strength on every channel.
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], 65535 - src[i]) << i;
}

TEST(ChainMasks, FailingEntryStillFreesBuffersAndRestoresTheMode) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    MP_UI_SetCalcForceMode(3);
    const auto src = GreyRamp();
    SPPOperator bad = LuminanceMask();
    // The unknown kernel makes the second entry fail after the first mask has already built its
    // buffers.
    bad.kernel = "MP_calcPixelNoSuchKernel";
    SChainRunResult r;
    RunChain({LuminanceMask(), bad, Negative()}, src, &r);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 3);
    EXPECT_EQ(MP_UI_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetAccumulatedMask(), nullptr);
    MP_UI_SetCalcForceMode(0);
}

}  // namespace

namespace {

TEST(ChainMasks, ShowDrawsOnlyWhenTheRunAllowsIt) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    const auto src = GreyRamp();
    const SPPOperator shown = MaskEntry("MP_calcPixelMaskLuminance", {0.5f, 0.0f, 0.5f, 0.0f, 1.0f});
    // Even with the fifth slider at 1.0, a run without showMasks leaves the image unchanged.
    EXPECT_EQ(RunChain({shown}, src), src);  // default run: no show
    CPostProcessing chain;
    chain.Operators() = {shown};
    SChainRunSettings settings;
    settings.showMasks = true;
    SChainRunContext ctx;
    ctx.settings = &settings;
    ASSERT_EQ(ScaleToPostProcessingBuffer(src.data(), kW, kH, kW, kH, false), MP_SUCCESS);
    ASSERT_TRUE(chain.Process(kW, kH, false, ctx).ok);
    const uint16_t* out = GetPostProcessingPreviewBuffer();
    const auto mask = MaskOf({LuminanceMask()}, src);
    // Every channel shows the mask value within 1. Since the reference mask is built with the
    // fifth slider at 0, that slider does not change the mask itself.
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(out[i], mask[i / 3], 1) << i;
    ReleasePostProcessingBuffers();
}

}  // namespace
