// Image utilities: preview rescale and box blurs, all threads and one thread.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"
#include "engine/imaging/Rescale.h"

namespace {

// Builds a w x h picture with three samples per pixel from a fixed-seed generator, so every
// benchmark and every run sees the same content. Each sample is the top 16 bits of the 32-bit
// state.
std::vector<uint16_t> Picture(int w, int h) {
    std::vector<uint16_t> v(size_t(w) * h * 3);
    uint32_t s = 12345;
    for (auto& x : v) {
        // Unsigned arithmetic wraps this step modulo 2^32.
        s = s * 1664525u + 1013904223u;
        x = uint16_t(s >> 16);
    }
    return v;
}

// A nonzero range(0) asks for every hardware thread; zero asks for one.
int Threads(const benchmark::State& state) {
    return state.range(0) ? int(std::thread::hardware_concurrency()) : 1;
}

// 24 MP (6000 x 4000) -> 1 MP preview (1224 x 816): area average.
void BM_RescalePreview(benchmark::State& state) {
    MP_SetThreadCount(Threads(state));
    const int W = 6000, H = 4000, tw = 1224, th = 816;
    const auto src = Picture(W, H);
    std::vector<uint16_t> dst(size_t(tw) * th * 3);
    for (auto _ : state) {
        // The whole 6000 x 4000 source region is scaled to 1224 x 816, so each target pixel
        // averages about 4.9 x 4.9 source pixels; the third argument repeats tw.
        MP_MT_RescaleRegion(tw, th, tw, W, H, 0, 0, W, H, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    // Items count source pixels (24,000,000 per pass), so the reported rate is source pixels per
    // second.
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

// Box blur of a 24 MP RGB48 picture, one pass of the given radius.
void BM_BoxBlurRGB48(benchmark::State& state) {
    MP_SetThreadCount(Threads(state));
    // range(1) is the radius, one of 5, 50 or 500.
    const int W = 6000, H = 4000, r = int(state.range(1));
    const auto src = Picture(W, H);
    std::vector<uint16_t> dst(src.size()), work(src.size());
    for (auto _ : state) {
        MP_MT_BlurRGB48BufferKernelSizeWork(r, 1, W, H, src.data(), dst.data(), 6, 6, work.data());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

// Box blur of a 24 MP grey16 plane.
void BM_BoxBlurGrey16(benchmark::State& state) {
    MP_SetThreadCount(Threads(state));
    const int W = 6000, H = 4000, r = int(state.range(1));
    // W x H/3 x 3 is 6000 x 1333 x 3 = 23,994,000 samples. That is 6000 short of the 24,000,000
    // plane, so after the copy the last 6000 samples of in stay zero.
    const auto src = Picture(W, H / 3);
    std::vector<uint16_t> dst(size_t(W) * H), work(size_t(W) * H), in(size_t(W) * H);
    std::copy(src.begin(), src.end(), in.begin());
    for (auto _ : state) {
        MP_MT_BlurUnsignedShortBufferKernelSizeWork(r, 1, W, H, in.data(), dst.data(), 2, 2,
                                                    work.data());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

}  // namespace

// Arg(1) runs on every thread and Arg(0) on one, in that order.
BENCHMARK(BM_RescalePreview)->ArgName("all_threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// ArgsProduct gives six runs: each thread flag {1, 0} with each radius {5, 50, 500}.
BENCHMARK(BM_BoxBlurRGB48)
    ->ArgNames({"all_threads", "radius"})
    ->ArgsProduct({{1, 0}, {5, 50, 500}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxBlurGrey16)
    ->ArgNames({"all_threads", "radius"})
    ->ArgsProduct({{1, 0}, {5, 50, 500}})
    ->Unit(benchmark::kMillisecond);
