// Speed of the tone operators on a 24 MP RGB48 picture, 1 thread against all threads
// (argument: threads, 0 = the pool size). items/s is pixels per second. BM_Memcpy24MP is the
// memory-bandwidth yardstick for the table operators (one read and one write of the picture).
// With OpenCV (bench only): cv::LUT (8-bit copy; cv::LUT takes 8-bit input only),
// cv::transform with a 3x3 matrix on the 16-bit picture and cv::blur of a 16-bit plane.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/tone/Tone.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

using bench::kW;
using bench::kH;

// The picture is made on the first call and then shared read-only by every operator benchmark, so
// that generation cost is outside each timing.
const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> px = bench::NoisyGradient(kW, kH, 8000.0f, 40000.0f);
    return px;
}

// Each benchmark takes a fresh copy of the record and writes only the slots its operator reads.
MP_Params BaseParams() { return bench::EqualThirdsRecord(); }

// Six (x, y) points go into one row with x at even and y at odd indices. For example, i = 2 writes
// 0.4 to [4] and 1.0 to [5], filling slots 0 to 11, with x rising from 0 to 1.
void Spline(MP_Params& p, int row) {
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, ys[6] = {0.3f, 0.6f, 1.0f, 1.0f, 0.8f, 0.6f};
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = xs[i];
        p.p[row][2 * i + 1] = ys[i];
    }
}

// The flag goes to bench::TimeOperator unchanged; only SoftContrast and HighlightRecover pass
// true.
void RunOperator(benchmark::State& state, MP_KernelFunc fn, MP_Params params, bool inPlace) {
    bench::TimeOperator(state, fn, params, Picture(), kW, kH, inPlace);
}

void BM_bwpoint(benchmark::State& s) {
    MP_Params p = BaseParams();
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    RunOperator(s, MP_calcPixelbwpoint, p, false);
}

void BM_BasicTools(benchmark::State& s) {
    MP_Params p = BaseParams();
    bench::SetSliders(p, {0.55f, 0.6f, 0.45f});
    Spline(p, 3);
    p.p[4][1] = 100.0f;
    RunOperator(s, MP_calcPixelBasicTools, p, false);
}

void BM_ColorIntensity(benchmark::State& s) {
    MP_Params p = BaseParams();
    p.p[0][0] = 0.5625f;
    Spline(p, 1);
    p.p[2][1] = 100.0f;
    RunOperator(s, MP_calcPixelColorIntensity, p, false);
}

void BM_HSL(benchmark::State& s) {
    MP_Params p = BaseParams();
    bench::SetSliders(p, {0.6f, 0.6f, 0.55f});
    Spline(p, 3);
    p.p[4][1] = 100.0f;
    RunOperator(s, MP_calcPixelHSL, p, false);
}

void BM_PrePass(benchmark::State& s) {
    MP_Params p = BaseParams();
    bench::SetSliders(p, {0.5f, 1.0f, 0.95f});
    p.p[2][1] = 1.0f;
    p.p[2][2] = 1.05f;
    // Two 3x3 matrices in row order are copied into rows 3 (m1) and 4 (m2).
    const float m1[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                         0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float m2[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                         0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f};
    for (int i = 0; i < 9; ++i) {
        p.p[3][i] = m1[i];
        p.p[4][i] = m2[i];
    }
    RunOperator(s, MP_calcPixelCombinedPrePass, p, false);
}

void BM_SoftContrast(benchmark::State& s) {
    MP_Params p = BaseParams();
    bench::SetSliders(p, {0.75f, 0.7f});
    Spline(p, 2);
    p.p[3][1] = 100.0f;
    RunOperator(s, MP_calcPixelSoftContrast, p, true);
}

void BM_HighlightRecover(benchmark::State& s) {
    MP_Params p = BaseParams();
    bench::SetSliders(p, {0.8f, 0.5f, 1.0f});
    p.p[3][1] = 100.0f;
    RunOperator(s, MP_calcPixelHighlightRecover, p, true);
}

void BM_Memcpy24MP(benchmark::State& state) {
    std::vector<uint16_t> src = Picture(), dst(src.size());
    for (auto _ : state) {
        // The size is src.size() * 2 bytes because each uint16_t sample is two bytes.
        // ClobberMemory keeps the copy from being dropped as unused.
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::ClobberMemory();
    }
    // The count is pixels, not bytes, so items/s lines up with the operators.
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

// Arg(1) runs one thread and Arg(0) runs the pool size, each with a fixed four iterations.
#define TONE_BENCH(fn) BENCHMARK(fn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4)
TONE_BENCH(BM_bwpoint);
TONE_BENCH(BM_BasicTools);
TONE_BENCH(BM_ColorIntensity);
TONE_BENCH(BM_HSL);
TONE_BENCH(BM_PrePass);
TONE_BENCH(BM_SoftContrast);
TONE_BENCH(BM_HighlightRecover);
BENCHMARK(BM_Memcpy24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

#ifdef QUIETRA_HAVE_OPENCV
void CvThreads(benchmark::State& state) {
    // A positive argument sets that many OpenCV threads, and 0 maps to -1, OpenCV's default thread
    // count.
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
}

void BM_CvLut8(benchmark::State& state) {
    CvThreads(state);
    const auto& px = Picture();
    cv::Mat src(kH, kW, CV_8UC3), dst;
    // Only the top byte of each 16-bit sample is kept. The freshly allocated continuous Mat holds
    // exactly px.size() bytes.
    for (size_t i = 0; i < px.size(); ++i) src.data[i] = uint8_t(px[i] >> 8);
    cv::Mat lut(1, 256, CV_8U);
    // The table stretches 25 to 230 onto 0 to 255 using integer division, then clamps. For
    // example, i = 128 gives 103 * 255 / 205 = 128.
    for (int i = 0; i < 256; ++i) lut.at<uint8_t>(i) = uint8_t(std::min(255, std::max(0, (i - 25) * 255 / 205)));
    for (auto _ : state) cv::LUT(src, lut, dst);
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

void BM_CvTransform16(benchmark::State& state) {
    CvThreads(state);
    std::vector<uint16_t> px = Picture();
    // The Mat wraps the local copy without copying it, and that copy outlives the loop.
    cv::Mat src(kH, kW, CV_16UC3, px.data()), dst;
    cv::Matx33f m(3.1338561f * 0.4360747f, 0.2f, 0.1f, 0.1f, 0.9f, 0.1f, 0.0f, 0.1f, 1.0f);
    for (auto _ : state) cv::transform(src, dst, m);
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

void BM_CvBlurPlane16(benchmark::State& state) {
    CvThreads(state);
    cv::Mat plane(kH, kW, CV_16SC1), dst;
    cv::randu(plane, 0, 32767);
    // The expression reduces to 2 * int(0.09375 * kW) + 1, which is always odd as cv::blur's box
    // expects; a width of 6000, for example, gives 1125.
    const int k = 2 * int(0.5 * kW * 0.25 * 0.75) / 2 * 2 + 1;  // the soft-contrast radius, one pass
    for (auto _ : state) cv::blur(plane, dst, cv::Size(k, k));
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

TONE_BENCH(BM_CvLut8);
TONE_BENCH(BM_CvTransform16);
TONE_BENCH(BM_CvBlurPlane16);
#endif

}  // namespace
