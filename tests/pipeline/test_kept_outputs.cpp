// Preview runs keep the outputs of their leading non-local-means entries: a later run that
// changes only a later entry starts there and gives the bytes of a full run; any change that an
// earlier entry reads (its values, the picture, the run's settings, the engine values) runs
// everything again.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PipelineTestUtil.h"
#include "engine/blocks/Sample.h"
#include "pipeline/chain/KeptOutputs.h"
#include "pipeline/chain/WorkBuffers.h"

using namespace pipeline_test;

namespace {

constexpr int kW = 61, kH = 41;

std::vector<uint16_t> Noisy() {
    std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
    std::mt19937 rng(5);
    std::normal_distribution<double> noise(0.0, 2500.0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img[(static_cast<size_t>(y) * kW + x) * 3 + c] =
                    MP_ClampSample(9000.0 + 25000.0 * (y > kH / 2) + 300.0 * x + 5000.0 * c + noise(rng));
    return img;
}

// The CPU routines, counting the kernels that ran.
class CountingCpu : public IKernelRunner, public IKeptRoutines {
public:
    int calls = 0;
    int failAt = -1;  // the call (counted from 1) that reports out of memory
    bool identity = true;
    int32_t RunKernel(const char* name, int32_t w, int32_t h, uint16_t* src, uint16_t* dst,
                      int32_t sb, int32_t db, MP_Params* p, int32_t step, float start, float span,
                      bool up, bool down) override {
        if (++calls == failAt) return MP_OUTOFMEMORY;
        return m_cpu.RunKernel(name, w, h, src, dst, sb, db, p, step, start, span, up, down);
    }
    bool IsAvailable(const char* name) const override { return m_cpu.IsAvailable(name); }
    const void* RoutinesIdentity() const override { return identity ? KeptRoutinesOf(m_cpu) : nullptr; }

private:
    CCpuKernelRunner m_cpu;
};

struct KeptFixture {
    std::vector<uint16_t> picture = Noisy();
    CPostProcessing chain;
    SChainRunSettings settings;
    CountingCpu runner;
    KeptFixture() {
        chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.4f),
                             NlmEntry("MP_calcPixelDeNoiseHD", 0.5f, 0.3f),
                             NlmEntry("MP_calcPixelDeNoiseLumHD", 0.3f, 0.2f)};
    }
};

struct Outcome {
    SChainRunResult result;
    int taken = 0;  // leading entries taken from kept outputs
    std::vector<uint16_t> pixels;
    int calls = 0;
};

Outcome RunChainOnce(KeptFixture& s) {
    Outcome o;
    EXPECT_EQ(ScaleToPostProcessingBuffer(s.picture.data(), kW, kH, kW, kH, false), MP_SUCCESS);
    SChainRunContext ctx;
    ctx.settings = &s.settings;
    ctx.runner = &s.runner;
    const int before = s.runner.calls;
    o.result = s.chain.Process(kW, kH, false, ctx);
    o.taken = CKeptChainOutputs::Instance().LastTaken();
    o.calls = s.runner.calls - before;
    const uint16_t* out = GetPostProcessingPreviewBuffer();
    if (out) o.pixels.assign(out, out + size_t(kW) * kH * 3);
    return o;
}

// The same run with nothing kept.
Outcome FullRun(KeptFixture& s) {
    CKeptChainOutputs::Instance().Clear();
    return RunChainOnce(s);
}

}  // namespace

