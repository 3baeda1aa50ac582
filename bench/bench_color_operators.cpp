// Colour operators on a 24 MP RGB48 picture, one thread and all threads, each at its defaults
// (TiltShift at radius 50 and 500). With OpenCV installed, the same run measures
// cv::transform (3x3 on the same 16-bit picture) against the colour-space conversion,
// cv::cvtColor RGB->HSV->RGB (32-bit float) against ColorPalette and cv::boxFilter against
// TiltShift's box mean.
#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int W = 6000, H = 4000;

const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> v = [] {
        MP_UI_SetLogOutput(0);
        std::vector<uint16_t> p(size_t(W) * H * 3);
        uint32_t s = 12345;
        for (size_t i = 0; i < p.size(); i += 3) {
            // A linear congruential step; unsigned overflow wraps modulo 2^32, so the sequence is
            // the same on every run.
            s = s * 1664525u + 1013904223u;
            // A ramp across the columns, where i / 3 % W is x: x = 3000 gives 3000 * 65535 / 6000
            // = 32767. Green adds the top 12 bits of s (0..4095) and wraps through & 0xffff, so
            // 65000 + 4000 becomes 3464; blue is the ramp reversed.
            const uint16_t base = uint16_t((i / 3 % W) * 65535 / W);
            p[i] = base;
            p[i + 1] = uint16_t((base + (s >> 20)) & 0xffff);
            p[i + 2] = uint16_t(65535 - base);
        }
        return p;
    }();
    return v;
}

// Unlike the chain benchmarks, any nonzero argument here means all hardware threads and 0 means
// one thread.
int Threads(const benchmark::State& state) {
    return state.range(0) ? int(std::thread::hardware_concurrency()) : 1;
}

// Every row gets 0.5 as its first value and 100 as its second; each benchmark below overwrites
// only the rows it needs.
MP_Params Defaults() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.loopstep = 1;
    p.kernel_exponent = 2.0f;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
        p.p[r][0] = 0.5f;
        p.p[r][1] = 100.0f;  // opacity of the layer rows
    }
    return p;
}

// The source is only read and the result goes to a separate buffer, so every iteration gets the
// same input. Items are pixels, so the report is in pixels per second.
void RunKernel(benchmark::State& state, const char* name, MP_Params p) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state)
        MP_calcPixelByName(name, W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, 0, 0.0f, 1.0f);
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

// Defines and registers one benchmark per kernel: COLOUR_BENCH(Sepia, 2) gives BM_Sepia, which
// zeroes the first value of row 2 and runs MP_calcPixelSepia, once with one thread and once with
// all.
#define COLOUR_BENCH(kernel, layerRow)                                  \
    void BM_##kernel(benchmark::State& state) {                        \
        MP_Params p = Defaults();                                      \
        p.p[layerRow][0] = 0.0f;                                       \
        RunKernel(state, "MP_calcPixel" #kernel, p);                   \
    }                                                                  \
    BENCHMARK(BM_##kernel)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

COLOUR_BENCH(Negative, 0)
COLOUR_BENCH(Sepia, 2)
COLOUR_BENCH(GammaColor, 3)
COLOUR_BENCH(ColorBalance, 3)
COLOUR_BENCH(SigmoidColor, 6)
COLOUR_BENCH(ColorExchange, 3)
COLOUR_BENCH(ColorPalette, 8)
COLOUR_BENCH(ColorSpectrum, 8)
COLOUR_BENCH(BalanceChroma, 3)
COLOUR_BENCH(TiltColor, 4)
COLOUR_BENCH(TiltGamma, 3)
COLOUR_BENCH(ChromaticZoom, 5)

const float kToXyz[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
const float kFromXyz[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};

// Rows 3 and 4 take all nine values of the two matrices, replacing the 0.5 and 100 that Defaults
// put there.
void BM_ColorSpaceConversion(benchmark::State& state) {
    MP_Params p = Defaults();
    for (int j = 0; j < 9; ++j) {
        p.p[3][j] = kToXyz[j];
        p.p[4][j] = kFromXyz[j];
    }
    RunKernel(state, "MP_calcPixelColorSpaceConversion", p);
}
BENCHMARK(BM_ColorSpaceConversion)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// TiltShift with a focus line across the middle, radius 50 or 500, footprint filled as the
// chain's execute step fills it, no layer mode and no geometry.
void BM_TiltShift(benchmark::State& state) {
    MP_Params p = Defaults();
    const int radius = int(state.range(1));
    // The radius divided by 500: 50 gives 0.1 and 500 gives 1.0.
    p.p[0][0] = float(radius) / 500.0f;
    p.p[1][0] = 0.3f;
    p.p[3][0] = 0.0f;
    p.p[3][1] = 0.5f;
    p.p[3][2] = 1.0f;
    p.p[3][3] = 0.5f;
    p.p[4][0] = 0.0f;
    p.p[5][0] = 0.0f;  // no geometry set: the whole picture, as cv::boxFilter
    // Called after every other field is set, so nothing above overwrites what it writes into p.
    MP_calcKernelWidths(radius, &p);
    RunKernel(state, "MP_calcPixelTiltShift", p);
}
BENCHMARK(BM_TiltShift)->ArgNames({"all", "radius"})->Args({0, 50})->Args({1, 50})->Args({0, 500})->Args({1, 500})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV
// Wraps the shared picture without copying it; the benchmarks below only read from it.
cv::Mat Wrap() { return cv::Mat(H, W, CV_16UC3, const_cast<uint16_t*>(Picture().data())); }

void BM_OpenCV_Transform(benchmark::State& state) {
    cv::setNumThreads(Threads(state));
    cv::Mat in = Wrap(), out;
    cv::Matx33f a(kToXyz), b(kFromXyz);
    // The single matrix b * a stands in for both of the kernel's matrices, so cv::transform needs
    // only one pass.
    cv::Matx33f m = b * a;
    for (auto _ : state) {
        cv::transform(in, out, m);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_OpenCV_Transform)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_HsvRoundTrip(benchmark::State& state) {
    cv::setNumThreads(Threads(state));
    cv::Mat in = Wrap(), f, hsv, back, out;
    for (auto _ : state) {
        // Scales to 0..1, the range cv::cvtColor expects for 32-bit float RGB, so 32768 becomes
        // about 0.5; the way back multiplies by 65535.
        in.convertTo(f, CV_32FC3, 1.0 / 65535.0);
        cv::cvtColor(f, hsv, cv::COLOR_RGB2HSV);
        cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB);
        back.convertTo(out, CV_16UC3, 65535.0);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_OpenCV_HsvRoundTrip)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_BoxFilter(benchmark::State& state) {
    cv::setNumThreads(Threads(state));
    const int r = int(state.range(1));
    cv::Mat in = Wrap(), out;
    for (auto _ : state) {
        // The window is 2r + 1 wide, 101 x 101 for radius 50 and 1001 x 1001 for radius 500. Depth
        // -1 keeps the 16-bit output, and the filter is normalised, so it gives the box mean.
        cv::boxFilter(in, out, -1, cv::Size(2 * r + 1, 2 * r + 1));
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_OpenCV_BoxFilter)->ArgNames({"all", "radius"})->Args({0, 50})->Args({1, 50})->Args({0, 500})->Args({1, 500})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
