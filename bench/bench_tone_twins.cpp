// Speed of the tone kernels (chromatic aberration, local white balance, enhance) on the
// machine's OpenCL device (PoCL's CPU device here) against their CPU routines, on a 24 MP RGB48
// picture. The CPU routine runs with 1 thread and all threads; the kernel runs from a program
// built with every tone kernel (local white balance and enhance are left out of the
// application's program), the picture sent and read back on every run. A run without a device
// skips.
//
// Arguments: BM_ToneCpu(operator, threads, 0 = the pool size); BM_ToneDevice(operator).
// Operators: 0 chromatic aberration (radius 0.4: o = 6), 1/2 local white balance at C = 25/125,
// 3/4 enhance at C = 25/125 (C = 250 x radius slider with unit_kernel_multiplier 0.5, so the
// window half size before the loop step). items/s is pixels/s.
#include "bench/BenchOpenCl.h"
#include "engine/blocks/Spline.h"

namespace {

using bench_ocl::H;
using bench_ocl::W;

const char* const kNames[] = {"MP_calcPixelChromaticAberration", "MP_calcPixelLocalWhitebalance",
                              "MP_calcPixelLocalWhitebalance", "MP_calcPixelEnhance", "MP_calcPixelEnhance"};

// The record of an operator, completed as the dispatcher completes it before a run.
MP_Params RecordOf(int op) {
    MP_Params p = bench_ocl::BaseRecord();
    const char* name = kNames[op];
    if (op == 0) {
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.25f;
        p.p[2][1] = 100.0f;
    } else if (op <= 2) {
        p.p[0][0] = (op == 1 ? 25.0f : 125.0f) / 250.0f;
        p.p[1][0] = 0.5f;
        p.p[2][1] = 100.0f;
    } else {
        p.p[0][0] = (op == 3 ? 25.0f : 125.0f) / 250.0f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        for (int i = 0; i < 6; ++i) p.p[3][2 * i] = 0.2f * float(i), p.p[3][2 * i + 1] = 1.0f;
        p.p[4][1] = 100.0f;
        const float* r = p.p[3];
        MP_cubicSplineCoefficients(r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    }
    bench_ocl::CompleteForRun(name, p);
    p.panoramamode = 0;
    p.width = W;
    p.height = H;
    return p;
}

// The device program with every tone kernel: the application's program with local white
// balance and enhance put back in.
const bench_ocl::RawProgram* Program() {
    static const bench_ocl::RawProgram* ready = bench_ocl::BuildRawProgram({"LocalWhitebalance", "Enhance"});
    return ready;
}

void BM_ToneCpu(benchmark::State& state) {
    MP_BuildMathTables();
    const int op = int(state.range(0));
    bench_ocl::TimeCpu(state, kNames[op], RecordOf(op), int(state.range(1)));
}

void BM_ToneDevice(benchmark::State& state) {
    const bench_ocl::RawProgram* t = Program();
    const int op = int(state.range(0));
    bench_ocl::TimeRaw(state, t, kNames[op], RecordOf(op));
}

}  // namespace

BENCHMARK(BM_ToneCpu)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ToneDevice)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
