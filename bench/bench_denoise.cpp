// Speed of the non-local-means denoise operators and the noise estimate.
//
// Arguments of the operator benchmarks: variant, quality x 100, picture megapixels, threads
// (0 = the pool size). items/s is pixels per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/NoiseEstimate.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> px;
};

// A noisy synthetic scene: gradients, hard edges, a fine texture and Gaussian noise.
const Picture& Scene(int megapixels) {
    static std::map<int, Picture> cache;
    auto it = cache.find(megapixels);
    if (it != cache.end()) return it->second;
    Picture p;
    p.w = static_cast<int>(std::lround(std::sqrt(megapixels * 1e6 * 1.5)));
    p.h = static_cast<int>(megapixels * 1e6 / p.w);
    p.px.resize(static_cast<size_t>(p.w) * p.h * 3);
    std::mt19937 rng(1);
    std::normal_distribution<float> n(0.0f, 2500.0f);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const float u = float(x) / p.w, v = float(y) / p.h;
            float base = 15000.0f + 30000.0f * v + (u > 0.3f && u < 0.6f ? 12000.0f : 0.0f) +
                         (v > 0.8f ? 4000.0f * std::sin(u * 400.0f) : 0.0f);
            for (int c = 0; c < 3; ++c) {
                float s = base + 3000.0f * c + n(rng);
                p.px[(static_cast<size_t>(y) * p.w + x) * 3 + c] =
                    static_cast<uint16_t>(std::fmin(65535.0f, std::fmax(0.0f, s)));
            }
        }
    return cache.emplace(megapixels, std::move(p)).first->second;
}

struct Variant {
    MP_KernelFunc fn;
    int splineRow, layerRow;
};
const Variant kVariants[] = {
    {MP_calcPixelDeNoiseLumHD, 2, 3},     {MP_calcPixelDeNoiseLumIterHD, 3, 4},
    {MP_calcPixelDeNoiseLumUHD, 2, 3},    {MP_calcPixelDeNoiseLumU2HD, 2, 3},
    {MP_calcPixelMaskDeNoiseLumHD, 7, 8}, {MP_calcPixelDeNoiseHD, 2, 3},
    {MP_calcPixelDeNoiseUHD, 2, 3},       {MP_calcPixelDeNoiseU2HD, 2, 3},
};
const char* kNames[] = {"LumHD", "LumIterHD", "LumUHD", "LumU2HD", "MaskLumHD", "HD", "UHD", "U2HD"};

void BM_Denoise(benchmark::State& state) {
    const Variant& v = kVariants[state.range(0)];
    const float quality = state.range(1) / 100.0f;
    const Picture& pic = Scene(static_cast<int>(state.range(2)));
    const int threads = state.range(3) > 0 ? static_cast<int>(state.range(3)) : MP_MT_PoolThreadCount();
    const int saved = MP_UI_GetThreadCount();
    MP_SetThreadCount(threads);
    std::unique_ptr<MP_Params> p(new MP_Params);
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = quality;
    for (int k = 0; k < 6; ++k) {
        p->p[v.splineRow][2 * k] = 0.2f * k;
        p->p[v.splineRow][2 * k + 1] = 1.0f;
    }
    p->p[v.layerRow][1] = 100.0f;
    std::vector<uint16_t> out(pic.px.size());
    {
        // Warm-up: the scratch block and the output pages are touched once before timing.
        MP_Params run = *p;
        v.fn(pic.w, pic.h, const_cast<uint16_t*>(pic.px.data()), out.data(), 6, 6, &run);
    }
    for (auto _ : state) {
        MP_Params run = *p;
        int rc = v.fn(pic.w, pic.h, const_cast<uint16_t*>(pic.px.data()), out.data(), 6, 6, &run);
        benchmark::DoNotOptimize(rc);
    }
    MP_SetThreadCount(saved);
    state.SetLabel(kNames[state.range(0)]);
    state.SetItemsProcessed(state.iterations() * int64_t(pic.w) * pic.h);
    state.counters["MP/s"] = benchmark::Counter(double(pic.w) * pic.h / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
}

// Picture size per variant and quality: the large search radii run on smaller pictures so a
// run stays within seconds (the rate is per pixel and barely depends on the size).
void Args(benchmark::internal::Benchmark* b) {
    for (int variant = 0; variant < 8; ++variant)
        for (int q : {0, 50, 100}) {
            int mp = 24;
            if (variant == 2 || variant == 6) mp = 6;                   // UHD: L 11..20
            if (variant == 3 || variant == 7) mp = q == 0 ? 24 : (q == 50 ? 6 : 2);  // U2HD
            if (variant == 5 && q == 100) mp = 6;
            b->Args({variant, q, mp, 0});
        }
}

void ScalingArgs(benchmark::internal::Benchmark* b) {
    for (int q : {0, 50, 100}) {
        b->Args({0, q, 24, 1});
        b->Args({0, q, 24, 0});
    }
}

// Every other variant at quality 0.5, one thread against the pool; the slow variants on smaller
// pictures so the one-thread run stays within half a minute.
void VariantScalingArgs(benchmark::internal::Benchmark* b) {
    const int mp[8] = {24, 24, 6, 2, 24, 6, 2, 2};
    for (int variant = 1; variant < 8; ++variant) {
        b->Args({variant, 50, mp[variant], 1});
        b->Args({variant, 50, mp[variant], 0});
    }
}

// MP_calcPixelDeNoiseLumU2HD at quality 0.5 on the full 24 MP picture (27 blocks of 8 tasks
// instead of the 6 of the 2 MP row above; the one-thread run takes over a minute).
void U2HDLargeArgs(benchmark::internal::Benchmark* b) {
    b->Args({3, 50, 24, 1});
    b->Args({3, 50, 24, 0});
}

void BM_EstimateDeNoise(benchmark::State& state) {
    const Picture& pic = Scene(24);
    for (auto _ : state) {
        float v = MP_UI_EstimateDeNoise(pic.w, pic.h, pic.px.data(), 1);
        benchmark::DoNotOptimize(v);
    }
    state.counters["MP/s"] = benchmark::Counter(double(pic.w) * pic.h / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Denoise)->Apply(Args)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Denoise)->Name("BM_DenoiseScaling")->Apply(ScalingArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Denoise)->Name("BM_DenoiseVariantScaling")->Apply(VariantScalingArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Denoise)->Name("BM_DenoiseU2HDLargeScaling")->Apply(U2HDLargeArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EstimateDeNoise)->Unit(benchmark::kMillisecond)->UseRealTime();
