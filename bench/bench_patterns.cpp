// Pattern and tone-reduction effects on a 24 MP RGB48 picture (6000 x 4000), one thread and all
// threads. C64 and the halftone dot screen run on the caller's thread by design; Mandelbrot at
// 10000 iterations and BlackWhite at its largest radius are the heavy settings.
#include <benchmark/benchmark.h>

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

using bench::kW;
using bench::kH;

const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> img = bench::TexturedRamps(kW, kH);
    return img;
}

void Curve(MP_Params& p, int row, float v) {
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * i;
        p.p[row][2 * i + 1] = v;
    }
}

struct Setting {
    const char* kernel;
    const char* label;
    int layerRow;
    void (*set)(MP_Params&);
};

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
};

// state.range(0): setting index; state.range(1): threads (0 = all).
void BM_Pattern24MP(benchmark::State& state) {
    bench::InitEngineWithTextures();
    const Setting& s = kSettings[state.range(0)];
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const std::vector<uint16_t>& src = Picture();
    std::vector<uint16_t> dst(src.size());
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->loopstep = 1;
    p->kernel_exponent = 4.0f;
    p->p[s.layerRow][1] = 100.0f;
    s.set(*p);
    state.SetLabel(std::string(s.label) + (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
    for (auto _ : state) {
        const int32_t rc = MP_calcPixelByName(s.kernel, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                              p.get(), -1, 0.0f, 1.0f);
        if (rc != MP_SUCCESS) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void Args(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < int(std::size(kSettings)); ++k) {
        b->Args({k, 1});
        b->Args({k, 0});
    }
}
BENCHMARK(BM_Pattern24MP)->Apply(Args)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