// Each HD entry runs two kernels in a preview run; three entries, six kernels.
TEST(ChainKeptOutputs, ChangeAfterAFirstRunKeepsWhatItMayAndGivesTheFullRunsBytes) {
    struct Case {
        const char* what;
        std::function<void(KeptFixture&)> change;
        int kept;   // leading entries taken from the first run
        int calls;  // kernels run
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](KeptFixture&) {}, 3, 0},
        {"third entry's strength", [](KeptFixture& s) { s.chain.Operators()[2].parameters[0].pfValues[0] = 0.45f; }, 2, 2},
        {"second entry's quality", [](KeptFixture& s) { s.chain.Operators()[1].parameters[1].pfValues[0] = 0.35f; }, 1, 4},
        {"first entry's curve", [](KeptFixture& s) { s.chain.Operators()[0].parameters[2].pfValues[5] = 0.7f; }, 0, 6},
        {"second entry switched off", [](KeptFixture& s) { s.chain.Operators()[1].bActive = false; }, 1, 2},
        {"one sample of the picture", [](KeptFixture& s) { s.picture[3 * (kW * 20 + 30) + 1] += 1; }, 0, 6},
        {"prime factor", [](KeptFixture& s) { s.settings.primeFactor = 1.75f; }, 0, 6},
        {"area", [](KeptFixture& s) { s.settings.areaMode = 2; s.settings.areaSize = 0.5f; }, 0, 6},
        {"luminance weights", [](KeptFixture&) { MP_UI_SetLuminanceWeights(0.3f, 0.6f, 0.1f); }, 0, 6},
        {"thread count", [](KeptFixture&) { MP_SetThreadCount(3); }, 0, 6},
        {"second entry with a black and white point", [](KeptFixture& s) { s.chain.Operators()[1].bCalcBW = true; }, 1, 5},
        {"second entry a mask operator",
         [](KeptFixture& s) { s.chain.Operators()[1] = NlmEntry("MP_calcPixelMaskDeNoiseLumHD", 0.5f, 0.3f); }, 1, -1},
        {"runner of unknown routines", [](KeptFixture& s) { s.runner.identity = false; }, 0, 6},
        {"grain seed after the chain", [](KeptFixture& s) { s.settings.fractalGrain = true; s.settings.fractalGrainIso = 0.6f; s.settings.fractalGrainRandom = 0.37f; }, 3, 1},
    };
    const int threads = MP_UI_GetThreadCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineScope engine;
        MP_UI_SetSelectivePainterActive(0);
        MP_SetThreadCount(2);
        KeptFixture s;
        CKeptChainOutputs::Instance().Clear();
        const Outcome first = RunChainOnce(s);
        ASSERT_TRUE(first.result.ok) << first.result.message.toStdString();
        EXPECT_EQ(first.taken, 0);
        EXPECT_EQ(first.calls, 6);
        c.change(s);
        const Outcome second = RunChainOnce(s);
        ASSERT_TRUE(second.result.ok) << second.result.message.toStdString();
        EXPECT_EQ(second.taken, c.kept);
        if (c.calls >= 0) {
            EXPECT_EQ(second.calls, c.calls);
        }
        const Outcome full = FullRun(s);
        ASSERT_TRUE(full.result.ok);
        EXPECT_EQ(full.taken, 0);
        ASSERT_EQ(second.pixels.size(), full.pixels.size());
        EXPECT_EQ(std::memcmp(second.pixels.data(), full.pixels.data(), full.pixels.size() * 2), 0);
        EXPECT_NE(first.pixels, s.picture);
    }
    MP_SetThreadCount(threads);
    CKeptChainOutputs::Instance().Clear();
    ReleasePostProcessingBuffers();
}

// Kept outputs follow the last run: going back to an earlier value of the third entry runs it
// again from the kept second entry (not from an output kept for the other value), and a run
// that fails in an entry keeps nothing from that entry on.
TEST(ChainKeptOutputs, FollowsTheLastRunAndDropsAFailedEntry) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    KeptFixture s;
    CKeptChainOutputs::Instance().Clear();
    const Outcome a = RunChainOnce(s);
    s.chain.Operators()[2].parameters[0].pfValues[0] = 0.9f;
    const Outcome b = RunChainOnce(s);
    EXPECT_EQ(b.taken, 2);
    EXPECT_NE(a.pixels, b.pixels);
    s.chain.Operators()[2].parameters[0].pfValues[0] = 0.3f;
    const Outcome back = RunChainOnce(s);
    EXPECT_EQ(back.taken, 2);
    EXPECT_EQ(back.calls, 2);
    EXPECT_EQ(back.pixels, a.pixels);
    EXPECT_EQ(CKeptChainOutputs::Instance().KeptEntries(), 3);

    // The third entry's second kernel fails: the run keeps the first two entries only, and the
    // next run runs the third again.
    s.chain.Operators()[2].parameters[0].pfValues[0] = 0.5f;
    s.runner.failAt = s.runner.calls + 2;
    const Outcome failed = RunChainOnce(s);
    EXPECT_FALSE(failed.result.ok);
    EXPECT_EQ(failed.taken, 2);
    EXPECT_EQ(CKeptChainOutputs::Instance().KeptEntries(), 2);
    const Outcome again = RunChainOnce(s);
    ASSERT_TRUE(again.result.ok);
    EXPECT_EQ(again.taken, 2);
    EXPECT_EQ(again.calls, 2);
    const Outcome full = FullRun(s);
    EXPECT_EQ(again.pixels, full.pixels);
    CKeptChainOutputs::Instance().Clear();
    ReleasePostProcessingBuffers();
}

// The window's preview and the dock's figure run take turns on another picture: each finds its
// own kept outputs; a third picture forgets the one used least recently.
TEST(ChainKeptOutputs, TwoPicturesTakeTurns) {
    EngineScope engine;
    MP_UI_SetSelectivePainterActive(0);
    CKeptChainOutputs::Instance().Clear();
    KeptFixture window, figure, third;
    for (uint16_t& v : figure.picture) v = static_cast<uint16_t>(v / 2);
    for (uint16_t& v : third.picture) v = static_cast<uint16_t>(v / 3);
    RunChainOnce(window);
    RunChainOnce(figure);
    window.chain.Operators()[2].parameters[0].pfValues[0] = 0.8f;
    figure.chain.Operators()[2].parameters[0].pfValues[0] = 0.8f;
    EXPECT_EQ(RunChainOnce(window).taken, 2);
    EXPECT_EQ(RunChainOnce(figure).taken, 2);
    EXPECT_EQ(RunChainOnce(third).taken, 0);  // forgets the window's
    EXPECT_EQ(RunChainOnce(figure).taken, 3);
    EXPECT_EQ(RunChainOnce(window).taken, 0);
    CKeptChainOutputs::Instance().Clear();
    ReleasePostProcessingBuffers();
}
