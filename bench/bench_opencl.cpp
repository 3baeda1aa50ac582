// Speed of the OpenCL twins on the machine's OpenCL device (PoCL's CPU device here) against
// their CPU routines, on a 24 MP RGB48 picture. The CPU routine runs with 1 thread and all
// threads; the twin runs with the picture sent and read back on every run ("copies"), and kept
// on the device between runs as a chain does ("resident"). A run without a device skips.
//
// Arguments: BM_Cpu(operator, threads, 0 = the pool size); BM_Device(operator, resident 0/1).
// Operators: 0 median (3 x 3), 1 banding (radius slider 0.04: reach 10, every row and column),
// 2 colour noise (radius slider 0.6: radius 10 on a grid of 4), 3 flatten (radius slider 0.2:
// radius 10), 4 colour smoothing (radius slider 0.04: radius 20), 5 luminance non-local-means
// denoise HD (quality 0.3: patch radius 2, search radius 3), 6 HD luminance sharpen (the same
// radii), 7 UHD luminance sharpen (quality 0: search radius 11), 8 U2HD luminance sharpen
// (quality 0.1: search radius 5), 9 colour non-local-means denoise HD and 10 HD colour sharpen
// (quality 0.3: patch radius 2, search radius 3).
// items/s is pixels/s.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/Tables.h"
#include "engine/core/TaskPool.h"
#include "pipeline/opencl/OpenCLManager.h"

namespace {

constexpr int W = 6000, H = 4000;

const std::vector<uint16_t>& Scene() {
    static std::vector<uint16_t> px = [] {
        std::vector<uint16_t> p(size_t(W) * H * 3);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> noise(-2000, 2000);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int v = 12000 + 40000 * y / H + (x % 600 < 300 ? 8000 : 0) + 2000 * c + noise(rng);
                    p[(size_t(y) * W + x) * 3 + c] = uint16_t(std::min(65535, std::max(0, v)));
                }
        return p;
    }();
    return px;
}

const char* const kNames[] = {"MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseBanding", "MP_calcPixelDeNoiseColor",
                              "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth",   "MP_calcPixelDeNoiseLumHD",
                              "MP_calcPixelHDLumSharpen",   "MP_calcPixelUHDLumSharpen", "MP_calcPixelU2HDLumSharpen",
                              "MP_calcPixelDeNoiseHD",      "MP_calcPixelHDSharpen"};

std::unique_ptr<MP_Params> RecordOf(int op) {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 4.0f;
    const int spline = op == 0 ? 1 : (op == 4 ? -1 : 2), layer = op == 0 ? 2 : 3;
    // Row 0: the median's strength, the footprint operators' radius, the non-local-means strength.
    const float row0[] = {0.8f, 0.04f, 0.6f, 0.2f, 0.04f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    // Row 1: the footprint operators' strength, the non-local-means quality.
    const float row1[] = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.3f, 0.0f, 0.1f, 0.3f, 0.3f};
    p->p[0][0] = row0[op];
    p->p[1][0] = row1[op];
    if (spline >= 0)
        for (int i = 0; i < 6; ++i) p->p[spline][2 * i] = 0.2f * float(i), p->p[spline][2 * i + 1] = 1.0f;
    if (op == 4) p->p[2][2] = 0.3f, p->p[2][3] = 0.5f, p->p[2][4] = 0.7f;  // the chosen colour
    p->p[layer][1] = 100.0f;
    // What the runner fills before every operator (the CPU routine reads it too).
    p->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcLoopstepMultipliersForRun(kNames[op], p.get(), MP_UI_GetLoopstepMultiplier());
    MP_calcKernelFootprintForRun(kNames[op], p.get());
    return p;
}

OpenCLManager* Device() {
    static OpenCLManager* ready = [] () -> OpenCLManager* {
        OpenCLManager* m = OpenCLManager::GetInstance();
        if (!m || !m->loadLibrary()) return nullptr;
        for (int mode : {MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU})
            if (m->setMaxMemAllocSize(mode) == 0 && m->init(mode) == 0) {
                MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
                return m;
            }
        return nullptr;
    }();
    return ready;
}

void BM_Cpu(benchmark::State& state) {
    MP_BuildMathTables();
    const int op = int(state.range(0));
    const int threads = state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount();
    const int saved = MP_UI_GetThreadCount();
    MP_SetThreadCount(threads);
    std::vector<uint16_t> img = Scene(), out(img.size());
    auto rec = RecordOf(op);
    for (auto _ : state) {
        auto p = std::make_unique<MP_Params>(*rec);
        MP_calcPixelByName(kNames[op], W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0, 0);
        benchmark::DoNotOptimize(out.data());
    }
    MP_SetThreadCount(saved);
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
}

void BM_Device(benchmark::State& state) {
    OpenCLManager* m = Device();
    if (!m) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    const int op = int(state.range(0));
    const bool resident = state.range(1) != 0;
    std::vector<uint16_t> img = Scene(), out(img.size());
    auto rec = RecordOf(op);
    MP_UI_SetLogOutput(0);
    {  // untimed: the device compiles the kernel for its work-group size on the first run
        auto p = std::make_unique<MP_Params>(*rec);
        m->runKernel(kNames[op], W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0, 0, true, true);
    }
    if (resident) {  // place the picture on the device once
        auto p = std::make_unique<MP_Params>(*rec);
        m->runKernel(kNames[op], W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0, 0, true, false);
    }
    for (auto _ : state) {
        auto p = std::make_unique<MP_Params>(*rec);
        m->runKernel(kNames[op], W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0, 0, !resident,
                     !resident);
        benchmark::DoNotOptimize(out.data());
    }
    m->SyncToHost();
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(MP_UI_GetCalcMode() == MP_CALCMODE_CPU ? "ran on the CPU (fallback)"
                                                          : (resident ? "resident" : "copies"));
}

// The transfer alone: one upload and one read-back of the 24 MP picture.
void BM_Transfer(benchmark::State& state) {
    OpenCLManager* m = Device();
    if (!m) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    double ms = 0.0;
    for (auto _ : state) {
        ms = m->measureCopyTime(W, H);
        state.SetIterationTime(ms / 1000.0);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
}

}  // namespace

BENCHMARK(BM_Cpu)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Device)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Transfer)->Unit(benchmark::kMillisecond)->UseManualTime();
