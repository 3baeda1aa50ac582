// The one door through which the chain run executes an operator. The CPU runner calls the
// dispatcher; the OpenCL manager will implement the same interface and use the upload and
// download flags to keep the image on the device between consecutive device kernels.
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
