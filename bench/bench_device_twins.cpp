// Speed of the exposure and effect kernels on the machine's OpenCL device (PoCL's CPU device
// here) against their CPU routines, on a 24 MP RGB48 picture. The CPU routine runs by name with
// 1 thread and all threads. The twins the dispatcher sends to the device run through the
// manager, as a chain runs them: the picture sent and read back on every run ("copies"), or
// kept on the device ("resident"). The black/white points and the constant fusion weight are
// kept on the CPU by the catalogue: their kernels run straight from the application's program
// (copies only). A run without a device skips.
//
// Arguments: BM_TwinCpu(operator, threads, 0 = the pool size); BM_TwinDevice(operator,
// resident 0/1). Operators:
//   0 black/white points (0.1 .. 0.9)          5 chroma balance (0.8, 0.2, rising curve)
//   1 re-exposure (from 0.5 to 0.2)            6 image smoothing (radius 0.02, strength 0.5)
//   2 synthetic exposure (0.8)                 7 colour clouds (radius 0.02, detail 0.5)
//   3 colour-space conversion (sRGB -> XYZ     8 pencil painting (0.5, 0.5)
//     -> sRGB matrices)                        9 warp (length 0.5, glow 0.5, centre in the middle)
//   4 constant fusion weight (0.5; one 16-bit sample a pixel)
//  10 median denoise (0.8, flat curve)
// BM_SpeedChoice(operator): the start-up speed check run once on this device (it times each of
// its twins at two sizes), then the operator through the manager at 24 MP on the path the check
// chose; the label names the path. Compare with the operator's CPU and device rows.
// Every layer row holds mode 0 at opacity 100 (the plain path). items/s is pixels/s.
#include <memory>

#include "bench/BenchOpenCl.h"

namespace {

using bench_ocl::H;
using bench_ocl::W;

struct Twin {
    const char* name;
    bool raw;    // kept on the CPU by the catalogue: run from the raw program
    int dstBpp;  // bytes a destination pixel
};
const Twin kTwins[] = {
    {"MP_calcPixelbwpoint", true, 6},
    {"MP_calcPixelReExposePicture", false, 6},
    {"MP_calcPixelSyntheticExposePicture", false, 6},
    {"MP_calcPixelColorSpaceConversion", false, 6},
    {"MP_calcPixelZyraverage", true, 2},
    {"MP_calcPixelBalanceChroma", false, 6},
    {"MP_calcPixelImageSmooth", false, 6},
    {"MP_calcPixelColorClouds", false, 6},
    {"MP_calcPixelPencilPaint", false, 6},
    {"MP_calcPixelWarp", false, 6},
    {"MP_calcPixelDeNoiseMedian", false, 6},
};
constexpr int kTwinCount = int(sizeof(kTwins) / sizeof(kTwins[0]));

// A six-point curve in row `row` rising from 0.2 to 1 (x at 0, 0.2, ..., 1).
void RisingCurve(MP_Params& p, int row) {
    for (int i = 0; i < 6; ++i) p.p[row][2 * i] = 0.2f * float(i), p.p[row][2 * i + 1] = 0.2f + 0.16f * float(i);
}

std::unique_ptr<MP_Params> RecordOf(int op) {
    auto p = std::make_unique<MP_Params>(bench_ocl::BaseRecord());
    p->lummin = 0.0f;
    p->lummax = 1.0f;
    switch (op) {
    case 0:
        p->lummin = 0.1f;
        p->lummax = 0.9f;
        break;
    case 1:
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.2f;
        break;
    case 2:
        p->p[0][0] = 0.8f;
        break;
    case 3: {
        const float toXyz[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
        const float toRgb[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};
        p->p[0][0] = 0.5f;
        for (int j = 0; j < 9; ++j) p->p[3][j] = toXyz[j], p->p[4][j] = toRgb[j];
        break;
    }
    case 4:
        p->p[2][0] = 0.5f;
        break;
    case 10:  // strength, flat curve in row 1, layer row 2
        p->p[0][0] = 0.8f;
        for (int i = 0; i < 6; ++i) p->p[1][2 * i] = 0.2f * float(i), p->p[1][2 * i + 1] = 1.0f;
        p->p[2][1] = 100.0f;
        break;
    case 9:  // length, glow, centre; curve in row 3, layer row 4
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
        p->p[2][1] = 0.5f;
        RisingCurve(*p, 3);
        p->p[4][1] = 100.0f;
        break;
    default: {  // 5 to 8: two sliders, curve in row 2, layer row 3
        const float a[] = {0.8f, 0.02f, 0.02f, 0.5f}, b[] = {0.2f, 0.5f, 0.5f, 0.5f};
        p->p[0][0] = a[op - 5];
        p->p[1][0] = b[op - 5];
        RisingCurve(*p, 2);
        p->p[3][1] = 100.0f;
        break;
    }
    }
    bench_ocl::CompleteForRun(kTwins[op].name, *p);
    p->width = W;
    p->height = H;
    return p;
}

// The application's program as it stands (it holds the black/white points and the fusion weight;
// only the catalogue keeps them off the device).
const bench_ocl::RawProgram* Program() {
    static const bench_ocl::RawProgram* ready = bench_ocl::BuildRawProgram({});
    return ready;
}

void BM_TwinCpu(benchmark::State& state) {
    MP_BuildMathTables();
    const int op = int(state.range(0));
    bench_ocl::TimeCpu(state, kTwins[op].name, *RecordOf(op), int(state.range(1)), kTwins[op].dstBpp);
}

void BM_TwinDevice(benchmark::State& state) {
    const int op = int(state.range(0));
    if (kTwins[op].raw) {
        const bench_ocl::RawProgram* t = Program();
        bench_ocl::TimeRaw(state, t, kTwins[op].name, *RecordOf(op), kTwins[op].dstBpp);
        return;
    }
    bench_ocl::Manager();  // before the record: starting the device may change the run settings
    bench_ocl::TimeManager(state, kTwins[op].name, *RecordOf(op), state.range(1) != 0);
}

void BM_SpeedChoice(benchmark::State& state) {
    const int op = int(state.range(0));
    OpenCLManager* m = bench_ocl::Manager();
    if (!m) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    static const bool checked = [m] {
        m->compareKernelSpeeds();
        return true;
    }();
    (void)checked;
    bench_ocl::TimeManager(state, kTwins[op].name, *RecordOf(op), false);
    state.SetLabel(MP_UI_GetCalcMode() == MP_CALCMODE_CPU ? "check chose the CPU" : "check chose the device");
}

void DeviceArgs(benchmark::internal::Benchmark* b) {
    for (int op = 0; op < kTwinCount; ++op) {
        b->Args({op, 0});
        if (!kTwins[op].raw) b->Args({op, 1});
    }
}

}  // namespace

BENCHMARK(BM_TwinCpu)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kTwinCount - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TwinDevice)->Apply(DeviceArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpeedChoice)->Arg(1)->Arg(2)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
