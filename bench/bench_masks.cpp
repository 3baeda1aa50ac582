// Grey16 mask operators and painter mask tools on a 24 MP picture, 1 thread against all
// threads (argument 0), with OpenCV's erode, dilate, median and flood fill in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#if __has_include(<opencv2/imgproc.hpp>) && defined(QUIETRA_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
// HAVE_OPENCV_SIDE is defined only when the OpenCV header is present and QUIETRA_HAVE_OPENCV is
// set, and it gates the two OpenCV benchmarks at the end.
#define HAVE_OPENCV_SIDE 1
#endif

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "painter/engine/PainterMasks.h"

namespace {

// 6000 × 4000 gives 24,000,000 pixels, so buffer sizes and offsets are computed in size_t.
constexpr int kW = 6000, kH = 4000;

// Holds interleaved RGB with three uint16 values per pixel, and is built once on the first call as
// a function-local static, so later calls return the same buffer at no cost.
const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> img = [] {
        std::vector<uint16_t> v(size_t(kW) * kH * 3);
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> n(-2000, 2000);
        // Each channel is a diagonal ramp, x*9 + y*4 + c*5000, plus noise in ±2000, clamped to
        // 0..65535; for example x=5999, y=3999, c=2 gives 79987, which clamps to 65535.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    v[(size_t(y) * kW + x) * 3 + c] =
                        uint16_t(std::clamp(x * 9 + y * 4 + c * 5000 + n(rng), 0, 65535));
        return v;
    }();
    return img;
}

// Builds a fresh single-channel buffer on every call, and the fixed seed 9 makes its contents the
// same each time.
std::vector<uint16_t> Mask() {
    std::vector<uint16_t> m(size_t(kW) * kH);
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> d(0, 65535);
    for (auto& v : m) v = uint16_t(d(rng));
    return m;
}

// An argument of 0 selects every pool thread, and a positive value sets that exact count; state is
// not read.
void SetThreads(const benchmark::State& state, int64_t arg) {
    MP_SetThreadCount(arg > 0 ? int(arg) : MP_MT_PoolThreadCount());
}

void BM_MaskKernel(benchmark::State& state, const char* name) {
    SetThreads(state, state.range(0));
    // The same buffer is passed for both image arguments, so the kernel runs on a local copy and
    // the shared Picture() stays untouched.
    std::vector<uint16_t> img = Picture();
    MP_Params p;
    // Zeroing first leaves every field not set below at 0.
    std::memset(&p, 0, sizeof p);
    p.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    // The mask buffers are allocated once outside the timed loop and freed after it.
    MP_UI_AllocMaskBuffers(kW, kH);
    for (auto _ : state)
        MP_calcPixelByName(name, kW, kH, img.data(), img.data(), 6, 6, &p, -1, 0, 0);
    MP_UI_FreeMaskBuffers();
}
// Arg(1) measures one thread and Arg(0) measures all threads.
BENCHMARK_CAPTURE(BM_MaskKernel, luminance, "MP_calcPixelMaskLuminance")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_MaskKernel, skin, "MP_calcPixelMaskSkin")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

enum Kind { Erode, Dilate, Median };

