// The driver frame's pixel pass over a 24 MP RGB48 image: an inverting point operator run
// through the plain worker, through the blending worker with one layer mode (multiply, 60 %
// opacity), and through the blending worker with an HSV mode and a selective shape; for 1
// thread and for all threads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

const std::vector<uint16_t>& Source() {
    static std::vector<uint16_t> img = [] {
        std::vector<uint16_t> v(size_t(kWidth) * kHeight * 3);
        std::mt19937 rng(1);
        for (auto& s : v) s = uint16_t(rng());
        return v;
    }();
    return img;
}

MP_Params Record(float mode, float opacityPercent, bool geometry) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = mode;
    p.p[0][1] = opacityPercent;
    if (geometry) {
        const float set[8] = {1, 0.4f, 0.4f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::memcpy(&p.p[1][0], set, sizeof set);
    }
    return p;
}

void Run(benchmark::State& state, const MP_Params& params) {
    const int threads = int(state.range(0)) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
    const int saved = MP_UI_GetThreadCount();
    MP_SetThreadCount(threads);
    const auto& src = Source();
    std::vector<uint16_t> dst(src.size());
    MP_OperatorRows rows;
    rows.layerRow = 0;
    rows.geometryRow = 1;
    for (auto _ : state) {
        int32_t rc = MP_RunPixelOperator(kWidth, kHeight, src.data(), dst.data(), 6, &params, rows,
                                         [](int32_t, int32_t, MP_Color s) {
                                             return MP_Color{1.0f - s.r, 1.0f - s.g, 1.0f - s.b};
                                         });
        benchmark::DoNotOptimize(rc);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
    state.counters["threads"] = threads;
    MP_SetThreadCount(saved);
}

void BM_PlainWorker24MP(benchmark::State& state) { Run(state, Record(0, 100, false)); }
void BM_BlendMultiply24MP(benchmark::State& state) { Run(state, Record(3, 60, false)); }
void BM_BlendHsvShape24MP(benchmark::State& state) { Run(state, Record(54, 100, true)); }

BENCHMARK(BM_PlainWorker24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlendMultiply24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlendHsvShape24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
