// The two measures of the significance check on 24 and 50 MP pictures, on one thread and on all
// of them: the weight measure (mean of the weight map) and the content measure (eight-neighbour
// gradient of R+G+B on the sample grid, (g / G)^(1/8) weighted). Beside the content measure, in
// the same run, OpenCV's cv::Sobel on the summed channels plus cv::pow(.., 1/8) over the same
// sample count (a comparable gradient-and-power pass, not the same formula).
// Usage: bench_significance [google benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "mainwindow/stacking/SeriesAnalysis.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

struct SPicture {
    int width = 0, height = 0;
    std::vector<uint16_t> rgb, weight;
};

// A textured picture (random values) and a weight map, made once per size.
const SPicture& Picture(int megapixels) {
    static SPicture pictures[2];
    SPicture& p = pictures[megapixels > 30 ? 1 : 0];
    if (p.width == 0) {
        p.width = megapixels > 30 ? 8660 : 6000;
        p.height = megapixels > 30 ? 5774 : 4000;
        const size_t n = size_t(p.width) * p.height;
        p.rgb.resize(n * 3);
        p.weight.resize(n);
        std::mt19937 random(3);
        for (uint16_t& v : p.rgb) v = uint16_t(random() >> 16);
        for (uint16_t& v : p.weight) v = uint16_t(random() >> 16);
    }
    return p;
}

void Start() {
    static bool started = false;
    if (!started) {
        MP_UI_InitEngine("", 0);
        started = true;
    }
}

// args: megapixels (24 or 50), stripes (1: one thread; 0: one per pool thread)
void BM_WeightMeasure(benchmark::State& state) {
    Start();
    const SPicture& p = Picture(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(stacking::Mono16Mean(p.weight.data(), p.width, p.height, int(state.range(1))));
    state.counters["threads"] = state.range(1) == 1 ? 1 : MP_MT_PoolThreadCount();
}

void BM_ContentMeasure(benchmark::State& state) {
    Start();
    const SPicture& p = Picture(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(stacking::WeightedEdgeMeasure(p.rgb.data(), p.weight.data(), p.width, p.height, int(state.range(1))));
    state.counters["threads"] = state.range(1) == 1 ? 1 : MP_MT_PoolThreadCount();
}

#ifdef QUIETRA_HAVE_OPENCV
// The sample grid of the content measure (step 5 at both sizes), channels summed, then
// |Sobel x| + |Sobel y|, normalised by its largest value and raised to the power 1/8.
void BM_OpenCvSobelPow(benchmark::State& state) {
    Start();
    const SPicture& p = Picture(int(state.range(0)));
    cv::setNumThreads(state.range(1) == 1 ? 1 : MP_MT_PoolThreadCount());
    const int step = stacking::SampleStep(int64_t(p.width) * p.height);
    const cv::Mat rgb(p.height, p.width, CV_16UC3, const_cast<uint16_t*>(p.rgb.data()));
    for (auto _ : state) {
        cv::Mat small, sum, gx, gy, g, powered;
        cv::resize(rgb, small, cv::Size((p.width + step - 1) / step, (p.height + step - 1) / step), 0, 0, cv::INTER_NEAREST);
        cv::transform(small, sum, cv::Matx13f(1.f, 1.f, 1.f));
        cv::Sobel(sum, gx, CV_32F, 1, 0);
        cv::Sobel(sum, gy, CV_32F, 0, 1);
        g = cv::abs(gx) + cv::abs(gy);
        double largest = 0.0;
        cv::minMaxLoc(g, nullptr, &largest);
        cv::pow(g / (largest > 0.0 ? largest : 0.001), 0.125, powered);
        benchmark::DoNotOptimize(cv::sum(powered)[0]);
    }
    state.counters["threads"] = state.range(1) == 1 ? 1 : MP_MT_PoolThreadCount();
}
BENCHMARK(BM_OpenCvSobelPow)->Args({24, 1})->Args({24, 0})->Args({50, 1})->Args({50, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK(BM_WeightMeasure)->Args({24, 1})->Args({24, 0})->Args({50, 1})->Args({50, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContentMeasure)->Args({24, 1})->Args({24, 0})->Args({50, 1})->Args({50, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
