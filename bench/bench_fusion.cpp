// Speed of the exposure-fusion engine on three 24 MP RGB48 exposures, 1 thread against all
// threads (first argument: threads, 0 = the pool size). items/s is pixels per second (per
// exposure for the weight operators).
//   - every fusion and focus-stack weight operator (footprint prepared as the chain's execute
//     step does, radius slider 0.01 -> K = 1, and 0.1 -> K = 2);
//   - the weight-map kernels on the set (normalise + blend), rows cut into stripes on the pool
//     as the series workers do;
//   - the floating-point merge (one thread by definition: its range normalisation spans the
//     rows it is given);
//   - a focus stack of five frames (five weight maps + normalise + blend of the best three is
//     not the series' path, so: five weight maps of one member);
//   - stacking 16 frames (median and sigma clipping), band by band as the stacking command does;
//   - side by side with OpenCV's MergeMertens (bench only): the fusion path that produces the
//     comparable 16-bit result, three entropy weight maps + normalise + weighted blend.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Lut.h"
#include "engine/core/TaskPool.h"
#include "engine/merge/Fusion.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr size_t kPx = size_t(kW) * kH;

void Init() {
    static bool done = [] {
        MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
        return true;
    }();
    (void)done;
}

// Exposure e (0..2) of one scene: gains 0.35, 1, 2.8, clipped at white.
const std::vector<uint16_t>& Exposure(int e) {
    static std::vector<std::vector<uint16_t>> px = [] {
        std::vector<std::vector<uint16_t>> all(3, std::vector<uint16_t>(kPx * 3));
        std::mt19937 rng(7);
        std::normal_distribution<float> n(0.0f, 600.0f);
        const float gains[3] = {0.35f, 1.0f, 2.8f};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float base = 1500.0f + 30000.0f * float(y) / kH + (x % 997 < 300 ? 9000.0f : 0.0f) +
                                       4000.0f * std::sin(0.01f * x + c) + n(rng);
                    for (int k = 0; k < 3; ++k)
                        all[size_t(k)][(size_t(y) * kW + x) * 3 + c] = uint16_t(std::fmin(65535.0f, std::fmax(0.0f, base * gains[k])));
                }
        return all;
    }();
    return px[size_t(e)];
}

MP_Params Record(const char* kernel, float radius) {
    MP_Params p = bench::EqualThirdsKernelRecord(4.0f);
    bench::SetSliders(p, {radius, 0.5f, 0.5f, 0.5f});
    p.p[5][0] = 1.0f;
    MP_calcLoopstepMultipliersForRun(kernel, &p, 0.65f);
    MP_calcKernelFootprintForRun(kernel, &p);
    return p;
}

using bench::Threads;

std::vector<uint16_t>& Map(int k) {
    static std::vector<std::vector<uint16_t>> maps(5, std::vector<uint16_t>(kPx, 1));
    return maps[size_t(k)];
}

void RunWeight(benchmark::State& state, const char* name) {
    Init();
    Threads t(state.range(0));
    std::vector<uint16_t> src = Exposure(1);
    MP_Params p = Record(name, float(state.range(1)) / 100.0f);
    for (auto _ : state) {
        MP_Params q = p;
        benchmark::DoNotOptimize(MP_calcPixelByName(name, kW, kH, src.data(), Map(0).data(), 6, 2, &q, -1, 0, 1));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPx));
}

