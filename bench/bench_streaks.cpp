// Streak effects and style composites on the shared scene, one thread and all threads. The
// Kirlian glow traces a streak of about a thousand steps from nearly every pixel, so its time
// grows with pixels x steps; Kirlian and SoftKirlian run at 24 MP and on a 1500 x 1000 cut of
// the same scene (the cut shows the thread scaling in seconds rather than minutes), as do Fire
// and Smoke; FluidKirlian and the twelve styles run at 24 MP only, one iteration each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"

#include "bench/BenchCommon.h"

namespace {

using Setting = bench::KernelSetting;

// The sliders of the kernel_run figures in bench/README.md.
const Setting kSettings[] = {
    {"MP_calcPixelKirlian", "Kirlian", 8,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.4f;
         p.p[3][0] = 0.5f;
         p.p[4][0] = 0.2f;
         p.p[5][0] = 0.5f;
         p.p[7][2] = 0.3f;
         p.p[7][3] = 0.6f;
         p.p[7][4] = 1.0f;
     }},
    {"MP_calcPixelSoftKirlian", "SoftKirlian", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = 0.9f;
     }},
    // FluidKirlian: 24 MP only.
    {"MP_calcPixelFluidKirlian", "FluidKirlian", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = 0.9f;
     }},
    {"MP_calcPixelFire", "Fire", 8,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.4f;
         p.p[3][0] = 0.5f;
         p.p[4][0] = 0.5f;
         p.p[5][0] = 0.5f;
         p.p[7][2] = 1.0f;
         p.p[7][3] = 0.5f;
         p.p[7][4] = 0.1f;
     }},
    {"MP_calcPixelSmoke", "Smoke", 8,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = 0.5f;
         p.p[4][0] = 0.5f;
         p.p[5][0] = 0.5f;
         p.p[6][0] = 0.3f;
         p.p[7][2] = 0.8f;
         p.p[7][3] = 0.8f;
         p.p[7][4] = 0.8f;
     }},
};
// The settings that also run on the 1.5 MP cut: Kirlian, SoftKirlian, and Fire and Smoke (whose
// 24 MP runs take minutes, nearly all of it streak tracing).
bool WithCut(int k) { return k != 2; }

// Style composites at 24 MP: look strength 0.7, the other sliders at middle values, a sepia
// colour where the style has one and the centre as position.
void StyleSliders(MP_Params& p, int colourRow, int positionRow) {
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.3f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    if (colourRow >= 0) {
        p.p[colourRow][2] = 0.93f;
        p.p[colourRow][3] = 0.75f;
        p.p[colourRow][4] = 0.47f;
    }
    if (positionRow >= 0) {
        p.p[positionRow][0] = 0.5f;
        p.p[positionRow][1] = 0.5f;
    }
}

struct StyleSetting {
    const char* kernel;
    int layerRow, colourRow, positionRow;
};
const StyleSetting kStyles[] = {
    {"MP_calcPixelAging", 3, 2, -1},           {"MP_calcPixelStyleButtercream", 4, 3, -1},
    {"MP_calcPixelStyleHolga", 4, -1, 3},      {"MP_calcPixelStyleOrton", 3, -1, -1},
    {"MP_calcPixelStyleLomo", 4, -1, 3},       {"MP_calcPixelStyleDragan", 4, -1, -1},
    {"MP_calcPixelStyleLithPrint", 4, 3, -1},  {"MP_calcPixelStyleInfrared", 3, -1, -1},
    {"MP_calcPixelStyleHighKey", 5, -1, -1},   {"MP_calcPixelStyleLowKey", 4, -1, -1},
    {"MP_calcPixelStyleCross", 6, -1, -1},     {"MP_calcPixelStyleIndianSummer", 5, -1, -1},
};

// A w x h cut from the top left of the shared 24 MP scene.
std::vector<uint16_t> Cut(int w, int h) {
    const bench::Picture& s = bench::Scene();
    std::vector<uint16_t> out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[size_t(y) * w * 3], &s.px[size_t(y) * s.w * 3], size_t(w) * 6);
    return out;
}

// state.range(0): setting; range(1): threads (0 = all); range(2): 1 = 24 MP, 0 = 1500 x 1000.
void BM_Streak(benchmark::State& state) {
    bench::InitEngineWithTextures();
    const Setting& s = kSettings[state.range(0)];
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const bool full = state.range(2) != 0;
    const int w = full ? bench::kW : 1500, h = full ? bench::kH : 1000;
    const std::vector<uint16_t> src = full ? bench::Scene().px : Cut(w, h);
    std::vector<uint16_t> dst(src.size());
    auto p = bench::ChainRecord();
    p->p[s.layerRow][1] = 100.0f;
    s.set(*p);
    state.SetLabel(std::string(s.label) + (full ? " 24 MP" : " 1.5 MP") +
                   (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
    for (auto _ : state) {
        const int32_t rc = MP_calcPixelByName(s.kernel, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                              p.get(), -1, 0.0f, 1.0f);
        if (rc != MP_SUCCESS) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void Args(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < int(std::size(kSettings)); ++k)
        for (int full : {0, 1}) {
            if (!full && !WithCut(k)) continue;
            b->Args({k, 1, full});
            b->Args({k, 0, full});
        }
}
BENCHMARK(BM_Streak)->Apply(Args)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// state.range(0): style; range(1): threads (0 = all). One run each: a style at 24 MP takes
// seconds (several called operators, each over the whole picture).
void BM_Style(benchmark::State& state) {
    bench::InitEngineWithTextures();
    const StyleSetting& s = kStyles[state.range(0)];
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const std::vector<uint16_t>& src = bench::Scene().px;
    std::vector<uint16_t> dst(src.size());
    auto p = bench::ChainRecord();
    StyleSliders(*p, s.colourRow, s.positionRow);
    p->p[s.layerRow][0] = 0.0f;
    p->p[s.layerRow][1] = 100.0f;
    state.SetLabel(std::string(s.kernel + 12) + " 24 MP" + (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
    for (auto _ : state) {
        const int32_t rc = MP_calcPixelByName(s.kernel, bench::kW, bench::kH, const_cast<uint16_t*>(src.data()),
                                              dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        if (rc != MP_SUCCESS) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(bench::kW) * bench::kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void StyleArgs(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < int(std::size(kStyles)); ++k) {
        b->Args({k, 1});
        b->Args({k, 0});
    }
}
BENCHMARK(BM_Style)->Apply(StyleArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
