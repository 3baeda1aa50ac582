// View rendering: a 24 MP RGB48 picture to a 1600 x 1200 display image (fit and 100 % crop),
// the display conversion of a whole picture, and the histogram of a 24 MP picture; one thread
// and all threads. With OpenCV installed the same run measures cv::resize (INTER_AREA) of the
// same 16-bit picture followed by the conversion to 8 bits.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int W = 6000, H = 4000, VW = 1600, VH = 1200;

const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> v = [] {
        std::vector<uint16_t> p(size_t(W) * H * 3);
        uint32_t s = 99;
        for (auto& x : p) {
            s = s * 1664525u + 1013904223u;
            x = uint16_t(s >> 16);
        }
        return p;
    }();
    return v;
}

int Threads(const benchmark::State& state) { return state.range(0) ? int(std::thread::hardware_concurrency()) : 1; }

// The whole picture fitted into the view (nearest sample, 14-bit steps).
void BM_FitView(benchmark::State& state) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    std::vector<uint32_t> dst(size_t(VW) * VH);
    for (auto _ : state) {
        MP_UI_CalcExposureView(VW, float(H) * VW / W, VW, W, H, 0, 0, W, H, src.data(), dst.data(), 0);
        benchmark::DoNotOptimize(dst.data());
    }
}

// A 1600 x 1200 region at 100 % (an interactive pan), with and without the gamma display.
void BM_CropView(benchmark::State& state) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    std::vector<uint32_t> dst(size_t(VW) * VH);
    const int gamma = int(state.range(1));
    for (auto _ : state) {
        MP_UI_CalcExposureView(VW, VH, VW, W, H, 2000, 1000, 2000 + VW, 1000 + VH, src.data(), dst.data(), gamma);
        benchmark::DoNotOptimize(dst.data());
    }
}

void BM_ConvertToDisplay(benchmark::State& state) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    std::vector<uint32_t> dst(size_t(W) * H);
    for (auto _ : state) MP_MT_ConvertRGB48ToARGB32(W, H, src.data(), dst.data());
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

void BM_Histogram(benchmark::State& state) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    std::vector<uint32_t> dst(256 * 100);
    for (auto _ : state) MP_UI_DrawHistogram(src.data(), dst.data(), 256, W, H, 256, 100, 1, 1, 1, 1, 0, 1);
}

#ifdef QUIETRA_HAVE_OPENCV
void BM_OpenCV_ResizeAreaTo8Bit(benchmark::State& state) {
    cv::setNumThreads(Threads(state));
    cv::Mat in(H, W, CV_16UC3, const_cast<uint16_t*>(Picture().data())), small, out;
    for (auto _ : state) {
        cv::resize(in, small, cv::Size(VW, VH), 0, 0, cv::INTER_AREA);
        small.convertTo(out, CV_8UC3, 1.0 / 256.0);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCV_ResizeAreaTo8Bit)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_FitView)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CropView)->ArgNames({"all", "gamma"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertToDisplay)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Histogram)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
