// Speed of the neighbourhood, grain, geometry and look operators on a 24 MP RGB48 picture,
// 1 thread against all threads (first argument: threads, 0 = the pool size). items/s is
// pixels per second. The record is prepared as the chain's execute step does: the kernel
// footprint for the run and the loop-step multipliers with the engine's multiplier 0.65.
// With OpenCV (bench only): cv::bilateralFilter with the window diameter of the local white
// balance, cv::remap with the RAW geometry's rotation maps, cv::erode with a 3 x 3 element.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/textures/TextureGenerator.h"
#include "engine/tone/Neighbourhood.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

// 6000 x 4000 is 24,000,000 pixels. Each pixel has three interleaved samples, so every buffer
// built from these sizes holds 72,000,000 uint16 values.
constexpr int kW = 6000, kH = 4000;

// The picture is built on the first call only, through a function-local static, and later calls
// return that same vector. The fixed seed 7 gives the same pixels on every run, so timings can be
// compared.
const std::vector<uint16_t>& Picture() {
    static std::vector<uint16_t> px = [] {
        std::vector<uint16_t> p(size_t(kW) * kH * 3);
        std::mt19937 rng(7);
        std::normal_distribution<float> n(0.0f, 1500.0f);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The base value is a vertical ramp from 3000 at the top toward 53000 at the
                    // bottom. It adds 9000 in the first 300 columns of every 997 and 2500 per
                    // channel. For y = 2000, x = 100, c = 1 that is 3000 + 25000 + 9000 + 2500 =
                    // 39500.
                    const float base = 3000.0f + 50000.0f * float(y) / kH + (x % 997 < 300 ? 9000.0f : 0.0f) + 2500.0f * c;
                    // Gaussian noise with standard deviation 1500 is added, and the sum is clamped
                    // to 0..65535 before the cast. Very dark or bright samples therefore saturate
                    // instead of wrapping.
                    p[(size_t(y) * kW + x) * 3 + c] = uint16_t(std::fmin(65535.0f, std::fmax(0.0f, base + n(rng))));
                }
        return p;
    }();
    return px;
}

MP_Params Record(const char* kernel) {
    // Starts from the shared equal-thirds record built with 2.0, then overwrites fields 0 and 1 of
    // every row.
    MP_Params p = bench::EqualThirdsKernelRecord(2.0f);
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
        p.p[r][0] = 0.5f;
        p.p[r][1] = 100.0f;  // opacity of whichever row is the layer row
    }
    // Rows 2, 3 and 4 get six (x, y) pairs in fields 0 to 11. The x values run from 0 to 1 in
    // steps of 0.2, and every y is 1.
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int r : {2, 3, 4})
        for (int i = 0; i < 6; ++i) {
            p.p[r][2 * i] = xs[i];
            p.p[r][2 * i + 1] = 1.0f;
        }
    return p;
}

// Fills in the per-run data on p for the named kernel: first the loop-step multipliers with the
// multiplier 0.65, then the kernel footprint. Run calls it after the row's own setup, so both are
// derived from the final slider values.
void Prepare(const char* kernel, MP_Params& p) {
    MP_calcLoopstepMultipliersForRun(kernel, &p, 0.65f);
    MP_calcKernelFootprintForRun(kernel, &p);
}

using bench::Threads;

