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
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/Spline.h"
#include "engine/core/Tables.h"
#include "engine/core/TaskPool.h"
#include "pipeline/opencl/OpenCLManager.h"

using namespace ocl;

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

const char* const kNames[] = {"MP_calcPixelChromaticAberration", "MP_calcPixelLocalWhitebalance",
                              "MP_calcPixelLocalWhitebalance", "MP_calcPixelEnhance", "MP_calcPixelEnhance"};

// The record of an operator, completed as the dispatcher completes it before a run.
MP_Params RecordOf(int op) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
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
    p.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcLoopstepMultipliersForRun(name, &p, MP_UI_GetLoopstepMultiplier());
    MP_calcKernelFootprintForRun(name, &p);
    p.panoramamode = 0;
    p.width = W;
    p.height = H;
    return p;
}

// The device program with every tone kernel: the application's composed source without the
// lines that leave local white balance and enhance out.
struct ToneProgram {
    SOpenClApi api;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    std::string device;
};

ToneProgram* Program() {
    static ToneProgram* ready = []() -> ToneProgram* {
        OpenCLManager* m = OpenCLManager::GetInstance();
        if (!m || !m->loadLibrary()) return nullptr;
        auto* t = new ToneProgram{m->api()};
        std::string source = m->ComposeSource();
        for (const char* n : {"CL_DISABLE_PixelLocalWhitebalance", "CL_DISABLE_PixelEnhance"}) {
            const std::string line = std::string("#define ") + n + " \r\n";
            const size_t at = source.find(line);
            if (at != std::string::npos) source.erase(at, line.size());
        }
        cl_platform_id platform = nullptr;
        cl_device_id device = nullptr;
        if (t->api.clGetPlatformIDs(1, &platform, nullptr) != 0) return nullptr;
        if (t->api.clGetDeviceIDs(platform, CL_DEVICE_TYPE_GPU, 1, &device, nullptr) != 0 &&
            t->api.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr) != 0)
            return nullptr;
        char name[256] = {};
        t->api.clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof name - 1, name, nullptr);
        t->device = name;
        const cl_context_properties props[] = {CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platform), 0};
        cl_int err = 0;
        t->context = t->api.clCreateContext(props, 1, &device, nullptr, nullptr, &err);
        if (!t->context) return nullptr;
        t->queue = t->api.clCreateCommandQueue(t->context, device, 0, &err);
        const char* text = source.c_str();
        const size_t length = source.size();
        t->program = t->api.clCreateProgramWithSource(t->context, 1, &text, &length, &err);
        if (!t->queue || !t->program ||
            t->api.clBuildProgram(t->program, 1, &device, "-cl-mad-enable", nullptr, nullptr) != 0)
            return nullptr;
        return t;
    }();
    return ready;
}

// One run on the device: upload, kernel over the whole w x h picture (w a multiple of 16),
// read-back. Work groups of 16 x 1: the runtime compiles a kernel once per group shape, so a
// small untimed run compiles it for the timed ones.
bool RunDevice(ToneProgram* t, const char* name, int w, int h, const uint16_t* in, uint16_t* out,
               const MP_Params& rec) {
    const size_t bytes = size_t(w) * h * 6;
    cl_int err = 0;
    cl_mem src = t->api.clCreateBuffer(t->context, CL_MEM_READ_ONLY, bytes, nullptr, &err);
    cl_mem dst = t->api.clCreateBuffer(t->context, CL_MEM_WRITE_ONLY, bytes, nullptr, &err);
    cl_mem par = t->api.clCreateBuffer(t->context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
    cl_kernel k = t->api.clCreateKernel(t->program, name, &err);
    bool ok = src && dst && par && k;
    if (ok) {
        const cl_uint sx = cl_uint(w), sy = cl_uint(h);
        const size_t global[2] = {size_t(w), size_t(h)}, local[2] = {16, 1};
        ok = t->api.clEnqueueWriteBuffer(t->queue, src, CL_TRUE, 0, bytes, in, 0, nullptr, nullptr) == 0 &&
             t->api.clEnqueueWriteBuffer(t->queue, par, CL_TRUE, 0, sizeof(MP_Params), &rec, 0, nullptr, nullptr) == 0 &&
             t->api.clSetKernelArg(k, 0, sizeof sx, &sx) == 0 && t->api.clSetKernelArg(k, 1, sizeof sy, &sy) == 0 &&
             t->api.clSetKernelArg(k, 2, sizeof src, &src) == 0 && t->api.clSetKernelArg(k, 3, sizeof dst, &dst) == 0 &&
             t->api.clSetKernelArg(k, 4, sizeof par, &par) == 0 &&
             t->api.clEnqueueNDRangeKernel(t->queue, k, 2, nullptr, global, local, 0, nullptr, nullptr) == 0 &&
             t->api.clFinish(t->queue) == 0 &&
             t->api.clEnqueueReadBuffer(t->queue, dst, CL_TRUE, 0, bytes, out, 0, nullptr, nullptr) == 0;
    }
    if (k) t->api.clReleaseKernel(k);
    for (cl_mem b : {src, dst, par})
        if (b) t->api.clReleaseMemObject(b);
    return ok;
}

void BM_ToneCpu(benchmark::State& state) {
    MP_BuildMathTables();
    const int op = int(state.range(0));
    const int saved = MP_UI_GetThreadCount();
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    std::vector<uint16_t> img = Scene(), out(img.size());
    const MP_Params rec = RecordOf(op);
    for (auto _ : state) {
        MP_Params p = rec;
        MP_calcPixelByName(kNames[op], W, H, img.data(), out.data(), 6, 6, &p, -1, 0, 0);
        benchmark::DoNotOptimize(out.data());
    }
    MP_SetThreadCount(saved);
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
}

void BM_ToneDevice(benchmark::State& state) {
    ToneProgram* t = Program();
    if (!t) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    const int op = int(state.range(0));
    std::vector<uint16_t> img = Scene(), out(img.size());
    const MP_Params rec = RecordOf(op);
    std::vector<uint16_t> small(size_t(64) * 16 * 3, 30000), smallOut(small.size());
    MP_Params smallRec = rec;
    smallRec.width = 64;
    smallRec.height = 16;
    RunDevice(t, kNames[op], 64, 16, small.data(), smallOut.data(), smallRec);
    for (auto _ : state) {
        if (!RunDevice(t, kNames[op], W, H, img.data(), out.data(), rec)) {
            state.SkipWithError("OpenCL run failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(t->device);
}

}  // namespace

BENCHMARK(BM_ToneCpu)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ToneDevice)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
