// Pattern and tone-reduction effects on a 24 MP RGB48 picture (6000 x 4000), one thread and all
// threads. C64, the halftone dot screen, the cube pattern and the spheres of Bubble run on the
// caller's thread by design; Mandelbrot at 10000 iterations and BlackWhite at its largest
// radius are the heavy settings; the frame and the colour solarisation (the last rows) are
// light per-pixel passes. The texture effects read the program's generated textures.
// Peers in the same run: the G'MIC command line's mandelbrot, kaleidoscope, cubism and warhol on
// the same picture (when /usr/bin/gmic is installed; started without a shell, reading a 16-bit
// PPM written once to /tmp, its start-up and file reading included in its time) and OpenCV's
// adaptiveThreshold against BlackWhite (when OpenCV is found).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

#include "bench/BenchCommon.h"

namespace {

using bench::kW;
using bench::kH;

const std::vector<uint16_t>& Picture() { return bench::TexturedRamps24MP(); }

void Curve(MP_Params& p, int row, float v) { bench::FlatCurve(p, row, v); }

using Setting = bench::KernelSetting;

const Setting kSettings[] = {
    {"MP_calcPixelUnderWater", "UnderWater", 1, [](MP_Params& p) { p.p[0][0] = 0.3f; }},
    {"MP_calcPixelMandelbrot", "Mandelbrot 256 it", 5, [](MP_Params& p) { p.p[0][0] = 0.0241f; p.p[2][0] = 0.25f; p.p[3][0] = p.p[3][1] = 0.5f; p.p[4][2] = 0.5f; p.p[4][3] = p.p[4][4] = 0.7f; }},
    {"MP_calcPixelMandelbrot", "Mandelbrot 10000 it", 5, [](MP_Params& p) { p.p[0][0] = 1.0f; p.p[2][0] = 0.25f; p.p[3][0] = p.p[3][1] = 0.5f; p.p[4][2] = 0.5f; p.p[4][3] = p.p[4][4] = 0.7f; }},
    {"MP_calcPixelC64", "C64 (serial)", 1, [](MP_Params& p) { p.p[0][0] = 0.2f; }},
    {"MP_calcPixelKaleidoskop", "Kaleidoskop n=6", 5, [](MP_Params& p) { p.p[0][0] = 0.23f; p.p[1][0] = 0.5f; p.p[2][0] = 0.3f; p.p[3][0] = 0.5f; p.p[4][0] = p.p[4][1] = 0.5f; }},
    {"MP_calcPixelPosterize", "Posterize", 1, [](MP_Params& p) { p.p[0][0] = 0.6f; }},
    {"MP_calcPixelPopart", "Popart 3x3", 5, [](MP_Params& p) { p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; p.p[2][0] = 0.6f; p.p[3][0] = 0.4f; p.p[4][0] = 0.8f; }},
    {"MP_calcPixelPsycho", "Psycho", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.4f; Curve(p, 3, 0.8f); }},
    {"MP_calcPixelHalftone", "Halftone (serial dots)", 3, [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.8f; p.p[2][0] = 0.3f; }},
    {"MP_calcPixelBlackWhite", "BlackWhite r=25", 3, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.5f; Curve(p, 2, 1.0f); }},
    {"MP_calcPixelBlackWhite", "BlackWhite largest radius", 3, [](MP_Params& p) { p.p[0][0] = 1.0f; p.p[1][0] = 0.5f; Curve(p, 2, 1.0f); }},
    {"MP_calcPixelPointilize", "Pointilize 10 passes", 2, [](MP_Params& p) { p.p[0][0] = 0.19f; p.p[1][0] = 0.4f; }},
    {"MP_calcPixelOrnament", "Ornament", 8, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.2f; p.p[2][0] = 0.7f; p.p[3][0] = 0.2f; p.p[4][0] = 0.5f; p.p[5][0] = 0.3f; p.p[7][2] = 1.0f; }},
    {"MP_calcPixelCubify", "Cubify C=3 (serial cube pattern)", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.3f; p.p[2][0] = 0.2f; Curve(p, 3, 0.8f); }},
    {"MP_calcPixelBubble", "Bubble (serial)", 3, [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.3f; p.p[2][0] = 0.35f; p.p[2][1] = 0.35f; }},
    {"MP_calcPixelAirBubbles", "AirBubbles 1000", 5, [](MP_Params& p) { p.p[0][0] = 1.0f; p.p[1][0] = 0.3f; p.p[2][0] = 0.6f; p.p[3][0] = 0.6f; p.p[4][0] = 0.5f; p.p[4][1] = 0.6f; }},
    {"MP_calcPixelSoapBubbles", "SoapBubbles 1000", 5, [](MP_Params& p) { p.p[0][0] = 1.0f; p.p[1][0] = 0.3f; p.p[2][0] = 0.6f; p.p[3][0] = 0.6f; p.p[4][0] = 0.5f; p.p[4][1] = 0.6f; }},
    {"MP_calcPixelFlags", "Flags", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.5f; }},
    {"MP_calcPixelMotiv", "Motiv", 2, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.8f; }},
    {"MP_calcPixelHWMotiv", "HWMotiv", 2, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.8f; }},
    {"MP_calcPixelFotoMosaik", "FotoMosaik 3 % tiles, 1 region (20 tiles)", 3, [](MP_Params& p) { p.p[0][0] = 0.0f; p.p[1][0] = 0.0f; p.p[2][0] = 0.6f; }},
    {"MP_calcPixelFotoMosaik", "FotoMosaik 3 % tiles, 3x3 regions (180 tiles)", 3, [](MP_Params& p) { p.p[0][0] = 0.0f; p.p[1][0] = 0.23f; p.p[2][0] = 0.6f; }},
    {"MP_calcPixelThemeMosaik", "ThemeMosaik 3 % tiles (180 tiles)", 3, [](MP_Params& p) { p.p[0][0] = 0.0f; p.p[1][0] = 0.0f; p.p[2][0] = 0.6f; }},
    {"MP_calcPixelBorder", "Border soft edge", 3, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.2f; p.p[2][2] = 0.9f; p.p[2][3] = 0.3f; p.p[2][4] = 0.1f; }},
    {"MP_calcPixelBorder", "Border hard edge", 3, [](MP_Params& p) { p.p[0][0] = 0.0f; p.p[1][0] = 0.2f; p.p[2][2] = 1.0f; p.p[2][3] = 1.0f; p.p[2][4] = 1.0f; }},
    {"MP_calcPixelColorSolarize", "ColorSolarize k=5.999", 1, [](MP_Params& p) { p.p[0][0] = 1.0f; }},
};

