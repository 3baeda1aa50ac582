// Painting and drawing effects on a 24 MP RGB48 picture (6000 x 4000), one thread and all
// threads, at a typical reach and (for the footprint kernels) the largest reach a chain gives
// them; and, side by side in the same run, OpenCV's xphoto::oilPainting and pencilSketch
// (8-bit, when OpenCV with xphoto is found) and the G'MIC command line's polygonize and
// kuwahara (when gmic is installed; started without a shell, picture files in /tmp, the file
// reading and writing included in its time).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"
#include "engine/textures/TextureGenerator.h"

#ifdef QUIETRA_HAVE_OPENCV_XPHOTO
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/xphoto/oilpainting.hpp>
#endif

#include "bench/BenchCommon.h"

extern char** environ;

namespace {

using bench::kW;
using bench::kH;
using Setting = bench::KernelSetting;

void Engine() { bench::InitEngineWithTextures(); }

// A photograph-like picture: gradients, hard-edged shapes (so the edge-driven kernels have
// work: cones, cells, strokes) and a little noise.
const std::vector<uint16_t>& Picture() {
    static std::vector<uint16_t> img;
    if (img.empty()) {
        img.assign(size_t(kW) * kH * 3, 0);
        uint32_t s = 7;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                s = s * 1664525u + 1013904223u;
                uint16_t* d = &img[(size_t(y) * kW + x) * 3];
                const int n = int(s >> 24) - 128;
                const bool shape = ((x / 400) + (y / 300)) % 3 == 0 ||
                                   std::hypot(x - 0.6 * kW, y - 0.4 * kH) < 900.0;
                d[0] = uint16_t(std::clamp(x * 50000 / kW + n * 40 + (shape ? 12000 : 0), 0, 65535));
                d[1] = uint16_t(std::clamp(y * 50000 / kH + n * 40 - (shape ? 8000 : 0) + 9000, 0, 65535));
                d[2] = uint16_t(std::clamp(30000 + int(20000 * std::sin(x * 0.01) * std::cos(y * 0.013)), 0, 65535));
            }
    }
    return img;
}

std::unique_ptr<MP_Params> Record() {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    return p;
}

void Curve(MP_Params& p, int row, float v) { bench::FlatCurve(p, row, v); }

const Setting kSettings[] = {
    {"MP_calcPixelWaxPaint", "WaxPaint k=5", 3, [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[2][0] = 0.4f; p.p[2][1] = 0.4f; }},
    {"MP_calcPixelWaxPaint", "WaxPaint k=25 (largest)", 3, [](MP_Params& p) { p.p[0][0] = 1.0f; p.p[1][0] = 0.5f; p.p[2][0] = 0.4f; p.p[2][1] = 0.4f; }},
    {"MP_calcPixelPlastics", "Plastics k=5", 3, [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[2][0] = 0.4f; p.p[2][1] = 0.4f; }},
    {"MP_calcPixelPolygonize", "Polygonize R=54", 8, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.5f; p.p[4][0] = 0.3f; }},
    {"MP_calcPixelPolygonize", "Polygonize R=200 merge relief", 8, [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 1.0f; p.p[2][0] = 0.3f; p.p[4][0] = 0.3f; p.p[5][0] = 0.3f; p.p[6][0] = 0.1f; }},
    {"MP_calcPixelOilpaint", "Oilpaint r=10", 1, [](MP_Params& p) { p.p[0][0] = 0.04f; }},
    {"MP_calcPixelOilpaint", "Oilpaint r=250 (largest)", 1, [](MP_Params& p) { p.p[0][0] = 1.0f; }},
    {"MP_calcPixelPencilPaint", "PencilPaint", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; Curve(p, 2, 0.5f); }},
    {"MP_calcPixelColorPencilPaint", "ColorPencilPaint", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; Curve(p, 2, 0.5f); }},
    {"MP_calcPixelComicPaint", "ComicPaint r=5", 5, [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[3][0] = 0.5f; }},
    {"MP_calcPixelComicPaint", "ComicPaint r=25 (largest)", 5, [](MP_Params& p) { p.p[0][0] = 1.0f; p.p[1][0] = 0.5f; p.p[3][0] = 0.5f; }},
    {"MP_calcPixelLightPaint", "LightPaint 4 passes", 5, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.1f; p.p[3][0] = 0.34f; p.p[4][0] = 0.5f; }},
    {"MP_calcPixelPainting", "Painting T=240", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.2f; }},
    {"MP_calcPixelOelbild", "Oelbild", 4, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.3f; p.p[2][0] = 0.3f; }},
    {"MP_calcPixelPaintbrush", "Paintbrush 24 passes", 7, [](MP_Params& p) { p.p[1][0] = 0.2f; p.p[2][0] = 0.3f; p.p[3][0] = 0.7f; p.p[5][0] = 0.5f; p.p[6][0] = 0.4f; p.p[6][1] = 0.4f; }},
    {"MP_calcPixelAquaPaintbrush", "AquaPaintbrush 9 passes", 7, [](MP_Params& p) { p.p[1][0] = 0.4f; p.p[2][0] = 0.6f; p.p[3][0] = 0.5f; p.p[4][0] = 0.3f; p.p[5][0] = 0.5f; }},
    {"MP_calcPixelChalkPaint", "ChalkPaint", 6, [](MP_Params& p) { p.p[1][0] = 0.5f; p.p[2][0] = 0.3f; p.p[3][0] = 0.2f; p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.12f; }},
    {"MP_calcPixelHatching", "Hatching", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.3f; p.p[2][0] = 0.7f; p.p[3][0] = 0.7f; }},
};

