// GpuGate: answers with its exit code whether OpenCL can run on this machine. It loads the
// OpenCL runtime at run time, so a machine without one needs nothing installed, and creates a
// context on the first usable device. A crash inside a broken driver ends only this probe, not
// the program that runs it.
//
// Exit codes: 0 a context was created; 1 no runtime library; 2 an entry point is missing;
// 3 no platform; 4 no usable device; 5 the context could not be created.
// "--allow-cpu" also accepts an OpenCL CPU device (for example PoCL) when no GPU exists.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "pipeline/opencl/OpenClApi.h"

namespace {

using namespace ocl;

// A context on the first device of the type on any platform.
bool TryType(cl_device_type type, cl_platform_id* platforms, cl_uint platformCount,
             const SOpenClApi& api) {
    for (cl_uint p = 0; p < platformCount; ++p) {
        cl_device_id device = nullptr;
        cl_uint count = 0;
        if (api.clGetDeviceIDs(platforms[p], type, 1, &device, &count) != CL_SUCCESS || count == 0)
            continue;
        const cl_context_properties properties[] = {
            CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platforms[p]), 0};
        cl_int error = 0;
        cl_context context = api.clCreateContext(properties, 1, &device, nullptr, nullptr, &error);
        if (context && error == CL_SUCCESS) {
            api.clReleaseContext(context);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool allowCpu = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--allow-cpu") == 0) allowCpu = true;

    // The program's own loader of the runtime; the probe needs four of its entry points.
    COpenClLibrary library;
    if (!library.Load("libOpenCL.so.1")) return 1;
    SOpenClApi api;
    for (int i = 0; i < kEntryPointCount; ++i) ResolveEntryPoint(library, i, api, nullptr);
    if (!api.clGetPlatformIDs || !api.clGetDeviceIDs || !api.clCreateContext || !api.clReleaseContext)
        return 2;

    cl_platform_id platforms[16] = {};
    cl_uint platformCount = 0;
    if (api.clGetPlatformIDs(16, platforms, &platformCount) != CL_SUCCESS || platformCount == 0) return 3;
    if (platformCount > 16) platformCount = 16;

    bool anyDevice = false;
    for (cl_uint p = 0; p < platformCount && !anyDevice; ++p) {
        cl_uint count = 0;
        const cl_device_type wanted = CL_DEVICE_TYPE_GPU | (allowCpu ? CL_DEVICE_TYPE_CPU : 0);
        if (api.clGetDeviceIDs(platforms[p], wanted, 0, nullptr, &count) == CL_SUCCESS && count > 0)
            anyDevice = true;
    }
    if (!anyDevice) return 4;
    if (TryType(CL_DEVICE_TYPE_GPU, platforms, platformCount, api))
        return 0;
    if (allowCpu &&
        TryType(CL_DEVICE_TYPE_CPU, platforms, platformCount, api))
        return 0;
    return 5;
}
