// Speed of the edge-preserving operators on one bilateral mean (24 MP RGB48, 1 thread and all
// threads): image smoothing and local contrast at radius 10, 50, 200 and 500 px, the others at
// their default settings, the stages inside local contrast, and OpenCV's bilateralFilter and
// ximgproc::guidedFilter on the same picture as float (bench only, never linked into the
// program).
//
// The records are filled as the run fills them: footprint for the kernel size
// (MP_calcKernelFootprintForRun) and the loop-step multipliers (MP_calcLoopstepMultipliersForRun
// with the engine's multiplier). items/s is pixels/s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#if __has_include(<opencv2/imgproc.hpp>) && defined(QUIETRA_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#define HAVE_OPENCV_SIDE 1
#if __has_include(<opencv2/ximgproc.hpp>) && defined(QUIETRA_HAVE_XIMGPROC)
#include <opencv2/ximgproc.hpp>
#define HAVE_OPENCV_XIMGPROC 1
#endif
#endif

#include "bench/BenchCommon.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/smooth/BilateralMean.h"
#include "engine/smooth/LocalContrast.h"
#include "engine/smooth/MaskMono16.h"

namespace {

using bench::Picture;
using bench::Scene;

struct Op {
    const char* name;
    int layerRow;
    float strength;  // row 1
};
const Op kOps[] = {
    {"MP_calcPixelImageSmooth", 3, 0.25f},   {"MP_calcPixelLocalContrast", 3, 0.5f},
    {"MP_calcPixelChannelSmooth", 4, 0.5f},  {"MP_calcPixelVeilingGlare", 3, 0.5f},
    {"MP_calcPixelFocus", 3, 0.5f},          {"MP_calcPixelMaskLocalContrast", 8, 0.5f},
    {"MP_calcPixelLocalContour", 3, 0.75f},  {"MP_calcPixelColorContrast", 3, 0.5f},
    {"MP_calcPixelColorClouds", 3, 0.5f},
};

std::unique_ptr<MP_Params> Record(const Op& op, float radiusSlider) {
    std::unique_ptr<MP_Params> p = bench::Rec601Record(1.0f, 2.0f);
    p->p[0][0] = radiusSlider;
    p->p[1][0] = op.strength;
    const int curveRow = std::strcmp(op.name, "MP_calcPixelMaskLocalContrast") == 0 ? 7 : 2;
    if (std::strcmp(op.name, "MP_calcPixelFocus") == 0) {
        p->p[2][0] = p->p[2][1] = 0.5f;
    } else if (std::strcmp(op.name, "MP_calcPixelChannelSmooth") == 0) {
        p->p[2][0] = p->p[3][0] = 0.5f;
    } else {
        bench::FlatCurve(*p, curveRow, 1.0f);
    }
    if (curveRow == 7) p->p[2][0] = 0.5f, p->p[3][0] = 0.2f, p->p[4][0] = 0.5f;
    p->p[op.layerRow][1] = 100.0f;
    MP_calcKernelFootprintForRun(op.name, p.get());
    MP_calcLoopstepMultipliersForRun(op.name, p.get(), MP_UI_GetLoopstepMultiplier());
    return p;
}

// Args: operator index, radius in px (0: the default slider 0.5), threads (0 = all).
void BM_Edge(benchmark::State& state) {
    static bool tables = (MP_BuildMathTables(), true);
    (void)tables;
    const Op& op = kOps[state.range(0)];
    const Picture& pic = Scene();
    const bench::Threads threads(state.range(2));
    const float slider = state.range(1) > 0 ? float(state.range(1)) / 500.0f : 0.5f;
    std::unique_ptr<MP_Params> p = Record(op, slider);
    const MP_BilateralWindow w = MP_BilateralWindowFor(p->p[0][0], p.get(), pic.w, pic.h);
    std::vector<uint16_t> src(pic.px), dst(pic.px.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::RunOnPicture(op.name, pic, src, dst, p.get()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(pic.w) * pic.h);
    state.SetLabel(std::string(op.name + 12) + " r " + std::to_string(w.radius) + " step " + std::to_string(w.step) +
                   (state.range(2) > 0 ? " 1 thread" : " all threads"));
}

void EdgeArgs(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < int(sizeof(kOps) / sizeof(kOps[0])); ++i)
        for (int t : {1, 0}) {
            if (i < 2)
                for (int r : {10, 50, 200, 500}) b->Args({i, r, t});
            else
                b->Args({i, 0, t});
        }
}
BENCHMARK(BM_Edge)->Apply(EdgeArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Stages of local contrast at the default radius: the min/max pre-smoothing, the luminance map,
// the detail mask (measure, normalise, blur 20 px, normalise).
void BM_LocalContrastStages(benchmark::State& state) {
    static bool tables = (MP_BuildMathTables(), true);
    (void)tables;
    const Picture& pic = Scene();
    const bench::Threads threads(state.range(1));
    std::unique_ptr<MP_Params> p = Record(kOps[1], 0.5f);
    const size_t px = size_t(pic.w) * pic.h;
    std::vector<uint16_t> pre(px * 3), lum(px), mask(px);
    MP_LocalContrastPreSmooth(pic.w, pic.h, pic.px.data(), pre.data(), p.get());
    MP_BilateralLuminanceMap(pre.data(), nullptr, lum.data(), pic.w, pic.h, p.get());
    const int stage = int(state.range(0));
    for (auto _ : state) {
        if (stage == 0) MP_LocalContrastPreSmooth(pic.w, pic.h, pic.px.data(), pre.data(), p.get());
        if (stage == 1) MP_BilateralLuminanceMap(pre.data(), nullptr, lum.data(), pic.w, pic.h, p.get());
        if (stage == 2) {
            MP_MT_CalcDetailMask(0.8f, 0.0f, 3.29f, 1, MP_UI_GetThreadCount(), pic.w, pic.h, lum.data(), mask.data(),
                                 p.get());
            MP_MT_NormalizeMaskMono16(mask.data(), pic.w, pic.h, p.get());
            MP_BlurMaskMono16(mask.data(), pic.w, pic.h, 20.0f);
            MP_MT_NormalizeMaskMono16(mask.data(), pic.w, pic.h, p.get());
        }
        benchmark::ClobberMemory();
    }
    static const char* kNames[] = {"pre-smoothing (min/max)", "luminance map", "detail mask"};
    state.SetLabel(std::string(kNames[stage]) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
}
BENCHMARK(BM_LocalContrastStages)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

#ifdef HAVE_OPENCV_SIDE
// bilateralFilter takes 8-bit or float pictures only: the picture as float 0..1, converted
// outside the timing. Matching the operators' window: diameter 2 r + 1 and sigma space r (their
// Gaussian is exp(-d^2 / (2 r^2))), sigma colour 0.1. OpenCV visits every pixel of the disc;
// the operators thin the window by their loop step.
void BM_OpenCVBilateral(benchmark::State& state) {
    const Picture& pic = Scene();
    cv::setNumThreads(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    cv::Mat src16(pic.h, pic.w, CV_16UC3, const_cast<uint16_t*>(pic.px.data())), srcf, dst;
    src16.convertTo(srcf, CV_32FC3, 1.0 / 65535.0);
    const int r = int(state.range(0));
    for (auto _ : state) cv::bilateralFilter(srcf, dst, 2 * r + 1, 0.1, double(r));
    state.SetItemsProcessed(state.iterations() * int64_t(pic.w) * pic.h);
    state.SetLabel("diameter " + std::to_string(2 * r + 1) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
}
BENCHMARK(BM_OpenCVBilateral)
    ->ArgsProduct({{10}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

#ifdef HAVE_OPENCV_XIMGPROC
// The guided filter (box filters, cost independent of the radius), guide = the picture itself.
void BM_OpenCVGuided(benchmark::State& state) {
    const Picture& pic = Scene();
    cv::setNumThreads(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    cv::Mat src16(pic.h, pic.w, CV_16UC3, const_cast<uint16_t*>(pic.px.data())), srcf, dst;
    src16.convertTo(srcf, CV_32FC3, 1.0 / 65535.0);
    const int r = int(state.range(0));
    for (auto _ : state) cv::ximgproc::guidedFilter(srcf, srcf, dst, r, 0.01);
    state.SetItemsProcessed(state.iterations() * int64_t(pic.w) * pic.h);
    state.SetLabel("radius " + std::to_string(r) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
}
BENCHMARK(BM_OpenCVGuided)
    ->ArgsProduct({{10, 50, 200, 500}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
#endif
#endif

}  // namespace