// state.range(0): setting index; state.range(1): 1 = one thread, 0 = all threads.
void BM_Painting24MP(benchmark::State& state) {
    Engine();
    const Setting& s = kSettings[state.range(0)];
    MP_SetThreadCount(state.range(1) > 0 ? 1 : MP_MT_PoolThreadCount());
    auto p = Record();
    p->p[s.layerRow][1] = 100.0f;
    s.set(*p);
    MP_calcKernelFootprintForRun(s.kernel, p.get());
    MP_calcLoopstepMultipliersForRun(s.kernel, p.get(), MP_UI_GetLoopstepMultiplier());
    state.SetLabel(std::string(s.label) + (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
    bench::TimeKernelByName(state, s.kernel, Picture(), kW, kH, *p);
}

void PaintingArgs(benchmark::internal::Benchmark* b) { bench::SettingThreadArgs(b, int(std::size(kSettings))); }
BENCHMARK(BM_Painting24MP)->Apply(PaintingArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV_XPHOTO
cv::Mat Picture8() {
    static cv::Mat m8;
    if (m8.empty()) {
        cv::Mat m16(kH, kW, CV_16UC3, const_cast<uint16_t*>(Picture().data()));
        m16.convertTo(m8, CV_8UC3, 1.0 / 257.0);
    }
    return m8;
}

// xphoto::oilPainting (size 10, dynamic ratio 1) on the 8-bit picture: a histogram mode
// filter, the nearest peer of Oilpaint.
void BM_OpenCVOilPainting(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    const cv::Mat in = Picture8();
    cv::Mat out;
    state.SetLabel(state.range(0) > 0 ? "1 thread" : "all threads");
    for (auto _ : state) {
        cv::xphoto::oilPainting(in, out, 10, 1);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCVOilPainting)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// cv::pencilSketch (sigma_s 60, sigma_r 0.07, shade 0.02) on the 8-bit picture: PencilPaint's peer.
void BM_OpenCVPencilSketch(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    const cv::Mat in = Picture8();
    cv::Mat grey, colour;
    state.SetLabel(state.range(0) > 0 ? "1 thread" : "all threads");
    for (auto _ : state) {
        cv::pencilSketch(in, grey, colour, 60.0f, 0.07f, 0.02f);
        benchmark::DoNotOptimize(grey.data);
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCVPencilSketch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

// G'MIC's command line, started without a shell: reads a 16-bit PPM, runs the filter, writes
// the result. OMP_NUM_THREADS decides its thread count. G'MIC takes minutes per filter on
// 24 MP, so it gets a 2 MP crop (the top-left 2000 x 1000 of the picture) and its speed is
// compared in MP/s; its start-up (about 1.3 s here) and file reading and writing are included.
constexpr int kGw = 2000, kGh = 1000;
using bench::RunProgram;

const char* kGmic = "/usr/bin/gmic";
const char* kPpm = "/tmp/quietra_bench_painting.ppm";

bool WritePpm() {
    static bool written = false;
    if (written) return true;
    FILE* f = std::fopen(kPpm, "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n65535\n", kGw, kGh);
    const std::vector<uint16_t>& img = Picture();
    std::vector<uint8_t> row(size_t(kGw) * 6);
    for (int y = 0; y < kGh; ++y) {
        for (int i = 0; i < kGw * 3; ++i) {
            const uint16_t v = img[size_t(y) * kW * 3 + i];
            row[size_t(i) * 2] = uint8_t(v >> 8);
            row[size_t(i) * 2 + 1] = uint8_t(v & 0xFF);
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    written = std::fclose(f) == 0;
    return written;
}

// state.range(0): 0 polygonize, 1 kuwahara; state.range(1): 1 = one thread, 0 = all threads.
void BM_GmicPeer(benchmark::State& state) {
    if (access(kGmic, X_OK) != 0 || !WritePpm()) {
        state.SkipWithError("gmic not installed");
        return;
    }
    const bool poly = state.range(0) == 0;
    const int threads = state.range(1) > 0 ? 1 : int(std::thread::hardware_concurrency());
    const std::vector<std::string> args = poly
        ? std::vector<std::string>{kGmic, kPpm, "polygonize", "300,10,10,10,10", "-o", "/tmp/quietra_bench_gmic.png"}
        : std::vector<std::string>{kGmic, kPpm, "kuwahara", "10", "-o", "/tmp/quietra_bench_gmic.png"};
    state.SetLabel(std::string(poly ? "gmic polygonize" : "gmic kuwahara 10") + (threads == 1 ? ", 1 thread" : ", all threads"));
    for (auto _ : state)
        if (!RunProgram(args, threads)) state.SkipWithError("gmic failed");
    state.counters["MP/s"] = benchmark::Counter(double(kGw) * kGh / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GmicPeer)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
