// Texture overlays on a 24 MP RGB48 picture (6000 x 4000), one thread and all threads; the
// time to make all generated textures; and, when OpenCV is found, cv::remap (16-bit,
// INTER_LINEAR, BORDER_REPLICATE) on the same displacement as cloth, stone and paper.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sampler.h"
#include "engine/core/TaskPool.h"
#include "engine/textures/TextureGenerator.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

using bench::kW;
using bench::kH;

void Engine() { bench::InitEngineWithTextures(); }

const std::vector<uint16_t>& Picture() { return bench::TexturedRamps24MP(); }

// layerRow is the row whose field 1 Record sets to 100. The rows before it receive the sweep
// values.
struct Kernel {
    const char* name;
    int layerRow;
};
const Kernel kKernels[] = {
    {"MP_calcPixelStructureCloth", 4},      {"MP_calcPixelStructureCrack", 4},   {"MP_calcPixelStructureStone", 6},
    {"MP_calcPixelStructureFilmframe", 2},  {"MP_calcPixelStructureProjection", 4},
    {"MP_calcPixelStructureVignette", 4},   {"MP_calcPixelStructureDouble", 6},  {"MP_calcPixelStructurePaper", 4},
    {"MP_calcPixelStructureMetal", 5},      {"MP_calcPixelStructureWave", 4},    {"MP_calcPixelStructurePuzzle", 4},
};

// Builds a zero-filled record with Rec. 709 luminance weights and a preview scale of 1. Each row r
// before the layer row gets 0.4 + 0.05r and 0.45, so for example row 2 gets 0.5.
std::unique_ptr<MP_Params> Record(const Kernel& k) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    for (int r = 0; r < k.layerRow; ++r) {
        p->p[r][0] = 0.4f + 0.05f * float(r);
        p->p[r][1] = 0.45f;
    }
    // Row 5 gets the x values 0, 0.2 ... 1.0 in its even fields. Only Double also gets matching y
    // values; the name test is needed because Stone also has layer row 6.
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        if (k.layerRow == 6 && std::strcmp(k.name, "MP_calcPixelStructureDouble") == 0) p->p[5][2 * i + 1] = 0.2f * float(i);
    }
    p->p[k.layerRow][1] = 100.0f;
    return p;
}

// Args: kernel index, threads (1 or 0 = all).
void BM_Overlay24MP(benchmark::State& state) {
    Engine();
    const Kernel& k = kKernels[state.range(0)];
    // A positive range(1) is used as the thread count, and 0 takes the pool's full count.
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const std::vector<uint16_t>& src = Picture();
    std::vector<uint16_t> dst(src.size());
    auto p = Record(k);
    for (auto _ : state) {
        const int32_t rc = MP_calcPixelByName(k.name, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                              p.get(), -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(rc);
    }
    // k.name + 12 skips the 12 characters of "MP_calcPixel", giving labels such as "StructureCloth
    // 1 thread".
    state.SetLabel(std::string(k.name + 12) + (state.range(1) > 0 ? " 1 thread" : " all threads"));
}
void OverlayArgs(benchmark::internal::Benchmark* b) { bench::SettingThreadArgs(b, int(std::size(kKernels))); }
BENCHMARK(BM_Overlay24MP)->Apply(OverlayArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// All generated textures (every registered slot), one thread and all threads.
void BM_MakeAllTextures(benchmark::State& state) {
    Engine();
    MP_SetThreadCount(state.range(0) > 0 ? int(state.range(0)) : MP_MT_PoolThreadCount());
    for (auto _ : state) {
        // Freeing the textures is kept out of the timing, so only the generation that follows the
        // free is measured.
        state.PauseTiming();
        MP_UI_FreeAllTextures();
        state.ResumeTiming();
        benchmark::DoNotOptimize(MP_FillSystemTextures());
    }
}
BENCHMARK(BM_MakeAllTextures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV
// cv::remap on the displacement of cloth (slot 4 + trunc(0.4 x 6 + 0.05) = 6, scale 3.25,
// d = 0.55 x 20), stone (slot 200 + 11, turn left out: the unturned tile) and paper: the maps
// are computed once outside the timing; only the sampling is timed. Args: kind 0 cloth,
// 1 stone, 2 paper; threads (1 or 0 = all).
void BM_OpenCVRemapDisplacement(benchmark::State& state) {
    Engine();
    const int kind = int(state.range(0));
    cv::setNumThreads(state.range(1) > 0 ? 1 : int(std::thread::hardware_concurrency()));
    // The slots are 6 for cloth, 211 for stone and 20 for paper.
    const int slot = kind == 0 ? 4 + 2 : (kind == 1 ? 200 + 11 : 18 + 2);
    const auto* tex = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!tex) {
        state.SkipWithError("texture missing");
        return;
    }
    const float W = kW, H = kH;
    // For stone the scale is 0.45 x 3 + 1 = 2.35; for cloth and paper it is 0.45 x 5 + 1 = 3.25.
    const float scale = kind == 1 ? 0.45f * 3 + 1 : 0.45f * 5 + 1;
    // This is the texture step per pixel before multiplying by the tile size. Cloth and paper get
    // 3.25 / 4000 = 0.0008125, and stone gets 2.35 / 8000 = 0.00029375.
    const float f = kind == 1 ? (1.0f / (2.0f * std::min(W, H))) * scale : scale / std::min(W, H);
    // The shift scale is 15 pixels for paper and 11 for cloth and stone.
    const float d = kind == 2 ? 0.5f * 30.0f : 0.55f * 20.0f;
    cv::Mat mx(kH, kW, CV_32F), my(kH, kW, CV_32F);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The texture coordinates are (x - W/2) tw f and (y - H/2) th f. This centring makes
            // the middle of the picture sample texel 0.
            const float u = float(x) * tw * f - W * 0.5f * tw * f, v = float(y) * th * f - H * 0.5f * th * f;
            if (kind == 2) {
                // For paper, the first channel moves x and the third moves y in opposite senses. t
                // = 0.5 gives no shift, and t = 1 gives +d in x.
                const MP_Float3 t = MP_tex2D8intBilinearSeemless(u, v, tw, th, tex);
                mx.at<float>(y, x) = float(x) + d * (2 * t.x - 1);
                my.at<float>(y, x) = float(y) - d * (2 * t.z - 1);
            } else {
                // For cloth and stone, one green value moves each pixel along the diagonal: x
                // moves back and y moves forward by the same D.
                const float t = MP_tex2D8intBilinearSeemlessGreen(u, v, tw, th, tex);
                const float D = (2 * t - 1) * d;
                mx.at<float>(y, x) = float(x) - D;
                my.at<float>(y, x) = float(y) + D;
            }
        }
    // The matrix wraps the shared picture's memory without copying it. The cast is only there to
    // satisfy the constructor's non-const pointer.
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(Picture().data())), out;
    for (auto _ : state) cv::remap(in, out, mx, my, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
}
// Each kind runs once with one thread and once with all threads.
BENCHMARK(BM_OpenCVRemapDisplacement)
    ->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Args({2, 1})->Args({2, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace
