// Device set-up that the OpenCL benchmark programs share: the 24 MP test picture, the OpenCL
// manager on the machine's device, a program built straight from the application's composed
// source (for kernels the catalogue keeps on the CPU), and the timed loops of a CPU row and a
// device row. A run without an OpenCL device skips its device rows.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "pipeline/opencl/OpenCLManager.h"

namespace bench_ocl {

using namespace ocl;  // the OpenCL types and constants of the runtime's own declarations

constexpr int W = 6000, H = 4000;  // 24 MP; W is a multiple of the work-group width 16

// A vertical ramp with bright bars every 600 columns, 2000 more per channel and uniform noise
// of +-2000 (seed 7), clamped to 16 bits; RGB48, made once.
inline const std::vector<uint16_t>& Scene() {
    static const std::vector<uint16_t> px = [] {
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

// A zeroed record with the fields every run carries (loop step 1, the program's luminance
// weights, no preview scaling, kernel exponent 4).
inline MP_Params BaseRecord() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    return p;
}

// What the chain runner fills before every operator (the CPU routine and the twin read it).
inline void CompleteForRun(const char* name, MP_Params& p) {
    p.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcLoopstepMultipliersForRun(name, &p, MP_UI_GetLoopstepMultiplier());
    MP_calcKernelFootprintForRun(name, &p);
}

// The global manager initialised on the machine's GPU, else its CPU device (PoCL here); null
// when there is neither. The calculation mode is left free so the dispatcher chooses.
inline OpenCLManager* Manager() {
    static OpenCLManager* ready = []() -> OpenCLManager* {
        MP_BuildMathTables();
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

// The application's program built on its own context, with the kernels in `enable` put back
// in (the composed source leaves some out with a "#define CL_DISABLE_Pixel<Name>" line): for
// kernels the catalogue keeps on the CPU, which the dispatcher never sends to the device.
struct RawProgram {
    ocl::SOpenClApi api;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    std::string device;
};

inline RawProgram* BuildRawProgram(std::initializer_list<const char*> enable) {
    OpenCLManager* m = OpenCLManager::GetInstance();
    if (!m || !m->loadLibrary()) return nullptr;
    auto t = std::make_unique<RawProgram>();
    t->api = m->api();
    std::string source = m->ComposeSource();
    for (const char* n : enable) {
        const std::string line = std::string("#define CL_DISABLE_Pixel") + n + " \r\n";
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
    return t.release();  // kept until the process ends
}

// One run of kernel `name` from a raw program: upload, kernel over the whole w x h picture
// (w a multiple of 16) into dstBpp bytes a pixel, read-back. Work groups of 16 x 1.
inline bool RunRaw(const RawProgram* t, const char* name, int w, int h, const uint16_t* in, uint16_t* out,
                   int dstBpp, const MP_Params& rec) {
    const size_t inBytes = size_t(w) * size_t(h) * 6, outBytes = size_t(w) * size_t(h) * size_t(dstBpp);
    cl_int err = 0;
    cl_mem src = t->api.clCreateBuffer(t->context, CL_MEM_READ_ONLY, inBytes, nullptr, &err);
    cl_mem dst = t->api.clCreateBuffer(t->context, CL_MEM_WRITE_ONLY, outBytes, nullptr, &err);
    cl_mem par = t->api.clCreateBuffer(t->context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
    cl_kernel k = t->api.clCreateKernel(t->program, name, &err);
    bool ok = src && dst && par && k;
    if (ok) {
        const cl_uint sx = cl_uint(w), sy = cl_uint(h);
        const size_t global[2] = {size_t(w), size_t(h)}, local[2] = {16, 1};
        ok = t->api.clEnqueueWriteBuffer(t->queue, src, CL_TRUE, 0, inBytes, in, 0, nullptr, nullptr) == 0 &&
             t->api.clEnqueueWriteBuffer(t->queue, par, CL_TRUE, 0, sizeof(MP_Params), &rec, 0, nullptr, nullptr) == 0 &&
             t->api.clSetKernelArg(k, 0, sizeof sx, &sx) == 0 && t->api.clSetKernelArg(k, 1, sizeof sy, &sy) == 0 &&
             t->api.clSetKernelArg(k, 2, sizeof src, &src) == 0 && t->api.clSetKernelArg(k, 3, sizeof dst, &dst) == 0 &&
             t->api.clSetKernelArg(k, 4, sizeof par, &par) == 0 &&
             t->api.clEnqueueNDRangeKernel(t->queue, k, 2, nullptr, global, local, 0, nullptr, nullptr) == 0 &&
             t->api.clFinish(t->queue) == 0 &&
             t->api.clEnqueueReadBuffer(t->queue, dst, CL_TRUE, 0, outBytes, out, 0, nullptr, nullptr) == 0;
    }
    if (k) t->api.clReleaseKernel(k);
    for (cl_mem b : {src, dst, par})
        if (b) t->api.clReleaseMemObject(b);
    return ok;
}

// CPU row: the routine by name on the scene with `threads` threads (0 = the pool size).
inline void TimeCpu(benchmark::State& state, const char* name, const MP_Params& rec, int threads, int dstBpp = 6) {
    MP_BuildMathTables();
    const int saved = MP_UI_GetThreadCount();
    MP_SetThreadCount(threads > 0 ? threads : MP_MT_PoolThreadCount());
    std::vector<uint16_t> img = Scene(), out(size_t(W) * H * size_t(dstBpp / 2));
    for (auto _ : state) {
        auto p = std::make_unique<MP_Params>(rec);
        if (MP_calcPixelByName(name, W, H, img.data(), out.data(), 6, dstBpp, p.get(), -1, 0, 0) != 0) {
            state.SkipWithError("CPU routine failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    MP_SetThreadCount(saved);
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(threads > 0 ? "1 thread" : "all threads");
}

// Device row through the manager, as a chain runs it: the picture sent and read back on every
// run ("copies"), or kept on the device between runs ("resident"). The label says when the
// dispatcher fell back to the CPU routine.
inline void TimeManager(benchmark::State& state, const char* name, const MP_Params& rec, bool resident) {
    OpenCLManager* m = Manager();
    if (!m) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    std::vector<uint16_t> img = Scene(), out(img.size());
    MP_UI_SetLogOutput(0);
    {  // untimed: the device compiles the kernel for its work-group size on the first run
        auto p = std::make_unique<MP_Params>(rec);
        m->runKernel(name, W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0, 0, true, true);
    }
    if (resident) {  // place the picture on the device once
        auto p = std::make_unique<MP_Params>(rec);
        m->runKernel(name, W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0, 0, true, false);
    }
    for (auto _ : state) {
        auto p = std::make_unique<MP_Params>(rec);
        m->runKernel(name, W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0, 0, !resident, !resident);
        benchmark::DoNotOptimize(out.data());
    }
    m->SyncToHost();
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(MP_UI_GetCalcMode() == MP_CALCMODE_CPU ? "ran on the CPU (fallback)"
                                                          : (resident ? "resident" : "copies"));
}

// Device row from a raw program: the picture sent and read back on every run. A small untimed
// run first compiles the kernel for the group shape.
inline void TimeRaw(benchmark::State& state, const RawProgram* t, const char* name, const MP_Params& rec,
                    int dstBpp = 6) {
    if (!t) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    std::vector<uint16_t> img = Scene(), out(size_t(W) * H * size_t(dstBpp / 2));
    std::vector<uint16_t> small(size_t(64) * 16 * 3, 30000), smallOut(small.size());
    MP_Params smallRec = rec;
    smallRec.width = 64;
    smallRec.height = 16;
    RunRaw(t, name, 64, 16, small.data(), smallOut.data(), dstBpp, smallRec);
    for (auto _ : state) {
        if (!RunRaw(t, name, W, H, img.data(), out.data(), dstBpp, rec)) {
            state.SkipWithError("OpenCL run failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetLabel(t->device);
}

}  // namespace bench_ocl
