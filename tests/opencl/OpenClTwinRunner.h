// Shared runners of the OpenCL twin tests: a kernel against its CPU routine on one picture (the
// whole picture or in stripes through the manager), the scene-and-noise pair every table of
// cases runs on, and a program of the application's kernels built straight on the first CPU
// device for kernels the dispatcher does not run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "OpenClTestUtil.h"

namespace opencl_test {

// Runs `name` with `rec` on the device (which must take the whole picture in one run) and on
// the CPU, expects them within `tolerance` of each other and returns their largest difference;
// `cpuOut`, when given, gets the CPU's picture.
inline int CheckWholeRun(OpenCLManager* dev, const char* name, int w, int h, const Image& src, const MP_Params& rec,
                         int tolerance, Image* cpuOut = nullptr) {
    std::string log;
    const Image gpu = DeviceResult(dev, name, w, h, src, rec, &log);
    EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/komplett"), std::string::npos) << log;
    const Image cpu = CpuResult(name, w, h, src, rec);
    const int diff = MaxDiff(gpu, cpu);
    EXPECT_LE(diff, tolerance);
    if (cpuOut) *cpuOut = cpu;
    return diff;
}

// Runs `name` with `rec` through the manager under a device limit that cuts the picture into
// stripes, expects the striped run to succeed, to stay within `tolerance` of the CPU routine
// and the CPU routine to change the picture (a run that leaves it alone proves nothing).
inline void CheckStripedRun(OpenCLManager* dev, const char* name, int w, int h, const Image& src,
                            const MP_Params& rec, int tolerance) {
    std::string log;
    const Image striped = DeviceResult(dev, name, w, h, src, rec, &log);
    EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/zerlegt"), std::string::npos) << log;
    EXPECT_NE(log.find(",Err:0"), std::string::npos) << log;
    const Image cpu = CpuResult(name, w, h, src, rec);
    EXPECT_LE(MaxDiff(striped, cpu), tolerance);
    EXPECT_NE(cpu, src);
}

// Calls run(picture, isScene) for a structured scene and for noise of w x h pixels.
inline void ForSceneAndNoise(int w, int h, uint32_t sceneSeed, uint32_t noiseSeed,
                             const std::function<void(const Image&, bool)>& run) {
    const Image scene = StructuredScene(w, h, sceneSeed), noise = RandomImage(w, h, noiseSeed);
    run(scene, true);
    run(noise, false);
}

// The largest difference of a twin over a test's cases, printed when the test ends.
struct WorstDifference {
    const char* family;
    const char* name;
    int value = 0;
    ~WorstDifference() {
        std::printf("[ %s twin ] %s: largest difference to the CPU routine %d\n", family, name, value);
    }
};

// A program built from the given source on the first CPU device with the application's build
// options; its kernels run straight, one work item a pixel.
class TwinProgram {
public:
    // The built program, or null (the build log is reported as a test failure). Kept until the
    // process ends by its callers: the runtime library outlives every test.
    static TwinProgram* Build(const ocl::SOpenClApi& api, const std::string& source) {
        auto* p = new TwinProgram(api);
        if (p->BuildSource(source)) return p;
        delete p;
        return nullptr;
    }

    // Runs kernel `name` over a buffer of `rows` rows of width w (6 bytes a pixel) into `out`
    // of dstBpp bytes a pixel; false on any OpenCL failure.
    bool Run(const char* name, int w, int rows, const uint16_t* in, uint16_t* out, const MP_Params& rec,
             int dstBpp = 6) {
        const size_t inBytes = size_t(w) * size_t(rows) * 6, outBytes = size_t(w) * size_t(rows) * size_t(dstBpp);
        ocl::cl_int err = 0;
        ocl::cl_mem src = api_.clCreateBuffer(context_, ocl::CL_MEM_READ_ONLY, inBytes, nullptr, &err);
        ocl::cl_mem dst = api_.clCreateBuffer(context_, ocl::CL_MEM_WRITE_ONLY, outBytes, nullptr, &err);
        ocl::cl_mem par = api_.clCreateBuffer(context_, ocl::CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
        ocl::cl_kernel k = api_.clCreateKernel(program_, name, &err);
        bool ok = src && dst && par && k;
        if (ok) {
            const ocl::cl_uint sx = ocl::cl_uint(w), sy = ocl::cl_uint(rows);
            ok = api_.clEnqueueWriteBuffer(queue_, src, ocl::CL_TRUE, 0, inBytes, in, 0, nullptr, nullptr) == 0 &&
                 api_.clEnqueueWriteBuffer(queue_, par, ocl::CL_TRUE, 0, sizeof(MP_Params), &rec, 0, nullptr,
                                           nullptr) == 0 &&
                 api_.clSetKernelArg(k, 0, sizeof sx, &sx) == 0 && api_.clSetKernelArg(k, 1, sizeof sy, &sy) == 0 &&
                 api_.clSetKernelArg(k, 2, sizeof src, &src) == 0 && api_.clSetKernelArg(k, 3, sizeof dst, &dst) == 0 &&
                 api_.clSetKernelArg(k, 4, sizeof par, &par) == 0;
            // One work-group shape for every run: the runtime compiles a kernel once per shape.
            const size_t global[2] = {size_t(w), size_t(rows)}, local[2] = {1, 1};
            ok = ok && api_.clEnqueueNDRangeKernel(queue_, k, 2, nullptr, global, local, 0, nullptr, nullptr) == 0 &&
                 api_.clFinish(queue_) == 0 &&
                 api_.clEnqueueReadBuffer(queue_, dst, ocl::CL_TRUE, 0, outBytes, out, 0, nullptr, nullptr) == 0;
        }
        if (k) api_.clReleaseKernel(k);
        for (ocl::cl_mem b : {src, dst, par})
            if (b) api_.clReleaseMemObject(b);
        return ok;
    }

private:
    explicit TwinProgram(const ocl::SOpenClApi& api) : api_(api) {}

    bool BuildSource(const std::string& source) {
        ocl::cl_platform_id platform = nullptr;
        ocl::cl_device_id device = nullptr;
        if (api_.clGetPlatformIDs(1, &platform, nullptr) != 0 ||
            api_.clGetDeviceIDs(platform, ocl::CL_DEVICE_TYPE_CPU, 1, &device, nullptr) != 0)
            return false;
        const ocl::cl_context_properties props[] = {ocl::CL_CONTEXT_PLATFORM,
                                                    reinterpret_cast<ocl::cl_context_properties>(platform), 0};
        ocl::cl_int err = 0;
        context_ = api_.clCreateContext(props, 1, &device, nullptr, nullptr, &err);
        if (!context_) return false;
        queue_ = api_.clCreateCommandQueue(context_, device, 0, &err);
        const char* text = source.c_str();
        const size_t length = source.size();
        program_ = api_.clCreateProgramWithSource(context_, 1, &text, &length, &err);
        if (!queue_ || !program_) return false;
        // The application's build options.
        if (api_.clBuildProgram(program_, 1, &device, "-cl-mad-enable", nullptr, nullptr) != 0) {
            char log[8192] = {};
            api_.clGetProgramBuildInfo(program_, device, ocl::CL_PROGRAM_BUILD_LOG, sizeof log - 1, log, nullptr);
            ADD_FAILURE() << log;
            return false;
        }
        return true;
    }

    ocl::SOpenClApi api_;
    ocl::cl_context context_ = nullptr;
    ocl::cl_command_queue queue_ = nullptr;
    ocl::cl_program program_ = nullptr;
};

}  // namespace opencl_test
