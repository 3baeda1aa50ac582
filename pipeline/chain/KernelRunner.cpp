/*
 * Implements both kernel runners. The CPU runner forwards by name to the dispatcher. The OpenCL
 * runner forwards to the OpenCL manager singleton, and falls back to its own embedded CPU runner
 * when no manager instance exists.
 */
#include "pipeline/chain/KernelRunner.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/KernelTable.h"
#include "pipeline/opencl/OpenCLManager.h"

int32_t CCpuKernelRunner::RunKernel(const char* name, int32_t width, int32_t height,
                                    uint16_t* src, uint16_t* dst, int32_t srcBytesPerPixel,
                                    int32_t dstBytesPerPixel, MP_Params* params, int32_t stepId,
                                    float progressStart, float progressSpan, bool /*upload*/,
                                    bool /*download*/) {
    // The upload and download flags are ignored here because source and result are always in host
    // memory.
    return MP_calcPixelByName(name, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel,
                              params, stepId, progressStart, progressSpan);
}

bool CCpuKernelRunner::IsAvailable(const char* name) const {
    const int32_t index = MP_FindKernel(name);
    // A kernel is available only when it is found in the table and its entry has a non-null
    // routine. A table entry without a routine counts as unavailable.
    return index >= 0 && MP_GetKernelTable()[static_cast<size_t>(index)].routine != nullptr;
}

int32_t COpenClKernelRunner::RunKernel(const char* name, int32_t width, int32_t height,
                                       uint16_t* src, uint16_t* dst, int32_t srcBytesPerPixel,
                                       int32_t dstBytesPerPixel, MP_Params* params, int32_t stepId,
                                       float progressStart, float progressSpan, bool upload,
                                       bool download) {
    OpenCLManager* manager = OpenCLManager::GetInstance();
    // The manager is looked up on every call, so a manager created or removed between runs takes
    // effect at once.
    if (!manager)
        return m_cpu.RunKernel(name, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel,
                               params, stepId, progressStart, progressSpan, upload, download);
    // Upload and download are passed through unchanged, so the manager can keep the image on the
    // device between calls.
    return manager->runKernel(name, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel,
                              params, stepId, progressStart, progressSpan, upload, download);
}

// Every kernel ends on its CPU routine when the device cannot run it, so the CPU routine
// decides whether the kernel is available.
bool COpenClKernelRunner::IsAvailable(const char* name) const { return m_cpu.IsAvailable(name); }