// state.range(0): setting index; state.range(1): threads (0 = all).
void BM_Pattern24MP(benchmark::State& state) {
    bench::InitEngineWithTextures();
    const Setting& s = kSettings[state.range(0)];
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    auto p = bench::ChainRecord();
    p->p[s.layerRow][1] = 100.0f;
    s.set(*p);
    state.SetLabel(std::string(s.label) + (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
    bench::TimeKernelByName(state, s.kernel, Picture(), kW, kH, *p);
}

void Args(benchmark::internal::Benchmark* b) { bench::SettingThreadArgs(b, int(std::size(kSettings))); }
BENCHMARK(BM_Pattern24MP)->Apply(Args)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// G'MIC's command line, started without a shell (posix_spawn, fixed environment, output to
// /dev/null). OMP_NUM_THREADS decides its thread count. It reads the 24 MP picture as a 16-bit
// PPM, runs the filter and drops the result ("remove"), so no file is written.
const char* kGmic = "/usr/bin/gmic";
const char* kPpm = "/tmp/quietra_bench_patterns.ppm";

using bench::RunProgram;

// The benchmark picture as a binary 16-bit PPM (big-endian samples), written once per run.
bool WritePpm() {
    static const bool written = [] {
        FILE* f = std::fopen(kPpm, "wb");
        if (!f) return false;
        std::fprintf(f, "P6\n%d %d\n65535\n", kW, kH);
        const std::vector<uint16_t>& img = Picture();
        std::vector<uint8_t> row(size_t(kW) * 6);
        bool ok = true;
        for (int y = 0; y < kH && ok; ++y) {
            for (int i = 0; i < kW * 3; ++i) {
                const uint16_t v = img[size_t(y) * kW * 3 + i];
                row[size_t(i) * 2] = uint8_t(v >> 8);
                row[size_t(i) * 2 + 1] = uint8_t(v & 0xFF);
            }
            ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
        }
        return std::fclose(f) == 0 && ok;
    }();
    return written;
}

struct GmicPeer {
    const char* label;
    const char* command;
    const char* args;
};

// Each against its kernel above: Mandelbrot 10000 it, Kaleidoskop n=6 (60 degree sectors),
// Cubify (gmic paints brush-stroke cubism, a different look of the same family) and Popart 3x3.
const GmicPeer kGmicPeers[] = {
    {"gmic mandelbrot 10000 it", "mandelbrot", "-2.5,-2,1.5,2,10000"},
    {"gmic kaleidoscope 60 deg", "kaleidoscope", "50%,50%,100,60"},
    {"gmic cubism density 50, thickness 10", "cubism", "50,10"},
    {"gmic warhol 3x3", "warhol", "3,3"},
};

// state.range(0): peer index; state.range(1): 1 = one thread, 0 = all threads.
void BM_GmicPeer24MP(benchmark::State& state) {
    if (access(kGmic, X_OK) != 0) {
        state.SkipWithError("gmic not installed");
        return;
    }
    if (!WritePpm()) {
        state.SkipWithError("cannot write the picture file");
        return;
    }
    const GmicPeer& g = kGmicPeers[state.range(0)];
    const int threads = state.range(1) > 0 ? 1 : int(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<std::string> args = {kGmic, kPpm, g.command, g.args, "remove"};
    state.SetLabel(std::string(g.label) + (threads == 1 ? ", 1 thread" : ", all threads"));
    for (auto _ : state)
        if (!RunProgram(args, threads)) state.SkipWithError("gmic failed");
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void GmicArgs(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < int(std::size(kGmicPeers)); ++k) {
        b->Args({k, 1});
        b->Args({k, 0});
    }
}
BENCHMARK(BM_GmicPeer24MP)->Apply(GmicArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV
// OpenCV's adaptiveThreshold against BlackWhite: the RGB48 picture becomes an 8-bit luminance
// plane (as BlackWhite's does) and is thresholded against the mean of a (2r+1)-pixel square,
// which OpenCV computes with a box filter, so its cost hardly depends on r. The conversion is
// timed with it. state.range(0): r (25 and 250, BlackWhite's r = 25 and largest-radius rows);
// state.range(1): 1 = one thread, 0 = all threads.
void BM_OpenCVAdaptiveThreshold24MP(benchmark::State& state) {
    const int r = int(state.range(0));
    const int prev = cv::getNumThreads();
    cv::setNumThreads(state.range(1) > 0 ? 1 : -1);
    const std::vector<uint16_t>& img = Picture();
    const cv::Mat src(kH, kW, CV_16UC3, const_cast<uint16_t*>(img.data()));
    cv::Mat grey16, grey8, out;
    state.SetLabel("cv::adaptiveThreshold mean, block " + std::to_string(2 * r + 1) +
                   (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
    for (auto _ : state) {
        cv::cvtColor(src, grey16, cv::COLOR_RGB2GRAY);
        grey16.convertTo(grey8, CV_8U, 1.0 / 257.0);
        cv::adaptiveThreshold(grey8, out, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, 2 * r + 1, 0);
        benchmark::DoNotOptimize(out.data);
    }
    cv::setNumThreads(prev);
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCVAdaptiveThreshold24MP)->Args({25, 1})->Args({25, 0})->Args({250, 1})->Args({250, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace
