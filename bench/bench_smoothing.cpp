// Speed of the local smoothing denoise operators on a 24 MP RGB48 picture, 1 thread and all
// threads, and OpenCV's nearest routines on the same 16-bit 3-channel picture (medianBlur 3 x 3,
// bilateralFilter) when OpenCV is installed (bench only, never linked into the program).
//
// Arguments of BM_Smoothing: operator index, threads (0 = the pool size). items/s is pixels/s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#if __has_include(<opencv2/imgproc.hpp>) && defined(QUIETRA_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#define HAVE_OPENCV_SIDE 1
#endif

#include "bench/BenchCommon.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"

namespace {

using bench::Picture;
using bench::Scene;

struct Op {
    const char* name;
    int splineRow, layerRow;
    float radius, strength;  // p[0][0] and the strength slider (row given below)
    int strengthRow;
};
// Default slider positions of the operator definitions where they have one.
const Op kOps[] = {
    {"MP_calcPixelDeNoiseAverage", 1, 2, 0.5f, 0.5f, 0},
    {"MP_calcPixelSubDeNoiseAverage", -1, -1, 0.5f, 0.5f, 1},
    {"MP_calcPixelDeNoiseMedian", 1, 2, 0.5f, 0.5f, 0},
    {"MP_calcPixelDeNoiseGapfill", 3, 4, 0.25f, 0.30f, 1},
    {"MP_calcPixelDeNoiseVariance", 2, 3, 0.1f, 0.5f, 1},
    {"MP_calcPixelDeNoiseIterative", 3, 4, 0.1f, 0.5f, 2},
    {"MP_calcPixelDeNoiseMinMax", 1, 2, 0.5f, 0.5f, 0},
    {"MP_calcPixelDeNoiseBanding", 2, 3, 1.0f, 0.5f, 1},
    {"MP_calcPixelDeNoiseColor", 2, 3, 1.0f, 0.5f, 1},
    {"MP_calcPixelDeNoiseFlatten", 2, 3, 1.0f, 0.5f, 1},
    {"MP_calcPixelDeNoiseRecover", 2, 3, 1.0f, 0.5f, 1},
    {"MP_calcPixelColorSmooth", -1, 3, 0.5f, 0.5f, 1},
    {"MP_calcPixelSkySmooth", -1, 3, 0.25f, 0.5f, 1},
};

void BM_Smoothing(benchmark::State& state) {
    static bool tables = (MP_BuildMathTables(), true);
    (void)tables;
    const Op& op = kOps[state.range(0)];
    const Picture& pic = Scene();
    const bench::Threads threads(state.range(1));
    std::unique_ptr<MP_Params> p = bench::Rec601Record(0.5f, 4.0f);
    p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier = 11.375f;
    p->p[0][0] = op.radius;
    p->p[op.strengthRow][0] = op.strength;
    if (op.splineRow >= 0) bench::FlatCurve(*p, op.splineRow, 1.0f);
    if (op.layerRow >= 0) p->p[op.layerRow][1] = 100.0f;
    if (std::strcmp(op.name, "MP_calcPixelColorSmooth") == 0) p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f;
    if (std::strcmp(op.name, "MP_calcPixelSkySmooth") == 0) p->p[2][2] = 0.39f, p->p[2][3] = 0.5f, p->p[2][4] = 0.74f;
    MP_calcKernelFootprintForRun(op.name, p.get());
    std::vector<uint16_t> src(pic.px), dst(pic.px);
    // One untimed run first: the pool's threads, the allocator's first large blocks and the
    // tables' pages are set up once per process, not per operator call.
    bench::RunOnPicture(op.name, pic, src, dst, p.get());
    for (auto _ : state) {
        // Detail recovery reads the destination as its current result: start from the picture.
        if (std::strcmp(op.name, "MP_calcPixelDeNoiseRecover") == 0) {
            state.PauseTiming();
            std::memcpy(dst.data(), pic.px.data(), pic.px.size() * 2);
            for (size_t i = 0; i < src.size(); i += 97) src[i] = uint16_t(src[i] / 2);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(bench::RunOnPicture(op.name, pic, src, dst, p.get()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(pic.w) * pic.h);
    state.SetLabel(std::string(op.name + 12) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
}

void SmoothingArgs(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < int(sizeof(kOps) / sizeof(kOps[0])); ++i)
        for (int t : {1, 0}) b->Args({i, t});
}
BENCHMARK(BM_Smoothing)->Apply(SmoothingArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

#ifdef HAVE_OPENCV_SIDE
// OpenCV on the same 16-bit 3-channel picture, with OpenCV's own threads (1 or all).
void BM_OpenCVMedian3(benchmark::State& state) {
    const Picture& pic = Scene();
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : MP_MT_PoolThreadCount());
    cv::Mat src(pic.h, pic.w, CV_16UC3, const_cast<uint16_t*>(pic.px.data())), dst;
    for (auto _ : state) cv::medianBlur(src, dst, 3);
    state.SetItemsProcessed(state.iterations() * int64_t(pic.w) * pic.h);
}
BENCHMARK(BM_OpenCVMedian3)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// bilateralFilter takes 8-bit or float pictures only: the 16-bit picture as float, converted
// outside the timing. Diameter 2 x 12 + 1 (sigma space 12): the banding footprint's sample
// count at its default radius is about 21 x 22 = 460, a 21 x 21 window holds 441.
void BM_OpenCVBilateral(benchmark::State& state) {
    const Picture& pic = Scene();
    cv::setNumThreads(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    cv::Mat src16(pic.h, pic.w, CV_16UC3, const_cast<uint16_t*>(pic.px.data())), srcf, dst;
    src16.convertTo(srcf, CV_32FC3, 1.0 / 65535.0);
    const int d = int(state.range(0));
    for (auto _ : state) cv::bilateralFilter(srcf, dst, d, 0.1, d / 2.0);
    state.SetItemsProcessed(state.iterations() * int64_t(pic.w) * pic.h);
    state.SetLabel("diameter " + std::to_string(d));
}
BENCHMARK(BM_OpenCVBilateral)->Args({21, 1})->Args({21, 0})->Args({9, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace
