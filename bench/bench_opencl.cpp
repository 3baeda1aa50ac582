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
#include <memory>

#include "bench/BenchOpenCl.h"

namespace {

using bench_ocl::H;
using bench_ocl::W;

const char* const kNames[] = {"MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseBanding", "MP_calcPixelDeNoiseColor",
                              "MP_calcPixelDeNoiseFlatten", "MP_calcPixelColorSmooth",   "MP_calcPixelDeNoiseLumHD",
                              "MP_calcPixelHDLumSharpen",   "MP_calcPixelUHDLumSharpen", "MP_calcPixelU2HDLumSharpen",
                              "MP_calcPixelDeNoiseHD",      "MP_calcPixelHDSharpen"};

std::unique_ptr<MP_Params> RecordOf(int op) {
    auto p = std::make_unique<MP_Params>(bench_ocl::BaseRecord());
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
    bench_ocl::CompleteForRun(kNames[op], *p);
    return p;
}

void BM_Cpu(benchmark::State& state) {
    MP_BuildMathTables();
    const int op = int(state.range(0));
    bench_ocl::TimeCpu(state, kNames[op], *RecordOf(op), int(state.range(1)));
}

void BM_Device(benchmark::State& state) {
    bench_ocl::Manager();  // before the record: starting the device may change the run settings
    const int op = int(state.range(0));
    bench_ocl::TimeManager(state, kNames[op], *RecordOf(op), state.range(1) != 0);
}

// The transfer alone: one upload and one read-back of the 24 MP picture.
void BM_Transfer(benchmark::State& state) {
    OpenCLManager* m = bench_ocl::Manager();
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
