// Distortion and geometry effects on a 24 MP RGB48 picture (6000 x 4000), one thread and all
// threads; the warp also as the benchmark window runs it (768 x 768 in place); the texture
// transform; and, when OpenCV is found, cv::remap (16-bit, bilinear) on the same rotation and
// lens mapping for comparison, and cv::warpAffine on the same rotation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"
#include "engine/effects/TextureTransform.h"
#include "engine/textures/TextureGenerator.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

using bench::kW;
using bench::kH;

void Engine() { bench::InitEngineWithTextures(); }

// A smooth picture with fine texture: gradients plus a little noise.
const std::vector<uint16_t>& Picture(int w, int h) {
    static std::vector<uint16_t> img;
    static int sw = 0, sh = 0;
    if (sw != w || sh != h) {
        img = bench::TexturedRamps(w, h);
        sw = w;
        sh = h;
    }
    return img;
}

std::unique_ptr<MP_Params> Record() {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    return p;
}

void Curve(MP_Params& p, int row, float v) { bench::FlatCurve(p, row, v); }

struct Setting {
    const char* kernel;
    int layerRow;
    void (*set)(MP_Params&);
};

const Setting kSettings[] = {
    {"MP_calcPixelTrapez", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; }},
    {"MP_calcPixelHorizon", 3, [](MP_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.05f; p.p[2][0] = p.p[2][1] = 0.5f; }},
    {"MP_calcPixelRotate", 4, [](MP_Params& p) { p.p[0][0] = 0.583333f; p.p[1][0] = 0.5f; p.p[2][0] = 0.0f; p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelPerspective", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelOffset", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; }},
    {"MP_calcPixelAddFrame", 2, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = p.p[1][1] = 0.5f; }},
    {"MP_calcPixelScissor", 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelStretch", 4, [](MP_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.6f; p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelMagnet", 4, [](MP_Params& p) { p.p[0][0] = 0.9f; p.p[1][0] = 0.5f; p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelHorMirror", 2, [](MP_Params& p) { p.p[0][0] = 0.8f; p.p[1][0] = 0.5f; }},
    {"MP_calcPixelVerMirror", 2, [](MP_Params& p) { p.p[0][0] = 0.8f; p.p[1][1] = 0.5f; }},
    {"MP_calcPixelDissolve", 3, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.1f; p.p[2][0] = 0.2f; }},
    {"MP_calcPixelLensCorrection", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = p.p[1][1] = 0.5f; }},
    {"MP_calcPixelChromaticMove", 5, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.8f; p.p[3][0] = 0.3f; p.p[4][0] = p.p[4][1] = 0.5f; }},
    {"MP_calcPixelAirbag", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.3f; p.p[2][0] = p.p[2][1] = 0.5f; }},
    {"MP_calcPixelGlasStruct", 3, [](MP_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.5f; p.p[2][0] = 0.3f; p.p[2][1] = 0.7f; }},
    {"MP_calcPixelTwirl", 4, [](MP_Params& p) { p.p[0][0] = 0.8f; p.p[1][0] = 0.2f; p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelWaveDistort", 6, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.4f; p.p[2][0] = 0.2f; p.p[3][0] = 0.2f; Curve(p, 5, 1.0f); }},
    {"MP_calcPixelWarp", 4, [](MP_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.9f; p.p[2][0] = p.p[2][1] = 0.5f; Curve(p, 3, 1.0f); }},
};

// state.range(0): kernel index; state.range(1): threads (0 = all).
void BM_Effect24MP(benchmark::State& state) {
    Engine();
    const Setting& s = kSettings[state.range(0)];
    const int threads = state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount();
    MP_SetThreadCount(threads);
    auto p = Record();
    p->p[s.layerRow][1] = 100.0f;
    s.set(*p);
    state.SetLabel(std::string(s.kernel + 12) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
    bench::TimeKernelByName(state, s.kernel, Picture(kW, kH), kW, kH, *p);
}

void EffectArgs(benchmark::internal::Benchmark* b) { bench::SettingThreadArgs(b, int(std::size(kSettings))); }
BENCHMARK(BM_Effect24MP)->Apply(EffectArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The benchmark window's setup: 768 x 768 in place, ray length 0.4, glow 0.9, centre in the
// middle, a spline of ones, layer mode 0, opacity 100.
void BM_WarpBenchmarkWindow(benchmark::State& state) {
    Engine();
    MP_SetThreadCount(state.range(0) > 0 ? int(state.range(0)) : MP_MT_PoolThreadCount());
    const int n = 768;
    std::vector<uint16_t> img = Picture(n, n);
    auto p = Record();
    p->p[0][0] = 0.4f;
    p->p[1][0] = 0.9f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    Curve(*p, 3, 1.0f);
    p->p[4][1] = 100.0f;
    for (auto _ : state) {
        MP_calcPixelByName("MP_calcPixelWarp", n, n, img.data(), img.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(img.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(n) * n / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WarpBenchmarkWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The texture transform as the overlays call it (in place, a turn) on a 1000 x 1000 texture
// and on 24 MP.
void BM_TransformTexture(benchmark::State& state) {
    Engine();
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const int w = int(state.range(0)) == 24 ? kW : 1000, h = int(state.range(0)) == 24 ? kH : 1000;
    std::vector<uint16_t> img = Picture(w, h);
    for (auto _ : state) {
        MP_MT_TransformTexture(w, h, img.data(), img.data(), 0.6f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
        benchmark::DoNotOptimize(img.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TransformTexture)->Args({1, 1})->Args({1, 0})->Args({24, 1})->Args({24, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV
// cv::remap with precomputed float maps (bilinear, 16-bit, black border) for the same
// rotation (30 degrees about the centre) and lens correction (p = 0.3) as the settings above;
// the maps are built outside the timed loop, so this is OpenCV's sampling speed alone.
void BM_OpenCVRemap(benchmark::State& state) {
    const bool lens = state.range(0) == 1;
    cv::setNumThreads(state.range(1) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    const std::vector<uint16_t>& src = Picture(kW, kH);
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data())), out;
    cv::Mat mx(kH, kW, CV_32FC1), my(kH, kW, CV_32FC1);
    const float cx = kW * 0.5f, cy = kH * 0.5f;
    const double a = 0.3 - 0.5, L = 10 - 9.5 * std::pow(2 * std::fabs(a), 0.125),
                 m = 1 / (std::pow(2 * std::fabs(a), 4) * 0.4 + 1), mn = std::min(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float sx, sy;
            if (lens) {
                const double dx = (double(x) / kW - 0.5) * (kW / mn), dy = (double(y) / kH - 0.5) * (kH / mn);
                const double z = std::sqrt(dx * dx + dy * dy + L * L) / L * m;
                sx = float(cx + (x - cx) * z);
                sy = float(cy + (y - cy) * z);
            } else {
                const double t = -30.0 * 3.14159265358979 / 180.0;
                sx = float(cx + (x - cx) * std::cos(t) - (y - cy) * std::sin(t));
                sy = float(cy + (x - cx) * std::sin(t) + (y - cy) * std::cos(t));
            }
            mx.at<float>(y, x) = sx;
            my.at<float>(y, x) = sy;
        }
    state.SetLabel(std::string(lens ? "lens" : "rotate") + (state.range(1) > 0 ? " 1 thread" : " all threads"));
    for (auto _ : state) {
        cv::remap(in, out, mx, my, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCVRemap)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// cv::warpAffine (bilinear, 16-bit, black border) for the rotation of BM_Effect24MP: 30 degrees
// about the centre, scaled by 0.9995 as the turn is; the matrix maps destination to source.
void BM_OpenCVWarpAffine(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    const std::vector<uint16_t>& src = Picture(kW, kH);
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data())), out;
    const double t = -30.0 * 3.14159265358979 / 180.0, q = 0.9995, cx = kW * 0.5, cy = kH * 0.5;
    const double c = q * std::cos(t), s = q * std::sin(t);
    const cv::Matx23d m(c, -s, cx - c * cx + s * cy, s, c, cy - s * cx - c * cy);
    state.SetLabel(state.range(0) > 0 ? "rotate 1 thread" : "rotate all threads");
    for (auto _ : state) {
        cv::warpAffine(in, out, m, in.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT,
                       cv::Scalar());
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCVWarpAffine)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