void BM_Grey16(benchmark::State& state) {
    // range(0) follows the Kind enum order, range(1) is the pass count and range(2) is the thread
    // argument.
    const Kind kind = Kind(state.range(0));
    const int passes = int(state.range(1));
    SetThreads(state, state.range(2));
    std::vector<uint16_t> m = Mask();
    for (auto _ : state) {
        // m is not reset between iterations, so the second iteration starts from the first one's
        // output.
        if (kind == Erode) MP_MT_CalcSPGrey16Erode(passes, kW, kH, m.data());
        else if (kind == Dilate) MP_MT_CalcSPGrey16Dilate(passes, kW, kH, m.data());
        else MP_MT_CalcGrey16Median3x3(passes, kW, kH, m.data());
    }
}
// 3 kinds × 2 pass counts × 2 thread settings give 12 runs.
void Grey16Args(benchmark::internal::Benchmark* b) {
    for (int k : {0, 1, 2})
        for (int p : {1, 5})
            for (int t : {1, 0}) b->Args({k, p, t});
}
BENCHMARK(BM_Grey16)->Apply(Grey16Args)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_Fill(benchmark::State& state) {
    SetThreads(state, state.range(0));
    for (auto _ : state) {
        // The mask is rebuilt outside the timing because the fill changes it.
        state.PauseTiming();
        std::vector<uint16_t> m(size_t(kW) * kH, 0);
        // Twenty walls, at rows 100, 300 and so on up to 3900, each stop 50 pixels short of the
        // right edge, so a fill from (10,10) has to wind through those gaps.
        for (int y = 100; y < kH; y += 200) std::fill(m.begin() + size_t(y) * kW, m.begin() + size_t(y) * kW + kW - 50, 65535);
        state.ResumeTiming();
        MP_UI_FillMaskAtPos(10, 10, kW, kH, m.data(), 65535);
    }
}
BENCHMARK(BM_Fill)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_Pick(benchmark::State& state) {
    // When cached, gen stays at 1 for every call; otherwise it changes on every call.
    const bool cached = state.range(0) != 0;
    SetThreads(state, state.range(1));
    std::vector<uint16_t> m(size_t(kW) * kH, 0);
    uint64_t gen = 1;
    for (auto _ : state) {
        if (!cached) ++gen;
        MP_UI_CreateMaskAtPos(1, 0, 3000, 2000, kW, kH, m.data(), Picture().data(), 0.4f, gen);
    }
    MP_UI_ReleaseCreateMaskBuffer();
}
BENCHMARK(BM_Pick)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BrushStamp(benchmark::State& state) {
    const int size = int(state.range(0));
    const int mode = int(state.range(1));
    MP_SetThreadCount(MP_MT_PoolThreadCount());
    // Calling Picture() here builds the static before timing, and the stamp call below is an
    // untimed first run.
    const uint16_t* pic = Picture().data();  // built before the timing
    // The radius argument is size/1414, so 1414 gives 1.0 and 100 gives about 0.0707.
    MP_UI_CalcBrushStamp(mode, 3000, 2000, kW, kH, pic, size / 1414.0f, 1.0f, 0.4f, 0.3f);
    for (auto _ : state)
        MP_UI_CalcBrushStamp(mode, 3000, 2000, kW, kH, Picture().data(), size / 1414.0f, 1.0f, 0.4f, 0.3f);
}
// 3 sizes × 2 modes give 6 runs.
BENCHMARK(BM_BrushStamp)->ArgsProduct({{100, 700, 1414}, {1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

#ifdef HAVE_OPENCV_SIDE
cv::Mat CvMask() {
    std::vector<uint16_t> m = Mask();
    // cv::Mat wraps m's storage without copying, so clone() gives the result its own data that
    // outlives the local vector.
    return cv::Mat(kH, kW, CV_16UC1, m.data()).clone();
}
void BM_OpenCV(benchmark::State& state) {
    const Kind kind = Kind(state.range(0));
    // Uses the same thread rule as SetThreads: 0 means all pool threads.
    cv::setNumThreads(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    cv::Mat m = CvMask(), out;
    // A 3×3 rectangle matches the 3×3 median and the engine's 3×3 grey operators.
    const cv::Mat k = cv::getStructuringElement(cv::MORPH_RECT, {3, 3});
    for (auto _ : state) {
        if (kind == Erode) cv::erode(m, out, k);
        else if (kind == Dilate) cv::dilate(m, out, k);
        else cv::medianBlur(m, out, 3);
    }
}
BENCHMARK(BM_OpenCV)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OpenCVFloodFill(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Builds the same wall pattern as BM_Fill, in 8 bits with 255 walls.
        cv::Mat m(kH, kW, CV_8UC1, cv::Scalar(0));
        for (int y = 100; y < kH; y += 200) m.row(y).colRange(0, kW - 50).setTo(255);
        state.ResumeTiming();
        // Fills with 128 from the same seed point used by BM_Fill.
        cv::floodFill(m, cv::Point(10, 10), cv::Scalar(128));
    }
}
BENCHMARK(BM_OpenCVFloodFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
#endif

}  // namespace
