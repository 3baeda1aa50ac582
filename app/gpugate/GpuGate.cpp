// GpuGate: answers with its exit code whether OpenCL can run on this machine. It loads the
// OpenCL runtime at run time, so a machine without one needs nothing installed, and creates a
// context on the first usable device. A crash inside a broken driver ends only this probe, not
// the program that runs it.
//
// Exit codes: 0 a context was created; 1 no runtime library; 2 an entry point is missing;
// 3 no platform; 4 no usable device; 5 the context could not be created.
// "--allow-cpu" also accepts an OpenCL CPU device (for example PoCL) when no GPU exists.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The few OpenCL declarations the probe needs (values from the OpenCL 1.2 headers).
using cl_int = int32_t;
using cl_uint = uint32_t;
using cl_ulong = uint64_t;
using cl_bitfield = cl_ulong;
using cl_device_type = cl_bitfield;
using cl_platform_id = struct _cl_platform_id*;
using cl_device_id = struct _cl_device_id*;
using cl_context = struct _cl_context*;
using cl_context_properties = intptr_t;

constexpr cl_int CL_SUCCESS = 0;
constexpr cl_device_type CL_DEVICE_TYPE_CPU = 1 << 1;
constexpr cl_device_type CL_DEVICE_TYPE_GPU = 1 << 2;
constexpr cl_context_properties CL_CONTEXT_PLATFORM = 0x1084;

using GetPlatformIDs = cl_int (*)(cl_uint, cl_platform_id*, cl_uint*);
using GetDeviceIDs = cl_int (*)(cl_platform_id, cl_device_type, cl_uint, cl_device_id*, cl_uint*);
using CreateContext = cl_context (*)(const cl_context_properties*, cl_uint, const cl_device_id*,
                                     void (*)(const char*, const void*, size_t, void*), void*,
                                     cl_int*);
using ReleaseContext = cl_int (*)(cl_context);

// A context on the first device of the type on any platform.
bool TryType(cl_device_type type, cl_platform_id* platforms, cl_uint platformCount,
             GetDeviceIDs getDevices, CreateContext createContext, ReleaseContext release) {
    for (cl_uint p = 0; p < platformCount; ++p) {
        cl_device_id device = nullptr;
        cl_uint count = 0;
        if (getDevices(platforms[p], type, 1, &device, &count) != CL_SUCCESS || count == 0)
            continue;
        const cl_context_properties properties[] = {
            CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platforms[p]), 0};
        cl_int error = 0;
        cl_context context = createContext(properties, 1, &device, nullptr, nullptr, &error);
        if (context && error == CL_SUCCESS) {
            release(context);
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

    void* library = dlopen("libOpenCL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return 1;
    auto getPlatforms = reinterpret_cast<GetPlatformIDs>(dlsym(library, "clGetPlatformIDs"));
    auto getDevices = reinterpret_cast<GetDeviceIDs>(dlsym(library, "clGetDeviceIDs"));
    auto createContext = reinterpret_cast<CreateContext>(dlsym(library, "clCreateContext"));
    auto release = reinterpret_cast<ReleaseContext>(dlsym(library, "clReleaseContext"));
    if (!getPlatforms || !getDevices || !createContext || !release) return 2;

    cl_platform_id platforms[16] = {};
    cl_uint platformCount = 0;
    if (getPlatforms(16, platforms, &platformCount) != CL_SUCCESS || platformCount == 0) return 3;
    if (platformCount > 16) platformCount = 16;

    bool anyDevice = false;
    for (cl_uint p = 0; p < platformCount && !anyDevice; ++p) {
        cl_uint count = 0;
        const cl_device_type wanted = CL_DEVICE_TYPE_GPU | (allowCpu ? CL_DEVICE_TYPE_CPU : 0);
        if (getDevices(platforms[p], wanted, 0, nullptr, &count) == CL_SUCCESS && count > 0)
            anyDevice = true;
    }
    if (!anyDevice) return 4;
    if (TryType(CL_DEVICE_TYPE_GPU, platforms, platformCount, getDevices, createContext, release))
        return 0;
    if (allowCpu &&
        TryType(CL_DEVICE_TYPE_CPU, platforms, platformCount, getDevices, createContext, release))
        return 0;
    return 5;
}
