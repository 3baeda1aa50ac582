/*
 * Loads the OpenCL runtime library at run time and fills the function-pointer table one entry at a
 * time. COpenClLibrary owns the dlopen handle, and ResolveEntryPoint looks up a single named
 * symbol through it and stores the result in the matching SOpenClApi field. kEntryPointNames, the
 * switch in ResolveEntryPoint and the SOpenClApi field order must all use the same indices.
 */
#include "pipeline/opencl/OpenClApi.h"

#include <dlfcn.h>

#include <cstring>

namespace ocl {

// Index i here must name the function that case i of ResolveEntryPoint stores, or a pointer would
// be cast to the wrong signature.
const char* const kEntryPointNames[kEntryPointCount] = {
    "clGetPlatformIDs",     "clGetPlatformInfo",     "clGetDeviceIDs",
    "clGetDeviceInfo",      "clCreateContext",       "clReleaseContext",
    "clCreateProgramWithSource", "clBuildProgram",   "clGetProgramBuildInfo",
    "clReleaseProgram",     "clCreateCommandQueue",  "clReleaseCommandQueue",
    "clEnqueueWriteBuffer", "clEnqueueReadBuffer",   "clCreateBuffer",
    "clReleaseMemObject",   "clCreateKernel",        "clSetKernelArg",
    "clEnqueueNDRangeKernel", "clReleaseKernel",     "clFlush",
    "clFinish",             "clReleaseEvent",        "clWaitForEvents",
};

COpenClLibrary::~COpenClLibrary() { Unload(); }

// Unloading first means a second Load releases the earlier handle instead of leaking it. A null or
// empty name is refused before dlopen is called. RTLD_NOW makes unresolved dependencies fail here
// rather than at first call.
bool COpenClLibrary::Load(const char* fileName) {
    Unload();
    if (!fileName || !*fileName) return false;
    m_handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    return m_handle != nullptr;
}

// Returns null when no library is loaded, so callers can resolve before or after a failed Load
// without a separate check.
void* COpenClLibrary::Resolve(const char* name) const {
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

// Clearing the handle makes repeated calls, and the destructor's call after an explicit Unload,
// harmless.
void COpenClLibrary::Unload() {
    if (m_handle) dlclose(m_handle);
    m_handle = nullptr;
}

namespace {
// Converts the untyped symbol to the slot's function-pointer type and hands back the same pointer,
// so each case can store and return in one expression.
template <class F>
void* Store(F& slot, void* p) {
    slot = reinterpret_cast<F>(p);
    return p;
}
}  // namespace

void* ResolveEntryPoint(const COpenClLibrary& library, int index, SOpenClApi& api,
                        const char* hidden) {
    if (index < 0 || index >= kEntryPointCount) return nullptr;
    const char* name = kEntryPointNames[index];
    // When `hidden` matches this name, the library is not consulted and the slot is set to null as
    // if the symbol were absent.
    void* p = (hidden && std::strcmp(hidden, name) == 0) ? nullptr : library.Resolve(name);
    switch (index) {
    case 0: return Store(api.clGetPlatformIDs, p);
    case 1: return Store(api.clGetPlatformInfo, p);
    case 2: return Store(api.clGetDeviceIDs, p);
    case 3: return Store(api.clGetDeviceInfo, p);
    case 4: return Store(api.clCreateContext, p);
    case 5: return Store(api.clReleaseContext, p);
    case 6: return Store(api.clCreateProgramWithSource, p);
    case 7: return Store(api.clBuildProgram, p);
    case 8: return Store(api.clGetProgramBuildInfo, p);
    case 9: return Store(api.clReleaseProgram, p);
    case 10: return Store(api.clCreateCommandQueue, p);
    case 11: return Store(api.clReleaseCommandQueue, p);
    case 12: return Store(api.clEnqueueWriteBuffer, p);
    case 13: return Store(api.clEnqueueReadBuffer, p);
    case 14: return Store(api.clCreateBuffer, p);
    case 15: return Store(api.clReleaseMemObject, p);
    case 16: return Store(api.clCreateKernel, p);
    case 17: return Store(api.clSetKernelArg, p);
    case 18: return Store(api.clEnqueueNDRangeKernel, p);
    case 19: return Store(api.clReleaseKernel, p);
    case 20: return Store(api.clFlush, p);
    case 21: return Store(api.clFinish, p);
    case 22: return Store(api.clReleaseEvent, p);
    // Index 23 is the only value left after the range check, so the default case stores the last
    // entry point.
    default: return Store(api.clWaitForEvents, p);
    }
}

}  // namespace ocl