#define WEIGHT_BENCH(id, kernel)                                                               \
    void BM_##id(benchmark::State& s) { RunWeight(s, kernel); }                                \
    BENCHMARK(BM_##id)->ArgsProduct({{1, 0}, {1}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)

WEIGHT_BENCH(Average, "MP_calcPixelZyraverage");
WEIGHT_BENCH(Entropy, "MP_calcPixelFastZyrentropy");
WEIGHT_BENCH(MaxEntropy, "MP_calcPixelFastZyrmaxentropy");
WEIGHT_BENCH(AbsDist, "MP_calcPixelFastZyrabsdist");
WEIGHT_BENCH(RgbAbsDist, "MP_calcPixelFastZyrrgbabsdist");
WEIGHT_BENCH(Distance, "MP_calcPixelFastZyrdistance");
WEIGHT_BENCH(Rgrbgb, "MP_calcPixelFastZyrrgrbgb");
WEIGHT_BENCH(Linear, "MP_calcPixelZyrlinear")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(LumRgb, "MP_calcPixelZyrlumrgb")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(LogLinear, "MP_calcPixelZyrloglinear")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(QuadricLinear, "MP_calcPixelZyrquadriclinear")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(SatLig, "MP_calcPixelZyrsatlig")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(LumEntropy, "MP_calcPixelZyrlumentropy")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(Detail, "MP_calcPixelZyrdetail")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(RgbDetail, "MP_calcPixelZyrrgbdetail")->ArgsProduct({{1, 0}, {10}});
WEIGHT_BENCH(FocusLin, "MP_calcPixelZyrfocusstacklin");
WEIGHT_BENCH(FocusLum, "MP_calcPixelZyrfocusstacklum");
WEIGHT_BENCH(FocusMce, "MP_calcPixelZyrfocusstackmce");
WEIGHT_BENCH(FocusMse, "MP_calcPixelZyrfocusstackmse");
WEIGHT_BENCH(FocusVar, "MP_calcPixelZyrfocusstackvar");
WEIGHT_BENCH(FocusRgb, "MP_calcPixelZyrfocusstackrgb");
WEIGHT_BENCH(FocusPyramidMce, "MP_calcPixelZyrfocusstackpyramidmce");
WEIGHT_BENCH(FocusPyramidMse, "MP_calcPixelZyrfocusstackpyramidmse");
WEIGHT_BENCH(FocusPyramidVar, "MP_calcPixelZyrfocusstackpyramidvar");
WEIGHT_BENCH(FocusPyramidRgb, "MP_calcPixelZyrfocusstackpyramidrgb");

// The set of the three exposures with their weight maps (entropy) and zero adjustments.
struct FusionSet {
    std::vector<std::vector<int16_t>> adjust = std::vector<std::vector<int16_t>>(3, std::vector<int16_t>(kPx, 0));
    std::vector<uint16_t> result = std::vector<uint16_t>(kPx * 3);
    SWeightMapSet set;
    FusionSet() {
        std::memset(&set, 0, sizeof set);
        set.width = kW;
        set.height = kH;
        for (int k = 0; k < 3; ++k) {
            set.images[k] = const_cast<uint16_t*>(Exposure(k).data());
            set.weightMaps[k] = Map(k).data();
            set.adjustmentMaps[k] = adjust[size_t(k)].data();
        }
        set.result = result.data();
    }
};

// Normalise and blend, rows cut into one stripe per thread on the pool.
void NormaliseAndBlend(SWeightMapSet* set) {
    const auto stripes = MP_MT_Stripes(kH, MP_UI_GetThreadCount());
    for (auto [a, b] : stripes) {
        TaskFuncParams t;
        t.y0 = a;
        t.y1 = b;
        t.data = set;
        MP_MT_StartTask(
            [](TaskFuncParams p) {
                auto* s = static_cast<SWeightMapSet*>(p.data);
                MP_UI_NormalizeWeightMaps(s, p.y0, p.y1);
                MP_WeightedBlend(s, p.y0, p.y1);
            },
            t);
    }
    MP_MT_WaitForTasks();
}

void EntropyMaps() {
    MP_Params p = Record("MP_calcPixelFastZyrentropy", 0.01f);
    for (int k = 0; k < 3; ++k) {
        MP_Params q = p;
        std::vector<uint16_t>& src = const_cast<std::vector<uint16_t>&>(Exposure(k));
        MP_calcPixelByName("MP_calcPixelFastZyrentropy", kW, kH, src.data(), Map(k).data(), 6, 2, &q, -1, 0, 1);
    }
}

void BM_NormaliseAndBlend(benchmark::State& state) {
    Init();
    Threads t(state.range(0));
    FusionSet f;
    EntropyMaps();
    for (auto _ : state) NormaliseAndBlend(&f.set);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPx));
}
BENCHMARK(BM_NormaliseAndBlend)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The comparable fusion path to MergeMertens: three weight maps, normalise, blend.
void BM_FusionPath(benchmark::State& state) {
    Init();
    Threads t(state.range(0));
    FusionSet f;
    for (auto _ : state) {
        EntropyMaps();
        NormaliseAndBlend(&f.set);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPx));
}
BENCHMARK(BM_FusionPath)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_FloatMerge(benchmark::State& state) {
    Init();
    FusionSet f;
    EntropyMaps();
    MP_UI_SetWeightMapStepFactor(float(state.range(0)) / 10.0f);
    std::vector<float> out(kPx * 3);
    for (auto _ : state) benchmark::DoNotOptimize(MP_MergeExposuresToFloat(&f.set, out.data(), kW * 3, 0, kH, -1));
    MP_UI_SetWeightMapStepFactor(1.0f);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPx));
}
// Step factor 0 (simple), 1.0 (direct), 2.0 (spline).
BENCHMARK(BM_FloatMerge)->Arg(0)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_FocusStack5(benchmark::State& state) {
    Init();
    Threads t(state.range(0));
    const char* name = state.range(1) ? "MP_calcPixelZyrfocusstackpyramidmse" : "MP_calcPixelZyrfocusstackmse";
    MP_Params p = Record(name, 0.1f);
    for (auto _ : state)
        for (int k = 0; k < 5; ++k) {
            MP_Params q = p;
            auto& src = const_cast<std::vector<uint16_t>&>(Exposure(k % 3));
            MP_calcPixelByName(name, kW, kH, src.data(), Map(k).data(), 6, 2, &q, -1, 0, 1);
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPx) * 5);
}
BENCHMARK(BM_FocusStack5)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// 16 frames stacked band by band (500-row bands, as the stacking command loads them).
void BM_Stack16(benchmark::State& state) {
    Init();
    Threads t(state.range(0));
    constexpr int kBand = 500, kN = 16;
    std::vector<std::vector<uint16_t>> bands(kN, std::vector<uint16_t>(size_t(kW) * kBand * 3));
    std::mt19937 rng(3);
    std::normal_distribution<float> n(0.0f, 800.0f);
    for (auto& b : bands)
        for (size_t i = 0; i < b.size(); ++i) b[i] = uint16_t(std::fmin(65535.0f, std::fmax(0.0f, 20000.0f + float(i % 5000) + n(rng))));
    std::vector<const uint16_t*> ptr;
    for (auto& b : bands) ptr.push_back(b.data());
    std::vector<int32_t> result(kPx * 3);
    const int mode = int(state.range(1));
    for (auto _ : state) {
        int64_t r = 0, g = 0, b = 0;
        for (int y = 0; y < kH; y += kBand)
            MP_UI_StackFrames(mode, kN, y, std::min(kH, y + kBand), kW, ptr.data(), result.data(), &r, &g, &b, 2.0f, 2.0f);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPx));
}
BENCHMARK(BM_Stack16)->ArgsProduct({{1, 0}, {1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV
// OpenCV's exposure fusion on the same three exposures (16-bit samples as floats 0..1).
void BM_OpenCV_MergeMertens(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    std::vector<cv::Mat> images;
    for (int k = 0; k < 3; ++k) {
        cv::Mat m(kH, kW, CV_32FC3);
        const auto& px = Exposure(k);
        for (int y = 0; y < kH; ++y) {
            float* r = m.ptr<float>(y);
            for (int x = 0; x < 3 * kW; ++x) r[x] = float(px[size_t(y) * kW * 3 + size_t(x)]) / 65535.0f;
        }
        images.push_back(m);
    }
    auto merge = cv::createMergeMertens();
    cv::Mat out;
    for (auto _ : state) merge->process(images, out);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPx));
}
BENCHMARK(BM_OpenCV_MergeMertens)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace
