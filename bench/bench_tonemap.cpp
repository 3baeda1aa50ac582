// Speed of the local tone mappers, Retinex and the iterative mapping on a 24 MP RGB48 picture,
// 1 thread against all threads (first argument: threads, 0 = the pool size). items/s is
// pixels per second. The record is prepared as the chain's execute step does: the kernel
// footprint for the run and the loop-step multipliers with the engine's multiplier 0.65.
// With OpenCV (bench only): cv::bilateralFilter on the float luminance with the same window
// diameter, and cv::createTonemapReinhard on the float picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/merge/ToneMap.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

using bench::kW;
using bench::kH;

const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> px = bench::NoisyGradient(kW, kH, 3000.0f, 50000.0f);
    return px;
}

MP_Params Record(const char* kernel, float radius) {
    MP_Params p = bench::EqualThirdsKernelRecord(2.0f);
    bench::SetSliders(p, {radius, 0.65f, 0.25f, 0.5f});
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = xs[i];
        p.p[5][2 * i + 1] = 1.0f;
    }
    p.p[6][1] = 100.0f;
    MP_calcLoopstepMultipliersForRun(kernel, &p, 0.65f);
    MP_calcKernelFootprintForRun(kernel, &p);
    return p;
}

using bench::Threads;

void RunKernel(benchmark::State& state, MP_KernelFunc fn, const char* name, float radius) {
    MP_BuildMathTables();
    Threads t(state.range(0));
    std::vector<uint16_t> src = Picture(), dst(src.size());
    MP_Params p = Record(name, radius);
    for (auto _ : state) {
        MP_Params q = p;
        benchmark::DoNotOptimize(fn(kW, kH, src.data(), dst.data(), 6, 6, &q));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

// Radius slider 0.1, 0.5, 1.0 gives C = 25, 125, 250; slider 0 gives C = 1 (3x3 worker).
void BM_Fattal(benchmark::State& s) { RunKernel(s, MP_calcPixelTMfattal, "MP_calcPixelTMfattal", float(s.range(1)) / 250.0f); }
void BM_MeanExp(benchmark::State& s) { RunKernel(s, MP_calcPixelTMmeanexp, "MP_calcPixelTMmeanexp", float(s.range(1)) / 250.0f); }
void BM_Fattal3x3(benchmark::State& s) { RunKernel(s, MP_calcPixelTMfattal, "MP_calcPixelTMfattal", 0.0f); }
void BM_Retinex5(benchmark::State& s) { RunKernel(s, MP_calcPixelRetinex, "MP_calcPixelRetinex", 1.0f); }
void BM_LumRetinex5(benchmark::State& s) { RunKernel(s, MP_calcPixelLumRetinex, "MP_calcPixelLumRetinex", 1.0f); }
void BM_IterContrast(benchmark::State& s) { RunKernel(s, MP_calcPixelTMitercontrast, "MP_calcPixelTMitercontrast", 0.0f); }

#define TM_BENCH(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
TM_BENCH(BM_Fattal)->ArgsProduct({{1, 0}, {25, 125, 250}});
TM_BENCH(BM_MeanExp)->ArgsProduct({{1, 0}, {25, 125, 250}});
TM_BENCH(BM_Fattal3x3)->Arg(1)->Arg(0);
TM_BENCH(BM_Retinex5)->Arg(1)->Arg(0);
TM_BENCH(BM_LumRetinex5)->Arg(1)->Arg(0);
TM_BENCH(BM_IterContrast)->Arg(1)->Arg(0);

#ifdef QUIETRA_HAVE_OPENCV
cv::Mat FloatPicture() {
    const auto& px = Picture();
    cv::Mat m(kH, kW, CV_32FC3);
    for (int y = 0; y < kH; ++y) {
        float* r = m.ptr<float>(y);
        for (int x = 0; x < 3 * kW; ++x) r[x] = float(px[size_t(y) * kW * 3 + x]) / 65535.0f;
    }
    return m;
}

// Edge-preserving mean of the luminance with the window diameter 2C + 1 (all samples).
void BM_OpenCV_BilateralLuminance(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    cv::Mat lum;
    cv::cvtColor(FloatPicture(), lum, cv::COLOR_RGB2GRAY);
    cv::Mat out;
    const int d = 2 * int(state.range(1)) + 1;
    for (auto _ : state) cv::bilateralFilter(lum, out, d, 0.1, double(state.range(1)));
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_OpenCV_BilateralLuminance)->ArgsProduct({{1, 0}, {1, 25}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_OpenCV_TonemapReinhard(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    cv::Mat img = FloatPicture(), out;
    auto tm = cv::createTonemapReinhard(1.0f, 0.0f, 0.0f, 0.0f);
    for (auto _ : state) tm->process(img, out);
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_OpenCV_TonemapReinhard)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
#endif

}  // namespace