// This is the shared body of every engine row. It builds the tables and textures, then builds the
// record, adjusts it with setup and prepares it. It then times fn over the whole picture with the
// thread count taken from range(0).
template <class Setup>
void Run(benchmark::State& state, MP_KernelFunc fn, const char* name, Setup&& setup) {
    MP_BuildMathTables();
    // Texture slots 900 to 917 are filled once per process. The static's initializer runs on the
    // first call only, so later rows skip this work.
    static const bool textures = [] {
        for (int s = 900; s <= 917; ++s) MP_FillSystemTexture(s);
        return true;
    }();
    (void)textures;
    Threads t(state.range(0));
    std::vector<uint16_t> src = Picture(), dst = src;
    MP_Params p = Record(name);
    setup(p);
    Prepare(name, p);
    for (auto _ : state) {
        // Each iteration gets a fresh copy of the prepared record, so anything the kernel writes
        // into its record cannot carry over into the next iteration.
        MP_Params q = p;
        benchmark::DoNotOptimize(fn(kW, kH, src.data(), dst.data(), 6, 6, &q));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}

// Window operators: C = 250 x slider (unit_kernel_multiplier 0.5), second argument C.
void BM_LocalWhitebalance(benchmark::State& s) {
    // The slider is C / 250, so C = 25 gives 0.1 and C = 125 gives 0.5.
    Run(s, MP_calcPixelLocalWhitebalance, "MP_calcPixelLocalWhitebalance",
        [&](MP_Params& p) { p.p[0][0] = float(s.range(1)) / 250.0f; p.p[2][0] = 0.0f; });
}
void BM_Enhance(benchmark::State& s) {
    Run(s, MP_calcPixelEnhance, "MP_calcPixelEnhance",
        [&](MP_Params& p) { p.p[0][0] = float(s.range(1)) / 250.0f; p.p[4][0] = 0.0f; });
}
void BM_ChromaticAberration(benchmark::State& s) {
    Run(s, MP_calcPixelChromaticAberration, "MP_calcPixelChromaticAberration",
        [](MP_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.25f; p.p[2][0] = 0.0f; });
}
// Rotation by 5 degrees with the automatic fit.
void BM_RAWGeometry(benchmark::State& s) {
    Run(s, MP_calcPixelRAWGeometry, "MP_calcPixelRAWGeometry", [](MP_Params& p) {
        for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
        // 0.5 + 45 / 360 = 0.625.
        p.p[3][0] = 0.5f + 9.0f * 5.0f / 360.0f;
        p.p[4][0] = 0.0f;
        p.p[6][1] = p.p[7][1] = 0.5f;
        p.p[8][0] = 1.0f;
        for (int i = 0; i < 4; ++i) p.p[9][i] = 0.5f;
    });
}
void BM_AddGrain(benchmark::State& s) {
    Run(s, MP_calcPixelAddGrain, "MP_calcPixelAddGrain", [](MP_Params& p) { p.p[0][0] = 0.15f; p.p[1][0] = 0.05f; p.p[3][0] = 0.0f; });
}
void BM_FractalGrain(benchmark::State& s) {
    Run(s, MP_calcPixelFractalGrain, "MP_calcPixelFractalGrain", [](MP_Params& p) { p.p[2][0] = 0.5125f; p.p[4][0] = 0.0f; });
}
void BM_AnalogGrain(benchmark::State& s) {
    Run(s, MP_calcPixelAnalogGrain, "MP_calcPixelAnalogGrain", [](MP_Params& p) {
        p.p[0][0] = 0.0f;
        p.p[2][0] = 0.251f;
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
        p.p[6][0] = 0.0f;
    });
}
void BM_Erode(benchmark::State& s) {
    Run(s, MP_calcPixelErode, "MP_calcPixelErode", [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.75f; p.p[3][0] = 0.0f; });
}
void BM_Doppler(benchmark::State& s) {
    Run(s, MP_calcPixelDoppler, "MP_calcPixelDoppler", [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[3][0] = 0.0f; });
}
void BM_DitherFS(benchmark::State& s) {
    Run(s, MP_calcPixelDitherFS, "MP_calcPixelDitherFS", [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.0f; });
}
void BM_RemoveArtifacts(benchmark::State& s) {
    Run(s, MP_calcPixelRemoveArtifacts, "MP_calcPixelRemoveArtifacts",
        [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; p.p[3][0] = 0.0f; });
}

// Each configuration runs once and is reported in wall-clock milliseconds. Real time includes the
// work of the pool's worker threads, which the calling thread's CPU time would miss.
#define NB_BENCH(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
NB_BENCH(BM_LocalWhitebalance)->ArgsProduct({{1, 0}, {25, 125}});
NB_BENCH(BM_Enhance)->ArgsProduct({{1, 0}, {25, 125}});
NB_BENCH(BM_ChromaticAberration)->Arg(1)->Arg(0);
NB_BENCH(BM_RAWGeometry)->Arg(1)->Arg(0);
NB_BENCH(BM_AddGrain)->Arg(1)->Arg(0);
NB_BENCH(BM_FractalGrain)->Arg(1)->Arg(0);
NB_BENCH(BM_AnalogGrain)->Arg(1)->Arg(0);
NB_BENCH(BM_Erode)->Arg(1)->Arg(0);
NB_BENCH(BM_Doppler)->Arg(1)->Arg(0);
NB_BENCH(BM_DitherFS)->Arg(1)->Arg(0);
NB_BENCH(BM_RemoveArtifacts)->Arg(1)->Arg(0);

#ifdef QUIETRA_HAVE_OPENCV
// Copies the 72,000,000 samples (144,000,000 bytes) into a new continuous CV_16UC3 matrix.
// Picture's interleaved row-major layout matches OpenCV's, so a single memcpy is enough.
cv::Mat Picture16() {
    const auto& px = Picture();
    cv::Mat m(kH, kW, CV_16UC3);
    std::memcpy(m.data, px.data(), px.size() * sizeof(uint16_t));
    return m;
}

// Edge-preserving mean with the window diameter 2C + 1 (every sample, no loop step).
void BM_OpenCV_Bilateral(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    cv::Mat img;
    // cv::bilateralFilter accepts only 8-bit or float input, so the picture is scaled to 0..1. The
    // colour sigma of 0.1 is on that scale.
    Picture16().convertTo(img, CV_32FC3, 1.0 / 65535.0);
    cv::Mat out;
    // The diameter is 2C + 1, so C = 6 gives 13 and C = 25 gives 51. C is also passed as the
    // spatial sigma.
    const int d = 2 * int(state.range(1)) + 1;
    for (auto _ : state) cv::bilateralFilter(img, out, d, 0.1, double(state.range(1)));
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_OpenCV_Bilateral)->ArgsProduct({{1, 0}, {6, 25}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The rotation maps of BM_RAWGeometry (5 degrees, zoom 1) through bilinear remapping.
void BM_OpenCV_Remap(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    cv::Mat img = Picture16(), out;
    cv::Mat mx(kH, kW, CV_32FC1), my(kH, kW, CV_32FC1);
    // Record for the 5-degree rotation: rows 0 to 9 are set to 0.5 and row 3 to 0.625.
    MP_Params p = Record("MP_calcPixelRAWGeometry");
    for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
    p.p[3][0] = 0.5f + 9.0f * 5.0f / 360.0f;
    p.p[4][0] = 0.0f;
    p.p[6][1] = p.p[7][1] = 0.5f;
    for (int i = 0; i < 4; ++i) p.p[9][i] = 0.5f;
    // The source position of every destination pixel is computed once, with 24,000,000 calls made
    // outside the timed loop. Only cv::remap is measured.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            MP_RAWGeometryMap(kW, kH, &p, 1.0f, float(x), float(y), &mx.at<float>(y, x), &my.at<float>(y, x));
    // BORDER_CONSTANT fills destination pixels whose source position falls outside the picture
    // with zero.
    for (auto _ : state) cv::remap(img, out, mx, my, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_OpenCV_Remap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OpenCV_Erode(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    cv::Mat img = Picture16(), out;
    const cv::Mat k = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    // Uses a 3 x 3 rectangle, centred by the (-1, -1) anchor, applied twice per call.
    for (auto _ : state) cv::erode(img, out, k, cv::Point(-1, -1), 2);
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_OpenCV_Erode)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

}  // namespace
