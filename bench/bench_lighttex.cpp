// Light texture overlays (structure light, glow, border light, spot, firework, light leak,
// window light, laser) on a 24 MP RGB48 picture (6000 x 4000), one thread and all threads, with
// the program's generated light textures; the placement pass alone (a turned texture copy drawn,
// bilinear, into a picture-sized rectangle); the spot's 1174 x 1174 canvas turn alone; and, when
// OpenCV is found, cv::warpAffine (INTER_LINEAR) drawing the same texture into the same
// rectangle of the same light image.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"
#include "engine/effects/TextureTransform.h"
#include "engine/overlays/LightTextures.h"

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
    int splineRow;  // -1: none
};
const Kernel kKernels[] = {
    {"MP_calcPixelStructureLight", 6, 5},    {"MP_calcPixelStructureGlow", 8, 7},
    {"MP_calcPixelLightBorder", 8, 7},       {"MP_calcPixelStructureSpot", 7, -1},
    {"MP_calcPixelStructureFirework", 8, -1}, {"MP_calcPixelFaultExposure", 8, 7},
    {"MP_calcPixelLightWindow", 6, 5},       {"MP_calcPixelStructureLaser", 8, 7},
};

// Middle sliders, strong light, a mask spline open everywhere, the first texture of the group.
std::unique_ptr<MP_Params> Settings(const Kernel& k) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f, p->lumg = 0.7154f, p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->loopstep = 1;
    for (int row = 1; row < k.layerRow; ++row) p->p[row][0] = p->p[row][1] = 0.5f;
    p->p[3][0] = 0.8f;
    if (std::strcmp(k.name, "MP_calcPixelStructureSpot") == 0) p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
    if (k.splineRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[k.splineRow][2 * i] = float(i) / 5.0f;
            p->p[k.splineRow][2 * i + 1] = 1.0f;
        }
    p->p[k.layerRow][1] = 100.0f;
    return p;
}

void UseThreads(int64_t arg) { MP_SetThreadCount(arg > 0 ? int(arg) : MP_MT_PoolThreadCount()); }

// Args: kernel index, threads (1 or 0 = all).
void BM_LightTexture24MP(benchmark::State& state) {
    bench::InitEngineWithTextures();
    const Kernel& k = kKernels[state.range(0)];
    UseThreads(state.range(1));
    const std::vector<uint16_t>& src = Picture();
    std::vector<uint16_t> dst(src.size());
    auto p = Settings(k);
    for (auto _ : state) {
        MP_Params run = *p;  // every run from the caller's record
        const int32_t rc = MP_calcPixelByName(k.name, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                              &run, -1, 0.0f, 1.0f);
        if (rc != MP_SUCCESS) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(rc);
    }
    state.SetLabel(std::string(k.name + 12) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
}
void LightArgs(benchmark::internal::Benchmark* b) { bench::SettingThreadArgs(b, int(std::size(kKernels))); }
BENCHMARK(BM_LightTexture24MP)->Apply(LightArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The placement pass alone: the glow texture of slot 600 (widened to RGB48, unturned) stretched
// over the whole picture, as the border light places it at size 1.
struct PlacementSetup {
    std::vector<uint16_t> copy;
    int32_t tw = 0, th = 0;
    mp_light::Placement rect;
};
const PlacementSetup& Placement() {
    static const PlacementSetup s = [] {
        bench::InitEngineWithTextures();
        PlacementSetup p;
        const auto* tex = reinterpret_cast<const uint8_t*>(MP_GetTextureData(600));
        p.tw = MP_GetTextureWidth(600);
        p.th = MP_GetTextureHeight(600);
        if (tex && p.tw > 0 && p.th > 0) (void)mp_light::MakeTextureCopy(tex, p.tw, p.th, 0.5f, p.copy);
        p.rect = mp_light::PlaceRectangle(kW * 0.5f, kH * 0.5f, float(kW) / float(p.tw), float(kH) / float(p.th),
                                          p.tw, p.th, kW, kH);
        return p;
    }();
    return s;
}

void BM_PlacementPass(benchmark::State& state) {
    const PlacementSetup& s = Placement();
    if (s.copy.empty()) {
        state.SkipWithError("no glow texture");
        return;
    }
    UseThreads(state.range(0));
    std::vector<uint16_t> light(size_t(kW) * kH * 3, 0);
    for (auto _ : state) {
        mp_light::PlacementPass(s.rect, s.copy.data(), s.tw, s.th, light.data(), kW, kH);
        benchmark::DoNotOptimize(light.data());
    }
    state.SetLabel(std::to_string(s.tw) + "x" + std::to_string(s.th) + " -> 6000x4000");
}
BENCHMARK(BM_PlacementPass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The spot's canvas turn: 1174 x 1174 RGB48 turned in place by a quarter turn.
void BM_SpotCanvasTurn(benchmark::State& state) {
    bench::InitEngineWithTextures();
    UseThreads(state.range(0));
    std::vector<uint16_t> canvas(size_t(1174) * 1174 * 3);
    for (size_t i = 0; i < canvas.size(); ++i) canvas[i] = uint16_t((i * 2654435761u) >> 16);
    for (auto _ : state) {
        const int32_t rc = MP_MT_TransformTexture(1174, 1174, canvas.data(), canvas.data(), 0.25f, 0.5f, 0.0f, 0.5f,
                                                  0.5f, 0);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_SpotCanvasTurn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

#ifdef QUIETRA_HAVE_OPENCV
// cv::warpAffine, INTER_LINEAR, of the same RGB48 texture copy into the same rectangle of the
// same 6000 x 4000 light image: texel (u, v) lands at (x0 + u (x1 - x0) / tw, y0 + v (y1 - y0) / th);
// BORDER_TRANSPARENT leaves the pixels outside the texture as they are.
void BM_OpenCVWarpAffinePlacement(benchmark::State& state) {
    const PlacementSetup& s = Placement();
    if (s.copy.empty()) {
        state.SkipWithError("no glow texture");
        return;
    }
    cv::setNumThreads(state.range(0) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    cv::Mat tex(s.th, s.tw, CV_16UC3, const_cast<uint16_t*>(s.copy.data()));
    cv::Mat light(kH, kW, CV_16UC3, cv::Scalar::all(0));
    const double sx = double(s.rect.x1 - s.rect.x0) / s.tw, sy = double(s.rect.y1 - s.rect.y0) / s.th;
    const cv::Mat M = (cv::Mat_<double>(2, 3) << sx, 0.0, double(s.rect.x0), 0.0, sy, double(s.rect.y0));
    for (auto _ : state) {
        cv::warpAffine(tex, light, M, light.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        benchmark::DoNotOptimize(light.data);
    }
}
BENCHMARK(BM_OpenCVWarpAffinePlacement)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

}  // namespace
