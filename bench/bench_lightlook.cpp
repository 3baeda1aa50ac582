// Light and look overlays on a 24 MP RGB48 picture (6000 x 4000): every kernel with one thread
// and all threads, fast worker (layer 0, opacity 100) and blending worker (opacity 60). When
// OpenCV is found, cv::remap (16-bit, INTER_LINEAR, BORDER_REPLICATE) on the water
// reflection's mirrored map (wave 0) in the same run.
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
#include "engine/overlays/LightLook.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

using bench::kH;
using bench::kW;

const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> img = bench::TexturedRamps(kW, kH);
    return img;
}

struct Kernel {
    const char* name;
    int layerRow;
};
const Kernel kKernels[] = {
    {"MP_calcPixelDaytime", 2},       {"MP_calcPixelYeartime", 1},      {"MP_calcPixelLensFlare", 7},
    {"MP_calcPixelLensGlow", 7},      {"MP_calcPixelRegenbogen", 6},    {"MP_calcPixelReflection", 4},
    {"MP_calcPixelTiltFog", 6},       {"MP_calcPixelStructureTone", 8}, {"MP_calcPixelAddMicroStructure", 8},
};

// Middle settings in every row before the layer row (the lens flare's shape 0.3: not a circle;
// light sources inside the picture), splines rising.
std::unique_ptr<MP_Params> Record(const Kernel& k, float opacity) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    for (int r = 0; r < k.layerRow; ++r)
        for (int c = 0; c < 12; ++c) p->p[r][c] = (c % 2) ? 0.3f + 0.05f * float(c) : 0.2f * float(c / 2) * 0.5f + 0.3f;
    for (int r = 0; r < k.layerRow; ++r) p->p[r][0] = 0.3f + 0.05f * float(r);
    p->p[k.layerRow][1] = opacity;
    return p;
}

// Args: kernel index, threads (1 or 0 = all), blended (0/1).
void BM_LightLook24MP(benchmark::State& state) {
    bench::InitEngineWithTextures();
    const Kernel& k = kKernels[state.range(0)];
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const std::vector<uint16_t>& src = Picture();
    std::vector<uint16_t> dst(src.size());
    auto p = Record(k, state.range(2) ? 60.0f : 100.0f);
    for (auto _ : state) {
        const int32_t rc = MP_calcPixelByName(k.name, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                              p.get(), -1, 0.0f, 1.0f);
        if (rc != 0) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(rc);
    }
    state.SetLabel(std::string(k.name + 12) + (state.range(1) > 0 ? " 1 thread" : " all threads") +
                   (state.range(2) ? " blended" : " fast"));
}
void Args(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < int(sizeof(kKernels) / sizeof(kKernels[0])); ++k)
        for (int blended : {0, 1}) {
            b->Args({k, 1, blended});
            b->Args({k, 0, blended});
        }
}
BENCHMARK(BM_LightLook24MP)->Apply(Args)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV
// The reflection's mirrored map for strength 1, stretch 0.25 (C = 1), wave 0, horizon 0.5:
// rows below the horizon read V = m - (y - m); computed outside the timing. Args: threads.
void BM_OpenCVRemapReflection(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    const std::vector<uint16_t>& src = Picture();
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data()));
    cv::Mat mapX(kH, kW, CV_32FC1), mapY(kH, kW, CV_32FC1), out;
    const float m = 0.5f * float(kH);
    for (int y = 0; y < kH; ++y) {
        const auto row = mp_lightlook::ReflectionRowOf(y, kH, m, 1.0f, 1.0f, 0.0f);
        for (int x = 0; x < kW; ++x) {
            mapX.at<float>(y, x) = float(x);
            mapY.at<float>(y, x) = float(y) < m ? float(y) : row.V;
        }
    }
    for (auto _ : state) cv::remap(in, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    state.SetLabel(state.range(0) > 0 ? "1 thread" : "all threads");
}
BENCHMARK(BM_OpenCVRemapReflection)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace
