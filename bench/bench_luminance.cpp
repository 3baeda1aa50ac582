// Luminance plane of a 24 MP RGB48 image with the engine's 14-bit weights, for 1 thread and
// for all threads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/smooth/MaskMono16.h"

namespace {

// The samples come from a fixed-seed mt19937; the cast keeps the low 16 bits of each 32-bit draw.
void BM_LuminancePlane24MP(benchmark::State& state) {
    const int width = 6000, height = 4000;
    std::vector<uint16_t> image(size_t(width) * height * 3);
    std::mt19937 rng(1);
    for (auto& v : image) v = uint16_t(rng());
    std::vector<uint16_t> plane(size_t(width) * height);
    MP_Params params{};
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    // range(0) is 1 or the hardware thread count from the registrations below.
    MP_SetThreadCount(int(state.range(0)));
    for (auto _ : state) {
        MP_MT_CalcLuminanceMono16(image.data(), nullptr, plane.data(), width, height, &params);
        benchmark::DoNotOptimize(plane.data());
    }
    // Each pass converts 24 megapixels; with kIsRate the counter is divided by the elapsed time,
    // so it reports megapixels per second.
    state.counters["MP/s"] = benchmark::Counter(24.0 * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_LuminancePlane24MP)
    ->Arg(1)
    ->Arg(int(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
