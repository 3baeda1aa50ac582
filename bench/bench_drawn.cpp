// Drawn overlays (lightning, stars, moon, rain, snow, polar light, dust) on a 24 MP RGB48
// picture (6000 x 4000), one thread and all threads; and, when OpenCV is found, the lightning
// glow blur (five box passes over a float RGB image) beside cv::boxFilter on the same image.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/Blur.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

using bench::kH;
using bench::kW;

const std::vector<uint16_t>& Picture() { return bench::TexturedRamps24MP(); }

struct Kernel {
    const char* name;
    int layerRow;
    void (*fill)(MP_Params&);
};
const Kernel kKernels[] = {
    {"MP_calcPixelFlash", 8,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f, p.p[1][0] = 1.0f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][0] = 0.5f;
         p.p[6][0] = 0.3f, p.p[6][1] = 0.0f, p.p[6][2] = 0.6f, p.p[6][3] = 0.9f;
         p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.8f;
     }},
    {"MP_calcPixelStars", 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.2f, p.p[2][0] = 0.2f, p.p[3][1] = 0.6f;
         p.p[4][2] = 0.2f, p.p[4][3] = 0.3f, p.p[4][4] = 0.6f;
     }},
    {"MP_calcPixelMoon", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 1.0f, p.p[3][0] = 0.3f, p.p[4][0] = 0.3f;
         p.p[5][0] = 0.6f, p.p[5][1] = 0.3f;
     }},
    {"MP_calcPixelRain", 4, [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.6f; }},
    {"MP_calcPixelSnow", 3, [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.7f, p.p[2][0] = 0.5f; }},
    {"MP_calcPixelPolarLight", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.4f, p.p[1][0] = 0.6f, p.p[2][0] = 0.5f;
         p.p[4][0] = 0.1f, p.p[4][1] = 0.5f, p.p[4][2] = 0.9f, p.p[4][3] = 0.4f;
         p.p[5][2] = 0.2f, p.p[5][3] = 1.0f, p.p[5][4] = 0.5f;
     }},
    {"MP_calcPixelStructureDust", 6, [](MP_Params& p) { p.p[1][0] = 1.0f, p.p[2][0] = 0.3f, p.p[3][0] = 0.9f; }},
};

// Args: kernel index, threads (1 or 0 = all).
void BM_Drawn24MP(benchmark::State& state) {
    // The engine and its textures are set up before the thread count is set and the record is
    // built.
    bench::InitEngineWithTextures();
    const Kernel& k = kKernels[state.range(0)];
    // A positive second argument is the exact thread count; 0 uses the whole pool.
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const std::vector<uint16_t>& src = Picture();
    std::vector<uint16_t> dst(src.size());
    auto p = std::make_unique<MP_Params>();
    // The record is zeroed first, so every slider the kernel's fill function leaves alone reads 0.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f, p->lumg = 0.7154f, p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    k.fill(*p);
    // Opacity 100 is written into the layer row after the fill, so the layer always runs at full
    // opacity.
    p->p[k.layerRow][1] = 100.0f;
    for (auto _ : state) {
        // Source and destination are both RGB48, 6 bytes a pixel. The result code goes to
        // DoNotOptimize, so the call is not dropped.
        const int32_t rc = MP_calcPixelByName(k.name, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                              p.get(), -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(rc);
    }
    // Skips the 12-character prefix "MP_calcPixel", so "MP_calcPixelFlash" is labelled "Flash 1
    // thread" or "Flash all threads".
    state.SetLabel(std::string(k.name + 12) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
}
void DrawnArgs(benchmark::internal::Benchmark* b) { bench::SettingThreadArgs(b, int(std::size(kKernels))); }
// One timed iteration for each kernel and thread setting.
BENCHMARK(BM_Drawn24MP)->Apply(DrawnArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The glow blur of lightning at glow 0.2: kernel size trunc(4000 x 0.45 x 0.2) = 360, five box
// passes of radius 72. Arg: threads (1 or 0 = all).
std::vector<float>& GlowImage() {
    // Built once and shared by the blur and the OpenCV benchmarks. Every 977th float is set to 1
    // and all others stay 0, which gives sparse bright points to spread.
    static std::vector<float> img = [] {
        std::vector<float> v(size_t(kW) * kH * 3, 0.0f);
        for (size_t i = 0; i < v.size(); i += 977) v[i] = 1.0f;
        return v;
    }();
    return img;
}
void BM_GlowBlur(benchmark::State& state) {
    bench::InitEngineWithTextures();
    MP_SetThreadCount(state.range(0) > 0 ? int(state.range(0)) : MP_MT_PoolThreadCount());
    // The blur below runs in place, so it works on a copy and the shared image stays unchanged for
    // the OpenCV run.
    std::vector<float> img = GlowImage();
    // Kernel size 360 with 5 passes, as the header traces. The row stride is 12 bytes, three
    // floats a pixel.
    for (auto _ : state) MP_MT_BlurFloatRGBBufferKernelSize(360, 5, kW, kH, img.data(), img.data(), 12, 12);
}
BENCHMARK(BM_GlowBlur)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV
// cv::boxFilter (normalised, 145 x 145, BORDER_REPLICATE) five times on the same float image.
void BM_OpenCVBoxFilterGlow(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    // `img` wraps the shared buffer without copying it. The filtering works on the clone `a`, so
    // the shared buffer is never written.
    cv::Mat img(kH, kW, CV_32FC3, GlowImage().data()), a = img.clone(), b;
    for (auto _ : state)
        for (int i = 0; i < 5; ++i) {
            // The box is 145 px wide, which is 2 × 72 + 1, the width of one radius-72 pass of the
            // engine's blur.
            cv::boxFilter(a, b, -1, cv::Size(145, 145), cv::Point(-1, -1), true, cv::BORDER_REPLICATE);
            // Swapping the two images makes each pass read the previous pass's output, so five
            // passes chain like the engine's blur.
            cv::swap(a, b);
        }
}
BENCHMARK(BM_OpenCVBoxFilterGlow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace
