// The chain run against the same five kernels run back to back by name, over a 24 MP picture.
// The difference is the chain's own cost: records, look-ups, flags, progress and buffer
// handling. Both variants copy the source into their work buffer first, inside the timing.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

// 6000 x 4000 is 24,000,000 pixels, so at three 16-bit channels each copy of the picture is
// 144,000,000 bytes, and every timed memcpy below moves that much.
constexpr int kW = 6000, kH = 4000;

// Built on the first call and shared by every benchmark in this file. The fixed seed 7 gives the
// same noisy picture on every run.
const std::vector<uint16_t>& Source() {
    static const std::vector<uint16_t> img = [] {
        std::vector<uint16_t> v(static_cast<size_t>(kW) * kH * 3);
        std::mt19937 rng(7);
        std::normal_distribution<float> noise(0.0f, 2500.0f);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    // A checkerboard of 400 x 300 cells, with the channels 4000 apart: x = 450, y
                    // = 100 gives (1 + 0) & 1 = 1 and a base of 34000 + 4000 c, while x = 50, y =
                    // 100 gives 9000 + 4000 c.
                    float base = 9000.0f + 25000.0f * ((x / 400 + y / 300) & 1) + 4000.0f * c;
                    float s = base + noise(rng);
                    // Noise with a standard deviation of 2500 can leave 0..65535, so each value is
                    // clamped before the cast: 9000 - 10000 = -1000 becomes 0.
                    v[(static_cast<size_t>(y) * kW + x) * 3 + c] =
                        static_cast<uint16_t>(s < 0 ? 0 : s > 65535 ? 65535 : s);
                }
        return v;
    }();
    return img;
}

struct Entry {
    const char* kernel;
    float strength;
};
const Entry kEntries[5] = {{"MP_calcPixelDeNoiseLumHD", 0.5f},
                           {"MP_calcPixelDeNoiseHD", 0.4f},
                           {"MP_calcPixelDeNoiseLumHD", 0.3f},
                           {"MP_calcPixelDeNoiseHD", 0.2f},
                           {"MP_calcPixelDeNoiseLumHD", 0.1f}};

// Blocks: strength, quality 0 (search radius 1), a curve at full strength, layer row, geometry.
SPPOperator MakeEntry(const Entry& e) {
    // The block order matters, because BM_FiveKernelsByName copies block b into row b of its
    // record: strength goes to row 0, quality to 1, the curve to 2, the combo to 3 and the
    // geometry to 4.
    SPPOperator op;
    op.kernel = QString::fromLatin1(e.kernel);
    SPPParameter b;
    b.pfValues[0] = e.strength;
    op.parameters.push_back(b);
    // b is reused, so the second block equals the first except that its first value is 0.
    b.pfValues[0] = 0.0f;
    op.parameters.push_back(b);
    SPPParameter spline;
    spline.eType = eSPLINE;
    // Six interleaved x, y pairs: x runs 0, 0.2, ... up to 1.0 at i = 5, and every y is 1.0.
    for (int i = 0; i < 6; ++i) {
        spline.pfValues[2 * i] = 0.2f * i;
        spline.pfValues[2 * i + 1] = 1.0f;
    }
    op.parameters.push_back(spline);
    SPPParameter combo;
    combo.eType = eCOMBO;
    combo.pfValues[1] = 100.0f;
    op.parameters.push_back(combo);
    SPPParameter geo;
    geo.eType = eGEO;
    op.parameters.push_back(geo);
    return op;
}

// The static flag starts the engine on the first call only. The thread count is set on every call,
// so a one-thread run that follows an all-threads run really uses one thread.
void Init(int threads) {
    static bool done = false;
    if (!done) {
        MP_UI_InitEngine("", MP_MT_PoolThreadCount());
        done = true;
    }
    MP_SetThreadCount(threads);
}

// An argument of 0 means the pool's thread count; any other argument is used as given.
int Threads(const benchmark::State& state) {
    return state.range(0) == 0 ? MP_MT_PoolThreadCount() : static_cast<int>(state.range(0));
}

