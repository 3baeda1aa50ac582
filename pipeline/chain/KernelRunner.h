// The one door through which the chain run executes an operator. The CPU runner calls the
// dispatcher; the OpenCL runner goes through the OpenCL manager, which runs the kernel's
// OpenCL twin where one exists and uses the upload and download flags to keep the image on the
// device between consecutive device kernels, and otherwise (or after any OpenCL error) the CPU
// routine.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"

class IKernelRunner {
public:
    virtual ~IKernelRunner() = default;
    // Runs the named kernel; returns its engine result code. upload: the source must be taken
    // from host memory; download: the result must be in `dst` when the call returns.
    virtual int32_t RunKernel(const char* name, int32_t width, int32_t height, uint16_t* src,
                              uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                              MP_Params* params, int32_t stepId, float progressStart,
                              float progressSpan, bool upload, bool download) = 0;
    // Whether the runner has a routine for the name.
    virtual bool IsAvailable(const char* name) const = 0;
};

// Runs every kernel on the CPU through MP_calcPixelByName; the flags do not matter there.
class CCpuKernelRunner : public IKernelRunner {
public:
    int32_t RunKernel(const char* name, int32_t width, int32_t height, uint16_t* src,
                      uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                      MP_Params* params, int32_t stepId, float progressStart, float progressSpan,
                      bool upload, bool download) override;
    bool IsAvailable(const char* name) const override;
};

// Runs every kernel through OpenCLManager::runKernel: the OpenCL twin when the manager has a
// device, the kernel is in its program and not forced to the CPU, the CPU routine otherwise.
// Without a manager instance it is the CPU runner.
class COpenClKernelRunner : public IKernelRunner {
public:
    int32_t RunKernel(const char* name, int32_t width, int32_t height, uint16_t* src,
                      uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                      MP_Params* params, int32_t stepId, float progressStart, float progressSpan,
                      bool upload, bool download) override;
    bool IsAvailable(const char* name) const override;

private:
    CCpuKernelRunner m_cpu;
};
