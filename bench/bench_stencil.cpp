// Stencil painter engine, one thread against all: the best-match search at qualities 0, 1 and 4
// on a 2-megapixel preview and a 1024 x 1024 tile (beside OpenCV's matchTemplate TM_SQDIFF of
// the target's square on the same picture), 200 circles on 24 megapixels, the variation view
// and the clamped 16-bit blur on 24 megapixels (beside cv::blur).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "painter/engine/PatchBrush.h"
#include "painter/engine/Stencil.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

void InitOnce() {
    static bool done = [] {
        MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
        MP_UI_SetLogOutput(0);
        return true;
    }();
    (void)done;
}

// Smooth colour waves plus a little noise: a photograph-like surface without repeats.
std::vector<uint16_t> Picture(int w, int h) {
    std::mt19937 rng(3);
    std::normal_distribution<float> noise(0.0f, 600.0f);
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = 30000.0f + 9000.0f * std::sin(0.013f * x * (c + 1) + 0.021f * y) +
                                6000.0f * std::sin(0.051f * y - 0.037f * x * (3 - c)) + noise(rng);
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
            }
    return img;
}

const std::vector<uint16_t>& Preview() {
    static const std::vector<uint16_t> p = Picture(1732, 1155);
    return p;
}
const std::vector<uint16_t>& Tile() {
    static const std::vector<uint16_t> p = Picture(1024, 1024);
    return p;
}
const std::vector<uint16_t>& Big() {
    static const std::vector<uint16_t> p = Picture(6000, 4000);
    return p;
}

int Threads(const benchmark::State& state) { return state.range(1) == 0 ? 1 : MP_MT_PoolThreadCount(); }

// Search of one circle of radius 0.025 at the picture's upper third; the search prints a timing
// line per call, which stdout receives.
void Search(benchmark::State& state, const std::vector<uint16_t>& img, int w, int h) {
    InitOnce();
    MP_SetThreadCount(Threads(state));
    MP_UI_SetStencilQuality(int(state.range(0)));
    const float tx = 0.4f, ty = 0.3f, r = 0.025f;
    float x = 0, y = 0;
    for (auto _ : state) {
        MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, w, h, img.data(), &x, &y);
        benchmark::DoNotOptimize(x);
    }
    state.counters["threads"] = Threads(state);
}

void BM_SearchPreview2MP(benchmark::State& state) { Search(state, Preview(), 1732, 1155); }
void BM_SearchTile1024(benchmark::State& state) { Search(state, Tile(), 1024, 1024); }
BENCHMARK(BM_SearchPreview2MP)->ArgsProduct({{0, 1, 4}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchTile1024)->ArgsProduct({{0, 1, 4}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV
// The same target square (side 2 x 1.2 x rp + 1) located by OpenCV's squared-difference template
// search over the whole picture (three 16-bit channels as float).
void MatchTemplate(benchmark::State& state, const std::vector<uint16_t>& img, int w, int h) {
    cv::setNumThreads(state.range(0) == 0 ? 1 : MP_MT_PoolThreadCount());
    cv::Mat m(h, w, CV_16UC3, const_cast<uint16_t*>(img.data())), f;
    m.convertTo(f, CV_32FC3);
    const int rp = int(0.025f * std::min(w, h)), side = 2 * int(1.2f * rp) + 1;
    const cv::Rect roi(int(0.4f * w) - side / 2, int(0.3f * h) - side / 2, side, side);
    const cv::Mat templ = f(roi).clone();
    cv::Mat result;
    for (auto _ : state) {
        cv::matchTemplate(f, templ, result, cv::TM_SQDIFF);
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["threads"] = state.range(0) == 0 ? 1 : MP_MT_PoolThreadCount();
    cv::setNumThreads(-1);
}
void BM_OpenCvMatchTemplatePreview2MP(benchmark::State& state) { MatchTemplate(state, Preview(), 1732, 1155); }
void BM_OpenCvMatchTemplateTile1024(benchmark::State& state) { MatchTemplate(state, Tile(), 1024, 1024); }
BENCHMARK(BM_OpenCvMatchTemplatePreview2MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvMatchTemplateTile1024)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// 200 circles of radius 0.05 (200 pixels) applied in place on 24 megapixels (calling thread).
void BM_Apply200Circles24MP(benchmark::State& state) {
    InitOnce();
    std::vector<uint16_t> img = Big();
    SStencilCircleArrays a;
    a.count = 200;
    for (int i = 0; i < 200; ++i) {
        a.dstx[size_t(i)] = 0.05f + 0.9f * float(i % 20) / 19.0f;
        a.dsty[size_t(i)] = 0.05f + 0.9f * float(i / 20) / 9.0f;
        a.srcx[size_t(i)] = 1.0f - a.dstx[size_t(i)];
        a.srcy[size_t(i)] = a.dsty[size_t(i)];
        a.radius[size_t(i)] = 0.05f;
    }
    for (auto _ : state)
        MP_StencilApplyCircles(a.count, a.dstx.data(), a.dsty.data(), a.radius.data(), a.srcx.data(),
                               a.srcy.data(), 6000, 4000, img.data(), img.data());
}
BENCHMARK(BM_Apply200Circles24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Variation24MP(benchmark::State& state) {
    InitOnce();
    MP_SetThreadCount(state.range(0) == 0 ? 1 : MP_MT_PoolThreadCount());
    std::vector<uint16_t> out(Big().size());
    for (auto _ : state) MP_StencilVariation(0.5f, 6000, 4000, Big().data(), out.data());
    state.counters["threads"] = state.range(0) == 0 ? 1 : MP_MT_PoolThreadCount();
}
BENCHMARK(BM_Variation24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<uint16_t> Grey24MP() {
    std::vector<uint16_t> g(size_t(6000) * 4000);
    const std::vector<uint16_t>& b = Big();
    for (size_t i = 0; i < g.size(); ++i) g[i] = uint16_t((b[3 * i] + 2 * b[3 * i + 1] + b[3 * i + 2]) >> 3);
    return g;
}

// Two passes of radius 3 (the variation view's blur) on a 24-megapixel grey plane.
void BM_PatchBlur24MP(benchmark::State& state) {
    InitOnce();
    std::vector<uint16_t> g = Grey24MP();
    MP_Params p{};
    p.p[0][0] = 6.0f;
    p.p[1][0] = 2.0f;
    for (auto _ : state) MP_BlurUnsignedShortPatch(6000, 4000, g.data(), g.data(), 2, 2, &p);
}
BENCHMARK(BM_PatchBlur24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV
void BM_OpenCvBlur24MP(benchmark::State& state) {
    cv::setNumThreads(state.range(0) == 0 ? 1 : MP_MT_PoolThreadCount());
    std::vector<uint16_t> g = Grey24MP();
    cv::Mat m(4000, 6000, CV_16UC1, g.data());
    for (auto _ : state) {
        cv::blur(m, m, cv::Size(7, 7), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(m, m, cv::Size(7, 7), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    }
    state.counters["threads"] = state.range(0) == 0 ? 1 : MP_MT_PoolThreadCount();
    cv::setNumThreads(-1);
}
BENCHMARK(BM_OpenCvBlur24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