void BM_ChainOfFive(benchmark::State& state) {
    Init(Threads(state));
    const std::vector<uint16_t>& src = Source();
    CPostProcessing chain;
    for (const Entry& e : kEntries) chain.Operators().push_back(MakeEntry(e));
    ScaleToPostProcessingBuffer(src.data(), kW, kH, kW, kH, true);
    int32_t w = 0, h = 0;
    uint16_t* buffer = GetPostProcessingBuffer(true, &w, &h);
    for (auto _ : state) {
        // Resets the buffer to the source before each run, so no iteration starts from what an
        // earlier one left there.
        std::memcpy(buffer, src.data(), src.size() * sizeof(uint16_t));
        SChainRunResult r = chain.Process(kW, kH, true);
        if (!r.ok) state.SkipWithError(r.message.toLatin1().constData());
    }
    ReleasePostProcessingBuffers();
    // The rate counter multiplies the 24 megapixels by the iteration count and divides by the
    // time: 3 iterations in 1.2 s give 60 MP/s.
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(kW) * kH / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FiveKernelsByName(benchmark::State& state) {
    Init(Threads(state));
    const std::vector<uint16_t>& src = Source();
    std::vector<uint16_t> buffer(src.size());
    std::vector<MP_Params> records(5);
    for (int k = 0; k < 5; ++k) {
        MP_Params& r = records[k];
        std::memset(&r, 0, sizeof r);
        r.previewscalingfactor = 1.0f;
        MP_UI_GetLuminanceWeights(&r.lumr, &r.lumg, &r.lumb);
        r.kernel_exponent = MP_UI_GetKernelExponent();
        r.loopstep = MP_UI_GetLoopstep();
        r.depthmapwidth = r.depthmapheight = 1;
        const SPPOperator op = MakeEntry(kEntries[k]);
        for (size_t b = 0; b < op.parameters.size(); ++b)
            std::memcpy(r.p[b], op.parameters[b].pfValues.data(), sizeof(r.p[b]));
    }
    for (auto _ : state) {
        std::memcpy(buffer.data(), src.data(), src.size() * sizeof(uint16_t));
        for (int k = 0; k < 5; ++k) {
            MP_Params r = records[k];  // the operators may not change the caller's record
            // Source and target are the same buffer, with 6 bytes per pixel on both sides, so each
            // kernel takes the previous kernel's output as its input.
            MP_calcPixelByName(kEntries[k].kernel, kW, kH, buffer.data(), buffer.data(), 6, 6, &r,
                               -1, 0.0f, 0.0f);
        }
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(kW) * kH / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

// The chain's own work alone: the same run with a runner that runs nothing.
class NoKernels : public IKernelRunner {
public:
    // Returns 0 and touches no pixel, so the loop times only the chain's work around the calls.
    int32_t RunKernel(const char*, int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t,
                      MP_Params*, int32_t, float, float, bool, bool) override {
        return 0;
    }
    bool IsAvailable(const char*) const override { return true; }
};

void BM_ChainOverheadOnly(benchmark::State& state) {
    Init(MP_MT_PoolThreadCount());
    const std::vector<uint16_t>& src = Source();
    CPostProcessing chain;
    for (const Entry& e : kEntries) chain.Operators().push_back(MakeEntry(e));
    // The buffer is filled at full size even though no kernel runs, so the buffer handling works
    // on the same 24 MP as in BM_ChainOfFive.
    ScaleToPostProcessingBuffer(src.data(), kW, kH, kW, kH, true);
    NoKernels none;
    SChainRunContext ctx;
    ctx.runner = &none;
    for (auto _ : state) benchmark::DoNotOptimize(chain.Process(kW, kH, true, ctx));
    ReleasePostProcessingBuffers();
}

// Loading a preset of N operators, each with a slider block and a geometry block as saved by
// the program: the file is read once into a table, so the time per operator stays the same from
// 2,500 to 10,000 operators (the most a chain holds).
void BM_PresetLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CPostProcessing chain;
    for (int i = 0; i < n; ++i) {
        SPPOperator op;
        op.kernel = QStringLiteral("MP_calcPixelDeNoiseHD");
        op.parameters.resize(2);
        op.parameters[0].pfValues[0] = 0.5f;
        op.parameters[1].eType = eGEO;
        chain.Operators().push_back(op);
    }
    // The file name includes n, so the three sizes never share a preset file.
    const QString path = QDir::tempPath() + QStringLiteral("/bench_preset_%1.ini").arg(n);
    if (!chain.SaveAs(path, false)) {
        state.SkipWithError("cannot write the preset");
        return;
    }
    for (auto _ : state) {
        CPostProcessing back;
        back.SetFileName(path);
        benchmark::DoNotOptimize(back.Load());
    }
    // The rate counter divides n times the iterations by the time, and kInvert turns the result
    // over: 5000 operators loaded in 50 ms give 100,000 per second, reported as 0.00001 s per
    // operator.
    state.counters["s_per_operator"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    QFile::remove(path);
}

}  // namespace

BENCHMARK(BM_PresetLoad)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChainOverheadOnly)->Unit(benchmark::kMicrosecond);
// Argument: thread count (0 = all).
BENCHMARK(BM_ChainOfFive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FiveKernelsByName)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
