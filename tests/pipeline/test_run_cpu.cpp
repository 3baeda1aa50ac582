// The chain run with the CPU runner and the real kernels: the preview passes of the
// noise-reduction operators give what their kernels run by name give, for any thread count.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "PipelineTestUtil.h"
#include "engine/core/Dispatcher.h"
#include "engine/blocks/Sample.h"
#include "pipeline/chain/WorkBuffers.h"

using namespace pipeline_test;

namespace {

constexpr int kW = 64, kH = 48;

std::vector<uint16_t> Noisy() {
    std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
    std::mt19937 rng(11);
    std::normal_distribution<double> noise(0.0, 3000.0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img[(static_cast<size_t>(y) * kW + x) * 3 + c] =
                    MP_ClampSample(12000.0 + 30000.0 * (x > kW / 2) + 400.0 * y + 4000.0 * c + noise(rng));
    return img;
}

// A record as the run builds it for a buffer at full size, with the entry's blocks in its rows.
MP_Params Record(const SPPOperator& op) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    p.depthmapwidth = p.depthmapheight = 1;
    for (size_t b = 0; b < op.parameters.size() && b < MP_MAX_PARAMETER; ++b)
        std::memcpy(p.p[b], op.parameters[b].pfValues.data(), sizeof p.p[b]);
    return p;
}

void RunByName(const char* name, std::vector<uint16_t>& img, MP_Params p) {
    ASSERT_EQ(MP_calcPixelByName(name, kW, kH, img.data(), img.data(), 6, 6, &p, -1, 0, 0), MP_SUCCESS);
}

}  // namespace

TEST(ChainRunCpu, PreviewPassesEqualTheKernelsByNameAtAnyThreadCount) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    const std::vector<uint16_t> source = Noisy();
    const SPPOperator lum = NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.5f, 12.0f);
    const SPPOperator col = NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.3f);

    // Reference: each HD entry as two passes, the first in normal layer mode at full strength,
    // the second at a third of the strength and half the quality in the entry's own mode.
    std::vector<uint16_t> expected = source;
    for (const SPPOperator* op : {&lum, &col}) {
        const QByteArray name = op->kernel.toLatin1();
        MP_Params first = Record(*op);
        first.p[3][0] = 0.0f;
        RunByName(name.constData(), expected, first);
        MP_Params second = Record(*op);
        second.p[0][0] *= 0.33333f;
        second.p[1][0] *= 0.5f;
        RunByName(name.constData(), expected, second);
    }
    ASSERT_NE(expected, source);

    CPostProcessing chain;
    chain.Operators() = {lum, col};
    SChainRunSettings settings;
    SChainRunContext ctx;
    ctx.settings = &settings;
    const int saved = MP_UI_GetThreadCount();
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        MP_SetThreadCount(threads);
        ASSERT_EQ(ScaleToPostProcessingBuffer(source.data(), kW, kH, kW, kH, false), MP_SUCCESS);
        const SChainRunResult r = chain.Process(kW, kH, false, ctx);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(std::memcmp(GetPostProcessingPreviewBuffer(), expected.data(), expected.size() * 2), 0);
    }
    MP_SetThreadCount(saved);
    ReleasePostProcessingBuffers();
}
